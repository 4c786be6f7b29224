/*
 * Lays the case tables out as worksheets through a Libro. pCrearExcel opens a Hoja for each sheet
 * it writes, which adds the sheet and its title row, and then writes each element as a chain of
 * calls starting with `fila`. Each cell written moves one column to the right, so the order of a
 * chain must match the order of the titles. fCrearExcel chooses the path, has the workbook filled
 * and closes it; the result of closing decides its answer.
 */
#include "core/exchange/excel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"

namespace velk {
namespace {

// Titles and monthly values both take their count from here, so they cover the same columns, and a
// period count out of range is brought to the nearest limit.
int fPeriodos() { return std::clamp<int>(gPeriodosAnio, 0, static_cast<int>(kMaxPeriodosAnio)); }

// With 12 periods, "V. Obj." gives "V. Obj. 1" to "V. Obj. 12"; with none, the list is empty.
std::vector<std::string> fMensuales(const std::string& raiz) {
    std::vector<std::string> t;
    for (int m = 1; m <= fPeriodos(); ++m) t.push_back(raiz + " " + std::to_string(m));
    return t;
}

// The left list is taken by value, so `base` stays unchanged when several sheets extend it.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A write cursor over one sheet. The column is advanced before each write, so `col_` is the last
// column filled. It keeps a reference to the workbook, which must outlive it.
class Hoja {
public:
    Hoja(Libro& libro, std::string nombre, const std::vector<std::string>& titulos)
        : libro_(libro), nombre_(std::move(nombre)) {
        libro_.pAgregarHoja(nombre_);
        // Rows and columns count from 1, hence the + 1 on the index; row 1 belongs to the titles.
        for (std::size_t c = 0; c < titulos.size(); ++c) libro_.pTexto(nombre_, 1, static_cast<int>(c) + 1, titulos[c]);
    }
    // Starts the row of element i, with its number and name.
    Hoja& fila(long i, const std::string& nombre) {
        // Element 1 goes on row 2, below the titles. Resetting the column puts the number in
        // column 1 and the name in column 2, so the next call of the chain writes column 3.
        fila_ = static_cast<int>(i) + 1;
        col_ = 0;
        return entero(i).texto(nombre);
    }
    Hoja& entero(long v) {
        libro_.pEntero(nombre_, fila_, ++col_, v);
        return *this;
    }
    // Passes the value on unrounded, unlike numero3 and numero0.
    Hoja& doble(double v) {
        libro_.pDoble(nombre_, fila_, ++col_, v);
        return *this;
    }
    Hoja& texto(const std::string& v) {
        libro_.pTexto(nombre_, fila_, ++col_, v);
        return *this;
    }
    // A number with three decimals, and a whole number; the stored value is the one
    // shown (no "-0.000").
    Hoja& numero3(double v) {
        libro_.pNumero(nombre_, fila_, ++col_, fRedondeado(v, 1000), kFormato3);
        return *this;
    }
    Hoja& numero0(double v) {
        libro_.pNumero(nombre_, fila_, ++col_, fRedondeado(v, 1), kFormato0);
        return *this;
    }
    Hoja& meses(const tMeses& m) {
        for (int p = 1; p <= fPeriodos(); ++p) numero3(m[p]);
        return *this;
    }

private:
    // Scales, rounds to a whole number and scales back: 2.34567 becomes 2346 and then 2.346. A
    // value such as -0.0004 rounds to negative zero, which adding 0.0 turns into plain zero.
    // Infinities and NaN become 0. In the default rounding mode halves go to the even neighbour,
    // so 2.5 gives 2 at scale 1.
    static double fRedondeado(double v, double escala) {
        if (!std::isfinite(v)) return 0.0;
        return std::nearbyint(v * escala) / escala + 0.0;
    }

    Libro& libro_;
    std::string nombre_;
    int fila_ = 1;
    int col_ = 0;
};

}  // namespace

// Hundreds are taken off first, so 205 is read as 5. Exactly 100 is not reduced and has no name.
std::string fTipoAcuiferoExcel(int tipo) {
    while (tipo > 100) tipo -= 100;
    switch (tipo) {
    case 1: return "autovalores";
    case 2: return "unicelular";
    case 3: return "manantial";
    case 4: return "depósito";
    case 5: return "rectangular homogéneo con un río";
    case 6: return "rectangular homogéneo con dos ríos";
    case 7: return "bicelular";
    case 11: return "acuífero de 3 niveles";
    default: return "";
    }
}

void pCrearExcel(Libro& libro) {
    const std::vector<std::string> base = {"Nro.", "Nombre"};
    {
        Hoja h(libro, "embalses",
               base + std::vector<std::string>{"Prioridad", "V. Máx. Sueltas"} + fMensuales("V. Máx.") +
                   fMensuales("V. Obj.") + fMensuales("V. Mín."));
        for (long i = 1; i <= gNumEmbalses; ++i) {
            const tEmbalse& e = gEmbalses[i];
            // Maximum, objective, then minimum, as in the titles; the conduit sheets put the
            // minimum first.
            h.fila(i, e.nombre).entero(e.prioridad).doble(e.volMaxSueltas).meses(e.volMaxMes).meses(e.volObjetivoMes);
            h.meses(e.volMinMes);
        }
    }
    {
        Hoja h(libro, "condu1",
               base + std::vector<std::string>{"Prioridad", "V. Máx. Anual"} + fMensuales("V. Mín.") +
                   fMensuales("V. Máx."));
        for (long i = 1; i <= gNumCondu1; ++i) {
            const tCondu1& c = gCondu1[i];
            h.fila(i, c.nombre).entero(c.prioridad).doble(c.volMaxAnual).meses(c.volMinMes).meses(c.volMaxMes);
        }
    }
    // Shared by condu2 and condu3, whose rows have the same columns; a new column has to be added
    // to both chains. The aquifer appears as its number, not its name.
    const auto titulosCondu = base + std::vector<std::string>{"Prioridad", "Acuífero de infiltración"} +
                              fMensuales("V. Mín.") + fMensuales("V. Máx.");
    if (gNumCondu2 > 0) {
        Hoja h(libro, "condu2", titulosCondu);
        for (long i = 1; i <= gNumCondu2; ++i) {
            const tCondu2& c = gCondu2[i];
            h.fila(i, c.nombre).entero(c.prioridad).entero(c.acuiferoInfiltracion).meses(c.volMinMes).meses(c.volMaxMes);
        }
    }
    if (gNumCondu3 > 0) {
        Hoja h(libro, "condu3", titulosCondu);
        for (long i = 1; i <= gNumCondu3; ++i) {
            const tCondu3& c = gCondu3[i];
            h.fila(i, c.nombre).entero(c.prioridad).entero(c.acuiferoInfiltracion).meses(c.volMinMes).meses(c.volMaxMes);
        }
    }
    {
        Hoja h(libro, "demandas",
               base +
                   std::vector<std::string>{"Nro. tomas", "Prioridad toma 1", "Coef. retorno toma 1",
                                            "Ind. alarma toma 1", "% fallo mensual"} +
                   fMensuales("V. mes"));
        for (long i = 1; i <= gNumUsos; ++i) {
            const tUso& u = gUsos[i];
            // Only the first intake is detailed; the column before it tells how many the demand
            // has.
            const tToma& t = u.tomas[1];
            h.fila(i, u.nombre).entero(u.numTomas).numero0(t.prioridad).numero3(t.coefRetorno).numero0(t.indicadorAlarma);
            // Of the failure criteria only the first is written, under "% fallo mensual".
            h.numero3(u.criteriosFallo[1]).meses(u.volMes);
        }
    }
    if (gNumCentrales > 0) {
        Hoja h(libro, "centrales", base + std::vector<std::string>{"Salto bruto"} + fMensuales("V. Obj."));
        for (long i = 1; i <= gNumCentrales; ++i) {
            const tCentral& c = gCentrales[i];
            h.fila(i, c.nombre).doble(c.saltoBruto).meses(c.volObjetivoMes);
        }
    }
    {
        Hoja h(libro, "aportaciones", base + std::vector<std::string>{"Columna del archivo"});
        for (long i = 1; i <= gNumAportaciones; ++i) h.fila(i, gAportaciones[i].nombre).entero(gAportaciones[i].columnaArchivo);
    }
    if (gNumAcuiferos > 0) {
        Hoja h(libro, "acuiferos", base + std::vector<std::string>{"Tipo de modelo"});
        for (long i = 1; i <= gNumAcuiferos; ++i) {
            h.fila(i, gAcuiferos[i].nombre);
            // An unknown type leaves the cell unwritten instead of storing an empty text.
            if (const std::string t = fTipoAcuiferoExcel(gAcuiferos[i].tipo); !t.empty()) h.texto(t);
        }
    }
    if (gNumBombeos > 0) {
        Hoja h(libro, "bombeosAdi",
               base + std::vector<std::string>{"Acuífero", "V. Máx. bombeo", "Grupo isoprioridad",
                                               "% suministro que activa el bombeo"});
        for (long i = 1; i <= gNumBombeos; ++i) {
            const tBombeo& b = gBombeos[i];
            h.fila(i, b.nombre).entero(b.acuifero).doble(b.volMaxBombeo).entero(b.grupoIso).doble(b.maxSI);
        }
    }
    if (gNumIndicadores > 0) {
        // The widest indicator sets the number of title columns: with indicators of 2 and 5
        // reservoirs, the titles run to "Embalse 5" and the shorter row ends early.
        long maxEmbalses = 0;
        for (long i = 1; i <= gNumIndicadores; ++i)
            maxEmbalses = std::max<long>(maxEmbalses, gIndicadoresAlarma[i].numEmbalses);
        std::vector<std::string> titulos = base + std::vector<std::string>{"Nro. embalses"};
        for (long j = 1; j <= maxEmbalses; ++j) titulos.push_back("Embalse " + std::to_string(j));
        Hoja h(libro, "indicaAlarma", titulos);
        for (long i = 1; i <= gNumIndicadores; ++i) {
            const tIndicadorAlarma& a = gIndicadoresAlarma[i];
            h.fila(i, a.nombre).entero(a.numEmbalses);
            // Bounded by the array as well as by the stated count, so a count larger than the list
            // does not read past it.
            for (long j = 1; j <= std::min<long>(a.numEmbalses, a.embalses.ultimo()); ++j) {
                const long e = a.embalses[j];
                // A number that matches no reservoir still writes an empty cell, which keeps the
                // following names under their own titles.
                h.texto(e >= 1 && e <= gNumEmbalses ? gEmbalses[e].nombre : std::string());
            }
        }
    }
}

std::string fRutaExcel() { return gArchFisico + ".xlsx"; }

bool fCrearExcel(const std::string& ruta) {
    // The same path serves to create the workbook and to name it in the message, so an empty
    // `ruta` is resolved once, here.
    const std::string destino = ruta.empty() ? fRutaExcel() : ruta;
    auto libro = fLibroXlsx(destino);
    pCrearExcel(*libro);
    // Success is known only after closing, so the message waits for this result.
    if (libro->fCerrar()) return true;
    pMensaje(fTexto(1415) + destino, Botones::Aceptar, Icono::Critico);
    return false;
}

}  // namespace velk
