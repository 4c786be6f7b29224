/*
 * Builds the default name of an element as a prefix chosen by its class plus a number. Nodes are
 * looked up by index in the drawing tables, while a line's class and number come in as arguments;
 * a class without a case yields an empty string.
 */
#include "core/scheme/nombres.h"

#include "core/base/textos.h"
#include "core/case/dibujo.h"

namespace velk {

// With m = 7 and two final nodes among 1..7 the result is 5.
std::int16_t fNumeroVisibleNudoRed(long m) { return static_cast<std::int16_t>(m - fNudosFinalesHasta(m)); }

std::string fNombreNuevoNudo(long nudo) {
    const std::int16_t c = gClaseNudo[nudo];
    const std::string n = std::to_string(gNroNudoEnClase[nudo]);
    switch (c) {
        case 1: return fTexto(1022) + n;
        case 2: return "E-" + n;
        case 3: return "CH-" + n;
        case 5: return "U-" + n;
        case 6: return "Ret-" + n;
        case 7: return "Acu-" + n;
        case 8: return "Ap-" + n;
        // The number within the class also indexes gTipoNudoRed, whose row 0 picks the prefix;
        // kinds other than 1 and 2 get no name.
        case 10: {
            const long m = gNroNudoEnClase[nudo];
            const std::string v = std::to_string(fNumeroVisibleNudoRed(m));
            if (gTipoNudoRed(0, m) == 1) return fTexto(1022) + " " + v;
            if (gTipoNudoRed(0, m) == 2) return "E-" + v;
            return {};
        }
        default: return {};
    }
}

std::string fNombreNuevoLinea(std::int16_t clase, long n, const std::string& modo) {
    const std::string t = std::to_string(n);
    switch (clase) {
        case 1: case 2: case 3: case 4: case 5: return "C" + std::to_string(clase) + "-" + t;
        case 7: return "Rec-" + t;
        case 8: return "BA-" + t;
        case 10: return modo == "Opti" ? std::string() : "T-" + t;
        default: return {};
    }
}

std::string fNombrePegado(const std::string& nombre) { return fTexto(77) + nombre; }

}  // namespace velk
