#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/case/cambio_caso.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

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

// The account of a command: every map the command applies to the case's elements,
// composed, from the elements the case held when it began; nothing outside a command;
// the reset ends every element, and the account given back is as it was.
class CuentaCambioCaso : public prueba::PruebaVelk {};

TEST_F(CuentaCambioCaso, ComponeLosMapasDelComando) {
    gNumElemLista = 3;
    gListaElementos.redim(3);
    gListaElementos[1] = tElementoLista{"A", 1, 8};
    gListaElementos[2] = tElementoLista{"A", 2, 8};
    gListaElementos[3] = tElementoLista{"C", 1, 2};
    // The demands swapped, then the first conduit of type 1 goes to type 3 as its 4th.
    const MapaElementos cambio = [](std::int16_t c, std::int16_t n) -> std::optional<ClaveElemento> {
        if (c == 8) return ClaveElemento{8, static_cast<std::int16_t>(3 - n)};
        return ClaveElemento{c, n};
    };
    const MapaElementos tipo = [](std::int16_t c, std::int16_t n) -> std::optional<ClaveElemento> {
        if (c == 2 && n == 1) return ClaveElemento{4, 4};
        return ClaveElemento{c, n};
    };
    const MapaElementos borrado = [](std::int16_t c, std::int16_t n) -> std::optional<ClaveElemento> {
        if (c == 8 && n == 1) return std::nullopt;
        if (c == 8) return ClaveElemento{8, static_cast<std::int16_t>(n - 1)};
        return ClaveElemento{c, n};
    };
    pAnotarMapa(borrado);  // outside a command: nothing
    {
        const CambioCaso comando;
        pAnotarMapa(cambio);
        pAnotarMapa(tipo);
        EXPECT_EQ(fDestinoTrasCambio({8, 1}), (ClaveElemento{8, 2}));
        EXPECT_EQ(fDestinoTrasCambio({8, 2}), (ClaveElemento{8, 1}));
        EXPECT_EQ(fDestinoTrasCambio({2, 1}), (ClaveElemento{4, 4}));
        EXPECT_EQ(fDestinoTrasCambio({2, 2}), std::nullopt);  // not an element then
        const CuentaCambio antes = gCuentaCambio();
        {
            const CambioCaso dentro;  // a command of the command: one account
            pAnotarMapa(borrado);
        }
        EXPECT_EQ(fDestinoTrasCambio({8, 2}), std::nullopt);
        EXPECT_EQ(fDestinoTrasCambio({8, 1}), (ClaveElemento{8, 1}));
        gCuentaCambio() = antes;  // the case given back
        EXPECT_EQ(fDestinoTrasCambio({8, 2}), (ClaveElemento{8, 1}));
        pReiniciarCuentaCambio();  // a case closed or opened
        EXPECT_EQ(fDestinoTrasCambio({2, 1}), std::nullopt);
    }
    // The next command starts from the case as it is.
    const CambioCaso otro;
    EXPECT_EQ(fDestinoTrasCambio({8, 1}), (ClaveElemento{8, 1}));
}

}  // namespace
}  // namespace velk
