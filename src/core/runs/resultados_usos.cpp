/*
 * Prepares the window of demand and conduit indicators: loads the data, turns it into rows of text
 * and works out the window's measures. fAbrirResultadosUsos comes first, since the row builders
 * read the global indicators it fills. fFilasUsos and fFilasConducciones then format those
 * records, with the caller's decimal form if one is given. pAjustarMedidasResultados takes the
 * natural grid height, as fAltoNaturalGrilla computes it from the row count, and fits frame, tab
 * and grid to it.
 */
#include "core/runs/resultados_usos.h"

#include <algorithm>

#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/runs/fechas.h"
#include "core/runs/resultados.h"
#include "core/runs/resumen.h"

namespace velk {

namespace {

std::string fDecimal(const FormaDecimal& forma, double v, int d) { return forma ? forma(v, d) : fFormaFija(v, d); }

bool fOpti() { return gModo == "Opti"; }

// An index outside the loaded records gives one shared empty record, so rows can be built for
// demands without indicators. It is static because a reference to it is returned.
const tIndicadoresUso& fIndicadorUso(long i) {
    static const tIndicadoresUso vacio;
    return i >= 1 && i <= gIndicadoresUsos.ultimo() ? gIndicadoresUsos[i] : vacio;
}

const tIndicadoresConduccion& fIndicadorConduccion(int tipo, long k) {
    static const tIndicadoresConduccion vacio;
    const auto& a = gIndicadoresConducciones[tipo];
    return k >= 1 && k <= a.ultimo() ? a[k] : vacio;
}

// The record of conduit k of type t: its name and whether it has a minimum volume.
bool fConduccion(int t, long k, std::string& nombre) {
    auto leer = [&](const auto& arreglo, long n) {
        if (k > n || k > arreglo.ultimo()) return false;
        nombre = arreglo[k].nombre;
        return arreglo[k].conVmin == 1;
    };
    switch (t) {
    case 1: return leer(gCondu1, gNumCondu1);
    case 2: return leer(gCondu2, gNumCondu2);
    case 3: return leer(gCondu3, gNumCondu3);
    case 4: return leer(gCondu4, gNumCondu4);
    default: return false;
    }
}

std::int16_t fCuentaTipo(int t) {
    switch (t) {
    case 1: return gNumCondu1;
    case 2: return gNumCondu2;
    case 3: return gNumCondu3;
    case 4: return gNumCondu4;
    default: return 0;
    }
}

}  // namespace

int fColumnasUsos() { return gNumAnios < 10 ? kColumnasUsos - 1 : kColumnasUsos; }

std::array<std::int16_t, kColumnasUsos> fAnchosDefectoUsos() {
    std::array<std::int16_t, kColumnasUsos> a{2000, 400, 800, 1020, 1000, 920, 930, 770, 980, 1100, 940, 1030, 1140};
    // In this mode the column holds the failure count followed by its detail text, so it needs
    // more room.
    if (fOpti()) a[2] = 1420;
    return a;
}

std::string fEncabezadoUsos(int c) {
    if (c == 0) return fTexto(1287);
    if (c == 1) return "Nro.";
    return fTexto(1286 + c);
}

FilasResultados fFilasUsos(const FormaDecimal& forma) {
    FilasResultados r;
    r.columnas = fColumnasUsos();
    for (long i = 1; i <= gNumUsos; ++i) {
        const auto& u = fIndicadorUso(i);
        std::vector<std::string> f{
            i <= gUsos.ultimo() ? gUsos[i].nombre : std::string(),
            std::to_string(i),
            fOpti() ? std::to_string(u.fallosMens) + ": " + u.textoFallos : std::to_string(u.fallosMens),
            fDecimal(forma, u.garantiaMens, 1),
            fDecimal(forma, u.garantiaVol, 1),
            fDecimal(forma, u.defMax1Mes, 2),
            fDecimal(forma, u.defMax2Meses, 2),
            std::to_string(u.fallosAnu),
            fFormaGeneral(u.garantiaAnu),
            u.criterioUtah,
            fDecimal(forma, u.defMax1Anio, 1),
            fDecimal(forma, u.defMax2Anios, 1),
            fDecimal(forma, u.defMax10Anios, 1),
        };
        // The cells follow the column order of fEncabezadoUsos and fAnchosDefectoUsos. With a
        // horizon under ten years this cuts the last one, the ten-year deficit.
        f.resize(static_cast<std::size_t>(r.columnas));
        r.filas.push_back(std::move(f));
    }
    return r;
}

// Under ten years the ten-year deficit should read -9, not computed, so another value there points
// to a misread line. A demand with no record at all is listed too, since its default is 0. From
// ten years on the list is empty.
std::vector<int> fUsosConAviso() {
    std::vector<int> r;
    if (fColumnasUsos() == kColumnasUsos) return r;
    for (long i = 1; i <= gNumUsos; ++i)
        if (fIndicadorUso(i).defMax10Anios != -9) r.push_back(static_cast<int>(i));
    return r;
}

std::string fTextoAvisoUso(int i) {
    return "Hay un problema en la lectura de los indicadores del uso " + std::to_string(i) + ".";
}

FilasResultados fFilasConducciones(const FormaDecimal& forma) {
    FilasResultados r;
    r.columnas = 4;
    const int ultimoTipo = fOpti() ? 1 : 4;
    for (int t = 1; t <= ultimoTipo; ++t) {
        for (long k = 1; k <= fCuentaTipo(t); ++k) {
            std::string nombre;
            if (!fConduccion(t, k, nombre)) continue;
            const auto& c = fIndicadorConduccion(t, k);
            // Conduit 3 shows as "3" if it is of type 1 and as " 3 t2" if it is of type 2, which
            // keeps equal numbers of different types apart.
            std::string numero = t == 1 ? std::to_string(k) : " " + std::to_string(k) + " t" + std::to_string(t);
            // A conduit with a minimum volume but no values read keeps its row with blank cells,
            // so that it is not taken for one with zero failures.
            if (!c.leido) {
                r.filas.push_back({nombre, numero, std::string(), std::string()});
                continue;
            }
            std::string fallos = fFormaGeneral(c.fallos);
            if (fOpti()) fallos += ": " + c.detalleFallos;
            r.filas.push_back({nombre, numero, fallos, fDecimal(forma, c.garantiaMens, 1)});
        }
    }
    return r;
}

// The first row is covered by the constant part: 11 rows give 10 * 241 + 635 = 3045.
std::int32_t fAltoNaturalGrilla(int filas) { return static_cast<std::int32_t>(filas - 1) * 241 + 635; }

// `m` is both input and output: the first round reads its conBarraVertical, and altoMarco keeps
// its old value while `alto` is 820 or less. anchoMarco is taken from the width before the limits
// are applied, so a corrected width reaches the frame only in the next round.
void pAjustarMedidasResultados(std::int32_t ancho, std::int32_t alto, std::int32_t anchoTotal,
                               std::int32_t altoNatural, bool pestanaUsos, MedidasResultados& m) {
    // Each change of the window's size runs the rules again, as a resize does; they
    // settle within a few rounds.
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        const std::int32_t anchoAntes = ancho, altoAntes = alto;
        m.anchoMarco = ancho - 430;
        const std::int32_t limite = std::min<std::int32_t>(anchoTotal + 260 * m.conBarraVertical + 770, 13860);
        if (ancho > limite) ancho = limite;
        if (ancho < 4600 && anchoTotal > 4000) ancho = 4600;
        if (ancho < anchoTotal) m.altoGrilla = altoNatural + 250;
        m.anchoGrilla = m.anchoMarco - 230;
        m.anchoTab = ancho - 200;
        if (alto > 9000) alto = 9000;
        if (alto > 820) m.altoMarco = alto - 820;
        if (alto < 2200) alto = 2200;
        m.altoTab = alto - 470;
        m.conBarraVertical = 1;
        if (m.altoMarco > 380) m.altoGrilla = m.altoMarco - 380;
        // The whole grid fits, so the window shrinks to it and the scroll bar goes. With
        // altoNatural 3045, alto 9000 and the demand tab, the grid drops from 7800 to 3295, the
        // frame becomes 3675 and alto 4495. The next round gives 4495 again, so the height has
        // settled.
        if (m.altoGrilla >= altoNatural) {
            if (pestanaUsos) m.altoGrilla = altoNatural + 250;
            m.altoMarco = m.altoGrilla + 380;
            alto = m.altoMarco + 820;
            m.conBarraVertical = 0;
        }
        // At least two rounds are run, because the bar flag set in the first changes the width
        // limit of the second.
        if (ancho == anchoAntes && alto == altoAntes && vuelta > 0) break;
    }
    m.ancho = ancho;
    m.alto = alto;
}

bool fAbrirResultadosUsos(bool barra) {
    pVerificarFechasResultados(1, -1);
    if (gExito != 1) return false;
    // gExito is shared by the date check and the readers, so it is cleared here to keep the
    // check's 1 from passing for a successful reading.
    gExito = 0;
    if (gIndicadoresDelResumen == -1) {
        pLeerArchResumen();
    } else {
        if (!barra || gResultadosCargados == 0) pCargarResultados(0);
        // Tested again because the load just done may have found a table without its indicator
        // block, and then the summary file must supply the indicators.
        if (gIndicadoresDelResumen == -1) pLeerArchResumen();
        else gExito = 1;
    }
    if (gExito == 1) return true;
    fMensaje("Hubo algún problema y no se pudo leer el archivo de resumen.\r Véalo mediante el menú Resultados.",
             Botones::Aceptar, Icono::Informacion, fTexto(1351));
    return false;
}

}  // namespace velk
