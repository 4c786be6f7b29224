#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <utility>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base/aviso_al_guardar.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"

namespace fs = std::filesystem;

namespace velk {

namespace {
// The reason of a target that is no ordinary file (a named pipe, a socket, a
// device): no system call says it, so it takes a number no error has.
constexpr int kNoEsArchivoComun = -1;
}  // namespace

std::string fTextoErrorSistema(int numero) {
    // The errors a planner meets with files; ENOSPC and EDQUOT both leave no room.
    static constexpr struct {
        int numero;
        int texto;
    } kTextos[] = {{kNoEsArchivoComun, 3690},
                   {ENOENT, 3010}, {EACCES, 3011},  {EPERM, 3012},   {EROFS, 3013},   {ENOSPC, 3014},
                   {EDQUOT, 3014}, {EIO, 3015},     {ENOTDIR, 3016}, {EISDIR, 3017},  {ENAMETOOLONG, 3018},
                   // And those of a program that cannot be started.
                   {ENOEXEC, 3165}, {ETXTBSY, 3166}, {ENOMEM, 3167}};
    for (const auto& t : kTextos)
        if (t.numero == numero) return fTexto(t.texto);
    return fTextoCon(3019, {std::to_string(numero)});
}

namespace {

std::function<bool(const fs::path&)>& fFallaLectura() {
    static std::function<bool(const fs::path&)> falla;
    return falla;
}

// `ruta` opened for reading as the readers see it (a file of the save in progress
// stands in for the one it will replace); -1 when it cannot be read.
int fAbrirLectura(const fs::path& ruta) {
    if (fFallaLectura() && fFallaLectura()(ruta)) return -1;
    std::error_code ec;
    fs::path leer = ruta;
    if (auto* g = GuardadoConjunto::fActivo())
        if (auto pendiente = g->fPendiente(ruta)) leer = *pendiente;
    if (!fs::is_regular_file(leer, ec)) return -1;
    return ::open(leer.c_str(), O_RDONLY | O_CLOEXEC);
}

std::string fDecodificar(std::string_view bytes, Codificacion cod) {
    switch (cod) {
        case Codificacion::Win1252: return fDe1252(bytes);
        case Codificacion::Dos850: return fDe850(bytes);
        case Codificacion::Utf8: break;
    }
    return std::string(bytes);
}

std::string fCodificar(std::string_view texto, Codificacion cod) {
    switch (cod) {
        case Codificacion::Win1252: return fA1252(texto);
        case Codificacion::Dos850: return fA850(texto);
        case Codificacion::Utf8: break;
    }
    return std::string(texto);
}

}  // namespace

void pUsarFallaLectura(std::function<bool(const fs::path&)> falla) { fFallaLectura() = std::move(falla); }

bool fLeerBytes(const fs::path& ruta, std::string& bytes) {
    const int fd = fAbrirLectura(ruta);
    if (fd < 0) return false;
    // Straight into the text: the size is a hint (a file may grow or shrink while it
    // is read), the end of the file decides.
    struct stat datos {};
    std::size_t capacidad = ::fstat(fd, &datos) == 0 && datos.st_size > 0 ? static_cast<std::size_t>(datos.st_size) : 0;
    capacidad += 1;  // one more byte, to see the end without a second pass
    bytes.clear();
    bytes.resize(capacidad);
    std::size_t leidos = 0;
    bool bien = true;
    for (;;) {
        if (leidos == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + leidos, bytes.size() - leidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            bien = false;
            break;
        }
        if (n == 0) break;
        leidos += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(leidos);
    return bien;
}

std::vector<std::string> fPartirLineas(std::string_view bytes) {
    std::vector<std::string> lineas;
    // A byte-order mark at the start of a file is no part of its first line.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const auto finales = std::count(bytes.begin(), bytes.end(), '\n');
    lineas.reserve(static_cast<std::size_t>(finales > 0 ? finales : std::count(bytes.begin(), bytes.end(), '\r')) + 1);
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lineas.emplace_back(bytes.substr(inicio, i - inicio));
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            inicio = i + 1;
        }
    }
    if (inicio < bytes.size()) lineas.emplace_back(bytes.substr(inicio));
    return lineas;
}

bool fLeerLineas(const fs::path& ruta, std::vector<std::string>& lineas, Codificacion cod) {
    std::string bytes;
    if (!fLeerBytes(ruta, bytes)) return false;
    lineas = fPartirLineas(bytes);
    for (auto& l : lineas) l = fDecodificar(l, cod);
    return true;
}

bool fLeerPrimerasLineas(const fs::path& ruta, std::size_t n, std::vector<std::string>& lineas, Codificacion cod) {
    std::error_code ec;
    fs::path leer = ruta;
    if (auto* g = GuardadoConjunto::fActivo())
        if (auto pendiente = g->fPendiente(ruta)) leer = *pendiente;
    if (!fs::is_regular_file(leer, ec)) return false;
    std::ifstream f(leer, std::ios::binary);
    if (!f) return false;
    // Blocks until n line ends are in (a CR counts once the next byte tells whether
    // its LF follows).
    std::string bytes;
    char bloque[8192];
    std::size_t finales = 0, visto = 0;
    while (finales < n && (f.read(bloque, sizeof bloque) || f.gcount() > 0)) {
        bytes.append(bloque, static_cast<std::size_t>(f.gcount()));
        for (; visto < bytes.size() && finales < n; ++visto) {
            if (bytes[visto] == '\n') {
                ++finales;
            } else if (bytes[visto] == '\r') {
                if (visto + 1 >= bytes.size()) break;
                if (bytes[visto + 1] != '\n') ++finales;
            }
        }
    }
    if (f.bad()) return false;
    lineas = fPartirLineas(bytes);
    if (lineas.size() > n) lineas.resize(n);
    for (auto& l : lineas) l = fDecodificar(l, cod);
    return true;
}

namespace {

FallaEscritura gFallaEscritura;
std::uint64_t gLimiteEscritura = 0;
GuardadoConjunto* gGuardadoActivo = nullptr;
std::function<int(const fs::path&, const fs::path&)> gFallaRenombrado;
std::function<int(const fs::path&)> gFallaBorrado;
std::function<int(const fs::path&)> gFallaVolcado;
std::function<int(const fs::path&)> gFallaEnlace;
std::function<std::uint32_t()> gNumerosAuxiliares;
std::string gRazonEscritura;
// After the reason, each on a line of its own, where the old content of a file that
// could not be put back is kept.
std::string gApartadosEscritura;
// What the clean-up of writes that did not go through could not remove, until the
// open save closes (or at once when none is open).
std::vector<fs::path> gDejados;

// How many names a write tries before it gives up when every one is taken.
constexpr int kIntentosNombre = 20;

// Now, in nanoseconds of the clock the file system stamps its times with (the
// coarse one, which is never ahead of those stamps).
std::int64_t fAhoraNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The start of this run of the program: a hidden copy changed since may belong to
// a write under way, here or in another running copy of the program.
std::int64_t gInicioEjecucion = fAhoraNs();

std::string fRazonSistema(int numero) { return fTextoErrorSistema(numero); }

void pAnotarRazon(int numero) {
    gRazonEscritura = numero != 0 ? fRazonSistema(numero) : std::string();
    gApartadosEscritura.clear();
}

// A rename of the file layer; the error number of a failure in `ec`.
void pRenombrar(const fs::path& origen, const fs::path& destino, std::error_code& ec) {
    if (gFallaRenombrado) {
        if (const int numero = gFallaRenombrado(origen, destino)) {
            ec = std::error_code(numero, std::generic_category());
            return;
        }
    }
    fs::rename(origen, destino, ec);
}

// Flushes to the disk what was written to an open file, or the names of an open
// folder; the error number of a failure. A file system that keeps nothing to flush
// (EINVAL, ENOTSUP) counts as flushed. `ruta` names it for the tests' seam.
int fVolcar(int fd, const fs::path& ruta) {
    if (gFallaVolcado)
        if (const int numero = gFallaVolcado(ruta)) return numero;
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP ? 0 : errno;
    }
    return 0;
}

// Flushes what was written to a file, or a folder's names (the files renamed or
// created in it), to the disk.
int fVolcarRuta(const fs::path& ruta, int opciones) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | opciones);
    if (fd < 0) return errno;
    const int numero = fVolcar(fd, ruta);
    ::close(fd);
    return numero;
}

int fVolcarCarpeta(const fs::path& carpeta) { return fVolcarRuta(carpeta.empty() ? "." : carpeta, O_DIRECTORY); }

// Removes a set-aside copy; the error number of a failure.
int fBorrarApartado(const fs::path& ruta) {
    if (gFallaBorrado)
        if (const int numero = gFallaBorrado(ruta)) return numero;
    std::error_code ec;
    fs::remove(ruta, ec);
    return ec.value();
}

// Shows, once, the files the clean-up of writes that did not go through could not
// remove.
void pAvisarDejados() {
    if (gDejados.empty()) return;
    std::string lista;
    for (const auto& d : gDejados) lista += "\n" + fComoUtf8(d.generic_string());
    gDejados.clear();
    pMensaje(fTexto(1812) + lista, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
}

// Removes what a write that did not go through left (a temporary, a new file where
// no file stood, a second name no longer needed); what cannot go is named in a
// message, once the open save closes. False when it stays.
bool fQuitarDejado(const fs::path& ruta) {
    if (ruta.empty()) return true;
    const int numero = fBorrarApartado(ruta);
    if (numero == 0 || numero == ENOENT) return true;
    gDejados.push_back(ruta);
    if (!gGuardadoActivo) pAvisarDejados();
    return false;
}

// A rename that never takes a name that stands (the error number EEXIST then).
int fRenombrarSinReemplazar(const fs::path& origen, const fs::path& destino) {
    if (gFallaRenombrado)
        if (const int numero = gFallaRenombrado(origen, destino)) return numero;
    if (::renameat2(AT_FDCWD, origen.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A file system that cannot say so: a second name, which a name that stands
    // refuses, then the first one goes.
    if (::link(origen.c_str(), destino.c_str()) != 0) return errno;
    ::unlink(origen.c_str());
    return 0;
}

// A hold on a file of a write under way (a temporary, a second name): while it is
// open, the cleaner of every running copy of the program leaves the file alone.
class Cerrojo {
public:
    Cerrojo() = default;
    // Takes over an open descriptor of the file.
    explicit Cerrojo(int fd) : fd_(fd) {
        if (fd_ >= 0) ::flock(fd_, LOCK_SH);
    }
    // Never waits: a name that is no ordinary file (a pipe) is refused before, and
    // one put there since makes no open wait for a writer.
    static Cerrojo fDe(const fs::path& ruta) {
        return Cerrojo(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    }
    Cerrojo(Cerrojo&& otro) noexcept : fd_(std::exchange(otro.fd_, -1)) {}
    Cerrojo& operator=(Cerrojo&& otro) noexcept {
        if (this != &otro) {
            pSoltar();
            fd_ = std::exchange(otro.fd_, -1);
        }
        return *this;
    }
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;
    ~Cerrojo() { pSoltar(); }
    void pSoltar() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Whether something stands at `ruta` that a write cannot replace by its own file
// without losing what it is: no ordinary file, folder or link (a named pipe, whose
// opening would wait for a writer for good; a socket; a device).
bool fNoEsArchivoComun(const fs::path& ruta) {
    std::error_code ec;
    const fs::file_type tipo = fs::symlink_status(ruta, ec).type();
    return !ec && tipo != fs::file_type::not_found && tipo != fs::file_type::regular &&
           tipo != fs::file_type::directory && tipo != fs::file_type::symlink;
}

// The key of a target: its absolute, normalised path.
fs::path fClave(const fs::path& ruta) {
    std::error_code ec;
    fs::path a = fs::absolute(ruta, ec);
    return (ec ? ruta : a).lexically_normal();
}

// The hidden copies a message named to the planner (an old content that could not
// be put back, a copy that could not be removed): no later save removes them, and
// no new copy takes their names while the program runs.
std::set<fs::path>& fCopiasNombradas() {
    static std::set<fs::path> nombradas;
    return nombradas;
}

void pNombrarCopia(const fs::path& copia) { fCopiasNombradas().insert(fClave(copia)); }

// The line of a message that tells where the old content of a file that could not
// be put back is kept.
std::string fLineaConservado(const fs::path& destino, const fs::path& apartado) {
    return fTexto(1810) + fComoUtf8(destino.generic_string()) + fTexto(1811) + fComoUtf8(apartado.generic_string());
}

// A name of the file layer beside `ruta`: "NAME.N" and the extension, N up to six
// digits, hidden (".~NAME.N.tmp", ".~NAME.N.old") or not. Whether a file has it is
// for the caller to find out, as it takes it.
fs::path fNombreAuxiliar(const fs::path& ruta, const char* extension, bool oculto = true) {
    static std::mt19937 azar{std::random_device{}()};
    const std::uint32_t numero = (gNumerosAuxiliares ? gNumerosAuxiliares() : azar()) % 1000000;
    fs::path carpeta = ruta.parent_path();
    if (carpeta.empty()) carpeta = ".";
    return carpeta / ((oculto ? ".~" : "") + ruta.filename().string() + "." + std::to_string(numero) + extension);
}

// Gives the old file at `ruta` a second name beside it (`apartado`, a name no file
// had), so that its content outlives the rename of a new file over `ruta` while the
// name itself never stands empty: a hard link, or where the file system has none (a
// drive formatted for Windows) a copy on the disk; `cerrojo` holds it. The error
// number of a failure.
int fApartar(const fs::path& ruta, fs::path& apartado, Cerrojo& cerrojo) {
    for (int intento = 0; intento < kIntentosNombre; ++intento) {
        apartado = fNombreAuxiliar(ruta, ".old");
        std::error_code ec;
        const int sinEnlace = gFallaEnlace ? gFallaEnlace(ruta) : 0;
        if (sinEnlace == 0) {
            fs::create_hard_link(ruta, apartado, ec);
            if (ec.value() == EEXIST) continue;
            if (!ec) {
                cerrojo = Cerrojo::fDe(apartado);
                return 0;
            }
        }
        fs::copy_file(ruta, apartado, ec);
        if (ec.value() == EEXIST) continue;
        int numero = ec.value();
        if (numero == 0) {
            cerrojo = Cerrojo::fDe(apartado);
            numero = fVolcarRuta(apartado, 0);
        }
        if (numero != 0) {
            cerrojo.pSoltar();
            fs::remove(apartado, ec);
        }
        return numero;
    }
    return EEXIST;
}

// Gives the second name that keeps the only old content of `destino` (an old file
// that could not be put back) a visible name beside it, outside the names the
// cleaner removes, so that it outlasts this run of the program: "NAME.N.old". The
// name it has then; the hidden one when no other could be given.
fs::path fDarNombreVisible(const fs::path& destino, const fs::path& apartado) {
    for (int intento = 0; intento < kIntentosNombre; ++intento) {
        const fs::path visible = fNombreAuxiliar(destino, ".old", false);
        const int numero = fRenombrarSinReemplazar(apartado, visible);
        if (numero == 0) return visible;
        if (numero != EEXIST) break;
    }
    return apartado;
}

// A failed placing: the file or folder that failed with the system's error number,
// and the old files that could not be put back with where their content stays.
struct FalloColocacion {
    fs::path ruta;
    int numero = 0;
    std::vector<std::pair<fs::path, fs::path>> conservados;
};

// Puts complete files (already on the disk; pairs of temporary and target) in place
// of their targets, all or none. Each old file first gets a second name
// (`fApartar`), then the new file is renamed over it, so that every target holds
// either its old or its new file, whole, at every step. Once every new name stands
// their folders (and `carpetas`) go to the disk, and only then the second names
// go; those that cannot go are added to `sobrantes`. When a step fails, every target
// placed gets its old file back (one that had none goes again), the folders go to
// the disk again, and the failure is answered; the temporaries are left to the
// caller.
std::optional<FalloColocacion> fColocar(const std::vector<std::pair<fs::path, fs::path>>& archivos,
                                        std::set<fs::path> carpetas, std::vector<fs::path>& sobrantes) {
    std::error_code ec;
    // A target that cannot take a file refuses the whole set before anything moves.
    for (const auto& [temporal, destino] : archivos) {
        if (fs::is_directory(destino, ec)) return FalloColocacion{destino, EISDIR, {}};
        if (fNoEsArchivoComun(destino)) return FalloColocacion{destino, kNoEsArchivoComun, {}};
    }
    struct Hecho {
        fs::path destino, apartado;
        Cerrojo cerrojo;
    };
    std::vector<Hecho> hechos;
    const auto fDeshacer = [&](const fs::path& ruta, int numero) {
        FalloColocacion fallo{ruta, numero, {}};
        for (auto it = hechos.rbegin(); it != hechos.rend(); ++it) {
            std::error_code e;
            if (it->apartado.empty()) {
                fQuitarDejado(it->destino);
                continue;
            }
            pRenombrar(it->apartado, it->destino, e);
            if (e) fallo.conservados.emplace_back(it->destino, fDarNombreVisible(it->destino, it->apartado));
        }
        for (const auto& c : carpetas) fVolcarCarpeta(c);
        return fallo;
    };
    for (const auto& [temporal, destino] : archivos) {
        Hecho h{destino, {}, {}};
        carpetas.insert(destino.parent_path());
        if (fs::exists(fs::symlink_status(destino, ec))) {
            if (const int numero = fApartar(destino, h.apartado, h.cerrojo)) return fDeshacer(destino, numero);
        }
        pRenombrar(temporal, destino, ec);
        if (ec) {
            const int numero = ec.value();
            // The old file still stands under its name.
            h.cerrojo.pSoltar();
            fQuitarDejado(h.apartado);
            return fDeshacer(destino, numero);
        }
        hechos.push_back(std::move(h));
    }
    // Every new name on the disk before any old copy goes.
    for (const auto& c : carpetas)
        if (const int numero = fVolcarCarpeta(c)) return fDeshacer(c, numero);
    for (const auto& h : hechos)
        if (!h.apartado.empty() && fBorrarApartado(h.apartado) != 0) sobrantes.push_back(h.apartado);
    return std::nullopt;
}

// Old copies that could not be removed after a write that stands: the planner is told
// where they are.
void pAvisarSobrantes(const std::vector<fs::path>& sobrantes) {
    if (sobrantes.empty()) return;
    std::string lista;
    for (const auto& s : sobrantes) {
        pNombrarCopia(s);
        lista += "\n" + fComoUtf8(s.generic_string());
    }
    pMensaje(fTexto(1802) + lista, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
}

// The one of `nombres` after which the file layer names the hidden copy `nombre`
// (`fNombreAuxiliar`): ".~NAME.N.old" or ".~NAME.N.tmp", N its digits; none when
// `nombre` is no such copy.
std::optional<std::string_view> fNombreDeCopiaOculta(std::string_view nombre,
                                                     const std::set<std::string, std::less<>>& nombres) {
    if (!nombre.starts_with(".~") || !(nombre.ends_with(".old") || nombre.ends_with(".tmp"))) return std::nullopt;
    const std::string_view cuerpo = nombre.substr(2, nombre.size() < 6 ? 0 : nombre.size() - 6);
    const std::size_t punto = cuerpo.rfind('.');
    if (punto == std::string_view::npos) return std::nullopt;
    const std::string_view cifras = cuerpo.substr(punto + 1);
    if (cifras.empty() || cifras.size() > 6 ||
        !std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto it = nombres.find(cuerpo.substr(0, punto));
    if (it == nombres.end()) return std::nullopt;
    return std::string_view(*it);
}

// The ctime of a file (nanoseconds), or nothing when there is none.
std::optional<std::int64_t> fCambio(const fs::path& ruta) {
    struct stat datos {};
    if (::lstat(ruta.c_str(), &datos) != 0) return std::nullopt;
    return static_cast<std::int64_t>(datos.st_ctim.tv_sec) * 1'000'000'000 + datos.st_ctim.tv_nsec;
}

// A hidden copy an interrupted write may have left, and the file it was named after.
struct Resto {
    fs::path copia, archivo;
};

// The hidden copies beside `archivos` that interrupted writes may have left and that
// no write under way can have changed: none since this run of the program began (by
// this run, or by another running copy that writes now). Taken before a save puts
// its files in place, whose second names change the times of the old files they
// link to.
std::vector<Resto> fRestosAnteriores(const std::vector<fs::path>& archivos) {
    std::map<fs::path, std::set<std::string, std::less<>>> porCarpeta;
    for (const auto& a : archivos) porCarpeta[a.parent_path()].insert(a.filename().string());
    std::vector<Resto> restos;
    std::error_code ec;
    for (const auto& [carpeta, nombres] : porCarpeta) {
        for (fs::directory_iterator it(carpeta.empty() ? "." : carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
            const fs::file_status estado = it->symlink_status(ec);
            if (!fs::is_regular_file(estado) && !fs::is_symlink(estado)) continue;
            const auto nombre = fNombreDeCopiaOculta(it->path().filename().string(), nombres);
            if (!nombre) continue;
            const auto cambio = fCambio(it->path());
            if (cambio && *cambio < gInicioEjecucion) restos.push_back({it->path(), carpeta / *nombre});
        }
        ec.clear();
    }
    return restos;
}

// Whether another running copy of the program holds a hidden copy (`Cerrojo`), or
// it cannot be opened to tell.
bool fCopiaRetenida(const fs::path& copia) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(copia, ec))) return false;  // the file layer holds no link
    const int fd = ::open(copia.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return true;
    const bool retenida = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return retenida;
}

// Removes what interrupted writes left (`fRestosAnteriores`) once a save stands. Each
// name held its file whole at every step, so a copy holds at most an old content
// that a write that stands has replaced since. A copy stays when a message named it
// (the planner was told its content is kept there), when its name holds no file
// (the copy may hold the only content), and when a running copy of the program
// holds it.
void pBorrarRestos(const std::vector<Resto>& restos) {
    std::error_code ec;
    for (const auto& r : restos)
        if (fs::is_regular_file(r.archivo, ec) && !fCopiasNombradas().contains(fClave(r.copia)) &&
            !fCopiaRetenida(r.copia))
            fBorrarApartado(r.copia);
}

}  // namespace

void pUsarFallaEscritura(FallaEscritura falla) { gFallaEscritura = std::move(falla); }
void pUsarFallaRenombrado(std::function<int(const fs::path&, const fs::path&)> falla) {
    gFallaRenombrado = std::move(falla);
}
void pUsarFallaBorrado(std::function<int(const fs::path&)> falla) { gFallaBorrado = std::move(falla); }
void pUsarFallaVolcado(std::function<int(const fs::path&)> falla) { gFallaVolcado = std::move(falla); }
void pUsarFallaEnlace(std::function<int(const fs::path&)> falla) { gFallaEnlace = std::move(falla); }
void pUsarNumerosAuxiliares(std::function<std::uint32_t()> numeros) { gNumerosAuxiliares = std::move(numeros); }
void pEmpezarEjecucion(std::chrono::system_clock::time_point inicio) {
    gInicioEjecucion = std::chrono::duration_cast<std::chrono::nanoseconds>(inicio.time_since_epoch()).count();
    fCopiasNombradas().clear();
}
bool fBorrarDejado(const fs::path& ruta) { return fQuitarDejado(ruta); }
fs::path fCrearTemporal(const fs::path& ruta) {
    gRazonEscritura.clear();
    gApartadosEscritura.clear();
    int numero = EEXIST;
    for (int intento = 0; intento < kIntentosNombre && numero == EEXIST; ++intento) {
        const fs::path temporal = fNombreAuxiliar(ruta, ".tmp");
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return temporal;
        }
        numero = errno;
    }
    pAnotarRazon(numero);
    return {};
}
bool fVolcarCarpetaADisco(const fs::path& carpeta) {
    const int numero = fVolcarCarpeta(carpeta);
    pAnotarRazon(numero);
    return numero == 0;
}
bool fVolcarArchivoADisco(const fs::path& archivo) {
    const int numero = fVolcarRuta(archivo, 0);
    pAnotarRazon(numero);
    return numero == 0;
}
const std::string& fRazonFalloEscritura() { return gRazonEscritura; }
std::string fArchivoNoEscrito(const std::string& ruta) { return fRutaConRazon(ruta, gRazonEscritura) + gApartadosEscritura; }
std::string fRutaConRazon(const std::string& ruta, const std::string& razon) {
    return razon.empty() ? ruta : fTextoCon(3163, {ruta, razon});
}
void pUsarLimiteEscritura(std::uint64_t bytes) { gLimiteEscritura = bytes; }

bool fEscribirBytes(const fs::path& ruta, std::string_view bytes) {
    EscrituraPorPartes archivo(ruta);
    archivo.fEscribir(bytes);
    return archivo.fConfirmar();
}

bool fCopiarArchivo(const fs::path& origen, const fs::path& destino) {
    const int fd = fAbrirLectura(origen);
    if (fd < 0) return false;
    EscrituraPorPartes archivo(destino);
    const bool copiado = archivo.fCopiarDe(fd);
    ::close(fd);
    return copiado && archivo.fConfirmar();
}

EscrituraPorPartes::EscrituraPorPartes(fs::path ruta) : ruta_(std::move(ruta)) {
    std::error_code ec;
    fs::path carpeta = ruta_.parent_path();
    if (carpeta.empty()) carpeta = ".";
    GuardadoConjunto* guardado = GuardadoConjunto::fActivo();
    gRazonEscritura.clear();
    gApartadosEscritura.clear();
    // Why the file cannot be written, as the system says it.
    int razon = 0;
    if (guardado && !guardado->fPermitido(ruta_))
        razon = EACCES;
    else if (!fs::is_directory(carpeta, ec))
        razon = fs::exists(carpeta, ec) ? ENOTDIR : ENOENT;
    else if (fs::exists(ruta_, ec) && fs::is_directory(ruta_, ec))
        razon = EISDIR;
    else if (fNoEsArchivoComun(ruta_))
        razon = kNoEsArchivoComun;
    else if (fs::exists(ruta_, ec) && fSoloLectura(ruta_))
        razon = ::access(ruta_.c_str(), W_OK) != 0 && errno != 0 ? errno : EACCES;
    else if (gFallaEscritura && !gFallaEscritura(ruta_))
        razon = ENOSPC;  // as a full disk would
    if (razon != 0) {
        fFallar(razon);
        return;
    }
    // Only a name no file has: one another running copy of the program writes, or a
    // copy a message named, is never opened over.
    int numero = EEXIST;
    for (int intento = 0; intento < kIntentosNombre && numero == EEXIST; ++intento) {
        temporal_ = fNombreAuxiliar(ruta_, ".tmp");
        fd_ = ::open(temporal_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        numero = fd_ < 0 ? errno : 0;
    }
    if (fd_ < 0) {
        temporal_.clear();
        fFallar(numero);
        return;
    }
    // Held while it is written and until it is in place (`Cerrojo`).
    ::flock(fd_, LOCK_SH);
}

EscrituraPorPartes::~EscrituraPorPartes() {
    if (fd_ >= 0) ::close(fd_);
    if (!terminado_) fQuitarDejado(temporal_);
}

bool EscrituraPorPartes::fFallar(int numero) {
    if (!terminado_) pAnotarRazon(numero);
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    fQuitarDejado(temporal_);
    temporal_.clear();
    if (!terminado_)
        if (auto* guardado = GuardadoConjunto::fActivo()) guardado->pAnotarFallo(ruta_);
    terminado_ = true;
    return false;
}

bool EscrituraPorPartes::fEscribirEn(std::uint64_t posicion, std::string_view bytes) {
    if (fd_ < 0) return false;
    if (gLimiteEscritura > 0 && posicion + bytes.size() > gLimiteEscritura) return fFallar(ENOSPC);
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(posicion));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fFallar(n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
        posicion += static_cast<std::uint64_t>(n);
    }
    largo_ = std::max(largo_, posicion);
    return true;
}

bool EscrituraPorPartes::fEscribir(std::string_view bytes) { return fEscribirEn(largo_, bytes); }

bool EscrituraPorPartes::fCopiarDe(int origen) {
    if (fd_ < 0) return false;
    // In the kernel while it copies; a file system that cannot (or a size limit to
    // keep) goes on through a small buffer.
    while (gLimiteEscritura == 0) {
        loff_t destino = static_cast<loff_t>(largo_);
        const ssize_t n = ::copy_file_range(origen, nullptr, fd_, &destino, std::size_t{1} << 30, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
            return fFallar(errno);
        }
        largo_ += static_cast<std::uint64_t>(n);
    }
    std::string parte(64 * 1024, '\0');
    for (;;) {
        const ssize_t n = ::read(origen, parte.data(), parte.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fFallar(errno);
        if (n == 0) return true;
        if (!fEscribir(std::string_view(parte.data(), static_cast<std::size_t>(n)))) return false;
    }
}

bool EscrituraPorPartes::fLeerEscrito(std::uint64_t posicion, std::size_t largo, std::string& bytes) const {
    bytes.resize(largo);
    std::size_t leidos = 0;
    if (fd_ < 0) return false;
    const int lector = ::open(temporal_.c_str(), O_RDONLY | O_CLOEXEC);
    if (lector < 0) return false;
    while (leidos < largo) {
        const ssize_t n = ::pread(lector, bytes.data() + leidos, largo - leidos, static_cast<off_t>(posicion + leidos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        leidos += static_cast<std::size_t>(n);
    }
    ::close(lector);
    bytes.resize(leidos);
    return true;
}

bool EscrituraPorPartes::fConfirmar() {
    if (fd_ < 0 || terminado_) return false;
    // On the disk before it takes the target's name.
    if (const int numero = fVolcar(fd_, temporal_)) return fFallar(numero);
    // The temporary stays held until it is in place.
    const int cerrojo = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (::close(fd_) != 0) {
        const int numero = errno;
        fd_ = -1;
        if (cerrojo >= 0) ::close(cerrojo);
        return fFallar(numero);
    }
    fd_ = -1;
    terminado_ = true;
    if (auto* guardado = GuardadoConjunto::fActivo()) {
        guardado->pAnotar(ruta_, temporal_, cerrojo);
        return true;
    }
    const bool puesto = fPonerEnSuLugar(temporal_, ruta_);
    if (cerrojo >= 0) ::close(cerrojo);
    return puesto;
}

bool fPonerEnSuLugar(const fs::path& temporal, const fs::path& ruta) {
    std::vector<fs::path> sobrantes;
    if (const auto fallo = fColocar({{temporal, ruta}}, {}, sobrantes)) {
        pAnotarRazon(fallo->numero);
        // The new file stands where its old content could not come back: the message
        // that tells the write failed names the copy that keeps it.
        for (const auto& [destino, apartado] : fallo->conservados) {
            pNombrarCopia(apartado);
            gApartadosEscritura += "\n" + fLineaConservado(destino, apartado);
        }
        fQuitarDejado(temporal);
        return false;
    }
    gRazonEscritura.clear();
    gApartadosEscritura.clear();
    pAvisarSobrantes(sobrantes);
    return true;
}

namespace {
// The notices of the open save (`pAvisarAlGuardar`), shown when it stands.
std::vector<std::string> gAvisosAlGuardar;
}  // namespace

GuardadoConjunto::GuardadoConjunto(const std::string& carpeta) {
    if (gGuardadoActivo) {
        unido_ = true;
        return;
    }
    if (!carpeta.empty()) {
        carpeta_ = fClave(carpeta);
        if (carpeta_.filename().empty()) carpeta_ = carpeta_.parent_path();
    }
    gGuardadoActivo = this;
}

GuardadoConjunto::~GuardadoConjunto() {
    if (unido_) return;
    // What a save that did not stand would have done is not told.
    gAvisosAlGuardar.clear();
    if (!cerrado_) pDescartar();
    pSoltarCerrojos();
    gGuardadoActivo = nullptr;
    // After the message of the failure, if any, that its caller has shown.
    try {
        pAvisarDejados();
    } catch (...) {
        gDejados.clear();
    }
}

void GuardadoConjunto::pSoltarCerrojos() {
    for (const auto& [destino, fd] : cerrojos_) ::close(fd);
    cerrojos_.clear();
}

GuardadoConjunto* GuardadoConjunto::fActivo() { return gGuardadoActivo; }

void GuardadoConjunto::pAnotar(const fs::path& destino, const fs::path& temporal, int cerrojo) {
    const fs::path clave = fClave(destino);
    if (auto c = cerrojos_.find(clave); c != cerrojos_.end()) {
        ::close(c->second);
        cerrojos_.erase(c);
    }
    if (cerrojo >= 0) cerrojos_.emplace(clave, cerrojo);
    auto it = pendientes_.find(clave);
    if (it != pendientes_.end()) {
        fQuitarDejado(it->second);
        it->second = temporal;
        return;
    }
    pendientes_.emplace(clave, temporal);
    orden_.push_back(clave);
}

void GuardadoConjunto::pAnotarFallo(const fs::path& destino) {
    if (!fallido_.empty()) return;
    fallido_ = destino.generic_string();
    razon_ = gRazonEscritura;
    falloAlEscribir_ = true;
}

std::string GuardadoConjunto::fDetalle() const {
    std::string r = fRutaConRazon(fallido_, razon_);
    for (const auto& [destino, apartado] : conservados_) r += "\n" + fLineaConservado(destino, apartado);
    return r;
}

bool GuardadoConjunto::fPermitido(const fs::path& destino) const {
    if (carpeta_.empty()) return true;
    const fs::path d = fClave(destino).parent_path();
    return std::mismatch(carpeta_.begin(), carpeta_.end(), d.begin(), d.end()).first == carpeta_.end();
}

std::optional<fs::path> GuardadoConjunto::fPendiente(const fs::path& destino) const {
    auto it = pendientes_.find(fClave(destino));
    if (it == pendientes_.end()) return std::nullopt;
    return it->second;
}

void GuardadoConjunto::pDescartar() {
    std::error_code ec;
    for (const auto& [destino, temporal] : pendientes_) fQuitarDejado(temporal);
    pSoltarCerrojos();
    // The folders the save created, deepest first; one that holds something stays.
    for (auto it = carpetasCreadas_.rbegin(); it != carpetasCreadas_.rend(); ++it)
        if (fs::is_empty(*it, ec)) fs::remove(*it, ec);
    pendientes_.clear();
    orden_.clear();
    carpetasCreadas_.clear();
    delCaso_.clear();
    cerrado_ = true;
}

void GuardadoConjunto::pAnotarCarpeta(const fs::path& carpeta) { carpetasCreadas_.push_back(carpeta); }

void GuardadoConjunto::pAnotarArchivoDelCaso(const fs::path& ruta) {
    if (unido_) {
        if (gGuardadoActivo) gGuardadoActivo->pAnotarArchivoDelCaso(ruta);
        return;
    }
    if (ruta.empty() || !fPermitido(ruta)) return;
    delCaso_.push_back(fClave(ruta));
}

bool fCrearCarpetas(const fs::path& carpeta) {
    std::error_code ec;
    if (carpeta.empty() || fs::is_directory(carpeta, ec)) return true;
    // The folders that are not there, from the outermost in.
    std::vector<fs::path> nuevas;
    for (fs::path p = carpeta; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        nuevas.insert(nuevas.begin(), p);
        if (p == p.parent_path()) break;
    }
    for (const auto& p : nuevas) {
        std::error_code error;
        if (!fs::create_directory(p, error) && !fs::is_directory(p, ec)) {
            pAnotarRazon(error ? error.value() : ENOTDIR);
            return false;
        }
        if (auto* g = GuardadoConjunto::fActivo()) g->pAnotarCarpeta(p);
    }
    return true;
}

void pAvisarAlGuardar(const std::string& texto) {
    if (GuardadoConjunto::fActivo()) {
        gAvisosAlGuardar.push_back(texto);
        return;
    }
    pMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
}

bool GuardadoConjunto::fConfirmar() {
    if (unido_) return true;
    if (cerrado_) return fallido_.empty();
    if (!fallido_.empty()) {
        pDescartar();
        return false;
    }
    std::vector<std::pair<fs::path, fs::path>> archivos;
    for (const auto& destino : orden_) archivos.emplace_back(pendientes_.at(destino), destino);
    std::vector<fs::path> delCaso = orden_;
    delCaso.insert(delCaso.end(), delCaso_.begin(), delCaso_.end());
    const std::vector<Resto> restos = fRestosAnteriores(delCaso);
    // The folders the save created are names in their parents.
    std::set<fs::path> carpetas;
    for (const auto& c : carpetasCreadas_) carpetas.insert(fClave(c).parent_path());
    std::vector<fs::path> sobrantes;
    if (auto fallo = fColocar(archivos, carpetas, sobrantes)) {
        fallido_ = fallo->ruta.generic_string();
        razon_ = fallo->numero != 0 ? fRazonSistema(fallo->numero) : std::string();
        gRazonEscritura = razon_;
        conservados_ = std::move(fallo->conservados);
        for (const auto& c : conservados_) pNombrarCopia(c.second);
        pDescartar();
        return false;
    }
    pSoltarCerrojos();
    pAvisarSobrantes(sobrantes);
    pBorrarRestos(restos);
    pendientes_.clear();
    orden_.clear();
    cerrado_ = true;
    const std::vector<std::string> avisos = std::move(gAvisosAlGuardar);
    gAvisosAlGuardar.clear();
    for (const auto& a : avisos) pMensaje(a, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return true;
}

bool fEscribirLineas(const fs::path& ruta, const std::vector<std::string>& lineas, Codificacion cod) {
    std::string bytes;
    for (const auto& l : lineas) {
        bytes += fCodificar(l, cod);
        bytes += "\r\n";
    }
    return fEscribirBytes(ruta, bytes);
}

namespace {

// Text in the given code page appended to a file: ASCII is the same in every code
// page, so only the lines that hold other characters go through the conversion, in
// parts through one small buffer, and long runs of lines that need none go straight
// from the text: no second copy of the whole text.
void pEscribirConvertido(EscrituraPorPartes& archivo, std::string_view texto, Codificacion cod) {
    const auto fNoAscii = [](char c) { return (c & 0x80) != 0; };
    if (cod == Codificacion::Utf8) {
        archivo.fEscribir(texto);
        return;
    }
    constexpr std::size_t kParte = 64 * 1024;
    std::string bytes;
    const auto fVaciar = [&](bool todo) {
        if (bytes.size() < kParte && !(todo && !bytes.empty())) return;
        archivo.fEscribir(bytes);
        bytes.clear();
    };
    const auto fCopiar = [&](std::string_view ascii) {
        if (bytes.size() + ascii.size() <= kParte) {
            bytes.append(ascii);
            return;
        }
        fVaciar(true);
        archivo.fEscribir(ascii);
    };
    std::string_view resto = texto;
    while (!resto.empty() && archivo.fBien()) {
        // Eight bytes at a time while none has its high bit set.
        std::size_t i = 0;
        for (std::uint64_t ocho; i + 8 <= resto.size(); i += 8) {
            std::memcpy(&ocho, resto.data() + i, 8);
            if ((ocho & 0x8080808080808080ULL) != 0) break;
        }
        while (i < resto.size() && !fNoAscii(resto[i])) ++i;
        if (i == resto.size()) {
            fCopiar(resto);
            break;
        }
        if (bytes.capacity() == 0) bytes.reserve(kParte + 1024);
        // From there to the end of the line.
        std::size_t fin = resto.find('\n', i);
        fin = fin == std::string_view::npos ? resto.size() : fin + 1;
        fCopiar(resto.substr(0, i));
        bytes += fCodificar(resto.substr(i, fin - i), cod);
        resto.remove_prefix(fin);
        fVaciar(false);
    }
    fVaciar(true);
}

}  // namespace

ArchivoTexto::ArchivoTexto(std::filesystem::path ruta, Codificacion cod) : ruta_(std::move(ruta)), cod_(cod) {}

ArchivoTexto::~ArchivoTexto() = default;

void ArchivoTexto::pVolcar() {
    if (!escritura_) escritura_ = std::make_unique<EscrituraPorPartes>(ruta_);
    pEscribirConvertido(*escritura_, texto_, cod_);
    texto_.clear();
}

bool ArchivoTexto::fGuardar() const {
    if (escritura_) {
        pEscribirConvertido(*escritura_, texto_, cod_);
        return escritura_->fConfirmar();
    }
    EscrituraPorPartes archivo(ruta_);
    pEscribirConvertido(archivo, texto_, cod_);
    return archivo.fConfirmar();
}

std::vector<std::string> ArchivoTexto::lineas() const {
    std::vector<std::string> r;
    for (std::size_t inicio = 0, fin; (fin = texto_.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
        r.emplace_back(texto_, inicio, fin - inicio);
    return r;
}

bool fExisteArchivo(const std::string& ruta) {
    if (ruta.empty()) return false;
    if (auto* g = GuardadoConjunto::fActivo())
        if (g->fPendiente(ruta)) return true;
    std::error_code ec;
    return fs::is_regular_file(fs::path(ruta), ec);
}

bool fNadaEnRuta(const std::string& ruta) {
    std::error_code ec;
    return !fExisteArchivo(ruta) && fs::symlink_status(fs::path(ruta), ec).type() == fs::file_type::not_found;
}

bool fSoloLectura(const fs::path& ruta) {
    std::error_code ec;
    if (!fs::exists(ruta, ec)) return false;
    // The permission bits say what the owner may do; access() asks the system, which
    // also knows read-only mounts. Either one refusing the write makes it read-only.
    auto permisos = fs::status(ruta, ec).permissions();
    if (!ec && (permisos & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
                   fs::perms::none)
        return true;
    return ::access(ruta.c_str(), W_OK) != 0;
}

namespace {
// The names already said to match more than one file, so that an opening and the
// save after it say it once.
std::set<std::string>& fNombresAvisados() {
    static std::set<std::string> avisados;
    return avisados;
}
}  // namespace

void pOlvidarAvisosDeNombres() { fNombresAvisados().clear(); }

std::optional<fs::path> fBuscarEnCarpeta(const fs::path& carpeta, std::string_view nombre) {
    std::error_code ec;
    fs::path exacto = carpeta / fs::path(std::string(nombre));
    if (fs::exists(exacto, ec)) return exacto;
    const std::string buscado = fNombreComparable(nombre);
    std::vector<fs::path> hallados;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (fNombreComparable(it->path().filename().string()) == buscado) hallados.push_back(it->path());
    }
    if (hallados.empty()) return std::nullopt;
    // Several files that differ only in letter case: the first by name is taken, the
    // same one every time, and the planner is told which.
    std::sort(hallados.begin(), hallados.end());
    if (hallados.size() > 1 && fNombresAvisados().insert(exacto.generic_string()).second) {
        std::string lista;
        for (const fs::path& h : hallados) lista += "\n" + fComoUtf8(h.filename().string());
        pMensaje(fTexto(1800) + fComoUtf8(exacto.generic_string()) + lista + "\n" + fTexto(1801) +
                     fComoUtf8(hallados.front().filename().string()),
                 Botones::Aceptar, Icono::Exclamacion);
    }
    return hallados.front();
}

std::string fRutaEnCarpeta(const std::string& carpeta, std::string_view nombre) {
    if (auto hallado = fBuscarEnCarpeta(fs::path(carpeta), nombre))
        return carpeta + hallado->filename().string();
    return carpeta + std::string(nombre);
}

std::string fNombreDeRuta(const std::string& ruta, const std::string& carpetaCaso) {
    if (carpetaCaso.empty() || carpetaCaso.back() != '/' || ruta.size() <= carpetaCaso.size() ||
        ruta.compare(0, carpetaCaso.size(), carpetaCaso) != 0)
        return fRutaPlegada(ruta);
    std::string nombre = ruta.substr(carpetaCaso.size());
    if (nombre[0] == '/' || nombre[0] == '\\' ||
        (nombre.size() >= 3 && std::isalpha(static_cast<unsigned char>(nombre[0])) && nombre[1] == ':' &&
         (nombre[2] == '/' || nombre[2] == '\\')))
        return fRutaPlegada(ruta);
    // A name that climbs ("sub/../Apo.apo", "../Apo.apo") is the name the case held:
    // kept, so that it names the same file when the folders around it are renamed,
    // save that one that comes back into the case folder is named there, folded,
    // where that is the same file.
    if (!fNombreDentroDeCarpeta(nombre)) {
        const std::string plegado = fs::path(nombre).lexically_normal().generic_string();
        if (fNombreDentroDeCarpeta(plegado) && fMismoArchivo(ruta, carpetaCaso + plegado)) nombre = plegado;
    }
    std::replace(nombre.begin(), nombre.end(), '/', '\\');
    return nombre;
}

bool fMismoArchivo(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    const bool hayA = fs::exists(fs::path(a), ec), hayB = fs::exists(fs::path(b), ec);
    if (hayA || hayB) return hayA && hayB && fs::equivalent(fs::path(a), fs::path(b), ec) && !ec;
    // Neither is there: the same place when they name one file name in one folder,
    // and both folders are there (a path through a folder that is not there names
    // nothing).
    const fs::path pa(a), pb(b);
    if (pa.filename() != pb.filename()) return false;
    const bool carpetas = fs::is_directory(pa.parent_path(), ec) && fs::is_directory(pb.parent_path(), ec);
    return carpetas && fs::equivalent(pa.parent_path(), pb.parent_path(), ec) && !ec;
}

std::string fRutaPlegada(const std::string& ruta) {
    if (ruta.empty() || ruta[0] != '/') return ruta;
    const std::string plegada = fs::path(ruta).lexically_normal().generic_string();
    return plegada != ruta && fMismoArchivo(ruta, plegada) ? plegada : ruta;
}

std::string fRutaDeCopiaFuera(const std::string& ruta, const std::string& anterior, const std::string& carpeta) {
    if (!anterior.empty() && ruta.size() > anterior.size() && ruta.compare(0, anterior.size(), anterior) == 0) {
        const std::string relativo = ruta.substr(anterior.size());
        if (relativo[0] != '/' && fMismoArchivo(ruta, carpeta + relativo)) return carpeta + relativo;
    }
    return fRutaPlegada(ruta);
}

std::string pNombreDeRuta(const std::string& ruta) {
    auto pos = ruta.find_last_of("/\\");
    if (pos == std::string::npos) return ruta;
    return ruta.substr(pos + 1);
}

std::string fRutaEnDisco(const std::string& ruta) {
    std::error_code ec;
    if (ruta.empty() || fExisteArchivo(ruta) || fs::exists(fs::path(ruta), ec)) return ruta;
    // The part of the path that is there as written, then each further part looked
    // up by its letters.
    std::string hecho = ruta[0] == '/' ? "/" : "";
    std::size_t i = ruta[0] == '/' ? 1 : 0;
    while (i <= ruta.size()) {
        const std::size_t fin = std::min(ruta.find('/', i), ruta.size());
        const std::string parte = ruta.substr(i, fin - i);
        i = fin + 1;
        if (parte.empty()) continue;
        std::string siguiente = hecho + parte;
        if (parte != "." && parte != ".." && !fs::exists(fs::path(siguiente), ec)) {
            const auto hallado = fBuscarEnCarpeta(fs::path(hecho.empty() ? "." : hecho), parte);
            if (!hallado) return ruta;
            siguiente = hecho + hallado->filename().string();
        }
        hecho = siguiente + (fin < ruta.size() ? "/" : "");
    }
    return hecho;
}

namespace {

bool fSeparador(char c) { return c == '\\' || c == '/'; }

// A drive of Windows: a letter and ":" with a separator after them ("C:\...",
// "C:/..."). A name whose second character is ":" and no separator follows
// ("A:Apo.apo") is a name like any other here.
bool fConUnidad(const std::string& ruta) {
    return ruta.size() >= 3 && std::isalpha(static_cast<unsigned char>(ruta[0])) && ruta[1] == ':' &&
           fSeparador(ruta[2]);
}

// The folders and file name of a full path of Windows after its drive or its server,
// without "." and without what stands before a ".." (the trailing parts never climb).
std::vector<std::string> fPartesDeRutaWindows(const std::string& nombre) {
    std::size_t i = 0;
    if (fConUnidad(nombre)) {
        i = 3;
    } else if (nombre.size() >= 2 && fSeparador(nombre[0]) && fSeparador(nombre[1])) {
        const std::size_t tras = nombre.find_first_of("\\/", 2);  // after the server's name
        i = tras == std::string::npos ? nombre.size() : tras + 1;
    }
    std::vector<std::string> partes;
    while (i <= nombre.size()) {
        const std::size_t fin = std::min(nombre.find_first_of("\\/", i), nombre.size());
        const std::string parte = nombre.substr(i, fin - i);
        i = fin + 1;
        if (parte == "..") partes.clear();
        else if (!parte.empty() && parte != ".") partes.push_back(parte);
    }
    return partes;
}

}  // namespace

bool fRutaDeWindows(const std::string& nombre, ReglaNombre regla) {
    if (fConUnidad(nombre)) return true;
    if (nombre.empty() || nombre[0] != '\\') return false;
    return regla == ReglaNombre::ComoEscrito || (nombre.size() >= 2 && nombre[1] == '\\');
}

namespace {

// The files under the case folder that the trailing parts of a full path of Windows
// name, longest first; all of them, or the first only (`todos`).
std::vector<std::string> fTramosEnCarpeta(const std::vector<std::string>& partes, const std::string& carpetaCaso,
                                          bool todos) {
    std::vector<std::string> r;
    if (carpetaCaso.empty()) return r;
    for (std::size_t desde = 0; desde < partes.size(); ++desde) {
        std::string ruta = carpetaCaso;
        for (std::size_t k = desde; k < partes.size(); ++k) ruta += partes[k] + (k + 1 < partes.size() ? "/" : "");
        if (!fExisteArchivo(fRutaEnDisco(ruta))) continue;
        r.push_back(ruta);
        if (!todos) break;
    }
    return r;
}

}  // namespace

std::vector<std::string> fCandidatosDeRuta(const std::string& nombre, const std::string& carpetaCaso,
                                           ReglaNombre regla) {
    if (nombre.empty() || regla == ReglaNombre::Salida || !fRutaDeWindows(nombre, regla) ||
        fSeparador(nombre.back()))
        return {};
    return fTramosEnCarpeta(fPartesDeRutaWindows(nombre), carpetaCaso, true);
}

std::string fRutaLeidaNombrada(const std::string& nombre, const std::string& carpetaCaso, ReglaNombre regla) {
    const std::string r = fRutaLeida(nombre, carpetaCaso, regla);
    const std::vector<std::string> candidatos = fCandidatosDeRuta(nombre, carpetaCaso, regla);
    if (candidatos.size() > 1) {
        std::string lista;
        for (const std::string& c : candidatos) lista += "\n" + fRutaEnDisco(c);
        pMensaje(fTextoCon(2985, {nombre, lista, r}), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    }
    return r;
}

std::string fRutaDeCaso(const std::string& nombre, const std::string& carpetaCaso, ReglaNombre regla) {
    if (nombre.empty()) return nombre;
    if (fRutaDeWindows(nombre, regla)) {
        // Its trailing parts under the case folder, longest first: a case moved with
        // its folders finds "sub\demo.apo" there before a "demo.apo" of its own. A
        // file the models write is not looked for: its file name in the case folder.
        const std::vector<std::string> partes = fPartesDeRutaWindows(nombre);
        if (partes.empty() || fSeparador(nombre.back())) return carpetaCaso;  // a folder, no file
        if (regla != ReglaNombre::Salida)
            if (const auto hallada = fTramosEnCarpeta(partes, carpetaCaso, false); !hallada.empty())
                return hallada.front();
        return carpetaCaso + partes.back();
    }
    std::string r = nombre;
    std::replace(r.begin(), r.end(), '\\', '/');
    if (r[0] == '/' && nombre[0] == '/') return r;
    // A leading "\" of a name that follows the case folder names a folder of it.
    if (r[0] == '/') r.erase(0, r.find_first_not_of('/'));
    return carpetaCaso + r;
}

std::string fRutaLeida(const std::string& nombre, const std::string& carpetaCaso, ReglaNombre regla) {
    return fRutaEnDisco(fRutaDeCaso(nombre, carpetaCaso, regla));
}

bool fRutaDentroDeCarpeta(const std::string& ruta, const std::string& carpeta) {
    if (carpeta.empty() || ruta.compare(0, carpeta.size(), carpeta) != 0) return false;
    return fNombreDentroDeCarpeta(ruta.substr(carpeta.size()));
}

bool fNombreDentroDeCarpeta(const std::string& nombre) {
    if (nombre.empty()) return false;
    if (fSeparador(nombre[0]) || fConUnidad(nombre)) return false;
    std::string parte;
    for (std::size_t i = 0; i <= nombre.size(); ++i) {
        if (i == nombre.size() || nombre[i] == '/' || nombre[i] == '\\') {
            if (parte == "..") return false;
            parte.clear();
        } else {
            parte += nombre[i];
        }
    }
    return true;
}

std::string fCarpetaDe(const std::string& ruta) {
    auto pos = ruta.find_last_of("/\\");
    if (pos == std::string::npos) return std::string();
    return ruta.substr(0, pos + 1);
}

std::string fRutaAbsoluta(const std::string& argumento) {
    std::error_code ec;
    auto absoluta = std::filesystem::absolute(argumento, ec);
    return (ec ? std::filesystem::path(argumento) : absoluta).lexically_normal().generic_string();
}

}  // namespace velk
