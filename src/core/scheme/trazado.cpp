#include "core/scheme/geometria.h"
#include "core/scheme/trazado.h"

#include <cmath>
#include <string>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/capacidad.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/reglas.h"

namespace velk {

namespace {

EstadoTrazado& T() { return gTablasEdicion.trazado; }

}  // namespace

long fColocarNudo(double x, double y, std::int16_t clase, std::int16_t tipoRed, const OpcionesNuevoElemento& op) {
    if (clase < 1 || clase > 10) return 0;
    if (!fHayLugarNudo()) return 0;
    const CambioCaso cambio;
    const long n = gNumNudosDibujo + 1;
    gNumNudosDibujo = static_cast<std::int32_t>(n);
    gClaseNudo[n] = gNroClaseNudo = clase;
    ++gNumNudosPorClase[clase];
    const std::int16_t cuenta = gNumNudosPorClase[clase];
    if (clase == 10) {
        gTipoNudoRed(0, cuenta) = tipoRed;
        gTipoNudoRed(1, cuenta) = 0;
    }
    gNroNudoEnClase[n] = cuenta;
    gCoordNudos(1, n) = x;
    gCoordNudos(2, n) = y;
    gColorNudo[n] = -1;
    return pCrearElementoPuntual(n, 0, {}, op) ? n : 0;
}

long fNudoEnPulsacion(double x, double y, double tolerancia, double tamSimbolo) {
    long mejor = 0;
    double dMejor = 0;
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        const double d = fDistancia(x, y, gCoordNudos(1, i), gCoordNudos(2, i));
        if (mejor == 0 || d < dMejor) {
            mejor = i;
            dMejor = d;
        }
    }
    if (mejor == 0 || !(dMejor < tolerancia) || !(dMejor < 5.0 * tamSimbolo)) return 0;
    return mejor;
}

long fNudoEnPosicion(double x, double y) {
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        if (gCoordNudos(1, i) == x && gCoordNudos(2, i) == y) return i;
    return 0;
}

void pFijarPuntosLinea(long linea, double x1, double y1, double x6, double y6) {
    for (long k = 0; k <= 5; ++k) {
        gPuntosLineas(2 * k + 1, linea) = x1 + (x6 - x1) * static_cast<double>(k) / 5.0;
        gPuntosLineas(2 * k + 2, linea) = y1 + (y6 - y1) * static_cast<double>(k) / 5.0;
    }
    gPuntosLineas(11, linea) = x6;
    gPuntosLineas(12, linea) = y6;
}

namespace {

ResultadoLinea fIniciar(long nudo, const ElegirClaseLinea& elegir, const OpcionesNuevoElemento& op) {
    if (!fPuedeIniciarLinea(nudo)) return ResultadoLinea::Rechazada;
    const std::int16_t claseNudo = gClaseNudo[nudo];
    const std::int16_t elegida = elegir ? elegir(fClasesLineaOfrecidas(claseNudo, gModo)) : std::int16_t{0};
    if (elegida < 1 || elegida > 10 || !fClasesLineaOfrecidas(claseNudo, gModo)[elegida]) return ResultadoLinea::Nada;
    if (!fHayLugarLinea()) return ResultadoLinea::Nada;
    const std::int16_t clase = fClaseDeConexion(elegida, claseNudo);
    // A line of one element's own takes that element's number (a connection into a
    // hydro plant learns it at its end press); any other, the first number that no
    // record and no line of its class has.
    const std::int16_t numero = clase == 6 || clase == 9 || clase == 12 ? gNroNudoEnClase[nudo]
                                                                         : fNumeroLineaNueva(clase);
    const long n = gNumLineasDibujo + 1;
    gNumLineasDibujo = static_cast<std::int32_t>(n);
    gClaseLinea[n] = clase;
    ++gNumLineasPorClase[clase];
    gNroLineaEnClase[n] = numero;
    // The new line touches no node until its end press.
    gMzInciLineasDibujo(1, n) = gMzInciLineasDibujo(2, n) = 0;
    for (long k = 1; k <= 12; ++k) gPuntosLineas(k, n) = 0;
    T().claseLinea = gNroClaseLinea = clase;
    // The dialog of the new line reads its start node here.
    T().NudoInicioLinea = static_cast<std::int16_t>(nudo);
    if (!pCrearElementoLineal(n, 0, {}, op)) {
        pQuitarUltimaLinea(false);
        T().claseLinea = gNroClaseLinea = 0;
        return ResultadoLinea::Nada;
    }
    T().LineaEnCurso = static_cast<std::int16_t>(n);
    ++T().ClicsLinea;
    T().EstadoLinea = 1;
    T().PuntoInicioX = gCoordNudos(1, nudo);
    T().PuntoInicioY = gCoordNudos(2, nudo);
    return ResultadoLinea::Iniciada;
}

// An end press refused: the planner is told why, and the line still waits for its end.
ResultadoLinea fRechazarFin(const std::string& motivo) {
    fMensaje(motivo, Botones::Aceptar, Icono::Informacion, fTexto(1351));
    return ResultadoLinea::Rechazada;
}

ResultadoLinea fTerminar(long nudo, const OpcionesNuevoElemento& op) {
    EstadoTrazado& t = T();
    const long n = t.LineaEnCurso;
    if (n < 1 || n > gNumLineasDibujo) return ResultadoLinea::Rechazada;
    if (nudo == t.NudoInicioLinea) return fRechazarFin(fTexto(3120));
    if (!fParClases(gClaseLinea[n], gClaseNudo[t.NudoInicioLinea], gClaseNudo[nudo])) return fRechazarFin(fTexto(3121));
    // The line that takes a record no line draws counts as that record.
    const long tomada = gClaseLinea[n] == 10 ? fRegistroQueToma(n, t.NudoInicioLinea, nudo) : 0;
    if (!fLimiteConexiones(1, nudo, tomada))
        return fRechazarFin(gClaseNudo[nudo] == 5 ? fMotivoUsoSinTomas(nudo) : fTexto(3122));
    if (fHayLinea(nudo, t.NudoInicioLinea, n - 1)) {
        fMensaje("Elija otro nudo final, porque no se permite una conducción en sentido contrario a otra "
                 "preexistente.",
                 Botones::Aceptar, Icono::Informacion, fTexto(1350));
        return ResultadoLinea::Opuesta;
    }
    t.PuntoFinX = gCoordNudos(1, nudo);
    t.PuntoFinY = gCoordNudos(2, nudo);
    t.NudoFinLinea = static_cast<std::int16_t>(nudo);
    const long inicio = fNudoEnPosicion(t.PuntoInicioX, t.PuntoInicioY);
    const long fin = fNudoEnPosicion(t.PuntoFinX, t.PuntoFinY);
    if (inicio == 0 || fin == 0) {
        // The start node moved or went away since the start press: the line is dropped.
        fMensaje(fTexto(1414), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        pQuitarUltimaLinea(true);
        t.LineaEnCurso = 0;
        --t.ClicsLinea;
        t.EstadoLinea = 2;
        t.claseLinea = gNroClaseLinea = 0;
        return ResultadoLinea::Perdida;
    }
    pFijarPuntosLinea(n, t.PuntoInicioX, t.PuntoInicioY, t.PuntoFinX, t.PuntoFinY);
    gMzInciLineasDibujo(1, n) = static_cast<std::int16_t>(inicio);
    gMzInciLineasDibujo(2, n) = static_cast<std::int16_t>(fin);
    // A connection into a hydro plant is the plant's: it takes the plant's number.
    if (fLineaDeElemento(gClaseLinea[n])) gNroLineaEnClase[n] = fNumeroDeLinea(n);
    pRecontarLineasEnNudos();
    pColocarEtiquetaLinea(n, op);
    // A record with no drawn line between these two elements is drawn again.
    const bool tomado = fTomarRegistroSinLinea(n);
    if (gClaseLinea[n] == 10 && !tomado) {
        // An intake whose line was dragged off this demand makes room: its function
        // leaves the place with it.
        SeguirFuncionesTomas funciones(gArchEcuaPrecio);
        pUnirTomaAUso(gNroLineaEnClase[n], gNroNudoEnClase[fin]);
        // The intake now has its use: it is listed under it.
        funciones.pSeguir({}, true);
    }
    ++t.ClicsLinea;
    t.EstadoLinea = 2;
    t.LineaEnCurso = 0;
    t.claseLinea = gNroClaseLinea = 0;
    gModificado = -1;
    return ResultadoLinea::Completada;
}

}  // namespace

ResultadoLinea fPulsacionLinea(long nudo, const ElegirClaseLinea& elegir, const OpcionesNuevoElemento& op) {
    EstadoTrazado& t = T();
    if (t.EstadoLinea == 0) t.EstadoLinea = 2;
    if (nudo < 1 || nudo > gNumNudosDibujo) return ResultadoLinea::Nada;
    const CambioCaso cambio;
    if (t.EstadoLinea == 1 && t.LineaEnCurso != 0) return fTerminar(nudo, op);
    return fIniciar(nudo, elegir, op);
}

bool pCancelarLinea() {
    EstadoTrazado& t = T();
    if (t.EstadoLinea != 1 || t.LineaEnCurso == 0) return false;
    const CambioCaso cambio;
    // The line in course is the last one, still unattached; its accepted dialog
    // wrote a record.
    const long n = t.LineaEnCurso;
    if (n == gNumLineasDibujo && gClaseLinea[n] == t.claseLinea && gMzInciLineasDibujo(1, n) == 0 &&
        gMzInciLineasDibujo(2, n) == 0)
        pQuitarUltimaLinea(true);
    --t.ClicsLinea;
    t.EstadoLinea = 0;
    t.LineaEnCurso = 0;
    t.claseLinea = gNroClaseLinea = 0;
    return true;
}

void pReiniciarTrazado() {
    pCancelarLinea();
    T() = EstadoTrazado{};
}

}  // namespace velk
