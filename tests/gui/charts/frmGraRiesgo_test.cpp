// The element dialog of the risk charts, offscreen, on element tables made in code.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/runs/riesgo.h"
#include "gui/charts/frmGraRiesgo.h"
#include "support/fixture.h"

namespace velk {
namespace {

// Checks that the risk-chart element dialog fills its list by chart type, turns the chosen row
// into an element number, and honours accept, cancel and Esc. SetUp builds three demands and two
// reservoirs in the global tables, which the dialog reads at each showing. Each showing goes
// through fElegir, which queues the test's action and then opens the dialog, so the action runs
// while that call is still waiting. Results come back through the return value, gExito and
// gElemGraficoRiesgo. One dialog instance is shared through fFrmGraRiesgo, so a test must not
// leave it behind for the next.
class GraRiesgoPrueba : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gModo = "Sim";
        gNumUsos = 3;
        // Rows are used from 1 to 3, the same numbering as the element the dialog returns.
        gUsos.redim(3);
        for (int k = 1; k <= 3; ++k) gUsos[k].nombre = "Demanda " + std::to_string(k);
        gNumEmbalses = 2;
        gEmbalses.redim(2);
        gEmbalses[1].nombre = "Embalse Alto";
        gEmbalses[2].nombre = "Embalse Bajo";
    }
    void TearDown() override {
        // The next test then starts from a newly built dialog, which the check of the design
        // captions needs.
        delete &fFrmGraRiesgo();
        PruebaVelk::TearDown();
    }
    // Shows the dialog for `tipo` as the risk chart does and runs `accion` on it.
    bool fElegir(std::int16_t tipo, std::function<void(frmGraRiesgo&)> accion) {
        gTipoGraficoRiesgo = tipo;
        // Cleared at every call, so a 1 left by an earlier acceptance cannot pass for this one's
        // result.
        gExito = 0;
        // Must be queued before the dialog opens, because the call below returns only once it
        // closes. The action is copied into the timer, but what it captures by reference stays
        // alive, since the caller is still waiting.
        QTimer::singleShot(0, [accion] {
            accion(fFrmGraRiesgo());
            // A dialog still open is a failed test, not a hung one.
            if (fFrmGraRiesgo().isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                fFrmGraRiesgo().reject();
            }
        });
        return fElegirElementoRiesgo();
    }
    static QStringList fNombres(const frmGraRiesgo& d) {
        QStringList r;
        for (int i = 0; i < d.CBnombre->count(); ++i) r << d.CBnombre->itemText(i);
        return r;
    }
};

TEST_F(GraRiesgoPrueba, ListaLaClaseDelTipoYDevuelveElNumero) {
    const struct {
        std::int16_t tipo;
        QStringList nombres;
        // Rows count from 0 and elements from 1: row 2 of the demands is element 3.
        int posicion;
        std::int16_t elemento;
    } casos[] = {
        {1, {"Demanda 1", "Demanda 2", "Demanda 3"}, 2, 3},
        {2, {"Demanda 1", "Demanda 2", "Demanda 3"}, 1, 2},
        {3, {"Embalse Alto", "Embalse Bajo"}, 1, 2},
        {4, {"Embalse Alto", "Embalse Bajo"}, 0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        QStringList vistos;
        int elegido = -1;
        const bool aceptado = fElegir(c.tipo, [&](frmGraRiesgo& d) {
            vistos = fNombres(d);
            // Read before the row is changed, to catch what the dialog itself selected.
            elegido = d.CBnombre->currentIndex();
            d.CBnombre->setCurrentIndex(c.posicion);
            d.CBaceptar->click();
        });
        EXPECT_TRUE(aceptado);
        EXPECT_EQ(vistos, c.nombres);
        EXPECT_EQ(elegido, 0);  // the first name selected
        EXPECT_EQ(gElemGraficoRiesgo, c.elemento);
        EXPECT_FALSE(fFrmGraRiesgo().isVisible());
    }
    // Refilled at every showing: a renamed demand shows its new name.
    gUsos[2].nombre = "Riego";
    QStringList vistos;
    fElegir(1, [&](frmGraRiesgo& d) {
        vistos = fNombres(d);
        d.CBcancelar->click();
    });
    EXPECT_EQ(vistos, (QStringList{"Demanda 1", "Riego", "Demanda 3"}));
}

TEST_F(GraRiesgoPrueba, CancelarYEscNoEligenNada) {
    // Accepting row 2 below would store 3, so a 2 afterwards shows that cancelling wrote nothing.
    gElemGraficoRiesgo = 2;
    EXPECT_FALSE(fElegir(1, [](frmGraRiesgo& d) {
        d.CBnombre->setCurrentIndex(2);
        d.CBcancelar->click();
    }));
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gElemGraficoRiesgo, 2);

    // Esc unloads the dialog; the next use makes a new one.
    QPointer<frmGraRiesgo> antes(&fFrmGraRiesgo());
    EXPECT_FALSE(fElegir(3, [](frmGraRiesgo& d) {
        d.CBnombre->setCurrentIndex(1);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent to the list, not the dialog: a key the list leaves unhandled passes up to its
        // parents.
        QCoreApplication::sendEvent(d.CBnombre, &esc);
    }));
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gElemGraficoRiesgo, 2);
    // Deferred deletions wait for an event loop, and none runs here, so they are delivered by hand
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(antes.isNull());
}

TEST_F(GraRiesgoPrueba, ClaseVaciaAceptaElElementoCero) {
    // An empty list accepted gives element 0 (no selection plus one); the risk chart
    // then refuses it with its message.
    gNumEmbalses = 0;
    gElemGraficoRiesgo = 2;
    int nombres = -1;
    EXPECT_TRUE(fElegir(4, [&](frmGraRiesgo& d) {
        nombres = d.CBnombre->count();
        d.CBaceptar->click();
    }));
    EXPECT_EQ(nombres, 0);
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gElemGraficoRiesgo, 0);
}

TEST_F(GraRiesgoPrueba, OptimizacionAceptaSinGuardar) {
    // In this mode accepting still returns true but keeps the element: row 0 would otherwise turn
    // the 2 into 1.
    gModo = "Opti";
    gElemGraficoRiesgo = 2;
    EXPECT_TRUE(fElegir(1, [](frmGraRiesgo& d) {
        d.CBnombre->setCurrentIndex(0);
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gElemGraficoRiesgo, 2);
}

TEST_F(GraRiesgoPrueba, RotulosPorIdioma) {
    // Spanish design captions, then the language of each showing.
    frmGraRiesgo& d = fFrmGraRiesgo();
    EXPECT_EQ(d.windowTitle(), QString::fromStdString(fTexto(980)) + "  ");
    EXPECT_EQ(d.Lelemento->text(), "Elemento");
    EXPECT_EQ(d.CBaceptar->text(), "&Aceptar");
    EXPECT_EQ(d.CBcancelar->text(), "&Cancelar");
    EXPECT_EQ(d.objectName(), "frmGraRiesgo");
    // Set after the dialog exists, so the captions must change at the showing and not at
    // construction.
    gIdioma = 2;
    QString titulo, elemento, aceptar, cancelar;
    fElegir(1, [&](frmGraRiesgo& x) {
        titulo = x.windowTitle();
        elemento = x.Lelemento->text();
        aceptar = x.CBaceptar->text();
        cancelar = x.CBcancelar->text();
        x.CBcancelar->click();
    });
    EXPECT_EQ(titulo, "Choice of the element for the risk chart  ");
    EXPECT_EQ(elemento, "Element");
    EXPECT_EQ(aceptar, QString::fromStdString(fTexto(3)));
    EXPECT_EQ(cancelar, QString::fromStdString(fTexto(4)));
    // Guards the comparison with fTexto, which would also hold if both sides had stayed Spanish.
    EXPECT_NE(aceptar, "&Aceptar");
}

}  // namespace
}  // namespace velk
