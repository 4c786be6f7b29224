#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/case/companeros.h"
#include "core/case/tablas.h"
#include "core/runs/riesgo.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using PruebaGeneral = prueba::PruebaVelk;

TEST_F(PruebaGeneral, ElArchivoDeRiesgoEscritoPasaElChequeoDeLosGrupos) {
    // The demonstration case with risk runs on: its intakes (priorities 2, 2, 1, 3)
    // and its plant (4) give the groups the general definitions list, 0, 1, 2 and 3;
    // accepted, the risk data holds those four, and the save writes them. "Guardar
    // como" into another folder shows the general definitions, which check the risk
    // data against the scheme (text 1486): no mismatch, nor when the copy is opened
    // again. A risk file with one group less does not match.
    const auto caso = carpeta / "caso";
    prueba::pCopiarCasoDemostracion(caso);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 5;
    gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
    gAnioIniRiesgo = gAnioInicial;
    gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 1);
    // Shown and accepted: the groups built, the listed ones kept as the risk data's.
    pArmarGruposIso();
    ASSERT_EQ(gNumGruposIsoDistintos, 4);
    gNumGruposIsoRiesgo = gNumGruposIsoDistintos;
    gModificado = -1;
    ASSERT_EQ(fGuardarCasoEn((caso / "Cuenca.rhs").generic_string()), ResultadoGuardar::Guardado);
    ASSERT_TRUE(std::filesystem::exists(caso / "Cuenca.rsk"));
    int avisos = 0;
    ServiciosGuardar sv = fServiciosGuardar();
    // Shown (the check), then accepted (the groups built).
    sv.fDefinicionesGenerales = [&avisos] {
        if (fGruposIsoNoCoinciden()) ++avisos;
        pArmarGruposIso();
        return true;
    };
    const auto otra = carpeta / "otra";
    std::filesystem::create_directories(otra);
    ASSERT_EQ(fGuardarComoEn((otra / "Cuenca.rhs").generic_string(), "rhs", true, sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(avisos, 0);
    const auto abrirOtra = [&] {
        pCerrarCaso();
        EXPECT_TRUE(fAbrirCaso((otra / "Cuenca.rhs").generic_string()));
        EXPECT_EQ(gOpRiesgo, -1);
        EXPECT_FALSE(fGruposIsoNoCoinciden());  // as read, before the groups are built again
        pArmarGruposIso();
    };
    abrirOtra();
    EXPECT_EQ(gNumGruposIsoRiesgo, 4);
    EXPECT_FALSE(fGruposIsoNoCoinciden());
    // One group less in the risk file (its count, group and coefficient).
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(otra / "Cuenca.rsk", bytes));
    auto lineas = fPartirLineas(bytes);
    ASSERT_GT(lineas.size(), 6u);
    ASSERT_EQ(fRecortar(lineas[3]), "4");
    lineas[3] = " 3 ";
    for (int l : {4, 5}) lineas[static_cast<std::size_t>(l)] = lineas[static_cast<std::size_t>(l)].substr(
        0, fRecortarDerecha(lineas[static_cast<std::size_t>(l)]).rfind(' ') + 1);
    std::string nuevo;
    for (const auto& l : lineas) nuevo += l + "\r\n";
    ASSERT_TRUE(fEscribirBytes(otra / "Cuenca.rsk", nuevo));
    pCerrarCaso();
    ASSERT_TRUE(fAbrirCaso((otra / "Cuenca.rhs").generic_string()));
    ASSERT_EQ(gNumGruposIsoRiesgo, 3);
    EXPECT_TRUE(fGruposIsoNoCoinciden());
    // The same with the option switched off and on again (the risk data read then).
    EXPECT_EQ(fCambiarOpcionRiesgo(false), 0);
    EXPECT_EQ(fCambiarOpcionRiesgo(true), -1);
    ASSERT_EQ(gNumGruposIsoRiesgo, 3);
    EXPECT_TRUE(fGruposIsoNoCoinciden());
    // Accepted: the risk data take the listed groups.
    pArmarGruposIso();
    EXPECT_EQ(gNumGruposIsoRiesgo, 4);
    EXPECT_FALSE(fGruposIsoNoCoinciden());
}

TEST_F(PruebaGeneral, FiltrosDeTeclas) {
    std::string t;
    EXPECT_FALSE(fTeclaCampoGeneral(FiltroCampo::Anio, t, '3'));
    EXPECT_TRUE(fTeclaCampoGeneral(FiltroCampo::Anio, t, '2'));
    t = "200";
    EXPECT_TRUE(fTeclaCampoGeneral(FiltroCampo::Anio, t, '5'));
    t = "2005";
    EXPECT_FALSE(fTeclaCampoGeneral(FiltroCampo::Anio, t, '1'));
    EXPECT_FALSE(fTeclaCampoGeneral(FiltroCampo::Anio, t, 8));
    EXPECT_EQ(t, "200");
    t.clear();
    EXPECT_FALSE(fTeclaCampoGeneral(FiltroCampo::Anios, t, 8));
    EXPECT_EQ(t, "");
    t = "12";
    EXPECT_TRUE(fTeclaCampoGeneral(FiltroCampo::Anios, t, '3'));
    t = "123";
    EXPECT_FALSE(fTeclaCampoGeneral(FiltroCampo::Anios, t, '3'));
    EXPECT_FALSE(fTeclaCampoGeneral(FiltroCampo::Anios, t, 'a'));
    // Every key that can belong to a number reaches the field, whatever it holds: the
    // rule reads or refuses the whole text when the field is left. The digit limits
    // count the digits before anything else typed.
    struct Caso {
        FiltroCampo filtro;
        const char* texto;
        char tecla;
        bool pasa;
    };
    const Caso casos[] = {
        {FiltroCampo::Decimal, "0.5", '.', true}, {FiltroCampo::Decimal, "0.5", ',', true},
        {FiltroCampo::Decimal, "0.5", '7', true}, {FiltroCampo::Decimal, "0.5", '\b', true},
        {FiltroCampo::Decimal, "", '-', true},    {FiltroCampo::Decimal, "1", 'e', true},
        {FiltroCampo::Decimal, "1", 'a', false},  {FiltroCampo::Decimal, "1", ' ', false},
        {FiltroCampo::Anios, "2.", '.', true},    {FiltroCampo::Anios, "", '.', true},
        {FiltroCampo::Anios, "1", 'e', true},     {FiltroCampo::Anios, "1e", '3', true},
        {FiltroCampo::Anios, "", '-', true},      {FiltroCampo::Anios, "999.", '5', true},
        // A year holds digits only: in an empty box 1 or 2, four digits at most.
        {FiltroCampo::Anio, "", '.', false},      {FiltroCampo::Anio, "2005", ',', false},
        {FiltroCampo::Anio, "", '-', false},      {FiltroCampo::Anio, "", 'e', false},
        {FiltroCampo::Anio, "200", '.', false},   {FiltroCampo::Anio, "200", '5', true},
        {FiltroCampo::Anio, "", '5', false},      {FiltroCampo::Anio, "2005", '1', false},
    };
    for (const Caso& c : casos) {
        std::string texto = c.texto;
        EXPECT_EQ(fTeclaCampoGeneral(c.filtro, texto, c.tecla), c.pasa) << c.texto << " " << c.tecla;
    }
}

// The digits of a field, counted on its whole part whatever was typed or pasted after
// the point; where the comma groups thousands, its commas are no point.
TEST_F(PruebaGeneral, CifrasDeUnCampo) {
    struct Caso {
        int idioma;
        FiltroCampo filtro;
        const char* texto;
        bool cabe;
    };
    const Caso casos[] = {
        {1, FiltroCampo::Anios, "999", true},      {1, FiltroCampo::Anios, "999.0", true},
        {1, FiltroCampo::Anios, "999,000", true},  {1, FiltroCampo::Anios, " 99", true},
        {1, FiltroCampo::Anios, "", true},         {1, FiltroCampo::Anio, "2005.0", true},
        {1, FiltroCampo::Decimal, "123456", true}, {2, FiltroCampo::Anios, "99.5", true},
        {1, FiltroCampo::Anios, "1000", false},    {1, FiltroCampo::Anios, "9999.0", false},
        {1, FiltroCampo::Anios, "0999", false},    {2, FiltroCampo::Anios, "1,000", false},
        {1, FiltroCampo::Anio, "19900", false},    {1, FiltroCampo::Anio, "20050.0", false},
    };
    for (const Caso& c : casos) {
        gIdioma = static_cast<std::int16_t>(c.idioma);
        EXPECT_EQ(fCabeEnCampo(c.filtro, c.texto), c.cabe) << c.texto << " " << c.idioma;
    }
    gIdioma = 1;
}

TEST_F(PruebaGeneral, FormasDeLosNumeros) {
    std::string t = "x";
    ASSERT_TRUE(fTextoParticionAnios(5, t));
    EXPECT_EQ(t, " 5");
    ASSERT_TRUE(fTextoParticionAnios(12, t));
    EXPECT_EQ(t, "12");
    EXPECT_FALSE(fTextoParticionAnios(100, t));
    ASSERT_TRUE(fTextoParticionPeriodos(3, t));
    EXPECT_EQ(t, "  3");
    ASSERT_TRUE(fTextoParticionPeriodos(12, t));
    EXPECT_EQ(t, " 12");
    ASSERT_TRUE(fTextoParticionPeriodos(0, t));
    EXPECT_EQ(t, "   ");
    EXPECT_EQ(fTextoProductoParticion(" 5", " 12"), " 60");
    // Read while typed by the boxes' field: what it refuses counts 0, never a number
    // cast beyond its width.
    for (const char* refusado : {"1e400", "1e", "2.5", "99999999"})
        EXPECT_EQ(fTextoProductoParticion(refusado, " 12"), fTextoProductoParticion("0", " 12")) << refusado;
}

TEST_F(PruebaGeneral, MesesDelPeriodoDeRiesgo) {
    int pos[] = {0, 2, 3, 11};
    std::int16_t meses[] = {10, 12, 1, 9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fPosicionMesRiesgo(meses[i], 10, 12), pos[i]);
        EXPECT_EQ(fMesDePosicion(pos[i], 9, 12), meses[i]);  // October at position 9 of the calendar list
    }
    EXPECT_EQ(fPosicionMesRiesgo(2, 4, 12), 10);
    EXPECT_EQ(fPosicionMesRiesgo(4, 4, 12), 0);
    EXPECT_FALSE(fPeriodoRiesgoCorrecto(1990, 3, 1990, 1));
    EXPECT_TRUE(fPeriodoRiesgoCorrecto(1990, 11, 1991, 2));
    EXPECT_TRUE(fPeriodoRiesgoCorrecto(2003, 3, 2003, 3));
    EXPECT_FALSE(fPeriodoRiesgoCorrecto(2003, 3, 2002, 5));
}

TEST_F(PruebaGeneral, NombresDeArchivos) {
    EXPECT_EQ(fNombreArchivoSalida("/c/Rio/Resumen.opt"), "SalRES.wri");
    EXPECT_EQ(fNombreArchivoSalida("/c/Rio/Result.opt"), "SalANU.wri");
    EXPECT_EQ(fNombreArchivoSalida("/c/Rio/resumen.opt"), "resumen.opt");
    EXPECT_EQ(fEtiquetaArchivo("/c/Casos/Rio/Apo.apo", "/c/Casos/Rio/"), "Apo.apo");
    EXPECT_EQ(fEtiquetaArchivo("/c/Casos/Otro/Apo.apo", "/c/Casos/Rio/"), "/Otro/Apo.apo");
    EXPECT_EQ(fEtiquetaArchivo("/c/Casos/Rio/sub/Apo.apo", "/c/Casos/Rio/"), "/sub/Apo.apo");
    EXPECT_EQ(fEtiquetaArchivo("d:/x/Apo.apo", "/c/Casos/Rio/"), "Apo.apo");
}

}  // namespace
}  // namespace velk
