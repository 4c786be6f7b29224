#include "core/scheme/registros_borrar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

namespace {

struct Rechazo {
    const char* literal;  // fixed text, when `texto` is 0
    int texto;
    int titulo;
    Icono icono;
};

std::string fTextoRechazo(const Rechazo& r) { return r.texto != 0 ? fTexto(r.texto) : std::string(r.literal); }

// Entry `desde` of a per-element table onto entry `hacia`, when the table holds it.
template <class T>
void pMoverEntrada(Arreglo<T>& a, long desde, long hacia) {
    if (desde < 0 || desde > a.ultimo()) return;
    if (hacia > a.ultimo()) a.redimPreservar(hacia);
    a[hacia] = T(a[desde]);
}

// Row `desde` of a per-element table (element, column) onto row `hacia`.
template <class T>
void pMoverFila(Matriz<T>& m, long desde, long hacia) {
    if (desde < 0 || desde > m.ultimo1()) return;
    if (hacia > m.ultimo1()) m.redimPreservar(hacia, m.ultimo2());
    for (long j = 0; j <= m.ultimo2(); ++j) m(hacia, j) = m(desde, j);
}

// Entries after `k` up to `hasta` one place down.
template <class T>
void pCerrarHueco(Arreglo<T>& a, long k, long hasta) {
    hasta = std::min(hasta, a.ultimo());
    for (long j = k + 1; j <= hasta; ++j) a[j - 1] = a[j];
}

template <class T>
bool fCopiar(Arreglo<T>& a, std::int16_t& cuenta, long desde, long hacia, const Rechazo& r) {
    if (hacia < 1 || hacia > cuenta + 1L || desde < 1 || desde > a.ultimo()) {
        fMensaje(fTextoRechazo(r), Botones::Aceptar, r.icono, fTexto(r.titulo));
        return false;
    }
    if (hacia == cuenta + 1L) cuenta = static_cast<std::int16_t>(hacia);
    if (a.ultimo() < hacia) a.redimPreservar(hacia);
    a[hacia] = T(a[desde]);
    return true;
}

// The record `k` of a class out: the later records one place down, the count lowered.
template <class F>
void pQuitar(std::int16_t& cuenta, long k, F copiar) {
    if (k < 1 || k > cuenta) return;
    for (long m = k + 1; m <= cuenta; ++m) copiar(m, m - 1);
    --cuenta;
}

bool fConfirmarRelaciones() {
    return fMensaje(fTexto(1740) + "\r" + fTexto(1741), Botones::SiNo, Icono::Exclamacion, fTexto(1351)) ==
           Respuesta::Si;
}

// Takes network node `m` (number within class 10) of kind `tipo` out of the
// network-node tables; `r` is its reservoir number when it is a reservoir. Called
// before the drawing tables change.
void pQuitarNudoRed(std::int16_t m, std::int16_t tipo, std::int16_t r) {
    // Position among the plain and final nodes.
    long reservas = 0;
    for (long k = 1; k <= m && k <= gTipoNudoRed.ultimo2(); ++k)
        if (gTipoNudoRed(0, k) == 2) ++reservas;
    const long red = std::max<long>(gNumNudosPorClase[1] + gNumNudosPorClase[2] + gNumNudosPorClase[4] +
                                        gNumNudosPorClase[10],
                                    gNumNudosModelo);

    // The records and the reservoir table name the nodes by model number: the node
    // becomes 0, every other node takes its number without it.
    const std::vector<std::int16_t> tipos = fTiposNudosRed();
    const Arreglo<std::int16_t> antes = fNumeracionModelo(tipos);
    std::vector<std::int16_t> quedan = tipos;
    if (m >= 1 && m < static_cast<long>(quedan.size())) quedan.erase(quedan.begin() + m);
    Arreglo<std::int16_t> mapaRed(antes.ultimo());
    for (long s = 1; s <= antes.ultimo(); ++s)
        mapaRed[s] = static_cast<std::int16_t>(s < m ? s : s == m ? 0 : s - 1);
    pMapearNudosModelo(fMapaModelo(antes, fNumeracionModelo(quedan), mapaRed));
    if (tipo == 2)
        for (long k = 1; k <= gEmbalseDeNudo.ultimo(); ++k)
            if (gEmbalseDeNudo[k] > r) --gEmbalseDeNudo[k];
    pCerrarHueco(gNombresNudosModelo, m, red + 1);
    if (const long u = std::min(red + 1, gNombresNudosModelo.ultimo()); u >= m) gNombresNudosModelo[u] = "";
    if (tipo != 2) {
        const long p = m - reservas;
        pCerrarHueco(gNombresNudos, p, gNombresNudos.ultimo());
        if (gNombresNudos.ultimo() >= p) gNombresNudos[gNombresNudos.ultimo()] = "";
    }
    if (gNumNudosRed > 0) --gNumNudosRed;
    if (fTipoNudoFinal(tipo) && gNumNudosFinales > 0) --gNumNudosFinales;
}

// Reservoir `r` is gone: the indicators no longer sum it (the later reservoirs take
// their new numbers with every other reservoir reference).
void pQuitarEmbalseDeIndicadores(std::int16_t r) {
    for (long k = 1; k <= gNumIndicadores && k <= gIndicadoresAlarma.ultimo(); ++k) {
        tIndicadorAlarma& ind = gIndicadoresAlarma[k];
        const long n = std::min<long>(ind.numEmbalses, ind.embalses.ultimo());
        long quedan = 0;
        for (long j = 1; j <= n; ++j) {
            const std::int16_t e = ind.embalses[j];
            if (e == r) continue;
            ind.embalses[++quedan] = e;
        }
        for (long j = quedan + 1; j <= n; ++j) ind.embalses[j] = 0;
        ind.numEmbalses = static_cast<std::int16_t>(quedan);
    }
}

}  // namespace

bool pCopiarEmbalse(long desde, long hacia) {
    if (!fCopiar(gEmbalses, gNumEmbalses, desde, hacia, {nullptr, 1578, 1351, Icono::Informacion})) return false;
    pMoverEntrada(gNumIntervalosEmb, desde, hacia);
    pMoverFila(gIntervalosEmb, desde, hacia);
    pMoverFila(gNivelesRiesgoEmb, desde, hacia);
    pMoverEntrada(gVolIniRiesgo, desde, hacia);
    return true;
}
bool pCopiarCondu1(long desde, long hacia) {
    if (!fCopiar(gCondu1, gNumCondu1, desde, hacia, {nullptr, 1579, 1351, Icono::Informacion})) return false;
    pMoverFila(gCostesMesCondu1, desde, hacia);
    return true;
}
bool pCopiarCondu2(long desde, long hacia) {
    return fCopiar(gCondu2, gNumCondu2, desde, hacia,
                   {"La conducción 2 no puede tener el número pretendido.", 0, 1351, Icono::Informacion});
}
bool pCopiarCondu3(long desde, long hacia) {
    return fCopiar(gCondu3, gNumCondu3, desde, hacia,
                   {"La conducción 3 no puede tener el número pretendido.", 0, 1351, Icono::Informacion});
}
bool pCopiarCondu4(long desde, long hacia) {
    return fCopiar(gCondu4, gNumCondu4, desde, hacia,
                   {"La conducción 4 no puede tener el número pretendido.", 0, 1350, Icono::Exclamacion});
}
bool pCopiarCondu5(long desde, long hacia) {
    return fCopiar(gCondu5, gNumCondu5, desde, hacia,
                   {"La conducción 5 no puede tener el número pretendido.", 0, 1350, Icono::Exclamacion});
}
bool pCopiarRetorno(long desde, long hacia) {
    return fCopiar(gRetornos, gNumRetornos, desde, hacia,
                   {"El retorno no puede tener el número pretendido.", 0, 1351, Icono::Informacion});
}
bool pCopiarAporta(long desde, long hacia) {
    if (!fCopiar(gAportaciones, gNumAportaciones, desde, hacia,
                 {"La aportación no puede tener el número pretendido.", 0, 1350, Icono::Exclamacion}))
        return false;
    // An optimisation case names each inflow's series file after the reserved entries.
    const long base = gAportacionesReservadas;
    if (gModo == "Opti" && base + desde <= gArchivosPrn.ultimo() && base + hacia <= gArchivosPrn.ultimo())
        gArchivosPrn[base + hacia] = std::string(gArchivosPrn[base + desde]);
    return true;
}
bool pCopiarCentral(long desde, long hacia) {
    if (!fCopiar(gCentrales, gNumCentrales, desde, hacia,
                 {"La central no puede tener el número pretendido.", 0, 1351, Icono::Informacion}))
        return false;
    pMoverEntrada(gGrupoIsoCentral, desde, hacia);
    pMoverEntrada(gValorRiesgoCentral, desde, hacia);
    return true;
}
bool pCopiarUso(long desde, long hacia) {
    // An optimisation case keeps per-demand tables that this move does not carry.
    if (gModo == "Opti") {
        fMensaje("pCopiarUso Opti Stop");
        return false;
    }
    if (!fCopiar(gUsos, gNumUsos, desde, hacia,
                 {"El uso no puede tener el número pretendido.", 0, 1351, Icono::Informacion}))
        return false;
    pMoverFila(gDemandaMensual, desde, hacia);
    pMoverFila(gGrupoIsoToma, desde, hacia);
    pMoverEntrada(gCoefRestUso, desde, hacia);
    pMoverFila(gVolNivelesUso, desde, hacia);
    pMoverFila(gProbNivelesUso, desde, hacia);
    return true;
}
bool pCopiarToma(long desde, long hacia) {
    return fCopiar(gTomas, gNumTomas, desde, hacia,
                   {"La toma no puede tener el número pretendido.", 0, 1351, Icono::Informacion});
}
bool pCopiarRecarga(long desde, long hacia) {
    return fCopiar(gRecargas, gNumRecargas, desde, hacia,
                   {"La recarga artif. no puede tener el número pretendido.", 0, 1351, Icono::Informacion});
}
bool pCopiarIndicaAlarma(long desde, long hacia) {
    return fCopiar(gIndicadoresAlarma, gNumIndicadores, desde, hacia,
                   {"La alarma de restricción no puede tener el número pretendido.", 0, 1351, Icono::Informacion});
}
bool pCopiarBombeo(long desde, long hacia) {
    if (!fCopiar(gBombeos, gNumBombeos, desde, hacia,
                 {"El bombeo adi. no puede tener el número pretendido.", 0, 1351, Icono::Informacion}))
        return false;
    pMoverEntrada(gGrupoIsoBombeo, desde, hacia);
    return true;
}
bool pCopiarAcuifero(long desde, long hacia) {
    // The eigenvalue model's per-cell data is not moved.
    if (desde >= 1 && desde <= gNumAcuiferos && desde <= gAcuiferos.ultimo() && gAcuiferos[desde].tipo == 1) {
        fMensaje("Acuífero de autovalores no implementado.");
        return false;
    }
    return fCopiar(gAcuiferos, gNumAcuiferos, desde, hacia,
                   {"El acuífero no puede tener el número pretendido.", 0, 1351, Icono::Informacion});
}

void pQuitarIndicadorAlarma(long k) {
    if (k < 1 || k > gNumIndicadores) return;
    const std::int16_t cuenta = gNumIndicadores;
    for (long m = k + 1; m <= cuenta; ++m) pCopiarIndicaAlarma(m, m - 1);
    pMapearReferencias(Referido::Indicador, fMapaQuitado(static_cast<std::int16_t>(k), cuenta));
    --gNumIndicadores;
}

void pQuitarRegistroLinea(std::int16_t clase, long n) {
    switch (clase) {
        case 1: pQuitar(gNumCondu1, n, pCopiarCondu1); break;
        case 2: pQuitar(gNumCondu2, n, pCopiarCondu2); break;
        case 3: pQuitar(gNumCondu3, n, pCopiarCondu3); break;
        case 4: pQuitar(gNumCondu4, n, pCopiarCondu4); break;
        case 5: pQuitar(gNumCondu5, n, pCopiarCondu5); break;
        case 7: pQuitar(gNumRecargas, n, pCopiarRecarga); break;
        case 8: pQuitar(gNumBombeos, n, pCopiarBombeo); break;
        case 10:
            // The intake leaves the list and its demand's record, and the later intake
            // lines follow their entries down (a simulation case keeps both).
            if (gModo == "Sim") pQuitarEntradasTomas({n});
            else pQuitar(gNumTomas, n, pCopiarToma);
            break;
        default: break;
    }
}

namespace {

bool fBorrarRegistros(long indice, std::int16_t tipo) {
    if (tipo == 1) {
        if (indice < 1 || indice > gNumLineasDibujo) return false;
        // An element whose own line goes keeps the node the line showed.
        pNudoDeLineaAlElemento(indice);
        pQuitarRegistroLinea(gClaseLinea[indice], gNroLineaEnClase[indice]);
        return true;
    }
    if (tipo != 2 || indice < 1 || indice > gNumNudosDibujo) return false;
    const std::int16_t clase = gClaseNudo[indice];
    const std::int16_t n = gNroNudoEnClase[indice];
    const bool sim = gModo == "Sim";
    switch (clase) {
        case 3: pQuitar(gNumCentrales, n, pCopiarCentral); return true;
        case 5: {
            // A move that the copy refuses is refused before any record moves.
            if (n < gNumUsos && gModo == "Opti") return pCopiarUso(n + 1, n);
            // Its intakes go with it: the intake list's demand field follows the
            // table's map, and its entries no line draws leave the list.
            pQuitar(gNumUsos, n, pCopiarUso);
            if (sim) pQuitarUsoDeTomas(n);
            return true;
        }
        case 8: pQuitar(gNumAportaciones, n, pCopiarAporta); return true;
        case 6: {
            if (!fConfirmarRelaciones()) return false;
            const std::int16_t cuenta = gNumRetornos;
            pQuitar(gNumRetornos, n, pCopiarRetorno);
            pMapearReferencias(Referido::Retorno, fMapaQuitado(n, cuenta));
            return true;
        }
        case 7: {
            // A recharge or a pumping whose line is not drawn keeps its aquifer: the
            // aquifer stays while one names it, so that none is moved to another.
            if (const auto nombres = fSinLineaNombran(Referido::Acuifero, n); !nombres.empty()) {
                fMensaje(fTextoCon(3100, {fListaDeNombres(nombres)}), Botones::Aceptar, Icono::Exclamacion,
                         fTexto(1351));
                return false;
            }
            if (!fConfirmarRelaciones()) return false;
            for (long m = n + 1; m <= gNumAcuiferos && m <= gAcuiferos.ultimo(); ++m)
                if (gAcuiferos[m].tipo == 1) return pCopiarAcuifero(m, m - 1);
            const std::int16_t cuenta = gNumAcuiferos;
            pQuitar(gNumAcuiferos, n, pCopiarAcuifero);
            pMapearReferencias(Referido::Acuifero, fMapaQuitado(n, cuenta));
            return true;
        }
        case 10: {
            const std::int16_t kind = n <= gTipoNudoRed.ultimo2() ? gTipoNudoRed(0, n) : std::int16_t{0};
            if (fTipoNudoFinal(kind) && sim) {
                fMensaje("pBorrarElementosFIS Stop");
                return false;
            }
            // A record with no drawn line keeps the node it names: the node stays
            // while one names it, so that no record is moved to another node.
            if (kind == 1 || kind == 2 || kind == 4) {
                const Arreglo<std::int16_t> modelos = fNumeracionModelo();
                const std::int16_t modelo = n >= 1 && n <= modelos.ultimo() ? modelos[n] : std::int16_t{0};
                if (const auto nombres = fSinLineaNombran(Referido::Nudo, modelo); !nombres.empty()) {
                    fMensaje(fTextoCon(2940, {fListaDeNombres(nombres)}), Botones::Aceptar, Icono::Exclamacion,
                             fTexto(1351));
                    return false;
                }
            }
            if ((kind == 1 || kind == 2) && sim && !fConfirmarRelaciones()) return false;
            std::int16_t r = 0;
            if (kind == 1 || kind == 4) {
                if (gNumNudos > 0) --gNumNudos;
                if (kind == 1 && gNumNudosModelo > 0) --gNumNudosModelo;
            } else if (kind == 2) {
                for (long k = 1; k <= n; ++k)
                    if (gTipoNudoRed(0, k) == 2) ++r;
                const std::int16_t cuenta = gNumEmbalses;
                pQuitar(gNumEmbalses, r, [](long d, long h) { pCopiarEmbalse(d, h); });
                pQuitarEmbalseDeIndicadores(r);
                pMapearReferencias(Referido::Embalse, fMapaQuitado(r, cuenta));
                if (gNumNudosModelo > 0) --gNumNudosModelo;
            }
            if (kind == 1 || kind == 2 || kind == 4) pQuitarNudoRed(n, kind, r);
            return true;
        }
        default: return true;
    }
}

}  // namespace

// The flat-list class code and number of the element of a drawn line or node, or
// class 0 when the element has no entry.
std::pair<std::int16_t, std::int16_t> fElementoDeLista(long indice, std::int16_t tipo) {
    if (tipo == 1 && indice >= 1 && indice <= gNumLineasDibujo) {
        const std::int16_t c = gClaseLinea[indice], n = gNroLineaEnClase[indice];
        if (c >= 1 && c <= 5) return {static_cast<std::int16_t>(c + 1), n};
        if (c == 7) return {10, n};
        if (c == 8) return {12, n};
        // A simulation case lists an intake under its demand and position.
        if (c == 10 && gModo == "Sim") {
            const TomaEnUso t = fTomaDeLinea(indice);
            if (t.uso != 0) return {15, static_cast<std::int16_t>(-(10 * t.uso + t.posicion))};
        }
        return {0, 0};
    }
    if (tipo != 2 || indice < 1 || indice > gNumNudosDibujo) return {0, 0};
    const std::int16_t c = gClaseNudo[indice], n = gNroNudoEnClase[indice];
    switch (c) {
        case 3: return {9, n};
        case 5: return {8, n};
        case 6: return {13, n};
        case 7: return {11, n};
        case 8: return {7, n};
        case 10: {
            if (n < 1 || n > gTipoNudoRed.ultimo2() || gTipoNudoRed(0, n) != 2) return {0, 0};
            std::int16_t r = 0;
            for (long k = 1; k <= n; ++k)
                if (gTipoNudoRed(0, k) == 2) ++r;
            return {1, r};
        }
        default: return {0, 0};
    }
}

bool pBorrarElementosFIS(long indice, std::int16_t tipo) {
    const CambioCaso cambio;
    const auto [clase, numero] = fElementoDeLista(indice, tipo);
    if (clase != 0) fAsegurarEco(gArchEcuaPrecio);
    // The intakes' functions follow their intakes (a deleted intake's, and those of a
    // deleted demand, go; the later ones move up a place or a demand).
    SeguirFuncionesTomas tomas(gArchEcuaPrecio);
    if (!fBorrarRegistros(indice, tipo)) return false;
    if (!fSeguimientoSuspendido()) tomas.pSeguir(clase != 0 ? fMapaBorrado(clase, numero) : MapaElementos());
    return true;
}

}  // namespace velk
