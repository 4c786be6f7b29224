#pragma once
// How a number the user types into a field or a grid cell is read, by the interface
// language. Files always hold "." as the decimal point; what the user types goes
// through this one rule before anything reads it as a number.
//
// - Spanish and Portuguese: a comma is the decimal point, like ".". A text with more
//   than one separator ("1,2,3", "1.2,3", "1.2.3") is refused.
// - English: a comma groups thousands, and only where a group stands: it follows one
//   to three digits (or the group before), and exactly three digits follow it
//   ("1,500" reads 1500, "1,234,567.5" 1234567.5). Any other comma is refused ("12,5",
//   "1,0", "1,2345", ",5", "1234,567", a comma after the point), as is a second point.
//   A first group that starts with a zero groups nothing: "0,045" and "01,500" are
//   refused, never read as 45 or 1500.
// - In every language a number that starts with two signs ("+-5", "--5") is refused,
//   never read as the number after the second sign nor as 0.
//
// What is left after that is read whole: blanks around it, a sign, digits with at
// most one "." and an exponent ("1e3" is 1000). A text that holds anything else is
// refused ("12.5abc", "1e", "-", "."), never read as the number before it; an empty
// or blank text reads 0. Every key that can belong to a number reaches the text
// before this rule reads it: no key filter decides what a number is. A few boxes keep
// a key filter of their own, for the keys that write into them only, and read what
// is pasted or dropped by this rule all the same: the general definitions' years and
// counts (digits: no year or count holds another key), and the series format
// dialog's number boxes (every key of a number but backspace: they are edited by
// selecting and overtyping; the scale fields take "/" too, for the rule to refuse).
//
// The number field (`CampoNumero`, below) is the one home of this rule for every box
// and cell of the program: what the field is (whole or decimal, the decimals its file
// line keeps, whether it takes a negative number, its bounds) and its check of a text.
// A field takes a negative number only where its box takes the minus key, or where the
// box's own check answers a negative number itself (a priority, a bound, a value that
// may not be negative, with its own message).
// Every path into a box or a cell goes through it (a key, Enter, leaving, a paste, a
// drop, "Aceptar", a handler that reads a box while it is typed into); a text it
// refuses is refused with the number message (text 1362) and the box or cell gets back
// its earlier text, never read by its leading number, rounded or cut to fit. Where a
// value that holds no one's data is clamped (a drawing slot) the one function that
// cuts is `fRedondeo16Acotado` (core/base/campo_entero.h). In the window layer every
// box is bound to its field by the one box binding `CajaNumero` (gui/base/campo_numero.h;
// the element dialogs' frame builds on it), every grid cell by the cell editor
// (core/dialogs/common/editor_celdas.h, `EditorCeldas::fCampo`).
// A box keeps the value it was loaded with while the planner leaves it alone (or
// undoes every edit); a number typed or pasted is stored as typed, also when it
// equals the text shown (`CajaTexto::fValor`).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/interaccion.h"

namespace velk {

// Whether a typed comma is the decimal point in language `idioma` (1 Spanish,
// 2 English, 3 Portuguese).
bool fComaDecimal(int idioma);
// The same for the interface language `gIdioma`.
bool fComaDecimal();

// A key typed into a number field or cell (a character code), as the field takes it:
// while the comma is the decimal point a comma is the "." key; every other key as it
// comes. Where the comma groups thousands it stays a comma: every key filter of a
// number takes it into the text, and the rule reads the whole text when the field or
// cell is left or Enter ends it (a filter that dropped it turned "12,5" into 125).
std::int16_t fTeclaNumero(std::int16_t tecla);
std::int16_t fTeclaNumero(std::int16_t tecla, int idioma);

// The number a text still being typed stands for so far: its grouping commas left out,
// read by its leading number ("1,23" is 123 on the way to "1,234"). Only for what a
// field shows and bounds while it is typed into; the rule decides once it is left.
double fNumeroEnCurso(std::string_view texto);

// The typed text in the form the program reads (the decimal point "." and no
// grouping comma; a number with an exponent in its plain form, "1e3" as "1000"), or
// none when the text is refused.
std::optional<std::string> fTextoNumeroTecleado(std::string_view texto);
std::optional<std::string> fTextoNumeroTecleado(std::string_view texto, int idioma);

// Whether a text being typed holds only digits with at most one point: a cell editor
// shows and reads such a text as it goes. Any other text (a grouping comma, a second
// point, a sign, an exponent) shows as typed and is read by the rule on Enter or when
// the cell is left.
bool fTextoNumeroLlano(std::string_view texto);

// Whether a key (a character code) can belong to a number the rule reads: a digit,
// ".", ",", a sign or an exponent's letter ("e", "E", "d", "D"). Every key filter of
// a number box or cell lets these through and leaves the number to the rule.
bool fTeclaDeNumero(std::int16_t tecla);

// The value of a typed text, or none when the text is refused.
std::optional<double> fNumeroTecleado(std::string_view texto);
std::optional<double> fNumeroTecleado(std::string_view texto, int idioma);

// The shortest text that the rule reads back as `valor` exactly, in the language's
// form (the decimal comma where the comma is the decimal point; no grouping): what a
// copied cell carries.
std::string fTextoNumeroExacto(double valor, int idioma);
std::string fTextoNumeroExacto(double valor);

// Whether a number read from what the user typed is whole ("1", "1.0", "1,0" where
// the comma is the decimal point). A field or cell whose file keeps whole numbers
// takes only these: a fraction is refused there (text 2860), never rounded.
bool fNumeroEntero(double valor);

// A number typed into a box whose field keeps a 16-bit whole number (a priority, a
// count, a size, a position): the number when it is whole and the field holds it.
// None for a fraction or a number beyond the field: the box refuses it (the
// whole-number message for a fraction, else the number message: `fMensajeRechazo`
// of `fCampoEntero16`) and gets back its earlier value, never the number rounded or
// cut to the field's end.
std::optional<std::int16_t> fEnteroDeCampo(double valor);
// The same for a typed text, read by the rule first (an empty text is 0); none also
// for a text the rule refuses.
std::optional<std::int16_t> fEnteroDeCampo(std::string_view texto);

// ---- The number field --------------------------------------------------------
// What a box or a grid cell that holds a number is, as its file keeps it: whole or
// decimal, the decimals its line keeps, whether it takes a negative number, and the
// bounds it holds. Every box and every cell of the program reads what the planner
// typed, pasted or dropped through `fRevisar`, on every path into it; a text the
// field refuses is refused with the number message and the box or cell gets back
// its earlier text, never read as its leading number nor rounded into another one.
struct CampoNumero {
    // Its file keeps a whole number: a fraction is refused ("1.0" reads 1).
    bool entero = false;
    // The decimals its file line keeps (below 0: as many as typed): a number typed
    // with more is refused, never rounded by the save into another one.
    int decimales = -1;
    // Whether it takes a negative number.
    bool conSigno = false;
    // The numbers it holds; outside them a number is refused (a 16-bit whole field
    // holds -32768 to 32767, `fCampoEntero16`).
    double minimo = -1e300;
    double maximo = 1e300;

    // What the field makes of a text: the value and the text in the form the program
    // reads ("1,5" in Spanish: "1.5"; "1e3": "1000"), or none when it refuses it.
    struct Lectura {
        double valor = 0;
        std::string texto;
    };
    std::optional<Lectura> fLeer(std::string_view texto) const;
    // The check of a text left in the field: the read form, or none when the field
    // refuses it. A text equal to `anterior` (what the field showed before the edit)
    // is checked by the rule alone: a loaded value keeps the digits it was shown with.
    std::optional<Lectura> fRevisar(std::string_view texto, std::string_view anterior) const;
    // Whether the field holds number `valor` (its sign, its bounds, whole or its
    // decimals).
    bool fToma(double valor) const;
    // The value of a text the field takes, else `otro`.
    double fValor(std::string_view texto, double otro = 0) const;
    // Whether the field refuses number `valor` only for having more decimals than its
    // file line keeps.
    bool fSoloPorDecimales(double valor) const;
    // Whether the field keeps whole numbers (whole, or no decimals on its file line)
    // and refuses number `valor` only for being a fraction.
    bool fSoloPorFraccion(double valor) const;
};

// The message every refusal of a number field shows (its text and title numbers).
inline constexpr int kMensajeNumero = 1362;
inline constexpr int kTituloMensajeNumero = 1353;
// The message of a number refused only for its decimals: it names the decimals the
// field keeps (the "%1" of the text).
inline constexpr int kMensajeDecimales = 2010;
// The message of a fraction refused by a field that keeps whole numbers.
inline constexpr int kMensajeEntero = 2860;

// A field whose file keeps a 16-bit whole number not below `minimo`.
CampoNumero fCampoEntero16(double minimo = 0);
// A decimal field keeping `decimales` decimals (below 0: any), with or without sign.
CampoNumero fCampoDecimal(int decimales = -1, bool conSigno = false);

// ---- Keys of a number box ------------------------------------------------------
// A key is a character code as a key press delivers it (8 backspace, 13 Enter,
// 27 Esc, 46 "."); a filter answers the key, or 0 to refuse it.

inline constexpr std::int16_t kTeclaRetroceso = 8;
inline constexpr std::int16_t kTeclaEnter = 13;
inline constexpr std::int16_t kTeclaEscape = 27;

// The one key filter of every number box: it leaves every key that can belong to a
// number to the number field (`CampoNumero`, above), which reads the box's whole
// text when it is left: digits, "." and ",", a sign, an exponent's letter and
// backspace pass, whatever the box holds (a second separator, a minus in a box that
// takes no negative number, a fraction in a whole box and "1e3" are the field's to
// refuse or read, never a key dropped to make another number). While the interface's decimal point is the comma a comma is answered as
// "."; where the comma groups thousands it goes in as typed. Other keys are refused,
// and backspace too where `retroceso` is false (the priority and failure boxes).
std::int16_t fFiltrarTeclaNumero(std::int16_t tecla, bool retroceso = true);

// ---- What a check of a box answers ---------------------------------------------
// The field's check comes first, then the box's own (a bound, a priority shown
// whole): both answer in this form.

// A message of a check: its text and title numbers and its icon.
struct MensajeCampo {
    int texto = 0;
    int titulo = 1353;
    Icono icono = Icono::Exclamacion;
    // The number the text names in place of its "%1" (the decimals a field keeps);
    // below 0 the text has none.
    int numero = -1;
    // Otherwise the text in place of its "%1" (the months that hold a fraction), and
    // that in place of its "%2" (the bounds of a box); empty: none.
    std::string marca{};
    std::string marca2{};
};

// The message of a number the field refuses: the whole-number message (text 2860)
// when a field that keeps whole numbers refuses it only for being a fraction, the
// decimals it keeps (text 2010) when it refuses the number only for having more than
// its file line keeps, else the number message (text 1362). The dialogs' own checks
// of a whole number (a priority, a count, a percentage kept whole) answer a fraction
// with it too.
MensajeCampo fMensajeRechazo(const CampoNumero& campo, double valor);
// The same for a text: the number message for a text the rule refuses.
MensajeCampo fMensajeRechazo(const CampoNumero& campo, std::string_view texto);
// The text of a check's message in the interface language.
std::string fTextoMensajeCampo(const MensajeCampo& m);

// What a check answers: the message to show (none: the value is accepted) and the
// text the box takes afterwards (none: the box keeps its text). A box that was
// refused gets the focus back unless `foco` says otherwise.
struct ControlCampo {
    std::optional<MensajeCampo> mensaje;
    std::optional<std::string> texto;
    bool foco = true;
    bool fRechazado() const { return mensaje.has_value(); }
};

// The number field's check on a box that is left (`CampoNumero::fRevisar`): a text it
// refuses gives its message (`fMensajeRechazo`) and the previous text back; an
// accepted text with a decimal or grouping comma or an exponent is rewritten in the
// read form ("4,5" in Spanish: "4.5").
ControlCampo fControlarCampo(const CampoNumero& campo, const std::string& texto, const std::string& anterior);

// Shows a check's message (through `fMensaje`).
void pMostrarMensajeCampo(const MensajeCampo& m);

}  // namespace velk
