// The intakes' last paths: an intake that no line draws (its row lost from the
// drawing, or the intake the conversion to simulation gives a demand without an
// intake line) is saved and converted as its own record, and an optimisation
// demand with several intake lines keeps the node its case gives it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/app/aplicacion.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/exchange/preparar_av.h"
#include "core/scheme/convertir.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/quitar_dibujo.h"
#include "core/scheme/topologia.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class TomasSinLinea : public prueba::PruebaSesion {
protected:
    void pAbrir(const fs::path& ruta) {
        const auto r = fAbrirCaso(ruta.string());
        ASSERT_TRUE(r.exito) << ruta << " " << r.mensaje;
    }
    // Each intake of the records by its name: its demand, node and annual volume.
    struct Toma {
        std::int16_t uso, nudo;
        double volumen;
        bool operator==(const Toma&) const = default;
    };
    static std::map<std::string, Toma> fTomas() {
        std::map<std::string, Toma> r;
        for (long d = 1; d <= gNumUsos; ++d)
            for (long k = 1; k <= gUsos[d].numTomas; ++k) {
                const tToma& t = gUsos[d].tomas[k];
                r[t.nombre] = {static_cast<std::int16_t>(d), t.nudoToma, t.volAnual};
            }
        return r;
    }
    // The drawn intake line into demand `uso` from network node `nudo`; 0 when none.
    static long fLineaDesde(std::int16_t nudo, std::int16_t uso) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10 && gNroNudoEnClase[gMzInciLineasDibujo(1, l)] == nudo &&
                gNroNudoEnClase[gMzInciLineasDibujo(2, l)] == uso)
                return l;
        return 0;
    }
};

// Demand 1 of the demonstration case has two intakes, each with its row in the
// drawing. Without the row of either, the case opens and saves with no message and
// every intake stays in its demand with its values and at its place, the drawn one
// at its line.
TEST_F(TomasSinLinea, LaGuardaConservaCadaToma) {
    int k = 0;
    for (const char* sinFila : {"Toma Canal Alto", "Toma Azud"}) {
        SCOPED_TRACE(sinFila);
        const fs::path dir = carpeta / std::to_string(++k);
        fs::create_directories(dir);
        const fs::path caso = prueba::fCopiarDemostracion(dir);
        ASSERT_NO_FATAL_FAILURE(prueba::pQuitarLineaDibujada(caso / "Cuenca.rhs", sinFila));
        ASSERT_NO_FATAL_FAILURE(pAbrir(caso / "Cuenca.rhs"));
        const auto tomas = fTomas();
        ASSERT_EQ(tomas.size(), 4u);
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn((caso / "Cuenca.rhs").string()), ResultadoGuardar::Guardado) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrir(caso / "Cuenca.rhs"));
        EXPECT_EQ(fTomas(), tomas);
        EXPECT_EQ(gUsos[1].numTomas, 2);
        EXPECT_EQ(gUsos[1].tomas[1].nombre, "Toma Canal Alto");
        EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma Azud");
        for (long l = 1; l <= gNumLineasDibujo; ++l) {
            if (gClaseLinea[l] != 10) continue;
            const TomaEnUso t = fTomaDeLinea(l);
            ASSERT_NE(t.uso, 0) << l;
            EXPECT_EQ(gUsos[t.uso].tomas[t.posicion].nombre, gEtiqLineaTexto[l]) << l;
        }
    }
}

// The optimisation sample without the intake line of demand 2, converted: demand 2
// gets its intake from its optimisation values all the same, drawn by no line, with
// an entry of its own that the intake dialog's name list loads; saved and opened
// again, it is there.
TEST_F(TomasSinLinea, LaConversionDaSuTomaALaDemandaSinLinea) {
    const fs::path origen = carpeta / "opti", destino = carpeta / "sim";
    fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), origen, fs::copy_options::recursive);
    fs::create_directories(destino);
    fs::copy_file(origen / "Apo.apo", destino / "Apo.apo");
    ASSERT_NO_FATAL_FAILURE(pAbrir(origen / "Cuenca.rho"));
    ASSERT_EQ(gNumUsos, 2);
    const tUso uso2 = gUsos[2];
    const long l2 = fLineaDeToma(2, 1);
    ASSERT_NE(l2, 0);
    pQuitarLineasDibujo([l2](long l) { return l == l2; });
    --gNumLineasPorClase[10];
    ASSERT_EQ(fLineaDeToma(2, 1), 0);

    pConvertirOptiASim();
    gModo = "Sim";
    gTipoEsquema = "rhs";
    ASSERT_EQ(gUsos[2].numTomas, 1);
    const tToma& t = gUsos[2].tomas[1];
    EXPECT_EQ(t.nombre, "T-1 U2");
    EXPECT_EQ(t.nudoToma, uso2.nudoTomaOpt);
    EXPECT_EQ(t.prioridad, uso2.prioridadOpt);
    EXPECT_EQ(fLineaDeToma(2, 1), 0);
    const std::int16_t entrada = fTomaEnListaDeNombres(static_cast<int>(fOrdenDeToma(2, 1)) - 1);
    ASSERT_GE(entrada, 1);
    EXPECT_EQ(gTomas[entrada].nombre, "T-1 U2");
    EXPECT_EQ(gTomas[entrada].uso, 2);
    // Demand 1 keeps its own line as its intake.
    EXPECT_NE(fLineaDeToma(1, 1), 0);
    EXPECT_NE(fEntradaDeToma(1, 1), entrada);

    ASSERT_EQ(fGuardarCasoEn((destino / "Cuenca.rhs").string()), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrir(destino / "Cuenca.rhs"));
    ASSERT_EQ(gUsos[2].numTomas, 1);
    EXPECT_EQ(gUsos[2].tomas[1].nombre, "T-1 U2");
    EXPECT_EQ(gUsos[2].tomas[1].nudoToma, uso2.nudoTomaOpt);
}

// The optimisation sample with demand 2's intake line led into demand 1 instead: a
// second intake line into demand 1, numbered after its first and from another node,
// the node the case gives the demand (as a case saved with its last line's node has
// it). The save keeps that node, the intake layer and the conversion take that line
// as the demand's own. A node none of its lines starts at gives way to its
// lowest-numbered line.
TEST_F(TomasSinLinea, OptimizacionConservaElNudoDeSuCaso) {
    const fs::path dir = carpeta / "opti";
    fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir, fs::copy_options::recursive);
    const std::string rho = (dir / "Cuenca.rho").string();
    ASSERT_NO_FATAL_FAILURE(pAbrir(rho));
    const long primera = fLineaDeToma(1, 1), segunda = fLineaDeToma(2, 1);
    ASSERT_NE(primera, 0);
    ASSERT_NE(segunda, 0);
    ASSERT_GT(gNroLineaEnClase[segunda], gNroLineaEnClase[primera]);
    const std::int16_t nudoPrimera = gNroNudoEnClase[gMzInciLineasDibujo(1, primera)];
    const std::int16_t nudoOtro = gNroNudoEnClase[gMzInciLineasDibujo(1, segunda)];
    ASSERT_NE(nudoPrimera, nudoOtro);
    const long demanda = gMzInciLineasDibujo(2, primera);
    gMzInciLineasDibujo(2, segunda) = static_cast<std::int16_t>(demanda);
    gPuntosLineas(11, segunda) = gCoordNudos(1, demanda);
    gPuntosLineas(12, segunda) = gCoordNudos(2, demanda);
    ASSERT_EQ(fLineaDesde(nudoOtro, 1), segunda);
    gUsos[1].nudoTomaOpt = nudoOtro;
    ASSERT_EQ(fGuardarCasoEn(rho), ResultadoGuardar::Guardado) << fMostrados();
    EXPECT_EQ(gUsos[1].nudoTomaOpt, nudoOtro);

    ASSERT_NO_FATAL_FAILURE(pAbrir(rho));
    EXPECT_EQ(gUsos[1].nudoTomaOpt, nudoOtro);
    const long propia = fLineaDesde(nudoOtro, 1);
    EXPECT_EQ(fLineaDeToma(1, 1), propia);
    EXPECT_EQ(fTomaDeLinea(fLineaDesde(nudoPrimera, 1)), (TomaEnUso{1, 2}));
    std::int16_t clase = 10;
    pPrepararCapaAV(clase, 0, true);
    ASSERT_GE(gCapaAV.registros.size(), 1u);
    EXPECT_EQ(gCapaAV.registros[0].puntos.at(0).x, gPuntosLineas(1, propia));
    EXPECT_EQ(gCapaAV.registros[0].puntos.at(0).y, gPuntosLineas(2, propia));
    ASSERT_TRUE(pPasarTopologiaDibujo("rho"));
    EXPECT_EQ(gUsos[1].nudoTomaOpt, nudoOtro);

    // Converted to simulation: that line is the demand's first intake, on its node.
    pConvertirOptiASim();
    gModo = "Sim";
    EXPECT_EQ(gUsos[1].tomas[1].nudoToma, nudoOtro);
    EXPECT_EQ(fLineaDeToma(1, 1), propia);
    EXPECT_EQ(gEtiqLineaTexto[propia], "T-1 U1");

    // A node that no intake line of the demand starts at: its lowest-numbered line.
    ASSERT_NO_FATAL_FAILURE(pAbrir(rho));
    std::int16_t ninguno = 0;
    for (long n = 1; n <= gNumNudosDibujo; ++n)
        if (gClaseNudo[n] == 10 && gNroNudoEnClase[n] != nudoPrimera && gNroNudoEnClase[n] != nudoOtro)
            ninguno = gNroNudoEnClase[n];
    ASSERT_NE(ninguno, 0);
    gUsos[1].nudoTomaOpt = ninguno;
    EXPECT_EQ(fLineaDeToma(1, 1), fLineaDesde(nudoPrimera, 1));
    ASSERT_TRUE(pPasarTopologiaDibujo("rho"));
    EXPECT_EQ(gUsos[1].nudoTomaOpt, nudoPrimera);
}

}  // namespace
}  // namespace velk
