#pragma once
// The optimisation data files of an optimisation case.
//
// The data file holds reservoirs, inflows, conduits of type 1, demands and returns;
// it is the scheme file "*.rho" (followed by the drawing section) or, after an
// outside optimisation scheme was imported, "Datgen.opt" of the case folder (without
// drawing section). The additional data file "DatAdi.txt" of the case folder holds
// the aquifers and the aquifer data of the demands; the program never makes one for
// a case that came without it.
//
// On disk: Windows-1252, CR LF; values joined by the case separator (one blank or
// TAB), names between apostrophes (bare with TAB). The reader takes blanks and TABs
// alike.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/arreglo.h"

namespace velk {

struct TablasOpt {
    // Every inflow reads a column of one common series file (-1).
    std::int16_t gApoArchivoUnico = 0;
    // (0) years taken together, (1) number of periods.
    ArregloFijo<std::int16_t, 1> gParticionOpti;
    // Objective-function coefficients K alfa, K beta, K sigma.
    ArregloFijo<double, 2> gCoefK = fCoefKInicial();
    // Listed demands of "DatAdi.txt" with a recharge aquifer and with a pumping aquifer.
    std::int16_t gNumUsosConRecarga = 0;
    std::int16_t gNumUsosConBombeo = 0;
    // The case was read with a "DatAdi.txt": every save writes one into the case folder.
    bool gConDatAdi = false;

    static ArregloFijo<double, 2> fCoefKInicial();

    bool operator==(const TablasOpt&) const = default;
};

extern TablasOpt gTablasOpt;

inline auto& gNumUsosConRecarga = gTablasOpt.gNumUsosConRecarga;
inline auto& gNumUsosConBombeo = gTablasOpt.gNumUsosConBombeo;
inline auto& gConDatAdi = gTablasOpt.gConDatAdi;
inline std::int16_t& gApoArchivoUnico = gTablasOpt.gApoArchivoUnico;
inline auto& gParticionOpti = gTablasOpt.gParticionOpti;
inline auto& gCoefK = gTablasOpt.gCoefK;

void pReiniciarTablasOpt();

// A partition the general definitions take: the years taken together and the number
// of periods whole numbers of 1 or more whose product, the case's number of years,
// is at most 32767.
bool fParticionValida(long juntos, long periodos);

// The share in % of period `p` in the annual volume of optimisation demand `d`, as its
// data file keeps it: the period's volume over the annual volume. A demand whose annual
// volume is 0 keeps the shares the planner gave it (`gDemandaMensual`; none held, 0),
// which its volumes, all 0, can no longer tell, so that the case reopened shows and
// accepts them as they were.
double fPorcentajeMesUso(long d, long p);

// Writes the open optimisation case: the data file at `gArchFisico` (with the drawing
// section when `gEsquemaPropio` is "SI"), the options file and, for a case that has
// one, "DatAdi.txt" of the case folder. The save from the scheme window puts the
// final nodes last first (`pOrdenarNudosFinales`, core/scheme/nudos_finales.h).
// `separador` empty becomes one blank (and is given back so). Everything that can
// refuse the save (no path, more inflows than 18 - `gAportacionesReservadas`, periods
// other than 12, a read-only target, a drawn element without its number) is checked
// before anything is written; a refusal shows its message and writes nothing.
// Answers true (and sets `gExito` to 1) only when every file was written.
bool pCrearArchOPT(std::string& separador);

// Reads the data file at `gArchFisico` and, when it exists, "DatAdi.txt" of the case
// folder into the case tables. The caller has set `gCarpetaCaso`, `gModo` "Opti" and
// `gEsquemaPropio`, and read the options file. A missing or damaged file shows a
// message naming the file and line and leaves the case tables as they were; the
// answer is then false.
bool pLeerArchOpt();
// The same from the files' bytes (`datAdi` null: the case has no "DatAdi.txt");
// `rutaDatos` and `rutaDatAdi` name them in the messages.
bool fLeerArchOptDeBytes(std::string_view datos, const std::string& rutaDatos, const std::string_view* datAdi,
                         const std::string& rutaDatAdi);

// Sizes the optimisation records from the counts read (every record fresh), the
// node tables, the flat element list and the period names.
void pDimensionarElementosOpt();
// The name of a name line: the text between the opening apostrophe and the last
// one; a line without an opening apostrophe is the name whole. Both arguments
// receive it.
void pLimpiarNombreOpt(std::string& linea, std::string& nombre);
// Splits `linea` at blanks and TABs (runs of them count as one) into at most `n`
// values, from position 1 of `destino`; positions without a value are left alone.
// Answers how many values were stored.
long pSepararPorBlancosOpt(std::string& linea, std::int16_t n, Arreglo<double>& destino);
long pSepararPorBlancosOpt(std::string& linea, std::int16_t n, Arreglo<std::string>& destino);
// The DOS letters left in the names of the flat element list become the letters
// they stand for (160 á, 130 é, 161 í, 162 ó, 163 ú, 167 º).
void pDosAAcentosOpt();

}  // namespace velk
