#pragma once
// The aquifer part of the physical data file and of the case tables. The frame of
// the physical data file calls these at their places in the class order.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

class EscritorArchFis;
class LectorArchFis;
struct tAcuifero;

// The aquifer blocks, aquifers 1..gNumAcuiferos, after the inflows. Each aquifer
// read appends its flat element list entry (class 11). A block that does not fit
// the tables (actions, outputs) is an `ErrorArchFis` naming the aquifer.
void pEscribirBloquesAcuiferos(EscritorArchFis& escritor);
void pLeerBloquesAcuiferos(LectorArchFis& lector);
// The lines of aquifer `a` after its type line: the model block of its type, or its
// own data file's name between apostrophes (types above 100). `datAdi`: the block of
// "DatAdi.txt", whose evaporation row of model 11 carries two values more (written
// only when one is not 0).
void pEscribirModeloAcuifero(EscritorArchFis& escritor, tAcuifero& acuifero, long a, bool datAdi);
void pLeerModeloAcuifero(LectorArchFis& lector, tAcuifero& acuifero, bool datAdi);
// The own data file named `archivo` (as the record keeps it) read into `q`, the record
// of aquifer `a`: its model type and the values of its model. The path is the name
// when it holds ":", else the case folder followed by it. The file is read against its
// layout: a type other than 101 to 111, a value line with other values than its
// layout's, anything but empty lines after the model's lines, or a file that does not
// fit the tables cannot be read. Answers the message that says why the file cannot be
// read (the file, the line and what was expected there), `q` then untouched; empty
// when it was read. `falta`, when given, tells whether the file was not there to read.
std::string fLeerArchivoAcuifero(const std::string& archivo, long a, tAcuifero& q, bool* falta = nullptr);
// After the physical data file is closed: the own data files of every aquifer whose
// model type is above 100, in aquifer order, each by `fLeerArchivoAcuifero`. A missing
// file shows its message and leaves the aquifer as the physical data file gave it.
// Answers false (after its message) when one holds data that cannot be read.
bool fLeerArchAcuiferos();
// The output series and elementary actions that model `acuifero.tipo` fixes (their
// counts and names), as the reader and the aquifer dialog set them.
void pNombresModeloAcuifero(tAcuifero& acuifero);
// The monthly tables of the aquifers in the month rotation (`s`: for each new period
// position the previous one).
void pRotarMesesAcuiferos(const Arreglo<std::int16_t>& s);

}  // namespace velk
