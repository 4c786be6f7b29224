#include "core/scheme/convertir.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/base/campo_entero.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archopt.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/referencias.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/comandos.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/quitar_dibujo.h"
#include "core/scheme/reglas.h"

namespace velk {

namespace {

using Clave = std::pair<std::int16_t, std::int16_t>;

long fPeriodos() { return std::min<long>(gPeriodosAnio, kMaxPeriodosAnio); }

double fCosteMes1(long j) {
    return j <= gCostesMesCondu1.ultimo1() && gCostesMesCondu1.ultimo2() >= 1 ? gCostesMesCondu1(j, 1) : 0.0;
}

// The list of the new mode, each economic row carried by `mapa`.
void pListaDelModo(const std::string& modo, const MapaElementos& mapa) {
    const std::string antes = gModo;
    gModo = modo;
    pSeguirListaElementos(mapa);
    gModo = antes;
    pOlvidarSeleccionYCopia();
    pRecontarLineasEnNudos();
}

// The line classes an optimisation case has none of: the lines of artificial
// recharges, additional pumpings and hydro plants.
bool fLineaSinOptimizacion(std::int16_t clase) { return clase == 7 || clase == 8 || clase == 11 || clase == 12; }

// The refusal naming the records whose final node the other mode cannot name.
std::optional<std::string> fFinalesSinNombre(bool aOptimizacion) {
    const std::vector<std::string> nombres = fFinalesSinLineaSinNombre(
        aOptimizacion, [aOptimizacion](const CampoReferencia& c) {
            return !aOptimizacion || !fLineaSinOptimizacion(c.claseLinea);
        });
    if (nombres.empty()) return std::nullopt;
    return fTexto(3480) + "\n" + fTextoCon(3620, {fListaDeNombres(nombres)});
}

}  // namespace

std::optional<std::string> fMotivoSinConversion(bool aOptimizacion) {
    if (aOptimizacion) {
        if (gNumAportaciones > 18 - gAportacionesReservadas) return std::string("Demasiadas aportaciones");
        return fFinalesSinNombre(true);
    }
    if (auto motivo = fFinalesSinNombre(false)) return motivo;
    for (long j = 1; j <= gNumCondu1 && j <= gCondu1.ultimo(); ++j)
        if (!fRedondeo16(fCosteMes1(j))) return fTexto(1693) + gCondu1[j].nombre;
    // The simulation file keeps a conduit's maxima whole when every month's exceeds
    // 100, where the optimisation file keeps three decimals: a fraction there would be
    // rounded without a word.
    for (long j = 1; j <= gNumCondu1 && j <= gCondu1.ultimo(); ++j) {
        const tMeses& maximos = gCondu1[j].volMaxMes;
        if (fDecimalesMaximos(maximos) != 0) continue;
        for (long m = 1; m <= fPeriodos(); ++m)
            if (!fNumeroEntero(maximos[m])) return fTextoCon(2791, {gCondu1[j].nombre});
    }
    return std::nullopt;
}

void pConvertirSimAOpti() {
    fAsegurarEco(gArchEcuaPrecio);
    // A record whose line is not drawn keeps its final node, which the optimisation
    // file names by its number.
    pFinalSinLineaANumero();
    const long p = fPeriodos();
    const std::int16_t c1 = gNumCondu1, c2 = gNumCondu2, c3 = gNumCondu3, c4 = gNumCondu4, c5 = gNumCondu5;
    const long n = c1 + c2 + c3 + c4 + c5;

    // Type-1 conduits: the old ones keep their records, the others are appended.
    gCondu1.redimPreservar(std::max<long>(n, gCondu1.ultimo()));
    const long nodos = gNumEmbalses + gNumNudos + gNumNudosFinales;
    if (gEmbalseDeNudo.ultimo() < nodos) gEmbalseDeNudo.redimPreservar(nodos);
    Matriz<double> costes(std::max<long>(n, 0), kMaxPeriodosAnio);
    for (long j = 1; j <= c1; ++j)
        for (long m = 1; m <= p; ++m) costes(j, m) = gCondu1[j].coste;
    long j = c1;
    auto anexar = [&](const auto& tabla, std::int16_t cuenta) {
        for (long k = 1; k <= cuenta && k <= tabla.ultimo(); ++k) {
            const auto& o = tabla[k];
            tCondu1 c;
            c.nombre = o.nombre;
            c.nudoInicial = o.nudoInicial;
            c.nudoFinal = o.nudoFinal;
            if constexpr (requires { o.prioridad; }) {
                c.prioridad = o.prioridad;
                c.falloAdmisible = o.falloAdmisible;
                c.volMinMes = o.volMinMes;
                c.volMaxMes = o.volMaxMes;
                c.conVmin = o.conVmin;
            }
            ++j;
            if constexpr (requires { o.indCoste; }) {
                c.indCoste = o.indCoste;
                for (long m = 1; m <= p; ++m) costes(j, m) = o.coste;
            }
            gCondu1[j] = c;
        }
    };
    anexar(gCondu2, c2);
    anexar(gCondu3, c3);
    anexar(gCondu4, c4);
    anexar(gCondu5, c5);
    gNumCondu1 = static_cast<std::int16_t>(n);
    gCostesMesCondu1 = costes;
    for (long k = 1; k <= n; ++k) {
        tCondu1& c = gCondu1[k];
        if (c.conVmin != 1) continue;
        c.porcNivel[1] = 50;
        c.porcNivel[2] = 75;
        c.porcNivel[3] = 90;
        c.porcNivel[gNumNivelesUso] = 100;
        c.numNiveles = 4;
    }
    gNumCondu2 = gNumCondu3 = gNumCondu4 = gNumCondu5 = 0;
    gCondu2.redim(0), gCondu3.redim(0), gCondu4.redim(0), gCondu5.redim(0);

    // Inflows: no series file chosen yet.
    for (long i = 1; i <= gNumAportaciones && i <= gAportaciones.ultimo(); ++i) {
        if (gAportacionesReservadas + i <= 30) gArchivosPrn[gAportacionesReservadas + i] = gCarpetaCaso;
        gAportaciones[i].factor = 1.0;
        gAportaciones[i].columnaArchivo = 0;
    }

    // The intake lines stay drawn. Each takes its intake's place counting demand by
    // demand, as a simulation save numbers them, so that each demand's first intake
    // line is the one the optimisation case takes the demand's intake node from; a
    // line on no intake yet follows them.
    {
        long siguiente = 0;
        for (long d = 1; d <= gNumUsos && d <= gUsos.ultimo(); ++d)
            siguiente += std::clamp<long>(gUsos[d].numTomas, 0, kMaxTomasUso);
        std::vector<std::pair<long, long>> numeros;
        for (long l = 1; l <= gNumLineasDibujo; ++l) {
            if (gClaseLinea[l] != 10) continue;
            const TomaEnUso t = fTomaDeLinea(l, "Sim");
            const long orden = fOrdenDeToma(t.uso, t.posicion, "Sim");
            numeros.emplace_back(l, orden != 0 ? orden : ++siguiente);
        }
        for (const auto& [l, numero] : numeros) gNroLineaEnClase[l] = static_cast<std::int16_t>(numero);
    }

    // Demands: their optimisation values from their volumes and their first intake.
    gDemandaMensual.redim(gNumUsos, p + 1);
    for (long d = 1; d <= gNumUsos && d <= gUsos.ultimo(); ++d) {
        tUso& u = gUsos[d];
        double anual = 0;
        for (long m = 1; m <= p; ++m) anual += u.volMes[m];
        u.volAnualOpt = anual;
        // A demand without volume has no share in any period.
        for (long m = 1; m <= p; ++m) gDemandaMensual(d, m) = anual != 0 ? u.volMes[m] / anual * 100 : 0.0;
        const tToma primera = u.numTomas >= 1 ? u.tomas[1] : tToma{};
        u.prioridadOpt = primera.prioridad;
        u.retornoOpt = primera.retorno;
        u.coefRetornoOpt = primera.coefRetorno;
        u.nudoTomaOpt = primera.nudoToma;
        u.porcVolNivel = {};
        u.porcVolNivel[1] = 50;
        u.porcVolNivel[2] = 75;
        u.porcVolNivel[3] = 90;
        u.porcVolNivel[gNumNivelesUso] = 100;
        u.numNivelesOpt = 4;
        u.numTomas = 0;
        u.tomas = {};
        u.acuiferoRecarga = u.accionRecarga = u.acuiferoBombeo = u.accionBombeo = u.parametroBombeo = 0;
        u.umbralBombeo = u.volMaxBombeo = 0.0;
    }

    gNumTomas = gNumIndicadores = gNumBombeos = gNumCentrales = gNumAcuiferos = gNumRecargas = 0;
    gTotalTomasUsos = 0;
    gTomas.redim(0);
    gCentrales.redim(0), gRecargas.redim(0), gAcuiferos.redim(0), gBombeos.redim(0), gIndicadoresAlarma.redim(0);
    gParticionOpti[0] = 1;
    gParticionOpti[1] = gNumAnios;

    // The drawing: lines of recharges, pumpings and plants go, conduits become type 1,
    // plants and aquifers go.
    pQuitarLineasDibujo([](long l) { return fLineaSinOptimizacion(gClaseLinea[l]); });
    const long desplazamiento[6] = {0, 0, c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4};
    for (long l = 1; l <= gNumLineasDibujo; ++l) {
        const std::int16_t c = gClaseLinea[l];
        if (c < 2 || c > 5) continue;
        gClaseLinea[l] = 1;
        gNroLineaEnClase[l] = static_cast<std::int16_t>(gNroLineaEnClase[l] + desplazamiento[c]);
    }
    pQuitarNudosDibujo([](long k) {
        const std::int16_t c = gClaseNudo[k];
        return c == 3 || c == 7;
    });
    gNumLineasPorClase[1] = static_cast<std::int16_t>(n);
    for (int c : {2, 3, 4, 5, 7, 8, 11, 12}) gNumLineasPorClase[c] = 0;
    gNumNudosPorClase[3] = gNumNudosPorClase[7] = 0;
    // Returns and inflows keep their symbols: their lines stay theirs.
    pNumerarLineasDeElementos();

    // A conduit's function follows it into type 1; the dropped classes take theirs along.
    const std::int16_t primero[7] = {0, 0, 0, c1, static_cast<std::int16_t>(c1 + c2),
                                     static_cast<std::int16_t>(c1 + c2 + c3),
                                     static_cast<std::int16_t>(c1 + c2 + c3 + c4)};
    pListaDelModo("Opti", [primero](std::int16_t c, std::int16_t num) -> std::optional<Clave> {
        if (c >= 3 && c <= 6) return Clave{2, static_cast<std::int16_t>(primero[c] + num)};
        if (c == 0 || c == 9 || c == 10 || c == 11 || c == 12 || c == 14 || c == 15 || c == 800) return std::nullopt;
        return Clave{c, num};
    });
}

void pConvertirOptiASim() {
    fAsegurarEco(gArchEcuaPrecio);
    const long p = fPeriodos();
    for (long e = 1; e <= gNumEmbalses && e <= gEmbalses.ultimo(); ++e) {
        tEmbalse& r = gEmbalses[e];
        r.coefInfiltracion = {};
        r.volMaxSueltas = 0;
        r.nudoVertido = r.colAportacion = r.colEvaporacion = 0;
        r.acuiferoInfiltracion = r.accionInfiltracion = 0;
        r.volObjetivoMes = {};
        for (long m = 1; m <= p; ++m) r.volObjetivoMes[m] = (r.volMaxMes[m] + r.volMinMes[m]) / 2;
    }
    gEmbalseDeNudo.redim(gNumNudosModelo);

    for (long j = 1; j <= gNumCondu1 && j <= gCondu1.ultimo(); ++j) {
        tCondu1& c = gCondu1[j];
        c.volMaxAnual = 0;
        c.falloAdmisible = 0;
        c.indicadorAlarma = c.modoIndicador = 0;
        c.coste = fRedondeo16(fCosteMes1(j)).value_or(0);
        c.numNiveles = 0;
        c.porcNivel = {};
    }

    for (long i = 1; i <= gNumAportaciones && i <= gAportaciones.ultimo(); ++i) {
        gAportaciones[i].factor = 0.0;
        gAportaciones[i].columnaArchivo = 0;
    }

    for (long d = 1; d <= gNumUsos && d <= gUsos.ultimo(); ++d) {
        tUso& u = gUsos[d];
        u.tomas = {};
        u.sumaCoefPerdidas = 0;
        u.acuiferoRecarga = u.accionRecarga = u.acuiferoBombeo = u.accionBombeo = u.parametroBombeo = 0;
        u.umbralBombeo = u.volMaxBombeo = 0.0;
        u.volMesTomas = {};
        u.numTomas = 1;
        tToma& t = u.tomas[1];
        t.nombre = "T-1 U" + std::to_string(d);
        t.prioridad = u.prioridadOpt;
        t.retorno = u.retornoOpt;
        t.coefRetorno = u.coefRetornoOpt;
        t.nudoToma = u.nudoTomaOpt;
        for (long m = 1; m <= p; ++m) {
            t.volMes[m] = u.volMes[m];
            u.volMesTomas[m] = u.volMes[m];
            t.volAnual += u.volMes[m];
        }
        u.numNivelesOpt = 0;
        u.volAnualOpt = 0;
    }
    gDemandaMensual.redim(gNumUsos, p + 1);
    // The flat intake list follows the drawn intake lines as the optimisation case
    // pairs them with its demands (`fTomaDeLinea`): the demand's own intake line is
    // its intake; a further line into the same demand becomes a further intake of its
    // own, without volumes. The demand's intakes stand in that order, a demand no
    // intake line reaches with its intake drawn by no line, and the list holds them
    // demand by demand with no entry left empty: each line takes its entry's number
    // (the optimisation case's intake lines may leave numbers out). Each drawn
    // intake line takes its intake's name, which is how a reading of the case
    // matches lines to intakes.
    struct LineaToma {
        long linea;  // 0: no drawn line
        long numero;
        TomaEnUso toma;
    };
    std::vector<LineaToma> lineasToma;
    std::set<std::int16_t> conLinea;
    for (long l = 1; l <= gNumLineasDibujo; ++l) {
        if (gClaseLinea[l] != 10) continue;
        const TomaEnUso t = fTomaDeLinea(l, "Opti");
        if (t.uso == 0) continue;
        lineasToma.push_back({l, gNroLineaEnClase[l], t});
        conLinea.insert(t.uso);
    }
    for (long d = 1; d <= gNumUsos; ++d)
        if (!conLinea.count(static_cast<std::int16_t>(d))) lineasToma.push_back({0, 0, {static_cast<std::int16_t>(d), 1}});
    std::stable_sort(lineasToma.begin(), lineasToma.end(), [](const LineaToma& a, const LineaToma& b) {
        return a.toma.uso != b.toma.uso ? a.toma.uso < b.toma.uso : a.toma.posicion < b.toma.posicion;
    });
    // An intake past a demand's last one has no place: its line keeps no entry.
    std::erase_if(lineasToma, [](const LineaToma& lt) { return lt.toma.posicion > kMaxTomasUso; });
    long numero = 0;
    for (auto& lt : lineasToma) {
        lt.numero = ++numero;
        if (lt.linea > 0) gNroLineaEnClase[lt.linea] = static_cast<std::int16_t>(numero);
    }
    gNumTomas = gTotalTomasUsos = static_cast<std::int16_t>(numero);
    gTomas.redim(numero);
    for (long d = 1; d <= gNumUsos && d <= gUsos.ultimo(); ++d) gUsos[d].numTomas = 0;
    for (const auto& [l, n, toma] : lineasToma) {
        const std::int16_t d = toma.uso;
        if (d < 1 || d > gNumUsos || d > gUsos.ultimo()) continue;
        tUso& u = gUsos[d];
        if (u.numTomas >= kMaxTomasUso) continue;
        const std::int16_t k = ++u.numTomas;
        tToma& t = u.tomas[k];
        if (k > 1) t.nombre = "T-" + std::to_string(k) + " U" + std::to_string(d);
        gTomas[n] = t;
        gTomas[n].uso = d;
        gTomas[n].posicionEnUso = k;
        if (l > 0) gEtiqLineaTexto[l] = t.nombre;
    }

    gNumIndicadores = gNumBombeos = gNumCentrales = gNumAcuiferos = gNumRecargas = 0;
    gCentrales.redim(0), gRecargas.redim(0), gAcuiferos.redim(0), gBombeos.redim(0), gIndicadoresAlarma.redim(0);
    gNumUsosConRecarga = gNumUsosConBombeo = 0;
    gConDatAdi = false;
    gNumAnios = static_cast<std::int16_t>(gParticionOpti[0] * gParticionOpti[1]);
    gCoefK[0] = 10000;
    gCoefK[1] = 10000;
    gCoefK[2] = 1;

    // Every element keeps its function; the aquifers and the demands' aquifer entries
    // take theirs along.
    pListaDelModo("Sim", [](std::int16_t c, std::int16_t num) -> std::optional<Clave> {
        if (c == 11 || c == 14 || c == 800) return std::nullopt;
        return Clave{c, num};
    });
}

}  // namespace velk
