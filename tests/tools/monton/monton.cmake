# Runs each command with the heap step and without it (VELK_SIN_PAGINAS_GRANDES=1) and
# compares what the two runs gave: exit status, standard output and error, and every
# file written.
file(REMOVE_RECURSE ${SALIDA})
file(MAKE_DIRECTORY ${SALIDA})

# Every file under `a` is under `b` with the same bytes, and nothing more.
function(pIgualesCarpetas a b)
  file(GLOB_RECURSE en_a RELATIVE ${a} ${a}/*)
  file(GLOB_RECURSE en_b RELATIVE ${b} ${b}/*)
  list(SORT en_a)
  list(SORT en_b)
  if(NOT en_a STREQUAL en_b)
    message(FATAL_ERROR "files differ: ${a}: ${en_a}; ${b}: ${en_b}")
  endif()
  if(en_a STREQUAL "")
    message(FATAL_ERROR "nothing written in ${a}")
  endif()
  foreach(f ${en_a})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a}/${f} ${b}/${f} RESULT_VARIABLE distinto)
    if(distinto)
      message(FATAL_ERROR "${f} differs between ${a} and ${b}")
    endif()
  endforeach()
endfunction()

# Runs the command (after NOMBRE and the environment words) both ways, its output
# folder CARPETA under SALIDA/con and SALIDA/sin.
function(pCorrerAmbos nombre)
  foreach(modo con sin)
    if(modo STREQUAL "con")
      set(entorno --unset=VELK_SIN_PAGINAS_GRANDES)
    else()
      set(entorno VELK_SIN_PAGINAS_GRANDES=1)
    endif()
    set(carpeta ${SALIDA}/${modo}/${nombre})
    file(MAKE_DIRECTORY ${carpeta})
    string(REPLACE "@CARPETA@" ${carpeta} orden "${ARGN}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${entorno} ${orden}
                    RESULT_VARIABLE rc_${modo} OUTPUT_VARIABLE out_${modo} ERROR_VARIABLE err_${modo})
  endforeach()
  if(NOT rc_con STREQUAL rc_sin OR NOT out_con STREQUAL out_sin OR NOT err_con STREQUAL err_sin)
    message(FATAL_ERROR "${nombre}: with the step: ${rc_con} [${out_con}] [${err_con}]; "
                        "without: ${rc_sin} [${out_sin}] [${err_sin}]")
  endif()
  if(NOT rc_con EQUAL 0)
    message(FATAL_ERROR "${nombre}: exit status ${rc_con}: ${err_con}")
  endif()
  pIgualesCarpetas(${SALIDA}/con/${nombre} ${SALIDA}/sin/${nombre})
endfunction()

execute_process(COMMAND ${CASEGEN} ${SALIDA}/capacidad RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "casegen failed: ${rc}")
endif()
pCorrerAmbos(copia_demostracion ${CASECOPY} ${DEMOSTRACION} @CARPETA@)
pCorrerAmbos(copia_capacidad ${CASECOPY} ${SALIDA}/capacidad/Capacidad.rhs @CARPETA@)
# The program's start-up until its window is shown and painted; what it writes goes to
# its configuration folder. A sanitizer's runtime does not mind the preloaded library
# coming first.
pCorrerAmbos(arranque QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=@CARPETA@ LD_PRELOAD=${FIN}
             ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 ${VELK} ${DEMOSTRACION})
