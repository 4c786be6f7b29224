#pragma once
// Where the tests find the source tree, their folders and the programs they run. The
// paths are compiled into one small file of each test program (rutas_core.cpp,
// rutas_gui.cpp), so that every other test file compiles alike in every checkout and
// build tree.

namespace velk::prueba {
extern const char* const kRutaFuente;
extern const char* const kRutaPruebas;
extern const char* const kRutaPrograma;
extern const char* const kRutaCasecopy;
extern const char* const kRutaCaseimport;
}  // namespace velk::prueba

#define VELK_SOURCE_DIR ::velk::prueba::kRutaFuente
#define VELK_TEST_TMP ::velk::prueba::kRutaPruebas
#define VELK_PROGRAM_DIR ::velk::prueba::kRutaPrograma
#define VELK_CASECOPY ::velk::prueba::kRutaCasecopy
#define VELK_CASEIMPORT ::velk::prueba::kRutaCaseimport
