/*
 * Turns the selection of elements for the resource-value calculation into the 17-line data file,
 * and back. On the way out, the typed list is parsed, stored in the shared selection, checked
 * against the case's element counts and only then formatted and written. On the way in, the bytes
 * are split into lines and read by fixed line numbers, and the shared selection changes only after
 * the whole text has been accepted. Parsing and formatting return values or an error text, while
 * `pCrearArchValRec` and `pLeerArchValRec` show the messages and touch the globals. Writer and
 * reader depend on the same line positions, so a change to the layout must be made in both.
 */
#include "core/economics/valor_recurso.h"

#include <algorithm>
#include <cmath>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"

namespace velk {

TablasValorRecurso gTablasValorRecurso;

// Assigns into the existing object instead of replacing it, because the header's references are
// bound to its members and must stay valid.
void pReiniciarValorRecurso() { gTablasValorRecurso = TablasValorRecurso{}; }

std::int16_t fClaseDePosicionVMR(int posicion) {
    if (posicion < 0) return -99;
    // The list skips classes 5 to 10: position 4 is class 4, position 5 is class 11 and position 7
    // is class 13.
    return static_cast<std::int16_t>(posicion <= 4 ? posicion : posicion + 6);
}

// Inverse of `fClaseDePosicionVMR` for the classes listed: 11 goes back to 5. The file reader
// accepts classes 0 to 15, so a class read from a file, such as 7 or 14, can have no position
// here.
int fPosicionDeClaseVMR(std::int16_t clase) {
    if (clase >= 0 && clase <= 4) return clase;
    if (clase >= 11 && clase <= 13) return clase - 6;
    return -1;
}

namespace {

// A whole number of the file that fits 16 bits: a fraction is none.
bool fEntero16(std::string_view campo, std::int16_t& n) { return fLeerCampoEntero(campo, n) == CampoEntero::Entero; }

// The field of a line that holds one number: leading blanks skipped, it ends at one of
// `fines` or the end of the line; after it the line holds nothing but blanks (and the
// comma that ended it). None when the line holds anything more: "3,5" or a delta
// grouped with a blank ("1 000,500") is not one number.
std::optional<std::string> fCampoUnico(const std::string& linea, const char* fines) {
    const std::size_t i = linea.find_first_not_of(" \t");
    if (i == std::string::npos) return std::nullopt;
    std::size_t f = linea.find_first_of(fines, i);
    if (f == std::string::npos) f = linea.size();
    std::size_t resto = linea.find_first_not_of(" \t", f);
    // One comma after the field is forgiven, but only when commas end fields: "5 ," gives "5". In
    // "3,5" the search goes on past the comma, finds the 5 and the line is refused.
    if (resto != std::string::npos && linea[resto] == ',' && std::string_view(fines).find(',') != std::string::npos)
        resto = linea.find_first_not_of(" \t", resto + 1);
    if (resto != std::string::npos) return std::nullopt;
    return linea.substr(i, f - i);
}

// A whole-number field of the file (lines 8 and 11): it ends at a blank, a comma or
// the end of the line.
bool fCampoEntero(const std::string& linea, std::int16_t& n) {
    const auto campo = fCampoUnico(linea, " \t,");
    return campo && fEntero16(*campo, n);
}

// The delta of line 14, a number field: the writer's form ("0.500") or the same
// written with a decimal comma ("0,500", as a desktop with a comma writes it); a
// grouped form ("1.000,500", "1,000.500", "1 000,500") and a delta the file holds as
// 0 are no delta.
bool fCampoDelta(const std::string& linea, double& v) {
    // The comma is not a terminator here, so "0,500" stays whole and its comma can be turned into
    // a point below.
    const auto campo = fCampoUnico(linea, " \t");
    if (!campo) return false;
    std::string t = *campo;
    const auto comas = std::count(t.begin(), t.end(), ',');
    if (comas > 1 || (comas == 1 && t.find('.') != std::string::npos)) return false;
    if (comas == 1) t[t.find(',')] = '.';
    // The zero test uses the writer's rounding, so a delta that would be written as 0 is refused
    // on reading too.
    return fLeerDouble(t, v) && std::isfinite(v) && !fDeltaNuloVMR(v);
}

}  // namespace

// Formats the delta as the file would hold it and reads it back, instead of comparing with a
// tolerance: 0.0004 becomes "0.000" and is null, 0.0006 becomes "0.001" and is not. Text that
// cannot be read back also counts as null.
bool fDeltaNuloVMR(double delta) {
    double escrito = 0;
    return !fLeerDouble(fFormaFija(delta, 3), escrito) || escrito == 0;
}

std::optional<std::vector<std::int16_t>> fLeerListaVMR(std::string_view texto, std::string& error) {
    std::vector<std::string> piezas;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t coma = texto.find(',', desde);
        piezas.emplace_back(texto.substr(desde, coma == std::string_view::npos ? std::string_view::npos : coma - desde));
        if (coma == std::string_view::npos) break;
        desde = coma + 1;
    }
    // The loop always stores at least one piece, so `back()` is valid. Only the last empty piece
    // is dropped: "3, 5," gives 3 and 5, while an empty piece in the middle goes on to the number
    // check. Empty text gives an empty list, not an error.
    if (fRecortar(piezas.back(), " \t").empty()) piezas.pop_back();
    std::vector<std::int16_t> numeros;
    for (const std::string& p : piezas) {
        const std::string limpia = fRecortar(p, " \t");
        // Tested before the piece is parsed, so a 101st piece is reported as one too many even
        // when it is not a number.
        if (numeros.size() == kMaxNudosVMR) {
            error = fTexto(1691) + "\"" + fCita(limpia) + "\"";
            return std::nullopt;
        }
        std::int16_t e = 0;
        if (!fEntero16(limpia, e)) {
            error = fTexto(1690) + "\"" + fCita(limpia) + "\"";
            return std::nullopt;
        }
        numeros.push_back(e);
    }
    return numeros;
}

// Each number must lie between 1 and a limit taken from the loaded case, so the result depends on
// the current counts. An empty list passes unless its class fails earlier; the writer refuses it
// separately.
bool fNumerosValidosVMR(std::int16_t clase, const std::vector<std::int16_t>& numeros) {
    long tope = 0;
    switch (clase) {
        case 0: tope = gNumNudosModelo; break;
        case 1:
        case 11: tope = gNumCondu1; break;
        case 2:
        case 12:
            // These two classes also limit how many numbers there are, and their highest number is
            // one below the node count: with 10 nodes, 1 to 9 are accepted.
            if (static_cast<long>(numeros.size()) > gNumEmbalses) return false;
            tope = gNumNudosModelo - 1;
            break;
        case 3:
        case 4:
        case 13:
        case 14: tope = gNumUsos; break;
        default: return true;
    }
    for (std::int16_t n : numeros)
        if (n < 1 || n > tope) return false;
    return true;
}

std::string fTextoArchValRec(const DatosValRec& d, const std::string& titulo) {
    std::string numeros;
    for (std::size_t k = 0; k < d.numeros.size(); ++k) {
        if (k > 0) numeros += '\t';
        numeros += std::to_string(d.numeros[k]);
    }
    const std::string lineas[17] = {
        "Datos para RUrovAva, para calcular el valor marginal de restricciones de cantidad.",
        std::string(82, '='),
        "",
        fTexto(92) + titulo,
        "",
        "",
        "Clase de cálculo a realizar:",
        fFormaImpresion(d.clase),
        "",
        "Cantidad de nudos a calcular:",
        fFormaImpresion(static_cast<std::int64_t>(d.numeros.size())),
        "",
        "Valor a introducir en el nudo:",
        fFormaFija(d.delta, 3),
        "",
        "Numeros de los nudos:",
        numeros,
    };
    std::string texto;
    for (const std::string& l : lineas) texto += fA1252(l) + "\r\n";
    return texto;
}

std::optional<DatosValRec> fLeerValRec(std::string_view bytes, const std::string& ruta, const std::string& titulo,
                                       std::string& error, bool& otroCaso) {
    const std::vector<std::string> lineas = fPartirLineas(bytes);
    // Takes line numbers from 1 and does not check them, so it may only be called after the test
    // for 17 lines.
    auto texto = [&](std::size_t n) { return fDe1252(lineas[n - 1]); };
    auto mala = [&](std::size_t n) {
        error = "El archivo " + ruta + " " + fTexto(1692) + std::to_string(n) + ".  Corríjalo";
        return std::nullopt;
    };
    if (lineas.size() < 17)
        return error = "El archivo " + ruta +
                       " tiene menos líneas de las que debería tener.  Los datos no se leyeron correctamente.  Corríjalo",
               std::nullopt;
    const std::string linea4 = texto(4);
    otroCaso = linea4.size() < 2 || linea4.find(titulo, 2) == std::string::npos;
    DatosValRec d;
    std::int16_t cuenta = 0;
    if (!fCampoEntero(texto(8), d.clase)) return mala(8);
    if (!fCampoEntero(texto(11), cuenta)) return mala(11);
    if (cuenta < 1 || d.clase < 0 || d.clase > 15) {
        error = "El archivo " + ruta + " tiene un formato incorrecto.  Corríjalo";
        return std::nullopt;
    }
    if (!fCampoDelta(texto(14), d.delta)) return mala(14);
    const std::string numeros = texto(17);
    // One number per element of the count; numbers beyond it are not read, and a line
    // that ends before it is cut.
    d.numeros.assign(static_cast<std::size_t>(cuenta), 0);
    std::size_t desde = 0;
    for (std::size_t k = 0; k < d.numeros.size(); ++k) {
        // A start beyond the end means that the previous number was the last one. With a count of
        // 3 and "3<tab>5", the second number sets `desde` to 4, past the length of 3, and the
        // third is refused.
        if (desde > numeros.size()) return mala(17);
        const std::size_t tab = numeros.find('\t', desde);
        const std::string pieza = numeros.substr(desde, tab == std::string::npos ? std::string::npos : tab - desde);
        if (!fEntero16(pieza, d.numeros[k])) return mala(17);
        desde = tab == std::string::npos ? numeros.size() + 1 : tab + 1;
    }
    return d;
}

bool pCrearArchValRec(const std::string& ruta, const std::string& lista) {
    std::string error;
    const auto numeros = fLeerListaVMR(lista, error);
    if (!numeros) {
        pMensaje(error, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // From here the shared selection holds the new list, even if a later check or the write fails.
    // Only a list that cannot be parsed leaves the old one in place. The cast is safe because the
    // parser allows at most 100 numbers.
    gNumNudosVMR = static_cast<std::int16_t>(numeros->size());
    gNudosVMR.redim(gNumNudosVMR);
    for (std::size_t k = 0; k < numeros->size(); ++k) gNudosVMR[static_cast<long>(k) + 1] = (*numeros)[k];
    bool bien = true;
    // Records a failure without returning, so the user sees the messages for a missing class, an
    // empty list and a null delta in one attempt.
    auto controlar = [&](bool falla, int texto) {
        if (!falla) return;
        pMensaje(fTexto(texto), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        bien = false;
    };
    controlar(gClaseCalculoVMR < 0, 1530);
    controlar(numeros->empty(), 1531);
    controlar(fDeltaNuloVMR(gDeltaVMR), 1532);
    if (!bien) return false;
    if (!fNumerosValidosVMR(gClaseCalculoVMR, *numeros)) {
        pMensaje("Los números de elementos seleccionados no existen.  Corrija estos datos.", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // An empty path ends without a message, after the selection has been stored and checked.
    if (ruta.empty()) return false;
    if (fExisteArchivo(ruta) &&
        fMensaje(fTexto(1612) + "\n" + ruta, Botones::SiNo, Icono::Exclamacion, fTexto(1351)) != Respuesta::Si)
        return false;
    if (!fEscribirBytes(ruta, fTextoArchValRec({gClaseCalculoVMR, *numeros, gDeltaVMR}, gTituloCaso))) {
        pMensaje(fTexto(1637) + " " + fArchivoNoEscrito(ruta), Botones::Aceptar, Icono::Critico, fTexto(1350));
        return false;
    }
    pMensaje(fTexto(101).substr(1) + " " + ruta + "\n" + fTexto(1599) + " !!", Botones::Aceptar, Icono::Ninguno,
             fTexto(1354));
    return true;
}

bool pLeerArchValRec(const std::string& ruta) {
    // Cleared first, so every early return leaves it at 0. A missing or unreadable file returns
    // without a message.
    gExito = 0;
    std::string bytes;
    if (!fExisteArchivo(ruta) || !fLeerBytes(ruta, bytes)) return false;
    std::string error;
    bool otroCaso = false;
    const auto d = fLeerValRec(bytes, ruta, gTituloCaso, error, otroCaso);
    if (!d) {
        pMensaje(error, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    if (otroCaso)
        pMensaje("El archivo de datos económicos puede corresponder a otro caso.\nAsegúrese que sea el archivo correcto.",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    // Reached only with a complete result, so a refused file leaves the previous selection intact.
    // The numbers are not compared with the case's element counts here; `pCrearArchValRec` does
    // that when writing.
    gClaseCalculoVMR = d->clase;
    gNumNudosVMR = static_cast<std::int16_t>(d->numeros.size());
    gNudosVMR.redim(gNumNudosVMR);
    for (std::size_t k = 0; k < d->numeros.size(); ++k) gNudosVMR[static_cast<long>(k) + 1] = d->numeros[k];
    gDeltaVMR = d->delta;
    gExito = 1;
    return true;
}

std::string fTextoNudosVMR() {
    std::string t;
    // Bounded by both the count and the table's last index. The trailing comma is harmless if the
    // text is parsed again, since `fLeerListaVMR` drops a last blank piece.
    for (long k = 1; k <= gNumNudosVMR && k <= gNudosVMR.ultimo(); ++k) t += fFormaConSigno(gNudosVMR[k]) + ", ";
    return t;
}

}  // namespace velk
