#pragma once
// The design check of the open case: nodes without inflow or outflow, duplicated or
// opposed conduits, node and column numbers out of range, demands that their intakes
// cannot supply. Every finding is one line of the report "ControlVelk.txt" in the
// case folder.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace velk {

// The date and time written in the report's header.
struct FechaHora {
    int anio = 2000;
    int mes = 1;
    int dia = 1;
    int hora = 0;
    int minuto = 0;
};
using Reloj = std::function<FechaHora()>;
// The local time now, or what the installed clock answers.
FechaHora fAhora();
// Installs a clock (tests); an empty one goes back to the system's.
void pUsarReloj(Reloj reloj);

// Check classes of the findings.
enum ClaseControl : std::int16_t {
    kCtlNudo = 0,
    kCtlEmbalse = 1,
    kCtlCondu1 = 2,  // types 2..5: 3..6
    kCtlAportacion = 7,
    kCtlUso = 8,
    kCtlCentral = 9,
    kCtlRecarga = 10,
    kCtlAcuifero = 11,
    kCtlBombeo = 12,
    kCtlRetorno = 13,
};

// One finding: check class, element (or node) number, kind 1 to 4. Ordered by class,
// then number, then kind: the order of the report.
struct Hallazgo {
    std::int16_t clase = 0;
    std::int32_t numero = 0;
    std::int16_t tipo = 0;
    auto operator<=>(const Hallazgo&) const = default;
};

// The findings of a run, without any limit on classes or numbers.
std::set<Hallazgo> fHallazgosOru(const std::string& tipo);

// The report line of a finding.
std::string fLineaHallazgo(const Hallazgo& h);
// The five header lines of a block of the report at the given time.
std::vector<std::string> fCabeceraControl(const FechaHora& cuando);

// Where a check's report goes. `EnCarpeta`: "ControlVelk.txt" of the case folder.
// `Pendiente`: the case folder is not touched (an imported outside scheme's folder is
// only read); the report block is kept until the case is saved into a folder of its
// own, whose check writes the kept blocks first. `AlImportar`: pending, and the
// notice lists the findings itself, since no report exists yet and the save's check
// writes one only when it finds something.
enum class InformeControl { EnCarpeta, Pendiente, AlImportar };

// Runs the check. `tipo` "re2" marks an imported outside simulation scheme. Sets
// `gExito` (1 nothing found, 0 findings or the check could not run) and answers it
// as a truth value. Findings: text 1749 (on an import texts 1820 and 1821 with the
// findings) is shown once and the report block is
// appended to "ControlVelk.txt", after the kept blocks, which then go
// (`gArchControl` and entry 0 of `gArchVerResultados` name the report), or, pending,
// kept. None: the report in the case folder is deleted, or, pending, the kept blocks
// are dropped. The node counts are recomputed from the drawing only when they are
// unset or too small; `gNumNudosModelo` is otherwise left as it was.
bool pComprobarOru(const std::string& tipo, InformeControl informe = InformeControl::EnCarpeta);

// Appends the report blocks kept by pending checks to "ControlVelk.txt" of `carpeta`
// (they stay kept until `pReiniciarControl`); the report is then the case's
// (`gArchControl`, entry 0 of `gArchVerResultados` and its menu item). True when
// nothing was kept; a report that cannot be read or written is shown and answered
// false.
bool fEscribirInformeControl(const std::string& carpeta);
// Removes the report "ControlVelk.txt" of `carpeta` (of `gArchControl` when empty).
void pBorrarInformeControl(const std::string& carpeta);

// The report lines kept by pending checks (empty: none).
const std::vector<std::string>& fInformeControlPendiente();
// Drops them (the case was closed, or they were written).
void pReiniciarControl();
// Keeps `lineas` (taken from `fInformeControlPendiente`) in their place.
void pDevolverInformeControl(std::vector<std::string> lineas);

}  // namespace velk
