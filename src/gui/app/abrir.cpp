#include "gui/app/abrir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "core/app/aplicacion.h"
#include "core/app/historial.h"
#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/base/ventana_principal.h"
#include "core/case/tablas.h"
#include "core/exchange/importar_esquema.h"
#include "core/session/abrir.h"
#include "gui/app/frmGeneral.h"
#include "gui/app/frmMain.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "gui/app/panel_elementos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/exchange/exportar_datos.h"
#include "gui/economics/valor_recurso_qt.h"
#include "gui/charts/panel_grafico_qt.h"
#include "gui/exchange/exportar_esquema.h"
#include "gui/runs/conectar_resultados.h"
#include "gui/scheme/dialogos_esquema.h"
#include "gui/scheme/frmImagenes.h"

namespace velk {

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }

// What follows the reading of a case, on the scheme window and the main window.
void pTrasLeer(frmMain& f, const std::string& ruta, bool reapertura) {
    pElegirModo(f);
    if (!gFrmOrugc) return;
    gFrmOrugc->pNombresIdiomaFRMd();
    gFrmOrugc->pAplicarVistaGuardada(reapertura);
    gFrmOrugc->pDibujarEsquema();
    gFrmOrugc->fWidget()->setWindowTitle(fQ(fTexto(92) + gTituloCaso + " (" + ruta + ")"));
    // The class list as the captions left it; only the side panel's width follows the
    // view just applied.
    if (gFrmOrugc->fLlenaClasesMain() && gFrmMain == &f)
        f.pAjustarAnchoPanelLateral();
    else
        pLlenarComboClasesMain(f);
    gFrmOrugc->pSetearNombresArch();
    // The scheme is drawn without a background picture that does not load: said once.
    pAvisarImagenesQueNoCargan();
}

std::string fSinComillas(std::string s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

void pElegirModo(frmMain& f) {
    QRadioButton* opcion = gModo == "Opti" ? f.OBopti : f.OBsim;
    const bool antes = f.frModo->isEnabled();
    f.frModo->setEnabled(true);
    if (opcion->isChecked()) {
        // Selecting it again passes the mode on all the same.
        opcion->setAutoExclusive(false);
        opcion->setChecked(false);
        opcion->setAutoExclusive(true);
    }
    opcion->setChecked(true);
    f.frModo->setEnabled(antes);
}

std::string fElegirCasoAbrir() {
    if (!gLineaComandos.empty()) {
        // The command-line case is opened once, by start-up.
        const std::string ruta = fRutaAbsoluta(fSinComillas(gLineaComandos));
        gLineaComandos.clear();
        return ruta;
    }
    PedidoArchivo pedido;
    pedido.titulo = fTexto(1724);
    pedido.filtro = "Esquema de simulación (*.rhs)|*.rhs|Esquema de optimización (*.rho)|*.rho";
    pedido.carpetaInicial = gCarpetaCaso;
    const std::optional<std::string> elegido = fInteraccion().fElegirArchivoAbrir(pedido);
    return elegido ? fRutaAbsoluta(*elegido) : std::string();
}

void pArchAbrir(frmMain& f, const std::string& ruta) {
    gEsquemaPropio = "SI";
    if (ruta.empty() || !fLeerCasoDeRuta(ruta, false)) {
        gTipoEsquema.clear();
        return;
    }
    pActualizarHistorial(ruta);
    f.pCargarHistorial();
    pTrasLeer(f, ruta, false);
}

void pAbrirCasoMain(frmMain& f) {
    if (gNumDocumentos > 0) {
        fMensaje(fTexto(84));
        return;
    }
    // The file first: a cancelled chooser leaves no window behind it.
    const std::string ruta = fElegirCasoAbrir();
    if (ruta.empty()) return;
    f.CasoNuevo = 0;
    gTipoEsquema.clear();
    gModificado = 0;
    f.pCrearVentanaEsquema();
    if (!gFrmOrugc) return;
    pArchAbrir(f, ruta);
    if (!gTipoEsquema.empty()) {
        if (f.ganchos.pIniciarEstadoGrafico) f.ganchos.pIniciarEstadoGrafico();
        pElegirAccion(f, 2);
    } else {
        f.pDescargarVentanaEsquema();
    }
}

void pReabrirCasoMain(frmMain& f, int indice) {
    f.CasoNuevo = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    f.pCrearVentanaEsquema();
    if (!gFrmOrugc) return;
    const bool enLista = indice >= 1 && indice <= gNumHistorial;
    // An entry kept as it was given (by a former version) is opened by its full path.
    const std::string ruta = enLista ? fRutaAbsoluta(gHistorial[indice]) : std::string();
    gModificado = 0;
    if (ruta.empty() || !fExisteArchivo(ruta)) {
        fMensaje(fTexto(1401) + "\r(" + ruta + ")", Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        f.pDescargarVentanaEsquema();
        return;
    }
    const bool externo = fEsEsquemaExterno(ruta);
    if (externo ? !fReabrirEsquemaExterno(ruta) : !fLeerCasoDeRuta(ruta, true)) {
        // Nothing half-read stays, and no empty window.
        gTipoEsquema.clear();
        f.pDescargarVentanaEsquema();
        return;
    }
    // An outside scheme is drawn in the view the window loaded with, as its import drew it.
    pTrasLeer(f, externo ? gArchFisico : ruta, !externo);
    // The case goes to the top by its full path; an entry kept relative goes with any
    // other entry naming it, so that the list holds the case once.
    pActualizarHistorial(ruta);
    f.pCargarHistorial();
    if (f.ganchos.pIniciarEstadoGrafico) f.ganchos.pIniciarEstadoGrafico();
    pElegirAccion(f, 2);
}

void pCerrarCasoMain(frmMain& f) {
    for (int i : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 26, 28, 30, 32, 34})
        f.fBoton(i)->setEnabled(false);
    f.fBoton(1)->setEnabled(true);
    f.fBoton(2)->setEnabled(true);
    f.frAccion->setEnabled(false);
    f.frMensajes->setEnabled(false);
    {
        const bool antes = f.CBaccion->blockSignals(true);
        f.CBaccion->clear();
        f.CBaccion->blockSignals(antes);
    }
    f.Lmensajes->clear();
    for (QRadioButton* o : {f.OBsim, f.OBopti}) {
        const bool antes = o->blockSignals(true);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        o->blockSignals(antes);
    }
    f.fPanel(2)->setText(QString::fromStdString(fTexto(530)) + ": x=    ; y=            ");
    f.fPanel(1)->clear();
    f.fPanel(3)->clear();
    f.CBcerrarSelec_Click();
    f.PictureGrafico->hide();
    f.PictureGrafico->setFixedHeight(frmMain::kAltoPanelGrafico / kTwipsPorPixel);
    f.fBoton(14)->setChecked(false);
    f.fBoton(15)->setChecked(false);
    if (f.ganchos.pDescargarSatelites) f.ganchos.pDescargarSatelites();
    pCerrarCaso();
    f.pBotonEditarGrafico(false);
    gIdiomaAplicado = gIdioma;
}

void pConectarShell(frmMain& f) {
    pConectarPanel(f);
    pConectarPanelGrafico(f);
    pConectarDialogosEsquema(f);
    pConectarExportacion();
    pConectarExportacionDatos(f);
    pConectarValorRecurso(f);
    pConectarPropEco(f);
    pConectarResultados(f);
    f.ganchos.pAbrirCaso = [&f] { pAbrirCasoMain(f); };
    f.ganchos.pReabrirCaso = [&f](int i) { pReabrirCasoMain(f, i); };
    f.ganchos.pMostrarGeneral = [] { pMostrarGeneral(); };
}

}  // namespace velk
