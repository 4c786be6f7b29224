#include "gui/scheme/guardar_esquema.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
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

QAction* fItemGraficar(QWidget* principal, const QString& clave) {
    if (!principal) return nullptr;
    for (QAction* a : principal->findChildren<QAction*>())
        if (a->objectName().startsWith("TgraficoItem(") && a->data().toString() == clave) return a;
    return nullptr;
}

QAction* fDestino(QWidget* esquema, QWidget* principal, const std::string& clave) {
    const QString q = QString::fromStdString(clave);
    if (q.startsWith("Toolbar1.")) {
        auto it = kBotonesToolbar1.find(clave.substr(9));
        return it == kBotonesToolbar1.end() ? nullptr : fAccion(principal, QString("Toolbar1(%1)").arg(it->second));
    }
    if (q.startsWith("Tgrafico.Graficar.")) return fItemGraficar(principal, q.mid(18));
    return fAccion(esquema, q);
}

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
    for (const auto& [clave, habilitado] : estado.habilitado)
        if (QAction* a = fDestino(esquema, principal, clave)) a->setEnabled(habilitado);
    for (const auto& [clave, visible] : estado.visible)
        if (QAction* a = fDestino(esquema, principal, clave)) a->setVisible(visible);
    if (estado.modeloMarcado) {
        for (int i : {1, 2, 4, 5, 6, 7})
            if (QAction* a = fAccion(esquema, QString("mnuEjeProg(%1)").arg(i)))
                a->setChecked(i == *estado.modeloMarcado);
    }
}

}  // namespace velk
