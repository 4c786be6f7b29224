/*
 * Fills the in-memory tables that describe the scheme drawing for export: layers, line types, text
 * styles, symbol outlines and the maps from drawing classes to them. All of it lives in one shared
 * object, which the header's reference names reach into. The sizing step empties that object and
 * must run first, because the other steps write straight into numbered rows. Rows count from 1 and
 * their numbers serve as keys between tables, so moving a row means changing the maps too.
 */
#include "core/exchange/tablas_dxf.h"

#include <initializer_list>

#include "core/base/formato.h"
#include "core/exchange/opciones_eps.h"
#include "core/case/dibujo_esquema.h"

namespace velk {

TablasDxf gTablasExportar;

namespace {

// The bulge belongs to the segment that starts at this vertex and is the tangent of a quarter of
// its arc angle: 0 is straight, 1 a half circle, and the sign picks the side. Lists that omit it
// get 0.
struct Vertice {
    double x, y, bulto = 0;
};

// The PostScript colour command of a class colour: " r g b setrgbcolor", each
// fraction of 255 with two decimals.
std::string fColorPS(const Matriz<std::int16_t>& colores, long clase) {
    // Dividing by 255.0 keeps the fraction: a component of 128 gives 0.50196, written with two
    // decimals, where an integer division would give 0.
    std::string s;
    for (long c = 1; c <= 3; ++c) s += " " + fFormaFija(colores(c, clase) / 255.0, 2);
    return s + " setrgbcolor";
}

// Overwrites outline `i` (1 or 2) from a list of at most 8 vertices, the size of the coordinate
// arrays. It leaves the block's `cantContornos` alone, so a caller that fills outline 2 must set
// that count to 2 itself.
void pContorno(tBloqueDxf& b, long i, std::int16_t cerrado, double ancho, std::initializer_list<Vertice> vertices) {
    tContornoDxf& c = b.contornos[i];
    c.tipoEntidad = "LWPOLYLINE";
    c.cerrado = cerrado;
    c.ancho = ancho;
    c.cantVertices = static_cast<std::int16_t>(vertices.size());
    long k = 0;
    for (const Vertice& v : vertices) {
        ++k;
        c.x[k] = v.x;
        c.y[k] = v.y;
        c.bulto[k] = v.bulto;
    }
}

// `cantContornos` stays 1 here: the block still counts an outline, but one with no entity type and
// no vertices.
void pSinContorno(tBloqueDxf& b) {
    b.contornos[1].tipoEntidad.clear();
    b.contornos[1].cantVertices = 0;
}

}  // namespace

void pSetearTablasDxf() {
    // The assignment replaces the contents but not the object, so the header's references stay
    // bound. It also drops layers, blocks and maps filled earlier, which must then be set again.
    gTablasExportar = TablasDxf{};
    gTablasDxf.redim(kNumTablasDxf);
    gTiposLineaDxf.redim(kNumTiposLineaDxf);
    gCapasDxf.redim(kNumCapasDxf);
    gEstilosTextoDxf.redim(kNumEstilosTextoDxf);
    gClasesDxf.redim(kNumClasesDxf);
    gBloquesDxf.redim(kNumBloquesDxf);
    // Name, handle and entry count of each symbol table. The counts come from the same constants
    // that size the arrays, and the number of rows here must equal `kNumTablasDxf`.
    const tTablaDxf filas[] = {{"VPORT", "8", 2},
                               {"LTYPE", "5", kNumTiposLineaDxf},
                               {"LAYER", "2", kNumCapasDxf},
                               {"STYLE", "3", kNumEstilosTextoDxf},
                               {"VIEW", "6", 0},
                               {"UCS", "7", 0},
                               {"APPID", "9", 1},
                               {"DIMSTYLE", "A", 1},
                               {"BLOCK_RECORD", "1", kNumBloquesDxf}};
    long i = 0;
    for (const auto& f : filas) gTablasDxf[++i] = f;
}

void pSetearClasesDxf() {
    gClasesDxf[1] = {"LWPOLYLINE", "AcDbPolyline", "AutoCAD", 1};
    gClasesDxf[2] = {"HATCH", "AcDbHatch", "ACAD_SEDONA", 1};
    gClasesDxf[3] = {"DICTIONARYVAR", "AcDbDictionaryVar", "AutoCAD", 0};
}

void pSetearTiposLinea() {
    // Clears every row first, so the types without a pattern keep 0 elements and a total length of
    // 0.
    for (auto& t : gTiposLineaDxf) t = tTipoLineaDxf{};
    gTiposLineaDxf[1].nombre = "BYBLOCK";
    gTiposLineaDxf[2].nombre = "BYLAYER";
    gTiposLineaDxf[3].nombre = "CONTINUOUS";
    gTiposLineaDxf[3].descripcion = "Solid line";
    auto& trazo = gTiposLineaDxf[4];
    trazo.nombre = "TRAZO_Y_PUNTO";
    trazo.descripcion = "__ . __ . __ . __ . __ . __ . __ . __ . __ .";
    trazo.cantElementos = 4;
    trazo.elementos[1] = 0.5;
    trazo.elementos[2] = -0.25;
    trazo.elementos[3] = 0;
    trazo.elementos[4] = -0.25;
    // The total is the sum of the element lengths without their signs: 0.5 + 0.25 + 0 + 0.25 =
    // 1.0. Change it together with the elements.
    trazo.largoTotal = 1.0;
    auto& puntos = gTiposLineaDxf[5];
    puntos.nombre = "PUNTOS";
    puntos.descripcion = std::string(44, '.');
    puntos.cantElementos = 2;
    puntos.elementos[1] = 0.5;
    puntos.elementos[2] = -0.5;
    puntos.largoTotal = 1.0;
}

void pSetearCapas() {
    struct Fila {
        const char* nombre;
        std::int16_t color;
        char deClase;  // 'n' node class, 'l' line class, 0 none
        long clase;
    };
    // FILTRACIONESCOND takes the colour index of FILTRACIONES: a layer needs one
    // from 1 to 255.
    const Fila filas[] = {{"0", 7, 0, 0},
                          {"EMBALSES", 1, 'n', 2},
                          {"APORTACIONES", 140, 'l', 9},
                          {"USOS", 104, 'n', 5},
                          {"CONDUCCIONES1", 200, 'l', 1},
                          {"CONDUCCIONES2", 180, 'l', 2},
                          {"CONDUCCIONES3", 150, 'l', 3},
                          {"ACUIFEROS", 24, 'n', 7},
                          {"CENTRALES", 30, 'l', 11},
                          {"RETORNOS", 42, 'l', 6},
                          {"NUDOS", 252, 'n', 10},
                          {"RECARGAS", 168, 'l', 7},
                          {"BOMBEOSADI", 144, 'l', 8},
                          {"TOMAS", 62, 'l', 10},
                          {"CONDUCCIONES4", 221, 'l', 4},
                          {"CONDUCCIONES5", 204, 'l', 5},
                          {"NUMEROS", 7, 0, 0},
                          {"TEXTOS", 7, 0, 0},
                          {"FILTRACIONES", 8, 0, 0},
                          {"FILTRACIONESCOND", 8, 0, 0}};
    long i = 0;
    for (const Fila& f : filas) {
        tCapaDxf& c = gCapasDxf[++i];
        c = tCapaDxf{};
        c.nombre = f.nombre;
        c.color = f.color;
        c.tipoLinea = "CONTINUOUS";
        // The colour is read now, so a later change of the class colours reaches the layers only
        // when this runs again. Rows of no class keep an empty command unless one is set below.
        if (f.deClase == 'n') c.colorPS = fColorPS(gColoresNudos, f.clase);
        if (f.deClase == 'l') c.colorPS = fColorPS(gColoresLineas, f.clase);
    }
    gCapasDxf[1].colorPS = " 0.0  0.0  0.0  setrgbcolor";
    gCapasDxf[19].tipoLinea = "PUNTOS";
    gCapasDxf[20].tipoLinea = "PUNTOS";
    gCapasDxf[20].colorPS = " 0.6  0.35  0.35  setrgbcolor";
}

void pSetearEstilosTexto() {
    // The values follow the field order of `tEstiloTextoDxf`: name, height, width factor, slant,
    // family, data flag, font file. In DXF a style height of 0 means the height is not fixed by
    // the style.
    gEstilosTextoDxf[1] = {"STANDARD", 0, 1.0, 0, "", 0, "txt"};
    gEstilosTextoDxf[2] = {"TIMESNR", 0, 1.0, 0, "Times New Roman", 18, "TIMES.TTF"};
    gEstilosTextoDxf[3] = {"ARIAL", 0, 1.0, 0, "Arial", 34, "ARIAL.TTF"};
}

void pSetearBloques() {
    // Widths are taken from the option at the time of the call; a later change needs another run
    // to reach the blocks.
    const double w = gEPSgrosorSimbolos / 20;
    const double w5 = gEPSgrosorSimbolos / 5;
    // Every block starts from one counted outline. The second also gets a type and a width here,
    // but has no vertices until a two-outline symbol fills it.
    for (auto& b : gBloquesDxf) {
        b = tBloqueDxf{};
        for (auto& c : b.contornos) {
            c.tipoEntidad = "LWPOLYLINE";
            c.cerrado = 1;
            c.ancho = w;
        }
    }
    // Names row `fila` and hands back a reference into the table, so the arrays must not be
    // resized while a symbol is being built.
    auto bloque = [](long fila, const char* nombre, const char* capa) -> tBloqueDxf& {
        tBloqueDxf& b = gBloquesDxf[fila];
        b.nombre = nombre;
        b.capa = capa;
        return b;
    };
    pSinContorno(bloque(1, "*MODEL_SPACE", "0"));
    pSinContorno(bloque(2, "*PAPER_SPACE", "0"));
    // An equilateral triangle on a circle of radius 1 around the insertion point, with its tip
    // down at (0, -1); 0.866025 is the sine of 60 degrees.
    pContorno(bloque(3, "EMBALSE", "EMBALSES"), 1, 1, w, {{0, -1}, {0.866025, 0.5}, {-0.866025, 0.5}});
    pContorno(bloque(4, "APORTACION", "APORTACIONES"), 1, 1, w,
              {{0, -0.5}, {-0.6, -0.15}, {-0.25, -0.15}, {-0.25, 0.8}, {0.25, 0.8}, {0.25, -0.15}, {0.6, -0.15}});
    tBloqueDxf& central = bloque(5, "CENTRAL", "CENTRALES");
    central.cantContornos = 2;
    // A closed outline of two vertices with bulge 1 is a full circle: one half goes out and the
    // other comes back, here with radius 0.707107. The other round symbols use the same form.
    pContorno(central, 1, 1, w, {{-0.707107, 0, 1}, {0.707107, 0, 1}});
    // Left open, with bulges 1 and -1: two half circles on opposite sides of the axis, joined at
    // the centre, draw a wave from -0.55 to 0.55.
    pContorno(central, 2, 0, w, {{-0.55, 0, 1}, {0, 0, -1}, {0.55, 0}});
    // The first five vertices trace the arrowhead and return to (0.5, -0.5), where the arc begins.
    // Its bulge of 1.496606 is the tangent of 56.25 degrees, which makes an arc of 225 degrees.
    pContorno(bloque(6, "RETORNO", "RETORNOS"), 1, 0, w,
              {{0.5, -0.5},
               {0.4375, -0.4375},
               {0.39174718, -0.6082534},
               {0.5625, -0.5625},
               {0.5, -0.5, 1.496606},
               {-1, 0, 1.496606}});
    pContorno(bloque(7, "DEMANDA", "USOS"), 1, 1, w,
              {{-0.707107, 0.707107}, {0.707107, 0.707107}, {0.707107, -0.707107}, {-0.707107, -0.707107}});
    pContorno(bloque(8, "ACUIFERO", "ACUIFEROS"), 1, 1, w,
              {{0.845486, 0.529779},
               {0.845486, -0.43649},
               {0.483135, -0.798842},
               {-0.483135, -0.798842},
               {-0.845486, -0.483135},
               {-0.845486, 0.529779},
               {-0.483135, 0.89213},
               {0.483135, 0.89213}});
    pContorno(bloque(9, "NUDO", "NUDOS"), 1, 1, w, {{-0.72, 0, 1}, {0.72, 0, 1}});
    // The arrow symbols have their tip at (0, 0), the insertion point, and point along positive x.
    // Shifting the vertices would move the tip off the point where the block is placed.
    pContorno(bloque(10, "FLECHACONDU1", "CONDUCCIONES1"), 1, 0, 0, {{-0.8, 0.4}, {0, 0}, {-0.8, -0.4}});
    pContorno(bloque(11, "FLECHACONDU2", "CONDUCCIONES2"), 1, 0, 0, {{-0.7, 0.3}, {0, 0}, {-0.7, -0.3}});
    pContorno(bloque(12, "FLECHACONDU3", "CONDUCCIONES3"), 1, 0, 0, {{-0.7, 0.25}, {0, 0}, {-0.7, -0.25}});
    pContorno(bloque(13, "FLECHATOMA", "TOMAS"), 1, 1, 0, {{-0.5, 0.2}, {0, 0}, {-0.5, -0.2}});
    // Half the line width, 0.5, exceeds the radius of 0.36, so the stroke covers the centre and
    // the symbol is a filled disc.
    pContorno(bloque(14, "NUDOFINAL", "NUDOS"), 1, 1, 1.0, {{-0.36, 0, 1}, {0.36, 0, 1}});
    pContorno(bloque(15, "SIMBOLOCONDU2", "CONDUCCIONES2"), 1, 1, w5, {{-0.35, 0, 1}, {0.35, 0, 1}});
    tBloqueDxf& condu3 = bloque(16, "SIMBOLOCONDU3", "CONDUCCIONES3");
    condu3.cantContornos = 2;
    pContorno(condu3, 1, 1, 0, {{-0.4, 0, 1}, {0.4, 0, 1}});
    pContorno(condu3, 2, 1, 0, {{-0.25, 0, 1}, {0.25, 0, 1}});
    pContorno(bloque(17, "SIMBOLOCONDU4", "CONDUCCIONES4"), 1, 1, w5,
              {{-0.35, 0.35}, {0.35, 0.35}, {0.35, -0.35}, {-0.35, -0.35}});
    tBloqueDxf& condu5 = bloque(18, "SIMBOLOCONDU5", "CONDUCCIONES5");
    condu5.cantContornos = 2;
    pContorno(condu5, 1, 1, 0, {{-0.4, 0.4}, {0.4, 0.4}, {0.4, -0.4}, {-0.4, -0.4}});
    pContorno(condu5, 2, 1, 0, {{-0.25, 0.25}, {0.25, 0.25}, {0.25, -0.25}, {-0.25, -0.25}});
    // The named list keeps its vertices alive until the function ends, so several blocks can be
    // filled from it.
    const std::initializer_list<Vertice> flechaLarga = {{-0.9, 0.3}, {0, 0}, {-0.9, -0.3}};
    pContorno(bloque(19, "FLECHAAPORTACION", "APORTACIONES"), 1, 0, 0, flechaLarga);
    pContorno(bloque(20, "FLECHARETORNO", "RETORNOS"), 1, 0, 0, flechaLarga);
    pContorno(bloque(21, "FLECHABOMBEO", "BOMBEOSADI"), 1, 0, 0, flechaLarga);
    pContorno(bloque(22, "FLECHACENTRAL", "CENTRALES"), 1, 0, 0, flechaLarga);
    const std::initializer_list<Vertice> flechaCorta = {{-0.7, 0.25}, {0, 0}, {-0.7, -0.25}};
    pContorno(bloque(23, "FLECHACONDU4", "CONDUCCIONES4"), 1, 0, 0, flechaCorta);
    pContorno(bloque(24, "FLECHACONDU5", "CONDUCCIONES5"), 1, 0, 0, flechaCorta);
    pContorno(bloque(25, "FLECHARECARGA", "RECARGAS"), 1, 0, 0, flechaCorta);
    pContorno(bloque(26, "AZUD", "NUDOS"), 1, 1, w,
              {{0.3, 0.5}, {0.7, -0.6}, {-0.7, -0.6}, {-0.3, 0.5}, {0.3, 0.5}});

    // Codes without a pair below, such as 11, keep 0, which stands for no block.
    gBloqueDeTipo.llenar(0);
    // Pairs of symbol code and block row. Several codes may share a symbol: 4 and 5 both give row
    // 7, DEMANDA.
    const std::pair<long, std::int16_t> tipos[] = {{1, 9}, {2, 3}, {3, 5},  {4, 7},   {5, 7},   {6, 6},
                                                   {7, 8}, {8, 4}, {9, 5}, {10, 9}, {14, 14}, {26, 26}};
    for (const auto& [codigo, fila] : tipos) gBloqueDeTipo[codigo] = fila;
    // The n-th entry is the layer row of line class n: class 1 gives row 5, CONDUCCIONES1, and
    // classes 11 and 12 both give row 9, CENTRALES.
    const std::int16_t capas[] = {5, 6, 7, 15, 16, 10, 12, 13, 3, 14, 9, 9};
    long clase = 0;
    for (std::int16_t fila : capas) gCapaDeClaseLinea[++clase] = fila;
}

void pSetearTodasTablasDxf() {
    pSetearTablasDxf();
    pSetearClasesDxf();
    pSetearTiposLinea();
    pSetearCapas();
    pSetearEstilosTexto();
    pSetearBloques();
}

// `fila` runs from 1 to `kNumCapasDxf`. The test looks only at the table's size, so code that
// calls `pSetearTablasDxf` must also call `pSetearCapas` before asking for a name; otherwise the
// name comes back empty. When the setup does run here, blocks, line types and styles are left
// sized but unfilled.
std::string fNombreCapaDxf(std::int16_t fila) {
    if (gCapasDxf.ultimo() < kNumCapasDxf) {
        pSetearTablasDxf();
        pSetearCapas();
    }
    return gCapasDxf[fila].nombre;
}

// After this the tables have no rows to write into, so `pSetearTablasDxf` must run again before
// any of the other setup steps.
void pReiniciarTablasDxf() { gTablasExportar = TablasDxf{}; }

}  // namespace velk
