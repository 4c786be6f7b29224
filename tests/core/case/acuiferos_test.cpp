#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/archfis.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/operaciones.h"
#include "core/case/tablas.h"
#include "core/estado.h"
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
}

INSTANTIATE_TEST_SUITE_P(Separadores, Acuiferos, ::testing::Values(std::string(" "), std::string("\t")),
                         [](const auto& info) { return info.param == " " ? "Blanco" : "Tab"; });

}  // namespace
}  // namespace velk
