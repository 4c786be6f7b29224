#pragma once
// The one table of the record fields that hold a network node (by its model number).
// Whatever walks those fields goes through it: the node mapping of the commands that
// move node numbers (`pMapearNudosModelo`), the save's topology step, which writes
// the fields a drawn line gives, the node deletion's check for a record with no drawn
// line, and a line drawn where such a record stands, which takes it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velk {

// Where a field's node comes from.
enum class OrigenNudo : std::int8_t {
    Propio,    // the record's own node (a reservoir's)
    Dialogo,   // chosen in the element's dialog (a spill node, a plant's foot)
    Linea,     // an end of the record's own line (its number within the class is the record's)
    Elemento,  // the far end of a line of the element's own (a return's, an inflow's, a plant's)
    Toma,      // the start of an intake's line (`fLineaDeToma`)
};

// One field of one record.
struct NudoDeRegistro {
    long numero = 0;              // record number within its class (an intake: its demand)
    std::int16_t posicion = 0;    // an intake's position within its demand, else 0
    const std::string* nombre = nullptr;
    std::int16_t* nudo = nullptr;  // the field
    bool vigente = true;           // false: an intake slot beyond its demand's count
};

struct CampoNudo {
    const char* campo;         // the record type and field, "tCondu1.nudoInicial"
    OrigenNudo origen;
    std::int16_t claseLinea;   // drawing class of the line that gives it (0: none)
    std::int16_t extremo;      // the end of that line the node stands on: 1 start, 2 end
    std::int16_t claseNudo;    // the drawing class of the element at the line's other end
    const char* modo;          // the case mode whose records hold it, "" both
    bool copia;                // the flat intake list: the working copy of the demands' intakes
    // Visits the field of every record of the class, 1 to its count.
    void (*recorrer)(const std::function<void(const NudoDeRegistro&)>& f);
    // The field of record `numero` (up to the class's reserved records), none outside
    // them and for the intakes.
    std::int16_t* (*en)(long numero);
};

// Every field of the records that holds a network node.
const std::vector<CampoNudo>& fCamposNudo();

// Every field of the records that holds a network node, visited for every record.
void pRecorrerNudosDeRegistros(const std::function<void(const CampoNudo&, const NudoDeRegistro&)>& f);

// Whether the record of field `c` at `r` has the drawn line that gives the field.
bool fTieneLineaDibujada(const CampoNudo& c, const NudoDeRegistro& r);

// Writes the node fields that a drawn line of class `clase` gives record `numero`:
// the class-10 numbers `inicio` and `fin` of its start and end nodes.
void pPonerNudosDeLinea(std::int16_t clase, long numero, std::int16_t inicio, std::int16_t fin);

}  // namespace velk
