#include "gui/scheme/guardar_esquema.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QVariant>
#include <QWidget>
#include <map>

#include "core/scheme/abrir_con.h"
#include "gui/app/frmGeneral.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

// The wait cursor while files are written.
class CursorEspera {
public:
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};

// Positions of the main tool bar's buttons by key.
const std::map<std::string, int> kBotonesToolbar1 = {{"BarraBusqueda", 14},
                                                     {"BarraGraficos", 15},
                                                     {"PropEconomicas", 19},
                                                     {"VerPrioridades", 25},
                                                     {"VerIndicadores", 26}};

QAction* fAccion(QWidget* w, const QString& nombre) { return w ? w->findChild<QAction*>(nombre) : nullptr; }

// The actions below a window by name, each name giving the action `findChild` finds
// (the first in its order: a level's own children before what they hold).
class AccionesPorNombre {
public:
    explicit AccionesPorNombre(QObject* raiz) {
        if (raiz) pIndexar(raiz);
    }
    QAction* fAccion(const QString& nombre) const { return acciones_.value(nombre, nullptr); }

private:
    void pIndexar(QObject* padre) {
        for (QObject* o : padre->children())
            if (auto* a = qobject_cast<QAction*>(o); a && !acciones_.contains(a->objectName()))
                acciones_.insert(a->objectName(), a);
        for (QObject* o : padre->children()) pIndexar(o);
    }
    QHash<QString, QAction*> acciones_;
};

// The chart kinds' drop-down items of the main window by key (the first item of a key
// in `findChildren`'s order).
QHash<QString, QAction*> fItemsGraficar(QWidget* principal) {
    QHash<QString, QAction*> r;
    if (!principal) return r;
    for (QAction* a : principal->findChildren<QAction*>())
        if (a->objectName().startsWith("TgraficoItem(")) {
            const QString clave = a->data().toString();
            if (!r.contains(clave)) r.insert(clave, a);
        }
    return r;
}

// Where a key of the menu state lands: a main tool bar button ("Toolbar1.key"), a
// chart kind item ("Tgrafico.Graficar.key") or a scheme window action by name.
class DestinosMenus {
public:
    DestinosMenus(QWidget* esquema, QWidget* principal)
        : esquema_(esquema), principal_(principal), graficar_(fItemsGraficar(principal)) {}
    // (The main window is asked for a few buttons only: by name each time.)
    QAction* fDestino(const std::string& clave) const {
        const QString q = QString::fromStdString(clave);
        if (q.startsWith("Toolbar1.")) {
            auto it = kBotonesToolbar1.find(clave.substr(9));
            return it == kBotonesToolbar1.end() ? nullptr : fAccion(principal_, QString("Toolbar1(%1)").arg(it->second));
        }
        if (q.startsWith("Tgrafico.Graficar.")) return graficar_.value(q.mid(18), nullptr);
        return esquema_.fAccion(q);
    }
    QAction* fAccionEsquema(const QString& nombre) const { return esquema_.fAccion(nombre); }

private:
    AccionesPorNombre esquema_;
    QWidget* principal_;
    QHash<QString, QAction*> graficar_;
};

}  // namespace

ServiciosGuardar fServiciosGuardarVentanas(const VentanasGuardar& v) {
    ServiciosGuardar sv = fServiciosGuardar();
    sv.fDefinicionesGenerales = v.fDefinicionesGenerales;
    if (!sv.fDefinicionesGenerales) {
        sv.fDefinicionesGenerales = [] {
            frmGeneral dialogo(QApplication::activeWindow());
            return dialogo.pMostrar() == QDialog::Accepted;
        };
    }
    sv.pSeleccionarModo = v.pSeleccionarModo;
    sv.pPonerTitulo = v.pPonerTitulo;
    sv.pHistorialCambiado = v.pHistorialCambiado;
    sv.pRedibujarEsquema = v.pRedibujarEsquema;
    return sv;
}

bool fGuardarEsquema(const VentanasGuardar& ventanas) {
    ServiciosGuardar sv = fServiciosGuardarVentanas(ventanas);
    CursorEspera espera;
    return fGuardar(sv) == ResultadoGuardar::Guardado;
}

bool fGuardarComoEsquema(const VentanasGuardar& ventanas) {
    ServiciosGuardar sv = fServiciosGuardarVentanas(ventanas);
    return fGuardarComo(sv) == ResultadoGuardar::Guardado;
}

void pVerArchivoEsquema() { pAbrirConPrograma(gArchFisico, kEditorTexto); }

void pAplicarEstadoMenus(QWidget* esquema, QWidget* principal, const EstadoMenus& estado) {
    // Setting a state creates and removes no action: one index serves every key.
    const DestinosMenus destinos(esquema, principal);
    for (const auto& [clave, habilitado] : estado.habilitado)
        if (QAction* a = destinos.fDestino(clave)) a->setEnabled(habilitado);
    for (const auto& [clave, visible] : estado.visible)
        if (QAction* a = destinos.fDestino(clave)) a->setVisible(visible);
    if (estado.modeloMarcado) {
        for (int i : {1, 2, 4, 5, 6, 7})
            if (QAction* a = destinos.fAccionEsquema(QString("mnuEjeProg(%1)").arg(i)))
                a->setChecked(i == *estado.modeloMarcado);
    }
}

}  // namespace velk
