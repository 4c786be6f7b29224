#pragma once
// The name labels of the drawn nodes and lines and the free texts of the scheme, as
// the scheme view paints and hit-tests them from the label tables, the style codes
// of their fonts, and the line ends that follow a dragged node.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/lienzo.h"

namespace velk {

enum class TipoEtiqueta { Nudo, Linea, Texto };

// One label as painted: its text at its position (left, top in drawing units).
struct EtiquetaEsquema {
    TipoEtiqueta tipo = TipoEtiqueta::Nudo;
    long indice = 0;  // drawn-node, drawn-line or free-text index
    std::string texto;
    FuenteLienzo fuente;
    double x = 0, y = 0;
    std::int32_t color = 0;
    bool fondoOpaco = false;  // free texts hide what lies under them
};

// Font style codes: bold 1, italic 3, underline 5, summed; any other code is plain.
void pAplicarEstiloFuente(FuenteLienzo& fuente, std::int16_t codigo);
std::int16_t fCodigoEstiloFuente(const FuenteLienzo& fuente);

// The labels to show, in painting order: node names, line names, free texts; the
// hidden ones are left out.
std::vector<EtiquetaEsquema> fEtiquetasVisibles();

// Paints the visible labels; free texts on `colorFondo`.
// With `todasOpacas` every label hides what lies under it, not only the free texts.
void pDibujarEtiquetas(Lienzo& lienzo, std::int32_t colorFondo, bool todasOpacas = false);

// The label shown at (x, y) (the last painted when several overlap), measured with
// the surface's text metrics (the surface's font is left as it was).
std::optional<EtiquetaEsquema> fEtiquetaEn(Lienzo& l, double x, double y);

// The box of the drawn nodes with `margen` around their centres (left, top, right,
// bottom in drawing units; right and top start from the values passed in, as
// `pExtensionEsquema` does), widened so that every visible name and free text fits
// whole, with a small margin, when the box is shown on a canvas of `anchoPx` by
// `altoPx` pixels with its proportions kept. `medidor` measures the texts in pixels
// (one unit a pixel: its scale is set so). False when nothing is drawn or written.
bool fExtensionConEtiquetas(double& izquierda, double& arriba, double& derecha, double& abajo, double margen,
                            Lienzo& medidor, double anchoPx, double altoPx);

// Moves to (x1, y1) every end (point 1 or 6) of the drawn lines and of the
// secondary relations that lies exactly at (x0, y0).
void pMoverExtremosLineas(double x0, double y0, double x1, double y1);

// The number of line ends lying exactly at the centre of drawn node `nudo`.
std::int16_t fContarExtremosEnNudo(std::int16_t nudo);

}  // namespace velk
