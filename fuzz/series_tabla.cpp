// The inflow series as a table: the probe of the case's series file and the reader
// of the conversion. What was read is written as a table, read again and written
// again to the same bytes.
#include "comun.h"

#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/tablas.h"

using namespace velk;

namespace {

// Reads a table file as the conversion does and writes it back as a table into
// `carpeta`. Answers the written file, or nothing when the file was refused.
std::string fLeerYEscribir(const std::string& ruta, const std::string& carpeta) {
    std::int32_t cuenta = 0, numSeries = 0;
    Matriz<double> valores;
    try {
        if (!pLeerAporTabla(ruta, cuenta, numSeries, valores, 1) || cuenta <= 0) return std::string();
    } catch (const ErrorFormatoApo&) {
        return std::string();
    }
    Arreglo<std::string> nombres(1);
    nombres[1] = "Serie";
    if (!pEscribirAporSerie(1, cuenta, nombres, valores, "apo", carpeta, std::string(), gMesInicial))
        return std::string();
    return fRutaArchivoSerie(carpeta, nombres[1], 1, "apo");
}

}  // namespace

VELK_OBJETIVO_FUZZ(series_tabla) {
    fuzz::fEmpezar();
    gCarpetaCaso = fuzz::fCarpeta();
    gNumAnios = 3;
    gAnioInicial = 2001;
    const std::string ruta = gCarpetaCaso + "Tabla.apo";
    fuzz::pEscribir(ruta, datos, tam);

    std::int16_t puntaje = 0;
    fFormatoArchAportaciones(ruta, puntaje, 1);

    const std::string uno = fLeerYEscribir(ruta, fuzz::fSubcarpeta("uno"));
    if (uno.empty()) return 0;
    const std::string primero = fuzz::fBytes(uno);
    const std::string dos = fLeerYEscribir(uno, fuzz::fSubcarpeta("dos"));
    if (dos.empty()) fuzz::pDiferencia("the table", primero, "refused");
    fuzz::pIguales("the table", primero, fuzz::fBytes(dos));
    return 0;
}
