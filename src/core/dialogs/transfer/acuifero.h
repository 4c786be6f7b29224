#pragma once
// The aquifer transfer and the logic of `frmAcuifero` without a window: the model
// kind with its layout of parameters, the pumping control with its threshold, the
// monthly grid, the data source and the aquifer's own data file.
//
// Kinds of the list by position (model code through `gParamAcuiferos`): 0 "depósito"
// (4), 1 "unicelular" (2), 2 "manantial" (3), 3 "3 niveles" (11), 4 "manantial
// multicelda" (7), 5 "autovalores" (1, refused). A code above 100 marks an aquifer
// whose data lie in its own file: the list shows no kind for it, and it keeps its
// code and file unless the user picks a kind (then the kind's code, above 100 while
// "por archivo" stays chosen). Aquifers have no optimisation data: an optimisation
// case shows them read-only and stores only the name.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/dialogs/common/marco.h"
#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The most cells (and actions) of a multi-cell spring: the room of its tables.
inline constexpr std::int16_t kMaxCeldasManantial = 10;

// What the boxes of one kind hold: initial volumes, alfas, cells, the pumping control
// with its threshold and the monthly grid.
struct ValoresTipoAcuifero {
    std::array<CajaTexto, 3> TBvolIni;
    std::array<CajaTexto, 2> TBalfa;
    CajaTexto tbCeldas;
    int control = 0;
    CajaTexto TBvolUmbral;
    TablaTexto MSFlexGrid1;
};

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
    // What each kind of the list (by position) held when it was last shown, or, for a
    // kind not shown yet, what the aquifer's record keeps for it: a kind chosen only to
    // look at it and taken back shows, and stores, what it held.
    std::array<std::optional<ValoresTipoAcuifero>, 5> valoresTipo;
    // The alfa boxes as the kinds that type them left them, while "3 niveles" shows its
    // table's alfas in them.
    std::array<CajaTexto, 2> alfaTecleada;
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
// The kind-list position of model `codigo`; -1 when the list has none.
int fPosicionTipoAcuifero(std::int16_t codigo);

// The kind list in the current language.
void pListaTiposAcuifero(FormAcuifero& f);
// The choice of kind position `pos` (by the user): its layout, or for "autovalores"
// and a position without a model the refusal and "depósito". The boxes of the kind
// left are kept for it; the kind chosen shows what it held when last shown, or what
// the record keeps for it (a new aquifer: what the boxes show).
void pElegirTipoAcuifero(FormAcuifero& f, int pos);
// "Ver parámetros" / "Ocultar parámetros".
void pAlternarParametros(FormAcuifero& f);
// The pumping-control option `i`: the threshold enabled for every option but 0.
void pElegirControlAcuifero(FormAcuifero& f, int i);
// Data source option `i` (0 "por pantalla", 1 "por archivo").
void pElegirDatosAcuifero(FormAcuifero& f, int i);
// The file `ruta` the chooser answered (empty: cancelled, nothing changes): kept in
// the form until "Aceptar".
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

// The cells box: the whole numbers 0 to 10 (text 1429; a fraction, text 2860); a
// refusal puts the previous text back.
ControlCampo fValidarCeldasAcuifero(const std::string& texto, const std::string& anterior);
// "Aceptar" of a new aquifer without a kind: text 1418. Answers whether it goes on.
bool fAceptarAcuifero(const FormAcuifero& f, bool agregar);

}  // namespace velk
