#include "core/session/reiniciar_caso.h"

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/opciones.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/dialogs/common/marco.h"
#include "core/economics/economia.h"
#include "core/exchange/esquema_externo.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"
#include "core/scheme/edicion.h"
#include "core/scheme/control.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/opciones_esquema.h"
#include "core/scheme/modos.h"

namespace velk {

void pReiniciarCaso() {
    pReiniciarTablasCaso();
    pReiniciarTablasDibujo();
    pReiniciarDibujoEsquema();
    pReiniciarOpciones();
    pReiniciarDatos();
    pReiniciarCompaneros();
    pReiniciarTablasPeriodos();
    pReiniciarTablasSeries();
    pReiniciarTablasEdicion();
    pReiniciarOpcionesEsquema();
    pReiniciarNombresArch();
    pReiniciarTablasModos();
    pReiniciarGeneral();
    pReiniciarTablasDialogos();
    pReiniciarTablasCondu();
    pReiniciarTablasDemandasDialogo();
    pReiniciarTablasOpt();
    pReiniciarResultados();
    pReiniciarRiesgo();
    pReiniciarTablasEco();
    pReiniciarGrafico();
    pReiniciarTablasZeZ();
    pReiniciarControl();
    pOlvidarAvisosDeNombres();
}

}  // namespace velk
