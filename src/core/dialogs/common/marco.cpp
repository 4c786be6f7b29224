/*
 * Holds the window-free steps behind the element dialogs: finding the drawn element, updating its
 * label and name, and checking what was typed. fDibujadoDeElemento gives a drawn index, the form
 * in which pFijarElementoActual and pEscribirEtiqueta take an element, and its 0 for no match
 * passes through both without effect. The checks change no box themselves; they answer a message,
 * a replacement text or both. The current element lives in gTablasDialogos, which the functions
 * here share with the dialogs.
 */
#include "core/dialogs/common/marco.h"

#include "core/base/formato.h"
#include "core/base/grilla_texto.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/tablas.h"
#include "core/case/dibujo_esquema.h"
#include "core/dialogs/common/reglas.h"
#include "core/economics/seguir_lista.h"

namespace velk {

TablasDialogos gTablasDialogos;

// Assigns in place, so the references in marco.h that alias its fields stay bound to the same
// object.
void pReiniciarTablasDialogos() { gTablasDialogos = TablasDialogos{}; }

long fDibujadoDeElemento(std::int16_t tipo, std::int16_t clase, std::int16_t numero) {
    if (tipo == 2) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gClaseNudo[k] == clase && gNroNudoEnClase[k] == numero) return k;
    } else if (tipo == 1) {
        for (long k = 1; k <= gNumLineasDibujo; ++k)
            if (gClaseLinea[k] == clase && fNumeroDeLinea(k) == numero) return k;
    }
    return 0;
}

void pFijarElementoActual(long indice) {
    if (indice <= 0) return;
    gNroElemActual = gItemActual = static_cast<std::int16_t>(indice);
}

// Works on its own copy of the list, so the caller must take the returned one to see the new name.
std::vector<std::string> fNombresRefrescados(std::vector<std::string> nombres, std::int16_t numero,
                                             const std::string& nombre) {
    if (numero >= 1 && numero <= static_cast<long>(nombres.size()))
        nombres[static_cast<std::size_t>(numero - 1)] = nombre;
    return nombres;
}

void pEscribirEtiqueta(std::int16_t tipo, long indice, const std::string& nombre, bool visible) {
    if (indice < 1) return;
    if (tipo == 2 && indice <= gEtiqNudoTexto.ultimo()) {
        gEtiqNudoTexto[indice] = nombre;
        gEtiqNudoVisible[indice] = visible ? -1 : 0;
    } else if (tipo == 1 && indice <= gEtiqLineaTexto.ultimo()) {
        gEtiqLineaTexto[indice] = nombre;
        gEtiqLineaVisible[indice] = visible ? -1 : 0;
    }
}

void pTerminarAceptacion() {
    gModificado = -1;
    gExito = 1;
    // A new or renamed element shows in the element lists at once.
    pActualizarListaElementos();
}

// Uses the leading-number rule, so an empty or non-numeric text reads 0 and passes.
ControlCampo fValidarNoNegativo(const std::string& texto, int textoMensaje) {
    if (fNumeroInicial(texto) >= 0) return {};
    return {MensajeCampo{textoMensaje}, std::string()};
}

ControlCampo fValidarPrioridad(const std::string& texto, const std::string& anterior) {
    const double v = fNumeroTecleado(texto).value_or(0.0);
    // The sign is tested before wholeness, so "-1.5" answers the negative message, not the
    // fraction one. Text that cannot be read counts as 0.
    if (v < 0) return {MensajeCampo{1360}, std::string("0")};
    // The box shows the whole number the priority keeps, and that is what is saved.
    const auto n = fEnteroDeCampo(v);
    if (!n) return {fMensajeRechazo(fCampoEntero16(), v), anterior};
    ControlCampo c;
    c.texto = std::to_string(*n);
    return c;
}

CampoNumero fCampoEnteroControlado(bool conSigno) {
    CampoNumero c = fCampoDecimal(0, conSigno);
    c.entero = true;
    return c;
}

CampoNumero fCampoPrioridad() {
    CampoNumero c = fCampoEnteroControlado(true);
    c.maximo = 32767;
    return c;
}

// Both limits are accepted: with 0 to 100, "100" passes and "100.5" is refused.
ControlCampo fValidarEnRango(const std::string& texto, double minimo, double maximo, int textoMensaje,
                             const std::string& reinicio) {
    const double v = fNumeroInicial(texto);
    if (v >= minimo && v <= maximo) return {};
    return {MensajeCampo{textoMensaje}, reinicio};
}

bool pMultiplicarMensuales(CeldasGrilla& g, const std::string& factor, int fila, int colIni, int colFin) {
    // The factor is read before any cell is touched, so a refused one leaves no half-multiplied
    // row.
    const auto leido = fNumeroTecleado(factor);
    if (!leido) return false;
    const double k = *leido;
    for (int c = colIni; c <= colFin && c < g.fCols(); ++c) {
        const double v = g.fValor(fila, c) * k;
        // The full product goes in as the number; only the text beside it is cut to the shown
        // decimals.
        g.pFijarValor(fila, c, v, fTextoCeldaSegunAncho(v));
    }
    return true;
}

std::optional<MensajeCampo> fControlarOrdenTabla(const std::function<double(int, int)>& valor, std::int16_t modo,
                                                 int filaIni, int filaFin, int colIni, int colFin,
                                                 bool optimizacion) {
    if (fOrdenTablaCorrecto(valor, modo, filaIni, filaFin, colIni, colFin, optimizacion)) return std::nullopt;
    return MensajeCampo{1363};
}

}  // namespace velk
