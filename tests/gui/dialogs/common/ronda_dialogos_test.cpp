// The no-edit round trip through the dialogs: on the demonstration case every
// registered element dialog is opened on every element and accepted unchanged; the
// saved files equal a save made without the dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include "core/case/dibujo.h"
#include "core/session/escribir_caso.h"
#include "gui/dialogs/common/prueba_dialogos.h"

namespace velk::prueba {
namespace {

using RondaDialogos = PruebaDialogos;

TEST_F(RondaDialogos, AceptarSinCambiosGuardaLosMismosArchivos) {
    const auto caso = fAbrirDemostracion();
    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    const auto antes = fArchivosDeCarpeta(caso);

    int aceptados = 0;
    auto abrir = [&aceptados](std::int16_t tipo, long i) {
        pSeleccionar(tipo, i);
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
        });
        if (fEditarSeleccion()) ++aceptados;
        QCoreApplication::processEvents();
    };
    for (long i = 1; i <= gNumNudosDibujo; ++i) abrir(2, i);
    for (long i = 1; i <= gNumLineasDibujo; ++i) abrir(1, i);
    // At least the three plain nodes have their dialog.
    EXPECT_GE(aceptados, 3);

    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    EXPECT_EQ(fArchivosDeCarpeta(caso), antes);
}

}  // namespace
}  // namespace velk::prueba
