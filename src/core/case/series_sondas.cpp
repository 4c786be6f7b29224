#include "core/base/cadenas.h"
#include "core/case/series_sondas.h"

#include <algorithm>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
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

    // The rows as the readers walk them, up to the case's last period: a file they
    // would refuse is refused here, with its line.
    const long necesarios = std::max<long>(gNumAnios, 0) * P;
    const auto esDelCaso = [](const PeriodoApo& f) {
        return f.mes == gMesInicial && fEsAnioDelCaso(f.anio, gAnioInicial);
    };
    std::size_t delCaso = 0;
    std::vector<PeriodoApo> filas;
    try {
        if (lineas.size() < 5) throw ErrorFormatoApo(static_cast<long>(lineas.size()) + 1, "faltan líneas de encabezado");
        filas = fPeriodosApo(lineas, fCantidadSeriesApo(lineas), P, [&](const std::vector<PeriodoApo>& r) {
            while (delCaso < r.size() && !esDelCaso(r[delCaso])) ++delCaso;
            return delCaso < r.size() && static_cast<long>(r.size() - delCaso) >= std::max(necesarios, 1L);
        });
    } catch (const ErrorFormatoApo& e) {
        fMensaje(fMensajeApoColumnas(real, e), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        puntaje = 0;
        return;
    }
    delCaso = 0;
    while (delCaso < filas.size() && !esDelCaso(filas[delCaso])) ++delCaso;

    // The start row: the first row of month gMesInicial or later in the year.
    bool hallado = false;
    long linea = 0;
    for (const PeriodoApo& f : filas) {
        if (f.sinValores) continue;
        gAnioIniArchApo = static_cast<std::int16_t>(f.anio);
        gMesIniArchApo = static_cast<std::int16_t>(f.mes);
        if (f.mes >= gMesInicial && f.mes <= P) {
            hallado = true;
            linea = f.linea;
            break;
        }
    }
    long r = 0;
    if (hallado) {
        ++puntaje;
        if (revisarAnios != 0) {
            // The lines after the start row, and the case's periods among the rows.
            r = static_cast<long>(lineas.size()) - linea;
            if (delCaso < filas.size() && static_cast<long>(filas.size() - delCaso) >= necesarios)
                puntaje = static_cast<std::int16_t>(puntaje + 100);
        }
    }
    gAnioFinArchApo = gAnioIniArchApo + static_cast<double>(r + 1) / P;
}

}  // namespace velk
