#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/case/cambio_caso.h"

namespace velk {
namespace {

struct Oyente : OyenteCaso {
    std::string* registro;
    char nombre;
    Oyente(std::string* r, char n) : registro(r), nombre(n) {}
    void pAntesDeCambiar() override { *registro += std::string("<") + nombre; }
    void pDespuesDeCambiar() override { *registro += std::string(">") + nombre; }
};

TEST(CambioCaso, UnComandoDeComandosAvisaUnaVezATodosLosQueOyen) {
    std::string r;
    Oyente a(&r, 'a');
    {
        Oyente b(&r, 'b');
        {
            CambioCaso fuera;
            EXPECT_TRUE(fCambiandoCaso());
            CambioCaso dentro;
        }
        EXPECT_FALSE(fCambiandoCaso());
        EXPECT_EQ(r, "<a<b>a>b");
    }
    r.clear();
    { CambioCaso otro; }
    EXPECT_EQ(r, "<a>a");  // a window gone hears no more
}

// A window that goes while an earlier one is told is not told.
TEST(CambioCaso, UnaVentanaQueSeVaEnElAvisoNoLoOye) {
    std::string r;
    auto b = std::make_unique<Oyente>(&r, 'b');
    struct Cierra : OyenteCaso {
        std::unique_ptr<Oyente>* otra;
        explicit Cierra(std::unique_ptr<Oyente>* o) : otra(o) {}
        void pAntesDeCambiar() override { otra->reset(); }
        void pDespuesDeCambiar() override {}
    };
    // The closer hears first, `b` after it.
    b.reset();
    Cierra c(&b);
    b = std::make_unique<Oyente>(&r, 'b');
    { CambioCaso cambio; }
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(r, "");
}

}  // namespace
}  // namespace velk
