// The optimisation data file ("*.rho") with its additional data file "DatAdi.txt"
// (the bytes after the line "=== DatAdi.txt"; a case without it when the line is
// missing). Data that were read are written into another folder, read from there and
// written again: both writes must give the same bytes.
#include "comun.h"

#include "core/case/archopt.h"
#include "core/case/tablas.h"

using namespace velk;

namespace {

constexpr std::string_view kMarcaDatAdi = "\r\n=== DatAdi.txt\r\n";

std::string fCarpetaVacia(const std::string& nombre) {
    std::error_code ec;
    std::filesystem::remove_all(fuzz::fCarpeta() + nombre, ec);
    return fuzz::fSubcarpeta(nombre);
}

void pCasoOpti(const std::string& carpeta) {
    fuzz::fEmpezar(false);
    gModo = "Opti";
    gEsquemaPropio = "NO";
    gCarpetaCaso = carpeta;
    gArchFisico = carpeta + "Caso.rho";
}

bool fLeer(const std::string& carpeta, const std::string& datos, const std::optional<std::string>& datAdi) {
    pCasoOpti(carpeta);
    const std::string_view adicional = datAdi ? std::string_view(*datAdi) : std::string_view();
    return fLeerArchOptDeBytes(datos, gArchFisico, datAdi ? &adicional : nullptr, carpeta + "DatAdi.txt");
}

// What a write left: the data file and, for a case that has one, "DatAdi.txt".
std::string fEscrito(const std::string& carpeta) {
    std::string t = fuzz::fBytes(carpeta + "Caso.rho");
    if (std::filesystem::exists(carpeta + "DatAdi.txt")) t += "\n=== DatAdi.txt\n" + fuzz::fBytes(carpeta + "DatAdi.txt");
    return t;
}

std::optional<std::string> fDatAdi(const std::string& carpeta) {
    if (!std::filesystem::exists(carpeta + "DatAdi.txt")) return std::nullopt;
    return fuzz::fBytes(carpeta + "DatAdi.txt");
}

}  // namespace

VELK_OBJETIVO_FUZZ(archopt) {
    fuzz::fEmpezar();
    const auto entrada = fuzz::fDosArchivos(datos, tam, kMarcaDatAdi);
    const std::string a = fCarpetaVacia("a"), b = fCarpetaVacia("b");
    if (!fLeer(a, entrada.primero, entrada.segundo)) return 0;
    gCarpetaCaso = b;
    gArchFisico = b + "Caso.rho";
    std::string separador = " ";
    if (!pCrearArchOPT(separador)) return 0;
    const std::string primero = fEscrito(b);
    const std::string c = fCarpetaVacia("c");
    if (!fLeer(b, fuzz::fBytes(b + "Caso.rho"), fDatAdi(b))) fuzz::pDiferencia("the optimisation data", primero, "refused");
    gCarpetaCaso = c;
    gArchFisico = c + "Caso.rho";
    separador = " ";
    if (!pCrearArchOPT(separador)) fuzz::pDiferencia("the optimisation data", primero, "not written");
    fuzz::pIguales("the optimisation data", primero, fEscrito(c));
    return 0;
}
