# Installation: the shared library with its soname, the headers (fiscarel.h
# and the typed writers of each layout in force, fiscarel_NNNN.h), the tool, the
# reference tables and the sample returns, a CMake package (Fiscarel::fiscarel)
# and a pkg-config file. Components split the Debian packages (Pacote.cmake).
# Debian keeps libraries in the multiarch folder (lib/x86_64-linux-gnu), which
# GNUInstallDirs picks only when the prefix is /usr at configure time; the
# packages install there whatever the build's prefix, and so does an install
# into /usr/local, whose multiarch folder Debian's loader, pkg-config and
# CMake search too.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version
   AND NOT CMAKE_CROSSCOMPILING)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}
      CACHE PATH "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE} on Debian)")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The Debian packages (Pacote.cmake), named here because their documentation
# folders (share/doc/<package>) are install destinations too.
set(FISCAREL_PACOTE_BIBLIOTECA libfiscarel${PROJECT_VERSION_MAJOR})
set(FISCAREL_PACOTE_DESENVOLVIMENTO libfiscarel-dev)
set(FISCAREL_PACOTE_FERRAMENTA fiscarel)

set_target_properties(fiscarel PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}
  PUBLIC_HEADER "${PROJECT_SOURCE_DIR}/include/fiscarel.h;${FISCAREL_CABECALHOS_ESCRITORES}")

# The installed tool finds the library beside it however the prefix moves.
if(UNIX AND NOT APPLE)
  file(RELATIVE_PATH FISCAREL_BIN_PARA_LIB
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(fiscarel_cli PROPERTIES
    INSTALL_RPATH "$ORIGIN/${FISCAREL_BIN_PARA_LIB}")
endif()

set(FISCAREL_DESTINO_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/Fiscarel)
set(FISCAREL_DESTINO_DADOS ${CMAKE_INSTALL_DATADIR}/fiscarel)

install(TARGETS fiscarel EXPORT FiscarelAlvos
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT biblioteca
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT biblioteca
    NAMELINK_COMPONENT desenvolvimento
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT desenvolvimento
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT desenvolvimento
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS fiscarel_cli
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ferramenta)

# Every run reads these tables, so they travel with the library.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/exemplos/tabelas/
  DESTINATION ${FISCAREL_DESTINO_DADOS}/tabelas COMPONENT biblioteca)
file(GLOB FISCAREL_AMOSTRAS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/exemplos/*.txt)
install(FILES ${FISCAREL_AMOSTRAS}
  DESTINATION ${FISCAREL_DESTINO_DADOS}/exemplos COMPONENT ferramenta)

install(EXPORT FiscarelAlvos NAMESPACE Fiscarel::
  FILE FiscarelTargets.cmake
  DESTINATION ${FISCAREL_DESTINO_CMAKE} COMPONENT desenvolvimento)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/FiscarelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/FiscarelConfig.cmake
  INSTALL_DESTINATION ${FISCAREL_DESTINO_CMAKE}
  PATH_VARS FISCAREL_DESTINO_DADOS)
# A new major version changes the soname, so only the same major matches.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/FiscarelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/FiscarelConfig.cmake
              ${PROJECT_BINARY_DIR}/FiscarelConfigVersion.cmake
  DESTINATION ${FISCAREL_DESTINO_CMAKE} COMPONENT desenvolvimento)

# pkg-config: the prefix is taken from where the .pc file lies, so a staged or
# moved installation still answers with its own folders.
file(RELATIVE_PATH FISCAREL_PC_PARA_PREFIXO
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" FISCAREL_PC_PARA_PREFIXO "${FISCAREL_PC_PARA_PREFIXO}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/fiscarel.pc.in ${PROJECT_BINARY_DIR}/fiscarel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/fiscarel.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT desenvolvimento)
