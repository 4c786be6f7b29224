#pragma once
// The open case's tables as a whole, taken to be given back: a save that writes
// nothing leaves in memory what it found (its topology step, renumberings and
// writers change the tables on the way). What it holds is every table a save may
// change: the records and counts, the drawing, the names of the case's files, the
// companion, option, series and economic data and the editing state that follows
// the drawing. The results, the charts and the dialogs' state are not the save's.

#include "core/app/general.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/opciones.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/scheme/edicion.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

struct EstadoCaso {
    TablasCaso caso;
    TablasDibujo dibujo;
    TablasDibujoEsquema dibujoEsquema;
    TablasNombresArch nombres;
    TablasDatos datos;
    TablasCompaneros companeros;
    TablasOpciones opciones;
    TablasPeriodos periodos;
    TablasSeries series;
    TablasGeneral general;
    TablasOpt opt;
    TablasEco eco;
    TablasEdicion edicion;

    bool operator==(const EstadoCaso&) const = default;
};

// The tables as they are now.
EstadoCaso fTomarEstadoCaso();

// Puts the tables back as `estado` holds them. The scheme window's own state, which
// the window reports (`gEstadoPantalla`), stays as it is now.
void pDevolverEstadoCaso(const EstadoCaso& estado);

}  // namespace velk
