#pragma once
// How the scheme drawing looks outside the program: the DXF symbol tables, the line
// types, the 20 layers (AutoCAD colour index and the PostScript colour command of the
// scheme EPS), the text styles, the CLASSES entries, the 26 symbol blocks, and the
// maps from drawing class to block and to layer. The DXF export sets them all up at
// its start; the scheme EPS sets up the tables, layers and blocks on its first run.
// They keep their content between exports.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"
#include "core/scheme/relaciones.h"

namespace velk {

inline constexpr std::int16_t kNumTablasDxf = 9;
inline constexpr std::int16_t kNumTiposLineaDxf = 5;
inline constexpr std::int16_t kNumCapasDxf = 20;
inline constexpr std::int16_t kNumEstilosTextoDxf = 3;
inline constexpr std::int16_t kNumClasesDxf = 3;
inline constexpr std::int16_t kNumBloquesDxf = 26;

// The layer rows the secondary relations name (`kCapaRetornos`...) are in
// core/scheme/relaciones.h.

struct tTablaDxf {
    std::string nombre;
    std::string handle;
    std::int16_t cantidad = 0;
};

struct tTipoLineaDxf {
    std::string nombre;
    std::string descripcion;
    std::int16_t cantElementos = 0;
    // Dash lengths: positive a dash, negative a gap, 0 a dot.
    ArregloFijo<double, 47> elementos;
    double largoTotal = 0;
};

struct tCapaDxf {
    std::string nombre;
    std::int16_t banderas = 0;
    std::int16_t color = 0;  // AutoCAD colour index
    std::string tipoLinea;
    std::string colorPS;     // PostScript colour command (may be empty)
};

struct tEstiloTextoDxf {
    std::string nombre;
    double altura = 0;
    double factorAncho = 1.0;
    double oblicuo = 0;
    std::string familia;          // font family of the extended data
    std::int16_t banderaDatos = 0;  // 0: no extended data
    std::string archivoFuente;
};

struct tClaseDxf {
    std::string nombreRegistro;
    std::string nombreClase;
    std::string aplicacion;
    std::int16_t bandera = 0;
};

// One outline of a symbol block: a lightweight polyline around the insertion point.
struct tContornoDxf {
    std::string tipoEntidad;  // "LWPOLYLINE", or empty for none
    std::int16_t cantVertices = 0;
    std::int16_t cerrado = 1;
    double ancho = 0;
    ArregloFijo<double, 8> x;
    ArregloFijo<double, 8> y;
    ArregloFijo<double, 8> bulto;  // 0 straight, 1 or -1 a half circle
};

struct tBloqueDxf {
    std::string nombre;
    std::string capa;
    std::int16_t cantContornos = 1;
    ArregloFijo<tContornoDxf, 2> contornos;
};

struct TablasDxf {
    Arreglo<tTablaDxf> gTablasDxf;
    Arreglo<tTipoLineaDxf> gTiposLineaDxf;
    Arreglo<tCapaDxf> gCapasDxf;
    Arreglo<tEstiloTextoDxf> gEstilosTextoDxf;
    Arreglo<tClaseDxf> gClasesDxf;
    Arreglo<tBloqueDxf> gBloquesDxf;
    // Symbol code (drawing node class, 14 final node, 26 weir) to block row; 0 none.
    ArregloFijo<std::int16_t, 26> gBloqueDeTipo;
    // Drawing line class 1..12 to layer row.
    ArregloFijo<std::int16_t, 12> gCapaDeClaseLinea;
};

extern TablasDxf gTablasExportar;

inline auto& gTablasDxf = gTablasExportar.gTablasDxf;
inline auto& gTiposLineaDxf = gTablasExportar.gTiposLineaDxf;
inline auto& gCapasDxf = gTablasExportar.gCapasDxf;
inline auto& gEstilosTextoDxf = gTablasExportar.gEstilosTextoDxf;
inline auto& gClasesDxf = gTablasExportar.gClasesDxf;
inline auto& gBloquesDxf = gTablasExportar.gBloquesDxf;
inline auto& gBloqueDeTipo = gTablasExportar.gBloqueDeTipo;
inline auto& gCapaDeClaseLinea = gTablasExportar.gCapaDeClaseLinea;

// Sizes every table afresh (all fields empty or 0) and fills the symbol tables. Runs
// before the others.
void pSetearTablasDxf();
void pSetearClasesDxf();
void pSetearTiposLinea();
// The layers; the colour commands come from the current default class colours.
void pSetearCapas();
void pSetearEstilosTexto();
// The blocks and the two class maps; outline widths come from the symbol line width
// of the EPS options.
void pSetearBloques();
// All six, in the DXF export's order.
void pSetearTodasTablasDxf();

// The name of a layer row, setting the tables and layers up when that has not
// happened yet.
std::string fNombreCapaDxf(std::int16_t fila);

// Back to the program's start (nothing set up).
void pReiniciarTablasDxf();

}  // namespace velk
