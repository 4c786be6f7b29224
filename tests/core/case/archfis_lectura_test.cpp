#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

const std::string kDoce = "1 2 3 4 5 6 7 8 9 10 11 12";
const std::string kCeros = "0 0 0 0 0 0 0 0 0 0 0 0";
const std::string kDiez = "0 0 0 0 0 0 0 0 0 0";

class LecturaFis : public PruebaVelk {
protected:
    // Writes the lines (UTF-8) as a Windows-1252 file and reads it.
    bool fLeer(const std::vector<std::string>& lineas) {
        const auto ruta = carpeta / "caso.rhs";
        EXPECT_TRUE(fEscribirLineas(ruta, lineas));
        gArchFisico = ruta.string();
        gEsquemaPropio = "NO";
        return pLeerArchFis();
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> r;
        for (const auto& m : interaccion.mostrados) r.push_back(m.texto);
        return r;
    }
};

// A reservoir and conduits of types 1, 2 and 4; the horizon line gives the first month 4.
std::vector<std::string> fLineasEmbalsesYConductos() {
    return {
        "'Río Frío' ", "10 1990 4", "1 2 10 4 5", "'sub'", "3 1 1 1 0 1 0 0 0 0 0 0 0 0 1 0",
        // reservoir: evaporation only
        "'E1'", "1 1 0 0", "1", "0 0 0 0 0", "10", "20", kDoce, kDoce, kCeros, kDiez, kDiez, kDiez,
        "0   0  2.5 0 0 0 0 0 0 0 0 0",
        // conduit type 1: only the name and the annual volume; cost 40000
        "'Canal Alto' 55.5", "1 2 3 0 40000", kCeros + " 7.5", kDoce,
        // conduit type 2: minimum 5 above maximum 3 in month 7
        "'C2'", "2 3 1", "0 0 0 0 0 0 5 0 0 0 0 0 0", "9 9 9 9 9 9 3 9 9 9 9 9", "0 0 0 0 0",
        // conduit type 4: the volume right behind the closing quote, 2 points
        "'Canal Alto'12.50", "1 3 1 0 0", kCeros + " 0", kDoce, "100.00 90.00", "2",
        "1.5 2.5 7 7 7 7 7 7 7 7", "3 4 7 7 7 7 7 7 7 7"};
}

TEST_F(LecturaFis, LineaDelHorizonte) {
    // A third value above 0 is the first month; two values, or a third 0, leave it.
    struct Caso {
        const char* linea;
        std::int16_t mes;
    } casos[] = {{"10 1990 4", 4}, {"10 1990", 7}, {"10 1990 0", 7}, {"10 1990 12", 12}};
    for (const auto& c : casos) {
        auto l = fLineasEmbalsesYConductos();
        l[1] = c.linea;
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
    EXPECT_EQ(gEmbalses[1].tipoPerdidas, 2);
    EXPECT_EQ(gEmbalses[1].evaporacionMes[3], 2.5);
    EXPECT_EQ(gEmbalses[1].evaporacionMes[4], 0);
    EXPECT_EQ(gEmbalseDeNudo[1], 1);
    EXPECT_EQ(gCondu1[1].nombre, "Canal Alto");
    EXPECT_EQ(gCondu1[1].volMaxAnual, 55.5);
    EXPECT_EQ(gCondu1[1].indicadorAlarma, 0);
    EXPECT_EQ(gCondu1[1].modoIndicador, 0);
    EXPECT_EQ(gCondu1[1].coste, 32000);
    EXPECT_EQ(gCondu1[1].falloAdmisible, 7.5);
    EXPECT_EQ(gCondu1[1].conVmin, 0);
    EXPECT_EQ(gCondu2[1].conVmin, 1);
    EXPECT_EQ(gCondu4[1].nombre, "Canal Alto");
    EXPECT_EQ(gCondu4[1].volMaxAnual, 12.5);
    EXPECT_EQ(gCondu4[1].tablaCotaVolumen[2][1], 2.5);
    EXPECT_EQ(gCondu4[1].tablaCotaVolumen[2][2], 4);
    EXPECT_EQ(gCondu4[1].tablaCotaVolumen[3][1], 0);  // beyond the point count
    EXPECT_EQ(gCondu4[1].embalseInicial, 1);
    EXPECT_EQ(gCondu4[1].embalseFinal, 0);
    ASSERT_EQ(textos().size(), 1u);
    EXPECT_EQ(textos()[0], "En la conducción tipo 2 nro. 1, en el mes 7 el Vmáx es inferior al Vmín.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
}

TEST_F(LecturaFis, UsosCentralesYAportaciones) {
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
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], fTexto(1566) + " 1" + fTexto(1567));
    EXPECT_EQ(t[1], "El nudo inicial o final de la central  1 en el archivo físico es incorrecto.");
    EXPECT_EQ(t[2], "La central 2 se abastece de un embalse y es absurdo que esté al pié de otro embalse.");
    EXPECT_EQ(gCuentasEspeciales[6], 0);
    EXPECT_EQ(gCuentasEspeciales[8], 1);
    EXPECT_EQ(gNumTomas, 1);
    EXPECT_EQ(gTomas[1].uso, 2);
    EXPECT_EQ(gTomas[1].nombre, "T21");
    EXPECT_EQ(gUsos[2].tomas[1].periodoIndicador, 0);
    EXPECT_DOUBLE_EQ(gUsos[2].tomas[1].coefPerdidas, 0.3);
    EXPECT_EQ(gUsos[2].volMes[13], 78);
    EXPECT_EQ(gUsos[2].volMesTomas[12], 12);
    EXPECT_EQ(gCentrales[2].cotaMinima, 12);
    EXPECT_EQ(gAportaciones[1].factor, 1.0);
    EXPECT_EQ(gAportaciones[2].columnaArchivo, 6);
    EXPECT_EQ(gAportaciones[2].factor, 1.25);
    EXPECT_EQ(gOpFactorApo, -1);
    // The flat element list: U1 (no pumping entry), U2, its intake, plants, inflows.
    EXPECT_EQ(gListaElementos[2].clase, 8);
    EXPECT_EQ(gListaElementos[3].numero, -21);
}

TEST_F(LecturaFis, LasTablasSeProtegenYUnFalloNoDejaNadaAMedias) {
    const std::vector<std::string> cabecera = {"'T'", "5 2000", "0 0 5 0 0", "'S'"};
    const std::vector<std::string> uso = {"'U1'", kDoce, "0 0 0 0 0 0 0", "0 0 0 0 0 0"};
    struct Caso {
        std::vector<std::string> resto;
        std::string esperado;
    };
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
        gTituloCaso = "Anterior";
        gNumEmbalses = 3;
        auto l = cabecera;
        l.insert(l.end(), caso.resto.begin(), caso.resto.end());
        if (caso.esperado != "termina") l.insert(l.end(), 60, kDoce);
        EXPECT_FALSE(fLeer(l)) << caso.esperado;
        ASSERT_EQ(textos().size(), 1u) << caso.esperado;
        EXPECT_NE(textos()[0].find(caso.esperado), std::string::npos) << textos()[0];
        EXPECT_EQ(gTituloCaso, "Anterior");
        EXPECT_EQ(gNumEmbalses, 3);
        EXPECT_EQ(gNumUsos, 0);
    }
    pReiniciarCaso();
    interaccion.pLimpiar();
    gArchFisico = (carpeta / "no-existe.rhs").string();
    EXPECT_FALSE(pLeerArchFis());
    EXPECT_EQ(textos().at(0), fTexto(1557) + gArchFisico);
}

TEST_F(LecturaFis, EsquemaDeFueraConvierteLosNombresDeConductos) {
    gTipoEsquema = "re2";
    std::vector<std::string> l = {"'T'", "5 2000", "0 0 5 0 0", "'S'", "2 1 0 1 0 0 0 0 0 0 0 0 0 0 1 0",
                                  "'Présa'", "1 1 0 0", "1", "0 0 0 0 0", "10", "20", kDoce, kDoce, kCeros,
                                  kDiez, kDiez, kDiez, kCeros,
                                  "'Ca‚nal é'", "1 2 1", kCeros + " 0", kDoce, "0 0 0 0 0"};
    ASSERT_TRUE(fLeer(l)) << (textos().empty() ? "" : textos().back());
    EXPECT_EQ(gEmbalses[1].nombre, "Présa");
    EXPECT_EQ(gCondu2[1].nombre, "Caénal Ú");
    EXPECT_EQ(gListaElementos[2].nombre, "Caénal Ú");
}

TEST_F(PruebaVelk, ConversionDeCaracteres) {
    std::string nombre;
    pLimpiarNombre("'Ö à ¥ µ \xC2\x90 § ¢ ¡ £ \xC2\xA0 ¤ ‚ é áéíóúñÁÉÍÓÚÑ'  resto", nombre);
    EXPECT_EQ(nombre, "Í Ó Ñ Á É º ó í ú á ñ é é áéíóúñÁÉÍÓÚÑ");
    // Row 12 only while an outside scheme is read, each character once.
    std::string c = "‚é";
    fConvertirCaracteres(c);
    EXPECT_EQ(c, "éé");
    gTipoEsquema = "re2";
    c = "‚é";
    fConvertirCaracteres(c);
    EXPECT_EQ(c, "éÚ");
    EXPECT_TRUE(interaccion.mostrados.empty());
    pLimpiarNombre("'a{b¿", nombre);
    EXPECT_EQ(nombre, "a{b¿");
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Nuevo caracter a reemplazar, nro  123");
    EXPECT_EQ(interaccion.mostrados[1].texto, "Nuevo caracter a reemplazar, nro  191");
}

TEST_F(PruebaVelk, AcentosDeEsquemasDeFuera) {
    gNumElemLista = 1;
    gListaElementos.redim(1);
    gListaElementos[1].nombre = "R\xC2\xA0o ‚ ¡ ¢ £ §";
    pAcentosADos();
    EXPECT_EQ(gListaElementos[1].nombre, "Ráo é í ó ú º");
}

TEST(Separadores, PorBlancosApostrofosYComillas) {
    std::string texto = "  1.5   2  3 " + std::string(20, ' ');
    Arreglo<std::string> t(4);
    t[4] = "previo";
    pSepararPorBlancos(texto, 4, t);
    EXPECT_EQ(t[1], " 1.5");
    EXPECT_EQ(t[2], " 2");
    EXPECT_EQ(t[3], " 3");
    EXPECT_EQ(t[4], "previo");
    Arreglo<double> v(12);
    std::string mensual = "1  2     3 4 5 6 7 8 9 10 11 12" + std::string(10, ' ');
    pSepararPorBlancos(mensual, 12, v);
    for (long m = 1; m <= 12; ++m) EXPECT_EQ(v[m], m);

    Arreglo<std::string> a(4);
    pSepararEntreApostrofos("'Canal Alto' 123.45 2 1", 4, a);
    EXPECT_EQ(a[1], "'Canal Alto");
    EXPECT_EQ(a[2], "123.45");
    EXPECT_EQ(a[3], "2");
    EXPECT_EQ(a[4], "1");
    Arreglo<std::string> b(2);
    pSepararEntreApostrofos("'Canal Alto'99.50", 2, b);
    EXPECT_EQ(b[1], "'Canal Alto");
    EXPECT_EQ(b[2], "99.50");

    Arreglo<std::string> c(3);
    pSepararEntreComillas("\"Serie 1\" , \"Río\" \"x\"", 2, c);
    EXPECT_EQ(c[1], "Serie 1");
    EXPECT_EQ(c[2], "Río");
    EXPECT_EQ(c[3], "");
}

}  // namespace
}  // namespace velk
