#pragma once
// In an optimisation case the final nodes carry the highest model node numbers. The
// element records already count them so; the drawing numbers the network nodes in
// the order they were placed, and is brought in step here before every save.

namespace velk {

enum class ResultadoOrden { SinCambios, Reordenado, Fallido };

// Counts the network nodes (`gNumNudosRed`, `gNumNudosFinales`, `gNumNudos`;
// `gNumNudosModelo` becomes 0) and, when a final node comes before another network
// node, tells the user once (text 1594) and reorders the drawing: the final nodes
// move behind every other drawn node with their whole drawing data, the network
// nodes take their new numbers, the lines follow their ends, the line counts of the
// nodes are counted again, a selected or copied network node is forgotten, and the
// line ends are written into the records again. `Fallido` when that last step found
// drawing and records in disagreement (it has shown why): the save must stop.
ResultadoOrden pOrdenarNudosFinales();

}  // namespace velk
