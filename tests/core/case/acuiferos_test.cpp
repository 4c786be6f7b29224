#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/archfis.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/indicadores.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/session/reiniciar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

std::string fBytes(const std::filesystem::path& ruta) {
    std::string b;
    EXPECT_TRUE(fLeerBytes(ruta, b));
    return b;
}

std::vector<std::string> fLineas(const std::filesystem::path& ruta) { return fPartirLineas(fDe1252(fBytes(ruta))); }

void pMeses(tMeses& t, double base) {
    for (long m = 1; m <= 12; ++m) t[m] = base + 0.125 * m;
}

// One aquifer of every model type the file knows, with data in every field its
// model keeps.
void pAcuiferosDeTodoTipo() {
    const std::int16_t tipos[] = {1, 2, 3, 4, 5, 6, 7, 11, 9, 104};
    gNumAcuiferos = 10;
    pDimensionarElementos();
    for (long a = 1; a <= 10; ++a) {
        tAcuifero& q = gAcuiferos[a];
        q.tipo = tipos[a - 1];
        q.nombre = "Acuífero " + std::to_string(q.tipo);
        if (q.tipo != 5 && q.tipo != 6 && q.tipo != 9 && q.tipo < 100) {
            q.controlBombeos = static_cast<std::int16_t>(a % 5);
            q.volUmbral = 2.5 * a;
        }
    }
    tAcuifero& m1 = gAcuiferos[1];
    m1.numCeldas = 3;
    m1.numAcciones = 2;
    m1.numSalidas = 1;
    const double autovalores[] = {0.1, 0.02, 0.375};
    const double pequenos[] = {1e-5, 2e-5, 3.5e-5};
    for (long c = 1; c <= 3; ++c) {
        m1.autovalores[c] = autovalores[c - 1];
        m1.valoresCelda[c] = -1.5 * c;
        m1.coefAcciones(c, 1) = 0.25 * c;
        m1.coefAcciones(c, 2) = pequenos[c - 1];
        m1.coefSalidas(c, 1) = 3.0 + c;
    }
    m1.nombresAcciones[1] = "Recarga norte";
    m1.nombresAcciones[2] = "Bombeo sur";
    m1.nombresSalidas[1] = "Salida río";
    gAcuiferos[2].alfa = 0.035;
    gAcuiferos[2].volInicial = 120.5;
    gAcuiferos[3].alfaManantial = 0.4;
    gAcuiferos[3].volInicial = 80.25;
    pMeses(gAcuiferos[3].volAforadoMes, 1);
    gAcuiferos[4].volInicial = 44.125;
    pMeses(gAcuiferos[4].recargaLluviaMes, 2);
    gAcuiferos[6].numGruposOmitidos = 2;
    tAcuifero& m7 = gAcuiferos[7];
    m7.numCeldas = 2;
    m7.numAcciones = 2;
    m7.alfaCeldas[1] = 0.3;
    m7.alfaCeldas[2] = 0.05;
    m7.volInicialCeldas[1] = 10.5;
    m7.volInicialCeldas[2] = 7;
    m7.nombresAcciones[1] = "Lluvia";
    m7.nombresAcciones[2] = "Riego";
    m7.coefAcciones(1, 1) = 0.6;
    m7.coefAcciones(1, 2) = 0.4;
    m7.coefAcciones(2, 1) = 0.2;
    m7.coefAcciones(2, 2) = 0.8;
    tAcuifero& m11 = gAcuiferos[8];
    for (long m = 1; m <= 12; ++m) m11.alfaEvaporacionMes[m] = 0.01 * m;
    pMeses(m11.recargaHistoricaMes, 3);
    m11.volInicialNiveles[1] = 1.5;
    m11.volInicialNiveles[2] = 2.5;
    m11.volInicialNiveles[3] = 3.5;
    gAcuiferos[10].archivoDatos = "acuífero sur.txt";  // not written: the file is missing
}

class Acuiferos : public PruebaVelk, public ::testing::WithParamInterface<std::string> {
protected:
    bool fEscribir(const std::string& sep = " ") {
        gArchFisico = (carpeta / "caso.rhs").string();
        gCarpetaCaso = carpetaTexto();
        gEsquemaPropio = "NO";  // the aquifer blocks only, without the drawing section
        return pCrearArchFis(sep);
    }
    bool fLeer() {
        gArchFisico = (carpeta / "caso.rhs").string();
        gCarpetaCaso = carpetaTexto();
        gEsquemaPropio = "NO";
        return pLeerArchFis();
    }
    std::string fUltimoMensaje() const {
        return interaccion.mostrados.empty() ? std::string() : interaccion.mostrados.back().texto;
    }
};

TEST_P(Acuiferos, TodosLosModelosIdaYVuelta) {
    pAcuiferosDeTodoTipo();
    ASSERT_TRUE(fEscribir(GetParam())) << fUltimoMensaje();
    const Arreglo<tAcuifero> escritos = gAcuiferos;
    const std::string primera = fBytes(carpeta / "caso.rhs");
    // The eigenvalue model was written whole: its decay is derived on writing.
    EXPECT_NEAR(escritos[1].decaimiento[1], std::exp(-3.0), 1e-12);
    // The writer sets the counts the models fix, and of the names only the first
    // output of model 7; the reader names the rest.
    EXPECT_EQ(escritos[2].numSalidas, 2);
    EXPECT_EQ(escritos[8].numSalidas, 4);
    EXPECT_EQ(escritos[8].numAcciones, 1);
    EXPECT_EQ(escritos[2].nombresSalidas[1], "");
    EXPECT_EQ(escritos[8].nombresAcciones[1], "");
    EXPECT_EQ(escritos[7].nombresSalidas[1], "volumen");
    EXPECT_EQ(escritos[7].nombresSalidas[2], "");

    pReiniciarCaso();
    interaccion.pLimpiar();
    ASSERT_TRUE(fLeer()) << fUltimoMensaje();
    // Models 5 and 6 are announced; the missing own file of the type-104 aquifer too.
    std::vector<std::string> textos;
    for (const auto& m : interaccion.mostrados) textos.push_back(m.texto);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[0], "Submodelo de acuífero no implementado !!");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Cuidado !");
    EXPECT_EQ(textos[1], "Submodelo de acuífero no implementado !!");
    EXPECT_EQ(textos[2], fTexto(1557) + "\n" + carpetaTexto() + "acuífero sur.txt");
    EXPECT_EQ(interaccion.mostrados[2].titulo, fTexto(1350));

    ASSERT_EQ(gNumAcuiferos, 10);
    for (long a = 1; a <= 10; ++a) {
        tAcuifero esperado = escritos[a];
        // The reader names the outputs and actions that the model fixes.
        if (esperado.tipo != 1 && esperado.tipo != 7) {
            esperado.nombresSalidas = gAcuiferos[a].nombresSalidas;
            esperado.nombresAcciones = gAcuiferos[a].nombresAcciones;
        }
        if (esperado.tipo == 7) esperado.nombresSalidas = gAcuiferos[a].nombresSalidas;
        EXPECT_EQ(gAcuiferos[a], esperado) << "tipo " << esperado.tipo;
        EXPECT_EQ(gListaElementos[a].clase, 11);
        EXPECT_EQ(gListaElementos[a].numero, a);
        EXPECT_EQ(gListaElementos[a].nombre, esperado.nombre);
    }
    EXPECT_EQ(gAcuiferos[2].nombresSalidas[1], "volumen");
    EXPECT_EQ(gAcuiferos[2].nombresSalidas[2], "caudal salida");
    EXPECT_EQ(gAcuiferos[2].nombresAcciones[1], "recarga neta");
    EXPECT_EQ(gAcuiferos[3].nombresAcciones[2], "recarga cerca");
    EXPECT_EQ(gAcuiferos[7].nombresSalidas[3], "salidas totales  manantial");
    EXPECT_EQ(gAcuiferos[8].nombresSalidas[2], "salida azarbes");
    EXPECT_EQ(gAcuiferos[8].alfaEvaporacionMes[13], 0);
    EXPECT_EQ(gAcuiferos[5].numAcciones, -1);
    EXPECT_EQ(gAcuiferos[6].numSalidas, 4);
    EXPECT_EQ(gAcuiferos[10].archivoDatos, "acuífero sur.txt");

    ASSERT_TRUE(fEscribir(GetParam()));
    EXPECT_EQ(fBytes(carpeta / "caso.rhs"), primera);
    // The file name of an own data file stands between apostrophes whatever the
    // separator; the eigenvalue model is written in the layout its reader reads.
    const auto l = fLineas(carpeta / "caso.rhs");
    EXPECT_EQ(l[l.size() - 1], "'acuífero sur.txt'");
    const std::string s = GetParam();
    std::size_t i = 0;
    while (l[i].find("Acuífero 1") == std::string::npos) ++i;
    EXPECT_EQ(l[i + 1], "1");
    EXPECT_EQ(l[i + 2], "3" + s + "2" + s + "1");
    EXPECT_EQ(l[i + 3], "1" + s + "2.5");
    EXPECT_EQ(l[i + 4], "0.1" + s + "0.02" + s + "0.375");
    EXPECT_EQ(l[i + 6].find("Recarga norte"), s == " " ? 1u : 0u);
    EXPECT_EQ(l[i + 7], "0.25" + s + "0.5" + s + "0.75");
    // Model 6: its group count in print form, three empty lines and three per group.
    while (l[i].find("Acuífero 6") == std::string::npos) ++i;
    EXPECT_EQ(l[i + 2], " 2 ");
    for (std::size_t k = 3; k <= 11; ++k) EXPECT_EQ(l[i + k], "") << k;
    EXPECT_NE(l[i + 12].find("Acuífero 7"), std::string::npos);
    // Model 5: four empty lines.
    EXPECT_EQ(l[i - 4], "");
    EXPECT_EQ(l[i - 1], "");
    EXPECT_NE(l[i - 6].find("Acuífero 5"), std::string::npos);
}

// The counts line of a file with only aquifers.
std::vector<std::string> fCabecera(int acuiferos) {
    return {"'t'", "10 1990", "0 0 10 0 0", "'s'", "0 0 0 0 0 0 0 0 0 0 0 " + std::to_string(acuiferos) + " 0 0 0 0"};
}

const std::string kDoce = "1 2 3 4 5 6 7 8 9 10 11 12";

TEST_F(Acuiferos, ArchivosPropios) {
    std::filesystem::create_directories(carpeta / "sub");
    std::filesystem::create_directories(carpeta / "d:");
    ASSERT_TRUE(fEscribirLineas(carpeta / "acu4.txt", {"Depósito", "104", "1, 2.5", "30.5", kDoce}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "sub" / "acu1.txt",
                                {"Autovalores", "101", "2, 1, 1", "0, 5", "0.1 0.2", "1 2", "\"Acción, uno\"",
                                 "0.5 0.25", "salida río, 3 4"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "d:" / "acu7.txt",
                                {"Manantial", "107", "2 2", "x", "x", "x", "x", "x", "x", "x", "3 7.5",
                                 "Lluvia, Riego"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "otro.txt", {"Cambia", "104", "2 9", "1", kDoce}));
    // Chosen outside the case folder, the aquifer dialog keeps the file by its full
    // path, with no ":" in it.
    const auto afuera = carpeta.parent_path() / (carpeta.filename().string() + "-afuera");
    std::filesystem::create_directories(afuera);
    ASSERT_TRUE(fEscribirLineas(afuera / "acu6.txt", {"Afuera", "104", "1 6.5", "12.25", kDoce}));
    const std::string absoluto = (carpeta / "d:" / "acu7.txt").string();
    auto l = fCabecera(6);
    l.insert(l.end(), {"'A'", "104", "'acu4.txt'", "'B'", "101", "'sub\\acu1.txt'", "'C'", "107", "'" + absoluto + "'",
                       "'D'", "111", "'falta.txt'", "'E'", "101", "'otro.txt'", "'F'", "104",
                       "'" + (afuera / "acu6.txt").string() + "'"});
    ASSERT_TRUE(fEscribirLineas(carpeta / "caso.rhs", l));
    ASSERT_TRUE(fLeer()) << fUltimoMensaje();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(fUltimoMensaje(), fTexto(1557) + "\n" + carpetaTexto() + "falta.txt");
    EXPECT_EQ(gAcuiferos[6].volUmbral, 6.5);
    EXPECT_EQ(gAcuiferos[6].volInicial, 12.25);
    EXPECT_EQ(gAcuiferos[6].recargaLluviaMes[12], 12);
    EXPECT_EQ(gAcuiferos[6].archivoDatos, (afuera / "acu6.txt").string());
    std::filesystem::remove_all(afuera);

    const tAcuifero& a = gAcuiferos[1];
    EXPECT_EQ(a.tipo, 104);
    EXPECT_EQ(a.controlBombeos, 1);
    EXPECT_EQ(a.volUmbral, 2.5);
    EXPECT_EQ(a.volInicial, 30.5);
    EXPECT_EQ(a.recargaLluviaMes[12], 12);
    EXPECT_EQ(a.nombresSalidas[1], "volumen");

    const tAcuifero& b = gAcuiferos[2];
    EXPECT_EQ(b.tipo, 101);
    EXPECT_EQ(b.numCeldas, 2);
    EXPECT_EQ(b.volUmbral, 5);
    EXPECT_NEAR(b.decaimiento[1], 0.0498, 1e-4);
    EXPECT_EQ(b.valoresCelda[2], 2);
    EXPECT_EQ(b.nombresAcciones[1], "Acción, uno");
    EXPECT_EQ(b.coefAcciones(2, 1), 0.25);
    EXPECT_EQ(b.nombresSalidas[1], "salida río");
    EXPECT_EQ(b.coefSalidas(2, 1), 4);

    const tAcuifero& c = gAcuiferos[3];
    EXPECT_EQ(c.tipo, 107);
    EXPECT_EQ(c.numAcciones, 2);
    EXPECT_EQ(c.controlBombeos, 3);
    EXPECT_EQ(c.volUmbral, 7.5);
    EXPECT_EQ(c.nombresAcciones[1], "Lluvia");
    EXPECT_EQ(c.nombresAcciones[2], "Riego");
    EXPECT_EQ(c.nombresSalidas[2], "caudal manantial");

    EXPECT_EQ(gAcuiferos[4].tipo, 111);
    EXPECT_EQ(gAcuiferos[4].archivoDatos, "falta.txt");
    EXPECT_EQ(gAcuiferos[5].tipo, 104);  // the own file's type replaces the case file's
    EXPECT_EQ(gAcuiferos[5].volUmbral, 9);

    // An own file that does not fit the tables: refused with the aquifer named, and
    // the case tables stay as they were.
    ASSERT_TRUE(fEscribirLineas(carpeta / "acu4.txt", {"Autovalores", "101", "2 11 0", "0 5"}));
    const Arreglo<tAcuifero> antes = gAcuiferos;
    interaccion.pLimpiar();
    EXPECT_FALSE(fLeer());
    EXPECT_NE(fUltimoMensaje().find("acuífero 1"), std::string::npos) << fUltimoMensaje();
    EXPECT_NE(fUltimoMensaje().find("acciones elementales 11"), std::string::npos) << fUltimoMensaje();
    EXPECT_EQ(gAcuiferos, antes);
}

// An aquifer's own data file follows the case folder unless it is a full path: a
// name that starts with "\\" names a folder of the case folder; a drive or network
// path of Windows is the file its trailing parts name under the case folder, longest
// first (a folder of the case before its file name); a name whose second character is
// ":" with no separator after it is a name of the case folder; a name that finds no
// file is named in the message and never replaced by a file of the same name.
TEST_F(Acuiferos, ArchivoPropioPorLaReglaDeSuLinea) {
    std::filesystem::create_directories(carpeta / "datos");
    ASSERT_TRUE(fEscribirLineas(carpeta / "datos" / "Acu.acu", {"Sub", "102", "0 0", "0.25 80"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "Acu.acu", {"Caso", "102", "0 0", "0.75 33"}));
    const struct {
        std::string nombre;
        double alfa;      // 0: not read
        std::string falta;  // the path the message names
    } casos[] = {
        {"\\datos\\Acu.acu", 0.25, ""},
        {"datos\\ACU.ACU", 0.25, ""},
        {"C:\\casos\\rio\\Acu.acu", 0.75, ""},
        {"C:\\casos\\rio\\datos\\Acu.acu", 0.25, ""},
        {"\\\\servidor\\casos\\DATOS\\acu.acu", 0.25, ""},
        {"C:\\casos\\rio\\otra\\Acu.acu", 0.75, ""},
        {"c:Acu.acu", 0, carpetaTexto() + "c:Acu.acu"},
        {"\\\\servidor\\casos\\Acu.acu", 0.75, ""},
        {"\\otros\\Acu.acu", 0, carpetaTexto() + "otros/Acu.acu"},
        {"D:\\casos\\Otro.acu", 0, carpetaTexto() + "Otro.acu"},
        {"/nada/Acu.acu", 0, "/nada/Acu.acu"},
        {"sub/../../Acu.acu", 0, carpetaTexto() + "sub/../../Acu.acu"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto l = fCabecera(1);
        l.insert(l.end(), {"'A'", "102", "'" + c.nombre + "'"});
        ASSERT_TRUE(fEscribirLineas(carpeta / "caso.rhs", l));
        interaccion.pLimpiar();
        ASSERT_TRUE(fLeer()) << fUltimoMensaje();
        EXPECT_EQ(gAcuiferos[1].archivoDatos, c.nombre);
        if (c.falta.empty()) {
            // A name whose trailing parts find both files is read from the deeper
            // one, and the message names it.
            const bool varios = c.alfa == 0.25 && fRutaDeWindows(c.nombre, ReglaNombre::EnCarpeta);
            if (varios) {
                ASSERT_EQ(interaccion.mostrados.size(), 1u);
                EXPECT_EQ(fUltimoMensaje().rfind(fTextoCon(2985, {c.nombre, "", carpetaTexto() + "datos/Acu.acu"}), 0),
                          0u)
                    << fUltimoMensaje();
            } else {
                EXPECT_TRUE(interaccion.mostrados.empty()) << fUltimoMensaje();
            }
            EXPECT_EQ(gAcuiferos[1].alfa, c.alfa);
            EXPECT_EQ(gAcuiferos[1].volInicial, c.alfa == 0.25 ? 80 : 33);
        } else {
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(fUltimoMensaje(), fTexto(1557) + "\n" + c.falta);
            EXPECT_EQ(gAcuiferos[1].alfa, 0);
            // The aquifer dialog's reader says the same, and tells it missing.
            tAcuifero q;
            bool falta = false;
            EXPECT_EQ(fLeerArchivoAcuifero(c.nombre, 1, q, &falta), fUltimoMensaje());
            EXPECT_TRUE(falta);
        }
    }
}

// An aquifer's own data file is read against its layout: the forms it may take
// read, and damage is refused with the file, the line and what was expected there.
TEST_F(Acuiferos, ArchivoPropioContraSuDisposicion) {
    auto l = fCabecera(1);
    l.insert(l.end(), {"'A'", "101", "'acu.txt'"});
    ASSERT_TRUE(fEscribirLineas(carpeta / "caso.rhs", l));
    const std::string ruta = carpetaTexto() + "acu.txt";

    struct Legitimo {
        const char* que;
        std::vector<std::string> archivo;
        std::int16_t tipo;
        double volInicial;
    };
    const Legitimo legitimos[] = {
        {"un depósito unicelular", {"Unicelular", "102", "1 15.5", "0.15 120"}, 102, 120},
        {"comas entre los valores y líneas vacías al final", {"t", "102", "1, 15.5", "0.15,120", "", "  "}, 102, 120},
        {"un entero en otra forma", {"t", "+102.0", "01 15.5", "0.15 120"}, 102, 120},
        {"un tipo sin líneas de parámetros", {"t", "108"}, 108, 0},
        {"un submodelo sin implementar", {"t", "105", "a", "b", "c", "d"}, 105, 0},
        // The reading ends with the model's lines: a note after them is not read.
        {"una nota tras los valores", {"t", "102", "1 15.5", "0.15 120", "Fuente: estudio 1998"}, 102, 120},
        {"una nota y lo que la sigue", {"t", "102", "1 15.5", "0.15 120", "", "Fuente: estudio 1998", "1 15.5"}, 102,
         120},
    };
    for (const auto& c : legitimos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(fEscribirLineas(carpeta / "acu.txt", c.archivo));
        interaccion.pLimpiar();
        ASSERT_TRUE(fLeer()) << fUltimoMensaje();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fUltimoMensaje();
        EXPECT_EQ(gAcuiferos[1].tipo, c.tipo);
        EXPECT_EQ(gAcuiferos[1].volInicial, c.volInicial);
    }
    EXPECT_EQ(gAcuiferos[1].numSalidas, 2);  // model 5's outputs

    struct Dano {
        const char* que;
        std::vector<std::string> archivo;
        std::string mensaje;  // after "Error en el archivo <path>\n"
    };
    const Dano danos[] = {
        // Read on, each later value would be one line late (an initial volume of
        // 15.5 for 120, an alfa of 1 for 0.15).
        {"una línea de valores escrita dos veces", {"t", "102", "1 15.5", "1 15.5", "0.15 120"},
         "línea 5 (acuífero 1): sobra esta línea después de los datos del modelo 102."},
        {"una línea de valores escrita dos veces antes de una nota",
         {"t", "102", "1 15.5", "0.15 120", "0.15 120", "Fuente: estudio 1998"},
         "línea 5 (acuífero 1): sobra esta línea después de los datos del modelo 102."},
        {"valores que siguen en la línea siguiente", {"t", "102", "1", "15.5", "0.15 120"},
         "línea 3 (acuífero 1): se esperaba una línea de 2 valores"},
        {"un tipo sin modelo", {"t", "199"},
         "línea 2 (acuífero 1): se esperaba el tipo de modelo del acuífero (un entero de 101 a 111) en lugar de 199."},
        {"un tipo del archivo del caso", {"t", "2", "1 15.5", "0.15 120"},
         "línea 2 (acuífero 1): se esperaba el tipo de modelo del acuífero (un entero de 101 a 111) en lugar de 2."},
        {"un tipo con fracción", {"t", "102.5", "1 15.5", "0.15 120"},
         "línea 2 (acuífero 1): se esperaba un número entero en lugar de \"102.5\"."},
        {"una línea cortada", {"t", "102", "1 15.5", "0.15"},
         "línea 4 (acuífero 1): se esperaba una línea de 2 valores (alfa y volumen inicial) y la línea tiene 1 valor: "
         "\"0.15\"."},
        {"una línea borrada", {"t", "102", "0.15 120"},
         "línea 3 (acuífero 1): se esperaba un número entero en lugar de \"0.15\"."},
        {"letras en un número", {"t", "102", "1 15.5", "0.15 1z0"},
         "línea 4 (acuífero 1): se esperaba un número en lugar de \"1z0\"."},
        {"un mes de más", {"t", "104", "1 2.5", "30.5", kDoce + " 13"},
         "línea 5 (acuífero 1): se esperaba una línea de 12 valores (un valor por mes) y la línea tiene 13 valores"},
    };
    for (const auto& c : danos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(fEscribirLineas(carpeta / "acu.txt", c.archivo));
        interaccion.pLimpiar();
        EXPECT_FALSE(fLeer());
        EXPECT_EQ(fUltimoMensaje().rfind("Error en el archivo " + ruta + "\n" + c.mensaje, 0), 0u) << fUltimoMensaje();
        // The aquifer dialog's reader says the same, and tells it damaged.
        tAcuifero q;
        bool falta = true;
        EXPECT_EQ(fLeerArchivoAcuifero("acu.txt", 1, q, &falta), fUltimoMensaje());
        EXPECT_FALSE(falta);
        EXPECT_EQ(q.tipo, 0);
    }
}

TEST_F(Acuiferos, ModelosSinImplementarYSinParametros) {
    auto l = fCabecera(4);
    l.insert(l.end(), {"'Seis'", "6", " 2 ", "a", "b", "c", "1", "2", "3", "4", "5", "6", "'Cinco'", "5", "a", "b",
                       "c", "d", "'Nueve'", "9", "'Dos'", "2", "0 1.5", "0.25 10"});
    ASSERT_TRUE(fEscribirLineas(carpeta / "caso.rhs", l));
    ASSERT_TRUE(fLeer()) << fUltimoMensaje();
    EXPECT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(gAcuiferos[1].numGruposOmitidos, 2);
    EXPECT_EQ(gAcuiferos[3].tipo, 9);
    EXPECT_EQ(gAcuiferos[3].numSalidas, 0);
    EXPECT_EQ(gAcuiferos[4].alfa, 0.25);
    EXPECT_EQ(gAcuiferos[4].volInicial, 10);
    EXPECT_EQ(gListaElementos[4].nombre, "Dos");

    // A whole count in another form reads as the same count.
    for (const char* grupos : {" 2.0 ", "02", "+2"}) {
        l[7] = grupos;
        ASSERT_TRUE(fEscribirLineas(carpeta / "caso.rhs", l));
        ASSERT_TRUE(fLeer()) << grupos << ": " << fUltimoMensaje();
        EXPECT_EQ(gAcuiferos[1].numGruposOmitidos, 2) << grupos;
        EXPECT_EQ(gAcuiferos[3].tipo, 9) << grupos;
    }

    // A group count the reader would refuse is not written.
    gAcuiferos[1].numGruposOmitidos = -1;
    interaccion.pLimpiar();
    EXPECT_FALSE(fEscribir());
    EXPECT_NE(fUltimoMensaje().find("acuífero 1 tiene -1 grupos"), std::string::npos) << fUltimoMensaje();

    // Groups beyond any file and actions beyond the tables are refused.
    const std::vector<std::vector<std::string>> malos = {
        {"'Seis'", "6", "-1"},
        // Counts with a fraction are not rounded to a neighbour.
        {"'Seis'", "6", "2.5", "a", "b", "c", "1", "2", "3", "4", "5", "6"},
        {"'Uno'", "1", "2 0.5 0", "0 0", "1 1", "1 1"},
        {"'Tipo'", "2.5", "0 1.5", "0.25 10"},
        {"'Siete'", "7", "2 11", "0 0", "1 1", "1 1"},
        {"'Uno'", "1", "2 0 11", "0 0", "1 1", "1 1"},
    };
    for (const auto& bloque : malos) {
        l = fCabecera(1);
        l.insert(l.end(), bloque.begin(), bloque.end());
        ASSERT_TRUE(fEscribirLineas(carpeta / "caso.rhs", l));
        interaccion.pLimpiar();
        EXPECT_FALSE(fLeer()) << bloque[0];
        EXPECT_NE(fUltimoMensaje().find("acuífero 1"), std::string::npos) << fUltimoMensaje();
    }
}

TEST_F(Acuiferos, MasCeldasQueLasPrevistas) {
    gNumAcuiferos = 2;
    pDimensionarElementos();
    pCrecerCeldasAcuiferos(50);
    for (long a = 1; a <= 2; ++a) {
        tAcuifero& q = gAcuiferos[a];
        q.nombre = "A" + std::to_string(a);
        q.tipo = 1;
        q.numCeldas = static_cast<std::int16_t>(a == 1 ? 3 : 50);
        q.numAcciones = 1;
        q.nombresAcciones[1] = "Recarga";
        for (long c = 1; c <= q.numCeldas; ++c) {
            q.autovalores[c] = c / 8.0;
            q.coefAcciones(c, 1) = c;
        }
    }
    ASSERT_TRUE(fEscribir()) << fUltimoMensaje();
    const Arreglo<tAcuifero> escritos = gAcuiferos;
    pReiniciarCaso();
    ASSERT_EQ(gMaxCeldasAcuifero, 40);
    ASSERT_TRUE(fLeer()) << fUltimoMensaje();
    EXPECT_EQ(gMaxCeldasAcuifero, 50);
    // Each aquifer's tables grow to what it needs, not to the largest of all.
    EXPECT_EQ(gAcuiferos[1].autovalores.ultimo(), 40);
    tAcuifero primero = gAcuiferos[1];
    pDarCeldas(primero, 50);
    EXPECT_EQ(primero, escritos[1]);
    EXPECT_EQ(gAcuiferos[2], escritos[2]);
    EXPECT_EQ(gAcuiferos[2].coefAcciones(50, 1), 50);

    // Actions beyond the tables are not written: the previous file stays.
    const std::string antes = fBytes(carpeta / "caso.rhs");
    gAcuiferos[1].numAcciones = 11;
    interaccion.pLimpiar();
    EXPECT_FALSE(fEscribir());
    EXPECT_NE(fUltimoMensaje().find("acuífero 1"), std::string::npos) << fUltimoMensaje();
    EXPECT_EQ(fBytes(carpeta / "caso.rhs"), antes);
    EXPECT_EQ(gAcuiferos[1].numAcciones, 11);

    // Nor cells whose line the reader could not read whole.
    gAcuiferos[1].numAcciones = 1;
    pCrecerCeldasAcuiferos(200);
    gAcuiferos[2].numCeldas = 200;
    for (long c = 1; c <= 200; ++c) gAcuiferos[2].autovalores[c] = 1.23456789012345;
    interaccion.pLimpiar();
    EXPECT_FALSE(fEscribir());
    EXPECT_NE(fUltimoMensaje().find("acuífero 2 tiene demasiadas celdas"), std::string::npos) << fUltimoMensaje();
    EXPECT_EQ(fBytes(carpeta / "caso.rhs"), antes);
}

// A write that fails after the aquifer blocks leaves every aquifer as it was: the
// model-1 one whose tables the write grew and whose decay it worked out, and the
// per-cell tables of the others.
TEST_F(Acuiferos, EscrituraQueFallaDejaLosAcuiferosComoEstaban) {
    pAcuiferosDeTodoTipo();
    gMaxCeldasAcuifero = 60;
    gAcuiferos[1].decaimiento[2] = 123;
    gAcuiferos[2].coefAcciones(3, 4) = 5.5;
    gAcuiferos[8].valoresCelda[7] = -2;
    gNumIndicadores = static_cast<std::int16_t>(kMaxIndicadores + 1);
    const Arreglo<tAcuifero> antes = gAcuiferos;
    EXPECT_FALSE(fEscribir());
    EXPECT_FALSE(std::filesystem::exists(carpeta / "caso.rhs"));
    EXPECT_EQ(gAcuiferos, antes);
    // The same write without the fault changes the model-1 aquifer, so the check above
    // sees a rollback.
    gNumIndicadores = 0;
    EXPECT_TRUE(fEscribir());
    EXPECT_NE(gAcuiferos[1], antes[1]);
    for (long a = 2; a <= 10; ++a) EXPECT_EQ(gAcuiferos[a].coefAcciones, antes[a].coefAcciones) << a;
}

TEST_F(Acuiferos, RotacionDeMeses) {
    gNumAcuiferos = 3;
    pDimensionarElementos();
    gAcuiferos[1].tipo = 3;
    gAcuiferos[2].tipo = 11;
    gAcuiferos[3].tipo = 4;
    for (long m = 1; m <= 12; ++m) {
        gAcuiferos[1].volAforadoMes[m] = m;
        gAcuiferos[2].alfaEvaporacionMes[m] = m;
        gAcuiferos[2].recargaHistoricaMes[m] = m;
        gAcuiferos[3].recargaLluviaMes[m] = m;
    }
    pRotarMeses(10, 1);
    EXPECT_EQ(gAcuiferos[1].volAforadoMes[1], 4);  // January was at position 4
    EXPECT_EQ(gAcuiferos[1].volAforadoMes[10], 1);
    EXPECT_EQ(gAcuiferos[2].alfaEvaporacionMes[1], 4);
    EXPECT_EQ(gAcuiferos[2].recargaHistoricaMes[10], 1);
    EXPECT_EQ(gAcuiferos[3].recargaLluviaMes[1], 4);  // the rain recharge of model 4 too
}

INSTANTIATE_TEST_SUITE_P(Separadores, Acuiferos, ::testing::Values(std::string(" "), std::string("\t")),
                         [](const auto& info) { return info.param == " " ? "Blanco" : "Tab"; });

}  // namespace
}  // namespace velk
