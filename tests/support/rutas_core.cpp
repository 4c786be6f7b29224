// The paths of the core tests (see rutas_prueba.h).
namespace velk::prueba {
extern const char* const kRutaFuente;
extern const char* const kRutaPruebas;
const char* const kRutaFuente = VELK_RUTA_FUENTE;
const char* const kRutaPruebas = VELK_RUTA_PRUEBAS;
}  // namespace velk::prueba
