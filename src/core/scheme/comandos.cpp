#include "core/scheme/comandos.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/capacidad.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/etiquetas.h"
#include "core/scheme/modos.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/quitar_dibujo.h"
#include "core/scheme/reglas.h"
#include "core/scheme/registros_borrar.h"
#include "core/scheme/trazado.h"

namespace velk {

namespace {

ElementoDibujo& Sel() { return gTablasEdicion.seleccion; }
ElementoDibujo& Copia() { return gTablasEdicion.copia; }

void pSeguir(ElementoDibujo& x, const ElementoDibujo& quitado) {
    if (x.tipo != quitado.tipo || x.clase != quitado.clase) return;
    if (x.numero == quitado.numero) x = {};
    else if (x.numero > quitado.numero) --x.numero;
}

}  // namespace

// --- Selection ---

void pSeleccionar(std::int16_t tipo, long indice) { Sel() = fElementoDeIndice(tipo, indice); }
long fIndiceSeleccionado() { return fIndiceDeElemento(Sel()); }
const ElementoDibujo& fSeleccion() { return Sel(); }

std::int16_t fElegirPorDistancia(long nudo, double dNudo, long linea, double dLinea) {
    if (nudo == 0 && linea == 0) return 0;
    if (nudo != 0 && (linea == 0 || dLinea >= dNudo)) {
        pSeleccionar(2, nudo);
        return 2;
    }
    pSeleccionar(1, linea);
    return 1;
}

void pElementoQuitado(const ElementoDibujo& e) {
    pSeguir(Sel(), e);
    pSeguir(Copia(), e);
    // The lines of a symbol's own carry its number.
    if (e.tipo == 2)
        for (std::int16_t clase : {6, 9, 11, 12})
            if (fClaseNudoDeElemento(clase) == e.clase) {
                pSeguir(Sel(), {1, clase, e.numero});
                pSeguir(Copia(), {1, clase, e.numero});
            }
}

void pOlvidarSeleccionYCopia() {
    Sel() = {};
    Copia() = {};
}

void pOlvidarSeleccionYCopia(std::int16_t tipo, std::int16_t clase) {
    for (ElementoDibujo* x : {&Sel(), &Copia()})
        if (x->tipo == tipo && x->clase == clase) *x = {};
}

bool pNumerarNudosModeloEditando() {
    const bool movidos = pNumerarNudosModelo();
    pOlvidarSeleccionYCopia(2, 10);
    return movidos;
}

// --- Dragging ---

void pMoverNudo(long nudo, double x, double y) {
    if (nudo < 1 || nudo > gNumNudosDibujo) return;
    const double xo = gCoordNudos(1, nudo), yo = gCoordNudos(2, nudo);
    gCoordNudos(1, nudo) = x;
    gCoordNudos(2, nudo) = y;
    pMoverExtremosLineas(xo, yo, x, y);
    gEtiqNudoPos(1, nudo) += x - xo;
    gEtiqNudoPos(2, nudo) += y - yo;
    gModificado = -1;
}

namespace {

// Why drawn node `nudo` does not take the end `punto` of line `linea` as a press that
// draws a line would, in the words of a refused end press (nothing when it takes it):
// not the node of the other end, a class the end may lie on, a start only where a
// line may start (not at a final node), and no more lines in that direction than the
// node takes, the line itself not counted (so an element keeps one line of each of
// its own classes); a demand counts its intakes as a new line's end press does. The
// line stays as it was.
std::optional<std::string> fMotivoExtremoRechazado(long linea, std::int16_t punto, long nudo) {
    if (gMzInciLineasDibujo(punto == 1 ? 2 : 1, linea) == nudo) return fTexto(3540);
    if (!fConexionPermitida(linea, punto, nudo)) return fTexto(punto == 1 ? 3541 : 3542);
    if (punto == 1 && fEsFinalDibujado(nudo)) return fTexto(3545);
    // The start leaves the node (outgoing), the end comes into it (incoming).
    const std::int16_t c = gClaseNudo[nudo];
    if (c >= 1 && c <= 10 && fLimiteConexiones(punto == 1 ? 2 : 1, nudo, 0, linea)) return std::nullopt;
    if (punto == 6 && c == 5) return fMotivoUsoSinTomas(nudo);
    return fTexto(punto == 1 ? 3544 : 3543);
}

}  // namespace

bool fSoltarExtremoLinea(long linea, std::int16_t punto, long nudo) {
    if (linea < 1 || linea > gNumLineasDibujo || nudo < 1 || nudo > gNumNudosDibujo) return false;
    if (punto != 1 && punto != 6) return false;
    if (const auto motivo = fMotivoExtremoRechazado(linea, punto, nudo)) {
        fMensaje(*motivo, Botones::Aceptar, Icono::Informacion, fTexto(1351));
        return false;
    }
    const CambioCaso cambio;
    const bool eraSeleccion = Sel() == fElementoDeIndice(1, linea);
    const bool eraCopia = Copia() == fElementoDeIndice(1, linea);
    // The element a line of its own leaves keeps the node the line showed; one whose
    // line's other end moves keeps its record, which the save brings up to the line.
    pNudoDeLineaAlElemento(linea, punto == 1 ? 1 : 2);
    gMzInciLineasDibujo(punto == 1 ? 1 : 2, linea) = static_cast<std::int16_t>(nudo);
    const long k = punto == 1 ? 1 : 11;
    gPuntosLineas(k, linea) = gCoordNudos(1, nudo);
    gPuntosLineas(k + 1, linea) = gCoordNudos(2, nudo);
    // Moved onto another element, the line is that element's: so is the record it
    // writes at the next save.
    pNumerarLineasDeElementos();
    if (eraSeleccion) Sel() = fElementoDeIndice(1, linea);
    if (eraCopia) Copia() = fElementoDeIndice(1, linea);
    pRecontarLineasEnNudos();
    fMensaje(std::string("El cambio de inicio o fin sólo se ha hecho en el dibujo,") + "\r" +
                 " y recién se hará efectivo cuando guarde el archivo." + "\r" +
                 "Si lo desea puede guardar el caso ahora.",
             Botones::Aceptar, Icono::Informacion, fTexto(1351));
    gModificado = -1;
    return true;
}

void pMoverPuntoLinea(long linea, std::int16_t punto, double x, double y) {
    if (linea < 1 || linea > gNumLineasDibujo || punto < 2 || punto > 5) return;
    gPuntosLineas(2 * punto - 1, linea) = x;
    gPuntosLineas(2 * punto, linea) = y;
    gModificado = -1;
}

// --- Delete ---

namespace {
bool fTieneConexiones(long n);
}  // namespace

bool fComandoBorrar() {
    const long i = fIndiceSeleccionado();
    if (i == 0) return false;
    if (fMensaje(fTexto(1738) + "\r" + fTexto(1739), Botones::SiNo, Icono::Exclamacion, fTexto(1351)) !=
        Respuesta::Si)
        return false;
    // A refused deletion changes nothing, not even the modified mark: the deletion
    // marks the case modified when it happens.
    // A node on which lines end cannot go.
    if (Sel().tipo != 1 && fTieneConexiones(i)) {
        fMensaje(fTexto(1413), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    return pBorrarElemento();
}

void pMoverLinea(long desde, long hacia) {
    for (long k = 1; k <= 12; ++k) gPuntosLineas(k, hacia) = gPuntosLineas(k, desde);
    gNroLineaEnClase[hacia] = gNroLineaEnClase[desde];
    gClaseLinea[hacia] = gClaseLinea[desde];
    gMzInciLineasDibujo(1, hacia) = gMzInciLineasDibujo(1, desde);
    gMzInciLineasDibujo(2, hacia) = gMzInciLineasDibujo(2, desde);
    gColorLinea[hacia] = gColorLinea[desde];
    gEtiqLineaTexto[hacia] = gEtiqLineaTexto[desde];
    gEtiqLineaTamano[hacia] = gEtiqLineaTamano[desde];
    gEtiqLineaFuente[hacia] = gEtiqLineaFuente[desde];
    gEtiqLineaVisible[hacia] = gEtiqLineaVisible[desde];
    gEtiqLineaPos(1, hacia) = gEtiqLineaPos(1, desde);
    gEtiqLineaPos(2, hacia) = gEtiqLineaPos(2, desde);
    gEtiqLineaColor[hacia] = gEtiqLineaColor[desde];
    gEtiqLineaEstilo[hacia] = gEtiqLineaEstilo[desde];
    if (desde <= gTomaDeLinea.ultimo()) gTomaDeLinea[hacia] = gTomaDeLinea[desde];
}

void pMoverNudoTabla(long desde, long hacia) {
    gCoordNudos(1, hacia) = gCoordNudos(1, desde);
    gCoordNudos(2, hacia) = gCoordNudos(2, desde);
    gNroNudoEnClase[hacia] = gNroNudoEnClase[desde];
    gClaseNudo[hacia] = gClaseNudo[desde];
    gColorNudo[hacia] = gColorNudo[desde];
    gEtiqNudoTexto[hacia] = gEtiqNudoTexto[desde];
    gEtiqNudoVisible[hacia] = gEtiqNudoVisible[desde];
    gEtiqNudoFuente[hacia] = gEtiqNudoFuente[desde];
    gEtiqNudoTamano[hacia] = gEtiqNudoTamano[desde];
    gEtiqNudoPos(1, hacia) = gEtiqNudoPos(1, desde);
    gEtiqNudoPos(2, hacia) = gEtiqNudoPos(2, desde);
    gEtiqNudoColor[hacia] = gEtiqNudoColor[desde];
    gEtiqNudoEstilo[hacia] = gEtiqNudoEstilo[desde];
}

void pQuitarLineaDibujo(long l) {
    const long cuenta = gNumLineasDibujo;
    for (long i = l + 1; i <= cuenta; ++i) pMoverLinea(i, i - 1);
    // The last entry is free again.
    for (long k = 1; k <= 12; ++k) gPuntosLineas(k, cuenta) = 0;
    gClaseLinea[cuenta] = gNroLineaEnClase[cuenta] = 0;
    gMzInciLineasDibujo(1, cuenta) = gMzInciLineasDibujo(2, cuenta) = 0;
    gEtiqLineaTexto[cuenta].clear();
    gNumLineasDibujo = static_cast<std::int32_t>(cuenta - 1);
}

// Taken out one by one, each removal moves the later entries down one place and
// clears part of the last one; the rest of every freed place keeps what the last
// entry held, which is the drawing's last entry throughout (taken from the first,
// it is never moved and only goes last). So the kept entries move down to their new
// places, and every freed place gets the last entry's values, then the clearing.
void pQuitarLineasDibujo(const std::function<bool(long)>& quitar) {
    const long cuenta = gNumLineasDibujo;
    long nuevo = 0;
    for (long i = 1; i <= cuenta; ++i) {
        if (quitar(i)) continue;
        if (++nuevo != i) pMoverLinea(i, nuevo);
    }
    if (nuevo == cuenta) return;
    // The last place is cleared last: the others are copied from it.
    for (long i = nuevo + 1; i <= cuenta; ++i) {
        if (i != cuenta) pMoverLinea(cuenta, i);
        for (long k = 1; k <= 12; ++k) gPuntosLineas(k, i) = 0;
        gClaseLinea[i] = gNroLineaEnClase[i] = 0;
        gMzInciLineasDibujo(1, i) = gMzInciLineasDibujo(2, i) = 0;
        gEtiqLineaTexto[i].clear();
    }
    gNumLineasDibujo = static_cast<std::int32_t>(nuevo);
}

void pQuitarNudosDibujo(const std::function<bool(long)>& quitar) {
    const long cuenta = gNumNudosDibujo;
    // quitados[k]: the nodes taken out before node k; a line end at k ends at
    // k - quitados[k] (one at a node taken out keeps pointing where that leaves it).
    std::vector<long> quitados(static_cast<std::size_t>(cuenta) + 2, 0);
    long nuevo = 0, antes = 0;
    for (long i = 1; i <= cuenta; ++i) {
        quitados[static_cast<std::size_t>(i)] = antes;
        if (quitar(i)) {
            ++antes;
            continue;
        }
        if (++nuevo != i) pMoverNudoTabla(i, nuevo);
    }
    if (nuevo == cuenta) return;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        for (long f = 1; f <= 2; ++f) {
            const long v = gMzInciLineasDibujo(f, i);
            if (v > 0) gMzInciLineasDibujo(f, i) = static_cast<std::int16_t>(v - (v <= cuenta ? quitados[static_cast<std::size_t>(v)] : antes));
        }
    for (long i = nuevo + 1; i <= cuenta; ++i) {
        if (i != cuenta) pMoverNudoTabla(cuenta, i);
        gCoordNudos(1, i) = gCoordNudos(2, i) = 0;
        gClaseNudo[i] = gNroNudoEnClase[i] = 0;
        gEtiqNudoTexto[i].clear();
    }
    gNumNudosDibujo = static_cast<std::int32_t>(nuevo);
}

void pQuitarNudoDibujo(long n) {
    const long cuenta = gNumNudosDibujo;
    for (long i = n + 1; i <= cuenta; ++i) pMoverNudoTabla(i, i - 1);
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        for (long f = 1; f <= 2; ++f)
            if (gMzInciLineasDibujo(f, i) > n) --gMzInciLineasDibujo(f, i);
    gCoordNudos(1, cuenta) = gCoordNudos(2, cuenta) = 0;
    gClaseNudo[cuenta] = gNroNudoEnClase[cuenta] = 0;
    gEtiqNudoTexto[cuenta].clear();
    gNumNudosDibujo = static_cast<std::int32_t>(cuenta - 1);
}

namespace {

bool fBorrarLinea(long l) {
    const ElementoDibujo e = fElementoDeIndice(1, l);
    if (!pBorrarElementosFIS(l, 1)) return false;
    if (e.clase >= 1 && e.clase <= 30 && gNumLineasPorClase[e.clase] > 0) --gNumLineasPorClase[e.clase];
    // The later lines of a class with records of its own follow their records down
    // (a simulation case's intake lines already did, with the intake list); a
    // return's discharge or a connection keeps its element's number.
    const long cuenta = gNumLineasDibujo;
    if (!fLineaDeElemento(e.clase) && !(e.clase == 10 && gModo == "Sim"))
        for (long i = 1; i <= cuenta; ++i)
            if (i != l && gClaseLinea[i] == e.clase && gNroLineaEnClase[i] > e.numero) --gNroLineaEnClase[i];
    pQuitarLineaDibujo(l);
    pRecontarLineasEnNudos();
    pElementoQuitado(e);
    gModificado = -1;
    return true;
}

bool fTieneConexiones(long n) {
    const double x = gCoordNudos(1, n), y = gCoordNudos(2, n);
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        if (gMzInciLineasDibujo(1, i) == n || gMzInciLineasDibujo(2, i) == n) return true;
        if ((gPuntosLineas(1, i) == x && gPuntosLineas(2, i) == y) ||
            (gPuntosLineas(11, i) == x && gPuntosLineas(12, i) == y))
            return true;
    }
    return false;
}

bool fBorrarNudo(long n) {
    if (fTieneConexiones(n)) {
        fMensaje(fTexto(1413), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    const ElementoDibujo e = fElementoDeIndice(2, n);
    if (!pBorrarElementosFIS(n, 2)) return false;
    if (e.clase == 10) {
        // Kinds and variants of the later network nodes one number down.
        const long red = gNumNudosPorClase[10];
        for (long j = e.numero + 1; j <= red; ++j) {
            gTipoNudoRed(0, j - 1) = gTipoNudoRed(0, j);
            gTipoNudoRed(1, j - 1) = gTipoNudoRed(1, j);
        }
        if (red >= 1) gTipoNudoRed(0, red) = gTipoNudoRed(1, red) = 0;
    }
    if (e.clase >= 1 && e.clase <= 10 && gNumNudosPorClase[e.clase] > 0) --gNumNudosPorClase[e.clase];
    const long cuenta = gNumNudosDibujo;
    for (long i = 1; i <= cuenta; ++i)
        if (i != n && gClaseNudo[i] == e.clase && gNroNudoEnClase[i] > e.numero) --gNroNudoEnClase[i];
    pQuitarNudoDibujo(n);
    // The lines of the later elements of its class take their elements' new numbers.
    pNumerarLineasDeElementos();
    pRecontarLineasEnNudos();
    pElementoQuitado(e);
    gModificado = -1;
    return true;
}

}  // namespace

bool pBorrarElemento() {
    const long i = fIndiceSeleccionado();
    if (i == 0) return false;
    const CambioCaso cambio;
    return Sel().tipo == 1 ? fBorrarLinea(i) : fBorrarNudo(i);
}

std::vector<long> fLineasSinConectar() {
    std::vector<long> v;
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        const long s = gMzInciLineasDibujo(1, i), e = gMzInciLineasDibujo(2, i);
        if (s < 1 || s > gNumNudosDibujo || e < 1 || e > gNumNudosDibujo) v.push_back(i);
    }
    return v;
}

// --- Align ---

bool pAlinearLinea() {
    const long l = fIndiceSeleccionado();
    if (l == 0 || Sel().tipo != 1) return false;
    pFijarPuntosLinea(l, gPuntosLineas(1, l), gPuntosLineas(2, l), gPuntosLineas(11, l), gPuntosLineas(12, l));
    gModificado = -1;
    return true;
}

// --- Copy and paste ---

void pCopiarElemento(bool marcar) {
    if (Sel().fVacio()) return;
    Copia() = Sel();
    if (marcar) gModificado = -1;
}

bool fHayCopia() { return !Copia().fVacio(); }

long fPegarElemento(double x, double y, const OpcionesNuevoElemento& op) {
    const long s = fIndiceDeElemento(Copia());
    if (s == 0) return 0;
    const CambioCaso cambio;
    const std::int16_t clase = Copia().clase;
    const std::int16_t b = Copia().numero;
    if (Copia().tipo == 2) {
        if (!fHayLugarNudo()) return 0;
        const std::int16_t copiaDe = fNumeroRegistro(2, s);
        const std::string nombre = fNombreRegistro(2, s);
        const long n = gNumNudosDibujo + 1;
        gNumNudosDibujo = static_cast<std::int32_t>(n);
        gClaseNudo[n] = gNroClaseNudo = clase;
        const std::int16_t cuenta = ++gNumNudosPorClase[clase];
        if (clase == 10) {
            gTipoNudoRed(0, cuenta) = gTipoNudoRed(0, b);
            gTipoNudoRed(1, cuenta) = gTipoNudoRed(1, b);
        }
        gNroNudoEnClase[n] = cuenta;
        gCoordNudos(1, n) = std::nearbyint(x);
        gCoordNudos(2, n) = std::nearbyint(y);
        gColorNudo[n] = gColorNudo[s];
        gModoDialogo = "Agregar";
        const bool queda = pCrearElementoPuntual(n, copiaDe, nombre, op, s);
        gModoDialogo = "Mostrar";
        // A paste marks the case modified, also when its dialog was cancelled.
        gModificado = -1;
        return queda ? n : 0;
    }
    const bool sim = gModo == "Sim";
    if (clase == 6 || clase == 9 || clase == 11 || clase == 12 || (clase == 10 && !sim)) {
        fMensaje(fTexto(1736) + "\r" + fTexto(1737), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return 0;
    }
    if (!fHayLugarLinea()) return 0;
    const std::string nombre = fNombreRegistro(1, s);
    // The copy is a new element of its class: a number that no record has yet.
    const std::int16_t numero = fNumeroLineaNueva(clase);
    const long l = gNumLineasDibujo + 1;
    gNumLineasDibujo = static_cast<std::int32_t>(l);
    gClaseLinea[l] = gNroClaseLinea = clase;
    ++gNumLineasPorClase[clase];
    gNroLineaEnClase[l] = numero;
    for (long k = 1; k <= 12; ++k) gPuntosLineas(k, l) = gPuntosLineas(k, s) + (k % 2 == 0 ? op.tamSimbolo : 0.0);
    // A pasted line is attached to no node until its ends are dropped on nodes.
    gMzInciLineasDibujo(1, l) = gMzInciLineasDibujo(2, l) = 0;
    // The dialogs see a paste in "Agregar" mode, a simulation case's line as a copy.
    gModoDialogo = "Agregar";
    if (sim) gPegando = -1;
    const bool aceptada = pCrearElementoLineal(l, b, nombre, op, s);
    gModoDialogo = "Mostrar";
    gPegando = 0;
    gModificado = -1;
    if (!aceptada) {
        pQuitarUltimaLinea(false);
        return 0;
    }
    pColocarEtiquetaLinea(l, op);
    return l;
}

// --- Search and editing ---

std::int16_t fClaseNudoDeClase(std::int16_t codigo) {
    switch (codigo) {
        case 1: return 7;
        case 2: return 8;
        case 4: return 3;
        case 10: case 11: return 10;
        case 13: return 6;
        case 15: return 5;
        default: return 0;
    }
}

std::int16_t fClaseLineaDeClase(std::int16_t codigo) {
    switch (codigo) {
        case 3: return 8;
        case 5: case 6: case 7: case 8: case 9: return static_cast<std::int16_t>(codigo - 4);
        case 12: return 7;
        case 14: return 10;
        default: return 0;
    }
}

long fBuscarElem(std::int16_t codigo, std::int16_t numero) {
    Sel() = {};
    if (codigo < 1 || codigo > 15) return 0;
    if (const std::int16_t cn = fClaseNudoDeClase(codigo); cn != 0) {
        long i = 0, r = 0;
        for (long j = 1; j <= gNumNudosDibujo; ++j) {
            if (gClaseNudo[j] != cn) continue;
            ++i;
            if (cn == 10 && i <= gTipoNudoRed.ultimo2() && gTipoNudoRed(0, i) == 2) {
                ++r;
                const std::int16_t modelo = fNudoModeloDeRed(i);  // the table goes by model node
                if (codigo == 10 && modelo <= gEmbalseDeNudo.ultimo() && gEmbalseDeNudo[modelo] == numero) {
                    pSeleccionar(2, j);
                    return j;
                }
                continue;
            }
            if (codigo != 10 && numero == gNroNudoEnClase[j] - r) {
                pSeleccionar(2, j);
                return j;
            }
        }
        return 0;
    }
    const long i = fLineaDeNumero(fClaseLineaDeClase(codigo), numero);
    if (i != 0) pSeleccionar(1, i);
    return i;
}

std::int16_t fNumeroDeEntrada(const std::string& texto, std::int16_t lista) {
    const long largo = static_cast<long>(texto.size());
    // Positions are 1-based as in the list texts' description.
    auto buscar = [&](long desde) -> long {
        const auto p = texto.find("- ", static_cast<std::size_t>(desde - 1));
        return p == std::string::npos ? 0 : static_cast<long>(p) + 1;
    };
    long s = 1;
    long p = buscar(s);
    while (p > 0 && largo - p > 4) {
        s = p + 1;
        p = buscar(s);
    }
    const long q = p > 0 ? p : s - 1;
    double v = 0;
    if (lista == 0) v = fVal(texto.substr(0, q > 0 ? static_cast<std::size_t>(q - 1) : 0));
    else if (q >= 1 && largo - q - 1 >= 0) v = fVal(texto.substr(static_cast<std::size_t>(q + 1)));
    v = std::nearbyint(v);
    if (v > 32767 || v < -32768) return 0;
    return static_cast<std::int16_t>(v);
}

bool fCentroSeleccion(double& x, double& y) {
    const long i = fIndiceSeleccionado();
    if (i == 0) return false;
    if (Sel().tipo == 2) {
        x = gCoordNudos(1, i);
        y = gCoordNudos(2, i);
    } else {
        x = (gPuntosLineas(5, i) + gPuntosLineas(7, i)) / 2;
        y = (gPuntosLineas(6, i) + gPuntosLineas(8, i)) / 2;
    }
    return true;
}

namespace {

std::map<long, DialogoEdicion>& fDialogosEdicion() {
    static std::map<long, DialogoEdicion> d;
    return d;
}

long fClaveEdicion(std::int16_t tipo, std::int16_t clase, std::int16_t tipoRed) {
    return tipo * 10000L + clase * 10L + (clase == 10 ? tipoRed : 0);
}

std::int16_t fTipoRedDe(long nudo) {
    const long m = gNroNudoEnClase[nudo];
    return (gClaseNudo[nudo] == 10 && m <= gTipoNudoRed.ultimo2()) ? gTipoNudoRed(0, m) : std::int16_t{0};
}

}  // namespace

void pRegistrarDialogoEdicion(std::int16_t tipo, std::int16_t clase, std::int16_t tipoRed, DialogoEdicion d) {
    const long k = fClaveEdicion(tipo, clase, fTipoNudoFinal(tipoRed) ? std::int16_t{1} : tipoRed);
    if (d) fDialogosEdicion()[k] = std::move(d);
    else fDialogosEdicion().erase(k);
}

std::int16_t fPosicionEnDialogo(std::int16_t tipo, long indice) {
    if (tipo == 1) {
        if (indice < 1 || indice > gNumLineasDibujo) return -1;
        const std::int16_t c = gClaseLinea[indice];
        const bool conDialogo = (c >= 1 && c <= 5) || c == 7 || c == 8 || (c == 10 && gModo == "Sim");
        if (!conDialogo) return -1;
        // The intake dialog lists the intakes demand by demand. A line on no intake
        // yet keeps its own number: the dialog refuses to show it.
        if (c == 10) {
            const TomaEnUso t = fTomaDeLinea(indice);
            if (const long orden = fOrdenDeToma(t.uso, t.posicion); orden > 0) return static_cast<std::int16_t>(orden - 1);
        }
        return static_cast<std::int16_t>(gNroLineaEnClase[indice] - 1);
    }
    if (tipo != 2 || indice < 1 || indice > gNumNudosDibujo) return -1;
    const std::int16_t c = gClaseNudo[indice];
    if (c == 4 || c == 9) return -1;
    const std::int16_t b = gNroNudoEnClase[indice];
    if (c == 2 && (gTipoEsquema == "red" || gTipoEsquema == "re2")) {
        // In a scheme read from outside the reservoir list follows the reservoirs' own nodes.
        for (long i = 1; i <= gNumEmbalses && i <= gEmbalses.ultimo(); ++i)
            if (gEmbalses[i].nudo == b) return static_cast<std::int16_t>(i - 1);
    }
    if (c != 10) return static_cast<std::int16_t>(b - 1);
    const std::int16_t k = fTipoRedDe(indice);
    if (k != 1 && k != 2 && k != 4) return -1;
    // fNumeroRegistro gives the reservoir number or the plain-node number (finals included).
    return static_cast<std::int16_t>(fNumeroRegistro(2, indice) - 1);
}

bool fEditarSeleccion() {
    const long i = fIndiceSeleccionado();
    if (i == 0) return false;
    const std::int16_t pos = fPosicionEnDialogo(Sel().tipo, i);
    if (pos < 0) return false;
    std::int16_t k = Sel().tipo == 2 ? fTipoRedDe(i) : std::int16_t{0};
    if (fTipoNudoFinal(k)) k = 1;
    const auto it = fDialogosEdicion().find(fClaveEdicion(Sel().tipo, Sel().clase, k));
    if (it == fDialogosEdicion().end()) return false;
    gModoDialogo = "Mostrar";
    return it->second(i, pos);
}

}  // namespace velk
