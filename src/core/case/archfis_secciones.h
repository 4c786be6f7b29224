#pragma once
// What the physical data file hands to the rest of the case: the drawing section at
// the end of the file of the program's own schemes, and the companion files written
// or read around it. The frame calls these in its order.

namespace velk {

class EscritorArchFis;
class LectorArchFis;

// Appends the drawing section to the file being written (only when `gEsquemaPropio`
// is "SI", after the intake check). Answers false (after its message) to abandon
// the write.
bool fEscribirSeccionDibujo(EscritorArchFis& escritor);
// Reads the drawing section from the rest of the file (own schemes). Answers false
// (after its message) to abandon the read.
bool fLeerSeccionDibujo(LectorArchFis& lector);
// After the physical data file was written: the risk data files (when the risk
// option is on) and the options file. Answers whether every file was written.
bool fEscribirCompanerosFis();
// After the physical data file was read and closed: the cost file. Answers false
// (after its message) to abandon the read.
bool fLeerCompanerosFis();

}  // namespace velk
