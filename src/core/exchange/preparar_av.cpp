/*
 * Builds the shape layers of the case, lines and points, and writes them to a folder as one set.
 * For each layer in turn the export sizes the records, copies the drawn coordinates into them,
 * fills the attribute rows and writes the files, all through the shared `gCapaAV`, which the next
 * layer overwrites. Geometry and attributes are filled separately and meet only by position, so
 * the count, the row order and the record order of a layer must change together. The row layouts
 * also depend on the mode of the case and on whether demand results were asked for.
 */
#include "core/exchange/preparar_av.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/exchange/campos_av.h"
#include "core/runs/resultados.h"
#include "core/runs/resumen.h"

namespace velk {
namespace {

using Fila = std::vector<ValorBDF>;

// Widens to `std::int64_t` first, so whole numbers reach `ValorBDF` as one type whatever integer
// type the case data use.
ValorBDF fEnt(long v) { return std::int64_t{v}; }

// A period count outside the range is clamped, so loops over the period arrays cannot run past
// `kMaxPeriodosAnio`.
int fPeriodos() { return std::clamp<int>(gPeriodosAnio, 0, static_cast<int>(kMaxPeriodosAnio)); }

// Pushes twelve values whatever the number of periods, so the columns after them keep their place.
// With 4 periods, the first four are numbers and the other eight empty.
void pMeses(Fila& f, const tMeses& m) {
    for (int p = 1; p <= 12; ++p) f.push_back(p <= fPeriodos() ? ValorBDF{m[p]} : ValorBDF{});
}

// Every mode other than "Opti" counts as a simulation.
bool fSimulacion() { return gModo != "Opti"; }

// Rows of the classes whose layer holds element number and name only.
template <class T>
std::vector<Fila> fNombres(const Arreglo<T>& a, long n) {
    std::vector<Fila> filas;
    for (long i = 1; i <= n; ++i) filas.push_back({fEnt(i), a[i].nombre});
    return filas;
}

template <class C>
void pTabla(Fila& f, const C& c) {
    // The count is followed by ten pairs, 21 values in all. With `numPuntos` 3, pairs 4 to 10 are
    // empty, so whatever the table holds there is not exported.
    f.push_back(fEnt(c.numPuntos));
    for (int p = 1; p <= 10; ++p) {
        const bool usado = p <= c.numPuntos;
        f.push_back(usado ? ValorBDF{c.tablaCotaVolumen[p][1]} : ValorBDF{});
        f.push_back(usado ? ValorBDF{c.tablaCotaVolumen[p][2]} : ValorBDF{});
    }
}

// Returns the rows of a line layer in element-number order, so element i is at index i - 1, where
// `pGeometriaLineasAV` puts its points. The values of a row are matched to the fields of
// `fTablaBDF` by position alone: adding or moving one here needs the same change there.
std::vector<Fila> fFilasLineas(int clase) {
    std::vector<Fila> filas;
    const bool sim = fSimulacion();
    switch (clase) {
    case 1:
        for (long i = 1; i <= gNumCondu1; ++i) {
            const tCondu1& c = gCondu1[i];
            // In an optimisation case the yearly maximum and the cost are left empty but not
            // omitted, so this class has the same number of values in both modes.
            Fila f{fEnt(i), c.nombre, fEnt(c.nudoInicial), fEnt(c.nudoFinal), sim ? ValorBDF{c.volMaxAnual} : ValorBDF{},
                   fEnt(c.indCoste), fEnt(c.prioridad), sim ? fEnt(c.coste) : ValorBDF{}, c.falloAdmisible};
            pMeses(f, c.volMinMes);
            pMeses(f, c.volMaxMes);
            filas.push_back(std::move(f));
        }
        break;
    case 2:
        for (long i = 1; i <= gNumCondu2; ++i) {
            const tCondu2& c = gCondu2[i];
            Fila f{fEnt(i), c.nombre, fEnt(c.nudoInicial), fEnt(c.nudoFinal), fEnt(c.prioridad), c.falloAdmisible};
            pMeses(f, c.volMinMes);
            pMeses(f, c.volMaxMes);
            f.insert(f.end(), {fEnt(c.acuiferoInfiltracion), fEnt(c.accionInfiltracion), c.coefInfiltracion[1],
                               c.coefInfiltracion[2], c.coefInfiltracion[3]});
            filas.push_back(std::move(f));
        }
        break;
    case 3:
        for (long i = 1; i <= gNumCondu3; ++i) {
            const tCondu3& c = gCondu3[i];
            Fila f{fEnt(i), c.nombre, fEnt(c.nudoInicial), fEnt(c.nudoFinal), fEnt(c.prioridad), c.falloAdmisible};
            pMeses(f, c.volMinMes);
            pMeses(f, c.volMaxMes);
            // Class 3 ends with a control parameter where class 2 has its three infiltration
            // coefficients.
            f.insert(f.end(), {fEnt(c.acuiferoInfiltracion), fEnt(c.accionInfiltracion), fEnt(c.parametroControl)});
            filas.push_back(std::move(f));
        }
        break;
    case 4:
        for (long i = 1; i <= gNumCondu4; ++i) {
            const tCondu4& c = gCondu4[i];
            // Unlike class 1, the yearly maximum and the cost are written in both modes.
            Fila f{fEnt(i), c.nombre, fEnt(c.nudoInicial), fEnt(c.nudoFinal), c.volMaxAnual, fEnt(c.indCoste),
                   fEnt(c.prioridad), fEnt(c.coste), c.falloAdmisible};
            pMeses(f, c.volMinMes);
            pMeses(f, c.volMaxMes);
            f.insert(f.end(), {c.cotaInicial, c.cotaFinal});
            pTabla(f, c);
            filas.push_back(std::move(f));
        }
        break;
    case 5:
        for (long i = 1; i <= gNumCondu5; ++i) {
            const tCondu5& c = gCondu5[i];
            Fila f{fEnt(i), c.nombre, fEnt(c.nudoInicial), fEnt(c.nudoFinal), c.cotaInicial, c.cotaFinal};
            pTabla(f, c);
            filas.push_back(std::move(f));
        }
        break;
    case 6:
        return fNombres(gRetornos, gNumRetornos);
    case 7:
        for (long i = 1; i <= gNumRecargas; ++i) {
            const tRecarga& r = gRecargas[i];
            filas.push_back({fEnt(i), r.nombre, fEnt(r.nudoToma), fEnt(r.acuifero), fEnt(r.accionElemental), r.volMaxMes});
        }
        break;
    case 8:
        for (long i = 1; i <= gNumBombeos; ++i) {
            const tBombeo& b = gBombeos[i];
            filas.push_back({fEnt(i), b.nombre, fEnt(b.acuifero), fEnt(b.accionElemental), fEnt(b.parametroControl),
                             b.volUmbral, b.volMaxBombeo, fEnt(b.nudoEntrega), fEnt(b.grupoIso), b.maxSI});
        }
        break;
    case 9:
        return fNombres(gAportaciones, gNumAportaciones);
    case 10:
        // In an optimisation case each demand has one intake, so row i is demand i, the intake
        // position stays empty and the node comes from `nudoTomaOpt`. `fRegistrosCapaAV` counts
        // `gNumUsos` for the same reason.
        if (!sim) {
            for (long i = 1; i <= gNumUsos; ++i)
                filas.push_back({fEnt(i), gUsos[i].nombre, fEnt(i), ValorBDF{}, fEnt(gUsos[i].nudoTomaOpt)});
            break;
        }
        // Intakes are numbered straight through the demands: if demand 1 has 2 intakes and demand
        // 2 has 3, the first intake of demand 2 is row 3. The cap `kMaxTomasUso` must be the one
        // `fRegistrosCapaAV` uses, or count and rows drift apart.
        for (long u = 1; u <= gNumUsos; ++u)
            for (long t = 1; t <= std::min<long>(gUsos[u].numTomas, kMaxTomasUso); ++t) {
                const tToma& k = gUsos[u].tomas[t];
                Fila f{fEnt(static_cast<long>(filas.size()) + 1), k.nombre, fEnt(u), fEnt(t), fEnt(k.nudoToma),
                       k.cotaToma, k.volAnual, k.coefRetorno, k.coefConsumo, fEnt(k.prioridad),
                       fEnt(k.indicadorAlarma), fEnt(k.periodoIndicador), fEnt(k.retorno)};
                pMeses(f, k.volMes);
                filas.push_back(std::move(f));
            }
        break;
    case 11:
    // Both line classes describe the same power stations, so they share their rows.
    case 12:
        return fNombres(gCentrales, gNumCentrales);
    default:
        break;
    }
    return filas;
}

// The result fields of demand i; -9 (the missing mark) where the results do not
// cover it.
void pResultadosUso(Fila& f, long i) {
    // The marks repeat the layout of the real results: seven numbers, one text in the place of
    // `criterioUtah` and three numbers, eleven values in both branches.
    if (i > gIndicadoresUsos.ultimo()) {
        for (int c = 0; c < 7; ++c) f.push_back(fEnt(-9));
        f.push_back(std::string("-9"));
        for (int c = 0; c < 3; ++c) f.push_back(fEnt(-9));
        return;
    }
    const tIndicadoresUso& r = gIndicadoresUsos[i];
    f.insert(f.end(), {fEnt(r.fallosMens), r.garantiaMens, r.garantiaVol, r.defMax1Mes, r.defMax2Meses,
                       fEnt(r.fallosAnu), r.garantiaAnu, r.criterioUtah, r.defMax1Anio, r.defMax2Anios,
                       r.defMax10Anios});
}

std::vector<Fila> fFilasUsos() {
    std::vector<Fila> filas;
    const bool sim = fSimulacion();
    for (long i = 1; i <= gNumUsos; ++i) {
        const tUso& u = gUsos[i];
        Fila f{fEnt(i), u.nombre};
        pMeses(f, u.volMes);
        // The total is not stored in the demand. It is summed over the periods in use, so values
        // left in later periods do not count.
        double suma = 0;
        for (int p = 1; p <= fPeriodos(); ++p) suma += u.volMes[p];
        f.push_back(suma);
        // Both branches add seven values, so the failure criteria that follow stand at the same
        // position in either mode.
        if (sim)
            f.insert(f.end(), {fEnt(u.acuiferoRecarga), fEnt(u.accionRecarga), fEnt(u.acuiferoBombeo),
                               fEnt(u.accionBombeo), fEnt(u.parametroBombeo), u.umbralBombeo, u.volMaxBombeo});
        else
            f.insert(f.end(), {fEnt(u.prioridadOpt), u.volAnualOpt, fEnt(u.retornoOpt), u.coefRetornoOpt,
                               u.porcVolNivel[1], u.porcVolNivel[2], u.porcVolNivel[3]});
        for (int c = 1; c <= 6; ++c) f.push_back(u.criteriosFallo[c]);
        // An optimisation demand counts as having one intake, in step with the intake layer.
        f.push_back(fEnt(sim ? u.numTomas : 1));
        // `fActualizarAVUsos` sets this flag and leaves it set, so a later full export carries the
        // result values as well.
        if (gAVconResultadosUsos) pResultadosUso(f, i);
        filas.push_back(std::move(f));
    }
    return filas;
}

std::vector<Fila> fFilasEmbalses() {
    std::vector<Fila> filas;
    const bool sim = fSimulacion();
    for (long i = 1; i <= gNumEmbalses; ++i) {
        const tEmbalse& e = gEmbalses[i];
        Fila f{fEnt(i), e.nombre, fEnt(e.nudo), fEnt(e.prioridad)};
        // Nine values that only a simulation row has. Here the two modes give rows of different
        // length, so the field table has to follow the mode too.
        if (sim)
            f.insert(f.end(), {fEnt(e.nudoVertido), fEnt(e.colAportacion), fEnt(e.colEvaporacion),
                               e.coefInfiltracion[1], e.coefInfiltracion[2], e.coefInfiltracion[3],
                               fEnt(e.acuiferoInfiltracion), fEnt(e.accionInfiltracion), e.volMaxSueltas});
        f.push_back(e.volInicial);
        pMeses(f, e.volMaxMes);
        if (sim) pMeses(f, e.volObjetivoMes);
        pMeses(f, e.volMinMes);
        pMeses(f, e.evaporacionMes);
        // All ten curve points are written, each with three values in a simulation (30) and with
        // columns 2 and 3 only in an optimisation case (20).
        for (int p = 1; p <= 10; ++p)
            for (int c = sim ? 1 : 2; c <= 3; ++c) f.push_back(e.curva[p][c]);
        filas.push_back(std::move(f));
    }
    return filas;
}

// The drawn class-10 nodes in drawing order: drawn node and running position.
std::vector<std::pair<long, long>> fNudosRed(int subtipo) {
    // The running position r counts every drawn class-10 node, whatever its subtype, because
    // `gTipoNudoRed` and `gNombresNudosModelo` are indexed by it. With types 1, 2, 4 in drawing
    // order, subtype 1 gets positions 1 and 3 and subtype 2 gets position 2.
    std::vector<std::pair<long, long>> nudos;
    long r = 0;
    for (long d = 1; d <= std::min<long>(gNumNudosDibujo, gClaseNudo.ultimo()); ++d) {
        if (gClaseNudo[d] != 10) continue;
        ++r;
        // A node beyond the type table gets type 0, which neither subtype accepts, so it is left
        // out of both layers.
        const int tipo = r <= gTipoNudoRed.ultimo2() ? gTipoNudoRed(0, r) : 0;
        if (subtipo == 1 ? (tipo == 1 || tipo == 4) : tipo == 2) nudos.emplace_back(d, r);
    }
    return nudos;
}

// Class numbers mean something else here than in `fFilasLineas`: 3 is the power stations as
// points, but a conduit type as lines.
std::vector<Fila> fFilasPuntos(int clase, int subtipo) {
    std::vector<Fila> filas;
    switch (clase) {
    case 3:
        for (long i = 1; i <= gNumCentrales; ++i) {
            const tCentral& c = gCentrales[i];
            Fila f{fEnt(i), c.nombre, fEnt(c.nudoToma), fEnt(c.nudoDescarga), c.volMinMes, c.volMaxMes,
                   fEnt(c.prioridad)};
            pMeses(f, c.volObjetivoMes);
            f.insert(f.end(), {fEnt(c.embalsePie), c.saltoBruto, c.coefEnergia, c.cotaMinima});
            filas.push_back(std::move(f));
        }
        break;
    case 5:
        return fFilasUsos();
    case 6:
        for (long i = 1; i <= gNumRetornos; ++i) filas.push_back({fEnt(i), gRetornos[i].nombre, fEnt(gRetornos[i].nudoEntrega)});
        break;
    case 7:
        for (long i = 1; i <= gNumAcuiferos; ++i) filas.push_back({fEnt(i), gAcuiferos[i].nombre, fEnt(gAcuiferos[i].tipo)});
        break;
    case 8:
        for (long i = 1; i <= gNumAportaciones; ++i) {
            const tAportacion& a = gAportaciones[i];
            if (fSimulacion()) {
                filas.push_back({fEnt(i), a.nombre, fEnt(a.nudoEntrada), fEnt(a.columnaArchivo)});
            } else {
                // The file list begins with `gAportacionesReservadas` entries that belong to no
                // inflow element. With 2 reserved, inflow 1 takes entry 3. An index outside the
                // list gives an empty name, not an error.
                const long e = gAportacionesReservadas + i;
                std::string archivo = e >= 1 && e <= gArchivosPrn.ultimo() ? gArchivosPrn[e] : std::string();
                filas.push_back({fEnt(i), a.nombre, fEnt(a.nudoEntrada), a.factor, std::move(archivo)});
            }
        }
        break;
    case 10:
        if (subtipo == 2) return fFilasEmbalses();
        // The rows follow the order of `fNudosRed(1)`, the same call that gives
        // `pGeometriaPuntosAV` its record order, and so node and coordinates stay paired.
        for (const auto& [d, r] : fNudosRed(1)) {
            const std::string nombre = r <= gNombresNudosModelo.ultimo() ? gNombresNudosModelo[r] : std::string();
            filas.push_back({fEnt(static_cast<long>(filas.size()) + 1), nombre, fEnt(gNroNudoEnClase[d]),
                             fEnt(gTipoNudoRed(0, r))});
        }
        break;
    default:
        break;
    }
    return filas;
}

// The row of an intake line's intake: in a simulation case demands in number order
// and their intakes in order, in an optimisation case the row of the demand whose
// own intake line it is. None when the line names no intake (a pasted line not yet
// on a demand, a further line into an optimisation demand): its number would be
// another intake's row.
long fFilaToma(long linea) {
    const TomaEnUso t = fTomaDeLinea(linea);
    return fOrdenDeToma(t.uso, t.posicion);
}

// Walks the lines in drawing order but stores each at its element's number, so the drawing order
// does not affect the layer. If two lines give the same number, the one drawn later stays.
void pGeometriaLineasAV(int clase, std::vector<RegistroSHP>& registros) {
    const long n = static_cast<long>(registros.size());
    for (long l = 1; l <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++l) {
        if (gClaseLinea[l] != clase) continue;
        const long k = clase == 10 ? fFilaToma(l) : fNumeroDeLinea(l);
        // A line without an element in the layer is skipped. An element without a line keeps the
        // points its record was created with.
        if (k < 1 || k > n) continue;
        auto& puntos = registros[static_cast<std::size_t>(k - 1)].puntos;
        // Each column of `gPuntosLineas` holds six points as x, y pairs: p = 0 reads entries 1 and
        // 2, p = 5 reads 11 and 12. The record must already have its six points, because they are
        // written by index.
        for (int p = 0; p < 6; ++p) puntos[static_cast<std::size_t>(p)] = {gPuntosLineas(2 * p + 1, l), gPuntosLineas(2 * p + 2, l)};
    }
}

void pGeometriaPuntosAV(int clase, int subtipo, std::vector<RegistroSHP>& registros) {
    const long n = static_cast<long>(registros.size());
    auto poner = [&](long k, long d) {
        // Stores a drawn node's coordinates at record k. Numbers outside 1..n are ignored, so a
        // drawn node without a counted element cannot write past the records.
        if (k >= 1 && k <= n) registros[static_cast<std::size_t>(k - 1)].puntos[0] = {gCoordNudos(1, d), gCoordNudos(2, d)};
    };
    if (clase == 10) {
        long k = 0;
        // k counts only the nodes of this subtype. The running position r would leave gaps, since
        // it also counts the other nodes.
        for (const auto& nr : fNudosRed(subtipo)) poner(++k, nr.first);
        return;
    }
    for (long d = 1; d <= std::min<long>(gNumNudosDibujo, gClaseNudo.ultimo()); ++d)
        if (gClaseNudo[d] == clase) poner(gNroNudoEnClase[d], d);
}

}  // namespace

const std::vector<CapaDelCaso>& fCapasDelCaso() {
    // Each entry is file name, class, subtype and whether it is a line layer, in the order they
    // are exported. A class number can occur once for lines and once for points, so the last value
    // is part of the key.
    static const std::vector<CapaDelCaso> capas = {
        {"condu1", 1, 0, true},     {"condu2", 2, 0, true},      {"condu3", 3, 0, true},
        {"condu4", 4, 0, true},     {"condu5", 5, 0, true},      {"retornosL", 6, 0, true},
        {"recargas", 7, 0, true},   {"bombeos", 8, 0, true},     {"aportaL", 9, 0, true},
        {"tomas", 10, 0, true},     {"centralesL", 11, 0, true}, {"centralesL2", 12, 0, true},
        {"centrales", 3, 0, false}, {"usos", 5, 0, false},       {"retornos", 6, 0, false},
        {"acuiferos", 7, 0, false}, {"aporta", 8, 0, false},     {"nudos", 10, 1, false},
        {"embalses", 10, 2, false}};
    return capas;
}

// Gives the number of records of a layer without building it. `pPrepararCapaAV` sizes the geometry
// from it, and the export uses it to tell an empty layer from one that is too large. An unknown
// class or subtype counts as 0.
long fRegistrosCapaAV(int clase, int subtipo, bool linea) {
    if (linea) {
        switch (clase) {
        case 1: return gNumCondu1;
        case 2: return gNumCondu2;
        case 3: return gNumCondu3;
        case 4: return gNumCondu4;
        case 5: return gNumCondu5;
        case 6: return gNumRetornos;
        case 7: return gNumRecargas;
        case 8: return gNumBombeos;
        case 9: return gNumAportaciones;
        case 10: {
            if (!fSimulacion()) return gNumUsos;
            long n = 0;
            for (long u = 1; u <= gNumUsos; ++u) n += std::min<long>(gUsos[u].numTomas, kMaxTomasUso);
            return n;
        }
        case 11:
        case 12: return gNumCentrales;
        default: return 0;
        }
    }
    switch (clase) {
    case 3: return gNumCentrales;
    case 5: return gNumUsos;
    case 6: return gNumRetornos;
    case 7: return gNumAcuiferos;
    case 8: return gNumAportaciones;
    case 10: return subtipo == 1 ? gNumNudos + gNumNudosFinales : subtipo == 2 ? gNumEmbalses : 0;
    default: return 0;
    }
}

// Fills `gCapaAV` with one layer, or sets `clase` to -99 when there is nothing to write. As the
// argument is overwritten, callers pass a copy if they still need the class.
void pPrepararCapaAV(std::int16_t& clase, std::int16_t subtipo, bool linea) {
    const auto& capas = fCapasDelCaso();
    const auto capa = std::find_if(capas.begin(), capas.end(), [&](const CapaDelCaso& c) {
        // The subtype only tells the class-10 point layers apart; for the others it is ignored.
        return c.linea == linea && c.clase == clase && (clase != 10 || linea || c.subtipo == subtipo);
    });
    const long n = fRegistrosCapaAV(clase, subtipo, linea);
    // Cleared before the checks, so a refused layer does not leave the data of the previous one
    // behind.
    gCapaAV = {};
    // Three cases end here: an unknown layer, one without elements and one above
    // `kMaxRegistrosCapaAV`. The name is still set when the layer is known.
    if (capa == capas.end() || n < 1 || n > kMaxRegistrosCapaAV) {
        if (capa != capas.end()) gCapaAV.nombre = capa->nombre;
        clase = -99;
        return;
    }
    gCapaAV.nombre = capa->nombre;
    gCapaAV.tipoForma = linea ? kFormaPolilinea : kFormaPunto;
    // Every record gets its points now, six for a line and one for a point, because the geometry
    // functions write by index and add none.
    gCapaAV.registros.assign(static_cast<std::size_t>(n), RegistroSHP{std::vector<PuntoSHP>(linea ? 6 : 1)});
    if (linea) pGeometriaLineasAV(clase, gCapaAV.registros);
    else pGeometriaPuntosAV(clase, subtipo, gCapaAV.registros);
    gCapaAV.campos = fTablaBDF(clase, subtipo, linea);
    gCapaAV.atributos = linea ? fFilasLineas(clase) : fFilasPuntos(clase, subtipo);
    // Makes one row per record. If 8 nodes are counted but only 6 are drawn, two empty rows are
    // added; surplus rows are cut off.
    gCapaAV.atributos.resize(static_cast<std::size_t>(n));
}

// The name is appended without a separator, so `gCarpetaCaso` must end in one.
std::string fCarpetaAV() { return gCarpetaCaso + "AV3"; }

ResultadoAV fExportarCapasAV(const std::string& carpeta, bool soloUsos) {
    ResultadoAV r;
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    // The test is whether the folder exists, not the error code, because creating a folder that is
    // already there is no failure.
    if (!std::filesystem::is_directory(carpeta)) {
        pMensaje(fTexto(1415) + carpeta, Botones::Aceptar, Icono::Critico);
        r.completo = false;
        return r;
    }
    // Every layer file is written under a temporary name and all are put in place
    // together, or none: after a failure the folder holds the previous export whole.
    GuardadoConjunto guardado(carpeta);
    // Files of layers that now have nothing to write. They are only collected in the loop, so an
    // export that fails later has not deleted anything.
    std::vector<std::filesystem::path> sobrantes;
    for (const auto& c : fCapasDelCaso()) {
        // With `soloUsos` only the demand points remain. Class 5 also exists as a conduit layer,
        // so line layers have to be ruled out too.
        if (soloUsos && (c.linea || c.clase != 5)) continue;
        // A copy, since the call may turn it into -99 and the original class is needed to count
        // the records again.
        std::int16_t clase = c.clase;
        pPrepararCapaAV(clase, c.subtipo, c.linea);
        if (clase == -99) {
            // Only a layer that is too large is reported to the user; one without elements is
            // normal and passes silently.
            if (fRegistrosCapaAV(c.clase, c.subtipo, c.linea) > kMaxRegistrosCapaAV) r.grandes.push_back(c.nombre);
            // The files of an earlier export would no longer match the case: they go
            // once the new files are in place.
            for (const char* ext : {".shp", ".shx", ".dbf"})
                sobrantes.push_back(std::filesystem::path(carpeta) / (std::string(c.nombre) + ext));
            continue;
        }
        std::vector<DesbordeBDF> desbordes;
        // A layer that cannot be written has named its file; nothing is put in place.
        if (!fEscribirCapaAV(gCapaAV, carpeta, &desbordes)) {
            // The overflows collected so far concern files that will not be put in place, so they
            // are dropped from the answer.
            r.completo = false;
            r.desbordes.clear();
            return r;
        }
        for (const auto& d : desbordes)
            r.desbordes.push_back(gCapaAV.nombre + ", " + d.campo + ", " + std::to_string(d.fila));
    }
    if (!guardado.fConfirmar()) {
        if (!guardado.fFalloAlEscribir()) pMensaje(fTexto(1415) + guardado.fDetalle(), Botones::Aceptar, Icono::Critico);
        r.completo = false;
        r.desbordes.clear();
        return r;
    }
    for (const auto& ruta : sobrantes) {
        std::filesystem::remove(ruta, ec);
        // What counts is whether the file is still there: removing one that never existed is no
        // error. A file that stays makes the result incomplete, although the new files are already
        // in place.
        if (std::filesystem::exists(ruta, ec)) {
            pMensaje(fTexto(1415) + ruta.string(), Botones::Aceptar, Icono::Critico);
            r.completo = false;
        }
    }
    return r;
}

// Builds one message from up to three parts: success, layers too large, values that overflowed
// their field. An incomplete export with neither of the last two gives an empty text and no
// message, because the export has shown its own error.
void pAvisarCapasAV(const ResultadoAV& r) {
    std::string texto;
    // Overflows do not prevent the success text: it is then followed by a blank line and their
    // list, and the icon becomes the exclamation mark.
    if (r.completo && r.grandes.empty()) texto = fTexto(1610);
    if (!r.grandes.empty()) {
        texto = fTextoCon(2641, {std::to_string(kMaxRegistrosCapaAV)});
        for (const auto& g : r.grandes) texto += " " + g;
    }
    if (!r.desbordes.empty()) {
        if (!texto.empty()) texto += "\n\n";
        texto += fTexto(2642);
        for (const auto& d : r.desbordes) texto += "\n" + d;
    }
    if (texto.empty()) return;
    const bool bien = r.completo && r.grandes.empty() && r.desbordes.empty();
    pMensaje(texto, Botones::Aceptar, bien ? Icono::Ninguno : Icono::Exclamacion, fTexto(1354));
}

bool fActualizarAVUsos() {
    // Columns already loaded mean that only the summary has to be read. Otherwise the results are
    // loaded first, and if there are still none `gExito` is set to 1, so the export goes on and
    // demands the indicators do not cover get -9.
    if (gNumColumnasRes[1] > 0) {
        pLeerArchResumen();
    } else {
        pCargarResultados(0);
        if (gNumColumnasRes[1] > 0) pLeerArchResumen();
        else gExito = 1;
    }
    if (gExito != 1) {
        pMensaje("Hubo algún problema y no se pudo leer el archivo de resumen.\n Esta acción no puede llevarse a cabo.",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // Set before the export, because `fFilasUsos` reads it while the rows are built.
    gAVconResultadosUsos = true;
    const ResultadoAV r = fExportarCapasAV(fCarpetaAV(), true);
    // The update itself ends silently; what was not written is named.
    if (!r.grandes.empty() || !r.desbordes.empty()) pAvisarCapasAV(r);
    // Overflowed values have been reported but do not make the answer false; a layer that was too
    // large does.
    return r.completo && r.grandes.empty();
}

}  // namespace velk
