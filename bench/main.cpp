// The benchmarks run with a Qt application (offscreen unless a platform is set) and
// prompts that answer their first button and keep nothing, so that no window waits
// for anyone and repeated messages cost no memory.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/base/interaccion.h"

namespace {

class Silencio : public velk::Interaccion {
public:
    velk::Respuesta fMensaje(const std::string&, velk::Botones botones, velk::Icono, const std::string&) override {
        return velk::fPrimerBoton(botones);
    }
    std::optional<std::string> fElegirArchivoAbrir(const velk::PedidoArchivo&) override { return std::nullopt; }
    std::optional<std::string> fElegirArchivoGuardar(const velk::PedidoArchivo&) override { return std::nullopt; }
    std::optional<std::int32_t> fElegirColor(std::int32_t) override { return std::nullopt; }
    std::optional<velk::FuenteLienzo> fElegirFuente(const velk::FuenteLienzo&) override { return std::nullopt; }
    bool fElegirImpresora() override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Silencio silencio;
    velk::pUsarInteraccion(&silencio);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    velk::pUsarInteraccion(nullptr);
    return 0;
}
