#include "gui/base/desmontaje.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace velk {

namespace {

// Whether `ahora` is one of the base classes of `antes`: the object's destructors are
// running (a class under construction is the other way round).
bool fDesmontada(const QMetaObject* antes, const QMetaObject* ahora) {
    return antes && ahora != antes && antes->inherits(ahora);
}

class VigiaDesmontaje : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!objeto->isWidgetType()) return false;
        switch (evento->type()) {
        case QEvent::FocusIn: {
            const auto* w = static_cast<const QWidget*>(objeto);
            foco_ = objeto;
            claseFoco_ = objeto->metaObject();
            ventana_ = w->window();
            claseVentana_ = ventana_->metaObject();
            return false;
        }
        case QEvent::FocusOut: {
            // Only the widget noted is compared; it is the one receiving the event, so
            // it (and its window) are still there to be asked, whatever state their
            // destructors have left them in.
            if (objeto != foco_) return false;
            if (fDesmontada(claseFoco_, objeto->metaObject())) return true;
            const QWidget* ventana = static_cast<const QWidget*>(objeto)->window();
            return ventana == ventana_ && fDesmontada(claseVentana_, ventana->metaObject());
        }
        default: return false;
        }
    }

private:
    // Compared, never followed: only the receiver of an event is asked anything.
    const QObject* foco_ = nullptr;
    const QMetaObject* claseFoco_ = nullptr;
    const QWidget* ventana_ = nullptr;
    const QMetaObject* claseVentana_ = nullptr;
};

}  // namespace

void pVigilarDesmontaje() {
    static QPointer<QObject> vigia;
    if (vigia || !QCoreApplication::instance()) return;
    vigia = new VigiaDesmontaje(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(vigia);
}

}  // namespace velk
