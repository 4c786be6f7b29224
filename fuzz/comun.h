#pragma once
// What every fuzz target shares: a folder of its own for the files it feeds the
// readers, silent prompts, and the round-trip check.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/estado.h"

namespace velk::fuzz {

// The target's folder (one per process, so that parallel jobs do not share files),
// ending in "/".
inline const std::string& fCarpeta() {
    static const std::string carpeta = [] {
        const auto ruta = std::filesystem::temp_directory_path() / ("velk-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ruta);
        return ruta.generic_string() + "/";
    }();
    return carpeta;
}

// A clean start for one input: the case reset and prompts that answer their first
// button and cancel every chooser.
inline InteraccionGuionada& fPrompts() {
    static InteraccionGuionada interaccion;
    return interaccion;
}

// The messages of the phases of the input before the current one.
inline std::vector<std::string>& fMostradosAntes() {
    static std::vector<std::string> mostrados;
    return mostrados;
}

// True when a message shown so far in this input holds `texto`.
inline bool fSeMostro(const std::string& texto) {
    for (const auto& m : fPrompts().mostrados)
        if (m.texto.find(texto) != std::string::npos) return true;
    return false;
}

inline InteraccionGuionada& fEmpezar(bool nuevaEntrada = true) {
    InteraccionGuionada& interaccion = fPrompts();
    if (nuevaEntrada) fMostradosAntes().clear();
    for (const auto& m : interaccion.mostrados) fMostradosAntes().push_back(m.texto);
    pReiniciarCaso();
    gIdioma = 1;
    interaccion = InteraccionGuionada();
    pUsarInteraccion(&interaccion);
    return interaccion;
}

inline void pEscribir(const std::string& ruta, const std::uint8_t* datos, std::size_t tam) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tam));
}

inline std::string fBytes(const std::string& ruta) {
    std::string bytes;
    fLeerBytes(ruta, bytes);
    return bytes;
}

// A round trip that changed what was read: the reader and the writer disagree.
[[noreturn]] inline void pDiferencia(const char* que, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "round trip changed %s:\n--- first\n%s\n--- second\n%s\n", que, a.c_str(), b.c_str());
    for (const auto& m : fMostradosAntes()) std::fprintf(stderr, "shown before: %s\n", m.c_str());
    for (const auto& m : fPrompts().mostrados) std::fprintf(stderr, "shown: %s\n", m.texto.c_str());
    std::abort();
}

inline void pIguales(const char* que, const std::string& a, const std::string& b) {
    if (a != b) pDiferencia(que, a, b);
}

}  // namespace velk::fuzz

namespace velk::fuzz {

// A sub-folder of the target's folder, created, ending in "/".
inline std::string fSubcarpeta(const std::string& nombre) {
    const std::string ruta = fCarpeta() + nombre + "/";
    std::filesystem::create_directories(ruta);
    return ruta;
}

}  // namespace velk::fuzz

namespace velk::fuzz {

// True when `texto` is well-formed UTF-8.
inline bool fEsUtf8(std::string_view texto) {
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t antes = i;
        if (fLeerUtf8(texto, i) == 0xFFFD && texto.substr(antes, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

}  // namespace velk::fuzz
