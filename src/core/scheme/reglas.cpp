/*
 * Decides which drawn lines may join which drawn nodes, and whether a node has room for another
 * line. The checks turn a drawing index into a node class, then compare that class with the pairs
 * a line class accepts or with a limit per direction and class. Network classes 1, 2 and 10 count
 * as one throughout. Nearly everything reads the drawing tables as they stand, so the answers hold
 * for the moment of the call; only the limit of uses and the per-node line counts are written
 * here.
 */
#include "core/scheme/reglas.h"

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/edicion.h"

namespace velk {

namespace {

// 1, 2 and 10 are alike: all answer 10.
std::int16_t fClaseRed(std::int16_t c) { return (c == 1 || c == 2 || c == 10) ? 10 : c; }
bool fEsRed(std::int16_t c) { return fClaseRed(c) == 10; }
bool fRedOFinal(std::int16_t c) { return fEsRed(c) || c == 4; }

// An index outside the drawing gives class 0, which no rule accepts, so callers need no range
// check of their own.
std::int16_t fClaseDeNudo(long nudo) {
    return (nudo >= 1 && nudo <= gNumNudosDibujo) ? gClaseNudo[nudo] : std::int16_t{0};
}

}  // namespace

void pFijarLimitesPorModo(const std::string& modo) {
    LimitesConexiones(1, 5) = fMaxTomasEnUso(modo);
}

// Scans the line table instead of reading `gNumLineasEnNudo`, so it does not depend on a recount.
// Line `sinLinea` is left out, so that a line being reattached does not count against itself.
std::int16_t fContarLineasEnNudo(std::int16_t direccion, long nudo, long sinLinea) {
    if (direccion != 1 && direccion != 2) return 0;
    // Incoming lines have the node as their end (row 2), outgoing ones as their start.
    const long fila = direccion == 1 ? 2 : 1;
    std::int16_t n = 0;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (i != sinLinea && gMzInciLineasDibujo(fila, i) == nudo) ++n;
    return n;
}

// The rows are crossed: row 1 of the counts is incoming, while row 1 of the incidence table holds
// line starts.
void pRecontarLineasEnNudos() {
    for (long j = 1; j <= kMaxElemDibujo; ++j) gNumLineasEnNudo(1, j) = gNumLineasEnNudo(2, j) = 0;
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        const long s = gMzInciLineasDibujo(1, i), e = gMzInciLineasDibujo(2, i);
        if (s >= 1 && s <= kMaxElemDibujo) ++gNumLineasEnNudo(2, s);
        if (e >= 1 && e <= kMaxElemDibujo) ++gNumLineasEnNudo(1, e);
    }
}

bool fLimiteConexiones(std::int16_t direccion, long nudo, long tomada, long sinLinea) {
    if (direccion != 1 && direccion != 2) return false;
    const std::int16_t c = fClaseDeNudo(nudo);
    if (c < 1 || c > 10) return false;
    // The case type in force sets the incoming limit of uses.
    pFijarLimitesPorModo(gModo);
    // A demand counts its intakes, drawn or not, the one the new line takes once.
    if (direccion == 1 && c == 5)
        return fUsoAdmiteToma(gNroNudoEnClase[nudo], fContarLineasEnNudo(direccion, nudo, sinLinea), tomada);
    // Asks for room for one more: with a limit of 3, two lines pass and three do not.
    return LimitesConexiones(direccion, c) >= fContarLineasEnNudo(direccion, nudo, sinLinea) + 1;
}

std::string fMotivoUsoSinTomas(long nudo) {
    const std::int16_t uso = gNroNudoEnClase[nudo];
    const std::string nombre = uso >= 1 && uso <= gNumUsos && uso <= gUsos.ultimo() ? gUsos[uso].nombre : std::string();
    if (gModo == "Opti") return fTextoCon(3124, {nombre});
    return fTextoCon(3123, {nombre, std::to_string(fMaxTomasEnUso(gModo))});
}

// The start class `s` matters only for line classes 9, 11 and 12; the others are judged by their
// end alone.
bool fParClases(std::int16_t claseLinea, std::int16_t s, std::int16_t e) {
    switch (claseLinea) {
        case 1: case 2: case 3: case 4: case 5: return fRedOFinal(e);
        case 6: return fEsRed(e);
        case 7: return e == 7;
        case 8: return fEsRed(e);
        case 9: return (s == 3 && fRedOFinal(e)) || (s == 8 && fEsRed(e)) || (fEsRed(s) && e == 3);
        case 10: return e == 5;
        case 11: return fEsRed(s) && e == 3;
        case 12: return s == 3 && fRedOFinal(e);
        default: return false;
    }
}

bool fParClasesValido(std::int16_t claseLinea, long inicio, long fin) {
    return fParClases(claseLinea, fClaseDeNudo(inicio), fClaseDeNudo(fin));
}

// `punto` is 1 for the start of the line and 6 for its end; other values are refused.
bool fConexionPermitidaClases(std::int16_t claseLinea, std::int16_t punto, std::int16_t c) {
    if (punto != 1 && punto != 6) return false;
    // What the end stands on (`fClaseDeExtremo`, which the opening holds a drawn line
    // to); a conduit may also end at a final node of an older scheme's class 4.
    const std::int16_t debe = fClaseDeExtremo(claseLinea, punto == 1 ? 1 : 2);
    if (debe == 10) return fEsRed(c) || (punto == 6 && claseLinea <= 5 && c == 4);
    return debe != 0 && c == debe;
}

bool fConexionPermitida(long linea, std::int16_t punto, long nudo) {
    if (linea < 1 || linea > gNumLineasDibujo) return false;
    if (!fConexionPermitidaClases(gClaseLinea[linea], punto, fClaseDeNudo(nudo))) return false;
    // The other end's node.
    const long otro = punto == 1 ? gMzInciLineasDibujo(2, linea) : gMzInciLineasDibujo(1, linea);
    // Both ends on one node would make a loop, so that is refused even when the class fits.
    return otro != nudo;
}

// Any mode other than "Opti" gets the simulation offer. Node classes without a branch, such as
// demands (5), add nothing.
ArregloFijo<bool, 10> fClasesLineaOfrecidas(std::int16_t claseNudo, const std::string& modo) {
    ArregloFijo<bool, 10> o;
    const bool sim = modo != "Opti";
    if (fEsRed(claseNudo)) {
        o[1] = o[10] = true;
        if (sim) o[2] = o[3] = o[4] = o[7] = o[9] = true;
    } else if (claseNudo == 3) {
        o[9] = sim;
    } else if (claseNudo == 6) {
        o[6] = true;
    } else if (claseNudo == 7) {
        o[8] = sim;
    } else if (claseNudo == 8) {
        o[9] = true;
    }
    return o;
}

// Demands, class 4 nodes and drawn final nodes only receive lines, whatever room they have.
bool fPuedeIniciarLinea(long nudo) {
    if (!fLimiteConexiones(2, nudo)) return false;
    const std::int16_t c = fClaseDeNudo(nudo);
    return c != 5 && c != 4 && !fEsFinalDibujado(nudo);
}

// Only class 9 depends on where the line starts: from a network node it becomes 11.
std::int16_t fClaseDeConexion(std::int16_t claseElegida, std::int16_t claseNudoInicio) {
    if (claseElegida != 9) return claseElegida;
    if (fEsRed(claseNudoInicio)) return 11;
    return fClaseConexionDePlanta(claseElegida, claseNudoInicio);
}

// Direction counts: a line from 4 to 7 does not match a search from 7 to 4. Lines after `hasta`
// are ignored.
bool fHayLinea(long desde, long hacia, long hasta) {
    for (long i = 1; i <= hasta && i <= gNumLineasDibujo; ++i)
        if (gMzInciLineasDibujo(1, i) == desde && gMzInciLineasDibujo(2, i) == hacia) return true;
    return false;
}

}  // namespace velk
