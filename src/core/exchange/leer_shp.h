#pragma once
// The node layer "nudos" (".shp", ".shx", ".dbf") read from the case folder into
// memory. Nothing is drawn or changed: the data only stay in `gCapaLeida`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/capa_av.h"

namespace velk {

// One entry: the record header that starts at it (as stored; 0, 0 for the later
// points of a multipoint) and its shape.
struct EntradaSHP {
    std::uint32_t numero = 0;
    std::uint32_t largo = 0;
    int tipo = 0;
    RegistroSHP forma;
};

struct CapaLeida {
    int tipoForma = 0;
    CajaSHP caja;
    std::vector<EntradaSHP> entradas;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> indice;  // offset, length
    std::vector<CampoBDF> campos;                                  // names as stored (Windows-1252 to UTF-8)
    std::vector<std::vector<std::string>> valores;                 // [row][field], the bytes as stored
};

inline CapaLeida gCapaLeida;

enum class LecturaSHP { Bien, OtroTipo, Danado };

// The three files from their bytes. `danado` names the file ("shp", "shx" or
// "dbf") that does not hold what it says; nothing past a fault is read.
LecturaSHP fLeerSHPBytes(std::string_view shp, std::string_view shx, std::string_view dbf, CapaLeida& capa,
                         std::string& danado);

// Reads "nudos" of the case folder into `gCapaLeida`, showing what went wrong (a
// missing file, a damaged one, a shape type other than point and polyline).
// Answers whether everything was read.
bool pLeerArchSHP();

}  // namespace velk
