#include "core/scheme/nombres_arch.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/cadenas.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"

namespace velk {

TablasNombresArch gTablasNombresArch;

namespace {

std::function<void(const EstadoMenus&)> gAplicadorMenus;

// The names in the case folder (in the order the folder lists them), read once while
// the file names are set: a fixed name is looked for among them (with its own letter
// case first, then with any), and whether a file of the folder is there is answered
// from them, without asking the file system again for every name.
struct ListadoCarpeta {
    bool leido = false;
    bool valido = false;  // the folder could be listed
    std::vector<std::string> nombres;
    std::vector<bool> regulares;  // each name is a regular file (or a link to one)

    void pLeer() {
        if (leido) return;
        leido = true;
        std::error_code ec;
        std::filesystem::directory_iterator it(std::filesystem::path(gCarpetaCaso), ec), fin;
        if (ec) return;
        for (; !ec && it != fin; it.increment(ec)) {
            std::error_code ecTipo;
            nombres.push_back(it->path().filename().string());
            regulares.push_back(it->is_regular_file(ecTipo));
        }
        valido = !ec;
    }
    // The position of a name with its own letter case; -1 when it is not there.
    long fPosicion(std::string_view nombre) const {
        for (std::size_t k = 0; k < nombres.size(); ++k)
            if (nombres[k] == nombre) return static_cast<long>(k);
        return -1;
    }
};
ListadoCarpeta* gListado = nullptr;

// The case folder followed by a fixed name, as the file is on disk when it exists
// with another letter case.
std::string F(const char* nombre) {
    if (gCarpetaCaso.empty()) return std::string(nombre);
    if (!gListado) return fRutaEnCarpeta(gCarpetaCaso, nombre);
    gListado->pLeer();
    if (!gListado->valido) {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(gCarpetaCaso) / nombre, ec)) return gCarpetaCaso + nombre;
    } else if (gListado->fPosicion(nombre) >= 0) {
        return gCarpetaCaso + nombre;
    }
    const std::string buscado = fMinusculasAscii(nombre);
    for (const auto& n : gListado->nombres)
        if (fMinusculasAscii(n) == buscado) return gCarpetaCaso + n;
    return gCarpetaCaso + nombre;
}

// A series file named by a name that is no full path lies in the case folder.
void pPrefijarCarpeta(std::string& nombre) { nombre = fRutaDeCaso(nombre, gCarpetaCaso, ReglaNombre::ComoEscrito); }

// In an optimisation case, the entry of the series file of an inflow of the case.
bool fEsSerieDeAportacion(long k) {
    return k > gAportacionesReservadas && k <= static_cast<long>(gAportacionesReservadas) + gNumAportaciones;
}

}  // namespace

void pReiniciarNombresArch() { gTablasNombresArch = TablasNombresArch{}; }

void pUsarAplicadorMenus(std::function<void(const EstadoMenus&)> aplicador) { gAplicadorMenus = std::move(aplicador); }

void pAplicarEstadoMenus() {
    if (gAplicadorMenus) gAplicadorMenus(gEstadoMenus);
}

bool fExisteArchivoCaso(const std::string& ruta) {
    if (ruta.empty()) return false;
    // A file right in the listed case folder.
    if (gListado && gListado->valido && !gCarpetaCaso.empty() && ruta.size() > gCarpetaCaso.size() &&
        ruta.compare(0, gCarpetaCaso.size(), gCarpetaCaso) == 0 && gCarpetaCaso.back() == '/' &&
        ruta.find('/', gCarpetaCaso.size()) == std::string::npos) {
        const long k = gListado->fPosicion(std::string_view(ruta).substr(gCarpetaCaso.size()));
        return k >= 0 && gListado->regulares[static_cast<std::size_t>(k)];
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(ruta), ec);
}

const char* fNombreTablaPrn(long entrada, bool opti) {
    static const char* const kOpti[] = {"Embalses.prn", "Demandas.prn", "Conducci.prn", "Evapo.prn",
                                        "Retornos.prn", "Pcacu.prn",    "Rnbombac.prn"};
    static const char* const kSim[] = {"Embalses.prn", "Embfilt.prn",  "Conduc1.prn",  "Conduc2.prn",  "Cond2fil.prn",
                                       "Conduc3.prn",  "Cond3fil.prn", "Conduc4.prn",  "Conduc5.prn",  nullptr,
                                       "Demandas.prn", "Centrals.prn", "recartf.prn",  "Pcacu.prn",    "Rnbombac.prn",
                                       "Bombad.prn",   "Retornos.prn", "TomasDem.prn"};
    if (opti) return entrada >= 3 && entrada <= 9 ? kOpti[entrada - 3] : nullptr;
    return entrada >= 3 && entrada <= 20 ? kSim[entrada - 3] : nullptr;
}

void pNombresFijos() {
    gArchDatos = fRutaEnCarpeta(gCarpetaCaso, "Datos.dat");
    gArchOpciones = fRutaEnCarpeta(gCarpetaCaso, "ArchOpVelk.txt");
    gArchControl = fRutaEnCarpeta(gCarpetaCaso, "ControlVelk.txt");
    gArchDerivu = fRutaEnCarpeta(gCarpetaCaso, "derivu.avz");
}

void pSetearNombresArch() {
    ListadoCarpeta listado;
    gListado = &listado;
    struct Fin {
        ~Fin() { gListado = nullptr; }
    } fin;
    const bool opti = gModo == "Opti";
    // 1, 2: data files.
    gArchDatos = F(opti ? "DatosO.dat" : "Datos.dat");
    gArchMarcaRiesgo = F("Riesgo.txt");
    gArchMarcaEval = F("RezoZuv.txt");
    if (!gCarpetaCaso.empty()) {
        gArchValRec = F("DatosValRec.txt");
        gArchEcuaPrecio = F("EcuaPrecio.txt");
        gArchDatAdi = F("DatAdi.txt");
        if (gArchRiesgo.empty() && gArchFisico.size() > 3)
            gArchRiesgo = gArchFisico.substr(0, gArchFisico.size() - 3) + "rsk";
        if (gArchVolIniEmb.empty()) gArchVolIniEmb = F("VolIniEmb.rsk");
        gArchOpciones = F("ArchOpVelk.txt");
    }

    // 3: the data-file viewer.
    pPrefijarCarpeta(gArchAportaciones);
    pPrefijarCarpeta(gArchEvaporacion);
    gArchVerDatos[0] = F("Datos.dat");
    gArchVerDatos[1] = gArchDatAdi;
    gArchVerDatos[2] = F("ArchOpVelk.txt");
    gArchVerDatos[3] = gArchFisico;
    gArchVerDatos[4] = gArchEcuaPrecio;
    gArchVerDatos[5] = gArchValRec;
    gArchVerDatos[6] = gArchRiesgo;
    gArchVerDatos[7] = gArchVolIniEmb;
    gArchVerDatos[8] = gArchAportaciones;
    gArchVerDatos[9] = gArchEvaporacion;
    gArchVerDatos[10] = gArchCostos;
    gArchVerDatos[11] = gArchDerivu;

    // 4, 5: result files.
    if (gArchSalAnu.empty()) gArchSalAnu = F("SalANU.wri");
    if (gArchSalRes.empty()) gArchSalRes = F("SalRES.wri");
    if (opti) {
        gArchSalAnu = F("Result.opt");
        gArchSalRes = F("Resumen.opt");
    }
    gArchControl = F("ControlVelk.txt");
    gArchVerResultados[0] = gArchControl;
    gArchVerResultados[1] = gArchSalAnu;
    gArchVerResultados[2] = gArchSalRes;
    gArchVerResultados[3] = F("TodoPRN.wri");
    gArchVerResultados[4] = F("SalVEe.wri");
    gArchVerResultados[5] = F("SalVMR.wri");
    gArchVerResultados[6] = F("SalVMe.wri");
    gArchVerResultados[7] = F("SalDifBM.wri");

    // 6, 7: missing files are blanked.
    // A ":" is an ordinary character of a name here ("cuenca:2026"): every name is
    // looked up on disk.
    for (long j = 0; j <= 11; ++j)
        if (!fExisteArchivoCaso(gArchVerDatos[j])) gArchVerDatos[j].clear();
    for (long j = 0; j <= 7; ++j)
        if (!fExisteArchivoCaso(gArchVerResultados[j])) gArchVerResultados[j].clear();

    // 8: the result and series tables.
    gArchivosPrn[1] = gArchVerResultados[4];
    gArchivosPrn[2] = gArchVerResultados[5];
    gArchivosPrn[29] = gArchVerResultados[6];
    gArchivosPrn[30] = gArchVerResultados[3];
    if (opti) {
        for (long k = 3; k <= 9; ++k) gArchivosPrn[k] = F(fNombreTablaPrn(k, true));
        // The inflow series files end at the first empty entry after the inflows'
        // own; an inflow keeps the name it has, so that a save writes it again.
        bool vacio = false;
        for (long k = 11; k <= 20; ++k) {
            if (fEsSerieDeAportacion(k)) continue;
            if (gArchivosPrn[k].empty()) vacio = true;
            if (vacio) gArchivosPrn[k].clear();
        }
    } else {
        for (long k = 3; k <= 20; ++k) gArchivosPrn[k] = k == 12 ? gArchAportaciones : F(fNombreTablaPrn(k, false));
        gArchRiesgoDemandas = F("Demandas.rsk");
        gArchRiesgoDemanda2 = F("Demanda2.rsk");
        gArchRiesgoEmbalses = F("Embalses.rsk");
        gArchRiesgoEmbalse2 = F("Embalse2.rsk");
    }
    // 9.
    for (long k = 1; k <= 30; ++k)
        if (!gArchivosPrn[k].empty() && !(opti && fEsSerieDeAportacion(k)) && !fExisteArchivoCaso(gArchivosPrn[k]))
            gArchivosPrn[k].clear();

    fHabilitarMenus();
}

namespace {

std::string fItem(const char* menu, long i) { return std::string(menu) + "(" + std::to_string(i) + ")"; }

// The model code in the first line of the all-results chart table.
std::optional<std::int16_t> fModeloDeResultados(const std::string& ruta) {
    if (std::filesystem::path(ruta).filename().string() != "TodoPRN.wri") return std::nullopt;
    std::vector<std::string> lineas;
    if (!fLeerLineas(ruta, lineas) || lineas.empty()) return std::nullopt;
    const std::string& l = lineas[0];
    std::string codigo;
    auto de = l.find("de ");
    if (de != std::string::npos)
        codigo = l.substr(de + 3, 2);
    else if (l.size() > 2)
        codigo = l.substr(2, 2);
    if (codigo == "SP") return 1;
    if (codigo == "OP") return 2;
    if (codigo == "Ev") return 4;
    if (codigo == "ME") return 5;
    if (codigo == "OE") return 6;
    if (codigo == "SE") return 7;
    return 0;
}

}  // namespace

EstadoMenus fHabilitarMenus() {
    EstadoMenus m;
    auto& h = m.habilitado;
    const bool opti = gModo == "Opti";

    // 1, 2: the result viewer.
    gArchVerDatos[3] = gArchFisico;
    for (long j = 0; j <= 7; ++j) {
        bool existe = fExisteArchivoCaso(gArchVerResultados[j]);
        if (!existe) gArchVerResultados[j].clear();
        h[fItem("mnuVerArchResultados", j)] = existe;
    }
    auto res = [&](long j) { return h[fItem("mnuVerArchResultados", j)]; };
    // 3.
    h["mnuVerResultUsos"] = res(2);
    h["Toolbar1.VerIndicadores"] = res(2);
    h["mnuResAnuales"] = res(1);
    h["mnuResResumidos"] = res(2);
    h["mnuResTodo"] = res(3);
    // 4, 5: the data viewer.
    for (long j = 0; j <= 11; ++j) {
        bool existe = fExisteArchivoCaso(gArchVerDatos[j]);
        if (!existe) gArchVerDatos[j].clear();
        h[fItem("mnuVerArchDatos", j)] = existe;
    }
    m.visible[fItem("mnuVerArchDatos", 10)] = !opti;
    m.visible[fItem("mnuVerArchDatos", 11)] = !opti;
    h["mnuArchVer"] = h[fItem("mnuVerArchDatos", 3)];
    // 6: risk tables.
    const std::string* riesgo[] = {&gArchRiesgoDemandas, &gArchRiesgoDemanda2, &gArchRiesgoEmbalses,
                                   &gArchRiesgoEmbalse2};
    bool algunRiesgo = false;
    for (int k = 0; k < 4; ++k) {
        gRiesgoExiste[k].clear();
        if (fExisteArchivoCaso(*riesgo[k])) {
            auto hallado = fBuscarEnCarpeta(std::filesystem::path(*riesgo[k]).parent_path(),
                                            std::filesystem::path(*riesgo[k]).filename().string());
            gRiesgoExiste[k] =
                hallado ? hallado->filename().string() : std::filesystem::path(*riesgo[k]).filename().string();
            algunRiesgo = true;
        }
    }
    h["mnuResGraficosRiesgo"] = algunRiesgo;
    // 7, 8: result charts.
    h["mnuResGraficosFlu"] = res(3);
    h["mnuResGraficosEco"] = res(4);
    h["mnuResGraficosPVM"] = res(6);
    h["mnuResGraficosVM"] = res(5);
    bool graficos = res(3) || res(4) || res(5) || res(6);
    h["mnuBarraGrafico"] = graficos;
    h["Toolbar1.BarraGraficos"] = graficos;
    // 9, 3: priorities.
    long prioridades = long{gNumTomas} + gNumEmbalses + gNumCentrales + gNumCondu1 + (opti ? gNumUsos : 0);
    h["mnuVerPrioridades"] = prioridades > 1;
    h["Toolbar1.VerPrioridades"] = prioridades > 1;
    // 10: economic properties.
    long elementos = long{gNumCondu1} + gNumCondu2 + gNumCondu3 + gNumCondu4 + gNumCondu5 + gNumEmbalses +
                     gNumAportaciones + gNumUsos + gNumCentrales + gNumRecargas + gNumAcuiferos + gNumBombeos +
                     gNumRetornos;
    h["mnuDefPropEco"] = elementos > 1;
    h["Toolbar1.PropEconomicas"] = elementos > 1;
    // 11.
    h["mnuEditarAlarmas"] = !opti && gModo == "Sim" && gNumEmbalses >= 1;
    // 12.
    h["mnuResGraficosFluCrear"] = opti ? (!gArchivosPrn[4].empty() || !gArchivosPrn[5].empty())
                                       : (!gArchivosPrn[5].empty() || !gArchivosPrn[13].empty());
    // 13: the chart kinds of "Graficar".
    h["Tgrafico.Graficar.Flujos"] = res(3);
    h["Tgrafico.Graficar.Economicos"] = res(4);
    h["Tgrafico.Graficar.EconomicosVM"] = res(6);
    h["Tgrafico.Graficar.ValorRecurso"] = res(5);
    const char* claves[] = {"EstadoUsos", "ProbUsos", "EstadoEmb", "ProbEmb"};
    for (int k = 0; k < 4; ++k)
        if (!gRiesgoExiste[k].empty()) h[std::string("Tgrafico.Graficar.") + claves[k]] = true;
    // 14: the search bar.
    bool busqueda = long{gNumUsos} + gNumCondu1 + gNumNudos > 0;
    h["mnuBarraHerr2"] = busqueda;
    h["Toolbar1.BarraBusqueda"] = busqueda;
    // 15: the model of the current results.
    if (!gArchVerResultados[3].empty()) m.modeloMarcado = fModeloDeResultados(gArchVerResultados[3]);

    gEstadoMenus = m;
    if (gAplicadorMenus) gAplicadorMenus(m);
    return m;
}

}  // namespace velk
