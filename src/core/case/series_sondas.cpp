#include "core/base/cadenas.h"
#include "core/case/series_sondas.h"

#include <algorithm>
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

}  // namespace

std::int16_t fFormatoArchAportaciones(const std::string& ruta, std::int16_t& puntaje, std::int16_t revisarAnios) {
    puntaje = 0;
    if (!fExisteArchivo(ruta)) return puntaje;
    std::vector<std::string> lineas;
    if (!fLeerLineas(ruta, lineas)) return puntaje;
    // A file shorter than 12 lines keeps the marks of the lines it has.
    // The first month's name, in the language the file was written in.
    if (lineas.size() >= 10 && fTieneRotulo(lineas[9], 60)) ++puntaje;
    if (lineas.size() >= 11 && lineas[10].size() >= 9 && lineas[10].compare(1, 8, "--------") == 0) ++puntaje;
    if (lineas.size() >= 12 && fContiene(lineas[11], "/")) ++puntaje;
    // The years as the table reader takes them from the case's first year: the file
    // holds them when it reads every year of the case. A file that reader refuses
    // for another fault (a row doubled or left out, a value that is no number) gets
    // its message here, when it is chosen, as it would at the run.
    if (revisarAnios != 0 && puntaje >= 2) {
        std::int32_t numValores = 0, numSeries = 0;
        Matriz<double> valores;
        const std::int16_t anioSerie = gAnioInicialSerie;
        try {
            if (pLeerAporTabla(ruta, numValores, numSeries, valores, 0))
                puntaje = static_cast<std::int16_t>(puntaje + 100);
        } catch (const ErrorPeriodosApo&) {
            // Short of the case's years: the caller says so.
        } catch (const ErrorFormatoApo& e) {
            fMensaje(fMensajeApoTabla(ruta, e), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            puntaje = kSondaRechazada;
        }
        gAnioInicialSerie = anioSerie;
    }
    return puntaje;
}

std::string fRechazoSonda(int texto, const std::string& ruta) { return fTexto(texto) + "\r" + ruta; }

std::string fColumnaEmbalseFuera(const std::string& ruta, long numSeries, SerieDelCaso serie) {
    if (gModo != "Sim" || serie == SerieDelCaso::Ninguna) return std::string();
    const bool evaporacion = serie == SerieDelCaso::Evaporaciones;
    for (long e = 1; e <= gNumEmbalses && e <= gEmbalses.ultimo(); ++e) {
        const std::int16_t columna = evaporacion ? gEmbalses[e].colEvaporacion : gEmbalses[e].colAportacion;
        if (columna <= numSeries) continue;
        return fTexto(evaporacion ? 1880 : 1840) + "\n" + ruta + "\n" + fTexto(1881) + std::to_string(e) + " (" +
               gEmbalses[e].nombre + ")" + fTexto(1882) + std::to_string(columna) + fTexto(1883) +
               std::to_string(numSeries) + fTexto(numSeries == 1 ? 1884 : 1885);
    }
    return std::string();
}

void pLeerColumnasAportaciones(const std::string& ruta, std::int16_t& puntaje, std::int16_t revisarAnios,
                               SerieDelCaso serie) {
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
        if (fTieneRotulo(l5, 58) || fTieneRotulo(l5, 59)) puntaje = 1;
    }
    const int P = fPeriodosAnio();
    // The rows as the readers walk them, and as far as they read them: up to the
    // case's last period from its first year and month (up to the first row of the
    // first month or later when the case has no years yet), so that a note or a year
    // being filled in after them is no fault here either. A column file with a row
    // doubled, left out or moved, or a value that is no number, is refused here, when
    // it is chosen, as it would be at the run. A file without the column header is of
    // another layout, whose probe ends without a word.
    const bool conAnios = gAnioInicial > 0;
    const long periodosCaso = conAnios ? static_cast<long>(std::max<std::int16_t>(gNumAnios, 0)) * P : 0;
    const auto esInicioCaso = [&](const PeriodoApo& f) {
        return conAnios ? f.mes == gMesInicial && fEsAnioDelCaso(f.anio, gAnioInicial)
                        : !f.sinValores && f.mes >= gMesInicial;
    };
    PeriodosDesdeInicio walk;
    long numSeries = 0;
    try {
        numSeries = fCantidadSeriesApo(lineas);
        walk = fPeriodosDesdeInicio(lineas, numSeries, P, periodosCaso, esInicioCaso);
    } catch (const ErrorFormatoApo& e) {
        if (puntaje == 0) return;
        fMensaje(fMensajeApoColumnas(real, e), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        puntaje = kSondaRechazada;
        return;
    }
    if (puntaje != 0) {
        if (const std::string fuera = fColumnaEmbalseFuera(real, numSeries, serie); !fuera.empty()) {
            fMensaje(fuera, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            puntaje = kSondaRechazada;
            return;
        }
    }
    const std::vector<PeriodoApo>& periodos = walk.filas;

    // The start row: the first row of month gMesInicial or later in the year; without
    // one, the dates are the last row's. They are the inflow file's dates: the
    // evaporation file's leave them as they are.
    std::int16_t anioIni = gAnioIniArchApo, mesIni = gMesIniArchApo;
    std::size_t i = 0;
    for (; i < periodos.size(); ++i) {
        if (periodos[i].sinValores) continue;
        anioIni = static_cast<std::int16_t>(periodos[i].anio);
        mesIni = static_cast<std::int16_t>(periodos[i].mes);
        if (periodos[i].mes >= gMesInicial) break;
    }
    long r = 0;
    if (i < periodos.size()) {
        ++puntaje;
        if (revisarAnios != 0) {
            // The file holds the case's years when the readers find every period the
            // case reads.
            if (conAnios && walk.desde < periodos.size() &&
                static_cast<long>(periodos.size() - walk.desde) >= periodosCaso)
                puntaje = static_cast<std::int16_t>(puntaje + 100);
            // The end of the data: the lines after the start row, counted unread.
            std::size_t ultima = lineas.size();
            while (ultima > 0 && fLineaVacia(lineas[ultima - 1])) --ultima;
            r = std::max<long>(0, static_cast<long>(ultima) - periodos[i].linea);
        }
    }
    if (serie == SerieDelCaso::Evaporaciones) return;
    gAnioIniArchApo = anioIni;
    gMesIniArchApo = mesIni;
    gAnioFinArchApo = gAnioIniArchApo + static_cast<double>(r + 1) / P;
}

}  // namespace velk
