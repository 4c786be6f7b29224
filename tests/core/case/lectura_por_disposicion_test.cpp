// Damaged copies of both sample cases: every line that does not fit its layout is
// refused with its file, its line and what was expected there, never read as other
// numbers; and a save that the disk refuses says why.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "core/base/archivos.h"
#include "core/scheme/topologia.h"
#include "core/base/textos.h"
#include "core/base/cadenas.h"
#include "core/base/arreglo.h"
#include "core/case/series.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/base/lienzo.h"
#include "core/scheme/esquema.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using prueba::PruebaVelk;

using Lineas = std::vector<std::string>;

// A damage done to the lines of a file (0-based positions below).
struct Danio {
    const char* nombre;
    std::function<void(Lineas&)> hacer;
    long linea;              // the line the refusal names (1-based)
    const char* esperado;    // a part of what the refusal says was expected
};

// The series writer's options: a year from October, the given year format and
// separator, three decimals.
OpcionesConvApo fOpcionesApo(std::int16_t formato, std::int16_t separador) {
    OpcionesConvApo op;
    op[1] = 10;
    op[2] = formato;
    op[3] = separador;
    op[4] = 2;
    return op;
}

Lineas fSin(Lineas l, std::size_t i) {
    l.erase(l.begin() + static_cast<long>(i));
    return l;
}

// The position (0-based) of drawing row k of a scheme file: the node rows, then the
// line rows, after the heading and the counts.
std::size_t fFilaDibujo(const Lineas& l, std::size_t k) {
    const auto titulo = std::find(l.begin(), l.end(), std::string("Datos topol\xF3gicos"));
    EXPECT_NE(titulo, l.end());
    return static_cast<std::size_t>(titulo - l.begin()) + 1 + k;
}

// The number of drawn nodes of a scheme file.
std::size_t fNudosDibujo(const Lineas& l) { return std::stoul(l[fFilaDibujo(l, 0)]); }

// Field `campo` (1-based, TAB-separated) of line `i` replaced.
void pCampo(Lineas& l, std::size_t i, std::size_t campo, const std::string& texto) {
    std::size_t inicio = 0;
    for (std::size_t k = 1; k < campo; ++k) inicio = l[i].find('\t', inicio) + 1;
    l[i].replace(inicio, l[i].find('\t', inicio) - inicio, texto);
}

// The demonstration scheme with two intakes named "Toma Azud" (demand 1's second and
// demand 3's only, once "Toma Los Llanos"), their drawn lines (8 and 10) numbered
// as a save that numbers intake lines by their label writes them: both 4, the
// position of the last intake of that name.
void pDosTomasDeUnNombre(Lineas& l) {
    for (auto& x : l)
        if (x == "'Toma Los Llanos'") x = "'Toma Azud'";
    const std::size_t n = fNudosDibujo(l);
    pCampo(l, fFilaDibujo(l, n + 8), 3, " 4 ");
    pCampo(l, fFilaDibujo(l, n + 10), 18, "Toma Azud");
}

// The demonstration scheme with demand 1's two intakes both named "Toma del Regadío"
// (the first, from node 3, at elevation 182.5; the second from node 4), their drawn
// lines 7 and 8 numbered as a save that numbers intake lines by their label writes
// them: both 2. `alReves`: the two rows stand in the other order, row 7 from the
// second intake's node. `doblada`: row 8 a copy of row 7 in place of the lost line
// from node 4.
void pTomasDelRegadio(Lineas& l, bool alReves, bool doblada) {
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
        if (l[i] == "'Toma Canal Alto'" || l[i] == "'Toma Azud'") {
            if (l[i] == "'Toma Canal Alto'") l[i + 1] = "3 182.5";
            l[i] = "'Toma del Regad\xEDo'";
        }
    const std::size_t n = fNudosDibujo(l);
    const std::size_t a = fFilaDibujo(l, n + 7), b = fFilaDibujo(l, n + 8);
    for (const std::size_t f : {a, b}) {
        pCampo(l, f, 3, " 2 ");
        pCampo(l, f, 18, "Toma del Regad\xEDo");
    }
    if (alReves) std::swap(l[a], l[b]);
    if (doblada) l[b] = l[a];
    pCampo(l, a, 1, " 7 ");
    pCampo(l, b, 1, " 8 ");
}

class LecturaPorDisposicion : public PruebaVelk {
protected:
    // The case as opened, saved, opened again and saved again: the second opening
    // reads what the first save wrote, and the second save writes the same bytes.
    void pDosGuardados(const std::string& ruta) {
        const fs::path carpetaCaso = fs::path(ruta).parent_path();
        const auto archivos = [&] {
            std::vector<std::pair<std::string, std::string>> r;
            for (const auto& e : fs::directory_iterator(carpetaCaso)) {
                std::string b;
                EXPECT_TRUE(fLeerBytes(e.path().generic_string(), b));
                r.emplace_back(e.path().filename().string(), b);
            }
            std::sort(r.begin(), r.end());
            return r;
        };
        const ResultadoCaso primero = fEscribirArchivosCaso();
        ASSERT_TRUE(primero.exito) << primero.mensaje;
        const auto guardados = archivos();
        interaccion.pLimpiar();
        const ResultadoCaso abierto = fAbrirCaso(ruta);
        ASSERT_TRUE(abierto.exito) << abierto.mensaje
                                   << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
        const ResultadoCaso segundo = fEscribirArchivosCaso();
        ASSERT_TRUE(segundo.exito) << segundo.mensaje;
        EXPECT_EQ(archivos(), guardados);
    }

    // The sample copied into the test's folder; answers its scheme file.
    std::string fCopiar(const char* muestra, const char* esquema) {
        const fs::path destino = carpeta / "caso";
        fs::create_directories(destino);
        for (const auto& e : fs::directory_iterator(prueba::fRutaFuente(std::string("samples/") + muestra)))
            fs::copy_file(e.path(), destino / e.path().filename(), fs::copy_options::overwrite_existing);
        return (destino / esquema).generic_string();
    }
    // The raw lines (Windows-1252 bytes) of a file, and the file written back from them.
    static Lineas fLineas(const std::string& ruta) {
        std::string b;
        EXPECT_TRUE(fLeerBytes(ruta, b));
        return fPartirLineas(b);
    }
    static void pPoner(const std::string& ruta, const Lineas& l) {
        std::string b;
        for (const auto& x : l) b += x + "\r\n";
        ASSERT_TRUE(fEscribirBytes(ruta, b));
    }
    // Every damage of the table opens as a refusal naming `archivo` and its line.
    void pComprobar(const char* muestra, const char* esquema, const char* archivo, const std::vector<Danio>& danios) {
        for (const auto& d : danios) {
            SCOPED_TRACE(d.nombre);
            const std::string ruta = fCopiar(muestra, esquema);
            const std::string danado = fs::path(ruta).parent_path().generic_string() + "/" + archivo;
            const Lineas sano = fLineas(danado);
            Lineas l = sano;
            d.hacer(l);
            pPoner(danado, l);
            interaccion.pLimpiar();
            const ResultadoCaso r = fAbrirCaso(ruta);
            EXPECT_FALSE(r.exito);
            const std::string linea = "línea " + std::to_string(d.linea);
            bool hallado = false;
            for (const auto& m : interaccion.mostrados)
                if (m.texto.find(danado) != std::string::npos &&
                    (m.texto.find(linea + ":") != std::string::npos || m.texto.find(linea + " (") != std::string::npos)) {
                    hallado = true;
                    EXPECT_NE(m.texto.find(d.esperado), std::string::npos) << m.texto;
                }
            std::string vistos;
            for (const auto& m : interaccion.mostrados) vistos += m.texto + "\n---\n";
            EXPECT_TRUE(hallado) << vistos;
            pPoner(danado, sano);
        }
    }
};

TEST_F(LecturaPorDisposicion, EsquemaDeSimulacionDaniado) {
    // Lines of the demonstration scheme (1-based): 5 counts, 6 a reservoir name, 7 its
    // nodes, 8 its priority, 22 to 24 the second reservoir's infiltration line, initial
    // volume and release maximum, 25 its monthly maxima, 32 and 36 conduits of type 1.
    const std::vector<Danio> danios = {
        {"línea 23 borrada", [](Lineas& l) { l = fSin(l, 22); }, 24, "1 valor (volumen máximo de sueltas) y la línea tiene 12"},
        {"línea 23 duplicada", [](Lineas& l) { l.insert(l.begin() + 22, l[22]); }, 25, "12 valores (un valor por mes) y la línea tiene 1"},
        {"líneas 22 y 24 cambiadas", [](Lineas& l) { std::swap(l[21], l[23]); }, 22, "5 valores"},
        {"letras en un número tras un nombre",
         [](Lineas& l) { l[31] = "'Canal Alto' 6x.00 0 0"; }, 32, "volumen máximo anual"},
        {"texto en lugar del volumen",
         [](Lineas& l) { l[35] = "'R\xEDo Bajo' xyz 0 0"; }, 36, "volumen máximo anual"},
        {"un valor de más tras un nombre", [](Lineas& l) { l[31] = "'Canal Alto' 60.00 0 0 0"; }, 32, "1 a 3 números"},
        {"falta la comilla de apertura", [](Lineas& l) { l[5] = l[5].substr(1); }, 6, "entre apóstrofos"},
        {"falta la comilla de cierre", [](Lineas& l) { l[5].pop_back(); }, 6, "entre apóstrofos"},
        {"comilla añadida ante un número", [](Lineas& l) { l[7] = "'5"; }, 8, "se esperaba un número"},
        {"línea vacía añadida", [](Lineas& l) { l.insert(l.begin() + 7, ""); }, 8, "la línea está vacía"},
        {"letras en un valor mensual", [](Lineas& l) { l[24].replace(0, 7, "14O.000"); }, 25, "se esperaba un número"},
        {"un valor mensual de menos", [](Lineas& l) { l[24].resize(l[24].rfind(' ')); }, 25, "12 valores"},
        {"un nudo fuera del modelo", [](Lineas& l) { l[6] = "99 1 0 0"; }, 7, "fuera de los nudos del modelo"},
        // A reservoir is a model node: its own node is never 0 (none).
        {"el nudo de un embalse 0", [](Lineas& l) { l[6] = "0 1 0 0"; }, 7,
         "(embalse 1): el nudo 0 del embalse está fuera de los nudos del modelo (1 a 4)"},
        // Nor another element's node: the drawing keeps each reservoir on its own
        // reservoir node.
        {"el nudo de un embalse que es el de otro", [](Lineas& l) { l[19] = "1 2 0 0"; }, 20,
         "(embalse 2): el nudo 1 del embalse es también el del embalse 1; cada embalse es un nudo del modelo propio"},
        {"el nudo de un embalse que es un nudo sin embalse", [](Lineas& l) { l[6] = "3 1 0 0"; }, 7,
         "(embalse 1): el nudo 3 del embalse es, en el dibujo, un nudo que no es un embalse (Confluencia)"},
        {"el nudo de un embalse que el dibujo no tiene",
         [](Lineas& l) {
             l[4] = "6 2 2 1 1 0 0 2 3 1 0 1 0 2 1 0";
             l[6] = "6 1 0 0";
         },
         7, "(embalse 1): el nudo 6 del embalse no es ningún nudo del dibujo"},
        // The outside suite's mark of the final node is no node of a case.
        {"un nudo final 999", [](Lineas& l) { l[36] = "4 999 2 0 0"; }, 37,
         "(conducción tipo 1 nro. 2): el nudo final 999 está fuera de los nudos del modelo (0 a 4)"},
        // Every field that names a node holds one: the same rule for each.
        {"un nudo de vertido negativo", [](Lineas& l) { l[6] = "1 -3 0 0"; }, 7,
         "(embalse 1): el nudo de vertido -3 está fuera de los nudos del modelo (0 a 4)"},
        {"un nudo de vertido fuera del modelo", [](Lineas& l) { l[19] = "2 5 0 0"; }, 20,
         "(embalse 2): el nudo de vertido 5 está fuera de los nudos del modelo (0 a 4)"},
        {"un nudo inicial negativo", [](Lineas& l) { l[32] = "-1 3 3 0 0"; }, 33,
         "el nudo inicial -1 no es un nudo (0 o el número de un nudo)"},
        {"un nudo final negativo", [](Lineas& l) { l[40] = "2 -3 1"; }, 41, "el nudo final -3 está fuera"},
        {"un nudo de toma negativo", [](Lineas& l) { l[55] = "-3 0"; }, 56, "uso 1, toma 1): el nudo de toma -3"},
        {"un nudo de retorno fuera del modelo", [](Lineas& l) { l[89] = "7"; }, 90, "el nudo de entrega 7"},
        {"un nudo de descarga negativo", [](Lineas& l) { l[93] = "2 -3 0.000 35.000 4 0"; }, 94,
         "el nudo de descarga -3"},
        {"un nudo de aportación negativo", [](Lineas& l) { l[97] = "-2 1"; }, 98, "el nudo de entrada -2"},
        {"una cantidad de más", [](Lineas& l) { l[4] += " 0"; }, 5, "16 valores"},
        // A fraction where the file keeps a whole number is refused, not rounded.
        {"una cantidad de embalses con fracción", [](Lineas& l) { l[4] = "4 2.5 2 1 1 0 0 2 3 1 0 1 0 2 1 0"; }, 5,
         "se esperaba un número entero en lugar de \"2.5\""},
        {"una prioridad de conducción con fracción", [](Lineas& l) { l[32] = "1 3 2.5 0 0"; }, 33,
         "conducción tipo 1 nro. 1): se esperaba un número entero en lugar de \"2.5\""},
        {"un año inicial con fracción", [](Lineas& l) { l[1] = "4 2001.5"; }, 2,
         "se esperaba un número entero en lugar de \"2001.5\""},
        {"un mes inicial con fracción", [](Lineas& l) { l[1] = "4 2001 4.5"; }, 2, "número entero en lugar de \"4.5\""},
        {"una clase de nudo dibujado con fracción",
         [](Lineas& l) { pCampo(l, fFilaDibujo(l, 1), 2, " 10.5 "); }, -5,
         "nudo dibujado 1: se esperaba su clase (un entero de 1 a 10) en lugar de \"10.5\""},
        {"última línea borrada", [](Lineas& l) { l.pop_back(); }, -1, "donde debía estar las opciones de pantalla"},
        {"un byte extraño ante un número",
         [](Lineas& l) {
             const std::size_t p = l.back().find('0');
             l.back().insert(p, "\x9A");
         },
         -1, "opciones de pantalla"},
        {"una línea dibujada de clase 27",
         [](Lineas& l) { pCampo(l, fFilaDibujo(l, fNudosDibujo(l) + 1), 2, " 27 "); }, -4,
         "línea dibujada 1: se esperaba su clase (un entero de 1 a 12) en lugar de \"27\""},
        // Intake lines of one number are read only when they bear one label, and as
        // many as the intakes of that name.
        {"dos líneas de toma de nombres distintos con un número",
         [](Lineas& l) { pCampo(l, fFilaDibujo(l, fNudosDibujo(l) + 8), 3, " 1 "); }, -6,
         "línea dibujada 8: su clase 10 y su número en su clase, 1, son también los de la línea dibujada 7"},
        {"dos líneas de toma de un nombre que solo tiene una toma",
         [](Lineas& l) {
             pCampo(l, fFilaDibujo(l, fNudosDibujo(l) + 7), 3, " 2 ");
             pCampo(l, fFilaDibujo(l, fNudosDibujo(l) + 7), 18, "Toma Azud");
         },
         -6, "línea dibujada 8: su clase 10 y su número en su clase, 2, son también los de la línea dibujada 7"},
        // A row doubled in place of a lost one of its label and number: the intake
        // of the lost row's node is not given to it.
        {"fila de toma de un nombre doblada en lugar de la otra",
         [](Lineas& l) { pTomasDelRegadio(l, false, true); }, -6,
         "y no queda otra toma llamada \"Toma del Regadío\" que tome del nudo 3"},
        // Two intakes of one name in two demands, from one node: a row doubled in
        // place of the other demand's is not given that demand's intake.
        {"fila de toma de un nombre doblada en lugar de la de otra demanda",
         [](Lineas& l) {
             pDosTomasDeUnNombre(l);
             const std::size_t n = fNudosDibujo(l);
             const std::size_t a = fFilaDibujo(l, n + 8);
             l[a] = l[fFilaDibujo(l, n + 10)];
             pCampo(l, a, 1, " 8 ");
         },
         -7, "y no queda otra toma llamada \"Toma Azud\" que tome del nudo 4 para el uso 3"},
        {"fila de nudo dibujado duplicada", [](Lineas& l) {
             const auto i = static_cast<std::size_t>(std::find(l.begin(), l.end(), std::string("Datos topol\xF3gicos")) - l.begin());
             l.insert(l.begin() + static_cast<long>(i) + 3, l[i + 2]);
         }, -3, "la fila del nudo dibujado 2"},
    };
    // Lines counted from the end: resolved against the file as it is.
    const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
    const long total = static_cast<long>(fLineas(ruta).size());
    long datos = 0;
    {
        const Lineas l = fLineas(ruta);
        datos = static_cast<long>(std::find(l.begin(), l.end(), std::string("Datos topol\xF3gicos")) - l.begin()) + 1;
    }
    std::vector<Danio> resueltos = danios;
    for (auto& d : resueltos) {
        if (d.linea == -1) d.linea = total;
        if (d.linea == -2) d.linea = total + 1;
        if (d.linea == -3) d.linea = datos + 3;
        if (d.linea == -5) d.linea = datos + 2;
        if (d.linea == -4) d.linea = datos + 2 + static_cast<long>(fNudosDibujo(fLineas(ruta)));
        if (d.linea == -6) d.linea = datos + 9 + static_cast<long>(fNudosDibujo(fLineas(ruta)));
        if (d.linea == -7) d.linea = datos + 11 + static_cast<long>(fNudosDibujo(fLineas(ruta)));
    }
    pComprobar("cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs", resueltos);
}

TEST_F(LecturaPorDisposicion, EsquemaDeOptimizacionDaniado) {
    // Lines of the optimisation scheme (1-based): 6 counts, 8 the reservoir's name,
    // 9 its node, 10 its monthly maxima, 15 initial volume and priority, 16 an
    // inflow's name, 17 its node and column.
    const std::vector<Danio> danios = {
        {"línea 9 borrada", [](Lineas& l) { l = fSin(l, 8); }, 9, "se esperaban 1 valores y hay 12"},
        {"línea 15 duplicada", [](Lineas& l) { l.insert(l.begin() + 14, l[14]); }, 16, "entre apóstrofos"},
        {"líneas 9 y 10 cambiadas", [](Lineas& l) { std::swap(l[8], l[9]); }, 9, "se esperaban 1 valores"},
        {"letras en un número", [](Lineas& l) { l[16] = "1 x"; }, 17, "se esperaba un número"},
        {"falta la comilla de cierre", [](Lineas& l) { l[15].pop_back(); }, 16, "entre apóstrofos"},
        {"falta la comilla de apertura", [](Lineas& l) { l[7] = l[7].substr(1); }, 8, "entre apóstrofos"},
        {"línea vacía añadida", [](Lineas& l) { l.insert(l.begin() + 9, ""); }, 10, "hay 0"},
        {"un valor de más", [](Lineas& l) { l[5] += " 1"; }, 6, "hay 7"},
        {"una cantidad de usos con fracción", [](Lineas& l) { l[5] = "3 1 2 2 2.5 1"; }, 6,
         "se esperaba un número entero en lugar de \"2.5\""},
        {"un nudo de embalse con fracción", [](Lineas& l) { l[8] = "1.5"; }, 9, "número entero en lugar de \"1.5\""},
        // The reservoir is a reservoir node of the drawing.
        {"el nudo de un embalse 0", [](Lineas& l) { l[8] = "0"; }, 9,
         "(embalse 1): el nudo 0 del embalse no es ningún nudo del dibujo"},
        {"el nudo de un embalse que es un nudo sin embalse", [](Lineas& l) { l[8] = "2"; }, 9,
         "(embalse 1): el nudo 2 del embalse es, en el dibujo, un nudo que no es un embalse (Confluencia)"},
        {"el nudo de un embalse que es el nudo final", [](Lineas& l) { l[8] = "3"; }, 9,
         "(embalse 1): el nudo 3 del embalse es, en el dibujo, un nudo que no es un embalse (Desembocadura)"},
        {"una prioridad de embalse con fracción", [](Lineas& l) { l[14] = "20.00 1 2.5"; }, 15,
         "número entero en lugar de \"2.5\""},
        {"una columna de aportación con fracción", [](Lineas& l) { l[16] = "1 1.5"; }, 17,
         "número entero en lugar de \"1.5\""},
        {"un byte extraño ante un número", [](Lineas& l) { l[14].insert(0, "\x9A"); }, 15, "se esperaba un número"},
        {"última línea borrada", [](Lineas& l) { l.pop_back(); }, -1, "donde debía estar las opciones de pantalla"},
        // Its save would write the demand as a nameless network node, which the
        // next opening refuses.
        {"un uso dibujado como nudo final", [](Lineas& l) { pCampo(l, fFilaDibujo(l, 7), 2, " 4 "); }, 65,
         "nudo dibujado 7: su número en su clase, 2, es también el del nudo dibujado 2"},
    };
    const std::string ruta = fCopiar("cuenca-optimizacion", "Cuenca.rho");
    const long total = static_cast<long>(fLineas(ruta).size());
    std::vector<Danio> resueltos = danios;
    for (auto& d : resueltos)
        if (d.linea == -1) d.linea = total;
    pComprobar("cuenca-optimizacion", "Cuenca.rho", "Cuenca.rho", resueltos);
}

TEST_F(LecturaPorDisposicion, UnaLineaDibujadaAjenaAlCasoSeNombraConSuArchivoYSuLinea) {
    // The first drawn conduit of each sample given a number its class does not have:
    // the case opens, and the save's topology pass refuses it naming the scheme file
    // and the line of its row.
    for (const auto& [muestra, esquema] : {std::pair{"cuenca-demostracion", "Cuenca.rhs"},
                                           std::pair{"cuenca-optimizacion", "Cuenca.rho"}}) {
        SCOPED_TRACE(esquema);
        const std::string ruta = fCopiar(muestra, esquema);
        Lineas l = fLineas(ruta);
        // The class is the second field of a line row.
        auto clase = [&](std::size_t i) {
            const auto a = l[i].find('\t') + 1;
            return fRecortar(l[i].substr(a, l[i].find('\t', a) - a), " ");
        };
        std::size_t fila = fFilaDibujo(l, fNudosDibujo(l) + 1);
        while (fila < l.size() && clase(fila) != "1") ++fila;
        ASSERT_LT(fila, l.size());
        pCampo(l, fila, 3, " 9 ");
        pPoner(ruta, l);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(ruta).exito);
        EXPECT_FALSE(pPasarTopologiaDibujo(""));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& m = interaccion.mostrados[0].texto;
        EXPECT_EQ(m.rfind(fTexto(1568), 0), 0u) << m;
        EXPECT_NE(m.find("clase 1, número 9.\nError en el archivo " + ruta + "\nlínea " + std::to_string(fila + 1) + ": "),
                  std::string::npos)
            << m;
    }
}

TEST_F(LecturaPorDisposicion, UnArchivoDeSeriesQueNoEstaSeNombraConLaLineaQueLoNombra) {
    // A name that is no series file of the folder (a line moved onto the inflow
    // file's line, a file renamed): the case opens, so that the planner can choose
    // the file, and the notice names the case file and the line the name came from.
    struct Caso {
        const char* nombre;
        const char* muestra;
        const char* esquema;
        const char* archivo;
        std::function<void(Lineas&)> hacer;
        long linea;
        const char* visto;
    } casos[] = {
        {"líneas 8 y 18 del esquema de optimización cambiadas", "cuenca-optimizacion", "Cuenca.rho", "Cuenca.rho",
         [](Lineas& l) { std::swap(l[7], l[17]); }, 18, "Embalse La Peña"},
        {"aportaciones de la simulación renombradas", "cuenca-demostracion", "Cuenca.rhs", "Datos.dat",
         [](Lineas& l) { l[2] = "'Aportes.apo'"; }, 3, "Aportes.apo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = fCopiar(c.muestra, c.esquema);
        const std::string archivo = fs::path(ruta).parent_path().generic_string() + "/" + c.archivo;
        Lineas l = fLineas(archivo);
        c.hacer(l);
        pPoner(archivo, l);
        interaccion.pLimpiar();
        EXPECT_TRUE(fAbrirCaso(ruta).exito);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& m = interaccion.mostrados[0].texto;
        EXPECT_EQ(m.rfind(fTexto(1569), 0), 0u) << m;
        EXPECT_NE(m.find("\nError en el archivo " + archivo + "\nlínea " + std::to_string(c.linea) +
                         ": se esperaba el nombre de un archivo de aportaciones que exista en lugar de \"" +
                         std::string(c.visto)),
                  std::string::npos)
            << m;
    }
}

TEST_F(LecturaPorDisposicion, UnArchivoDeCostosQueNoEstaSeNombraConLaLineaQueLoNombra) {
    // A cost file name damaged in "Datos.dat": the case opens with the default
    // coefficients, and the notice names the control file and its line, in the
    // interface language.
    const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
    const std::string datos = fs::path(ruta).parent_path().generic_string() + "/Datos.dat";
    Lineas l = fLineas(datos);
    l[4] = "'Costes.dat'";
    pPoner(datos, l);
    const std::pair<std::int16_t, std::string> idiomas[] = {
        {1, "\nError en el archivo " + datos +
                "\nlínea 5: se esperaba el nombre de un archivo de costos que exista en lugar de \"Costes.dat\"."},
        {2, "\nError in the file " + datos + "\nline 5: expected the name of a cost file that exists instead of "
                                             "\"Costes.dat\"."},
        {3, "\nErro no arquivo " + datos + "\nlinha 5: esperava-se o nome de um arquivo de custos que exista em vez "
                                           "de \"Costes.dat\"."}};
    interaccion.pLimpiar();
    EXPECT_TRUE(fAbrirCaso(ruta).exito);
    for (const auto& [idioma, esperado] : idiomas) {
        // The case's language (its screen options) is Spanish; the file read again in
        // another one.
        if (idioma != 1) {
            gIdioma = idioma;
            interaccion.pLimpiar();
            EXPECT_FALSE(pLeerCostos());
        }
        const auto x = std::find_if(interaccion.mostrados.begin(), interaccion.mostrados.end(),
                                    [](const auto& y) { return y.texto.rfind(fTexto(1557), 0) == 0; });
        ASSERT_NE(x, interaccion.mostrados.end());
        const std::string& m = x->texto;
        EXPECT_NE(m.find(esperado), std::string::npos) << m;
    }
    gIdioma = 1;
}

TEST_F(LecturaPorDisposicion, ArchivoDeAportacionesDelCasoDeOptimizacion) {
    // Lines of "Apo.apo": 4 the count of series, 5 the names, 6 on one row per month.
    const std::vector<Danio> danios = {
        {"una fila borrada", [](Lineas& l) { l = fSin(l, 7); }, 8, "se esperaba el mes 12"},
        {"una fila duplicada", [](Lineas& l) { l.insert(l.begin() + 7, l[7]); }, 9, "se esperaba el mes 1,"},
        {"dos filas cambiadas", [](Lineas& l) { std::swap(l[6], l[7]); }, 7, "se esperaba el mes 11"},
        {"letras en un valor", [](Lineas& l) { l[9] = "2002    2   48.3x0    8.352"; }, 10, "serie 1"},
        {"un valor de menos", [](Lineas& l) { l[9] = "2002    2   48.300"; }, 10, "se esperaban 4 valores"},
        {"la cantidad de series no es un número", [](Lineas& l) { l[3] = " dos"; }, 4, "cantidad de series"},
        {"falta una comilla de un nombre", [](Lineas& l) { l[4].pop_back(); }, 5, "comillas dobles"},
        {"falta la primera comilla", [](Lineas& l) { l[4].erase(0, 1); }, 5, "comillas dobles"},
        {"falta un apóstrofo de un nombre",
         [](Lineas& l) {
             std::replace(l[4].begin(), l[4].end(), '"', '\'');
             l[4].pop_back();
         },
         5, "entre apóstrofos"},
        {"un nombre de menos entre tabuladores", [](Lineas& l) { l[4] = "A\xD1O\tMES\tR\xEDo Fr\xEDo"; }, 5,
         "se esperaban 4 textos separados por tabuladores"},
        {"una serie de más en la cuenta", [](Lineas& l) { l[3] = " 3"; }, 5, "se esperaban 5 textos"},
        {"línea vacía insertada entre las filas", [](Lineas& l) { l.insert(l.begin() + 8, ""); }, 10,
         "se esperaba el mes 2, el que sigue al de la línea vacía anterior"},
        {"los doce meses de un año repetidos",
         [](Lineas& l) {
             const Lineas anio(l.begin() + 8, l.begin() + 20);  // January to December 2002
             l.insert(l.begin() + 20, anio.begin(), anio.end());
         },
         21, "el año 2002 no sigue al año 2002 de la fila anterior: se esperaba el año 2003"},
        {"los doce meses de un año que faltan", [](Lineas& l) { l.erase(l.begin() + 8, l.begin() + 20); }, 9,
         "el año 2003 no sigue al año 2001 de la fila anterior"},
        {"la cantidad de series con decimales", [](Lineas& l) { l[3] = " 2.5"; }, 4, "cantidad de series"},
        {"mes fuera de rango", [](Lineas& l) { l[5] = "2001   13   18.500    3.024"; }, 6, "de 1 a 12"},
    };
    pComprobar("cuenca-optimizacion", "Cuenca.rho", "Apo.apo", danios);
    // The refusal tells the layout the file must have, for a planner who took
    // another file.
    bool forma = false;
    for (const auto& m : interaccion.mostrados)
        forma = forma || m.texto.find("una fila por mes, en orden y sin saltos") != std::string::npos;
    EXPECT_TRUE(forma);
}

// An optimisation case's inflow file that lacks a period of the case is refused on
// opening with what is missing; the layout the file must have is told only where
// the file is out of it.
TEST_F(LecturaPorDisposicion, UnPeriodoQueFaltaNoEsUnaFaltaDeDisposicion) {
    const struct {
        const char* nombre;
        std::function<void(Lineas&)> hacer;
        const char* que;
        bool disposicion;
    } casos[] = {
        {"sin la última fila", [](Lineas& l) { l.pop_back(); }, "línea 53: falta la fila del año 2005 y el mes 9", false},
        {"una fila repetida", [](Lineas& l) { l.insert(l.begin() + 7, l[7]); }, "línea 9: se esperaba el mes 1,", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = fCopiar("cuenca-optimizacion", "Cuenca.rho");
        const std::string apo = fs::path(ruta).parent_path().generic_string() + "/Apo.apo";
        Lineas l = fLineas(apo);
        c.hacer(l);
        pPoner(apo, l);
        interaccion.pLimpiar();
        EXPECT_FALSE(fAbrirCaso(ruta).exito);
        const auto m = std::find_if(interaccion.mostrados.begin(), interaccion.mostrados.end(),
                                    [&](const auto& x) { return x.texto.find(apo) != std::string::npos; });
        ASSERT_NE(m, interaccion.mostrados.end());
        EXPECT_EQ(m->texto.rfind("Error en el archivo " + apo + "\n" + c.que, 0), 0u) << m->texto;
        EXPECT_EQ(m->texto.find(fTexto(1782)) != std::string::npos, c.disposicion) << m->texto;
    }
}

// A reservoir's node refused is told in the planner's language, also once the case's
// drawing, which names another, has been read.
TEST_F(LecturaPorDisposicion, ElNudoDeUnEmbalseSeRechazaEnElIdiomaDelPlanificador) {
    const struct {
        std::int16_t idioma;
        std::size_t indice;
        const char* linea;
        const char* esperado;
    } casos[] = {
        {2, 19, "1 2 0 0", "node 1 of the reservoir is also that of reservoir 1; each reservoir is a model node of its own"},
        {2, 6, "3 1 0 0", "node 3 of the reservoir is, in the drawing, a node that is no reservoir (Confluencia)"},
        {3, 19, "1 2 0 0",
         "o nó 1 do reservatório é também o do reservatório 1; cada reservatório é um nó do modelo próprio"},
        {3, 6, "3 1 0 0", "o nó 3 do reservatório é, no desenho, um nó que não é um reservatório (Confluencia)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
        Lineas l = fLineas(ruta);
        l[c.indice] = c.linea;
        pPoner(ruta, l);
        gIdioma = c.idioma;
        interaccion.pLimpiar();
        EXPECT_FALSE(fAbrirCaso(ruta).exito);
        EXPECT_EQ(gIdioma, c.idioma);
        ASSERT_FALSE(interaccion.mostrados.empty());
        EXPECT_NE(interaccion.mostrados.back().texto.find(c.esperado), std::string::npos)
            << interaccion.mostrados.back().texto;
    }
    gIdioma = 1;
}

TEST_F(LecturaPorDisposicion, LasMuestrasSeLeenSinAviso) {
    for (const auto& [muestra, esquema] : {std::pair{"cuenca-demostracion", "Cuenca.rhs"},
                                           std::pair{"cuenca-optimizacion", "Cuenca.rho"}}) {
        interaccion.pLimpiar();
        const ResultadoCaso r = fAbrirCaso(fCopiar(muestra, esquema));
        EXPECT_TRUE(r.exito) << r.mensaje;
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    }
}

TEST_F(LecturaPorDisposicion, LasFormasLegitimasAbrenElCaso) {
    // Forms the readers take, put into both samples: each case opens as the sample
    // does, without a message, to the same names and options.
    struct Forma {
        const char* nombre;
        const char* muestra;
        const char* esquema;
        const char* archivo;
        std::function<void(Lineas&)> hacer;
    };
    const std::vector<Forma> formas = {
        {"cantidad de series con punto", "cuenca-optimizacion", "Cuenca.rho", "Apo.apo",
         [](Lineas& l) { l[3] = " 2."; }},
        {"cantidad de series con decimales cero", "cuenca-optimizacion", "Cuenca.rho", "Apo.apo",
         [](Lineas& l) { l[3] = "2.0"; }},
        {"años con punto", "cuenca-optimizacion", "Cuenca.rho", "Apo.apo",
         [](Lineas& l) { l[5].replace(0, 4, "2001."); }},
        {"opciones de pantalla que faltan", "cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs",
         [](Lineas& l) { l.back().resize(l.back().find_first_not_of(' ', 14 * 4)); }},
        {"opciones de pantalla de más", "cuenca-optimizacion", "Cuenca.rho", "Cuenca.rho",
         [](Lineas& l) { l.back() += " 0 "; }},
        {"otra separación en el control", "cuenca-demostracion", "Cuenca.rhs", "Datos.dat",
         [](Lineas& l) { l[9] = "'-'"; }},
        {"versión del control", "cuenca-demostracion", "Cuenca.rhs", "Datos.dat", [](Lineas& l) { l[0] = "V2"; }},
        {"enteros con ceros delante, signo más o decimales cero", "cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs",
         [](Lineas& l) {
             l[1] = "04 +2001.0";
             l[4] = "4 02 +2 1.0 1 0 0 2 3 1 0 1 0 2 1 0";
             l[32] = "1 3 3.0 +0 00";
             pCampo(l, fFilaDibujo(l, 1), 2, " 010.0 ");
         }},
        {"enteros del esquema de optimización en otras formas", "cuenca-optimizacion", "Cuenca.rho", "Cuenca.rho",
         [](Lineas& l) {
             l[3] = "1 +4 2001.0";
             l[5] = "03 1 2.0 2 2 1";
             l[8] = "+1";
             l[14] = "20.00 1 02";
         }},
        {"nudos en los bordes de su campo", "cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs",
         [](Lineas& l) {
             l[6] = "1 4 0 0";  // the spill node the last model node
             l[89] = "0";       // a return into no model node
         }},
        {"opciones tras fin y claves en otra caja", "cuenca-demostracion", "Cuenca.rhs", "ArchOpVelk.txt",
         [](Lineas& l) { l.insert(l.end(), {"CMESINI\t4", "comentario"}); }},
        {"títulos del dibujo sin acentos", "cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs",
         [](Lineas& l) {
             std::replace(l.begin(), l.end(), std::string("Im\xE1genes de fondo"), std::string("Imagenes de fondo"));
             l[fFilaDibujo(l, 0) - 1] = "Datos topologicos";
         }},
        {"títulos del dibujo en la página de códigos 850", "cuenca-optimizacion", "Cuenca.rho", "Cuenca.rho",
         [](Lineas& l) {
             std::replace(l.begin(), l.end(), std::string("Im\xE1genes de fondo"), std::string("Im\xA0genes de fondo"));
             l[fFilaDibujo(l, 0) - 1] = "Datos topol\xA2gicos";
         }},
        {"una línea tras las opciones de pantalla", "cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs",
         [](Lineas& l) { l.push_back(l.back()); }},
        {"texto tras las opciones de pantalla", "cuenca-optimizacion", "Cuenca.rho", "Cuenca.rho",
         [](Lineas& l) { l.insert(l.end(), {"", "notas del planificador"}); }},
        {"nombres de series entre apóstrofos", "cuenca-optimizacion", "Cuenca.rho", "Apo.apo",
         [](Lineas& l) { std::replace(l[4].begin(), l[4].end(), '"', '\''); }},
        {"nombres de series separados por tabuladores", "cuenca-optimizacion", "Cuenca.rho", "Apo.apo",
         [](Lineas& l) { l[4] = "A\xD1O\tMES\tR\xEDo Fr\xEDo\tArroyo Claro"; }},
        {"cantidad de series seguida de texto", "cuenca-optimizacion", "Cuenca.rho", "Apo.apo",
         [](Lineas& l) { l[3] = " 2 series"; }},
        {"febrero vacío entre enero y marzo", "cuenca-optimizacion", "Cuenca.rho", "Apo.apo",
         [](Lineas& l) { l[9] = ""; }},
        {"dos tomas de un nombre con un número", "cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs",
         pDosTomasDeUnNombre},
        {"etiquetas de años hidrológicos", "cuenca-optimizacion", "Cuenca.rho", "Apo.apo",
         [](Lineas& l) {
             for (std::size_t i = 5; i < l.size(); ++i) l[i].replace(0, 4, std::to_string(2001 + (i - 5) / 12));
         }},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        const std::string ruta = fCopiar(f.muestra, f.esquema);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(ruta).exito);
        const auto nombres = gNombresSeriesApo;
        const auto opciones = gOpcionesPantalla;
        const auto mes = gMesInicial;
        const std::string archivo = fs::path(ruta).parent_path().generic_string() + "/" + f.archivo;
        Lineas l = fLineas(archivo);
        f.hacer(l);
        pPoner(archivo, l);
        const ResultadoCaso r = fAbrirCaso(ruta);
        EXPECT_TRUE(r.exito) << r.mensaje;
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        EXPECT_EQ(gNombresSeriesApo, nombres);
        EXPECT_EQ(gMesInicial, mes);
        if (std::string(f.nombre) != "opciones de pantalla que faltan") {
            EXPECT_EQ(gOpcionesPantalla, opciones);
        }
        pDosGuardados(ruta);
    }
}

// Two intakes of one name whose lines carry one number: each line takes the intake
// of its own demand, whichever row comes first, and the save writes the model data
// as they were read, each line with its own intake's number.
TEST_F(LecturaPorDisposicion, DosTomasDeUnNombreTomanCadaUnaLaDeSuUso) {
    for (const bool alReves : {false, true}) {
        SCOPED_TRACE(alReves ? "rows 8 and 10 exchanged" : "rows as drawn");
        const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
        Lineas l = fLineas(ruta);
        pDosTomasDeUnNombre(l);
        const std::size_t n = fNudosDibujo(l);
        if (alReves) {
            std::swap(l[fFilaDibujo(l, n + 8)], l[fFilaDibujo(l, n + 10)]);
            pCampo(l, fFilaDibujo(l, n + 8), 1, " 8 ");
            pCampo(l, fFilaDibujo(l, n + 10), 1, " 10 ");
        }
        pPoner(ruta, l);
        const std::string datos = [&] {
            std::string b;
            EXPECT_TRUE(fLeerBytes(ruta, b));
            return b.substr(0, b.find("Im\xE1genes de fondo"));
        }();
        interaccion.pLimpiar();
        const ResultadoCaso r = fAbrirCaso(ruta);
        ASSERT_TRUE(r.exito) << r.mensaje;
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        // Line 8 ends at demand 1 (drawn node 8), line 10 at demand 3, or the reverse.
        const long deUso1 = alReves ? 10 : 8, deUso3 = alReves ? 8 : 10;
        EXPECT_EQ(gNroLineaEnClase[deUso1], 2);
        EXPECT_EQ(gNroLineaEnClase[deUso3], 4);
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        std::string guardado;
        ASSERT_TRUE(fLeerBytes(ruta, guardado));
        EXPECT_EQ(guardado.substr(0, guardado.find("Im\xE1genes de fondo")), datos);
        const Lineas g = fLineas(ruta);
        for (const auto& [linea, numero] : {std::pair{deUso1, " 2 "}, std::pair{deUso3, " 4 "}}) {
            const std::string& fila = g[fFilaDibujo(g, n + static_cast<std::size_t>(linea))];
            const auto a = fila.find('\t', fila.find('\t') + 1) + 1;
            EXPECT_EQ(fila.substr(a, fila.find('\t', a) - a), numero) << fila;
        }
        pDosGuardados(ruta);
    }
}

// Two intakes of one demand and one name whose lines carry one number: each row
// takes the intake drawn from its node, in whichever order the rows stand, and the
// save keeps each intake's node with its own elevation.
TEST_F(LecturaPorDisposicion, DosTomasDeUnNombreEnUnaDemandaTomanCadaUnaSuNudo) {
    std::string datosEnOrden;
    for (const bool alReves : {false, true}) {
        SCOPED_TRACE(alReves ? "row 7 from the second intake's node" : "rows as drawn");
        const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
        Lineas l = fLineas(ruta);
        pTomasDelRegadio(l, alReves, false);
        pPoner(ruta, l);
        interaccion.pLimpiar();
        const ResultadoCaso r = fAbrirCaso(ruta);
        ASSERT_TRUE(r.exito) << r.mensaje;
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        for (const long linea : {7L, 8L}) {
            const long nudo = gNroNudoEnClase[gMzInciLineasDibujo(1, linea)];
            EXPECT_EQ(gNroLineaEnClase[linea], nudo == 3 ? 1 : 2) << linea;
        }
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        const Lineas g = fLineas(ruta);
        std::vector<std::string> nudos;
        for (std::size_t i = 0; i + 1 < g.size(); ++i)
            if (g[i] == "'Toma del Regad\xEDo'") nudos.push_back(g[i + 1]);
        ASSERT_EQ(nudos.size(), 2u);
        EXPECT_EQ(nudos[0].rfind("3 182.5", 0), 0u) << nudos[0];
        EXPECT_EQ(nudos[1], "4 0");
        std::string guardado;
        ASSERT_TRUE(fLeerBytes(ruta, guardado));
        const std::string datos = guardado.substr(0, guardado.find("Im\xE1genes de fondo"));
        if (!alReves) datosEnOrden = datos;
        EXPECT_EQ(datos, datosEnOrden);
        pDosGuardados(ruta);
    }
}

TEST_F(LecturaPorDisposicion, AniosDeDosCifrasQuePasanDeSiglo) {
    // The optimisation sample's inflow file written again by the conversion's
    // writer from October 1998 to the case's last month (September 2005), in every
    // year format and with both separators: the two-digit labels go 98, 99, 00, 01...
    // and the case opens with its series.
    const std::string ruta = fCopiar("cuenca-optimizacion", "Cuenca.rho");
    ASSERT_TRUE(fAbrirCaso(ruta).exito);
    const auto nombres = gNombresSeriesApo;
    const std::int32_t n = gNumSeriesApo;
    Matriz<double> valores(n, 84);
    for (long p = 1; p <= 84; ++p)
        for (long j = 1; j <= n; ++j) valores(j, p) = 10.5 * j + p;
    const std::string apo = fs::path(ruta).parent_path().generic_string() + "/Apo.apo";
    for (std::int16_t separador : {0, 1})
        for (std::int16_t formato : {0, 1, 2, 3, 4}) {
            SCOPED_TRACE(std::to_string(separador) + " " + std::to_string(formato));
            const OpcionesConvApo op = fOpcionesApo(formato, separador);
            gAnioInicialSerie = 1998;
            ASSERT_TRUE(pEscribirApoConvertido(apo, 84, n, nombres, valores, op, std::string()));
            if (formato >= 2) {
                EXPECT_NE(fLineas(apo)[20].find("00"), std::string::npos) << fLineas(apo)[20];
            }
            interaccion.pLimpiar();
            const ResultadoCaso r = fAbrirCaso(ruta);
            EXPECT_TRUE(r.exito) << r.mensaje;
            EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
            EXPECT_EQ(gNombresSeriesApo, nombres);
        }
    // A two-digit year that does not follow is still refused.
    Lineas l = fLineas(apo);
    l[20].replace(0, 2, "02");
    pPoner(apo, l);
    interaccion.pLimpiar();
    EXPECT_FALSE(fAbrirCaso(ruta).exito);
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_NE(interaccion.mostrados.back().texto.find("línea 21: el año 2 no sigue al año 99"), std::string::npos)
        << interaccion.mostrados.back().texto;
}

TEST_F(LecturaPorDisposicion, UnValorDelDibujoQueNoEsNumeroSeAvisaUnaVez) {
    // A label colour that is a word: the case opens, the colour is passed over, and
    // one notice names the scheme file and its line; painting shows nothing.
    const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
    Lineas l = fLineas(ruta);
    const auto titulo = std::find(l.begin(), l.end(), std::string("Datos topol\xF3gicos"));
    ASSERT_NE(titulo, l.end());
    const std::size_t fila = static_cast<std::size_t>(titulo - l.begin()) + 2;  // the first node row
    std::size_t campo = 0;
    for (int k = 0; k < 13; ++k) campo = l[fila].find('\t', campo) + 1;
    l[fila].replace(campo, l[fila].find('\t', campo) - campo, "rojo");
    pPoner(ruta, l);
    interaccion.pLimpiar();
    ASSERT_TRUE(fAbrirCaso(ruta).exito);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    const std::string& aviso = interaccion.mostrados[0].texto;
    EXPECT_NE(aviso.find("En el archivo " + ruta + " no se leyeron"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("línea " + std::to_string(fila + 1) + ": el color de la etiqueta del nudo dibujado 1 "
                         "(\"rojo\")"),
              std::string::npos)
        << aviso;
    pPrepararEsquema();
    interaccion.pLimpiar();
    LienzoGrabador lienzo;
    pDibujarEsquema(10, lienzo, 1, -1);
    pDibujarEsquema(10, lienzo, 1, -1);
    EXPECT_TRUE(interaccion.mostrados.empty());
    pDosGuardados(ruta);
}

TEST_F(LecturaPorDisposicion, UnaLineaEnormeDaUnMensajeBreve) {
    // A line of 300,000 characters in each reader: the refusal names the file and
    // the line and quotes a few dozen characters of it.
    const std::string enorme(300000, 'x');
    const std::vector<std::tuple<const char*, const char*, const char*, std::function<void(Lineas&)>>> casos = {
        {"cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs", [&](Lineas& l) { l[5] = "'" + enorme; }},
        {"cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs",
         [&](Lineas& l) { pCampo(l, fFilaDibujo(l, 1), 14, enorme + "1"); }},
        {"cuenca-demostracion", "Cuenca.rhs", "Cuenca.rhs",
         [&](Lineas& l) { pCampo(l, fFilaDibujo(l, 1), 2, enorme); }},
        {"cuenca-optimizacion", "Cuenca.rho", "Cuenca.rho", [&](Lineas& l) { l[16] = "1 " + enorme + "1"; }},
        {"cuenca-optimizacion", "Cuenca.rho", "Apo.apo", [&](Lineas& l) { l[4] += " \"" + enorme; }},
    };
    for (const auto& [muestra, esquema, archivo, hacer] : casos) {
        const std::string ruta = fCopiar(muestra, esquema);
        const std::string danado = fs::path(ruta).parent_path().generic_string() + "/" + archivo;
        Lineas l = fLineas(danado);
        hacer(l);
        pPoner(danado, l);
        interaccion.pLimpiar();
        EXPECT_FALSE(fAbrirCaso(ruta).exito);
        ASSERT_FALSE(interaccion.mostrados.empty());
        const std::string& texto = interaccion.mostrados.back().texto;
        EXPECT_NE(texto.find(danado), std::string::npos) << texto;
        EXPECT_NE(texto.find("línea "), std::string::npos) << texto;
        EXPECT_NE(texto.find("xxx...\""), std::string::npos) << texto;
        for (const auto& m : interaccion.mostrados) EXPECT_LT(m.texto.size(), 1500u) << m.texto.substr(0, 300);
    }
}

TEST_F(LecturaPorDisposicion, ElArchivoDeAportacionesConvertidoPasaLaComprobacion) {
    const std::string ruta = carpetaTexto() + "Convertido.apo";
    Arreglo<std::string> nombres(2);
    nombres[1] = "Río Frío";
    nombres[2] = "Arroyo";
    Matriz<double> valores(2, 36);
    for (long p = 1; p <= 36; ++p) {
        valores(1, p) = p * 1.5;
        valores(2, p) = 100 - p;
    }
    for (std::int16_t sep : {0, 1})
        for (std::int16_t formato : {0, 1, 2, 3, 4}) {
            const OpcionesConvApo op = fOpcionesApo(formato, sep);
            gAnioInicialSerie = 1971;
            ASSERT_TRUE(pEscribirApoConvertido(ruta, 36, 2, nombres, valores, op, std::string()));
            EXPECT_NO_THROW(fComprobarApoColumnas(ruta)) << sep << " " << formato;
        }
}

class DiscoQueFalla : public LecturaPorDisposicion {
protected:
    void TearDown() override {
        pUsarLimiteEscritura(0);
        pUsarFallaRenombrado({});
        pUsarFallaBorrado({});
        pUsarFallaVolcado({});
        pUsarFallaEnlace({});
        LecturaPorDisposicion::TearDown();
    }
};

TEST_F(DiscoQueFalla, ElMensajeDaLaRazonDelSistema) {
    const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
    ASSERT_TRUE(fAbrirCaso(ruta).exito);
    interaccion.pLimpiar();
    pUsarLimiteEscritura(200);
    EXPECT_FALSE(fEscribirArchivosCaso().exito);
    ASSERT_FALSE(interaccion.mostrados.empty());
    const std::string& texto = interaccion.mostrados.front().texto;
    EXPECT_NE(texto.find(fTextoCon(3163, {ruta, fTextoErrorSistema(ENOSPC)})), std::string::npos) << texto;
}

TEST_F(DiscoQueFalla, UnArchivoViejoQueNoSeRepusoSeNombra) {
    const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
    std::string antes;
    ASSERT_TRUE(fLeerBytes(ruta, antes));
    ASSERT_TRUE(fAbrirCaso(ruta).exito);
    gTituloCaso = "Otro título";
    interaccion.pLimpiar();
    // The file put in place after the scheme file cannot be, and the old scheme file
    // cannot be put back: it is kept under a visible name beside it.
    bool esquemaPuesto = false;
    pUsarFallaRenombrado([&](const fs::path& origen, const fs::path& destino) {
        if (destino.filename() == "Cuenca.rhs") {
            if (origen.extension() == ".old") return EIO;
            esquemaPuesto = true;
            return 0;
        }
        return esquemaPuesto && origen.extension() == ".tmp" ? EIO : 0;
    });
    EXPECT_FALSE(fEscribirArchivosCaso().exito);
    pUsarFallaRenombrado({});
    ASSERT_FALSE(interaccion.mostrados.empty());
    const std::string& texto = interaccion.mostrados.back().texto;
    EXPECT_NE(texto.find(fTextoErrorSistema(EIO)), std::string::npos) << texto;
    std::string apartado;
    for (const auto& e : fs::directory_iterator(fs::path(ruta).parent_path()))
        if (e.path().filename().string().starts_with("Cuenca.rhs.") && e.path().extension() == ".old")
            apartado = e.path().generic_string();
    ASSERT_FALSE(apartado.empty());
    EXPECT_NE(texto.find("quedó en " + apartado), std::string::npos) << texto;
    std::string guardado;
    ASSERT_TRUE(fLeerBytes(apartado, guardado));
    EXPECT_EQ(guardado, antes);
}

// The old files set aside that cannot be removed after a save that stands: the save
// is a success, and one message names every one of them, which keep the old content.
TEST_F(DiscoQueFalla, CopiasViejasQueNoSeBorranSeNombran) {
    const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
    const fs::path caso = fs::path(ruta).parent_path();
    std::string antes;
    ASSERT_TRUE(fLeerBytes(ruta, antes));
    ASSERT_TRUE(fAbrirCaso(ruta).exito);
    gTituloCaso = "Otro título";
    interaccion.pLimpiar();
    std::vector<std::string> negados;
    pUsarFallaBorrado([&](const fs::path& apartado) {
        negados.push_back(apartado.generic_string());
        return EACCES;
    });
    EXPECT_TRUE(fEscribirArchivosCaso().exito);
    pUsarFallaBorrado({});
    ASSERT_GE(negados.size(), 2u);  // the scheme file and the control file at least
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    const std::string& texto = interaccion.mostrados.front().texto;
    EXPECT_EQ(texto.rfind(fTexto(1802), 0), 0u) << texto;
    for (const auto& n : negados) {
        EXPECT_NE(texto.find("\n" + n), std::string::npos) << n;
        EXPECT_TRUE(fs::exists(n)) << n;
    }
    std::string viejo;
    for (const auto& n : negados) {
        if (fs::path(n).filename().string().starts_with(".~Cuenca.rhs.")) {
            ASSERT_TRUE(fLeerBytes(n, viejo));
        }
    }
    EXPECT_EQ(viejo, antes);
    ASSERT_TRUE(fAbrirCaso(ruta).exito);
    EXPECT_EQ(gTituloCaso, "Otro título");
    // Removed as usual: no message, nothing left beside the case.
    interaccion.pLimpiar();
    for (const auto& n : negados) fs::remove(n);
    EXPECT_TRUE(fEscribirArchivosCaso().exito);
    EXPECT_TRUE(interaccion.mostrados.empty());
    for (const auto& e : fs::directory_iterator(caso)) EXPECT_FALSE(e.path().filename().string().starts_with(".~")) << e.path();
}

// A flush to the disk that fails, of a new file or of the case folder once the new
// names stand: the save fails with the system's reason and every file is as it was.
TEST_F(DiscoQueFalla, UnVolcadoQueFallaNoCambiaNingunArchivo) {
    const std::string ruta = fCopiar("cuenca-demostracion", "Cuenca.rhs");
    const fs::path caso = fs::path(ruta).parent_path();
    ASSERT_TRUE(fAbrirCaso(ruta).exito);
    const struct {
        const char* que;
        std::function<bool(const fs::path&)> falla;
    } casos[] = {
        {"the scheme file's temporary", [](const fs::path& r) { return r.filename().string().starts_with(".~Cuenca.rhs."); }},
        {"the case folder", [&](const fs::path& r) { return fs::is_directory(r); }},
    };
    // Where the file system has no hard links, the old files are kept as copies.
    for (const bool conEnlaces : {true, false}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.que) + (conEnlaces ? "" : ", without hard links"));
            pUsarFallaEnlace([&](const fs::path&) { return conEnlaces ? 0 : EPERM; });
            std::map<std::string, std::string> antes;
            for (const auto& e : fs::directory_iterator(caso)) ASSERT_TRUE(fLeerBytes(e.path(), antes[e.path().filename().string()]));
            gTituloCaso = "Otro título";
            interaccion.pLimpiar();
            pUsarFallaVolcado([&](const fs::path& r) { return c.falla(r) ? EIO : 0; });
            EXPECT_FALSE(fEscribirArchivosCaso().exito);
            pUsarFallaVolcado({});
            ASSERT_FALSE(interaccion.mostrados.empty());
            const std::string& texto = interaccion.mostrados.back().texto;
            EXPECT_NE(texto.find(fTextoErrorSistema(EIO)), std::string::npos) << texto;
            std::map<std::string, std::string> despues;
            for (const auto& e : fs::directory_iterator(caso)) ASSERT_TRUE(fLeerBytes(e.path(), despues[e.path().filename().string()]));
            EXPECT_EQ(despues, antes);
        }
    }
}

}  // namespace
}  // namespace velk
