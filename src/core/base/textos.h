#pragma once
// The text table: every text the user sees, in Spanish (1), English (2) and
// Portuguese (3). Entry n of language L has the id L * 10000 + n.
//
// The table is the file resources/textos.tsv (UTF-8; one entry a line: number,
// Spanish, English, Portuguese, separated by TAB), built into the library and read
// on first use. A number that is not in the table is a programming fault: its
// look-up answers a marker text ("#" and the id) and `fHayTexto` is false, which
// the tests catch.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace velk {

// The interface language (1 Spanish, 2 English, 3 Portuguese).
extern std::int16_t gIdioma;
// The language in which captions were last applied (0 at start).
extern std::int16_t gIdiomaAplicado;

// The text of entry n in the current language.
std::string fTexto(int n);
// The value of a mark of a text: a value from elsewhere (a name, a file, a number, a
// text the planner typed) stands as given; a piece of the table (a class, a part of a
// file, an element as the table words it: `TextoDeTabla`) is joined to the words
// before it as `fUnirTextos` joins ("de" + "el retorno 3" is "del retorno 3"), which
// an element named "el Salto" never is.
struct TextoDeTabla {
    std::string texto;
};
struct ValorMarca {
    ValorMarca(std::string t) : texto(std::move(t)) {}
    ValorMarca(const char* t) : texto(t) {}
    ValorMarca(TextoDeTabla t) : texto(std::move(t.texto)), deTabla(true) {}
    std::string texto;
    bool deTabla = false;
};
// The text of entry n in the current language with its marks "%1" to "%9" replaced
// by the values given, in order (a mark without a value stays as it is). Only the
// table's own words contract: a `TextoDeTabla` value with the entry's words before
// it.
std::string fTextoCon(int n, std::initializer_list<ValorMarca> valores);
// `antes` followed by `despues`, a preposition that ends `antes` contracted with the
// article that starts `despues` as the current language writes them: Portuguese
// "de", "em" and "por" before "o", "a", "os", "as" ("de" + "as demandas" is "das
// demandas", "em o" is "no", "por a" is "pela"), Spanish "de" and "a" before "el"
// ("del", "al"). A message built of pieces joins them here wherever a piece may
// start with an article.
std::string fUnirTextos(std::string antes, const std::string& despues);
// The text of an id L * 10000 + n.
std::string fTextoId(int id);
// True when the table holds the id.
bool fHayTexto(int id);

// The text of entry n in the current language without its first character (the
// hot-key marker "&" of texts that go into list items and status bar panels).
std::string fTextoSinMarcador(int n);
// A text without its first character (one whole character, not one byte).
std::string fSinPrimerCaracter(const std::string& texto);

// The entry numbers n of the table, in increasing order.
std::vector<int> fNumerosTextos();
// The faults found while reading the table (malformed lines, repeated numbers);
// empty for a sound table.
std::vector<std::string> fFallasTablaTextos();

}  // namespace velk
