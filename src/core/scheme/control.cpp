/*
 * Checks the water network held in the global case tables and reports its design faults.
 * pComprobarOru settles the node counts first, because fHallazgosOru reads them while it builds
 * the ordered set of findings. Each finding becomes one text line in a shared pending buffer,
 * under a header with the case title and time. The buffer is either written to the report in the
 * case folder at once or kept until fEscribirInformeControl is called. A check without findings
 * empties the buffer.
 */
#include "core/scheme/control.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/topologia.h"

namespace velk {

namespace {

// Empty until pUsarReloj installs a clock; while it is empty, fAhora falls back to the system
// time.
Reloj gReloj;
// The report blocks of pending checks, written with the next report in a case folder.
std::vector<std::string> gInformePendiente;

// The C library counts years from 1900 and months from 0, hence the two corrections; the day needs
// none.
FechaHora fAhoraSistema() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return FechaHora{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// Keeps the last two digits, padded with a zero: 7 gives "07" and 2031 gives "31". The second
// modulo brings a negative value back into 0..99, so both characters are always digits.
std::string fDosCifras(int v) {
    v = ((v % 100) + 100) % 100;
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

// How many records of a class can be examined: the count, within the array.
template <class A>
long fCuantos(long cuenta, const A& arreglo) {
    // The tables are read from 1, so a count of zero or less gives 0 and the callers' loops do not
    // run. A count beyond the array stops at its last index.
    return std::max(0L, std::min(cuenta, arreglo.ultimo()));
}

// The intakes of demand i that its record holds.
long fTomasDe(const tUso& u) { return std::max(0L, std::min<long>(u.numTomas, u.tomas.ultimo())); }

// The description of a kind in a check class (text number; 0 for none).
int fTextoDescripcion(int clase, int tipo) {
    // The kinds here must match those that fHallazgosOru marks; a new kind without an entry gets 0
    // and prints empty parentheses. Conduit types share three consecutive texts, so kind 2 gives
    // 1624 whichever the type.
    switch (clase) {
        case kCtlNudo:
            return tipo == 1 ? 1620 : tipo == 2 ? 1621 : 0;
        case kCtlEmbalse:
            return tipo == 1 ? 1620 : tipo == 2 ? 1622 : 0;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            return tipo >= 1 && tipo <= 3 ? 1622 + tipo : 0;
        case kCtlAportacion:
            return tipo >= 1 && tipo <= 4 ? 1626 + tipo : 0;
        case kCtlUso:
            return tipo >= 1 && tipo <= 4 ? 1630 + tipo : 0;
        // The fault each kind of the other classes stands for, so that every finding
        // says what is wrong.
        case kCtlCentral:
            return tipo == 2 ? 1654 : tipo == 3 ? 1655 : 0;
        case kCtlRecarga:
            return tipo == 2 ? 1656 : tipo == 3 ? 1657 : tipo == 4 ? 1658 : 0;
        case kCtlBombeo:
            return tipo == 2 ? 1659 : tipo == 3 ? 1660 : 0;
        case kCtlRetorno:
            return tipo == 1 ? 1660 : 0;
        default:
            return 0;
    }
}

// The conduit ends of every type, for the reservoir and opposition checks.
struct Conducto {
    std::int16_t inicio, fin, conVmin;
};
// Copies the ends of one conduit type into a common form, in table order, so position i of the
// result is conduit number i + 1. conVmin stays 0 for type 5 and for any record without that
// field, which the requires test settles at compile time. An unknown type gives an empty list.
std::vector<Conducto> fConductos(int tipo) {
    std::vector<Conducto> r;
    auto poner = [&](const auto& arreglo, long cuenta, bool conMinimo) {
        for (long i = 1; i <= fCuantos(cuenta, arreglo); ++i) {
            std::int16_t vmin = 0;
            if constexpr (requires { arreglo[i].conVmin; }) vmin = conMinimo ? arreglo[i].conVmin : 0;
            r.push_back({arreglo[i].nudoInicial, arreglo[i].nudoFinal, vmin});
        }
    };
    switch (tipo) {
        case 1:
            poner(gCondu1, gNumCondu1, true);
            break;
        case 2:
            poner(gCondu2, gNumCondu2, true);
            break;
        case 3:
            poner(gCondu3, gNumCondu3, true);
            break;
        case 4:
            poner(gCondu4, gNumCondu4, true);
            break;
        case 5:
            poner(gCondu5, gNumCondu5, false);
            break;
    }
    return r;
}

}  // namespace

FechaHora fAhora() { return gReloj ? gReloj() : fAhoraSistema(); }
void pUsarReloj(Reloj reloj) { gReloj = std::move(reloj); }

// The class picks its name from the texts starting at 1640, and the number and kind follow it. A
// kind without a description still yields a complete line.
std::string fLineaHallazgo(const Hallazgo& h) {
    int d = fTextoDescripcion(h.clase, h.tipo);
    return fTexto(1564) + fTexto(1640 + h.clase) + " " + std::to_string(h.numero) + fTexto(1565) + " " +
           std::to_string(h.tipo) + ".  (" + (d ? fTexto(d) : std::string()) + ").";
}

std::vector<std::string> fCabeceraControl(const FechaHora& c) {
    return {"", "Errores de diseño del caso: " + gTituloCaso, "***************************", "",
            "Fecha y hora:  " + fDosCifras(c.dia) + " / " + fDosCifras(c.mes) + " / " + fDosCifras(c.anio) + " - " +
                fDosCifras(c.hora) + ":" + fDosCifras(c.minuto)};
}

// Only reads the tables and returns a set, so marking the same class, number and kind twice leaves
// one finding, and the report follows the order of Hallazgo. The node counts must be settled
// before the call.
std::set<Hallazgo> fHallazgosOru(const std::string& tipo) {
    std::set<Hallazgo> r;
    auto marcar = [&](int clase, long numero, int t) {
        r.insert(Hallazgo{static_cast<std::int16_t>(clase), static_cast<std::int32_t>(numero),
                          static_cast<std::int16_t>(t)});
    };
    const bool sim = gModo == "Sim";
    const bool opti = gModo == "Opti";
    const bool re2 = tipo == "re2" || gTipoEsquema == "re2";
    const long modelo = gNumNudosModelo;

    // Line marks: nodes that some element takes water out of (1) or brings water into (2).
    std::set<std::int32_t> sale, entra;
    // Indexed directly by conduit type 1..5; entry 0 stays empty.
    std::vector<Conducto> condu[6];
    for (int t = 1; t <= 5; ++t) {
        condu[t] = fConductos(t);
        for (const auto& c : condu[t]) {
            sale.insert(c.inicio);
            entra.insert(c.fin);
        }
    }
    std::set<std::int32_t> tomasDesde;  // intake nodes
    // Simulation takes the node of each intake of a demand, optimisation the single nudoTomaOpt.
    // In any other mode no demand counts as an outlet.
    if (sim) {
        for (long i = 1; i <= fCuantos(gNumUsos, gUsos); ++i)
            for (long k = 1; k <= fTomasDe(gUsos[i]); ++k) tomasDesde.insert(gUsos[i].tomas[k].nudoToma);
    } else if (opti) {
        for (long i = 1; i <= fCuantos(gNumUsos, gUsos); ++i) tomasDesde.insert(gUsos[i].nudoTomaOpt);
    }
    sale.insert(tomasDesde.begin(), tomasDesde.end());
    for (long i = 1; i <= fCuantos(gNumCentrales, gCentrales); ++i) {
        sale.insert(gCentrales[i].nudoToma);
        entra.insert(gCentrales[i].nudoDescarga);
    }
    for (long i = 1; i <= fCuantos(gNumRetornos, gRetornos); ++i) entra.insert(gRetornos[i].nudoEntrega);
    for (long i = 1; i <= fCuantos(gNumBombeos, gBombeos); ++i) entra.insert(gBombeos[i].nudoEntrega);
    for (long i = 1; i <= fCuantos(gNumAportaciones, gAportaciones); ++i) entra.insert(gAportaciones[i].nudoEntrada);

    // Reservoirs.
    for (long k = 1; k <= fCuantos(gNumEmbalses, gEmbalses); ++k) {
        const tEmbalse& e = gEmbalses[k];
        const std::int16_t n = e.nudo;
        // A reservoir has an outlet if a demand, conduit, hydro plant or recharge takes water from
        // its node. The searches stop once one is found.
        bool conSalida = tomasDesde.count(n) > 0;
        for (int t = 1; t <= 5 && !conSalida; ++t)
            for (const auto& c : condu[t]) conSalida = conSalida || c.inicio == n;
        for (long i = 1; i <= fCuantos(gNumCentrales, gCentrales) && !conSalida; ++i)
            conSalida = gCentrales[i].nudoToma == n;
        for (long i = 1; i <= fCuantos(gNumRecargas, gRecargas) && !conSalida; ++i)
            conSalida = gRecargas[i].nudoToma == n;
        // In simulation, spilling to a different node also counts as an outlet; a spill node equal
        // to the reservoir's own does not.
        if (sim && e.nudoVertido != n) conSalida = true;
        if (!conSalida) marcar(kCtlEmbalse, k, 1);
        if (sim && e.nudoVertido > modelo) marcar(kCtlEmbalse, k, 2);
    }

    // Nodes.
    const bool entregaA0 = entra.count(0) > 0;
    for (long m = 1; m <= gNumNudosRed; ++m) {
        const bool final = fEsNudoFinal(m);
        // A final node may lack an outlet, since water leaves the network there; any other node
        // needs one.
        if (!sale.count(static_cast<std::int32_t>(m)) && !final) marcar(kCtlNudo, m, 1);
        if (!entra.count(static_cast<std::int32_t>(m)) && !(re2 && final && entregaA0)) marcar(kCtlNudo, m, 2);
    }

    // Conduits.
    for (int t = 1; t <= 5; ++t) {
        const auto& cs = condu[t];
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const long numero = static_cast<long>(i) + 1;
            bool igual = false, opuesto = false;
            // Compares conduits of the same type only. With 4 to 7 entered twice, both are
            // "igual"; with 4 to 7 and 7 to 4, both are "opuesto". Skipping j == i keeps a conduit
            // from matching itself.
            for (std::size_t j = 0; j < cs.size(); ++j) {
                if (j == i) continue;
                igual = igual || (cs[j].inicio == cs[i].inicio && cs[j].fin == cs[i].fin);
                opuesto = opuesto || (cs[j].inicio == cs[i].fin && cs[j].fin == cs[i].inicio);
            }
            const int clase = kCtlCondu1 + t - 1;
            if (t == 1 && igual) marcar(clase, numero, 1);
            // An opposite pair is marked for type 5 in any case, but for the other types only on
            // the conduit whose conVmin is 1, so one of the two may go unmarked.
            if (opuesto && (t == 5 || cs[i].conVmin == 1)) marcar(clase, numero, 2);
            // The start must be a node from 1 up, while 0 is accepted as an end. Equal ends are
            // refused for type 1 only.
            if ((t == 1 && cs[i].inicio == cs[i].fin) || cs[i].inicio <= 0 || cs[i].fin < 0) marcar(clase, numero, 3);
        }
    }

    // Demands.
    if (sim) {
        for (long i = 1; i <= fCuantos(gNumUsos, gUsos); ++i) {
            const tUso& u = gUsos[i];
            if (u.numTomas < 1 || u.numTomas > gMaxTomasUso) marcar(kCtlUso, i, 1);
            // Pumping adds the same volume to every period, and only when both an aquifer and an
            // action are given.
            const double bombeo = (u.acuiferoBombeo >= 1 && u.accionBombeo >= 1) ? u.volMaxBombeo : 0.0;
            double sumaCapacidad = 0, sumaDemanda = 0;
            bool faltaMes = false;
            const long periodos = std::min<long>(gPeriodosAnio, u.volMes.ultimo());
            for (long j = 1; j <= periodos; ++j) {
                double capacidad = bombeo;
                for (long k = 1; k <= fTomasDe(u); ++k) capacidad += u.tomas[k].volMes[j];
                // The 0.001 margin absorbs rounding in the monthly volumes. Kinds 2 and 3 are
                // independent: capacities 5 and 15 against demands 10 and 10 fail the first month,
                // yet the totals match at 20, so only kind 2 is marked.
                if (capacidad + 0.001 < u.volMes[j]) faltaMes = true;
                sumaCapacidad += capacidad;
                sumaDemanda += u.volMes[j];
            }
            if (faltaMes) marcar(kCtlUso, i, 2);
            if (sumaCapacidad < sumaDemanda) marcar(kCtlUso, i, 3);
            for (long k = 1; k <= fTomasDe(u); ++k) {
                const std::int16_t nt = u.tomas[k].nudoToma;
                if (nt <= 0 || nt > modelo) {
                    marcar(kCtlUso, i, 4);
                    break;
                }
            }
        }
    }

    // Returns.
    for (long i = 1; i <= fCuantos(gNumRetornos, gRetornos); ++i) {
        const std::int16_t n = gRetornos[i].nudoEntrega;
        if (n <= 0 || n > modelo) marcar(kCtlRetorno, i, 1);
    }
    // Hydro plants.
    for (long i = 1; i <= fCuantos(gNumCentrales, gCentrales); ++i) {
        const tCentral& c = gCentrales[i];
        if (c.coefEnergia <= 0 || c.coefEnergia > 0.3) marcar(kCtlCentral, i, 2);
        // The discharge may be node 0, but the intake must be a real node.
        if (c.nudoToma <= 0 || c.nudoDescarga < 0) marcar(kCtlCentral, i, 3);
    }
    // Artificial recharges.
    for (long i = 1; i <= fCuantos(gNumRecargas, gRecargas); ++i) {
        const tRecarga& c = gRecargas[i];
        if (c.acuifero > 0 && c.accionElemental <= 0) marcar(kCtlRecarga, i, 2);
        if (c.nudoToma <= 0 || c.nudoToma > modelo) marcar(kCtlRecarga, i, 3);
        if (c.acuifero <= 0 || c.acuifero > gNumAcuiferos) marcar(kCtlRecarga, i, 4);
    }
    // Inflows.
    for (long b = 1; b <= fCuantos(gNumAportaciones, gAportaciones); ++b) {
        const tAportacion& a = gAportaciones[b];
        if (a.nudoEntrada <= 0 || a.nudoEntrada > modelo) marcar(kCtlAportacion, b, 1);
        if (opti && gApoArchivoUnico != -1) {
            // Here each inflow has its own file, placed after the reserved entries: with 2
            // reserved, inflow 3 uses entry 5. The range is tested before the entry is read.
            const long entrada = long{gAportacionesReservadas} + b;
            if (entrada < 1 || entrada > gArchivosPrn.ultimo() || gArchivosPrn[entrada].empty())
                marcar(kCtlAportacion, b, 4);
        } else {
            // Otherwise the inflow is a column of a shared set of series, numbered from 1 to
            // gNumSeriesApo.
            if (a.columnaArchivo < 1) marcar(kCtlAportacion, b, 2);
            if (a.columnaArchivo > gNumSeriesApo) marcar(kCtlAportacion, b, 3);
        }
    }
    // Additional pumpings.
    const long bombeos = fCuantos(gNumBombeos, gBombeos);
    // Pumpings that deliver to the same node are all marked, not just the later ones.
    for (long i = 1; i <= bombeos; ++i) {
        const std::int16_t n = gBombeos[i].nudoEntrega;
        for (long j = 1; j <= bombeos; ++j)
            if (j != i && gBombeos[j].nudoEntrega == n) {
                marcar(kCtlBombeo, i, 2);
                break;
            }
        if (n <= 0 || n > modelo) marcar(kCtlBombeo, i, 3);
    }
    return r;
}

const std::vector<std::string>& fInformeControlPendiente() { return gInformePendiente; }

void pReiniciarControl() { gInformePendiente.clear(); }

// Replaces the pending lines rather than adding to them, so anything gathered in between is lost.
void pDevolverInformeControl(std::vector<std::string> lineas) { gInformePendiente = std::move(lineas); }

// Answers true only when there are no findings, and gExito is 1 only then. With EnCarpeta the
// report file is written or deleted here; with the other destinations the lines stay pending and
// the folder is not touched.
bool pComprobarOru(const std::string& tipo, InformeControl destino) {
    const bool pendiente = destino != InformeControl::EnCarpeta;
    gExito = 0;
    // Node counts.
    gNumNudosRed = gNumNudosPorClase[10];
    // The counts are rebuilt only when the model count is missing or too small for the reservoirs
    // and nodes. The mode matters for this rebuild, so another mode stops here, before anything is
    // examined or reported.
    if (gNumNudosModelo == 0 || gNumNudosModelo < gNumEmbalses + gNumNudos) {
        if (gModo != "Sim" && gModo != "Opti") {
            fMensaje("Modo debe ser Sim u Opti.", Botones::Aceptar, Icono::Ninguno, std::string());
            return false;
        }
        gNumNudosModelo = gNumNudosRed;
        gNumNudosFinales = 0;
        if (gModo == "Sim") {
            std::int16_t finales = 0;
            for (long m = 1; m <= gNumNudosRed; ++m)
                if (fEsNudoFinal(m)) ++finales;
            gNumNudosFinales = finales;
            // With 12 network nodes, 2 of them final, the model keeps 10; if 3 are reservoirs,
            // gNumNudos becomes 7.
            gNumNudosModelo = static_cast<std::int16_t>(gNumNudosRed - gNumNudosFinales);
            gNumNudos = static_cast<std::int16_t>(gNumNudosModelo - gNumEmbalses);
        } else {
            gNumNudosRed = static_cast<std::int16_t>(gNumNudosRed + 1);
        }
    }

    const std::set<Hallazgo> hallazgos = fHallazgosOru(tipo);
    // A case without inflows gets a warning only; it adds no finding and does not change the
    // answer.
    if (gNumAportaciones < 1) fMensaje(fTexto(1577), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));

    if (hallazgos.empty()) {
        gExito = 1;
        gInformePendiente.clear();
        if (!pendiente) pBorrarInformeControl(gCarpetaCaso);
        return true;
    }
    // The header takes the time of the first finding, before the warning waits for
    // the planner.
    for (const auto& l : fCabeceraControl(fAhora())) gInformePendiente.push_back(l);
    if (destino == InformeControl::AlImportar) {
        std::string aviso = fTexto(1820);
        for (const auto& h : hallazgos) aviso += "\n" + fLineaHallazgo(h);
        fMensaje(aviso + "\n" + fTexto(1821), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
    } else {
        fMensaje(fTexto(1749), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
    }
    for (const auto& h : hallazgos) gInformePendiente.push_back(fLineaHallazgo(h));
    // The pending lines are dropped only once written. After a failed write they stay and go out
    // with the next report; the answer is false either way, because there were findings.
    if (!pendiente && fEscribirInformeControl(gCarpetaCaso)) gInformePendiente.clear();
    return false;
}

void pBorrarInformeControl(const std::string& carpeta) {
    // The report of this case goes: the one in the case folder, which is where a
    // run with findings writes it.
    const std::string viejo = carpeta.empty() ? gArchControl : fRutaEnCarpeta(carpeta, "ControlVelk.txt");
    // The error code keeps a failed removal from throwing; the failure is ignored.
    std::error_code ec;
    if (fExisteArchivo(viejo)) std::filesystem::remove(viejo, ec);
}

// Does not empty the buffer: the caller must do so after a true answer, or the same blocks would
// be appended again. With nothing pending it answers true without touching the file or the menu.
bool fEscribirInformeControl(const std::string& carpeta) {
    if (gInformePendiente.empty()) return true;
    gArchControl = carpeta.empty() ? std::string("ControlVelk.txt") : fRutaEnCarpeta(carpeta, "ControlVelk.txt");
    gArchVerResultados[0] = gArchControl;
    // Appended: the earlier blocks are kept. A report that is there but cannot be
    // read (a file the system refuses, a pipe, a link to nothing) is not replaced by
    // these blocks alone.
    std::string bytes;
    // An absent file counts as readable and starts empty. When this is false, the test below skips
    // the write and the message shows the plain path.
    const bool legible = fNadaEnRuta(gArchControl) || fLeerBytes(gArchControl, bytes);
    for (const auto& l : gInformePendiente) bytes += fA1252(l) + "\r\n";
    if (!legible || !fEscribirBytes(gArchControl, bytes)) {
        fMensaje(fTexto(2630) + "\n" + (legible ? fArchivoNoEscrito(gArchControl) : gArchControl), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1350));
        return false;
    }
    gEstadoMenus.habilitado["mnuVerArchResultados(0)"] = true;
    pAplicarEstadoMenus();
    return true;
}

}  // namespace velk
