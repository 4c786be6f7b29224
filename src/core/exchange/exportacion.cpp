/*
 * Writes an already composed export text to disk in one call and words the messages for failure
 * and for success.
 */
#include "core/exchange/exportacion.h"

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"

namespace velk {

bool fGuardarExportacion(const std::string& ruta, const std::optional<std::string>& texto) {
    if (texto && fEscribirBytes(ruta, *texto)) return true;
    // A failed write puts fArchivoNoEscrito(ruta) after text 1415; a missing text puts the bare
    // path there.
    pMensaje(fTexto(1415) + (texto ? fArchivoNoEscrito(ruta) : ruta), Botones::Aceptar, Icono::Critico);
    return false;
}

void pAvisarExportacion(const std::string& ruta) {
    pMensaje(fTexto(101).substr(1) + " " + ruta + "\n" + fTexto(1599) + " !!", Botones::Aceptar, Icono::Ninguno,
             fTexto(1354));
}

}  // namespace velk
