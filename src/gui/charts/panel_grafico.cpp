/*
 * Sets the chart panel's captions and tool tips from numbered texts in the current language, and
 * can be called again after a language change. Toggle captions follow the checked state found at
 * the call, so that state must be set first. With `conCaso` it also enables chart-kind items from
 * what the scheme window reports.
 */
#include "gui/charts/panel_grafico.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <exception>

#include "core/app/aplicacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/charts/grafico_qt.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

namespace {

QString fT(int n) { return QString::fromStdString(fTexto(n)); }
QString fAyuda(int n) { return fSinMarcador(fT(n)); }

// Runs one step of a handler; a failing step is skipped and the handler goes on.
template <class F>
void pPaso(F&& paso) {
    try {
        paso();
    } catch (const std::exception&) {
    }
}

// The show and take-away texts of the utilities items 1 to 4 and 6.
struct TextosUtilidad {
    int item, ver, sacar;
};
constexpr TextosUtilidad kUtilidades[] = {{1, 961, 951}, {2, 962, 952}, {3, 963, 953}, {4, 973, 958}, {6, 966, 956}};

}  // namespace

void pRotularPanelGrafico(frmMain& f, bool conCaso) {
    for (auto [i, n] : {std::pair{1, 941}, {2, 942}, {3, 944}, {4, 943}, {8, 945}, {10, 971}, {12, 975}, {13, 917},
                        {15, 976}, {16, 977}, {17, 978}})
        f.fBotonGrafico(i)->setToolTip(fAyuda(n));
    // Read once for both button 6 and utilities item 7, so the two agree: 957 when pressed, 967
    // when not.
    const bool tabla = f.fBotonGrafico(6)->isChecked();
    f.fBotonGrafico(6)->setToolTip(fAyuda(tabla ? 957 : 967));

    f.TgraficoGraficar->setText(fT(910));
    f.TgraficoGraficar->setToolTip(fAyuda(911));
    for (auto [i, n] : {std::pair{1, 922}, {2, 923}, {3, 924}, {4, 925}, {5, 926}, {6, 163}})
        f.fItemGraficar(i)->setText(fT(n));
    for (auto [i, n] : {std::pair{8, 928}, {9, 929}, {11, 930}, {12, 931}})
        f.fItemGraficar(i)->setText("  " + fT(n));
    // Without exactly one document and a scheme window, the items keep the enabled state they had.
    // Each pair is menu item, then result number: item 3 asks for result 6.
    if (conCaso && gNumDocumentos == 1 && gFrmOrugc) {
        for (auto [i, r] : {std::pair{1, 3}, {2, 4}, {3, 6}, {5, 5}})
            f.fItemGraficar(i)->setEnabled(gFrmOrugc->fArchResultadoHabilitado(r));
        for (auto [i, k] : {std::pair{8, 1}, {9, 2}, {11, 3}, {12, 4}})
            f.fItemGraficar(i)->setEnabled(gFrmOrugc->fRiesgoExiste(k));
    }
    f.fBotonTgrafico(2)->setText(fT(914));
    f.TgraficoUtilidades->setText(fT(912));
    f.TgraficoUtilidades->setToolTip(fAyuda(913));
    for (const auto& u : kUtilidades) {
        QAction* a = f.fItemUtilidades(u.item);
        // Item 1, for example, reads 951 while checked and 961 while not.
        a->setText(fT(a->isChecked() ? u.sacar : u.ver));
    }
    f.fItemUtilidades(7)->setText(fT(tabla ? 957 : 967));
    f.fBotonTgrafico(5)->setText(fT(970));
    f.fBotonTgrafico(6)->setText(fT(915));
    f.fBotonTgrafico(6)->setToolTip(fAyuda(916));

    // The chosen series keeps its name under the new language's heading.
    const QString nombre = f.LserieElegida->property("serie").toString();
    // The bare name comes from the property because the label's own text already holds the old
    // heading; with no property set, only the heading is shown.
    f.LserieElegida->setText(fT(968) + nombre);
    f.mnuGraficoSacar->setText(fT(1097));
}

}  // namespace velk
