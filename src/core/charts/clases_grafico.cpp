#include "core/charts/clases_grafico.h"

#include <algorithm>
#include <cmath>

#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/runs/columnas.h"
#include "core/runs/resultados.h"

namespace velk {

namespace {

// The layout's class code (core/runs/columnas.h) of a class-list code.
std::int16_t fClaseDisposicion(tClaseCombo codigo) {
    switch (codigo) {
    case 1: return 11;   // aquifers
    case 2: return 7;    // inflows
    case 3: return 12;   // additional pumpings
    case 4: return 9;    // hydro plants
    case 5: return 2;    // conduits of type 1
    case 6: return 3;
    case 7: return 4;
    case 8: return 5;
    case 9: return 6;    // conduits of type 5
    case 10: return 1;   // reservoirs
    case 12: return 10;  // artificial recharges
    case 13: return 13;  // returns
    case 14: return 15;  // intakes
    case 15: return 8;   // demands
    default: return 0;   // nodes have no columns
    }
}

// The last column a list may offer: every column but the mean.
std::int32_t fUltimaOfrecible() { return gNumSeriesDisp - gNumColumnasMedia; }

bool fEnSlot(std::int32_t k) {
    for (long s = 1; s <= gNumSeriesGrafico && s <= gColumnaEnSlot.ultimo(); ++s)
        if (gColumnaEnSlot[s] == k) return true;
    return false;
}

}  // namespace

std::vector<RangoColumnas> fRangosClase(tClaseCombo codigo, bool todos) {
    std::vector<RangoColumnas> r;
    const auto grupos = fDisposicionTabla();
    if (codigo == 0) {
        const std::int32_t n = fPrimeraColumnaSuma() - 1;
        if (todos && n > 0) r.push_back({1, n});
        return r;
    }
    // A table whose header does not tell its groups offers no column by class.
    if (!grupos) return r;
    const std::int16_t clase = fClaseDisposicion(codigo);
    std::int32_t antes = 0;
    for (const GrupoColumnas& g : *grupos) {
        if (g.clase == clase && clase != 0) {
            // Groups of one class that follow each other make one range.
            if (!r.empty() && r.back().ultima == antes)
                r.back().ultima = antes + g.elementos;
            else
                r.push_back({antes + 1, antes + g.elementos});
        }
        antes += g.elementos;
    }
    return r;
}

std::int32_t fPrimeraColumnaSuma() {
    if (const auto grupos = fDisposicionTabla()) return fLargoDisposicion(*grupos) + 1;
    // The loaded table's own columns, whatever their classes.
    return gNumColumnasRes[1] - gNumSeriesExtra + 1;
}

std::vector<std::int16_t> fSeriesOfrecidas(tClaseCombo codigo, bool todos) {
    std::vector<std::int16_t> r;
    const std::int32_t tope = std::min<std::int32_t>(fUltimaOfrecible(), gNombresSeries.ultimo());
    auto ofrecer = [&](std::int32_t primera, std::int32_t ultima) {
        for (std::int32_t k = std::max(1, primera); k <= std::min(ultima, tope); ++k)
            if (!fEnSlot(k)) r.push_back(static_cast<std::int16_t>(k));
    };
    if (gTipoGrafico != 1) {
        ofrecer(1, tope);
        return r;
    }
    // The reservoir column counts follow the case (other users read them too).
    std::int32_t cuenta = 0;
    pContarColumnasEsperadas(cuenta);
    for (const RangoColumnas& rango : fRangosClase(codigo, todos)) ofrecer(rango.primera, rango.ultima);
    ofrecer(fPrimeraColumnaSuma(), tope);
    return r;
}

AniosVentana fAniosTecleados(double inicial, double final) {
    AniosVentana v;
    auto entero = [](double x) -> std::int32_t {
        if (!std::isfinite(x)) return 0;
        return static_cast<std::int32_t>(std::clamp(std::nearbyint(x), -1e9, 1e9));
    };
    v.inicial = entero(inicial);
    v.final = entero(final);
    if (v.inicial > gNumAnios || v.inicial < 0) {
        v.inicial = 0;
        v.corregidoInicial = true;
    }
    if (v.final > gNumAnios) {
        v.final = gNumAnios;
        v.corregidoFinal = true;
    }
    v.aceptada = v.final > v.inicial;
    return v;
}

}  // namespace velk
