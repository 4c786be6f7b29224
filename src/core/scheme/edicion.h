#pragma once
// The editing state of the scheme window: the connection limits, the selected and
// the copied element and the state of the line being drawn.
//
// The selected and the copied element are held by their class and their number
// within the class, never by a drawing-table position, so that a deletion cannot
// make them name another element.

#include <cstdint>

#include "core/base/arreglo.h"

namespace velk {

// An element of the drawing by its identity: kind 1 a line, 2 a node (0 none), its
// drawing class and its number within the class.
struct ElementoDibujo {
    std::int16_t tipo = 0;
    std::int16_t clase = 0;
    std::int16_t numero = 0;

    bool fVacio() const { return tipo == 0 || clase == 0 || numero == 0; }
    bool operator==(const ElementoDibujo&) const = default;
};

// The line being drawn in line mode.
struct EstadoTrazado {
    // 0 line mode just chosen, 2 waiting for a start node, 1 waiting for the end node.
    std::int16_t EstadoLinea = 0;
    // Counted line-mode presses: odd while a line has its start.
    std::int16_t ClicsLinea = 0;
    std::int16_t NudoInicioLinea = 0;
    std::int16_t NudoFinLinea = 0;
    double PuntoInicioX = 0, PuntoInicioY = 0;
    double PuntoFinX = 0, PuntoFinY = 0;
    // The class of the line being drawn (a connection already turned into 11 or 12).
    std::int16_t claseLinea = 0;
    // Drawing index of the line being drawn, 0 none.
    std::int16_t LineaEnCurso = 0;
    bool operator==(const EstadoTrazado&) const = default;
};

struct TablasEdicion {
    // (1 incoming, 2 outgoing; node drawing class 1..10); 99 no practical limit.
    Matriz<std::int16_t> LimitesConexiones = fLimitesIniciales();
    ElementoDibujo seleccion;
    ElementoDibujo copia;
    EstadoTrazado trazado;
    // Kind given to the next network node: 1 plain node, 2 reservoir.
    std::int16_t TipoNudoRedNuevo = 1;

    static Matriz<std::int16_t> fLimitesIniciales();

    bool operator==(const TablasEdicion&) const = default;
};

extern TablasEdicion gTablasEdicion;

inline auto& LimitesConexiones = gTablasEdicion.LimitesConexiones;

void pReiniciarTablasEdicion();

// The drawing index of an element (0 when the drawing holds no such element).
long fIndiceDeElemento(const ElementoDibujo& e);
// The identity of the drawn node (tipo 2) or line (tipo 1) at a drawing index.
ElementoDibujo fElementoDeIndice(std::int16_t tipo, long indice);


}  // namespace velk
