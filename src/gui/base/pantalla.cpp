#include "gui/base/pantalla.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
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
// The frame corner the program gave a shown window before the window system framed
// it (global coordinates).
const char* const kEsquinaPedida = "velkEsquinaPedida";
// A window whose place the program chose (`pColocarEn` before it was shown).
const char* const kColocadaPorPrograma = "velkColocadaPorPrograma";
// The frame corner a window had when it was last hidden (global coordinates).
const char* const kEsquinaAlOcultarse = "velkEsquinaAlOcultarse";
// The frame corner the program gave a window for its next showing.
const char* const kEsquinaDelPrograma = "velkEsquinaDelPrograma";

// The borders of a shown window (title bar, sides), as the platform gave them; none
// while the window system has not framed it yet. The platform window knows them as
// soon as the window system tells them; the widget learns them only at its next move.
QMargins fBordes(const QWidget* w) {
    if (!w->isVisible() || !w->testAttribute(Qt::WA_WState_Created)) return {};
    if (const QWindow* h = w->windowHandle()) {
        const QMargins m = h->frameMargins();
        if (!m.isNull()) return m;
    }
    const QRect marco = w->frameGeometry();
    const QRect dentro = w->geometry();
    return {dentro.left() - marco.left(), dentro.top() - marco.top(), marco.right() - dentro.right(),
            marco.bottom() - dentro.bottom()};
}

bool fConBordes(const QWidget* w) { return !fBordes(w).isNull(); }

// The borders a window will get: its own once shown, else those of a shown window.
QMargins fBordesPrevistos(const QWidget* ventana) {
    if (fConBordes(ventana)) return fBordes(ventana);
    if (ventana->windowFlags() & Qt::FramelessWindowHint) return {};
    for (QWidget* otra : QApplication::topLevelWidgets())
        if (otra != ventana && fConBordes(otra) && !(otra->windowFlags() & Qt::FramelessWindowHint))
            return fBordes(otra);
    return {};
}

// A window whose content needs more room than the area has (its layout's minimum
// grew past it) gets its content in a scroll area, once: the window can then be as
// large as the area and the content scrolls. A main window (its panels scroll on
// their own) and a message box (it lays itself out again) are left as they are.
bool fContenidoDesplazable(QWidget* ventana, QSize cabe) {
    const QSize minimo = ventana->minimumSize();
    if (minimo.width() <= cabe.width() && minimo.height() <= cabe.height()) return false;
    QLayout* capas = ventana->layout();
    if (!capas || qobject_cast<QMainWindow*>(ventana) || qobject_cast<QMessageBox*>(ventana) ||
        ventana->findChild<QScrollArea*>(kDesplazable, Qt::FindDirectChildrenOnly))
        return false;
    const QSize tam = ventana->size();
    auto* contenido = new QWidget;
    contenido->setObjectName(ventana->objectName() + "Contenido");
    // The layout moves with the widgets it holds.
    contenido->setLayout(capas);
    auto* desplazar = new QScrollArea(ventana);
    desplazar->setObjectName(kDesplazable);
    desplazar->setFrameShape(QFrame::NoFrame);
    desplazar->setWidgetResizable(true);
    desplazar->setWidget(contenido);
    auto* nuevas = new QVBoxLayout(ventana);
    nuevas->setContentsMargins(0, 0, 0, 0);
    nuevas->addWidget(desplazar);
    // Where the content did not fit, the window's minimum is the scroll area's now
    // (a minimum that fits stays); no maximum (a fixed size was its content's).
    ventana->setMinimumSize(minimo.width() > cabe.width() ? 0 : minimo.width(),
                            minimo.height() > cabe.height() ? 0 : minimo.height());
    ventana->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    nuevas->activate();
    // As large as before within the area, wider (or higher) by the scroll bar where
    // that fits.
    QSize nuevo = tam;
    if (tam.height() > cabe.height()) nuevo.rwidth() += desplazar->verticalScrollBar()->sizeHint().width();
    if (tam.width() > cabe.width()) nuevo.rheight() += desplazar->horizontalScrollBar()->sizeHint().height();
    ventana->resize(nuevo.boundedTo(cabe));
    desplazar->show();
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

QRect fMarcoVentana(const QWidget* ventana) {
    if (fConBordes(ventana)) return ventana->geometry().marginsAdded(fBordes(ventana));
    // Not framed yet, `pos()` of a window is where its frame's corner goes; the
    // borders come around its size.
    return {ventana->pos(), ventana->size().grownBy(fBordesPrevistos(ventana))};
}

void pMeterEnPantalla(QWidget* ventana) {
    if (!ventana || !ventana->isWindow() || ventana->isMaximized() || ventana->isFullScreen() ||
        ventana->isMinimized())
        return;
    const QRect area = fAreaPantalla(ventana);
    if (area.isEmpty()) return;
    const QMargins b = fBordesPrevistos(ventana);
    const QSize cabe = area.size().shrunkBy(b);
    fContenidoDesplazable(ventana, cabe);
    const QSize tam = ventana->size().boundedTo(cabe).expandedTo(ventana->minimumSize());
    if (tam != ventana->size()) ventana->resize(tam);
    const QRect marco = fMarcoVentana(ventana);
    const QPoint esquina(fDentro(marco.left(), marco.width(), area.left(), area.right() + 1),
                         fDentro(marco.top(), marco.height(), area.top(), area.bottom() + 1));
    // Shown and not framed yet, the window system may still put the client area
    // where the frame was meant to go: the corner is kept (and follows this
    // placement until it is let go), for when it has framed it.
    if (ventana->isVisible() && (!fConBordes(ventana) || ventana->property(kEsquinaPedida).isValid()))
        ventana->setProperty(kEsquinaPedida, esquina);
    // Moved by the difference: a window's `pos()` is its frame's corner only once the
    // widget knows its borders.
    if (esquina != marco.topLeft()) ventana->move(ventana->pos() + (esquina - marco.topLeft()));
}

namespace {

const char* const kIntentosMarco = "velkIntentosMarco";

// The window system has framed a window shown with its corner kept: the frame goes to
// that corner (a window the program placed), then into the area. Requests the window
// system still had from before its framing may move it once more: until the corner
// is let go (`kEsperaMarco` after the framing) each of its moves is looked at again,
// a few times at most.
constexpr int kEsperaMarco = 1000;
constexpr int kIntentosMaximos = 4;

void pPonerMarcoPedido(QWidget* ventana) {
    const QVariant pedida = ventana->property(kEsquinaPedida);
    if (!pedida.isValid() || !ventana->isVisible() || !fConBordes(ventana)) return;
    const int intentos = ventana->property(kIntentosMarco).toInt();
    const QPoint corrido = pedida.toPoint() - fMarcoVentana(ventana).topLeft();
    if (!corrido.isNull() && intentos < kIntentosMaximos && ventana->testAttribute(Qt::WA_Moved) &&
        !ventana->isMaximized() && !ventana->isFullScreen() && !ventana->isMinimized()) {
        ventana->setProperty(kIntentosMarco, intentos + 1);
        ventana->move(ventana->pos() + corrido);
    }
    pMeterEnPantalla(ventana);
}

void pSoltarEsquina(QWidget* ventana) {
    ventana->setProperty(kEsquinaPedida, QVariant());
    ventana->setProperty(kIntentosMarco, QVariant());
}

}  // namespace

void pColocarEn(QWidget* ventana, QPoint esquina) {
    if (!ventana) return;
    // Placed before it is shown: the program chose its place, and the window keeps
    // its own place at every later showing (not put over its owner).
    const bool antes = ventana->isWindow() && !ventana->isVisible();
    ventana->move(esquina);
    pMeterEnPantalla(ventana);
    if (antes) {
        ventana->setProperty(kColocadaPorPrograma, true);
        ventana->setProperty(kEsquinaDelPrograma, ventana->pos());
    }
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
// size and place and before the window system maps it: a window the program placed
// where its frame stood when it was last hidden (shown again where the window system
// last had it, it went a few pixels lower each time, its client area's corner taken
// for its frame's); any other dialog or tool window over the window it belongs to
// (left to the window system, it opened at the screen's top-left corner when the
// main window filled the screen, and a dialog placed once kept that place for good).
// The corner is kept for when the window system has framed it.
void pColocarAlMostrarse(QWidget* ventana) {
    if (ventana->isMaximized() || ventana->isFullScreen() || ventana->isMinimized()) return;
    const QRect marco = fMarcoVentana(ventana);
    QPoint esquina = marco.topLeft();
    if (ventana->property(kColocadaPorPrograma).toBool()) {
        // The corner given for this showing, else the one it was hidden at.
        QVariant dada = ventana->property(kEsquinaDelPrograma);
        if (!dada.isValid()) dada = ventana->property(kEsquinaAlOcultarse);
        ventana->setProperty(kEsquinaDelPrograma, QVariant());
        if (dada.isValid()) esquina = dada.toPoint();
    } else if (QWidget* duena = ventana->windowType() == Qt::Window && !ventana->parentWidget()
                                    ? nullptr
                                    : fDuena(ventana)) {
        esquina = fMarcoVentana(duena).center() - QPoint(marco.width() / 2, marco.height() / 2);
    }
    // A window left where it stands still counts as placed: its frame goes to this
    // corner once the window system has framed it.
    if (esquina != marco.topLeft()) {
        ventana->move(ventana->pos() + (esquina - marco.topLeft()));
    } else {
        ventana->setAttribute(Qt::WA_Moved);
    }
    pMeterEnPantalla(ventana);
    ventana->setProperty(kEsquinaPedida, fMarcoVentana(ventana).topLeft());
}

// Looks at a window's platform window being shown: that comes after the widget's own
// show event (where a dialog centres itself and a message box takes its size) and
// just before the window system is asked to map it.
struct AlMapear : QObject {
    AlMapear(QWindow* w, QWidget* v) : QObject(w), ventana(v) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show && ventana && ventana->isVisible()) pColocarAlMostrarse(ventana);
        return false;
    }
    QPointer<QWidget> ventana;
};

void pVigilarMapeo(QWidget* ventana) {
    QWindow* w = ventana->windowHandle();
    if (!w || w->property("velkAlMapear").toBool()) return;
    w->setProperty("velkAlMapear", true);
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
            // Framed since it was shown: its frame to the corner it was given, at its
            // first painting and at each move the window system makes until the corner
            // is let go (out of the event, once the events now waiting are handled).
            if (e->type() == QEvent::Paint ||
                ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && e->spontaneous()))
                pMirarMarco();
            switch (e->type()) {
            case QEvent::Hide:
                pSoltarEsquina(ventana);
                // The frame's corner as the window system had it: the widget, hidden,
                // may already take its client area's corner for it.
                if (!e->spontaneous() && ventana->property(kColocadaPorPrograma).toBool() && ventana->windowHandle())
                    ventana->setProperty(kEsquinaAlOcultarse, ventana->windowHandle()->framePosition());
                break;
            case QEvent::Show:
                pVigilarMapeo(ventana);
                // The window system may frame it without a move or a painting after
                // it: looked at a few times while it waits.
                for (int ms : {100, 300, 700}) QTimer::singleShot(ms, this, [this] { pMirarMarco(); });
                pMeterEnPantalla(ventana);
                // The platform may place the window or give it its borders only once
                // it is mapped: once more, after that.
                pVerLuego();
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
            case QEvent::Move:
                // A title bar above the area (the platform placed the client area at
                // its top, or gave the borders late) is brought down into reach.
                if (ventana->isVisible() && !ajustando &&
                    fMarcoVentana(ventana).top() < fAreaPantalla(ventana).top()) {
                    ajustando = true;
                    pMeterEnPantalla(ventana);
                    ajustando = false;
                }
                break;
            default: break;
            }
            return false;
        }
        // A window framed since it was shown with its corner kept: its frame to that
        // corner, out of the event that tells it.
        void pMirarMarco() {
            if (enmarcando || !ventana->property(kEsquinaPedida).isValid() || !fConBordes(ventana)) return;
            enmarcando = true;
            if (!soltando) {
                soltando = true;
                QTimer::singleShot(kEsperaMarco, this, [this] {
                    soltando = false;
                    pSoltarEsquina(ventana);
                });
            }
            QTimer::singleShot(0, this, [this] {
                enmarcando = false;
                pPonerMarcoPedido(ventana);
            });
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
        bool enmarcando = false;
        bool soltando = false;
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
