// A save of a case either replaces every file or none: the writes fail through the
// file layer's seam (the Nth file written, a folder in place of a file) and every
// old file must stay as it was, with no temporary left behind and one message.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/archivos.h"
#include "core/case/acuiferos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/indicadores.h"
#include "core/case/tablas.h"
#include "core/scheme/control.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
namespace fs = std::filesystem;

// Every file under a folder with its bytes (folders as a mark).
std::map<std::string, std::string> fContenido(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
        const std::string nombre = fs::relative(e.path(), carpeta).generic_string();
        if (e.is_directory()) {
            r[nombre] = "<carpeta>";
            continue;
        }
        std::string b;
        fLeerBytes(e.path(), b);
        r[nombre] = b;
    }
    return r;
}

std::size_t fMensajesDeArchivo(const InteraccionGuionada& i) {
    std::size_t n = 0;
    for (const auto& m : i.mostrados)
        if (m.texto.find(fTexto(1637)) != std::string::npos) ++n;
    return n;
}

class GuardadoConjuntoCaso : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        origen = carpeta / "origen";
        fs::create_directories(origen);
        for (const auto& e : fs::directory_iterator(prueba::fRutaFuente("samples/cuenca-demostracion")))
            if (e.is_regular_file()) fs::copy_file(e.path(), origen / e.path().filename());
        ruta = origen.string() + "/Cuenca.rhs";
    }
    void TearDown() override {
        pUsarFallaEscritura(nullptr);
        pUsarFallaEnlace({});
        pUsarFallaRenombrado({});
        pUsarFallaVolcado({});
        pUsarFallaBorrado({});
        pUsarNumerosAuxiliares({});
        pEmpezarEjecucion();
        PruebaVelk::TearDown();
    }

    // The case with two indicators whose tables go to "derivu.avz" and an aquifer
    // with its own data file, saved once.
    void pCasoConCompaneros() {
        ASSERT_TRUE(fAbrirCaso(ruta));
        gNumIndicadores = 1;
        gIndicadoresAlarma.redim(1);
        tIndicadorAlarma& ind = gIndicadoresAlarma[1];
        ind.nombre = "Alarma";
        ind.embalses.redim(gNumEmbalses);
        ind.numEmbalses = 1;
        ind.embalses[1] = 1;
        for (long m = 1; m <= 12; ++m) {
            ind.puntosMes[m] = 2;
            for (long p = 1; p <= 2; ++p) {
                ind.tablasMes[1][m][p] = 10.0 * p + m;
                ind.tablasMes[2][m][p] = 0.5 * p;
            }
        }
        gAcuiferos[1].tipo = 104;
        gAcuiferos[1].archivoDatos = "acu1.txt";
        ASSERT_TRUE(fEscribirLineas(origen / "acu1.txt",
                                    {"Depósito", "104", "1, 2.5", "30.5", "1 2 3 4 5 6 7 8 9 10 11 12"}));
        ASSERT_TRUE(fEscribirArchivosCaso());
        ASSERT_TRUE(fs::exists(origen / "derivu.avz"));
        ASSERT_TRUE(fAbrirCaso(ruta));
    }

    // No temporary or spare file is left anywhere under the test's folder.
    void pSinTemporales() {
        for (const auto& e : fs::recursive_directory_iterator(carpeta))
            EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << e.path();
    }

    // A save that fails: one message naming the file, every file as it was, no
    // temporary left.
    void pGuardarSinCambios() {
        const auto antes = fContenido(origen);
        gTituloCaso = "Título que no se guarda";
        interaccion.pLimpiar();
        EXPECT_FALSE(fEscribirArchivosCaso());
        EXPECT_EQ(fMensajesDeArchivo(interaccion), 1u);
        EXPECT_EQ(fContenido(origen), antes);
        pSinTemporales();
    }

    fs::path origen;
    std::string ruta;
};

TEST_F(GuardadoConjuntoCaso, UnaEscrituraQueFallaNoCambiaNingunArchivo) {
    pCasoConCompaneros();
    // How many files one save writes.
    int escritos = 0;
    pUsarFallaEscritura([&](const fs::path&) { return ++escritos, true; });
    gTituloCaso = "Otro título";
    ASSERT_TRUE(fEscribirArchivosCaso());
    ASSERT_GE(escritos, 5);  // scheme, indicators, options, control file, chart selection
    ASSERT_TRUE(fAbrirCaso(ruta));

    for (int n = 1; n <= escritos; ++n) {
        SCOPED_TRACE("falla la escritura " + std::to_string(n));
        int cuenta = 0;
        pUsarFallaEscritura([&](const fs::path&) { return ++cuenta != n; });
        pGuardarSinCambios();
        pUsarFallaEscritura(nullptr);
    }
    // With every write let through, every file is replaced.
    ASSERT_TRUE(fEscribirArchivosCaso());
    ASSERT_TRUE(fAbrirCaso(ruta));
    EXPECT_EQ(gTituloCaso, "Título que no se guarda");
    pSinTemporales();
}

TEST_F(GuardadoConjuntoCaso, UnaCarpetaEnLugarDeUnArchivo) {
    pCasoConCompaneros();
    for (const char* nombre : {"Datos.dat", "ArchOpVelk.txt", "derivu.avz", "DatGraf.txt"}) {
        SCOPED_TRACE(nombre);
        std::string guardado;
        ASSERT_TRUE(fLeerBytes(origen / nombre, guardado));
        fs::remove(origen / nombre);
        fs::create_directories(origen / nombre);
        pGuardarSinCambios();
        fs::remove(origen / nombre);
        ASSERT_TRUE(fEscribirBytes(origen / nombre, guardado));
    }
}

// A named pipe (or a socket, a device) under a name the save replaces is refused with
// the file and the reason, and nothing waits on it. The test holds both ends of the
// pipe open, so that no opening of it can wait: a save that opened it fails here
// instead of hanging.
TEST_F(GuardadoConjuntoCaso, UnaTuberiaEnLugarDeUnArchivo) {
    pCasoConCompaneros();
    for (const char* nombre : {"Datos.dat", "derivu.avz"}) {
        SCOPED_TRACE(nombre);
        const fs::path tuberia = origen / nombre;
        std::string guardado;
        ASSERT_TRUE(fLeerBytes(tuberia, guardado));
        fs::remove(tuberia);
        ASSERT_EQ(::mkfifo(tuberia.c_str(), 0666), 0);
        const int extremos = ::open(tuberia.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(extremos, 0);
        pGuardarSinCambios();
        EXPECT_NE(interaccion.mostrados.back().texto.find(tuberia.generic_string() + ": " + fTexto(3690) + "."),
                  std::string::npos)
            << interaccion.mostrados.back().texto;
        // A single write is refused the same way.
        EXPECT_FALSE(fEscribirBytes(tuberia, "x"));
        EXPECT_EQ(fArchivoNoEscrito(tuberia.generic_string()), tuberia.generic_string() + ": " + fTexto(3690) + ".");
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(tuberia)));
        ::close(extremos);
        fs::remove(tuberia);
        ASSERT_TRUE(fEscribirBytes(tuberia, guardado));
        pSinTemporales();
    }
}

// "Guardar como" into another folder: every file of the case lands there, the old
// folder is left as it was, and the copy opens with every table.
TEST_F(GuardadoConjuntoCaso, GuardarComoEnOtraCarpeta) {
    pCasoConCompaneros();
    const auto antes = fContenido(origen);
    const fs::path destino = carpeta / "copia";
    fs::create_directories(destino);
    const std::string nueva = destino.string() + "/Copia.rhs";

    // A write that fails there changes nothing anywhere.
    for (const char* falla : {"Costos.dat", "acu1.txt", "Copia.rhs", "Apo.apo"}) {
        SCOPED_TRACE(falla);
        pUsarFallaEscritura([&](const fs::path& p) { return p.filename() != falla; });
        interaccion.pLimpiar();
        EXPECT_FALSE(fEscribirArchivosCasoComo(nueva));
        EXPECT_EQ(fMensajesDeArchivo(interaccion), 1u);
        EXPECT_TRUE(fs::is_empty(destino));
        EXPECT_EQ(fContenido(origen), antes);
        pSinTemporales();
        ASSERT_TRUE(fAbrirCaso(ruta));
    }
    pUsarFallaEscritura(nullptr);

    ASSERT_TRUE(fEscribirArchivosCasoComo(nueva));
    EXPECT_EQ(fContenido(origen), antes);
    for (const char* nombre : {"Copia.rhs", "Datos.dat", "derivu.avz", "acu1.txt", "Apo.apo", "Costos.dat"})
        EXPECT_TRUE(fs::exists(destino / nombre)) << nombre;
    pSinTemporales();
    interaccion.pLimpiar();
    ASSERT_TRUE(fAbrirCaso(nueva));
    EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    ASSERT_EQ(gNumIndicadores, 1);
    EXPECT_EQ(gIndicadoresAlarma[1].tablasMes[1][12][2], 32);
    EXPECT_EQ(gAcuiferos[1].volInicial, 30.5);
    // Saved again in its own folder, the copy keeps its indicator tables.
    ASSERT_TRUE(fEscribirArchivosCaso());
    ASSERT_TRUE(fAbrirCaso(nueva));
    EXPECT_EQ(gIndicadoresAlarma[1].tablasMes[1][12][2], 32);
}

// A series file of other content in the target folder is replaced only when the
// user says so; kept, the save stops before anything is written.
TEST_F(GuardadoConjuntoCaso, SerieDistintaEnLaCarpetaNueva) {
    const fs::path destino = carpeta / "copia";
    fs::create_directories(destino);
    ASSERT_TRUE(fEscribirBytes(destino / "Apo.apo", "otras aportaciones\r\n"));
    const std::string nueva = destino.string() + "/Copia.rhs";

    ASSERT_TRUE(fAbrirCaso(ruta));
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::No};
    EXPECT_FALSE(fEscribirArchivosCasoComo(nueva));
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_NE(interaccion.mostrados.front().texto.find(fTexto(1612)), std::string::npos);
    EXPECT_EQ(fContenido(destino).size(), 1u);
    EXPECT_EQ(fContenido(destino)["Apo.apo"], "otras aportaciones\r\n");

    ASSERT_TRUE(fAbrirCaso(ruta));
    interaccion.respuestas = {Respuesta::Si};
    ASSERT_TRUE(fEscribirArchivosCasoComo(nueva));
    std::string original, copia;
    ASSERT_TRUE(fLeerBytes(origen / "Apo.apo", original));
    ASSERT_TRUE(fLeerBytes(destino / "Apo.apo", copia));
    EXPECT_EQ(copia, original);
}

// The file layer alone: nothing reaches its target before the save is confirmed,
// files written during it are seen by later reads, and a save outside its folder
// is refused.
TEST_F(GuardadoConjuntoCaso, CapaDeArchivos) {
    const fs::path a = carpeta / "a.txt", b = carpeta / "b.txt";
    ASSERT_TRUE(fEscribirBytes(a, "viejo"));
    {
        GuardadoConjunto guardado(carpeta.string() + "/");
        ASSERT_TRUE(fEscribirBytes(a, "nuevo"));
        ASSERT_TRUE(fEscribirBytes(b, "b"));
        std::string leido;
        ASSERT_TRUE(fLeerBytes(a, leido));
        EXPECT_EQ(leido, "nuevo");
        EXPECT_TRUE(fExisteArchivo(b.string()));
        EXPECT_FALSE(fs::exists(b));
        EXPECT_FALSE(fEscribirBytes(carpeta.parent_path() / "fuera.txt", "x"));
        EXPECT_FALSE(fs::exists(carpeta.parent_path() / "fuera.txt"));
        EXPECT_FALSE(guardado.fConfirmar());
        EXPECT_TRUE(guardado.fFalloAlEscribir());
    }
    std::string leido;
    ASSERT_TRUE(fLeerBytes(a, leido));
    EXPECT_EQ(leido, "viejo");
    EXPECT_FALSE(fs::exists(b));
    pSinTemporales();

    {
        GuardadoConjunto guardado;
        ASSERT_TRUE(fEscribirBytes(a, "nuevo"));
        ASSERT_TRUE(fEscribirBytes(b, "b"));
        EXPECT_TRUE(guardado.fConfirmar());
    }
    ASSERT_TRUE(fLeerBytes(a, leido));
    EXPECT_EQ(leido, "nuevo");
    EXPECT_TRUE(fs::exists(b));
    pSinTemporales();

    // Folders made for a save that is not confirmed go with it; a folder that was
    // there stays, and so do the folders of a confirmed save.
    fs::create_directories(carpeta / "hay");
    {
        GuardadoConjunto guardado(carpeta.string() + "/");
        ASSERT_TRUE(fCrearCarpetas(carpeta / "nueva" / "sub"));
        ASSERT_TRUE(fCrearCarpetas(carpeta / "hay" / "otra"));
        ASSERT_TRUE(fEscribirBytes(carpeta / "nueva" / "sub" / "c.txt", "c"));
    }
    EXPECT_FALSE(fs::exists(carpeta / "nueva"));
    EXPECT_FALSE(fs::exists(carpeta / "hay" / "otra"));
    EXPECT_TRUE(fs::exists(carpeta / "hay"));
    {
        GuardadoConjunto guardado(carpeta.string() + "/");
        ASSERT_TRUE(fCrearCarpetas(carpeta / "nueva" / "sub"));
        ASSERT_TRUE(fEscribirBytes(carpeta / "nueva" / "sub" / "c.txt", "c"));
        EXPECT_TRUE(guardado.fConfirmar());
    }
    EXPECT_TRUE(fs::exists(carpeta / "nueva" / "sub" / "c.txt"));
}

// What an interrupted save left beside the files of the case goes with the next save
// of the case that stands, whether it rewrites them or not: the hidden copies the
// file layer names after each, and nothing else. Only what cannot belong to a write
// under way goes: while every copy may be the work of another running copy of the
// program (changed since this run began), the save leaves them all; in a later run
// it leaves one that another running copy holds.
TEST_F(GuardadoConjuntoCaso, ElGuardadoSiguienteQuitaLasCopiasOcultasDeSusArchivos) {
    ASSERT_TRUE(fEscribirBytes(carpeta / "a.txt", "viejo"));
    ASSERT_TRUE(fEscribirBytes(carpeta / "serie.apo", "serie"));  // of the case, not rewritten
    const char* quitadas[] = {".~a.txt.7.old", ".~a.txt.123456.tmp", ".~b.txt.0.old", ".~serie.apo.42.old",
                              ".~serie.apo.9.tmp"};
    const char* quedan[] = {
        ".~c.txt.7.old",        // a file of no case
        ".~falta.apo.7.old",    // of the case, but its name holds no file: maybe the only content
        ".~a.txt.1234567.old",  // more digits than the file layer gives
        ".~a.txt.x7.old",      ".~a.txt..old",     ".~a.txt.7.bak", "a.txt.7.old", ".~a.txt.7.old.tmp~",
        ".~a.txt",
        ".~a.txt.55.tmp",       // held by another running copy of the program, which writes it
    };
    for (const char* n : quitadas) ASSERT_TRUE(fEscribirBytes(carpeta / n, "resto"));
    for (const char* n : quedan) ASSERT_TRUE(fEscribirBytes(carpeta / n, "ajeno"));
    fs::create_directories(carpeta / ".~a.txt.8.old");
    const int otraCopia = ::open((carpeta / ".~a.txt.55.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(otraCopia, 0);
    ASSERT_EQ(::flock(otraCopia, LOCK_SH), 0);
    const auto pGuardar = [&] {
        GuardadoConjunto guardado((carpeta / "").string());
        ASSERT_TRUE(fEscribirBytes(carpeta / "a.txt", "nuevo"));
        {
            GuardadoConjunto unido;  // a save within it hands its files over
            ASSERT_TRUE(fEscribirBytes(carpeta / "b.txt", "b"));
            unido.pAnotarArchivoDelCaso(carpeta / "serie.apo");
        }
        guardado.pAnotarArchivoDelCaso(carpeta / "falta.apo");
        ASSERT_TRUE(guardado.fConfirmar());
    };
    const struct {
        const char* que;
        std::chrono::system_clock::time_point inicio;
        bool quitadas;
    } corridas[] = {
        {"a run that began before the copies were made", std::chrono::system_clock::now() - std::chrono::hours(1),
         false},
        {"a run that began after", std::chrono::system_clock::now(), true},
    };
    for (const auto& c : corridas) {
        SCOPED_TRACE(c.que);
        pEmpezarEjecucion(c.inicio);
        pGuardar();
        for (const char* n : quitadas) EXPECT_NE(fs::exists(carpeta / n), c.quitadas) << n;
        for (const char* n : quedan) EXPECT_TRUE(fs::exists(carpeta / n)) << n;
        EXPECT_TRUE(fs::is_directory(carpeta / ".~a.txt.8.old"));
    }
    ::close(otraCopia);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// A hidden name that a file stands at is never written over nor taken: the
// temporary is opened only where no file stands, the second name of the old file is
// given only where none does, and the write takes another number.
TEST_F(GuardadoConjuntoCaso, UnNombreOcultoQueExisteNoSeToma) {
    for (const char* ajeno : {".~a.txt.7.tmp", ".~a.txt.7.old"}) {
        SCOPED_TRACE(ajeno);
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        ASSERT_TRUE(fEscribirBytes(carpeta / "a.txt", "viejo"));
        ASSERT_TRUE(fEscribirBytes(carpeta / ajeno, "ajeno"));
        // Number 7 first, for the temporary and the second name alike.
        std::uint32_t siguiente = 0;
        pUsarNumerosAuxiliares([&] { return siguiente++ < 2 ? 7u : 100 + siguiente; });
        EXPECT_TRUE(fEscribirBytes(carpeta / "a.txt", "nuevo"));
        {
            siguiente = 0;
            GuardadoConjunto guardado((carpeta / "").string());
            EXPECT_TRUE(fEscribirBytes(carpeta / "b.txt", "b"));
            EXPECT_TRUE(fEscribirBytes(carpeta / "a.txt", "otro"));
            EXPECT_TRUE(guardado.fConfirmar());
        }
        pUsarNumerosAuxiliares({});
        EXPECT_EQ(fContenido(carpeta),
                  (std::map<std::string, std::string>{{"a.txt", "otro"}, {"b.txt", "b"}, {ajeno, "ajeno"}}));
        EXPECT_TRUE(interaccion.mostrados.empty());
    }
}

// A copy that a message named keeps the old content the planner was told of: a save
// whose old file could not come back, a single write the same, and a save that
// stands but could not remove an old copy. An old file that could not come back is
// kept at once under a visible name, which the message names and no later save
// removes, in this run of the program or the next; where not even that name can be
// given, the hidden copy the message names stays while the program runs, as the old
// copy that could not be removed does. An unnamed copy beside them goes.
TEST_F(GuardadoConjuntoCaso, UnaCopiaNombradaEnUnMensajeNoSeBorraEnSilencio) {
    const fs::path caso = carpeta / "caso", a = caso / "a.txt", b = caso / "b.txt";
    const auto fFallaReponer = [&](const fs::path& o, const fs::path& d) {
        return d == a && o.extension() == ".old" ? EIO : 0;
    };
    const auto pGuardadoQueNoRepone = [&] {
        pUsarFallaRenombrado([&](const fs::path& o, const fs::path& d) {
            return d == b && o.extension() == ".tmp" ? EIO : fFallaReponer(o, d);
        });
    };
    const auto fGuardadoQueFalla = [&] {
        GuardadoConjunto guardado((caso / "").string());
        EXPECT_TRUE(fEscribirBytes(a, "nuevo"));
        EXPECT_TRUE(fEscribirBytes(b, "nuevo"));
        EXPECT_FALSE(guardado.fConfirmar());
        return guardado.fDetalle();
    };
    const struct {
        const char* que;
        std::function<std::string()> fallar;  // the message that names the copy
        bool visible;                         // kept under a visible name, for good
    } casos[] = {
        {"a save whose old file cannot come back",
         [&] {
             pGuardadoQueNoRepone();
             return fGuardadoQueFalla();
         },
         true},
        {"a single write whose folder flush fails and whose old file cannot come back",
         [&] {
             pUsarFallaRenombrado(fFallaReponer);
             pUsarFallaVolcado([&](const fs::path& r) { return fs::is_directory(r) ? EIO : 0; });
             EXPECT_FALSE(fEscribirBytes(a, "nuevo"));
             return fArchivoNoEscrito(a.string());
         },
         true},
        {"a save whose old file can neither come back nor take a visible name",
         [&] {
             pUsarFallaRenombrado([&](const fs::path& o, const fs::path& d) {
                 if (o.extension() == ".old" && !d.filename().string().starts_with(".~")) return EIO;
                 return d == b && o.extension() == ".tmp" ? EIO : fFallaReponer(o, d);
             });
             return fGuardadoQueFalla();
         },
         false},
        {"a save that stands but cannot remove an old copy",
         [&] {
             pUsarFallaBorrado([&](const fs::path& r) { return r.filename().string().starts_with(".~a.txt.") ? EIO : 0; });
             GuardadoConjunto guardado((caso / "").string());
             EXPECT_TRUE(fEscribirBytes(a, "nuevo"));
             EXPECT_TRUE(guardado.fConfirmar());
             EXPECT_EQ(interaccion.mostrados.size(), 1u);
             return interaccion.mostrados.empty() ? std::string() : interaccion.mostrados.back().texto;
         },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(caso);
        fs::create_directories(caso);
        interaccion.pLimpiar();
        ASSERT_TRUE(fEscribirBytes(a, "viejo"));
        ASSERT_TRUE(fEscribirBytes(b, "viejo"));
        const std::string mensaje = c.fallar();
        pUsarFallaRenombrado({});
        pUsarFallaVolcado({});
        pUsarFallaBorrado({});
        std::vector<fs::path> copias;
        for (const auto& e : fs::directory_iterator(caso))
            if (e.path() != a && e.path() != b) copias.push_back(e.path());
        ASSERT_EQ(copias.size(), 1u);
        const fs::path copia = copias.front();
        EXPECT_EQ(copia.filename().string().starts_with(c.visible ? "a.txt." : ".~a.txt."), true) << copia;
        EXPECT_EQ(copia.extension(), ".old");
        EXPECT_NE(mensaje.find(copia.generic_string()), std::string::npos) << mensaje;
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(copia, bytes));
        EXPECT_EQ(bytes, "viejo");

        ASSERT_TRUE(fEscribirBytes(caso / ".~a.txt.5.old", "sin nombrar"));
        // Saves of this run, then one of the next run.
        for (int vez = 0; vez < 3; ++vez) {
            if (vez == 2) pEmpezarEjecucion();
            GuardadoConjunto guardado((caso / "").string());
            ASSERT_TRUE(fEscribirBytes(a, "otro"));
            ASSERT_TRUE(guardado.fConfirmar());
            EXPECT_EQ(fs::exists(copia), vez < 2 || c.visible) << vez;
        }
        EXPECT_FALSE(fs::exists(caso / ".~a.txt.5.old"));
        if (c.visible) {
            ASSERT_TRUE(fLeerBytes(copia, bytes));
            EXPECT_EQ(bytes, "viejo");
        }
        ASSERT_TRUE(fLeerBytes(a, bytes));
        EXPECT_EQ(bytes, "otro");
    }
}

// What the clean-up of a write that did not go through cannot remove stays, and a
// message of its own names it after the failure's, once: the temporaries of a save
// refused at its second file, a temporary of a single write that could not take its
// name, and a new file whose name held no file before, where the save failed after
// it stood.
TEST_F(GuardadoConjuntoCaso, LoQueLaLimpiezaNoPuedeBorrarSeNombra) {
    const fs::path caso = carpeta / "caso", a = caso / "a.txt", b = caso / "b.txt", c = caso / "c.txt";
    const auto fEsTemporal = [](const fs::path& r) { return r.extension() == ".tmp"; };
    const struct {
        const char* que;
        std::function<bool()> escribir;           // false: the write failed
        std::function<bool(const fs::path&)> queda;  // what the clean-up cannot remove
        std::vector<std::string> quedan;          // what stays beside the case's files, by name
    } casos[] = {
        {"a save refused at its second file",
         [&] {
             pUsarFallaEscritura([&](const fs::path& d) { return d != b; });
             GuardadoConjunto guardado((caso / "").string());
             return fEscribirBytes(a, "nuevo") && fEscribirBytes(b, "nuevo") && guardado.fConfirmar();
         },
         fEsTemporal, {".~a.txt."}},
        {"a single write whose temporary cannot take its name",
         [&] {
             pUsarFallaRenombrado([&](const fs::path& o, const fs::path&) { return fEsTemporal(o) ? EIO : 0; });
             return fEscribirBytes(a, "nuevo");
         },
         fEsTemporal, {".~a.txt."}},
        {"a save whose new file stood where no file was",
         [&] {
             pUsarFallaRenombrado([&](const fs::path& o, const fs::path& d) { return fEsTemporal(o) && d == b ? EIO : 0; });
             GuardadoConjunto guardado((caso / "").string());
             return fEscribirBytes(c, "nuevo") && fEscribirBytes(b, "nuevo") && guardado.fConfirmar();
         },
         [&](const fs::path& r) { return r == c; }, {"c.txt"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        fs::remove_all(caso);
        fs::create_directories(caso);
        ASSERT_TRUE(fEscribirBytes(a, "viejo"));
        ASSERT_TRUE(fEscribirBytes(b, "viejo"));
        interaccion.pLimpiar();
        std::vector<fs::path> negados;
        pUsarFallaBorrado([&](const fs::path& r) {
            if (!k.queda(r)) return 0;
            negados.push_back(r);
            return EACCES;
        });
        EXPECT_FALSE(k.escribir());
        pUsarFallaBorrado({});
        pUsarFallaEscritura(nullptr);
        pUsarFallaRenombrado({});
        ASSERT_EQ(negados.size(), k.quedan.size());
        std::vector<std::string> avisos;
        for (const auto& m : interaccion.mostrados)
            if (m.texto.starts_with(fTexto(1812))) avisos.push_back(m.texto);
        ASSERT_EQ(avisos.size(), 1u);
        for (std::size_t i = 0; i < negados.size(); ++i) {
            EXPECT_TRUE(negados[i].filename().string().starts_with(k.quedan[i])) << negados[i];
            EXPECT_TRUE(fs::exists(negados[i])) << negados[i];
            EXPECT_NE(avisos.front().find("\n" + negados[i].generic_string()), std::string::npos) << avisos.front();
        }
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(a, bytes));
        EXPECT_EQ(bytes, "viejo");
        ASSERT_TRUE(fLeerBytes(b, bytes));
        EXPECT_EQ(bytes, "viejo");
    }
}

// "Guardar como" over an older copy of the case whose series and economic functions
// differ too, killed at each step of the save (a temporary flushed, an old file given
// a second name, a new file renamed over its name, the folder flushed, a second name
// removed), on a file system with hard links and on one without: every file of the
// case is there, whole, old or new. The next "Guardar" of the case as the kill left
// it, which rewrites neither the series nor the economic functions, leaves no hidden
// copy beside any file of the case.
TEST_F(GuardadoConjuntoCaso, UnGuardadoInterrumpidoDejaCadaArchivoEntero) {
    const fs::path destino = carpeta / "copia";
    const std::string nueva = destino.string() + "/Cuenca.rhs";
    fs::create_directories(destino);
    const auto pCambiar = [&] {
        ASSERT_TRUE(fAbrirCaso(ruta));
        gTituloCaso = "Otro título";
        gCostos[1][1] += 100;
    };
    ASSERT_TRUE(fAbrirCaso(ruta));
    ASSERT_TRUE(fEscribirArchivosCasoComo(nueva));
    auto viejo = fContenido(destino);
    const struct {
        const char* nombre;
        std::string_view de, a;
    } otrosViejos[] = {{"Apo.apo", "18.500", "18.600"}, {"EcuaPrecio.txt", "0.0200", "0.0300"}};
    for (const auto& o : otrosViejos) {
        std::string& bytes = viejo.at(o.nombre);
        const auto donde = bytes.find(o.de);
        ASSERT_NE(donde, std::string::npos) << o.nombre;
        bytes.replace(donde, o.de.size(), o.a);
    }
    const auto pReponerViejo = [&] {
        fs::remove_all(destino);
        fs::create_directories(destino);
        for (const auto& [nombre, bytes] : viejo) ASSERT_TRUE(fEscribirBytes(destino / nombre, bytes));
    };
    pCambiar();
    ASSERT_TRUE(fEscribirArchivosCasoComo(nueva));
    const auto nuevo = fContenido(destino);
    std::size_t distintos = 0;
    for (const auto& [nombre, bytes] : nuevo) distintos += viejo.contains(nombre) && viejo.at(nombre) != bytes;
    ASSERT_GE(distintos, 2u);

    for (const bool conEnlaces : {true, false}) {
        int pasos = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE((conEnlaces ? "con enlaces, paso " : "sin enlaces, paso ") + std::to_string(n));
            pReponerViejo();
            pCambiar();
            // The child saves and ends without a word at the nth step; 3 when the save
            // went through whole.
            const pid_t hijo = ::fork();
            ASSERT_GE(hijo, 0);
            if (hijo == 0) {
                int paso = 0;
                const auto pPaso = [&] {
                    if (++paso == n) ::_exit(0);
                };
                pUsarFallaEnlace([&](const fs::path&) { return pPaso(), conEnlaces ? 0 : EPERM; });
                pUsarFallaRenombrado([&](const fs::path&, const fs::path&) { return pPaso(), 0; });
                pUsarFallaVolcado([&](const fs::path&) { return pPaso(), 0; });
                pUsarFallaBorrado([&](const fs::path&) { return pPaso(), 0; });
                ::_exit(fEscribirArchivosCasoComo(nueva) ? 3 : 4);
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
            ASSERT_TRUE(WIFEXITED(estado));
            ASSERT_NE(WEXITSTATUS(estado), 4);
            const auto despues = fContenido(destino);
            for (const auto& [nombre, bytes] : nuevo) {
                const auto hay = despues.find(nombre);
                if (hay == despues.end()) {
                    EXPECT_FALSE(viejo.contains(nombre)) << nombre << " falta";
                    continue;
                }
                EXPECT_TRUE(hay->second == bytes || (viejo.contains(nombre) && hay->second == viejo.at(nombre)))
                    << nombre << " no es ni el viejo ni el nuevo";
            }
            for (const auto& [nombre, bytes] : despues)
                EXPECT_TRUE(nombre.starts_with(".~") || nuevo.contains(nombre)) << nombre;
            if (WEXITSTATUS(estado) == 3) break;
            pasos = n;
            interaccion.pLimpiar();
            pEmpezarEjecucion();  // the program started again after the kill
            ASSERT_TRUE(fAbrirCaso(nueva));
            ASSERT_TRUE(fEscribirArchivosCaso());
            for (const auto& [nombre, bytes] : fContenido(destino)) EXPECT_FALSE(nombre.starts_with(".~")) << nombre;
            pCambiar();
            ASSERT_TRUE(fEscribirArchivosCasoComo(nueva));
            EXPECT_EQ(fContenido(destino), nuevo);
        }
        // For each file the save rewrites (scheme, data, costs, options, chart
        // selection, series, economic functions): its temporary flushed, its second
        // name, its rename and the removal of its second name; and the folder flushed.
        EXPECT_GE(pasos, 4 * static_cast<int>(nuevo.size()) + 1);
    }
}

// A kill at each step of putting the design check's report in place leaves hidden
// copies beside "ControlVelk.txt" (its temporary, the old report's second name); the
// next save of the case removes them as it removes those beside the files it writes.
TEST_F(GuardadoConjuntoCaso, ElGuardadoSiguienteQuitaLoQueDejoUnInformeInterrumpido) {
    const fs::path informe = origen / "ControlVelk.txt";
    const auto fRestos = [&] {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(origen))
            if (e.path().filename().string().starts_with(".~")) r.push_back(e.path().filename().string());
        return r;
    };
    int pasos = 0;
    bool dejoTemporal = false;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("paso " + std::to_string(n));
        ASSERT_TRUE(fEscribirBytes(informe, "informe anterior\r\n"));
        ASSERT_TRUE(fAbrirCaso(ruta));
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            int paso = 0;
            const auto pPaso = [&] {
                if (++paso == n) ::_exit(0);
            };
            pUsarFallaEnlace([&](const fs::path&) { return pPaso(), 0; });
            pUsarFallaRenombrado([&](const fs::path&, const fs::path&) { return pPaso(), 0; });
            pUsarFallaVolcado([&](const fs::path&) { return pPaso(), 0; });
            pUsarFallaBorrado([&](const fs::path&) { return pPaso(), 0; });
            pDevolverInformeControl({"Un hallazgo del control"});
            ::_exit(fEscribirInformeControl(gCarpetaCaso) ? 3 : 4);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFEXITED(estado));
        ASSERT_NE(WEXITSTATUS(estado), 4);
        if (WEXITSTATUS(estado) == 3) break;
        pasos = n;
        for (const auto& r : fRestos()) dejoTemporal |= r.starts_with(".~ControlVelk.txt.") && r.ends_with(".tmp");
        interaccion.pLimpiar();
        pEmpezarEjecucion();  // the program started again after the kill
        ASSERT_TRUE(fAbrirCaso(ruta));
        ASSERT_TRUE(fEscribirArchivosCaso());
        EXPECT_EQ(fRestos(), std::vector<std::string>{});
        EXPECT_TRUE(fs::is_regular_file(informe));
    }
    // Its temporary flushed, the old report's second name, the rename, the folder
    // flushed, the second name removed.
    EXPECT_GE(pasos, 4);
    EXPECT_TRUE(dejoTemporal);
}

// A case made on Windows names its files in another letter case than the disk
// holds: the case is read whole, and "Guardar como" takes every file along.
TEST_F(GuardadoConjuntoCaso, NombresEnOtraCajaSeLeenYSeCopian) {
    ASSERT_TRUE(fAbrirCaso(ruta));
    const auto nombres = gNombresSeriesApo;
    ASSERT_GT(gNumSeriesApo, 0);
    // The inflow file and the cost file under other letters than "Datos.dat" names,
    // the costs not the defaults.
    fs::rename(origen / "Apo.apo", origen / "APO.APO");
    std::vector<std::string> costos;
    ASSERT_TRUE(fLeerLineas(origen / "Costos.dat", costos));
    costos[2].replace(costos[2].find("2000"), 4, "2500");
    fs::remove(origen / "Costos.dat");
    ASSERT_TRUE(fEscribirLineas(origen / "costos.DAT", costos));

    auto comprobar = [&](const std::string& esquema) {
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema));
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        EXPECT_EQ(gNombresSeriesApo, nombres);
        EXPECT_EQ(gCostos[1][1], 2500);
    };
    comprobar(ruta);
    const fs::path destino = carpeta / "copia";
    fs::create_directories(destino);
    ASSERT_TRUE(fEscribirArchivosCasoComo(destino.string() + "/Copia.rhs"));
    std::string original, copia;
    ASSERT_TRUE(fLeerBytes(origen / "APO.APO", original));
    ASSERT_TRUE(fLeerBytes(destino / "APO.APO", copia));
    EXPECT_EQ(copia, original);
    comprobar(destino.string() + "/Copia.rhs");
}

// An aquifer's own data file is found from the copy's folder as from the case's: one
// in the case folder (by a name that follows it, or a full path of Windows found by
// its file name there) is taken along under the same name; one outside it is named
// by its full path, which a name relative to the old folder would not find.
TEST_F(GuardadoConjuntoCaso, UnaCopiaHallaElArchivoPropioDeCadaAcuifero) {
    pCasoConCompaneros();
    const std::string doce = "1 2 3 4 5 6 7 8 9 10 11 12";
    auto acuifero = [&](const fs::path& archivo, const std::string& volumen) {
        fs::create_directories(archivo.parent_path());
        ASSERT_TRUE(fEscribirLineas(archivo, {"Depósito", "104", "1, 2.5", volumen, doce}));
    };
    acuifero(carpeta / "fuera" / "Acu.dat", "41.5");
    acuifero(origen / "datos" / "acu1.txt", "52.5");
    const fs::path destino = origen / "x" / "y";
    acuifero(origen / "x" / "fuera" / "Acu.dat", "99");  // what "../fuera/Acu.dat" names from the copy
    const struct {
        std::string nombre;
        double volumen;
        std::string copiado;  // the file taken along, in the copy's folder
    } casos[] = {
        {"../fuera/Acu.dat", 41.5, ""},
        {"C:\\casos\\vega\\ACU1.TXT", 30.5, "ACU1.TXT"},
        {"\\datos\\acu1.txt", 52.5, "datos/acu1.txt"},
        {"acu1.txt", 30.5, "acu1.txt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(fAbrirCaso(ruta));
        gAcuiferos[1].archivoDatos = c.nombre;
        ASSERT_TRUE(fEscribirArchivosCaso());
        fs::remove_all(destino);
        fs::create_directories(destino);
        for (const std::string& caso : {ruta, destino.string() + "/Copia.rhs"}) {
            interaccion.pLimpiar();
            ASSERT_TRUE(fAbrirCaso(caso));
            EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
            EXPECT_EQ(gAcuiferos[1].volInicial, c.volumen);
            if (caso == ruta) {
                ASSERT_TRUE(fEscribirArchivosCasoComo(destino.string() + "/Copia.rhs"));
            }
        }
        if (!c.copiado.empty()) {
            EXPECT_EQ(gAcuiferos[1].archivoDatos, c.nombre);
            EXPECT_TRUE(fs::exists(destino / c.copiado));
        } else {
            EXPECT_EQ(gAcuiferos[1].archivoDatos, (carpeta / "fuera" / "Acu.dat").lexically_normal().generic_string());
        }
    }
}

// A case moved from Windows with a folder of its own: the inflow file, the cost file
// and an aquifer's data file, named by their full paths of Windows into that folder,
// are read from it, not from the case folder's files of the same names; "Guardar
// como" takes the aquifer's file along into the same folder of the copy, and the
// copy reads what the case read.
TEST_F(GuardadoConjuntoCaso, UnCasoMovidoConSusCarpetasLeeYCopiaSusArchivos) {
    pCasoConCompaneros();
    fs::create_directories(origen / "sub");
    ASSERT_TRUE(fEscribirLineas(origen / "sub" / "acu1.txt", {"Depósito", "104", "1, 2.5", "52.5", "1 2 3 4 5 6 7 8 9 10 11 12"}));
    std::string apo;
    ASSERT_TRUE(fLeerBytes(origen / "Apo.apo", apo));
    const auto claro = apo.find("Arroyo Claro");
    ASSERT_NE(claro, std::string::npos);
    ASSERT_TRUE(fEscribirBytes(origen / "sub" / "Apo.apo", apo.replace(claro, 12, "Arroyo Turbio")));
    std::vector<std::string> costos;
    ASSERT_TRUE(fLeerLineas(origen / "Costos.dat", costos));
    costos[2].replace(costos[2].find("2000"), 4, "4321");
    ASSERT_TRUE(fEscribirLineas(origen / "sub" / "Costos.dat", costos));
    gAcuiferos[1].archivoDatos = "C:\\casos\\vega\\sub\\acu1.txt";
    ASSERT_TRUE(fEscribirArchivosCaso());
    std::vector<std::string> datos;
    ASSERT_TRUE(fLeerLineas(origen / "Datos.dat", datos));
    datos[2] = "'C:\\casos\\vega\\sub\\Apo.apo'";
    datos[4] = "'C:\\casos\\vega\\sub\\Costos.dat'";
    ASSERT_TRUE(fEscribirLineas(origen / "Datos.dat", datos));
    const fs::path destino = carpeta / "copia";
    fs::create_directories(destino);
    for (const std::string& caso : {ruta, destino.string() + "/Copia.rhs"}) {
        SCOPED_TRACE(caso);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(caso));
        // Where the case folder holds a namesake, the file read is named; the copy
        // names its own files, which have none.
        std::vector<std::string> avisos;
        if (caso == ruta)
            for (const char* a : {"Costos.dat", "Apo.apo", "acu1.txt"})
                if (fs::exists(origen / a))
                    avisos.push_back(fTextoCon(2985, {std::string("C:\\casos\\vega\\sub\\") + a, "",
                                                      (origen / "sub" / a).generic_string()}));
        ASSERT_EQ(interaccion.mostrados.size(), avisos.size());
        for (std::size_t i = 0; i < avisos.size(); ++i)
            EXPECT_EQ(interaccion.mostrados[i].texto.rfind(avisos[i], 0), 0u) << interaccion.mostrados[i].texto;
        ASSERT_EQ(gNumSeriesApo, 2);
        EXPECT_EQ(gNombresSeriesApo[2], "Arroyo Turbio");
        EXPECT_EQ(gCostos[1][1], 4321);
        EXPECT_EQ(gAcuiferos[1].volInicial, 52.5);
        if (caso == ruta) {
            ASSERT_TRUE(fEscribirArchivosCasoComo(destino.string() + "/Copia.rhs"));
        }
    }
    EXPECT_EQ(gAcuiferos[1].archivoDatos, "C:\\casos\\vega\\sub\\acu1.txt");
    std::string original, copia;
    ASSERT_TRUE(fLeerBytes(origen / "sub" / "acu1.txt", original));
    ASSERT_TRUE(fLeerBytes(destino / "sub" / "acu1.txt", copia));
    EXPECT_EQ(copia, original);
    EXPECT_FALSE(fs::exists(destino / "acu1.txt"));
}

// An aquifer's name that climbs out of the case folder through a folder that is not
// there reads no file, and the opening says so: a copy names that same path, and
// opens saying so too, never folded into the path of another file that exists. Once
// the folder is there, the name reads its file and the copy names that file.
TEST_F(GuardadoConjuntoCaso, UnaCopiaNoPliegaElNombreQueNoLeyo) {
    pCasoConCompaneros();
    fs::create_directories(carpeta / "fuera");
    ASSERT_TRUE(fEscribirLineas(carpeta / "fuera" / "Acu.dat", {"Depósito", "104", "1, 2.5", "41.5", "1 2 3 4 5 6 7 8 9 10 11 12"}));
    const std::string nombre = "sub/../../fuera/Acu.dat";
    const std::string sinPlegar = origen.generic_string() + "/" + nombre;
    const fs::path destino = carpeta / "copia";
    for (const bool hayCarpeta : {false, true}) {
        SCOPED_TRACE(hayCarpeta ? "con la carpeta" : "sin la carpeta");
        if (hayCarpeta) fs::create_directories(origen / "sub");
        ASSERT_TRUE(fAbrirCaso(ruta));
        gAcuiferos[1].archivoDatos = nombre;
        ASSERT_TRUE(fEscribirArchivosCaso());
        fs::remove_all(destino);
        fs::create_directories(destino);
        for (const std::string& caso : {ruta, destino.string() + "/Copia.rhs"}) {
            interaccion.pLimpiar();
            ASSERT_TRUE(fAbrirCaso(caso));
            if (hayCarpeta) {
                EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
                EXPECT_EQ(gAcuiferos[1].volInicial, 41.5);
            } else {
                ASSERT_EQ(interaccion.mostrados.size(), 1u);
                EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + sinPlegar);
                EXPECT_NE(gAcuiferos[1].volInicial, 41.5);
            }
            if (caso == ruta) {
                ASSERT_TRUE(fEscribirArchivosCasoComo(destino.string() + "/Copia.rhs"));
            }
        }
        EXPECT_EQ(gAcuiferos[1].archivoDatos,
                  hayCarpeta ? (carpeta / "fuera" / "Acu.dat").lexically_normal().generic_string() : sinPlegar);
    }
}

// A folder unpacked from Windows without name conversion: the name on disk is in
// Windows-1252 bytes, and "Datos.dat" names it accented in other letters. The series
// are read, and "Guardar como" takes the file along under the same bytes, named so
// in the new "Datos.dat".
TEST_F(GuardadoConjuntoCaso, NombresDeWindowsConAcentosSeLeenYSeCopian) {
    ASSERT_TRUE(fAbrirCaso(ruta));
    const auto nombres = gNombresSeriesApo;
    ASSERT_GT(gNumSeriesApo, 0);
    const std::string enDisco = "Aportaci\xF3n.apo";
    fs::rename(origen / "Apo.apo", origen / enDisco);
    std::string datos;
    ASSERT_TRUE(fLeerBytes(origen / "Datos.dat", datos));
    datos.replace(datos.find("'Apo.apo'"), 9, "'APORTACI\xD3N.APO'");
    ASSERT_TRUE(fEscribirBytes(origen / "Datos.dat", datos));

    auto comprobar = [&](const std::string& esquema) {
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema));
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        EXPECT_EQ(gNombresSeriesApo, nombres);
    };
    comprobar(ruta);
    const fs::path destino = carpeta / "copia";
    fs::create_directories(destino);
    ASSERT_TRUE(fEscribirArchivosCasoComo(destino.string() + "/Copia.rhs"));
    std::string original, copia, datosCopia;
    ASSERT_TRUE(fLeerBytes(origen / enDisco, original));
    ASSERT_TRUE(fLeerBytes(destino / enDisco, copia));
    EXPECT_EQ(copia, original);
    ASSERT_TRUE(fLeerBytes(destino / "Datos.dat", datosCopia));
    EXPECT_NE(datosCopia.find("'" + enDisco + "'"), std::string::npos);
    comprobar(destino.string() + "/Copia.rhs");
}

}  // namespace
}  // namespace velk
