#pragma once
// The scheme window's exports of the case data: the Excel workbook, the ArcView
// layers and the update of the demand layer with the results; and the reading of
// the node layer from the main window.

namespace velk {

class frmMain;

// "Datos a Excel": the workbook beside the case, then the confirmation.
void pExportarExcel();

// "ArcView 3.x": the question, then every layer into the case's "AV3" folder.
void pExportarAV();

// "Actualizar AV 3.x usos": the demand layer with the results of the run.
void pExportarAVact();

// Connects the commands of every scheme window that loads (the Excel and ArcView
// exports enabled; the uses update and the scheme window's ArcView import stay
// disabled) and the main window's ArcView import.
void pConectarExportacionDatos(frmMain& f);

}  // namespace velk
