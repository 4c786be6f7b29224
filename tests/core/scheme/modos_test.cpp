#include "core/scheme/modos.h"

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/edicion.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

using Modos = PruebaVelk;

TEST_F(Modos, SelectWhileALineHasItsStartDropsTheLine) {
    gNumLineasDibujo = 3;
    gNumLineasPorClase[2] = 2;
    LineaEnCurso linea{1, 1};
    // The select mode keeps the handles but not the unfinished line.
    EXPECT_FALSE(fElegirAccion(kAccionSelec, linea, 2));
    EXPECT_EQ(gModoDialogo, "Mostrar");
    EXPECT_EQ(gModoLineas, 0);
    EXPECT_EQ(gNumLineasDibujo, 2);
    EXPECT_EQ(gNumLineasPorClase[2], 1);
    EXPECT_EQ(linea.EstadoLinea, 0);
    EXPECT_EQ(linea.ClicsLinea, 0);
    // Once dropped, another mode drops nothing more; the zoom mode keeps "Mostrar".
    EXPECT_TRUE(fElegirAccion(kAccionZoom, linea, 2));
    EXPECT_EQ(gNumLineasDibujo, 2);
    EXPECT_EQ(gNumLineasPorClase[2], 1);
    EXPECT_EQ(gModoDialogo, "Mostrar");

    // The other modes drop it as well.
    for (std::int16_t accion : {kAccionNudos, kAccionLineas, kAccionZoom}) {
        gNumLineasDibujo = 3;
        gNumLineasPorClase[2] = 2;
        linea = {1, 1};
        EXPECT_TRUE(fElegirAccion(accion, linea, 2));
        EXPECT_EQ(gNumLineasDibujo, 2) << accion;
        EXPECT_EQ(gNumLineasPorClase[2], 1) << accion;
        EXPECT_EQ(linea.EstadoLinea, 0) << accion;
    }
}

TEST_F(Modos, LineToZoomChangesOnlyTheLineFlag) {
    LineaEnCurso linea;
    fElegirAccion(kAccionLineas, linea, 1);
    EXPECT_EQ(gModoLineas, -1);
    EXPECT_EQ(gModoDialogo, "Agregar");
    fElegirAccion(kAccionZoom, linea, 1);
    EXPECT_EQ(gModoLineas, 0);
    EXPECT_EQ(gModoDialogo, "Agregar");
    EXPECT_EQ(gNumLineasDibujo, 0);
}

TEST_F(Modos, CaseType) {
    // The case type sets the demand's incoming limit in the connection table.
    pFijarTipoCaso(false);
    EXPECT_EQ(gModo, "Opti");
    EXPECT_EQ(LimitesConexiones(1, 5), 1);
    EXPECT_EQ(fLimiteEntradaUso(), 1);
    pFijarTipoCaso(true);
    EXPECT_EQ(gModo, "Sim");
    EXPECT_EQ(LimitesConexiones(1, 5), 5);
    EXPECT_EQ(fLimiteEntradaUso(), 5);

    const EstadosProgramas sim = fEstadosProgramas(true, false);
    EXPECT_EQ(sim[1], true);
    EXPECT_EQ(sim[2], false);
    EXPECT_FALSE(sim[3].has_value());  // "Riesgo" keeps its state without the risk option
    EXPECT_FALSE(sim[8].has_value());
    EXPECT_EQ(fEstadosProgramas(true, true)[3], true);
    const EstadosProgramas opti = fEstadosProgramas(false, true);
    for (int i : {1, 3, 4, 5, 7, 8}) EXPECT_EQ(opti[i], false) << i;
    for (int i : {2, 6}) EXPECT_EQ(opti[i], true) << i;
}

TEST_F(Modos, Prompts) {
    const int esperados[] = {1771, 1770, 1779, 1778, 1778};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(fTextoIndicacionAccion(i), esperados[i]);
}

}  // namespace
}  // namespace velk
