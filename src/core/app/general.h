#pragma once
// The general definitions of a case that belong to no element and that no case file
// reader keeps: the column separator of the files the program writes and the number
// of distinct iso-priority groups (the single-inflow-file option, the partition and
// the objective-function coefficients of an optimisation case are read with its
// data files, core/case/archopt.h); with the
// text logic of the general definitions dialog (key filters, number forms, the
// risk-period months, the file label) and the iso-priority groups.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/arreglo.h"
#include "core/case/archopt.h"

namespace velk {

struct TablasGeneral {
    // Column separator of the files the program writes: " " or TAB; empty until chosen.
    std::string gSeparador;
    // Length of `gGruposIso` after the groups were built.
    std::int16_t gNumGruposIsoDistintos = 0;

    bool operator==(const TablasGeneral&) const = default;
};

extern TablasGeneral gTablasGeneral;

inline std::string& gSeparador = gTablasGeneral.gSeparador;
inline std::int16_t& gNumGruposIsoDistintos = gTablasGeneral.gNumGruposIsoDistintos;

void pReiniciarGeneral();

// The iso-priority groups: every intake, hydro plant and additional pumping, ordered
// by its priority (intakes and plants) or group (pumpings), gets the number of its
// group (0 for the lowest key, one more at each new key) in `gGrupoIsoToma`,
// `gGrupoIsoCentral` and `gGrupoIsoBombeo`, and `gNumGruposIsoFis` (the physical
// data file's count) becomes the last group number + 1. The risk data's groups
// become the listed ones (`fGruposIsoListados`), `gNumGruposIsoDistintos` and
// `gNumGruposIsoRiesgo` their number; each keeps the coefficient the risk data gave
// its group number (`fCoefGrupoIso`). Nothing is done when no element carries a
// priority. The general definitions run it on "Aceptar" with the risk option on;
// while they are shown they list the groups without it, so that "Cancelar" leaves
// the case as it was.
void pArmarGruposIso();

// The groups the general definitions list, and the risk data writer writes once
// they are accepted: 0 followed by the distinct intake priorities in ascending
// order (0 not repeated); none when no element carries a priority.
std::vector<std::int16_t> fGruposIsoListados();

// The coefficient the risk data give the group `grupo` (0 when they do not list it).
double fCoefGrupoIso(std::int16_t grupo);

// Whether the risk data's iso-priority groups and the listed ones do not agree (the
// general definitions then show text 1486): the groups the risk data list are not
// the listed groups, in whatever order, neither being none. A risk file this
// program wrote from the accepted groups agrees.
bool fGruposIsoNoCoinciden();

// ---------------------------------------------------------------- dialog text logic

// The kinds of key filter of the dialog's fields.
enum class FiltroCampo {
    Anio,     // digits only, an empty field takes only 1 or 2, at most 4 digits
    Anios,    // digits, at most 3 digits
    Decimal,  // digits; Backspace reaches the field
};
// The other filters also take the other keys that can belong to a number
// (separators, a sign, an exponent's letter) for the typed-number rule to read or
// refuse when the field is left.
// Applies key `tecla` (a character code; 8 Backspace) to the text of a field.
// Answers true when the field itself should take the key. In the digit-only fields
// Backspace is handled here (the last character is removed) and answered false.
bool fTeclaCampoGeneral(FiltroCampo filtro, std::string& texto, int tecla);
// The most digits a field's number may have before its decimal point: 4 for a year,
// 3 for a count of years or series, 0 for no limit.
int fCifrasCampo(FiltroCampo filtro);
// Whether a field's text keeps within its digits: those of its whole part (up to the
// decimal point; where the comma groups thousands, grouping commas aside). The limit
// holds whatever the path into the field: a key typed anywhere in the text, a paste,
// a drop ("99.0" takes one more digit in front of its point, never three).
bool fCabeEnCampo(FiltroCampo filtro, std::string_view texto);

// A whole number as the dialog shows it: its digits, without a leading blank.
std::string fTextoEntero(long valor);
// The partition boxes of an optimisation case. An answer without value leaves the
// box as it is.
bool fTextoParticionAnios(std::int16_t anios, std::string& texto);
bool fTextoParticionPeriodos(std::int16_t periodos, std::string& texto);
// The product of the two partition values with a leading blank for positive values;
// a value its box's field refuses while it is typed ("1e400") counts 0.
std::string fTextoProductoParticion(const std::string& anios, const std::string& periodos);

// ---------------------------------------------------------------- the inflow file

// The horizon the dialog will store for the case: `anios` years (in an optimisation
// case the product of its partition) from year `anioInicial`, the hydrological year
// starting at month `mesInicial`. A value of 0 is one the dialog does not give yet.
struct HorizonteCaso {
    std::int16_t anios = 0;
    std::int16_t anioInicial = 0;
    std::int16_t mesInicial = 0;
};

// The case's years, first year and first month set to those of `h` while a file is
// probed against it (a value of 0 keeps the case's), and put back at the end of the
// scope.
class HorizonteProvisional {
public:
    explicit HorizonteProvisional(const HorizonteCaso& h);
    ~HorizonteProvisional();
    HorizonteProvisional(const HorizonteProvisional&) = delete;
    HorizonteProvisional& operator=(const HorizonteProvisional&) = delete;

private:
    std::int16_t anios_, anio_, mes_;
};

// What the check of an inflow file found.
enum class VeredictoApo {
    Cubre,       // the file holds the horizon (or no first year is given to measure it)
    SinFormato,  // not in the column layout (text 1440)
    Corto,       // it lacks periods of the horizon (text 1442)
    Rechazado,   // damaged, or a reservoir's column past its series: `mensaje`
};
struct RevisionApo {
    VeredictoApo veredicto = VeredictoApo::Cubre;
    // The refusal to show; empty where the probe has shown its own.
    std::string mensaje;
};

// The one check of the dialog's inflow file `ruta`, when it is chosen and on
// "Aceptar", against the horizon `h` the dialog will store: the column probe with the
// case's horizon set to it (`pLeerColumnasAportaciones`, which leaves the file's
// dates), then, in an optimisation case whose years are given, the check with which
// the opening would refuse the saved case (`fRechazoApoOptimizacion`): the partition
// is measured against the file the dialog will store, never another.
RevisionApo fRevisarApoHorizonte(const std::string& ruta, const HorizonteCaso& h, bool optimizacion);
// The refusal to show for what the check of file `ruta` found: text 1440 or 1442
// followed by the file, or the check's own message, which names it; empty for a file
// taken and one whose probe has shown its own.
std::string fMensajeRevisionApo(const RevisionApo& r, const std::string& ruta);

// Risk-period months: the list position (0-based, hydrological-year order starting
// at `mesInicial`) of calendar month `mes`, and back, the calendar month of list
// position `pos` when the first month chosen is at position `posMesIni` of the
// calendar list.
int fPosicionMesRiesgo(std::int16_t mes, std::int16_t mesInicial, std::int16_t periodos);
std::int16_t fMesDePosicion(int pos, int posMesIni, std::int16_t periodos);
// True when the risk period does not end before it starts.
bool fPeriodoRiesgoCorrecto(std::int16_t anioIni, std::int16_t mesIni, std::int16_t anioFin, std::int16_t mesFin);

// The file name shown for a result file: "Resumen.opt" as "SalRES.wri" and
// "Result.opt" as "SalANU.wri" (the file-name part only).
std::string fNombreArchivoSalida(const std::string& ruta);
// The text of a file label: the file name alone when the file lies in the case
// folder, otherwise the path from the separator before the first folder that
// differs from the case folder.
std::string fEtiquetaArchivo(const std::string& ruta, const std::string& carpetaCaso);

// The first month of the year becomes `nuevo` (1..P; any other value changes nothing):
// the period names rebuilt and every value per period of the case turned to keep its
// calendar month, the economic functions too (read first from `archEcuaPrecio` when not
// read yet: their file keys the months by position).
void pCambiarMesInicial(std::int16_t nuevo, const std::string& archEcuaPrecio);

}  // namespace velk
