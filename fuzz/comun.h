#pragma once
// What every fuzz target shares: a folder of its own for the files it feeds the
// readers, silent prompts, and the round-trip check.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/session/reiniciar_caso.h"

namespace velk::fuzz {

// A target: feeds the bytes of one input to its reader. Every target registers
// under its name, so that the regression test of the normal build runs the inputs
// that once crashed a reader through the same code.
using ObjetivoFuzz = int (*)(const std::uint8_t*, std::size_t);
inline std::map<std::string, ObjetivoFuzz>& fObjetivos() {
    static std::map<std::string, ObjetivoFuzz> objetivos;
    return objetivos;
}
struct RegistroObjetivo {
    RegistroObjetivo(const char* nombre, ObjetivoFuzz objetivo) { fObjetivos()[nombre] = objetivo; }
};

// What a round trip that changed the data does besides printing it: nothing in the
// fuzz run (it aborts, and libFuzzer keeps the input); the tests throw.
inline std::function<void(const std::string&)>& fAlDiferir() {
    static std::function<void(const std::string&)> accion;
    return accion;
}

// The folder the targets write their files in; by default one per process under the
// temporary folder, so that parallel jobs do not share files.
inline std::string& fCarpetaBase() {
    static std::string base;
    return base;
}

// The target's folder, ending in "/".
inline std::string fCarpeta() {
    if (fCarpetaBase().empty()) {
        const auto ruta = std::filesystem::temp_directory_path() / ("velk-fuzz-" + std::to_string(::getpid()));
        fCarpetaBase() = ruta.generic_string() + "/";
    }
    std::filesystem::create_directories(fCarpetaBase());
    return fCarpetaBase();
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
    if (fAlDiferir()) fAlDiferir()(std::string("round trip changed ") + que);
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

// Defines the target `nombre`: its body follows the macro, with the input in `datos`
// and `tam`. The fuzz build (VELK_FUZZ_ENTRADA) makes it the libFuzzer entry point.
#ifdef VELK_FUZZ_ENTRADA
#define VELK_ENTRADA_FUZZ(funcion) \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t t) { return funcion(d, t); }
#else
#define VELK_ENTRADA_FUZZ(funcion)
#endif
#define VELK_OBJETIVO_FUZZ(nombre)                                                                   \
    static int velk_fuzz_##nombre(const std::uint8_t* datos, std::size_t tam);                      \
    static const ::velk::fuzz::RegistroObjetivo velk_registro_##nombre(#nombre, velk_fuzz_##nombre); \
    VELK_ENTRADA_FUZZ(velk_fuzz_##nombre)                                                            \
    static int velk_fuzz_##nombre(const std::uint8_t* datos, std::size_t tam)

namespace velk::fuzz {

// An input that stands for two files: the bytes before the first `marca` and, when
// the marca is there, those after it (null without it).
struct DosArchivos {
    std::string primero;
    std::optional<std::string> segundo;
};
inline DosArchivos fDosArchivos(const std::uint8_t* datos, std::size_t tam, std::string_view marca) {
    const std::string todo(reinterpret_cast<const char*>(datos), tam);
    const std::size_t p = todo.find(marca);
    if (p == std::string::npos) return {todo, std::nullopt};
    return {todo.substr(0, p), todo.substr(p + marca.size())};
}

// A small simulation case for the readers of the model results: two years of twelve
// periods, two reservoirs (three and two risk intervals), two demands (the second
// with three intakes), one conduit and one hydro plant.
inline void pCasoResultados() {
    gModo = "Sim";
    gCarpetaCaso = fCarpeta();
    gTituloCaso = "Caso";
    gNumAnios = 2;
    gPeriodosAnio = 12;
    gNumEmbalses = 2;
    gEmbalses.redim(2);
    gEmbalses[1].nombre = "Embalse";
    gEmbalses[2].nombre = "Otro";
    gNumCondu1 = 1;
    gCondu1.redim(1);
    gCondu1[1].nombre = "Canal";
    gNumUsos = 2;
    gUsos.redim(2);
    gUsos[1].nombre = "Riego";
    gUsos[2].nombre = "Abasto";
    gUsos[2].numTomas = 3;
    for (long k = 1; k <= 3; ++k) gUsos[2].tomas[k].nombre = "Toma " + std::to_string(k);
    gTotalTomasUsos = 3;
    gNumCentrales = 1;
    gCentrales.redim(1);
    gCentrales[1].nombre = "Central";
}

}  // namespace velk::fuzz
