#include "core/session/reiniciar_caso.h"

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/opciones.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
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
#include "core/session/estado_caso.h"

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

struct CopiaTablasCaso::Tablas {
    // What a save may change (the records, the drawing, the names, the companion,
    // option, series, economic and editing tables), then the rest of the reset's.
    EstadoCaso caso = fTomarEstadoCaso();
    EstadoPantalla pantalla = gEstadoPantalla;
    TablasVentanaEsquema ventanaEsquema = gTablasVentanaEsquema;
    TablasOpcionesEsquema opcionesEsquema = gTablasOpcionesEsquema;
    TablasModos modos = gTablasModos;
    TablasDialogos dialogos = gTablasDialogos;
    TablasCondu condu = gTablasCondu;
    TablasDemandasDialogo demandasDialogo = gTablasDemandasDialogo;
    TablasResultados resultados = gTablasResultados;
    TablasRiesgo riesgo = gTablasRiesgo;
    TablasGrafico grafico = gTablasGrafico;
    ModeloGrafico modeloGrafico = MSChart1;
    TablasZeZ zez = gTablasZeZ;
    std::vector<std::string> informeControl = fInformeControlPendiente();
    std::int16_t idioma = gIdioma;
};

CopiaTablasCaso::CopiaTablasCaso() : t_(std::make_unique<Tablas>()) {}

CopiaTablasCaso::~CopiaTablasCaso() = default;

void CopiaTablasCaso::pDevolver() const {
    pDevolverEstadoCaso(t_->caso);
    gEstadoPantalla = t_->pantalla;
    gTablasVentanaEsquema = t_->ventanaEsquema;
    gTablasOpcionesEsquema = t_->opcionesEsquema;
    gTablasModos = t_->modos;
    gTablasDialogos = t_->dialogos;
    gTablasCondu = t_->condu;
    gTablasDemandasDialogo = t_->demandasDialogo;
    gTablasResultados = t_->resultados;
    gTablasRiesgo = t_->riesgo;
    gTablasGrafico = t_->grafico;
    MSChart1 = t_->modeloGrafico;
    gTablasZeZ = t_->zez;
    pDevolverInformeControl(t_->informeControl);
    gIdioma = t_->idioma;
    pAvisarCambioGrafico(kCambioTodo);
}

}  // namespace velk
