// The node layer read back from the case folder: a written layer, multipoints, other
// shape types, missing and damaged files.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/exchange/capa_av.h"
#include "core/exchange/leer_shp.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Checks the reading of the node layer against files the tests make themselves. Some are written
// by fEscribirCapaAV and read by pLeerArchSHP into gCapaLeida, as they are or after being removed,
// altered or cut; others are built byte by byte and handed to fLeerSHPBytes without touching the
// disk. The reader looks in gCarpetaCaso, so set-up points it at the test's own folder. Messages
// pile up in interaccion within a test, which is why later checks look at the last one.
class LeerSHP : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gCarpetaCaso = carpetaTexto();
    }
    CapaAV fNudos() const {
        CapaAV capa;
        capa.nombre = "nudos";
        capa.registros = {{{{1.5, 2.5}}}, {{{-3.0, 4.0}}}};
        capa.campos = {{"IDoru", 'N', 4, 0}, {"Nombre", 'C', 40, 0}};
        capa.atributos = {{std::int64_t{1}, std::string("Peña")}, {std::int64_t{2}, std::string("Azud")}};
        return capa;
    }
};

// Record numbers, record lengths and the file code are big-endian in a shapefile; shape types and
// counts are little-endian and go through fLE.
std::string fBE(std::uint32_t v) {
    std::string s;
    for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}
std::string fLE(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}
// Copies the host's byte order, so it matches the format's little-endian doubles only on a
// little-endian machine.
std::string fD(double d) {
    std::string s(8, '\0');
    std::memcpy(s.data(), &d, 8);
    return s;
}

TEST_F(LeerSHP, CapaEscritaLeidaDeVuelta) {
    ASSERT_TRUE(fEscribirCapaAV(fNudos(), carpetaTexto()));
    ASSERT_TRUE(pLeerArchSHP());
    EXPECT_TRUE(interaccion.mostrados.empty());
    ASSERT_EQ(gCapaLeida.entradas.size(), 2u);
    EXPECT_EQ(gCapaLeida.tipoForma, 1);
    EXPECT_EQ(gCapaLeida.entradas[1].numero, 2u);
    EXPECT_EQ(gCapaLeida.entradas[1].largo, 10u);
    EXPECT_DOUBLE_EQ(gCapaLeida.entradas[1].forma.puntos[0].x, -3.0);
    EXPECT_DOUBLE_EQ(gCapaLeida.caja.ymax, 4.0);
    ASSERT_EQ(gCapaLeida.indice.size(), 2u);
    // Offset and length count 16-bit words: the 100-byte header plus the first record (8 + 20
    // bytes) ends at byte 128, word 64.
    EXPECT_EQ(gCapaLeida.indice[1], (std::pair<std::uint32_t, std::uint32_t>{64, 10}));
    ASSERT_EQ(gCapaLeida.campos.size(), 2u);
    EXPECT_EQ(gCapaLeida.campos[1].nombre, "Nombre");
    ASSERT_EQ(gCapaLeida.valores.size(), 2u);
    EXPECT_EQ(gCapaLeida.valores[0][0], "1   ");
    // The literal is split because "\xF1a" would be read as one hex escape. Four stored bytes plus
    // 36 blanks fill the 40 of the field.
    EXPECT_EQ(gCapaLeida.valores[0][1], "Pe\xF1" "a" + std::string(36, ' '));  // as stored
}

TEST_F(LeerSHP, MultipuntoYPuntoSonEntradasSeguidas) {
    std::string shp = std::string(fBE(9994)) + std::string(20, '\0') + fBE(0) + fLE(1000) + fLE(8);
    shp += std::string(64, '\0');
    shp += fBE(1) + fBE(36) + fLE(8) + std::string(32, '\0') + fLE(3);
    for (int i = 1; i <= 3; ++i) shp += fD(i) + fD(10.0 * i);
    shp += fBE(2) + fBE(10) + fLE(1) + fD(4) + fD(40);
    CapaLeida capa;
    std::string danado;
    // The shapes are read before the empty index is reported, so capa holds its entries even with
    // this result.
    ASSERT_EQ(fLeerSHPBytes(shp, "", "", capa, danado), LecturaSHP::Danado);  // no index
    EXPECT_EQ(danado, "shx");
    ASSERT_EQ(capa.entradas.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(capa.entradas[i].forma.puntos[0].y, 10.0 * (i + 1));
    // Each point of a multipoint becomes its own entry with its record's number: entries 0 to 2
    // carry 1, and the single point carries 2.
    EXPECT_EQ(capa.entradas[0].numero, 1u);
    EXPECT_EQ(capa.entradas[3].numero, 2u);
}

TEST_F(LeerSHP, PoligonosFaltantesYDanados) {
    ASSERT_TRUE(fEscribirCapaAV(fNudos(), carpetaTexto() + "AV3"));
    EXPECT_FALSE(pLeerArchSHP());  // the layer in "AV3" is not looked at
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1401) + "\n" + carpetaTexto() + "nudos.shp");

    ASSERT_TRUE(fEscribirCapaAV(fNudos(), carpetaTexto()));
    std::filesystem::remove(carpeta / "nudos.dbf");
    EXPECT_FALSE(pLeerArchSHP());
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1401) + "\n" + carpetaTexto() + "nudos.dbf");

    // Polygons: the message once, nothing read.
    ASSERT_TRUE(fEscribirCapaAV(fNudos(), carpetaTexto()));
    std::string shp;
    fLeerBytes(carpeta / "nudos.shp", shp);
    // Byte 32 is the low byte of the file's shape type, and byte 108 that of the first record,
    // after the 100-byte header and 8-byte record header.
    shp[32] = 5;
    shp[108] = 5;
    fEscribirBytes(carpeta / "nudos.shp", shp);
    const auto antes = interaccion.mostrados.size();
    EXPECT_FALSE(pLeerArchSHP());
    ASSERT_EQ(interaccion.mostrados.size(), antes + 1);
    EXPECT_NE(interaccion.mostrados.back().texto.find("no es punto ni polil"), std::string::npos);
    EXPECT_TRUE(gCapaLeida.entradas.empty());

    // Cut short, or a table whose lengths lie: named, not read past.
    ASSERT_TRUE(fEscribirCapaAV(fNudos(), carpetaTexto()));
    std::string dbf;
    fLeerBytes(carpeta / "nudos.dbf", dbf);
    fEscribirBytes(carpeta / "nudos.dbf", dbf.substr(0, 120));
    EXPECT_FALSE(pLeerArchSHP());
    EXPECT_NE(interaccion.mostrados.back().texto.find("nudos.dbf"), std::string::npos);
    // Read again because shp still holds the polygon bytes. The table on disk is still cut, so the
    // shapes must be named even with both files damaged.
    fLeerBytes(carpeta / "nudos.shp", shp);
    fEscribirBytes(carpeta / "nudos.shp", shp.substr(0, 130));
    EXPECT_FALSE(pLeerArchSHP());
    EXPECT_NE(interaccion.mostrados.back().texto.find("nudos.shp"), std::string::npos);
}

}  // namespace
}  // namespace velk::prueba
