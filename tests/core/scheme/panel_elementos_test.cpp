/*
 * Checks the texts behind the element panel: the list of classes, the numeric and alphabetical
 * lists of elements, and the recovery of a name from a list item. The lists are built from the
 * case's counts and name tables, which the tests fill first. The name functions work only on the
 * item's text, so the formats built by fListasElementos and the ones they parse must change
 * together.
 */
#include <gtest/gtest.h>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/panel_elementos.h"
#include "support/fixture.h"

namespace velk {
namespace {

using PruebaPanel = prueba::PruebaVelk;

// Reduces the items to their codes, so that one comparison checks both which classes are offered
// and their order.
std::vector<tClaseCombo> fCodigos(const std::vector<ItemClase>& items) {
    std::vector<tClaseCombo> c;
    for (const auto& i : items) c.push_back(i.codigo);
    return c;
}

TEST_F(PruebaPanel, LaListaDeClasesOfreceTodosSoloConElementosPrincipales) {
    gNumAcuiferos = 1;
    gNumCentrales = 2;
    auto items = fItemsClases(true, true, true, true);
    EXPECT_EQ(items[0].texto, fTexto(38));
    // Only classes with elements are listed after entry 0, here aquifers and plants.
    EXPECT_EQ(fCodigos(items), (std::vector<tClaseCombo>{0, 1, 4}));
    EXPECT_EQ(items[2].texto, fTexto(43));
    gNumRetornos = 1;
    gNumNudos = 2;
    gNumTomas = 3;
    gNumUsos = 1;
    items = fItemsClases(true, true, true, true);
    EXPECT_EQ(items[0].texto, fTexto(39));
    EXPECT_EQ(fCodigos(items), (std::vector<tClaseCombo>{0, 1, 4, 11, 13, 14, 15}));
    // Without nodes, and without one of the intake conditions.
    EXPECT_EQ(fCodigos(fItemsClases(false, false, false, true)), (std::vector<tClaseCombo>{0, 1, 4, 13, 15}));
    // Only the first flag differs from the previous full list, and the first entry goes back from
    // text 39 to 38, so that text depends on whether nodes are offered.
    EXPECT_EQ(fItemsClases(false, true, true, true)[0].texto, fTexto(38));
}

TEST_F(PruebaPanel, ListasDeUnaClaseYDeTodas) {
    gNumEmbalses = 2;
    gEmbalses.redim(2);
    gEmbalses[1].nombre = "Zeta";
    gEmbalses[2].nombre = "alfa";
    gNumNudosModelo = 3;  // two reservoirs... and one plain node
    gNumNudos = 1;
    gNumNudosFinales = 1;
    gTipoNudoRed(0, 1) = 2;
    gTipoNudoRed(0, 2) = 1;
    gTipoNudoRed(0, 3) = 2;
    gTipoNudoRed(0, 4) = 4;
    gNombresNudos.redim(2);
    gNombresNudos[1] = "N1";
    gNombresNudos[2] = "Fin";
    auto l = fListasElementos(10, true);
    EXPECT_EQ(l.numerica, (std::vector<std::string>{" 1- Zeta", " 2- alfa"}));
    // The order ignores case: a plain byte comparison would put "Zeta" before "alfa".
    EXPECT_EQ(l.alfabetica, (std::vector<std::string>{"alfa - 2", "Zeta - 1"}));
    l = fListasElementos(11, true);
    EXPECT_EQ(l.numerica, (std::vector<std::string>{" 1- N1", " 2- Fin"}));
    l = fListasElementos(0, true);
    const std::string emb = fTexto(49), nud = fTexto(50);
    // In the list of all classes the nodes are numbered after the reservoirs, so N1 is 2 + 1 = 3
    // and Fin is 2 + 2 = 4.
    EXPECT_EQ(l.numerica, (std::vector<std::string>{" 1- Zeta (" + emb + ")", " 2- alfa (" + emb + ")",
                                                    " 3- N1 (" + nud + ")", " 4- Fin (" + nud + ")"}));
    // The two classes place their parts differently: a reservoir has its class before the number,
    // a node has it after.
    EXPECT_EQ(l.alfabetica[0], "alfa (" + emb + ") - 2");
    EXPECT_EQ(l.alfabetica[1], "Fin - 4 (" + nud + ")");
    EXPECT_TRUE(fListasElementos(0, false).numerica.empty());
    // An imported scheme lists model node 0 when it has a name.
    gNombresNudosModelo.redim(4);
    gNombresNudosModelo[0] = "Mar";
    gTipoEsquema = "re2";
    l = fListasElementos(11, true);
    // Model node 0 comes last and takes the number after N1 and Fin.
    EXPECT_EQ(l.numerica.back(), " 3- Mar");
}

TEST_F(PruebaPanel, NombreDelElementoElegido) {
    // The second argument gives the form of the item: 0 has the number first, 1 has the name
    // first.
    EXPECT_EQ(fNombreParaEtiqueta(" 7- Presa", 0, 1), "Presa");
    EXPECT_EQ(fNombreParaEtiqueta("Presa grande - 7", 1, 1), "Presa grande");
    EXPECT_EQ(fNombreParaEtiqueta(" 100- Presa", 0, 1), " 100- Presa");
    EXPECT_EQ(fNombreParaEtiqueta("Ab - 7", 1, 1), "Ab - 7");
    EXPECT_EQ(fNombreParaEtiqueta(" 7- Presa", 0, 0), "");
    // Without a separator there is no name to take, and the result is empty.
    EXPECT_EQ(fNombreParaEtiqueta("sin separador", 0, 1), "");
}

TEST_F(PruebaPanel, CambioDeOrdenBuscaElMismoNombre) {
    std::string nombre;
    // Here the argument is the order being changed to, so 0 comes with an item still in the
    // alphabetical form.
    ASSERT_TRUE(fNombreParaCambioOrden("Rio - 2", 0, nombre));
    EXPECT_EQ(nombre, "Rio");
    std::vector<std::string> numerica{" 1- Rio1", " 2- Rio"};
    // The first item containing the name wins, which may be another element.
    EXPECT_EQ(fBuscarItemQueContiene(numerica, nombre), 0);
    ASSERT_TRUE(fNombreParaCambioOrden(" 2- rio", 1, nombre));
    EXPECT_EQ(nombre, "rio");
    // The search ignores case, so "rio" finds "Rio - 2" at index 1.
    EXPECT_EQ(fBuscarItemQueContiene({"Otro - 1", "Rio - 2"}, nombre), 1);
    EXPECT_FALSE(fNombreParaCambioOrden("sin", 1, nombre));
    EXPECT_EQ(fBuscarItemQueContiene({"a"}, "zz"), -1);
}

}  // namespace
}  // namespace velk
