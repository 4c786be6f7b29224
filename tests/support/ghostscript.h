#pragma once
// Ghostscript as the independent reader of the EPS files in tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velk::prueba {

// Renders `eps` to a PNG beside it: empty when Ghostscript succeeded, otherwise what
// it said.
inline std::string fErroresGhostscript(const std::filesystem::path& eps) {
    const auto salida = eps.parent_path() / "gs.txt";
    const std::string orden = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -sOutputFile=" +
                              std::filesystem::path(eps).replace_extension(".png").string() + " " + eps.string() +
                              " > " + salida.string() + " 2>&1";
    const int codigo = std::system(orden.c_str());
    std::ifstream archivo(salida);
    const std::string texto((std::istreambuf_iterator<char>(archivo)), {});
    if (codigo == 0 && texto.find("Error") == std::string::npos) return "";
    return texto.empty() ? "gs ended with " + std::to_string(codigo) : texto;
}

}  // namespace velk::prueba
