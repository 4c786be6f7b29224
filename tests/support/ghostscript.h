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

// The text Ghostscript reads from `eps` (txtwrite device, UTF-8, laid out in lines as
// on the page); empty when it failed.
inline std::string fTextoGhostscript(const std::filesystem::path& eps) {
    const auto salida = eps.parent_path() / "gs-texto.txt";
    const std::string orden = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=" + salida.string() +
                              " " + eps.string() + " > /dev/null 2>&1";
    if (std::system(orden.c_str()) != 0) return "";
    std::ifstream archivo(salida);
    return std::string((std::istreambuf_iterator<char>(archivo)), {});
}

}  // namespace velk::prueba
