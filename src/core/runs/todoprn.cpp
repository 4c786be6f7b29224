/*
 * Gathers the per-class result tables of a simulation or optimisation run into one tab-separated
 * text table, with a row for each period and a column for each series. A rebuild checks that the
 * tables it needs are there, reads them in entry order into a `Reunida`, copies that to 1-based
 * arrays and writes the result to the path in entry 30 of `gArchivosPrn`, so the entries must be
 * set beforehand. Alongside the columns it collects their groups, which replace the stored list
 * once the file has been written. The two direct writers take columns that are already gathered
 * and leave the stored groups alone.
 */
#include "core/runs/todoprn.h"

#include <ctime>
#include <functional>
#include <fmt/format.h>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/opciones.h"
#include "core/case/series.h"
#include "core/case/tablas.h"
#include "core/runs/columnas.h"
#include "core/runs/lectores.h"
#include "core/runs/resultados.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

namespace {

// While empty, the date line uses the system clock; a clock set here makes that line repeatable.
std::function<std::chrono::system_clock::time_point()> gRelojTodo;
// Replaced after a successful write, so a rebuild that stops keeps the groups of the file written
// before it.
std::vector<GrupoColumnas> gGruposEscritos;

// Pads on the left. A text already as wide as `ancho` comes back whole, so a large number widens
// its field rather than losing digits.
std::string fAlinear(const std::string& texto, std::size_t ancho) {
    return texto.size() >= ancho ? texto : std::string(ancho - texto.size(), ' ') + texto;
}

// A name made exactly 11 characters long.
std::string fNombre11(std::string n) {
    // One final TAB goes together with the blanks on either side of it, as it would otherwise add
    // a field to the names row.
    n = fRecortarDerecha(n, " ");
    if (!n.empty() && n.back() == '\t') n = fRecortarDerecha(n.substr(0, n.size() - 1), " ");
    std::string r;
    std::size_t i = 0, cuenta = 0;
    // Counts decoded characters, not bytes, so an accented letter takes one of the 11 places and
    // is not cut in two.
    while (i < n.size() && cuenta < 11) {
        pAgregarUtf8(r, fLeerUtf8(n, i));
        ++cuenta;
    }
    // `cuenta` stops at 11, so the unsigned subtraction cannot wrap; an empty name gives 11
    // blanks.
    return r + std::string(11 - cuenta, ' ');
}

// Local time. `tm_mon` starts at 0 and `tm_year` counts from 1900, so a `tm_year` of 124 is
// printed as 24.
std::string fFecha() {
    auto ahora = gRelojTodo ? gRelojTodo() : std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(ahora);
    std::tm tm{};
    localtime_r(&t, &tm);
    return fmt::format("Fecha y hora:  {:02d} / {:02d} / {:02d} - {:02d}:{:02d}", tm.tm_mday, tm.tm_mon + 1,
                       tm.tm_year % 100, tm.tm_hour, tm.tm_min);
}

// Builds and writes the table, showing a message with the path on failure. The rebuilds use the
// answer to decide whether to keep their new groups.
bool pEscribir(const std::string& ruta, const char* titulo, int regla, std::int32_t columnas,
               const Arreglo<std::string>& nombres, const Matriz<double>& valores) {
    if (fEscribirBytes(ruta, fA1252(fTextoTablaResultados(titulo, regla, columnas, nombres, valores)))) return true;
    fMensaje(fTexto(1415) + fArchivoNoEscrito(ruta), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return false;
}

}  // namespace

// Stays in force until the next call; passing an empty function brings the system clock back.
void pUsarRelojTodoPRN(std::function<std::chrono::system_clock::time_point()> reloj) { gRelojTodo = std::move(reloj); }

// Eight lines come before the first data row: title, rule of asterisks, blank, date, counts,
// blank, names, blank. `nombres` and `valores` may be shorter than `columnas`; the gaps are filled
// so that each row keeps the same number of fields.
std::string fTextoTablaResultados(const std::string& titulo, int regla, std::int32_t columnas,
                                  const Arreglo<std::string>& nombres, const Matriz<double>& valores) {
    const long P = static_cast<long>(gNumAnios) * gPeriodosAnio;
    std::string s;
    auto linea = [&s](const std::string& l) { s += l + "\r\n"; };
    linea(titulo + fTexto(92) + gTituloCaso);
    linea(std::string(static_cast<std::size_t>(regla), '*'));
    linea("");
    linea(fFecha());
    linea("Nro de periodos: " + fAlinear(std::to_string(P), 5) + "    - Nro de columnas: " +
          fAlinear(std::to_string(columnas), 5));
    linea("");
    std::string fila = "periodo\t año\tmes";
    // A column without a name still gets its TAB and 11 blanks, keeping the names lined up with
    // the values below.
    for (long i = 1; i <= columnas; ++i) fila += "\t" + fNombre11(i <= nombres.ultimo() ? nombres[i] : "");
    linea(fila);
    // The readers pass over the line after the names row.
    linea("");
    // Runs on across the years while the month restarts: with 12 periods a year, year 2 month 3 is
    // period 15.
    long p = 0;
    for (long y = 1; y <= gNumAnios; ++y)
        for (long m = 1; m <= gPeriodosAnio; ++m) {
            ++p;
            fila = fAlinear(std::to_string(p), 6) + "\t" + fAlinear(std::to_string(y), 4) + "\t" +
                   fAlinear(std::to_string(m), 3);
            for (long i = 1; i <= columnas; ++i) {
                // A cell outside the table is written as 0.000, so no row comes out short.
                double v = (i <= valores.ultimo1() && p <= valores.ultimo2()) ? valores(i, p) : 0.0;
                fila += "\t" + fAlinear(fFormaFija(v, 3), 9);
            }
            linea(fila);
        }
    return s;
}

// A failed write is told by message only, as the caller gets no answer. The groups of the last
// rebuild stay as they were.
void pEscribirTodoPRNsim(const std::string& ruta, std::int32_t columnas, const Arreglo<std::string>& nombres,
                         const Matriz<double>& valores) {
    pEscribir(ruta, kTituloTodoSim, 54, columnas, nombres, valores);
}

// Same as the simulation writer, with the optimisation title and a rule of 59 asterisks.
void pEscribirTodoPRNopt(const std::string& ruta, std::int32_t columnas, const Arreglo<std::string>& nombres,
                         const Matriz<double>& valores) {
    pEscribir(ruta, kTituloTodoOpt, 59, columnas, nombres, valores);
}

namespace {

// The gathered table of one rebuild.
struct Reunida {
    // Must be set before the first `fNueva`, which sizes each column from it.
    long P;
    // Grows in step with `valores`: the same index gives a column's name and its values.
    std::vector<std::string> nombres;
    std::vector<std::vector<double>> valores;  // [column][period 1..P]
    // Set once a per-class table has been read; inflow columns alone leave it false. Without it a
    // rebuild does not overwrite an existing combined file.
    bool deTablas = false;
    // The groups of the columns, in order.
    std::vector<GrupoColumnas> grupos;

    // `n` columns of the layout's group taken from table `fuente` (the one with
    // `prefijo` where a table gives two groups).
    void pAgregarGrupo(const std::string& fuente, long n, const char* prefijo = nullptr) {
        // The groups have to add up to the columns in the same order, so a class without columns
        // adds none.
        if (n <= 0) return;
        for (GrupoColumnas g : fDisposicionColumnas())
            if (g.fuente == fuente && (!prefijo || g.prefijo == prefijo)) {
                // `g` is a copy, so the layout itself keeps its own element count.
                g.elementos = static_cast<std::int32_t>(n);
                grupos.push_back(std::move(g));
                return;
            }
        // A table the layout does not list still gets a group for its `n` columns, otherwise the
        // groups after it would be matched to the wrong columns.
        grupos.push_back({0, static_cast<std::int32_t>(n), "", fuente, false});
    }

    // Adds a column of zeros, with index 0 unused. An empty name becomes one with the column's
    // position: after four columns, the next is "Err_ 5". The reference holds only until the next
    // call, which may move the columns, so fill one before asking for another.
    std::vector<double>& fNueva(const std::string& nombre) {
        nombres.push_back(nombre.empty() ? fmt::format("Err_ {}", nombres.size() + 1) : nombre);
        valores.emplace_back(static_cast<std::size_t>(P) + 1, 0.0);
        return valores.back();
    }
    // Moves from the 0-based lists to the 1-based arrays the writer takes, resizing both.
    void pAEscribir(Arreglo<std::string>& n, Matriz<double>& v) const {
        const long c = static_cast<long>(nombres.size());
        n.redim(c);
        v.redim(c, P);
        for (long i = 1; i <= c; ++i) {
            n[i] = nombres[static_cast<std::size_t>(i - 1)];
            for (long p = 1; p <= P; ++p) v(i, p) = valores[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(p)];
        }
    }
};

// The period within the year of period p.
long fMes(long p) { return (p - 1) % gPeriodosAnio + 1; }

// The use's volume for the month that period falls in: with 12 periods a year, period 14 reads
// month 2. A use or month without data gives 0.
double fVolMesUso(long j, long p) {
    if (j > gUsos.ultimo()) return 0;
    long m = fMes(p);
    return m <= gUsos[j].volMes.ultimo() ? gUsos[j].volMes[m] : 0;
}

// An index past the end gives an empty name instead of an access out of bounds.
template <class T>
std::string fNombreDe(const Arreglo<T>& a, long j) {
    return j <= a.ultimo() ? a[j].nombre : std::string();
}

// Reads a per-class table whose names row holds `nombresCaso` names; false when it
// was refused or is missing (the rebuild stops).
bool fLeerTabla(const std::string& ruta, std::int32_t filas, std::int32_t& cuenta, Arreglo<std::string>& n,
                Matriz<double>& v, std::int16_t r, std::int16_t h, std::int32_t nombresCaso) {
    // `cuenta` goes by reference, so the reader may change it; the simulation rebuild then loops
    // to the count it gets back.
    return pLeerArchPRN(ruta, filas, cuenta, n, v, r, h, nombresCaso);
}

// The message of an inflow series file the rebuild cannot take.
void pAvisarAportaciones(const std::string& ruta) {
    fMensaje("Problema en la lectura de los datos de aportaciones en optimización.\r" + ruta,
             Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

// Reads the case's column inflow file from the case's first period. A file refused,
// missing or whose rows never reach that period is told and answers false.
bool fLeerAportesDelCaso(const std::string& ruta, long P, Matriz<double>& valores) {
    std::int32_t series = 0;
    Arreglo<std::string> nombres;
    std::int16_t inicio = 0;
    try {
        return pLeerAporColumnas(ruta, static_cast<std::int32_t>(P), series, nombres, valores, inicio, gMesInicial);
    } catch (const ErrorFormatoApo& error) {
        // The format error ends here as a message, so the rebuild sees a plain false and not an
        // exception.
        pAvisarArchivoRechazado(ruta, error.linea, error.what());
        return false;
    }
}

// The per-class tables of entries 3 to `hasta`, those of the classes the case has
// elements of (`conElementos`). A table that is not there stops the rebuild, named,
// when another table of the case is there: its columns would be missing and every
// later column would be charted as another class's. A table of the losses
// (`perdidas`: the infiltration, in optimisation the evaporation) is only passed
// over: the rebuild leaves out its columns, as the layout of the charts does, and
// `ausentes` gets its name. One whose file went away since the names were set is
// passed over the same way and its entry emptied. Answers whether the rebuild stops.
bool fFaltaTabla(long hasta, bool opti, const std::function<bool(long)>& conElementos,
                 const std::function<bool(long)>& perdidas, std::vector<std::string>& ausentes) {
    // This pass comes first because the next one looks only at the length of the entry. The
    // emptied entry also makes the rebuild's reading loop skip that table.
    for (long e = 3; e <= hasta; ++e)
        if (conElementos(e) && perdidas(e) && gArchivosPrn[e].size() > 4 && !fExisteArchivo(gArchivosPrn[e]))
            gArchivosPrn[e].clear();
    bool alguna = false;
    const char* falta = nullptr;
    for (long e = 3; e <= hasta; ++e) {
        if (!conElementos(e)) continue;
        // An entry counts as named when it is longer than 4 characters, so a bare ".prn" would
        // count as none. Only the first required table missing is kept for the message, but every
        // missing loss is listed.
        if (gArchivosPrn[e].size() > 4) alguna = true;
        else if (perdidas(e)) ausentes.emplace_back(fNombreTablaPrn(e, opti));
        else if (!falta) falta = fNombreTablaPrn(e, opti);
    }
    // With no table named at all the rebuild is not stopped here; its later test on the
    // destination decides. If entry 3 is named and a needed entry 5 is not, it stops and names
    // entry 5.
    if (!alguna || !falta) return false;
    fMensaje(fTexto(1557) + fRutaEnCarpeta(gCarpetaCaso, falta), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return true;
}

// The notice of the tables of the losses a rebuild left out, all in one message.
void pAvisarPerdidasAusentes(const std::vector<std::string>& ausentes) {
    if (ausentes.empty()) return;
    std::string lista;
    for (const auto& a : ausentes) lista += (lista.empty() ? "" : ", ") + a;
    fMensaje(fTextoCon(kTextoPerdidasAusentes, {lista}) + "\r" + gCarpetaCaso, Botones::Aceptar, Icono::Exclamacion,
             fTexto(1351));
}

}  // namespace

namespace {

// `anunciar` governs the success message alone; the other messages are shown either way.
bool fCrearTodoPRNsim(bool anunciar) {
    std::int32_t salidas = 0;
    // Counted afresh at each rebuild, because entry 16 expects one column for each of these
    // outlets.
    for (long a = 1; a <= gNumAcuiferos && a <= gAcuiferos.ultimo(); ++a) salidas += gAcuiferos[a].numSalidas;
    gTotalSalidasAcuiferos = static_cast<std::int16_t>(salidas);
    Reunida t{static_cast<long>(gNumAnios) * gPeriodosAnio, {}, {}, false, {}};
    const long P = t.P;
    struct Entrada {
        long cuenta;
        std::int16_t r, h;
    };
    // Gives the columns expected for an entry and the two arguments its reader takes. A count of 0
    // leaves the entry out of both the presence check and the reading, as with entry 20 unless
    // `gOpTomasGraf` is -1.
    auto entrada = [&](long e) -> Entrada {
        switch (e) {
        case 3: return {gNumEmbalses, 3, 0};
        case 4: return {gNumEmbalses, 0, 4};
        case 5: return {gNumCondu1, 2, 0};
        case 6: return {gNumCondu2, 2, 0};
        case 7: return {gNumCondu2, 0, 4};
        case 8: return {gNumCondu3, 2, 0};
        case 9: return {gNumCondu3, 0, 4};
        case 10: return {gNumCondu4, 2, 0};
        case 11: return {gNumCondu5, 0, 0};
        case 13: return {gNumUsos, 6, 0};
        case 14: return {gNumCentrales, 1, -1};
        case 15: return {gNumRecargas, 0, 0};
        case 16: return {gTotalSalidasAcuiferos, 0, 1};
        case 17: return {2L * gNumAcuiferos, 0, 1};
        case 18: return {gNumBombeos, 0, 0};
        case 19: return {gNumRetornos, 0, 0};
        case 20: return {gOpTomasGraf == -1 ? gTotalTomasUsos : 0, 1, 0};
        default: return {0, 0, 0};
        }
    };
    // (The losses: 4, 7 and 9; 12 is the inflow file.)
    std::vector<std::string> ausentes;
    // Done before anything is read, so a missing table stops the rebuild with the destination
    // untouched.
    if (fFaltaTabla(
            20, false, [&](long e) { return e != 12 && entrada(e).cuenta > 0; },
            [](long e) { return e == 4 || e == 7 || e == 9; }, ausentes))
        return false;
    // Entry order sets the order of columns and groups in the file, so the two must be added
    // together at each step.
    for (long e = 3; e <= 20; ++e) {
        const std::string& ruta = gArchivosPrn[e];
        if (ruta.size() <= 4) continue;
        if (e == 12) {
            Matriz<double> valores;
            if (!fLeerAportesDelCaso(ruta, P, valores)) return false;
            t.pAgregarGrupo("*apo", gNumAportaciones);
            for (long k = 1; k <= gNumAportaciones; ++k) {
                auto& col = t.fNueva(fNombreDe(gAportaciones, k));
                // The column has already been added and stays at zero, keeping the count equal to
                // that of the "*apo" group.
                if (k > gAportaciones.ultimo()) continue;
                const auto& a = gAportaciones[k];
                for (long p = 1; p <= P; ++p)
                    if (a.columnaArchivo >= 1 && a.columnaArchivo <= valores.ultimo1() && p <= valores.ultimo2())
                        col[static_cast<std::size_t>(p)] =
                            valores(a.columnaArchivo, p) * (gOpFactorApo == -1 ? a.factor : 1.0);
            }
            continue;
        }
        Entrada d = entrada(e);
        if (d.cuenta <= 0) continue;
        std::int32_t cuenta = static_cast<std::int32_t>(d.cuenta);
        // Entry 3 has one row more than the periods and entry 10 has two for each: with 24
        // periods, 25 and 48 rows.
        const std::int32_t filas = static_cast<std::int32_t>(e == 3 ? P + 1 : e == 10 ? 2 * P : P);
        Arreglo<std::string> n;
        Matriz<double> v;
        if (!fLeerTabla(ruta, filas, cuenta, n, v, d.r, d.h, static_cast<std::int32_t>(d.cuenta))) return false;
        if (cuenta > 0) t.deTablas = true;
        const std::string tabla = fNombreTablaPrn(e, false);
        if (e == 13) {
            t.pAgregarGrupo(tabla, 2L * cuenta);
        } else if (e == 17) {
            // The first half of the columns forms group "b" and the rest group "r": with 3
            // aquifers, columns 1 to 3 and 4 to 6.
            t.pAgregarGrupo(tabla, cuenta / 2, "b");
            t.pAgregarGrupo(tabla, cuenta - cuenta / 2, "r");
        } else {
            t.pAgregarGrupo(tabla, cuenta);
        }
        for (long j = 1; j <= cuenta; ++j) {
            // Turns a period into its row. Entry 3 skips its first row, so period 1 reads row 2;
            // entry 10 takes the odd rows, so periods 1, 2 and 3 read rows 1, 3 and 5.
            auto fila = [&](long k) {
                if (e == 3) return k + 1;
                if (e == 10) return 2 * k - 1;
                return k;
            };
            std::string nombre = n[j];
            // Entries 4, 7 and 9 take their names from the case's elements with an "f" in front,
            // not from the table's names row.
            if (e == 4) nombre = "f" + fNombreDe(gEmbalses, j);
            if (e == 7) nombre = "f" + fNombreDe(gCondu2, j);
            if (e == 9) nombre = "f" + fNombreDe(gCondu3, j);
            if (e == 17) {
                // Brings both halves back to the same aquifers: with 3 of them, column 5 gives (5
                // - 1) % 3 + 1 = 2, the second one with "r". The test for 0 avoids a division by
                // zero.
                long mitad = cuenta / 2, a = (j - 1) % (gNumAcuiferos > 0 ? gNumAcuiferos : 1) + 1;
                nombre = (j <= mitad ? "b" : "r") + fNombreDe(gAcuiferos, a);
            }
            if (e == 13) {
                // Each element gives two columns: "d" holds the table's value and "s" the month's
                // volume less that value, so a volume of 10 and a value of 3 give 7. "d" is filled
                // before "s" is added, since adding may move it.
                auto& dcol = t.fNueva("d" + fNombreDe(gUsos, j));
                for (long k = 1; k <= P; ++k) dcol[static_cast<std::size_t>(k)] = v(j, k);
                auto& scol = t.fNueva("s" + fNombreDe(gUsos, j));
                for (long k = 1; k <= P; ++k) scol[static_cast<std::size_t>(k)] = fVolMesUso(j, k) - v(j, k);
                continue;
            }
            auto& col = t.fNueva(nombre);
            for (long k = 1; k <= P; ++k) col[static_cast<std::size_t>(k)] = v(j, fila(k));
        }
    }
    const std::string& destino = gArchivosPrn[30];
    // An existing combined file is kept when no table was read, rather than replaced by one
    // without results.
    if (!destino.empty() && fExisteArchivo(destino) && !t.deTablas) {
        fMensaje("No se pudo actualizar el archivo TodoPRN.wri porque no se encontraron\r"
                 "  los archivos *.prn individuales en la carpeta de trabajo.",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    // Held back until now so that the notice appears only when there are results from which the
    // losses are missing.
    if (t.deTablas) pAvisarPerdidasAusentes(ausentes);
    Arreglo<std::string> n;
    Matriz<double> v;
    t.pAEscribir(n, v);
    if (!pEscribir(destino, kTituloTodoSim, 54, static_cast<std::int32_t>(n.ultimo()), n, v)) return false;
    gGruposEscritos = t.grupos;
    if (anunciar)
        fMensaje("El archivo TodoPRN.wri se ha actualizado exitosamente !", Botones::Aceptar, Icono::Informacion,
                 std::string());
    return true;
}

}  // namespace

bool pCrearTodoPRNsim() { return fCrearTodoPRNsim(true); }
bool pCrearTodoPRNsimSinAnuncio() { return fCrearTodoPRNsim(false); }

// Gathers the optimisation tables the same way, but with the inflows last. Entries up to
// `gAportacionesReservadas` are per-class tables; those above it are one file per inflow, unless a
// common file serves them all. Success is not announced.
bool pCrearTodoPRNopt() {
    Reunida t{static_cast<long>(gNumAnios) * gPeriodosAnio, {}, {}, false, {}};
    const long P = t.P;
    // Entry 9 has one column for each link of a use to an aquifer, so a use with both recharge and
    // pumping counts twice.
    std::int32_t conRecarga = 0, conBombeo = 0;
    for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j) {
        if (gUsos[j].acuiferoRecarga > 0) ++conRecarga;
        if (gUsos[j].acuiferoBombeo > 0) ++conBombeo;
    }
    // (6: the evaporation, which may be missing.)
    const auto conElementos = [&](long e) {
        // These conditions have to agree with the element counts in the reading loop below, or a
        // table would be demanded and then skipped, or the reverse.
        switch (e) {
        case 3: case 6: return gNumEmbalses > 0;
        case 4: return gNumUsos > 0;
        case 5: return gNumCondu1 > 0;
        case 7: return gNumRetornos > 0;
        case 8: return gNumAcuiferos > 0;
        case 9: return conRecarga + conBombeo > 0;
        default: return false;
        }
    };
    std::vector<std::string> ausentes;
    if (fFaltaTabla(9, true, conElementos, [](long e) { return e == 6; }, ausentes)) return false;
    const long reservadas = gAportacionesReservadas;
    // The inflow columns follow every per-class column.
    std::vector<std::pair<std::string, std::vector<double>>> aportes(
        static_cast<std::size_t>(std::max<long>(0, gNumAportaciones)),
        {std::string(), std::vector<double>(static_cast<std::size_t>(P) + 1, 0.0)});
    // Inflows that read columns of one common series file: that file is read once in
    // its column layout and each inflow takes its own column.
    const bool comun = gApoArchivoUnico == -1;
    // Read before the per-class tables, but kept in `aportes` until they have all been added.
    if (comun && gArchAportaciones.size() > 4 && gNumAportaciones > 0) {
        Matriz<double> valores;
        if (!fLeerAportesDelCaso(gArchAportaciones, P, valores)) {
            // A missing file was named by the reader; the rebuild stops either way.
            if (!fExisteArchivo(gArchAportaciones)) pAvisarAportaciones(gArchAportaciones);
            return false;
        }
        for (long k = 1; k <= gNumAportaciones; ++k) {
            auto& [nombre, col] = aportes[static_cast<std::size_t>(k - 1)];
            nombre = fNombreDe(gAportaciones, k);
            if (k > gAportaciones.ultimo()) continue;
            const auto& a = gAportaciones[k];
            // An inflow whose column is not in the file keeps its name and a column of zeros.
            if (a.columnaArchivo < 1 || a.columnaArchivo > valores.ultimo1()) continue;
            for (long p = 1; p <= P && p <= valores.ultimo2(); ++p)
                col[static_cast<std::size_t>(p)] = valores(a.columnaArchivo, p) * a.factor;
        }
    }
    for (long e = 3; e <= 20; ++e) {
        const std::string& ruta = gArchivosPrn[e];
        if (ruta.size() <= 4) continue;
        // With 9 reserved entries, entry 12 belongs to inflow 3. Under a common file these entries
        // are passed over, as the columns are already filled; so are entries beyond the number of
        // inflows.
        if (e > reservadas) {
            if (comun) continue;
            long k = e - reservadas;
            if (k > gNumAportaciones) continue;
            std::int32_t n = 0, series = 0;
            Matriz<double> valores;
            bool leido = false;
            try {
                leido = pLeerAporTabla(ruta, n, series, valores, 0);
            } catch (const ErrorFormatoApo& error) {
                pAvisarArchivoRechazado(ruta, error.linea, error.what());
                return false;
            }
            // A file that is not there stops the rebuild: its column would be zeros.
            if (!leido) {
                pAvisarAportaciones(ruta);
                return false;
            }
            auto& [nombre, col] = aportes[static_cast<std::size_t>(k - 1)];
            nombre = fNombreDe(gAportaciones, k);
            double factor = k <= gAportaciones.ultimo() ? gAportaciones[k].factor : 1.0;
            // Stops at the shortest of the file, the case and the table; later periods stay 0.
            for (long p = 1; p <= n && p <= P && p <= valores.ultimo2(); ++p)
                col[static_cast<std::size_t>(p)] = valores(1, p) * factor;
            continue;
        }
        long elementos = 0;
        std::int16_t r = 0;
        switch (e) {
        case 3: elementos = gNumEmbalses, r = 1; break;
        case 4: elementos = gNumUsos, r = 1; break;
        case 5: elementos = gNumCondu1, r = 2; break;
        case 6: elementos = gNumEmbalses; break;
        case 7: elementos = gNumRetornos; break;
        case 8: elementos = 2L * gNumAcuiferos; break;
        case 9: elementos = conRecarga + conBombeo; break;
        default: break;
        }
        if (elementos <= 0) continue;
        // The values carry one column ahead of the elements, so element j is read from column j +
        // 1, while its name is at j in the names row.
        std::int32_t cuenta = static_cast<std::int32_t>(elementos + 1);
        Arreglo<std::string> n;
        Matriz<double> v;
        if (!fLeerTabla(ruta, static_cast<std::int32_t>(e == 3 ? P + 1 : P), cuenta, n, v, r, 0,
                        static_cast<std::int32_t>(elementos)))
            return false;
        t.deTablas = true;
        const std::string tabla = fNombreTablaPrn(e, true);
        if (e == 4) {
            t.pAgregarGrupo(tabla, 2 * elementos);
        } else if (e == 8) {
            t.pAgregarGrupo(tabla, elementos / 2, "b");
            t.pAgregarGrupo(tabla, elementos - elementos / 2, "r");
        } else {
            t.pAgregarGrupo(tabla, elementos);
        }
        for (long j = 1; j <= elementos; ++j) {
            const std::string nombre = j <= n.ultimo() ? n[j] : std::string();
            if (e == 4) {
                auto& dcol = t.fNueva("d" + nombre);
                for (long k = 1; k <= P; ++k) dcol[static_cast<std::size_t>(k)] = v(j + 1, k);
                auto& scol = t.fNueva("s" + nombre);
                // Same difference as in the simulation, month's volume less the table's value,
                // here with the column shifted by one.
                for (long k = 1; k <= P; ++k) scol[static_cast<std::size_t>(k)] = fVolMesUso(j, k) - v(j + 1, k);
                continue;
            }
            // Entries 3 and 6 both have a column for each reservoir; "Ev " tells the second set
            // apart. Entry 3 again starts from its second row.
            auto& col = t.fNueva(e == 6 ? "Ev " + nombre : nombre);
            for (long k = 1; k <= P; ++k) col[static_cast<std::size_t>(k)] = v(j + 1, e == 3 ? k + 1 : k);
        }
    }
    t.pAgregarGrupo("*apo", gNumAportaciones);
    for (auto& [nombre, col] : aportes) {
        // Added directly and not through `fNueva`, so an inflow that was never read keeps an empty
        // name and its zeros.
        t.nombres.push_back(nombre);
        t.valores.push_back(col);
    }
    const std::string& destino = gArchivosPrn[30];
    // Here the existing file is kept without a message; the caller learns of it from the answer
    // alone.
    if (!destino.empty() && fExisteArchivo(destino) && !t.deTablas) return false;
    if (t.deTablas) pAvisarPerdidasAusentes(ausentes);
    Arreglo<std::string> n;
    Matriz<double> v;
    t.pAEscribir(n, v);
    if (!pEscribir(destino, kTituloTodoOpt, 59, static_cast<std::int32_t>(n.ultimo()), n, v)) return false;
    gGruposEscritos = t.grupos;
    return true;
}

// Empty until a rebuild has written its file. The reference is to the stored list, so the next
// successful rebuild changes what it shows.
const std::vector<GrupoColumnas>& fGruposEscritos() { return gGruposEscritos; }

}  // namespace velk
