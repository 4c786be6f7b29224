/*
 * Checks the rules that decide which line classes may join which node classes, how many lines a
 * node takes, and which nodes may start or receive a line. The class rules are swept over whole
 * ranges of class numbers and compared with tables written out here, with no drawing set up. The
 * limit and dragging tests first fill the global drawing tables, through pNudoConLineas or
 * pEsquema, and then ask the rule functions, which read those globals. Indices start at 1; row 1
 * of gMzInciLineasDibujo holds a line's start node and row 2 its end node.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/edicion.h"
#include "core/scheme/reglas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

const std::set<int> kRed = {1, 2, 10};
const std::set<int> kRedFinal = {1, 2, 4, 10};
const std::set<int> kTodas = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// One allowed combination of line class, start node classes and end node classes. A line class has
// several rows when the allowed end depends on the start: class 9 reaches node class 4 from class
// 3, but not from class 8.
struct Par {
    int linea;
    std::set<int> inicio;
    std::set<int> fin;
};

// The end-node rule of a new line, as the scheme's rules read (any row allows).
const std::vector<Par> kPares = {
    {1, kTodas, kRedFinal}, {2, kTodas, kRedFinal}, {3, kTodas, kRedFinal}, {4, kTodas, kRedFinal},
    {5, kTodas, kRedFinal}, {6, kTodas, kRed},      {7, kTodas, {7}},        {8, kTodas, kRed},
    {9, {3}, kRedFinal},    {9, {8}, kRed},         {9, kRed, {3}},          {10, kTodas, {5}},
    {11, kRed, {3}},        {12, {3}, kRedFinal},
};

// Line classes 0 and 13 have no row in kPares, so the sweep also checks that numbers just outside
// the table are refused for all node pairs.
TEST(ReglasConexion, ParDeClasesDeUnaLineaNueva) {
    for (int linea = 0; linea <= 13; ++linea)
        for (int s = 1; s <= 10; ++s)
            for (int e = 1; e <= 10; ++e) {
                bool esperado = false;
                // The rows are joined with or because class 9 has three of them; a plain
                // assignment would let a later row undo an earlier match.
                for (const auto& p : kPares)
                    esperado = esperado || (p.linea == linea && p.inicio.count(s) && p.fin.count(e));
                EXPECT_EQ(fParClases(static_cast<std::int16_t>(linea), static_cast<std::int16_t>(s),
                                     static_cast<std::int16_t>(e)),
                          esperado)
                    << "linea " << linea << " de " << s << " a " << e;
            }
}

// Start and end are judged separately here, because a drag moves one end and the rule is given
// just the class of the node under it. One row per line class is therefore enough.
struct Extremo {
    int linea;
    std::set<int> inicio;
    std::set<int> fin;
};

// Where a dragged line end may lie.
const std::vector<Extremo> kExtremos = {
    {1, kRed, kRedFinal}, {2, kRed, kRedFinal}, {3, kRed, kRedFinal}, {4, kRed, kRedFinal},
    {5, kRed, kRedFinal}, {6, {6}, kRed},       {7, kRed, {7}},       {8, {7}, kRed},
    {9, {8}, kRed},       {10, kRed, {5}},      {11, kRed, {3}},      {12, {3}, kRed},
};

TEST(ReglasConexion, ExtremoArrastrado) {
    for (int linea = 0; linea <= 13; ++linea)
        for (int c = 1; c <= 10; ++c)
            for (int punto : {1, 2, 5, 6}) {
                // Points 1 and 6 are the two ends of a line. Points 2 and 5 lie between them and
                // must be refused for all classes.
                bool esperado = false;
                for (const auto& x : kExtremos)
                    if (x.linea == linea)
                        esperado = (punto == 1 && x.inicio.count(c)) || (punto == 6 && x.fin.count(c));
                EXPECT_EQ(fConexionPermitidaClases(static_cast<std::int16_t>(linea), static_cast<std::int16_t>(punto),
                                                   static_cast<std::int16_t>(c)),
                          esperado)
                    << "linea " << linea << " punto " << punto << " nudo " << c;
            }
    // A connection from a hydro plant may be drawn to a final node but not dragged onto one.
    EXPECT_TRUE(fParClases(12, 3, 4));
    EXPECT_FALSE(fConexionPermitidaClases(12, 6, 4));
}

TEST(ReglasConexion, ClasesOfrecidasAlInicio) {
    // Every start node class in both case modes (conduits of type 5 are never offered).
    struct Caso {
        int nudo;
        std::set<int> sim, opti;
    };
    // Classes 5, 6 and 8 are absent: 6 is offered from node class 6 and 8 from node class 7.
    const std::set<int> red = {1, 2, 3, 4, 7, 9, 10};
    const std::vector<Caso> casos = {
        {1, red, {1, 10}}, {2, red, {1, 10}}, {3, {9}, {}}, {4, {}, {}},   {5, {}, {}},
        {6, {6}, {6}},     {7, {8}, {}},      {8, {9}, {9}}, {9, {}, {}},  {10, red, {1, 10}},
    };
    for (const auto& c : casos)
        for (const char* modo : {"Sim", "Opti"}) {
            const auto& clases = std::string(modo) == "Sim" ? c.sim : c.opti;
            const auto o = fClasesLineaOfrecidas(static_cast<std::int16_t>(c.nudo), modo);
            // The answer is indexed by line class from 1 to 10. Classes 11 and 12 are not asked
            // for here, since fClaseDeConexion derives them from class 9.
            for (int k = 1; k <= 10; ++k) EXPECT_EQ(o[k], clases.count(k) == 1) << c.nudo << " " << modo << " " << k;
        }
}

// Node 1 of class `clase` with `cuantas` lines in direction `direccion` (1 incoming,
// 2 outgoing), all to or from network node 2.
void pNudoConLineas(int clase, int direccion, int cuantas) {
    gNumNudosDibujo = 2;
    gClaseNudo[1] = static_cast<std::int16_t>(clase);
    gClaseNudo[2] = 10;
    // Entries from a longer earlier call stay in the tables, so this count decides which of them
    // are lines.
    gNumLineasDibujo = cuantas;
    for (long i = 1; i <= cuantas; ++i) {
        gClaseLinea[i] = 1;
        gMzInciLineasDibujo(1, i) = static_cast<std::int16_t>(direccion == 1 ? 2 : 1);
        gMzInciLineasDibujo(2, i) = static_cast<std::int16_t>(direccion == 1 ? 1 : 2);
    }
}

// Tests both sides of a limit. A use (class 5) in a simulation case must accept another incoming
// line when it has 4 and refuse it when it has 5; in an optimisation case it accepts at 0 and
// refuses at 1.
TEST_F(PruebaVelk, LimitesDeCadaClaseEnAmbosModos) {
    // (class, incoming in a simulation case, incoming in an optimisation case, outgoing)
    struct Limite {
        int clase, entradaSim, entradaOpti, salida;
    };
    const std::vector<Limite> limites = {
        {1, 99, 99, 99}, {2, 99, 99, 99}, {3, 1, 1, 1}, {4, 99, 99, 0}, {5, 5, 1, 0},
        {6, 0, 0, 1},    {7, 5, 5, 5},    {8, 0, 0, 1}, {9, 0, 0, 0},   {10, 99, 99, 99},
    };
    for (const auto& l : limites)
        for (const char* modo : {"Sim", "Opti"}) {
            gModo = modo;
            for (int d : {1, 2}) {
                const int limite = d == 2 ? l.salida : (gModo == "Sim" ? l.entradaSim : l.entradaOpti);
                // The limit is the number of lines the node may have.
                if (limite >= 1) {
                    // A limit of 0 skips this half, as there is no smaller number of lines to
                    // draw.
                    pNudoConLineas(l.clase, d, limite - 1);
                    EXPECT_TRUE(fLimiteConexiones(static_cast<std::int16_t>(d), 1))
                        << "clase " << l.clase << " " << modo << " direccion " << d;
                }
                pNudoConLineas(l.clase, d, limite);
                EXPECT_FALSE(fLimiteConexiones(static_cast<std::int16_t>(d), 1))
                    << "clase " << l.clase << " " << modo << " direccion " << d;
            }
        }
}

// The second argument matches the start node's class in kPares: class 11 starts at network nodes,
// 12 at class 3 and 9 at class 8. Class 1 comes back unchanged, even from node class 3.
TEST(ReglasConexion, ClaseDeUnaConexion) {
    EXPECT_EQ(fClaseDeConexion(9, 10), 11);
    EXPECT_EQ(fClaseDeConexion(9, 2), 11);
    EXPECT_EQ(fClaseDeConexion(9, 3), 12);
    EXPECT_EQ(fClaseDeConexion(9, 8), 9);
    EXPECT_EQ(fClaseDeConexion(1, 3), 1);
}

// Nodes 1..k of the given classes, lines between them as (start, end).
void pEsquema(const std::vector<int>& clases, const std::vector<std::pair<int, int>>& lineas) {
    gNumNudosDibujo = static_cast<std::int32_t>(clases.size());
    for (std::size_t i = 0; i < clases.size(); ++i) {
        const long n = static_cast<long>(i) + 1;
        gClaseNudo[n] = static_cast<std::int16_t>(clases[i]);
        // Counts up from the present value, so nodes are numbered from 1 only if the class counts
        // were 0 before.
        gNroNudoEnClase[n] = ++gNumNudosPorClase[clases[i]];
        // gTipoNudoRed is indexed by the number within class 10, not by the drawing index.
        if (clases[i] == 10) gTipoNudoRed(0, gNroNudoEnClase[n]) = 1;
    }
    gNumLineasDibujo = static_cast<std::int32_t>(lineas.size());
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        gClaseLinea[static_cast<long>(i) + 1] = 1;
        gMzInciLineasDibujo(1, static_cast<long>(i) + 1) = static_cast<std::int16_t>(lineas[i].first);
        gMzInciLineasDibujo(2, static_cast<long>(i) + 1) = static_cast<std::int16_t>(lineas[i].second);
    }
}

TEST_F(PruebaVelk, LimitesDeUnUsoSegunElModo) {
    // Node 1 a network node, node 2 a use with five intakes.
    pEsquema({10, 5}, {{1, 2}, {1, 2}, {1, 2}, {1, 2}});
    EXPECT_TRUE(fLimiteConexiones(1, 2));  // a fifth
    gNumLineasDibujo = 5;
    gMzInciLineasDibujo(1, 5) = 1;
    gMzInciLineasDibujo(2, 5) = 2;
    EXPECT_FALSE(fLimiteConexiones(1, 2));  // a sixth
    EXPECT_FALSE(fLimiteConexiones(2, 2));  // a use starts nothing
    gModo = "Opti";
    // Lowering the count is enough to drop lines; entries 2 to 5 stay in the table but no longer
    // count.
    gNumLineasDibujo = 1;
    EXPECT_FALSE(fLimiteConexiones(1, 2));
    gNumLineasDibujo = 0;
    EXPECT_TRUE(fLimiteConexiones(1, 2));
    // Direction 3 is neither incoming nor outgoing, and is refused although the node has no lines.
    EXPECT_FALSE(fLimiteConexiones(3, 2));
}

TEST_F(PruebaVelk, LimitesCuentanLasLineasQueEstanEnLaTabla) {
    // Hydro plant 2 with one incoming and one outgoing line; inflow 3, return 4.
    pEsquema({10, 3, 8, 6}, {{1, 2}, {2, 1}});
    EXPECT_FALSE(fLimiteConexiones(1, 2));
    EXPECT_FALSE(fLimiteConexiones(2, 2));
    for (long n : {3L, 4L}) {
        EXPECT_TRUE(fLimiteConexiones(2, n));
        EXPECT_FALSE(fLimiteConexiones(1, n));
    }
    // The incoming line re-connected elsewhere no longer counts at the plant.
    gMzInciLineasDibujo(2, 1) = 3;
    // Accepted before pRecontarLineasEnNudos has run, so the limit follows the incidence table and
    // not gNumLineasEnNudo.
    EXPECT_TRUE(fLimiteConexiones(1, 2));
    pRecontarLineasEnNudos();
    EXPECT_EQ(gNumLineasEnNudo(1, 2), 0);
    EXPECT_EQ(gNumLineasEnNudo(1, 3), 1);
    EXPECT_EQ(gNumLineasEnNudo(2, 2), 1);
}

TEST_F(PruebaVelk, NudosQueNoInicianLineas) {
    pEsquema({4, 5, 10, 10, 7}, {});
    gTipoNudoRed(0, 2) = 4;  // the second network node is a final node
    EXPECT_FALSE(fPuedeIniciarLinea(1));
    EXPECT_FALSE(fPuedeIniciarLinea(2));
    // Nodes 3 and 4 share class 10, so the network kind decides: kind 1 may start a line, kind 4
    // may not.
    EXPECT_TRUE(fPuedeIniciarLinea(3));
    EXPECT_FALSE(fPuedeIniciarLinea(4));
    EXPECT_TRUE(fPuedeIniciarLinea(5));
}

// All three nodes are of class 10, which kExtremos allows at both ends of line class 1. A refusal
// here therefore comes from the line's other end already lying on that node.
TEST_F(PruebaVelk, ExtremoArrastradoNoCaeEnElOtroExtremo) {
    pEsquema({10, 10, 10}, {{1, 2}});
    EXPECT_FALSE(fConexionPermitida(1, 1, 2));
    EXPECT_FALSE(fConexionPermitida(1, 6, 1));
    EXPECT_TRUE(fConexionPermitida(1, 6, 3));
    EXPECT_TRUE(fHayLinea(1, 2, 1));
    // Direction matters: the line from 1 to 2 does not count as one from 2 to 1.
    EXPECT_FALSE(fHayLinea(2, 1, 1));
}

}  // namespace
}  // namespace velk
