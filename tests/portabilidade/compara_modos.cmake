# Runs the varied run line by line (mode 0) and batched (mode 1) in folders of
# their own; the files and the printed results must be the same bytes.
# -DPROGRAMA=fiscarel_execucao_variada -DTABELAS=folder -DPASTA=scratch folder;
# cross-built, -DEMULADOR=wine and -DPREFIXO=Z: (how the program sees a path).
file(REMOVE_RECURSE ${PASTA})
foreach(modo 0 1)
  file(MAKE_DIRECTORY ${PASTA}/modo-${modo})
  execute_process(COMMAND ${EMULADOR} ${PROGRAMA} ${PREFIXO}${PASTA}/modo-${modo}
    ${PREFIXO}${TABELAS} ${modo}
    OUTPUT_FILE ${PASTA}/resultados-${modo}.txt RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "a execução variada no modo ${modo} terminou com ${resultado}")
  endif()
endforeach()
foreach(arquivo resultados-@.txt modo-@/SPEDECF.txt modo-@/erro.txt modo-@/log.txt)
  string(REPLACE "@" "0" linha ${arquivo})
  string(REPLACE "@" "1" lote ${arquivo})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PASTA}/${linha} ${PASTA}/${lote}
    RESULT_VARIABLE diferente)
  if(diferente)
    message(FATAL_ERROR "em lote, ${lote} difere de ${linha} linha a linha")
  endif()
endforeach()
