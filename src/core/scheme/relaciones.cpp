#include "core/scheme/relaciones.h"

#include <optional>
#include <string>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/geometria.h"
#include "core/scheme/dibujo.h"

namespace velk {

namespace {

// Drawing node classes the relations reach.
constexpr std::int16_t kClaseUso = 5;
constexpr std::int16_t kClaseRetorno = 6;
constexpr std::int16_t kClaseAcuifero = 7;
constexpr std::int16_t kClaseNudoRed = 10;

std::optional<PuntoLienzo> fNudo(std::int16_t clase, long numero) {
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        if (gClaseNudo[i] == clase && gNroNudoEnClase[i] == numero) return PuntoLienzo{gCoordNudos(1, i), gCoordNudos(2, i)};
    return std::nullopt;
}

// The drawn network node of model node `m` (the two numbers differ once a final node
// is drawn before it).
std::optional<PuntoLienzo> fNudoModelo(std::int16_t m) { return fNudo(kClaseNudoRed, fRedDeNudoModelo(m)); }

std::optional<PuntoLienzo> fPunto3DeLinea(std::int16_t clase, long numero) {
    for (long j = 1; j <= gNumLineasDibujo; ++j)
        if (gClaseLinea[j] == clase && fNumeroDeLinea(j) == numero) return PuntoLienzo{gPuntosLineas(5, j), gPuntosLineas(6, j)};
    return std::nullopt;
}

// Point 3 of the drawn line of intake k of demand j, wherever it stands among the
// intake lines.
std::optional<PuntoLienzo> fPunto3DeToma(std::int16_t j, std::int16_t k) {
    const long l = fLineaDeToma(j, k);
    if (l == 0) return std::nullopt;
    return PuntoLienzo{gPuntosLineas(5, l), gPuntosLineas(6, l)};
}

class Constructor {
public:
    explicit Constructor(NombreCapa nombreCapa) : nombreCapa_(nombreCapa) {}

    void pRelacion(std::int16_t clase, std::optional<PuntoLienzo> inicio, std::optional<PuntoLienzo> fin,
                   std::int16_t capa) {
        // The table ends at its capacity: further relations are left out.
        if (gNumLineasSec >= kMaxElemDibujo) return;
        long n = ++gNumLineasSec;
        gNroClaseLinea = clase;
        gTipoLineaAux[n] = clase;
        ++gNumLineasPorClase[clase];
        gNroLineaSecEnClase[n] = gNumLineasPorClase[clase];
        if (!inicio || !fin) {
            gNumLineasSec = n - 1;
            pMensaje("Problema en la identificación de inicio o fin de línea secundaria.", Botones::Aceptar,
                     Icono::Exclamacion, fTexto(1350));
            return;
        }
        PuntosLinea p;
        pFijarExtremosLinea(inicio->x, inicio->y, fin->x, fin->y, p);
        for (long k = 1; k <= 6; ++k) {
            gPuntosLineasSec(2 * k - 1, n) = p[k].x;
            gPuntosLineasSec(2 * k, n) = p[k].y;
        }
        if (nombreCapa_) {
            gCapaLineaAux.redimPreservar(n);
            gCapaLineaAux[n] = nombreCapa_(capa);
        }
    }

private:
    NombreCapa nombreCapa_;
};

}  // namespace

void pCalcularLineasSecundarias(NombreCapa nombreCapa) {
    gPuntosLineasSec.redim(12, kMaxElemDibujo);
    gTipoLineaAux.redim(kMaxElemDibujo);
    gNroLineaSecEnClase.redim(kMaxElemDibujo);
    gNumLineasSec = 0;
    for (long c = 21; c <= 29; ++c) gNumLineasPorClase[c] = 0;
    Constructor b(nombreCapa);

    if (gModo == "Sim") {
        for (long i = 1; i <= gNumEmbalses; ++i) {
            const auto& e = gEmbalses[i];
            if (e.nudoVertido > 0 && e.nudoVertido != e.nudo)
                b.pRelacion(21, fNudoModelo(e.nudo), fNudoModelo(e.nudoVertido), kCapaRetornos);
            if (e.accionInfiltracion > 0 && e.acuiferoInfiltracion > 0)
                b.pRelacion(22, fNudoModelo(e.nudo), fNudo(kClaseAcuifero, e.acuiferoInfiltracion), kCapaFiltraciones);
        }
        // A conduit or an intake that no line draws (a case kept without its row)
        // has no relation to draw: it starts on its line.
        for (long i = 1; i <= gNumCondu2; ++i) {
            const auto& c = gCondu2[i];
            if (c.accionInfiltracion != 0 && c.acuiferoInfiltracion != 0)
                if (const auto p3 = fPunto3DeLinea(2, i))
                    b.pRelacion(23, p3, fNudo(kClaseAcuifero, c.acuiferoInfiltracion), kCapaFiltracionesCond);
        }
        for (long i = 1; i <= gNumCondu3; ++i) {
            const auto& c = gCondu3[i];
            if (c.acuiferoInfiltracion != 0)
                if (const auto p3 = fPunto3DeLinea(3, i))
                    b.pRelacion(24, p3, fNudo(kClaseAcuifero, c.acuiferoInfiltracion), kCapaFiltracionesCond);
        }
        for (long j = 1; j <= gNumUsos; ++j) {
            const auto& u = gUsos[j];
            if (u.accionRecarga != 0 && u.acuiferoRecarga != 0)
                b.pRelacion(25, fNudo(kClaseUso, j), fNudo(kClaseAcuifero, u.acuiferoRecarga), kCapaAcuiferos);
            if (u.accionBombeo != 0 && u.acuiferoBombeo != 0) {
                // The counter only tells whether the case has demand pumpings: it
                // grows at every build and stops at its largest value, never wrapping
                // round to 0.
                if (gCuentasEspeciales[6] < INT16_MAX) ++gCuentasEspeciales[6];
                b.pRelacion(26, fNudo(kClaseAcuifero, u.acuiferoBombeo), fNudo(kClaseUso, j), kCapaAcuiferos);
            }
            for (long k = 1; k <= u.numTomas; ++k) {
                const auto& t = u.tomas[k];
                if (t.retorno == 0) continue;
                if (const auto p3 = fPunto3DeToma(static_cast<std::int16_t>(j), static_cast<std::int16_t>(k)))
                    b.pRelacion(27, p3, fNudo(kClaseRetorno, t.retorno), kCapaRetornos);
            }
        }
    } else if (gModo == "Opti") {
        for (long i = 1; i <= gNumUsos; ++i) {
            std::int16_t retorno = i <= gUsos.ultimo() ? gUsos[i].retornoOpt : 0;
            double coef = i <= gUsos.ultimo() ? gUsos[i].coefRetornoOpt : 0;
            if (coef != 0 && retorno != 0)
                b.pRelacion(29, fNudo(kClaseUso, i), fNudo(kClaseRetorno, retorno), kCapaRetornos);
        }
    }
}

}  // namespace velk
