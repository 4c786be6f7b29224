/*
 * Moves an inflow between its record and the form, and carries a newly chosen series file from
 * probe to case. `fArchivoPropio` picks the route: a file of the inflow's own lives in its slot of
 * `gArchivosPrn`, a common one in `gArchAportaciones` with a column per inflow.
 * `pAjustarModoAporta` has to run first, since it empties `EstadoAporta` and notes the file in
 * force, which later steps compare against. `fElegirArchivoAporta` then fills only state and form,
 * and `pAceptarAporta` writes the case globals before it calls the store of the mode.
 */
#include "core/dialogs/transfer/aporta.h"

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

// `gApoArchivoUnico` counts only in an optimisation case; in any other mode the answer is false
// whatever it holds.
bool fArchivoPropio() { return gModo == "Opti" && gApoArchivoUnico == 0; }

// Slot of inflow n in the series table; 0 when the table has none for it.
long fRanura(std::int16_t n) {
    // With 3 reserved slots, inflow 2 has slot 5. Number 0 would land on reserved slot 3, hence
    // the test on `n` besides the one on the slot.
    const long r = static_cast<long>(gAportacionesReservadas) + n;
    return (n >= 1 && r >= 1 && r <= gArchivosPrn.ultimo()) ? r : 0;
}

// An inflow without a slot gives an empty path, the same as one whose slot holds no file.
std::string fArchivoDeRanura(std::int16_t n) {
    const long r = fRanura(n);
    return r ? gArchivosPrn[r] : std::string();
}

bool fExisteSerie(const std::string& ruta) { return !ruta.empty() && fExisteArchivo(ruta); }

// Reads the label flag of the current drawing item, not of the inflow number being loaded; an item
// outside the array counts as hidden.
bool fVisible() {
    const long i = gItemActual;
    return i >= 0 && i <= gEtiqNudoVisible.ultimo() && gEtiqNudoVisible[i] != 0;
}

void pCargarFactor(CajaTexto& c, double factor) { c.pCargar(factor, fFormaFija(factor, 2)); }

void pCargarComun(std::int16_t n, FormAporta& f) {
    const tAportacion& a = gAportaciones[n];
    f.CBnombre.texto = a.nombre;
    // An inflow with a file of its own reads no column of a common file.
    if (!fArchivoPropio()) {
        // Position 0 is "por determinar", so with three series the last valid column is 3 and a
        // stored 4 shows position 0. An empty list gives -1 here, and the column is then loaded
        // unchecked.
        const auto ultimo = static_cast<long>(f.CBcolAporta.items.size()) - 1;
        // A column the list does not hold shows "por determinar".
        if (ultimo >= 0 && a.columnaArchivo > ultimo) f.CBcolAporta.pElegir(0);
        else f.CBcolAporta.pCargar(a.columnaArchivo);
    }
    f.ChBnombre.marcada = fVisible();
}

// Count and array are raised separately, because the array may already be longer than the count.
// Neither one shrinks.
tAportacion& fCrecer(std::int16_t n) {
    if (n > gNumAportaciones) gNumAportaciones = n;
    if (gAportaciones.ultimo() < n) gAportaciones.redimPreservar(n);
    return gAportaciones[n];
}

const std::string& fNombreGuardado(const FormAporta& f) {
    return gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
}

}  // namespace

// The reserved slots come out of the same 18: with 3 reserved, 15 inflows fit.
std::int16_t fMaxAportacionesOpt() { return static_cast<std::int16_t>(18 - gAportacionesReservadas); }

std::string fEtiquetaAporta(const std::string& ruta) {
    const bool enCarpeta = ruta.empty() || fCarpetaDe(ruta) == gCarpetaCaso;
    return fTexto(646) + " " + (enCarpeta ? pNombreDeRuta(ruta) : ruta);
}

std::string fEtiquetaAportaElegido(const std::string& ruta) { return fTexto(646) + " " + pNombreDeRuta(ruta); }

// "por determinar" takes position 0, so series i sits at position i and the list index can be
// stored directly as the column number.
std::vector<std::string> fItemsColumnas(const std::vector<std::string>& series) {
    std::vector<std::string> items{"por determinar"};
    items.insert(items.end(), series.begin(), series.end());
    return items;
}

std::vector<std::string> fSeriesDelCaso() {
    std::vector<std::string> s;
    for (long i = 1; i <= gNumSeriesApo && i <= gNombresSeriesApo.ultimo(); ++i) s.push_back(gNombresSeriesApo[i]);
    return s;
}

// A number outside the case leaves the form untouched. The factor box is loaded only while
// `gOpFactorApo` is -1, the same condition under which `pFormAFISAporta` stores it.
void pFISaFormAporta(std::int16_t n, FormAporta& f) {
    if (n < 1 || n > gNumAportaciones) return;
    pCargarComun(n, f);
    if (gOpFactorApo == -1) pCargarFactor(f.TBfactor, gAportaciones[n].factor);
    f.archivo = gArchAportaciones;
    f.LarchAporta = fEtiquetaAporta(f.archivo);
}

// Unlike the simulation load, the factor is loaded whatever `gOpFactorApo` says.
void pOPTaFormAporta(std::int16_t n, FormAporta& f) {
    if (n < 1 || n > gNumAportaciones) return;
    pCargarComun(n, f);
    pCargarFactor(f.TBfactor, gAportaciones[n].factor);
    f.archivo = fArchivoPropio() ? fArchivoDeRanura(n) : gArchAportaciones;
    f.LarchAporta = fEtiquetaAportaElegido(f.archivo);
    f.verArchivoVisible = fExisteSerie(f.archivo);
}

bool pFormAFISAporta(std::int16_t n, const FormAporta& f) {
    if (n < 1) return false;
    tAportacion& a = fCrecer(n);
    a.nombre = fNombreGuardado(f);
    a.columnaArchivo = f.CBcolAporta.fValor();
    // With the option off the record keeps the factor it had.
    if (gOpFactorApo == -1) a.factor = f.TBfactor.fValor();
    return false;
}

// The refusals come before `fCrecer`, so a refused number does not raise the inflow count.
bool pFormAoptAporta(std::int16_t n, const FormAporta& f) {
    // The optimisation data file has no room for more inflows.
    if (n < 1 || n > fMaxAportacionesOpt() || !fRanura(n)) return false;
    tAportacion& a = fCrecer(n);
    a.nombre = fNombreGuardado(f);
    if (gApoArchivoUnico != 0) a.columnaArchivo = f.CBcolAporta.fValor();
    a.factor = f.TBfactor.fValor();
    // The slot was checked on entry, so the index is valid here. It is written with a common file
    // too, and then holds that file's path.
    gArchivosPrn[fRanura(n)] = f.archivo;
    return false;
}

void pAjustarModoAporta(FormAporta& f, EstadoAporta& e, std::int16_t n) {
    e.elegido.clear();
    e.seriesElegidas.clear();
    if (fArchivoPropio()) {
        f.CBcolAporta.visible = false;
        f.factorVisible = true;
        e.archivoActivacion = fArchivoDeRanura(n);
    } else {
        f.factorVisible = gOpFactorApo == -1;
        e.archivoActivacion = gArchAportaciones;
        f.CBcolAporta.visible = fExisteSerie(gArchAportaciones);
        // The case's series (a choice not accepted is gone).
        const int indice = f.CBcolAporta.indice;
        f.CBcolAporta.items = fItemsColumnas(fSeriesDelCaso());
        if (indice >= 0) f.CBcolAporta.pElegir(indice);
    }
    f.archivo = e.archivoActivacion;
    f.verArchivoVisible = fExisteSerie(f.archivo);
    f.LarchAporta = fEtiquetaAporta(f.archivo);
}

// All checks work on local variables; `e` and `f` are written only after the last one passes, so a
// refusal at any step leaves the earlier choice standing.
bool fElegirArchivoAporta(FormAporta& f, EstadoAporta& e, const std::string& ruta) {
    if (ruta.empty()) return false;
    const bool propio = fArchivoPropio();
    std::int16_t puntaje = 0;
    {
        // The probe notes the file's first and last dates; the case keeps its own.
        const auto mes = gMesIniArchApo;
        const auto anio = gAnioIniArchApo;
        const auto fin = gAnioFinArchApo;
        if (propio) fFormatoArchAportaciones(ruta, puntaje, 1);
        else pLeerColumnasAportaciones(ruta, puntaje, 1);
        // Put back before the score is looked at, so the refusals below also leave the case's
        // dates as they were.
        gMesIniArchApo = mes;
        gAnioIniArchApo = anio;
        gAnioFinArchApo = fin;
    }
    if (puntaje == kSondaRechazada) return false;  // its message was shown
    // A score below 2 is refused for any case. From 2 to 99 it is refused only when the case has
    // an initial year: 50 passes with `gAnioInicial` 0 and gets text 1442 otherwise.
    if (puntaje < 2) {
        fMensaje(fRechazoSonda(1440, ruta), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    if (gAnioInicial > 0 && puntaje < 100) {
        fMensaje(fRechazoSonda(1442, ruta), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    std::vector<std::string> series;
    if (!propio) {
        // The -1 tells a failed reading from a file with 0 series, which is accepted and lists
        // only "por determinar".
        std::int16_t num = -1;
        Arreglo<std::string> nombres;
        pLeerNombresSeriesDe(ruta, num, nombres);
        if (num < 0) return false;  // its message was shown
        for (long i = 1; i <= num && i <= nombres.ultimo(); ++i) series.push_back(nombres[i]);
    }
    e.elegido = ruta;
    e.seriesElegidas = series;
    f.archivo = ruta;
    f.LarchAporta = fEtiquetaAportaElegido(ruta);
    f.verArchivoVisible = true;
    if (propio) return true;
    // Only replacing a different file warns; a first file, or the same one chosen again, goes in
    // silently.
    if (!e.archivoActivacion.empty() && e.archivoActivacion != ruta)
        fMensaje(fTexto(1443) + "\n" + fTexto(1444) + "\n" + fTexto(1445), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1351));
    f.CBcolAporta.items = fItemsColumnas(series);
    f.CBcolAporta.visible = true;
    // The old position would point at a series of the previous file.
    f.CBcolAporta.pElegir(0);
    return true;
}

void pAceptarAporta(FormAporta& f, const EstadoAporta& e, std::int16_t n) {
    const bool propio = fArchivoPropio();
    if (!e.elegido.empty()) {
        // Set before the comparison with `archivoActivacion` further down, which detects a changed
        // common file by it. With one file per inflow the common path is emptied.
        gArchAportaciones = propio ? std::string() : e.elegido;
        if (!propio) {
            gNumSeriesApo = static_cast<std::int16_t>(e.seriesElegidas.size());
            gNombresSeriesApo.redim(gNumSeriesApo);
            // The chosen names count from 0 and the case's array from 1: `seriesElegidas[0]` goes
            // to `gNombresSeriesApo[1]`.
            for (std::size_t i = 0; i < e.seriesElegidas.size(); ++i)
                gNombresSeriesApo[static_cast<long>(i) + 1] = e.seriesElegidas[i];
        }
    }
    int aviso = 0;
    if (gModo == "Opti") {
        // `pFormAoptAporta` writes `f.archivo` into the slot, so the choice has to be in the form
        // before the call.
        if (!e.elegido.empty()) f.archivo = e.elegido;
        if (f.archivo.empty()) aviso = 1447;
        pFormAoptAporta(n, f);
    } else {
        // A new common file: every inflow chooses its column again.
        if (!e.archivoActivacion.empty() && e.archivoActivacion != gArchAportaciones)
            for (long i = 1; i <= gNumAportaciones && i <= gAportaciones.ultimo(); ++i)
                gAportaciones[i].columnaArchivo = 0;
        if (f.CBcolAporta.indice == 0) aviso = 1446;
        pFormAFISAporta(n, f);
    }
    // Shown after storing, so the warning does not hold the record back.
    if (aviso) fMensaje(fTexto(aviso), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
}

std::string fArchivoVerAporta(const FormAporta& f, const EstadoAporta& e) {
    return e.elegido.empty() ? f.archivo : e.elegido;
}

}  // namespace velk
