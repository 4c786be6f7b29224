#pragma once
// Every test starts from the close-case reset, with scripted message boxes and
// choosers, and in its own empty folder under the build tree.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/session/reiniciar_caso.h"
#include "support/rutas_prueba.h"

namespace velk::prueba {

class PruebaVelk : public ::testing::Test {
protected:
    void SetUp() override {
        pReiniciarCaso();
        gIdioma = 1;
        pUsarInteraccion(&interaccion);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A run of the same tests beside the usual one (another screen, say) names a
        // folder of its own, so that the two never share their files.
        const char* propia = std::getenv("VELK_CARPETA_PRUEBAS");
        carpeta = std::filesystem::path(propia && *propia ? propia : VELK_TEST_TMP) / info->test_suite_name() /
                  info->name();
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
    }
    void TearDown() override {
        pUsarInteraccion(nullptr);
        pReiniciarCaso();
    }
    // The test's folder as a case folder text (ending in "/").
    std::string carpetaTexto() const { return carpeta.string() + "/"; }

    InteraccionGuionada interaccion;
    std::filesystem::path carpeta;
};

// A file of the source tree (fixtures under tests/).
inline std::filesystem::path fRutaFuente(const std::string& relativa) {
    return std::filesystem::path(VELK_SOURCE_DIR) / relativa;
}

// Copies the demonstration case of samples/ into `destino` (created when missing).
inline void pCopiarCasoDemostracion(const std::filesystem::path& destino) {
    std::filesystem::create_directories(destino);
    for (const auto& e : std::filesystem::directory_iterator(fRutaFuente("samples/cuenca-demostracion")))
        std::filesystem::copy_file(e.path(), destino / e.path().filename());
}

}  // namespace velk::prueba
