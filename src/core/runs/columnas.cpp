#include "core/runs/columnas.h"

#include <algorithm>
#include <functional>

#include "core/base/cadenas.h"
#include "core/base/codificacion.h"

#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

std::vector<GrupoColumnas> fDisposicionColumnas() {
    std::vector<GrupoColumnas> g;
    auto agregar = [&g](std::int16_t clase, std::int32_t n, const char* prefijo, const char* fuente,
                        bool intercalado = false) {
        if (n > 0) g.push_back({clase, n, prefijo, fuente, intercalado});
    };
    if (gModo == "Opti") {
        std::int32_t conRecarga = 0, conBombeo = 0;
        for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j) {
            if (gUsos[j].acuiferoRecarga > 0) ++conRecarga;
            if (gUsos[j].acuiferoBombeo > 0) ++conBombeo;
        }
        agregar(1, gNumEmbalses, "", "Embalses.prn");
        agregar(8, 2 * gNumUsos, "d", "Demandas.prn", true);
        agregar(2, gNumCondu1, "", "Conducci.prn");
        agregar(1, gNumEmbalses, "Ev ", "Evapo.prn");
        agregar(13, gNumRetornos, "", "Retornos.prn");
        agregar(11, gNumAcuiferos, "b", "Pcacu.prn");
        agregar(11, gNumAcuiferos, "r", "Pcacu.prn");
        agregar(8, conRecarga + conBombeo, "", "Rnbombac.prn");
        agregar(7, gNumAportaciones, "", "*apo");
        return g;
    }
    std::int32_t salidas = 0;
    for (long a = 1; a <= gNumAcuiferos && a <= gAcuiferos.ultimo(); ++a) salidas += gAcuiferos[a].numSalidas;
    agregar(1, gNumEmbalses, "", "Embalses.prn");
    agregar(1, gNumEmbalses, "f", "Embfilt.prn");
    agregar(2, gNumCondu1, "", "Conduc1.prn");
    agregar(3, gNumCondu2, "", "Conduc2.prn");
    agregar(3, gNumCondu2, "f", "Cond2fil.prn");
    agregar(4, gNumCondu3, "", "Conduc3.prn");
    agregar(4, gNumCondu3, "f", "Cond3fil.prn");
    agregar(5, gNumCondu4, "", "Conduc4.prn");
    agregar(6, gNumCondu5, "", "Conduc5.prn");
    agregar(7, gNumAportaciones, "", "*apo");
    agregar(8, 2 * gNumUsos, "d", "Demandas.prn", true);
    agregar(9, gNumCentrales, "", "Centrals.prn");
    if (gOpEnergiaTodo != 0) agregar(9, gNumCentrales, "E", "");
    agregar(10, gNumRecargas, "", "recartf.prn");
    agregar(11, salidas, "", "Pcacu.prn");
    agregar(11, gNumAcuiferos, "b", "Rnbombac.prn");
    agregar(11, gNumAcuiferos, "r", "Rnbombac.prn");
    agregar(12, gNumBombeos, "", "Bombad.prn");
    agregar(13, gNumRetornos, "", "Retornos.prn");
    if (gOpTomasGraf != 0) agregar(15, gTotalTomasUsos, "", "TomasDem.prn");
    return g;
}

namespace {

bool fDePerdidas(const GrupoColumnas& g) {
    return g.fuente == "Embfilt.prn" || g.fuente == "Cond2fil.prn" || g.fuente == "Cond3fil.prn" ||
           g.fuente == "Evapo.prn";
}

bool fDeEnergia(const GrupoColumnas& g) { return g.clase == 9 && g.prefijo == "E"; }

std::string fNombreElemento(std::int16_t clase, long k);

// The name a column of a group bears: an element's name (empty when the case does
// not name it) after one of the prefixes the group's columns may carry, the first
// the one this program writes.
struct NombreEsperado {
    std::vector<std::string> prefijos;
    std::string base;
};

// The names of the columns of group `g`, as many as its columns.
std::vector<NombreEsperado> fNombresGrupo(const GrupoColumnas& g) {
    std::vector<NombreEsperado> r;
    auto agregar = [&r](const std::string& prefijo, const std::string& base) { r.push_back({{prefijo}, base}); };
    if (g.intercalado) {
        for (long j = 1; j <= g.elementos / 2; ++j) {
            agregar("d", fNombreElemento(g.clase, j));
            agregar("s", fNombreElemento(g.clase, j));
        }
    } else if (g.fuente == "Pcacu.prn" && gModo != "Opti") {
        for (auto& n : fNombresSalidasAcuiferos()) agregar("", n);
    } else if (g.clase == 15) {
        for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j)
            for (long k = 1; k <= gUsos[j].numTomas && k <= gUsos[j].tomas.ultimo(); ++k)
                agregar("", gUsos[j].tomas[k].nombre);
    } else if (g.clase == 8) {
        // Optimisation: the demands that recharge, then those that pump.
        for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j)
            if (gUsos[j].acuiferoRecarga > 0) agregar("R", gUsos[j].nombre);
        for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j)
            if (gUsos[j].acuiferoBombeo > 0) agregar("B", gUsos[j].nombre);
    } else {
        for (long j = 1; j <= g.elementos; ++j) {
            agregar(g.prefijo, fNombreElemento(g.clase, j));
            // The tags the element flow chart looks for ("f-Embalse", "F-Canal",
            // "ev-Embalse") name a loss column too.
            if (g.prefijo == "f") r.back().prefijos.insert(r.back().prefijos.end(), {"f-", "F-"});
            if (g.prefijo == "Ev ") r.back().prefijos.emplace_back("ev-");
        }
    }
    // The group keeps its count whatever the records hold.
    r.resize(static_cast<std::size_t>(std::max<std::int32_t>(0, g.elementos)));
    return r;
}

// A name as a table's names row holds it: written in the case files' code page (a
// letter Windows-1252 lacks becomes "?"), read back as the loader reads the names
// row (the DOS code page's accented letters taken for theirs), cut to its first 11
// characters, without the blanks around them.
std::string fComoEnTabla(const std::string& nombre) {
    const std::string escrito = fConvertirAcentosOEM(fDe1252(fA1252(nombre)));
    std::size_t i = 0;
    for (int n = 0; n < 11 && i < escrito.size(); ++n) fLeerUtf8(escrito, i);
    return fRecortar(escrito.substr(0, i));
}

// Whether the name read is the name expected, as a model writes it: the name itself,
// the name followed by a blank and more (an aquifer's output followed by the
// aquifer's name, "volumen Acuífero de la Vega"), or its first 10 characters or more,
// without the blanks a cut leaves at the end (a model that cuts names to 10). Letters of either case; any non-ASCII character
// for any other (a model may write the names in another code page, where an "ñ"
// reads as another sign).
bool fMismoNombre(const std::string& leido, const std::string& esperado) {
    std::size_t i = 0, j = 0;
    int iguales = 0;
    while (i < leido.size() && j < esperado.size()) {
        const char32_t x = fLeerUtf8(leido, i), y = fLeerUtf8(esperado, j);
        if (x >= 0x80 || y >= 0x80) {
            if (x < 0x80 || y < 0x80) return false;
        } else {
            const auto menor = [](char32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
            if (menor(x) != menor(y)) return false;
        }
        ++iguales;
    }
    if (i == leido.size() && j == esperado.size()) return true;
    if (j == esperado.size()) return leido[i] == ' ';
    // Cut to 10: what the cut left of the name is read without its blanks at the end
    // ("Canal Uno Bajo" cut is "Canal Uno").
    while (iguales < 10 && j < esperado.size()) {
        if (fLeerUtf8(esperado, j) != ' ') return false;
        ++iguales;
    }
    return true;
}

// The name the rebuild gives a column its table left without one: "Err_ " and the
// column's number.
bool fMarcaSinNombre(const std::string& leido) {
    if (leido.rfind("Err_ ", 0) != 0 || leido.size() == 5) return false;
    return std::all_of(leido.begin() + 5, leido.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The names of a table's columns and of the case's columns, each in the form they
// are compared in, made once.
class Comparacion {
public:
    Comparacion(std::int32_t columnas, const Arreglo<std::string>& nombres, const std::vector<NombreEsperado>& esperados)
        : leidos_(static_cast<std::size_t>(std::max<std::int32_t>(0, columnas)) + 1),
          marcas_(leidos_.size(), false),
          formas_(esperados.size()) {
        for (long c = 1; c <= columnas; ++c) {
            const std::string n = c <= nombres.ultimo() ? fRecortar(nombres[c]) : std::string();
            leidos_[static_cast<std::size_t>(c)] = fComoEnTabla(n);
            marcas_[static_cast<std::size_t>(c)] = fMarcaSinNombre(n);
        }
        for (std::size_t m = 0; m < esperados.size(); ++m)
            if (!esperados[m].base.empty())
                for (const auto& p : esperados[m].prefijos) formas_[m].push_back(fComoEnTabla(p + esperados[m].base));
    }
    // Whether the name read in column c tells whether it is the expected column m:
    // only a column of an element the case names tells anything, and a column its
    // table left without a name tells nothing.
    bool fDice(long c, std::size_t m) const { return !formas_[m].empty() && !marcas_[static_cast<std::size_t>(c)]; }
    // Whether column c bears the name of the expected column m.
    bool fEsDe(long c, std::size_t m) const {
        if (!fDice(c, m)) return false;
        for (const auto& f : formas_[m])
            if (fMismoNombre(leidos_[static_cast<std::size_t>(c)], f)) return true;
        return false;
    }
    std::size_t fEsperados() const { return formas_.size(); }

private:
    std::vector<std::string> leidos_;
    std::vector<bool> marcas_;
    std::vector<std::vector<std::string>> formas_;
};

// A layout: the expected column at each of its columns (`en[c - 1]`), and the columns
// of each of its groups (first, last).
struct Forma {
    std::vector<std::size_t> grupos;
    std::vector<std::size_t> en;
    std::vector<std::pair<long, long>> tramos;
};

// Whether the columns `cols` bear, between them, the names of their expected
// columns, each once (a matching, grown one column at a time).
bool fPermutadas(const Comparacion& k, const std::vector<long>& cols, const Forma& f) {
    const std::size_t n = cols.size();
    std::vector<std::vector<std::size_t>> puede(n);
    for (std::size_t u = 0; u < n; ++u) {
        for (std::size_t v = 0; v < n; ++v)
            if (k.fEsDe(cols[u], f.en[static_cast<std::size_t>(cols[v] - 1)])) puede[u].push_back(v);
        if (puede[u].empty()) return false;
    }
    std::vector<std::size_t> de(n, n);
    std::vector<bool> visto;
    std::function<bool(std::size_t)> pAsignar = [&](std::size_t u) {
        for (std::size_t v : puede[u]) {
            if (visto[v]) continue;
            visto[v] = true;
            if (de[v] == n || pAsignar(de[v])) {
                de[v] = u;
                return true;
            }
        }
        return false;
    };
    for (std::size_t u = 0; u < n; ++u) {
        visto.assign(n, false);
        if (!pAsignar(u)) return false;
    }
    return true;
}

// Which of the table's columns 1..hasta bear their own element's name under layout
// `f` (1-based): in place, or in a group whose columns that bear no name of their own
// bear, between them, the names of their elements (elements renumbered since).
std::vector<bool> fPropias(const Comparacion& k, const Forma& f, long hasta) {
    std::vector<bool> r(static_cast<std::size_t>(hasta) + 1, false);
    for (long c = 1; c <= hasta; ++c) r[static_cast<std::size_t>(c)] = k.fEsDe(c, f.en[static_cast<std::size_t>(c - 1)]);
    for (const auto& [primera, ultima] : f.tramos) {
        std::vector<long> otras;
        for (long c = primera; c <= std::min(ultima, hasta); ++c)
            if (!r[static_cast<std::size_t>(c)] && k.fDice(c, f.en[static_cast<std::size_t>(c - 1)])) otras.push_back(c);
        if (otras.size() >= 2 && fPermutadas(k, otras, f))
            for (long c : otras) r[static_cast<std::size_t>(c)] = true;
    }
    return r;
}

bool fDeTomas(const GrupoColumnas& g) { return g.clase == 15; }

}  // namespace

std::vector<GrupoColumnas> fDisposicionReconstruida() {
    const bool opti = gModo == "Opti";
    auto enCarpeta = [opti](const std::string& tabla) {
        for (long e = 3; e <= 20; ++e) {
            const char* nombre = fNombreTablaPrn(e, opti);
            if (nombre && tabla == nombre) return gArchivosPrn[e].size() > 4;
        }
        return false;
    };
    std::vector<GrupoColumnas> r;
    for (const GrupoColumnas& g : fDisposicionColumnas())
        if (!fDePerdidas(g) || enCarpeta(g.fuente)) r.push_back(g);
    return r;
}

std::optional<std::vector<GrupoColumnas>> fDisposicionDeEncabezado(std::int32_t columnas,
                                                                   const Arreglo<std::string>& nombres) {
    std::vector<GrupoColumnas> todos = fDisposicionColumnas();
    // A table written while the options asked for the plants' energy or the intakes
    // keeps those columns once they are off.
    if (gModo != "Opti") {
        if (gOpEnergiaTodo == 0 && gNumCentrales > 0) {
            auto centrales = std::find_if(todos.begin(), todos.end(),
                                          [](const GrupoColumnas& g) { return g.fuente == "Centrals.prn"; });
            if (centrales != todos.end()) todos.insert(centrales + 1, GrupoColumnas{9, gNumCentrales, "E", ""});
        }
        if (gOpTomasGraf == 0 && gTotalTomasUsos > 0) todos.push_back({15, gTotalTomasUsos, "", "TomasDem.prn"});
    }
    std::vector<std::size_t> opcionales;
    for (std::size_t i = 0; i < todos.size(); ++i)
        if (fDePerdidas(todos[i]) || fDeEnergia(todos[i]) || (gModo != "Opti" && fDeTomas(todos[i])))
            opcionales.push_back(i);
    // Every column of every group, in file order: the names of the table with all
    // its groups.
    std::vector<NombreEsperado> esperados;
    std::vector<std::size_t> inicio;
    for (const auto& g : todos) {
        inicio.push_back(esperados.size());
        for (auto& e : fNombresGrupo(g)) esperados.push_back(std::move(e));
    }
    const Comparacion k(columnas, nombres, esperados);
    // Each choice of the groups a table may lack that makes up its column count is a
    // layout the table may have. Its names choose among them (the layout whose columns
    // bear most of their own elements' names), but they refuse none for a name a model
    // wrote or an element renamed since. A shift refuses the one they choose: from
    // some column on, the names match a layout's one column over (a column lost
    // there, or one more) better than the chosen one matches them in place; every
    // later column would be offered under another element, or another class.
    // Where several layouts bear as many of their own names as the best (names that
    // tell nothing: a model's numbers, elements renamed since), the table is read only
    // as the one of them that keeps every loss group, as a model writes its table,
    // when it is the only one. The options now tell nothing of the run: they may have
    // changed since.
    std::optional<std::vector<GrupoColumnas>> elegida, completa;
    long mejor = -1, corrida = -1;
    int empatadas = 0, empatadasCompletas = 0;
    for (unsigned mascara = 0; mascara < (1u << opcionales.size()); ++mascara) {
        Forma f;
        bool conPerdidas = true;
        for (std::size_t i = 0, o = 0; i < todos.size(); ++i) {
            const bool opcional = o < opcionales.size() && opcionales[o] == i;
            const bool queda = !opcional || (mascara & (1u << o));
            if (opcional) ++o;
            if (fDePerdidas(todos[i]) && !queda) conPerdidas = false;
            if (!queda) continue;
            f.grupos.push_back(i);
            const long primera = static_cast<long>(f.en.size()) + 1;
            for (std::int32_t j = 0; j < todos[i].elementos; ++j) f.en.push_back(inicio[i] + static_cast<std::size_t>(j));
            f.tramos.emplace_back(primera, static_cast<long>(f.en.size()));
        }
        const long largo = static_cast<long>(f.en.size());
        if (largo < columnas - 1 || largo > columnas + 1) continue;
        const long hasta = std::min<long>(largo, columnas);
        const std::vector<bool> propias = fPropias(k, f, hasta);
        std::vector<long> antes(static_cast<std::size_t>(hasta) + 1, 0);
        for (long c = 1; c <= hasta; ++c)
            antes[static_cast<std::size_t>(c)] = antes[static_cast<std::size_t>(c - 1)] + (propias[static_cast<std::size_t>(c)] ? 1 : 0);
        if (largo == columnas) {
            const long propiosTotal = antes[static_cast<std::size_t>(hasta)];
            if (propiosTotal > mejor) {
                mejor = propiosTotal;
                empatadas = empatadasCompletas = 0;
                elegida.reset();
                completa.reset();
            }
            if (propiosTotal == mejor) {
                std::vector<GrupoColumnas> grupos;
                for (std::size_t i : f.grupos) grupos.push_back(todos[i]);
                ++empatadas;
                if (conPerdidas) {
                    ++empatadasCompletas;
                    completa = grupos;
                }
                elegida = std::move(grupos);
            }
        }
        // Column c bears the name one column over, on side d: the layout's next
        // column, or the case's (that of a group the layout leaves out).
        const auto alLado = [&](long c, int d) {
            if (c + d >= 1 && c + d <= largo && k.fEsDe(c, f.en[static_cast<std::size_t>(c + d - 1)])) return true;
            if (c > largo) return false;
            const std::size_t m = f.en[static_cast<std::size_t>(c - 1)];
            return (d < 0 ? m > 0 : m + 1 < k.fEsperados()) && k.fEsDe(c, d < 0 ? m - 1 : m + 1);
        };
        for (int d : {-1, 1}) {
            long despues = 0;
            for (long c = columnas; c >= 1; --c) {
                despues += alLado(c, d) ? 1 : 0;
                if (c - 1 <= hasta) corrida = std::max(corrida, antes[static_cast<std::size_t>(c - 1)] + despues);
            }
        }
    }
    // A shift, or layouts the names do not tell apart where no one of them is the
    // model's: the columns cannot be told apart.
    if (!elegida || corrida > mejor) return std::nullopt;
    if (empatadas == 1) return elegida;
    if (empatadasCompletas == 1) return completa;
    return std::nullopt;
}

std::optional<std::vector<GrupoColumnas>> fDisposicionTabla() {
    if (gNumColumnasRes[1] <= 0) return fDisposicionReconstruida();
    return gGruposTabla;
}

std::int32_t fLargoDisposicion(const std::vector<GrupoColumnas>& grupos) {
    std::int32_t n = 0;
    for (const auto& g : grupos) n += g.elementos;
    return n;
}

std::vector<std::string> fNombresSalidasAcuiferos() {
    std::vector<std::string> r;
    for (long a = 1; a <= gNumAcuiferos && a <= gAcuiferos.ultimo(); ++a)
        for (long k = 1; k <= gAcuiferos[a].numSalidas && k <= gAcuiferos[a].nombresSalidas.ultimo(); ++k)
            r.push_back(gAcuiferos[a].nombresSalidas[k]);
    return r;
}

namespace {

std::string fNombreElemento(std::int16_t clase, long k) {
    auto de = [k](const auto& arreglo) { return k <= arreglo.ultimo() ? arreglo[k].nombre : std::string(); };
    switch (clase) {
    case 1: return de(gEmbalses);
    case 2: return de(gCondu1);
    case 3: return de(gCondu2);
    case 4: return de(gCondu3);
    case 5: return de(gCondu4);
    case 6: return de(gCondu5);
    case 7: return de(gAportaciones);
    case 8: return de(gUsos);
    case 9: return de(gCentrales);
    case 10: return de(gRecargas);
    case 11: return de(gAcuiferos);
    case 12: return de(gBombeos);
    case 13: return de(gRetornos);
    default: return {};
    }
}

}  // namespace

std::vector<std::string> fNombresColumnas() {
    std::vector<std::string> r;
    for (const auto& g : fDisposicionColumnas())
        for (const auto& e : fNombresGrupo(g)) r.push_back(e.prefijos.empty() ? std::string() : e.prefijos.front() + e.base);
    return r;
}

}  // namespace velk
