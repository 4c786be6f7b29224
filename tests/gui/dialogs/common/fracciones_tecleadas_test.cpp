// A number typed key by key into the boxes of the element dialogs whose file keeps a
// whole number: the separator goes into the box (never "2.5" turned into 25), leaving
// the box refuses a fraction with the whole-number message and gives back its text from
// before, and a whole number written with a decimal part ("1,0", "1.0") is taken. The
// priority boxes refuse a fraction as every whole box does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/runs/riesgo.h"
#include "gui/dialogs/common/prueba_dialogos.h"

namespace velk::prueba {
namespace {

using FraccionesTecleadas = PruebaDialogos;

TEST_F(FraccionesTecleadas, CadaCajaEnteraRechazaLaFraccionTecleada) {
    fAbrirDemostracion();
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    struct Caja {
        std::int16_t tipo, clase, numero;  // the drawn element
        const char* nombre;                // the box's object name
        const char* entero;                // a whole value the box takes
        char fraccion;                     // 'r' refused, 'k' kept as typed
    };
    const Caja cajas[] = {
        {2, 10, 2, "TBprioridad", "3", 'r'},   // the reservoir's Vobj priority
        {2, 10, 2, "TBintervalos", "30", 'r'}, // the reservoir's risk intervals
        {2, 3, 1, "TBprioridad", "3", 'r'},    // the hydro plant
        {2, 7, 1, "tbCeldas", "2", 'r'},       // the aquifer's cells
        {2, 5, 1, "tbFallo(0)", "30", 'r'},    // the demand's failure criteria
        {2, 5, 1, "tbFallo(4)", "30", 'r'},
        {2, 5, 1, "TBniveles(3)", "100", 'r'}, // the demand's risk levels
        {2, 5, 1, "TBniveles(7)", "100", 'r'},
        {1, 10, 1, "TBprioridad", "3", 'r'},   // the intake
        {1, 1, 1, "TBprioridad", "3", 'r'},    // the conduit
        {1, 1, 1, "TBcosteUsuario", "-7", 'r'},
        {1, 1, 1, "TBfallo", "30", 'k'},       // its file keeps "30.5"
    };
    // Every box is reached: its dialog opened and walked.
    std::vector<std::string> recorridas;
    for (const Caja& c : cajas) {
        const long elemento = fDibujado(c.tipo, c.clase, c.numero);
        ASSERT_GT(elemento, 0) << c.nombre;
        pSeleccionar(c.tipo, elemento);
        QTimer::singleShot(0, [&c, &recorridas, this] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            auto* e = d->findChild<QLineEdit*>(c.nombre);
            ASSERT_NE(e, nullptr) << c.nombre;
            e->setEnabled(true);
            for (int idioma : {1, 2, 3}) {
                gIdioma = static_cast<std::int16_t>(idioma);
                const QString punto = idioma == 2 ? "." : ",";
                for (const QString& decimales : {QString("5"), QString("0")}) {
                    const QString teclas = c.entero + punto + decimales;
                    SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(idioma) + " " + teclas.toStdString());
                    const bool fraccion = decimales != "0";
                    const QString antes = e->text();
                    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                    QApplication::sendEvent(e, &entra);
                    e->selectAll();
                    QTest::keyClicks(e, teclas);
                    // The separator is in the box, as the point where the comma is
                    // the decimal point.
                    EXPECT_EQ(e->text(), QString(c.entero) + "." + decimales);
                    interaccion.mostrados.clear();
                    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                    QApplication::sendEvent(e, &sale);
                    QApplication::processEvents();
                    const auto leido = fNumeroTecleado(e->text().toStdString());
                    if (fraccion && c.fraccion == 'r') {
                        ASSERT_EQ(interaccion.mostrados.size(), 1u);
                        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeEntero));
                        EXPECT_EQ(e->text(), antes);
                    } else {
                        EXPECT_TRUE(interaccion.mostrados.empty());
                        ASSERT_TRUE(leido);
                        EXPECT_EQ(*leido, (QString(c.entero) + "." + decimales).toDouble());
                    }
                }
            }
            gIdioma = 1;
            recorridas.push_back(c.nombre);
            static_cast<QDialog*>(d)->reject();
        });
        fEditarSeleccion();
        QApplication::processEvents();
    }
    std::vector<std::string> todas;
    for (const Caja& c : cajas) todas.push_back(c.nombre);
    EXPECT_EQ(recorridas, todas);
}

}  // namespace
}  // namespace velk::prueba
