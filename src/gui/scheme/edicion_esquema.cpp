/*
 * Turns mouse events on the scheme canvas, and the commands of its pop-up menus, into selecting,
 * dragging, drawing and label editing. pConectarEdicionEsquema puts the handlers into
 * frmOrugc::ganchos; a press goes to pPulsar, which branches on the window's current action, and a
 * drag begun there waits in gArrastre until pSoltar applies it. The selection belongs to the core
 * and is read through fSeleccion and fIndiceSeleccionado, where tipo 1 is a line and 2 a node. The
 * handles are small frames over the canvas in pixel positions, so pColocarMarcas must place them
 * again after the drawing or the view changes.
 */
#include "gui/scheme/edicion_esquema.h"
#include "gui/app/panel_elementos.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <cmath>
#include <functional>
#include <optional>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/editar_etiquetas.h"
#include "core/scheme/etiquetas.h"
#include "core/scheme/geometria.h"
#include "core/scheme/modos.h"
#include "core/scheme/reglas.h"
#include "core/scheme/trazado.h"
#include "gui/app/frmMain.h"
#include "gui/base/lienzo_qt.h"
#include "gui/scheme/frmEtiqueta.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/superficie.h"

namespace velk {

namespace {

void pIndicar(int texto) {
    // Without a main window the indication is dropped, so callers need not check for one; the two
    // helpers below do the same.
    if (gFrmMain) pIndicarEnPanel(*gFrmMain, texto);
}

void pMostrarPosicion(double x, double y) {
    // The qualified name is required: inside this unnamed namespace the plain name finds just this
    // two-argument helper, which hides the function of velk.
    if (gFrmMain) velk::pMostrarPosicion(*gFrmMain, x, y);
}

void pMensajeSeleccion(const QString& texto) {
    if (gFrmMain && gFrmMain->Lmensajes) gFrmMain->Lmensajes->setText(texto);
}

// The selected element's name in the tool bar, as its label now reads (after a
// dialog renamed it).
void pMensajeSeleccionActual() {
    const long i = fIndiceSeleccionado();
    const std::int16_t tipo = fSeleccion().tipo;
    // Guards the array access below: nothing selected, or a kind that is neither line nor node,
    // leaves the tool bar text as it is.
    if (i < 1 || (tipo != 1 && tipo != 2)) return;
    const auto& textos = tipo == 2 ? gEtiqNudoTexto : gEtiqLineaTexto;
    if (i <= textos.ultimo()) pMensajeSeleccion(QString::fromStdString(textos[i]));
}

// Edits the selected element; an accepted dialog redraws the scheme and shows the
// element's name as it stands.
void pEditarSeleccionada(frmOrugc& v) {
    if (!fEditarSeleccion()) return;
    v.pRedibujar();
    pMensajeSeleccionActual();
}

QAction* fMostrarMenu(QMenu* menu) {
    // When gMostrarMenuEmergente is set it stands in for the real menu and supplies the chosen
    // action. Otherwise exec blocks until the menu closes and gives null if it was dismissed, so
    // callers must accept null.
    if (gMostrarMenuEmergente) return gMostrarMenuEmergente(menu);
    return menu->exec(QCursor::pos());
}

// The last press in drawing units, rounded to whole ones by pPulsar. Pasting and new free texts
// use it later, when the pointer has already moved over a menu.
QPointF gPosicionClic;

// A handle being dragged: 0..5 a line point's, 10 the node's, 20 the label's.
struct Arrastre {
    // -1 means no drag; `pixel` keeps where the press was, so that pSoltar can tell a click from a
    // drag.
    int manija = -1;
    QPointF pixel;
};
Arrastre gArrastre;

// The label last pressed (its handle `frTexto` moves it): kind and index.
struct EtiquetaActual {
    TipoEtiqueta tipo = TipoEtiqueta::Nudo;
    // Indexes start at 1; 0 means that no label has been pressed, and the label commands then do
    // nothing.
    long indice = 0;
};
EtiquetaActual gEtiqueta;

// The label editor's kind of a label.
std::int16_t fTipoItem(TipoEtiqueta tipo) {
    return tipo == TipoEtiqueta::Nudo ? kItemNudo : tipo == TipoEtiqueta::Linea ? kItemLinea : kItemTexto;
}

// Runs `medir` on a surface with the view's scale and resolution, where texts
// measure as the labels are painted.
void pMedirComoVista(frmOrugc& v, const std::function<void(Lienzo&)>& medir) {
    // The one-pixel image is never shown; it lends the painter a device with the view's
    // resolution. At 96 dots per inch, 96 / 0.0254 gives 3779 dots per metre. The Lienzo lives on
    // this function's stack, so `medir` must not keep a reference to it.
    QImage medida(1, 1, QImage::Format_RGB32);
    medida.setDotsPerMeterX(static_cast<int>(v.Picture1->logicalDpiX() / 0.0254));
    medida.setDotsPerMeterY(static_cast<int>(v.Picture1->logicalDpiY() / 0.0254));
    QPainter p(&medida);
    // Canvas sizes of zero are raised to 1, which keeps the drawing scale from being set over an
    // empty surface.
    LienzoQt l(p, std::max(1, v.Picture1->width()), std::max(1, v.Picture1->height()));
    const Escala& e = v.Picture1->escala();
    l.pEscala(e.izquierda, e.arriba, e.ancho, e.alto);
    medir(l);
}

// The name label or free text shown at (x, y), measured as the labels are painted.
std::optional<EtiquetaEsquema> fEtiquetaBajo(frmOrugc& v, double x, double y) {
    std::optional<EtiquetaEsquema> hallada;
    pMedirComoVista(v, [&](Lienzo& l) { hallada = fEtiquetaEn(l, x, y); });
    return hallada;
}

// Drawing units to pixels along x.
double fEscala(frmOrugc& v) { return std::abs(v.Picture1->fAPixel(1, 0).x() - v.Picture1->fAPixel(0, 0).x()); }

void pColocarCuadro(frmOrugc& v, QFrame* f, double x, double y, double lado, double corrimiento,
                    bool soloDentro = false) {
    // `corrimiento` moves the square up and left of the point. At 2 pixels per unit with
    // gTamSimbolo 10, the node handle has a side of 14 units, 28 pixels, and a shift of 6.5 units,
    // 13 pixels: a node at pixel (100, 100) gets its corner at (87, 87). The side does not go
    // below 3 pixels, so the handle can still be pressed when the view is far out.
    const double e = fEscala(v);
    const QPointF p = v.Picture1->fAPixel(x, y);
    const int l = std::max(3, static_cast<int>(std::lround(lado * e)));
    f->setGeometry(static_cast<int>(std::lround(p.x() - corrimiento * e)),
                   static_cast<int>(std::lround(p.y() - corrimiento * e)), l, l);
    // For a search, a handle that would cross the canvas border stays hidden (the
    // element is selected all the same); a press or a drop shows it, cut by the border.
    if (soloDentro && !v.Picture1->rect().contains(f->geometry())) {
        f->hide();
        return;
    }
    f->show();
    f->raise();
}

void pMarcaTexto(frmOrugc& v, double x, double y, bool visible, TipoEtiqueta tipo, long indice) {
    // The label is remembered even when its handle is hidden, because the label commands and the
    // drag read gEtiqueta, not the frame.
    gEtiqueta = {tipo, indice};
    if (!visible) {
        v.frTexto->hide();
        return;
    }
    const QPointF p = v.Picture1->fAPixel(x, y);
    v.frTexto->setGeometry(static_cast<int>(p.x()), static_cast<int>(p.y()), 6, 6);
    v.frTexto->show();
    v.frTexto->raise();
}

void pPrepararMenusSeleccion(frmOrugc& v) {
    const ElementoDibujo& s = fSeleccion();
    const bool linea = s.tipo == 1;
    v.mnuFunAlinear->setVisible(linea);
    const bool conduccion = linea && s.clase >= 1 && s.clase <= 5 && gModo == "Sim";
    // Changing the type applies to lines of clase 1 to 5, and in "Sim" mode alone. For a conduit
    // of clase 3, the loop below enables 1, 2 and 4.
    v.mnuFunCambiarCond->menuAction()->setEnabled(conduccion);
    v.mnuFunCambiarCond->menuAction()->setVisible(conduccion);
    v.mnuBoba->setVisible(conduccion);
    // Every other type is offered, not the conduit's own.
    for (int k = 1; k <= 4; ++k) v.mnuFunCambiarCondu[k]->setEnabled(conduccion && k != s.clase);
    // Type 5 is offered only where it draws a type-5 conduit that has no line: one
    // joining this line's two elements, in its direction, which the line then takes.
    const bool tipo5 = conduccion && fRegistroSinLineaDeTipo(fIndiceSeleccionado(), 5) != 0;
    v.mnuFunCambiarCondu[5]->setVisible(tipo5);
    v.mnuFunCambiarCondu[5]->setEnabled(tipo5);
    const bool sinDatos = linea && (s.clase == 6 || s.clase == 9 || s.clase == 11 || s.clase == 12);
    // Lines of clase 6, 9, 11 and 12 offer neither deletion nor economic properties; the same set
    // disables editing and copying in pMenuElemento.
    v.mnuEditarBorrar->setEnabled(!sinDatos && !s.fVacio());
    v.mnuPropEco[0]->setVisible(!sinDatos);
    v.mnuPropEco[1]->setVisible(!sinDatos);
}

// Searches the nearest line and the nearest node apart, then lets fElegirPorDistancia decide
// between them by distance. Afterwards the handles, the menus and the tool bar name are brought
// into line with the resulting selection.
void pElegirEn(frmOrugc& v, double x, double y) {
    std::int16_t hayLinea = 0, linea = 0, hayNudo = 0, nudo = 0;
    double dLinea = kSinDistancia, dNudo = kSinDistancia;
    PuntosLinea puntos;
    if (gNumLineasDibujo > 0)
        pBuscarLineaCercana(ToleranciaSeleccion, x, y, gNumLineasDibujo, hayLinea, linea, puntos, dLinea);
    // Starts at the pressed point, which is what the position display shows if the node search
    // leaves the pair unchanged.
    double xn = x, yn = y;
    if (gNumNudosDibujo > 0)
        pBuscarNudoCercano(ToleranciaSeleccion, x, y, xn, yn, gCoordNudos, gNumNudosDibujo, hayNudo, nudo, dNudo);
    pMostrarPosicion(gNumNudosDibujo > 0 ? xn : 0, gNumNudosDibujo > 0 ? yn : 0);
    // An element not found goes in as number 0 with the distance it started with, so it cannot be
    // taken for a real one. A result of 0 means that nothing lies within the tolerance.
    const std::int16_t tipo = fElegirPorDistancia(hayNudo ? nudo : 0, dNudo, hayLinea ? linea : 0, dLinea);
    if (tipo == 0) {
        // A press on nothing also withdraws the line commands, which would otherwise stay in the
        // menus from the element selected before.
        v.pOcultarMarcas();
        v.mnuFunAlinear->setVisible(false);
        v.mnuFunCambiarCond->menuAction()->setEnabled(false);
        v.mnuFunCambiarCond->menuAction()->setVisible(false);
        v.mnuBoba->setVisible(false);
        pMensajeSeleccion(QString());
        pIndicar(1779);
        return;
    }
    pColocarMarcas(v);
    pPrepararMenusSeleccion(v);
    const long i = fIndiceSeleccionado();
    if (tipo == 1 && (gClaseLinea[i] == 6 || gClaseLinea[i] == 9 || gClaseLinea[i] >= 11)) pIndicar(1779);
    pMensajeSeleccion(QString::fromStdString(tipo == 2 ? gEtiqNudoTexto[i] : gEtiqLineaTexto[i]));
}

// The flow-chart entries and the economic properties by the selected element.
void pPrepararMenuFunciones(frmOrugc& v) {
    // Rebuilds the visibility of all these entries on each call, because the same menu serves
    // every kind of element and would keep the state of the last one.
    for (int k = 0; k <= 3; ++k) v.mnuGraficoEconomico[k]->setVisible(false);
    bool flujo = v.fArchResultadoHabilitado(3);
    bool propEco = true;
    ArregloFijo<bool, 8> vol;  // entries shown
    const ElementoDibujo& s = fSeleccion();
    const long i = fIndiceSeleccionado();
    if (s.tipo == 2) {
        v.mnuFunAlinear->setVisible(false);
        switch (s.clase) {
            case 5: vol[4] = vol[5] = true; break;
            case 7: vol[1] = vol[6] = vol[7] = vol[8] = true; break;
            case 10: {
                const std::int16_t tipo = gTipoNudoRed(0, s.numero);
                // A network node of type 2 is what the reservoir entry of pPulsarNudos creates;
                // any other network node gets neither flow charts nor economic properties.
                if (tipo == 2) {
                    vol[1] = vol[2] = true;
                    vol[3] = gModo == "Sim";
                    const std::int16_t modelo = fNudoModeloDeRed(s.numero);
                    const std::int16_t r = modelo <= gEmbalseDeNudo.ultimo() ? gEmbalseDeNudo[modelo] : 0;
                    const std::int16_t perdidas =
                        (r >= 1 && r <= gNumEmbalses && r <= gEmbalses.ultimo()) ? gEmbalses[r].tipoPerdidas : 1;
                    if (perdidas == 0) vol[2] = vol[3] = false;
                    else if (perdidas == 2) vol[3] = false;
                } else {
                    flujo = false;
                    propEco = false;
                }
                break;
            }
            default: vol[1] = true; break;
        }
    } else if (s.tipo == 1 && i != 0) {
        v.mnuFunAlinear->setVisible(true);
        switch (s.clase) {
            case 1: case 4: case 5: case 7: case 8: vol[1] = true; break;
            case 2: case 3: vol[1] = vol[3] = true; break;
            case 10:
                if (gModo == "Sim" && gOpTomasGraf == -1) vol[1] = true;
                else flujo = false;
                break;
            default:
                flujo = false;
                propEco = false;
                break;
        }
        // Lines chart their volume and filtrations only.
        vol[2] = vol[4] = vol[5] = vol[6] = vol[7] = vol[8] = false;
    }
    for (int k = 1; k <= 8; ++k) v.mnuGraficoFlujoVol[k]->setVisible(vol[k]);
    v.mnuGraficoFlujo->menuAction()->setVisible(flujo);
    v.mnuGrafico[0]->setVisible(flujo);
    v.mnuPropEco[1]->setVisible(propEco);
    v.mnuPropEco[0]->setVisible(propEco);
}

void pMenuElemento(frmOrugc& v) {
    const ElementoDibujo& s = fSeleccion();
    const bool sinDatos = s.tipo == 1 && (s.clase == 6 || s.clase == 9 || s.clase == 11 || s.clase == 12);
    v.mnuFunEditar->setEnabled(!sinDatos);
    v.mnuFunCopiar->setEnabled(!sinDatos);
    // The order matters: pPrepararMenuFunciones sets the economic entries again after
    // pPrepararMenusSeleccion, and the "Opti" and chart panel rules below must hide entries after
    // both.
    pPrepararMenusSeleccion(v);
    pPrepararMenuFunciones(v);
    if (s.tipo == 1 && s.clase == 10 && gModo == "Opti") {
        v.mnuFunEditar->setVisible(false);
        v.mnuPropEco[0]->setVisible(false);
        v.mnuPropEco[1]->setVisible(false);
    }
    // While the chart panel shows another kind than flows, no flow chart is offered.
    int tipoGrafico = 0;
    if (gFrmMain && gFrmMain->ganchos.fTipoGrafico) tipoGrafico = gFrmMain->ganchos.fTipoGrafico();
    if (tipoGrafico > 1) {
        v.mnuGrafico[0]->setVisible(false);
        v.mnuGraficoFlujo->menuAction()->setVisible(false);
    }
    v.mnuFunPegar->setEnabled(fHayCopia());
    fMostrarMenu(v.mnuFunciones);
    // The menu has closed by now, so the two commands are enabled again and the state set for this
    // element does not last beyond its own pop-up.
    v.mnuFunEditar->setEnabled(true);
    v.mnuFunCopiar->setEnabled(true);
}

// The pop-up asks for the kind first. A choice that leaves `clase` at 0, such as a dismissed menu,
// a free text or the alarm indicator, places no node here.
void pPulsarNudos(frmOrugc& v, double x, double y) {
    pIndicar(1773);
    QAction* a = fMostrarMenu(v.mnuClaseNudo);
    std::int16_t clase = 0, tipoRed = 1;
    if (a == v.mnuClaNuNudo) clase = 10;
    else if (a == v.mnuClaNuEmbalse) clase = 10, tipoRed = 2;
    else if (a == v.mnuClaNuCentral) clase = 3;
    else if (a == v.mnuClaNuUso) clase = 5;
    else if (a == v.mnuClaNuRetorno) clase = 6;
    else if (a == v.mnuClaNuAcuifero) clase = 7;
    else if (a == v.mnuClaNuAportacion) clase = 8;
    else if (a == v.mnuClaNuIndicadorAlarma && gNumEmbalses > 0 && frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal) {
        // The indicator has its own modeless window, opened only if there are reservoirs and the
        // hook is set; gNroClaseNudo is assigned before the window opens.
        gNroClaseNudo = 9;
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    }
    else if (a == v.mnuClaNuTexto && fNuevoTextoLibre(&v, gPosicionClic.x(), gPosicionClic.y(), gTamSimbolo) != 0)
        v.pRedibujar();
    if (clase != 0) {
        pMostrarPosicion(x, y);
        pIndicar(1774);
        if (fColocarNudo(x, y, clase, tipoRed, fOpcionesDibujo()) != 0) v.pRedibujar();
    }
    pIndicar(kTextoPosicionNudo);
    // An odd count is what pPulsar reads as a line half drawn, so no such count is left behind
    // after working with nodes.
    gTablasEdicion.trazado.ClicsLinea = 0;
}

// Serves as the callback of fPulsacionLinea: `ofrecidas` says which classes the line may have, and
// the answer is 1 to 10, or 0 for none. The numbers returned are the same ones that index
// `ofrecidas`.
std::int16_t fElegirClaseLinea(frmOrugc& v, const ArregloFijo<bool, 10>& ofrecidas) {
    for (int k = 1; k <= 5; ++k) v.mnuClaLiCondu[k]->setEnabled(ofrecidas[k]);
    v.mnuClaLiRetorno->setEnabled(ofrecidas[6]);
    v.mnuClaLiRecarga->setEnabled(ofrecidas[7]);
    v.mnuClaLiBombeoAdi->setEnabled(ofrecidas[8]);
    v.mnuClaLiConexion->setEnabled(ofrecidas[9]);
    v.mnuClaLiToma->setEnabled(ofrecidas[10]);
    pIndicar(1772);
    QAction* a = fMostrarMenu(v.mnuClaseLineas);
    pIndicar(1774);
    if (!a || !a->isEnabled()) return 0;
    for (int k = 1; k <= 5; ++k)
        if (a == v.mnuClaLiCondu[k]) return static_cast<std::int16_t>(k);
    if (a == v.mnuClaLiRetorno) return 6;
    if (a == v.mnuClaLiRecarga) return 7;
    if (a == v.mnuClaLiBombeoAdi) return 8;
    if (a == v.mnuClaLiConexion) return 9;
    if (a == v.mnuClaLiToma) return 10;
    return 0;
}

void pPulsarLineas(frmOrugc& v, double x, double y) {
    const long n = fNudoEnPulsacion(x, y, ToleranciaSeleccion, gTamSimbolo);
    // Read before fPulsacionLinea runs, which can change the drawing state. The Nada case needs
    // the earlier value to hide the marker of a start that came to nothing while keeping it when
    // an end press fails.
    const bool inicio = gTablasEdicion.trazado.EstadoLinea != 1;
    // The start marker goes on the pressed node as soon as its outgoing lines allow
    // one more, even where no line can start (a final node): it shows the press.
    if (n != 0 && inicio && fLimiteConexiones(2, n))
        pColocarCuadro(v, v.frLinea[0], gCoordNudos(1, n), gCoordNudos(2, n), gTamSimbolo / 3, 0);
    const ResultadoLinea r =
        fPulsacionLinea(n, [&v](const ArregloFijo<bool, 10>& o) { return fElegirClaseLinea(v, o); }, fOpcionesDibujo());
    switch (r) {
        case ResultadoLinea::Iniciada:
            pMostrarPosicion(x, y);
            pIndicar(kTextoFinLinea);
            break;
        case ResultadoLinea::Completada:
        case ResultadoLinea::Perdida:
            pMostrarPosicion(x, y);
            // The drawing has changed and the line is finished or given up, so the start marker
            // goes and the panel asks for a new start.
            v.frLinea[0]->hide();
            pIndicar(kTextoInicioLinea);
            v.pRedibujar();
            break;
        case ResultadoLinea::Nada:
            if (n != 0 && inicio) {
                v.frLinea[0]->hide();
                pIndicar(kTextoInicioLinea);
            }
            break;
        default: break;
    }
}

// The handle under a pixel: 0..5 the line points', 10 the node's, 20 the label's.
int fManijaEn(frmOrugc& v, const QPointF& pixel) {
    const QPoint p = pixel.toPoint();
    // The order settles overlaps: the node's handle wins, then the line points from 0 to 5, and
    // the label's comes last. Hidden handles are skipped because their frames keep an old
    // geometry.
    if (v.frNudo->isVisible() && v.frNudo->geometry().contains(p)) return 10;
    for (int k = 0; k <= 5; ++k)
        if (v.frLinea[k]->isVisible() && v.frLinea[k]->geometry().contains(p)) return k;
    if (v.frTexto->isVisible() && v.frTexto->geometry().contains(p)) return 20;
    return -1;
}

// The label of `gEtiqueta` placed at (x, y).
void pMoverEtiqueta(double x, double y) {
    // Each branch checks the index against the current count, since the remembered label may have
    // been deleted meanwhile. If none applies, nothing moves and the scheme is not marked as
    // modified.
    const long k = gEtiqueta.indice;
    if (k < 1) return;
    if (gEtiqueta.tipo == TipoEtiqueta::Nudo && k <= gNumNudosDibujo) {
        gEtiqNudoPos(1, k) = x;
        gEtiqNudoPos(2, k) = y;
    } else if (gEtiqueta.tipo == TipoEtiqueta::Linea && k <= gNumLineasDibujo) {
        gEtiqLineaPos(1, k) = x;
        gEtiqLineaPos(2, k) = y;
    } else if (gEtiqueta.tipo == TipoEtiqueta::Texto && k <= gNumTextos && k <= gTextoPos.ultimo2()) {
        gTextoPos(1, k) = x;
        gTextoPos(2, k) = y;
    } else {
        return;
    }
    gModificado = -1;
}

void pSoltarManija(frmOrugc& v, int manija, double x, double y, bool enSuSitio) {
    // Handled before the selection is looked at, because the label may be a free text or belong to
    // an element that is not selected.
    if (manija == 20 && !enSuSitio) {
        pMoverEtiqueta(x, y);
        v.pRedibujar();
        const QPointF p = v.Picture1->fAPixel(x, y);
        v.frTexto->move(static_cast<int>(p.x()), static_cast<int>(p.y()));
        return;
    }
    const long i = fIndiceSeleccionado();
    if (i == 0) return;
    if (enSuSitio) {
        // Released where it was pressed, the handle acts as a click on the element and opens its
        // editor.
        if (manija == 10 || (manija >= 1 && manija <= 5)) pEditarSeleccionada(v);
        return;
    }
    if (manija == 10 && fSeleccion().tipo == 2) {
        pMoverNudo(i, x, y);
    } else if (manija >= 0 && manija <= 5 && fSeleccion().tipo == 1) {
        // Handles count from 0 and line points from 1, so handle 0 is point 1 and handle 5 is
        // point 6. Those two are the ends and must land on a node that fSoltarExtremoLinea
        // accepts; points 2 to 5 go wherever they are dropped.
        const std::int16_t k = static_cast<std::int16_t>(manija + 1);
        if (k == 1 || k == 6) {
            std::int16_t hay = 0, nudo = 0;
            double xs = x, ys = y;
            pAjustarANudo(ToleranciaSeleccion, x, y, xs, ys, gCoordNudos,
                          static_cast<std::int16_t>(gNumNudosDibujo), hay, nudo);
            if (!hay || !fSoltarExtremoLinea(i, k, nudo)) return;
        } else {
            pMoverPuntoLinea(i, k, x, y);
        }
    } else if (manija == 20) {
        pMoverEtiqueta(x, y);
    }
    v.pRedibujar();
    // After the redraw, because a moved node or end can shift other points, and the handles have
    // to be put on the stored coordinates.
    pColocarMarcas(v);
}

// The order of the tests is the priority: handles, then labels, then the pop-up of the selected
// element, then drawing, and choosing an element last. Each case returns, so one press has one
// effect.
void pPulsar(frmOrugc& v, Qt::MouseButton boton, Qt::MouseButtons, double x, double y) {
    // With the default rounding mode a half goes to the even neighbour: 12.5 becomes 12 and 13.5
    // becomes 14.
    gPosicionClic = QPointF(std::nearbyint(x), std::nearbyint(y));
    // Undoes what pMenuElemento may have hidden for the previous element in "Opti" mode.
    v.mnuFunEditar->setVisible(true);
    const int accion = v.fAccion();
    // A name label or free text lies over the drawing and takes the press on it.
    const int manija = accion == kAccionSelec ? fManijaEn(v, v.Picture1->fAPixel(x, y)) : -1;
    // A left press on a handle skips the labels, so that the handle can be dragged. A right press
    // on the label's own handle still counts as a press on the label, which opens its menu.
    if (accion == kAccionSelec && (manija < 0 || (manija == 20 && boton == Qt::RightButton))) {
        if (const auto etiqueta = fEtiquetaBajo(v, x, y)) {
            if (boton == Qt::LeftButton) {
                pMarcaTexto(v, etiqueta->x, etiqueta->y, true, etiqueta->tipo, etiqueta->indice);
            } else if (boton == Qt::RightButton) {
                // The label pop-up: "Borrar" only for free texts.
                gEtiqueta = {etiqueta->tipo, etiqueta->indice};
                v.mnuTextoBorrar->setVisible(etiqueta->tipo == TipoEtiqueta::Texto);
                fMostrarMenu(v.mnuTexto);
                // Reached once the menu has closed, so "Borrar" is hidden again until a free text
                // asks for it.
                v.mnuTextoBorrar->setVisible(false);
            }
            return;
        }
    }
    if (boton == Qt::RightButton && accion == kAccionSelec && fIndiceSeleccionado() != 0) {
        pMenuElemento(v);
        return;
    }
    // An odd number of clicks means that a line has its start but no end; the right button then
    // offers to cancel it.
    if (boton == Qt::RightButton && accion == kAccionLineas && gTablasEdicion.trazado.ClicsLinea % 2 != 0) {
        fMostrarMenu(v.mnuLineaCancela);
        return;
    }
    if (accion == kAccionNudos || accion == kAccionLineas) {
        if (boton != Qt::LeftButton) return;
        if (accion == kAccionNudos) pPulsarNudos(v, x, y);
        else pPulsarLineas(v, x, y);
        return;
    }
    if (accion == kAccionSelec && boton == Qt::LeftButton) {
        const QPointF pixel = v.Picture1->fAPixel(x, y);
        const int m = fManijaEn(v, pixel);
        if (m >= 0) {
            // The drag is just noted here; whether it was a click or a move is decided at the
            // release.
            gArrastre = {m, pixel};
            return;
        }
        pElegirEn(v, x, y);
    }
}

// A double click in select mode on a name label or a free text opens it in the label
// editor; a node or line label edited renames its element.
bool fDobleClic(frmOrugc& v, Qt::MouseButton boton, double x, double y) {
    // Returns true when a label took the double click, even if its editor was then cancelled, and
    // false to leave the event unhandled.
    if (boton != Qt::LeftButton || v.fAccion() != kAccionSelec) return false;
    const auto etiqueta = fEtiquetaBajo(v, x, y);
    if (!etiqueta) return false;
    // Drops any pending drag, so the release that follows the double click does not move or edit
    // anything.
    gArrastre = {};
    pMarcaTexto(v, etiqueta->x, etiqueta->y, true, etiqueta->tipo, etiqueta->indice);
    if (!fEditarEtiqueta(&v, fTipoItem(etiqueta->tipo), etiqueta->indice)) return true;
    v.pRedibujar();
    // The selected element's name, when it was this label's element.
    const ElementoDibujo& s = fSeleccion();
    const long i = fIndiceSeleccionado();
    if (i == etiqueta->indice && ((s.tipo == 2 && etiqueta->tipo == TipoEtiqueta::Nudo) ||
                                  (s.tipo == 1 && etiqueta->tipo == TipoEtiqueta::Linea)))
        pMensajeSeleccion(QString::fromStdString(fTextoEtiqueta(fTipoItem(etiqueta->tipo), i)));
    return true;
}

void pSoltar(frmOrugc& v, Qt::MouseButton boton, Qt::MouseButtons, double x, double y) {
    if (boton != Qt::LeftButton || gArrastre.manija < 0) return;
    const Arrastre a = gArrastre;
    // Cleared before acting, because pSoltarManija can open an editor, and events arriving
    // meanwhile must not find the drag still active.
    gArrastre = {};
    const QPointF pixel = v.Picture1->fAPixel(x, y);
    // Horizontal and vertical movement are added: (1, 1) gives 2 and is a click, while (2, 1)
    // gives 3 and is a drag.
    const bool enSuSitio = (pixel - a.pixel).manhattanLength() < 3;
    pSoltarManija(v, a.manija, x, y, enSuSitio);
}

// The dragged handle follows the pointer.
void pMover(frmOrugc& v, Qt::MouseButtons botones, double x, double y) {
    // Only the frame moves here, centred on the pointer; the coordinates of the element change in
    // pSoltarManija.
    if (gArrastre.manija < 0 || !(botones & Qt::LeftButton)) return;
    QFrame* f = gArrastre.manija == 10 ? v.frNudo : gArrastre.manija == 20 ? v.frTexto : v.frLinea[gArrastre.manija];
    const QPointF p = v.Picture1->fAPixel(x, y);
    f->move(static_cast<int>(p.x()) - f->width() / 2, static_cast<int>(p.y()) - f->height() / 2);
}

void pConectarMenus(frmOrugc& v) {
    // The mark on the window keeps a second call from connecting everything again, which would run
    // each command twice per click.
    if (v.property("edicionConectada").toBool()) return;
    v.setProperty("edicionConectada", true);
    // The frames let mouse events through to the canvas, which is where pPulsar receives them and
    // finds the handle by its geometry.
    for (QFrame* f : {v.frNudo, v.frTexto}) f->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int k = 0; k <= 5; ++k) v.frLinea[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The pointer is captured by the slots below. The window is also their context object, so Qt
    // removes the connections when it is destroyed and the pointer is not used after that.
    frmOrugc* pv = &v;
    auto borrar = [pv] {
        if (fComandoBorrar()) {
            pv->pOcultarMarcas();
            // The element deleted is no longer the selected one: its name goes, as after
            // a click on nothing.
            pMensajeSeleccion(QString());
            if (pv->fAccion() == kAccionSelec) pIndicar(1779);
        }
        pv->pRedibujar();
    };
    QObject::connect(v.mnuFunBorrar, &QAction::triggered, &v, borrar);
    QObject::connect(v.mnuEditarBorrar, &QAction::triggered, &v, borrar);
    QObject::connect(v.mnuFunEditar, &QAction::triggered, &v, [pv] { pEditarSeleccionada(*pv); });
    QObject::connect(v.mnuFunCopiar, &QAction::triggered, &v, [pv] {
        pCopiarElemento(true);
        pv->mnuFunPegar->setEnabled(fHayCopia());
    });
    QObject::connect(v.mnuEditarCopiar, &QAction::triggered, &v, [pv] {
        pCopiarElemento(false);
        pv->mnuFunPegar->setEnabled(fHayCopia());
    });
    QObject::connect(v.mnuFunPegar, &QAction::triggered, &v, [pv] {
        // The status bar guides a pasted node's dialog; a pasted line's leaves it.
        const bool nudo = gTablasEdicion.copia.tipo == 2;
        if (nudo) pIndicar(1774);
        if (fPegarElemento(gPosicionClic.x(), gPosicionClic.y(), fOpcionesDibujo()) != 0) pv->pRedibujar();
        if (nudo) pIndicar(kTextoInicioLinea);
    });
    QObject::connect(v.mnuFunAlinear, &QAction::triggered, &v, [pv] {
        if (pAlinearLinea()) {
            pv->pRedibujar();
            pv->pOcultarMarcas();
        }
    });
    // The label pop-up acts on the label last pressed.
    QObject::connect(v.mnuTextoOcultar, &QAction::triggered, &v, [pv] {
        if (gEtiqueta.indice < 1) return;
        pOcultarEtiqueta(fTipoItem(gEtiqueta.tipo), gEtiqueta.indice);
        pv->frTexto->hide();
        pv->pRedibujar();
    });
    QObject::connect(v.mnuTextoBorrar, &QAction::triggered, &v, [pv] {
        if (gEtiqueta.indice < 1 || gEtiqueta.tipo != TipoEtiqueta::Texto) return;
        pBorrarTexto(gEtiqueta.indice);
        pv->frTexto->hide();
        pv->pRedibujar();
    });
    for (int k = 1; k <= 5; ++k)
        QObject::connect(v.mnuFunCambiarCondu[k], &QAction::triggered, &v, [pv, k] {
            // `k` is captured by value, so each entry keeps its own type; a change that is not
            // made leaves the drawing as it is.
            if (pCambiarTipoCondu(fIndiceSeleccionado(), static_cast<std::int16_t>(k))) pv->pRedibujar();
        });
}

}  // namespace

QPointF fPosicionClic() { return gPosicionClic; }

// Hides the old handles first, so with nothing selected the call simply clears them. With
// `busqueda` the handles that would cross the canvas border stay hidden, and the label handle and
// gEtiqueta are left alone.
void pColocarMarcas(frmOrugc& v, bool busqueda) {
    v.pOcultarMarcas();
    const long i = fIndiceSeleccionado();
    if (i == 0) return;
    if (fSeleccion().tipo == 2) {
        pColocarCuadro(v, v.frNudo, gCoordNudos(1, i), gCoordNudos(2, i), 1.4 * gTamSimbolo, 0.65 * gTamSimbolo,
                       busqueda);
        if (!busqueda)
            pMarcaTexto(v, gEtiqNudoPos(1, i), gEtiqNudoPos(2, i), gEtiqNudoVisible[i] != 0, TipoEtiqueta::Nudo, i);
    } else {
        // Each column holds six points as x, y pairs: handle 0 reads rows 1 and 2, and handle 5
        // reads rows 11 and 12.
        for (int k = 0; k <= 5; ++k)
            pColocarCuadro(v, v.frLinea[k], gPuntosLineas(2 * k + 1, i), gPuntosLineas(2 * k + 2, i), gTamSimbolo / 3,
                           0, busqueda);
        if (!busqueda)
            pMarcaTexto(v, gEtiqLineaPos(1, i), gEtiqLineaPos(2, i), gEtiqLineaVisible[i] != 0, TipoEtiqueta::Linea,
                        i);
    }
}

void frmOrugc::pBuscarElem(std::int16_t& clase, std::int16_t& numero) {
    pOcultarMarcas();
    fBuscarElem(clase, numero);
    // Placed in search mode, so an element found outside the visible part is selected without
    // handles cut by the border.
    pColocarMarcas(*this, true);
}

void frmOrugc::pCentrarEnElemento() {
    double x = 0, y = 0;
    if (!fCentroSeleccion(x, y)) return;
    // Puts the element in the middle: for x = 500 and a view 200 wide, the left edge becomes 400
    // and the right one 600. Without a centre the function has already returned and the view
    // stays.
    vista.escala.izquierda = x - vista.escala.ancho / 2;
    vista.escala.arriba = y - vista.escala.alto / 2;
    vista.pEmpujarVista();
    pAplicarVista();
    pRedibujar();
    // The handles are placed after the view is applied, since their pixel positions depend on the
    // new scale; the label handle shown by this call is then hidden again.
    pColocarMarcas(*this);
    frTexto->hide();
}

void pConectarEdicionEsquema() {
    auto& g = frmOrugc::ganchos;
    g.pPulsarLienzo = [](frmOrugc& v, Qt::MouseButton b, Qt::MouseButtons bs, double x, double y) {
        pPulsar(v, b, bs, x, y);
    };
    g.pMoverLienzo = [](frmOrugc& v, Qt::MouseButton, Qt::MouseButtons bs, double x, double y) { pMover(v, bs, x, y); };
    g.pSoltarLienzo = [](frmOrugc& v, Qt::MouseButton b, Qt::MouseButtons bs, double x, double y) {
        pSoltar(v, b, bs, x, y);
    };
    // Makes the label under the point the current one and reports whether there was any; with
    // none, the previous label stays remembered.
    g.fPulsarEtiqueta = [](frmOrugc& v, double x, double y) {
        const auto etiqueta = fEtiquetaBajo(v, x, y);
        if (!etiqueta) return false;
        gEtiqueta = {etiqueta->tipo, etiqueta->indice};
        return true;
    };
    g.fDobleClicLienzo = [](frmOrugc& v, Qt::MouseButton b, Qt::MouseButtons, double x, double y) {
        return fDobleClic(v, b, x, y);
    };
    // "Cancelar línea", Esc and a change of mode drop an unfinished line with its record.
    g.pCancelarLinea = [](frmOrugc& v, bool conIndicacion) {
        v.pOcultarMarcas();
        // Keeps whether a line was really pending, since the lists and the indication are
        // refreshed only in that case.
        const bool habia = pCancelarLinea();
        // The search panel no longer lists the record given up.
        if (habia && gFrmMain) pRellenarListasElementosMain(*gFrmMain, false);
        // Done after pCancelarLinea, so that it still finds the unfinished line in this state
        // before everything is reset.
        if (!conIndicacion) gTablasEdicion.trazado = EstadoTrazado{};
        if (habia && conIndicacion) pIndicar(kTextoInicioLinea);
    };
    g.fClaseLineaEnCurso = [] { return gTablasEdicion.trazado.claseLinea; };
    // alCargar is a list, unlike the single hooks above, so a second call adds another entry; the
    // mark tested in pConectarMenus makes the extra one harmless.
    g.alCargar.push_back([](frmOrugc& v) { pConectarMenus(v); });
    g.fNombreSeleccion = [] {
        const long i = fIndiceSeleccionado();
        // With nothing selected the name is empty, and index 0 is not used to read the label
        // arrays.
        if (i == 0) return std::string();
        return fSeleccion().tipo == 2 ? gEtiqNudoTexto[i] : gEtiqLineaTexto[i];
    };
}

}  // namespace velk
