#pragma once
// The action mode of the scheme window (what a press on the canvas does) and the
// case type switch (which element classes, models and menu entries apply).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velk {

// The action modes, in the order of the option buttons `OBaccion`(0..4).
enum AccionEsquema : std::int16_t {
    kAccionNudos = 0,
    kAccionLineas = 1,
    kAccionSelec = 2,
    kAccionZoom = 3,
    kAccionNombre = 4,
};

struct TablasModos {
    // -1 while the line mode is on, else 0.
    std::int16_t gModoLineas = 0;
    // "Agregar" (property dialogs open a new element) or "Mostrar" (they show one).
    std::string gModoDialogo = "Agregar";
    // A paste is under way.
    std::int16_t gPegando = 0;
};

extern TablasModos gTablasModos;

inline auto& gModoLineas = gTablasModos.gModoLineas;
inline auto& gModoDialogo = gTablasModos.gModoDialogo;
inline auto& gPegando = gTablasModos.gPegando;

void pReiniciarTablasModos();

// The line being drawn: `EstadoLinea` 1 while a line has its start node and waits
// for its end; `ClicsLinea` counts its presses.
struct LineaEnCurso {
    std::int16_t EstadoLinea = 0;
    std::int16_t ClicsLinea = 0;
};

// Drops a line that has its start node but no end: the drawn-line count, the
// presses and the count of its class (`claseLinea`, 1 to 30) go back by one.
// Answers whether there was one.
bool fSoltarLineaInconclusa(LineaEnCurso& linea, std::int16_t claseLinea);

// A mode option switched on: sets `gModoLineas` and `gModoDialogo` and drops an
// unfinished line (whatever the mode). Answers whether the selection handles must
// be hidden (every mode but select).
bool fElegirAccion(std::int16_t accion, LineaEnCurso& linea, std::int16_t claseLinea);

// The prompt of the main window's action list entry (status bar panel 3).
int fTextoIndicacionAccion(int entrada);

// ---- Case type ---------------------------------------------------------------

// The node and line class menu entries that only a simulation case offers.
inline constexpr std::array<const char*, 10> kClasesSoloSimulacion = {
    "mnuClaNuAcuifero", "mnuClaLiBombeoAdi", "mnuClaNuCentral",         "mnuClaLiCondu2",  "mnuClaLiCondu3",
    "mnuClaLiCondu4",   "mnuClaLiCondu5",    "mnuClaNuIndicadorAlarma", "mnuClaLiRecarga", "mnuClaLiToma",
};

// What the case type does to the models menu `mnuEjeProg`(1..8): for each entry the
// enabled state to set, or nothing when it keeps its state.
using EstadosProgramas = std::array<std::optional<bool>, 9>;
EstadosProgramas fEstadosProgramas(bool simulacion, bool riesgo);

// Sets the case mode `gModo` ("Sim" or "Opti") and the incoming limit of a demand
// in `LimitesConexiones` that goes with it.
void pFijarTipoCaso(bool simulacion);

// The number of lines a demand accepts coming in (`LimitesConexiones`): 5 in a
// simulation case, 1 in an optimisation case.
std::int16_t fLimiteEntradaUso();

// The text of the conversion command: 120 "Conve&rtir sim-opti" or 121.
int fTextoConvertir(bool simulacion);

}  // namespace velk
