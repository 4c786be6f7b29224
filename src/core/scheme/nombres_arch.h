#pragma once
// The case's file names and the menu states that follow from them.
//
// `pSetearNombresArch` derives every case file name from the case folder and the
// case mode, fills the tables behind the viewer menus and the result loaders, blanks
// every name whose file is not on disk and ends with `fHabilitarMenus`, which works
// out the enabled, visible and checked states of the scheme window's menus and of
// the main window's tool bar buttons. The windows apply that state; the core keeps
// the last one in `gEstadoMenus`.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/base/arreglo.h"
#include "core/case/tablas.h"

namespace velk {

// The states the windows apply. Keys are the object names of the scheme window's
// menu items ("mnuArchVer", "mnuVerArchDatos(3)") and, for the main window's tool
// bars, the bar and the button key ("Toolbar1.VerIndicadores",
// "Tgrafico.Graficar.Flujos"). An item not in a map keeps its state.
struct EstadoMenus {
    std::map<std::string, bool> habilitado;
    std::map<std::string, bool> visible;
    // The item of the model menu `mnuEjeProg` that made the current results (1, 2, 4
    // to 7; 0 none): the others of 1, 2, 4 to 7 lose their check mark. Nothing when
    // the marks stay as they are.
    std::optional<std::int16_t> modeloMarcado;

    bool fHabilitado(const std::string& clave) const {
        auto it = habilitado.find(clave);
        return it != habilitado.end() && it->second;
    }
    bool operator==(const EstadoMenus&) const = default;
};

struct TablasNombresArch {
    std::string gArchMarcaRiesgo;  // "Riesgo.txt"
    std::string gArchMarcaEval;    // "RezoZuv.txt"
    std::string gArchValRec;       // "DatosValRec.txt"
    std::string gArchEcuaPrecio;   // "EcuaPrecio.txt"
    std::string gArchDatAdi;       // "DatAdi.txt"
    // Risk result tables.
    std::string gArchRiesgoDemandas;
    std::string gArchRiesgoDemanda2;
    std::string gArchRiesgoEmbalses;
    std::string gArchRiesgoEmbalse2;

    // The data-file viewer (0..11) and the result-file viewer (0..7). Empty: no such
    // file. (The result and series tables `gArchivosPrn` are in core/case/tablas.h.)
    ArregloFijo<std::string, 11> gArchVerDatos;
    ArregloFijo<std::string, 7> gArchVerResultados;
    // The risk result tables found on disk (Demandas.rsk, Demanda2.rsk, Embalses.rsk,
    // Embalse2.rsk), empty when missing.
    std::array<std::string, 4> gRiesgoExiste;

    EstadoMenus gEstadoMenus;

    bool operator==(const TablasNombresArch&) const = default;
};

extern TablasNombresArch gTablasNombresArch;

inline auto& gArchMarcaRiesgo = gTablasNombresArch.gArchMarcaRiesgo;
inline auto& gArchMarcaEval = gTablasNombresArch.gArchMarcaEval;
inline auto& gArchValRec = gTablasNombresArch.gArchValRec;
inline auto& gArchEcuaPrecio = gTablasNombresArch.gArchEcuaPrecio;
inline auto& gArchDatAdi = gTablasNombresArch.gArchDatAdi;
inline auto& gArchRiesgoDemandas = gTablasNombresArch.gArchRiesgoDemandas;
inline auto& gArchRiesgoDemanda2 = gTablasNombresArch.gArchRiesgoDemanda2;
inline auto& gArchRiesgoEmbalses = gTablasNombresArch.gArchRiesgoEmbalses;
inline auto& gArchRiesgoEmbalse2 = gTablasNombresArch.gArchRiesgoEmbalse2;
inline auto& gArchVerDatos = gTablasNombresArch.gArchVerDatos;
inline auto& gArchVerResultados = gTablasNombresArch.gArchVerResultados;
inline auto& gRiesgoExiste = gTablasNombresArch.gRiesgoExiste;
inline auto& gEstadoMenus = gTablasNombresArch.gEstadoMenus;

void pReiniciarNombresArch();

// True when the name is not empty and an ordinary file of that name exists.
bool fExisteArchivoCaso(const std::string& ruta);

// The fixed name of entry `entrada` of the per-class result tables `gArchivosPrn`
// that the models write: 3 to 9 in an optimisation case, 3 to 20 in a simulation
// case (12 is the inflow file, named by the case); nothing for any other entry.
const char* fNombreTablaPrn(long entrada, bool opti);

// The fixed names of the case's files in its folder ("Datos.dat", "ArchOpVelk.txt",
// "ControlVelk.txt", "derivu.avz"), as each is on disk when it exists with another
// letter case.
void pNombresFijos();

// Sets every case file name and the viewer tables from `gCarpetaCaso` and `gModo`,
// blanks the names of missing files, then runs `fHabilitarMenus`.
void pSetearNombresArch();

// Works out the menu and tool bar states from the tables and the element counts,
// sets `gRiesgoExiste`, keeps the state in `gEstadoMenus`, hands it to the window's
// applier and answers it.
EstadoMenus fHabilitarMenus();

// The scheme window installs what applies the states (empty: nobody).
void pUsarAplicadorMenus(std::function<void(const EstadoMenus&)> aplicador);
// Hands `gEstadoMenus` to the applier again (after a single item changed).
void pAplicarEstadoMenus();

}  // namespace velk
