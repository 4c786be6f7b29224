#include "gui/base/campo_numero.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include "core/base/numero_tecleado.h"

namespace velk {

namespace {
constexpr const char* kTecleada = "velkTecleada";
constexpr const char* kSiguiendo = "velkSiguiendoTecleo";
}  // namespace

std::int16_t fCodigoTecla(const QKeyEvent* k) {
    if (k->key() == Qt::Key_Backspace) return kTeclaRetroceso;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return kTeclaEnter;
    if (k->key() == Qt::Key_Escape) return kTeclaEscape;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString t = k->text();
    if (t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() > 126) return 0;
    return static_cast<std::int16_t>(t[0].unicode());
}

void pSeguirTecleo(QLineEdit* caja) {
    if (caja->property(kSiguiendo).toBool()) return;
    caja->setProperty(kSiguiendo, true);
    QObject::connect(caja, &QLineEdit::textEdited, caja,
                     [caja] { caja->setProperty(kTecleada, caja->isUndoAvailable()); });
}

bool fTecleada(const QLineEdit* caja) { return caja->property(kTecleada).toBool(); }

void pFijarTecleada(QLineEdit* caja, bool tecleada) { caja->setProperty(kTecleada, tecleada); }

// ---------------------------------------------------------------- the binding

CajaNumero::CajaNumero(QLineEdit* caja, CampoNumero campo) : QObject(caja), caja_(caja), campo_(campo) {
    setObjectName("velkCajaNumero");
    anterior_ = aplicado_ = caja->text().toStdString();
    pSeguirTecleo(caja);
    caja->installEventFilter(this);
    // A text dropped, pasted or undone into a box that has not the focus is checked at
    // once: no focus leaves it.
    connect(caja, &QLineEdit::textEdited, this, [this] {
        if (caja_->hasFocus() || !caja_->window()->isVisible()) return;
        pendiente_ = true;
        pRevisarLuego();
    });
}

CajaNumero* CajaNumero::fDe(const QLineEdit* caja) {
    return caja ? caja->findChild<CajaNumero*>("velkCajaNumero", Qt::FindDirectChildrenOnly) : nullptr;
}

CampoNumero CajaNumero::fCampo() const {
    CampoNumero c = campo_;
    if (decimales_) c.decimales = decimales_();
    return c;
}

void CajaNumero::pDado() { anterior_ = aplicado_ = caja_->text().toStdString(); }

double CajaNumero::fValor() const {
    const CampoNumero campo = fCampo();
    if (const auto l = campo.fRevisar(caja_->text().toStdString(), anterior_)) return l->valor;
    // A group left unfinished, a whole box's fraction: the text the box gets back.
    if (const auto l = campo.fRevisar(anterior_, anterior_)) return l->valor;
    return 0;
}

void CajaNumero::pRevisarLuego() {
    QPointer<CajaNumero> yo(this);
    QTimer::singleShot(0, this, [yo] {
        if (yo && yo->caja_->window()->isVisible()) yo->fRevisar();
    });
}

void CajaNumero::pRechazar(const ControlCampo& r) {
    if (r.texto && *r.texto == anterior_) pFijarTecleada(caja_, anteriorTecleada_);
    pMostrarMensajeCampo(*r.mensaje);
    if (r.foco) caja_->setFocus(Qt::OtherFocusReason);
    if (r.foco && alRechazar_) alRechazar_();
}

bool CajaNumero::fRevisar() {
    if (!pendiente_ || revisando_) return true;
    pendiente_ = false;
    revisando_ = true;
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{revisando_};
    std::string texto = caja_->text().toStdString();
    ControlCampo r = fControlarCampo(fCampo(), texto, anterior_);
    if (r.texto) texto = *r.texto;
    if (!r.fRechazado() && control_) {
        if (r.texto) caja_->setText(QString::fromStdString(texto));
        const ControlCampo propio = control_(texto, anterior_);
        r.mensaje = propio.mensaje;
        r.foco = propio.foco;
        r.texto = propio.texto;
    }
    // The box shows what its check answers; a handler that follows its text (a live
    // reader) sees the rewrite, a handler of the planner's edits does not.
    if (r.texto && QString::fromStdString(*r.texto) != caja_->text()) caja_->setText(QString::fromStdString(*r.texto));
    if (r.fRechazado()) pRechazar(r);
    // What the check left in the box passed: it is the earlier text from now on.
    anterior_ = caja_->text().toStdString();
    anteriorTecleada_ = fTecleada(caja_);
    return !r.fRechazado();
}

bool CajaNumero::fRevisarCambiada() {
    if (caja_->text().toStdString() == aplicado_) return true;
    pendiente_ = true;
    return fRevisar();
}

bool CajaNumero::fDescartarRechazado() {
    pendiente_ = false;
    const std::string texto = caja_->text().toStdString();
    if (texto == anterior_) return false;
    ControlCampo r = fControlarCampo(fCampo(), texto, anterior_);
    if (!r.fRechazado() && control_) r = control_(r.texto ? *r.texto : texto, anterior_);
    if (!r.fRechazado()) return false;
    caja_->setText(QString::fromStdString(anterior_));
    pFijarTecleada(caja_, anteriorTecleada_);
    return true;
}

bool CajaNumero::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != caja_) return false;
    switch (evento->type()) {
        case QEvent::KeyPress: {
            const std::int16_t k = fCodigoTecla(static_cast<QKeyEvent*>(evento));
            // Esc goes on to the dialog; other keys without a character pass.
            if (k == 0 || k == kTeclaEscape) return false;
            if (k == kTeclaEnter) {
                // Enter checks the box at once; a refusal keeps it from the dialog.
                pendiente_ = true;
                return !fRevisar();
            }
            const std::int16_t r = filtro_ ? filtro_(caja_, k) : fFiltrarTeclaNumero(k, retroceso_);
            if (r != 0 && r != k) {
                // A decimal comma goes in as the point key, with the box's usual signals.
                QKeyEvent punto(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QString(QChar(r)));
                QApplication::sendEvent(caja_, &punto);
                return true;
            }
            return r == 0;
        }
        case QEvent::FocusIn:
            // With a check due (the box was left toward a button that checks the boxes
            // itself, or a drop awaits its check) the text is not yet one that passed.
            if (!revisando_ && !pendiente_) {
                anterior_ = caja_->text().toStdString();
                anteriorTecleada_ = fTecleada(caja_);
            }
            break;
        case QEvent::FocusOut: {
            if (revisando_) break;
            pendiente_ = true;
            // A window not shown: nothing takes the focus, the check runs at once.
            if (!caja_->window()->isVisible()) {
                fRevisar();
                break;
            }
            // The check runs once the focus has moved, or with the click of a button
            // that checks the boxes itself.
            const QWidget* hacia = QApplication::focusWidget();
            if (hacia && hacia->property(kRevisaCajas).toBool()) break;
            pRevisarLuego();
            break;
        }
        default: break;
    }
    return false;
}

// ---------------------------------------------------------------- free forms

CajaNumero& pCampoNumero(QLineEdit* caja, CampoNumero campo) {
    if (CajaNumero* b = CajaNumero::fDe(caja)) {
        b->pFijarCampo(campo);
        return *b;
    }
    return *new CajaNumero(caja, campo);
}

CajaNumero& pCampoNumero(QLineEdit* caja, bool conSigno, bool entero) {
    CampoNumero campo = entero ? fCampoEntero16(-32768) : fCampoDecimal(-1, conSigno);
    campo.conSigno = conSigno;
    if (entero && !conSigno) campo.minimo = 0;
    return pCampoNumero(caja, campo);
}

double fValorCampoNumero(const QLineEdit* caja) {
    if (const CajaNumero* b = CajaNumero::fDe(caja)) return b->fValor();
    return fNumeroTecleado(caja->text().toStdString()).value_or(0.0);
}

bool fRevisarCampoNumero(QLineEdit* caja) {
    CajaNumero* b = CajaNumero::fDe(caja);
    return !b || b->fRevisarAlAceptar();
}

void pVolverACaja(QLineEdit* caja) {
    caja->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, caja, [caja] {
        QWidget* d = caja->window();
        if (!d->isVisible() || !caja->isVisible() || !caja->isEnabled()) return;
        d->activateWindow();
        caja->setFocus(Qt::OtherFocusReason);
    });
}

bool fRevisarCajasEnCurso(QWidget* raiz) {
    for (QLineEdit* caja : raiz->findChildren<QLineEdit*>()) {
        CajaNumero* b = CajaNumero::fDe(caja);
        if (!b) continue;
        if (caja->hasFocus()) b->pPendiente();
        if (!b->fRevisar()) return false;
    }
    return true;
}

std::vector<QLineEdit*> fDescartarRechazadas(QWidget* raiz) {
    std::vector<QLineEdit*> devueltas;
    for (QLineEdit* caja : raiz->findChildren<QLineEdit*>())
        if (CajaNumero* b = CajaNumero::fDe(caja); b && b->fDescartarRechazado()) devueltas.push_back(caja);
    return devueltas;
}

}  // namespace velk
