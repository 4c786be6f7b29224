#include "core/dialogs/transfer/nudo.h"

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

template <class T>
void pAgrandar(Arreglo<T>& a, long n) {
    if (a.ultimo() < n) a.redimPreservar(n);
}

bool fEnRed(long j) { return j >= 1 && j <= gTipoNudoRed.ultimo2(); }

void pCargarNudo(std::int16_t p, FormNudo& f, long limite) {
    if (p < 1 || p > limite || p > gNombresNudos.ultimo()) return;
    f.CBnombre.texto = gNombresNudos[p];
    const long j = fExplorarRed(p).red;
    f.OBazud.elegida = 0;
    if (fEnRed(j)) {
        if (fEsNudoFinal(j)) f.OBazud.elegida = 2;
        if (gTipoNudoRed(1, j) == 1) f.OBazud.elegida = 1;
    }
    const long item = gItemActual;
    f.ChBnombre.marcada = item >= 0 && item <= gEtiqNudoVisible.ultimo() && gEtiqNudoVisible[item] != 0;
}

bool fAgregando() { return gModoDialogo == "Agregar"; }

// In a simulation case a node made final leaves the plain and model nodes for the
// final nodes, and one no longer final comes back: the counts follow at once, so
// that the dialog lists and loads every node by the numbering the commands keep, not
// by the one the next save would give.
void pContarCambioDeTipo(std::int16_t antes, std::int16_t despues) {
    if (fTipoNudoFinal(antes) == fTipoNudoFinal(despues)) return;
    const auto d = static_cast<std::int16_t>(fTipoNudoFinal(despues) ? -1 : 1);
    gNumNudos = static_cast<std::int16_t>(gNumNudos + d);
    gNumNudosModelo = static_cast<std::int16_t>(gNumNudosModelo + d);
    gNumNudosFinales = static_cast<std::int16_t>(gNumNudosFinales - d);
}

}  // namespace

std::int16_t fNudosDelDialogo() {
    return gTipoEsquema == "red" ? gNumNudos : fNudosNoEmbalseHasta(gNumNudosPorClase[10]);
}

// Both modes load a node of the list the dialog shows.
void pFISaFormNudo(std::int16_t p, FormNudo& f) { pCargarNudo(p, f, fNudosDelDialogo()); }

void pOPTaFormNudo(std::int16_t p, FormNudo& f) { pCargarNudo(p, f, fNudosDelDialogo()); }

bool fRevisarTipoNudo(std::int16_t p, const FormNudo& f) {
    if (gModo != "Sim") return true;
    // A new node is counted in the network as a plain node, and no record names it.
    const bool nuevo = fAgregando();
    const long j = nuevo ? 0 : fExplorarRed(p).red;
    if (!nuevo && (p < 1 || !fEnRed(j))) return true;
    const bool esFinal = !nuevo && fEsNudoFinal(j);
    if (esFinal == (f.OBazud.elegida == 2)) return true;
    // A record whose line is not drawn keeps the node it names, and a simulation file
    // keeps none for a final node, which names the case's one final node: while
    // another final node remains, that none cannot tell which of them it names; and no
    // line leaves a final node.
    const bool otroFinal = fNudosFinalesHasta(fUltimoRed()) > (esFinal ? 1 : 0);
    std::vector<std::string> nombres;
    std::int16_t texto = 3101;
    if (esFinal) {
        if (!otroFinal) return true;
        nombres = fSinLineaEnFinal();
        texto = 3420;
    } else {
        if (!nuevo) {
            const Arreglo<std::int16_t> modelos = fNumeracionModelo();
            nombres = fSinLineaNombran(Referido::Nudo, j <= modelos.ultimo() ? modelos[j] : std::int16_t{0}, !otroFinal);
        }
        // A second final node: the none such records keep for the first would name
        // neither.
        if (nombres.empty() && otroFinal) {
            nombres = fSinLineaAlFinal();
            texto = 3670;
        }
    }
    if (nombres.empty()) return true;
    fMensaje(fTextoCon(texto, {fListaDeNombres(nombres)}), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return false;
}

bool pFormAFISNudo(std::int16_t p, const FormNudo& f) {
    const bool agregar = fAgregando();
    if (p < 1) return false;
    const CambioCaso cambio;
    if (agregar && fEnRed(p)) {
        if (f.OBazud.elegida == 2) gTipoNudoRed(0, p) = gTipoNudoRed(1, p) = 4;
        if (f.OBazud.elegida == 1) gTipoNudoRed(1, p) = 1;
    }
    const std::int16_t r = fExplorarRed(p).embalses;
    gNumNudosFinales = fNudosFinalesHasta(gNumNudosPorClase[10]);
    if (agregar) {
        if (gNumNudos < p) {
            gNumNudos = static_cast<std::int16_t>(p - gNumEmbalses - gNumNudosFinales);
            gNumNudosModelo = static_cast<std::int16_t>(gNumNudos + gNumEmbalses);
            pAgrandar(gNombresNudosModelo, gNumNudosModelo + gNumEmbalses);
            pAgrandar(gNombresNudos, gNumNudos + gNumNudosFinales);
            pAgrandar(gEmbalseDeNudo, gNumEmbalses + gNumNudos);
        }
        const std::int16_t q = fNudosNoEmbalseHasta(p);
        pAgrandar(gNombresNudosModelo, p + (p - q));
        pAgrandar(gNombresNudos, p + (p - q));
        gNombresNudosModelo[p] = f.TBnombre.texto;
        gNombresNudos[q] = f.TBnombre.texto;
        // The drawn network nodes are counted again (a new node's entry of
        // `gEmbalseDeNudo` came with the enlargement, 0).
        gNumNudosRed = gNumNudosPorClase[10];
        return false;
    }
    const long j = p + r;
    pAgrandar(gNombresNudosModelo, j);
    pAgrandar(gNombresNudos, p);
    gNombresNudosModelo[j] = f.CBnombre.texto;
    gNombresNudos[p] = f.CBnombre.texto;
    if (!fEnRed(j)) return false;
    const std::int16_t tipo = gTipoNudoRed(0, j), variante = gTipoNudoRed(1, j);
    const Arreglo<std::int16_t> antes = fNumeracionModelo();
    switch (f.OBazud.elegida) {
        case 2: gTipoNudoRed(0, j) = gTipoNudoRed(1, j) = 4; break;
        case 1: gTipoNudoRed(0, j) = gTipoNudoRed(1, j) = 1; break;
        case 0: gTipoNudoRed(0, j) = 1; gTipoNudoRed(1, j) = 0; break;
        default: break;
    }
    pContarCambioDeTipo(tipo, gTipoNudoRed(0, j));
    // A node made final, or no longer final, moves in the model numbering: the
    // records keep naming their nodes.
    const Arreglo<std::int16_t> despues = fNumeracionModelo();
    pMapearNudosModelo(fMapaModelo(antes, despues, {}));
    // The case's one final node made plain: the 0 that records with no drawn line
    // keep for it named this node, and they name it now (an element placed and not
    // yet joined reads alike, and the planner is told). Made the case's one final node,
    // the node gives those that name it back none, as its file keeps them: the one
    // change undoes the other.
    const bool eraFinal = fTipoNudoFinal(tipo), esFinal = fEsNudoFinal(j);
    const std::int16_t finales = fNudosFinalesHasta(fUltimoRed());
    if (eraFinal && !esFinal && finales == 0 && j <= despues.ultimo()) {
        const std::vector<std::string> nombres = fSinLineaEnFinal();
        pFinalesSinLineaAlNudo(despues[j]);
        if (!nombres.empty())
            fMensaje(fTextoCon(3500, {"\"" + f.CBnombre.texto + "\"", fListaDeNombres(nombres)}), Botones::Aceptar,
                     Icono::Informacion, fTexto(1351));
    }
    if (!eraFinal && esFinal && finales == 1) pSoltarFinalesSinLinea();
    return gTipoNudoRed(0, j) != tipo || gTipoNudoRed(1, j) != variante;
}

bool pFormAoptNudo(std::int16_t p, const FormNudo& f) {
    const bool agregar = fAgregando();
    if (p < 1) return false;
    const CambioCaso cambio;
    std::int16_t r = fExplorarRed(p).embalses;
    // A node the dialog lists exists: its store counts nothing anew. (Its node number
    // is no network number: p less the reservoirs would lower the count of a final
    // node's case, whose count leaves the final nodes out.)
    if (gNumNudos < p && (agregar || p > fNudosDelDialogo())) {
        gNumNudos = static_cast<std::int16_t>(p - gNumEmbalses);
        pAgrandar(gNombresNudosModelo, p);
        pAgrandar(gNombresNudos, p + gNumNudosFinales);
        pAgrandar(gEmbalseDeNudo, p + gNumEmbalses);
    }
    if (agregar) r = 0;
    const long j = p + r;
    const std::string& nombre = agregar ? f.TBnombre.texto : f.CBnombre.texto;
    const std::int16_t numero = agregar ? fNudosNoEmbalseHasta(p) : p;
    pAgrandar(gNombresNudosModelo, j);
    pAgrandar(gNombresNudos, numero);
    gNombresNudosModelo[j] = nombre;
    gNombresNudos[numero] = nombre;
    if (agregar) gNumNudosRed = gNumNudosPorClase[10];
    if (!fEnRed(j)) return false;
    std::int16_t tipo = gTipoNudoRed(0, j), variante = gTipoNudoRed(1, j);
    const Arreglo<std::int16_t> antes = fNumeracionModelo();
    gTipoNudoRed(0, j) = 1;
    gTipoNudoRed(1, j) = 0;
    switch (f.OBazud.elegida) {
        case 2:
            // A final node counts as unchanged.
            gTipoNudoRed(0, j) = gTipoNudoRed(1, j) = 4;
            tipo = variante = 4;
            break;
        case 1: gTipoNudoRed(1, j) = 1; break;
        default: break;
    }
    // A node made final, or no longer final, moves in the model numbering (a new
    // node's placement gives the records their numbers).
    if (!agregar) pMapearNudosModelo(fMapaModelo(antes, fNumeracionModelo(), {}));
    return gTipoNudoRed(0, j) != tipo || gTipoNudoRed(1, j) != variante;
}

void pGuardarNudoSinDialogo(std::int16_t red, const std::string& nombre) {
    FormNudo f;
    f.TBnombre.pCargarTexto(nombre);
    f.OBazud.elegida = 0;
    const std::string modo = gModoDialogo;
    gModoDialogo = "Agregar";
    if (gModo == "Opti") pFormAoptNudo(red, f);
    else pFormAFISNudo(red, f);
    gModoDialogo = modo;
}

}  // namespace velk
