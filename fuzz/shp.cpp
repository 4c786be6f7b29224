// The node layer "nudos" of the case folder: its shapefile, index and dBase table.
// The input holds the three files, separated by "|SHX|" and "|DBF|".
#include "comun.h"

#include "core/exchange/leer_shp.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(shp) {
    fuzz::fEmpezar();
    const auto [shp, resto] = fuzz::fDosArchivos(datos, tam, "|SHX|");
    std::string shx, dbf;
    if (resto) {
        const auto partes = fuzz::fDosArchivos(reinterpret_cast<const std::uint8_t*>(resto->data()), resto->size(),
                                               "|DBF|");
        shx = partes.primero;
        dbf = partes.segundo.value_or("");
    }
    CapaLeida capa;
    std::string danado;
    fLeerSHPBytes(shp, shx, dbf, capa, danado);
    // Through the files of a case folder as well.
    gCarpetaCaso = fuzz::fSubcarpeta("shp");
    fuzz::pEscribir(gCarpetaCaso + "nudos.shp", reinterpret_cast<const std::uint8_t*>(shp.data()), shp.size());
    fuzz::pEscribir(gCarpetaCaso + "nudos.shx", reinterpret_cast<const std::uint8_t*>(shx.data()), shx.size());
    fuzz::pEscribir(gCarpetaCaso + "nudos.dbf", reinterpret_cast<const std::uint8_t*>(dbf.data()), dbf.size());
    pLeerArchSHP();
    return 0;
}
