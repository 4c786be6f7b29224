#pragma once
// "Imprimir" of the scheme window: the whole scheme as the screen draws it, fitted to
// the printable area of the page, or into a PDF file when no printer is installed.

// Printing itself is done by the charts module (gui/charts/modulo_graficos.h),
// loaded on the first print; with no module, text 1400 and the reason are shown.

#include <functional>
#include <string>

#include "gui/charts/modulo_graficos.h"

class QWidget;

namespace velk {

enum class ResultadoImprimir { Impreso, Cancelado, Fallido };

// `PintarImpresion` paints the scheme onto a painter whose printable area is `ancho`
// by `alto` device pixels (the scheme view's `pImprimir`).

// Prints into a PDF file, with a margin of 12 mm. A failure shows text 1400
// ("Imposible imprimir el formulario.").
ResultadoImprimir fImprimirEnPdf(const std::string& ruta, const PintarImpresion& pintar);

// The command: the print chooser (a cancel ends it quietly) and the program's
// printer or, with no printer installed, a PDF file chosen by the user (proposed
// beside the scheme file).
ResultadoImprimir fImprimirEsquema(QWidget* padre, const PintarImpresion& pintar);

// Answers in place of the system whether a printer is installed (tests); an empty
// one asks the system again.
void pUsarHayImpresora(std::function<bool()> hay);

}  // namespace velk
