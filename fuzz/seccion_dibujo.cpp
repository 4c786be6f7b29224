// The drawing section of the scheme file: read into the drawing tables, written
// back, read again and written again to the same lines.
#include "comun.h"

#include "core/base/codificacion.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"

using namespace velk;

namespace {

// Reads the section from `lineas` and writes it back. Answers the written lines
// joined, or nothing when the section was refused.
std::optional<std::string> fLeerYEscribir(const std::vector<std::string>& lineas) {
    // The model data read before the section give the elements the drawn nodes
    // outside the network stand for.
    for (std::int16_t* cuenta : {&gNumCentrales, &gNumUsos, &gNumRetornos, &gNumAcuiferos, &gNumAportaciones})
        *cuenta = 40;
    std::size_t pos = 0;
    std::int32_t contador = 0;
    if (!pLeerDatosTopologicos(lineas, pos, contador)) return std::nullopt;
    ArchivoTexto archivo(fuzz::fCarpeta() + "seccion.txt");
    if (!pAdicionaDatosTopologicos(archivo)) return std::nullopt;
    std::string texto;
    for (const auto& l : archivo.lineas()) texto += l + "\n";
    return texto;
}

}  // namespace

VELK_OBJETIVO_FUZZ(seccion_dibujo) {
    fuzz::fEmpezar();
    std::vector<std::string> lineas = fPartirLineas(std::string_view(reinterpret_cast<const char*>(datos), tam));
    for (auto& l : lineas) l = fDe1252(l);
    const auto primero = fLeerYEscribir(lineas);
    if (!primero) return 0;
    fuzz::fEmpezar(false);
    const auto segundo = fLeerYEscribir(fPartirLineas(*primero));
    if (!segundo) fuzz::pDiferencia("the drawing section", *primero, "refused");
    fuzz::pIguales("the drawing section", *primero, *segundo);
    return 0;
}
