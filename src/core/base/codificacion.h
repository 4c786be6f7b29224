#pragma once
// Code pages. In memory every text is UTF-8; case files are Windows-1252 on disk,
// and the outside model programs and outside schemes use the DOS code page 850.

#include <string>
#include <string_view>

namespace velk {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined
// become the control characters of the same value, as Windows reads them.
std::string fDe1252(std::string_view bytes);
// UTF-8 to Windows-1252 bytes; a character the code page lacks becomes "?". A byte
// that is no part of a UTF-8 character (a file name from a Windows folder unpacked
// without name conversion) is a Windows-1252 byte already and passes unchanged.
std::string fA1252(std::string_view utf8);

// A text as UTF-8: the text itself when it is UTF-8, otherwise its bytes read as
// Windows-1252 (a file name from a Windows folder, to be shown).
std::string fComoUtf8(std::string_view texto);
// A file name as it compares without regard to letter case: bytes that are not UTF-8
// are read as Windows-1252, then the letters of Windows-1252 go to lower case
// ("APORTACIÓN.APO", "aportación.apo" and the Windows-1252 bytes of either compare
// equal).
std::string fNombreComparable(std::string_view nombre);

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
