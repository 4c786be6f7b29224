#include "core/base/textos.h"

#include <fmt/format.h>

namespace velk {

std::int16_t gIdioma = 1;
std::int16_t gIdiomaAplicado = 0;

// The table itself is not filled yet: every id answers a marker text.
bool fHayTexto(int) { return false; }

std::string fTextoId(int id) { return fmt::format("#{}", id); }

std::string fTexto(int n) { return fTextoId(gIdioma * 10000 + n); }

}  // namespace velk
