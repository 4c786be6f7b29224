#pragma once
// The background images of the scheme: up to 10 picture files with their position,
// zoom and size, one of them (or none) shown behind the scheme. The table is written
// with the case, so every change marks it modified.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velk {

// Parameters of an image in `gImagenParam` (image, parameter).
enum ParamImagen : long {
    kImagenMostrada = 0,
    kImagenX = 1,
    kImagenY = 2,
    kImagenZoom = 3,
    kImagenAlto = 4,
    kImagenAncho = 5,
};

// Adds a picture (height and width in pixels) at the end of the table; answers its
// number, or 0 when the table already holds 10 images.
std::int16_t fAgregarImagen(const std::string& ruta, double alto, double ancho);
// Removes image k; the later ones move down and the image shown follows its image
// (none when k was shown).
void pEliminarImagen(long k);
// Where a picture's path splits into folder and file name: the last separator before
// its last five characters (npos when there is none).
std::size_t fBarraImagen(const std::string& ruta);
// The list entry of a picture: its file name alone when it lies in the case folder,
// else the whole path.
std::string fEntradaImagen(const std::string& ruta);
// Applies position (x, y) and zoom z to image s (0 none) and shows it, or shows none
// when `ocultar`. Answers true when image s is to be painted.
bool fAplicarImagen(long s, double x, double y, double z, bool ocultar);
// The first image whose shown flag is set (0 none).
long fImagenMostrada();

}  // namespace velk
