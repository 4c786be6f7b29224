#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>
#include <memory>

#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/arreglo.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/colores.h"
#include "core/base/lienzo.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

TEST(Arreglo, UnoEnAdelanteYIndicesVigilados) {
    Arreglo<int> a;
    EXPECT_EQ(a.ultimo(), 0);
    a.redim(3);
    a[3] = 7;
    EXPECT_EQ(a[3], 7);
    EXPECT_THROW(a[4], ErrorIndice);
    EXPECT_THROW(a[-1], ErrorIndice);
    a.redimPreservar(5);
    EXPECT_EQ(a[3], 7);
    a.redim(5);
    EXPECT_EQ(a[3], 0);
    int suma = 0;
    for (int v : Arreglo<int>{1, 2, 3}) suma += v;
    EXPECT_EQ(suma, 6);

    ArregloFijo<double, 12> meses;
    meses[12] = 1.5;
    EXPECT_THROW(meses[13], ErrorIndice);

    Matriz<int> m(2, 3);
    m(2, 3) = 5;
    EXPECT_THROW(m(3, 0), ErrorIndice);
    m.redimPreservar(4, 1);
    EXPECT_EQ(m(2, 1), 0);
    EXPECT_THROW(m(2, 3), ErrorIndice);
}

// The deferred tables read as zeros until written, take memory only up to what was
// written, and compare by their values whatever memory each holds.
TEST(Arreglo, LosDiferidosTomanMemoriaAlEscribirse) {
    ArregloDiferido<double> a(40);
    const ArregloDiferido<double>& lectura = a;
    EXPECT_EQ(a.ultimo(), 40);
    EXPECT_EQ(lectura[40], 0);
    EXPECT_EQ(a.fOcupados(), 0u);
    EXPECT_THROW(lectura[41], ErrorIndice);
    EXPECT_THROW(a[-1], ErrorIndice);
    a[3] = 1.5;
    EXPECT_EQ(a.fOcupados(), 4u);
    EXPECT_EQ(lectura[3], 1.5);
    EXPECT_EQ(lectura[39], 0);

    ArregloDiferido<double> b(40);
    EXPECT_NE(a, b);
    b[39] = 0;  // a zero written is the same as one never written
    b[3] = 1.5;
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, a);
    EXPECT_NE(a, ArregloDiferido<double>(41));
    a.redimPreservar(2);
    EXPECT_EQ(a, ArregloDiferido<double>(2));
    a.redimPreservar(60);
    EXPECT_EQ(lectura[3], 0);
    b.redim(40);
    EXPECT_EQ(b, ArregloDiferido<double>(40));
    EXPECT_EQ(b.fOcupados(), 0u);

    MatrizDiferida<double> m(40, 10);
    const MatrizDiferida<double>& mLectura = m;
    EXPECT_EQ(mLectura(40, 10), 0);
    EXPECT_EQ(m.fOcupados(), 0u);
    EXPECT_THROW(m(41, 0), ErrorIndice);
    EXPECT_THROW(m(0, 11), ErrorIndice);
    m(2, 4) = 5;
    EXPECT_EQ(m.fOcupados(), 33u);  // rows 0..2 of eleven positions
    MatrizDiferida<double> otra(40, 10);
    EXPECT_NE(m, otra);
    otra(2, 4) = 5;
    otra(30, 0) = 0;
    EXPECT_EQ(m, otra);
    m.redimPreservar(50, 3);
    EXPECT_EQ(mLectura(2, 3), 0);
    m.redimPreservar(50, 4);
    EXPECT_EQ(mLectura(2, 4), 0);  // the column left out is gone
    MatrizDiferida<double> ancha(5, 10);
    ancha(4, 7) = 2;
    ancha(1, 1) = -1;
    ancha.redimPreservar(60, 8);
    EXPECT_EQ(ancha.ultimo1(), 60);
    EXPECT_EQ(ancha(4, 7), 2);
    EXPECT_EQ(ancha(1, 1), -1);
    EXPECT_EQ(ancha(60, 8), 0);
}

TEST(Codificacion, Windows1252IdaYVuelta) {
    std::string bytes = "Ca\xF1" "a \x80 \x93x\x94 \x90";
    std::string utf8 = fDe1252(bytes);
    EXPECT_EQ(utf8, "Caña € “x” \xC2\x90");
    EXPECT_EQ(fA1252(utf8), bytes);
    EXPECT_EQ(fA1252("日本"), "??");
    EXPECT_EQ(fDe850("\xA5\xB5"), "ÑÁ");
    EXPECT_EQ(fA850("ÑÁ"), "\xA5\xB5");
    EXPECT_EQ(fLargoUtf8("año"), 3u);
}

// The kind of a file by its name: ASCII letters only are lowered, whatever the
// process's locale; other bytes stay as they are.
TEST(Cadenas, TipoDeRuta) {
    const std::pair<const char*, const char*> casos[] = {
        {"/c/Cuenca.RHS", "rhs"}, {"Cuenca.rho", "rho"}, {"x/ESQ.Re2", "re2"}, {"a.red", "red"},
        {"fis", "fis"},           {"ab", ""},            {"", ""},           {"Caso.\xC3\x91", ".\xC3\x91"},
    };
    for (const auto& [ruta, tipo] : casos) EXPECT_EQ(fTipoDeRuta(ruta), tipo) << ruta;
}

TEST(Colores, ComponentesDelValor) {
    EXPECT_EQ(fRojo(0x80FF40), 64);
    EXPECT_EQ(fVerde(0x80FF40), 255);
    EXPECT_EQ(fAzul(0x80FF40), 128);
    EXPECT_EQ(fRGB(64, 255, 128), 0x80FF40);
}

TEST_F(PruebaVelk, ArchivosConCrLfYReemplazoSeguro) {
    auto ruta = carpeta / "Datos.dat";
    ASSERT_TRUE(fEscribirLineas(ruta, {"'V 2.40'", "Peña"}));
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(ruta, bytes));
    EXPECT_EQ(bytes, "'V 2.40'\r\nPe\xF1" "a\r\n");
    std::vector<std::string> lineas;
    ASSERT_TRUE(fLeerLineas(ruta, lineas));
    EXPECT_EQ(lineas, (std::vector<std::string>{"'V 2.40'", "Peña"}));
    EXPECT_EQ(fPartirLineas("a\nb\r\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(fPartirLineas("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));

    // A read-only target is a failure and keeps its content; nothing temporary is left.
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_read);
    EXPECT_TRUE(fSoloLectura(ruta));
    EXPECT_FALSE(fEscribirLineas(ruta, {"otro"}));
    ASSERT_TRUE(fLeerBytes(ruta, bytes));
    EXPECT_EQ(bytes, "'V 2.40'\r\nPe\xF1" "a\r\n");
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_all);
    EXPECT_FALSE(fEscribirLineas(carpeta / "no-existe" / "x.txt", {"x"}));
    int archivos = 0;
    for (auto& e : std::filesystem::directory_iterator(carpeta)) { (void)e; ++archivos; }
    EXPECT_EQ(archivos, 1);

    ArchivoTexto t(carpeta / "b.txt");
    t << "uno" << " dos";
    t.pFinLinea();
    t.pLinea("tres");
    ASSERT_TRUE(t.fGuardar());
    ASSERT_TRUE(fLeerBytes(carpeta / "b.txt", bytes));
    EXPECT_EQ(bytes, "uno dos\r\ntres\r\n");

    // One buffer for the whole file: accented lines among plain ones, a broken UTF-8
    // sequence at a line end and an unfinished last line convert as line by line. A
    // byte that is no part of a UTF-8 character is a Windows-1252 byte already (a
    // file name from a Windows folder) and goes out unchanged in that code page.
    struct CasoPagina {
        Codificacion cod;
        const char* esperado;
    };
    for (const CasoPagina& c : {CasoPagina{Codificacion::Win1252, "a\r\nPe\xF1" "a \xE1\r\nb\r\n\xC3\r\n\xFA"},
                                CasoPagina{Codificacion::Dos850, "a\r\nPe\xA4" "a \xA0\r\nb\r\n?\r\n\xA3"},
                                CasoPagina{Codificacion::Utf8, "a\r\nPeña á\r\nb\r\n\xC3\r\nú"}}) {
        ArchivoTexto u(carpeta / "c.txt", c.cod);
        u.pLinea("a");
        u.pLinea("Peña á");
        u.pLinea("b");
        u.pLinea("\xC3");
        u << "ú";
        ASSERT_TRUE(u.fGuardar());
        ASSERT_TRUE(fLeerBytes(carpeta / "c.txt", bytes));
        EXPECT_EQ(bytes, c.esperado) << static_cast<int>(c.cod);
        EXPECT_EQ(u.lineas(), (std::vector<std::string>{"a", "Peña á", "b", "\xC3"}));
    }

    // A converted text far larger than the buffer it goes out through: the same bytes
    // as the lines converted one by one; a disk that fills up half way leaves the
    // target as it was and nothing temporary behind.
    std::vector<std::string> muchas;
    ArchivoTexto grande(carpeta / "d.txt");
    for (int i = 0; i < 30000; ++i) {
        muchas.push_back(i % 3 == 0 ? "Acuífero " + std::to_string(i) : "0.25 " + std::to_string(i) + " 1.5");
        grande.pLinea(muchas.back());
    }
    ASSERT_TRUE(fEscribirLineas(carpeta / "e.txt", muchas));
    std::string esperado;
    ASSERT_TRUE(fLeerBytes(carpeta / "e.txt", esperado));
    ASSERT_GT(esperado.size(), 300000u);
    ASSERT_TRUE(grande.fGuardar());
    ASSERT_TRUE(fLeerBytes(carpeta / "d.txt", bytes));
    EXPECT_EQ(bytes, esperado);
    ASSERT_TRUE(fEscribirBytes(carpeta / "d.txt", "antes"));
    pUsarLimiteEscritura(esperado.size() / 2);
    EXPECT_FALSE(grande.fGuardar());
    pUsarLimiteEscritura(0);
    ASSERT_TRUE(fLeerBytes(carpeta / "d.txt", bytes));
    EXPECT_EQ(bytes, "antes");
    // Long runs without accents around a line with them.
    std::vector<std::string> tramos;
    ArchivoTexto largo(carpeta / "g.txt");
    for (int i = 0; i < 40000; ++i) {
        tramos.push_back(i == 20000 ? "Peña " + std::to_string(i) : "1.5 " + std::to_string(i));
        largo.pLinea(tramos.back());
    }
    ASSERT_TRUE(fEscribirLineas(carpeta / "h.txt", tramos));
    ASSERT_TRUE(largo.fGuardar());
    ASSERT_TRUE(fLeerBytes(carpeta / "h.txt", esperado));
    ASSERT_TRUE(fLeerBytes(carpeta / "g.txt", bytes));
    EXPECT_EQ(bytes, esperado);

    // Written in parts as the lines gather: the same bytes, and the file appears only
    // once it is saved whole. One left unsaved, or cut short by a full disk, leaves
    // the target as it was and nothing temporary behind.
    const auto fPorPartes = [&](const std::filesystem::path& ruta) {
        auto a = std::make_unique<ArchivoTexto>(ruta);
        a->pEscribirPorPartes();
        for (const auto& l : tramos) a->pLinea(l);
        return a;
    };
    {
        const auto a = fPorPartes(carpeta / "partes.txt");
        EXPECT_FALSE(std::filesystem::exists(carpeta / "partes.txt"));
        ASSERT_TRUE(a->fGuardar());
    }
    ASSERT_TRUE(fLeerBytes(carpeta / "partes.txt", bytes));
    EXPECT_EQ(bytes, esperado);
    ASSERT_TRUE(fEscribirBytes(carpeta / "partes.txt", "antes"));
    fPorPartes(carpeta / "partes.txt");
    pUsarLimiteEscritura(esperado.size() / 2);
    EXPECT_FALSE(fPorPartes(carpeta / "partes.txt")->fGuardar());
    pUsarLimiteEscritura(0);
    ASSERT_TRUE(fLeerBytes(carpeta / "partes.txt", bytes));
    EXPECT_EQ(bytes, "antes");

    // A copy has the bytes of its source; one that cannot be made in full, or whose
    // source is not there, leaves the target as it was.
    ASSERT_TRUE(fCopiarArchivo(carpeta / "h.txt", carpeta / "copia.txt"));
    ASSERT_TRUE(fLeerBytes(carpeta / "copia.txt", bytes));
    EXPECT_EQ(bytes, esperado);
    ASSERT_TRUE(fEscribirBytes(carpeta / "copia.txt", "antes"));
    pUsarLimiteEscritura(esperado.size() / 2);
    EXPECT_FALSE(fCopiarArchivo(carpeta / "h.txt", carpeta / "copia.txt"));
    pUsarLimiteEscritura(0);
    EXPECT_FALSE(fCopiarArchivo(carpeta / "no-hay.txt", carpeta / "copia.txt"));
    ASSERT_TRUE(fLeerBytes(carpeta / "copia.txt", bytes));
    EXPECT_EQ(bytes, "antes");
    for (auto& e : std::filesystem::directory_iterator(carpeta))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A single write whose new name cannot reach the disk, or cannot be given: the old
// file comes back whole, nothing is left beside it, and the system's reason is told.
// The same where the file system has no hard links and the old file is kept as a copy.
TEST_F(PruebaVelk, UnaEscrituraQueNoLlegaAlDiscoDejaElArchivoAnterior) {
    for (const bool conEnlaces : {true, false}) {
        SCOPED_TRACE(conEnlaces ? "hard links" : "no hard links");
        pUsarFallaEnlace([&](const std::filesystem::path&) { return conEnlaces ? 0 : EPERM; });
        const auto ruta = carpeta / "Historial.txt";
        const struct {
            const char* que;
            std::function<void()> fallar;
        } casos[] = {
            {"the folder's flush", [&] { pUsarFallaVolcado([&](const std::filesystem::path& r) { return r == carpeta ? EIO : 0; }); }},
            {"the rename to the target",
             [&] {
                 pUsarFallaRenombrado([&](const std::filesystem::path& o, const std::filesystem::path& d) {
                     return d == ruta && o.extension() == ".tmp" ? EIO : 0;
                 });
             }},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.que);
            ASSERT_TRUE(fEscribirBytes(ruta, "viejo"));
            c.fallar();
            EXPECT_FALSE(fEscribirBytes(ruta, "nuevo"));
            EXPECT_EQ(fRazonFalloEscritura(), fTextoErrorSistema(EIO));
            pUsarFallaVolcado({});
            pUsarFallaRenombrado({});
            std::string bytes;
            ASSERT_TRUE(fLeerBytes(ruta, bytes));
            EXPECT_EQ(bytes, "viejo");
            for (const auto& e : std::filesystem::directory_iterator(carpeta)) EXPECT_EQ(e.path(), ruta);
        }
        // Written: the new content, and no old copy beside it. While the new file takes
        // the name, the old one still stands under it.
        std::string habia;
        pUsarFallaRenombrado([&](const std::filesystem::path& o, const std::filesystem::path& d) {
            if (d == ruta && o.extension() == ".tmp") fLeerBytes(ruta, habia);
            return 0;
        });
        ASSERT_TRUE(fEscribirBytes(ruta, "nuevo"));
        pUsarFallaRenombrado({});
        EXPECT_EQ(habia, "viejo");
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(ruta, bytes));
        EXPECT_EQ(bytes, "nuevo");
        for (const auto& e : std::filesystem::directory_iterator(carpeta)) EXPECT_EQ(e.path(), ruta);
        pUsarFallaEnlace({});
    }
}

TEST_F(PruebaVelk, NombresYRutas) {
    ASSERT_TRUE(fEscribirLineas(carpeta / "datos.dat", {"x"}));
    auto hallado = fBuscarEnCarpeta(carpeta, "Datos.dat");
    ASSERT_TRUE(hallado);
    EXPECT_EQ(hallado->filename(), "datos.dat");
    EXPECT_FALSE(fBuscarEnCarpeta(carpeta, "Otro.dat"));
    EXPECT_EQ(fRutaEnCarpeta(carpetaTexto(), "DATOS.DAT"), carpetaTexto() + "datos.dat");

    EXPECT_TRUE(fExisteArchivo((carpeta / "datos.dat").string()));
    EXPECT_FALSE(fExisteArchivo(""));
    EXPECT_FALSE(fExisteArchivo(carpeta.string()));
    EXPECT_FALSE(fExisteArchivo("Z:/no/hay/nada"));

    std::string caso = "/casos/rio/";
    EXPECT_EQ(fNombreDeRuta("/casos/rio/Apo.apo", caso), "Apo.apo");
    // A file inside the case folder by its relative name, in the form the readers
    // read; a name that climbs out of it as the case held it; one outside it by its
    // full path.
    EXPECT_EQ(fNombreDeRuta("/casos/rio/sub/Apo.apo", caso), "sub\\Apo.apo");
    EXPECT_EQ(fNombreDeRuta("/casos/rio/a/b/Apo.apo", caso), "a\\b\\Apo.apo");
    EXPECT_EQ(fNombreDeRuta("/otros/Evap.apo", caso), "/otros/Evap.apo");
    EXPECT_EQ(fNombreDeRuta("/casos/rio/../Evap.apo", caso), "..\\Evap.apo");
    EXPECT_EQ(fNombreDeRuta("/casos/rio/sub/../../Evap.apo", caso), "sub\\..\\..\\Evap.apo");
    EXPECT_EQ(fNombreDeRuta("/casos/rioja/Evap.apo", caso), "/casos/rioja/Evap.apo");
    EXPECT_EQ(fNombreDeRuta("/otros/casos/rio/Evap.apo", caso), "/otros/casos/rio/Evap.apo");
    EXPECT_EQ(pNombreDeRuta("C:\\casos\\rio\\Apo.apo"), "Apo.apo");
    EXPECT_EQ(pNombreDeRuta("/casos/rio/Apo.apo"), "Apo.apo");
    EXPECT_EQ(pNombreDeRuta("Apo.apo"), "Apo.apo");
    EXPECT_EQ(pNombreDeRuta(""), "");

    // A Windows path from another machine is found by its name in the case folder.
    EXPECT_EQ(fRutaLeida("C:\\Casos\\DATOS.DAT", carpetaTexto(), ReglaNombre::EnCarpeta), carpetaTexto() + "datos.dat");
    EXPECT_EQ(fRutaLeida("Apo.apo", carpetaTexto(), ReglaNombre::ComoEscrito), carpetaTexto() + "Apo.apo");
    // A name in another letter case than on disk (cases made on Windows) is found
    // when no file has it exactly, in a folder below the case folder too; the exact
    // name goes first.
    ASSERT_TRUE(fEscribirLineas(carpeta / "demo.apo", {"x"}));
    std::filesystem::create_directories(carpeta / "Series");
    ASSERT_TRUE(fEscribirLineas(carpeta / "Series" / "rio.apo", {"x"}));
    EXPECT_EQ(fRutaLeida("DEMO.APO", carpetaTexto(), ReglaNombre::ComoEscrito), carpetaTexto() + "demo.apo");
    EXPECT_EQ(fRutaLeida("series\\RIO.apo", carpetaTexto(), ReglaNombre::ComoEscrito), carpetaTexto() + "Series/rio.apo");
    EXPECT_EQ(fRutaLeida(carpetaTexto() + "SERIES/Rio.APO", "/otra/", ReglaNombre::ComoEscrito), carpetaTexto() + "Series/rio.apo");
    ASSERT_TRUE(fEscribirLineas(carpeta / "DEMO.APO", {"x"}));
    EXPECT_EQ(fRutaLeida("DEMO.APO", carpetaTexto(), ReglaNombre::ComoEscrito), carpetaTexto() + "DEMO.APO");
    EXPECT_EQ(fRutaEnDisco(carpetaTexto() + "nada/DEMO.APO"), carpetaTexto() + "nada/DEMO.APO");

    // Names from Windows: an accented name in another letter case, and a name whose
    // bytes on disk are Windows-1252 (a folder unpacked without name conversion). The
    // raw name goes back into a case file as the same Windows-1252 bytes.
    ASSERT_TRUE(fEscribirLineas(carpeta / "APORTACIÓN.APO", {"x"}));
    EXPECT_EQ(fRutaLeida("aportación.apo", carpetaTexto(), ReglaNombre::ComoEscrito), carpetaTexto() + "APORTACIÓN.APO");
    const std::string crudo = "evaporaci\xF3n.apo";
    ASSERT_TRUE(fEscribirLineas(carpeta / crudo, {"x"}));
    const std::string hallado1252 = fRutaLeida("EVAPORACIÓN.apo", carpetaTexto(), ReglaNombre::ComoEscrito);
    EXPECT_EQ(hallado1252, carpetaTexto() + crudo);
    EXPECT_TRUE(fExisteArchivo(hallado1252));
    EXPECT_EQ(fA1252(pNombreDeRuta(hallado1252)), crudo);
    EXPECT_EQ(fComoUtf8(crudo), "evaporación.apo");
    EXPECT_TRUE(interaccion.mostrados.empty());

    // Two files that differ only in letter case: the exact name when one has it, in
    // silence; otherwise the first by name, and one message that names both and the
    // one taken.
    std::filesystem::create_directories(carpeta / "dos");
    ASSERT_TRUE(fEscribirLineas(carpeta / "dos" / "riesgo.rsk", {"x"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "dos" / "RIESGO.RSK", {"x"}));
    EXPECT_EQ(fBuscarEnCarpeta(carpeta / "dos", "riesgo.rsk")->filename(), "riesgo.rsk");
    EXPECT_TRUE(interaccion.mostrados.empty());
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(fBuscarEnCarpeta(carpeta / "dos", "Riesgo.rsk")->filename(), "RIESGO.RSK");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    const std::string& aviso = interaccion.mostrados[0].texto;
    EXPECT_NE(aviso.find("\nriesgo.rsk"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("\nRIESGO.RSK"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find(fTexto(1801) + "RIESGO.RSK"), std::string::npos) << aviso;

    EXPECT_TRUE(fNombreDentroDeCarpeta("Riesgo.rsk"));
    EXPECT_TRUE(fNombreDentroDeCarpeta("sub/Riesgo.rsk"));
    EXPECT_FALSE(fNombreDentroDeCarpeta("../Riesgo.rsk"));
    EXPECT_FALSE(fNombreDentroDeCarpeta("a\\..\\..\\b"));
    EXPECT_FALSE(fNombreDentroDeCarpeta("/etc/passwd"));
    EXPECT_FALSE(fNombreDentroDeCarpeta("C:\\x.rsk"));
    EXPECT_FALSE(fNombreDentroDeCarpeta("C:/x.rsk"));
    EXPECT_TRUE(fNombreDentroDeCarpeta("A:Riesgo.rsk"));
    EXPECT_FALSE(fNombreDentroDeCarpeta(""));
}

// Every name a case file gives is joined to the case folder by its line's rule: a
// path from "/" stands as it is; a full path of Windows (a drive, a network path,
// and a name from "\\" where the line reads its name as written) is its file name in
// the case folder when no longer trailing part names a file there; any other name
// follows the case folder, a name with ":" further on, or with ":" second and no
// separator after it, too. A path that finds no file stays the path it names.
TEST_F(PruebaVelk, CadaLineaUneLaCarpetaDelCasoConSuNombre) {
    const std::string caso = "/casos/rio/";
    const struct {
        const char* nombre;
        const char* enCarpeta;
        const char* comoEscrito;
    } casos[] = {
        {"Acu.dat", "/casos/rio/Acu.dat", "/casos/rio/Acu.dat"},
        {"sub\\Acu.dat", "/casos/rio/sub/Acu.dat", "/casos/rio/sub/Acu.dat"},
        {"sub/Acu.dat", "/casos/rio/sub/Acu.dat", "/casos/rio/sub/Acu.dat"},
        {"\\datos\\Acu.dat", "/casos/rio/datos/Acu.dat", "/casos/rio/Acu.dat"},
        {"cuenca:2026/Acu.dat", "/casos/rio/cuenca:2026/Acu.dat", "/casos/rio/cuenca:2026/Acu.dat"},
        {"Acu:1.dat", "/casos/rio/Acu:1.dat", "/casos/rio/Acu:1.dat"},
        {"/otra/Acu.dat", "/otra/Acu.dat", "/otra/Acu.dat"},
        {"/otra/d:/Acu.dat", "/otra/d:/Acu.dat", "/otra/d:/Acu.dat"},
        {"C:\\Casos\\Acu.dat", "/casos/rio/Acu.dat", "/casos/rio/Acu.dat"},
        {"C:/Casos/Acu.dat", "/casos/rio/Acu.dat", "/casos/rio/Acu.dat"},
        {"C:Acu.dat", "/casos/rio/C:Acu.dat", "/casos/rio/C:Acu.dat"},
        {"A:", "/casos/rio/A:", "/casos/rio/A:"},
        {"\\\\servidor\\Acu.dat", "/casos/rio/Acu.dat", "/casos/rio/Acu.dat"},
        {"../Acu.dat", "/casos/rio/../Acu.dat", "/casos/rio/../Acu.dat"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(fRutaDeCaso(c.nombre, caso, ReglaNombre::EnCarpeta), c.enCarpeta) << c.nombre;
        EXPECT_EQ(fRutaDeCaso(c.nombre, caso, ReglaNombre::ComoEscrito), c.comoEscrito) << c.nombre;
    }
    EXPECT_TRUE(fRutaDentroDeCarpeta("/casos/rio/sub/Acu.dat", caso));
    EXPECT_FALSE(fRutaDentroDeCarpeta("/casos/rio/../Acu.dat", caso));
    EXPECT_FALSE(fRutaDentroDeCarpeta("/casos/rio2/Acu.dat", caso));
    // Read from disk: a full path outside the case folder is its file; a name with ":"
    // inside the case folder is found there; a full path that is not there is not
    // replaced by a file of the same name in the case folder.
    std::filesystem::create_directories(carpeta / "caso" / "cuenca:2026");
    std::filesystem::create_directories(carpeta / "afuera");
    ASSERT_TRUE(fEscribirLineas(carpeta / "caso" / "cuenca:2026" / "Acu.dat", {"x"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "afuera" / "Acu.dat", {"x"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "caso" / "Acu.dat", {"x"}));
    const std::string carpetaCaso = carpetaTexto() + "caso/";
    for (const ReglaNombre regla : {ReglaNombre::EnCarpeta, ReglaNombre::ComoEscrito}) {
        EXPECT_EQ(fRutaLeida(carpetaTexto() + "afuera/Acu.dat", carpetaCaso, regla), carpetaTexto() + "afuera/Acu.dat");
        EXPECT_EQ(fRutaLeida("cuenca:2026\\Acu.dat", carpetaCaso, regla), carpetaCaso + "cuenca:2026/Acu.dat");
        EXPECT_EQ(fRutaLeida(carpetaTexto() + "nada/Acu.dat", carpetaCaso, regla), carpetaTexto() + "nada/Acu.dat");
        EXPECT_EQ(fRutaLeida("nada/../../Acu.dat", carpetaCaso, regla), carpetaCaso + "nada/../../Acu.dat");
        EXPECT_EQ(fRutaLeida("E:\\nada\\ACU.DAT", carpetaCaso, regla), carpetaCaso + "Acu.dat");
    }
}

// A full path of Windows names a file of the folder the case came from, perhaps in a
// folder of it: its trailing parts are looked up under the case folder, longest
// first, so a case moved with its folders reads the file it read there, and not a
// file of the same name in the case folder; a case moved without them finds the
// file by its name. No trailing part climbs out ("..") and a drive is a letter and
// ":" before a separator.
TEST_F(PruebaVelk, UnaRutaDeWindowsHallaSuCarpetaAntesQueSuNombre) {
    const std::string caso = carpetaTexto() + "caso/";
    std::filesystem::create_directories(carpeta / "caso" / "sub" / "hondo");
    std::filesystem::create_directories(carpeta / "caso" / "vega" / "sub");
    for (const char* archivo : {"demo.apo", "sub/demo.apo", "sub/hondo/demo.apo", "A:Apo.apo", "Apo.apo"})
        ASSERT_TRUE(fEscribirLineas(carpeta / "caso" / archivo, {archivo}));
    const struct {
        const char* nombre;
        const char* enCarpeta;    // the file read, under the case folder
        const char* comoEscrito;  // the same where the line reads its name as written
    } casos[] = {
        {"C:\\casos\\vega\\sub\\demo.apo", "sub/demo.apo", "sub/demo.apo"},
        {"C:\\casos\\vega\\SUB\\Demo.APO", "sub/demo.apo", "sub/demo.apo"},
        {"c:/casos/vega/sub/hondo/demo.apo", "sub/hondo/demo.apo", "sub/hondo/demo.apo"},
        {"\\\\servidor\\casos\\sub\\demo.apo", "sub/demo.apo", "sub/demo.apo"},
        {"\\\\sub\\demo.apo", "demo.apo", "demo.apo"},  // "sub" names the server
        {"\\sub\\demo.apo", "sub/demo.apo", "sub/demo.apo"},
        {"\\casos\\sub\\demo.apo", "casos/sub/demo.apo", "sub/demo.apo"},
        {"C:\\casos\\vega\\otra\\demo.apo", "demo.apo", "demo.apo"},  // moved without its folder
        {"C:\\casos\\vega\\sub\\.\\demo.apo", "sub/demo.apo", "sub/demo.apo"},
        {"C:\\casos\\sub\\..\\demo.apo", "demo.apo", "demo.apo"},
        {"C:\\sub\\hondo\\..\\..\\..\\demo.apo", "demo.apo", "demo.apo"},
        {"C:\\casos\\vega\\sub\\falta.apo", "falta.apo", "falta.apo"},
        {"C:\\casos\\vega\\sub\\", "", ""},
        {"A:Apo.apo", "A:Apo.apo", "A:Apo.apo"},
        {"A:\\Apo.apo", "Apo.apo", "Apo.apo"},
        {"A:Falta.apo", "A:Falta.apo", "A:Falta.apo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(fRutaLeida(c.nombre, caso, ReglaNombre::EnCarpeta), caso + c.enCarpeta);
        EXPECT_EQ(fRutaLeida(c.nombre, caso, ReglaNombre::ComoEscrito), caso + c.comoEscrito);
    }
    // "vega\sub\demo.apo" under the case folder is longer still.
    ASSERT_TRUE(fEscribirLineas(carpeta / "caso" / "vega" / "sub" / "demo.apo", {"vega"}));
    EXPECT_EQ(fRutaLeida("C:\\casos\\vega\\sub\\demo.apo", caso, ReglaNombre::EnCarpeta), caso + "vega/sub/demo.apo");
    EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
}

TEST_F(PruebaVelk, ElReinicioDevuelveLosValoresIniciales) {
    gNumAnios = 30;
    gMesInicial = 1;
    gCarpetaCaso = "/x/";
    gModificado = -1;
    pReiniciarCaso();
    EXPECT_EQ(gNumAnios, 0);
    EXPECT_EQ(gMesInicial, 10);
    EXPECT_EQ(gPeriodosAnio, 12);
    EXPECT_EQ(gCarpetaCaso, "");
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(gModo, "Sim");
}

TEST_F(PruebaVelk, MensajesGuionados) {
    interaccion.respuestas.push_back(Respuesta::No);
    EXPECT_EQ(fMensaje("¿Guardar?", Botones::SiNoCancelar, Icono::Pregunta, "Atención"), Respuesta::No);
    EXPECT_EQ(fMensaje("Hecho"), Respuesta::Aceptar);
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Atención");
    EXPECT_EQ(interaccion.mostrados[0].respuesta, Respuesta::No);
    EXPECT_FALSE(fInteraccion().fElegirArchivoAbrir({}));  // nothing queued: cancelled
    interaccion.archivos.push_back(std::string("/tmp/a.rhs"));
    EXPECT_EQ(*fInteraccion().fElegirArchivoAbrir({}), "/tmp/a.rhs");
    EXPECT_EQ(static_cast<int>(Respuesta::Si), 6);
}

TEST(Lienzo, ElGrabadorAnotaCadaLlamada) {
    LienzoGrabador l;
    l.pEscala(0, 100, 200, -100);
    l.pAnchoLapiz(0);
    EXPECT_EQ(l.anchoLapiz(), 1);
    l.pLinea(0, 0, 10, 5, fRGB(255, 0, 0));
    l.pLineaHasta(20, 5, 0);
    l.pRellenoSolido(true);
    l.pColorRelleno(fRGB(0, 0, 255));
    l.pCirculo(5, 5, 2.5, 0);
    l.pPosicion(1, 2);
    l.pImprimir("N1");
    ASSERT_EQ(l.llamadas.size(), 5u);
    EXPECT_EQ(l.llamadas[1], "linea 0 0 10 5 color=255 ancho=1 estilo=0");
    EXPECT_EQ(l.llamadas[2], "linea 10 5 20 5 color=0 ancho=1 estilo=0");
    EXPECT_EQ(l.llamadas[3], "circulo 5 5 2.5 color=0 relleno=16711680 ancho=1 estilo=0");
    EXPECT_EQ(l.llamadas[4], "texto 1 2 \"N1\" fuente=Arial 8 color=0");
}

}  // namespace
}  // namespace velk
