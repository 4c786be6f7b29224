/*
 * Builds the failed `ResultadoCaso` of an operation, keeping a problem already shown from being
 * followed by the default text.
 */
#include "core/session/resultado_caso.h"

#include "core/base/textos.h"

namespace velk {

ResultadoCaso fFalloCaso(const RegistroMensajes& registro, const std::string& porDefecto) {
    if (!registro.ultimo.empty()) return ResultadoCaso{false, registro.ultimo};
    pMensaje(porDefecto, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return ResultadoCaso{false, porDefecto};
}

}  // namespace velk
