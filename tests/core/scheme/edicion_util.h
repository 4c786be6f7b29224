#pragma once
// Building small schemes through the editing commands, for the scheme tests.

#include <cstdint>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/scheme/comandos.h"
#include "core/scheme/elementos.h"
#include "core/scheme/reglas.h"
#include "core/scheme/trazado.h"

namespace velk::prueba {

// Places a node (class 10: kind 1 plain, 2 reservoir) at (x, y).
inline long fColocarNudoPrueba(std::int16_t clase, double x, double y, std::int16_t tipoRed = 1) {
    return fColocarNudo(x, y, clase, tipoRed);
}

// Draws a line of class `clase` (as chosen in the pop-up) from node a to node b.
inline ResultadoLinea fTrazarLineaPrueba(long a, long b, std::int16_t clase) {
    pReiniciarTrazado();
    const ResultadoLinea r = fPulsacionLinea(a, [clase](const ArregloFijo<bool, 10>&) { return clase; });
    if (r != ResultadoLinea::Iniciada) return r;
    return fPulsacionLinea(b, {});
}

// Registers a node or line dialog for the life of the object.
class DialogoDePrueba {
public:
    DialogoDePrueba(std::int16_t tipo, std::int16_t clase, std::int16_t tipoRed, DialogoElemento d)
        : tipo_(tipo), clase_(clase), tipoRed_(tipoRed) {
        pRegistrarDialogoElemento(tipo, clase, tipoRed, std::move(d));
    }
    ~DialogoDePrueba() { pRegistrarDialogoElemento(tipo_, clase_, tipoRed_, {}); }

private:
    std::int16_t tipo_, clase_, tipoRed_;
};

// Registers the plain-node store of a node placed without its dialog, as the program's
// dialogs do, for the life of the object.
class NudoSinDialogoDePrueba {
public:
    NudoSinDialogoDePrueba() { pRegistrarNudoSinDialogo(pGuardarNudoSinDialogo); }
    ~NudoSinDialogoDePrueba() { pRegistrarNudoSinDialogo({}); }
    NudoSinDialogoDePrueba(const NudoSinDialogoDePrueba&) = delete;
    NudoSinDialogoDePrueba& operator=(const NudoSinDialogoDePrueba&) = delete;
};

}  // namespace velk::prueba
