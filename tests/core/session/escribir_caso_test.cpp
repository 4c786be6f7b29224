#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/escribir_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
namespace fs = std::filesystem;

std::string fLeerTexto(const fs::path& archivo) {
    std::string b;
    fLeerBytes(archivo, b);
    return b;
}

std::map<std::string, std::string> fArchivos(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) {
        if (!e.is_regular_file() || e.path().filename() == ".gitattributes") continue;
        fLeerBytes(e.path(), r[e.path().filename().string()]);
    }
    return r;
}

class Caso : public PruebaVelk {
protected:
    // The demonstration case saved in the test's folder.
    void pGuardarDemostracion() {
        ASSERT_TRUE(fGuardarCasoDemostracion(carpetaTexto()));
        antes = fArchivos(carpeta);
        interaccion.mostrados.clear();
    }
    std::map<std::string, std::string> antes;
};

TEST_F(Caso, LaDemostracionSeAbreYSeGuardaIgual) {
    const auto muestras = prueba::fRutaFuente("samples/cuenca-demostracion");
    // The physical data file is read once: its first check and its reader share it.
    int lecturas = 0;
    pUsarFallaLectura([&](const fs::path& ruta) {
        lecturas += ruta.filename() == "Cuenca.rhs";
        return false;
    });
    const auto abierto = fAbrirCaso(muestras.generic_string() + "/Cuenca.rhs");
    pUsarFallaLectura({});
    ASSERT_TRUE(abierto);
    EXPECT_EQ(lecturas, 1);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumEmbalses, 2);
    EXPECT_EQ(gNumUsos, 3);
    EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma Azud");
    EXPECT_EQ(gNumNudosDibujo, 14);
    EXPECT_EQ(gAcuiferos[1].nombre, "Acuífero de la Vega");
    EXPECT_EQ(gCuentasEspeciales[6], 1);
    gModificado = -1;
    ASSERT_TRUE(fEscribirArchivosCasoComo(carpetaTexto() + "Cuenca.rhs"));
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(fArchivos(carpeta), fArchivos(muestras));
}

TEST_F(Caso, UnElementoDibujadoSinNumeroNoGuardaNada) {
    pGuardarDemostracion();
    gTituloCaso = "Otro título";
    gNroLineaEnClase[3] = 0;
    const auto r = fEscribirArchivosCaso();
    EXPECT_FALSE(r);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(r.mensaje, interaccion.mostrados[0].texto);
    EXPECT_EQ(fArchivos(carpeta), antes);
}

TEST_F(Caso, UnArchivoDeControlDeSoloLecturaNoDaPorGuardadoElCaso) {
    pGuardarDemostracion();
    fs::permissions(carpeta / "Datos.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    gTituloCaso = "Otro título";
    gModificado = -1;
    const auto r = fEscribirArchivosCaso();
    fs::permissions(carpeta / "Datos.dat", fs::perms::owner_all);
    EXPECT_FALSE(r);
    EXPECT_NE(r.mensaje.find(gArchDatos), std::string::npos);
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(fArchivos(carpeta), antes);  // the scheme file was not written either
}

TEST_F(Caso, UnArchivoDeOpcionesQueNoSeEscribeSeInforma) {
    pGuardarDemostracion();
    fs::permissions(carpeta / "ArchOpVelk.txt", fs::perms::owner_read);
    gModificado = -1;
    const auto r = fEscribirArchivosCaso();
    fs::permissions(carpeta / "ArchOpVelk.txt", fs::perms::owner_all);
    EXPECT_FALSE(r);
    // The file, and the system's reason.
    EXPECT_EQ(r.mensaje, fTexto(1637) + "\n" + fTextoCon(3163, {gArchOpciones, fTextoErrorSistema(EACCES)}));
    EXPECT_EQ(gModificado, -1);
}

TEST_F(Caso, UnaSeccionDeDibujoIncompletaNoAbreElCaso) {
    pGuardarDemostracion();
    std::string bytes = antes["Cuenca.rhs"];
    bytes.resize(bytes.find("Cantidad de textos adicionales:"));
    ASSERT_TRUE(fEscribirBytes(carpeta / "Cuenca.rhs", bytes));
    const auto r = fAbrirCaso(carpetaTexto() + "Cuenca.rhs");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.mensaje.empty());
    EXPECT_EQ(gNumEmbalses, 0);
    EXPECT_EQ(gNumNudosDibujo, 0);
    EXPECT_EQ(gArchFisico, "");
}

TEST_F(Caso, SinArchivoDeControlElCasoSeAbreIgual) {
    pGuardarDemostracion();
    fs::remove(carpeta / "Datos.dat");
    ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Cuenca.rhs"));
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + gArchDatos);
    EXPECT_EQ(gNumEmbalses, 2);
}

// The risk option is part of the case: saved on, it comes back on with the risk data
// read, and a second save writes the same bytes. A risk data file that cannot be
// read is shown and leaves the option off; the case opens all the same.
TEST_F(Caso, ElRiesgoVuelveConElCaso) {
    pGuardarDemostracion();
    const std::string ruta = carpetaTexto() + "Cuenca.rhs";
    ASSERT_TRUE(fAbrirCaso(ruta));
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 7;
    gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
    gAnioIniRiesgo = gAnioInicial;
    gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 2);
    gNumIntervalosEmb[1] = 2;
    gIntervalosEmb(1, 1) = 40;
    gIntervalosEmb(1, 2) = 90;
    gVolIniRiesgo[2] = 12.5;
    gCoefRestUso[1] = 0.25;
    ASSERT_TRUE(fEscribirArchivosCaso());
    const auto guardado = fArchivos(carpeta);

    ASSERT_TRUE(fAbrirCaso(ruta));
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gOpRiesgo, -1);
    EXPECT_EQ(gNumSeriesRiesgo, 7);
    EXPECT_EQ(gAnioFinRiesgo, gAnioInicial + 2);
    EXPECT_EQ(gIntervalosEmb(1, 2), 90);
    EXPECT_DOUBLE_EQ(gVolIniRiesgo[2], 12.5);
    EXPECT_DOUBLE_EQ(gCoefRestUso[1], 0.25);
    ASSERT_TRUE(fEscribirArchivosCaso());
    EXPECT_EQ(fArchivos(carpeta), guardado);

    fEscribirBytes(gArchRiesgo, "'dañado'\r\n");
    interaccion.mostrados.clear();
    ASSERT_TRUE(fAbrirCaso(ruta));
    EXPECT_EQ(gOpRiesgo, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find(gArchRiesgo), std::string::npos);
    EXPECT_EQ(gNumEmbalses, 2);
}

// A drawn node whose number its records cannot take (a negative one, which the save
// would write as the node of the model lines that name it) is refused where it
// stands, at the opening, so that no save writes what no opening reads.
TEST_F(Caso, UnNudoDibujadoConNumeroNegativoSeRechazaConSuLinea) {
    pGuardarDemostracion();
    std::string bytes = antes["Cuenca.rhs"];
    // Line 113, the row of the second drawn node (a reservoir, number 2).
    std::size_t inicio = 0;
    for (int linea = 1; linea < 113; ++linea) inicio = bytes.find("\r\n", inicio) + 2;
    ASSERT_EQ(bytes.compare(inicio, 13, " 2 \t 10 \t 2 \t"), 0) << bytes.substr(inicio, 40);
    bytes.replace(inicio, 12, " 2 \t 10 \t-2 ");
    ASSERT_TRUE(fEscribirBytes(carpeta / "Cuenca.rhs", bytes));
    const auto r = fAbrirCaso(carpetaTexto() + "Cuenca.rhs");
    EXPECT_FALSE(r);
    ASSERT_FALSE(interaccion.mostrados.empty());
    const std::string& m = interaccion.mostrados.back().texto;
    EXPECT_NE(m.find(carpetaTexto() + "Cuenca.rhs"), std::string::npos) << m;
    EXPECT_NE(m.find(fTexto(1900) + "113: " + fTextoCon(3160, {"2", "-2"})), std::string::npos) << m;
    auto esperados = antes;
    esperados["Cuenca.rhs"] = bytes;
    EXPECT_EQ(fArchivos(carpeta), esperados);
}

// A drawn node outside the network whose number is past its class's elements (the
// drawing would name an aquifer, a return or a plant the case does not have) is
// refused where it stands, with the file and the line; one below 1 stays read, as
// imported schemes give it.
TEST_F(Caso, UnNudoDibujadoPasadoDeSuClaseSeRechazaConSuLinea) {
    pGuardarDemostracion();
    const struct {
        int linea;
        std::string fila;
        std::string nudo, clase, cuenta;
    } casos[] = {
        {125, " 14 \t 7 \t 1 \t", "14", "7", "1"},   // "Acuífero de la Vega"
        {123, " 12 \t 6 \t 2 \t", "12", "6", "2"},   // "Retorno Villanueva"
        {124, " 13 \t 3 \t 1 \t", "13", "3", "1"},   // "Central El Salto"
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        std::string bytes = antes["Cuenca.rhs"];
        std::size_t inicio = 0;
        for (int linea = 1; linea < c.linea; ++linea) inicio = bytes.find("\r\n", inicio) + 2;
        ASSERT_EQ(bytes.compare(inicio, c.fila.size(), c.fila), 0) << bytes.substr(inicio, 40);
        std::string fila = c.fila;
        fila.replace(fila.rfind('\t', fila.size() - 2) + 1, std::string::npos, " 99 \t");
        bytes.replace(inicio, c.fila.size(), fila);
        ASSERT_TRUE(fEscribirBytes(carpeta / "Cuenca.rhs", bytes));
        interaccion.mostrados.clear();
        EXPECT_FALSE(fAbrirCaso(carpetaTexto() + "Cuenca.rhs"));
        ASSERT_FALSE(interaccion.mostrados.empty());
        const std::string& m = interaccion.mostrados.back().texto;
        EXPECT_NE(m.find(carpetaTexto() + "Cuenca.rhs"), std::string::npos) << m;
        EXPECT_NE(m.find(fTexto(1900) + std::to_string(c.linea) + ": " +
                         fTextoCon(3284, {c.nudo, c.clase, "99", c.cuenta})),
                  std::string::npos)
            << m;
        // Below 1, it reads.
        fila = c.fila;
        fila.replace(fila.rfind('\t', fila.size() - 2) + 1, std::string::npos, "-1 \t");
        bytes = antes["Cuenca.rhs"];
        bytes.replace(inicio, c.fila.size(), fila);
        ASSERT_TRUE(fEscribirBytes(carpeta / "Cuenca.rhs", bytes));
        EXPECT_TRUE(fAbrirCaso(carpetaTexto() + "Cuenca.rhs"));
        ASSERT_TRUE(fEscribirBytes(carpeta / "Cuenca.rhs", antes["Cuenca.rhs"]));
        pReiniciarCaso();
    }
}

// Series and cost files named beside the case folder ("..\\Apo.apo"): "Guardar" and a
// copy beside the case keep the name as the case held it, so the case still reads
// them once the folder holding both is renamed; a copy elsewhere names the file by
// its full path, with no ".." in it. The same for an optimisation case's series.
TEST_F(Caso, UnNombreJuntoALaCarpetaSeGuardaComoSeTenia) {
    const struct {
        const char* muestra;
        const char* esquema;
    } casos[] = {{"samples/cuenca-demostracion", "Cuenca.rhs"}, {"samples/cuenca-optimizacion", "Cuenca.rho"}};
    // The lines that name the series and cost files.
    const auto nombres = [](const fs::path& archivo) {
        const std::string bytes = fLeerTexto(archivo);
        std::vector<std::string> r;
        for (std::size_t a = 0, b = 0; a < bytes.size(); a = b + 2) {
            b = std::min(bytes.find("\r\n", a), bytes.size());
            const std::string l = bytes.substr(a, b - a);
            if (l.size() > 2 && l.front() == '\'' && (l.ends_with(".apo'") || l.ends_with("Costos.dat'")))
                r.push_back(l);
        }
        return r;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.muestra);
        const bool sim = std::string(c.esquema) == "Cuenca.rhs";
        for (const char* d : {"raiz", "movida", "lejos"}) fs::remove_all(carpeta / d);
        fs::create_directories(carpeta / "raiz" / "caso");
        for (const auto& e : fs::directory_iterator(prueba::fRutaFuente(c.muestra))) {
            const std::string n = e.path().filename().string();
            const bool junto = n == "Apo.apo" || n == "Costos.dat";
            fs::copy_file(e.path(), carpeta / "raiz" / (junto ? n : "caso/" + n));
        }
        // The names beside the case folder, as a planner's case holds them.
        const std::string archivoNombres = sim ? "Datos.dat" : c.esquema;
        const fs::path conNombres = carpeta / "raiz" / "caso" / archivoNombres;
        std::string t = fLeerTexto(conNombres);
        for (const std::string n : {"Apo.apo", "Costos.dat"})
            for (auto i = t.find("'" + n + "'"); i != std::string::npos; i = t.find("'" + n + "'", i + 4))
                t.replace(i, n.size() + 2, "'..\\" + n + "'");
        ASSERT_TRUE(fEscribirBytes(conNombres, t));
        const std::vector<std::string> comoSeTenian = nombres(conNombres);
        ASSERT_EQ(comoSeTenian.size(), 2u);
        for (const std::string& l : comoSeTenian) EXPECT_EQ(l.rfind("'..\\", 0), 0u) << l;

        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso((carpeta / "raiz" / "caso" / c.esquema).generic_string()));
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        gModificado = -1;
        ASSERT_TRUE(fEscribirArchivosCaso());
        EXPECT_EQ(nombres(conNombres), comoSeTenian);

        // The folder holding both renamed: the case reads what it read.
        fs::rename(carpeta / "raiz", carpeta / "movida");
        const fs::path caso = carpeta / "movida" / "caso";
        ASSERT_TRUE(fAbrirCaso((caso / c.esquema).generic_string()));
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        EXPECT_GT(gNumSeriesApo, 0);

        // A copy beside the case names them as the case did (the cost file of a
        // simulation copy is its own, in its folder).
        fs::create_directories(carpeta / "movida" / "hermano");
        ASSERT_TRUE(fEscribirArchivosCasoComo((carpeta / "movida" / "hermano" / c.esquema).generic_string()));
        const auto hermano = nombres(carpeta / "movida" / "hermano" / archivoNombres);
        ASSERT_EQ(hermano.size(), 2u);
        for (const std::string& l : hermano) EXPECT_TRUE(l == "'..\\Apo.apo'" || (sim && l == "'Costos.dat'")) << l;
        // A copy elsewhere, by the file's full path.
        ASSERT_TRUE(fAbrirCaso((caso / c.esquema).generic_string()));
        fs::create_directories(carpeta / "lejos" / "otro");
        ASSERT_TRUE(fEscribirArchivosCasoComo((carpeta / "lejos" / "otro" / c.esquema).generic_string()));
        const auto lejos = nombres(carpeta / "lejos" / "otro" / archivoNombres);
        ASSERT_EQ(lejos.size(), 2u);
        for (const std::string& l : lejos)
            EXPECT_TRUE(l == "'" + carpetaTexto() + "movida/Apo.apo'" || (sim && l == "'Costos.dat'")) << l;
        ASSERT_TRUE(fAbrirCaso((carpeta / "lejos" / "otro" / c.esquema).generic_string()));
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    }
}

}  // namespace
}  // namespace velk
