/*
 * Answers folder lookups straight from the cache bytes held in `datos_`. Both lookups follow
 * offsets through `fLeer16`, `fLeer32` and `fTexto`, which check bounds before touching the bytes.
 * A failed read clears `valida_`, which nothing sets again, so later reads give 0 or an empty text
 * and the loops stop. One bad offset therefore ends the use of the whole object.
 */
#include "core/base/cache_iconos.h"

#include <cstring>
#include <utility>

namespace velk {

CacheIconos::CacheIconos(std::string datos) : datos_(std::move(datos)) {
    // Twelve bytes cover the version and the offsets at 4 and 8. The flag must be set before
    // `fLeer16`, which returns 0 while it is false.
    valida_ = datos_.size() >= 12;
    if (valida_ && fLeer16(0) != 1) valida_ = false;  // major version 1
}

std::uint32_t CacheIconos::fLeer16(std::uint32_t o) {
    // Comparing the bytes left avoids `o + 2`, which would wrap for an offset near the 32-bit
    // limit.
    if (!valida_ || o > datos_.size() || datos_.size() - o < 2) {
        valida_ = false;
        return 0;
    }
    const auto* d = reinterpret_cast<const unsigned char*>(datos_.data()) + o;
    return (std::uint32_t(d[0]) << 8) | d[1];
}

std::uint32_t CacheIconos::fLeer32(std::uint32_t o) {
    if (!valida_ || o > datos_.size() || datos_.size() - o < 4) {
        valida_ = false;
        return 0;
    }
    const auto* d = reinterpret_cast<const unsigned char*>(datos_.data()) + o;
    return (std::uint32_t(d[0]) << 24) | (std::uint32_t(d[1]) << 16) | (std::uint32_t(d[2]) << 8) | d[3];
}

std::string CacheIconos::fTexto(std::uint32_t o) {
    if (!valida_ || o >= datos_.size()) {
        valida_ = false;
        return {};
    }
    const void* fin = std::memchr(datos_.data() + o, '\0', datos_.size() - o);
    if (fin == nullptr) {
        valida_ = false;
        return {};
    }
    return std::string(datos_.data() + o, static_cast<std::size_t>(static_cast<const char*>(fin) - (datos_.data() + o)));
}

std::vector<std::string> CacheIconos::fCarpetas() {
    std::vector<std::string> r;
    const std::uint32_t lista = fLeer32(8);
    const std::uint32_t n = fLeer32(lista);
    for (std::uint32_t i = 0; i < n && valida_; ++i) {
        std::string c = fTexto(fLeer32(lista + 4 + 4 * i));
        if (valida_) r.push_back(std::move(c));
    }
    // A list cut short by a bad offset is dropped, not returned in part.
    if (!valida_) r.clear();
    return r;
}

std::vector<std::string> CacheIconos::fCarpetasDe(std::string_view nombre) {
    std::vector<std::string> r;
    if (!valida_ || nombre.empty()) return r;
    // The cache's hash of a name: h = h * 31 + c over its bytes as signed chars.
    std::uint32_t h = static_cast<std::uint32_t>(static_cast<signed char>(nombre[0]));
    for (std::size_t i = 1; i < nombre.size(); ++i)
        h = (h << 5) - h + static_cast<std::uint32_t>(static_cast<signed char>(nombre[i]));
    const std::uint32_t tabla = fLeer32(4);
    const std::uint32_t cubos = fLeer32(tabla);
    if (!valida_ || cubos == 0) return r;
    // For "ab" the hash is 97 * 31 + 98 = 3105; with 10 buckets that is bucket 5, read at `tabla`
    // + 24.
    std::uint32_t o = fLeer32(tabla + 4 + (h % cubos) * 4);
    // A chain can be no longer than the entries the bytes can hold: a chain that loops
    // ends there.
    for (std::size_t paso = 0; valida_ && o != 0 && paso <= datos_.size() / 12; ++paso) {
        if (fTexto(fLeer32(o + 4)) == nombre && valida_) {
            const std::uint32_t lista = fLeer32(8), nCarpetas = fLeer32(lista);
            const std::uint32_t imagenes = fLeer32(o + 8), nImagenes = fLeer32(imagenes);
            for (std::uint32_t j = 0; j < nImagenes && valida_; ++j) {
                const std::uint32_t indice = fLeer16(imagenes + 4 + 8 * j);
                // Clearing the flag first makes the reads below return nothing, so an index past
                // the folder list is not followed.
                if (indice >= nCarpetas) valida_ = false;
                std::string c = fTexto(fLeer32(lista + 4 + indice * 4));
                if (valida_) r.push_back(std::move(c));
            }
            if (!valida_) r.clear();
            return r;
        }
        o = fLeer32(o);
    }
    return {};
}

}  // namespace velk
