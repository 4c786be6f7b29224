// The paths of the window tests (see rutas_prueba.h).
#include "support/rutas_prueba.h"

namespace velk::prueba {
const char* const kRutaFuente = VELK_RUTA_FUENTE;
const char* const kRutaPruebas = VELK_RUTA_PRUEBAS;
const char* const kRutaPrograma = VELK_RUTA_PROGRAMA;
const char* const kRutaCasecopy = VELK_RUTA_CASECOPY;
const char* const kRutaCaseimport = VELK_RUTA_CASEIMPORT;
}  // namespace velk::prueba
