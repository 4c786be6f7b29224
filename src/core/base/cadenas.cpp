/*
 * Trims, lowercases and quotes text for messages. The trimming functions return an empty string
 * when the text holds nothing but characters to drop, and the two quoting functions share one loop
 * that counts UTF-8 characters instead of bytes.
 */
#include "core/base/cadenas.h"

namespace velk {

std::string fRecortar(std::string_view texto, std::string_view que) {
    return fRecortarDerecha(fRecortarIzquierda(texto, que), que);
}

std::string fRecortarIzquierda(std::string_view texto, std::string_view que) {
    auto a = texto.find_first_not_of(que);
    return a == std::string_view::npos ? std::string() : std::string(texto.substr(a));
}

std::string fRecortarDerecha(std::string_view texto, std::string_view que) {
    auto b = texto.find_last_not_of(que);
    return b == std::string_view::npos ? std::string() : std::string(texto.substr(0, b + 1));
}

std::string fMinusculasAscii(std::string_view texto) {
    std::string r(texto);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string fTipoDeRuta(std::string_view ruta) {
    // The size test comes first because size() - 3 is unsigned and would wrap for a shorter name.
    return ruta.size() >= 3 ? fMinusculasAscii(ruta.substr(ruta.size() - 3)) : std::string();
}

namespace {

std::string fCitaEntera(std::string_view texto, std::size_t maximo) {
    std::string r;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        // A byte that starts a character (not a UTF-8 continuation byte).
        if ((c & 0xC0) != 0x80 && caracteres++ == maximo) return r + "...";
        r += (c < 0x20 && c != '\t') || c == 0x7F ? '?' : static_cast<char>(c);
    }
    return r;
}

}  // namespace

std::string fCita(std::string_view texto, std::size_t maximo) {
    const auto a = texto.find_first_not_of(" \t");
    if (a == std::string_view::npos) return std::string();
    // A character to keep exists here, so the last position is at or after `a`: "  ab " has 2 and
    // 3, a length of 2.
    return fCitaEntera(texto.substr(a, texto.find_last_not_of(" \t") - a + 1), maximo);
}

std::string fCitaNombre(std::string_view nombre) { return fCitaEntera(nombre, 260); }

}  // namespace velk
