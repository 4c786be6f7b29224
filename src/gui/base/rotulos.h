#pragma once
// Captions by language: every window sets its captions, tool tips and list items
// from the text table through a fixed table of (control, text number) pairs, and
// the language menus switch the language while the program runs.
//
// Controls are found by their objectName; an item of a control array is named
// "name(i)" (`fNombreItem`). A control or a text number that does not exist is a
// programming fault: `ErrorRotulo` is thrown and the captions stop there.

#include <QLocale>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>

namespace velk {

class ErrorRotulo : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Where a text of the table goes.
enum class Rotulo {
    Texto,        // the caption (text, title of a frame or menu, window title)
    SinMarcador,  // the caption without its first character (the hot-key marker)
    Ayuda,        // the tool tip
};

struct RotuloControl {
    QString control;
    int texto = 0;
    Rotulo como = Rotulo::Texto;
};

// The name of item i of a control array: "name(i)".
QString fNombreItem(const QString& nombre, int indice);

// Text n of the table in the current language; throws `ErrorRotulo` when the table
// does not hold it.
QString fTextoQt(int n);
// The number form of the interface language, as the typed-number rule reads it:
// Spanish and Portuguese with the decimal comma and no grouping ("1238,2"), English
// with the decimal point and its thousands groups ("1,238.2").
QLocale fLocalIdioma();
// A caption without its keyboard marker ("&Nuevo" -> "Nuevo"; "&&" stays one "&"),
// as tool tips show it.
QString fSinMarcador(const QString& texto);

// The control of `ventana` named `nombre` (the window itself when the name is its
// own); throws `ErrorRotulo` when there is none.
QObject* fControl(QObject* ventana, const QString& nombre);

// Sets the caption of a control by its kind: buttons, labels, line edits,
// actions, menus and frames, and the window title of a top-level window.
void pFijarTexto(QObject* control, const QString& texto);
// Sets the tool tip of a widget or an action.
void pFijarAyuda(QObject* control, const QString& texto);
// Every label of the window whose caption has a keyboard marker becomes the buddy of
// the field beside it (next grid cell, form field or next widget of its box).
void pEnlazarEtiquetas(QWidget* ventana);

// Applies a captions table to a window, in order.
void pRotularControles(QObject* ventana, std::span<const RotuloControl> tabla);
void pRotularControles(QObject* ventana, std::initializer_list<RotuloControl> tabla);

// The language in which a window's captions were last set; a window whose
// captions never ran shows its design captions, which are Spanish (1).
int fIdiomaRotulado(const QWidget* ventana);
// Qt's own texts (file dialogs, message box buttons) in a language of the program
// (1 Spanish, 2 English, 3 Portuguese), from the Qt translations of the system; the
// captions of a window switch them with the language.
void pUsarTraduccionesQt(int idioma);
// Notes that the window's captions are now in the current language (and Qt's own
// texts follow it).
void pAnotarRotulada(QWidget* ventana);
// A window re-captions when the language differs from the marker `gIdiomaAplicado`,
// and also whenever its own captions are not in the current language (so a window
// created after a case was closed still follows the language).
bool fDebeRotular(const QWidget* ventana);
// Runs `rotular` whenever the window is shown or activated and `fDebeRotular`
// holds; notes the window as captioned afterwards.
void pRotularAlMostrar(QWidget* ventana, std::function<void()> rotular);

// ---- Language menus ------------------------------------------------------------
// A menu "mnuHerrIdiomas" (caption text 156) with the items "mnuHerrIdioma(1)" to
// "mnuHerrIdioma(5)": "&castellano", "&english", "&português", "&italiano",
// "&français"; the last two are disabled; the item captions never change. The item
// of the current language carries the check mark. `alElegir` receives the index
// of a chosen item.
QMenu* fCrearMenuIdiomas(QWidget* padre, std::function<void(int)> alElegir);
// The item index that carries the check mark (0 for none).
int fIdiomaMarcado(const QMenu* menu);
// Clears the marks of the menu and marks item `indice` (0 marks none).
void pMarcarIdioma(QMenu* menu, int indice);
// Marks item `indice` on every language menu that exists (both windows).
void pMarcarIdiomaEnTodos(int indice);

// The main window's language menu: notes the previous language (the marked item),
// sets `gIdioma` and the mark; answers true when the language changed, and then
// the caller re-captions the main window. The marker is not changed. Disabled
// items change nothing.
bool fElegirIdiomaPrincipal(QMenu* menu, int indice);
// The scheme window's language menu: the same on every language menu; when the
// language changed, `gIdiomaAplicado` becomes the previous language and the answer
// is true (the caller then re-captions the scheme window and the main window).
bool fElegirIdiomaEsquema(QMenu* menu, int indice);

}  // namespace velk
