# The typed writers of the layouts in force, generated from their catalogues
# by bindings/gerador/gera_escritores.py: here the C header of each layout
# (fiscarel_NNNN.h, static inline functions over Grava_Registro, installed
# beside fiscarel.h), in bindings/ the Python, C# and Pascal ones of the same
# layouts. The Python package's own build reads this list too
# (bindings/python/construcao).
set(FISCAREL_LEIAUTES_ESCRITORES 0011 0012)

file(GLOB FISCAREL_GERADOR_ESCRITORES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/bindings/gerador/*.py)
set(FISCAREL_CABECALHOS_ESCRITORES)
foreach(leiaute ${FISCAREL_LEIAUTES_ESCRITORES})
  set(cabecalho ${PROJECT_BINARY_DIR}/include/fiscarel_${leiaute}.h)
  add_custom_command(
    OUTPUT ${cabecalho}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/bindings/gerador/gera_escritores.py
            ${PROJECT_SOURCE_DIR}/leiautes/ecf-${leiaute}.json --c ${cabecalho}
    DEPENDS ${PROJECT_SOURCE_DIR}/leiautes/ecf-${leiaute}.json ${FISCAREL_GERADOR_ESCRITORES}
    COMMENT "Generating the typed C writers of Leiaute ${leiaute}"
    VERBATIM)
  list(APPEND FISCAREL_CABECALHOS_ESCRITORES ${cabecalho})
endforeach()
add_custom_target(fiscarel_cabecalhos_leiautes ALL DEPENDS ${FISCAREL_CABECALHOS_ESCRITORES})

# Whatever builds against the library in this tree sees them beside fiscarel.h.
add_dependencies(fiscarel fiscarel_cabecalhos_leiautes)
add_dependencies(fiscarel_interno fiscarel_cabecalhos_leiautes)
target_include_directories(fiscarel PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>)
target_include_directories(fiscarel_interno PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>)
