// velk: planning and management of water-resource systems.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "core/app/programas.h"
#include "gui/app/abrir.h"
#include "gui/app/frmMain.h"
#include "gui/app/lanzador_qt.h"
#include "gui/base/interaccion_qt.h"
#include "gui/scheme/guardar_esquema.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("velk");
    velk::InteraccionQt interaccion;
    velk::pUsarInteraccion(&interaccion);
    velk::LanzadorQt lanzador;
    velk::pUsarLanzador(&lanzador);

    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    const QStringList argumentos = QApplication::arguments();
    const QString caso = argumentos.size() > 1 ? argumentos[1] : QString();

    velk::frmMain* principal = velk::pIniciarPrograma(QApplication::applicationDirPath().toStdString(),
                                                      config.toStdString(), caso.toStdString(), [](velk::frmMain& f) {
                                                          velk::pConectarShell(f);
                                                          velk::pConectarArchivoEsquema();
                                                      });
    interaccion.pPadre(principal);
    QObject::connect(principal, &velk::frmMain::terminado, &app, &QApplication::quit, Qt::QueuedConnection);
    int r = app.exec();
    velk::pUsarLanzador(nullptr);
    velk::pUsarInteraccion(nullptr);
    return r;
}
