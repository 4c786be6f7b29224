# Writes the export of ESQUEMA with HERRAMIENTA (caseexport) into SALIDA and reads it
# back with the outside readers: COMPROBADOR run by Debian's own python3 with the
# ARGUMENTOS (separated by "|").
get_filename_component(carpeta ${SALIDA} DIRECTORY)
file(REMOVE_RECURSE ${carpeta})
file(MAKE_DIRECTORY ${carpeta})
execute_process(COMMAND ${HERRAMIENTA} ${ESQUEMA} ${FORMATO} ${SALIDA} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "caseexport: exit status ${rc}: ${err}")
endif()
if(NOT EXISTS ${SALIDA})
  message(FATAL_ERROR "caseexport wrote no file")
endif()
string(REPLACE "|" ";" argumentos "${ARGUMENTOS}")
execute_process(COMMAND /usr/bin/python3 ${COMPROBADOR} ${SALIDA} ${argumentos}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${COMPROBADOR}: ${out}${err}")
endif()
message(STATUS "${out}")
