// The element priorities table and the elements each indicator restricts.

#include <gtest/gtest.h>

#include <vector>

#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/tablas.h"
#include "core/dialogs/nodes/prioridades.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Builds a small case with named elements in global tables and checks the rows, order, widths and
// alignment that the priorities table gives for it, plus the sorting of rows and the lists of
// elements tied to each alarm indicator. The fixture fills the tables before each test, and a test
// then changes the globals it needs and asks for the table again. Rows are looked up by element
// name, so most checks don't depend on row order. Class code 0 stands for the view of all classes
// together.
class PruebaPrioridades : public PruebaVelk {
protected:
    // One element of each class, with the default costs.
    void SetUp() override {
        PruebaVelk::SetUp();
        gNumBombeos = 1;
        // Elements are numbered from 1, so each table is sized to its count and the two must
        // change together.
        gBombeos.redim(1);
        gBombeos[1] = {};
        gBombeos[1].nombre = "B";
        gBombeos[1].grupoIso = 1;
        gNumCentrales = 1;
        gCentrales.redim(1);
        gCentrales[1].nombre = "CH";
        gCentrales[1].prioridad = 2;
        gNumCondu1 = 2;
        gCondu1.redim(2);
        gCondu1[1].nombre = "C1a";
        gCondu1[1].prioridad = 3;
        // Only the first conduit gets a minimum. The second keeps its priority but has to drop out
        // of the all-classes view.
        gCondu1[1].conVmin = 1;
        gCondu1[2].nombre = "C1b";
        gCondu1[2].prioridad = 4;
        gNumCondu4 = 1;
        gCondu4.redim(1);
        gCondu4[1].nombre = "C4";
        gCondu4[1].prioridad = 3;
        gNumEmbalses = 1;
        gEmbalses.redim(1);
        gEmbalses[1].nombre = "E";
        gEmbalses[1].prioridad = 1;
        gNumUsos = 3;
        gUsos.redim(3);
        for (long u = 1; u <= 3; ++u) gUsos[u].nombre = "U" + std::to_string(u);
        // Shows up only in the optimisation checks, as the "7" in the row of U2.
        gUsos[2].prioridadOpt = 7;
        gNumTomas = 1;
        gTomas.redim(1);
        gTomas[1].nombre = "T";
        gTomas[1].prioridad = 2;
        gTomas[1].uso = 3;
    }
    // The row of `nombre` in the table of `codigo`.
    static std::vector<std::string> fFila(std::int16_t codigo, const std::string& nombre) {
        for (const auto& f : fTablaPrioridades(codigo).filas)
            if (f[0] == nombre) return f;
        // An empty row means the element is not in that view, so callers check the size before
        // indexing or test for emptiness.
        return {};
    }
};

TEST_F(PruebaPrioridades, CoeficientesConLosCostosPorDefecto) {
    struct Caso {
        std::int16_t codigo;
        const char* nombre;
        std::size_t columna;
        const char* clase;
        const char* todas;
    };
    // The column is where the class's own view holds the coefficient: 4, or 5 for intakes, whose
    // column 4 holds the demand. With priority 2 the plant gives 1495 + 5 * 2 = 1505 in its own
    // view and 1505 - 5 * 2 = 1495 among all classes.
    const std::vector<Caso> casos{
        {3, "B", 4, "1502.5", "1502.5"}, {4, "CH", 4, "1505", "1495"}, {14, "T", 5, "1505", "1495"},
        {5, "C1a", 4, "1997", "1997"},   {8, "C4", 4, "1997", "1997"}, {10, "E", 4, "999*", " 999*"},
    };
    for (const Caso& c : casos) {
        const auto clase = fFila(c.codigo, c.nombre);
        const auto todas = fFila(0, c.nombre);
        ASSERT_EQ(clase.size() > c.columna, true) << c.nombre;
        EXPECT_EQ(clase[c.columna], c.clase) << c.nombre;
        ASSERT_EQ(todas.size(), 5u) << c.nombre;
        EXPECT_EQ(todas[4], c.todas) << c.nombre;
        // The class name is text 39 plus the code, so plants (4) use text 43. Only the all-classes
        // view fills this column.
        EXPECT_EQ(todas[1], fTexto(39 + c.codigo)) << c.nombre;
        EXPECT_EQ(clase[1], "") << c.nombre;
    }
    // The intake's demand in its own view.
    EXPECT_EQ(fFila(14, "T")[4], "3");
    // A type-1 conduit without minimum: "NO" in its view, absent from all classes.
    EXPECT_EQ(fFila(5, "C1b")[5], "NO");
    EXPECT_EQ(fFila(5, "C1a")[5], "SI");
    EXPECT_TRUE(fFila(0, "C1b").empty());
    // Pumpings, plants, conduits, reservoirs, intakes.
    std::vector<std::string> orden;
    for (const auto& f : fTablaPrioridades(0).filas) orden.push_back(f[0]);
    EXPECT_EQ(orden, (std::vector<std::string>{"B", "CH", "C1a", "C4", "E", "T"}));
    // Right-aligned: the reservoirs' texts among the numbers of the all-classes view,
    // and "Vmin?"; the reservoirs' own view and the intakes' "c [FO]" are not.
    EXPECT_TRUE(fTablaPrioridades(0).derecha[4]);
    EXPECT_FALSE(fTablaPrioridades(10).derecha[4]);
    EXPECT_TRUE(fTablaPrioridades(5).derecha[5]);
    EXPECT_FALSE(fTablaPrioridades(14).derecha[5]);
    // No overflow at the highest priorities.
    gCentrales[1].prioridad = 30000;
    gTomas[1].prioridad = 30000;
    // The priority fits in 16 bits but its product does not: 1495 + 5 * 30000 = 151495, and 1505 -
    // 150000 = -148495 among all classes.
    EXPECT_EQ(fFila(4, "CH")[4], "151495");
    EXPECT_EQ(fFila(14, "T")[5], "151495");
    EXPECT_EQ(fFila(0, "CH")[4], "-148495");
    EXPECT_EQ(fFila(0, "T")[4], "-148495");
}

TEST_F(PruebaPrioridades, ListaDeClasesYOptimizacion) {
    auto textos = [](const std::vector<ClasePrioridad>& v) {
        std::vector<std::int16_t> r;
        for (const auto& c : v) r.push_back(c.codigo);
        return r;
    };
    EXPECT_EQ(textos(fClasesPrioridad(true)), (std::vector<std::int16_t>{0, 3, 4, 5, 8, 10, 14}));
    EXPECT_EQ(fClasesPrioridad(true)[0].texto, fTexto(39));
    // From here on the test runs in optimisation mode, which brings in class 15, the demands.
    gModo = "Opti";
    EXPECT_EQ(textos(fClasesPrioridad(false)), (std::vector<std::int16_t>{3, 4, 5, 8, 10, 14, 15}));
    // "c [FO]" has width 0 in every view; "Nro. uso" stays.
    EXPECT_EQ(fTablaPrioridades(0).anchos[4], 0);
    EXPECT_EQ(fTablaPrioridades(5).anchos[4], 0);
    const auto tomas = fTablaPrioridades(14);
    EXPECT_EQ(tomas.anchos[5], 0);
    EXPECT_EQ(tomas.anchos[4], 830);
    EXPECT_EQ(tomas.encabezados[4], fTexto(982));
    EXPECT_EQ(fFila(15, "U2")[3], "7");
    EXPECT_EQ(fFila(0, "U2")[1], fTexto(54));
    // The six rows of the default view plus the three demands; C1b is still left out.
    EXPECT_EQ(fTablaPrioridades(0).filas.size(), 9u);
}

TEST_F(PruebaPrioridades, OrdenNumericoYDeTexto) {
    // Compared as text, "10" would come before "9". The "x" checks that a cell that is no number
    // goes after the numbers.
    std::vector<std::vector<std::string>> filas{{"b", "10"}, {"a", "9"}, {"c", "x"}, {"d", "1502.5"}};
    pOrdenarFilas(filas, 1, false);
    EXPECT_EQ((std::vector<std::string>{filas[0][1], filas[1][1], filas[2][1], filas[3][1]}),
              (std::vector<std::string>{"9", "10", "1502.5", "x"}));
    // The last argument reverses the order, here on a text column.
    pOrdenarFilas(filas, 0, true);
    EXPECT_EQ(filas[0][0], "d");
}

TEST_F(PruebaPrioridades, ElementosRestringidos) {
    gNumIndicadores = 2;
    gIndicadoresAlarma.redim(2);
    gNumCondu1 = 5;
    gCondu1.redimPreservar(5);
    for (long c = 1; c <= 5; ++c) gCondu1[c].nombre = "C" + std::to_string(c);
    gCondu1[2].indicadorAlarma = gCondu1[5].indicadorAlarma = 1;
    // The count has to reach intake 2 for it to be looked at. Intake 1 has no indicator and must
    // not be listed.
    gUsos[3].numTomas = 2;
    gUsos[3].tomas[2].nombre = "Toma dos";
    gUsos[3].tomas[2].indicadorAlarma = 1;
    gCentrales[1].indicadorAlarma = 1;
    const auto r = pPonerRestriccion();
    ASSERT_EQ(r.size(), 2u);
    // Indicators count from 1 and the result from 0, so r[0] belongs to indicator 1. Its lists
    // hold type-1 conduits, demand intakes and plants, in that order.
    EXPECT_EQ(r[0][0], (std::vector<std::string>{"2- C2", "5- C5"}));
    EXPECT_EQ(r[0][1], (std::vector<std::string>{"3, 2- Toma dos"}));
    EXPECT_EQ(r[0][2], (std::vector<std::string>{"1- CH"}));
    // An unused indicator acts on nothing.
    for (const auto& k : r[1]) EXPECT_TRUE(k.empty());
    // Demands above 327 keep their pair.
    gNumUsos = 400;
    gUsos.redimPreservar(400);
    gUsos[12].numTomas = 4;
    gUsos[12].tomas[4].nombre = "cuatro";
    gUsos[12].tomas[4].indicadorAlarma = 2;
    gUsos[400].numTomas = 1;
    gUsos[400].tomas[1].nombre = "lejos";
    gUsos[400].tomas[1].indicadorAlarma = 2;
    // Each intake is named by demand number, then its number within the demand, in rising demand
    // order.
    EXPECT_EQ(pPonerRestriccion()[1][1], (std::vector<std::string>{"12, 4- cuatro", "400, 1- lejos"}));
}

}  // namespace
}  // namespace velk::prueba
