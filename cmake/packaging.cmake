# The install layout and the Debian package (cpack -G DEB).
#
# The program looks for zantranslation/ and its libraries beside its own
# executable, so everything that runs lives in one private folder,
# <prefix>/lib/velk-thermal, found through an RPATH of $ORIGIN; <prefix>/bin
# holds links to the two programs. Included before the folders' install
# rules, which all install into CMAKE_INSTALL_BINDIR.

set(VELK_PRIVATE_DIR "${CMAKE_INSTALL_LIBDIR}/velk-thermal")
if(CMAKE_INSTALL_LIBDIR MATCHES "^lib/")
    # Debian's multiarch lib/x86_64-linux-gnu is for shared libraries of the
    # system; the program's own folder sits in lib/.
    set(VELK_PRIVATE_DIR "lib/velk-thermal")
endif()
set(VELK_PUBLIC_BINDIR "${CMAKE_INSTALL_BINDIR}")
set(CMAKE_INSTALL_BINDIR "${VELK_PRIVATE_DIR}")

# The links on the PATH, and the manual where the program looks beside itself.
install(CODE "
    set(_root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    file(MAKE_DIRECTORY \"\${_root}/${VELK_PUBLIC_BINDIR}\")
    foreach(_program VELKThermalCamera thermal-inspect)
        file(CREATE_LINK \"../${VELK_PRIVATE_DIR}/\${_program}\" \"\${_root}/${VELK_PUBLIC_BINDIR}/\${_program}\" SYMBOLIC)
    endforeach()
    file(MAKE_DIRECTORY \"\${_root}/${VELK_PRIVATE_DIR}\")
    file(CREATE_LINK \"../../${CMAKE_INSTALL_DATAROOTDIR}/VELKThermalCamera/Software Manuals.pdf\"
         \"\${_root}/${VELK_PRIVATE_DIR}/Software Manuals.pdf\" SYMBOLIC)
")

# cpack packs what is built (./test builds everything first) instead of
# building every test and benchmark again before it; cmake --install never
# builds either.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# --version names this.
set_property(SOURCE app/main.cpp APPEND PROPERTY COMPILE_DEFINITIONS VELK_VERSION="${PROJECT_VERSION}")

set(CPACK_PACKAGE_NAME "velk-thermal")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "VELK")
set(CPACK_PACKAGE_CONTACT "VELK Thermal Camera team <support@velk.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PC software for the VELK thermal camera")
set(CPACK_PACKAGE_DESCRIPTION
    "Browse, copy and analyse the pictures of a VELK thermal camera, watch its\n"
    "screen live, and write reports (PDF, OpenDocument, Word templates, Excel).\n"
    "Includes thermal-inspect, the command-line inspector and report writer.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
# Debian ships programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velk.invalid/thermal")
find_program(VELK_DPKG dpkg)
if(VELK_DPKG)
    execute_process(COMMAND ${VELK_DPKG} --print-architecture
        OUTPUT_VARIABLE VELK_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
else()
    set(VELK_DEB_ARCH amd64)
endif()
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${VELK_DEB_ARCH}")
set(CPACK_DEBIAN_FILE_NAME "velk-thermal_${PROJECT_VERSION}_${VELK_DEB_ARCH}.deb")
# Libraries from dpkg-shlibdeps; the program's own are found in its folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_INSTALL_PREFIX}/${VELK_PRIVATE_DIR}")
# What no library reveals: fonts the reports embed, Qt's own translations,
# the multimedia plug-ins for the live view and voice notes, the platform
# plug-ins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wqy-microhei, fonts-dejavu-core, qttranslations5-l10n, libqt5multimedia5-plugins, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, libqt5svg5")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer")
include(CPack)
