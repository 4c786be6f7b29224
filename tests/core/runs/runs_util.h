#pragma once
// A small simulation case built in memory for the result readers' tests: two years
// of twelve periods, one reservoir, two conduits of type 1, and two demands, the
// first without intakes and the second with three.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/case/tablas.h"
#include "core/scheme/nombres_arch.h"

namespace velk::prueba {

inline void pCasoPequeno(const std::string& carpeta) {
    gCarpetaCaso = carpeta;
    gModo = "Sim";
    gTituloCaso = "Caso pequeño";
    gNumAnios = 2;
    gPeriodosAnio = 12;
    gNumEmbalses = 1;
    gNumCondu1 = 2;
    gNumUsos = 2;
    gEmbalses.redim(1);
    gEmbalses[1].nombre = "Embalse";
    gCondu1.redim(2);
    gCondu1[1].nombre = "Canal";
    gCondu1[2].nombre = "Conducción Larga Norte";  // 22 characters
    gCondu1[1].conVmin = 1;
    gUsos.redim(2);
    gUsos[1].nombre = "Riego";
    gUsos[2].nombre = "Abasto";
    gUsos[2].numTomas = 3;
    for (long k = 1; k <= 3; ++k) gUsos[2].tomas[k].nombre = "Toma " + std::to_string(k);
    for (long m = 1; m <= 12; ++m) {
        gUsos[1].volMes[m] = 10;
        gUsos[2].volMes[m] = m;
    }
    gTotalTomasUsos = 3;
}

// The case's data files on disk (scheme, control file, inflows, costs), so that the
// stale-results check finds every input.
inline void pArchivosDeDatos(const std::filesystem::path& carpeta) {
    const char* nombres[] = {"Cuenca.rhs", "Datos.dat", "Aportes.apo", "Costos.dat"};
    std::string* rutas[] = {&gArchFisico, &gArchDatos, &gArchAportaciones, &gArchCostos};
    for (int k = 0; k < 4; ++k) {
        *rutas[k] = (carpeta / nombres[k]).string();
        ASSERT_TRUE(fEscribirBytes(*rutas[k], "x"));
    }
}

inline void pEscribir(const std::filesystem::path& ruta, const std::string& texto) {
    ASSERT_TRUE(fEscribirBytes(ruta, fA1252(texto)));
}

// A per-class table with `pasadas` rows of zeros before the rows.
inline std::string fPRN(const std::string& nombres, long pasadas, const std::vector<std::string>& filas) {
    std::string s = "Titulo\r\n" + nombres + "\r\n";
    // The rows passed over hold as many numbers as the first row.
    std::string cero;
    std::istringstream primera(filas.empty() ? std::string("0 0") : filas.front());
    for (std::string x; primera >> x;) cero += "  0.000";
    for (long k = 0; k < pasadas; ++k) s += cero + "\r\n";
    for (const auto& f : filas) s += f + "\r\n";
    return s;
}

// Per-class tables of the small case (reservoir, conduits of type 1, demands) with
// plain values, the case's file names set, and the all-results table named.
inline void pTablasPorClase(const std::filesystem::path& carpeta) {
    std::vector<std::string> embalse{"  40.000"}, conduc, demandas;
    for (long p = 1; p <= 24; ++p) {
        embalse.push_back("  50");
        conduc.push_back("  1  2");
        demandas.push_back("  4  5");
    }
    pEscribir(carpeta / "Embalses.prn", fPRN("'Embalse'", 36, embalse));
    pEscribir(carpeta / "Conduc1.prn", fPRN("\"Canal\" \"Conducción Larga Norte\"", 24, conduc));
    pEscribir(carpeta / "Demandas.prn", fPRN("'Riego' 'Abasto'", 72, demandas));
    pSetearNombresArch();
    gArchivosPrn[30] = (carpeta / "TodoPRN.wri").string();
}

// The texts of the messages shown.
inline std::vector<std::string> fTextosMostrados(const InteraccionGuionada& interaccion) {
    std::vector<std::string> r;
    for (const auto& m : interaccion.mostrados) r.push_back(m.texto);
    return r;
}

}  // namespace velk::prueba
