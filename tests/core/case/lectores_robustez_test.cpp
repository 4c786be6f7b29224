// The case readers against damaged files: the demonstration case's files, cut,
// with lines lost or doubled, with numbers out of every range or not numbers at all,
// with control and stray bytes in the names and with other line ends. Every read
// must come back (with success or failure), let no exception out, show a bounded
// number of messages and, when it fails, leave the case tables as its contract says.
// The variants are fixed: the same files are read on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/case/acuiferos.h"
#include "core/case/archfis.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/indicadores.h"
#include "core/case/opciones.h"
#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "core/session/reiniciar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
namespace fs = std::filesystem;

// Most messages one read may show.
constexpr std::size_t kMaxMensajes = 12;

// One damaged form of a whole file. The name says what was done to it and goes into the failure
// trace, so a red run points at the form without a dump of its bytes.
struct Variante {
    std::string nombre;
    std::string bytes;
};

std::vector<std::string> fLineasCrudas(const std::string& bytes) {
    // Lines with their ends, so that joining them gives the bytes back.
    std::vector<std::string> r;
    // Lines end at '\n' alone, so the '\r' of a CRLF pair stays in its line, and a text whose only
    // ends are '\r' comes back as one line.
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t f = bytes.find('\n', i);
        // One past the '\n' keeps the end inside the piece. A last line without an end runs to the
        // end of the text, and an empty text gives no lines at all.
        f = f == std::string::npos ? bytes.size() : f + 1;
        r.push_back(bytes.substr(i, f - i));
        i = f;
    }
    return r;
}

std::string fUnir(const std::vector<std::string>& lineas) {
    std::string r;
    for (const auto& l : lineas) r += l;
    return r;
}

// Plain comparisons hold for any char value, including the accented bytes of the files, which are
// negative where char is signed; std::isdigit would need a cast for those.
bool fCifra(char c) { return c >= '0' && c <= '9'; }

// The numbers of a text: [inicio, fin) of each run of digits with its sign, point
// and exponent.
std::vector<std::pair<std::size_t, std::size_t>> fNumeros(const std::string& b) {
    std::vector<std::pair<std::size_t, std::size_t>> r;
    std::size_t i = 0;
    while (i < b.size()) {
        if (!fCifra(b[i])) {
            ++i;
            continue;
        }
        // A run starts at a digit and may take in the '-' just before it. The run itself stops at
        // a '-', so ranges can touch but not overlap: "1e-300" gives [0, 2) for "1e" and [2, 6)
        // for "-300". The point of ".5" stays outside the range.
        std::size_t ini = i;
        if (ini > 0 && b[ini - 1] == '-') --ini;
        while (i < b.size() && (fCifra(b[i]) || b[i] == '.' || b[i] == 'E' || b[i] == 'e')) ++i;
        r.emplace_back(ini, i);
    }
    return r;
}

// The names of a text: the insides of '...' or "..." on one line.
std::vector<std::size_t> fPosicionesNombres(const std::string& b) {
    std::vector<std::size_t> r;
    // Gives the offset just after each opening quote, which is where a caller can insert bytes
    // into the name. For an empty name '' that is the offset of the closing quote, so an insertion
    // still falls inside the pair.
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] != '\'' && b[i] != '"') continue;
        const auto f = b.find(b[i], i + 1);
        const auto eol = b.find_first_of("\r\n", i + 1);
        // A quote with no partner before the line ends opens no name. The scan goes on from the
        // next character, so a stray quote does not swallow the names of later lines.
        if (f == std::string::npos || (eol != std::string::npos && f > eol)) continue;
        r.push_back(i + 1);
        // Jumping to the closing quote keeps it from being taken as the opening of another name.
        i = f;
    }
    return r;
}

// The damaged forms of a file. `paso` thins out the per-position variants.
std::vector<Variante> fVariantes(const std::string& bytes, std::size_t paso) {
    // Builds the whole list in memory from the undamaged bytes, and each form carries one kind of
    // damage. The order and the steps depend only on the bytes and `paso`. An empty input skips
    // the line, byte, number and name loops and still gives the fixed forms.
    std::vector<Variante> v;
    const auto lineas = fLineasCrudas(bytes);
    const std::size_t n = lineas.size();
    // Samples a dozen or so lines whatever the length: 100 lines give a step of 8 and the 13
    // positions 0, 8, ..., 96. Below 24 lines the step is 1 and every line is used; the lower
    // bound of 1 also keeps the loops moving when n / 12 is 0.
    const std::size_t pasoLineas = std::max<std::size_t>(1, n / 12);

    v.push_back({"vacío", ""});
    // The explicit length is needed because the first byte is NUL, at which a string built from
    // the bare literal would end.
    v.push_back({"basura", std::string("\x00\x01\xff\xfe\r\n\x7f", 7)});
    // The cut form is named by the number of lines kept, so k = 0 is an empty file again; the
    // other two are named by the line's number counted from 1.
    for (std::size_t k = 0; k < n; k += pasoLineas) {
        v.push_back({"cortado tras la línea " + std::to_string(k),
                     fUnir(std::vector<std::string>(lineas.begin(), lineas.begin() + static_cast<long>(k)))});
        auto sin = lineas;
        sin.erase(sin.begin() + static_cast<long>(k));
        v.push_back({"sin la línea " + std::to_string(k + 1), fUnir(sin)});
        auto doble = lineas;
        doble.insert(doble.begin() + static_cast<long>(k), lineas[k]);
        v.push_back({"línea " + std::to_string(k + 1) + " doble", fUnir(doble)});
    }
    // About twenty cuts spread over the file. The `| 1` makes the step odd: 1000 bytes give 50 | 1
    // = 51 and cuts at 1, 52, ..., 970. Files under 40 bytes fall back to a step of 2.
    const std::size_t pasoBytes = std::max<std::size_t>(2, (bytes.size() / 20) | 1);
    for (std::size_t p = 1; p < bytes.size(); p += pasoBytes) v.push_back({"cortado en el byte " + std::to_string(p), bytes.substr(0, p)});

    const char* reemplazos[] = {"1e300", "99999999", "-32769", "32768", "-1", "abc", "", "nan", "1e-300"};
    const auto numeros = fNumeros(bytes);
    // The replacement is picked by its own counter and not by k. With a step of 9, k % 9 would be
    // 0 for every chosen number and all of them would become "1e300"; the counter walks through
    // the nine values in turn.
    std::size_t r = 0;
    for (std::size_t k = 0; k < numeros.size(); k += paso) {
        const auto [ini, fin] = numeros[k];
        const char* nuevo = reemplazos[r++ % std::size(reemplazos)];
        v.push_back({"número " + std::to_string(k) + " por '" + nuevo + "'",
                     bytes.substr(0, ini) + nuevo + bytes.substr(fin)});
    }
    // Every number of one line at once.
    for (std::size_t k = 0; k < n; k += pasoLineas) {
        // Both replacements start from the untouched line in `s`, and `l` differs from the
        // original in line k alone.
        auto l = lineas;
        std::string s = l[k];
        const auto nums = fNumeros(s);
        if (nums.empty()) continue;
        for (const char* grande : {"99999", "32767"}) {
            std::string t = s;
            // Goes from the last number to the first, because a replacement changes the length of
            // the line and would shift the ranges after it. In "4 2001" the range [2, 6) is
            // replaced first and [0, 1) is still right afterwards.
            for (auto it = nums.rbegin(); it != nums.rend(); ++it) t.replace(it->first, it->second - it->first, grande);
            l[k] = t;
            v.push_back({"línea " + std::to_string(k + 1) + " con " + grande, fUnir(l)});
        }
    }

    // The first text starts with a NUL and so needs its length too. The last two try length: 300
    // control bytes and 5000 plain letters.
    const std::string raros[] = {std::string("\x00\x01\x1f", 3), "\xff\xfe\x80\xc3", "\x81\x8d\x8f\x90\x9d",
                                 std::string(300, '\x07'), std::string(5000, 'x')};
    const auto nombres = fPosicionesNombres(bytes);
    std::size_t q = 0;
    // Names are taken at a third of the number step, at least 1: a `paso` of 19 takes every sixth
    // name, and 1 or 2 take them all. The odd bytes are inserted before the name's own text, which
    // stays, and both quotes stay in place.
    for (std::size_t k = 0; k < nombres.size(); k += std::max<std::size_t>(1, paso / 3)) {
        const std::string& raro = raros[q++ % std::size(raros)];
        v.push_back({"nombre " + std::to_string(k) + " con bytes raros",
                     bytes.substr(0, nombres[k]) + raro + bytes.substr(nombres[k])});
    }

    // The three line-end forms are built in one pass over the bytes.
    std::string soloCr, soloLf, mezcla;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only complete CRLF pairs are rewritten; a lone '\r' or '\n' is copied as it is by the
        // lines below.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            soloCr += '\r';
            soloLf += '\n';
            // The offset of the '\r' decides which end is written, which mixes the two kinds
            // irregularly yet in the same way on every run.
            mezcla += (i % 3 == 0) ? "\n" : "\r";
            // Steps over the '\n' of the pair, which would otherwise be copied as a second line
            // end.
            ++i;
            continue;
        }
        soloCr += bytes[i];
        soloLf += bytes[i];
        mezcla += bytes[i];
    }
    v.push_back({"fines CR", soloCr});
    v.push_back({"fines LF", soloLf});
    v.push_back({"fines mezclados", mezcla});
    // Drops all the line ends at the end of the file, not just one. For a text with nothing else
    // in it, find_last_not_of gives npos, npos + 1 wraps to 0 and the form is empty.
    v.push_back({"sin fin de la última línea", bytes.substr(0, bytes.find_last_not_of("\r\n") + 1)});
    // Replaces the blanks inside names as well as those between values.
    v.push_back({"TAB por blancos", [&] {
                     std::string s = bytes;
                     for (auto& c : s)
                         if (c == ' ') c = '\t';
                     return s;
                 }()});
    return v;
}

// What a failed open or read must leave behind.
struct Huella {
    // The defaulted comparison covers every member, so a global is guarded against half reads as
    // soon as it has a field here and a value in fHuella().
    std::string titulo, subtitulo, fisico;
    // All the counts in one list, in the order fHuella() gives them. The position carries no name,
    // so a mismatch shows that some count changed but not which.
    std::vector<std::int16_t> cuentas;
    Arreglo<tEmbalse> embalses;
    Arreglo<tUso> usos;
    Arreglo<tAcuifero> acuiferos;
    Arreglo<tIndicadorAlarma> indicadores;
    Arreglo<tElementoLista> lista;
    std::int32_t nudos = 0, lineas = 0;
    Matriz<double> coordenadas;
    Arreglo<std::string> etiquetas;
    // The drawing options and free texts the section brings.
    std::int16_t textos = 0, imagenes = 0, idioma = 0;
    Arreglo<std::string> textosLibres;
    std::string fuente;
    double tamSimbolo = 0;
    ArregloFijo<std::int16_t, 12> pantalla;
    Matriz<std::int16_t> colores;
    ArregloFijo<Arreglo<std::int16_t>, 8> costos;
    bool operator==(const Huella&) const = default;
};

// Values go to the members by position, so the order here must follow the declaration of Huella. A
// member added at the end of the struct without a value here would be filled with its default in
// both prints and the comparison would pass without looking at it.
Huella fHuella() {
    return Huella{gTituloCaso,
                  gSubtituloCaso,
                  gArchFisico,
                  {gNumAnios, gAnioInicial, gMesInicial, gNumNudosModelo, gNumEmbalses, gNumCondu1, gNumCondu2,
                   gNumCondu3, gNumCondu4, gNumCondu5, gNumAportaciones, gNumUsos, gNumCentrales, gNumRecargas,
                   gNumAcuiferos, gNumBombeos, gNumRetornos, gNumIndicadores},
                  gEmbalses,
                  gUsos,
                  gAcuiferos,
                  gIndicadoresAlarma,
                  gListaElementos,
                  gNumNudosDibujo,
                  gNumLineasDibujo,
                  gCoordNudos,
                  gEtiqNudoTexto,
                  gNumTextos,
                  gNumImagenes,
                  gIdioma,
                  gTextoTexto,
                  gFuenteDefecto,
                  gTamSimboloBase,
                  gOpcionesPantalla,
                  gColoresNudos,
                  gCostos};
}

// Works on a copy of the demonstration case in the test's own folder, so the samples stay
// untouched. The variants go through pLeer(), which holds the checks common to all the readers;
// the two loops over variants add what must be true of the tables afterwards.
class LectoresRobustez : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        // Takes the plain files of the sample folder and skips its subfolders. The copy has no
        // overwrite option, so a file of the same name already in the test folder would make it
        // throw.
        for (const auto& e : fs::directory_iterator(prueba::fRutaFuente("samples/cuenca-demostracion")))
            if (e.is_regular_file()) fs::copy_file(e.path(), carpeta / e.path().filename());
        // The name is appended with no separator, so carpetaTexto() has to end in one. The same
        // holds for every path built this way in these tests.
        ruta = carpetaTexto() + "Cuenca.rhs";
    }

    // A read that fails marks the test as failed but does not stop it; the caller goes on with
    // whatever bytes came back.
    std::string fBytes(const std::string& archivo) {
        std::string b;
        EXPECT_TRUE(fLeerBytes(carpeta / archivo, b)) << archivo;
        return b;
    }
    // The fatal check leaves this helper only, not the test that called it.
    void pPoner(const std::string& archivo, const std::string& bytes) {
        ASSERT_TRUE(fEscribirBytes(carpeta / archivo, bytes)) << archivo;
    }

    // Runs one read of one variant: it must come back without an exception (the
    // readers that announce one may throw a `Permitida`), show a bounded number of
    // messages and satisfy `despues` (given whether it succeeded).
    template <class Permitida = void>
    void pLeer(const std::string& que, const Variante& v, const std::function<bool()>& leer,
               const std::function<void(bool)>& despues) {
        // Names the reader and the variant in every failure raised until the function returns,
        // including those inside `despues`.
        SCOPED_TRACE(que + ": " + v.nombre);
        // The message limit is per read, so messages of earlier reads must be gone before this one
        // starts.
        interaccion.pLimpiar();
        bool ok = false;
        try {
            ok = leer();
        } catch (const ErrorIndice& e) {
            // Tested ahead of the general handler, so an index error counts as a failure even for
            // a reader that is allowed to throw a `Permitida`.
            ADD_FAILURE() << "índice fuera de rango escapado: " << e.what();
            return;
        } catch (const std::exception& e) {
            // The compile-time test is essential: with `Permitida` as void the cast would be to
            // `const void*`, which succeeds for every exception, and all of them would be let
            // through.
            if constexpr (!std::is_void_v<Permitida>) {
                // An announced exception ends the check here, without counting messages or calling
                // `despues`.
                if (dynamic_cast<const Permitida*>(&e)) return;
            }
            ADD_FAILURE() << "excepción escapada: " << e.what();
            return;
        } catch (...) {
            ADD_FAILURE() << "excepción desconocida escapada";
            return;
        }
        EXPECT_LE(interaccion.mostrados.size(), kMaxMensajes)
            << (interaccion.mostrados.empty() ? std::string() : interaccion.mostrados.back().texto);
        // An index error may also be caught inside a reader and shown as a message. Its wording
        // gives it away, and it counts as a failure just like one that escapes.
        for (const auto& m : interaccion.mostrados)
            EXPECT_EQ(m.texto.find("índice "), std::string::npos) << "índice fuera de rango: " << m.texto;
        despues(ok);
    }

    // The files of the case folder, by name.
    std::map<std::string, std::string> fCarpeta() {
        // Keyed by file name, so comparing two of these maps also finds a file that appeared or
        // disappeared, not just changed bytes.
        std::map<std::string, std::string> r;
        for (const auto& e : fs::directory_iterator(carpeta))
            if (e.is_regular_file()) r[e.path().filename().string()] = fBytes(e.path().filename().string());
        return r;
    }

    // An opened case saved, opened again and saved again: the second opening reads
    // what the first save wrote, and the second save writes the same bytes.
    void pDosGuardados() {
        // Needs the case of `ruta` open in the globals. It overwrites the files in the folder, so
        // a caller that still needs the earlier ones must put them back.
        const ResultadoCaso primero = fEscribirArchivosCaso();
        ASSERT_TRUE(primero.exito) << primero.mensaje;
        const auto guardados = fCarpeta();
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(ruta))
            << (interaccion.mostrados.empty() ? std::string() : interaccion.mostrados.back().texto);
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        EXPECT_TRUE(fCarpeta() == guardados);
    }

    // Each variant of `archivo` through the whole-case open: a failed open leaves
    // the case tables reset; an accepted one goes through two saves.
    void pAbrirVariantes(const std::string& archivo, std::size_t paso) {
        const std::string original = fBytes(archivo);
        // Taken before the first variant is written, because the saves of an accepted variant
        // rewrite more files than the one under test.
        const auto inicial = fCarpeta();
        for (const auto& v : fVariantes(original, paso)) {
            pPoner(archivo, v.bytes);
            pLeer(archivo, v, [&] { return static_cast<bool>(fAbrirCaso(ruta)); },
                  [&](bool ok) {
                      if (ok) {
                          pDosGuardados();
                          // Puts back every file the folder started with, so that the next variant
                          // is damage to the original case and not to what this one saved. Files a
                          // save created in addition stay where they are.
                          for (const auto& [nombre, bytes] : inicial) pPoner(nombre, bytes);
                          return;
                      }
                      // A sample of the tables is enough to tell a reset from a half-open case:
                      // the path, the title and the counts of several sections, all of which the
                      // demonstration case fills.
                      EXPECT_EQ(gArchFisico, "");
                      EXPECT_EQ(gNumEmbalses, 0);
                      EXPECT_EQ(gNumAcuiferos, 0);
                      EXPECT_EQ(gNumNudosDibujo, 0);
                      EXPECT_EQ(gTituloCaso, "");
                      EXPECT_EQ(gNumTextos, 0);
                      EXPECT_EQ(gNumImagenes, 0);
                  });
        }
        // Tests call this several times in a row for different files, and each call counts on the
        // others being whole.
        pPoner(archivo, original);
    }

    // Each variant of `archivo` read again into the open case through the physical
    // data file reader: a failed read leaves the case tables as they were.
    void pReleerVariantes(const std::string& archivo, std::size_t paso, const std::string& tipo = "rhs") {
        // Opens the whole case first and then repeats only the physical file read. `archivo` may
        // be any file that read leads to, such as "derivu.avz"; pLeerArchFis() takes no name and
        // finds it through the globals.
        const std::string original = fBytes(archivo);
        ASSERT_TRUE(fAbrirCaso(ruta));
        gTipoEsquema = tipo;
        // Values the file does not hold, so that a half-read shows.
        gTituloCaso = "Título anterior";
        gNumTextos = 0;
        gFuenteDefecto = "Fuente anterior";
        gTamSimboloBase = 3;
        gColoresNudos(1, 1) = 7;
        gOpcionesPantalla[1] = 77;
        gCostos[1][1] = 99;
        const auto costos = gCostos;
        const TablasCaso caso = gTablasCaso;
        const TablasDibujo dibujo = gTablasDibujo;
        const TablasDibujoEsquema esquema = gTablasDibujoEsquema;
        // Taken after the marker values above are set, so a failed read has to leave those in
        // place too, and not merely restore what the file says.
        const Huella antes = fHuella();
        for (const auto& v : fVariantes(original, paso)) {
            pPoner(archivo, v.bytes);
            // A variant that was read leaves its own tables behind, so the starting state is put
            // back before every read and not only after a failure.
            gTablasCaso = caso;
            gTablasDibujo = dibujo;
            gTablasDibujoEsquema = esquema;
            gCostos = costos;
            // The print in `antes` includes gIdioma as the case was opened, so the comparison
            // after a failed read works only for a case that opens with the value 1.
            gIdioma = 1;
            pLeer(archivo, v, [] { return pLeerArchFis(); },
                  [&](bool ok) {
                      if (!ok) {
                          EXPECT_TRUE(fHuella() == antes);
                      }
                  });
        }
        pPoner(archivo, original);
        gTablasCaso = caso;
        gTablasDibujo = dibujo;
        gTablasDibujoEsquema = esquema;
        gCostos = costos;
        gIdioma = 1;
    }

    // The case that the opening, re-reading and saving helpers use. SetUp() points it at
    // "Cuenca.rhs"; a test on another case must change it before calling them.
    std::string ruta;
};

TEST_F(LectoresRobustez, ArchivoDeDatosFisicosYSeccionDeDibujo) {
    // Different steps reach different numbers: 19 takes the numbers 0, 19, 38 and so on, while 23
    // takes 0, 23, 46.
    pAbrirVariantes("Cuenca.rhs", 19);
    pReleerVariantes("Cuenca.rhs", 23);
    // Read as an outside scheme: no drawing section, the DOS letters of the names.
    pReleerVariantes("Cuenca.rhs", 61, "re2");
}

TEST_F(LectoresRobustez, ArchivosDeOptimizacion) {
    // Copied over the demonstration case, so here the overwrite option is needed for names found
    // in both folders.
    for (const auto& e : fs::directory_iterator(prueba::fRutaFuente("tests/tools/casecopy/caso-optimizacion")))
        if (e.is_regular_file())
            fs::copy_file(e.path(), carpeta / e.path().filename(), fs::copy_options::overwrite_existing);
    // From here on the helpers open this case, which is also how the damaged "DatAdi.txt" below
    // gets read.
    ruta = carpetaTexto() + "Opti.rho";
    pAbrirVariantes("Opti.rho", 13);
    pAbrirVariantes("DatAdi.txt", 5);
}

TEST_F(LectoresRobustez, ArchivoDeControlOpcionesYCostos) {
    // A step of 1 damages every number and every name, one variant each.
    pAbrirVariantes("Datos.dat", 1);
    pAbrirVariantes("ArchOpVelk.txt", 1);
    // Options out of their ranges: the case opens with a first month of its year, or
    // not at all.
    const std::string opciones = fBytes("ArchOpVelk.txt");
    for (const char* clave : {"CmesIni", "CnMeses"})
        for (const char* valor : {"99", "13", "0", "-5", "x", "1e"}) {
            const std::string linea = std::string(clave) + "\t" + valor + "\tcomentario\r\n";
            // Everything from the first "fin" on is dropped and a new "fin" line is written after
            // the option under test, so the option stands before the closing line.
            const Variante v{linea, opciones.substr(0, opciones.find("fin")) + linea + "fin\t0\r\n"};
            pPoner("ArchOpVelk.txt", v.bytes);
            pLeer("ArchOpVelk.txt", v, [&] { return static_cast<bool>(fAbrirCaso(ruta)); },
                  [&](bool ok) {
                      // Refusing the case is a valid outcome. What may not happen is an open case
                      // whose first month lies outside 1 to 12.
                      if (!ok) return;
                      EXPECT_EQ(gPeriodosAnio, 12);
                      EXPECT_GE(gMesInicial, 1);
                      EXPECT_LE(gMesInicial, gPeriodosAnio);
                  });
        }
    pPoner("ArchOpVelk.txt", opciones);

    // The cost reader on its own: a failure leaves the coefficients as they were.
    gArchCostos = carpetaTexto() + "Costos.dat";
    const std::string original = fBytes("Costos.dat");
    for (const auto& v : fVariantes(original, 1)) {
        pPoner("Costos.dat", v.bytes);
        gCostos[1][1] = 7;
        // Taken again for each variant, after the marker 7 is set, because an accepted read may
        // have changed the coefficients since the last one.
        const auto antes = gCostos;
        pLeer("Costos.dat", v, [] { return pLeerCostos(); },
              [&](bool ok) {
                  if (!ok) {
                      EXPECT_EQ(gCostos, antes);
                  }
              });
    }
}

// The demonstration case with two indicators whose per-period tables go to
// "derivu.avz" and an aquifer with its own data file.
TEST_F(LectoresRobustez, IndicadoresYArchivoDeAcuifero) {
    ASSERT_TRUE(fAbrirCaso(ruta));
    // The count and the size of the table are set together, since the loop and the later save both
    // go by them.
    gNumIndicadores = 2;
    gIndicadoresAlarma.redim(2);
    for (long k = 1; k <= 2; ++k) {
        tIndicadorAlarma& ind = gIndicadoresAlarma[k];
        ind.nombre = "Alarma " + std::to_string(k);
        // The two entries written below need a case of at least two reservoirs; the size follows
        // the case and not the number of entries used.
        ind.embalses.redim(gNumEmbalses);
        ind.numEmbalses = 2;
        ind.embalses[1] = 2;
        ind.embalses[2] = 1;
        for (long m = 1; m <= 12; ++m) {
            // Odd periods get 3 points and even ones 2, so neighbouring blocks differ in length
            // and a reader that slips by one period meets a row of the wrong size. Period 3, point
            // 2 holds 203 and 0.5.
            ind.puntosMes[m] = static_cast<std::int16_t>(m % 2 == 0 ? 2 : 3);
            for (long p = 1; p <= ind.puntosMes[m]; ++p) {
                ind.tablasMes[1][m][p] = 100.0 * p + m;
                ind.tablasMes[2][m][p] = 0.25 * p;
            }
        }
    }
    gAcuiferos[1].tipo = 101;
    gAcuiferos[1].archivoDatos = "acu1.txt";
    ASSERT_TRUE(fEscribirLineas(carpeta / "acu1.txt", {"Autovalores", "101", "2, 1, 1", "0, 5", "0.1 0.2", "1 2",
                                                        "\"Acción, uno\"", "0.5 0.25", "salida río, 3 4"}));
    // Saving carries the indicators and the aquifer from memory to the files. The re-reads below
    // open the case from disk, so anything not saved here would be lost to them.
    ASSERT_TRUE(fEscribirArchivosCaso());
    ASSERT_TRUE(fs::exists(carpeta / "derivu.avz"));
    ASSERT_TRUE(fAbrirCaso(ruta));
    ASSERT_EQ(gNumIndicadores, 2);
    ASSERT_EQ(gAcuiferos[1].numCeldas, 2);

    // Both files are reached through the physical data file, which itself stays whole during these
    // two passes.
    pReleerVariantes("derivu.avz", 9);
    pReleerVariantes("acu1.txt", 2);
    // The other model types an aquifer's own file may hold.
    const std::string doce = "1 2 3 4 5 6 7 8 9 10 11 12";
    // Each of these files must be valid as written, because pReleerVariantes() first opens the
    // case with it and gives up if that fails.
    for (const std::vector<std::string>& acu :
         {std::vector<std::string>{"Depósito", "104", "1, 2.5", "30.5", doce},
          std::vector<std::string>{"Manantial", "107", "2 2", "x", "x", "x", "x", "x", "x", "x", "3 7.5", "Lluvia, Riego"},
          std::vector<std::string>{"Niveles", "111", "1 2", doce, "1 2 3", doce},
          std::vector<std::string>{"Grupos", "106", "2", "a", "b", "c", "d", "e", "f", "g", "h", "i"}}) {
        ASSERT_TRUE(fEscribirLineas(carpeta / "acu1.txt", acu));
        pReleerVariantes("acu1.txt", 5);
    }
    // The physical file is now the one saved above, with the two indicators and the aquifer's own
    // file in it, so this pass damages text the sample did not have.
    pReleerVariantes("Cuenca.rhs", 53);
}

TEST_F(LectoresRobustez, SeriesDeAportaciones) {
    ASSERT_TRUE(fAbrirCaso(ruta));
    // Kept in memory for the whole test: it is the source of the second round of variants and is
    // written back once they are done.
    const std::string columnas = fBytes("Apo.apo");
    pAbrirVariantes("Apo.apo", 7);

    // A table file of the first series.
    {
        std::int32_t numSeries = 0;
        Arreglo<std::string> nombres;
        Matriz<double> valores;
        std::int16_t inicio = 1;
        // 48 values are the case's 4 years of 12 periods. The series read here are then written
        // out as a table, so the table reader gets a file made by the program's own writer.
        ASSERT_TRUE(pLeerAporColumnas(carpetaTexto() + "Apo.apo", 48, numSeries, nombres, valores, inicio, 10));
        ASSERT_TRUE(pEscribirAporSerie(1, 48, nombres, valores, "apt", carpetaTexto(), std::string(), 10));
    }
    const std::string tabla = fRutaArchivoSerie(carpetaTexto(), "Río Frío", 1, "apt");
    // Only the file name is kept, because fBytes() and pPoner() add the folder themselves.
    const std::string nombreTabla = fs::path(tabla).filename().string();
    ASSERT_TRUE(fs::exists(tabla));

    for (const auto& v : fVariantes(columnas, 5)) {
        pPoner("Apo.apo", v.bytes);
        const std::string apo = carpetaTexto() + "Apo.apo";
        // Each damaged file is read with the right number of periods, with fewer than it holds and
        // with none.
        for (std::int32_t periodos : {48, 12, 0}) {
            pLeer<ErrorFormatoApo>("columnas", v, [&] {
                std::int32_t numSeries = 0;
                Arreglo<std::string> nombres;
                Matriz<double> valores;
                // The pass with 12 periods also starts from 0 instead of 1, so both starting
                // values are tried without doubling the number of reads.
                std::int16_t inicio = periodos == 12 ? 0 : 1;
                return pLeerAporColumnas(apo, periodos, numSeries, nombres, valores, inicio, 10);
            }, [](bool) {});
        }
        pLeer("sonda de columnas", v, [&] {
            std::int16_t puntaje = 0;
            pLeerColumnasAportaciones(apo, puntaje, 1);
            // The probe's score is not checked. The fixed result only satisfies pLeer(), whose
            // checks on exceptions and messages are the point here; no exception type is allowed
            // for this call.
            return true;
        }, [](bool) {});
        pLeer<ErrorFormatoApo>("recuento de periodos", v, [&] {
            std::int32_t periodos = 0;
            std::int16_t mes = 0;
            return fContarPeriodosApo(apo, periodos, mes);
        }, [](bool) {});
    }
    pPoner("Apo.apo", columnas);

    const std::string original = fBytes(nombreTabla);
    for (const auto& v : fVariantes(original, 2)) {
        pPoner(nombreTabla, v.bytes);
        // Every damaged table is read with both values of the first row argument.
        for (std::int16_t primeraFila : {1, 0}) {
            pLeer<ErrorFormatoApo>("tabla", v, [&] {
                std::int32_t numValores = 0, numSeries = 0;
                Matriz<double> valores;
                return pLeerAporTabla(tabla, numValores, numSeries, valores, primeraFila);
            }, [](bool) {});
        }
        pLeer("sonda de tabla", v, [&] {
            std::int16_t puntaje = 0;
            fFormatoArchAportaciones(tabla, puntaje, 1);
            return true;
        }, [](bool) {});
    }
}

// Faults the fuzzing of the readers found, each as a small damage to the
// demonstration case: the file is either refused with a message that names the file
// and the line, or read, and then saved so that it reads back to the same bytes.
struct Defecto {
    std::string nombre;
    std::string archivo;
    // Receives the undamaged bytes of `archivo` and returns the damaged ones; the file is written
    // by the loop that runs the list.
    std::function<std::string(std::string)> danar;
    // Empty: the case must be read. Otherwise a text of the refusal message.
    std::string rechazo;
    // For a case that is read: what must hold after the first read.
    std::function<void()> comprobar = [] {};
};

// The bytes with the first occurrence of `de` replaced by `a`.
std::string fCambiar(std::string bytes, const std::string& de, const std::string& a) {
    const auto p = bytes.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    // A text that is not there fails the check above, and the bytes come back unchanged; calling
    // replace() with npos would throw instead and hide which text was missing.
    if (p != std::string::npos) bytes.replace(p, de.size(), a);
    return bytes;
}

std::function<std::string(std::string)> fCambio(std::string de, std::string a) {
    // The two texts are captured by value because the returned function runs long after the
    // arguments of this call are gone.
    return [de, a](std::string b) { return fCambiar(std::move(b), de, a); };
}

// The counts line (line 5) replaced.
std::function<std::string(std::string)> fCuentas(std::string cuentas) {
    return [cuentas](std::string b) {
        std::size_t p = 0;
        // Four line ends passed leave p at the start of the fifth line. With fewer lines find()
        // gives npos, and npos + 1 wraps back to 0.
        for (int k = 0; k < 4; ++k) p = b.find('\n', p) + 1;
        // The old line is dropped up to its '\r', so its own line end is kept. The file must have
        // CRLF ends: without a '\r' after p, substr() would throw.
        return b.substr(0, p) + cuentas + b.substr(b.find('\r', p));
    };
}

// A '?' is taken as the mark of a letter lost in a code page conversion, so the texts checked here
// must have no question mark of their own.
bool fSinInterrogacion(const std::string& texto) { return texto.find('?') == std::string::npos; }

TEST_F(LectoresRobustez, DefectosDeLecturaHallados) {
    // Builds a line of twelve values, one for each period: the first without a blank and eleven
    // more after it.
    const std::string doce1e250 = [] {
        std::string l = "1e250";
        for (int k = 1; k < 12; ++k) l += " 1e250";
        return l;
    }();
    const std::string nombreLargo(3100, '\xF1');  // "ñ" in the file's code page
    const std::string horizonte = "4 2001\r\n1 1 4 0 0\r\n";
    const std::vector<Defecto> defectos = {
        {"cantidades que el archivo no puede tener", "Cuenca.rhs",
         fCuentas("5 2 2 1 1 0 0 2 3 1 0 32767 0 2 1 0"), "líneas"},
        {"todas las cantidades al máximo", "Cuenca.rhs",
         fCuentas("32767 32767 32767 32767 32767 32767 32767 32767 32767 32767 32767 32767 32767 32767 1 32767"),
         "líneas"},
        {"un acuífero de 32767 celdas", "Cuenca.rhs", fCambio("\r\n2\r\n1 20\r\n0.035 120.500", "\r\n1\r\n32767 1 0\r\n1 0"),
         "celdas"},
        {"nan en un valor real", "Cuenca.rhs", fCambio("\r\n50\r\n", "\r\nnan\r\n"), "\"nan\""},
        {"inf en un valor real", "Cuenca.rhs", fCambio("\r\n50\r\n", "\r\ninf\r\n"), "\"inf\""},
        {"-inf en una línea mensual", "Cuenca.rhs", fCambio("85.000 85.000 85.000 85.000 72.250", "-inf 85.000 85.000 85.000 72.250"),
         "\"-inf\""},
        {"marca de orden de bytes antes del título", "Cuenca.rhs", [](std::string b) { return "\xEF\xBB\xBF" + b; }, "",
         [] { EXPECT_EQ(gTituloCaso, "Cuenca del río Frío"); }},
        {"línea de nombre que empieza con é", "Cuenca.rhs", fCambio("'Embalse La Pe\xF1" "a'", "\xE9" "Embalse La Pe\xF1" "a'"),
         "entre apóstrofos"},
        {"nombre acentuado de más de 3000 caracteres", "Cuenca.rhs", fCambio("'Tramo Medio'", "'" + nombreLargo + "'"), "",
         [] {
             // The 3100 letters take one byte each in the file and two each in memory as UTF-8, so
             // the whole name is 6200 bytes; a name cut on the way would come out shorter.
             EXPECT_EQ(gCondu3[1].nombre.size(), 2u * 3100u);
             EXPECT_TRUE(fSinInterrogacion(gCondu3[1].nombre));
         }},
        {"una línea mensual de 1e250", "Cuenca.rhs",
         fCambio("140.000 140.000 140.000 140.000 119.000 140.000 140.000 140.000 140.000 140.000 140.000 140.000", doce1e250),
         "", [] { EXPECT_EQ(gEmbalses[2].volMaxMes[12], 1e250); }},
        {"un TAB en la línea del horizonte", "Cuenca.rhs", fCambio(horizonte, "4\t2001\r\n1 1 4 0 0\r\n"), "",
         [] {
             // Here just the first of the two lines has a TAB and the case is read. The entry
             // after the next comment-free pair puts TABs in both lines and is refused.
             EXPECT_EQ(gNumAnios, 4);
             EXPECT_EQ(gEmbalses[1].nombre, "Embalse La Peña");
         }},
        {"nombres entre comillas y valores con TAB", "Cuenca.rhs", fCambio(horizonte, "4\t2001\r\n1\t1\t4\t0\t0\r\n"), "mezcla"},
        {"una toma renombrada en los datos", "Cuenca.rhs", fCambio("'Toma Azud'", "'Toma del Azud'"), "",
         [&] {
             ASSERT_FALSE(interaccion.mostrados.empty());
             EXPECT_NE(interaccion.mostrados.back().texto.find("'Toma Azud'"), std::string::npos)
                 << interaccion.mostrados.back().texto;
         }},
        {"una etiqueta de toma de 300000 letras que no es de ninguna toma", "Cuenca.rhs",
         fCambio("\tToma Azud\t", "\t" + std::string(300000, 'x') + "\t"), "",
         [&] {
             ASSERT_FALSE(interaccion.mostrados.empty());
             const std::string& m = interaccion.mostrados.back().texto;
             // The message quotes the first 80 letters of the label and then "...", which keeps it
             // under 1000 bytes although the label has 300000.
             EXPECT_NE(m.find("\n'" + std::string(80, 'x') + "...'"), std::string::npos) << m.substr(0, 300);
             EXPECT_LT(m.size(), 1000u);
         }},
        {"un nombre relativo con carpeta", "Datos.dat", fCambio("'Apo.apo'", "'series/Apo.apo'"), "",
         [] {
             EXPECT_EQ(gNumSeriesApo, 2);
             // The folder in the name is kept and joined to the case folder, so the file read is
             // the copy in the subfolder and not the one beside the case.
             EXPECT_EQ(gArchAportaciones, gCarpetaCaso + "series/Apo.apo");
         }},
    };
    // The entry with a folder in its file name needs this copy to exist before the loop starts.
    fs::create_directories(carpeta / "series");
    fs::copy_file(carpeta / "Apo.apo", carpeta / "series" / "Apo.apo");
    const std::string fisico = fBytes("Cuenca.rhs"), datos = fBytes("Datos.dat");
    for (const auto& d : defectos) {
        SCOPED_TRACE(d.nombre);
        // An accepted entry saves over both files, and the replacements look for text of the
        // original ones, so both are put back before every entry.
        pPoner("Cuenca.rhs", fisico);
        pPoner("Datos.dat", datos);
        pPoner(d.archivo, d.danar(fBytes(d.archivo)));
        interaccion.pLimpiar();
        const bool leido = static_cast<bool>(fAbrirCaso(ruta));
        if (!d.rechazo.empty()) {
            EXPECT_FALSE(leido);
            ASSERT_FALSE(interaccion.mostrados.empty());
            const std::string& m = interaccion.mostrados.back().texto;
            EXPECT_NE(m.find(d.rechazo), std::string::npos) << m;
            EXPECT_NE(m.find(d.archivo), std::string::npos) << m;
            EXPECT_NE(m.find("línea "), std::string::npos) << m;
            // A refused case has nothing to save, so the two saves below are for accepted entries.
            continue;
        }
        ASSERT_TRUE(leido) << (interaccion.mostrados.empty() ? std::string() : interaccion.mostrados.back().texto);
        // Runs before anything is saved or opened again, while the tables and the messages are
        // still those of the first read.
        d.comprobar();
        ASSERT_TRUE(fEscribirArchivosCaso());
        const std::string primero = fBytes("Cuenca.rhs"), control = fBytes("Datos.dat");
        // The search for lost letters stops at "Datos topol"; if that text is absent, find() gives
        // npos and the whole file is searched.
        EXPECT_TRUE(fSinInterrogacion(primero.substr(0, primero.find("Datos topol"))));
        ASSERT_TRUE(fAbrirCaso(ruta));
        ASSERT_TRUE(fEscribirArchivosCaso());
        EXPECT_EQ(fBytes("Cuenca.rhs"), primero);
        EXPECT_EQ(fBytes("Datos.dat"), control);
    }
}

// With the annual results in HTML, a control file whose annual results line is
// damaged is refused naming the line; with the line whole, every save names the
// same file.
TEST_F(LectoresRobustez, SalidaAnualHtmlConDatosDanados) {
    pPoner("ArchOpVelk.txt", fBytes("ArchOpVelk.txt") + "SanuHtm\t1\tHTML\r\n");
    const std::string control = fBytes("Datos.dat");
    // A single apostrophe takes the place of the quoted file name, so the line keeps its place in
    // the file but no longer holds a closed name.
    pPoner("Datos.dat", fCambiar(control, "'SalANU.wri'", "'"));
    interaccion.pLimpiar();
    ASSERT_FALSE(fAbrirCaso(ruta));
    ASSERT_FALSE(interaccion.mostrados.empty());
    // Looks at the first message shown, not the last, and wants the line number directly under the
    // file name.
    EXPECT_NE(interaccion.mostrados[0].texto.find("Datos.dat\nlínea 7: "), std::string::npos)
        << interaccion.mostrados[0].texto;
    pPoner("Datos.dat", control);
    ASSERT_TRUE(fAbrirCaso(ruta));
    ASSERT_TRUE(fEscribirArchivosCaso());
    const std::string primero = fBytes("Datos.dat");
    // The file had the name ending in ".wri"; the option turns it into ".htm" at the first save.
    // The second round shows that the changed name is then stable.
    EXPECT_NE(primero.find("'SalANU.htm'"), std::string::npos) << primero;
    ASSERT_TRUE(fAbrirCaso(ruta));
    ASSERT_TRUE(fEscribirArchivosCaso());
    EXPECT_EQ(fBytes("Datos.dat"), primero);
}

// A damaged value is refused naming its own line: every number of every line of the
// case files, one at a time, replaced by a word (in the cost file, whose words read
// as 0, also by a number no coefficient holds). A read that names a line must name
// that one (a value the layout lets go names none).
TEST_F(LectoresRobustez, CadaRechazoNombraLaLineaDelValorDanado) {
    for (const auto& e : fs::directory_iterator(prueba::fRutaFuente("tests/tools/casecopy/caso-optimizacion")))
        if (e.is_regular_file())
            fs::copy_file(e.path(), carpeta / e.path().filename(), fs::copy_options::overwrite_existing);
    // The case that is opened and the file that is damaged are given apart, since "Costos.dat" and
    // "DatAdi.txt" are read as part of opening another file.
    struct Caso {
        std::string caso, archivo;
        std::vector<const char*> danos;
    } casos[] = {{"Cuenca.rhs", "Cuenca.rhs", {"x"}},
                 {"Cuenca.rhs", "Costos.dat", {"x", "99999"}},
                 {"Opti.rho", "Opti.rho", {"x"}},
                 {"Opti.rho", "DatAdi.txt", {"x"}}};
    for (const auto& c : casos) {
        const std::string original = fBytes(c.archivo);
        const auto lineas = fLineasCrudas(original);
        // Counts the refusals that named a line. Without the check on it at the end, a reader that
        // stopped naming lines would skip every comparison and still pass.
        long nombradas = 0;
        for (std::size_t k = 0; k < lineas.size(); ++k) {
            // The numbers are searched within one line, so the ranges count from its start. Digits
            // inside names are replaced as well, which a reader may accept.
            for (const auto& [ini, fin] : fNumeros(lineas[k])) {
                for (const char* nuevo : c.danos) {
                    auto l = lineas;
                    l[k] = l[k].substr(0, ini) + nuevo + l[k].substr(fin);
                    pPoner(c.archivo, fUnir(l));
                    interaccion.pLimpiar();
                    // The result is not used: a damaged value may be refused or let through, and
                    // only the messages are examined.
                    fAbrirCaso(carpetaTexto() + c.caso);
                    bool conLinea = false, nombrada = false;
                    const std::string linea = "línea " + std::to_string(k + 1);
                    for (const auto& m : interaccion.mostrados) {
                        if (m.texto.find("línea ") != std::string::npos) conLinea = true;
                        // The number must end where the match ends, or "línea 2" would be found in
                        // "línea 23". All the occurrences in the text are tried, because a longer
                        // number may come before the right one.
                        for (auto p = m.texto.find(linea); p != std::string::npos; p = m.texto.find(linea, p + 1))
                            if (p + linea.size() == m.texto.size() || !fCifra(m.texto[p + linea.size()])) nombrada = true;
                    }
                    if (!conLinea) continue;
                    ++nombradas;
                    EXPECT_TRUE(nombrada) << c.archivo << " " << linea << ": " << l[k]
                                          << interaccion.mostrados.back().texto;
                }
            }
        }
        EXPECT_GT(nombradas, 0) << c.archivo;
        pPoner(c.archivo, original);
    }
}

// The records of "DatAdi.txt" are read as strictly as those of the data file: each
// damaged record is refused naming the file, the line and what was expected there,
// before it shifts the records after it.
TEST_F(LectoresRobustez, DatAdiDanadoSeRechazaConLineaYLoEsperado) {
    for (const auto& e : fs::directory_iterator(prueba::fRutaFuente("tests/tools/casecopy/caso-optimizacion")))
        if (e.is_regular_file())
            fs::copy_file(e.path(), carpeta / e.path().filename(), fs::copy_options::overwrite_existing);
    const std::string original = fBytes("DatAdi.txt");
    const auto lineas = fLineasCrudas(original);
    // Eight characters less, " 1.000" and the line end, leave the 11 values of the first case
    // below; cambiada() adds the line end again.
    const std::string doce = "1.000 1.000 1.000 1.000 1.000 1.000 1.000 1.000 1.000 1.000 1.000 1.000\r\n";
    ASSERT_EQ(lineas.at(22), doce);
    // Takes the line number counted from 1, as the messages do, and supplies the line end itself.
    // at() throws for a line the file does not have.
    auto cambiada = [&](std::size_t linea, const std::string& texto) {
        auto l = lineas;
        l.at(linea - 1) = texto + "\r\n";
        return fUnir(l);
    };
    auto doble = [&](std::size_t linea) {
        auto l = lineas;
        l.insert(l.begin() + static_cast<long>(linea - 1), l.at(linea - 1));
        return fUnir(l);
    };
    struct Caso {
        const char* que;
        std::string bytes;
        std::string mensaje;  // after "Error en el archivo <path>\n"
    } casos[] = {
        {"una línea mensual de 11 valores", cambiada(23, doce.substr(0, doce.size() - 8)),
         "línea 23 (acuífero): se esperaban 12 valores y hay 11."},
        {"una línea escrita dos veces", doble(22), "línea 23 (acuífero): se esperaban 12 valores y hay 2."},
        {"la línea de un uso corta", cambiada(8, "1 1 2 1 1 0.5"), "línea 8 (uso): se esperaban 7 valores y hay 6."},
        {"un uso escrito dos veces", doble(11), "línea 12 (uso): se esperaban 7 valores y hay 2"},
        {"un nombre sin comillas", cambiada(15, "1 Acuifero Norte"),
         "línea 15 (acuífero): se esperaba el nombre del acuífero entre comillas simples."},
        {"un archivo propio sin comillas", cambiada(37, "Propio.dat"),
         "línea 37 (acuífero): se esperaba el nombre de su archivo de datos entre comillas simples."},
        {"una evaporación de 15 valores", cambiada(32, "0 " + fRecortar(lineas.at(31), "\r\n")),
         "línea 32 (acuífero): se esperaban 12 valores y hay 15."},
        {"un tipo que no es entero", cambiada(16, "2.5"),
         "línea 16 (acuífero): se esperaba el tipo de modelo del acuífero (un número entero) en lugar de 2.5."},
        {"un acuífero que no existe", cambiada(19, "7 'Manantial'"), "línea 19 (acuífero): el acuífero 7 no existe."},
        {"un acuífero de más", original + "6 'Otro'\r\n2\r\n",
         "línea 38 (fin del archivo): sobra esta línea después del último registro."},
        {"el archivo termina antes", fUnir(std::vector<std::string>(lineas.begin(), lineas.begin() + 33)),
         "línea 34 (acuífero): el archivo termina antes de lo esperado."},
        // Whole numbers with a fraction are refused, not rounded to a neighbour.
        {"una cantidad de usos con fracción", cambiada(6, "5 2.5"),
         "línea 6: se esperaba un número entero en lugar de \"2.5\"."},
        {"un número de uso con fracción", cambiada(7, "1.5 'Riego Norte'"),
         "línea 7: se esperaba un número entero en lugar de \"1.5\"."},
        {"una acción con fracción", cambiada(8, "1 1.5 2 1 1 0.5 3"),
         "línea 8: se esperaba un número entero en lugar de \"1.5\"."},
        {"un índice adicional con fracción", cambiada(14, "1.5 2.5 1.25"),
         "línea 14: se esperaba un número entero en lugar de \"1.5\"."},
        {"un control de bombeos con fracción", cambiada(26, "2.5 3"),
         "línea 26 (acuífero 3): se esperaba un número entero en lugar de \"2.5\"."},
    };
    const std::string rutaDatAdi = carpetaTexto() + "DatAdi.txt";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        pPoner("DatAdi.txt", c.bytes);
        interaccion.pLimpiar();
        EXPECT_FALSE(fAbrirCaso(carpetaTexto() + "Opti.rho"));
        bool visto = false;
        // Any of the messages may be the one wanted. The full path, the line and the reason must
        // stand together in it, in that order.
        for (const auto& m : interaccion.mostrados)
            if (m.texto.find("Error en el archivo " + rutaDatAdi + "\n" + c.mensaje) != std::string::npos) visto = true;
        EXPECT_TRUE(visto) << (interaccion.mostrados.empty() ? std::string() : interaccion.mostrados[0].texto);
    }
    pPoner("DatAdi.txt", original);
    interaccion.pLimpiar();
    // The undamaged file must open, and its uses and aquifers become the reference for the
    // comparisons below.
    EXPECT_TRUE(fAbrirCaso(carpetaTexto() + "Opti.rho"));
    const auto usos = gUsos;
    const auto acuiferos = gAcuiferos;
    // Whole numbers in other forms read as the plain ones.
    for (const auto& bytes : {cambiada(6, "5 +2"), cambiada(7, "01 'Riego Norte'"), cambiada(8, "1 1 2.0 1 +1 0.5 3"),
                              cambiada(14, "1.0 2.5 1.25"), cambiada(26, "02 3"), cambiada(16, "2.0")}) {
        // Every one of these files is the original with one line rewritten, so the tables must
        // come out equal to the reference and not merely be accepted.
        pPoner("DatAdi.txt", bytes);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Opti.rho"));
        EXPECT_TRUE(usos == gUsos);
        EXPECT_TRUE(acuiferos == gAcuiferos);
    }
}

}  // namespace
}  // namespace velk
