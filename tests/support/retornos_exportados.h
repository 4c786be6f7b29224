// What the scheme exports say of the return relations, read back for the tests:
// the lines of an export and the first point of each dotted polyline on the DXF
// layer "RETORNOS".
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velk::prueba {

// The lines of a text whose lines end in CR LF.
inline std::vector<std::string> fLineasCrLf(const std::string& texto) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t fin = texto.find("\r\n", i);
        if (fin == std::string::npos) fin = texto.size();
        r.push_back(texto.substr(i, fin - i));
        i = fin + 2;
    }
    return r;
}

// The first point of every dotted polyline on "RETORNOS", in the DXF's order.
inline std::vector<std::pair<double, double>> fIniciosRetornosDxf(const std::string& dxf) {
    std::vector<std::pair<double, double>> inicios;
    const auto l = fLineasCrLf(dxf);
    bool polilinea = false, punteada = false, retornos = false, primero = false;
    double x = 0;
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        const std::string& c = l[k];
        const std::string& v = l[k + 1];
        if (c == "  0") {
            polilinea = v == "LWPOLYLINE";
            punteada = retornos = false;
            primero = true;
        } else if (polilinea && c == "6") {
            punteada = true;
        } else if (polilinea && c == "  8") {
            retornos = v == "RETORNOS";
        } else if (polilinea && punteada && retornos && primero && c == " 10") {
            x = std::stod(v);
        } else if (polilinea && punteada && retornos && primero && c == " 20") {
            inicios.emplace_back(x, std::stod(v));
            primero = false;
        }
    }
    return inicios;
}

}  // namespace velk::prueba
