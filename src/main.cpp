// velk: planning and management of water-resource systems.

#include <QApplication>
#include <QMainWindow>

#include "gui/base/interaccion_qt.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("velk");
    velk::InteraccionQt interaccion;
    velk::pUsarInteraccion(&interaccion);

    QMainWindow ventana;
    ventana.setWindowTitle("velk");
    ventana.resize(900, 650);
    ventana.show();
    int r = app.exec();
    velk::pUsarInteraccion(nullptr);
    return r;
}
