#include "core/case/periodos.h"

#include <fmt/format.h>

#include "core/base/textos.h"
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

}  // namespace velk
