/*
 * Decides whether a kind of result is out of date by comparing file times.
 * `pVerificarFechasResultados` gathers the newest input time, takes the time of the result and
 * leaves its answer in the shared `gExito`. The user is asked only when the result is older,
 * through the installed notice or a plain message.
 */
#include "core/runs/fechas.h"

#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>

#include "core/app/general.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

namespace {
std::function<std::int16_t()> gAvisoResul;

void pFalta(const std::string& texto) { fMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1350)); }
}  // namespace

// The count starts at the file clock's own epoch, which C++ leaves to the library, so these values
// serve to compare files with each other, not as calendar dates.
std::optional<std::int64_t> fSegundosArchivo(const std::string& ruta) {
    if (ruta.empty()) return std::nullopt;
    std::error_code ec;
    auto t = std::filesystem::last_write_time(ruta, ec);
    if (ec) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

void pUsarAvisoResul(std::function<std::int16_t()> aviso) { gAvisoResul = std::move(aviso); }

void pVerificarFechasResultados(std::int16_t tipo, std::int16_t forzar) {
    std::optional<std::int64_t> N = fSegundosArchivo(gArchFisico);
    // Only ever raises `N`: from 100, a file of 120 makes it 120, while one of 90 or one that
    // cannot be read leaves it.
    auto subir = [&N](const std::string& ruta) {
        auto f = fSegundosArchivo(ruta);
        if (f && (!N || *f > *N)) N = f;
    };
    if (gModo == "Opti") {
        if (gApoArchivoUnico != 0) {
            if (gArchAportaciones.empty()) pFalta("Falta el archivo de aportaciones: ");
            else subir(gArchAportaciones);
        } else {
            for (long k = 1; k <= gNumAportaciones; ++k) {
                long e = gAportacionesReservadas + k;
                const std::string ruta = e <= 30 ? gArchivosPrn[e] : std::string();
                if (ruta.empty()) pFalta(fmt::format("Falta el archivo de la aportación {}: ", k));
                else subir(ruta);
            }
        }
    } else {
        if (gArchDatos.empty()) pFalta("Falta el archivo de datos: ");
        else subir(gArchDatos);
        if (gArchAportaciones.empty()) pFalta("Falta el archivo de aportaciones: ");
        else subir(gArchAportaciones);
        if (!gArchEvaporacion.empty()) subir(gArchEvaporacion);
        if (gArchCostos.empty()) pFalta("Falta el archivo: ");
        else subir(gArchCostos);
    }
    std::optional<std::int64_t> R;
    switch (tipo) {
    case 1: R = fSegundosArchivo(gArchivosPrn[30]); break;
    case 2:
        subir(gArchEcuaPrecio);
        R = fSegundosArchivo(gArchivosPrn[1]);
        break;
    case 3:
        subir(gArchEcuaPrecio);
        R = fSegundosArchivo(gArchivosPrn[29]);
        break;
    case 4:
        subir(gArchEcuaPrecio);
        subir(gArchValRec);
        R = fSegundosArchivo(gArchivosPrn[2]);
        break;
    case 5:
        if (gModo == "Sim") {
            subir(gArchRiesgo);
            subir(gArchVolIniEmb);
        }
        // The risk result is as old as its oldest table: with tables of 200 and 150 and an input
        // of 180, `R` is 150 and the notice is due. Tables that are not there are passed over.
        for (const std::string* r : {&gArchRiesgoDemanda2, &gArchRiesgoDemandas, &gArchRiesgoEmbalse2,
                                     &gArchRiesgoEmbalses}) {
            auto f = fSegundosArchivo(*r);
            if (f && (!R || *f < *R)) R = f;
        }
        break;
    default: break;
    }
    gExito = 0;
    // Equal times count as up to date. With no result or no input time there is nothing to
    // compare, and the caller goes on.
    if (!R || !N || *R >= *N) {
        gExito = 1;
        return;
    }
    // The range check also guards the index. The kind is marked before the notice appears,
    // whatever the answer.
    if (tipo >= 1 && tipo <= 5 && (gAvisoResulMostrado[tipo] == 0 || forzar != 0)) {
        gAvisoResulMostrado[tipo] = -1;
        if (gAvisoResul) {
            gExito = gAvisoResul();
        } else {
            gExito = fMensaje(fTexto(1754) + "\r" + fTexto(1755), Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1351)) ==
                             Respuesta::Aceptar
                         ? 1
                         : 0;
        }
    }
    // Without `forzar` the notice only informs: even a cancel ends as 1.
    if (forzar == 0) gExito = 1;
}

}  // namespace velk
