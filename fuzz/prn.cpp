// A per-class result table ("*.prn") of the model programs, read with the layouts
// the program asks for: no heading, lines before the names row and a line after it,
// with and without years passed over, with and without the case's count of names.
#include "comun.h"

#include "core/runs/lectores.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(prn) {
    fuzz::fEmpezar();
    fuzz::pCasoResultados();
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    struct Forma {
        std::int32_t filas, cuenta;
        std::int16_t anios, cabecera;
        std::int32_t nombresCaso;  // as a rebuild asks (-1: no count of names)
    };
    for (const Forma f : {Forma{24, 3, 0, 0, -1}, Forma{12, 5, 1, 2, 5}, Forma{36, 2, 0, -1, 1}}) {
        std::int32_t cuenta = f.cuenta;
        Arreglo<std::string> nombres;
        Matriz<double> valores;
        RechazoLectura rechazo;
        fLeerArchPRNBytes(bytes, f.filas, cuenta, nombres, valores, f.anios, f.cabecera, rechazo, nullptr,
                          f.nombresCaso);
    }
    return 0;
}
