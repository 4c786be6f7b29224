// Random sequences of the scheme window's commands on the program's own cases, each
// record compared after every save and reopening with a model of what the planner
// did. The model knows elements by their names, never by their numbers: it says to
// which network node each element is joined, which demand each intake serves, and
// which elements exist. Every command that moves numbers (deleting a line, an element
// or a node, renumbering, a type change, a conversion) must leave the records naming
// the same elements as the model does.
//
// A failing sequence prints its seed, the steps it took and what differed; the steps
// are replayed by running the test with that seed alone (VELK_SECUENCIA=seed).
// Where the program chooses among what the planner allowed (the intake node a demand
// takes from its intakes in a conversion), the model takes what it chose from those.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/dialogs/transfer/toma.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/edicion.h"
#include "core/scheme/elementos.h"
#include "core/scheme/modos.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/renumerar.h"
#include "core/scheme/trazado.h"
#include "core/session/abrir.h"
#include "core/session/convertir_caso.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

using Par = std::pair<std::string, std::string>;

// The plain node being placed is made final in its dialog.
bool gNudoFinalPedido = false;

// What the planner did, by names. An empty name: joined to nothing.
struct Modelo {
    std::string modo;
    std::map<std::string, int> red;                  // network node: 1 plain, 2 reservoir, 4 final
    std::map<std::string, std::string> vertidos;     // reservoir: its spill node (simulation)
    std::map<std::string, std::pair<int, Par>> conductos;  // conduit: type, start and end
    std::map<std::string, Par> recargas;             // recharge: node, aquifer
    std::map<std::string, Par> bombeos;              // pumping: aquifer, node
    std::map<std::string, Par> tomas;                // intake (simulation): demand, node
    std::map<std::string, std::string> volumenes;    // intake (simulation): its annual volume
    std::map<std::string, std::string> usos;         // demand: its intake node (optimisation)
    std::map<std::string, std::string> retornos;     // return: node
    std::map<std::string, std::string> aportaciones; // inflow: node
    std::map<std::string, Par> centrales;            // plant: intake node, discharge node
    std::map<std::string, std::string> pies;         // plant: reservoir at its foot
    std::set<std::string> acuiferos;

    // Every record naming network node `n` names nothing (the node was deleted).
    void pOlvidarNudo(const std::string& n) {
        const auto quitar = [&n](std::string& s) {
            if (s == n) s.clear();
        };
        for (auto& [k, v] : vertidos) quitar(v);
        for (auto& [k, c] : conductos) quitar(c.second.first), quitar(c.second.second);
        for (auto& [k, p] : recargas) quitar(p.first);
        for (auto& [k, p] : bombeos) quitar(p.second);
        for (auto& [k, p] : tomas) quitar(p.second);
        for (auto& [k, v] : usos) quitar(v);
        for (auto& [k, v] : retornos) quitar(v);
        for (auto& [k, v] : aportaciones) quitar(v);
        for (auto& [k, p] : centrales) quitar(p.first), quitar(p.second);
        for (auto& [k, v] : pies) quitar(v);
    }
    // Whether some record names network node `n`.
    bool fNombraNudo(const std::string& n) const {
        Modelo m = *this;
        m.pOlvidarNudo(n);
        return !(m.vertidos == vertidos && m.conductos == conductos && m.recargas == recargas &&
                 m.bombeos == bombeos && m.tomas == tomas && m.usos == usos && m.retornos == retornos &&
                 m.aportaciones == aportaciones && m.centrales == centrales && m.pies == pies);
    }
};

// Each difference between two models, one line each.
template <class M>
void pDiferencias(const std::string& que, const M& esperado, const M& leido, std::vector<std::string>& r,
                  const std::function<std::string(const typename M::mapped_type&)>& texto) {
    for (const auto& [k, v] : esperado) {
        const auto it = leido.find(k);
        if (it == leido.end()) r.push_back(que + " \"" + k + "\" lost (expected " + texto(v) + ")");
        else if (!(it->second == v))
            r.push_back(que + " \"" + k + "\": expected " + texto(v) + ", read " + texto(it->second));
    }
    for (const auto& [k, v] : leido)
        if (!esperado.count(k)) r.push_back(que + " \"" + k + "\" appeared: " + texto(v));
}

std::string fTextoPar(const Par& p) { return "[" + p.first + " -> " + p.second + "]"; }
std::string fTextoNombre(const std::string& s) { return "[" + s + "]"; }

std::vector<std::string> fDiferencias(const Modelo& esperado, const Modelo& l) {
    // A simulation case's records join nothing where they join a final node.
    Modelo e = esperado;
    if (e.modo == "Sim")
        for (const auto& [n, tipo] : esperado.red)
            if (tipo == 4) e.pOlvidarNudo(n);
    std::vector<std::string> r;
    if (e.modo != l.modo) r.push_back("mode " + e.modo + " read " + l.modo);
    pDiferencias<std::map<std::string, int>>("network node", e.red, l.red, r,
                                             [](int k) { return "kind " + std::to_string(k); });
    if (e.modo == "Sim")
        pDiferencias<std::map<std::string, std::string>>("spill of reservoir", e.vertidos, l.vertidos, r, fTextoNombre);
    pDiferencias<std::map<std::string, std::pair<int, Par>>>(
        "conduit", e.conductos, l.conductos, r,
        [](const std::pair<int, Par>& c) { return "type " + std::to_string(c.first) + " " + fTextoPar(c.second); });
    pDiferencias<std::map<std::string, Par>>("recharge", e.recargas, l.recargas, r, fTextoPar);
    pDiferencias<std::map<std::string, Par>>("pumping", e.bombeos, l.bombeos, r, fTextoPar);
    pDiferencias<std::map<std::string, Par>>("intake (demand, node)", e.tomas, l.tomas, r, fTextoPar);
    pDiferencias<std::map<std::string, std::string>>("annual volume of intake", e.volumenes, l.volumenes, r, fTextoNombre);
    pDiferencias<std::map<std::string, std::string>>("demand", e.usos, l.usos, r, fTextoNombre);
    pDiferencias<std::map<std::string, std::string>>("return", e.retornos, l.retornos, r, fTextoNombre);
    pDiferencias<std::map<std::string, std::string>>("inflow", e.aportaciones, l.aportaciones, r, fTextoNombre);
    pDiferencias<std::map<std::string, Par>>("plant (intake, discharge)", e.centrales, l.centrales, r, fTextoPar);
    pDiferencias<std::map<std::string, std::string>>("reservoir at the foot of plant", e.pies, l.pies, r,
                                                     fTextoNombre);
    for (const auto& a : e.acuiferos)
        if (!l.acuiferos.count(a)) r.push_back("aquifer \"" + a + "\" lost");
    for (const auto& a : l.acuiferos)
        if (!e.acuiferos.count(a)) r.push_back("aquifer \"" + a + "\" appeared");
    return r;
}

// An intake's annual volume as the file keeps it.
std::string fVolumen(double v) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(3);
    o << v;
    return o.str();
}

// The records of the open case as names. A network node is named by its label; a
// record's node number is the model node of that number (in a simulation case the
// final nodes have none: a record joined to one reads as joined to nothing).
// Two records of one class under one name are a duplicate.
Modelo fLeerRegistros(std::vector<std::string>& problemas) {
    Modelo m;
    m.modo = gModo;
    const bool sim = gModo == "Sim";
    std::map<long, std::string> nudo, embalse;
    std::map<long, std::string> porIndice;
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        if (gClaseNudo[i] != 10) continue;
        const std::int16_t j = gNroNudoEnClase[i];
        const int tipo = gTipoNudoRed(0, j);
        const std::string& nombre = gEtiqNudoTexto[i];
        if (!m.red.emplace(nombre, tipo).second) problemas.push_back("two network nodes named \"" + nombre + "\"");
        const long numero = sim ? fNudoModeloDeRed(j) : j;
        if (numero > 0) nudo[numero] = nombre;
        if (tipo == 2) {
            const std::string registro = fNombreRegistro(2, i);
            if (registro != nombre)
                problemas.push_back("reservoir node \"" + nombre + "\" has the record of \"" + registro + "\"");
        }
    }
    const auto n = [&nudo](long k) -> std::string {
        if (k == 0) return "";
        const auto it = nudo.find(k);
        return it != nudo.end() ? it->second : "#" + std::to_string(k);
    };
    const auto poner = [&problemas](auto& mapa, const std::string& clase, const std::string& nombre, auto valor) {
        if (!mapa.emplace(nombre, valor).second) problemas.push_back("two " + clase + " named \"" + nombre + "\"");
    };
    for (long e = 1; e <= gNumEmbalses; ++e) {
        if (sim) poner(m.vertidos, "reservoirs", gEmbalses[e].nombre, n(gEmbalses[e].nudoVertido));
        if (n(gEmbalses[e].nudo) != gEmbalses[e].nombre)
            problemas.push_back("reservoir \"" + gEmbalses[e].nombre + "\" stands on node " + n(gEmbalses[e].nudo));
    }
    const auto conductos = [&](const auto& tabla, long cuenta, int tipo) {
        for (long k = 1; k <= cuenta; ++k)
            poner(m.conductos, "conduits", tabla[k].nombre,
                  std::pair<int, Par>{tipo, {n(tabla[k].nudoInicial), n(tabla[k].nudoFinal)}});
    };
    conductos(gCondu1, gNumCondu1, 1);
    conductos(gCondu2, gNumCondu2, 2);
    conductos(gCondu3, gNumCondu3, 3);
    conductos(gCondu4, gNumCondu4, 4);
    conductos(gCondu5, gNumCondu5, 5);
    const auto acuifero = [](long k) -> std::string {
        if (k == 0) return "";
        return k >= 1 && k <= gNumAcuiferos ? gAcuiferos[k].nombre : "#" + std::to_string(k);
    };
    for (long k = 1; k <= gNumAcuiferos; ++k)
        if (!m.acuiferos.insert(gAcuiferos[k].nombre).second)
            problemas.push_back("two aquifers named \"" + gAcuiferos[k].nombre + "\"");
    for (long k = 1; k <= gNumRecargas; ++k)
        poner(m.recargas, "recharges", gRecargas[k].nombre, Par{n(gRecargas[k].nudoToma), acuifero(gRecargas[k].acuifero)});
    for (long k = 1; k <= gNumBombeos; ++k)
        poner(m.bombeos, "pumpings", gBombeos[k].nombre, Par{acuifero(gBombeos[k].acuifero), n(gBombeos[k].nudoEntrega)});
    for (long d = 1; d <= gNumUsos; ++d) {
        const tUso& u = gUsos[d];
        poner(m.usos, "demands", u.nombre, sim ? std::string() : n(u.nudoTomaOpt));
        if (sim)
            for (long k = 1; k <= u.numTomas; ++k) {
                poner(m.tomas, "intakes", u.tomas[k].nombre, Par{u.nombre, n(u.tomas[k].nudoToma)});
                m.volumenes[u.tomas[k].nombre] = fVolumen(u.tomas[k].volAnual);
            }
    }
    for (long k = 1; k <= gNumRetornos; ++k) poner(m.retornos, "returns", gRetornos[k].nombre, n(gRetornos[k].nudoEntrega));
    for (long k = 1; k <= gNumAportaciones; ++k)
        poner(m.aportaciones, "inflows", gAportaciones[k].nombre, n(gAportaciones[k].nudoEntrada));
    for (long k = 1; k <= gNumCentrales; ++k) {
        poner(m.centrales, "plants", gCentrales[k].nombre, Par{n(gCentrales[k].nudoToma), n(gCentrales[k].nudoDescarga)});
        poner(m.pies, "plants", gCentrales[k].nombre, n(gCentrales[k].embalsePie));
    }
    return m;
}

// The drawing as names: each drawn line must join what the model says its element
// is joined to (a line of a record of its own by that record, a line of an element
// by the element on its symbol end).
void pCompararDibujo(const Modelo& m, std::vector<std::string>& r) {
    const auto nombre = [](long i) { return i >= 1 && i <= gNumNudosDibujo ? gEtiqNudoTexto[i] : std::string("?"); };
    for (long l = 1; l <= gNumLineasDibujo; ++l) {
        const std::int16_t c = gClaseLinea[l];
        const long a = gMzInciLineasDibujo(1, l), b = gMzInciLineasDibujo(2, l);
        const std::string registro = fNombreRegistro(1, l);
        const std::string linea = "drawn line " + std::to_string(l) + " (class " + std::to_string(c) + " number " +
                                  std::to_string(gNroLineaEnClase[l]) + ", \"" + gEtiqLineaTexto[l] + "\")";
        const auto comparar = [&](const std::string& que, const std::string& esperado, const std::string& dibujado) {
            if (esperado != dibujado)
                r.push_back(linea + ": " + que + " joined to [" + esperado + "] in the records, drawn to [" + dibujado + "]");
        };
        if (c >= 1 && c <= 5) {
            const auto it = m.conductos.find(registro);
            if (it == m.conductos.end()) {
                r.push_back(linea + " draws no conduit of the records (\"" + registro + "\")");
                continue;
            }
            if (it->second.first != c) r.push_back(linea + ": its conduit is of type " + std::to_string(it->second.first));
            if (registro != gEtiqLineaTexto[l]) r.push_back(linea + " draws conduit \"" + registro + "\"");
        } else if (c == 6) {
            const auto it = m.retornos.find(nombre(a));
            if (it != m.retornos.end()) comparar("return \"" + nombre(a) + "\"", it->second, nombre(b));
        } else if (c == 9) {
            const auto it = m.aportaciones.find(nombre(a));
            if (it != m.aportaciones.end()) comparar("inflow \"" + nombre(a) + "\"", it->second, nombre(b));
        } else if (c == 11) {
            const auto it = m.centrales.find(nombre(b));
            if (it != m.centrales.end()) comparar("plant \"" + nombre(b) + "\"", it->second.first, nombre(a));
        } else if (c == 12) {
            const auto it = m.centrales.find(nombre(a));
            if (it != m.centrales.end()) comparar("plant \"" + nombre(a) + "\"", it->second.second, nombre(b));
        } else if (c == 10 && gModo == "Sim") {
            const TomaEnUso t = fTomaDeLinea(l);
            if (t.uso == 0) {
                r.push_back(linea + " draws no intake");
                continue;
            }
            const std::string toma = gUsos[t.uso].tomas[t.posicion].nombre;
            if (toma != gEtiqLineaTexto[l]) r.push_back(linea + " draws intake \"" + toma + "\"");
        }
    }
}

struct Semilla {
    unsigned semilla;
    int caso;  // 0 the demonstration case, 1 without "Canal Alto"'s line, 2 without "Toma Azud"'s, 3 the optimisation
               // sample, 4 and 5 those with a record of every line class no line draws and elements
               // without their connections (`pPrepararSinLineas`, `pQuitarConexiones`)
};

class Secuencias : public prueba::PruebaSesion {
protected:
    void TearDown() override {
        for (const auto& [tipo, clase, red] : registrados) pRegistrarDialogoElemento(tipo, clase, red, {});
        PruebaSesion::TearDown();
    }

    // The dialog of every new element names it with a name no element had: the
    // planner's own name, which the model follows.
    void pRegistrarDialogos() {
        const auto registrar = [this](std::int16_t tipo, std::int16_t clase, std::int16_t red) {
            registrados.push_back({tipo, clase, red});
            pRegistrarDialogoElemento(tipo, clase, red, [this](ElementoNuevo& e) {
                e.nombre = "E" + std::to_string(++nombres);
                pEscribirRegistroNuevo(e);
                return true;
            });
        };
        for (std::int16_t c : {1, 2, 3, 4, 5, 7, 8}) registrar(1, c, 0);
        pRegistrarDialogoToma();
        for (std::int16_t c : {3, 5, 6, 7, 8}) registrar(2, c, 0);
        registrar(2, 10, 2);
        // The plain node's dialog stores through its transfer, as "nudo" or, when the
        // sequence places a final node, as "nudo final".
        registrados.push_back({2, 10, 1});
        pRegistrarDialogoElemento(2, 10, 1, [this](ElementoNuevo& e) {
            e.nombre = "E" + std::to_string(++nombres);
            FormNudo f;
            f.TBnombre.pCargarTexto(e.nombre);
            f.OBazud.elegida = gNudoFinalPedido ? 2 : 0;
            const std::string modo = gModoDialogo;
            gModoDialogo = "Agregar";
            // "Aceptar" checks the kind chosen first; refused, the planner cancels.
            if (!fRevisarTipoNudo(gNroNudoEnClase[e.indice], f)) {
                gModoDialogo = modo;
                return false;
            }
            if (gModo == "Opti") pFormAoptNudo(gNroNudoEnClase[e.indice], f);
            else pFormAFISNudo(gNroNudoEnClase[e.indice], f);
            gModoDialogo = modo;
            gEtiqNudoTexto[e.indice] = e.nombre;
            gModificado = -1;
            return true;
        });
    }

    // The case at `rhs` with a record of every line class that no line draws: in the
    // demonstration case a conduit of each type ("Canal Alto", "Río Frío", "Tramo Medio"
    // and one of type 4 and of type 5 drawn and saved), a recharge, a pumping and an
    // intake ("Toma Azud"), and a conduit and a pumping into the final node ("Río
    // Bajo"); in the optimisation sample "Canal Alto". Their rows are then lost from the
    // file.
    void pPrepararSinLineas(const fs::path& rhs, bool opti) {
        std::vector<std::string> filas = {"Canal Alto"};
        // Named apart from the elements a sequence makes.
        nombres = 900;
        if (!opti) {
            pReiniciarCaso();
            const auto abierto = fAbrirCaso(rhs.string());
            ASSERT_TRUE(abierto.exito) << abierto.mensaje;
            pSetearNombresArch();
            const auto nudo = [](const std::string& n) {
                for (long i = 1; i <= gNumNudosDibujo; ++i)
                    if (gEtiqNudoTexto[i] == n) return i;
                return 0L;
            };
            const struct {
                const char* desde;
                const char* hasta;
                std::int16_t clase;
            } lineas[] = {{"Confluencia", "Azud de la Vega", 4},
                          {"Embalse La Peña", "Azud de la Vega", 5},
                          {"Azud de la Vega", "Acuífero de la Vega", 7},
                          {"Acuífero de la Vega", "Confluencia", 8},
                          {"Acuífero de la Vega", "Desembocadura", 8}};
            for (const auto& l : lineas) {
                ASSERT_EQ(prueba::fTrazarLineaPrueba(nudo(l.desde), nudo(l.hasta), l.clase == 5 ? 1 : l.clase),
                          ResultadoLinea::Completada)
                    << l.desde << " -> " << l.hasta << "\n" << fMostrados();
                if (l.clase == 5) {
                    pSeleccionar(1, gNumLineasDibujo);
                    ASSERT_TRUE(pCambiarTipoCondu(gNumLineasDibujo, 5)) << fMostrados();
                    ASSERT_EQ(gClaseLinea[gNumLineasDibujo], 5);
                }
                filas.push_back(gEtiqLineaTexto[gNumLineasDibujo]);
            }
            interaccion.pLimpiar();
            ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
            pReiniciarCaso();
            filas.insert(filas.end(), {"Río Frío", "Tramo Medio", "Toma Azud", "Río Bajo"});
        }
        for (const auto& f : filas) prueba::pQuitarLineaDibujada(rhs, f);
        interaccion.pLimpiar();
    }

    // The intake's dialog stores through its transfer in "Agregar", as its "Aceptar"
    // does (a simulation case; an optimisation case stores no intake): a new intake
    // starts empty, a pasted one with the copied intake's values.
    void pRegistrarDialogoToma() {
        registrados.push_back({1, 10, 0});
        pRegistrarDialogoElemento(1, 10, 0, [this](ElementoNuevo& e) {
            e.nombre = "E" + std::to_string(++nombres);
            if (gModo != "Sim") {
                pEscribirRegistroNuevo(e);
                return true;
            }
            FormToma f;
            pListasToma(f);
            if (e.copiaDe != 0) {
                pFISaFormToma(e.copiaDe, f);
            } else {
                pElegirIndicadorToma(f, 0);
                pElegirRetornoToma(f, 0);
            }
            f.TBnombre.pCargarTexto(e.nombre);
            const std::string modo = gModoDialogo;
            gModoDialogo = "Agregar";
            pFormAFISToma(e.numero, f);
            gModoDialogo = modo;
            if (e.indice >= 1) gEtiqLineaTexto[e.indice] = e.nombre;
            gModificado = -1;
            return true;
        });
    }

    std::string fMostrados() const {
        std::string r;
        for (const auto& m : interaccion.mostrados) r += "  message: " + m.texto + "\n";
        return r;
    }

    // One sequence; answers what went wrong (empty when nothing did).
    std::string fCorrer(const Semilla& s, int pasos);

    std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>> registrados;
    long nombres = 0;
};

// The model of the planner's commands, and the commands themselves.
class Corrida {
public:
    Corrida(InteraccionGuionada& i, const fs::path& r, unsigned semilla) : interaccion(i), ruta(r), azar(semilla) {}

    InteraccionGuionada& interaccion;
    fs::path ruta;
    std::mt19937 azar;
    Modelo m;
    // The model as the last save wrote it.
    Modelo guardado;
    // Demands whose intake node a conversion chooses among these.
    std::map<std::string, std::set<std::string>> candidatos;
    std::vector<std::string> pasos;
    std::vector<std::string> fallos;
    long colocados = 0;
    int conversiones = 0;

    long fAzar(long n) { return n <= 1 ? 0 : std::uniform_int_distribution<long>(0, n - 1)(azar); }
    template <class V>
    auto fElegir(const V& v) {
        return v[static_cast<std::size_t>(fAzar(static_cast<long>(v.size())))];
    }
    void pPaso(const std::string& p) { pasos.push_back(p); }
    void pFallo(const std::string& f) { fallos.push_back(f); }

    static std::string fNombre(long nudo) { return gEtiqNudoTexto[nudo]; }
    static bool fEsRed(long i) { return gClaseNudo[i] == 10; }
    static int fTipoRed(long i) { return gTipoNudoRed(0, gNroNudoEnClase[i]); }
    // Drawn nodes of a drawing class (10: network nodes).
    static std::vector<long> fNudos(std::int16_t clase) {
        std::vector<long> r;
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (gClaseNudo[i] == clase) r.push_back(i);
        return r;
    }
    static std::vector<long> fLineas(const std::function<bool(std::int16_t)>& clase) {
        std::vector<long> r;
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (clase(gClaseLinea[l])) r.push_back(l);
        return r;
    }
    static bool fTieneLinea(long nudo) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gMzInciLineasDibujo(1, l) == nudo || gMzInciLineasDibujo(2, l) == nudo) return true;
        return false;
    }
    static bool fTieneLineaDeClase(long nudo, std::int16_t clase) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == clase && (gMzInciLineasDibujo(1, l) == nudo || gMzInciLineasDibujo(2, l) == nudo))
                return true;
        return false;
    }
    std::string fDescribir(long l) const {
        return "line \"" + gEtiqLineaTexto[l] + "\" (class " + std::to_string(gClaseLinea[l]) + ", " +
               fNombre(gMzInciLineasDibujo(1, l)) + " -> " + fNombre(gMzInciLineasDibujo(2, l)) + ")";
    }

    // Whether a drawn line of a class `clase` takes has the label `k`.
    static bool fLineaDe(const std::function<bool(std::int16_t)>& clase, const std::string& k) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (clase(gClaseLinea[l]) && gEtiqLineaTexto[l] == k) return true;
        return false;
    }
    // Whether a drawn line of class `c` has its start (`extremo` 1) or end (2) on the
    // node labelled `k`.
    static bool fLineaEn(std::int16_t c, int extremo, const std::string& k) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == c && fNombre(gMzInciLineasDibujo(extremo, l)) == k) return true;
        return false;
    }
    static bool fConducto(std::int16_t c) { return c >= 1 && c <= 5; }
    // The elements of the model whose record names network node `n` while the drawing
    // has no line that gives it that node: such a node is not deleted.
    std::set<std::string> fSinLineaNombran(const std::string& n) const {
        std::set<std::string> r;
        for (const auto& [k, c] : m.conductos)
            if ((c.second.first == n || c.second.second == n) && !fLineaDe(fConducto, k)) r.insert(k);
        for (const auto& [k, p] : m.recargas)
            if (p.first == n && !fLineaDe([](std::int16_t c) { return c == 7; }, k)) r.insert(k);
        for (const auto& [k, p] : m.bombeos)
            if (p.second == n && !fLineaDe([](std::int16_t c) { return c == 8; }, k)) r.insert(k);
        if (m.modo == "Sim")
            for (const auto& [k, p] : m.tomas)
                if (p.second == n && !fLineaDe([](std::int16_t c) { return c == 10; }, k)) r.insert(k);
        if (m.modo == "Opti")
            for (const auto& [k, v] : m.usos)
                if (v == n && !fLineaEn(10, 2, k)) r.insert(k);
        for (const auto& [k, v] : m.retornos)
            if (v == n && !fLineaEn(6, 1, k)) r.insert(k);
        for (const auto& [k, v] : m.aportaciones)
            if (v == n && !fLineaEn(9, 1, k)) r.insert(k);
        for (const auto& [k, p] : m.centrales)
            if ((p.first == n && !fLineaEn(11, 2, k)) || (p.second == n && !fLineaEn(12, 1, k))) r.insert(k);
        return r;
    }
    // The recharges and pumpings of the model with no drawn line that name aquifer
    // `n`: such an aquifer is not deleted.
    std::set<std::string> fSinLineaAlAcuifero(const std::string& n) const {
        std::set<std::string> r;
        for (const auto& [k, p] : m.recargas)
            if (p.second == n && !fLineaDe([](std::int16_t c) { return c == 7; }, k)) r.insert(k);
        for (const auto& [k, p] : m.bombeos)
            if (p.first == n && !fLineaDe([](std::int16_t c) { return c == 8; }, k)) r.insert(k);
        return r;
    }
    // The final nodes of the model.
    int fFinales() const {
        int r = 0;
        for (const auto& [k, tipo] : m.red) r += tipo == 4 ? 1 : 0;
        return r;
    }
    bool fEsFinalEnSimulacion(const std::string& n) const {
        const auto it = m.red.find(n);
        return m.modo == "Sim" && it != m.red.end() && it->second == 4;
    }
    // The fields of a simulation case's records with no drawn line that its file keeps
    // as none at a final node, where they name none or a final node, each with its
    // record's name: the end of a conduit, a pumping, a return, an inflow and a plant's
    // discharge, the node of a recharge and an intake; with `tambien`, where they name
    // that node too.
    void pCadaFinalSinLinea(const std::function<void(const std::string&, std::string&)>& f,
                            const std::string& tambien = {}) {
        if (m.modo != "Sim") return;
        const auto visitar = [&](const std::string& k, std::string& v, bool linea) {
            if (!linea && (v.empty() || fEsFinalEnSimulacion(v) || (!tambien.empty() && v == tambien))) f(k, v);
        };
        for (auto& [k, c] : m.conductos) visitar(k, c.second.second, fLineaDe(fConducto, k));
        for (auto& [k, p] : m.recargas) visitar(k, p.first, fLineaDe([](std::int16_t c) { return c == 7; }, k));
        for (auto& [k, p] : m.bombeos) visitar(k, p.second, fLineaDe([](std::int16_t c) { return c == 8; }, k));
        for (auto& [k, p] : m.tomas) visitar(k, p.second, fLineaDe([](std::int16_t c) { return c == 10; }, k));
        for (auto& [k, v] : m.retornos) visitar(k, v, fLineaEn(6, 1, k));
        for (auto& [k, v] : m.aportaciones) visitar(k, v, fLineaEn(9, 1, k));
        for (auto& [k, p] : m.centrales) visitar(k, p.second, fLineaEn(12, 1, k));
    }
    // The records of line class `c` with no drawn line that join `a` to `b` as a line
    // of class `c` from `a` to `b` would: a line drawn so takes one of them. A
    // simulation case's record whose end is a final node joins nothing once saved
    // (the model has it as such, or at a final node): a line drawn to a final node
    // takes it. `dudoso` tells a start at a final node.
    std::set<std::string> fSinLineaEntre(std::int16_t c, const std::string& a, const std::string& b, bool& dudoso) const {
        std::set<std::string> r;
        dudoso = fEsFinalEnSimulacion(a);
        const Par par{a, b};
        const auto junta = [&](const Par& x) {
            return x == par || (x.first == a && fEsFinalEnSimulacion(b) && (x.second.empty() || fEsFinalEnSimulacion(x.second)));
        };
        for (const auto& [k, x] : m.conductos)
            if (fConducto(c) && x.first == c && junta(x.second) && !fLineaDe(fConducto, k)) r.insert(k);
        for (const auto& [k, x] : m.recargas)
            if (c == 7 && x == par && !fLineaDe([](std::int16_t q) { return q == 7; }, k)) r.insert(k);
        for (const auto& [k, x] : m.bombeos)
            if (c == 8 && junta(x) && !fLineaDe([](std::int16_t q) { return q == 8; }, k)) r.insert(k);
        if (m.modo == "Sim")
            for (const auto& [k, x] : m.tomas)
                if (c == 10 && x == Par{b, a} && !fLineaDe([](std::int16_t q) { return q == 10; }, k)) r.insert(k);
        return r;
    }
    // The class and the two elements of a record of the model with no drawn line
    // (unchanged when there is none).
    void pLineaDeUnoSinLinea(std::int16_t& c, long& a, long& b) {
        std::vector<std::tuple<std::int16_t, std::string, std::string>> v;
        for (const auto& [k, x] : m.conductos)
            if (!fLineaDe(fConducto, k)) v.emplace_back(x.first, x.second.first, x.second.second);
        for (const auto& [k, x] : m.recargas)
            if (!fLineaDe([](std::int16_t q) { return q == 7; }, k)) v.emplace_back(7, x.first, x.second);
        for (const auto& [k, x] : m.bombeos)
            if (!fLineaDe([](std::int16_t q) { return q == 8; }, k)) v.emplace_back(8, x.first, x.second);
        if (m.modo == "Sim")
            for (const auto& [k, x] : m.tomas)
                if (!fLineaDe([](std::int16_t q) { return q == 10; }, k)) v.emplace_back(10, x.second, x.first);
        if (v.empty()) return;
        const auto [clase, desde, hasta] = fElegir(v);
        const auto nudo = [](const std::string& n) {
            for (long i = 1; i <= gNumNudosDibujo; ++i)
                if (!n.empty() && gEtiqNudoTexto[i] == n) return i;
            return 0L;
        };
        // An end a simulation file kept as none: a final node.
        long fin = nudo(hasta);
        if (fin == 0 && hasta.empty() && m.modo == "Sim" && clase != 7 && clase != 10)
            for (long i : fNudos(10))
                if (fTipoRed(i) == 4) fin = i;
        if (nudo(desde) == 0 || fin == 0) return;
        c = clase, a = nudo(desde), b = fin;
    }
    bool fEsRegistroDeLinea(std::int16_t c, const std::string& k) const {
        if (fConducto(c)) return m.conductos.count(k) != 0;
        if (c == 7) return m.recargas.count(k) != 0;
        if (c == 8) return m.bombeos.count(k) != 0;
        return c == 10 && m.modo == "Sim" && m.tomas.count(k) != 0;
    }

    // The model follows a line of class `c` drawn (or re-joined) from `a` to `b`.
    void pUnir(std::int16_t c, const std::string& etiqueta, long a, long b) {
        const std::string na = fNombre(a), nb = fNombre(b);
        if (c >= 1 && c <= 5) m.conductos[etiqueta] = {c, {na, nb}};
        else if (c == 6) m.retornos[na] = nb;
        else if (c == 7) m.recargas[etiqueta] = {na, nb};
        else if (c == 8) m.bombeos[etiqueta] = {na, nb};
        else if (c == 9) m.aportaciones[na] = nb;
        else if (c == 11) m.centrales[nb].first = na;
        else if (c == 12) m.centrales[na].second = nb;
        else if (c == 10) {
            if (m.modo == "Sim") {
                m.tomas[etiqueta] = {nb, na};
                // A new intake's record starts empty.
                m.volumenes.emplace(etiqueta, fVolumen(0));
            }
            else m.usos[nb] = na;
        }
    }

    // The connection of an element of every kind deleted: a return's, an inflow's and
    // a plant's discharge (simulation), a demand's intake line (optimisation).
    void pQuitarConexiones() {
        const auto primera = [](std::int16_t clase, int extremo, const std::string& n) {
            for (long l = 1; l <= gNumLineasDibujo; ++l)
                if (gClaseLinea[l] == clase && fNombre(gMzInciLineasDibujo(extremo, l)) == n) return l;
            return 0L;
        };
        std::vector<long> lineas = {primera(6, 1, "Retorno Vega"), primera(9, 1, "Arroyo Claro")};
        if (m.modo == "Sim") lineas.push_back(primera(12, 1, "Central El Salto"));
        else lineas.push_back(primera(10, 2, "Abastecimiento Villanueva"));
        // From the last, so that the earlier indexes stand.
        std::sort(lineas.rbegin(), lineas.rend());
        for (long l : lineas)
            if (l == 0 || !fBorrarLinea(l)) pFallo("an element's connection to delete was not found or not deleted");
    }

    // --- Commands ---

    void pColocar() {
        struct Opcion {
            std::int16_t clase, red;
            const char* que;
        };
        std::vector<Opcion> o = {{10, 1, "plain node"}, {10, 2, "reservoir"}, {10, 4, "final node"}, {5, 0, "demand"},
                                 {6, 0, "return"}, {8, 0, "inflow"}};
        if (m.modo == "Sim") o.insert(o.end(), {{3, 0, "plant"}, {7, 0, "aquifer"}});
        const Opcion e = fElegir(o);
        ++colocados;
        const double x = 700 + 40 * (colocados % 8), y = 60 + 45 * (colocados / 8 % 16);
        OpcionesNuevoElemento op;
        op.preguntarAntesDeNudo = true;
        // A second final node in a simulation case is refused while a record with no
        // line keeps none for the first (or names it: the save writes none), the
        // message naming them: none could tell which of the two it names.
        std::set<std::string> alFinal;
        if (e.red == 4 && fFinales() >= 1) pCadaFinalSinLinea([&](const std::string& k, std::string&) { alFinal.insert(k); });
        interaccion.pLimpiar();
        // A final node is a plain node whose dialog chooses "nudo final".
        gNudoFinalPedido = e.red == 4;
        const long i = fColocarNudo(x, y, e.clase, e.red == 4 ? std::int16_t{1} : e.red, op);
        gNudoFinalPedido = false;
        const std::string mensajes = fMensajesMostrados();
        interaccion.pLimpiar();
        if (i == 0) {
            pPaso(std::string("place a ") + e.que + ": refused" + mensajes);
            if (e.red == 4 && alFinal.empty()) pFallo("a final node placed was refused, though no record without its line keeps none");
            for (const auto& k : alFinal)
                if (mensajes.find("\"" + k + "\"") == std::string::npos)
                    pFallo("the refusal of a final node placed does not name \"" + k + "\"");
            return;
        }
        const std::string n = fNombre(i);
        pPaso(std::string("place a ") + e.que + " \"" + n + "\"");
        if (!alFinal.empty()) {
            std::string t;
            for (const auto& k : alFinal) t += " \"" + k + "\"";
            pFallo("a second final node was placed while records with no line keep none for the first:" + t);
        }
        pNuevoNudo(e.clase, e.red, n, "");
    }
    void pNuevoNudo(std::int16_t clase, int red, const std::string& n, const std::string& copiado) {
        switch (clase) {
            case 10:
                m.red[n] = red;
                if (red == 2) m.vertidos[n] = "";
                break;
            case 3:
                m.centrales[n] = {};
                // The reservoir at the plant's foot is copied with the plant's data.
                m.pies[n] = copiado.empty() ? "" : m.pies[copiado];
                break;
            case 5: m.usos[n] = ""; break;
            case 6: m.retornos[n] = ""; break;
            case 7: m.acuiferos.insert(n); break;
            // The inflow's entry node is copied with its record, as the record holds
            // it: as the last save wrote it, or as its line showed when it went.
            case 8: {
                const auto it = guardado.aportaciones.find(copiado);
                m.aportaciones[n] = it != guardado.aportaciones.end() ? it->second : "";
                guardado.aportaciones[n] = m.aportaciones[n];
                break;
            }
            default: break;
        }
    }

    // The classes a line may be drawn in from node a to node b, as the pop-up offers.
    void pTrazar() {
        struct Opcion {
            std::int16_t clase;
            std::vector<long> desde, hasta;
        };
        const auto red = fNudos(10);
        std::vector<Opcion> o;
        o.push_back({1, red, red});
        if (m.modo == "Sim")
            for (std::int16_t c : {2, 3, 4, 5}) o.push_back({c, red, red});
        o.push_back({6, fNudos(6), red});
        o.push_back({9, fNudos(8), red});
        o.push_back({10, red, fNudos(5)});
        if (m.modo == "Sim") {
            o.push_back({7, red, fNudos(7)});
            o.push_back({8, fNudos(7), red});
            o.push_back({9, red, fNudos(3)});
            o.push_back({9, fNudos(3), red});
        }
        Opcion e = fElegir(o);
        if (e.desde.empty() || e.hasta.empty()) return;
        long a = fElegir(e.desde), b = fElegir(e.hasta);
        // Sometimes the planner draws the line of a record that has none, as the
        // refused deletion of a node it names advises.
        if (fAzar(3) == 0) {
            pLineaDeUnoSinLinea(e.clase, a, b);
            // A conduit's, now and then in another conduit type: a type change then
            // asks whether the line takes that conduit.
            if (m.modo == "Sim" && fConducto(e.clase) && fAzar(2) == 0)
                e.clase = static_cast<std::int16_t>(e.clase % 4 + 1);
        }
        if (a == b) return;
        bool dudoso = false;
        const std::set<std::string> sinLinea = fSinLineaEntre(e.clase, fNombre(a), fNombre(b), dudoso);
        pReiniciarTrazado();
        const std::int16_t pedida = e.clase;
        ResultadoLinea r = fPulsacionLinea(a, [pedida](const ArregloFijo<bool, 10>& of) {
            return of[pedida] ? pedida : std::int16_t{0};
        });
        if (r == ResultadoLinea::Iniciada) r = fPulsacionLinea(b, {});
        if (r != ResultadoLinea::Completada) {
            pReiniciarTrazado();
            pPaso("draw class " + std::to_string(pedida) + " " + fNombre(a) + " -> " + fNombre(b) + ": not drawn");
            return;
        }
        const long l = gNumLineasDibujo;
        pPaso("draw " + fDescribir(l));
        // A line drawn where records with no line stand takes one of them; any other
        // is a new element.
        const std::string& tomado = gEtiqLineaTexto[l];
        if (!sinLinea.empty() && !sinLinea.count(tomado) && !dudoso) {
            std::string t;
            for (const auto& k : sinLinea) t += " \"" + k + "\"";
            pFallo("the line drawn did not take a record with no line between its elements:" + t);
        }
        if (sinLinea.empty() && !dudoso && fEsRegistroDeLinea(gClaseLinea[l], tomado))
            pFallo("the line drawn took \"" + tomado + "\", which its elements do not join");
        pUnir(gClaseLinea[l], tomado, a, b);
    }

    // The copy of a node or a line pasted; a pasted line is then joined by dragging
    // both its ends onto nodes its class takes.
    void pPegar() {
        const bool nudo = fAzar(2) == 0;
        if (nudo) {
            std::vector<long> v;
            for (long i = 1; i <= gNumNudosDibujo; ++i) {
                const std::int16_t c = gClaseNudo[i];
                if ((c == 10 && fTipoRed(i) != 4) || c == 5 || c == 6 || c == 8 || ((c == 3 || c == 7) && m.modo == "Sim"))
                    v.push_back(i);
            }
            if (v.empty()) return;
            const long s = fElegir(v);
            const std::string copiado = fNombre(s);
            const std::int16_t clase = gClaseNudo[s];
            const int red = clase == 10 ? fTipoRed(s) : 0;
            pSeleccionar(2, s);
            pCopiarElemento(true);
            ++colocados;
            const long n = fPegarElemento(700 + 40 * (colocados % 8), 60 + 45 * (colocados / 8 % 16));
            if (n == 0) {
                pPaso("paste \"" + copiado + "\": refused");
                return;
            }
            pPaso("copy \"" + copiado + "\" and paste it as \"" + fNombre(n) + "\"");
            pNuevoNudo(clase, red, fNombre(n), copiado);
            return;
        }
        const auto v = fLineas([this](std::int16_t c) {
            return (c >= 1 && c <= 5) || c == 7 || c == 8 || (c == 10 && m.modo == "Sim");
        });
        if (v.empty()) return;
        const long s = fElegir(v);
        const std::string copiado = gEtiqLineaTexto[s];
        const std::int16_t c = gClaseLinea[s];
        pSeleccionar(1, s);
        pCopiarElemento(true);
        const long l = fPegarElemento(0, 0);
        if (l == 0) {
            pPaso("paste line \"" + copiado + "\": refused");
            return;
        }
        const auto red = fNudos(10);
        std::vector<long> desde = red, hasta = red;
        if (c == 7) hasta = fNudos(7);
        if (c == 8) desde = fNudos(7);
        if (c == 10) hasta = fNudos(5);
        const long a = desde.empty() ? 0 : fElegir(desde), b = hasta.empty() ? 0 : fElegir(hasta);
        interaccion.pLimpiar();
        if (a == 0 || b == 0 || a == b || !fSoltarExtremoLinea(l, 1, a) || !fSoltarExtremoLinea(l, 6, b)) {
            // Not joined: the pasted line goes again.
            pPaso("paste line \"" + copiado + "\" as \"" + gEtiqLineaTexto[l] + "\", not joined, deleted");
            pSeleccionar(1, l);
            if (!pBorrarElemento()) pFallo("a pasted line that was not joined could not be deleted");
            return;
        }
        pPaso("copy line \"" + copiado + "\", paste it and join it: " + fDescribir(l));
        // A pasted intake copies the copied one's volume.
        if (c == 10) m.volumenes[gEtiqLineaTexto[l]] = m.volumenes[copiado];
        pUnir(c, gEtiqLineaTexto[l], a, b);
    }

    // The model forgets line l's own record (the line is deleted). The element of a
    // line of its own whose line went (deleted, or its element end dragged away) keeps
    // the node the line showed: the model has it already, and the record holds it
    // now (an inflow's record, which a paste copies, too).
    void pSinLinea(std::int16_t c, const std::string& a, const std::string& b) {
        const auto guardadoDe = [](const auto& mapa, const std::string& k) {
            const auto it = mapa.find(k);
            return it != mapa.end() ? it->second : typename std::decay_t<decltype(mapa)>::mapped_type{};
        };
        if (c == 9 && m.aportaciones.count(a)) guardado.aportaciones[a] = m.aportaciones[a];
        if (c == 10) {
            m.usos[b] = guardadoDe(guardado.usos, b);
            // An optimisation demand still drawn by other intake lines takes its node
            // from one of them, as the save chooses, unless one starts at its node.
            std::set<std::string> otras;
            for (long l = 1; l <= gNumLineasDibujo; ++l)
                if (gClaseLinea[l] == 10 && fNombre(gMzInciLineasDibujo(2, l)) == b)
                    otras.insert(fNombre(gMzInciLineasDibujo(1, l)));
            if (!otras.empty() && !otras.count(m.usos[b])) candidatos[b] = otras;
            else candidatos.erase(b);
        }
    }

    bool fBorrarLinea(long l) {
        const std::string d = fDescribir(l);
        const std::string a = fNombre(gMzInciLineasDibujo(1, l)), b = fNombre(gMzInciLineasDibujo(2, l));
        const std::int16_t c = gClaseLinea[l];
        const std::string e = gEtiqLineaTexto[l];
        pSeleccionar(1, l);
        if (!fComandoBorrar()) {
            pPaso("delete " + d + ": refused");
            return false;
        }
        pPaso("delete " + d);
        if (c >= 1 && c <= 5) m.conductos.erase(e);
        else if (c == 7) m.recargas.erase(e);
        else if (c == 8) m.bombeos.erase(e);
        else if (c == 10 && m.modo == "Sim") m.tomas.erase(e), m.volumenes.erase(e);
        else pSinLinea(c, a, b);
        return true;
    }

    void pBorrarLinea() {
        const auto v = fLineas([](std::int16_t c) { return c >= 1 && c <= 12; });
        if (!v.empty()) fBorrarLinea(fElegir(v));
    }

    // A node (an element, or a network node), with its lines first or alone.
    void pBorrarNudo(bool red) {
        std::vector<long> v;
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if ((gClaseNudo[i] == 10) == red && gClaseNudo[i] >= 3 && gClaseNudo[i] <= 10) v.push_back(i);
        if (v.empty()) return;
        const std::string n = fNombre(fElegir(v));
        const bool conLineas = fAzar(3) != 0;
        if (conLineas) {
            for (;;) {
                long i = 0;
                for (long k = 1; k <= gNumNudosDibujo; ++k)
                    if (gEtiqNudoTexto[k] == n) i = k;
                long l = 0;
                for (long k = 1; k <= gNumLineasDibujo && l == 0; ++k)
                    if (gMzInciLineasDibujo(1, k) == i || gMzInciLineasDibujo(2, k) == i) l = k;
                if (l == 0 || !fBorrarLinea(l)) break;
            }
        }
        long i = 0;
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gEtiqNudoTexto[k] == n) i = k;
        const std::int16_t clase = gClaseNudo[i];
        const bool lineas = fTieneLinea(i);
        // A network node is refused while a record with no drawn line names it (and
        // a simulation case's final node always).
        const std::set<std::string> nombran =
            clase == 10 ? fSinLineaNombran(n) : clase == 7 ? fSinLineaAlAcuifero(n) : std::set<std::string>{};
        const bool finalSim = clase == 10 && fEsFinalEnSimulacion(n);
        pSeleccionar(2, i);
        interaccion.pLimpiar();
        const int modificado = gModificado;
        if (!fComandoBorrar()) {
            std::string mensajes;
            for (const auto& msj : interaccion.mostrados)
                if (msj.texto != fTexto(1738) + "\r" + fTexto(1739)) mensajes += " \"" + msj.texto + "\"";
            pPaso("delete node \"" + n + "\"" + (lineas ? " (lines on it)" : "") + ": refused" + mensajes);
            // An optimisation case deletes only its last demand.
            if (!lineas && clase != 10 && !(clase == 5 && m.modo == "Opti") && nombran.empty())
                pFallo("deleting \"" + n + "\", an element without lines, was refused");
            // An aquifer that a recharge or pumping with no drawn line names is refused,
            // naming them.
            if (!lineas && clase == 7)
                for (const auto& k : nombran)
                    if (mensajes.find("\"" + k + "\"") == std::string::npos)
                        pFallo("the refusal to delete aquifer \"" + n + "\" does not name \"" + k + "\"");
            if (!lineas && clase == 10 && !finalSim) {
                if (nombran.empty()) pFallo("deleting network node \"" + n + "\", which no record without its line names, was refused");
                for (const auto& k : nombran)
                    if (mensajes.find("\"" + k + "\"") == std::string::npos)
                        pFallo("the refusal to delete \"" + n + "\" does not name \"" + k + "\"");
            }
            if (gModificado != modificado) pFallo("the refused deletion of \"" + n + "\" marked the case modified");
            return;
        }
        pPaso("delete node \"" + n + "\"");
        if (lineas) pFallo("\"" + n + "\" was deleted with lines on it");
        if (!nombran.empty()) {
            std::string t;
            for (const auto& k : nombran) t += " \"" + k + "\"";
            pFallo((clase == 10 ? "network node \"" : "aquifer \"") + n + "\" was deleted while records with no line name it:" + t);
        }
        switch (clase) {
            case 10:
                m.red.erase(n);
                m.vertidos.erase(n);
                m.pOlvidarNudo(n);
                guardado.pOlvidarNudo(n);
                break;
            case 3: m.centrales.erase(n), m.pies.erase(n); break;
            case 5:
                m.usos.erase(n);
                // Its intakes that no line draws go with it.
                for (auto it = m.tomas.begin(); it != m.tomas.end();) {
                    if (it->second.first == n) m.volumenes.erase(it->first);
                    it = it->second.first == n ? m.tomas.erase(it) : std::next(it);
                }
                break;
            case 6: m.retornos.erase(n); break;
            case 7:
                m.acuiferos.erase(n);
                for (auto& [k, p] : m.recargas)
                    if (p.second == n) p.second.clear();
                for (auto& [k, p] : m.bombeos)
                    if (p.first == n) p.first.clear();
                break;
            case 8: m.aportaciones.erase(n); break;
            default: break;
        }
    }

    void pRenumerar() {
        std::vector<std::int16_t> clases;
        for (std::int16_t c = kClaseAcuiferos; c <= kClaseUsos; ++c)
            if (fElementosDeClase(c) >= 2) clases.push_back(c);
        if (clases.empty()) return;
        const std::int16_t c = fElegir(clases);
        const std::int16_t total = fElementosDeClase(c);
        std::vector<std::int16_t> v(static_cast<std::size_t>(total));
        for (std::int16_t k = 0; k < total; ++k) v[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k + 1);
        std::shuffle(v.begin(), v.end(), azar);
        // Sometimes the planner names only the first few.
        const std::int16_t n = fAzar(4) == 0 ? static_cast<std::int16_t>(1 + fAzar(total)) : total;
        Arreglo<std::int16_t> orden(n);
        std::string texto;
        for (std::int16_t k = 1; k <= n; ++k) {
            orden[k] = v[static_cast<std::size_t>(k - 1)];
            texto += " " + std::to_string(orden[k]);
        }
        interaccion.pLimpiar();
        const bool hecho = pRenumerarClase(c, n, orden);
        pPaso("renumber class " + std::to_string(c) + " in the order" + texto + (hecho ? "" : ": refused"));
        std::string mensajes;
        for (const auto& msj : interaccion.mostrados) mensajes += " \"" + msj.texto + "\"";
        if (!hecho) pFallo("renumbering class " + std::to_string(c) + " was refused:" + mensajes);
        else if (!mensajes.empty()) pFallo("renumbering class " + std::to_string(c) + " showed" + mensajes);
        interaccion.pLimpiar();
    }

    void pCambiarTipo() {
        if (m.modo != "Sim") return;
        const auto v = fLineas([](std::int16_t c) { return c >= 1 && c <= 5; });
        if (v.empty()) return;
        long l = fElegir(v);
        std::int16_t t = static_cast<std::int16_t>(1 + fAzar(5));
        if (t == gClaseLinea[l]) t = static_cast<std::int16_t>(t % 5 + 1);
        // Mostly, where one stands, a change that would take a conduit with no line.
        if (fAzar(3) != 0) {
            std::vector<std::pair<long, std::int16_t>> tomas;
            for (long x : v)
                for (std::int16_t k = 1; k <= 5; ++k) {
                    bool d = false;
                    if (k != gClaseLinea[x] &&
                        !fSinLineaEntre(k, fNombre(gMzInciLineasDibujo(1, x)), fNombre(gMzInciLineasDibujo(2, x)), d)
                             .empty())
                        tomas.emplace_back(x, k);
                }
            if (!tomas.empty()) std::tie(l, t) = fElegir(tomas);
        }
        const std::string d = fDescribir(l), e = gEtiqLineaTexto[l];
        bool dudoso = false;
        const std::set<std::string> sinLinea =
            fSinLineaEntre(t, fNombre(gMzInciLineasDibujo(1, l)), fNombre(gMzInciLineasDibujo(2, l)), dudoso);
        pSeleccionar(1, l);
        // A record of that type with no line between the line's elements: the planner
        // is asked whether the line takes it, and answers either way.
        const Respuesta respuesta = fAzar(2) == 0 ? Respuesta::Si : Respuesta::No;
        interaccion.pLimpiar();
        interaccion.respuestas.push_back(respuesta);
        const bool hecho = pCambiarTipoCondu(l, t);
        bool preguntado = false;
        for (const auto& msj : interaccion.mostrados) preguntado = preguntado || msj.botones == Botones::SiNo;
        const std::string dicho = preguntado ? (respuesta == Respuesta::Si ? " (take: yes)" : " (take: no)") : "";
        interaccion.pLimpiar();
        if (preguntado && sinLinea.empty() && !dudoso) pFallo("changing " + d + " asked to take a record");
        if (!preguntado && !sinLinea.empty() && !dudoso) pFallo("changing " + d + " took no record without asking");
        if (!hecho) {
            pPaso("change " + d + " to type " + std::to_string(t) + dicho + ": refused");
            if (!(preguntado && respuesta == Respuesta::No && t == 5)) pFallo("changing " + d + " was refused");
            return;
        }
        pPaso("change " + d + " to type " + std::to_string(t) + dicho + ": \"" + gEtiqLineaTexto[l] + "\"");
        // Yes: the line takes that record and its own record goes. No: the plain change.
        if (gEtiqLineaTexto[l] != e && sinLinea.count(gEtiqLineaTexto[l])) {
            if (!preguntado || respuesta != Respuesta::Si) pFallo("the line took a record it was not given");
            m.conductos.erase(e);
            pUnir(gClaseLinea[l], gEtiqLineaTexto[l], gMzInciLineasDibujo(1, l), gMzInciLineasDibujo(2, l));
            return;
        }
        if (preguntado && respuesta == Respuesta::Si) pFallo("the line took no record after a yes");
        m.conductos[e].first = t;
    }

    // A line end dropped on another node: mostly one its class takes, else any.
    void pArrastrar() {
        const auto v = fLineas([](std::int16_t c) { return c >= 1 && c <= 12; });
        if (v.empty()) return;
        const long l = fElegir(v);
        const std::int16_t c = gClaseLinea[l];
        const std::int16_t punto = fAzar(2) == 0 ? 1 : 6;
        const long actual = gMzInciLineasDibujo(punto == 1 ? 1 : 2, l);
        std::vector<long> destinos;
        if (fAzar(5) == 0) {
            for (long i = 1; i <= gNumNudosDibujo; ++i) destinos.push_back(i);
        } else {
            const std::int16_t clase = gClaseNudo[actual];
            for (long i : fNudos(clase))
                // An element takes one line of the class of its own lines.
                if (clase == 10 || !fTieneLineaDeClase(i, c)) destinos.push_back(i);
        }
        destinos.erase(std::remove(destinos.begin(), destinos.end(), actual), destinos.end());
        if (destinos.empty()) return;
        const long nudo = fElegir(destinos);
        const std::string d = fDescribir(l), e = gEtiqLineaTexto[l];
        const std::string hacia = fNombre(nudo);
        interaccion.pLimpiar();
        if (!fSoltarExtremoLinea(l, punto, nudo)) {
            pPaso("drag " + std::string(punto == 1 ? "start" : "end") + " of " + d + " onto \"" + hacia + "\": refused");
            return;
        }
        pPaso("drag " + std::string(punto == 1 ? "start" : "end") + " of " + d + " onto \"" + hacia + "\"");
        // The element the line leaves keeps its record as if its line were deleted.
        const bool deElemento = (c == 6 || c == 9 || c == 12) ? punto == 1 : (c == 11 || (c == 10 && m.modo == "Opti")) && punto == 6;
        if (deElemento) pSinLinea(c, fNombre(punto == 1 ? actual : gMzInciLineasDibujo(1, l)), fNombre(punto == 6 ? actual : gMzInciLineasDibujo(2, l)));
        pUnir(c, e, gMzInciLineasDibujo(1, l), gMzInciLineasDibujo(2, l));
    }

    // A plain node made final, or a final node made plain, in its dialog: in a
    // simulation case refused while a record with no drawn line names it, the message
    // naming them; sometimes saved and changed back. The planner makes final only a
    // node that no drawn line starts at, as a line is drawn from none.
    void pCambiarTipoNudo() {
        std::vector<long> v;
        for (long i : fNudos(10)) {
            bool salen = false;
            for (long l = 1; l <= gNumLineasDibujo; ++l) salen = salen || gMzInciLineasDibujo(1, l) == i;
            if (fTipoRed(i) == 4 || (fTipoRed(i) != 2 && !salen)) v.push_back(i);
        }
        if (v.empty()) return;
        const std::string n = fNombre(fElegir(v));
        if (!fCambiarTipoNudo(n) || fAzar(2) != 0) return;
        if (fGuardarYComparar() && fallos.empty()) fCambiarTipoNudo(n);
    }
    bool fCambiarTipoNudo(const std::string& n) {
        long i = 0;
        for (long k : fNudos(10))
            if (fNombre(k) == n) i = k;
        if (i == 0) return false;
        const int antes = fTipoRed(i), despues = antes == 4 ? 1 : 4;
        const std::string que = "make \"" + n + "\" " + (despues == 4 ? "final" : "plain");
        int finales = 0;
        for (const auto& [k, tipo] : m.red) finales += tipo == 4 ? 1 : 0;
        // Made final: the records with no line that name the node hold the change
        // back, named, while another final node remains; made the case's one final
        // node, only those whose line would leave it do, and the others keep none.
        std::set<std::string> nombran =
            despues == 4 && m.modo == "Sim" ? fSinLineaNombran(n) : std::set<std::string>{};
        if (despues == 4 && finales == 0) {
            std::set<std::string> terminan;
            pCadaFinalSinLinea(
                [&](const std::string& k, std::string& v) {
                    if (v == n) terminan.insert(k);
                },
                n);
            for (const auto& [k, c] : m.conductos)
                if (c.second.first == n) terminan.erase(k);
            for (const auto& [k, p] : m.centrales)
                if (p.first == n) terminan.erase(k);
            for (const auto& k : terminan) nombran.erase(k);
        }
        // Made plain: the records with no line that keep none for a final node (those
        // that name none keep none for sure) take the node when it is the case's one
        // final node, named by a notice, and hold the change back, named, while
        // another one remains. Made a second final node: every such record holds it
        // back, named (the save writes none for a final node it names).
        std::set<std::string> posibles, ceros;
        pCadaFinalSinLinea([&](const std::string& k, std::string& v) {
            posibles.insert(k);
            if (v.empty()) ceros.insert(k);
        });
        const std::set<std::string> alFinal =
            despues == 4 && finales >= 1 && nombran.empty() ? posibles : std::set<std::string>{};
        const bool otroFinal = despues != 4 && finales > 1;
        // The dialog's number of the node: its place among the network nodes that are
        // no reservoir.
        std::int16_t p = 0;
        for (long k = 1; k <= gNroNudoEnClase[i]; ++k)
            if (gTipoNudoRed(0, k) != 2) ++p;
        const std::string modo = gModoDialogo;
        gModoDialogo = "Mostrar";
        FormNudo f;
        if (m.modo == "Opti") pOPTaFormNudo(p, f);
        else pFISaFormNudo(p, f);
        f.OBazud.elegida = despues == 4 ? 2 : 0;
        interaccion.pLimpiar();
        const int modificado = gModificado;
        const bool admitido = fRevisarTipoNudo(p, f);
        if (!admitido) {
            gModoDialogo = modo;
            std::string mensajes;
            for (const auto& msj : interaccion.mostrados) mensajes += " \"" + msj.texto + "\"";
            pPaso(que + ": refused" + mensajes);
            if (nombran.empty() && alFinal.empty() && !(otroFinal && !posibles.empty()))
                pFallo(que + " was refused, though no record without its line names it");
            for (const auto& k : despues == 4 ? (nombran.empty() ? alFinal : nombran) : ceros)
                if (mensajes.find("\"" + k + "\"") == std::string::npos)
                    pFallo("the refusal to " + que + " does not name \"" + k + "\"");
            if (fTipoRed(i) != antes || gModificado != modificado) pFallo("the refused change to " + que + " changed the case");
            interaccion.pLimpiar();
            return false;
        }
        if (m.modo == "Opti") pFormAoptNudo(p, f);
        else pFormAFISNudo(p, f);
        gModoDialogo = modo;
        gModificado = -1;
        pPaso(que);
        if (!nombran.empty()) {
            std::string t;
            for (const auto& k : nombran) t += " \"" + k + "\"";
            pFallo(que + " was accepted while records with no line name it:" + t);
        }
        if (!alFinal.empty()) {
            std::string t;
            for (const auto& k : alFinal) t += " \"" + k + "\"";
            pFallo(que + " was accepted as a second final node while records with no line keep none for the first:" + t);
        }
        if (otroFinal && !ceros.empty()) {
            std::string t;
            for (const auto& k : ceros) t += " \"" + k + "\"";
            pFallo(que + " was accepted while another final node remains and records with no line keep none:" + t);
        }
        if (fTipoRed(i) != despues) pFallo(que + ": the node is of kind " + std::to_string(fTipoRed(i)));
        if (despues != 4 && !otroFinal) {
            std::string mensajes;
            for (const auto& msj : interaccion.mostrados) mensajes += " \"" + msj.texto + "\"";
            for (const auto& k : ceros)
                if (mensajes.find("\"" + k + "\"") == std::string::npos)
                    pFallo(que + ": no notice names \"" + k + "\", which ends at it now");
            pCadaFinalSinLinea([&n](const std::string&, std::string& v) { v = n; });
            // An inflow's record, which a paste copies, holds the node now.
            for (const auto& k : posibles)
                if (m.aportaciones.count(k)) guardado.aportaciones[k] = m.aportaciones[k];
        }
        m.red[n] = despues;
        if (despues == 4 && finales == 0) {
            // The case's one final node: the records with no line that end at it keep
            // none, as its file does.
            std::set<std::string> sueltos;
            pCadaFinalSinLinea([&](const std::string& k, std::string& v) {
                if (v == n) {
                    v.clear();
                    sueltos.insert(k);
                }
            });
            for (const auto& k : sueltos)
                if (m.aportaciones.count(k)) guardado.aportaciones[k] = m.aportaciones[k];
        }
        interaccion.pLimpiar();
        return true;
    }

    // --- The intake list's steps (a simulation case) ---

    static bool fEsToma(std::int16_t c) { return c == 10; }
    static long fNudoDe(const std::string& n) {
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (!n.empty() && gEtiqNudoTexto[i] == n) return i;
        return 0;
    }
    // The intakes of the records by name, with their demand.
    static std::map<std::string, std::string> fTomasDeRegistros() {
        std::map<std::string, std::string> r;
        for (long d = 1; d <= gNumUsos; ++d)
            for (long k = 1; k <= gUsos[d].numTomas; ++k) r[gUsos[d].tomas[k].nombre] = gUsos[d].nombre;
        return r;
    }
    std::string fMensajesMostrados() const {
        std::string r;
        for (const auto& msj : interaccion.mostrados) r += " \"" + msj.texto + "\"";
        return r;
    }
    // The intake dialog of drawn intake line `l`, accepted untouched: it stores its
    // one intake, and every other line keeps its own.
    void pAceptarDialogoToma(long l) {
        const std::int16_t i = gNroLineaEnClase[l];
        const auto antes = fTomasDeRegistros();
        FormToma f;
        pListasToma(f);
        pFISaFormToma(i, f);
        const std::string modo = gModoDialogo;
        gModoDialogo = "Mostrar";
        pFormAFISToma(i, f);
        gModoDialogo = modo;
        pPaso("accept the dialog of " + fDescribir(l) + " untouched");
        if (fTomasDeRegistros() != antes) pFallo("the untouched intake dialog changed the demands' intakes");
        for (long k = 1; k <= gNumLineasDibujo; ++k)
            if (gClaseLinea[k] == 10 && gNroLineaEnClase[k] >= 1 && gNroLineaEnClase[k] <= gNumTomas &&
                gTomas[gNroLineaEnClase[k]].nombre != gEtiqLineaTexto[k])
                pFallo("after the intake dialog, " + fDescribir(k) + " names the entry of \"" +
                       gTomas[gNroLineaEnClase[k]].nombre + "\"");
    }
    // An intake line pasted; while it is joined to nothing the dialog of another
    // intake line is accepted; then the pasted line is joined, or deleted.
    void pPegarTomaYDialogo() {
        const auto v = fLineas(fEsToma);
        if (v.empty()) return;
        const long s = fElegir(v);
        const std::string copiado = gEtiqLineaTexto[s];
        pSeleccionar(1, s);
        pCopiarElemento(true);
        interaccion.pLimpiar();
        const long l = fPegarElemento(0, 0);
        if (l == 0) {
            pPaso("paste line \"" + copiado + "\": refused");
            return;
        }
        const std::string pegada = gEtiqLineaTexto[l];
        pPaso("copy line \"" + copiado + "\" and paste it as \"" + pegada + "\"");
        std::vector<long> unidas;
        for (long k : fLineas(fEsToma))
            if (k != l && fTomaDeLinea(k).uso != 0) unidas.push_back(k);
        if (!unidas.empty()) pAceptarDialogoToma(fElegir(unidas));
        const long a = fNudos(10).empty() ? 0 : fElegir(fNudos(10)), b = fNudos(5).empty() ? 0 : fElegir(fNudos(5));
        interaccion.pLimpiar();
        if (fAzar(3) == 0 || a == 0 || b == 0 || !fSoltarExtremoLinea(l, 1, a) || !fSoltarExtremoLinea(l, 6, b)) {
            pPaso("pasted line \"" + pegada + "\" not joined, deleted");
            pSeleccionar(1, l);
            if (!pBorrarElemento()) pFallo("a pasted line that was not joined could not be deleted");
            return;
        }
        pPaso("join the pasted line: " + fDescribir(l));
        m.volumenes[pegada] = m.volumenes[copiado];
        pUnir(10, pegada, a, b);
    }
    // A line started, its dialog accepted, its end pressed where its class may not
    // end (refused, saying why), then dropped: nothing of the records changes.
    void pLineaAbandonada() {
        std::vector<long> desde;
        for (long i : fNudos(10))
            if (fTipoRed(i) != 4) desde.push_back(i);
        if (desde.empty()) return;
        const long a = fElegir(desde);
        const auto clase = static_cast<std::int16_t>(fAzar(2) == 0 ? 10 : 1 + fAzar(4));
        // Where that class may not end: an intake on anything but a demand, a
        // conduit on a demand, a return or an inflow.
        std::vector<long> hasta;
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (i != a && (clase == 10 ? gClaseNudo[i] != 5 : (gClaseNudo[i] == 5 || gClaseNudo[i] == 6 || gClaseNudo[i] == 8)))
                hasta.push_back(i);
        if (hasta.empty()) return;
        const long b = fElegir(hasta);
        const auto antes = fTomasDeRegistros();
        const bool sinUso = fTomasSinUso();
        pReiniciarTrazado();
        ResultadoLinea r = fPulsacionLinea(a, [clase](const ArregloFijo<bool, 10>& o) { return o[clase] ? clase : std::int16_t{0}; });
        if (r != ResultadoLinea::Iniciada) {
            pReiniciarTrazado();
            return;
        }
        interaccion.pLimpiar();
        r = fPulsacionLinea(b, {});
        pPaso("start a line of class " + std::to_string(clase) + " at \"" + fNombre(a) + "\", end it on \"" + fNombre(b) +
              "\", then leave line mode");
        if (r != ResultadoLinea::Rechazada) pFallo("a line of class " + std::to_string(clase) + " ended on \"" + fNombre(b) + "\"");
        else if (interaccion.mostrados.empty()) pFallo("the refused line end said nothing");
        interaccion.pLimpiar();
        pReiniciarTrazado();
        if (fTomasDeRegistros() != antes) pFallo("the dropped line changed the demands' intakes");
        if (fTomasSinUso() != sinUso) pFallo("after the dropped line the intake dialogs ask to save first");
    }
    // A demand brought to five intakes (those no line draws counted); then the line
    // of one that has no line, which the demand takes; then a sixth, refused saying why.
    void pDemandaACinco() {
        const auto usos = fNudos(5);
        if (usos.empty()) return;
        const long u = fElegir(usos);
        const std::string un = fNombre(u);
        // The nodes of the demand's intakes that no line draws: a line from one of
        // them takes that intake.
        const auto sinLinea = [&] {
            std::map<std::string, std::string> r;  // intake -> its node
            for (const auto& [k, p] : m.tomas)
                if (p.first == un && !fLineaDe(fEsToma, k)) r[k] = p.second;
            return r;
        };
        const auto cuenta = [&] {
            long n = 0;
            for (const auto& [k, p] : m.tomas) n += p.first == un;
            return n;
        };
        std::vector<long> desde;
        for (long i : fNudos(10)) {
            bool deSinLinea = false;
            for (const auto& [k, n] : sinLinea()) deSinLinea = deSinLinea || n == fNombre(i);
            if (fTipoRed(i) != 4 && !deSinLinea) desde.push_back(i);
        }
        if (desde.empty()) return;
        pPaso("bring demand \"" + un + "\" to five intakes");
        const auto trazar = [&](long a) {
            interaccion.pLimpiar();
            pReiniciarTrazado();
            // A start that is not taken (its dialog, its node's limit) draws nothing.
            if (fPulsacionLinea(a, [](const ArregloFijo<bool, 10>& o) { return o[10] ? std::int16_t{10} : std::int16_t{0}; }) !=
                ResultadoLinea::Iniciada) {
                pReiniciarTrazado();
                return ResultadoLinea::Nada;
            }
            return fPulsacionLinea(u, {});
        };
        while (cuenta() < 5) {
            const long a = fElegir(desde);
            const ResultadoLinea r = trazar(a);
            if (r == ResultadoLinea::Nada) return;  // the start refused: the node is full
            if (r != ResultadoLinea::Completada) {
                pFallo("an intake line \"" + fNombre(a) + "\" -> \"" + un + "\" at " + std::to_string(cuenta()) +
                       " intakes was refused:" + fMensajesMostrados());
                pReiniciarTrazado();
                return;
            }
            pPaso("draw " + fDescribir(gNumLineasDibujo));
            pUnir(10, gEtiqLineaTexto[gNumLineasDibujo], a, u);
        }
        // The advised line of an intake that has none: drawn, it takes it.
        const auto falta = sinLinea();
        if (!falta.empty()) {
            const auto& [toma, nudo] = *std::next(falta.begin(), fAzar(static_cast<long>(falta.size())));
            const long a = fNudoDe(nudo);
            if (a != 0 && !fEsFinalEnSimulacion(nudo)) {
                const ResultadoLinea r = trazar(a);
                if (r != ResultadoLinea::Completada) {
                    pFallo("the line of \"" + toma + "\", which has none, into \"" + un +
                           "\" at five intakes was refused:" + fMensajesMostrados());
                    pReiniciarTrazado();
                    return;
                }
                pPaso("draw " + fDescribir(gNumLineasDibujo));
                if (gEtiqLineaTexto[gNumLineasDibujo] != toma)
                    pFallo("the line drawn did not take \"" + toma + "\" but \"" + gEtiqLineaTexto[gNumLineasDibujo] + "\"");
                pUnir(10, gEtiqLineaTexto[gNumLineasDibujo], a, u);
            }
        }
        // A sixth, from a node no intake without its line starts at.
        std::vector<long> otros;
        for (long i : desde) {
            bool deSinLinea = false;
            for (const auto& [k, n] : sinLinea()) deSinLinea = deSinLinea || n == fNombre(i);
            if (!deSinLinea) otros.push_back(i);
        }
        if (otros.empty()) return;
        const long a = fElegir(otros);
        const ResultadoLinea r = trazar(a);
        pPaso("draw a sixth intake line \"" + fNombre(a) + "\" -> \"" + un + "\"");
        if (r == ResultadoLinea::Completada) {
            pFallo("demand \"" + un + "\" took a sixth intake");
            pUnir(10, gEtiqLineaTexto[gNumLineasDibujo], a, u);
        } else if (r == ResultadoLinea::Rechazada &&
                   (interaccion.mostrados.empty() ||
                    interaccion.mostrados.back().texto != fTextoCon(3123, {un, std::to_string(5)}))) {
            pFallo("the sixth intake's refusal did not say why:" + fMensajesMostrados());
        }
        interaccion.pLimpiar();
        pReiniciarTrazado();
    }
    void pPasoDeTomas() {
        if (m.modo != "Sim") return;
        switch (fAzar(3)) {
            case 0: pPegarTomaYDialogo(); break;
            case 1: pLineaAbandonada(); break;
            default: pDemandaACinco(); break;
        }
    }

    // --- Saving, reopening, converting ---

    bool fReabrir(const fs::path& r) {
        interaccion.pLimpiar();
        const auto res = fAbrirCaso(r.string());
        if (!res.exito) {
            pFallo("the saved case does not open: " + res.mensaje);
            return false;
        }
        pSetearNombresArch();
        // The reader tells of a demand left without intakes and of a plant on one
        // node (which the save told first).
        // A simulation file writes a final node as none.
        const auto ninguno = [this](const std::string& n) {
            const auto it = m.red.find(n);
            return n.empty() || (m.modo == "Sim" && it != m.red.end() && it->second == 4);
        };
        bool sinNudo = false;
        for (const auto& [k, p] : m.centrales)
            sinNudo = sinNudo || ninguno(p.first) || ninguno(p.second) || p.first == p.second;
        for (const auto& msj : interaccion.mostrados) {
            const std::string& t = msj.texto;
            if (t.find(fTexto(1567)) != std::string::npos) continue;
            if (sinNudo && t.rfind("El nudo inicial o final de la central", 0) == 0) continue;
            // A drawing whose lines were all deleted is told so.
            if (gNumLineasDibujo == 0 && t.find(fTexto(2452)) != std::string::npos) continue;
            pFallo("opening the saved case showed \"" + t + "\"");
        }
        interaccion.pLimpiar();
        if (gModo == "Opti")
            for (long i = 1; i <= gNumAportaciones; ++i)
                gArchivosPrn[gAportacionesReservadas + i] = (r.parent_path() / "Apo.apo").string();
        return true;
    }

    // Messages about the planner's data that a save or a conversion may show: the
    // design check's notice, its question and its missing inflow, the final nodes
    // put last, the conversion's reminder, an inflow into a final node, a plant on
    // one node.
    static bool fMensajeDeDatos(const std::string& t) {
        for (int n : {1749, 1577, 1611, 1594})
            if (t == fTexto(n)) return true;
        if (t.rfind(fTexto(1742), 0) == 0) return true;
        if (t.rfind(fTexto(1930).substr(0, 30), 0) == 0) return true;
        // A plant saved on one node, which the reading will warn of.
        if (const std::string aviso = fTexto(3621); t.rfind(aviso.substr(0, aviso.find("%1")), 0) == 0) return true;
        return t.rfind("El nudo de entrada de la aportaci\u00f3n", 0) == 0;
    }
    void pMensajesDeGuardar(const std::string& que) {
        for (const auto& msj : interaccion.mostrados)
            if (!fMensajeDeDatos(msj.texto)) pFallo(que + " showed \"" + msj.texto + "\"");
        interaccion.pLimpiar();
    }
    // An optimisation case whose design check finds a problem is not saved (text
    // 1403, or the missing inflow file named): the planner's data, not a fault.
    bool fRechazadoPorElDiseno(bool opti) const {
        if (!opti) return false;
        for (const auto& msj : interaccion.mostrados)
            if (msj.texto == fTexto(1403) || msj.texto.find(fTexto(1569)) != std::string::npos) return true;
        return false;
    }

    // Saved, reopened and compared; then saved again and reopened, which must give
    // the same records.
    bool fGuardarYComparar() {
        interaccion.pLimpiar();
        const ResultadoGuardar g = fGuardarCasoEn(ruta.string());
        if (g != ResultadoGuardar::Guardado && fRechazadoPorElDiseno(m.modo == "Opti")) {
            pPaso("save: refused by the design check");
            interaccion.pLimpiar();
            // It changed nothing: the records hold what the last save wrote.
            return true;
        }
        pPaso("save");
        pMensajesDeGuardar("the save");
        if (g != ResultadoGuardar::Guardado) {
            pFallo("the save failed");
            return false;
        }
        return fReabrirYComparar();
    }

    // A simulation file writes a final node as none: what joins one without a line
    // (a return, inflow or plant whose line was deleted) joins nothing once saved.
    void pFinalesSinLinea() {
        if (m.modo != "Sim") return;
        std::set<std::pair<int, std::string>> dibujadas;
        for (long l = 1; l <= gNumLineasDibujo; ++l) {
            const std::int16_t c = gClaseLinea[l];
            dibujadas.insert({c, fNombre(gMzInciLineasDibujo(c == 11 ? 2 : 1, l))});
        }
        const auto final = [this](const std::string& n) {
            const auto it = m.red.find(n);
            return it != m.red.end() && it->second == 4;
        };
        for (auto& [k, v] : m.retornos)
            if (final(v) && !dibujadas.count({6, k})) v.clear();
        for (auto& [k, v] : m.aportaciones)
            if (final(v) && !dibujadas.count({9, k})) v.clear();
        for (auto& [k, p] : m.centrales) {
            if (final(p.first) && !dibujadas.count({11, k})) p.first.clear();
            if (final(p.second) && !dibujadas.count({12, k})) p.second.clear();
        }
    }

    // Where the planner left the choice to the program, the model takes what it
    // chose among what the planner allowed: an optimisation demand with two intake
    // lines (from a conversion) takes its node from one of them, and a demand
    // converted from simulation from one of its intakes.
    void pElegidas(const Modelo& leido) {
        if (m.modo != "Opti") return;
        std::map<std::string, std::set<std::string>> c = candidatos;
        std::map<std::string, int> lineas;
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10) ++lineas[fNombre(gMzInciLineasDibujo(2, l))];
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10 && lineas[fNombre(gMzInciLineasDibujo(2, l))] >= 2)
                c[fNombre(gMzInciLineasDibujo(2, l))].insert(fNombre(gMzInciLineasDibujo(1, l)));
        for (const auto& [u, v] : c) {
            if (v.empty() || !m.usos.count(u)) continue;
            const auto it = leido.usos.find(u);
            if (it != leido.usos.end() && v.count(it->second)) m.usos[u] = it->second;
            else {
                std::string t = "one of";
                for (const auto& x : v) t += " [" + x + "]";
                m.usos[u] = t;
            }
        }
        candidatos.clear();
    }

    bool fReabrirYComparar() {
        if (!fReabrir(ruta)) return false;
        pFinalesSinLinea();
        std::vector<std::string> problemas;
        const Modelo leido = fLeerRegistros(problemas);
        pElegidas(leido);
        pCompararDibujo(m, problemas);
        for (const auto& d : fDiferencias(m, leido)) problemas.push_back(d);
        for (const auto& p : problemas) pFallo(p);
        if (!problemas.empty()) return false;
        guardado = m;
        // The reopened case saves again as it was read.
        interaccion.pLimpiar();
        if (fGuardarCasoEn(ruta.string()) != ResultadoGuardar::Guardado) {
            pMensajesDeGuardar("the second save");
            pFallo("the reopened case does not save again");
            return false;
        }
        pMensajesDeGuardar("the second save");
        if (!fReabrir(ruta)) return false;
        std::vector<std::string> otra;
        const Modelo otraVez = fLeerRegistros(otra);
        for (const auto& d : fDiferencias(leido, otraVez)) otra.push_back("saved again: " + d);
        for (const auto& p : otra) pFallo(p);
        return otra.empty();
    }

    // The records the conversion is refused for, by the model: each record with no
    // drawn line that the other mode keeps (a conduit, a return, an inflow) whose end
    // the other mode cannot name. A simulation file keeps a final node as none, which
    // names the case's one final node: to optimisation, one that keeps none while the
    // case has several final nodes; to simulation, one at a final node while the case
    // has several (the file would keep each as none).
    std::set<std::string> fSinNombreAlConvertir(bool aOpti) const {
        std::set<std::string> r;
        if (fFinales() < 2) return r;
        const auto perdido = [&](const std::string& k, const std::string& v, bool linea) {
            if (!linea && (aOpti ? v.empty() : m.red.count(v) && m.red.at(v) == 4)) r.insert(k);
        };
        for (const auto& [k, c] : m.conductos) perdido(k, c.second.second, fLineaDe(fConducto, k));
        for (const auto& [k, v] : m.retornos) perdido(k, v, fLineaEn(6, 1, k));
        for (const auto& [k, v] : m.aportaciones) perdido(k, v, fLineaEn(9, 1, k));
        return r;
    }

    bool fConvertir() {
        const bool aOpti = m.modo == "Sim";
        ++conversiones;
        const fs::path destino =
            ruta.parent_path().parent_path() / ("conv" + std::to_string(conversiones)) / (aOpti ? "Cuenca.rho" : "Cuenca.rhs");
        fs::create_directories(destino.parent_path());
        fs::copy_file(ruta.parent_path() / "Apo.apo", destino.parent_path() / "Apo.apo",
                      fs::copy_options::overwrite_existing);
        // The conversion is refused, before it asks for its file, with too many inflows
        // for the optimisation model, or for records whose end the other mode cannot
        // name, naming them: the case stays as it was, and the sequence goes on.
        const bool demasiadas = aOpti && static_cast<long>(m.aportaciones.size()) > 18 - gAportacionesReservadas;
        const std::set<std::string> sinNombre = fSinNombreAlConvertir(aOpti);
        if (demasiadas || !sinNombre.empty()) {
            interaccion.pLimpiar();
            interaccion.archivos.push_back(destino.string());
            ServiciosGuardar sv = fServiciosGuardar();
            ServiciosConvertir sc;
            sc.pMostrarConvertido = [] {};
            const ResultadoGuardar g = fConvertirCaso(sv, sc);
            const std::string mensajes = fMensajesMostrados();
            const std::string que = std::string("convert to ") + (aOpti ? "optimisation" : "simulation");
            pPaso(que + ": refused" + mensajes);
            if (g != ResultadoGuardar::Cancelado || !interaccion.pedidosArchivo.empty() || gModo != m.modo)
                pFallo(que + " was not refused before its file was asked for");
            if (demasiadas && mensajes.find("Demasiadas aportaciones") == std::string::npos)
                pFallo("the refusal to " + que + " does not tell of the inflows");
            if (!demasiadas)
                for (const auto& k : sinNombre)
                    if (mensajes.find("\"" + k + "\"") == std::string::npos)
                        pFallo("the refusal to " + que + " does not name \"" + k + "\"");
            interaccion.pLimpiar();
            return fallos.empty();
        }
        // The model converted: what each mode holds.
        Modelo n = m;
        n.modo = aOpti ? "Opti" : "Sim";
        candidatos.clear();
        if (aOpti) {
            for (auto& [k, c] : n.conductos) c.first = 1;
            // A conduit, a return or an inflow with no drawn line that keeps none for
            // the case's one final node ends there, named by its number (with several,
            // the conversion is refused above).
            std::vector<std::string> finales;
            for (const auto& [k, tipo] : m.red)
                if (tipo == 4) finales.push_back(k);
            const auto alFinal = [&](std::string& v, bool linea) {
                if (finales.size() == 1 && !linea && (v.empty() || v == finales.front())) v = finales.front();
            };
            for (auto& [k, c] : n.conductos) alFinal(c.second.second, fLineaDe(fConducto, k));
            for (auto& [k, v] : n.retornos) alFinal(v, fLineaEn(6, 1, k));
            for (auto& [k, v] : n.aportaciones) alFinal(v, fLineaEn(9, 1, k));
            n.centrales.clear(), n.pies.clear(), n.recargas.clear(), n.bombeos.clear(), n.acuiferos.clear();
            // A demand takes its intake node from its first intake: one of its
            // intakes' nodes, whichever its drawing orders first.
            for (auto& [u, nudo] : n.usos) {
                nudo.clear();
                for (const auto& [t, p] : m.tomas)
                    if (p.first == u) candidatos[u].insert(p.second);
            }
            n.tomas.clear();
            n.volumenes.clear();
            n.vertidos.clear();
        } else {
            // Each demand gets its intake "T-1 U" and its number: its own intake line's
            // (the one from its intake node, else the first), else at its intake node;
            // each further line into it a further intake "T-2 U"..., at the line's start.
            n.tomas.clear();
            n.volumenes.clear();
            // Its first intake takes the demand's volume; a further one starts empty.
            const auto volumen = [](long d, long posicion) {
                double v = 0;
                if (posicion == 1)
                    for (long p = 1; p <= gPeriodosAnio; ++p) v += gUsos[d].volMes[p];
                return fVolumen(v);
            };
            // The conversion first passes the intakes as a save would: a demand takes
            // its water at the start of its own intake line, and its lines then stand
            // in the order that node gives them (the lines from it first, then by their
            // number within the class, then as drawn).
            std::map<long, std::vector<long>> lineasDeUso;
            std::map<long, long> nudoDeUso;
            for (long l = 1; l <= gNumLineasDibujo; ++l) {
                if (gClaseLinea[l] != 10) continue;
                const TomaEnUso t = fTomaDeLinea(l, "Opti");
                if (t.uso == 0) continue;
                lineasDeUso[t.uso].push_back(l);
                if (t.posicion == 1) nudoDeUso[t.uso] = gMzInciLineasDibujo(1, l);
            }
            std::set<std::string> conLinea;
            for (auto& [d, lineas] : lineasDeUso) {
                const long nudo = nudoDeUso[d];
                std::stable_sort(lineas.begin(), lineas.end(), [nudo](long a, long b) {
                    const bool desdeA = gMzInciLineasDibujo(1, a) == nudo, desdeB = gMzInciLineasDibujo(1, b) == nudo;
                    if (desdeA != desdeB) return desdeA;
                    if (gNroLineaEnClase[a] != gNroLineaEnClase[b]) return gNroLineaEnClase[a] < gNroLineaEnClase[b];
                    return a < b;
                });
                const std::string& u = gUsos[d].nombre;
                for (std::size_t k = 0; k < lineas.size() && k < kMaxTomasUso; ++k) {
                    const long posicion = static_cast<long>(k) + 1;
                    const std::string nombre = "T-" + std::to_string(posicion) + " U" + std::to_string(d);
                    n.tomas[nombre] = {u, fNombre(gMzInciLineasDibujo(1, lineas[k]))};
                    n.volumenes[nombre] = volumen(d, posicion);
                }
                conLinea.insert(u);
            }
            for (long d = 1; d <= gNumUsos; ++d) {
                const std::string& u = gUsos[d].nombre;
                if (!conLinea.count(u)) {
                    n.tomas["T-1 U" + std::to_string(d)] = {u, m.usos[u]};
                    n.volumenes["T-1 U" + std::to_string(d)] = volumen(d, 1);
                }
            }
            for (auto& [u, nudo] : n.usos) nudo.clear();
            n.vertidos.clear();
            for (const auto& [k, tipo] : n.red)
                if (tipo == 2) n.vertidos[k] = "";
        }
        // The planner names the simulation case's inflow file when asked.
        if (!aOpti && gArchAportaciones.empty()) gArchAportaciones = (destino.parent_path() / "Apo.apo").string();
        interaccion.pLimpiar();
        interaccion.archivos.push_back(destino.string());
        ServiciosGuardar sv = fServiciosGuardar();
        ServiciosConvertir sc;
        sc.pMostrarConvertido = [] {};
        const ResultadoGuardar g = fConvertirCaso(sv, sc);
        pPaso(std::string("convert to ") + (aOpti ? "optimisation" : "simulation"));
        if (g != ResultadoGuardar::Guardado && fRechazadoPorElDiseno(aOpti)) {
            // The case comes back as it was: the model stays, and the sequence goes on.
            pPaso("convert to optimisation: not saved, refused by the design check, the case given back");
            if (gModo != m.modo) pFallo("the refused conversion left the case in mode " + gModo);
            interaccion.pLimpiar();
            candidatos.clear();
            return true;
        }
        for (const auto& msj : interaccion.mostrados)
            if (!fMensajeDeDatos(msj.texto) && msj.icono != Icono::Informacion)
                pFallo("the conversion showed \"" + msj.texto + "\"");
        interaccion.pLimpiar();
        if (g != ResultadoGuardar::Guardado) {
            pFallo("the conversion's save failed");
            return false;
        }
        ruta = destino;
        m = n;
        return fReabrirYComparar();
    }
};

std::string Secuencias::fCorrer(const Semilla& s, int numPasos) {
    const fs::path dir = carpeta / std::to_string(s.semilla);
    fs::create_directories(dir);
    fs::path rhs;
    const bool opti = s.caso == 3 || s.caso == 5;
    if (opti) {
        fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir / "caso", fs::copy_options::recursive);
        rhs = dir / "caso" / "Cuenca.rho";
    } else {
        fs::copy(prueba::fRutaFuente("samples/cuenca-demostracion"), dir / "caso", fs::copy_options::recursive);
        rhs = dir / "caso" / "Cuenca.rhs";
        if (s.caso == 1) prueba::pQuitarLineaDibujada(rhs, "Canal Alto");
        if (s.caso == 2) prueba::pQuitarLineaDibujada(rhs, "Toma Azud");
    }
    if (s.caso >= 4) {
        pPrepararSinLineas(rhs, opti);
        if (::testing::Test::HasFatalFailure()) return "seed " + std::to_string(s.semilla) + ": not prepared";
    }
    pReiniciarCaso();
    pReiniciarAplicacion();
    gCarpetaConfig = (carpeta / "config").string();
    nombres = 0;
    Corrida c(interaccion, rhs, s.semilla);
    static const char* const casos[] = {"the demonstration case", "the demonstration case without \"Canal Alto\"'s line",
                                        "the demonstration case without \"Toma Azud\"'s line",
                                        "the optimisation sample",
                                        "the demonstration case with records of every line class and elements without their lines",
                                        "the optimisation sample with records and elements without their lines"};
    c.pPaso(std::string("open ") + casos[s.caso]);
    if (!c.fReabrir(rhs)) return "seed " + std::to_string(s.semilla) + ": the case does not open";
    std::vector<std::string> problemas;
    c.m = fLeerRegistros(problemas);
    for (const auto& p : problemas) c.pFallo("as opened: " + p);
    // The drawn lines join what they draw (the records of a simulation case cannot
    // name a final node).
    for (long l = 1; l <= gNumLineasDibujo; ++l)
        c.pUnir(gClaseLinea[l], gEtiqLineaTexto[l], gMzInciLineasDibujo(1, l), gMzInciLineasDibujo(2, l));
    c.guardado = c.m;
    if (s.caso >= 4) c.pQuitarConexiones();
    for (int k = 0; k < numPasos && c.fallos.empty(); ++k) {
        // Now and then one of the intake list's own steps.
        if (c.fAzar(8) == 0) {
            c.pPasoDeTomas();
            continue;
        }
        const long r = c.fAzar(100);
        if (r < 12) c.pColocar();
        else if (r < 32) c.pTrazar();
        else if (r < 40) c.pPegar();
        else if (r < 52) c.pBorrarLinea();
        else if (r < 59) c.pBorrarNudo(false);
        else if (r < 66) c.pBorrarNudo(true);
        else if (r < 74) c.pRenumerar();
        else if (r < 79) c.pCambiarTipo();
        else if (r < 87) c.pArrastrar();
        else if (r < 90) c.fConvertir();
        else if (r < 94) c.pCambiarTipoNudo();
        else c.fGuardarYComparar();
    }
    if (c.fallos.empty()) c.fGuardarYComparar();
    if (c.fallos.empty()) return "";
    std::ostringstream o;
    o << "seed " << s.semilla << " (" << casos[s.caso] << "): replay with VELK_SECUENCIA=" << s.semilla << "\n";
    o << "steps:\n";
    for (std::size_t k = 0; k < c.pasos.size(); ++k) o << "  " << k + 1 << ". " << c.pasos[k] << "\n";
    o << "what differs:\n";
    for (const auto& f : c.fallos) o << "  " << f << "\n";
    return o.str();
}

// Seeds 1 to 32 of 40 steps each in a test run (about 20 s with the sanitizers);
// VELK_SECUENCIAS=n runs seeds 1 to n, and VELK_SECUENCIAS=a-b seeds a to b, for a
// longer search by hand (in batches).
std::pair<unsigned, unsigned> fSemillas() {
    const std::string n = std::getenv("VELK_SECUENCIAS") ? std::getenv("VELK_SECUENCIAS") : "";
    if (n.empty()) return {1u, 32u};
    const std::size_t guion = n.find('-');
    if (guion == std::string::npos) return {1u, static_cast<unsigned>(std::stoul(n))};
    return {static_cast<unsigned>(std::stoul(n.substr(0, guion))), static_cast<unsigned>(std::stoul(n.substr(guion + 1)))};
}

// Each seed runs one sequence on one of the six cases (the seed modulo 6).
TEST_F(Secuencias, CadaRegistroSigueASuElemento) {
    pRegistrarDialogos();
    std::vector<unsigned> semillas;
    if (const char* una = std::getenv("VELK_SECUENCIA"); una && *una) semillas.push_back(static_cast<unsigned>(std::stoul(una)));
    else
        for (unsigned k = fSemillas().first; k <= fSemillas().second; ++k) semillas.push_back(k);
    int fallidas = 0;
    for (unsigned semilla : semillas) {
        const std::string r = fCorrer({semilla, static_cast<int>(semilla % 6)}, 40);
        if (!r.empty()) {
            ++fallidas;
            ADD_FAILURE() << r;
        }
    }
    RecordProperty("fallidas", fallidas);
}

}  // namespace
}  // namespace velk
