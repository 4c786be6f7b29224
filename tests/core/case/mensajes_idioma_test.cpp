// A reader's refusal speaks the planner's language: each reader, given a damaged
// file in English and in Portuguese, refuses it with the file and the line and a
// detail in that language, and no word of the readers' Spanish texts is left in the
// message. The Spanish words a message keeps by design stay whatever the language.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/archfis_indicadores.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/opciones.h"
#include "core/case/series.h"
#include "core/case/series_util.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/session/abrir.h"
#include "support/fixture.h"

namespace velk {
namespace {

using Lineas = std::vector<std::string>;

// The words of a text: runs of letters (any byte of a UTF-8 sequence is a letter).
std::set<std::string> fPalabras(const std::string& texto) {
    std::set<std::string> palabras;
    std::string palabra;
    for (char c : texto + " ") {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0x80) {
            palabra += c;
        } else if (!palabra.empty()) {
            palabras.insert(palabra);
            palabra.clear();
        }
    }
    return palabras;
}

// The readers' texts: the frame ("Error en el archivo ", "línea ") and every entry
// of their block of the text table.
std::vector<int> fTextosDeLectores() {
    std::vector<int> r{1870, 1875, 1877, 1900};
    for (int n : fNumerosTextos())
        if (n >= 2100 && n <= 2399) r.push_back(n);
    return r;
}

// The words of the readers' Spanish texts that none of their texts in `idioma` holds.
std::set<std::string> fPalabrasSoloEspanolas(int idioma) {
    std::set<std::string> espanol, otro;
    for (int n : fTextosDeLectores()) {
        for (const auto& p : fPalabras(fTextoId(10000 + n))) espanol.insert(p);
        for (const auto& p : fPalabras(fTextoId(idioma * 10000 + n))) otro.insert(p);
    }
    for (const auto& p : otro) espanol.erase(p);
    return espanol;
}

// A message without what it quotes of the file (between double quotes) and without
// the test's folder: what is left is the program's own words.
std::string fPalabrasDelPrograma(std::string texto, const std::string& carpeta) {
    for (auto p = texto.find(carpeta); p != std::string::npos; p = texto.find(carpeta)) texto.erase(p, carpeta.size());
    std::string r;
    bool citado = false;
    for (char c : texto) {
        if (c == '"') citado = !citado;
        else if (!citado) r += c;
    }
    return r;
}

class MensajesDeLectores : public prueba::PruebaVelk {
protected:
    std::filesystem::path fCopia(const std::string& muestra, const std::string& nombre) {
        std::filesystem::copy_file(prueba::fRutaFuente("samples/" + muestra + "/" + nombre), carpeta / nombre,
                                   std::filesystem::copy_options::overwrite_existing);
        return carpeta / nombre;
    }
    // Line `n` (1-based) of a file replaced by `linea`.
    void pCambiarLinea(const std::filesystem::path& ruta, std::size_t n, const std::string& linea) {
        Lineas l;
        ASSERT_TRUE(fLeerLineas(ruta, l));
        ASSERT_LT(n - 1, l.size());
        l[n - 1] = linea;
        ASSERT_TRUE(fEscribirLineas(ruta, l));
    }
    // The messages shown, one after the other.
    std::string fMostrado() const {
        std::string t;
        for (const auto& m : interaccion.mostrados) t += m.texto + "\n";
        return t;
    }
};

// A reader and the damage it refuses: `leer` writes the damaged file into the test's
// folder, reads it as the program does and answers the message of the refusal.
struct Lector {
    const char* nombre;
    std::function<std::string()> leer;
};

TEST_F(MensajesDeLectores, LaNegativaDeCadaLectorEstaEnElIdiomaDelPlanificador) {
    const std::string base = carpetaTexto();
    const std::vector<Lector> lectores{
        {"datos físicos", [&] {
             for (const char* f : {"Cuenca.rhs", "Datos.dat", "Apo.apo", "ArchOpVelk.txt", "Costos.dat"})
                 fCopia("cuenca-demostracion", f);
             // The first reservoir's line of nodes and columns with a value lost.
             pCambiarLinea(carpeta / "Cuenca.rhs", 7, "1 1 0");
             return fAbrirCaso(base + "Cuenca.rhs").mensaje;
         }},
        {"Datos.dat", [&] {
             fCopia("cuenca-demostracion", "Datos.dat");
             pCambiarLinea(carpeta / "Datos.dat", 8, "'SalRES.txt'");
             gCarpetaCaso = base;
             gArchDatos = base + "Datos.dat";
             pLeerArchDatos();
             return fMostrado();
         }},
        {"opciones", [&] {
             fCopia("cuenca-demostracion", "ArchOpVelk.txt");
             pCambiarLinea(carpeta / "ArchOpVelk.txt", 4, "SarTodo\tx");
             gCarpetaCaso = base;
             pLeerArchOp();
             return fMostrado();
         }},
        {"costos", [&] {
             fCopia("cuenca-demostracion", "Costos.dat");
             pCambiarLinea(carpeta / "Costos.dat", 3, "    2000   -700   -1000   -1100   -1700    20.5");
             gCarpetaCaso = base;
             gArchCostos = base + "Costos.dat";
             pLeerCostos();
             return fMostrado();
         }},
        {"aportaciones en columnas", [&] {
             Lineas l = prueba::fLineasColumnas({"A", "B"}, 1940, 10, 24);
             l[6] = "1940\t11\t11.x\t21.00";
             fEscribirLineas(carpeta / "a.apo", l);
             try {
                 fComprobarApoColumnas(base + "a.apo");
             } catch (const ErrorFormatoApo& e) {
                 return fMensajeApoColumnas(base + "a.apo", e);
             }
             return std::string();
         }},
        {"aportaciones en tabla", [&] {
             Lineas l = prueba::fLineasTabla(1940, 2);
             l[11].replace(l[11].find("   41"), 5, "   15.8x0");
             fEscribirLineas(carpeta / "a.apo", l);
             gAnioInicial = 1940;
             gNumAnios = 2;
             try {
                 std::int32_t valores = 0, series = 0;
                 Matriz<double> v;
                 pLeerAporTabla(base + "a.apo", valores, series, v, 1);
             } catch (const ErrorFormatoApo& e) {
                 return fMensajeApoTabla(base + "a.apo", e);
             }
             return std::string();
         }},
        {"indicadores de alarma", [&] {
             fEscribirBytes(carpeta / "derivu.avz", "[ALARMA-RESTRICCION]\r\n9\r\n");
             gCarpetaCaso = base;
             gNumIndicadores = 4;
             gArchDerivu = base + "derivu.avz";
             fLeerDerivu();
             return fMostrado();
         }},
        {"acuífero", [&] {
             fEscribirBytes(carpeta / "Acuifero.txt", "Acuífero de prueba\r\n102\r\n1\r\n");
             gCarpetaCaso = base;
             gNumAcuiferos = 1;
             pDimensionarElementos();
             gAcuiferos[1].tipo = 102;
             gAcuiferos[1].archivoDatos = "Acuifero.txt";
             fLeerArchAcuiferos();
             return fMostrado();
         }},
        {"optimización", [&] {
             const auto rho = fCopia("cuenca-optimizacion", "Cuenca.rho");
             pCambiarLinea(rho, 5, "1 1 4 0 0");
             std::string bytes;
             fLeerBytes(rho, bytes);
             gModo = "Opti";
             gCarpetaCaso = base;
             gArchFisico = base + "Cuenca.rho";
             fLeerArchOptDeBytes(bytes, gArchFisico, nullptr, base + "DatAdi.txt");
             return fMostrado();
         }},
        {"funciones económicas", [&] {
             fCopia("cuenca-demostracion", "EcuaPrecio.txt");
             pCambiarLinea(carpeta / "EcuaPrecio.txt", 7, " x ");
             std::string bytes;
             fLeerBytes(carpeta / "EcuaPrecio.txt", bytes);
             fLeerEcuaPrecioBytes(bytes, base + "EcuaPrecio.txt");
             return fMostrado();
         }},
    };
    for (const Lector& lector : lectores) {
        for (std::int16_t idioma : {1, 2, 3}) {
            SCOPED_TRACE(std::string(lector.nombre) + ", language " + std::to_string(idioma));
            pReiniciarCaso();
            interaccion.pLimpiar();
            gIdioma = idioma;
            const std::string mensaje = lector.leer();
            gIdioma = 1;
            // The frame in the language, and nothing of the readers' Spanish.
            ASSERT_NE(mensaje.find(fTextoId(idioma * 10000 + 1870) + base), std::string::npos) << mensaje;
            EXPECT_NE(mensaje.find("\n" + fTextoId(idioma * 10000 + 1900)), std::string::npos) << mensaje;
            if (idioma == 1) continue;
            std::string espanolas;
            const auto soloEspanolas = fPalabrasSoloEspanolas(idioma);
            for (const auto& p : fPalabras(fPalabrasDelPrograma(mensaje, base)))
                if (soloEspanolas.count(p)) espanolas += " " + p;
            EXPECT_EQ(espanolas, "") << mensaje;
        }
    }
}

// "Demasiadas aportaciones" is the optimisation reader's own fixed Spanish text: an
// English reading keeps it, and tells the file and the line in English around it.
TEST_F(MensajesDeLectores, ElTextoFijoEnEspanolSeQuedaEnCadaIdioma) {
    const auto rho = fCopia("cuenca-optimizacion", "Cuenca.rho");
    pCambiarLinea(rho, 6, "3 1 19 2 2 1");
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(rho, bytes));
    gModo = "Opti";
    gCarpetaCaso = carpetaTexto();
    gArchFisico = carpetaTexto() + "Cuenca.rho";
    gIdioma = 2;
    EXPECT_FALSE(fLeerArchOptDeBytes(bytes, gArchFisico, nullptr, carpetaTexto() + "DatAdi.txt"));
    gIdioma = 1;
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Demasiadas aportaciones\n" + gArchFisico + "\nline 6");
}

}  // namespace
}  // namespace velk
