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
#include "support/elecciones_qt.h"

namespace velk::prueba {
namespace {

void pEsperar() { QCoreApplication::processEvents(); }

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
                fRecorrerElecciones(&g, hechas);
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
