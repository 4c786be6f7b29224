// A choice only looked at stores nothing: in the general definitions, every list,
// option and check box shown on each tab is set to every other entry and back to its
// own, "Aceptar" is clicked and the case saved: the files equal a save made without the
// dialog. The choices are found by walking the dialog's widgets, not from a list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <map>
#include <string>

#include "core/app/general.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/runs/riesgo.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "gui/app/frmGeneral.h"
#include "prueba_app.h"
#include "support/caso_demostracion.h"

namespace velk::prueba {
namespace {

bool fUsable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

void pEsperar() { QCoreApplication::processEvents(); }

// Every other entry of each choice the dialog shows, then its own again; names the
// choices walked in `hechas`.
void pRecorrerElecciones(QWidget* d, std::string& hechas) {
    for (QComboBox* c : d->findChildren<QComboBox*>()) {
        if (!fUsable(c) || c->isEditable() || c->currentIndex() < 0) continue;
        const int propio = c->currentIndex();
        for (int j = 0; j < c->count() && fUsable(c); ++j) {
            if (j == propio) continue;
            c->setCurrentIndex(j);
            emit c->activated(j);
            pEsperar();
            c->setCurrentIndex(propio);
            emit c->activated(propio);
            pEsperar();
            hechas += " " + c->objectName().toStdString() + ":" + std::to_string(j);
        }
    }
    for (QListWidget* l : d->findChildren<QListWidget*>()) {
        if (!fUsable(l)) continue;
        // A list with no row chosen cannot be taken back to none: each row looked at
        // in turn stores nothing either.
        const int propia = l->currentRow() < 0 ? l->count() - 1 : l->currentRow();
        for (int j = 0; j < l->count(); ++j) {
            if (j == propia) continue;
            l->setCurrentRow(j);
            pEsperar();
            l->setCurrentRow(propia);
            pEsperar();
            hechas += " " + l->objectName().toStdString() + ":" + std::to_string(j);
        }
    }
    for (QRadioButton* b : d->findChildren<QRadioButton*>()) {
        if (!fUsable(b) || b->isChecked()) continue;
        QRadioButton* propia = nullptr;
        for (QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (o->isChecked()) propia = o;
        if (!propia || !fUsable(propia)) continue;
        b->click();
        pEsperar();
        if (fUsable(propia)) propia->click();
        pEsperar();
        hechas += " " + b->objectName().toStdString();
    }
    for (QCheckBox* c : d->findChildren<QCheckBox*>()) {
        if (!fUsable(c)) continue;
        c->click();
        pEsperar();
        if (fUsable(c)) c->click();
        pEsperar();
        hechas += " " + c->objectName().toStdString();
    }
}

std::string fPrimeraDiferencia(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t ini = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    const auto linea = [&](const std::string& t) {
        return ini < t.size() ? t.substr(ini, t.find('\n', i) - ini) : std::string();
    };
    return "\n  was: " + linea(a) + "\n  now: " + linea(b);
}

class GeneralEleccionesDevueltas : public PruebaApp {
protected:
    // The dialog opened and accepted, walked on every tab first when `recorrer`; then
    // the case saved. Answers the choices walked.
    std::string fAceptar(bool recorrer) {
        std::string hechas;
        frmGeneral g;
        g.pActivar();
        g.show();
        pEsperar();
        if (recorrer) {
            for (int p = 0; p < g.SSTab1->count(); ++p) {
                if (!g.SSTab1->isTabEnabled(p) || !g.SSTab1->isTabVisible(p)) continue;
                g.SSTab1->setCurrentIndex(p);
                pEsperar();
                pRecorrerElecciones(&g, hechas);
            }
            g.SSTab1->setCurrentIndex(0);
        }
        interaccion.pLimpiar();
        g.CBaceptar_Click();
        EXPECT_EQ(gExito, 1) << (interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto);
        EXPECT_TRUE(fEscribirArchivosCaso().exito);
        return hechas;
    }
    static void pIguales(const std::map<std::string, std::string>& antes,
                         const std::map<std::string, std::string>& despues, const std::string& que) {
        for (const auto& [archivo, bytes] : antes)
            EXPECT_TRUE(despues.contains(archivo) && despues.at(archivo) == bytes)
                << archivo << " changed by " << que
                << (despues.contains(archivo) ? fPrimeraDiferencia(bytes, despues.at(archivo)) : "");
        EXPECT_EQ(despues.size(), antes.size()) << que;
    }
    // The open case saved; the dialog accepted untouched and saved (the same files,
    // when `sinDialogo`); then walked, accepted and saved: the same files again.
    void pRonda(const std::filesystem::path& caso, bool sinDialogo) {
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        const auto antes = fArchivosDeCarpeta(caso);
        fAceptar(false);
        const auto aceptado = fArchivosDeCarpeta(caso);
        if (sinDialogo) pIguales(antes, aceptado, "\"Aceptar\" alone");
        const std::string hechas = fAceptar(true);
        EXPECT_FALSE(hechas.empty());
        pIguales(aceptado, fArchivosDeCarpeta(caso), "the choices" + hechas);
    }
};

TEST_F(GeneralEleccionesDevueltas, DemostracionSinYConRiesgo) {
    for (const bool riesgo : {false, true}) {
        SCOPED_TRACE(riesgo ? "risk on" : "risk off");
        const auto caso = carpeta / (riesgo ? "conRiesgo" : "sinRiesgo");
        pCopiarCasoDemostracion(caso);
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
        if (riesgo) {
            gOpRiesgo = -1;
            pDimensionarRiesgo();
            gNumSeriesRiesgo = 5;
            gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
            gAnioIniRiesgo = gAnioInicial;
            gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 1);
        }
        // The risk state set here is not all the dialog makes of it (its iso-priority
        // groups are built from the case on "Aceptar"): the untouched "Aceptar" is the
        // reference then.
        pRonda(caso, !riesgo);
    }
}

TEST_F(GeneralEleccionesDevueltas, Optimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").generic_string()));
    ASSERT_EQ(gModo, "Opti");
    pRonda(caso, true);
}

}  // namespace
}  // namespace velk::prueba
