# Debian packages with `cpack -G DEB`, following the usual split of a shared
# library: libfiscarel1 (the library and its tables; one per soname, so two
# majors can be installed side by side), libfiscarel-dev (what building a
# program against it needs: header, link, CMake and pkg-config files, language
# bindings) and fiscarel (the command-line tool and the sample returns).
set(CPACK_PACKAGE_NAME fiscarel)
set(CPACK_PACKAGE_VENDOR "Fiscarel")
set(CPACK_PACKAGE_CONTACT "Fiscarel <fiscarel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Writes the SPED ECF file register by register")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL biblioteca desenvolvimento ferramenta)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_NAME libfiscarel${PROJECT_VERSION_MAJOR})
# The C and C++ runtimes the library needs come from dpkg-shlibdeps; the tool
# needs nothing more than the library package.
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_COMPONENT_BIBLIOTECA_DESCRIPTION
  "Fiscarel library: writes the SPED ECF file register by register, plain C ABI")

set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_NAME libfiscarel-dev)
set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DESENVOLVIMENTO_DEPENDS biblioteca)
set(CPACK_COMPONENT_DESENVOLVIMENTO_DESCRIPTION
  "Fiscarel development files: header, CMake and pkg-config files, Python, Pascal and C# bindings")

set(CPACK_DEBIAN_FERRAMENTA_PACKAGE_NAME fiscarel)
set(CPACK_DEBIAN_FERRAMENTA_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_FERRAMENTA_DEPENDS biblioteca)
set(CPACK_COMPONENT_FERRAMENTA_DESCRIPTION
  "fiscarel: generates and checks a SPED ECF file from a text file, with sample returns")

include(CPack)
