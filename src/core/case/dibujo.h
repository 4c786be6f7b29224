#pragma once
// The drawn nodes and lines of the scheme, as far as the case tables use them: the
// node numbering before a save, the node counts of the physical data file and the
// intake check. The scheme drawing completes these tables.
//
// Every table has room for `kMaxElemDibujo` nodes and as many lines (positions
// 0..510; position 0 is never an element).

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

inline constexpr long kMaxElemDibujo = 510;

struct TablasDibujo {
    // Drawn nodes.
    std::int32_t gNumNudosDibujo = 0;
    Matriz<double> gCoordNudos = Matriz<double>(2, kMaxElemDibujo);  // (1 x, 2 y; node)
    Arreglo<std::int16_t> gClaseNudo = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::int16_t> gNroNudoEnClase = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::int32_t> gColorNudo = Arreglo<std::int32_t>(kMaxElemDibujo);  // negative: class colour
    ArregloFijo<std::int16_t, 10> gNumNudosPorClase;
    // Lines at each node: (1 incoming, 2 outgoing; node).
    Matriz<std::int16_t> gNumLineasEnNudo = Matriz<std::int16_t>(2, kMaxElemDibujo);
    // Network nodes by their number within class 10: row 0 the kind (1 plain node,
    // 2 reservoir, 4 final node), row 1 the drawing variant.
    Matriz<std::int16_t> gTipoNudoRed = Matriz<std::int16_t>(1, kMaxElemDibujo);

    // Drawn lines.
    std::int32_t gNumLineasDibujo = 0;
    // Points (1..12 = x1, y1, ..., x6, y6; line).
    Matriz<double> gPuntosLineas = Matriz<double>(12, kMaxElemDibujo);
    Arreglo<std::int16_t> gClaseLinea = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::int16_t> gNroLineaEnClase = Arreglo<std::int16_t>(kMaxElemDibujo);
    // Start (1) and end (2) node of each line, as drawn-node indexes.
    Matriz<std::int16_t> gMzInciLineasDibujo = Matriz<std::int16_t>(2, kMaxElemDibujo);
    Arreglo<std::int32_t> gColorLinea = Arreglo<std::int32_t>(kMaxElemDibujo);
    ArregloFijo<std::int16_t, 30> gNumLineasPorClase;

    // Node labels by drawn-node index: size, font, text, visible, position
    // (1 x, 2 y; node), colour, style.
    Arreglo<std::int16_t> gEtiqNudoTamano = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::string> gEtiqNudoFuente = Arreglo<std::string>(kMaxElemDibujo);
    Arreglo<std::string> gEtiqNudoTexto = Arreglo<std::string>(kMaxElemDibujo);
    Arreglo<std::int16_t> gEtiqNudoVisible = Arreglo<std::int16_t>(kMaxElemDibujo);
    Matriz<double> gEtiqNudoPos = Matriz<double>(2, kMaxElemDibujo);
    Arreglo<std::int32_t> gEtiqNudoColor = Arreglo<std::int32_t>(kMaxElemDibujo);
    Arreglo<std::int16_t> gEtiqNudoEstilo = Arreglo<std::int16_t>(kMaxElemDibujo);
    // Line labels by drawn-line index (an intake line's label carries its intake's name).
    Arreglo<std::string> gEtiqLineaTexto = Arreglo<std::string>(kMaxElemDibujo);

    // For every drawn line, the position in the flat intake list of the intake its
    // label names (intake lines only; 0 otherwise). Built by `pComprobarTomas`.
    Arreglo<std::int16_t> gTomaDeLinea;

    bool operator==(const TablasDibujo&) const = default;
};

extern TablasDibujo gTablasDibujo;

inline auto& gNumNudosDibujo = gTablasDibujo.gNumNudosDibujo;
inline auto& gCoordNudos = gTablasDibujo.gCoordNudos;
inline auto& gClaseNudo = gTablasDibujo.gClaseNudo;
inline auto& gNroNudoEnClase = gTablasDibujo.gNroNudoEnClase;
inline auto& gColorNudo = gTablasDibujo.gColorNudo;
inline auto& gNumNudosPorClase = gTablasDibujo.gNumNudosPorClase;
inline auto& gNumLineasEnNudo = gTablasDibujo.gNumLineasEnNudo;
inline auto& gTipoNudoRed = gTablasDibujo.gTipoNudoRed;
inline auto& gNumLineasDibujo = gTablasDibujo.gNumLineasDibujo;
inline auto& gPuntosLineas = gTablasDibujo.gPuntosLineas;
inline auto& gClaseLinea = gTablasDibujo.gClaseLinea;
inline auto& gNroLineaEnClase = gTablasDibujo.gNroLineaEnClase;
inline auto& gMzInciLineasDibujo = gTablasDibujo.gMzInciLineasDibujo;
inline auto& gColorLinea = gTablasDibujo.gColorLinea;
inline auto& gNumLineasPorClase = gTablasDibujo.gNumLineasPorClase;
inline auto& gEtiqNudoTamano = gTablasDibujo.gEtiqNudoTamano;
inline auto& gEtiqNudoFuente = gTablasDibujo.gEtiqNudoFuente;
inline auto& gEtiqNudoTexto = gTablasDibujo.gEtiqNudoTexto;
inline auto& gEtiqNudoVisible = gTablasDibujo.gEtiqNudoVisible;
inline auto& gEtiqNudoPos = gTablasDibujo.gEtiqNudoPos;
inline auto& gEtiqNudoColor = gTablasDibujo.gEtiqNudoColor;
inline auto& gEtiqNudoEstilo = gTablasDibujo.gEtiqNudoEstilo;
inline auto& gEtiqLineaTexto = gTablasDibujo.gEtiqLineaTexto;
inline auto& gTomaDeLinea = gTablasDibujo.gTomaDeLinea;

void pReiniciarTablasDibujo();

// The drawn line (index) of class `clase` and number `numero` within it; 0 when none.
long fLineaDeNumero(std::int16_t clase, long numero);

// What each end of a drawn line stands on, by the line's class (1 to 12; `extremo` 1
// its start, 2 its end): 10 a node of the network, else the class of the element's
// symbol (3 plant, 5 demand, 6 return, 7 aquifer, 8 inflow); 0 for any other class.
// A recharge runs from a network node to an aquifer, a pumping from an aquifer to a
// network node, an inflow's connection from the inflow, a return's discharge from the
// return, an intake to its demand, a plant's lines to and from the plant.
std::int16_t fClaseDeExtremo(std::int16_t claseLinea, std::int16_t extremo);

// ---- Network nodes and model nodes ----------------------------------------------
// The model node of a network node (drawing class 10) is its position among the
// network nodes that are not final nodes; a final node has none while the scheme is
// drawn (a save numbers the final nodes after the others).
//
// Records name network nodes by model node (a reservoir's node and spill node, a
// plant's reservoir node), and so does `gEmbalseDeNudo`; every layer maps the two
// numbers through `fNudoModeloDeRed` / `fRedDeNudoModelo`, so that a reservoir stored
// by its dialog and one placed without it hold the same node. The save's renumbering
// (final nodes last) leaves model numbers as they are; only the names kept by
// class-10 number follow the nodes, and the topology step writes the drawn lines'
// ends again. Every other command that changes the numbering maps the records
// (`pMapearNudosModelo`, core/case/numeracion_modelo.h).

// The last class-10 number the tables hold.
long fUltimoRed();
// The one test of a final node: its network kind (`gTipoNudoRed`(0, j)) is 4.
constexpr bool fTipoNudoFinal(std::int16_t tipo) { return tipo == 4; }
// Whether class-10 node `j` is a final node; false beyond the network's tables.
bool fEsNudoFinal(long j);
// Whether drawn node `nudo` is a network node (drawing class 10) that is final.
bool fEsFinalDibujado(long nudo);
// Network nodes 1..m that are final nodes.
std::int16_t fNudosFinalesHasta(long m);
// The model node of class-10 node `j`; 0 for a final node or a number beyond the
// network.
std::int16_t fNudoModeloDeRed(long j);
// The class-10 node of model node `m`; 0 when none.
long fRedDeNudoModelo(std::int16_t m);

}  // namespace velk
