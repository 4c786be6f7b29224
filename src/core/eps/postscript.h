#pragma once
// Pieces shared by the PostScript writers: the prologue that re-encodes the fonts
// (codes 128 to 159 as in the Macintosh character set, so that the lower-case accented
// letters can be reached by their octal codes; codes 160 to 255 as in Windows-1252, so
// that the other letters render as the file holds them), and the writing of a text as
// a PostScript string.

#include <cstddef>
#include <string>
#include <string_view>

namespace velk {

// The 48 lines of the accent re-encoding block, from "%  === INICIO ACENTOS ==="
// to "%  === FIN ACENTOS ===" (UTF-8; the file takes them in Windows-1252).
const char* const* fBloqueAcentosPS(std::size_t& cantidad);

// A text (UTF-8) as the inside of a PostScript string "( ... )", in Windows-1252
// bytes: "\", "(" and ")" are escaped with a backslash, control characters become
// octal escapes, and the lower-case á, é, í, ó, ú and ñ become the octal codes of the
// re-encoded fonts (\207, \216, \222, \227, \234, \226).
struct TextoPS {
    std::string bytes;      // what goes between the parentheses
    std::string acentos;    // the text with only the accents replaced (UTF-8)
    std::size_t largo = 0;  // characters of `acentos`
};
TextoPS fTextoPS(std::string_view utf8);

}  // namespace velk
