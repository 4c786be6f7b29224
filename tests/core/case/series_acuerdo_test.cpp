// One inflow file read the same way by every reader of it: the readers from the
// case's first period (the rebuild of the results and the model stand-ins read
// through them), the probe of the dialogs and the run, the optimisation opening's
// check and the conversion. Each file form is read by all of them side by side: the
// legitimate forms give the same values everywhere, the damage is refused everywhere
// with the line, and a file short of the case's periods is refused by the readers of
// the case and told as not covering it by the probe.

#include <gtest/gtest.h>

#include <functional>

#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/series_util.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::fLineasColumnas;
using prueba::fLineasTabla;
using prueba::fValorPrueba;
using prueba::pEscribir;

using Lineas = std::vector<std::string>;

Lineas fCon(Lineas l, const Lineas& tras) {
    l.insert(l.end(), tras.begin(), tras.end());
    return l;
}

// How a reader took a file: its values, or the line and the text of its refusal.
struct Lectura {
    std::vector<double> valores;
    long linea = 0;
    std::string que;
    bool cubre = true;  // the probes: whether the file covers the case
};

Lectura fRechazo(const ErrorFormatoApo& e) { return {{}, e.linea, e.what()}; }

// What a reader read, or how it refused the file.
Lectura leer(const std::function<Lectura()>& lector) {
    try {
        return lector();
    } catch (const ErrorFormatoApo& e) {
        return fRechazo(e);
    }
}

class AcuerdoApo : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        prueba::PruebaVelk::SetUp();
        gMesInicial = 10;
        gAnioInicial = 1940;
        gNumAnios = 2;
    }
    std::string ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }

    // The probe's answer: the line of the message it showed, if any.
    Lectura fSondear(const std::function<void(std::int16_t&)>& sonda) {
        interaccion.pLimpiar();
        std::int16_t puntaje = 0;
        sonda(puntaje);
        Lectura r;
        if (puntaje == kSondaRechazada) {
            EXPECT_EQ(interaccion.mostrados.size(), 1u);
            const std::string& t = interaccion.mostrados.empty() ? std::string() : interaccion.mostrados[0].texto;
            EXPECT_NE(t.find(ruta("a.apo")), std::string::npos) << t;
            const auto l = t.find("línea ");
            r.linea = l == std::string::npos ? -1 : std::stol(t.substr(l + 7));
            r.que = t;
        } else {
            EXPECT_TRUE(interaccion.mostrados.empty());
            r.cubre = puntaje >= 100;
        }
        return r;
    }
};

// The column layout: a simulation case's file (TABs), one separated by blanks with
// quoted names as the optimisation case keeps it, and the other forms a planner's
// file takes.
TEST_F(AcuerdoApo, ArchivoDeColumnas) {
    const Lineas tab = fLineasColumnas({"A", "B"}, 1940, 10, 24);  // October 1940 to September 1942, lines 6 to 29
    Lineas opti = fLineasColumnas({"A", "B"}, 1940, 10, 24, ' ');
    opti[4] = "\"AÑO\" \"MES\"   \"A\"   \"B\"";
    Lineas formas1 = tab;
    formas1[5] = "1940\t10\t1.05E+01\t+20.5";
    formas1[6] = "1940\t11\t11.\t21.00";
    struct Forma {
        const char* nombre;
        Lineas lineas;
        // The models read the whole file: the opening refuses what stands after the
        // rows unless it is empty lines.
        bool apertura = true;
    };
    const std::vector<Forma> formas{
        {"separada por tabuladores", tab},
        {"de optimización, separada por blancos", opti},
        {"números en otras formas", formas1},
        {"una nota tras las filas", fCon(tab, {"Fuente: aforos"}), false},
        {"un año que se está llenando", fCon(tab, {"1942\t10\t4.5\t1", "1942\t11"}), false},
        {"líneas vacías tras las filas", fCon(opti, {"", "   "})},
    };
    struct Danio {
        const char* nombre;
        std::function<void(Lineas&)> hacer;
        long linea;
        const char* que;
        bool faltanPeriodos = false;  // only the case's readers refuse it; the probe: not covering
    };
    const std::vector<Danio> danios{
        {"letras en un valor", [](Lineas& l) { l[7] = "1940\t12\t15.8x0\t1"; }, 8, "se esperaba el valor de la serie 1"},
        {"coma decimal", [](Lineas& l) { l[8] = "1941\t1\t8,500\t14,250"; }, 9, "se esperaba el valor de la serie 1"},
        {"una fila repetida", [](Lineas& l) { l.insert(l.begin() + 8, l[8]); }, 10, "se esperaba el mes 2,"},
        {"una nota antes del último periodo", [](Lineas& l) { l.insert(l.end() - 1, "Fuente: aforos"); }, 29,
         "faltan valores en la fila"},
        {"sin la última fila", [](Lineas& l) { l.pop_back(); }, 29, "falta la fila del año 1942 y el mes 9", true},
        {"sin la última fila, una línea vacía en su lugar", [](Lineas& l) { l.back() = ""; }, 29,
         "falta la fila del año 1942 y el mes 9", true},
        {"sin las tres primeras filas", [](Lineas& l) { l.erase(l.begin() + 5, l.begin() + 8); }, 6,
         "se esperaba aquí la fila del año 1940 y el mes 10", true},
    };

    // The readers, each answering the 24 periods of series 1 and 2 it read.
    const auto leerDelCaso = [&] {
        std::int32_t n = 0;
        Arreglo<std::string> nombres;
        Matriz<double> v;
        std::int16_t inicio = 0;
        EXPECT_TRUE(pLeerAporColumnas(ruta("a.apo"), 24, n, nombres, v, inicio, gMesInicial));
        Lectura r;
        for (int j = 1; j <= 2; ++j)
            for (int p = 1; p <= 24; ++p) r.valores.push_back(v(j, p));
        return r;
    };
    const auto apertura = [&] {
        EXPECT_TRUE(fComprobarApoOptimizacion(ruta("a.apo")));
        return leerDelCaso();
    };
    const auto conversion = [&] {
        std::int32_t periodos = 0;
        std::int16_t mes = 0;
        EXPECT_TRUE(fContarPeriodosApo(ruta("a.apo"), periodos, mes));
        std::int32_t n = 0;
        Arreglo<std::string> nombres;
        Matriz<double> v;
        std::int16_t inicio = 1;
        EXPECT_TRUE(pLeerAporColumnas(ruta("a.apo"), periodos, n, nombres, v, inicio, mes));
        Lectura r;
        for (int j = 1; j <= 2; ++j)
            for (int p = 1; p <= 24; ++p) r.valores.push_back(p <= periodos ? v(j, p) : -1);
        return r;
    };
    const auto sonda = [&] {
        return fSondear([&](std::int16_t& puntaje) { pLeerColumnasAportaciones(ruta("a.apo"), puntaje, 1); });
    };

    std::vector<double> esperados;
    for (int j = 1; j <= 2; ++j)
        for (int p = 1; p <= 24; ++p) esperados.push_back(fValorPrueba(j, p));
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        pEscribir(carpeta / "a.apo", f.lineas);
        EXPECT_EQ(leer(leerDelCaso).valores, esperados) << "desde el caso";
        EXPECT_EQ(leer(conversion).valores, esperados) << "conversión";
        const Lectura s = sonda();
        EXPECT_TRUE(s.cubre && s.linea == 0) << s.que;
        if (f.apertura) {
            EXPECT_EQ(leer(apertura).valores, esperados) << "apertura";
        }
    }
    for (const auto& d : danios) {
        SCOPED_TRACE(d.nombre);
        for (const bool blancos : {false, true}) {
            Lineas l = blancos ? opti : tab;
            d.hacer(l);
            if (blancos) {
                // The same damage in the form separated by blanks.
                for (std::size_t i = 5; i < l.size(); ++i)
                    for (auto p = l[i].find('\t'); p != std::string::npos; p = l[i].find('\t')) l[i].replace(p, 1, "   ");
            }
            pEscribir(carpeta / "a.apo", l);
            for (const auto& [quien, lector] : std::vector<std::pair<const char*, std::function<Lectura()>>>{
                     {"desde el caso", leerDelCaso}, {"apertura", apertura}, {"conversión", conversion}}) {
                if (d.faltanPeriodos && std::string(quien) == "conversión") continue;  // whole years of its own
                const Lectura r = leer(lector);
                EXPECT_TRUE(r.valores.empty()) << quien;
                EXPECT_EQ(r.linea, d.linea) << quien;
                EXPECT_NE(r.que.find(d.que), std::string::npos) << quien << ": " << r.que;
            }
            const Lectura s = sonda();
            if (d.faltanPeriodos) {
                EXPECT_FALSE(s.cubre);
                EXPECT_EQ(s.linea, 0);
            } else {
                EXPECT_EQ(s.linea, d.linea) << s.que;
            }
        }
    }
}

// The reading stops once the start it found is the one the rows read so far confirm:
// an empty line whose year the first rows leave open (October, between "1939 9" and
// "1940 11") is no start once the rows show the labels changing at November, and the
// case's October 1940 is read with all its periods.
TEST_F(AcuerdoApo, LaParadaTempranaEmpiezaEnElInicioDeLaReglaFinal) {
    Lineas l = fLineasColumnas({"A"}, 1939, 9, 40);  // September 1939 to December 1942
    for (std::size_t i = 5; i < l.size(); ++i) {
        const int periodo = static_cast<int>(i) - 5;     // 0: September 1939
        const int mes = (8 + periodo) % 12 + 1;
        const int anio = 1939 + (8 + periodo) / 12 + (mes >= 11 ? 1 : 0);
        l[i] = fmt::format("{}\t{}\t{}", anio, mes, fValorPrueba(1, periodo + 1));
    }
    l[6] = "";  // October 1939
    pEscribir(carpeta / "a.apo", l);
    std::int32_t n = 0;
    Arreglo<std::string> nombres;
    Matriz<double> v;
    std::int16_t inicio = 0;
    ASSERT_TRUE(pLeerAporColumnas(ruta("a.apo"), 24, n, nombres, v, inicio, 10));
    for (int p = 1; p <= 24; ++p) EXPECT_DOUBLE_EQ(v(1, p), fValorPrueba(1, p + 13)) << p;  // from October 1940
    EXPECT_EQ(gAnioInicialSerie, 1940);
    const Lectura s =
        fSondear([&](std::int16_t& puntaje) { pLeerColumnasAportaciones(ruta("a.apo"), puntaje, 1); });
    EXPECT_TRUE(s.cubre && s.linea == 0) << s.que;
}

// The table layout: the rebuild and the optimisation stand-ins read each inflow's
// table from the case's first year, the conversion from its first row, and the probe
// asks whether the case's years are there as the first of them reads them.
TEST_F(AcuerdoApo, ArchivoDeTabla) {
    const Lineas base = fLineasTabla(1940, 2);  // 1940/41 and 1941/42, lines 12 and 13
    Lineas tab = base;
    for (std::size_t i = 11; i < tab.size(); ++i)
        for (auto p = tab[i].find("   "); p != std::string::npos; p = tab[i].find("   ")) tab[i].replace(p, 3, "\t");
    Lineas dosCifras = fLineasTabla(2000, 2);
    dosCifras[11].replace(0, 8, " 0/01");
    dosCifras[12].replace(0, 8, " 1/02");
    // The table writer labels row y with the series' first year + y - 1: after 99
    // come 100, 101.
    Lineas pasanDe99 = fLineasTabla(1999, 2), simplesPasanDe99 = fLineasTabla(1999, 2, false);
    pasanDe99[11].replace(0, 8, " 99/00");
    pasanDe99[12].replace(0, 8, " 100/01");
    simplesPasanDe99[11].replace(0, 5, " 99");
    simplesPasanDe99[12].replace(0, 5, " 100");
    struct Forma {
        const char* nombre;
        Lineas lineas;
        int anio = 1940;
        bool desdeLaPrimera = true;  // the conversion reads it too
    };
    const std::vector<Forma> formas{
        {"separada por blancos", base},
        {"separada por tabuladores", tab},
        {"líneas vacías tras las filas", fCon(base, {"", "  "})},
        {"una fila de medias tras los años del caso",
         fCon(base, {" Media   1   2   3   4   5   6   7   8   9   10   11   12"}), 1940, false},
        {"etiquetas de dos cifras escritas por la conversión", dosCifras, 2000},
        {"etiquetas de dos cifras que pasan de 99 a 100", pasanDe99, 1999},
        {"años de dos cifras que pasan de 99 a 100", simplesPasanDe99, 1999},
    };
    struct Danio {
        const char* nombre;
        std::function<void(Lineas&)> hacer;
        long linea;
        const char* que;
        bool faltanPeriodos = false;
    };
    const std::vector<Danio> danios{
        {"once valores", [](Lineas& l) { l[12].erase(l[12].rfind("   ")); }, 13, "faltan valores en la fila"},
        {"trece valores", [](Lineas& l) { l[12] += "   13"; }, 13, "sobran valores en la fila"},
        {"letras en un valor", [](Lineas& l) { l[11].replace(l[11].find("   41"), 5, "   15.8x0"); }, 12,
         "se esperaba el valor del mes 1"},
        {"coma decimal", [](Lineas& l) { l[12].replace(l[12].find("   42"), 5, "   8,500"); }, 13,
         "se esperaba el valor del mes 1"},
        {"sin el último año", [](Lineas& l) { l.pop_back(); }, 13, "falta la fila del año 1941", true},
        {"un año de dos cifras saltado antes de 100",
         [](Lineas& l) {
             l[11].replace(0, 8, " 98/99");
             l[12].replace(0, 8, " 100/01");
         },
         13, "el año 100 no sigue al año 98"},
    };

    const auto delCaso = [&] {
        std::int32_t cuenta = 0, n = 0;
        Matriz<double> v;
        EXPECT_TRUE(pLeerAporTabla(ruta("a.apo"), cuenta, n, v, 0));
        EXPECT_EQ(cuenta, 24);
        Lectura r;
        for (int p = 1; p <= cuenta; ++p) r.valores.push_back(v(1, p));
        return r;
    };
    const auto desdeLaPrimera = [&] {
        std::int32_t cuenta = 0, n = 0;
        Matriz<double> v;
        EXPECT_TRUE(pLeerAporTabla(ruta("a.apo"), cuenta, n, v, 1));
        Lectura r;
        for (int p = 1; p <= cuenta; ++p) r.valores.push_back(v(1, p));
        return r;
    };
    const auto sonda = [&] {
        return fSondear([&](std::int16_t& puntaje) { fFormatoArchAportaciones(ruta("a.apo"), puntaje, 1); });
    };

    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        gAnioInicial = static_cast<std::int16_t>(f.anio);
        pEscribir(carpeta / "a.apo", f.lineas);
        std::vector<double> esperados;
        for (int y = 0; y < 2; ++y)
            for (int m = 1; m <= 12; ++m) esperados.push_back(m + (f.anio + y) % 100);
        EXPECT_EQ(leer(delCaso).valores, esperados);
        if (f.desdeLaPrimera) {
            EXPECT_EQ(leer(desdeLaPrimera).valores, esperados);
        }
        const Lectura s = sonda();
        EXPECT_TRUE(s.cubre && s.linea == 0) << s.que;
    }
    gAnioInicial = 1940;
    for (const auto& d : danios) {
        SCOPED_TRACE(d.nombre);
        Lineas l = base;
        d.hacer(l);
        pEscribir(carpeta / "a.apo", l);
        for (const auto& [quien, lector] : std::vector<std::pair<const char*, std::function<Lectura()>>>{
                 {"desde el caso", delCaso}, {"desde la primera fila", desdeLaPrimera}}) {
            if (d.faltanPeriodos && std::string(quien) != "desde el caso") continue;
            const Lectura r = leer(lector);
            EXPECT_TRUE(r.valores.empty()) << quien;
            EXPECT_EQ(r.linea, d.linea) << quien;
            EXPECT_NE(r.que.find(d.que), std::string::npos) << quien << ": " << r.que;
        }
        const Lectura s = sonda();
        if (d.faltanPeriodos) {
            EXPECT_FALSE(s.cubre);
            EXPECT_EQ(s.linea, 0);
        } else {
            EXPECT_EQ(s.linea, d.linea) << s.que;
        }
    }
}

}  // namespace
}  // namespace velk
