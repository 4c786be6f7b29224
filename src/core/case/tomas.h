#pragma once
// The intake list: the flat list of every intake of a simulation case (`gTomas`,
// 1..`gNumTomas`), the intakes' working copy between saves, beside the demand
// records' own intake tables, which the files write.
//
// A drawn intake line's number within its class names its entry, and the entry names
// its demand and its position there (0 and 0 for an intake not yet joined to one: a
// line in course or a pasted one). An entry moves only together with every line and
// record naming it, by the list's one renumbering (`pRenumerarTomas`: a deletion, the
// save, the demands' renumbering); nothing compacts the list behind its lines' back.
// What follows an intake by its place (its economic function) learns where it went
// from `SeguimientoTomas`, which that renumbering keeps.
// What writes one intake (its dialog, the end of its line) writes that intake into
// its demand (`pGuardarTomaEnUso`, `pUnirTomaAUso`), never the list wholesale. A
// demand takes at most five intakes, those no line draws counted
// (`fUsoAdmiteToma`); a line drawn between the two elements of an intake no line
// draws takes that intake (`fEntradaSinLineaEntre`), and counts as it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Copies the intakes of the demand records into the flat intake list, following each
// entry's own demand and position (after a case is read, converted or imported).
void pTomasMatrizALista();
// Rebuilds the flat intake list from the demand records, demand by demand and intake
// by intake. `gNumTomas` is kept.
void pListarTomas();

// The list's one renumbering: new entry k (from 1) is old entry `desde`[k - 1]; an
// old entry not named leaves the list (its place cleared, its intake leaving its
// demand's record when it was one there), and `gNumTomas` is the count named. In a
// simulation case every drawn intake line follows its entry (a line whose entry left
// gets 0: it is being deleted or given another entry by its caller).
void pRenumerarTomas(const std::vector<long>& desde);
// Entries `entradas` leave the list by that renumbering.
void pQuitarEntradasTomas(const std::vector<long>& entradas);

// Entry `entrada` (just written by its dialog) is stored into the intake it is of its
// demand's record; nothing for an entry of no demand yet.
void pGuardarTomaEnUso(long entrada);
// The intake just completed at entry `entrada` joins demand `uso` after every intake
// the demand has: those whose line ends on it and those no line draws (wherever their
// entries stand). An intake whose line was dragged onto another demand first leaves
// this demand's record and joins none until the save joins it where its line ends, so
// the five places hold the demand's intakes. Only this entry is copied into the
// demand. Simulation only: an optimisation case keeps no intake records.
void pUnirTomaAUso(long entrada, std::int16_t uso);
// The save's step after its topology pass has given every drawn intake its demand
// and position: the entries that no line draws and that name no demand (an intake of
// a deleted demand) leave the list by its renumbering, and every intake is copied
// into its demand's record.
void pTomasAUsos();

// The intake at position `posicion` of demand `uso` has left the flat list (its line
// deleted): it leaves the demand's record too, and the later intakes of the demand
// move one position down there, in the list and in the per-intake tables, so that the
// list and the records agree before the next save.
void pQuitarTomaDeUso(std::int16_t uso, std::int16_t posicion);
// Demand `uso` has left the records (the later ones one number down): the flat list's
// intakes name their demands' new numbers; its intakes that no line draws leave the
// list, and a drawn one (its line moved to another demand) names none.
void pQuitarUsoDeTomas(std::int16_t uso);

// The most intakes a demand takes in case mode `modo`: five in a simulation case,
// the one intake line of an optimisation case.
std::int16_t fMaxTomasEnUso(std::string_view modo);
// Whether demand `uso`, with `dibujadas` intake lines drawn into it, takes one more,
// its intakes no line draws counted but entry `tomada` (the one the new line takes).
bool fUsoAdmiteToma(std::int16_t uso, long dibujadas, long tomada = 0);
// The lowest entry of the flat list, in a simulation case, that no line draws and
// that is intake of demand `uso` from model node `nudo`: a line drawn from that node
// to that demand takes it. 0 for none.
long fEntradaSinLineaEntre(std::int16_t uso, std::int16_t nudo);

// The one pairing of drawn intake lines with intakes. Whatever walks the intake
// lines or counts intakes demand by demand (the intake dialog's name list, the saved
// drawing and its reading, the save's topology step, the conversions, the returns
// among the secondary relations, the exported intake layer, the outside-scheme
// import) goes through these. Each pairs in the case's mode (`gModo`), or in the
// mode `modo` it is given ("Sim" or "Opti"; a conversion reads the case in the mode
// it converts from).
// In a simulation case a drawn intake line's number within its class names its
// entry of the flat intake list (the list follows the order in which the lines were
// drawn until a save is read again), and that entry names its demand and its
// position there. An optimisation case keeps no intake records: a demand takes its
// water from the start of its intake line, the one of the lines ending on it that
// starts at the demand's node (`tUso.nudoTomaOpt`) or, when none does, the one with
// the lowest number within the class (the earlier drawn of two alike); further lines
// into the demand (those a conversion keeps drawn) follow it in that order as
// positions 2, 3... and count for nothing.
struct TomaEnUso {
    std::int16_t uso = 0;       // 0: none
    std::int16_t posicion = 0;  // within the demand, 1..its intakes
    bool operator==(const TomaEnUso&) const = default;
};

// The place entry `entrada` of the flat intake list holds in its demand's records, in
// a simulation case; none when they do not hold it.
TomaEnUso fLugarDeEntrada(long entrada);
// Told of each renumbering of the list, after every `SeguimientoTomas`, with `desde`
// over its first `tomas` entries: what keeps something by entry follows it.
std::function<void(const std::vector<long>& desde, long tomas)>& fAvisoRenumerarTomas();

// Where the intakes went through a command that may move them (a deletion, an
// intake line's end, the save): made before it, it notes each intake's place (its
// entry's demand and position, when the demand's records hold it), and the list's
// renumbering tells it where every entry went. `fMovidas` gives each intake whose
// place changed: the place before and the one now (none when it left the list or no
// demand holds it now). Simulation only: an optimisation case keeps no intake list.
class SeguimientoTomas {
public:
    struct Movida {
        TomaEnUso antes, ahora;
        long entrada = 0;  // its entry now; 0 when it left the list
    };
    SeguimientoTomas();
    ~SeguimientoTomas();
    SeguimientoTomas(const SeguimientoTomas&) = delete;
    SeguimientoTomas& operator=(const SeguimientoTomas&) = delete;
    std::vector<Movida> fMovidas() const;
    // The renumbering's step: `desde` as `pRenumerarTomas` takes it, over its first
    // `tomas` entries.
    void pRenumerar(const std::vector<long>& desde, long tomas);

private:
    std::vector<TomaEnUso> lugares_;  // by entry as the list now stands (0 unused)
    std::vector<TomaEnUso> idos_;     // the places of the entries that left the list
};
// The intake of drawn line `linea`; none for a line of another class, or one whose
// entry names no intake of the demand records (in an optimisation case, one that
// ends on no demand).
TomaEnUso fTomaDeLinea(long linea);
TomaEnUso fTomaDeLinea(long linea, std::string_view modo);
// The drawn line (index) of intake `posicion` of demand `uso`; 0 when none is drawn.
long fLineaDeToma(std::int16_t uso, std::int16_t posicion);
long fLineaDeToma(std::int16_t uso, std::int16_t posicion, std::string_view modo);
// The intake's place counting the intakes demand by demand (1 the first intake of the
// first demand that has one); 0 for no intake of the records. In an optimisation
// case the demand's number for its intake, 0 for a further line.
long fOrdenDeToma(std::int16_t uso, std::int16_t posicion);
long fOrdenDeToma(std::int16_t uso, std::int16_t posicion, std::string_view modo);
// The intake at place `orden` counting demand by demand (the inverse of
// `fOrdenDeToma`); none past the last.
TomaEnUso fTomaEnOrden(long orden);
TomaEnUso fTomaEnOrden(long orden, std::string_view modo);
// The entry of the flat intake list of intake `posicion` of demand `uso` in a
// simulation case: the number of its drawn line, or, for an intake no line draws,
// the entry that names it; 0 for none, and in an optimisation case.
long fEntradaDeToma(std::int16_t uso, std::int16_t posicion);

// The entries of the flat intake list, in a simulation case, that no drawn intake
// line carries and that name a demand and a position there: an intake whose row was
// lost from the drawing, or the one a conversion gave a demand without an intake
// line. Each stays its demand's intake through the save, at its place, and counts
// among the demand's intakes wherever the five a demand takes are counted. None in
// an optimisation case.
std::vector<long> fEntradasSinLinea();

// The intake check before the drawing section is written: fills `gTomaDeLinea` and
// warns when the intake lines do not account for every intake. Each intake line
// gets an intake of its name, the one it was joined to when that one carries it,
// and no two lines get one intake (two intakes of one name go to their own lines).
void pComprobarTomas();
// The names of the drawn intake lines that match no intake of the demand records.
std::vector<std::string> fTomasSinNombre();

}  // namespace velk
