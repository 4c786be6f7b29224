#pragma once
// The schemes of the outside Zezedivu suite: the simulation scheme "*.re2" and the
// optimisation scheme "*.red", read only. Both are little-endian binary files: a
// 68-byte header, then one record per element (70 bytes in "*.re2", 66 in
// "*.red"), and a block of one 32-bit colour per record further on. Bytes past
// the end of the file read as 0.
//
// The readers fill the imported-scheme tables below, the model node names and the
// element-name list of the economic editor. A file that does not hold what it says
// (a record count outside 1 to 32767, a plain-node number outside the name tables)
// is refused with a message naming the file and the record; the tables are then
// left empty and the answer is false.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

enum class FormatoZeZ { RE2, RED };

inline constexpr long kCabeceraZeZ = 68;
inline constexpr long kRegistroRE2 = 70;
inline constexpr long kRegistroRED = 66;
inline constexpr long kColoresRE2 = 229039;
inline constexpr long kColoresRED = 313993;
inline constexpr long kLargoNombreZeZ = 30;

// One element record. `nombre` holds the 30 bytes of the field as stored
// (Windows-1252, NUL-padded); `verNombreNudo` and `verNombreLinea` exist only in
// "*.re2" (0 in "*.red").
struct tElementoZeZ {
    std::int16_t tipo = 0;
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int16_t verNombreNodo = 0;
    std::string nombre;
    std::int16_t verNombreNudo = 0;
    std::int16_t verNombreLinea = 0;
    std::int16_t numero = 0;
    std::int16_t etiquetaX = 0, etiquetaY = 0;
    std::array<std::int16_t, 8> puntos{};  // x and y of the inner points 2 to 5
};

// A named node element: its record position, type, number and centre (file units).
struct tNudoZeZ {
    std::int16_t registro = 0;
    std::int16_t tipo = 0;
    std::int16_t numero = 0;
    double x = 0, y = 0;
    // The drawn node made from it (set by the conversion into the drawing).
    std::int16_t nudoDibujo = 0;
};

struct TablasZeZ {
    std::string gArchRE2;
    std::string gArchRED;
    // The records read, 1..gCantElemZeZ (of the format last read).
    Arreglo<tElementoZeZ> gElementosZeZ;
    std::int16_t gCantElemZeZ = 0;
    Arreglo<std::int32_t> gColorElemZeZ;
    // The named records, in file order: record position and whether the outside
    // scheme shows the name.
    std::int16_t gCantConNombreZeZ = 0;
    Arreglo<std::int16_t> gRegConNombreZeZ;
    Arreglo<std::int16_t> gNombreVisibleZeZ;
    // The named node elements.
    std::int16_t gNumNudosZeZ = 0;
    Arreglo<tNudoZeZ> gNudosZeZ;
    // The number given to a "*.re2" plain node marked 999.
    std::int16_t gNroNudo999 = 0;
    // The element-name list of the economic editor (UTF-8) and the type codes.
    Arreglo<std::string> gNombresElemZeZ;
    Arreglo<std::int16_t> gClaseElemZeZ;
    // Named records whose name the outside scheme hides (read by the scheme EPS).
    std::int16_t gCantNumerosLinea = 0;
    // The drawn network node of each model node number, 0..510.
    Arreglo<std::int16_t> gNudoDibujoDeModelo = Arreglo<std::int16_t>(510);
};

extern TablasZeZ gTablasZeZ;

inline auto& gArchRE2 = gTablasZeZ.gArchRE2;
inline auto& gArchRED = gTablasZeZ.gArchRED;
inline auto& gElementosZeZ = gTablasZeZ.gElementosZeZ;
inline auto& gCantElemZeZ = gTablasZeZ.gCantElemZeZ;
inline auto& gColorElemZeZ = gTablasZeZ.gColorElemZeZ;
inline auto& gCantConNombreZeZ = gTablasZeZ.gCantConNombreZeZ;
inline auto& gRegConNombreZeZ = gTablasZeZ.gRegConNombreZeZ;
inline auto& gNombreVisibleZeZ = gTablasZeZ.gNombreVisibleZeZ;
inline auto& gNumNudosZeZ = gTablasZeZ.gNumNudosZeZ;
inline auto& gNudosZeZ = gTablasZeZ.gNudosZeZ;
inline auto& gNroNudo999 = gTablasZeZ.gNroNudo999;
inline auto& gNombresElemZeZ = gTablasZeZ.gNombresElemZeZ;
inline auto& gClaseElemZeZ = gTablasZeZ.gClaseElemZeZ;
inline auto& gCantNumerosLinea = gTablasZeZ.gCantNumerosLinea;
inline auto& gNudoDibujoDeModelo = gTablasZeZ.gNudoDibujoDeModelo;

// Back to the start values (part of the close-case reset).
void pReiniciarTablasZeZ();

// True when records of this type are node elements, or line elements, of the format.
bool fEsNudoZeZ(FormatoZeZ formato, std::int16_t tipo);
bool fEsLineaZeZ(FormatoZeZ formato, std::int16_t tipo);

// The text of a name field up to its first NUL, as UTF-8 (no accent conversion).
std::string fNombreZeZ(const std::string& campo);

// Parses the bytes of an outside scheme (`ruta` names it in the messages). Also
// writes `gNombresNudosModelo`, `gNombresNudos`, `gNumNudosFinales`, `gNumNudos`
// ("*.red") and `gModoMesesEco`.
bool fLeerEsquemaZeZ(std::string_view bytes, FormatoZeZ formato, const std::string& ruta);

// The refusal of an outside scheme file that is damaged in itself: the file, then
// what is wrong (`detalle` names the record).
std::string fMensajeEsquemaNoValido(const std::string& ruta, const std::string& detalle);

// A refusal of an outside scheme whose elements do not fit the case's data: the
// scheme file (`gArchRE2` or `gArchRED`) and the data file (`gArchFisico`) named
// before `mensaje`, so that the user knows which two files disagree.
std::string fMensajeEsquemaYDatos(FormatoZeZ formato, const std::string& mensaje);

// Read `gArchRE2` / `gArchRED`; a missing file shows text 1557 with the path.
bool pLeerArchRE2();
bool pLeerArchRED();

// Cleans the element-name list 1..gCantElemZeZ in place: each field, still its 30
// bytes as stored, gets the DOS letters á é í ó ú º as Windows letters, is cut at
// its first NUL and becomes UTF-8.
void pConvertirNombresRE2();

}  // namespace velk
