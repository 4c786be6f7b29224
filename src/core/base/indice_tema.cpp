/*
 * Reads an index text in one pass, line by line, into a vector of sections. A table from section
 * name to vector index sends a repeated heading back to its first section, and the current index
 * says where key lines go. Lines are handled as views into the caller's text; the names, keys and
 * values kept are copied, so the result outlives it.
 */
#include "core/base/indice_tema.h"

#include <algorithm>
#include <unordered_map>

namespace velk {

namespace {

bool fBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view fSinBlancos(std::string_view s) {
    while (!s.empty() && fBlanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && fBlanco(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

const std::string* SeccionIndiceTema::fValor(std::string_view clave) const {
    for (const auto& [k, v] : claves)
        if (k == clave) return &v;
    return nullptr;
}

std::vector<SeccionIndiceTema> fLeerIndiceTema(std::string_view texto, std::initializer_list<std::string_view> clavesUsadas) {
    std::vector<SeccionIndiceTema> r;
    // Holds indexes, not pointers, because growing `r` may move its sections.
    std::unordered_map<std::string, std::size_t> posicion;
    std::size_t actual = std::string_view::npos;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        std::size_t fin = texto.find('\n', desde);
        if (fin == std::string_view::npos) fin = texto.size();
        const std::string_view linea = fSinBlancos(texto.substr(desde, fin - desde));
        desde = fin + 1;
        if (linea.empty() || linea.front() == '#' || linea.front() == ';') continue;
        if (linea.front() == '[' && linea.back() == ']' && linea.size() >= 2) {
            std::string nombre(fSinBlancos(linea.substr(1, linea.size() - 2)));
            // `nombre` is copied into the table, so it can still be moved into the new section
            // below.
            const auto [i, nueva] = posicion.try_emplace(nombre, r.size());
            if (nueva) r.push_back({std::move(nombre), {}});
            actual = i->second;
            continue;
        }
        const std::size_t igual = linea.find('=');
        // The line is already trimmed, so " =x" also has its "=" at 0 and no empty key gets
        // through.
        if (actual == std::string_view::npos || igual == std::string_view::npos || igual == 0) continue;
        const std::string_view clave = fSinBlancos(linea.substr(0, igual));
        if (std::find(clavesUsadas.begin(), clavesUsadas.end(), clave) == clavesUsadas.end()) continue;
        // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c".
        const std::string_view valor = fSinBlancos(linea.substr(igual + 1));
        auto& claves = r[actual].claves;
        const auto k = std::find_if(claves.begin(), claves.end(), [&](const auto& p) { return p.first == clave; });
        if (k != claves.end())
            k->second.assign(valor);
        else
            claves.emplace_back(std::string(clave), std::string(valor));
    }
    return r;
}

}  // namespace velk
