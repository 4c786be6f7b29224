#include "core/economics/seguir_lista.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/base/archivos.h"
#include "core/case/cambio_caso.h"
#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"

namespace velk {

namespace {

using Clave = std::pair<std::int16_t, std::int16_t>;

// An equation-list row's key in flat-list coding (intakes -(10 d + k), class 15).
Clave fClaveLista(std::int16_t tipo, std::int16_t elem) {
    if (tipo >= 21 && tipo <= 25) return {15, static_cast<std::int16_t>(-(10 * elem + (tipo - 20)))};
    return {tipo, elem};
}
Clave fClaveArchivo(const Clave& c) {
    if (c.first == 15 && c.second < 0) {
        const int v = -c.second;
        return {static_cast<std::int16_t>(20 + v % 10), static_cast<std::int16_t>(v / 10)};
    }
    return c;
}

// Moves the rows: new position q takes old position `origen`[q] (0 for an empty row,
// which gets a curve colour of its own). `renumerado`: an element changed its number
// or went, so the next save writes the file again.
void pMoverFilas(const std::vector<long>& origen, const MapaElementos& mapa, bool renumerado) {
    const TablasEco viejas = gTablasEco;
    pDimensionarEco();
    const long meses = std::min(gCoefEco.meses(), viejas.gCoefEco.meses());
    for (long q = 1; q < static_cast<long>(origen.size()); ++q) {
        const long p = origen[static_cast<std::size_t>(q)];
        if (q > gCoefEco.elementos()) continue;
        if (p < 1 || p > viejas.gCoefEco.elementos()) {
            pColorElemento(q);
            continue;
        }
        for (long m = 1; m <= meses; ++m)
            for (long k = 1; k <= 7; ++k) {
                gCoefEco(q, m, k) = viejas.gCoefEco(p, m, k);
                gCoefEcoOri(q, m, k) = viejas.gCoefEcoOri(p, m, k);
            }
        gModoMesesEco[q] = viejas.gModoMesesEco[p];
        gTablasEco.gModoMesesEcoOri[q] = viejas.gModoMesesEcoOri[p];
        gValAnualesEco[q] = viejas.gValAnualesEco[p];
        for (long c = 1; c <= 3; ++c) gColoresEco(q, c) = viejas.gColoresEco(p, c);
    }
    // The equation list keeps the rows of the elements that remain, renumbered.
    std::vector<std::pair<Clave, std::int16_t>> filas;
    for (long r = 1; r <= viejas.gNumEcuaciones && r <= viejas.gEcuaciones.ultimo1(); ++r) {
        const Clave c = fClaveLista(viejas.gEcuaciones(r, 1), viejas.gEcuaciones(r, 2));
        const auto nueva = mapa(c.first, c.second);
        if (nueva) filas.push_back({fClaveArchivo(*nueva), viejas.gEcuaciones(r, 3)});
    }
    gNumEcuaciones = static_cast<std::int16_t>(filas.size());
    gEcuaciones.redim(gNumEcuaciones, 3);
    for (long r = 1; r <= gNumEcuaciones; ++r) {
        const auto& [clave, mes] = filas[static_cast<std::size_t>(r - 1)];
        gEcuaciones(r, 1) = clave.first;
        gEcuaciones(r, 2) = clave.second;
        gEcuaciones(r, 3) = mes;
    }
    gTablasEco.gEcoCargado = viejas.gEcoCargado;
    gTablasEco.gEstadoEdicionEco = viejas.gEstadoEdicionEco;
    gTablasEco.gEcoRenumerado = viejas.gEcoRenumerado || renumerado;
}

// The map of the list reordered in place: the entry now at position q was at
// `desde`[q] of `anterior`; an entry that did not move keeps its class and number.
MapaElementos fMapaPosiciones(const std::vector<tElementoLista>& anterior, const Arreglo<std::int16_t>& desde) {
    const long n = std::min<long>(desde.ultimo(), gListaElementos.ultimo());
    std::map<Clave, Clave> movidos;
    for (long q = 1; q <= n; ++q) {
        const long p = desde[q];
        if (p < 1 || p >= static_cast<long>(anterior.size())) continue;
        const tElementoLista& a = anterior[static_cast<std::size_t>(p)];
        movidos.emplace(Clave{a.clase, a.numero}, Clave{gListaElementos[q].clase, gListaElementos[q].numero});
    }
    return [movidos = std::move(movidos)](std::int16_t clase, std::int16_t numero) -> std::optional<Clave> {
        const auto it = movidos.find({clase, numero});
        return it == movidos.end() ? Clave{clase, numero} : it->second;
    };
}

// The tables follow the list reordered in place (`pSeguirPosiciones`) by `mapa`.
void pSeguirPosicionesEco(const Arreglo<std::int16_t>& desde, const MapaElementos& mapa) {
    if (!gTablasEco.gEcoCargado) return;
    const long n = std::min<long>(desde.ultimo(), gListaElementos.ultimo());
    std::vector<long> origen(static_cast<std::size_t>(n) + 1, 0);
    for (long q = 1; q <= n; ++q) origen[static_cast<std::size_t>(q)] = desde[q];
    pMoverFilas(origen, mapa, true);
}

// The list rebuilt, the tables following it (`pSeguirListaElementos`).
void pSeguirListaElementosEco(const MapaElementos& mapa) {
    const long n = std::min<long>(gNumElemLista, gListaElementos.ultimo());
    std::vector<tElementoLista> anterior;
    for (long i = 1; i <= n; ++i) anterior.push_back(gListaElementos[i]);
    pListaDesdeRegistros();
    std::vector<tElementoLista> nueva;
    for (long q = 1; q <= gNumElemLista; ++q) nueva.push_back(gListaElementos[q]);
    if (!gTablasEco.gEcoCargado) return;
    std::vector<long> origen(nueva.size() + 1, 0);
    // The positions of each key in the new list, first to last.
    std::map<Clave, std::vector<std::size_t>> posiciones;
    for (std::size_t q = nueva.size(); q-- > 0;) posiciones[{nueva[q].clase, nueva[q].numero}].push_back(q);
    bool renumerado = false;
    for (std::size_t p = 0; p < anterior.size(); ++p) {
        if (anterior[p].clase == 0) continue;
        const auto destino = mapa(anterior[p].clase, anterior[p].numero);
        if (!destino || *destino != Clave{anterior[p].clase, anterior[p].numero}) renumerado = true;
        if (!destino) continue;
        const auto it = posiciones.find(*destino);
        if (it == posiciones.end() || it->second.empty()) continue;
        origen[it->second.back() + 1] = static_cast<long>(p) + 1;
        it->second.pop_back();
    }
    pMoverFilas(origen, mapa, renumerado);
}

// Within a command the notice at its end tells the windows; outside one the change
// is told as a command that moved nothing.
void pAvisarLista() {
    if (fCambiandoCaso()) return;
    const CambioCaso aviso;
}

long fEntradas() { return std::min<long>(gNumElemLista, gListaElementos.ultimo()); }

std::int16_t fClaveToma(const TomaEnUso& t) { return static_cast<std::int16_t>(-(10 * t.uso + t.posicion)); }

// The entries of the functions kept apart follow the list's renumbering; one whose
// entry left goes.
void pRenumerarApartadas(const std::vector<long>& desde, long tomas) {
    std::vector<long> nueva(static_cast<std::size_t>(std::max<long>(tomas, 0)) + 1, 0);
    for (std::size_t k = 0; k < desde.size(); ++k)
        if (desde[k] >= 1 && desde[k] <= tomas) nueva[static_cast<std::size_t>(desde[k])] = static_cast<long>(k) + 1;
    auto& aparte = gTablasEco.gFuncionesAparte;
    for (FuncionAparte& f : aparte)
        f.entrada = f.entrada >= 1 && f.entrada <= tomas ? nueva[static_cast<std::size_t>(f.entrada)] : 0;
    aparte.erase(std::remove_if(aparte.begin(), aparte.end(), [](const FuncionAparte& f) { return f.entrada == 0; }),
                 aparte.end());
}

// The function of the intake at place `antes` (the list as it stood), now at entry
// `entrada` of no place, is kept apart.
void pApartar(const TomaEnUso& antes, long entrada) {
    const std::int16_t p = fPosicionEnLista(15, fClaveToma(antes));
    if (p < 1 || p > gCoefEco.elementos()) return;
    FuncionAparte f;
    f.entrada = entrada;
    for (long m = 1; m <= gCoefEco.meses(); ++m)
        for (long k = 1; k <= 7; ++k) {
            f.coef.push_back(gCoefEco(p, m, k));
            f.coefOri.push_back(gCoefEcoOri(p, m, k));
        }
    f.modo = gModoMesesEco[p];
    f.modoOri = gTablasEco.gModoMesesEcoOri[p];
    f.valAnual = gValAnualesEco[p];
    for (long c = 1; c <= 3; ++c) f.colores[c - 1] = gColoresEco(p, c);
    const Clave clave{15, fClaveToma(antes)};
    for (long r = 1; r <= gNumEcuaciones && r <= gEcuaciones.ultimo1(); ++r)
        if (fClaveLista(gEcuaciones(r, 1), gEcuaciones(r, 2)) == clave) f.meses.push_back(gEcuaciones(r, 3));
    gTablasEco.gFuncionesAparte.push_back(std::move(f));
    fAvisoRenumerarTomas() = pRenumerarApartadas;
}

// Each function kept apart whose intake holds a place again takes it (the list
// rebuilt).
void pDevolverApartadas() {
    auto& aparte = gTablasEco.gFuncionesAparte;
    for (auto it = aparte.begin(); it != aparte.end();) {
        const TomaEnUso lugar = fLugarDeEntrada(it->entrada);
        const std::int16_t q = lugar.uso != 0 ? fPosicionEnLista(15, fClaveToma(lugar)) : std::int16_t{-99};
        if (q < 1 || q > gCoefEco.elementos() || gCoefEco.meses() * 7 != static_cast<long>(it->coef.size())) {
            ++it;
            continue;
        }
        std::size_t i = 0;
        for (long m = 1; m <= gCoefEco.meses(); ++m)
            for (long k = 1; k <= 7; ++k, ++i) {
                gCoefEco(q, m, k) = it->coef[i];
                gCoefEcoOri(q, m, k) = it->coefOri[i];
            }
        gModoMesesEco[q] = it->modo;
        gTablasEco.gModoMesesEcoOri[q] = it->modoOri;
        gValAnualesEco[q] = it->valAnual;
        for (long c = 1; c <= 3; ++c) gColoresEco(q, c) = it->colores[c - 1];
        const Clave archivo = fClaveArchivo({15, fClaveToma(lugar)});
        const long filas = gNumEcuaciones;
        gEcuaciones.redimPreservar(filas + static_cast<long>(it->meses.size()), 3);
        for (std::size_t j = 0; j < it->meses.size(); ++j) {
            const long r = filas + static_cast<long>(j) + 1;
            gEcuaciones(r, 1) = archivo.first;
            gEcuaciones(r, 2) = archivo.second;
            gEcuaciones(r, 3) = it->meses[j];
        }
        gNumEcuaciones = static_cast<std::int16_t>(filas + static_cast<long>(it->meses.size()));
        gTablasEco.gEcoRenumerado = true;
        it = aparte.erase(it);
    }
}

}  // namespace

void pSeguirPosiciones(const std::vector<tElementoLista>& anterior, const Arreglo<std::int16_t>& desde) {
    const MapaElementos mapa = fMapaPosiciones(anterior, desde);
    pAnotarMapa(mapa);
    pSeguirPosicionesEco(desde, mapa);
    pAvisarLista();
}

void pSeguirListaElementos(const MapaElementos& mapa) {
    pAnotarMapa(mapa);
    pSeguirListaElementosEco(mapa);
    pAvisarLista();
}

void pActualizarListaElementos() {
    pSeguirListaElementos([](std::int16_t clase, std::int16_t numero) -> std::optional<Clave> {
        return Clave{clase, numero};
    });
}

MapaElementos fMapaBorrado(std::int16_t clase, std::int16_t numero) {
    return [clase, numero](std::int16_t c, std::int16_t n) -> std::optional<Clave> {
        if (clase == 8 && c == 15 && n < 0) {
            const int d = -n / 10, k = -n % 10;
            if (d == numero) return std::nullopt;
            return Clave{c, static_cast<std::int16_t>(d > numero ? -(10 * (d - 1) + k) : n)};
        }
        const bool misma = c == clase || (clase == 8 && (c == 14 || c == 800));
        if (!misma) return Clave{c, n};
        if (n == numero) return std::nullopt;
        return Clave{c, static_cast<std::int16_t>(n > numero ? n - 1 : n)};
    };
}

MapaElementos fMapaCambioClase(std::int16_t clase, std::int16_t numero, std::int16_t claseNueva, std::int16_t nuevo) {
    const MapaElementos borrado = fMapaBorrado(clase, numero);
    return [=](std::int16_t c, std::int16_t n) -> std::optional<Clave> {
        if (c == clase && n == numero) return Clave{claseNueva, nuevo};
        return borrado(c, n);
    };
}

SeguirFuncionesTomas::SeguirFuncionesTomas(std::string archivo) : archivo_(std::move(archivo)) {
    if (!gTablasEco.gEcoCargado) lista_ = fListaDesdeRegistros();
}

void SeguirFuncionesTomas::pSeguir(const MapaElementos& resto, bool siempre) {
    const std::vector<SeguimientoTomas::Movida> movidas = tomas_.fMovidas();
    if (movidas.empty() && !resto && !siempre && gTablasEco.gFuncionesAparte.empty()) return;
    const MapaElementos mapa = [movidas, resto](std::int16_t c, std::int16_t n) -> std::optional<Clave> {
        if (c != 15 || n >= 0) return resto ? resto(c, n) : std::optional<Clave>(Clave{c, n});
        const TomaEnUso antes{static_cast<std::int16_t>(-n / 10), static_cast<std::int16_t>(-n % 10)};
        for (const SeguimientoTomas::Movida& m : movidas) {
            if (m.antes != antes) continue;
            if (m.ahora.uso == 0) return std::nullopt;
            return Clave{c, static_cast<std::int16_t>(-(10 * m.ahora.uso + m.ahora.posicion))};
        }
        return Clave{c, n};
    };
    // The file names each intake by its place before the move: it is read by the list
    // as it stood, and its rows then follow.
    if (!movidas.empty() && !gTablasEco.gEcoCargado && !archivo_.empty() && fExisteArchivo(archivo_)) {
        gNumElemLista = static_cast<std::int16_t>(lista_.size());
        gListaElementos.redim(gNumElemLista);
        for (long q = 1; q <= gNumElemLista; ++q) gListaElementos[q] = lista_[static_cast<std::size_t>(q - 1)];
        fCargarEco(archivo_);
    }
    // An intake still in the list that holds no place now (its line dragged off its
    // demand) keeps its function apart until it holds one again.
    if (gTablasEco.gEcoCargado)
        for (const SeguimientoTomas::Movida& m : movidas)
            if (m.ahora.uso == 0 && m.entrada != 0) pApartar(m.antes, m.entrada);
    pAnotarMapa(mapa);
    pSeguirListaElementosEco(mapa);
    pDevolverApartadas();
    pAvisarLista();
}

ElementoSeguido fElementoSeguido(long posicion) {
    if (posicion < 1 || posicion > fEntradas()) return {};
    const tElementoLista& e = gListaElementos[posicion];
    return {e.clase, e.numero};
}

long fPosicionSeguida(const ElementoSeguido& e) {
    if (e.clase == 0) return 0;
    const std::int16_t q = fPosicionEnLista(e.clase, e.numero);
    return q > 0 ? q : 0;
}

ElementoSeguido fSeguidoTrasCambio(const ElementoSeguido& e) {
    if (e.clase == 0) return {};
    const auto destino = fDestinoTrasCambio({e.clase, e.numero});
    return destino ? ElementoSeguido{destino->first, destino->second} : ElementoSeguido{};
}

bool& fSeguimientoSuspendido() {
    static bool suspendido = false;
    return suspendido;
}

}  // namespace velk
