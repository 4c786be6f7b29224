// An intake's economic function, which the price-equation file keys by demand and
// place, follows its intake through every command that moves it, saved and read
// again; an intake new to a place starts with none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/case/dibujo.h"
#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/renumerar.h"
#include "core/session/guardar_caso.h"
#include "core/session/reiniciar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// The function (coefficient a) the demonstration case is given for each intake, by
// its demand and place.
const std::map<std::string, std::pair<int, int>> kLugares = {
    {"Toma Canal Alto", {1, 1}}, {"Toma Azud", {1, 2}}, {"Toma Villanueva", {2, 1}}, {"Toma Los Llanos", {3, 1}}};
const std::map<std::string, double> kFunciones = {
    {"Toma Canal Alto", 1.5}, {"Toma Azud", 2.5}, {"Toma Villanueva", 3.5}, {"Toma Los Llanos", 4.5}};

class FuncionesTomas : public prueba::PruebaSesion {
public:
    // The demonstration case without the drawn rows `sinFilas`, with a function for
    // each of its intakes, opened.
    fs::path pAbrirDemostracion(const std::vector<std::string>& sinFilas) {
        const fs::path caso = prueba::fCopiarDemostracion(carpeta);
        for (const auto& f : sinFilas) prueba::pQuitarLineaDibujada(caso / "Cuenca.rhs", f);
        const fs::path eco = caso / "EcuaPrecio.txt";
        std::string bytes;
        {
            std::ifstream in(eco, std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            bytes = s.str();
        }
        const std::string cuenta = "\r\n 5 \r\n";
        const auto p = bytes.find(cuenta);
        EXPECT_NE(p, std::string::npos);
        bytes.replace(p, cuenta.size(), "\r\n " + std::to_string(5 + kFunciones.size()) + " \r\n");
        int nro = 5;
        for (const auto& [nombre, a] : kFunciones) {
            const auto [uso, lugar] = kLugares.at(nombre);
            bytes += "  " + std::to_string(++nro) + "\t  " + std::to_string(20 + lugar) + "\t   " +
                     std::to_string(uso) + "\t  0\t 1\t" + std::to_string(a) +
                     "\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\tToma\r\n";
        }
        std::ofstream(eco, std::ios::binary) << bytes;
        pAbrirCaso(caso / "Cuenca.rhs");
        return caso / "Cuenca.rhs";
    }
    static long fLinea(const std::string& etiqueta) { return prueba::fLineaDeEtiqueta(etiqueta); }
    static long fNudo(const std::string& etiqueta) { return prueba::fNudoDeEtiqueta(etiqueta); }
    void pBorrar(std::int16_t tipo, long indice) {
        ASSERT_NE(indice, 0);
        interaccion.respuestas.push_back(Respuesta::Si);
        pSeleccionar(tipo, indice);
        ASSERT_TRUE(fComandoBorrar()) << fMostrados();
    }
    void pTrazarToma(const std::string& desde, const std::string& uso) {
        ASSERT_EQ(prueba::fTrazarLineaPrueba(fNudo(desde), fNudo(uso), 10), ResultadoLinea::Completada)
            << fMostrados();
    }
    // Each intake's function as the case's file gives it now (0 for none), by name.
    std::map<std::string, double> fFuncionesLeidas() {
        pListaDesdeRegistros();
        EXPECT_TRUE(fCargarEco(gArchEcuaPrecio)) << fMostrados();
        std::map<std::string, double> r;
        for (long q = 1; q <= gNumElemLista; ++q)
            if (gListaElementos[q].clase == 15) r[gListaElementos[q].nombre] = gCoefEco(q, 1, 1);
        return r;
    }
};

TEST_F(FuncionesTomas, LaFuncionSigueASuToma) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> sinFilas;
        std::function<void(FuncionesTomas&)> orden;
    };
    const Caso casos[] = {
        {"an earlier intake of its demand deleted", {},
         [](FuncionesTomas& p) { p.pBorrar(1, fLinea("Toma Canal Alto")); }},
        {"an earlier intake dragged onto another demand", {},
         [](FuncionesTomas&) {
             ASSERT_TRUE(fSoltarExtremoLinea(fLinea("Toma Canal Alto"), 6, fNudo("Regadío Los Llanos")));
         }},
        {"a new intake drawn into the place an intake left", {},
         [](FuncionesTomas& p) {
             p.pBorrar(1, fLinea("Toma Canal Alto"));
             p.pTrazarToma("Confluencia", "Regadío Vega Alta");
         }},
        {"a new intake drawn into a demand before the drag's save", {},
         [](FuncionesTomas& p) {
             ASSERT_TRUE(fSoltarExtremoLinea(fLinea("Toma Los Llanos"), 6, fNudo("Regadío Vega Alta")));
             p.pTrazarToma("Confluencia", "Regadío Los Llanos");
         }},
        {"an earlier demand deleted, its intake no line draws with it", {"Toma Azud"},
         [](FuncionesTomas& p) {
             p.pBorrar(1, fLinea("Toma Canal Alto"));
             p.pBorrar(2, fNudo("Regadío Vega Alta"));
         }},
        {"the demands renumbered", {},
         [](FuncionesTomas&) {
             Arreglo<std::int16_t> orden(3);
             orden[1] = 3;
             orden[2] = 1;
             orden[3] = 2;
             ASSERT_TRUE(pRenumerarUsos(3, orden));
         }},
    };
    for (const Caso& c : casos) {
        for (bool leidas : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (leidas ? ", functions read before" : ""));
            pReiniciarCaso();
            fs::remove_all(carpeta / "cuenca");
            const fs::path rhs = pAbrirDemostracion(c.sinFilas);
            // The economic editor, opened before, has read them.
            if (leidas) {
                ASSERT_TRUE(fCargarEco(gArchEcuaPrecio));
            }
            ASSERT_NO_FATAL_FAILURE(c.orden(*this));
            interaccion.pLimpiar();
            ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
            ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
            const std::map<std::string, double> leidasAhora = fFuncionesLeidas();
            EXPECT_EQ(fMostrados(), "");
            // Each intake there is keeps its own function; one new to the case has none.
            std::map<std::string, double> esperadas;
            for (const auto& [nombre, a] : leidasAhora) {
                const auto it = kFunciones.find(nombre);
                esperadas[nombre] = it != kFunciones.end() ? it->second : 0.0;
            }
            EXPECT_EQ(leidasAhora, esperadas);
        }
    }
}

// A case opened through the core alone (as a tool, the import's read-back or a test
// opens it) names its own price-equation file: a deletion and a save carry every
// function along, in both samples.
TEST_F(FuncionesTomas, UnaAperturaDelNucleoLlevaSusFunciones) {
    for (const char* muestra : {"samples/cuenca-demostracion/Cuenca.rhs", "samples/cuenca-optimizacion/Cuenca.rho"}) {
        SCOPED_TRACE(muestra);
        pReiniciarCaso();
        const fs::path origen = prueba::fRutaFuente(muestra);
        const fs::path caso = carpeta / origen.parent_path().filename();
        fs::copy(origen.parent_path(), caso, fs::copy_options::recursive);
        const fs::path esquema = caso / origen.filename();
        // Each element's function, month by month, by name, as the case on disk has it.
        auto funciones = [&] {
            std::map<std::string, std::vector<double>> r;
            pReiniciarCaso();
            EXPECT_TRUE(fAbrirCaso(esquema.string()).exito) << fMostrados();
            EXPECT_TRUE(fCargarEco(fRutaEnCarpeta(gCarpetaCaso, "EcuaPrecio.txt"))) << fMostrados();
            for (long q = 1; q <= gNumElemLista; ++q) {
                std::vector<double> v;
                bool alguna = false;
                for (long m = 1; m <= gCoefEco.meses(); ++m)
                    for (long k = 1; k <= 7; ++k) {
                        v.push_back(gCoefEco(q, m, k));
                        alguna = alguna || gCoefEco(q, m, k) != 0;
                    }
                if (alguna) r[gListaElementos[q].nombre] = v;
            }
            pReiniciarCaso();
            return r;
        };
        auto esperadas = funciones();
        ASSERT_EQ(esperadas.size(), 3u);
        ASSERT_EQ(esperadas.erase("Canal Alto"), 1u);

        ASSERT_TRUE(fAbrirCaso(esquema.string()).exito) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pBorrar(1, fLinea("Canal Alto")));
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(esquema.string()), ResultadoGuardar::Guardado) << fMostrados();
        EXPECT_EQ(funciones(), esperadas);
        fs::remove_all(caso);
    }
}

}  // namespace
}  // namespace velk
