#pragma once
// The text table: every text the user sees, in Spanish (1), English (2) and
// Portuguese (3). Entry n of language L has the id L * 10000 + n.

#include <cstdint>
#include <string>

namespace velk {

// The interface language (1 Spanish, 2 English, 3 Portuguese).
extern std::int16_t gIdioma;
// The language in which captions were last applied (0 at start).
extern std::int16_t gIdiomaAplicado;

// The text of entry n in the current language.
std::string fTexto(int n);
// The text of an id L * 10000 + n.
std::string fTextoId(int id);
// True when the table holds the id.
bool fHayTexto(int id);

}  // namespace velk
