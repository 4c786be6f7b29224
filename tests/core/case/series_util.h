#pragma once
// Small builders of inflow series files for the tests.

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/base/archivos.h"

namespace velk::prueba {

// A value of series j at period p that survives one decimal.
inline double fValorPrueba(int j, int p) { return j * 10 + (p % 7) * 0.5; }

// A column file: names TAB-separated on line 5, one row per period from (anio, mes).
inline std::vector<std::string> fLineasColumnas(const std::vector<std::string>& nombres, int anio, int mes,
                                                int periodos, char sep = '\t') {
    std::vector<std::string> l{"\"Aportaciones\"", "prueba", "", fmt::format(" {}", nombres.size())};
    std::string cab = "AÑO\tMES";
    for (const auto& n : nombres) cab += "\t" + n;
    l.push_back(cab);
    for (int p = 1; p <= periodos; ++p) {
        std::string fila = fmt::format("{}{}{}", anio, sep, mes);
        for (int j = 1; j <= static_cast<int>(nombres.size()); ++j) fila += fmt::format("{}{}", sep, fValorPrueba(j, p));
        l.push_back(fila);
        if (++mes > 12) {
            mes = 1;
            ++anio;
        }
    }
    return l;
}

// A table file: header, ruler and one row per year from `anio`, values 1..12 + year.
inline std::vector<std::string> fLineasTabla(int anio, int anios, bool conBarra = true) {
    std::vector<std::string> l{"Aportaciones", "prueba", "serie", "", "", "", "", "", "",
                               "AÑO\\MES   OCT   NOV   DIC   ENE", std::string(119, '-')};
    for (int y = 0; y < anios; ++y) {
        std::string fila = conBarra ? fmt::format(" {}/{:02d}", anio + y, (anio + y + 1) % 100)
                                    : fmt::format(" {}", anio + y);
        for (int m = 1; m <= 12; ++m) fila += fmt::format("   {}", m + (anio + y) % 100);
        l.push_back(fila);
    }
    return l;
}

inline void pEscribir(const std::filesystem::path& ruta, const std::vector<std::string>& lineas) {
    ASSERT_TRUE(fEscribirLineas(ruta, lineas));
}

inline std::vector<std::string> fLeer(const std::filesystem::path& ruta) {
    std::vector<std::string> l;
    EXPECT_TRUE(fLeerLineas(ruta, l)) << ruta;
    return l;
}

}  // namespace velk::prueba
