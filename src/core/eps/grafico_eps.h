#pragma once
// The result chart as an Encapsulated PostScript file: axes with their grids, ticks and
// labels, the series as bars or lines with their markers, and the titles; no legend
// and no frame. The writer works on a plain copy of what the chart shows
// (`tGraficoEps`). While it draws, the text goes to the file's temporary copy in parts
// (`eps_grafico::gTrozoEps`); the first part, whose bounding-box line is filled in at
// the end, stays in memory with its place in the file reserved (a final box of
// another width has the body copied behind it). The file is put in place only when
// written whole, so a failure leaves any previous file as it was. Windows-1252 text
// with CR LF line ends.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

// ---- What the chart shows ----

struct tColorEps {
    std::int16_t rojo = 0, verde = 0, azul = 0;
};

// One series slot of the chart.
struct tSerieGraficoEps {
    bool oculta = false;
    // Pen style: 0 none, 1 solid, 2 to 10 the dashes of `gEPSgraGuiones`.
    std::int16_t estiloPluma = 1;
    double anchoPluma = 10;  // in the chart's units: tenths of a written line width
    tColorEps colorPluma;
    bool marcadorVisible = false;
    // Marker style 0 to 13, the entries of `gEPSgraMarcadores`.
    std::int16_t estiloMarcador = 0;
    double tamMarcador = 0;  // in the chart's units: twentieths of a marker size
    tColorEps colorMarcador;
};

struct tEjeGraficoEps {
    double minimo = 0, maximo = 0;  // value scale
    std::int16_t divisionMayor = 0, divisionMenor = 0;
    double anchoPluma = 1;
    std::string titulo;
    double tamTitulo = 10;  // font size of the title
    // Major grid pen: style (0 none, 1 solid...) and colour.
    std::int16_t estiloRejilla = 0;
    tColorEps colorRejilla;
};

struct tGraficoEps {
    std::int16_t tipo = 1;  // chart type: 3 two-dimensional lines, else bars
    std::string titulo;
    double tamTitulo = 12;
    Arreglo<tSerieGraficoEps> series;  // slots 1..gNumSeriesGrafico
    tEjeGraficoEps ejeX, ejeY;
    std::int16_t divisionesPorRotulo = 1;  // X categories per label
    std::int16_t orientacionTituloY = 0;   // 2: the Y title reads upwards
    bool tituloXVisible = true;
    // Chart data: the available series shown in each slot (0 free), the values
    // (available series, time step from 1), the time window (years; 0 as the last
    // year means none is set), stacking (-1 stacked), annual totals, the risk chart
    // kind and its series count, and the X labels by time step + 1.
    Arreglo<std::int16_t> gColumnaDeSerie;
    Matriz<double> gValoresSeries;
    std::int32_t gAnioInicialGrafico = 0;
    std::int32_t gAnioFinalGrafico = 0;
    std::int16_t gGraficoApilado = 0;
    std::int16_t gGraficoTotalesAnuales = 0;
    std::int16_t gTipoGraficoRiesgo = 0;
    std::int16_t gSeriesTablaRiesgo = 0;
    Arreglo<std::string> gEtiquetasAnio, gEtiquetasMes;
    std::int16_t gEtiquetaMensual = 0;
};

// ---- The writer's tables and state ----

struct tRangoEps {
    double minimo = 0, maximo = 0;
};

struct tEjeEpsGra {
    double minimo = 0;
    double maximo = 0;
    double pasoPrincipal = 0;
    double pasoSecundario = 0;
    double grosorEje = 0;
    double unidadMarca = 1;
    double grosorMarca = 1;
    double porcentajeMarca = 80;
    double decimales = 0;
};

struct tSerieEpsGra {
    std::int16_t columna = 0;
    std::int16_t estiloMarcador = -1;
    std::int16_t tamMarcador = 0;
    std::int16_t estadoColorMarcador = -1;
    std::int16_t estiloLinea = 0;
    std::int16_t grosorLinea = 0;
    std::int16_t estadoColorLinea = -1;
    std::int16_t rojoMarcador = 0, verdeMarcador = 0, azulMarcador = 0;
    std::int16_t rojoLinea = 0, verdeLinea = 0, azulLinea = 0;
};

// Where a text or line reached, in written units.
struct tAlcanceEps {
    double xmin = 9999999999.0, xmax = 0, ymin = 9999999999.0, ymax = 0;
};

struct TablasEpsGrafico {
    double gEPSgraEscala = 0.24;
    // Set at the first export and kept for the whole run.
    std::int16_t gEPSgraFactorAspecto = 0;
    tRangoEps gEPSgraExtX, gEPSgraExtY, gEPSgraPagX, gEPSgraPagY, gEPSgraAreaX, gEPSgraAreaY;
    std::int16_t gEPSgraPrimerPaso = 0, gEPSgraUltimoPaso = 0;
    Arreglo<tSerieEpsGra> gEPSgraSeries;
    std::int16_t gEPSgraNumSeries = 0;
    std::int16_t gEPSgraNumAcentos = 0;
    // Extents of the titles, the last X label and the two-point lines.
    double gEPSgraXmin = 9999999999.0, gEPSgraXmax = 0, gEPSgraYmin = 9999999999.0, gEPSgraYmax = 0;
    // Extents of everything drawn (texts by an estimate of their size), for the sides
    // of the box that have no title.
    tAlcanceEps gEPSgraDibujado;
    // Drawing state: a setting is written only when it changes.
    double gEPSgraUltGrosor = 0;
    std::int16_t gEPSgraUltGuion = 0;  // kept for the whole run
    double gEPSgraUltColor = -99;
    double gEPSgraUltTamLetra = 0;
    std::int16_t gEPSgraUltFuente = 0;
    tEjeEpsGra gEPSgraEjeX, gEPSgraEjeY;
    // Texts 1 chart title, 2 X title, 3 Y title, 4 axis labels; formats (k, p): p = 1
    // size, 2 font entry, 3 placement, 4 rotation.
    ArregloFijo<std::string, 4> gEPSgraTextos;
    Matriz<double> gEPSgraFormatoTextos{4, 4};
    bool gGraficoLineas = false;
    // The file being written.
    std::string gEPSgraArchivo;
};

extern TablasEpsGrafico gTablasEpsGra;

inline auto& gEPSgraEscala = gTablasEpsGra.gEPSgraEscala;
inline auto& gEPSgraFactorAspecto = gTablasEpsGra.gEPSgraFactorAspecto;
inline auto& gEPSgraExtX = gTablasEpsGra.gEPSgraExtX;
inline auto& gEPSgraExtY = gTablasEpsGra.gEPSgraExtY;
inline auto& gEPSgraPagX = gTablasEpsGra.gEPSgraPagX;
inline auto& gEPSgraPagY = gTablasEpsGra.gEPSgraPagY;
inline auto& gEPSgraAreaX = gTablasEpsGra.gEPSgraAreaX;
inline auto& gEPSgraAreaY = gTablasEpsGra.gEPSgraAreaY;
inline auto& gEPSgraPrimerPaso = gTablasEpsGra.gEPSgraPrimerPaso;
inline auto& gEPSgraUltimoPaso = gTablasEpsGra.gEPSgraUltimoPaso;
inline auto& gEPSgraSeries = gTablasEpsGra.gEPSgraSeries;
inline auto& gEPSgraNumSeries = gTablasEpsGra.gEPSgraNumSeries;
inline auto& gEPSgraNumAcentos = gTablasEpsGra.gEPSgraNumAcentos;
inline auto& gEPSgraXmin = gTablasEpsGra.gEPSgraXmin;
inline auto& gEPSgraXmax = gTablasEpsGra.gEPSgraXmax;
inline auto& gEPSgraYmin = gTablasEpsGra.gEPSgraYmin;
inline auto& gEPSgraYmax = gTablasEpsGra.gEPSgraYmax;
inline auto& gEPSgraDibujado = gTablasEpsGra.gEPSgraDibujado;
inline auto& gEPSgraUltGrosor = gTablasEpsGra.gEPSgraUltGrosor;
inline auto& gEPSgraUltGuion = gTablasEpsGra.gEPSgraUltGuion;
inline auto& gEPSgraUltColor = gTablasEpsGra.gEPSgraUltColor;
inline auto& gEPSgraUltTamLetra = gTablasEpsGra.gEPSgraUltTamLetra;
inline auto& gEPSgraUltFuente = gTablasEpsGra.gEPSgraUltFuente;
inline auto& gEPSgraEjeX = gTablasEpsGra.gEPSgraEjeX;
inline auto& gEPSgraEjeY = gTablasEpsGra.gEPSgraEjeY;
inline auto& gEPSgraTextos = gTablasEpsGra.gEPSgraTextos;
inline auto& gEPSgraFormatoTextos = gTablasEpsGra.gEPSgraFormatoTextos;
inline auto& gGraficoLineas = gTablasEpsGra.gGraficoLineas;
inline auto& gEPSgraArchivo = gTablasEpsGra.gEPSgraArchivo;

// The fixed tables: marker procedures 0..13, dash lines 0..10 (0 writes none), font
// selections 1..14 (11..14 the re-encoded twins of 1..4), colour lines 0..1.
extern const std::array<const char*, 14> gEPSgraMarcadores;
extern const std::array<const char*, 11> gEPSgraGuiones;
extern const std::array<const char*, 15> gEPSgraFuentes;
extern const std::array<const char*, 2> gEPSgraColores;

// The tables back to their start, the values kept for the whole run included (tests).
void pReiniciarEpsGrafico();

// (v - vmin) x ((pmax - pmin) / (vmax - vmin)) + pmin.
double fValorAPagina(double vmin, double vmax, double pmin, double pmax, double v);

// The chart's settings into the tables. A last year 0 in the chart becomes gNumAnios
// there too.
void pEpsGraLeerConfig(tGraficoEps& g);
void pEpsGraGeometria();
// Starts gEPSgraArchivo anew with the comments, the accent block when a title holds
// an accented letter, and the procedures.
void pEpsGraCabecera();

// One text at chart coordinates (x, y). `largo` and `texto` come back as written
// (accents as octal codes); `fuente` is raised by 10 when the file has accented
// titles. Alignment 1 centred, 2 right, else left; extent kind 0 none, 1 top,
// 2 bottom, 3 left, 4 right.
void pEscribirTextoEps(double x, double y, std::int16_t& largo, std::string& texto, double tamano,
                       std::int16_t& fuente, double giro, int alineacion, std::string& archivo, int extremo);
// One open polyline through the points (chart coordinates).
void pEpsPolilinea(const std::vector<double>& xs, const std::vector<double>& ys, double ancho, int color,
                   std::string& archivo);

void pEpsGraEjeX(const tGraficoEps& g);
void pEpsGraEjeY(const tGraficoEps& g);
void pEpsGraTitulo();
// Puts the real bounding box in the second line.
void pCorregirBoundingBox();
void pEpsGraBarras(const tGraficoEps& g);
void pEpsGraLineas(const tGraficoEps& g);

// The whole file as bytes.
std::string fTextoGraficoEps(tGraficoEps& g);
// Writes the chart to `ruta` and shows the closing message; when the file cannot be
// written, shows text 1415 with the path and answers false (the old file stays).
bool pExportarGraficoEPS(tGraficoEps& g, const std::string& ruta);

}  // namespace velk
