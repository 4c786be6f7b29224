#pragma once
// The model stand-ins: see README.md.

namespace velk::modelos {

// Runs the stand-in `nombre` ("SP", "OP", "RUrovAva", "OE", "SE") on the case named
// first in "Historial.txt" of the current folder. Answers the exit status.
int fEjecutarModelo(const char* nombre);

}  // namespace velk::modelos
