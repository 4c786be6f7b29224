#pragma once
// The series page of the series format dialog without its widgets: what the line,
// marker and option controls write into the chosen slot of the chart model
// `MSChart1`, in the control's codes (pens 15 twips and markers 30 twips per list
// step).
//
// What the windows call: the list positions translate through the `f...` helpers;
// every `p...` routine acts on the chosen slot `gSerieElegida` and does nothing
// while no slot is chosen (`fHaySlotElegido`), then tells the listeners.

#include <cstdint>

namespace velk {

struct SerieGrafico;

// Line style position 0..5 → pen style 1..6.
std::int16_t fEstiloLineaDePosicion(int posicion);
// Width position 0..6 → pen width 0..90 twips.
std::int32_t fAnchoDePosicion(int posicion);
// The position that shows a pen width: the nearest step of 15 twips, 0..6.
int fPosicionDeAncho(std::int32_t ancho);
// Marker style position 0..9 → marker style (−1 none, 0 dash .. 8 down triangle);
// the five outline forms (positions 5..9) take their filled form (9..13) with
// `relleno`.
std::int16_t fEstiloMarcadorDePosicion(int posicion, bool relleno);
// Whether the style at a position has a filled form ("círculo" .. "triángulo
// invertido").
bool fMarcadorConRelleno(int posicion);
// Size position 0..6 → marker size 0..180 twips.
std::int32_t fTamanoMarcadorDePosicion(int posicion);

// A slot 1..gNumSeriesGrafico is chosen.
bool fHaySlotElegido();
// The series of the chosen slot (only while `fHaySlotElegido`).
SerieGrafico& fSerieElegidaGrafico();
// The colour the series shows: its bar colour for bars, its pen for lines
// (red + 256 × green + 65536 × blue).
std::int32_t fColorSerie(const SerieGrafico& s);
// The colour of its markers: the marker pen for lines, the series pen for bars.
std::int32_t fColorMarcadorSerie(const SerieGrafico& s);

// Line: shown or not, style and width by list position, colour.
void pMostrarLineaSerie(bool mostrar);
void pEstiloLineaSerie(int posicion);
void pAnchoLineaSerie(int posicion);
void pColorLineaSerie(std::int32_t color);

// Marker: shown or not (with the style at `posicion`, when shown), style, size,
// colour, fill. Every change of style or size also sets the marker pen's width
// to 0.
void pMostrarMarcadorSerie(bool mostrar, int posicion);
void pEstiloMarcadorSerie(int posicion, bool relleno);
void pTamanoMarcadorSerie(int posicion);
void pColorMarcadorSerie(std::int32_t color);
void pRellenoMarcadorSerie(bool relleno, int posicion);
// "Sacar marcadores" cleared: the markers back at size 100.
void pReponerMarcadoresSerie();

// Other slots than `slot` on the secondary axis (the chart's last column, the
// marginal value of "v.m. ele", is not looked at).
bool fOtrasEnEjeSecundario(std::int32_t slot);

// The four options: 0 "Eje secundario", 1 "Ocultar serie", 2 "Sacar serie",
// 3 "Sacar marcadores" (the marker shown or not). They show or hide the scale of
// the secondary axis as the series on it need; taking out the last shown slot
// hides the chart and the value table, bringing one back shows the chart again.
void pOpcionSerie(int opcion, bool marcada);

}  // namespace velk
