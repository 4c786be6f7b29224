/*
 * Sorts 16-bit lists or table rows through a working copy of double keys, carrying an index that
 * ends up naming each key's original position. The row sort fills both arrays and runs a recursive
 * quicksort, which picks a pivot value, partitions around it and repeats on both parts. Positions
 * start at 1, which leaves 0 free to mean that no pivot exists.
 */
#include "core/base/ordenar.h"

#include <utility>

namespace velk {

// The match is exact, letter case included; a refused text leaves `direccion` as it was.
bool fDireccionDeTexto(std::string_view texto, Direccion& direccion) {
    if (texto == "MENaMAY") {
        direccion = Direccion::MENaMAY;
        return true;
    }
    if (texto == "MAYaMEN") {
        direccion = Direccion::MAYaMEN;
        return true;
    }
    return false;
}

void pIntercambiar(double& clave1, std::int32_t& indice1, double& clave2, std::int32_t& indice2) {
    std::swap(clave1, clave2);
    std::swap(indice1, indice2);
}

long fBuscarPivote(const Arreglo<double>& claves, long f, long l) {
    double k = claves[f];
    for (long i = f + 1; i <= l; ++i) {
        if (claves[i] > k) return i;
        if (claves[i] < k) return f;
    }
    return 0;
}

// Taking the larger of two different keys as pivot leaves neither part empty, so the recursion
// always shrinks. Ascending 3,1,2 has pivot 3: the first swap gives 2,1,3 and the answer is 3,
// splitting 1..2 from 3..3. Equal keys may change their relative order.
long fParticionar(Arreglo<double>& claves, Arreglo<std::int32_t>& indice, double pivote, Direccion direccion,
                  long f, long l) {
    long i = f, j = l;
    do {
        pIntercambiar(claves[i], indice[i], claves[j], indice[j]);
        if (direccion == Direccion::MENaMAY) {
            if (claves[i] < pivote) ++i;
            if (claves[j] >= pivote) --j;
        } else {
            if (claves[i] >= pivote) ++i;
            if (claves[j] < pivote) --j;
        }
    } while (i <= j);
    return i;
}

void pOrdenarRapido(Arreglo<double>& claves, Arreglo<std::int32_t>& indice, Direccion direccion, long f, long l) {
    if (f >= l) return;
    long p = fBuscarPivote(claves, f, l);
    // Equal keys need no sorting, and no pivot could split them.
    if (p == 0) return;
    double v = claves[p];
    long c = fParticionar(claves, indice, v, direccion, f, l);
    pOrdenarRapido(claves, indice, direccion, f, c - 1);
    pOrdenarRapido(claves, indice, direccion, c, l);
}

void pOrdenarFilas(std::int16_t n, std::int16_t r, Arreglo<std::int16_t>* lista, Matriz<std::int16_t>* tabla,
                   Arreglo<std::int16_t>* resultadoLista, Matriz<std::int16_t>* resultadoTabla,
                   Arreglo<std::int32_t>& indice, Direccion direccion, std::string_view enSuSitio, std::int16_t& t) {
    Arreglo<double> claves(n);
    indice.redim(n);
    for (long i = 1; i <= n; ++i) {
        claves[i] = r == 0 ? (*lista)[i] : (*tabla)(r, i);
        indice[i] = static_cast<std::int32_t>(i);
    }
    pOrdenarRapido(claves, indice, direccion, 1, n);
    // Runs before the in-place return, so the caller's `t` changes there too.
    if (t == 0) t = 1;
    if (enSuSitio == "S") {
        for (long i = 1; i <= n; ++i) (*tabla)(r, i) = static_cast<std::int16_t>(claves[i]);
        return;
    }
    if (r != 0) {
        resultadoTabla->redim(1, n);
        for (long i = 1; i <= n; ++i) (*resultadoTabla)(t, i) = static_cast<std::int16_t>(claves[i]);
    } else {
        for (long i = 1; i <= n; ++i) (*resultadoLista)[i] = static_cast<std::int16_t>(claves[i]);
    }
}

}  // namespace velk
