// The DXF file of the scheme: sections, tables, handles, entities and the export's
// messages.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cerrno>
#include <system_error>
#include <map>
#include <set>

#include "core/base/archivos.h"
#include "core/case/dibujo.h"
#include "core/exchange/dxf.h"
#include "core/exchange/formas_dxf.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/tablas_dxf.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/geometria.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

using Grupo = std::pair<std::string, std::string>;

// One record of the file: what follows a "  0" up to the next one.
struct Registro {
    std::string tipo;
    std::vector<Grupo> grupos;
    // Returns the value of the first group with this code, so repeated codes, such as the vertices
    // of a polyline, give their first value. Codes are compared with their padding: " 70" matches
    // and "70" does not.
    std::string valor(const std::string& codigo) const {
        for (const auto& [c, v] : grupos)
            if (c == codigo) return v;
        return "(none)";
    }
    // Relies on the "(none)" marker of valor, so a group that is present but empty still counts as
    // present.
    bool tiene(const std::string& codigo) const { return valor(codigo) != "(none)"; }
};

// Splits the exported text into lines and then into records. Lines go in pairs, a group code and
// its value, both kept exactly as written, spaces included, so the tests check the formatting as
// well as the content.
struct ArchivoDxf {
    std::vector<std::string> lineas;
    std::vector<Registro> registros;

    explicit ArchivoDxf(const std::string& bytes) {
        std::size_t i = 0;
        while (i < bytes.size()) {
            // A last line without CR LF is still taken, up to the end of the text. A final CR LF
            // adds no empty line, because i then equals the size and the loop ends.
            auto fin = bytes.find("\r\n", i);
            if (fin == std::string::npos) fin = bytes.size();
            lineas.push_back(bytes.substr(i, fin - i));
            i = fin + 2;
        }
        // Steps by two so that just the even positions are read as codes: a value that happens to
        // be "  0" does not open a record. An odd line at the end is dropped, as are any pairs
        // before the first record.
        for (std::size_t k = 0; k + 1 < lineas.size(); k += 2) {
            if (lineas[k] == "  0")
                registros.push_back({lineas[k + 1], {}});
            else if (!registros.empty())
                registros.back().grupos.push_back({lineas[k], lineas[k + 1]});
        }
    }
    // The records of one section.
    std::vector<Registro> seccion(const std::string& nombre) const {
        std::vector<Registro> r;
        bool dentro = false;
        for (const auto& reg : registros) {
            // The section's name is a group of the SECTION record itself. SECTION and ENDSEC are
            // left out of the result, so HEADER, whose variables are all groups of its SECTION
            // record, comes back empty and has to be read from that record.
            if (reg.tipo == "SECTION") dentro = reg.valor("  2") == nombre;
            else if (reg.tipo == "ENDSEC") dentro = false;
            else if (dentro) r.push_back(reg);
        }
        return r;
    }
    std::vector<Registro> de(const std::string& seccionNombre, const std::string& tipo) const {
        std::vector<Registro> r;
        for (const auto& reg : seccion(seccionNombre))
            if (reg.tipo == tipo) r.push_back(reg);
        return r;
    }
};

// Starts each test with the EPS options, the DXF tables and the output path reset, and resets them
// again afterwards, because the export works on globals that would carry over into the next test.
// The helpers fill the drawing tables directly and parse what the export returns.
class ExportarDxf : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
        gArchDxf.clear();
    }
    void TearDown() override {
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
        gArchDxf.clear();
        gRadioSimbolo = 0;
        PruebaVelk::TearDown();
    }
    static ArchivoDxf fArchivo() {
        auto texto = fTextoEsqDxf();
        // A non-fatal check, since the fatal ones need a function that returns void. After a
        // failure the caller goes on with an empty file that has no records.
        EXPECT_TRUE(texto);
        return ArchivoDxf(texto.value_or(""));
    }
    static void pNudo(long i, std::int16_t clase, std::int16_t numero, double x, double y) {
        // The count only grows, to the highest index used, so nodes can be placed in any order.
        // Indices start at 1.
        gNumNudosDibujo = std::max<std::int32_t>(gNumNudosDibujo, static_cast<std::int32_t>(i));
        gClaseNudo[i] = clase;
        gNroNudoEnClase[i] = numero;
        gCoordNudos(1, i) = x;
        gCoordNudos(2, i) = y;
    }
    static void pLinea(long j, std::int16_t clase, PuntoLienzo a, PuntoLienzo b) {
        gNumLineasDibujo = std::max<std::int32_t>(gNumLineasDibujo, static_cast<std::int32_t>(j));
        gClaseLinea[j] = clase;
        PuntosLinea p;
        pFijarExtremosLinea(a.x, a.y, b.x, b.y, p);
        // The six points of a line share one column, x in the odd rows and y in the even ones:
        // point 3 is in rows 5 and 6. For a line from x = 100 to x = 300 the points lie 40 apart:
        // 100, 140, 180, 220, 260, 300.
        for (long k = 1; k <= 6; ++k) {
            gPuntosLineas(2 * k - 1, j) = p[k].x;
            gPuntosLineas(2 * k, j) = p[k].y;
        }
    }
    // Every handle of the file is unique and below the seed of the header.
    static void pComprobarHandles(const ArchivoDxf& a) {
        std::string semilla;
        // The seed is three lines after its "  9" code: the variable's name, the value's code,
        // then the value.
        for (std::size_t k = 0; k + 3 < a.lineas.size(); k += 2)
            if (a.lineas[k] == "  9" && a.lineas[k + 1] == "$HANDSEED") semilla = a.lineas[k + 3];
        // A fatal check in a helper leaves the helper alone; the calling test carries on.
        ASSERT_FALSE(semilla.empty());
        std::set<std::string> vistos;
        for (const auto& reg : a.registros) {
            if (reg.tipo == "TABLE" || reg.tipo == "SECTION") continue;  // fixed table handles, the header
            for (const auto& [c, v] : reg.grupos)
                if (c == "105" || (c == "  5" && reg.tipo != "DIMSTYLE")) {  // DIMSTYLE's 5 is a block name
                    EXPECT_TRUE(vistos.insert(v).second) << v;
                    // Handles are hexadecimal and are compared as numbers: as text, "BE" would
                    // sort after "738".
                    EXPECT_LT(fValorHandle(v), fValorHandle(semilla)) << v;
                }
        }
    }
};

TEST_F(ExportarDxf, EsquemaVacio) {
    const std::string bytes = fTextoEsqDxf().value();
    // CR LF only.
    std::size_t lf = 0, crlf = 0;
    // Counts each LF and those with a CR just before. Equal counts mean no LF stands alone, which
    // matters because the parser splits at CR LF and would leave a bare LF inside a line.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++lf;
            if (i > 0 && bytes[i - 1] == '\r') ++crlf;
        }
    EXPECT_EQ(lf, crlf);
    ArchivoDxf a(bytes);
    // Guards the iterator arithmetic below, which takes the first eight lines and the last three.
    ASSERT_GT(a.lineas.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(a.lineas.begin(), a.lineas.begin() + 8),
              (std::vector<std::string>{"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1014"}));
    EXPECT_EQ(std::vector<std::string>(a.lineas.end() - 3, a.lineas.end()),
              (std::vector<std::string>{"ENDSEC", "  0", "EOF"}));
    EXPECT_EQ(a.lineas.size() % 2, 0u);

    // The sections in order, the header's 159 variables.
    std::vector<std::string> secciones;
    for (const auto& r : a.registros)
        if (r.tipo == "SECTION") secciones.push_back(r.valor("  2"));
    EXPECT_EQ(secciones, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
    const auto cabecera = a.registros.front();
    long variables = 0;
    std::map<std::string, std::vector<std::string>> valor;
    std::string actual;
    // Each "  9" opens a variable and the groups up to the next one are its values, so a point
    // such as $EXTMIN collects three. The section's own name comes before any variable and is
    // stored under the empty key.
    for (const auto& [c, v] : cabecera.grupos) {
        if (c == "  9") {
            ++variables;
            actual = v;
        } else {
            valor[actual].push_back(v);
        }
    }
    EXPECT_EQ(variables, 159);
    // Extents of nothing: -R to 2R by -R to R, with R = 12 x 2.24.
    EXPECT_EQ(valor["$EXTMIN"], (std::vector<std::string>{"-26.88", "-26.88", "0.0"}));
    EXPECT_EQ(valor["$EXTMAX"], (std::vector<std::string>{"53.76", "26.88", "0.0"}));
    // The padding is part of what is expected: some numbers have a space on each side and others
    // are right-aligned in a fixed width.
    EXPECT_EQ(valor["$LTSCALE"], (std::vector<std::string>{" 10 "}));
    EXPECT_EQ(valor["$CECOLOR"], (std::vector<std::string>{"   256"}));
    // The tables and blocks alone take handles past "738": the seed follows them.
    ASSERT_EQ(valor["$HANDSEED"].size(), 1u);
    EXPECT_GT(fValorHandle(valor["$HANDSEED"][0]), fValorHandle("738"));
    EXPECT_TRUE(a.seccion("ENTITIES").empty());

    // Tables: declared counts and handles.
    std::vector<std::string> declarados;
    // The declared counts need not equal the records found: 3 line types are declared for the five
    // LTYPE records, and 24 blocks for the 26 BLOCK_RECORD entries.
    for (const auto& t : a.de("TABLES", "TABLE")) declarados.push_back(t.valor(" 70"));
    EXPECT_EQ(declarados, (std::vector<std::string>{"     1", "     3", "    20", "     3", "     0", "     0",
                                                    "     1", "     1", "    24"}));
    EXPECT_EQ(a.de("TABLES", "VPORT").at(0).valor("  5"), "82");
    std::vector<std::string> tipos;
    for (const auto& r : a.de("TABLES", "LTYPE")) tipos.push_back(r.valor("  5"));
    EXPECT_EQ(tipos, (std::vector<std::string>{"83", "84", "85", "86", "87"}));
    const auto capas = a.de("TABLES", "LAYER");
    ASSERT_EQ(capas.size(), 20u);
    EXPECT_EQ(capas[0].valor("  5"), "88");
    // Layer handles run from 88 to 8F, skip 90 and go on from 91, so the twentieth is 9C. A change
    // that closes the gap shifts the handles after it.
    EXPECT_EQ(capas[7].valor("  5"), "8F");
    EXPECT_EQ(capas[8].valor("  5"), "91");
    EXPECT_EQ(capas[19].valor("  5"), "9C");
    EXPECT_EQ(capas[19].valor(" 62"), "     8");
    const auto estilos = a.de("TABLES", "STYLE");
    ASSERT_EQ(estilos.size(), 3u);
    EXPECT_EQ(estilos[0].valor("  5"), "9D");
    EXPECT_FALSE(estilos[0].tiene("1071"));
    EXPECT_EQ(estilos[1].valor("1071"), "       18");
    EXPECT_EQ(estilos[2].valor("1071"), "       34");
    EXPECT_EQ(a.de("TABLES", "APPID").at(0).valor("  5"), "A1");
    const auto dim = a.de("TABLES", "DIMSTYLE").at(0);
    EXPECT_EQ(dim.valor("105"), "A2");
    // The dimension style refers to the first text style by that style's handle, 9D.
    EXPECT_EQ(dim.valor("340"), "9D");
    const auto registrosBloque = a.de("TABLES", "BLOCK_RECORD");
    ASSERT_EQ(registrosBloque.size(), 26u);
    EXPECT_EQ(registrosBloque[0].valor("  5"), "A3");
    EXPECT_EQ(registrosBloque[25].valor("  5"), "BD");

    // Blocks: BLOCK, outlines, ENDBLK in the sequence.
    const auto bloques = a.seccion("BLOCKS");
    ASSERT_GE(bloques.size(), 7u);
    // The blocks carry on from BD, the last block record's handle, and skip C0 between the first
    // two blocks.
    const std::pair<const char*, const char*> primeros[] = {{"BLOCK", "BE"},  {"ENDBLK", "BF"}, {"BLOCK", "C1"},
                                                            {"ENDBLK", "C2"}, {"BLOCK", "C3"},  {"LWPOLYLINE", "C4"},
                                                            {"ENDBLK", "C5"}};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(bloques[i].tipo, primeros[i].first);
        EXPECT_EQ(bloques[i].valor("  5"), primeros[i].second);
    }
    EXPECT_EQ(bloques[3].valor(" 67"), "     1");  // the paper space's end
    EXPECT_EQ(bloques[5].valor(" 90"), "        3");
    // Before the EPS options are first accepted the symbol line width is 0: every
    // outline is 0 wide but NUDOFINAL's; the dialog's width 2 gives 0.1.
    std::map<std::string, std::string> anchos;
    for (const auto& reg : bloques) {
        // The first record of the section is a BLOCK, so the name left over from the header loop
        // is replaced before any outline is stored. With several outlines in a block, the last
        // width is kept.
        if (reg.tipo == "BLOCK") actual = reg.valor("  2");
        if (reg.tipo == "LWPOLYLINE") anchos[actual] = reg.valor(" 43");
    }
    EXPECT_EQ(anchos["EMBALSE"], " 0 ");
    EXPECT_EQ(anchos["SIMBOLOCONDU4"], " 0 ");
    EXPECT_EQ(anchos["NUDOFINAL"], " 1 ");
    // Changes the global options, so it comes after the checks of the zero widths. The checks
    // after the second export still read the first one, parsed before the change.
    pOpcionesEpsDelDialogo();
    EXPECT_EQ(ArchivoDxf(fTextoEsqDxf().value()).seccion("BLOCKS")[5].valor(" 43"), " .1 ");
    EXPECT_EQ(a.de("BLOCKS", "BLOCK").size(), 26u);
    EXPECT_EQ(a.de("CLASSES", "CLASS").at(0).valor("  3"), "\"AutoCAD\"");
    EXPECT_EQ(a.de("OBJECTS", "DICTIONARY").size(), 4u);
    pComprobarHandles(a);
}

TEST_F(ExportarDxf, EntidadesDeUnEsquema) {
    gTamSimbolo = 12;
    // Network nodes: a reservoir, a weir, a final node and a plain node.
    pNudo(1, 10, 7, 100, 100);
    pNudo(2, 10, 12, 300, 100);
    pNudo(3, 10, 123, 300, 300);
    pNudo(4, 10, 1, 500, 100);
    gTipoNudoRed(0, 1) = 2;
    gTipoNudoRed(0, 2) = 1;
    // Tells the weir from the plain node: nodes 2 and 4 both have 1 in row 0 and differ in this
    // row.
    gTipoNudoRed(1, 2) = 1;
    gTipoNudoRed(0, 3) = 4;
    gTipoNudoRed(0, 4) = 1;
    pLinea(1, 3, {100, 100}, {300, 100});  // type-3 conduit, left to right
    pLinea(2, 1, {500, 100}, {300, 100});  // right to left
    pLinea(3, 10, {300, 100}, {300, 300});  // straight up
    pLinea(4, 1, {100, 100}, {500, 100});
    gPuntosLineas(3, 4) = 105;  // P2 within R/2 of P1
    // A relation, built earlier but hidden for now.
    gNumLineasSec = 1;
    gTipoLineaAux[1] = 22;
    for (long k = 1; k <= 6; ++k) {
        gPuntosLineasSec(2 * k - 1, 1) = 100 + 40 * (k - 1);
        gPuntosLineasSec(2 * k, 1) = 100;
    }
    // Labels: a name with a line break, a hidden one, an empty user text and one
    // with characters outside the code page.
    gEtiqNudoVisible[1] = -1;
    gEtiqNudoTexto[1] = "Embalse\nNorte";
    gEtiqNudoTamano[1] = 10;
    gEtiqNudoPos(1, 1) = 90;
    gEtiqNudoPos(2, 1) = 130;
    gEtiqNudoTexto[2] = "Oculto";
    gEtiqLineaVisible[1] = -1;
    gEtiqLineaTexto[1] = "Canal";
    gEtiqLineaTamano[1] = 11;
    pDimensionarTextos(2);
    gNumTextos = 2;
    // Text 1 is visible and has a size, but its content is left unset to cover the empty case.
    gTextoVisible[1] = -1;
    gTextoTamano[1] = 14;
    gTextoVisible[2] = -1;
    gTextoTexto[2] = "Río € ア";
    gTextoTamano[2] = 7;
    gTextoPos(1, 2) = 50;
    gTextoPos(2, 2) = 40;

    ArchivoDxf a = fArchivo();
    const auto entidades = a.seccion("ENTITIES");
    pComprobarHandles(a);

    // Nodes: the class-10 symbols by their kind, all on NUDOS, at element size 15.
    std::vector<std::string> simbolos;
    for (const auto& r : entidades)
        if (r.tipo == "INSERT" && r.valor("  8") == "NUDOS") {
            simbolos.push_back(r.valor("  2"));
            EXPECT_EQ(r.valor(" 41"), " 15 ");
            EXPECT_EQ(r.valor(" 43"), " 1 ");
        }
    EXPECT_EQ(simbolos, (std::vector<std::string>{"EMBALSE", "AZUD", "NUDOFINAL", "NUDO"}));

    // Lines: polyline, conduit-type mark, arrowhead.
    std::vector<Registro> polilineas, insertos;
    for (const auto& r : entidades) {
        if (r.tipo == "LWPOLYLINE") polilineas.push_back(r);
        if (r.tipo == "INSERT" && r.valor("  8") != "NUDOS") insertos.push_back(r);
    }
    ASSERT_EQ(polilineas.size(), 4u);  // relations hidden
    EXPECT_EQ(polilineas[0].valor("  8"), "CONDUCCIONES3");
    EXPECT_EQ(polilineas[0].valor(" 90"), " 6 ");
    EXPECT_EQ(polilineas[0].valor(" 43"), " .25 ");
    EXPECT_EQ(polilineas[0].valor(" 10"), "113.4400");  // cut at R/2 = 13.44
    // One vertex fewer than the six points: P2, at x = 105, falls within the 13.44 cut off around
    // P1 at x = 100.
    EXPECT_EQ(polilineas[3].valor(" 90"), " 5 ");
    // Four lines give five inserts: the type-3 conduit has a mark and an arrowhead, the others an
    // arrowhead each.
    ASSERT_EQ(insertos.size(), 5u);
    EXPECT_EQ(insertos[0].valor("  2"), "SIMBOLOCONDU3");
    EXPECT_EQ(insertos[0].valor(" 10"), "180.00000");  // at P3
    EXPECT_EQ(insertos[0].valor(" 41"), "8.400");
    EXPECT_EQ(insertos[1].valor("  2"), "FLECHACONDU3");
    // No rotation group is written for an arrow pointing right; the leftward one below has 180 and
    // the upward one 90.
    EXPECT_FALSE(insertos[1].tiene(" 50"));
    // The arrowhead sits where the line is cut at its far end: 300 - 13.44 = 286.56.
    EXPECT_EQ(insertos[1].valor(" 10"), "286.56000");
    EXPECT_EQ(insertos[1].valor(" 41"), " 12 ");
    EXPECT_EQ(insertos[2].valor("  2"), "FLECHACONDU1");
    EXPECT_EQ(insertos[2].valor(" 50"), "180.00");
    EXPECT_EQ(insertos[3].valor("  2"), "FLECHATOMA");
    EXPECT_EQ(insertos[3].valor(" 50"), "90.00");

    // Texts: node numbers shifted by their digits, then the visible labels.
    std::vector<Registro> textos;
    for (const auto& r : entidades)
        if (r.tipo == "TEXT") textos.push_back(r);
    ASSERT_EQ(textos.size(), 4u + 2 + 2);
    const double corrimientos[] = {12 / 3.5, 0.45 * 12, 0.6 * 12};
    const double xs[] = {100, 300, 300};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textos[i].valor("  8"), "NUMEROS");
        // The expected x is the node's less the shift for its digits: 300 - 0.45 x 12 = 294.6 for
        // number 12, and 300 - 0.6 x 12 = 292.8 for number 123.
        EXPECT_NEAR(std::stod(textos[i].valor(" 10")), xs[i] - corrimientos[i], 1e-9) << i;
        EXPECT_EQ(textos[i].valor(" 40"), " 9");
    }
    // Group 1 uses the letter size of the options, 0 before they are first accepted;
    // the names that of the default label size, 11 / 0.7 rounded.
    EXPECT_NEAR(std::stod(textos[0].valor(" 20")), 100 + 3, 1e-9);
    // The line break in the name becomes a space, since a group's value takes up a single line.
    EXPECT_EQ(textos[4].valor("  1"), "Embalse Norte");
    EXPECT_EQ(textos[4].valor("  8"), "TEXTOS");
    EXPECT_EQ(textos[4].valor(" 40"), " 7 ");
    EXPECT_NEAR(std::stod(textos[4].valor(" 20")), 130 - 0.4 * 16, 1e-9);
    EXPECT_EQ(textos[5].valor("  1"), "Canal");
    // An empty visible text still gets its TEXT record, with an empty value and no style group.
    EXPECT_EQ(textos[6].valor("  1"), "");
    EXPECT_FALSE(textos[6].tiene("  7"));
    // The text is written in one-byte characters: í as ED, the euro sign as 80, and the character
    // outside the code page as a question mark.
    EXPECT_EQ(textos[7].valor("  1"), "R\xEDo \x80 ?");
    EXPECT_EQ(textos[7].valor("  7"), "TIMESNR");
    EXPECT_NEAR(std::stod(textos[7].valor(" 20")), 40 - 0.4 * 10, 1e-9);
    // The letter size is a global that outlives the export. The last user text leaves 10, which
    // lowers node 1's number in the next export from y = 103 to 103 - 0.4 x 10 = 99.
    EXPECT_EQ(gEPStamLetra, 10);
    // The next export's node numbers take the letter size the last one left.
    EXPECT_NEAR(std::stod(ArchivoDxf(fTextoEsqDxf().value()).de("ENTITIES", "TEXT")[0].valor(" 20")),
                100 + 3 - 0.4 * 10, 1e-9);

    // Shown relations: a dotted two-vertex polyline.
    gVerRelacionesSec = -1;
    pReiniciarOpcionesEps();
    a = fArchivo();
    std::vector<Registro> relaciones;
    for (const auto& r : a.seccion("ENTITIES"))
        if (r.tipo == "LWPOLYLINE" && r.valor("  8") == "FILTRACIONES") relaciones.push_back(r);
    ASSERT_EQ(relaciones.size(), 1u);
    // This code is written without padding, so it has to be looked up as "6".
    EXPECT_EQ(relaciones[0].valor("6"), "PUNTOS");
    EXPECT_EQ(relaciones[0].valor(" 70"), "   128");
    // Six points were stored for the relation, but two vertices are written, the first cut at
    // 113.44 like a conduit's.
    EXPECT_EQ(relaciones[0].valor(" 90"), " 2 ");
    EXPECT_EQ(relaciones[0].valor(" 10"), "113.4400");
}

TEST_F(ExportarDxf, MensajesDeLaExportacion) {
    gIdioma = 2;
    gArchDxf = carpetaTexto() + "esquema.dxf";
    EXPECT_TRUE(pImprimirEsqDxf());
    EXPECT_TRUE(fExisteArchivo(gArchDxf));
    // Fatal, because the checks below index the first message.
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "File " + gArchDxf + "\n  created successfully. !!");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Message");

    // A file that cannot be written: told, and no success.
    interaccion.pLimpiar();
    gIdioma = 1;
    // A directory with the output's name makes opening it as a file fail with EISDIR, the system
    // reason the message must quote. The last check makes sure the export did not replace it.
    std::filesystem::create_directories(carpeta / "carpeta.dxf");
    gArchDxf = carpetaTexto() + "carpeta.dxf";
    EXPECT_FALSE(pImprimirEsqDxf());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "Error abriendo el archivo " + fTextoCon(3163, {gArchDxf, fTextoErrorSistema(EISDIR)}));
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Critico);
    EXPECT_TRUE(std::filesystem::is_directory(carpeta / "carpeta.dxf"));
}

}  // namespace
}  // namespace velk::prueba
