#pragma once
// The aquifer record. The physical data file and the case tables need its name and
// model type; the aquifer blocks and data files complete it.

#include <cstdint>
#include <string>

namespace velk {

// Aquifer (class 11).
struct tAcuifero {
    std::string nombre;
    std::int16_t tipo = 0;  // model type (1, 2, 3, 4, 5, 6, 7, 11, or above 100)

    bool operator==(const tAcuifero&) const = default;
};

}  // namespace velk
