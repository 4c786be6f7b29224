/*
 * Makes the case folders the benchmarks open and the empty folders they write to. A case is
 * generated once per size and process and then found through a map. Opening goes through that
 * lookup, so the first pAbrir of a size also writes its case. A failure in either step ends the
 * process.
 */
#include "casos.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/session/abrir.h"
#include "support/caso_capacidad.h"

namespace velk::bench {

const std::string& fCarpetaCaso(long n) {
    static std::map<long, std::string> carpetas;
    auto it = carpetas.find(n);
    if (it != carpetas.end()) return it->second;
    const std::string carpeta = std::string(VELK_BENCH_TMP) + "/caso-" + std::to_string(n) + "/";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    if (!fGuardarCasoCapacidad(carpeta, n, 50)) {
        std::fprintf(stderr, "no se pudo escribir el caso de %ld nudos\n", n);
        std::exit(1);
    }
    // Map entries do not move, so references returned earlier stay valid when another size is
    // added.
    return carpetas.emplace(n, carpeta).first->second;
}

std::string fEsquema(long n) { return fCarpetaCaso(n) + "Capacidad.rhs"; }

// Each call deletes what the folder held, so a name such as "caso-50" would wipe a case the map
// still lists.
std::string fCarpetaSalida(const std::string& nombre) {
    const std::string carpeta = std::string(VELK_BENCH_TMP) + "/" + nombre + "/";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    return carpeta;
}

void pAbrir(long n) {
    if (!fAbrirCaso(fEsquema(n))) {
        std::fprintf(stderr, "no se pudo abrir el caso de %ld nudos\n", n);
        std::exit(1);
    }
}

}  // namespace velk::bench
