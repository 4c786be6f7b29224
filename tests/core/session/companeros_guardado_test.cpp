#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "core/scheme/esquema.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/escribir_caso.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// The three ways a case reaches the disk: "Guardar" where it is, "Guardar como" into
// another folder, and the tool casecopy into another folder.
enum class Forma { Guardar, GuardarComo, Casecopy };

const char* fNombreForma(Forma f) {
    switch (f) {
    case Forma::Guardar: return "Guardar";
    case Forma::GuardarComo: return "Guardar como";
    case Forma::Casecopy: return "casecopy";
    }
    return "";
}

class CompanerosGuardados : public prueba::PruebaVelk {
protected:
    std::string en(const std::string& r) const { return (carpeta / r).generic_string(); }
    std::string leer(const std::string& r) const {
        std::string b;
        if (!fLeerBytes(en(r), b)) return "(no existe)";
        return b;
    }
    void escribir(const std::string& r, const std::string& b) { ASSERT_TRUE(fEscribirBytes(en(r), b)); }
    // Lines of the control file `r`, without their line ends.
    std::vector<std::string> lineasDatos(const std::string& r) const {
        std::vector<std::string> l;
        EXPECT_TRUE(fLeerLineas(en(r), l)) << r;
        return l;
    }
    std::string mostrados() const {
        std::string t;
        for (const auto& m : interaccion.mostrados) t += "[" + m.texto + "]\n";
        return t;
    }
    // The demonstration case in folder `c` ("c/Cuenca.rhs"), its risk option on with
    // risk data, saved by the writers.
    void pCasoConRiesgo(const std::string& c) {
        fs::create_directories(carpeta / c);
        ASSERT_TRUE(fGuardarCasoDemostracion(en(c) + "/"));
        ASSERT_TRUE(fAbrirCaso(en(c) + "/Cuenca.rhs"));
        gOpRiesgo = -1;
        pDimensionarRiesgo();
        gNumSeriesRiesgo = 7;
        gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
        gAnioIniRiesgo = gAnioInicial;
        gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 2);
        gVolIniRiesgo[2] = 12.5;
        ASSERT_TRUE(fEscribirArchivosCaso());
        pReiniciarCaso();
        interaccion.pLimpiar();
    }
    // Opens `esquema` as the window or the tool opens it and saves it by `forma`,
    // copies into folder `destino` under the same file name. Answers the scheme file
    // written.
    std::string fGuardarPor(Forma forma, const std::string& esquema, const std::string& destino) {
        const std::string nombre = fs::path(esquema).filename().string();
        EXPECT_TRUE(fLeerCasoDeRuta(esquema, false)) << mostrados();
        pSetearNombresArch();
        ServiciosGuardar sv = fServiciosGuardar();
        switch (forma) {
        case Forma::Guardar:
            EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << mostrados();
            return esquema;
        case Forma::GuardarComo:
            fs::create_directories(carpeta / destino);
            interaccion.archivos.push_back(en(destino) + "/" + nombre);
            EXPECT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado) << mostrados();
            break;
        case Forma::Casecopy:
            fs::create_directories(carpeta / destino);
            pPrepararEsquema();
            EXPECT_EQ(fGuardarCasoEn(en(destino) + "/" + nombre), ResultadoGuardar::Guardado) << mostrados();
            break;
        }
        return en(destino) + "/" + nombre;
    }
};


// A case whose control file names a cost file that is not there keeps the case
// folder's own "Costos.dat" as it stands, however it is saved: where it is, by
// "Guardar como" straight after opening, by casecopy, and by a copy after a save. It
// is named once; the copy's control file names its own copy of it. A case from
// Windows that names it by its full path there reads it, and every save keeps it.
TEST_F(CompanerosGuardados, LosCostosDeLaCarpetaVanConCadaGuardado) {
    prueba::pCopiarCasoDemostracion(carpeta / "base");
    std::vector<std::string> costos;
    ASSERT_TRUE(fLeerLineas(carpeta / "base" / "Costos.dat", costos));
    const auto kd = costos[2].find("2000");
    ASSERT_NE(kd, std::string::npos);
    costos[2].replace(kd, 4, "4321");
    ASSERT_TRUE(fEscribirLineas(carpeta / "base" / "Costos.dat", costos));
    const std::string propios = leer("base/Costos.dat");
    const std::vector<std::string> datosBase = lineasDatos("base/Datos.dat");
    struct {
        Forma forma;
        bool guardarAntes;
    } casos[] = {{Forma::Guardar, false},
                 {Forma::GuardarComo, false},
                 {Forma::Casecopy, false},
                 {Forma::GuardarComo, true},
                 {Forma::Casecopy, true}};
    int n = 0;
    for (const std::string nombre : {"Otros.dat", "C:\\casos\\vega\\Costos.dat"})
    for (const auto& k : casos) {
        SCOPED_TRACE(nombre + ", " + fNombreForma(k.forma) + (k.guardarAntes ? " after a save" : ""));
        const bool leido = nombre[0] == 'C';
        const std::string c = "caso" + std::to_string(++n);
        fs::copy(carpeta / "base", carpeta / c);
        std::vector<std::string> datos = datosBase;
        datos[4] = "'" + nombre + "'";
        ASSERT_TRUE(fEscribirLineas(carpeta / c / "Datos.dat", datos));
        if (k.guardarAntes) {
            fGuardarPor(Forma::Guardar, en(c) + "/Cuenca.rhs", std::string());
            pReiniciarCaso();
        }
        interaccion.pLimpiar();
        const fs::path escrito = fGuardarPor(k.forma, en(c) + "/Cuenca.rhs", c + "-copia");
        const fs::path destino = escrito.parent_path();
        EXPECT_EQ(leer(fs::relative(destino / "Costos.dat", carpeta).generic_string()), propios);
        EXPECT_EQ(lineasDatos(fs::relative(destino / "Datos.dat", carpeta).generic_string())[4], "'Costos.dat'");
        EXPECT_EQ(leer(c + "/Costos.dat"), propios);
        // Named once: the opening names the missing file, the save the one it keeps.
        int avisos = 0;
        for (const auto& m : interaccion.mostrados)
            avisos += m.texto == fTexto(1930) + en(c) + "/Costos.dat" + fTexto(1931);
        EXPECT_EQ(avisos, k.guardarAntes || leido ? 0 : 1) << mostrados();
        pReiniciarCaso();
        ASSERT_TRUE(fAbrirCaso(escrito.generic_string()));
        EXPECT_EQ(gCostos[1][1], 4321);
    }
}


// A risk data file that the opening refuses leaves the risk option off. A save keeps
// both risk files as they stand and the control file naming them; a copy carries
// them as they stand under its own names and names them, so that opening the copy
// refuses the same line again instead of missing the file. Each save names them.
TEST_F(CompanerosGuardados, UnArchivoDeRiesgoRechazadoSeConservaOSeLleva) {
    pCasoConRiesgo("base");
    const std::string danado = "'dañado'\r\n";
    const std::string volIni = leer("base/VolIniEmb.rsk");
    int n = 0;
    for (Forma forma : {Forma::Guardar, Forma::GuardarComo, Forma::Casecopy}) {
        SCOPED_TRACE(fNombreForma(forma));
        const std::string c = "caso" + std::to_string(++n);
        fs::copy(carpeta / "base", carpeta / c);
        escribir(c + "/Cuenca.rsk", danado);
        const std::string datosAntes = leer(c + "/Datos.dat");
        interaccion.pLimpiar();
        const fs::path escrito = fGuardarPor(forma, en(c) + "/Cuenca.rhs", c + "-copia");
        const std::string d = fs::relative(escrito.parent_path(), carpeta).generic_string();
        EXPECT_EQ(leer(d + "/Cuenca.rsk"), danado);
        EXPECT_EQ(leer(d + "/VolIniEmb.rsk"), volIni);
        EXPECT_EQ(leer(d + "/Datos.dat"), datosAntes);
        EXPECT_EQ(leer(c + "/Cuenca.rsk"), danado);
        bool nombrado = false;
        for (const auto& m : interaccion.mostrados)
            nombrado = nombrado || (m.texto.find(fTexto(forma == Forma::Guardar ? 2730 : 2731)) == 0 &&
                                    m.texto.find(en(c) + "/Cuenca.rsk") != std::string::npos);
        EXPECT_TRUE(nombrado) << mostrados();

        pReiniciarCaso();
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(escrito.generic_string()));
        EXPECT_EQ(gOpRiesgo, 0);
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << mostrados();
        EXPECT_EQ(interaccion.mostrados[0].texto.find(fTexto(1557)), std::string::npos) << mostrados();
        EXPECT_NE(interaccion.mostrados[0].texto.find(d + "/Cuenca.rsk"), std::string::npos) << mostrados();
        pReiniciarCaso();
    }
}


// A copy that carries the risk files as they stand into a folder holding another case
// whose "VolIniEmb.rsk" it would replace: the notice that says the file there is
// replaced comes after the question that may keep it, and only when it is replaced.
TEST_F(CompanerosGuardados, ElAvisoDelArchivoReemplazadoVieneTrasLaPregunta) {
    pCasoConRiesgo("base");
    escribir("base/Cuenca.rsk", "'dañado'\r\n");
    struct Respuestas : InteraccionGuionada {
        Respuesta alReemplazo = Respuesta::No;
        Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override {
            if (botones != Botones::SiNo || texto.rfind(fTexto(3570), 0) != 0)
                return InteraccionGuionada::fMensaje(texto, botones, icono, titulo);
            mostrados.push_back({texto, botones, icono, titulo, alReemplazo});
            return alReemplazo;
        }
    };
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "si" : "no");
        fs::remove_all(carpeta / "otro");
        fs::copy(carpeta / "base", carpeta / "otro");
        escribir("otro/VolIniEmb.rsk", "otros volúmenes\r\n");
        const auto antes = prueba::fArchivosDeCarpeta(carpeta / "otro");
        ASSERT_TRUE(fLeerCasoDeRuta(en("base/Cuenca.rhs"), false)) << mostrados();
        pSetearNombresArch();
        Respuestas r;
        r.alReemplazo = respuesta;
        r.archivos.push_back(en("otro/Copia.rhs"));
        pUsarInteraccion(&r);
        ServiciosGuardar sv = fServiciosGuardar();
        const ResultadoGuardar res = fGuardarComo(sv);
        pUsarInteraccion(&interaccion);
        std::size_t pregunta = r.mostrados.size(), aviso = r.mostrados.size();
        for (std::size_t i = 0; i < r.mostrados.size(); ++i) {
            const std::string& t = r.mostrados[i].texto;
            if (r.mostrados[i].botones == Botones::SiNo && t.find("\n" + en("otro/VolIniEmb.rsk") + "\n") != std::string::npos)
                pregunta = i;
            if (t.find(en("otro/VolIniEmb.rsk") + fTexto(2970)) != std::string::npos) aviso = i;
        }
        std::string textos;
        for (const auto& m : r.mostrados) textos += "[" + m.texto + "]\n";
        ASSERT_LT(pregunta, r.mostrados.size()) << textos;
        if (respuesta == Respuesta::No) {
            EXPECT_EQ(res, ResultadoGuardar::Cancelado);
            EXPECT_EQ(aviso, r.mostrados.size());
            EXPECT_EQ(prueba::fArchivosDeCarpeta(carpeta / "otro"), antes);
        } else {
            EXPECT_EQ(res, ResultadoGuardar::Guardado);
            EXPECT_LT(aviso, r.mostrados.size());
            EXPECT_GT(aviso, pregunta);
            EXPECT_EQ(leer("otro/VolIniEmb.rsk"), leer("base/VolIniEmb.rsk"));
        }
        pReiniciarCaso();
    }
}


// A risk name of the control file (line 12 or 13) that finds no file is named by the
// opening with its line, and no save puts another name in its place (the model run
// would read a file the case did not name): a save keeps the line as it stands and
// names the file; a copy, which cannot carry it, names no risk files, carries the
// other one as it stands and says so.
TEST_F(CompanerosGuardados, UnNombreDeRiesgoSinArchivoNoSeReemplaza) {
    pCasoConRiesgo("base");
    const std::string riesgo = leer("base/Cuenca.rsk");
    const std::string volIni = leer("base/VolIniEmb.rsk");
    struct {
        long linea;
        const char* nombre;
    } lineas[] = {{12, "Otro.rsk"}, {13, "VolIni2.rsk"}};
    int n = 0;
    for (const auto& l : lineas) {
        for (Forma forma : {Forma::Guardar, Forma::GuardarComo, Forma::Casecopy}) {
            SCOPED_TRACE(std::string(fNombreForma(forma)) + ", line " + std::to_string(l.linea));
            const std::string c = "caso" + std::to_string(++n);
            fs::copy(carpeta / "base", carpeta / c);
            std::vector<std::string> datos = lineasDatos(c + "/Datos.dat");
            ASSERT_EQ(datos.size(), 13u);
            datos[static_cast<std::size_t>(l.linea - 1)] = std::string("'") + l.nombre + "'";
            ASSERT_TRUE(fEscribirLineas(carpeta / c / "Datos.dat", datos));
            const std::string datosAntes = leer(c + "/Datos.dat");
            const std::string falta = en(c) + "/" + l.nombre;
            interaccion.pLimpiar();
            const fs::path escrito = fGuardarPor(forma, en(c) + "/Cuenca.rhs", c + "-copia");
            ASSERT_FALSE(interaccion.mostrados.empty());
            // The opening names the file and the line.
            EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(1557) + falta, 0), 0u) << mostrados();
            EXPECT_NE(interaccion.mostrados[0].texto.find(fTexto(1900) + std::to_string(l.linea) + ": "),
                      std::string::npos)
                << mostrados();
            EXPECT_EQ(gOpRiesgo, 0);
            const std::string d = fs::relative(escrito.parent_path(), carpeta).generic_string();
            bool nombrado = false;
            for (const auto& m : interaccion.mostrados)
                nombrado = nombrado || (m.texto.find(fTexto(forma == Forma::Guardar ? 2730 : 2731)) == 0 &&
                                        m.texto.find(falta) != std::string::npos);
            EXPECT_TRUE(nombrado) << mostrados();
            if (forma == Forma::Guardar) {
                EXPECT_EQ(leer(d + "/Datos.dat"), datosAntes);
                EXPECT_EQ(leer(d + "/Cuenca.rsk"), riesgo);
                EXPECT_EQ(leer(d + "/VolIniEmb.rsk"), volIni);
            } else {
                EXPECT_EQ(lineasDatos(d + "/Datos.dat").size(), 10u);
                // The file there is carried; the one that is not there is named by none.
                EXPECT_EQ(leer(d + "/Cuenca.rsk"), l.linea == 12 ? "(no existe)" : riesgo);
                EXPECT_EQ(leer(d + "/VolIniEmb.rsk"), l.linea == 13 ? "(no existe)" : volIni);
                pReiniciarCaso();
                interaccion.pLimpiar();
                ASSERT_TRUE(fAbrirCaso(escrito.generic_string()));
                EXPECT_TRUE(interaccion.mostrados.empty()) << mostrados();
            }
            pReiniciarCaso();
        }
    }
}

}  // namespace
}  // namespace velk
