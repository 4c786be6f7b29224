/*
 * Ties the menus of the scheme window to the result viewers, and the main window's hooks to the
 * demand results window. The menu part waits as a function in frmOrugc::ganchos.alCargar, while
 * the hooks are set at once on the given main window.
 */
#include "gui/runs/conectar_resultados.h"

#include <QAction>

#include "core/runs/visores.h"
#include "gui/app/frmMain.h"
#include "gui/runs/frmUsosResultados.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

namespace {

void pConectarMenusResultados(frmOrugc& ventana) {
    for (int i = 0; i <= 11; ++i)
        QObject::connect(ventana.mnuVerArchDatos[i], &QAction::triggered, &ventana, [i] { mnuVerArchDatos_Click(i); });
    for (int i = 0; i <= 7; ++i)
        QObject::connect(ventana.mnuVerArchResultados[i], &QAction::triggered, &ventana,
                         [i] { mnuVerArchResultados_Click(i); });
    QObject::connect(ventana.mnuResGraficosFluCrear, &QAction::triggered, &ventana,
                     [] { mnuResGraficosFluCrear_Click(); });
    // The menu's form of the opening command (the tool bar's goes through the hook).
    QObject::disconnect(ventana.mnuVerResultUsos, &QAction::triggered, nullptr, nullptr);
    QObject::connect(ventana.mnuVerResultUsos, &QAction::triggered, &ventana, [] { pVerResultadosUsos(false); });
}

}  // namespace

void pConectarResultados(frmMain& f) {
    bool conectado = false;
    // The entry is recognised by its function pointer, which target() can give back; a lambda has
    // a type of its own and would not be found this way.
    for (const auto& g : frmOrugc::ganchos.alCargar)
        if (auto* p = g.target<void (*)(frmOrugc&)>(); p && *p == &pConectarMenusResultados) conectado = true;
    if (!conectado) frmOrugc::ganchos.alCargar.push_back(&pConectarMenusResultados);

    f.ganchos.pVerIndicadores = [] { pVerResultadosUsos(true); };
    // The hook already in place is copied and called first, so what other parts unload is still
    // unloaded.
    auto descargar = f.ganchos.pDescargarSatelites;
    f.ganchos.pDescargarSatelites = [descargar] {
        if (descargar) descargar();
        pDescargarResultadosUsos();
    };
}

}  // namespace velk
