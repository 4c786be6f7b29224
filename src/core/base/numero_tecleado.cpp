#include "core/base/numero_tecleado.h"

#include "core/base/formato.h"
#include "core/base/textos.h"

namespace velk {

bool fComaDecimal(int idioma) { return idioma == 1 || idioma == 3; }

bool fComaDecimal() { return fComaDecimal(gIdioma); }

std::int16_t fTeclaNumero(std::int16_t tecla, int idioma) {
    return tecla == ',' && fComaDecimal(idioma) ? std::int16_t{'.'} : tecla;
}

std::int16_t fTeclaNumero(std::int16_t tecla) { return fTeclaNumero(tecla, gIdioma); }

std::optional<std::string> fTextoNumeroTecleado(std::string_view texto, int idioma) {
    std::string t;
    t.reserve(texto.size());
    int comas = 0, puntos = 0;
    for (const char c : texto) {
        if (c == ',') {
            // English: a comma after the point groups nothing.
            if (++comas > 1 || (!fComaDecimal(idioma) && puntos > 0)) return std::nullopt;
            if (fComaDecimal(idioma)) t += '.';
            continue;
        }
        if (c == '.') ++puntos;
        t += c;
    }
    if (puntos > 1) return std::nullopt;
    if (fComaDecimal(idioma) && comas + puntos > 1) return std::nullopt;
    return t;
}

std::optional<std::string> fTextoNumeroTecleado(std::string_view texto) {
    return fTextoNumeroTecleado(texto, gIdioma);
}

std::optional<double> fNumeroTecleado(std::string_view texto, int idioma) {
    const auto t = fTextoNumeroTecleado(texto, idioma);
    if (!t) return std::nullopt;
    const std::string_view s(*t);
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0.0;
    std::size_t j = i + ((s[i] == '+' || s[i] == '-') ? 1 : 0);
    for (bool punto = false; j < s.size(); ++j) {
        if (s[j] == '.' && !punto) punto = true;
        else if (s[j] < '0' || s[j] > '9') break;
    }
    return fVal(s.substr(i, j - i));
}

std::optional<double> fNumeroTecleado(std::string_view texto) { return fNumeroTecleado(texto, gIdioma); }

}  // namespace velk
