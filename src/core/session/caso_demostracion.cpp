/*
 * Fills the global case tables with two small basins, one for simulation and one for optimisation,
 * and hands them to the case writers. Each builder keeps one order: reset, mode and counts, sizing
 * of the element tables, network nodes, element records, the other drawn nodes, then lines. Two
 * numberings run side by side: element records name a node by its network number, while drawn
 * lines take the drawing index that the node helpers return. Those helpers append to shared tables
 * and raise the counters as they go, so the order of the calls decides the indexes. Both builders
 * write the same inflow series file.
 */
#include "core/session/caso_demostracion.h"

#include <cmath>

#include "core/base/archivos.h"
#include "core/base/colores.h"
#include "core/base/formato.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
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

// Monthly values from October to September.
tMeses fMeses(std::initializer_list<double> valores) {
    tMeses m;
    long p = 0;
    // The first value lands at index 1, so index 1 is October, 5 is February and 10 is July.
    // Callers pass twelve values; the list's length is not checked.
    for (double v : valores) m[++p] = v;
    return m;
}

tMeses fConstante(double v) {
    tMeses m;
    for (long p = 1; p <= 12; ++p) m[p] = v;
    return m;
}

void pEscribirSeries(const std::string& carpeta) {
    // Four hydrological years of monthly inflows (hm³), October to September.
    const double rio[12] = {18.5, 32.0, 45.2, 51.7, 48.3, 40.1, 36.4, 28.9, 15.2, 8.7, 6.1, 9.8};
    const double arroyo[12] = {4.2, 7.9, 11.3, 12.8, 11.6, 9.4, 8.1, 6.0, 3.1, 1.5, 0.9, 1.8};
    const double factores[4] = {1.0, 0.72, 1.35, 0.88};
    ArchivoTexto a(carpeta + "Apo.apo");
    a.pLinea("\"Aportaciones\"");
    a.pLinea("\"Cuenca del río Frío: aportaciones mensuales de demostración\"");
    a.pLinea("\"Cantidad de años: 4\"");
    a.pLinea(" 2");
    a.pLinea("\"AÑO\" \"MES\"   \"Río Frío\"   \"Arroyo Claro\"");
    for (int y = 0; y < 4; ++y)
        for (int p = 0; p < 12; ++p) {
            // Turns the position in the hydrological year into a calendar month: p = 0 gives 10
            // (October), p = 3 gives 1 (January), p = 11 gives 9 (September).
            const int mes = (9 + p) % 12 + 1;
            // January to September belong to the next calendar year: with y = 0, October is 2001
            // and January is 2002. The last row is September 2005, and the first year must agree
            // with `gAnioInicial`.
            const int anio = 2001 + y + (mes < 10 ? 1 : 0);
            std::string fila = std::to_string(anio) + "   " + (mes < 10 ? " " : "") + std::to_string(mes);
            // The second series takes the factor of the following year, wrapping at the end, so
            // that the two rivers do not rise and fall together: year 0 uses 1.0 and 0.72, year 3
            // uses 0.88 and 1.0. The column order here is what `columnaArchivo` refers to.
            for (double v : {rio[p] * factores[y], arroyo[p] * factores[(y + 1) % 4]})
                fila += std::string("   ") + (v < 10 ? " " : "") + fFormaFija(v, 3);
            a.pLinea(fila);
        }
    fGuardarOAvisar(a);
}

}  // namespace

// Appends at the next drawing index and raises the class count by one, whatever `numero` says.
// Callers therefore have to number a class 1, 2, 3 without gaps, or the count and the numbers part
// ways.
long fNudoDibujo(std::int16_t clase, std::int16_t numero, double x, double y, const std::string& nombre) {
    const long i = ++gNumNudosDibujo;
    gClaseNudo[i] = clase;
    gNroNudoEnClase[i] = numero;
    ++gNumNudosPorClase[clase];
    gCoordNudos(1, i) = x;
    gCoordNudos(2, i) = y;
    gColorNudo[i] = -1;
    gEtiqNudoTexto[i] = nombre;
    gEtiqNudoVisible[i] = -1;
    gEtiqNudoPos(1, i) = x + 15;
    gEtiqNudoPos(2, i) = y + 25;
    gEtiqNudoTamano[i] = gTamLetraDefecto;
    gEtiqNudoFuente[i] = gFuenteDefecto;
    return i;
}

long fNudoRed(std::int16_t tipo, double x, double y, const std::string& nombre) {
    // Read before `fNudoDibujo` raises the class count, hence the + 1. This is the network number
    // that element records use; the value returned below is the drawing index, and the two agree
    // only while network nodes are drawn before anything else.
    const std::int16_t numero = static_cast<std::int16_t>(gNumNudosPorClase[10] + 1);
    const long i = fNudoDibujo(10, numero, x, y, nombre);
    gTipoNudoRed(0, numero) = tipo;
    gTipoNudoRed(1, numero) = 0;
    gNombresNudosModelo[numero] = nombre;
    return i;
}

// Both end nodes must already be drawn, because their coordinates are copied into the line's
// points. `desde` and `hasta` are drawing indexes, not network numbers.
void pLineaDibujo(std::int16_t clase, long desde, long hasta, const std::string& nombre) {
    const long i = ++gNumLineasDibujo;
    gClaseLinea[i] = clase;
    // The number within the class comes from the call order, so lines of a class have to be drawn
    // in the order of their element records.
    gNroLineaEnClase[i] = static_cast<std::int16_t>(++gNumLineasPorClase[clase]);
    gMzInciLineasDibujo(1, i) = static_cast<std::int16_t>(desde);
    gMzInciLineasDibujo(2, i) = static_cast<std::int16_t>(hasta);
    // Row 2 counts the lines that leave a node and row 1 those that arrive.
    ++gNumLineasEnNudo(2, desde);
    ++gNumLineasEnNudo(1, hasta);
    const double x1 = gCoordNudos(1, desde), y1 = gCoordNudos(2, desde);
    const double x6 = gCoordNudos(1, hasta), y6 = gCoordNudos(2, hasta);
    for (long p = 0; p < 6; ++p) {
        // Six evenly spaced points, x in the odd rows and y in the even ones, with both ends
        // included. From x = 120 to x = 300 they fall at 120, 156, 192, 228, 264 and 300.
        gPuntosLineas(2 * p + 1, i) = x1 + (x6 - x1) * p / 5.0;
        gPuntosLineas(2 * p + 2, i) = y1 + (y6 - y1) * p / 5.0;
    }
    gColorLinea[i] = -1;
    gEtiqLineaTexto[i] = nombre;
    gEtiqLineaVisible[i] = nombre.empty() ? 0 : -1;
    gEtiqLineaPos(1, i) = (x1 + x6) / 2 + 8;
    gEtiqLineaPos(2, i) = (y1 + y6) / 2 - 8;
    gEtiqLineaTamano[i] = gTamLetraDefecto;
    gEtiqLineaFuente[i] = "Arial";
    gEtiqLineaColor[i] = fRGB(60, 60, 60);
}

void pConstruirCasoDemostracion(const std::string& carpeta) {
    // The reset has to come first: the node and line helpers count upwards from whatever the
    // tables hold.
    pReiniciarCaso();
    gCarpetaCaso = carpeta;
    gModo = "Sim";
    gTipoEsquema = "rhs";
    gTituloCaso = "Cuenca del río Frío";
    gSubtituloCaso = "Caso de demostración: dos embalses, riegos, abastecimiento, una central y un acuífero";
    gNumAnios = 4;
    gAnioInicial = 2001;
    gValoresControl[1] = 1;
    gValoresControl[2] = 1;
    gValoresControl[4] = 0;
    gValoresControl[5] = 0;

    // Counts; the network nodes: two reservoirs, two plain nodes and the outlet, a
    // final node (numbered after the others and not counted as a model node).
    gNumNudosModelo = 4;
    gNumEmbalses = 2;
    gNumCondu1 = 2;
    gNumCondu2 = 1;
    gNumCondu3 = 1;
    gNumAportaciones = 2;
    gNumUsos = 3;
    gNumCentrales = 1;
    gNumRetornos = 2;
    gNumAcuiferos = 1;
    gNumGruposIsoFis = 1;
    gNumNudos = 2;
    gNumNudosFinales = 1;
    // Takes no arguments, so the counts above must be in place before it; the element records are
    // filled only after it.
    pDimensionarElementos();
    // The labels' font, which new names take too.
    gFuenteDefecto = "Arial";

    // Call order gives these nodes the network numbers 1 to 5, which the records below write as
    // plain numbers. Reordering or inserting a node here means renumbering every `nudo` field that
    // follows.
    const long nPena = fNudoRed(2, 120, 620, "Embalse La Peña");
    const long nFrio = fNudoRed(2, 420, 660, "Embalse Río Frío");
    const long nConf = fNudoRed(1, 300, 440, "Confluencia");
    const long nVega = fNudoRed(1, 330, 250, "Azud de la Vega");
    const long nDesemb = fNudoRed(4, 360, 60, "Desembocadura");

    // Reservoirs.
    auto embalse = [&](long k, const std::string& nombre, std::int16_t nudo, double capacidad, double inicial) {
        tEmbalse& e = gEmbalses[k];
        e.nombre = nombre;
        e.nudo = nudo;
        e.nudoVertido = nudo;
        e.colEvaporacion = 0;
        e.prioridad = 5;
        e.volInicial = inicial;
        e.volMaxSueltas = capacidad / 4;
        e.volMaxMes = fConstante(capacidad);
        // Month index 5 is February. For a capacity of 85 the limit drops to 72.25, still above
        // the target of 51 and the minimum of 8.5.
        e.volMaxMes[5] = capacidad * 0.85;  // flood reserve in February
        e.volObjetivoMes = fConstante(capacidad * 0.6);
        e.volMinMes = fConstante(capacidad * 0.1);
        e.evaporacionMes = fMeses({60, 35, 20, 18, 25, 45, 70, 95, 130, 160, 150, 110});
        e.tipoPerdidas = 2;
        const double cotas[] = {500, 505, 510, 515, 520, 525, 530, 535, 540, 545};
        for (long p = 1; p <= 10; ++p) {
            // Runs from 0 at the first point to 1 at the tenth, so the curve starts empty and ends
            // at full capacity. Area grows with the square and volume with the cube: for a
            // capacity of 85 the last point holds an area of 3.83 and a volume of 85.
            const double f = (p - 1) / 9.0;
            e.curva[p][1] = cotas[p - 1];
            e.curva[p][2] = std::round(f * f * 4.5 * capacidad) / 100;
            e.curva[p][3] = std::round(f * f * f * capacidad * 1000) / 1000;
        }
        // The reverse lookup, from network node to reservoir, has to agree with `e.nudo`.
        gEmbalseDeNudo[nudo] = static_cast<std::int16_t>(k);
    };
    embalse(1, "Embalse La Peña", 1, 85, 50);
    embalse(2, "Embalse Río Frío", 2, 140, 90);

    // Conduits.
    tCondu1& alto = gCondu1[1];
    alto.nombre = "Canal Alto";
    alto.nudoInicial = 1;
    alto.nudoFinal = 3;
    alto.prioridad = 3;
    alto.volMaxAnual = 60;
    alto.volMaxMes = fConstante(8);
    alto.volMinMes = fConstante(0);
    tCondu1& bajo = gCondu1[2];
    bajo.nombre = "Río Bajo";
    bajo.nudoInicial = 4;
    bajo.nudoFinal = 5;
    bajo.prioridad = 2;
    bajo.volMaxAnual = 900;
    bajo.volMaxMes = fConstante(200);
    bajo.volMinMes = fMeses({1.5, 1.5, 2, 2, 2, 2, 1.5, 1.5, 1, 1, 1, 1});
    // Goes with the monthly minimums above zero; Canal Alto, whose minimum is zero all year,
    // leaves this field alone.
    bajo.conVmin = 1;
    bajo.falloAdmisible = 10;
    tCondu2& frio = gCondu2[1];
    frio.nombre = "Río Frío";
    frio.nudoInicial = 2;
    frio.nudoFinal = 3;
    frio.prioridad = 1;
    frio.volMaxMes = fConstante(300);
    tCondu3& tramo = gCondu3[1];
    tramo.nombre = "Tramo Medio";
    tramo.nudoInicial = 3;
    tramo.nudoFinal = 4;
    tramo.prioridad = 1;
    tramo.volMaxMes = fConstante(250);

    // Demands with their intakes, and returns.
    auto toma = [&](long d, long k, const std::string& nombre, std::int16_t nudo, double anual, double retorno,
                    std::int16_t elementoRetorno, std::int16_t prioridad, const tMeses& reparto) {
        tToma& t = gUsos[d].tomas[k];
        t.nombre = nombre;
        t.nudoToma = nudo;
        t.volAnual = anual;
        t.coefRetorno = retorno;
        // The consumed share is what is left after the return and a fixed 5 % that goes to
        // neither: a return of 0.15 gives 0.80, and one of 0.7 gives 0.25.
        t.coefConsumo = 1 - retorno - 0.05;
        t.retorno = elementoRetorno;
        t.prioridad = prioridad;
        // `reparto` holds fractions of the annual volume, rounded here to three decimals: 22 a
        // year with 0.25 in July gives 5.5.
        for (long p = 1; p <= 12; ++p) t.volMes[p] = std::round(anual * reparto[p] * 1000) / 1000;
        // The last call sets the count, so a demand's intakes must be added in ascending order of
        // `k`.
        gUsos[d].numTomas = static_cast<std::int16_t>(k);
    };
    const tMeses riego = fMeses({0.02, 0, 0, 0, 0, 0.03, 0.08, 0.14, 0.22, 0.25, 0.18, 0.08});
    const tMeses urbano = fMeses({0.08, 0.08, 0.08, 0.08, 0.075, 0.08, 0.08, 0.085, 0.09, 0.095, 0.095, 0.085});
    gUsos[1].nombre = "Regadío Vega Alta";
    toma(1, 1, "Toma Canal Alto", 3, 22, 0.15, 1, 2, riego);
    toma(1, 2, "Toma Azud", 4, 14, 0.15, 1, 2, riego);
    gUsos[2].nombre = "Abastecimiento Villanueva";
    toma(2, 1, "Toma Villanueva", 1, 6.5, 0.7, 2, 1, urbano);
    gUsos[3].nombre = "Regadío Los Llanos";
    // Return element 0 with a zero coefficient means that this demand gives nothing back.
    toma(3, 1, "Toma Los Llanos", 4, 9, 0, 0, 3, riego);
    // A demand's monthly volume is the sum of its intakes, so this runs after all of them are
    // filled. Vega Alta in July: 5.5 + 3.5 = 9.
    for (long d = 1; d <= 3; ++d) {
        for (long p = 1; p <= 12; ++p) {
            double s = 0;
            for (long k = 1; k <= gUsos[d].numTomas; ++k) s += gUsos[d].tomas[k].volMes[p];
            gUsos[d].volMes[p] = s;
        }
    }
    // The irrigation of Vega Alta recharges the aquifer; Los Llanos pumps from it
    // when its volume is above 20 hm³.
    gUsos[1].acuiferoRecarga = 1;
    gUsos[1].accionRecarga = 1;
    gUsos[3].acuiferoBombeo = 1;
    gUsos[3].accionBombeo = 1;
    gUsos[3].parametroBombeo = 1;
    gUsos[3].umbralBombeo = 20;
    gUsos[3].volMaxBombeo = 1.5;
    // The counters of these sub-kinds, as the reader of the file raises them.
    gCuentasEspeciales[5] = 1;
    gCuentasEspeciales[6] = 1;
    gRetornos[1].nombre = "Retorno Vega";
    gRetornos[1].nudoEntrega = 4;
    gRetornos[2].nombre = "Retorno Villanueva";
    gRetornos[2].nudoEntrega = 4;

    // Hydro plant at the foot of Embalse Río Frío.
    tCentral& c = gCentrales[1];
    c.nombre = "Central El Salto";
    // These two network numbers have to match the plant's drawn lines below, which come from
    // Embalse Río Frío and go to Confluencia.
    c.nudoToma = 2;
    c.nudoDescarga = 3;
    c.volMinMes = 0;
    c.volMaxMes = 35;
    c.prioridad = 4;
    c.volObjetivoMes = fConstante(12);
    c.saltoBruto = 48.5;
    c.coefEnergia = 0.0022;

    // A single-cell aquifer under the plain of La Vega.
    tAcuifero& acuifero = gAcuiferos[1];
    acuifero.nombre = "Acuífero de la Vega";
    acuifero.tipo = 2;
    acuifero.controlBombeos = 1;
    acuifero.volUmbral = 20;
    acuifero.alfa = 0.035;
    acuifero.volInicial = 120.5;

    // Inflows from the two series of Apo.apo.
    gAportaciones[1].nombre = "Cabecera Río Frío";
    gAportaciones[1].nudoEntrada = 2;
    gAportaciones[1].columnaArchivo = 1;
    gAportaciones[2].nombre = "Arroyo Claro";
    gAportaciones[2].nudoEntrada = 1;
    gAportaciones[2].columnaArchivo = 2;

    // The drawing: node symbols, then lines.
    const long aFrio = fNudoDibujo(8, 1, 540, 760, "Cabecera Río Frío");
    const long aArroyo = fNudoDibujo(8, 2, 40, 740, "Arroyo Claro");
    const long uVega = fNudoDibujo(5, 1, 560, 330, "Regadío Vega Alta");
    const long uVilla = fNudoDibujo(5, 2, 40, 450, "Abastecimiento Villanueva");
    const long uLlanos = fNudoDibujo(5, 3, 120, 200, "Regadío Los Llanos");
    const long rVega = fNudoDibujo(6, 1, 560, 120, "Retorno Vega");
    const long rVilla = fNudoDibujo(6, 2, 140, 320, "Retorno Villanueva");
    const long central = fNudoDibujo(3, 1, 480, 520, "Central El Salto");
    // No line ends at the aquifer, so its drawing index is not kept.
    fNudoDibujo(7, 1, 220, 110, "Acuífero de la Vega");
    gEtiqNudoTamano[nFrio] = 12;
    gEtiqNudoEstilo[nFrio] = 1;
    gEtiqNudoEstilo[nPena] = 1;
    gEtiqNudoColor[nDesemb] = fRGB(0, 0, 160);

    // Classes 1, 2 and 3 correspond to `gCondu1`, `gCondu2` and `gCondu3`. Canal Alto comes before
    // Río Bajo because they are records 1 and 2 of the first table.
    pLineaDibujo(1, nPena, nConf, "Canal Alto");
    pLineaDibujo(1, nVega, nDesemb, "Río Bajo");
    pLineaDibujo(2, nFrio, nConf, "Río Frío");
    pLineaDibujo(3, nConf, nVega, "Tramo Medio");
    pLineaDibujo(9, aFrio, nFrio, "");
    pLineaDibujo(9, aArroyo, nPena, "");
    // One line per intake, in the order of demands and of intakes within each demand, running from
    // the network node to the demand.
    pLineaDibujo(10, nConf, uVega, "Toma Canal Alto");
    pLineaDibujo(10, nVega, uVega, "Toma Azud");
    pLineaDibujo(10, nPena, uVilla, "Toma Villanueva");
    pLineaDibujo(10, nVega, uLlanos, "Toma Los Llanos");
    pLineaDibujo(6, rVega, nVega, "");
    pLineaDibujo(6, rVilla, nVega, "");
    pLineaDibujo(11, nFrio, central, "");
    pLineaDibujo(12, central, nConf, "");

    // A title over the scheme.
    gNumTextos = 1;
    pDimensionarTextos(1);
    gTextoTexto[1] = "Cuenca del río Frío";
    gTextoVisible[1] = -1;
    gTextoPos(1, 1) = 20;
    gTextoPos(2, 1) = 830;
    gTextoTamano[1] = 16;
    gTextoFuente[1] = gFuenteDefecto;
    gTextoEstilo[1] = 1;

    // The view of the scheme: the whole drawing, the main window's usual size.
    gOpcionesPantalla[1] = -20;
    gOpcionesPantalla[2] = 880;
    gOpcionesPantalla[3] = 700;
    gOpcionesPantalla[4] = -900;
    gOpcionesPantalla[9] = 9000;
    gOpcionesPantalla[10] = 12000;

    // One chart file for all elements (with its selection file "DatGraf.txt") and a
    // column per intake in it.
    gOpSinArchUnico = 0;
    gOpTomasGraf = -1;

    gArchAportaciones = carpeta + "Apo.apo";
    pEscribirSeries(carpeta);
    // Two intakes for Vega Alta and one for each of the other two demands. The total is written by
    // hand and must follow any added or removed `toma` call.
    gNumTomas = 4;
    pListarTomas();
    // Only the series file has been written at this point, so the case is left marked as changed.
    gModificado = -1;
}

ResultadoCaso fGuardarCasoDemostracion(const std::string& carpeta) {
    pConstruirCasoDemostracion(carpeta);
    // Set after the build, which begins with a reset, and before the writers run.
    gArchFisico = carpeta + "Cuenca.rhs";
    return fEscribirArchivosCaso();
}

void pConstruirCasoOptimizacion(const std::string& carpeta) {
    pReiniciarCaso();
    gCarpetaCaso = carpeta;
    gModo = "Opti";
    gTipoEsquema = "rho";
    gEsquemaPropio = "SI";
    gTituloCaso = "Cuenca del río Frío (optimización)";
    gSubtituloCaso = "Caso de demostración: un embalse, dos regadíos y un retorno";
    gParticionOpti[0] = 1;
    gParticionOpti[1] = 4;
    gNumAnios = 4;
    gAnioInicial = 2001;
    gValoresControl[1] = 1;
    gValoresControl[2] = 1;
    gValoresControl[3] = 4;
    // Here the final node is counted: one reservoir plus two nodes make 3. The simulation case
    // counts its final node apart, in `gNumNudosFinales`.
    gNumNudosModelo = 3;
    gNumEmbalses = 1;
    gNumNudos = 2;
    gNumAportaciones = 2;
    gNumCondu1 = 2;
    gNumUsos = 2;
    gNumRetornos = 1;
    pDimensionarElementosOpt();

    // The network: the reservoir, a confluence and the final node, which comes last.
    const long nPena = fNudoRed(2, 120, 620, "Embalse La Peña");
    const long nConf = fNudoRed(1, 300, 400, "Confluencia");
    const long nDesemb = fNudoRed(4, 360, 100, "Desembocadura");

    tEmbalse& e = gEmbalses[1];
    e.nombre = "Embalse La Peña";
    e.nudo = 1;
    e.volMaxMes = fConstante(45);
    e.volMinMes = fConstante(5);
    const double superficies[10] = {0, 120, 260, 410, 560, 700, 830, 950, 1060, 1160};
    for (long p = 1; p <= 10; ++p) {
        e.curva[p][2] = superficies[p - 1];
        // Volumes rise in steps of 5 from 0 to 45, so the last point meets the monthly maximum set
        // above.
        e.curva[p][3] = 5.0 * (p - 1);
    }
    e.evaporacionMes = fMeses({30, 15, 10, 10, 15, 25, 40, 60, 90, 120, 110, 70});
    e.tipoPerdidas = 2;
    e.volInicial = 20;
    e.prioridad = 2;
    gEmbalseDeNudo[1] = 1;

    // One series file for both inflows, a column each.
    gApoArchivoUnico = -1;
    gArchAportaciones = carpeta + "Apo.apo";
    const char* aportaciones[] = {"Cabecera Río Frío", "Arroyo Claro"};
    for (long i = 1; i <= 2; ++i) {
        gAportaciones[i].nombre = aportaciones[i - 1];
        gAportaciones[i].nudoEntrada = static_cast<std::int16_t>(i);
        gAportaciones[i].columnaArchivo = static_cast<std::int16_t>(i);
        gAportaciones[i].factor = 1;
        // The inflows' file entries start after the reserved ones. Both name the same file, so
        // `gArchAportaciones` must be set before this loop.
        gArchivosPrn[gAportacionesReservadas + i] = gArchAportaciones;
    }

    tCondu1& alto = gCondu1[1];
    alto.nombre = "Canal Alto";
    alto.nudoInicial = 1;
    alto.nudoFinal = 2;
    alto.volMinMes = fConstante(0.5);
    alto.volMaxMes = fConstante(30);
    alto.conVmin = 1;
    alto.prioridad = 1;
    alto.falloAdmisible = 10;
    alto.porcNivel[1] = 30;
    alto.porcNivel[2] = 60;
    alto.porcNivel[3] = 100;
    alto.porcNivel[4] = 100;
    alto.numNiveles = 2;
    tCondu1& bajo = gCondu1[2];
    bajo.nombre = "Río Bajo";
    bajo.nudoInicial = 2;
    bajo.nudoFinal = 3;
    bajo.volMaxMes = fConstante(80);
    bajo.indCoste = 2;
    // Row 2 equals both this conduit's index and its `indCoste`; check this row if either changes.
    for (long p = 1; p <= 12; ++p) gCostesMesCondu1(2, p) = 0.5;
    bajo.prioridad = 3;

    const char* usos[] = {"Regadío Vega Alta", "Abastecimiento Villanueva"};
    const double anuales[] = {24, 6};
    // Percentages here, not the fractions of the simulation case; each set adds up to 100.
    const tMeses repartos[] = {fMeses({0, 0, 0, 0, 0, 5, 10, 15, 25, 25, 15, 5}), fConstante(100.0 / 12)};
    for (long d = 1; d <= 2; ++d) {
        tUso& u = gUsos[d];
        u.nombre = usos[d - 1];
        // Demand 1 draws from node 1 and demand 2 from node 2, as the two intake lines below show.
        u.nudoTomaOpt = static_cast<std::int16_t>(d);
        u.volAnualOpt = anuales[d - 1];
        for (long p = 1; p <= 12; ++p) {
            gDemandaMensual(d, p) = repartos[d - 1][p];
            // The division by 100 undoes the percentage: 24 a year with 25 in July gives 6.
            u.volMes[p] = anuales[d - 1] * repartos[d - 1][p] / 100;
        }
        u.prioridadOpt = static_cast<std::int16_t>(d == 1 ? 2 : 1);
        u.porcVolNivel[1] = 50;
        u.porcVolNivel[2] = 80;
        u.porcVolNivel[3] = 100;
        u.numNivelesOpt = 3;
        // Gives 10, 20 and 30 for the first three criteria and 0 for the rest.
        for (long c = 1; c <= 6; ++c) u.criteriosFallo[c] = c <= 3 ? 10.0 * c : 0.0;
    }
    gUsos[1].retornoOpt = 1;
    gUsos[1].coefRetornoOpt = 0.3;
    gRetornos[1].nombre = "Retorno Vega";
    gRetornos[1].nudoEntrega = 3;

    const long aFrio = fNudoDibujo(8, 1, 40, 760, aportaciones[0]);
    const long aArroyo = fNudoDibujo(8, 2, 480, 520, aportaciones[1]);
    const long uVega = fNudoDibujo(5, 1, 560, 330, usos[0]);
    const long uVilla = fNudoDibujo(5, 2, 40, 450, usos[1]);
    const long rVega = fNudoDibujo(6, 1, 560, 120, "Retorno Vega");
    gEtiqNudoEstilo[nPena] = 1;
    gEtiqNudoColor[nDesemb] = fRGB(0, 0, 160);
    pLineaDibujo(1, nPena, nConf, "Canal Alto");
    pLineaDibujo(1, nConf, nDesemb, "Río Bajo");
    pLineaDibujo(9, aFrio, nPena, "");
    pLineaDibujo(9, aArroyo, nConf, "");
    pLineaDibujo(10, nPena, uVega, "");
    pLineaDibujo(10, nConf, uVilla, "");
    pLineaDibujo(6, rVega, nDesemb, "");

    gOpcionesPantalla[1] = -20;
    gOpcionesPantalla[2] = 880;
    gOpcionesPantalla[3] = 700;
    gOpcionesPantalla[4] = -900;
    gOpcionesPantalla[9] = 9000;
    gOpcionesPantalla[10] = 12000;
    // Writes the same name and contents as the simulation case, so both cases can be saved in one
    // folder and share the file.
    pEscribirSeries(carpeta);
    gModificado = -1;
}

ResultadoCaso fGuardarCasoOptimizacion(const std::string& carpeta) {
    pConstruirCasoOptimizacion(carpeta);
    gArchFisico = carpeta + "Cuenca.rho";
    return fEscribirArchivosCaso();
}

}  // namespace velk
