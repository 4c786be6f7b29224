#include "core/base/textos.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <map>
#include <string_view>

namespace velk {

// The bytes of resources/textos.tsv (generated at build time).
extern const unsigned char gTablaTextosTsv[];
extern const std::size_t gTablaTextosTsv_largo;

std::int16_t gIdioma = 1;
std::int16_t gIdiomaAplicado = 0;

namespace {

constexpr int kIdiomas = 3;
constexpr int kMaxTexto = 9999;

struct TablaTextos {
    std::map<int, std::array<std::string, kIdiomas>> entradas;
    std::vector<std::string> fallas;
};

std::vector<std::string_view> fCampos(std::string_view linea) {
    std::vector<std::string_view> campos;
    std::size_t desde = 0;
    while (true) {
        std::size_t tab = linea.find('\t', desde);
        if (tab == std::string_view::npos) {
            campos.push_back(linea.substr(desde));
            return campos;
        }
        campos.push_back(linea.substr(desde, tab - desde));
        desde = tab + 1;
    }
}

bool fNumero(std::string_view texto, int& n) {
    if (texto.empty() || texto.size() > 4) return false;
    n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= kMaxTexto;
}

TablaTextos fLeerTabla() {
    TablaTextos tabla;
    std::string_view todo(reinterpret_cast<const char*>(gTablaTextosTsv), gTablaTextosTsv_largo);
    int nroLinea = 0;
    std::size_t desde = 0;
    while (desde < todo.size()) {
        std::size_t fin = todo.find('\n', desde);
        if (fin == std::string_view::npos) fin = todo.size();
        std::string_view linea = todo.substr(desde, fin - desde);
        desde = fin + 1;
        ++nroLinea;
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        if (linea.empty() || linea.front() == '#') continue;
        auto campos = fCampos(linea);
        int n = 0;
        if (campos.size() != 1 + kIdiomas || !fNumero(campos[0], n)) {
            tabla.fallas.push_back(fmt::format("line {}: expected a number and three texts", nroLinea));
            continue;
        }
        if (tabla.entradas.count(n) != 0) {
            tabla.fallas.push_back(fmt::format("line {}: number {} repeated", nroLinea, n));
            continue;
        }
        auto& entrada = tabla.entradas[n];
        for (int l = 0; l < kIdiomas; ++l) entrada[static_cast<std::size_t>(l)] = std::string(campos[l + 1]);
    }
    return tabla;
}

const TablaTextos& fTabla() {
    static const TablaTextos tabla = fLeerTabla();
    return tabla;
}

const std::string* fBuscar(int id) {
    int idioma = id / 10000;
    int n = id % 10000;
    if (id < 0 || idioma < 1 || idioma > kIdiomas) return nullptr;
    const auto& entradas = fTabla().entradas;
    auto it = entradas.find(n);
    if (it == entradas.end()) return nullptr;
    return &it->second[static_cast<std::size_t>(idioma - 1)];
}

}  // namespace

bool fHayTexto(int id) { return fBuscar(id) != nullptr; }

std::string fTextoId(int id) {
    const std::string* texto = fBuscar(id);
    return texto ? *texto : fmt::format("#{}", id);
}

std::string fTexto(int n) { return fTextoId(gIdioma * 10000 + n); }

std::string fSinPrimerCaracter(const std::string& texto) {
    if (texto.empty()) return texto;
    std::size_t largo = 1;
    // Continuation bytes of a UTF-8 sequence belong to the first character.
    while (largo < texto.size() && (static_cast<unsigned char>(texto[largo]) & 0xC0) == 0x80) ++largo;
    return texto.substr(largo);
}

std::string fTextoSinMarcador(int n) { return fSinPrimerCaracter(fTexto(n)); }

std::vector<int> fNumerosTextos() {
    std::vector<int> numeros;
    for (const auto& [n, textos] : fTabla().entradas) numeros.push_back(n);
    return numeros;
}

std::vector<std::string> fFallasTablaTextos() { return fTabla().fallas; }

}  // namespace velk
