#include "core/base/cadenas.h"
#include "core/case/archfis_indicadores.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/indicadores.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

using E = EscritorArchFis;
using L = LectorArchFis;

constexpr long kMeses = 12;
constexpr long kPuntos = kMaxPuntosIndicador;

std::string fQue(long n) { return fTexto(2220) + std::to_string(n); }

// The blank- or TAB-separated fields of a line.
std::vector<std::string> fCampos(const std::string& linea) {
    std::vector<std::string> r;
    std::size_t p = 0;
    while (p < linea.size()) {
        const std::size_t ini = linea.find_first_not_of(" \t", p);
        if (ini == std::string::npos) break;
        const std::size_t fin = linea.find_first_of(" \t", ini);
        r.push_back(linea.substr(ini, fin == std::string::npos ? std::string::npos : fin - ini));
        p = fin == std::string::npos ? linea.size() : fin;
    }
    return r;
}

// The values of a line, each followed by `despues`.
template <class F>
std::string fSerie(long n, const std::string& despues, F valor) {
    std::string linea;
    for (long p = 1; p <= n; ++p) linea += valor(p) + despues;
    return linea;
}

void pFallarEscritura(long k, const std::string& que) {
    throw ErrorArchFis(fTexto(2221) + fQue(k) + " " + que + ".");
}

}  // namespace

// ---------------------------------------------------------------------------
// Writer

void pEscribirBloquesIndicadores(EscritorArchFis& w) {
    gNumIndicadoresAvz = 0;
    if (gNumIndicadores > kMaxIndicadores)
        throw ErrorArchFis(fTexto(2222) + std::to_string(gNumIndicadores) + fTexto(2223) +
                           std::to_string(kMaxIndicadores) + ".");
    // Common tables carry every period's coefficients only with the mark "SI"; with
    // one coefficient row the reader reads one line ahead, which after the last
    // indicator is an empty line.
    const bool porPeriodo = gMarcaIndicadores == "SI";
    bool lineaVacia = false;
    for (long k = 1; k <= gNumIndicadores; ++k) {
        const tIndicadorAlarma& ind = gIndicadoresAlarma[k];
        if (ind.numEmbalses < 0 || ind.numEmbalses > gNumEmbalses || ind.numEmbalses > ind.embalses.ultimo())
            pFallarEscritura(k, fTexto(2224) + std::to_string(ind.numEmbalses) + fTexto(2225) +
                                    std::to_string(gNumEmbalses));
        if (ind.puntosComun < 0 || ind.puntosComun > kPuntos)
            pFallarEscritura(k, fTexto(2226) + std::to_string(ind.puntosComun) + fTexto(2227) +
                                    std::to_string(kPuntos));
        if (ind.puntosComun == 0)
            for (long m = 1; m <= kMeses; ++m)
                if (ind.puntosMes[m] < 0 || ind.puntosMes[m] > kPuntos)
                    pFallarEscritura(k, fTexto(2228) + std::to_string(m) + fTexto(2229) +
                                            std::to_string(ind.puntosMes[m]) + fTexto(2227) +
                                            std::to_string(kPuntos));
        w.pNombre(ind.nombre);
        w.pLinea(E::fEntero(ind.numEmbalses) + w.separador() +
                 fSerie(ind.numEmbalses, " ", [&](long p) { return E::fEntero(ind.embalses[p]); }));
        lineaVacia = false;
        if (ind.puntosComun == 0) {
            // Per-period tables (or none yet): they go to the indicator file.
            w.pValores({E::fEntero(0)});
            for (long l = 0; l <= kMeses; ++l) w.pLinea(" ");
            ++gNumIndicadoresAvz;
            continue;
        }
        const long n = ind.puntosComun;
        w.pValores({E::fEntero(n)});
        for (long fila = 1; fila <= 2; ++fila)
            w.pLinea(fSerie(n, w.separador(), [&](long p) { return E::fGeneral(ind.tablaComun[fila][p]); }));
        if (porPeriodo) {
            for (long fila = 3; fila <= kMeses + 1; ++fila)
                w.pLinea(fSerie(n, " ", [&](long p) { return E::fGeneral(ind.tablaComun[fila][p]); }));
        } else {
            lineaVacia = true;
        }
    }
    if (lineaVacia) w.pLinea("");
}

bool fCrearDerivu() {
    if (gArchDerivu.empty()) gArchDerivu = fRutaEnCarpeta(gCarpetaCaso, "derivu.avz");
    ArchivoTexto archivo(gArchDerivu);
    archivo.pLinea("[ALARMA-RESTRICCION]");
    archivo.pLinea(fFormaImpresion(gNumIndicadoresAvz));
    for (long i = 1; i <= gNumIndicadores; ++i) {
        const tIndicadorAlarma& ind = gIndicadoresAlarma[i];
        if (ind.puntosComun != 0) continue;
        archivo.pLinea(fFormaImpresion(static_cast<std::int16_t>(i)));
        archivo.pLinea(fSerie(kMeses, "", [&](long m) { return fFormaImpresion(ind.puntosMes[m]); }));
        for (long m = 1; m <= kMeses; ++m)
            for (long fila = 1; fila <= 2; ++fila)
                archivo.pLinea(
                    fSerie(ind.puntosMes[m], "", [&](long p) { return fFormaImpresion(ind.tablasMes[fila][m][p]); }));
    }
    if (!archivo.fGuardar()) {
        fMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(gArchDerivu), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Reader

namespace {

std::string fNombreDeLinea(const L& r, const std::string& linea) {
    std::string nombre;
    if (r.tabulado()) {
        nombre = fConvertirConFilas(linea, 11);
        pControlarCaracteres(nombre);
    } else if (r.fEstricto()) {
        // Between apostrophes, the last one closing the name.
        const std::string t = fRecortarDerecha(linea, " \t");
        if (t.size() < 2 || t.front() != '\'' || t.back() != '\'')
            r.pFallar(fTexto(2230) + "\"" + fCita(t) + "\"");
        nombre = fConvertirConFilas(t.substr(1, t.size() - 2), 11);
        pControlarCaracteres(nombre);
    } else {
        pLimpiarNombre(linea, nombre);
    }
    return nombre;
}

// Whether the line read after a common table's first coefficient row is the next
// name line (or the empty line after the last indicator) rather than the
// coefficients of period 2: an empty line or one that holds an apostrophe. Names in
// a TAB-separated file stand bare, so there a line of values only is a coefficient
// row and any other line a name.
bool fEsLineaDeNombre(const L& r, const std::string& linea) {
    if (linea.find('\'') != std::string::npos || fRecortarIzquierda(linea, " \t").empty()) return true;
    if (!r.tabulado()) return false;
    const auto campos = fCampos(linea);
    double v = 0;
    return !std::all_of(campos.begin(), campos.end(), [&](const std::string& c) { return fLeerDouble(c, v); });
}

// `n` values of a line into points 1..n of a table row (missing values give 0).
void pLeerFila(L& r, const std::string& linea, long n, ArregloFijo<double, kPuntos>& fila) {
    const auto campos = fCampos(linea);
    if (r.fEstricto() && static_cast<long>(campos.size()) != n)
        r.pFallar(fTexto(2231) + std::to_string(n) + fTexto(2232) +
                  std::to_string(campos.size()));
    for (long p = 1; p <= n; ++p) fila[p] = p <= static_cast<long>(campos.size()) ? r.fNumero(campos[p - 1]) : 0;
}

std::int16_t fPuntos(L& r, const std::string& campo, long m) {
    const std::int16_t n = r.fEntero16De(r.fNumero(campo), campo);
    if (n < 0 || n > kPuntos)
        r.pFallar(fTexto(2233) + std::to_string(m) + fTexto(2234) + std::to_string(n) + fTexto(2235) +
                  std::to_string(kPuntos));
    return n;
}

// The 12 per-period point counts of a line.
void pLeerPuntosMes(L& r, const std::string& linea, tIndicadorAlarma& ind) {
    const auto campos = fCampos(linea);
    if (r.fEstricto() && static_cast<long>(campos.size()) != kMeses)
        r.pFallar(fTexto(2236) +
                  std::to_string(campos.size()));
    for (long m = 1; m <= kMeses; ++m)
        ind.puntosMes[m] = m <= static_cast<long>(campos.size()) ? fPuntos(r, campos[m - 1], m) : 0;
}

// For each period the volumes line and the coefficients line.
void pLeerTablasMes(L& r, tIndicadorAlarma& ind) {
    for (long m = 1; m <= kMeses; ++m)
        for (long fila = 1; fila <= 2; ++fila) pLeerFila(r, r.fLineaEntera(), ind.puntosMes[m], ind.tablasMes[fila][m]);
}

// The reservoir line: the count, the separator, the reservoir numbers.
void pLeerEmbalses(L& r, long n, tIndicadorAlarma& ind) {
    const auto campos = fCampos(r.fLineaEntera());
    if (campos.empty()) r.pFallar(fTexto(2237));
    ind.numEmbalses = r.fEntero16De(r.fNumero(campos[0]), campos[0]);
    if (ind.numEmbalses < 0 || ind.numEmbalses > gNumEmbalses)
        r.pFallar(fTexto(2238) + std::to_string(ind.numEmbalses) + fTexto(2239) +
                  std::to_string(gNumEmbalses));
    if (r.fEstricto() && static_cast<long>(campos.size()) != ind.numEmbalses + 1)
        r.pFallar(fTexto(2240) + std::to_string(ind.numEmbalses) + fTexto(2241) + std::to_string(campos.size()) +
                  fTexto(2121));
    ind.embalses.redim(gNumEmbalses);
    for (long p = 1; p <= ind.numEmbalses; ++p) {
        const std::int16_t e =
            p < static_cast<long>(campos.size()) ? r.fEntero16De(r.fNumero(campos[p]), campos[p]) : 0;
        ind.embalses[p] = e;
        if (e < 0 || e > gNumEmbalses)
            fMensaje("El embalse del indicador " + std::to_string(n) + " es un nro. de embalse no válido.\n"
                     "Revise el archivo de datos físicos.",
                     Botones::Aceptar, Icono::Informacion, fTexto(1351));
    }
}

}  // namespace

void pLeerBloquesIndicadores(LectorArchFis& r) {
    gNumIndicadoresAvz = 0;
    if (gNumIndicadores > kMaxIndicadores)
        r.pFallar(fTexto(2242) + std::to_string(gNumIndicadores) + fTexto(2223) +
                  std::to_string(kMaxIndicadores));
    // The line read ahead after a common table with one coefficient row.
    std::optional<std::string> pendiente;
    bool comunLeido = false;
    for (long n = 1; n <= gNumIndicadores; ++n) {
        r.pContexto(fQue(n));
        tIndicadorAlarma& ind = gIndicadoresAlarma[n];
        const std::string lineaNombre = pendiente ? *pendiente : r.fLineaEntera();
        pendiente.reset();
        ind.nombre = fNombreDeLinea(r, lineaNombre);
        r.pAgregarALista(ind.nombre, 0, 0);
        pLeerEmbalses(r, n, ind);

        std::string cuenta = r.fLineaEntera();
        cuenta = fRecortar(cuenta.substr(0, std::min(cuenta.find(','), cuenta.size())), " \t");
        if (cuenta.size() >= 3) {
            // Per-period counts and tables inline. They mark the file "SI12" only
            // when no common table was read before them: the mark decides how common
            // tables are saved, and "SI12" writes one coefficient row, which would
            // drop the other periods of a common table read with all of them.
            if (!comunLeido) gMarcaIndicadores = "SI12";
            ind.puntosComun = 0;
            pLeerPuntosMes(r, cuenta, ind);
            pLeerTablasMes(r, ind);
            continue;
        }
        ind.puntosComun = r.fEntero16De(r.fNumero(cuenta), cuenta);
        if (ind.puntosComun < 0 || ind.puntosComun > kPuntos)
            r.pFallar(fTexto(2243) + std::to_string(ind.puntosComun) + fTexto(2235) +
                      std::to_string(kPuntos));
        if (ind.puntosComun == 0) {
            // The per-period tables are in the indicator file.
            gNumIndicadoresAvz = 1;
            for (long l = 0; l <= kMeses; ++l) r.fLineaEntera();
            continue;
        }
        const long puntos = ind.puntosComun;
        for (long fila = 1; fila <= 2; ++fila) pLeerFila(r, r.fLineaEntera(), puntos, ind.tablaComun[fila]);
        comunLeido = true;
        const std::string siguiente = r.fLineaEntera();
        if (fEsLineaDeNombre(r, siguiente)) {
            gMarcaIndicadores = "NO";
            pendiente = fRecortarIzquierda(siguiente, " \t");
            continue;
        }
        gMarcaIndicadores = "SI";
        pLeerFila(r, siguiente, puntos, ind.tablaComun[3]);
        for (long fila = 4; fila <= kMeses + 1; ++fila) pLeerFila(r, r.fLineaEntera(), puntos, ind.tablaComun[fila]);
    }
    r.pContexto(std::string());
}

bool fLeerDerivu() {
    std::string bytes;
    if (gArchDerivu.empty() || !fExisteArchivo(gArchDerivu) || !fLeerBytes(gArchDerivu, bytes)) {
        fMensaje(fTexto(1557) + "\n" + gArchDerivu, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return true;  // the per-period tables stay empty and the case is read on
    }
    std::vector<std::string> lineas = fPartirLineas(bytes);
    for (auto& l : lineas) l = fDe1252(l);
    // Lines up to the last one with text: the blocks, and nothing but whole blocks.
    long conTexto = static_cast<long>(lineas.size());
    while (conTexto > 0 && fRecortar(lineas[static_cast<std::size_t>(conTexto - 1)], " \t").empty()) --conTexto;
    L r(std::move(lineas), false, gArchDerivu);
    // Every line holds the values its place gives: a row with a value missing, or a
    // line written twice (which puts every later row one line late), is refused.
    r.pEstricto();
    try {
        r.fLineaEntera();  // "[ALARMA-RESTRICCION]"
        r.pLinea(1, fTexto(2244));
        const std::int16_t bloques = r.fEntero16();
        if (bloques < 0 || bloques > gNumIndicadores)
            r.pFallar(fTexto(2242) + std::to_string(bloques) + fTexto(2245) + std::to_string(gNumIndicadores) +
                      fTexto(2246));
        // Blocks beyond the count are not read into the case, but they must be
        // whole blocks: a line left over is a line too many in the blocks read.
        tIndicadorAlarma sobrante;
        for (long b = 1; b <= bloques || r.fLineasLeidas() < conTexto; ++b) {
            r.pContexto(fTexto(2247) + std::to_string(b));
            r.pLinea(1, fTexto(2248));
            const std::int16_t i = r.fEntero16();
            if (i < 1 || i > gNumIndicadores)
                r.pFallar(fTexto(2249) + std::to_string(i) + fTexto(2250) +
                          std::to_string(gNumIndicadores));
            r.pContexto(fQue(i));
            tIndicadorAlarma& ind = b <= bloques ? gIndicadoresAlarma[i] : sobrante;
            pLeerPuntosMes(r, r.fLineaEntera(), ind);
            pLeerTablasMes(r, ind);
        }
    } catch (const ErrorArchFis& e) {
        fMensaje(e.what(), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    return true;
}

}  // namespace velk
