/*
 * Builds the data for a view of priorities by class and for a list of what each restriction
 * indicator governs, reading the case's global arrays without changing them. One function gives
 * the classes the case has something for, another turns a chosen class code into headings, widths
 * and rows, and a third sorts such rows by a column. Code 0 joins the classes in one table with a
 * shorter row, so row building and column setup have to agree on the number and order of cells.
 * The indicator part first gathers flat records and then groups them as texts by indicator and
 * element type.
 */
#include "core/dialogs/nodes/prioridades.h"

#include <algorithm>

#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

bool fOpti() { return gModo == "Opti"; }

// A position past the end of the cost vector counts as 0, so a short vector still gives a
// coefficient. Neither `vector` nor a position below the first is checked here.
long fCosto(long vector, long posicion) {
    const auto& v = gCostos[vector];
    return posicion <= v.ultimo() ? v[posicion] : 0;
}

std::string fEntero(long v) { return std::to_string(v); }

template <class T>
bool fAlgunoConVmin(const Arreglo<T>& a, long n) {
    for (long i = 1; i <= n && i <= a.ultimo(); ++i)
        if (a[i].conVmin == 1) return true;
    return false;
}

// The rows of one class; `todas`: as the all-classes view writes them.
class Filas {
public:
    Filas(std::int16_t codigo, bool todas) : codigo_(codigo), todas_(todas) {}

    // Rows start as name, class, number, priority, coefficient. In a single-class view, classes 5
    // to 8 add `extra` as a sixth cell, while class 14 puts `extra` fifth and moves the
    // coefficient to sixth. The all-classes view drops `extra`, so its rows all have five cells.
    // `fTablaPrioridades` must lay out its columns to match.
    void pAgregar(const std::string& nombre, long numero, long prioridad, const std::string& coef,
                  const std::string& extra = std::string()) {
        std::vector<std::string> f{nombre, todas_ ? fTexto(39 + codigo_) : std::string(), fEntero(numero),
                                   fEntero(prioridad), coef};
        if (!todas_ && (codigo_ >= 5 && codigo_ <= 8)) f.push_back(extra);
        if (!todas_ && codigo_ == 14) {
            f[4] = extra;
            f.push_back(coef);
        }
        filas.push_back(std::move(f));
    }
    std::vector<std::vector<std::string>> filas;
    // The class of the rows being added.
    std::int16_t codigo_;

private:
    bool todas_;
};

// The coefficient is `kd` less the priority: with `kd` 1000 and priority 3 the row shows 997. Rows
// left out by `soloConVmin` leave gaps in the numbers, since `i` stays the element's position in
// the case.
template <class T>
void pConductos(Filas& r, const Arreglo<T>& a, long n, long kd, bool soloConVmin) {
    for (long i = 1; i <= n && i <= a.ultimo(); ++i) {
        if (soloConVmin && a[i].conVmin != 1) continue;
        r.pAgregar(a[i].nombre, i, a[i].prioridad, fEntero(kd - a[i].prioridad), a[i].conVmin != 0 ? "SI" : "NO");
    }
}

void pFilasDeClase(Filas& r, std::int16_t codigo, bool todas) {
    // Set before any row is added, because `pAgregar` takes the class name and the cell layout
    // from it.
    r.codigo_ = codigo;
    const long ctcck = fCosto(6, 1) + fCosto(6, 2);
    switch (codigo) {
        case 3:
            for (long i = 1; i <= gNumBombeos && i <= gBombeos.ultimo(); ++i) {
                const long p = gBombeos[i].grupoIso;
                // The half step can make the result fractional, hence the general format instead
                // of `fEntero`. With `ctcck` 100, a step of 10 and `p` 2 it is 100 - 1.5 * 10 =
                // 85.
                r.pAgregar(gBombeos[i].nombre, i, p,
                           fFormaGeneral(static_cast<double>(ctcck) - (static_cast<double>(p) - 0.5) * fCosto(7, 2)));
            }
            break;
        case 4:
            for (long i = 1; i <= gNumCentrales && i <= gCentrales.ultimo(); ++i) {
                // The priority term takes the other sign in the all-classes view.
                const long p = gCentrales[i].prioridad;
                // Priority 1 makes the term 0, so both views agree there. With a base of 500, a
                // step of 10 and priority 3, the class view shows 480 and the all-classes view
                // 520.
                const long termino = (p - 1) * fCosto(7, 2);
                r.pAgregar(gCentrales[i].nombre, i, p, fEntero(todas ? fCosto(7, 1) + termino : fCosto(7, 1) - termino));
            }
            break;
        case 5: pConductos(r, gCondu1, gNumCondu1, fCosto(2, 1), todas); break;
        case 6: pConductos(r, gCondu2, gNumCondu2, fCosto(3, 2), todas); break;
        case 7: pConductos(r, gCondu3, gNumCondu3, fCosto(4, 2), todas); break;
        // Unlike classes 5 to 7, this one is never filtered by `conVmin`, which matches
        // `fClasesPrioridad` offering it on the count alone.
        case 8: pConductos(r, gCondu4, gNumCondu4, fCosto(2, 1), false); break;
        case 10:
            for (long i = 1; i <= gNumEmbalses && i <= gEmbalses.ultimo(); ++i) {
                const long p = gEmbalses[i].prioridad;
                r.pAgregar(gEmbalses[i].nombre, i, p, (todas ? " " : "") + fEntero(-(p + fCosto(1, 3))) + "*");
            }
            break;
        case 14:
            for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i) {
                // As for plants, the all-classes view takes the priority term with the other sign.
                const long p = gTomas[i].prioridad;
                const long termino = (p - 1) * fCosto(6, 3);
                r.pAgregar(gTomas[i].nombre, i, p, fEntero(todas ? ctcck - termino : ctcck + termino),
                           fEntero(gTomas[i].uso));
            }
            break;
        case 15:
            for (long i = 1; i <= gNumUsos && i <= gUsos.ultimo(); ++i)
                r.pAgregar(gUsos[i].nombre, i, gUsos[i].prioridadOpt, "");
            break;
        default: break;
    }
}

// A cell as a number (blanks around it allowed), as the sort reads it.
bool fNumero(const std::string& t, double& v) { return !fRecortar(t).empty() && fLeerDouble(t, v); }

}  // namespace

std::vector<ClasePrioridad> fClasesPrioridad(bool conTodos) {
    std::vector<ClasePrioridad> r;
    auto agregar = [&r](std::int16_t codigo) { r.push_back({fTexto(39 + codigo), codigo}); };
    if (conTodos && gNumAportaciones + gNumUsos + gNumCondu1 + gNumEmbalses + gNumNudos + gNumRetornos + gNumBombeos > 0)
        agregar(0);
    if (gNumBombeos > 0) agregar(3);
    if (gNumCentrales > 0) agregar(4);
    // Classes 5 to 7 are offered only when some element has `conVmin` equal to 1; once chosen
    // alone, they list the other elements too.
    if (fAlgunoConVmin(gCondu1, gNumCondu1)) agregar(5);
    if (fAlgunoConVmin(gCondu2, gNumCondu2)) agregar(6);
    if (fAlgunoConVmin(gCondu3, gNumCondu3)) agregar(7);
    if (gNumCondu4 > 0) agregar(8);
    if (gNumEmbalses > 0) agregar(10);
    if (gNumTomas > 0) agregar(14);
    if (fOpti() && gNumUsos > 0) agregar(15);
    return r;
}

TablaPrioridades fTablaPrioridades(std::int16_t codigo) {
    TablaPrioridades t;
    t.encabezados = {fTexto(13), fTexto(981), "Nro.", fTexto(14), fOpti() ? std::string() : "c [FO]"};
    t.anchos = {2000, codigo == 0 ? 1400 : 0, 420, 840, 630};
    if (codigo >= 5 && codigo <= 8) {
        t.encabezados.push_back("Vmin?");
        t.anchos.push_back(630);
    } else if (codigo == 14) {
        t.encabezados[4] = fTexto(982);
        t.anchos[4] = 830;
        t.encabezados.push_back(fOpti() ? std::string() : "c [FO]");
        t.anchos.push_back(630);
    }
    // In "Opti" mode the coefficient column gets width 0 but its cells are still filled, so column
    // indexes stay the same in both modes. It is column 5 for class 14, where the use takes column
    // 4.
    if (fOpti()) t.anchos[codigo == 14 ? 5 : 4] = 0;
    // Sized after the last column is pushed, so that there is one flag per column.
    t.derecha.assign(t.anchos.size(), false);
    if (t.anchos.size() > 5 && codigo != 14) t.derecha[5] = true;
    // The reservoirs' " 999*" stands right in the all-classes view, with the numbers.
    if (codigo == 0) t.derecha[4] = true;

    const bool todas = codigo == 0;
    Filas r(codigo, todas);
    if (todas) {
        for (const std::int16_t c : {3, 4, 5, 6, 7, 8, 10, 14}) pFilasDeClase(r, c, true);
        if (fOpti()) pFilasDeClase(r, 15, true);
    } else if (codigo != 15 || fOpti()) {
        pFilasDeClase(r, codigo, false);
    }
    t.filas = std::move(r.filas);
    return t;
}

void pOrdenarFilas(std::vector<std::vector<std::string>>& filas, int col, bool descendente) {
    auto celda = [col](const std::vector<std::string>& f) -> const std::string& {
        // Static because the lambda returns a reference, which must outlive the call when a row
        // lacks the column.
        static const std::string vacia;
        return col >= 0 && col < static_cast<int>(f.size()) ? f[static_cast<std::size_t>(col)] : vacia;
    };
    auto menor = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        double x = 0, y = 0;
        const bool na = fNumero(celda(a), x), nb = fNumero(celda(b), y);
        if (na && nb) return x < y;
        // Numbers go before texts and empty cells: "10", "x", "9" sort to "9", "10", "x".
        if (na != nb) return na;
        return celda(a) < celda(b);
    };
    // Swapping the arguments, rather than reversing an ascending result, keeps rows with equal
    // cells in their previous order.
    if (descendente) std::stable_sort(filas.begin(), filas.end(), [&](const auto& a, const auto& b) { return menor(b, a); });
    else std::stable_sort(filas.begin(), filas.end(), menor);
}

// The outer loop over indicators makes the result ordered by indicator, then type, then element
// number. Elements whose indicator is 0 or above `gNumIndicadores` are left out. The last field is
// the intake's position within its use for type 2, and 0 for the others.
std::vector<tElemRestringido> pListarElemIndicador() {
    std::vector<tElemRestringido> r;
    for (std::int16_t k = 1; k <= gNumIndicadores; ++k) {
        for (long c = 1; c <= gNumCondu1 && c <= gCondu1.ultimo(); ++c)
            if (gCondu1[c].indicadorAlarma == k) r.push_back({k, 1, static_cast<std::int16_t>(c), 0});
        for (long j = 1; j <= gNumUsos && j <= gUsos.ultimo(); ++j)
            for (long p = 1; p <= gUsos[j].numTomas && p <= kMaxTomasUso; ++p)
                if (gUsos[j].tomas[p].indicadorAlarma == k)
                    r.push_back({k, 2, static_cast<std::int16_t>(j), static_cast<std::int16_t>(p)});
        for (long c = 1; c <= gNumCentrales && c <= gCentrales.ultimo(); ++c)
            if (gCentrales[c].indicadorAlarma == k) r.push_back({k, 3, static_cast<std::int16_t>(c), 0});
    }
    return r;
}

std::vector<ElemRestringidos> pPonerRestriccion() {
    // One entry per indicator, even those that govern nothing; a negative count is taken as 0
    // before the conversion to an unsigned size.
    std::vector<ElemRestringidos> r(static_cast<std::size_t>(std::max<std::int16_t>(gNumIndicadores, 0)));
    for (const tElemRestringido& e : pListarElemIndicador()) {
        std::string texto;
        switch (e.tipo) {
            case 1: texto = fEntero(e.numero) + "- " + gCondu1[e.numero].nombre; break;
            case 2:
                texto = fEntero(e.numero) + ", " + fEntero(e.posicion) + "- " + gUsos[e.numero].tomas[e.posicion].nombre;
                break;
            default: texto = fEntero(e.numero) + "- " + gCentrales[e.numero].nombre; break;
        }
        // Indicators and types count from 1, the containers from 0: indicator 2, type 2, use 4,
        // intake 1 puts "4, 1- " and the intake's name in `r[1][1]`.
        r[static_cast<std::size_t>(e.indicador - 1)][static_cast<std::size_t>(e.tipo - 1)].push_back(std::move(texto));
    }
    return r;
}

}  // namespace velk
