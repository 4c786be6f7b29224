#pragma once
// A notice about what a save does to a file (that it replaces the file that was
// there, say) is true only once the save stands: while a `GuardadoConjunto`
// (core/base/archivos.h) is open it waits, is shown once every file of the save is in
// place, and goes unseen when the save does not stand (refused, declined at the
// question about another case's files, or failed). Without an open save it is shown
// at once.

#include <string>

namespace velk {

// Shows the notice (an exclamation, titled text 1351) when the open save stands, or
// at once when none is open.
void pAvisarAlGuardar(const std::string& texto);

}  // namespace velk
