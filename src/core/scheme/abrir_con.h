#pragma once
// Opens a case file in an auxiliary program (text editor, word processor, web
// browser) started on its own, for the file viewers of the scheme window.
//
// The program gets the file as one argument; nothing goes through a shell. When no
// program of its kind is found, the file goes to the desktop's opener.

#include <cstdint>
#include <string>

namespace velk {

enum TipoPrograma : std::int16_t { kEditorTexto = 0, kProcesadorTexto = 1, kNavegador = 2 };

// Opens `archivo` with the program of kind `tipo` (0 text editor, 2 web browser,
// any other value word processor): a program of that kind in the program folder
// first, then the configured one; a configured program that is missing is reported.
// With none configured (or the default one, absent here) the desktop's opener
// stands in, for a file of the case folder only. A missing file is refused with a
// message. Answers whether something was started.
bool pAbrirConPrograma(const std::string& archivo, std::int16_t tipo);

}  // namespace velk
