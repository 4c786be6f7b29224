// An optimisation demand whose annual volume is set to 0 keeps the monthly shares the
// planner accepted: the save writes them on the demand's share row, the case opened
// again shows them, and "Aceptar" untouched is not refused. A demand with an annual
// volume writes its row as before.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/dialogs/transfer/uso.h"
#include "core/scheme/modos.h"
#include "core/session/guardar_caso.h"
#include "support/prueba_sesion.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class UsoSinVolumen : public PruebaSesion {
protected:
    fs::path pCopiarMuestra() {
        const fs::path caso = carpeta / "optimizacion";
        fs::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, fs::copy_options::recursive);
        return caso;
    }
    static std::int16_t fUso(const std::string& nombre) {
        for (std::int16_t n = 1; n <= gNumUsos; ++n)
            if (gUsos[n].nombre == nombre) return n;
        return 0;
    }
    // Demand `n` loaded into a fresh form, as its dialog shows it.
    static FormUso fMostrar(std::int16_t n) {
        FormUso f;
        gModoDialogo = "Mostrar";
        pListasUso(f);
        pOPTaFormUso(n, f);
        return f;
    }
    static std::array<std::string, 12> fPorcentajes(const FormUso& f) {
        std::array<std::string, 12> r;
        for (int c = 0; c < 12; ++c) r[static_cast<std::size_t>(c)] = f.MSFlexGrid1.fTexto(1, c);
        return r;
    }
};

TEST_F(UsoSinVolumen, GuardadoYAbiertoDeNuevoConservaSusPorcentajes) {
    const fs::path caso = pCopiarMuestra();
    const fs::path archivo = caso / "Cuenca.rho";
    pAbrirCaso(archivo);
    const std::int16_t n = fUso("Regadío Vega Alta");
    ASSERT_GT(n, 0);
    FormUso f = fMostrar(n);
    ASSERT_EQ(f.TBvolAnual.texto, "24");
    const auto porcentajes = fPorcentajes(f);
    EXPECT_EQ(porcentajes[8], "25.0");

    // The annual volume 0, accepted.
    f.TBvolAnual.pCargarTexto("0");
    f.TBvolAnual.tecleada = true;
    EXPECT_FALSE(fControlarAceptarUso(f, false, true));
    pFormAoptUso(n, f);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(gUsos[n].volMes[m], 0.0);
    ASSERT_EQ(fGuardarCasoEn(archivo.string()), ResultadoGuardar::Guardado) << fMostrados();

    // The file's share row holds them.
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(archivo, bytes));
    const std::string fila = "0.000 0.000 0.000 0.000 0.000 5.000 10.000 15.000 25.000 25.000 15.000 5.000\r\n";
    EXPECT_NE(bytes.find(fA1252("'Regadío Vega Alta'\r\n1\r\n0.000\r\n") + fila), std::string::npos);

    // Opened again: shown, and accepted untouched as they stand.
    pAbrirCaso(archivo);
    ASSERT_EQ(fUso("Regadío Vega Alta"), n);
    const FormUso g = fMostrar(n);
    EXPECT_EQ(g.TBvolAnual.texto, "0");
    EXPECT_EQ(fPorcentajes(g), porcentajes);
    EXPECT_EQ(g.MSFlexGrid1.fValor(2, 8), 0.0);
    EXPECT_FALSE(fControlarAceptarUso(g, false, true));
    pFormAoptUso(n, g);
    // Saved again as it stands: the same bytes.
    ASSERT_EQ(fGuardarCasoEn(archivo.string()), ResultadoGuardar::Guardado) << fMostrados();
    std::string otraVez;
    ASSERT_TRUE(fLeerBytes(archivo, otraVez));
    EXPECT_EQ(otraVez, bytes);

    // A volume given back: the shares are those kept.
    FormUso h = fMostrar(n);
    h.TBvolAnual.pCargarTexto("24");
    h.TBvolAnual.tecleada = true;
    EXPECT_FALSE(fControlarAceptarUso(h, false, true));
    pFormAoptUso(n, h);
    EXPECT_EQ(gUsos[n].volMes[9], 6.0);
}

// A demand with an annual volume writes what it wrote before: the sample opened and
// saved with every demand accepted untouched keeps its bytes.
TEST_F(UsoSinVolumen, ConVolumenAnualEscribeLosMismosBytes) {
    const fs::path caso = pCopiarMuestra();
    const fs::path archivo = caso / "Cuenca.rho";
    std::string antes;
    ASSERT_TRUE(fLeerBytes(archivo, antes));
    pAbrirCaso(archivo);
    for (std::int16_t n = 1; n <= gNumUsos; ++n) {
        const FormUso f = fMostrar(n);
        ASSERT_GT(gUsos[n].volAnualOpt, 0);
        EXPECT_FALSE(fControlarAceptarUso(f, false, true));
        pFormAoptUso(n, f);
    }
    ASSERT_EQ(fGuardarCasoEn(archivo.string()), ResultadoGuardar::Guardado) << fMostrados();
    std::string despues;
    ASSERT_TRUE(fLeerBytes(archivo, despues));
    EXPECT_EQ(despues, antes);
}

}  // namespace
}  // namespace velk::prueba
