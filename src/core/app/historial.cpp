#include "core/base/cadenas.h"
#include "core/app/historial.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/base/campo_entero.h"
#include "core/base/textos.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"

namespace velk {
namespace {

bool fEsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t antes = i;
        char32_t c = fLeerUtf8(s, i);
        // U+FFFD read from anything but its own three bytes is a malformed sequence.
        if (c == 0xFFFD && s.substr(antes, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

}  // namespace

bool fLeerLineasConfig(const std::string& ruta, std::vector<std::string>& lineas) {
    std::string bytes;
    if (!fLeerBytes(ruta, bytes)) return false;
    lineas = fPartirLineas(bytes);
    if (!fEsUtf8(bytes))
        for (auto& l : lineas) l = fDe1252(l);
    return true;
}

LecturaHistorial fLeerHistorial(const std::string& ruta, Arreglo<std::string>& lista, std::int16_t& n,
                                std::string* problema) {
    std::error_code ec;
    if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) return LecturaHistorial::NoExiste;
    std::vector<std::string> lineas;
    if (!fLeerLineasConfig(ruta, lineas)) return LecturaHistorial::Error;
    long long cuenta = 0;
    if (lineas.size() < 4) {
        if (problema) *problema = fTexto(1874);
    } else if (const bool entero = fLeerCampoEntero(lineas[3], cuenta) == CampoEntero::Entero;
               !entero || cuenta < 0) {
        // A count that does not read says nothing of the entries: the list is the
        // lines that follow it, up to the first empty one, so that the next update
        // writes them back and no case of the list is lost.
        if (problema)
            *problema = fTexto(1875) + fTexto(entero ? 1876 : 1877) + "\"" + fCita(lineas[3]) + "\"";
        cuenta = 0;
        while (4 + static_cast<std::size_t>(cuenta) < lineas.size() &&
               !fRecortar(lineas[4 + static_cast<std::size_t>(cuenta)], " \t").empty())
            ++cuenta;
    }
    long long disponibles = static_cast<long long>(lineas.size()) - 4;
    cuenta = std::clamp<long long>(cuenta, 0, std::min<long long>(gMaxHistorial, std::max(0LL, disponibles)));
    n = static_cast<std::int16_t>(cuenta);
    lista.redim(n);
    for (long k = 1; k <= n; ++k) {
        const std::string& l = lineas[static_cast<std::size_t>(3 + k)];
        if (l.size() >= 2 && l.front() == '"' && l.back() == '"') {
            lista[k] = l.substr(1, l.size() - 2);
            continue;
        }
        // An entry that lost a quote keeps its whole path (the quote it has taken
        // off), and the file is told as damaged, so that the next update writes it
        // back in its sound form.
        std::string_view ruta = l;
        if (!ruta.empty() && ruta.front() == '"') ruta.remove_prefix(1);
        if (!ruta.empty() && ruta.back() == '"') ruta.remove_suffix(1);
        lista[k] = std::string(ruta);
        if (problema && problema->empty())
            *problema = fTexto(1900) + std::to_string(4 + k) + ": " + fTexto(2823) + "\"" + fCita(l) + "\"";
    }
    return LecturaHistorial::Leido;
}

bool fEscribirHistorial(const std::string& ruta, const Arreglo<std::string>& lista, std::int16_t n) {
    n = std::min<std::int16_t>(n, gMaxHistorial);
    std::vector<std::string> lineas{"Historial de últimos archivos del Trem Velk", "", "", fFormaConSigno(n)};
    for (long k = 1; k <= n; ++k) {
        // Always between quotes: the reader takes off the first and the last character.
        lineas.push_back("\"" + lista[k] + "\"");
    }
    return fEscribirLineas(ruta, lineas, Codificacion::Utf8);
}

void pPonerEnHistorial(Arreglo<std::string>& lista, std::int16_t& n, const std::string& ruta) {
    // Every entry that names the case goes, the one an older version kept relative to
    // the working folder too; the oldest falls off a full list.
    const std::string caso = fRutaAbsoluta(ruta);
    std::vector<std::string> nueva{ruta};
    for (long i = 1; i <= n; ++i)
        if (fRutaAbsoluta(lista[i]) != caso) nueva.push_back(lista[i]);
    n = static_cast<std::int16_t>(std::min<long>(static_cast<long>(nueva.size()), gMaxHistorial));
    lista.redim(n);
    for (long k = 1; k <= n; ++k) lista[k] = nueva[static_cast<std::size_t>(k - 1)];
}

std::string fArchHistorial() { return gCarpetaConfig.empty() ? std::string() : gCarpetaConfig + "/" + kArchHistorial; }

LecturaHistorial fCargarHistorial(std::string* problema) {
    gMaxHistorial = 6;
    Arreglo<std::string> lista;
    std::int16_t n = 0;
    std::string p;
    LecturaHistorial r = fLeerHistorial(fArchHistorial(), lista, n, &p);
    if (problema) *problema = p;
    if (r == LecturaHistorial::Leido) {
        gHistorial = lista;
        gNumHistorial = n;
    }
    return r;
}

bool pActualizarHistorial(const std::string& ruta) {
    pPonerEnHistorial(gHistorial, gNumHistorial, ruta);
    std::string archivo = fArchHistorial();
    if (archivo.empty()) return false;
    // A file that already holds this list is left alone (its bytes and its time).
    Arreglo<std::string> enArchivo;
    std::int16_t n = 0;
    std::string problema;
    if (fLeerHistorial(archivo, enArchivo, n, &problema) == LecturaHistorial::Leido && problema.empty() &&
        n == gNumHistorial) {
        bool igual = true;
        for (long k = 1; k <= n && igual; ++k) igual = enArchivo[k] == gHistorial[k];
        if (igual) return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(gCarpetaConfig, ec);
    return fEscribirHistorial(archivo, gHistorial, gNumHistorial);
}

}  // namespace velk
