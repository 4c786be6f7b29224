#pragma once
// Quicksort of numeric keys carrying a parallel index array, so that the caller
// learns where each sorted key came from.

#include <cstdint>
#include <string_view>

#include "core/base/arreglo.h"

namespace velk {

enum class Direccion {
    MENaMAY,  // ascending: smaller keys first
    MAYaMEN,  // descending
};

// The direction keywords "MENaMAY" and "MAYaMEN"; any other text is refused.
bool fDireccionDeTexto(std::string_view texto, Direccion& direccion);

// Sorts keys(f..l) in place, moving each index entry with its key.
void pOrdenarRapido(Arreglo<double>& claves, Arreglo<std::int32_t>& indice, Direccion direccion, long f, long l);
// The position of the pivot (the larger of the first two different keys), or 0 when
// every key of the range is equal.
long fBuscarPivote(const Arreglo<double>& claves, long f, long l);
// Partitions f..l around the pivot value; answers where the second part starts.
long fParticionar(Arreglo<double>& claves, Arreglo<std::int32_t>& indice, double pivote, Direccion direccion,
                  long f, long l);
void pIntercambiar(double& clave1, std::int32_t& indice1, double& clave2, std::int32_t& indice2);

// Sorts a list (r = 0) or row r of a table of 16-bit values.
// enSuSitio "S": the sorted row goes back into the table at row r.
// Otherwise, with r = 0, the sorted keys go to `resultadoLista` (sized by the caller,
// 1..n); with r > 0 the result becomes a table (0..1, 0..n) with the keys in row t.
// t = 0 becomes 1. `indice` is created 1..n.
void pOrdenarFilas(std::int16_t n, std::int16_t r, Arreglo<std::int16_t>* lista, Matriz<std::int16_t>* tabla,
                   Arreglo<std::int16_t>* resultadoLista, Matriz<std::int16_t>* resultadoTabla,
                   Arreglo<std::int32_t>& indice, Direccion direccion, std::string_view enSuSitio, std::int16_t& t);

}  // namespace velk
