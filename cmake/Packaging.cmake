# How Quorvant is installed; included before the programs are defined, since
# their install RUNPATH is decided here.
#
# The installed programs find Qt where the system's loader finds it, so they
# carry no RUNPATH. qt_standard_project_setup() asks for $ORIGIN and
# $ORIGIN/../lib; that is kept only where Qt itself is installed there,
# beside the programs, outside the system's library folders.
include(GNUInstallDirs)

if(QUORVANT_BUILD_UI)
    set(qt_library_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS}")
    if(NOT qt_library_dir STREQUAL CMAKE_INSTALL_FULL_LIBDIR OR qt_library_dir IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
        set(CMAKE_SKIP_INSTALL_RPATH ON)
    endif()
endif()
