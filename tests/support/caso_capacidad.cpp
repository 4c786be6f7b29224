/*
 * Builds a synthetic simulation case of a requested size, with the same number of drawn nodes and
 * drawn lines, and can write it to disk. The network is a chain of identical modules of
 * reservoirs, junctions, conduits, a plant, a demand and aquifers, and spare aquifers and ditches
 * make up the exact totals. pConstruirCasoCapacidad resets the global case, fixes the counts,
 * draws the nodes, then fills the model tables while drawing the lines. The data come from
 * formulas on the indices, so equal arguments give equal data. The folder is joined directly to
 * the file names, so it has to end in a separator.
 */
#include "support/caso_capacidad.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/session/caso_demostracion.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/session/escribir_caso.h"
#include "core/session/reiniciar_caso.h"
#include "core/case/dibujo_esquema.h"

namespace velk {

namespace {

// Six network nodes, two inflows, a demand, a return, a plant and six aquifers: 6 + 5 + 6 = 17. A
// node added to the module loops has to be counted here, or the drawn total misses the requested
// one.
constexpr long kNudosModulo = 17;
// Lines of a module: two inflow links, five conduits (one of each class), two plant links, five
// intakes, a return, a recharge and a pumping make 17, and the conduit to the next module is the
// 18th.
constexpr long kLineasModulo = 18;
constexpr long kAcuiferosModulo = 6;
// The model kinds of the aquifers of a module, and of the aquifers left over.
constexpr std::int16_t kTiposModulo[kAcuiferosModulo] = {2, 4, 1, 3, 7, 11};
// Taken in turn by the spare aquifers, so the tenth one is of kind 102 again. There is at least
// one spare aquifer in any case built, so kind 102, which has its own data file, is present at
// every size.
constexpr std::int16_t kTiposSobrantes[] = {102, 5, 6, 2, 3, 4, 7, 11, 1};

// Takes an index from 0 and names from 1: fN("Nudo A", 0) gives "Nudo A 1".
std::string fN(const char* que, long m) { return std::string(que) + " " + std::to_string(m + 1); }

tMeses fOnda(double base, double amplitud, long fase) {
    tMeses t;
    for (long p = 1; p <= 12; ++p)
        t[p] = std::round((base + amplitud * std::sin((p + fase) * 0.5236)) * 1000) / 1000;
    return t;
}

// An aquifer of model `tipo` with the parameters its kind reads.
void pAcuifero(tAcuifero& q, std::int16_t tipo, long a, const std::string& carpeta) {
    q.tipo = tipo;
    q.controlBombeos = 1;
    // Spreads the thresholds over 10 to 16 by aquifer number.
    q.volUmbral = 10 + a % 7;
    // Each kind fills just its own parameters. A kind without a case, such as 5, keeps only the
    // common values set above.
    switch (tipo) {
    case 1:
        q.numCeldas = 3;
        q.numAcciones = 2;
        q.numSalidas = 2;
        for (long c = 1; c <= 3; ++c) {
            q.autovalores[c] = 0.01 * c;
            q.valoresCelda[c] = 2.5 * c;
            for (long i = 1; i <= 2; ++i) {
                q.coefAcciones(c, i) = 0.1 * (c + i);
                q.coefSalidas(c, i) = 0.05 * (c * i);
            }
        }
        q.nombresAcciones[1] = "recarga norte";
        q.nombresAcciones[2] = "recarga sur";
        q.nombresSalidas[1] = "volumen";
        q.nombresSalidas[2] = "salida al río";
        break;
    case 2:
        q.alfa = 0.035;
        q.volInicial = 120.5;
        break;
    case 3:
        q.alfaManantial = 0.02;
        q.volInicial = 80.25;
        q.volAforadoMes = fOnda(3, 1, a);
        break;
    case 4:
        q.volInicial = 45;
        q.recargaLluviaMes = fOnda(2, 1.5, a);
        break;
    case 6:
        q.numGruposOmitidos = 2;
        break;
    case 7:
        q.numCeldas = 2;
        q.numAcciones = 2;
        q.alfaCeldas[1] = 0.03;
        q.alfaCeldas[2] = 0.05;
        q.volInicialCeldas[1] = 30;
        q.volInicialCeldas[2] = 12.5;
        q.nombresAcciones[1] = "recarga";
        q.nombresAcciones[2] = "bombeo";
        for (long i = 1; i <= 2; ++i) {
            q.coefAcciones(i, 1) = 0.6;
            q.coefAcciones(i, 2) = 0.4;
        }
        break;
    case 11:
        for (long p = 1; p <= 12; ++p) q.alfaEvaporacionMes[p] = 0.001 * p;
        q.volInicialNiveles[1] = 10;
        q.volInicialNiveles[2] = 20;
        q.volInicialNiveles[3] = 30;
        q.recargaHistoricaMes = fOnda(4, 2, a);
        break;
    case 102: {
        // A single-cell model in the aquifer's own data file.
        q.archivoDatos = "Acuifero" + std::to_string(a) + ".acu";
        // The file name carries the aquifer number, so several aquifers of this kind in one case
        // do not overwrite each other. The name has to be set before this point, because it goes
        // into the first line of the file.
        ArchivoTexto f(carpeta + q.archivoDatos);
        f.pLinea("\"" + q.nombre + "\"");
        f.pLinea("102");
        f.pLinea("1 15");
        f.pLinea("0.04 60.000");
        fGuardarOAvisar(f);
        // The same figures as the "0.04 60.000" line of the file, so the case in memory agrees
        // with what is on disk. Change both together.
        q.alfa = 0.04;
        q.volInicial = 60;
        // What the reader of the file names.
        q.numSalidas = 2;
        q.numAcciones = 1;
        q.nombresSalidas[1] = "volumen";
        q.nombresSalidas[2] = "caudal salida";
        q.nombresAcciones[1] = "recarga neta";
        break;
    }
    default:
        break;
    }
}

// Writes the monthly inflow table, one row a month and one column an inflow, in the order of
// gAportaciones. It reads the count and the names from the global tables, so it has to run after
// they are filled. With zero years only the heading is written.
void pEscribirSeriesCapacidad(const std::string& carpeta, long anios) {
    ArchivoTexto a(carpeta + "Apo.apo");
    a.pLinea("\"Aportaciones\"");
    a.pLinea("\"Caso de capacidad: aportaciones mensuales generadas\"");
    a.pLinea("\"Cantidad de años: " + std::to_string(anios) + "\"");
    a.pLinea(" " + std::to_string(gNumAportaciones));
    std::string nombres = "\"AÑO\" \"MES\"";
    for (long s = 1; s <= gNumAportaciones; ++s) nombres += "   \"" + gAportaciones[s].nombre + "\"";
    a.pLinea(nombres);
    for (long y = 0; y < anios; ++y)
        for (int p = 0; p < 12; ++p) {
            // Years run from October to September: p = 0 gives month 10 and p = 3 gives month 1.
            // Months below 10 belong to the next calendar year, so the first row is October 1961
            // and the twelfth is September 1962.
            const int mes = (9 + p) % 12 + 1;
            const long anio = 1961 + y + (mes < 10 ? 1 : 0);
            std::string fila = std::to_string(anio) + "   " + (mes < 10 ? " " : "") + std::to_string(mes);
            for (long s = 1; s <= gNumAportaciones; ++s) {
                // A seasonal wave plus a whole number from 0 to 10 that changes with year and
                // series, so values stay between 2 and 28 and are positive. For y = 0, p = 2, s =
                // 1 it is 10 + 8 + 3 = 21. Values below 10 get one more space to keep the columns
                // aligned.
                const double v = 10 + 8 * std::sin((p + s) * 0.5236) + (y * 7 + s * 3) % 11;
                fila += std::string("   ") + (v < 10 ? " " : "") + fFormaFija(v, 3);
            }
            a.pLinea(fila);
        }
    fGuardarOAvisar(a);
}

}  // namespace

// Leaves the finished case in the global tables, replacing whatever was loaded, and writes the
// inflow file and the data files of the kind 102 aquifers on the way. The main case files are left
// to fGuardarCasoCapacidad.
void pConstruirCasoCapacidad(const std::string& carpeta, long nudos, long anios) {
    // The lower limit guarantees one whole module, so a request for 5 is built with 18. The title
    // and all counts use the limited value.
    nudos = std::clamp<long>(nudos, kLineasModulo, kMaxElemDibujo);
    // Divided by the lines of a module, the larger of the two figures, so that neither nodes nor
    // lines exceed the request and both can be filled up. For 100: 5 modules, 85 + 15 spare
    // aquifers = 100 nodes, and 5 * 18 - 1 + 11 ditches = 100 lines.
    const long modulos = nudos / kLineasModulo;
    const long sobrantes = nudos - modulos * kNudosModulo;  // aquifers beyond the modules
    // The last module has no conduit further down.
    const long lineasSobrantes = nudos - modulos * kLineasModulo + 1;

    pReiniciarCaso();
    gCarpetaCaso = carpeta;
    gModo = "Sim";
    gTipoEsquema = "rhs";
    gTituloCaso = "Caso de capacidad";
    gSubtituloCaso = "Generado: " + std::to_string(nudos) + " nudos y " + std::to_string(nudos) + " líneas dibujados";
    gNumAnios = static_cast<std::int16_t>(anios);
    gAnioInicial = 1961;
    gValoresControl[1] = 1;
    gValoresControl[2] = 1;

    // These counts have to match what the loops below create, element by element. They are set
    // before pDimensionarElementos, which takes no arguments, and the tables are filled after it.
    gNumEmbalses = static_cast<std::int16_t>(2 * modulos);
    gNumNudosModelo = static_cast<std::int16_t>(6 * modulos);
    gNumNudos = static_cast<std::int16_t>(gNumNudosModelo - gNumEmbalses);
    // One "Canal Alto" for each module, one "Río" between consecutive modules, and the ditches.
    // With 5 modules and 11 ditches that is 5 + 4 + 11 = 20.
    gNumCondu1 = static_cast<std::int16_t>(2 * modulos - 1 + lineasSobrantes);
    gNumCondu2 = gNumCondu3 = gNumCondu4 = gNumCondu5 = static_cast<std::int16_t>(modulos);
    gNumAportaciones = static_cast<std::int16_t>(2 * modulos);
    gNumUsos = gNumRetornos = gNumCentrales = gNumRecargas = gNumBombeos = static_cast<std::int16_t>(modulos);
    gNumAcuiferos = static_cast<std::int16_t>(kAcuiferosModulo * modulos + sobrantes);
    gNumIndicadores = static_cast<std::int16_t>(std::min<long>(modulos, 20));
    gNumGruposIsoFis = 1;
    pDimensionarElementos();

    // Drawing indices of the nodes of a module, kept because the lines are added in a later pass.
    // By then all nodes exist, which the conduit to the next module's r1 and the ditches depend
    // on.
    struct Modulo {
        long r1, r2, a, b, e, f, i1, i2, d, t, c;
        long q[kAcuiferosModulo];
    };
    std::vector<Modulo> ms(static_cast<std::size_t>(modulos));
    // Turns a drawing index into the number of the node within its class. The model tables refer
    // to nodes and aquifers by that number, while pLineaDibujo is given the drawing index; mixing
    // them up would join the wrong elements.
    auto nr = [](long i) { return gNroNudoEnClase[i]; };
    long acuifero = 0;
    // Network nodes first (their model numbers follow the drawing), then the rest.
    for (long m = 0; m < modulos; ++m) {
        Modulo& x = ms[static_cast<std::size_t>(m)];
        // Modules are laid out six to a row, 200 units apart, with rows 260 units further down.
        // Module m = 7 has its origin at (200, -260). The next pass repeats this formula and has
        // to stay equal to it.
        const double ox = 200.0 * (m % 6), oy = -260.0 * (m / 6);
        x.r1 = fNudoRed(2, ox + 20, oy + 200, fN("Embalse Alto", m));
        x.r2 = fNudoRed(2, ox + 120, oy + 200, fN("Embalse Bajo", m));
        x.a = fNudoRed(1, ox + 20, oy + 120, fN("Nudo A", m));
        x.b = fNudoRed(1, ox + 20, oy + 40, fN("Nudo B", m));
        x.e = fNudoRed(1, ox + 120, oy + 40, fN("Nudo E", m));
        x.f = fNudoRed(1, ox + 120, oy + 120, fN("Nudo F", m));
    }
    for (long m = 0; m < modulos; ++m) {
        Modulo& x = ms[static_cast<std::size_t>(m)];
        const double ox = 200.0 * (m % 6), oy = -260.0 * (m / 6);
        const auto n = static_cast<std::int16_t>(m + 1);
        // Inflow numbers go in pairs, 2m + 1 and 2m + 2, the same as e1 and e2 in the pass that
        // fills gAportaciones.
        x.i1 = fNudoDibujo(8, static_cast<std::int16_t>(2 * m + 1), ox, oy + 240, fN("Aportación Alta", m));
        x.i2 = fNudoDibujo(8, static_cast<std::int16_t>(2 * m + 2), ox - 20, oy + 150, fN("Aportación Lateral", m));
        x.d = fNudoDibujo(5, n, ox + 70, oy + 80, fN("Demanda", m));
        x.t = fNudoDibujo(6, n, ox + 160, oy + 150, fN("Retorno", m));
        x.c = fNudoDibujo(3, n, ox + 170, oy + 90, fN("Central", m));
        for (long k = 0; k < kAcuiferosModulo; ++k) {
            // The counter runs on through all modules and then the spare aquifers, ending at
            // gNumAcuiferos, so the drawn node and the entry in gAcuiferos share one number.
            ++acuifero;
            x.q[k] = fNudoDibujo(7, static_cast<std::int16_t>(acuifero), ox + 30 * k, oy - 20,
                                 fN("Acuífero", acuifero - 1));
            gAcuiferos[acuifero].nombre = fN("Acuífero", acuifero - 1);
            pAcuifero(gAcuiferos[acuifero], kTiposModulo[k], acuifero, carpeta);
        }
    }
    for (long s = 0; s < sobrantes; ++s) {
        ++acuifero;
        // Spare aquifers have no lines. They are placed in rows of ten: s = 12 falls at (740,
        // 180).
        fNudoDibujo(7, static_cast<std::int16_t>(acuifero), 700 + 20 * (s % 10), 200 - 20 * (s / 10),
                    fN("Acuífero", acuifero - 1));
        gAcuiferos[acuifero].nombre = fN("Acuífero", acuifero - 1);
        pAcuifero(gAcuiferos[acuifero], kTiposSobrantes[s % std::size(kTiposSobrantes)], acuifero, carpeta);
    }

    long condu1 = 0;
    // Adds a class 1 conduit to the model and draws its line in the same call, so both follow one
    // order. The calls made must add up to gNumCondu1. The monthly minimum stays within 0.5 and
    // 1.5, well below the smallest maximum in use, 7.2 for a ditch.
    auto conducto1 = [&](long desde, long hasta, const std::string& nombre, double maximo) {
        tCondu1& c = gCondu1[++condu1];
        c.nombre = nombre;
        c.nudoInicial = nr(desde);
        c.nudoFinal = nr(hasta);
        c.prioridad = static_cast<std::int16_t>(1 + condu1 % 5);
        c.volMaxAnual = maximo * 12;
        c.volMaxMes = fOnda(maximo, maximo / 10, condu1);
        c.volMinMes = fOnda(1, 0.5, condu1);
        c.conVmin = 1;
        c.falloAdmisible = 5;
        pLineaDibujo(1, desde, hasta, nombre);
    };
    for (long m = 0; m < modulos; ++m) {
        const Modulo& x = ms[static_cast<std::size_t>(m)];
        const auto n = static_cast<std::int16_t>(m + 1);
        const auto e1 = static_cast<std::int16_t>(2 * m + 1), e2 = static_cast<std::int16_t>(2 * m + 2);
        // Capacities of 90 and 140 give monthly limits that do not cross: for 90 the minimum stays
        // within 8 to 10, the target within 49 to 59 and the maximum within 85.5 to 94.5. The
        // initial volume of 45 lies between minimum and maximum.
        for (auto [k, nudo, capacidad] : {std::tuple{e1, x.r1, 90.0}, std::tuple{e2, x.r2, 140.0}}) {
            tEmbalse& e = gEmbalses[k];
            e.nombre = gEtiqNudoTexto[nudo];
            e.nudo = nr(nudo);
            e.nudoVertido = e.nudo;
            e.prioridad = static_cast<std::int16_t>(1 + k % 9);
            e.volInicial = capacidad / 2;
            e.volMaxSueltas = capacidad / 4;
            e.volMaxMes = fOnda(capacidad, capacidad / 20, k);
            e.volObjetivoMes = fOnda(capacidad * 0.6, 5, k);
            e.volMinMes = fOnda(capacidad * 0.1, 1, k);
            e.evaporacionMes = fOnda(80, 60, k);
            e.tipoPerdidas = 2;
            for (long p = 1; p <= 10; ++p) {
                // f goes from 0 to 1 over the ten points, so the three columns rise together and
                // the third ends at the capacity. For a capacity of 90, point 4 is 515, 0.45,
                // 3.333 and point 10 is 545, 4.05, 90.
                const double f = (p - 1) / 9.0;
                e.curva[p][1] = 500 + 5 * (p - 1);
                e.curva[p][2] = std::round(f * f * 4.5 * capacidad) / 100;
                e.curva[p][3] = std::round(f * f * f * capacidad * 1000) / 1000;
            }
            // The reverse index, from node number to reservoir, has to agree with e.nudo.
            gEmbalseDeNudo[e.nudo] = k;
        }
        gAportaciones[e1] = tAportacion{fN("Aportación Alta", m), nr(x.r1), e1, 1.0};
        gAportaciones[e2] = tAportacion{fN("Aportación Lateral", m), nr(x.a), e2, 0.85};
        pLineaDibujo(9, x.i1, x.r1, "");
        pLineaDibujo(9, x.i2, x.a, "");

        conducto1(x.r1, x.a, fN("Canal Alto", m), 30);
        tCondu2& c2 = gCondu2[n];
        c2 = tCondu2{};
        c2.nombre = fN("Río Medio", m);
        c2.nudoInicial = nr(x.a);
        c2.nudoFinal = nr(x.b);
        c2.prioridad = 1;
        c2.volMaxMes = fOnda(200, 20, m);
        pLineaDibujo(2, x.a, x.b, c2.nombre);
        tCondu3& c3 = gCondu3[n];
        c3.nombre = fN("Tramo Bajo", m);
        c3.nudoInicial = nr(x.b);
        c3.nudoFinal = nr(x.e);
        c3.prioridad = 2;
        c3.volMaxMes = fOnda(180, 15, m);
        pLineaDibujo(3, x.b, x.e, c3.nombre);
        tCondu4& c4 = gCondu4[n];
        c4.nombre = fN("Conexión de embalses", m);
        c4.nudoInicial = nr(x.r1);
        c4.nudoFinal = nr(x.r2);
        c4.prioridad = 3;
        c4.volMaxAnual = 120;
        c4.volMaxMes = fOnda(10, 1, m);
        c4.cotaInicial = 520;
        c4.cotaFinal = 505;
        c4.numPuntos = 3;
        for (long p = 1; p <= 3; ++p) {
            // Gives the points (5, 2.5), (10, 10) and (15, 22.5), rising in both columns.
            c4.tablaCotaVolumen[p][1] = 5.0 * p;
            c4.tablaCotaVolumen[p][2] = 2.5 * p * p;
        }
        pLineaDibujo(4, x.r1, x.r2, c4.nombre);
        tCondu5& c5 = gCondu5[n];
        c5.nombre = fN("Desagüe", m);
        c5.nudoInicial = nr(x.r2);
        c5.nudoFinal = nr(x.f);
        c5.cotaInicial = 505;
        c5.cotaFinal = 490;
        c5.numPuntos = 2;
        c5.tablaCotaVolumen[1][1] = 1;
        c5.tablaCotaVolumen[1][2] = 3;
        c5.tablaCotaVolumen[2][1] = 10;
        c5.tablaCotaVolumen[2][2] = 40;
        pLineaDibujo(5, x.r2, x.f, c5.nombre);

        tCentral& c = gCentrales[n];
        c.nombre = fN("Central", m);
        c.nudoToma = nr(x.r2);
        c.nudoDescarga = nr(x.e);
        c.volMaxMes = 35;
        c.prioridad = 4;
        c.volObjetivoMes = fOnda(12, 3, m);
        c.saltoBruto = 48.5;
        c.coefEnergia = 0.0022;
        // The plant is one element in the model but two lines in the drawing, from the intake node
        // to the plant and from the plant to the discharge node.
        pLineaDibujo(11, x.r2, x.c, "");
        pLineaDibujo(12, x.c, x.e, "");

        tUso& u = gUsos[n];
        u.nombre = fN("Demanda", m);
        const long tomas[5] = {x.r1, x.a, x.b, x.e, x.f};
        for (long k = 1; k <= 5; ++k) {
            tToma& t = u.tomas[k];
            t.nombre = "Toma " + std::to_string(m + 1) + "." + std::to_string(k);
            t.nudoToma = nr(tomas[k - 1]);
            t.volAnual = 12.0 + k;
            // Only the first intake returns water, to the return of its own module; the other four
            // have return 0 and coefficient 0.
            t.retorno = static_cast<std::int16_t>(k == 1 ? n : 0);
            t.coefRetorno = k == 1 ? 0.2 : 0;
            t.coefConsumo = 0.75;
            t.prioridad = static_cast<std::int16_t>(k);
            t.volMes = fOnda(t.volAnual / 12, 0.5, k);
            pLineaDibujo(10, tomas[k - 1], x.d, t.nombre);
        }
        u.numTomas = 5;
        for (long p = 1; p <= 12; ++p) {
            // Adds to what is already there, so it counts on the demand starting at zero after the
            // reset. The monthly total of the demand is thus the sum of its five intakes, about
            // 6.25 on average.
            for (long k = 1; k <= 5; ++k) u.volMes[p] += u.tomas[k].volMes[p];
        }
        // Recharge goes to the module's first aquifer, of kind 2, and pumping takes from the
        // second, of kind 4. Reordering kTiposModulo changes which kinds take part.
        u.acuiferoRecarga = nr(x.q[0]);
        u.accionRecarga = 1;
        u.acuiferoBombeo = nr(x.q[1]);
        u.accionBombeo = 1;
        u.parametroBombeo = 1;
        u.umbralBombeo = 20;
        u.volMaxBombeo = 1.5;
        gRetornos[n] = tRetorno{fN("Retorno", m), nr(x.f)};
        pLineaDibujo(6, x.t, x.f, "");

        tRecarga& rc = gRecargas[n];
        rc.nombre = fN("Recarga", m);
        rc.nudoToma = nr(x.a);
        rc.acuifero = nr(x.q[0]);
        rc.accionElemental = 1;
        rc.volMaxMes = 5;
        pLineaDibujo(7, x.a, x.q[0], rc.nombre);
        tBombeo& bo = gBombeos[n];
        bo.nombre = fN("Bombeo", m);
        bo.acuifero = nr(x.q[1]);
        bo.accionElemental = 1;
        bo.parametroControl = 1;
        bo.volUmbral = 10;
        bo.volMaxBombeo = 2;
        bo.nudoEntrega = nr(x.b);
        pLineaDibujo(8, x.q[1], x.b, bo.nombre);

        // Down the chain to the next module.
        if (m + 1 < modulos) conducto1(x.e, ms[static_cast<std::size_t>(m + 1)].r1, fN("Río", m), 400);
    }
    // Ditches between modules, no two between the same nodes while there are pairs.
    for (long s = 0; s < lineasSobrantes; ++s) {
        // Each full round over the modules moves the target one module further. With 5 modules, s
        // = 7 starts at index 2 and ends at index 4. Pairs repeat from s = modulos * modulos on;
        // with a single module the ditches stay inside it.
        const long desde = s % modulos, hacia = modulos > 1 ? (desde + 1 + s / modulos) % modulos : desde;
        conducto1(ms[static_cast<std::size_t>(desde)].a, ms[static_cast<std::size_t>(hacia)].f, fN("Acequia", s), 8);
    }
    gCuentasEspeciales[5] = static_cast<std::int16_t>(modulos);
    gCuentasEspeciales[6] = static_cast<std::int16_t>(modulos);

    // Indicators over the reservoirs of a module: common tables, then per-period ones.
    for (long i = 1; i <= gNumIndicadores; ++i) {
        tIndicadorAlarma& ind = gIndicadoresAlarma[i];
        ind.nombre = fN("Indicador", i - 1);
        ind.numEmbalses = 2;
        ind.embalses.redim(gNumEmbalses);
        ind.embalses[1] = static_cast<std::int16_t>(2 * i - 1);
        ind.embalses[2] = static_cast<std::int16_t>(2 * i);
        if (i % 2 == 1) {
            ind.puntosComun = 3;
            for (long p = 1; p <= 3; ++p) {
                ind.tablaComun[1][p] = 40.0 * p;
                // Row 1 holds the volumes 40, 80 and 120, and the twelve rows after it hold values
                // between 0.37 and 0.98 that rise with the point.
                for (long fila = 2; fila <= 13; ++fila) ind.tablaComun[fila][p] = 0.25 + 0.25 * p - 0.01 * fila;
            }
        } else {
            for (long mes = 1; mes <= 12; ++mes) {
                ind.puntosMes[mes] = 2;
                ind.tablasMes[1][mes][1] = 30 + mes;
                ind.tablasMes[1][mes][2] = 150 + mes;
                ind.tablasMes[2][mes][1] = 0.5;
                ind.tablasMes[2][mes][2] = 1;
            }
        }
    }

    gNumTextos = 1;
    pDimensionarTextos(1);
    gTextoTexto[1] = gTituloCaso;
    gTextoVisible[1] = -1;
    gTextoPos(1, 1) = 0;
    gTextoPos(2, 1) = 300;
    gTextoTamano[1] = 16;
    gTextoFuente[1] = gFuenteDefecto;
    gTextoEstilo[1] = 1;
    gOpcionesPantalla[1] = -40;
    gOpcionesPantalla[2] = 320;
    gOpcionesPantalla[3] = 1400;
    // (modulos + 5) / 6 is the number of module rows rounded up, so the limit moves down with the
    // drawing: 5 modules give -660 and 7 give -920.
    gOpcionesPantalla[4] = static_cast<std::int16_t>(-(260 * ((modulos + 5) / 6) + 400));
    gOpcionesPantalla[9] = 9000;
    gOpcionesPantalla[10] = 12000;
    gOpSinArchUnico = 0;
    gOpTomasGraf = -1;

    gArchAportaciones = carpeta + "Apo.apo";
    pEscribirSeriesCapacidad(carpeta, anios);
    gNumTomas = static_cast<std::int16_t>(5 * modulos);
    pListarTomas();
    gModificado = -1;
}

// Builds the case and writes its files, returning the result of the writing. The file name is set
// after the building, which begins by resetting the whole case.
ResultadoCaso fGuardarCasoCapacidad(const std::string& carpeta, long nudos, long anios) {
    pConstruirCasoCapacidad(carpeta, nudos, anios);
    gArchFisico = carpeta + "Capacidad.rhs";
    return fEscribirArchivosCaso();
}

}  // namespace velk
