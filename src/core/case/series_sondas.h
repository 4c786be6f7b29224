#pragma once
// Probes of inflow series files: they recognise a file's layout and whether it
// covers the case's years, without reading its values.

#include <cstdint>
#include <string>

namespace velk {

// Table layout. Score: +1 for a month header holding the first month's name of any
// interface language (text 60: "ene", "jan"), as written or in capitals, on line 10, +1
// for a ruler on line 11, +1 for a "/" on line 12; with `revisarAnios` and the layout
// recognised (2 or more), +100 when the table reader, from the case's first year,
// finds every year of the case. A file that reader refuses for another fault gets its
// message and `kSondaRechazada`. An empty path or a missing file scores 0 silently.
// Answers the score too.
std::int16_t fFormatoArchAportaciones(const std::string& ruta, std::int16_t& puntaje, std::int16_t revisarAnios);

// The score of a file the readers refuse (a row doubled, left out or moved, a value
// that is no number, a line 4 with no count of series): the probe has shown the
// reader's message.
inline constexpr std::int16_t kSondaRechazada = -1;

// The series file of a simulation case whose columns the reservoirs name: the inflow
// file (`colAportacion`) or the evaporation file (`colEvaporacion`); none for a file
// probed as any series file.
enum class SerieDelCaso { Ninguna, Aportaciones, Evaporaciones };

// Column layout. Score: 0 when the file cannot be probed; 1 for the year or month
// label of any interface language (texts 58 and 59: "AÑO", "MES", "YEAR", "MÊS"...),
// as written or in capitals, on line 5, +1 when a start row (month `gMesInicial` or later in the year) is found; with
// `revisarAnios`, +100 when the column reader, from the case's first year and month,
// finds every period of the case. The rows are walked as the readers walk them, and
// as far: up to the case's last period (the rows after it are not read); a file they
// would refuse gets its message and `kSondaRechazada`. Sets `gMesIniArchApo`,
// `gAnioIniArchApo` (the start row) and `gAnioFinArchApo` (from the count of lines
// after the start row), the dates of the inflow file: not for the evaporation file.
// A path whose letter case differs from the file's name on disk is accepted; a
// missing file is reported.
// `serie`: the file is (or is chosen as) that series file of a simulation case, and
// every reservoir's column of it must be one of its series (`fColumnaEmbalseFuera`):
// a column past them gets its message and `kSondaRechazada`.
void pLeerColumnasAportaciones(const std::string& ruta, std::int16_t& puntaje, std::int16_t revisarAnios,
                               SerieDelCaso serie = SerieDelCaso::Ninguna);

// The refusal of series file `ruta` by a probe's score: text `texto` (1440, the file
// is not in its layout; 1442, it lacks periods of the case) and the file it refused.
std::string fRechazoSonda(int texto, const std::string& ruta);

// The reservoirs' columns of series file `serie` of a simulation case against the
// `numSeries` series of that file `ruta` (0 is none): the message (text 1840 for the
// inflow file, 1880 for the evaporation file) that names the file, the first
// reservoir whose column is past them and that column, or nothing.
std::string fColumnaEmbalseFuera(const std::string& ruta, long numSeries,
                                 SerieDelCaso serie = SerieDelCaso::Aportaciones);

}  // namespace velk
