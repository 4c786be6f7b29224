/*
 * Holds the economic function y = a + b x + c x^2 + d / (x + e) + f x^g of each listed element,
 * seven coefficients per month, and reads, writes, converts and evaluates it. `fCargarEco` sizes
 * the tables, checks the whole file before loading it, and then copies the result into the "Ori"
 * tables, which serve to detect changes, undo them and write the saved state. The mode beside the
 * coefficients tells how the months are meant: 0 one function for all, -1 an annual one, 1 a
 * function per month. Tables are indexed by position in `gListaElementos`, so they fit only the
 * list they were sized for.
 */
#include "core/case/lista_elementos.h"
#include "core/economics/economia.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <utility>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"

namespace velk {

TablasEco gTablasEco;

// Discards the old contents: every coefficient becomes 0. Index 0 is allocated in each dimension,
// so that elements, months and coefficients can be counted from 1.
void TablaCoefEco::redim(long elementos, long meses) {
    n_ = std::max(0L, elementos);
    m_ = std::max(0L, meses);
    v_.assign(static_cast<std::size_t>((n_ + 1) * (m_ + 1) * 8), 0.0);
}

// Elements run slowest and coefficients fastest. With 12 months, element 2, month 3, coefficient 1
// is at (2 * 13 + 3) * 8 + 1 = 233. The bounds are checked one by one, since a month too large
// would otherwise land in the next element.
std::size_t TablaCoefEco::pos(long elemento, long mes, long k) const {
    if (elemento < 0 || elemento > n_) pFallaIndice(elemento, 0, n_);
    if (mes < 0 || mes > m_) pFallaIndice(mes, 0, m_);
    if (k < 0 || k > 7) pFallaIndice(k, 0, 7);
    return static_cast<std::size_t>((elemento * (m_ + 1) + mes) * 8 + k);
}

void pReiniciarTablasEco() { gTablasEco = TablasEco{}; }

// Zeroes the coefficients of both the current and the original set, so unsaved changes are lost.
// At least one month is kept, so that month 1 can be read even when the case has no periods.
void pDimensionarEco() {
    const long n = std::max<long>(0, std::min<long>(gNumElemLista, gListaElementos.ultimo()));
    const long p = std::max<long>(1, gPeriodosAnio);
    gCoefEco.redim(n, p);
    gCoefEcoOri.redim(n, p);
    gModoMesesEco.redim(n);
    gTablasEco.gModoMesesEcoOri.redim(n);
    gValAnualesEco.redim(n);
    gColoresEco.redim(n, 3);
    gEcuaciones.redim(0, 3);
    gNumEcuaciones = 0;
}

namespace {

// The list may have changed length since the tables were sized; the shorter of the two bounds the
// loops.
long fUltimoElemento() { return std::min<long>(gCoefEco.elementos(), gListaElementos.ultimo()); }
long fMeses(const TablaCoefEco& t) { return std::min<long>(gPeriodosAnio, t.meses()); }

// Month 1 is the reference for the others, compared exactly; month 1 itself can therefore not be
// distinct.
bool fMesDistinto(const TablaCoefEco& t, long e, long m) {
    for (long k = 1; k <= 7; ++k)
        if (t(e, m, k) != t(e, 1, k)) return true;
    return false;
}
bool fMesNoNulo(const TablaCoefEco& t, long e, long m) {
    for (long k = 1; k <= 7; ++k)
        if (t(e, m, k) != 0) return true;
    return false;
}

std::string fDerecha(long v, std::size_t ancho) {
    std::string s = std::to_string(v);
    if (s.size() < ancho) s.insert(0, ancho - s.size(), ' ');
    return s;
}

std::string fNombreMes(long m) { return m <= gNombresMeses.ultimo() ? gNombresMeses[m] : std::string(); }

// The file's class code and number of a flat-list entry: an intake -(10 d + k) is
// written as class 20 + k of demand d, from the decimal text of its number.
void pCodigoArchivo(const tElementoLista& e, std::int16_t& tipo, std::int16_t& elem) {
    tipo = e.clase;
    elem = e.numero;
    if (e.clase != 15) return;
    const std::string t = std::to_string(e.numero);
    // For number -123 the digits are "123": the last gives class 23 and the rest demand 12. A
    // single digit leaves nothing for the demand, which then reads as 0.
    const std::string digitos = t.substr(t[0] == '-' ? 1 : 0);
    tipo = static_cast<std::int16_t>(20 + (digitos.back() - '0'));
    long long d = 0;
    fLeerEntero(digitos.substr(0, digitos.size() - 1).empty() ? "0" : digitos.substr(0, digitos.size() - 1), d);
    elem = static_cast<std::int16_t>(d);
}

// The records of the file from the tables `t` and modes `modos` (steps of the
// writer; modes of elements whose months are all equal become 0).
std::vector<std::string> fRegistros(const TablaCoefEco& t, Arreglo<std::int16_t>& modos, bool cambiarModos) {
    std::vector<std::string> lineas;
    const long n = std::min<long>(t.elementos(), gListaElementos.ultimo());
    const long meses = fMeses(t);
    for (long i = 1; i <= n; ++i) {
        long distintos = 0;
        bool noNulo = false;
        for (long m = 1; m <= meses; ++m) {
            if (fMesDistinto(t, i, m)) ++distintos;
            if (fMesNoNulo(t, i, m)) noNulo = true;
        }
        // Stands before the skip below, so elements without a function get mode 0 as well, and so
        // does an annual one whose months are all equal.
        if (distintos == 0 && cambiarModos && i <= modos.ultimo()) modos[i] = 0;
        if (!noNulo) continue;
        const tElementoLista& e = gListaElementos[i];
        std::int16_t tipo = 0, elem = 0;
        pCodigoArchivo(e, tipo, elem);
        auto registro = [&](long mes, long m) {
            // The number is the count of records so far plus one, which gives the unbroken 1, 2,
            // 3... that the reader demands.
            std::string l = fDerecha(static_cast<long>(lineas.size()) + 1, 3) + "\t" + fDerecha(tipo, 4) + "\t" +
                            fDerecha(elem, 4) + "\t" + fDerecha(mes, 3) + "\t 1";
            for (long k = 1; k <= 7; ++k) l += "\t" + fFormaFija(t(i, m, k), 4);
            l += "\t" + e.nombre + (mes > 0 ? "(" + fNombreMes(mes) + ")" : std::string());
            lineas.push_back(l);
        };
        // A record for month 0 fills all months when read, and later records overwrite single
        // ones. If only month 5 differs, the file gets a record for 0 and one for 5. When month 1
        // is all zeros the first is left out, as the tables start at zero. A differing month is
        // written even if it is all zeros, because it must undo what month 0 filled in.
        if (distintos == 0 || fMesNoNulo(t, i, 1)) registro(0, 1);
        if (distintos > 0)
            for (long m = 2; m <= meses; ++m)
                if (fMesDistinto(t, i, m)) registro(m, m);
    }
    return lineas;
}

std::string fTextoDe(const TablaCoefEco& t, Arreglo<std::int16_t>& modos, bool cambiarModos) {
    const std::vector<std::string> registros = fRegistros(t, modos, cambiarModos);
    // These nine lines are fixed in place: the reader takes the count from the seventh and the
    // first record from the tenth.
    std::vector<std::string> l = {"Archivo de parámetros económicos de los elementos.",
                                  std::string(50, '='),
                                  "",
                                  fTexto(92) + gTituloCaso,
                                  "",
                                  "Cantidad de ecuaciones [de la forma y= a + b x + c x^2 + d / ( x + e ) + f · x^g]:",
                                  fFormaImpresion(static_cast<std::int64_t>(registros.size())),
                                  "",
                                  "nro\ttipo\telem\tmes\tNroEc\t     a\t     b\t     c\t     d\t     e\t     f\t     g\tElemento"};
    l.insert(l.end(), registros.begin(), registros.end());
    std::string texto;
    for (const auto& s : l) texto += fA1252(s) + "\r\n";
    return texto;
}

}  // namespace

std::int16_t pContarEcuaciones() {
    // An empty mode array and `false` let the count run the writer's steps without changing any
    // mode.
    Arreglo<std::int16_t> modos;
    return static_cast<std::int16_t>(fRegistros(gCoefEco, modos, false).size());
}

// Producing the text also sets the current modes of elements with equal months to 0.
std::string fTextoArchEcuaPrecio() { return fTextoDe(gCoefEco, gModoMesesEco, true); }

bool pEscribirArchEcuaPrecio(const std::string& ruta) {
    auto fallo = [&](const std::string& que) {
        pMensaje(fTexto(1415) + que, Botones::Aceptar, Icono::Critico);
        return false;
    };
    // The present file is copied to ".bak" before it is overwritten. If the copy can't be read or
    // written, the function stops there and the file keeps its contents.
    if (fExisteArchivo(ruta)) {
        std::string viejo;
        if (!fLeerBytes(ruta, viejo)) return fallo(ruta + ".bak");
        if (!fEscribirBytes(ruta + ".bak", viejo)) return fallo(fArchivoNoEscrito(ruta + ".bak"));
    }
    if (!fEscribirBytes(ruta, fTextoArchEcuaPrecio())) return fallo(fArchivoNoEscrito(ruta));
    return true;
}

bool fEscribirEcuaPrecioGuardado(const std::string& ruta) {
    // Works on a copy of the modes and on the original coefficients, so pending changes are
    // neither written nor touched. Unlike the normal write it makes no ".bak" and shows no
    // message.
    Arreglo<std::int16_t> modos = gTablasEco.gModoMesesEcoOri;
    return fEscribirBytes(ruta, fTextoDe(gCoefEcoOri, modos, false));
}

bool fHayFuncionesGuardadas() {
    for (long e = 1; e <= gCoefEcoOri.elementos(); ++e)
        for (long m = 1; m <= fMeses(gCoefEcoOri); ++m)
            if (fMesNoNulo(gCoefEcoOri, e, m)) return true;
    return false;
}

// ---------------------------------------------------------------------------------
// Reading.

namespace {

struct RegistroLeido {
    std::int16_t nro = 0, tipo = 0, elem = 0, mes = 0;
    // Index 0 is unused, so that coefficient k has the same index here as in the tables.
    double coef[8] = {};
};

// A whole field: a number in any form the file's numbers take ("2", "2.", "2.0"),
// whole and within 16 bits.
std::optional<std::int16_t> fEntero16(std::string_view campo) {
    std::int16_t v = 0;
    if (fLeerCampoEntero(campo, v) != CampoEntero::Entero) return std::nullopt;
    return v;
}

// The first 12 fields of a record: separated by TABs or blanks.
std::vector<std::string> fCampos(const std::string& linea) {
    std::vector<std::string> campos;
    std::size_t i = 0;
    // A run of separators counts as one, so an empty field can't be told from none. Stopping at 12
    // leaves out the element's name, which may itself contain blanks.
    while (campos.size() < 12 && i < linea.size()) {
        while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
        if (i >= linea.size()) break;
        const std::size_t inicio = i;
        while (i < linea.size() && linea[i] != ' ' && linea[i] != '\t') ++i;
        campos.push_back(linea.substr(inicio, i - inicio));
    }
    return campos;
}

// Class 15 is not accepted here, because the file writes intakes as 21 to 25. The caller tests for
// -99 to recognise a code without a place in the list.
std::int16_t fPosicionDeCodigo(std::int16_t tipo, std::int16_t elem) {
    if ((tipo >= 1 && tipo <= 14) || (tipo >= 21 && tipo <= 25)) return fPosicionEnLista(tipo, elem);
    return -99;
}

// The file's records, every field checked as the load reads it; none when the file is
// damaged, after `rechazar` was given the line and what was expected there.
std::optional<std::vector<RegistroLeido>> fRegistrosEcuaPrecio(
    const std::string& bytes, const std::function<void(std::size_t, const std::string&)>& rechazar) {
    const std::vector<std::string> lineas = fPartirLineas(bytes);
    auto refusal = [&](std::size_t linea, const std::string& que) {
        rechazar(linea, que);
        return std::nullopt;
    };
    if (lineas.size() < 7) return refusal(lineas.size() + 1, fTexto(2396));
    const auto n = fEntero16(lineas[6]);
    if (!n || *n < 0) return refusal(7, fTexto(2397));
    std::vector<RegistroLeido> registros;
    for (long r = 1; r <= *n; ++r) {
        const std::size_t l = 9 + static_cast<std::size_t>(r);
        if (l > lineas.size()) return refusal(l, fTexto(2398) + std::to_string(r));
        const std::vector<std::string> campos = fCampos(lineas[l - 1]);
        if (campos.size() < 12) return refusal(l, fTexto(2399) + std::to_string(r));
        RegistroLeido g;
        std::int16_t* enteros[] = {&g.nro, &g.tipo, &g.elem, &g.mes};
        // The fifth field has to be a whole number like the others, but its value is not kept.
        for (std::size_t c = 0; c < 5; ++c) {
            const auto v = fEntero16(campos[c]);
            if (!v) return refusal(l, fTexto(1877) + "\"" + fCita(fDe1252(campos[c])) + "\"");
            if (c < 4) *enteros[c] = *v;
        }
        // The records are numbered 1 to the count in order: a record written twice, or
        // one left out, puts every later one out of its place.
        if (g.nro != r)
            return refusal(l, fTexto(2132) + std::to_string(r) + fTexto(2166) + std::to_string(g.nro));
        // Besides the months of the case, 0 stands for all months and -1 for an annual function.
        // The loads index with this month, so they rely on the upper bound set here.
        if (g.mes < -1 || g.mes > gPeriodosAnio)
            return refusal(l, fTexto(2218) + std::to_string(g.mes) + fTexto(2219) + std::to_string(gPeriodosAnio));
        for (long k = 1; k <= 7; ++k) {
            double v = 0;
            // Coefficient k is field k + 4 counting from 0: a is field 5 and g is field 11, the
            // last of the twelve.
            if (!fLeerDouble(campos[static_cast<std::size_t>(k) + 4], v) || !std::isfinite(v))
                return refusal(l, fTexto(2100) + "\"" + fCita(fDe1252(campos[static_cast<std::size_t>(k) + 4])) +
                                      "\"");
            g.coef[k] = v;
        }
        registros.push_back(g);
    }
    return registros;
}

}  // namespace

bool fLeerEcuaPrecioBytes(const std::string& bytes, const std::string& ruta) {
    // All records are parsed before any table changes, so a refused file leaves the loaded
    // functions as they were.
    const auto leidos = fRegistrosEcuaPrecio(bytes, [&](std::size_t linea, const std::string& que) {
        pMensaje(fTexto(1870) + ruta + "\n" + fTexto(1900) + std::to_string(linea) + ": " + que + ".",
                 Botones::Aceptar, Icono::Critico, fTexto(1350));
    });
    if (!leidos) return false;
    const std::vector<RegistroLeido>& registros = *leidos;
    // Fits, because the count in the file was itself read as a 16-bit number.
    const auto n = static_cast<std::int16_t>(registros.size());
    // The whole file is sound: load it.
    gNumEcuaciones = n;
    gEcuaciones.redim(n, 3);
    const long meses = fMeses(gCoefEco);
    for (long r = 1; r <= n; ++r) {
        const RegistroLeido& g = registros[static_cast<std::size_t>(r - 1)];
        gEcuaciones(r, 1) = g.tipo;
        gEcuaciones(r, 2) = g.elem;
        gEcuaciones(r, 3) = g.mes;
        const std::int16_t p = fPosicionDeCodigo(g.tipo, g.elem);
        // A record for an element the list lacks is reported and its coefficients are skipped, but
        // it stays in `gEcuaciones`, and the load goes on.
        if (p == -99 || p > fUltimoElemento() || p > gModoMesesEco.ultimo()) {
            pMensaje("La ecuación económica" + fFormaConSigno(static_cast<std::int64_t>(g.nro)) +
                         " no corresponde a\r  ningún elemento del sistema actual.",
                     Botones::Aceptar, Icono::Informacion, fTexto(1351));
            continue;
        }
        auto poner = [&](long m) {
            for (long k = 1; k <= 7; ++k) gCoefEco(p, m, k) = g.coef[k];
        };
        // Every record sets the mode, so the last one for an element decides: month 0 followed by
        // month 5 ends in mode 1, with the other months still holding the function of month 0.
        if (g.mes == 0) {
            for (long m = 1; m <= meses; ++m) poner(m);
            gModoMesesEco[p] = 0;
        } else if (g.mes == -1) {
            // An annual function goes into the first and last months only; the months between keep
            // what they had.
            poner(1);
            poner(meses);
            gModoMesesEco[p] = -1;
        } else {
            poner(g.mes);
            gModoMesesEco[p] = 1;
        }
    }
    return true;
}

bool pLeerArchEcuaPrecio(const std::string& ruta) {
    // A case without the file is no failure: it simply has no equations, and the coefficients stay
    // as they were sized.
    if (ruta.empty() || !fExisteArchivo(ruta)) {
        gNumEcuaciones = 0;
        return true;
    }
    std::string bytes;
    if (!fLeerBytes(ruta, bytes)) {
        pMensaje(fTexto(1415) + ruta, Botones::Aceptar, Icono::Critico);
        return false;
    }
    return fLeerEcuaPrecioBytes(bytes, ruta);
}

std::optional<FuncionesEcuaPrecio> fFuncionesDeEcuaPrecio(const std::string& bytes) {
    // Refusals are silent here and no table of the case is touched; a damaged file just gives no
    // result.
    const auto registros = fRegistrosEcuaPrecio(bytes, [](std::size_t, const std::string&) {});
    if (!registros) return std::nullopt;
    const auto meses = static_cast<std::size_t>(std::max<long>(gPeriodosAnio, 1));
    FuncionesEcuaPrecio funciones;
    for (const RegistroLeido& g : *registros) {
        // Records of the same element meet in one entry, created by the first of them, so they
        // build on each other in file order.
        FuncionEcuaPrecio& f = funciones[{g.tipo, g.elem}];
        f.meses.resize(meses);
        std::array<double, 7> coef{};
        for (std::size_t k = 0; k < 7; ++k) coef[k] = g.coef[k + 1];
        // As the load puts a record's coefficients.
        if (g.mes == 0) {
            for (auto& m : f.meses) m = coef;
            f.modo = 0;
        } else if (g.mes == -1) {
            f.meses.front() = coef;
            f.meses.back() = coef;
            f.modo = -1;
        } else {
            f.meses[static_cast<std::size_t>(g.mes) - 1] = coef;
            f.modo = 1;
        }
    }
    return funciones;
}

bool fCargarEco(const std::string& ruta) {
    // The sizes must be right before reading, since the load writes straight into these tables.
    pDimensionarEco();
    gTablasEco.gEcoRenumerado = false;
    gTablasEco.gEcoMesesRotados = false;
    gTablasEco.gFuncionesAparte.clear();
    if (!pLeerArchEcuaPrecio(ruta)) {
        // Clears the tables again and leaves them marked as not loaded, so that the next
        // `fAsegurarEco` tries the file once more.
        pDimensionarEco();
        gTablasEco.gEcoCargado = false;
        return false;
    }
    // Taken right after the load, so that `fHayCambiosEco` starts out false.
    pPongoEnMzOriMzActual();
    gTablasEco.gEcoCargado = true;
    return true;
}

// Once loaded, the file is not read again, which keeps the changes made in memory.
bool fAsegurarEco(const std::string& ruta) { return gTablasEco.gEcoCargado || fCargarEco(ruta); }

namespace {

// The months of element `e` of `t` in the case's rotation, when it has a function per
// month (mode 1).
void pRotarElemento(TablaCoefEco& t, long e, std::int16_t modo, const Arreglo<std::int16_t>& s) {
    // Only a function per month depends on the order of months; the other modes are left alone, as
    // is a table with fewer months than the rotation.
    if (modo != 1 || e > t.elementos() || t.meses() < s.ultimo()) return;
    std::array<std::array<double, 8>, kMaxPeriodosAnio + 1> copia{};
    for (long m = 1; m <= s.ultimo(); ++m)
        for (long k = 1; k <= 7; ++k) copia[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] = t(e, m, k);
    // `s[l]` is the old month that moves to place l: with s[1] = 3, month 1 receives what month 3
    // had. The copy is needed because a month may be overwritten before it has been read.
    for (long l = 1; l <= s.ultimo(); ++l)
        for (long k = 1; k <= 7; ++k) t(e, l, k) = copia[static_cast<std::size_t>(s[l])][static_cast<std::size_t>(k)];
}

}  // namespace

// Current set, original set, functions kept aside and the months named in records all turn
// together. Turning only some would make unchanged functions look changed, or records name the
// wrong month.
void pRotarMesesEco(const Arreglo<std::int16_t>& s) {
    if (!gTablasEco.gEcoCargado || s.ultimo() < 1) return;
    for (long e = 1; e <= gModoMesesEco.ultimo(); ++e) pRotarElemento(gCoefEco, e, gModoMesesEco[e], s);
    for (long e = 1; e <= gTablasEco.gModoMesesEcoOri.ultimo(); ++e)
        pRotarElemento(gCoefEcoOri, e, gTablasEco.gModoMesesEcoOri[e], s);
    // A function kept aside holds its months one after another, a..g each.
    const auto meses = static_cast<std::size_t>(s.ultimo());
    // The current and the original coefficients each follow their own mode, as one may be monthly
    // while the other is not.
    for (FuncionAparte& f : gTablasEco.gFuncionesAparte)
        for (auto [coef, modo] : {std::pair{&f.coef, f.modo}, std::pair{&f.coefOri, f.modoOri}}) {
            if (modo != 1 || coef->size() < meses * 7) continue;
            const std::vector<double> copia = *coef;
            for (std::size_t l = 1; l <= meses; ++l)
                for (std::size_t k = 0; k < 7; ++k)
                    (*coef)[(l - 1) * 7 + k] = copia[(static_cast<std::size_t>(s[static_cast<long>(l)]) - 1) * 7 + k];
        }
    // The records read keep the month they name.
    for (long r = 1; r <= gNumEcuaciones && r <= gEcuaciones.ultimo1(); ++r)
        if (gEcuaciones(r, 3) >= 1 && gEcuaciones(r, 3) <= s.ultimo())
            gEcuaciones(r, 3) = fPosicionRotada(s, gEcuaciones(r, 3));
    // The months 0 and -1 name no single month and stay as they are.
    for (FuncionAparte& f : gTablasEco.gFuncionesAparte)
        for (std::int16_t& mes : f.meses)
            if (mes >= 1 && mes <= s.ultimo()) mes = fPosicionRotada(s, mes);
    gTablasEco.gEcoMesesRotados = true;
}

// ---------------------------------------------------------------------------------

void pCopiarMes1ATodos() {
    const long meses = fMeses(gCoefEco);
    for (long i = 1; i <= fUltimoElemento() && i <= gModoMesesEco.ultimo(); ++i) {
        // Month 1 is the master copy in mode 0; annual and monthly functions must keep their own
        // months.
        if (gModoMesesEco[i] != 0) continue;
        for (long m = 2; m <= meses; ++m)
            for (long k = 1; k <= 7; ++k) gCoefEco(i, m, k) = gCoefEco(i, 1, k);
    }
}

void pPongoEnMzOriMzActual() {
    gCoefEcoOri = gCoefEco;
    gTablasEco.gModoMesesEcoOri = gModoMesesEco;
}

// Undoes the changes of all elements, modes included, whereas `pPongoEnMzActualMzOri` brings back
// only the coefficients of elements now in mode 0.
void pRestaurarOri() {
    gCoefEco = gCoefEcoOri;
    gModoMesesEco = gTablasEco.gModoMesesEcoOri;
}

void pPongoEnMzActualMzOri() {
    const long meses = std::min(fMeses(gCoefEco), fMeses(gCoefEcoOri));
    for (long i = 1; i <= fUltimoElemento() && i <= gModoMesesEco.ultimo() && i <= gCoefEcoOri.elementos(); ++i) {
        if (gModoMesesEco[i] != 0) continue;
        for (long m = 1; m <= meses; ++m)
            for (long k = 1; k <= 7; ++k) gCoefEco(i, m, k) = gCoefEcoOri(i, m, k);
    }
}

// Compares contents rather than keeping a flag, so a value changed and then set back counts as no
// change.
bool fHayCambiosEco() {
    return gTablasEco.gEcoCargado && (!(gCoefEco == gCoefEcoOri) || !(gModoMesesEco == gTablasEco.gModoMesesEcoOri));
}

// `fCargarEco` clears both flags, so a fresh load ends the wait.
bool fEcoEsperaAlCaso() {
    return gTablasEco.gEcoCargado && (gTablasEco.gEcoRenumerado || gTablasEco.gEcoMesesRotados);
}

// The last matching record wins. Without a match `fila` is left untouched, so the caller must give
// it a starting value.
void pBuscarEcuacion(std::int16_t clase, std::int16_t numero, std::int16_t& fila) {
    for (long r = 1; r <= gNumEcuaciones && r <= gEcuaciones.ultimo1(); ++r)
        if (gEcuaciones(r, 1) == clase && gEcuaciones(r, 2) == numero) fila = static_cast<std::int16_t>(r);
}

std::int16_t pDecimalesValor(double valor) {
    const std::string t = fFormaConSigno(valor);
    const long largo = static_cast<long>(t.size());
    const std::size_t punto = t.find('.');
    const long p = punto == std::string::npos ? largo : static_cast<long>(punto) + 1;
    long n = largo - p;
    // One decimal more than the value has: 12.5 gets 2. A whole number below 10 gets 1, so 3 is
    // shown with one decimal, while 25 gets none.
    if (n > 0 || (n == 0 && valor < 10)) ++n;
    // For long fractions the count shrinks as the point moves right: with the point at position 4
    // there are 3 decimals left. The result is held at 0 or more.
    if (n > 5) n = 7 - p;
    return static_cast<std::int16_t>(std::max(0L, n));
}

std::string fTextoCeldaAgrupado(double valor) {
    std::string t = fFormaFija(valor, pDecimalesValor(valor));
    const std::size_t inicio = (!t.empty() && t[0] == '-') ? 1 : 0;
    std::size_t fin = t.find('.');
    if (fin == std::string::npos) fin = t.size();
    // Commas go in from the right, so the positions still to come don't shift: 1234567 becomes
    // 1234,567 and then 1,234,567. The bound keeps a comma from following the minus sign, as in
    // -123.
    for (long p = static_cast<long>(fin) - 3; p > static_cast<long>(inicio); p -= 3)
        t.insert(static_cast<std::size_t>(p), ",");
    return t;
}

// Takes out the grouping commas that `fTextoCeldaAgrupado` puts in, before the number is read.
double fValorCelda(const std::string& texto) {
    std::string t;
    for (char c : texto)
        if (c != ',') t += c;
    return fVal(t);
}

namespace {
// One generator lives for the whole run, seeded from the clock on first use; `pSemillaColores`
// reseeds it to make the colours repeatable.
std::mt19937& fGenerador() {
    static std::mt19937 g(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}
}  // namespace

void pSemillaColores(unsigned semilla) { fGenerador().seed(semilla); }

void pColorElemento(long i) {
    if (i < 1 || i > gColoresEco.ultimo1()) return;
    std::uniform_real_distribution<double> r(0.0, 1.0);
    // The components range over 0 to 150, 0 to 150 and 0 to 180. A row outside the table was
    // turned away above.
    gColoresEco(i, 1) = static_cast<std::int16_t>(std::lround(r(fGenerador()) * 150));
    gColoresEco(i, 2) = static_cast<std::int16_t>(std::lround(r(fGenerador()) * 150));
    gColoresEco(i, 3) = static_cast<std::int16_t>(std::lround(r(fGenerador()) * 180));
}

void pColoresElementos() {
    const long n = std::min<long>(gColoresEco.ultimo1(), fUltimoElemento());
    for (long i = 1; i <= n; ++i) pColorElemento(i);
}

// ---------------------------------------------------------------------------------

namespace {
// Gives a demand's volume for the month or a reservoir's maximum volume. Any other class, or a
// number outside its table, gives 0.
double fVolumenMes(long elemento, long m) {
    const tElementoLista& e = gListaElementos[elemento];
    if (e.clase == 8 && e.numero >= 1 && e.numero <= gUsos.ultimo()) return gUsos[e.numero].volMes[m];
    if (e.clase == 1 && e.numero >= 1 && e.numero <= gEmbalses.ultimo()) return gEmbalses[e.numero].volMaxMes[m];
    return 0;
}
}  // namespace

double fLimiteVolumen(long elemento, std::int16_t mes) {
    // -1 means that no limit applies, which the callers tell from a real limit of 0 by testing for
    // `>= 0`.
    if (elemento < 1 || elemento > fUltimoElemento()) return -1;
    const tElementoLista& e = gListaElementos[elemento];
    if (e.clase != 8 && e.clase != 1) return -1;
    const long meses = std::min<long>(gPeriodosAnio, kMaxPeriodosAnio);
    const bool anual = elemento <= gModoMesesEco.ultimo() && gModoMesesEco[elemento] == -1;
    double suma = 0, mayor = 0;
    for (long m = 1; m <= meses; ++m) {
        suma += fVolumenMes(elemento, m);
        mayor = std::max(mayor, fVolumenMes(elemento, m));
    }
    // The annual mode goes first: x then stands for the whole year, so the limit is the sum of the
    // months whatever month is asked for.
    if (anual) return suma;
    // For a reservoir the last month uses the largest maximum of the year instead of its own.
    if (e.clase == 1 && mes == meses) return mayor;
    return fVolumenMes(elemento, std::clamp<long>(mes, 1, meses));
}

namespace {
struct Coef {
    double a, b, c, d, e, f, g;
};
Coef fCoef(long elemento, std::int16_t mes) {
    // Months 0 and -1 are read as month 1, and a month past the last as the last one.
    const long m = std::clamp<long>(mes, 1, std::max<long>(1, fMeses(gCoefEco)));
    return {gCoefEco(elemento, m, 1), gCoefEco(elemento, m, 2), gCoefEco(elemento, m, 3), gCoefEco(elemento, m, 4),
            gCoefEco(elemento, m, 5), gCoefEco(elemento, m, 6), gCoefEco(elemento, m, 7)};
}
// e and g count even when d or f is 0, so a leftover exponent alone makes the function non-linear
// here.
bool fLineal(const Coef& k) { return k.c == 0 && k.d == 0 && k.e == 0 && k.f == 0 && k.g == 0; }
}  // namespace

std::vector<PuntoCurva> fCurva(long elemento, std::int16_t mes, double maximo) {
    const Coef k = fCoef(elemento, mes);
    const double limite = fLimiteVolumen(elemento, mes);
    std::vector<PuntoCurva> puntos;
    for (long i = 1; i <= 199; ++i) {
        // The 199 points start at 0 and end just short of the maximum: for 200 they are 0, 1, ...
        // 198.
        const double x = maximo * static_cast<double>(i - 1) / 200.0;
        double y = k.f * std::pow(x, k.g) + k.c * x * x + k.b * x + k.a;
        // The quotient is left out where its denominator would be 0, so the curve has a finite
        // term there.
        if (x != -k.e) y += k.d / (x + k.e);
        if (limite >= 0 && x > limite && i > 1) y = 0;
        puntos.push_back({x, y});
    }
    return puntos;
}

double fEvaluarXaY(long elemento, std::int16_t mes, double x) {
    const Coef k = fCoef(elemento, mes);
    double y = k.c * x * x + k.b * x + k.a + k.f * std::pow(x, k.g);
    if (k.d != 0 && x != -k.e) y += k.d / (x + k.e);
    const double limite = fLimiteVolumen(elemento, mes);
    // Past the volume limit the function counts as 0, the same rule the curve follows.
    if (limite >= 0 && x > limite) y = 0;
    return y;
}

bool fEvaluarYaX(long elemento, std::int16_t mes, double y, double& x) {
    const Coef k = fCoef(elemento, mes);
    if (!fLineal(k)) return false;
    // Solves y = a + b x: with a = 10 and b = 2, y = 30 gives x = 10. A flat line has no single
    // answer and gives 0. For a non-linear function x is left unchanged and the result is false.
    x = k.b != 0 ? (y - k.a) / k.b : 0;
    return true;
}

std::string pEscribirEcuacion(long elemento, std::int16_t mes, const FormatoNumero& formatear) {
    const Coef k = fCoef(elemento, mes);
    auto F = [&](double v) { return formatear(v, pDecimalesValor(v)); };
    // Only the plus has to be added, as a negative number brings its own sign.
    auto mas = [](double v) { return v > 0 ? std::string("+ ") : std::string(); };
    std::string t = "y= ";
    const std::size_t vacio = t.size();
    if (k.a != 0) t += " " + F(k.a);
    if (k.b != 0) t += " " + mas(k.b) + F(k.b) + " · x ";
    if (k.c != 0) t += " " + mas(k.c) + F(k.c) + " · x² ";
    if (k.d != 0) {
        t += " " + mas(k.d) + F(k.d);
        t += k.e != 0 ? " / ( x  " + mas(k.e) + F(k.e) + " ) " : std::string(" / x ");
    }
    if (k.f != 0) {
        t += " " + mas(k.f) + F(k.f);
        if (k.g != 0) t += " · x^ " + F(k.g);
    }
    // If no term was added, all coefficients that show are zero and the text says so.
    return t.size() == vacio ? "y= 0" : t;
}

// ---------------------------------------------------------------------------------

namespace {
// Returns a message naming the first month that has any of c to g, or an empty text if there is
// none. Both conversions below use the same convention: empty means done.
std::string fNoLineal(long elemento, long meses) {
    for (long m = 1; m <= meses; ++m)
        for (long k = 3; k <= 7; ++k)
            if (gCoefEco(elemento, m, k) != 0) return fTextoCon(2638, {fNombreMes(m)});
    return std::string();
}
}  // namespace

std::string fAnualAMensual(long elemento) {
    const long meses = fMeses(gCoefEco);
    // This and the volume check come before any write, so a refusal leaves the element as it was.
    // Only month 1 is examined, because the annual function is taken from there.
    if (std::string no = fNoLineal(elemento, 1); !no.empty()) return no;
    double anual = 0;
    for (long m = 1; m <= meses; ++m) anual += fVolumenMes(elemento, m);
    // The slope is divided by this volume below. Elements that are neither demands nor reservoirs
    // have volume 0 and are therefore refused here.
    for (long m = 1; m <= meses; ++m)
        if (fVolumenMes(elemento, m) == 0) return fTextoCon(2639, {fNombreMes(m)});
    const double a = gCoefEco(elemento, 1, 1), b = gCoefEco(elemento, 1, 2);
    for (long m = meses; m >= 1; --m) {
        for (long k = 3; k <= 7; ++k) gCoefEco(elemento, m, k) = 0;
        gCoefEco(elemento, m, 1) = a;
        // Each month takes its share of the annual volume, so its slope is steeper by annual /
        // month: with 1200 a year, 100 in the month and b = 2, the month gets 24.
        gCoefEco(elemento, m, 2) = anual * b / fVolumenMes(elemento, m);
    }
    gModoMesesEco[elemento] = 1;
    gValAnualesEco[elemento] = 0;
    return std::string();
}

std::string fMensualAAnual(long elemento) {
    const long meses = fMeses(gCoefEco);
    if (std::string no = fNoLineal(elemento, meses); !no.empty()) return no;
    double s = 0;
    for (long m = 1; m <= meses; ++m) {
        if (gCoefEco(elemento, m, 2) == 0) return fTextoCon(2640, {fNombreMes(m)});
        // At a given y the months' volumes add up, and each is proportional to 1 / b. Twelve
        // months with b = 24 give s = 0.5 and an annual b of 2, the reverse of the example in
        // `fAnualAMensual`.
        s += 1.0 / gCoefEco(elemento, m, 2);
    }
    // Slopes of opposite sign can cancel out, and the annual slope is 1 / s.
    if (s == 0) return fTextoCon(2640, {fNombreMes(1)});
    const double a = gCoefEco(elemento, 1, 1), b = 1.0 / s;
    // The annual function stands in every month, so that the file holds it once.
    for (long m = 1; m <= meses; ++m) {
        gCoefEco(elemento, m, 1) = a;
        gCoefEco(elemento, m, 2) = b;
    }
    gModoMesesEco[elemento] = -1;
    gValAnualesEco[elemento] = -1;
    return std::string();
}

// ---------------------------------------------------------------------------------

std::int16_t fClaseDeTextoEco(const std::string& texto) {
    // Entry i belongs to text 39 + i: text 40 gives class 11 and text 54 class 8. Text 50 gives 0,
    // the same result as a text that matches none.
    static const std::int16_t codigos[16] = {0, 11, 7, 12, 9, 2, 3, 4, 5, 6, 1, 0, 10, 13, 15, 8};
    for (int i = 1; i <= 15; ++i)
        if (texto == fTexto(39 + i)) return codigos[i];
    return 0;
}

std::vector<long> fElementosListados(std::int16_t clase, bool soloNoNulos) {
    std::vector<long> lista;
    const long n = std::min<long>(gNumElemLista, gListaElementos.ultimo());
    for (long i = 1; i <= n; ++i) {
        const tElementoLista& e = gListaElementos[i];
        // Class 0 asks for all classes: it leaves out only entries whose own class is 0.
        if (clase == 0 ? e.clase == 0 : e.clase != clase) continue;
        if (e.nombre.empty() || e.nombre[0] == '\0') continue;
        if (soloNoNulos) {
            std::int16_t tipo = 0, elem = 0;
            pCodigoArchivo(e, tipo, elem);
            bool hay = false;
            // Searches the records last read, not the coefficients. An intake may appear there
            // under either code, so number -123 matches as class 15 with -123 or as class 23 with
            // demand 12.
            for (long r = 1; r <= gNumEcuaciones && r <= gEcuaciones.ultimo1() && !hay; ++r)
                hay = (gEcuaciones(r, 1) == e.clase && gEcuaciones(r, 2) == e.numero) ||
                      (gEcuaciones(r, 1) == tipo && gEcuaciones(r, 2) == elem);
            if (!hay) continue;
        }
        lista.push_back(i);
    }
    return lista;
}

}  // namespace velk
