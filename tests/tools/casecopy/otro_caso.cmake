# A tool that saves into a folder holding another case: the save would write over or
# add a file that case reads, so it asks, and a tool asks nobody. It must write
# nothing (the folder byte for byte as it was), name the file and the question on
# standard error, say that nobody could be asked, and exit with a status other than 0.
# HERRAMIENTA the tool (casecopy or caseimport), ESQUEMA the case or outside scheme it
# takes, OTRO the folder of the other case (copied into SALIDA/carpeta, without FALTA
# when given), NOMBRADO the file the question must name (under SALIDA/carpeta).
# For caseimport, CASO is the folder of the outside scheme's data (as importar.cmake
# lays it out; Datgen.opt for a "*.red") and TIPO the scheme's kind (re2, red).
file(REMOVE_RECURSE ${SALIDA})
file(MAKE_DIRECTORY ${SALIDA}/carpeta)
file(GLOB archivos ${OTRO}/*)
file(COPY ${archivos} DESTINATION ${SALIDA}/carpeta)
if(DEFINED FALTA AND NOT FALTA STREQUAL "")
  file(REMOVE ${SALIDA}/carpeta/${FALTA})
endif()
if(DEFINED CASO)
  file(MAKE_DIRECTORY ${SALIDA}/caso)
  file(GLOB archivos ${CASO}/*)
  file(COPY ${archivos} DESTINATION ${SALIDA}/caso)
  set(tipo .${TIPO})
  if(tipo STREQUAL ".red")
    file(GLOB rho ${SALIDA}/caso/*.rho)
    file(RENAME ${rho} ${SALIDA}/caso/Datgen.opt)
  endif()
  file(COPY_FILE ${ESQUEMA} ${SALIDA}/caso/Cuenca${tipo})
  set(ESQUEMA ${SALIDA}/caso/Cuenca${tipo})
  file(MAKE_DIRECTORY ${SALIDA}/temporal)
endif()

function(huellas carpeta resultado)
  file(GLOB_RECURSE nombres LIST_DIRECTORIES true RELATIVE ${carpeta} ${carpeta}/*)
  list(SORT nombres)
  set(h "")
  foreach(n IN LISTS nombres)
    if(IS_DIRECTORY ${carpeta}/${n})
      string(APPEND h "${n}/\n")
    else()
      file(SHA256 ${carpeta}/${n} x)
      string(APPEND h "${n} ${x}\n")
    endif()
  endforeach()
  set(${resultado} "${h}" PARENT_SCOPE)
endfunction()

huellas(${SALIDA}/carpeta antes)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${SALIDA}/temporal ${HERRAMIENTA} ${ESQUEMA} ${SALIDA}/carpeta
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the tool wrote into a folder holding another case and exited 0: ${err}")
endif()
huellas(${SALIDA}/carpeta despues)
if(NOT antes STREQUAL despues)
  message(FATAL_ERROR "the folder changed:\n${antes}\nto\n${despues}")
endif()
foreach(texto "\n${SALIDA}/carpeta/${NOMBRADO}\n" "Si responde No, no se escribe nada"
              "No hay a quién hacer esta pregunta: se responde \"No\", la respuesta que no cambia nada.")
  string(FIND "${err}" "${texto}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "the error output does not say \"${texto}\": ${err}")
  endif()
endforeach()
