/*
 * Turns menu entry numbers into files to open: an index out of range does nothing, and a valid one
 * picks a path from a global table for pAbrirConPrograma. Result viewing and the table rebuild
 * both learn the outcome of the step they call through the shared global gExito, so it has to be
 * read right after that step.
 */
#include "core/runs/visores.h"

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "core/runs/ejecutar.h"
#include "core/runs/fechas.h"
#include "core/runs/resultados.h"
#include "core/scheme/abrir_con.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

std::int16_t fTipoVerificacionVisor(int i) {
    static constexpr std::int16_t kTipos[] = {0, 1, 1, 1, 2, 4, 3, 3};
    return i >= 0 && i <= 7 ? kTipos[i] : 0;
}

void mnuVerArchDatos_Click(int i) {
    if (i < 0 || i > 11) return;
    pAbrirConPrograma(gArchVerDatos[i], kEditorTexto);
}

void mnuVerArchResultados_Click(int i) {
    if (i < 0 || i > 7) return;
    if (i > 0) {
        pVerificarFechasResultados(fTipoVerificacionVisor(i), -1);
        if (gExito == 0) return;
    }
    pAbrirConPrograma(gArchVerResultados[i], (i == 1 && gOpAnualHtm != 0) ? kNavegador : kProcesadorTexto);
}

void mnuResGraficosFluCrear_Click() {
    // Cleared before loading, since a 1 left by an earlier command would announce a table that was
    // not written.
    gExito = 0;
    const auto& cursor = gGanchosEjecucion.pCursorEspera;
    if (cursor) cursor(true);
    pCargarResultados(1);
    // The loader sets `gExito` only when the table was written.
    if (gExito == 1) {
        fHabilitarMenus();
        fMensaje(fTexto(1600), Botones::Aceptar, Icono::Exclamacion, fTexto(1354));
    }
    // A chart shown keeps no columns the table no longer has.
    if (gGanchosEjecucion.pSeguirGraficos) gGanchosEjecucion.pSeguirGraficos();
    if (cursor) cursor(false);
}

}  // namespace velk
