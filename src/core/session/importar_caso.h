#pragma once
// The import of an outside scheme ("*.re2", "*.red") as the scheme window's import
// menus and the tool `caseimport` run it, and its read-back: no import stands for a
// case that the opening would refuse. The case the scheme would be saved as is
// written, as "Guardar como" writes it, into a folder of its own under the system's
// temporary folder and opened from there, so that every check the opening runs (a
// check added to it later too) is run on what the save writes.

#include <string>

namespace velk {

// Sets the case globals for `ruta` (`pPrepararImportacion`), reads and draws the
// scheme beside the case's data (`pImportarATsim` or `pImportarATopti`, by its kind)
// and reads it back (`fImportadoSeAbre`). Answers whether it was imported; a refusal
// has shown its message and left the drawing empty.
bool fImportarEsquemaExterno(const std::string& ruta);

// The read-back of the scheme just imported (`gArchRE2` / `gArchRED`). A refusal of
// the opening is shown (text 3405: the scheme, and the opening's message naming the
// file as the save names it and its line, those of the case the import would write)
// and answered false, the drawing emptied; so are a temporary folder where no folder
// can be made (text 3453) and one where the trial save cannot write its files, a
// full disk (text 3640, with the save's own message), as the case would go
// unchecked: both name the folder and the variable it was taken from.
// Otherwise every table is as it was, and nothing of the trial stays on disk; its
// messages are not shown (the save that writes the case shows its own). A save that
// writes nothing (the design check refuses an optimisation case) leaves nothing to
// read back: true, and that save will refuse again.
bool fImportadoSeAbre();

}  // namespace velk
