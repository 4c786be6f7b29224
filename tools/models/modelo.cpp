/*
 * Runs a water allocation case with a simple period-by-period balance and writes its result tables
 * as text files. fEjecutarModelo picks the case from the history list, opens it into the global
 * case data, sets P and calls fBalance, whose Balance then feeds the writers for simulation (SP,
 * SE, RUrovAva) or optimisation (OP, OE). The writers take element names and counts from the same
 * globals, so the order in which fBalance stores its series must match the order in which they
 * walk the elements. P has to be set before any series is sized. Writers return false on failure,
 * and the run turns that into its exit code.
 */
#include "modelo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <string>
#include <vector>

#include "core/app/historial.h"
#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/opciones.h"
#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/tablas.h"
#include "core/economics/valor_recurso.h"
#include "core/runs/columnas.h"
#include "core/runs/riesgo.h"
#include "core/runs/todoprn.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"

namespace velk::modelos {

namespace {

namespace fs = std::filesystem;
using Serie = std::vector<double>;  // periods 1..P (position 0 unused)

// Number of periods of the run, years times periods per year. fEjecutarModelo sets it once the
// case is open; the series sizes and period loops below depend on it, so nothing here may run
// before that.
long P = 0;

// Joins by plain concatenation, so gCarpetaCaso has to end in a separator already.
std::string fRuta(const char* nombre) { return gCarpetaCaso + nombre; }

// Passes the text through fA1252 before writing the bytes, so callers build ordinary strings with
// their own "\r\n". A failure is reported here, which leaves callers only the result to combine.
bool fGuardar(const std::string& ruta, const std::string& texto) {
    if (fEscribirBytes(ruta, fA1252(texto))) return true;
    std::cerr << "No se pudo escribir " << ruta << "\n";
    return false;
}

// A per-class table: title, `antes` lines, the names row (quoted), `despues`
// lines, `pasadas` rows of zeros, then the rows.
std::string fTablaPRN(const std::vector<std::string>& nombres, int antes, int despues, long pasadas,
                      const std::vector<Serie>& columnas, long filas) {
    // The file has 1 + antes + 1 + despues + pasadas + filas lines. With antes and despues at 0,
    // 36 zero rows and 25 data rows that is 63, so changing any count moves every later row.
    std::string s = "Resultados del modelo (sustituto)\r\n";
    for (int k = 0; k < antes; ++k) s += "\r\n";
    for (const auto& n : nombres) s += " \"" + n + "\"";
    s += "\r\n";
    for (int k = 0; k < despues; ++k) s += "\r\n";
    // valor is called with the column index from 0. The names, not the series, decide how many
    // columns a row has.
    auto fila = [&](auto valor) {
        for (std::size_t c = 0; c < nombres.size(); ++c) s += fmt::format(" {:12.3f}", valor(c));
        s += "\r\n";
    };
    for (long k = 0; k < pasadas; ++k) fila([](std::size_t) { return 0.0; });
    // Row k takes position k of each series, so slot 0 is never written. A missing column or a
    // series that is too short prints 0.000, which lets callers pass {} to get a table of zeros
    // with the right shape.
    for (long k = 1; k <= filas; ++k)
        fila([&](std::size_t c) { return c < columnas.size() && k < static_cast<long>(columnas[c].size()) ? columnas[c][static_cast<std::size_t>(k)] : 0.0; });
    return s;
}

template <class T>
std::vector<std::string> fNombres(const Arreglo<T>& a, long n, const std::string& prefijo = "") {
    // The result always has n names: past the end of the array the name is just the prefix.
    // Columns therefore keep their place even when fewer elements are loaded than counted.
    std::vector<std::string> r;
    for (long k = 1; k <= n; ++k) r.push_back(prefijo + (k <= a.ultimo() ? a[k].nombre : std::string()));
    return r;
}

// Result of fBalance. The outer vectors count elements from 0 (element k sits at k - 1), while the
// periods inside each Serie count from 1. conducciones holds types 1 to 5 one after another, and
// tomas holds the intakes demand by demand, so readers need the running offset and not just the
// element number.
struct Balance {
    std::vector<Serie> aportes, embalses, conducciones, suministro, centrales, tomas;
    // Volumes before period 1, after being brought within the limits of the first month; not
    // necessarily the figure stored in the case.
    std::vector<double> volInicial;
    // Water that goes through the system in a period: what the demands received plus what neither
    // demands nor reservoirs could take. Conduit and plant flows derive from it.
    Serie paso;
};

// Maps a period of the whole run to its place in the year: with 12 periods a year, 1 and 13 both
// give 1, and 24 gives 12. Months with no stored value read as 0, so each caller has to decide
// what 0 means for its quantity.
double fMes(const tMeses& m, long p) {
    long k = (p - 1) % gPeriodosAnio + 1;
    return k <= m.ultimo() ? m[k] : 0;
}

// Fills b in three stages: read and check the input files, share out the water period by period,
// then derive conduit, plant and intake flows from the totals. Later stages use b.paso and
// b.suministro, so the order matters. It appends to b, which must come in empty; on false, b may
// be partly filled or untouched.
bool fBalance(Balance& b) {
    std::int32_t series = 0;
    Arreglo<std::string> nombres;
    Matriz<double> valores;
    std::int16_t inicio = 0;
    // An optimisation case may keep one table file per inflow instead of one column file.
    const bool porAportacion = gModo == "Opti" && gApoArchivoUnico == 0;
    // The column file is skipped when there is one table per inflow; valores then stays empty and
    // the loop over the inflows reads the tables instead.
    try {
        if (!porAportacion &&
            !pLeerAporColumnas(gArchAportaciones, static_cast<std::int32_t>(P), series, nombres, valores, inicio))
            return false;
    } catch (const ErrorFormatoApo& e) {
        std::cerr << "Archivo de aportaciones mal formado: " << gArchAportaciones << ", línea " << e.linea << ": "
                  << e.what() << "\n";
        return false;
    }
    if (!porAportacion) {
        // A text that is not empty is the message about a reservoir column the file does not hold,
        // so the run stops before simulating.
        if (const std::string fuera = fColumnaEmbalseFuera(gArchAportaciones, series); !fuera.empty()) {
            std::cerr << fuera << "\n";
            return false;
        }
    }
    // The evaporation file of a simulation case, when it names one, read as the
    // inflow file is: every reservoir's evaporation column is one of its series.
    if (gModo == "Sim" && !gArchEvaporacion.empty() && fExisteArchivo(gArchEvaporacion)) {
        // These variables live only in this block. The file is read to reject a malformed one or a
        // missing column; its values do not enter the balance.
        std::int32_t seriesEvaporacion = 0;
        Arreglo<std::string> nombresEvaporacion;
        Matriz<double> evaporacion;
        std::int16_t inicioEvaporacion = 0;
        try {
            if (!pLeerAporColumnas(gArchEvaporacion, static_cast<std::int32_t>(P), seriesEvaporacion,
                                   nombresEvaporacion, evaporacion, inicioEvaporacion))
                return false;
        } catch (const ErrorFormatoApo& e) {
            std::cerr << "Archivo de evaporaciones mal formado: " << gArchEvaporacion << ", línea " << e.linea
                      << ": " << e.what() << "\n";
            return false;
        }
        if (const std::string fuera =
                fColumnaEmbalseFuera(gArchEvaporacion, seriesEvaporacion, SerieDelCaso::Evaporaciones);
            !fuera.empty()) {
            std::cerr << fuera << "\n";
            return false;
        }
    }
    const Serie cero(static_cast<std::size_t>(P) + 1, 0.0);
    for (long k = 1; k <= gNumAportaciones; ++k) {
        Serie s = cero;
        const auto& a = gAportaciones[k];
        // The factor stored with the inflow applies only when the option holds -1; otherwise the
        // file values go in unscaled.
        const double factor = gOpFactorApo == -1 ? a.factor : 1.0;
        if (porAportacion) {
            // The inflow tables come after the reserved entries of gArchivosPrn: with 4 reserved,
            // inflow 2 is entry 6. An index outside the list gives an empty path instead of
            // reading past its end.
            const long r = static_cast<long>(gAportacionesReservadas) + k;
            const std::string ruta = r >= 1 && r <= gArchivosPrn.ultimo() ? gArchivosPrn[r] : std::string();
            std::int32_t cuenta = 0, n = 0;
            Matriz<double> tabla;
            try {
                // From the case's first year, as the rebuild of the results reads it.
                if (!pLeerAporTabla(ruta, cuenta, n, tabla, 0)) {
                    std::cerr << "No se pudo leer el archivo de aportaciones " << ruta << "\n";
                    return false;
                }
            } catch (const ErrorFormatoApo& e) {
                std::cerr << "Archivo de aportaciones mal formado: " << ruta << ", línea " << e.linea << ": "
                          << e.what() << "\n";
                return false;
            }
            // Stops at the shortest of the run, the count read and the table width. Periods the
            // file does not reach keep the 0 they got from cero.
            for (long p = 1; p <= P && p <= cuenta && p <= tabla.ultimo2(); ++p)
                s[static_cast<std::size_t>(p)] = tabla(1, p) * factor;
        } else {
            // An inflow whose column number is outside the file, or a period past its last one,
            // stays at 0 and does not stop the run.
            for (long p = 1; p <= P; ++p)
                if (a.columnaArchivo >= 1 && a.columnaArchivo <= valores.ultimo1() && p <= valores.ultimo2())
                    s[static_cast<std::size_t>(p)] = valores(a.columnaArchivo, p) * factor;
        }
        b.aportes.push_back(s);
    }
    b.embalses.assign(static_cast<std::size_t>(gNumEmbalses), cero);
    b.suministro.assign(static_cast<std::size_t>(gNumUsos), cero);
    b.paso = cero;
    std::vector<double> vol(static_cast<std::size_t>(gNumEmbalses));
    for (long e = 1; e <= gNumEmbalses; ++e) {
        const auto& r = gEmbalses[e];
        // std::clamp needs its lower limit not to exceed the upper one. Taking the smaller of the
        // two as lo keeps that true even if the month's minimum is above its maximum.
        double lo = std::min(fMes(r.volMinMes, 1), fMes(r.volMaxMes, 1));
        vol[static_cast<std::size_t>(e - 1)] = std::clamp(r.volInicial, lo, std::max(lo, fMes(r.volMaxMes, 1)));
    }
    b.volInicial = vol;
    // One period of the balance. Say 30 flows in and a reservoir holds 50 with limits 20 and 60:
    // 30 + (50 - 20) = 60 can be used. A demand of 45 takes its full amount, the remaining 15 goes
    // back into storage, which ends at 20 + 15 = 35, and paso is 45 + 0 = 45.
    for (long p = 1; p <= P; ++p) {
        // Progress line at the first period of each year; std::endl flushes it, so it shows while
        // the run is still going.
        if ((p - 1) % gPeriodosAnio == 0) std::cout << "Simulando el año " << (p - 1) / gPeriodosAnio + 1 << std::endl;
        // All the water goes into one pool: inflows and reservoirs are not tied to particular
        // demands by any network.
        double agua = 0;
        for (const auto& a : b.aportes) agua += a[static_cast<std::size_t>(p)];
        std::vector<double> minimo(vol.size()), maximo(vol.size());
        for (long e = 1; e <= gNumEmbalses; ++e) {
            const auto& r = gEmbalses[e];
            auto i = static_cast<std::size_t>(e - 1);
            // The maximum is fixed first because the minimum is then held between 0 and it. That
            // keeps the free space maximo - minimo from going negative in the refill.
            maximo[i] = std::max(0.0, fMes(r.volMaxMes, p));
            minimo[i] = std::clamp(fMes(r.volMinMes, p), 0.0, maximo[i]);
            // What lies above the month's minimum can be used.
            if (vol[i] > minimo[i]) agua += vol[i] - minimo[i];
            else minimo[i] = vol[i];
        }
        // Demands are served in their numbering order, each up to its monthly volume, so when
        // water is short the last ones go without. With 50 available and demands of 40 and 30, the
        // first gets 40 and the second 10.
        double servido = 0;
        for (long d = 1; d <= gNumUsos; ++d) {
            double s = std::min(std::max(0.0, fMes(gUsos[d].volMes, p)), agua);
            b.suministro[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(p)] = s;
            agua -= s;
            servido += s;
        }
        // What is left refills the reservoirs, also in numbering order. vol restarts from the
        // floor because the water above it was already counted into the pool; adding to the old
        // volume would count it twice. The new vol is the starting point of the next period.
        for (std::size_t i = 0; i < vol.size(); ++i) {
            double llenar = std::min(agua, maximo[i] - minimo[i]);
            vol[i] = minimo[i] + llenar;
            agua -= llenar;
            b.embalses[i][static_cast<std::size_t>(p)] = vol[i];
        }
        // Taken after the refill, so agua is now only the water that fitted nowhere.
        b.paso[static_cast<std::size_t>(p)] = servido + agua;
    }
    // Appends n conduits to b.conducciones. A limit of 0 or less means no limit, so the conduit
    // carries all of paso; with a limit of 30 and a paso of 45 it carries 30. Conduits do not
    // share the water: each one is worked out against the full paso.
    auto conducir = [&](long n, auto maximoDe) {
        for (long k = 1; k <= n; ++k) {
            Serie s = cero;
            for (long p = 1; p <= P; ++p) {
                double cap = maximoDe(k, p);
                s[static_cast<std::size_t>(p)] = cap > 0 ? std::min(cap, b.paso[static_cast<std::size_t>(p)]) : b.paso[static_cast<std::size_t>(p)];
            }
            b.conducciones.push_back(s);
        }
    };
    // The order of these calls, type 1 to type 5, is the layout that the writers cut up again with
    // offsets built from the counts. Change it here and there together.
    conducir(gNumCondu1, [](long k, long p) { return fMes(gCondu1[k].volMaxMes, p); });
    conducir(gNumCondu2, [](long k, long p) { return fMes(gCondu2[k].volMaxMes, p); });
    conducir(gNumCondu3, [](long k, long p) { return fMes(gCondu3[k].volMaxMes, p); });
    conducir(gNumCondu4, [](long k, long p) { return fMes(gCondu4[k].volMaxMes, p); });
    // Type 5 has no monthly maximum to apply, and 0 makes conducir pass the whole flow.
    conducir(gNumCondu5, [](long, long) { return 0.0; });
    for (long c = 1; c <= gNumCentrales; ++c) {
        Serie s = cero;
        for (long p = 1; p <= P; ++p) {
            // One figure for the whole year here, not a monthly table. Unlike the conduits, a
            // plant whose limit is not positive gets no flow at all.
            double cap = gCentrales[c].volMaxMes;
            s[static_cast<std::size_t>(p)] = cap > 0 ? std::min(cap, b.paso[static_cast<std::size_t>(p)]) : 0.0;
        }
        b.centrales.push_back(s);
    }
    for (long d = 1; d <= gNumUsos; ++d) {
        const auto& u = gUsos[d];
        for (long k = 1; k <= u.numTomas && k <= u.tomas.ultimo(); ++k) {
            Serie s = cero;
            for (long p = 1; p <= P; ++p) {
                double dem = fMes(u.volMes, p);
                // The demand's supply is split by the intake's part of the monthly volume: an
                // intake of 4 in a demand of 10 takes 0.4, so of a supply of 8 it gets 3.2. No
                // demand gives 0 instead of a division by zero, and no intake gets more than the
                // whole supply.
                double parte = dem > 0 ? fMes(u.tomas[k].volMes, p) / dem : 0;
                s[static_cast<std::size_t>(p)] = b.suministro[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(p)] * std::min(1.0, parte);
            }
            b.tomas.push_back(s);
        }
    }
    return true;
}

// The indicators of one demand.
struct Indicador {
    // The starting values are those of a demand that never fails. garMens, garVol and garAnu are
    // percentages, def1m and def2m are volumes, and def1a, def2a and def10a are percentages of
    // demand over 1, 2 and 10 years.
    int fallosMens = 0, fallosAnu = 0;
    double garMens = 100, garVol = 100, def1m = 0, def2m = 0, garAnu = 100, def1a = 0, def2a = 0, def10a = 0;
    std::string utah = "CUMPLE";
};

// Compares the supply s of demand d with its monthly volumes. A first pass over the periods
// collects the monthly figures and the totals per year; the yearly figures then come from those
// totals. s must have P + 1 positions.
Indicador fIndicador(long d, const Serie& s) {
    Indicador r;
    double demTotal = 0, sumTotal = 0, anterior = 0;
    const long anios = gNumAnios;
    // demAnual copies defAnual to get the same size and zeros, so defAnual must be declared first.
    // Years count from 1 and slot 0 stays unused.
    std::vector<double> defAnual(static_cast<std::size_t>(anios) + 1, 0.0), demAnual(defAnual);
    for (long p = 1; p <= P; ++p) {
        double dem = std::max(0.0, fMes(gUsos[d].volMes, p));
        double def = std::max(0.0, dem - s[static_cast<std::size_t>(p)]);
        demTotal += dem;
        sumTotal += s[static_cast<std::size_t>(p)];
        // The tolerance keeps rounding left by the subtractions of the balance from counting as a
        // failure.
        if (def > 1e-9) ++r.fallosMens;
        r.def1m = std::max(r.def1m, def);
        // Worst sum of two consecutive periods, also across the end of a year. Deficits of 3, 5, 0
        // and 4 give def1m = 5 and def2m = 8. anterior starts at 0, so the first period counts
        // alone.
        r.def2m = std::max(r.def2m, def + anterior);
        anterior = def;
        long y = (p - 1) / gPeriodosAnio + 1;
        defAnual[static_cast<std::size_t>(y)] += def;
        demAnual[static_cast<std::size_t>(y)] += dem;
    }
    // Share of periods without failure: 6 failures in 240 periods give 97.5. The volume guarantee
    // on the next line weighs how much was missing instead of how often.
    r.garMens = P > 0 ? 100.0 * (1.0 - static_cast<double>(r.fallosMens) / P) : 100;
    r.garVol = demTotal > 0 ? 100.0 * sumTotal / demTotal : 100;
    // Deficit of n consecutive years as a percentage of the demand of those same years: 10 and 30
    // missing from two demands of 100 give 20. Years without demand give 0 and avoid the division
    // by zero.
    auto pct = [&](long desde, long n) {
        double def = 0, dem = 0;
        for (long y = desde; y < desde + n; ++y) {
            def += defAnual[static_cast<std::size_t>(y)];
            dem += demAnual[static_cast<std::size_t>(y)];
        }
        return dem > 0 ? 100.0 * def / dem : 0.0;
    };
    for (long y = 1; y <= anios; ++y) {
        if (defAnual[static_cast<std::size_t>(y)] > 1e-9) ++r.fallosAnu;
        r.def1a = std::max(r.def1a, pct(y, 1));
        // A window counts only when it lies wholly within the run; this also keeps pct from
        // reading past the yearly vectors.
        if (y + 1 <= anios) r.def2a = std::max(r.def2a, pct(y, 2));
        if (y + 9 <= anios) r.def10a = std::max(r.def10a, pct(y, 10));
    }
    // Fewer than ten years leave no ten-year window, and -9 marks the figure as not available.
    // Being negative, it cannot trip the limit checked below.
    if (anios < 10) r.def10a = -9;
    r.garAnu = anios > 0 ? 100.0 * (1.0 - static_cast<double>(r.fallosAnu) / anios) : 100;
    // The comparisons are strict: a worst year of exactly 50 still passes.
    if (r.def1a > 50 || r.def2a > 75 || r.def10a > 100) r.utah = "NO CUMPLE";
    return r;
}

// Writes texto over linea starting at column pos, counted from 1, and pads with spaces if the line
// is too short: "AB" with "X" at 5 becomes "AB  X". pos must be at least 1, since pos - 1 is
// unsigned and would wrap around.
std::string fPoner(std::string linea, std::size_t pos, const std::string& texto) {
    if (linea.size() < pos - 1 + texto.size()) linea.resize(pos - 1 + texto.size(), ' ');
    linea.replace(pos - 1, texto.size(), texto);
    return linea;
}

// A line with each text put at its column (from 1).
std::string fLineaFija(std::initializer_list<std::pair<std::size_t, std::string>> trozos) {
    std::string l;
    // The pieces go in list order, so where two overlap the later one wins. A number wider than
    // its field can lose its last characters to the label after it.
    for (const auto& [pos, texto] : trozos) l = fPoner(l, pos, texto);
    return l;
}

// ind must hold one entry per demand in numbering order, as the callers build it with fIndicador.
std::string fSalRes(const std::vector<Indicador>& ind) {
    std::string s = "  RESUMEN DE RESULTADOS DE LA SIMULACION (sustituto)\r\n  Caso: " + gTituloCaso + "\r\n\r\n";
    s += " " + std::string(50, '*') + "\r\n";
    s += " RESULTADOS DE LAS DEMANDAS USO CONSUNTIVO\r\n";
    s += " " + std::string(50, '-') + "\r\n\r\n";
    for (long d = 1; d <= gNumUsos; ++d) {
        const Indicador& r = ind[static_cast<std::size_t>(d - 1)];
        s += " Demanda " + std::to_string(d) + ": " + gUsos[d].nombre + "\r\n";
        // Nine empty lines hold the place between the demand's heading and its intakes; the
        // position of the indicator lines below depends on this count and on the number of
        // intakes.
        for (int k = 0; k < 9; ++k) s += "\r\n";
        for (long k = 1; k <= gUsos[d].numTomas; ++k) s += "   - toma " + gUsos[d].tomas[k].nombre + "\r\n";
        s += "\r\n";
        // The monthly, annual and deficit lines, each field at its column.
        const std::string m = fLineaFija({{1, "FALLOS:"},
                                          {9, fmt::format("{:4d}", r.fallosMens)},
                                          {15, "GARANTIA:"},
                                          {24, fmt::format("{:5.1f}", r.garMens)},
                                          {31, "VOLUMETRICA:"},
                                          {43, fmt::format("{:5.1f}", r.garVol)},
                                          {50, "DEF. MENS.:"},
                                          {62, fmt::format("{:9.3f}", r.def1m)},
                                          {73, "2 MES (" + fmt::format("{:8.3f}", r.def2m) + ")"}});
        const std::string a = fLineaFija({{1, "FALLOS:"},
                                          {9, fmt::format("{:5d}", r.fallosAnu)},
                                          {16, "GARANTIA:"},
                                          {25, fmt::format("{:6.1f}", r.garAnu)}});
        const std::string t = fLineaFija({{1, "UTAH"},
                                          {8, fmt::format("{:<10}", r.utah)},
                                          {20, "1:"},
                                          {23, fmt::format("{:5.1f}%", r.def1a)},
                                          {30, "2:"},
                                          {32, fmt::format("{:6.1f}%", r.def2a)},
                                          {40, "10:"},
                                          {43, fmt::format("{:6.1f}%", r.def10a)}});
        s += m + "\r\n" + a + "\r\n" + t + "\r\n";
    }
    return s;
}

// The indicator block after the rows of "TodoPRN.wri".
std::string fBloqueIndicadores(const Balance& b, const std::vector<Indicador>& ind) {
    std::string s;
    // Six lines of which the second is the title; the others are empty.
    for (int k = 0; k < 6; ++k) s += k == 1 ? "INDICADORES DE EMBALSES, CONDUCCIONES Y DEMANDAS\r\n" : "\r\n";
    if (gNumEmbalses > 0) {
        s += "Embalse\tVol. inicial\tVol. final\tVol. minimo\tVol. maximo\r\n";
        for (long e = 1; e <= gNumEmbalses; ++e) {
            const Serie& v = b.embalses[static_cast<std::size_t>(e - 1)];
            // Skips slot 0, which is not a period. The ranges need at least one period, or the end
            // iterator would be dereferenced; fEjecutarModelo rejects P < 1 beforehand. The
            // extremes are of the volumes at the end of each period and leave out the starting
            // one.
            double lo = *std::min_element(v.begin() + 1, v.end()), hi = *std::max_element(v.begin() + 1, v.end());
            s += fmt::format("{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\r\n", gEmbalses[e].nombre,
                             b.volInicial[static_cast<std::size_t>(e - 1)], v.back(), lo, hi);
        }
    }
    // Counts the periods whose flow is below the month's minimum, with the same tolerance as the
    // deficits, and turns them into a percentage of periods met. The callers use it only for
    // conduits with conVmin equal to 1.
    auto conduccion = [&](const std::string& nombre, const tMeses& minimos, const Serie& q) {
        int fallos = 0;
        for (long p = 1; p <= P; ++p)
            if (q[static_cast<std::size_t>(p)] + 1e-9 < fMes(minimos, p)) ++fallos;
        double gar = P > 0 ? 100.0 * (1.0 - static_cast<double>(fallos) / P) : 100;
        return fmt::format("{}\tVmin\t{}\t{:.1f}\r\n", nombre, fallos, gar);
    };
    long desde = 0;
    if (gNumCondu1 > 0) {
        s += "Conducción\t\tFallos\tGarantía\r\n\r\n";
        for (long k = 1; k <= gNumCondu1; ++k)
            if (gCondu1[k].conVmin == 1) s += conduccion(gCondu1[k].nombre, gCondu1[k].volMinMes, b.conducciones[static_cast<std::size_t>(k - 1)]);
    }
    // Offset of the first type 2 conduit within b.conducciones. It grows by each type's count as
    // the loops advance, even when a type writes no rows.
    desde = gNumCondu1;
    for (long k = 1; k <= gNumCondu2; ++k)
        if (gCondu2[k].conVmin == 1) s += conduccion(gCondu2[k].nombre, gCondu2[k].volMinMes, b.conducciones[static_cast<std::size_t>(desde + k - 1)]);
    desde += gNumCondu2;
    for (long k = 1; k <= gNumCondu3; ++k)
        if (gCondu3[k].conVmin == 1) s += conduccion(gCondu3[k].nombre, gCondu3[k].volMinMes, b.conducciones[static_cast<std::size_t>(desde + k - 1)]);
    desde += gNumCondu3;
    for (long k = 1; k <= gNumCondu4; ++k)
        if (gCondu4[k].conVmin == 1) s += conduccion(gCondu4[k].nombre, gCondu4[k].volMinMes, b.conducciones[static_cast<std::size_t>(desde + k - 1)]);
    if (gNumUsos > 0) {
        // The tabs of this header and the fields of the row format below go in the same order; a
        // new column has to be added in both.
        s += "Demanda\tFallos men.\tGar. men.\tGar. vol.\tDef. 1 mes\tDef. 2 meses\tFallos anu.\tGar. anu.\tUtah\t"
             "Def. 1 año\tDef. 2 años\tDef. 10 años\r\n\r\n";
        for (long d = 1; d <= gNumUsos; ++d) {
            const Indicador& r = ind[static_cast<std::size_t>(d - 1)];
            s += fmt::format("{}\t{}\t{:.1f}\t{:.1f}\t{:.3f}\t{:.3f}\t{}\t{:.1f}\t{}\t{:.1f}\t{:.1f}\t{:.1f}\r\n",
                             gUsos[d].nombre, r.fallosMens, r.garMens, r.garVol, r.def1m, r.def2m, r.fallosAnu,
                             r.garAnu, r.utah, r.def1a, r.def2a, r.def10a);
        }
    }
    return s;
}

// The all-results columns from the balance, in the layout of the case.
void pColumnas(const Balance& b, Arreglo<std::string>& nombres, Matriz<double>& valores) {
    // The names fix the number of columns, and the layout walked below fills them from left to
    // right. Both descriptions must agree in number and order, or values land under another name
    // or outside the matrix.
    auto n = fNombresColumnas();
    const long C = static_cast<long>(n.size());
    nombres.redim(C);
    valores.redim(C, P);
    for (long i = 1; i <= C; ++i) nombres[i] = n[static_cast<std::size_t>(i - 1)];
    long col = 0;
    // Puts a series in the next column, so the order of the calls is the order of the columns. The
    // counter is raised first because matrix columns start at 1.
    auto copiar = [&](const Serie& s) {
        ++col;
        for (long p = 1; p <= P; ++p) valores(col, p) = s[static_cast<std::size_t>(p)];
    };
    const Serie cero(static_cast<std::size_t>(P) + 1, 0.0);
    // Runs on across the conduit classes without restarting, since b.conducciones is one list. It
    // relies on the layout giving classes 2 to 6 in the order in which fBalance stored the types.
    long conduccion = 0;
    for (const auto& g : fDisposicionColumnas()) {
        // An interleaved group counts both columns of each demand in elementos: 6 elements are 3
        // demands, and each turn of the loop writes two columns.
        for (long j = 1; j <= (g.intercalado ? g.elementos / 2 : g.elementos); ++j) {
            // The order of the tests matters: groups with a prefix fall through the first ones,
            // and those for which the balance has no figures end in the last branch as zeros. That
            // column of zeros must still be written, or the following ones would shift left.
            if (g.clase == 1 && g.prefijo.empty()) copiar(b.embalses[static_cast<std::size_t>(j - 1)]);
            else if (g.clase >= 2 && g.clase <= 6 && g.prefijo.empty()) copiar(b.conducciones[static_cast<std::size_t>(conduccion++)]);
            else if (g.clase == 7) copiar(b.aportes[static_cast<std::size_t>(j - 1)]);
            else if (g.intercalado) {
                // Supply and what it lacks to reach the demand go in adjacent columns, in that
                // order.
                const Serie& s = b.suministro[static_cast<std::size_t>(j - 1)];
                Serie resto = cero;
                for (long p = 1; p <= P; ++p) resto[static_cast<std::size_t>(p)] = fMes(gUsos[j].volMes, p) - s[static_cast<std::size_t>(p)];
                copiar(s);
                copiar(resto);
            } else if (g.clase == 9 && g.prefijo.empty()) copiar(b.centrales[static_cast<std::size_t>(j - 1)]);
            else if (g.clase == 9) {
                // The group of class 9 that carries a prefix shows the plant's flow times its
                // energy coefficient; the one without a prefix shows the flow itself.
                Serie e = b.centrales[static_cast<std::size_t>(j - 1)];
                for (auto& x : e) x *= gCentrales[j].coefEnergia;
                copiar(e);
            } else if (g.clase == 15) copiar(b.tomas[static_cast<std::size_t>(j - 1)]);
            else copiar(cero);
        }
    }
}

// Writes one table per element class. The leading line counts and zero rows differ by file and are
// part of each one's layout. A failed file does not stop the others; the result is false if any
// failed.
bool fEscribirPorClase(const Balance& b) {
    const Serie cero(static_cast<std::size_t>(P) + 1, 0.0);
    const long Y = gPeriodosAnio;
    bool ok = true;
    auto tabla = [&](const char* nombre, const std::vector<std::string>& nombres, int antes, int despues, long pasadas,
                     const std::vector<Serie>& cols, long filas) {
        // A class without elements writes no file. fGuardar stands before && ok so that it still
        // runs after an earlier failure.
        if (!nombres.empty()) ok = fGuardar(fRuta(nombre), fTablaPRN(nombres, antes, despues, pasadas, cols, filas)) && ok;
    };
    // Reservoirs: the volume at the start, then at the end of every period.
    std::vector<Serie> vol;
    for (long e = 1; e <= gNumEmbalses; ++e) {
        // The starting volume takes position 1 and period p moves to p + 1, because fTablaPRN
        // never prints slot 0. Hence the P + 2 positions here and the P + 1 rows asked for below.
        Serie s(static_cast<std::size_t>(P) + 2, 0.0);
        s[1] = b.volInicial[static_cast<std::size_t>(e - 1)];
        for (long p = 1; p <= P; ++p) s[static_cast<std::size_t>(p) + 1] = b.embalses[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(p)];
        vol.push_back(s);
    }
    tabla("Embalses.prn", fNombres(gEmbalses, gNumEmbalses), 0, 0, 3 * Y, vol, P + 1);
    tabla("Embfilt.prn", fNombres(gEmbalses, gNumEmbalses), 4, 0, 0, {}, P);
    // Copies n consecutive conduits starting at position a. The running k below gives the start of
    // each type.
    auto desde = [&](long a, long n) { return std::vector<Serie>(b.conducciones.begin() + a, b.conducciones.begin() + a + n); };
    tabla("Conduc1.prn", fNombres(gCondu1, gNumCondu1), 0, 0, 2 * Y, desde(0, gNumCondu1), P);
    long k = gNumCondu1;
    tabla("Conduc2.prn", fNombres(gCondu2, gNumCondu2), 0, 0, 2 * Y, desde(k, gNumCondu2), P);
    tabla("Cond2fil.prn", fNombres(gCondu2, gNumCondu2), 4, 0, 0, {}, P);
    k += gNumCondu2;
    tabla("Conduc3.prn", fNombres(gCondu3, gNumCondu3), 0, 0, 2 * Y, desde(k, gNumCondu3), P);
    tabla("Cond3fil.prn", fNombres(gCondu3, gNumCondu3), 4, 0, 0, {}, P);
    k += gNumCondu3;
    // Type 4: two rows per period, the flow first.
    std::vector<Serie> dobles;
    for (const auto& s : desde(k, gNumCondu4)) {
        // Period p goes to position 2p - 1 and the even positions keep 0. With 3 periods the
        // series has 7 positions, the flows at 1, 3 and 5, and the table needs 2 * P rows.
        Serie d(2 * static_cast<std::size_t>(P) + 1, 0.0);
        for (long p = 1; p <= P; ++p) d[2 * static_cast<std::size_t>(p) - 1] = s[static_cast<std::size_t>(p)];
        dobles.push_back(d);
    }
    tabla("Conduc4.prn", fNombres(gCondu4, gNumCondu4), 0, 0, 2 * Y, dobles, 2 * P);
    k += gNumCondu4;
    tabla("Conduc5.prn", fNombres(gCondu5, gNumCondu5), 0, 0, 0, desde(k, gNumCondu5), P);
    tabla("Demandas.prn", fNombres(gUsos, gNumUsos), 0, 0, 6 * Y, b.suministro, P);
    tabla("Centrals.prn", fNombres(gCentrales, gNumCentrales), 0, 1, Y, b.centrales, P);
    tabla("recartf.prn", fNombres(gRecargas, gNumRecargas), 0, 0, 0, {}, P);
    tabla("Pcacu.prn", fNombresSalidasAcuiferos(), 1, 0, 0, {}, P);
    // First the "b" columns of every aquifer, then the "r" ones; not in pairs.
    std::vector<std::string> rn = fNombres(gAcuiferos, gNumAcuiferos, "b");
    for (auto& n : fNombres(gAcuiferos, gNumAcuiferos, "r")) rn.push_back(n);
    tabla("Rnbombac.prn", rn, 1, 0, 0, {}, P);
    tabla("Bombad.prn", fNombres(gBombeos, gNumBombeos), 0, 0, 0, {}, P);
    tabla("Retornos.prn", fNombres(gRetornos, gNumRetornos), 0, 0, 0, {}, P);
    if (gOpTomasGraf != 0) {
        // The names are collected demand by demand, the order in which fBalance stored the intake
        // series, so each name meets its own column.
        std::vector<std::string> tn;
        for (long d = 1; d <= gNumUsos; ++d)
            for (long t = 1; t <= gUsos[d].numTomas; ++t) tn.push_back(gUsos[d].tomas[t].nombre);
        tabla("TomasDem.prn", tn, 0, 0, Y, b.tomas, P);
    }
    return ok;
}

bool fEscribirAnual(const Balance& b, bool htm) {
    // A path given by the case is used as it stands, whatever its extension; htm then decides only
    // the content.
    std::string ruta = gArchSalAnu.empty() ? fRuta(htm ? "SalANU.htm" : "SalANU.wri") : gArchSalAnu;
    std::string s = htm ? "<html><head><meta charset=\"windows-1252\"><title>Resultados anuales</title></head><body>\r\n"
                          "<h1>Resultados anuales (sustituto)</h1>\r\n<table border=\"1\">\r\n<tr><th>Año</th>"
                        : "Resultados anuales (sustituto)\r\n\r\nAño";
    for (long d = 1; d <= gNumUsos; ++d) s += htm ? "<th>" + gUsos[d].nombre + "</th>" : "\t" + gUsos[d].nombre;
    s += htm ? "</tr>\r\n" : "\r\n";
    for (long y = 1; y <= gNumAnios; ++y) {
        s += htm ? "<tr><td>" + std::to_string(y) + "</td>" : std::to_string(y);
        for (long d = 1; d <= gNumUsos; ++d) {
            double total = 0;
            // Position of period m of year y in the run: with 12 periods a year, period 3 of year
            // 2 is 15. P being years times periods per year, the last one lands on P.
            for (long m = 1; m <= gPeriodosAnio; ++m)
                total += b.suministro[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>((y - 1) * gPeriodosAnio + m)];
            s += htm ? fmt::format("<td>{:.3f}</td>", total) : fmt::format("\t{:.3f}", total);
        }
        s += htm ? "</tr>\r\n" : "\r\n";
    }
    if (htm) s += "</table></body></html>\r\n";
    return fGuardar(ruta, s);
}

// Nothing is written unless the levels and intervals of the risk data can be read first, since the
// tables below compare against them.
bool fEscribirRiesgo(const Balance& b) {
    if (!pLeerDatosRiesgo()) return false;
    std::cout << "Calculando las tablas de riesgo" << std::endl;
    bool ok = true;
    // For each element it writes a heading, an extra empty line in types 2 and 4, and one line per
    // period with filas(e) values. valor receives element, level and period.
    auto tabla = [&](const char* nombre, int tipo, long elementos, auto filas, auto valor) {
        std::string s = "Tabla de riesgo (sustituto)\r\n" + fmt::format("{} {} {} {} 0\r\n", gMesInicial, gAnioInicial, P, gNumSeriesRiesgo);
        for (long e = 1; e <= elementos; ++e) {
            s += "Elemento " + std::to_string(e) + "\r\n";
            if (tipo == 2 || tipo == 4) s += "\r\n";
            for (long p = 1; p <= P; ++p) {
                for (long r = 1; r <= filas(e); ++r) s += fmt::format(" {:7.2f}", valor(e, r, p));
                s += "\r\n";
            }
        }
        ok = fGuardar(fRuta(nombre), s) && ok;
    };
    // Percentage of the demand served. A month without demand counts as fully served, so it
    // reaches any level up to 100.
    auto porcUso = [&](long d, long p) {
        double dem = fMes(gUsos[d].volMes, p);
        return dem > 0 ? 100.0 * b.suministro[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(p)] / dem : 100.0;
    };
    // Percentage of the month's maximum volume, not of a fixed capacity; the same volume can give
    // different percentages in different months. A maximum of 0 gives 0.
    auto porcEmb = [&](long e, long p) {
        double hi = fMes(gEmbalses[e].volMaxMes, p);
        return hi > 0 ? 100.0 * b.embalses[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(p)] / hi : 0.0;
    };
    auto cuatro = [](long) { return 4L; };
    // There is a single simulated run behind these tables, so each cell is 100 if the level is
    // reached in that period and 0 if not, with nothing in between.
    tabla("Demanda2.rsk", 1, gNumUsos, cuatro, [&](long d, long r, long p) { return porcUso(d, p) >= gProbNivelesUso(d, r) ? 100.0 : 0.0; });
    tabla("Demandas.rsk", 2, gNumUsos, cuatro, [&](long d, long r, long p) { return porcUso(d, p) >= gVolNivelesUso(d, r) ? 100.0 : 0.0; });
    tabla("Embalse2.rsk", 3, gNumEmbalses, [](long) { return 9L; }, [&](long e, long r, long p) { return porcEmb(e, p) >= gNivelesRiesgoEmb(e, r) ? 100.0 : 0.0; });
    tabla("Embalses.rsk", 4, gNumEmbalses, [](long e) { return static_cast<long>(gNumIntervalosEmb[e]); },
          [&](long e, long r, long p) {
              double v = porcEmb(e, p);
              // Interval r runs from limit r - 1 to limit r, so the limits start at index 0. The
              // lower end belongs to the interval and the upper one to the next, except in the
              // last: with limits 0, 50 and 100, both 50 and 100 fall in the second.
              double bajo = gIntervalosEmb(e, r - 1), alto = gIntervalosEmb(e, r);
              return (v >= bajo && (v < alto || r == gNumIntervalosEmb[e])) ? 100.0 : 0.0;
          });
    return ok;
}

// Each table is the matrix of results times a fixed factor, with the same names and columns as the
// all-results table. A result of 100 shows as 5 with the factor 0.05 and as 2 with 0.02. v itself
// is not changed, so each file starts from the original figures.
bool fEscribirEconomicas(const Arreglo<std::string>& n, const Matriz<double>& v, bool beneficios, bool valorRecurso) {
    const long C = n.ultimo();
    auto escribir = [&](const char* nombre, const char* titulo, double precio) {
        Matriz<double> e(C, P);
        for (long i = 1; i <= C; ++i)
            for (long p = 1; p <= P; ++p) e(i, p) = v(i, p) * precio;
        return fGuardar(fRuta(nombre), fTextoTablaResultados(titulo, 54, static_cast<std::int32_t>(C), n, e));
    };
    bool ok = true;
    if (beneficios) {
        ok = escribir("SalVEe.wri", "Salida con los beneficios económicos para graficar.   ", 0.05) && ok;
        ok = escribir("SalVMe.wri", "Salida con el valor marginal por elemento para graficar.   ", 0.02) && ok;
    }
    if (valorRecurso) {
        ok = escribir("SalVMR.wri", "Salida con el valor del recurso para graficar.   ", 0.03) && ok;
        ok = fGuardar(fRuta("SalDifBM.wri"), "Diferencias de beneficios marginales (sustituto)\r\n\r\nSin diferencias.\r\n") && ok;
    }
    return ok;
}

// For simulation cases: builds the columns from the balance first. Optimisation passes its own,
// which have another layout.
bool fEscribirEconomicas(const Balance& b, bool beneficios, bool valorRecurso) {
    Arreglo<std::string> n;
    Matriz<double> v;
    pColumnas(b, n, v);
    return fEscribirEconomicas(n, v, beneficios, valorRecurso);
}

// RUrovAva: the resource value at the elements that "DatosValRec.txt" names, one
// column per element, from the class's flow of the balance times the delta. A
// missing or damaged data file, or numbers outside the class's elements, stop it.
bool fEscribirValorRecurso(const Balance& b) {
    std::string bytes;
    // Checked from left to right, so the file is looked for only when it has a name and read only
    // when it exists.
    if (gArchValRec.empty() || !fExisteArchivo(gArchValRec) || !fLeerBytes(gArchValRec, bytes)) {
        std::cerr << "No se encuentra el archivo de datos " << (gArchValRec.empty() ? "DatosValRec.txt" : gArchValRec)
                  << "\n";
        return false;
    }
    std::string error;
    bool otroCaso = false;
    const auto d = fLeerValRec(bytes, gArchValRec, gTituloCaso, error, otroCaso);
    if (!d) {
        std::cerr << error << "\n";
        return false;
    }
    // Has to come before the loop below, which uses the numbers directly as indices of conduits
    // and demands.
    if (!fNumerosValidosVMR(d->clase, d->numeros)) {
        std::cerr << "Los números de elementos de " << gArchValRec << " no existen en el caso.\n";
        return false;
    }
    // Total inflow of each period, the flow used for the classes that are neither conduits nor
    // demands.
    Serie agua(static_cast<std::size_t>(P) + 1, 0.0);
    for (const auto& a : b.aportes)
        for (long p = 1; p <= P; ++p) agua[static_cast<std::size_t>(p)] += a[static_cast<std::size_t>(p)];
    const long C = static_cast<long>(d->numeros.size());
    Arreglo<std::string> nombres;
    nombres.redim(C);
    Matriz<double> valores(C, P);
    for (long i = 1; i <= C; ++i) {
        const long n = d->numeros[static_cast<std::size_t>(i - 1)];
        // Points at a series that already exists, either agua or one in b, so nothing is copied;
        // both outlive the loop.
        const Serie* base = &agua;
        std::string nombre = "Nudo " + std::to_string(n);
        switch (d->clase) {
            case 1:
            case 11:
                // n - 1 is enough as a position because type 1 conduits come first in
                // b.conducciones.
                nombre = gCondu1[n].nombre;
                base = &b.conducciones[static_cast<std::size_t>(n - 1)];
                break;
            case 3:
            case 4:
            case 13:
            case 14:
                nombre = gUsos[n].nombre;
                base = &b.suministro[static_cast<std::size_t>(n - 1)];
                break;
            default:
                // A node without a stored name keeps "Nudo" and its number, so no column is left
                // without a heading.
                if (n <= gNombresNudosModelo.ultimo() && !gNombresNudosModelo[n].empty()) nombre = gNombresNudosModelo[n];
                break;
        }
        nombres[i] = nombre;
        // Divided by the column's position in the file: with a delta of 2 and a flow of 100, the
        // first column gives 6 and the second 3. Changing the order of the elements therefore
        // changes their values.
        for (long p = 1; p <= P; ++p) valores(i, p) = 0.03 * d->delta * (*base)[static_cast<std::size_t>(p)] / i;
    }
    bool ok = fGuardar(fRuta("SalVMR.wri"), fTextoTablaResultados("Salida con el valor del recurso para graficar.   ", 54,
                                                                 static_cast<std::int32_t>(C), nombres, valores));
    ok = fGuardar(fRuta("SalDifBM.wri"), "Diferencias de beneficios marginales (sustituto)\r\n\r\nSin diferencias.\r\n") && ok;
    return ok;
}

// ---------------------------------------------------------------- optimisation cases

// A table of an optimisation run: title, the names row (in apostrophes), `pasadas`
// rows of zeros, then one row per entry of the columns (from `desde`), each led by
// its number.
std::string fTablaOpt(const std::vector<std::string>& nombres, long pasadas, const std::vector<Serie>& columnas,
                      long desde, long hasta) {
    std::string s = "Resultados de la optimizacion (sustituto)\r\n";
    for (const auto& n : nombres) s += " '" + n + "'";
    s += "\r\n";
    auto fila = [&](long numero, auto valor) {
        // Six characters for the row number, then 13 per column. The leading zero rows carry the
        // number 0.
        s += fmt::format("{:6d}", numero);
        for (std::size_t c = 0; c < nombres.size(); ++c) s += fmt::format(" {:12.3f}", valor(c));
        s += "\r\n";
    };
    for (long k = 0; k < pasadas; ++k) fila(0, [](std::size_t) { return 0.0; });
    // Unlike fTablaPRN, the first row is chosen by the caller; starting at 0 prints slot 0 of the
    // series.
    for (long k = desde; k <= hasta; ++k)
        fila(k, [&](std::size_t c) {
            return c < columnas.size() && k < static_cast<long>(columnas[c].size()) ? columnas[c][static_cast<std::size_t>(k)] : 0.0;
        });
    return s;
}

std::vector<std::string> fNombresAcuiferosOpt() {
    std::vector<std::string> r = fNombres(gAcuiferos, gNumAcuiferos, "b");
    for (auto& n : fNombres(gAcuiferos, gNumAcuiferos, "r")) r.push_back(n);
    return r;
}

// All the recharges first and then all the pumpings, each only for demands linked to an aquifer. A
// demand with both links appears twice, told apart by the prefix.
std::vector<std::string> fNombresRecargaBombeoOpt() {
    std::vector<std::string> r;
    for (long d = 1; d <= gNumUsos; ++d)
        if (gUsos[d].acuiferoRecarga > 0) r.push_back("r" + gUsos[d].nombre);
    for (long d = 1; d <= gNumUsos; ++d)
        if (gUsos[d].acuiferoBombeo > 0) r.push_back("b" + gUsos[d].nombre);
    return r;
}

bool fEscribirTablasOpt(const Balance& b) {
    const long Y = gPeriodosAnio;
    bool ok = true;
    auto tabla = [&](const char* nombre, const std::vector<std::string>& nombres, long pasadas,
                     const std::vector<Serie>& cols, long desde, long hasta) {
        // As in the simulation tables: no names, no file, and a failure does not keep the
        // remaining tables from being written.
        if (!nombres.empty()) ok = fGuardar(fRuta(nombre), fTablaOpt(nombres, pasadas, cols, desde, hasta)) && ok;
    };
    // Reservoirs: the volume at the start (row 0), then at the end of every period.
    std::vector<Serie> vol;
    for (long e = 1; e <= gNumEmbalses; ++e) {
        Serie s = b.embalses[static_cast<std::size_t>(e - 1)];
        // Uses the free slot 0 of a copy for the starting volume, so here row p is period p,
        // without the shift of the simulation table.
        s[0] = b.volInicial[static_cast<std::size_t>(e - 1)];
        vol.push_back(s);
    }
    tabla("Embalses.prn", fNombres(gEmbalses, gNumEmbalses), Y, vol, 0, P);
    // Demands: the deficit of every period.
    std::vector<Serie> deficit;
    for (long d = 1; d <= gNumUsos; ++d) {
        Serie s = b.suministro[static_cast<std::size_t>(d - 1)];
        // s starts as a copy of the supply and each position is replaced by its deficit; every
        // period is read before it is overwritten. b keeps the supply, which the annual results
        // and the summary still need.
        for (long p = 1; p <= P; ++p) s[static_cast<std::size_t>(p)] = std::max(0.0, fMes(gUsos[d].volMes, p) - s[static_cast<std::size_t>(p)]);
        deficit.push_back(s);
    }
    tabla("Demandas.prn", fNombres(gUsos, gNumUsos), Y, deficit, 1, P);
    // Only type 1 conduits, the first gNumCondu1 series of the balance.
    tabla("Conducci.prn", fNombres(gCondu1, gNumCondu1), 2 * Y,
          std::vector<Serie>(b.conducciones.begin(), b.conducciones.begin() + gNumCondu1), 1, P);
    tabla("Evapo.prn", fNombres(gEmbalses, gNumEmbalses), 0, {}, 1, P);
    tabla("Retornos.prn", fNombres(gRetornos, gNumRetornos), 0, {}, 1, P);
    tabla("Pcacu.prn", fNombresAcuiferosOpt(), 0, {}, 1, P);
    tabla("Rnbombac.prn", fNombresRecargaBombeoOpt(), 0, {}, 1, P);
    return ok;
}

// The summary of an optimisation run with the indicator block of every demand.
std::string fResumenOpt(const Balance& b, const std::vector<Indicador>& ind) {
    std::string s = "  RESUMEN DE RESULTADOS DE LA OPTIMIZACION (sustituto)\r\n  Caso: " + gTituloCaso + "\r\n\r\n";
    s += " " + std::string(50, '*') + "\r\n";
    s += " INDICADORES DE LAS DEMANDAS\r\n";
    for (long d = 1; d <= gNumUsos; ++d) {
        const Indicador& r = ind[static_cast<std::size_t>(d - 1)];
        s += " Demanda " + std::to_string(d) + ": " + gUsos[d].nombre + "\r\n\r\n\r\n\r\n";
        // The count is held at 999 so that the field stays three characters wide and the texts
        // after it do not move.
        s += fmt::format(" {:3d} FALLOS  GAR.MENS.: {:5.1f}  GAR.VOLUM.: {:5.1f}  MAX.DEFIC.MENS.: {:6.1f}  "
                         "MAX.DEF.2 MES.CONS: {:6.1f}\r\n",
                         std::min(r.fallosMens, 999), r.garMens, r.garVol, r.def1m, r.def2m);
        s += fmt::format(" ({:3d} FALLOS) GARANTIA anual:  {:6.1f}  UTAH  {:<10} {:4.0f} POR 1 AÑO; {:4.0f} POR 2 AÑOS; "
                         "{:5.1f} POR 10 AÑOS\r\n",
                         std::min(r.fallosAnu, 999), r.garAnu, r.utah, r.def1a, r.def2a, r.def10a);
        // Months whose deficit passes a tenth, a quarter, a half and three quarters of the demand.
        std::string g;
        // The counts accumulate: a month lacking 30 out of 100 adds to the first two but not to
        // the last two. The comparison is strict, and months without demand are left out.
        for (double parte : {0.10, 0.25, 0.50, 0.75}) {
            int n = 0;
            for (long p = 1; p <= P; ++p) {
                double dem = fMes(gUsos[d].volMes, p);
                if (dem > 0 && dem - b.suministro[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(p)] > parte * dem) ++n;
            }
            g += fmt::format(" {:4d} DE MAG. >{:2.0f}%", std::min(n, 9999), parte * 100);
        }
        s += g + "\r\n";
    }
    return s;
}

// The per-class tables, the annual results, the summary and, from the tables, the
// all-results table; for `OE` also the economic tables.
bool fEjecutarOptimizacion(const Balance& b, const std::string& modelo) {
    std::vector<Indicador> ind;
    for (long d = 1; d <= gNumUsos; ++d) ind.push_back(fIndicador(d, b.suministro[static_cast<std::size_t>(d - 1)]));
    // The three outputs are attempted even if one fails; only then is the result looked at, and
    // after a failure the all-results and economic tables are not written.
    bool ok = fEscribirTablasOpt(b);
    ok = fEscribirAnual(b, false) && ok;
    ok = fGuardar(gArchSalRes.empty() ? fRuta("Resumen.opt") : gArchSalRes, fResumenOpt(b, ind)) && ok;
    if (!ok) return false;
    // The all-results table: the columns of the tables in their order (a demand as
    // its deficit and its supply, a reservoir's evaporation after the conduits), then
    // the inflows.
    Arreglo<std::string> n;
    Matriz<double> v;
    // Name and series travel together, so a column cannot end up under another name however the
    // groups below are arranged.
    std::vector<std::pair<std::string, Serie>> cols;
    const Serie cero(static_cast<std::size_t>(P) + 1, 0.0);
    for (long e = 1; e <= gNumEmbalses; ++e) cols.emplace_back(gEmbalses[e].nombre, b.embalses[static_cast<std::size_t>(e - 1)]);
    for (long d = 1; d <= gNumUsos; ++d) {
        const Serie& su = b.suministro[static_cast<std::size_t>(d - 1)];
        Serie def = cero;
        for (long p = 1; p <= P; ++p) def[static_cast<std::size_t>(p)] = std::max(0.0, fMes(gUsos[d].volMes, p) - su[static_cast<std::size_t>(p)]);
        cols.emplace_back("d" + gUsos[d].nombre, def);
        cols.emplace_back("s" + gUsos[d].nombre, su);
    }
    for (long k = 1; k <= gNumCondu1; ++k) cols.emplace_back(gCondu1[k].nombre, b.conducciones[static_cast<std::size_t>(k - 1)]);
    for (long e = 1; e <= gNumEmbalses; ++e) cols.emplace_back("Ev " + gEmbalses[e].nombre, cero);
    for (long k = 1; k <= gNumRetornos; ++k) cols.emplace_back(gRetornos[k].nombre, cero);
    for (const auto& nombre : fNombresAcuiferosOpt()) cols.emplace_back(nombre, cero);
    for (const auto& nombre : fNombresRecargaBombeoOpt()) cols.emplace_back(nombre, cero);
    for (long k = 1; k <= gNumAportaciones; ++k) cols.emplace_back(gAportaciones[k].nombre, b.aportes[static_cast<std::size_t>(k - 1)]);
    const long C = static_cast<long>(cols.size());
    // The matrix is sized once the number of columns is known; columns and periods count from 1,
    // while cols counts from 0.
    n.redim(C);
    v.redim(C, P);
    for (long i = 1; i <= C; ++i) {
        n[i] = cols[static_cast<std::size_t>(i - 1)].first;
        for (long p = 1; p <= P; ++p) v(i, p) = cols[static_cast<std::size_t>(i - 1)].second[static_cast<std::size_t>(p)];
    }
    ok = fGuardar(fRuta("TodoPRN.wri"), fTextoTablaResultados("Salida de " + modelo + " con los resultados para graficar.   ",
                                                              59, static_cast<std::int32_t>(C), n, v));
    // Reuses the names and values just written, so the economic tables have the same columns, and
    // is skipped if the all-results table could not be saved.
    if (ok && modelo == "OE") ok = fEscribirEconomicas(n, v, true, false);
    return ok;
}

// The output names of the control file of the simulation case `caso` (economic,
// annual and summary results, lines 6 to 8) that leave the case folder: a model
// writes only in its case folder.
std::vector<std::string> fSalidasFuera(const std::string& caso) {
    std::vector<std::string> fuera;
    const std::string carpeta = fCarpetaDe(caso);
    std::vector<std::string> lineas;
    // If the control file cannot be read there are no names to judge, and the empty list lets the
    // caller go on to open the case.
    if (!fLeerLineas(fRutaEnCarpeta(carpeta, "Datos.dat"), lineas)) return fuera;
    for (std::size_t i = 5; i < 8 && i < lineas.size(); ++i) {
        // Drops the first and the last character of the line, the delimiters around the name. A
        // line with fewer than two characters gives an empty name instead of a wrong cut.
        const std::string nombre = lineas[i].size() >= 2 ? lineas[i].substr(1, lineas[i].size() - 2) : std::string();
        // Joined to the case folder as the program's reader joins these lines.
        const std::string ruta = fRutaDeCaso(nombre, carpeta, fReglaDeLinea(static_cast<long>(i) + 1));
        if (!fRutaDentroDeCarpeta(ruta, carpeta)) fuera.push_back(ruta);
    }
    return fuera;
}

}  // namespace

// Runs the first case of the history list with the model named. Returns 0 if everything was
// written, 1 if some output failed, 2 if the case or its data prevent the run, and 3 or 4 for the
// failures asked for through the environment.
int fEjecutarModelo(const char* nombre) {
    InteraccionConsola consola;
    pUsarInteraccion(&consola);
    const std::string modelo = nombre;
    std::cout << "Modelo " << modelo << " (sustituto)" << std::endl;
    Arreglo<std::string> lista;
    std::int16_t n = 0;
    std::string problema;
    const LecturaHistorial leida = fLeerHistorial("Historial.txt", lista, n, &problema);
    if (leida == LecturaHistorial::NoExiste) {
        std::cerr << "No se encuentra la lista de casos (Historial.txt) en la carpeta de trabajo.\n";
        return 2;
    }
    // Unreadable, damaged and empty lists end alike; the message tells them apart. The check on n
    // also protects the use of lista[1] below.
    if (leida != LecturaHistorial::Leido || !problema.empty() || n < 1) {
        std::cerr << "La lista de casos (Historial.txt) de la carpeta de trabajo no nombra ningún caso"
                  << (leida != LecturaHistorial::Leido ? ": no se pudo leer"
                      : problema.empty()               ? ": está vacía"
                                                       : ": " + problema)
                  << ".\n";
        return 2;
    }
    // Checked before the case is opened and before anything is written, so a case with an output
    // outside its folder leaves no files behind.
    if (const auto fuera = fSalidasFuera(lista[1]); !fuera.empty()) {
        for (const auto& f : fuera) std::cerr << "El archivo de salida " << f << " no está en la carpeta del caso.\n";
        return 2;
    }
    if (!fAbrirCaso(lista[1])) {
        std::cerr << "No se pudo abrir el caso " << lista[1] << "\n";
        return 2;
    }
    const char* falla = std::getenv("VELK_MODELO_FALLA");
    const std::string modoFalla = falla ? falla : "";
    if (modoFalla == "antes") {
        std::cerr << "Falla pedida antes de escribir.\n";
        return 3;
    }
    // Converted to long before multiplying, so the product is not computed in a narrower type. It
    // must be set before fBalance, which sizes its series with it.
    P = static_cast<long>(gNumAnios) * gPeriodosAnio;
    Balance b;
    if (P < 1 || !fBalance(b)) {
        std::cerr << "No se pudo simular el caso.\n";
        return 2;
    }
    // With an error code, fs::exists does not throw; a file that cannot be examined counts as
    // absent.
    std::error_code ec;
    bool ok = true;
    if (modelo == "SP" || modelo == "RUrovAva" || modelo == "SE") {
        // RUrovAva works out the resource value at the elements of its data file, SE
        // the economic results, and both simulate the case as SP does. The all-results
        // table names the run by its code: "ME" for RUrovAva, "SE", and "Ev" for SP
        // started with the evaluation marker.
        const bool valorRecurso = modelo == "RUrovAva";
        const bool evaluacion = modelo == "SP" && fs::exists(fRuta("RezoZuv.txt"), ec);
        const std::string codigo = valorRecurso ? "ME" : modelo == "SE" ? "SE" : evaluacion ? "Ev" : "SP";
        // Goes first and stops the run with 2, so data that cannot be used leave no simulation
        // tables from this run.
        if (valorRecurso && !fEscribirValorRecurso(b)) return 2;
        std::vector<Indicador> ind;
        for (long d = 1; d <= gNumUsos; ++d) ind.push_back(fIndicador(d, b.suministro[static_cast<std::size_t>(d - 1)]));
        ok = fEscribirPorClase(b) && ok;
        ok = fGuardar(gArchSalRes.empty() ? fRuta("SalRES.wri") : gArchSalRes, fSalRes(ind)) && ok;
        ok = fEscribirAnual(b, gOpAnualHtm != 0) && ok;
        // The presence of the file in the case folder is what asks for the risk tables.
        if (fs::exists(fRuta("Riesgo.txt"), ec)) ok = fEscribirRiesgo(b) && ok;
        if (evaluacion || modelo == "SE") ok = fEscribirEconomicas(b, true, false) && ok;
        Arreglo<std::string> nombres;
        Matriz<double> valores;
        pColumnas(b, nombres, valores);
        // Built whole in memory, which is what lets the requested failure below write exactly its
        // first half.
        std::string todo = fTextoTablaResultados("Salida de " + codigo + " con los resultados para graficar.   ", 54,
                                                 static_cast<std::int32_t>(nombres.ultimo()), nombres, valores);
        if (modoFalla == "truncado") {
            fGuardar(fRuta("TodoPRN.wri"), todo.substr(0, todo.size() / 2));
            std::cerr << "Falla pedida tras escribir TodoPRN.wri a medias.\n";
            return 4;
        }
        // The indicator block goes after the last row, and only this simulation branch adds it.
        ok = fGuardar(fRuta("TodoPRN.wri"), todo + fBloqueIndicadores(b, ind)) && ok;
    } else if (modelo == "OP" || modelo == "OE") {
        // The mode is known only once the case is open; a simulation case is refused here before
        // any table is written.
        if (gModo != "Opti") {
            std::cerr << "El caso " << lista[1] << " no es de optimización.\n";
            return 2;
        }
        ok = fEjecutarOptimizacion(b, modelo);
    }
    std::cout << (ok ? "Fin del cálculo." : "El cálculo terminó con errores.") << std::endl;
    return ok ? 0 : 1;
}

}  // namespace velk::modelos
