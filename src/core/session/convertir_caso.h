#pragma once
// The command that converts the open case between simulation and optimisation
// (core/scheme/convertir.h) and saves it at once under a new scheme file through the
// save sequence (core/session/guardar_caso.h).

#include <functional>

#include "core/session/guardar_caso.h"

namespace velk {

// What the command needs of the windows beyond the save's services.
struct ServiciosConvertir {
    // The converted case on the windows: the redraw and the main window's class list.
    std::function<void()> pMostrarConvertido;
};

// The command: only a case saved as "*.rhs" or "*.rho" is converted; the checks come
// before the file chooser; a cancelled chooser or a declined overwrite changes
// nothing. The case converted is the one its save would store: its intakes where
// their drawn lines now end (a drawing whose intake lines cannot be passed is not
// converted, and nothing changes). The case is converted, then saved under the
// chosen name; the closing message comes only after a successful save. When the
// save fails, the case stays open converted, modified and without a scheme file of
// its own.
ResultadoGuardar fConvertirCaso(ServiciosGuardar& sv, ServiciosConvertir& sc);

}  // namespace velk
