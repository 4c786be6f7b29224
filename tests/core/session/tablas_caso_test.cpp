// The open case's tables come back by each of the three walks of their one list: the
// close-case reset sets every one to its start value, the copy that a case opened
// only to be looked at gives every one back, and the save's state gives back every
// table a save may change.

#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/session/abrir.h"
#include "core/session/estado_caso.h"
#include "core/session/reiniciar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// The places in the list of its tables that can be compared and differ between `a`
// and `b` (copies taken by `fTomarTablas`).
template <class Copia>
std::string fDistintas(const Copia& a, const Copia& b) {
    std::string r;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        auto ver = [&](std::size_t i, const auto& x, const auto& y) {
            if constexpr (std::equality_comparable<std::remove_cvref_t<decltype(x)>>)
                if (!(x == y)) r += " " + std::to_string(i);
        };
        (ver(I, std::get<I>(a), std::get<I>(b)), ...);
    }(std::make_index_sequence<std::tuple_size_v<Copia>>{});
    return r;
}

// The same copy with every table at its start value.
template <class... T>
std::tuple<T...> fIniciales(const std::tuple<T...>&) {
    return std::tuple<T...>{};
}

// Some values of the tables that cannot be compared whole: the dialogs', the
// results', the risk chart's, the charts' and an outside scheme's.
struct Marcas {
    std::string modoDialogo = gTablasModos.gModoDialogo;
    std::int16_t cargados = gTablasResultados.gResultadosCargados;
    std::int16_t riesgo = gTablasRiesgo.gTipoGraficoRiesgo;
    std::int32_t series = gTablasGrafico.gNumSeriesDisp;
    std::string titulo = MSChart1.titulo.texto;
    std::int16_t zez = gTablasZeZ.gCantElemZeZ;
    bool operator==(const Marcas&) const = default;
};

TEST_F(PruebaVelk, CadaTablaDelCasoVuelvePorLosTresCaminos) {
    prueba::pCopiarCasoDemostracion(carpeta);
    ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Cuenca.rhs"));
    const Marcas iniciales{};
    gTablasModos.gModoDialogo = "Mostrar";
    gTablasResultados.gResultadosCargados = 1;
    gTablasRiesgo.gTipoGraficoRiesgo = 3;
    gTablasGrafico.gNumSeriesDisp = 4;
    MSChart1.titulo.texto = "Caudales";
    gTablasZeZ.gCantElemZeZ = 2;
    const Marcas cambiadas{};
    const auto abiertas = fTomarTablas(fTablasCasoAbierto());
    const auto vacias = fIniciales(abiertas);
    ASSERT_NE(fDistintas(abiertas, vacias), "");
    ASSERT_FALSE(cambiadas == iniciales);

    // The copy: the reset sets everything back, the copy gives everything back.
    {
        const CopiaTablasCaso copia;
        pReiniciarCaso();
        EXPECT_EQ(fDistintas(fTomarTablas(fTablasCasoAbierto()), vacias), "");
        EXPECT_TRUE(Marcas{} == iniciales);
        copia.pDevolver();
    }
    EXPECT_EQ(fDistintas(fTomarTablas(fTablasCasoAbierto()), abiertas), "");
    EXPECT_TRUE(Marcas{} == cambiadas);

    // The save's state: every table a save may change comes back; the scheme
    // window's own state stays as the window has it.
    const EstadoCaso antes = fTomarEstadoCaso();
    pReiniciarCaso();
    gEstadoPantalla = std::get<TablasDibujoEsquema>(antes).gEstadoPantalla;
    pDevolverEstadoCaso(antes);
    EXPECT_EQ(fDistintas(fTomarEstadoCaso(), antes), "");
    EXPECT_TRUE(fTomarEstadoCaso() == antes);
}

}  // namespace
}  // namespace velk
