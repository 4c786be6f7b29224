#include "core/session/otros_casos.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/rutas_caso.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/datos.h"
#include "core/economics/economia.h"

namespace fs = std::filesystem;

namespace velk {

namespace {

fs::path fRutaNormal(const fs::path& ruta) {
    std::error_code ec;
    const fs::path a = fs::absolute(ruta, ec);
    return (ec ? ruta : a).lexically_normal();
}

// The file at `ruta` as it stands on the disk (a save in progress does not stand in
// for it); false when there is none.
bool fLeerEnDisco(const fs::path& ruta, std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(ruta, ec)) return false;
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The kinds of case a folder may hold, each with its own reader.
enum class LectorDeCaso { Simulacion, Optimizacion, ExternoSimulacion, ExternoOptimizacion };

LectorDeCaso fLectorDeCaso(const fs::path& esquema) {
    const std::string ext = fMinusculasAscii(esquema.extension().string());
    if (ext == ".rho") return LectorDeCaso::Optimizacion;
    if (ext == ".re2") return LectorDeCaso::ExternoSimulacion;
    if (ext == ".red") return LectorDeCaso::ExternoOptimizacion;
    return LectorDeCaso::Simulacion;
}

// The files of fixed name a case of each kind looks for in its folder: its opening
// (control file, options, physical data, additional data, costs, indicators), its
// economic functions, its risk run (the initial volumes a control file names by
// default) and its model runs (the chart data the control file names); an outside
// scheme's, those its import reads, the functions it carries along included.
struct ArchivoFijo {
    const char* nombre;
    std::vector<LectorDeCaso> lectores;
};

const std::vector<ArchivoFijo>& fArchivosFijos() {
    using L = LectorDeCaso;
    static const std::vector<ArchivoFijo> archivos = {
        {"Datos.dat", {L::Simulacion, L::ExternoSimulacion}},
        {"ArchOpVelk.txt", {L::Simulacion, L::Optimizacion}},
        {"EcuaPrecio.txt", {L::Simulacion, L::Optimizacion, L::ExternoSimulacion, L::ExternoOptimizacion}},
        {"DatAdi.txt", {L::Optimizacion, L::ExternoOptimizacion}},
        {"Costos.dat", {L::Simulacion, L::ExternoSimulacion}},
        {"derivu.avz", {L::Simulacion, L::ExternoSimulacion}},
        {"DatGraf.txt", {L::Simulacion}},
        {"VolIniEmb.rsk", {L::Simulacion}},
        {"Datgen.opt", {L::ExternoOptimizacion}},
    };
    return archivos;
}

// The files of the folder `carpeta` that a control file (its bytes) names as the
// case's inputs (physical data, series, costs, chart data, risk files), in lower
// case: a simulation case, or an outside simulation scheme, reads them.
void pNombradosPorControl(const std::string& bytes, const fs::path& carpeta, std::vector<std::string>& nombrados) {
    const std::vector<std::string> lineas = fPartirLineas(bytes);
    for (const long n : {2L, 3L, 4L, 5L, 9L, 12L, 13L}) {
        if (n > static_cast<long>(lineas.size())) break;
        const std::string linea = fRecortar(fDe1252(lineas[static_cast<std::size_t>(n - 1)]));
        if (linea.size() < 3) continue;
        const std::string nombre = fRecortar(linea.substr(1, linea.size() - 2));
        if (nombre.empty()) continue;
        const fs::path ruta = fRutaNormal(fRutaLeida(nombre, carpeta.generic_string() + "/", fReglaDeLinea(n)));
        if (ruta.parent_path() == carpeta) nombrados.push_back(fMinusculasAscii(ruta.filename().string()));
    }
}

// Whether a reader of one of `lectores` may read the file `nombre` of its folder: a
// file of fixed name when one of them looks for it (found as the reader finds it,
// letter case aside); any other file (a series, an aquifer's data, a risk file
// named after its scheme) that is there, since one of them may name it, and one
// that is not there when a control file of the folder names it (`nombrados`).
bool fAlgunoLee(const std::vector<LectorDeCaso>& lectores, const std::string& nombre, bool existe,
                const std::vector<std::string>& nombrados) {
    const std::string minusculas = fMinusculasAscii(nombre);
    for (const ArchivoFijo& a : fArchivosFijos()) {
        if (fMinusculasAscii(a.nombre) != minusculas) continue;
        for (const LectorDeCaso l : lectores)
            if (std::find(a.lectores.begin(), a.lectores.end(), l) != a.lectores.end()) return true;
        return false;
    }
    if (existe) return true;
    const bool leeControl = std::any_of(lectores.begin(), lectores.end(), [](LectorDeCaso l) {
        return l == LectorDeCaso::Simulacion || l == LectorDeCaso::ExternoSimulacion;
    });
    return leeControl && std::find(nombrados.begin(), nombrados.end(), minusculas) != nombrados.end();
}

}  // namespace

std::vector<fs::path> fOtrosCasosDeCarpeta(const std::string& esquema) {
    const fs::path propio = fRutaNormal(esquema);
    std::vector<fs::path> casos;
    std::error_code ec;
    for (fs::directory_iterator it(propio.parent_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path ruta = it->path().lexically_normal();
        if (ruta == propio || !it->is_regular_file(ec)) continue;
        const std::string ext = fMinusculasAscii(ruta.extension().string());
        if (ext == ".rhs" || ext == ".rho" || ext == ".re2" || ext == ".red") casos.push_back(ruta);
    }
    std::sort(casos.begin(), casos.end());
    return casos;
}

bool fMismoParaSuLector(const fs::path& ruta, const std::string& viejo, const std::string& nuevo) {
    if (viejo == nuevo) return true;
    if (fMinusculasAscii(ruta.filename().string()) != "ecuaprecio.txt") return false;
    const auto antes = fFuncionesDeEcuaPrecio(viejo);
    return antes && antes == fFuncionesDeEcuaPrecio(nuevo);
}

bool fReemplazarArchivosDeOtrosCasos(const GuardadoConjunto& guardado, const std::string& esquema) {
    const std::vector<fs::path> otros = fOtrosCasosDeCarpeta(esquema);
    if (otros.empty()) return true;
    std::vector<LectorDeCaso> lectores;
    for (const fs::path& caso : otros) lectores.push_back(fLectorDeCaso(caso));
    const fs::path propio = fRutaNormal(esquema);
    const fs::path carpeta = propio.parent_path();
    std::vector<fs::path> cambian, agregados;
    auto anotar = [](std::vector<fs::path>& lista, const fs::path& r) {
        if (std::find(lista.begin(), lista.end(), r) == lista.end()) lista.push_back(r);
    };
    // The control file of the folder, as it stands and as the save would write it.
    std::vector<std::string> nombrados;
    if (const auto control = fBuscarEnCarpeta(carpeta, "Datos.dat")) {
        std::string bytes;
        if (fLeerEnDisco(*control, bytes)) pNombradosPorControl(bytes, carpeta, nombrados);
    }
    for (const fs::path& destino : guardado.fDestinos()) {
        std::string bytes;
        const auto pendiente = guardado.fPendiente(destino);
        if (fRutaNormal(destino).parent_path() == carpeta && fMinusculasAscii(destino.filename().string()) == "datos.dat" &&
            pendiente && fLeerEnDisco(*pendiente, bytes))
            pNombradosPorControl(bytes, carpeta, nombrados);
    }
    for (const fs::path& destino : guardado.fDestinos()) {
        const fs::path nuevo = fRutaNormal(destino);
        if (nuevo == propio || nuevo.parent_path() != carpeta) continue;
        const std::string nombre = nuevo.filename().string();
        // The file a reader of the folder takes for that name now: the same one, or
        // the one the new file would hide in another letter case; none, and the new
        // file is one it will find.
        const auto leido = fBuscarEnCarpeta(carpeta, nombre);
        if (!fAlgunoLee(lectores, nombre, leido.has_value(), nombrados)) continue;
        if (!leido) {
            anotar(agregados, nuevo);
            continue;
        }
        const auto pendiente = guardado.fPendiente(nuevo);
        std::string viejo, bytes;
        if (pendiente && fLeerEnDisco(*leido, viejo) && fLeerEnDisco(*pendiente, bytes) &&
            fMismoParaSuLector(*leido, viejo, bytes))
            continue;
        anotar(cambian, leido->lexically_normal());
    }
    if (cambian.empty() && agregados.empty()) return true;
    auto lista = [](std::vector<fs::path>& rutas) {
        std::sort(rutas.begin(), rutas.end());
        std::string texto;
        for (const auto& r : rutas) texto += "\n" + r.generic_string();
        return texto;
    };
    std::string texto;
    if (!cambian.empty()) texto = fTexto(3570) + lista(cambian);
    if (!agregados.empty()) texto += (texto.empty() ? std::string() : "\n") + fTexto(3650) + lista(agregados);
    texto += "\n" + fTexto(agregados.empty() ? 3571 : 3651);
    return fMensaje(texto, Botones::SiNo, Icono::Exclamacion, fTexto(1351)) == Respuesta::Si;
}

}  // namespace velk
