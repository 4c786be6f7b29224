// A reader's refusal speaks the planner's language: each reader, given a damaged
// file in English and in Portuguese, refuses it with the file and the line and a
// detail in that language, and no word of the readers' Spanish texts is left in the
// message. The Spanish words a message keeps by design stay whatever the language.
// The same holds for the imports of the outside schemes, the result readers and the
// topology step of the save.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/archfis_indicadores.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/opciones.h"
#include "core/case/series.h"
#include "core/case/series_util.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/exchange/esquema_externo.h"
#include "core/exchange/importar_esquema.h"
#include "core/runs/lectores.h"
#include "core/runs/resumen.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"
#include "core/scheme/topologia.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "support/esquema_externo_prueba.h"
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
// of their blocks of the text table.
std::vector<int> fTextosDeLectores() {
    std::vector<int> r{1870, 1875, 1877, 1900};
    for (int n : fNumerosTextos())
        if ((n >= 2100 && n <= 2399) || (n >= 2430 && n <= 2699)) r.push_back(n);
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
// `marco`: the message frames the file and the line as the case readers do ("Error
// en el archivo ", "línea "); otherwise it names a file of the test's folder in its
// own words. `ajenos`: what the message quotes that is not the program's own words
// (the fixed Spanish texts, the case's names).
struct Lector {
    const char* nombre;
    std::function<std::string()> leer;
    bool marco = true;
    std::vector<std::string> ajenos{};
};

// The number (from 1) of the first line of `l` at or after `desde` that `cumple`.
std::size_t fLineaQue(const Lineas& l, std::size_t desde, const std::function<bool(const std::string&)>& cumple) {
    for (std::size_t i = desde; i <= l.size(); ++i)
        if (cumple(l[i - 1])) return i;
    return 0;
}

// Field `k` (from 1) of a TAB-separated row replaced by `campo`.
std::string fConCampo(const std::string& fila, std::size_t k, const std::string& campo) {
    std::size_t a = 0;
    for (std::size_t i = 1; i < k; ++i) a = fila.find('\t', a) + 1;
    const std::size_t b = fila.find('\t', a);
    return fila.substr(0, a) + campo + (b == std::string::npos ? std::string() : fila.substr(b));
}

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
        {"sección del dibujo", [&] {
             fCopia("cuenca-demostracion", "Cuenca.rhs");
             for (const char* f : {"Datos.dat", "Apo.apo", "ArchOpVelk.txt", "Costos.dat"}) fCopia("cuenca-demostracion", f);
             // The first drawn node's class lost to a letter.
             Lineas l;
             fLeerLineas(carpeta / "Cuenca.rhs", l);
             const std::size_t t = fLineaQue(l, 1, [](const std::string& s) { return s.rfind("Datos topol", 0) == 0; });
             pCambiarLinea(carpeta / "Cuenca.rhs", t + 2, fConCampo(l[t + 1], 2, " x "));
             const std::string abierto = fAbrirCaso(base + "Cuenca.rhs").mensaje;
             return fMostrado() + abierto;
         },
         true, {"Problema en la lectura de los datos topológicos."}},
        {"paso de la topología", [&] {
             fCopia("cuenca-demostracion", "Cuenca.rhs");
             for (const char* f : {"Datos.dat", "Apo.apo", "ArchOpVelk.txt", "Costos.dat"}) fCopia("cuenca-demostracion", f);
             // The first drawn conduit of type 1 given a number its class does not have.
             Lineas l;
             fLeerLineas(carpeta / "Cuenca.rhs", l);
             const std::size_t t = fLineaQue(l, 1, [](const std::string& s) { return s.rfind("Datos topol", 0) == 0; });
             const std::size_t nudos = static_cast<std::size_t>(std::stol(l[t]));
             const std::size_t fila = fLineaQue(l, t + 2 + nudos, [](const std::string& s) {
                 const auto a = s.find('\t') + 1;
                 return s.substr(a, s.find('\t', a) - a) == " 1 ";
             });
             pCambiarLinea(carpeta / "Cuenca.rhs", fila, fConCampo(l[fila - 1], 3, " 9 "));
             // The case opens in the language it was saved in; the save speaks the
             // planner's.
             const std::int16_t idioma = gIdioma;
             if (!fAbrirCaso(base + "Cuenca.rhs").exito) return std::string();
             gIdioma = idioma;
             interaccion.pLimpiar();
             pPasarTopologiaDibujo("");
             return fMostrado();
         }},
        {"importación de un esquema re2", [&] {
             // The case saved, its drawing as the outside suite draws it, with its
             // first reservoir drawn as a plain node.
             const std::string caso = base + "f1/";
             std::filesystem::create_directories(caso);
             fGuardarCasoDemostracion(caso);
             pReiniciarCaso();
             fAbrirCaso(caso + "Cuenca.rhs");
             auto r = prueba::fRegistrosDelDibujo(FormatoZeZ::RE2);
             for (auto& e : r)
                 if (e.tipo == 2) {
                     e.tipo = 1;
                     break;
                 }
             pReiniciarCaso();
             interaccion.pLimpiar();
             fEscribirBytes(caso + "Cuenca.re2", prueba::fBytesZeZ(FormatoZeZ::RE2, r));
             pPrepararImportacion(caso + "Cuenca.re2");
             pImportarATsim();
             return fMostrado();
         },
         false,
         {"Embalse La Peña"}},
        {"importación de un esquema red", [&] {
             const std::string caso = base + "f2/";
             std::filesystem::create_directories(caso);
             fGuardarCasoOptimizacion(caso);
             pReiniciarCaso();
             fAbrirCaso(caso + "Cuenca.rho");
             auto r = prueba::fRegistrosDelDibujo(FormatoZeZ::RED);
             for (auto& e : r)
                 if (e.tipo == 2) {
                     e.tipo = 1;
                     break;
                 }
             pReiniciarCaso();
             fAbrirCaso(caso + "Cuenca.rho");
             interaccion.pLimpiar();
             pReiniciarTablasDibujo();
             gArchRED = caso + "Cuenca.red";
             gTipoEsquema = "red";
             gEsquemaPropio = "NO";
             fEscribirBytes(gArchRED, prueba::fBytesZeZ(FormatoZeZ::RED, r));
             if (pLeerArchRED()) pPasarREDaNudosYlineas();
             return fMostrado();
         },
         false, {"Embalse La Peña", "Cuenca.red"}},
        {"esquema red no válido", [&] {
             // A count of records of 0.
             fLeerEsquemaZeZ(prueba::fBytesZeZ(FormatoZeZ::RED, {prueba::fNudoZeZ(1, 1, 0, 0, "A")}, 0), FormatoZeZ::RED,
                             base + "roto.red");
             return fMostrado();
         },
         false, {"roto.red"}},
        {"tabla de resultados por clase", [&] {
             fEscribirBytes(carpeta / "Embalses.prn", "titulo\r\nA\tB\r\n1 2\r\n");
             std::int32_t cuenta = 2;
             Arreglo<std::string> nombres;
             Matriz<double> valores;
             pLeerArchPRN(base + "Embalses.prn", 3, cuenta, nombres, valores, 0, 0);
             return fMostrado();
         },
         false},
        {"tabla de todos los resultados", [&] {
             fEscribirBytes(carpeta / "Todo.wri", "a\r\nb\r\nc\r\nd\r\nPeriodos: x  Columnas: 2\r\n");
             TablaLeida tabla;
             pLeerTablaResultados(base + "Todo.wri", tabla, 1);
             return fMostrado();
         },
         false},
        {"datos de riesgo", [&] {
             // The file ends after its title and subtitle.
             fEscribirBytes(carpeta / "Riesgo.txt", "titulo\r\nsubtitulo\r\n");
             fEscribirBytes(carpeta / "VolIni.txt", "");
             gArchRiesgo = base + "Riesgo.txt";
             gArchVolIniEmb = base + "VolIni.txt";
             pLeerDatosRiesgo();
             return fMostrado();
         },
         false},
        {"resumen", [&] {
             gNumUsos = 1;
             gArchSalRes = base + "SalRES.wri";
             fEscribirBytes(carpeta / "SalRES.wri", " *************\r\n RESULTADOS DE LAS DEMANDAS USO CONSUNTIVO\r\n\r\n");
             pLeerArchResumen();
             return fMostrado();
         },
         false},
    };
    for (const Lector& lector : lectores) {
        for (std::int16_t idioma : {1, 2, 3}) {
            SCOPED_TRACE(std::string(lector.nombre) + ", language " + std::to_string(idioma));
            pReiniciarCaso();
            interaccion.pLimpiar();
            gIdioma = idioma;
            std::string mensaje = lector.leer();
            gIdioma = 1;
            // The frame in the language, and nothing of the readers' Spanish.
            if (lector.marco) {
                ASSERT_NE(mensaje.find(fTextoId(idioma * 10000 + 1870) + base), std::string::npos) << mensaje;
                EXPECT_NE(mensaje.find("\n" + fTextoId(idioma * 10000 + 1900)), std::string::npos) << mensaje;
            } else {
                ASSERT_NE(mensaje.find(base), std::string::npos) << mensaje;
            }
            // No text the table lacks (its marker, "#" and the id).
            EXPECT_FALSE(std::regex_search(mensaje, std::regex("#[1-3][0-9]{4}"))) << mensaje;
            for (const std::string& a : lector.ajenos) {
                ASSERT_NE(mensaje.find(a), std::string::npos) << a << "\n" << mensaje;
                for (auto p = mensaje.find(a); p != std::string::npos; p = mensaje.find(a)) mensaje.erase(p, a.size());
            }
            if (idioma == 1) continue;
            std::string espanolas;
            const auto soloEspanolas = fPalabrasSoloEspanolas(idioma);
            for (const auto& p : fPalabras(fPalabrasDelPrograma(mensaje, base)))
                if (soloEspanolas.count(p)) espanolas += " " + p;
            EXPECT_EQ(espanolas, "") << mensaje;
        }
    }
}

// The question of an outside simulation scheme whose physical data file is no "*.fis"
// file is asked in the planner's language; "No" stops the reading.
TEST_F(MensajesDeLectores, LaPreguntaDelEsquemaRe2EstaEnElIdiomaDelPlanificador) {
    const std::vector<std::pair<std::int16_t, std::string>> preguntas{
        {1, "OJO, está abriendo un archivo *.re2 y el archivo de datos físicos no es *.fis\n ¿Desea continuar?"},
        {2, "CAUTION: you are opening a *.re2 file and the physical data file is not a *.fis file\n "
            "Do you want to continue?"},
        {3, "ATENÇÃO, está abrindo um arquivo *.re2 e o arquivo de dados físicos não é *.fis\n Deseja continuar?"}};
    for (const auto& [idioma, pregunta] : preguntas) {
        SCOPED_TRACE(idioma);
        pReiniciarCaso();
        interaccion.pLimpiar();
        fCopia("cuenca-demostracion", "Datos.dat");
        gCarpetaCaso = carpetaTexto();
        gArchDatos = carpetaTexto() + "Datos.dat";
        gTipoEsquema = "re2";
        interaccion.respuestas.push_back(Respuesta::No);
        gIdioma = idioma;
        EXPECT_FALSE(pLeerArchDatos());
        gIdioma = 1;
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrado();
        EXPECT_EQ(interaccion.mostrados[0].texto, pregunta);
        EXPECT_EQ(interaccion.mostrados[0].botones, Botones::SiNo);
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
