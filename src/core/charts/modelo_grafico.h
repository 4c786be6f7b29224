#pragma once
// The result chart as data: what the chart control of the main window's chart panel
// shows, in the control's own codes and chart units. The routines of the result
// charts write into it; the chart layer of the windows draws it and maps chart units
// to pixels. It holds no widget.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

struct ColorGrafico {
    std::int16_t r = 0, g = 0, b = 0;
    bool operator==(const ColorGrafico&) const = default;
};

// A rectangle in chart units (left, top, right, bottom).
struct RectGrafico {
    std::int32_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    bool operator==(const RectGrafico&) const = default;
};

struct EscalaValoresGrafico {
    bool automatica = true;
    std::int16_t divisionMayor = 0;
    std::int16_t divisionMenor = 0;
};

struct EscalaCategoriasGrafico {
    std::int16_t divisionesPorMarca = 1;
    std::int16_t divisionesPorRotulo = 1;
};

// Label item 1 of an axis.
struct RotuloEjeGrafico {
    bool automatico = true;
    std::int16_t orientacion = 0;           // 0 horizontal, 1 vertical, 2 upwards, 3 downwards
    std::int16_t alineacionHorizontal = 2;  // 0 left, 1 right, 2 centre
    ColorGrafico colorFuente;
};

struct TituloEjeGrafico {
    std::string texto;
    std::int16_t orientacion = 0;
    ColorGrafico colorFuente;
};

struct EjeGrafico {
    ColorGrafico plumaMayor;  // grid lines of the major divisions
    ColorGrafico plumaMenor;  // grid lines of the minor divisions
    ColorGrafico plumaEje;
    EscalaValoresGrafico escalaValores;
    EscalaCategoriasGrafico escalaCategorias;
    bool escalaOculta = false;
    RotuloEjeGrafico rotulo;
    TituloEjeGrafico titulo;
};

struct LeyendaGrafico {
    bool visible = false;
    double tamanoFuente = 8;
    std::int16_t estiloMarco = 0;  // backdrop frame: 0 none, 1 single line
};

struct TituloGrafico {
    std::string texto;
    std::string fuente = "Arial";
    double tamanoFuente = 12;
    RectGrafico rectangulo;
};

struct PieGrafico {
    std::string texto;
    std::int16_t ubicacion = 0;  // location type (7: bottom right)
    bool visible = true;
};

struct ModeloGrafico {
    // Chart type in the control's codes (1 2-D bars, 3 2-D lines...).
    std::int16_t tipo = 1;
    LeyendaGrafico leyenda;
    // Axis 0 the categories (X), 1 the values (Y), 2 the secondary values.
    ArregloFijo<EjeGrafico, 2> ejes;
    TituloGrafico titulo;
    PieGrafico pie;
    // Where the plot lies, set by whoever lays the chart out.
    RectGrafico rectanguloTrazado;
};

// The chart control of the main window's chart panel.
extern ModeloGrafico MSChart1;

}  // namespace velk
