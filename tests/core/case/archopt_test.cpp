#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "core/session/reiniciar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
using prueba::fRutaFuente;
namespace fs = std::filesystem;

std::string fLeer(const fs::path& ruta) {
    std::string b;
    fLeerBytes(ruta, b);
    return b;
}

std::vector<std::string> fLineas(const fs::path& ruta) { return fPartirLineas(fLeer(ruta)); }

void pEscribir(const fs::path& ruta, const std::string& texto) { ASSERT_TRUE(fEscribirBytes(ruta, texto)); }

class ArchOpt : public PruebaVelk {
protected:
    // A small optimisation case with every field the files carry, without drawing.
    void pConstruir() {
        gModo = "Opti";
        gTipoEsquema = "rho";
        gEsquemaPropio = "NO";
        gCarpetaCaso = carpetaTexto();
        gArchFisico = carpetaTexto() + "Caso.rho";
        gConDatAdi = true;
        gTituloCaso = "Río Frío";
        gSubtituloCaso = "O'Brien's case";
        gParticionOpti[0] = 2;
        gParticionOpti[1] = 3;
        gAnioInicial = 1990;
        for (long c = 1; c <= 4; ++c) gValoresControl[c] = static_cast<std::int16_t>(c);
        gCoefK[0] = 1.5;
        gCoefK[1] = 0.25;
        gCoefK[2] = 3;
        gNumEmbalses = 1;
        gNumAportaciones = 3;
        gNumCondu1 = 2;
        gNumUsos = 3;
        gNumRetornos = 1;
        gNumNudosModelo = 4;
        pDimensionarElementosOpt();
        gNumNudosPorClase[10] = 5;  // network nodes drawn; none is final
        for (long i = 1; i <= 5; ++i) gTipoNudoRed(0, i) = 1;

        tEmbalse& e = gEmbalses[1];
        e.nombre = "Embalse 1";
        e.nudo = 1;
        for (long p = 1; p <= 12; ++p) {
            e.volMaxMes[p] = 1234.5;
            e.volMinMes[p] = p;
            e.evaporacionMes[p] = p == 7 ? 80 : 0;
        }
        for (long p = 1; p <= 10; ++p) {
            e.curva[p][2] = 10.0 * p;
            e.curva[p][3] = 0.5 * p;
        }
        e.volInicial = 12.5;
        e.prioridad = 3;
        e.tipoPerdidas = 2;

        gArchivosPrn[10] = carpetaTexto() + "Apo1.apo";  // inside the folder
        gArchivosPrn[11] = "/otra/carpeta/Apo2.apo";     // outside
        for (long i = 1; i <= 3; ++i) {
            gAportaciones[i].nombre = "Apo " + std::to_string(i);
            gAportaciones[i].nudoEntrada = static_cast<std::int16_t>(i);
            gAportaciones[i].factor = 0.5 * i;
        }

        tCondu1& c1 = gCondu1[1];
        c1.nombre = "Canal";
        c1.nudoInicial = 1;
        c1.nudoFinal = 2;
        c1.volMinMes[3] = 0.5;
        c1.volMaxMes[1] = 9;
        c1.prioridad = 2;
        c1.falloAdmisible = 7.5;
        c1.porcNivel[1] = 30;
        c1.porcNivel[2] = 60;
        c1.porcNivel[3] = 100;
        c1.porcNivel[4] = 100;
        tCondu1& c2 = gCondu1[2];
        c2.nombre = "Río";
        c2.nudoInicial = 2;
        c2.nudoFinal = 3;
        c2.indCoste = 2;
        for (long p = 1; p <= 12; ++p) gCostesMesCondu1(2, p) = 0.25 * p;

        const double anuales[] = {120, 0, 10};
        for (long d = 1; d <= 3; ++d) {
            tUso& u = gUsos[d];
            u.nombre = "Uso " + std::to_string(d);
            u.nudoTomaOpt = static_cast<std::int16_t>(d);
            u.volAnualOpt = anuales[d - 1];
            for (long p = 1; p <= 12; ++p) u.volMes[p] = anuales[d - 1] / 12;
            u.prioridadOpt = static_cast<std::int16_t>(d);
            u.porcVolNivel[1] = 30;
            u.porcVolNivel[2] = 60;
            u.porcVolNivel[3] = 100;
            u.criteriosFallo[1] = 20;
            u.criteriosFallo[6] = 2.5;
        }
        gUsos[1].retornoOpt = 1;
        gUsos[1].coefRetornoOpt = 0.3;
        gUsos[2].coefRetornoOpt = 0.7;  // no return element: becomes 0
        gRetornos[1].nombre = "Retorno";
        gRetornos[1].nudoEntrega = 4;

        // Listed demands: recharge only, both, only the second additional value.
        gUsos[1].acuiferoRecarga = 1;
        gUsos[1].accionRecarga = 1;
        gUsos[1].coefAdicional = 0.125;
        gUsos[2].acuiferoRecarga = 2;
        gUsos[2].acuiferoBombeo = 3;
        gUsos[2].accionBombeo = 1;
        gUsos[2].parametroBombeo = 2;
        gUsos[2].umbralBombeo = 1.5;
        gUsos[2].volMaxBombeo = 4;
        gUsos[3].valorAdicional2 = 2.25;
        gUsos[3].valorAdicional1 = 1.5;
        gUsos[3].indiceAdicional = 0;

        const std::int16_t tipos[] = {1, 2, 3, 4, 5, 6, 7, 11, 8, 101};
        gNumAcuiferos = 10;
        gAcuiferos.redim(gNumAcuiferos);
        for (long a = 1; a <= 10; ++a) {
            tAcuifero& q = gAcuiferos[a];
            pAjustarCeldas(q);
            q.nombre = "Acuífero " + std::to_string(a);
            q.tipo = tipos[a - 1];
            q.controlBombeos = 1;
            q.volUmbral = 2.5;
            q.volInicial = 3;
            q.alfa = 0.05;
            q.alfaManantial = 0.07;
            for (long p = 1; p <= 12; ++p) {
                q.volAforadoMes[p] = p;
                q.recargaLluviaMes[p] = 2 * p;
                q.alfaEvaporacionMes[p] = 0.01 * p;
                q.recargaHistoricaMes[p] = 3 * p;
            }
            q.volInicialNiveles[1] = 1;
            q.volInicialNiveles[3] = 3;
        }
        tAcuifero& q1 = gAcuiferos[1];
        q1.numCeldas = 2;
        q1.numAcciones = 1;
        q1.numSalidas = 1;
        q1.autovalores[1] = 0.1;
        q1.autovalores[2] = 0.2;
        q1.valoresCelda[1] = 5;
        q1.valoresCelda[2] = 6;
        q1.nombresAcciones[1] = "recarga";
        q1.coefAcciones(1, 1) = 0.5;
        q1.coefAcciones(2, 1) = 0.5;
        q1.nombresSalidas[1] = "bombeo";
        q1.coefSalidas(1, 1) = 1;
        q1.coefSalidas(2, 1) = 2;
        gAcuiferos[6].numGruposOmitidos = 2;
        tAcuifero& q7 = gAcuiferos[7];
        q7.numCeldas = 2;
        q7.numAcciones = 1;
        q7.alfaCeldas[1] = 0.1;
        q7.alfaCeldas[2] = 0.2;
        q7.volInicialCeldas[1] = 4;
        q7.volInicialCeldas[2] = 5;
        q7.nombresAcciones[1] = "recarga lejos";
        q7.coefAcciones(1, 1) = 0.25;
        q7.coefAcciones(1, 2) = 0.75;
        gAcuiferos[8].alfaEvaporacionMes[14] = 0.5;  // the second extra value of model 11
        gAcuiferos[10].archivoDatos = "Acuif.dat";
    }

    // Reads `ruta` as the open case of the test's folder.
    bool fReleer(const std::string& ruta, const std::string& propio = "NO") {
        pReiniciarCaso();
        gModo = "Opti";
        gEsquemaPropio = propio;
        gCarpetaCaso = carpetaTexto();
        gArchFisico = ruta;
        return pLeerArchOpt();
    }
};

TEST_F(ArchOpt, SeEscribeSeLeeYSeEscribeIgualConBlancoYConTabulador) {
    for (const std::string sep : {" ", "\t"}) {
        SCOPED_TRACE(sep == " " ? "blanco" : "tabulador");
        pReiniciarCaso();
        pConstruir();
        std::string s = sep;
        ASSERT_TRUE(pCrearArchOPT(s));
        const TablasCaso escrito = gTablasCaso;
        const std::string datos = fLeer(carpeta / "Caso.rho");
        const std::string adicional = fLeer(carpeta / "DatAdi.txt");
        EXPECT_EQ(datos.substr(0, 9), "'V 2.0'\r\n");
        EXPECT_EQ(adicional.substr(0, 9), "'V 2.0'\r\n");

        ASSERT_TRUE(fReleer(carpetaTexto() + "Caso.rho"));
        EXPECT_EQ(gTituloCaso, "Río Frío");
        EXPECT_EQ(gSubtituloCaso, "O'Brien's case");  // the name is read up to its last apostrophe
        EXPECT_EQ(gNumAnios, 6);
        EXPECT_EQ(gNumNudosModelo, 5);  // every drawn network node
        EXPECT_EQ(gEmbalses[1], escrito.gEmbalses[1]);
        EXPECT_EQ(gCondu1[1].porcNivel, escrito.gCondu1[1].porcNivel);
        EXPECT_EQ(gCondu1[1].numNiveles, 2);
        EXPECT_DOUBLE_EQ(gCostesMesCondu1(2, 5), 1.25);
        for (long i = 1; i <= 3; ++i) EXPECT_EQ(gAportaciones[i], escrito.gAportaciones[i]) << i;
        EXPECT_EQ(gArchivosPrn[10], carpetaTexto() + "Apo1.apo");
        EXPECT_EQ(gArchivosPrn[11], "/otra/carpeta/Apo2.apo");
        EXPECT_EQ(gArchivosPrn[12], "");
        for (long d = 1; d <= 3; ++d) {
            const tUso& u = gUsos[d];
            const tUso& w = escrito.gUsos[d];
            EXPECT_EQ(u.nombre, w.nombre);
            EXPECT_EQ(u.nudoTomaOpt, w.nudoTomaOpt);
            EXPECT_EQ(u.retornoOpt, w.retornoOpt);
            EXPECT_DOUBLE_EQ(u.coefRetornoOpt, w.coefRetornoOpt);
            EXPECT_EQ(u.numNivelesOpt, 3);
            EXPECT_EQ(u.criteriosFallo, w.criteriosFallo);
            EXPECT_EQ(u.acuiferoBombeo, w.acuiferoBombeo);
            EXPECT_DOUBLE_EQ(u.valorAdicional2, w.valorAdicional2);
        }
        EXPECT_NEAR(gUsos[1].volMes[4], 10, 1e-3);
        EXPECT_EQ(gNumAcuiferos, 10);
        for (long a = 1; a <= 10; ++a) {
            EXPECT_EQ(gAcuiferos[a].nombre, escrito.gAcuiferos[a].nombre) << a;
            EXPECT_EQ(gAcuiferos[a].tipo, escrito.gAcuiferos[a].tipo) << a;
        }
        EXPECT_EQ(gAcuiferos[1].nombresAcciones[1], "recarga");
        EXPECT_DOUBLE_EQ(gAcuiferos[1].coefSalidas(2, 1), 2);
        EXPECT_EQ(gAcuiferos[7].nombresAcciones[1], "recarga lejos");
        EXPECT_DOUBLE_EQ(gAcuiferos[8].alfaEvaporacionMes[14], 0.5);
        EXPECT_EQ(gAcuiferos[10].archivoDatos, "Acuif.dat");
        EXPECT_EQ(gNumUsosConRecarga, 2);
        EXPECT_EQ(gNumUsosConBombeo, 1);

        // Written again: the same bytes (the drawn network nodes as before).
        gNumNudosPorClase[10] = 5;
        for (long i = 1; i <= 5; ++i) gTipoNudoRed(0, i) = 1;
        gArchFisico = carpetaTexto() + "Otra.rho";
        s = sep;
        ASSERT_TRUE(pCrearArchOPT(s));
        EXPECT_EQ(fLeer(carpeta / "Otra.rho"), datos);
        EXPECT_EQ(fLeer(carpeta / "DatAdi.txt"), adicional);
    }
}

TEST_F(ArchOpt, LineasDelEscritor) {
    pConstruir();
    gApoArchivoUnico = -1;
    gArchAportaciones = carpetaTexto() + "Comun.apo";
    gAportaciones[1].nudoEntrada = 5;
    gAportaciones[1].columnaArchivo = 3;
    std::string s;
    ASSERT_TRUE(pCrearArchOPT(s));
    EXPECT_EQ(s, " ");
    const auto l = fLineas(carpeta / "Caso.rho");
    struct Caso {
        std::size_t linea;  // 0-based
        const char* texto;
    } casos[] = {
        {3, "2 3 1990"},
        {4, "1 2 3 4"},
        {5, "5 1 3 2 3 1"},  // nodes: the 5 drawn, not only up to the highest conduit end 3
        {6, "1.5 0.25 3"},
        {9, "1234.500 1234.500 1234.500 1234.500 1234.500 1234.500 1234.500 1234.500 1234.500 1234.500 "
            "1234.500 1234.500"},
        {11, "10.000 20.000 30.000 40.000 50.000 60.000 70.000 80.000 90.000 100.000"},
        {14, "12.50 1 3"},
        {16, "5 3"},        // one series file: node and column
        {17, "'Comun.apo'"},  // the first inflow names the common file
        {20, "2 0"},
        {21, "'/otra/carpeta/Apo2.apo'"},
        {24, "3 0"},
        {25, "''"},          // no series file
        {28, "1 2 0"},
        {32, "30 60 100"},   // a minimum volume: the level line
        {37, "0.25 0.50 0.75 1.00 1.25 1.50 1.75 2.00 2.25 2.50 2.75 3.00"},
        {38, "0 1 0"},       // no minimum volume: no level line
        {43, "1 1 0.300  1"},
        {45, "20 0 0 0 0 2.5"},
        {49, "0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000"},  // annual volume 0
        {50, "2 0 0.000  1"},  // no return element: coefficient 0
    };
    for (const auto& c : casos) {
        ASSERT_LT(c.linea, l.size());
        EXPECT_EQ(l[c.linea], c.texto) << c.linea;
    }
    EXPECT_EQ(gUsos[2].coefRetornoOpt, 0);
    EXPECT_EQ(gNumNudosModelo, 5);
    EXPECT_EQ(gArchivosPrn[10], gArchAportaciones);

    // Without conduits the nodes are counted all the same; without a common series
    // file the node line is the node alone in print form.
    gNumCondu1 = 0;
    gApoArchivoUnico = 0;
    ASSERT_TRUE(pCrearArchOPT(s));
    EXPECT_EQ(fLineas(carpeta / "Caso.rho")[5], "5 1 3 0 3 1");
    EXPECT_EQ(fLineas(carpeta / "Caso.rho")[16], " 5 ");
}

TEST_F(ArchOpt, DatAdiListaSoloLosUsosConDatosYNuncaSeCrea) {
    pConstruir();
    std::string s;
    ASSERT_TRUE(pCrearArchOPT(s));
    const auto l = fLineas(carpeta / "DatAdi.txt");
    EXPECT_EQ(l[5], "10 3");
    EXPECT_EQ(l[6], "1 'Uso 1'");
    EXPECT_EQ(l[7], "1 1 0 0 0 0 0");
    EXPECT_EQ(l[8], "0.3 0.125");
    EXPECT_EQ(l[14], "3 'Uso 3'");
    EXPECT_EQ(l[17], "0 1.5 2.25");
    // Types without a block, and own data files between apostrophes.
    const std::string todo = fLeer(carpeta / "DatAdi.txt");
    EXPECT_NE(todo.find(fA1252("9 'Acuífero 9'\r\n8\r\n10 'Acuífero 10'\r\n101\r\n'Acuif.dat'\r\n")), std::string::npos);
    // Model 5: four empty lines and no groups.
    EXPECT_NE(todo.find(fA1252("5 'Acuífero 5'\r\n5\r\n\r\n\r\n\r\n\r\n6 'Acuífero 6'")), std::string::npos);

    // A case without "DatAdi.txt" never gets one.
    fs::remove(carpeta / "DatAdi.txt");
    gConDatAdi = false;
    ASSERT_TRUE(pCrearArchOPT(s));
    EXPECT_FALSE(fs::exists(carpeta / "DatAdi.txt"));
}

TEST_F(ArchOpt, GuardarComoLlevaDatAdiYLasSeriesALaOtraCarpeta) {
    pConstruir();
    gEsquemaPropio = "SI";  // with its (empty) drawing section, as the program saves it
    gNumNudosPorClase[10] = 0;
    pEscribir(carpeta / "Apo1.apo", "serie\r\n");
    std::string s;
    ASSERT_TRUE(pCrearArchOPT(s));
    ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Caso.rho"));
    EXPECT_EQ(gModo, "Opti");
    EXPECT_EQ(gNumAcuiferos, 10);
    fs::create_directories(carpeta / "otra");
    ASSERT_TRUE(fEscribirArchivosCasoComo(carpetaTexto() + "otra/Caso.rho"));
    EXPECT_EQ(fLeer(carpeta / "otra/DatAdi.txt"), fLeer(carpeta / "DatAdi.txt"));
    EXPECT_EQ(fLeer(carpeta / "otra/Apo1.apo"), "serie\r\n");
    EXPECT_EQ(fLeer(carpeta / "otra/Caso.rho"), fLeer(carpeta / "Caso.rho"));
}

// An inflow's series file is a path as written when its name holds "\": a full path
// of Windows is its file name in the case folder, which a save writes back by that
// name and a copy takes along; a name that finds no file is not replaced by a file
// of the same name in the case folder.
TEST_F(ArchOpt, LasSeriesDeWindowsSeHallanEnLaCarpetaDelCaso) {
    pConstruir();
    gEsquemaPropio = "SI";
    gNumNudosPorClase[10] = 0;
    pEscribir(carpeta / "Apo1.apo", "serie\r\n");
    std::string s;
    ASSERT_TRUE(pCrearArchOPT(s));
    const std::string propio = fLeer(carpeta / "Caso.rho");
    const auto cambiado = [&](const std::string& nombre) {
        std::string t = propio;
        const auto i = t.find("'Apo1.apo'");
        EXPECT_NE(i, std::string::npos);
        return t.replace(i, 10, "'" + nombre + "'");
    };
    for (const std::string nombre : {"C:\\casos\\ot04\\Apo1.apo", "\\datos\\APO1.APO", "\\\\servidor\\Apo1.apo"}) {
        SCOPED_TRACE(nombre);
        pEscribir(carpeta / "Caso.rho", cambiado(nombre));
        ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Caso.rho"));
        EXPECT_EQ(gArchivosPrn[10], carpetaTexto() + "Apo1.apo");
        // (The fixture's case has no drawing, which the opening tells.)
        for (const auto& m : interaccion.mostrados) EXPECT_EQ(m.texto.find("Apo1"), std::string::npos) << m.texto;
        interaccion.pLimpiar();
        fs::remove_all(carpeta / "otra");
        fs::create_directories(carpeta / "otra");
        ASSERT_TRUE(fEscribirArchivosCasoComo(carpetaTexto() + "otra/Caso.rho"));
        EXPECT_EQ(fLeer(carpeta / "otra/Apo1.apo"), "serie\r\n");
        EXPECT_EQ(fLeer(carpeta / "otra/Caso.rho"), propio);
    }
    // With one series file for every inflow its name is read as the series names are,
    // and one that finds no file is named with the line that gives it.
    pConstruir();
    gEsquemaPropio = "SI";
    gNumNudosPorClase[10] = 0;
    gApoArchivoUnico = -1;
    gAportaciones[1].columnaArchivo = 1;
    gArchAportaciones = carpetaTexto() + "Apo1.apo";
    ASSERT_TRUE(pCrearArchOPT(s));
    const std::string unico = fLeer(carpeta / "Caso.rho");
    for (const std::string nombre : {"sub/../../Apo1.apo", "/nada/Apo1.apo"}) {
        SCOPED_TRACE(nombre);
        std::string t = unico;
        t.replace(t.find("'Apo1.apo'"), 10, "'" + nombre + "'");
        pEscribir(carpeta / "Caso.rho", t);
        interaccion.pLimpiar();
        fAbrirCaso(carpetaTexto() + "Caso.rho");
        EXPECT_EQ(gArchivosPrn[10], nombre[0] == '/' ? nombre : carpetaTexto() + nombre);
        EXPECT_EQ(gArchAportaciones, gArchivosPrn[10]);
        long faltan = 0;
        for (const auto& m : interaccion.mostrados)
            if (m.texto.find("Apo1") != std::string::npos) {
                ++faltan;
                EXPECT_EQ(m.texto.rfind(fTexto(1569) + "\n" + gArchivosPrn[10] + "\n", 0), 0u) << m.texto;
            }
        EXPECT_EQ(faltan, 1);
    }
}

// A series file of a folder of the case, named by its full path of Windows (the form
// the data file's writer gives such a file), is read from that folder, not from the
// case folder's file of the same name; the save and a copy name that same file.
TEST_F(ArchOpt, UnaSerieDeWindowsEnUnaCarpetaDelCasoSeHallaEnElla) {
    pConstruir();
    gEsquemaPropio = "SI";
    gNumNudosPorClase[10] = 0;
    pEscribir(carpeta / "Apo1.apo", "caso\r\n");
    fs::create_directories(carpeta / "sub");
    pEscribir(carpeta / "sub" / "Apo1.apo", "sub\r\n");
    std::string s;
    ASSERT_TRUE(pCrearArchOPT(s));
    std::string t = fLeer(carpeta / "Caso.rho");
    t.replace(t.find("'Apo1.apo'"), 10, "'C:\\casos\\ot04\\sub\\Apo1.apo'");
    pEscribir(carpeta / "Caso.rho", t);
    const std::string sub = carpetaTexto() + "sub/Apo1.apo";
    const std::string copia = carpetaTexto() + "otra/sub/Apo1.apo";
    for (const std::string caso : {"Caso.rho", "otra/Caso.rho"}) {
        SCOPED_TRACE(caso);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(carpetaTexto() + caso));
        // The name finds both files: the one in "sub" is read, and named. The copy
        // carries it to its own "sub" and names that one.
        const bool original = caso == "Caso.rho";
        EXPECT_EQ(gArchivosPrn[10], original ? sub : copia);
        std::size_t avisos = 0;
        for (const auto& m : interaccion.mostrados) {
            if (m.texto.find("Apo1") == std::string::npos) continue;
            ++avisos;
            EXPECT_EQ(m.texto.rfind(fTextoCon(2985, {"C:\\casos\\ot04\\sub\\Apo1.apo", "", sub}), 0), 0u) << m.texto;
        }
        EXPECT_EQ(avisos, original ? 1u : 0u);
        fs::create_directories(carpeta / "otra");
        ASSERT_TRUE(fEscribirArchivosCasoComo(carpetaTexto() + "otra/Caso.rho"));
        // Named relative to the copy's folder, so that the folder copied again by hand
        // reads its own.
        EXPECT_NE(fLeer(carpeta / "otra/Caso.rho").find("'sub\\Apo1.apo'"), std::string::npos);
        EXPECT_EQ(fLeer(carpeta / "otra/sub/Apo1.apo"), "sub\r\n");
        EXPECT_FALSE(fs::exists(carpeta / "otra/Apo1.apo"));
    }
}

TEST_F(ArchOpt, CasosDelLector) {
    const std::string cab = "'V 2.0'\r\n'T'\r\n'S'\r\n1 1 2000\r\n0 0 0 0\r\n";
    const std::string doce = " 50  50   50 50 50 50 50 50 50 50 50 50\r\n";
    pEscribir(carpeta / "Caso.rho", cab + "2 0 0 1 1 1\r\n1 1 1\r\n"
                                          "'Canal'\r\n1 2 0\r\n" + doce + doce + "1 1 5\r\n30 60 100\r\n"
                                          "'Uso \xA0gua'\r\n1\r\n120.000\r\n" + doce + "1 0 0.000  1\r\n30 60 100\r\n"
                                          "0 0 0 0 0 0\r\n"
                                          "'Ret'\r\n2\r\n");
    pEscribir(carpeta / "DatAdi.txt", "'V 2.0'\r\n'T'\r\n'S'\r\n1 1 2000\r\n0 0 0 0\r\n1 1\r\n"
                                      "1 'Uso'\r\n1 1 1 1 0 0 0\r\n0.5 0\r\n0 0.0 0.00\r\n"
                                      "1 'A'\r\n8\r\n");
    ASSERT_TRUE(fReleer(carpetaTexto() + "Caso.rho"));
    EXPECT_EQ(gCondu1[1].conVmin, 1);
    EXPECT_EQ(gCondu1[1].numNiveles, 2);
    EXPECT_EQ(gCondu1[1].porcNivel[4], 100);
    EXPECT_EQ(gUsos[1].numNivelesOpt, 3);
    EXPECT_DOUBLE_EQ(gUsos[1].volMes[7], 60);
    EXPECT_DOUBLE_EQ(gUsos[1].coefRetornoOpt, 0.5);  // "DatAdi.txt" gives the coefficient
    EXPECT_EQ(gUsos[1].nombre, "Uso \xC2\xA0gua");      // the record keeps the DOS letter
    const std::vector<tElementoLista> lista = {{"Canal", 1, 2}, {"Uso água", 1, 8}, {"Ret", 1, 13},
                                               {"", 1, 800},    {"", 1, 14},         {"A", 1, 11}};
    ASSERT_EQ(gNumElemLista, 6);
    for (long i = 1; i <= 6; ++i) EXPECT_EQ(gListaElementos[i], lista[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// The sample, as it stands and in forms the reading takes, read as a scheme of the
// program's own: its conduits join network nodes of its drawing.
TEST_F(ArchOpt, FormasDelEjemploQueSeLeen) {
    const auto ejemplo = fLineas(fRutaFuente("samples/cuenca-optimizacion/Cuenca.rho"));
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::size_t, const char*>> cambios;  // line (from 1), text
        std::int16_t desde, hasta;                                 // the second conduit's nodes
    } casos[] = {
        {"tal cual", {}, 2, 3},
        // The writer's node count is the smaller of the drawn network nodes and the
        // highest conduit end: a conduit may start at a drawn node beyond it.
        {"una conducción desde un nudo dibujado tras la cantidad de nudos", {{6, "2 1 2 2 2 1"}, {31, "3 2 2"}}, 3, 2},
    };
    fs::copy_file(fRutaFuente("samples/cuenca-optimizacion/Apo.apo"), carpeta / "Apo.apo");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto l = ejemplo;
        for (const auto& [fila, texto] : c.cambios) l.at(fila - 1) = texto;
        std::string t;
        for (const auto& x : l) t += x + "\r\n";
        pEscribir(carpeta / "Caso.rho", t);
        interaccion.mostrados.clear();
        ASSERT_TRUE(fReleer(carpetaTexto() + "Caso.rho", "SI"));
        EXPECT_EQ(gCondu1[2].nudoInicial, c.desde);
        EXPECT_EQ(gCondu1[2].nudoFinal, c.hasta);
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    }
}

// A demand's intake node from 0 (a demand not yet joined) to the case's nodes is read
// without a word; one below 0 or beyond them is told with the file, its line, the
// demand and the range, and read as it stands, drawn or not (the sample's line 37:
// "Regadío Vega Alta", whose intake line is drawn, on the sample's 3 network nodes).
TEST_F(ArchOpt, UnNudoDeTomaFueraDelCasoSeAvisaConElArchivoYLaLinea) {
    const auto ejemplo = fLineas(fRutaFuente("samples/cuenca-optimizacion/Cuenca.rho"));
    ASSERT_EQ(ejemplo.at(36), "1");
    fs::copy_file(fRutaFuente("samples/cuenca-optimizacion/Apo.apo"), carpeta / "Apo.apo");
    const struct {
        const char* nudo;
        bool aviso;
    } casos[] = {{"0", false}, {"3", false}, {"-1", true}, {"4", true}, {"99", true}};
    for (const char* propio : {"SI", "NO"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(propio) + " " + c.nudo);
            auto l = ejemplo;
            l.at(36) = c.nudo;
            std::string t;
            for (const auto& x : l) t += x + "\r\n";
            pEscribir(carpeta / "Caso.rho", t);
            interaccion.mostrados.clear();
            ASSERT_TRUE(fReleer(carpetaTexto() + "Caso.rho", propio));
            EXPECT_EQ(gUsos[1].nudoTomaOpt, std::stoi(c.nudo));
            if (!c.aviso) {
                EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
                continue;
            }
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto,
                      fTextoCon(3671, {carpetaTexto() + "Caso.rho", "37", "Regadío Vega Alta", c.nudo, "3"}));
        }
    }
}

TEST_F(ArchOpt, ArchivosDanadosSeRechazanSinLeerNada) {
    const std::string cab = "'V 2.0'\r\n'T'\r\n'S'\r\n1 1 2000\r\n0 0 0 0\r\n";
    const std::string doce = "1 1 1 1 1 1 1 1 1 1 1 1\r\n";
    const std::string embalse = "'E'\r\n1\r\n" + doce + doce + "1 2 3 4 5 6 7 8 9 10\r\n1 2 3 4 5 6 7 8 9 10\r\n" +
                                doce + "1.00 1 1\r\n";
    struct Caso {
        const char* nombre;
        std::string datos;
        std::string datAdi;  // empty: none
        const char* linea;
        std::string propio = "NO";
    } casos[] = {
        {"fila corta", cab + "1 1 0 0 0 0\r\n1 1 1\r\n'E'\r\n1\r\n1 1 1\r\n" + doce + doce + doce + doce + doce,
         "", "línea 10"},
        {"no es un número", cab + "1 1 0 0 0 0\r\n1 x 1\r\n" + embalse, "", "línea 7"},
        {"cantidad negativa", cab + "1 -1 0 0 0 0\r\n1 1 1\r\n", "", "línea 6"},
        {"cantidades sin líneas", cab + "1 9000 0 0 0 0\r\n1 1 1\r\n" + embalse, "", "línea 7"},
        {"demasiadas aportaciones", cab + "1 0 10 0 0 0\r\n1 1 1\r\n", "", "línea 6"},
        {"termina antes", cab + "1 0 0 1 0 0\r\n1 1 1\r\n'C'\r\n1 2 2\r\n" + doce + doce + doce, "", "línea 13"},
        {"retorno inexistente",
         cab + "1 0 0 0 1 0\r\n1 1 1\r\n'U'\r\n1\r\n1\r\n" + doce + "1 4 0  1\r\n0 0 0\r\n0 0 0 0 0 0\r\n", "",
         "línea 12"},
        {"uso inexistente", cab + "1 1 0 0 0 0\r\n1 1 1\r\n" + embalse,
         "a\r\nb\r\nc\r\nd\r\ne\r\n0 1\r\n7 'X'\r\n0 0 0 0 0 0 0\r\n0 0\r\n0 0 0\r\n", "línea 7"},
        {"acuífero inexistente", cab + "1 1 0 0 0 0\r\n1 1 1\r\n" + embalse,
         "a\r\nb\r\nc\r\nd\r\ne\r\n1 0\r\n3 'A'\r\n2\r\n", "línea 7"},
        // The sample with its coefficients and its first conduit's nodes swapped: the
        // conduit on nodes the drawing does not have.
        {"conducción sobre nudos que el caso no tiene", [] {
             auto l = fLineas(fRutaFuente("samples/cuenca-optimizacion/Cuenca.rho"));
             std::swap(l.at(6), l.at(24));
             std::string t;
             for (const auto& x : l) t += x + "\r\n";
             return t;
         }(),
         "", "línea 25: la conducción 1 va del nudo 10000 al nudo 10000, y los nudos del caso van de 1 a 3", "SI"},
        // The sample with the kind of its final node (line 61, field 4) changed to 5.
        {"nudo de la red de un tipo que no existe", [] {
             auto l = fLineas(fRutaFuente("samples/cuenca-optimizacion/Cuenca.rho"));
             EXPECT_EQ(l.at(60).substr(0, 16), " 3 \t 10 \t 3 \t 4 ");
             l.at(60).replace(13, 3, " 5 ");
             std::string t;
             for (const auto& x : l) t += x + "\r\n";
             return t;
         }(),
         "", "línea 61: nudo dibujado 3: se esperaba su tipo de nudo de la red (1 nudo, 2 embalse o 4 nudo final)", "SI"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(carpeta / "DatAdi.txt");
        pEscribir(carpeta / "Caso.rho", c.datos);
        if (!c.datAdi.empty()) pEscribir(carpeta / "DatAdi.txt", c.datAdi);
        interaccion.mostrados.clear();
        EXPECT_FALSE(fReleer(carpetaTexto() + "Caso.rho", c.propio));
        ASSERT_FALSE(interaccion.mostrados.empty());
        const std::string& m = interaccion.mostrados.back().texto;
        EXPECT_NE(m.find(c.datAdi.empty() ? "Caso.rho" : "DatAdi.txt"), std::string::npos) << m;
        EXPECT_NE(m.find(c.linea), std::string::npos) << m;
        EXPECT_EQ(gNumEmbalses, 0);
        EXPECT_EQ(gNumUsos, 0);
        EXPECT_EQ(gNumAcuiferos, 0);
        EXPECT_EQ(gNumElemLista, 0);
        EXPECT_EQ(gTituloCaso, "");
    }
    // A missing data file.
    interaccion.mostrados.clear();
    EXPECT_FALSE(fReleer(carpetaTexto() + "NoEsta.rho"));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("NoEsta.rho"), std::string::npos);
}

// Line 4's partition is read as the general definitions take it: the years taken
// together and the number of periods whole numbers of 1 or more whose product, the
// case's years, is at most 32767. A partition with no periods is the horizon of a
// case whose general definitions were never accepted (a new case, one converted
// from a simulation case of no years), which its save writes so and which opens
// again. Any other is refused with the file, the line and what was expected.
TEST_F(ArchOpt, LaParticionSeLeeComoLaTomanLasDefinicionesGenerales) {
    const auto ejemplo = fLineas(fRutaFuente("samples/cuenca-optimizacion/Cuenca.rho"));
    ASSERT_EQ(ejemplo.at(3), "1 4 2001");
    fs::copy_file(fRutaFuente("samples/cuenca-optimizacion/Apo.apo"), carpeta / "Apo.apo");
    const struct {
        const char* linea;
        std::int16_t anios;   // read
        const char* valores;  // refused: the values named
    } casos[] = {
        {"1 4 2001", 4, nullptr},        {"2 2 2001", 4, nullptr},        {"4 1 2001", 4, nullptr},
        {"1 0 2001", 0, nullptr},        {"0 0 2001", 0, nullptr},        {"0 4 2001", 0, "0 4"},
        {"-1 -4 2001", 0, "-1 -4"},      {"-2 4 2001", 0, "-2 4"},        {"2 -2 2001", 0, "2 -2"},
        {"-1 0 2001", 0, "-1 0"},        {"200 200 2001", 0, "200 200"},  {"32767 2 2001", 0, "32767 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        auto l = ejemplo;
        l.at(3) = c.linea;
        std::string t;
        for (const auto& x : l) t += x + "\r\n";
        pEscribir(carpeta / "Caso.rho", t);
        interaccion.mostrados.clear();
        const std::string ruta = carpetaTexto() + "Caso.rho";
        if (c.valores == nullptr) {
            EXPECT_TRUE(fReleer(ruta, "SI")) << (interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto);
            EXPECT_EQ(gNumAnios, c.anios);
            continue;
        }
        EXPECT_FALSE(fReleer(ruta, "SI"));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto,
                  "Error en el archivo " + ruta + "\nlínea 4: " + fTexto(1962) + "\"" + c.valores + "\".");
        EXPECT_EQ(gNumEmbalses, 0);
    }
    // What the save of a case without a horizon writes opens again.
    for (const std::int16_t juntos : {0, 1}) {
        SCOPED_TRACE(juntos);
        pReiniciarCaso();
        pConstruir();
        gParticionOpti[0] = juntos;
        gParticionOpti[1] = 0;
        gNumAnios = 0;
        std::string separador;
        ASSERT_TRUE(pCrearArchOPT(separador));
        interaccion.mostrados.clear();
        EXPECT_TRUE(fReleer(carpetaTexto() + "Caso.rho")) << interaccion.mostrados.front().texto;
        EXPECT_EQ(gParticionOpti[0], juntos);
        EXPECT_EQ(gNumAnios, 0);
    }
}

TEST_F(ArchOpt, LasNegativasDelGuardadoNoEscribenNada) {
    pConstruir();
    std::string s;
    ASSERT_TRUE(pCrearArchOPT(s));
    const std::string datos = fLeer(carpeta / "Caso.rho");
    const std::string adicional = fLeer(carpeta / "DatAdi.txt");
    gTituloCaso = "Otro";
    gNumAportaciones = 10;  // more than 18 - 9
    interaccion.mostrados.clear();
    EXPECT_FALSE(pCrearArchOPT(s));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Demasiadas aportaciones");
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Informacion);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    gNumAportaciones = 3;
    gArchFisico.clear();
    EXPECT_FALSE(pCrearArchOPT(s));
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1557));
    EXPECT_EQ(interaccion.mostrados.back().icono, Icono::Informacion);
    gArchFisico = carpetaTexto() + "Caso.rho";
    // A read-only "DatAdi.txt" is named and refuses the whole save.
    fs::permissions(carpeta / "DatAdi.txt", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (fSoloLectura(carpeta / "DatAdi.txt")) {
        interaccion.mostrados.clear();
        EXPECT_FALSE(pCrearArchOPT(s));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_NE(interaccion.mostrados[0].texto.find("DatAdi.txt"), std::string::npos);
    }
    fs::permissions(carpeta / "DatAdi.txt", fs::perms::owner_write, fs::perm_options::add);
    // Through the case save: the case stays modified.
    gModificado = -1;
    gNumAportaciones = 10;
    EXPECT_FALSE(fEscribirArchivosCaso());
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(fLeer(carpeta / "Caso.rho"), datos);
    EXPECT_EQ(fLeer(carpeta / "DatAdi.txt"), adicional);
}

TEST_F(ArchOpt, ReabrirDesdeLaListaRespaldaElEsquema) {
    pConstruir();
    gEsquemaPropio = "SI";
    gNumNudosPorClase[10] = 0;
    std::string s;
    ASSERT_TRUE(pCrearArchOPT(s));
    pReiniciarCaso();
    ASSERT_TRUE(fLeerCasoDeRuta(carpetaTexto() + "Caso.rho", true));
    EXPECT_EQ(gModo, "Opti");
    EXPECT_EQ(gNumUsos, 3);
    EXPECT_EQ(fLeer(carpeta / "Caso.rho.bak"), fLeer(carpeta / "Caso.rho"));
}

TEST_F(ArchOpt, SeparadorYNombresDelLector) {
    struct Caso {
        std::string linea;
        std::vector<double> valores;
    } casos[] = {
        {"1 2 3", {1, 2, 3}},
        {"  1   2    3", {1, 2, 3}},
        {"1\t2\t\t3", {1, 2, 3}},
        {"1 2", {1, 2}},
    };
    for (auto& c : casos) {
        Arreglo<double> v(3);
        std::string l = c.linea;
        EXPECT_EQ(pSepararPorBlancosOpt(l, 3, v), static_cast<long>(c.valores.size())) << c.linea;
        for (std::size_t k = 0; k < c.valores.size(); ++k) EXPECT_EQ(v[static_cast<long>(k + 1)], c.valores[k]);
    }
    const std::pair<std::string, std::string> nombres[] = {
        {"'Embalse 1'", "Embalse 1"}, {"'O'Brien'", "O'Brien"}, {"Sin comillas", "Sin comillas"}, {"''", ""}};
    for (const auto& [linea, nombre] : nombres) {
        std::string l = linea, n;
        pLimpiarNombreOpt(l, n);
        EXPECT_EQ(n, nombre);
        EXPECT_EQ(l, nombre);
    }
}

}  // namespace
}  // namespace velk
