#include "core/case/tomas.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

// Copies the fields of an intake that the flat list carries (not its demand, its
// position or its losses coefficient).
void pCopiarToma(const tToma& de, tToma& a) {
    a.nombre = de.nombre;
    a.nudoToma = de.nudoToma;
    a.cotaToma = de.cotaToma;
    a.volAnual = de.volAnual;
    a.prioridad = de.prioridad;
    a.indicadorAlarma = de.indicadorAlarma;
    a.periodoIndicador = de.periodoIndicador;
    a.coefRetorno = de.coefRetorno;
    a.coefConsumo = de.coefConsumo;
    a.retorno = de.retorno;
    a.coefRestriccion = de.coefRestriccion;
    for (long m = 1; m <= gPeriodosAnio; ++m) a.volMes[m] = de.volMes[m];
}

// A fresh flat-list entry that keeps only its demand, position and name.
void pLimpiarEntrada(tToma& t) {
    tToma limpia;
    limpia.uso = t.uso;
    limpia.posicionEnUso = t.posicionEnUso;
    limpia.nombre = t.nombre;
    t = limpia;
}

bool fTomaValida(std::int16_t d, std::int16_t k) {
    return d >= 1 && d <= gNumUsos && d <= gUsos.ultimo() && k >= 1 && k <= gMaxTomasUso && k <= kMaxTomasUso;
}

}  // namespace

void pTomasMatrizALista() {
    if (gNumUsos <= 0 || gNumTomas <= 0) return;
    if (gTomas.ultimo() < gNumTomas) gTomas.redimPreservar(gNumTomas);
    for (long i = 0; i <= gNumTomas; ++i) pLimpiarEntrada(gTomas[i]);
    for (long i = 1; i <= gNumTomas; ++i) {
        tToma& entrada = gTomas[i];
        // An entry whose demand was never assigned has nothing to copy.
        if (!fTomaValida(entrada.uso, entrada.posicionEnUso)) continue;
        pCopiarToma(gUsos[entrada.uso].tomas[entrada.posicionEnUso], entrada);
    }
}

void pListarTomas() {
    long total = 0;
    for (long d = 1; d <= gNumUsos; ++d) total += std::min<long>(gUsos[d].numTomas, kMaxTomasUso);
    if (gNumUsos <= 0 || gNumTomas <= 0) return;
    if (gTomas.ultimo() < std::max<long>(gNumTomas, total)) gTomas.redimPreservar(std::max<long>(gNumTomas, total));
    for (long i = 0; i <= gNumTomas; ++i) pLimpiarEntrada(gTomas[i]);
    long i = 0;
    for (long d = 1; d <= gNumUsos; ++d) {
        const long n = std::min<long>(gUsos[d].numTomas, kMaxTomasUso);
        for (long k = 1; k <= n; ++k) {
            ++i;
            tToma& entrada = gTomas[i];
            entrada.uso = static_cast<std::int16_t>(d);
            entrada.posicionEnUso = static_cast<std::int16_t>(k);
            pCopiarToma(gUsos[d].tomas[k], entrada);
        }
    }
}

void pQuitarTomaDeUso(std::int16_t d, std::int16_t k) {
    if (!fTomaValida(d, k)) return;
    tUso& u = gUsos[d];
    const long n = std::min<long>(u.numTomas, kMaxTomasUso);
    if (k > n) return;
    auto cerrar = [d, k, n](auto& m) {
        if (m.ultimo1() < d) return;
        for (long j = k; j < n && j + 1 <= m.ultimo2(); ++j) m(d, j) = m(d, j + 1);
    };
    for (long j = k; j < n; ++j) {
        u.tomas[j] = u.tomas[j + 1];
        u.tomas[j].posicionEnUso = static_cast<std::int16_t>(j);
    }
    cerrar(gGrupoIsoToma);
    --u.numTomas;
    for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i)
        if (gTomas[i].uso == d && gTomas[i].posicionEnUso > k) --gTomas[i].posicionEnUso;
}

namespace {

long fTomasDeUso(long d) { return std::clamp<long>(gUsos[d].numTomas, 0, kMaxTomasUso); }

bool fEsTomaDeRegistros(long d, long k) {
    return d >= 1 && d <= gNumUsos && d <= gUsos.ultimo() && k >= 1 && k <= fTomasDeUso(d);
}

bool fOptimizacion(std::string_view modo) { return modo == "Opti"; }

bool fEsLineaToma(long linea) {
    return linea >= 1 && linea <= gNumLineasDibujo && linea <= gClaseLinea.ultimo() && gClaseLinea[linea] == 10;
}

// The demand at the end of a drawn intake line, as the save's topology step takes
// it; 0 when the line ends on none.
long fUsoAlFinal(long linea) {
    const long b = gMzInciLineasDibujo(2, linea);
    if (b < 1 || b > gNumNudosDibujo || b > gNroNudoEnClase.ultimo()) return 0;
    const long d = gNroNudoEnClase[b];
    return d >= 1 && d <= gNumUsos && d <= gUsos.ultimo() ? d : 0;
}

// Whether intake line `linea` starts at the network node demand `d` of an
// optimisation case takes its water from.
bool fDesdeNudoDeUso(long linea, long d) {
    const long a = gMzInciLineasDibujo(1, linea);
    if (a < 1 || a > gNumNudosDibujo || a > gClaseNudo.ultimo() || a > gNroNudoEnClase.ultimo()) return false;
    return gClaseNudo[a] == 10 && gNroNudoEnClase[a] == gUsos[d].nudoTomaOpt;
}

// Whether intake line `a` stands before intake line `b` of demand `d` in an
// optimisation case: a line from the demand's node first, then the lower number
// within the class, then the earlier drawn.
bool fAntesEnUso(long a, long b, long d) {
    const bool desdeA = fDesdeNudoDeUso(a, d), desdeB = fDesdeNudoDeUso(b, d);
    if (desdeA != desdeB) return desdeA;
    if (gNroLineaEnClase[a] != gNroLineaEnClase[b]) return gNroLineaEnClase[a] < gNroLineaEnClase[b];
    return a < b;
}

TomaEnUso fTomaDeLineaOpti(long linea) {
    const long d = fUsoAlFinal(linea);
    if (d == 0) return {};
    long posicion = 1;
    for (long i = 1; i <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++i)
        if (i != linea && gClaseLinea[i] == 10 && fUsoAlFinal(i) == d && fAntesEnUso(i, linea, d)) ++posicion;
    return {static_cast<std::int16_t>(d), static_cast<std::int16_t>(posicion)};
}

}  // namespace

TomaEnUso fTomaDeLinea(long linea) { return fTomaDeLinea(linea, gModo); }

TomaEnUso fTomaDeLinea(long linea, std::string_view modo) {
    if (!fEsLineaToma(linea)) return {};
    if (fOptimizacion(modo)) return fTomaDeLineaOpti(linea);
    const long n = gNroLineaEnClase[linea];
    if (n < 1 || n > gNumTomas || n > gTomas.ultimo()) return {};
    const tToma& t = gTomas[n];
    if (!fEsTomaDeRegistros(t.uso, t.posicionEnUso)) return {};
    return {t.uso, t.posicionEnUso};
}

long fLineaDeToma(std::int16_t uso, std::int16_t posicion) { return fLineaDeToma(uso, posicion, gModo); }

long fLineaDeToma(std::int16_t uso, std::int16_t posicion, std::string_view modo) {
    if (fOptimizacion(modo) ? uso < 1 || uso > gNumUsos || posicion < 1 : !fEsTomaDeRegistros(uso, posicion)) return 0;
    const TomaEnUso buscada{uso, posicion};
    for (long i = 1; i <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++i)
        if (gClaseLinea[i] == 10 && fTomaDeLinea(i, modo) == buscada) return i;
    return 0;
}

long fOrdenDeToma(std::int16_t uso, std::int16_t posicion) { return fOrdenDeToma(uso, posicion, gModo); }

long fOrdenDeToma(std::int16_t uso, std::int16_t posicion, std::string_view modo) {
    if (fOptimizacion(modo)) return uso >= 1 && uso <= gNumUsos && posicion == 1 ? uso : 0;
    if (!fEsTomaDeRegistros(uso, posicion)) return 0;
    long orden = posicion;
    for (long d = 1; d < uso; ++d) orden += fTomasDeUso(d);
    return orden;
}

TomaEnUso fTomaEnOrden(long orden) { return fTomaEnOrden(orden, gModo); }

TomaEnUso fTomaEnOrden(long orden, std::string_view modo) {
    if (orden < 1) return {};
    if (fOptimizacion(modo)) return orden <= gNumUsos ? TomaEnUso{static_cast<std::int16_t>(orden), 1} : TomaEnUso{};
    for (long d = 1; d <= std::min<long>(gNumUsos, gUsos.ultimo()); ++d) {
        if (orden <= fTomasDeUso(d)) return {static_cast<std::int16_t>(d), static_cast<std::int16_t>(orden)};
        orden -= fTomasDeUso(d);
    }
    return {};
}

long fEntradaDeToma(std::int16_t uso, std::int16_t posicion) {
    if (fOptimizacion(gModo)) return 0;
    if (const long l = fLineaDeToma(uso, posicion); l != 0) return gNroLineaEnClase[l];
    // An intake no line draws (its row lost from the drawing, or the intake a
    // conversion gave a demand that had no intake line) keeps the entry that names it.
    if (!fEsTomaDeRegistros(uso, posicion)) return 0;
    for (long i = 1; i <= std::min<long>(gNumTomas, gTomas.ultimo()); ++i)
        if (gTomas[i].uso == uso && gTomas[i].posicionEnUso == posicion) return i;
    return 0;
}

std::vector<long> fEntradasSinLinea() {
    std::vector<long> r;
    if (gModo != "Sim") return r;
    const long tomas = std::min<long>(gNumTomas, gTomas.ultimo());
    std::vector<bool> dibujada(static_cast<std::size_t>(std::max<long>(tomas, 0)) + 1, false);
    for (long i = 1; i <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++i)
        if (gClaseLinea[i] == 10 && gNroLineaEnClase[i] >= 1 && gNroLineaEnClase[i] <= tomas)
            dibujada[static_cast<std::size_t>(gNroLineaEnClase[i])] = true;
    for (long i = 1; i <= tomas; ++i) {
        const tToma& t = gTomas[i];
        if (!dibujada[static_cast<std::size_t>(i)] && t.uso >= 1 && t.uso <= gNumUsos && t.uso <= gUsos.ultimo() &&
            t.posicionEnUso >= 1)
            r.push_back(i);
    }
    return r;
}

std::vector<std::string> fTomasSinNombre() {
    std::unordered_set<std::string> nombres;
    for (long d = 1; d <= gNumUsos; ++d) {
        const long n = std::min<long>(gUsos[d].numTomas, kMaxTomasUso);
        for (long k = 1; k <= n; ++k) nombres.insert(gUsos[d].tomas[k].nombre);
    }
    std::vector<std::string> r;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == 10 && !nombres.count(gEtiqLineaTexto[i])) r.push_back(gEtiqLineaTexto[i]);
    return r;
}

void pComprobarTomas() {
    gTomaDeLinea.redim(gNumLineasDibujo);
    // The name of each intake in the order demand by demand, and the places that
    // carry each name, in that order.
    std::vector<const std::string*> nombreEn(1, nullptr);
    std::unordered_map<std::string, std::vector<std::int16_t>> porNombre;
    std::int16_t p = 0;
    for (long d = 1; d <= gNumUsos; ++d) {
        const long n = fTomasDeUso(d);
        for (long k = 1; k <= n; ++k) {
            ++p;
            nombreEn.push_back(&gUsos[d].tomas[k].nombre);
            porNombre[gUsos[d].tomas[k].nombre].push_back(p);
        }
    }
    // Each intake goes to one line: two lines of one number would be one element
    // twice, which the reading refuses.
    std::vector<bool> dada(static_cast<std::size_t>(p) + 1, false);
    const auto dar = [&](long i, std::int16_t q) {
        gTomaDeLinea[i] = q;
        dada[static_cast<std::size_t>(q)] = true;
    };
    // First the intake a line was joined to, when it carries the line's name: two
    // intakes of one name each keep their own line.
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        const TomaEnUso t = fTomaDeLinea(i);
        const auto q = static_cast<std::int16_t>(fOrdenDeToma(t.uso, t.posicion));
        if (q < 1 || static_cast<std::size_t>(q) >= nombreEn.size()) continue;
        if (*nombreEn[static_cast<std::size_t>(q)] == gEtiqLineaTexto[i] && !dada[static_cast<std::size_t>(q)]) dar(i, q);
    }
    // Then by name: the first intake of the line's name not given to a line yet.
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        if (gClaseLinea[i] != 10 || gTomaDeLinea[i] != 0) continue;
        const auto it = porNombre.find(gEtiqLineaTexto[i]);
        if (it == porNombre.end()) continue;
        for (std::int16_t q : it->second)
            if (!dada[static_cast<std::size_t>(q)]) {
                dar(i, q);
                break;
            }
    }
    // A line whose name matches no intake left keeps the number it had, so that the
    // case can be read and saved again, unless another line has that number; then it
    // takes the next number above every intake and every line. The message below
    // reports it. An intake that no line draws is no such fault: the highest line's
    // number is then below the intake count.
    bool sinToma = false;
    std::unordered_set<long> usados;
    std::int16_t maximo = 0;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == 10 && gTomaDeLinea[i] != 0) {
            usados.insert(gTomaDeLinea[i]);
            maximo = std::max(maximo, gTomaDeLinea[i]);
        }
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        if (gClaseLinea[i] != 10 || gTomaDeLinea[i] != 0) continue;
        sinToma = true;
        std::int16_t n = gNroLineaEnClase[i];
        if (n == 0 || usados.count(n)) {
            n = std::max(maximo, p);
            while (n < 32767 && usados.count(++n)) {
            }
        }
        gTomaDeLinea[i] = n;
        usados.insert(n);
        maximo = std::max(maximo, n);
    }
    if (sinToma || maximo > gNumTomas || p != gNumTomas)
        fMensaje("Problema en la asignación de las tomas.  Controle los valores existentes en el archivo de datos "
                 "físicos.",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

namespace {

// Which entries of the flat list a drawn intake line carries (index 0 not used).
std::vector<bool> fEntradasDibujadas() {
    const long tomas = std::min<long>(gNumTomas, gTomas.ultimo());
    std::vector<bool> dibujada(static_cast<std::size_t>(std::max<long>(tomas, 0)) + 1, false);
    for (long i = 1; i <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++i)
        if (gClaseLinea[i] == 10 && gNroLineaEnClase[i] >= 1 && gNroLineaEnClase[i] <= tomas)
            dibujada[static_cast<std::size_t>(gNroLineaEnClase[i])] = true;
    return dibujada;
}

}  // namespace

namespace {

// The trackers open now, innermost last.
std::vector<SeguimientoTomas*>& fSeguimientos() {
    static std::vector<SeguimientoTomas*> abiertos;
    return abiertos;
}

}  // namespace

TomaEnUso fLugarDeEntrada(long i) {
    if (gModo != "Sim" || i < 1 || i > gNumTomas || i > gTomas.ultimo()) return {};
    const tToma& t = gTomas[i];
    if (!fEsTomaDeRegistros(t.uso, t.posicionEnUso)) return {};
    return {t.uso, t.posicionEnUso};
}

std::function<void(const std::vector<long>&, long)>& fAvisoRenumerarTomas() {
    static std::function<void(const std::vector<long>&, long)> aviso;
    return aviso;
}

SeguimientoTomas::SeguimientoTomas() {
    const long tomas = std::min<long>(gNumTomas, gTomas.ultimo());
    lugares_.resize(static_cast<std::size_t>(std::max<long>(tomas, 0)) + 1);
    for (long i = 1; i <= tomas; ++i) lugares_[static_cast<std::size_t>(i)] = fLugarDeEntrada(i);
    fSeguimientos().push_back(this);
}

SeguimientoTomas::~SeguimientoTomas() {
    auto& abiertos = fSeguimientos();
    abiertos.erase(std::remove(abiertos.begin(), abiertos.end(), this), abiertos.end());
}

void SeguimientoTomas::pRenumerar(const std::vector<long>& desde, long tomas) {
    // An entry made since the tracker began had no place then.
    if (static_cast<long>(lugares_.size()) <= tomas) lugares_.resize(static_cast<std::size_t>(tomas) + 1);
    std::vector<TomaEnUso> nuevos(1);
    std::vector<bool> sigue(lugares_.size(), false);
    for (long t : desde)
        if (t >= 1 && t <= tomas) {
            nuevos.push_back(lugares_[static_cast<std::size_t>(t)]);
            sigue[static_cast<std::size_t>(t)] = true;
        }
    for (std::size_t t = 1; t < lugares_.size(); ++t)
        if (!sigue[t] && lugares_[t].uso != 0) idos_.push_back(lugares_[t]);
    lugares_ = std::move(nuevos);
}

std::vector<SeguimientoTomas::Movida> SeguimientoTomas::fMovidas() const {
    std::vector<Movida> r;
    for (const TomaEnUso& l : idos_) r.push_back({l, {}});
    for (std::size_t i = 1; i < lugares_.size(); ++i) {
        if (lugares_[i].uso == 0) continue;
        const TomaEnUso ahora = fLugarDeEntrada(static_cast<long>(i));
        if (ahora != lugares_[i]) r.push_back({lugares_[i], ahora, static_cast<long>(i)});
    }
    return r;
}

void pRenumerarTomas(const std::vector<long>& desde) {
    const long tomas = std::min<long>(gNumTomas, gTomas.ultimo());
    if (tomas < 1) return;
    for (SeguimientoTomas* s : fSeguimientos()) s->pRenumerar(desde, tomas);
    if (const auto& aviso = fAvisoRenumerarTomas()) aviso(desde, tomas);
    std::vector<std::int16_t> nueva(static_cast<std::size_t>(tomas) + 1, 0);
    for (std::size_t k = 0; k < desde.size(); ++k)
        if (desde[k] >= 1 && desde[k] <= tomas) nueva[static_cast<std::size_t>(desde[k])] = static_cast<std::int16_t>(k + 1);
    // An intake that leaves the list leaves its demand's record (each read as the
    // ones before it left it: the later intakes of a demand move down a place).
    for (long t = 1; t <= tomas; ++t) {
        if (nueva[static_cast<std::size_t>(t)] != 0) continue;
        tToma& e = gTomas[t];
        if (gModo == "Sim" && fTomaValida(e.uso, e.posicionEnUso) && e.posicionEnUso <= gUsos[e.uso].numTomas)
            pQuitarTomaDeUso(e.uso, e.posicionEnUso);
        e.uso = e.posicionEnUso = 0;
    }
    const Arreglo<tToma> lista = gTomas;
    long n = 0;
    for (long t : desde)
        if (t >= 1 && t <= tomas) gTomas[++n] = lista[t];
    // A place left behind holds nothing: a new intake written there starts clean.
    for (long i = n + 1; i <= tomas; ++i) gTomas[i] = tToma{};
    gNumTomas = static_cast<std::int16_t>(n);
    if (gModo != "Sim") return;
    for (long i = 1; i <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++i) {
        if (gClaseLinea[i] != 10) continue;
        const std::int16_t t = gNroLineaEnClase[i];
        if (t >= 1 && t <= tomas) gNroLineaEnClase[i] = nueva[static_cast<std::size_t>(t)];
    }
}

void pQuitarEntradasTomas(const std::vector<long>& entradas) {
    const long tomas = std::min<long>(gNumTomas, gTomas.ultimo());
    std::vector<long> desde;
    for (long t = 1; t <= tomas; ++t)
        if (std::find(entradas.begin(), entradas.end(), t) == entradas.end()) desde.push_back(t);
    if (static_cast<long>(desde.size()) != tomas) pRenumerarTomas(desde);
}

void pGuardarTomaEnUso(long i) {
    if (i < 1 || i > gNumTomas || i > gTomas.ultimo()) return;
    const tToma& entrada = gTomas[i];
    const std::int16_t d = entrada.uso, k = entrada.posicionEnUso;
    if (!fTomaValida(d, k)) return;
    tUso& uso = gUsos[d];
    if (uso.numTomas < k) uso.numTomas = k;
    pCopiarToma(entrada, uso.tomas[k]);
}

void pUnirTomaAUso(long k, std::int16_t uso) {
    if (gModo != "Sim" || k < 1 || k > gNumTomas || k > gTomas.ultimo()) return;
    // An intake whose line was dragged onto another demand keeps this one until the
    // save joins it where its line ends: it makes room now, as the save would, so that
    // the demand's intakes are those whose line ends on it and those no line draws.
    for (long i = std::min<long>(gNumTomas, gTomas.ultimo()); i >= 1; --i) {
        if (i == k || gTomas[i].uso != uso) continue;
        const long l = fLineaDeNumero(10, i);
        if (l == 0 || fUsoAlFinal(l) == uso) continue;
        if (fTomaValida(uso, gTomas[i].posicionEnUso) && gTomas[i].posicionEnUso <= gUsos[uso].numTomas)
            pQuitarTomaDeUso(uso, gTomas[i].posicionEnUso);
        gTomas[i].uso = gTomas[i].posicionEnUso = 0;
    }
    std::int16_t pos = 1;
    for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i)
        if (i != k && gTomas[i].uso == uso && gTomas[i].posicionEnUso >= pos)
            pos = static_cast<std::int16_t>(gTomas[i].posicionEnUso + 1);
    gTomas[k].uso = uso;
    gTomas[k].posicionEnUso = pos;
    if (uso < 1 || uso > gNumUsos || uso > gUsos.ultimo() || pos > kMaxTomasUso) return;
    tUso& u = gUsos[uso];
    u.tomas[pos] = gTomas[k];
    if (u.numTomas < pos) u.numTomas = pos;
}

void pTomasAUsos() {
    if (gModo == "Sim") {
        const std::vector<bool> dibujada = fEntradasDibujadas();
        std::vector<long> fuera;
        for (long i = 1; i < static_cast<long>(dibujada.size()); ++i) {
            const tToma& t = gTomas[i];
            if (!dibujada[static_cast<std::size_t>(i)] && !fTomaValida(t.uso, t.posicionEnUso)) fuera.push_back(i);
        }
        pQuitarEntradasTomas(fuera);
    }
    for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i) pGuardarTomaEnUso(i);
}

void pQuitarUsoDeTomas(std::int16_t d) {
    const std::vector<bool> dibujada = fEntradasDibujadas();
    std::vector<long> sinLinea;
    for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i)
        if (gTomas[i].uso == d && (i >= static_cast<long>(dibujada.size()) || !dibujada[static_cast<std::size_t>(i)]))
            sinLinea.push_back(i);
    // The list's demand field follows the table's map: the deleted demand's entries
    // name none (and no place in it), the later demands' entries one number down.
    pMapearReferencias(Referido::Uso, fMapaQuitado(d, static_cast<std::int16_t>(gNumUsos + 1)));
    // An intake no line draws goes with its demand: no line names its entry.
    pQuitarEntradasTomas(sinLinea);
}

std::int16_t fMaxTomasEnUso(std::string_view modo) {
    return modo == "Opti" ? std::int16_t{1} : static_cast<std::int16_t>(kMaxTomasUso);
}

bool fUsoAdmiteToma(std::int16_t uso, long dibujadas, long tomada) {
    long sinLinea = 0;
    for (long e : fEntradasSinLinea())
        if (e != tomada && gTomas[e].uso == uso) ++sinLinea;
    return fMaxTomasEnUso(gModo) >= dibujadas + sinLinea + 1;
}

long fEntradaSinLineaEntre(std::int16_t uso, std::int16_t nudo) {
    if (gModo != "Sim" || uso < 1 || uso > gNumUsos || uso > gUsos.ultimo() || nudo < 1) return 0;
    long menor = 0;
    for (long k = 1; k <= fTomasDeUso(uso); ++k) {
        if (gUsos[uso].tomas[k].nudoToma != nudo) continue;
        const auto posicion = static_cast<std::int16_t>(k);
        if (fLineaDeToma(uso, posicion) != 0) continue;
        const long e = fEntradaDeToma(uso, posicion);
        if (e >= 1 && (menor == 0 || e < menor)) menor = e;
    }
    return menor;
}

}  // namespace velk
