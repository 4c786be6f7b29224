#pragma once
// The command that converts the open case between simulation and optimisation
// (core/scheme/convertir.h) and saves it at once under a new scheme file through the
// save sequence (core/session/guardar_caso.h).

#include <functional>

#include "core/session/guardar_caso.h"

namespace velk {

// What the command needs of the windows beyond the save's services.
struct ServiciosConvertir {
    // The case on the windows, converted or given back: the redraw and the main
    // window's class list.
    std::function<void()> pMostrarConvertido;
};

// The command: only a case saved as "*.rhs" or "*.rho" is converted; the checks come
// before the file chooser; a cancelled chooser or a declined overwrite changes
// nothing. The case converted is the one its save would store: its intakes where
// their drawn lines now end (a drawing whose lines cannot be passed is not
// converted, and nothing changes). The case is converted, then saved under the
// chosen name; the closing message comes only after a successful save. A file of
// the target folder that another case there reads (the price-equation file, which
// each case of a folder reads under the same name) is not changed unless the
// planner says so, asked with the files named. When the save writes nothing (its
// design check, a line, a declined question, a failed write), the case comes back
// as it was, every table, and no file changes; the design check's findings go into
// the case's own control report, which the message names.
ResultadoGuardar fConvertirCaso(ServiciosGuardar& sv, ServiciosConvertir& sc);

}  // namespace velk
