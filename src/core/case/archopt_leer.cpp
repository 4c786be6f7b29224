/*
 * Rebuilds the global tables of an optimisation case from its data file and, if present, from
 * "DatAdi.txt". pLeerArchOpt loads the bytes and fLeerArchOptDeBytes parses them: header and
 * counts first, then the sizing of the tables, the blocks of elements in file order, the drawing
 * of an own scheme, the checks against it, and last the aquifer data. The loaders share one line
 * reader, whose position is the only guide to what a line means, and a running list index that
 * ends as gNumElemLista. A malformed line throws with its number, and the tables are then put back
 * as they were before the read.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/archfis.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/archfis_secciones.h"
#include "core/case/archopt.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/lista_elementos.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/tablas.h"
#include "core/case/dibujo_esquema.h"

namespace velk {

namespace {

using L = LectorArchFis;

constexpr long kMeses = 12;

bool fEsBlanco(char c) { return c == ' ' || c == '\t'; }

// The values of a line, cut at blanks and TABs.
std::vector<std::string> fCampos(const std::string& linea) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && fEsBlanco(linea[i])) ++i;
        const std::size_t ini = i;
        while (i < linea.size() && !fEsBlanco(linea[i])) ++i;
        // The two are equal only when the line ended in blanks, so no empty value is added. " 3
        // \t4 " gives "3" and "4", and a blank line gives no values.
        if (i > ini) r.push_back(linea.substr(ini, i - ini));
    }
    return r;
}

// A line of `n` numbers (up to `maximo` when given: the values after the n-th are
// not read).
std::vector<double> fFila(L& r, long n, long maximo = 0) {
    const std::vector<std::string> campos = fCampos(r.fLineaEntera());
    // Without a maximum the count must be exact. With n = 3 and maximo = 4, lines of three or four
    // values pass, and five are refused.
    if (maximo < n) maximo = n;
    if (static_cast<long>(campos.size()) < n || static_cast<long>(campos.size()) > maximo) {
        throw ErrorArchFis(fTexto(1870) + r.ruta() + "\n" + fTexto(1900) + std::to_string(r.fLineasLeidas()) + ": " +
                           fTexto(2103) + std::to_string(n) +
                           (maximo > n ? fTexto(2294) + std::to_string(maximo) : std::string()) + fTexto(2169) +
                           std::to_string(campos.size()) + ".");
    }
    // One place more than n, so that values are numbered from 1 like the tables they go to; place
    // 0 stays unused.
    std::vector<double> v(static_cast<std::size_t>(n) + 1);
    for (long k = 1; k <= n; ++k) {
        double x = 0;
        if (!fLeerDouble(campos[static_cast<std::size_t>(k - 1)], x))
            throw ErrorArchFis(fTexto(1870) + r.ruta() + "\n" + fTexto(1900) +
                               std::to_string(r.fLineasLeidas()) + ": " + fTexto(2100) + "\"" +
                               fCita(campos[static_cast<std::size_t>(k - 1)]) + "\".");
        v[static_cast<std::size_t>(k)] = x;
    }
    return v;
}

// A value of a whole-number field: a fraction, or a number beyond 16 bits, is refused.
std::int16_t fEntero(L& r, double v) {
    std::int16_t n = 0;
    const CampoEntero leido = fValorEntero(v, n);
    // The two refusals get different messages: 12.5 is told as a fraction, 40000 as a number that
    // does not fit in 16 bits.
    if (leido != CampoEntero::Entero)
        throw ErrorArchFis(fTexto(1870) + r.ruta() + "\n" + fTexto(1900) + std::to_string(r.fLineasLeidas()) + ": " +
                           (leido == CampoEntero::Fraccion
                                ? fEsperabaEntero(fFormaGeneral(v))
                                : fTexto(2109) + fFormaGeneral(v) + fTexto(2107) + "16" + fTexto(2108)) +
                           ".");
    return n;
}

// The message names the last line read, so this must be called before the next one is taken from
// the reader.
[[noreturn]] void pFallarLinea(L& r, const std::string& detalle) {
    throw ErrorArchFis(fTexto(1870) + r.ruta() + "\n" + fTexto(1900) + std::to_string(r.fLineasLeidas()) + ": " +
                       detalle + ".");
}

std::int16_t fEnteroLinea(L& r) { return fEntero(r, fFila(r, 1)[1]); }

void pMensual(L& r, tMeses& destino) {
    const auto v = fFila(r, kMeses);
    for (long p = 1; p <= kMeses; ++p) destino[p] = v[static_cast<std::size_t>(p)];
}

// The levels before the first one of exactly 100.
std::int16_t fNivelesAntesDe100(const ArregloFijo<double, kNivelesUso>& porc) {
    // 80, 95, 100 gives 2, and a first level of 100 gives 0. The last place of the array is not
    // looked at, so with no 100 before it the answer is kNivelesUso - 1.
    std::int16_t n = 0;
    for (long i = 1; i <= kNivelesUso - 1 && porc[i] != 100; ++i) ++n;
    return n;
}

// Tells and returns, unlike pFallarLinea: the read goes on with the value as it stands.
void pProblemaEnLinea(L& r, const char* porque) {
    fMensaje("Problema en la línea " + fFormaConSigno(static_cast<std::int64_t>(r.fLineasLeidas())) + porque,
             Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

// A line "number name": the number and, after its separator, the name.
std::pair<std::int16_t, std::string> fNumeroYNombre(L& r) {
    const std::string linea = r.fLineaEntera();
    std::size_t i = 0;
    while (i < linea.size() && fEsBlanco(linea[i])) ++i;
    const std::size_t ini = i;
    while (i < linea.size() && !fEsBlanco(linea[i])) ++i;
    double v = 0;
    // i equal to ini means that the line was blank, which is refused just like a first field that
    // is no number.
    if (i == ini || !fLeerDouble(linea.substr(ini, i - ini), v))
        pFallarLinea(r, fTexto(2181));
    std::string resto;
    if (r.tabulado()) {
        // In a file with TABs exactly one character is dropped after the number and the rest is
        // the name as written, leading blanks included. Otherwise the blanks are skipped and the
        // name is taken by its apostrophes.
        resto = i < linea.size() ? linea.substr(i + 1) : std::string();
    } else {
        while (i < linea.size() && fEsBlanco(linea[i])) ++i;
        resto = fNombreHastaUltimoApostrofo(linea.substr(i));
    }
    return {fEntero(r, v), resto};
}

// A series file named by the data file, by the series files' rule
// (`ReglaNombre::ComoEscrito`); found whatever its letter case when no file has the
// name exactly, and named when it finds more than one.
std::string fRutaSerie(const std::string& nombre) {
    return fRutaLeidaNombrada(nombre, gCarpetaCaso, ReglaNombre::ComoEscrito);
}

// Stores straight into the global counts, which pDimensionarElementosOpt and all the loaders rely
// on, so it must run before them. Undoing a partial header is left to the caller.
void pLeerCabecera(L& r) {
    r.fLineaEntera();  // version
    gTituloCaso = r.fNombre();
    gSubtituloCaso = r.fNombre();
    const auto l4 = fFila(r, 3);
    gParticionOpti[0] = fEntero(r, l4[1]);
    gParticionOpti[1] = fEntero(r, l4[2]);
    gAnioInicial = fEntero(r, l4[3]);
    // The partition the general definitions take, or none yet: no periods (and so
    // no years) is the horizon of a case whose general definitions were never
    // accepted, a new one or one converted from a simulation case of no years.
    const long juntos = gParticionOpti[0], periodos = gParticionOpti[1];
    if (!fParticionValida(juntos, periodos) && !(periodos == 0 && juntos >= 0))
        pFallarLinea(r, fTexto(1962) + "\"" + std::to_string(juntos) + " " + std::to_string(periodos) + "\"");
    // The cast cannot overflow: a valid partition gives at most 32767, and the other accepted case
    // has 0 periods. "10 5" gives 50 years and "10 0" gives none.
    gNumAnios = static_cast<std::int16_t>(juntos * periodos);
    const auto l5 = fFila(r, 4);
    for (long c = 1; c <= 4; ++c) gValoresControl[c] = fEntero(r, l5[static_cast<std::size_t>(c)]);
    const auto l6 = fFila(r, 6);
    std::int16_t* cuentas[] = {&gNumNudosModelo, &gNumEmbalses, &gNumAportaciones,
                               &gNumCondu1,      &gNumUsos,     &gNumRetornos};
    for (std::size_t c = 0; c < 6; ++c) {
        *cuentas[c] = fEntero(r, l6[c + 1]);
        if (*cuentas[c] < 0) pFallarLinea(r, fTexto(2251));
    }
    // Reservoir nodes are left out of this count: 12 model nodes with 3 reservoirs leave 9.
    gNumNudos = static_cast<std::int16_t>(gNumNudosModelo - gNumEmbalses);
    const auto l7 = fFila(r, 3);
    for (long k = 0; k <= 2; ++k) gCoefK[k] = l7[static_cast<std::size_t>(k + 1)];
}

// The line of each element's nodes, from element 1 of its class on: what the checks
// against the drawing name.
using LineasNudos = std::vector<long>;

// Mirrors pEscribirEmbalses line by line. `ultimo` comes in from the caller and goes on to the
// next loader, so the element list follows the order of the file.
void pLeerEmbalses(L& r, std::int16_t& ultimo, LineasNudos& lineasNudos) {
    for (long i = 1; i <= gNumEmbalses; ++i) {
        tEmbalse& e = gEmbalses[i];
        e.nombre = r.fNombre();
        pAgregarALista(ultimo, e.nombre, static_cast<std::int16_t>(i), 1);
        e.nudo = fEnteroLinea(r);
        // Another reservoir's node is refused; a node outside the model nodes (a data
        // file whose drawing draws no network node counts none) has no place in the
        // node table, and an own scheme's drawing is asked below.
        if (e.nudo >= 1 && e.nudo <= gNumNudosModelo)
            if (const std::string problema = fProblemaNudoEmbalse(e.nudo); !problema.empty())
                r.pFallarEn(r.fLineasLeidas(), fContextoEmbalse(i), problema);
        // Must be noted while the node's line is still the last one read. pComprobarNudosEmbalses
        // gets these numbers once the drawing has been read.
        lineasNudos.push_back(r.fLineasLeidas());
        pMensual(r, e.volMaxMes);
        pMensual(r, e.volMinMes);
        for (long fila = 2; fila <= 3; ++fila) {
            const auto v = fFila(r, kMaxPuntosCurva);
            for (long p = 1; p <= kMaxPuntosCurva; ++p) e.curva[p][fila] = v[static_cast<std::size_t>(p)];
        }
        pMensual(r, e.evaporacionMes);
        // Not held in the file but derived from the row: 2 as soon as one month differs from 0,
        // and 0 for a row of zeros.
        e.tipoPerdidas = 0;
        for (long p = 1; p <= kMeses; ++p)
            if (e.evaporacionMes[p] != 0) e.tipoPerdidas = 2;
        // A node outside the model nodes has been let through above, so the bounds must be tested
        // before it is used as an index.
        if (e.nudo >= 0 && e.nudo <= gEmbalseDeNudo.ultimo()) gEmbalseDeNudo[e.nudo] = static_cast<std::int16_t>(i);
        const auto v = fFila(r, 3);
        e.volInicial = v[1];
        // v[2] is the fixed 1 that the save puts between the volume and the priority.
        e.prioridad = fEntero(r, v[3]);
    }
}

void pLeerAportaciones(L& r, std::int16_t& ultimo) {
    // The first slots of gArchivosPrn belong to the reserved files; inflow i uses slot base + i,
    // as in the save.
    const long base = gAportacionesReservadas;
    for (long i = 1; i <= gNumAportaciones; ++i) {
        tAportacion& a = gAportaciones[i];
        a.nombre = r.fNombre();
        pAgregarALista(ultimo, a.nombre, static_cast<std::int16_t>(i), 7);
        const std::vector<std::string> campos = fCampos(r.fLineaEntera());
        if (campos.empty() || campos.size() > 2)
            pFallarLinea(r, fTexto(2252) + std::to_string(campos.size()));
        double v = 0;
        // Both fields are tried here, so that the conversions below need no test of their own.
        for (std::size_t k = 0; k < std::min<std::size_t>(campos.size(), 2); ++k)
            if (!fLeerDouble(campos[k], v)) pFallarLinea(r, fTexto(2100) + "\"" + fCita(campos[k]) + "\"");
        // The loop leaves v with the last field, so the first one has to be converted again.
        fLeerDouble(campos[0], v);
        a.nudoEntrada = fEntero(r, v);
        if (campos.size() >= 2) {
            fLeerDouble(campos[1], v);
            a.columnaArchivo = fEntero(r, v);
            // One positive column is enough to put the whole case in single-file mode.
            if (a.columnaArchivo > 0) gApoArchivoUnico = -1;
        }
        const std::string archivo = r.fNombre();
        gArchivosPrn[base + i] = fRutaSerie(archivo);
        // Keeps where the first series name was written, next to the path it led to. It has to
        // come before the factor is read, as that moves the line number on.
        if (i == 1) gOrigenSeries[1] = {r.ruta(), r.fLineasLeidas(), gArchivosPrn[base + 1], archivo};
        a.factor = fFila(r, 1)[1];
    }
    // The reverse of the save, which puts the single file in the first inflow's slot.
    if (gApoArchivoUnico == -1) gArchAportaciones = gArchivosPrn[base + 1];
}

void pLeerConductos(L& r, std::int16_t& ultimo, LineasNudos& lineasNudos) {
    // Starting from empty makes entry j - 1 the line of conduit j, which pComprobarNudosConductos
    // depends on.
    lineasNudos.clear();
    for (long j = 1; j <= gNumCondu1; ++j) {
        tCondu1& c = gCondu1[j];
        c.nombre = r.fNombre();
        pAgregarALista(ultimo, c.nombre, static_cast<std::int16_t>(j), 2);
        const auto v = fFila(r, 3);
        lineasNudos.push_back(r.fLineasLeidas());
        c.nudoInicial = fEntero(r, v[1]);
        c.nudoFinal = fEntero(r, v[2]);
        c.indCoste = fEntero(r, v[3]);
        pMensual(r, c.volMinMes);
        // The level line at the end of the record exists only if some month has a minimum volume.
        // The file has no flag for it, so this must follow the same rule as pEscribirConductos.
        c.conVmin = 0;
        for (long p = 1; p <= kMeses; ++p)
            if (c.volMinMes[p] > 0) c.conVmin = 1;
        pMensual(r, c.volMaxMes);
        // For any other value the file has no cost line, and reading one would take the priority
        // line in its place.
        if (c.indCoste == 2) {
            tMeses costes;
            pMensual(r, costes);
            for (long p = 1; p <= kMeses; ++p) gCostesMesCondu1(j, p) = costes[p];
        }
        const auto f = fFila(r, 3);
        c.prioridad = fEntero(r, f[1]);
        // f[2] is the fixed 1 of the save and is not kept.
        c.falloAdmisible = f[3];
        if (c.conVmin == 1) {
            const auto n = fFila(r, 3);
            for (long k = 1; k <= 3; ++k) c.porcNivel[k] = n[static_cast<std::size_t>(k)];
            // Closes the scale at 100 before the levels are counted. With 70, 90 and 100 in the
            // file, numNiveles becomes 2.
            c.porcNivel[gNumNivelesUso] = 100;
            c.numNiveles = fNivelesAntesDe100(c.porcNivel);
        }
    }
}

// Each demand's intake node line, by demand (from 1).
void pLeerUsos(L& r, std::int16_t& ultimo, LineasNudos& lineasToma) {
    lineasToma.clear();
    for (long d = 1; d <= gNumUsos; ++d) {
        tUso& u = gUsos[d];
        u.nombre = r.fNombre();
        pAgregarALista(ultimo, u.nombre, static_cast<std::int16_t>(d), 8);
        u.nudoTomaOpt = fEnteroLinea(r);
        lineasToma.push_back(r.fLineasLeidas());
        u.volAnualOpt = fFila(r, 1)[1];
        // A negative volume is told but does not stop the read, and the value stays in the table.
        if (u.volAnualOpt < 0) pProblemaEnLinea(r, ", porque el volumen anual no puede ser negativo.");
        tMeses porcentajes;
        pMensual(r, porcentajes);
        // The file holds percentages. They are kept as such, so that a demand of 0 does not lose
        // its distribution, and also turned into volumes: 25 % of 120 gives 30.
        for (long p = 1; p <= kMeses; ++p) {
            gDemandaMensual(d, p) = porcentajes[p];
            u.volMes[p] = u.volAnualOpt * porcentajes[p] / 100;
        }
        // Priority, return, return coefficient and a fixed 1.
        const auto v = fFila(r, 3, 4);
        u.prioridadOpt = fEntero(r, v[1]);
        u.retornoOpt = fEntero(r, v[2]);
        // 0 stands for a demand without a return. The returns themselves come later in the file,
        // but their count is known from the header, so the number can be checked here.
        if (u.retornoOpt < 0 || u.retornoOpt > gNumRetornos)
            pFallarLinea(r, fTexto(2253) + std::to_string(u.retornoOpt) + fTexto(2254));
        u.coefRetornoOpt = v[3];
        const auto n = fFila(r, 3);
        for (long k = 1; k <= 3; ++k) u.porcVolNivel[k] = n[static_cast<std::size_t>(k)];
        // One more than the levels before 100, unlike numNiveles of the conduits: 80, 95, 100
        // gives 3.
        u.numNivelesOpt = static_cast<std::int16_t>(1 + fNivelesAntesDe100(u.porcVolNivel));
        const auto c = fFila(r, 6);
        for (long k = 1; k <= 6; ++k) u.criteriosFallo[k] = c[static_cast<std::size_t>(k)];
    }
    for (long i = 1; i <= gNumRetornos; ++i) {
        gRetornos[i].nombre = r.fNombre();
        pAgregarALista(ultimo, gRetornos[i].nombre, static_cast<std::int16_t>(i), 13);
        gRetornos[i].nudoEntrega = fEnteroLinea(r);
    }
}

// A demand's intake node is a node of the case, or 0 for a demand not yet joined (the
// save writes one placed and left unjoined so): one below 0 or beyond the case's
// nodes (those the file counts, or the drawn network nodes of a scheme of the
// program's own, as a conduit's ends) is told with the file and its line, and read on.
void pAvisarNudosToma(const std::string& ruta, const LineasNudos& lineasToma) {
    // With an own scheme the larger of the two counts is the limit, which is why the caller runs
    // this after the drawing section has been read.
    const long nudos = gEsquemaPropio == "SI" ? std::max<long>(gNumNudosRed, gNumNudosModelo) : gNumNudosModelo;
    for (long d = 1; d <= gNumUsos && d <= static_cast<long>(lineasToma.size()); ++d) {
        const std::int16_t n = gUsos[d].nudoTomaOpt;
        if (n >= 0 && n <= nudos) continue;
        fMensaje(fTextoCon(3671, {ruta, std::to_string(lineasToma[static_cast<std::size_t>(d - 1)]), gUsos[d].nombre,
                                  std::to_string(n), std::to_string(nudos)}),
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    }
}

// A scheme of the program's own joins each drawn conduit to network nodes of its
// drawing (the save writes them from the drawn line): a conduit on another node
// would be given the drawn line's nodes without a word. (An imported scheme's data
// may name its final nodes otherwise; the import places them.)
void pComprobarNudosConductos(const std::string& ruta, const LineasNudos& lineasNudos) {
    const long nudos = std::max<long>(gNumNudosRed, gNumNudosModelo);
    std::vector<bool> dibujado(lineasNudos.size() + 1, false);
    // Marks the conduits that have a line in the drawing. The range test matters because the
    // number comes from the drawing and is used as an index.
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == 1 && gNroLineaEnClase[i] >= 1 && gNroLineaEnClase[i] <= static_cast<long>(lineasNudos.size()))
            dibujado[static_cast<std::size_t>(gNroLineaEnClase[i])] = true;
    for (long j = 1; j <= gNumCondu1 && j <= static_cast<long>(lineasNudos.size()); ++j) {
        const tCondu1& c = gCondu1[j];
        // A conduit with no drawn line is not judged here, whatever its nodes are.
        if (!dibujado[static_cast<std::size_t>(j)]) continue;
        if (c.nudoInicial >= 1 && c.nudoInicial <= nudos && c.nudoFinal >= 1 && c.nudoFinal <= nudos) continue;
        // The first conduit on a wrong node ends the read, while a wrong intake node is only told
        // by pAvisarNudosToma.
        throw ErrorArchFis(fTexto(1870) + ruta + "\n" + fTexto(1900) +
                           std::to_string(lineasNudos[static_cast<std::size_t>(j - 1)]) + ": " + fTexto(2302) +
                           std::to_string(j) + fTexto(2303) + std::to_string(c.nudoInicial) + fTexto(2304) +
                           std::to_string(c.nudoFinal) + fTexto(2318) +
                           std::to_string(nudos) + ".");
    }
}

// The layout of the records of "DatAdi.txt", checked line by line before a record
// is read: a line with a value less, or a line written twice, would otherwise shift
// every later record into the wrong one.
class DisposicionDatAdi {
public:
    DisposicionDatAdi(const std::vector<std::string>& lineas, const std::string& ruta, bool tabulado)
        : lineas_(lineas), ruta_(ruta), tabulado_(tabulado) {}

    // The use record that starts at line index `i`: its header and three value lines.
    void pUso(long i) {
        // Names the kind of record in every message of pFallar, so it has to be set before the
        // first check.
        que_ = fTexto(2143);
        pCabecera(i, gNumUsos);
        pNumeros(i + 1, 7);
        pNumeros(i + 2, 2);
        pNumeros(i + 3, 3);
    }
    // The aquifer record that starts at line index `i`; answers the index after it.
    long fAcuifero(long i) {
        que_ = fTexto(2139);
        pCabecera(i, gNumAcuiferos);
        const long tipo = fEntero(i + 1, fTexto(2319));
        // The parameter lines begin after the header and the type. From here each case must pass
        // over as many lines as pLeerModeloAcuifero reads, since pLeerDatAdi compares the two.
        long k = i + 2;
        // Types above 100 have a single line of parameters, which holds a name.
        if (tipo > 100) {
            pNombre(k, fTexto(2320));
            return k + 1;
        }
        switch (tipo) {
        case 1: {
            // The counts on this line give the length of the rest: two values, two rows of cells,
            // then a name and a row for each action and each outflow. With 4 cells, 2 actions and
            // 1 outflow the block takes 1 + 1 + 2 + 6 = 10 lines. k stays on the last line
            // checked, hence the k + 1 at the end.
            const auto cuentas = fNumeros(k, 3);
            const long celdas = fCuenta(k, cuentas[0], 32767, fTexto(2259));
            const long acciones = fCuenta(k, cuentas[1], kDimAcuiferoA, fTexto(2260));
            const long salidas = fCuenta(k, cuentas[2], kDimAcuiferoB, fTexto(2261));
            pNumeros(++k, 2);
            pNumeros(++k, celdas);
            pNumeros(++k, celdas);
            for (long s = 0; s < acciones + salidas; ++s) {
                pNombre(++k, fTexto(2322));
                pNumeros(++k, celdas);
            }
            return k + 1;
        }
        case 2: pNumeros(k, 2); pNumeros(k + 1, 2); return k + 2;
        case 3: pNumeros(k, 2); pNumeros(k + 1, 2); pNumeros(k + 2, 12); return k + 3;
        case 4: pNumeros(k, 2); pNumeros(k + 1, 1); pNumeros(k + 2, 12); return k + 3;
        // Only the presence of four lines is checked; their contents are left to the reader of the
        // model.
        case 5: pHay(k + 3); return k + 4;
        case 6: {
            // The block has four lines and three more per group, this one included. For 2 groups
            // the last is k + 9 and the next record starts at k + 10.
            const long grupos = fCuenta(k, fNumeros(k, 1)[0], 32767, fTexto(2321));
            pHay(k + 3 + 3 * grupos);
            return k + 4 + 3 * grupos;
        }
        case 7: {
            // The second value of the line: fNumeros counts from 0, whereas fFila counts from 1.
            // With 2 actions the block takes 4 + 2 * 2 = 8 lines.
            const long acciones = fCuenta(k, fNumeros(k, 2)[1], kDimAcuiferoA, fTexto(2260));
            pNumeros(++k, 2);
            pNumeros(++k, 2);
            pNumeros(++k, 2);
            for (long s = 0; s < acciones; ++s) {
                pNombre(++k, fTexto(2323));
                pNumeros(++k, 2);
            }
            return k + 1;
        }
        case 11:
            pNumeros(k, 2);
            // The evaporation row may carry two values more.
            if (fCampos(fLinea(k + 1)).size() != 14) pNumeros(k + 1, 12);
            else pNumeros(k + 1, 14);
            pNumeros(k + 2, 3);
            pNumeros(k + 3, 12);
            return k + 4;
        default:
            return k;  // no parameter lines
        }
    }
    // Nothing but blank lines from line index `i` to the end.
    void pFin(long i) {
        que_ = fTexto(2163);
        for (long k = i; k < static_cast<long>(lineas_.size()); ++k)
            if (!fCampos(lineas_[static_cast<std::size_t>(k)]).empty())
                pFallar(k, fTexto(2324));
    }

private:
    [[noreturn]] void pFallar(long i, const std::string& detalle) const {
        throw ErrorArchFis(fTexto(1870) + ruta_ + "\n" + fTexto(1900) + std::to_string(i + 1) + " (" + que_ + "): " +
                           detalle + ".");
    }
    const std::string& fLinea(long i) const {
        // Every check reaches its line through here, so a file that ends too soon is reported at
        // the first line it lacks.
        if (i >= static_cast<long>(lineas_.size())) pFallar(i, fTexto(2101));
        return lineas_[static_cast<std::size_t>(i)];
    }
    // Called for its refusal alone: it throws when the line does not exist.
    void pHay(long i) const { fLinea(i); }
    std::vector<double> fNumeros(long i, long n) const {
        const auto campos = fCampos(fLinea(i));
        if (static_cast<long>(campos.size()) != n)
            pFallar(i, fTexto(2103) + std::to_string(n) + fTexto(2169) + std::to_string(campos.size()));
        std::vector<double> v;
        for (const auto& c : campos) {
            double x = 0;
            if (!fLeerDouble(c, x)) pFallar(i, fTexto(2100) + "\"" + fCita(c) + "\"");
            v.push_back(x);
        }
        return v;
    }
    // Checks the count and that each value is a number, then drops them; the values kept are those
    // pLeerDatAdi reads afterwards.
    void pNumeros(long i, long n) const { fNumeros(i, n); }
    long fEntero(long i, const std::string& que) const {
        const double v = fNumeros(i, 1)[0];
        std::int16_t n = 0;
        if (fValorEntero(v, n) != CampoEntero::Entero)
            pFallar(i, fTexto(2102) + que + fTexto(2325) + fFormaGeneral(v));
        return n;
    }
    long fCuenta(long i, double v, long maximo, const std::string& que) const {
        long n = 0;
        // Only the fraction is settled here. A whole number too large for the type is caught by
        // the range test below, which looks at v and not at n.
        if (fValorEntero(v, n) == CampoEntero::Fraccion) pFallar(i, fEsperabaEntero(fFormaGeneral(v)));
        // Written as a negated range so that a value that compares false with everything, such as
        // NaN, is refused too.
        if (!(v >= 0 && v <= maximo))
            pFallar(i, fTexto(2263) + que + " " + fFormaGeneral(v) + fTexto(2110) +
                           std::to_string(maximo));
        return n;
    }
    // A name line: between apostrophes unless the file is written with TABs.
    void pNombre(long i, const std::string& que) const {
        const std::string t = fRecortar(fLinea(i), " \t");
        // Either kind of quote will do if both ends match. The length test keeps a lone quote from
        // counting as its own pair.
        if (!tabulado_ && (t.size() < 2 || (t.front() != '\'' && t.front() != '"') || t.back() != t.front()))
            pFallar(i, fTexto(2102) + que + fTexto(2293));
    }
    // "number 'name'": the record's number (1 to `maximo`) and its name in quotes.
    void pCabecera(long i, long maximo) const {
        const std::string t = fRecortar(fLinea(i), " \t");
        const auto campos = fCampos(t);
        double v = 0;
        if (campos.empty() || !fLeerDouble(campos[0], v))
            pFallar(i, fTexto(2326) + que_ + fTexto(2327));
        // Only the range is tested here. A number such as 1.5 passes and is refused by fEntero
        // when fNumeroYNombre reads the same line.
        if (!(v >= 1 && v <= maximo)) pFallar(i, fTexto(2129) + que_ + " " + fFormaGeneral(v) + fTexto(2328));
        if (tabulado_) return;
        // t has been trimmed, so its first field starts at position 0 and the length of that field
        // is where the name part begins.
        const std::string resto = fRecortar(t.substr(campos[0].size()), " \t");
        if (resto.size() < 2 || resto.front() != '\'' || resto.back() != '\'')
            pFallar(i, fTexto(2329) + que_ + fTexto(2293));
    }

    // The lines and the path are held by reference, so both must outlive the object.
    const std::vector<std::string>& lineas_;
    const std::string& ruta_;
    bool tabulado_;
    std::string que_;
};

// Two views of the same text move in step: the layout checks a record ahead, and the reader then
// takes it. fLineasLeidas serves as the index of the next line, since after 9 lines read that line
// has index 9.
void pLeerDatAdi(L& r, std::int16_t& ultimo, const std::vector<std::string>& lineasDatAdi) {
    const long totalLineas = static_cast<long>(lineasDatAdi.size());
    DisposicionDatAdi disposicion(lineasDatAdi, r.ruta(), r.tabulado());
    // The header repeats that of the data file, which has already been read, so its five lines are
    // passed over.
    for (int k = 0; k < 5; ++k) r.fLineaEntera();
    const auto cab = fFila(r, 2);
    const std::int16_t acuiferos = fEntero(r, cab[1]);
    const std::int16_t listados = fEntero(r, cab[2]);
    if (acuiferos < 0 || listados < 0) pFallarLinea(r, fTexto(2330));
    // The least the records can take: two lines per aquifer and four per demand. 3 aquifers and 2
    // demands need 14. It is tested before gAcuiferos is sized by the count.
    if (2L * acuiferos + 4L * listados > totalLineas - r.fLineasLeidas())
        pFallarLinea(r, fTexto(2331));
    gNumAcuiferos = acuiferos;
    gAcuiferos.redim(gNumAcuiferos);
    gNumUsosConRecarga = 0;
    gNumUsosConBombeo = 0;
    // Demands without a record must not keep links from before. coefRetornoOpt is not cleared, so
    // it keeps the value pLeerUsos has just read.
    for (long d = 1; d <= gNumUsos; ++d) {
        tUso& u = gUsos[d];
        u.acuiferoRecarga = u.accionRecarga = u.acuiferoBombeo = u.accionBombeo = u.parametroBombeo = 0;
        u.umbralBombeo = u.volMaxBombeo = 0;
        u.indiceAdicional = 0;
        u.valorAdicional1 = u.valorAdicional2 = 0;
    }
    // 0 means no aquifer. The upper bound is gNumAcuiferos, so that count must be set before the
    // first demand is read.
    auto fAcuifero = [&](double v) {
        const std::int16_t a = fEntero(r, v);
        if (a < 0 || a > gNumAcuiferos) pFallarLinea(r, fTexto(2332) + std::to_string(a) + fTexto(2328));
        return a;
    };
    for (long k = 1; k <= listados; ++k) {
        disposicion.pUso(r.fLineasLeidas());
        const auto [d, nombre] = fNumeroYNombre(r);
        if (d < 1 || d > gNumUsos) pFallarLinea(r, fTexto(2333) + std::to_string(d) + fTexto(2328));
        tUso& u = gUsos[d];
        const auto v = fFila(r, 7);
        u.acuiferoRecarga = fAcuifero(v[1]);
        u.accionRecarga = fEntero(r, v[2]);
        u.acuiferoBombeo = fAcuifero(v[3]);
        u.accionBombeo = fEntero(r, v[4]);
        u.parametroBombeo = fEntero(r, v[5]);
        u.umbralBombeo = v[6];
        u.volMaxBombeo = v[7];
        // Each link adds its own entry, so a demand tied to aquifers both ways appears twice more
        // in the list, besides the entry made by pLeerUsos.
        if (u.acuiferoRecarga != 0) {
            ++gNumUsosConRecarga;
            pAgregarALista(ultimo, std::string(), d, 800);
        }
        if (u.acuiferoBombeo != 0) {
            ++gNumUsosConBombeo;
            pAgregarALista(ultimo, std::string(), d, 14);
        }
        const auto c = fFila(r, 2);
        // Replaces the coefficient that pLeerUsos took from the data file.
        u.coefRetornoOpt = c[1];
        u.coefAdicional = c[2];
        const auto a = fFila(r, 3);
        u.indiceAdicional = fEntero(r, a[1]);
        u.valorAdicional1 = a[2];
        u.valorAdicional2 = a[3];
    }
    for (long k = 1; k <= gNumAcuiferos; ++k) {
        const long fin = disposicion.fAcuifero(r.fLineasLeidas());
        const auto [a, nombre] = fNumeroYNombre(r);
        if (a < 1 || a > gNumAcuiferos) pFallarLinea(r, fTexto(2332) + std::to_string(a) + fTexto(2328));
        r.pContexto(fTexto(2255) + std::to_string(a));
        // The record goes to the aquifer it names, not to the k-th one, so the records need not be
        // in order.
        tAcuifero& q = gAcuiferos[a];
        q.tipo = fEnteroLinea(r);
        q.nombre = nombre;
        pAgregarALista(ultimo, q.nombre, a, 11);
        pLeerModeloAcuifero(r, q, true);
        r.pContexto(std::string());
        // The lines consumed must be those the layout foresaw. A new aquifer type has to be added
        // both to fAcuifero of the layout and to pLeerModeloAcuifero, or the read stops here.
        if (r.fLineasLeidas() != fin) pFallarLinea(r, fTexto(2334));
    }
    disposicion.pFin(r.fLineasLeidas());
}

L fLector(std::string_view bytes, const std::string& ruta) {
    std::vector<std::string> lineas = fPartirLineas(bytes);
    // Converted once for the whole file, names included, and pNombresSinConversion is set on the
    // reader below.
    for (auto& l : lineas) l = fDe1252(l);
    // The line of the horizon tells the separator the file was written with.
    const bool tabulado = lineas.size() > 3 && lineas[3].find('\t') != std::string::npos;
    L r(std::move(lineas), tabulado, ruta);
    r.pNombresSinConversion();
    return r;
}

// The optimisation data file: read against its layout.
L fLectorDatos(std::string_view bytes, const std::string& ruta) {
    L r = fLector(bytes, ruta);
    // Only the data file is read this way. "DatAdi.txt" has its layout checked by
    // DisposicionDatAdi and is opened with plain fLector.
    r.pEstricto();
    return r;
}

}  // namespace

// Sizes every table by the counts of the header, so it must run after pLeerCabecera and before the
// first loader stores an element.
void pDimensionarElementosOpt() {
    long lista = static_cast<long>(gNumEmbalses) + gNumAportaciones + gNumCondu1 + gNumUsos + gNumRetornos +
                 gNumUsosConRecarga + gNumUsosConBombeo + gNumAcuiferos;
    // The sum is made in long and capped, since it may exceed the 16 bits of gNumElemLista.
    gNumElemLista = static_cast<std::int16_t>(std::min<long>(lista, 32767));
    gListaElementos.redim(gNumElemLista);
    gEmbalses.redim(gNumEmbalses);
    gCondu1.redim(gNumCondu1);
    gUsos.redim(gNumUsos);
    gAportaciones.redim(gNumAportaciones);
    gRetornos.redim(gNumRetornos);
    gCostesMesCondu1.redim(gNumCondu1, kMeses);
    // One column more than the months, the same width pEscribirUsos asks for.
    gDemandaMensual.redim(gNumUsos, kMeses + 1);
    gNombresNudosModelo.redim(gNumNudosModelo);
    gNombresNudos.redim(gNumNudosModelo);
    gEmbalseDeNudo.redim(gNumNudosModelo);
    pNombresPeriodos();
}

// `linea` is both input and output: it ends up equal to the cleaned name.
void pLimpiarNombreOpt(std::string& linea, std::string& nombre) {
    nombre = fNombreHastaUltimoApostrofo(linea);
    linea = nombre;
}

namespace {
template <class T, class F>
long fSeparar(std::string& linea, std::int16_t n, Arreglo<T>& destino, F convertir) {
    // The blank is added to the caller's own string and stays there after the call.
    linea += ' ';
    const auto campos = fCampos(linea);
    long k = 0;
    // Stops at the first limit reached: n, the fields of the line, or the end of the destination.
    // With n = 5 and three fields it fills places 1 to 3 and answers 3; the places after them are
    // not touched.
    for (; k < n && k < static_cast<long>(campos.size()) && k + 1 <= destino.ultimo(); ++k)
        destino[k + 1] = convertir(campos[static_cast<std::size_t>(k)]);
    return k;
}
}  // namespace

long pSepararPorBlancosOpt(std::string& linea, std::int16_t n, Arreglo<double>& destino) {
    return fSeparar(linea, n, destino, [](const std::string& s) { return fVal(s); });
}

long pSepararPorBlancosOpt(std::string& linea, std::int16_t n, Arreglo<std::string>& destino) {
    return fSeparar(linea, n, destino, [](const std::string& s) { return s; });
}

void pDosAAcentosOpt() { pAcentosADos(); }

// Parses both files from bytes already in memory. A null `datAdi` means that the case has no such
// file, and gConDatAdi is set to match. On false the tables copied at the start are back in place.
bool fLeerArchOptDeBytes(std::string_view datos, const std::string& rutaDatos, const std::string_view* datAdi,
                         const std::string& rutaDatAdi) {
    // A read that fails leaves every table as it was.
    const TablasCaso casoAntes = gTablasCaso;
    const TablasDibujo dibujoAntes = gTablasDibujo;
    const TablasDibujoEsquema esquemaAntes = gTablasDibujoEsquema;
    const TablasOpt optAntes = gTablasOpt;
    const TablasPeriodos periodosAntes = gTablasPeriodos;
    const std::int16_t idiomaAntes = gIdioma;
    // The message arrives already composed, so restoring the tables first does not affect it. An
    // empty one restores without telling anything, as when fLeerSeccionDibujo answers false.
    auto fFallo = [&](const std::string& mensaje) {
        gTablasCaso = casoAntes;
        gTablasDibujo = dibujoAntes;
        gTablasDibujoEsquema = esquemaAntes;
        gTablasOpt = optAntes;
        gTablasPeriodos = periodosAntes;
        gIdioma = idiomaAntes;
        if (!mensaje.empty()) fMensaje(mensaje, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    };
    // Nothing has been changed yet, so this can leave without going through fFallo.
    if (gPeriodosAnio != 12) {
        fMensaje(fTexto(1590), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // Declared outside the try block because the handler for ErrorIndice needs its line number.
    L r = fLectorDatos(datos, rutaDatos);
    const long totalLineas = static_cast<long>(fPartirLineas(datos).size());
    std::int16_t ultimo = 0;
    try {
        // Without a "DatAdi.txt" nothing further on sets these counts, and those of the previous
        // case would remain.
        gNumUsosConRecarga = gNumUsosConBombeo = 0;
        gNumAcuiferos = 0;
        gConDatAdi = datAdi != nullptr;
        pLeerCabecera(r);
        if (gNumAportaciones > 18 - gAportacionesReservadas)
            return fFallo("Demasiadas aportaciones\n" + rutaDatos + "\n" + fTexto(1900) + "6");
        // Every element needs its lines: a count the file cannot hold is refused
        // before anything is sized by it.
        const long necesarias =
            8L * gNumEmbalses + 4L * gNumAportaciones + 5L * gNumCondu1 + 7L * gNumUsos + 2L * gNumRetornos;
        // The factors are the fewest lines of each element; a conduit may take up to two more. 2
        // reservoirs, 1 inflow, 3 conduits, 2 demands and 1 return need 16 + 4 + 15 + 14 + 2 = 51
        // lines.
        if (necesarias > totalLineas - r.fLineasLeidas())
            pFallarLinea(r, fTexto(2335));
        pDimensionarElementosOpt();
        LineasNudos lineasEmbalses;
        pLeerEmbalses(r, ultimo, lineasEmbalses);
        gLineasNudoEmbalse = lineasEmbalses;
        pLeerAportaciones(r, ultimo);
        LineasNudos lineasNudos;
        pLeerConductos(r, ultimo, lineasNudos);
        LineasNudos lineasToma;
        pLeerUsos(r, ultimo, lineasToma);
        if (gEsquemaPropio == "SI" && !fLeerSeccionDibujo(r)) return fFallo(std::string());
        // These checks compare nodes with the drawing, so they wait until its section has been
        // read. The line numbers gathered by the loaders let them point back to the data.
        if (gEsquemaPropio == "SI") {
            pComprobarNudosEmbalses(r, lineasEmbalses, idiomaAntes);
            pComprobarNudosConductos(rutaDatos, lineasNudos);
        }
        pAvisarNudosToma(rutaDatos, lineasToma);
        // Comes after pLeerUsos because its records complete demands that are already in gUsos.
        if (datAdi) {
            L a = fLector(*datAdi, rutaDatAdi);
            pLeerDatAdi(a, ultimo, fPartirLineas(*datAdi));
        }
    } catch (const ErrorArchFis& e) {
        return fFallo(e.what());
    } catch (const ErrorIndice& e) {
        return fFallo(fTexto(1870) + rutaDatos + "\n" + fTexto(1900) + std::to_string(r.fLineasLeidas()) +
                      ": " + e.what());
    }
    // The entries really added take the place of the estimate the list was sized with.
    gNumElemLista = ultimo;
    pDosAAcentosOpt();
    return true;
}

// Both files are loaded whole before anything is parsed. A case without "DatAdi.txt" is normal,
// but one that exists and cannot be read refuses the case.
bool pLeerArchOpt() {
    std::string datos;
    if (gArchFisico.empty() || !fExisteArchivo(gArchFisico) || !fLeerBytes(gArchFisico, datos)) {
        fMensaje(fTexto(1557) + gArchFisico, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    const std::string rutaDatAdi = fRutaEnCarpeta(gCarpetaCaso, "DatAdi.txt");
    std::string adicional;
    const bool hayDatAdi = fExisteArchivo(rutaDatAdi);
    if (hayDatAdi && !fLeerBytes(rutaDatAdi, adicional)) {
        fMensaje(fTexto(1557) + rutaDatAdi, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // Only a view, so `adicional` must stay alive and unchanged during the call. A file that
    // exists but is empty is still passed on, unlike a missing one.
    const std::string_view vista(adicional);
    if (!fLeerArchOptDeBytes(datos, gArchFisico, hayDatAdi ? &vista : nullptr, rutaDatAdi)) return false;
    if (gApoArchivoUnico == -1) {
        // The models read the whole inflow file: one out of its layout is refused
        // here, with its line and the layout it must have, not later as a network
        // problem. A missing one is told by the names reader.
        const std::string apo = fRutaLeida(gArchAportaciones, gCarpetaCaso, ReglaNombre::ComoEscrito);
        if (fExisteArchivo(apo)) {
            // The layout expected depends on the years and the starting year and month, so this
            // can only be asked once the header has been read.
            const std::string rechazo = fRechazoApoOptimizacion(apo, gNumAnios, gAnioInicial, gMesInicial);
            if (!rechazo.empty()) {
                fMensaje(rechazo, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
                return false;
            }
        }
        pLeerNombresSeries();
    }
    return true;
}

}  // namespace velk
