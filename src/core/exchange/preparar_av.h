#pragma once
// The ArcView layers of the open case: each layer's shapes from the drawing, its
// boxes and one attribute row per element; the export of all of them into the
// case's "AV3" folder and the update of the demand layer with the run's results.

#include <cstdint>
#include <string>
#include <vector>

#include "core/exchange/capa_av.h"

namespace velk {

// A layer holds at most this many records; a larger one is not written.
inline constexpr long kMaxRegistrosCapaAV = 1279;

// The layer prepared last.
inline CapaAV gCapaAV;

// The layers in export order: the line classes 1 to 12, the node classes 3, 5, 6,
// 7 and 8, then class 10 with subtype 1 ("nudos") and 2 ("embalses").
struct CapaDelCaso {
    const char* nombre;
    std::int16_t clase;
    std::int16_t subtipo;
    bool linea;
};
const std::vector<CapaDelCaso>& fCapasDelCaso();

// The number of records of a layer in the open case.
long fRegistrosCapaAV(int clase, int subtipo, bool linea);

// Prepares one layer into `gCapaAV`. `clase` comes back as -99 when the layer is
// skipped (no element, or more than `kMaxRegistrosCapaAV`): nothing is to be written.
void pPrepararCapaAV(std::int16_t& clase, std::int16_t subtipo, bool linea);

// How an export of layers ended.
struct ResultadoAV {
    bool completo = true;                   // every layer to write was written
    std::vector<std::string> grandes;       // layers skipped for their size
    std::vector<std::string> desbordes;     // "layer, field, row" of numbers that did not fit
};

// Writes the layers (all of them, or only the demand layer with `soloUsos`) into
// `carpeta` as one save: every file goes in, and a skipped layer's old files are
// removed, only when all were written; after a failure (text 1415 and the path of
// the failing file, shown once) every old file stays and nothing was written
// (`completo` false, no `desbordes`).
ResultadoAV fExportarCapasAV(const std::string& carpeta, bool soloUsos = false);

// The closing message of an export: text 1610 when every layer was written and no
// number was cut; otherwise what was not.
void pAvisarCapasAV(const ResultadoAV& r);

// The case's "AV3" folder.
std::string fCarpetaAV();

// The uses update: reads the results (the summary file, loading the result store
// first when it is empty), then writes the demand layer with its result fields.
// Only what could not be written is shown. Answers whether the layer was written.
bool fActualizarAVUsos();

}  // namespace velk
