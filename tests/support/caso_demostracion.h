#pragma once
// The demonstration case of samples/ copied into a test's folder, and the files of a
// folder read whole (to compare two saves).

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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
