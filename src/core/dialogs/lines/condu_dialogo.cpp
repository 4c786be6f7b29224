/*
 * Decides how the conduit dialog looks and what it accepts, for conduit types 1 to 5 in simulation
 * and optimisation cases. The type picks the visible frames, the lists to fill and the tables to
 * check, so a change to one type usually touches several functions here. Values are checked twice:
 * single boxes and cells as they are edited, then heights and whole tables through the fControlar
 * functions. Grid 1 holds monthly maxima in row 1 and minimums in row 2, and grid 3 holds the
 * points of the hydraulic table. Most functions work on the FormCondu they are given, while the
 * case mode and the element tables are read from globals.
 */
#include "core/dialogs/lines/condu_dialogo.h"

#include <algorithm>
#include <cmath>

#include "core/base/formato.h"
#include "core/base/grilla_texto.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/dibujo.h"
#include "core/case/indicadores.h"
#include "core/case/maximo_entero.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/reglas.h"
#include "core/scheme/modos.h"

namespace velk {

TablasCondu gTablasCondu;

void pReiniciarTablasCondu() { gTablasCondu = TablasCondu{}; }

namespace {

// Holds the periods per year within 1 and kMaxPeriodosAnio, so the month loops below run at least
// once and never past the largest year.
int fPeriodos() { return gPeriodosAnio < 1 ? 1 : (gPeriodosAnio > kMaxPeriodosAnio ? int{kMaxPeriodosAnio} : gPeriodosAnio); }

}  // namespace

// ---------------------------------------------------------------- layout

DisposicionCondu fDisposicionCondu(std::int16_t tipo, bool optimizacion) {
    // Only the frames named for a type are switched on; an unknown type keeps the defaults.
    // TBcosteUsuario is set just for types 1 and 4, and when it is unset pDisponerCondu leaves
    // that box's visibility as it was.
    DisposicionCondu d;
    switch (tipo) {
        case 1:
            d.frVmin = d.frCostos = d.frVolumen = true;
            // Type 1 is the one type whose frames depend on the mode: levels in optimisation,
            // maximum volume and alarm in simulation.
            if (optimizacion) d.frNiveles = true;
            else d.frVolMax = d.frAlarma = true;
            d.TBcosteUsuario = !optimizacion;
            break;
        case 2: d.frVmin = d.frFiltraciones = d.frVolumen = true; break;
        case 3: d.frVmin = d.frFiltra3 = d.frVolumen = true; break;
        case 4:
            d.frVmin = d.frVolMax = d.frCotas = d.frCostos = d.frVolumen = d.frCondiHidraulicas = true;
            // Type 4 exists in simulation cases only, where the user's cost is a box.
            d.TBcosteUsuario = true;
            break;
        case 5: d.frCotas = d.frCondiHidraulicas = true; break;
        default: break;
    }
    return d;
}

void pDisponerCondu(FormCondu& f, std::int16_t tipo, bool optimizacion) {
    const DisposicionCondu d = fDisposicionCondu(tipo, optimizacion);
    f.frVmin.visible = d.frVmin;
    f.frVolMax.visible = d.frVolMax;
    f.frCostos.visible = d.frCostos;
    f.frAlarma.visible = d.frAlarma;
    f.frNiveles.visible = d.frNiveles;
    // Showing the levels frame also enables it, but hiding it does not disable it.
    if (d.frNiveles) f.frNiveles.habilitada = true;
    f.frFiltraciones.visible = d.frFiltraciones;
    f.frFiltra3.visible = d.frFiltra3;
    f.frCotas.visible = d.frCotas;
    f.frVolumen.visible = d.frVolumen;
    f.frCondiHidraulicas.visible = d.frCondiHidraulicas;
    if (d.TBcosteUsuario) f.TBcosteUsuario.visible = *d.TBcosteUsuario;
    // The k table belongs to type 1 of an optimisation case; its cost option shows it.
    if (tipo != 1 || !optimizacion) f.frCoefK.visible = false;
}

// ---------------------------------------------------------------- lists

std::vector<std::string> fListaIndicadores() {
    // Entry 0 is a fixed text, so an indicator's list position equals its number: position 3 is
    // gIndicadoresAlarma[3]. Other functions pass positions as numbers, so keep the order and
    // leave nothing out.
    std::vector<std::string> l{fTexto(36)};
    for (long i = 1; i <= gNumIndicadores && i <= gIndicadoresAlarma.ultimo(); ++i)
        l.push_back(gIndicadoresAlarma[i].nombre);
    return l;
}

// Built like the indicator list, with the fixed text at 0 and aquifer i at position i.
std::vector<std::string> fListaAcuiferos() {
    std::vector<std::string> l{fTexto(36)};
    for (long i = 1; i <= gNumAcuiferos && i <= gAcuiferos.ultimo(); ++i) l.push_back(gAcuiferos[i].nombre);
    return l;
}

// Call it before pListasNuevaCondu: for types 2 and 3 it sets the aquifer choice to -1, which
// would undo the entry 0 chosen there for a new conduit.
void pLlenarListasCondu(FormCondu& f, std::int16_t tipo) {
    if (tipo == 1) {
        f.CBindicaAlarma.items = fListaIndicadores();
        f.CBindicaAlarma.pElegir(0);
        pElegirIndicador(f, 0);
    } else if (tipo == 2) {
        f.CBacuiInfiltra.items = fListaAcuiferos();
        f.CBacuiInfiltra.pElegir(-1);
    } else if (tipo == 3) {
        f.CBacuiInfiltra3.items = fListaAcuiferos();
        f.CBacuiInfiltra3.pElegir(-1);
    }
}

// Rebuilds the indicator list after it was edited. A valid new number is chosen and applied
// through pElegirIndicador; any other value keeps the earlier position, moved back if the list
// became shorter. With 5 chosen before and positions 0 to 3 left, the choice becomes 3.
void pElegirIndicadorTrasEditor(FormCondu& f, std::int16_t nuevo) {
    const int antes = f.CBindicaAlarma.indice;
    f.CBindicaAlarma.items = fListaIndicadores();
    // The fixed first entry keeps this at 0 or more, so the limits given to std::clamp are always
    // in order.
    const int ultimo = static_cast<int>(f.CBindicaAlarma.items.size()) - 1;
    if (nuevo < 1 || nuevo > ultimo) {
        f.CBindicaAlarma.pElegir(std::clamp(antes, 0, ultimo));
        return;
    }
    f.CBindicaAlarma.pElegir(nuevo);
    pElegirIndicador(f, nuevo);
}

// ---------------------------------------------------------------- a new conduit

void pListasNuevaCondu(FormCondu& f, std::int16_t tipo) {
    // The aquifer lists must already be filled. Type 3 also gets one-entry lists for its two
    // dependent boxes, so each has something to choose at position 0.
    if (tipo == 2) {
        f.CBacuiInfiltra.pElegir(0);
        pElegirAcuiferoInfiltra(f, 0);
    } else if (tipo == 3) {
        f.CBacuiInfiltra3.pElegir(0);
        pElegirAcuiferoInfiltra3(f, 0);
        f.CBaeInfiltra3.items = {fTexto(35)};
        f.CBaeInfiltra3.pElegir(0);
        f.CBpcInfiltra3.items = {fTexto(36)};
        f.CBpcInfiltra3.pElegir(0);
    }
}

// Starts a new conduit with priority, failure and level controls disabled, maxima at gQmaxDefecto
// and minimums at zero.
void pValoresInicialesCondu(FormCondu& f) {
    f.Lprioridad.habilitada = f.LporcentajeFallo.habilitada = f.Lnivel0.habilitada = false;
    f.TBprioridad.habilitada = f.TBfallo.habilitada = false;
    for (auto& l : f.Lnivel) l.habilitada = false;
    for (auto& c : f.TBnivel) c.habilitada = false;
    const std::string maximo = fFormaFija(gQmaxDefecto, 0);
    for (int m = 1; m <= fPeriodos(); ++m) {
        f.MSFlexGrid1.pCargar(1, m, gQmaxDefecto, maximo);
        f.MSFlexGrid1.pCargar(2, m, 0.0, "0.00");
    }
    // Both rows are filled with a constant. Equal neighbours pass the check in
    // fControlarCeldaCondu, which refuses only a value below the one to its left.
    for (int p = 1; p <= kMaxPuntosCondu; ++p) {
        f.MSFlexGrid3.pCargar(1, p, gQmaxDefecto, maximo);
        f.MSFlexGrid3.pCargar(2, p, 0.0, "0.00");
    }
}

// Sets the height box of each end from its drawn node. A reservoir end has its box and label
// disabled and its text emptied, node 0 loads height 0, and any other node keeps the height
// already typed, or gets "0" if the box is empty.
void pCotasPorNudos(FormCondu& f, long inicio, long fin) {
    auto extremo = [](long nudo, CajaTexto& caja, EstadoControl& rotulo) {
        bool embalse = false;
        if (nudo >= 1 && nudo <= gNumNudosDibujo && gClaseNudo[nudo] == 10) {
            // Class 10 alone does not make a reservoir: the number within the class leads to
            // gTipoNudoRed, where kind 2 does. A number outside that table counts as no reservoir.
            const long m = gNroNudoEnClase[nudo];
            embalse = m >= 1 && m <= gTipoNudoRed.ultimo2() && gTipoNudoRed(0, m) == 2;
        }
        rotulo.habilitada = caja.habilitada = !embalse;
        if (embalse) caja.pCargarTexto("");
        else if (nudo == 0) caja.pCargar(0.0);
        else if (caja.texto.empty()) caja.pCargarTexto("0");
    };
    extremo(inicio, f.TBcota[0], f.Lentrada);
    extremo(fin, f.TBcota[1], f.Lsalida);
}

// ---------------------------------------------------------------- checks on leaving a box

ControlCampo fValidarFallo(const std::string& texto) { return fValidarEnRango(texto, 0, 100, 1551, std::string()); }

// Reads the leading number, so "12abc" becomes "12" and an empty box "0". Negative costs are
// allowed down to -32768; a number the field cannot keep, such as "12.5", is refused and the
// earlier text put back.
ControlCampo fValidarCosteUsuario(const std::string& texto, const std::string& anterior) {
    const double v = fNumeroInicial(texto);
    const auto n = fEnteroDeCampo(v);
    if (!n) return {fMensajeRechazo(fCampoEntero16(-32768), v), anterior};
    ControlCampo c;
    c.texto = std::to_string(*n);
    return c;
}

// Each level must lie between its neighbours, with 0 below the first and 100 above the last.
// Limits are included: for "20", "50", "80", the middle level may be anything from 20 to 80. The
// neighbours are read from their current texts, so changing one level moves the range of the next.
ControlCampo fValidarNivel(const std::array<std::string, 3>& textos, int k) {
    if (k < 0 || k > 2) return {};
    const double v = fNumeroInicial(textos[static_cast<std::size_t>(k)]);
    const double minimo = k == 0 ? 0.0 : fNumeroInicial(textos[static_cast<std::size_t>(k - 1)]);
    const double maximo = k == 2 ? 100.0 : fNumeroInicial(textos[static_cast<std::size_t>(k + 1)]);
    if (v >= minimo && v <= maximo) return {};
    return {MensajeCampo{1362}, std::string()};
}

// Compares the heights only when both boxes are enabled, because pCotasPorNudos empties and
// disables the box at a reservoir, and an empty text would read as height 0. Equal heights pass;
// an outlet above the inlet does not.
std::optional<MensajeCampo> fControlarCotas(const FormCondu& f) {
    if (!f.TBcota[0].habilitada || !f.TBcota[1].habilitada) return std::nullopt;
    if (fNumeroInicial(f.TBcota[1].texto) > fNumeroInicial(f.TBcota[0].texto)) return MensajeCampo{1460};
    return std::nullopt;
}

// Checks the sign first and then the sum of the monthly minimums, so both messages can be answered
// together. The second check then overwrites the emptied text with its proposal.
ControlLimiteAnual fControlarLimiteAnual(const FormCondu& f) {
    ControlLimiteAnual c;
    double v = fNumeroInicial(f.TBlimiteAnual.texto);
    if (v < 0) {
        c.mensajes.push_back(MensajeCampo{1451});
        c.texto = std::string();
        v = 0;
    }
    // Needs a limit above zero and an indicator other than the fixed entry 0.
    if (v > 0 && f.CBindicaAlarma.fValor() > 0) c.habilitarOpcionAnual = true;
    // Compared as the file keeps them, in thousandths: the minimums each with 3
    // decimals, then summed; the annual limit with 2. The value proposed is the least
    // limit of 2 decimals that holds the sum, so that it passes this check itself.
    const long long milesimas = std::llround(fSumaComoArchivo(f.MSFlexGrid1, 2, 1, fPeriodos(), 3) * 1000);
    // Rounded to hundredths, then times 10, which puts the limit in the same thousandths as the
    // sum; whole numbers keep binary fractions out of the comparison.
    const long long limite = std::llround(fRedondear(v, 2) * 100) * 10;
    if (limite < milesimas) {
        c.mensajes.push_back(MensajeCampo{1452});
        // Rounds thousandths up to hundredths. A sum of 12.345 is 12345, giving 1235 and the text
        // 12.35; rounding down to 12.34 would fail this same check.
        const long long centesimas = (milesimas + 9) / 10;
        c.texto = fFormaGeneral(static_cast<double>(centesimas) / 100);
    }
    return c;
}

// ---------------------------------------------------------------- tables

std::optional<MensajeCampo> fRechazoMaximosCondu(const CeldasGrilla& g, std::int16_t tipo, int fila, int col,
                                                 double valor) {
    // Only the simulation file keeps such a row whole; the optimisation file writes
    // every maximum with three decimals.
    if (gModo == "Opti" || tipo < 1 || tipo > 3 || fila != 1 || g.fFilas() < 2) return std::nullopt;
    const int ultimo = std::min<int>(gPeriodosAnio, g.fCols() - 1);
    // Puts the value being entered in place of the cell's own, so the row is judged as it would
    // stand after the edit.
    const auto maximo = [&](int m) { return m == col ? valor : g.fValor(1, m); };
    // The months that hold a fraction, by their headings, each with its whole value:
    // a narrow cell shows 150.5 as "151", so the planner would see no fraction.
    std::string fracciones;
    for (int m = 1; m <= ultimo; ++m) {
        // One month at 100 or less is enough for the row not to be kept whole, so fractions are
        // then allowed everywhere.
        if (!(maximo(m) > 100)) return std::nullopt;
        // The edited month is left out of the list because its own fraction gets a separate
        // message below.
        if (m == col || fNumeroEntero(maximo(m))) continue;
        const int titulos = 0;
        std::string mes = g.fFilasFijas() > 0 ? g.fTexto(titulos, m) : std::string();
        // Without a heading in the grid, the month's name is used, and failing that its number, so
        // the message can always point to a month.
        if (mes.empty() && m <= gNombresMeses.ultimo()) mes = gNombresMeses[m];
        if (mes.empty()) mes = std::to_string(m);
        if (!fracciones.empty()) fracciones += ", ";
        fracciones += mes + " (" + fTextoNumeroExacto(maximo(m)) + ")";
    }
    // A fraction in the entered value is reported first. If that value is whole but January holds
    // 150.5 and all months exceed 100, the answer instead names January with its exact value.
    if (!fNumeroEntero(valor)) return MensajeCampo{kMensajeFraccionFilaEntera};
    if (fracciones.empty()) return std::nullopt;
    MensajeCampo m{kMensajeFilaEnteraCondu};
    m.marca = fracciones;
    return m;
}

namespace {

// Whether the file keeps the maxima row (row 1) of a conduit of type `tipo` whole
// with number `valor` in month `col`: a type-4 conduit's always; types 1 to 3 in a
// simulation case when every month's exceeds 100.
bool fMaximosEnteros(const CeldasGrilla& g, std::int16_t tipo, int col, double valor) {
    // Type 4 is answered before the mode and the values are looked at, so neither affects it.
    if (tipo == 4) return true;
    if (gModo == "Opti" || tipo < 1 || tipo > 3 || g.fFilas() < 2) return false;
    const int ultimo = std::min<int>(gPeriodosAnio, g.fCols() - 1);
    for (int m = 1; m <= ultimo; ++m)
        if (!((m == col ? valor : g.fValor(1, m)) > 100)) return false;
    return true;
}

}  // namespace

// Answers the value the cell should take, with a message when it differs from the entered one. A
// maximum below its month's minimum is raised, a minimum above its maximum is lowered to it, and a
// point of grid 3 below its left neighbour takes that neighbour's value. Equal values pass.
ControlCelda fControlarCeldaCondu(int grilla, const CeldasGrilla& g, int fila, int col, double valor,
                                  std::int16_t tipo) {
    ControlCelda c{valor, std::nullopt};
    if (grilla == 1 && fila == 1) {
        const double minimo = g.fValor(2, col);
        if (minimo > valor) {
            // The minimum, as the row holds it: never below it once saved.
            const double v = fMaximosEnteros(g, tipo, col, minimo) ? fMaximoEnteroNoMenor(valor, minimo) : minimo;
            c = {v, MensajeCampo{1362}};
            // The raised value can bring the whole row above 100 and so make another month's
            // fraction unacceptable. The row is therefore tested again with v, and that refusal
            // replaces message 1362.
            if (auto m = fRechazoMaximosCondu(g, tipo, 1, col, v)) c = {v, *m, true};
        }
    } else if (grilla == 1 && fila == 2) {
        const double maximo = g.fValor(1, col);
        if (maximo < valor) c = {maximo, MensajeCampo{1362}};
    } else if (grilla == 3 && col >= 2 && (fila == 1 || fila == 2)) {
        // Column 1 has no point to its left, hence the start at 2. With 8 on the left, entering 6
        // gives back 8. The point to the right is not looked at here; fControlarTablasCondu checks
        // the whole table.
        const double izquierda = g.fValor(fila, col - 1);
        if (izquierda > valor) c = {izquierda, MensajeCampo{1461}};
    }
    return c;
}

// Looks at the minimums of the months only, stopping at the first one that is not zero or at the
// grid's last column.
bool fMinimosEnCero(const CeldasGrilla& g) {
    for (int m = 1; m <= fPeriodos() && m < g.fCols(); ++m)
        if (g.fValor(2, m) != 0) return false;
    return true;
}

// The key arrives as a character code. Only digits 1 to 9 in the minimums row count; "0", a sign
// or a point do not.
bool fTeclaHabilitaVmin(int fila, std::int16_t tecla) { return fila == 2 && tecla >= '1' && tecla <= '9'; }

// Checks the same tables that fDisposicionCondu shows: the monthly grid for types 1 to 4 and the
// hydraulic one for types 4 and 5. Type 4 goes through both, and the first refusal ends the check,
// so one message is answered at a time.
std::optional<MensajeCampo> fControlarTablasCondu(const FormCondu& f, std::int16_t tipo) {
    const bool opti = gModo == "Opti";
    if (tipo >= 1 && tipo <= 4) {
        const auto valor = [&f](int fila, int col) { return f.MSFlexGrid1.fValor(fila, col); };
        if (auto m = fControlarOrdenTabla(valor, 1, 1, 2, 1, fPeriodos(), opti)) return m;
    }
    if (tipo == 4 || tipo == 5) {
        const auto valor = [&f](int fila, int col) { return f.MSFlexGrid3.fValor(fila, col); };
        if (auto m = fControlarOrdenTabla(valor, 2, 1, 2, 1, kMaxPuntosCondu, opti)) return m;
    }
    return std::nullopt;
}

}  // namespace velk
