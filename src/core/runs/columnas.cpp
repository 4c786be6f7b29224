#include "core/runs/columnas.h"

#include <algorithm>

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
// aquifer's name, "volumen Acuífero de la Vega"), or its first 10 characters or more
// (a model that cuts names to 10). Letters of either case; any non-ASCII character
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
    return iguales >= 10;
}

// The name the rebuild gives a column its table left without one: "Err_ " and the
// column's number.
bool fMarcaSinNombre(const std::string& leido) {
    if (leido.rfind("Err_ ", 0) != 0 || leido.size() == 5) return false;
    return std::all_of(leido.begin() + 5, leido.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the name read in a column (blanks around it removed) tells the column
// expected there: only a column of an element the case names tells anything, and
// then the name is that element's, or it is not.
bool fDice(const std::string& leido, const NombreEsperado& e) {
    return !e.base.empty() && !fMarcaSinNombre(leido);
}
bool fEsDe(const std::string& leido, const NombreEsperado& e) {
    for (const auto& p : e.prefijos)
        if (fMismoNombre(fComoEnTabla(leido), fComoEnTabla(p + e.base))) return true;
    return false;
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
    // A table written while the intake columns were asked for keeps them once the
    // option is off.
    if (gModo != "Opti" && gOpTomasGraf == 0 && gTotalTomasUsos > 0)
        todos.push_back({15, gTotalTomasUsos, "", "TomasDem.prn"});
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
    const auto leido = [&nombres](long c) {
        return c >= 1 && c <= nombres.ultimo() ? fRecortar(nombres[c]) : std::string();
    };
    // Each choice of the groups a table may lack that makes up its column count is a
    // layout the table may have. Its names choose among them (the layout whose columns
    // bear most of their own elements' names), but they refuse none for a name a model
    // wrote or an element renamed since: only a shift refuses the one chosen, columns
    // bearing not their own names but their neighbours' (a column lost before them, or
    // one more), which would offer every later column under another element, or
    // another class.
    std::optional<std::vector<GrupoColumnas>> elegida;
    long mejor = -1;
    bool empate = false, desplazada = false;
    for (unsigned mascara = 0; mascara < (1u << opcionales.size()); ++mascara) {
        std::vector<std::size_t> forma;
        std::int32_t largo = 0;
        for (std::size_t i = 0, o = 0; i < todos.size(); ++i) {
            const bool opcional = o < opcionales.size() && opcionales[o] == i;
            const bool queda = !opcional || (mascara & (1u << o));
            if (opcional) ++o;
            if (!queda) continue;
            forma.push_back(i);
            largo += todos[i].elementos;
        }
        if (largo != columnas) continue;
        // The column of the table at each expected name (0: its group is left out).
        std::vector<long> columnaDe(esperados.size(), 0);
        std::vector<std::size_t> esperadoEn;
        for (std::size_t i : forma)
            for (std::int32_t k = 0; k < todos[i].elementos; ++k) {
                esperadoEn.push_back(inicio[i] + static_cast<std::size_t>(k));
                columnaDe[esperadoEn.back()] = static_cast<long>(esperadoEn.size());
            }
        // A shift: a run of columns each bearing its neighbour's name, on one side,
        // that ends where the columns bear their own names again or where the table
        // ends. A column of no element's name there breaks the run (a rename).
        long propios = 0;
        bool corrida = false;
        int lado = 0;
        for (long c = 1; c <= columnas; ++c) {
            const std::size_t m = esperadoEn[static_cast<std::size_t>(c - 1)];
            const std::string n = leido(c);
            if (!fDice(n, esperados[m])) continue;
            if (fEsDe(n, esperados[m])) {
                ++propios;
                corrida = corrida || lado != 0;
                lado = 0;
                continue;
            }
            int vecino = 0;
            for (int d : {-1, 1}) {
                if ((d < 0 && m == 0) || (d > 0 && m + 1 >= esperados.size())) continue;
                const std::size_t v = d < 0 ? m - 1 : m + 1;
                if (!fDice(n, esperados[v]) || !fEsDe(n, esperados[v])) continue;
                // Two elements whose names were swapped show no shift.
                const long otra = columnaDe[v];
                if (otra > 0 && fDice(leido(otra), esperados[m]) && fEsDe(leido(otra), esperados[m])) continue;
                vecino = d;
            }
            lado = vecino;
        }
        corrida = corrida || lado != 0;
        if (propios < mejor) continue;
        empate = propios == mejor;
        mejor = propios;
        desplazada = corrida;
        elegida.emplace();
        for (std::size_t i : forma) elegida->push_back(todos[i]);
    }
    // Two layouts the names tell no better one from the other, or a shift in the one
    // they tell: the columns cannot be told apart.
    if (empate || desplazada) return std::nullopt;
    return elegida;
}

std::optional<std::vector<GrupoColumnas>> fDisposicionTabla() {
    if (gNumColumnasRes[1] <= 0) return fDisposicionReconstruida();
    if (gGruposReconstruidos) return gGruposReconstruidos;
    return fDisposicionDeEncabezado(gNumColumnasRes[1] - gNumSeriesExtra, gNombresRes[1]);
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
