# Debian packages with `cpack -G DEB`, following the usual split of a shared
# library: libfiscarel1 (the library and its tables; one per soname, so two
# majors can be installed side by side), libfiscarel-dev (what building a
# program against it needs: header, link, CMake and pkg-config files, language
# bindings) and fiscarel (the command-line tool and the sample returns).
set(CPACK_PACKAGE_NAME fiscarel)
set(CPACK_PACKAGE_VENDOR "Fiscarel contributors")
set(CPACK_PACKAGE_CONTACT "Fiscarel <fiscarel@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Writes the SPED ECF file register by register")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL biblioteca desenvolvimento ferramenta)
set(FISCAREL_PACOTES ${FISCAREL_PACOTE_BIBLIOTECA} ${FISCAREL_PACOTE_DESENVOLVIMENTO}
  ${FISCAREL_PACOTE_FERRAMENTA})

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_NAME ${FISCAREL_PACOTE_BIBLIOTECA})
# The C and C++ runtimes the library needs come from dpkg-shlibdeps; the tool
# needs nothing more than the library package.
set(CPACK_DEBIAN_BIBLIOTECA_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_COMPONENT_BIBLIOTECA_DESCRIPTION
  "Fiscarel library: writes the SPED ECF file register by register, plain C ABI")

set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_NAME ${FISCAREL_PACOTE_DESENVOLVIMENTO})
set(CPACK_DEBIAN_DESENVOLVIMENTO_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DESENVOLVIMENTO_DEPENDS biblioteca)
set(CPACK_COMPONENT_DESENVOLVIMENTO_DESCRIPTION
  "Fiscarel development files: header, CMake and pkg-config files, Python, Pascal and C# bindings")

set(CPACK_DEBIAN_FERRAMENTA_PACKAGE_NAME ${FISCAREL_PACOTE_FERRAMENTA})
set(CPACK_DEBIAN_FERRAMENTA_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_FERRAMENTA_DEPENDS biblioteca)
set(CPACK_COMPONENT_FERRAMENTA_DESCRIPTION
  "fiscarel: generates and checks a SPED ECF file from a text file, with sample returns")

# Each package's copyright (from LICENSE) and changelog (Debian's format, from
# CHANGELOG.md), where Debian's policy puts them.
set(FISCAREL_DOCUMENTOS_DEBIAN ${PROJECT_BINARY_DIR}/debian/copyright
                               ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${FISCAREL_DOCUMENTOS_DEBIAN}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/documentos_debian.py
          ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_VERSION}
          ${CPACK_PACKAGE_NAME} ${CPACK_PACKAGE_CONTACT} ${PROJECT_BINARY_DIR}/debian
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/documentos_debian.py ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  COMMENT "Writing the Debian packages' copyright and changelog"
  VERBATIM)
add_custom_target(fiscarel_documentos_debian ALL DEPENDS ${FISCAREL_DOCUMENTOS_DEBIAN})
foreach(componente pacote IN ZIP_LISTS CPACK_COMPONENTS_ALL FISCAREL_PACOTES)
  install(FILES ${FISCAREL_DOCUMENTOS_DEBIAN}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${pacote} COMPONENT ${componente})
endforeach()

include(CPack)
