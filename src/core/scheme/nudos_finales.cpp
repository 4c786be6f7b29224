#include "core/scheme/nudos_finales.h"

#include "core/case/numeracion_modelo.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/reglas.h"
#include "core/scheme/topologia.h"

namespace velk {

ResultadoOrden pOrdenarNudosFinales() {
    gNumNudosModelo = 0;
    // A reservoir's record counts the final nodes last from the start (a new
    // reservoir takes the number of network nodes less the final nodes): the
    // numbering leaves its node and the reservoir table by node as they are.
    if (!pNumerarNudosModelo()) return ResultadoOrden::SinCambios;
    pRecontarLineasEnNudos();
    pOlvidarSeleccionYCopia(2, 10);
    if (!pPasarTopologiaDibujo("")) return ResultadoOrden::Fallido;
    return ResultadoOrden::Reordenado;
}

}  // namespace velk
