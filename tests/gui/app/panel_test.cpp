/*
 * Checks the main window's search panel against a small model held in global tables, with a
 * recording fake in place of the scheme window. The fixture fills the tables first, then starts
 * the main window and creates the scheme through a hook that returns the fake. Each test then
 * fills or operates the panel's lists and reads the outcome in two places: the requests the fake
 * recorded and the texts of the labels and status panels. The tables are read when the lists are
 * filled, so a test that changes them has to refill the lists.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/tablas.h"
#include "gui/app/panel_elementos.h"
#include "prueba_app.h"

namespace velk::prueba {
namespace {

class EsquemaBuscador : public EsquemaFalso {
public:
    // Keeps the requests in order, so a test reads the latest with back(); the references are left
    // unchanged.
    void pBuscarElem(std::int16_t& clase, std::int16_t& numero) override { buscados.emplace_back(clase, numero); }
    void pFijarAccion(int a) override { accion = a; }
    void pFijarModo(bool opti) override { modoOpti = opti; }
    std::vector<std::pair<int, int>> buscados;
    // No entry of the action list has index -1, so this value means that no action was set.
    int accion = -1;
    bool modoOpti = false;
};

class PruebaPanelMain : public PruebaApp {
protected:
    frmMain* fAbrirConCaso() {
        gNumEmbalses = 3;
        gEmbalses.redim(3);
        // Alphabetical order (Alto, Alto2, Zeta) differs from number order (Zeta, Alto, Alto2),
        // and "Alto" is contained in "Alto2"; the expected indexes depend on both.
        gEmbalses[1].nombre = "Zeta";
        gEmbalses[2].nombre = "Alto";
        gEmbalses[3].nombre = "Alto2";
        gNumAcuiferos = 1;
        gAcuiferos.redim(1);
        gAcuiferos[1].nombre = "Acu";
        frmMain* f = fIniciar("", [&](frmMain& m) {
            pConectarPanel(m);
            m.ganchos.fCrearVentanaEsquema = [&]() -> VentanaEsquema* { return &esquema; };
        });
        f->CasoNuevo = 0;
        f->pCrearVentanaEsquema();
        esquema.busqueda = true;
        // The position in this list is the action's number: 2 for "Selecc.", 3 for "Zoom".
        for (const char* a : {"Nudos", "Líneas", "Selecc.", "Zoom"}) f->CBaccion->addItem(a);
        return f;
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        PruebaApp::TearDown();
    }
    // The hook hands out this member's address, so it has to live as long as the main window uses
    // it.
    EsquemaBuscador esquema;
};

TEST_F(PruebaPanelMain, TodosListaCadaElementoSinElegirNinguno) {
    frmMain* f = fAbrirConCaso();
    pLlenarComboClasesMain(*f);
    ASSERT_EQ(f->CBtipoEle->count(), 3);
    EXPECT_EQ(f->CBtipoEle->itemText(0), fT(39));
    EXPECT_EQ(fClaseElegida(*f->CBtipoEle), 0);
    // One aquifer and three reservoirs share a single running number, so reservoir 3 is listed as
    // 4.
    EXPECT_EQ(f->CBele[0]->count(), 4);
    EXPECT_EQ(f->CBele[0]->itemText(3), " 4- Alto2 (" + fT(49) + ")");
    EXPECT_EQ(f->lCantidad->text(), fT(85) + " 4");
    EXPECT_FALSE(f->cbIrAlElem->isEnabled());
    ASSERT_FALSE(esquema.buscados.empty());
    EXPECT_EQ(esquema.buscados.back().first, 0);
    EXPECT_EQ(f->Lmensajes->text(), "");
    EXPECT_EQ(f->fPanel(3)->text(), fT(1779));
    EXPECT_EQ(f->CBaccion->currentIndex(), 2);
    EXPECT_EQ(esquema.accion, 2);
}

TEST_F(PruebaPanelMain, ElegirUnEmbalseYCambiarElOrden) {
    frmMain* f = fAbrirConCaso();
    pLlenarComboClasesMain(*f);
    f->CBtipoEle->setCurrentIndex(2);  // reservoirs
    EXPECT_TRUE(f->cbIrAlElem->isEnabled());
    EXPECT_EQ(f->lCantidad->text(), fT(85) + " 3");
    f->CBele[0]->setCurrentIndex(1);
    EXPECT_EQ(esquema.buscados.back(), std::make_pair(10, 2));
    EXPECT_EQ(f->Lmensajes->text(), "Alto");
    EXPECT_EQ(f->fPanel(3)->text(), fT(1559) + "Alto");
    // Alphabetical: the first item containing "Alto" is Alto itself.
    f->OBeleOrden[1]->click();
    EXPECT_FALSE(f->CBele[0]->isVisibleTo(f));
    EXPECT_EQ(f->CBele[1]->currentText(), "Alto - 2");
    f->CBele[1]->setCurrentIndex(1);  // "Alto2 - 3"
    EXPECT_EQ(esquema.buscados.back(), std::make_pair(10, 3));
    EXPECT_EQ(f->Lmensajes->text(), "Alto2");
    // Back to numeric: the first numeric item containing "Alto2".
    f->OBeleOrden[0]->click();
    EXPECT_EQ(f->CBele[0]->currentIndex(), 2);
}

// Follows F from second place to third: numbering gives A 1, B 2 and F 3, although F stays second
// in the drawing.
TEST_F(PruebaPanelMain, TrasRenumerarLosNudosLasListasNombranLosMismos) {
    frmMain* f = fAbrirConCaso();
    gNumEmbalses = 0;
    // Network nodes drawn as plain "A", final "F", plain "B".
    const char* nombres[] = {"A", "F", "B"};
    const std::int16_t tipos[] = {1, 4, 1};
    gNombresNudosModelo.redim(3);
    gNombresNudos.redim(3);
    for (long j = 1; j <= 3; ++j) {
        // The drawing's class 10 is listed in the panel under code 11; the panel's own code 10
        // stands for reservoirs.
        gClaseNudo[j] = 10;
        gNroNudoEnClase[j] = static_cast<std::int16_t>(j);
        gTipoNudoRed(0, j) = tipos[j - 1];
        gNombresNudosModelo[j] = gNombresNudos[j] = gEtiqNudoTexto[j] = nombres[j - 1];
    }
    gNumNudosDibujo = 3;
    gNumNudosPorClase[10] = 3;
    // The final node is left out of these counts: two plain nodes here, one final node below.
    gNumNudos = gNumNudosModelo = 2;
    gNumNudosFinales = 1;
    pLlenarComboClasesMain(*f);
    const int nudos = f->CBtipoEle->findData(11);
    ASSERT_GE(nudos, 0);
    f->CBtipoEle->setCurrentIndex(nudos);
    ASSERT_EQ(f->CBele[0]->count(), 3);
    EXPECT_TRUE(f->CBele[0]->itemText(1).endsWith("- F"));
    // The save puts the final node last; the lists follow.
    ASSERT_TRUE(pNumerarNudosModelo());
    pRellenarListasElementosMain(*f);
    EXPECT_TRUE(f->CBele[0]->itemText(1).endsWith("- B")) << f->CBele[0]->itemText(1).toStdString();
    EXPECT_TRUE(f->CBele[0]->itemText(2).endsWith("- F"));
    f->CBele[0]->setCurrentIndex(2);
    // The number requested is F's new one, 3, not its drawing position, 2.
    EXPECT_EQ(esquema.buscados.back(), std::make_pair(11, 3));
    EXPECT_EQ(f->Lmensajes->text(), "F");
}

TEST_F(PruebaPanelMain, LaAccionZoomSueltaLosBotonesYLoIndica) {
    frmMain* f = fAbrirConCaso();
    // Qt ignores setChecked on a button that is not checkable, and the later check would then pass
    // without testing anything.
    f->fBoton(8)->setCheckable(true);
    f->fBoton(8)->setChecked(true);
    pElegirAccion(*f, 3);
    EXPECT_FALSE(f->fBoton(8)->isChecked());
    EXPECT_EQ(esquema.accion, 3);
    EXPECT_EQ(f->fPanel(3)->text(), fT(1778));
    f->OBopti->setChecked(true);
    EXPECT_TRUE(esquema.modoOpti);
    EXPECT_EQ(f->fPanel(1)->text(), fT(162).mid(1));
}

}  // namespace
}  // namespace velk::prueba
