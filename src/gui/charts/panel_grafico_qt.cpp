#include "gui/charts/panel_grafico_qt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <exception>

#include "core/app/aplicacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/base/ventana_principal.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/charts/configurar_grafico.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/grafico_flujo.h"
#include "core/charts/grafico_riesgo.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/charts/tipos_grafico.h"
#include "core/eps/grafico_eps_modelo.h"
#include "core/scheme/comandos.h"
#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/charts/frmGraRiesgo.h"
#include "gui/charts/frmHojaExcel.h"
#include "gui/charts/grafico_qt.h"
#include "gui/charts/pasos_grafico.h"
#include "gui/exchange/exportar_esquema.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

namespace {

constexpr int kTw = kTwipsPorPixel;

QString fT(int n) { return QString::fromStdString(fTexto(n)); }
QString fAyuda(int n) { return fSinMarcador(fT(n)); }

template <class F>
void pPaso(F&& paso) {
    pPasoGrafico(std::forward<F>(paso));
}
using CursorEspera = CursorEsperaGrafico;

// The widths the value table's layout reads: the main window's and the scheme
// window's, in twips.
std::int32_t fAnchoVentana(const frmMain& f) { return f.width() * kTw; }
std::int32_t fAnchoEsquema() {
    if (!gFrmOrugc || !gFrmOrugc->fWidget()) return 0;
    return gFrmOrugc->fWidget()->width() * kTw;
}

frmOrugc* fEsquema() { return dynamic_cast<frmOrugc*>(gFrmOrugc); }

// Shows the value table when hidden, hides it when shown; from the tool bar button
// it is laid out again first.
void pAlternarTabla(const frmMain& f, bool desdeBoton) {
    pPaso([&] {
        if (gTablaVisible != 0)
            pOcultarTablaValores();
        else
            pMostrarTablaValores(desdeBoton, fAnchoVentana(f), fAnchoEsquema());
    });
}

// Utilities items by key.
int fItemUtilidad(const QString& clave) {
    static const char* const kClaves[] = {"", "Minimos", "Medias", "Maximos", "Objetivos"};
    for (int i = 1; i <= 4; ++i)
        if (clave == kClaves[i]) return i;
    return 0;
}

}  // namespace

void pRotularPanelGrafico(frmMain& f, bool conCaso) {
    for (auto [i, n] : {std::pair{1, 941}, {2, 942}, {3, 944}, {4, 943}, {8, 945}, {10, 971}, {12, 975}, {13, 917},
                        {15, 976}, {16, 977}, {17, 978}})
        f.fBotonGrafico(i)->setToolTip(fAyuda(n));
    f.fBotonGrafico(6)->setToolTip(fAyuda(fTextoVerTabla()));

    for (auto [i, n] : {std::pair{1, 922}, {2, 923}, {3, 924}, {4, 925}, {5, 926}, {6, 163}})
        f.fItemGraficar(i)->setText(fT(n));
    for (auto [i, n] : {std::pair{8, 928}, {9, 929}, {11, 930}, {12, 931}})
        f.fItemGraficar(i)->setText("  " + fT(n));
    if (conCaso && gNumDocumentos == 1 && gFrmOrugc) {
        for (auto [i, r] : {std::pair{1, 3}, {2, 4}, {3, 6}, {5, 5}})
            f.fItemGraficar(i)->setEnabled(gFrmOrugc->fArchResultadoHabilitado(r));
        for (auto [i, k] : {std::pair{8, 1}, {9, 2}, {11, 3}, {12, 4}})
            f.fItemGraficar(i)->setEnabled(gFrmOrugc->fRiesgoExiste(k));
    }
    for (int i : {1, 2, 3, 4, 6, 7}) f.fItemUtilidades(i)->setText(fT(fTextoUtilidad(i)));

    // The chosen series keeps its name under the new language's heading.
    if (gSerieActual > 0 && gPanelGrafico.serieElegidaVisible) gPanelGrafico.serieElegida = fCaptionSerie(gSerieActual);
    if (f.fPanelGraficoConstruido()) pRotularWidgetsPanelGrafico(f);
    f.mnuGraficoSacar->setText(fT(1097));
}

void pRotularWidgetsPanelGrafico(frmMain& f) {
    f.LBarraGrafico->setText(fT(520));
    f.TgraficoGraficar->setText(fT(910));
    f.TgraficoGraficar->setToolTip(fAyuda(911));
    f.fBotonTgrafico(2)->setText(fT(914));
    f.TgraficoUtilidades->setText(fT(912));
    f.TgraficoUtilidades->setToolTip(fAyuda(913));
    f.fBotonTgrafico(5)->setText(fT(970));
    f.fBotonTgrafico(6)->setText(fT(915));
    f.fBotonTgrafico(6)->setToolTip(fAyuda(916));
    f.LserieElegida->setText(gPanelGrafico.serieElegida.empty() ? fT(968)
                                                                 : QString::fromStdString(gPanelGrafico.serieElegida));
}

}  // namespace velk

namespace velk {

void pReflejarPanelGrafico(frmMain& f) {
    const auto& p = gPanelGrafico;
    for (int i = 1; i <= kNumBotonesBarraGrafico; ++i)
        if (!f.fBotonGrafico(i)->isSeparator()) f.fBotonGrafico(i)->setEnabled(p.habilitado[i]);
    for (int i = 1; i <= 4; ++i) f.fBotonGrafico(i)->setChecked(p.tipoPresionado == i);
    f.fBotonGrafico(kBotonVerTabla)->setChecked(p.verTablaPresionado);
    f.fBotonGrafico(kBotonVerTabla)->setToolTip(fAyuda(fTextoVerTabla()));

    // (Widgets not built yet take this state when they are.)
    const bool widgets = f.fPanelGraficoConstruido();
    if (widgets) {
        f.LserieElegida->setText(p.serieElegida.empty() ? fT(968) : QString::fromStdString(p.serieElegida));
        f.LserieElegida->setVisible(p.serieElegidaVisible);
        f.TgraficoUtilidades->setEnabled(p.utilidadesHabilitado);
    }
    f.fItemUtilidades(1)->setEnabled(p.minimosHabilitado && p.itemsPeriodoHabilitados);
    f.fItemUtilidades(2)->setEnabled(p.itemsPeriodoHabilitados);
    f.fItemUtilidades(3)->setEnabled(p.maximosHabilitado && p.itemsPeriodoHabilitados);
    f.fItemUtilidades(6)->setEnabled(p.itemsPeriodoHabilitados);
    f.fItemUtilidades(4)->setVisible(p.objetivosVisible);
    for (int i : {1, 2, 3, 4, 6, 7}) {
        QAction* a = f.fItemUtilidades(i);
        a->setCheckable(true);
        a->setChecked(i == 7 ? gTablaVisible != 0 : i == 6 ? p.valoresMostrados : p.utilidadMostrada == i);
        a->setText(fT(fTextoUtilidad(i)));
    }

    f.mnuGraficoValor->setText(QString::fromStdString(p.valorPunto));
    f.mnuGraficoValor->setVisible(p.valorPuntoVisible);
    f.mnubobq->setVisible(p.valorPuntoVisible);

    // The check mark of the kind shown, here and in the scheme window.
    for (auto [item, tipo] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 4}})
        f.fItemGraficar(item)->setChecked(p.marcaTipo == tipo);
    if (frmOrugc* e = fEsquema()) {
        for (auto [a, tipo] : {std::pair{e->mnuResGraficosFlu, 1}, {e->mnuResGraficosEco, 2}, {e->mnuResGraficosPVM, 3},
                               {e->mnuResGraficosVM, 4}, {e->mnuResGraficosRiesgo->menuAction(), 5}}) {
            a->setCheckable(true);
            a->setChecked(p.marcaTipo == tipo);
        }
    }

    // The panel's height (the table adds its band) and the chart once a kind is drawn.
    // Only a change of the core's height moves the panel (a splitter drag reaches the
    // core through the resize).
    const QVariant antes = f.PictureGrafico->property("velkAlto");
    if (antes.isValid() && antes.toInt() != p.alto) f.PictureGrafico->setFixedHeight((std::max(p.alto, 2332) + kTw / 2) / kTw);
    f.PictureGrafico->setProperty("velkAlto", p.alto);
    if (widgets) f.MSChart1->setVisible(gTipoGrafico > 0 && !p.graficoOculto);
}

void pReflejarTablaValores(frmMain& f) {
    const auto& t = gTablaValores;
    Grilla& g = *f.MSFlexGrid1;
    g.setUpdatesEnabled(false);
    g.pFijarRows(std::max(t.filas, 2));
    g.pFijarCols(std::max(t.columnas, 2));
    g.pFijarFixedRows(1);
    g.pFijarFixedCols(1);
    QFont negrita = g.font();
    negrita.setBold(true);
    for (int r = 0; r < t.filas; ++r) {
        for (int c = 0; c < t.columnas; ++c) {
            g.pFijarTextMatrix(r, c, QString::fromStdString(t.fTexto(r, c)));
            if (QTableWidgetItem* it = g.item(r, c)) {
                const bool titulo = t.negrita(r, c) != 0;
                it->setFont(titulo ? negrita : g.font());
                it->setTextAlignment(titulo ? Qt::AlignCenter : (r == 0 || c == 0 ? Qt::AlignLeft : Qt::AlignRight) |
                                                                    Qt::AlignVCenter);
            }
        }
        if (t.fAlto(r) > 0) g.setRowHeight(r, std::max(t.fAlto(r) / kTw, g.fontMetrics().height() + 2));
    }
    for (int c = 0; c < t.columnas; ++c) g.pFijarColWidth(c, t.fAncho(c));
    g.setFixedHeight(std::min<int>(t.alto, gAltoBarraGrafico) / kTw);
    g.setMaximumWidth(t.ancho / kTw + 2);
    g.setUpdatesEnabled(true);
    g.setVisible(gTablaVisible != 0 && !gPanelGrafico.graficoOculto);
}

namespace {

// While the panel is closed its value table and chart are not kept up to date: a
// notice only marks them, and they follow the core's state when the panel (or the
// chart) is shown, or when something reads them.
const char* const kTablaPendiente = "velkTablaPendiente";
const char* const kDibujoPendiente = "velkDibujoPendiente";

bool fPendiente(const frmMain& f, const char* cual) { return f.PictureGrafico->property(cual).toBool(); }
void pMarcarPendiente(frmMain& f, const char* cual, bool pendiente) {
    if (fPendiente(f, cual) != pendiente) f.PictureGrafico->setProperty(cual, pendiente);
}

bool fGraficoALaVista(const frmMain& f) { return !f.PictureGrafico->isHidden() && !f.MSChart1->isHidden(); }

// A marked table is filled now.
void pTablaAlDia(frmMain& f) {
    if (!fPendiente(f, kTablaPendiente)) return;
    pMarcarPendiente(f, kTablaPendiente, false);
    pReflejarTablaValores(f);
}

// The table and the chart once the panel shows them.
void pPanelAlDia(frmMain& f) {
    if (f.PictureGrafico->isHidden()) return;
    pTablaAlDia(f);
    if (fGraficoALaVista(f) && fPendiente(f, kDibujoPendiente)) {
        pMarcarPendiente(f, kDibujoPendiente, false);
        f.MSChart1->pProgramarRedibujo();
    }
}

}  // namespace

void pCopiarGrafico(frmMain& f) {
    GraficoQt& g = *f.MSChart1;
    const bool marcado = fPendiente(f, kDibujoPendiente);
    pMarcarPendiente(f, kDibujoPendiente, false);
    if (marcado || g.fRedibujoPendiente() || g.fDibujos() == 0) g.pDibujarModelo();
    auto* datos = new QMimeData;
    datos->setImageData(g.toPixmap(std::max(g.width(), 640), std::max(g.height(), 240)).toImage());
    datos->setText(g.fTextoValores());
    QApplication::clipboard()->setMimeData(datos);
}

void Toolbar4_ButtonClick(frmMain& f, const QString& clave) {
    if (clave == "BarrasApi" || clave == "Barras" || clave == "LineasApi" || clave == "Lineas") {
        pPaso([&] { pBotonTipoGrafico(clave.toStdString()); });
    } else if (clave == "EditarGrafico") {
        if (gGanchosGrafico.pMostrarGraOpciones) pPaso(gGanchosGrafico.pMostrarGraOpciones);
    } else if (clave == "VerTabla") {
        pAlternarTabla(f, true);
    } else if (clave == "ExportarEPS") {
        if (!fPedirArchivoExportar(gArchEpsGrafico, 1723, "Encapsulated postcript (*.eps)|*.eps")) return;
        // The writer shows its own closing message or names the file it could not write.
        CursorEspera cursor;
        pPaso([] { pExportarGraficoMostradoEPS(gArchEpsGrafico); });
    } else if (clave == "CopiarImagen") {
        pPaso([&] { pCopiarGrafico(f); });
    } else if (clave == "HojaExcel") {
        if (f.ganchos.pMostrarHojaExcel) pPaso(f.ganchos.pMostrarHojaExcel);
    } else if (clave == "Atras" || clave == "Adelante") {
        CursorEspera cursor;
        pPaso([&] { pMoverVentanaGrafico(clave == "Atras" ? -1 : 1); });
    }
    // "Media" and any other key: nothing.
    pReflejarPanelGrafico(f);
}

void Tgrafico_ButtonMenuClick(frmMain& f, const QString& clave) {
    CursorEspera cursor;
    if (const int item = fItemUtilidad(clave)) {
        pPaso([&] { pUtilidad(item); });
    } else if (clave == "Valores") {
        pPaso([] { pValoresEnGrafico(); });
    } else if (clave == "Tabla") {
        pAlternarTabla(f, false);
    } else if (!clave.isEmpty()) {
        pPaso([&] { pMenuGraficar(clave.toStdString()); });
    }
    pReflejarPanelGrafico(f);
}

namespace {

// The result chart commands of the scheme window's "Resultados" menu.
void pConectarMenusGrafico(frmOrugc& w) {
    if (w.mnuResGraficosFlu->property("velkGrafico").toBool()) return;
    w.mnuResGraficosFlu->setProperty("velkGrafico", true);
    const std::pair<QAction*, void (*)()> comandos[] = {{w.mnuResGraficosFlu, &mnuResGraficosFlu_Click},
                                                        {w.mnuResGraficosEco, &mnuResGraficosEco_Click},
                                                        {w.mnuResGraficosPVM, &mnuResGraficosPVM_Click},
                                                        {w.mnuResGraficosVM, &mnuResGraficosVM_Click}};
    for (auto [a, comando] : comandos) {
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, &w, [a, comando] {
            pPaso(comando);
            // The check mark follows the kind shown, not the click.
            if (gFrmMain) pReflejarPanelGrafico(*gFrmMain);
        });
    }
    w.mnuResGraficosRiesgo->menuAction()->setCheckable(true);

    // The element pop-up's "Gráfico de flujo": the selected element's series.
    for (int i = 1; i <= 8; ++i) {
        QObject::connect(w.mnuGraficoFlujoVol[i], &QAction::triggered, &w, [i] {
            const ElementoDibujo s = fSeleccion();
            const long k = fIndiceSeleccionado();
            if (k == 0) return;
            const bool esLinea = s.tipo == 1;
            const std::string nombre = esLinea ? gEtiqLineaTexto[k] : gEtiqNudoTexto[k];
            pPaso([&] { mnuGraficoFlujoVol_Click(i, s.clase, esLinea, nombre); });
            if (gFrmMain) pReflejarPanelGrafico(*gFrmMain);
        });
    }

    // "Gráficos de riesgo": opening it chooses the risk kind; its items draw.
    QObject::connect(w.mnuResGraficosRiesgo, &QMenu::aboutToShow, &w, [] {
        pPaso([] { mnuResGraficosRiesgo_Click(); });
        if (gFrmMain) gFrmMain->show();
    });
    for (int i : {0, 1, 3, 4}) {
        QObject::connect(w.mnuResGraficosRiesgo1[i], &QAction::triggered, &w, [i] {
            pPaso([i] { mnuResGraficosRiesgo1_Click(i); });
            if (gFrmMain) pReflejarPanelGrafico(*gFrmMain);
        });
    }
}

}  // namespace

void pConectarPanelGrafico(frmMain& f) {
    // The value table and the point value in the user's regional form, digits grouped.
    gFormaRegionalTabla = [](double valor, int decimales) {
        QLocale local;
        local.setNumberOptions(local.numberOptions() & ~QLocale::OmitGroupSeparator);
        return local.toString(valor, 'f', decimales).toStdString();
    };
    // The hooks of the core's chart routines.
    gGanchosGrafico.pMostrarGraOpciones = [&f] {
        if (f.ganchos.pMostrarGraOpciones) f.ganchos.pMostrarGraOpciones();
    };
    gGanchosGrafico.pOcultarGraOpciones = [&f] {
        if (f.ganchos.pOcultarGraOpciones) f.ganchos.pOcultarGraOpciones();
    };
    gGanchosGrafico.pMostrarPanel = [&f] {
        if (frmOrugc* e = fEsquema()) {
            if (!e->mnuBarraGrafico->isChecked()) e->mnuBarraGrafico_Click();
        } else {
            f.PictureGrafico->show();
            f.fBoton(15)->setChecked(true);
        }
    };
    gGanchosGrafico.pCursorEspera = [](bool espera) {
        if (espera)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    gGanchosGrafico.pHerramientaSeleccion = [&f] {
        if (f.CBaccion->count() > 2) f.CBaccion->setCurrentIndex(2);
    };
    gGanchosGrafico.pBotonOpcionesGrafico = [&f](bool habilitado) { f.fBoton(28)->setEnabled(habilitado); };
    // The risk chart's element dialog, with the arrow over it while the command's
    // hourglass is up; then its levels are chosen on the series format dialog's
    // "Orden" page.
    gGanchosGrafico.fElegirElementoRiesgo = [&f] {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool aceptado = fElegirElementoRiesgo(&f);
        QApplication::restoreOverrideCursor();
        return aceptado;
    };
    gGanchosGrafico.pMostrarSeriesElemento = [&f](const std::string&) {
        if (f.ganchos.pPaginaGraOpciones) f.ganchos.pPaginaGraOpciones(kPaginaSeriesGraOpciones);
        if (f.ganchos.pMostrarGraOpciones) f.ganchos.pMostrarGraOpciones();
    };

    // The main window's chart hooks.
    f.ganchos.pIniciarEstadoGrafico = [&f] { pIniciarEstadoGrafico(fAnchoVentana(f), fAnchoEsquema()); };
    f.ganchos.fTipoGrafico = [] { return static_cast<int>(gTipoGrafico); };
    f.ganchos.pCopiarBloqueGrilla = [&f] {
        std::int16_t todaTabla = 0;
        pTablaAlDia(f);
        pCopiarBloqueGrilla(*f.MSFlexGrid1, 0, todaTabla);
    };
    f.ganchos.pMostrarHojaExcel = [&f] { pMostrarHojaExcel(f); };
    f.alPulsarBotonGrafico = [&f](const QString& clave) { Toolbar4_ButtonClick(f, clave); };
    f.alElegirItemTgrafico = [&f](const QString& clave) { Tgrafico_ButtonMenuClick(f, clave); };

    // The panel's layout on resize, and its shown state.
    // (Only widgets are kept: it may see the panel's last events while the main window
    // is being destroyed.)
    struct Filtro : QObject {
        Filtro(QWidget* ventana, QWidget* panel) : QObject(panel), ventana(ventana), panel(panel) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::ShowToParent && gFrmMain && gFrmMain->PictureGrafico == panel) {
                pPanelAlDia(*gFrmMain);
                return false;
            }
            if (o != panel) return false;
            if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
                gPanelGrafico.visible = e->type() == QEvent::Show;
            } else if (e->type() == QEvent::Resize && gFrmMain && gFrmMain->PictureGrafico == panel) {
                DisenoPanelGrafico d;
                d.altoPanel = panel->height() * kTw;
                d.anchoPanel = panel->width() * kTw;
                d.anchoVentana = ventana->width() * kTw;
                // (A panel not built yet is laid out for the button it will have.)
                d.anchoBoton = (gFrmMain->fPanelGraficoConstruido() ? gFrmMain->CBcerrarGrafico->width()
                                                                    : frmMain::kLadoCerrarGrafico / kTw) *
                               kTw;
                pPaso([&] {
                    pDisenarPanelGrafico(d);
                    pReglaLeyenda(d.anchoPanel);
                    pReglaTrazado();
                });
                if (d.altoPanel / kTw > panel->height()) panel->setFixedHeight(d.altoPanel / kTw);
            }
            return false;
        }
        QWidget* ventana;
        QWidget* panel;
    };
    auto* filtro = new Filtro(&f, f.PictureGrafico);
    f.PictureGrafico->installEventFilter(filtro);

    // The chart's events, once the panel's widgets are built; then they take the state
    // kept meanwhile (the table and the chart were marked by every notice while the
    // panel was closed, and follow the core when it is shown).
    f.alConstruirPanelGrafico = [&f, filtro] {
        GraficoQt* g = f.MSChart1;
        QObject::connect(g, &GraficoQt::serieElegida, &f, [](int slot) { pPaso([&] { pSerieSeleccionada(slot); }); });
        QObject::connect(g, &GraficoQt::puntoElegido, &f,
                         [](int slot, int fila) { pPaso([&] { pPuntoSeleccionado(slot, fila); }); });
        QObject::connect(g, &GraficoQt::botonDerecho, &f, [&f](QPoint donde) {
            if (fMostrarMenuGrafico()) f.mnuGraficoPopup->popup(donde);
        });
        QObject::connect(g, &GraficoQt::teclaSuprimir, &f, [] { pPaso([] { pSacarSerie(); }); });
        QObject::connect(g, &GraficoQt::dobleClic, &f, [] {
            if (gGanchosGrafico.pMostrarGraOpciones) pPaso(gGanchosGrafico.pMostrarGraOpciones);
        });
        g->installEventFilter(filtro);
        pReflejarPanelGrafico(f);
    };
    QObject::connect(f.mnuGraficoSacar, &QAction::triggered, &f, [] { pPaso([] { pSacarSerie(); }); });
    if (f.fPanelGraficoConstruido()) f.alConstruirPanelGrafico();

    // The widgets mirror the core's chart state on every notice.
    const int id = fSuscribirGrafico([p = QPointer<frmMain>(&f)](std::uint32_t cambios) {
        if (!p || gFrmMain != p) return;
        if (cambios & kCambioPanel) pReflejarPanelGrafico(*p);
        if (cambios & kCambioTabla) {
            if (p->PictureGrafico->isHidden())
                pMarcarPendiente(*p, kTablaPendiente, true);
            else
                pReflejarTablaValores(*p);
        }
        if (cambios & (kCambioDatos | kCambioEstilo | kCambioDiseno)) {
            if (fGraficoALaVista(*p))
                p->MSChart1->pProgramarRedibujo();
            else
                pMarcarPendiente(*p, kDibujoPendiente, true);
        }
    });
    QObject::connect(&f, &QObject::destroyed, [id] { pDesuscribirGrafico(id); });

    // The scheme window's result chart menus, once each window has loaded.
    bool conectado = false;
    for (const auto& c : frmOrugc::ganchos.alCargar)
        if (auto* p = c.target<void (*)(frmOrugc&)>(); p && *p == &pConectarMenusGrafico) conectado = true;
    if (!conectado) frmOrugc::ganchos.alCargar.push_back(&pConectarMenusGrafico);

    pReflejarPanelGrafico(f);
}

}  // namespace velk
