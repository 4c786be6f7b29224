#include <gtest/gtest.h>

#include "core/case/maximo_entero.h"

namespace velk {
namespace {

// A maximum kept whole is the least whole number not below it nor below its minimum.
TEST(MaximoEntero, ElEnteroMenorNoPorDebajoDeNinguno) {
    const struct {
        double valor, minimo, esperado;
    } casos[] = {
        {7, 2, 7},       {7.25, 2, 8},  {7.25, 7.5, 8}, {3, 5.5, 6},
        {0.001, 0, 1},   {0, 0, 0},     {-2.5, -3, -2}, {1e6 + 0.5, 0, 1e6 + 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(fMaximoEnteroNoMenor(c.valor, c.minimo), c.esperado) << c.valor << " " << c.minimo;
}

}  // namespace
}  // namespace velk
