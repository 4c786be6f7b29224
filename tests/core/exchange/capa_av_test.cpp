// The ArcView layer files: shapefile, index and dBase table bytes, the atomic
// write of a layer's three files, and the files read back by outside readers.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/base/archivos.h"
#include "core/exchange/capa_av.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Builds small layers in memory and checks their shapefile, index and dBase bytes at fixed
// offsets, then writes them to disk and reads them back with command-line tools. Shapefile headers
// mix byte orders, so fBE reads the big-endian lengths, offsets and record numbers, and fLE the
// little-endian versions, types and counts. The fCapa functions supply the layers that the tests
// share, and their coordinates and texts fix the expected numbers. The disk tests use a fixture,
// for its folder and the messages it records.
std::uint32_t fBE(const std::string& s, std::size_t p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[p + i]);
    return v;
}
std::uint32_t fLE(const std::string& s, std::size_t p, int bytes = 4) {
    std::uint32_t v = 0;
    // Walks from the highest byte down, so the first byte ends up lowest. The cast keeps a byte of
    // 0x80 or more from being sign-extended over the bytes already gathered.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[p + i]);
    return v;
}

CapaAV fCapaPuntos(int n) {
    CapaAV capa;
    capa.nombre = "nudos";
    for (int k = 1; k <= n; ++k) capa.registros.push_back({{{10.0 * k, 5.0 * k}}});
    return capa;
}

CapaAV fCapaLineas() {
    CapaAV capa;
    capa.nombre = "condu1";
    capa.tipoForma = kFormaPolilinea;
    for (int k = 0; k < 2; ++k) {
        RegistroSHP r;
        // Line k runs from (100k, 0) to (100k + 5, -15), which gives the box limits and the
        // LINESTRING text expected further down.
        for (int p = 0; p < 6; ++p) r.puntos.push_back({100.0 * k + p, -3.0 * p});
        capa.registros.push_back(r);
    }
    return capa;
}

CapaAV fCapaTabla() {
    CapaAV capa = fCapaPuntos(3);
    capa.campos = {{"IDoru", 'N', 4, 0}, {"Nombre", 'C', 40, 0}};
    // The rows cover an accented text, a 45-character text for a 40-wide field, and an empty row
    // that must still produce a full record.
    capa.atributos = {{std::int64_t{1}, std::string("Embalse La Peña")},
                      {std::int64_t{2}, std::string(45, 'x')},
                      {}};
    return capa;
}

std::string fSalida(const std::string& orden) {
    std::string salida;
    // Standard error joins the output, so a tool that cannot run leaves its message in the text
    // shown by the failing check. The pointer closes the pipe on return.
    std::unique_ptr<FILE, int (*)(FILE*)> p(::popen((orden + " 2>&1").c_str(), "r"), ::pclose);
    if (!p) return salida;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p.get())) salida += buf.data();
    return salida;
}

TEST(CapaAV, ShapefileDePuntoYDePolilineas) {
    const CapaAV uno = fCapaPuntos(1);
    const std::string shp = fBytesSHP(uno), shx = fBytesSHX(uno);
    ASSERT_EQ(shp.size(), 128u);
    ASSERT_EQ(shx.size(), 108u);
    EXPECT_EQ(fBE(shp, 0), 9994u);
    // Lengths and offsets count 16-bit words: 128 bytes are 64 words, and the first record starts
    // at word 50, just after the 100-byte header.
    EXPECT_EQ(fBE(shp, 24), 64u);
    EXPECT_EQ(fBE(shx, 24), 54u);
    EXPECT_EQ(fLE(shp, 28), 1000u);
    EXPECT_EQ(fLE(shp, 32), 1u);
    EXPECT_EQ(fBE(shx, 100), 50u);
    EXPECT_EQ(fBE(shx, 104), 10u);
    EXPECT_EQ(shp.substr(68, 32), std::string(32, '\0'));  // Z and M ranges

    const CapaAV dos = fCapaLineas();
    const std::string shp2 = fBytesSHP(dos), shx2 = fBytesSHX(dos);
    // Each line takes an 8-byte record header, 44 fixed bytes, 4 for its one part and 6 * 16 for
    // its points, 152 in all; 100 + 2 * 152 = 404.
    ASSERT_EQ(shp2.size(), 404u);
    EXPECT_EQ(fBE(shp2, 24), 202u);
    EXPECT_EQ(fLE(shp2, 32), 3u);
    EXPECT_EQ(fBE(shp2, 104), 72u);
    EXPECT_EQ(fLE(shp2, 108 + 36), 1u);  // parts
    EXPECT_EQ(fLE(shp2, 108 + 40), 6u);  // points
    EXPECT_EQ(fBE(shx2, 100), 50u);
    EXPECT_EQ(fBE(shx2, 104), 72u);
    // The second record starts 76 words after the first: 4 of record header and 72 of content, so
    // 50 + 76 = 126.
    EXPECT_EQ(fBE(shx2, 108), 126u);
    EXPECT_EQ(fBE(shx2, 112), 72u);
    const CajaSHP caja = fCajaSHP(dos.registros);
    EXPECT_DOUBLE_EQ(caja.xmax, 105.0);
    EXPECT_DOUBLE_EQ(caja.ymin, -15.0);

    const std::string muchos = fBytesSHP(fCapaPuntos(200));
    const std::size_t r200 = 100 + 199 * 28;
    // Record numbers start at 1, so the 200th holds 200, or C8. The explicit length keeps the
    // leading zero bytes, which would otherwise end the literal.
    EXPECT_EQ(muchos.substr(r200, 4), std::string("\0\0\0\xC8", 4));
    EXPECT_EQ(fBE(fBytesSHX(fCapaPuntos(200)), 100 + 199 * 8), 50u + 199 * 14);
}

TEST(CapaAV, TablaDBase) {
    const std::string bdf = fBytesBDF(fCapaTabla());
    // The header takes 32 + 2 * 32 + 1 = 97 bytes and each record 1 + 4 + 40 = 45, the first byte
    // being the deletion mark; with the end byte, 97 + 3 * 45 + 1 = 233.
    ASSERT_EQ(bdf.size(), 233u);
    EXPECT_EQ(bdf[0], 3);
    EXPECT_EQ(bdf.substr(1, 3), "\x69\x03\x05");
    EXPECT_EQ(fLE(bdf, 4), 3u);
    EXPECT_EQ(fLE(bdf, 8, 2), 97u);
    EXPECT_EQ(fLE(bdf, 10, 2), 45u);
    EXPECT_EQ(static_cast<unsigned char>(bdf[29]), 87);
    EXPECT_EQ(bdf.substr(32, 11), std::string("IDoru\0\0\0\0\0\0", 11));
    EXPECT_EQ(bdf[43], 'N');
    EXPECT_EQ(bdf[48], 4);
    EXPECT_EQ(bdf[96], 0x0D);
    // The literal is split after F1 because the following "a" is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(bdf.substr(97, 45), " 1   Embalse La Pe\xF1" "a" + std::string(25, ' '));
    EXPECT_EQ(bdf.substr(142, 45), " 2   " + std::string(40, 'x'));
    // Missing values are filled by type: 0 for a number, blanks for a text.
    EXPECT_EQ(bdf.substr(187, 45), " 0   " + std::string(40, ' '));
    EXPECT_EQ(bdf.back(), 0x1A);
}

TEST(CapaAV, NombresDeCampoCortados) {
    const auto nombres = fNombresCampoBDF({{"V. Máx. Anual"},
                                           {"% f. P.H. Anual"},
                                           {"% f. P.H. Mensual"},
                                           {"%V. Nivel 1"},
                                           {"%V. Nivel 2"},
                                           {"%V. Nivel 3"},
                                           {"IDoru"}});
    EXPECT_EQ(nombres, (std::vector<std::string>{"V. M\xE1x. An", "% f. P.H. ", "% f. P.H.2", "%V. Nivel ",
                                                 "%V. Nivel2", "%V. Nivel3", "IDoru"}));
    CapaAV capa = fCapaPuntos(0);
    capa.campos = {{"V. Máx. Anual", 'N', 8, 3}};
    // The ten-character name leaves the eleventh byte of its slot for the closing zero.
    EXPECT_EQ(fBytesBDF(capa).substr(32, 11), std::string("V. M\xE1x. An\0", 11));
}

TEST(CapaAV, ValoresConSuAnchoYDecimales) {
    struct Caso {
        ValorBDF valor;
        CampoBDF campo;
        std::string esperado;
        bool desborde;
    };
    // Numbers give up decimals until they fit: 123.456 in width 5 is too long as 123.46 and ends
    // as 123.5, while 99.96 in width 4 rounds up to 100. Asterisks and the overflow flag come only
    // when the whole part does not fit; a text is cut without raising the flag.
    const std::vector<Caso> casos = {
        {12.5, {"a", 'N', 8, 3}, "12.500  ", false},
        {ValorBDF{}, {"a", 'N', 3, 0}, "0  ", false},
        {0.3, {"a", 'N', 6, 2}, "0.30  ", false},
        {-0.25, {"a", 'N', 6, 1}, "-0.2  ", false},  // rounded to even, as printf does
        {std::int64_t{-7}, {"a", 'N', 4, 0}, "-7  ", false},
        {123.456, {"a", 'N', 5, 3}, "123.5", false},  // fewer decimals, rounded
        {99.96, {"a", 'N', 4, 2}, "100 ", false},
        {std::int64_t{100}, {"a", 'N', 2, 0}, "**", true},
        {1e300, {"a", 'N', 8, 2}, "********", true},
        {std::string("Toma"), {"a", 'C', 6, 0}, "Toma  ", false},
        {std::string("Cañada"), {"a", 'C', 3, 0}, "Ca\xF1", false},
        {ValorBDF{}, {"a", 'C', 2, 0}, "  ", false},
    };
    for (const auto& c : casos) {
        bool desborde = false;
        EXPECT_EQ(fValorBDF(c.valor, c.campo, desborde), c.esperado) << c.esperado;
        EXPECT_EQ(desborde, c.desborde) << c.esperado;
    }
    CapaAV capa = fCapaPuntos(2);
    capa.campos = {{"IDoru", 'N', 4, 0}, {"Caudal", 'N', 2, 0}};
    capa.atributos = {{std::int64_t{1}, 5.0}, {std::int64_t{2}, 100.0}};
    std::vector<DesbordeBDF> desbordes;
    fBytesBDF(capa, &desbordes);
    ASSERT_EQ(desbordes.size(), 1u);
    EXPECT_EQ(desbordes[0].campo, "Caudal");
    // Rows are reported from 1: 5 fits the width of 2, but 100 in the second row does not.
    EXPECT_EQ(desbordes[0].fila, 2);
}

class CapaAVArchivos : public PruebaVelk {};

TEST_F(CapaAVArchivos, LosTresArchivosJuntosONinguno) {
    const std::string av3 = carpetaTexto() + "AV3";
    ASSERT_TRUE(fEscribirCapaAV(fCapaTabla(), av3));
    for (const char* ext : {".shp", ".shx", ".dbf"}) EXPECT_TRUE(std::filesystem::exists(av3 + "/nudos" + ext));
    const auto antes = std::filesystem::file_size(av3 + "/nudos.shp");

    // The predicate returns false for the path whose write must fail, here the table, while the
    // other two files are allowed through.
    pUsarFallaEscritura([](const std::filesystem::path& p) { return p.extension() != ".dbf"; });
    EXPECT_FALSE(fEscribirCapaAV(fCapaPuntos(5), av3));
    pUsarFallaEscritura({});
    // Five points would need 240 bytes instead of the 184 of the first three, so an equal size
    // shows that the old shapefile was kept.
    EXPECT_EQ(std::filesystem::file_size(av3 + "/nudos.shp"), antes);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("nudos.dbf"), std::string::npos);
    std::size_t archivos = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(av3)) ++archivos;
    EXPECT_EQ(archivos, 3u);  // no temporaries left behind

    // A folder that cannot be created: named, nothing written.
    fEscribirBytes(carpeta / "archivo", "x");
    // "archivo" is a plain file, so no folder can be made beneath it.
    EXPECT_FALSE(fEscribirCapaAV(fCapaTabla(), carpetaTexto() + "archivo/AV3"));
    EXPECT_NE(interaccion.mostrados.back().texto.find("archivo/AV3"), std::string::npos);
}

// shapelib's dump tools and GDAL read the written files.
TEST_F(CapaAVArchivos, LeidosPorLectoresDeFuera) {
    const std::string av3 = carpetaTexto() + "AV3";
    CapaAV puntos = fCapaTabla();
    puntos.campos.push_back({"V. Máx. Anual", 'N', 8, 3});
    // Only the first row gets a third value; the other two stay shorter than the field list and
    // rely on the filling of missing values.
    puntos.atributos[0].push_back(12.5);
    ASSERT_TRUE(fEscribirCapaAV(puntos, av3));
    CapaAV lineas = fCapaLineas();
    lineas.campos = {{"IDoru", 'N', 4, 0}};
    lineas.atributos = {{std::int64_t{1}}, {std::int64_t{2}}};
    ASSERT_TRUE(fEscribirCapaAV(lineas, av3));

    const std::string shp = fSalida("shpdump " + av3 + "/condu1.shp");
    EXPECT_NE(shp.find("Shapefile Type: Arc"), std::string::npos) << shp;
    EXPECT_NE(shp.find("# of Shapes: 2"), std::string::npos) << shp;
    EXPECT_NE(shp.find("Vertices=6"), std::string::npos) << shp;
    const std::string dbf = fSalida("dbfdump -m " + av3 + "/nudos.dbf");
    EXPECT_NE(dbf.find("IDoru"), std::string::npos) << dbf;
    EXPECT_NE(dbf.find("12.5"), std::string::npos) << dbf;

    const std::string ogr = fSalida("ogrinfo -ro -al " + av3 + "/nudos.shp");
    EXPECT_NE(ogr.find("Geometry: Point"), std::string::npos) << ogr;
    EXPECT_NE(ogr.find("Feature Count: 3"), std::string::npos) << ogr;
    EXPECT_NE(ogr.find("Nombre (String) = Embalse La Peña"), std::string::npos) << ogr;  // "ñ" decoded
    EXPECT_NE(ogr.find("POINT (20 10)"), std::string::npos) << ogr;
    EXPECT_NE(ogr.find("V. Máx. An (Real) = 12.500"), std::string::npos) << ogr;
    const std::string ogrl = fSalida("ogrinfo -ro -al " + av3 + "/condu1.shp");
    EXPECT_NE(ogrl.find("Geometry: Line String"), std::string::npos) << ogrl;
    EXPECT_NE(ogrl.find("LINESTRING (100 0,101 -3,102 -6,103 -9,104 -12,105 -15)"), std::string::npos) << ogrl;
}

}  // namespace
}  // namespace velk::prueba
