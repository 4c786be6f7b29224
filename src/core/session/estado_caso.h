#pragma once
// The open case's tables, in one list. Three walk it: the close-case reset
// (`pReiniciarCaso`), the copy that a case opened only to be looked at gives back
// (`CopiaTablasCaso`, both core/session/reiniciar_caso.h) and the state a save takes
// before it changes anything and gives back when it writes nothing (`EstadoCaso`,
// below). A subsystem with tables adds each of them here, with the reset that sets
// it back, and all three follow it.
//
// The list has two parts. First every table a save may change (its topology step,
// renumberings and writers change the tables on the way): the records and counts, the
// drawing, the names of the case's files, the companion, option, series and economic
// data, the editing state that follows the drawing and the account of where the
// command under way moved the elements (core/case/cambio_caso.h). Then the rest of the open
// case's tables, which the save leaves alone: the scheme window's and the dialogs'
// state, the results, the charts and an outside scheme's records.

#include <cstddef>
#include <tuple>
#include <utility>

#include "core/app/general.h"
#include "core/case/archopt.h"
#include "core/case/cambio_caso.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/opciones.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/economics/economia.h"
#include "core/exchange/esquema_externo.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion.h"
#include "core/scheme/modos.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/opciones_esquema.h"

namespace velk {

// A table of the list and the reset of its subsystem. A table whose subsystem sets
// it back together with another one has no reset of its own (none): the other's
// entry resets both.
template <class T>
struct TablaCaso {
    T& tabla;
    void (*reiniciar)() = nullptr;
};
template <class T>
TablaCaso(T&, void (*)()) -> TablaCaso<T>;
template <class T>
TablaCaso(T&, std::nullptr_t) -> TablaCaso<T>;

// The tables a save may change.
inline auto fTablasDelGuardado() {
    return std::tuple{TablaCaso{gTablasCaso, pReiniciarTablasCaso},
                      TablaCaso{gTablasDibujo, pReiniciarTablasDibujo},
                      // The drawing's reset keeps the arrows option of the window's.
                      TablaCaso{gTablasDibujoEsquema, pReiniciarDibujoEsquema},
                      TablaCaso{gTablasOpciones, pReiniciarOpciones},
                      TablaCaso{gTablasDatos, pReiniciarDatos},
                      TablaCaso{gTablasCompaneros, pReiniciarCompaneros},
                      TablaCaso{gTablasPeriodos, pReiniciarTablasPeriodos},
                      TablaCaso{gTablasSeries, pReiniciarTablasSeries},
                      TablaCaso{gTablasEdicion, pReiniciarTablasEdicion},
                      TablaCaso{gTablasNombresArch, pReiniciarNombresArch},
                      TablaCaso{gTablasGeneral, pReiniciarGeneral},
                      TablaCaso{gTablasOpt, pReiniciarTablasOpt},
                      TablaCaso{gTablasEco, pReiniciarTablasEco},
                      // Where the command under way moved the elements: given back
                      // with the case, ended by the reset.
                      TablaCaso{gCuentaCambio(), pReiniciarCuentaCambio}};
}

// The rest of the open case's tables.
inline auto fTablasDeLaSesion() {
    return std::tuple{TablaCaso{gTablasVentanaEsquema, nullptr},  // with the drawing's
                      TablaCaso{gTablasOpcionesEsquema, pReiniciarOpcionesEsquema},
                      TablaCaso{gTablasModos, pReiniciarTablasModos},
                      TablaCaso{gTablasDialogos, pReiniciarTablasDialogos},
                      TablaCaso{gTablasCondu, pReiniciarTablasCondu},
                      TablaCaso{gTablasDemandasDialogo, pReiniciarTablasDemandasDialogo},
                      TablaCaso{gTablasResultados, pReiniciarResultados},
                      TablaCaso{gTablasRiesgo, pReiniciarRiesgo},
                      // The chart state's reset sets the chart back too, and tells
                      // the chart windows.
                      TablaCaso{gTablasGrafico, pReiniciarGrafico},
                      TablaCaso{MSChart1, nullptr},  // with the chart state's
                      TablaCaso{gTablasZeZ, pReiniciarTablasZeZ}};
}

// The whole list.
inline auto fTablasCasoAbierto() { return std::tuple_cat(fTablasDelGuardado(), fTablasDeLaSesion()); }

// The tables of a list, taken as they stand.
template <class... T>
std::tuple<T...> fTomarTablas(const std::tuple<TablaCaso<T>...>& lista) {
    return std::apply([](const TablaCaso<T>&... t) { return std::tuple<T...>(t.tabla...); }, lista);
}

// Puts the tables of a list back as `copia` (taken by `fTomarTablas`) holds them.
template <class... T>
void pDevolverTablas(const std::tuple<TablaCaso<T>...>& lista, const std::tuple<T...>& copia) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((std::get<I>(lista).tabla = std::get<I>(copia)), ...);
    }(std::index_sequence_for<T...>{});
}

// Sets every table of a list back to its start value, each by its subsystem's reset,
// in the list's order.
template <class... T>
void pReiniciarTablasDe(const std::tuple<TablaCaso<T>...>& lista) {
    std::apply([](const TablaCaso<T>&... t) { ((t.reiniciar ? t.reiniciar() : void()), ...); }, lista);
}

// What a save takes before it changes anything.
using EstadoCaso = decltype(fTomarTablas(fTablasDelGuardado()));

// The tables a save may change, as they are now.
EstadoCaso fTomarEstadoCaso();

// Puts the tables back as `estado` holds them. The scheme window's own state, which
// the window reports (`gEstadoPantalla`), stays as it is now.
void pDevolverEstadoCaso(const EstadoCaso& estado);

}  // namespace velk
