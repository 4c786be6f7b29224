/*
 * Keeps the table of background pictures packed from 1 to gNumImagenes and records in
 * gImagenActual and the shown flags which one is displayed. fAplicarImagen places a picture, works
 * out its rectangle and sets or clears the flags that fImagenMostrada later reads.
 */
#include "core/scheme/imagenes.h"

#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"

namespace velk {

std::int16_t fAgregarImagen(const std::string& ruta, double alto, double ancho) {
    if (gNumImagenes >= kMaxImagenes || ruta.empty()) return 0;
    const auto k = static_cast<std::int16_t>(gNumImagenes + 1);
    gImagenArchivo[k] = ruta;
    for (long p = 0; p <= gImagenParam.ultimo2(); ++p) gImagenParam(k, p) = 0;
    gImagenParam(k, kImagenAlto) = alto;
    gImagenParam(k, kImagenAncho) = ancho;
    gNumImagenes = k;
    gModificado = -1;
    return k;
}

void pEliminarImagen(long k) {
    if (k < 1 || k > gNumImagenes) return;
    for (long i = k; i < gNumImagenes; ++i) {
        gImagenArchivo[i] = gImagenArchivo[i + 1];
        for (long p = 0; p <= gImagenParam.ultimo2(); ++p) gImagenParam(i, p) = gImagenParam(i + 1, p);
    }
    // The freed last row is blanked while gNumImagenes still points at it; the count goes down
    // afterwards.
    gImagenArchivo[gNumImagenes] = std::string();
    for (long p = 0; p <= gImagenParam.ultimo2(); ++p) gImagenParam(gNumImagenes, p) = 0;
    if (gImagenActual == k)
        gImagenActual = 0;
    else if (gImagenActual > k)
        --gImagenActual;
    --gNumImagenes;
    gModificado = -1;
}

std::size_t fBarraImagen(const std::string& ruta) {
    // Below six characters the unsigned size() - 6 would wrap round to a huge start position. For
    // C:/x/a.bmp, ten characters, the search starts at index 4 and finds the slash there.
    if (ruta.size() < 6) return std::string::npos;
    return ruta.find_last_of("/\\", ruta.size() - 6);
}

std::string fEntradaImagen(const std::string& ruta) {
    const auto barra = fBarraImagen(ruta);
    if (barra == std::string::npos) return ruta;
    std::string carpeta = ruta.substr(0, barra + 1);
    // The comparison with gCarpetaCaso is exact and includes the final slash, so backslashes are
    // turned first. Only this copy changes; the returned text keeps its own separators.
    for (char& c : carpeta)
        if (c == '\\') c = '/';
    return carpeta == gCarpetaCaso ? ruta.substr(barra + 1) : ruta;
}

bool fAplicarImagen(long s, double x, double y, double z, bool ocultar) {
    if (s < 0 || s > gNumImagenes) s = 0;
    gImagenActual = static_cast<std::int16_t>(s);
    gImagenRect[1] = x;
    gImagenRect[2] = y;
    gImagenRect[3] = z * gImagenParam(s, kImagenAncho);
    // At zoom 2 a picture 100 wide and 50 high gives 200 and -100 here.
    gImagenRect[4] = -(gImagenParam(s, kImagenAlto) * z);
    gModificado = -1;
    if (s == 0 || gImagenArchivo[s].empty()) return false;
    // Position and zoom are stored before `ocultar` is looked at, so hiding a picture still
    // records them.
    gImagenParam(s, kImagenX) = x;
    gImagenParam(s, kImagenY) = y;
    gImagenParam(s, kImagenZoom) = z;
    for (long i = 1; i <= kMaxImagenes; ++i) gImagenParam(i, kImagenMostrada) = 0;
    gImagenParam(s, kImagenMostrada) = 1;
    if (ocultar) {
        gImagenActual = 0;
        for (long i = 1; i <= kMaxImagenes; ++i) gImagenParam(i, kImagenMostrada) = 0;
        return false;
    }
    return true;
}

long fImagenMostrada() {
    for (long i = 1; i <= gNumImagenes; ++i)
        if (gImagenParam(i, kImagenMostrada) == 1) return i;
    return 0;
}

}  // namespace velk
