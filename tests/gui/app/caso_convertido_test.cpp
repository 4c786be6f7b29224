// A simulation case converted to optimisation can be run: the demonstration case
// converted from the scheme window's menu, its inflow files chosen in the inflow
// dialog, saved, run through the optimisation stand-in and charted.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/archopt.h"
#include "core/case/series_conversion.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/runs/columnas.h"
#include "core/runs/ejecutar.h"
#include "core/runs/resultados.h"
#include "core/scheme/comandos.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/dialogs/nodes/frmAporta.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class CasoConvertido : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        caso = carpeta / "cuenca";
        e = fAbrirDemostracion(caso, f, [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        ASSERT_NE(e, nullptr);
        // Converted into a folder of its own.
        fs::create_directories(carpeta / "opti");
        interaccion.archivos.push_back((carpeta / "opti/Cuenca.rho").string());
        e->mnuConvertir->trigger();
        ASSERT_EQ(gModo, "Opti");
        interaccion.pLimpiar();
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        gCarpetaModelos.clear();
        delete &fFrmAporta();
        PruebaApp::TearDown();
    }
    // The drawn inflow numbered n.
    static long fInflow(std::int16_t n) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gClaseNudo[k] == 8 && gNroNudoEnClase[k] == n) return k;
        return 0;
    }
    // Opens inflow n's dialog and runs `accion` inside it.
    static bool fEditarAportacion(std::int16_t n, std::function<void()> accion) {
        pSeleccionar(2, fInflow(n));
        QTimer::singleShot(0, &fFrmAporta(), std::move(accion));
        return fEditarSeleccion();
    }
    fs::path caso;
    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
};

TEST_F(CasoConvertido, SeEligenSusAportacionesSeGuardaSeCorreYSeGrafica) {
    ASSERT_GT(gNumAportaciones, 0);
    // Run before its inflow files are chosen: the first inflow's file covers no
    // year, and the run stops.
    interaccion.respuestas = {Respuesta::Aceptar};
    e->mnuEjeProg[2]->trigger();
    ASSERT_FALSE(interaccion.mostrados.empty());
    const std::string aviso = interaccion.mostrados.back().texto;
    EXPECT_EQ(aviso.rfind(fTexto(1406) + "\r", 0), 0u) << aviso;

    // One table file per series, made from the case's column file with the series
    // conversion of the tools menu.
    const fs::path series = carpeta / "series";
    fs::create_directories(series);
    fs::copy_file(caso / "Apo.apo", series / "Apo.apo");
    interaccion.pLimpiar();
    interaccion.archivos.push_back((series / "Apo.apo").string());
    ASSERT_TRUE(pConvertirAporta(1));
    std::vector<std::string> tablas;
    for (const auto& a : fs::directory_iterator(series))
        if (a.path().filename() != "Apo.apo") tablas.push_back(a.path().string());
    std::sort(tablas.begin(), tablas.end());
    ASSERT_FALSE(tablas.empty());

    // Each inflow's dialog is laid out for the optimisation case: its file row and its
    // factor row show whole, and the file is chosen there.
    for (std::int16_t n = 1; n <= gNumAportaciones; ++n) {
        SCOPED_TRACE(n);
        const std::string apo = tablas[static_cast<std::size_t>(n - 1) % tablas.size()];
        interaccion.archivos.push_back(apo);
        EXPECT_TRUE(fEditarAportacion(n, [&] {
            frmAporta& d = fFrmAporta();
            for (QWidget* parte : {static_cast<QWidget*>(d.frSerie), static_cast<QWidget*>(d.Carchivo),
                                   static_cast<QWidget*>(d.LarchAporta)}) {
                EXPECT_TRUE(parte->isVisible()) << parte->objectName().toStdString();
                EXPECT_GE(parte->height(), parte->minimumSizeHint().height()) << parte->objectName().toStdString();
            }
            if (d.frFactorApo->isVisible()) {
                EXPECT_GE(d.frFactorApo->height(), d.frFactorApo->minimumSizeHint().height());
                EXPECT_GE(d.TBfactor->height(), d.TBfactor->minimumSizeHint().height());
            }
            d.Carchivo->click();
            EXPECT_NE(d.LarchAporta->text().toStdString().find(fs::path(apo).filename().string()), std::string::npos)
                << d.LarchAporta->text().toStdString();
            d.CBaceptar->click();
        }));
    }
    ASSERT_NE(gModificado, 0);
    ASSERT_TRUE(frmOrugc::ganchos.fGuardar(*e));
    EXPECT_EQ(gModificado, 0);

    // The optimisation stand-in runs on it and its flows chart.
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    e->mnuEjeProg[2]->trigger();
    std::string mostrados;
    for (const auto& m : interaccion.mostrados) mostrados += m.texto + "\n";
    EXPECT_EQ(mostrados.find(fTexto(1406)), std::string::npos) << mostrados;
    ASSERT_GT(gNumColumnasRes[1], 0) << mostrados;
    // Its table tells its element classes by its header.
    EXPECT_TRUE(fDisposicionTabla().has_value()) << mostrados;
    e->mnuResGraficosFlu->trigger();
    EXPECT_EQ(gTipoGrafico, 1);
    EXPECT_TRUE(f->PictureGrafico->isVisible());
}

}  // namespace
}  // namespace velk::prueba
