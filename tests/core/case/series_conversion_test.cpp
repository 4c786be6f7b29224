/*
 * Runs the conversion of inflow files both ways through pConvertirAporta: 1 turns one column file
 * into a table file per series, 2 joins several table files into the column file AportaCol.apo.
 * The tests write their inputs in the test's folder, queue the chosen paths and the answers in
 * interaccion, convert, and then compare the messages shown, the files left and the values read
 * back. The queues are used up in order, so they must be filled before the call in the order the
 * dialogs ask. The case and the options are globals, which is why several tests also check what
 * the conversion leaves in them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/base/textos.h"
#include "core/case/series.h"
#include "core/case/series_conversion.h"
#include "core/case/series_sondas.h"
#include "core/case/series_util.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::fLeer;
using prueba::fLineasColumnas;
using prueba::fLineasTabla;
using prueba::fValorPrueba;
using prueba::pEscribir;

namespace fs = std::filesystem;

// The conversion options are globals that the reset of the case keeps, as the last test shows, so
// the fixture resets them itself on both sides of a test. Without that, options fixed in one test
// could reach the next.
class ConversionApo : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarOpcionesConvApo();
        fs::create_directories(carpeta / "B");
    }
    void TearDown() override {
        pReiniciarOpcionesConvApo();
        PruebaVelk::TearDown();
    }
    std::string ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }
    // The files of a folder, by name.
    std::vector<std::string> archivos(const fs::path& donde) const {
        std::vector<std::string> r;
        // Subfolders are left out, so the folder B made in SetUp does not appear and a test can
        // expect an empty list for carpeta.
        for (const auto& e : fs::directory_iterator(donde))
            if (e.is_regular_file()) r.push_back(e.path().filename().string());
        // A directory iterator gives no fixed order; sorting lets the tests compare with a literal
        // list. The order is by character code: capitals, then the underscore, then small letters.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Needs at least one message shown. The result refers into mostrados, so use it before
    // anything else is shown or cleared.
    const MensajeMostrado& ultimo() const { return interaccion.mostrados.back(); }
};

TEST_F(ConversionApo, DeUnArchivoAVariosNoCambiaElCaso) {
    gCarpetaCaso = carpetaTexto();
    // The case starts in January and the file in October, so a conversion that borrowed the global
    // month and did not put it back would show up below.
    gMesInicial = 1;
    const std::string entrada = ruta("B/todas.apo");
    pEscribir(entrada, fLineasColumnas({"Rio A", "Rio B", "Rio C"}, 1940, 10, 480));
    interaccion.archivos.push_back(entrada);
    EXPECT_TRUE(pConvertirAporta(1));

    EXPECT_EQ(gMesInicial, 1);
    EXPECT_EQ(gCarpetaCaso, carpetaTexto());
    EXPECT_EQ(archivos(carpeta / "B"), (std::vector<std::string>{"Rio A.apo", "Rio B.apo", "Rio C.apo", "todas.apo"}));
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, fTexto(1729));
    EXPECT_EQ(interaccion.pedidosArchivo[0].carpetaInicial, carpetaTexto());
    EXPECT_EQ(ultimo().texto, fTexto(1732) + "\n" + fTexto(1735));
    EXPECT_EQ(ultimo().icono, Icono::Informacion);

    auto l = fLeer(carpeta / "B" / "Rio B.apo");
    // A table has 11 lines before its first row, then one row per year: 480 months are 40 rows,
    // from l[11] (1940/41) to l[50] (1940 + 39 = 1979, so 1979/80).
    ASSERT_EQ(l.size(), 11u + 40u);
    EXPECT_EQ(l[2], "Rio B");
    EXPECT_EQ(l[9].rfind("AÑO\\MES     OCT", 0), 0u);
    EXPECT_EQ(l[11].rfind(" 1940/41", 0), 0u);
    EXPECT_EQ(l[50].rfind(" 1979/80", 0), 0u);

    std::int32_t cuenta = 0, n = 0;
    Matriz<double> v;
    // The last argument 1 reads from the table's first row, whatever the case's first year is. Rio
    // B is the second series, hence fValorPrueba(2, p).
    ASSERT_TRUE(pLeerAporTabla((carpeta / "B" / "Rio B.apo").string(), cuenta, n, v, 1));
    ASSERT_EQ(cuenta, 480);
    for (int p = 1; p <= 480; ++p) ASSERT_DOUBLE_EQ(v(1, p), fValorPrueba(2, p)) << p;
}

TEST_F(ConversionApo, DeUnArchivoQueEmpiezaEnEneroEtiquetaAniosSimples) {
    pEscribir(ruta("todas.apo"), fLineasColumnas({"A"}, 1940, 1, 24, ' '));
    interaccion.archivos.push_back(ruta("todas.apo"));
    EXPECT_TRUE(pConvertirAporta(1));
    auto l = fLeer(carpeta / "A.apo");
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[9].rfind("AÑO\\MES     ENE", 0), 0u);
    EXPECT_EQ(l[11].substr(0, 8), " 1940   ");
    // The January start of the file decides the headings and labels of the table but does not
    // reach the case, which still begins in October.
    EXPECT_EQ(gMesInicial, 10);
}

TEST_F(ConversionApo, LasLineasTrasElUltimoAnioEnteroNoSeLeen) {
    // A note, or a year being filled in, after the whole years: the tables hold the
    // whole years.
    for (const std::vector<std::string>& tras :
         {std::vector<std::string>{"Fuente: aforos"}, std::vector<std::string>{"1942 1 5.5", "1942 2"}}) {
        auto l = fLineasColumnas({"A"}, 1940, 1, 24, ' ');
        l.insert(l.end(), tras.begin(), tras.end());
        pEscribir(ruta("todas.apo"), l);
        interaccion.archivos.push_back(ruta("todas.apo"));
        EXPECT_TRUE(pConvertirAporta(1)) << ultimo().texto;
        // Both endings give the same table: 11 lines and the rows of 1940 and 1941. The value of
        // January 1942 does not open a third row.
        EXPECT_EQ(fLeer(carpeta / "A.apo").size(), 13u);
    }
}

TEST_F(ConversionApo, UnAnioODatosQueFaltanNoEscribenNada) {
    // Twenty months from October 1940 end in May 1942, inside the second year.
    pEscribir(ruta("corto.apo"), fLineasColumnas({"A"}, 1940, 10, 20));
    interaccion.archivos.push_back(ruta("corto.apo"));
    EXPECT_FALSE(pConvertirAporta(1));
    EXPECT_EQ(ultimo().texto, fTexto(1571) + ruta("corto.apo"));
    EXPECT_EQ(archivos(carpeta), std::vector<std::string>{"corto.apo"});

    // A missing file: the counter's message, then the length check's.
    interaccion.archivos.push_back(ruta("no.apo"));
    // Messages accumulate over the calls of a test, so the count is taken first and the new ones
    // are looked up from there.
    const auto antes = interaccion.mostrados.size();
    EXPECT_FALSE(pConvertirAporta(1));
    ASSERT_EQ(interaccion.mostrados.size(), antes + 2);
    EXPECT_EQ(interaccion.mostrados[antes].texto, fTexto(1557) + ruta("no.apo"));
    EXPECT_EQ(ultimo().texto, fTexto(1571) + ruta("no.apo"));

    // A cancelled or empty choice ends without a word.
    const auto mostrados = interaccion.mostrados.size();
    // No path is left in interaccion.archivos, which stands for a cancelled dialog; the next call
    // gets an empty path instead.
    EXPECT_FALSE(pConvertirAporta(1));
    interaccion.archivos.push_back(std::string());
    EXPECT_FALSE(pConvertirAporta(1));
    EXPECT_EQ(interaccion.mostrados.size(), mostrados);
}

TEST_F(ConversionApo, LasTablasDeAniosDeDosCifrasLlevanElAnioDelCaso) {
    // A column file labelled "98/99" to "01/02" from October 1998 becomes tables
    // whose rows carry the years the case counts: read from the case's first year,
    // each gives its values.
    gAnioInicial = 2000;
    gNumAnios = 2;
    gMesInicial = 10;
    Matriz<double> v(2, 48);
    for (int p = 1; p <= 48; ++p) v(1, p) = fValorPrueba(1, p), v(2, p) = fValorPrueba(2, p);
    OpcionesConvApo op{};
    op[1] = 10;
    op[2] = 3;  // "98/99"
    // The writer takes the year of the first row from this global, so it must be set before the
    // call: 1998 gives the label 98/99.
    gAnioInicialSerie = 1998;
    ASSERT_TRUE(pEscribirApoConvertido(ruta("todas.apo"), 48, 2, Arreglo<std::string>{"A", "B"}, v, op, ""));
    interaccion.archivos.push_back(ruta("todas.apo"));
    EXPECT_TRUE(pConvertirAporta(1));
    const auto l = fLeer(carpeta / "B.apo");
    ASSERT_EQ(l.size(), 11u + 4u);
    EXPECT_EQ(l[11].rfind(" 1998/99", 0), 0u) << l[11];
    EXPECT_EQ(l[13].rfind(" 2000/01", 0), 0u) << l[13];
    std::int32_t cuenta = 0, n = 0;
    Matriz<double> w;
    ASSERT_TRUE(pLeerAporTabla(ruta("B.apo"), cuenta, n, w, 0));
    ASSERT_EQ(cuenta, 24);
    // The last argument 0 reads from the case's first year. The table starts in October 1998 and
    // the case in October 2000, so 24 months are skipped and period 1 of the case is period 25 of
    // the series.
    for (int p = 1; p <= 24; ++p) EXPECT_DOUBLE_EQ(w(1, p), fValorPrueba(2, p + 24)) << p;

    // The century is the one whose span of the series' years holds the case's first
    // year (labels 40 to 09 and a case from 2005: 1940), else the nearest.
    struct Caso {
        // Label, first year of the case, years in the series and expected full year. Label 40 with
        // a case from 2005: 70 years from 1940 reach 2009 and hold 2005, so 1940; 60 years end in
        // 1999, so the nearest start wins, 2040 (35 years away) over 1940 (65 away). A year
        // already in full, 1971, stays as it is.
        std::int32_t anio, caso, anios, completo;
    } casos[] = {{0, 2000, 4, 2000},  {98, 2000, 4, 1998}, {71, 1960, 10, 1971},  {40, 1960, 10, 1940},
                 {5, 0, 10, 1905},    {1971, 2000, 10, 1971}, {40, 2005, 70, 1940}, {40, 2005, 60, 2040}};
    for (const auto& c : casos) {
        gAnioInicial = static_cast<std::int16_t>(c.caso);
        EXPECT_EQ(fAnioCompletoSerie(c.anio, c.anios), c.completo) << c.anio << " " << c.caso;
    }
}

TEST_F(ConversionApo, LosNombresDeSerieSonNombresDeArchivoDentroDeLaCarpeta) {
    auto l = fLineasColumnas({"a", "b", "c", "d", "e"}, 1940, 10, 24);
    // The header names are replaced by ones that cannot be used as they stand: a path upwards, a
    // control character, an absolute path, and two names that differ only in case.
    l[4] = "AÑO\tMES\t../fuera\t\x01\t/tmp/x\trio\tRIO";
    pEscribir(carpeta / "B" / "todas.apo", l);
    interaccion.archivos.push_back(ruta("B/todas.apo"));
    EXPECT_TRUE(pConvertirAporta(1));
    // A name used as it came would have put ../fuera here, one level above the input's folder.
    EXPECT_EQ(archivos(carpeta), std::vector<std::string>{});
    // Slashes become underscores and the leading dots go; a name with nothing usable becomes
    // serie_ and its number, 2 here. RIO would clash with rio where file names ignore case, so it
    // takes its series number, 5.
    EXPECT_EQ(archivos(carpeta / "B"), (std::vector<std::string>{"RIO_5.apo", "_fuera.apo", "_tmp_x.apo", "rio.apo",
                                                                 "serie_2.apo", "todas.apo"}));
}

TEST_F(ConversionApo, PreguntaAntesDeReemplazarUnArchivo) {
    pEscribir(ruta("todas.apo"), fLineasColumnas({"A", "B"}, 1940, 10, 24));
    pEscribir(ruta("A.apo"), {"mio"});
    pEscribir(ruta("B.apo"), {"mio"});
    interaccion.archivos.push_back(ruta("todas.apo"));
    // One answer per existing file, in the order of the series: A is kept and B replaced.
    // Declining one file does not stop the rest, and the conversion still returns true.
    interaccion.respuestas = {Respuesta::No, Respuesta::Si};
    EXPECT_TRUE(pConvertirAporta(1));
    EXPECT_EQ(fLeer(carpeta / "A.apo"), std::vector<std::string>{"mio"});
    EXPECT_EQ(fLeer(carpeta / "B.apo").size(), 13u);
    // The two questions and the closing message.
    ASSERT_EQ(interaccion.mostrados.size(), 3u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1612) + "\n" + ruta("A.apo"));
    EXPECT_EQ(interaccion.mostrados[0].botones, Botones::SiNo);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
}

TEST_F(ConversionApo, UnaFilaCortaSeRechazaNombrandoLaLineaYElCasoQuedaIgual) {
    gCarpetaCaso = carpetaTexto();
    auto l = fLineasColumnas({"A", "B"}, 1940, 10, 24);
    // The rows start at l[5] with October 1940, so l[9] is February 1941. It has the year, the
    // month and one value where two series need four fields.
    l[9] = "1941\t2\t7.5";  // line 10
    pEscribir(carpeta / "B" / "todas.apo", l);
    interaccion.archivos.push_back(ruta("B/todas.apo"));
    EXPECT_FALSE(pConvertirAporta(1));
    EXPECT_EQ(ultimo().texto, "El formato del archivo de aportaciones " + ruta("B/todas.apo") +
                                  " no es correcto.  Corríjalo.\nLínea 10: faltan valores en la fila: se esperaban 4 "
                                  "valores (el año, el mes y uno por serie) y hay 3: \"1941\t2\t7.5\".");
    EXPECT_EQ(ultimo().titulo, fTexto(1350));
    // Series A has its value in that row, yet no table is written for it either: one bad row stops
    // the whole conversion.
    EXPECT_EQ(archivos(carpeta / "B"), std::vector<std::string>{"todas.apo"});
    EXPECT_EQ(gCarpetaCaso, carpetaTexto());
}

TEST_F(ConversionApo, DeVariosArchivosAUnoConCancelacion) {
    pEscribir(ruta("B/uno.apo"), fLineasTabla(1950, 40));
    pEscribir(ruta("B/dos.apo"), fLineasTabla(1950, 40, false));
    // A cancel in the first dialog converts nothing.
    EXPECT_FALSE(pConvertirAporta(2));
    EXPECT_TRUE(interaccion.mostrados.empty());

    // Clears the request left by the cancelled call, so that the three dialogs counted below are
    // those of the second conversion.
    interaccion.pLimpiar();
    interaccion.archivos = {ruta("B/uno.apo"), ruta("B/dos.apo")};  // the third dialog is cancelled
    EXPECT_TRUE(pConvertirAporta(2));
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 3u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, fTexto(1730) + " 1" + fTexto(1731));
    // From the second dialog on, the folder offered is that of the file just chosen, not the
    // case's.
    EXPECT_EQ(interaccion.pedidosArchivo[1].carpetaInicial, ruta("B/"));
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1733));
    EXPECT_EQ(ultimo().texto, fTexto(1734) + "\n" + fTexto(1735));

    // The dialog's defaults: the case's first month, "1971", TAB, 1 decimal.
    auto l = fLeer(carpeta / "B" / "AportaCol.apo");
    ASSERT_EQ(l.size(), 5u + 480u);
    EXPECT_EQ(l[2], "\"Cantidad de años: 40\"");
    EXPECT_EQ(l[4], "\"AÑO\" \"MES\"\t\"uno\"\t\"dos\"");
    // The test tables hold the month's place in the row plus the last two digits of the row's
    // year: October of 1950 is 1 + 50 = 51. January 1951 is the fourth month of that same row, so
    // 4 + 50 = 54.
    EXPECT_EQ(l[5], "1950\t10\t51.0\t51.0");
    EXPECT_EQ(l[8], "1951\t 1\t54.0\t54.0");

    std::int16_t puntaje = 0;
    pLeerColumnasAportaciones((carpeta / "B" / "AportaCol.apo").string(), puntaje, 0);
    EXPECT_EQ(puntaje, 2);
}

TEST_F(ConversionApo, DeVariosArchivosAlineaLosAniosYAvisa) {
    gIdioma = 2;
    // With this flag set the conversion takes gOpcionesConvApo instead of the defaults. Here that
    // means an October start, labels like 1940/41 and three decimals.
    gOpcionesConvApoFijadas = true;
    gOpcionesConvApo[1] = 10;
    gOpcionesConvApo[2] = 1;
    gOpcionesConvApo[3] = 0;
    gOpcionesConvApo[4] = 2;
    pEscribir(ruta("largo.apo"), fLineasTabla(1940, 50));
    pEscribir(ruta("corto.apo"), fLineasTabla(1950, 40));
    // The third file does not exist. It still gets its column, filled with zeros, and is named in
    // the notice.
    interaccion.archivos = {ruta("largo.apo"), ruta("corto.apo"), ruta("falta.apo")};
    interaccion.respuestas = {Respuesta::Si, Respuesta::Si, Respuesta::Aceptar, Respuesta::No};
    EXPECT_TRUE(pConvertirAporta(2, "\t"));
    auto l = fLeer(carpeta / "AportaCol.apo");
    ASSERT_EQ(l.size(), 5u + 600u);
    EXPECT_EQ(l[2], "\"Number of years: 50\"");
    EXPECT_EQ(l[4], "\"YEAR\" \"MONTH\"\t\"largo\"\t\"corto\"\t\"falta\"");
    EXPECT_EQ(l[5], "1940/41\t10\t41.000\t 0.000\t 0.000");       // October 1940
    // The second file starts ten years after the first, so its first 120 months are zeros and its
    // October 1950 falls on row 120, beside the same month of the first file.
    EXPECT_EQ(l[5 + 120], "1950/51\t10\t51.000\t51.000\t 0.000");  // October 1950
    // The last month of the 1989 row: 12 + 89 = 101.
    EXPECT_EQ(l[604], "1990/91\t 9\t101.000\t101.000\t 0.000");

    const auto& aviso = ultimo();
    EXPECT_EQ(aviso.icono, Icono::Exclamacion);
    EXPECT_EQ(aviso.texto, "These files do not cover every year of the combined file (1940 to 1989); their missing "
                           "months were written as 0:\ncorto.apo (1950 to 1989)\nfalta.apo (no data)");
    EXPECT_EQ(aviso.texto.find("largo.apo"), std::string::npos) << aviso.texto;
    EXPECT_EQ(gAnioInicialSerie, 1940);
}

TEST_F(ConversionApo, DeVariosArchivosNombraElArchivoEnFaltaYNoLoConfundeConUnoQueNoSeEscribe) {
    auto sinRegla = fLineasTabla(1950, 3);
    // Blanks the line just above the first row, which the table reader needs. The message must
    // name this file and not the good one chosen after it.
    sinRegla[10] = "";
    pEscribir(ruta("malo.apo"), sinRegla);
    pEscribir(ruta("bueno.apo"), fLineasTabla(1950, 3));
    interaccion.archivos = {ruta("malo.apo"), ruta("bueno.apo")};
    interaccion.respuestas = {Respuesta::Si, Respuesta::No};
    EXPECT_FALSE(pConvertirAporta(2));
    EXPECT_EQ(ultimo().texto.rfind("El formato del archivo de aportaciones " + ruta("malo.apo") +
                                       " no es correcto.  Corríjalo.",
                                   0),
              0u)
        << ultimo().texto;

    // The output cannot be written (a folder holds its name).
    fs::create_directories(carpeta / "AportaCol.apo");
    interaccion.archivos = {ruta("bueno.apo")};
    interaccion.respuestas = {Respuesta::No};
    EXPECT_FALSE(pConvertirAporta(2));
    EXPECT_EQ(ultimo().texto, fTexto(1403) + "\n" + ruta("AportaCol.apo"));
    EXPECT_EQ(ultimo().titulo, fTexto(1350));
}

TEST_F(ConversionApo, DeVariosArchivosPreguntaAntesDeReemplazarAportaCol) {
    pEscribir(ruta("uno.apo"), fLineasTabla(1950, 3));
    // The name differs from AportaCol.apo only in case, and it must still count as the same file.
    // The question shows the name as it is on disk.
    pEscribir(ruta("aportacol.apo"), {"mio"});
    interaccion.archivos = {ruta("uno.apo")};
    // The first No ends the choice of files and the second declines the replacement. With its
    // single output declined, the conversion returns false.
    interaccion.respuestas = {Respuesta::No, Respuesta::No};
    EXPECT_FALSE(pConvertirAporta(2));
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1612) + "\n" + ruta("aportacol.apo"));
    EXPECT_EQ(fLeer(carpeta / "aportacol.apo"), std::vector<std::string>{"mio"});
}

TEST_F(ConversionApo, OpcionesVigentes) {
    gMesInicial = 4;
    // With no options fixed, the first month follows the case (4) and the rest are the defaults 0,
    // 1 and 0.
    auto op = fOpcionesConvApoVigentes();
    EXPECT_EQ(op[1], 4);
    EXPECT_EQ(op[2], 0);
    EXPECT_EQ(op[3], 1);
    EXPECT_EQ(op[4], 0);
    gOpcionesConvApoFijadas = true;
    gOpcionesConvApo[1] = 1;
    // Once fixed, the options win over the case: month 1 although gMesInicial is still 4.
    EXPECT_EQ(fOpcionesConvApoVigentes()[1], 1);
    // The close-case reset keeps them.
    pReiniciarCaso();
    EXPECT_TRUE(gOpcionesConvApoFijadas);
}

}  // namespace
}  // namespace velk
