// Dialogs of the scheme window's commands open centred over the main window, for the
// size they show with: they are captioned as they show, in the language chosen since
// they were last shown. A window manager frames a dialog only after it is shown, so
// this also runs on a virtual screen with one (`velk_gui_tests.gestor_ventanas`).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <string>

#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/pantalla.h"
#include "gui/scheme/frmOrugc.h"

namespace velk::prueba {
namespace {

using DialogosSobreLaPrincipal = PruebaApp;

TEST_F(DialogosSobreLaPrincipal, CentradosParaElTamanoConQueSeMuestran) {
    frmMain* f = nullptr;
    frmOrugc* e = fAbrirDemostracion(carpeta / "cuenca", f, [](frmMain& m) { pConectarShell(m); });
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([f] { return fEnmarcada(f); }, 30000));
    if (QGuiApplication::platformName() != "offscreen")
        static_cast<void>(QTest::qWaitFor([f] { return !f->windowHandle()->frameMargins().isNull(); }, 10000));
    struct Caso {
        const char* nombre;
        std::function<void()> abrir;
    } casos[] = {
        {"EPS options", [&] {
             interaccion.archivos.push_back((carpeta / "esquema.eps").string());
             e->mnuExportarEPS->trigger();
         }},
        {"resource-value delta", [&] { e->mnuValRec[2]->trigger(); }},
    };
    // English, Spanish again, and English again: each language its own captions and
    // size.
    for (int idioma : {2, 1, 2}) {
        e->mnuHerrIdioma_Click(idioma);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + ", language " + std::to_string(idioma));
            bool visto = false;
            QTimer vigia;
            vigia.setInterval(0);
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                QWidget* d = QApplication::activeModalWidget();
                if (!d || !d->isVisible()) return;
                vigia.stop();
                // Framed and placed, and its layout's size taken.
                EXPECT_TRUE(QTest::qWaitFor([d] { return fEnmarcada(d); }, 30000)) << d->objectName().toStdString();
                // A starved window manager may tell the borders later still.
                if (QGuiApplication::platformName() != "offscreen")
                    static_cast<void>(
                        QTest::qWaitFor([d] { return !d->windowHandle()->frameMargins().isNull(); }, 3000));
                for (int i = 0; i < 3; ++i) QApplication::processEvents();
                // Centred over the main window, as far as the screen lets it.
                const QRect marco = d->windowHandle()->frameGeometry(), area = fAreaPantalla(d);
                QRect sobre(QPoint(), marco.size());
                sobre.moveCenter(f->windowHandle()->frameGeometry().center());
                sobre.moveLeft(std::max(area.left(), std::min(sobre.left(), area.right() + 1 - sobre.width())));
                sobre.moveTop(std::max(area.top(), std::min(sobre.top(), area.bottom() + 1 - sobre.height())));
                EXPECT_LE((marco.center() - sobre.center()).manhattanLength(), 4)
                    << d->objectName().toStdString() << ": centre " << marco.center().x() << ", "
                    << marco.center().y() << ", over the main window " << sobre.center().x() << ", "
                    << sobre.center().y();
                visto = true;
                d->close();
            });
            vigia.start();
            // After the file chooser the window system may have activated no window yet.
            QApplication::setActiveWindow(nullptr);
            c.abrir();
            vigia.stop();
            EXPECT_TRUE(visto);
        }
    }
}

}  // namespace
}  // namespace velk::prueba
