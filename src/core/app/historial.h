#pragma once
// The recent-files list "Historial.txt": at most six case paths, most recent first.
//
// File layout (CR LF line ends): a title line, two empty lines, the number of entries
// written with a leading blank (" 3"), then one entry per line, the path between
// double quotes.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

enum class LecturaHistorial { Leido, NoExiste, Error };

// Reads a recent-files file into `lista` (1..n) and `n`. At most `gMaxHistorial`
// entries are taken, and reading stops at the end of the file. The count is a whole
// number in any of its forms (" 3", "3.0"); with a count that is none ("2.5", "-1")
// the entries are the lines after it up to the first empty one, and a file cut
// before it gives an empty list; `problema`, when given, tells what is wrong with
// it and on which line.
LecturaHistorial fLeerHistorial(const std::string& ruta, Arreglo<std::string>& lista, std::int16_t& n,
                                std::string* problema = nullptr);
// Writes a recent-files file with the entries 1..n (never more than `gMaxHistorial`).
bool fEscribirHistorial(const std::string& ruta, const Arreglo<std::string>& lista, std::int16_t n);

// Moves `ruta` to the top of the list (or adds it there, dropping the oldest entry
// when the list is full). An entry names the case when it is the same full path
// (`fRutaAbsoluta`: an entry kept relative to the working folder by an older version
// is the case that a reopen opens), letter case included; the list keeps one entry
// for each case.
void pPonerEnHistorial(Arreglo<std::string>& lista, std::int16_t& n, const std::string& ruta);

// The recent-files file of the configuration folder.
std::string fArchHistorial();
// Reads the recent-files file into `gHistorial` and `gNumHistorial`. A missing file
// leaves an empty list; a file that cannot be read leaves the list as it was.
// `problema` gets what is wrong with a file that reads with damage (empty when none).
LecturaHistorial fCargarHistorial(std::string* problema = nullptr);
// Puts `ruta` at the top of the recent-files list and writes the file when it does
// not hold that list already in its sound form. Answers whether the file holds the list.
bool pActualizarHistorial(const std::string& ruta);

// Reads the lines of a small text file of the configuration folder: UTF-8 when the
// bytes are valid UTF-8, otherwise Windows-1252 (files left by older versions).
bool fLeerLineasConfig(const std::string& ruta, std::vector<std::string>& lineas);

}  // namespace velk
