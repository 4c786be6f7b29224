/*
 * Exercises the design check of a case by filling the global case tables by hand and looking at
 * what comes out. The fixture fixes the clock, folder and title, so a whole report can be compared
 * line by line. Tests then either take the bare findings as (class, number, kind) triples from
 * fHallazgos, or run pComprobarOru and inspect the report file, the recorded message boxes and
 * globals such as gExito. Element tables are indexed from 1 and sized from their counts, so a test
 * sets the counts first, calls pDimensionarElementos next and fills records last.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/control.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/topologia.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class Control : public prueba::PruebaVelk {
protected:
    // The fixed date is the one spelled out in the header line of kBloque, and the title is the
    // one in its heading. Changing either here breaks the exact comparison of the report.
    void SetUp() override {
        PruebaVelk::SetUp();
        pUsarReloj([] { return FechaHora{2009, 3, 25, 14, 5}; });
        gCarpetaCaso = carpetaTexto();
        gTituloCaso = "Cuenca";
    }
    void TearDown() override {
        // Drops the test's clock. One test installs a lambda that refers to its own local
        // variable, which must not be called once that test has ended.
        pUsarReloj({});
        PruebaVelk::TearDown();
    }
    // A case with one of each finding the report below lists.
    void pCasoConProblemas() {
        // Counts go in before pDimensionarElementos and records after it. Node 4 is counted here
        // but no record below touches it, so it has neither an outgoing nor an incoming line and
        // yields kinds 1 and 2.
        gNumNudosPorClase[10] = 4;
        gTipoNudoRed(0, 3) = 4;  // node 3 is a final node
        gNumNudosModelo = 2;
        gNumEmbalses = 1;
        gNumNudos = 1;
        gNumCondu1 = 4;
        gNumAportaciones = 1;
        gNumCentrales = 2;
        pDimensionarElementos();
        gEmbalses[1].nudo = 1;
        gEmbalses[1].nudoVertido = 1;
        auto condu = [](int i, std::int16_t a, std::int16_t b, std::int16_t vmin) {
            gCondu1[i].nudoInicial = a;
            gCondu1[i].nudoFinal = b;
            gCondu1[i].conVmin = vmin;
        };
        // Conduits 1 and 2 run opposite ways between nodes 1 and 2, but only conduit 1 sets
        // conVmin, so only it gets kind 2. Conduit 3 feeds the final node 3, and conduit 4 starts
        // and ends at node 2, which is kind 3.
        condu(1, 1, 2, 1);
        condu(2, 2, 1, 0);
        condu(3, 2, 3, 0);
        condu(4, 2, 2, 0);
        gAportaciones[1].nudoEntrada = 1;
        // Columns count from 1, so 0 gives the inflow its kind 2.
        gAportaciones[1].columnaArchivo = 0;
        gCentrales[1] = tCentral{};
        gCentrales[1].nudoToma = 2;
        gCentrales[1].nudoDescarga = 1;
        // The upper limit is inclusive: 0.3 passes for plant 1, while 0.30001 on plant 2 is
        // reported as kind 2.
        gCentrales[1].coefEnergia = 0.3;
        gCentrales[2] = gCentrales[1];
        gCentrales[2].nudoDescarga = 3;
        gCentrales[2].coefEnergia = 0.30001;
    }
    // Splits the report at each CR LF and converts every line from code page 1252, so that
    // accented text compares equal to the literals in this source. The separators themselves are
    // dropped.
    std::vector<std::string> fInforme() const {
        std::string bytes;
        EXPECT_TRUE(fLeerBytes(carpeta / "ControlVelk.txt", bytes));
        std::vector<std::string> r;
        std::size_t desde = 0;
        for (auto fin = bytes.find("\r\n"); fin != std::string::npos; fin = bytes.find("\r\n", desde)) {
            r.push_back(fDe1252(bytes.substr(desde, fin - desde)));
            desde = fin + 2;
        }
        // After the loop, desde stands just past the last CR LF. For "ab\r\nc" it would be 4
        // against a size of 5, so a last line without its ending fails here instead of being
        // silently lost.
        EXPECT_EQ(desde, bytes.size()) << "every line ends in CR LF";
        return r;
    }
    // The findings of a run as (class, number, kind) triples.
    std::set<Hallazgo> fHallazgos(const std::string& tipo = "") { return fHallazgosOru(tipo); }
};

// One run's block for pCasoConProblemas: five header lines, the first of them blank, then six
// findings. Adjacent literals without a comma between them form a single line, so a comma added or
// lost changes the number of lines expected.
const std::vector<std::string> kBloque = {
    "",
    "Errores de diseño del caso: Cuenca",
    "***************************",
    "",
    "Fecha y hora:  25 / 03 / 09 - 14:05",
    "Problema en la definición del Oru en nudo 4, error clase 1.  (sin líneas salientes).",
    "Problema en la definición del Oru en nudo 4, error clase 2.  (sin líneas entrantes).",
    "Problema en la definición del Oru en conducción tipo 1 1, error clase 2.  (con inicio y fin invertidos a los de "
    "otra conducción).",
    "Problema en la definición del Oru en conducción tipo 1 4, error clase 3.  (número de inicio o fin menor que 0, o "
    "inicio igual a fin).",
    "Problema en la definición del Oru en aportación 1, error clase 2.  (la columna de datos es menor que 1.).",
    "Problema en la definición del Oru en central hidroeléctrica 2, error clase 2.  (el coeficiente de energía es 0, "
    "negativo o mayor que 0,3).",
};

// Every kind a class records says, between the parentheses, what is wrong.
TEST_F(Control, CadaHallazgoDiceQueEstaMal) {
    const struct {
        int clase;
        // The bare classes 3 to 6 are conduit classes as well: the tests below use 3 for type 2
        // and 6 for type 5, one above the type number.
        std::vector<int> tipos;
    } kRegistrados[] = {{kCtlNudo, {1, 2}}, {kCtlEmbalse, {1, 2}}, {kCtlCondu1, {1, 2, 3}}, {3, {2, 3}},
                        {4, {2, 3}},        {5, {2, 3}},           {6, {2, 3}},                {kCtlAportacion, {1, 2, 3, 4}},
                        {kCtlUso, {1, 2, 3, 4}}, {kCtlCentral, {2, 3}}, {kCtlRecarga, {2, 3, 4}},
                        {kCtlBombeo, {2, 3}},    {kCtlRetorno, {1}}};
    for (const auto& r : kRegistrados)
        for (int tipo : r.tipos) {
            // The casts are required because brace initialisation refuses to narrow a non-constant
            // int to 16 bits. A kind with no description would leave empty parentheses in the
            // line, which is what the search for "()" detects.
            const std::string linea = fLineaHallazgo({static_cast<std::int16_t>(r.clase), 1, static_cast<std::int16_t>(tipo)});
            EXPECT_EQ(linea.find("()"), std::string::npos) << linea;
        }
    const struct {
        int clase, tipo;
        const char* descripcion;
    } kDescripciones[] = {
        {kCtlCentral, 3, "el nudo de toma es 0 o negativo, o el de descarga es negativo"},
        {kCtlRecarga, 2, "tiene acuífero pero ninguna acción elemental"},
        {kCtlRecarga, 3, "el nudo de toma es 0, negativo o mayor que el máximo"},
        {kCtlRecarga, 4, "el acuífero es 0, negativo o mayor que la cantidad de acuíferos"},
        {kCtlBombeo, 2, "con igual nudo de entrega que otro bombeo"},
        {kCtlBombeo, 3, "el nudo de entrega es 0, negativo o mayor que el máximo"},
        {kCtlRetorno, 1, "el nudo de entrega es 0, negativo o mayor que el máximo"},
    };
    // The element's name is looked up as text 1640 plus the class, so class 3 reads text 1643. The
    // numbering of the classes and of those texts has to move together.
    for (const auto& d : kDescripciones)
        EXPECT_EQ(fLineaHallazgo({static_cast<std::int16_t>(d.clase), 1, static_cast<std::int16_t>(d.tipo)}),
                  "Problema en la definición del Oru en " + fTexto(1640 + d.clase) + " 1, error clase " +
                      std::to_string(d.tipo) + ".  (" + d.descripcion + ").");
}

TEST_F(Control, ElInformeTieneLasLineasExactasYCreceConCadaCorrida) {
    pCasoConProblemas();
    // The header's time is taken before the warning is shown.
    std::size_t avisosAlFechar = 99;
    // This clock also acts as a probe, noting how many boxes had been shown when the time was
    // asked for. The starting value 99 makes the test fail if the clock is never read, and the
    // date repeats the fixture's so that kBloque still matches.
    pUsarReloj([&] {
        avisosAlFechar = interaccion.mostrados.size();
        return FechaHora{2009, 3, 25, 14, 5};
    });
    EXPECT_FALSE(pComprobarOru(""));
    EXPECT_EQ(avisosAlFechar, 0u);
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(fInforme(), kBloque);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);  // once per run, not once per finding
    EXPECT_EQ(interaccion.mostrados[0].texto, "Problemas en la definición del sistema.  Vea el archivo de control.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Error en los datos");
    EXPECT_EQ(gArchControl, carpetaTexto() + "ControlVelk.txt");
    // A run with findings also puts the report in the first slot of the result files and enables
    // the matching menu entry.
    EXPECT_EQ(gArchVerResultados[0], gArchControl);
    EXPECT_TRUE(gEstadoMenus.fHabilitado("mnuVerArchResultados(0)"));

    // A second run appends its block to the first one, giving 22 lines, and shows its own box.
    pComprobarOru("");
    auto dos = kBloque;
    dos.insert(dos.end(), kBloque.begin(), kBloque.end());
    EXPECT_EQ(fInforme(), dos);
    EXPECT_EQ(interaccion.mostrados.size(), 2u);
}

TEST_F(Control, UnCasoSinErroresBorraElInformeAnterior) {
    pCasoConProblemas();
    pComprobarOru("");
    ASSERT_TRUE(fs::exists(carpeta / "ControlVelk.txt"));
    // Being opposed is no finding without a minimum volume, so clearing conVmin is enough to cure
    // conduit 1. The edits that follow cure the other findings one by one.
    gCondu1[1].conVmin = 0;
    gCondu1[4].nudoFinal = 4;
    gAportaciones[1].columnaArchivo = 1;
    // The inflow's column 1 must also lie within the number of series, so the series count has to
    // be at least 1.
    gNumSeriesApo = 1;
    gCentrales[2].coefEnergia = 0.2;
    gAportaciones[1].nudoEntrada = 4;  // node 4 gets an inflow...
    gCondu1[4].nudoInicial = 1;        // ...and nothing leaves it
    gTipoNudoRed(0, 4) = 4;            // unless it is a final node
    gNumNudosModelo = 4;
    auto h = fHallazgos();
    // Prints each finding that is left as its report line, so a failure tells which cure did not
    // work.
    for (const auto& x : h) ADD_FAILURE() << fLineaHallazgo(x);
    // Forgets the box of the first run, so that the check for no boxes concerns the second run
    // alone.
    interaccion.pLimpiar();
    EXPECT_TRUE(pComprobarOru(""));
    EXPECT_EQ(gExito, 1);
    EXPECT_FALSE(fs::exists(carpeta / "ControlVelk.txt"));
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(Control, SinErroresBorraElInformeDeLaCarpetaDelCasoYNoElDeOtra) {
    // A save as checks in the new folder while the names still point at the old case.
    const fs::path otra = carpeta / "otra";
    fs::create_directories(otra);
    ASSERT_TRUE(fEscribirBytes(otra / "ControlVelk.txt", "viejo\r\n"));
    ASSERT_TRUE(fEscribirBytes(carpeta / "ControlVelk.txt", "viejo\r\n"));
    // gArchControl names the other folder while gCarpetaCaso still names this one. The deletion
    // has to follow gCarpetaCaso, or it would remove another case's report.
    gArchControl = (otra / "ControlVelk.txt").string();
    gNumAportaciones = 1;
    gNumNudosModelo = 1;
    pDimensionarElementos();
    gAportaciones[1].nudoEntrada = 1;
    gAportaciones[1].columnaArchivo = 1;
    gNumSeriesApo = 1;
    // The report is only deleted when there is nothing to report, so the case must be free of
    // findings for the rest to mean anything.
    ASSERT_TRUE(fHallazgos().empty());
    EXPECT_TRUE(pComprobarOru(""));
    EXPECT_FALSE(fs::exists(carpeta / "ControlVelk.txt"));
    EXPECT_TRUE(fs::exists(otra / "ControlVelk.txt"));
}

// The new block is added to the existing text, so a report that exists but cannot be read must
// stop the write. Treating it as empty would replace the earlier blocks.
TEST_F(Control, UnInformeIlegibleNoSePierde) {
    pCasoConProblemas();
    const fs::path informe = carpeta / "ControlVelk.txt";
    ASSERT_TRUE(fEscribirBytes(informe, "bloque anterior\r\n"));
    pUsarFallaLectura([&](const fs::path& ruta) { return ruta == informe; });
    std::string bytes;
    // Confirms that the simulated failure really applies to this path before the check depends on
    // it.
    EXPECT_FALSE(fLeerBytes(informe, bytes));
    EXPECT_FALSE(pComprobarOru(""));
    // The failure has to be lifted before the file is read back below.
    pUsarFallaLectura({});
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(interaccion.mostrados.back().titulo, "Problema");
    ASSERT_TRUE(fLeerBytes(informe, bytes));
    EXPECT_EQ(bytes, "bloque anterior\r\n");
}

TEST_F(Control, ElNumeroDeNudosDelModeloNoSeRebaja) {
    pCasoConProblemas();
    gNumNudosModelo = 5;  // higher than every conduit's end node
    gNumRetornos = 1;
    // pDimensionarElementos ran before this return was counted, so its table is sized by hand.
    gRetornos.redim(1);
    gRetornos[1].nudoEntrega = 4;
    auto h = fHallazgos();
    EXPECT_FALSE(h.count({kCtlRetorno, 1, 1}));
    pComprobarOru("");
    EXPECT_EQ(gNumNudosModelo, 5);
    // With 5 model nodes, delivery to node 4 is in range and delivery to node 6 is not, although
    // no conduit ends beyond node 3.
    gRetornos[1].nudoEntrega = 6;
    EXPECT_TRUE(fHallazgos().count({kCtlRetorno, 1, 1}));
}

TEST_F(Control, NumerosFueraDeRangoSeRegistranSinFallar) {
    gNumNudosPorClase[10] = 2;
    gNumNudosModelo = 2;
    gNumNudos = 2;
    gNumCondu2 = gNumBombeos = gNumRecargas = 2;
    gNumAportaciones = 1;
    pDimensionarElementos();
    // Numbers like -300 and 32000 must become findings and never be used as table positions. The
    // two conduits are also opposed, and only the second sets conVmin, so only the second gets
    // kind 2.
    gCondu2[1].nudoInicial = -300;
    gCondu2[1].nudoFinal = 32000;
    gCondu2[2].nudoInicial = 32000;
    gCondu2[2].nudoFinal = -300;
    gCondu2[2].conVmin = 1;
    // A shared delivery node is reported on both pumpings even when the node itself is invalid, so
    // number 1 gets kinds 2 and 3 together.
    gBombeos[1].nudoEntrega = -7;
    gBombeos[2].nudoEntrega = -7;
    gRecargas[1].acuifero = 3;  // no aquifer 3, no elementary action
    gRecargas[1].nudoToma = 1;
    // Aquifer 0 is kind 4 but not kind 2, since a missing elementary action matters only when an
    // aquifer is named. Node 3 exceeds the 2 model nodes, hence kind 3.
    gRecargas[2].acuifero = 0;
    gRecargas[2].nudoToma = 3;
    gAportaciones[1].nudoEntrada = 1;
    gAportaciones[1].columnaArchivo = 1;
    auto h = fHallazgos();
    EXPECT_TRUE(h.count({3, 1, 3}));
    EXPECT_FALSE(h.count({3, 1, 2}));  // opposed, but without a minimum volume
    EXPECT_TRUE(h.count({3, 2, 2}));
    EXPECT_TRUE(h.count({kCtlBombeo, 1, 2}) && h.count({kCtlBombeo, 2, 2}));
    EXPECT_TRUE(h.count({kCtlBombeo, 1, 3}));
    EXPECT_TRUE(h.count({kCtlRecarga, 1, 2}) && h.count({kCtlRecarga, 1, 4}));
    EXPECT_FALSE(h.count({kCtlRecarga, 1, 3}));
    EXPECT_TRUE(h.count({kCtlRecarga, 2, 3}) && h.count({kCtlRecarga, 2, 4}));
    EXPECT_FALSE(h.count({kCtlRecarga, 2, 2}));
    // Counts larger than the arrays are looked at as far as the records go.
    gNumCondu2 = 40;
    EXPECT_NO_THROW(fHallazgos());
}

TEST_F(Control, ConductosIgualesOpuestosYDeIgualInicioYFin) {
    gNumCondu1 = 2;
    gNumCondu2 = 1;
    gNumCondu5 = 2;
    pDimensionarElementos();
    // Two type-1 conduits with the same start and end are both reported as kind 1.
    gCondu1[1].nudoInicial = gCondu1[2].nudoInicial = 1;
    gCondu1[1].nudoFinal = gCondu1[2].nudoFinal = 2;
    gCondu2[1].nudoInicial = gCondu2[1].nudoFinal = 3;
    // Opposed type-5 conduits are both reported although the test sets no minimum volume, unlike
    // types 1 and 2.
    gCondu5[1].nudoInicial = 4;
    gCondu5[1].nudoFinal = 5;
    gCondu5[2].nudoInicial = 5;
    gCondu5[2].nudoFinal = 4;
    auto h = fHallazgos();
    EXPECT_TRUE(h.count({2, 1, 1}) && h.count({2, 2, 1}));
    EXPECT_FALSE(h.count({3, 1, 3}));  // equal ends are not tested for type 2
    EXPECT_TRUE(h.count({6, 1, 2}) && h.count({6, 2, 2}));
}

TEST_F(Control, DemandasMargenMensualYAnualYBombeo) {
    gNumUsos = 1;
    gNumNudosModelo = 3;
    pDimensionarElementos();
    // This reference points into gUsos, so the table must not be resized while it is in use.
    tUso& u = gUsos[1];
    u.numTomas = 1;
    u.tomas[1].nudoToma = 2;
    for (int j = 1; j <= 12; ++j) {
        u.volMes[j] = 10;
        u.tomas[1].volMes[j] = 10;
    }
    // The month is within its tolerance, so kind 2 stays away, but the year adds up to 119.9995
    // against 120 and that already gives kind 3. The yearly margin is therefore the tighter one.
    u.tomas[1].volMes[3] = 9.9995;  // 0.0005 short in one month
    auto h = fHallazgos();
    EXPECT_FALSE(h.count({kCtlUso, 1, 2}));
    EXPECT_TRUE(h.count({kCtlUso, 1, 3}));
    // A gap of 0.002 exceeds the monthly tolerance, which thus lies between 0.0005 and 0.002.
    u.tomas[1].volMes[3] = 9.998;
    EXPECT_TRUE(fHallazgos().count({kCtlUso, 1, 2}));
    // Pumping counts only with both its aquifer and its elementary action.
    u.volMaxBombeo = 1;
    u.acuiferoBombeo = 1;
    EXPECT_TRUE(fHallazgos().count({kCtlUso, 1, 2}));
    // With aquifer and action both set, the pumping covers the 0.002 gap and both volume findings
    // disappear.
    u.accionBombeo = 1;
    h = fHallazgos();
    EXPECT_FALSE(h.count({kCtlUso, 1, 2}) || h.count({kCtlUso, 1, 3}));
    // Intake count and intake node range.
    u.tomas[1].nudoToma = 4;
    EXPECT_TRUE(fHallazgos().count({kCtlUso, 1, 4}));
    u.numTomas = 0;
    EXPECT_TRUE(fHallazgos().count({kCtlUso, 1, 1}));
    // In "Opti" mode a demand without intakes is no finding.
    gModo = "Opti";
    EXPECT_FALSE(fHallazgos().count({kCtlUso, 1, 1}));
}

TEST_F(Control, NudosFinalesEmbalsesYEsquemasImportados) {
    gNumNudosPorClase[10] = 2;
    gNumNudosRed = 2;
    gTipoNudoRed(0, 2) = 4;
    gNumEmbalses = 1;
    gNumNudosModelo = 1;
    gNumRetornos = 1;
    pDimensionarElementos();
    gEmbalses[1].nudo = 1;
    // In simulation the spill counts as the reservoir's outlet but not as an inflow to the final
    // node, so node 2 still gets kind 2. Being final spares it kind 1.
    gEmbalses[1].nudoVertido = 2;  // only outlet: a spill to a final node
    auto h = fHallazgos();
    EXPECT_FALSE(h.count({kCtlEmbalse, 1, 1}));
    EXPECT_TRUE(h.count({kCtlEmbalse, 1, 2}));
    EXPECT_FALSE(h.count({kCtlNudo, 2, 1}));
    EXPECT_TRUE(h.count({kCtlNudo, 2, 2}));
    gRetornos[1].nudoEntrega = 0;  // something delivers to node 0
    EXPECT_TRUE(fHallazgos("").count({kCtlNudo, 2, 2}));
    // For an "re2" scheme, a delivery to node 0 is accepted as feeding the final nodes.
    EXPECT_FALSE(fHallazgos("re2").count({kCtlNudo, 2, 2}));
    // The mode swaps the reservoir's findings: the spill alone no longer avoids kind 1, and kind 2
    // is not raised.
    gModo = "Opti";
    h = fHallazgos();
    EXPECT_TRUE(h.count({kCtlEmbalse, 1, 1}));
    EXPECT_FALSE(h.count({kCtlEmbalse, 1, 2}));
}

TEST_F(Control, CuentasDeNudosYModoDesconocido) {
    gNumNudosPorClase[10] = 5;
    gTipoNudoRed(0, 5) = 4;
    gNumEmbalses = 1;
    gNumAportaciones = 1;
    pDimensionarElementos();
    pComprobarOru("");
    // The check derives these counts itself: 5 network nodes less 1 final node leave 4 model
    // nodes, and less 1 reservoir leave 3 in gNumNudos.
    EXPECT_EQ(gNumNudosRed, 5);
    EXPECT_EQ(gNumNudosFinales, 1);
    EXPECT_EQ(gNumNudosModelo, 4);
    EXPECT_EQ(gNumNudos, 3);

    // A check that cannot run does not answer "no finding", whatever gExito held.
    gNumNudosModelo = 0;
    gModo = "X";
    gExito = 1;
    interaccion.pLimpiar();
    EXPECT_FALSE(pComprobarOru(""));
    EXPECT_EQ(gExito, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Modo debe ser Sim u Opti.");

    // Without inflows: the separate box, which is no report line.
    gModo = "Sim";
    gNumAportaciones = 0;
    interaccion.pLimpiar();
    pComprobarOru("");
    // The first box is examined because the box about the findings may follow it.
    EXPECT_EQ(interaccion.mostrados.front().texto, "Tiene que existir al menos una aportación.");
}

TEST_F(Control, InformeQueNoSePuedeEscribir) {
    pCasoConProblemas();
    // The folder does not exist, so the report cannot be created. The run must still fail with
    // gExito at 0 and end with a "Problema" box.
    gCarpetaCaso = carpetaTexto() + "no-existe/";
    EXPECT_FALSE(pComprobarOru(""));
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(interaccion.mostrados.back().titulo, "Problema");
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

TEST_F(Control, ColumnasYArchivosDeAportaciones) {
    gNumAportaciones = 2;
    gNumNudosModelo = 3;
    pDimensionarElementos();
    gNumSeriesApo = 2;
    for (int b = 1; b <= 2; ++b) gAportaciones[b].nudoEntrada = 1;
    gAportaciones[1].columnaArchivo = 2;
    // Two series exist, so column 2 is the last valid one and column 3 gives kind 3.
    gAportaciones[2].columnaArchivo = 3;
    auto h = fHallazgos();
    EXPECT_FALSE(h.count({kCtlAportacion, 1, 3}));
    EXPECT_TRUE(h.count({kCtlAportacion, 2, 3}));
    // An optimisation case with a series file per inflow looks for the file instead.
    gModo = "Opti";
    // An inflow's series file sits at gAportacionesReservadas plus its number. Only inflow 1 gets
    // a name, so inflow 2 is reported as kind 4 and its column is no longer looked at.
    gArchivosPrn[gAportacionesReservadas + 1] = "a.apo";
    h = fHallazgos();
    EXPECT_FALSE(h.count({kCtlAportacion, 1, 4}));
    EXPECT_TRUE(h.count({kCtlAportacion, 2, 4}));
    EXPECT_FALSE(h.count({kCtlAportacion, 2, 3}));
    // With the single-file flag set, the column check returns even in "Opti" mode, and the missing
    // file per inflow stops being a finding.
    gApoArchivoUnico = -1;
    h = fHallazgos();
    EXPECT_FALSE(h.count({kCtlAportacion, 2, 4}));
    EXPECT_TRUE(h.count({kCtlAportacion, 2, 3}));
}

}  // namespace
}  // namespace velk
