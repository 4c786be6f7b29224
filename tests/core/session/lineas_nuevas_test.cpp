// A new line, drawn or pasted, takes a record of its own: never the record of an
// element whose line is not drawn (an intake no line draws), nor the number of
// another line of its class. A drawing that leaves out the line of a conduit the data
// hold (a conduit no line draws) keeps that conduit's record.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/app/aplicacion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/convertir.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/quitar_dibujo.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/convertir_caso.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class LineasNuevas : public prueba::PruebaSesion {
protected:
    // The demonstration case without the drawn row labelled `sinFila`, opened.
    fs::path pDemostracionSin(const std::string& sinFila, const std::string& sub = "sim") {
        const fs::path dir = carpeta / sub;
        fs::create_directories(dir);
        const fs::path caso = prueba::fCopiarDemostracion(dir);
        if (!sinFila.empty()) prueba::pQuitarLineaDibujada(caso / "Cuenca.rhs", sinFila);
        pAbrirCaso(caso / "Cuenca.rhs");
        return caso / "Cuenca.rhs";
    }
    ResultadoGuardar fConvertirEn(const fs::path& ruta) {
        fs::create_directories(ruta.parent_path());
        interaccion.archivos.push_back(ruta.string());
        ServiciosGuardar sv = fServiciosGuardar();
        ServiciosConvertir sc;
        sc.pMostrarConvertido = [] {};
        return fConvertirCaso(sv, sc);
    }
    // Each intake of the records by its name: its demand, node, annual volume and priority.
    struct Toma {
        std::int16_t uso, nudo;
        double volumen;
        std::int16_t prioridad;
        bool operator==(const Toma&) const = default;
    };
    static std::map<std::string, Toma> fTomas() {
        std::map<std::string, Toma> r;
        for (long d = 1; d <= gNumUsos; ++d)
            for (long k = 1; k <= gUsos[d].numTomas; ++k) {
                const tToma& t = gUsos[d].tomas[k];
                r[t.nombre] = {static_cast<std::int16_t>(d), t.nudoToma, t.volAnual, t.prioridad};
            }
        return r;
    }
    static long fLineaDe(const std::string& etiqueta) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gEtiqLineaTexto[l] == etiqueta) return l;
        return 0;
    }
    // No two lines of one class share a number within it.
    static void pNumerosUnicos() {
        std::set<std::pair<std::int16_t, std::int16_t>> vistos;
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            EXPECT_TRUE(vistos.insert({gClaseLinea[l], gNroLineaEnClase[l]}).second)
                << "line " << l << " class " << gClaseLinea[l] << " number " << gNroLineaEnClase[l];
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
};

// The demonstration case whose intake "Toma Azud" (entry 2) has no drawn line: its
// intake lines are numbered 1, 3 and 4. A new intake line, drawn or pasted, takes
// entry 5; every intake of the records keeps its values, saved and opened again, and
// the new line pairs with its own intake.
TEST_F(LineasNuevas, TomaNuevaJuntoAUnaTomaSinLinea) {
    for (const bool pegada : {false, true}) {
        SCOPED_TRACE(pegada ? "pasted" : "drawn");
        const fs::path rhs = pDemostracionSin("Toma Azud", pegada ? "pegada" : "dibujada");
        ASSERT_EQ(gNumTomas, 4);
        const auto antes = fTomas();
        ASSERT_EQ(antes.size(), 4u);
        const long llanos = fLineaDe("Toma Los Llanos"), villanueva = fLineaDe("Toma Villanueva");
        ASSERT_NE(llanos, 0);
        ASSERT_NE(villanueva, 0);
        ASSERT_EQ(gNroLineaEnClase[llanos], 4);
        const long desde = gMzInciLineasDibujo(1, villanueva), uso = gMzInciLineasDibujo(2, llanos);
        long nueva = 0;
        std::string nombre;
        if (!pegada) {
            ASSERT_EQ(prueba::fTrazarLineaPrueba(desde, uso, 10), ResultadoLinea::Completada) << fMostrados();
            nueva = gNumLineasDibujo;
            nombre = gEtiqLineaTexto[nueva];
        } else {
            pSeleccionar(1, villanueva);
            pCopiarElemento(false);
            nueva = fPegarElemento(0, 0);
            ASSERT_NE(nueva, 0) << fMostrados();
            nombre = fTexto(77) + "Toma Villanueva";
            EXPECT_EQ(gEtiqLineaTexto[nueva], nombre);
            ASSERT_TRUE(fSoltarExtremoLinea(nueva, 1, desde));
            ASSERT_TRUE(fSoltarExtremoLinea(nueva, 6, uso));
        }
        EXPECT_EQ(gNroLineaEnClase[nueva], 5);
        EXPECT_EQ(gNumTomas, 5);
        EXPECT_EQ(gTomas[4].nombre, "Toma Los Llanos");
        EXPECT_EQ(gTomas[5].nombre, nombre);
        pNumerosUnicos();
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        auto despues = fTomas();
        ASSERT_EQ(despues.size(), 5u);
        ASSERT_TRUE(despues.count(nombre));
        EXPECT_EQ(despues[nombre].uso, gNroNudoEnClase[uso]);
        despues.erase(nombre);
        EXPECT_EQ(despues, antes);
        ASSERT_NO_FATAL_FAILURE(pTomasConSuLinea());
        EXPECT_EQ(fLineaDeToma(1, 2), 0);
    }
}

// The same case after the demands were renumbered in reverse: a new intake line takes
// the entry after every intake, and every intake keeps its values and node.
TEST_F(LineasNuevas, TomaNuevaTrasRenumerarLasDemandas) {
    const fs::path rhs = pDemostracionSin("Toma Azud");
    Arreglo<std::int16_t> orden(gNumUsos);
    for (long k = 1; k <= gNumUsos; ++k) orden[k] = static_cast<std::int16_t>(gNumUsos + 1 - k);
    ASSERT_TRUE(pRenumerarUsos(gNumUsos, orden)) << fMostrados();
    // Each intake by name: node, volume and priority (its demand's number changed).
    const auto datos = [] {
        std::map<std::string, Toma> r = fTomas();
        for (auto& [nombre, t] : r) t.uso = 0;
        return r;
    };
    const auto antes = datos();
    ASSERT_EQ(antes.size(), 4u);
    const long llanos = fLineaDe("Toma Los Llanos"), villanueva = fLineaDe("Toma Villanueva");
    ASSERT_EQ(prueba::fTrazarLineaPrueba(gMzInciLineasDibujo(1, villanueva), gMzInciLineasDibujo(2, llanos), 10),
              ResultadoLinea::Completada)
        << fMostrados();
    EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], gNumTomas);
    EXPECT_EQ(gNumTomas, 5);
    const std::string nombre = gEtiqLineaTexto[gNumLineasDibujo];
    pNumerosUnicos();
    ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    auto despues = datos();
    ASSERT_EQ(despues.size(), 5u);
    ASSERT_TRUE(despues.count(nombre));
    despues.erase(nombre);
    EXPECT_EQ(despues, antes);
    ASSERT_NO_FATAL_FAILURE(pTomasConSuLinea());
}

// The optimisation sample without demand 2's intake line, converted: demand 2 gets
// its intake with no line. Saved and opened again, a line drawn into demand 2 from
// that intake's node is "T-1 U2"'s own; one from another node is a second intake of
// its own; "T-1 U2" keeps its values and node.
TEST_F(LineasNuevas, TomaDibujadaEnLaDemandaQueLaConversionDioSinLinea) {
    const fs::path origen = carpeta / "opti", destino = carpeta / "sim";
    fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), origen, fs::copy_options::recursive);
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(origen / "Cuenca.rho"));
    const long l2 = fLineaDeToma(2, 1);
    ASSERT_NE(l2, 0);
    const long desde = gMzInciLineasDibujo(1, l2), uso = gMzInciLineasDibujo(2, l2);
    pQuitarLineasDibujo([l2](long l) { return l == l2; });
    --gNumLineasPorClase[10];
    ASSERT_EQ(fConvertirEn(destino / "Cuenca.rhs"), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(destino / "Cuenca.rhs"));
    const auto antes = fTomas();
    ASSERT_TRUE(antes.count("T-1 U2"));
    ASSERT_EQ(fLineaDeToma(2, 1), 0);

    const long entrada = fEntradaDeToma(2, 1);
    const std::int16_t tomas = gNumTomas;
    ASSERT_EQ(prueba::fTrazarLineaPrueba(desde, uso, 10), ResultadoLinea::Completada) << fMostrados();
    EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], entrada);
    EXPECT_EQ(fLineaDeToma(2, 1), gNumLineasDibujo);
    EXPECT_EQ(gEtiqLineaTexto[gNumLineasDibujo], "T-1 U2");
    EXPECT_EQ(gNumTomas, tomas);
    long otro = 0;
    for (long n = 1; n <= gNumNudosDibujo && otro == 0; ++n)
        if (n != desde && gClaseNudo[n] == 10 && !fEsFinalDibujado(n)) otro = n;
    ASSERT_NE(otro, 0);
    ASSERT_EQ(prueba::fTrazarLineaPrueba(otro, uso, 10), ResultadoLinea::Completada) << fMostrados();
    const long nueva = gNumLineasDibujo;
    EXPECT_EQ(gNroLineaEnClase[nueva], gNumTomas);
    pNumerosUnicos();
    ASSERT_EQ(fGuardarCasoEn((destino / "Cuenca.rhs").string()), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(destino / "Cuenca.rhs"));
    auto despues = fTomas();
    ASSERT_EQ(despues.size(), antes.size() + 1);
    EXPECT_EQ(despues["T-1 U2"], antes.at("T-1 U2"));
    EXPECT_EQ(gUsos[2].numTomas, 2);
    ASSERT_NO_FATAL_FAILURE(pTomasConSuLinea());
}

// The same case converted to optimisation: its intake lines keep their places 1, 3
// and 4. Demand 1's intake line deleted and drawn again takes a number above every
// intake line; the case saved reopens, and converted back to simulation it keeps an
// intake for each demand.
TEST_F(LineasNuevas, TomaRedibujadaEnOptimizacion) {
    pDemostracionSin("Toma Azud");
    const fs::path rho = carpeta / "opti" / "Cuenca.rho";
    ASSERT_EQ(fConvertirEn(rho), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rho));
    ASSERT_EQ(gModo, "Opti");
    // The planner gives the inflows their series, which the conversion leaves to choose.
    for (long i = 1; i <= gNumAportaciones; ++i) gArchivosPrn[gAportacionesReservadas + i] = (carpeta / "opti" / "Apo.apo").string();
    const long propia = fLineaDeToma(1, 1);
    ASSERT_NE(propia, 0);
    const long desde = gMzInciLineasDibujo(1, propia);
    const std::int16_t usoDemanda = gNroNudoEnClase[gMzInciLineasDibujo(2, propia)];
    const std::int16_t nudoOpt = gUsos[usoDemanda].nudoTomaOpt;
    pSeleccionar(1, propia);
    ASSERT_TRUE(pBorrarElemento()) << fMostrados();
    long uso = 0;
    for (long n = 1; n <= gNumNudosDibujo; ++n)
        if (gClaseNudo[n] == 5 && gNroNudoEnClase[n] == usoDemanda) uso = n;
    ASSERT_NE(uso, 0);
    ASSERT_EQ(prueba::fTrazarLineaPrueba(desde, uso, 10), ResultadoLinea::Completada) << fMostrados();
    pNumerosUnicos();
    interaccion.pLimpiar();
    ASSERT_EQ(fGuardarCasoEn(rho.string()), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rho));
    EXPECT_EQ(gUsos[usoDemanda].nudoTomaOpt, nudoOpt);
    pNumerosUnicos();

    ASSERT_EQ(fConvertirEn(carpeta / "vuelta" / "Cuenca.rhs"), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(carpeta / "vuelta" / "Cuenca.rhs"));
    for (long d = 1; d <= gNumUsos; ++d) EXPECT_GE(gUsos[d].numTomas, 1) << d;
    ASSERT_NO_FATAL_FAILURE(pTomasConSuLinea());
}

// A drawing that leaves out the line of a conduit of its data (as an outside scheme
// imported without that conduit's connection writes it) opens with no message and
// keeps the conduit's record. A conduit drawn then takes the number after every
// record of its type; saved and opened again, every conduit keeps its name and
// nodes, in simulation and in optimisation.
TEST_F(LineasNuevas, ConductoSinLineaConservaSuRegistro) {
    struct Caso {
        const char* etiqueta;  // as in the file
        std::int16_t clase;
        bool optimizacion;
    };
    const Caso casos[] = {
        {"Canal Alto", 1, false},
        {"R\xEDo Fr\xEDo", 2, false},
        {"Tramo Medio", 3, false},
        {"Canal Alto", 1, true},
    };
    // Each conduit of a type by name: its start and end nodes.
    const auto conductos = [](std::int16_t clase) {
        std::map<std::string, std::pair<std::int16_t, std::int16_t>> r;
        auto poner = [&r](const auto& tabla, long cuenta) {
            for (long k = 1; k <= cuenta; ++k) r[tabla[k].nombre] = {tabla[k].nudoInicial, tabla[k].nudoFinal};
        };
        switch (clase) {
            case 1: poner(gCondu1, gNumCondu1); break;
            case 2: poner(gCondu2, gNumCondu2); break;
            default: poner(gCondu3, gNumCondu3); break;
        }
        return r;
    };
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta + std::string(c.optimizacion ? " optimisation" : " simulation"));
        const fs::path dir = carpeta / std::to_string(++k);
        fs::create_directories(dir);
        fs::path ruta;
        if (c.optimizacion) {
            fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir / "o", fs::copy_options::recursive);
            ruta = dir / "o" / "Cuenca.rho";
        } else {
            ruta = prueba::fCopiarDemostracion(dir) / "Cuenca.rhs";
        }
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(ruta));
        const auto antes = conductos(c.clase);
        long quitada = 0;
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == c.clase && gNroLineaEnClase[l] == 1) quitada = l;
        ASSERT_NE(quitada, 0);
        const long a = gMzInciLineasDibujo(1, quitada), b = gMzInciLineasDibujo(2, quitada);
        const long registros = static_cast<long>(antes.size());
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
        ASSERT_NO_FATAL_FAILURE(prueba::pQuitarLineaDibujada(ruta, c.etiqueta));
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(ruta));
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        EXPECT_EQ(conductos(c.clase), antes);

        // To a network node no line joins to its start, else the other way: two
        // conduits with one start and end fail the design check (in optimisation also
        // the other way).
        long hasta = 0;
        for (long n = 1; n <= gNumNudosDibujo && hasta == 0; ++n) {
            if (n == a || n == b || gClaseNudo[n] != 10) continue;
            bool unidos = false;
            for (long l = 1; l <= gNumLineasDibujo; ++l)
                unidos = unidos || (gMzInciLineasDibujo(1, l) == a && gMzInciLineasDibujo(2, l) == n) ||
                         (gMzInciLineasDibujo(1, l) == n && gMzInciLineasDibujo(2, l) == a);
            if (!unidos) hasta = n;
        }
        const long desde = hasta != 0 ? a : b;
        if (hasta == 0) hasta = a;
        ASSERT_EQ(prueba::fTrazarLineaPrueba(desde, hasta, c.clase), ResultadoLinea::Completada) << fMostrados();
        const long nueva = gNumLineasDibujo;
        EXPECT_EQ(gNroLineaEnClase[nueva], registros + 1);
        pNumerosUnicos();
        const std::string nombre = gEtiqLineaTexto[nueva];
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(ruta.string()), ResultadoGuardar::Guardado) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(ruta));
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        auto despues = conductos(c.clase);
        ASSERT_EQ(despues.size(), antes.size() + 1);
        ASSERT_TRUE(despues.count(nombre));
        despues.erase(nombre);
        EXPECT_EQ(despues, antes);
    }
}

// In memory, a conduit whose line went away before a new one is drawn the other way
// between its two nodes: the new conduit goes after every record of its type, and
// turning a conduit into another type puts it after that type's records.
TEST_F(LineasNuevas, ConductoNuevoTrasCadaRegistro) {
    pDemostracionSin("");
    const std::int16_t c1 = gNumCondu1;
    ASSERT_EQ(c1, 2);
    const long alto = fLineaDe("Canal Alto");
    const long a = gMzInciLineasDibujo(1, alto), b = gMzInciLineasDibujo(2, alto);
    pQuitarLineasDibujo([alto](long l) { return l == alto; });
    --gNumLineasPorClase[1];
    ASSERT_EQ(prueba::fTrazarLineaPrueba(b, a, 1), ResultadoLinea::Completada) << fMostrados();
    const long nueva = gNumLineasDibujo;
    EXPECT_EQ(gNroLineaEnClase[nueva], 3);
    EXPECT_EQ(gNumCondu1, 3);
    EXPECT_EQ(gCondu1[2].nombre, "Río Bajo");
    EXPECT_EQ(gCondu1[1].nombre, "Canal Alto");
    EXPECT_EQ(gEtiqLineaTexto[nueva], "C1-2");
    pNumerosUnicos();

    // The type-2 conduit turned into type 1, then back.
    const long frio = fLineaDe("Río Frío");
    ASSERT_TRUE(pCambiarTipoCondu(frio, 1));
    EXPECT_EQ(gNroLineaEnClase[frio], 4);
    EXPECT_EQ(gCondu1[4].nombre, "Río Frío");
    ASSERT_TRUE(pCambiarTipoCondu(frio, 1));
    EXPECT_EQ(gNroLineaEnClase[frio], 4);
    EXPECT_EQ(gNumCondu1, 4);
    EXPECT_EQ(gCondu1[2].nombre, "Río Bajo");
    pNumerosUnicos();
}

// A return discharge or a connection is its element's: drawn out of order, each
// takes its element's number, so the save writes each return's and plant's node.
TEST_F(LineasNuevas, LineaDeUnElementoTomaSuNumero) {
    gModo = "Sim";
    const long n1 = prueba::fColocarNudoPrueba(10, 0, 0, 1);
    const long n2 = prueba::fColocarNudoPrueba(10, 100, 0, 1);
    const long r1 = prueba::fColocarNudoPrueba(6, 0, 100);
    const long r2 = prueba::fColocarNudoPrueba(6, 100, 100);
    prueba::fColocarNudoPrueba(3, 0, 200);
    const long ch2 = prueba::fColocarNudoPrueba(3, 100, 200);
    prueba::fColocarNudoPrueba(8, 0, 300);
    const long ap2 = prueba::fColocarNudoPrueba(8, 100, 300);
    ASSERT_EQ(gNumRetornos, 2);
    ASSERT_EQ(gNumCentrales, 2);
    ASSERT_EQ(prueba::fTrazarLineaPrueba(r2, n1, 6), ResultadoLinea::Completada);
    EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], 2);
    ASSERT_EQ(prueba::fTrazarLineaPrueba(r1, n2, 6), ResultadoLinea::Completada);
    EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], 1);
    ASSERT_EQ(prueba::fTrazarLineaPrueba(n1, ch2, 9), ResultadoLinea::Completada);
    EXPECT_EQ(gClaseLinea[gNumLineasDibujo], 11);
    EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], 2);
    ASSERT_EQ(prueba::fTrazarLineaPrueba(ch2, n2, 9), ResultadoLinea::Completada);
    EXPECT_EQ(gClaseLinea[gNumLineasDibujo], 12);
    EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], 2);
    ASSERT_EQ(prueba::fTrazarLineaPrueba(ap2, n1, 9), ResultadoLinea::Completada);
    EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], 2);
    pNumerosUnicos();
}

}  // namespace
}  // namespace velk
