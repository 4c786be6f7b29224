// The inflow series in columns: the probe of the case's series file, its series
// names, and the reader of the conversion. What was read is written in columns,
// read again and written again to the same bytes.
#include "comun.h"

#include "core/case/datos.h"
#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/tablas.h"

using namespace velk;

namespace {

// Reads a column file as the conversion does and writes it back in columns to
// `salida` (four decimals, TAB). Answers false when the file was refused.
bool fLeerYEscribir(const std::string& ruta, const std::string& salida) {
    std::int32_t periodos = 0, n = 0;
    std::int16_t mes = 0, inicio = 1;
    Arreglo<std::string> nombres;
    Matriz<double> valores;
    // A file out of layout is refused with its line (the conversion shows it).
    try {
        // The conversion wants more than one year of periods.
        if (!fContarPeriodosApo(ruta, periodos, mes) || periodos <= gPeriodosAnio) return false;
        if (!pLeerAporColumnas(ruta, periodos, n, nombres, valores, inicio, mes)) return false;
    } catch (const ErrorFormatoApo&) {
        return false;
    }
    OpcionesConvApo opciones;
    opciones[1] = mes;
    opciones[2] = 0;
    opciones[3] = 1;
    opciones[4] = 3;
    return pEscribirApoConvertido(salida, periodos, n, nombres, valores, opciones, std::string());
}

}  // namespace

VELK_OBJETIVO_FUZZ(series_columnas) {
    fuzz::fEmpezar();
    gCarpetaCaso = fuzz::fCarpeta();
    gNumAnios = 3;
    gAnioInicial = 2001;
    const std::string ruta = gCarpetaCaso + "Apo.apo";
    fuzz::pEscribir(ruta, datos, tam);

    std::int16_t puntaje = 0;
    pLeerColumnasAportaciones(ruta, puntaje, 1);
    gArchAportaciones = ruta;
    pLeerNombresSeries();

    // The check of the optimisation case: a refusal names a line of the file.
    try {
        fComprobarApoColumnas(ruta);
    } catch (const ErrorFormatoApo& e) {
        if (e.linea < 1) fuzz::pDiferencia("the check of the layout", "a line", "none");
        (void)fMensajeApoColumnas(ruta, e);
    }

    const std::string uno = gCarpetaCaso + "Uno.apo", dos = gCarpetaCaso + "Dos.apo";
    if (!fLeerYEscribir(ruta, uno)) return 0;
    const std::string primero = fuzz::fBytes(uno);
    // What the conversion writes fits the layout.
    try {
        fComprobarApoColumnas(uno);
    } catch (const ErrorFormatoApo& e) {
        fuzz::pDiferencia("the check of a converted file", "accepted", e.what());
    }
    if (!fLeerYEscribir(uno, dos)) fuzz::pDiferencia("the series", primero, "refused");
    fuzz::pIguales("the series", primero, fuzz::fBytes(dos));
    return 0;
}
