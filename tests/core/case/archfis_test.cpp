/*
 * These tests fill the global case tables with a small but complete case, write it with
 * pCrearArchFis, empty the tables, read the file back with pLeerArchFis and compare tables and
 * bytes. Others compare single lines of the file, the corrections and notices of the writer, its
 * refusals, and the refusal by fAbrirCaso of files that are no case. Case data and paths pass
 * between the steps through globals, so gArchFisico and gCarpetaCaso have to be set before each
 * write and again after a reset. Messages are not shown to a user but collected in
 * interaccion.mostrados, whose count and order the tests check.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include <filesystem>
#include <string>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/session/abrir.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// The step is counted from month 1, so January is already one step above the base: base 100 and
// step 1 give 101 to 112. Position 13 is left alone.
void pMeses(tMeses& t, double base, double paso = 0) {
    for (long m = 1; m <= 12; ++m) t[m] = base + paso * m;
}

// A drawing of `modelo` network nodes (the first `embalses` of them reservoirs) and
// `finales` final nodes after them.
void pRed(int modelo, int embalses, int finales) {
    // The count takes in the final nodes. pRed(5, 1, 1) gives 6 nodes with the types 2, 1, 1, 1, 1
    // and 4.
    gNumNudosPorClase[10] = static_cast<std::int16_t>(modelo + finales);
    for (int i = 1; i <= modelo + finales; ++i)
        gTipoNudoRed(0, i) = static_cast<std::int16_t>(i <= embalses ? 2 : (i <= modelo ? 1 : 4));
}

// A case with one element of every class that the physical data file writes here,
// with the derived fields as the reader sets them.
void pCasoCompleto() {
    gTituloCaso = "Cuenca del Río Frío";
    gSubtituloCaso = "Caso de ensayo, año 2026";
    gNumAnios = 10;
    gAnioInicial = 1990;
    for (long c = 1; c <= 5; ++c) gValoresControl[c] = static_cast<std::int16_t>(c);
    gValoresControl[3] = 10;
    // The counts and the network are set before pDimensionarElementos, and the elements are filled
    // after it; keep this order when adding a class.
    gNumEmbalses = 1;
    gNumCondu1 = gNumCondu2 = gNumCondu3 = gNumCondu4 = gNumCondu5 = 1;
    gNumUsos = 2;
    gNumRetornos = 1;
    gNumCentrales = 1;
    gNumRecargas = 1;
    gNumAportaciones = 1;
    gNumBombeos = 1;
    gNumGruposIsoFis = 3;
    gNumNudosModelo = 5;
    pRed(5, 1, 1);
    pDimensionarElementos();
    gNumNudos = 4;

    tEmbalse& e = gEmbalses[1];
    e.nombre = "Embalse Peñón";
    e.nudo = 1;
    e.nudoVertido = 2;
    e.colAportacion = 3;
    e.colEvaporacion = 4;
    e.prioridad = 7;
    e.coefInfiltracion[1] = 0.5;
    e.coefInfiltracion[2] = 0.25;
    // Small enough to be written in exponent form; the header test expects it as 1E-05.
    e.coefInfiltracion[3] = 1e-5;
    e.acuiferoInfiltracion = 1;
    e.accionInfiltracion = 2;
    e.volInicial = 12.75;
    e.volMaxSueltas = 300;
    pMeses(e.volMaxMes, 100, 1);
    pMeses(e.volObjetivoMes, 50.125, 1);
    pMeses(e.volMinMes, 5.5);
    for (long p = 1; p <= 10; ++p) {
        e.curva[p][1] = 400 + p;
        e.curva[p][2] = 10.5 * p;
        e.curva[p][3] = 2.25 * p;
    }
    pMeses(e.evaporacionMes, 0, 1.5);
    e.tipoPerdidas = 5;

    tCondu1& c1 = gCondu1[1];
    c1.nombre = "Canal Alto  ";  // blanks at its end
    c1.volMaxAnual = 123.45;
    c1.indicadorAlarma = 2;
    c1.modoIndicador = 1;
    c1.nudoInicial = 1;
    c1.nudoFinal = 2;
    c1.prioridad = 3;
    c1.indCoste = 2;
    c1.coste = 250;
    pMeses(c1.volMinMes, 1.5);
    c1.falloAdmisible = 12.5;
    pMeses(c1.volMaxMes, 150, 10);
    // Derived from the minima: 1 here and in conduit type 3, whose minima are above 0, and left
    // unset in types 2 and 4, whose minima are 0.
    c1.conVmin = 1;

    tCondu2& c2 = gCondu2[1];
    c2.nombre = "Río Azúcar";
    c2.nudoInicial = 2;
    c2.nudoFinal = 3;
    c2.prioridad = 4;
    pMeses(c2.volMinMes, 0);
    c2.falloAdmisible = 0;
    pMeses(c2.volMaxMes, 20.125);
    c2.acuiferoInfiltracion = 1;
    c2.accionInfiltracion = 1;
    c2.coefInfiltracion[1] = 0.1;
    c2.coefInfiltracion[2] = 0.2;
    c2.coefInfiltracion[3] = 0.3;

    tCondu3& c3 = gCondu3[1];
    c3.nombre = "Derivación Ñandú";
    c3.nudoInicial = 3;
    c3.nudoFinal = 4;
    c3.prioridad = 5;
    pMeses(c3.volMinMes, 0.25);
    c3.falloAdmisible = 5;
    pMeses(c3.volMaxMes, 1000);
    c3.conVmin = 1;
    c3.acuiferoInfiltracion = 1;
    c3.accionInfiltracion = 3;
    c3.parametroControl = 2;

    tCondu4& c4 = gCondu4[1];
    c4.nombre = "Canal Bajo";
    c4.volMaxAnual = 99.5;
    c4.nudoInicial = 1;
    c4.nudoFinal = 6;  // a final node: written as 0
    c4.prioridad = 2;
    c4.indCoste = 1;
    c4.coste = 12;
    pMeses(c4.volMinMes, 0);
    c4.falloAdmisible = 2.5;
    pMeses(c4.volMaxMes, 40, 1);
    c4.cotaInicial = 410.25;
    c4.cotaFinal = 380.5;
    c4.numPuntos = 4;
    // Four points are filled and the rest stay at 0; the file still carries ten values per column,
    // the last six as 0.000.
    for (long p = 1; p <= 4; ++p) {
        c4.tablaCotaVolumen[p][1] = p * 1.5;
        c4.tablaCotaVolumen[p][2] = p * 3.25;
    }
    // Both follow from the end nodes: node 1 is the node of reservoir 1, while node 6 belongs to
    // no reservoir.
    c4.embalseInicial = 1;
    c4.embalseFinal = 0;

    tCondu5& c5 = gCondu5[1];
    c5.nombre = "Túnel";
    c5.nudoInicial = 4;
    c5.nudoFinal = 5;
    c5.cotaInicial = 300;
    c5.cotaFinal = 290.75;
    c5.numPuntos = 3;
    for (long p = 1; p <= 3; ++p) {
        c5.tablaCotaVolumen[p][1] = p;
        c5.tablaCotaVolumen[p][2] = p * 0.5;
    }

    for (long d = 1; d <= 2; ++d) {
        tUso& u = gUsos[d];
        u.nombre = d == 1 ? "Riego Ébano" : "Abastecimiento";
        pMeses(u.volMes, 3);
        // Position 13 holds the year's total, 12 months of 3.
        u.volMes[13] = 36;
        u.acuiferoRecarga = static_cast<std::int16_t>(d == 1 ? 1 : 0);
        u.accionRecarga = 1;
        u.acuiferoBombeo = 2;
        // Only demand 1 pumps. Demand 2 names an aquifer too, but with action 0 it gets no pumping
        // entry in the element list that the round trip checks.
        u.accionBombeo = static_cast<std::int16_t>(d == 1 ? 1 : 0);
        u.parametroBombeo = 1;
        u.umbralBombeo = 0.75;
        u.volMaxBombeo = 4.5;
        for (long c = 1; c <= 6; ++c) u.criteriosFallo[c] = 10.0 * c;
        u.numTomas = static_cast<std::int16_t>(d == 1 ? 2 : 1);
        for (long k = 1; k <= u.numTomas; ++k) {
            tToma& t = u.tomas[k];
            t.nombre = "Toma " + std::to_string(d) + "." + std::to_string(k);
            t.nudoToma = static_cast<std::int16_t>(k + 1);
            t.cotaToma = 395.5;
            t.volAnual = 24.25;
            // The coefficient goes with the return element: an intake without one must have 0,
            // since the writer sets any other value to 0 and the round trip would then differ.
            t.retorno = static_cast<std::int16_t>(k == 1 ? 1 : 0);
            t.coefRetorno = k == 1 ? 0.3 : 0;
            t.coefConsumo = 0.2;
            // The losses are what return and consumption leave: 1 - 0.3 - 0.2 = 0.5 for the first
            // intake of a demand, 1 - 0 - 0.2 = 0.8 for the second.
            t.coefPerdidas = 1 - t.coefRetorno - t.coefConsumo;
            t.prioridad = static_cast<std::int16_t>(k);
            t.indicadorAlarma = 1;
            t.periodoIndicador = 1;
            pMeses(t.volMes, static_cast<double>(k));
            // The sum relies on starting from 0 and ends at 1.3 for demand 1 and 0.5 for demand 2.
            u.sumaCoefPerdidas += t.coefPerdidas;
        }
        // Needs the intakes filled above. Demand 1 gets 1 + 2 = 3 in each month, demand 2 just the
        // 1 of its single intake.
        for (long m = 1; m <= 12; ++m)
            for (long k = 1; k <= u.numTomas; ++k) u.volMesTomas[m] += u.tomas[k].volMes[m];
    }
    // Two intakes of demand 1 and one of demand 2; pListaTomasEsperada sizes its list to the same
    // 3.
    gNumTomas = 3;

    gRetornos[1] = tRetorno{"Retorno Sur", 5};

    tCentral& c = gCentrales[1];
    c.nombre = "Central Salto";
    c.nudoToma = 1;
    c.nudoDescarga = 2;
    c.volMinMes = 0;
    c.volMaxMes = 45.5;
    c.prioridad = 3;
    c.indicadorAlarma = 0;
    pMeses(c.volObjetivoMes, 10, 0.5);
    c.embalsePie = 1;
    c.saltoBruto = 85.5;
    c.coefEnergia = 0.002725;
    c.cotaMinima = 12.5;
    c.embalseToma = 1;

    gRecargas[1] = tRecarga{"Recarga Norte", 3, 1, 2, 1.5};
    gAportaciones[1] = tAportacion{"Aportación Río", 1, 2, 1.0};
    gBombeos[1] = tBombeo{"Bombeo Este", 1, 2, 1, 2, 3.5, 4, 2, 75};
    gEsquemaPropio = "NO";
}

// The flat intake list as the reader leaves it for the case above.
void pListaTomasEsperada() {
    gTomas.redim(3);
    int i = 0;
    for (long d = 1; d <= 2; ++d)
        for (long k = 1; k <= gUsos[d].numTomas; ++k) {
            // The entries become (1,1), (1,2) and (2,1), as demand and position in it. They must
            // stand before pTomasMatrizALista runs, as they tell which intake each entry is.
            gTomas[++i].uso = static_cast<std::int16_t>(d);
            gTomas[i].posicionEnUso = static_cast<std::int16_t>(k);
        }
    pTomasMatrizALista();
}

// EXPECT and not ASSERT, because an ASSERT of GoogleTest can only return from a void function;
// after a failed read the test goes on with the bytes it has.
std::string fBytes(const std::filesystem::path& ruta) {
    std::string b;
    EXPECT_TRUE(fLeerBytes(ruta, b));
    return b;
}

// A snapshot of the case tables. It holds them by value because the original has to outlive
// pReiniciarCaso and the read that follows.
struct Registros {
    Arreglo<tEmbalse> embalses;
    Arreglo<tCondu1> c1;
    Arreglo<tCondu2> c2;
    Arreglo<tCondu3> c3;
    Arreglo<tCondu4> c4;
    Arreglo<tCondu5> c5;
    Arreglo<tUso> usos;
    Arreglo<tRetorno> retornos;
    Arreglo<tCentral> centrales;
    Arreglo<tRecarga> recargas;
    Arreglo<tAportacion> aportaciones;
    Arreglo<tBombeo> bombeos;
    Arreglo<tToma> tomas;
    std::string titulo, subtitulo;
    std::int16_t anios = 0, anioInicial = 0, numTomas = 0, nudosModelo = 0;

    // The values are matched to the members by position, so a new member needs its global at the
    // same place here. Swapping two tables of different types would not compile, but swapping two
    // of the counts would go unnoticed.
    static Registros fActuales() {
        return Registros{gEmbalses, gCondu1,      gCondu2, gCondu3,     gCondu4,      gCondu5,
                         gUsos,     gRetornos,    gCentrales, gRecargas, gAportaciones, gBombeos,
                         gTomas,    gTituloCaso,  gSubtituloCaso, gNumAnios, gAnioInicial, gNumTomas,
                         gNumNudosModelo};
    }
    // A member added above is compared without further work, provided its type has its own ==.
    bool operator==(const Registros&) const = default;
};

class ArchFis : public PruebaVelk, public ::testing::WithParamInterface<std::string> {};

TEST_P(ArchFis, IdaYVueltaSinPerdidasYConLosMismosBytes) {
    const std::string sep = GetParam();
    pCasoCompleto();
    pListaTomasEsperada();
    // Taken before the write, so that anything the writer changed in the tables would also show as
    // a difference.
    const Registros original = Registros::fActuales();
    const auto ruta = carpeta / "caso.rhs";
    gArchFisico = ruta.string();
    gCarpetaCaso = carpetaTexto();
    ASSERT_TRUE(pCrearArchFis(sep));
    EXPECT_EQ(gExito, 1);
    const std::string primera = fBytes(ruta);
    EXPECT_NE(primera.find("\r\n"), std::string::npos);
    // A hexadecimal escape takes in every hexadecimal digit after it. Here the "o" ends it; before
    // a letter from a to f the literal would have to be split.
    EXPECT_NE(primera.find("R\xEDo Fr\xEDo"), std::string::npos);  // Windows-1252 on disk

    // The paths, the scheme flag and the drawn network are set again after the reset and before
    // the read.
    pReiniciarCaso();
    gArchFisico = ruta.string();
    gCarpetaCaso = carpetaTexto();
    gEsquemaPropio = "NO";
    pRed(5, 1, 1);
    ASSERT_TRUE(pLeerArchFis()) << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
    Registros leido = Registros::fActuales();
    // The file carries the end node of a conduit into a final node as 0.
    EXPECT_EQ(leido.c4[1].nudoFinal, 0);
    // Only the copy is put back to 6, so that the comparisons below can hold; the global table
    // keeps the 0 that was read.
    leido.c4[1].nudoFinal = 6;
    // The larger tables are compared one by one so that a failure names the table; the comparison
    // of the whole adds the remaining tables, the titles and the counts.
    EXPECT_EQ(leido.embalses, original.embalses);
    EXPECT_EQ(leido.c1, original.c1);
    EXPECT_EQ(leido.c2, original.c2);
    EXPECT_EQ(leido.c3, original.c3);
    EXPECT_EQ(leido.c4, original.c4);
    EXPECT_EQ(leido.c5, original.c5);
    EXPECT_EQ(leido.usos, original.usos);
    EXPECT_EQ(leido.tomas, original.tomas);
    EXPECT_EQ(leido.centrales, original.centrales);
    EXPECT_EQ(leido, original);
    EXPECT_EQ(gNumNudos, 4);

    // Flat element list in file order, with the pumping entry of demand 1.
    const std::pair<std::int16_t, std::int16_t> lista[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                                                          {8, 1}, {14, 1}, {15, -11}, {15, -12}, {8, 2}, {15, -21},
                                                          {13, 1}, {9, 1}, {10, 1}, {7, 1}, {12, 1}};
    // The list counts from 1. An intake is numbered by its demand and its position with a minus
    // sign, so -12 is the second intake of demand 1, and the intakes follow their demand.
    int i = 0;
    for (auto [clase, numero] : lista) {
        ++i;
        EXPECT_EQ(gListaElementos[i].clase, clase) << i;
        EXPECT_EQ(gListaElementos[i].numero, numero) << i;
    }
    EXPECT_EQ(gListaElementos[8].nombre, "Bomb. Riego Ébano");
    EXPECT_EQ(gCuentasEspeciales[1], 1);
    EXPECT_EQ(gCuentasEspeciales[5], 1);
    EXPECT_EQ(gCuentasEspeciales[6], 1);

    // Written from what was read, the file must not change by a byte. Conduit 4 now ends at node 0
    // instead of 6 and gives the same line.
    ASSERT_TRUE(pCrearArchFis(sep));
    EXPECT_EQ(fBytes(ruta), primera);
}

// GoogleTest takes only letters, digits and underscores in the name of a parameter, so the
// separator itself cannot serve as one.
INSTANTIATE_TEST_SUITE_P(Separadores, ArchFis, ::testing::Values(std::string(" "), std::string("\t")),
                         [](const auto& info) { return info.param == " " ? "Blanco" : "Tab"; });

TEST_F(PruebaVelk, CabeceraYLineasComoLasLeenLosModelos) {
    pCasoCompleto();
    const auto ruta = carpeta / "caso.rhs";
    gArchFisico = ruta.string();
    gCarpetaCaso = carpetaTexto();
    // Out of range on purpose: the control line below shows it written as 10.
    gValoresControl[3] = 99;
    // With an empty separator the fields come out parted by a blank.
    ASSERT_TRUE(pCrearArchFis(""));
    // Decoded from Windows-1252 first, since the expected texts are UTF-8.
    const auto lineas = fPartirLineas(fDe1252(fBytes(ruta)));
    EXPECT_EQ(lineas[0], "'Cuenca del Río Frío'");
    EXPECT_EQ(lineas[1], "10 1990");
    EXPECT_EQ(lineas[2], "1 2 10 4 5");
    EXPECT_EQ(lineas[4], "5 1 1 1 1 1 1 1 2 1 1 0 1 1 3 0");
    EXPECT_EQ(lineas[5], "'Embalse Peñón'");
    EXPECT_EQ(lineas[8], "0.5 0.25 1E-05 1 2");
    EXPECT_EQ(lineas[11], "101.000 102.000 103.000 104.000 105.000 106.000 107.000 108.000 109.000 110.000 "
                          "111.000 112.000");
    // The blanks at the end of the name stay inside the apostrophes; without them the round trip
    // would not give the same name.
    EXPECT_EQ(lineas[18], "'Canal Alto  ' 123.45 2 1");
    EXPECT_EQ(lineas[19], "1 2 3 2 250");
    // The twelve minima have three decimals, while the admissible failure after them is written as
    // short as it goes.
    EXPECT_TRUE(lineas[20].ends_with(" 1.500 12.5")) << lineas[20];
    // Maxima above 100 every month: no decimals.
    EXPECT_EQ(lineas[21].substr(0, 8), "160 170 ");
    // From here on lines are found by an element's name and counted from it, so changes to the
    // blocks above do not shift them. The second search goes on from the first, which needs the
    // pumping to come after this conduit. Name and annual maximum stand with nothing between them.
    int i = 0;
    while (lineas[i] != "'Canal Bajo'99.50") ++i;
    EXPECT_EQ(lineas[i + 1], "1 0 2 1 12");
    EXPECT_EQ(lineas[i + 3].substr(0, 6), "41 42 ");
    EXPECT_EQ(lineas[i + 4], "410.25 380.50");
    EXPECT_EQ(lineas[i + 5], "4");
    EXPECT_EQ(lineas[i + 6], "1.500 3.000 4.500 6.000 0.000 0.000 0.000 0.000 0.000 0.000");
    EXPECT_EQ(lineas[i + 11], " 3");  // conduit type 5: its point count after a blank
    while (lineas[i] != "'Bombeo Este'") ++i;
    EXPECT_EQ(lineas[i + 1], "1 2 1 2.000 3.500 4 2 75");
}

TEST_F(PruebaVelk, EscrituraCorrigeYAvisa) {
    pCasoCompleto();
    gArchFisico = (carpeta / "caso.rhs").string();
    gCarpetaCaso = carpetaTexto();
    gEmbalses[1].nudoVertido = 9;            // beyond the model nodes
    gCondu2[1].nudoFinal = 2;                // starts and ends at node 2
    gAportaciones[1].nudoEntrada = 50;       // beyond the model nodes
    // Corrected to 0 without a notice: five things are wrong in this case, but three messages are
    // expected.
    gUsos[1].tomas[2].coefRetorno = 0.3;     // no return element
    // Return and consumption add up to 0.7 + 0.5 = 1.2, which would leave losses of -0.2; the
    // writer sets them to 0.
    gUsos[1].tomas[1].coefRetorno = 0.7;
    gUsos[1].tomas[1].coefConsumo = 0.5;
    ASSERT_TRUE(pCrearArchFis(" "));
    ASSERT_EQ(interaccion.mostrados.size(), 3u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "El nudo de vertido del embsle 1 es mayor que el último nudo.  Los vertidos se dirigen al propio nudo.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(interaccion.mostrados[1].texto, "La conducción (T2) 1 empieza y termina en el mismo nudo.");
    EXPECT_EQ(interaccion.mostrados[2].texto,
              "El nudo de entrada de la aportación 1 es mayor que el nudo final del sistema.");
    // The spill node is corrected in the table to the reservoir's own node 1. The inflow's node
    // below keeps its 50 in the table, and only the file gets 0.
    EXPECT_EQ(gEmbalses[1].nudoVertido, 1);
    EXPECT_EQ(gAportaciones[1].nudoEntrada, 50);
    EXPECT_EQ(gUsos[1].tomas[2].coefRetorno, 0);
    EXPECT_EQ(gUsos[1].tomas[1].coefPerdidas, 0);
    const std::string bytes = fBytes(carpeta / "caso.rhs");
    EXPECT_NE(bytes.find("\r\n0 2\r\n"), std::string::npos);  // the inflow's node written as 0
}

TEST_F(PruebaVelk, EscrituraQueFallaNoCambiaNada) {
    pCasoCompleto();
    const auto ruta = carpeta / "caso.rhs";
    ASSERT_TRUE(fEscribirBytes(ruta, "anterior"));
    // A read-only file is refused before the data is looked at: the spill node 9 set below brings
    // no notice, only the message about the file.
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    gArchFisico = ruta.string();
    gCarpetaCaso = carpetaTexto();
    gExito = 1;  // left over from an earlier operation
    gEmbalses[1].nudoVertido = 9;
    EXPECT_FALSE(pCrearArchFis(" "));
    EXPECT_EQ(gExito, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1637) + "\n" + ruta.string() + "\n" + fTexto(1638));
    EXPECT_EQ(gEmbalses[1].nudoVertido, 9);
    // Made writable again so that the later refusals in this test cannot come from the permission.
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(fBytes(ruta), "anterior");

    // A folder that does not exist: the message names the file; nothing changes.
    interaccion.pLimpiar();
    gArchFisico = (carpeta / "no" / "caso.rhs").string();
    gExito = 1;
    EXPECT_FALSE(pCrearArchFis(" "));
    EXPECT_EQ(gExito, 0);
    // This failure shows only on writing, after the notice about the spill node. The correction is
    // nevertheless not kept: the table changes only once the file is written.
    ASSERT_EQ(interaccion.mostrados.size(), 2u);  // the spill-node notice, then the failure
    EXPECT_EQ(interaccion.mostrados[1].texto,
              fTexto(1637) + "\n" + fTextoCon(3163, {gArchFisico, fTextoErrorSistema(ENOENT)}));
    EXPECT_EQ(gEmbalses[1].nudoVertido, 9);

    interaccion.pLimpiar();
    gArchFisico.clear();
    EXPECT_FALSE(pCrearArchFis(" "));
    EXPECT_EQ(interaccion.mostrados.at(0).texto, fTexto(1557));

    interaccion.pLimpiar();
    gArchFisico = ruta.string();
    // Writer and reader both refuse a case of 6 periods a year, with one message each; the second
    // is the reader's.
    gPeriodosAnio = 6;
    EXPECT_FALSE(pCrearArchFis(" "));
    EXPECT_FALSE(pLeerArchFis());
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1590));
    EXPECT_EQ(fBytes(ruta), "anterior");
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// Files named like a case that are none: one message naming the file, never a question
// per stray character nor the file's bytes.
TEST_F(PruebaVelk, UnArchivoQueNoEsCasoSeRechazaConUnMensaje) {
    std::string azar;
    // A fixed sequence that starts 7, 158, 53. As 151 is odd, any 256 bytes in a row hold each
    // byte value once, the zero byte included, so 600 bytes cover them all and each run gets the
    // same file.
    for (int i = 0; i < 600; ++i) azar += static_cast<char>((i * 151 + 7) % 256);
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"azar.rhs", azar},
        {"texto.rhs", "\xE9\xF1\xBF\xA4 basura\r\nno es un horizonte\r\n1 1 4 0 0\r\n'x'\r\n5 2\r\n"},
        {"control.rhs", "'T\x01\x02\x03'\r\n4 2001\r\n1 1 4 0 0\r\n'x'\r\n0 0 0\r\n"},
        {"corto.rhs", "'Solo un titulo'\r\n"},
    };
    for (const auto& [nombre, bytes] : casos) {
        SCOPED_TRACE(nombre);
        const std::string ruta = (carpeta / nombre).string();
        ASSERT_TRUE(fEscribirBytes(ruta, bytes));
        // Emptied for each file, so that the count below is of this file's messages alone.
        interaccion.pLimpiar();
        EXPECT_FALSE(fAbrirCaso(ruta));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& texto = interaccion.mostrados[0].texto;
        EXPECT_NE(texto.find(nombre), std::string::npos) << texto;
        // "basura" stands in the first line of texto.rhs, so finding it would mean that the
        // message quotes the file.
        EXPECT_EQ(texto.find("basura"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("caracter"), std::string::npos) << texto;
    }
}

}  // namespace
}  // namespace velk
