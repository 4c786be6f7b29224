# Turns a data file into a C++ source that holds its bytes.
# Run as: cmake -DENTRADA=file -DSALIDA=out.cpp -DSIMBOLO=name -P incrustar_archivo.cmake
# The source defines, in namespace velk,
#   extern const unsigned char SIMBOLO[];          (the bytes, then a 0)
#   extern const std::size_t SIMBOLO_largo;        (the count of bytes, without the 0)
if(NOT ENTRADA OR NOT SALIDA OR NOT SIMBOLO)
  message(FATAL_ERROR "incrustar_archivo: ENTRADA, SALIDA and SIMBOLO are required")
endif()
file(READ "${ENTRADA}" contenido HEX)
string(LENGTH "${contenido}" largo_hex)
math(EXPR largo "${largo_hex} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${contenido}")
# Sixteen bytes a line keep the source readable for a compiler's diagnostics.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
set(texto "// Generated from ${ENTRADA}: do not edit.\n#include <cstddef>\n\nnamespace velk {\n\n")
string(APPEND texto "extern const unsigned char ${SIMBOLO}[];\nextern const std::size_t ${SIMBOLO}_largo;\n")
string(APPEND texto "const unsigned char ${SIMBOLO}[] = {\n${bytes}0x00};\n")
string(APPEND texto "const std::size_t ${SIMBOLO}_largo = ${largo};\n\n}  // namespace velk\n")
file(WRITE "${SALIDA}" "${texto}")
