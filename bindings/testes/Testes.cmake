# Each binding writes the example company's return; the result must be the
# tool's, byte for byte. A missing compiler fails its test instead of
# skipping it (scripts/dependencias.sh installs them).
set(LIGACOES_EXEMPLOS ${PROJECT_SOURCE_DIR}/exemplos)
set(LIGACOES_BIBLIOTECA_DIR $<TARGET_FILE_DIR:fiscarel>)

add_test(NAME ligacao_python
  COMMAND Python3::Interpreter -m unittest discover -v -s ${CMAKE_CURRENT_SOURCE_DIR}/python/testes)
set_tests_properties(ligacao_python PROPERTIES ENVIRONMENT
  "PYTHONPATH=${LIGACOES_PYTHON};PYTHONDONTWRITEBYTECODE=1;FISCAREL_BIBLIOTECA=$<TARGET_FILE:fiscarel>;FISCAREL_FERRAMENTA=$<TARGET_FILE:fiscarel_cli>;FISCAREL_EXEMPLOS=${LIGACOES_EXEMPLOS}")

# Extra arguments reach the comparison script (-DENTRADA=..., -DIGUAL_A_ENTRADA=ON).
function(teste_ligacao nome compilador compila programa)
  set(pasta ${CMAKE_CURRENT_BINARY_DIR}/teste_${nome})
  if(compilador)
    add_test(NAME ligacao_${nome} COMMAND ${CMAKE_COMMAND}
      -DCOMPILA=${compila} -DPROGRAMA=${programa} -DPASTA=${pasta}
      -DFERRAMENTA=$<TARGET_FILE:fiscarel_cli> -DEXEMPLOS=${LIGACOES_EXEMPLOS} ${ARGN}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/testes/compara_com_ferramenta.cmake)
  else()
    add_test(NAME ligacao_${nome} COMMAND ${CMAKE_COMMAND} -E false)
    message(WARNING "${nome}: compilador ausente; o teste ligacao_${nome} vai falhar. "
                    "Rode scripts/dependencias.sh.")
  endif()
endfunction()

# The Leiaute 12 example through the typed writers: SPEDECF.txt is the return itself.
set(LIGACOES_0012 -DENTRADA=${LIGACOES_EXEMPLOS}/empresa-exemplo-0012.txt -DIGUAL_A_ENTRADA=ON)

find_program(LIGACOES_FPC fpc)
foreach(programa empresa_exemplo empresa_exemplo_0012)
  string(REPLACE empresa_exemplo pascal nome ${programa})
  set(pasta ${CMAKE_CURRENT_BINARY_DIR}/teste_${nome})
  set(extra)
  if(programa STREQUAL empresa_exemplo_0012)
    set(extra ${LIGACOES_0012})
  endif()
  teste_ligacao(${nome} "${LIGACOES_FPC}"
    "${LIGACOES_FPC}|-Mdelphi|-Sew|-vew|-FU${pasta}|-Fu${CMAKE_CURRENT_BINARY_DIR}/pascal|-Fu${CMAKE_CURRENT_SOURCE_DIR}/pascal|-Fl${LIGACOES_BIBLIOTECA_DIR}|-k-rpath=${LIGACOES_BIBLIOTECA_DIR}|-o${pasta}/${programa}|${CMAKE_CURRENT_SOURCE_DIR}/pascal/testes/${programa}.pas"
    "${pasta}/${programa}" ${extra})
endforeach()

find_program(LIGACOES_MCS mcs)
find_program(LIGACOES_MONO mono)
set(pasta ${CMAKE_CURRENT_BINARY_DIR}/teste_csharp)
set(fontes ${LIGACOES_CSHARP} ${CMAKE_CURRENT_SOURCE_DIR}/csharp/Texto1252.cs
  ${CMAKE_CURRENT_SOURCE_DIR}/csharp/Geracao.cs ${CMAKE_CURRENT_SOURCE_DIR}/csharp/testes/EmpresaExemplo.cs)
string(REPLACE ";" "|" fontes "${fontes}")
if(LIGACOES_MCS AND LIGACOES_MONO)
  set(mono_presente ON)
endif()
teste_ligacao(csharp "${mono_presente}"
  "${LIGACOES_MCS}|-warnaserror+|-out:${pasta}/EmpresaExemplo.exe|${fontes}"
  "${LIGACOES_MONO}|${pasta}/EmpresaExemplo.exe")
# The typed writers of every layout in force compile together, their XML
# documentation well formed (-doc, warnings as errors).
set(pasta ${CMAKE_CURRENT_BINARY_DIR}/teste_csharp_0012)
set(fontes ${LIGACOES_CSHARP} ${CMAKE_CURRENT_SOURCE_DIR}/csharp/Texto1252.cs
  ${CMAKE_CURRENT_SOURCE_DIR}/csharp/Geracao.cs ${CMAKE_CURRENT_SOURCE_DIR}/csharp/GravaRegistro.cs
  ${LIGACOES_ESCRITORES_CSHARP} ${CMAKE_CURRENT_SOURCE_DIR}/csharp/testes/EmpresaExemplo0012.cs)
string(REPLACE ";" "|" fontes "${fontes}")
teste_ligacao(csharp_0012 "${mono_presente}"
  "${LIGACOES_MCS}|-warnaserror+|-nowarn:1591|-doc:${pasta}/Fiscarel.xml|-out:${pasta}/EmpresaExemplo0012.exe|${fontes}"
  "${LIGACOES_MONO}|${pasta}/EmpresaExemplo0012.exe" ${LIGACOES_0012})
# Mono looks the library up by its plain name, libfiscarel.so.
set_tests_properties(ligacao_csharp ligacao_csharp_0012 PROPERTIES
  ENVIRONMENT "LD_LIBRARY_PATH=${LIGACOES_BIBLIOTECA_DIR}")
