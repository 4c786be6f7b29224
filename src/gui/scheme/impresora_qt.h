#pragma once
// Printing with Qt PrintSupport, part of the charts module
// (gui/charts/modulo_graficos.h, whose table the program calls).

#include <string>

#include "gui/charts/modulo_graficos.h"

class QPrinter;

namespace velk {

// The program's printer: the print chooser sets it up, the print commands use it.
QPrinter& fImpresora();
bool fHayImpresoraQt();
// The print chooser on the program's printer; true when accepted.
bool fElegirImpresoraQt(QWidget* padre);
// Paints onto a printer already set up; false when the page could not be painted
// (the painter could not start or finish, or the painting threw).
bool fImprimirEn(QPrinter& impresora, const PintarImpresion& pintar);
bool fImprimirEnImpresora(const PintarImpresion& pintar);
// The same into a PDF file, with a margin of 12 mm.
bool fImprimirEnPdfQt(const std::string& ruta, const PintarImpresion& pintar);

}  // namespace velk
