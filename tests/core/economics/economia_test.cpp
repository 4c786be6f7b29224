/*
 * Exercises the economic functions of a case, from the text file that holds them to the cell
 * editor that changes them. A function belongs to a position in the flat element list and has
 * seven coefficients, a to g, for each month; a mode per element tells one function for the year
 * (0), one per month (1) or an annual one (-1). Lists, coefficients and modes are global tables,
 * so the order matters: set the records, build the list, dimension the tables, then enter
 * functions. A position is valid only until the list is rebuilt, which is why elements are looked
 * up by class and number. Later fixtures open or draw real cases and check that functions stay
 * with their elements through renumbering, deletion, saving and drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/case/lista_elementos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/economics/editor_celda_eco.h"
#include "core/economics/seguir_lista.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Compares files as raw bytes, so that line ends and encoding count as well as the text.
std::string fBytes(const std::string& ruta) {
    std::string b;
    fLeerBytes(ruta, b);
    return b;
}

// A flat list of two reservoirs, a conduit, a demand with three intakes and an
// inflow, 12 periods, the tables dimensioned.
class Economia : public PruebaVelk {
protected:
    // The third intake belongs to demand 12 so that the intake code has a demand of two digits to
    // carry. The list has to exist before pDimensionarEco, because the coefficient table has one
    // row per listed element.
    void SetUp() override {
        PruebaVelk::SetUp();
        gPeriodosAnio = 12;
        gMesInicial = 10;
        pNombresPeriodos();
        gTituloCaso = "Prueba";
        gNumEmbalses = 2;
        gEmbalses.redim(2);
        gEmbalses[1].nombre = "Alto";
        gEmbalses[2].nombre = "Bajo";
        gNumCondu1 = 1;
        gCondu1.redim(1);
        gCondu1[1].nombre = "Canal";
        gNumUsos = 12;
        gUsos.redim(12);
        for (long d = 1; d <= 12; ++d) gUsos[d].nombre = "Uso " + std::to_string(d);
        gUsos[12].numTomas = 3;
        for (long k = 1; k <= 3; ++k) gUsos[12].tomas[k].nombre = "Toma " + std::to_string(k);
        gNumAportaciones = 1;
        gAportaciones.redim(1);
        gAportaciones[1].nombre = "Rio";
        pListar();
        pDimensionarEco();
    }
    void pListar() { pListaDesdeRegistros(); }
    // Plain elements are looked up by their positive number. An intake has class 15 and the number
    // -(10 * demand + intake), so intake 3 of demand 12 is -123 and intake 2 of demand 11 is -112.
    long fPos(std::int16_t clase, std::int16_t numero) { return fPosicionEnLista(clase, numero); }
    // Sets the linear part alone, y = a + b * x. Coefficients c to g keep what they had, which
    // matters in tests that set them earlier for the same month.
    void pFuncion(long e, long mes, double a, double b) {
        gCoefEco(e, mes, 1) = a;
        gCoefEco(e, mes, 2) = b;
    }
    void pTodos(long e, double a, double b) {
        for (long m = 1; m <= 12; ++m) pFuncion(e, m, a, b);
    }
    // Writes the text anew on each call and drops its nine header lines, so index 0 is the record
    // numbered 1.
    std::vector<std::string> fRegistros() {
        const auto l = fPartirLineas(fTextoArchEcuaPrecio());
        return std::vector<std::string>(l.begin() + 9, l.end());
    }
    std::string ruta() { return carpetaTexto() + "EcuaPrecio.txt"; }
};

TEST_F(Economia, EscritorPorCasos) {
    // All zero: the header alone with " 0 ".
    auto l = fPartirLineas(fTextoArchEcuaPrecio());
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(fDe1252(l[0]), "Archivo de parámetros económicos de los elementos.");
    EXPECT_EQ(l[3], "Caso: Prueba");
    EXPECT_EQ(l[6], " 0 ");
    EXPECT_EQ(l[8], "nro\ttipo\telem\tmes\tNroEc\t     a\t     b\t     c\t     d\t     e\t     f\t     g\tElemento");
    EXPECT_EQ(pContarEcuaciones(), 0);

    const long alto = fPos(1, 1), bajo = fPos(1, 2), canal = fPos(2, 1), toma = fPos(15, -123), rio = fPos(7, 1);
    // Months equal in per-month mode: one record, mode 0.
    pTodos(alto, 2345.5, -0.25);
    // Mode 1 is set although the twelve months are equal. The writer needs one record for them,
    // and the mode must come back as 0, as checked below.
    gModoMesesEco[alto] = 1;
    // Month 1 zero, months 3 and 7 non-zero.
    pFuncion(bajo, 3, 1, 2);
    // Ten months are zero, so only months 3 and 7 get a record, each with its own month number.
    pFuncion(bajo, 7, 3, 4);
    // Month 5 alone differs.
    pTodos(canal, 1, 1);
    // Eleven months agree, so they share one record with month 0 and month 5 follows with its own.
    // The reader depends on that order: the record for month 0 fills the year and the later one
    // replaces a single month.
    pFuncion(canal, 5, 9, 9);
    // Intake 3 of demand 12.
    pTodos(toma, 0, 1);
    pTodos(rio, 5, 0);
    // The count is 1 for Alto, 2 for Bajo, 2 for Canal, 1 for the intake and 1 for Rio.
    EXPECT_EQ(pContarEcuaciones(), 7);
    const auto r = fRegistros();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], "  1\t   1\t   1\t  0\t 1\t2345.5000\t-0.2500\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\tAlto");
    EXPECT_EQ(gModoMesesEco[alto], 0);
    // The first five fields are 3, 4, 4, 3 and 2 characters wide; with the four TABs between them
    // they make the 20 characters compared here.
    EXPECT_EQ(r[1].substr(0, 20), "  2\t   1\t   2\t  3\t 1");
    EXPECT_NE(r[1].find("Bajo(" + gNombresMeses[3] + ")"), std::string::npos);
    EXPECT_EQ(r[2].substr(0, 20), "  3\t   1\t   2\t  7\t 1");
    EXPECT_EQ(r[3].substr(0, 20), "  4\t   2\t   1\t  0\t 1");
    EXPECT_EQ(r[4].substr(0, 20), "  5\t   2\t   1\t  5\t 1");
    // In the file an intake is written as type 20 plus its own number, with the demand as element:
    // -123 becomes type 23, element 12.
    EXPECT_EQ(r[5].substr(0, 20), "  6\t  23\t  12\t  0\t 1");
    EXPECT_EQ(fPartirLineas(fTextoArchEcuaPrecio())[6], " 7 ");
}

// The record number is padded to three characters, so the 1000th needs a fourth. It must widen the
// field and not be cut. With 1000 inflows and one function per element there are enough records to
// reach it.
TEST_F(Economia, RegistroMilOcupaCuatroCaracteres) {
    gNumAportaciones = 1000;
    gAportaciones.redim(1000);
    pListar();
    pDimensionarEco();
    for (long e = 1; e <= gNumElemLista; ++e) pTodos(e, 1, 0);
    const auto r = fRegistros();
    ASSERT_GE(r.size(), 1000u);
    EXPECT_EQ(r[999].substr(0, 5), "1000\t");
}

TEST_F(Economia, EscribirLeerEscribirDaLosMismosBytes) {
    const long canal = fPos(2, 1), toma = fPos(15, -123);
    pTodos(canal, 1, 1);
    pFuncion(canal, 5, 9, 9);
    pTodos(toma, 0.5, 2);
    // Pumping gives demand 3 a further list entry, found as class 14, number 3. The list and the
    // tables are therefore built again, and the functions entered once more at newly looked up
    // positions.
    gUsos[3].acuiferoBombeo = 1;
    gUsos[3].accionBombeo = 1;
    pListar();
    pDimensionarEco();
    pTodos(fPos(2, 1), 1, 1);
    pFuncion(fPos(2, 1), 5, 9, 9);
    pTodos(fPos(15, -123), 0.5, 2);
    pTodos(fPos(14, 3), 7, 0);
    ASSERT_TRUE(pEscribirArchEcuaPrecio(ruta()));
    const std::string primero = fBytes(ruta());
    ASSERT_TRUE(fCargarEco(ruta()));
    // Month 5 has its own record, so the conduit comes back in mode 1. Month 4 has the value of
    // the shared record and month 5 its own 9.
    EXPECT_EQ(gModoMesesEco[fPos(2, 1)], 1);
    EXPECT_EQ(gCoefEco(fPos(2, 1), 4, 2), 1);
    EXPECT_EQ(gCoefEco(fPos(2, 1), 5, 2), 9);
    EXPECT_EQ(gCoefEco(fPos(15, -123), 7, 2), 2);
    EXPECT_EQ(gCoefEco(fPos(14, 3), 7, 1), 7);
    ASSERT_TRUE(pEscribirArchEcuaPrecio(ruta()));
    // Equal bytes show that reading loses nothing the writer uses: neither the modes, nor the
    // order of the records, nor the four decimals.
    EXPECT_EQ(fBytes(ruta()), primero);
    // The second save kept the first file as ".bak".
    EXPECT_EQ(fBytes(ruta() + ".bak"), primero);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(Economia, LecturaPorMes) {
    const std::string cabecera = "1\n2\n3\n4\n5\n6\n 4 \n\nheads\n";
    const std::string texto = cabecera +
                              "1\t8\t1\t0\t1\t1\t2\t0\t0\t0\t0\t0\tUso, con coma\n"
                              "2\t8\t1\t3\t1\t3\t3\t0\t0\t0\t0\t0\tx\n"
                              "3\t1\t1\t-1\t1\t4\t4\t0\t0\t0\t0\t0\ty\n"
                              "4\t1\t9\t0\t1\t4\t4\t0\t0\t0\t0\t0\tnone\n";
    ASSERT_TRUE(fLeerEcuaPrecioBytes(texto, "E.txt"));
    const long uso = fPos(8, 1), alto = fPos(1, 1);
    // A record for a single month puts the element in mode 1. Month 3 has the 3 of the second
    // record and month 4 still the 1 of the first.
    EXPECT_EQ(gModoMesesEco[uso], 1);
    EXPECT_EQ(gCoefEco(uso, 3, 1), 3);
    EXPECT_EQ(gCoefEco(uso, 4, 1), 1);
    // Month -1 marks an annual function. It is kept in months 1 and 12, while month 5, checked
    // below, stays 0; code reading an annual function must not take it from a month in between.
    EXPECT_EQ(gModoMesesEco[alto], -1);
    EXPECT_EQ(gCoefEco(alto, 1, 1), 4);
    EXPECT_EQ(gCoefEco(alto, 12, 1), 4);
    EXPECT_EQ(gCoefEco(alto, 5, 1), 0);
    // Record 4 names reservoir 9, which the case lacks. It still counts and stays in gEcuaciones,
    // the load succeeds, and the user gets one message that names the record.
    EXPECT_EQ(gNumEcuaciones, 4);
    EXPECT_EQ(gEcuaciones(4, 2), 9);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "La ecuación económica 4 no corresponde a\r  ningún elemento del sistema actual.");
}

TEST_F(Economia, ArchivosDanadosSeRechazanSinCargarNada) {
    const std::string cab = "1\n2\n3\n4\n5\n6\n";
    const std::string bueno = "1\t8\t1\t0\t1\t1\t2\t0\t0\t0\t0\t0\tx\n";
    const std::vector<std::pair<std::string, std::string>> casos = {
        {cab, "línea 7"},
        {cab + " 2 \n\nh\n" + bueno, "línea 11"},
        {cab + " -1 \n", "línea 7"},
        {cab + " 1 \n\nh\n1\t8\t1\t13\t1\t1\t2\t0\t0\t0\t0\t0\tx\n", "el mes 13"},
        {cab + " 1 \n\nh\n1\t8\t1\t0\t1\t1\tdos\t0\t0\t0\t0\t0\tx\n", "\"dos\""},
        {cab + " 1 \n\nh\n1\t8\tuno\t0\t1\t1\t2\t0\t0\t0\t0\t0\tx\n", "\"uno\""},
        {cab + " 1 \n\nh\n1\t8\t1\t0\t1\t1\t2\n", "faltan"},
        {cab + " 1 \n\nh\n1\t8x\t1\t0\t1\t1\t2\t0\t0\t0\t0\t0\tx\n", "\"8x\""},
        {cab + " 1 \n\nh\n1\t8.5\t1\t0\t1\t1\t2\t0\t0\t0\t0\t0\tx\n", "número entero en lugar de \"8.5\""},
        {cab + " 1x \n\nh\n" + bueno, "línea 7"},
        {cab + " 1.5 \n\nh\n" + bueno, "línea 7"},
        {cab + " 1 \n\nh\n1\t8\t1\t2.5\t1\t1\t2\t0\t0\t0\t0\t0\tx\n", "número entero en lugar de \"2.5\""},
        // A record written twice under the same count, one left out, records out of
        // order: every later record would stand in another's place.
        {cab + " 3 \n\nh\n" + bueno + "2\t8\t1\t3\t1\t3\t3\t0\t0\t0\t0\t0\tx\n" +
             "2\t8\t1\t3\t1\t3\t3\t0\t0\t0\t0\t0\tx\n",
         "línea 12: se esperaba la ecuación 3 y la línea tiene el número 2"},
        {cab + " 1 \n\nh\n2\t8\t1\t0\t1\t1\t2\t0\t0\t0\t0\t0\tx\n", "línea 10: se esperaba la ecuación 1"},
        {cab + " 2 \n\nh\n2\t8\t1\t0\t1\t1\t2\t0\t0\t0\t0\t0\tx\n" + bueno,
         "línea 10: se esperaba la ecuación 1 y la línea tiene el número 2"},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        interaccion.mostrados.clear();
        // Set to 0 before each file, so the check after the call proves that a refused file left
        // no count. The coefficient check does the same for a record that was good but came before
        // the damaged one.
        gNumEcuaciones = 0;
        EXPECT_FALSE(fLeerEcuaPrecioBytes(texto, "E.txt"));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_NE(interaccion.mostrados[0].texto.find("E.txt"), std::string::npos);
        EXPECT_NE(interaccion.mostrados[0].texto.find(esperado), std::string::npos) << interaccion.mostrados[0].texto;
        EXPECT_EQ(gNumEcuaciones, 0);
        EXPECT_EQ(gCoefEco(fPos(8, 1), 1, 1), 0);
    }
    // A damaged file on disk is not loaded, and a missing one means no functions.
    ASSERT_TRUE(fEscribirBytes(ruta(), cab));
    // A file holding only the six lines is damaged: the load fails and the loaded flag stays off.
    // A file that does not exist is a normal state of a case, so that load succeeds with 0
    // functions.
    EXPECT_FALSE(fCargarEco(ruta()));
    EXPECT_FALSE(gTablasEco.gEcoCargado);
    EXPECT_TRUE(fCargarEco(carpetaTexto() + "Falta.txt"));
    EXPECT_EQ(gNumEcuaciones, 0);
}

TEST_F(Economia, FormasLegitimasSeLeenComoLaPlana) {
    // The records of `LecturaPorMes` in the forms a number takes: each file is read
    // to the tables the plain one gives.
    auto archivo = [](const std::string& cuenta, const std::vector<std::string>& registros, const char* fin) {
        std::string t;
        for (const char* l : {"1", "2", "3", "4", "5", "6"}) t += std::string(l) + fin;
        t += cuenta + fin + fin + "heads" + fin;
        for (const auto& r : registros) t += r + fin;
        return t;
    };
    // The record for a missing element is left out here, because its message would break the check
    // that nothing is shown.
    const std::vector<std::string> plano = {"1\t8\t1\t0\t1\t1\t2\t0\t0\t0\t0\t0\tUso, con coma",
                                            "2\t8\t1\t3\t1\t3\t3\t0\t0\t0\t0\t0\tx",
                                            "3\t1\t1\t-1\t1\t4\t4\t0\t0\t0\t0\t0\ty"};
    auto estado = [&] {
        // make_tuple copies the four tables, so the expected state survives when they are
        // dimensioned and read again.
        return std::make_tuple(gNumEcuaciones, gEcuaciones, gCoefEco, gModoMesesEco);
    };
    ASSERT_TRUE(fLeerEcuaPrecioBytes(archivo(" 3 ", plano, "\r\n"), "E.txt"));
    const auto esperado = estado();
    struct Caso {
        const char* nombre;
        std::string texto;
    } casos[] = {
        {"enteros con punto", archivo(" 3. ", {"1.\t8.\t1.\t0.\t1.\t1\t2\t0\t0\t0\t0\t0\tUso, con coma",
                                              "2.0\t8.0\t1.0\t3.0\t1.0\t3\t3\t0\t0\t0\t0\t0\tx",
                                              "3.000\t1.00\t1.0\t-1.0\t1.0\t4\t4\t0\t0\t0\t0\t0\ty"},
                                      "\r\n")},
        {"como los escribe el programa",
         archivo(" 3 ", {"  1\t   8\t   1\t  0\t 1\t1.0000\t2.0000\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\tUso, con coma",
                         "  2\t   8\t   1\t  3\t 1\t3.0000\t3.0000\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\tx",
                         "  3\t   1\t   1\t -1\t 1\t4.0000\t4.0000\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\ty"},
                 "\r\n")},
        {"cantidad con decimales cero", archivo("3.0", plano, "\r\n")},
        {"enteros con ceros delante y signo más",
         archivo("+03", {"+1\t08\t01\t+0\t1E0\t1\t2\t0\t0\t0\t0\t0\tUso, con coma", plano[1], plano[2]}, "\r\n")},
        {"fin de línea LF", archivo(" 3 ", plano, "\n")},
        {"números de registro en otras formas",
         archivo(" 3 ", {"01\t8\t1\t0\t1\t1\t2\t0\t0\t0\t0\t0\tUso, con coma", "+2" + plano[1].substr(1),
                         "3E0" + plano[2].substr(1)},
                 "\r\n")},
        {"blancos junto a los TAB", archivo(" 3 ", {"1 \t 8 \t 1 \t 0 \t 1 \t 1 \t 2\t0\t0\t0\t0\t0\tUso, con coma",
                                                   plano[1], plano[2]},
                                           "\r\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Dimensioned before each read, so that a case is judged by its own file and not by what
        // the previous one left in the tables.
        pDimensionarEco();
        interaccion.pLimpiar();
        ASSERT_TRUE(fLeerEcuaPrecioBytes(c.texto, "E.txt"));
        EXPECT_TRUE(interaccion.mostrados.empty());
        EXPECT_TRUE(estado() == esperado);
    }
}

TEST_F(Economia, EscrituraFallidaConservaElArchivo) {
    ASSERT_TRUE(fEscribirBytes(ruta(), "viejo"));
    pTodos(1, 1, 1);
    // Makes writes fail for paths that contain ".bak". The save must then give up before it
    // touches the real file, since no copy of the old content could be kept.
    pUsarFallaEscritura([](const std::filesystem::path& p) { return p.string().find(".bak") != std::string::npos; });
    EXPECT_FALSE(pEscribirArchEcuaPrecio(ruta()));
    // The hook is global, so it is taken out as soon as the save has been tried.
    pUsarFallaEscritura(nullptr);
    EXPECT_EQ(fBytes(ruta()), "viejo");
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_NE(interaccion.mostrados.back().texto.find(ruta()), std::string::npos);
}

TEST_F(Economia, DecimalesYCeldas) {
    // Whole numbers get one decimal below 10 and none from 12 up in these samples. Others lose
    // decimals as they grow: 0.123456789 has 5, 12.3456789 has 3 and 123.456789 has 2, which is
    // five significant digits each time. A short fraction such as 0.5 still gets 2.
    const std::vector<std::pair<double, int>> casos = {{5, 1},   {12, 0},          {0.5, 2},     {0.123456789, 5},
                                                      {123.456789, 2}, {12.3456789, 3}, {100, 0},      {7, 1},
                                                      {0.0001, 5},     {-0.5, 2},       {123456.123456, 0}};
    for (const auto& [v, d] : casos) EXPECT_EQ(pDecimalesValor(v), d) << v;
    EXPECT_EQ(fTextoCeldaAgrupado(1500), "1,500");
    EXPECT_EQ(fTextoCeldaAgrupado(-1234567.5), "-1,234,567.50");
    EXPECT_EQ(fTextoCeldaAgrupado(5), "5.0");
    // The way back removes the thousands commas. Text that is no number counts as 0.
    EXPECT_EQ(fValorCelda("1,234.5"), 1234.5);
    EXPECT_EQ(fValorCelda("abc"), 0);
}

TEST_F(Economia, CurvaLimiteYEvaluacion) {
    const long uso = fPos(8, 1), alto = fPos(1, 1), canal = fPos(2, 1);
    for (long m = 1; m <= 12; ++m) {
        gUsos[1].volMes[m] = 50;
        gEmbalses[1].volMaxMes[m] = 10.0 * m;
    }
    pTodos(uso, 3, 1);
    // Asking for 200 gives 199 points, with x from 0 to 198, so the index of a point is also its
    // x.
    auto c = fCurva(uso, 1, 200);
    ASSERT_EQ(c.size(), 199u);
    EXPECT_EQ(c[1].x, 1);
    EXPECT_EQ(c[198].x, 198);
    // The demand takes 50 in month 1. At x = 50 the price is 3 + 50 = 53, and just past the limit
    // it drops to 0.
    EXPECT_EQ(c[50].y, 53);
    EXPECT_EQ(c[51].y, 0);
    EXPECT_EQ(fEvaluarXaY(uso, 1, 60), 0);
    EXPECT_EQ(fEvaluarXaY(uso, 1, 40), 43);
    // An annual function is limited by the volume of the whole year: 12 * 50 = 600.
    gModoMesesEco[uso] = -1;
    EXPECT_EQ(fLimiteVolumen(uso, 1), 600);
    EXPECT_EQ(fLimiteVolumen(alto, 12), 120);
    EXPECT_EQ(fLimiteVolumen(alto, 11), 110);
    pTodos(canal, 1, 2);
    // The conduit shows no cut at a volume: 1 + 2 * 500 = 1001.
    EXPECT_EQ(fEvaluarXaY(canal, 1, 500), 1001);
    // d / (x + e): no term at x = -e.
    gCoefEco(canal, 1, 4) = 20;
    // With e = -10 the divisor is 0 at x = 10. The term is left out there, so y is 1 + 2 * 10 = 21
    // and not infinite. With e = 10 below, 20 / 20 adds 1.
    gCoefEco(canal, 1, 5) = -10;
    EXPECT_EQ(fCurva(canal, 1, 200)[10].y, 21);
    gCoefEco(canal, 1, 5) = 10;
    EXPECT_EQ(fCurva(canal, 1, 200)[10].y, 22);
    double x = 0;
    // The inverse is worked out for linear functions only, and month 1 still has its d term.
    EXPECT_FALSE(fEvaluarYaX(canal, 1, 5, x));
    pFuncion(canal, 2, 1, 0);
    // With b = 0 there is no x that gives y = 5, and dividing by b would fail. The call still
    // succeeds and returns 0. In month 3 the result is (5 - 1) / 2 = 2.
    ASSERT_TRUE(fEvaluarYaX(canal, 2, 5, x));
    EXPECT_EQ(x, 0);
    pFuncion(canal, 3, 1, 2);
    ASSERT_TRUE(fEvaluarYaX(canal, 3, 5, x));
    EXPECT_EQ(x, 2);
}

TEST_F(Economia, TextoDeLaEcuacion) {
    // The number format is passed in, so the expected text does not depend on the format the
    // interface would use.
    const FormatoNumero f = [](double v, int d) { return fFormaFija(v, d); };
    EXPECT_EQ(pEscribirEcuacion(1, 1, f), "y= 0");
    pFuncion(1, 1, 2, -0.5);
    // A negative coefficient brings its own sign, so no plus is written before it. The decimals
    // follow the rule for cells: 2.0, -0.50 and, further down, a plain 10.
    EXPECT_EQ(pEscribirEcuacion(1, 1, f), "y=  2.0 -0.50 · x ");
    gCoefEco(1, 1, 4) = 3;
    gCoefEco(1, 1, 5) = 10;
    gCoefEco(1, 1, 6) = 1;
    gCoefEco(1, 1, 7) = 2;
    // Coefficient c is still 0 and its term does not appear. The others give d / (x + e) and f
    // times x to the power g.
    EXPECT_EQ(pEscribirEcuacion(1, 1, f), "y=  2.0 -0.50 · x  + 3.0 / ( x  + 10 )  + 1.0 · x^ 2.0");
}

TEST_F(Economia, AnualAMensualYVuelta) {
    const long uso = fPos(8, 1);
    // Index 0 is a filler so that the index equals the month. The twelve volumes add up to 780.
    const double v[13] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    for (long m = 1; m <= 12; ++m) gUsos[1].volMes[m] = v[m];
    pFuncion(uso, 1, 5, 2);
    gModoMesesEco[uso] = -1;
    ASSERT_EQ(fAnualAMensual(uso), "");
    EXPECT_EQ(gModoMesesEco[uso], 1);
    for (long m = 1; m <= 12; ++m) {
        // A month's volume x stands for x * 780 / v[m] in the year, so b is scaled by that factor
        // and a stays. Month 1 gets 2 * 780 / 10 = 156 and month 12 gets 13.
        EXPECT_DOUBLE_EQ(gCoefEco(uso, m, 2), 780.0 * 2 / v[m]);
        EXPECT_EQ(gCoefEco(uso, m, 1), 5);
    }
    // Both conversions return an empty text on success and a reason otherwise. Going back divides
    // again, hence the small tolerance on b.
    ASSERT_EQ(fMensualAAnual(uso), "");
    EXPECT_EQ(gModoMesesEco[uso], -1);
    EXPECT_NEAR(gCoefEco(uso, 1, 2), 2, 1e-12);
    // A month of volume 0 and a non-linear function are refused.
    gUsos[1].volMes[4] = 0;
    EXPECT_NE(fAnualAMensual(uso), "");
    // The volume is made positive again, so that the c term set next is the only reason left to
    // refuse.
    gUsos[1].volMes[4] = 1;
    gCoefEco(uso, 1, 3) = 1;
    EXPECT_NE(fAnualAMensual(uso), "");
}

TEST_F(Economia, CopiasDeMesYGuardado) {
    pTodos(1, 1, 1);
    pFuncion(1, 1, 4, 4);
    gModoMesesEco[2] = 1;
    pFuncion(2, 1, 4, 4);
    // Element 1 has one function for the year, so month 1 is copied over the others. Element 2 is
    // in mode 1 and its month 9 stays 0.
    pCopiarMes1ATodos();
    EXPECT_EQ(gCoefEco(1, 9, 1), 4);
    EXPECT_EQ(gCoefEco(2, 9, 1), 0);
    // Takes the current tables as the saved state that fHayCambiosEco compares with and
    // pRestaurarOri goes back to. Both coefficients and modes belong to it, as the changes below
    // show.
    pPongoEnMzOriMzActual();
    gTablasEco.gEcoCargado = true;
    EXPECT_FALSE(fHayCambiosEco());
    pFuncion(2, 9, 7, 7);
    gModoMesesEco[1] = -1;
    EXPECT_TRUE(fHayCambiosEco());
    pRestaurarOri();
    EXPECT_EQ(gCoefEco(2, 9, 1), 0);
    EXPECT_EQ(gModoMesesEco[1], 0);
}

TEST_F(Economia, SalirSoloDevuelveLasFuncionesUnicas) {
    // Elements 1 to 3 with one function, one per month and an annual one; element 4
    // was saved per month and has one function now.
    const std::int16_t modos[] = {0, 1, -1, 0};
    for (long e = 1; e <= 4; ++e) {
        gModoMesesEco[e] = e == 4 ? 1 : modos[e - 1];
        pTodos(e, e, e);
    }
    // One month of the saved state differs, so the last check can tell whether all of element 4
    // came back or just month 1 copied over the year.
    gCoefEco(4, 5, 1) = 40;
    pPongoEnMzOriMzActual();
    gModoMesesEco[4] = 0;
    for (long e = 1; e <= 4; ++e) pTodos(e, 9, 9);
    // The copy runs from the saved state to the current one, but only for elements whose present
    // mode is 0. Elements 1 and 4 get their old values back, while 2 and 3 keep the 9.
    pPongoEnMzActualMzOri();
    const double esperado[] = {1, 9, 9, 4};
    for (long e = 1; e <= 4; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(gCoefEco(e, 1, 1), esperado[e - 1]);
        EXPECT_EQ(gCoefEco(e, 12, 2), esperado[e - 1]);
        // Modes are not copied back. Element 4 stays in mode 0 although its saved months, with the
        // 40 in month 5, have returned, so changes are still reported.
        EXPECT_EQ(gModoMesesEco[e], modos[e - 1]);
    }
    EXPECT_EQ(gCoefEco(4, 5, 1), 40);
    gTablasEco.gEcoCargado = true;
    EXPECT_TRUE(fHayCambiosEco());
}

TEST_F(Economia, ListaDeClasesYFiltro) {
    gIdioma = 1;
    EXPECT_EQ(fClaseDeTextoEco("embalses"), 1);
    EXPECT_EQ(fClaseDeTextoEco("tomas"), 15);
    // Nodes have no functions, so their name gives 0, just like the prompt text. For
    // fElementosListados class 0 means no filter.
    EXPECT_EQ(fClaseDeTextoEco("nudos"), 0);
    EXPECT_EQ(fClaseDeTextoEco("elija una clase"), 0);
    EXPECT_EQ(fElementosListados(1, false), (std::vector<long>{1, 2}));
    EXPECT_EQ(static_cast<long>(fElementosListados(0, false).size()), gNumElemLista);
    const std::string t = "1\n2\n3\n4\n5\n6\n 2 \n\nh\n1\t1\t2\t0\t1\t1\t2\t0\t0\t0\t0\t0\tx\n"
                          "2\t22\t12\t0\t1\t1\t2\t0\t0\t0\t0\t0\tx\n";
    ASSERT_TRUE(fLeerEcuaPrecioBytes(t, "E.txt"));
    // The second argument keeps the elements named in the file read above: reservoir 2 at position
    // 2, and type 22 with element 12, which is intake 2 of demand 12.
    EXPECT_EQ(fElementosListados(0, true), (std::vector<long>{2, fPos(15, -122)}));
    pSemillaColores(7);
    pColoresElementos();
    const auto primero = gColoresEco;
    // Colours are drawn from a seeded sequence, so the same seed must give the same table again.
    pSemillaColores(7);
    pColoresElementos();
    EXPECT_EQ(gColoresEco, primero);
    for (long i = 1; i <= gNumElemLista; ++i) EXPECT_LE(gColoresEco(i, 3), 180);
}

TEST_F(Economia, FuncionesSiguenAlBorrado) {
    gTablasEco.gEcoCargado = true;
    pTodos(fPos(8, 11), 11, 0);
    pTodos(fPos(15, -122), 22, 0);
    pTodos(fPos(7, 1), 7, 0);
    // Demand 5 goes: later demands and their intakes move one number down.
    for (long d = 5; d < 12; ++d) gUsos[d] = gUsos[d + 1];
    gNumUsos = 11;
    pSeguirListaElementos(fMapaBorrado(8, 5));
    // Demand 11 is now 10, and intake -122 has become -112. The inflow keeps its number but moves
    // up in the list, so its function has to change rows as well.
    EXPECT_EQ(gCoefEco(fPos(8, 10), 1, 1), 11);
    EXPECT_EQ(gCoefEco(fPos(15, -112), 3, 1), 22);
    EXPECT_EQ(gCoefEco(fPos(7, 1), 3, 1), 7);
    EXPECT_TRUE(gTablasEco.gEcoRenumerado);
}

// Keys typed into a cell and what the cell shows after each.
TEST_F(Economia, TeclasDelEditorDeCeldas) {
    struct Caso {
        std::string teclas;
        std::vector<std::string> muestra;
    };
    // The texts show what the cell holds after each key. An eighth digit is ignored, a letter
    // other than the exponent's is skipped, backspace takes one character off and a comma turns
    // into a point.
    const std::vector<Caso> casos = {
        {"12.5", {"1", "12", "12.", "12.5"}},
        {"-3", {"-", "-3"}},
        // Every key of a number goes into the text; the rule reads it on Enter.
        {"3.-", {"3", "3.", "3.-"}},
        {"--3", {"-", "--", "--3"}},
        {"1e3", {"1", "1e", "1e3"}},
        {"1.5.2", {"1", "1.", "1.5", "1.5.", "1.5.2"}},
        {"12345678", {"1", "12", "123", "1234", "12345", "123456", "1234567", "1234567"}},
        {"1234567.89", {"1", "12", "123", "1234", "12345", "123456", "1234567", "1234567.", "1234567.", "1234567."}},
        {"12\b5", {"1", "12", "1", "15"}},
        {"1.\b5", {"1", "1.", "1", "15"}},
        {"1x2", {"1", "1", "12"}},
        // The decimal comma of a Spanish interface.
        {"12,5", {"1", "12", "12.", "12.5"}},
        {"1,2,", {"1", "1.", "1.2", "1.2."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        EditorCeldaEco ed;
        std::string celda = "9.000";
        for (std::size_t i = 0; i < c.teclas.size(); ++i) {
            // The editor does not hold the cell: the caller passes the text in and takes it back
            // only when the action is Texto. The first key replaces the old "9.000" and does not
            // add to it.
            const auto r = ed.fTecla(c.teclas[i], 1, 2, celda);
            if (r.accion == EditorCeldaEco::Accion::Texto) celda = r.texto;
            EXPECT_EQ(celda, c.muestra[i]) << "key " << i;
        }
    }
    EditorCeldaEco ed;
    ed.fTecla('1', 1, 2, "");
    ed.fTecla('5', 1, 2, "1");
    ed.fTecla('0', 1, 2, "15");
    ed.fTecla('0', 1, 2, "150");
    const auto enter = ed.fTecla(13, 1, 2, "1500");
    EXPECT_EQ(enter.accion, EditorCeldaEco::Accion::Enter);
    EXPECT_EQ(enter.texto, "1,500");
    EXPECT_EQ(enter.valor, 1500);
    // The number goes in beside the text. "1,500" is for display, and 1500 is what gets stored.
    auto c = ed.fSalirCelda(2, enter.texto, enter.valor);
    EXPECT_TRUE(c.confirmar);
    EXPECT_EQ(c.valor, 1500);
    // Enter shows the number by the decimals rule and hands it whole, to be kept
    // behind the text and stored: never the shorter text.
    struct Entero {
        const char* teclas;
        const char* muestra;
        double valor;
    };
    for (const Entero e : {Entero{"1.234567", "1.2346", 1.234567}, {"0.000123", "0.00012", 0.000123},
                           {"-1.234567", "-1.2346", -1.234567}, {"1234567", "1,234,567", 1234567}, {"0,1", "0.10", 0.1}}) {
        SCOPED_TRACE(e.teclas);
        EditorCeldaEco ed2;
        std::string celda = "9.000";
        for (const char* k = e.teclas; *k; ++k) {
            const auto r = ed2.fTecla(*k, 1, 2, celda);
            if (r.accion == EditorCeldaEco::Accion::Texto) celda = r.texto;
        }
        const auto r = ed2.fTecla(13, 1, 2, celda);
        EXPECT_EQ(r.texto, e.muestra);
        EXPECT_EQ(r.valor, e.valor);
        const auto confirmada = ed2.fSalirCelda(2, r.texto, r.valor);
        EXPECT_TRUE(confirmada.confirmar);
        EXPECT_EQ(confirmada.valor, e.valor);
    }
    // A second entry into the same cell replaces the first, whether or not the cell
    // was left in between; a text the rule refuses is refused whole.
    {
        // One editor serves all three entries, each starting from the text the last one left on
        // show. The first key after Enter must begin a new number, not lengthen the old one.
        EditorCeldaEco otra;
        std::string celda = "9.000";
        for (const char* entrada : {"1.5", "2", "0.25"}) {
            for (const char* k = entrada; *k; ++k) {
                const auto r = otra.fTecla(*k, 1, 2, celda);
                if (r.accion == EditorCeldaEco::Accion::Texto) celda = r.texto;
            }
            const auto r = otra.fTecla(13, 1, 2, celda);
            EXPECT_EQ(r.valor, std::stod(entrada)) << entrada;
            celda = r.texto;
        }
        // "1e400" has the form of a number but is beyond the range of a double, so it is refused
        // and does not become infinity.
        for (const char* refusado : {"1.5.2", "--3", "3.-", "1e", "1e400"}) {
            EditorCeldaEco ed3;
            std::string t = "9.000";
            for (const char* k = refusado; *k; ++k) {
                const auto r = ed3.fTecla(*k, 1, 2, t);
                if (r.accion == EditorCeldaEco::Accion::Texto) t = r.texto;
            }
            EXPECT_EQ(ed3.fTecla(13, 1, 2, t).accion, EditorCeldaEco::Accion::Rechazo) << refusado;
        }
        EditorCeldaEco exponente;
        for (char k : std::string("1e3")) exponente.fTecla(k, 1, 2, "");
        EXPECT_EQ(exponente.fTecla(13, 1, 2, "1e3").valor, 1000.0);
    }
    // Enter with nothing typed leaves the cell as it is.
    EditorCeldaEco sinTeclear;
    // The shown text may be a rounded form of the stored number. Returning a value here would
    // replace the stored one with 12.346.
    EXPECT_FALSE(sinTeclear.fTecla(13, 1, 2, "12.346").valor);
    // Leaving an untouched cell stores nothing.
    EXPECT_FALSE(ed.fSalirCelda(2, "12.346").confirmar);
    // Rows c to g take 0 alone.
    ed.pArmar();
    // Refused in row 3, with 0 as the value to put in its place. pArmar makes the text count as an
    // entry without any key, so it is called again before the next one.
    c = ed.fSalirCelda(3, "0.5");
    EXPECT_TRUE(c.rechazado);
    EXPECT_EQ(c.valor, 0);
    ed.pArmar();
    c = ed.fSalirCelda(3, "0");
    EXPECT_FALSE(c.rechazado);
    EXPECT_EQ(ed.fTecla(27, 1, 1, "").accion, EditorCeldaEco::Accion::Esc);
    // In English the comma goes in as typed and the typed-number rule reads the text,
    // on Enter or on leaving the cell: "1,234.5" is 1234.5, "12,5" is refused (the
    // cell gets its stored value back), never 125.
    gIdioma = 2;
    struct Ingles {
        const char* teclas;
        const char* muestra;  // the cell's text after the last key
        std::optional<double> valor;  // none: refused
    };
    // A comma must have three digits after it to group thousands, so "-1,000" is read and "1,0"
    // and "1,23.4" are not.
    for (const Ingles& c : {Ingles{"1,234.5", "1,234.5", 1234.5}, {"12,5", "12,5", std::nullopt},
                            {"1,0", "1,0", std::nullopt}, {"1,23.4", "1,23.4", std::nullopt},
                            {"-1,000", "-1,000", -1000}}) {
        SCOPED_TRACE(c.teclas);
        // Each text is tried with Enter and by leaving the cell directly, since both ways must
        // reach the same verdict.
        for (bool conEnter : {true, false}) {
            EditorCeldaEco ed2;
            std::string celda = "9.000";
            for (const char* k = c.teclas; *k; ++k) {
                const auto r = ed2.fTecla(*k, 1, 2, celda);
                if (r.accion == EditorCeldaEco::Accion::Texto) celda = r.texto;
            }
            EXPECT_EQ(celda, c.muestra);
            if (conEnter) {
                const auto r = ed2.fTecla(13, 1, 2, celda);
                EXPECT_EQ(r.accion, c.valor ? EditorCeldaEco::Accion::Enter : EditorCeldaEco::Accion::Rechazo);
                // Both sides are optional, so this also checks that a refused text gives no value
                // at all.
                EXPECT_EQ(r.valor, c.valor);
                // A refused text is not committed when the cell is left.
                if (!c.valor) {
                    EXPECT_FALSE(ed2.fSalirCelda(2, celda).confirmar);
                }
            } else {
                const auto s = ed2.fSalirCelda(2, celda);
                EXPECT_EQ(s.ilegible, !c.valor);
                EXPECT_EQ(s.confirmar, c.valor.has_value());
                if (c.valor) {
                    EXPECT_EQ(s.valor, *c.valor);
                }
            }
        }
    }
    // The language is a global, so it goes back to the value the test had before the English
    // cases.
    gIdioma = 1;
}

}  // namespace
}  // namespace velk

#include "core/case/dibujo.h"
#include "core/scheme/comandos.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "core/session/reiniciar_caso.h"

namespace velk {
namespace {

// The demonstration case with functions on both reservoirs and both conduits of
// type 1, opened afresh (functions not read yet).
class FuncionesDelCaso : public prueba::PruebaVelk {
protected:
    // The case is opened twice. The first time gives the list in which the functions are entered
    // and written to the file; the second drops them from memory, so the tests start with
    // functions on disk only.
    void SetUp() override {
        PruebaVelk::SetUp();
        prueba::pCopiarCasoDemostracion(carpeta);
        pAbrir();
        pDimensionarEco();
        for (auto [clase, numero, a] : {std::tuple{1, 1, 1.0}, {1, 2, 2.0}, {2, 1, 11.0}, {2, 2, 12.0}}) {
            const long e = fPosicionEnLista(static_cast<std::int16_t>(clase), static_cast<std::int16_t>(numero));
            ASSERT_GT(e, 0);
            // The value of a identifies a function and is the key to its element's name. They are
            // small whole numbers, so they compare exactly as map keys and survive the four
            // decimals of the file.
            nombres[a] = gListaElementos[e].nombre;
            for (long m = 1; m <= gPeriodosAnio; ++m) gCoefEco(e, m, 1) = a;
        }
        ASSERT_TRUE(pEscribirArchEcuaPrecio(gArchEcuaPrecio));
        pAbrir();
    }
    // Returns void because ASSERT_TRUE needs that. The reset comes first, so that nothing of the
    // case open before is left in the tables.
    void pAbrir() {
        pReiniciarCaso();
        auto r = fAbrirCaso(carpetaTexto() + "Cuenca.rhs");
        ASSERT_TRUE(r) << r.mensaje;
        pSetearNombresArch();
    }
    // The function's a of the element named `nombre` (-1 when there is none).
    double fA(const std::string& nombre) {
        // Searches by name because numbers and positions change during the test. The result -1
        // cannot be confused with a function, whose a is 1, 2, 11 or 12.
        for (long e = 1; e <= gCoefEco.elementos(); ++e)
            if (gListaElementos[e].nombre == nombre) return gCoefEco(e, 1, 1);
        return -1;
    }
    std::map<double, std::string> nombres;
};

TEST_F(FuncionesDelCaso, SiguenARenumeracionBorradoYGuardado) {
    // The two reservoirs change places. Such an order is its own inverse, so it reads the same
    // from old to new and from new to old.
    Arreglo<std::int16_t> orden(2);
    orden[1] = 2;
    orden[2] = 1;
    ASSERT_TRUE(pRenumerarEmbalses(2, orden));
    long linea = 0;
    // Selecting takes the index in the drawing, not the conduit's number, so the line of class 1
    // with number 1 is looked up. Lines count from 1, and 0 means it was not found.
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == 1 && gNroLineaEnClase[i] == 1) linea = i;
    ASSERT_GT(linea, 0);
    pSeleccionar(1, linea);
    ASSERT_TRUE(pBorrarElemento());
    // In memory each function stays with its element; the deleted conduit's is gone.
    EXPECT_EQ(fA(nombres[1]), 1);
    // Nothing in this test has loaded the functions up to here, so finding them in memory shows
    // that the edits brought them in before changing any number.
    EXPECT_EQ(fA(nombres[2]), 2);
    EXPECT_EQ(fA(nombres[12]), 12);
    EXPECT_EQ(fA(nombres[11]), -1);
    EXPECT_EQ(gListaElementos[fPosicionEnLista(1, 1)].nombre, nombres[2]);
    // The file still names the old numbers until the case is saved.
    ServiciosGuardar sv = fServiciosGuardar();
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    // Opening again empties the memory, so what follows tests the saved file against the new
    // numbers.
    pAbrir();
    ASSERT_TRUE(fCargarEco(gArchEcuaPrecio));
    EXPECT_EQ(fA(nombres[1]), 1);
    EXPECT_EQ(fA(nombres[2]), 2);
    EXPECT_EQ(fA(nombres[12]), 12);
    // Other messages may have been shown, but the last one must not say that an equation matches
    // no element.
    EXPECT_TRUE(interaccion.mostrados.empty() || interaccion.mostrados.back().texto.find("ecuación") == std::string::npos);
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// The list built from the records is the list each reader builds.
TEST_F(PruebaVelk, ListaDesdeRegistrosComoLaDeCadaLector) {
    // One sample for each case mode, since each is opened from its own type of file.
    for (const char* caso : {"samples/cuenca-demostracion/Cuenca.rhs", "samples/cuenca-optimizacion/Cuenca.rho"}) {
        SCOPED_TRACE(caso);
        pReiniciarCaso();
        auto r = fAbrirCaso(prueba::fRutaFuente(caso).string());
        ASSERT_TRUE(r) << r.mensaje;
        const auto l = fListaDesdeRegistros();
        // The table may be longer than the list. The positions past the end must be blank, or an
        // element of an earlier case could still be found there.
        ASSERT_LE(static_cast<long>(l.size()), gListaElementos.ultimo());
        for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(gListaElementos[static_cast<long>(i) + 1], l[i]) << i;
        for (long i = static_cast<long>(l.size()) + 1; i <= gListaElementos.ultimo(); ++i)
            EXPECT_EQ(gListaElementos[i], tElementoLista{}) << i;
    }
}

}  // namespace
}  // namespace velk

#include "core/dialogs/common/marco.h"
#include "core/scheme/edicion_util.h"

namespace velk {
namespace {

// A case started from nothing lists every element as it is drawn, in the order a
// reopening lists them, in both case modes; a function entered for an element stays
// with it while more are drawn or it is renamed, and no renumbering is marked.
TEST_F(PruebaVelk, ElementosDibujadosSeListanEnSeguida) {
    for (const char* modo : {"Sim", "Opti"}) {
        SCOPED_TRACE(modo);
        // Both modes start from an empty case, so the second does not inherit the elements drawn
        // in the first.
        pReiniciarCaso();
        gModo = modo;
        gPeriodosAnio = 12;
        // The editor loaded on the empty case: nothing to list.
        ASSERT_TRUE(fCargarEco(""));
        EXPECT_TRUE(fElementosListados(0, false).empty());
        const long embalse = prueba::fColocarNudoPrueba(10, 0, 0, 2);
        const long nudo = prueba::fColocarNudoPrueba(10, 100, 0, 1);
        const long uso = prueba::fColocarNudoPrueba(5, 200, 0);
        prueba::fColocarNudoPrueba(8, 300, 0);
        ASSERT_EQ(prueba::fTrazarLineaPrueba(embalse, nudo, 1), ResultadoLinea::Completada);
        // A simulation intake is listed once its line reaches its demand.
        if (gModo == "Sim") {
            ASSERT_EQ(prueba::fTrazarLineaPrueba(nudo, uso, 10), ResultadoLinea::Completada);
            // Number -11 is intake 1 of demand 1, by the rule 10 * demand + intake.
            EXPECT_GT(fPosicionEnLista(15, -11), 0);
        }
        const auto lista = fListaDesdeRegistros();
        ASSERT_EQ(gNumElemLista, static_cast<std::int16_t>(lista.size()));
        for (std::size_t i = 0; i < lista.size(); ++i) EXPECT_EQ(gListaElementos[static_cast<long>(i) + 1], lista[i]);
        std::vector<std::string> nombres;
        for (long i : fElementosListados(0, false)) nombres.push_back(gListaElementos[i].nombre);
        for (const std::string& n : {gEmbalses[1].nombre, gUsos[1].nombre, gAportaciones[1].nombre, gCondu1[1].nombre})
            EXPECT_NE(std::find(nombres.begin(), nombres.end(), n), nombres.end()) << n;
        // The coefficient table has grown with the list, without a call to pDimensionarEco from
        // here.
        EXPECT_EQ(gCoefEco.elementos(), gNumElemLista);

        // The reservoir's function follows it as a second reservoir and a demand join.
        gCoefEco(fPosicionEnLista(1, 1), 1, 2) = 4.5;
        // New elements join their own class in the list and so shift positions after them. The
        // function is looked up again by class and number and must still be 4.5, while reservoir 2
        // starts at 0.
        prueba::fColocarNudoPrueba(10, 0, 100, 2);
        prueba::fColocarNudoPrueba(5, 200, 100);
        EXPECT_EQ(gCoefEco(fPosicionEnLista(1, 1), 1, 2), 4.5);
        EXPECT_EQ(gCoefEco(fPosicionEnLista(1, 2), 1, 2), 0);
        EXPECT_GT(fPosicionEnLista(8, 2), 0);
        // A rename accepted in its dialog shows in the list.
        gEmbalses[2].nombre = "Presa nueva";
        // The list has its own copy of each name, so the new one shows only after the step that
        // ends an accepted dialog.
        pTerminarAceptacion();
        EXPECT_EQ(gListaElementos[fPosicionEnLista(1, 2)].nombre, "Presa nueva");
        // Drawing and renaming leave the existing numbers alone, so the numbers in a functions
        // file would still fit. A deletion, as tested above, does set this flag.
        EXPECT_FALSE(gTablasEco.gEcoRenumerado);
    }
}

}  // namespace
}  // namespace velk
