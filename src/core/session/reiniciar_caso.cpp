/*
 * Sets the open case's tables back to their start values, and takes and restores a snapshot of
 * them; both work on the one list `fTablasCasoAbierto` gives.
 */
#include "core/session/reiniciar_caso.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/charts/estado_grafico.h"
#include "core/scheme/control.h"
#include "core/session/estado_caso.h"

namespace velk {

void pReiniciarCaso() {
    pReiniciarTablasDe(fTablasCasoAbierto());
    pReiniciarControl();
    pOlvidarAvisosDeNombres();
}

struct CopiaTablasCaso::Tablas {
    decltype(fTomarTablas(fTablasCasoAbierto())) tablas = fTomarTablas(fTablasCasoAbierto());
    std::vector<std::string> informeControl = fInformeControlPendiente();
    std::int16_t idioma = gIdioma;
};

CopiaTablasCaso::CopiaTablasCaso() : t_(std::make_unique<Tablas>()) {}

// Defined here, where `Tablas` is complete: the `unique_ptr` cannot delete it from the header.
CopiaTablasCaso::~CopiaTablasCaso() = default;

void CopiaTablasCaso::pDevolver() const {
    pDevolverTablas(fTablasCasoAbierto(), t_->tablas);
    pDevolverInformeControl(t_->informeControl);
    gIdioma = t_->idioma;
    // Comes last, so the notice finds everything restored.
    pAvisarCambioGrafico(kCambioTodo);
}

}  // namespace velk
