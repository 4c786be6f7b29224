/*
 * Builds the texts of an element picker and takes names back out of them. fItemsClases offers the
 * classes that have elements, and fListasElementos turns a chosen class code into two lists, one
 * by number and one by name. The remaining functions parse those texts by searching for "- ", so
 * the format of the items and the parsing must change together. Counts and names are read from the
 * case tables on each call, and nothing here modifies them.
 */
#include "core/scheme/panel_elementos.h"

#include <algorithm>

#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

std::int16_t fCantidad(tClaseCombo c) {
    switch (c) {
        case 1: return gNumAcuiferos;
        case 2: return gNumAportaciones;
        case 3: return gNumBombeos;
        case 4: return gNumCentrales;
        case 5: return gNumCondu1;
        case 6: return gNumCondu2;
        case 7: return gNumCondu3;
        case 8: return gNumCondu4;
        case 9: return gNumCondu5;
        case 10: return gNumEmbalses;
        case 11: return gNumNudos;
        case 12: return gNumRecargas;
        case 13: return gNumRetornos;
        case 14: return gNumTomas;
        case 15: return gNumUsos;
        default: return 0;
    }
}

template <class A>
std::string fNombreEn(const A& arreglo, long i) {
    // Record arrays are read from 1; an index outside the array gives an empty name instead of an
    // invalid access.
    return i >= 1 && i <= arreglo.ultimo() ? arreglo[i].nombre : std::string();
}

// Name of element i of a class with a record array.
std::string fNombre(tClaseCombo c, long i) {
    switch (c) {
        case 1: return fNombreEn(gAcuiferos, i);
        case 2: return fNombreEn(gAportaciones, i);
        case 3: return fNombreEn(gBombeos, i);
        case 4: return fNombreEn(gCentrales, i);
        case 5: return fNombreEn(gCondu1, i);
        case 6: return fNombreEn(gCondu2, i);
        case 7: return fNombreEn(gCondu3, i);
        case 8: return fNombreEn(gCondu4, i);
        case 9: return fNombreEn(gCondu5, i);
        case 10: return fNombreEn(gEmbalses, i);
        case 12: return fNombreEn(gRecargas, i);
        case 13: return fNombreEn(gRetornos, i);
        case 14: return fNombreEn(gTomas, i);
        case 15: return fNombreEn(gUsos, i);
        default: return {};
    }
}

// The names of the plain and final nodes, in the order of the drawn network nodes.
std::vector<std::string> fNombresNudosListados() {
    // Two counters run here: k walks all the network nodes, while j counts just those of kind 1 or
    // 4 and indexes gNombresNudos. With kinds 1, 2, 4 the result holds gNombresNudos[1] and
    // gNombresNudos[2], the second belonging to network node 3. A node beyond the name table still
    // gets an empty entry, so the numbering stays in step.
    std::vector<std::string> nombres;
    long n = static_cast<long>(gNumNudosModelo) + gNumNudosFinales;
    long j = 0;
    for (long k = 1; k <= n && k <= gTipoNudoRed.ultimo2(); ++k) {
        std::int16_t tipo = gTipoNudoRed(0, k);
        if (tipo != 1 && tipo != 4) continue;
        ++j;
        nombres.push_back(j <= gNombresNudos.ultimo() ? gNombresNudos[j] : std::string());
    }
    return nombres;
}

// Entry 0 of the model node names is listed as an extra node only when it has a name, the case has
// nodes and the scheme type is "re2" or "red". The bound is tested before the entry is read.
bool fConNudoCero() {
    return gNumNudos > 0 && gNombresNudosModelo.ultimo() >= 0 && !gNombresNudosModelo[0].empty() &&
           (gTipoEsquema == "re2" || gTipoEsquema == "red");
}

std::string fNum(long k) { return fFormaConSigno(static_cast<std::int64_t>(k)); }

void pOrdenar(std::vector<std::string>& v) {
    // Names that differ only in ASCII letter case compare equal, and the stable sort leaves those
    // in the order they were added.
    std::stable_sort(v.begin(), v.end(),
                     [](const std::string& a, const std::string& b) { return fMinusculasAscii(a) < fMinusculasAscii(b); });
}

}  // namespace

std::vector<ItemClase> fItemsClases(bool ofrecerTodos, bool tomas1, bool incluirNudos, bool tomas2) {
    std::vector<ItemClase> items;
    int suma = gNumAportaciones + gNumUsos + gNumCondu1 + gNumEmbalses + gNumNudos + gNumRetornos + gNumBombeos;
    // The first item always carries code 0; its text is 39 only when the caller offers all
    // elements and the summed counts are above zero, otherwise 38.
    items.push_back({fTexto(ofrecerTodos && suma > 0 ? 39 : 38), 0});
    for (tClaseCombo c = 1; c <= 15; ++c) {
        // Empty classes are skipped, so an item's position in the list is not its class code; use
        // the code stored with the item.
        if (fCantidad(c) <= 0) continue;
        if (c == 11 && !incluirNudos) continue;
        // Class 14 needs both flags set.
        if (c == 14 && !(tomas1 && tomas2)) continue;
        items.push_back({fTexto(39 + c), c});
    }
    return items;
}

// Code 0 lists every class in one run of numbers when listarTodos is set, and otherwise returns
// both lists empty, as does a code outside 0..15. For a single class the number in the text is the
// element's own index, except for class 11, where it is the position among the listed nodes.
ListasElementos fListasElementos(tClaseCombo codigo, bool listarTodos) {
    ListasElementos l;
    if (codigo == 0) {
        if (!listarTodos) return l;
        long k = 0;
        for (tClaseCombo c = 1; c <= 15; ++c) {
            const std::string clase = fTexto(39 + c);
            if (c == 11) {
                // Nodes have no record array, so fNombre would return an empty name for class 11;
                // their names come from the filtered node list instead.
                for (const std::string& nombre : fNombresNudosListados()) {
                    ++k;
                    l.numerica.push_back(fNum(k) + "- " + nombre + " (" + clase + ")");
                    l.alfabetica.push_back(nombre + " -" + fNum(k) + " (" + fTexto(50) + ")");
                }
                if (fConNudoCero()) {
                    const std::string& nombre = gNombresNudosModelo[0];
                    l.numerica.push_back(fNum(k + 1) + "- " + nombre + " (" + clase + ")");
                    l.alfabetica.push_back(nombre + " -" + fNum(k + 1) + " (" + fTexto(50) + ")");
                }
                continue;
            }
            for (long i = 1; i <= fCantidad(c); ++i) {
                ++k;
                const std::string nombre = fNombre(c, i);
                l.numerica.push_back(fNum(k) + "- " + nombre + " (" + clase + ")");
                l.alfabetica.push_back(nombre + " (" + clase + ")" + " -" + fNum(k));
            }
        }
    } else if (codigo == 11) {
        long k = 0;
        for (const std::string& nombre : fNombresNudosListados()) {
            ++k;
            l.numerica.push_back(fNum(k) + "- " + nombre);
            l.alfabetica.push_back(nombre + " -" + fNum(k));
        }
        // The zero node goes after the listed nodes and takes the next number: with four listed
        // nodes it is shown as 5.
        if (fConNudoCero()) {
            const std::string& nombre = gNombresNudosModelo[0];
            l.numerica.push_back(fNum(k + 1) + "- " + nombre);
            l.alfabetica.push_back(nombre + " -" + fNum(k + 1));
        }
    } else if (codigo >= 1 && codigo <= 15) {
        for (long i = 1; i <= fCantidad(codigo); ++i) {
            const std::string nombre = fNombre(codigo, i);
            l.numerica.push_back(fNum(i) + "- " + nombre);
            l.alfabetica.push_back(nombre + " -" + fNum(i));
        }
    }
    // Only the alphabetical list is sorted, so the same position in the two lists generally means
    // different elements.
    pOrdenar(l.alfabetica);
    return l;
}

std::string fNombreParaEtiqueta(const std::string& texto, int lista, int posClase) {
    if (posClase <= 0) return {};
    std::size_t p = texto.find("- ");
    if (p == std::string::npos) return {};
    std::size_t s = p + 1;  // 1-based
    // A separator this near the start is taken as the end of a leading number. In "7- Rio" p is 1
    // and s is 2, so list 0 gives "Rio"; list 1 returns the text unchanged.
    if (s < 5) return lista == 0 ? fRecortar(texto.substr(p + 2)) : texto;
    // For "Embalse - 7" p is 8 and s is 9; list 1 keeps the 7 characters before the blank,
    // "Embalse", and list 0 returns the whole text.
    return lista == 1 ? fRecortar(texto.substr(0, p - 1)) : texto;
}

// Extracts the name from an item of the list being left, so that it can be looked for in the other
// one; haciaLista is the destination. On false, nombre keeps its previous value.
bool fNombreParaCambioOrden(const std::string& texto, int haciaLista, std::string& nombre) {
    if (haciaLista == 0) {
        // From the alphabetical item: the text before the first "- " found from its
        // third character, less the blank before it.
        std::size_t p = texto.size() > 2 ? texto.find("- ", 2) : std::string::npos;
        if (p == std::string::npos) return false;
        nombre = fRecortar(texto.substr(0, p > 0 ? p - 1 : 0));
        return true;
    }
    std::size_t p = texto.find("- ");
    if (p == std::string::npos) return false;
    nombre = fRecortar(texto.substr(p + 2));
    return true;
}

int fBuscarItemQueContiene(const std::vector<std::string>& items, const std::string& nombre) {
    // This is a substring match that ignores ASCII case, and the first hit wins: "Azud" also finds
    // "Azud Norte" if that comes earlier. An empty name matches the first item of a list that has
    // one.
    const std::string buscado = fMinusculasAscii(nombre);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (fMinusculasAscii(items[i]).find(buscado) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace velk
