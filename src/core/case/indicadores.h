#pragma once
// The restriction-indicator record. The case tables need its name; the indicator
// block and the indicator file "derivu.avz" complete it.

#include <string>

namespace velk {

// Restriction (alarm) indicator: no class code.
struct tIndicadorAlarma {
    std::string nombre;

    bool operator==(const tIndicadorAlarma&) const = default;
};

}  // namespace velk
