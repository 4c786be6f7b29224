// A return's discharge, an inflow's connection and a hydro plant's intake and
// discharge connections belong to the element they are drawn from (into, for a
// plant's intake): deleted and drawn again, beside an element deleted before them,
// renumbered, converted, dragged onto another element, every element keeps its own
// nodes through a save and a reopening, in simulation and in optimisation. A pasted
// element is joined to no node until its lines are drawn.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/transfer/retorno.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/modos.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/convertir_caso.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// The node fields of each element that owns lines, by its kind and name: a return's
// delivery node, a plant's intake and discharge nodes, an inflow's entry node, a
// demand's optimisation intake node and its intake count.
using Nudos = std::map<std::string, std::vector<std::int16_t>>;

class LineasDeElementos : public prueba::PruebaSesion {
protected:
    void pAbrir() {
        const auto r = fAbrirCaso(ruta.string());
        ASSERT_TRUE(r.exito) << ruta << " " << r.mensaje << fMostrados();
        pSetearNombresArch();
        interaccion.pLimpiar();
    }
    // The demonstration case (simulation) or the optimisation sample, opened.
    void pCaso(bool optimizacion, const std::string& sub) {
        const fs::path dir = carpeta / sub;
        fs::create_directories(dir);
        if (optimizacion) {
            fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir / "o", fs::copy_options::recursive);
            ruta = dir / "o" / "Cuenca.rho";
        } else {
            ruta = prueba::fCopiarDemostracion(dir) / "Cuenca.rhs";
        }
        pAbrir();
        esperado = fNudos();
    }
    static Nudos fNudos() {
        Nudos r;
        for (long k = 1; k <= gNumRetornos; ++k) r["R " + gRetornos[k].nombre] = {gRetornos[k].nudoEntrega};
        for (long k = 1; k <= gNumCentrales; ++k)
            r["C " + gCentrales[k].nombre] = {gCentrales[k].nudoToma, gCentrales[k].nudoDescarga};
        for (long k = 1; k <= gNumAportaciones; ++k) r["A " + gAportaciones[k].nombre] = {gAportaciones[k].nudoEntrada};
        for (long k = 1; k <= gNumUsos; ++k)
            r["U " + gUsos[k].nombre] = {gModo == "Opti" ? gUsos[k].nudoTomaOpt : gUsos[k].numTomas};
        return r;
    }
    // Saved, opened again: every element has the nodes the planner gave it, with no
    // word of a misnumbered file; saved once more and opened, still.
    void pGuardarYReabrir() {
        // In optimisation, a new inflow gets the series the planner would give it.
        if (gModo == "Opti")
            for (long k = 1; k <= gNumAportaciones; ++k) {
                std::string& serie = gArchivosPrn[gAportacionesReservadas + k];
                if (serie.empty() || !fs::is_regular_file(serie)) serie = (ruta.parent_path() / "Apo.apo").string();
                if (gAportaciones[k].columnaArchivo < 1) gAportaciones[k].columnaArchivo = 1;
            }
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            interaccion.pLimpiar();
            const ResultadoGuardar g = fGuardarCasoEn(ruta.string());
            ASSERT_EQ(g, ResultadoGuardar::Guardado) << fMostrados() << fInforme();
            EXPECT_EQ(fMostrados().find("Puede deberse"), std::string::npos) << fMostrados();
            ASSERT_NO_FATAL_FAILURE(pAbrir());
            EXPECT_EQ(fDiferencias(fNudos(), esperado), "");
        }
    }
    // The elements whose nodes differ, one a line: "name: found / expected".
    static std::string fDiferencias(const Nudos& hallados, const Nudos& esperados) {
        std::string r;
        auto texto = [](const Nudos& n, const std::string& k) {
            const auto it = n.find(k);
            if (it == n.end()) return std::string("none");
            std::string t;
            for (std::int16_t v : it->second) t += std::to_string(v) + " ";
            return t;
        };
        Nudos todos = hallados;
        todos.insert(esperados.begin(), esperados.end());
        for (const auto& [k, v] : todos)
            if (texto(hallados, k) != texto(esperados, k)) r += k + ": " + texto(hallados, k) + "/ " + texto(esperados, k) + "\n";
        return r;
    }
    // The design report of the case's folder.
    std::string fInforme() const {
        std::ifstream in(ruta.parent_path() / "ControlVelk.txt", std::ios::binary);
        std::ostringstream t;
        t << in.rdbuf();
        return t.str();
    }
    // The drawn node of drawing class `clase` labelled `nombre`.
    static long fNudo(std::int16_t clase, const std::string& nombre) {
        for (long n = 1; n <= gNumNudosDibujo; ++n)
            if (gClaseNudo[n] == clase && gEtiqNudoTexto[n] == nombre) return n;
        ADD_FAILURE() << "no node " << nombre;
        return 0;
    }
    static long fRed(const std::string& nombre) { return fNudo(10, nombre); }
    // The line of class `clase` that drawn node `elemento` owns.
    static long fLineaDe(std::int16_t clase, long elemento) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == clase && gMzInciLineasDibujo(clase == 11 ? 2 : 1, l) == elemento) return l;
        return 0;
    }
    static std::int16_t fNumeroRed(long nudo) { return gNroNudoEnClase[nudo]; }
    // Draws the line of class `clase` between element `elemento` and network node
    // `red`: the element is to take that node.
    void pUnir(std::int16_t clase, long elemento, long red) {
        const std::int16_t elegida = clase == 6 ? 6 : 9;
        const ResultadoLinea r = clase == 11 ? prueba::fTrazarLineaPrueba(red, elemento, elegida)
                                             : prueba::fTrazarLineaPrueba(elemento, red, elegida);
        ASSERT_EQ(r, ResultadoLinea::Completada) << fMostrados();
        ASSERT_EQ(gClaseLinea[gNumLineasDibujo], clase);
        pEsperar(clase, elemento, red);
    }
    // The line's end `punto` dropped on `nudo`: its element (the one it now stands
    // on) is to take its network node.
    void pSoltar(long linea, std::int16_t punto, long nudo) {
        ASSERT_TRUE(fSoltarExtremoLinea(linea, punto, nudo)) << fMostrados();
        const std::int16_t clase = gClaseLinea[linea];
        pEsperar(clase, gMzInciLineasDibujo(clase == 11 ? 2 : 1, linea), gMzInciLineasDibujo(clase == 11 ? 1 : 2, linea));
    }
    void pEsperar(std::int16_t clase, long elemento, long red) {
        std::vector<std::int16_t>& v = esperado[fClave(elemento)];
        if (v.size() <= fCampo(clase)) v.resize(fCampo(clase) + 1);
        v[fCampo(clase)] = fNumeroRed(red);
    }
    void pBorrar(std::int16_t tipo, long indice) {
        pSeleccionar(tipo, indice);
        ASSERT_TRUE(pBorrarElemento()) << fMostrados();
    }
    // The key of element `nudo` in `fNudos` and the slot of class `clase`'s field.
    static std::string fClave(long nudo) {
        const std::string nombre = fNombreRegistro(2, nudo);
        switch (gClaseNudo[nudo]) {
            case 3: return "C " + nombre;
            case 6: return "R " + nombre;
            case 8: return "A " + nombre;
            default: return "U " + nombre;
        }
    }
    static std::size_t fCampo(std::int16_t clase) { return clase == 12 ? 1 : 0; }
    static std::int16_t fClaseSimbolo(std::int16_t clase) { return clase == 6 ? 6 : clase == 9 ? 8 : 3; }

    fs::path ruta;
    Nudos esperado;
};

struct Caso {
    bool optimizacion;
    std::int16_t clase;  // line class: 6, 9, 11, 12
};
const Caso kCasos[] = {{false, 6}, {false, 9}, {false, 11}, {false, 12}, {true, 6}, {true, 9}};

std::string fNombreCaso(const Caso& c) {
    return std::string(c.optimizacion ? "optimisation" : "simulation") + " class " + std::to_string(c.clase);
}

// Two elements of the class joined to different nodes; the first one's line deleted:
// both keep their nodes (the first its record's). Its line drawn again to its node:
// still both keep theirs. The documented pass wrote the second one's node into the
// first, then swapped the two for good.
TEST_F(LineasDeElementos, LineaBorradaYRedibujada) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(fNombreCaso(c));
        pCaso(c.optimizacion, std::to_string(c.optimizacion) + std::to_string(c.clase));
        const std::int16_t simbolo = fClaseSimbolo(c.clase);
        long primero = 0, segundo = 0;
        for (long n = 1; n <= gNumNudosDibujo; ++n) {
            if (gClaseNudo[n] != simbolo) continue;
            if (primero == 0) primero = n;
            else if (segundo == 0) segundo = n;
        }
        // The second element joined to another node than the first: a return's
        // discharge moved, a second plant or return placed and joined.
        const long otro = fRed("Confluencia");
        if (segundo == 0) {
            segundo = fColocarNudo(700, 300, simbolo, 0);
            ASSERT_NE(segundo, 0);
            if (simbolo == 3) {
                ASSERT_NO_FATAL_FAILURE(pUnir(11, segundo, otro));
                ASSERT_NO_FATAL_FAILURE(pUnir(12, segundo, fRed(c.optimizacion ? "Desembocadura" : "Azud de la Vega")));
            } else {
                ASSERT_NO_FATAL_FAILURE(pUnir(c.clase, segundo, otro));
            }
        } else if (simbolo == 6) {
            ASSERT_NO_FATAL_FAILURE(pSoltar(fLineaDe(6, segundo), 6, otro));
        }
        ASSERT_NE(esperado[fClave(primero)], esperado[fClave(segundo)]);
        const std::string primeroNombre = fClave(primero);

        const long linea = fLineaDe(c.clase, primero);
        ASSERT_NE(linea, 0);
        const long red = gMzInciLineasDibujo(c.clase == 11 ? 1 : 2, linea);
        const std::string redNombre = gEtiqNudoTexto[red];
        ASSERT_NO_FATAL_FAILURE(pBorrar(1, linea));
        ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());

        const long elemento = fNudo(simbolo, primeroNombre.substr(2));
        ASSERT_NO_FATAL_FAILURE(pUnir(c.clase, elemento, fRed(redNombre)));
        ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
    }
}

// An element without lines placed before one with lines, saved and opened, then
// deleted: the later element's line stays on it, and its end moved before the save
// is saved into it. The documented delete left the line one number above its class:
// the move was lost, and after a reopening every save was refused.
TEST_F(LineasDeElementos, ElementoSinLineasBorradoAntesDeUnoConLineas) {
    for (const Caso& c : kCasos) {
        if (c.clase == 12) continue;  // a plant's two lines go together under class 11
        SCOPED_TRACE(fNombreCaso(c));
        pCaso(c.optimizacion, std::to_string(c.optimizacion) + std::to_string(c.clase));
        const std::int16_t simbolo = fClaseSimbolo(c.clase);
        const long suelto = fColocarNudo(700, 300, simbolo, 0);
        const long unido = fColocarNudo(700, 500, simbolo, 0);
        ASSERT_NE(suelto, 0);
        ASSERT_NE(unido, 0);
        const std::string nombre = fClave(unido);
        if (simbolo == 3) {
            ASSERT_NO_FATAL_FAILURE(pUnir(11, unido, fRed("Confluencia")));
            ASSERT_NO_FATAL_FAILURE(pUnir(12, unido, fRed("Azud de la Vega")));
        } else {
            ASSERT_NO_FATAL_FAILURE(pUnir(c.clase, unido, fRed("Confluencia")));
        }
        esperado[fClave(suelto)] = fNudos()[fClave(suelto)];
        // An optimisation case is not saved with an element joined to no node.
        if (!c.optimizacion) {
            ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
        }

        const std::string quitado = fClave(suelto);
        ASSERT_NO_FATAL_FAILURE(pBorrar(2, suelto));
        esperado.erase(quitado);
        // The line's node end moved to another node before the save.
        const long elemento = fNudo(simbolo, nombre.substr(2));
        const long linea = fLineaDe(simbolo == 3 ? 11 : c.clase, elemento);
        ASSERT_NE(linea, 0);
        const long hacia = fRed(c.optimizacion ? "Embalse La Peña" : "Embalse Río Frío");
        ASSERT_NO_FATAL_FAILURE(pSoltar(linea, simbolo == 3 ? 1 : 6, hacia));
        ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
    }
}

// The first of two connected elements deleted: refused while its lines stand, then
// its lines and itself. The second keeps its nodes.
TEST_F(LineasDeElementos, PrimerElementoBorradoTrasSusLineas) {
    for (const bool optimizacion : {false, true}) {
        for (const std::int16_t simbolo : {std::int16_t{6}, std::int16_t{8}, std::int16_t{3}}) {
            if (optimizacion && simbolo == 3) continue;
            SCOPED_TRACE(std::to_string(optimizacion) + " symbol " + std::to_string(simbolo));
            pCaso(optimizacion, std::to_string(optimizacion) + std::to_string(simbolo));
            long primero = 0;
            for (long n = gNumNudosDibujo; n >= 1; --n)
                if (gClaseNudo[n] == simbolo) primero = n;
            const long segundo = fColocarNudo(700, 300, simbolo, 0);
            if (simbolo == 3) {
                ASSERT_NO_FATAL_FAILURE(pUnir(11, segundo, fRed("Confluencia")));
                ASSERT_NO_FATAL_FAILURE(pUnir(12, segundo, fRed("Azud de la Vega")));
            } else {
                // An optimisation case keeps an inflow into the node the first one fed.
                const long red = optimizacion && simbolo == 8 ? gMzInciLineasDibujo(2, fLineaDe(9, primero))
                                                              : fRed("Confluencia");
                ASSERT_NO_FATAL_FAILURE(pUnir(simbolo == 6 ? 6 : 9, segundo, red));
            }
            const std::string quitado = fClave(primero);
            pSeleccionar(2, primero);
            EXPECT_FALSE(pBorrarElemento());
            for (std::int16_t clase : {6, 9, 11, 12})
                if (const long l = fLineaDe(clase, primero); l != 0 && fClaseSimbolo(clase) == simbolo) {
                    ASSERT_NO_FATAL_FAILURE(pBorrar(1, l));
                }
            ASSERT_NO_FATAL_FAILURE(pBorrar(2, fNudo(simbolo, quitado.substr(2))));
            esperado.erase(quitado);
            ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
        }
    }
}

// The class renumbered in reverse: each element keeps its nodes, and its lines are
// still its own.
TEST_F(LineasDeElementos, ClaseRenumerada) {
    for (const bool optimizacion : {false, true}) {
        SCOPED_TRACE(optimizacion);
        pCaso(optimizacion, optimizacion ? "o" : "s");
        if (!optimizacion) {
            // A second plant, and the two returns on different nodes.
            const long ch = fColocarNudo(700, 300, 3, 0);
            ASSERT_NO_FATAL_FAILURE(pUnir(11, ch, fRed("Confluencia")));
            ASSERT_NO_FATAL_FAILURE(pUnir(12, ch, fRed("Azud de la Vega")));
            ASSERT_NO_FATAL_FAILURE(pSoltar(fLineaDe(6, fNudo(6, "Retorno Villanueva")), 6, fRed("Confluencia")));
        } else {
            const long r = fColocarNudo(700, 300, 6, 0);
            ASSERT_NO_FATAL_FAILURE(pUnir(6, r, fRed("Confluencia")));
        }
        Arreglo<std::int16_t> orden(2);
        orden[1] = 2;
        orden[2] = 1;
        ASSERT_TRUE(pRenumerarRetornos(2, orden)) << fMostrados();
        ASSERT_TRUE(pRenumerarAportaciones(2, orden)) << fMostrados();
        if (!optimizacion) {
            ASSERT_TRUE(pRenumerarCentrales(2, orden)) << fMostrados();
        }
        ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
    }
}

// Converted both ways, returns and inflows keep their nodes; lines drawn out of the
// elements' order go with their elements.
TEST_F(LineasDeElementos, Conversion) {
    pCaso(false, "s");
    ASSERT_NO_FATAL_FAILURE(pSoltar(fLineaDe(6, fNudo(6, "Retorno Villanueva")), 6, fRed("Confluencia")));
    // Inflow 1's connection deleted and drawn again, after inflow 2's.
    const long cabecera = fNudo(8, "Cabecera Río Frío");
    ASSERT_NO_FATAL_FAILURE(pBorrar(1, fLineaDe(9, cabecera)));
    ASSERT_NO_FATAL_FAILURE(pUnir(9, cabecera, fRed("Embalse Río Frío")));
    const auto convertir = [&](const fs::path& destino) {
        fs::create_directories(destino.parent_path());
        interaccion.pLimpiar();
        interaccion.archivos.push_back(destino.string());
        ServiciosGuardar sv = fServiciosGuardar();
        ServiciosConvertir sc;
        sc.pMostrarConvertido = [] {};
        ASSERT_EQ(fConvertirCaso(sv, sc), ResultadoGuardar::Guardado) << fMostrados();
        ruta = destino;
        ASSERT_NO_FATAL_FAILURE(pAbrir());
    };
    const auto sinCentralesNiTomas = [](Nudos n) {
        for (auto it = n.begin(); it != n.end();)
            it = it->first[0] == 'C' || it->first[0] == 'U' ? n.erase(it) : std::next(it);
        return n;
    };
    ASSERT_NO_FATAL_FAILURE(convertir(carpeta / "opti" / "Cuenca.rho"));
    EXPECT_EQ(sinCentralesNiTomas(fNudos()), sinCentralesNiTomas(esperado));
    esperado = fNudos();
    ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
    ASSERT_NO_FATAL_FAILURE(convertir(carpeta / "vuelta" / "Cuenca.rhs"));
    EXPECT_EQ(sinCentralesNiTomas(fNudos()), sinCentralesNiTomas(esperado));
}

// The element end of a line dragged onto another element of its kind: the line is
// that element's, and the save writes the node into it; the element it left keeps
// its record's node, as after a deletion of its line. Onto an element that has its
// line of that class, the drop is refused.
TEST_F(LineasDeElementos, ExtremoArrastradoAOtroElemento) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(fNombreCaso(c));
        pCaso(c.optimizacion, std::to_string(c.optimizacion) + std::to_string(c.clase));
        const std::int16_t simbolo = fClaseSimbolo(c.clase);
        long viejo = 0;
        for (long n = gNumNudosDibujo; n >= 1; --n)
            if (gClaseNudo[n] == simbolo) viejo = n;
        const long linea = fLineaDe(c.clase, viejo);
        ASSERT_NE(linea, 0);
        const long nuevo = fColocarNudo(700, 300, simbolo, 0);
        esperado[fClave(nuevo)] = fNudos()[fClave(nuevo)];
        const std::int16_t punto = c.clase == 11 ? 6 : 1;
        ASSERT_NO_FATAL_FAILURE(pSoltar(linea, punto, nuevo));
        EXPECT_EQ(gNroLineaEnClase[linea], gNroNudoEnClase[nuevo]);
        // Back onto the old element, which has no such line now; then onto an element
        // that has one.
        long otro = 0;
        for (long n = 1; n <= gNumNudosDibujo; ++n)
            if (n != viejo && n != nuevo && gClaseNudo[n] == simbolo && fLineaDe(c.clase, n) != 0) otro = n;
        if (otro != 0) {
            EXPECT_FALSE(fSoltarExtremoLinea(linea, punto, otro));
        }
        EXPECT_EQ(gNroLineaEnClase[linea], gNroNudoEnClase[nuevo]);
        ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
    }
}

// The node end of an element's line dragged onto another network node: the element
// keeps the line, and its record keeps the node until the save brings it up to the
// line (a pasted inflow copies that record); the save writes the new node into it.
// The drop wrote the node the line left into the record, which a copy then carried:
// a node the planner had moved the line away from before any save.
TEST_F(LineasDeElementos, ExtremoDelNudoArrastrado) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(fNombreCaso(c));
        pCaso(c.optimizacion, "n" + std::to_string(c.optimizacion) + std::to_string(c.clase));
        const std::int16_t simbolo = fClaseSimbolo(c.clase);
        const std::int16_t punto = c.clase == 11 ? 1 : 6;
        const int fila = punto == 1 ? 1 : 2;
        // An element whose node has another line in that direction, where there is
        // one: the node the line leaves stays sound for the design check.
        const auto lineasEn = [fila](long nudo) {
            long k = 0;
            for (long l = 1; l <= gNumLineasDibujo; ++l) k += gMzInciLineasDibujo(fila, l) == nudo ? 1 : 0;
            return k;
        };
        long elemento = 0;
        for (long n = gNumNudosDibujo; n >= 1; --n)
            if (gClaseNudo[n] == simbolo && fLineaDe(c.clase, n) != 0 &&
                (elemento == 0 || lineasEn(gMzInciLineasDibujo(fila, fLineaDe(c.clase, n))) > 1))
                elemento = n;
        ASSERT_NE(elemento, 0);
        const long linea = fLineaDe(c.clase, elemento);
        const long actual = gMzInciLineasDibujo(fila, linea);
        std::vector<long> destinos;
        for (long n = 1; n <= gNumNudosDibujo && destinos.size() < 2; ++n)
            if (gClaseNudo[n] == 10 && n != actual && !fEsFinalDibujado(n)) destinos.push_back(n);
        ASSERT_FALSE(destinos.empty());
        // Dragged twice (the second time back, in a case with few nodes): the second
        // drop leaves a node the record never held.
        if (destinos.size() < 2) destinos.push_back(actual);
        const Nudos antes = fNudos();
        for (long destino : destinos) {
            ASSERT_NO_FATAL_FAILURE(pSoltar(linea, punto, destino));
            EXPECT_EQ(fDiferencias(fNudos(), antes), "");
        }
        ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
    }
}

// A line end dropped where a drawn line could not stand is refused: a conduit's
// start on a final node (the simulation file has no number for it), an intake's end
// on an optimisation demand that has its intake; a simulation demand takes five.
TEST_F(LineasDeElementos, ExtremoSoloDondeUnaLineaPuedeEstar) {
    for (const bool optimizacion : {false, true}) {
        SCOPED_TRACE(optimizacion);
        pCaso(optimizacion, optimizacion ? "o" : "s");
        const long conducto = [] {
            for (long l = 1; l <= gNumLineasDibujo; ++l)
                if (gClaseLinea[l] == 1 && gEtiqLineaTexto[l] == "Canal Alto") return l;
            return 0L;
        }();
        ASSERT_NE(conducto, 0);
        EXPECT_FALSE(fSoltarExtremoLinea(conducto, 1, fRed("Desembocadura")));
        long toma = 0;
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10 && gEtiqNudoTexto[gMzInciLineasDibujo(2, l)] == "Abastecimiento Villanueva") toma = l;
        ASSERT_NE(toma, 0);
        EXPECT_EQ(fSoltarExtremoLinea(toma, 6, fNudo(5, "Regadío Vega Alta")), !optimizacion);
    }
}

// A pasted plant, return, demand or inflow with no line drawn: joined to no node (the
// inflow keeps the copied entry node), in both modes.
TEST_F(LineasDeElementos, PegadoSinLineas) {
    for (const bool optimizacion : {false, true}) {
        const std::pair<const char*, std::int16_t> copiados[] = {
            {"Central El Salto", 3}, {"Retorno Vega", 6}, {"Regadío Vega Alta", 5}, {"Cabecera Río Frío", 8}};
        for (const auto& [nombre, simbolo] : copiados) {
            const std::string n = nombre;
            if (optimizacion && simbolo == 3) continue;
            SCOPED_TRACE(std::to_string(optimizacion) + " " + n);
            pCaso(optimizacion, std::to_string(optimizacion) + std::to_string(simbolo));
            const long s = fNudo(simbolo, n);
            pSeleccionar(2, s);
            pCopiarElemento(false);
            const long pegado = fPegarElemento(700, 300);
            ASSERT_NE(pegado, 0) << fMostrados();
            const std::string copia = fClave(pegado);
            const std::string original = fClave(s);
            esperado[copia] = esperado[original];
            for (auto& v : esperado[copia]) v = 0;
            if (simbolo == 8) esperado[copia] = esperado[original];
            EXPECT_EQ(fDiferencias(fNudos(), esperado), "");
            // An optimisation case is not saved with a return joined to no node.
            if (!optimizacion || simbolo != 6) {
                ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
            }
        }
    }
}

// A scheme file whose discharge rows carry other numbers than their returns (one of
// another return, one beyond the class, as a save after the documented delete wrote
// them): each line is read as its return's, with no message, and the save writes
// each return's node into it.
TEST_F(LineasDeElementos, NumeroLeidoDeOtroElemento) {
    pCaso(false, "s");
    pReiniciarAplicacion();
    gCarpetaConfig = (carpeta / "config").string();
    std::string bytes;
    {
        std::ifstream in(ruta, std::ios::binary);
        std::ostringstream t;
        t << in.rdbuf();
        bytes = t.str();
    }
    // Rows 11 and 12 of the drawn lines: Retorno Vega's and Retorno Villanueva's
    // discharges. Vega's is numbered 2; Villanueva's 5 and drawn into Confluencia.
    // The line rows begin with line 1, a type-1 conduit (no node row is of class 1).
    const std::size_t filasLineas = bytes.find("\r\n 1 \t 1 \t 1 \t");
    ASSERT_NE(filasLineas, std::string::npos);
    const auto fila = [&](long linea) {
        const std::string cabeza = "\r\n " + std::to_string(linea) + " \t 6 \t";
        const std::size_t a = bytes.find(cabeza, filasLineas);
        EXPECT_NE(a, std::string::npos) << linea;
        return a + 2;
    };
    const auto campo = [&](std::size_t inicio, int k) {
        std::size_t a = inicio;
        for (int i = 1; i < k; ++i) a = bytes.find('\t', a) + 1;
        return std::pair<std::size_t, std::size_t>{a, bytes.find('\t', a) - a};
    };
    const auto poner = [&](long linea, int k, const std::string& valor) {
        const auto [a, n] = campo(fila(linea), k);
        bytes.replace(a, n, valor);
    };
    poner(11, 3, " 2 ");
    poner(12, 3, " 5 ");
    poner(12, 5, " 3 ");
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_NO_FATAL_FAILURE(pAbrir());
    esperado["R Retorno Villanueva"] = {3};
    for (long l = 1; l <= gNumLineasDibujo; ++l)
        if (gClaseLinea[l] == 6) {
            EXPECT_EQ(gNroLineaEnClase[l], gNroNudoEnClase[gMzInciLineasDibujo(1, l)]);
        }
    ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
}

// A return placed after the last one was deleted, through a dialog that writes only
// its own fields: it starts joined to no node, not with the deleted return's.
TEST_F(LineasDeElementos, NuevoTrasBorrarElUltimo) {
    pCaso(false, "s");
    const prueba::DialogoDePrueba dialogo(2, 6, 0, [](ElementoNuevo& e) {
        FormRetorno f;
        f.TBnombre.texto = e.nombre;
        gModoDialogo = "Agregar";
        pFormAFISRetorno(e.numero, f);
        gEtiqNudoTexto[e.indice] = e.nombre;
        return true;
    });
    const long villanueva = fNudo(6, "Retorno Villanueva");
    ASSERT_NO_FATAL_FAILURE(pBorrar(1, fLineaDe(6, villanueva)));
    ASSERT_NO_FATAL_FAILURE(pBorrar(2, villanueva));
    const long nuevo = fColocarNudo(700, 300, 6, 0);
    ASSERT_NE(nuevo, 0);
    EXPECT_EQ(gNumRetornos, 2);
    EXPECT_EQ(gRetornos[2].nudoEntrega, 0);
    esperado = fNudos();
    ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir());
}

}  // namespace
}  // namespace velk
