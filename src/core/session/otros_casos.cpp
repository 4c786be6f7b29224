#include "core/session/otros_casos.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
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
    if (fOtrosCasosDeCarpeta(esquema).empty()) return true;
    const fs::path propio = fRutaNormal(esquema);
    const fs::path carpeta = propio.parent_path();
    std::vector<fs::path> cambian;
    for (const fs::path& destino : guardado.fDestinos()) {
        const fs::path nuevo = fRutaNormal(destino);
        if (nuevo == propio || nuevo.parent_path() != carpeta) continue;
        // The file a reader of the folder takes for that name now: the same one, or
        // the one the new file would hide in another letter case.
        const auto leido = fBuscarEnCarpeta(carpeta, nuevo.filename().string());
        if (!leido) continue;
        const auto pendiente = guardado.fPendiente(nuevo);
        std::string viejo, bytes;
        if (pendiente && fLeerEnDisco(*leido, viejo) && fLeerEnDisco(*pendiente, bytes) &&
            fMismoParaSuLector(*leido, viejo, bytes))
            continue;
        const fs::path r = leido->lexically_normal();
        if (std::find(cambian.begin(), cambian.end(), r) == cambian.end()) cambian.push_back(r);
    }
    if (cambian.empty()) return true;
    std::sort(cambian.begin(), cambian.end());
    std::string lista;
    for (const auto& r : cambian) lista += "\n" + r.generic_string();
    return fMensaje(fTexto(3570) + lista + "\n" + fTexto(3571), Botones::SiNo, Icono::Exclamacion, fTexto(1351)) ==
           Respuesta::Si;
}

}  // namespace velk
