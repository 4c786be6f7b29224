/*
 * Writes the physical data of a case to a text file and reads it back into the global case tables.
 * Writer and reader go through the same sequence of blocks, so a change to a line on one side
 * needs its match on the other. The header comes first because its counts size the tables, and
 * reservoirs come before conduits, which look them up by node. The reader moves one cursor over
 * the raw bytes; a refusal is thrown with its line and context and caught at the top, where the
 * tables copied at the start are put back.
 */
#include "core/base/cadenas.h"
#include "core/case/archfis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/archfis_indicadores.h"
#include "core/case/archfis_secciones.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/case/dibujo_esquema.h"

namespace velk {

namespace {

// Bounds the padding that `fTokens` adds and the length of line that `fCortarLineaSimple` accepts;
// the two must agree for both ways to cut a line alike.
constexpr std::size_t kLargoBuffer = 3000;
constexpr long kMeses = 12;

// The leading blank lets a message join the number straight to the word before it: "La central"
// and 3 give "La central 3".
std::string fNumeroConBlanco(long n) { return " " + std::to_string(n); }

bool fEsSeparadorValor(char c) { return c == ' ' || c == '\t' || c == ','; }

// The Windows-1252 code of one character.
int fCodigo1252(std::string_view caracter) {
    const std::string b = fA1252(caracter);
    return b.empty() ? 0 : static_cast<unsigned char>(b[0]);
}

}  // namespace

// ---------------------------------------------------------------------------
// Code-page conversion and names

void pLlenarTablasAcentos() {
    // The two lists are matched by position, so an insertion in one needs its partner in the
    // other. Row 12 turns "é" into "Ú" and is used only when a caller asks for rows up to 12; the
    // usual limit of 11 leaves a genuine "é" alone.
    const char* origen[] = {"Ö", "à", "¥", "µ", "\xC2\x90", "§", "¢", "¡", "£", "\xC2\xA0", "¤", "‚", "é"};
    const char* destino[] = {"Í", "Ó", "Ñ", "Á", "É", "º", "ó", "í", "ú", "á", "ñ", "é", "Ú"};
    for (long i = 0; i <= 12; ++i) {
        gCarOrigenAcentos[i] = origen[i];
        gCarDestinoAcentos[i] = destino[i];
    }
}

// Each character is looked up once, in rows 0 to `ultimaFila`, and the first match wins. The
// result is not looked up again: row 11 turns "‚" into "é", and row 12 does not then make "Ú" of
// it. Repeated replacements over the whole text would lose this.
std::string fConvertirConFilas(const std::string& texto, int ultimaFila) {
    if (gCarOrigenAcentos[0].empty()) pLlenarTablasAcentos();
    std::string r;
    r.reserve(texto.size());
    const std::string_view t = texto;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t ini = i;
        fLeerUtf8(t, i);
        const std::string_view c = t.substr(ini, i - ini);
        bool convertido = false;
        for (int f = 0; f <= ultimaFila && !convertido; ++f)
            if (c == gCarOrigenAcentos[f]) {
                r += gCarDestinoAcentos[f];
                convertido = true;
            }
        if (!convertido) r += c;
    }
    return r;
}

// Row 12 applies to "re2" schemes only, because elsewhere an "é" in a name is meant as it stands.
void fConvertirCaracteres(std::string& texto) { texto = fConvertirConFilas(texto, gTipoEsquema == "re2" ? 12 : 11); }

void pControlarCaracteres(const std::string& nombre) {
    // A name full of stray bytes must not bury the user in messages: each character
    // is shown once per read, and no more than a few characters in all.
    constexpr std::size_t kMaxAvisos = 8;
    const std::string_view t = nombre;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t ini = i;
        fLeerUtf8(t, i);
        const auto primero = static_cast<unsigned char>(t[ini]);
        // An ASCII character is its own code.
        const int codigo = i - ini == 1 && primero < 0x80 ? primero : fCodigo1252(t.substr(ini, i - ini));
        // Codes 192 and above, where Windows-1252 keeps its accented letters, raise no message.
        // From 123 to 191 only 186, the "º" that the conversion itself produces, is let through.
        if (codigo < 30 || (codigo >= 123 && codigo <= 191 && codigo != 186)) {
            const char marca = static_cast<char>(codigo & 0xFF);
            // One byte is kept for each code already shown, so the length of this string is also
            // the number of messages raised since it was last cleared.
            if (gCaracteresAvisados.find(marca) != std::string::npos || gCaracteresAvisados.size() >= kMaxAvisos)
                continue;
            gCaracteresAvisados += marca;
            fMensaje("Nuevo caracter a reemplazar, nro " + fNumeroConBlanco(codigo), Botones::Aceptar, Icono::Ninguno,
                     std::string());
        }
    }
}

namespace {

// The name between the opening quote and the next quote (or the rest of the line).
std::string fNombreEntreComillas(const std::string& linea) {
    // The opening quote is one character; a line that lacks it loses its first
    // character whole, never a part of it.
    std::size_t inicio = 0;
    if (!linea.empty()) fLeerUtf8(linea, inicio);
    if (inicio >= linea.size()) return std::string();
    const std::size_t cierre = linea.find('\'', inicio);
    return cierre == std::string::npos ? linea.substr(inicio) : linea.substr(inicio, cierre - inicio);
}

}  // namespace

// Takes the last apostrophe as the closing one, so 'A'B' gives A'B. A line without an opening
// apostrophe comes back whole, and one with nothing but the opening apostrophe gives the rest of
// the line.
std::string fNombreHastaUltimoApostrofo(const std::string& linea) {
    if (linea.empty() || linea[0] != '\'') return linea;
    const std::size_t cierre = linea.rfind('\'');
    return cierre == 0 ? linea.substr(1) : linea.substr(1, cierre - 1);
}

// Conversion goes first, so that a character the table can replace is not reported as unknown. The
// name ends at the next apostrophe, unlike in `fNombreHastaUltimoApostrofo`, so a name with an
// apostrophe inside is cut there.
void pLimpiarNombre(const std::string& linea, std::string& nombre) {
    nombre = fConvertirConFilas(fNombreEntreComillas(linea), 11);
    pControlarCaracteres(nombre);
}

void pAcentosADos() {
    const char* de[] = {"\xC2\xA0", "‚", "¡", "¢", "£", "§"};
    const char* a[] = {"á", "é", "í", "ó", "ú", "º"};
    // The count and the room of the list are both respected, so a count ahead of the table does
    // not lead past its end.
    const long n = std::min<long>(gNumElemLista, gListaElementos.ultimo());
    for (long i = 1; i <= n; ++i) {
        std::string& nombre = gListaElementos[i].nombre;
        for (int f = 0; f < 6; ++f) {
            std::size_t p = 0;
            while ((p = nombre.find(de[f], p)) != std::string::npos) {
                nombre.replace(p, std::char_traits<char>::length(de[f]), a[f]);
                // Goes on after the replacement, so text just put in is not searched again for the
                // same character.
                p += std::char_traits<char>::length(a[f]);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Splitters

void pSepararPorBlancos(std::string& texto, std::int16_t n, Arreglo<std::string>& destino) {
    // Collapse blank runs inside the data (a leading run shrinks to one blank). The
    // rule: while the first pair of blanks starts (1-based) before the length of the
    // trimmed text, one blank of the pair goes. Done in one pass: the first pair
    // never lies before the previous one, and the trimmed length shrinks by one for
    // every blank that goes after the first character that is not a blank.
    {
        // For "a  b  " the trimmed length starts at 4. The second blank after "a" goes and the
        // length drops to 3; the pair after "b" then starts at 4, not before 3, and the pass
        // stops. The result is "a b  ", with the closing blanks kept, and the token loop below
        // depends on them.
        const std::size_t primero = texto.find_first_not_of(' ');
        std::size_t recortado =
            primero == std::string::npos ? 0 : texto.find_last_not_of(' ') - primero + 1;
        std::size_t w = 0, r = 0;
        bool hayDato = false;
        for (; r < texto.size(); ++r) {
            const char c = texto[r];
            if (c == ' ' && w > 0 && texto[w - 1] == ' ') {
                if (!(w < recortado)) break;  // the pair starts at w - 1, 1-based w
                if (hayDato) --recortado;
                continue;  // this blank goes
            }
            if (c != ' ') hayDato = true;
            texto[w++] = c;
        }
        if (r < texto.size()) {
            // Closes the gap between what was written and the part not yet read, which stays as it
            // was.
            texto.erase(w, r - w);
        } else {
            texto.resize(w);
        }
    }
    if (n <= 0) return;
    const long largo = static_cast<long>(texto.size());
    const long hasta = static_cast<long>(fRecortar(texto).size()) + 2;
    // Positions count from 1, and a place outside the text reads as NUL. This lets the loop look
    // at the character after the last one without a test of its own.
    auto fCar = [&](long i) -> char { return i >= 1 && i <= largo ? texto[static_cast<std::size_t>(i - 1)] : '\0'; };
    long s = 1, cuenta = 0;
    for (long i = 2; i <= hasta; ++i) {
        const bool ultimo = i == largo;
        if (!(fCar(i) == ' ' || ultimo)) continue;
        const bool sigueBlanco = fCar(i + 1) == ' ';
        if (cuenta == n && sigueBlanco) return;
        // A blank right after the previous cut, with another blank behind it, holds no value. This
        // is how the padding at the end of a short line is kept from becoming a token.
        if (i - s < 2 && sigueBlanco) continue;
        ++cuenta;
        // When the text ends in a character that is not a blank, that character belongs to the
        // token; otherwise the token ends just before the blank.
        const long fin = ultimo && fCar(i) != ' ' ? i : i - 1;
        if (cuenta <= destino.ultimo())
            destino[cuenta] = texto.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(fin - s + 1));
        // The next token starts on the blank itself, so tokens after the first carry one leading
        // blank: "1990 12" gives "1990" and " 12". Code that compares or shows a token has to trim
        // it.
        s = i;
        if (cuenta == n) return;
    }
}

// Goes through the text version and converts afterwards. A place without a token keeps the number
// it had, so a caller who wants 0 there must clear the table first. `texto` comes back with its
// blank runs collapsed.
void pSepararPorBlancos(std::string& texto, std::int16_t n, Arreglo<double>& destino) {
    Arreglo<std::string> tokens(n);
    pSepararPorBlancos(texto, n, tokens);
    for (long i = 1; i <= n && i <= destino.ultimo(); ++i)
        if (!tokens[i].empty()) destino[i] = fVal(tokens[i]);
}

// The first token ends at an apostrophe and may hold blanks; the later ones end at blanks. The
// text A b' 12 3 gives "A b", "12" and "3". Closing blanks of the line are dropped at the start,
// and tokens beyond the room of `destino` are counted but not stored.
void pSepararEntreApostrofos(const std::string& texto, std::int16_t n, Arreglo<std::string>& destino) {
    const std::string t = fRecortarDerecha(texto);
    const long largo = static_cast<long>(t.size());
    auto fCar = [&](long i) -> char { return i >= 1 && i <= largo ? t[static_cast<std::size_t>(i - 1)] : '\0'; };
    long cuenta = 0, a = 1, b = 1;
    bool previoNoSeparador = false;
    auto pGuardar = [&](long desde, long hasta, bool esNombre) {
        ++cuenta;
        std::string token = desde <= hasta ? t.substr(static_cast<std::size_t>(desde - 1),
                                                      static_cast<std::size_t>(hasta - desde + 1))
                                           : std::string();
        // The name keeps the blanks it ends with; values are trimmed.
        if (esNombre) {
            const std::size_t ini = token.find_first_not_of(' ');
            token = ini == std::string::npos ? std::string() : token.substr(ini);
        } else {
            token = fRecortar(token);
        }
        if (cuenta <= destino.ultimo()) destino[cuenta] = token;
    };
    for (long paso = 1; paso <= largo - 1 && cuenta < n; ++paso) {
        ++b;
        // The separator changes as soon as the first token is stored, so an apostrophe after the
        // name is an ordinary character.
        const char sep = cuenta == 0 ? '\'' : ' ';
        if (fCar(b) == sep) {
            if (previoNoSeparador) {
                pGuardar(a, b - 1, cuenta == 0);
                a = b;
                // Steps over the closing apostrophe, and moves the scan past the character behind
                // it, so that the first value does not begin with the mark.
                if (sep == '\'') {
                    ++a;
                    ++b;
                }
            }
            previoNoSeparador = false;
        } else {
            previoNoSeparador = true;
        }
    }
    // The last token has no separator after it.
    if (cuenta < n && previoNoSeparador && a <= largo) pGuardar(a, largo, cuenta == 0);
}

// Text outside the double quotes is passed over, and an opening quote without its partner ends the
// work. An empty pair counts as an empty field. Each turn moves forward by at least one character,
// so the limit on steps does not cut a line short.
void pSepararEntreComillas(const std::string& texto, std::int16_t n, Arreglo<std::string>& destino) {
    long cuenta = 0;
    std::size_t i = 0;
    std::size_t pasos = 0;
    while (i < texto.size() && cuenta < n && pasos < texto.size()) {
        ++pasos;
        if (texto[i] == '"') {
            const std::size_t cierre = texto.find('"', i + 1);
            if (cierre == std::string::npos) break;
            ++cuenta;
            if (cuenta <= destino.ultimo()) destino[cuenta] = texto.substr(i + 1, cierre - i - 1);
            i = cierre + 1;
        } else {
            ++i;
        }
    }
}

// ---------------------------------------------------------------------------
// Writer

EscritorArchFis::EscritorArchFis(ArchivoTexto& archivo, const std::string& separador)
    : archivo_(archivo), sep_(separador.empty() ? std::string(" ") : separador) {
    // With TAB the names are written bare, with another separator between apostrophes.
    // `fSeparacion` tells the two layouts apart by that first apostrophe, so the two rules belong
    // together.
    comilla_ = sep_ == "\t" ? std::string() : std::string("'");
}

void EscritorArchFis::pNombre(const std::string& nombre) { archivo_.pLinea(comilla_ + nombre + comilla_); }

// The separator stands between values and not after the last one; an empty list still writes a
// line, which keeps the line count of a block fixed.
void EscritorArchFis::pValores(const std::vector<std::string>& valores) {
    std::string linea;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0) linea += sep_;
        linea += valores[i];
    }
    archivo_.pLinea(linea);
}

std::string EscritorArchFis::fGeneral(double valor) { return fFormaGeneral(valor); }
std::string EscritorArchFis::fFija(double valor, int decimales) { return fFormaFija(valor, decimales); }

// Answers the text instead of writing it, because some lines carry one more value after the twelve
// months.
std::string EscritorArchFis::fMensual(const tMeses& valores, int decimales) const {
    std::string linea;
    for (long m = 1; m <= kMeses; ++m) {
        if (m > 1) linea += sep_;
        linea += fFija(valores[m], decimales);
    }
    return linea;
}

// One choice for the whole line, made from the smallest month: with a smallest maximum of 150 the
// line has no decimals, with 80 it has three. A line that mixes 80.5 and 5000 therefore keeps the
// fraction of the small value.
int fDecimalesMaximos(const tMeses& maximos) {
    double m = 900000;
    for (long k = 1; k <= kMeses; ++k) m = std::min(m, maximos[k]);
    return m > 100 ? 0 : 3;
}

namespace {

using E = EscritorArchFis;

// A node number as the file holds it: 0 when it lies beyond the model nodes.
std::int16_t fNudoEnArchivo(std::int16_t nudo) { return nudo > gNumNudosModelo ? std::int16_t{0} : nudo; }
std::string fNudoArchivo(std::int16_t nudo) { return E::fEntero(fNudoEnArchivo(nudo)); }

void pMismoNudo(const char* clase, long j, std::int16_t inicial, std::int16_t final) {
    // A warning only: the conduit is still written. It compares the numbers held in the table,
    // before a final node beyond the model nodes becomes 0 in the file.
    if (inicial == final)
        fMensaje(std::string(clase) + fNumeroConBlanco(j) + " empieza y termina en el mismo nudo.", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
}

// The order of lines and values is the one `pLeerEmbalses` expects; the reader checks how many
// values a line has, not what they mean, so two swapped fields would go unnoticed.
void pEscribirEmbalses(E& w) {
    for (long i = 1; i <= gNumEmbalses; ++i) {
        tEmbalse& e = gEmbalses[i];
        w.pNombre(e.nombre);
        if (e.nudoVertido > gNumNudosModelo) {
            fMensaje("El nudo de vertido del embsle" + fNumeroConBlanco(i) +
                         " es mayor que el último nudo.  Los vertidos se dirigen al propio nudo.",
                     Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
            // Changes the table itself, not just the line written, so after a successful save the
            // case holds the reservoir's own node too.
            e.nudoVertido = e.nudo;
        }
        w.pValores({E::fEntero(e.nudo), E::fEntero(e.nudoVertido), E::fEntero(e.colAportacion),
                    E::fEntero(e.colEvaporacion)});
        w.pValores({E::fEntero(e.prioridad)});
        w.pValores({E::fGeneral(e.coefInfiltracion[1]), E::fGeneral(e.coefInfiltracion[2]),
                    E::fGeneral(e.coefInfiltracion[3]), E::fEntero(e.acuiferoInfiltracion),
                    E::fEntero(e.accionInfiltracion)});
        w.pValores({E::fGeneral(e.volInicial)});
        w.pValores({E::fGeneral(e.volMaxSueltas)});
        w.pLinea(w.fMensual(e.volMaxMes, 3));
        w.pLinea(w.fMensual(e.volObjetivoMes, 3));
        w.pLinea(w.fMensual(e.volMinMes, 3));
        // A line of the file is one quantity over the points, while the table has the point as
        // first index. The reader fills `curva[p][fila]` in the same crossed order.
        for (long fila = 1; fila <= 3; ++fila) {
            std::vector<std::string> v;
            for (long p = 1; p <= kMaxPuntosCurva; ++p) v.push_back(E::fFija(e.curva[p][fila], 3));
            w.pValores(v);
        }
        w.pLinea(w.fMensual(e.evaporacionMes, 3));
    }
}

// Makes a line of 13 values, twelve months and the admissible failure, which
// `pLeerMinimosYMaximos` reads as one row.
void pEscribirMinimos(E& w, const tMeses& minimos, double fallo) {
    w.pLinea(w.fMensual(minimos, 3) + w.separador() + E::fGeneral(fallo));
}

void pEscribirTabla(E& w, const tTablaCotaVolumen& tabla) {
    for (long fila = 1; fila <= 2; ++fila) {
        std::vector<std::string> v;
        // Writes the table to its full size even if the conduit uses fewer points. The reader
        // takes the number in use from the line before and drops the rest.
        for (long p = 1; p <= kMaxPuntosCondu; ++p) v.push_back(E::fFija(tabla[p][fila], 3));
        w.pValores(v);
    }
}

// The five types are written one after the other, each with its own layout, and the reader tells
// them apart only by the counts in the header. `pContarNudos` must have run, since the final nodes
// are compared with the number of model nodes.
void pEscribirConductos(E& w) {
    for (long j = 1; j <= gNumCondu1; ++j) {
        tCondu1& c = gCondu1[j];
        for (long k = 1; k <= kMeses; ++k)
            if (c.volMinMes[k] > 0) c.conVmin = 1;
        w.pLinea(w.comilla() + c.nombre + w.comilla() + w.separador() + E::fFija(c.volMaxAnual, 2) + w.separador() +
                 E::fEntero(c.indicadorAlarma) + w.separador() + E::fEntero(c.modoIndicador));
        // The start node goes out as it is, the end node through `fNudoArchivo`, which makes 0 of
        // a number beyond the model nodes. `pControlarNudos` accepts the two on the same terms.
        w.pValores({E::fEntero(c.nudoInicial), fNudoArchivo(c.nudoFinal), E::fEntero(c.prioridad),
                    E::fEntero(c.indCoste), E::fEntero(c.coste)});
        pMismoNudo("La conducción", j, c.nudoInicial, c.nudoFinal);
        pEscribirMinimos(w, c.volMinMes, c.falloAdmisible);
        w.pLinea(w.fMensual(c.volMaxMes, fDecimalesMaximos(c.volMaxMes)));
    }
    for (long j = 1; j <= gNumCondu2; ++j) {
        const tCondu2& c = gCondu2[j];
        w.pNombre(c.nombre);
        w.pValores({E::fEntero(c.nudoInicial), fNudoArchivo(c.nudoFinal), E::fEntero(c.prioridad)});
        pMismoNudo("La conducción (T2)", j, c.nudoInicial, c.nudoFinal);
        pEscribirMinimos(w, c.volMinMes, c.falloAdmisible);
        w.pLinea(w.fMensual(c.volMaxMes, fDecimalesMaximos(c.volMaxMes)));
        w.pValores({E::fEntero(c.acuiferoInfiltracion), E::fEntero(c.accionInfiltracion),
                    E::fFija(c.coefInfiltracion[1], 3), E::fFija(c.coefInfiltracion[2], 3),
                    E::fFija(c.coefInfiltracion[3], 3)});
    }
    for (long j = 1; j <= gNumCondu3; ++j) {
        const tCondu3& c = gCondu3[j];
        w.pNombre(c.nombre);
        w.pValores({E::fEntero(c.nudoInicial), fNudoArchivo(c.nudoFinal), E::fEntero(c.prioridad)});
        pMismoNudo("La conducción (T3)", j, c.nudoInicial, c.nudoFinal);
        pEscribirMinimos(w, c.volMinMes, c.falloAdmisible);
        w.pLinea(w.fMensual(c.volMaxMes, fDecimalesMaximos(c.volMaxMes)));
        w.pValores({E::fEntero(c.acuiferoInfiltracion), E::fEntero(c.parametroControl),
                    E::fEntero(c.accionInfiltracion)});
    }
    for (long j = 1; j <= gNumCondu4; ++j) {
        const tCondu4& c = gCondu4[j];
        // The annual volume follows the closing quote at once; bare names (TAB
        // separator) need the separator to tell the name from the volume.
        w.pLinea(w.comilla() + c.nombre + w.comilla() + (w.tabulado() ? w.separador() : std::string()) +
                 E::fFija(c.volMaxAnual, 2));
        w.pValores({E::fEntero(c.nudoInicial), fNudoArchivo(c.nudoFinal), E::fEntero(c.prioridad),
                    E::fEntero(c.indCoste), E::fEntero(c.coste)});
        pMismoNudo("La conducción (T4)", j, c.nudoInicial, c.nudoFinal);
        pEscribirMinimos(w, c.volMinMes, c.falloAdmisible);
        // Without decimals whatever the values, unlike types 1 to 3, which choose by their
        // smallest month.
        w.pLinea(w.fMensual(c.volMaxMes, 0));
        w.pValores({E::fFija(c.cotaInicial, 2), E::fFija(c.cotaFinal, 2)});
        w.pValores({E::fEntero(c.numPuntos)});
        pEscribirTabla(w, c.tablaCotaVolumen);
    }
    for (long j = 1; j <= gNumCondu5; ++j) {
        const tCondu5& c = gCondu5[j];
        w.pNombre(c.nombre);
        w.pValores({E::fEntero(c.nudoInicial), fNudoArchivo(c.nudoFinal)});
        pMismoNudo("La conducción (T5)", j, c.nudoInicial, c.nudoFinal);
        w.pValores({E::fFija(c.cotaInicial, 2), E::fFija(c.cotaFinal, 2)});
        // The leading blank is harmless on the way back: the sequential read skips blanks before a
        // value.
        w.pLinea(" " + E::fEntero(c.numPuntos));
        pEscribirTabla(w, c.tablaCotaVolumen);
    }
}

// What neither returns nor is consumed is lost: 0.2 and 0.7 leave 0.1. A pair that adds up to more
// than 1, such as 0.5 and 0.6, gives 0 and not a negative loss.
double fCoefPerdidas(const tToma& t) {
    const double p = 1 - t.coefRetorno - t.coefConsumo;
    return p >= 0 ? p : 0;
}

// Besides writing, this brings derived values of the intakes up to date in the tables and adds to
// `gTotalTomasUsos`, which the caller sets to 0 beforehand.
void pEscribirUsos(E& w) {
    for (long d = 1; d <= gNumUsos; ++d) {
        tUso& u = gUsos[d];
        w.pNombre(u.nombre);
        w.pLinea(w.fMensual(u.volMes, 3));
        w.pValores({E::fEntero(u.acuiferoRecarga), E::fEntero(u.accionRecarga), E::fEntero(u.acuiferoBombeo),
                    E::fEntero(u.accionBombeo), E::fEntero(u.parametroBombeo), E::fGeneral(u.umbralBombeo),
                    E::fFija(u.volMaxBombeo, 3)});
        std::vector<std::string> criterios;
        for (long c = 1; c <= 6; ++c) criterios.push_back(E::fFija(u.criteriosFallo[c], 0));
        w.pValores(criterios);
        w.pValores({E::fEntero(u.numTomas)});
        gTotalTomasUsos = static_cast<std::int16_t>(gTotalTomasUsos + u.numTomas);
        for (long k = 1; k <= u.numTomas; ++k) {
            tToma& t = u.tomas[k];
            w.pNombre(t.nombre);
            w.pValores({fNudoArchivo(t.nudoToma), E::fGeneral(t.cotaToma)});
            // An intake without a return element cannot give water back. This has to come before
            // the line that writes the coefficient and before the losses are worked out from it.
            if (t.retorno == 0) t.coefRetorno = 0;
            w.pValores({E::fFija(t.volAnual, 3), E::fGeneral(t.coefRetorno), E::fGeneral(t.coefConsumo)});
            w.pValores({E::fEntero(t.prioridad), E::fEntero(t.indicadorAlarma), E::fEntero(t.periodoIndicador)});
            w.pValores({E::fEntero(t.retorno)});
            if (t.retorno != 0) ++gCuentasEspeciales[7];
            w.pLinea(w.fMensual(t.volMes, 3));
            t.coefPerdidas = fCoefPerdidas(t);
        }
    }
    for (long r = 1; r <= gNumRetornos; ++r) {
        w.pNombre(gRetornos[r].nombre);
        w.pValores({fNudoArchivo(gRetornos[r].nudoEntrega)});
    }
}

void pEscribirCentralesYOtros(E& w) {
    for (long n = 1; n <= gNumCentrales; ++n) {
        const tCentral& c = gCentrales[n];
        w.pNombre(c.nombre);
        w.pValores({E::fEntero(c.nudoToma), fNudoArchivo(c.nudoDescarga), E::fFija(c.volMinMes, 3),
                    E::fFija(c.volMaxMes, 3), E::fEntero(c.prioridad), E::fEntero(c.indicadorAlarma)});
        w.pLinea(w.fMensual(c.volObjetivoMes, 3));
        w.pValores({E::fEntero(c.embalsePie), E::fGeneral(c.saltoBruto), E::fGeneral(c.coefEnergia)});
        // This line exists only for a plant with a foot reservoir. The reader decides by the same
        // field, read just before, whether to expect it; a different test on either side would
        // shift the lines that follow.
        if (c.embalsePie != 0) w.pValores({E::fGeneral(c.cotaMinima)});
    }
    for (long r = 1; r <= gNumRecargas; ++r) {
        const tRecarga& c = gRecargas[r];
        w.pNombre(c.nombre);
        w.pValores({fNudoArchivo(c.nudoToma), E::fEntero(c.acuifero), E::fEntero(c.accionElemental),
                    E::fFija(c.volMaxMes, 3)});
    }
    for (long i = 1; i <= gNumAportaciones; ++i) {
        const tAportacion& a = gAportaciones[i];
        w.pNombre(a.nombre);
        // Only the user is told here: the table keeps the number and the file gets 0.
        if (a.nudoEntrada > gNumNudosModelo)
            fMensaje("El nudo de entrada de la aportación" + fNumeroConBlanco(i) +
                         " es mayor que el nudo final del sistema.",
                     Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        std::vector<std::string> v{fNudoArchivo(a.nudoEntrada), E::fEntero(a.columnaArchivo)};
        // The third value is written for all inflows or for none. The reader accepts both forms
        // and switches the option on when it meets a factor.
        if (gOpFactorApo != 0) v.push_back(E::fGeneral(a.factor));
        w.pValores(v);
    }
}

void pEscribirBombeos(E& w) {
    for (long b = 1; b <= gNumBombeos; ++b) {
        const tBombeo& c = gBombeos[b];
        w.pNombre(c.nombre);
        w.pValores({E::fEntero(c.acuifero), E::fEntero(c.accionElemental), E::fEntero(c.parametroControl),
                    E::fFija(c.volUmbral, 3), E::fFija(c.volMaxBombeo, 3), fNudoArchivo(c.nudoEntrega),
                    E::fEntero(c.grupoIso), E::fGeneral(c.maxSI)});
    }
}

void pMensajePeriodos() {
    fMensaje(fTexto(1590), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

// Node counts from the drawing: network nodes of kind 4 are final nodes.
void pContarNudos() {
    // Takes the kinds drawn on the network and parts them into final and model nodes. With 10
    // network nodes, 2 of them final, and 3 reservoirs there are 8 model nodes and 5 that are not
    // reservoirs.
    gNumNudosRed = static_cast<std::int16_t>(gNumNudosPorClase[1] + gNumNudosPorClase[2] + gNumNudosPorClase[4] +
                                             gNumNudosPorClase[10]);
    long finales = 0, modelo = 0;
    for (long i = 1; i <= gNumNudosRed; ++i) {
        if (fEsNudoFinal(i))
            ++finales;
        else
            ++modelo;
    }
    gNumNudosFinales = static_cast<std::int16_t>(finales);
    gNumNudosModelo = static_cast<std::int16_t>(modelo);
    gNumNudos = static_cast<std::int16_t>(modelo - gNumEmbalses);
}

}  // namespace

// Writes the case to `gArchFisico` and then the files that go with it. False means that the main
// file was not written or that one of the others failed; `gExito` is set to 1 as soon as the main
// file is stored, before the companions are tried. An empty separator is taken as a blank.
bool pCrearArchFis(const std::string& separador) {
    const std::string sep = separador.empty() ? std::string(" ") : separador;
    // A write that does not happen is never reported as a success of an earlier one.
    if (gPeriodosAnio != 12) {
        pMensajePeriodos();
        gExito = 0;
        return false;
    }
    // `pEscribirUsos` adds to this total, so a second save without the reset would count the
    // intakes twice.
    gTotalTomasUsos = 0;
    if (gArchFisico.empty()) {
        fMensaje(fTexto(1557) + gArchFisico, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        gExito = 0;
        return false;
    }
    if (fSoloLectura(gArchFisico)) {
        fMensaje(fTexto(1637) + "\n" + gArchFisico + "\n" + fTexto(1638), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1351));
        gExito = 0;
        return false;
    }
    // A write that fails leaves the case tables as they were before it (a model-1
    // aquifer gets room for every cell and its decay worked out). The per-cell tables
    // of the other aquifers hold no memory to copy.
    const TablasCaso casoAntes = gTablasCaso;
    const TablasDibujo dibujoAntes = gTablasDibujo;
    // `mostrar` false: the section that failed has shown its own message. `detalle`
    // follows the file on a line of its own; a write that failed names the file with
    // its reason (`escrito`).
    auto fFallo = [&](bool mostrar, const std::string& detalle, bool escrito = false) {
        gTablasCaso = casoAntes;
        gTablasDibujo = dibujoAntes;
        gExito = 0;
        if (mostrar)
            fMensaje(fTexto(1637) + "\n" +
                         (escrito ? fArchivoNoEscrito(gArchFisico)
                                  : gArchFisico + (detalle.empty() ? std::string() : "\n" + detalle)),
                     Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    };
    ArchivoTexto archivo(gArchFisico);
    archivo.pEscribirPorPartes();
    EscritorArchFis w(archivo, sep);
    try {
        w.pNombre(gTituloCaso);
        w.pValores({E::fEntero(gNumAnios), E::fEntero(gAnioInicial)});
        // The third control value is a copy of the number of years, renewed here so that the two
        // lines of the header agree.
        gValoresControl[3] = gNumAnios;
        w.pValores({E::fEntero(gValoresControl[1]), E::fEntero(gValoresControl[2]), E::fEntero(gValoresControl[3]),
                    E::fEntero(gValoresControl[4]), E::fEntero(gValoresControl[5])});
        w.pNombre(gSubtituloCaso);
        // Must come before the counts line and before the blocks: the number of model nodes is
        // written there and then decides which node numbers go out as 0.
        pContarNudos();
        w.pValores({E::fEntero(gNumNudosModelo), E::fEntero(gNumEmbalses), E::fEntero(gNumCondu1),
                    E::fEntero(gNumCondu2), E::fEntero(gNumCondu3), E::fEntero(gNumCondu4), E::fEntero(gNumCondu5),
                    E::fEntero(gNumAportaciones), E::fEntero(gNumUsos), E::fEntero(gNumCentrales),
                    E::fEntero(gNumRecargas), E::fEntero(gNumAcuiferos), E::fEntero(gNumBombeos),
                    E::fEntero(gNumRetornos), E::fEntero(gNumGruposIsoFis), E::fEntero(gNumIndicadores)});
        pEscribirEmbalses(w);
        pEscribirConductos(w);
        pEscribirUsos(w);
        pEscribirCentralesYOtros(w);
        pEscribirBloquesAcuiferos(w);
        pEscribirBombeos(w);
        // The indicator blocks end with the empty line their reader reads ahead.
        pEscribirBloquesIndicadores(w);
        // Two fixed lines after the indicator blocks; the reader passes over them without looking
        // at their content.
        if (gNumIndicadoresAvz > 0) {
            w.pLinea("[IMPORTACION]");
            w.pLinea("0");
        }
        if (gEsquemaPropio == "SI") {
            // Runs before the drawing section is written, while the tables can still be put back
            // if that section fails.
            pComprobarTomas();
            if (!fEscribirSeccionDibujo(w)) return fFallo(false, std::string());
        }
    } catch (const ErrorArchFis& e) {
        return fFallo(true, e.what());
    } catch (const ErrorIndice& e) {
        return fFallo(true, e.what());
    }
    // Failures up to this point restore the tables. After it the main file exists, so trouble with
    // another file only changes the answer.
    if (!archivo.fGuardar()) return fFallo(true, std::string(), true);
    // The indicator file goes with the physical data file it belongs to.
    bool todo = true;
    if (gNumIndicadoresAvz > 0) todo = fCrearDerivu() && todo;
    gExito = 1;
    todo = fEscribirCompanerosFis() && todo;
    return todo;
}

// ---------------------------------------------------------------------------
// Reader

namespace {


// Where the line that starts at `ini` ends (its CR or LF, or the end of the text).
std::size_t fFinDesde(std::string_view t, std::size_t ini) {
    if (ini >= t.size()) return t.size();
    const char* p = t.data() + ini;
    const std::size_t largo = t.size() - ini;
    // The LF is sought first and the CR only in the stretch before it. In a file with LF ends
    // alone, a search for CR over the whole rest would cost a pass through the file for each line.
    const void* lf = std::memchr(p, '\n', largo);
    const std::size_t hastaLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) : largo;
    const void* cr = std::memchr(p, '\r', hastaLf);
    return ini + (cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - p) : hastaLf);
}

// Past the line end at `fin` (CR LF counts as one).
std::size_t fTrasFin(std::string_view t, std::size_t fin) {
    if (fin >= t.size()) return t.size();
    return fin + (t[fin] == '\r' && fin + 1 < t.size() && t[fin + 1] == '\n' ? 2 : 1);
}

bool fAscii(std::string_view t) {
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t ocho;
        // Tests eight bytes at a time by their top bit, which is set in a byte that is not ASCII.
        // The copy through memcpy avoids reading a number from an address that is not aligned; the
        // loop below takes the last seven bytes or fewer.
        std::memcpy(&ocho, t.data() + i, 8);
        if (ocho & 0x8080808080808080ULL) return false;
    }
    for (; i < t.size(); ++i)
        if (static_cast<unsigned char>(t[i]) >= 0x80) return false;
    return true;
}

// A name that goes through the clean-up unchanged and raises no message: every
// byte is a character of the accepted range (codes 30 to 122).
bool fNombreLimpio(std::string_view t) {
    for (char c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 30 || b > 122) return false;
    }
    return true;
}

}  // namespace

// Cuts a plain line into views without copying, into places 1 to n of `destino`, which therefore
// needs n + 1. The line "10 20 30" with n = 4 fills three places and leaves the fourth empty.
// False means that nothing was cut and the slower splitter must do it. The views last as long as
// the text under `linea`.
bool fCortarLineaSimple(std::string_view linea, long n, std::string_view* destino) {
    // Longer lines fill the splitter's buffer without the blanks it looks for after
    // the data: they take the splitter's own way.
    if (linea.empty() || linea.size() + 3 > kLargoBuffer) return false;
    if (linea.front() == ' ' || linea.back() == ' ') return false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        // The look at the next character stays inside the line, because a line that ends in a
        // blank has been turned away above.
        const auto b = static_cast<unsigned char>(linea[i]);
        if (b >= 0x80 || b == '\t' || (b == ' ' && linea[i + 1] == ' ')) return false;
    }
    long k = 0;
    std::size_t ini = 0;
    while (k < n && ini <= linea.size()) {
        std::size_t fin = linea.find(' ', ini);
        if (fin == std::string_view::npos) fin = linea.size();
        destino[++k] = linea.substr(ini, fin - ini);
        ini = fin + 1;
    }
    while (k < n) destino[++k] = std::string_view();
    return true;
}

LectorArchFis::LectorArchFis(const std::vector<std::string>& lineas, bool tabulado, std::string ruta)
    : tabulado_(tabulado), ruta_(std::move(ruta)) {
    std::size_t largo = 0;
    // Room for each line and its end is reserved first, so the text is built without moving it as
    // it grows.
    for (const auto& l : lineas) largo += l.size() + 1;
    texto_.reserve(largo);
    for (const auto& l : lineas) {
        texto_ += l;
        texto_ += '\n';
    }
    total_ = static_cast<long>(lineas.size());
    pBuscarFinDeLinea();
}

// Takes over the bytes and keeps them undecoded; the parts asked for are decoded when they are
// read. The lines are counted at once, which lets the header be checked against what the file can
// still hold.
LectorArchFis::LectorArchFis(std::string bytes, bool tabulado, std::string ruta, bool codigo1252)
    : texto_(std::move(bytes)), codigo1252_(codigo1252), tabulado_(tabulado), ruta_(std::move(ruta)) {
    // A byte-order mark at the start of a file is no part of its first line.
    if (std::string_view(texto_).substr(0, 3) == "\xEF\xBB\xBF") ini_ = 3;
    // Lines end at CR, LF or CR LF; a last line without an end counts too.
    const std::string_view t = texto_;
    long lineas = 0;
    for (std::size_t i = ini_; i < t.size(); i = fTrasFin(t, fFinDesde(t, i))) ++lineas;
    total_ = lineas;
    pBuscarFinDeLinea();
}

// Has to follow each change of `ini_`: the line seen by the other methods is the stretch between
// `ini_` and `fin_`, and `siguiente_` is where the next one starts.
void LectorArchFis::pBuscarFinDeLinea() {
    fin_ = fFinDesde(texto_, ini_);
    siguiente_ = fTrasFin(texto_, fin_);
}

void LectorArchFis::pPasarLinea() {
    // The column goes back to 0 along with the move; a column left from the previous line would
    // hide the start of this one.
    ++linea_;
    col_ = 0;
    ini_ = siguiente_;
    pBuscarFinDeLinea();
}

// Inside the class this name hides the text table's `fTexto`, which is why messages here call
// `velk::fTexto`. This one decodes a piece of the file when it is in Windows-1252.
std::string LectorArchFis::fTexto(std::string_view crudo) const {
    return codigo1252_ ? fDe1252(crudo) : std::string(crudo);
}

// Gives the length after decoding without building the decoded text. Windows-1252 has one byte a
// character, so the lengths of the bytes can simply be added: "año" takes 3 bytes in the file and
// 4 as UTF-8.
std::size_t LectorArchFis::fLargoTexto(std::string_view crudo) const {
    if (!codigo1252_ || fAscii(crudo)) return crudo.size();
    // The decoded length of every byte, taken once from the decoder itself.
    static const auto largos = [] {
        std::array<unsigned char, 256> r{};
        for (int b = 0; b < 256; ++b) r[b] = static_cast<unsigned char>(fDe1252(std::string(1, static_cast<char>(b))).size());
        return r;
    }();
    std::size_t n = 0;
    for (char c : crudo) n += largos[static_cast<unsigned char>(c)];
    return n;
}

// Uses the line of the last value and not the cursor, which may already stand on the next line
// once a line is used up. Lines count from 0 inside and from 1 in the message.
void LectorArchFis::pFallar(const std::string& detalle) const { pFallarEn(lineaValor_ + 1, contexto_, detalle); }

// Ends in a throw, so the code after a call does not run; functions that must answer a value rely
// on this in their refusal branch.
void LectorArchFis::pFallarEn(long linea, const std::string& contexto, const std::string& detalle) const {
    std::string texto = velk::fTexto(1870) + ruta_ + "\n" + velk::fTexto(1900) + std::to_string(linea);
    if (!contexto.empty()) texto += " (" + contexto + ")";
    throw ErrorArchFis(texto + ": " + detalle + ".");
}

namespace {

// Values of a line as the sequential read cuts them (blanks, TABs, commas).
long fContarValores(std::string_view l) {
    // Counts runs of characters between separators, so several blanks or a blank with a comma
    // count as one gap: "1, 2   3" has three values.
    long n = 0;
    bool enValor = false;
    for (char c : l) {
        if (fEsSeparadorValor(c)) {
            enValor = false;
        } else if (!enValor) {
            enValor = true;
            ++n;
        }
    }
    return n;
}

std::string fValoresTexto(long n) { return std::to_string(n) + fTexto(n == 1 ? 2120 : 2121); }

}  // namespace

// Checks the number of values left on the current line before they are read. `fSiguienteValor`
// goes on to the next line when one runs out, so without this check a line with 3 of its 4 values
// would quietly take the fourth from the line below, and what follows would be out of step.
// Outside strict reading it does nothing.
void LectorArchFis::pLinea(long minimo, long maximo, std::string_view que) {
    if (!estricto_) return;
    lineaValor_ = linea_;
    const std::string esperado =
        velk::fTexto(2122) +
        (minimo == maximo ? fValoresTexto(maximo)
                          : std::to_string(minimo) + velk::fTexto(1919) + fValoresTexto(maximo)) +
        " (" +
        std::string(que) + ")";
    if (fAlFinal()) pFallar(esperado + velk::fTexto(2124));
    const std::string_view l = fLinea();
    const long n = fContarValores(l.substr(std::min(col_, l.size())));
    if (n < minimo || n > maximo)
        pFallar(esperado + (n == 0 ? velk::fTexto(2125)
                                   : velk::fTexto(2106) + fValoresTexto(n) + ": \"" +
                                         fRecortar(fTexto(l.substr(std::min(col_, l.size()), 120))) +
                                         (l.size() - std::min(col_, l.size()) > 120 ? "...\"" : "\"")));
}

// Hands over what is left of the line and moves on to the next. The view points into the reader's
// own text, which does not change while reading, so it stays good after the move.
std::string_view LectorArchFis::fResto() {
    lineaValor_ = linea_;
    if (fAlFinal()) pFallar(velk::fTexto(2101));
    // Whole lines of any length: what the writer writes is read back whole.
    const std::string_view l = fLinea();
    const std::string_view resto = l.substr(std::min(col_, l.size()));
    pPasarLinea();
    return resto;
}

std::string LectorArchFis::fLineaEntera() { return fTexto(fResto()); }

void LectorArchFis::pLineaEntera(std::string& destino) {
    const std::string_view resto = fResto();
    if (codigo1252_ && !fAscii(resto))
        destino = fDe1252(resto);
    else
        destino.assign(resto);
}

std::size_t LectorArchFis::fCaracteresRestantes() const {
    if (fAlFinal()) return 0;
    // Counted on the text as it reads (decoded), a line end as one character; the
    // count from the start of a line is kept and brought forward line by line, so
    // that calls along the file walk it once.
    const std::string_view t = texto_;
    // Counts afresh when there is no count yet or when the one kept belongs to a line further on
    // than the cursor; the loop below can only bring it forward.
    if (restoLinea_ < 0 || restoLinea_ > linea_) {
        restoLinea_ = linea_;
        restoIni_ = ini_;
        resto_ = 0;
        std::size_t ini = ini_;
        for (long k = linea_; k < total_; ++k) {
            const std::size_t fin = fFinDesde(t, ini);
            resto_ += fLargoTexto(t.substr(ini, fin - ini)) + 1;
            ini = fTrasFin(t, fin);
        }
    }
    while (restoLinea_ < linea_) {
        const std::size_t fin = fFinDesde(t, restoIni_);
        resto_ -= fLargoTexto(t.substr(restoIni_, fin - restoIni_)) + 1;
        restoIni_ = fTrasFin(t, fin);
        ++restoLinea_;
    }
    const std::string_view l = fLinea();
    // The count kept is that from the start of the line, so the part of this line already read
    // comes off here and is not stored.
    return resto_ - fLargoTexto(l.substr(0, std::min(col_, l.size())));
}

// Gives the next value, going over empty lines and line ends to find it. Passing one comma after
// the value lets "1, 2" read as two values. When nothing is left the cursor moves to the next line
// at once, and that is why a name or a `pLinea` check can follow directly: they start from the
// cursor, not from a new line.
std::string_view LectorArchFis::fSiguienteValor() {
    for (;;) {
        lineaValor_ = linea_;
        if (fAlFinal()) pFallar(velk::fTexto(2101));
        const std::string_view l = fLinea();
        while (col_ < l.size() && (l[col_] == ' ' || l[col_] == '\t')) ++col_;
        if (col_ < l.size()) break;
        pPasarLinea();
    }
    const std::string_view l = fLinea();
    const std::size_t ini = col_;
    while (col_ < l.size() && !fEsSeparadorValor(l[col_])) ++col_;
    const std::string_view valor = l.substr(ini, col_ - ini);
    // Pass the blanks and one comma after the value; a consumed line is left.
    while (col_ < l.size() && (l[col_] == ' ' || l[col_] == '\t')) ++col_;
    if (col_ < l.size() && l[col_] == ',') ++col_;
    while (col_ < l.size() && (l[col_] == ' ' || l[col_] == '\t')) ++col_;
    if (col_ >= l.size()) pPasarLinea();
    return valor;
}

double LectorArchFis::fNumero(std::string_view token) {
    double v = 0;
    if (!fLeerDouble(token, v)) pFallar(velk::fTexto(2100) + "\"" + fCita(token) + "\"");
    return v;
}

// Takes the bytes as they stand in the file, since a number needs no decoding; the text is decoded
// for the refusal only and cut to 400 bytes there.
double LectorArchFis::fNumeroCrudo(std::string_view crudo) {
    double v = 0;
    if (!fLeerDouble(crudo, v)) pFallar(velk::fTexto(2100) + "\"" + fCita(fTexto(crudo.substr(0, 400))) + "\"");
    return v;
}

// Gives the whole number or refuses, with one message for a fraction and another for a value that
// does not fit. The second names the width from the type: 16 or 32 bits.
template <class T>
T LectorArchFis::fEnteroDe(double valor, std::string_view texto) {
    T n = 0;
    switch (fValorEntero(valor, n)) {
    case CampoEntero::Entero:
        return n;
    case CampoEntero::Fraccion:
        pFallar(fEsperabaEntero(texto));
    default:
        pFallar(velk::fTexto(2109) + std::string(texto) + velk::fTexto(2107) + std::to_string(8 * sizeof(T)) +
                velk::fTexto(2108));
    }
}

std::int16_t LectorArchFis::fEntero16De(double valor, std::string_view que) {
    return fEnteroDe<std::int16_t>(valor, que);
}

double LectorArchFis::fReal() { return fNumeroCrudo(fSiguienteValor()); }

// The value's text is decoded only for a refusal.
std::int16_t LectorArchFis::fEntero16() {
    const std::string_view t = fSiguienteValor();
    const double v = fNumeroCrudo(t);
    std::int16_t n = 0;
    // The usual case ends here without making a string; a refusal goes through `fEnteroDe`, which
    // tests the value again to choose its message.
    if (fValorEntero(v, n) == CampoEntero::Entero) [[likely]]
        return n;
    return fEnteroDe<std::int16_t>(v, fTexto(t.substr(0, 400)));
}

std::int32_t LectorArchFis::fEntero32() {
    const std::string_view t = fSiguienteValor();
    const double v = fNumeroCrudo(t);
    std::int32_t n = 0;
    if (fValorEntero(v, n) == CampoEntero::Entero) [[likely]]
        return n;
    return fEnteroDe<std::int32_t>(v, fTexto(t.substr(0, 400)));
}

std::string LectorArchFis::fCampoTexto() {
    for (;;) {
        lineaValor_ = linea_;
        if (fAlFinal()) pFallar(velk::fTexto(2101));
        const std::string_view l = fLinea();
        while (col_ < l.size() && (l[col_] == ' ' || l[col_] == '\t')) ++col_;
        if (col_ < l.size()) break;
        pPasarLinea();
    }
    const std::string_view l = fLinea();
    std::string valor;
    // A quoted field may hold commas: "a, b", c gives a, b first and then c. Without its closing
    // quote the field takes the rest of the line. An unquoted one runs to the next comma and loses
    // its closing blanks and TABs.
    if (l[col_] == '"') {
        const std::size_t cierre = l.find('"', col_ + 1);
        const std::size_t fin = cierre == std::string::npos ? l.size() : cierre;
        valor = fTexto(l.substr(col_ + 1, fin - col_ - 1));
        col_ = cierre == std::string::npos ? l.size() : cierre + 1;
    } else {
        const std::size_t fin = std::min(l.find(',', col_), l.size());
        valor = fRecortarDerecha(fTexto(l.substr(col_, fin - col_)));
        while (!valor.empty() && valor.back() == '\t') valor.pop_back();
        col_ = fin;
    }
    while (col_ < l.size() && (l[col_] == ' ' || l[col_] == '\t')) ++col_;
    if (col_ < l.size() && l[col_] == ',') ++col_;
    while (col_ < l.size() && (l[col_] == ' ' || l[col_] == '\t')) ++col_;
    if (col_ >= l.size()) pPasarLinea();
    return valor;
}

std::string_view LectorArchFis::fNombreEstricto(std::string_view crudo) const {
    // The opening apostrophe first, the closing one last (blanks after it aside):
    // a name may hold apostrophes of its own.
    std::size_t fin = crudo.size();
    while (fin > 0 && (crudo[fin - 1] == ' ' || crudo[fin - 1] == '\t')) --fin;
    // At least two characters are asked for, so a lone apostrophe does not pass as both the
    // opening and the closing one. Two apostrophes together are an empty name.
    if (fin >= 2 && crudo[0] == '\'' && crudo[fin - 1] == '\'') return crudo.substr(1, fin - 2);
    const std::string visto = fCita(fTexto(crudo.substr(0, 400)));
    pFallar(velk::fTexto(2130) + (visto.empty() ? velk::fTexto(2131) : "\"" + visto + "\""));
}

// Reads a whole line as a name, in one of three ways. Strict reading of the blank layout demands
// both apostrophes and lets the name hold others; a name of plain characters is copied directly;
// the rest is decoded, converted and checked. The short way must give the same result as the long
// one, so a change to the clean-up also concerns `fNombreLimpio`.
std::string LectorArchFis::fNombre() {
    const std::string_view crudo = fResto();
    if (estricto_ && !tabulado_) {
        const std::string_view nombre = fNombreEstricto(crudo);
        if (sinConversion_) return fTexto(nombre);
        if (fNombreLimpio(nombre)) return std::string(nombre);
        std::string r = fConvertirConFilas(fTexto(nombre), 11);
        pControlarCaracteres(r);
        return r;
    }
    if (!sinConversion_ && fNombreLimpio(crudo)) {
        // Nothing to convert and nothing to tell: the text between the opening quote
        // and the next one, or the line whole with the TAB separator.
        if (tabulado_) return std::string(crudo);
        if (crudo.size() <= 1) return std::string();
        const std::size_t cierre = crudo.find('\'', 1);
        return std::string(crudo.substr(1, cierre == std::string_view::npos ? std::string_view::npos : cierre - 1));
    }
    const std::string linea = fTexto(crudo);
    // Without conversion the name ends at the last apostrophe, so one that the writer stored with
    // an apostrophe inside comes back whole.
    if (sinConversion_) return tabulado_ ? linea : fNombreHastaUltimoApostrofo(linea);
    std::string nombre;
    if (tabulado_) {
        nombre = fConvertirConFilas(linea, 11);
        pControlarCaracteres(nombre);
    } else {
        pLimpiarNombre(linea, nombre);
    }
    return nombre;
}

// Like `fNombre`, but "re2" schemes also use row 12 of the character table, and the setting that
// turns conversion off is not consulted.
std::string LectorArchFis::fNombreConducto() {
    const std::string_view crudo = fResto();
    if (estricto_ && !tabulado_) {
        const std::string_view nombre = fNombreEstricto(crudo);
        if (fNombreLimpio(nombre)) return std::string(nombre);
        std::string r = fConvertirConFilas(fTexto(nombre), gTipoEsquema == "re2" ? 12 : 11);
        pControlarCaracteres(r);
        return r;
    }
    if (fNombreLimpio(crudo)) {
        if (tabulado_) return std::string(crudo);
        if (crudo.size() <= 1) return std::string();
        const std::size_t cierre = crudo.find('\'', 1);
        return std::string(crudo.substr(1, cierre == std::string_view::npos ? std::string_view::npos : cierre - 1));
    }
    const std::string linea = fTexto(crudo);
    const std::string nombreCrudo = tabulado_ ? linea : fNombreEntreComillas(linea);
    std::string nombre = fConvertirConFilas(nombreCrudo, gTipoEsquema == "re2" ? 12 : 11);
    pControlarCaracteres(nombre);
    return nombre;
}

// Takes the rest of the line, turns TABs into blanks and answers n tokens. Those the line does not
// reach stay empty, and tokens after the first may carry a leading blank.
Arreglo<std::string> LectorArchFis::fTokens(long n) {
    std::string linea = fLineaEntera();
    std::replace(linea.begin(), linea.end(), '\t', ' ');
    // Blanks after the data, as in the fixed buffer the splitter was made for: three
    // are enough for it to see the same tokens as with the whole buffer.
    linea.resize(std::max(linea.size(), std::min(linea.size() + 3, kLargoBuffer)), ' ');
    Arreglo<std::string> tokens(n);
    pSepararPorBlancos(linea, static_cast<std::int16_t>(n), tokens);
    return tokens;
}

// Answers places 1 to n for one line, cut directly when it is plain and through `fTokens`
// otherwise. The pointer leads into a member that the next call overwrites, so a caller must
// finish with one row before asking for another.
const std::string_view* LectorArchFis::fValores(long n) {
    if (n < 0) n = 0;
    valores_.assign(static_cast<std::size_t>(n) + 1, std::string_view());
    if (!fAlFinal()) {
        const std::string_view l = fLinea();
        // A plain line is cut where it stands (ASCII: its text is its bytes).
        if (fCortarLineaSimple(l.substr(std::min(col_, l.size())), n, valores_.data())) {
            fResto();
            return valores_.data();
        }
    }
    // Kept in a member because the views below point into these strings; a local list would leave
    // them hanging after the return.
    tokens_ = fTokens(n);
    for (long k = 1; k <= n; ++k) valores_[static_cast<std::size_t>(k)] = tokens_[k];
    if (estricto_)
        for (long k = 1; k <= n; ++k)
            if (fRecortar(valores_[static_cast<std::size_t>(k)]).empty())
                pFallar(velk::fTexto(2103) + fValoresTexto(n) + velk::fTexto(2133) +
                        std::to_string(k - 1));
    return valores_.data();
}

void LectorArchFis::pMensual(tMeses& destino) {
    pLinea(kMeses, velk::fTexto(2134));
    const std::string_view* tokens = fValores(kMeses);
    // The months are read into a table of their own and copied once all twelve are good, so a
    // refused line leaves `destino` as it was. Places after the twelfth, such as the yearly sum of
    // a demand, are not touched.
    tMeses nuevo;
    for (long m = 1; m <= kMeses; ++m)
        if (!tokens[m].empty()) nuevo[m] = fNumero(tokens[m]);
    for (long m = 1; m <= kMeses; ++m) destino[m] = nuevo[m];
}

void LectorArchFis::pAgregarALista(const std::string& nombre, std::int16_t numero, std::int16_t clase) {
    velk::pAgregarALista(ultimoLista_, nombre, numero, clase);
}

namespace {

using L = LectorArchFis;

std::string fQue(const std::string& clase, long n) { return clase + " " + std::to_string(n); }

// Every field that names a node, on the line just read: 0 (none) or a model node.
// The writer writes 0 for a node beyond the model nodes, save in the fields it
// writes as they are (`inicioOFinal`: a conduit's start, a plant's intake node),
// which may name a final node, numbered after the model nodes; those hold 0 or any
// node number.
void pControlarNudo(L& r, std::int16_t nudo, const std::string& campo, bool inicioOFinal = false) {
    if (inicioOFinal && nudo < 0)
        r.pFallar(campo + " " + std::to_string(nudo) + fTexto(2135));
    if (!inicioOFinal && (nudo < 0 || nudo > gNumNudosModelo))
        r.pFallar(campo + " " + std::to_string(nudo) + fTexto(2136) +
                  std::to_string(gNumNudosModelo) + ")");
}

// `marcaFinal`: the physical data file of an outside "*.re2" scheme, whose type-1
// conduits may end at 999, the outside suite's mark of the final node; the import
// puts the final node's number there and checks it against the drawing.
void pControlarNudos(L& r, std::int16_t inicial, std::int16_t final, bool marcaFinal = false) {
    pControlarNudo(r, inicial, fTexto(2137), true);
    if (!(marcaFinal && final == kNudoFinalExterno)) pControlarNudo(r, final, fTexto(2138));
}

}  // namespace

// An empty answer means no problem. The node must be a model node and must not belong to a
// reservoir read earlier: `gEmbalseDeNudo` is filled as the blocks are read, so of two reservoirs
// on one node the second is refused.
std::string fProblemaNudoEmbalse(std::int16_t nudo) {
    const std::string inicio = fTexto(1886) + std::to_string(nudo);
    if (nudo < 1 || nudo > gNumNudosModelo)
        return inicio + fTexto(1887) + std::to_string(gNumNudosModelo) + ")";
    if (nudo <= gEmbalseDeNudo.ultimo() && gEmbalseDeNudo[nudo] != 0)
        return inicio + fTexto(1888) + std::to_string(gEmbalseDeNudo[nudo]) + fTexto(1889);
    return std::string();
}

std::string fProblemaNudoEmbalseEnDibujo(std::int16_t nudo) {
    long j = fRedDeNudoModelo(nudo);
    if (j == 0) {
        // The final nodes, numbered after the others (an optimisation case's model
        // nodes count them).
        const long red = fUltimoRed();
        // Turns the number into a rank among the final nodes. With 6 network nodes, of which 3 and
        // 6 are final, number 5 gives 5 - (6 - 2) = 1, the first final node, and the search stops
        // at 3.
        long resto = nudo - (red - fNudosFinalesHasta(red));
        for (long k = 1; j == 0 && k <= red; ++k)
            if (fEsNudoFinal(k) && --resto == 0) j = k;
    }
    if (j == 0) return fTexto(1886) + std::to_string(nudo) + fTexto(1891);
    // Kind 2 is the one accepted under a reservoir; another kind gives a message with the name of
    // the drawn node.
    if (gTipoNudoRed(0, j) == 2) return std::string();
    const std::string nombre = j <= gNombresNudosModelo.ultimo() ? gNombresNudosModelo[j] : std::string();
    return fTexto(1886) + std::to_string(nudo) + fTexto(1890) + nombre + ")";
}

// A node 0 is a plant not yet joined on that side, as the save writes one placed and
// left unjoined; one node for both is damage. The intake node is written as it is.
bool fCentralEnUnNudo(const tCentral& c) { return c.nudoToma != 0 && c.nudoToma == fNudoEnArchivo(c.nudoDescarga); }

// Names the plants whose intake and discharge are the same node, by the same test that raises the
// warning on reading. Both the count and the room of the table limit the walk.
std::vector<std::string> fCentralesEnUnNudo() {
    std::vector<std::string> r;
    for (long n = 1; n <= gNumCentrales && n <= gCentrales.ultimo(); ++n)
        if (fCentralEnUnNudo(gCentrales[n])) r.push_back(gCentrales[n].nombre);
    return r;
}

std::string fContextoEmbalse(long e) { return fQue(fTexto(2140), e); }

void pComprobarNudosEmbalses(const LectorArchFis& r, const std::vector<long>& lineas, std::int16_t idioma) {
    // A drawing that draws no network node places no reservoir (so a drawn conduit
    // alone is held to its drawn nodes).
    if (fUltimoRed() == 0) return;
    for (long e = 1; e <= gNumEmbalses && e <= static_cast<long>(lineas.size()); ++e) {
        // The refusal speaks the language the read began in, which a failed read
        // goes back to.
        const std::int16_t idiomaCaso = gIdioma;
        // The drawing section may have switched the language of the case. If the refusal is
        // thrown, the line that switches back is not reached, and `pLeerArchFis` sets the earlier
        // language itself.
        gIdioma = idioma;
        const std::string problema = fProblemaNudoEmbalseEnDibujo(gEmbalses[e].nudo);
        if (!problema.empty()) r.pFallarEn(lineas[static_cast<std::size_t>(e - 1)], fContextoEmbalse(e), problema);
        gIdioma = idiomaCaso;
    }
}

namespace {

// Fills the reservoirs in file order and answers, for each, the line that held its node. The check
// against the drawing can be made only after the drawing section at the end of the file, and needs
// that line to point the user to the right place.
std::vector<long> pLeerEmbalses(L& r) {
    std::vector<long> lineas;
    for (long i = 1; i <= gNumEmbalses; ++i) {
        r.pContexto(fContextoEmbalse(i));
        tEmbalse& e = gEmbalses[i];
        e.nombre = r.fNombre();
        r.pAgregarALista(e.nombre, static_cast<std::int16_t>(i), 1);
        r.pLinea(4, fTexto(2155));
        e.nudo = r.fEntero16();
        e.nudoVertido = r.fEntero16();
        e.colAportacion = r.fEntero16();
        e.colEvaporacion = r.fEntero16();
        // Must come before `gEmbalseDeNudo` is written with this node at the end of the block: it
        // keeps the index between 1 and the number of model nodes.
        if (const std::string problema = fProblemaNudoEmbalse(e.nudo); !problema.empty()) r.pFallar(problema);
        lineas.push_back(r.fLineaDelValor());
        pControlarNudo(r, e.nudoVertido, fTexto(2156));
        // Counts the reservoirs that spill to a node other than their own.
        if (e.nudoVertido != e.nudo) ++gCuentasEspeciales[1];
        r.pLinea(1, fTexto(2157));
        e.prioridad = r.fEntero16();
        r.pLinea(5, fTexto(2158));
        for (long c = 1; c <= 3; ++c) e.coefInfiltracion[c] = r.fReal();
        e.acuiferoInfiltracion = r.fEntero16();
        e.accionInfiltracion = r.fEntero16();
        if (e.acuiferoInfiltracion != 0 && e.accionInfiltracion != 0) ++gCuentasEspeciales[2];
        r.pLinea(1, fTexto(2159));
        e.volInicial = r.fReal();
        r.pLinea(1, fTexto(2160));
        e.volMaxSueltas = r.fReal();
        r.pMensual(e.volMaxMes);
        r.pMensual(e.volObjetivoMes);
        r.pMensual(e.volMinMes);
        for (long fila = 1; fila <= 3; ++fila) {
            r.pLinea(kMaxPuntosCurva, fTexto(2161));
            for (long p = 1; p <= kMaxPuntosCurva; ++p) e.curva[p][fila] = r.fReal();
        }
        r.pMensual(e.evaporacionMes);
        // The loss type is built by adding: 2 for evaporation in some month, 3 for infiltration to
        // an aquifer, 5 for both, 0 for none. Infiltration counts only with an aquifer, an action
        // and at least one coefficient that is not 0.
        e.tipoPerdidas = 0;
        for (long m = 1; m <= kMeses; ++m)
            if (e.evaporacionMes[m] != 0) e.tipoPerdidas = 2;
        if (e.acuiferoInfiltracion >= 1 && e.accionInfiltracion > 0 &&
            (e.coefInfiltracion[1] != 0 || e.coefInfiltracion[2] != 0 || e.coefInfiltracion[3] != 0))
            e.tipoPerdidas = static_cast<std::int16_t>(e.tipoPerdidas + 3);
        // Links the node back to its reservoir. The next reservoir's check and the conduits of
        // types 4 and 5 read this table, so the reservoir blocks have to be complete before the
        // conduits.
        gEmbalseDeNudo[e.nudo] = static_cast<std::int16_t>(i);
    }
    return lineas;
}

// The 12 monthly minima and the admissible failure, then the maxima, with the check
// of every month.
void pLeerMinimosYMaximos(L& r, long tipo, long j, tMeses& minimos, double& fallo, tMeses& maximos,
                          std::int16_t& conVmin) {
    // Thirteen values on one line: the months and the admissible failure. The same thirteen are
    // asked of `fValores` below, so both must change together.
    r.pLinea(kMeses + 1, fTexto(2162));
    const std::string_view* tokens = r.fValores(kMeses + 1);
    tMeses nuevo;
    for (long m = 1; m <= kMeses; ++m)
        if (!tokens[m].empty()) nuevo[m] = r.fNumero(tokens[m]);
    for (long m = 1; m <= kMeses; ++m) minimos[m] = nuevo[m];
    // Has to be read before the maxima: `pMensual` asks for a new row and overwrites the one
    // `tokens` points to.
    fallo = tokens[kMeses + 1].empty() ? 0 : r.fNumero(tokens[kMeses + 1]);
    r.pMensual(maximos);
    // One message for each month out of order; the values stay as read.
    for (long k = 1; k <= kMeses; ++k) {
        if (minimos[k] > 0) conVmin = 1;
        if (minimos[k] > maximos[k]) {
            fMensaje("En la conducción tipo " + std::to_string(tipo) + " nro." + fNumeroConBlanco(j) + ", en el mes" +
                         fNumeroConBlanco(k) + " el Vmáx es inferior al Vmín.",
                     Botones::Aceptar, Icono::Informacion, fTexto(1351));
        }
    }
}

// The name-and-values line of conduits of types 1 and 4: the name and n - 1 values.
Arreglo<std::string> fNombreYValores(L& r, long n, const std::string& que, long minimo) {
    // Answers the name in place 1 and the values, still as text, from place 2 on. The line 'Canal
    // A' 12.5 with n = 4 and `minimo` = 1 gives "Canal A", "12.5", "0" and "0"; without the 12.5
    // it is refused.
    const std::string linea = r.fLineaEntera();
    Arreglo<std::string> tokens(n);
    // Values a line leaves out (the indicator and its mode of older files) are 0.
    for (long t = 2; t <= n; ++t) tokens[t] = "0";
    // The name between apostrophes (the last one closes it: a name may hold
    // apostrophes of its own) and exactly n - 1 numbers; with the TAB separator
    // the bare name and the numbers, TAB between them.
    const std::string esperado =
        fTexto(2102) + fTexto(r.tabulado() ? 2164 : 2165) + fTexto(2104) +
        (minimo < n - 1 ? std::to_string(minimo) + fTexto(1919) : std::string()) + std::to_string(n - 1) +
        fTexto(n == 2 ? 2167 : 2168) + que + fTexto(2105) + "\"" + fCita(linea) + "\"";
    std::string resto;
    if (r.tabulado()) {
        const std::size_t tab = linea.find('\t');
        if (tab == std::string::npos) r.pFallar(esperado);
        tokens[1] = fConvertirConFilas(linea.substr(0, tab), gTipoEsquema == "re2" ? 12 : 11);
        resto = linea.substr(tab + 1);
    } else {
        // The closing apostrophe is sought from the end, and it must not be the opening one found
        // again: that is what a position of 0 would mean.
        const std::size_t cierre = linea.rfind('\'');
        if (linea.empty() || linea[0] != '\'' || cierre == 0 || cierre == std::string::npos) r.pFallar(esperado);
        std::string nombre = linea.substr(1, cierre - 1);
        fConvertirCaracteres(nombre);
        tokens[1] = nombre;
        resto = linea.substr(cierre + 1);
    }
    std::replace(resto.begin(), resto.end(), '\t', ' ');
    // Place 1 is the name, so the first number goes to place 2, and the test against n stops a
    // surplus value before it is stored.
    long t = 1;
    std::size_t p = 0;
    while (p < resto.size()) {
        const std::size_t ini = resto.find_first_not_of(' ', p);
        if (ini == std::string::npos) break;
        const std::size_t fin = std::min(resto.find(' ', ini), resto.size());
        if (++t > n) r.pFallar(esperado);
        tokens[t] = resto.substr(ini, fin - ini);
        double v = 0;
        // Each value is tried as a number here, so that the refusal shows the whole line; the
        // callers convert it again for use.
        if (!fLeerDouble(tokens[t], v)) r.pFallar(esperado);
        p = fin;
    }
    if (t < minimo + 1) r.pFallar(esperado);
    return tokens;
}

void pLeerTabla(L& r, std::int16_t numPuntos, tTablaCotaVolumen& tabla) {
    // Refused before the rows are read, because the number of points is then used as an index into
    // the table.
    if (numPuntos < 0 || numPuntos > kMaxPuntosCondu)
        r.pFallar(fTexto(2180) + std::to_string(numPuntos) + fTexto(2110) +
                  std::to_string(kMaxPuntosCondu));
    for (long fila = 1; fila <= 2; ++fila) {
        // The writer writes every point of the table; a row holds at least the
        // points the table uses.
        r.pLinea(std::max<long>(numPuntos, 1), kMaxPuntosCondu, fTexto(2182));
        // Asks only for the points in use; the whole line is consumed all the same, so with 4
        // points in a longer row the others are dropped and the next row starts in its place.
        const std::string_view* tokens = r.fValores(numPuntos);
        for (long p = 1; p <= numPuntos; ++p)
            if (!tokens[p].empty()) tabla[p][fila] = r.fNumero(tokens[p]);
    }
}

// Gives 0 both for a node without a reservoir and for a number outside the table, such as a final
// node beyond the model nodes.
std::int16_t fEmbalseEn(std::int16_t nudo) {
    return nudo >= 0 && nudo <= gEmbalseDeNudo.ultimo() ? gEmbalseDeNudo[nudo] : 0;
}

// Reads the five types in the order the writer gives them. Types 1 and 4 carry values on the name
// line and go through `fNombreYValores`; the others have a line for the name alone. Each conduit
// also enters the element list, types 1 to 5 as classes 2 to 6.
void pLeerConductos(L& r) {
    for (long j = 1; j <= gNumCondu1; ++j) {
        r.pContexto(fQue(fTexto(2141) + "1" + fTexto(2142), j));
        tCondu1& c = gCondu1[j];
        auto tokens = fNombreYValores(r, 4, fTexto(2170), 1);
        c.nombre = tokens[1];
        c.volMaxAnual = r.fNumero(tokens[2]);
        // A mode of 12336 is read as 0. The token is trimmed for the comparison only.
        if (fRecortar(tokens[4]) == "12336") tokens[4] = "0";
        c.indicadorAlarma = r.fEntero16De(r.fNumero(tokens[3]), tokens[3]);
        c.modoIndicador = r.fEntero16De(r.fNumero(tokens[4]), tokens[4]);
        r.pAgregarALista(c.nombre, static_cast<std::int16_t>(j), 2);
        r.pLinea(5, fTexto(2171));
        c.nudoInicial = r.fEntero16();
        c.nudoFinal = r.fEntero16();
        c.prioridad = r.fEntero16();
        c.indCoste = r.fEntero16();
        // Read with 32 bits although the field has 16: a cost above 32000 is lowered to it, so
        // 40000 becomes 32000, while one below -32768 is refused.
        const std::int32_t coste = r.fEntero32();
        if (coste < -32768) r.pFallar(fTexto(2172) + std::to_string(coste) + fTexto(2107) + "16" + fTexto(2108));
        c.coste = static_cast<std::int16_t>(coste > 32000 ? 32000 : coste);
        // The mark for an outside final node is allowed for this type and only with a "re2"
        // scheme; elsewhere the end node must be 0 or a model node.
        pControlarNudos(r, c.nudoInicial, c.nudoFinal, gTipoEsquema == "re2");
        pLeerMinimosYMaximos(r, 1, j, c.volMinMes, c.falloAdmisible, c.volMaxMes, c.conVmin);
    }
    for (long j = 1; j <= gNumCondu2; ++j) {
        r.pContexto(fQue(fTexto(2141) + "2" + fTexto(2142), j));
        tCondu2& c = gCondu2[j];
        c.nombre = r.fNombreConducto();
        r.pAgregarALista(c.nombre, static_cast<std::int16_t>(j), 3);
        r.pLinea(3, fTexto(2173));
        c.nudoInicial = r.fEntero16();
        c.nudoFinal = r.fEntero16();
        c.prioridad = r.fEntero16();
        pControlarNudos(r, c.nudoInicial, c.nudoFinal);
        pLeerMinimosYMaximos(r, 2, j, c.volMinMes, c.falloAdmisible, c.volMaxMes, c.conVmin);
        r.pLinea(5, fTexto(2174));
        c.acuiferoInfiltracion = r.fEntero16();
        c.accionInfiltracion = r.fEntero16();
        for (long k = 1; k <= 3; ++k) c.coefInfiltracion[k] = r.fReal();
        if (c.acuiferoInfiltracion != 0 && c.accionInfiltracion != 0) ++gCuentasEspeciales[3];
    }
    for (long j = 1; j <= gNumCondu3; ++j) {
        r.pContexto(fQue(fTexto(2141) + "3" + fTexto(2142), j));
        tCondu3& c = gCondu3[j];
        c.nombre = r.fNombreConducto();
        r.pAgregarALista(c.nombre, static_cast<std::int16_t>(j), 4);
        r.pLinea(3, fTexto(2173));
        c.nudoInicial = r.fEntero16();
        c.nudoFinal = r.fEntero16();
        c.prioridad = r.fEntero16();
        pControlarNudos(r, c.nudoInicial, c.nudoFinal);
        pLeerMinimosYMaximos(r, 3, j, c.volMinMes, c.falloAdmisible, c.volMaxMes, c.conVmin);
        r.pLinea(3, fTexto(2175));
        c.acuiferoInfiltracion = r.fEntero16();
        c.parametroControl = r.fEntero16();
        c.accionInfiltracion = r.fEntero16();
        if (c.acuiferoInfiltracion != 0 && c.accionInfiltracion != 0) ++gCuentasEspeciales[4];
    }
    for (long j = 1; j <= gNumCondu4; ++j) {
        r.pContexto(fQue(fTexto(2141) + "4" + fTexto(2142), j));
        tCondu4& c = gCondu4[j];
        const auto tokens = fNombreYValores(r, 2, fTexto(2176), 1);
        c.nombre = tokens[1];
        c.volMaxAnual = r.fNumero(tokens[2]);
        r.pAgregarALista(c.nombre, static_cast<std::int16_t>(j), 5);
        r.pLinea(5, fTexto(2171));
        c.nudoInicial = r.fEntero16();
        c.nudoFinal = r.fEntero16();
        c.prioridad = r.fEntero16();
        c.indCoste = r.fEntero16();
        c.coste = r.fEntero16();
        pControlarNudos(r, c.nudoInicial, c.nudoFinal);
        pLeerMinimosYMaximos(r, 4, j, c.volMinMes, c.falloAdmisible, c.volMaxMes, c.conVmin);
        r.pLinea(2, fTexto(2177));
        c.cotaInicial = r.fReal();
        c.cotaFinal = r.fReal();
        r.pLinea(1, fTexto(2178));
        c.numPuntos = r.fEntero16();
        pLeerTabla(r, c.numPuntos, c.tablaCotaVolumen);
        // Works because the reservoirs have been read: 0 here means that the conduit does not
        // start at one.
        c.embalseInicial = fEmbalseEn(c.nudoInicial);
        c.embalseFinal = fEmbalseEn(c.nudoFinal);
    }
    for (long j = 1; j <= gNumCondu5; ++j) {
        r.pContexto(fQue(fTexto(2141) + "5" + fTexto(2142), j));
        tCondu5& c = gCondu5[j];
        c.nombre = r.fNombreConducto();
        r.pAgregarALista(c.nombre, static_cast<std::int16_t>(j), 6);
        r.pLinea(2, fTexto(2179));
        c.nudoInicial = r.fEntero16();
        c.nudoFinal = r.fEntero16();
        pControlarNudos(r, c.nudoInicial, c.nudoFinal);
        r.pLinea(2, fTexto(2177));
        c.cotaInicial = r.fReal();
        c.cotaFinal = r.fReal();
        r.pLinea(1, fTexto(2178));
        c.numPuntos = r.fEntero16();
        pLeerTabla(r, c.numPuntos, c.tablaCotaVolumen);
        c.embalseInicial = fEmbalseEn(c.nudoInicial);
        c.embalseFinal = fEmbalseEn(c.nudoFinal);
    }
}

// Reads each demand with its intakes, which are stored twice: in full inside the demand, and as
// name, demand and position in the flat list `gTomas`. The returns follow in blocks of their own.
void pLeerUsos(L& r) {
    for (long d = 1; d <= gNumUsos; ++d) {
        r.pContexto(fQue(fTexto(2143), d));
        tUso& u = gUsos[d];
        u.nombre = r.fNombre();
        r.pAgregarALista(u.nombre, static_cast<std::int16_t>(d), 8);
        r.pMensual(u.volMes);
        r.pLinea(7, fTexto(2183));
        u.acuiferoRecarga = r.fEntero16();
        u.accionRecarga = r.fEntero16();
        u.acuiferoBombeo = r.fEntero16();
        u.accionBombeo = r.fEntero16();
        u.parametroBombeo = r.fEntero16();
        u.umbralBombeo = r.fReal();
        u.volMaxBombeo = r.fReal();
        if (u.acuiferoRecarga != 0 && u.accionRecarga != 0) ++gCuentasEspeciales[5];
        r.pLinea(6, fTexto(2184));
        for (long c = 1; c <= 6; ++c) u.criteriosFallo[c] = r.fReal();
        // A demand with its own pumping gets a second entry in the element list, of class 14,
        // under its name with "Bomb. " before it.
        if (u.acuiferoBombeo != 0 && u.accionBombeo != 0) {
            r.pAgregarALista("Bomb. " + u.nombre, static_cast<std::int16_t>(d), 14);
            ++gCuentasEspeciales[6];
        }
        r.pLinea(1, fTexto(2185));
        u.numTomas = r.fEntero16();
        // The limit must be checked before the loop, where the count runs as an index over the
        // demand's intakes. No intakes at all is accepted with a message.
        if (u.numTomas < 0 || u.numTomas > gMaxTomasUso)
            r.pFallar(fTexto(2186) + std::to_string(u.numTomas) + fTexto(2110) +
                      std::to_string(gMaxTomasUso));
        if (u.numTomas < 1)
            fMensaje(fTexto(1566) + fNumeroConBlanco(d) + fTexto(1567), Botones::Aceptar, Icono::Informacion,
                     fTexto(1350));
        // The sum is made in a wider type and refused beyond 32767, because the total is kept in
        // 16 bits.
        if (static_cast<long>(gTotalTomasUsos) + u.numTomas > 32767) r.pFallar(fTexto(2187));
        gTotalTomasUsos = static_cast<std::int16_t>(gTotalTomasUsos + u.numTomas);
        // Intakes are listed under the negative number -(10 * d + k): intake 2 of demand 3 is -32.
        // The largest of them must still fit in 16 bits, which is checked here before any is made.
        if (10 * d + u.numTomas > 32767) r.pFallar(fTexto(2188));
        for (long k = 1; k <= u.numTomas; ++k) {
            r.pContexto(fQue(fTexto(2143), d) + fTexto(2144) + std::to_string(k));
            const long i = gTomas.ultimo() + 1;
            // The list grows by one place for each intake and keeps those before it;
            // `pLeerArchFis` empties it at the start, so positions follow the order of the file.
            gTomas.redimPreservar(i);
            gTomas[i].uso = static_cast<std::int16_t>(d);
            gTomas[i].posicionEnUso = static_cast<std::int16_t>(k);
            tToma& t = u.tomas[k];
            t.nombre = r.fNombre();
            gTomas[i].nombre = t.nombre;
            r.pAgregarALista(t.nombre, static_cast<std::int16_t>(-(10 * d + k)), 15);
            r.pLinea(2, fTexto(2189));
            t.nudoToma = r.fEntero16();
            t.cotaToma = r.fReal();
            pControlarNudo(r, t.nudoToma, fTexto(2190));
            r.pLinea(3, fTexto(2191));
            t.volAnual = r.fReal();
            t.coefRetorno = r.fReal();
            t.coefConsumo = r.fReal();
            r.pLinea(3, fTexto(2192));
            t.prioridad = r.fEntero16();
            t.indicadorAlarma = r.fEntero16();
            t.periodoIndicador = r.fEntero16();
            if (t.periodoIndicador == 12336) t.periodoIndicador = 0;
            r.pLinea(1, fTexto(2145));
            t.retorno = r.fEntero16();
            if (t.retorno != 0) ++gCuentasEspeciales[7];
            // The losses of the intake are worked out again from its coefficients after this and
            // summed in the demand, since the file does not hold them.
            r.pMensual(t.volMes);
            t.coefPerdidas = fCoefPerdidas(t);
            u.sumaCoefPerdidas += t.coefPerdidas;
        }
        // Adds up the intakes month by month, and the demand's own months into the place after the
        // last one, which thus holds the yearly total.
        for (long m = 1; m <= gPeriodosAnio; ++m) {
            for (long k = 1; k <= u.numTomas; ++k) u.volMesTomas[m] += u.tomas[k].volMes[m];
            u.volMes[gPeriodosAnio + 1] += u.volMes[m];
        }
    }
    gNumTomas = gTotalTomasUsos;
    for (long n = 1; n <= gNumRetornos; ++n) {
        r.pContexto(fQue(fTexto(2145), n));
        tRetorno& t = gRetornos[n];
        t.nombre = r.fNombre();
        r.pAgregarALista(t.nombre, static_cast<std::int16_t>(n), 13);
        r.pLinea(1, fTexto(2194));
        t.nudoEntrega = r.fEntero16();
        pControlarNudo(r, t.nudoEntrega, fTexto(2195));
    }
}

// Reads plants, artificial recharges and inflows, in that order, as the writer leaves them.
void pLeerCentralesYOtros(L& r) {
    for (long n = 1; n <= gNumCentrales; ++n) {
        r.pContexto(fQue(fTexto(2146), n));
        tCentral& c = gCentrales[n];
        c.nombre = r.fNombre();
        r.pAgregarALista(c.nombre, static_cast<std::int16_t>(n), 9);
        r.pLinea(6, fTexto(2196));
        c.nudoToma = r.fEntero16();
        c.nudoDescarga = r.fEntero16();
        c.volMinMes = r.fReal();
        c.volMaxMes = r.fReal();
        c.prioridad = r.fEntero16();
        c.indicadorAlarma = r.fEntero16();
        // The intake may be a final node, because the writer stores it unchanged; the discharge
        // must be 0 or a model node.
        pControlarNudo(r, c.nudoToma, fTexto(2190), true);
        pControlarNudo(r, c.nudoDescarga, fTexto(2197));
        // Only a warning: the plant is kept, and reading goes on.
        if (fCentralEnUnNudo(c))
            fMensaje(fTextoCon(3530, {std::to_string(n)}), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        r.pMensual(c.volObjetivoMes);
        r.pLinea(3, fTexto(2198));
        c.embalsePie = r.fEntero16();
        c.saltoBruto = r.fReal();
        c.coefEnergia = r.fReal();
        pControlarNudo(r, c.embalsePie, fTexto(2199));
        // The minimum level has its own line only when there is a foot reservoir; reading it in
        // the other case would take the name of the next element.
        if (c.embalsePie != 0) {
            r.pLinea(1, fTexto(2200));
            c.cotaMinima = r.fReal();
            if (c.embalsePie != c.nudoToma) {
                ++gCuentasEspeciales[8];
                fMensaje("La central" + fNumeroConBlanco(n) +
                             " se abastece de un embalse y es absurdo que esté al pié de otro embalse.",
                         Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
            }
            // Only a plant at the foot of a reservoir is linked to one: with no foot
            // node (0) a reservoir left without a node would otherwise match.
            for (long k = 1; k <= gNumEmbalses; ++k)
                if (gEmbalses[k].nudo == c.embalsePie) c.embalseToma = static_cast<std::int16_t>(k);
        }
    }
    for (long n = 1; n <= gNumRecargas; ++n) {
        r.pContexto(fQue(fTexto(2147), n));
        tRecarga& c = gRecargas[n];
        c.nombre = r.fNombre();
        r.pAgregarALista(c.nombre, static_cast<std::int16_t>(n), 10);
        r.pLinea(4, fTexto(2201));
        c.nudoToma = r.fEntero16();
        c.acuifero = r.fEntero16();
        c.accionElemental = r.fEntero16();
        c.volMaxMes = r.fReal();
        pControlarNudo(r, c.nudoToma, fTexto(2190));
    }
    for (long n = 1; n <= gNumAportaciones; ++n) {
        r.pContexto(fQue(fTexto(2148), n));
        tAportacion& a = gAportaciones[n];
        a.nombre = r.fNombre();
        r.pAgregarALista(a.nombre, static_cast<std::int16_t>(n), 7);
        // The values stand between blanks (or TABs); the third, the factor, is
        // optional.
        std::string linea = r.fLineaEntera();
        std::replace(linea.begin(), linea.end(), '\t', ' ');
        std::vector<std::string> v;
        std::size_t p = 0;
        while (p < linea.size()) {
            const std::size_t ini = linea.find_first_not_of(' ', p);
            if (ini == std::string::npos) break;
            const std::size_t fin = linea.find(' ', ini);
            v.push_back(linea.substr(ini, fin == std::string::npos ? std::string::npos : fin - ini));
            p = fin == std::string::npos ? linea.size() : fin;
        }
        if (v.size() < 2 || v.size() > 3)
            r.pFallar(fTexto(2202) + std::to_string(v.size()));
        a.nudoEntrada = r.fEntero16De(r.fNumero(v[0]), v[0]);
        pControlarNudo(r, a.nudoEntrada, fTexto(2203));
        a.columnaArchivo = r.fEntero16De(r.fNumero(v[1]), v[1]);
        if (v.size() > 2) {
            a.factor = r.fNumero(v[2]);
            // One factor in the file is enough to switch the option on, and the next save then
            // writes a factor for all inflows.
            gOpFactorApo = -1;
        }
    }
}

void pLeerBombeos(L& r) {
    for (long n = 1; n <= gNumBombeos; ++n) {
        r.pContexto(fQue(fTexto(2149), n));
        tBombeo& c = gBombeos[n];
        c.nombre = r.fNombre();
        r.pAgregarALista(c.nombre, static_cast<std::int16_t>(n), 12);
        r.pLinea(8, fTexto(2204));
        c.acuifero = r.fEntero16();
        c.accionElemental = r.fEntero16();
        c.parametroControl = r.fEntero16();
        c.volUmbral = r.fReal();
        c.volMaxBombeo = r.fReal();
        c.nudoEntrega = r.fEntero16();
        c.grupoIso = r.fEntero16();
        c.maxSI = r.fReal();
        pControlarNudo(r, c.nudoEntrega, fTexto(2195));
    }
}

// Reads title, horizon, control values, subtitle and counts. It runs before the tables are sized,
// so it stores into single variables and refuses counts that the file cannot bear out.
void pLeerCabecera(L& r) {
    r.pContexto(fTexto(2150));
    gTituloCaso = r.fNombre();
    r.pContexto(fTexto(2151));
    r.pLinea(2, 3, fTexto(2205));
    const auto tokens = r.fTokens(3);
    if (tokens[1].empty() || tokens[2].empty()) r.pFallar(fTexto(2206));
    gNumAnios = r.fEntero16De(r.fNumero(tokens[1]), tokens[1]);
    gAnioInicial = r.fEntero16De(r.fNumero(tokens[2]), tokens[2]);
    double mes = 0;
    // In strict reading a third value that is no number is refused here; otherwise the test below
    // just passes it over.
    if (r.fEstricto() && !tokens[3].empty()) mes = r.fNumero(tokens[3]);
    // The first month changes only for a value above 0; with the value missing or 0 the variable
    // keeps what it had. A value beyond the periods of the year is refused.
    if (!tokens[3].empty() && fLeerDouble(tokens[3], mes) && mes > 0) {
        if (mes > gPeriodosAnio) r.pFallar(fTexto(2207) + fRecortar(tokens[3]) + fTexto(2208));
        gMesInicial = r.fEntero16De(mes, tokens[3]);
    }
    r.pContexto(fTexto(2152));
    r.pLinea(5, fTexto(2209));
    for (long c = 1; c <= 5; ++c) gValoresControl[c] = r.fEntero16();
    r.pContexto(fTexto(2153));
    gSubtituloCaso = r.fNombre();
    r.pContexto(fTexto(2154));
    // The order is that of the counts line in `pCrearArchFis`, and the list of names below runs
    // parallel to it for the message about a negative count.
    std::int16_t* cuentas[] = {&gNumNudosModelo, &gNumEmbalses, &gNumCondu1,  &gNumCondu2,      &gNumCondu3,
                               &gNumCondu4,      &gNumCondu5,   &gNumAportaciones, &gNumUsos,   &gNumCentrales,
                               &gNumRecargas,    &gNumAcuiferos, &gNumBombeos, &gNumRetornos, &gNumGruposIsoFis,
                               &gNumIndicadores};
    const char* nombres[] = {"gNumNudosModelo", "gNumEmbalses",   "gNumCondu1",    "gNumCondu2",
                             "gNumCondu3",      "gNumCondu4",     "gNumCondu5",    "gNumAportaciones",
                             "gNumUsos",        "gNumCentrales",  "gNumRecargas",  "gNumAcuiferos",
                             "gNumBombeos",     "gNumRetornos",   "gNumGruposIsoFis", "gNumIndicadores"};
    r.pLinea(16, fTexto(2210));
    for (int c = 0; c < 16; ++c) {
        *cuentas[c] = r.fEntero16();
        if (*cuentas[c] < 0) r.pFallar(std::string(nombres[c]) + fTexto(2211) + std::to_string(*cuentas[c]) + ")");
    }
    // Every element starts with a name line: counts the rest of the file cannot
    // hold are refused before any table grows to them.
    long elementos = 0;
    // The node count and the count at place 14 are left out of the sum. A file that announces 500
    // elements with 120 lines left is refused here.
    for (int c = 1; c < 16; ++c)
        if (c != 14) elementos += *cuentas[c];
    if (elementos > r.fLineasRestantes())
        r.pFallar(fTexto(2212) + std::to_string(elementos) + fTexto(2213) + std::to_string(r.fLineasRestantes()) +
                  fTexto(2214));
    // The same difference that `pContarNudos` uses on writing: model nodes that are not
    // reservoirs.
    gNumNudos = static_cast<std::int16_t>(gNumNudosModelo - gNumEmbalses);
    r.pContexto(std::string());
}

// Drawn intake lines are matched to the intakes by name: one that matches none is
// named here, once, and keeps its number (the design check reports it).
void pAvisarTomasSinNombre() {
    const auto sueltas = fTomasSinNombre();
    if (sueltas.empty()) return;
    std::string lista;
    // Ten names at most are shown, each cut to 80, and dots stand for the rest, so that the
    // message stays readable.
    for (std::size_t k = 0; k < sueltas.size() && k < 10; ++k) lista += "\n'" + fCita(sueltas[k], 80) + "'";
    if (sueltas.size() > 10) lista += "\n...";
    fMensaje(fTexto(1915) + gArchFisico + ":" + lista,
             Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
}

enum class Separacion { Blanco, Tabulado, Mezclada };

// The first `n` lines of a file's bytes (fewer when it has fewer), as views.
std::vector<std::string_view> fPrimerasLineas(std::string_view bytes, std::size_t n) {
    // The views point into the caller's bytes, so they must be used before those bytes are moved
    // elsewhere.
    std::vector<std::string_view> lineas;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < bytes.size() && lineas.size() < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lineas.push_back(bytes.substr(inicio, i - inicio));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    // A last line without a line end still counts, but an end of file right after a line end adds
    // no empty line.
    if (lineas.size() < n && inicio < bytes.size()) lineas.push_back(bytes.substr(inicio));
    return lineas;
}

// The layout a file was written in, from what its header holds: names between
// quotes (title and subtitle) mean the blank separator, bare names the TAB; the
// value lines of the header (horizon, control values, counts) are, most of them,
// separated the same way, or the file mixes both forms.
Separacion fSeparacion(const std::vector<std::string_view>& lineas) {
    auto fConComilla = [&](std::size_t i) { return i < lineas.size() && !lineas[i].empty() && lineas[i][0] == '\''; };
    int tabuladas = 0, blancas = 0;
    for (std::size_t i : {1u, 2u, 4u}) {
        if (i >= lineas.size()) continue;
        const std::string valores = fRecortar(lineas[i]);
        if (valores.find('\t') != std::string::npos) {
            if (valores.find(' ') == std::string::npos) ++tabuladas;
        } else if (valores.find(' ') != std::string::npos) {
            ++blancas;
        }
    }
    const bool comillas = fConComilla(0);
    // Title and subtitle must agree about the apostrophe; one with and one without means two
    // layouts in the same file.
    if (lineas.size() >= 4 && comillas != fConComilla(3)) return Separacion::Mezclada;
    // A stray TAB in one line does not outvote the others.
    if (comillas) return tabuladas > blancas ? Separacion::Mezclada : Separacion::Blanco;
    if (blancas > tabuladas) return Separacion::Mezclada;
    // With no line voting for either side the blank layout is assumed.
    return tabuladas > 0 ? Separacion::Tabulado : Separacion::Blanco;
}

}  // namespace

// Whether the bytes can be a case file at all: a text without NUL bytes whose header
// (title, horizon, control values, subtitle, counts) holds no control characters and
// whose horizon line begins with a number. Anything else is refused before a single
// name is looked at, so that a stray file raises one message, not one per byte.
bool fPuedeSerCaso(const std::string& bytes) {
    // A NUL byte does not occur in a text in Windows-1252 or UTF-8 of this kind, while many binary
    // files have one, so this turns them away early.
    if (bytes.find('\0') != std::string::npos) return false;
    // Only the first five lines are looked at: split no further.
    std::size_t fin = 0;
    // Finds the end of the fifth line, with CR LF taken as one end, so that a large file is not
    // split whole just to look at its header.
    for (int vistas = 0; fin < bytes.size() && vistas < 5;) {
        const char c = bytes[fin++];
        if (c != '\r' && c != '\n') continue;
        ++vistas;
        if (c == '\r' && fin < bytes.size() && bytes[fin] == '\n') ++fin;
    }
    const std::vector<std::string> lineas = fPartirLineas(std::string_view(bytes).substr(0, fin));
    if (lineas.size() < 5) return false;
    for (std::size_t i = 0; i < 5; ++i)
        for (unsigned char c : lineas[i])
            if (c < 0x20 && c != '\t') return false;
    const std::string horizonte = fRecortar(lineas[1]);
    // The first character is enough here: the full check of the number, with its line in the
    // message, is left to `pLeerCabecera`.
    return !horizonte.empty() &&
           ((horizonte[0] >= '0' && horizonte[0] <= '9') || horizonte[0] == '-' || horizonte[0] == '+');
}

std::string fMensajeNoEsCaso(const std::string& ruta) {
    return fTexto(2215) + ruta + fTexto(2216);
}

// Reads the main file and then the files that go with it; true only when all of them were read.
// With `leidos` the bytes are moved out of the caller's string and the file is not opened, so that
// string must not be used afterwards. A failure puts back the five copies taken here, and state
// added to the read needs a copy of its own.
bool pLeerArchFis(std::string* leidos) {
    // A read that fails leaves the case tables as they were before it: the drawing
    // section also sets the drawing options, the free texts and the language, and the
    // cost coefficients are read before the indicator file.
    const TablasCaso casoAntes = gTablasCaso;
    const TablasDibujo dibujoAntes = gTablasDibujo;
    const TablasDibujoEsquema esquemaAntes = gTablasDibujoEsquema;
    const auto costosAntes = gCostos;
    const std::int16_t idiomaAntes = gIdioma;
    auto fFallo = [&](const std::string& mensaje) {
        gTablasCaso = casoAntes;
        gTablasDibujo = dibujoAntes;
        gTablasDibujoEsquema = esquemaAntes;
        gCostos = costosAntes;
        gIdioma = idiomaAntes;
        if (!mensaje.empty()) fMensaje(mensaje, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    };
    // Filled before the first name is read, and the list of characters already shown is emptied,
    // so each read warns afresh.
    pLlenarTablasAcentos();
    gMarcaIndicadores = "SI";
    gCaracteresAvisados.clear();
    if (gPeriodosAnio != 12) {
        pMensajePeriodos();
        return fFallo(std::string());
    }
    gTotalTomasUsos = 0;
    std::string bytes;
    if (leidos != nullptr)
        bytes = std::move(*leidos);
    else if (!fExisteArchivo(gArchFisico) || !fLeerBytes(gArchFisico, bytes)) {
        fMensaje(fTexto(1557) + gArchFisico, Botones::Aceptar, Icono::Informacion, fTexto(1350));
        return fFallo(std::string());
    }
    if (!fPuedeSerCaso(bytes))
        return fFallo(fMensajeNoEsCaso(gArchFisico));
    const bool re2 = gTipoEsquema == "re2";
    // Has to be decided before the reader is made: the lines looked at are views of `bytes`, which
    // the next statement moves away.
    const Separacion separacion = fSeparacion(fPrimerasLineas(bytes, 5));
    LectorArchFis r(std::move(bytes), separacion == Separacion::Tabulado, gArchFisico, true);
    r.pEstricto();
    try {
        if (separacion == Separacion::Mezclada)
            r.pFallar(fTexto(2217));
        // `pLeerUsos` appends to this list, so intakes of the case open before must go first.
        gTomas.redim(0);
        pLeerCabecera(r);
        // Needs the counts of the header and must come before the first block, whose reader writes
        // into the tables by index.
        pDimensionarElementos();
        const std::vector<long> lineasEmbalses = pLeerEmbalses(r);
        gLineasNudoEmbalse = lineasEmbalses;
        pLeerConductos(r);
        pLeerUsos(r);
        pLeerCentralesYOtros(r);
        pLeerBloquesAcuiferos(r);
        pLeerBombeos(r);
        pLeerBloquesIndicadores(r);
        r.pContexto(std::string());
        if (gNumIndicadoresAvz == 1) {
            r.fLineaEntera();
            r.fLineaEntera();
        }
        // For a "re2" scheme no drawing section is read here, so the checks that need the drawing
        // are left out as well.
        if (!re2) {
            if (gEsquemaPropio == "SI" && !fLeerSeccionDibujo(r)) return fFallo(std::string());
            // The language passed is the one from before the read, because the drawing section may
            // just have set another.
            if (gEsquemaPropio == "SI") pComprobarNudosEmbalses(r, lineasEmbalses, idiomaAntes);
            pTomasMatrizALista();
            pAvisarTomasSinNombre();
        }
    } catch (const ErrorArchFis& e) {
        return fFallo(e.what());
    } catch (const ErrorIndice& e) {
        // This error comes from an index outside a table and knows nothing of the file, so the
        // line reached is added here. The reader is declared outside the `try` for this reason.
        return fFallo(fTexto(1870) + gArchFisico + "\n" + fTexto(1900) + std::to_string(r.fLineasLeidas()) +
                      ": " + e.what());
    }
    // One aquifer of a type above 100 is enough to call the reader of the aquifer data files, and
    // the loop then ends, so it is called once at most.
    for (long a = 1; a <= gNumAcuiferos; ++a)
        if (gAcuiferos[a].tipo > 100) {
            if (!fLeerArchAcuiferos()) return fFallo(std::string());
            break;
        }
    if (!fLeerCompanerosFis()) return fFallo(std::string());
    if (gNumIndicadoresAvz == 1 && !fLeerDerivu()) return fFallo(std::string());
    // Left to the end, when the element list is complete; it changes the names in that list and
    // not those in the element tables.
    if (re2) pAcentosADos();
    return true;
}

}  // namespace velk
