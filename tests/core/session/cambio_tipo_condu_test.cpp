// A conduit's change of type: where a conduit of the new type that has no line joins
// the same two elements in the same direction, the planner is asked before the line
// takes it (its own data go) or the conduit simply changes type with its data; and a
// conduit changed to type 4 holds its maxima as the type-4 row keeps them, saved
// and opened again unchanged.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/base/interaccion.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/elementos.h"
#include "core/session/guardar_caso.h"
#include "support/caso_capacidad.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class CambioTipoCondu : public prueba::PruebaSesion {
protected:
    static long fNudo(const std::string& etiqueta) { return prueba::fNudoDeEtiqueta(etiqueta); }
    static long fLinea(const std::string& etiqueta) { return prueba::fLineaDeEtiqueta(etiqueta); }
    // The number of the type-`tipo` conduit named `nombre`; 0 none.
    template <class T>
    static long fRegistro(const Arreglo<T>& a, std::int16_t cuenta, const std::string& nombre) {
        for (long k = 1; k <= cuenta; ++k)
            if (a[k].nombre == nombre) return k;
        return 0;
    }
    static bool fAlgunConducto(const std::string& nombre) {
        return fRegistro(gCondu1, gNumCondu1, nombre) || fRegistro(gCondu2, gNumCondu2, nombre) ||
               fRegistro(gCondu3, gNumCondu3, nombre) || fRegistro(gCondu4, gNumCondu4, nombre) ||
               fRegistro(gCondu5, gNumCondu5, nombre);
    }
};

// The demonstration case without the drawn row of the type-2 conduit "Río Frío"; a
// type-1 line "Canal Nuevo" (maxima 77) drawn along its two nodes, in its direction,
// changed to type 2. Yes: the line draws "Río Frío" and "Canal Nuevo" goes. No: "Canal
// Nuevo" is a type-2 conduit with its data, and "Río Frío" keeps its record without a
// line. Both as the case reopens after a save.
TEST_F(CambioTipoCondu, LaLineaTomaElRegistroSoloSiElPlanificadorLoDice) {
    for (const Respuesta respuesta : {Respuesta::Si, Respuesta::No}) {
        const bool si = respuesta == Respuesta::Si;
        SCOPED_TRACE(si ? "yes" : "no");
        const fs::path dir = carpeta / (si ? "si" : "no");
        fs::create_directories(dir);
        const fs::path rhs = prueba::fCopiarDemostracion(dir) / "Cuenca.rhs";
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        const long frio = fLinea("Río Frío");
        ASSERT_NE(frio, 0);
        ASSERT_EQ(gClaseLinea[frio], 2);
        const std::string desde = gEtiqNudoTexto[gMzInciLineasDibujo(1, frio)];
        const std::string hasta = gEtiqNudoTexto[gMzInciLineasDibujo(2, frio)];
        const tCondu2 rioFrio = gCondu2[gNroLineaEnClase[frio]];
        ASSERT_NO_FATAL_FAILURE(prueba::pQuitarLineaDibujada(rhs, "Río Frío"));
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        ASSERT_EQ(fLinea("Río Frío"), 0);
        const std::int16_t condu1 = gNumCondu1, condu2 = gNumCondu2;

        ASSERT_EQ(prueba::fTrazarLineaPrueba(fNudo(desde), fNudo(hasta), 1), ResultadoLinea::Completada)
            << fMostrados();
        const long l = gNumLineasDibujo;
        ASSERT_EQ(gNumCondu1, condu1 + 1);
        tCondu1& nuevo = gCondu1[gNroLineaEnClase[l]];
        nuevo.nombre = gEtiqLineaTexto[l] = "Canal Nuevo";
        for (long m = 1; m <= gPeriodosAnio; ++m) nuevo.volMaxMes[m] = 77;
        pSeleccionar(1, l);

        interaccion.pLimpiar();
        interaccion.respuestas.push_back(respuesta);
        ASSERT_TRUE(pCambiarTipoCondu(l, 2)) << fMostrados();
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
        EXPECT_EQ(interaccion.mostrados[0].texto,
                  fTextoCon(3292, {"Canal Nuevo", "Río Frío", "2"}));
        EXPECT_EQ(interaccion.mostrados[0].botones, Botones::SiNo);
        EXPECT_EQ(gClaseLinea[l], 2);
        EXPECT_EQ(gNumCondu1, condu1);
        EXPECT_EQ(gModificado, -1);
        if (si) {
            EXPECT_EQ(gEtiqLineaTexto[l], "Río Frío");
            EXPECT_EQ(gNumCondu2, condu2);
            EXPECT_FALSE(fAlgunConducto("Canal Nuevo"));
        } else {
            EXPECT_EQ(gEtiqLineaTexto[l], "Canal Nuevo");
            EXPECT_EQ(gNumCondu2, condu2 + 1);
            ASSERT_EQ(fRegistro(gCondu2, gNumCondu2, "Canal Nuevo"), gNroLineaEnClase[l]);
        }
        EXPECT_EQ(fSeleccion(), (ElementoDibujo{1, 2, gNroLineaEnClase[l]}));

        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        const long k = fRegistro(gCondu2, gNumCondu2, "Río Frío");
        ASSERT_NE(k, 0);
        EXPECT_EQ(gCondu2[k].volMaxMes, rioFrio.volMaxMes);
        EXPECT_EQ(gCondu2[k].prioridad, rioFrio.prioridad);
        EXPECT_EQ(fLinea("Río Frío") != 0, si);
        if (si) {
            EXPECT_FALSE(fAlgunConducto("Canal Nuevo"));
        } else {
            const long c = fRegistro(gCondu2, gNumCondu2, "Canal Nuevo");
            ASSERT_NE(c, 0);
            for (long m = 1; m <= gPeriodosAnio; ++m) EXPECT_EQ(gCondu2[c].volMaxMes[m], 77) << m;
            ASSERT_NE(fLinea("Canal Nuevo"), 0);
            EXPECT_EQ(gClaseLinea[fLinea("Canal Nuevo")], 2);
        }
    }
}

// Type 5 is offered only to take such a conduit: "no" there changes nothing.
TEST_F(CambioTipoCondu, SinTomarloNoHayTipoCinco) {
    const fs::path rhs = prueba::fCopiarDemostracion(carpeta) / "Cuenca.rhs";
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    const long pena = fNudo("Embalse La Peña"), azud = fNudo("Azud de la Vega");
    ASSERT_EQ(prueba::fTrazarLineaPrueba(pena, azud, 1), ResultadoLinea::Completada) << fMostrados();
    ASSERT_TRUE(pCambiarTipoCondu(gNumLineasDibujo, 5));
    gCondu5[gNumCondu5].nombre = gEtiqLineaTexto[gNumLineasDibujo] = "Desagüe";
    ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(prueba::pQuitarLineaDibujada(rhs, "Desagüe"));
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    ASSERT_EQ(prueba::fTrazarLineaPrueba(pena, azud, 1), ResultadoLinea::Completada) << fMostrados();
    const long l = gNumLineasDibujo;
    const std::string nombre = gEtiqLineaTexto[l];
    const std::int16_t condu1 = gNumCondu1, numero = gNroLineaEnClase[l];
    const tCondu1 registro = gCondu1[numero];
    gModificado = 0;
    interaccion.pLimpiar();
    interaccion.respuestas.push_back(Respuesta::No);
    EXPECT_FALSE(pCambiarTipoCondu(l, 5));
    ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
    EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3293, {nombre, "Desagüe", "5"}));
    EXPECT_EQ(gClaseLinea[l], 1);
    EXPECT_EQ(gNroLineaEnClase[l], numero);
    EXPECT_EQ(gNumCondu1, condu1);
    EXPECT_EQ(gCondu1[numero], registro);
    EXPECT_EQ(gNumCondu5, 1);
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(fRegistroSinLineaDeTipo(l, 5), 1);
}

// "Canal Alto 2" of the capacity case (type 1, maxima with three decimals) changed to
// type 4: each maximum takes the least whole number not below it and its minimum, a
// message names the months changed, and the case saved reopens with those values.
TEST_F(CambioTipoCondu, AlTipoCuatroLosMaximosQuedanEnteros) {
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaTexto(), 36, 2).exito);
    const fs::path rhs = carpeta / "Capacidad.rhs";
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    const long l = fLinea("Canal Alto 2");
    ASSERT_NE(l, 0);
    ASSERT_EQ(gClaseLinea[l], 1);
    tCondu1& c = gCondu1[gNroLineaEnClase[l]];
    // A month read with its minimum above its maximum is taken up to the minimum.
    c.volMinMes[5] = c.volMaxMes[5] + 1.25;
    const tMeses antes = c.volMaxMes, minimos = c.volMinMes;
    std::string cambiados;
    int cuantos = 0;
    tMeses esperado;
    for (long m = 1; m <= gPeriodosAnio; ++m) {
        esperado[m] = std::ceil(std::max(antes[m], minimos[m]));
        if (esperado[m] == antes[m]) continue;
        ++cuantos;
        cambiados += (cambiados.empty() ? "" : ", ") + gNombresMeses[m] + " " + fTextoNumeroExacto(antes[m]) +
                     " \u2192 " + fTextoNumeroExacto(esperado[m]);
    }
    ASSERT_GE(cuantos, 8);
    // The save rounded 27.402 down to 27; the row now holds 28.
    long bajo = 0;
    for (long m = 1; m <= gPeriodosAnio; ++m)
        if (antes[m] == 27.402) bajo = m;
    ASSERT_NE(bajo, 0);
    EXPECT_EQ(esperado[bajo], 28);

    interaccion.pLimpiar();
    ASSERT_TRUE(pCambiarTipoCondu(l, 4));
    ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
    EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3294, {cambiados}));
    const std::int16_t n = gNroLineaEnClase[l];
    ASSERT_EQ(gClaseLinea[l], 4);
    for (long m = 1; m <= gPeriodosAnio; ++m) EXPECT_EQ(gCondu4[n].volMaxMes[m], esperado[m]) << m;

    interaccion.pLimpiar();
    ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    const long k = fRegistro(gCondu4, gNumCondu4, "Canal Alto 2");
    ASSERT_NE(k, 0);
    for (long m = 1; m <= gPeriodosAnio; ++m) {
        EXPECT_EQ(gCondu4[k].volMaxMes[m], esperado[m]) << m;
        EXPECT_GE(gCondu4[k].volMaxMes[m], gCondu4[k].volMinMes[m]) << m;
    }

    // Maxima already whole change nothing and say nothing.
    const long otra = fLinea("Canal Alto 1");
    ASSERT_NE(otra, 0);
    tCondu1& entera = gCondu1[gNroLineaEnClase[otra]];
    for (long m = 1; m <= gPeriodosAnio; ++m) entera.volMaxMes[m] = 40 + m;
    const tMeses enteros = entera.volMaxMes;
    interaccion.pLimpiar();
    ASSERT_TRUE(pCambiarTipoCondu(otra, 4));
    EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
    EXPECT_EQ(gCondu4[gNroLineaEnClase[otra]].volMaxMes, enteros);
}

}  // namespace
}  // namespace velk
