// A conversion keeps the final node a record with no drawn line ends at: a
// simulation case keeps its one final node there as 0, an optimisation case names it
// by its number. Where the other mode cannot name it (several final nodes), the
// conversion is refused before it asks for a file, naming the records, and nothing
// changes; the advice followed (the line drawn to its final node), it converts.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/scheme/edicion_util.h"
#include "core/session/convertir_caso.h"
#include "core/session/estado_caso.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class ExtremosConvertidos : public prueba::PruebaSesion {
protected:
    // The sample of `muestra` in folder `sub`, its scheme file without the drawn row
    // of "Río Bajo", opened. With `antes`, the sample is opened first, `antes` runs
    // on it and it is saved.
    fs::path pMuestraSinRioBajo(const std::string& muestra, const std::string& sub, const std::string& esquema,
                                const std::function<void()>& antes = {}) {
        const fs::path dir = carpeta / sub;
        fs::copy(prueba::fRutaFuente("samples/" + muestra), dir, fs::copy_options::recursive);
        if (antes) {
            pAbrirCaso(dir / esquema);
            antes();
            interaccion.pLimpiar();
            EXPECT_EQ(fGuardarCasoEn((dir / esquema).string()), ResultadoGuardar::Guardado) << fMostrados();
        }
        prueba::pQuitarLineaDibujada(dir / esquema, "Río Bajo");
        pAbrirCaso(dir / esquema);
        return dir;
    }
    // A line of class `clase` drawn between two labelled nodes; answers its label.
    std::string fTrazar(const std::string& a, const std::string& b, std::int16_t clase = 1) {
        interaccion.pLimpiar();
        const auto r = prueba::fTrazarLineaPrueba(prueba::fNudoDeEtiqueta(a), prueba::fNudoDeEtiqueta(b), clase);
        EXPECT_EQ(r, ResultadoLinea::Completada) << a << " -> " << b << " " << fMostrados();
        return r == ResultadoLinea::Completada ? gEtiqLineaTexto[gNumLineasDibujo] : std::string();
    }
    // A plain node placed at (x, y) and made final in its dialog, in the case's mode;
    // answers its label.
    std::string fOtroFinal(double x, double y) {
        prueba::NudoSinDialogoDePrueba sinDialogo;
        const long i = prueba::fColocarNudoPrueba(10, x, y);
        EXPECT_NE(i, 0) << fMostrados();
        if (i == 0) return {};
        const long j = gNroNudoEnClase[i];
        std::int16_t p = 0;
        for (long k = 1; k <= j; ++k)
            if (gTipoNudoRed(0, k) != 2) ++p;
        gModoDialogo = "Mostrar";
        FormNudo f;
        if (gModo == "Opti") pOPTaFormNudo(p, f);
        else pFISaFormNudo(p, f);
        f.OBazud.elegida = 2;
        const std::string etiqueta = gEtiqNudoTexto[i];
        EXPECT_TRUE(fRevisarTipoNudo(p, f)) << fMostrados();
        if (gModo == "Opti") pFormAoptNudo(p, f);
        else pFormAFISNudo(p, f);
        EXPECT_TRUE(fEsFinalDibujado(prueba::fNudoDeEtiqueta(etiqueta)));
        return etiqueta;
    }
    // The open case converted into `destino` (the inflow file of `dir` beside it).
    ResultadoGuardar fConvertirEn(const fs::path& dir, const fs::path& destino) {
        fs::create_directories(destino.parent_path());
        fs::copy_file(dir / "Apo.apo", destino.parent_path() / "Apo.apo", fs::copy_options::overwrite_existing);
        interaccion.pLimpiar();
        interaccion.archivos.push_back(destino.string());
        ServiciosGuardar sv = fServiciosGuardar();
        ServiciosConvertir sc;
        sc.pMostrarConvertido = [] {};
        return fConvertirCaso(sv, sc);
    }
    // The end of the type-1 conduit named `nombre`, as the record holds it.
    static std::int16_t fFinDe(const std::string& nombre) {
        for (long k = 1; k <= gNumCondu1; ++k)
            if (gCondu1[k].nombre == nombre) return gCondu1[k].nudoFinal;
        ADD_FAILURE() << "no conduit " << nombre;
        return -1;
    }
    // The model number of the network node labelled `etiqueta`.
    static std::int16_t fModeloDe(const std::string& etiqueta) {
        return fNumeracionModelo()[gNroNudoEnClase[prueba::fNudoDeEtiqueta(etiqueta)]];
    }
    // The refusal, and the case and the target folder as they were.
    void pRechazada(const fs::path& dir, const fs::path& destino, const std::string& modo) {
        const EstadoCaso antes = fTomarEstadoCaso();
        const std::string tipo = gTipoEsquema, esquema = gArchFisico;
        const auto archivos = prueba::fArchivosDeCarpeta(dir);
        EXPECT_EQ(fConvertirEn(dir, destino), ResultadoGuardar::Cancelado);
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(3480) + "\n" + fTextoCon(3620, {"\"Río Bajo\""}));
        EXPECT_TRUE(interaccion.pedidosArchivo.empty());
        EXPECT_TRUE(fTomarEstadoCaso() == antes);
        EXPECT_EQ(gModo, modo);
        EXPECT_EQ(gTipoEsquema, tipo);
        EXPECT_EQ(gArchFisico, esquema);
        EXPECT_EQ(prueba::fArchivosDeCarpeta(dir), archivos);
        EXPECT_FALSE(fs::exists(destino));
    }
};

// The demonstration case without the drawn row of "Río Bajo" (a type-1 conduit into
// "Desembocadura", kept as 0) and a conduit drawn from "Confluencia" to
// "Desembocadura": converted, the optimisation case's "Río Bajo" ends at
// "Desembocadura", also reopened. With another final node (made while "Río Bajo" was
// drawn, and saved: no command makes one while it keeps 0), the conversion is refused
// naming "Río Bajo"; its line drawn to "Desembocadura", it converts.
TEST_F(ExtremosConvertidos, SimulacionAOptimizacion) {
    for (const bool otroFinal : {false, true}) {
        SCOPED_TRACE(otroFinal ? "two final nodes" : "one final node");
        const std::string sub = otroFinal ? "dos" : "uno";
        std::function<void()> antes;
        if (otroFinal) antes = [this] { fTrazar("Confluencia", fOtroFinal(700, 100)); };
        const fs::path dir = pMuestraSinRioBajo("cuenca-demostracion", sub, "Cuenca.rhs", antes);
        ASSERT_EQ(prueba::fLineaDeEtiqueta("Río Bajo"), 0);
        ASSERT_EQ(fFinDe("Río Bajo"), 0);
        fTrazar("Confluencia", "Desembocadura");
        const fs::path destino = carpeta / (sub + "-opti") / "Cuenca.rho";
        if (otroFinal) {
            ASSERT_EQ(fNudosFinalesModelo().size(), 2u);
            ASSERT_EQ(fFinDe("Río Bajo"), 0);
            ASSERT_NO_FATAL_FAILURE(pRechazada(dir, destino, "Sim"));
            EXPECT_EQ(fTrazar("Azud de la Vega", "Desembocadura"), "Río Bajo");
        }
        ASSERT_EQ(fConvertirEn(dir, destino), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_EQ(gModo, "Opti");
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            SCOPED_TRACE(vuelta == 0 ? "converted" : "reopened");
            EXPECT_EQ(fFinDe("Río Bajo"), fModeloDe("Desembocadura"));
            EXPECT_EQ(prueba::fLineaDeEtiqueta("Río Bajo") != 0, otroFinal);
            if (vuelta == 0) {
                ASSERT_NO_FATAL_FAILURE(pAbrirCaso(destino));
            }
        }
    }
}

// The optimisation sample without the drawn row of "Río Bajo" ("Confluencia" to
// "Desembocadura", its end named by number): converted, the simulation case keeps
// the case's one final node as 0 and reopens so. With another final node, the conversion is refused naming
// "Río Bajo" (the simulation file would keep 0, naming neither); its line drawn to
// "Desembocadura", it converts.
TEST_F(ExtremosConvertidos, OptimizacionASimulacion) {
    for (const bool otroFinal : {false, true}) {
        SCOPED_TRACE(otroFinal ? "two final nodes" : "one final node");
        const std::string sub = otroFinal ? "dos" : "uno";
        const fs::path dir = pMuestraSinRioBajo("cuenca-optimizacion", sub, "Cuenca.rho");
        ASSERT_EQ(prueba::fLineaDeEtiqueta("Río Bajo"), 0);
        ASSERT_EQ(fFinDe("Río Bajo"), fModeloDe("Desembocadura"));
        const fs::path destino = carpeta / (sub + "-sim") / "Cuenca.rhs";
        if (otroFinal) {
            const std::string otro = fOtroFinal(700, 100);
            fTrazar("Confluencia", otro);
            ASSERT_EQ(fFinDe("Río Bajo"), fModeloDe("Desembocadura"));
            ASSERT_NO_FATAL_FAILURE(pRechazada(dir, destino, "Opti"));
            EXPECT_EQ(fTrazar("Confluencia", "Desembocadura"), "Río Bajo");
        }
        ASSERT_EQ(fConvertirEn(dir, destino), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_EQ(gModo, "Sim");
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(destino));
        EXPECT_EQ(prueba::fLineaDeEtiqueta("Río Bajo") != 0, otroFinal);
        if (otroFinal) {
            EXPECT_EQ(gMzInciLineasDibujo(2, prueba::fLineaDeEtiqueta("Río Bajo")), prueba::fNudoDeEtiqueta("Desembocadura"));
            continue;
        }
        EXPECT_EQ(fFinDe("Río Bajo"), 0);
        EXPECT_EQ(fSinLineaEnFinal(), std::vector<std::string>{"Río Bajo"});
    }
}

}  // namespace
}  // namespace velk
