// The paths of the core tests (see rutas_prueba.h).
#include "support/rutas_prueba.h"

namespace velk::prueba {
const char* const kRutaFuente = VELK_RUTA_FUENTE;
const char* const kRutaPruebas = VELK_RUTA_PRUEBAS;
}  // namespace velk::prueba
