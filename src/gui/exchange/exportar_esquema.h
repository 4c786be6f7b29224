#pragma once
// The scheme window's export commands of the drawing: the shared file chooser with
// its overwrite question, and the DXF and EPS commands of File, Export, Scheme.

#include <string>

namespace velk {

// The save chooser of an export: initial folder the case folder (or the folder of
// the previous file), proposed name the previous file's, the title text and the
// filter ("Description (*.x)|*.x"). The chosen path, as chosen, goes to `ruta`.
// Answers true when a file was chosen and, when it exists already, the user agreed to replace it
// (text 1612 and the path, Yes/No).
bool fPedirArchivoExportar(std::string& ruta, int textoTitulo, const std::string& filtro);

// "En formato *.dxf": the file, then the export with the wait cursor.
void pExportarEsquemaDxf();

// "En formato *.eps": the file, the options dialog, then the export when accepted.
void pExportarEsquemaEps();

// Connects and enables the DXF and EPS commands of every scheme window that loads.
void pConectarExportacion();

}  // namespace velk
