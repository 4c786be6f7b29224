#pragma once
// The restriction-indicator part of the physical data file. The frame calls these at
// their places: the blocks after the additional pumpings, the indicator file
// "derivu.avz" after the physical data file when `gNumIndicadoresAvz` is set.

namespace velk {

class EscritorArchFis;
class LectorArchFis;

// The indicator blocks, indicators 1..gNumIndicadores. They may set
// `gMarcaIndicadores` and `gNumIndicadoresAvz`; each indicator read appends its flat
// element list entry (class 0, number 0).
void pEscribirBloquesIndicadores(EscritorArchFis& escritor);
void pLeerBloquesIndicadores(LectorArchFis& lector);
// The indicator file "derivu.avz" of the case folder. Each answers whether it
// succeeded (after its own message when not).
bool fCrearDerivu();
bool fLeerDerivu();

}  // namespace velk
