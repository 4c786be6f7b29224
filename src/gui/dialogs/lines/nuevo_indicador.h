#pragma once
// "Nuevo indicador ..." of the element dialogs that choose a restriction indicator
// (conduits, intakes): the restriction indicator editor opened modally for a new
// indicator. The editor registers the call that shows it; until one is registered
// the buttons are disabled.

#include <cstdint>
#include <functional>

namespace velk {

// Shows the indicator editor modally on a new indicator ("Agregar"); answers the new
// indicator's number, 0 when it was cancelled.
using EditorIndicadorNuevo = std::function<std::int16_t()>;

// Registers the editor's call (an empty function removes it).
void pRegistrarEditorIndicadorNuevo(EditorIndicadorNuevo editor);
bool fHayEditorIndicadorNuevo();

// The button's click: the dialog mode in force is remembered, the editor shown in
// "Agregar" and the mode restored when it closes, whatever the editor left. Answers
// the new indicator's number (0 none). The dialog then refills its list and chooses
// the new indicator, or keeps its choice.
std::int16_t fAbrirIndicadorNuevo();

}  // namespace velk
