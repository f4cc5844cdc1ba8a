# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# How Quorvant is installed and packaged; included before the programs are
# defined, since their install RUNPATH is decided here and the install
# folders (GNUInstallDirs) every install() names are set here.
#
# The installed programs find Qt where the system's loader finds it, so they
# carry no RUNPATH. qt_standard_project_setup() asks for $ORIGIN and
# $ORIGIN/../lib; that is kept only where Qt itself is installed there,
# beside the programs, outside the system's library folders.
#
# CPack: `cpack -G DEB` in the build folder builds quorvant_VERSION-1_ARCH.deb
# as Debian ships a program (its dependencies computed from the binaries,
# stripped, manual pages and changelog compressed, the copyright file), and
# `cpack -G TGZ` a tarball of the same tree that works wherever it is
# unpacked. packaging/NOTES.md says what lintian still reports and why.
include(GNUInstallDirs)

# Qt is found, and qt_standard_project_setup() called, whenever the painting
# library is built: for quorvant-cli alone as well as with the desktop
# program, which builds it.
if(QUORVANT_BUILD_PAINTING)
    set(qt_library_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS}")
    if(NOT qt_library_dir STREQUAL CMAKE_INSTALL_FULL_LIBDIR OR qt_library_dir IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
        set(CMAKE_SKIP_INSTALL_RPATH ON)
    endif()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvant)

set(CPACK_PACKAGE_NAME quorvant)
set(CPACK_PACKAGE_VENDOR "The Quorvant developers")
set(CPACK_PACKAGE_CONTACT "The Quorvant developers <developers@quorvant.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorvant.org/")
string(TOLOWER "${PROJECT_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION_SUMMARY)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
# The packages (and CPack's working folder) go to packages/ in the build folder.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Printing runs CUPS's lp and lpstat; Qt's standard dialogs and buttons
# speak the user's language with Qt's own translations (qtbase_LANG.qm; the
# program's are compiled in); on Wayland Qt needs its plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "cups-client, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Quorvant plans a loan or a mortgage to the cent: from the amount, the annual
rate, the duration, the payments a year, an optional balloon payment and the
interest method (simple interest or the Rule of 78) it computes the level
payment, rounded up to the cent, and the whole amortization schedule with the
interest of every year.

It answers what larger payments would save and what balance remains after
any payment, compares payments across amounts, rates and durations, charts
how the balance pays down, keeps loans in small parameter files, exports the
schedule to a spreadsheet file and prints it.

The package holds the desktop program and quorvant-cli, which does the same
work without a display, for scripts and batch jobs.]])

# What Debian asks of a package beyond the installed tree (compressed manual
# pages, the changelog), done in CPack's staging folder.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
include(CPack)
