#pragma once
// An ArcView 3.x layer as written into the case's "AV3" folder: the shapefile
// (".shp" and its index ".shx", Point or PolyLine) and its dBase III attribute
// table (".dbf"). The files are built in memory; the three of a layer are put in
// place together or not at all.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velk {

struct PuntoSHP {
    double x = 0.0;
    double y = 0.0;
};

// One shape record: a point holds one point, a polyline its points (one part).
struct RegistroSHP {
    std::vector<PuntoSHP> puntos;
};

// One field of an attribute table: name (UTF-8), type 'N' or 'C', width, decimals.
struct CampoBDF {
    std::string nombre;
    char tipo = 'N';
    int ancho = 1;
    int decimales = 0;
};

// An attribute value: empty, integer, double or text (UTF-8).
using ValorBDF = std::variant<std::monostate, std::int64_t, double, std::string>;

inline constexpr int kFormaPunto = 1;
inline constexpr int kFormaPolilinea = 3;
inline constexpr int kFormaMultipunto = 8;

struct CapaAV {
    std::string nombre;  // the three files are this name with ".shp", ".shx", ".dbf"
    int tipoForma = kFormaPunto;
    std::vector<RegistroSHP> registros;
    std::vector<CampoBDF> campos;
    std::vector<std::vector<ValorBDF>> atributos;  // [row][field]; a short row is empty past its end
};

// The box of a set of points: xmin, ymin, xmax, ymax (all 0 without points).
struct CajaSHP {
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};
CajaSHP fCajaSHP(const std::vector<RegistroSHP>& registros);

// The main file and the index file of the layer.
std::string fBytesSHP(const CapaAV& capa);
std::string fBytesSHX(const CapaAV& capa);

// The field names as written: each cut to 10 bytes of Windows-1252; a cut name equal
// to an earlier one ends instead in a running digit ("%V. Nivel", "%V. Nivel2"...).
std::vector<std::string> fNombresCampoBDF(const std::vector<CampoBDF>& campos);

// One value in its field's width. Numbers: the field's decimals with a point, no
// grouping, left-aligned; fewer decimals (rounded) when only they do not fit; the
// field filled with "*" when the whole part does not fit (then `desborde` is set).
// An empty number is 0. Texts: Windows-1252, cut to the width, padded with blanks.
std::string fValorBDF(const ValorBDF& valor, const CampoBDF& campo, bool& desborde);

// Where a number did not fit: field name (UTF-8) and row (1-based).
struct DesbordeBDF {
    std::string campo;
    long fila = 0;
};

// The attribute table. `desbordes` (optional) receives the numbers that did not fit.
std::string fBytesBDF(const CapaAV& capa, std::vector<DesbordeBDF>* desbordes = nullptr);

// Writes the three files of the layer into `carpeta` (created when missing). They
// are put in place only when all three were written; otherwise the layer's previous
// files stay and the failure is shown (text 1415 and the path). Answers success.
bool fEscribirCapaAV(const CapaAV& capa, const std::string& carpeta, std::vector<DesbordeBDF>* desbordes = nullptr);

}  // namespace velk
