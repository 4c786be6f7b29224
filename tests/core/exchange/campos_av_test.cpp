// The attribute field tables of the ArcView layers by case mode and uses results.

#include <gtest/gtest.h>

#include "core/case/tablas.h"
#include "core/exchange/campos_av.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Checks the field tables that fTablaBDF returns for a class, subtype and line flag. The mode and
// the usos results flag reach it through the globals gModo and gAVconResultadosUsos, so each test
// sets them before asking for a table. The tables hold full UTF-8 names, which fNombresCampoBDF
// then turns into the short names.
class CamposAV : public PruebaVelk {};

TEST_F(CamposAV, CantidadDeCamposPorCapaYModo) {
    struct Caso {
        int clase, subtipo;
        bool linea;
        std::size_t sim, opti;
    };
    const std::vector<Caso> casos = {
        {1, 0, true, 33, 33}, {2, 0, true, 35, 35},  {3, 0, true, 33, 33},  {4, 0, true, 56, 56},
        {5, 0, true, 27, 27}, {6, 0, true, 2, 2},    {7, 0, true, 6, 6},    {8, 0, true, 10, 10},
        {10, 0, true, 25, 5}, {12, 0, true, 2, 2},   {3, 0, false, 23, 23}, {5, 0, false, 29, 29},
        {6, 0, false, 3, 3},  {7, 0, false, 3, 3},   {8, 0, false, 4, 5},   {10, 1, false, 4, 4},
        {10, 2, false, 92, 61}, {13, 0, true, 0, 0}, {4, 0, false, 0, 0},
    };
    for (const auto& c : casos) {
        gModo = "Sim";
        EXPECT_EQ(fTablaBDF(c.clase, c.subtipo, c.linea).size(), c.sim) << c.clase << " " << c.linea;
        gModo = "Opti";
        EXPECT_EQ(fTablaBDF(c.clase, c.subtipo, c.linea).size(), c.opti) << c.clase << " " << c.linea;
    }
    gAVconResultadosUsos = true;
    const auto usos = fTablaBDF(5, 0, false);
    // Stops the test on a wrong size, since index 36 below would be out of range in the 29-field
    // table returned without the flag.
    ASSERT_EQ(usos.size(), 40u);
    EXPECT_EQ(usos[36].nombre, "Crit. Utah");
    EXPECT_EQ(usos[36].tipo, 'C');
    pReiniciarCaso();
    EXPECT_FALSE(gAVconResultadosUsos);  // the close-case reset clears it
}

TEST_F(CamposAV, FormatosYNombresCortados) {
    gModo = "Opti";
    const auto embalses = fTablaBDF(10, 2, false);
    EXPECT_EQ(embalses[3].nombre, "Prioridad");
    EXPECT_EQ(embalses[3].ancho, 8);
    EXPECT_EQ(embalses[3].decimales, 2);
    EXPECT_EQ(embalses.back().nombre, "V. 10");
    const auto usos = fTablaBDF(5, 0, false);
    const auto nombres = fNombresCampoBDF(usos);
    EXPECT_EQ(nombres[19], "%V. Nivel ");
    // A repeated cut name gives up its tenth character to a counter: the second "%V. Nivel "
    // becomes "%V. Nivel2".
    EXPECT_EQ(nombres[20], "%V. Nivel2");
    EXPECT_EQ(nombres[21], "%V. Nivel3");
    EXPECT_EQ(nombres[23], "% f. P.H. ");
    EXPECT_EQ(nombres[24], "% f. P.H.2");
    EXPECT_EQ(usos[25].nombre, "% f.  1 año");
    gModo = "Sim";
    const auto condu1 = fTablaBDF(1, 0, true);
    // The cut counts characters, not UTF-8 bytes: "á" becomes the single byte E1, so ten
    // characters fill ten bytes.
    EXPECT_EQ(fNombresCampoBDF(condu1)[4], "V. M\xE1x. An");
    EXPECT_EQ(condu1[32].nombre, "V. Máx. 12");
    EXPECT_EQ(condu1[32].decimales, 1);
}

}  // namespace
}  // namespace velk::prueba
