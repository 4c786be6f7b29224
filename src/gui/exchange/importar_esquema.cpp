// The scheme window's imports of outside schemes ("*.re2", "*.red"), which the main
// window's import items call on a fresh scheme window once the file is chosen.

#include <QApplication>

#include "core/app/historial.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/session/importar_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/frmMain.h"
#include "gui/app/panel_elementos.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/superficie.h"

namespace velk {

namespace {

// Reads, draws and reads back the chosen scheme, as the tool `caseimport` does (its
// kind by its name). A failure has shown its message; the case
// globals are then left so that the main window closes this window and reports it.
void pImportar(frmOrugc& f, const std::string& ruta) {
    if (ruta.empty()) {
        gExito = 1;  // nothing chosen: nothing to report
        return;
    }
    bool bien = false;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The messages of a refused scheme show over an empty canvas, not over the
        // part of the drawing read before the fault.
        f.Picture1->pEnPreparacion(true);
        struct Espera {
            frmOrugc& f;
            ~Espera() {
                f.Picture1->pEnPreparacion(false);
                QApplication::restoreOverrideCursor();
            }
        } espera{f};
        bien = fImportarEsquemaExterno(ruta);
    }
    if (!bien) {
        gTipoEsquema.clear();
        gExito = 0;
        return;
    }
    if (gFrmMain) pElegirModo(*gFrmMain);
    f.pNombresIdiomaFRMd();
    f.pDibujarEsquema();
    f.setWindowTitle(QString::fromStdString(fTexto(92) + gTituloCaso + " (" + gArchFisico + ")"));
    f.pSetearNombresArch();
    pActualizarHistorial(ruta);
    if (gFrmMain) {
        gFrmMain->pCargarHistorial();
        pLlenarComboClasesMain(*gFrmMain);
    }
    f.setWindowTitle(QString::fromStdString(fTexto(92) + gTituloCaso + " (" + gArchFisico + ")"));
    gExito = 1;
}

}  // namespace

void frmOrugc::mnuImportarATsim_Click(const std::string& ruta) { pImportar(*this, ruta); }

void frmOrugc::mnuImportarATopti_Click(const std::string& ruta) { pImportar(*this, ruta); }

}  // namespace velk
