# Builds a program that writes the example company's return through a
# binding, runs it and the fiscarel tool, each into its own fresh folder, and
# requires the same files, byte for byte.
# -DCOMPILA=command|arg|...   builds the program (optional)
# -DPROGRAMA=command|arg|...  the program; INPUT TABLES OUTPUT are appended
# -DFERRAMENTA=tool -DEXEMPLOS=folder of empresa-exemplo.txt and tabelas/
# -DPASTA=work folder, emptied first
foreach(variavel PROGRAMA FERRAMENTA EXEMPLOS PASTA)
  if(NOT DEFINED ${variavel})
    message(FATAL_ERROR "${variavel} não informado")
  endif()
endforeach()
set(entrada ${EXEMPLOS}/empresa-exemplo.txt)
set(tabelas ${EXEMPLOS}/tabelas)
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA}/ligacao ${PASTA}/ferramenta)

function(executa descricao)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${PASTA} RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "${descricao} falhou (${resultado}): ${ARGN}")
  endif()
endfunction()

if(COMPILA)
  string(REPLACE "|" ";" compila "${COMPILA}")
  executa("a compilação" ${compila})
endif()
string(REPLACE "|" ";" programa "${PROGRAMA}")
executa("o programa da ligação" ${programa} ${entrada} ${tabelas} ${PASTA}/ligacao)
executa("a ferramenta" ${FERRAMENTA} gerar ${entrada} --saida ${PASTA}/ferramenta
        --tabelas ${tabelas})

file(GLOB da_ligacao RELATIVE ${PASTA}/ligacao ${PASTA}/ligacao/*)
file(GLOB da_ferramenta RELATIVE ${PASTA}/ferramenta ${PASTA}/ferramenta/*)
if(NOT da_ligacao STREQUAL da_ferramenta)
  message(FATAL_ERROR "Arquivos diferentes: ligação [${da_ligacao}], ferramenta [${da_ferramenta}]")
endif()
foreach(arquivo ${da_ferramenta})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${PASTA}/ligacao/${arquivo} ${PASTA}/ferramenta/${arquivo} RESULT_VARIABLE diferente)
  if(diferente)
    message(FATAL_ERROR "${arquivo} da ligação difere do da ferramenta")
  endif()
endforeach()
message(STATUS "Iguais, byte a byte: ${da_ferramenta}")
file(REMOVE_RECURSE ${PASTA})
