# Each binding writes the example company's return; the result must be the
# tool's, byte for byte. A missing compiler fails its test instead of
# skipping it (scripts/dependencias.sh installs them).
set(LIGACOES_EXEMPLOS ${PROJECT_SOURCE_DIR}/exemplos)
set(LIGACOES_BIBLIOTECA_DIR $<TARGET_FILE_DIR:fiscarel>)

add_test(NAME ligacao_python
  COMMAND Python3::Interpreter -m unittest discover -v -s ${CMAKE_CURRENT_SOURCE_DIR}/python/testes)
set_tests_properties(ligacao_python PROPERTIES ENVIRONMENT
  "PYTHONPATH=${LIGACOES_PYTHON};PYTHONDONTWRITEBYTECODE=1;FISCAREL_BIBLIOTECA=$<TARGET_FILE:fiscarel>;FISCAREL_FERRAMENTA=$<TARGET_FILE:fiscarel_cli>;FISCAREL_EXEMPLOS=${LIGACOES_EXEMPLOS}")

function(teste_ligacao nome compilador compila programa)
  set(pasta ${CMAKE_CURRENT_BINARY_DIR}/teste_${nome})
  if(compilador)
    add_test(NAME ligacao_${nome} COMMAND ${CMAKE_COMMAND}
      -DCOMPILA=${compila} -DPROGRAMA=${programa} -DPASTA=${pasta}
      -DFERRAMENTA=$<TARGET_FILE:fiscarel_cli> -DEXEMPLOS=${LIGACOES_EXEMPLOS}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/testes/compara_com_ferramenta.cmake)
  else()
    add_test(NAME ligacao_${nome} COMMAND ${CMAKE_COMMAND} -E false)
    message(WARNING "${nome}: compilador ausente; o teste ligacao_${nome} vai falhar. "
                    "Rode scripts/dependencias.sh.")
  endif()
endfunction()

find_program(LIGACOES_FPC fpc)
set(pasta ${CMAKE_CURRENT_BINARY_DIR}/teste_pascal)
teste_ligacao(pascal "${LIGACOES_FPC}"
  "${LIGACOES_FPC}|-Mdelphi|-Sew|-vew|-FU${pasta}|-Fu${CMAKE_CURRENT_BINARY_DIR}/pascal|-Fu${CMAKE_CURRENT_SOURCE_DIR}/pascal|-Fl${LIGACOES_BIBLIOTECA_DIR}|-k-rpath=${LIGACOES_BIBLIOTECA_DIR}|-o${pasta}/empresa_exemplo|${CMAKE_CURRENT_SOURCE_DIR}/pascal/testes/empresa_exemplo.pas"
  "${pasta}/empresa_exemplo")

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
# Mono looks the library up by its plain name, libfiscarel.so.
set_tests_properties(ligacao_csharp PROPERTIES ENVIRONMENT "LD_LIBRARY_PATH=${LIGACOES_BIBLIOTECA_DIR}")
