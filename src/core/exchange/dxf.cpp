/*
 * Builds the text of a DXF drawing of the scheme from the drawing globals and the DXF row tables,
 * then saves it. The sections append to a shared EscritorDxf, which holds the text and the next
 * free handle, so the order of the calls fixes the handles. The body is made first and the header
 * last, since the header must name a handle above those the body used. Sections are chained by
 * their ends: each leaves a "  0" code for whatever follows, and the last one closes with EOF. A
 * broken handle sequence travels as an exception up to fTextoEsqDxf, which shows it and gives no
 * text.
 */
#include "core/exchange/dxf.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/archivos.h"
#include "core/exchange/exportacion.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/exchange/formas_dxf.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/tablas_dxf.h"
#include "core/scheme/dibujo.h"

namespace velk {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The handle sequence broke (cannot happen with the sequence started at "82").
struct HandleRoto : std::runtime_error {
    HandleRoto() : std::runtime_error("fCodigoSiguiente Stop") {}
};

// A name or user text as one TEXT value: control characters (a line break would
// split the group) become blanks; characters outside Windows-1252 become "?".
std::string fValorTexto(std::string_view utf8) {
    std::string limpio;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = fLeerUtf8(utf8, i);
        // Both control ranges become blanks, 0x00 to 0x1F and 0x7F to 0x9F, so "A", line feed, "B"
        // comes out as "A B". The no-break space 0xA0 is outside the range and stays. The test
        // runs on whole code points, before the conversion to Windows-1252, because there the
        // bytes 0x80 to 0x9F hold printable characters.
        pAgregarUtf8(limpio, c < 0x20 || (c >= 0x7F && c < 0xA0) ? U' ' : c);
    }
    return fA1252(limpio);
}

// The nearest integer, halves to the even neighbour.
std::int16_t fEnteroCercano(double v) { return static_cast<std::int16_t>(std::nearbyint(v)); }

// Collects DXF text in memory and deals out the handles. It does not check the structure: callers
// must write the "  0" code before an entity name and keep the groups in order.
class EscritorDxf {
public:
    // Every line ends in CR LF, whatever the platform, so the text must later be saved without
    // newline translation.
    void pLinea(std::string_view linea) {
        s_ += linea;
        s_ += "\r\n";
    }
    void pLineas(std::initializer_list<std::string_view> lineas) {
        for (auto l : lineas) pLinea(l);
    }
    // A DXF group is two lines, the code and then its value. An empty value still writes its line;
    // leaving it out would make the reader take the next code as the value.
    void pGrupo(int codigo, std::string_view valor) {
        pLinea(fCodigoGrupo(codigo));
        pLinea(valor);
    }
    void pGrupo6(int codigo, std::int16_t valor) { pGrupo(codigo, fEntero6(valor)); }
    void pGrupo9(int codigo, std::int16_t valor) { pGrupo(codigo, fEntero9(valor)); }
    void pGrupoFijo(int codigo, double valor, int decimales) { pGrupo(codigo, fFormaFija(valor, decimales)); }
    void pGrupoNumero(int codigo, double valor) { pGrupo(codigo, fFormaImpresion(valor)); }
    // The current handle under `codigo`, then its successor becomes current.
    void pHandle(int codigo = 5) {
        // handle_ is the next unused handle, not the last one written. A caller that needs the
        // handle of the record it is about to write must read handle() before this call. When
        // there is no successor the handle is already in the text, but the exception makes
        // fTextoEsqDxf drop all of it.
        pGrupo(codigo, handle_);
        auto siguiente = fCodigoSiguiente(handle_);
        if (!siguiente) throw HandleRoto();
        handle_ = *siguiente;
    }
    void pIniciarHandles() { handle_ = "82"; }
    const std::string& handle() const { return handle_; }
    // Gives the buffer itself, so that fTextoEsqDxf can append the body to the header and move the
    // result out.
    std::string& texto() { return s_; }

private:
    std::string s_;
    std::string handle_ = "82";
};

// ---- HEADER ----

using Grupos = std::vector<std::pair<int, std::string>>;

// Gives the same groups to several variables: {"$REGENMODE", "$FILLMODE"} with fI70(1) writes code
// 9 with the first name and 70 with 1, then the same for the second. Variables with different
// values need separate calls.
void pVariables(EscritorDxf& w, std::initializer_list<const char*> nombres, const Grupos& grupos) {
    for (const char* n : nombres) {
        w.pGrupo(9, n);
        for (const auto& [codigo, valor] : grupos) w.pGrupo(codigo, valor);
    }
}

Grupos fI70(std::int16_t v) { return {{70, fEntero6(v)}}; }
Grupos fR40(const char* v) { return {{40, v}}; }
Grupos fPunto3(const char* x, const char* y, const char* z) { return {{10, x}, {20, y}, {30, z}}; }
const Grupos kOrigen3 = {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}};

// The limits come as xmin, xmax, ymin, ymax, not as two corners; all are doubles, so a swapped
// pair would compile unnoticed. The section writes its own opening "  0" because nothing precedes
// it in the file.
void pDxfSeccionCabecera(EscritorDxf& w, double xmin, double xmax, double ymin, double ymax,
                         const std::string& semillaHandles) {
    w.pLineas({"  0", "SECTION", "  2", "HEADER"});
    pVariables(w, {"$ACADVER"}, {{1, "AC1014"}});
    pVariables(w, {"$ACADMAINTVER"}, fI70(0));
    pVariables(w, {"$DWGCODEPAGE"}, {{3, "ANSI_1252"}});
    pVariables(w, {"$INSBASE"}, kOrigen3);
    // The corners of the drawing are written with two decimals, and z is fixed at 0.0 because the
    // scheme is flat.
    pVariables(w, {"$EXTMIN"}, {{10, fFormaFija(xmin, 2)}, {20, fFormaFija(ymin, 2)}, {30, "0.0"}});
    pVariables(w, {"$EXTMAX"}, {{10, fFormaFija(xmax, 2)}, {20, fFormaFija(ymax, 2)}, {30, "0.0"}});
    pVariables(w, {"$LIMMIN"}, {{10, "0.0"}, {20, "0.0"}});
    pVariables(w, {"$LIMMAX"}, {{10, "12.0"}, {20, "9.0"}});
    pVariables(w, {"$ORTHOMODE"}, fI70(0));
    pVariables(w, {"$REGENMODE", "$FILLMODE"}, fI70(1));
    pVariables(w, {"$QTEXTMODE"}, fI70(0));
    pVariables(w, {"$MIRRTEXT"}, fI70(1));
    pVariables(w, {"$LTSCALE"}, {{40, fFormaImpresion(10)}});
    pVariables(w, {"$ATTMODE"}, fI70(1));
    pVariables(w, {"$TEXTSIZE"}, fR40("0.2"));
    pVariables(w, {"$TRACEWID"}, fR40("0.05"));
    pVariables(w, {"$TEXTSTYLE"}, {{7, "STANDARD"}});
    pVariables(w, {"$CLAYER"}, {{8, "0"}});
    pVariables(w, {"$CELTYPE"}, {{6, "BYLAYER"}});
    pVariables(w, {"$CECOLOR"}, {{62, fEntero6(256)}});
    pVariables(w, {"$CELTSCALE"}, fR40("1.0"));
    pVariables(w, {"$DISPSILH"}, fI70(0));
    pVariables(w, {"$DIMSCALE"}, fR40("1.0"));
    pVariables(w, {"$DIMASZ"}, fR40("0.18"));
    pVariables(w, {"$DIMEXO"}, fR40("0.0625"));
    pVariables(w, {"$DIMDLI"}, fR40("0.38"));
    pVariables(w, {"$DIMRND", "$DIMDLE"}, fR40("0.0"));
    pVariables(w, {"$DIMEXE"}, fR40("0.18"));
    pVariables(w, {"$DIMTP", "$DIMTM"}, fR40("0.0"));
    pVariables(w, {"$DIMTXT"}, fR40("0.18"));
    pVariables(w, {"$DIMCEN"}, fR40("0.09"));
    pVariables(w, {"$DIMTSZ"}, fR40("0.0"));
    pVariables(w, {"$DIMTOL", "$DIMLIM"}, fI70(0));
    pVariables(w, {"$DIMTIH", "$DIMTOH"}, fI70(1));
    pVariables(w, {"$DIMSE1", "$DIMSE2", "$DIMTAD", "$DIMZIN"}, fI70(0));
    pVariables(w, {"$DIMBLK"}, {{1, ""}});
    pVariables(w, {"$DIMASO", "$DIMSHO"}, fI70(1));
    pVariables(w, {"$DIMPOST", "$DIMAPOST"}, {{1, ""}});
    pVariables(w, {"$DIMALT"}, fI70(0));
    pVariables(w, {"$DIMALTD"}, fI70(2));
    pVariables(w, {"$DIMALTF"}, fR40("25.4"));
    pVariables(w, {"$DIMLFAC"}, fR40("1.0"));
    pVariables(w, {"$DIMTOFL"}, fI70(0));
    pVariables(w, {"$DIMTVP"}, fR40("0.0"));
    pVariables(w, {"$DIMTIX", "$DIMSOXD", "$DIMSAH"}, fI70(0));
    pVariables(w, {"$DIMBLK1", "$DIMBLK2"}, {{1, ""}});
    pVariables(w, {"$DIMSTYLE"}, {{2, "STANDARD"}});
    pVariables(w, {"$DIMCLRD", "$DIMCLRE", "$DIMCLRT"}, fI70(0));
    pVariables(w, {"$DIMTFAC"}, fR40("1.0"));
    pVariables(w, {"$DIMGAP"}, fR40("0.09"));
    pVariables(w, {"$DIMJUST", "$DIMSD1", "$DIMSD2"}, fI70(0));
    pVariables(w, {"$DIMTOLJ"}, fI70(1));
    pVariables(w, {"$DIMTZIN", "$DIMALTZ", "$DIMALTTZ", "$DIMUPT"}, fI70(0));
    pVariables(w, {"$DIMDEC", "$DIMTDEC"}, fI70(4));
    pVariables(w, {"$DIMALTU", "$DIMALTTD"}, fI70(2));
    pVariables(w, {"$DIMTXSTY"}, {{7, "STANDARD"}});
    pVariables(w, {"$DIMAUNIT"}, fI70(0));
    pVariables(w, {"$LUNITS"}, fI70(2));
    pVariables(w, {"$LUPREC"}, fI70(4));
    pVariables(w, {"$SKETCHINC"}, fR40("0.1"));
    pVariables(w, {"$FILLETRAD"}, fR40("0.5"));
    pVariables(w, {"$AUNITS", "$AUPREC"}, fI70(0));
    pVariables(w, {"$MENU"}, {{1, "."}});
    pVariables(w, {"$ELEVATION", "$PELEVATION", "$THICKNESS"}, fR40("0.0"));
    pVariables(w, {"$LIMCHECK", "$BLIPMODE"}, fI70(0));
    pVariables(w, {"$CHAMFERA", "$CHAMFERB"}, fR40("0.5"));
    pVariables(w, {"$CHAMFERC"}, fR40("1.0"));
    pVariables(w, {"$CHAMFERD"}, fR40("0.0"));
    pVariables(w, {"$SKPOLY"}, fI70(1));
    // These times are constants and not read from the clock, so exporting the same drawing again
    // does not change the header through them.
    pVariables(w, {"$TDCREATE"}, fR40("2452093.7467"));
    pVariables(w, {"$TDUPDATE"}, fR40("2452102.4133"));
    pVariables(w, {"$TDINDWG", "$TDUSRTIMER"}, fR40("0.1769211806"));
    pVariables(w, {"$USRTIMER"}, fI70(1));
    pVariables(w, {"$ANGBASE"}, {{50, "0.0"}});
    pVariables(w, {"$ANGDIR", "$PDMODE"}, fI70(0));
    pVariables(w, {"$PDSIZE", "$PLINEWID"}, fR40("0.0"));
    pVariables(w, {"$COORDS"}, fI70(1));
    pVariables(w, {"$SPLFRAME"}, fI70(0));
    pVariables(w, {"$SPLINETYPE"}, fI70(6));
    pVariables(w, {"$SPLINESEGS"}, fI70(8));
    pVariables(w, {"$ATTDIA"}, fI70(0));
    pVariables(w, {"$ATTREQ", "$HANDLING"}, fI70(1));
    // Above every handle of the file, so that a program that adds entities never
    // repeats one.
    pVariables(w, {"$HANDSEED"}, {{5, semillaHandles}});
    pVariables(w, {"$SURFTAB1", "$SURFTAB2", "$SURFTYPE", "$SURFU", "$SURFV"}, fI70(6));
    pVariables(w, {"$UCSNAME"}, {{2, ""}});
    pVariables(w, {"$UCSORG"}, kOrigen3);
    pVariables(w, {"$UCSXDIR"}, fPunto3("1.0", "0.0", "0.0"));
    pVariables(w, {"$UCSYDIR"}, fPunto3("0.0", "1.0", "0.0"));
    pVariables(w, {"$PUCSNAME"}, {{2, ""}});
    pVariables(w, {"$PUCSORG"}, kOrigen3);
    pVariables(w, {"$PUCSXDIR"}, fPunto3("1.0", "0.0", "0.0"));
    pVariables(w, {"$PUCSYDIR"}, fPunto3("0.0", "1.0", "0.0"));
    pVariables(w, {"$USERI1", "$USERI2", "$USERI3", "$USERI4", "$USERI5"}, fI70(0));
    pVariables(w, {"$USERR1", "$USERR2", "$USERR3", "$USERR4", "$USERR5"}, fR40("0.0"));
    pVariables(w, {"$WORLDVIEW"}, fI70(1));
    pVariables(w, {"$SHADEDGE"}, fI70(3));
    pVariables(w, {"$SHADEDIF"}, fI70(70));
    pVariables(w, {"$TILEMODE"}, fI70(1));
    pVariables(w, {"$MAXACTVP"}, fI70(48));
    pVariables(w, {"$PINSBASE"}, kOrigen3);
    pVariables(w, {"$PLIMCHECK"}, fI70(0));
    pVariables(w, {"$PEXTMIN"}, fPunto3("1.000000E+20", "1.000000E+20", "1.000000E+20"));
    pVariables(w, {"$PEXTMAX"}, fPunto3("-1.000000E+20", "-1.000000E+20", "-1.000000E+20"));
    pVariables(w, {"$PLIMMIN"}, {{10, "0.0"}, {20, "0.0"}});
    pVariables(w, {"$PLIMMAX"}, {{10, "12.0"}, {20, "9.0"}});
    pVariables(w, {"$UNITMODE"}, fI70(0));
    pVariables(w, {"$VISRETAIN"}, fI70(1));
    pVariables(w, {"$PLINEGEN"}, fI70(0));
    pVariables(w, {"$PSLTSCALE"}, fI70(1));
    pVariables(w, {"$TREEDEPTH"}, fI70(3020));
    pVariables(w, {"$PICKSTYLE"}, fI70(1));
    pVariables(w, {"$CMLSTYLE"}, {{2, "STANDARD"}});
    pVariables(w, {"$CMLJUST"}, fI70(0));
    pVariables(w, {"$CMLSCALE"}, fR40("1.0"));
    pVariables(w, {"$PROXYGRAPHICS"}, fI70(1));
    pVariables(w, {"$MEASUREMENT"}, fI70(0));
    // The trailing "  0" is the group code of the "SECTION" that opens CLASSES. The body is
    // appended right after it, so removing either half breaks the file at the join.
    w.pLineas({"  0", "ENDSEC", "  0"});
}

// ---- CLASSES ----

void pDxfSeccionClases(EscritorDxf& w) {
    w.pLineas({"SECTION", "  2", "CLASSES", "  0"});
    // The row tables count from 1 and ultimo() is the last valid row, hence the inclusive limit
    // here and in the other table loops.
    for (long i = 1; i <= gClasesDxf.ultimo(); ++i) {
        const tClaseDxf& c = gClasesDxf[i];
        w.pLinea("CLASS");
        w.pGrupo(1, c.nombreRegistro);
        w.pGrupo(2, c.nombreClase);
        w.pGrupo(3, "\"" + c.aplicacion + "\"");
        w.pGrupo9(90, 0);
        w.pGrupo6(280, 0);
        w.pGrupo6(281, c.bandera);
        w.pLinea("  0");
    }
    w.pLineas({"ENDSEC", "  0"});
}

// ---- TABLES ----

void pRegistroTabla(EscritorDxf& w, const char* tipo, const char* subclase) {
    // Opens a table record. The caller must have written the "  0" before the type name, and must
    // add the record's own groups and a closing "  0". It takes one handle from the sequence.
    w.pLinea(tipo);
    w.pHandle();
    w.pGrupo(100, "AcDbSymbolTableRecord");
    w.pGrupo(100, subclase);
}

void pDxfTablaVport(EscritorDxf& w, double xmin, double xmax, double ymin, double ymax) {
    pRegistroTabla(w, "VPORT", "AcDbViewportTableRecord");
    w.pGrupo(2, "*Active");
    w.pGrupo6(70, 0);
    const Grupos antes = {{10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}};
    for (const auto& [c, v] : antes) w.pGrupo(c, v);
    // The view is centred on the middle of the drawing: x from 20 to 220 gives 120.00.
    w.pGrupoFijo(12, (xmin + xmax) / 2, 2);
    w.pGrupoFijo(22, (ymin + ymax) / 2, 2);
    const Grupos medio = {{13, "0.0"}, {23, "0.0"}, {14, "0.5"}, {24, "0.5"}, {15, "0.5"}, {25, "0.5"},
                          {16, "0.0"}, {26, "0.0"}, {36, "1.0"}, {17, "0.0"}, {27, "0.0"}, {37, "0.0"}};
    for (const auto& [c, v] : medio) w.pGrupo(c, v);
    w.pGrupoFijo(40, xmax - xmin, 2);
    const Grupos despues = {{41, "1.700368"}, {42, "50.0"}, {43, "0.0"}, {44, "0.0"}, {50, "0.0"}, {51, "0.0"}};
    for (const auto& [c, v] : despues) w.pGrupo(c, v);
    const std::pair<int, std::int16_t> enteros[] = {{71, 0}, {72, 100}, {73, 1}, {74, 1},
                                                    {75, 0}, {76, 0},   {77, 0}, {78, 0}};
    for (const auto& [c, v] : enteros) w.pGrupo6(c, v);
    w.pLinea("  0");
}

void pDxfTablaLtype(EscritorDxf& w, long fila) {
    const tTipoLineaDxf& t = gTiposLineaDxf[fila];
    pRegistroTabla(w, "LTYPE", "AcDbLinetypeTableRecord");
    w.pGrupo(2, t.nombre);
    w.pGrupo6(70, 0);
    w.pGrupo(3, t.descripcion);
    w.pGrupo6(72, 65);
    w.pGrupo6(73, t.cantElementos);
    w.pGrupoFijo(40, t.largoTotal, 1);
    // Group 73 above must equal the number of 49 groups written here. A continuous line type has 0
    // elements, so the loop writes nothing.
    for (long k = 1; k <= t.cantElementos; ++k) {
        w.pGrupo(49, " " + fFormaFija(t.elementos[k], 2));
        w.pGrupo6(74, 0);
    }
    w.pLinea("  0");
}

void pDxfTablaLayer(EscritorDxf& w, long fila) {
    const tCapaDxf& c = gCapasDxf[fila];
    pRegistroTabla(w, "LAYER", "AcDbLayerTableRecord");
    w.pGrupo(2, c.nombre);
    w.pGrupo6(70, c.banderas);
    w.pGrupo6(62, c.color);
    w.pGrupo(6, c.tipoLinea);
    w.pLinea("  0");
}

void pDxfTablaStyle(EscritorDxf& w, long fila, std::string& handleEstandar) {
    const tEstiloTextoDxf& e = gEstilosTextoDxf[fila];
    // Row 1 is the style that the dimension style points to. Its handle is read before
    // pRegistroTabla, which writes it and moves on; read one line later it would be the handle of
    // the next record.
    if (fila == 1) handleEstandar = w.handle();
    pRegistroTabla(w, "STYLE", "AcDbTextStyleTableRecord");
    w.pGrupo(2, e.nombre);
    w.pGrupo6(70, 0);
    w.pGrupoFijo(40, e.altura, 1);
    w.pGrupoFijo(41, e.factorAncho, 1);
    w.pGrupoFijo(50, e.oblicuo, 1);
    w.pGrupo6(71, 0);
    w.pGrupo(42, "0.2");
    w.pGrupo(3, e.archivoFuente);
    w.pGrupo(4, "");
    // Extended data goes at the end of the record and must begin with 1001 and a registered
    // application name; "ACAD" is the one that pDxfTablaAppid registers. Styles without the flag
    // carry none.
    if (e.banderaDatos != 0) {
        w.pGrupo(1001, "ACAD");
        w.pGrupo(1000, e.familia);
        w.pGrupo9(1071, e.banderaDatos);
    }
    w.pLinea("  0");
}

void pDxfTablaAppid(EscritorDxf& w) {
    pRegistroTabla(w, "APPID", "AcDbRegAppTableRecord");
    w.pGrupo(2, "ACAD");
    w.pGrupo6(70, 0);
    w.pLinea("  0");
}

void pDxfTablaDimstyle(EscritorDxf& w, const std::string& handleEstandar) {
    w.pLinea("DIMSTYLE");
    // This record does not use pRegistroTabla because its handle goes under 105. Group 5 is an
    // ordinary text value here, one of the blanks written by the loop from 3 to 7.
    w.pHandle(105);
    w.pGrupo(100, "AcDbSymbolTableRecord");
    w.pGrupo(100, "AcDbDimStyleTableRecord");
    w.pGrupo(2, "STANDARD");
    w.pGrupo6(70, 0);
    for (int c = 3; c <= 7; ++c) w.pGrupo(c, "");
    const Grupos reales = {{40, "1.0"},   {41, "0.18"}, {42, "0.0625"}, {43, "0.38"}, {44, "0.18"},
                           {45, "0.0"},   {46, "0.0"},  {47, "0.0"},    {48, "0.0"},  {140, "0.18"},
                           {141, "0.09"}, {142, "0.0"}, {143, "25.4"},  {144, "1.0"}, {145, "0.0"},
                           {146, "1.0"},  {147, "0.09"}};
    for (const auto& [c, v] : reales) w.pGrupo(c, v);
    const std::pair<int, std::int16_t> enteros[] = {
        {71, 0},  {72, 0},  {73, 1},  {74, 1},  {75, 0},  {76, 0},  {77, 0},  {78, 0},  {170, 0}, {171, 2},
        {172, 0}, {173, 0}, {174, 0}, {175, 0}, {176, 0}, {177, 0}, {178, 0}, {270, 2}, {271, 4}, {272, 4},
        {273, 2}, {274, 2}};
    for (const auto& [c, v] : enteros) w.pGrupo6(c, v);
    // Points to the text style of row 1. It holds a handle only if the STYLE table was written
    // earlier, so STYLE must stay before DIMSTYLE in gTablasDxf.
    w.pGrupo(340, handleEstandar);
    const std::pair<int, std::int16_t> finales[] = {{275, 0}, {280, 0}, {281, 0}, {282, 0}, {283, 1},
                                                    {284, 0}, {285, 0}, {286, 0}, {287, 3}, {288, 0}};
    for (const auto& [c, v] : finales) w.pGrupo6(c, v);
    w.pLinea("  0");
}

void pDxfTablaBlockRecord(EscritorDxf& w, long fila) {
    pRegistroTabla(w, "BLOCK_RECORD", "AcDbBlockTableRecord");
    w.pGrupo(2, gBloquesDxf[fila].nombre);
    w.pLinea("  0");
}

// Entries the table declares: the view port, the two "BY" line types and the two
// space blocks are not counted.
std::int16_t fCantidadDeclarada(const tTablaDxf& t) {
    // Only the declared number changes here. The records come from the loops of pDxfSeccionTablas,
    // which follow the row arrays, and the reader finds the end of the table by ENDTAB.
    if (t.nombre == "VPORT") return static_cast<std::int16_t>(t.cantidad - 1);
    if (t.nombre == "LTYPE" || t.nombre == "BLOCK_RECORD") return static_cast<std::int16_t>(t.cantidad - 2);
    return t.cantidad;
}

void pDxfSeccionTablas(EscritorDxf& w, double xmin, double xmax, double ymin, double ymax) {
    // The table records take the first handles, from "82" on. Blocks and entities continue the
    // same sequence, so restarting it again later would repeat handles.
    w.pIniciarHandles();
    w.pLineas({"SECTION", "  2", "TABLES", "  0"});
    // Lives outside the loop because one pass fills it, at STYLE, and a later one uses it, at
    // DIMSTYLE.
    std::string handleEstandar;
    for (long i = 1; i <= gTablasDxf.ultimo(); ++i) {
        const tTablaDxf& t = gTablasDxf[i];
        w.pLinea("TABLE");
        w.pGrupo(2, t.nombre);
        // The table itself has a fixed handle from its row; only its records draw from the
        // sequence.
        w.pGrupo(5, t.handle);
        w.pGrupo(100, "AcDbSymbolTable");
        w.pGrupo6(70, fCantidadDeclarada(t));
        w.pLinea("  0");
        // The name of the table chooses what is written. A row with a name not tested here would
        // give an empty table, still closed by ENDTAB.
        if (t.nombre == "VPORT") pDxfTablaVport(w, xmin, xmax, ymin, ymax);
        if (t.nombre == "LTYPE")
            for (long k = 1; k <= gTiposLineaDxf.ultimo(); ++k) pDxfTablaLtype(w, k);
        if (t.nombre == "LAYER")
            for (long k = 1; k <= gCapasDxf.ultimo(); ++k) pDxfTablaLayer(w, k);
        if (t.nombre == "STYLE")
            for (long k = 1; k <= gEstilosTextoDxf.ultimo(); ++k) pDxfTablaStyle(w, k, handleEstandar);
        if (t.nombre == "APPID") pDxfTablaAppid(w);
        if (t.nombre == "DIMSTYLE") pDxfTablaDimstyle(w, handleEstandar);
        if (t.nombre == "BLOCK_RECORD")
            for (long k = 1; k <= gBloquesDxf.ultimo(); ++k) pDxfTablaBlockRecord(w, k);
        w.pLineas({"ENDTAB", "  0"});
    }
    w.pLineas({"ENDSEC", "  0"});
}

// ---- BLOCKS ----

void pDxfDefinirBloques(EscritorDxf& w, long fila) {
    const tBloqueDxf& b = gBloquesDxf[fila];
    // Unlike the table records, a block writes its own leading "  0" and leaves none after its
    // end. That is why pDxfSeccionBloques starts without a trailing "  0" and writes one before
    // ENDSEC.
    w.pLineas({"  0", "BLOCK"});
    w.pHandle();
    w.pGrupo(100, "AcDbEntity");
    w.pGrupo(8, "0");
    w.pGrupo(100, "AcDbBlockBegin");
    w.pGrupo(2, b.nombre);
    w.pGrupo6(70, 0);
    w.pGrupo(10, "0.0");
    w.pGrupo(20, "0.0");
    w.pGrupo(30, "0.0");
    w.pGrupo(3, b.nombre);
    w.pGrupo(1, "");
    // Ends the BLOCK header and serves as the code of the first contour or, for a block without
    // contours, of ENDBLK.
    w.pLinea("  0");
    for (long i = 1; i <= b.cantContornos; ++i) {
        const tContornoDxf& c = b.contornos[i];
        // A contour without an entity type is skipped before pHandle, so it leaves no gap in the
        // sequence and no loose "  0".
        if (c.tipoEntidad.empty()) continue;
        w.pLinea(c.tipoEntidad);
        w.pHandle();
        w.pGrupo(100, "AcDbEntity");
        w.pGrupo(8, b.capa);
        w.pGrupo(100, "AcDbPolyline");
        w.pGrupo9(90, c.cantVertices);
        w.pGrupo6(70, c.cerrado);
        w.pGrupoNumero(43, c.ancho);
        for (long k = 1; k <= c.cantVertices; ++k) {
            w.pGrupoFijo(10, c.x[k], 6);
            w.pGrupoFijo(20, c.y[k], 6);
            // The bulge belongs to the vertex just written, so it must follow its 10 and 20. A
            // straight side leaves it out, as a missing 42 means 0.
            if (c.bulto[k] != 0) w.pGrupoFijo(42, c.bulto[k], 6);
        }
        w.pLinea("  0");
    }
    w.pLinea("ENDBLK");
    w.pHandle();
    w.pGrupo(100, "AcDbEntity");
    if (b.nombre == "*PAPER_SPACE") w.pGrupo6(67, 1);
    w.pGrupo(8, "0");
    w.pGrupo(100, "AcDbBlockEnd");
}

void pDxfSeccionBloques(EscritorDxf& w) {
    w.pLineas({"SECTION", "  2", "BLOCKS"});
    for (long i = 1; i <= gBloquesDxf.ultimo(); ++i) pDxfDefinirBloques(w, i);
    w.pLineas({"  0", "ENDSEC", "  0"});
}

// ---- ENTITIES ----

// Line class to arrowhead block row.
constexpr std::int16_t kFlechaDeClaseLinea[] = {0, 10, 11, 12, 23, 24, 20, 25, 21, 19, 13, 22, 22};

// Secondary-relation kind to layer row.
std::int16_t fCapaDeRelacionSec(std::int16_t tipo) {
    // The result is a row of gCapasDxf. Kinds not listed here fall back to row 1 instead of being
    // rejected, so their lines are still drawn.
    switch (tipo) {
        case 21: case 22: case 25: case 26: return kCapaFiltraciones;
        case 23: case 24: return kCapaFiltracionesCond;
        case 27: case 29: return kCapaRetornos;
        default: return 1;
    }
}

// The direction in degrees (-180 excluded, 180 included) of the arrowhead at `fin`
// for a line that comes from `desde`.
double fRotacionFlecha(const PuntoLienzo& fin, const PuntoLienzo& desde) {
    const double dx = desde.x - fin.x;
    const double dy = desde.y - fin.y;
    // A vertical line has no slope to divide by. Coming from above, or with both points equal, the
    // arrowhead looks down (-90); coming from below, up (90).
    if (dx == 0) return desde.y >= fin.y ? -90 : 90;
    double a = std::atan(dy / dx) * 180 / kPi;
    // The arctangent covers only the right half plane, so a line running to the left is turned
    // half a circle towards the other sign. From (10,10) to (0,0) the slope gives 45 and the
    // result is -135; from (10,-10) it gives -45 and the result is 135. A level line has no sign
    // to turn by, so 180 is set directly.
    if (fin.x < desde.x) {
        a -= 180 * ((a > 0) - (a < 0));
        if (dy == 0) a = 180;
    }
    return a;
}

// Writes the vertices and closes the entity. The caller has already written their number under 90,
// and it must match this list.
void pPolilinea(EscritorDxf& w, const std::vector<PuntoLienzo>& vertices) {
    for (const PuntoLienzo& v : vertices) {
        w.pGrupoFijo(10, v.x, 4);
        w.pGrupoFijo(20, v.y, 4);
    }
    w.pLinea("  0");
}

// Leaves the INSERT open: the caller adds the scale and any rotation, and must then write "  0" to
// close it.
void pInsertar(EscritorDxf& w, const std::string& capa, long bloque, const PuntoLienzo& p) {
    w.pLinea("INSERT");
    w.pHandle();
    w.pGrupo(100, "AcDbEntity");
    w.pGrupo(8, capa);
    w.pGrupo(100, "AcDbBlockReference");
    w.pGrupo(2, gBloquesDxf[bloque].nombre);
    w.pGrupoFijo(10, p.x, 5);
    w.pGrupoFijo(20, p.y, 5);
    w.pGrupo(30, "0.0");
}

void pDxfLineas(EscritorDxf& w) {
    for (long j = 1; j <= gNumLineasDibujo; ++j) {
        const std::int16_t clase = gClaseLinea[j];
        // The check comes before the class is used as an index and before any handle is taken.
        // kFlechaDeClaseLinea below has entries up to class 12, so gCapaDeClaseLinea must not grow
        // past that without it.
        if (clase < 1 || clase > gCapaDeClaseLinea.ultimo()) continue;  // not a drawn line class
        const std::string& capa = gCapasDxf[gCapaDeClaseLinea[clase]].nombre;
        const PuntosLinea p = fPuntosDeTabla(gPuntosLineas, j);
        // The two ends depend on gRadioSimbolo, which fTextoEsqDxf sets before any section is
        // written.
        const ExtremosLinea e = fExtremosLinea(p, gRadioSimbolo);
        const auto vertices = fVerticesLinea(p, e);
        w.pLinea("LWPOLYLINE");
        w.pHandle();
        w.pGrupo(100, "AcDbEntity");
        w.pGrupo(8, capa);
        w.pGrupo(100, "AcDbPolyline");
        w.pGrupoNumero(90, static_cast<double>(vertices.size()));
        w.pGrupo6(70, 0);
        w.pGrupoNumero(43, 0.25);
        pPolilinea(w, vertices);
        // These classes get a second block at the third point of the line, at 0.7 of the symbol
        // size. The block rows run in step with the class: class 2 uses row 15 and class 5 row 18.
        if (clase >= 2 && clase <= 5) {
            pInsertar(w, capa, 13 + clase, p[3]);
            w.pGrupoFijo(41, gTamSimbolo * 0.7, 3);
            w.pGrupoFijo(42, gTamSimbolo * 0.7, 3);
            w.pGrupoNumero(43, 0);
            w.pLinea("  0");
        }
        pInsertar(w, capa, kFlechaDeClaseLinea[clase], e.fin);
        const double giro = fRotacionFlecha(e.fin, e.haciaFin);
        // A rotation of 0 is what a reader assumes, so it is left out. This is the usual case of a
        // line arriving level from the left.
        if (giro != 0) w.pGrupoFijo(50, giro, 2);
        for (int c : {41, 42, 43}) w.pGrupoNumero(c, gTamSimbolo);
        w.pLinea("  0");
    }
}

void pDxfRelacionesSecundarias(EscritorDxf& w) {
    for (long j = 1; j <= gNumLineasSec; ++j) {
        const std::int16_t tipo = gTipoLineaAux[j];
        const PuntosLinea p = fPuntosDeTabla(gPuntosLineasSec, j);
        const ExtremosLinea e = fExtremosLinea(p, gRadioSimbolo);
        // Lines of these kinds start at their first point as stored; the others start at the end
        // computed with the symbol radius.
        const bool desdeNudo = tipo == 23 || tipo == 24 || tipo == 27;
        w.pLinea("LWPOLYLINE");
        w.pHandle();
        w.pGrupo(100, "AcDbEntity");
        w.pGrupo(8, gCapasDxf[fCapaDeRelacionSec(tipo)].nombre);
        // The line type is set on the entity itself and so overrides that of its layer. Row 5 of
        // gTiposLineaDxf must stay the type meant for these lines.
        w.pLineas({"6", gTiposLineaDxf[5].nombre});
        w.pGrupo(100, "AcDbPolyline");
        w.pGrupoNumero(90, 2);
        w.pGrupo6(70, 128);
        w.pGrupoNumero(43, 0);
        pPolilinea(w, {desdeNudo ? p[1] : e.inicio, e.fin});
    }
}

void pDxfInsertarSimbolos(EscritorDxf& w) {
    long m = 0;
    for (long j = 1; j <= gNumNudosDibujo; ++j) {
        const std::int16_t clase = gClaseNudo[j];
        std::int16_t codigo = clase;
        if (clase == 10) {
            // m numbers the class 10 nodes in drawing order and is their column in gTipoNudoRed.
            // It must advance for each of them, even one skipped further down, or later nodes
            // would read another node's data.
            ++m;
            const std::int16_t tipo = gTipoNudoRed(0, m);
            // The block depends on the kind of node: 2 gives code 2, a final node gives 14, and
            // the rest give 26 or 1 according to the second row of gTipoNudoRed.
            if (tipo == 2) codigo = 2;
            else if (fTipoNudoFinal(tipo)) codigo = 14;
            else codigo = gTipoNudoRed(1, m) == 1 ? 26 : 1;
        }
        // The range of the class is tested first because the later terms use it as an index. Row 0
        // means no block, and both the class and the chosen code need one.
        if (clase < 1 || clase > gBloqueDeTipo.ultimo() || gBloqueDeTipo[clase] == 0 || gBloqueDeTipo[codigo] == 0)
            continue;  // a class without a symbol
        // The layer comes from the class and the block from the code, so class 10 nodes share one
        // layer although their symbols differ.
        pInsertar(w, gBloquesDxf[gBloqueDeTipo[clase]].capa, gBloqueDeTipo[codigo],
                  PuntoLienzo{gCoordNudos(1, j), gCoordNudos(2, j)});
        w.pGrupoNumero(41, gEPStamElem);
        w.pGrupoNumero(42, gEPStamElem);
        w.pGrupoNumero(43, 1);
        w.pLinea("  0");
    }
}

struct EtiquetaDxf {
    std::string texto;
    double x = 0, y = 0;
    double tamano = 0;  // font size of the label (not used by the node numbers)
};

// Writes one TEXT entity. Only group 1, the node numbers, differs in layer and height; groups 2, 3
// and 4 are treated alike.
void pDxfTexto(EscritorDxf& w, const EtiquetaDxf& e, int grupo) {
    w.pLinea("TEXT");
    w.pHandle();
    w.pGrupo(100, "AcDbEntity");
    w.pGrupo(8, grupo == 1 ? "NUMEROS" : "TEXTOS");
    w.pGrupo(100, "AcDbText");
    w.pGrupoNumero(10, e.x);
    // The text is lowered by 0.4 of the global letter size, which the caller must set beforehand:
    // with 10, a label at y = 100 is written at 96.
    w.pGrupoNumero(20, e.y - 0.4 * gEPStamLetra);
    w.pGrupoNumero(30, 0);
    // Node numbers take their height from the symbol, rounded down: size 10 gives 7. Other labels
    // take 0.7 of their own font size.
    if (grupo == 1)
        w.pGrupo(40, fFormaConSigno(std::floor(gTamSimbolo * 0.75)));
    else
        w.pGrupoNumero(40, e.tamano * 0.7);
    const std::string texto = fValorTexto(e.texto);
    w.pGrupo(1, texto);
    if (!texto.empty()) w.pGrupo(7, "TIMESNR");
    // TEXT carries this subclass marker twice in the format, before its main groups and after
    // them, so the repetition is needed.
    w.pGrupo(100, "AcDbText");
    w.pLinea("  0");
}

void pDxfTextos(EscritorDxf& w) {
    for (long j = 1; j <= gNumNudosDibujo; ++j) {
        const std::int16_t n = gNroNudoEnClase[j];
        // Moves the number left by about half its width, since the text starts at its left edge.
        // With a symbol size of 10 the shift is 2.86 for one digit, 4.5 for two and 6 from 100 on.
        // The tests run upwards, so the last one that holds wins.
        double corrimiento = gTamSimbolo / 1.75 / 2;
        if (n >= 10) corrimiento = gTamSimbolo / 2 * 1.8 / 2;
        if (n >= 100) corrimiento = gTamSimbolo / 2 * 2.4 / 2;
        pDxfTexto(w, {std::to_string(n), gCoordNudos(1, j) - corrimiento, gCoordNudos(2, j) + gTamSimbolo / 4}, 1);
    }
    // Sets the drop that pDxfTexto applies to the node and line labels. A default size of 7 gives
    // 10, so these labels go down by 4.
    gEPStamLetra = fEnteroCercano(gTamLetraDefecto / 0.7);
    for (long j = 1; j <= gNumNudosDibujo; ++j)
        if (gEtiqNudoVisible[j] != 0)
            pDxfTexto(w, {gEtiqNudoTexto[j], gEtiqNudoPos(1, j), gEtiqNudoPos(2, j), double(gEtiqNudoTamano[j])}, 2);
    for (long j = 1; j <= gNumLineasDibujo; ++j)
        if (gEtiqLineaVisible[j] != 0)
            pDxfTexto(w, {gEtiqLineaTexto[j], gEtiqLineaPos(1, j), gEtiqLineaPos(2, j), double(gEtiqLineaTamano[j])},
                      3);
    for (long t = 1; t <= gNumTextos; ++t)
        if (gTextoVisible[t] != 0) {
            // Free texts use their own size for the drop, so the global changes with each one:
            // size 14 gives 20 and a drop of 8. They come after the other labels, which rely on
            // the value set from the default size.
            gEPStamLetra = fEnteroCercano(gTextoTamano[t] / 0.7);
            pDxfTexto(w, {gTextoTexto[t], gTextoPos(1, t), gTextoPos(2, t), double(gTextoTamano[t])}, 4);
        }
}

void pDxfSeccionEntidades(EscritorDxf& w) {
    w.pLineas({"SECTION", "  2", "ENTITIES", "  0"});
    // Lines come before symbols and texts, so a reader that draws in file order puts the symbols
    // and labels on top.
    pDxfLineas(w);
    if (gVerRelacionesSec != 0) pDxfRelacionesSecundarias(w);
    pDxfInsertarSimbolos(w);
    pDxfTextos(w);
    w.pLineas({"ENDSEC", "  0"});
}

// ---- OBJECTS ----

void pObjeto(EscritorDxf& w, const char* tipo, const Grupos& grupos) {
    // Takes no handle from the sequence: the objects have fixed handles, given among their groups
    // as code 5.
    w.pLinea(tipo);
    for (const auto& [c, v] : grupos) w.pGrupo(c, v);
    w.pLinea("  0");
}

void pDxfSeccionObjetos(EscritorDxf& w) {
    w.pLineas({"SECTION", "  2", "OBJECTS", "  0"});
    // The root dictionary. Each name (3) is followed by the handle of its object (350), and those
    // handles must match the ones written below: D, E and 5A2, then 1C under E and 5A3 under 5A2.
    // Changing one means changing both ends.
    pObjeto(w, "DICTIONARY",
            {{5, "C"}, {100, "AcDbDictionary"}, {3, "ACAD_GROUP"}, {350, "D"}, {3, "ACAD_MLINESTYLE"}, {350, "E"},
             {3, "ACDBVARIABLEDICTIONARY"}, {350, "5A2"}});
    // The link back to the owner, here the root "C", shared by the three dictionaries under it. It
    // goes between the handle and the subclass marker, which is why the groups are put together in
    // pieces.
    const Grupos reactorC = {{102, "{ACAD_REACTORS"}, {330, "C"}, {102, "}"}};
    Grupos g = {{5, "D"}};
    g.insert(g.end(), reactorC.begin(), reactorC.end());
    g.push_back({100, "AcDbDictionary"});
    pObjeto(w, "DICTIONARY", g);
    g = {{5, "E"}};
    g.insert(g.end(), reactorC.begin(), reactorC.end());
    g.insert(g.end(), {{100, "AcDbDictionary"}, {3, "STANDARD"}, {350, "1C"}});
    pObjeto(w, "DICTIONARY", g);
    g = {{5, "5A2"}};
    g.insert(g.end(), reactorC.begin(), reactorC.end());
    g.insert(g.end(), {{100, "AcDbDictionary"}, {3, "SORTENTS"}, {350, "5A3"}});
    pObjeto(w, "DICTIONARY", g);
    pObjeto(w, "MLINESTYLE",
            {{5, "1C"}, {102, "{ACAD_REACTORS"}, {330, "E"}, {102, "}"}, {100, "AcDbMlineStyle"}, {2, "STANDARD"},
             {70, fEntero6(0)}, {3, ""}, {62, fEntero6(0)}, {51, "90.0"}, {52, "90.0"}, {71, fEntero6(2)},
             {49, "0.5"}, {62, fEntero6(256)}, {6, "BYLAYER"}, {49, "-0.5"}, {62, fEntero6(256)}, {6, "BYLAYER"}});
    pObjeto(w, "DICTIONARYVAR",
            {{5, "5A3"}, {102, "{ACAD_REACTORS"}, {330, "5A2"}, {102, "}"}, {100, "DictionaryVariables"},
             {280, fEntero6(0)}, {1, "96"}});
    w.pLineas({"ENDSEC", "  0", "EOF"});
}

// The handle seed: past the last handle of the sequence and the fixed ones of OBJECTS.
std::string fSemillaHandles(const std::string& siguiente) {
    // The handles are compared by value, not as text, where "1000" would come before "5A3". A next
    // handle of "4F0" gives "5A4"; "7B1" is beyond the fixed ones, still unused, and is taken as
    // it is.
    return fValorHandle(siguiente) > fValorHandle("5A3") ? siguiente : std::string("5A4");
}

}  // namespace

std::optional<std::string> fTextoEsqDxf() {
    // pDxfLineas and pDxfRelacionesSecundarias read this radius, so it is set before them: a
    // symbol size of 10 gives 22.4.
    gRadioSimbolo = gTamSimbolo * 2.24;
    // Must come before the sections, which read the classes, tables, layers, styles and blocks
    // from the row tables.
    pSetearTodasTablasDxf();
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    pCalcularExtensionEsquema(xmin, xmax, ymin, ymax);
    try {
        // The body first, so that the header can name the handle seed.
        EscritorDxf cuerpo;
        pDxfSeccionClases(cuerpo);
        pDxfSeccionTablas(cuerpo, xmin, xmax, ymin, ymax);
        pDxfSeccionBloques(cuerpo);
        pDxfSeccionEntidades(cuerpo);
        pDxfSeccionObjetos(cuerpo);
        EscritorDxf archivo;
        // OBJECTS takes nothing from the sequence, so handle() is the first one free after the
        // last entity. The header uses a second writer because its text must come first in the
        // file although it is made last.
        pDxfSeccionCabecera(archivo, xmin, xmax, ymin, ymax, fSemillaHandles(cuerpo.handle()));
        archivo.texto() += cuerpo.texto();
        // texto() returns a reference, so without the move the whole drawing would be copied into
        // the result.
        return std::move(archivo.texto());
    } catch (const HandleRoto& e) {
        // The failure is shown here, and the half-built text goes away with its writer. Callers
        // only need to stop on an empty result.
        pMensaje(e.what());
        return std::nullopt;
    }
}

bool fEscribirEsqDxf(const std::string& ruta) {
    const auto texto = fTextoEsqDxf();
    // Without a text the save is not tried, so a broken handle sequence does not touch a file
    // already at that path.
    return texto && fGuardarExportacion(ruta, texto);  // a broken sequence has been told
}

bool pImprimirEsqDxf() {
    // The notice of a finished export is given only after the file was saved; on failure the
    // function ends without it.
    if (!fEscribirEsqDxf(gArchDxf)) return false;
    pAvisarExportacion(gArchDxf);
    return true;
}

}  // namespace velk
