#pragma once
// Code pages. In memory every text is UTF-8; case files are Windows-1252 on disk,
// and the outside model programs and outside schemes use the DOS code page 850.

#include <string>
#include <string_view>

namespace velk {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined
// become the control characters of the same value, as Windows reads them.
std::string fDe1252(std::string_view bytes);
// UTF-8 to Windows-1252 bytes; a character the code page lacks becomes "?".
std::string fA1252(std::string_view utf8);

// DOS code page 850 bytes to UTF-8, and back ("?" for what it lacks).
std::string fDe850(std::string_view bytes);
std::string fA850(std::string_view utf8);

// One UTF-8 character: appends `c` to `s`.
void pAgregarUtf8(std::string& s, char32_t c);
// Reads the UTF-8 character that starts at `i` and moves `i` past it. A malformed
// sequence gives U+FFFD and moves one byte.
char32_t fLeerUtf8(std::string_view s, std::size_t& i);
// The number of characters (not bytes) of a UTF-8 text.
std::size_t fLargoUtf8(std::string_view s);

}  // namespace velk
