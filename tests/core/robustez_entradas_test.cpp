// Every input that once made a reader crash, hang or change data on a round trip
// lives under tests/data/robustness/TARGET/ and runs here through the same code as
// the fuzz target TARGET (fuzz/TARGET.cpp): it must be refused with its message, or
// read, written back and read again to the same data.

#include <filesystem>
#include <stdexcept>

#include "comun.h"
#include "core/base/archivos.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

class EntradasDeRobustez : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        fuzz::fCarpetaBase() = carpetaTexto();
        fuzz::fAlDiferir() = [](const std::string& que) { throw std::runtime_error(que); };
    }
    void TearDown() override {
        fuzz::fAlDiferir() = nullptr;
        fuzz::fCarpetaBase().clear();
        PruebaVelk::TearDown();
    }
};

TEST_F(EntradasDeRobustez, CadaEntradaSeRechazaOVuelveIgual) {
    long entradas = 0;
    for (const auto& carpetaObjetivo : std::filesystem::directory_iterator(prueba::fRutaFuente("tests/data/robustness"))) {
        const std::string objetivo = carpetaObjetivo.path().filename().string();
        const auto it = fuzz::fObjetivos().find(objetivo);
        ASSERT_NE(it, fuzz::fObjetivos().end()) << "no fuzz target named " << objetivo;
        for (const auto& archivo : std::filesystem::directory_iterator(carpetaObjetivo.path())) {
            SCOPED_TRACE(archivo.path().string());
            std::string bytes;
            ASSERT_TRUE(fLeerBytes(archivo.path(), bytes));
            EXPECT_NO_THROW(it->second(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            ++entradas;
        }
    }
    EXPECT_GT(entradas, 0);
}

}  // namespace
}  // namespace velk
