/*
 * Loads a hydro plant into its form, stores it back and checks its volumes and energy coefficient.
 * The form knows the foot reservoir by list position, which equals the reservoir's number, while
 * the record keeps its node; loading translates through `gEmbalseDeNudo` and storing through
 * `gEmbalses`. `pListasCentral` therefore has to fill the lists before a plant is loaded.
 * Simulation stores the whole record, optimisation the name alone.
 */
#include "core/dialogs/transfer/central.h"

#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/elementos.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

bool fVisible() {
    const long i = gItemActual;
    return i >= 0 && i <= gEtiqNudoVisible.ultimo() && gEtiqNudoVisible[i] != 0;
}

int fPeriodos() { return gPeriodosAnio; }

}  // namespace

// Entry 0 is text 36, so reservoir or indicator i sits at position i; loading and storing rely on
// that match.
void pListasCentral(FormCentral& f) {
    f.CBnudoPie.items = {fTexto(36)};
    for (long e = 1; e <= gNumEmbalses && e <= gEmbalses.ultimo(); ++e) f.CBnudoPie.items.push_back(gEmbalses[e].nombre);
    f.CBindicaAlarma.items = {fTexto(36)};
    for (long i = 1; i <= gNumIndicadores && i <= gIndicadoresAlarma.ultimo(); ++i)
        f.CBindicaAlarma.items.push_back(gIndicadoresAlarma[i].nombre);
}

// An unchosen list (-1) is treated like entry 0: the minimum head is disabled and the head box
// means a gross head instead of the plant's elevation.
void pElegirNudoPie(FormCentral& f, int i) {
    f.TBcotaMinTurb.habilitada = i > 0;
    if (i > 0) {
        f.LsaltoBruto = "Cota de la central [m]=";
        f.tipSalto = "Cota topográfica de la central.";
    } else {
        f.LsaltoBruto = "Salto bruto [m]=";
        f.tipSalto = "Salto total de la central.";
    }
}

// With 12 periods the targets fill columns 0 to 11 and the sum goes to column 12. The old total is
// not part of the sum, so repeated calls give the same result.
void pTotalCentral(CeldasGrilla& g) {
    const int p = fPeriodos();
    double suma = 0;
    for (int c = 0; c < p; ++c) suma += g.fValor(1, c);
    g.pFijarValor(1, p, suma, fFormaGeneral(suma));
}

void pSoloLecturaCentral(FormCentral& f, bool soloLectura) {
    const bool h = !soloLectura;
    for (CajaTexto* c : {&f.TBprioridad, &f.TBvolMin, &f.TBvolMax, &f.TBsalto, &f.TBcoefEnergia})
        c->habilitada = h;
    // Only switched off here. Making the form editable does not switch it on, because that depends
    // on the foot reservoir and belongs to `pElegirNudoPie`.
    if (soloLectura) f.TBcotaMinTurb.habilitada = false;
    f.CBnudoPie.habilitada = f.CBindicaAlarma.habilitada = h;
    f.MSFlexGrid1.habilitada = h;
}

void pFISaFormCentral(std::int16_t p, FormCentral& f) {
    if (p < 1 || p > gNumCentrales) return;
    const tCentral& c = gCentrales[p];
    f.CBnombre.texto = c.nombre;
    f.TBcotaMinTurb.pCargar(c.cotaMinima);
    f.TBvolMin.pCargar(c.volMinMes);
    f.TBvolMax.pCargar(c.volMaxMes);
    f.TBprioridad.pCargar(c.prioridad);
    f.TBsalto.pCargar(c.saltoBruto);
    f.TBcoefEnergia.pCargar(c.coefEnergia);
    // The reservoir at the foot's node; one the case does not know is left unchosen
    // (and kept on storing).
    f.CBnudoPie.pElegir(-1);
    // Node 0 means no reservoir and is not looked up. If the plant's node is 7 and
    // `gEmbalseDeNudo[7]` is 2, entry 2 is chosen.
    if (c.embalsePie >= 0 && c.embalsePie <= gNumNudosModelo && c.embalsePie <= gEmbalseDeNudo.ultimo() &&
        !f.CBnudoPie.items.empty()) {
        const int e = c.embalsePie == 0 ? 0 : gEmbalseDeNudo[c.embalsePie];
        f.CBnudoPie.pElegir(e);
    }
    // Needs the choice made just above. It may enable the minimum head box, so
    // `pSoloLecturaCentral` has to come after loading to keep the form read-only.
    pElegirNudoPie(f, f.CBnudoPie.indice);
    f.CBindicaAlarma.pCargar(c.indicadorAlarma);
    const int periodos = fPeriodos();
    double suma = 0;
    for (int i = 1; i <= periodos; ++i) {
        // Periods count from 1 in the record and from 0 in the grid: period 1 goes to column 0.
        // The total is summed from the record's values, not from the cells' text.
        f.MSFlexGrid1.pCargar(1, i - 1, c.volObjetivoMes[i], 0, 1);
        suma += c.volObjetivoMes[i];
    }
    f.MSFlexGrid1.pCargar(1, periodos, suma, 0, 1);
    f.ChBnombre.marcada = fVisible();
}

bool pFormAFISCentral(std::int16_t p, const FormCentral& f) {
    if (p < 1) return false;
    if (p > gNumCentrales) gNumCentrales = p;
    if (gCentrales.ultimo() < p) gCentrales.redimPreservar(p);
    tCentral& c = gCentrales[p];
    c.nombre = gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
    c.cotaMinima = f.TBcotaMinTurb.fValor();
    c.volMinMes = f.TBvolMin.fValor();
    c.volMaxMes = f.TBvolMax.fValor();
    c.prioridad = f.TBprioridad.fEntero();
    const int e = f.CBnudoPie.indice;
    // With nothing chosen (-1), or a list holding only its first entry, the record keeps its node.
    // Otherwise entry 0 stores 0 and entry 2 stores the node of reservoir 2.
    if (gNumEmbalses > 0 && f.CBnudoPie.items.size() > 1 && e >= 0 && e <= gEmbalses.ultimo())
        c.embalsePie = e == 0 ? std::int16_t{0} : gEmbalses[e].nudo;
    c.saltoBruto = f.TBsalto.fValor();
    c.coefEnergia = f.TBcoefEnergia.fValor();
    c.indicadorAlarma = f.CBindicaAlarma.fValor();
    // The total column is left out; it is worked out again on loading.
    for (int i = 1; i <= fPeriodos(); ++i) c.volObjetivoMes[i] = f.MSFlexGrid1.fValor(1, i - 1);
    return false;
}

bool pFormAoptCentral(std::int16_t p, const FormCentral& f) {
    if (p < 1) return false;
    const std::string& nombre = gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
    // A number past the count has no record to rename, so it goes through
    // `pEscribirRegistroNuevo`; an existing plant changes in its name only.
    if (p > gNumCentrales) {
        ElementoNuevo e;
        e.tipo = 2;
        e.clase = 3;
        e.numero = p;
        e.nombre = nombre;
        pEscribirRegistroNuevo(e);
    } else {
        gCentrales[p].nombre = nombre;
    }
    return false;
}

// The comparison comes first, so a maximum of -5 with a minimum of 0 gives 1572. Text 1573 needs a
// minimum that is no larger: -5 with -8. Equal volumes pass.
ControlCampo fValidarVolMaxCentral(const std::string& maximo, const std::string& minimo) {
    if (fNumeroInicial(minimo) > fNumeroInicial(maximo)) return {MensajeCampo{1572}, std::string()};
    if (fNumeroInicial(maximo) < 0) return {MensajeCampo{1573}, std::string()};
    return {};
}

// Here a negative minimum under a valid maximum does reach 1573: -5 with 10. A minimum of 20 with
// 10 gives 1574.
ControlCampo fValidarVolMinCentral(const std::string& minimo, const std::string& maximo) {
    if (fNumeroInicial(minimo) > fNumeroInicial(maximo)) return {MensajeCampo{1574}, std::string()};
    if (fNumeroInicial(minimo) < 0) return {MensajeCampo{1573}, std::string()};
    return {};
}

ControlCampo fValidarCoefEnergia(const std::string& texto) {
    return fValidarEnRango(texto, 0, kCoefEnergiaMax, 1575, "0.002725");
}

bool fAceptarCentral(const FormCentral& f) {
    const double maximo = f.TBvolMax.fValor();
    for (int c = 0; c < fPeriodos(); ++c) {
        // Stops at the first period above the maximum; a target equal to it passes. The
        // coefficient is looked at only when all periods pass, so at most one message appears.
        if (f.MSFlexGrid1.fValor(1, c) > maximo) {
            fMensaje("En algún mes, el volumen objetivo es mayor que el volumen máximo. Corríjalo", Botones::Aceptar,
                     Icono::Exclamacion, fTexto(1353));
            return false;
        }
    }
    if (f.TBcoefEnergia.fValor() > kCoefEnergiaMax)
        fMensaje("El coeficiente de eficiencia energética es mayor\n que el que corresponde para un rendimiento "
                 "global del 100 %.",
                 Botones::Aceptar, Icono::Informacion, fTexto(1351));
    return true;
}

}  // namespace velk
