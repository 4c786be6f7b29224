#pragma once
// The chart panel's fixture: the main window, offscreen, on a case of three years
// whose folder holds the four result tables.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/runs/columnas.h"
#include "core/runs/resultados.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/caso_capacidad.h"

namespace velk::prueba {

// A result table in the all-results layout: `nombres` columns over `periodos`
// periods, the value of column c at period p being 100 c + p. The all-results table
// (`todo`) has one more line before its rows.
inline std::string fTablaResultados(const std::vector<std::string>& nombres, long periodos, bool todo) {
    const long columnas = static_cast<long>(nombres.size());
    auto ancho5 = [](long n) { return std::string(5 - std::to_string(n).size(), ' ') + std::to_string(n); };
    std::string s = "l1\r\nl2\r\nl3\r\nl4\r\nNro de periodos: " + ancho5(periodos) +
                    "    - Nro de columnas: " + ancho5(columnas) + "\r\n\r\nperiodo\t año\tmes";
    for (const auto& n : nombres) s += "\t" + n;
    s += "\r\n";
    if (todo) s += "\r\n";
    for (long p = 1; p <= periodos; ++p) {
        s += std::to_string(p) + "\t1\t1";
        for (long c = 1; c <= columnas; ++c) s += "\t" + std::to_string(100 * c + p);
        s += "\r\n";
    }
    return s;
}

class PanelGraficoPrueba : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        caso = carpeta / "caso";
        std::filesystem::create_directories(caso);
        ASSERT_TRUE(fGuardarCasoCapacidad(caso.string() + "/", 18, 3));
        // The loss tables a run leaves, so that the table holds the loss columns.
        for (const char* perdidas : {"Embfilt.prn", "Cond2fil.prn", "Cond3fil.prn"})
            ASSERT_TRUE(fEscribirBytes(caso / perdidas, "x\r\n"));
        f = fIniciar("", [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        interaccion.archivos.push_back((caso / "Capacidad.rhs").string());
        f->mnuArchAbrir->trigger();
        e = dynamic_cast<frmOrugc*>(gFrmOrugc);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(gNumAnios, 3);
        std::int32_t columnas = 0;
        pContarColumnasEsperadas(columnas);
        // The columns bear the names of the case's elements, as a model writes them;
        // the aquifers' outputs, named alike in every aquifer, get names of their own
        // (a table of repeated names is warned of).
        for (long a = 1; a <= gNumAcuiferos; ++a)
            for (long k = 1; k <= gAcuiferos[a].numSalidas; ++k)
                gAcuiferos[a].nombresSalidas[k] = "S" + std::to_string(a) + "-" + std::to_string(k);
        flujos = fNombresColumnas();
        ASSERT_EQ(static_cast<std::int32_t>(flujos.size()), columnas);
        pEscribir("TodoPRN.wri", fTablaResultados(flujos, 36, true));
        pEscribir("SalVEe.wri", fTablaResultados({flujos[0], "Beneficio"}, 36, false));
        pEscribir("SalVMe.wri", fTablaResultados({flujos[0], "Marginal"}, 36, false));
        pEscribir("SalVMR.wri", fTablaResultados({"Recurso A", "Recurso B"}, 36, false));
        gFrmOrugc->pSetearNombresArch();
        interaccion.pLimpiar();
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        PruebaApp::TearDown();
    }
    // A result file, newer than every input of the case.
    void pEscribir(const char* nombre, const std::string& texto) {
        const std::filesystem::path r = caso / nombre;
        ASSERT_TRUE(fEscribirBytes(r.string(), fA1252(texto)));
        std::filesystem::last_write_time(r, std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    }
    // Puts available series `serie` on the chart, as the series lists do.
    std::int16_t pMostrarSerie(std::int16_t serie) {
        std::int16_t slot = 0;
        pAgregarSerie(serie, slot);
        if (slot > 0) {
            MSChart1.serie(slot).excluida = false;
            pAvisarCambioGrafico(kCambioEstilo);
        }
        return slot;
    }
    void pDibujar() { QCoreApplication::processEvents(); }
    std::vector<QString> fMensajes() const {
        std::vector<QString> r;
        for (const auto& m : interaccion.mostrados) r.push_back(QString::fromStdString(m.texto));
        return r;
    }

    // The drawn node whose label is `nombre` (0 none).
    static long fNudoDibujado(const std::string& nombre) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gEtiqNudoTexto[k] == nombre) return k;
        return 0;
    }
    // Number of ordinary slots that show a series.
    static int fSeriesMostradas() {
        int n = 0;
        for (long k = 1; k <= gNumSeriesGrafico - gNumColumnasMedia && k <= gColumnaEnSlot.ultimo(); ++k)
            if (gColumnaEnSlot[k] > 0) ++n;
        return n;
    }
    // A states risk table: a heading, the step count, then per element a heading
    // line and a line per step with the element's rows; values count 1, 2, ...
    static std::string fTablaRiesgo(long pasos, const std::vector<long>& filas) {
        std::string s = "riesgo\r\n 1 2 " + std::to_string(pasos) + " 4 5\r\n";
        long v = 0;
        for (long r : filas) {
            s += "elemento\r\n";
            for (long t = 1; t <= pasos; ++t) {
                for (long k = 1; k <= r; ++k) s += " " + std::to_string(++v);
                s += "\r\n";
            }
        }
        return s;
    }
    // Two reservoirs of nine risk levels; the reservoir states table over 4 steps.
    void pCasoRiesgo() {
        gNumSeriesRiesgo = 1;
        gNivelesRiesgoEmb.redim(2, 9);
        for (long r = 1; r <= 2; ++r)
            for (long j = 1; j <= 9; ++j) gNivelesRiesgoEmb(r, j) = static_cast<std::int16_t>(10 * j);
        pEscribir("Embalse2.rsk", fTablaRiesgo(4, {9, 9}));
        gFrmOrugc->pSetearNombresArch();
    }

    std::filesystem::path caso;
    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
    // The names of the all-results columns written by SetUp.
    std::vector<std::string> flujos;
};

}  // namespace velk::prueba
