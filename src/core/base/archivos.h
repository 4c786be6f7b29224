#pragma once
// Text files and paths.
//
// Case files are Windows-1252 with CR LF line ends. Readers accept CR LF, LF and a
// lone CR.
//
// Writes are all or nothing. Every file goes through a temporary file in its folder
// and a rename (`fEscribirBytes`, `EscrituraPorPartes`, `ArchivoTexto`), and every
// writer answers whether it succeeded, true only once the file reached the disk. A
// case save puts all its files in place or none (`GuardadoConjunto`) and reports
// success only then.
// - Placing. The single write (`fPonerEnSuLugar`, which the workbook uses too) and the
//   case save put their files in place through one routine: each temporary is
//   flushed (fsync) before it moves; each old file first gets a second name, a hard
//   link (where the file system has none, a copy flushed to the disk), and the new
//   file is renamed over its name, so that every name holds its old or its new file,
//   whole, at every step, even when the program is killed between two steps. Once
//   every new name stands the folders are flushed, and only then the second names go.
// - Failing. A step that fails, the folder flush included, renames every old file
//   back over its name (a name that had no file goes again). An old file that cannot
//   be put back gets at once a visible name beside it, "NAME.N.old" (outside the
//   hidden names the cleaner removes, so it outlasts the program's run; the hidden
//   name, kept while the program runs, only when not even that rename can be made),
//   and the message of the failure
//   names it ("quedó en ...", `GuardadoConjunto::fDetalle` for a save, the reason of
//   `fArchivoNoEscrito` for a single write); a second name that cannot go after a
//   write that stands is named in a message too (text 1802). What the clean-up of a
//   write or save that did not go through cannot remove (a temporary, a new file
//   where no file stood, a file a refused save wrote, `fBorrarDejado`) is named in a
//   message of its own (text 1812): once the open save closes (after the message of
//   its failure), at once for a single write.
// - Hidden copies. The second names and the temporaries are ".~NAME.N.old" and
//   ".~NAME.N.tmp" beside NAME, N up to six digits, each taken only where no file
//   stands (a temporary is opened with O_EXCL, a second name is a link or copy that
//   a name that stands refuses; another N then). A case save that stands removes
//   those an interrupted write left beside the files of the case, the ones it
//   rewrote and the ones it noted (`pAnotarArchivoDelCaso`), and only those that
//   cannot belong to a write under way in this or another running copy of the
//   program: it keeps a copy changed since this run of the program began, a copy
//   another running copy holds (every write of the file layer holds its temporary
//   and second names with a shared `flock` until it ends), a copy it cannot open to
//   tell, a copy a message named (while the program runs) and a copy whose NAME holds
//   no file.
// - Other writers. The settings file, written by `QSettings` (which flushes the
//   file), gets its folder flushed the same way (`fVolcarCarpetaADisco`), and the
//   workbook, written by its library into a temporary the file layer creates
//   (`fCrearTemporal`), its file before the rename too (`fVolcarArchivoADisco`).
// - Tests make writes fail through the seams below (`pUsarFallaEscritura`,
//   `pUsarFallaRenombrado`, `pUsarLimiteEscritura`, `pUsarFallaVolcado`,
//   `pUsarFallaBorrado`, `pUsarFallaEnlace` for a file system without hard links),
//   never through permissions, choose the hidden names' numbers
//   (`pUsarNumerosAuxiliares`) and start a new run of the program
//   (`pEmpezarEjecucion`); a test kills a save at each of its steps in a child
//   process; a tool test traces a save with strace.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

enum class Codificacion { Win1252, Dos850, Utf8 };

// Reads a whole file as bytes. Answers false when it cannot be read.
bool fLeerBytes(const std::filesystem::path& ruta, std::string& bytes);
// Makes `fLeerBytes` fail for the paths the function accepts, as for a file that
// cannot be read whoever runs the program (tests); an empty one ends it.
void pUsarFallaLectura(std::function<bool(const std::filesystem::path&)> falla);
// Splits bytes into lines (CR LF, LF or CR end a line; a last line without its end
// counts too). A UTF-8 byte-order mark at the start is skipped.
std::vector<std::string> fPartirLineas(std::string_view bytes);
// Reads a text file as UTF-8 lines. Answers false when it cannot be read.
bool fLeerLineas(const std::filesystem::path& ruta, std::vector<std::string>& lineas,
                 Codificacion cod = Codificacion::Win1252);

// Reads the first `n` lines of a text file as UTF-8 lines (fewer when the file has
// fewer), reading no more of the file than they need. Answers false when it cannot
// be read.
bool fLeerPrimerasLineas(const std::filesystem::path& ruta, std::size_t n, std::vector<std::string>& lineas,
                         Codificacion cod = Codificacion::Win1252);
// Writes bytes through a temporary file and a rename. Answers false (and leaves
// any previous file as it was) when the folder or the target cannot be written.
// While a `GuardadoConjunto` is open the temporary file waits for it instead.
bool fEscribirBytes(const std::filesystem::path& ruta, std::string_view bytes);
// Creates the folders of `carpeta` that are not there. While a `GuardadoConjunto` is
// open, the folders created go again if it is not confirmed. False, with the
// system's reason in `fRazonFalloEscritura`, when a folder cannot be created.
bool fCrearCarpetas(const std::filesystem::path& carpeta);
// Copies a file's bytes to `destino` as `fEscribirBytes` writes them (the source is
// read as `fLeerBytes` reads it), inside the kernel where it can: the bytes do not
// pass through the program's memory. False when the source cannot be read or the
// target cannot be written (then the target is as it was).
bool fCopiarArchivo(const std::filesystem::path& origen, const std::filesystem::path& destino);

// A file written in parts as they are built, all or nothing, with the checks of
// `fEscribirBytes`: the parts go to a temporary file in the target's folder, which
// takes the target's place at `fConfirmar` (or waits for an open `GuardadoConjunto`).
// Until then, and whenever a part fails, the target stays as it was; a writer never
// confirmed removes its temporary.
class EscrituraPorPartes {
public:
    explicit EscrituraPorPartes(std::filesystem::path ruta);
    ~EscrituraPorPartes();
    EscrituraPorPartes(const EscrituraPorPartes&) = delete;
    EscrituraPorPartes& operator=(const EscrituraPorPartes&) = delete;

    // False once anything failed (the target could not be opened, a part was not
    // written); further parts are then ignored.
    bool fBien() const { return fd_ >= 0; }
    // Appends bytes at the end of what was written.
    bool fEscribir(std::string_view bytes);
    // Appends what is left to read of the open file `origen`.
    bool fCopiarDe(int origen);
    // Writes bytes at a position (a part written ahead leaves a gap to fill).
    bool fEscribirEn(std::uint64_t posicion, std::string_view bytes);
    // Reads back `largo` bytes written from `posicion` (fewer at the end).
    bool fLeerEscrito(std::uint64_t posicion, std::size_t largo, std::string& bytes) const;
    std::uint64_t fLargo() const { return largo_; }
    // Puts the file in place; false (target untouched) when anything failed.
    bool fConfirmar();

private:
    bool fFallar(int numero = 0);
    std::filesystem::path ruta_, temporal_;
    int fd_ = -1;
    std::uint64_t largo_ = 0;
    bool terminado_ = false;
};

// A save of several files as one. While it is open, every file `fEscribirBytes`
// writes goes to a temporary name in its target folder (flushed to the disk when it
// is complete); `fConfirmar` puts them all in place only when every one was written,
// as `fPonerEnSuLugar` puts one: each old file keeps a second name while the new one
// is renamed over it, so that every name holds its old or its new file, whole, at
// every step, and the second names go once the folders are on the disk. A step that
// fails puts every old file back; a save that is not confirmed removes its
// temporaries, so every old file stays as it was. An old file that cannot be put back
// is kept under a visible name, which `fDetalle` tells; one that cannot be removed
// after a save that stands is named in a message, and so is what its clean-up could
// not remove, when it closes. A save that stands also removes the hidden copies that
// interrupted writes left beside its files and the files noted with
// `pAnotarArchivoDelCaso`, save those that may belong to a write under way and those
// a message named (see the head of this file). While it is open, `fExisteArchivo` and `fLeerBytes` see the files
// written so far.
// One opened while another is open joins it: the first one decides.
class GuardadoConjunto {
public:
    // `carpeta` not empty: files may only be written in it (or below it); a write
    // elsewhere fails.
    explicit GuardadoConjunto(const std::string& carpeta = std::string());
    ~GuardadoConjunto();
    GuardadoConjunto(const GuardadoConjunto&) = delete;
    GuardadoConjunto& operator=(const GuardadoConjunto&) = delete;

    // Puts every written file in place, or none. False when a write failed before
    // or a rename fails now; `fallido` then names the file, and every target holds
    // what it held before. Joined saves answer true and leave it to the first.
    bool fConfirmar();
    const std::string& fallido() const { return fallido_; }
    // What a message of the failure shows after its text: the file that failed,
    // the system's reason on the next line, and, for every old file that could not
    // be put back, where its content is kept.
    std::string fDetalle() const;
    // Whether this one joined another that was open.
    bool fUnido() const { return unido_; }
    // Whether the failure was a write that its writer has reported already.
    bool fFalloAlEscribir() const { return falloAlEscribir_; }

    // The open save, if any (used by the file layer).
    static GuardadoConjunto* fActivo();
    // Notes a written temporary for `destino` (a temporary noted before is removed)
    // and an open descriptor that holds it (-1: none), which the save closes.
    void pAnotar(const std::filesystem::path& destino, const std::filesystem::path& temporal, int cerrojo = -1);
    void pAnotarFallo(const std::filesystem::path& destino);
    bool fPermitido(const std::filesystem::path& destino) const;
    // The temporary that holds the pending content of `destino`, if any.
    std::optional<std::filesystem::path> fPendiente(const std::filesystem::path& destino) const;
    // The targets of the files written so far, in the order they were first written.
    const std::vector<std::filesystem::path>& fDestinos() const { return orden_; }
    // Notes a folder the save created: it goes again (when empty) if the save is not
    // confirmed.
    void pAnotarCarpeta(const std::filesystem::path& carpeta);
    // Notes a file of the case that the save need not rewrite (a series, a companion
    // file): once the save stands, the hidden copies of it go as those of the files
    // it wrote. A joined save hands it to the first; a file outside the save's
    // folder is left alone.
    void pAnotarArchivoDelCaso(const std::filesystem::path& ruta);

private:
    void pDescartar();
    void pSoltarCerrojos();
    bool unido_ = false;
    bool cerrado_ = false;
    bool falloAlEscribir_ = false;
    std::filesystem::path carpeta_;
    std::map<std::filesystem::path, std::filesystem::path> pendientes_;  // target -> temporary
    std::map<std::filesystem::path, int> cerrojos_;                        // target -> its temporary held
    std::vector<std::filesystem::path> orden_;
    std::vector<std::filesystem::path> carpetasCreadas_;
    std::vector<std::filesystem::path> delCaso_;  // files of the case it does not rewrite
    std::string fallido_;
    std::string razon_;
    // Old files that could not be put back: target and the spare name they keep.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> conservados_;
};

// The seam through which tests make writes fail as a full disk would: called before
// each file is written with its target; answering false makes that write fail.
// An empty function (the default) lets every write through. Tests fail writes
// through these seams, never through file permissions (they may run as root).
using FallaEscritura = std::function<bool(const std::filesystem::path& destino)>;
void pUsarFallaEscritura(FallaEscritura falla);
// Makes every write that would take a file past `bytes` bytes fail, as a full disk
// would (tests); 0 ends it.
void pUsarLimiteEscritura(std::uint64_t bytes);
// Makes the renames of the file layer fail as the system would with the error
// number the function answers (0 lets the rename through): tests of a disk that
// fails while files are put in place. An empty function ends it.
void pUsarFallaRenombrado(std::function<int(const std::filesystem::path& origen, const std::filesystem::path& destino)> falla);
// Makes the removal of the old files set aside by a write, of the hidden copies a
// `GuardadoConjunto` clears, and of what a write that did not go through left
// (`fBorrarDejado`) fail with the error number the function answers (0 lets it
// through); an empty function ends it.
void pUsarFallaBorrado(std::function<int(const std::filesystem::path& apartado)> falla);
// Makes the flushes to the disk (fsync) of the file layer fail with the error number
// the function answers for the file or folder (0 lets it through); an empty function
// ends it.
void pUsarFallaVolcado(std::function<int(const std::filesystem::path& ruta)> falla);
// Makes the hard links of the file layer fail with the error number the function
// answers (EPERM: a file system without hard links) for the file to be linked; 0
// lets it through. An empty function ends it.
void pUsarFallaEnlace(std::function<int(const std::filesystem::path& ruta)> falla);
// Makes the numbers N of the names the file layer gives (".~NAME.N.tmp") come from
// the function (tests; reduced to six digits); an empty one gives random numbers.
void pUsarNumerosAuxiliares(std::function<std::uint32_t()> numeros);
// Starts the file layer's knowledge of this run again, as a fresh start of the
// program at `inicio` would (tests): no copy named yet, and a hidden copy changed
// since `inicio` is one a write under way may be using.
void pEmpezarEjecucion(std::chrono::system_clock::time_point inicio = std::chrono::system_clock::now());
// Removes a file that a write or save that did not go through left (the design
// report a refused save wrote in another folder); one that cannot be removed is
// named in a message (text 1812), once the open save closes. False when it stays.
bool fBorrarDejado(const std::filesystem::path& ruta);
// Flushes a folder's names to the disk (after a file was put in it by other means);
// false, with the system's reason in `fRazonFalloEscritura`, when it cannot.
bool fVolcarCarpetaADisco(const std::filesystem::path& carpeta);
// Flushes what was written to a file by other means (a library writing its own
// file) to the disk, before it is renamed into place; false, with the system's
// reason, when it cannot.
bool fVolcarArchivoADisco(const std::filesystem::path& archivo);
// An empty temporary file beside `ruta` under the hidden name the file layer gives
// its temporaries, created where no file stood (O_EXCL), for a writer that fills it
// by other means (a library that opens the file itself) and puts it in place with
// `fPonerEnSuLugar`; empty, with the system's reason, when it cannot be created.
std::filesystem::path fCrearTemporal(const std::filesystem::path& ruta);
// Puts a complete file (already on the disk) in the place of `ruta`: the old file
// gets a second name (a hard link; a copy where the file system has no hard links),
// the new one is renamed over it, so that the name never stands empty, and the
// second name goes once the new name is on the disk too; the old file comes back
// when the new name cannot get there. False, with the system's reason and `temporal`
// removed, when the file is not in place; `ruta` then holds what it held, unless its
// old file could not come back either: then the reason names the copy that keeps it.
bool fPonerEnSuLugar(const std::filesystem::path& temporal, const std::filesystem::path& ruta);
// The system's reason why the last write failed ("No space left on device"), empty
// when none is known.
const std::string& fRazonFalloEscritura();
// A file that could not be written as a message shows it: its path with the system's
// reason when it is known (`fRutaConRazon`), then, each on a line of its own, where
// the old content of a file that could not be put back is kept.
std::string fArchivoNoEscrito(const std::string& ruta);
// A path and the system's reason about it, as every message shows them (text 3163,
// "/caso/Datos.dat: Permiso denegado."); the path alone when there is no reason.
std::string fRutaConRazon(const std::string& ruta, const std::string& razon);
// The system's reason for an error number (`errno`) in the interface language, as
// every message shows it; a number without words of its own is named by its number.
std::string fTextoErrorSistema(int numero);

// Writes UTF-8 lines in the given code page, each ended by CR LF.
bool fEscribirLineas(const std::filesystem::path& ruta, const std::vector<std::string>& lineas,
                     Codificacion cod = Codificacion::Win1252);

// Collects the lines of a text file in one buffer (each ended by CR LF) and writes
// them at once with `fGuardar`.
class ArchivoTexto {
public:
    explicit ArchivoTexto(std::filesystem::path ruta, Codificacion cod = Codificacion::Win1252);
    ~ArchivoTexto();
    ArchivoTexto(const ArchivoTexto&) = delete;
    ArchivoTexto& operator=(const ArchivoTexto&) = delete;
    // Appends to the current line.
    ArchivoTexto& operator<<(std::string_view texto) { texto_ += texto; return *this; }
    // Ends the current line (CR LF).
    void pFinLinea() {
        texto_ += "\r\n";
        if (porPartes_ && texto_.size() >= kParte) pVolcar();
    }
    // A whole line.
    void pLinea(std::string_view texto) { texto_ += texto; pFinLinea(); }
    // From here on the ended lines go to the file's temporary copy in parts as they
    // gather, instead of all staying in memory until `fGuardar`, which still puts the
    // file in place only when all of it was written (`lineas` then holds only the
    // lines not yet written out).
    void pEscribirPorPartes() { porPartes_ = true; }
    // Writes the file (a pending unfinished line is written without a line end).
    bool fGuardar() const;
    // The ended lines, split at their CR LF (a copy, for tests).
    std::vector<std::string> lineas() const;
    const std::filesystem::path& ruta() const { return ruta_; }

private:
    static constexpr std::size_t kParte = 64 * 1024;
    void pVolcar();
    std::filesystem::path ruta_;
    Codificacion cod_;
    std::string texto_;  // UTF-8, the ended lines with their CR LF
    bool porPartes_ = false;
    std::unique_ptr<EscrituraPorPartes> escritura_;  // once a part has gone out
};

// True when the path is not empty and names an existing file. Never throws.
bool fExisteArchivo(const std::string& ruta);
// True when nothing at all stands at `ruta`: no file (a pending one of the save in
// progress included), no folder, no pipe, no link, not even one to nothing. What
// stands there and cannot be read is left alone by the writers that append to it.
bool fNadaEnRuta(const std::string& ruta);
// True when the file exists and cannot be written (the read-only test before a
// data file is rewritten).
bool fSoloLectura(const std::filesystem::path& ruta);

// Looks a file name up in a folder: the exact name when a file has it, otherwise the
// file whose name differs only in letter case, accented letters and names written in
// Windows-1252 bytes included ("Datos.dat" finds "datos.dat", "aportación.apo" finds
// "APORTACIÓN.APO"). Where several differ only so, the first by name is taken and a
// message names them all and the one taken (once for each name until the case is
// closed). Answers the path as it is on disk, or nothing.
std::optional<std::filesystem::path> fBuscarEnCarpeta(const std::filesystem::path& carpeta,
                                                       std::string_view nombre);
// The path of a fixed name in a folder: the file as it is on disk when one exists
// with another letter case, otherwise folder + name.
std::string fRutaEnCarpeta(const std::string& carpeta, std::string_view nombre);
// Forgets which names were said to match several files (the close-case reset).
void pOlvidarAvisosDeNombres();

// The name a case file gives a file, the one rule of every writer: relative to the
// case folder for a file inside it, with "\" between its folders ("Apo.apo",
// "series\Apo.apo"), which every reader joins to the folder the case is in, so that a
// case folder copied or moved by hand reads its own files. A path the case holds as
// the case folder and a name that climbs out of it ("<caso>/../Apo.apo", read from
// "..\Apo.apo") is that name again ("..\Apo.apo"), which names the same file when
// the folders around the case are renamed. Any other path, a file the planner chose
// outside the case folder, is its full path, folded ("/a/b/../Apo.apo" as
// "/a/Apo.apo") where that is the same file (`fRutaPlegada`).
std::string fNombreDeRuta(const std::string& ruta, const std::string& carpetaCaso);
// The text after the last separator ("/" or "\") of a path; the whole path when it
// has none.
std::string pNombreDeRuta(const std::string& ruta);
// A path as it is on disk: the path itself when a file or folder has it exactly,
// otherwise the path whose parts, from the first that is not there on, name what
// the disk holds with another letter case ("Caso/DEMO.APO" finds "caso/demo.apo");
// the path unchanged when some part is not there in any letter case.
std::string fRutaEnDisco(const std::string& ruta);
// A name read from a case file is found by its line's rule (`fRutaLeida`,
// core/base/rutas_caso.h).
// True when a file name that came from inside a case file stays inside the case
// folder once joined to it (no "..", no absolute path, no drive).
bool fNombreDentroDeCarpeta(const std::string& nombre);
// The folder of a path, with its trailing separator.
std::string fCarpetaDe(const std::string& ruta);
// A path given on a command line as an absolute path with "/" separators.
std::string fRutaAbsoluta(const std::string& argumento);

}  // namespace velk
