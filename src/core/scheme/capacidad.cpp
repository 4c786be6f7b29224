#include "core/scheme/capacidad.h"

#include <string>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"

namespace velk {

namespace {

// `texto`: the refusal of the class (its entry in the text table).
bool fHayLugar(long ocupados, long cuantos, int texto) {
    if (ocupados + cuantos <= kMaxElemDibujo) return true;
    pMensaje(fTextoCon(texto, {std::to_string(kMaxElemDibujo)}),
             Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return false;
}

}  // namespace

bool fHayLugarNudo() { return fHayLugar(gNumNudosDibujo, 1, 2631); }
bool fHayLugarNudos(long cuantos) { return fHayLugar(gNumNudosDibujo, cuantos, 2631); }
bool fHayLugarLinea(long cuantas) { return fHayLugar(gNumLineasDibujo, cuantas, 2632); }

}  // namespace velk
