#pragma once
// The texts the window tests type key by key into every number box and cell, and
// the number each must reach the files as in each language (none: refused with the
// number message). In Spanish and Portuguese a comma is the decimal point; in English
// it groups thousands, before groups of three digits only, and never after a leading
// zero.

#include <optional>

namespace velk::prueba {

struct TextoTecleado {
    const char* texto;
    std::optional<double> espanol;  // Spanish and Portuguese
    std::optional<double> ingles;
};

inline constexpr TextoTecleado kTextosTecleados[] = {
    {"1,5", 1.5, std::nullopt},
    {"1.5", 1.5, 1.5},
    {"0,045", 0.045, std::nullopt},
    {"0.045", 0.045, 0.045},
    {"1,095", 1.095, 1095},
    {"1.095", 1.095, 1.095},
    {"1,000.5", std::nullopt, 1000.5},
    {"1.000,5", std::nullopt, std::nullopt},
    {"2.5", 2.5, 2.5},
    {"-0,5", -0.5, std::nullopt},
    {".5", 0.5, 0.5},
    {",5", 0.5, std::nullopt},
    {"1e3", 1000, 1000},
    {"007", 7, 7},
};

// The number text `t` stands for in language `idioma` (1 Spanish, 2 English,
// 3 Portuguese).
inline std::optional<double> fEsperado(const TextoTecleado& t, int idioma) {
    return idioma == 2 ? t.ingles : t.espanol;
}

}  // namespace velk::prueba
