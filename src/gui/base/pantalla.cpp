#include "gui/base/pantalla.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velk {

namespace {

const char* const kDesplazable = "velkContenidoDesplazable";
// A window whose place the program chose (`pColocarEn` before it was shown).
const char* const kColocadaPorPrograma = "velkColocadaPorPrograma";
// The frame corner (global coordinates) a hidden window opens at: the one the program
// gave it, else the one it had while shown.
const char* const kEsquinaSiguiente = "velkEsquinaSiguiente";
// The frame corner asked of the window system at this showing, until it has framed
// the window.
const char* const kEsquinaPuesta = "velkEsquinaPuesta";
// Framed by the window system since its last showing (its geometry is the window
// system's, no longer what was asked of it).
const char* const kEnmarcada = "velkEnmarcada";
// The borders the window system gave the window when last framed.
const char* const kBordesVistos = "velkBordesVistos";
// Seen at a showing of its own: `kMarcoAlCrearse` tells how its platform window was
// created.
const char* const kVista = "velkVista";
// Its platform window takes a corner asked of it as its frame's: Qt creates it so for a
// window moved before its first showing, and takes a corner as its client area's for
// any other (the window system is told which as the window is created, not at each
// request).
const char* const kMarcoAlCrearse = "velkMarcoAlCrearse";
// Put over the window it belongs to at this showing: that window's frame centre and
// the size it was placed for, until the window system has framed it.
const char* const kCentroDuena = "velkCentroDuena";
const char* const kTamPuesto = "velkTamPuesto";
// The platform window's showings are watched (`pVigilarMapeo`).
const char* const kAlMapear = "velkAlMapear";

bool fSinMarco(const QWidget* w) { return w->windowFlags() & Qt::FramelessWindowHint; }

// A platform with no window manager frames and places a window as it shows it.
bool fSinGestor() {
    static const bool sinGestor =
        QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal";
    return sinGestor;
}

// The borders of a framed window (title bar, sides), as the window system gave them.
// A window system tells them only once it has framed the window; until then Qt may
// still hold those of an earlier showing, or none.
QMargins fBordes(const QWidget* w) {
    if (!fEnmarcada(w)) return {};
    const QMargins m = w->windowHandle()->frameMargins();
    if (!m.isNull()) {
        const_cast<QWidget*>(w)->setProperty(kBordesVistos, QVariant::fromValue(m));
        return m;
    }
    // None told yet at this showing (a window manager may tell them after the window
    // counts as framed): those it had when last framed, if it had any.
    const QVariant vistos = w->property(kBordesVistos);
    return vistos.isValid() ? vistos.value<QMargins>() : m;
}

// The borders a window will get: its own once framed, else those it had when last
// framed, else those its platform window expects (a platform without a window
// manager knows them at once), else those of a framed window.
QMargins fBordesPrevistos(const QWidget* ventana) {
    if (fSinMarco(ventana)) return {};
    if (fEnmarcada(ventana)) return fBordes(ventana);
    const QVariant vistos = ventana->property(kBordesVistos);
    if (vistos.isValid()) return vistos.value<QMargins>();
    if (ventana->testAttribute(Qt::WA_WState_Created) && ventana->windowHandle()) {
        const QMargins m = ventana->windowHandle()->frameMargins();
        if (!m.isNull()) return m;
    }
    for (QWidget* otra : QApplication::topLevelWidgets())
        if (otra != ventana && !fSinMarco(otra)) {
            const QMargins m = fBordes(otra);
            if (!m.isNull()) return m;
        }
    return {};
}

// The scroll area a window's content goes into: it asks for room for the whole
// content (a scroll area asks for a part of it only), so that a window that takes its
// size from its layout at each showing takes the same size as at its first: the
// content's, within the area.
class ContenidoDesplazable : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const int f = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(f, f) : QScrollArea::sizeHint();
    }
};

// A window whose content needs more room than the area has (its layout's minimum
// grew past it) gets its content in a scroll area, once: the window can then be as
// large as the area and the content scrolls. A main window (its panels scroll on
// their own) and a message box (it lays itself out again) are left as they are.
// A window whose content already scrolls and that is given a size past the area again
// (its showing code sizes it for its whole content) is let shrink to the area so.
bool fContenidoDesplazable(QWidget* ventana, QSize cabe) {
    const QSize minimo = ventana->minimumSize();
    if (minimo.width() <= cabe.width() && minimo.height() <= cabe.height()) return false;
    QLayout* capas = ventana->layout();
    if (!capas || qobject_cast<QMainWindow*>(ventana) || qobject_cast<QMessageBox*>(ventana)) return false;
    const QSize tam = ventana->size();
    auto* desplazar = ventana->findChild<QScrollArea*>(kDesplazable, Qt::FindDirectChildrenOnly);
    const bool nueva = !desplazar;
    if (nueva) {
        auto* contenido = new QWidget;
        contenido->setObjectName(ventana->objectName() + "Contenido");
        // The layout moves with the widgets it holds, and keeps the margins it had
        // around them in the window (a style leaves a window's wider).
        capas->setContentsMargins(capas->contentsMargins());
        contenido->setLayout(capas);
        desplazar = new ContenidoDesplazable(ventana);
        desplazar->setObjectName(kDesplazable);
        desplazar->setFrameShape(QFrame::NoFrame);
        desplazar->setWidgetResizable(true);
        desplazar->setWidget(contenido);
        auto* nuevas = new QVBoxLayout(ventana);
        nuevas->setContentsMargins(0, 0, 0, 0);
        nuevas->addWidget(desplazar);
    }
    // Where the content did not fit, the window's minimum is the scroll area's now
    // (a minimum that fits stays); no maximum (a fixed size was its content's).
    ventana->setMinimumSize(minimo.width() > cabe.width() ? 0 : minimo.width(),
                            minimo.height() > cabe.height() ? 0 : minimo.height());
    ventana->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ventana->layout()->activate();
    // As large as before where it fitted, and where it did not as its whole content
    // (the same at each showing); wider (or higher) by the scroll bar where the
    // content scrolls; within the area.
    const QSize entero = desplazar->sizeHint();
    QSize nuevo(tam.width() > cabe.width() ? entero.width() : tam.width(),
                tam.height() > cabe.height() ? entero.height() : tam.height());
    if (entero.height() > cabe.height()) nuevo.rwidth() += desplazar->verticalScrollBar()->sizeHint().width();
    if (entero.width() > cabe.width()) nuevo.rheight() += desplazar->horizontalScrollBar()->sizeHint().height();
    ventana->resize(nuevo.boundedTo(cabe));
    if (nueva) desplazar->show();
    return true;
}

// The least move that puts [inicio, inicio + largo) inside [desde, hasta); a piece
// longer than the room keeps its start at `desde` (the title bar stays in reach).
int fDentro(int inicio, int largo, int desde, int hasta) {
    if (inicio + largo > hasta) inicio = hasta - largo;
    return std::max(inicio, desde);
}

}  // namespace

QRect fAreaPantalla(const QWidget* ventana) {
    QScreen* pantalla = nullptr;
    if (ventana) {
        const QWidget* v = ventana->window();
        if (v->isVisible() && v->windowHandle()) pantalla = v->windowHandle()->screen();
        if (!pantalla) pantalla = QGuiApplication::screenAt(v->frameGeometry().center());
        if (!pantalla && v->parentWidget()) pantalla = v->parentWidget()->window()->screen();
    }
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->availableGeometry() : QRect();
}

bool fEnmarcada(const QWidget* ventana) {
    if (!ventana || !ventana->isVisible() || !ventana->testAttribute(Qt::WA_WState_Created)) return false;
    const QWindow* h = ventana->windowHandle();
    if (!h) return false;
    if (fSinGestor()) return true;
    if (!h->isExposed()) return false;
    // A window whose showings are not watched counts as framed once it shows.
    return ventana->property(kEnmarcada).toBool() || !h->property(kAlMapear).toBool();
}

QRect fMarcoVentana(const QWidget* ventana) {
    if (fEnmarcada(ventana)) return ventana->geometry().marginsAdded(fBordes(ventana));
    const QMargins b = fBordesPrevistos(ventana);
    const QSize tam = ventana->size().grownBy(b);
    // Shown and not framed yet: where its frame was asked to go.
    const QVariant puesta = ventana->property(kEsquinaPuesta);
    if (ventana->isVisible() && puesta.isValid()) return {puesta.toPoint(), tam};
    // Hidden: where it opens.
    const QVariant siguiente = ventana->property(kEsquinaSiguiente);
    if (!ventana->isVisible() && siguiente.isValid()) return {siguiente.toPoint(), tam};
    // Never created, `pos()` of a window is where its frame's corner goes; created,
    // the client area's corner is the one Qt knows.
    if (!ventana->testAttribute(Qt::WA_WState_Created)) return {ventana->pos(), tam};
    return {ventana->geometry().topLeft() - QPoint(b.left(), b.top()), tam};
}

namespace {

// The frame corner nearest to `esquina` that puts the frame of a top-level window
// inside the available area; a window larger than the area is first made as large as
// the area allows (never below its minimum size).
QPoint fEsquinaEnArea(QWidget* ventana, QPoint esquina) {
    const QRect area = fAreaPantalla(ventana);
    if (area.isEmpty()) return esquina;
    const QMargins b = fBordesPrevistos(ventana);
    const QSize cabe = area.size().shrunkBy(b);
    fContenidoDesplazable(ventana, cabe);
    const QSize tam = ventana->size().boundedTo(cabe).expandedTo(ventana->minimumSize());
    if (tam != ventana->size()) ventana->resize(tam);
    const QSize marco = ventana->size().grownBy(b);
    return {fDentro(esquina.x(), marco.width(), area.left(), area.right() + 1),
            fDentro(esquina.y(), marco.height(), area.top(), area.bottom() + 1)};
}

// Asks the window system to put a shown window's frame corner at `esquina` (just before
// it maps the window, or while it frames it). A platform window that takes a corner as
// its client area's is asked the client area's corner, from the borders the window is
// expected to get: asked the frame's, Qt counts from the borders it knows then, none
// before the window is framed, and the frame went a title bar too high.
void pPedirEsquina(QWidget* ventana, QPoint esquina) {
    QWindow* h = ventana->windowHandle();
    if (!h) return;
    ventana->setProperty(kEsquinaPuesta, esquina);
    if (fSinGestor() || ventana->property(kMarcoAlCrearse).toBool()) {
        h->setFramePosition(esquina);
    } else {
        const QMargins b = fBordesPrevistos(ventana);
        h->setPosition(esquina + QPoint(b.left(), b.top()));
    }
}

bool fSinColocar(const QWidget* ventana) {
    return !ventana || !ventana->isWindow() || ventana->isMaximized() || ventana->isFullScreen() ||
           ventana->isMinimized();
}

// Moves a window so that its frame's corner goes to `esquina`. A hidden window keeps
// it for its next showing (and is moved there: Qt takes the position of a window never
// shown as its frame's, and counts the borders it knows for one shown before). A
// framed one is moved by the difference: a window's
// `pos()` is its frame's corner only once the widget knows its borders.
void pMoverMarco(QWidget* ventana, QPoint esquina) {
    if (!ventana->isVisible()) {
        ventana->setProperty(kEsquinaSiguiente, esquina);
        ventana->move(esquina);
    } else if (fEnmarcada(ventana)) {
        const QPoint corrido = esquina - fMarcoVentana(ventana).topLeft();
        if (!corrido.isNull()) ventana->move(ventana->pos() + corrido);
    } else {
        pPedirEsquina(ventana, esquina);
    }
}

}  // namespace

void pMeterEnPantalla(QWidget* ventana) {
    if (fSinColocar(ventana)) return;
    // Shown and not framed yet, a window whose framing is watched is looked at once
    // framed: meanwhile Qt may hold a place and a size the window system told of an
    // earlier request (its word comes late on a busy machine), and a resize now would
    // ask the window system for that stale place again, after the one asked at its
    // showing.
    if (ventana->isVisible() && !fEnmarcada(ventana) && ventana->windowHandle() &&
        ventana->windowHandle()->property(kAlMapear).toBool())
        return;
    const QPoint esquina = fMarcoVentana(ventana).topLeft();
    const QPoint dentro = fEsquinaEnArea(ventana, esquina);
    // Hidden, it opens there (its place for the next showing is kept even where it
    // stays).
    if (!ventana->isVisible() || dentro != esquina) pMoverMarco(ventana, dentro);
}

void pColocarEn(QWidget* ventana, QPoint esquina) {
    if (!ventana) return;
    // Placed before it is shown: the program chose its place, and the window keeps
    // its own place at every later showing (not put over its owner).
    if (ventana->isWindow() && !ventana->isVisible()) ventana->setProperty(kColocadaPorPrograma, true);
    if (fSinColocar(ventana)) {
        if (!ventana->isWindow()) ventana->move(esquina);
        return;
    }
    pMoverMarco(ventana, fEsquinaEnArea(ventana, esquina));
}

void pCentrarSobre(QWidget* ventana, const QWidget* sobre) {
    if (!ventana) return;
    const QRect centro = sobre ? fMarcoVentana(sobre->window()) : fAreaPantalla(ventana);
    const QRect marco = fMarcoVentana(ventana);
    pColocarEn(ventana, centro.center() - QPoint(marco.width() / 2, marco.height() / 2));
}

namespace {

// The window a window opens over: its parent's window, or, for one without a parent,
// the modal window in front or the active window.
QWidget* fDuena(const QWidget* ventana) {
    QWidget* duena = ventana->parentWidget() ? ventana->parentWidget()->window() : nullptr;
    if (!duena) {
        duena = QApplication::activeModalWidget();
        if (!duena || duena == ventana) duena = QApplication::activeWindow();
    }
    if (!duena || duena == ventana || !duena->isVisible() || duena->isMinimized()) return nullptr;
    return duena;
}

// Where a window goes at each showing, once its own showing code has given it its
// size and place and just before the window system is asked to map it: a window the
// program placed (or one that belongs to no window) where its frame stood when it was
// last hidden, or at the corner the program gave it meanwhile; any other dialog, tool
// window or message box over the window it belongs to (left to the window system, a
// tool window opened at the screen's top-left corner when the main window filled the
// screen; Qt's own centring of a dialog is a title bar off before the window system has
// framed it once). The window system is asked for the frame's corner
// (`pPedirEsquina`), whatever borders it gives.
void pColocarAlMostrarse(QWidget* ventana) {
    QWindow* h = ventana->windowHandle();
    ventana->setProperty(kEnmarcada, false);
    ventana->setProperty(kEsquinaPuesta, QVariant());
    ventana->setProperty(kCentroDuena, QVariant());
    if (!h || fSinColocar(ventana)) return;
    // Captions set as it shows (a language changed meanwhile, its title) change what
    // its layout needs, and the layout takes that size only on its next pass: it is
    // given it now, so that the window is placed for the size it shows with.
    if (QLayout* capas = ventana->layout()) capas->activate();
    const QVariant siguiente = ventana->property(kEsquinaSiguiente);
    QWidget* duena = ventana->property(kColocadaPorPrograma).toBool() ||
                             (ventana->windowType() == Qt::Window && !ventana->parentWidget())
                         ? nullptr
                         : fDuena(ventana);
    QPoint esquina;
    if (duena) {
        const QSize marco = ventana->size().grownBy(fBordesPrevistos(ventana));
        const QPoint centro = fMarcoVentana(duena).center();
        ventana->setProperty(kCentroDuena, centro);
        ventana->setProperty(kTamPuesto, ventana->size());
        esquina = centro - QPoint(marco.width() / 2, marco.height() / 2);
    } else if (siguiente.isValid()) {
        esquina = siguiente.toPoint();
    } else {
        // A window given no place: the window system places it; it is brought into
        // the area once framed.
        return;
    }
    pPedirEsquina(ventana, fEsquinaEnArea(ventana, esquina));
}

// Watches a window's platform window: its showing, which comes after the widget's own
// show event (where a dialog centres itself and a message box takes its size) and
// just before the window system is asked to map it; then its exposure and the moves
// and sizes the window system tells, until the window counts as framed.
//
// The window system frames a window after it maps it, and tells its borders on its
// own time, which on a busy machine or under a slow window manager may come after the
// exposure; until then the frame's corner counted from them is the client area's. A
// window counts as framed once it is exposed and its borders are told, or, where none
// come within a short wait after its exposure (a window system that frames it with
// none), as it stands then. Nothing is moved for it: the place asked before it was
// mapped is the frame's, and a window the planner or the window manager moved
// meanwhile stays where they put it.
struct AlMapear : QObject {
    AlMapear(QWindow* w, QWidget* v) : QObject(w), ventana(v) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (!ventana) return false;
        QWindow* h = ventana->windowHandle();
        if (!h) return false;
        switch (e->type()) {
        case QEvent::Show:
            if (ventana->isVisible()) {
                expuesta.invalidate();
                pColocarAlMostrarse(ventana);
            }
            break;
        case QEvent::Expose:
            // Told before the window handles it, and the window knows it is exposed
            // then; an exposure from before a hiding (the window system had not told
            // the hiding yet) is followed by one that says it is not.
            if (!h->isExposed() || !ventana->isVisible()) ventana->setProperty(kEnmarcada, false);
            else pJuzgarLuego(0);
            break;
        case QEvent::Move:
        case QEvent::Resize: pJuzgarLuego(0); break;
        case QEvent::Hide:
            // Told just before the window system unmaps it: where it opens again is
            // where its frame stands now, its borders told by now.
            if (fEnmarcada(ventana)) ventana->setProperty(kEsquinaSiguiente, fMarcoVentana(ventana).topLeft());
            break;
        default: break;
        }
        return false;
    }
    // Looks at the window once the events now waiting are handled (the widget takes
    // the place its platform window was told only then), or after `ms`.
    void pJuzgarLuego(int ms) {
        if (pendiente || !ventana || ventana->property(kEnmarcada).toBool()) return;
        pendiente = true;
        QTimer::singleShot(ms, this, [this] {
            pendiente = false;
            pJuzgar();
        });
    }
    void pJuzgar() {
        if (!ventana || !ventana->isVisible() || ventana->property(kEnmarcada).toBool()) return;
        QWindow* h = ventana->windowHandle();
        if (!h || !h->isExposed()) return;
        // Borders not told yet: looked at again as the window system tells more, or
        // a while after its exposure.
        if (!expuesta.isValid()) expuesta.start();
        if (h->frameMargins().isNull() && !fSinMarco(ventana) && !fSinGestor() && !expuesta.hasExpired(kEspera)) {
            pJuzgarLuego(kMirada);
            return;
        }
        pEnmarcada();
    }
    // Framed now: once at each showing (the planner may move it later, even partly off
    // the screen), it is brought into the area with the borders it got, once the
    // events now waiting are handled.
    void pEnmarcada() {
        ventana->setProperty(kEnmarcada, true);
        // Put over its owner and grown or shrunk since (captions set as it showed), and
        // still where it was asked to go: centred again, once, for the size it has.
        const QVariant centro = ventana->property(kCentroDuena), puesta = ventana->property(kEsquinaPuesta);
        // (Its borders may not be told yet: a frame within a title bar of the corner
        // asked still stands there.)
        const int holgura = fBordesPrevistos(ventana).top() + 2;
        if (centro.isValid() && puesta.isValid() && ventana->size() != ventana->property(kTamPuesto).toSize() &&
            (fMarcoVentana(ventana).topLeft() - puesta.toPoint()).manhattanLength() <= holgura) {
            const QSize marco = fMarcoVentana(ventana).size();
            pMoverMarco(ventana, fEsquinaEnArea(ventana, centro.toPoint() - QPoint(marco.width() / 2, marco.height() / 2)));
        }
        ventana->setProperty(kCentroDuena, QVariant());
        ventana->setProperty(kEsquinaPuesta, QVariant());
        ventana->setProperty(kEsquinaSiguiente, fMarcoVentana(ventana).topLeft());
        QTimer::singleShot(0, ventana, [v = ventana] {
            if (v && fEnmarcada(v)) pMeterEnPantalla(v);
        });
    }
    // How long a window's borders are waited for after its exposure (ms), looked at
    // every kMirada ms.
    static constexpr int kEspera = 3000;
    static constexpr int kMirada = 20;
    QPointer<QWidget> ventana;
    bool pendiente = false;
    QElapsedTimer expuesta;
};

void pVigilarMapeo(QWidget* ventana) {
    QWindow* w = ventana->windowHandle();
    if (!w || w->property(kAlMapear).toBool()) return;
    w->setProperty(kAlMapear, true);
    w->installEventFilter(new AlMapear(w, ventana));
}

}  // namespace

void pMantenerEnPantalla(QWidget* ventana) {
    if (!ventana || ventana->property("velkEnPantalla").toBool()) return;
    ventana->setProperty("velkEnPantalla", true);
    struct Guardia : QObject {
        explicit Guardia(QWidget* v) : QObject(v), ventana(v) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o != ventana) return false;
            switch (e->type()) {
            case QEvent::Show:
                // Seen before the widget's own show event (where a dialog centres
                // itself): moved before its first showing, the window was created
                // taking a corner as its frame's.
                if (!ventana->property(kVista).toBool()) {
                    ventana->setProperty(kVista, true);
                    ventana->setProperty(kMarcoAlCrearse, ventana->testAttribute(Qt::WA_Moved));
                }
                // Placed just before the window system maps it (`pColocarAlMostrarse`).
                pVigilarMapeo(ventana);
                break;
            case QEvent::Move:
                // Moved by the program while the window system frames it: its frame
                // is asked to go where Qt now takes it (`pos()` is the frame's corner
                // it was given).
                if (ventana->isVisible() && !e->spontaneous() && ventana->property(kEsquinaPuesta).isValid())
                    ventana->setProperty(kEsquinaPuesta, ventana->pos());
                // Where it opens again once hidden: where the window system has it
                // (the planner may move it).
                if (fEnmarcada(ventana)) {
                    ventana->setProperty(kEsquinaSiguiente, fMarcoVentana(ventana).topLeft());
                    // A title bar above the area is brought down into reach.
                    if (!ajustando && fMarcoVentana(ventana).top() < fAreaPantalla(ventana).top()) {
                        ajustando = true;
                        pMeterEnPantalla(ventana);
                        ajustando = false;
                    }
                }
                break;
            case QEvent::Resize:
                if (ventana->isVisible() && !ajustando) {
                    ajustando = true;
                    pMeterEnPantalla(ventana);
                    ajustando = false;
                    // A window the platform sizes on its own time (back from maximised,
                    // grown to a minimum that grew meanwhile) has its last size only then.
                    pVerLuego();
                }
                break;
            case QEvent::WindowStateChange:
                // Back from maximised the window takes its normal place and size, which
                // its panels may have outgrown: it is looked at once the platform has
                // given them.
                if (ventana->isVisible()) pVerLuego();
                break;
            default: break;
            }
            return false;
        }
        // One look at the window once the events now waiting have been handled.
        void pVerLuego() {
            if (pendiente) return;
            pendiente = true;
            QTimer::singleShot(0, this, [this] {
                pendiente = false;
                if (ventana->isVisible()) pMeterEnPantalla(ventana);
            });
        }
        QWidget* ventana;
        bool ajustando = false;
        bool pendiente = false;
    };
    ventana->installEventFilter(new Guardia(ventana));
}

void pTodasLasVentanasEnPantalla() {
    struct Vigia : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
            auto* w = static_cast<QWidget*>(o);
            if (!w->isWindow()) return false;
            switch (w->windowType()) {
            case Qt::Window:
            case Qt::Dialog:
            case Qt::Sheet:
            case Qt::Tool:
                // Installed while this event is on its way: the window's own guard
                // places it on this very showing.
                pMantenerEnPantalla(w);
                break;
            default: break;
            }
            return false;
        }
    };
    static QPointer<QObject> vigia;
    if (vigia || !QCoreApplication::instance()) return;
    vigia = new Vigia(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(vigia);
}

namespace {

const char* const kAnchaComoSusTextos = "velkAnchaComoSusTextos";
const char* const kLlenados = "velkLlenados";

void pAjustarAnchoLista(QComboBox* lista) {
    if (lista->property(kLlenados).toInt() > 0) return;
    lista->setMinimumWidth(lista->sizeHint().width());
}

}  // namespace

LlenadoLista::LlenadoLista(QComboBox& lista) : lista_(lista) {
    lista_.setProperty(kLlenados, lista_.property(kLlenados).toInt() + 1);
}

LlenadoLista::~LlenadoLista() {
    lista_.setProperty(kLlenados, lista_.property(kLlenados).toInt() - 1);
    if (lista_.property(kAnchaComoSusTextos).toBool()) pAjustarAnchoLista(&lista_);
}

void pListaAnchaComoSusTextos(QComboBox* lista) {
    if (!lista) return;
    lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lista->setProperty(kAnchaComoSusTextos, true);
    auto ajustar = [lista] { pAjustarAnchoLista(lista); };
    QAbstractItemModel* modelo = lista->model();
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, lista, ajustar);
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, lista, ajustar);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, lista, ajustar);
    QObject::connect(modelo, &QAbstractItemModel::dataChanged, lista, ajustar);
    ajustar();
}

}  // namespace velk
