#pragma once
// The reservoir transfer and the rules of the reservoir dialog `frmEmbalse` that
// need no window: its form, the lists its activation fills, the four tables (locked
// rows, the checks made when a cell is left, the intermediate volume), the layout by
// case mode, the state intervals of risk runs, the seepage calculator, the
// interpolation calculator over the elevation-area-volume curve and the checks of
// "Aceptar".
//
// A reservoir is network node of kind 2 (drawing class 10). Its model node `nudo`
// is its position among the network nodes that are not final nodes; the map
// `gEmbalseDeNudo` gives the reservoir at each model node.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/case/dibujo.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The rows of the volume table `MSFlexGrid1`.
inline constexpr int kFilaVolMax = 1, kFilaVolObj = 2, kFilaVolInt = 3, kFilaVolMin = 4;
// The rows of the curve `MSFlexGrid2`.
inline constexpr int kFilaCota = 1, kFilaSuperficie = 2, kFilaVolumen = 3;

// The form of `frmEmbalse`.
struct FormEmbalse : FormElemento {
    FormEmbalse();

    // Tab 0 "&Datos simples".
    CajaTexto TBprioridad, TBvolIni, TBVolMaxSueltas;
    CajaTexto TBcoefInf[3];
    // The spill node list; `nudosVertido` holds the model node of each item.
    ListaOpciones CBnudoVertidos;
    std::vector<std::int16_t> nudosVertido;
    ListaOpciones CBcolAporta, CBcolEvapo;
    ListaOpciones CBacuiInfiltra, CBaeInfiltra;
    CajaTexto tbVolFiltra;
    std::string Lfiltra;
    // Frames hidden in an optimisation case, and the seepage controls that follow
    // the aquifer chosen.
    bool frVertidosVisible = true, frColumnasVisible = true, frInfiltracionVisible = true;
    bool LvolMaxSueltasVisible = true;
    bool infiltracionHabilitada = false;
    bool LcolAportaHabilitada = false, LcolEvapoHabilitada = false;

    // Tab 1 "&Tabla": volumes, curve, evaporation.
    TablaTexto MSFlexGrid1, MSFlexGrid2, MSFlexGrid3;
    // The interpolation calculator.
    ListaOpciones cbVariable;
    CajaTexto tbX;
    std::string lValor;

    // Tab 2 "Datos &riesgo".
    TablaTexto MSFlexGrid4;
    // The risk levels "Valores recomendados" replaced, while they stand as it set them.
    std::optional<TablaTexto> nivelesAntes;
    Marca chValRecom;
    CajaTexto TBintervalos, TBvolIniRiesgo;
    // A sorted list: each interval right-aligned in 3 characters.
    ListaOpciones LBintervalos;
    std::string Lintervalos;
    bool riesgoHabilitado = false;
    std::string Lprioridad;

    // Another period count gives the monthly tables their columns (contents cleared).
    void pDimensionarMeses();
    // The worded headings of the tables the text table gives, in the current language.
    void pRotularTablas();
};

// ---- Transfer ---------------------------------------------------------------

// Record `n` into the form (nothing when n exceeds `gNumEmbalses`).
void pFISaFormEmbalse(std::int16_t n, FormEmbalse& f);
void pOPTaFormEmbalse(std::int16_t n, FormEmbalse& f);
// The form into record `n` (n = `gNumEmbalses` + 1 adds a reservoir). Answers false
// (the drawing is left alone).
bool pFormAFISEmbalse(std::int16_t n, const FormEmbalse& f);
bool pFormAoptEmbalse(std::int16_t n, const FormEmbalse& f);

inline constexpr Transferencia<FormEmbalse> kTransferenciaEmbalse{&pFISaFormEmbalse, &pOPTaFormEmbalse,
                                                                  &pFormAFISEmbalse, &pFormAoptEmbalse};

// The losses kind of a record: 2 when some month evaporates, plus 3 with seepage to
// an aquifer action and a coefficient not 0 (only where `conInfiltracion`).
std::int16_t fTipoPerdidas(const struct tEmbalse& e, bool conInfiltracion);

// ---- Network numbering --------------------------------------------------------

// The mapping between class-10 nodes and model nodes (`fNudoModeloDeRed`,
// `fRedDeNudoModelo`) is in core/case/dibujo.h.
// The class-10 node of reservoir `n`: the reservoir node whose `gEmbalseDeNudo`
// entry is n; 0 when none.
long fRedDeEmbalse(std::int16_t n);
// The model node of reservoir `n` as shown in `lNum` (its stored node when no drawn
// node names it).
std::int16_t fNudoModeloDeEmbalse(std::int16_t n);
// The model node a new reservoir (the last network node drawn) gets.
std::int16_t fNudoModeloNuevo();

// ---- Activation -----------------------------------------------------------------

// Fills the lists of the activation: the seepage aquifers ("ninguno" chosen), the
// actions ("ninguna"), the spill nodes (in "Agregar" the new name last, chosen), the
// inflow and evaporation columns.
void pLlenarListasEmbalse(FormEmbalse& f, bool agregar);
// What a new reservoir takes beyond the lists: the maximum releases "1000".
void pNuevoEmbalse(FormEmbalse& f);
// The spill node of a reservoir pasted from reservoir `copiado`, loaded into the
// form: its own node when the copied one spills into its own, else the copied one's.
void pVertidoDeCopia(FormEmbalse& f, std::int16_t copiado);
// The choice of aquifer position `a` of `CBacuiInfiltra`: its actions listed and the
// seepage controls enabled, or for "ninguno" disabled with the calculator cleared.
void pElegirAcuiferoEmbalse(FormEmbalse& f, int a);
// The layout by `gModo` and `gOpRiesgo` (the frames shown, the risk tab enabled,
// the priority caption, the interval count).
void pAjustarModoEmbalse(FormEmbalse& f);

// ---- Tables ---------------------------------------------------------------------

// Whether row `fila` of table `tabla` (1 to 4) takes no typing and no paste.
bool fFilaBloqueadaEmbalse(int tabla, int fila, bool opti);
// The checks made when a cell of table `tabla` that was edited is left: the order of
// the volumes in the month (volume table) and along the curve (curve table), with
// text 1362 for each value replaced; the cell rewritten; the intermediate volume of
// the month. Evaporation and risk level cells are only rewritten. False when a value
// was replaced (its message shown).
bool pSalirCeldaEmbalse(int tabla, CeldasGrilla& g, int fila, int col, bool opti);
// Row 3 of every month as the mean of rows 2 and 4 (a simulation case), a number
// still being typed in them read as leaving its cell reads it.
void pRecalcularIntermedios(CeldasGrilla& g);

// ---- Calculators ----------------------------------------------------------------

// The seepage a + b·V^c (0^0 counts as 1) and the label that shows it.
double fFiltracion(double a, double b, double c, double v);
std::string fRotuloFiltracion(const FormEmbalse& f);
std::string fRotuloFiltraVacio();

// The curve evaluated at `x` from row `entrada` to row `salida` over the points up
// to the last one holding a value: between the points that enclose x, beyond the
// last along the last segment, below point 1 along points 1 and 2. None with fewer
// than two points.
std::optional<double> fInterpolarCurva(const CeldasGrilla& g, int entrada, int salida, double x);
// The rows of pair `indice` of `cbVariable` ("CS", "CV", "SC", "SV", "VC", "VS").
struct ParCurva {
    int entrada = 0, salida = 0;
};
ParCurva fParCurva(int indice);
// `pInterpolarTabla`: `lValor` for the pair chosen and the value of `tbX`.
void pInterpolarTabla(FormEmbalse& f);
// The label of a pair without a number (`cbVariable` chosen).
std::string fRotuloParSinValor(int indice, bool opti);

// ---- State intervals and risk levels --------------------------------------------

// The list text of an interval: right-aligned in 3 characters.
std::string fTextoIntervalo(const std::string& texto);
// "A&gregar" (0), "&Modificar" (1), "&Eliminar" (2): the message shown (none when
// the list changed).
std::optional<MensajeCampo> fBotonIntervalo(FormEmbalse& f, int boton);
// "Cantidad de intervalos:" and the count.
std::string fRotuloIntervalos(const FormEmbalse& f);
// "Valores recomendados" checked: the risk levels 1 to 99.
void pValoresRecomendados(FormEmbalse& f);
// "Valores recomendados" unticked while the levels stand as it set them: the levels it
// replaced come back (a tick only looked at stores nothing).
void pQuitarRecomendados(FormEmbalse& f);

// ---- Checks ---------------------------------------------------------------------

// Leaving `TBvolIni`: a negative value refused (text 1474), the text rewritten.
ControlCampo fValidarVolIni(const std::string& texto);
// Leaving `TBintervalos`: outside 0 to 100 refused (text 1472), the whole number
// shown; a fraction refused (text 2860) and the box's text from before put back.
ControlCampo fValidarIntervalo(const std::string& texto, const std::string& anterior = std::string());
// A negative maximum release volume is refused with text 1477.

// The checks of "Aceptar": the initial volume against the last month, then the
// order of the tables. False when refused (the message shown).
bool fControlesAceptarEmbalse(const FormEmbalse& f);

}  // namespace velk
