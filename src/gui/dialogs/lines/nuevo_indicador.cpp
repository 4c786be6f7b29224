/*
 * Keeps the registered editor call in one slot and runs it with the dialog mode switched to
 * "Agregar", putting the earlier mode back on a normal return and on an exception alike.
 */
#include "gui/dialogs/lines/nuevo_indicador.h"

#include <string>

#include "core/scheme/modos.h"

namespace velk {

namespace {

// Built on first use, so registering during static initialisation works.
EditorIndicadorNuevo& fEditor() {
    static EditorIndicadorNuevo e;
    return e;
}

}  // namespace

void pRegistrarEditorIndicadorNuevo(EditorIndicadorNuevo editor) { fEditor() = std::move(editor); }

bool fHayEditorIndicadorNuevo() { return static_cast<bool>(fEditor()); }

std::int16_t fAbrirIndicadorNuevo() {
    if (!fEditor()) return 0;
    const std::string modo = gModoDialogo;
    gModoDialogo = "Agregar";
    std::int16_t nuevo = 0;
    try {
        nuevo = fEditor()();
    } catch (...) {
        gModoDialogo = modo;
        throw;
    }
    gModoDialogo = modo;
    return nuevo;
}

}  // namespace velk
