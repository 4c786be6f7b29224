#include "core/base/cadenas.h"
#include "core/case/series_sondas.h"

#include <vector>

#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/separar.h"
#include "core/base/textos.h"
#include "core/case/series.h"
#include "core/case/series_internos.h"
#include "core/case/tablas.h"

namespace velk {

using namespace apo;

namespace {

bool fContiene(const std::string& linea, const char* texto) { return linea.find(texto) != std::string::npos; }

// The case's first year as text within the first 12 characters of a line.
bool fTieneAnioInicial(const std::string& linea) {
    return linea.substr(0, 12).find(std::to_string(gAnioInicial)) != std::string::npos;
}

}  // namespace

std::int16_t fFormatoArchAportaciones(const std::string& ruta, std::int16_t& puntaje, std::int16_t revisarAnios) {
    puntaje = 0;
    if (!fExisteArchivo(ruta)) return puntaje;
    std::vector<std::string> lineas;
    if (!fLeerLineas(ruta, lineas)) return puntaje;
    // A file shorter than 12 lines keeps the marks of the lines it has.
    if (lineas.size() >= 10 && (fContiene(lineas[9], "ene") || fContiene(lineas[9], "ENE"))) ++puntaje;
    if (lineas.size() >= 11 && lineas[10].size() >= 9 && lineas[10].compare(1, 8, "--------") == 0) ++puntaje;
    int bono = 0;
    if (lineas.size() >= 12 && fContiene(lineas[11], "/")) {
        ++puntaje;
        bono = 1;
    }
    if (revisarAnios != 0) {
        long cuenta = 0;
        bool hallado = false;
        for (std::size_t i = 11; i + 1 < lineas.size(); ++i) {
            if (!hallado && fTieneAnioInicial(lineas[i])) hallado = true;
            if (hallado) ++cuenta;
        }
        if (bono + cuenta >= gNumAnios) puntaje = static_cast<std::int16_t>(puntaje + 100);
    }
    return puntaje;
}

void pLeerColumnasAportaciones(const std::string& ruta, std::int16_t& puntaje, std::int16_t revisarAnios) {
    puntaje = 0;
    std::string real = ruta;
    if (!ruta.empty() && !fExisteArchivo(ruta)) {
        // The name typed with another letter case.
        std::string carpeta = fCarpetaDe(ruta);
        if (auto hallado = fBuscarEnCarpeta(carpeta.empty() ? "." : carpeta, pNombreDeRuta(ruta)))
            real = hallado->string();
    }
    if (!fExisteArchivo(real)) {
        fMensaje("No existe el archivo " + ruta + " que pretende abrir.  Corrija este error.", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
        return;
    }
    std::vector<std::string> lineas;
    if (!fLeerLineas(real, lineas)) return;
    if (lineas.size() >= 5) {
        const std::string& l5 = lineas[4];
        if (fContiene(l5, "MES") || fContiene(l5, "AÑO") || fContiene(l5, "mes") || fContiene(l5, "año")) puntaje = 1;
    }
    const int P = fPeriodosAnio();

    // The start row: the first row of month gMesInicial or later in the year.
    char separador = ' ';
    std::size_t i = 5;
    bool hallado = false;
    for (; i < lineas.size(); ++i) {
        const std::string linea = fRecortarDerecha(lineas[i], " \t");
        if (fLineaVacia(linea)) continue;
        if (separador == ' ') separador = fSeparadorDeFila(linea);
        Arreglo<std::string> campos;
        pSepararTextos(linea, separador, 0, 2, campos, 0);
        const double anio = fVal(campos[1]);
        const double mes = fVal(campos[2]);
        if (anio < -32768 || anio > 32767 || mes < -32768 || mes > 32767) continue;
        gAnioIniArchApo = static_cast<std::int16_t>(anio);
        gMesIniArchApo = static_cast<std::int16_t>(mes);
        if (gMesIniArchApo >= gMesInicial && gMesIniArchApo <= P) {
            hallado = true;
            break;
        }
    }
    long r = 0;
    if (hallado) {
        ++puntaje;
        if (revisarAnios != 0) {
            bool anioHallado = false;
            long c = 1;
            for (std::size_t j = i + 1; j < lineas.size(); ++j) {
                ++r;
                if (!anioHallado && (puntaje == 2 || r >= P) && fTieneAnioInicial(lineas[j])) anioHallado = true;
                if (anioHallado) ++c;
            }
            if (c >= static_cast<long>(gNumAnios) * P) puntaje = static_cast<std::int16_t>(puntaje + 100);
        }
    }
    gAnioFinArchApo = gAnioIniArchApo + static_cast<double>(r + 1) / P;
}

}  // namespace velk
