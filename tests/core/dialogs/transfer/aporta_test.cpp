// The inflow transfer and the series-file handling of its dialog.

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/aporta.h"
#include "core/scheme/abrir_con.h"
#include "core/scheme/modos.h"
#include "core/session/abrir.h"
#include "support/caso_demostracion.h"

namespace velk::prueba {
namespace {

// A series file in the column layout: `series` columns, monthly rows from October
// of `anio` for `anios` years (none: no start row).
std::string fSerieColumnas(int series, int anio, int anios) {
    std::string s = "\"Aportaciones\"\n\"prueba\"\n\"Cantidad de a\xc3\xb1os\"\n " + std::to_string(series) +
                    "\n\"A\xc3\x91O\" \"MES\"";
    for (int i = 1; i <= series; ++i) s += " \"S" + std::to_string(i) + "\"";
    s += "\n";
    for (int k = 0; k < anios * 12; ++k) {
        const int mes = (9 + k) % 12 + 1;
        s += std::to_string(anio + (k + 9) / 12) + " " + std::to_string(mes);
        for (int i = 1; i <= series; ++i) s += " 1.0";
        s += "\n";
    }
    return s;
}

class PruebaAporta : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        caso = fCopiarDemostracion(carpeta);
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
        interaccion.pLimpiar();
        gModoDialogo = "Mostrar";
    }
    std::string fEscribir(const std::string& nombre, const std::string& texto) {
        const auto ruta = caso / nombre;
        std::ofstream(ruta, std::ios::binary) << texto;
        return ruta.string();
    }
    // The form as the dialog shows inflow n.
    FormAporta fMostrar(std::int16_t n) {
        FormAporta f;
        pAjustarModoAporta(f, estado, n);
        pCargarSegunModo(kTransferenciaAporta, n, f);
        return f;
    }
    std::filesystem::path caso;
    EstadoAporta estado;
};

TEST_F(PruebaAporta, ColumnaQueLaListaNoTieneMuestraPorDeterminar) {
    FormAporta f;
    f.CBcolAporta.items = fItemsColumnas({"A", "B", "C", "D", "E"});
    for (auto [columna, indice] : {std::pair{7, 0}, {3, 3}, {0, 0}}) {
        gAportaciones[1].columnaArchivo = static_cast<std::int16_t>(columna);
        pFISaFormAporta(1, f);
        EXPECT_EQ(f.CBcolAporta.indice, indice) << columna;
    }
    // A list never filled stores the inflow's column unchanged.
    FormAporta vacio;
    gAportaciones[1].columnaArchivo = 2;
    pFISaFormAporta(1, vacio);
    pFormAFISAporta(1, vacio);
    EXPECT_EQ(gAportaciones[1].columnaArchivo, 2);
}

TEST_F(PruebaAporta, FactorPorOpcionYConSusDecimales) {
    gAportaciones[1].factor = 1.5;
    gAportaciones[2].factor = 1.0;
    gOpFactorApo = 0;
    FormAporta f = fMostrar(1);
    EXPECT_FALSE(f.factorVisible);
    f.TBfactor.texto = "9";
    pFormAFISAporta(1, f);
    EXPECT_EQ(gAportaciones[1].factor, 1.5);

    gOpFactorApo = -1;
    f = fMostrar(1);
    EXPECT_TRUE(f.factorVisible);
    EXPECT_EQ(f.TBfactor.texto, "1.50");
    // The next inflow shows its own factor, not the previous one's.
    pFISaFormAporta(2, f);
    EXPECT_EQ(f.TBfactor.texto, "1.00");
    // An untouched box stores the factor as loaded.
    gAportaciones[2].factor = 1.234;
    pFISaFormAporta(2, f);
    EXPECT_EQ(f.TBfactor.texto, "1.23");
    pFormAFISAporta(2, f);
    EXPECT_EQ(gAportaciones[2].factor, 1.234);
}

TEST_F(PruebaAporta, SondeoDelArchivoElegido) {
    const std::string sinFilas = fEscribir("sin.apo", fSerieColumnas(2, 0, 0));
    const std::string corto = fEscribir("corto.apo", fSerieColumnas(2, 1990, 1));
    const std::string antes = gArchAportaciones;
    const auto seriesAntes = gNumSeriesApo;
    FormAporta f = fMostrar(1);
    struct Caso {
        std::string ruta;
        std::int16_t anio;
        int texto;  // 0: accepted
    };
    gNumAnios = 4;
    for (const Caso& c : {Caso{sinFilas, 2001, 1440}, Caso{corto, 1990, 1442}, Caso{corto, 0, 0}}) {
        SCOPED_TRACE(c.ruta + " " + std::to_string(c.anio));
        interaccion.pLimpiar();
        estado = {};
        gAnioInicial = c.anio;
        const bool aceptado = fElegirArchivoAporta(f, estado, c.ruta);
        EXPECT_EQ(aceptado, c.texto == 0);
        if (c.texto != 0) {
            ASSERT_FALSE(interaccion.mostrados.empty());
            // The refusal names the file it refused.
            EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(c.texto) + "\r" + c.ruta);
            EXPECT_TRUE(estado.elegido.empty());
        }
    }
    // The choice stays in the dialog: the case still has its file and names.
    EXPECT_EQ(estado.elegido, corto);
    EXPECT_EQ(estado.seriesElegidas, (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(f.CBcolAporta.items, fItemsColumnas({"S1", "S2"}));
    EXPECT_EQ(f.CBcolAporta.indice, 0);
    EXPECT_EQ(gArchAportaciones, antes);
    EXPECT_EQ(gNumSeriesApo, seriesAntes);
}

TEST_F(PruebaAporta, NuevoArchivoComunReiniciaLasColumnas) {
    gAportaciones[1].columnaArchivo = 1;
    gAportaciones[2].columnaArchivo = 2;
    gNumAnios = 4;
    const std::string nuevo = fEscribir("Nuevo.apo", fSerieColumnas(3, 2001, 4));
    FormAporta f = fMostrar(2);
    ASSERT_TRUE(fElegirArchivoAporta(f, estado, nuevo));
    // Changing the common file warns that every column is to be chosen again.
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1443) + "\n" + fTexto(1444) + "\n" + fTexto(1445));
    EXPECT_EQ(f.LarchAporta, "Archivo: Nuevo.apo");
    f.CBcolAporta.pElegir(3);
    pAceptarAporta(f, estado, 2);
    EXPECT_EQ(gArchAportaciones, nuevo);
    EXPECT_EQ(gNumSeriesApo, 3);
    EXPECT_EQ(gAportaciones[1].columnaArchivo, 0);
    EXPECT_EQ(gAportaciones[2].columnaArchivo, 3);

    // "por determinar" is stored with its warning.
    interaccion.pLimpiar();
    f = fMostrar(1);
    pAceptarAporta(f, estado, 1);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1446));
    EXPECT_EQ(gAportaciones[1].columnaArchivo, 0);

    // A common file in another folder: its name alone right after the choice, its
    // full path when the dialog shows it again.
    const auto otra = carpeta / "otra";
    std::filesystem::create_directories(otra);
    const std::string fuera = (otra / "Lejos.apo").string();
    std::ofstream(fuera, std::ios::binary) << fSerieColumnas(3, 2001, 4);
    interaccion.pLimpiar();
    estado = {};
    f = fMostrar(1);
    ASSERT_TRUE(fElegirArchivoAporta(f, estado, fuera));
    EXPECT_EQ(f.LarchAporta, "Archivo: Lejos.apo");
    pAceptarAporta(f, estado, 1);
    EXPECT_EQ(gArchAportaciones, fuera);
    EXPECT_EQ(fMostrar(1).LarchAporta, "Archivo: " + fuera);
}

TEST_F(PruebaAporta, OptimizacionUnArchivoPorAportacion) {
    gModo = "Opti";
    gApoArchivoUnico = 0;
    gNumAnios = 1;
    gAnioInicial = 2001;
    std::string tabla;
    for (int i = 1; i <= 9; ++i) tabla += "linea\n";
    tabla += "  ene feb\n" + std::string(119, '-') + "\n 2001/02 1 2 3 4 5 6 7 8 9 10 11 12\n 2002/03 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const auto fuera = carpeta / "otra";
    std::filesystem::create_directories(fuera);
    const std::string ruta = (fuera / "Propia.apo").string();
    std::ofstream(ruta, std::ios::binary) << tabla;
    gIdioma = 2;
    // An inflow with a file of its own reads no column: the hidden list is left as it was.
    gAportaciones[2].columnaArchivo = 1;
    FormAporta f;
    f.CBcolAporta.items = {"por determinar", "A", "B"};
    f.CBcolAporta.pElegir(2);
    pAjustarModoAporta(f, estado, 2);
    pCargarSegunModo(kTransferenciaAporta, 2, f);
    EXPECT_FALSE(f.CBcolAporta.visible);
    EXPECT_EQ(f.CBcolAporta.indice, 2);
    ASSERT_TRUE(fElegirArchivoAporta(f, estado, ruta));
    EXPECT_TRUE(f.verArchivoVisible);
    // Right after the choice the label shows the name alone, whatever its folder.
    EXPECT_EQ(f.LarchAporta, "File: Propia.apo");
    EXPECT_TRUE(gArchivosPrn[11].empty());  // not before "Aceptar"
    pAceptarAporta(f, estado, 2);
    // The slot keeps the full path of a file outside the case folder; the
    // optimisation label shows the slot's file name.
    EXPECT_EQ(gArchivosPrn[11], ruta);
    EXPECT_EQ(fMostrar(2).LarchAporta, "File: Propia.apo");
    EXPECT_TRUE(interaccion.mostrados.empty());

    // An inflow without a file is stored with its warning; a tenth has no room.
    gArchivosPrn[10].clear();
    FormAporta g = fMostrar(1);
    pAceptarAporta(g, estado, 1);
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1447));
    gModoDialogo = "Agregar";
    g.TBnombre.texto = "Décima";
    EXPECT_FALSE(pFormAoptAporta(fMaxAportacionesOpt() + 1, g));
    EXPECT_EQ(gNumAportaciones, 2);
}

// A file in the other mode's layout is refused with the format message, in the
// planner's language: a common file in columns where each inflow has its own file (a
// case just converted to optimisation), and an own file where the inflows share one.
TEST_F(PruebaAporta, ArchivoDeOtraDisposicionSeRechaza) {
    std::string tabla;
    for (int i = 1; i <= 9; ++i) tabla += "linea\n";
    tabla += "A\xc3\x91O\\MES  OCT  NOV  DIC  ENE\n" + std::string(119, '-') + "\n 2001/02 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const std::string propia = fEscribir("Propia.apo", tabla);
    const std::string comun = (caso / "Apo.apo").string();
    gModo = "Opti";
    for (auto [unico, ruta] : {std::pair{0, comun}, std::pair{-1, propia}})
        for (std::int16_t idioma : {1, 2, 3}) {
            SCOPED_TRACE(ruta + " " + std::to_string(idioma));
            gApoArchivoUnico = static_cast<std::int16_t>(unico);
            gIdioma = idioma;
            interaccion.pLimpiar();
            estado = {};
            FormAporta f = fMostrar(1);
            EXPECT_FALSE(fElegirArchivoAporta(f, estado, ruta));
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1440) + "\r" + ruta);
            EXPECT_TRUE(estado.elegido.empty());
        }
    // Each layout's own file is taken.
    gIdioma = 1;
    gAnioInicial = 0;
    for (auto [unico, ruta] : {std::pair{0, propia}, std::pair{-1, comun}}) {
        gApoArchivoUnico = static_cast<std::int16_t>(unico);
        estado = {};
        FormAporta f = fMostrar(1);
        EXPECT_TRUE(fElegirArchivoAporta(f, estado, ruta)) << ruta;
    }
    // The three languages of the columns layout differ, and each names its marks.
    EXPECT_NE(fTextoId(11782), fTextoId(21782));
    EXPECT_NE(fTextoId(21782), fTextoId(31782));
    for (int idioma : {1, 2, 3}) EXPECT_NE(fTextoId(idioma * 10000 + 1782).find("\"MES\""), std::string::npos) << idioma;
}

TEST_F(PruebaAporta, VerArchivoFueraDeLaCarpetaSoloEnElEditor) {
    LanzadorGrabador lanzador;
    pUsarLanzador(&lanzador);
    const auto fuera = carpeta / "otra";
    std::filesystem::create_directories(fuera);
    const std::string ruta = (fuera / "Serie con blancos.apo").string();
    std::ofstream(ruta) << "x";
    // No editor: the desktop's opener never gets a file from outside the case.
    EXPECT_FALSE(pAbrirConPrograma(ruta, kEditorTexto));
    EXPECT_TRUE(lanzador.pedidos.empty());
    const std::string editor = (carpeta / "editor").string();
    std::ofstream(editor) << "x";
    gProgramasAux[0] = editor;
    EXPECT_TRUE(pAbrirConPrograma(ruta, kEditorTexto));
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"programa " + editor + "|" + ruta}));
    pUsarLanzador(nullptr);
}

}  // namespace
}  // namespace velk::prueba
