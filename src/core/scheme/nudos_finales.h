#pragma once
// In an optimisation case the final nodes carry the highest model node numbers. The
// element records already count them so; the drawing numbers the network nodes in
// the order they were placed, and is brought in step here before every save.

namespace velk {

enum class ResultadoOrden { SinCambios, Reordenado, Fallido };

// Counts the network nodes (`gNumNudosRed`, `gNumNudosFinales`, `gNumNudos`;
// `gNumNudosModelo` becomes 0) and, when a final node comes before another network
// node, reorders the drawing (`pNumerarNudosModelo`), counts the lines of the nodes
// again, forgets a selected or copied network node and writes the line ends into the
// records again. `Fallido` when that last step found drawing and records in
// disagreement (it has shown why): the save must stop. The save tells the user of a
// reordering (text 1594) once it has written the case: a save that writes nothing
// gives the drawing back as it was.
ResultadoOrden pOrdenarNudosFinales();

}  // namespace velk
