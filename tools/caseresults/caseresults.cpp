// caseresults SCHEME: opens the simulation case of SCHEME, loads its results as the
// program's windows do (rebuilding the all-results table when it is missing or out
// of date, answering yes to every question) and prints a plain summary: each result
// slot with its periods, columns and column names, the demand indicators and the
// risk tables.
//
// Messages go to standard error, each line break of a message on its own line; the
// exit status is 1 when a result file was refused (also during the rebuild of the
// all-results table) or no table could be loaded.

#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <string>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "core/runs/resumen.h"
#include "core/runs/riesgo.h"
#include "core/session/abrir.h"

namespace {

// The console, with each line break of a message (a CR in the program's texts) on
// a line of its own.
class ConsolaEnLineas : public velk::InteraccionConsola {
public:
    velk::Respuesta fMensaje(const std::string& texto, velk::Botones botones, velk::Icono icono,
                             const std::string& titulo) override {
        std::string t = texto;
        for (auto& c : t)
            if (c == '\r') c = '\n';
        return InteraccionConsola::fMensaje(t, botones, icono, titulo);
    }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace velk;
    ConsolaEnLineas consola;
    pUsarInteraccion(&consola);
    if (argc != 2) {
        std::cerr << "uso: caseresults ESQUEMA\n";
        return 2;
    }
    std::error_code ec;
    auto ruta = std::filesystem::absolute(argv[1], ec).lexically_normal().generic_string();
    if (!fAbrirCaso(ruta)) return 1;
    bool ok = pCargarResultados(0);
    for (int s = 1; s <= 4; ++s) {
        std::cout << fmt::format("slot {}: periods={} columns={}\n", s, gNumPeriodosRes[s], gNumColumnasRes[s]);
        if (gNumColumnasRes[s] <= 0) continue;
        std::string nombres;
        for (long i = 1; i <= gNumColumnasRes[s] && i <= gNombresRes[s].ultimo(); ++i)
            nombres += (i > 1 ? "|" : "") + gNombresRes[s][i];
        std::cout << "  names: " << nombres << "\n";
    }
    if (gIndicadoresDelResumen != 0 && gNumUsos > 0) {
        std::cout << "indicators: summary file\n";
        pLeerArchResumen();
        ok = ok && gExito == 1;
    } else {
        std::cout << "indicators: all-results table\n";
    }
    for (long d = 1; d <= gIndicadoresUsos.ultimo(); ++d) {
        const auto& u = gIndicadoresUsos[d];
        std::cout << fmt::format(
            "  demand {}: fallosMens={} garantiaMens={:g} garantiaVol={:g} defMax1Mes={:g} defMax2Meses={:g} "
            "fallosAnu={} garantiaAnu={:g} utah={} defMax1Anio={:g} defMax2Anios={:g} defMax10Anios={:g}\n",
            d, u.fallosMens, u.garantiaMens, u.garantiaVol, u.defMax1Mes, u.defMax2Meses, u.fallosAnu, u.garantiaAnu,
            u.criterioUtah, u.defMax1Anio, u.defMax2Anios, u.defMax10Anios);
    }
    if (gOpRiesgo != 0 && fExisteArchivo(gArchRiesgo)) {
        bool leidos = pLeerDatosRiesgo();
        std::cout << "risk data: " << (leidos ? "read" : "refused") << "\n";
        ok = ok && leidos;
    }
    for (std::int16_t k = 1; k <= 4; ++k) {
        if (!fExisteArchivo(fArchTablaRiesgo(k))) continue;
        gTipoGraficoRiesgo = k;
        if (pLeerResultadoRiesgo()) {
            std::cout << fmt::format("risk {}: rows={} steps={}\n", k, gFilasTablaRiesgo, gColsTablaRiesgo);
        } else {
            std::cout << fmt::format("risk {}: refused\n", k);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
