#include "core/runs/columnas.h"

#include <algorithm>

#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

std::vector<GrupoColumnas> fDisposicionColumnas() {
    std::vector<GrupoColumnas> g;
    auto agregar = [&g](std::int16_t clase, std::int32_t n, const char* prefijo, const char* fuente,
                        bool intercalado = false) {
        if (n > 0) g.push_back({clase, n, prefijo, fuente, intercalado});
    };
    if (gModo == "Opti") {
        std::int32_t conRecarga = 0, conBombeo = 0;
        for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j) {
            if (gUsos[j].acuiferoRecarga > 0) ++conRecarga;
            if (gUsos[j].acuiferoBombeo > 0) ++conBombeo;
        }
        agregar(1, gNumEmbalses, "", "Embalses.prn");
        agregar(8, 2 * gNumUsos, "d", "Demandas.prn", true);
        agregar(2, gNumCondu1, "", "Conducci.prn");
        agregar(1, gNumEmbalses, "Ev ", "Evapo.prn");
        agregar(13, gNumRetornos, "", "Retornos.prn");
        agregar(11, gNumAcuiferos, "b", "Pcacu.prn");
        agregar(11, gNumAcuiferos, "r", "Pcacu.prn");
        agregar(8, conRecarga + conBombeo, "", "Rnbombac.prn");
        agregar(7, gNumAportaciones, "", "*apo");
        return g;
    }
    std::int32_t salidas = 0;
    for (long a = 1; a <= gNumAcuiferos && a <= gAcuiferos.ultimo(); ++a) salidas += gAcuiferos[a].numSalidas;
    agregar(1, gNumEmbalses, "", "Embalses.prn");
    agregar(1, gNumEmbalses, "f", "Embfilt.prn");
    agregar(2, gNumCondu1, "", "Conduc1.prn");
    agregar(3, gNumCondu2, "", "Conduc2.prn");
    agregar(3, gNumCondu2, "f", "Cond2fil.prn");
    agregar(4, gNumCondu3, "", "Conduc3.prn");
    agregar(4, gNumCondu3, "f", "Cond3fil.prn");
    agregar(5, gNumCondu4, "", "Conduc4.prn");
    agregar(6, gNumCondu5, "", "Conduc5.prn");
    agregar(7, gNumAportaciones, "", "*apo");
    agregar(8, 2 * gNumUsos, "d", "Demandas.prn", true);
    agregar(9, gNumCentrales, "", "Centrals.prn");
    if (gOpEnergiaTodo != 0) agregar(9, gNumCentrales, "E", "");
    agregar(10, gNumRecargas, "", "recartf.prn");
    agregar(11, salidas, "", "Pcacu.prn");
    agregar(11, gNumAcuiferos, "b", "Rnbombac.prn");
    agregar(11, gNumAcuiferos, "r", "Rnbombac.prn");
    agregar(12, gNumBombeos, "", "Bombad.prn");
    agregar(13, gNumRetornos, "", "Retornos.prn");
    if (gOpTomasGraf != 0) agregar(15, gTotalTomasUsos, "", "TomasDem.prn");
    return g;
}

std::vector<GrupoColumnas> fDisposicionTabla() {
    const std::int32_t leidas = gNumColumnasRes[1] - gNumSeriesExtra;
    return fDisposicionTabla(gNumColumnasRes[1] > 0 ? leidas : -1);
}

std::vector<GrupoColumnas> fDisposicionTabla(std::int32_t columnasTabla) {
    const bool opti = gModo == "Opti";
    auto enCarpeta = [opti](const std::string& tabla) {
        for (long e = 3; e <= 20; ++e) {
            const char* nombre = fNombreTablaPrn(e, opti);
            if (nombre && tabla == nombre) return gArchivosPrn[e].size() > 4;
        }
        return false;
    };
    auto perdidas = [](const GrupoColumnas& g) {
        return g.fuente == "Embfilt.prn" || g.fuente == "Cond2fil.prn" || g.fuente == "Cond3fil.prn" ||
               g.fuente == "Evapo.prn";
    };
    const std::vector<GrupoColumnas> todos = fDisposicionColumnas();
    // The layout as the rebuild writes it: the groups of the loss tables only with
    // their table.
    std::vector<GrupoColumnas> reconstruida;
    for (const GrupoColumnas& g : todos)
        if (!perdidas(g) || enCarpeta(g.fuente)) reconstruida.push_back(g);
    // The plants' energy columns come from no per-class table, so the rebuild writes
    // none.
    auto sinEnergia = [](std::vector<GrupoColumnas> g) {
        g.erase(std::remove_if(g.begin(), g.end(), [](const GrupoColumnas& x) { return x.prefijo == "E"; }), g.end());
        return g;
    };
    if (columnasTabla < 0) return reconstruida;
    // A loaded table is laid out as it was written: by the rebuild, or by a model,
    // which writes every group (a loss table taken away since keeps its columns in
    // the table).
    for (const auto& forma : {sinEnergia(reconstruida), todos, sinEnergia(todos)})
        if (fLargoDisposicion(forma) == columnasTabla) return forma;
    return reconstruida;
}

std::int32_t fLargoDisposicion(const std::vector<GrupoColumnas>& grupos) {
    std::int32_t n = 0;
    for (const auto& g : grupos) n += g.elementos;
    return n;
}

std::vector<std::string> fNombresSalidasAcuiferos() {
    std::vector<std::string> r;
    for (long a = 1; a <= gNumAcuiferos && a <= gAcuiferos.ultimo(); ++a)
        for (long k = 1; k <= gAcuiferos[a].numSalidas && k <= gAcuiferos[a].nombresSalidas.ultimo(); ++k)
            r.push_back(gAcuiferos[a].nombresSalidas[k]);
    return r;
}

namespace {

std::string fNombreElemento(std::int16_t clase, long k) {
    auto de = [k](const auto& arreglo) { return k <= arreglo.ultimo() ? arreglo[k].nombre : std::string(); };
    switch (clase) {
    case 1: return de(gEmbalses);
    case 2: return de(gCondu1);
    case 3: return de(gCondu2);
    case 4: return de(gCondu3);
    case 5: return de(gCondu4);
    case 6: return de(gCondu5);
    case 7: return de(gAportaciones);
    case 8: return de(gUsos);
    case 9: return de(gCentrales);
    case 10: return de(gRecargas);
    case 11: return de(gAcuiferos);
    case 12: return de(gBombeos);
    case 13: return de(gRetornos);
    default: return {};
    }
}

}  // namespace

std::vector<std::string> fNombresColumnas() {
    std::vector<std::string> r;
    std::int32_t hasta = 0;
    for (const auto& g : fDisposicionColumnas()) {
        if (g.intercalado) {
            for (long j = 1; j <= g.elementos / 2; ++j) {
                r.push_back("d" + fNombreElemento(g.clase, j));
                r.push_back("s" + fNombreElemento(g.clase, j));
            }
        } else if (g.fuente == "Pcacu.prn" && gModo != "Opti") {
            for (auto& n : fNombresSalidasAcuiferos()) r.push_back(n);
        } else if (g.clase == 15) {
            for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j)
                for (long k = 1; k <= gUsos[j].numTomas && k <= gUsos[j].tomas.ultimo(); ++k)
                    r.push_back(gUsos[j].tomas[k].nombre);
        } else if (g.clase == 8) {
            // Optimisation: the demands that recharge, then those that pump.
            for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j)
                if (gUsos[j].acuiferoRecarga > 0) r.push_back("R" + gUsos[j].nombre);
            for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j)
                if (gUsos[j].acuiferoBombeo > 0) r.push_back("B" + gUsos[j].nombre);
        } else {
            for (long j = 1; j <= g.elementos; ++j) r.push_back(g.prefijo + fNombreElemento(g.clase, j));
        }
        // The group keeps its count whatever the records hold.
        hasta += g.elementos;
        r.resize(static_cast<std::size_t>(hasta));
    }
    return r;
}

}  // namespace velk
