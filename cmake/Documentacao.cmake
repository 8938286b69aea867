# The API reference (target docs), generated with Doxygen from the comments of
# fiscarel.h and of the typed writers' headers; built with everything when
# Doxygen is found, and installed with the development files.
option(FISCAREL_DOCS "Generate the API reference with Doxygen" ON)
if(NOT FISCAREL_DOCS)
  return()
endif()
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  message(WARNING "Doxygen ausente: a referência da API não será gerada. Rode scripts/dependencias.sh.")
  return()
endif()

set(FISCAREL_DOCS_SAIDA ${PROJECT_BINARY_DIR}/docs)
set(FISCAREL_DOCS_ENTRADAS ${PROJECT_SOURCE_DIR}/docs/api/principal.md
  ${PROJECT_SOURCE_DIR}/include/fiscarel.h ${FISCAREL_CABECALHOS_ESCRITORES})
string(REPLACE ";" " " FISCAREL_DOCS_ENTRADAS "${FISCAREL_DOCS_ENTRADAS}")
configure_file(${PROJECT_SOURCE_DIR}/docs/api/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
add_custom_command(
  OUTPUT ${FISCAREL_DOCS_SAIDA}/html/index.html
  # Pages of a header that is gone must not linger.
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${FISCAREL_DOCS_SAIDA}/html
  COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
  DEPENDS ${PROJECT_SOURCE_DIR}/include/fiscarel.h ${FISCAREL_CABECALHOS_ESCRITORES}
          ${PROJECT_SOURCE_DIR}/docs/api/Doxyfile.in ${PROJECT_SOURCE_DIR}/docs/api/filtro_doxygen.py
          ${PROJECT_SOURCE_DIR}/docs/api/principal.md
  COMMENT "Generating the API reference with Doxygen"
  VERBATIM)
add_custom_target(docs ALL DEPENDS ${FISCAREL_DOCS_SAIDA}/html/index.html)

install(DIRECTORY ${FISCAREL_DOCS_SAIDA}/html/
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${FISCAREL_PACOTE_DESENVOLVIMENTO}/api COMPONENT desenvolvimento)
