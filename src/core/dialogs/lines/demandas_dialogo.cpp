/*
 * Works out what the dialogs of demands, intakes, recharges and pumpings show and accept: starting
 * values, monthly sums and volumes, which boxes are enabled, and the answer to a check. The
 * functions act on the forms and grids passed in and read the open case through shared tables such
 * as `gPeriodosAnio`, `gUsos` and the drawn node arrays. The checks return messages and texts
 * instead of showing them, so the caller decides how to present them. The monthly functions share
 * one layout: months from column 0, then the total.
 */
#include "core/dialogs/lines/demandas_dialogo.h"

#include <cmath>

#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/dialogs/transfer/condu.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

TablasDemandasDialogo gTablasDemandasDialogo;

// Assigning a fresh object brings the member initialisers back, so `gUsoDesdeToma`, a reference
// into this object, reads 0 again.
void pReiniciarTablasDemandasDialogo() { gTablasDemandasDialogo = TablasDemandasDialogo{}; }

namespace {

// The number of month columns, which is also the index of the total column. It is capped so that
// the total still has a cell: 12 periods give 12 in a grid of 13 columns, but 9 in one of 10.
int fPeriodos(const CeldasGrilla& g) {
    const int p = gPeriodosAnio < 1 ? 1 : gPeriodosAnio;
    return p < g.fCols() ? p : g.fCols() - 1;
}

// The total column is left out, so summing again after the total was written does not count it
// twice.
double fSumaFila(const CeldasGrilla& g, int fila) {
    double s = 0;
    for (int c = 0; c < fPeriodos(g); ++c) s += g.fValor(fila, c);
    return s;
}

}  // namespace

// Earlier messages are dropped here, so a caller that must show them takes them from `mensajes`
// first.
ControlCampo ControlSucesivo::fUltimo() const {
    ControlCampo c;
    c.texto = texto;
    if (!mensajes.empty()) c.mensaje = mensajes.back();
    return c;
}

// ---------------------------------------------------------------- demands

CampoNumero fCampoCriterioFallo() { return gModo == "Opti" ? fCampoDecimal(-1, true) : fCampoEnteroControlado(true); }

ControlCampo fValidarCriterioFallo(const std::string& texto, int k, const std::string& anterior) {
    // The simulation file keeps whole percentages: a fraction is refused there, never
    // rounded.
    if (fCampoCriterioFallo().entero && !fNumeroEntero(fNumeroInicial(texto))) return {MensajeCampo{kMensajeEntero}, anterior};
    // `at` throws for a box number outside 0 to 5 instead of reading past the table.
    const double tope = kTopesCriteriosFallo.at(static_cast<std::size_t>(k));
    return fValidarEnRango(texto, 0, tope, 1551, "");
}

ControlSucesivo fValidarNivelRiesgo(const std::array<std::string, 8>& textos, int k, const std::string& anterior) {
    ControlSucesivo r;
    double v = fNumeroInicial(textos.at(static_cast<std::size_t>(k)));
    if (!fNumeroEntero(v)) {
        r.mensajes.push_back(MensajeCampo{kMensajeEntero});
        r.texto = anterior;
        return r;
    }
    // Setting `v` to 0 along with the text makes the neighbour tests below use the emptied box.
    // With "25" before it, a box holding "-5" gets 1552 and then also 1461, since 25 > 0.
    auto vaciar = [&](int texto) {
        r.mensajes.push_back(MensajeCampo{texto});
        r.texto = std::string();
        v = 0;
    };
    if (v < 0 || v > 100) vaciar(1552);
    // Boxes 0 to 3 and 4 to 7 are separate ascending groups, so box 3 is not compared with box 4:
    // 98 followed by 5 is no error.
    const bool primero = k == 0 || k == 4;
    const bool ultimo = k == 3 || k == 7;
    if (!primero && fNumeroInicial(textos[static_cast<std::size_t>(k - 1)]) > v) vaciar(1461);
    // An empty box reads as 0: the levels are filled from the last one back.
    if (!ultimo && fNumeroInicial(textos[static_cast<std::size_t>(k + 1)]) < v) vaciar(1461);
    return r;
}

// A boundary out of order takes its neighbour's text instead of being emptied. With "30", "20",
// "60" and k = 1, 30 > 20 puts "30" in the box, which then passes against 60.
ControlSucesivo fValidarNivelUso(const std::array<std::string, 3>& textos, int k) {
    ControlSucesivo r;
    std::string t = textos.at(static_cast<std::size_t>(k));
    double v = fNumeroInicial(t);
    if (v < 0 || v > 100) {
        r.mensajes.push_back(MensajeCampo{1552});
        r.texto = std::string();
        v = 0;
    }
    if (k > 0 && fNumeroInicial(textos[static_cast<std::size_t>(k - 1)]) > v) {
        r.mensajes.push_back(MensajeCampo{1461});
        r.texto = textos[static_cast<std::size_t>(k - 1)];
        // The next test must compare the text just taken. With "70", "60", "50" and k = 1 the box
        // first takes "70", then 50 < 70 adds a second message and "50" is what remains.
        v = fNumeroInicial(*r.texto);
    }
    if (k < 2 && fNumeroInicial(textos[static_cast<std::size_t>(k + 1)]) < v) {
        r.mensajes.push_back(MensajeCampo{1461});
        r.texto = textos[static_cast<std::size_t>(k + 1)];
    }
    return r;
}

void pLlenarCombosUso(FormUso& f) {
    pListasUso(f);
    pElegirAcuiferoRecargaUso(f, 0);
    pElegirAcuiferoBombeoUso(f, 0);
    // "ninguno" chosen: the dependent lists show no choice.
    f.CBaeRecarga.pElegir(0);
    f.CBaeBombeo.pElegir(0);
    f.CBpcBombeo.pElegir(0);
}

namespace {
// Four levels, then their four risks, in the order of `TBniveles`. `pQuitarRecomendadosUso`
// compares them as texts, so the spelling counts as well as the value.
constexpr std::array<const char*, 8> kRecomendadosUso{"25", "50", "75", "98", "5", "10", "15", "20"};

std::vector<CajaTexto*> fNiveles(FormUso& f) {
    std::vector<CajaTexto*> r;
    for (CajaTexto& c : f.TBniveles) r.push_back(&c);
    return r;
}
}  // namespace

void pValoresRecomendadosUso(FormUso& f) {
    const auto niveles = fNiveles(f);
    // The old levels must be stored before the loop overwrites them, under the same key that
    // `pQuitarRecomendadosUso` asks for.
    f.memoria.pGuardar("chValRecom", 0, {}, std::vector<const CajaTexto*>(niveles.begin(), niveles.end()));
    for (std::size_t k = 0; k < 8; ++k) f.TBniveles[k].pCargarTexto(kRecomendadosUso[k]);
}

void pQuitarRecomendadosUso(FormUso& f) {
    // One box edited since the tick is enough to leave all of them alone, so the user's own number
    // is not overwritten.
    for (std::size_t k = 0; k < 8; ++k)
        if (f.TBniveles[k].texto != kRecomendadosUso[k]) return;
    f.memoria.fDevolver("chValRecom", 0, {}, fNiveles(f));
}

void pNuevoUso(FormUso& f, bool optimizacion) {
    pElegirRetornoUso(f, 0);
    if (!optimizacion) return;
    TablaTexto& g = f.MSFlexGrid1;
    // Twelve times 8.33 is 99.96, not 100. `fControlarAceptarUso` accepts sums from 99.9 to 100.1,
    // so an untouched new demand of 12 months passes.
    for (int c = 0; c < fPeriodos(g); ++c) g.pCargar(1, c, 8.33, "8.33");
    g.pCargar(1, fPeriodos(g), 100, "100");
    // Runs last because row 2 is computed from the shares and the total just written.
    pVolumenesUso(g, f.TBvolAnual2.fValor(), 4);
}

void pSumarMesesUso(CeldasGrilla& g) {
    const double suma = fSumaFila(g, 1);
    g.pFijarValor(1, fPeriodos(g), suma, fTextoCeldaSegunAncho(suma, 5));
}

void pVolumenesUso(CeldasGrilla& g, double volAnual, std::int16_t ancho) {
    if (g.fFilas() < 3) return;
    // The loop includes the total column, so the annual volume comes from the total share and not
    // from adding up row 2.
    for (int c = 0; c <= fPeriodos(g); ++c) {
        double v = g.fValor(1, c) * volAnual / 100;
        if (v < 0) v = 0;
        g.pFijarValor(2, c, v, fTextoCeldaSegunAncho(v, ancho));
    }
}

std::string fMensajePorcentajeSuperior100() {
    return "El porcentaje en un mes no puede ser superior a 100.\rSe cambiará el valor ingresado por 100.";
}

std::optional<MensajeCampo> fControlarAceptarUso(const FormUso& f, bool riesgo, bool optimizacion) {
    if (riesgo) {
        for (std::size_t k = 0; k < 8; ++k) {
            // Boxes 0 and 4 open their groups and have no box before them to compare with. Equal
            // neighbours pass.
            if (k == 0 || k == 4) continue;
            if (f.TBniveles[k - 1].fValor() > f.TBniveles[k].fValor()) return MensajeCampo{1461};
        }
    }
    if (optimizacion) {
        // Rounding first keeps a binary remainder from refusing months that add up to exactly 99.9
        // or 100.1.
        const double s = std::round(fSumaFila(f.MSFlexGrid1, 1) * 1e6) / 1e6;
        // A demand with no annual volume and no share takes nothing in any month: there
        // is nothing to share out (a case saved so, or converted from a demand without
        // volumes).
        bool sinPorcentajes = f.TBvolAnual.fValor() == 0;
        // Stops at the first month with a share; from then on the sum rule holds even with an
        // annual volume of 0.
        for (int c = 0; c < fPeriodos(f.MSFlexGrid1) && sinPorcentajes; ++c)
            sinPorcentajes = f.MSFlexGrid1.fValor(1, c) == 0;
        if ((s < 99.9 || s > 100.1) && !sinPorcentajes) return MensajeCampo{1550};
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- intakes

void pNuevaToma(FormToma& f) {
    f.TBvolMaxAnual.pCargar(1000, "1000");
    f.TBcoefConsumo.pCargar(1, "1.0");
    // A priority already in the box is kept, while the volume and the coefficient above are
    // overwritten.
    if (f.TBprioridad.texto.empty()) f.TBprioridad.pCargar(0, "0");
    pElegirIndicadorToma(f, 0);
    pElegirRetornoToma(f, 0);
}

void pCotaTomaPorNudo(FormToma& f, long nudo, bool nueva) {
    bool embalse = false;
    if (nudo >= 1 && nudo <= gNumNudosDibujo && gClaseNudo[nudo] == 10) {
        const long m = gNroNudoEnClase[nudo];
        // Class 10 alone does not decide: the network type must be 2 as well. The range test comes
        // first so that the table is not read outside its columns.
        embalse = m >= 1 && m <= gTipoNudoRed.ultimo2() && gTipoNudoRed(0, m) == 2;
    }
    pCotaTomaSegunEmbalse(f, embalse, nueva);
}

void pCotaTomaSegunEmbalse(FormToma& f, bool embalse, bool nueva) {
    f.TBcotaToma.habilitada = embalse;
    if (!embalse) f.TBcotaToma.pCargarTexto("");
    else if (nueva && f.TBcotaToma.texto.empty()) f.TBcotaToma.pCargar(0, "0");
}

std::vector<std::string> fNombresTomasEnUsos() {
    std::vector<std::string> n;
    // The loop has no limit of its own; it ends when `fTomaEnOrden` answers demand 0.
    for (long orden = 1;; ++orden) {
        const TomaEnUso t = fTomaEnOrden(orden);
        if (t.uso == 0) break;
        n.push_back(gUsos[t.uso].tomas[t.posicion].nombre);
    }
    return n;
}

std::int16_t fTomaEnListaDeNombres(int posicion) {
    const TomaEnUso t = fTomaEnOrden(posicion + 1L);
    return static_cast<std::int16_t>(fEntradaDeToma(t.uso, t.posicion));
}

long fLineaEnListaDeNombres(int posicion) {
    const TomaEnUso t = fTomaEnOrden(posicion + 1L);
    return fLineaDeToma(t.uso, t.posicion);
}

bool fTomasSinUso() { return static_cast<long>(fNombresTomasEnUsos().size()) < gNumTomas; }

void pSumarMesesToma(CeldasGrilla& g) {
    const double suma = fSumaFila(g, 1);
    g.pFijarValor(1, fPeriodos(g), suma, fTextoCeldaSegunAncho(suma, 6));
}

ControlAceptarToma fControlarAceptarToma(const FormToma& f) {
    ControlAceptarToma r;
    double coef = f.TBcoefConsumo.fValor();
    // A consumption of 0.8 with a return of 0.3 gives 1.1 and is refused; with the return box
    // disabled its 0.3 is ignored and 0.8 passes.
    if (f.TBcoefRetorno.habilitada) coef += f.TBcoefRetorno.fValor();
    if (coef > 1) {
        r.rechazo = MensajeCampo{1540};
        return r;
    }
    const TablaTexto& g = f.MSFlexGrid1;
    // Compared as the file keeps both, with 3 decimals: the months each rounded, then
    // summed (the remainder of a binary sum, twelve months summing to
    // 22.000000000000004, is no excess over 22).
    r.preguntarVolumenAnual =
        fSumaComoArchivo(g, 1, 0, fPeriodos(g) - 1, 3) > fRedondear(f.TBvolMaxAnual.fValor(), 3);
    return r;
}

// ---------------------------------------------------------------- recharges and pumpings

std::string fRecordatorioRecarga() {
    return "Recuerde que una vez elegido el acuífero recargado debe editar nuevamente\r"
           " este elemento para seleccionar una acción elemental válida.";
}

void pSoloLecturaRecarga(FormRecarga& f, bool soloLectura) {
    f.CBaeInfiltra.habilitada = f.TBvolMaxRecarga.habilitada = !soloLectura;
}

void pSoloLecturaBombeo(FormBombeo& f, bool soloLectura) {
    f.CBaeBombeo.habilitada = f.CBpcBombeo.habilitada = !soloLectura;
    f.TBvolMaxBombeo.habilitada = f.TBprioridad.habilitada = f.TBfallo.habilitada = !soloLectura;
    // Applies the threshold rule again for the parameter already chosen. The read-only case must
    // come after it, or this call could enable the threshold box again.
    pElegirParametroBombeo(f, f.CBpcBombeo.indice);
    if (soloLectura) f.TBumbralBombeo.habilitada = false;
}

void pElegirParametroBombeo(FormBombeo& f, int k) {
    // The entry shown again keeps a stored parameter the list lacks.
    if (k != f.CBpcBombeo.indice) f.CBpcBombeo.pElegir(k);
    f.TBumbralBombeo.habilitada = f.CBpcBombeo.fValor() > 0;
}

std::int16_t fAcuiferoDeNudo(long nudo) {
    if (nudo < 1 || nudo > gNumNudosDibujo || gClaseNudo[nudo] != 7) return 0;
    return gNroNudoEnClase[nudo];
}

void pNuevoBombeo(FormBombeo& f, std::int16_t acuifero) {
    pLlenarAccionesAcuifero(acuifero, f.CBaeBombeo, &f.CBpcBombeo);
    // The lists are filled before the first entry is chosen, and the threshold box then follows
    // from that entry.
    pElegirParametroBombeo(f, 0);
}

ControlCampo fValidarFalloBombeo(const std::string& texto, const std::string& anterior) {
    // The box shows the whole percentage that is saved; a fraction is refused, never
    // rounded.
    const double v = fNumeroTecleado(texto).value_or(0.0);
    ControlCampo c = fValidarEnRango(fTextoNumeroExacto(v, 2), 0, 100, 1551, "");
    // The range is settled first, so 150.5 is answered as out of range and not as a fraction.
    if (!c.fRechazado() && !fNumeroEntero(v)) {
        // A fraction the box was given (a record read from a file) stays as it is.
        if (texto == anterior) return {};
        return {MensajeCampo{kMensajeEntero}, anterior};
    }
    c.texto = fFormaFija(c.texto ? 0.0 : v, 0);
    return c;
}

}  // namespace velk
