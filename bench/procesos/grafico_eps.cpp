// The chart EPS of bars over 32,760 monthly steps (11 series) written to a file by a
// whole process, against a process that only writes as many bytes:
//
//   velk_grafico_eps SALIDA.eps            the export
//   velk_grafico_eps --bytes ENTRADA SALIDA  the bytes of ENTRADA copied in 1 MiB blocks
//   velk_grafico_eps --texto SALIDA          the text built whole in memory, then written
//                                            (to check that the export writes the same bytes)

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/eps/grafico_eps.h"
#include "support/grafico_eps_prueba.h"

namespace {

// The values come from a table of one sine period: making them with a sine per value
// would cost a tenth of the process, which the export itself does not pay.
double fValorBarato(int serie, long paso) {
    static const auto tabla = [] {
        std::array<double, 64> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::sin(2 * 3.141592653589793 * static_cast<double>(i) / 64);
        return t;
    }();
    return 50 + 30 * tabla[static_cast<std::size_t>(paso * 5 + serie * 11) % tabla.size()] + 2 * serie;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--bytes") == 0) {
        std::FILE* entrada = std::fopen(argv[2], "rb");
        std::FILE* salida = std::fopen(argv[3], "wb");
        if (!entrada || !salida) return 1;
        std::vector<char> bloque(std::size_t{1} << 20);
        std::size_t n = 0;
        while ((n = std::fread(bloque.data(), 1, bloque.size(), entrada)) > 0)
            if (std::fwrite(bloque.data(), 1, n, salida) != n) return 1;
        std::fclose(entrada);
        return std::fclose(salida) == 0 ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--texto") == 0) {
        velk::tGraficoEps g = velk::prueba::fGraficoPrueba(11, 2730, false, fValorBarato);
        const std::string texto = velk::fTextoGraficoEps(g);
        std::FILE* salida = std::fopen(argv[2], "wb");
        if (!salida || std::fwrite(texto.data(), 1, texto.size(), salida) != texto.size()) return 1;
        return std::fclose(salida) == 0 ? 0 : 1;
    }
    if (argc != 2) {
        std::fputs("velk_grafico_eps SALIDA.eps | --bytes ENTRADA SALIDA | --texto SALIDA\n", stderr);
        return 2;
    }
    velk::tGraficoEps g = velk::prueba::fGraficoPrueba(11, 2730, false, fValorBarato);
    return velk::pExportarGraficoEPS(g, argv[1]) ? 0 : 1;
}
