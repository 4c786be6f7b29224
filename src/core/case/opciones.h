#pragma once
// The options file "ArchOpVelk.txt" of a case and the model option flags it holds.
//
// Each line holds one option: a seven-letter key, TAB, its integer value, TAB, a
// description. The flags are 16-bit booleans (-1 true, 0 false).

#include <cstdint>
#include <string>

#include "core/case/tablas.h"

namespace velk {

struct TablasOpciones {
    std::int16_t gOpAnualHtm = 0;           // "SanuHtm"
    std::int16_t gOpTomasGraf = 0;          // "SgrToma"
    std::int16_t gOpEnergiaCondu1 = 0;      // "CconduE"
    std::int16_t gOpMaxEnergia = 0;         // "CmaxEne"
    std::int16_t gOpEnergiaTodo = 0;        // "SenerCH"
    std::int16_t gOpMaxCentralEnergia = 0;  // "CvMcenE"
    std::int16_t gOpCoefMismoMes = 0;       // "CcrMism"
    std::int16_t gOpCotaTodo = 0;           // "ScotaEm"
    std::int16_t gOpSuavizar = 0;           // "Csuavi1"
    std::int16_t gOpFallosIndicador = 0;    // "CfallCR"
    // False when the model writes one chart file per element kind ("SarTodo").
    std::int16_t gOpSinArchUnico = -1;
    // "CmulApo" (`gOpFactorApo`) and the risk option `gOpRiesgo` are in the case tables.

    bool operator==(const TablasOpciones&) const = default;
};

extern TablasOpciones gTablasOpciones;

inline std::int16_t& gOpAnualHtm = gTablasOpciones.gOpAnualHtm;
inline std::int16_t& gOpTomasGraf = gTablasOpciones.gOpTomasGraf;
inline std::int16_t& gOpEnergiaCondu1 = gTablasOpciones.gOpEnergiaCondu1;
inline std::int16_t& gOpMaxEnergia = gTablasOpciones.gOpMaxEnergia;
inline std::int16_t& gOpEnergiaTodo = gTablasOpciones.gOpEnergiaTodo;
inline std::int16_t& gOpMaxCentralEnergia = gTablasOpciones.gOpMaxCentralEnergia;
inline std::int16_t& gOpCoefMismoMes = gTablasOpciones.gOpCoefMismoMes;
inline std::int16_t& gOpCotaTodo = gTablasOpciones.gOpCotaTodo;
inline std::int16_t& gOpSuavizar = gTablasOpciones.gOpSuavizar;
inline std::int16_t& gOpFallosIndicador = gTablasOpciones.gOpFallosIndicador;
inline std::int16_t& gOpSinArchUnico = gTablasOpciones.gOpSinArchUnico;

// Writes `gArchOpciones` from the option flags, the first month and the periods per
// year. The file is written even when every option is at its default, so that an
// old file cannot bring back options that were switched off. Answers whether the
// file was written.
bool pEscribirArchOp();

// Reads the options file of the case folder (`gArchOpciones` becomes the case folder
// and "ArchOpVelk.txt") when it exists, then sets the name of the annual results
// file and the period names. A line sets an option when its first seven characters
// are a key the program reads, letter case included; every other line has no
// effect. The value is the field after the key: a whole number ("1", "1.", "1.0");
// a flag, the first month and the periods take a value above 0 and leave their
// option as it is otherwise. A value that is not a whole number, or a first month
// beyond the periods of the year, is shown with the file and its line, and that
// line is passed over. A file that ends before its "fin" line (cut, or emptied) is
// read as far as it goes and shown once (text 1790): the options it lost stay off.
// Answers false only when the file exists and cannot be read (text 1415 was shown).
bool pLeerArchOp();

// Days per period from the periods per year: 7 when 365 / P is below 10, 30 when
// below 40, 365 for one period a year; any other P leaves it as it is.
void pDerivarDiasPeriodo();
// Switches the annual results file between "SalANU.wri" and "SalANU.htm" by the
// HTML option; answers true when the name changed.
bool pNombreArchivoAnual();

void pReiniciarOpciones();

}  // namespace velk
