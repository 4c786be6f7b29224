#pragma once
// The model-run command of the "Modelos" menu: checks that the saved case has
// every input the chosen run needs, starts the model program from the program
// folder (or the models folder of the settings) in the case folder, watches it
// and, after a clean end that the planner confirms, reloads the results.
//
// A case with no periods to solve (no years), a failed save or a case still modified
// runs nothing. A failed start, a non-zero
// exit, a crash, a cancel or a run that left no new result file is reported (with
// the program's last output) and nothing is reloaded: the old results stay. The
// process's own current folder never changes. While the program runs, the case
// folder holds the run's marker file and a copy of the recent-files list
// "Historial.txt" (the open case first), by which the program finds its case; both
// go when it ends (a list of that name already there stays).
//
// The program is run through `ProcesoModelo`: the windows install one that shows
// its output while it runs; tests install their own.

#include <cstdint>
#include <functional>
#include <string>

namespace velk {

struct ResultadoProceso {
    enum class Estado { Terminado, NoIniciado, Caido, Cancelado };
    Estado estado = Estado::NoIniciado;
    int codigo = 0;
    // The program's output (its last lines are shown when it failed).
    std::string salida;
    // Why a program that was found did not start, as the system says it, in the
    // interface language (`fTextoErrorSistema`); empty when it did start or no
    // reason is known.
    std::string razon;
};

class ProcesoModelo {
public:
    virtual ~ProcesoModelo() = default;
    // Runs `programa` without arguments in `carpeta`, its standard input closed,
    // until it ends or the planner cancels it.
    virtual ResultadoProceso fEjecutar(const std::string& programa, const std::string& carpeta,
                                       const std::string& nombreCorrida) = 0;
};

// The one in use (null: none, and a run reports that the program could not start).
void pUsarProcesoModelo(ProcesoModelo* proceso);

// What the run asks of the windows. Each does nothing when not set.
struct GanchosEjecucion {
    // The scheme window's save; answers whether every file was written.
    std::function<bool()> fGuardar;
    // Puts the check mark on model entry i (0: on none).
    std::function<void(int)> pMarcarModelo;
    // The chart reset after a good run (series, options window, tool bars, panel).
    std::function<void()> pReiniciarGraficos;
    // After the rebuild of the all-results table loaded the results again: the
    // result chart shown takes the tables now in the store, and the series format
    // window lists their series.
    std::function<void()> pSeguirGraficos;
    // The windows a run closes as it starts: the series format window and the demand
    // results, whose results the run replaces.
    std::function<void()> pCerrarVentanasResultados;
    // The hourglass (true) or the crosshair (false) on the scheme window.
    std::function<void(bool)> pCursorEspera;
};

inline GanchosEjecucion gGanchosEjecucion;

// A folder that holds the model programs, from the per-user settings (empty: the
// program folder).
inline std::string gCarpetaModelos;

// The model programs by menu entry (1 to 7; empty for none).
std::string fProgramaDeEntrada(int entrada, const std::string& modo);
// The run name shown in the confirmation.
std::string fNombreCorrida(int entrada);
// The folder where the programs are looked for.
std::string fCarpetaDeModelos();

// `mnuEjeProg_Click`: runs menu entry `indice` (1 to 8). Answers whether results
// were loaded from a good run.
bool mnuEjeProg_Click(std::int16_t indice);

// The pre-simulation hook (nothing to prepare).
void pAntesDeSimular();
inline bool gAntesDeSimular = true;

}  // namespace velk
