// Where the element dialogs open: each dialog, shown again and again within a run,
// opens where it opened the first time. The drift this guards against comes from a
// window manager, which frames a dialog only after it is shown: the test also runs
// on a virtual screen with one (`velk_gui_tests.gestor_ventanas`).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <set>
#include <utility>
#include <vector>

#include "core/case/dibujo.h"
#include "gui/base/pantalla.h"
#include "gui/dialogs/common/prueba_dialogos.h"

namespace velk::prueba {
namespace {

using ColocacionDialogos = PruebaDialogos;

TEST_F(ColocacionDialogos, CadaAperturaEnElMismoLugar) {
    fAbrirDemostracion();
    // The first drawn element of each class.
    std::vector<std::pair<std::int16_t, long>> elementos;
    std::set<std::pair<std::int16_t, std::int16_t>> clases;
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        if (clases.insert({2, gClaseNudo[i]}).second) elementos.push_back({2, i});
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (clases.insert({1, gClaseLinea[i]}).second) elementos.push_back({1, i});

    int vistos = 0;
    for (const auto& [tipo, i] : elementos) {
        std::vector<QRect> marcos;
        QString nombre;
        for (int vez = 0; vez < 4; ++vez) {
            pSeleccionar(tipo, i);
            QTimer::singleShot(0, [&marcos, &nombre] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w) return;
                // Once the window system has framed and placed it.
                EXPECT_TRUE(QTest::qWaitFor([w] { return fEnmarcada(w); }, 30000)) << w->objectName().toStdString();
                // A starved window manager may tell the borders later still.
                if (QGuiApplication::platformName() != "offscreen")
                    static_cast<void>(
                        QTest::qWaitFor([w] { return !w->windowHandle()->frameMargins().isNull(); }, 3000));
                QApplication::processEvents();
                marcos.push_back(w->windowHandle()->frameGeometry());
                nombre = w->objectName();
                if (auto* b = w->findChild<QPushButton*>("CBcancelar")) b->click();
            });
            fEditarSeleccion();
            QCoreApplication::processEvents();
        }
        if (marcos.empty()) continue;  // a class without a dialog
        ++vistos;
        ASSERT_EQ(marcos.size(), 4u) << nombre.toStdString();
        for (std::size_t k = 1; k < marcos.size(); ++k)
            EXPECT_EQ(marcos[k].topLeft(), marcos[0].topLeft())
                << nombre.toStdString() << " opening " << k + 1 << ": " << marcos[k].x() << ", " << marcos[k].y()
                << " after " << marcos[0].x() << ", " << marcos[0].y();
    }
    EXPECT_GE(vistos, 3);
}

}  // namespace
}  // namespace velk::prueba
