#pragma once
// "Imprimir" of the scheme window: the whole scheme as the screen draws it, fitted to
// the printable area of the page, or into a PDF file when no printer is installed.

#include <functional>
#include <string>

class QPainter;
class QPrinter;
class QWidget;

namespace velk {

enum class ResultadoImprimir { Impreso, Cancelado, Fallido };

// Paints the scheme onto a painter whose printable area is `ancho` by `alto` device
// pixels (the scheme view's `pImprimir`).
using PintarImpresion = std::function<void(QPainter&, double ancho, double alto)>;

// Prints onto a printer already set up. A failure shows text 1400 ("Imposible
// imprimir el formulario.").
ResultadoImprimir fImprimirEn(QPrinter& impresora, const PintarImpresion& pintar);

// The same into a PDF file, with a margin of 12 mm.
ResultadoImprimir fImprimirEnPdf(const std::string& ruta, const PintarImpresion& pintar);

// The command: the print chooser (a cancel ends it quietly) and the program's
// printer or, with no printer installed, a PDF file chosen by the user (proposed
// beside the scheme file).
ResultadoImprimir fImprimirEsquema(QWidget* padre, const PintarImpresion& pintar);

// Answers in place of the system whether a printer is installed (tests); an empty
// one asks the system again.
void pUsarHayImpresora(std::function<bool()> hay);

}  // namespace velk
