#pragma once
// Small text helpers shared by the readers and dialogs.

#include <string>
#include <string_view>

namespace velk {

// The text without the given characters at its ends (blanks by default, as the
// platform's Trim, LTrim and RTrim).
std::string fRecortar(std::string_view texto, std::string_view que = " ");
std::string fRecortarIzquierda(std::string_view texto, std::string_view que = " ");
std::string fRecortarDerecha(std::string_view texto, std::string_view que = " ");
// ASCII letters to lower case; other bytes unchanged.
std::string fMinusculasAscii(std::string_view texto);
// The kind of a file by its name: its last three characters, ASCII letters in lower
// case ("rhs", "rho", "re2"); empty for a name shorter than three.
std::string fTipoDeRuta(std::string_view ruta);
// A line or field as a message quotes it: blanks and TABs at its ends dropped, at
// most `maximo` whole characters followed by "..." when it is longer, and control
// characters other than TAB shown as "?". A damaged line of any length gives a
// message of a few lines.
std::string fCita(std::string_view texto, std::size_t maximo = 40);
// A file name as a message quotes it: as the case holds it, its blanks at the ends
// kept (a name that differs from a file's by a blank shows it), and otherwise as
// `fCita` with room for a long path.
std::string fCitaNombre(std::string_view nombre);

}  // namespace velk
