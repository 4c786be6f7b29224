/*
 * Builds the column list of a map layer's attribute table. fTablaBDF reads the case mode and picks
 * the line or the node builder, which fills a Tabla by chained calls in a switch on the class. The
 * order of the calls is the order of the columns, and the rows are matched to them by position, so
 * inserting a column means changing the code that fills the rows too. An empty list stands for a
 * class without a layer.
 */
#include "core/exchange/campos_av.h"

#include <string>

#include "core/case/tablas.h"

namespace velk {
namespace {

// The adders return the table itself, so calls chain and a column lands where it stands in the
// chain.
class Tabla {
public:
    // A class that adds nothing still yields these two columns, unlike an unknown class, which
    // yields none.
    Tabla() { campos_ = {{"IDoru", 'N', 4, 0}, {"Nombre", 'C', 40, 0}}; }
    // The width counts the sign and the decimal point: 8 with 3 decimals holds up to 9999.999, and
    // a larger value loses decimals when it is written.
    Tabla& n(const std::string& nombre, int ancho, int decimales = 0) {
        campos_.push_back({nombre, 'N', ancho, decimales});
        return *this;
    }
    Tabla& c(const std::string& nombre, int ancho) {
        campos_.push_back({nombre, 'C', ancho, 0});
        return *this;
    }
    // "raiz 1" ... "raiz hasta".
    Tabla& serie(const std::string& raiz, int hasta, int ancho, int decimales) {
        for (int i = 1; i <= hasta; ++i) n(raiz + " " + std::to_string(i), ancho, decimales);
        return *this;
    }
    // The pairs "h 1", "vol. 1" ... "h 10", "vol. 10".
    Tabla& curva() {
        for (int i = 1; i <= 10; ++i) n("h " + std::to_string(i), 8, 3).n("vol. " + std::to_string(i), 8, 3);
        return *this;
    }
    // Moves the list out and leaves the table spent, so it must be the last call.
    std::vector<CampoBDF> campos() { return std::move(campos_); }

private:
    std::vector<CampoBDF> campos_;
};

// Only class 10 depends on `sim`; the other classes have the same columns in both modes.
std::vector<CampoBDF> fLineas(int clase, bool sim) {
    Tabla t;
    switch (clase) {
    case 1:
    case 4:
        t.n("Nudo Ini.", 3).n("Nudo Fin.", 3).n("V. Máx. Anual", 8, 3).n("Ind. Coste", 1);
        t.n("Prioridad", 2).n("Coste", 2).n("% fallo Adm.", 2).serie("V. Mín.", 12, 8, 3).serie("V. Máx.", 12, 8, 1);
        if (clase == 4) t.n("Cota Ini.", 8, 3).n("Cota Fin.", 8, 3).n("Cant. Dat.", 2).curva();
        break;
    case 2:
    case 3:
        t.n("Nudo Ini.", 3).n("Nudo Fin.", 3).n("Prioridad", 2).n("% fallo Adm.", 2);
        t.serie("V. Mín.", 12, 8, 3).serie("V. Máx.", 12, 8, 1).n("Nro. Acui.", 2).n("Nro. A.E.", 2);
        if (clase == 2) t.n("C. Inf. A", 8, 3).n("C. Inf. B", 8, 3).n("C. Inf. C", 8, 3);
        else t.n("Nro. P.C.", 2);
        break;
    case 5:
        t.n("Nudo Ini.", 3).n("Nudo Fin.", 3).n("Cota Ini.", 8, 3).n("Cota Fin.", 8, 3).n("Cant. Dat.", 2).curva();
        break;
    case 6:
    case 9:
    case 11:
    case 12:
        break;
    case 7:
        t.n("Nudo Toma", 3).n("Nro. Acui.", 2).n("Nro. A.E.", 2).n("V. Máx. Men.", 8, 3);
        break;
    case 8:
        t.n("Nro. Acui.", 3).n("Nro. A.E.", 2).n("Nro. P.C.", 3).n("V. Umbral", 8, 3).n("V. Máx. B.", 8, 3);
        t.n("Nudo Ent.", 3).n("Grupo IsoP.", 3).n("S. Máx. SI", 8, 3);
        break;
    case 10:
        t.n("Demanda", 3).n("Toma", 3).n("Nudo Toma", 3);
        if (sim) {
            t.n("Cota Toma", 8, 3).n("V. Anual", 8, 3).n("Coef. Ret.", 8, 3).n("Coef. Cons.", 8, 3);
            t.n("Prioridad", 3).n("Ind. Alar.", 3).n("Periodo IA", 3).n("Nro. Retorno", 3).serie("V. mes", 12, 8, 3);
        }
        break;
    default:
        return {};
    }
    return t.campos();
}

// `subtipo` counts for class 10 only; `sim` matters for classes 5 and 8, and for class 10 with
// `subtipo` 2.
std::vector<CampoBDF> fPuntos(int clase, int subtipo, bool sim) {
    Tabla t;
    switch (clase) {
    case 3:
        t.n("Nudo Toma", 3).n("Nudo Descarga", 3).n("V. Mín. Men.", 8, 3).n("V. Máx. Men.", 8, 3).n("Prioridad", 2);
        t.serie("V. Obj.", 12, 8, 3).n("Nro. al pie", 3).n("H bruta", 8, 3).n("Coef. Energ.", 8, 5);
        t.n("Cota Mín.", 8, 3);
        break;
    case 5:
        t.serie("V. mes", 12, 8, 3).n("V. suma", 8, 3);
        if (sim) {
            t.n("Acui. Rec.", 2).n("A.E. Rec.", 2).n("Acui. Bom.", 2).n("A.E. Bom.", 2).n("P.C. p/Bom.", 2);
            t.n("Umbral p/Bom.", 8, 3).n("V. Máx. Bom.", 8, 3);
        } else {
            t.n("Prioridad", 2).n("V. Máx. Anual", 8, 2).n("Nro. Retorno", 2).n("Coef. Retorno", 6, 4);
            // These names share their first ten characters, so fNombresCampoBDF has to tell them
            // apart: the second becomes "%V. Nivel2" and the third "%V. Nivel3".
            t.n("%V. Nivel 1", 3).n("%V. Nivel 2", 3).n("%V. Nivel 3", 3);
        }
        t.n("% f. Men.", 3).n("% f. P.H. Men.", 3).n("% f. P.H. Anu.", 3).n("% f.  1 año", 3);
        t.n("% f. 2 años", 3).n("% f. 10 años", 3).n("Nro. tomas", 3);
        // Added last, so the columns before them keep their places whether or not the results are
        // wanted.
        if (gAVconResultadosUsos) {
            t.n("Fallos mens.", 4).n("Gar mens %", 3).n("Gar vol %", 3).n("Máx Déf 1m", 6, 2).n("Máx Déf 2m", 6, 2);
            t.n("Fallos anuales", 4).n("Gar PH %", 3).c("Crit. Utah", 9);
            t.n("Máx Déf 1a", 6, 2).n("Máx Déf 2a", 6, 2).n("Máx Déf 10a", 6, 2);
        }
        break;
    case 6:
        t.n("Nudo entrega", 3);
        break;
    case 7:
        t.n("Tipo Acui.", 3);
        break;
    case 8:
        t.n("Nudo Entra", 3);
        if (sim) t.n("Col. Arch.", 2);
        else t.n("Coef. Multi.", 6, 3).c("Archivo", 80);
        break;
    case 10:
        if (subtipo == 1) {
            t.n("Nro. nudo", 3).n("Tipo nudo", 1);
        } else if (subtipo == 2) {
            t.n("Nro. nudo", 3);
            if (sim) {
                t.n("Prioridad", 2).n("Nudo vertido", 3).n("Col. Apo.", 2).n("Col. Evapo.", 2);
                t.n("C. Inf. A", 5, 3).n("C. Inf. B", 5, 3).n("C. Inf. C", 5, 3).n("Nro. Acui.", 2).n("Nro. A.E.", 2);
                t.n("V. Máx. Sueltas", 8, 2).n("V. Ini.", 8, 2).serie("V. Máx.", 12, 8, 2).serie("V. Obj.", 12, 8, 3);
            } else {
                t.n("Prioridad", 8, 2).n("V. Ini.", 8, 2).serie("V. Máx.", 12, 8, 2);
            }
            t.serie("V. Mín.", 12, 8, 3).serie("Evapo.", 12, 6, 3);
            // Simulation takes three columns a point and the other mode two. With the rest of the
            // layer that makes 92 columns in simulation and 61 otherwise.
            for (int i = 1; i <= 10; ++i) {
                const std::string k = std::to_string(i);
                if (sim) t.n("Cota " + k, 8, 3);
                t.n("Sup. " + k, 8, 3).n("V. " + k, 8, 3);
            }
        } else {
            return {};
        }
        break;
    default:
        return {};
    }
    return t.campos();
}

}  // namespace

std::vector<CampoBDF> fTablaBDF(int clase, int subtipo, bool linea) {
    // A mode other than "Opti" counts as simulation, even an empty or unknown one.
    const bool sim = gModo != "Opti";
    return linea ? fLineas(clase, sim) : fPuntos(clase, subtipo, sim);
}

}  // namespace velk
