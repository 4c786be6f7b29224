#pragma once
// The auxiliary programs: their paths file "Trem-Velk.ini" and the commands that
// open a folder, a document, the web site or a program.
//
// Nothing here goes through a shell. A program is started with its arguments as a
// list; folders, documents and web addresses go to the desktop's opener. Both are
// reached through `Lanzador`, which the program installs and tests replace.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace velk {

// Starts programs and opens paths and addresses.
class Lanzador {
public:
    virtual ~Lanzador() = default;
    // Opens a local file or folder with the desktop's opener.
    virtual bool fAbrirRuta(const std::string& ruta) = 0;
    // Opens a web address with the desktop's opener. Answers whether the opener
    // started; `siFalla` runs later, when the opener ends with a failure (no browser).
    virtual bool fAbrirDireccion(const std::string& direccion, std::function<void()> siFalla) = 0;
    // Starts a program with its arguments, without waiting for it.
    virtual bool fIniciarPrograma(const std::string& programa, const std::vector<std::string>& argumentos) = 0;
};

// For tests and for runs without a desktop: keeps every request and answers `exito`.
class LanzadorGrabador : public Lanzador {
public:
    bool fAbrirRuta(const std::string& ruta) override;
    bool fAbrirDireccion(const std::string& direccion, std::function<void()> siFalla) override;
    bool fIniciarPrograma(const std::string& programa, const std::vector<std::string>& argumentos) override;

    bool exito = true;
    // What the last address request runs when its opener fails.
    std::function<void()> siFallaDireccion;
    // One line per request: "ruta X", "direccion X", "programa P|arg1|arg2".
    std::vector<std::string> pedidos;
};

// The one in use (never null; a recorder that refuses everything until one is set).
Lanzador& fLanzador();
void pUsarLanzador(Lanzador* lanzador);

// The maker's web site.
inline constexpr const char* kSitioWeb = "https://velk.example.org/";

// The five default program paths: all empty (nothing set; see the openers below).
std::array<std::string, 5> fProgramasAuxPorDefecto();
// The program `nombre` in the folders of `path` (a PATH text, ":" between folders)
// when it is there and can be run; empty otherwise.
std::string fBuscarEnPath(const std::string& nombre, const std::string& path);
// The desktop's calculator found by name on `path` (empty when none is installed).
std::string fCalculadoraDelEscritorio(const std::string& path);
// How a desktop program is looked for by name: answers its path, or empty when it is
// not installed. By default the folders of the PATH; tests set their own, so that
// what a machine has installed changes nothing in them.
using BuscadorProgramas = std::function<std::string(const std::string& nombre)>;
void pUsarBuscadorProgramas(BuscadorProgramas buscador);  // empty: the PATH again
// The desktop's calculator found through the lookup in use.
std::string fCalculadoraDelEscritorio();
// Reads the paths file into `gProgramasAux`: the defaults when it is missing or
// cannot be read; a default for each of the five lines that the file lacks.
void pLeerArchIni();
// Writes the five paths to the paths file (creating its folder) and, when that
// succeeded, copies them into `gProgramasAux`. Answers whether the file was written.
bool fGuardarArchIni(const std::array<std::string, 5>& rutas);

// The tool bar's "Explorador": opens the case folder (nothing without one).
void pAbrirExplorador();
// The tool bar's "Calculadora".
void pAbrirCalculadora();
// The help menu's web site entry.
void pAbrirSitioWeb();
// A document of the program folder (the manual, the licence): opened when it exists,
// otherwise text 1557 with its path. Answers whether it was opened.
bool fAbrirDocumento(const std::string& ruta);

}  // namespace velk

namespace velk {

// The help menu's entries 1 (contents), 2 (index) and 3 (search): opens the help
// file "velk.chm" of the program folder; when it cannot be opened the user is asked
// to pick a help file. A missing file, or another entry, is reported.
void pAbrirAyuda(int entrada);

}  // namespace velk
