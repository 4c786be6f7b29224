#pragma once
// The index of an icon theme ("index.theme"): its sections in the order written
// ("[section]" lines), each with the "key=value" lines of the keys asked for (the
// rest are skipped unread). Lines starting with "#" or ";" are comments; blanks
// around names, keys and values are dropped; a section named twice is one section;
// a key given twice keeps its last value; lines before the first section and lines
// with no "=" (or nothing before it) are ignored.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

struct SeccionIndiceTema {
    std::string nombre;
    std::vector<std::pair<std::string, std::string>> claves;
    // The value of `clave`, or null when the section does not give it.
    const std::string* fValor(std::string_view clave) const;
};

std::vector<SeccionIndiceTema> fLeerIndiceTema(std::string_view texto, std::initializer_list<std::string_view> clavesUsadas);

}  // namespace velk
