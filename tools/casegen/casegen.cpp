// casegen OUTDIR [--nodes N] [--years Y]: writes into OUTDIR the case at capacity of
// the tests ("Capacidad.rhs" with its files): N drawn nodes and as many drawn lines
// (18 to 510, default 510), Y years (default 50).

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/base/interaccion.h"
#include "support/caso_capacidad.h"

namespace {

int fUso() {
    std::cerr << "uso: casegen CARPETA_SALIDA [--nodes N] [--years A]\n";
    return 2;
}

bool fNumero(const char* texto, long minimo, long maximo, long& valor) {
    const std::string t = texto;
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
    return ec == std::errc() && fin == t.data() + t.size() && valor >= minimo && valor <= maximo;
}

}  // namespace

int main(int argc, char** argv) {
    velk::InteraccionConsola consola;
    velk::pUsarInteraccion(&consola);
    std::string carpeta;
    long nudos = 510, anios = 50;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--nodes" && i + 1 < argc) {
            if (!fNumero(argv[++i], 18, 510, nudos)) return fUso();
        } else if (a == "--years" && i + 1 < argc) {
            if (!fNumero(argv[++i], 1, 200, anios)) return fUso();
        } else if (carpeta.empty() && !a.empty() && a[0] != '-') {
            carpeta = a;
        } else {
            return fUso();
        }
    }
    if (carpeta.empty()) return fUso();
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    carpeta = std::filesystem::absolute(carpeta, ec).lexically_normal().generic_string();
    if (carpeta.back() != '/') carpeta += '/';
    if (!velk::fGuardarCasoCapacidad(carpeta, nudos, anios)) return 1;
    std::cout << carpeta << "Capacidad.rhs\n";
    return 0;
}
