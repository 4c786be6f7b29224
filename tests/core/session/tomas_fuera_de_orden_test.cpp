// Intakes drawn out of demand order: the intake of demand 1 drawn after one of
// demand 2. The relations of their returns, the scheme EPS and DXF that draw them,
// and the exported intake layer each pair an intake with its own line, while drawn,
// after a save, and once the saved case is opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/dialogs/transfer/toma.h"
#include "core/eps/esquema_eps.h"
#include "core/exchange/dxf.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/preparar_av.h"
#include "core/exchange/tablas_dxf.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/esquema.h"
#include "core/scheme/modos.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "support/fixture.h"
#include "support/retornos_exportados.h"

namespace velk {
namespace {

using prueba::fColocarNudoPrueba;
using prueba::fTrazarLineaPrueba;

// Each intake: its name, its demand and position, and point 3 of its drawn line.
struct TomaEsperada {
    std::string nombre;
    std::int16_t uso, posicion;
    double x3, y3;
};

// In the order demand by demand. T-1 and T-3 go to demand 1, T-2 to demand 2; the
// lines are drawn T-1, T-2, T-3.
const std::vector<TomaEsperada> kTomas = {
    {"T-1", 1, 1, 200, 700},  // (0, 500) to demand 1 at (500, 1000)
    {"T-3", 1, 2, 200, 400},  // (0, 0) to demand 1
    {"T-2", 2, 1, 200, 300},  // (0, 500) to demand 2 at (500, 0)
};

class TomasFueraDeOrden : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
        gModo = "Sim";
        gTipoEsquema.clear();
        gPeriodosAnio = 12;
        gMesInicial = 10;
        gNumAnios = 1;
        gAnioInicial = 2000;
        gTituloCaso = "Tomas fuera de orden";
        pOpcionesEpsDelDialogo();
        pReiniciarTablasDxf();
        gRadioSimbolo = gEPStamElem * 1.6;
    }
    void TearDown() override {
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
        gRadioSimbolo = 0;
        gNumerosNudo.redim(0);
        gCantNumerosNudo = 0;
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }

    // The scheme through the editing commands; T-2 and T-3 return to the return.
    void pDibujar() {
        const long a = fColocarNudoPrueba(10, 0, 500);
        const long b = fColocarNudoPrueba(10, 0, 0);
        const long u1 = fColocarNudoPrueba(5, 500, 1000);
        const long u2 = fColocarNudoPrueba(5, 500, 0);
        const long r = fColocarNudoPrueba(6, 1000, 500);
        ASSERT_EQ(fTrazarLineaPrueba(r, a, 6), ResultadoLinea::Completada);
        ASSERT_EQ(fTrazarLineaPrueba(a, u1, 10), ResultadoLinea::Completada);
        ASSERT_EQ(fTrazarLineaPrueba(a, u2, 10), ResultadoLinea::Completada);
        ASSERT_EQ(fTrazarLineaPrueba(b, u1, 10), ResultadoLinea::Completada);
        ASSERT_EQ(gNumTomas, 3);
        // The return chosen in the intake dialog of T-2 and of T-3.
        for (std::int16_t n : {2, 3}) {
            ASSERT_EQ(gTomas[n].nombre, "T-" + std::to_string(n));
            gModoDialogo = "Mostrar";
            FormToma f;
            pListasToma(f);
            pFISaFormToma(n, f);
            pElegirRetornoToma(f, 1);
            pFormAFISToma(n, f);
        }
        interaccion.pLimpiar();
    }

    // The drawn line labelled `nombre`.
    static long fLineaDe(const std::string& nombre) {
        for (long i = 1; i <= gNumLineasDibujo; ++i)
            if (gClaseLinea[i] == 10 && gEtiqLineaTexto[i] == nombre) return i;
        return 0;
    }

    void pComprobar(const char* cuando) {
        SCOPED_TRACE(cuando);
        // The intake of each line and the line of each intake.
        for (const auto& t : kTomas) {
            const long l = fLineaDe(t.nombre);
            ASSERT_NE(l, 0) << t.nombre;
            EXPECT_EQ(fTomaDeLinea(l), (TomaEnUso{t.uso, t.posicion})) << t.nombre;
            EXPECT_EQ(fLineaDeToma(t.uso, t.posicion), l) << t.nombre;
            EXPECT_EQ(gUsos[t.uso].tomas[t.posicion].nombre, t.nombre);
            EXPECT_EQ(gPuntosLineas(5, l), t.x3) << t.nombre;
            EXPECT_EQ(gPuntosLineas(6, l), t.y3) << t.nombre;
        }

        // The relations: each return starts at point 3 of its own intake's line.
        gVerRelacionesSec = -1;
        pPrepararEsquema();
        const TomaEsperada* conRetorno[] = {&kTomas[1], &kTomas[2]};
        ASSERT_EQ(gNumLineasSec, 2);
        for (long n = 1; n <= 2; ++n) {
            const TomaEsperada& t = *conRetorno[n - 1];
            EXPECT_EQ(gTipoLineaAux[n], 27);
            EXPECT_EQ(gPuntosLineasSec(1, n), t.x3) << t.nombre;
            EXPECT_EQ(gPuntosLineasSec(2, n), t.y3) << t.nombre;
            EXPECT_EQ(gPuntosLineasSec(11, n), 1000);
            EXPECT_EQ(gPuntosLineasSec(12, n), 500);
        }

        // The DXF draws them from there: dotted polylines on "RETORNOS".
        const auto dxf = fTextoEsqDxf();
        ASSERT_TRUE(dxf.has_value());
        const auto dxfInicios = prueba::fIniciosRetornosDxf(*dxf);
        EXPECT_EQ(dxfInicios, (std::vector<std::pair<double, double>>{{200, 400}, {200, 300}}));

        // And the scheme EPS.
        const auto eps = prueba::fLineasCrLf(fTextoEsqEps());
        std::vector<std::string> epsInicios;
        auto it = std::find(eps.begin(), eps.end(), "%% Relaciones secundarias");
        ASSERT_NE(it, eps.end());
        for (; it != eps.end() && epsInicios.size() < 2; ++it)
            if (it->rfind("n ", 0) == 0) epsInicios.push_back(*it);
        EXPECT_EQ(epsInicios, (std::vector<std::string>{"n 200.000   400.000  m", "n 200.000   300.000  m"}));

        // The intake layer: each row, demand by demand, with its intake's own line.
        std::int16_t clase = 10;
        pPrepararCapaAV(clase, 0, true);
        ASSERT_EQ(clase, 10);
        ASSERT_EQ(gCapaAV.registros.size(), kTomas.size());
        for (std::size_t k = 0; k < kTomas.size(); ++k) {
            const TomaEsperada& t = kTomas[k];
            const auto& fila = gCapaAV.atributos.at(k);
            EXPECT_EQ(std::get<std::string>(fila.at(1)), t.nombre);
            EXPECT_EQ(std::get<std::int64_t>(fila.at(2)), t.uso) << t.nombre;
            EXPECT_EQ(std::get<std::int64_t>(fila.at(3)), t.posicion) << t.nombre;
            EXPECT_EQ(std::get<std::int64_t>(fila.at(12)), t.uso == 1 && t.posicion == 1 ? 0 : 1) << t.nombre;
            EXPECT_EQ(gCapaAV.registros[k].puntos.at(2).x, t.x3) << t.nombre;
            EXPECT_EQ(gCapaAV.registros[k].puntos.at(2).y, t.y3) << t.nombre;
        }
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    }
};

TEST_F(TomasFueraDeOrden, CadaTomaConSuLineaAlDibujarAlGuardarYAlReabrir) {
    ASSERT_NO_FATAL_FAILURE(pDibujar());
    ASSERT_NO_FATAL_FAILURE(pComprobar("dibujado"));

    std::filesystem::create_directories(carpeta / "n");
    const std::string ruta = (carpeta / "n" / "Tomas.rhs").string();
    ASSERT_EQ(fGuardarCasoEn(ruta), ResultadoGuardar::Guardado)
        << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
    interaccion.pLimpiar();
    ASSERT_NO_FATAL_FAILURE(pComprobar("guardado"));

    const auto abierto = fAbrirCaso(ruta);
    ASSERT_TRUE(abierto.exito) << abierto.mensaje;
    interaccion.pLimpiar();
    ASSERT_NO_FATAL_FAILURE(pComprobar("reabierto"));
}

}  // namespace
}  // namespace velk
