#include "core/dialogs/transfer/acuifero.h"

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/elementos.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

// What each kind shows: alfas, initial volumes 1 to 3, cells, the five control
// options, the grid's rows with their titles and the caption of its frame.
constexpr std::array<DisposicionAcuifero, 5> kDisposiciones{{
    {4, {false, false}, {true, false, false}, false, {true, true, false, false, false}, 2, "V. Rec.", "", 632},
    {2, {true, false}, {true, false, false}, false, {true, true, true, false, false}, 0, "", "", 0},
    {3, {true, false}, {true, false, false}, false, {true, true, true, false, false}, 2, "V. Afo.", "", 631},
    {11, {true, true}, {true, true, true}, false, {true, true, true, true, true}, 3, "Alfa", "V. Rec. Hist.", 633},
    {7, {true, true}, {true, true, false}, true, {true, true, true, false, false}, 0, "", "", 0},
}};

bool fVisible() {
    const long i = gItemActual;
    return i >= 0 && i <= gEtiqNudoVisible.ultimo() && gEtiqNudoVisible[i] != 0;
}

void pCargarAlfa(CajaTexto& c, double v) { c.pCargar(v, fFormaFija(v, 4)); }

int fPeriodos() { return gPeriodosAnio < 12 ? gPeriodosAnio : 12; }

// No kind shown: the parameter area closed and its button disabled.
void pSinTipo(FormAcuifero& f) {
    f.CBtipoAcuifero.pElegir(-1);
    f.parametrosVisibles = false;
    f.propiedadesHabilitado = false;
}

template <class A>
void pCargarFila(FormAcuifero& f, int fila, const A& a) {
    for (int i = 1; i <= fPeriodos(); ++i) f.MSFlexGrid1.pCargar(fila, i, a[i], 5, 0);
}

template <class A>
void pLeerFila(const FormAcuifero& f, int fila, A& a) {
    for (int i = 1; i <= fPeriodos(); ++i) a[i] = f.MSFlexGrid1.fValor(fila, i);
}

const std::string& fNombreGuardado(const FormAcuifero& f) {
    return gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
}

tAcuifero& fCrecer(std::int16_t n) {
    if (gAcuiferos.ultimo() < n) {
        const long antes = gAcuiferos.ultimo();
        gAcuiferos.redimPreservar(n);
        for (long a = antes + 1; a <= n; ++a) pAjustarCeldas(gAcuiferos[a]);
    }
    if (n > gNumAcuiferos) gNumAcuiferos = n;
    return gAcuiferos[n];
}

// Whether the alfa boxes of model `codigo` take typing: those of "3 niveles" show the
// evaporation alfa of the first two months, which its table edits and its record
// keeps, and are written nowhere.
bool fAlfaTecleable(std::int16_t codigo) { return codigo != 11; }

}  // namespace

const DisposicionAcuifero* fDisposicionAcuifero(std::int16_t codigo) {
    for (const auto& d : kDisposiciones)
        if (d.codigo == codigo) return &d;
    return nullptr;
}

int fPosicionTipoAcuifero(std::int16_t codigo) {
    for (long p = 0; p <= 5; ++p)
        if (gParamAcuiferos[p] == codigo) return static_cast<int>(p);
    return -1;
}

void pListaTiposAcuifero(FormAcuifero& f) {
    f.CBtipoAcuifero.items.clear();
    for (int t = 625; t <= 630; ++t) f.CBtipoAcuifero.items.push_back(fTexto(t));
}

namespace {

// The layout of kind position `pos` (model `d`), the values left as they stand.
void pDisponerTipo(FormAcuifero& f, int pos, const DisposicionAcuifero& d) {
    f.CBtipoAcuifero.pElegir(pos);
    f.codigo = d.codigo;
    f.propiedadesHabilitado = true;
    f.frParametrosAcu = fTexto(611) + (pos < static_cast<int>(f.CBtipoAcuifero.items.size())
                                           ? f.CBtipoAcuifero.items[static_cast<std::size_t>(pos)]
                                           : std::string());
    for (int i = 0; i < 2; ++i) {
        f.TBalfa[static_cast<std::size_t>(i)].visible = d.alfa[static_cast<std::size_t>(i)];
        f.TBalfa[static_cast<std::size_t>(i)].habilitada = f.CBtipoAcuifero.habilitada && fAlfaTecleable(d.codigo);
    }
    for (int i = 0; i < 3; ++i)
        f.TBvolIni[static_cast<std::size_t>(i)].visible = d.volIni[static_cast<std::size_t>(i)];
    f.tbCeldas.visible = d.celdas;
    f.opcionVisible = d.opciones;
    // A hidden option is not chosen.
    const int elegida = f.OBcontrolBombeos.elegida;
    if (elegida >= 0 && elegida < 5 && !f.opcionVisible[static_cast<std::size_t>(elegida)])
        pElegirControlAcuifero(f, -1);
    f.filasGrilla = d.filas;
    f.MSFlexGrid1.visible = d.filas > 0;
    f.textoVolumen = d.textoVolumen;
    if (d.filas > 0) {
        f.MSFlexGrid1.pFijarTexto(1, 0, d.titulo1);
        f.MSFlexGrid1.pFijarTexto(2, 0, d.titulo2);
    }
}

// Box `c` takes the text and value of `v`; its visibility and enabling stay the layout's.
void pTomarCaja(CajaTexto& c, const CajaTexto& v) {
    const bool visible = c.visible, habilitada = c.habilitada;
    c = v;
    c.visible = visible;
    c.habilitada = habilitada;
}

ValoresTipoAcuifero fValoresMostrados(const FormAcuifero& f) {
    ValoresTipoAcuifero v;
    v.TBvolIni = f.TBvolIni;
    v.TBalfa = f.TBalfa;
    v.tbCeldas = f.tbCeldas;
    v.control = f.OBcontrolBombeos.elegida;
    v.TBvolUmbral = f.TBvolUmbral;
    v.MSFlexGrid1 = f.MSFlexGrid1;
    return v;
}

// The kind laid out shows values `v`: the boxes, the control option (none when the
// layout hides it) and the grid's value rows (the titles stay the layout's).
void pMostrarValores(FormAcuifero& f, const ValoresTipoAcuifero& v) {
    for (std::size_t i = 0; i < 3; ++i) pTomarCaja(f.TBvolIni[i], v.TBvolIni[i]);
    for (std::size_t i = 0; i < 2; ++i) pTomarCaja(f.TBalfa[i], v.TBalfa[i]);
    pTomarCaja(f.tbCeldas, v.tbCeldas);
    pTomarCaja(f.TBvolUmbral, v.TBvolUmbral);
    const bool oculta = v.control >= 0 && v.control < 5 && !f.opcionVisible[static_cast<std::size_t>(v.control)];
    pElegirControlAcuifero(f, oculta ? -1 : v.control);
    const TablaTexto& g = v.MSFlexGrid1;
    for (int r = 1; r < g.fFilas() && r < f.MSFlexGrid1.fFilas(); ++r)
        for (int c = 1; c < g.fCols() && c < f.MSFlexGrid1.fCols(); ++c) {
            if (const auto valor = g.fValorGuardado(r, c)) f.MSFlexGrid1.pCargar(r, c, *valor, g.fTexto(r, c));
            else f.MSFlexGrid1.pFijarTexto(r, c, g.fTexto(r, c));
        }
}

// What record `q` keeps for model `codigo` into the boxes laid out for it.
void pCargarValoresTipo(FormAcuifero& f, const tAcuifero& q, std::int16_t codigo) {
    f.TBvolUmbral.pCargar(q.volUmbral);
    const bool oculta = q.controlBombeos >= 0 && q.controlBombeos < 5 &&
                        !f.opcionVisible[static_cast<std::size_t>(q.controlBombeos)];
    pElegirControlAcuifero(f, oculta ? -1 : q.controlBombeos);
    switch (codigo) {
        case 2:
            f.TBvolIni[0].pCargar(q.volInicial);
            pCargarAlfa(f.TBalfa[0], q.alfa);
            break;
        case 3:
            pCargarFila(f, 1, q.volAforadoMes);
            f.TBvolIni[0].pCargar(q.volInicial);
            pCargarAlfa(f.TBalfa[0], q.alfaManantial);
            break;
        case 4:
            pCargarFila(f, 1, q.recargaLluviaMes);
            f.TBvolIni[0].pCargar(q.volInicial);
            break;
        case 7:
            pCargarAlfa(f.TBalfa[0], q.alfaCeldas[1]);
            pCargarAlfa(f.TBalfa[1], q.alfaCeldas[2]);
            f.TBvolIni[0].pCargar(q.volInicialCeldas[1]);
            f.TBvolIni[1].pCargar(q.volInicialCeldas[2]);
            // The cells are the spring's actions: another model's actions are no cells.
            if (q.tipo % 100 == 7) f.tbCeldas.pCargar(q.numAcciones);
            break;
        case 11:
            pCargarFila(f, 1, q.alfaEvaporacionMes);
            pCargarFila(f, 2, q.recargaHistoricaMes);
            pAlfasDeTabla(f, f.MSFlexGrid1);
            for (int i = 0; i < 3; ++i) f.TBvolIni[static_cast<std::size_t>(i)].pCargar(q.volInicialNiveles[i + 1]);
            break;
        default:
            break;
    }
}

}  // namespace

void pElegirTipoAcuifero(FormAcuifero& f, int pos) {
    const std::int16_t codigo = (pos >= 0 && pos <= 5) ? gParamAcuiferos[pos] : std::int16_t{0};
    const DisposicionAcuifero* d = fDisposicionAcuifero(codigo);
    // What the kind shown holds stays with it.
    const int antes = f.CBtipoAcuifero.indice;
    const bool deTresNiveles = antes >= 0 && f.codigo == 11;
    if (antes >= 0 && antes < static_cast<int>(f.valoresTipo.size()))
        f.valoresTipo[static_cast<std::size_t>(antes)] = fValoresMostrados(f);
    if (!d) {
        fMensaje("Clase de acuífero no implementado.\nElija otra clase de acuífero", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1351));
        f.parametrosVisibles = false;
        pElegirTipoAcuifero(f, 0);
        return;
    }
    if (codigo == 11 && !deTresNiveles) f.alfaTecleada = f.TBalfa;
    pDisponerTipo(f, pos, *d);
    if (const auto& v = f.valoresTipo[static_cast<std::size_t>(pos)]) {
        pMostrarValores(f, *v);
    } else if (codigo != 11 && deTresNiveles) {
        for (std::size_t i = 0; i < 2; ++i) pTomarCaja(f.TBalfa[i], f.alfaTecleada[i]);
    }
    pAlfasDeTabla(f, f.MSFlexGrid1);
}

void pAlfasDeTabla(FormAcuifero& f, const CeldasGrilla& g) {
    if (f.codigo != 11) return;
    for (int i = 0; i < 2; ++i) {
        CajaTexto& c = f.TBalfa[static_cast<std::size_t>(i)];
        const int col = i + 1;
        if (col > fPeriodos() || col >= g.fCols() || g.fTexto(1, col).empty()) c.pCargarTexto("");
        else pCargarAlfa(c, g.fValor(1, col));
    }
}

void pAlternarParametros(FormAcuifero& f) { f.parametrosVisibles = !f.parametrosVisibles; }

void pElegirControlAcuifero(FormAcuifero& f, int i) {
    f.OBcontrolBombeos.elegida = i;
    f.TBvolUmbral.habilitada = i > 0 && f.OBcontrolBombeos.habilitada;
}

void pElegirDatosAcuifero(FormAcuifero& f, int i) {
    f.OBdatosAcui.elegida = i;
    f.archivoHabilitado = i == 1 && f.OBdatosAcui.habilitada;
    if (i != 1) f.etiquetaArchivoVisible = false;
    else if (!f.archivoDatos.empty()) f.etiquetaArchivoVisible = true;
}

std::string fEtiquetaAcuifero(const std::string& archivoDatos) { return fTexto(646) + " " + archivoDatos; }

std::string fRutaArchivoAcuifero(const std::string& archivo) {
    return fRutaDeCaso(archivo, gCarpetaCaso, ReglaNombre::EnCarpeta);
}

bool fElegirArchivoAcuifero(FormAcuifero& f, const std::string& ruta) {
    if (ruta.empty()) return false;
    // A file inside the case folder by its name relative to it, any other by its full
    // path, as every case file names a file.
    f.archivoDatos = fNombreDeRuta(ruta, gCarpetaCaso);
    f.LarchAporta = fEtiquetaAcuifero(f.archivoDatos);
    f.etiquetaArchivoVisible = true;
    return true;
}

void pSoloLecturaAcuifero(FormAcuifero& f, bool soloLectura) {
    const bool h = !soloLectura;
    for (auto& c : f.TBvolIni) c.habilitada = h;
    for (auto& c : f.TBalfa) c.habilitada = h && fAlfaTecleable(f.codigo);
    f.tbCeldas.habilitada = h;
    f.CBtipoAcuifero.habilitada = h;
    f.OBcontrolBombeos.habilitada = h;
    f.OBdatosAcui.habilitada = h;
    f.MSFlexGrid1.habilitada = h;
    pElegirControlAcuifero(f, f.OBcontrolBombeos.elegida);
    f.archivoHabilitado = h && f.OBdatosAcui.elegida == 1;
}

void pNuevoAcuifero(FormAcuifero& f) {
    f.archivoDatos.clear();
    f.codigoCargado = 0;
    pElegirDatosAcuifero(f, 0);
    pElegirTipoAcuifero(f, 0);
    // No record: a kind shows what the boxes show until it is left.
    f.valoresTipo = {};
    f.alfaTecleada = f.TBalfa;
}

void pFISaFormAcuifero(std::int16_t n, FormAcuifero& f) {
    if (n < 1 || n > gNumAcuiferos) return;
    const tAcuifero& q = gAcuiferos[n];
    f.CBnombre.texto = q.nombre;
    f.archivoDatos = q.archivoDatos;
    const int pos = fPosicionTipoAcuifero(q.tipo);
    // Every kind shows, when chosen, what the record keeps for it.
    f.valoresTipo = {};
    for (int p = 0; p < static_cast<int>(f.valoresTipo.size()); ++p) {
        const DisposicionAcuifero* d = fDisposicionAcuifero(gParamAcuiferos[p]);
        if (!d) continue;
        pDisponerTipo(f, p, *d);
        pCargarValoresTipo(f, q, d->codigo);
        f.valoresTipo[static_cast<std::size_t>(p)] = fValoresMostrados(f);
    }
    if (q.tipo > 100) {
        pSinTipo(f);
    } else if (q.tipo == 1) {
        fMensaje("Clase de acuífero no implementado.\nElija otra clase de acuífero", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1351));
        pSinTipo(f);
    } else if (pos < 0 || !fDisposicionAcuifero(q.tipo)) {
        fMensaje(fTexto(1595), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        pSinTipo(f);
    } else {
        pDisponerTipo(f, pos, *fDisposicionAcuifero(q.tipo));
        pMostrarValores(f, *f.valoresTipo[static_cast<std::size_t>(pos)]);
        pAlfasDeTabla(f, f.MSFlexGrid1);
        if (q.tipo == 7)
            fMensaje("Los datos de éste acuífero se incorporan directamente en el archivo", Botones::Aceptar,
                     Icono::Exclamacion, fTexto(1350));
    }
    // The stored code stays unless the user picks a kind.
    f.codigo = f.codigoCargado = q.tipo;
    if (q.tipo < 101) {
        pElegirDatosAcuifero(f, 0);
    } else {
        f.LarchAporta = fEtiquetaAcuifero(q.archivoDatos);
        pElegirDatosAcuifero(f, 1);
        f.etiquetaArchivoVisible = true;
    }
    f.ChBnombre.marcada = fVisible();
}

bool pFormAFISAcuifero(std::int16_t n, const FormAcuifero& f) {
    if (n < 1) return false;
    tAcuifero& q = fCrecer(n);
    q.nombre = fNombreGuardado(f);
    std::int16_t tipo = f.codigo;
    // A kind picked for an aquifer with its own file keeps the file while
    // "por archivo" stays chosen.
    if (f.codigoCargado > 100 && tipo > 0 && tipo <= 100 && f.OBdatosAcui.elegida == 1) tipo += 100;
    q.tipo = tipo;
    q.archivoDatos = f.archivoDatos;
    if (!fDisposicionAcuifero(tipo)) {
        if (tipo <= 100) fMensaje(fTexto(1595), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    q.controlBombeos = static_cast<std::int16_t>(f.OBcontrolBombeos.elegida < 0 ? 0 : f.OBcontrolBombeos.elegida);
    q.volUmbral = q.controlBombeos == 0 ? 0.0 : f.TBvolUmbral.fValor();
    pNombresModeloAcuifero(q);
    // Each model writes the fields it keeps; the others keep what they held.
    switch (tipo) {
        case 2:
            q.volInicial = f.TBvolIni[0].fValor();
            q.alfa = f.TBalfa[0].fValor();
            break;
        case 3:
            q.volInicial = f.TBvolIni[0].fValor();
            q.alfaManantial = f.TBalfa[0].fValor();
            pLeerFila(f, 1, q.volAforadoMes);
            break;
        case 4:
            q.volInicial = f.TBvolIni[0].fValor();
            pLeerFila(f, 1, q.recargaLluviaMes);
            break;
        case 11:
            pLeerFila(f, 1, q.alfaEvaporacionMes);
            pLeerFila(f, 2, q.recargaHistoricaMes);
            for (int i = 0; i < 3; ++i) q.volInicialNiveles[i + 1] = f.TBvolIni[static_cast<std::size_t>(i)].fValor();
            break;
        case 7:
            q.numCeldas = q.numAcciones = f.tbCeldas.fEntero();
            // The two cells' values the dialog shows.
            q.alfaCeldas[1] = f.TBalfa[0].fValor();
            q.alfaCeldas[2] = f.TBalfa[1].fValor();
            q.volInicialCeldas[1] = f.TBvolIni[0].fValor();
            q.volInicialCeldas[2] = f.TBvolIni[1].fValor();
            break;
        default: break;
    }
    return false;
}

bool pFormAoptAcuifero(std::int16_t n, const FormAcuifero& f) {
    if (n < 1) return false;
    if (n > gNumAcuiferos) {
        ElementoNuevo e;
        e.tipo = 2;
        e.clase = 7;
        e.numero = n;
        e.nombre = fNombreGuardado(f);
        pEscribirRegistroNuevo(e);
    } else {
        gAcuiferos[n].nombre = fNombreGuardado(f);
    }
    return false;
}

ControlCampo fValidarCeldasAcuifero(const std::string& texto, const std::string& anterior) {
    const double v = fNumeroInicial(texto);
    if (v < 0 || v > kMaxCeldasManantial) return {MensajeCampo{1429}, anterior};
    // The aquifer's file keeps a whole number of cells: a fraction is refused.
    if (!fNumeroEntero(v)) return {MensajeCampo{kMensajeEntero}, anterior};
    return {};
}

bool fAceptarAcuifero(const FormAcuifero& f, bool agregar) {
    if (gModo != "Sim") return true;
    if (agregar && f.CBtipoAcuifero.indice < 0) {
        fMensaje(fTexto(1418), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
        return false;
    }
    return true;
}

}  // namespace velk
