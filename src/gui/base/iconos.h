#pragma once
// The icons of the program: the standard commands by their freedesktop names, whose
// pictures the build takes from the Adwaita icon theme into the program's resources,
// and the commands of this system drawn for it as small SVG pictures built into the
// program (resources/iconos).

#include <QIcon>
#include <QString>
#include <cstddef>
#include <vector>

namespace velk {

struct IconoIncrustado {
    const char* nombre;
    const unsigned char* bytes;
    const std::size_t* largo;
};
// Every SVG of resources/iconos, by its file name without extension.
extern const std::vector<IconoIncrustado> gIconosIncrustados;

// The pictures of those icons drawn by the build at the sizes the program shows them
// (the tool bars' 16 and 20 pixels, and every size a platform may ask of the
// program's own icon): `lado` pixels square, in the QImage format `formato` (32 bits
// a pixel), lines without padding. The table ends with a null name.
struct IconoDibujado {
    const char* nombre;
    int lado;
    int formato;
    const unsigned char* pixeles;
};
extern const IconoDibujado gIconosDibujados[];

// Sets the icon theme Qt's style takes its own icons from (Adwaita when the desktop
// has none), the program's own icon on the application and the style's pictures.
void pPrepararIconos();
// One of the program's own icons ("velk", "prioridades"...); a null icon when there is
// none of that name or its bytes are no SVG. Each picture of it is taken from the
// build's drawings or, at any other size, drawn the first time it is asked for, at
// the size asked.
QIcon fIconoPropio(const QString& nombre);
// A standard icon by its freedesktop name, from the pictures the build took from the
// theme (its 24 and 48 pixel PNG files, read without format guessing); a null icon
// for a name the build did not take (it stops on a listed name the theme lacks).
QIcon fIconoTema(const QString& nombre);

}  // namespace velk
