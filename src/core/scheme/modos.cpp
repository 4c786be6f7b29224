/*
 * Switches the scheme window between its action modes and the case between simulation and
 * optimisation. fElegirAccion sets the mode globals and takes back a half-drawn line through
 * fSoltarLineaInconclusa. pFijarTipoCaso sets gModo and then the connection limits, one of which
 * fLimiteEntradaUso reads back.
 */
#include "core/scheme/modos.h"

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/edicion.h"
#include "core/scheme/reglas.h"

namespace velk {

TablasModos gTablasModos;

// Assigns into the existing object, so gModoLineas, gModoDialogo and gPegando, which are
// references into it, stay valid.
void pReiniciarTablasModos() { gTablasModos = TablasModos{}; }

bool fSoltarLineaInconclusa(LineaEnCurso& linea, std::int16_t claseLinea) {
    if (linea.EstadoLinea != 1) return false;
    // Lowering the count gives up the last line without clearing its row, so the unfinished line
    // must be the last one in the tables.
    if (gNumLineasDibujo > 0) --gNumLineasDibujo;
    linea.ClicsLinea = static_cast<std::int16_t>(linea.ClicsLinea - 1);
    linea.EstadoLinea = 0;
    if (claseLinea >= 1 && claseLinea <= gNumLineasPorClase.ultimo() && gNumLineasPorClase[claseLinea] > 0)
        gNumLineasPorClase[claseLinea] = static_cast<std::int16_t>(gNumLineasPorClase[claseLinea] - 1);
    return true;
}

bool fElegirAccion(std::int16_t accion, LineaEnCurso& linea, std::int16_t claseLinea) {
    gModoLineas = accion == kAccionLineas ? -1 : 0;
    // Every mode, the select mode too, drops a line that has its start but no end:
    // left behind it would stay in the drawing tables without an end node.
    fSoltarLineaInconclusa(linea, claseLinea);
    bool ocultar = false;
    if (accion == kAccionSelec) {
        gModoDialogo = "Mostrar";
    } else {
        ocultar = true;
    }
    // Has to come after the drop above: with `EstadoLinea` already 0 the unfinished line would
    // stay counted.
    if (accion == kAccionNudos || accion == kAccionLineas) {
        gModoDialogo = "Agregar";
        linea.EstadoLinea = 0;
    }
    return ocultar;
}

int fTextoIndicacionAccion(int entrada) {
    switch (entrada) {
        case 0: return 1771;
        case 1: return 1770;
        case 2: return 1779;
        default: return 1778;
    }
}

EstadosProgramas fEstadosProgramas(bool simulacion, bool riesgo) {
    EstadosProgramas e{};
    if (simulacion) {
        e[1] = true;
        e[2] = false;
        // Without `riesgo` entry 3 stays empty, as entries 0 and 8 do in this branch, and an empty
        // entry keeps its state.
        if (riesgo) e[3] = true;
        e[4] = true;
        e[5] = true;
        e[6] = false;
        e[7] = true;
    } else {
        e[1] = false;
        e[2] = true;
        e[3] = false;
        e[4] = false;
        e[5] = false;
        e[6] = true;
        e[7] = false;
        e[8] = false;
    }
    return e;
}

void pFijarTipoCaso(bool simulacion) {
    gModo = simulacion ? "Sim" : "Opti";
    pFijarLimitesPorModo(gModo);
}

std::int16_t fLimiteEntradaUso() { return LimitesConexiones(1, 5); }

int fTextoConvertir(bool simulacion) { return simulacion ? 120 : 121; }

}  // namespace velk
