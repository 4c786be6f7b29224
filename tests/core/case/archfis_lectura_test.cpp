/*
 * Writes small physical data files, reads them with pLeerArchFis, and checks the case globals and
 * the messages shown to the user. LecturaFis passes the path and the scheme flag in through
 * globals; results come back in other globals and in `interaccion.mostrados`. Tests that count
 * messages over several reads call pReiniciarCaso and `interaccion.pLimpiar` before each read, so
 * that nothing carries over. The later tests go below the whole read, to the character conversion,
 * the line splitters and LectorArchFis, which walks raw bytes and throws ErrorArchFis on a bad
 * value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Value m sits in month m, so a shifted column shows at once, and the twelve add up to 78.
const std::string kDoce = "1 2 3 4 5 6 7 8 9 10 11 12";
// Twelve values; where a line needs a thirteenth, the tests append it, as in kCeros + " 7.5".
const std::string kCeros = "0 0 0 0 0 0 0 0 0 0 0 0";
const std::string kDiez = "0 0 0 0 0 0 0 0 0 0";

// Fixture for whole-file reads: a test hands over the lines, then looks at the globals and at
// textos().
class LecturaFis : public PruebaVelk {
protected:
    // Writes the lines (UTF-8) as a Windows-1252 file and reads it.
    bool fLeer(const std::vector<std::string>& lineas) {
        const auto ruta = carpeta / "caso.rhs";
        EXPECT_TRUE(fEscribirLineas(ruta, lineas));
        // pLeerArchFis takes no arguments, so the path and the scheme flag have to be in these
        // globals before the call.
        gArchFisico = ruta.string();
        gEsquemaPropio = "NO";
        return pLeerArchFis();
    }
    // Texts of the messages in the order they were shown; a failed read leaves its reason last,
    // which is why the assertions print back().
    std::vector<std::string> textos() const {
        std::vector<std::string> r;
        for (const auto& m : interaccion.mostrados) r.push_back(m.texto);
        return r;
    }
};

// A reservoir and conduits of types 1, 2 and 4; the horizon line gives the first month 4.
std::vector<std::string> fLineasEmbalsesYConductos() {
    // The order is fixed: title, horizon, two general lines, then the counts line, whose second to
    // sixth values give one reservoir and one conduit each of types 1, 2 and 4, none of type 3.
    // The element blocks follow in that same order. A count changed without its block makes the
    // reader take the following lines for something else.
    return {
        "'Río Frío' ", "10 1990 4", "1 2 10 4 5", "'sub'", "3 1 1 1 0 1 0 0 0 0 0 0 0 0 1 0",
        // reservoir: evaporation only
        "'E1'", "1 1 0 0", "1", "0 0 0 0 0", "10", "20", kDoce, kDoce, kCeros, kDiez, kDiez, kDiez,
        "0   0  2.5 0 0 0 0 0 0 0 0 0",
        // conduit type 1: only the name and the annual volume; cost 40000
        "'Canal Alto' 55.5", "1 2 3 0 40000", kCeros + " 7.5", kDoce,
        // conduit type 2: minima 5 above maxima 3 in months 7 and 9
        "'C2'", "2 3 1", "0 0 0 0 0 0 5 0 5 0 0 0 0", "9 9 9 9 9 9 3 9 3 9 9 9", "0 0 0 0 0",
        // conduit type 4: the volume right behind the closing quote, 2 points
        "'Canal Alto'12.50", "1 3 1 0 0", kCeros + " 0", kDoce, "100.00 90.00", "2",
        "1.5 2.5 7 7 7 7 7 7 7 7", "3 4 7 7 7 7 7 7 7 7"};
}

TEST_F(LecturaFis, LineaDelHorizonte) {
    // A third value above 0 is the first month; two values, or a third 0, leave it.
    struct Caso {
        const char* linea;
        // Month expected after the read, not the one written in the line.
        std::int16_t mes;
    } casos[] = {{"10 1990 4", 4}, {"10 1990", 7}, {"10 1990 0", 7}, {"10 1990 12", 12}};
    for (const auto& c : casos) {
        auto l = fLineasEmbalsesYConductos();
        l[1] = c.linea;
        // Set again before each read, so that a line which gives no month has a known value to
        // leave alone; otherwise the 4 read in the first round would still be there in the second.
        gMesInicial = 7;
        ASSERT_TRUE(fLeer(l)) << c.linea << ": " << (textos().empty() ? "" : textos().back());
        EXPECT_EQ(gNumAnios, 10) << c.linea;
        EXPECT_EQ(gAnioInicial, 1990) << c.linea;
        EXPECT_EQ(gMesInicial, c.mes) << c.linea;
    }
}

TEST_F(LecturaFis, EmbalsesYConductosConSusDerivadosYAvisos) {
    const auto l = fLineasEmbalsesYConductos();
    ASSERT_TRUE(fLeer(l)) << (textos().empty() ? "" : textos().back());
    EXPECT_EQ(gTituloCaso, "Río Frío");
    EXPECT_EQ(gMesInicial, 4);
    EXPECT_EQ(gNumNudos, 2);
    // The reservoir's "0 1" after its node and "1" yields loss type 2 here, the evaporation-only
    // case.
    EXPECT_EQ(gEmbalses[1].tipoPerdidas, 2);
    // The evaporation line has runs of several blanks before 2.5; they count as one separator, so
    // 2.5 is still the third month.
    EXPECT_EQ(gEmbalses[1].evaporacionMes[3], 2.5);
    EXPECT_EQ(gEmbalses[1].evaporacionMes[4], 0);
    EXPECT_EQ(gEmbalseDeNudo[1], 1);
    EXPECT_EQ(gCondu1[1].nombre, "Canal Alto");
    // The annual volume shares the line with the quoted name, and the blank inside 'Canal Alto'
    // must not split it.
    EXPECT_EQ(gCondu1[1].volMaxAnual, 55.5);
    EXPECT_EQ(gCondu1[1].indicadorAlarma, 0);
    EXPECT_EQ(gCondu1[1].modoIndicador, 0);
    // The file says 40000, and the value kept is 32000, so a large cost is cut down without a
    // message.
    EXPECT_EQ(gCondu1[1].coste, 32000);
    // The thirteenth value of the minima line, behind the twelve months.
    EXPECT_EQ(gCondu1[1].falloAdmisible, 7.5);
    // This flag tells whether a month has a minimum: all twelve are 0 here, while conduit C2 below
    // has 5 in months 7 and 9 and gets 1.
    EXPECT_EQ(gCondu1[1].conVmin, 0);
    EXPECT_EQ(gCondu2[1].conVmin, 1);
    EXPECT_EQ(gCondu4[1].nombre, "Canal Alto");
    EXPECT_EQ(gCondu4[1].volMaxAnual, 12.5);
    // The first index is the point and the second the column. Each of the two file lines holds one
    // column for ten points, so point 2 takes 2.5 from the first line and 4 from the second.
    EXPECT_EQ(gCondu4[1].tablaCotaVolumen[2][1], 2.5);
    EXPECT_EQ(gCondu4[1].tablaCotaVolumen[2][2], 4);
    EXPECT_EQ(gCondu4[1].tablaCotaVolumen[3][1], 0);  // beyond the point count
    // Derived from the end nodes 1 and 3: node 1 belongs to reservoir 1, node 3 to none, which
    // gives 0.
    EXPECT_EQ(gCondu4[1].embalseInicial, 1);
    EXPECT_EQ(gCondu4[1].embalseFinal, 0);
    // One message for each month out of order.
    ASSERT_EQ(textos().size(), 2u);
    // Minimum above maximum only warns: the read has already returned true and the conduit is
    // kept.
    EXPECT_EQ(textos()[0], "En la conducción tipo 2 nro. 1, en el mes 7 el Vmáx es inferior al Vmín.");
    EXPECT_EQ(textos()[1], "En la conducción tipo 2 nro. 1, en el mes 9 el Vmáx es inferior al Vmín.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
}

TEST_F(LecturaFis, UsosCentralesYAportaciones) {
    // The counts line asks for two inflows, two demands and two plants in its eighth, ninth and
    // tenth values, yet the blocks come as demands, plants, inflows. Each demand ends with its
    // number of intakes, and U2 has one, so the T21 block follows it directly.
    std::vector<std::string> l = {
        "'T'", "5 2000", "0 0 5 0 0", "'S'", "8 0 0 0 0 0 0 2 2 2 0 0 0 0 1 0",
        // demand 1 without intakes; pumping aquifer set, action 0
        "'U1'", kDoce, "0 0 2 0 0 0 0", "0 0 0 0 0 0", "0",
        "'U2'", kDoce, "0 0 0 0 0 0 0", "0 0 0 0 0 0", "1",
        "'T21'", "3 100", "1 0.5 0.2", "1 0 12336", "0", kDoce,
        // plants: same node twice; at the foot of another reservoir
        "'P1'", "5 5 0 10 1 0", kDoce, "0 50 0.002",
        "'P2'", "8 6 0 10 1 0", kDoce, "7 50 0.002", "12",
        // inflows: two values, three values
        "'A1'", "3 5", "'A2'", "3  6\t1.25"};
    ASSERT_TRUE(fLeer(l)) << (textos().empty() ? "" : textos().back());
    const auto t = textos();
    // Warnings come in reading order, and none of them stops the read.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], fTexto(1566) + " 1" + fTexto(1567));
    EXPECT_EQ(t[1], "El nudo inicial o final de la central 1 en el archivo físico es incorrecto.");
    EXPECT_EQ(t[2], "La central 2 se abastece de un embalse y es absurdo que esté al pié de otro embalse.");
    EXPECT_EQ(gCuentasEspeciales[6], 0);
    EXPECT_EQ(gCuentasEspeciales[8], 1);
    // U1 has no intakes, so the only entry of the general intake table belongs to demand 2.
    EXPECT_EQ(gNumTomas, 1);
    EXPECT_EQ(gTomas[1].uso, 2);
    EXPECT_EQ(gTomas[1].nombre, "T21");
    EXPECT_EQ(gUsos[2].tomas[1].periodoIndicador, 0);
    // Compared with a tolerance because 0.3 comes out of decimal fractions, 0.5 and 0.2, that
    // binary cannot hold exactly.
    EXPECT_DOUBLE_EQ(gUsos[2].tomas[1].coefPerdidas, 0.3);
    // Slot 13 holds the year's total: 1 + 2 + ... + 12 = 78.
    EXPECT_EQ(gUsos[2].volMes[13], 78);
    EXPECT_EQ(gUsos[2].volMesTomas[12], 12);
    // P2 has a 7 at the start of its last regular line, and the extra line "12" supplies this
    // level; P1 has 0 there and no extra line.
    EXPECT_EQ(gCentrales[2].cotaMinima, 12);
    // A1 gives two values only, so its factor falls back to 1.
    EXPECT_EQ(gAportaciones[1].factor, 1.0);
    // The line of A2 separates its values with two blanks and a tab, and both count as a single
    // separator.
    EXPECT_EQ(gAportaciones[2].columnaArchivo, 6);
    EXPECT_EQ(gAportaciones[2].factor, 1.25);
    EXPECT_EQ(gOpFactorApo, -1);
    // The flat element list: U1 (no pumping entry), U2, its intake, plants, inflows.
    EXPECT_EQ(gListaElementos[2].clase, 8);
    // Intakes follow their demand in the list and carry a negative number; this one is intake 1 of
    // demand 2.
    EXPECT_EQ(gListaElementos[3].numero, -21);
}

// A plant's node 0 is the side not yet joined, as the save writes a plant placed and
// not joined: no warning. One node for both sides is damage, told in the planner's
// language.
TEST_F(LecturaFis, NudosDeUnaCentral) {
    struct Caso {
        const char* nudos;
        bool avisa;
    };
    const Caso casos[] = {{"0 0", false}, {"5 0", false}, {"0 5", false}, {"5 6", false}, {"5 5", true}};
    // In the order of gIdioma, which starts at 1, hence the idioma - 1 below.
    const std::string avisos[] = {"El nudo inicial o final de la central 1 en el archivo físico es incorrecto.",
                                  "The start or end node of plant 1 in the physical data file is wrong.",
                                  "O nó inicial ou final da central 1 no arquivo físico está incorreto."};
    for (const Caso& c : casos)
        for (std::int16_t idioma : {1, 2, 3}) {
            SCOPED_TRACE(std::string(c.nudos) + ", language " + std::to_string(idioma));
            // Both resets are needed in each round: the message count below would otherwise
            // include warnings of earlier rounds.
            pReiniciarCaso();
            interaccion.pLimpiar();
            gIdioma = idioma;
            const bool leido = fLeer({"'T'", "5 2000", "0 0 5 0 0", "'S'", "8 0 0 0 0 0 0 0 0 1 0 0 0 0 1 0", "'P1'",
                                      std::string(c.nudos) + " 0 10 1 0", kDoce, "0 50 0.002"});
            // Put back before the assertions, because a failing ASSERT leaves the test at once and
            // would skip it.
            gIdioma = 1;
            ASSERT_TRUE(leido) << (textos().empty() ? "" : textos().back());
            if (!c.avisa) {
                EXPECT_TRUE(textos().empty()) << textos().front();
                continue;
            }
            ASSERT_EQ(textos().size(), 1u);
            EXPECT_EQ(textos()[0], avisos[idioma - 1]);
            EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Exclamacion);
        }
}

TEST_F(LecturaFis, LasTablasSeProtegenYUnFalloNoDejaNadaAMedias) {
    // Valid opening lines shared by the failing files, so that each fault lies in what `resto`
    // adds.
    const std::vector<std::string> cabecera = {"'T'", "5 2000", "0 0 5 0 0", "'S'"};
    const std::vector<std::string> uso = {"'U1'", kDoce, "0 0 0 0 0 0 0", "0 0 0 0 0 0"};
    // `esperado` is a fragment that the single error message must contain, and it also labels the
    // round in the output.
    struct Caso {
        std::vector<std::string> resto;
        std::string esperado;
    };
    // Each file breaks one rule: too many intakes, a negative count, a negative intake count, a
    // count above the 16-bit limit of 32767, 11 points in a table, a word in place of a number, an
    // early end, and a reservoir at node 12 when the counts line starts with 9.
    const std::vector<Caso> casos = {
        {{"8 0 0 0 0 0 0 0 1 0 0 0 0 0 1 0", uso[0], uso[1], uso[2], uso[3], "7"}, "uso 1"},
        {{"8 0 0 0 0 0 0 0 -1 0 0 0 0 0 1 0"}, "gNumUsos es negativo (-1)"},
        {{"8 0 0 0 0 0 0 0 1 0 0 0 0 0 1 0", uso[0], uso[1], uso[2], uso[3], "-2"}, "-2"},
        {{"8 0 0 0 0 0 0 0 40000 0 0 0 0 0 1 0"}, "40000"},
        {{"8 0 0 0 0 0 1 0 0 0 0 0 0 0 1 0", "'C5'", "1 2", "1 2", "11"}, "11"},
        {{"8 0 0 0 0 0 0 0 1 0 0 0 0 0 1 0", uso[0], uso[1], "0 x 0 0 0 0 0"}, "\"x\""},
        {{"8 0 0 0 0 0 0 0 1 0 0 0 0 0 1 0", uso[0]}, "termina"},
        {{"9 1 0 0 0 0 0 0 0 0 0 0 0 0 1 0", "'E'", "12 1 0 0"}, "12"},
    };
    for (const auto& caso : casos) {
        pReiniciarCaso();
        interaccion.pLimpiar();
        // Marks a case already loaded. A failed read must leave both values alone, even when the
        // fault comes long after the title and the counts were read.
        gTituloCaso = "Anterior";
        gNumEmbalses = 3;
        auto l = cabecera;
        l.insert(l.end(), caso.resto.begin(), caso.resto.end());
        // Sixty spare lines keep the reader from running out of file, so the failure can only come
        // from the bad value; the "termina" case is left short on purpose.
        if (caso.esperado != "termina") l.insert(l.end(), 60, kDoce);
        EXPECT_FALSE(fLeer(l)) << caso.esperado;
        ASSERT_EQ(textos().size(), 1u) << caso.esperado;
        EXPECT_NE(textos()[0].find(caso.esperado), std::string::npos) << textos()[0];
        EXPECT_EQ(gTituloCaso, "Anterior");
        EXPECT_EQ(gNumEmbalses, 3);
        // Still 0 from the reset, although some of these files announce one demand before they
        // fail.
        EXPECT_EQ(gNumUsos, 0);
    }
    pReiniciarCaso();
    interaccion.pLimpiar();
    // A path that does not exist gives a message with the path and a false result, not an
    // exception.
    gArchFisico = (carpeta / "no-existe.rhs").string();
    EXPECT_FALSE(pLeerArchFis());
    EXPECT_EQ(textos().at(0), fTexto(1557) + gArchFisico);
}

TEST_F(LecturaFis, EsquemaDeFueraConvierteLosNombresDeConductos) {
    // Must be set before the read, since it is consulted while the names are converted.
    gTipoEsquema = "re2";
    std::vector<std::string> l = {"'T'", "5 2000", "0 0 5 0 0", "'S'", "2 1 0 1 0 0 0 0 0 0 0 0 0 0 1 0",
                                  "'Présa'", "1 1 0 0", "1", "0 0 0 0 0", "10", "20", kDoce, kDoce, kCeros,
                                  kDiez, kDiez, kDiez, kCeros,
                                  "'Ca‚nal é'", "1 2 1", kCeros + " 0", kDoce, "0 0 0 0 0"};
    ASSERT_TRUE(fLeer(l)) << (textos().empty() ? "" : textos().back());
    // The é of a reservoir name stays as it is under the same scheme; only the conduit name below
    // changes.
    EXPECT_EQ(gEmbalses[1].nombre, "Présa");
    // Each character is converted once: ‚ becomes é and stops there, while the é already in the
    // file becomes Ú. Feeding the result through again would give "CaÚnal Ú".
    EXPECT_EQ(gCondu2[1].nombre, "Caénal Ú");
    // The element list must carry the converted name too; the conduit comes second, after the
    // reservoir.
    EXPECT_EQ(gListaElementos[2].nombre, "Caénal Ú");
}

TEST_F(PruebaVelk, ConversionDeCaracteres) {
    std::string nombre;
    // The pairs agree with code page 850 bytes read as Windows-1252: byte 0xA0, for example, is á
    // in the first and a no-break space in the second. Accented letters that are already right
    // pass unchanged, and the text after the closing apostrophe is dropped.
    pLimpiarNombre("'Ö à ¥ µ \xC2\x90 § ¢ ¡ £ \xC2\xA0 ¤ ‚ é áéíóúñÁÉÍÓÚÑ'  resto", nombre);
    EXPECT_EQ(nombre, "Í Ó Ñ Á É º ó í ú á ñ é é áéíóúñÁÉÍÓÚÑ");
    // Row 12 only while an outside scheme is read, each character once.
    std::string c = "‚é";
    fConvertirCaracteres(c);
    EXPECT_EQ(c, "éé");
    // In code page 850 the byte of é is Ú, so é is ambiguous and is converted only under this
    // setting.
    gTipoEsquema = "re2";
    c = "‚é";
    fConvertirCaracteres(c);
    EXPECT_EQ(c, "éÚ");
    EXPECT_TRUE(interaccion.mostrados.empty());
    // There is no closing apostrophe, so the name runs to the end of the text. The characters {
    // and ¿ have no replacement: they stay in the name, and each is reported by its code, 123 and
    // 191.
    pLimpiarNombre("'a{b¿", nombre);
    EXPECT_EQ(nombre, "a{b¿");
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Nuevo caracter a reemplazar, nro  123");
    EXPECT_EQ(interaccion.mostrados[1].texto, "Nuevo caracter a reemplazar, nro  191");
}

TEST_F(PruebaVelk, AcentosDeEsquemasDeFuera) {
    gNumElemLista = 1;
    // Sized before use; index 1 is the first element, as in the other tables.
    gListaElementos.redim(1);
    gListaElementos[1].nombre = "R\xC2\xA0o ‚ ¡ ¢ £ §";
    pAcentosADos();
    EXPECT_EQ(gListaElementos[1].nombre, "Ráo é í ó ú º");
}

TEST(Separadores, PorBlancosApostrofosYComillas) {
    // The long tail of blanks adds no fourth value, so slot 4 keeps what it had before the call.
    std::string texto = "  1.5   2  3 " + std::string(20, ' ');
    Arreglo<std::string> t(4);
    t[4] = "previo";
    pSepararPorBlancos(texto, 4, t);
    // The splitter leaves one blank in front of each value, even after a run of several; callers
    // that need the bare value have to trim it.
    EXPECT_EQ(t[1], " 1.5");
    EXPECT_EQ(t[2], " 2");
    EXPECT_EQ(t[3], " 3");
    EXPECT_EQ(t[4], "previo");
    // The same splitter fills a numeric array, converting each value as it goes.
    Arreglo<double> v(12);
    std::string mensual = "1  2     3 4 5 6 7 8 9 10 11 12" + std::string(10, ' ');
    pSepararPorBlancos(mensual, 12, v);
    for (long m = 1; m <= 12; ++m) EXPECT_EQ(v[m], m);

    Arreglo<std::string> a(4);
    pSepararEntreApostrofos("'Canal Alto' 123.45 2 1", 4, a);
    // The opening apostrophe stays in the first piece and only the closing one is removed.
    EXPECT_EQ(a[1], "'Canal Alto");
    EXPECT_EQ(a[2], "123.45");
    EXPECT_EQ(a[3], "2");
    EXPECT_EQ(a[4], "1");
    Arreglo<std::string> b(2);
    // No blank after the closing apostrophe: the quote alone separates the name from the number.
    pSepararEntreApostrofos("'Canal Alto'99.50", 2, b);
    EXPECT_EQ(b[1], "'Canal Alto");
    EXPECT_EQ(b[2], "99.50");

    Arreglo<std::string> c(3);
    // Asked for two pieces, it stops after the second, and slot 3 stays empty although a third
    // quoted text follows.
    pSepararEntreComillas("\"Serie 1\" , \"Río\" \"x\"", 2, c);
    EXPECT_EQ(c[1], "Serie 1");
    EXPECT_EQ(c[2], "Río");
    EXPECT_EQ(c[3], "");
}

// The plain cut of a line gives what the blank splitter gives after the padding of
// `fTokens` (its values without the blank before them), and refuses every line that
// is not plain.
TEST(Separadores, CorteSimpleComoElSeparadorPorBlancos) {
    auto fPorBlancos = [](std::string linea, long n) {
        // Adds three blanks at the end, but never pads beyond 3000 characters: a line of 2999 gets
        // one blank, and one of 3001 is left as it is.
        linea.resize(std::max(linea.size(), std::min<std::size_t>(linea.size() + 3, 3000)), ' ');
        Arreglo<std::string> t(n);
        pSepararPorBlancos(linea, static_cast<std::int16_t>(n), t);
        return t;
    };
    std::vector<std::string> lineas = {"1", "12", "1 2", "0 0 0 0 0", "93.897 94.500 93.897", "a b c d e f g",
                                       "-1.5e3 x,y 'q' 7.", "1 22 333 4444 55555 666666"};
    // A fixed seed makes the same 3000 lines in each run, so a failure can be repeated.
    std::uint32_t semilla = 12345;
    auto fAzar = [&](std::uint32_t tope) {
        semilla = semilla * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so they are shifted out
        // before the remainder is taken.
        return (semilla >> 8) % tope;
    };
    // Has no blank, so the generated lines are plain: values of 1 to 9 characters with single
    // blanks between them.
    const std::string letras = "0123456789.-+eEx,'\"";
    for (int k = 0; k < 3000; ++k) {
        std::string l;
        const auto valores = 1 + fAzar(30);
        for (std::uint32_t v = 0; v < valores; ++v) {
            if (v) l += ' ';
            for (auto c = 1 + fAzar(9); c > 0; --c) l += letras[fAzar(static_cast<std::uint32_t>(letras.size()))];
        }
        lineas.push_back(l);
    }
    // Around the length the splitter's buffer holds.
    for (std::size_t largo : {2994u, 2995u, 2996u, 2997u, 2998u, 2999u, 3000u, 3001u}) {
        // Adds " 7" while two characters still fit, then one more "7" if needed to reach the exact
        // length; for 2994 the last value is therefore "77".
        std::string l;
        while (l.size() < largo) l += l.empty() ? "7" : (l.size() + 2 <= largo ? " 7" : "7");
        lineas.push_back(l);
    }
    long cortadas = 0;
    for (const auto& l : lineas)
        for (long n : {0L, 1L, 2L, 3L, 12L, 13L, 40L, l.size() > 1000 ? 1100L : 31L}) {
            // One slot more than n because values start at 1. The "previo" filling shows whether
            // the cut really empties the slots for which the line has no value. The views point
            // into `l`, which must outlive them.
            std::vector<std::string_view> v(static_cast<std::size_t>(n) + 1, "previo");
            if (!fCortarLineaSimple(l, n, v.data())) {
                // A plain line may be refused only when its padding would pass 3000 characters,
                // that is, from 2998 on.
                EXPECT_GT(l.size() + 3, 3000u) << l;
                continue;
            }
            ++cortadas;
            const auto t = fPorBlancos(l, n);
            for (long k = 1; k <= n; ++k) {
                ASSERT_EQ(v[k].empty(), t[k].empty()) << l << " n=" << n << " k=" << k;
                ASSERT_EQ(std::string(v[k]), fRecortar(t[k])) << l << " n=" << n << " k=" << k;
            }
        }
    // Makes sure the comparison above ran at least once.
    EXPECT_GT(cortadas, 0);
    // Lines that are not plain take the splitter's own way.
    for (const char* l : {"", " 1 2", "1 2 ", "1  2", "1\t2", "1 2\xE9", "  "}) {
        std::string_view v[4];
        EXPECT_FALSE(fCortarLineaSimple(l, 3, v)) << l;
    }
}

// The reader walks the bytes of a file as they are: its lines are those of the file
// split at CR, LF or CR LF and decoded, whatever the line ends, a byte-order mark
// or a last line without an end; the characters left are counted on the decoded
// text.
TEST_F(PruebaVelk, LectorRecorreLosBytesComoLasLineasDecodificadas) {
    // Covers mixed line ends, empty lines in the middle, a byte-order mark, an empty file, and
    // bytes above 127 that grow when decoded.
    const std::string casos[] = {
        "a\r\nb\r\n", "a\nb", "a\rb\r\n\r\nc", "\xEF\xBB\xBF'T\xEDtulo'\r\n1 2\r\n", "", "\r\n", "x",
        "1 2 3\r\n'R\xEDo \x80'\n4\xE9 5\r\r\n\n7",
    };
    for (const std::string& bytes : casos) {
        std::vector<std::string> esperadas = fPartirLineas(bytes);
        for (auto& l : esperadas) l = fDe1252(l);
        // Two readers over the same content, one on the raw bytes and one on lines already
        // decoded, must agree at each step.
        LectorArchFis r(bytes, false, "/c.rhs", true);
        LectorArchFis desdeLineas(esperadas, false, "/c.rhs");
        for (std::size_t i = 0; i < esperadas.size(); ++i) {
            std::size_t resto = 0;
            // Each line counts its decoded UTF-8 length plus one for its end, whatever the file
            // has there: "a\nb" starts at 4, though it has three bytes and no last line end.
            for (std::size_t k = i; k < esperadas.size(); ++k) resto += esperadas[k].size() + 1;
            ASSERT_FALSE(r.fAlFinal()) << bytes;
            EXPECT_EQ(r.fLineasRestantes(), static_cast<long>(esperadas.size() - i)) << bytes;
            EXPECT_EQ(r.fCaracteresRestantes(), resto) << bytes;
            EXPECT_EQ(desdeLineas.fCaracteresRestantes(), resto) << bytes;
            // The remaining counts are checked before this call because it moves the reader to the
            // next line.
            EXPECT_EQ(r.fLineaEntera(), esperadas[i]) << bytes;
            EXPECT_EQ(desdeLineas.fLineaEntera(), esperadas[i]) << bytes;
        }
        EXPECT_TRUE(r.fAlFinal()) << bytes;
        EXPECT_EQ(r.fLineasRestantes(), 0);
        EXPECT_EQ(r.fCaracteresRestantes(), 0u);
    }
    // Values read within a line: the characters left start after them, decoded.
    LectorArchFis r(std::string("1 \xE9\xE9 2\r\n3\r\n"), false, "/c.rhs", true);
    EXPECT_EQ(r.fReal(), 1);
    // The blank behind the 1 is already consumed: "éé 2" takes 6 bytes in UTF-8, its line end 1,
    // and "3" with its end 2, so 9 are left.
    EXPECT_EQ(r.fCaracteresRestantes(), std::string("\xC3\xA9\xC3\xA9 2").size() + 1 + 2);
    // Gives only what is left of a line already begun, then moves on, so the next read finds the
    // 3.
    EXPECT_EQ(r.fLineaEntera(), "éé 2");
    EXPECT_EQ(r.fEntero16(), 3);
}

// A value that is not a number is named as the file reads (decoded), on its line;
// names with characters to convert or to tell still go through the clean-up.
TEST_F(PruebaVelk, LectorNombraElValorDecodificadoYLimpiaLosNombres) {
    // The reads: r a real, e a 16-bit integer, m a monthly line.
    struct Caso {
        // Raw Windows-1252 bytes, while `mensaje` is UTF-8 text, so a bad value has to be decoded
        // before it is quoted.
        std::string bytes;
        const char* lecturas;
        std::string mensaje;
    } casos[] = {
        {"1\r\n2 3\xE9\r\n", "rer", "línea 2: se esperaba un número en lugar de \"3é\"."},
        {"1 2 3 4 5 6 7 8 9 1\xE9 11 12\r\n", "m", "línea 1: se esperaba un número en lugar de \"1é\"."},
        {"1\t2 3  4 5 6 7 8 9 x 11 12\r\n", "m", "línea 1: se esperaba un número en lugar de \"x\"."},
        {"1 2 3 4 5 6 7 8 9 x 11 12\r\n", "m", "línea 1: se esperaba un número en lugar de \"x\"."},
        {"\r\n99999\r\n", "e", "línea 2: el valor 99999 no cabe en un entero de 16 bits."},
        {"1 2\r\n", "rrr", "línea 2: el archivo termina antes de lo esperado."},
    };
    for (const auto& c : casos) {
        LectorArchFis r(c.bytes, false, "/c.rhs", true);
        try {
            for (const char* l = c.lecturas; *l; ++l) {
                // Only a target for pMensual; its contents are not checked, since each sequence
                // has to end in an exception.
                tMeses m;
                if (*l == 'r') r.fReal();
                if (*l == 'e') r.fEntero16();
                if (*l == 'm') r.pMensual(m);
            }
            // Reached only if all the reads went through without an error.
            ADD_FAILURE() << c.bytes;
        } catch (const ErrorArchFis& e) {
            EXPECT_EQ(std::string(e.what()), "Error en el archivo /c.rhs\n" + c.mensaje);
        }
    }
    // Each name takes a whole line: the x behind the first one is dropped and does not show up in
    // the next read.
    LectorArchFis r(std::string("'R\xEDo Alto' x\r\n'Canal'\r\n'a{b'\r\nBare\r\n"), false, "/c.rhs", true);
    EXPECT_EQ(r.fNombre(), "Río Alto");
    EXPECT_EQ(r.fNombreConducto(), "Canal");
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(r.fNombre(), "a{b");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Nuevo caracter a reemplazar, nro  123");
    // The first character is removed without being compared to an apostrophe, so an unquoted name
    // loses its first letter.
    EXPECT_EQ(r.fNombre(), "are");
}

}  // namespace
}  // namespace velk
