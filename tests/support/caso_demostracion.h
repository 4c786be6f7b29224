#pragma once
// The demonstration case of samples/ copied into a test's folder, and the files of a
// folder read whole (to compare two saves).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/codificacion.h"
#include "core/case/dibujo.h"
#include "support/fixture.h"

namespace velk::prueba {

// Copies samples/cuenca-demostracion into `carpeta`/cuenca and answers the copy's
// folder (its scheme file is "Cuenca.rhs").
inline std::filesystem::path fCopiarDemostracion(const std::filesystem::path& carpeta) {
    const auto destino = carpeta / "cuenca";
    std::filesystem::copy(fRutaFuente("samples/cuenca-demostracion"), destino,
                          std::filesystem::copy_options::recursive);
    return destino;
}

// The drawn line and the drawn node labelled `etiqueta`, by index; 0 when none.
inline long fLineaDeEtiqueta(const std::string& etiqueta) {
    for (long l = 1; l <= gNumLineasDibujo; ++l)
        if (gEtiqLineaTexto[l] == etiqueta) return l;
    return 0;
}
inline long fNudoDeEtiqueta(const std::string& etiqueta) {
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        if (gEtiqNudoTexto[i] == etiqueta) return i;
    return 0;
}

// The scheme file `ruta` without the row of the drawn line labelled `etiqueta` (in
// the file's code page, or as the program holds it): the line count drops by one and the later line rows take
// their new drawing indexes, as if the line had never been drawn.
inline void pQuitarLineaDibujada(const std::filesystem::path& ruta, const std::string& etiqueta) {
    std::string bytes;
    {
        std::ifstream in(ruta, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        bytes = s.str();
    }
    std::vector<std::string> l;
    for (std::size_t a = 0; a <= bytes.size();) {
        const std::size_t b = std::min(bytes.find("\r\n", a), bytes.size());
        l.push_back(bytes.substr(a, b - a));
        a = b + 2;
    }
    const auto campo = [](const std::string& fila, int k) {
        std::size_t a = 0;
        for (int i = 1; i < k; ++i) a = fila.find('\t', a) + 1;
        return fila.substr(a, fila.find('\t', a) - a);
    };
    const auto titulo = static_cast<std::size_t>(std::find(l.begin(), l.end(), "Datos topol\xF3gicos") - l.begin());
    ASSERT_LT(titulo + 1, l.size());
    const long nudos = std::stol(campo(l[titulo + 1], 1)), lineas = std::stol(campo(l[titulo + 1], 2));
    const std::size_t primera = titulo + 2 + static_cast<std::size_t>(nudos);
    std::size_t quitada = 0;
    for (std::size_t i = primera; i < primera + static_cast<std::size_t>(lineas); ++i)
        if (campo(l[i], 18) == etiqueta || campo(l[i], 18) == fA1252(etiqueta)) quitada = i;
    ASSERT_NE(quitada, 0u) << etiqueta;
    l.erase(l.begin() + static_cast<long>(quitada));
    l[titulo + 1] = " " + std::to_string(nudos) + " \t " + std::to_string(lineas - 1) + " ";
    for (std::size_t i = quitada; i < primera + static_cast<std::size_t>(lineas) - 1; ++i)
        l[i] = " " + std::to_string(i - primera + 1) + " " + l[i].substr(l[i].find('\t'));
    std::string salida;
    for (std::size_t i = 0; i < l.size(); ++i) salida += l[i] + (i + 1 < l.size() ? "\r\n" : "");
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << salida;
}

// Every file of a folder by name, with its bytes.
inline std::map<std::string, std::string> fArchivosDeCarpeta(const std::filesystem::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        r[e.path().filename().string()] = s.str();
    }
    return r;
}

}  // namespace velk::prueba
