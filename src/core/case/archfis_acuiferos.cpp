#include "core/case/archfis_acuiferos.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/archfis.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"

namespace velk {

// ---------------------------------------------------------------------------
// Per-cell tables

void pAjustarCeldas(tAcuifero& q) { pDarCeldas(q, gMaxCeldasAcuifero); }

void pDarCeldas(tAcuifero& q, long celdas) {
    celdas = std::max<long>(celdas, q.autovalores.ultimo());
    if (q.autovalores.ultimo() < celdas) q.autovalores.redimPreservar(celdas);
    if (q.decaimiento.ultimo() < celdas) q.decaimiento.redimPreservar(celdas);
    if (q.valoresCelda.ultimo() < celdas) q.valoresCelda.redimPreservar(celdas);
    if (q.coefAcciones.ultimo1() < celdas) q.coefAcciones.redimPreservar(celdas, q.coefAcciones.ultimo2());
    if (q.coefSalidas.ultimo1() < celdas) q.coefSalidas.redimPreservar(celdas, q.coefSalidas.ultimo2());
}

void pCrecerCeldasAcuiferos(long celdas) {
    if (celdas > gMaxCeldasAcuifero) gMaxCeldasAcuifero = static_cast<std::int16_t>(std::min<long>(celdas, 32767));
    for (long a = 0; a <= gAcuiferos.ultimo(); ++a) pAjustarCeldas(gAcuiferos[a]);
}

namespace {

using E = EscritorArchFis;
using L = LectorArchFis;

constexpr long kMeses = 12;
// Three-line groups of a model-6 aquifer that a file may hold.
constexpr long kMaxGruposOmitidos = 32767;

std::string fQue(long a) { return fTexto(2255) + std::to_string(a); }

// The model a type stands for: the type itself, or the type minus 100 for an own
// data file.
int fModelo(std::int16_t tipo) { return tipo > 100 ? tipo - 100 : tipo; }

double fDecaimiento(double autovalor) { return std::exp(-static_cast<double>(gDiasPeriodo) * autovalor); }

void pFijarNombres(tAcuifero& q, std::initializer_list<const char*> salidas,
                   std::initializer_list<const char*> acciones) {
    long i = 0;
    for (const char* s : salidas) q.nombresSalidas[++i] = s;
    i = 0;
    for (const char* s : acciones) q.nombresAcciones[++i] = s;
}

// The numbers of outputs and actions that the writer sets for the models that fix
// them; it leaves their names as they are.
void pCuentasDelModelo(tAcuifero& q) {
    switch (q.tipo) {
    case 2:
        q.numSalidas = 2;
        q.numAcciones = 1;
        break;
    case 3:
        q.numSalidas = 2;
        q.numAcciones = 2;
        break;
    case 4:
        q.numSalidas = 1;
        q.numAcciones = 1;
        break;
    case 5:
        q.numSalidas = 2;
        q.numAcciones = -1;
        break;
    case 6:
        q.numSalidas = 4;
        q.numAcciones = -1;
        break;
    case 11:
        q.numSalidas = 4;
        q.numAcciones = 1;
        break;
    default:
        break;
    }
}

// The outputs and actions that each model fixes, as the reader names them.
void pNombresDelModelo(tAcuifero& q) {
    switch (fModelo(q.tipo)) {
    case 2:
        q.numSalidas = 2;
        q.numAcciones = 1;
        pFijarNombres(q, {"volumen", "caudal salida"}, {"recarga neta"});
        break;
    case 3:
        q.numSalidas = 2;
        q.numAcciones = 2;
        pFijarNombres(q, {"volumen", "caudal sal. man"}, {"recarga lejos", "recarga cerca"});
        break;
    case 4:
        q.numSalidas = 1;
        q.numAcciones = 1;
        pFijarNombres(q, {"volumen"}, {"recarga neta"});
        break;
    case 5:
        q.numSalidas = 2;
        q.numAcciones = -1;
        pFijarNombres(q, {"no activo", "no activo"}, {});
        break;
    case 6:
        q.numSalidas = 4;
        q.numAcciones = -1;
        pFijarNombres(q, {"no activo", "no activo", "no activo", "no activo"}, {});
        break;
    case 7:
        q.numSalidas = 2;
        pFijarNombres(q, {"volumen", "caudal manantial", "salidas totales  manantial"}, {});
        break;
    case 11:
        q.numSalidas = 4;
        q.numAcciones = 1;
        pFijarNombres(q, {"rel. con el río", "salida azarbes", "evaporación", "volumen"}, {"recarga neta"});
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Writer

void pControlarCuenta(long valor, long maximo, const std::string& que, long a) {
    if (valor < 0 || valor > maximo)
        throw ErrorArchFis(fTexto(2221) + fQue(a) + fTexto(2234) + std::to_string(valor) + " " + que + fTexto(2256) +
                           std::to_string(maximo) + ".");
}

// Lines longer than the reader's whole-line read would lose their last cells.
constexpr std::size_t kLargoLinea = 3000;

template <class A>
std::string fLineaCeldas(const E& w, const A& valores, long n, long a) {
    std::string linea;
    for (long c = 1; c <= n; ++c) {
        if (c > 1) linea += w.separador();
        linea += E::fGeneral(valores[c]);
    }
    if (linea.size() > kLargoLinea)
        throw ErrorArchFis(fTexto(2221) + fQue(a) + fTexto(2257) + std::to_string(kLargoLinea) + fTexto(2258));
    return linea;
}

std::string fLineaColumna(const E& w, const MatrizDiferida<double>& m, long columna, long n, long a) {
    Arreglo<double> valores(n);
    for (long c = 1; c <= n; ++c) valores[c] = m(c, columna);
    return fLineaCeldas(w, valores, n, a);
}

std::string fMensual14(const E& w, const ArregloFijo<double, kMaxPeriodosAnio + 2>& v) {
    tMeses m;
    for (long k = 1; k <= kMeses; ++k) m[k] = v[k];
    return w.fMensual(m, 3);
}

void pEscribirControl(E& w, const tAcuifero& q) {
    w.pValores({E::fEntero(q.controlBombeos), E::fGeneral(q.volUmbral)});
}

// Model 1 in the layout its reader reads: counts, control, eigenvalues, the second
// per-cell row, then every action and every output with its per-cell row.
void pEscribirAutovalores(E& w, tAcuifero& q, long a) {
    pAjustarCeldas(q);
    pControlarCuenta(q.numCeldas, q.autovalores.ultimo(), fTexto(2259), a);
    pControlarCuenta(q.numAcciones, kDimAcuiferoA, fTexto(2260), a);
    pControlarCuenta(q.numSalidas, kDimAcuiferoB, fTexto(2261), a);
    w.pValores({E::fEntero(q.numCeldas), E::fEntero(q.numAcciones), E::fEntero(q.numSalidas)});
    pEscribirControl(w, q);
    for (long c = 1; c <= q.numCeldas; ++c) q.decaimiento[c] = fDecaimiento(q.autovalores[c]);
    w.pLinea(fLineaCeldas(w, q.autovalores, q.numCeldas, a));
    w.pLinea(fLineaCeldas(w, q.valoresCelda, q.numCeldas, a));
    for (long i = 1; i <= q.numAcciones; ++i) {
        w.pNombre(q.nombresAcciones[i]);
        w.pLinea(fLineaColumna(w, q.coefAcciones, i, q.numCeldas, a));
    }
    for (long j = 1; j <= q.numSalidas; ++j) {
        w.pNombre(q.nombresSalidas[j]);
        w.pLinea(fLineaColumna(w, q.coefSalidas, j, q.numCeldas, a));
    }
}

// The three-line groups of a model-6 aquifer: its count rounded to a whole number;
// a count its reader would refuse is not written.
long fGruposOmitidos(double grupos, long a) {
    const double r = std::nearbyint(grupos);
    if (!(r >= 0 && r <= kMaxGruposOmitidos))
        throw ErrorArchFis(fTexto(2221) + fQue(a) + fTexto(2234) + fFormaGeneral(grupos) + fTexto(2262) +
                           std::to_string(kMaxGruposOmitidos) + ".");
    return static_cast<long>(r);
}

}  // namespace

void pNombresModeloAcuifero(tAcuifero& q) { pNombresDelModelo(q); }

void pEscribirModeloAcuifero(EscritorArchFis& w, tAcuifero& q, long a, bool datAdi) {
    if (q.tipo > 100) {
        // Between apostrophes whatever the separator. A full path inside the case
        // folder is written relative to it, as every case file names a file; any other
        // name as it stands.
        w.pLinea("'" + fNombreDeRuta(q.archivoDatos, gCarpetaCaso) + "'");
        return;
    }
    switch (q.tipo) {
    case 1:
        pEscribirAutovalores(w, q, a);
        break;
    case 2:
        pCuentasDelModelo(q);
        pEscribirControl(w, q);
        w.pValores({E::fGeneral(q.alfa), E::fFija(q.volInicial, 3)});
        break;
    case 3:
        pCuentasDelModelo(q);
        pEscribirControl(w, q);
        w.pValores({E::fGeneral(q.alfaManantial), E::fFija(q.volInicial, 3)});
        w.pLinea(w.fMensual(q.volAforadoMes, 3));
        break;
    case 4:
        pCuentasDelModelo(q);
        pEscribirControl(w, q);
        w.pValores({E::fFija(q.volInicial, 3)});
        w.pLinea(w.fMensual(q.recargaLluviaMes, 3));
        break;
    case 5:
        pCuentasDelModelo(q);
        for (int k = 0; k < 4; ++k) w.pLinea("");
        break;
    case 6: {
        pCuentasDelModelo(q);
        const long grupos = fGruposOmitidos(q.numGruposOmitidos, a);
        // The count the groups follow, as a whole number: a file holds as many
        // groups as its count line says, for every program that reads it.
        w.pLinea(fFormaImpresion(static_cast<double>(grupos)));
        for (long k = 0; k < 3 + 3 * grupos; ++k) w.pLinea("");
        break;
    }
    case 7:
        pControlarCuenta(q.numAcciones, kDimAcuiferoA, fTexto(2260), a);
        q.numSalidas = 2;
        q.nombresSalidas[1] = "volumen";
        w.pValores({E::fEntero(q.numCeldas), E::fEntero(q.numAcciones)});
        pEscribirControl(w, q);
        w.pValores({E::fGeneral(q.alfaCeldas[1]), E::fGeneral(q.alfaCeldas[2])});
        w.pValores({E::fGeneral(q.volInicialCeldas[1]), E::fGeneral(q.volInicialCeldas[2])});
        for (long i = 1; i <= q.numAcciones; ++i) {
            w.pNombre(q.nombresAcciones[i]);
            w.pValores({E::fGeneral(q.coefAcciones(i, 1)), E::fGeneral(q.coefAcciones(i, 2))});
        }
        break;
    case 11: {
        pCuentasDelModelo(q);
        pEscribirControl(w, q);
        std::string alfas = fMensual14(w, q.alfaEvaporacionMes);
        // "DatAdi.txt" reads two values more; they are written when they hold
        // something, so that a file written by the program keeps its form.
        const double extra1 = q.alfaEvaporacionMes[kMeses + 1], extra2 = q.alfaEvaporacionMes[kMeses + 2];
        if (datAdi && (extra1 != 0 || extra2 != 0))
            alfas += w.separador() + E::fFija(extra1, 3) + w.separador() + E::fFija(extra2, 3);
        w.pLinea(alfas);
        w.pValores({E::fFija(q.volInicialNiveles[1], 3), E::fFija(q.volInicialNiveles[2], 3),
                    E::fFija(q.volInicialNiveles[3], 3)});
        w.pLinea(w.fMensual(q.recargaHistoricaMes, 3));
        break;
    }
    default:
        break;  // no parameter lines
    }
}

void pEscribirBloquesAcuiferos(EscritorArchFis& w) {
    for (long a = 1; a <= gNumAcuiferos; ++a) {
        tAcuifero& q = gAcuiferos[a];
        w.pNombre(q.nombre);
        w.pValores({E::fEntero(q.tipo)});
        pEscribirModeloAcuifero(w, q, a, false);
    }
}

// ---------------------------------------------------------------------------
// Reader

namespace {

void pControlarLeido(L& r, long valor, long maximo, const std::string& que) {
    if (valor < 0 || valor > maximo)
        r.pFallar(fTexto(2263) + que + " " + std::to_string(valor) + fTexto(2110) +
                  std::to_string(maximo));
}

// A line of `n` per-cell values (missing values give 0).
Arreglo<double> fLineaCeldas(L& r, long n) {
    r.pLinea(n, fTexto(2264));
    const std::string_view* tokens = r.fValores(n);
    Arreglo<double> v(n);
    for (long c = 1; c <= n; ++c)
        if (!tokens[c].empty()) v[c] = r.fNumero(tokens[c]);
    return v;
}

// A name of an action or output: a name line in the physical data file, the next
// text field in an own data file.
std::string fNombreSerie(L& r, bool propio) { return propio ? r.fCampoTexto() : r.fNombre(); }

void pLeerControl(L& r, tAcuifero& q) {
    r.pLinea(2, fTexto(2265));
    q.controlBombeos = r.fEntero16();
    q.volUmbral = r.fReal();
}

void pSaltar(L& r, long lineas) {
    for (long k = 0; k < lineas; ++k) r.fLineaEntera();
}

void pLeerAutovalores(L& r, tAcuifero& q, bool propio) {
    r.pLinea(3, fTexto(2266));
    q.numCeldas = r.fEntero16();
    q.numAcciones = r.fEntero16();
    q.numSalidas = r.fEntero16();
    pControlarLeido(r, q.numCeldas, 32767, fTexto(2259));
    pControlarLeido(r, q.numAcciones, kDimAcuiferoA, fTexto(2260));
    pControlarLeido(r, q.numSalidas, kDimAcuiferoB, fTexto(2261));
    // A cell takes at least a digit and a separator: a count the rest of the file
    // cannot hold is refused, and only this aquifer's tables grow to it.
    const long n = q.numCeldas;
    if (2 * static_cast<std::size_t>(n) > r.fCaracteresRestantes() + 1)
        r.pFallar(fTexto(2267) + std::to_string(n) + fTexto(2268));
    if (n > gMaxCeldasAcuifero) gMaxCeldasAcuifero = q.numCeldas;
    pDarCeldas(q, n);
    pLeerControl(r, q);
    const auto autovalores = fLineaCeldas(r, n);
    for (long c = 1; c <= n; ++c) {
        q.autovalores[c] = autovalores[c];
        q.decaimiento[c] = fDecaimiento(autovalores[c]);
    }
    const auto valores = fLineaCeldas(r, n);
    for (long c = 1; c <= n; ++c) q.valoresCelda[c] = valores[c];
    for (long i = 1; i <= q.numAcciones; ++i) {
        q.nombresAcciones[i] = fNombreSerie(r, propio);
        const auto v = fLineaCeldas(r, n);
        for (long c = 1; c <= n; ++c) q.coefAcciones(c, i) = v[c];
    }
    for (long j = 1; j <= q.numSalidas; ++j) {
        q.nombresSalidas[j] = fNombreSerie(r, propio);
        const auto v = fLineaCeldas(r, n);
        for (long c = 1; c <= n; ++c) q.coefSalidas(c, j) = v[c];
    }
}

void pNoImplementado() {
    fMensaje("Submodelo de acuífero no implementado !!", Botones::Aceptar, Icono::Exclamacion, "Cuidado !");
}

// The lines of a model after the type line (physical data file, "DatAdi.txt" or own
// data file).
void pLeerModelo(L& r, tAcuifero& q, bool propio, bool datAdi = false) {
    const int modelo = fModelo(q.tipo);
    if (propio ? (q.tipo < 101 || q.tipo > 111) : q.tipo > 100) return;
    switch (modelo) {
    case 1:
        pLeerAutovalores(r, q, propio);
        break;
    case 2:
        pLeerControl(r, q);
        r.pLinea(2, fTexto(2269));
        q.alfa = r.fReal();
        q.volInicial = r.fReal();
        break;
    case 3:
        pLeerControl(r, q);
        r.pLinea(2, fTexto(2270));
        q.alfaManantial = r.fReal();
        q.volInicial = r.fReal();
        r.pMensual(q.volAforadoMes);
        break;
    case 4:
        pLeerControl(r, q);
        r.pLinea(1, fTexto(2159));
        q.volInicial = r.fReal();
        r.pMensual(q.recargaLluviaMes);
        break;
    case 5:
        pSaltar(r, 4);
        if (!propio) pNoImplementado();
        break;
    case 6: {
        r.pLinea(1, fTexto(2271));
        q.numGruposOmitidos = r.fReal();
        const double grupos = q.numGruposOmitidos;
        if (!(grupos >= 0 && grupos <= kMaxGruposOmitidos))
            r.pFallar(fTexto(2272) + fFormaGeneral(q.numGruposOmitidos) + fTexto(2110) +
                      std::to_string(kMaxGruposOmitidos));
        r.fEntero16De(grupos, fFormaGeneral(grupos));  // a count: a fraction is refused
        pSaltar(r, 3);
        if (!propio) pNoImplementado();
        pSaltar(r, 3 * static_cast<long>(grupos));
        break;
    }
    case 7:
        r.pLinea(2, fTexto(2273));
        q.numCeldas = r.fEntero16();
        q.numAcciones = r.fEntero16();
        pControlarLeido(r, q.numAcciones, kDimAcuiferoA, fTexto(2260));
        if (propio) {
            pSaltar(r, 3 + 2 * static_cast<long>(q.numAcciones));
            pLeerControl(r, q);
            for (long i = 1; i <= q.numAcciones; ++i) q.nombresAcciones[i] = r.fCampoTexto();
        } else {
            pLeerControl(r, q);
            r.pLinea(2, fTexto(2274));
            q.alfaCeldas[1] = r.fReal();
            q.alfaCeldas[2] = r.fReal();
            r.pLinea(2, fTexto(2275));
            q.volInicialCeldas[1] = r.fReal();
            q.volInicialCeldas[2] = r.fReal();
            for (long i = 1; i <= q.numAcciones; ++i) {
                q.nombresAcciones[i] = r.fNombre();
                r.pLinea(2, fTexto(2276));
                q.coefAcciones(i, 1) = r.fReal();
                q.coefAcciones(i, 2) = r.fReal();
            }
        }
        break;
    case 11: {
        pLeerControl(r, q);
        // "DatAdi.txt" may hold two values more on the evaporation row.
        const long n = datAdi ? kMeses + 2 : kMeses;
        r.pLinea(n, fTexto(2277));
        const auto alfas = r.fTokens(n);
        for (long k = 1; k <= kMeses + 2; ++k)
            q.alfaEvaporacionMes[k] = k <= n && !alfas[k].empty() ? r.fNumero(alfas[k]) : 0;
        r.pLinea(3, fTexto(2278));
        for (long k = 1; k <= 3; ++k) q.volInicialNiveles[k] = r.fReal();
        r.pMensual(q.recargaHistoricaMes);
        break;
    }
    default:
        return;  // no parameter lines
    }
    pNombresDelModelo(q);
}

// The own data file's name from its line: the whole line, blanks around it and the
// apostrophes (or double quotes) that enclose it removed. Taken whole, a name that
// holds a comma stays one name and the next aquifer starts on its own line; a name
// not between quotes keeps its first and last characters.
std::string fNombreArchivo(const std::string& linea) {
    std::string t = linea;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    const std::size_t ini = t.find_first_not_of(" \t");
    t = ini == std::string::npos ? std::string() : t.substr(ini);
    if (t.size() >= 2 && (t.front() == '\'' || t.front() == '"') && t.back() == t.front())
        t = t.substr(1, t.size() - 2);
    return t;
}

}  // namespace

void pLeerModeloAcuifero(LectorArchFis& r, tAcuifero& q, bool datAdi) {
    pAjustarCeldas(q);
    if (q.tipo > 100)
        q.archivoDatos = fNombreArchivo(r.fLineaEntera());
    else
        pLeerModelo(r, q, false, datAdi);
}

void pLeerBloquesAcuiferos(LectorArchFis& r) {
    for (long a = 1; a <= gNumAcuiferos; ++a) {
        r.pContexto(fQue(a));
        tAcuifero& q = gAcuiferos[a];
        q.nombre = r.fNombre();
        r.pAgregarALista(q.nombre, static_cast<std::int16_t>(a), 11);
        r.pLinea(1, fTexto(2279));
        q.tipo = r.fEntero16();
        pLeerModeloAcuifero(r, q, false);
    }
    r.pContexto(std::string());
}

namespace {

// The bytes of the own data file the name `archivo` gives (`abrir`, the file found on
// disk, empty when it cannot be read; `ruta`, the path the messages name).
bool fBytesArchivoPropio(const std::string& archivo, std::string& ruta, std::string& abrir, std::string& bytes) {
    // The name follows the case folder unless it is a full path; it comes from the
    // case file or the aquifer dialog and is only ever opened for reading.
    ruta = fRutaDeCaso(archivo, gCarpetaCaso, ReglaNombre::EnCarpeta);
    abrir = fRutaLeidaNombrada(archivo, gCarpetaCaso, ReglaNombre::EnCarpeta);
    return !abrir.empty() && fExisteArchivo(abrir) && fLeerBytes(abrir, bytes);
}

// The own data file's bytes read from `abrir` into record `q` of aquifer `a`.
void pLeerArchivoPropio(std::string bytes, const std::string& abrir, long a, tAcuifero& q) {
    std::vector<std::string> lineas = fPartirLineas(bytes);
    for (auto& l : lineas) l = fDe1252(l);
    LectorArchFis r(std::move(lineas), false, abrir);
    // Read against its layout, as the case files are: a value line written twice
    // would put every later value one line late.
    r.pEstricto();
    r.pContexto(fQue(a));
    r.fLineaEntera();  // title
    r.pLinea(1, fTexto(2279));
    const std::int16_t tipo = r.fEntero16();
    if (tipo < 101 || tipo > 111)
        r.pFallar(fTexto(1892) + std::to_string(tipo));
    q.tipo = tipo;
    pLeerModelo(r, q, true);
    // The reading ends with the model's lines. After them, empty lines and a note (a
    // line whose first field is no number, "Fuente: estudio 1998"), after which
    // nothing is read; a line of values is one too many (a value line written twice
    // shows so).
    while (!r.fAlFinal()) {
        const std::string linea = fRecortar(r.fLineaEntera(), " \t");
        if (linea.empty()) continue;
        const std::string_view primero = std::string_view(linea).substr(0, linea.find_first_of(" \t"));
        double v = 0;
        if (!fLeerDouble(primero, v)) break;
        r.pFallar(fTexto(1893) + std::to_string(tipo));
    }
}

}  // namespace

std::string fLeerArchivoAcuifero(const std::string& archivo, long a, tAcuifero& q, bool* falta) {
    std::string ruta, abrir, bytes;
    if (falta) *falta = false;
    if (!fBytesArchivoPropio(archivo, ruta, abrir, bytes)) {
        if (falta) *falta = true;
        return fTexto(1557) + "\n" + ruta;
    }
    tAcuifero leido = q;
    try {
        pLeerArchivoPropio(std::move(bytes), abrir, a, leido);
    } catch (const ErrorArchFis& e) {
        return e.what();
    } catch (const ErrorIndice& e) {
        return fTexto(1894) + e.what();
    }
    q = std::move(leido);
    return {};
}

bool fLeerArchAcuiferos() {
    for (long a = 1; a <= gNumAcuiferos; ++a) {
        tAcuifero& q = gAcuiferos[a];
        if (q.tipo <= 100) continue;
        bool falta = false;
        const std::string error = fLeerArchivoAcuifero(q.archivoDatos, a, q, &falta);
        if (error.empty()) continue;
        fMensaje(error, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        // A missing file leaves the aquifer as the physical data file gave it.
        if (!falta) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Month rotation

void pRotarMesesAcuiferos(const Arreglo<std::int16_t>& s) {
    for (long a = 1; a <= gNumAcuiferos; ++a) {
        tAcuifero& q = gAcuiferos[a];
        if (q.tipo == 3) pRotarPeriodos(q.volAforadoMes, s);
        // The rain recharge of model 4 is a value per month of the aquifer as well.
        if (q.tipo == 4) pRotarPeriodos(q.recargaLluviaMes, s);
        if (q.tipo == 11) {
            pRotarPeriodos(q.alfaEvaporacionMes, s);
            pRotarPeriodos(q.recargaHistoricaMes, s);
        }
    }
}

}  // namespace velk
