#include "core/case/datos.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/opciones.h"
#include "core/case/tablas.h"

namespace velk {

TablasDatos gTablasDatos;

void pReiniciarDatos() { gTablasDatos = TablasDatos{}; }

namespace {

// A name of one character would read back as no file (the series lines need two):
// such a file is written with its whole path.
std::string fEntreComillas(const std::string& ruta) {
    const std::string nombre = fNombreDeRuta(ruta, gCarpetaCaso);
    return "'" + (nombre.size() == 1 ? ruta : nombre) + "'";
}

// The name of a control-file line: the line without its first and last character.
std::string fNombreDeLinea(const std::string& linea) {
    if (linea.size() < 2) return std::string();
    return linea.substr(1, linea.size() - 2);
}

// A name read from the control file, as a path: "\" becomes "/", and a bare name
// or a name relative to the case folder is completed by the folder.
std::string fRutaDeNombre(const std::string& nombre) {
    std::string r = nombre;
    std::replace(r.begin(), r.end(), '\\', '/');
    const bool absoluta = !r.empty() && (r[0] == '/' || r.find(':') != std::string::npos);
    return absoluta ? r : gCarpetaCaso + r;
}

}  // namespace

std::string fArchRiesgoDefecto() {
    if (gArchFisico.size() < 3) return gCarpetaCaso + "Riesgo.rsk";
    return gArchFisico.substr(0, gArchFisico.size() - 3) + "rsk";
}

void pRiesgoDentroDeCaso() {
    auto corregir = [](std::string& ruta, const std::string& defecto) {
        if (fRutaDentroDeCaso(ruta)) return;
        pMensaje("El archivo de riesgo " + ruta + " no está en la carpeta del caso; se usa " + defecto,
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        ruta = defecto;
    };
    corregir(gArchRiesgo, fArchRiesgoDefecto());
    corregir(gArchVolIniEmb, gCarpetaCaso + "VolIniEmb.rsk");
}

bool fRutaDentroDeCaso(const std::string& ruta) {
    if (gCarpetaCaso.empty() || ruta.compare(0, gCarpetaCaso.size(), gCarpetaCaso) != 0) return false;
    return fNombreDentroDeCarpeta(ruta.substr(gCarpetaCaso.size()));
}

bool fGuardarOAvisar(const ArchivoTexto& archivo) {
    if (archivo.fGuardar()) return true;
    pMensaje(fTexto(1637) + "\n" + archivo.ruta().generic_string(), Botones::Aceptar, Icono::Exclamacion,
             fTexto(1350));
    return false;
}

bool pCrearArchDatos() {
    if (gArchFisico.empty()) {
        pMensaje(fTexto(1593), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        gExito = 0;
        return false;
    }
    if (gArchAportaciones.empty()) {
        pMensaje(fTexto(1591), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        gArchAportaciones = "Apo.apo";
    }
    if (gArchDatos.empty()) return false;
    if (fSoloLectura(gArchDatos)) {
        pMensaje(fTexto(1637) + gArchDatos + fTexto(1638), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }

    bool bien = true;
    ArchivoTexto a(gArchDatos);
    a.pLinea("'V 2.40'");
    a.pLinea(fEntreComillas(gArchFisico));
    a.pLinea(fEntreComillas(gArchAportaciones));
    a.pLinea(fEntreComillas(gArchEvaporacion));
    if (gArchCostos.empty() || !fExisteArchivo(gArchCostos)) {
        gArchCostos = fRutaEnCarpeta(gCarpetaCaso, "Costos.dat");
        bien = pCrearCostos() && bien;
    }
    a.pLinea(fEntreComillas(gArchCostos));
    if (gArchEcoDatos.empty()) gArchEcoDatos = gCarpetaCaso + "EcoDatos.wri";
    a.pLinea(fEntreComillas(gArchEcoDatos));
    // The annual results name follows the HTML option the same way on every save.
    if (gArchSalAnu.empty()) gArchSalAnu = gCarpetaCaso + (gOpAnualHtm ? "SalANU.htm" : "SalANU.wri");
    pNombreArchivoAnual();
    a.pLinea(fEntreComillas(gArchSalAnu));
    if (gArchSalRes.empty()) gArchSalRes = gCarpetaCaso + "SalRES.wri";
    a.pLinea(fEntreComillas(gArchSalRes));
    gArchDatGraf = fRutaEnCarpeta(gCarpetaCaso, "DatGraf.txt");
    if (!gOpSinArchUnico) bien = pCrearDatGraf() && bien;
    a.pLinea(fEntreComillas(gArchDatGraf));
    a.pLinea("' '");
    if (gArchRiesgo.size() > 3 && gOpRiesgo) gHayRiesgo = "SI";
    if (gHayRiesgo == "SI") {
        // Names that leave the case folder are never written back.
        if (gArchRiesgo.empty()) gArchRiesgo = fArchRiesgoDefecto();
        if (gArchVolIniEmb.empty()) gArchVolIniEmb = gCarpetaCaso + "VolIniEmb.rsk";
        pRiesgoDentroDeCaso();
        a.pLinea("''");
        a.pLinea(fEntreComillas(gArchRiesgo));
        a.pLinea(fEntreComillas(gArchVolIniEmb));
    }
    gArchDerivu = fRutaEnCarpeta(gCarpetaCaso, "derivu.avz");
    if (!fGuardarOAvisar(a)) return false;
    return bien;
}

bool pLeerArchDatos() {
    gExito = 0;
    std::vector<std::string> lineas;
    if (gArchDatos.empty() || !fExisteArchivo(gArchDatos) || !fLeerLineas(gArchDatos, lineas)) {
        pMensaje(fTexto(1557) + "\n" + gArchDatos, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    for (std::size_t i = 0; i < lineas.size() && i < 13; ++i) {
        const std::string& linea = lineas[i];
        const std::string nombre = fNombreDeLinea(linea);
        switch (i + 1) {
        case 2: {
            if (linea.size() < 2) break;
            const std::string ruta = fRutaDeNombre(nombre);
            if (gArchFisico.empty()) {
                gArchFisico = ruta;
                std::string fin = ruta.size() >= 3 ? ruta.substr(ruta.size() - 3) : ruta;
                std::transform(fin.begin(), fin.end(), fin.begin(), [](unsigned char c) { return std::tolower(c); });
                if (gTipoEsquema == "re2" && fin != "fis") {
                    auto r = fMensaje("OJO, está abriendo un archivo *.re2 y el archivo de datos físicos no es *.fis\n "
                                      "¿Desea continuar?",
                                      Botones::SiNo, Icono::Exclamacion);
                    if (r == Respuesta::No) return false;
                }
            } else if (gArchFisico != ruta) {
                pMensaje(fTexto(1603) + "\n" + fTexto(1604) + "\n" + fTexto(1605) + "\n", Botones::Aceptar,
                         Icono::Exclamacion, fTexto(1350));
            }
            break;
        }
        case 3:
            gArchAportaciones = linea.size() < 4 ? std::string() : nombre;
            break;
        case 4:
            gArchEvaporacion = linea.size() < 4 ? std::string() : nombre;
            break;
        case 5:
            if (linea.size() >= 2) gArchCostos = fRutaDeNombre(nombre);
            break;
        case 7:
            if (linea.size() >= 2) gArchSalAnu = fRutaDeNombre(nombre);
            break;
        case 8:
            if (linea.size() >= 2) gArchSalRes = fRutaDeNombre(nombre);
            break;
        case 12:
            if (linea.size() >= 2) {
                gArchRiesgo = fRutaDeNombre(nombre);
                gHayRiesgo = "SI";
            }
            break;
        case 13:
            if (linea.size() >= 2) gArchVolIniEmb = fRutaDeNombre(nombre);
            break;
        default:
            break;
        }
    }
    gArchDerivu = fRutaEnCarpeta(gCarpetaCaso, "derivu.avz");
    gExito = 1;
    if (gHayRiesgo == "NO") {
        gArchRiesgo.clear();
        gArchVolIniEmb.clear();
    }
    return true;
}

namespace {

// Reads the series names of one series file; answers false when it has none to read.
void pLeerSeries(std::string& nombre, bool aportaciones, std::int16_t& numSeries, Arreglo<std::string>& nombres) {
    if (nombre.empty() && !aportaciones) return;
    if (!nombre.empty()) nombre = fRutaLeida(nombre, gCarpetaCaso);
    std::vector<std::string> lineas;
    // Only the count and the names lines are needed, not the series.
    if (nombre.empty() || !fExisteArchivo(nombre) || !fLeerPrimerasLineas(nombre, 5, lineas)) {
        pMensaje(fTexto(aportaciones ? 1569 : 1570) + "\n" + nombre, Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1353));
        return;
    }
    if (lineas.size() < 5) {
        pMensaje(fTexto(1353) + ": " + nombre, Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
        return;
    }
    const double v = std::nearbyint(fVal(lineas[3]));
    if (v < 0 || v > 32767) {
        pMensaje(fTexto(1353) + ": " + nombre, Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
        return;
    }
    const long n = static_cast<long>(v);
    // The items between double quotes; the first two are not series names.
    std::vector<std::string> items;
    const std::string& linea = lineas[4];
    std::size_t p = 0;
    while (static_cast<long>(items.size()) < n + 2) {
        auto a = linea.find('"', p);
        if (a == std::string::npos) break;
        auto b = linea.find('"', a + 1);
        if (b == std::string::npos) break;
        items.push_back(linea.substr(a + 1, b - a - 1));
        p = b + 1;
    }
    nombres.redim(n);
    for (long i = 1; i <= n; ++i) {
        if (static_cast<long>(items.size()) >= i + 2) {
            std::string s = items[static_cast<std::size_t>(i + 1)];
            s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
            nombres[i] = s;
        }
    }
    numSeries = static_cast<std::int16_t>(n);
}

}  // namespace

void pLeerNombresSeriesDe(const std::string& ruta, std::int16_t& numSeries, Arreglo<std::string>& nombres) {
    std::string r = ruta;
    pLeerSeries(r, true, numSeries, nombres);
}

void pLeerNombresSeries() {
    pLeerSeries(gArchAportaciones, true, gNumSeriesApo, gNombresSeriesApo);
    pLeerSeries(gArchEvaporacion, false, gNumSeriesEvapo, gNombresSeriesEvapo);
}

}  // namespace velk
