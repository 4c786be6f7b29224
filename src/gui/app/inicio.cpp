// Start-up of the program.

#include <QAction>
#include <QThreadPool>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/base/textos.h"
#include "core/scheme/dibujo.h"
#include "gui/app/frmMain.h"
#include "gui/base/desmontaje.h"
#include "gui/base/iconos.h"
#include "gui/base/pantalla.h"
#include "gui/base/rotulos.h"

namespace velk {

frmMain* pIniciarPrograma(const std::string& carpetaPrograma, const std::string& carpetaConfig,
                          const std::string& lineaComandos, const std::function<void(frmMain&)>& conectar) {
    // The folders come first: the main window's load step reads its placement from
    // the configuration folder.
    pArmarRutasPrograma(carpetaPrograma, carpetaConfig);
    gLineaComandos = lineaComandos;

    // The icon theme and the program's icon before the first window.
    pPrepararIconos();
    // Qt splits a tall fill (a vertical tool bar, a scroll bar) among the threads of its
    // shared pool, one per core; the program paints windows, not posters: starting
    // those threads (and the page-table flushes every thread adds) costs more than the
    // fills gain. The program starts no work of its own in that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Whatever window opens, its whole frame lies on the screen.
    pTodasLasVentanasEnPantalla();
    // A window being destroyed runs no check of a box it held the focus in.
    pVigilarDesmontaje();
    auto* f = new frmMain;
    f->setAttribute(Qt::WA_DeleteOnClose);
    gFrmMain = f;
    if (conectar) conectar(*f);
    f->show();

    gIdioma = 1;
    gIdiomaAplicado = 0;
    pMarcarIdioma(f->mnuHerrIdiomas, 1);

    pLeerArchIni();
    // Drawing options of a fresh session: arrows only where needed, and ask before a node.
    gDibujarSiempreFlechas = 0;
    pNombresIdiomaMDI(*f, false);
    gPreguntarAntesDeNudo = -1;

    // Chart panel: the value table button is on; the risk and state charts wait for a case.
    f->fBotonGrafico(6)->setEnabled(true);
    for (int i = 6; i <= 12; ++i) f->fItemGraficar(i)->setEnabled(false);

    if (!gLineaComandos.empty()) f->mnuArchAbrir_Click();
    return f;
}

}  // namespace velk
