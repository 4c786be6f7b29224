/*
 * Turns the optimisation case held in the global tables into its data file and, when gConDatAdi is
 * set, into a second file, "DatAdi.txt", with the aquifers and the demands tied to them.
 * pCrearArchOPT drives it: it makes its refusals, composes both texts block by block, and calls
 * fGuardar on them after both are complete. The blocks carry no tags, so their order and line
 * counts are the format, and the reading functions have to change together with them. Some writers
 * also bring the tables up to date as they go, so a save can alter the case in memory.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/archopt.h"
#include "core/case/dibujo.h"
#include "core/case/opciones.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"

namespace velk {

// The single instance. pReiniciarTablasOpt replaces it whole, and the reader copies it before a
// read so that a failed one can put it back.
TablasOpt gTablasOpt;

ArregloFijo<double, 2> TablasOpt::fCoefKInicial() {
    ArregloFijo<double, 2> k;
    k[0] = 10000;
    k[1] = 10000;
    k[2] = 1;
    return k;
}

void pReiniciarTablasOpt() { gTablasOpt = TablasOpt{}; }

// The product is the number of years, which the reader keeps in a 16-bit count. 10 and 5 give 50
// and pass; 200 and 200 give 40000 and fail.
bool fParticionValida(long juntos, long periodos) { return juntos >= 1 && periodos >= 1 && juntos * periodos <= 32767; }

// The month's share of the annual volume: 30 out of 120 gives 25. With an annual volume of 0 there
// is nothing to divide by, so the percentage kept in gDemandaMensual is used, or 0 outside that
// table.
double fPorcentajeMesUso(long d, long p) {
    const tUso& u = gUsos[d];
    if (u.volAnualOpt != 0) return 100 * u.volMes[p] / u.volAnualOpt;
    return d <= gDemandaMensual.ultimo1() && p <= gDemandaMensual.ultimo2() ? gDemandaMensual(d, p) : 0.0;
}

namespace {

using E = EscritorArchFis;

constexpr long kMeses = 12;
constexpr const char* kVersion = "'V 2.0'";

void pMensajeSoloLectura(const std::string& ruta) {
    fMensaje(fTexto(1637) + "\n" + ruta + "\n" + fTexto(1638), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
}

// Lines 1 to 5, the same in both files.
void pCabecera(E& w) {
    w.pLinea(kVersion);
    w.pNombre(gTituloCaso);
    w.pNombre(gSubtituloCaso);
    // The reader looks for a TAB in this fourth line to learn how the whole file is separated, so
    // it has to be written with the file's separator.
    w.pValores({E::fEntero(gParticionOpti[0]), E::fEntero(gParticionOpti[1]), E::fEntero(gAnioInicial)});
    w.pValores({E::fEntero(gValoresControl[1]), E::fEntero(gValoresControl[2]), E::fEntero(gValoresControl[3]),
                E::fEntero(gValoresControl[4])});
}

// Joins the values without writing them, for a line that needs something added at its end, as the
// priority line of the demands does.
std::string fFila(const E& w, std::vector<std::string> v) {
    std::string linea;
    for (std::size_t i = 0; i < v.size(); ++i) linea += (i > 0 ? w.separador() : std::string()) + v[i];
    return linea;
}

// Eight lines per reservoir, the number the reader counts on when it checks that the file is long
// enough.
void pEscribirEmbalses(E& w) {
    for (long i = 1; i <= gNumEmbalses; ++i) {
        const tEmbalse& e = gEmbalses[i];
        w.pNombre(e.nombre);
        w.pValores({E::fEntero(e.nudo)});
        w.pLinea(w.fMensual(e.volMaxMes, 3));
        w.pLinea(w.fMensual(e.volMinMes, 3));
        // Columns 2 and 3 of the curve go out, one row of kMaxPuntosCurva values each; column 1 is
        // not part of the file.
        for (long fila = 2; fila <= 3; ++fila) {
            std::vector<std::string> v;
            for (long p = 1; p <= kMaxPuntosCurva; ++p) v.push_back(E::fFija(e.curva[p][fila], 3));
            w.pValores(v);
        }
        w.pLinea(w.fMensual(e.evaporacionMes, 3));
        // The 1 in the middle is fixed. The reader takes the first and third values and passes
        // over it, but the line must have three.
        w.pLinea(E::fFija(e.volInicial, 2) + " 1 " + E::fEntero(e.prioridad));
    }
}

void pEscribirAportaciones(E& w) {
    const long base = gAportacionesReservadas;
    // With a single inflow file the first inflow has to name it, because the reader takes
    // gArchAportaciones back from this same slot.
    if (gApoArchivoUnico == -1) gArchivosPrn[base + 1] = gArchAportaciones;
    for (long i = 1; i <= gNumAportaciones; ++i) {
        const tAportacion& a = gAportaciones[i];
        w.pNombre(a.nombre);
        // The column is written in single-file mode alone. A positive column is what makes the
        // reader switch to that mode, so the second value must not appear otherwise.
        if (gApoArchivoUnico == -1)
            w.pLinea(E::fEntero(a.nudoEntrada) + " " + E::fEntero(a.columnaArchivo));
        else
            w.pLinea(fFormaImpresion(a.nudoEntrada));
        w.pNombre(fNombreDeRuta(gArchivosPrn[base + i], gCarpetaCaso));
        w.pValores({E::fFija(a.factor, 2)});
    }
}

// A conduit or month beyond the cost table costs 0, so the table needs no resizing before a save.
double fCosteMes(long j, long p) {
    return j <= gCostesMesCondu1.ultimo1() && p <= gCostesMesCondu1.ultimo2() ? gCostesMesCondu1(j, p) : 0.0;
}

// Five fixed lines per conduit, plus a cost line when indCoste is 2 and a level line when some
// month has a minimum volume: five to seven in all.
void pEscribirConductos(E& w) {
    for (long j = 1; j <= gNumCondu1; ++j) {
        tCondu1& c = gCondu1[j];
        // The reader knows a minimum volume by the row itself, and reads the level
        // line only then.
        c.conVmin = 0;
        for (long p = 1; p <= kMeses; ++p)
            if (c.volMinMes[p] > 0) c.conVmin = 1;
        w.pNombre(c.nombre);
        w.pValores({E::fEntero(c.nudoInicial), E::fEntero(c.nudoFinal), E::fEntero(c.indCoste)});
        if (c.nudoInicial == c.nudoFinal)
            fMensaje("La conducción " + std::to_string(j) + " empieza y termina en el mismo nudo.", Botones::Aceptar,
                     Icono::Informacion, fTexto(1350));
        w.pLinea(w.fMensual(c.volMinMes, 3));
        w.pLinea(w.fMensual(c.volMaxMes, 3));
        // The reader decides by this same value whether a cost line follows. If the two tests
        // differed, the lines after it would be read as the wrong ones.
        if (c.indCoste == 2) {
            tMeses costes;
            for (long p = 1; p <= kMeses; ++p) costes[p] = fCosteMes(j, p);
            w.pLinea(w.fMensual(costes, 2));
        }
        w.pLinea(E::fEntero(c.prioridad) + " 1 " + E::fGeneral(c.falloAdmisible));
        if (c.conVmin == 1)
            w.pValores({E::fGeneral(c.porcNivel[1]), E::fGeneral(c.porcNivel[2]), E::fGeneral(c.porcNivel[3])});
    }
}

void pEscribirUsos(E& w) {
    // The loop below stores into each demand's row, so the table must reach gNumUsos first. Taking
    // the larger bound each time lets it grow and not shrink.
    if (gDemandaMensual.ultimo1() < gNumUsos || gDemandaMensual.ultimo2() < kMeses + 1)
        gDemandaMensual.redimPreservar(std::max<long>(gNumUsos, gDemandaMensual.ultimo1()),
                                       std::max<long>(kMeses + 1, gDemandaMensual.ultimo2()));
    for (long d = 1; d <= gNumUsos; ++d) {
        tUso& u = gUsos[d];
        w.pNombre(u.nombre);
        w.pValores({E::fEntero(u.nudoTomaOpt)});
        w.pValores({E::fFija(u.volAnualOpt, 3)});
        tMeses porcentajes;
        for (long p = 1; p <= kMeses; ++p) {
            porcentajes[p] = fPorcentajeMesUso(d, p);
            // Stored back so that the distribution outlives the volume: if the annual volume is
            // later set to 0, fPorcentajeMesUso finds these percentages here.
            gDemandaMensual(d, p) = porcentajes[p];
        }
        w.pLinea(w.fMensual(porcentajes, 3));
        // A demand with no return keeps no coefficient. This changes the table itself, so
        // pEscribirDatAdi, which runs later, writes the same 0.
        if (u.retornoOpt == 0) u.coefRetornoOpt = 0;
        // The fixed 1 follows two blanks whatever the separator is. The reader cuts at blanks and
        // TABs alike and accepts this line with three or four values.
        w.pLinea(fFila(w, {E::fEntero(u.prioridadOpt), E::fEntero(u.retornoOpt), E::fFija(u.coefRetornoOpt, 3)}) +
                 "  1");
        w.pValores({E::fGeneral(u.porcVolNivel[1]), E::fGeneral(u.porcVolNivel[2]), E::fGeneral(u.porcVolNivel[3])});
        std::vector<std::string> criterios;
        for (long c = 1; c <= 6; ++c) criterios.push_back(E::fGeneral(u.criteriosFallo[c]));
        w.pValores(criterios);
    }
    for (long r = 1; r <= gNumRetornos; ++r) {
        w.pNombre(gRetornos[r].nombre);
        w.pValores({E::fEntero(gRetornos[r].nudoEntrega)});
    }
}

// Decides which demands get a record in "DatAdi.txt". The reader clears the aquifer links and
// additional values of all demands beforehand, so one without a record comes back with zeros
// there.
bool fUsoListado(const tUso& u) {
    return u.acuiferoRecarga >= 1 || u.acuiferoBombeo >= 1 || u.valorAdicional2 != 0 || u.indiceAdicional >= 1;
}

void pEscribirDatAdi(E& w) {
    pCabecera(w);
    // The count stands before the records, so the demands are gone through twice with the same
    // test. With 2 of 5 demands listed, the line says 2 and eight lines follow, four per record.
    long listados = 0;
    for (long d = 1; d <= gNumUsos; ++d)
        if (fUsoListado(gUsos[d])) ++listados;
    w.pValores({E::fEntero(gNumAcuiferos), E::fEntero(listados)});
    for (long d = 1; d <= gNumUsos; ++d) {
        const tUso& u = gUsos[d];
        if (!fUsoListado(u)) continue;
        // Since some demands are skipped, the record carries its number, and the reader finds the
        // demand by it and not by position.
        w.pLinea(E::fEntero(d) + w.separador() + w.comilla() + u.nombre + w.comilla());
        w.pValores({E::fEntero(u.acuiferoRecarga), E::fEntero(u.accionRecarga), E::fEntero(u.acuiferoBombeo),
                    E::fEntero(u.accionBombeo), E::fEntero(u.parametroBombeo), E::fGeneral(u.umbralBombeo),
                    E::fGeneral(u.volMaxBombeo)});
        w.pValores({E::fGeneral(u.coefRetornoOpt), E::fGeneral(u.coefAdicional)});
        w.pValores({E::fEntero(u.indiceAdicional), E::fFija(u.valorAdicional1, 1), E::fFija(u.valorAdicional2, 2)});
    }
    for (long a = 1; a <= gNumAcuiferos; ++a) {
        tAcuifero& q = gAcuiferos[a];
        w.pLinea(E::fEntero(a) + w.separador() + w.comilla() + q.nombre + w.comilla());
        w.pValores({E::fEntero(q.tipo)});
        pEscribirModeloAcuifero(w, q, a, true);
    }
}

}  // namespace

// An empty separator is replaced by a blank in the caller's own variable. The answer is true, and
// gExito becomes 1, only once the last file has been saved.
bool pCrearArchOPT(std::string& separador) {
    if (separador.empty()) separador = " ";
    // Everything that can refuse the save, before anything changes.
    if (gArchFisico.empty()) {
        fMensaje(fTexto(1557) + gArchFisico, Botones::Aceptar, Icono::Informacion, fTexto(1350));
        return false;
    }
    // The monthly rows of the format hold twelve values, so a case with another number of periods
    // cannot be laid out.
    if (gPeriodosAnio != 12) {
        fMensaje(fTexto(1590), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // Inflow files share 18 places with the reserved ones: with 3 reserved, 15 inflows are the
    // most.
    if (gNumAportaciones > 18 - gAportacionesReservadas) {
        fMensaje("Demasiadas aportaciones", Botones::Aceptar, Icono::Informacion, fTexto(1351));
        return false;
    }
    const bool conDatAdi = gConDatAdi;
    const std::string rutaDatAdi = fRutaEnCarpeta(gCarpetaCaso, "DatAdi.txt");
    // The default name must be set before the list of destinations is made, or the options file
    // would escape the read-only check.
    if (gArchOpciones.empty()) gArchOpciones = fRutaEnCarpeta(gCarpetaCaso, "ArchOpVelk.txt");
    std::vector<std::string> destinos = {gArchFisico, gArchOpciones};
    if (conDatAdi) destinos.push_back(rutaDatAdi);
    for (const std::string& r : destinos) {
        if (fSoloLectura(r)) {
            pMensajeSoloLectura(r);
            return false;
        }
    }

    if (gEsquemaPropio == "SI" && !fComprobarNumerosDibujo()) return false;

    ArchivoTexto datos(gArchFisico);
    ArchivoTexto adicional(rutaDatAdi);
    try {
        E w(datos, separador);
        pCabecera(w);
        // The node count of the file: every drawn network node, the final nodes too
        // (`gNumNudosFinales` stays counted, as the node lists of the dialogs and the
        // panel read them after the save). Nodes that no conduit ends at are nodes of
        // the case all the same: a return, an intake or an inflow may name them.
        const long red = gNumNudosPorClase[1] + gNumNudosPorClase[2] + gNumNudosPorClase[4] + gNumNudosPorClase[10];
        gNumNudosModelo = static_cast<std::int16_t>(red);
        w.pValores({E::fEntero(gNumNudosModelo), E::fEntero(gNumEmbalses), E::fEntero(gNumAportaciones),
                    E::fEntero(gNumCondu1), E::fEntero(gNumUsos), E::fEntero(gNumRetornos)});
        w.pValores({E::fGeneral(gCoefK[0]), E::fGeneral(gCoefK[1]), E::fGeneral(gCoefK[2])});
        pEscribirEmbalses(w);
        pEscribirAportaciones(w);
        pEscribirConductos(w);
        pEscribirUsos(w);
        // The drawing goes after the last return, where the reader expects it. A refusal here
        // leaves before either fGuardar is called.
        if (gEsquemaPropio == "SI" && !pAdicionaDatosTopologicos(datos)) return false;
        if (conDatAdi) {
            E a(adicional, separador);
            pEscribirDatAdi(a);
        }
    } catch (const ErrorArchFis& e) {
        fMensaje(fTexto(1637) + "\n" + gArchFisico + "\n" + e.what(), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1350));
        return false;
    } catch (const ErrorIndice& e) {
        fMensaje(fTexto(1637) + "\n" + gArchFisico + "\n" + e.what(), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1350));
        return false;
    }
    if (!datos.fGuardar()) {
        fMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(gArchFisico), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    if (!pEscribirArchOp()) return false;
    if (conDatAdi && !adicional.fGuardar()) {
        fMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(rutaDatAdi), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    gExito = 1;
    return true;
}

}  // namespace velk
