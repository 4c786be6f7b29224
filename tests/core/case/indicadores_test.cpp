#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archfis_indicadores.h"
#include "core/case/dibujo.h"
#include "core/case/indicadores.h"
#include "core/case/tablas.h"
#include "core/session/reiniciar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

std::vector<std::string> fLineas(const std::filesystem::path& ruta) {
    std::string b;
    EXPECT_TRUE(fLeerBytes(ruta, b));
    return fPartirLineas(fDe1252(b));
}

std::string fBytes(const std::filesystem::path& ruta) {
    std::string b;
    EXPECT_TRUE(fLeerBytes(ruta, b));
    return b;
}

// An indicator with a common table of `puntos` points whose coefficient rows all
// differ.
tIndicadorAlarma fComun(const std::string& nombre, long puntos) {
    tIndicadorAlarma ind;
    ind.nombre = nombre;
    ind.embalses.redim(gNumEmbalses);
    ind.numEmbalses = 2;
    ind.embalses[1] = 2;
    ind.embalses[2] = 1;
    ind.puntosComun = static_cast<std::int16_t>(puntos);
    for (long p = 1; p <= puntos; ++p) {
        ind.tablaComun[1][p] = 10.5 * p;
        for (long m = 1; m <= 12; ++m) ind.tablaComun[1 + m][p] = (p + m) / 64.0;
    }
    return ind;
}

// An indicator with per-period tables of 2 or 3 points (none at all when `vacio`).
tIndicadorAlarma fPorMes(const std::string& nombre, bool vacio = false) {
    tIndicadorAlarma ind;
    ind.nombre = nombre;
    ind.embalses.redim(gNumEmbalses);
    ind.numEmbalses = 1;
    ind.embalses[1] = 2;
    if (vacio) return ind;
    for (long m = 1; m <= 12; ++m) {
        ind.puntosMes[m] = static_cast<std::int16_t>(m % 2 == 0 ? 2 : 3);
        for (long p = 1; p <= ind.puntosMes[m]; ++p) {
            ind.tablasMes[1][m][p] = 100.0 * p + m;
            ind.tablasMes[2][m][p] = 0.25 * p;
        }
    }
    return ind;
}

class Indicadores : public PruebaVelk {
protected:
    // A case of two reservoirs and the given indicators.
    void pCaso(const std::vector<tIndicadorAlarma>& indicadores) {
        gNumEmbalses = 2;
        gNumIndicadores = static_cast<std::int16_t>(indicadores.size());
        pDimensionarElementos();
        gEmbalses[1].nombre = "Embalse Alto";
        gEmbalses[2].nombre = "Embalse Bajo";
        // Each reservoir on its model node.
        gEmbalses[1].nudo = 1;
        gEmbalses[2].nudo = 2;
        for (long k = 1; k <= gNumIndicadores; ++k)
            gIndicadoresAlarma[k] = indicadores[static_cast<std::size_t>(k - 1)];
    }
    void pRutas() {
        gCarpetaCaso = carpetaTexto();
        gArchFisico = (carpeta / "caso.rhs").string();
        gArchDerivu = (carpeta / "derivu.avz").string();
    }
    bool fEscribir(const std::string& sep = " ") {
        pRutas();
        // The reservoirs' network nodes, which the writer counts from the drawing.
        gNumNudosPorClase[10] = gNumEmbalses;
        gEsquemaPropio = "NO";  // the indicator blocks only, without the drawing section
        return pCrearArchFis(sep);
    }
    bool fLeer() {
        pReiniciarCaso();
        pRutas();
        gEsquemaPropio = "NO";
        return pLeerArchFis();
    }
    // Writes the lines as the physical data file and reads it.
    bool fLeerLineas(const std::vector<std::string>& lineas) {
        pReiniciarCaso();
        pRutas();
        EXPECT_TRUE(fEscribirLineas(gArchFisico, lineas));
        gEsquemaPropio = "NO";
        return pLeerArchFis();
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> r;
        for (const auto& m : interaccion.mostrados) r.push_back(m.texto);
        return r;
    }
    std::string fUltimo() const { return textos().empty() ? std::string() : textos().back(); }
};

struct Forma {
    const char* nombre;
    const char* marca;
    const char* separador;
};

class IndicadoresIdaYVuelta : public Indicadores, public ::testing::WithParamInterface<Forma> {};

// Every form the writer writes reads back to the same tables, the indicator file
// holds exactly the blocks its count line announces, and a second save gives the
// same bytes.
TEST_P(IndicadoresIdaYVuelta, MismasTablasYMismosBytes) {
    const Forma f = GetParam();
    pCaso({});  // sizes the reservoirs first
    pCaso({fComun("Alarma norte", 3), fPorMes("Alarma mensual"), fPorMes("Sin tabla", true), fComun("Diez", 10)});
    if (std::string(f.marca) == "NO") {
        // A file with one coefficient row keeps only that row.
        for (long k : {1, 4})
            for (long fila = 3; fila <= 13; ++fila)
                for (long p = 1; p <= 10; ++p) gIndicadoresAlarma[k].tablaComun[fila][p] = 0;
    }
    gMarcaIndicadores = f.marca;
    ASSERT_TRUE(fEscribir(f.separador)) << fUltimo();
    EXPECT_EQ(gNumIndicadoresAvz, 2);
    const Arreglo<tIndicadorAlarma> escritos = gIndicadoresAlarma;
    const std::string fisico = fBytes(gArchFisico);
    const std::string derivu = fBytes(gArchDerivu);

    const auto d = fLineas(gArchDerivu);
    ASSERT_EQ(d.size(), 2u + 2 * 26);
    EXPECT_EQ(d[0], "[ALARMA-RESTRICCION]");
    EXPECT_EQ(d[1], " 2 ");
    EXPECT_EQ(d[2], " 2 ");
    EXPECT_EQ(d[3], " 3  2  3  2  3  2  3  2  3  2  3  2 ");
    EXPECT_EQ(d[4], " 101  201  301 ");
    EXPECT_EQ(d[5], " .25  .5  .75 ");
    EXPECT_EQ(d[28], " 3 ");
    EXPECT_EQ(d[29], " 0  0  0  0  0  0  0  0  0  0  0  0 ");
    EXPECT_EQ(d[30], "");

    ASSERT_TRUE(fLeer()) << fUltimo();
    EXPECT_TRUE(interaccion.mostrados.empty()) << fUltimo();
    ASSERT_EQ(gNumIndicadores, 4);
    for (long k = 1; k <= 4; ++k) {
        EXPECT_EQ(gIndicadoresAlarma[k], escritos[k]) << k;
        EXPECT_EQ(gListaElementos[2 + k].nombre, escritos[k].nombre);
        EXPECT_EQ(gListaElementos[2 + k].clase, 0);
        EXPECT_EQ(gListaElementos[2 + k].numero, 0);
    }
    EXPECT_EQ(gMarcaIndicadores, f.marca);
    EXPECT_EQ(gNumIndicadoresAvz, 1);

    ASSERT_TRUE(fEscribir(f.separador));
    EXPECT_EQ(fBytes(gArchFisico), fisico);
    EXPECT_EQ(fBytes(gArchDerivu), derivu);
}

INSTANTIATE_TEST_SUITE_P(Formas, IndicadoresIdaYVuelta,
                         ::testing::Values(Forma{"SiBlanco", "SI", " "}, Forma{"SiTab", "SI", "\t"},
                                           Forma{"NoBlanco", "NO", " "}, Forma{"NoTab", "NO", "\t"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Indicadores, LineasDelArchivoFisico) {
    pCaso({});
    pCaso({fComun("Común", 3), fPorMes("Mensual")});
    gMarcaIndicadores = "SI";
    ASSERT_TRUE(fEscribir());
    auto l = fLineas(gArchFisico);
    std::size_t i = 0;
    while (l[i] != "'Común'") ++i;
    EXPECT_EQ(l[i + 1], "2 2 1 ");
    EXPECT_EQ(l[i + 2], "3");
    EXPECT_EQ(l[i + 3], "10.5 21 31.5 ");
    EXPECT_EQ(l[i + 4], "0.03125 0.046875 0.0625 ");
    EXPECT_EQ(l[i + 5], "0.046875 0.0625 0.078125 ");  // period 2, blank-separated
    EXPECT_EQ(l[i + 15], "0.203125 0.21875 0.234375 ");  // period 12
    EXPECT_EQ(l[i + 16], "'Mensual'");
    EXPECT_EQ(l[i + 17], "1 2 ");
    EXPECT_EQ(l[i + 18], "0");
    for (std::size_t k = 19; k <= 31; ++k) EXPECT_EQ(l[i + k], " ");
    EXPECT_EQ(l[i + 32], "[IMPORTACION]");
    EXPECT_EQ(l[i + 33], "0");
    EXPECT_EQ(l.size(), i + 34);
    // Whole numbers in other forms read as the plain ones.
    ASSERT_TRUE(fLeer()) << fUltimo();
    const Arreglo<tIndicadorAlarma> leidos = gIndicadoresAlarma;
    auto formas = l;
    formas[i + 1] = "2.0 02 +1 ";
    formas[i + 2] = "03";
    formas[i + 17] = "1.0 +2 ";
    ASSERT_TRUE(fEscribirLineas(gArchFisico, formas));
    ASSERT_TRUE(fLeer()) << fUltimo();
    EXPECT_EQ(gIndicadoresAlarma, leidos);

    // One coefficient row ("NO", and "SI12" left by inline tables): the last common
    // table is followed by the empty line that its reader reads ahead, and by
    // nothing else; the file reads back.
    for (const char* marca : {"NO", "SI12"}) {
        gMarcaIndicadores = marca;
        pCaso({fPorMes("Mensual"), fComun("Común", 3)});
        ASSERT_TRUE(fEscribir());
        l = fLineas(gArchFisico);
        i = 0;
        while (l[i] != "'Común'") ++i;
        EXPECT_EQ(l[i + 4], "0.03125 0.046875 0.0625 ") << marca;
        EXPECT_EQ(l[i + 5], "") << marca;
        EXPECT_EQ(l[i + 6], "[IMPORTACION]") << marca;
        EXPECT_EQ(l.size(), i + 8) << marca;
        ASSERT_TRUE(fLeer()) << fUltimo();
        EXPECT_EQ(gMarcaIndicadores, "NO");
        EXPECT_EQ(gIndicadoresAlarma[2].tablaComun[2][3], 0.0625);
    }
    // A last indicator with per-period tables needs no such line, whatever the mark.
    pCaso({fComun("Común", 3), fPorMes("Mensual")});
    ASSERT_TRUE(fEscribir());
    l = fLineas(gArchFisico);
    EXPECT_EQ(l[l.size() - 3], " ");
    EXPECT_EQ(l[l.size() - 2], "[IMPORTACION]");
    ASSERT_TRUE(fLeer()) << fUltimo();
    EXPECT_EQ(gMarcaIndicadores, "NO");
    // No indicators and the mark "NO": nothing after the last element.
    pCaso({});
    gMarcaIndicadores = "NO";
    ASSERT_TRUE(fEscribir());
    EXPECT_NE(fLineas(gArchFisico).back(), "");
}

// The counts line of a file with only indicators.
std::vector<std::string> fCabecera(int indicadores) {
    return {"'t'", "10 1990", "0 0 10 0 0", "'s'", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 " + std::to_string(indicadores)};
}

TEST_F(Indicadores, TablasPorMesEnLineaSeGuardanEnElArchivoDeIndicadores) {
    std::vector<std::string> l = fCabecera(2);
    l.insert(l.end(), {"'Mensual'", "0 ", "2 2 2 2 2 2 2 2 2 2 2 3"});
    for (long m = 1; m <= 12; ++m) {
        l.push_back(m == 12 ? "1 2 3" : std::to_string(m) + " " + std::to_string(m + 10));
        l.push_back(m == 12 ? ".1 .2 .3" : "0.5 1");
    }
    l.insert(l.end(), {"'Común'", "0 ", "2", "1 2 ", "0.5 1 ", "'Fin'", "0 ", "2", "1 2 ", "0.5 1 ", ""});
    ASSERT_TRUE(fLeerLineas(l)) << fUltimo();
    const tIndicadorAlarma m = gIndicadoresAlarma[1];
    EXPECT_EQ(m.puntosComun, 0);
    EXPECT_EQ(m.puntosMes[12], 3);
    EXPECT_EQ(m.tablasMes[1][3][2], 13);
    EXPECT_EQ(m.tablasMes[2][12][3], 0.3);
    EXPECT_EQ(gIndicadoresAlarma[2].tablaComun[2][2], 1);
    // A common table after the inline tables decides the mark.
    EXPECT_EQ(gMarcaIndicadores, "NO");
    EXPECT_EQ(gNumIndicadoresAvz, 0);
    const Arreglo<tIndicadorAlarma> leidos = gIndicadoresAlarma;

    // Saved, the inline tables go to the indicator file and come back the same.
    ASSERT_TRUE(fEscribir());
    EXPECT_EQ(gNumIndicadoresAvz, 1);
    ASSERT_TRUE(fLeer()) << fUltimo();
    EXPECT_EQ(gIndicadoresAlarma, leidos);

    // Inline tables alone leave the mark "SI12", which writes common tables with one
    // row.
    l = fCabecera(1);
    l.insert(l.end(), {"'Mensual'", "0 ", "1 1 1 1 1 1 1 1 1 1 1 1"});
    for (long m = 1; m <= 24; ++m) l.push_back("5");
    ASSERT_TRUE(fLeerLineas(l)) << fUltimo();
    EXPECT_EQ(gMarcaIndicadores, "SI12");
    EXPECT_EQ(gIndicadoresAlarma[1].tablasMes[1][7][1], 5);

    // After a common table with every period's row the mark stays "SI", so that the
    // next save keeps those rows.
    l = fCabecera(2);
    l.insert(l.end(), {"'Común'", "0 ", "2", "1 2 "});
    for (long m = 1; m <= 12; ++m) l.push_back(std::to_string(m) + " 0.5 ");
    l.insert(l.end(), {"'Mensual'", "0 ", "1 1 1 1 1 1 1 1 1 1 1 1"});
    for (long m = 1; m <= 24; ++m) l.push_back("5");
    ASSERT_TRUE(fLeerLineas(l)) << fUltimo();
    EXPECT_EQ(gMarcaIndicadores, "SI");
    ASSERT_TRUE(fEscribir());
    ASSERT_TRUE(fLeer()) << fUltimo();
    EXPECT_EQ(gIndicadoresAlarma[1].tablaComun[13][1], 12);
    EXPECT_EQ(gIndicadoresAlarma[2].tablasMes[2][12][1], 5);
}

TEST_F(Indicadores, EmbalseFueraDelCasoSeAvisaYSeConserva) {
    pCaso({});
    tIndicadorAlarma ind = fComun("Alarma", 2);
    ind.embalses[2] = 7;
    pCaso({ind});
    ASSERT_TRUE(fEscribir());
    ASSERT_TRUE(fLeer());
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_EQ(textos()[0],
              "El embalse del indicador 1 es un nro. de embalse no válido.\nRevise el archivo de datos físicos.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Informacion);
    EXPECT_EQ(gIndicadoresAlarma[1].embalses[2], 7);
}

TEST_F(Indicadores, ArchivoDeIndicadores) {
    pCaso({});
    pCaso({fPorMes("Uno"), fPorMes("Dos")});
    ASSERT_TRUE(fEscribir());
    const Arreglo<tIndicadorAlarma> escritos = gIndicadoresAlarma;
    auto d = fLineas(gArchDerivu);

    // A count line of 1 with two blocks after it: only the first block is read.
    d[1] = " 1 ";
    ASSERT_TRUE(fEscribirLineas(gArchDerivu, d));
    ASSERT_TRUE(fLeer()) << fUltimo();
    EXPECT_EQ(gIndicadoresAlarma[1], escritos[1]);
    EXPECT_EQ(gIndicadoresAlarma[2].puntosMes[1], 0);

    // A missing file: its message, and the case is read with empty tables.
    std::filesystem::remove(carpeta / "derivu.avz");
    interaccion.pLimpiar();
    ASSERT_TRUE(fLeer());
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_EQ(textos()[0], fTexto(1557) + "\n" + gArchDerivu);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));
    EXPECT_EQ(gIndicadoresAlarma[1].puntosMes[1], 0);

    // Empty lines after the last block end the file as its end does.
    auto conVacias = d;
    conVacias[1] = " 2 ";
    conVacias.insert(conVacias.end(), {"", "  ", ""});
    ASSERT_TRUE(fEscribirLineas(gArchDerivu, conVacias));
    ASSERT_TRUE(fLeer()) << fUltimo();
    EXPECT_EQ(gIndicadoresAlarma[2], escritos[2]);

    // Blocks beyond the tables, a row cut short and a line written twice are refused
    // and nothing is left half read.
    const struct {
        std::function<void(std::vector<std::string>&)> dano;
        std::string mensaje;
    } malos[] = {
        {[](auto& m) { m[1] = " 3 "; }, "hay 3 bloques"},
        {[](auto& m) { m[1] = " 1 ", m[2] = " 5 "; }, "el indicador 5 no está entre 1 y 2"},
        {[](auto& m) { m[1] = " 1 ", m[3] = " 11  2  3  2  3  2  3  2  3  2  3  2 "; }, "caben de 0 a 10"},
        {[](auto& m) { m[1] = " 1.5 "; }, "línea 2: se esperaba un número entero en lugar de \"1.5\""},
        {[](auto& m) { m[1] = " 1 ", m[3] = " 2.5  2  3  2  3  2  3  2  3  2  3  2 "; },
         "línea 4 (indicador de alarma 1): se esperaba un número entero en lugar de \"2.5\""},
        {[](auto& m) { m[3] = " 3  2  3  2  3  2  3  2  3  2  3 "; },
         "línea 4 (indicador de alarma 1): se esperaba una línea de 12 valores"},
        {[](auto& m) { m[4] = " 101  201 "; },
         "línea 5 (indicador de alarma 1): se esperaba una fila de 3 valores de la tabla y la línea tiene 2"},
        {[](auto& m) { m.insert(m.begin() + 4, m[4]); },
         "línea 7 (indicador de alarma 1): se esperaba una fila de 2 valores de la tabla y la línea tiene 3"},
        {[](auto& m) { m.push_back(m.back()); }, "línea 55 (bloque 3): se esperaba una línea de 1 valor"},
        {[](auto& m) { m[2] = " 1 2 "; }, "línea 3 (bloque 1): se esperaba una línea de 1 valor"},
    };
    for (const auto& c : malos) {
        auto m = d;
        c.dano(m);
        ASSERT_TRUE(fEscribirLineas(carpeta / "derivu.avz", m));
        interaccion.pLimpiar();
        EXPECT_FALSE(fLeer()) << c.mensaje;
        EXPECT_NE(fUltimo().find(c.mensaje), std::string::npos) << fUltimo();
        EXPECT_NE(fUltimo().find(gArchDerivu), std::string::npos) << fUltimo();
        EXPECT_EQ(gNumIndicadores, 0) << c.mensaje;
    }
}

TEST_F(Indicadores, LecturaAcotada) {
    struct Caso {
        std::vector<std::string> bloque;
        int indicadores;
        const char* mensaje;
    };
    std::vector<std::string> veintiuno;
    for (int k = 1; k <= 21; ++k) veintiuno.insert(veintiuno.end(), {"'I'", "0 ", "1", "1 ", "1 "});
    const std::vector<Caso> casos = {
        {veintiuno, 21, "caben 20"},
        {{"'I'", "1 1 ", "1", "1 ", "1 ", ""}, 1, "el caso tiene 0"},
        {{"'I'", "0 ", "11", "1 ", "1 ", ""}, 1, "caben de 0 a 10"},
        {{"'I'", "0 ", "1 1 1 1 1 1 1 1 1 1 1 12"}, 1, "caben de 0 a 10"},
        {{"'I'", "-1 ", "1", "1 ", "1 ", ""}, 1, "suma -1 embalses"},
        {{"'I'", "1.5 1 ", "1", "1 ", "1 ", ""}, 1, "se esperaba un número entero en lugar de \"1.5\""},
        {{"'I'", "0 ", "1 1 1 1 1 1 1 1 1 1 1 2.5"}, 1, "se esperaba un número entero en lugar de \"2.5\""},
        // After a common table a line that is neither empty nor holds an apostrophe
        // is the next period's coefficients.
        {{"'I'", "0 ", "2", "1 2 ", "0.5 1 ", "Fin x", "'J'"}, 2, "se esperaba un número"},
    };
    for (const Caso& c : casos) {
        auto l = fCabecera(c.indicadores);
        l.insert(l.end(), c.bloque.begin(), c.bloque.end());
        interaccion.pLimpiar();
        EXPECT_FALSE(fLeerLineas(l)) << c.mensaje;
        EXPECT_NE(fUltimo().find(c.mensaje), std::string::npos) << fUltimo();
    }
}

TEST_F(Indicadores, EscrituraAcotada) {
    pCaso({});
    tIndicadorAlarma ind = fComun("Grande", 3);
    ind.puntosComun = 11;
    pCaso({ind});
    ASSERT_TRUE(fEscribirBytes(carpeta / "caso.rhs", "anterior"));
    EXPECT_FALSE(fEscribir());
    EXPECT_NE(fUltimo().find("indicador de alarma 1"), std::string::npos) << fUltimo();
    EXPECT_EQ(fBytes(carpeta / "caso.rhs"), "anterior");
}

}  // namespace
}  // namespace velk
