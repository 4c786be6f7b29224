# Sources generated from data files and built into the core library.
# Each generator appends its output to VELKCORE_GENERATED.

# The text table: resources/textos.tsv is built into the library as its bytes and
# read on first use (core/base/textos.cpp). The source is made again whenever the
# table or the script changes.
set(VELK_TEXTOS_TSV ${CMAKE_SOURCE_DIR}/resources/textos.tsv)
set(VELK_TEXTOS_CPP ${CMAKE_CURRENT_BINARY_DIR}/generated/textos_tabla.cpp)
add_custom_command(
  OUTPUT ${VELK_TEXTOS_CPP}
  COMMAND ${CMAKE_COMMAND} -DENTRADA=${VELK_TEXTOS_TSV} -DSALIDA=${VELK_TEXTOS_CPP}
          -DSIMBOLO=gTablaTextosTsv -P ${CMAKE_SOURCE_DIR}/cmake/incrustar_archivo.cmake
  DEPENDS ${VELK_TEXTOS_TSV} ${CMAKE_SOURCE_DIR}/cmake/incrustar_archivo.cmake
  COMMENT "Building the text table into the core library"
  VERBATIM)
list(APPEND VELKCORE_GENERATED ${VELK_TEXTOS_CPP})
