#pragma once
// A small aquifer for the transfer tests: aquifer `a` with the actions "A1".."A3"
// and the output series "S1", "S2".

#include "core/case/tablas.h"

namespace velk::prueba {

inline void pAcuiferoConAcciones(long a) {
    tAcuifero& q = gAcuiferos[a];
    q.numAcciones = 3;
    q.nombresAcciones[1] = "A1";
    q.nombresAcciones[2] = "A2";
    q.nombresAcciones[3] = "A3";
    q.numSalidas = 2;
    q.nombresSalidas[1] = "S1";
    q.nombresSalidas[2] = "S2";
}

}  // namespace velk::prueba
