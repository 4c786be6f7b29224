#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/app/aplicacion.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "support/fixture.h"

namespace velk::prueba {

// A test of the sequences that open, edit and save whole cases: the application's
// tables start fresh and end fresh, its configuration folder lies in the test's own,
// and the messages shown are at hand as one text.
class PruebaSesion : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
    }
    void TearDown() override {
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    // Every message shown since the last clearing, one a line.
    std::string fMostrados() const {
        std::string r;
        for (const auto& m : interaccion.mostrados) r += m.texto + "\n";
        return r;
    }
    // Opens the case at `ruta` as the scheme window does (its file names set) and
    // forgets the messages shown so far.
    void pAbrirCaso(const std::filesystem::path& ruta) {
        const auto r = fAbrirCaso(ruta.string());
        ASSERT_TRUE(r.exito) << ruta << " " << r.mensaje << fMostrados();
        pSetearNombresArch();
        interaccion.pLimpiar();
    }
};

}  // namespace velk::prueba
