#pragma once
// The element property dialogs at the scheme window's dispatch point: each dialog
// registers for its drawing classes with `pRegistrarDialogoElemento` (new and pasted
// elements) and `pRegistrarDialogoEdicion` (existing elements).

namespace velk {

// Registers every element dialog (call once, at start-up).
void pConectarDialogosElementos();

}  // namespace velk
