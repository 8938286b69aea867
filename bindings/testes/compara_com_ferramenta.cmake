# Builds a program that writes an example return through a binding, runs it
# and the fiscarel tool, each into its own fresh folder, and requires the
# same files, byte for byte.
# -DCOMPILA=command|arg|...   builds the program (optional)
# -DPROGRAMA=command|arg|...  the program; INPUT TABLES OUTPUT are appended
# -DFERRAMENTA=tool -DEXEMPLOS=folder of the returns and tabelas/
# -DENTRADA=the return (default: the classic empresa-exemplo.txt)
# -DIGUAL_A_ENTRADA=ON        SPEDECF.txt must also be the return itself
# -DPASTA=work folder, emptied first
# Cross-built: -DEMULADOR=wine runs the program and the tool, -DPREFIXO=Z:
# is how they see a path.
foreach(variavel PROGRAMA FERRAMENTA EXEMPLOS PASTA)
  if(NOT DEFINED ${variavel})
    message(FATAL_ERROR "${variavel} não informado")
  endif()
endforeach()
if(NOT DEFINED ENTRADA)
  set(ENTRADA ${EXEMPLOS}/empresa-exemplo.txt)
endif()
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
executa("o programa da ligação" ${EMULADOR} ${programa} ${PREFIXO}${ENTRADA} ${PREFIXO}${tabelas}
        ${PREFIXO}${PASTA}/ligacao)
executa("a ferramenta" ${EMULADOR} ${FERRAMENTA} gerar ${PREFIXO}${ENTRADA}
        --saida ${PREFIXO}${PASTA}/ferramenta --tabelas ${PREFIXO}${tabelas})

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
if(IGUAL_A_ENTRADA)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${PASTA}/ligacao/SPEDECF.txt ${ENTRADA} RESULT_VARIABLE diferente)
  if(diferente)
    message(FATAL_ERROR "SPEDECF.txt da ligação difere de ${ENTRADA}")
  endif()
endif()
message(STATUS "Iguais, byte a byte: ${da_ferramenta}")
file(REMOVE_RECURSE ${PASTA})
