#include "core/scheme/elementos.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion.h"
#include "core/scheme/lineas.h"
#include "core/scheme/nombres.h"
#include "core/scheme/registros_borrar.h"
#include "core/scheme/reglas.h"

namespace velk {

namespace {

std::map<long, DialogoElemento>& fDialogos() {
    static std::map<long, DialogoElemento> d;
    return d;
}

NudoSinDialogo& fNudoSinDialogo() {
    static NudoSinDialogo g;
    return g;
}

long fClave(std::int16_t tipo, std::int16_t clase, std::int16_t tipoRed) {
    return tipo * 10000L + clase * 10L + (clase == 10 ? tipoRed : 0);
}

// Reservoirs among network nodes 1..m.
long fEmbalsesHasta(long m) {
    long r = 0;
    for (long k = 1; k <= m && k <= gTipoNudoRed.ultimo2(); ++k)
        if (gTipoNudoRed(0, k) == 2) ++r;
    return r;
}

template <class T>
void pPonerRegistro(Arreglo<T>& a, std::int16_t& cuenta, long numero, long copiaDe, const std::string& nombre) {
    if (numero < 1) return;
    T nuevo{};
    if (copiaDe >= 1 && copiaDe <= cuenta && copiaDe <= a.ultimo()) nuevo = a[copiaDe];
    nuevo.nombre = nombre;
    if (a.ultimo() < numero) a.redimPreservar(numero);
    a[numero] = std::move(nuevo);
    if (cuenta < numero) cuenta = static_cast<std::int16_t>(numero);
}

// Whether a pasted element of this drawing class (tipo 1 line, 2 node) takes the
// copied element's data. An optimisation case holds none of hydro plants, aquifers,
// conduits of types 2 to 5, recharges and pumpings: their copies start empty, as
// new ones do.
bool fPegadoConDatos(std::int16_t tipo, std::int16_t clase) {
    if (gModo != "Opti") return true;
    if (tipo == 2) return clase != 3 && clase != 7;
    return clase == 1 || clase == 10;
}

template <class T>
void pAsegurar(Arreglo<T>& a, long n) {
    if (a.ultimo() < n) a.redimPreservar(n);
}

// The slot a new record of a class takes is empty: a deletion leaves the class's last
// record beyond the count, and a dialog that writes only its own fields would give the
// new element the rest of it (a plant the deleted one's nodes).
template <class T>
void pVaciarRanura(Arreglo<T>& a, std::int16_t cuenta, long numero) {
    if (numero > cuenta && numero >= 1 && numero <= a.ultimo()) a[numero] = T{};
}

void pVaciarRanuraNudo(std::int16_t clase, long numero) {
    switch (clase) {
        case 3: pVaciarRanura(gCentrales, gNumCentrales, numero); break;
        case 5: pVaciarRanura(gUsos, gNumUsos, numero); break;
        case 6: pVaciarRanura(gRetornos, gNumRetornos, numero); break;
        case 8: pVaciarRanura(gAportaciones, gNumAportaciones, numero); break;
        default: break;
    }
}

// A new or pasted element is joined to no node until its lines are drawn: the node
// fields that the save's topology pass writes from its own lines (the table's fields
// of the element's class given by a line of the element) start empty. A pasted
// inflow keeps the copied inflow's entry node, which the copy of an inflow carries.
void pSinConexiones(std::int16_t clase, long numero, long copiaDe) {
    const bool copiada = clase == 8 && copiaDe >= 1 && copiaDe <= gNumAportaciones && copiaDe != numero;
    for (const CampoReferencia& c : fCamposReferenciaNudo()) {
        if (c.claseNudo != clase || (c.origen != OrigenReferencia::Elemento && c.origen != OrigenReferencia::Toma)) continue;
        std::int16_t* v = c.en(numero);
        if (v == nullptr) continue;
        const std::int16_t* copia = copiada ? c.en(copiaDe) : nullptr;
        *v = copia != nullptr ? *copia : std::int16_t{0};
    }
    if (clase == 5 && numero >= 1 && numero <= gNumUsos && numero <= gUsos.ultimo()) {
        // Its intakes are its intake lines'.
        tUso& u = gUsos[numero];
        u.numTomas = 0;
        u.tomas = {};
        u.volMesTomas = {};
        u.sumaCoefPerdidas = 0;
    }
}

}  // namespace

void pRegistrarDialogoElemento(std::int16_t tipo, std::int16_t clase, std::int16_t tipoRed, DialogoElemento d) {
    const long k = fClave(tipo, clase, tipoRed);
    if (d) fDialogos()[k] = std::move(d);
    else fDialogos().erase(k);
}

void pRegistrarNudoSinDialogo(NudoSinDialogo g) { fNudoSinDialogo() = std::move(g); }

namespace {

// The records that line class `clase` holds as a new line of it writes them
// (`pEscribirRegistroNuevo`); 0 for a class without records of its own.
long fRegistrosDeClaseLinea(std::int16_t clase) {
    switch (clase) {
        case 1: return gNumCondu1;
        case 2: return gNumCondu2;
        case 3: return gNumCondu3;
        case 4: return gNumCondu4;
        case 5: return gNumCondu5;
        case 7: return gNumRecargas;
        case 8: return gNumBombeos;
        case 10: return gModo == "Sim" ? gNumTomas : 0;
        default: return 0;
    }
}

}  // namespace

std::int16_t fNumeroLineaNueva(std::int16_t clase) {
    long mayor = std::max<long>(fRegistrosDeClaseLinea(clase), 0);
    for (long i = 1; i <= gNumLineasDibujo && i <= gClaseLinea.ultimo(); ++i)
        if (gClaseLinea[i] == clase) mayor = std::max<long>(mayor, gNroLineaEnClase[i]);
    return static_cast<std::int16_t>(std::min<long>(mayor + 1, 32767));
}

namespace {

// The model node of drawn node `i` (a final node's too, numbered after the others, as
// the records name it), -1 for a node outside the network.
long fModeloDeDibujado(long i) {
    if (i < 1 || i > gNumNudosDibujo || gClaseNudo[i] != 10) return -1;
    const long j = gNroNudoEnClase[i];
    if (const std::int16_t m = fNudoModeloDeRed(j); m >= 1) return m;
    const long red = fUltimoRed();
    if (j > red || !fEsNudoFinal(j)) return -1;
    return red - fNudosFinalesHasta(red) + fNudosFinalesHasta(j);
}

// The number within its class of drawn node `i` when it is of node class `clase`, else -1.
long fNumeroDeDibujado(long i, std::int16_t clase) {
    return i >= 1 && i <= gNumNudosDibujo && gClaseNudo[i] == clase ? gNroNudoEnClase[i] : -1;
}

// The lowest record number of line class `clase` (for an intake, its entry of the
// flat list) that has no drawn line and joins drawn nodes `inicio` and `fin` as a
// line of its class from `inicio` to `fin` would; 0 when none.
long fRegistroSinLineaEntre(std::int16_t clase, long inicio, long fin) {
    std::map<long, bool> encaja;
    pRecorrerReferenciasNudo([&](const CampoReferencia& c, const ReferenciaDeRegistro& r) {
        if (c.claseLinea != clase || c.copia || !r.vigente) return;
        if (*c.modo != '\0' && gModo != c.modo) return;
        const long nudo = c.extremo == 1 ? inicio : fin;
        const auto modelo = static_cast<std::int16_t>(fModeloDeDibujado(nudo));
        const bool igual = fCampoNombra(c, *r.valor, modelo, fEsFinalDibujado(nudo)) && !fTieneLineaDibujada(c, r);
        if (c.origen == OrigenReferencia::Linea) {
            const auto [it, nuevo] = encaja.emplace(r.numero, igual);
            if (!nuevo) it->second = it->second && igual;
        }
    });
    // An intake: the intake list's own rule.
    if (clase == 10 && gModo == "Sim")
        if (const long e = fEntradaSinLineaEntre(static_cast<std::int16_t>(fNumeroDeDibujado(fin, 5)),
                                                 static_cast<std::int16_t>(fModeloDeDibujado(inicio)));
            e >= 1)
            encaja.emplace(e, true);
    for (const auto& [numero, si] : encaja) {
        if (!si) continue;
        // The end that is not a network node: a recharge's and a pumping's aquifer.
        if (clase == 7 && gRecargas[numero].acuifero != fNumeroDeDibujado(fin, 7)) continue;
        if (clase == 8 && gBombeos[numero].acuifero != fNumeroDeDibujado(inicio, 7)) continue;
        return numero;
    }
    return 0;
}

}  // namespace

long fRegistroQueToma(long linea, long inicio, long fin) {
    if (linea < 1 || linea > gNumLineasDibujo) return 0;
    const std::int16_t clase = gClaseLinea[linea];
    const std::int16_t propio = gNroLineaEnClase[linea];
    // Only a line whose dialog wrote the class's last record gives it back.
    if (fLineaDeElemento(clase) || propio < 1 || propio != fRegistrosDeClaseLinea(clase)) return 0;
    const long r = fRegistroSinLineaEntre(clase, inicio, fin);
    return r >= 1 && r < propio ? r : 0;
}

long fRegistroSinLineaDeTipo(long linea, std::int16_t tipo) {
    if (linea < 1 || linea > gNumLineasDibujo || tipo < 1 || tipo > 5 || gModo != "Sim") return 0;
    const std::int16_t viejo = gClaseLinea[linea];
    if (viejo < 1 || viejo > 5 || viejo == tipo) return 0;
    return fRegistroSinLineaEntre(tipo, gMzInciLineasDibujo(1, linea), gMzInciLineasDibujo(2, linea));
}

void pRotularRegistroTomado(long linea) {
    gEtiqLineaTexto[linea] = fNombreRegistro(1, linea);
    pActualizarListaElementos();
}

void pAvisarRegistroTomado(long linea) {
    pRotularRegistroTomado(linea);
    fMensaje(fTextoCon(3020, {gEtiqLineaTexto[linea]}), Botones::Aceptar, Icono::Informacion, fTexto(1351));
}

bool fTomarRegistroSinLinea(long linea) {
    if (linea < 1 || linea > gNumLineasDibujo) return false;
    const long r = fRegistroQueToma(linea, gMzInciLineasDibujo(1, linea), gMzInciLineasDibujo(2, linea));
    if (r < 1) return false;
    pQuitarRegistroLinea(gClaseLinea[linea], gNroLineaEnClase[linea]);
    gNroLineaEnClase[linea] = static_cast<std::int16_t>(r);
    pAvisarRegistroTomado(linea);
    return true;
}

std::int16_t fNumeroRegistro(std::int16_t tipo, long indice) {
    if (tipo == 1) return (indice >= 1 && indice <= gNumLineasDibujo) ? fNumeroDeLinea(indice) : std::int16_t{0};
    if (tipo != 2 || indice < 1 || indice > gNumNudosDibujo) return 0;
    const std::int16_t n = gNroNudoEnClase[indice];
    if (gClaseNudo[indice] != 10 || n > gTipoNudoRed.ultimo2()) return n;
    const long r = fEmbalsesHasta(n);
    return static_cast<std::int16_t>(gTipoNudoRed(0, n) == 2 ? r : n - r);
}

std::string fNombreRegistroLinea(std::int16_t clase, long n) {
    auto nombre = [n](const auto& a, std::int16_t cuenta) {
        return (n >= 1 && n <= cuenta && n <= a.ultimo()) ? a[n].nombre : std::string();
    };
    switch (clase) {
        case 1: return nombre(gCondu1, gNumCondu1);
        case 2: return nombre(gCondu2, gNumCondu2);
        case 3: return nombre(gCondu3, gNumCondu3);
        case 4: return nombre(gCondu4, gNumCondu4);
        case 5: return nombre(gCondu5, gNumCondu5);
        case 7: return nombre(gRecargas, gNumRecargas);
        case 8: return nombre(gBombeos, gNumBombeos);
        case 10: return nombre(gTomas, gNumTomas);
        default: return {};
    }
}

std::string fNombreRegistro(std::int16_t tipo, long indice) {
    const std::int16_t n = fNumeroRegistro(tipo, indice);
    auto nombre = [n](const auto& a, std::int16_t cuenta) {
        return (n >= 1 && n <= cuenta && n <= a.ultimo()) ? a[n].nombre : std::string();
    };
    if (tipo == 1) return fNombreRegistroLinea(gClaseLinea[indice], n);
    if (tipo != 2) return {};
    switch (gClaseNudo[indice]) {
        case 3: return nombre(gCentrales, gNumCentrales);
        case 5: return nombre(gUsos, gNumUsos);
        case 6: return nombre(gRetornos, gNumRetornos);
        case 7: return nombre(gAcuiferos, gNumAcuiferos);
        case 8: return nombre(gAportaciones, gNumAportaciones);
        case 10: {
            const long m = gNroNudoEnClase[indice];
            if (m <= gTipoNudoRed.ultimo2() && gTipoNudoRed(0, m) == 2) return nombre(gEmbalses, gNumEmbalses);
            return (n >= 1 && n <= gNombresNudos.ultimo()) ? gNombresNudos[n] : std::string();
        }
        default: return gEtiqNudoTexto[indice];
    }
}

void pEscribirRegistroNuevo(const ElementoNuevo& e) {
    const long n = e.numero, c = e.copiaDe;
    if (e.tipo == 1) {
        switch (e.clase) {
            case 1: pPonerRegistro(gCondu1, gNumCondu1, n, c, e.nombre); break;
            case 2: pPonerRegistro(gCondu2, gNumCondu2, n, c, e.nombre); break;
            case 3: pPonerRegistro(gCondu3, gNumCondu3, n, c, e.nombre); break;
            case 4: pPonerRegistro(gCondu4, gNumCondu4, n, c, e.nombre); break;
            case 5: pPonerRegistro(gCondu5, gNumCondu5, n, c, e.nombre); break;
            case 7: pPonerRegistro(gRecargas, gNumRecargas, n, c, e.nombre); break;
            case 8: pPonerRegistro(gBombeos, gNumBombeos, n, c, e.nombre); break;
            case 10:
                if (gModo == "Sim") {
                    pPonerRegistro(gTomas, gNumTomas, n, c, e.nombre);
                    // The new intake belongs to no demand until its line is completed.
                    gTomas[n].uso = gTomas[n].posicionEnUso = 0;
                }
                break;
            default: break;
        }
        if (e.indice >= 1) gEtiqLineaTexto[e.indice] = e.nombre;
    } else if (e.tipo == 2) {
        switch (e.clase) {
            case 3: pPonerRegistro(gCentrales, gNumCentrales, n, c, e.nombre); break;
            case 5: pPonerRegistro(gUsos, gNumUsos, n, c, e.nombre); break;
            case 6: pPonerRegistro(gRetornos, gNumRetornos, n, c, e.nombre); break;
            case 7:
                pPonerRegistro(gAcuiferos, gNumAcuiferos, n, c, e.nombre);
                if (n >= 1) pAjustarCeldas(gAcuiferos[n]);
                break;
            case 8: pPonerRegistro(gAportaciones, gNumAportaciones, n, c, e.nombre); break;
            case 10: {
                // The names go by class-10 number; the reservoir's node and the
                // reservoir table by node go by model node, as the reservoir dialog
                // keeps them (final nodes drawn before it are not counted).
                const long m = gNroNudoEnClase[e.indice];
                const std::int16_t modelo = fNudoModeloDeRed(m);
                pAsegurar(gEmbalseDeNudo, modelo);
                pAsegurar(gNombresNudosModelo, m + 1);
                if (e.tipoRed == 2) {
                    pPonerRegistro(gEmbalses, gNumEmbalses, n, c, e.nombre);
                    gEmbalses[n].nudo = modelo;
                    // A copied spill into the copied reservoir's own node is not this one's.
                    if (c != 0) gEmbalses[n].nudoVertido = 0;
                    if (modelo > 0) gEmbalseDeNudo[modelo] = static_cast<std::int16_t>(n);
                } else {
                    pAsegurar(gNombresNudos, n);
                    gNombresNudos[n] = e.nombre;
                    if (modelo > 0) gEmbalseDeNudo[modelo] = 0;
                    ++gNumNudos;
                }
                gNombresNudosModelo[m] = e.nombre;
                ++gNumNudosModelo;
                ++gNumNudosRed;
                break;
            }
            default: break;
        }
        if (e.indice >= 1) gEtiqNudoTexto[e.indice] = e.nombre;
    }
    gModificado = -1;
}

namespace {

bool fMostrarDialogo(ElementoNuevo& e) {
    const auto it = fDialogos().find(fClave(e.tipo, e.clase, e.tipoRed));
    if (it != fDialogos().end() && e.preguntar) return it->second(e);
    if (e.tipo == 2 && e.clase == 10 && e.tipoRed == 1 && fNudoSinDialogo()) {
        // A plain node placed without its dialog: the plain-node store, as "nudo".
        fNudoSinDialogo()(gNroNudoEnClase[e.indice], e.nombre);
        gEtiqNudoTexto[e.indice] = e.nombre;
        gModificado = -1;
        return true;
    }
    pEscribirRegistroNuevo(e);
    return true;
}

}  // namespace

void pQuitarUltimoNudo() {
    const long n = gNumNudosDibujo;
    if (n < 1) return;
    const std::int16_t c = gClaseNudo[n];
    if (c >= 1 && c <= 10 && gNumNudosPorClase[c] > 0) --gNumNudosPorClase[c];
    gClaseNudo[n] = 0;
    gNroNudoEnClase[n] = 0;
    gEtiqNudoTexto[n].clear();
    --gNumNudosDibujo;
}

void pQuitarUltimaLinea(bool conRegistro) {
    const long l = gNumLineasDibujo;
    if (l < 1) return;
    const std::int16_t c = gClaseLinea[l];
    if (conRegistro) pQuitarRegistroLinea(c, gNroLineaEnClase[l]);
    if (c >= 1 && c <= 30 && gNumLineasPorClase[c] > 0) --gNumLineasPorClase[c];
    gClaseLinea[l] = 0;
    gNroLineaEnClase[l] = 0;
    gMzInciLineasDibujo(1, l) = gMzInciLineasDibujo(2, l) = 0;
    gEtiqLineaTexto[l].clear();
    --gNumLineasDibujo;
}

bool pCrearElementoPuntual(long nudo, std::int16_t copiaDe, const std::string& nombreCopiado,
                           const OpcionesNuevoElemento& op, long indiceCopiado) {
    const std::int16_t clase = gClaseNudo[nudo];
    const std::int16_t m = gNroNudoEnClase[nudo];
    ElementoNuevo e;
    e.tipo = 2;
    e.clase = clase;
    e.indice = nudo;
    e.copiaDe = copiaDe;
    e.numero = fNumeroRegistro(2, nudo);
    if (clase == 10) {
        e.tipoRed = gTipoNudoRed(0, m);
        // Final nodes among the network nodes, counted again.
        gNumNudosFinales = fNudosFinalesHasta(m);
    }
    e.nombre = fNombreNuevoNudo(nudo);
    // A pasted node is proposed as a copy, except a reservoir of the old class 2.
    if (copiaDe != 0 && clase != 2 && !e.nombre.empty()) e.nombre = fNombrePegado(nombreCopiado);
    if (!fPegadoConDatos(2, clase)) e.copiaDe = 0;
    if (e.copiaDe != 0) e.indiceCopiado = indiceCopiado;

    // The records name the final nodes after every other network node: a new node
    // that is not final moves their numbers up one, before its dialog writes any
    // record; the dialog may still make it final, or be cancelled.
    Arreglo<std::int16_t> sinNuevo, conNuevo;
    if (clase == 10) {
        std::vector<std::int16_t> tipos = fTiposNudosRed();
        if (m >= 1 && m < static_cast<long>(tipos.size())) tipos[static_cast<std::size_t>(m)] = -1;
        sinNuevo = fNumeracionModelo(tipos);
        conNuevo = fNumeracionModelo();
        pMapearNudosModelo(fMapaModelo(sinNuevo, conNuevo, {}));
    }
    bool aceptado = false;
    gEtiqNudoVisible[nudo] = -1;
    pVaciarRanuraNudo(clase, e.numero);
    switch (clase) {
        case 1: case 2: case 3: case 5: case 6: case 7: case 8:
            aceptado = fMostrarDialogo(e);
            break;
        case 4:
            aceptado = true;
            gModificado = -1;
            break;
        case 10:
            if (e.tipoRed == 1) {
                e.preguntar = op.preguntarAntesDeNudo;
                aceptado = fMostrarDialogo(e);
                if (!e.preguntar) gEtiqNudoVisible[nudo] = 0;
            } else if (e.tipoRed == 2) {
                aceptado = fMostrarDialogo(e);
            }
            break;
        default: break;
    }
    if (clase == 10) pMapearNudosModelo(fMapaModelo(conNuevo, aceptado ? fNumeracionModelo() : sinNuevo, {}));
    if (!aceptado) {
        gEtiqNudoVisible[nudo] = 0;
        pQuitarUltimoNudo();
        return false;
    }
    pSinConexiones(clase, e.numero, e.copiaDe);
    gEtiqNudoFuente[nudo] = op.fuente;
    gEtiqNudoTamano[nudo] = op.tamLetra;
    gEtiqNudoPos(1, nudo) = gCoordNudos(1, nudo) + 1.4 * op.tamSimbolo;
    gEtiqNudoPos(2, nudo) = gCoordNudos(2, nudo) + 0.5 * op.tamLetra;
    gEtiqNudoColor[nudo] = 0;
    gEtiqNudoEstilo[nudo] = 0;
    pActualizarListaElementos();
    return true;
}

OpcionesNuevoElemento fOpcionesDibujo() {
    OpcionesNuevoElemento op;
    op.tamSimbolo = gTamSimbolo;
    op.fuente = gFuenteDefecto;
    op.tamLetra = gTamLetraDefecto;
    op.preguntarAntesDeNudo = gPreguntarAntesDeNudo != 0;
    return op;
}

void pColocarEtiquetaLinea(long linea, const OpcionesNuevoElemento& op) {
    gEtiqLineaFuente[linea] = op.fuente;
    gEtiqLineaTamano[linea] = op.tamLetra;
    // Beside point 3 of the line as drawn, cut at both nodes.
    PuntosLinea p;
    for (long k = 1; k <= 6; ++k) p[k] = {gPuntosLineas(2 * k - 1, linea), gPuntosLineas(2 * k, linea)};
    pCortarPolilinea(op.tamSimbolo, p, kCorteAmbos);
    const PuntoLienzo pos = fPosicionEtiquetaLinea(p, op.tamSimbolo);
    gEtiqLineaPos(1, linea) = pos.x;
    gEtiqLineaPos(2, linea) = pos.y;
    gEtiqLineaColor[linea] = 0;
    gEtiqLineaEstilo[linea] = 0;
}

bool pCrearElementoLineal(long linea, std::int16_t copiaDe, const std::string& nombreCopiado,
                          const OpcionesNuevoElemento&, long indiceCopiado) {
    gColorLinea[linea] = -1;
    // Shown unless its dialog hides it.
    gEtiqLineaVisible[linea] = -1;
    ElementoNuevo e;
    e.tipo = 1;
    e.clase = gClaseLinea[linea];
    e.indice = linea;
    e.copiaDe = copiaDe;
    e.numero = gNroLineaEnClase[linea];
    // The default name counts the lines of the class; the record is the line's number.
    e.nombre = fNombreNuevoLinea(e.clase, e.clase >= 1 && e.clase <= 30 ? gNumLineasPorClase[e.clase] : 0, gModo);
    // Only a simulation case proposes a pasted line under the copied name; an
    // optimisation case keeps the default name for the copied data.
    if (copiaDe != 0 && gModo == "Sim" && !e.nombre.empty()) e.nombre = fNombrePegado(nombreCopiado);
    if (!fPegadoConDatos(1, e.clase)) e.copiaDe = 0;
    if (e.copiaDe != 0) e.indiceCopiado = indiceCopiado;
    bool aceptado = false;
    switch (e.clase) {
        case 1: case 2: case 3: case 4: case 5: case 7: case 8:
            aceptado = fMostrarDialogo(e);
            break;
        case 10:
            if (gModo == "Sim") aceptado = fMostrarDialogo(e);
            else aceptado = true;
            break;
        case 6: case 9: case 11: case 12:
            aceptado = true;
            break;
        default: break;
    }
    if (aceptado) pActualizarListaElementos();
    return aceptado;
}

}  // namespace velk
