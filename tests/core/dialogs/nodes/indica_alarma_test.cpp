// The restriction indicator transfer and the editor without its window.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/dialogs/nodes/indica_alarma.h"
#include "core/dialogs/common/marco.h"
#include "core/scheme/modos.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

class PruebaIndicador : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gNumEmbalses = 4;
        gEmbalses.redim(4);
        for (long j = 1; j <= 4; ++j) gEmbalses[j].nombre = "E" + std::to_string(j);
        // Two reservoirs of one name stay apart.
        gEmbalses[2].nombre = "E1";
        gNombresMeses.redim(13);
        for (long m = 1; m <= 12; ++m) gNombresMeses[m] = "M" + std::to_string(m);
        gModoDialogo = "Mostrar";
        e.pCargar();
    }
    // Indicator n with a common table of points (volume, coefficient) on reservoirs.
    static void pIndicador(std::int16_t n, std::vector<std::int16_t> embalses,
                           std::vector<std::pair<double, double>> puntos) {
        gNumIndicadores = std::max(gNumIndicadores, n);
        gIndicadoresAlarma.redimPreservar(gNumIndicadores);
        tIndicadorAlarma& ind = gIndicadoresAlarma[n];
        ind.nombre = "I" + std::to_string(n);
        ind.embalses.redim(4);
        ind.numEmbalses = static_cast<std::int16_t>(embalses.size());
        for (std::size_t i = 0; i < embalses.size(); ++i) ind.embalses[static_cast<long>(i) + 1] = embalses[i];
        ind.puntosComun = static_cast<std::int16_t>(puntos.size());
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            ind.tablaComun[1][static_cast<long>(i) + 1] = puntos[i].first;
            for (long m = 2; m <= 13; ++m) ind.tablaComun[m][static_cast<long>(i) + 1] = puntos[i].second;
        }
    }
    void pFila(int fila, const std::string& v, const std::string& c) {
        e.form.MSFlexGrid2.pFijarTexto(fila, 1, v);
        e.form.MSFlexGrid2.pFijarTexto(fila, 2, c);
    }
    std::vector<int> fTextosMostrados() const {
        std::vector<int> r;
        for (const auto& m : interaccion.mostrados)
            for (int t : {1510, 1512, 1513, 1758, 1759, 1760, 1761, 1766, 1768}) {
                const std::string texto = fTexto(t);
                if (m.texto.rfind(texto.substr(0, texto.find("%1")), 0) == 0) r.push_back(t);
            }
        return r;
    }
    EditorIndicaAlarma e;
};

TEST_F(PruebaIndicador, LosEmbalsesSeGuardanPorNumeroCreciente) {
    gModoDialogo = "Agregar";
    e.pActivar();
    // Reservoirs 4, 1 and 3, moved in that order.
    e.pMover(true, {3});
    e.pMover(true, {0});
    e.pMover(true, {1});
    EXPECT_EQ(e.form.lbElemSelec.numeros, (std::vector<std::int16_t>{4, 1, 3}));
    EXPECT_EQ(e.form.lbElemDisp.fNombres(), (std::vector<std::string>{"E1"}));
    pFila(1, "0", ".4");
    pFila(2, "50", ".7");
    pFila(3, "80", "1");
    ASSERT_TRUE(e.fAceptar());
    ASSERT_EQ(gNumIndicadores, 1);
    const tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    EXPECT_EQ(ind.nombre, fTexto(1011) + " 1");
    ASSERT_EQ(ind.numEmbalses, 3);
    EXPECT_EQ((std::vector<std::int16_t>{ind.embalses[1], ind.embalses[2], ind.embalses[3]}),
              (std::vector<std::int16_t>{1, 3, 4}));
    // A common table of 3 rows: 3 points, every period as the first.
    EXPECT_EQ(ind.puntosComun, 3);
    EXPECT_EQ(ind.puntosMes[1], 0);
    for (long m = 2; m <= 13; ++m) EXPECT_EQ(ind.tablaComun[m][2], 0.7) << m;
    EXPECT_EQ(gMarcaIndicadores, "SI");
    EXPECT_EQ(gModificado, -1);

    // Shown again: the lists by reservoir number.
    gModoDialogo = "Mostrar";
    gIndiceElemDialogo = 0;
    e.pActivar();
    EXPECT_EQ(e.form.lbElemSelec.numeros, (std::vector<std::int16_t>{1, 3, 4}));
    EXPECT_EQ(e.form.lbElemDisp.numeros, (std::vector<std::int16_t>{2}));
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(2, 1), " 50");
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(1, 2), " .4");
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(4, 1), "");
}

TEST_F(PruebaIndicador, TablasLlenasYCeldasVacias) {
    pIndicador(1, {1}, {{0, 1}, {10, 0.5}});
    // Every row filled: 10 points, a coefficient "0" one of them. The points are the
    // rows before the first row with an empty cell, as the editor counts them.
    FormIndicaAlarma f;
    f.OBmeses.elegida = 0;
    f.CBnombre.texto = "Diez";
    f.lbElemSelec.numeros = {2};
    for (int i = 1; i <= 10; ++i) {
        f.MSFlexGrid2.pFijarTexto(i, 1, std::to_string(i * 10));
        f.MSFlexGrid2.pFijarTexto(i, 2, i == 10 ? "0" : ".5");
    }
    EXPECT_EQ(fPuntosIndicador(f.MSFlexGrid2), 10);
    pFormAFISIndicaAlarma(1, f);
    EXPECT_EQ(gIndicadoresAlarma[1].nombre, "Diez");
    EXPECT_EQ(gIndicadoresAlarma[1].puntosComun, 10);
    EXPECT_EQ(gIndicadoresAlarma[1].tablaComun[1][10], 100);
    EXPECT_EQ(gIndicadoresAlarma[1].tablaComun[7][10], 0);
    // A row with an empty cell ends the table.
    f.MSFlexGrid2.pFijarTexto(7, 2, "");
    EXPECT_EQ(fPuntosIndicador(f.MSFlexGrid2), 6);
    // One table per period: each period's points as the working copy counts them,
    // a point 0 / 0 among them.
    f.OBmeses.elegida = 1;
    for (long m = 1; m <= 12; ++m) {
        f.tablasEdicion.puntos[m] = m == 5 ? 6 : 10;
        for (long p = 1; p <= 10; ++p) {
            f.tablasEdicion.tablas[1][m][p] = static_cast<double>(p);
            f.tablasEdicion.tablas[2][m][p] = m == 3 && p == 4 ? 0.0 : 0.1;
        }
    }
    f.tablasEdicion.tablas[1][5][1] = f.tablasEdicion.tablas[2][5][1] = 0;
    pFormAFISIndicaAlarma(1, f);
    EXPECT_EQ(gIndicadoresAlarma[1].puntosComun, 0);
    EXPECT_EQ(gIndicadoresAlarma[1].puntosMes[3], 10);
    EXPECT_EQ(gIndicadoresAlarma[1].puntosMes[5], 6);
    EXPECT_EQ(gIndicadoresAlarma[1].tablasMes[2][5][1], 0.0);
    EXPECT_EQ(gIndicadoresAlarma[1].tablasMes[2][3][4], 0.0);
    // A number above the count leaves the form alone.
    FormIndicaAlarma g;
    g.CBnombre.texto = "sin tocar";
    pFISaFormIndicaAlarma(2, g);
    EXPECT_EQ(g.CBnombre.texto, "sin tocar");
}

// A cell refuses a coefficient outside [0, 1], a negative volume and a volume out of
// order with the points above and below it (an empty point below takes any).
TEST_F(PruebaIndicador, ComprobacionesDeCeldas) {
    struct Caso {
        int fila, col;
        double valor;
        int mensaje;
    };
    // Points 1 and 3; point 2 empty reads 0 above point 3 and takes any volume below.
    pFila(1, "10", ".5");
    pFila(3, "30", ".7");
    const std::vector<Caso> casos{{2, 2, 1.5, 1512}, {2, 1, -3, 1513}, {2, 1, 5, 1760}, {2, 1, 31, 1760},
                                  {2, 1, 10, 0},     {2, 1, 30, 0},    {2, 2, 1, 0},    {2, 2, 0, 0},
                                  {1, 1, 31, 0},     {1, 1, 9, 0},     {3, 1, 9, 0},    {4, 1, 1000, 0}};
    for (const Caso& c : casos) {
        const auto m = EditorIndicaAlarma::fRechazoCelda(e.form.MSFlexGrid2, c.fila, c.col, c.valor);
        EXPECT_EQ(m ? m->texto : 0, c.mensaje) << c.fila << " " << c.valor;
    }
}

TEST_F(PruebaIndicador, AceptarExigeEmbalsesDosPuntosYVolumenesCrecientes) {
    pIndicador(1, {2}, {{0, 1}, {10, 0.5}});
    gIndiceElemDialogo = 0;
    e.pActivar();
    const auto antes = gIndicadoresAlarma[1];
    // A second row (0, 0) is no point.
    pFila(1, "0", ".4");
    pFila(2, "0", "0");
    EXPECT_FALSE(e.fAceptar());
    pFila(2, "50", ".7");
    pFila(3, "40", ".8");
    EXPECT_FALSE(e.fAceptar());
    e.pMoverTodos(false);
    EXPECT_FALSE(e.fAceptar());
    EXPECT_EQ(fTextosMostrados(), (std::vector<int>{1759, 1760, 1758}));
    EXPECT_EQ(gIndicadoresAlarma[1], antes);
    EXPECT_EQ(gModificado, 0);
    // (0, 0.4), (50, 0.7) and an equal volume pass.
    e.pMoverTodos(true);
    pFila(3, "50", ".9");
    EXPECT_TRUE(e.fAceptar());
    EXPECT_EQ(gIndicadoresAlarma[1].puntosComun, 3);
    EXPECT_EQ(gIndicadoresAlarma[1].numEmbalses, 4);
}

// The table's points are the rows before the first row with an empty cell, for the
// point count and the order check alike: a volume 0 after them is a point out of
// order, not the table's end, and an emptied row ends it. A row filled in part, or
// below an empty row, is refused by "Aceptar" and by a period change with the message
// naming the row; the record stays as it was.
TEST_F(PruebaIndicador, LasFilasDeLaTablaSonLasDeAntesDeLaPrimeraCeldaVacia) {
    struct Fila {
        const char* volumen;
        const char* coef;
    };
    struct Caso {
        std::vector<Fila> filas;  // rows 1 on; the rest empty
        int mensaje;              // 0: accepted
        int fila;                 // the row the message names
        int puntos;               // points stored when accepted
    };
    const std::vector<Caso> casos{
        {{{"0", "1"}, {"100", ".5"}}, 0, 0, 2},
        {{{"0", "1"}, {"100", ".5"}, {"", ""}}, 0, 0, 2},
        {{{"0", "1"}, {"100", ".5"}, {"0", ".2"}}, 1760, 0, 0},
        {{{"0", "1"}, {"100", ".5"}, {"", ".2"}}, 1768, 3, 0},
        {{{"0", "1"}, {"100", ".5"}, {"150", ""}}, 1768, 3, 0},
        {{{"0", "1"}, {"100", ""}}, 1768, 2, 0},
        {{{"0", "1"}, {"100", ".5"}, {"", ""}, {"200", ".1"}}, 1768, 4, 0},
        {{{"0", "1"}, {"100", ".5"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ".1"}}, 1768, 10, 0},
        // Row 1 or 2 empty, points typed below it: the row below the empty one named.
        {{{"", ""}, {"100", ".5"}, {"200", ".2"}}, 1768, 2, 0},
        {{{"0", "1"}, {"", ""}, {"200", ".2"}, {"300", ".1"}}, 1768, 3, 0},
    };
    pIndicador(1, {1}, {{0, 1}, {10, 0.5}, {20, 0.25}});
    const auto antes = gIndicadoresAlarma[1];
    for (const bool porPeriodo : {false, true}) {
        for (std::size_t k = 0; k < casos.size(); ++k) {
            const Caso& c = casos[k];
            SCOPED_TRACE(std::to_string(k) + (porPeriodo ? " por periodo" : " comun"));
            gIndicadoresAlarma[1] = antes;
            gIndiceElemDialogo = 0;
            e.form.CBmeses.pElegir(0);
            e.pActivar();
            if (porPeriodo) e.pElegirOpcion(1);
            for (int i = 1; i <= 10; ++i) {
                const bool dada = i <= static_cast<int>(c.filas.size());
                pFila(i, dada ? c.filas[static_cast<std::size_t>(i) - 1].volumen : "",
                      dada ? c.filas[static_cast<std::size_t>(i) - 1].coef : "");
            }
            interaccion.mostrados.clear();
            // Another period is reached only with a table that "Aceptar" takes, and no
            // point of it is lost on the way.
            const bool tomada = porPeriodo ? e.fCambiarPeriodo(2) : e.fAceptar();
            EXPECT_EQ(tomada, c.mensaje == 0);
            if (!tomada) {
                EXPECT_EQ(gIndicadoresAlarma[1], antes);
                EXPECT_EQ(fTextosMostrados(), std::vector<int>{c.mensaje});
                if (c.fila > 0) {
                    EXPECT_EQ(interaccion.mostrados.back().texto, fTextoCon(1768, {std::to_string(c.fila)}));
                }
                if (porPeriodo) {
                    EXPECT_EQ(e.form.CBmeses.indice, 0);
                    EXPECT_EQ(e.fPeriodo(), 1);
                }
                // Every entry stays in the grid for correction.
                for (std::size_t i = 0; i < c.filas.size(); ++i) {
                    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(static_cast<int>(i) + 1, 1), c.filas[i].volumen) << i;
                    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(static_cast<int>(i) + 1, 2), c.filas[i].coef) << i;
                }
                continue;
            }
            EXPECT_TRUE(interaccion.mostrados.empty());
            const tIndicadorAlarma& ind = gIndicadoresAlarma[1];
            EXPECT_EQ(porPeriodo ? e.form.tablasEdicion.puntos[1] : ind.puntosComun, c.puntos);
            EXPECT_EQ(porPeriodo ? e.form.tablasEdicion.tablas[1][1][2] : ind.tablaComun[1][2], 100);
            if (porPeriodo) {
                EXPECT_EQ(e.form.tablasEdicion.tablas[1][1][3], 0);
            }
        }
    }
}

// A period's table keeps the points it was left with: a point emptied in the grid,
// or one the record keeps beyond its count, never comes back as a point.
TEST_F(PruebaIndicador, UnPuntoVaciadoNoVuelve) {
    pIndicador(1, {1}, {{0, 1}, {10, 0.5}});
    tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    ind.puntosComun = 0;
    for (long m = 1; m <= 12; ++m) {
        ind.puntosMes[m] = 3;
        for (long p = 1; p <= 3; ++p) {
            ind.tablasMes[1][m][p] = 10.0 * static_cast<double>(p);
            ind.tablasMes[2][m][p] = 1.0 / static_cast<double>(p);
        }
    }
    // Period 2 counts 2 points; its third stays behind in the record.
    ind.puntosMes[2] = 2;
    gIndiceElemDialogo = 0;
    e.pActivar();
    ASSERT_EQ(e.form.OBmeses.elegida, 1);
    ASSERT_EQ(e.form.MSFlexGrid2.fTexto(3, 1), " 30");
    // Period 1's third point emptied, then another period shown.
    pFila(3, "", "");
    ASSERT_TRUE(e.fCambiarPeriodo(3));
    ASSERT_TRUE(e.fAceptar());
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(ind.puntosMes[1], 2);
    EXPECT_EQ(ind.puntosMes[2], 2);
    EXPECT_EQ(ind.puntosMes[3], 3);
    EXPECT_EQ(ind.puntosMes[4], 3);
}

TEST_F(PruebaIndicador, CambioDePeriodoYCopiaDeTrabajo) {
    pIndicador(1, {1}, {{0, 1}, {10, 0.5}});
    gIndiceElemDialogo = 0;
    e.pActivar();
    const auto antes = gIndicadoresAlarma[1];
    e.pElegirOpcion(1);
    ASSERT_TRUE(e.form.CBmeses.visible);
    // Period 1 keeps the common table; period 2 starts empty.
    ASSERT_TRUE(e.fCambiarPeriodo(2));
    EXPECT_EQ(e.form.tablasEdicion.puntos[1], 2);
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(1, 1), "");
    // Fewer than 2 points: the period returns, the entries kept for correction.
    pFila(1, "5", ".9");
    EXPECT_FALSE(e.fCambiarPeriodo(3));
    EXPECT_EQ(e.form.CBmeses.indice, 1);
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(1, 1), "5");
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(1, 2), ".9");
    // A smaller volume: refused, the entries kept for correction.
    pFila(2, "3", ".5");
    EXPECT_FALSE(e.fCambiarPeriodo(3));
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(2, 1), "3");
    pFila(2, "8", ".5");
    ASSERT_TRUE(e.fCambiarPeriodo(1));
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(2, 1), "10");
    EXPECT_EQ(fTextosMostrados(), (std::vector<int>{1510, 1760}));
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1510) + "\r" + fTexto(1511));
    // Nothing reached the record; "Cancelar" keeps it so.
    e.pCancelar();
    EXPECT_EQ(gIndicadoresAlarma[1], antes);

    // One table for all periods copies period 1 over the others.
    e.pElegirOpcion(0);
    EXPECT_FALSE(e.form.CBmeses.visible);
    for (long m = 2; m <= 12; ++m) {
        EXPECT_EQ(e.form.tablasEdicion.puntos[m], 2) << m;
        EXPECT_EQ(e.form.tablasEdicion.tablas[1][m][2], 10) << m;
    }
}

// An indicator with one table for all periods is shown as period 1's table, whatever
// period the selector was left on: the option "una tabla por mes" then makes the grid
// period 1's table, never another period's.
TEST_F(PruebaIndicador, LaTablaComunSeMuestraComoLaDelPeriodo1) {
    pIndicador(1, {1}, {{0, 1}, {100, 0.5}, {300, 0.25}});
    gIndiceElemDialogo = 0;
    e.pActivar();
    e.pElegirOpcion(1);
    ASSERT_TRUE(e.fCambiarPeriodo(7));
    e.pCancelar();
    e.pActivar();
    EXPECT_EQ(e.form.OBmeses.elegida, 0);
    EXPECT_EQ(e.form.CBmeses.indice, 0);
    EXPECT_EQ(e.fPeriodo(), 1);
    e.pElegirOpcion(1);
    EXPECT_EQ(e.fPeriodo(), 1);
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(3, 1), " 300");
    ASSERT_TRUE(e.fCambiarPeriodo(2));
    EXPECT_EQ(e.form.tablasEdicion.puntos[1], 3);
    EXPECT_EQ(e.form.tablasEdicion.tablas[2][1][3], 0.25);
    EXPECT_EQ(e.form.tablasEdicion.puntos[7], 0);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// A command that changes the case under the editor: the reservoirs of its lists follow
// the command's own account of where each went (two reservoirs of one name and data
// included), those gone leave the lists and a new one is listed as available;
// "Aceptar" stores the reservoirs the editor shows.
TEST_F(PruebaIndicador, LosEmbalsesSiguenAUnCambioDelCaso) {
    // Reservoirs E1, E1, E3, E4; the two E1 alike in name and data.
    pIndicador(1, {2}, {{0, 1}, {10, 0.5}});
    gIndiceElemDialogo = 0;
    e.pActivar();
    ASSERT_EQ(e.form.lbElemSelec.numeros, (std::vector<std::int16_t>{2}));
    // The command: the reservoirs changed as `hacer` does, told to the account by the
    // map from each old number to the new one (0: gone) as the commands tell it.
    using Mapa = std::vector<std::int16_t>;
    const auto cambio = [this](const std::function<void()>& hacer, const Mapa& nuevo) {
        {
            const CambioCaso c;
            e.pAntesDeCambiar();
            hacer();
            pAnotarMapa([nuevo](std::int16_t clase, std::int16_t n) -> std::optional<ClaveElemento> {
                if (clase != 1 || n < 1 || static_cast<std::size_t>(n) > nuevo.size()) return ClaveElemento{clase, n};
                const std::int16_t k = nuevo[static_cast<std::size_t>(n - 1)];
                if (k == 0) return std::nullopt;
                return ClaveElemento{clase, k};
            });
        }
        EXPECT_TRUE(e.fDespuesDeCambiar());
    };
    // A renumbering 1 <-> 2, which gives the nodes other numbers too: the editor keeps
    // the one it showed, now 1, though both are alike.
    cambio(
        [] {
            std::swap(gEmbalses[1], gEmbalses[2]);
            gEmbalses[1].nudo = 9;
        },
        {2, 1, 3, 4});
    EXPECT_EQ(e.form.lbElemSelec.numeros, (std::vector<std::int16_t>{1}));
    EXPECT_EQ(e.form.lbElemDisp.numeros, (std::vector<std::int16_t>{2, 3, 4}));
    // A paste of a copy of it: the copy is listed as available.
    cambio(
        [] {
            gEmbalses.redimPreservar(5);
            gEmbalses[5] = gEmbalses[1];
            gNumEmbalses = 5;
        },
        {1, 2, 3, 4});
    EXPECT_EQ(e.form.lbElemSelec.numeros, (std::vector<std::int16_t>{1}));
    EXPECT_EQ(e.form.lbElemDisp.numeros, (std::vector<std::int16_t>{2, 3, 4, 5}));
    // The other E1 (2) deleted, and E3.
    cambio(
        [] {
            gEmbalses[2] = gEmbalses[4];
            gEmbalses[3] = gEmbalses[5];
            gNumEmbalses = 3;
        },
        {1, 0, 0, 2, 3});
    EXPECT_EQ(e.form.lbElemSelec.numeros, (std::vector<std::int16_t>{1}));
    EXPECT_EQ(e.form.lbElemDisp.fNombres(), (std::vector<std::string>{"E4", "E1"}));
    // The interface language: nothing moves.
    cambio([] {}, {1, 2, 3});
    EXPECT_EQ(e.form.lbElemSelec.numeros, (std::vector<std::int16_t>{1}));
    ASSERT_TRUE(e.fAceptar());
    ASSERT_EQ(gIndicadoresAlarma[1].numEmbalses, 1);
    EXPECT_EQ(gIndicadoresAlarma[1].embalses[1], 1);
    EXPECT_EQ(gEmbalses[1].nudo, 9);
    // The reservoir shown deleted, though its copy, alike, stays: it leaves the list
    // and "Aceptar" asks for one.
    e.pActivar();
    cambio(
        [] {
            gEmbalses[1] = gEmbalses[2];
            gEmbalses[2] = gEmbalses[3];
            gNumEmbalses = 2;
        },
        {0, 1, 2});
    EXPECT_TRUE(e.form.lbElemSelec.numeros.empty());
    EXPECT_EQ(e.form.lbElemDisp.fNombres(), (std::vector<std::string>{"E4", "E1"}));
    interaccion.mostrados.clear();
    EXPECT_FALSE(e.fAceptar());
    EXPECT_EQ(fTextosMostrados(), std::vector<int>{1758});
}

TEST_F(PruebaIndicador, UnaTablaPorPeriodoExigeTodosLosPeriodos) {
    pIndicador(1, {1}, {{0, 1}, {10, 0.5}});
    gIndiceElemDialogo = 0;
    e.pActivar();
    e.pElegirOpcion(1);
    ASSERT_TRUE(e.fCambiarPeriodo(2));
    pFila(1, "0", "1");
    pFila(2, "20", ".2");
    EXPECT_FALSE(e.fAceptar());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1761) + " 3");
    for (int m = 3; m <= 12; ++m) {
        ASSERT_TRUE(e.fCambiarPeriodo(m));
        pFila(1, "0", "1");
        pFila(2, std::to_string(m), ".5");
    }
    ASSERT_TRUE(e.fAceptar());
    const tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    EXPECT_EQ(ind.puntosComun, 0);
    EXPECT_EQ(ind.puntosMes[1], 2);
    EXPECT_EQ(ind.tablasMes[1][1][2], 10);
    EXPECT_EQ(ind.tablasMes[1][2][2], 20);
    EXPECT_EQ(ind.tablasMes[1][12][2], 12);
}

// A period's table with a point of volume 0 and coefficient 0 past its first two
// points (a step down to 0 at an empty reservoir) keeps every point the editor took:
// the record takes the points the editor counted, never up to the first point 0 / 0.
TEST_F(PruebaIndicador, UnPuntoCeroCeroEsUnPunto) {
    pIndicador(1, {1}, {{0, 1}, {10, 0.5}});
    gIndiceElemDialogo = 0;
    e.pActivar();
    e.pElegirOpcion(1);
    for (int m = 1; m <= 12; ++m) {
        if (m > 1) {
            ASSERT_TRUE(e.fCambiarPeriodo(m));
        }
        pFila(1, "0", "1");
        pFila(2, "0", ".5");
        pFila(3, "0", "0");
        pFila(4, std::to_string(100 + m), "0");
    }
    ASSERT_TRUE(e.fAceptar());
    EXPECT_TRUE(interaccion.mostrados.empty());
    const tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    for (long m = 1; m <= 12; ++m) {
        EXPECT_EQ(ind.puntosMes[m], 4) << m;
        EXPECT_EQ(ind.tablasMes[1][m][4], 100 + m) << m;
    }
    // Shown again, every period's table comes back whole.
    e.pActivar();
    ASSERT_TRUE(e.fCambiarPeriodo(7));
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(4, 1), "107");
}

TEST_F(PruebaIndicador, NuevoIndicadorYLimite) {
    pIndicador(1, {1}, {{0, 1}, {10, 0.5}});
    pIndicador(2, {2}, {{0, 1}, {10, 0.5}});
    gIndiceElemDialogo = 1;
    e.pActivar();
    ASSERT_TRUE(e.fNuevoIndicador());
    EXPECT_EQ(gModoDialogo, "Agregar");
    EXPECT_EQ(e.form.TBnombre.texto, fTexto(1011) + " 3");
    EXPECT_EQ(e.form.lbElemDisp.numeros.size(), 4u);
    // The table shown stays as the new one's.
    EXPECT_EQ(e.form.MSFlexGrid2.fTexto(2, 1), " 10");
    e.pMover(true, {0});
    ASSERT_TRUE(e.fAceptar());
    EXPECT_EQ(gNumIndicadores, 3);
    EXPECT_EQ(gIndicadoresAlarma[3].nombre, fTexto(1011) + " 3");
    EXPECT_EQ(e.form.CBnombre.items.back(), fTexto(1011) + " 3");
    // The editor switched itself: back to "Mostrar".
    EXPECT_EQ(gModoDialogo, "Mostrar");

    // The case files hold 20 indicators.
    for (std::int16_t n = 4; n <= 20; ++n) pIndicador(n, {1}, {{0, 1}, {10, 0.5}});
    EXPECT_FALSE(e.fNuevoIndicador());
    gModoDialogo = "Agregar";
    e.pActivar();
    e.pMover(true, {0});
    EXPECT_FALSE(e.fAceptar());
    EXPECT_EQ(gNumIndicadores, 20);
    EXPECT_EQ(fTextosMostrados(), (std::vector<int>{1766, 1766}));
}

TEST_F(PruebaIndicador, EliminarSinPreguntarYRenumera) {
    for (std::int16_t n = 1; n <= 4; ++n) pIndicador(n, {n}, {{0, 1}, {10, 0.5}});
    gNumCondu1 = 2;
    gCondu1.redim(2);
    gCondu1[1].indicadorAlarma = 2;
    gCondu1[2].indicadorAlarma = 4;
    gIndiceElemDialogo = 1;
    e.pActivar();
    // Deleted at once: no question is shown.
    ASSERT_TRUE(e.fEliminar());
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumIndicadores, 3);
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(gIndicadoresAlarma[2].nombre, "I3");
    EXPECT_EQ(gCondu1[1].indicadorAlarma, 0);
    EXPECT_EQ(gCondu1[2].indicadorAlarma, 3);
    // The first remaining one is shown.
    EXPECT_EQ(e.fNumero(), 1);
    EXPECT_EQ(e.form.CBnombre.items, (std::vector<std::string>{"I1", "I3", "I4"}));
    EXPECT_EQ(e.form.lbElemSelec.numeros, (std::vector<std::int16_t>{1}));
    // While a new one is prepared there is nothing to delete.
    ASSERT_TRUE(e.fNuevoIndicador());
    EXPECT_FALSE(e.fEliminar());
    EXPECT_EQ(gNumIndicadores, 3);
}

TEST_F(PruebaIndicador, Calculadora) {
    pFila(1, "0", "1.0");
    pFila(2, "100", ".5");
    struct Caso {
        int direccion;
        const char* x;
        const char* valor;
    };
    for (const Caso c : {Caso{0, "50", "V=                 I= 0.75"}, Caso{0, "0", "V=                 I= 1.00"},
                         Caso{0, "150", "V=                 I= 0.25"}, Caso{1, "0.75", "I=                 V= 50.00"}}) {
        e.pElegirVariable(c.direccion);
        e.form.tbX.texto = c.x;
        e.pCalcular();
        EXPECT_EQ(e.form.lValor, c.valor) << c.x;
    }
    e.pElegirVariable(1);
    EXPECT_EQ(e.form.lValor, "I=                 V= ");
}

// Before the first point the calculator finds no segment and shows 0.00, in either
// direction; the first point gives its value and beyond the last point the last
// segment goes on. A table of all 10 points takes its last segment wherever no
// segment holds the value, before the first point too.
TEST_F(PruebaIndicador, CalculadoraAntesDelPrimerPunto) {
    struct Caso {
        int puntos;  // 2: (10, 1) (100, .5); 10: volumes 10..100, coefficients 1 then .8 and .5
        int direccion;
        const char* x;
        const char* valor;
    };
    const std::vector<Caso> casos{
        {2, 0, "5", "V=                 I= 0.00"},    {2, 0, "0", "V=                 I= 0.00"},
        {2, 0, "10", "V=                 I= 1.00"},   {2, 0, "55", "V=                 I= 0.75"},
        {2, 0, "150", "V=                 I= 0.22"},  {2, 1, "1.2", "I=                 V= 0.00"},
        {2, 1, "1", "I=                 V= 10.00"},   {2, 1, ".75", "I=                 V= 55.00"},
        {2, 1, ".25", "I=                 V= 145.00"}, {10, 0, "5", "V=                 I= 3.35"},
        {10, 0, "50", "V=                 I= 1.00"},  {10, 0, "95", "V=                 I= 0.65"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.puntos) + " " + c.x);
        for (int i = 1; i <= 10; ++i) pFila(i, "", "");
        if (c.puntos == 2) {
            pFila(1, "10", "1");
            pFila(2, "100", ".5");
        } else {
            for (int i = 1; i <= 10; ++i) pFila(i, std::to_string(10 * i), i == 9 ? ".8" : i == 10 ? ".5" : "1");
        }
        e.pElegirVariable(c.direccion);
        e.form.tbX.texto = c.x;
        e.pCalcular();
        EXPECT_EQ(e.form.lValor, c.valor);
    }
}

}  // namespace
}  // namespace velk::prueba
