// velk: planning and management of water-resource systems.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/app/programas.h"
#include "core/base/monton.h"
#include "gui/app/abrir.h"
#include "gui/app/frmMain.h"
#include "gui/app/lanzador_qt.h"
#include "gui/base/interaccion_qt.h"
#include "gui/scheme/guardar_esquema.h"

namespace {

// Before the program's own initialisers (its case and drawing tables). Start-up
// fills about 4 MB of heap: the heap's first large step is laid on 2 MiB pages where
// the kernel has them (a thousand page faults fewer). Blocks under 4 MiB come from
// the heap (the window's backing store among them, and large buffers made again on
// each redraw are not mapped and faulted in anew each time); free memory at the top
// of the heap is handed back once it passes 8 MiB, and later steps are the usual
// ones. Only with glibc's allocator; VELK_SIN_PAGINAS_GRANDES=1 leaves out the step
// on 2 MiB pages (core/base/monton.h).
#if defined(__GLIBC__)
__attribute__((constructor(101))) void pPrepararMonton() {
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
    velk::pMontonEnPaginasGrandes(8 * 1024 * 1024);
    mallopt(M_TOP_PAD, 128 * 1024);
}
#endif

}  // namespace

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
