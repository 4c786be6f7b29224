// The text pasted into a grid (the clipboard of this program or of another one),
// read for a selection whose rows, columns, header count and language the first
// three bytes give. What is taken has one number or none per selected cell, never
// more rows than the selection; copied back as a grid copies it, it reads again to
// the same numbers.
#include "comun.h"

#include <cmath>
#include <string_view>

#include "core/base/grilla_texto.h"
#include "core/base/numero_tecleado.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(pegado_grilla) {
    fuzz::fEmpezar();
    if (tam < 3) return 0;
    const int filas = 1 + datos[0] % 20;
    const int columnas = 1 + datos[1] % 14;
    const int idioma = 1 + datos[2] % 3;
    const int cabeceras = (datos[2] / 3) % 3 - 1;
    gIdioma = static_cast<std::int16_t>(idioma);
    const std::string_view texto(reinterpret_cast<const char*>(datos + 3), tam - 3);
    const PegadoGrilla r = fLeerPegadoGrilla(texto, filas, columnas, cabeceras);
    if (!r.aceptado) {
        if (!r.filas.empty() || !r.valores.empty()) fuzz::pDiferencia("a refused paste", "no rows", "rows");
        return 0;
    }
    if (r.filas.empty() || static_cast<int>(r.filas.size()) > filas || r.valores.size() != r.filas.size() ||
        !r.motivo.empty())
        fuzz::pDiferencia("the rows taken", "1 to " + std::to_string(filas), std::to_string(r.filas.size()));
    FilasTexto copia;
    for (std::size_t f = 0; f < r.filas.size(); ++f) {
        if (static_cast<int>(r.filas[f].size()) != columnas || static_cast<int>(r.valores[f].size()) != columnas)
            fuzz::pDiferencia("the cells of a row", std::to_string(columnas), std::to_string(r.filas[f].size()));
        copia.emplace_back();
        for (const auto& v : r.valores[f]) {
            if (v && !std::isfinite(*v)) fuzz::pDiferencia("a number taken", "finite", std::to_string(*v));
            // An empty cell as a blank: a line of empty cells alone would end the paste.
            copia.back().push_back(v ? fTextoNumeroExacto(*v, idioma) : std::string(" "));
        }
    }
    const PegadoGrilla otra = fLeerPegadoGrilla(fTextoCopiaGrilla({}, copia), filas, columnas, 0);
    if (!otra.aceptado || otra.valores != r.valores) {
        std::string a, b;
        for (const auto& fila : r.valores)
            for (const auto& v : fila) a += (v ? fTextoNumeroExacto(*v, 2) : "-") + " ";
        for (const auto& fila : otra.valores)
            for (const auto& v : fila) b += (v ? fTextoNumeroExacto(*v, 2) : "-") + " ";
        fuzz::pDiferencia("the numbers pasted", a, b + otra.motivo);
    }
    return 0;
}
