#pragma once
// The element selection panel of the main window, and the list fillers that every
// window with a class list and two element lists shares.
//
// A class list keeps the class code of each position as the item's data
// (Qt::UserRole): each window's list keeps its own codes. Filling a list selects
// through `setCurrentIndex`, so a window that connects `currentIndexChanged` sees the
// selection as a click.

#include <QComboBox>
#include <QString>

#include <cstdint>

#include "core/scheme/panel_elementos.h"

namespace velk {

class frmMain;

// Fills a class list. Flags: offer "todos"; intakes allowed (two conditions, both
// needed); include the nodes; select the first item.
void pLlenarComboClases(QComboBox& CBtipoEle, std::int16_t ofrecerTodos, std::int16_t tomas1,
                        std::int16_t incluirNudos, std::int16_t tomas2, std::int16_t elegirPrimero);
// The class code of the selected position (0 for none).
tClaseCombo fClaseElegida(const QComboBox& CBtipoEle);
// Fills the element lists (0 by number, 1 alphabetical) for the class selected in
// `CBtipoEle`, sets the main window's count label and selects the first item of each
// non-empty list.
void pLlenarComboElementos(const QComboBox& CBtipoEle, QComboBox& CBele0, QComboBox& CBele1,
                           std::int16_t listarTodos, std::int16_t sinEfecto = 0);

// The main window's own lists, as the main window fills them. Without
// `elegirElemento` (a re-captioning) the lists are filled again in the language of
// the moment but no element is chosen: the selection and the action stay.
void pLlenarComboClasesMain(frmMain& f, bool elegirElemento = true);
void pLlenarComboElementosMain(frmMain& f);
// After a save that renumbered the network nodes, or a line given up with its record:
// the element lists, when they hold entries, are filled again, so that each entry's
// number names its element. Without `elegir` no element is chosen (choosing one
// selects it on the scheme and switches the scheme window to Select).
void pRellenarListasElementosMain(frmMain& f, bool elegir = true);
// Puts the class list kept while the side panel was not built (`clasesPendientes`)
// into its widget, as the fill would have left it.
void pPonerClasesPendientes(frmMain& f);

// The status bar's hint (its fourth panel): text n of the table, with `resto` after
// it. A language switch captions it again (`pReindicarPanel`) unless something else
// wrote the panel since.
void pIndicarEnPanel(frmMain& f, int n, const QString& resto = {});
// The status bar's position (its second panel): text 530, then x and y with three
// decimals in the interface language's number form.
void pMostrarPosicion(frmMain& f, double x, double y);
void pReindicarPanel(frmMain& f);

// Handlers of the panel and of the main tool bar's action list and mode options.
void CBtipoEle_Click(frmMain& f);
void CBele_Click(frmMain& f, int lista);
void OBeleOrden_Click(frmMain& f, int indice);
void cbIrAlElem_Click(frmMain& f);
void CBactualizarListaElem_Click(frmMain& f);
void CBaccion_Click(frmMain& f);
// Shows a name in `Lmensajes` (its change handling included).
void pFijarLmensajes(frmMain& f, const QString& texto);
// Puts the action list on position i, running its click handling even when it was
// already there.
void pElegirAccion(frmMain& f, int i);

// Connects the handlers above to the main window's controls and hooks.
void pConectarPanel(frmMain& f);

}  // namespace velk
