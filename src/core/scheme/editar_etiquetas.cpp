/*
 * Reads and writes one label in the parallel tables of its kind, chosen by a switch, after
 * checking the index against the end of a table. Accepting the editor follows a fixed order:
 * settle the style, store it, store the text, copy that text into the record behind the node or
 * line, then mark the case modified. A free text is added first, then either placed or taken back,
 * and later hidden rather than removed.
 */
#include "core/scheme/editar_etiquetas.h"

#include <cmath>

#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/etiquetas.h"

namespace velk {

namespace {

// Positions start at 1, so 0 is refused and the table's last position is accepted.
template <class A>
bool fDentro(const A& a, long i) {
    return i >= 1 && i <= a.ultimo();
}

void pModificado() { gModificado = -1; }

}  // namespace

// An exact half goes up only from an odd floor: 9.5 has floor 9 and gives 10, while 8.5 stays at
// 8. The remainder is compared with 0 and not with 1 because fmod keeps the sign of a negative
// floor.
std::int16_t fTamanoRedondeado(double tamano) {
    const double piso = std::floor(tamano);
    const double resto = tamano - piso;
    double r = piso;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(piso, 2.0) != 0.0)) r = piso + 1;
    return static_cast<std::int16_t>(r);
}

EstiloEtiqueta fEstiloDefecto() { return {gFuenteDefecto, gTamLetraDefecto, 0, 0}; }

std::string fTextoEtiqueta(std::int16_t tipo, long item) {
    switch (tipo) {
        case kItemNudo: return fDentro(gEtiqNudoTexto, item) ? gEtiqNudoTexto[item] : std::string();
        case kItemLinea: return fDentro(gEtiqLineaTexto, item) ? gEtiqLineaTexto[item] : std::string();
        case kItemTexto: return fDentro(gTextoTexto, item) ? gTextoTexto[item] : std::string();
        default: return {};
    }
}

// Only the font table's bound is tested, so the size, style and colour tables of the same kind
// must reach at least as far.
EstiloEtiqueta fEstiloEtiqueta(std::int16_t tipo, long item) {
    switch (tipo) {
        case kItemNudo:
            if (!fDentro(gEtiqNudoFuente, item)) return {};
            return {gEtiqNudoFuente[item], gEtiqNudoTamano[item], gEtiqNudoEstilo[item], gEtiqNudoColor[item]};
        case kItemLinea:
            if (!fDentro(gEtiqLineaFuente, item)) return {};
            return {gEtiqLineaFuente[item], gEtiqLineaTamano[item], gEtiqLineaEstilo[item], gEtiqLineaColor[item]};
        case kItemTexto:
            if (!fDentro(gTextoFuente, item)) return {};
            return {gTextoFuente[item], gTextoTamano[item], gTextoEstilo[item], gTextoColor[item]};
        default: return {};
    }
}

void pFijarEstiloEtiqueta(std::int16_t tipo, long item, const EstiloEtiqueta& e) {
    switch (tipo) {
        case kItemNudo:
            if (!fDentro(gEtiqNudoFuente, item)) return;
            gEtiqNudoFuente[item] = e.fuente;
            gEtiqNudoTamano[item] = e.tamano;
            gEtiqNudoEstilo[item] = e.estilo;
            gEtiqNudoColor[item] = e.color;
            break;
        case kItemLinea:
            if (!fDentro(gEtiqLineaFuente, item)) return;
            gEtiqLineaFuente[item] = e.fuente;
            gEtiqLineaTamano[item] = e.tamano;
            gEtiqLineaEstilo[item] = e.estilo;
            gEtiqLineaColor[item] = e.color;
            break;
        case kItemTexto:
            if (!fDentro(gTextoFuente, item)) return;
            gTextoFuente[item] = e.fuente;
            gTextoTamano[item] = e.tamano;
            gTextoEstilo[item] = e.estilo;
            gTextoColor[item] = e.color;
            break;
        default: break;
    }
}

EstiloEtiqueta fEstiloElegido(const FuenteElegida& e) {
    return {e.nombre, fTamanoRedondeado(e.tamano),
            fCodigoEstiloFuente(FuenteLienzo{e.nombre, e.tamano, e.negrita, e.cursiva, e.subrayado}), e.color};
}

void pAceptarEtiqueta(std::int16_t tipo, long item, const std::string& texto, bool porDefecto,
                      const std::optional<FuenteElegida>& elegida) {
    // Starting from the label's present style makes the write below change nothing when neither
    // the default nor a dialog font applies. The default wins even if a font was also chosen.
    EstiloEtiqueta estilo = fEstiloEtiqueta(tipo, item);
    if (porDefecto) {
        estilo = fEstiloDefecto();
    } else if (elegida) {
        estilo = fEstiloElegido(*elegida);
    }
    pFijarEstiloEtiqueta(tipo, item, estilo);
    switch (tipo) {
        case kItemNudo:
            if (!fDentro(gEtiqNudoTexto, item)) return;
            gEtiqNudoTexto[item] = texto;
            // The text must already be in the table, because this call passes only the index and
            // the name is read from there.
            pActualizarNombreElem(kItemNudo, item);
            break;
        case kItemLinea:
            if (!fDentro(gEtiqLineaTexto, item)) return;
            gEtiqLineaTexto[item] = texto;
            pActualizarNombreElem(kItemLinea, item);
            break;
        case kItemTexto:
            if (!fDentro(gTextoTexto, item)) return;
            gTextoTexto[item] = texto;
            break;
        default: return;
    }
    pModificado();
}

void pActualizarNombreElem(std::int16_t tipo, long item) {
    // Generic because the record types differ and share only the nombre field. The count is
    // checked as well as the table's end, since a table can still hold a deleted record beyond its
    // count, which must not be renamed.
    auto nombrar = [](auto& registros, long cuenta, long n, const std::string& nombre) {
        if (n >= 1 && n <= cuenta && n <= registros.ultimo()) registros[n].nombre = nombre;
    };
    if (tipo == kItemNudo) {
        if (!fDentro(gEtiqNudoTexto, item) || item > gNumNudosDibujo) return;
        const std::string& nombre = gEtiqNudoTexto[item];
        const long n = gNroNudoEnClase[item];
        switch (gClaseNudo[item]) {
            case 3: nombrar(gCentrales, gNumCentrales, n, nombre); break;
            case 5: nombrar(gUsos, gNumUsos, n, nombre); break;
            case 6: nombrar(gRetornos, gNumRetornos, n, nombre); break;
            case 7: nombrar(gAcuiferos, gNumAcuiferos, n, nombre); break;
            case 8: nombrar(gAportaciones, gNumAportaciones, n, nombre); break;
            case 10: {
                // Reservoirs name their node by model node.
                const std::int16_t m = fNudoModeloDeRed(n);
                // The class number n is first turned into model node m, then the first reservoir
                // standing on m takes the name. With m at 0 or below the loop never starts, so a
                // reservoir whose nudo is 0 cannot be matched by accident.
                for (long e = 1; m > 0 && e <= gNumEmbalses && e <= gEmbalses.ultimo(); ++e)
                    if (gEmbalses[e].nudo == m) {
                        gEmbalses[e].nombre = nombre;
                        break;
                    }
                break;
            }
            default: break;
        }
    } else if (tipo == kItemLinea) {
        if (!fDentro(gEtiqLineaTexto, item) || item > gNumLineasDibujo) return;
        const std::string& nombre = gEtiqLineaTexto[item];
        const long n = fNumeroDeLinea(item);
        switch (gClaseLinea[item]) {
            case 1: nombrar(gCondu1, gNumCondu1, n, nombre); break;
            case 2: nombrar(gCondu2, gNumCondu2, n, nombre); break;
            case 3: nombrar(gCondu3, gNumCondu3, n, nombre); break;
            case 4: nombrar(gCondu4, gNumCondu4, n, nombre); break;
            case 5: nombrar(gCondu5, gNumCondu5, n, nombre); break;
            case 6: nombrar(gRetornos, gNumRetornos, n, nombre); break;
            case 7: nombrar(gRecargas, gNumRecargas, n, nombre); break;
            case 8: nombrar(gBombeos, gNumBombeos, n, nombre); break;
            case 10:
                // The entry, then its intake in its demand's record.
                nombrar(gTomas, gNumTomas, n, nombre);
                pGuardarTomaEnUso(n);
                break;
            default: break;
        }
    }
    // The element lists show the new name.
    pActualizarListaElementos();
}

// The count is raised before the tables are resized to it, so with 4 texts the new index is 5. The
// modified mark waits for pUbicarTextoNuevo, so adding a text and cancelling it sets no mark here.
long fAgregarTexto() {
    ++gNumTextos;
    pDimensionarTextos(gNumTextos);
    return gNumTextos;
}

// Drops whatever entry is last, so it must run before another text is added.
void pQuitarUltimoTexto() {
    if (gNumTextos < 1) return;
    --gNumTextos;
    pDimensionarTextos(gNumTextos);
}

void pUbicarTextoNuevo(long item, double x, double y, double tamSimbolo) {
    if (!fDentro(gTextoTexto, item)) return;
    gTextoVisible[item] = -1;
    if (gTextoFuente[item].empty()) gTextoFuente[item] = gFuenteDefecto;
    if (gTextoTamano[item] == 0) gTextoTamano[item] = gTamLetraDefecto;
    // The size must have its default by now, because the vertical offset uses it. A press at (100,
    // 200) with symbol size 10 and letter size 12 puts the text at (114, 206).
    gTextoPos(1, item) = tamSimbolo * 1.4 + x;
    gTextoPos(2, item) = 0.5 * gTextoTamano[item] + y;
    pModificado();
}

void pOcultarEtiqueta(std::int16_t tipo, long item) {
    // Only the visibility flag changes; the label's text and the element's name stay. A free text
    // matches neither branch and leaves the case unmarked.
    if (tipo == kItemNudo && fDentro(gEtiqNudoVisible, item)) {
        gEtiqNudoVisible[item] = 0;
        pModificado();
    } else if (tipo == kItemLinea && fDentro(gEtiqLineaVisible, item)) {
        gEtiqLineaVisible[item] = 0;
        pModificado();
    }
}

void pBorrarTexto(long item) {
    if (!fDentro(gTextoVisible, item)) return;
    // The entry and gNumTextos are left alone, so the other free texts keep their indices.
    gTextoVisible[item] = 0;
    pModificado();
}

}  // namespace velk
