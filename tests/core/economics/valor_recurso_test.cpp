#include <gtest/gtest.h>

#include <filesystem>
#include <cerrno>
#include <system_error>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/economics/valor_recurso.h"
#include "support/fixture.h"

namespace velk {
namespace {

class ValorRecurso : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarValorRecurso();
        gNumNudosModelo = 5;
        gNumEmbalses = 2;
        gNumCondu1 = 3;
        gNumUsos = 4;
        gTituloCaso = "Cuenca";
        ruta = carpetaTexto() + "DatosValRec.txt";
    }
    void TearDown() override {
        pUsarFallaEscritura({});
        pReiniciarValorRecurso();
        PruebaVelk::TearDown();
    }
    std::string bytes() const {
        std::string b;
        fLeerBytes(ruta, b);
        return b;
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> t;
        for (const auto& m : interaccion.mostrados) t.push_back(m.texto);
        return t;
    }
    std::string ruta;
};

TEST_F(ValorRecurso, ListaDeElementos) {
    struct Caso {
        std::string texto;
        std::optional<std::vector<std::int16_t>> numeros;
        std::string pieza;  // named by the message when refused
    };
    std::string cien, cientoUno;
    for (int i = 1; i <= 100; ++i) cien += std::to_string(i) + ", ";
    cientoUno = cien + "7";
    const Caso casos[] = {
        {"3, 5, ", std::vector<std::int16_t>{3, 5}, ""},
        {"3.0, +5 ", std::vector<std::int16_t>{3, 5}, ""},
        {"3, 5.5", std::nullopt, "\"5.5\""},
        {" 12", std::vector<std::int16_t>{12}, ""},
        {"", std::vector<std::int16_t>{}, ""},
        {" , ", std::nullopt, "\"\""},
        {"3,,5", std::nullopt, "\"\""},
        {"3 5", std::nullopt, "\"3 5\""},
        {"x", std::nullopt, "\"x\""},
        {"40000", std::nullopt, "\"40000\""},
        {cientoUno, std::nullopt, "\"7\""},
    };
    for (const Caso& c : casos) {
        std::string error;
        const auto r = fLeerListaVMR(c.texto, error);
        EXPECT_EQ(r, c.numeros) << c.texto;
        if (!c.numeros) {
            EXPECT_NE(error.find(c.pieza), std::string::npos) << c.texto << ": " << error;
        }
    }
    std::string error;
    EXPECT_EQ(fLeerListaVMR(cien, error)->size(), 100u);
    EXPECT_EQ(fLeerListaVMR(cientoUno, error), std::nullopt);
    EXPECT_EQ(error.rfind(fTexto(1691), 0), 0u);
}

TEST_F(ValorRecurso, LimitesPorClase) {
    struct Caso {
        std::int16_t clase;
        std::vector<std::int16_t> numeros;
        bool valida;
    };
    const Caso casos[] = {
        {0, {1, 5}, true},   {0, {6}, false},      {0, {0}, false},    {1, {3}, true},    {1, {4}, false},
        {11, {4}, false},    {2, {4}, true},       {2, {5}, false},    {2, {1, 2, 3}, false},
        {12, {1, 4}, true},  {3, {4}, true},       {4, {5}, false},    {13, {5}, false},  {14, {4}, true},
        {14, {5}, false},    {7, {999}, true},     {15, {-3}, true},   {-99, {999}, true},
    };
    for (const Caso& c : casos) EXPECT_EQ(fNumerosValidosVMR(c.clase, c.numeros), c.valida) << c.clase;
    EXPECT_EQ(fClaseDePosicionVMR(5), 11);
    EXPECT_EQ(fClaseDePosicionVMR(7), 13);
    EXPECT_EQ(fClaseDePosicionVMR(4), 4);
    EXPECT_EQ(fClaseDePosicionVMR(-1), -99);
    EXPECT_EQ(fPosicionDeClaseVMR(12), 6);
    for (std::int16_t c : {5, 10, 14, 15, -99}) EXPECT_EQ(fPosicionDeClaseVMR(c), -1) << c;
}

TEST_F(ValorRecurso, DiecisieteLineasExactas) {
    const std::string esperado =
        "Datos para RUrovAva, para calcular el valor marginal de restricciones de cantidad.\r\n" +
        std::string(82, '=') + "\r\n\r\nCaso: Cuenca\r\n\r\n\r\nClase de c\xE1lculo a realizar:\r\n 3 \r\n\r\n"
        "Cantidad de nudos a calcular:\r\n 2 \r\n\r\nValor a introducir en el nudo:\r\n0.500\r\n\r\n"
        "Numeros de los nudos:\r\n1\t2\r\n";
    EXPECT_EQ(fTextoArchValRec({3, {1, 2}, 0.5}, "Cuenca"), esperado);

    gClaseCalculoVMR = 3;
    gDeltaVMR = 0.5;
    ASSERT_TRUE(pCrearArchValRec(ruta, " 1,  2, "));
    EXPECT_EQ(bytes(), esperado);
    EXPECT_EQ(textos().back(), "Archivo " + ruta + "\n  creado exitosamente. !!");

    // Read back into a fresh selection: the same class, count, delta and numbers.
    pReiniciarValorRecurso();
    ASSERT_TRUE(pLeerArchValRec(ruta));
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gClaseCalculoVMR, 3);
    EXPECT_EQ(gNumNudosVMR, 2);
    EXPECT_EQ(gDeltaVMR, 0.5);
    EXPECT_EQ(fTextoNudosVMR(), " 1,  2, ");

    // A negative delta and a class the panel does not offer are kept as written.
    gClaseCalculoVMR = 14;
    gDeltaVMR = -2.25;
    interaccion.respuestas.push_back(Respuesta::Si);  // replace the file
    ASSERT_TRUE(pCrearArchValRec(ruta, "4"));
    pReiniciarValorRecurso();
    ASSERT_TRUE(pLeerArchValRec(ruta));
    EXPECT_EQ(gClaseCalculoVMR, 14);
    EXPECT_EQ(gDeltaVMR, -2.25);
}

TEST_F(ValorRecurso, ElEscritorRechazaYNoEscribe) {
    // Nothing chosen, nothing listed, no delta: the three messages in order.
    ASSERT_FALSE(pCrearArchValRec(ruta, ""));
    EXPECT_EQ(textos(), (std::vector<std::string>{fTexto(1530), fTexto(1531), fTexto(1532)}));
    EXPECT_FALSE(std::filesystem::exists(ruta));

    interaccion.pLimpiar();
    gClaseCalculoVMR = 2;
    gDeltaVMR = 1;
    EXPECT_FALSE(pCrearArchValRec(ruta, "1, 2, 3"));  // three numbers, two reservoirs
    EXPECT_EQ(textos().back(), "Los números de elementos seleccionados no existen.  Corrija estos datos.");
    EXPECT_EQ(gNumNudosVMR, 3);  // the parsed selection stays in memory
    EXPECT_FALSE(pCrearArchValRec(ruta, "3,,5"));
    EXPECT_EQ(textos().back(), fTexto(1690) + "\"\"");
    EXPECT_FALSE(std::filesystem::exists(ruta));

    // An existing file: No keeps it; a write that fails keeps it and says so.
    ASSERT_TRUE(fEscribirBytes(ruta, "viejo"));
    interaccion.respuestas.push_back(Respuesta::No);
    EXPECT_FALSE(pCrearArchValRec(ruta, "1"));
    pUsarFallaEscritura([](const std::filesystem::path&) { return false; });
    interaccion.pLimpiar();
    interaccion.respuestas.push_back(Respuesta::Si);
    EXPECT_FALSE(pCrearArchValRec(ruta, "1"));
    EXPECT_EQ(textos().back(), fTexto(1637) + " " + fTextoCon(3163, {ruta, fTextoErrorSistema(ENOSPC)}));
    EXPECT_EQ(bytes(), "viejo");
}

TEST_F(ValorRecurso, FormasDelDelta) {
    // The delta as the writer writes it, and as a desktop with a decimal comma does.
    const std::string bueno = fTextoArchValRec({3, {1, 2}, 0.5}, "Cuenca");
    const struct {
        const char* linea14;
        double delta;
    } casos[] = {{"0.500", 0.5}, {"0,500", 0.5}, {"-2,250", -2.25}, {" 12,5 ", 12.5}, {"1,000", 1}, {"0.001", 0.001},
                  {"1000,500", 1000.5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea14);
        std::string texto = bueno;
        texto.replace(texto.find("0.500"), 5, c.linea14);
        std::string error;
        bool otroCaso = true;
        const auto d = fLeerValRec(texto, ruta, "Cuenca", error, otroCaso);
        ASSERT_TRUE(d) << error;
        EXPECT_EQ(d->delta, c.delta);
        EXPECT_EQ(d->numeros, (std::vector<std::int16_t>{1, 2}));
        EXPECT_FALSE(otroCaso);
    }
    // A delta that would be written as 0.000 is no delta: the writer refuses it too.
    gClaseCalculoVMR = 3;
    gDeltaVMR = 0.0004;
    EXPECT_FALSE(pCrearArchValRec(ruta, "1"));
    EXPECT_EQ(textos(), std::vector<std::string>{fTexto(1532)});
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

TEST_F(ValorRecurso, ArchivosQueNoSeLeen) {
    gClaseCalculoVMR = 12;
    gDeltaVMR = 1.5;
    ASSERT_TRUE(pCrearArchValRec(ruta, "4, 1"));
    const std::string bueno = bytes();
    auto lineas = fPartirLineas(bueno);
    auto con = [&](std::size_t linea, const std::string& texto) {
        auto l = lineas;
        l[linea - 1] = texto;
        std::string b;
        for (const auto& x : l) b += x + "\r\n";
        return b;
    };
    struct Caso {
        std::string contenido;
        std::string mensaje;
    };
    const std::string formato = "El archivo " + ruta + " tiene un formato incorrecto.  Corríjalo";
    const Caso casos[] = {
        {bueno.substr(0, bueno.find("Valor a")), "El archivo " + ruta + " tiene menos líneas"},
        {con(14, "uno"), "El archivo " + ruta + " " + fTexto(1692) + "14"},
        {con(8, ""), "El archivo " + ruta + " " + fTexto(1692) + "8"},
        {con(17, "4\tz"), "El archivo " + ruta + " " + fTexto(1692) + "17"},
        {con(11, " 0 "), formato},
        {con(8, " 16 "), formato},
        // A grouped delta, and one the file holds as 0: the model would compute nothing.
        {con(14, "1.000,500"), "El archivo " + ruta + " " + fTexto(1692) + "14"},
        {con(14, "1,000.500"), "El archivo " + ruta + " " + fTexto(1692) + "14"},
        {con(14, "0,000"), "El archivo " + ruta + " " + fTexto(1692) + "14"},
        {con(14, "-0.0004"), "El archivo " + ruta + " " + fTexto(1692) + "14"},
        // A class, a count or a number with a fraction is not rounded to a neighbour.
        {con(8, " 12.5 "), "El archivo " + ruta + " " + fTexto(1692) + "8"},
        {con(11, " 1.5 "), "El archivo " + ruta + " " + fTexto(1692) + "11"},
        {con(17, "4\t1.5"), "El archivo " + ruta + " " + fTexto(1692) + "17"},
        // A delta grouped with a blank or a no-break blank, a class or a count with a
        // decimal comma: not one number, and never its first digits.
        {con(14, "1 000,500"), "El archivo " + ruta + " " + fTexto(1692) + "14"},
        {con(14, "1\xA0" "000,500"), "El archivo " + ruta + " " + fTexto(1692) + "14"},
        {con(8, " 3,5 "), "El archivo " + ruta + " " + fTexto(1692) + "8"},
        {con(11, "2,5"), "El archivo " + ruta + " " + fTexto(1692) + "11"},
        {con(11, " 2 1 "), "El archivo " + ruta + " " + fTexto(1692) + "11"},
        // Fewer numbers than the count: the line is cut, no element is made up.
        {con(17, "4"), "El archivo " + ruta + " " + fTexto(1692) + "17"},
        {con(17, ""), "El archivo " + ruta + " " + fTexto(1692) + "17"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(fEscribirBytes(ruta, c.contenido));
        pReiniciarValorRecurso();
        interaccion.pLimpiar();
        EXPECT_FALSE(pLeerArchValRec(ruta));
        EXPECT_EQ(gExito, 0);
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << c.mensaje;
        EXPECT_EQ(interaccion.mostrados[0].texto.rfind(c.mensaje, 0), 0u) << interaccion.mostrados[0].texto;
        // Nothing of the file was taken.
        EXPECT_EQ(gClaseCalculoVMR, -99);
        EXPECT_EQ(gNumNudosVMR, 0);
    }

    // More numbers than the count are ignored; another case's title warns and the
    // file is read all the same.
    ASSERT_TRUE(fEscribirBytes(ruta, con(17, "4\t1\t9")));
    interaccion.pLimpiar();
    gTituloCaso = "Otra";
    ASSERT_TRUE(pLeerArchValRec(ruta));
    EXPECT_EQ(fTextoNudosVMR(), " 4,  1, ");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto.rfind("El archivo de datos económicos puede corresponder a otro caso.", 0), 0u);
    EXPECT_EQ(gClaseCalculoVMR, 12);

    // Whole numbers in other forms read as the plain ones.
    gTituloCaso = "Cuenca";
    for (const auto& [linea, texto] : std::vector<std::pair<std::size_t, std::string>>{
             {8, " 12.0 "}, {8, "+12"}, {11, " 02 "}, {17, "4.0\t+1"}, {17, "04\t1E0"},
             // A field ended by a comma, a line of numbers ended by a TAB.
             {8, " 12, "}, {11, "2,"}, {17, "4\t1\t"}}) {
        SCOPED_TRACE(texto);
        ASSERT_TRUE(fEscribirBytes(ruta, con(linea, texto)));
        pReiniciarValorRecurso();
        interaccion.pLimpiar();
        ASSERT_TRUE(pLeerArchValRec(ruta));
        EXPECT_TRUE(interaccion.mostrados.empty());
        EXPECT_EQ(gClaseCalculoVMR, 12);
        EXPECT_EQ(fTextoNudosVMR(), " 4,  1, ");
    }
}

}  // namespace
}  // namespace velk
