#include "core/case/periodos.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/base/textos.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/tablas.h"

namespace velk {

TablasPeriodos gTablasPeriodos;

void pNombresPeriodos() {
    const long periodos = gPeriodosAnio < 1 ? 0 : gPeriodosAnio;
    Arreglo<std::string> calendario(periodos + 1);
    for (long i = 1; i <= periodos; ++i) {
        calendario[i] = periodos == 12 ? fTexto(59 + static_cast<int>(i)) : fmt::format("p {}", i);
    }
    calendario[periodos + 1] = fTexto(72);

    Arreglo<std::string> hidrologico(periodos + 1);
    // A first month outside the year would start the rotation nowhere: it is taken
    // as the first period.
    long j = (gMesInicial >= 1 && gMesInicial <= periodos) ? gMesInicial - 1 : 0;
    for (long k = 1; k <= periodos; ++k) {
        ++j;
        if (j > periodos) j = 1;
        hidrologico[k] = calendario[j];
    }
    hidrologico[periodos + 1] = calendario[periodos + 1];

    gNombresMesesCalendario = std::move(calendario);
    gNombresMeses = std::move(hidrologico);
}

void pReiniciarTablasPeriodos() { gTablasPeriodos = TablasPeriodos{}; }

Arreglo<std::int16_t> fPosicionesRotadas(std::int16_t anterior, std::int16_t nuevo, std::int16_t periodos) {
    Arreglo<std::int16_t> s(periodos);
    for (long l = 1; l <= periodos; ++l) {
        const long mes = (nuevo - 1 + l - 1) % periodos + 1;
        s[l] = static_cast<std::int16_t>(((mes - anterior) % periodos + periodos) % periodos + 1);
    }
    return s;
}

std::int16_t fPosicionRotada(const Arreglo<std::int16_t>& s, std::int16_t anterior) {
    for (long l = 1; l <= s.ultimo(); ++l)
        if (s[l] == anterior) return static_cast<std::int16_t>(l);
    return 0;
}

namespace {

void pRotar(tMeses& t, const Arreglo<std::int16_t>& s) { pRotarPeriodos(t, s); }

// A restriction indicator's tables by period: the coefficient row of each period in
// the common table (row 1 + m), and each period's own table with its point count.
void pRotarIndicador(tIndicadorAlarma& ind, const Arreglo<std::int16_t>& s) {
    const tTablaIndicador comun = ind.tablaComun;
    for (long l = 1; l <= s.ultimo(); ++l) ind.tablaComun[1 + l] = comun[1 + s[l]];
    pRotarPeriodos(ind.puntosMes, s);
    pRotarPeriodos(ind.tablasMes[1], s);
    pRotarPeriodos(ind.tablasMes[2], s);
}

void pRotarFila(Matriz<double>& m, long fila, const Arreglo<std::int16_t>& s) {
    if (fila > m.ultimo1() || m.ultimo2() < s.ultimo()) return;
    std::vector<double> copia(static_cast<std::size_t>(s.ultimo()) + 1);
    for (long l = 1; l <= s.ultimo(); ++l) copia[static_cast<std::size_t>(l)] = m(fila, l);
    for (long l = 1; l <= s.ultimo(); ++l) m(fila, l) = copia[static_cast<std::size_t>(s[l])];
}

}  // namespace

void pRotarMeses(std::int16_t anterior, std::int16_t nuevo) {
    const std::int16_t p = gPeriodosAnio;
    if (anterior == nuevo || p < 1 || p > kMaxPeriodosAnio) return;
    if (anterior < 1 || anterior > p || nuevo < 1 || nuevo > p) return;
    const auto s = fPosicionesRotadas(anterior, nuevo, p);
    const bool sim = gModo != "Opti";

    for (long i = 1; i <= gNumEmbalses; ++i) {
        tEmbalse& e = gEmbalses[i];
        pRotar(e.volMaxMes, s);
        if (sim) pRotar(e.volObjetivoMes, s);
        pRotar(e.volMinMes, s);
        pRotar(e.evaporacionMes, s);
    }
    for (long j = 1; j <= gNumCondu1; ++j) {
        pRotar(gCondu1[j].volMinMes, s);
        pRotar(gCondu1[j].volMaxMes, s);
        // Every conduit's user costs: the dialog shows a conduit's own whatever its cost
        // option, and another option chosen later takes them as they stand.
        if (!sim) pRotarFila(gCostesMesCondu1, j, s);
    }
    if (sim) {
        for (long j = 1; j <= gNumCondu2; ++j) {
            pRotar(gCondu2[j].volMinMes, s);
            pRotar(gCondu2[j].volMaxMes, s);
        }
        for (long j = 1; j <= gNumCondu3; ++j) {
            pRotar(gCondu3[j].volMinMes, s);
            pRotar(gCondu3[j].volMaxMes, s);
        }
        for (long j = 1; j <= gNumCondu4; ++j) {
            pRotar(gCondu4[j].volMinMes, s);
            pRotar(gCondu4[j].volMaxMes, s);
        }
    }
    for (long d = 1; d <= gNumUsos; ++d) {
        tUso& u = gUsos[d];
        pRotar(u.volMes, s);  // the annual total at P + 1 stays
        if (!sim) {
            pRotarFila(gDemandaMensual, d, s);
        } else {
            const long n = std::min<long>(u.numTomas, kMaxTomasUso);
            for (long k = 1; k <= n; ++k) pRotar(u.tomas[k].volMes, s);
        }
    }
    if (sim) {
        for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i) pRotar(gTomas[i].volMes, s);
        for (long c = 1; c <= gNumCentrales; ++c) pRotar(gCentrales[c].volObjetivoMes, s);
        pRotarMesesAcuiferos(s);
    }
    // What the list above leaves to choice follows its calendar month too: the sum of a
    // demand's intakes and the indicators' tables.
    if (sim)
        for (long d = 1; d <= gNumUsos; ++d) pRotar(gUsos[d].volMesTomas, s);
    for (long i = 1; i <= gNumIndicadores && i <= gIndicadoresAlarma.ultimo(); ++i)
        pRotarIndicador(gIndicadoresAlarma[i], s);
}

}  // namespace velk
