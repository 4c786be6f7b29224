#include "core/scheme/topologia.h"

#include <algorithm>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/referencias.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"

namespace velk {

namespace {

template <class A>
bool fDentro(const A& arreglo, long i) {
    return i >= 1 && i <= arreglo.ultimo();
}

// The line's own number within its class and the numbers within their classes of
// its start and end nodes. False when an end is no drawn-node index.
struct ExtremosLinea {
    std::int16_t clase = 0;
    std::int16_t n = 0;
    std::int16_t s = 0;
    std::int16_t e = 0;
};

bool fExtremos(long i, ExtremosLinea& x) {
    x.clase = gClaseLinea[i];
    // A return's discharge or a connection writes into its own element's record.
    x.n = fNumeroDeLinea(i);
    long a = gMzInciLineasDibujo(1, i);
    long b = gMzInciLineasDibujo(2, i);
    if (a < 0 || a > gNroNudoEnClase.ultimo() || b < 0 || b > gNroNudoEnClase.ultimo()) return false;
    x.s = gNroNudoEnClase[a];
    x.e = gNroNudoEnClase[b];
    return true;
}

// Whether the records can take what line i says.
bool fLineaValida(long i, const ExtremosLinea& x) {
    switch (x.clase) {
        case 1:
            return fDentro(gCondu1, x.n);
        case 2:
            return fDentro(gCondu2, x.n);
        case 3:
            return fDentro(gCondu3, x.n);
        case 4:
            return fDentro(gCondu4, x.n);
        case 5:
            return fDentro(gCondu5, x.n);
        case 6:
            return fDentro(gRetornos, x.n);
        case 7:
            return fDentro(gRecargas, x.n);
        case 8:
            return fDentro(gBombeos, x.n);
        case 9:
            return fDentro(gAportaciones, x.s);
        case 10:
            if (gModo == "Sim") return fDentro(gUsos, x.e) && fDentro(gTomas, x.n);
            if (gModo == "Opti") return x.e >= 1 && x.e <= gNumUsos;
            return true;
        case 11:
        case 12:
            return fDentro(gCentrales, x.n);
        default:
            return true;
    }
}

// Text 1568, and the drawn line it concerns (none when `i` is 0): its name, class
// and number, and, when it was read from a scheme file, that file and the line of
// its row.
void pFallaTopologica(long i = 0) {
    std::string texto = fTexto(1568);
    if (i >= 1 && i <= gClaseLinea.ultimo()) {
        const std::string nombre = gEtiqLineaTexto.ultimo() >= i ? gEtiqLineaTexto[i] : std::string();
        texto += "\n" + fTextoCon(2618, {std::to_string(i) + (nombre.empty() ? std::string() : " (" + nombre + ")"),
                                         std::to_string(gClaseLinea[i]), std::to_string(gNroLineaEnClase[i])});
        std::string ruta;
        if (const long fila = fFilaLeidaDeLinea(i, ruta); fila > 0)
            texto += "\n" + fTexto(1870) + ruta + "\n" + fTexto(1900) + std::to_string(fila) + fTexto(2620);
    }
    fMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

}  // namespace

namespace {

// Every drawn line (`soloTomas`: every intake line) checked before any record is
// written: a refused step leaves the records as they were.
bool fLineasPasables(bool soloTomas) {
    const long numLineas = gNumLineasDibujo;
    if (numLineas < 0 || numLineas > gClaseLinea.ultimo()) {
        pFallaTopologica();
        return false;
    }
    for (long i = 1; i <= numLineas; ++i) {
        if (soloTomas && gClaseLinea[i] != 10) continue;
        ExtremosLinea x;
        if (!fExtremos(i, x)) {
            pFallaTopologica(i);
            return false;
        }
        // A line whose ends lie on no drawn node (a pasted line not yet attached) is
        // not saved: its records would name nodes it does not touch. Intake lines
        // count only in a simulation or optimisation case.
        const bool seGuarda = (x.clase >= 1 && x.clase <= 12 && x.clase != 10) ||
                              (x.clase == 10 && (gModo == "Sim" || gModo == "Opti"));
        auto suelto = [](long d) { return d < 1 || d > gNumNudosDibujo; };
        if (seGuarda && (suelto(gMzInciLineasDibujo(1, i)) || suelto(gMzInciLineasDibujo(2, i)))) {
            const std::string nombre = gEtiqLineaTexto.ultimo() >= i ? gEtiqLineaTexto[i] : std::string();
            fMensaje(fTextoCon(2621, {std::to_string(i) + (nombre.empty() ? std::string() : " (" + nombre + ")")}) +
                         " " + fTexto(2622),
                     Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return false;
        }
        if (x.clase == 10 && x.e == 0 && (gModo == "Sim" || gModo == "Opti")) {
            std::string toma = gEtiqLineaTexto.ultimo() >= i ? gEtiqLineaTexto[i] : std::string();
            fMensaje("Problema con la topología: el uso no puede ser el 0.\n" +
                         fTextoCon(2623, {std::to_string(x.n) + (toma.empty() ? std::string() : " (" + toma + ")")}),
                     Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return false;
        }
        if (!fLineaValida(i, x)) {
            pFallaTopologica(i);
            return false;
        }
    }
    return true;
}

// The intake lines into the records, once they were checked: a simulation demand's
// intakes (their entries' demands, positions and nodes), an optimisation demand's
// intake node.
void pPasarLineasDeToma() {
    const long numLineas = gNumLineasDibujo;
    if (gModo == "Sim") {
        // A simulation demand's intakes: each one's entry of the flat list, and where
        // it stands among them. Taken before any entry changes.
        struct TomaDeUso {
            std::int16_t uso;
            long entrada;
            bool conLugar;  // already the demand's intake, at position `posicion`
            long posicion;
            long linea;     // its drawn line's place in the table; 0: no drawn line
        };
        std::vector<TomaDeUso> tomasDeUsos;
        for (long i = 1; i <= numLineas; ++i) {
            if (gClaseLinea[i] != 10) continue;
            ExtremosLinea x;
            fExtremos(i, x);
            const tToma& t = gTomas[x.n];
            const bool conLugar = t.uso == x.e && t.posicionEnUso >= 1;
            tomasDeUsos.push_back({x.e, x.n, conLugar, conLugar ? t.posicionEnUso : 0, i});
        }
        for (long entrada : fEntradasSinLinea())
            tomasDeUsos.push_back({gTomas[entrada].uso, entrada, true, gTomas[entrada].posicionEnUso, 0});
        for (long u = 1; u <= gNumUsos && u <= gUsos.ultimo(); ++u) gUsos[u].numTomas = 0;
        for (long i = 1; i <= numLineas; ++i) {
            if (gClaseLinea[i] != 10) continue;
            ExtremosLinea x;
            fExtremos(i, x);
            gTomas[x.n].nudoToma = x.s;
        }
        // Each demand's intakes keep their places: those it had stand in their order
        // (an intake no line draws among them, where it was), and an intake new to the
        // demand (drawn since the save before, or moved onto it) follows them in the
        // order of the line table. The files keep an intake's companions (its risk
        // coefficient, its result columns) by its position, so a save with no edit
        // moves none of them.
        std::stable_sort(tomasDeUsos.begin(), tomasDeUsos.end(), [](const TomaDeUso& a, const TomaDeUso& b) {
            if (a.uso != b.uso) return a.uso < b.uso;
            if (a.conLugar != b.conLugar) return a.conLugar;
            if (a.conLugar && a.posicion != b.posicion) return a.posicion < b.posicion;
            // Two at one place, or two new: the drawn ones in the order of their lines.
            if ((a.linea == 0) != (b.linea == 0)) return a.linea != 0;
            return a.linea < b.linea;
        });
        for (const TomaDeUso& t : tomasDeUsos) {
            tUso& uso = gUsos[t.uso];
            uso.numTomas = static_cast<std::int16_t>(uso.numTomas + 1);
            gTomas[t.entrada].uso = t.uso;
            gTomas[t.entrada].posicionEnUso = uso.numTomas;
        }
    } else if (gModo == "Opti") {
        // An optimisation demand takes its water from its own intake line, which the
        // pairing finds by the node the demand has now: every line is paired before
        // any node is written. The further lines a conversion keeps drawn give it
        // nothing.
        std::vector<long> lineasPropias;
        for (long i = 1; i <= numLineas; ++i)
            if (gClaseLinea[i] == 10 && fTomaDeLinea(i).posicion == 1) lineasPropias.push_back(i);
        for (long i : lineasPropias) {
            ExtremosLinea x;
            fExtremos(i, x);
            gUsos[x.e].nudoTomaOpt = x.s;
        }
    }
}

}  // namespace

bool pPasarTopologiaDibujo(const std::string& /*tipoEsquema*/) {
    if (!fLineasPasables(false)) return false;
    const long numLineas = gNumLineasDibujo;
    for (long i = 1; i <= numLineas; ++i) {
        ExtremosLinea x;
        fExtremos(i, x);
        const std::int16_t n = x.n, s = x.s, e = x.e;
        switch (x.clase) {
            case 1: case 2: case 3: case 4: case 5: case 6: case 11: case 12:
                pPonerNudosDeLinea(x.clase, n, s, e);
                break;
            case 7:
                pPonerNudosDeLinea(x.clase, n, s, e);
                gRecargas[n].acuifero = e;
                break;
            case 8:
                gBombeos[n].acuifero = s;
                pPonerNudosDeLinea(x.clase, n, s, e);
                break;
            case 9:
                if (n != s)
                    fMensaje(
                        "Puede deberse a que en el archivo físico las líneas auxiliares de centrales o "
                        "aportaciones tengan mal la numeración.",
                        Botones::Aceptar, Icono::Ninguno, fTexto(1351));
                pPonerNudosDeLinea(x.clase, s, s, e);
                break;
            default:
                // Intake lines: below, all together.
                break;
        }
    }
    pPasarLineasDeToma();
    return true;
}

bool pPasarDibujoARegistros(const std::string& tipoEsquema) {
    if (!pPasarTopologiaDibujo(tipoEsquema)) return false;
    if (gModo == "Sim") pTomasAUsos();
    return true;
}

bool fDibujoPasable() { return fLineasPasables(false); }

bool pPasarTomasARegistros() {
    if (!fLineasPasables(true)) return false;
    pPasarLineasDeToma();
    if (gModo == "Sim") pTomasAUsos();
    return true;
}

std::int16_t fNudosModeloDelDibujo() {
    return static_cast<std::int16_t>(gNumNudosPorClase[1] + gNumNudosPorClase[2] + gNumNudosPorClase[4] +
                                     gNumNudosPorClase[10]);
}

std::int16_t fNudoEnPunto(double x, double y) {
    for (long j = 1; j <= gNumNudosDibujo && j <= gCoordNudos.ultimo2(); ++j)
        if (gCoordNudos(1, j) == x && gCoordNudos(2, j) == y) return static_cast<std::int16_t>(j);
    return 0;
}

void pArmarMzInciLineas() {
    for (long i = 1; i <= gNumLineasDibujo && i <= gClaseLinea.ultimo(); ++i) {
        std::int16_t clase = gClaseLinea[i];
        bool rehacer =
            (clase >= 1 && clase <= 12 && clase != 10) || (clase == 10 && (gModo == "Sim" || gModo == "Opti"));
        if (!rehacer) continue;
        gMzInciLineasDibujo(1, i) = fNudoEnPunto(gPuntosLineas(1, i), gPuntosLineas(2, i));
        gMzInciLineasDibujo(2, i) = fNudoEnPunto(gPuntosLineas(11, i), gPuntosLineas(12, i));
    }
    // A line of an element of its own is that element's, as its ends now say.
    pNumerarLineasDeElementos();
}

}  // namespace velk
