#include "core/scheme/capacidad.h"

#include <string>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"

namespace velk {

namespace {

bool fHayLugar(long ocupados, long cuantos, const char* que) {
    if (ocupados + cuantos <= kMaxElemDibujo) return true;
    pMensaje(std::string("El esquema no admite más de ") + std::to_string(kMaxElemDibujo) + " " + que +
                 ". No se agregó el elemento.",
             Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return false;
}

}  // namespace

bool fHayLugarNudo() { return fHayLugar(gNumNudosDibujo, 1, "nudos"); }
bool fHayLugarNudos(long cuantos) { return fHayLugar(gNumNudosDibujo, cuantos, "nudos"); }
bool fHayLugarLinea(long cuantas) { return fHayLugar(gNumLineasDibujo, cuantas, "líneas"); }

}  // namespace velk
