/*
 * Builds the right-aligned number fields of a DXF file and steps its hexadecimal handles. Integer
 * fields take their padding from a digit count, while handles are advanced as text, character by
 * character, and can be read back as numbers.
 */
#include "core/exchange/formas_dxf.h"

#include <charconv>

#include <algorithm>

namespace velk {

void pContarDigitos(std::int16_t valor, std::int16_t& digitos) {
    if (valor < 0) {
        digitos = 1;
        return;
    }
    long potencia = 10;
    std::int16_t i = 1;
    // For 100, potencia goes 10, 100, 1000 while i goes 1, 2, 3.
    while (i < 9 && valor >= potencia) {
        ++i;
        potencia *= 10;
    }
    digitos = i;
}

std::string fCodigoGrupo(int codigo) {
    std::string s = std::to_string(codigo);
    if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
    return s;
}

std::string fEnteroAncho(std::int16_t valor, int ancho) {
    std::int16_t digitos = 0;
    pContarDigitos(valor, digitos);
    const std::string texto = std::to_string(valor);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(digitos), texto.size());
    // ancho must be at least digitos: a negative difference would convert to an enormous count of
    // blanks.
    return std::string(static_cast<std::size_t>(ancho - digitos), ' ') + texto.substr(texto.size() - n);
}

std::optional<std::string> fCodigoSiguiente(std::string_view actual) {
    if (actual.empty()) return std::nullopt;
    std::string s(actual);
    const char c = s.back();
    if (c >= '0' && c <= '8') {
        ++s.back();
        return s;
    }
    if (c == '9') {
        s.back() = 'A';
        return s;
    }
    if (c >= 'A' && c <= 'E') {
        ++s.back();
        return s;
    }
    if (c != 'F') return std::nullopt;
    std::size_t k = 0;
    while (k < s.size() && s[s.size() - 1 - k] == 'F') ++k;
    if (k == s.size()) return std::string(k, 'A') + "1";
    const std::size_t posD = s.size() - 1 - k;
    char d = s[posD];
    d = d == '9' ? 'A' : static_cast<char>(d + 1);
    // The F's after the raised digit become A's with a closing 1, so the length holds: 8FF gives
    // 9A1.
    return s.substr(0, posD) + d + std::string(k - 1, 'A') + "1";
}

unsigned long long fValorHandle(std::string_view handle) {
    unsigned long long v = 0;
    auto [p, ec] = std::from_chars(handle.data(), handle.data() + handle.size(), v, 16);
    // The whole text must parse; trailing characters or an overflow also give 0.
    if (ec != std::errc{} || p != handle.data() + handle.size()) return 0;
    return v;
}

}  // namespace velk
