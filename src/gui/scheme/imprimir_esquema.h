#pragma once
// "Imprimir" of the scheme window: the scheme on the printer at 27 times the screen
// scale, or into a PDF file when no printer is installed.

#include <functional>
#include <string>

class QPainter;
class QPrinter;
class QWidget;

namespace velk {

enum class ResultadoImprimir { Impreso, Cancelado, Fallido };

// Paints the scheme at the printer scale onto a painter whose device is `ancho` by
// `alto` pixels (the scheme view's `pImprimir`).
using PintarImpresion = std::function<void(QPainter&, double ancho, double alto)>;

// Prints onto a printer already set up. The symbol numbers are drawn at
// `tamNroSimbolo` / 27 x 6 and `tamNroSimbolo` is put back afterwards. A failure
// shows text 1400 ("Imposible imprimir el formulario.").
ResultadoImprimir fImprimirEn(QPrinter& impresora, const PintarImpresion& pintar, double& tamNroSimbolo);

// The same into a PDF file.
ResultadoImprimir fImprimirEnPdf(const std::string& ruta, const PintarImpresion& pintar, double& tamNroSimbolo);

// The command: the print chooser (a cancel ends it quietly) and the program's
// printer or, with no printer installed, a PDF file chosen by the user (proposed
// beside the scheme file).
ResultadoImprimir fImprimirEsquema(QWidget* padre, const PintarImpresion& pintar, double& tamNroSimbolo);
// The same with the case's symbol number size `gTamNroSimbolo`.
ResultadoImprimir fImprimirEsquema(QWidget* padre, const PintarImpresion& pintar);

// Answers in place of the system whether a printer is installed (tests); an empty
// one asks the system again.
void pUsarHayImpresora(std::function<bool()> hay);

}  // namespace velk
