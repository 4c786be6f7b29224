#pragma once
// The logic of the demand, intake, return, artificial recharge and additional
// pumping dialogs (`frmUso`, `frmToma`, `frmRetorno`, `frmRecarga`, `frmBombeo`)
// without a window: the lists and values of a new element, the monthly tables of
// demands and intakes (sums, percentages, derived volumes), and the checks made when
// a box is left and on "Aceptar". The checks answer the message to show (title 1353
// unless stated) and the text to put back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/retorno.h"
#include "core/dialogs/transfer/toma.h"
#include "core/dialogs/transfer/uso.h"

namespace velk {

struct TablasDemandasDialogo {
    // The demand the demand dialog opens on from an intake's "Ver uso"; 0 otherwise.
    std::int16_t gUsoDesdeToma = 0;
};

extern TablasDemandasDialogo gTablasDemandasDialogo;

inline auto& gUsoDesdeToma = gTablasDemandasDialogo.gUsoDesdeToma;

void pReiniciarTablasDemandasDialogo();

// Several messages of one check, shown in turn, and the text the box takes.
struct ControlSucesivo {
    std::vector<MensajeCampo> mensajes;
    std::optional<std::string> texto;
    // As a single check: the last message (the others shown before).
    ControlCampo fUltimo() const;
};

// ---- Demands ------------------------------------------------------------------

// The upper bound of failure criterion box k (0 to 5).
inline constexpr std::array<double, 6> kTopesCriteriosFallo{100, 1200, 100, 100, 200, 1000};
// The field of a failure criterion box in the open case's mode: a whole number where
// the simulation file keeps it whole, any fraction in an optimisation case, whose file
// keeps it in general form; with a sign, which the check below answers.
CampoNumero fCampoCriterioFallo();
// Failure criterion box k: what its field keeps (a fraction in a simulation case:
// text 2860 and `anterior` back), 0 to its bound (text 1551, the box emptied).
ControlCampo fValidarCriterioFallo(const std::string& texto, int k, const std::string& anterior);
// Risk level box k (0 to 3 supplied-volume levels, 4 to 7 their risks): 0 to 100
// (text 1552), then not below the box before it nor above the box after it within
// its group (text 1461); every failure empties the box, and an emptied box is
// compared as 0. The risk file keeps whole numbers: a fraction is refused first
// (text 2860) and the box gets back `anterior`, its text from before.
ControlSucesivo fValidarNivelRiesgo(const std::array<std::string, 8>& textos, int k,
                                    const std::string& anterior = std::string());
// Demand level boundary k (0 to 2): 0 to 100 (text 1552, emptied), then not below
// the boundary before it (text 1461, it takes that one's text) nor above the one
// after it (text 1461, it takes that one's text).
ControlSucesivo fValidarNivelUso(const std::array<std::string, 3>& textos, int k);

// The lists of the activation: the aquifer lists on "ninguno" (their action and
// parameter lists reduced to their first entry and disabled) and the return list.
void pLlenarCombosUso(FormUso& f);
// "Valores recomendados": the supply levels 25, 50, 75, 98 and their risks 5, 10,
// 15, 20.
void pValoresRecomendadosUso(FormUso& f);
// "Valores recomendados" unticked while the levels stand as it set them: the levels it
// replaced come back (a tick only looked at stores nothing).
void pQuitarRecomendadosUso(FormUso& f);
// A new demand: no return; in an optimisation case 8.33 % a month, "100" in the sum
// and the volumes they give.
void pNuevoUso(FormUso& f, bool optimizacion);

// The monthly table of a demand (row 1 volumes or percentages, row 2 the volumes of
// an optimisation case, the last column the sums).
// The sum of row 1, shown with the decimals for a width of 5.
void pSumarMesesUso(CeldasGrilla& g);
// Row 2 of every column: row 1 times `volAnual` / 100, shown with the decimals for
// width `ancho` (never below 0).
void pVolumenesUso(CeldasGrilla& g, double volAnual, std::int16_t ancho);
// A percentage typed so far in an optimisation case: refused above 100.
inline bool fAdmitirPorcentaje(double valor) { return valor <= 100; }
// The message of a refused key, title 1351, information icon.
inline constexpr const char* kPorcentajeMayor100 = "El porcentaje en un mes no puede ser mayor de 100.";
// A percentage left above 100 becomes 100 with this message (title 1351,
// information icon).
std::string fMensajePorcentajeSuperior100();
// The checks of "Aceptar": the risk levels increasing (text 1461) when the risk
// option is on; the monthly percentages summing to 100 (99.9 to 100.1, the sum
// rounded to 6 decimals; text 1550) in an optimisation case, unless the annual volume
// and every percentage are 0.
std::optional<MensajeCampo> fControlarAceptarUso(const FormUso& f, bool riesgo, bool optimizacion);

// ---- Intakes ------------------------------------------------------------------

// A new intake: maximum annual volume "1000", consumption "1.0", priority "0" when
// empty, no indicator and no return.
void pNuevaToma(FormToma& f);
// The elevation box by the drawn start node `nudo` of the intake's line: enabled at
// a reservoir ("0" when a new intake's box is empty), else disabled and empty.
void pCotaTomaPorNudo(FormToma& f, long nudo, bool nueva);
// The same rule when the intake starts at a reservoir (`embalse`) or not: an intake
// that no line draws follows its own node, as its transfer found it.
void pCotaTomaSegunEmbalse(FormToma& f, bool embalse, bool nueva);
// The intake names as the demand records hold them, demand by demand: the intake
// dialog's name list, position p (from 0) naming the intake at place p + 1 of
// `fTomaEnOrden`.
std::vector<std::string> fNombresTomasEnUsos();
// The entry of the flat intake list of the intake at position `posicion` of that
// name list (the list in demand order, the flat list in the order the lines were
// drawn until the case is read again), whether or not a line draws the intake; 0
// for none.
std::int16_t fTomaEnListaDeNombres(int posicion);
// The drawn line of the intake at position `posicion` of that name list; 0 for an
// intake no line draws. (The position of a line's intake in that list is the
// scheme window's `fPosicionEnDialogo`.)
long fLineaEnListaDeNombres(int posicion);
// Whether the flat intake list holds intakes no demand record holds yet.
bool fTomasSinUso();
inline constexpr const char* kGuardarTomaNueva = "Debe guardar el archivo antes de editar una toma recién creada.";
// The sum of the monthly table, shown with the decimals for a width of 6.
void pSumarMesesToma(CeldasGrilla& g);
// The checks of "Aceptar": consumption plus return (counted only while its box is
// enabled) above 1 refuses (text 1540); a sum above the maximum annual volume, both
// at the file's 3 decimals, asks (text 1541, OK goes on, Cancel stops).
struct ControlAceptarToma {
    std::optional<MensajeCampo> rechazo;
    bool preguntarVolumenAnual = false;
};
ControlAceptarToma fControlarAceptarToma(const FormToma& f);

// ---- Recharges and pumpings ----------------------------------------------------

// The recharge's reminder after a simulation "Aceptar" (title 1351, exclamation).
std::string fRecordatorioRecarga();
// In an optimisation case nothing of a recharge or pumping is stored but its name:
// its fields are shown read-only.
void pSoloLecturaRecarga(FormRecarga& f, bool soloLectura);
void pSoloLecturaBombeo(FormBombeo& f, bool soloLectura);
// The pumping's control parameter chosen at position k: the threshold enabled from 1 on.
void pElegirParametroBombeo(FormBombeo& f, int k);
// The aquifer of drawn node `nudo` (an aquifer node), 0 for another node.
std::int16_t fAcuiferoDeNudo(long nudo);
// A new pumping from aquifer `acuifero`: its lists filled from it, first entries chosen.
void pNuevoBombeo(FormBombeo& f, std::int16_t acuifero);
// The pumping's activation percentage: 0 to 100 (text 1551, emptied); a whole number
// (a fraction refused with text 2860 and the previous text put back, never rounded),
// which the box shows with no decimals ("2.0" shows "2").
ControlCampo fValidarFalloBombeo(const std::string& texto, const std::string& anterior);

}  // namespace velk
