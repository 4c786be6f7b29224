/*
 * Looks up interface texts by number and language in a TAB-separated table built into the library,
 * and builds sentences out of them. The table is parsed once, on the first look-up, into entries
 * sorted by number whose texts are views of the built-in bytes. `fTexto` makes the id from
 * `gIdioma`, so a change of that global shows in the next text asked for. `fTextoCon` fills the
 * marks of an entry and leaves contractions to `fUnirTextos`. Bad lines do not stop the load: they
 * are passed over and kept as faults.
 */
#include "core/base/textos.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

// The bytes of resources/textos.tsv (generated at build time).
extern const unsigned char gTablaTextosTsv[];
extern const std::size_t gTablaTextosTsv_largo;

std::int16_t gIdioma = 1;
std::int16_t gIdiomaAplicado = 0;

namespace {

constexpr int kIdiomas = 3;
// The number takes the last four decimal digits of an id, so it cannot pass 9999: id 20123 is
// language 2, entry 123.
constexpr int kMaxTexto = 9999;

// The entries in increasing number, their texts seen where they stand in the built-in
// bytes: the table is read without a copy of any text.
struct EntradaTexto {
    int n = 0;
    std::array<std::string_view, kIdiomas> textos;
};
struct TablaTextos {
    std::vector<EntradaTexto> entradas;
    std::vector<std::string> fallas;
};

// The fields of a line between TABs: up to `N` of them into `campos`; answers how
// many the line has.
template <std::size_t N>
std::size_t fCampos(std::string_view linea, std::array<std::string_view, N>& campos) {
    std::size_t cuenta = 0, desde = 0;
    while (true) {
        const std::size_t tab = linea.find('\t', desde);
        const std::string_view campo = linea.substr(desde, tab == std::string_view::npos ? tab : tab - desde);
        if (cuenta < N) campos[cuenta] = campo;
        ++cuenta;
        // The text after the last TAB is a field too, so a line has one field more than it has
        // TABs. Counting goes on past `N`, which lets the caller refuse a line with too many
        // fields.
        if (tab == std::string_view::npos) return cuenta;
        desde = tab + 1;
    }
}

// Digits only: a sign, a blank or a fifth digit makes the number invalid. On false `n` may hold a
// partial value and must not be used.
bool fNumero(std::string_view texto, int& n) {
    if (texto.empty() || texto.size() > 4) return false;
    n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= kMaxTexto;
}

TablaTextos fLeerTabla() {
    TablaTextos tabla;
    std::string_view todo(reinterpret_cast<const char*>(gTablaTextosTsv), gTablaTextosTsv_largo);
    // One place for each number, place 0 unused: a repeated number is noticed without a search,
    // and its first line is the one kept.
    std::vector<bool> visto(kMaxTexto + 1);
    int nroLinea = 0;
    std::size_t desde = 0;
    while (desde < todo.size()) {
        std::size_t fin = todo.find('\n', desde);
        if (fin == std::string_view::npos) fin = todo.size();
        std::string_view linea = todo.substr(desde, fin - desde);
        desde = fin + 1;
        ++nroLinea;
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        if (linea.empty() || linea.front() == '#') continue;
        std::array<std::string_view, 1 + kIdiomas> campos;
        int n = 0;
        if (fCampos(linea, campos) != campos.size() || !fNumero(campos[0], n)) {
            tabla.fallas.push_back(fmt::format("line {}: expected a number and three texts", nroLinea));
            continue;
        }
        if (visto[static_cast<std::size_t>(n)]) {
            tabla.fallas.push_back(fmt::format("line {}: number {} repeated", nroLinea, n));
            continue;
        }
        visto[static_cast<std::size_t>(n)] = true;
        auto& entrada = tabla.entradas.emplace_back();
        entrada.n = n;
        for (int l = 0; l < kIdiomas; ++l) entrada.textos[static_cast<std::size_t>(l)] = campos[l + 1];
    }
    // `fBuscar` searches by halves and `fNumerosTextos` promises increasing order; both rest on
    // this sort.
    std::sort(tabla.entradas.begin(), tabla.entradas.end(),
              [](const EntradaTexto& x, const EntradaTexto& y) { return x.n < y.n; });
    return tabla;
}

const TablaTextos& fTabla() {
    // Initialised on the first call and kept until the program ends, so pointers into it stay
    // good.
    static const TablaTextos tabla = fLeerTabla();
    return tabla;
}

// Splits an id into language and number: 30045 is language 3, entry 45. Null for a negative id, a
// language outside 1 to 3 or a number the table lacks.
const std::string_view* fBuscar(int id) {
    int idioma = id / 10000;
    int n = id % 10000;
    if (id < 0 || idioma < 1 || idioma > kIdiomas) return nullptr;
    const auto& entradas = fTabla().entradas;
    auto it = std::lower_bound(entradas.begin(), entradas.end(), n,
                               [](const EntradaTexto& e, int buscado) { return e.n < buscado; });
    if (it == entradas.end() || it->n != n) return nullptr;
    return &it->textos[static_cast<std::size_t>(idioma - 1)];
}

}  // namespace

bool fHayTexto(int id) { return fBuscar(id) != nullptr; }

std::string fTextoId(int id) {
    const std::string_view* texto = fBuscar(id);
    return texto ? std::string(*texto) : fmt::format("#{}", id);
}

std::string fTexto(int n) { return fTextoId(gIdioma * 10000 + n); }

std::string fUnirTextos(std::string antes, const std::string& despues) {
    struct Contraccion {
        std::int16_t idioma;
        std::string_view preposicion, articulo, junto;
    };
    static constexpr Contraccion kContracciones[] = {
        {3, "de", "o", "do"},    {3, "de", "a", "da"},    {3, "de", "os", "dos"},    {3, "de", "as", "das"},
        {3, "em", "o", "no"},    {3, "em", "a", "na"},    {3, "em", "os", "nos"},    {3, "em", "as", "nas"},
        {3, "por", "o", "pelo"}, {3, "por", "a", "pela"}, {3, "por", "os", "pelos"}, {3, "por", "as", "pelas"},
        {1, "de", "el", "del"},  {1, "a", "el", "al"},
    };
    // A letter of a word: ASCII letters and every byte of a UTF-8 sequence.
    auto letra = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    };
    const std::string_view a(antes), d(despues);
    for (const Contraccion& c : kContracciones) {
        if (c.idioma != gIdioma) continue;
        const std::size_t largo = c.preposicion.size() + 1;
        // The article must be a whole word followed by a blank: "el retorno" contracts, "elemento"
        // does not.
        if (a.size() < largo || a.back() != ' ' || d.size() <= c.articulo.size() ||
            d.substr(0, c.articulo.size()) != c.articulo || d[c.articulo.size()] != ' ')
            continue;
        const std::string_view palabra = a.substr(a.size() - largo, c.preposicion.size());
        // A letter before the preposition means it is the tail of a longer word: "sede " ends in
        // "de " but must not contract.
        if (a.size() > largo && letra(a[a.size() - largo - 1])) continue;
        // The preposition as written, first letter in either case.
        const bool mayuscula = palabra[0] == c.preposicion[0] - 'a' + 'A';
        if ((mayuscula ? palabra.substr(1) : palabra) != (mayuscula ? c.preposicion.substr(1) : c.preposicion)) continue;
        antes.resize(a.size() - largo);
        // The capital is carried over: "De " and "el retorno" give "Del retorno".
        antes += mayuscula ? static_cast<char>(c.junto[0] - 'a' + 'A') : c.junto[0];
        antes += c.junto.substr(1);
        antes += d.substr(c.articulo.size());
        return antes;
    }
    return antes + despues;
}

std::string fTextoCon(int n, std::initializer_list<ValorMarca> valores) {
    const std::string texto = fTexto(n);
    std::string r;
    // Where the last value given ends: a preposition is the table's only after it.
    std::size_t finValor = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char d = i + 1 < texto.size() ? texto[i + 1] : ' ';
        // For a character below '1' this wraps to a huge number; the test of `d` below keeps it
        // from being used.
        const auto k = static_cast<std::size_t>(d - '1');
        if (texto[i] == '%' && d >= '1' && d <= '9' && k < valores.size()) {
            const ValorMarca& v = *(valores.begin() + k);
            if (v.deTabla) {
                // The words since the value, after a letter standing for it: a word the
                // value ends glued to them is no preposition.
                const std::string desde = finValor > 0 ? "x" : "";
                const std::string unida = fUnirTextos(desde + r.substr(finValor), v.texto);
                // Only the part after the last given value is rebuilt. With the entry "Nudo de %1"
                // and the table piece "el retorno 3", Spanish gives "Nudo del retorno 3".
                // `finValor` stays put, so the words of a table piece can still contract with a
                // later one.
                r = r.substr(0, finValor) + unida.substr(desde.size());
            } else {
                r += v.texto;
                finValor = r.size();
            }
            ++i;
        } else {
            r += texto[i];
        }
    }
    return r;
}

std::string fSinPrimerCaracter(const std::string& texto) {
    if (texto.empty()) return texto;
    std::size_t largo = 1;
    // Continuation bytes of a UTF-8 sequence belong to the first character.
    while (largo < texto.size() && (static_cast<unsigned char>(texto[largo]) & 0xC0) == 0x80) ++largo;
    return texto.substr(largo);
}

std::string fTextoSinMarcador(int n) { return fSinPrimerCaracter(fTexto(n)); }

std::vector<int> fNumerosTextos() {
    std::vector<int> numeros;
    for (const auto& e : fTabla().entradas) numeros.push_back(e.n);
    return numeros;
}

std::vector<std::string> fFallasTablaTextos() { return fTabla().fallas; }

}  // namespace velk
