#pragma once
// The aquifer transfer and the logic of `frmAcuifero` without a window: the model
// kind with its layout of parameters, the pumping control with its threshold, the
// monthly grid, the data source and the aquifer's own data file.
//
// Kinds of the list by position (model code through `gParamAcuiferos`): 0 "depósito"
// (4), 1 "unicelular" (2), 2 "manantial" (3), 3 "3 niveles" (11), 4 "manantial
// multicelda" (7), 5 "autovalores" (1, refused). A code above 100 marks an aquifer
// whose data lie in its own file: while "por archivo" stays chosen the file decides,
// and the dialog shows the file's kind (the code minus 100) and values and takes no
// edit there. Another kind chosen, or "por pantalla", gives the values to the dialog
// ("por archivo" again, or the file's kind chosen after another kind was only looked
// at, gives them back to the file); "Aceptar" then stores the kind's code, below 101,
// and says that the aquifer leaves its file. Aquifers have no optimisation data: an
// optimisation case shows them read-only and stores only the name.
//
// The kind is a choice whose followers are the boxes and table rows of the record
// fields that kind alone keeps (its alfas, the multi-cell spring's cells, the monthly
// rows, the three-level volumes): they go through the dialogs' choice memory
// (`MemoriaElecciones`), and a kind not shown yet shows what the record keeps for it.
// What the record keeps for every kind is no follower and keeps what it shows: the
// initial volume of "depósito", "unicelular" and "manantial" (the others show their own
// volumes in its box, and give it back when one of those three is chosen), the
// threshold, and the pumping control, which a kind that hides the option chosen shows
// unchosen and the next kind that shows it gives back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/case/acuiferos.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The most cells (and actions) of a multi-cell spring: the room of its tables.
inline constexpr std::int16_t kMaxCeldasManantial = 10;

// The form of `frmAcuifero`.
struct FormAcuifero : FormElemento {
    // Texts 625 to 630.
    ListaOpciones CBtipoAcuifero;
    // `Cpropiedades` enabled; the parameter area shown (the parameter-view flag).
    bool propiedadesHabilitado = false;
    bool parametrosVisibles = false;
    // Caption of `frParametrosAcu`: text 611 and the kind.
    std::string frParametrosAcu;
    // Initial volumes 1 to 3, alfas 1 and 2 (the labels follow their boxes), cells.
    std::array<CajaTexto, 3> TBvolIni;
    std::array<CajaTexto, 2> TBalfa;
    CajaTexto tbCeldas;
    // "Sin control", "Volumen", "Salidas al río", "Caudal con azarbe", "Evaporación",
    // each shown or hidden; the threshold enabled for all but "Sin control".
    GrupoOpciones OBcontrolBombeos = fOpcionElegida(0);
    std::array<bool, 5> opcionVisible{true, true, false, false, false};
    CajaTexto TBvolUmbral;
    // Row 0 "mes" and the periods, rows 1 and 2 the monthly values (column 0 their
    // titles); rows shown and the caption number of `frVolumen` (0: hidden).
    TablaTexto MSFlexGrid1{3, 13};
    int filasGrilla = 2;
    int textoVolumen = 632;
    // "por pantalla" / "por archivo", "Elegir archivo" enabled, the file's label.
    GrupoOpciones OBdatosAcui = fOpcionElegida(0);
    bool archivoHabilitado = false;
    std::string LarchAporta = "Archivo";
    bool etiquetaArchivoVisible = false;
    // The aquifer's data file as stored, the model code to store, the one loaded.
    std::string archivoDatos;
    std::int16_t codigo = 0;
    std::int16_t codigoCargado = 0;
    // The record the dialog loaded (none for a new aquifer): what a kind not shown yet
    // shows.
    std::optional<tAcuifero> registro;
    // Its number (0 for a new aquifer): how a message about its file names it.
    std::int16_t numeroCargado = 0;
    // The pumping control the kind shown showed when it was chosen: another option
    // there is the planner's choice, which the kinds after it show.
    int controlAlEntrar = -1;
    // A new aquifer's boxes and rows as the dialog opened: what a kind not shown yet
    // shows (no kind's box feeds another kind's field).
    MemoriaElecciones inicial;
    // The aquifer's own data file decides its kind and values (loaded with a code
    // above 100 and "por archivo" chosen): the parameters show them and take no edit.
    bool archivoDecide = false;
    // The file was left by another kind chosen, not by "por pantalla": the file's kind
    // chosen again gives the values back to the file.
    bool archivoDejadoPorTipo = false;
    // The note that the file decides.
    bool notaArchivoVisible = false;
};

// Layout of one model kind.
struct DisposicionAcuifero {
    std::int16_t codigo;
    std::array<bool, 2> alfa;
    std::array<bool, 3> volIni;
    bool celdas;
    std::array<bool, 5> opciones;
    int filas;  // grid rows (0: hidden)
    const char* titulo1;
    const char* titulo2;
    int textoVolumen;  // caption of the grid's frame (0: hidden)
};
// The layout of model `codigo`; nullptr for a code the dialog does not lay out.
const DisposicionAcuifero* fDisposicionAcuifero(std::int16_t codigo);
// The kind-list position of model `codigo` (a code above 100: of its model); -1 when
// the list has none.
int fPosicionTipoAcuifero(std::int16_t codigo);
// The model a code stands for: the code, or the code less 100 for an aquifer whose
// data lie in its own file.
std::int16_t fModeloAcuifero(std::int16_t codigo);

// The kind list in the current language.
void pListaTiposAcuifero(FormAcuifero& f);
// The choice of kind position `pos` (by the user): its layout, or for "autovalores"
// and a position without a model the refusal and "depósito". The kind's own boxes
// and rows are kept for it; the kind chosen shows what they held when last shown, or
// what the record keeps for it (a new aquifer: what the boxes show); the boxes every
// kind shares keep what they show.
void pElegirTipoAcuifero(FormAcuifero& f, int pos);
// "Ver parámetros" / "Ocultar parámetros".
void pAlternarParametros(FormAcuifero& f);
// The pumping-control option `i`: the threshold enabled for every option but 0.
void pElegirControlAcuifero(FormAcuifero& f, int i);
// Data source option `i` (0 "por pantalla", 1 "por archivo") chosen. For an aquifer
// with its own data file "por archivo" shows the file's kind and values, read-only,
// and "por pantalla" gives them to the dialog to edit, with what was typed there
// before.
void pElegirDatosAcuifero(FormAcuifero& f, int i);
// The file `ruta` the chooser answered (empty: cancelled, nothing changes): kept in
// the form until "Aceptar". An aquifer loaded with its own data file takes the chosen
// file's kind and values, read at once and shown read-only (stored by "Aceptar"); a
// file that cannot be read is said (file, line, what was expected) and the form keeps
// what it showed, the answer then false. Any other aquifer keeps the file as a
// reference.
bool fElegirArchivoAcuifero(FormAcuifero& f, const std::string& ruta);
// The full path of a stored data file name.
std::string fRutaArchivoAcuifero(const std::string& archivo);
// The file label: text 646, a blank and the data file as stored (its name when it
// lies in the case folder, else its full path).
std::string fEtiquetaAcuifero(const std::string& archivoDatos);
// The alfa boxes of "3 niveles", which take no typing, show what its table's "Alfa"
// row `g` holds for the first two months (an empty cell, an empty box); other kinds
// keep their boxes.
void pAlfasDeTabla(FormAcuifero& f, const CeldasGrilla& g);
// Every parameter read-only (an optimisation case) or editable.
void pSoloLecturaAcuifero(FormAcuifero& f, bool soloLectura);
// The defaults of a new aquifer: "depósito", data on screen, no file.
void pNuevoAcuifero(FormAcuifero& f);

void pFISaFormAcuifero(std::int16_t n, FormAcuifero& f);
bool pFormAFISAcuifero(std::int16_t n, const FormAcuifero& f);
// An optimisation case stores the name only (a new aquifer gets an empty record).
bool pFormAoptAcuifero(std::int16_t n, const FormAcuifero& f);

inline constexpr Transferencia<FormAcuifero> kTransferenciaAcuifero{&pFISaFormAcuifero, nullptr,
                                                                    &pFormAFISAcuifero, &pFormAoptAcuifero};

// The records that name an action or a control variable aquifer `n` has not (beyond
// its counts: a kind or a cells count changed leaves it fewer), one line each: the
// element's class, name and the number it keeps. Their dialogs' lists show none of
// the aquifer's entries while the record, and the file, keep the number.
std::vector<std::string> fReferenciasPerdidasAcuifero(std::int16_t n);
// After the aquifer's "Aceptar": a message naming those records, when there are any.
void pAvisarReferenciasPerdidasAcuifero(std::int16_t n);

// The cells box: the whole numbers 0 to 10 (text 1429; a fraction, text 2860); a
// refusal puts the previous text back.
ControlCampo fValidarCeldasAcuifero(const std::string& texto, const std::string& anterior);
// "Aceptar" of a new aquifer without a kind: text 1418. Answers whether it goes on.
bool fAceptarAcuifero(const FormAcuifero& f, bool agregar);

}  // namespace velk
