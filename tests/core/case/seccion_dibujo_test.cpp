/*
 * Builds a small drawing in the global tables, has pAdicionaDatosTopologicos write it as text
 * rows, and reads those rows back with pLeerDatosTopologicos or, when a file path matters, with
 * fLeerSeccionDibujo. Most tests take the written rows as their base, change one row or field, and
 * check the tables filled or the message kept in interaccion.mostrados. The state is global, so a
 * test that reads first resets the case and then sets again the element counts that the data
 * before the section would have given. Rows are addressed in the code by 0-based index while
 * messages count lines from 1, so index 9 is "línea 10".
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/case/archfis.h"
#include "core/case/archfis_secciones.h"
#include "core/case/dibujo.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Fixture that holds the sample drawing and the two halves of the round trip. The tests hard-code
// row indexes and field numbers that follow from this drawing: three nodes at rows 9 to 11, two
// lines at rows 12 and 13, one visible text at row 17. Another node, line or image here moves
// those rows and the expected line numbers with them.
class SeccionDibujo : public PruebaVelk {
protected:
    // A reservoir and a plain node (network nodes), a demand; a conduit and an intake;
    // two free texts, the second hidden; one background image.
    void pDibujoPequenio() {
        // One reservoir among two model nodes leaves one plain node: model node 2 is plain node 1,
        // which is why the tests read its name back from gNombresNudos[1]. The name set here
        // differs on purpose from the label "viejo" given below, and the written row shows "Nudo
        // Alto", so the writer takes the model's name for that node.
        gNumEmbalses = 1;
        gNumNudosModelo = 2;
        gNombresNudosModelo.redim(3);
        gNombresNudosModelo[2] = "Nudo Alto";
        gNumNudosDibujo = 3;
        // Element 0 is filler, so the arrays are indexed from 1 like the tables they fill.
        const std::int16_t clases[] = {0, 10, 10, 5};
        const std::int16_t numeros[] = {0, 1, 2, 1};
        const char* nombres[] = {"", "Embalse Río", "viejo", "Riego"};
        for (long i = 1; i <= 3; ++i) {
            gClaseNudo[i] = clases[i];
            gNroNudoEnClase[i] = numeros[i];
            // The class counters here and in the line loop are added to, not set, so a second call
            // without a reset counts the same elements again.
            ++gNumNudosPorClase[clases[i]];
            // Three decimals, to show the rounding in the file: 112.456 is written as 112.46. A
            // reading therefore gives back the rounded value, and the tests compare with 112.46
            // instead of the value set here. The label position below is rounded too, but keeps
            // two fixed decimals, so its 3 becomes "3.00".
            gCoordNudos(1, i) = 100.0 * i + 12.456;
            gCoordNudos(2, i) = -50.0 * i;
            gEtiqNudoTexto[i] = nombres[i];
            gEtiqNudoVisible[i] = -1;
            gEtiqNudoPos(1, i) = 12.456;
            gEtiqNudoPos(2, i) = 3;
            // Size 11 and this font are those of the defaults row, so the writer replaces them
            // with the marks -1 and -Def.
            gEtiqNudoTamano[i] = 11;
            gEtiqNudoFuente[i] = "Times New Roman";
            gColorNudo[i] = -1;
        }
        // Node 3 departs from the defaults, so its row carries the values themselves. Its font
        // differs from the default in letter case alone and is still written out, which shows that
        // the comparison minds case.
        gEtiqNudoTamano[3] = 9;
        gEtiqNudoFuente[3] = "times new roman";
        gEtiqNudoEstilo[3] = 4;
        gEtiqNudoVisible[2] = 0;
        // Row 0 gives field 4 of a network node's row and row 1 gives field 5. The 4 in row 1 is
        // there to be dropped: the writer puts 0 in the file and in the table as well.
        gTipoNudoRed(0, 1) = 2;
        gTipoNudoRed(0, 2) = 1;
        gTipoNudoRed(1, 2) = 4;
        gNumLineasDibujo = 2;
        const std::int16_t lclases[] = {0, 1, 10};
        for (long i = 1; i <= 2; ++i) {
            gClaseLinea[i] = lclases[i];
            gNroLineaEnClase[i] = 1;
            ++gNumLineasPorClase[lclases[i]];
            // The twelve values run from 0.5 to 6 in steps of a half, which the file keeps
            // exactly, so the whole table can be compared after a reading. They take fields 6 to
            // 17 of a line's row, and 0.5 is written without its leading zero, as " .5 ".
            for (long p = 1; p <= 12; ++p) gPuntosLineas(p, i) = p * 0.5;
            gEtiqLineaTexto[i] = i == 1 ? "Canal" : "Toma";
            gEtiqLineaVisible[i] = -1;
            gEtiqLineaTamano[i] = 11;
            gEtiqLineaFuente[i] = "Arial";
            gEtiqLineaColor[i] = 255;
            gColorLinea[i] = 65280;
        }
        gMzInciLineasDibujo(1, 1) = 1;
        gMzInciLineasDibujo(2, 1) = 2;
        gMzInciLineasDibujo(1, 2) = 2;
        gMzInciLineasDibujo(2, 2) = 3;
        gTomaDeLinea.redim(2);
        gTomaDeLinea[2] = 3;
        // The hidden text comes first so that skipping it shows: the file counts one text, and
        // "Cuenca del Sur" moves from place 2 to row number 1.
        gNumTextos = 2;
        pDimensionarTextos(2);
        gTextoTexto[1] = "Oculto";
        gTextoVisible[1] = 0;
        gTextoTexto[2] = "Cuenca del Sur";
        gTextoVisible[2] = -1;
        gTextoTamano[2] = 14;
        gTextoFuente[2] = "Times New Roman";
        gTextoPos(1, 2) = 5;
        gTextoPos(2, 2) = -7.5;
        gNumImagenes = 1;
        gImagenArchivo[1] = "fondo.png";
        // Columns 0 to 5 become fields 2 to 7 of the image's row, and the file name is its last
        // field. With the factor 0.5, the 400 and 300 give the 200 and -150 that the round trip
        // expects in gImagenRect.
        gImagenParam(1, 0) = 1;
        gImagenParam(1, 1) = 10;
        gImagenParam(1, 2) = 20;
        gImagenParam(1, 3) = 0.5;
        gImagenParam(1, 4) = 300;
        gImagenParam(1, 5) = 400;
        // Recognisable values, 100 to 1000, that tell which slots the writer replaces: 5 to 8 come
        // out as 1, 1, 0 and 1 and the other six are kept.
        for (long s = 1; s <= 10; ++s) gOpcionesPantalla[s] = static_cast<std::int16_t>(s * 100);
    }

    // Writes the current drawing after one line that stands for the model data, so the section
    // starts at index 1. The writer also changes tables while it works, among them
    // gOpcionesPantalla and gTipoNudoRed, so a copy meant for comparison has to be taken after
    // this call.
    std::vector<std::string> fEscribir() {
        ArchivoTexto a(carpeta / "x.rhs");
        a.pLinea("datos");
        EXPECT_TRUE(pAdicionaDatosTopologicos(a));
        return a.lineas();
    }

    // Reads the section from rows that begin with the "datos" line and tells whether it was
    // accepted. A count that a test has already set is kept. A count of 0 becomes 40, enough for
    // the numbers used here, since a drawn element numbered above its class's count is refused.
    bool fLeer(std::vector<std::string> lineas) {
        // The elements that the model data before the section, not read here, give
        // the drawn nodes outside the network.
        for (std::int16_t* cuenta : {&gNumCentrales, &gNumUsos, &gNumRetornos, &gNumAcuiferos, &gNumAportaciones})
            if (*cuenta == 0) *cuenta = 40;
        // Reading starts after the "datos" line: pos is the index of the next row and contador the
        // number of lines already taken. After a good reading both must equal the number of rows,
        // so nothing may be left over. After a refusal they are not checked.
        std::size_t pos = 1;
        std::int32_t contador = 1;
        const bool bien = pLeerDatosTopologicos(lineas, pos, contador);
        if (bien) {
            EXPECT_EQ(pos, lineas.size());
            EXPECT_EQ(contador, static_cast<std::int32_t>(lineas.size()));
        }
        return bien;
    }
};

TEST_F(SeccionDibujo, FilasSegunSuFormato) {
    pDibujoPequenio();
    const auto l = fEscribir();
    // The rows up to the first default colour, index 0 to 20, in the exact form of the file.
    // Positive numbers have a blank on both sides, negative ones have the sign in place of the
    // first blank, and some fields, such as the two zeros of a node outside the network, have no
    // blanks at all.
    const std::vector<std::string> cabeza = {
        "datos", "", "Imágenes de fondo", " 1 ", " 1 \t 1 \t 10 \t 20 \t .5 \t 300 \t 400 \tfondo.png",
        "12.000\t 11 \tTimes New Roman\t 0 \t .7 ", "", "Datos topológicos", " 3 \t 2 ",
        " 1 \t 10 \t 1 \t 2 \t 0 \t 112.46 \t-50 \tEmbalse Río\t 1 \t12.46\t3.00\t-1 \t-Def\t 0 \t 0 \t-1 ",
        " 2 \t 10 \t 2 \t 1 \t 0 \t 212.46 \t-100 \tNudo Alto\t 0 \t12.46\t3.00\t-1 \t-Def\t 0 \t 0 \t-1 ",
        " 3 \t 5 \t 1 \t0\t0\t 312.46 \t-150 \tRiego\t 1 \t12.46\t3.00\t 9 \ttimes new roman\t 0 \t 4 \t-1 ",
        " 1 \t 1 \t 1 \t 1 \t 2 \t .5 \t 1 \t 1.5 \t 2 \t 2.5 \t 3 \t 3.5 \t 4 \t 4.5 \t 5 \t 5.5 \t 6 "
        "\tCanal\t 1 \t0.00\t0.00\t-1 \tArial\t 255 \t 0 \t 65280 ",
        " 2 \t 10 \t 3 \t 2 \t 3 \t .5 \t 1 \t 1.5 \t 2 \t 2.5 \t 3 \t 3.5 \t 4 \t 4.5 \t 5 \t 5.5 \t 6 "
        "\tToma\t 1 \t0.00\t0.00\t-1 \tArial\t 255 \t 0 \t 65280 ",
        "", "Cantidad de textos adicionales:", " 1 ", " 1 \tCuenca del Sur\t5.00\t-7.50\t 14 \t-Def\t 0 \t 0 ",
        "", "Colores por defecto de los elementos", " 1 \t 120 \t 120 \t 120 "};
    // Checked before the loop, and fatal, because the loop and the index below it read rows that a
    // shorter section would not have.
    ASSERT_GT(l.size(), cabeza.size());
    for (std::size_t i = 0; i < cabeza.size(); ++i) EXPECT_EQ(l[i], cabeza[i]) << i;
    // Index 39. The ten node colours start at index 20 and the twelve line colours at index 30, so
    // this is the row of line class 10.
    EXPECT_EQ(l[cabeza.size() + 9 + 9], " 10 \t 0 \t 130 \t 60 ");
    EXPECT_EQ(l[l.size() - 2], "Opciones de pantalla");
    // Each value at the start of a 14-character zone.
    const std::string zonas = l.back();
    // Nine zones of 14 characters and the last value, " 1000 ", which is not padded: 126 + 6 =
    // 132.
    EXPECT_EQ(zonas.size(), 14u * 9 + 6);
    const char* valores[] = {" 100 ", " 200 ", " 300 ", " 400 ", " 1 ", " 1 ", " 0 ", " 1 ", " 900 ", " 1000 "};
    for (std::size_t k = 0; k < 10; ++k) {
        const std::string v = valores[k];
        EXPECT_EQ(zonas.substr(14 * k, v.size()), v) << k;
        if (k < 9) {
            EXPECT_EQ(zonas.substr(14 * k + v.size(), 14 - v.size()), std::string(14 - v.size(), ' ')) << k;
        }
    }
    EXPECT_EQ(gTipoNudoRed(1, 2), 0);  // variant 4 is saved as 0
}

TEST_F(SeccionDibujo, SeLeeLoQueSeEscribe) {
    pDibujoPequenio();
    const auto l = fEscribir();
    // Copied after the writing, because the writer has by then put its own values in slots 5 to 8
    // of gOpcionesPantalla. An earlier copy would hold 500 to 800 there and differ from what is
    // read.
    const auto dibujo = gTablasDibujo;
    const auto esquema = gTablasDibujoEsquema;
    pReiniciarCaso();
    // The section does not carry the number of reservoirs, yet it is needed to tell plain nodes
    // from reservoirs among the model's nodes. The 2 in gIdioma is set so that the change to 1
    // made by the reading can be seen.
    gNumEmbalses = 1;
    gIdioma = 2;
    ASSERT_TRUE(fLeer(l)) << (interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gIdioma, 1);
    EXPECT_EQ(gNumNudosDibujo, 3);
    EXPECT_EQ(gNumLineasDibujo, 2);
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 1), 112.46);
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(1, 3), 12.46);
    EXPECT_EQ(gEtiqNudoTexto[2], "Nudo Alto");
    EXPECT_EQ(gEtiqNudoTamano[1], 11);
    EXPECT_EQ(gEtiqNudoFuente[3], "times new roman");
    EXPECT_EQ(gEtiqNudoVisible[2], 0);
    EXPECT_EQ(gNombresNudos[1], "Nudo Alto");
    // Two network nodes less one reservoir. The demand is drawn but belongs to no network, so it
    // counts in gNumNudosDibujo and not in gNumNudosRed.
    EXPECT_EQ(gNumNudos, 1);
    EXPECT_EQ(gNumNudosModelo, 2);
    EXPECT_EQ(gNumNudosRed, 2);
    EXPECT_EQ(gNumNudosPorClase[5], 1);
    EXPECT_EQ(gNumLineasPorClase[10], 1);
    EXPECT_EQ(gNroLineaEnClase[2], 3);
    EXPECT_EQ(gNumLineasEnNudo(1, 2), 1);
    EXPECT_EQ(gNumLineasEnNudo(2, 2), 1);
    EXPECT_EQ(gPuntosLineas, dibujo.gPuntosLineas);
    EXPECT_EQ(gColorLinea, dibujo.gColorLinea);
    EXPECT_EQ(gNumTextos, 1);
    EXPECT_EQ(gTextoTexto[1], "Cuenca del Sur");
    EXPECT_EQ(gTextoVisible[1], -1);
    EXPECT_EQ(gImagenActual, 1);
    EXPECT_DOUBLE_EQ(gImagenRect[3], 200);
    EXPECT_DOUBLE_EQ(gImagenRect[4], -150);
    EXPECT_EQ(gColoresNudos, esquema.gColoresNudos);
    EXPECT_EQ(gOpcionesPantalla, esquema.gOpcionesPantalla);
    // Written again, the section is the same.
    gTomaDeLinea = dibujo.gTomaDeLinea;
    // The writer takes the intake's number and the node's name from these two tables, and the test
    // puts both back by hand after the reset. With them in place the text must match row by row,
    // so the rounding of the first writing does not drift in the second.
    gNombresNudosModelo[2] = "Nudo Alto";
    EXPECT_EQ(fEscribir(), l);
}

// The tables the section fills start clean even over what a larger drawing left in
// them: read twice, the second time over leftovers, they come out the same.
TEST_F(SeccionDibujo, LeidaSobreOtroDibujoQuedaIgual) {
    // The first reading, after a full reset, gives the reference copies d and e. The second starts
    // from tables filled with leftovers and passes through pReiniciarTablasCaso, so reset and
    // reading together must clear them.
    pDibujoPequenio();
    const auto l = fEscribir();
    pReiniciarCaso();
    gNumEmbalses = 1;
    ASSERT_TRUE(fLeer(l));
    const auto d = gTablasDibujo;
    const auto e = gTablasDibujoEsquema;
    // Runs over the full capacity and not just the three nodes and two lines drawn, because the
    // comparisons below take whole tables: a leftover in a slot the drawing does not use has to
    // show too. For coordinates, points and label positions one row of the table is enough.
    for (long i = 1; i <= kMaxElemDibujo; ++i) {
        gCoordNudos(2, i) = gPuntosLineas(12, i) = gEtiqNudoPos(1, i) = gEtiqLineaPos(2, i) = 7;
        gEtiqNudoTamano[i] = gEtiqNudoVisible[i] = gEtiqNudoEstilo[i] = gNumLineasEnNudo(2, i) = 3;
        gEtiqLineaTamano[i] = gEtiqLineaVisible[i] = gEtiqLineaEstilo[i] = 3;
        gEtiqNudoColor[i] = gColorNudo[i] = gColorLinea[i] = gEtiqLineaColor[i] = 5;
        gEtiqNudoFuente[i] = gEtiqNudoTexto[i] = gEtiqLineaTexto[i] = gEtiqLineaFuente[i] = "resto";
    }
    // The small drawing has no node of class 3 and no line of class 7, so no row read would
    // correct these counts if they were not cleared.
    gNumNudosPorClase[3] = gNumLineasPorClase[7] = 9;
    pReiniciarTablasCaso();
    gNumEmbalses = 1;
    ASSERT_TRUE(fLeer(l));
    EXPECT_EQ(gCoordNudos, d.gCoordNudos);
    EXPECT_EQ(gPuntosLineas, d.gPuntosLineas);
    EXPECT_EQ(gEtiqNudoPos, d.gEtiqNudoPos);
    EXPECT_EQ(gEtiqLineaPos, e.gEtiqLineaPos);
    // Each pair joins a table with its reference copy, by pointer so that nothing is copied. The
    // first pair of a list fixes the type for the rest, which is why the 16-bit values, the
    // colours and the texts go in three separate loops.
    for (auto [t, antes] : {std::pair{&gEtiqNudoTamano, &d.gEtiqNudoTamano}, {&gEtiqNudoVisible, &d.gEtiqNudoVisible},
                            {&gEtiqNudoEstilo, &d.gEtiqNudoEstilo}, {&gEtiqLineaTamano, &e.gEtiqLineaTamano},
                            {&gEtiqLineaVisible, &e.gEtiqLineaVisible}, {&gEtiqLineaEstilo, &e.gEtiqLineaEstilo}})
        EXPECT_EQ(*t, *antes);
    for (auto [t, antes] : {std::pair{&gEtiqNudoColor, &d.gEtiqNudoColor}, {&gColorNudo, &d.gColorNudo},
                            {&gColorLinea, &d.gColorLinea}, {&gEtiqLineaColor, &e.gEtiqLineaColor}})
        EXPECT_EQ(*t, *antes);
    for (auto [t, antes] : {std::pair{&gEtiqNudoFuente, &d.gEtiqNudoFuente}, {&gEtiqNudoTexto, &d.gEtiqNudoTexto},
                            {&gEtiqLineaTexto, &d.gEtiqLineaTexto}, {&gEtiqLineaFuente, &e.gEtiqLineaFuente}})
        EXPECT_EQ(*t, *antes);
    EXPECT_EQ(gNumLineasEnNudo, d.gNumLineasEnNudo);
    EXPECT_EQ(gNumNudosPorClase, d.gNumNudosPorClase);
    EXPECT_EQ(gNumLineasPorClase, d.gNumLineasPorClase);
}

TEST_F(SeccionDibujo, UnElementoSinNumeroNoSeGuarda) {
    pDibujoPequenio();
    for (int caso = 0; caso < 2; ++caso) {
        // Built again for each case, because the previous one left a 0 in a table. Case 0 takes
        // the number from the demand, case 1 from the intake.
        pDibujoPequenio();
        if (caso == 0) gNroNudoEnClase[3] = 0;
        else gNroLineaEnClase[2] = 0;
        ArchivoTexto a(carpeta / "x.rhs");
        a.pLinea("datos");
        interaccion.mostrados.clear();
        EXPECT_FALSE(pAdicionaDatosTopologicos(a));
        // The refusal must come before anything is added: the file still has just its "datos"
        // line, and one message was shown.
        EXPECT_EQ(a.lineas().size(), 1u);
        EXPECT_EQ(interaccion.mostrados.size(), 1u);
    }
}

TEST_F(SeccionDibujo, UnaSeccionDefectuosaSeRechaza) {
    pDibujoPequenio();
    const auto l = fEscribir();
    auto cambiada = [&](std::size_t fila, const std::string& texto) {
        auto c = l;
        c[fila] = texto;
        return c;
    };
    // Each entry breaks one rule, and rows are given by index: 3 is the image count, 8 the counts
    // of nodes and lines, 11 the third node, 13 the second line. The first entry loses the last
    // three rows and so ends right after the default colours. The last has no section at all.
    std::vector<std::vector<std::string>> malas = {
        std::vector<std::string>(l.begin(), l.end() - 3),                  // ends early
        cambiada(8, " 511 \t 2 "),                                         // more rows than the tables hold
        cambiada(3, " 100 "),                                              // image count
        cambiada(13, " 2 \t 10 \t 3 \t 2 \t 9 \t 0"),                     // end node that does not exist
        cambiada(11, " 3 \t 11 \t 1 \t0\t0\t 1 \t 1 \tx\t 1 \t0\t0\t-1 \t-Def\t 0 \t 0 \t-1 "),  // class
        std::vector<std::string>{"datos"},
    };
    for (std::size_t i = 0; i < malas.size(); ++i) {
        pReiniciarCaso();
        EXPECT_FALSE(fLeer(malas[i])) << i;
        // One message for each refusal: the reading stops at the first problem and does not report
        // what follows from it.
        EXPECT_EQ(interaccion.mostrados.size(), 1u) << i;
        interaccion.mostrados.clear();
    }
}

TEST_F(SeccionDibujo, UnaLineaFueraDeSuDisposicionSeRechazaConSuLinea) {
    // Every line is read against its layout: a row with a field less, a row written
    // twice or left out, a heading or empty line out of place and a damaged number
    // among the screen options are refused with their line.
    pDibujoPequenio();
    const auto l = fEscribir();
    auto cambiada = [&](std::size_t fila, const std::string& texto) {
        auto c = l;
        c[fila] = texto;
        return c;
    };
    auto sin = [&](std::size_t fila) {
        auto c = l;
        c.erase(c.begin() + static_cast<long>(fila));
        return c;
    };
    auto doble = [&](std::size_t fila) {
        auto c = l;
        c.insert(c.begin() + static_cast<long>(fila), c[fila]);
        return c;
    };
    const std::size_t opciones = l.size() - 1;
    // In the options row, the first five characters, " 100 ", give way to one with a letter O, and
    // in another case the leading blank gives way to two bytes that are no digit. The expected
    // text of that case is split in two literals because a hexadecimal escape would otherwise take
    // the digits of 100 as its own.
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
        std::size_t linea;  // 1-based
        const char* esperado;
    } casos[] = {
        {"letras en un número",
         cambiada(11, " 3 \t 5 \t 1 \t0\t0\t 312.46 \t-150 \t\t 1 \t12.46\t3.00\t-1 \t-Def\t2O\t 4 \t-1 "), 12,
         "se esperaba un número en lugar de \"2O\" (la fila del nudo dibujado 3)"},
        {"un campo de menos", cambiada(11, l[11].substr(0, l[11].rfind('\t'))), 12, "16 campos"},
        {"una fila de nudo duplicada", doble(9), 11, "se esperaba la fila del nudo dibujado 2"},
        {"una fila de nudo borrada", sin(9), 10, "se esperaba la fila del nudo dibujado 1"},
        {"el título cambiado", cambiada(7, "Datos topográficos"), 8, "se esperaba el título \"Datos topológicos\""},
        {"otro título en su lugar", cambiada(7, "Cantidad de textos adicionales:"), 8, "se esperaba el título"},
        {"la línea vacía ocupada", cambiada(1, "x"), 2, "se esperaba una línea vacía"},
        {"letras en una opción", cambiada(opciones, " 1O0 " + l[opciones].substr(5)), opciones + 1,
         "se esperaba un número en lugar de \"1O0\" (las opciones de pantalla)"},
        {"un byte extraño en las opciones", cambiada(opciones, "\xc2\x9a" + l[opciones].substr(1)), opciones + 1,
         "se esperaba un número en lugar de \"\xc2\x9a" "100\""},
        {"un color por defecto duplicado", doble(l.size() - 10), l.size() - 8, "se esperaba el color por defecto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        pReiniciarCaso();
        gNumEmbalses = 1;
        interaccion.mostrados.clear();
        EXPECT_FALSE(fLeer(c.lineas));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& texto = interaccion.mostrados[0].texto;
        EXPECT_NE(texto.find("línea " + std::to_string(c.linea) + ": "), std::string::npos) << texto;
        EXPECT_NE(texto.find(c.esperado), std::string::npos) << texto;
    }
}

TEST_F(SeccionDibujo, UnNumeroConRestoSeRechazaNombrandoLaLinea) {
    // A number followed by something else would be read as nothing: refused with the
    // line and the field, and, read from the scheme file, the file's path.
    pDibujoPequenio();
    const auto l = fEscribir();
    auto conCampo = [&](std::size_t fila, std::size_t campo, const std::string& texto) {
        auto c = l;
        std::vector<std::string> campos;
        std::size_t inicio = 0;
        // Cuts the row at each TAB. The last field has no TAB after it, so it is added after the
        // loop.
        for (std::size_t tab; (tab = c[fila].find('\t', inicio)) != std::string::npos; inicio = tab + 1)
            campos.push_back(c[fila].substr(inicio, tab - inicio));
        campos.push_back(c[fila].substr(inicio));
        // Checked access: a field number the row does not have throws and fails the test, instead
        // of leaving a row unchanged that would then be read without complaint.
        campos.at(campo - 1) = texto;
        c[fila].clear();
        for (std::size_t k = 0; k < campos.size(); ++k) c[fila] += (k ? "\t" : "") + campos[k];
        return c;
    };
    // Here fila is the 0-based row, so the message is expected to name fila + 1. The field campo
    // is the text as quoted in the message, without the blanks around it: " 1.5,2 " is quoted as
    // "1.5,2".
    struct Caso {
        std::vector<std::string> lineas;
        std::size_t fila;
        std::string campo;
    } casos[] = {
        {conCampo(9, 7, "660\xc3\x9e"), 9, "660\xc3\x9e"},  // a node's y
        {conCampo(12, 24, "255x"), 12, "255x"},                // a line label's colour
        {conCampo(12, 8, " 1.5,2 "), 12, "1.5,2"},              // a line's point
    };
    for (const auto& c : casos) {
        pReiniciarCaso();
        interaccion.mostrados.clear();
        EXPECT_FALSE(fLeer(c.lineas)) << c.campo;
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << c.campo;
        EXPECT_NE(interaccion.mostrados[0].texto.find("línea " + std::to_string(c.fila + 1) +
                                                       ": se esperaba un número en lugar de \"" + c.campo + "\""),
                  std::string::npos)
            << interaccion.mostrados[0].texto;
    }
    pReiniciarCaso();
    interaccion.mostrados.clear();
    // A reader made with a path puts the file's name before the line. fLineaEntera first takes the
    // "datos" line, since fLeerSeccionDibujo starts at the section; without it the empty line
    // would be looked for one row too early.
    LectorArchFis lector(casos[0].lineas, true, "/casos/Cuenca.rhs");
    lector.fLineaEntera();
    EXPECT_FALSE(fLeerSeccionDibujo(lector));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("Error en el archivo /casos/Cuenca.rhs\nlínea 10: "),
              std::string::npos)
        << interaccion.mostrados[0].texto;
}

TEST_F(SeccionDibujo, CadaSeccionDanadaSeRechazaConArchivoLineaYLoEsperado) {
    pDibujoPequenio();
    const auto l = fEscribir();
    auto cambiada = [&](std::size_t fila, const std::string& texto) {
        auto c = l;
        c[fila] = texto;
        return c;
    };
    // Field `campo` (1-based) of row `fila` (0-based) replaced.
    auto conCampo = [&](std::size_t fila, std::size_t campo, const std::string& texto) {
        std::vector<std::string> campos;
        std::size_t inicio = 0;
        for (std::size_t tab; (tab = l[fila].find('\t', inicio)) != std::string::npos; inicio = tab + 1)
            campos.push_back(l[fila].substr(inicio, tab - inicio));
        campos.push_back(l[fila].substr(inicio));
        campos.at(campo - 1) = texto;
        std::string r;
        for (std::size_t k = 0; k < campos.size(); ++k) r += (k ? "\t" : "") + campos[k];
        return cambiada(fila, r);
    };
    // The rows of drawn lines 1 and 2 (rows 12 and 13), each with its start `de`
    // replaced by `a`.
    auto conInicios = [&](const std::string& de1, const std::string& a1, const std::string& de2,
                          const std::string& a2) {
        // Makes sure each row really begins with the text about to be cut off. If the writer's
        // format changed, cutting by length alone would damage the row in some other way and the
        // case would test something else.
        EXPECT_EQ(l[12].rfind(de1, 0), 0u) << l[12];
        EXPECT_EQ(l[13].rfind(de2, 0), 0u) << l[13];
        auto c = l;
        c[12] = a1 + l[12].substr(de1.size());
        c[13] = a2 + l[13].substr(de2.size());
        return c;
    };
    // Index of the row that holds the count, hence "línea 17" in the message. The assertion before
    // the loop checks that the heading stands just above it.
    const std::size_t textos = 16;  // the count of free texts
    // The message is compared from its start, so an entry may stop before the end of the text.
    // Values of 300000 characters check that a message quotes just the first 40 and then "...".
    // For network nodes the limit is the number of them drawn, 2, so a 3 is refused, with the line
    // of the node that carries it even when that node is the first one.
    struct Caso {
        std::vector<std::string> lineas;
        std::string mensaje;  // after "Error en el archivo /casos/Cuenca.rhs\n"
    } casos[] = {
        {std::vector<std::string>(l.begin(), l.begin() + 9), "línea 10: el archivo termina antes de lo esperado, "
                                                             "donde debía estar la fila del nudo dibujado 1."},
        {std::vector<std::string>(l.begin(), l.end() - 4),
         "línea " + std::to_string(l.size() - 3) + ": el archivo termina antes de lo esperado, donde debía estar "
         "el color por defecto de las líneas de clase 12."},
        {cambiada(3, " 100 "), "línea 4: Hay problemas al leer la cantidad de imágenes de fondo."},
        {cambiada(8, " 511 \t 2 "), "línea 9: Más de 510 elementos dibujados."},
        {cambiada(8, "tres"), "línea 9: se esperaban las cantidades de nudos y de líneas dibujados"},
        {conCampo(9, 2, "11"), "línea 10: nudo dibujado 1: se esperaba su clase (un entero de 1 a 10) en lugar de \"11\"."},
        {conCampo(11, 3, "abc"), "línea 12: nudo dibujado 3: se esperaba su número en su clase (un entero distinto de "
                                 "0) en lugar de \"abc\"."},
        {conCampo(11, 3, ""), "línea 12: nudo dibujado 3: se esperaba su número en su clase"},
        {conCampo(10, 3, "nan"), "línea 11: nudo dibujado 2: se esperaba su número en su clase"},
        {conCampo(12, 3, "-"), "línea 13: línea dibujada 1: se esperaba su número en su clase (un entero distinto de "
                               "0) en lugar de \"-\"."},
        {conCampo(13, 3, "0"), "línea 14: línea dibujada 2: se esperaba su número en su clase"},
        {conCampo(13, 2, " "), "línea 14: línea dibujada 2: se esperaba su clase (un entero de 1 a 12)"},
        {conCampo(13, 2, "27"), "línea 14: línea dibujada 2: se esperaba su clase (un entero de 1 a 12) en lugar de "
                                "\"27\"."},
        {conCampo(9, 2, std::string(300000, '7')), "línea 10: nudo dibujado 1: se esperaba su clase (un entero de 1 a "
                                                   "10) en lugar de \"" + std::string(40, '7') + "...\"."},
        {conCampo(12, 7, std::string(300000, 'x') + "1"), "línea 13: se esperaba un número en lugar de \"" +
                                                          std::string(40, 'x') + "...\" (la fila de la línea "
                                                          "dibujada 1)."},
        {conCampo(13, 5, "9"), "línea 14: línea dibujada 2: se esperaban sus nudos de inicio y fin (enteros de 1 a 3)"},
        {cambiada(textos, "x"), "línea 17: se esperaba la cantidad de textos adicionales"},
        {conCampo(9, 7, "660\xc3\x9e"), "línea 10: se esperaba un número en lugar de \"660\xc3\x9e\" (la fila del nudo "
                                          "dibujado 1)."},
        // A coordinate the file cannot keep: written back it would be another.
        {conCampo(12, 6, "9223372036854775808"), "línea 13: el número \"9223372036854775808\" no cabe en su campo (la "
                                                 "fila de la línea dibujada 1)."},
        {conCampo(10, 7, "1234567890123456.5"), "línea 11: el número \"1234567890123456.5\" no cabe en su campo (la "
                                                "fila del nudo dibujado 2)."},
        // A network node's kind is 1 (node), 2 (reservoir) or 4 (final node).
        {conCampo(9, 4, " 5 "), "línea 10: nudo dibujado 1: se esperaba su tipo de nudo de la red (1 nudo, 2 embalse o "
                                "4 nudo final) en lugar de \"5\"."},
        {conCampo(9, 4, "0"), "línea 10: nudo dibujado 1: se esperaba su tipo de nudo de la red"},
        {conCampo(9, 4, "x"), "línea 10: nudo dibujado 1: se esperaba su tipo de nudo de la red (1 nudo, 2 embalse o "
                              "4 nudo final) en lugar de \"x\"."},
        // A fraction where the file keeps a whole number is not rounded to one.
        {conCampo(9, 2, "10.5"), "línea 10: nudo dibujado 1: se esperaba su clase (un entero de 1 a 10) en lugar de "
                                 "\"10.5\"."},
        {conCampo(11, 3, "2.5"), "línea 12: nudo dibujado 3: se esperaba su número en su clase"},
        {conCampo(13, 4, "1.5"), "línea 14: línea dibujada 2: se esperaban sus nudos de inicio y fin"},
        {conCampo(13, 5, "1e-300"), "línea 14: línea dibujada 2: se esperaban sus nudos de inicio y fin"},
        {conCampo(12, 3, "1e-300"), "línea 13: línea dibujada 1: se esperaba su número en su clase"},
        {cambiada(8, " 3.5 \t 2 "), "línea 9: se esperaban las cantidades de nudos y de líneas dibujados"},
        {conCampo(12, 24, "255.5"), "línea 13: se esperaba un número entero en lugar de \"255.5\" (la fila de la línea "
                                    "dibujada 1)."},
        {conCampo(9, 12, "9.5"), "línea 10: se esperaba un número entero en lugar de \"9.5\" (la fila del nudo "
                                 "dibujado 1)."},
        // Two lines of one class and number: the class of one changed (and its end, to
        // what that class joins), the number of the other.
        {conInicios(" 1 \t 1 \t 1 \t 1 \t 2 ", " 1 \t 10 \t 1 \t 1 \t 3 ", " 2 \t 10 \t 3 ", " 2 \t 10 \t 1 "),
         "línea 14: línea dibujada 2: su clase 10 y su número en su clase, 1, son también los de la línea "
         "dibujada 1, en la línea 13."},
        {conInicios(" 1 \t 1 \t 1 ", " 1 \t 1 \t 3 ", " 2 \t 10 \t 3 \t 2 \t 3 ", " 2 \t 1 \t 3 \t 2 \t 1 "),
         "línea 14: línea dibujada 2: su clase 1 y su número en su clase, 3, son también los de la línea "
         "dibujada 1, en la línea 13."},
        // A network node's number is a node of the model: from 1 to the number of
        // the network's drawn nodes (here 2).
        {conCampo(9, 3, " -2 "), "línea 10: nudo dibujado 1: se esperaba su número en su clase (un entero desde 1) "
                                 "en lugar de \"-2\"."},
        {conCampo(10, 3, "-1"), "línea 11: nudo dibujado 2: se esperaba su número en su clase (un entero desde 1)"},
        {conCampo(10, 3, " 3 "), "línea 11: nudo dibujado 2: su número entre los nudos de la red, 3, pasa de la "
                                 "cantidad de nudos de la red dibujados (2)."},
        {conCampo(9, 3, " 3 "), "línea 10: nudo dibujado 1: su número entre los nudos de la red, 3, pasa de la "
                                "cantidad de nudos de la red dibujados (2)."},
        // Any other drawn node's number names its element: the demand is the case's
        // only one.
        {conCampo(11, 3, " 2 "), "línea 12: nudo dibujado 3, de la clase 5: su número en su clase, 2, pasa de la "
                                 "cantidad de elementos de esa clase del caso (1)."},
        {cambiada(l.size() - 1, "100 200 300 400 1 0.5 0 1 900 1000"),
         "línea " + std::to_string(l.size()) +
             ": se esperaba un número entero en lugar de \"0.5\" (las opciones de pantalla)."},
    };
    ASSERT_EQ(l[textos - 1], "Cantidad de textos adicionales:");
    for (const auto& c : casos) {
        pReiniciarCaso();
        // With a single demand, number 2 on the drawn demand is too high. The reader is called
        // here directly, and not through fLeer, because the path must appear in the message and
        // the count must not be raised to 40.
        gNumUsos = 1;  // the drawn demand's record
        interaccion.mostrados.clear();
        LectorArchFis lector(c.lineas, true, "/casos/Cuenca.rhs");
        lector.fLineaEntera();
        EXPECT_FALSE(fLeerSeccionDibujo(lector)) << c.mensaje;
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << c.mensaje;
        EXPECT_NE(interaccion.mostrados[0].texto.find("Problema en la lectura de los datos topológicos.\n"
                                                      "Error en el archivo /casos/Cuenca.rhs\n" + c.mensaje),
                  std::string::npos)
            << interaccion.mostrados[0].texto;
    }
}

// Field `campo` (1-based) of a row replaced.
std::string fConCampo(const std::string& fila, std::size_t campo, const std::string& texto) {
    std::vector<std::string> campos;
    std::size_t inicio = 0;
    // Each turn stores the text between two TABs. An empty field gives an empty string and keeps
    // its place, so the field numbers stay right.
    for (std::size_t tab; (tab = fila.find('\t', inicio)) != std::string::npos; inicio = tab + 1)
        campos.push_back(fila.substr(inicio, tab - inicio));
    campos.push_back(fila.substr(inicio));
    campos.at(campo - 1) = texto;
    std::string r;
    // A TAB goes before each field but the first, so the row keeps its number of fields unless the
    // new text itself contains TABs.
    for (std::size_t k = 0; k < campos.size(); ++k) r += (k ? "\t" : "") + campos[k];
    return r;
}

// Field `campo` (1-based) of a row.
std::string fCampoDe(const std::string& fila, std::size_t campo) {
    // Moves past campo - 1 TABs. The row must have that many fields: when a TAB is not found the
    // position wraps round to 0 and the count starts again from the beginning of the row.
    std::size_t inicio = 0;
    for (std::size_t k = 1; k < campo; ++k) inicio = fila.find('\t', inicio) + 1;
    // For the last field no TAB is found and the length comes out far too large; substr cuts it at
    // the end of the row. The blanks around the value are kept, so callers trim them.
    return fila.substr(inicio, fila.find('\t', inicio) - inicio);
}

// The numbers the section fills, to compare two readings.
auto fNumerosDibujo() {
    // The tuple holds copies, so a later reading does not alter an earlier result. Labels' texts
    // and fonts and the elements' numbers in their classes are not in it. The form that renumbers
    // the intake from 3 to 1 depends on this: with gNroLineaEnClase included it could not equal
    // the simple form.
    return std::tuple(gCoordNudos, gPuntosLineas, gEtiqNudoPos, gEtiqLineaPos, gEtiqNudoVisible, gEtiqLineaVisible,
                      gEtiqNudoTamano, gEtiqLineaTamano, gEtiqNudoColor, gEtiqLineaColor, gEtiqNudoEstilo, gColorNudo,
                      gColorLinea, gTextoPos, gTextoTamano, gTextoColor, gColoresNudos, gColoresLineas,
                      gOpcionesPantalla, gImagenParam, gTipoNudoRed, gNumNudosPorClase, gNumLineasPorClase,
                      gTamSimboloBase, gGrosorLineasSimbolo, gTamNroSimbolo, gImagenArchivo);
}

TEST_F(SeccionDibujo, FormasQueSeLeenComoLaFormaSimple) {
    // The section as written, and the same values in every form the reading takes:
    // numbers with blanks, TABs or a sign around them, whole numbers written with a
    // point, TABs at the end of a row (they belong to its last field), more than ten
    // screen options or single blanks between them. Each reads to the same numbers,
    // without a message.
    pDibujoPequenio();
    const auto l = fEscribir();
    // Reads on a freshly reset case, so values left by the previous form cannot make two results
    // agree. The text streamed after the check on messages is evaluated only if the check fails,
    // when there is a first message to show.
    auto leer = [&](const std::vector<std::string>& lineas) {
        pReiniciarCaso();
        gNumEmbalses = 1;
        interaccion.pLimpiar();
        EXPECT_TRUE(fLeer(lineas));
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        return fNumerosDibujo();
    };
    const auto simple = leer(l);
    const std::size_t opciones = l.size() - 1;
    auto cambiada = [&](std::vector<std::pair<std::size_t, std::string>> cambios) {
        auto c = l;
        for (auto& [fila, texto] : cambios) c.at(fila) = texto;
        return c;
    };
    const struct {
        const char* nombre;
        std::vector<std::string> lineas;
    } formas[] = {
        {"números con signo, exponente y punto",
         cambiada({{9, fConCampo(fConCampo(fConCampo(l[9], 6, "+112.46"), 7, "-5e1"), 2, "10.")},
                   {12, fConCampo(fConCampo(l[12], 24, "255.0"), 26, " 65280.")}})},
        {"coordenadas con ceros decimales o con exponente",
         cambiada({{12, fConCampo(fConCampo(l[12], 8, fRecortar(fCampoDe(l[12], 8)) + "E0"), 9,
                                  fRecortar(fCampoDe(l[12], 9)) +
                                      (fCampoDe(l[12], 9).find('.') == std::string::npos ? ".00" : "0"))}})},
        {"TAB al final de las filas",
         cambiada({{9, l[9] + "\t"}, {12, l[12] + "\t\t"}, {17, l[17] + "\t"}, {20, l[20] + "\t"}})},
        {"más de diez opciones de pantalla", cambiada({{opciones, l[opciones] + " 7  8"}})},
        {"opciones separadas por un blanco",
         cambiada({{opciones, "100 200 300 400 1 1 0 1 900 1000"}})},
        {"enteros con ceros delante, con signo más o con decimales cero",
         cambiada({{opciones, "0100 +200 300.0 400 01 1 0 1 900.00 1000"},
                   {9, fConCampo(l[9], 3, "0" + fRecortar(fCampoDe(l[9], 3)))},
                   {12, fConCampo(fConCampo(l[12], 4, "+" + fRecortar(fCampoDe(l[12], 4))), 5,
                                  fRecortar(fCampoDe(l[12], 5)) + ".0")}})},
        {"una línea con el número de otra de otra clase",
         cambiada({{13, " 2 \t 10 \t 1 " + l[13].substr(std::string(" 2 \t 10 \t 3 ").size())}})},
        {"títulos sin sus acentos", cambiada({{2, "Imagenes de fondo"}, {7, "Datos topologicos"}})},
        {"títulos leídos en otra página de códigos",
         cambiada({{2, "Im\xc3\x83\xc2\xa1genes de fondo"}, {7, "Datos topol\xc2\xa2gicos"}})},
        {"títulos con signos de interrogación", cambiada({{2, "Im?genes de fondo"}, {7, "Datos topol?gicos"}})},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        EXPECT_EQ(leer(f.lineas), simple);
    }
    // A picture's path may hold TABs: the row's last field takes them.
    leer(cambiada({{4, l[4] + "\tviejo.png"}}));
    // Blanks and TABs at the end of a number's field are dropped, but in a file name the TAB is
    // part of the value and has to survive.
    EXPECT_EQ(gImagenArchivo[1], "fondo.png\tviejo.png");
    // A large coordinate as the writer writes it is kept.
    leer(cambiada({{12, fConCampo(l[12], 6, "9.22337203685478E+18")}}));
    // This has the 15 significant digits the writer uses, so it can be written back unchanged. The
    // same size of number with all its digits, 9223372036854775808, is refused in the test of
    // damaged sections.
    EXPECT_EQ(gPuntosLineas(1, 1), 9.22337203685478e18);
}

TEST_F(SeccionDibujo, UnValorQueNoEsNumeroSePasaPorAltoConUnAviso) {
    // A value without any number (a word, an empty field), or with a whole number its
    // field cannot hold, is passed over: its target keeps its value, a label's visibility counts as visible and its size takes the
    // default. Screen options with fewer numbers fill fewer slots. The section is
    // read, and one notice names the file, each line and what was passed over.
    pDibujoPequenio();
    gEtiqLineaVisible[2] = 0;
    gEtiqLineaTamano[2] = 9;
    auto l = fEscribir();
    const std::size_t opciones = l.size() - 1;
    l[10] = fConCampo(l[10], 9, "no");                         // node 2, hidden: visible
    l[11] = fConCampo(fConCampo(l[11], 12, ""), 14, "rojo");    // node 3: default size, colour as it was
    l[12] = fConCampo(l[12], 26, "verde\tclaro");               // line 1's colour, TAB inside the last field
    // 2147483648 is one more than a signed 32-bit integer holds, and 40000 is more than the 32767
    // of a 16-bit one. Both are whole numbers, so the notice says that they do not fit instead of
    // calling for a refusal of the section.
    l[13] = fConCampo(fConCampo(l[13], 19, "2147483648"), 22, "40000");  // line 2: out of range
    l[opciones] = " 100          200          70000 ";
    pReiniciarCaso();
    gNumEmbalses = 1;
    gNumUsos = 1;  // the drawn demand's record
    // Set after the reset to a value the file does not contain, so that finding 77 afterwards
    // proves the slot was left alone. The row has three numbers and the third, 70000, does not fit
    // in 16 bits.
    gOpcionesPantalla[3] = 77;
    interaccion.pLimpiar();
    LectorArchFis lector(l, true, "/casos/Cuenca.rhs");
    lector.fLineaEntera();
    ASSERT_TRUE(fLeerSeccionDibujo(lector));
    EXPECT_EQ(gEtiqNudoVisible[2], -1);
    // The row held 9 before its field was emptied, so 11 can come only from the default.
    EXPECT_EQ(gEtiqNudoTamano[3], 11);  // the default size of the defaults row
    EXPECT_EQ(gEtiqNudoColor[3], 0);
    EXPECT_EQ(gColorLinea[1], 0);
    EXPECT_EQ(gColorLinea[2], 65280);
    EXPECT_EQ(gEtiqLineaVisible[2], -1);
    EXPECT_EQ(gEtiqLineaTamano[2], 11);
    EXPECT_EQ(gOpcionesPantalla[1], 100);
    EXPECT_EQ(gOpcionesPantalla[2], 200);
    EXPECT_EQ(gOpcionesPantalla[3], 77);
    // Seven values are passed over in five rows, and they share one notice, in the order of the
    // file. The whole text is compared, so the reason for each value and what happens to it are
    // fixed here too.
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "Problema en la lectura de los datos topológicos.\n"
              "En el archivo /casos/Cuenca.rhs no se leyeron estos valores, que no son números:\n"
              "línea 11: la visibilidad de la etiqueta del nudo dibujado 2 (\"no\"): la etiqueta queda visible\n"
              "línea 12: el tamaño de letra de la etiqueta del nudo dibujado 3 (\"\"): toma el tamaño de letra por "
              "defecto\n"
              "línea 12: el color de la etiqueta del nudo dibujado 3 (\"rojo\"): queda como estaba\n"
              "línea 13: el color de la línea dibujada 1 (\"verde\tclaro\"): queda como estaba\n"
              "línea 14: la visibilidad de la etiqueta de la línea dibujada 2 (\"2147483648\", no cabe en su campo): "
              "la etiqueta queda visible\n"
              "línea 14: el tamaño de letra de la etiqueta de la línea dibujada 2 (\"40000\", no cabe en su campo): "
              "toma el tamaño de letra por defecto\n"
              "línea " + std::to_string(opciones + 1) + ": la opción de pantalla 3 (\"70000\", no cabe en su campo): "
              "queda como estaba");
}

TEST_F(SeccionDibujo, OpcionesDePantallaLimitadasA16Bits) {
    pDibujoPequenio();
    // With this set, the writer takes the screen options from gEstadoPantalla. In the test of the
    // row formats, which does not set it, slots 9 and 10 keep their 900 and 1000.
    gEstadoPantalla.vigente = true;
    gEstadoPantalla.altoVentana = 40000.4;
    gEstadoPantalla.anchoVentana = -50000;
    gEstadoPantalla.escalaAncho = 2.5;  // halves to even
    gEstadoPantalla.escalaAlto = 3.5;
    gEstadoPantalla.barrasVisibles = false;
    const auto l = fEscribir();
    // The height 40000.4 and the width -50000 are held at the ends of the 16-bit range instead of
    // wrapping round. The scales 2.5 and 3.5 go to the nearest even number, 2 and 4, where
    // rounding halves up would give 3 and 4.
    EXPECT_EQ(gOpcionesPantalla[9], 32767);
    EXPECT_EQ(gOpcionesPantalla[10], -32768);
    EXPECT_EQ(gOpcionesPantalla[3], 2);
    EXPECT_EQ(gOpcionesPantalla[4], 4);
    EXPECT_EQ(gOpcionesPantalla[6], 0);
    // Slot 9 starts at 14 * 8 = 112: seven characters with its blanks, then seven more blanks to
    // fill the zone. The negative number has its sign where a positive one has a blank.
    EXPECT_EQ(l.back().substr(14 * 8), " 32767 " + std::string(7, ' ') + "-32768 ");
}

TEST_F(PruebaVelk, SepararPorTabuladores) {
    Arreglo<std::string> c;
    // Asked for three fields, it cuts at the first two TABs and leaves the rest, TABs included, in
    // the third. Two TABs together give an empty field.
    pSepararPorTabuladores("a\t\tb\tc\td", 3, c);
    EXPECT_EQ(c[1], "a");
    EXPECT_EQ(c[2], "");
    EXPECT_EQ(c[3], "b\tc\td");
    // The same array is used again: a row with fewer fields must leave the missing ones empty, not
    // with the "b\tc\td" of the previous call.
    pSepararPorTabuladores("a", 3, c);
    EXPECT_EQ(c[1], "a");
    EXPECT_EQ(c[3], "");
}

}  // namespace
}  // namespace velk
