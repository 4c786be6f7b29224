#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <cstdio>

#include "gui/base/desmontaje.h"

namespace {

// A warning of Qt (a failed connection, a painter misused, a layout fault...) fails
// the test that printed it, so that such faults cannot hide in the output.
void pMensajeQt(QtMsgType tipo, const QMessageLogContext&, const QString& mensaje) {
    const QByteArray texto = mensaje.toLocal8Bit();
    // The offscreen platform's notes on what it cannot do (raise a window, pass on
    // size hints) say nothing about the program.
    if (mensaje.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (tipo == QtDebugMsg || tipo == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", texto.constData());
        return;
    }
    ADD_FAILURE() << "Qt message: " << texto.constData();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // As the program's start-up: a window being destroyed runs no check of its own.
    velk::pVigilarDesmontaje();
    ::testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(pMensajeQt);
    return RUN_ALL_TESTS();
}
