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
    // The rows as every reader of the file walks them: a column file with a row
    // doubled, left out or moved is refused here, when it is chosen, as it would be at
    // the run. A file without the column header is of another layout, whose probe ends
    // without a word.
    std::vector<PeriodoApo> periodos;
    try {
        periodos = fPeriodosApo(lineas, fCantidadSeriesApo(lineas), P);
    } catch (const ErrorFormatoApo& e) {
        if (puntaje == 0) return;
        fMensaje(fMensajeApoColumnas(real, e), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        puntaje = kSondaRechazada;
        return;
    }

    // The start row: the first row of month gMesInicial or later in the year; without
    // one, the dates are the last row's.
    std::size_t i = 0;
    for (; i < periodos.size(); ++i) {
        if (periodos[i].sinValores) continue;
        gAnioIniArchApo = static_cast<std::int16_t>(periodos[i].anio);
        gMesIniArchApo = static_cast<std::int16_t>(periodos[i].mes);
        if (periodos[i].mes >= gMesInicial) break;
    }
    long r = 0;
    if (i < periodos.size()) {
        ++puntaje;
        if (revisarAnios != 0) {
            bool anioHallado = false;
            long c = 1;
            for (std::size_t j = i + 1; j < periodos.size(); ++j) {
                ++r;
                if (!anioHallado && fTieneAnioInicial(lineas[static_cast<std::size_t>(periodos[j].linea - 1)]))
                    anioHallado = true;
                if (anioHallado) ++c;
            }
            if (c >= static_cast<long>(gNumAnios) * P) puntaje = static_cast<std::int16_t>(puntaje + 100);
        }
    }
    gAnioFinArchApo = gAnioIniArchApo + static_cast<double>(r + 1) / P;
}

}  // namespace velk
