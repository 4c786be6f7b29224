// The GTK icon cache of an icon theme ("icon-theme.cache"): its folders listed and a
// few names looked up. The program writes no such file, so there is no round trip;
// the reader keeps no state of the program, so nothing is reset between inputs.
#include "comun.h"

#include "core/base/cache_iconos.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(cache_iconos) {
    CacheIconos cache(std::string(reinterpret_cast<const char*>(datos), tam));
    const std::vector<std::string> carpetas = cache.fCarpetas();
    for (const char* nombre : {"document-new", "a", "edit-copy", "zoom-in"}) cache.fCarpetasDe(nombre);
    if (!carpetas.empty()) cache.fCarpetasDe(carpetas.front());
    return 0;
}
