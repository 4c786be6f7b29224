// The frame of the element dialogs without a window: key filters, checks on leaving
// a box, the cell editor of the monthly grids and "Multiplicar", and the decimal
// comma in each.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/dialogs/transfer/acuifero.h"
#include "core/dialogs/transfer/embalse.h"
#include "core/dialogs/common/editor_celdas.h"
#include "core/base/textos.h"
#include "core/dialogs/common/marco.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

TEST(FiltrosTeclas, ElFiltroDejaPasarCadaTeclaDeNumero) {
    struct Caso {
        char tecla;
        bool decimal, digito;
    };
    // Every key that can belong to a number passes the one filter, whatever the box
    // holds: the number field reads the whole text when the box is left (a second
    // separator, a sign and "1e3" are its to read or refuse). The priority and
    // failure boxes refuse backspace.
    const Caso casos[] = {
        {'7', true, true},  {'.', true, true},  {'\b', true, false}, {'-', true, true},
        {'+', true, true},  {'e', true, true},  {'E', true, true},   {'a', false, false},
        {' ', false, false}, {'/', false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.tecla));
        const auto k = static_cast<std::int16_t>(c.tecla);
        EXPECT_EQ(fFiltrarTeclaNumero(k) != 0, c.decimal);
        EXPECT_EQ(fFiltrarTeclaNumero(k, false) != 0, c.digito);
    }
}

TEST(ControlesCampo, MensajeYValorRepuesto) {
    ControlCampo c = fValidarPrioridad("-3", "5");
    ASSERT_TRUE(c.fRechazado());
    EXPECT_EQ(c.mensaje->texto, 1360);
    EXPECT_EQ(c.mensaje->titulo, 1353);
    EXPECT_EQ(c.mensaje->icono, Icono::Exclamacion);
    EXPECT_EQ(*c.texto, "0");
    // The box shows the whole number that is saved; a fraction is refused, never
    // rounded.
    for (const auto& [tecleado, mostrado] : {std::pair{"4.0", "4"}, {"", "0"}}) {
        c = fValidarPrioridad(tecleado, "5");
        EXPECT_FALSE(c.fRechazado()) << tecleado;
        EXPECT_EQ(*c.texto, mostrado) << tecleado;
    }
    for (const char* tecleado : {"2.5", "0.4"}) {
        c = fValidarPrioridad(tecleado, "5");
        ASSERT_TRUE(c.fRechazado()) << tecleado;
        EXPECT_EQ(c.mensaje->texto, kMensajeEntero) << tecleado;
        EXPECT_EQ(*c.texto, "5") << tecleado;
    }
    c = fValidarPrioridad("40000", "5");
    EXPECT_EQ(c.mensaje->texto, 1362);
    EXPECT_EQ(*c.texto, "5");

    c = fValidarEnRango("0.003", 0, 0.002725, 1575, "0.002725");
    EXPECT_EQ(c.mensaje->texto, 1575);
    EXPECT_EQ(*c.texto, "0.002725");
    EXPECT_FALSE(fValidarEnRango("0.002", 0, 0.002725, 1575, "0.002725").fRechazado());

    c = fValidarNoNegativo("-1", 1400);
    EXPECT_EQ(c.mensaje->texto, 1400);
    EXPECT_EQ(*c.texto, "");
    EXPECT_FALSE(fValidarNoNegativo("0", 1400).fRechazado());

    c = fControlarCampo(fCampoEntero16(), "32768", "12");
    EXPECT_EQ(c.mensaje->texto, 1362);
    EXPECT_EQ(*c.texto, "12");
    EXPECT_TRUE(fControlarCampo(fCampoEntero16(), "-1", "12").fRechazado());
    EXPECT_FALSE(fControlarCampo(fCampoEntero16(), "32767", "12").fRechazado());
}

// Every box whose file keeps a whole number takes a whole number in any form the
// typed-number rule reads, and refuses a fraction with the whole-number message and
// its text from before, never rounding it.
TEST(ControlesCampo, FraccionRechazadaDondeElArchivoGuardaEnteros) {
    using Control = std::function<ControlCampo(const std::string&, const std::string&)>;
    const std::vector<std::pair<const char*, Control>> controles{
        {"entero16", [](const std::string& t, const std::string& a) { return fControlarCampo(fCampoEntero16(), t, a); }},
        {"coste", fValidarCosteUsuario},
        {"prioridad", fValidarPrioridad},
        {"criterio de fallo", [](const std::string& t, const std::string& a) { return fValidarCriterioFallo(t, 0, a); }},
        {"fallo del bombeo", fValidarFalloBombeo},
        {"celdas", fValidarCeldasAcuifero},
        {"intervalo", [](const std::string& t, const std::string& a) { return fValidarIntervalo(t, a); }},
        {"nivel de riesgo",
         [](const std::string& t, const std::string& a) {
             return fValidarNivelRiesgo({t, "50", "60", "70", "5", "10", "15", "20"}, 0, a).fUltimo();
         }},
    };
    for (const auto& [nombre, control] : controles) {
        SCOPED_TRACE(nombre);
        // Legitimate forms: a whole number, also with a point and zeros.
        for (const char* t : {"1", "1.0", "1.", "0"}) {
            const ControlCampo c = control(t, "3");
            EXPECT_FALSE(c.fRechazado()) << t;
        }
        // Fractions.
        for (const char* t : {"0.75", "1.5", "2.01", "0.5"}) {
            const ControlCampo c = control(t, "3");
            ASSERT_TRUE(c.fRechazado()) << t;
            EXPECT_EQ(c.mensaje->texto, kMensajeEntero) << t;
            EXPECT_EQ(c.texto, "3") << t;
        }
    }
}

// A grid whose file keeps whole numbers: a fraction typed (left, or ended with
// Enter) or pasted is refused with the whole-number message and the cell keeps its
// value from before; a whole number in any form is taken.
class CeldasEnteras : public PruebaVelk {};

TEST_F(CeldasEnteras, FraccionTecleadaOPegadaSeRechaza) {
    TablaTexto t(2, 4);
    struct Caso {
        int idioma;
        const char* teclas;  // "\r" is Enter; the cell is then left
        double queda;
        bool rechazo;
    };
    const Caso casos[] = {
        {1, "3", 3, false},    {1, "3.0", 3, false}, {1, "3\r", 3, false},  {3, "4,0", 4, false},
        {1, "2.5", 5, true},   {1, "2.5\r", 5, true}, {1, "0,75", 5, true}, {2, "0.75\r", 5, true},
    };
    // A grid whose file keeps whole numbers, and one that also shows them so (the
    // conduit's k table): the point typed stays in the cell until the rule reads it.
    for (const bool soloEnteros : {false, true})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.teclas) + (soloEnteros ? " (whole numbers shown)" : ""));
            EditorCeldas e;
            e.enteros = !soloEnteros;
            e.soloEnteros = soloEnteros;
            gIdioma = static_cast<std::int16_t>(c.idioma);
            t.pCargar(1, 1, 5, "5");
            interaccion.mostrados.clear();
            t.pFijarFila(1);
            t.pFijarCol(1);
            e.pEntrar(1, 1);
            for (const char* k = c.teclas; *k; ++k) {
                e.pTecla(t, *k == '\r' ? kTeclaEnter : static_cast<std::int16_t>(*k));
                if (*k == '.' || *k == ',') {
                    EXPECT_NE(t.fTexto(1, 1).find('.'), std::string::npos) << t.fTexto(1, 1);
                }
            }
            e.pSalir(t);
            EXPECT_EQ(t.fValor(1, 1), c.queda);
            if (soloEnteros) {
                EXPECT_EQ(t.fTexto(1, 1), std::to_string(static_cast<int>(c.queda)));
            }
            ASSERT_EQ(interaccion.mostrados.size(), c.rechazo ? 1U : 0U);
            if (c.rechazo) {
                EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeEntero));
            }
        }
    gIdioma = 1;
    EditorCeldas e;
    e.enteros = true;
    // A paste: the cells that got a fraction keep what they had, the others take
    // theirs; one message.
    t.pCargar(1, 1, 5, "5");
    t.pCargar(1, 2, 7, "7");
    interaccion.mostrados.clear();
    e.pAntesDePegar(t, 1, 1, 1, 2);
    t.pCargar(1, 1, 4.5, "4.5");
    t.pCargar(1, 2, 6, "6");
    e.pPegado(t, 1, 1, 1, 2);
    EXPECT_EQ(t.fValor(1, 1), 5);
    EXPECT_EQ(t.fTexto(1, 1), "5");
    EXPECT_EQ(t.fValor(1, 2), 6);
    ASSERT_EQ(interaccion.mostrados.size(), 1U);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeEntero));
}

// Every cell reads what is typed through its field: a minus where the grid takes no
// sign, a text the rule refuses get text 1362, a decimal more than its row's file line
// keeps the text that names the decimals kept, and the cell back as it was shown ("8",
// never "8.0").
TEST_F(CeldasEnteras, CadaCeldaLeePorSuCampo) {
    struct Caso {
        int idioma;
        bool conSigno;
        const char* teclas;
        double queda;
        bool rechazo;
    };
    const Caso casos[] = {
        {1, false, "-5\r", 8, true},      {1, false, "-0,5", 8, true},   {1, false, "0.0625\r", 8, true},
        {3, false, "0,0625", 8, true},    {1, false, "1e400\r", 8, true}, {2, false, "12,5\r", 8, true},
        {1, false, "0.062\r", 0.062, false}, {2, false, "1,500\r", 1500, false}, {1, true, "-5\r", -5, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.teclas) + " idioma " + std::to_string(c.idioma));
        gIdioma = static_cast<std::int16_t>(c.idioma);
        TablaTexto t(2, 4);
        EditorCeldas e;
        e.conSigno = c.conSigno;
        e.decimalesFila = [](int) { return 3; };
        t.pCargar(1, 1, 8, "8");
        interaccion.mostrados.clear();
        t.pFijarFila(1);
        t.pFijarCol(1);
        e.pEntrar(1, 1);
        for (const char* k = c.teclas; *k; ++k) e.pTecla(t, *k == '\r' ? kTeclaEnter : static_cast<std::int16_t>(*k));
        e.pSalir(t);
        EXPECT_EQ(t.fValor(1, 1), c.queda);
        if (c.rechazo) {
            EXPECT_EQ(t.fTexto(1, 1), "8");
            ASSERT_EQ(interaccion.mostrados.size(), 1U);
            MensajeCampo tres{kMensajeDecimales};
            tres.numero = 3;
            const bool decimales = std::string(c.teclas).starts_with("0") && std::string(c.teclas).size() > 5;
            EXPECT_EQ(interaccion.mostrados[0].texto, decimales ? fTextoMensajeCampo(tres) : fTexto(1362));
        } else {
            EXPECT_TRUE(interaccion.mostrados.empty());
        }
    }
    gIdioma = 1;
}

// The decimal comma: the filters, the check on leaving a box, the cell editor and
// "Multiplicar" by the interface language.
class ComaDecimal : public PruebaVelk {};

TEST_F(ComaDecimal, FiltrosYControlAlSalirPorIdioma) {
    // What the filters answer for a comma: the point where the comma is the decimal
    // point, the comma itself in English (the check on leaving reads it, "1,234.5",
    // never "12,5" as 125); a second separator passes too, for the rule to refuse.
    for (const auto& [idioma, coma] : {std::pair{1, '.'}, {3, '.'}, {2, ','}}) {
        gIdioma = static_cast<std::int16_t>(idioma);
        EXPECT_EQ(fFiltrarTeclaNumero(','), coma) << idioma;
        EXPECT_EQ(fFiltrarTeclaNumero(',', false), coma) << idioma;
        EXPECT_EQ(fFiltrarTeclaNumero('.'), '.') << idioma;
    }
    struct Salida {
        int idioma;
        const char* texto;
        std::optional<std::string> nuevo;  // the box's new text; none: unchanged
        bool rechazado;
    };
    const Salida salidas[] = {{1, "4,5", "4.5", false},        {3, "45,5", "45.5", false},  {2, "4,500", "4500", false},
                              {2, "4,5", "7", true},           {2, "1,0", "7", true},       {1, "4.5", std::nullopt, false},
                              {1, "1,2,3", "7", true},         {2, "1.2,3", "7", true},     {3, "1.2.3", "7", true},
                              {1, "1e3", "1000", false},       {2, "1e", "7", true},        {1, "-0,5", "-0.5", false},
                              {2, "12abc", "7", true},         {1, ",5", ".5", false},      {3, "1.000,5", "7", true}};
    for (const Salida& c : salidas) {
        gIdioma = static_cast<std::int16_t>(c.idioma);
        const ControlCampo r = fControlarCampo(fCampoDecimal(-1, true), c.texto, "7");
        EXPECT_EQ(r.fRechazado(), c.rechazado) << c.texto;
        if (r.fRechazado()) {
            EXPECT_EQ(r.mensaje->texto, 1362);
        }
        EXPECT_EQ(r.texto, c.nuevo) << c.texto;
    }
    // A box read at "Aceptar" goes by the same rule.
    gIdioma = 1;
    CajaTexto caja;
    caja.pCargar(2);
    caja.texto = "2,25";
    EXPECT_EQ(caja.fValor(), 2.25);
    gIdioma = 2;
    caja.texto = "2,250";
    EXPECT_EQ(caja.fValor(), 2250);
    // A text the rule refuses (never left so: its check gives the previous text
    // back) reads the loaded value, never its leading number nor the digits
    // without their comma.
    caja.texto = "2,25";
    EXPECT_EQ(caja.fValor(), 2);
    caja.texto = "12.5abc";
    EXPECT_EQ(caja.fValor(), 2);
    // The loaded value stands while the box is left alone; a number typed or pasted
    // is stored as typed, also when it equals the text shown.
    gIdioma = 1;
    CajaTexto grupo;
    grupo.pCargar(0.125, "0.13");
    EXPECT_EQ(grupo.fValor(), 0.125);
    grupo.tecleada = true;
    EXPECT_EQ(grupo.fValor(), 0.13);
    grupo.pCargar(0.125, "0.13");
    EXPECT_FALSE(grupo.tecleada);
    EXPECT_EQ(grupo.fValor(), 0.125);
}

TEST_F(ComaDecimal, CeldaYMultiplicar) {
    TablaTexto t(2, 13);
    EditorCeldas e;
    t.pFijarFila(1);
    t.pFijarCol(2);
    t.pCargar(1, 2, 3.5);
    e.pEntrar(1, 2);
    for (char k : std::string("9,5")) e.pTecla(t, k);
    EXPECT_EQ(t.fTexto(1, 2), "9.5");
    e.pSalir(t);
    EXPECT_EQ(t.fValor(1, 2), 9.5);
    // A text with two separators in a cell being left: text 1362 and the text it
    // had before the edit.
    e.pEntrar(1, 2);
    e.pTecla(t, '8');
    t.pFijarTexto(1, 2, "1,2,3");
    e.pSalir(t);
    EXPECT_EQ(t.fTexto(1, 2), "9.5");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));

    for (int c = 0; c <= 12; ++c) t.pCargar(1, c, 2);
    EXPECT_TRUE(pMultiplicarMensuales(t, "1,5", 1, 0, 12));
    EXPECT_EQ(t.fValor(1, 0), 3);
    EXPECT_FALSE(pMultiplicarMensuales(t, "1,2,3", 1, 0, 12));
    EXPECT_EQ(t.fValor(1, 0), 3);
    gIdioma = 2;
    EXPECT_FALSE(pMultiplicarMensuales(t, "1,5", 1, 0, 0));
    EXPECT_EQ(t.fValor(1, 0), 3);
    EXPECT_TRUE(pMultiplicarMensuales(t, "1,500", 1, 0, 0));
    EXPECT_EQ(t.fValor(1, 0), 4500);
}

// In English a comma typed into a cell stays in its text; Enter or leaving the cell
// reads it by the rule: a thousands group is read, any other comma gives text 1362 and
// the cell its value from before the edit (never "12,5" read as 125).
TEST_F(ComaDecimal, CeldaEnInglesPorLaRegla) {
    gIdioma = 2;
    struct Caso {
        const char* teclas;
        std::optional<double> valor;  // none: refused
    };
    const Caso casos[] = {{"1,234.5", 1234.5}, {"12,5", std::nullopt}, {"1,0", std::nullopt},
                          {"1,23.4", std::nullopt}, {"1,000,000", 1000000}, {"12.5", 12.5}};
    for (const Caso& c : casos) {
        for (bool conEnter : {true, false}) {
            SCOPED_TRACE(std::string(c.teclas) + (conEnter ? " Enter" : " left"));
            interaccion.mostrados.clear();
            TablaTexto t(2, 13);
            EditorCeldas e;
            int totales = 0;
            e.alSalir = [&totales] { ++totales; };
            t.pFijarFila(1);
            t.pFijarCol(2);
            t.pCargar(1, 2, 3.25);
            e.pEntrar(1, 2);
            for (char k : std::string(c.teclas)) e.pTecla(t, k);
            // The text shows as typed while a comma stands in it.
            if (std::string(c.teclas).find(',') != std::string::npos) {
                EXPECT_EQ(t.fTexto(1, 2), c.teclas);
            }
            if (conEnter) e.pTecla(t, kTeclaEnter);
            e.pSalir(t);
            EXPECT_EQ(t.fValor(1, 2), c.valor.value_or(3.25));
            ASSERT_EQ(interaccion.mostrados.size(), c.valor ? 0u : 1u);
            if (!c.valor) {
                EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
            }
            // The totals follow every cell left but one whose text was refused as it
            // was left: that cell is as it was.
            if (c.valor || conEnter) {
                EXPECT_GE(totales, 1);
            } else {
                EXPECT_EQ(totales, 0);
            }
        }
    }
    // The length counts no grouping comma: seven digits fit.
    TablaTexto t(2, 13);
    EditorCeldas e;
    t.pFijarFila(1);
    t.pFijarCol(2);
    e.pEntrar(1, 2);
    for (char k : std::string("1,234,5678")) e.pTecla(t, k);
    EXPECT_EQ(t.fTexto(1, 2), "1,234,567");
    e.pTecla(t, kTeclaEnter);
    EXPECT_EQ(t.fValor(1, 2), 1234567);
}

// A paste: the cells show the numbers pasted and the grid's totals follow at once.
TEST_F(ComaDecimal, ElPegadoActualizaLosTotales) {
    TablaTexto t(2, 13);
    EditorCeldas e;
    for (int c = 0; c < 12; ++c) t.pCargar(1, c, 0.0);
    e.alSalir = [&t] { pSumarMesesToma(t); };
    t.pCargar(1, 0, 1.5, "1.5");
    t.pCargar(1, 1, 2.25, "2.25");
    e.pPegado(t, 1, 1, 0, 1);
    EXPECT_EQ(t.fValor(1, 12), 3.75);
}

// Enter moves one row down, or up from the last row shown, and never onto a row the
// grid hides: with no other row shown the cell stays current and the next number
// starts anew there ("1" Enter "0.5" Enter holds 0.5, never 1 with 0.5 in a hidden row).
TEST(EditorCeldasFilas, EnterNoVaAUnaFilaOculta) {
    struct TablaConOcultas : TablaTexto {
        using TablaTexto::TablaTexto;
        std::set<int> ocultas;
        bool fFilaOculta(int fila) const override { return ocultas.contains(fila); }
    };
    struct Caso {
        std::set<int> ocultas;
        int desde;
        std::vector<int> filas;  // the current row after each Enter
    };
    const Caso casos[] = {
        {{}, 1, {2, 3, 2, 3}},  {{2}, 1, {3, 1, 3}}, {{3}, 2, {1, 2, 1}},
        {{2, 3}, 1, {1, 1}},    {{1}, 3, {2, 3}},
    };
    InteraccionGuionada interaccion;
    pUsarInteraccion(&interaccion);
    gIdioma = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE("from row " + std::to_string(c.desde) + ", " + std::to_string(c.ocultas.size()) + " hidden");
        TablaConOcultas t(4, 13);
        t.ocultas = c.ocultas;
        EditorCeldas e;
        t.pFijarFila(c.desde);
        t.pFijarCol(2);
        e.pEntrar(c.desde, 2);
        std::vector<int> filas;
        for (std::size_t i = 0; i < c.filas.size(); ++i) {
            e.pTecla(t, kTeclaEnter);
            filas.push_back(t.fFila());
        }
        EXPECT_EQ(filas, c.filas);
    }
    TablaConOcultas t(3, 13);
    t.ocultas = {2};
    EditorCeldas e;
    t.pFijarFila(1);
    t.pFijarCol(1);
    e.pEntrar(1, 1);
    for (char k : std::string("1\r0.5\r")) e.pTecla(t, k == '\r' ? kTeclaEnter : k);
    e.pSalir(t);
    EXPECT_EQ(t.fFila(), 1);
    EXPECT_EQ(t.fValor(1, 1), 0.5);
    EXPECT_EQ(t.fTexto(2, 1), "");
    EXPECT_TRUE(interaccion.mostrados.empty());
    pUsarInteraccion(nullptr);
    gIdioma = 1;
}

// A monthly grid: heading row 0, one value row, 13 columns.
class EditorCeldasPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        t.pDimensionar(2, 13);
        t.pFijarFila(1);
        t.pFijarCol(2);
        e.pEntrar(1, 2);
    }
    // Types the keys, answering what the cell shows after each.
    std::string fTeclear(const std::string& teclas) {
        std::string vistos;
        for (char k : teclas) {
            e.pTecla(t, static_cast<std::int16_t>(k));
            vistos += "[" + t.fTexto(t.fFila(), t.fCol()) + "]";
        }
        return vistos;
    }
    TablaTexto t;
    EditorCeldas e;
};

TEST_F(EditorCeldasPrueba, TecleoDeUnNumero) {
    EXPECT_EQ(fTeclear("1.25"), "[1][1.][1.2][1.25]");
    // Backspace over the point, then a digit.
    EXPECT_EQ(fTeclear("\b\b\b5"), "[1.2][1.][1][15]");
    // A minus sign goes into the text as typed, for the rule to read or refuse.
    EXPECT_EQ(fTeclear(".-"), "[15.][15.-]");
}

// Every key of a number reaches the cell, and Enter or leaving the cell reads the
// whole text by the rule, or refuses it with the number message and gives the cell
// back its value from before: never another number.
TEST(EditorCeldasRegla, CadaTeclaDeUnNumeroLlegaALaRegla) {
    struct Caso {
        int idioma;
        const char* teclas;
        std::optional<double> valor;  // none: refused (a minus too: the grid takes no sign)
    };
    const Caso casos[] = {
        {1, "1,5", 1.5},        {2, "1.5", 1.5},         {3, "0,045", 0.045},     {1, "1,000.5", std::nullopt},
        {3, "1.000,5", std::nullopt}, {2, "1.000,5", std::nullopt}, {2, "1,000.5", 1000.5}, {1, "-0,5", std::nullopt},
        {2, ".5", 0.5},         {1, ",5", 0.5},          {2, ",5", std::nullopt}, {1, "1e3", 1000},
        {2, "1e3", 1000},       {3, "007", 7},           {2, "1e", std::nullopt}, {1, "1,5-", std::nullopt},
        {2, "1.5.2", std::nullopt},
    };
    for (const Caso& c : casos)
        for (bool conEnter : {true, false}) {
            SCOPED_TRACE(std::string(c.teclas) + " language " + std::to_string(c.idioma) + (conEnter ? " Enter" : ""));
            InteraccionGuionada interaccion;
            pUsarInteraccion(&interaccion);
            gIdioma = static_cast<std::int16_t>(c.idioma);
            TablaTexto t(2, 13);
            EditorCeldas e;
            t.pFijarFila(1);
            t.pFijarCol(2);
            t.pCargar(1, 2, 3.25);
            e.pEntrar(1, 2);
            for (char k : std::string(c.teclas)) e.pTecla(t, k);
            if (conEnter) e.pTecla(t, kTeclaEnter);
            e.pSalir(t);
            EXPECT_EQ(t.fValor(1, 2), c.valor.value_or(3.25));
            EXPECT_EQ(interaccion.mostrados.size(), c.valor ? 0u : 1u);
            pUsarInteraccion(nullptr);
        }
    gIdioma = 1;
}

// A text the cell refuses, on Enter or when the cell is left, changes nothing else:
// the grid's checks and totals do not run, its own undo runs, one message shows.
TEST(EditorCeldasRegla, UnTextoRechazadoNoCambiaNadaMas) {
    struct Caso {
        const char* teclas;
        bool tomado;
    };
    const Caso casos[] = {{"1e400", false}, {"-5", false}, {"0.0625", false}, {"1,2,3", false}, {"1e3", true}};
    for (const Caso& c : casos)
        for (bool conEnter : {true, false}) {
            SCOPED_TRACE(std::string(c.teclas) + (conEnter ? " Enter" : " left"));
            InteraccionGuionada interaccion;
            pUsarInteraccion(&interaccion);
            TablaTexto t(3, 13);
            EditorCeldas e;
            e.decimalesFila = [](int) { return 3; };
            int totales = 0;
            std::vector<std::pair<int, int>> deshechas;
            e.alSalir = [&totales] { ++totales; };
            e.alRechazar = [&deshechas](int fila, int col) { deshechas.emplace_back(fila, col); };
            t.pFijarFila(1);
            t.pFijarCol(2);
            t.pCargar(1, 2, 3.25);
            e.pEntrar(1, 2);
            for (char k : std::string(c.teclas)) e.pTecla(t, k);
            const bool salida = conEnter ? (e.pTecla(t, kTeclaEnter), true) : e.fSalir(t);
            EXPECT_EQ(t.fValor(1, 2), c.tomado ? 1000 : 3.25);
            EXPECT_EQ(totales, c.tomado ? 1 : 0);
            EXPECT_EQ(salida, c.tomado || conEnter);
            const std::vector<std::pair<int, int>> devuelta{{1, 2}};
            EXPECT_EQ(deshechas, c.tomado ? decltype(devuelta){} : devuelta);
            EXPECT_EQ(interaccion.mostrados.size(), c.tomado ? 0u : 1u);
            if (!c.tomado) {
                EXPECT_FALSE(e.fIniciado());
            }
            pUsarInteraccion(nullptr);
        }
}

TEST_F(EditorCeldasPrueba, OchoCifrasSinPuntoNoCaben) {
    EXPECT_TRUE(fTeclear("12345678").ends_with("[1234567][1234567]"));
    t.pFijarTexto(1, 3, "");
    t.pFijarCol(3);
    // With a point, eight characters fit.
    fTeclear("123456.78");
    EXPECT_EQ(t.fTexto(1, 3), "123456.7");
}

TEST_F(EditorCeldasPrueba, LaPrimeraCifraReemplaza) {
    t.pCargar(1, 2, 7.5);
    EXPECT_EQ(fTeclear("3"), "[3]");
}

TEST_F(EditorCeldasPrueba, AlSalirSeReformatea) {
    fTeclear("12.50");
    EXPECT_EQ(t.fTexto(1, 2), "12.50");
    int controles = 0;
    e.alSalir = [&controles] { ++controles; };
    e.pSalir(t);
    EXPECT_EQ(t.fTexto(1, 2), "12.5");
    EXPECT_EQ(controles, 1);
    EXPECT_FALSE(e.fIniciado());
}

TEST_F(EditorCeldasPrueba, EnterNoPasaAlEncabezado) {
    fTeclear("4\r");
    EXPECT_EQ(t.fTexto(1, 2), "4.0");
    EXPECT_EQ(t.fFila(), 1);
    EXPECT_EQ(t.fTexto(0, 2), "");
    // With two value rows Enter on the last one moves up.
    TablaTexto dos(3, 13);
    EditorCeldas e2;
    dos.pFijarFila(2);
    dos.pFijarCol(1);
    e2.pTecla(dos, kTeclaEnter);
    EXPECT_EQ(dos.fFila(), 1);
    e2.pTecla(dos, kTeclaEnter);
    EXPECT_EQ(dos.fFila(), 2);
}

// The cell Enter moves to, left without a key, keeps its own value and text, and no
// message shows: also one whose value the field would refuse if typed (a mean the
// dialog computed, of four decimals in a row kept with three), and one a grid's own
// refusal answers.
TEST(EditorCeldasRegla, LaCeldaALaQueLlevaEnterSaleComoEstaba) {
    for (const bool rechazoPropio : {false, true}) {
        SCOPED_TRACE(rechazoPropio ? "the grid's own refusal" : "the decimals of the row");
        InteraccionGuionada interaccion;
        pUsarInteraccion(&interaccion);
        TablaTexto t(3, 13);
        EditorCeldas e;
        e.decimalesFila = [](int) { return 3; };
        if (rechazoPropio)
            e.rechazar = [](const CeldasGrilla&, int fila, int, double) -> std::optional<MensajeCampo> {
                if (fila == 2) return MensajeCampo{kMensajeNumero};
                return std::nullopt;
            };
        t.pCargar(1, 2, 58.33);
        t.pFijarValor(2, 2, 51.8815, "51.9");
        t.pFijarFila(1);
        t.pFijarCol(2);
        e.pEntrar(1, 2);
        for (char k : std::string("50\r")) e.pTecla(t, k);
        ASSERT_EQ(t.fFila(), 2);
        e.pSalir(t);
        EXPECT_EQ(t.fValor(1, 2), 50);
        EXPECT_EQ(t.fValorGuardado(2, 2), 51.8815);
        EXPECT_EQ(t.fTexto(2, 2), "51.9");
        EXPECT_TRUE(interaccion.mostrados.empty());
        pUsarInteraccion(nullptr);
    }
}

// The cell a key makes current, left with nothing typed (or read by "Aceptar"), keeps
// its text, an empty one too: no check of the grid's reads it as 0 and no message
// shows; a backspace on it while empty changes nothing. A number typed there is read.
TEST(EditorCeldasRegla, LaCeldaVaciaALaQueLlevaUnaTeclaQuedaVacia) {
    for (const MovimientoCelda m : {MovimientoCelda::Enter, MovimientoCelda::Abajo, MovimientoCelda::Siguiente})
        for (const char* luego : {"", "\b", "700"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(m)) + " then \"" + luego + "\"");
            InteraccionGuionada interaccion;
            pUsarInteraccion(&interaccion);
            TablaTexto t(4, 3);
            t.colsFijas = 1;
            EditorCeldas e;
            std::vector<std::pair<int, int>> leidas;
            // The grid's own refusal reads the cells it is asked about: an empty volume
            // under a greater one would be refused.
            e.rechazar = [&leidas](const CeldasGrilla& g, int fila, int col, double v) -> std::optional<MensajeCampo> {
                leidas.emplace_back(fila, col);
                if (fila > 1 && g.fValor(fila - 1, col) > v) return MensajeCampo{1760};
                return std::nullopt;
            };
            t.pCargar(1, 1, 100.0, "100");
            t.pFijarCelda(1, 2);
            e.pEntrar(1, 2);
            e.pTecla(t, '1');
            e.pMover(t, m);
            const int f = t.fFila(), c = t.fCol();
            ASSERT_EQ(f, 2);
            ASSERT_EQ(c, m == MovimientoCelda::Siguiente ? 1 : 2);
            ASSERT_EQ(t.fTexto(f, c), "");
            leidas.clear();
            for (const char* k = luego; *k; ++k) e.pTecla(t, *k == '\b' ? kTeclaRetroceso : static_cast<std::int16_t>(*k));
            EXPECT_TRUE(e.fSalir(t));
            if (std::string(luego) == "700") {
                EXPECT_EQ(t.fTexto(f, c), "700");
                EXPECT_EQ(leidas.size(), 1u);
            } else {
                EXPECT_EQ(t.fTexto(f, c), "");
                EXPECT_FALSE(t.fValorGuardado(f, c));
                EXPECT_TRUE(leidas.empty());
            }
            EXPECT_TRUE(interaccion.mostrados.empty());
            pUsarInteraccion(nullptr);
        }
}

// A cell whose text is empty when it is left holds nothing, whatever emptied it: keys
// typed and erased, an empty field pasted, a paste refused back to empty, a paste into
// the row above it, the block cleared while a number is typed. Left by each way out (leaving it,
// as "Aceptar" reads it, Enter, Down, Tab), no 0 is written back, the grid's own
// refusal is never asked about it (the cell above holds 100: a 0 read below it would
// be refused), no message shows, and the totals follow.
TEST(EditorCeldasRegla, UnaCeldaVaciadaNoGuardaNada) {
    struct Vaciado {
        const char* nombre;
        std::function<void(EditorCeldas&, TablaTexto&)> hacer;
    };
    const auto pegar = [](EditorCeldas& e, TablaTexto& t, int fila, const std::optional<double>& v,
                          const std::string& texto) {
        e.pAntesDePegar(t, fila, fila, 1, 1);
        if (v) t.pFijarValor(fila, 1, *v, texto);
        else t.pFijarTexto(fila, 1, texto);
        e.pPegado(t, fila, fila, 1, 1);
    };
    const Vaciado vaciados[] = {
        {"typed and erased", [](EditorCeldas& e, TablaTexto& t) {
             e.pTecla(t, '5');
             e.pTecla(t, kTeclaRetroceso);
         }},
        {"typed over a number and erased", [](EditorCeldas& e, TablaTexto& t) {
             t.pCargar(2, 1, 40.0, "40");
             e.pTecla(t, '5');
             e.pTecla(t, kTeclaRetroceso);
         }},
        {"empty field pasted", [&pegar](EditorCeldas& e, TablaTexto& t) { pegar(e, t, 2, std::nullopt, ""); }},
        {"blank field pasted over a number", [&pegar](EditorCeldas& e, TablaTexto& t) {
             t.pCargar(2, 1, 40.0, "40");
             pegar(e, t, 2, std::nullopt, " ");
         }},
        {"refused paste", [&pegar](EditorCeldas& e, TablaTexto& t) { pegar(e, t, 2, -5.0, "-5"); }},
        {"paste above", [&pegar](EditorCeldas& e, TablaTexto& t) { pegar(e, t, 1, 150.0, "150"); }},
        {"typed, then the block cleared", [](EditorCeldas& e, TablaTexto& t) {
             e.pTecla(t, '5');
             t.pFijarTexto(1, 1, "");
             t.pFijarTexto(2, 1, "");
             e.pBorrado(t, 1, 2, 1, 1);
         }},
    };
    const std::pair<const char*, std::optional<MovimientoCelda>> salidas[] = {
        {"left", std::nullopt},
        {"Enter", MovimientoCelda::Enter},
        {"Down", MovimientoCelda::Abajo},
        {"Tab", MovimientoCelda::Siguiente}};
    for (const Vaciado& v : vaciados)
        for (const auto& [salida, m] : salidas) {
            SCOPED_TRACE(std::string(v.nombre) + ", " + salida);
            InteraccionGuionada interaccion;
            pUsarInteraccion(&interaccion);
            TablaTexto t(4, 3);
            t.colsFijas = 1;
            EditorCeldas e;
            bool leida = false;
            e.rechazar = [&leida](const CeldasGrilla& g, int fila, int col, double valor) -> std::optional<MensajeCampo> {
                if (fila == 2 && col == 1) leida = true;
                if (fila > 1 && g.fValor(fila - 1, col) > valor) return MensajeCampo{1760};
                return std::nullopt;
            };
            int totales = 0;
            e.alSalir = [&totales] { ++totales; };
            t.pCargar(1, 1, 100.0, "100");
            t.pFijarCelda(2, 1);
            e.pEntrar(2, 1);
            v.hacer(e, t);
            ASSERT_EQ(t.fTexto(2, 1).find_first_not_of(' '), std::string::npos) << t.fTexto(2, 1);
            interaccion.mostrados.clear();
            totales = 0;
            leida = false;
            if (m) e.pMover(t, *m);
            else EXPECT_TRUE(e.fSalir(t));
            EXPECT_EQ(t.fTexto(2, 1), "");
            EXPECT_FALSE(t.fValorGuardado(2, 1));
            EXPECT_FALSE(leida);
            EXPECT_TRUE(interaccion.mostrados.empty())
                << (interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto);
            EXPECT_GE(totales, 1);
            // Read again by "Aceptar" after a way out that moved: still nothing.
            EXPECT_TRUE(e.fSalir(t));
            EXPECT_EQ(t.fTexto(2, 1), "");
            pUsarInteraccion(nullptr);
        }
}

// The dialog left without accepting drops the keys typed into the edit cell (the cell
// shows what it held before them), never what a paste wrote; the next key starts a new
// number: "11" dropped, then "5" Enter is 5, never 115.
TEST(EditorCeldasRegla, DescartarQuitaLoTecleadoYNoLoPegado) {
    for (const bool pegado : {false, true}) {
        SCOPED_TRACE(pegado ? "pasted" : "typed");
        TablaTexto t(3, 3);
        t.colsFijas = 1;
        EditorCeldas e;
        t.pCargar(1, 1, 3.5, "3.5");
        t.pFijarCelda(1, 1);
        e.pEntrar(1, 1);
        if (pegado) {
            e.pAntesDePegar(t, 1, 1, 1, 1);
            t.pFijarValor(1, 1, 11, "11");
            e.pPegado(t, 1, 1, 1, 1);
        } else {
            e.pTecla(t, '1');
            e.pTecla(t, '1');
        }
        e.pDescartar(t);
        if (!pegado) {
            EXPECT_EQ(t.fTexto(1, 1), "3.5");
        }
        EXPECT_EQ(t.fValorGuardado(1, 1), pegado ? 11 : 3.5);
        EXPECT_FALSE(e.fIniciado());
        e.pEntrar(1, 1);
        e.pTecla(t, '5');
        e.pTecla(t, kTeclaEnter);
        EXPECT_EQ(t.fValorGuardado(1, 1), 5);
    }
}

// A paste whose fields fall on cells that take no keys (the row total, a closed row)
// writes them nowhere: those cells show what they showed, and the totals follow.
TEST(EditorCeldasRegla, UnPegadoNoEscribeDondeNoSeTeclea) {
    TablaTexto t(4, 4);
    t.colsFijas = 0;
    EditorCeldas e;
    e.columnaTotal = true;
    e.filaBloqueada = [](int fila) { return fila == 2; };
    int totales = 0;
    e.alSalir = [&totales] { ++totales; };
    t.pCargar(1, 3, 12.0, "12");
    t.pCargar(2, 2, 4.0, "4");
    t.pFijarCelda(1, 2);
    e.pEntrar(1, 2);
    e.pAntesDePegar(t, 1, 2, 2, 3);
    t.pFijarValor(1, 2, 5, "5");
    t.pFijarValor(1, 3, 99, "99");
    t.pFijarValor(2, 2, 98, "98");
    t.pFijarValor(2, 3, 97, "97");
    e.pPegado(t, 1, 2, 2, 3);
    EXPECT_EQ(t.fValorGuardado(1, 2), 5);
    EXPECT_EQ(t.fTexto(1, 3), "12");
    EXPECT_EQ(t.fValorGuardado(1, 3), 12);
    EXPECT_EQ(t.fTexto(2, 2), "4");
    EXPECT_EQ(t.fTexto(2, 3), "");
    EXPECT_FALSE(t.fValorGuardado(2, 3));
    EXPECT_EQ(totales, 1);
}

// Enter in a grid of one row, a paste and the focus given to another control each
// end the number typed: the next key starts a new one, never continues the last, and
// Enter after a paste never writes the number typed before it over the pasted one.
TEST_F(EditorCeldasPrueba, EnterPegadoYFocoTerminanElNumero) {
    InteraccionGuionada interaccion;
    pUsarInteraccion(&interaccion);
    gIdioma = 1;
    int totales = 0;
    e.alSalir = [&totales] { ++totales; };
    // "2" Enter "2,859" left by Tab: 2.859, the totals after each.
    fTeclear("2\r");
    EXPECT_EQ(t.fValor(1, 2), 2);
    EXPECT_EQ(totales, 1);
    fTeclear("2,859");
    e.pSalir(t);
    EXPECT_EQ(t.fValor(1, 2), 2.859);
    EXPECT_EQ(totales, 2);
    // "24" Enter, then "29,9" Enter in the same cell.
    fTeclear("24\r29,9\r");
    EXPECT_EQ(t.fValor(1, 2), 29.9);
    // A number left by Tab, a paste into the next cell and Enter: the paste.
    fTeclear("9,913");
    e.pSalir(t);
    t.pFijarCol(3);
    e.pEntrar(1, 3);
    e.pAntesDePegar(t, 1, 1, 3, 3);
    t.pFijarValor(1, 3, 10.3, " 10,3");
    e.pPegado(t, 1, 1, 3, 3);
    fTeclear("\r");
    EXPECT_EQ(t.fValor(1, 3), 10.3);
    EXPECT_EQ(t.fValor(1, 2), 9.913);
    // A key after the paste starts a new number there.
    fTeclear("5\r");
    EXPECT_EQ(t.fValor(1, 3), 5);
    // "24", the focus to another control and back, "29,9" Enter.
    fTeclear("24");
    e.pCerrarNumero();
    fTeclear("29,9\r");
    EXPECT_EQ(t.fValor(1, 3), 29.9);
    EXPECT_TRUE(interaccion.mostrados.empty());
    pUsarInteraccion(nullptr);
}

TEST_F(EditorCeldasPrueba, LaColumnaDelTotalNoSeTeclea) {
    e.columnaTotal = true;
    t.pFijarCol(12);
    fTeclear("5");
    EXPECT_EQ(t.fTexto(1, 12), "");
}

TEST(Multiplicar, DuplicaValoresYTotal) {
    TablaTexto t(2, 13);
    for (int c = 0; c < 12; ++c) t.pCargar(1, c, 1.25);
    t.pCargar(1, 12, 15);
    pMultiplicarMensuales(t, "2", 1, 0, 12);
    EXPECT_EQ(t.fTexto(1, 0), "2.5");
    EXPECT_EQ(t.fTexto(1, 12), "30.0");
    // The loaded values count, not their shorter display.
    t.pCargar(1, 0, 12.3456);
    pMultiplicarMensuales(t, "2", 1, 0, 0);
    EXPECT_EQ(t.fTexto(1, 0), "24.7");
}

// A cell shows its decimals and keeps its whole value: loaded, multiplied, typed
// (left or ended with Enter) and summed.
TEST(ValorDeCelda, ElValorEnteroQuedaDetrasDelTexto) {
    TablaTexto t(2, 13);
    const double meses[] = {1.23, 7.56, 11.34, 11.9, 13.5, 13.6, 9.72, 0.123456, 1234.5678, 11.88, 0.5, 2};
    for (int c = 0; c < 12; ++c) t.pCargar(1, c, meses[c]);
    EXPECT_EQ(t.fTexto(1, 2), "11.3");
    EXPECT_EQ(t.fTexto(1, 8), "1235");
    EXPECT_EQ(t.fValor(1, 2), 11.34);
    EXPECT_EQ(t.fValor(1, 8), 1234.5678);

    ASSERT_TRUE(pMultiplicarMensuales(t, "1.5", 1, 0, 11));
    for (int c = 0; c < 12; ++c) EXPECT_EQ(t.fValor(1, c), meses[c] * 1.5) << c;
    EXPECT_EQ(t.fTexto(1, 2), "17.0");

    // What the user types is kept whole, whatever the cell shows.
    EditorCeldas e;
    t.pFijarFila(1);
    t.pFijarCol(3);
    e.pEntrar(1, 3);
    for (char k : std::string("11.34")) e.pTecla(t, k);
    e.pSalir(t);
    EXPECT_EQ(t.fTexto(1, 3), "11.3");
    EXPECT_EQ(t.fValor(1, 3), 11.34);
    t.pFijarCol(4);
    e.pEntrar(1, 4);
    for (char k : std::string("1234.567")) e.pTecla(t, k);
    e.pTecla(t, kTeclaEnter);
    e.pSalir(t);
    EXPECT_EQ(t.fTexto(1, 4), "1235");
    EXPECT_EQ(t.fValor(1, 4), 1234.567);

    // A text set alone is what the cell holds.
    t.pFijarTexto(1, 5, "2.5");
    EXPECT_EQ(t.fValor(1, 5), 2.5);

    // The totals sum the values.
    double suma = 0;
    for (int c = 0; c < 12; ++c) suma += t.fValor(1, c);
    pSumarMesesUso(t);
    EXPECT_EQ(t.fValor(1, 12), suma);
    pSumarMesesToma(t);
    EXPECT_EQ(t.fValor(1, 12), suma);
}

// The order check of a table on "Aceptar": a block in order answers nothing, one out
// of order text 1363, by the mode given (mode 1 down the columns, another along the
// rows, where a 0 may follow any value; an optimisation case passes over row 3 in
// mode 1).
TEST_F(PruebaVelk, ElControlDeOrdenDeUnaTablaAvisaConUnMensaje) {
    // Cell (f, c) holds 10 f + c: the rows grow to the right and the columns downwards.
    const auto creciente = [](int f, int c) { return 10.0 * f + c; };
    EXPECT_FALSE(fControlarOrdenTabla(creciente, 0, 1, 3, 1, 3, false));
    const auto m = fControlarOrdenTabla(creciente, 1, 1, 3, 1, 3, false);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->texto, 1363);
    EXPECT_EQ(m->titulo, 1353);
    EXPECT_EQ(fTextoMensajeCampo(*m), "Hay algun valor en la tabla fuera de rango.  Corríjalo.");
    // Rows 3 and 4 out of order count only in a simulation case.
    const auto volumenes = [](int f, int) { return std::vector<double>{0, 100, 80, 20, 50}[static_cast<std::size_t>(f)]; };
    EXPECT_TRUE(fControlarOrdenTabla(volumenes, 1, 1, 4, 1, 12, false));
    EXPECT_FALSE(fControlarOrdenTabla(volumenes, 1, 1, 4, 1, 12, true));
    // Along a row a 0 may follow any value (the last points of a curve not filled).
    const auto curva = [](int, int c) { return std::vector<double>{0, 5, 7, 0, 0}[static_cast<std::size_t>(c)]; };
    EXPECT_FALSE(fControlarOrdenTabla(curva, 2, 1, 1, 1, 4, false));
}

// The order check has one home: no dialog compares the order of a table or shows its
// message (text 1363) on its own. Every source of the program that calls the rule or
// names the message is the home itself (the rule's definition, the frame's check).
TEST(ControlDeOrden, TieneUnSoloHogar) {
    const std::regex uso(R"(\bfOrdenTablaCorrecto\s*\(|[{(]\s*(\.texto\s*=\s*)?1363\b)");
    const std::set<std::string> hogar = {"core/base/grilla_texto.h", "core/base/grilla_texto.cpp",
                                         "core/dialogs/common/marco.h", "core/dialogs/common/marco.cpp"};
    const auto raiz = fRutaFuente("src");
    std::set<std::string> usuarios;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz)) {
        const auto ext = entrada.path().extension();
        if (!entrada.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream archivo(entrada.path());
        std::stringstream contenido;
        contenido << archivo.rdbuf();
        const std::string texto = contenido.str();
        if (std::regex_search(texto, uso)) usuarios.insert(std::filesystem::relative(entrada.path(), raiz).generic_string());
    }
    for (const std::string& u : usuarios) EXPECT_TRUE(hogar.count(u)) << u << " checks the order of a table itself";
    EXPECT_TRUE(usuarios.count("core/dialogs/common/marco.cpp"));
}

// A cell of whole numbers that holds a fraction read from its file (the conduit's k
// row, " .5"): the same fraction typed, ended with Enter or left, gives back what the
// cell held, never the number rounded; another fraction is refused either way.
TEST_F(CeldasEnteras, LaFraccionGuardadaNoSeRedondea) {
    struct Caso {
        const char* teclas;
        const char* queda;
        double valor;
        bool rechazo;
    };
    for (const Caso& c : {Caso{".5", " .5", 0.5, false}, Caso{".5\r", " .5", 0.5, false},
                          Caso{"1.5", " .5", 0.5, true}, Caso{"1.5\r", " .5", 0.5, true}, Caso{"2\r", "2", 2, false}}) {
        SCOPED_TRACE(c.teclas);
        TablaTexto t(2, 4);
        EditorCeldas e;
        e.enteros = e.soloEnteros = true;
        t.pCargar(1, 1, 0.5, " .5");
        interaccion.mostrados.clear();
        t.pFijarFila(1);
        t.pFijarCol(1);
        e.pEntrar(1, 1);
        for (const char* k = c.teclas; *k; ++k) e.pTecla(t, *k == '\r' ? kTeclaEnter : static_cast<std::int16_t>(*k));
        e.pSalir(t);
        EXPECT_EQ(t.fTexto(1, 1), c.queda);
        EXPECT_EQ(t.fValor(1, 1), c.valor);
        EXPECT_EQ(interaccion.mostrados.size(), c.rechazo ? 1U : 0U);
    }
}

// Every key that moves the current cell ends the number typed first, as Enter does, and
// never makes a heading, the row total or a row that takes no typing current: "2", the
// key, "3" leaves 2 in the cell typed and 3 in the cell the key went to or, where the key
// cannot move, 3 in place of 2 (never 23, never a number in a heading), every other cell
// as it was. In a grid of one row with its total, and in one of many rows, one of which
// takes no typing, from the first and from the last cell that take keys.
TEST(EditorCeldasTeclas, CadaTeclaQueMueveTerminaElNumeroYNoVaAUnaCeldaSinTeclas) {
    struct Grilla {
        const char* nombre;
        int filas, cols;
        bool total;
        int bloqueada;  // a row that takes no typing (0: none)
    };
    const Grilla grillas[] = {{"one row", 2, 14, true, 0}, {"many rows", 6, 13, false, 3}};
    for (const Grilla& gr : grillas) {
        // Whether a cell takes keys, by the grid's make-up.
        const auto toma = [&gr](int f, int c) {
            return f >= 1 && f < gr.filas && c >= 1 && c < gr.cols && f != gr.bloqueada && !(gr.total && c == gr.cols - 1);
        };
        const std::pair<int, int> extremos[] = {{1, 1}, {gr.filas - 1, gr.cols - (gr.total ? 2 : 1)}};
        for (const auto& [fila, col] : extremos)
            for (int k = 0; k <= static_cast<int>(MovimientoCelda::Enter); ++k) {
                const auto m = static_cast<MovimientoCelda>(k);
                SCOPED_TRACE(std::string(gr.nombre) + " from (" + std::to_string(fila) + ", " + std::to_string(col) +
                             ") key " + std::to_string(k));
                TablaTexto t(gr.filas, gr.cols);
                t.colsFijas = 1;
                for (int f = 0; f < gr.filas; ++f)
                    for (int c = 0; c < gr.cols; ++c) {
                        if (f == 0 || c == 0) t.pFijarTexto(f, c, "H");
                        else t.pCargar(f, c, 100.0 + f * 20 + c);
                    }
                const TablaTexto antes = t;
                EditorCeldas e;
                e.columnaTotal = gr.total;
                e.filaBloqueada = [&gr](int f) { return f == gr.bloqueada; };
                t.pFijarFila(fila);
                t.pFijarCol(col);
                e.pEntrar(fila, col);
                e.pTecla(t, '2');
                e.pMover(t, m);
                const int f2 = t.fFila(), c2 = t.fCol();
                EXPECT_TRUE(toma(f2, c2)) << "went to (" << f2 << ", " << c2 << ")";
                e.pTecla(t, '3');
                e.pSalir(t);
                const bool quieta = f2 == fila && c2 == col;
                EXPECT_EQ(t.fValor(fila, col), quieta ? 3 : 2);
                EXPECT_EQ(t.fValor(f2, c2), 3);
                for (int f = 0; f < gr.filas; ++f)
                    for (int c = 0; c < gr.cols; ++c)
                        if ((f != fila || c != col) && (f != f2 || c != c2)) {
                            EXPECT_EQ(t.fTexto(f, c), antes.fTexto(f, c)) << "(" << f << ", " << c << ")";
                        }
            }
    }
}

}  // namespace
}  // namespace velk::prueba
