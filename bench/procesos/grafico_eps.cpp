// The chart EPS of bars over 32,760 monthly steps (11 series) written to a file by a
// whole process, against a process that only writes as many bytes:
//
//   velk_grafico_eps SALIDA.eps            the export
//   velk_grafico_eps --bytes ENTRADA SALIDA  the bytes of ENTRADA copied in 1 MiB blocks
//   velk_grafico_eps --texto SALIDA          the text built whole in memory, then written
//                                            (to check that the export writes the same bytes)
//   velk_grafico_eps --alterno RONDAS CARPETA  both in this process, one after the other
//                                            RONDAS times (after one round of each not
//                                            counted): the export into CARPETA/grafico.eps,
//                                            then its bytes (kept in memory) written in
//                                            1 MiB blocks into CARPETA/bytes.eps; prints
//                                            the medians in ms: wall and CPU time of the
//                                            export, then of the write
//
// Timed as two processes, the baseline was at the mercy of the machine's load in its
// own turn (under load it once ran five times slower than the export itself);
// alternated within one process, both see the same machine.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// Writes `bytes` to `ruta` in 1 MiB blocks, as a plain copy does.
bool fEscribirBytes(const std::string& bytes, const char* ruta) {
    std::FILE* salida = std::fopen(ruta, "wb");
    if (!salida) return false;
    constexpr std::size_t kBloque = std::size_t{1} << 20;
    for (std::size_t desde = 0; desde < bytes.size(); desde += kBloque) {
        const std::size_t n = std::min(kBloque, bytes.size() - desde);
        if (std::fwrite(bytes.data() + desde, 1, n, salida) != n) {
            std::fclose(salida);
            return false;
        }
    }
    return std::fclose(salida) == 0;
}

// Wall and CPU time of one call, in ms.
struct Tiempo {
    double muro = 0, cpu = 0;
};

double fCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <typename F>
Tiempo fMedir(F&& f) {
    const auto m0 = std::chrono::steady_clock::now();
    const double c0 = fCpuMs();
    if (!f()) std::exit(1);
    Tiempo t;
    t.cpu = fCpuMs() - c0;
    t.muro = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m0).count();
    return t;
}

double fMediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int pAlternar(int rondas, const std::string& carpeta) {
    const std::string eps = carpeta + "/grafico.eps", copia = carpeta + "/bytes.eps";
    const velk::tGraficoEps modelo = velk::prueba::fGraficoPrueba(11, 2730, false, fValorBarato);
    auto exportar = [&] {
        velk::tGraficoEps g = modelo;
        return velk::pExportarGraficoEPS(g, eps);
    };
    // The bytes the export writes, read back once.
    if (!exportar()) return 1;
    std::string bytes;
    if (std::FILE* f = std::fopen(eps.c_str(), "rb")) {
        std::vector<char> bloque(std::size_t{1} << 20);
        std::size_t n = 0;
        while ((n = std::fread(bloque.data(), 1, bloque.size(), f)) > 0) bytes.append(bloque.data(), n);
        std::fclose(f);
    }
    if (bytes.empty()) return 1;
    auto escribir = [&] { return fEscribirBytes(bytes, copia.c_str()); };
    if (!escribir()) return 1;
    std::vector<double> mm, mc, bm, bc;
    for (int r = 0; r < rondas; ++r) {
        const Tiempo m = fMedir(exportar);
        const Tiempo b = fMedir(escribir);
        mm.push_back(m.muro);
        mc.push_back(m.cpu);
        bm.push_back(b.muro);
        bc.push_back(b.cpu);
    }
    std::printf("%.3f %.3f %.3f %.3f\n", fMediana(mm), fMediana(mc), fMediana(bm), fMediana(bc));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--alterno") == 0) return pAlternar(std::max(1, std::atoi(argv[2])), argv[3]);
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
        std::fputs("velk_grafico_eps SALIDA.eps | --bytes ENTRADA SALIDA | --texto SALIDA | --alterno RONDAS CARPETA\n",
                   stderr);
        return 2;
    }
    velk::tGraficoEps g = velk::prueba::fGraficoPrueba(11, 2730, false, fValorBarato);
    return velk::pExportarGraficoEPS(g, argv[1]) ? 0 : 1;
}
