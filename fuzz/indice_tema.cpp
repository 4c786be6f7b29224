// The index of an icon theme ("index.theme"): its sections and the keys asked for.
// The program writes no such file, so there is no round trip; what is read must keep
// its rules: one section per name, only the keys asked for, each once, nothing
// with blanks around it.
#include "comun.h"

#include <set>

#include "core/base/indice_tema.h"

using namespace velk;

namespace {

bool fConBlancos(const std::string& s) {
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    return !s.empty() && (blanco(s.front()) || blanco(s.back()));
}

}  // namespace

VELK_OBJETIVO_FUZZ(indice_tema) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tam);
    const auto secciones = fLeerIndiceTema(texto, {"Size", "Type", "Inherits"});
    std::set<std::string> nombres;
    for (const auto& s : secciones) {
        if (!nombres.insert(s.nombre).second) fuzz::pDiferencia("section named twice", s.nombre, s.nombre);
        if (fConBlancos(s.nombre)) fuzz::pDiferencia("section name with blanks", s.nombre, "");
        std::set<std::string> claves;
        for (const auto& [clave, valor] : s.claves) {
            if (clave != "Size" && clave != "Type" && clave != "Inherits") fuzz::pDiferencia("key not asked for", clave, "");
            if (!claves.insert(clave).second) fuzz::pDiferencia("key given twice", clave, valor);
            if (fConBlancos(valor)) fuzz::pDiferencia("value with blanks", clave, valor);
            if (s.fValor(clave) == nullptr || *s.fValor(clave) != valor) fuzz::pDiferencia("key not found", clave, valor);
        }
    }
    return 0;
}
