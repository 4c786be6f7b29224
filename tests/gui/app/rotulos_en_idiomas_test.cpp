// No caption stays Spanish in the other languages: the chart panel, the series
// format dialog, the conduit dialog of every conduit type and the reservoir dialog,
// walked widget by widget (the items of lists too) on the demonstration case after a
// run, in Spanish, English and Portuguese. A list keeps its choice at its place, which
// is what a choice stores, when the language changes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/indicadores.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "core/scheme/comandos.h"
#include "gui/app/abrir.h"
#include "gui/app/frmMain.h"
#include "gui/app/prueba_app.h"
#include "gui/base/rotulos.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/dialogs/lines/frmCondu.h"
#include "gui/dialogs/nodes/frmEmbalse.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

// A caption as it is compared: without its keyboard markers and the blanks around.
QString fNormal(const QString& t) { return fSinMarcador(t).remove('&').trimmed(); }

// A word: two letters or more ("x" on a close button is a sign), not a code of two
// capitals ("CS" of the reservoir's curve calculator).
bool fTieneLetras(const QString& t) {
    int letras = 0;
    for (QChar c : t)
        if (c.isLetter()) ++letras;
    if (t.size() == 2 && letras == 2 && t == t.toUpper()) return false;
    return letras >= 2;
}

// The place of a widget under `raiz`: the names (or kinds and positions) of its
// parents and its own, the same in every language.
std::string fLugar(const QObject* w, const QObject* raiz) {
    std::string r;
    for (const QObject* o = w; o && o != raiz; o = o->parent()) {
        std::string paso = o->objectName().toStdString();
        if (paso.empty()) {
            int i = 0;
            if (o->parent())
                for (const QObject* h : o->parent()->children()) {
                    if (h == o) break;
                    if (std::string(h->metaObject()->className()) == o->metaObject()->className()) ++i;
                }
            paso = std::string(o->metaObject()->className()) + "#" + std::to_string(i);
        }
        r = paso + (r.empty() ? "" : "/" + r);
    }
    return r;
}

// Whether the window never shows `w`: it, or a frame holding it, is hidden (a page
// of a tab strip that is not the current one still shows).
bool fOculto(const QWidget* w, const QWidget* raiz) {
    for (const QWidget* o = w; o && o != raiz; o = o->parentWidget())
        if (o->isHidden() && !qobject_cast<const QStackedWidget*>(o->parentWidget())) return true;
    return false;
}

// Every caption under `raiz` by place: window title, labels, buttons, frames, tabs,
// grid headings, list items, tool tips and actions; the buttons of a tool bar show
// their pictures, not their texts.
std::map<std::string, QString> fRotulos(QWidget* raiz) {
    std::map<std::string, QString> r;
    auto poner = [&r](const std::string& clave, const QString& texto) {
        if (!texto.trimmed().isEmpty()) r[clave] = texto;
    };
    poner("<titulo>", raiz->windowTitle());
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (fOculto(w, raiz)) continue;
        const std::string k = fLugar(w, raiz);
        if (auto* l = qobject_cast<QLabel*>(w)) poner(k, l->text());
        auto* herramienta = qobject_cast<QToolButton*>(w);
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && !(herramienta && herramienta->toolButtonStyle() == Qt::ToolButtonIconOnly))
            poner(k, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) poner(k, g->title());
        if (auto* l = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < l->count(); ++i) poner(k + "#item" + std::to_string(i), l->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) poner(k + "#pestaña" + std::to_string(i), t->tabText(i));
        if (auto* g = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < g->columnCount() && g->rowCount() > 0; ++c)
                if (g->item(0, c)) poner(k + "#fila0/" + std::to_string(c), g->item(0, c)->text());
            for (int f = 1; f < g->rowCount() && g->columnCount() > 0; ++f)
                if (g->item(f, 0)) poner(k + "#columna0/" + std::to_string(f), g->item(f, 0)->text());
        }
        poner(k + "#ayuda", w->toolTip());
    }
    for (QAction* a : raiz->findChildren<QAction*>()) {
        const std::string k = fLugar(a, raiz);
        poner(k + "#accion", a->text());
        if (a->toolTip() != a->text()) poner(k + "#accion-ayuda", a->toolTip());
    }
    return r;
}

// The lists of fixed entries of the series format dialog (the others are filled
// again from the case).
std::vector<QComboBox*> fListasFijas(frmGraOpciones& d) {
    std::vector<QComboBox*> r;
    for (QComboBox* l : d.findChildren<QComboBox*>())
        if (!fListaFija(l->objectName()).isEmpty()) r.push_back(l);
    return r;
}

// The texts of the table that a language writes as Spanish does.
std::set<QString> fIgualesQueEnEspanol(int idioma) {
    std::set<QString> r;
    for (int n : fNumerosTextos()) {
        const QString es = fNormal(QString::fromStdString(fTextoId(10000 + n)));
        if (es == fNormal(QString::fromStdString(fTextoId(idioma * 10000 + n)))) r.insert(es);
    }
    return r;
}

// The names the case gives its elements: lists show them in every language.
std::set<QString> fNombresDelCaso() {
    std::set<QString> r;
    auto poner = [&r](const auto& a, long n) {
        for (long k = 1; k <= n && k <= a.ultimo(); ++k) r.insert(fNormal(QString::fromStdString(a[k].nombre)));
    };
    poner(gEmbalses, gNumEmbalses);
    poner(gCondu1, gNumCondu1);
    poner(gCondu2, gNumCondu2);
    poner(gCondu3, gNumCondu3);
    poner(gCondu4, gNumCondu4);
    poner(gCondu5, gNumCondu5);
    poner(gAportaciones, gNumAportaciones);
    poner(gUsos, gNumUsos);
    poner(gCentrales, gNumCentrales);
    poner(gRecargas, gNumRecargas);
    poner(gAcuiferos, gNumAcuiferos);
    poner(gBombeos, gNumBombeos);
    poner(gRetornos, gNumRetornos);
    poner(gIndicadoresAlarma, gNumIndicadores);
    for (const auto* nudos : {&gNombresNudosModelo, &gNombresNudos})
        for (long k = 0; k <= nudos->ultimo(); ++k) r.insert(fNormal(QString::fromStdString((*nudos)[k])));
    return r;
}

// Each caption of `otro` (language `idioma`) that stands as it stood in Spanish at
// the same place is a fault, unless the table writes it so in that language too, or
// it is a name of the case or holds no word.
void pComprobarTraducidos(const std::string& ventana, const std::map<std::string, QString>& espanol,
                          const std::map<std::string, QString>& otro, int idioma) {
    const std::set<QString> iguales = fIgualesQueEnEspanol(idioma);
    const std::set<QString> nombres = fNombresDelCaso();
    for (const auto& [lugar, texto] : otro) {
        const auto es = espanol.find(lugar);
        if (es == espanol.end() || fNormal(es->second) != fNormal(texto)) continue;
        const QString t = fNormal(texto);
        if (!fTieneLetras(t) || iguales.count(t) || nombres.count(t)) continue;
        ADD_FAILURE() << ventana << "/" << lugar << " in language " << idioma << ": \"" << texto.toStdString() << "\"";
    }
}

TEST_F(PruebaApp, NingunRotuloQuedaEnEspanolEnLosOtrosIdiomas) {
    const std::int16_t aplicado = gIdiomaAplicado;
    frmMain* f = nullptr;
    frmOrugc* e = fAbrirDemostracion(carpeta / "cuenca", f, [](frmMain& m) {
        pConectarShell(m);
        pConectarArchivoEsquema();
    });
    ASSERT_NE(e, nullptr);
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    e->mnuEjeProg[1]->trigger();
    ASSERT_GT(gNumColumnasRes[1], 0);

    std::map<std::string, std::map<std::string, QString>> espanol;
    std::map<std::string, int> elegidosEnEspanol;
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SCOPED_TRACE(idioma);
        gIdioma = static_cast<std::int16_t>(idioma);
        e->mnuHerrIdioma[idioma]->trigger();
        interaccion.pLimpiar();
        std::map<std::string, std::map<std::string, QString>> vistos;

        // The flows chart with a series drawn, and its series format dialog.
        e->mnuResGraficosFlu->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(fHayGraOpciones());
        vistos["PictureGrafico"] = fRotulos(f->PictureGrafico);
        vistos["frmGraOpciones"] = fRotulos(&fFrmGraOpciones());
        // Choices made in Spanish stay at their places in the other languages.
        std::map<std::string, int> elegidos;
        for (QComboBox* l : fListasFijas(fFrmGraOpciones())) {
            if (idioma == 1) l->setCurrentIndex(l->count() - 1);
            elegidos[l->objectName().toStdString()] = l->currentIndex();
        }
        if (idioma == 1) elegidosEnEspanol = elegidos;
        EXPECT_EQ(elegidos, elegidosEnEspanol);

        // The conduit dialog of each conduit type the case has drawn.
        for (std::int16_t tipo = 1; tipo <= 5; ++tipo) {
            long linea = 0;
            for (long k = 1; k <= gNumLineasDibujo && linea == 0; ++k)
                if (gClaseLinea[k] == tipo) linea = k;
            if (linea == 0) continue;
            pSeleccionar(1, linea);
            const std::string nombre = "frmCondu tipo " + std::to_string(tipo);
            QTimer::singleShot(0, &fFrmCondu(), [&vistos, nombre] {
                vistos[nombre] = fRotulos(&fFrmCondu());
                fFrmCondu().CBcancelar->click();
            });
            fEditarSeleccion();
            EXPECT_TRUE(vistos.count(nombre)) << nombre;
        }

        // The reservoir dialog, every page.
        long embalse = 0;
        for (long k = 1; k <= gNumNudosDibujo && embalse == 0; ++k)
            if (gClaseNudo[k] == 10) embalse = k;
        ASSERT_GT(embalse, 0);
        pSeleccionar(2, embalse);
        QTimer::singleShot(0, &fFrmEmbalse(), [&vistos] {
            vistos["frmEmbalse"] = fRotulos(&fFrmEmbalse());
            fFrmEmbalse().CBcancelar->click();
        });
        fEditarSeleccion();
        EXPECT_TRUE(vistos.count("frmEmbalse"));
        if (idioma == 1) {
            espanol = vistos;
            continue;
        }
        for (const auto& [ventana, rotulos] : vistos) pComprobarTraducidos(ventana, espanol[ventana], rotulos, idioma);
    }
    e->mnuHerrIdioma[1]->trigger();
    gIdioma = 1;
    gFrmOrugc->fCerrar();
    gCarpetaModelos.clear();
    pCerrar(f);
    gIdiomaAplicado = aplicado;
}

}  // namespace
}  // namespace velk::prueba
