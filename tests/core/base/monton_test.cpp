#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/base/monton.h"

namespace velk {
namespace {

// The heap's step on 2 MiB pages is left out for any value of VELK_SIN_PAGINAS_GRANDES
// but an empty one or "0".
TEST(Monton, ElEntornoApagaElPasoConCualquierValorSalvoVacioOCero) {
    const char* antes = std::getenv("VELK_SIN_PAGINAS_GRANDES");
    const std::optional<std::string> previo = antes ? std::optional<std::string>(antes) : std::nullopt;
    struct Caso {
        const char* valor;  // nullptr: not in the environment
        bool paso;
    };
    for (const Caso& c : {Caso{nullptr, true}, Caso{"", true}, Caso{"0", true}, Caso{"1", false},
                          Caso{"2", false}, Caso{"si", false}, Caso{"00", false}, Caso{" ", false}}) {
        if (c.valor == nullptr)
            unsetenv("VELK_SIN_PAGINAS_GRANDES");
        else
            setenv("VELK_SIN_PAGINAS_GRANDES", c.valor, 1);
#if defined(__GLIBC__)
        EXPECT_EQ(fMontonEnPaginasGrandes(), c.paso) << (c.valor ? '"' + std::string(c.valor) + '"' : "unset");
#else
        EXPECT_FALSE(fMontonEnPaginasGrandes());
#endif
    }
    if (previo)
        setenv("VELK_SIN_PAGINAS_GRANDES", previo->c_str(), 1);
    else
        unsetenv("VELK_SIN_PAGINAS_GRANDES");
}

}  // namespace
}  // namespace velk
