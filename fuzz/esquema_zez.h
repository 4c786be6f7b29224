#pragma once
// What the targets of the outside schemes share. The input is the scheme file up to
// its colour block; the bytes after a line "|COLORES|" are the colour block, placed
// at its offset (so that inputs stay short). The scheme is imported into the
// demonstration case of its mode; an import that succeeded, read back included, is
// saved as the program's own scheme in another folder, opened from there and saved
// again: the opening must take it and both saves must write the same bytes.
#include "comun.h"

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/exchange/esquema_externo.h"
#include "core/exchange/importar_esquema.h"
#include "core/scheme/topologia.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/escribir_caso.h"
#include "core/session/importar_caso.h"

namespace velk::fuzz {

inline std::string fCarpetaLimpia(const std::string& nombre) {
    std::error_code ec;
    std::filesystem::remove_all(fCarpeta() + nombre, ec);
    return fSubcarpeta(nombre);
}

inline int fProbarEsquemaZeZ(FormatoZeZ formato, const std::uint8_t* datos, std::size_t tam) {
    const bool re2 = formato == FormatoZeZ::RE2;
    fEmpezar();
    const auto partes = fDosArchivos(datos, tam, "|COLORES|");
    std::string archivo = partes.primero;
    if (partes.segundo) {
        const std::size_t base = static_cast<std::size_t>(re2 ? kColoresRE2 : kColoresRED);
        if (archivo.size() < base + partes.segundo->size()) archivo.resize(base + partes.segundo->size(), '\0');
        archivo.replace(base, partes.segundo->size(), *partes.segundo);
    }
    const std::string a = fCarpetaLimpia("a"), b = fCarpetaLimpia("b"), c = fCarpetaLimpia("c");
    const std::string extension = re2 ? ".rhs" : ".rho";
    if (re2)
        pConstruirCasoDemostracion(a);
    else
        pConstruirCasoOptimizacion(a);
    pReiniciarTablasDibujo();
    const std::string ruta = a + (re2 ? "Caso.re2" : "Caso.red");
    pEscribir(ruta, reinterpret_cast<const std::uint8_t*>(archivo.data()), archivo.size());
    gTipoEsquema = re2 ? "re2" : "red";
    gEsquemaPropio = "NO";
    if (re2) {
        gArchRE2 = ruta;
        if (!pLeerArchRE2() || !pPasarRE2aNudosYlineas()) return 0;
    } else {
        gArchRED = ruta;
        if (!pLeerArchRED() || !pPasarREDaNudosYlineas()) return 0;
    }
    pArmarMzInciLineas();
    // The import's read-back: a scheme whose case would not open is refused there.
    if (!fImportadoSeAbre()) return 0;
    gTipoEsquema = re2 ? "rhs" : "rho";
    gEsquemaPropio = "SI";
    if (!fEscribirArchivosCasoComo(b + "Caso" + extension)) return 0;
    const std::string primero = fBytes(b + "Caso" + extension);
    fEmpezar(false);
    if (!fAbrirCaso(b + "Caso" + extension)) pDiferencia("the imported scheme", primero, "refused");
    if (!fEscribirArchivosCasoComo(c + "Caso" + extension)) pDiferencia("the imported scheme", primero, "not saved");
    pIguales("the imported scheme", primero, fBytes(c + "Caso" + extension));
    return 0;
}

}  // namespace velk::fuzz
