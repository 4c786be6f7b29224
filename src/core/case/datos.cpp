#include "core/case/datos.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/aviso_al_guardar.h"
#include "core/base/rutas_caso.h"
#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/opciones.h"
#include "core/case/series.h"
#include "core/case/series_internos.h"
#include "core/case/tablas.h"

namespace velk {

TablasDatos gTablasDatos;

void pReiniciarDatos() { gTablasDatos = TablasDatos{}; }

namespace {

// A name of one character would read back as no file (the series lines need two):
// such a file is written with its whole path.
std::string fEntreComillas(const std::string& ruta) {
    const std::string nombre = fNombreDeRuta(ruta, gCarpetaCaso);
    return "'" + (nombre.size() == 1 ? ruta : nombre) + "'";
}

// The line of a name the control file gave (`origen`), as it stood, while the case
// still names that file; otherwise the name as the writer gives it.
std::string fLineaComoSeLeyo(const std::string& ruta, const OrigenNombreArchivo& origen) {
    if (origen.linea > 0 && origen.nombre == ruta) return "'" + origen.leido + "'";
    return fEntreComillas(ruta);
}

// The name of a control-file line: the line without its first and last character.
std::string fNombreDeLinea(const std::string& linea) {
    if (linea.size() < 2) return std::string();
    return linea.substr(1, linea.size() - 2);
}


// A name read from line `n` of the control file, as a path (`fRutaDeCaso`). The file
// is found whatever its letter case when none has the name exactly (`enDisco`).
std::string fRutaDeNombre(const std::string& nombre, long n, bool enDisco = true) {
    const std::string r = fRutaDeCaso(nombre, gCarpetaCaso, fReglaDeLinea(n));
    return enDisco ? fRutaEnDisco(r) : r;
}

}  // namespace

ReglaNombre fReglaDeLinea(long n) {
    if (n == 3 || n == 4) return ReglaNombre::ComoEscrito;
    return n >= 6 && n <= 8 ? ReglaNombre::Salida : ReglaNombre::EnCarpeta;
}

std::string fArchRiesgoDefecto() {
    if (gArchFisico.size() < 3) return gCarpetaCaso + "Riesgo.rsk";
    return gArchFisico.substr(0, gArchFisico.size() - 3) + "rsk";
}

void pRiesgoDentroDeCaso() {
    // The default name may be a file the case did not name: the message says that
    // the risk data are written over it.
    auto corregir = [](std::string& ruta, const std::string& defecto) {
        if (fRutaDentroDeCaso(ruta)) return;
        pAvisarAlGuardar(fTexto(1912) + fRutaPlegada(ruta) + fTexto(1914) + defecto +
                         (fExisteArchivo(defecto) ? fTexto(2970) : std::string()));
        ruta = defecto;
    };
    corregir(gArchRiesgo, fArchRiesgoDefecto());
    corregir(gArchVolIniEmb, gCarpetaCaso + "VolIniEmb.rsk");
}

bool fRutaDentroDeCaso(const std::string& ruta) { return fRutaDentroDeCarpeta(ruta, gCarpetaCaso); }

bool fGuardarOAvisar(const ArchivoTexto& archivo) {
    if (archivo.fGuardar()) return true;
    pMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(archivo.ruta().generic_string()), Botones::Aceptar, Icono::Exclamacion,
             fTexto(1350));
    return false;
}

CostosDelCaso fCostosDelCaso() {
    if (!gArchCostos.empty() && fExisteArchivo(gArchCostos)) return CostosDelCaso::Nombrados;
    gArchCostos = fRutaEnCarpeta(gCarpetaCaso, "Costos.dat");
    if (!fExisteArchivo(gArchCostos)) return CostosDelCaso::PorDefecto;
    // A cost file of the case folder that the case did not read (it named another
    // file, which is not there) is never written over with the defaults: the case
    // takes it as it stands, and the planner is told.
    gTablasCompaneros.costosRechazados = gArchCostos;
    pMensaje(fTexto(1930) + gArchCostos + fTexto(1931), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return CostosDelCaso::DeLaCarpeta;
}

bool pCrearArchDatos() {
    if (gArchFisico.empty()) {
        pMensaje(fTexto(1593), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        gExito = 0;
        return false;
    }
    if (gArchAportaciones.empty()) {
        pMensaje(fTexto(1591), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        gArchAportaciones = "Apo.apo";
    }
    if (gArchDatos.empty()) return false;
    if (fSoloLectura(gArchDatos)) {
        pMensaje(fTexto(1637) + gArchDatos + fTexto(1638), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }

    // Every name is settled, and checked, before a file is written.
    const bool costosNuevos = fCostosDelCaso() == CostosDelCaso::PorDefecto;
    if (gArchEcoDatos.empty()) gArchEcoDatos = gCarpetaCaso + "EcoDatos.wri";
    // The annual results name follows the HTML option the same way on every save.
    if (gArchSalAnu.empty()) gArchSalAnu = gCarpetaCaso + (gOpAnualHtm ? "SalANU.htm" : "SalANU.wri");
    pNombreArchivoAnual();
    if (gArchSalRes.empty()) gArchSalRes = gCarpetaCaso + "SalRES.wri";
    gArchDatGraf = fRutaEnCarpeta(gCarpetaCaso, "DatGraf.txt");
    if (gArchRiesgo.size() > 3 && gOpRiesgo) gHayRiesgo = "SI";
    // A save that writes the risk data writes them into the case folder: a name that
    // leaves it is replaced by its default. One that writes none (the data were not
    // read) names the files as the control file named them, each line as it stands.
    const bool riesgoEscrito = gHayRiesgo == "SI" && gOpRiesgo != 0;
    if (gHayRiesgo == "SI") {
        if (gArchRiesgo.empty()) gArchRiesgo = fArchRiesgoDefecto();
        if (gArchVolIniEmb.empty()) gArchVolIniEmb = gCarpetaCaso + "VolIniEmb.rsk";
        if (riesgoEscrito) pRiesgoDentroDeCaso();
    }
    if (!fNombresDelCasoSinConflicto()) return false;

    bool bien = true;
    ArchivoTexto a(gArchDatos);
    a.pLinea("'V 2.40'");
    a.pLinea(fEntreComillas(gArchFisico));
    a.pLinea(fEntreComillas(gArchAportaciones));
    a.pLinea(fEntreComillas(gArchEvaporacion));
    if (costosNuevos) bien = pCrearCostos() && bien;
    a.pLinea(fEntreComillas(gArchCostos));
    a.pLinea(fEntreComillas(gArchEcoDatos));
    a.pLinea(fEntreComillas(gArchSalAnu));
    a.pLinea(fEntreComillas(gArchSalRes));
    if (!gOpSinArchUnico) bien = pCrearDatGraf() && bien;
    a.pLinea(fEntreComillas(gArchDatGraf));
    a.pLinea("' '");
    if (gHayRiesgo == "SI") {
        a.pLinea("''");
        a.pLinea(riesgoEscrito ? fEntreComillas(gArchRiesgo) : fLineaComoSeLeyo(gArchRiesgo, gOrigenRiesgo[1]));
        a.pLinea(riesgoEscrito ? fEntreComillas(gArchVolIniEmb) : fLineaComoSeLeyo(gArchVolIniEmb, gOrigenRiesgo[2]));
    }
    gArchDerivu = fRutaEnCarpeta(gCarpetaCaso, "derivu.avz");
    if (!fGuardarOAvisar(a)) return false;
    return bien;
}

namespace {

// What each line of the control file holds: its role, named in the messages, and
// whether it is a file the models write.
struct RolLinea {
    int que;  // its text number
    bool salida;
};
const RolLinea kRoles[13] = {
    {2280, false},
    {2281, false},
    {2282, false},
    {2283, false},
    {2284, false},
    {2285, true},
    {2286, true},
    {2287, true},
    {2288, false},
    {2289, false},
    {2290, false},
    {2291, false},
    {2292, false},
};

// The extension of a name in lower case, without its point.
std::string fExtensionDe(const std::string& nombre) {
    const auto punto = nombre.find_last_of('.');
    const auto barra = nombre.find_last_of("/\\");
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return std::string();
    return fMinusculasAscii(nombre.substr(punto + 1));
}

// A path as compared with another: folders resolved, letters in lower case (the
// models run where file names do not tell letter case apart).
std::string fRutaComparable(const std::string& ruta) {
    return fMinusculasAscii(std::filesystem::path(ruta).lexically_normal().generic_string());
}

// Whether the reader takes something from line `n` (1-based): the version line,
// the economic output, the chart-selection line and the separators are not read,
// and their content is not checked.
bool fLineaLeida(long n) { return n != 1 && n != 6 && n != 9 && n != 10 && n != 11; }

// A line between single quotes.
bool fEntreComillasSimples(const std::string& linea) {
    return linea.size() >= 2 && linea.front() == '\'' && linea.back() == '\'';
}

// Why the name of line `n` (1-based, a line the reader takes) does not fit its role,
// or nothing.
std::string fNoCorresponde(long n, const std::string& linea, const std::string& nombre) {
    if (!fEntreComillasSimples(linea)) return fTexto(2102) + fTexto(kRoles[n - 1].que) + fTexto(2293);
    auto conExtension = [&](std::initializer_list<const char*> extensiones) {
        const std::string ext = fExtensionDe(nombre);
        std::string lista;
        for (const char* e : extensiones) {
            if (ext == e) return std::string();
            lista += (lista.empty() ? std::string() : fTexto(2294)) + "\"." + e + "\"";
        }
        return fTexto(2102) + fTexto(kRoles[n - 1].que) + fTexto(2295) + lista + ")";
    };
    switch (n) {
    case 2:
        return fRecortar(nombre).empty() ? fTexto(2102) + fTexto(kRoles[1].que) : std::string();
    case 7: return conExtension({"wri", "htm"});
    case 8: return conExtension({"wri"});
    case 12:
    case 13: return conExtension({"rsk"});
    default: return std::string();
    }
}

void pAvisarArchDatos(long linea, const std::string& detalle) {
    pMensaje(fTexto(1870) + gArchDatos + "\n" + fTexto(1900) + std::to_string(linea) + ": " + detalle + ".",
             Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

// An output name that leaves the case folder is shown and replaced by its default.
void pSalidaDentroDeCaso(std::string& ruta, const std::string& defecto) {
    if (ruta.empty() || fRutaDentroDeCaso(ruta)) return;
    pMensaje(fTexto(1913) + ruta + fTexto(1914) + defecto,
             Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    ruta = defecto;
}

// The first two roles that name one file, or an output role that names a file the
// case reads: the lines (1-based) of the two, or {0, 0}. `rutas` holds the path of
// every line (empty for a line without a file).
std::pair<long, long> fRolesEnConflicto(const std::vector<std::string>& rutas) {
    std::vector<std::string> comparables(rutas.size());
    for (std::size_t i = 0; i < rutas.size(); ++i)
        if (!rutas[i].empty()) comparables[i] = fRutaComparable(rutas[i]);
    for (std::size_t i = 0; i < rutas.size(); ++i) {
        if (comparables[i].empty()) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (comparables[j] == comparables[i]) return {static_cast<long>(j + 1), static_cast<long>(i + 1)};
    }
    return {0, 0};
}

// The outputs must not name the control file itself nor the opened data file.
long fSalidaSobreEntrada(const std::vector<std::string>& rutas) {
    for (std::size_t i = 0; i < rutas.size() && i < 13; ++i) {
        if (!kRoles[i].salida || rutas[i].empty()) continue;
        const std::string r = fRutaComparable(rutas[i]);
        for (const std::string* entrada : {&gArchDatos, &gArchFisico})
            if (!entrada->empty() && fRutaComparable(*entrada) == r) return static_cast<long>(i + 1);
    }
    return 0;
}

// The paths of the files the case names, by line (1-based, 13 lines; empty for a line
// without a file): what the writer is about to write.
std::vector<std::string> fRutasDelCaso() {
    auto ruta = [](const std::string& nombre, long n) { return nombre.empty() ? nombre : fRutaDeNombre(nombre, n); };
    std::vector<std::string> r(13);
    r[1] = gArchFisico;
    r[2] = ruta(gArchAportaciones, 3);
    r[3] = ruta(gArchEvaporacion, 4);
    r[4] = gArchCostos;
    r[5] = gArchEcoDatos;
    r[6] = gArchSalAnu;
    r[7] = gArchSalRes;
    r[8] = gArchDatGraf;
    if (gHayRiesgo == "SI") {
        r[11] = gArchRiesgo;
        r[12] = gArchVolIniEmb;
    }
    return r;
}

std::string fDescribirConflicto(long a, long b) {
    return fTexto(kRoles[b - 1].que) + fTexto(2296) + fTexto(kRoles[a - 1].que) + fTexto(2297) +
           std::to_string(a) + ")";
}

}  // namespace

bool fNombresDelCasoSinConflicto() {
    pSalidaDentroDeCaso(gArchEcoDatos, gCarpetaCaso + "EcoDatos.wri");
    pSalidaDentroDeCaso(gArchSalAnu, gCarpetaCaso + (gOpAnualHtm ? "SalANU.htm" : "SalANU.wri"));
    pSalidaDentroDeCaso(gArchSalRes, gCarpetaCaso + "SalRES.wri");
    const std::vector<std::string> rutas = fRutasDelCaso();
    const auto [a, b] = fRolesEnConflicto(rutas);
    std::string problema;
    if (a != 0) problema = fDescribirConflicto(a, b);
    else if (const long s = fSalidaSobreEntrada(rutas); s != 0)
        problema = fTexto(kRoles[s - 1].que) + fTexto(2298) + ": " + rutas[static_cast<std::size_t>(s - 1)];
    if (problema.empty()) return true;
    pMensaje(fTexto(1637) + "\n" + gArchDatos + "\n" + problema + ".", Botones::Aceptar, Icono::Exclamacion,
             fTexto(1350));
    return false;
}

bool pLeerArchDatos() {
    gExito = 0;
    std::vector<std::string> lineas;
    if (gArchDatos.empty() || !fExisteArchivo(gArchDatos) || !fLeerLineas(gArchDatos, lineas)) {
        pMensaje(fTexto(1557) + "\n" + gArchDatos, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // Blank lines at the end are no lines of the layout: ten lines, or thirteen with
    // the risk data. The last name read without them is the summary results' on line
    // 8: the chart-selection line 9 and the separator line 10 are never used, so a
    // file of eight or nine lines reads too; lines after the thirteenth are not read.
    while (!lineas.empty() && fRecortar(lineas.back(), " \t").empty()) lineas.pop_back();
    const long total = std::min<long>(static_cast<long>(lineas.size()), 13);
    for (long n = 1; n <= total; ++n) {
        if (!fLineaLeida(n)) continue;
        const std::string& linea = lineas[static_cast<std::size_t>(n - 1)];
        const std::string detalle = fNoCorresponde(n, linea, fNombreDeLinea(linea));
        if (!detalle.empty()) {
            pAvisarArchDatos(n, detalle);
            return false;
        }
    }
    if (total < 8 || total == 11 || total == 12) {
        pAvisarArchDatos(total + 1, fUnirTextos(fTexto(2299), fTexto(total < 8 ? 2300 : 2301)));
        return false;
    }

    // The paths named by the lines, checked together before any of them is taken.
    std::vector<std::string> rutas(13);
    for (long n = 2; n <= total; ++n) {
        const std::string& linea = lineas[static_cast<std::size_t>(n - 1)];
        // The economic output is not read, but a model run writes the file it names:
        // it must not be a file of the case.
        if (!fLineaLeida(n) && (n != 6 || !fEntreComillasSimples(linea))) continue;
        const std::string nombre = fNombreDeLinea(linea);
        if ((n == 3 || n == 4) && linea.size() < 4) continue;
        if (n != 2 && fRecortar(nombre).empty()) continue;
        // The series names are looked up by their reader, which names a namesake.
        rutas[static_cast<std::size_t>(n - 1)] =
            n == 3 || n == 4 ? fRutaDeNombre(nombre, n) : fRutaLeidaNombrada(nombre, gCarpetaCaso, fReglaDeLinea(n));
    }
    // Outputs stay in the case folder, as the risk files do.
    pSalidaDentroDeCaso(rutas[5], gCarpetaCaso + "EcoDatos.wri");
    pSalidaDentroDeCaso(rutas[6], gCarpetaCaso + (fExtensionDe(rutas[6]) == "htm" ? "SalANU.htm" : "SalANU.wri"));
    pSalidaDentroDeCaso(rutas[7], gCarpetaCaso + "SalRES.wri");
    if (const auto [a, b] = fRolesEnConflicto(rutas); a != 0) {
        pAvisarArchDatos(b, fDescribirConflicto(a, b));
        return false;
    }
    if (const long s = fSalidaSobreEntrada(rutas); s != 0) {
        pAvisarArchDatos(s, fTexto(kRoles[s - 1].que) + fTexto(2298));
        return false;
    }

    for (long n = 2; n <= total; ++n) {
        const std::string& linea = lineas[static_cast<std::size_t>(n - 1)];
        const std::string nombre = fNombreDeLinea(linea);
        const std::string& ruta = rutas[static_cast<std::size_t>(n - 1)];
        switch (n) {
        case 2: {
            if (gArchFisico.empty()) {
                gArchFisico = ruta;
                if (gTipoEsquema == "re2" && fTipoDeRuta(ruta) != "fis") {
                    auto r = fMensaje(fTextoCon(3461, {"\n "}), Botones::SiNo, Icono::Exclamacion);
                    if (r == Respuesta::No) return false;
                }
            } else if (gArchFisico != fRutaDeNombre(nombre, n, false)) {
                // Compared as written: a name in another letter case than the
                // opened file's is another name.
                pMensaje(fTexto(1603) + "\n" + fTexto(1604) + "\n" + fTexto(1605) + "\n", Botones::Aceptar,
                         Icono::Exclamacion, fTexto(1350));
            }
            break;
        }
        case 3:
            gArchAportaciones = linea.size() < 4 ? std::string() : nombre;
            gOrigenSeries[1] = {gArchDatos, n, gArchAportaciones, gArchAportaciones};
            break;
        case 4:
            gArchEvaporacion = linea.size() < 4 ? std::string() : nombre;
            gOrigenSeries[2] = {gArchDatos, n, gArchEvaporacion, gArchEvaporacion};
            break;
        case 5:
            gArchCostos = ruta.empty() ? fRutaDeNombre(nombre, n) : ruta;
            gOrigenCostos = {gArchDatos, n, gArchCostos, nombre};
            break;
        case 7:
            gArchSalAnu = ruta.empty() ? fRutaDeNombre(nombre, n) : ruta;
            break;
        case 8:
            gArchSalRes = ruta.empty() ? fRutaDeNombre(nombre, n) : ruta;
            break;
        case 12:
            gArchRiesgo = ruta.empty() ? fRutaDeNombre(nombre, n) : ruta;
            gOrigenRiesgo[1] = {gArchDatos, n, gArchRiesgo, nombre};
            gHayRiesgo = "SI";
            break;
        case 13:
            gArchVolIniEmb = ruta.empty() ? fRutaDeNombre(nombre, n) : ruta;
            gOrigenRiesgo[2] = {gArchDatos, n, gArchVolIniEmb, nombre};
            break;
        default:
            break;
        }
    }
    gArchDerivu = fRutaEnCarpeta(gCarpetaCaso, "derivu.avz");
    gExito = 1;
    if (gHayRiesgo == "NO") {
        gArchRiesgo.clear();
        gArchVolIniEmb.clear();
    }
    return true;
}

std::string fDeDondeNombre(const OrigenNombreArchivo& origen, const std::string& nombre, int texto) {
    if (origen.linea <= 0 || origen.nombre != nombre) return std::string();
    return "\n" + fTexto(1870) + origen.archivo + "\n" + fTexto(1900) + std::to_string(origen.linea) + ": " +
           fTexto(texto) + "\"" + fCitaNombre(origen.leido) + "\".";
}

namespace {

// Reads the series names of one series file; answers false when it has none to read.
void pLeerSeries(std::string& nombre, bool aportaciones, std::int16_t& numSeries, Arreglo<std::string>& nombres,
                 const OrigenNombreArchivo* origen = nullptr) {
    if (nombre.empty() && !aportaciones) return;
    // The case file and line the name came from, while the case still names it.
    const std::string deDonde = origen ? fDeDondeNombre(*origen, nombre, aportaciones ? 1902 : 1903) : std::string();
    if (!nombre.empty()) nombre = fRutaLeidaNombrada(nombre, gCarpetaCaso, ReglaNombre::ComoEscrito);
    std::vector<std::string> lineas;
    // Only the count and the names lines are needed, not the series.
    if (nombre.empty() || !fExisteArchivo(nombre) || !fLeerPrimerasLineas(nombre, 5, lineas)) {
        pMensaje(fTexto(aportaciones ? 1569 : 1570) + "\n" + nombre + deDonde, Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1353));
        return;
    }
    if (lineas.size() < 5) {
        pMensaje(fTexto(1353) + ": " + nombre, Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
        return;
    }
    // The count, as the series readers take it.
    std::int16_t n = 0;
    std::string_view campo;
    if (!apo::fLeerCantidadSeries(lineas[3], n, campo)) {
        pMensaje(fTexto(1353) + ": " + nombre + "\n" + fTexto(1870) + nombre + "\n" + fTexto(1875) +
                     apo::fEsperabaCantidadSeries(campo) + ".",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
        return;
    }
    // The items between double quotes, or between apostrophes when the line's
    // quote is one, or between TABs in a line without quotes, as the series
    // readers take them; the first two are not series names.
    std::vector<std::string> items;
    const std::string& linea = lineas[4];
    const char comilla = fComillaLineaNombres(linea) == '\'' ? '\'' : '"';
    std::size_t p = 0;
    if (linea.find_first_of("\"'") == std::string::npos) {
        while (static_cast<long>(items.size()) < n + 2 && p < linea.size()) {
            p = linea.find_first_not_of('\t', p);
            if (p == std::string::npos) break;
            const auto b = std::min(linea.find('\t', p), linea.size());
            items.push_back(linea.substr(p, b - p));
            p = b;
        }
    }
    while (static_cast<long>(items.size()) < n + 2) {
        auto a = linea.find(comilla, p);
        if (a == std::string::npos) break;
        auto b = linea.find(comilla, a + 1);
        if (b == std::string::npos) break;
        items.push_back(linea.substr(a + 1, b - a - 1));
        p = b + 1;
    }
    nombres.redim(n);
    for (long i = 1; i <= n; ++i) {
        if (static_cast<long>(items.size()) >= i + 2) {
            std::string s = items[static_cast<std::size_t>(i + 1)];
            s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
            nombres[i] = s;
        }
    }
    numSeries = static_cast<std::int16_t>(n);
}

}  // namespace

void pLeerNombresSeriesDe(const std::string& ruta, std::int16_t& numSeries, Arreglo<std::string>& nombres) {
    std::string r = ruta;
    pLeerSeries(r, true, numSeries, nombres);
}

void pLeerNombresSeries() {
    pLeerSeries(gArchAportaciones, true, gNumSeriesApo, gNombresSeriesApo, &gOrigenSeries[1]);
    pLeerSeries(gArchEvaporacion, false, gNumSeriesEvapo, gNombresSeriesEvapo, &gOrigenSeries[2]);
}

}  // namespace velk
