#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/lista_elementos.h"
#include "core/case/opciones.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/exchange/importar_esquema.h"
#include "core/scheme/control.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/convertir_caso.h"
#include "core/session/escribir_caso.h"
#include "core/session/estado_caso.h"
#include "core/session/guardar_caso.h"
#include "core/session/importar_caso.h"
#include "core/session/otros_casos.h"
#include "core/session/reiniciar_caso.h"
#include "support/caso_demostracion.h"
#include "support/esquema_externo_prueba.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// The functions of a case: every element with a function, its coefficients of
// every month.
using Funciones = std::map<std::string, std::vector<double>>;

// Answers the question about the files of the folder's other cases as told, and
// the first button to every other message; keeps the questions.
struct Respuestas : InteraccionGuionada {
    Respuesta alReemplazo = Respuesta::No;
    std::vector<std::string> preguntas;
    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override {
        if (texto.rfind(fTexto(3570), 0) != 0 && texto.rfind(fTexto(3650), 0) != 0)
            return InteraccionGuionada::fMensaje(texto, botones, icono, titulo);
        preguntas.push_back(texto);
        return alReemplazo;
    }
};

class OtrosCasos : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
        pUsarReloj([] { return FechaHora{2026, 1, 2, 3, 4}; });
    }
    void TearDown() override {
        pUsarFallaEscritura({});
        pUsarReloj({});
        gIdioma = 1;
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    std::string en(const std::string& r) const { return (carpeta / r).string(); }
    // Opens a case afresh; every message of the opening is kept in `alAbrir`.
    void pAbrir(const std::string& ruta) {
        pReiniciarCaso();
        interaccion.pLimpiar();
        const auto r = fAbrirCaso(ruta);
        ASSERT_TRUE(r.exito) << ruta << " " << r.mensaje;
        pSetearNombresArch();
        alAbrir.clear();
        for (const auto& m : interaccion.mostrados) alAbrir.push_back(m.texto);
        interaccion.pLimpiar();
    }
    // The demonstration case saved as `esquema`, its plant and two intakes with the
    // function a + `b` x (one per month when `mensual`, so that its records name
    // their months), the options as given.
    void pCasoDemostracion(const std::string& esquema, double b, bool mensual = false, std::int16_t tomasGraf = -1) {
        pReiniciarCaso();
        fs::create_directories(fs::path(esquema).parent_path());
        pConstruirCasoDemostracion(fCarpetaDe(esquema));
        gOpTomasGraf = tomasGraf;
        ASSERT_TRUE(fEscribirArchivosCasoComo(esquema).exito);
        ASSERT_NO_FATAL_FAILURE(pAbrir(esquema));
        ASSERT_TRUE(fAsegurarEco(gArchEcuaPrecio));
        for (long i = 1; i <= gNumElemLista && i <= gCoefEco.elementos(); ++i)
            if (kPropias.count(gListaElementos[i].nombre))
                for (long m = 1; m <= gPeriodosAnio; ++m) {
                    gCoefEco(i, m, 1) = mensual ? static_cast<double>(m) : 1.0;
                    gCoefEco(i, m, 2) = b;
                }
        ASSERT_TRUE(pEscribirArchEcuaPrecio(gArchEcuaPrecio));
        fs::remove(gArchEcuaPrecio + ".bak");
    }
    // The functions of the case of `esquema`, opened afresh.
    Funciones fFunciones(const std::string& esquema) {
        pAbrir(esquema);
        EXPECT_TRUE(fAsegurarEco(gArchEcuaPrecio));
        Funciones r;
        for (long i = 1; i <= gNumElemLista && i <= gCoefEco.elementos(); ++i) {
            std::vector<double> coef;
            bool alguno = false;
            for (long m = 1; m <= gPeriodosAnio; ++m)
                for (long k = 1; k <= 7; ++k) {
                    coef.push_back(gCoefEco(i, m, k));
                    alguno = alguno || gCoefEco(i, m, k) != 0;
                }
            if (alguno) r[gListaElementos[i].nombre] = coef;
        }
        return r;
    }
    // The names in a folder of the price-equation file, in any letter case.
    static std::vector<std::string> fEcuaPrecios(const fs::path& dir) {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(dir))
            if (fMinusculasAscii(e.path().filename().string()) == "ecuaprecio.txt")
                r.push_back(e.path().filename().string());
        return r;
    }
    // Renames the price-equation file of a folder.
    static void pRenombrarEco(const fs::path& dir, const std::string& nombre) {
        const auto actual = fEcuaPrecios(dir);
        ASSERT_EQ(actual.size(), 1u);
        if (actual[0] != nombre) fs::rename(dir / actual[0], dir / nombre);
    }
    // The command: the conversion, or "Guardar como", into `destino`.
    ResultadoGuardar fOrden(bool conversion, const std::string& destino, Respuestas& r) {
        r.archivos.push_back(destino);
        pUsarInteraccion(&r);
        ServiciosGuardar sv = fServiciosGuardar();
        ServiciosConvertir sc;
        const ResultadoGuardar res = conversion ? fConvertirCaso(sv, sc) : fGuardarComo(sv);
        pUsarInteraccion(&interaccion);
        return res;
    }

    const std::set<std::string> kPropias = {"Central El Salto", "Toma Canal Alto", "Toma Villanueva"};
    std::vector<std::string> alAbrir;
};

// A folder holding another case, its price-equation file under the usual name or in
// another letter case (as a folder from a system that ignores letter case holds it):
// the conversion into that folder, and "Guardar como" of a case into it, ask once,
// naming the files the other case reads as its reader finds them. "No" writes
// nothing, gives the case back, and the other case reopens with every function,
// control file and option it had. "Sí" writes each file under the name the folder
// holds for it, never a second one beside it, and the saved case reopens with its
// functions.
TEST_F(OtrosCasos, LaConversionYGuardarComoPreguntanPorLosArchivosDelOtroCaso) {
    const char* nombres[] = {"EcuaPrecio.txt", "ecuaprecio.txt", "ECUAPRECIO.TXT"};
    for (const bool conversion : {true, false}) {
        for (const char* nombre : nombres) {
            for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
                SCOPED_TRACE(std::string(conversion ? "conversion " : "guardar como ") + nombre +
                             (respuesta == Respuesta::Si ? " si" : " no"));
                fs::remove_all(carpeta / "a");
                fs::remove_all(carpeta / "b");
                // The other case, with functions and options of its own.
                ASSERT_NO_FATAL_FAILURE(pCasoDemostracion(en("b/Otro.rhs"), 0.75, false, 0));
                ASSERT_NO_FATAL_FAILURE(pRenombrarEco(carpeta / "b", nombre));
                const Funciones deOtro = fFunciones(en("b/Otro.rhs"));
                ASSERT_EQ(deOtro.size(), kPropias.size());
                const auto archivosB = prueba::fArchivosDeCarpeta(carpeta / "b");

                // The case saved into that folder.
                ASSERT_NO_FATAL_FAILURE(pCasoDemostracion(en("a/Cuenca.rhs"), 0.25));
                const Funciones propias = fFunciones(en("a/Cuenca.rhs"));
                const std::string destino = en(conversion ? "b/Nuevo.rho" : "b/Nuevo.rhs");
                gExito = 1;
                const EstadoCaso antes = fTomarEstadoCaso();
                Respuestas r;
                r.alReemplazo = respuesta;
                const ResultadoGuardar res = fOrden(conversion, destino, r);

                ASSERT_EQ(r.preguntas.size(), 1u);
                const std::string& pregunta = r.preguntas[0];
                std::vector<std::string> nombrados = {en("b/") + nombre, en("b/ArchOpVelk.txt")};
                if (!conversion) nombrados.push_back(en("b/Datos.dat"));
                for (const auto& n : nombrados) EXPECT_NE(pregunta.find("\n" + n + "\n"), std::string::npos) << pregunta;
                EXPECT_TRUE(pregunta.ends_with("\n" + fTexto(3571)));
                for (const auto& m : r.mostrados) EXPECT_NE(m.botones, Botones::SiNo) << m.texto;

                if (respuesta == Respuesta::No) {
                    EXPECT_EQ(res, ResultadoGuardar::Cancelado);
                    gExito = 1;
                    EXPECT_TRUE(fTomarEstadoCaso() == antes);
                    EXPECT_EQ(prueba::fArchivosDeCarpeta(carpeta / "b"), archivosB);
                    EXPECT_EQ(fFunciones(en("b/Otro.rhs")), deOtro);
                    EXPECT_TRUE(alAbrir.empty()) << alAbrir.front();
                    EXPECT_EQ(gOpTomasGraf, 0);
                    continue;
                }
                ASSERT_EQ(res, ResultadoGuardar::Guardado);
                EXPECT_EQ(fEcuaPrecios(carpeta / "b"), std::vector<std::string>{nombre});
                const Funciones guardadas = fFunciones(destino);
                EXPECT_TRUE(alAbrir.empty()) << alAbrir.front();
                EXPECT_NE(gOpTomasGraf, 0);
                // Each element the saved case keeps has its function; a conversion to
                // optimisation has no plant or intake.
                Funciones esperadas;
                if (!conversion) esperadas = propias;
                EXPECT_EQ(guardadas, esperadas);
            }
        }
    }
}

// The case a conversion leaves in a folder is another case of it: converted into
// the same folder, the price-equation file named in another letter case is the one
// asked about and written, and "No" leaves the simulation case every function.
TEST_F(OtrosCasos, LaConversionEnLaMismaCarpetaPreguntaPorElArchivoQueLeeElCaso) {
    for (const char* nombre : {"ecuaprecio.txt", "ECUAPRECIO.TXT"}) {
        for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
            SCOPED_TRACE(std::string(nombre) + (respuesta == Respuesta::Si ? " si" : " no"));
            fs::remove_all(carpeta / "a");
            ASSERT_NO_FATAL_FAILURE(pCasoDemostracion(en("a/Cuenca.rhs"), 0.25));
            ASSERT_NO_FATAL_FAILURE(pRenombrarEco(carpeta / "a", nombre));
            const Funciones deCuenca = fFunciones(en("a/Cuenca.rhs"));
            ASSERT_EQ(deCuenca.size(), kPropias.size());
            const auto archivos = prueba::fArchivosDeCarpeta(carpeta / "a");
            Respuestas r;
            r.alReemplazo = respuesta;
            const ResultadoGuardar res = fOrden(true, en("a/Cuenca.rho"), r);
            ASSERT_EQ(r.preguntas.size(), 1u);
            EXPECT_NE(r.preguntas[0].find("\n" + en("a/") + nombre + "\n"), std::string::npos) << r.preguntas[0];
            EXPECT_EQ(fEcuaPrecios(carpeta / "a"), std::vector<std::string>{nombre});
            if (respuesta == Respuesta::No) {
                EXPECT_EQ(res, ResultadoGuardar::Cancelado);
                EXPECT_EQ(prueba::fArchivosDeCarpeta(carpeta / "a"), archivos);
                EXPECT_EQ(fFunciones(en("a/Cuenca.rhs")), deCuenca);
            } else {
                EXPECT_EQ(res, ResultadoGuardar::Guardado);
                EXPECT_TRUE(fFunciones(en("a/Cuenca.rho")).empty());
            }
        }
    }
}

// An outside simulation scheme with the folder's control file and its physical data
// file is a case of the folder: the conversion of the optimisation sample into it
// asks before it replaces the control file; "No" keeps the outside scheme's import
// working.
TEST_F(OtrosCasos, UnEsquemaExternoEsUnCasoDeLaCarpeta) {
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "si" : "no");
        fs::remove_all(carpeta / "c");
        fs::remove_all(carpeta / "o");
        // The outside scheme: the control file names the physical data file, which is
        // no scheme of the program's own.
        ASSERT_NO_FATAL_FAILURE(pCasoDemostracion(en("c/Fisico.rhs"), 0.75));
        ASSERT_TRUE(fEscribirBytes(en("c/Externo.re2"),
                                   prueba::fBytesZeZ(FormatoZeZ::RE2, prueba::fRegistrosDelDibujo(FormatoZeZ::RE2))));
        fs::rename(carpeta / "c/Fisico.rhs", carpeta / "c/Fisico.dat");
        std::string datos;
        ASSERT_TRUE(fLeerBytes(en("c/Datos.dat"), datos));
        const auto p = datos.find("'Fisico.rhs'");
        ASSERT_NE(p, std::string::npos);
        datos.replace(p, 12, "'Fisico.dat'");
        ASSERT_TRUE(fEscribirBytes(en("c/Datos.dat"), datos));
        auto importa = [&] {
            pReiniciarCaso();
            interaccion.pLimpiar();
            pPrepararImportacion(en("c/Externo.re2"));
            const bool leido = pImportarATsim();
            std::string textos;
            for (const auto& m : interaccion.mostrados) textos += m.texto + " | ";
            return leido ? std::string() : textos + " ";
        };
        ASSERT_EQ(importa(), "");
        const auto archivos = prueba::fArchivosDeCarpeta(carpeta / "c");

        // The optimisation sample.
        pReiniciarCaso();
        fs::create_directories(carpeta / "o");
        for (const auto& e : fs::directory_iterator(prueba::fRutaFuente("samples/cuenca-optimizacion")))
            fs::copy_file(e.path(), carpeta / "o" / e.path().filename());
        ASSERT_NO_FATAL_FAILURE(pAbrir(en("o/Cuenca.rho")));
        Respuestas r;
        r.alReemplazo = respuesta;
        const ResultadoGuardar res = fOrden(true, en("c/Nuevo.rhs"), r);
        ASSERT_EQ(r.preguntas.size(), 1u);
        EXPECT_NE(r.preguntas[0].find("\n" + en("c/Datos.dat") + "\n"), std::string::npos) << r.preguntas[0];
        if (respuesta == Respuesta::No) {
            EXPECT_EQ(res, ResultadoGuardar::Cancelado);
            EXPECT_EQ(prueba::fArchivosDeCarpeta(carpeta / "c"), archivos);
            EXPECT_EQ(importa(), "");
        } else {
            EXPECT_EQ(res, ResultadoGuardar::Guardado);
            EXPECT_NO_FATAL_FAILURE(pAbrir(en("c/Nuevo.rhs")));
        }
    }
}

// The price-equation file gives what its functions hold: with the program in
// another language the records name their months in it ("(Jan)" for "(ene)"), and a
// conversion into a folder holding a copy of the same converted case asks nothing.
TEST_F(OtrosCasos, LasMismasFuncionesEnOtroIdiomaNoSePreguntan) {
    ASSERT_NO_FATAL_FAILURE(pCasoDemostracion(en("a/Cuenca.rhs"), 0.25, true));
    // Functions one per month on elements the conversion keeps.
    ASSERT_TRUE(fAsegurarEco(gArchEcuaPrecio));
    long conFuncion = 0;
    for (long i = 1; i <= gNumElemLista && i <= gCoefEco.elementos(); ++i)
        if (gListaElementos[i].nombre == "Embalse La Peña")
            for (long m = 1; m <= gPeriodosAnio; ++m) {
                gCoefEco(i, m, 1) = static_cast<double>(m);
                ++conFuncion;
            }
    ASSERT_GT(conFuncion, 0);
    ASSERT_TRUE(pEscribirArchEcuaPrecio(gArchEcuaPrecio));
    fs::remove(gArchEcuaPrecio + ".bak");
    ASSERT_NO_FATAL_FAILURE(pAbrir(en("a/Cuenca.rhs")));
    Respuestas primera;
    ASSERT_EQ(fOrden(true, en("b/Copia.rho"), primera), ResultadoGuardar::Guardado);
    ASSERT_TRUE(primera.preguntas.empty());
    std::string enEspanol;
    ASSERT_TRUE(fLeerBytes(en("b/EcuaPrecio.txt"), enEspanol));
    const auto archivos = prueba::fArchivosDeCarpeta(carpeta / "b");

    for (const std::int16_t idioma : {2, 3}) {
        SCOPED_TRACE(idioma);
        // The case opened, then the interface language changed, as its menu does.
        ASSERT_NO_FATAL_FAILURE(pAbrir(en("a/Cuenca.rhs")));
        gIdioma = idioma;
        pNombresPeriodos();
        Respuestas r;
        const std::string destino = en("b/Cuenca" + std::to_string(idioma) + ".rho");
        const ResultadoGuardar res = fOrden(true, destino, r);
        ASSERT_EQ(res, ResultadoGuardar::Guardado);
        EXPECT_TRUE(r.preguntas.empty()) << r.preguntas.front();
        // The file was written again in the language (so the question had something
        // to compare), and the functions are those of the copy.
        std::string ahora;
        ASSERT_TRUE(fLeerBytes(en("b/EcuaPrecio.txt"), ahora));
        EXPECT_NE(ahora.find(fA1252("(" + fTexto(60) + ")")), std::string::npos);
        EXPECT_NE(enEspanol.find(fA1252("(ene)")), std::string::npos);
        gIdioma = 1;
        EXPECT_EQ(fFunciones(destino), fFunciones(en("b/Copia.rho")));
        ASSERT_TRUE(fEscribirBytes(en("b/EcuaPrecio.txt"), archivos.at("EcuaPrecio.txt")));
    }
}

// A price-equation file that cannot be written is named with the system's reason:
// in a conversion, and in a "Guardar" after elements changed numbers.
TEST_F(OtrosCasos, ElArchivoDeEcuacionesQueNoSeEscribeSeNombra) {
    for (const bool conversion : {true, false}) {
        SCOPED_TRACE(conversion ? "conversion" : "guardar");
        fs::remove_all(carpeta / "a");
        fs::remove_all(carpeta / "b");
        ASSERT_NO_FATAL_FAILURE(pCasoDemostracion(en("a/Cuenca.rhs"), 0.25));
        ASSERT_NO_FATAL_FAILURE(pAbrir(en("a/Cuenca.rhs")));
        ASSERT_TRUE(fAsegurarEco(gArchEcuaPrecio));
        const auto archivos = prueba::fArchivosDeCarpeta(carpeta / "a");
        std::string falla;
        pUsarFallaEscritura([&](const fs::path& destino) {
            if (fMinusculasAscii(destino.filename().string()) != "ecuaprecio.txt") return true;
            falla = destino.generic_string();
            return false;
        });
        Respuestas r;
        ResultadoGuardar res;
        if (conversion) {
            res = fOrden(true, en("b/Cuenca.rho"), r);
        } else {
            gTablasEco.gEcoRenumerado = true;
            pUsarInteraccion(&r);
            ServiciosGuardar sv = fServiciosGuardar();
            res = fGuardar(sv);
            pUsarInteraccion(&interaccion);
        }
        pUsarFallaEscritura({});
        EXPECT_NE(res, ResultadoGuardar::Guardado);
        ASSERT_FALSE(falla.empty());
        bool nombrado = false;
        for (const auto& m : r.mostrados)
            nombrado = nombrado || (m.texto.rfind(fTexto(1637) + "\n" + falla, 0) == 0 && m.texto.size() > falla.size() + fTexto(1637).size() + 1);
        EXPECT_TRUE(nombrado) << (r.mostrados.empty() ? std::string() : r.mostrados.front().texto);
        EXPECT_EQ(prueba::fArchivosDeCarpeta(carpeta / "a"), archivos);
    }
}

// How a case comes into the folder of another case.
enum class Orden { GuardarComo, Conversion, Importar };

struct FilaAgregado {
    const char* otro;   // the other case: the demonstration case ("Cuenca.rhs") or the optimisation sample ("Cuenca.rho")
    const char* falta;  // the file of fixed name it lacks; with "+", one it holds (the demonstration case's)
    const char* caso;   // the case saved: "demostracion", "optimizacion" (five aquifers), "re2" (the import of an outside scheme)
    Orden orden;
    bool nombrado;      // whether the question names the file as added
};

// A folder holding another case that lacks a file of fixed name: a save that writes
// that file asks before it is added when the other case's reader looks for it, and
// names it apart from the files it would replace; "No" writes nothing. An
// optimisation case reads no control file, cost file or chart data, a simulation case
// no additional data file: their absence asks nothing.
TEST_F(OtrosCasos, UnArchivoQueSeAgregaEsUnCambio) {
    const FilaAgregado filas[] = {
        {"Cuenca.rho", "DatAdi.txt", "optimizacion", Orden::GuardarComo, true},
        {"Cuenca.rho", "ArchOpVelk.txt", "demostracion", Orden::Conversion, true},
        {"Cuenca.rho", "ArchOpVelk.txt", "optimizacion", Orden::GuardarComo, true},
        {"Cuenca.rho", "EcuaPrecio.txt", "demostracion", Orden::Conversion, true},
        {"Cuenca.rho", "EcuaPrecio.txt", "demostracion", Orden::GuardarComo, true},
        {"Cuenca.rho", "Datos.dat", "demostracion", Orden::GuardarComo, false},
        {"Cuenca.rho", "Costos.dat", "demostracion", Orden::GuardarComo, false},
        {"Cuenca.rho", "DatGraf.txt", "demostracion", Orden::GuardarComo, false},
        {"Cuenca.rho", "Datos.dat", "re2", Orden::Importar, false},
        {"Cuenca.rhs", "Datos.dat", "demostracion", Orden::GuardarComo, true},
        {"Cuenca.rhs", "Datos.dat", "re2", Orden::Importar, true},
        {"Cuenca.rhs", "ArchOpVelk.txt", "demostracion", Orden::Conversion, true},
        {"Cuenca.rhs", "ArchOpVelk.txt", "re2", Orden::Importar, true},
        {"Cuenca.rhs", "EcuaPrecio.txt", "demostracion", Orden::GuardarComo, true},
        {"Cuenca.rhs", "EcuaPrecio.txt", "demostracion", Orden::Conversion, true},
        {"Cuenca.rhs", "Costos.dat", "demostracion", Orden::GuardarComo, true},
        {"Cuenca.rhs", "Costos.dat", "re2", Orden::Importar, true},
        {"Cuenca.rhs", "DatGraf.txt", "demostracion", Orden::GuardarComo, true},
        {"Cuenca.rhs", "DatAdi.txt", "demostracion", Orden::Conversion, false},
        {"Cuenca.rhs", "DatAdi.txt", "optimizacion", Orden::Conversion, false},
        // Held, and replaced: named only when the other case reads it.
        {"Cuenca.rho", "+Datos.dat", "demostracion", Orden::GuardarComo, false},
        {"Cuenca.rho", "+Datos.dat", "re2", Orden::Importar, false},
        {"Cuenca.rho", "+Costos.dat", "demostracion", Orden::GuardarComo, false},
        {"Cuenca.rhs", "+Datos.dat", "demostracion", Orden::GuardarComo, true},
    };
    const char* ordenes[] = {"guardar como", "conversion", "importar"};
    for (const FilaAgregado& f : filas) {
        for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
            SCOPED_TRACE(std::string(f.otro) + " " + f.falta + ", " + f.caso + ", " +
                         ordenes[static_cast<int>(f.orden)] + (respuesta == Respuesta::Si ? ", si" : ", no"));
            for (const char* d : {"a", "b"}) fs::remove_all(carpeta / d);
            // The other case.
            const bool otroSim = std::string(f.otro).ends_with(".rhs");
            fs::copy(prueba::fRutaFuente(otroSim ? "samples/cuenca-demostracion" : "samples/cuenca-optimizacion"),
                     carpeta / "b");
            const bool tiene = f.falta[0] == '+';
            const std::string archivo = f.falta + (tiene ? 1 : 0);
            fs::remove(carpeta / "b" / archivo);
            if (tiene)
                fs::copy_file(prueba::fRutaFuente("samples/cuenca-demostracion/" + archivo), carpeta / "b" / archivo);
            const auto archivosB = prueba::fArchivosDeCarpeta(carpeta / "b");

            // The case saved, opened or imported from its own folder.
            const std::string caso = f.caso;
            std::string propio;
            if (caso == "optimizacion") {
                fs::copy(prueba::fRutaFuente("tests/tools/casecopy/caso-optimizacion"), carpeta / "a");
                ASSERT_NO_FATAL_FAILURE(pAbrir(en("a/Opti.rho")));
            } else {
                fs::copy(prueba::fRutaFuente("samples/cuenca-demostracion"), carpeta / "a");
                ASSERT_NO_FATAL_FAILURE(pAbrir(en("a/Cuenca.rhs")));
            }
            if (caso == "re2") {
                ASSERT_TRUE(fEscribirBytes(en("a/Externo.re2"), prueba::fBytesZeZ(FormatoZeZ::RE2,
                                                                                 prueba::fRegistrosDelDibujo(FormatoZeZ::RE2))));
                pReiniciarCaso();
                ASSERT_TRUE(fImportarEsquemaExterno(en("a/Externo.re2")));
                interaccion.pLimpiar();
            }
            const bool opti = gModo == "Opti";
            const bool aOpti = f.orden == Orden::Conversion ? !opti : opti;
            const std::string destino = en(std::string("b/Nuevo.") + (aOpti ? "rho" : "rhs"));
            Respuestas r;
            r.alReemplazo = respuesta;
            r.archivos.push_back(destino);
            pUsarInteraccion(&r);
            ServiciosGuardar sv = fServiciosGuardar();
            ServiciosConvertir sc;
            const ResultadoGuardar res = f.orden == Orden::Conversion ? fConvertirCaso(sv, sc)
                                         : f.orden == Orden::Importar  ? fGuardar(sv)
                                                                       : fGuardarComo(sv);
            pUsarInteraccion(&interaccion);

            ASSERT_LE(r.preguntas.size(), 1u);
            const std::string pregunta = r.preguntas.empty() ? std::string() : r.preguntas[0];
            const std::string nombre = "\n" + en("b/") + archivo + "\n";
            const auto agregados = pregunta.find(fTexto(3650));
            if (tiene) {
                EXPECT_EQ(pregunta.find(nombre) < agregados, f.nombrado) << pregunta;
            } else if (f.nombrado) {
                EXPECT_NE(agregados, std::string::npos) << pregunta;
                EXPECT_NE(pregunta.find(nombre, agregados), std::string::npos) << pregunta;
                EXPECT_EQ(pregunta.find(nombre), pregunta.find(nombre, agregados)) << pregunta;
                EXPECT_TRUE(pregunta.ends_with("\n" + fTexto(3651))) << pregunta;
            } else {
                EXPECT_EQ(pregunta.find(nombre), std::string::npos) << pregunta;
            }
            if (!pregunta.empty() && respuesta == Respuesta::No) {
                EXPECT_EQ(res, ResultadoGuardar::Cancelado);
                EXPECT_EQ(prueba::fArchivosDeCarpeta(carpeta / "b"), archivosB);
                continue;
            }
            ASSERT_EQ(res, ResultadoGuardar::Guardado);
            if (f.nombrado) {
                EXPECT_TRUE(fs::exists(carpeta / "b" / archivo));
            }
        }
    }
}

// The price-equation file gives the functions the load gives, its records applied in
// their order: the same records in another order are other functions when a record
// of every month and one of a single month change places, and the same ones when the
// records name other elements or the same month twice with the same coefficients.
TEST_F(OtrosCasos, LasFuncionesSonLasQueDaLaCarga) {
    auto archivo = [](const std::vector<std::string>& registros) {
        std::string b = "EcuaPrecio\r\n\r\n\r\n\r\n\r\n\r\n " + std::to_string(registros.size()) + "\r\n\r\n\r\n";
        for (std::size_t i = 0; i < registros.size(); ++i)
            b += " " + std::to_string(i + 1) + "\t" + registros[i] + "\r\n";
        return b;
    };
    const std::string todos = "5\t1\t0\t0\t10\t0.15\t0\t0\t0\t0\t0";
    const std::string abril = "5\t1\t4\t0\t10\t0.20\t0\t0\t0\t0\t0";
    const std::string mayo = "5\t1\t5\t0\t10\t0.25\t0\t0\t0\t0\t0";
    const std::string otro = "5\t2\t0\t0\t3\t0.5\t0\t0\t0\t0\t0";
    const std::string extremos = "5\t1\t-1\t0\t7\t0.3\t0\t0\t0\t0\t0";
    struct Fila {
        std::vector<std::string> antes, despues;
        bool mismas;
    };
    const Fila filas[] = {
        {{todos, abril, mayo}, {abril, mayo, todos}, false},
        {{abril, todos}, {todos, abril}, false},
        {{extremos, todos}, {todos, extremos}, false},
        {{todos, otro}, {otro, todos}, true},
        {{abril, mayo}, {mayo, abril}, true},
        {{abril, abril, mayo}, {abril, mayo, abril}, true},
        {{todos, abril, mayo}, {todos, abril, mayo}, true},
    };
    for (const Fila& f : filas) {
        const std::string a = archivo(f.antes), b = archivo(f.despues);
        ASSERT_TRUE(fFuncionesDeEcuaPrecio(a)) << a;
        ASSERT_TRUE(fFuncionesDeEcuaPrecio(b)) << b;
        EXPECT_EQ(fMismoParaSuLector(carpeta / "EcuaPrecio.txt", a, b), f.mismas) << a << "\n" << b;
    }
}

}  // namespace
}  // namespace velk
