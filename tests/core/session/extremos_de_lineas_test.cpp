// A drawn line stands on what its class joins: the opening refuses, with the file and
// the line's row, a line whose end lies on another kind of symbol, in both kinds of
// case; a plant's connection kept in an inflow's class by an older file is the
// plant's. What the program draws reads (its samples and generators are opened
// elsewhere).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/case/dibujo.h"
#include "core/scheme/esquema.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/guardar_caso.h"
#include "core/session/resultado_caso.h"
#include "support/fixture.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

std::vector<std::string> fFilas(const std::string& bytes) {
    std::vector<std::string> filas;
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
        filas.push_back(bytes.substr(inicio, fin - inicio));
    filas.push_back(bytes.substr(inicio));
    return filas;
}

std::string fUnir(const std::vector<std::string>& filas) {
    std::string r;
    for (std::size_t k = 0; k < filas.size(); ++k) r += (k ? "\r\n" : "") + filas[k];
    return r;
}

// Field `campo` (1-based) of a TAB row, without its blanks.
std::string fCampo(const std::string& fila, std::size_t campo) {
    std::size_t inicio = 0;
    for (std::size_t k = 1; k < campo; ++k) inicio = fila.find('\t', inicio) + 1;
    std::string c = fila.substr(inicio, fila.find('\t', inicio) - inicio);
    c.erase(0, c.find_first_not_of(' '));
    c.erase(c.find_last_not_of(' ') + 1);
    return c;
}

std::string fConCampo(const std::string& fila, std::size_t campo, const std::string& texto) {
    std::size_t inicio = 0;
    for (std::size_t k = 1; k < campo; ++k) inicio = fila.find('\t', inicio) + 1;
    const std::size_t fin = fila.find('\t', inicio);
    return fila.substr(0, inicio) + texto + (fin == std::string::npos ? std::string() : fila.substr(fin));
}

using prueba::PruebaSesion;
using prueba::PruebaVelk;

TEST_F(PruebaVelk, UnaLineaSobreOtraClaseDeSimboloSeRechazaConSuFila) {
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim ? "simulation" : "optimisation");
        const std::string c = carpetaTexto() + (sim ? "sim/" : "opt/");
        std::filesystem::create_directories(c);
        ASSERT_TRUE(sim ? fGuardarCasoDemostracion(c) : fGuardarCasoOptimizacion(c));
        const std::string ruta = c + (sim ? "Cuenca.rhs" : "Cuenca.rho");
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(ruta, bytes));
        const std::vector<std::string> filas = fFilas(bytes);
        std::size_t t = 0;
        while (t < filas.size() && filas[t] != "Datos topológicos" && filas[t] != "Datos topol\xF3gicos") ++t;
        ASSERT_LT(t + 1, filas.size());
        const long nudos = std::stol(fCampo(filas[t + 1], 1)), lineas = std::stol(fCampo(filas[t + 1], 2));
        // The first drawn node of each class.
        std::map<std::string, std::string> primeroDeClase;
        std::map<std::string, std::string> claseDe;
        for (long i = 1; i <= nudos; ++i) {
            const std::string& fila = filas[t + 1 + static_cast<std::size_t>(i)];
            claseDe[fCampo(fila, 1)] = fCampo(fila, 2);
            primeroDeClase.try_emplace(fCampo(fila, 2), fCampo(fila, 1));
        }
        ASSERT_GE(primeroDeClase.size(), sim ? 6u : 4u);
        // The first line of each class, each end moved onto a symbol of every other
        // class the drawing has: the class of the node it was saved on is the one its
        // class joins.
        std::set<std::string> probadas;
        long rechazos = 0;
        for (long k = 1; k <= lineas; ++k) {
            const std::size_t f = t + 1 + static_cast<std::size_t>(nudos + k);
            const std::string& fila = filas[f];
            if (!probadas.insert(fCampo(fila, 2)).second) continue;
            for (const std::size_t campo : {std::size_t{4}, std::size_t{5}}) {
                const std::string propia = claseDe.at(fCampo(fila, campo));
                for (const auto& [clase, nudo] : primeroDeClase) {
                    if (clase == propia) continue;
                    // A connection started at a plant is the plant's (below).
                    if (fCampo(fila, 2) == "9" && campo == 4 && clase == "3") continue;
                    SCOPED_TRACE("line " + std::to_string(k) + " field " + std::to_string(campo) + " on class " + clase);
                    std::vector<std::string> danadas = filas;
                    danadas[f] = fConCampo(fila, campo, " " + nudo + " ");
                    ASSERT_TRUE(fEscribirBytes(ruta, fUnir(danadas)));
                    interaccion.mostrados.clear();
                    const ResultadoCaso r = fAbrirCaso(ruta);
                    ASSERT_FALSE(r.exito);
                    const std::string esperado =
                        "Error en el archivo " + ruta + "\nlínea " + std::to_string(f + 1) + ": línea dibujada " +
                        std::to_string(k) + (campo == 4 ? ": empieza" : ": termina") + " en el nudo dibujado " + nudo +
                        ", de la clase " + clase + ", y una línea de la clase " + fCampo(fila, 2) +
                        (campo == 4 ? " empieza en " : " termina en ");
                    EXPECT_NE(r.mensaje.find(esperado), std::string::npos) << r.mensaje;
                    ++rechazos;
                }
            }
        }
        EXPECT_GT(rechazos, 0);
        // The case as saved opens.
        ASSERT_TRUE(fEscribirBytes(ruta, bytes));
        EXPECT_TRUE(fAbrirCaso(ruta).exito);
    }
}

// A plant's connection to the network that an older file drew in an inflow's class (9,
// under whatever number in that class) opens as the plant's (class 12), with the plant
// ending where its record says and no inflow's record touched: the case saves into the
// demonstration case's own files. A connection from a return or from a network node
// stays refused (the opening's table above, and the case copy's tests).
TEST_F(PruebaSesion, LaConexionDeUnaCentralEnLaClaseDeLasAportacionesSeLeeComoLaDeLaCentral) {
    const std::filesystem::path muestra = prueba::fRutaFuente("samples/cuenca-demostracion");
    const std::string fila12 = " 14 \t 12 \t 1 \t 13 \t 3 \t";
    for (const std::string numero : {" 1 ", " 3 "}) {
        SCOPED_TRACE("number in class 9:" + numero);
        pReiniciarCaso();
        const std::filesystem::path caso = carpeta / ("caso" + numero.substr(1, 1));
        const std::filesystem::path copia = carpeta / ("copia" + numero.substr(1, 1));
        prueba::pCopiarCasoDemostracion(caso);
        std::filesystem::create_directories(copia);
        const std::string esquema = (caso / "Cuenca.rhs").string();
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(esquema, bytes));
        const std::size_t donde = bytes.find(fila12);
        ASSERT_NE(donde, std::string::npos);
        bytes.replace(donde, fila12.size(), " 14 \t 9 \t" + numero + "\t 13 \t 3 \t");
        ASSERT_TRUE(fEscribirBytes(esquema, bytes));

        pAbrirCaso(esquema);
        EXPECT_EQ(gClaseLinea[14], 12);
        EXPECT_EQ(gNroLineaEnClase[14], 1);
        EXPECT_EQ(gNumLineasPorClase[9], 2);
        EXPECT_EQ(gNumLineasPorClase[12], 1);
        pPrepararEsquema();
        ASSERT_EQ(fGuardarCasoEn((copia / "Cuenca.rhs").string()), ResultadoGuardar::Guardado) << fMostrados();
        EXPECT_EQ(fMostrados(), "");

        std::set<std::string> esperados, escritos;
        for (const auto& e : std::filesystem::directory_iterator(muestra))
            if (e.path().filename() != ".gitattributes") esperados.insert(e.path().filename().string());
        for (const auto& e : std::filesystem::directory_iterator(copia)) escritos.insert(e.path().filename().string());
        EXPECT_EQ(escritos, esperados);
        for (const std::string& f : esperados) {
            std::string esperado, escrito;
            ASSERT_TRUE(fLeerBytes((muestra / f).string(), esperado));
            ASSERT_TRUE(fLeerBytes((copia / f).string(), escrito)) << f;
            EXPECT_TRUE(escrito == esperado) << f << " differs from the sample's";
        }
    }
}

// Such a connection whose end stands on another symbol than a network node is refused
// naming the class the file holds (9), not the plant's class it would open as.
TEST_F(PruebaSesion, UnaConexionDeCentralMalTerminadaSeRechazaConLaClaseDelArchivo) {
    prueba::pCopiarCasoDemostracion(carpeta);
    const std::string esquema = (carpeta / "Cuenca.rhs").string();
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(esquema, bytes));
    const std::string fila12 = " 14 \t 12 \t 1 \t 13 \t 3 \t";
    const std::size_t donde = bytes.find(fila12);
    ASSERT_NE(donde, std::string::npos);
    // Drawn node 6 is the inflow "Cabecera Río Frío" (class 8).
    bytes.replace(donde, fila12.size(), " 14 \t 9 \t 1 \t 13 \t 6 \t");
    ASSERT_TRUE(fEscribirBytes(esquema, bytes));
    const ResultadoCaso r = fAbrirCaso(esquema);
    ASSERT_FALSE(r.exito);
    EXPECT_NE(r.mensaje.find("línea dibujada 14: termina en el nudo dibujado 6, de la clase 8, y una línea de la "
                             "clase 9 termina en un nudo de la red (clase 10)"),
              std::string::npos)
        << r.mensaje;
}

}  // namespace
}  // namespace velk
