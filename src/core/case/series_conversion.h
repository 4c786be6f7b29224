#pragma once
// Conversion of inflow series files between the two layouts:
// mode 1, one column file of several series to one table file per series;
// mode 2, several table files (one series each) to one column file "AportaCol.apo".

#include <cstdint>
#include <string>

#include "core/case/series.h"

namespace velk {

// The choices of the conversion options dialog. They last until the program ends
// (the close-case reset leaves them alone).
struct TablasConvApo {
    OpcionesConvApo gOpcionesConvApo{};
    // False until the options dialog is accepted for the first time.
    bool gOpcionesConvApoFijadas = false;
};

extern TablasConvApo gTablasConvApo;

inline OpcionesConvApo& gOpcionesConvApo = gTablasConvApo.gOpcionesConvApo;
inline bool& gOpcionesConvApoFijadas = gTablasConvApo.gOpcionesConvApoFijadas;

void pReiniciarOpcionesConvApo();

// The options a conversion uses: the last accepted ones, or, before the dialog was
// ever accepted, the dialog's own defaults (the case's first month, year format
// "1971", TAB, 1 decimal).
OpcionesConvApo fOpcionesConvApoVigentes();

// Runs a conversion: asks for the input files, reads them, writes the results next
// to the (last) chosen file and reports the outcome. `separadorCaso` is the case's
// column separator (empty: three blanks). Nothing of the open case changes except
// `gAnioInicialSerie`. Answers true when the output was written.
bool pConvertirAporta(std::int16_t modo, const std::string& separadorCaso = std::string());

}  // namespace velk
