#pragma once
// The drawing section of the scheme file: appended after the model data of the
// program's own schemes, it carries the background images, the symbol and label
// defaults, every drawn node and line with its label and colour, the free texts, the
// default colour of every drawing class and the screen options.

#include <cstdint>
#include <functional>
#include <string>

#include "core/base/archivos.h"
#include "core/base/arreglo.h"

namespace velk {

// Checks that every drawn node and line has its number within its class. Shows the
// problem and answers false otherwise; a save must then write nothing.
bool fComprobarNumerosDibujo();

// Appends the section to the lines of the data file being written. Answers false,
// after its message and without appending anything, when a drawn element has no
// number within its class. Stores the current screen state in `gOpcionesPantalla`
// and turns a network node's drawing variant 4 into 0.
bool pAdicionaDatosTopologicos(ArchivoTexto& archivo);

// A source of the lines of the data file being read: gives the next line and
// answers false at the end of the file.
using FuenteLineas = std::function<bool(std::string&)>;

// Reads the section into the drawing tables. `contador` counts the lines read (the
// lines of the file before the section included). Every line is read against its
// layout: the empty lines and headings as they are written, every row with at least
// its fields (the last field takes any further TABs) and its own number in the
// first one. The images, the defaults row and the counts must be numbers. From the
// node rows on, a value that holds no number at all (an empty field, a word) is
// passed over and its target keeps its value (a label's visibility then counts as
// visible, its size as the default size); the screen options fill as many slots as
// the line has numbers. What was passed over is shown once, after the section was
// read, with the file, each line and the value. Answers false, after a message
// naming the file `ruta` (when given), the line and what was expected there, when a
// line does not fit, a number is damaged (digits with letters) or does not fit its
// target, the section is incomplete or holds more rows than the tables, a row names
// a class or node the tables do not hold, or a drawn node or line has no number
// within its class (the save needs it); the case must then not be opened.
bool pLeerDatosTopologicos(const FuenteLineas& siguiente, std::int32_t& contador, const std::string& ruta = {});
// The same over lines already in memory, from position `pos` (0-based) on.
bool pLeerDatosTopologicos(const std::vector<std::string>& lineas, std::size_t& pos, std::int32_t& contador,
                           const std::string& ruta = {});

// The line of the scheme file from which drawn line `i` was read (0 when it was not
// read from one, or its row cannot be told): the row that gave its class and number
// within its class, the one at its own place when several did. `ruta` receives the
// file.
long fFilaLeidaDeLinea(long i, std::string& ruta);

// The records of the elements that a drawn node of class `clase` outside the network
// stands for, as the model data read before the section give them: a node's number
// within its class past them names no element (the opening refuses it, and so does
// an import). -1 where the section is read before that class's records (an
// optimisation case's aquifers come from its additional data file, and it has no
// plants) or the class has none.
long fRegistrosDeClaseNudo(std::int16_t clase);

// The TAB splitter: field k of the row into campos[k], 1..n; the last field runs to
// the end of the row, further TABs included; missing fields are empty.
void pSepararPorTabuladores(const std::string& fila, std::int16_t n, Arreglo<std::string>& campos);

}  // namespace velk
