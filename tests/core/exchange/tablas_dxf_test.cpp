// The layer and block tables of the drawing exports.

#include <gtest/gtest.h>

#include "core/exchange/opciones_eps.h"
#include "core/exchange/tablas_dxf.h"
#include "core/case/dibujo_esquema.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Checks the layer, block and line type tables that the drawing exports use, and the small index
// arrays that lead from a node type or line class to them. The tables are globals built from the
// current colours and EPS options, so each test sets those first and then builds. Set-up and
// tear-down both reset them, since one test changes a line width and another renames a layer.
class TablasDxfPrueba : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
    }
    void TearDown() override {
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
        PruebaVelk::TearDown();
    }
    // Returns the first block of that name; a missing one throws, which fails the test instead of
    // reading a wrong block.
    static const tBloqueDxf& fBloque(const std::string& nombre) {
        for (const auto& b : gBloquesDxf)
            if (b.nombre == nombre) return b;
        throw std::runtime_error("no block " + nombre);
    }
};

TEST_F(TablasDxfPrueba, VeinteCapasYVeintiseisBloques) {
    gColoresNudos(1, 2) = 250;
    gColoresNudos(2, 2) = 0;
    gColoresNudos(3, 2) = 0;
    pSetearTodasTablasDxf();
    ASSERT_EQ(gCapasDxf.ultimo(), 20);
    ASSERT_EQ(gBloquesDxf.ultimo(), 26);
    EXPECT_EQ(gCapasDxf[2].nombre, "EMBALSES");
    // The colour is scaled to 0..1 with two decimals: 250 / 255 gives 0.98.
    EXPECT_EQ(gCapasDxf[2].colorPS, " 0.98 0.00 0.00 setrgbcolor");
    EXPECT_EQ(gCapasDxf[1].colorPS, " 0.0  0.0  0.0  setrgbcolor");
    EXPECT_EQ(gCapasDxf[17].colorPS, "");
    // Every layer has a colour index a CAD program accepts.
    for (const auto& c : gCapasDxf) {
        EXPECT_GE(c.color, 1) << c.nombre;
        EXPECT_LE(c.color, 255) << c.nombre;
    }
    EXPECT_EQ(gCapasDxf[20].nombre, "FILTRACIONESCOND");
    EXPECT_EQ(gCapasDxf[20].color, 8);
    EXPECT_EQ(gCapasDxf[20].tipoLinea, "PUNTOS");
    EXPECT_EQ(gBloquesDxf[26].nombre, "AZUD");
    // Goes through the index array to the name, so a reordered table with stale indices fails
    // here.
    EXPECT_EQ(gBloquesDxf[gBloqueDeTipo[14]].nombre, "NUDOFINAL");
    EXPECT_EQ(gCapasDxf[gCapaDeClaseLinea[12]].nombre, "CENTRALES");
    EXPECT_EQ(gTablasDxf[9].nombre, "BLOCK_RECORD");
    EXPECT_EQ(gTiposLineaDxf[4].descripcion.size(), 44u);
}

TEST_F(TablasDxfPrueba, AnchosDeLosContornos) {
    // The dialog's default symbol line width, 2.
    pOpcionesEpsDelDialogo();
    pSetearTodasTablasDxf();
    EXPECT_DOUBLE_EQ(fBloque("EMBALSE").contornos[1].ancho, 0.1);
    EXPECT_DOUBLE_EQ(fBloque("SIMBOLOCONDU2").contornos[1].ancho, 0.4);
    EXPECT_DOUBLE_EQ(fBloque("NUDOFINAL").contornos[1].ancho, 1.0);
    EXPECT_DOUBLE_EQ(fBloque("FLECHACONDU1").contornos[1].ancho, 0);
    EXPECT_EQ(fBloque("FLECHATOMA").contornos[1].cerrado, 1);
    EXPECT_EQ(fBloque("FLECHACONDU1").contornos[1].cerrado, 0);
    EXPECT_EQ(fBloque("CENTRAL").cantContornos, 2);
    EXPECT_EQ(fBloque("AZUD").contornos[1].cantVertices, 5);
    EXPECT_TRUE(fBloque("*MODEL_SPACE").contornos[1].tipoEntidad.empty());

    gEPSgrosorSimbolos = 0;
    // The widths are fixed when the blocks are built, so the new option needs a rebuild. It must
    // replace the old entries, as fBloque would find those first.
    pSetearBloques();
    EXPECT_DOUBLE_EQ(fBloque("EMBALSE").contornos[1].ancho, 0);
    EXPECT_DOUBLE_EQ(fBloque("SIMBOLOCONDU4").contornos[1].ancho, 0);
    // The final node keeps 1.0 with symbol widths 2 and 0 alike: its outline does not follow the
    // option.
    EXPECT_DOUBLE_EQ(fBloque("NUDOFINAL").contornos[1].ancho, 1.0);
}

TEST_F(TablasDxfPrueba, LasRelacionesTomanSusCapasDeLaTabla) {
    // Not set up yet: the name sets the layers up.
    EXPECT_EQ(fNombreCapaDxf(kCapaFiltracionesCond), "FILTRACIONESCOND");
    EXPECT_EQ(gCapasDxf.ultimo(), 20);
    // A changed name must come back, which shows that the lookup reads the table and does not
    // rebuild it once it is filled.
    gCapasDxf[kCapaRetornos].nombre = "OTRA";
    EXPECT_EQ(fNombreCapaDxf(kCapaRetornos), "OTRA");
}

}  // namespace
}  // namespace velk::prueba
