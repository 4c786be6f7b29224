#pragma once
// Whether the result files are older than the case's data files.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velk {

// The modification time of a file in whole seconds since the epoch; nothing when
// the file does not exist.
std::optional<std::int64_t> fSegundosArchivo(const std::string& ruta);

// Shows the stale-results notice and answers 1 for "Continuar", 0 for "Cancelar".
// The windows install it; without one the notice goes to `fMensaje` (OK/Cancel).
void pUsarAvisoResul(std::function<std::int16_t()> aviso);

// Compares the result file of `tipo` (1 flows, 2 economic, 3 marginal value per
// element, 4 resource value, 5 risk) with the newest input file of the case. The
// outcome is `gExito`: 1 the caller may go on, 0 it must not. The notice is shown
// once per kind unless `forzar` is set; without `forzar` the caller always goes on.
void pVerificarFechasResultados(std::int16_t tipo, std::int16_t forzar);

}  // namespace velk
