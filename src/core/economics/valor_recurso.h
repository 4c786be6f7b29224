#pragma once
// The data of the resource-value calculation (the outside program RUrovAva): the
// calculation class, the elements at which the delta is introduced and the delta,
// as the main window's panel and the delta dialog prepare them, and their file
// "DatosValRec.txt" in the case folder (17 lines, Windows-1252, CR LF).
//
// The selection lives for the program's run (a closed case does not clear it).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

struct TablasValorRecurso {
    std::int16_t gClaseCalculoVMR = -99;  // -99: none chosen
    std::int16_t gNumNudosVMR = 0;
    Arreglo<std::int16_t> gNudosVMR;  // 1..gNumNudosVMR
    double gDeltaVMR = 0;
};

extern TablasValorRecurso gTablasValorRecurso;

inline auto& gClaseCalculoVMR = gTablasValorRecurso.gClaseCalculoVMR;
inline auto& gNumNudosVMR = gTablasValorRecurso.gNumNudosVMR;
inline auto& gNudosVMR = gTablasValorRecurso.gNudosVMR;
inline auto& gDeltaVMR = gTablasValorRecurso.gDeltaVMR;

void pReiniciarValorRecurso();

// The class at position `p` of the panel's list (p up to 4: p; above: p + 6; none
// chosen: -99), and the position of a class (-1 when the list does not offer it).
std::int16_t fClaseDePosicionVMR(int posicion);
int fPosicionDeClaseVMR(std::int16_t clase);

// At most this many element numbers in a selection.
inline constexpr std::size_t kMaxNudosVMR = 100;

// The element list as typed: whole numbers separated by commas, blanks around them
// ignored; a last empty piece adds nothing. A piece that is not a whole number of
// 16 bits, or a 101st number, is refused: `error` then names it.
std::optional<std::vector<std::int16_t>> fLeerListaVMR(std::string_view texto, std::string& error);

// Whether every number meets the bound of the class (classes without a bound pass).
bool fNumerosValidosVMR(std::int16_t clase, const std::vector<std::int16_t>& numeros);

// Whether a delta is written to the file as 0 (three decimals): such a delta is
// none, and the model would compute nothing.
bool fDeltaNuloVMR(double delta);

// The file's content.
struct DatosValRec {
    std::int16_t clase = 0;
    std::vector<std::int16_t> numeros;
    double delta = 0;
    bool operator==(const DatosValRec&) const = default;
};

// The 17 lines in Windows-1252, each ended by CR LF; the delta with "." and three
// decimals; line 4 names `titulo`.
std::string fTextoArchValRec(const DatosValRec& d, const std::string& titulo);

// Reads the file's bytes. The delta may have a decimal comma ("0,500"). A file
// shorter than 17 lines, a field that is not a number or a number that does not
// fit, a grouped delta ("1.000,500") or one that reads as 0, a count below 1 or a
// class outside 0 to 15 is refused: `error` is then the message (naming `ruta` and the line).
// `otroCaso` tells whether line 4 does not name `titulo`.
std::optional<DatosValRec> fLeerValRec(std::string_view bytes, const std::string& ruta, const std::string& titulo,
                                       std::string& error, bool& otroCaso);

// The writer: the list `lista` is parsed into `gNudosVMR` and checked (a missing
// class, an empty list, a delta of 0 and numbers out of the class's bounds are
// refused with their messages), an existing file is only replaced when the user
// says so, and the file at `ruta` is written at once. Answers whether it was
// written (then with the success message; a failed write names the file).
bool pCrearArchValRec(const std::string& ruta, const std::string& lista);

// The reader: fills the selection from the file at `ruta` only when the whole file
// was read; `gExito` is 1 then and 0 otherwise (with the reader's message).
bool pLeerArchValRec(const std::string& ruta);

// The element numbers as the panel shows them: " 3,  5, ".
std::string fTextoNudosVMR();

}  // namespace velk
