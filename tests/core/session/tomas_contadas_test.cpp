// A demand's intakes counted whole and kept in their places: an intake no line draws
// counts among the five a demand takes wherever a line may join it (drawn, pasted, a
// dragged end, after a conversion), keeps its place among its demand's intakes through
// the save, and its risk coefficient stays on it whatever moves the intakes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/esquema.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/convertir_caso.h"
#include "core/session/escribir_caso.h"
#include "core/session/guardar_caso.h"
#include "core/session/reiniciar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

using prueba::fColocarNudoPrueba;
using prueba::fTrazarLineaPrueba;

class TomasContadas : public prueba::PruebaSesion {
protected:
    // Each intake of the records by its name: its demand, position, node and annual volume.
    struct Toma {
        std::int16_t uso, posicion, nudo;
        double volumen;
        bool operator==(const Toma&) const = default;
    };
    static std::map<std::string, Toma> fTomas() {
        std::map<std::string, Toma> r;
        for (long d = 1; d <= gNumUsos; ++d)
            for (long k = 1; k <= gUsos[d].numTomas; ++k) {
                const tToma& t = gUsos[d].tomas[k];
                r[t.nombre] = {static_cast<std::int16_t>(d), static_cast<std::int16_t>(k), t.nudoToma, t.volAnual};
            }
        return r;
    }
    static long fLineaDe(const std::string& etiqueta) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gEtiqLineaTexto[l] == etiqueta) return l;
        return 0;
    }
    // The drawn node of demand `uso`.
    static long fNudoDeUso(std::int16_t uso) {
        for (long n = 1; n <= gNumNudosDibujo; ++n)
            if (gClaseNudo[n] == 5 && gNroNudoEnClase[n] == uso) return n;
        return 0;
    }
    // The drawn network nodes, in drawing order.
    static std::vector<long> fNudosRed() {
        std::vector<long> r;
        for (long n = 1; n <= gNumNudosDibujo; ++n)
            if (gClaseNudo[n] == 10 && !fEsFinalDibujado(n)) r.push_back(n);
        return r;
    }
    // Every drawn intake line pairs with the intake of its label.
    static void pTomasConSuLinea() {
        for (long l = 1; l <= gNumLineasDibujo; ++l) {
            if (gClaseLinea[l] != 10) continue;
            const TomaEnUso t = fTomaDeLinea(l);
            ASSERT_NE(t.uso, 0) << l;
            EXPECT_EQ(gUsos[t.uso].tomas[t.posicion].nombre, gEtiqLineaTexto[l]) << l;
        }
    }
    // Intake lines into drawn demand node `uso` from the network nodes in turn, until
    // one is refused: answers how many were drawn. The refused one is dropped, as the
    // planner's cancel drops it, and leaves no record.
    long fTrazarHastaElRechazo(long uso) {
        const std::vector<long> red = fNudosRed();
        for (long k = 0; k < 10; ++k) {
            const std::int16_t tomas = gNumTomas;
            const ResultadoLinea r = fTrazarLineaPrueba(red[static_cast<std::size_t>(k) % red.size()], uso, 10);
            if (r == ResultadoLinea::Completada) continue;
            EXPECT_EQ(r, ResultadoLinea::Rechazada) << fMostrados();
            EXPECT_TRUE(pCancelarLinea());
            EXPECT_EQ(gNumTomas, tomas);
            return k;
        }
        return 10;
    }
    // The first line where two files differ, with its number; empty when they are equal.
    static std::string fPrimeraDiferencia(const std::string& a, const std::string& b) {
        std::size_t i = 0, linea = 1;
        while (i < a.size() && i < b.size() && a[i] == b[i]) linea += a[i++] == '\n';
        if (i == a.size() && i == b.size()) return "";
        const auto de = [i](const std::string& t) {
            const std::size_t inicio = t.rfind('\n', i == 0 ? 0 : i - 1);
            const std::size_t desde = inicio == std::string::npos || i == 0 ? 0 : inicio + 1;
            return t.substr(desde, t.find('\n', i) - desde);
        };
        return "line " + std::to_string(linea) + ": [" + de(a) + "] against [" + de(b) + "]";
    }
    // The demonstration case in folder `sub` without the drawn row labelled `sinFila`
    // (none when empty), with risk data whose coefficients are 0.3 for "Toma Canal
    // Alto" and 0.9 for "Toma Azud", demand 1's first and second intakes (written
    // into the file, as another program would).
    fs::path pDemostracionConRiesgo(const std::string& sub, const std::string& sinFila) {
        const fs::path dir = carpeta / sub;
        fs::create_directories(dir);
        EXPECT_TRUE(fGuardarCasoDemostracion(dir.string() + "/"));
        EXPECT_TRUE(fAbrirCaso((dir / "Cuenca.rhs").string()));
        gOpRiesgo = -1;
        pDimensionarRiesgo();
        gNumSeriesRiesgo = 7;
        gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
        gAnioIniRiesgo = gAnioInicial;
        gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 2);
        EXPECT_TRUE(fEscribirArchivosCaso()) << fMostrados();
        pReiniciarCaso();
        std::vector<std::string> lineas;
        EXPECT_TRUE(fLeerLineas(dir / "Cuenca.rsk", lineas));
        int puestos = 0;
        for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
            if (lineas[i] == "'Toma Canal Alto'") lineas[i + 1] = fFormaImpresion(0.3), ++puestos;
            if (lineas[i] == "'Toma Azud'") lineas[i + 1] = fFormaImpresion(0.9), ++puestos;
        }
        EXPECT_EQ(puestos, 2);
        EXPECT_TRUE(fEscribirLineas(dir / "Cuenca.rsk", lineas));
        if (!sinFila.empty()) prueba::pQuitarLineaDibujada(dir / "Cuenca.rhs", sinFila);
        return dir / "Cuenca.rhs";
    }
};

// The demonstration case without the drawn row of "Toma Azud", demand 1's second
// intake: demand 1 holds two intakes, one drawn. Three more intake lines are drawn
// into it, then one from "Azud de la Vega", which draws "Toma Azud" (the line counts
// as that intake, at a full demand too); the next is refused, and so is an intake
// line pasted or dragged onto it. The save writes what was drawn: every intake of the
// case keeps its values and its place, and the new ones follow.
TEST_F(TomasContadas, LaTomaSinLineaCuentaEntreLasCincoDeSuDemanda) {
    const fs::path dir = carpeta / "sim";
    fs::create_directories(dir);
    const fs::path rhs = prueba::fCopiarDemostracion(dir) / "Cuenca.rhs";
    prueba::pQuitarLineaDibujada(rhs, "Toma Azud");
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    const auto antes = fTomas();
    ASSERT_EQ(antes.size(), 4u);
    ASSERT_EQ(antes.at("Toma Azud").uso, 1);
    const long uso1 = fNudoDeUso(1);
    ASSERT_NE(uso1, 0);
    const long otra = fLineaDe("Toma Villanueva");
    ASSERT_NE(otra, 0);
    ASSERT_NE(gNroNudoEnClase[gMzInciLineasDibujo(2, otra)], 1);

    EXPECT_EQ(fTrazarHastaElRechazo(uso1), 4);
    EXPECT_NE(fLineaDe("Toma Azud"), 0);
    EXPECT_FALSE(fLimiteConexiones(1, uso1));
    // A dragged end: another demand's intake line is not taken.
    const long lineas = gNumLineasDibujo;
    EXPECT_FALSE(fSoltarExtremoLinea(otra, 6, uso1));
    // A pasted intake line: its start is taken, its end is not.
    pSeleccionar(1, otra);
    pCopiarElemento(false);
    const long pegada = fPegarElemento(0, 0);
    ASSERT_NE(pegada, 0) << fMostrados();
    ASSERT_TRUE(fSoltarExtremoLinea(pegada, 1, gMzInciLineasDibujo(1, otra)));
    EXPECT_FALSE(fSoltarExtremoLinea(pegada, 6, uso1));
    pSeleccionar(1, pegada);
    ASSERT_TRUE(pBorrarElemento());
    EXPECT_EQ(gNumLineasDibujo, lineas);

    interaccion.pLimpiar();
    ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
    EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    auto despues = fTomas();
    ASSERT_EQ(despues.size(), 7u);
    EXPECT_EQ(gUsos[1].numTomas, 5);
    for (const auto& [nombre, t] : antes) EXPECT_EQ(despues[nombre], t) << nombre;
    ASSERT_NO_FATAL_FAILURE(pTomasConSuLinea());
    EXPECT_NE(fLineaDeToma(1, 2), 0);
}

// The demonstration case: demand 1 filled to five intake lines, the end of one of
// them (its second, and its fifth) dragged onto demand 2, then a new intake line
// drawn into demand 1. The new intake stands among demand 1's five, in its record,
// and pairs with its line; a sixth line is refused, the dragged one cannot come back,
// and the demands renumber. Saved and reopened, demand 1 holds its four and the new
// one, demand 2 the dragged one too, each intake with its values.
TEST_F(TomasContadas, UnaTomaLlevadaFueraDeUnaDemandaLlenaDejaSuLugar) {
    for (const bool ultima : {false, true}) {
        SCOPED_TRACE(ultima ? "the fifth dragged" : "the second dragged");
        const fs::path dir = carpeta / (ultima ? "quinta" : "segunda");
        fs::create_directories(dir);
        const fs::path rhs = prueba::fCopiarDemostracion(dir) / "Cuenca.rhs";
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        long uso1 = fNudoDeUso(1), uso2 = fNudoDeUso(2);
        ASSERT_NE(uso1, 0);
        ASSERT_NE(uso2, 0);
        ASSERT_EQ(gUsos[1].numTomas, 2);
        ASSERT_EQ(fTrazarHastaElRechazo(uso1), 3);
        // Saved, so that every intake has its node.
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        uso1 = fNudoDeUso(1), uso2 = fNudoDeUso(2);
        ASSERT_EQ(gUsos[1].numTomas, 5);
        const long llevada = ultima ? fLineaDeToma(1, 5) : fLineaDeToma(1, 2);
        ASSERT_NE(llevada, 0);
        const std::string nombreLlevada = gEtiqLineaTexto[llevada];
        // Each intake by its name and its demand's name, with its node and volume.
        const auto porDemanda = [] {
            std::map<std::string, std::pair<std::string, Toma>> r;
            for (const auto& [nombre, t] : fTomas()) r[nombre] = {gUsos[t.uso].nombre, {0, 0, t.nudo, t.volumen}};
            return r;
        };
        auto esperado = porDemanda();
        esperado[nombreLlevada].first = gUsos[2].nombre;
        const std::string demanda1 = gUsos[1].nombre;
        ASSERT_TRUE(fSoltarExtremoLinea(llevada, 6, uso2)) << fMostrados();

        ASSERT_EQ(fTrazarLineaPrueba(fNudosRed().front(), uso1, 10), ResultadoLinea::Completada) << fMostrados();
        const long nueva = gNumLineasDibujo;
        const std::string nombreNueva = gEtiqLineaTexto[nueva];
        const TomaEnUso t = fTomaDeLinea(nueva);
        EXPECT_EQ(t.uso, 1);
        ASSERT_GE(t.posicion, 1);
        ASSERT_LE(t.posicion, 5);
        EXPECT_EQ(gUsos[1].numTomas, 5);
        EXPECT_EQ(gUsos[1].tomas[t.posicion].nombre, nombreNueva);
        EXPECT_EQ(fTrazarHastaElRechazo(uso1), 0);
        EXPECT_FALSE(fSoltarExtremoLinea(llevada, 6, uso1));
        Arreglo<std::int16_t> orden(gNumUsos);
        for (long k = 1; k <= gNumUsos; ++k) orden[k] = static_cast<std::int16_t>(gNumUsos + 1 - k);
        interaccion.pLimpiar();
        ASSERT_TRUE(pRenumerarUsos(gNumUsos, orden)) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();

        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        auto leido = porDemanda();
        ASSERT_TRUE(leido.count(nombreNueva));
        // The new intake's node is its line's start, which the save writes.
        EXPECT_EQ(leido[nombreNueva].first, demanda1);
        EXPECT_EQ(leido[nombreNueva].second.volumen, 0.0);
        esperado[nombreNueva] = {demanda1, leido[nombreNueva].second};
        EXPECT_EQ(leido, esperado);
        std::map<std::string, int> cuenta;
        for (const auto& [nombre, x] : leido) ++cuenta[x.first];
        EXPECT_EQ(cuenta[demanda1], 5);
        ASSERT_NO_FATAL_FAILURE(pTomasConSuLinea());
    }
}

// The optimisation sample with a demand placed and converted to simulation: the new
// demand gets "T-1 U3" with no line, so four intake lines fill it and a fifth is
// refused; the case saves and reads back with every intake. A demand that reaches the
// conversion with five intake lines comes out with five intakes, all drawn, and takes
// no sixth.
TEST_F(TomasContadas, LaConversionDejaCadaDemandaConSusTomasContadas) {
    const fs::path origen = carpeta / "opti", destino = carpeta / "sim";
    fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), origen, fs::copy_options::recursive);
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(origen / "Cuenca.rho"));
    ASSERT_EQ(gNumUsos, 2);
    ASSERT_EQ(gNroNudoEnClase[fColocarNudoPrueba(5, 900, 900)], 3);
    // Demand 1 with five intake lines, as a simulation case converted to optimisation
    // leaves them.
    const long propia = fLineaDeToma(1, 1, "Opti");
    ASSERT_NE(propia, 0);
    for (long k = 0; k < 4; ++k) {
        const long n = gNumLineasDibujo + 1;
        gNumLineasDibujo = static_cast<std::int32_t>(n);
        gClaseLinea[n] = 10;
        ++gNumLineasPorClase[10];
        gNroLineaEnClase[n] = static_cast<std::int16_t>(20 + k);
        gMzInciLineasDibujo(1, n) = gMzInciLineasDibujo(1, propia);
        gMzInciLineasDibujo(2, n) = gMzInciLineasDibujo(2, propia);
        for (long p = 1; p <= 12; ++p) gPuntosLineas(p, n) = gPuntosLineas(p, propia);
        gEtiqLineaTexto[n] = "Linea " + std::to_string(k);
    }
    pRecontarLineasEnNudos();
    interaccion.pLimpiar();
    fs::create_directories(destino);
    interaccion.archivos.push_back((destino / "Cuenca.rhs").string());
    ServiciosGuardar sv = fServiciosGuardar();
    ServiciosConvertir sc;
    sc.pMostrarConvertido = [] {};
    ASSERT_EQ(fConvertirCaso(sv, sc), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_EQ(gModo, "Sim");
    // The save may have put the final nodes last in the drawing.
    const long uso1 = fNudoDeUso(1), nueva = fNudoDeUso(3);
    ASSERT_EQ(gUsos[3].numTomas, 1);
    EXPECT_EQ(gUsos[3].tomas[1].nombre, "T-1 U3");
    EXPECT_EQ(fLineaDeToma(3, 1), 0);
    ASSERT_EQ(gUsos[1].numTomas, 5);
    for (std::int16_t k = 1; k <= 5; ++k) EXPECT_NE(fLineaDeToma(1, k), 0) << k;
    EXPECT_FALSE(fLimiteConexiones(1, uso1));
    EXPECT_EQ(fTrazarHastaElRechazo(uso1), 0);

    EXPECT_EQ(fTrazarHastaElRechazo(nueva), 4);
    EXPECT_EQ(gUsos[3].numTomas, 5);
    // Each intake by name: its demand and place (the new ones' nodes are written by
    // the save).
    const auto lugares = [] {
        std::map<std::string, std::pair<int, int>> r;
        for (const auto& [nombre, t] : fTomas()) r[nombre] = {t.uso, t.posicion};
        return r;
    };
    const auto antes = lugares();
    interaccion.pLimpiar();
    ASSERT_EQ(fGuardarCasoEn((destino / "Cuenca.rhs").string()), ResultadoGuardar::Guardado) << fMostrados();
    EXPECT_EQ(lugares(), antes);
    const auto guardadas = fTomas();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(destino / "Cuenca.rhs"));
    EXPECT_EQ(lugares(), antes);
    for (const auto& [nombre, t] : fTomas()) EXPECT_EQ(t.nudo, guardadas.at(nombre).nudo) << nombre;
    EXPECT_EQ(fTomas().at("T-1 U3").posicion, 1);
    ASSERT_NO_FATAL_FAILURE(pTomasConSuLinea());
}

// The demonstration case with risk data, without the drawn row of its first intake
// "Toma Canal Alto": opened and saved with no edit, in the window and by casecopy
// into another folder, every file is written as it stood; each intake keeps its place
// and its risk coefficient.
TEST_F(TomasContadas, AbrirYGuardarSinCambiosNoMueveNingunaToma) {
    for (const bool ventana : {true, false}) {
        SCOPED_TRACE(ventana ? "Guardar" : "casecopy");
        const std::string sub = ventana ? "ventana" : "copia";
        const fs::path rhs = pDemostracionConRiesgo(sub, "Toma Canal Alto");
        const auto antes = prueba::fArchivosDeCarpeta(rhs.parent_path());
        ASSERT_TRUE(antes.count("Cuenca.rsk"));
        interaccion.pLimpiar();
        ASSERT_TRUE(fLeerCasoDeRuta(rhs.string(), false)) << fMostrados();
        pSetearNombresArch();
        pPrepararEsquema();
        ASSERT_EQ(gOpRiesgo, -1) << fMostrados();
        fs::path guardado = rhs;
        if (ventana) {
            ServiciosGuardar sv = fServiciosGuardar();
            ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << fMostrados();
        } else {
            guardado = carpeta / (sub + "-otra") / "Cuenca.rhs";
            fs::create_directories(guardado.parent_path());
            ASSERT_EQ(fGuardarCasoEn(guardado.string()), ResultadoGuardar::Guardado) << fMostrados();
        }
        const auto despues = prueba::fArchivosDeCarpeta(guardado.parent_path());
        for (const auto& [nombre, bytes] : antes) {
            ASSERT_TRUE(despues.count(nombre)) << nombre;
            EXPECT_EQ(fPrimeraDiferencia(despues.at(nombre), bytes), "") << nombre;
        }
    }
}

// The same risk data through the commands that move intakes: the save after the
// drawn row of either intake of demand 1 was lost, the demands renumbered in
// reverse, demand 1's first intake deleted, a new intake line drawn into demand 1.
// Each coefficient stays on its intake in the records, in the flat intake list the
// intake dialog reads and in the file the save writes.
TEST_F(TomasContadas, CadaCoeficienteDeRiesgoSigueASuToma) {
    enum class Orden { Guardar, Renumerar, Borrar, Dibujar };
    struct Caso {
        const char* que;
        const char* sinFila;
        Orden orden;
    };
    const Caso casos[] = {
        {"save, no row for the first", "Toma Canal Alto", Orden::Guardar},
        {"save, no row for the second", "Toma Azud", Orden::Guardar},
        {"renumbered", "Toma Canal Alto", Orden::Renumerar},
        {"first deleted", "Toma Azud", Orden::Borrar},
        {"drawn", "Toma Canal Alto", Orden::Dibujar},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const fs::path rhs = pDemostracionConRiesgo("c" + std::to_string(++n), c.sinFila);
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        ASSERT_EQ(gOpRiesgo, -1);
        std::map<std::string, double> esperado = {{"Toma Canal Alto", 0.3}, {"Toma Azud", 0.9}};
        const auto coeficientes = [] {
            std::map<std::string, double> r;
            for (long d = 1; d <= gNumUsos; ++d)
                for (long k = 1; k <= gUsos[d].numTomas; ++k) r[gUsos[d].tomas[k].nombre] = gUsos[d].tomas[k].coefRestriccion;
            return r;
        };
        const auto iniciales = coeficientes();
        for (const auto& [nombre, v] : esperado) EXPECT_DOUBLE_EQ(iniciales.at(nombre), v) << nombre;
        for (const auto& [nombre, v] : iniciales)
            if (!esperado.count(nombre)) esperado[nombre] = v;
        switch (c.orden) {
        case Orden::Guardar: break;
        case Orden::Renumerar: {
            Arreglo<std::int16_t> orden(gNumUsos);
            for (long k = 1; k <= gNumUsos; ++k) orden[k] = static_cast<std::int16_t>(gNumUsos + 1 - k);
            ASSERT_TRUE(pRenumerarUsos(gNumUsos, orden)) << fMostrados();
            break;
        }
        case Orden::Borrar:
            pSeleccionar(1, fLineaDe("Toma Canal Alto"));
            ASSERT_TRUE(pBorrarElemento()) << fMostrados();
            esperado.erase("Toma Canal Alto");
            break;
        case Orden::Dibujar: {
            const long l = fLineaDe("Toma Azud");
            ASSERT_EQ(fTrazarLineaPrueba(gMzInciLineasDibujo(1, l), gMzInciLineasDibujo(2, l), 10),
                      ResultadoLinea::Completada);
            esperado[gEtiqLineaTexto[gNumLineasDibujo]] = 0;
            break;
        }
        }
        // What the intake dialog shows: the flat list's entry of each intake.
        for (long d = 1; d <= gNumUsos; ++d)
            for (std::int16_t k = 1; k <= gUsos[d].numTomas; ++k) {
                const long e = fEntradaDeToma(static_cast<std::int16_t>(d), k);
                ASSERT_GE(e, 1);
                EXPECT_DOUBLE_EQ(gTomas[e].coefRestriccion, esperado[gTomas[e].nombre]) << gTomas[e].nombre;
            }
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        EXPECT_EQ(coeficientes(), esperado);
        std::vector<std::string> lineas;
        ASSERT_TRUE(fLeerLineas(rhs.parent_path() / "Cuenca.rsk", lineas));
        for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
            for (const auto& [nombre, v] : esperado)
                if (lineas[i] == "'" + nombre + "'") {
                    EXPECT_EQ(lineas[i + 1], fFormaImpresion(v)) << nombre;
                }
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        EXPECT_EQ(coeficientes(), esperado);
    }
}

// A dragged line end the rules refuse springs back saying why, as a refused end press
// does, in the planner's language; the drawing stays as it was. In an optimisation
// case an intake line's end dropped on the other demand is told that each demand has
// one intake line.
TEST_F(TomasContadas, UnExtremoSoltadoYRechazadoDicePorQue) {
    struct Caso {
        bool optimizacion;
        const char* linea;  // the line's drawn row, by its number in the file
        std::int16_t punto;
        const char* nudo;
        std::function<std::string()> motivo;
    };
    const auto nombreUso = [](std::int16_t u) { return gUsos[u].nombre; };
    const std::vector<Caso> casos{
        {true, "5", 6, "Abastecimiento Villanueva", [&] { return fTextoCon(3124, {nombreUso(2)}); }},
        {false, "1", 1, "Confluencia", [] { return fTexto(3540); }},
        {false, "1", 6, "Regadío Vega Alta", [] { return fTexto(3542); }},
        {false, "1", 1, "Desembocadura", [] { return fTexto(3545); }},
        {false, "7", 1, "Abastecimiento Villanueva", [] { return fTexto(3541); }},
    };
    for (const Caso& c : casos)
        for (const std::int16_t idioma : {1, 2, 3}) {
            SCOPED_TRACE(std::string(c.optimizacion ? "optimisation" : "simulation") + ", line " + c.linea +
                         ", point " + std::to_string(c.punto) + " onto " + c.nudo + ", language " +
                         std::to_string(idioma));
            pReiniciarCaso();
            const fs::path dir = carpeta / (std::string(c.optimizacion ? "o" : "s") + c.linea + c.nudo);
            fs::create_directories(dir);
            ASSERT_TRUE(c.optimizacion ? fGuardarCasoOptimizacion(dir.string() + "/")
                                       : fGuardarCasoDemostracion(dir.string() + "/"));
            ASSERT_NO_FATAL_FAILURE(pAbrirCaso(dir / (c.optimizacion ? "Cuenca.rho" : "Cuenca.rhs")));
            long nudo = 0;
            for (long n = 1; n <= gNumNudosDibujo && nudo == 0; ++n)
                if (gEtiqNudoTexto[n] == c.nudo) nudo = n;
            ASSERT_NE(nudo, 0);
            const long linea = std::stol(c.linea);
            // The line's ends and points as drawn.
            const auto dibujo = [linea] {
                std::vector<double> d{static_cast<double>(gMzInciLineasDibujo(1, linea)),
                                      static_cast<double>(gMzInciLineasDibujo(2, linea))};
                for (long k = 1; k <= 12; ++k) d.push_back(gPuntosLineas(k, linea));
                return d;
            };
            const std::vector<double> antes = dibujo();
            gIdioma = idioma;
            const bool soltado = fSoltarExtremoLinea(linea, c.punto, nudo);
            const std::string motivo = c.motivo(), titulo = fTexto(1351);
            gIdioma = 1;
            EXPECT_FALSE(soltado);
            EXPECT_EQ(dibujo(), antes);
            EXPECT_EQ(gModificado, 0);
            ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
            EXPECT_EQ(interaccion.mostrados[0].texto, motivo);
            EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Informacion);
            EXPECT_EQ(interaccion.mostrados[0].titulo, titulo);
        }
}

}  // namespace
}  // namespace velk
