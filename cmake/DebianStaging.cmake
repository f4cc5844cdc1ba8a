# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Run by CPack once it has installed the project into its staging folder and
# before it packs it: for the .deb, what Debian's policy asks beyond the
# installed tree. The programs and quorvant-cli's drawing part (already
# stripped) lose the compiler's notes as dh_strip removes them; the manual
# pages are compressed, and the Debian changelog (packaging/changelog) goes
# beside the copyright file, both with gzip -9n, so the package's bytes do
# not change with the time it was built.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
find_program(GZIP gzip REQUIRED)
find_program(STRIP strip REQUIRED)
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}/bin")
    message(FATAL_ERROR "no installed programs under ${root}")
endif()

file(GLOB programs "${root}/bin/*" "${root}/libexec/quorvant/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND ${STRIP} --remove-section=.comment --remove-section=.note "${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB pages "${root}/share/man/man*/*")
list(FILTER pages EXCLUDE REGEX "\\.gz$")
foreach(page IN LISTS pages)
    execute_process(COMMAND ${GZIP} -9n "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
execute_process(COMMAND ${GZIP} -9n -c "${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog"
                OUTPUT_FILE "${doc}/changelog.Debian.gz" COMMAND_ERROR_IS_FATAL ANY)
