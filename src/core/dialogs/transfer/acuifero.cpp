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

#include <algorithm>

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

std::int16_t fModeloAcuifero(std::int16_t codigo) {
    return codigo > 100 ? static_cast<std::int16_t>(codigo - 100) : codigo;
}

int fPosicionTipoAcuifero(std::int16_t codigo) {
    const std::int16_t modelo = fModeloAcuifero(codigo);
    for (long p = 0; p <= 5; ++p)
        if (gParamAcuiferos[p] == modelo) return static_cast<int>(p);
    return -1;
}

void pListaTiposAcuifero(FormAcuifero& f) {
    f.CBtipoAcuifero.items.clear();
    for (int t = 625; t <= 630; ++t) f.CBtipoAcuifero.items.push_back(fTexto(t));
}

namespace {

// The parameters take edits unless the case is an optimisation case (the kind list
// disabled) or the aquifer's own file decides them.
void pHabilitarParametros(FormAcuifero& f) {
    const bool h = f.CBtipoAcuifero.habilitada && !f.archivoDecide;
    for (auto& c : f.TBvolIni) c.habilitada = h;
    for (auto& c : f.TBalfa) c.habilitada = h && fAlfaTecleable(fModeloAcuifero(f.codigo));
    f.tbCeldas.habilitada = h;
    f.OBcontrolBombeos.habilitada = h;
    f.MSFlexGrid1.habilitada = h;
    pElegirControlAcuifero(f, f.OBcontrolBombeos.elegida);
    f.notaArchivoVisible = f.archivoDecide;
}

// The layout of kind position `pos` (model `d`), the values left as they stand.
void pDisponerTipo(FormAcuifero& f, int pos, const DisposicionAcuifero& d) {
    f.CBtipoAcuifero.pElegir(pos);
    f.codigo = d.codigo;
    f.propiedadesHabilitado = true;
    f.frParametrosAcu = fTexto(611) + (pos < static_cast<int>(f.CBtipoAcuifero.items.size())
                                           ? f.CBtipoAcuifero.items[static_cast<std::size_t>(pos)]
                                           : std::string());
    for (int i = 0; i < 2; ++i) f.TBalfa[static_cast<std::size_t>(i)].visible = d.alfa[static_cast<std::size_t>(i)];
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
    pHabilitarParametros(f);
}

// Whether model `modelo` keeps its initial volume in the field the three first kinds
// share (`volInicial`): its box keeps what it shows through a choice among them.
bool fVolumenCompartido(std::int16_t modelo) { return modelo == 2 || modelo == 3 || modelo == 4; }

// The boxes of the record fields model `modelo` alone keeps (the followers of its
// choice); the table's rows follow the kinds that show it.
std::vector<CajaTexto*> fCajasPropias(FormAcuifero& f, std::int16_t modelo) {
    modelo = fModeloAcuifero(modelo);
    switch (modelo) {
        case 2:
        case 3: return {&f.TBalfa[0]};
        case 7: return {&f.TBvolIni[0], &f.TBvolIni[1], &f.TBalfa[0], &f.TBalfa[1], &f.tbCeldas};
        case 11: return {&f.TBvolIni[0], &f.TBvolIni[1], &f.TBvolIni[2]};
        default: return {};
    }
}
std::vector<TablaTexto*> fTablasPropias(FormAcuifero& f, std::int16_t modelo) {
    modelo = fModeloAcuifero(modelo);
    if (modelo == 3 || modelo == 4 || modelo == 11) return {&f.MSFlexGrid1};
    return {};
}
template <class T>
std::vector<const T*> fConstantes(const std::vector<T*>& v) {
    return std::vector<const T*>(v.begin(), v.end());
}

const std::string kEleccionTipo = "CBtipoAcuifero";
const std::string kVolumenCompartido = "volInicial";
const std::string kControlElegido = "OBcontrolBombeos";
const std::string kDatosPantalla = "OBdatosAcui";

// Every parameter box.
std::vector<CajaTexto*> fTodasLasCajas(FormAcuifero& f) {
    return {&f.TBvolIni[0], &f.TBvolIni[1], &f.TBvolIni[2], &f.TBalfa[0], &f.TBalfa[1], &f.tbCeldas, &f.TBvolUmbral};
}

// What record `q` keeps for model `codigo` alone into the boxes and rows laid out for
// it (its followers).
void pCargarPropios(FormAcuifero& f, const tAcuifero& q, std::int16_t codigo) {
    switch (codigo) {
        case 2: pCargarAlfa(f.TBalfa[0], q.alfa); break;
        case 3:
            pCargarFila(f, 1, q.volAforadoMes);
            pCargarAlfa(f.TBalfa[0], q.alfaManantial);
            break;
        case 4: pCargarFila(f, 1, q.recargaLluviaMes); break;
        case 7:
            pCargarAlfa(f.TBalfa[0], q.alfaCeldas[1]);
            pCargarAlfa(f.TBalfa[1], q.alfaCeldas[2]);
            f.TBvolIni[0].pCargar(q.volInicialCeldas[1]);
            f.TBvolIni[1].pCargar(q.volInicialCeldas[2]);
            // The cells are the spring's actions: another model's actions are no cells.
            if (fModeloAcuifero(q.tipo) == 7) f.tbCeldas.pCargar(q.numAcciones);
            break;
        case 11:
            pCargarFila(f, 1, q.alfaEvaporacionMes);
            pCargarFila(f, 2, q.recargaHistoricaMes);
            for (int i = 0; i < 3; ++i) f.TBvolIni[static_cast<std::size_t>(i)].pCargar(q.volInicialNiveles[i + 1]);
            break;
        default: break;
    }
}

// Pumping control option `i` shown, or none where the layout hides it.
void pMostrarControl(FormAcuifero& f, int i) {
    const bool oculta = i >= 0 && i < 5 && !f.opcionVisible[static_cast<std::size_t>(i)];
    pElegirControlAcuifero(f, oculta ? -1 : i);
}

// Kind position `pos` left: its own boxes and rows kept for it, the shared initial
// volume and the control the planner chose there kept for the kinds after it.
void pDejarTipo(FormAcuifero& f, int pos) {
    const std::int16_t modelo = fModeloAcuifero(f.codigo);
    f.memoria.pGuardar(kEleccionTipo, pos, {}, fConstantes(fCajasPropias(f, modelo)), {&f.OBcontrolBombeos},
                       fConstantes(fTablasPropias(f, modelo)));
    if (fVolumenCompartido(modelo)) f.memoria.pGuardar(kVolumenCompartido, 0, {}, {&f.TBvolIni[0]});
    if (f.OBcontrolBombeos.elegida >= 0 && f.OBcontrolBombeos.elegida != f.controlAlEntrar)
        f.memoria.pGuardar(kControlElegido, 0, {}, {}, {&f.OBcontrolBombeos});
}

// "por pantalla" / "por archivo" shown, with the file's label and button.
void pFijarDatos(FormAcuifero& f, int i) {
    f.OBdatosAcui.elegida = i;
    f.archivoHabilitado = i == 1 && f.OBdatosAcui.habilitada;
    if (i != 1) f.etiquetaArchivoVisible = false;
    else if (!f.archivoDatos.empty()) f.etiquetaArchivoVisible = true;
}

// Whether the aquifer shown was loaded with its own data file.
bool fConArchivoPropio(const FormAcuifero& f) { return f.codigoCargado > 100 && f.registro.has_value(); }

// The record's values in the boxes and rows of its kind, its threshold and control.
void pMostrarRegistro(FormAcuifero& f) {
    const tAcuifero& q = *f.registro;
    if (fPosicionTipoAcuifero(q.tipo) >= 0) {
        const std::int16_t modelo = fModeloAcuifero(q.tipo);
        pCargarPropios(f, q, modelo);
        if (fVolumenCompartido(modelo)) f.TBvolIni[0].pCargar(q.volInicial);
    }
    f.TBvolUmbral.pCargar(q.volUmbral);
    pMostrarControl(f, q.controlBombeos);
    f.controlAlEntrar = f.OBcontrolBombeos.elegida;
}

// The file decides: its kind's code, its values shown read-only.
void pDecideArchivo(FormAcuifero& f) {
    f.codigo = f.codigoCargado;
    f.archivoDecide = true;
    f.archivoDejadoPorTipo = false;
    pMostrarRegistro(f);
    pAlfasDeTabla(f, f.MSFlexGrid1);
    pFijarDatos(f, 1);
    pHabilitarParametros(f);
}

// The file takes the values back (its kind shown): what the dialog showed is kept
// for "por pantalla", and the parameters show the file's values, read-only.
void pTomarArchivo(FormAcuifero& f) {
    f.memoria.pGuardar(kDatosPantalla, 0, {}, fConstantes(fTodasLasCajas(f)), {&f.OBcontrolBombeos},
                       {&f.MSFlexGrid1});
    pDecideArchivo(f);
}

// The file's kind laid out and its values shown, read-only: the aquifer's own file
// decides (another file chosen, read into the record the dialog holds).
void pMostrarArchivo(FormAcuifero& f) {
    const int pos = fPosicionTipoAcuifero(f.codigoCargado);
    const DisposicionAcuifero* d = pos >= 0 ? fDisposicionAcuifero(gParamAcuiferos[pos]) : nullptr;
    if (d) pDisponerTipo(f, pos, *d);
    else pSinTipo(f);
    pDecideArchivo(f);
}

// The dialog takes the values (the file's kind still shown): they take edits, and
// show what was typed there before the file took them back.
void pDejarArchivo(FormAcuifero& f) {
    f.archivoDecide = false;
    const int pos = f.CBtipoAcuifero.indice;
    if (pos >= 0 && pos <= 5) f.codigo = gParamAcuiferos[pos];
    pFijarDatos(f, 0);
    pHabilitarParametros(f);
    f.memoria.fDevolver(kDatosPantalla, 0, {}, fTodasLasCajas(f), {&f.OBcontrolBombeos}, {&f.MSFlexGrid1});
    pElegirControlAcuifero(f, f.OBcontrolBombeos.elegida);
    pAlfasDeTabla(f, f.MSFlexGrid1);
}

}  // namespace

void pElegirTipoAcuifero(FormAcuifero& f, int pos) {
    const std::int16_t codigo = (pos >= 0 && pos <= 5) ? gParamAcuiferos[pos] : std::int16_t{0};
    const DisposicionAcuifero* d = fDisposicionAcuifero(codigo);
    const int antes = f.CBtipoAcuifero.indice;
    // Another kind for an aquifer whose file decides: the dialog takes the values.
    const int posArchivo = fConArchivoPropio(f) ? fPosicionTipoAcuifero(f.codigoCargado) : -2;
    if (f.archivoDecide) {
        if (pos == posArchivo) return;
        pDejarArchivo(f);
        f.archivoDejadoPorTipo = true;
    }
    if (antes >= 0) pDejarTipo(f, antes);
    if (!d) {
        fMensaje("Clase de acuífero no implementado.\nElija otra clase de acuífero", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1351));
        f.parametrosVisibles = false;
        pElegirTipoAcuifero(f, 0);
        return;
    }
    // The control the planner chose last (else the record's, else the one shown).
    GrupoOpciones control = f.OBcontrolBombeos;
    if (!f.memoria.fDevolver(kControlElegido, 0, {}, {}, {&control}) && f.registro)
        control.elegida = f.registro->controlBombeos;
    pDisponerTipo(f, pos, *d);
    // The kind's own boxes and rows: as it left them, else as the record keeps them
    // (a new aquifer: as the dialog opened).
    if (!f.memoria.fDevolver(kEleccionTipo, pos, {}, fCajasPropias(f, codigo), {&f.OBcontrolBombeos},
                             fTablasPropias(f, codigo))) {
        if (f.registro) pCargarPropios(f, *f.registro, codigo);
        else f.inicial.fDevolver(kEleccionTipo, codigo, {}, fCajasPropias(f, codigo), {}, fTablasPropias(f, codigo));
    }
    if (fVolumenCompartido(codigo) && !f.memoria.fDevolver(kVolumenCompartido, 0, {}, {&f.TBvolIni[0]})) {
        if (f.registro) f.TBvolIni[0].pCargar(f.registro->volInicial);
        else f.inicial.fDevolver(kVolumenCompartido, 0, {}, {&f.TBvolIni[0]});
    }
    // The control chosen where this kind shows it; else what the kind showed.
    const int elegida = control.elegida;
    if (elegida >= 0 && elegida < 5 && f.opcionVisible[static_cast<std::size_t>(elegida)])
        pElegirControlAcuifero(f, elegida);
    else
        pMostrarControl(f, f.OBcontrolBombeos.elegida);
    f.controlAlEntrar = f.OBcontrolBombeos.elegida;
    pAlfasDeTabla(f, f.MSFlexGrid1);
    // The file's kind chosen again after another was only looked at: the file decides
    // again.
    if (f.archivoDejadoPorTipo && pos == posArchivo) pTomarArchivo(f);
}

void pAlfasDeTabla(FormAcuifero& f, const CeldasGrilla& g) {
    if (fModeloAcuifero(f.codigo) != 11) return;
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
    if (!fConArchivoPropio(f) || !f.OBdatosAcui.habilitada) {
        pFijarDatos(f, i);
        return;
    }
    if (i == 1 && !f.archivoDecide) {
        // The file's kind, then its values.
        const int posArchivo = fPosicionTipoAcuifero(f.codigoCargado);
        if (f.CBtipoAcuifero.indice != posArchivo) {
            if (posArchivo >= 0) {
                f.archivoDejadoPorTipo = false;
                pElegirTipoAcuifero(f, posArchivo);
            } else {
                pDejarTipo(f, f.CBtipoAcuifero.indice);
                pSinTipo(f);
            }
        }
        pTomarArchivo(f);
    } else if (i == 0 && f.archivoDecide) {
        pDejarArchivo(f);
        f.archivoDejadoPorTipo = false;
    } else {
        pFijarDatos(f, i);
    }
}

std::string fEtiquetaAcuifero(const std::string& archivoDatos) { return fTexto(646) + " " + archivoDatos; }

std::string fRutaArchivoAcuifero(const std::string& archivo) {
    return fRutaDeCaso(archivo, gCarpetaCaso, ReglaNombre::EnCarpeta);
}

bool fElegirArchivoAcuifero(FormAcuifero& f, const std::string& ruta) {
    if (ruta.empty()) return false;
    // A file inside the case folder by its name relative to it, any other by its full
    // path, as every case file names a file.
    const std::string archivo = fNombreDeRuta(ruta, gCarpetaCaso);
    if (fConArchivoPropio(f)) {
        // The aquifer's own file decides its data: the file chosen gives its kind and
        // values now, as the case opened with it would read them. One that cannot be
        // read is said, and the file and values shown stay.
        tAcuifero leido = *f.registro;
        const std::string error = fLeerArchivoAcuifero(archivo, f.numeroCargado, leido);
        if (!error.empty()) {
            fMensaje(error, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return false;
        }
        // What was typed on screen is kept for "por pantalla" before the file decides.
        if (!f.archivoDecide) pElegirDatosAcuifero(f, 1);
        f.registro = std::move(leido);
        f.codigoCargado = f.registro->tipo;
        f.archivoDatos = archivo;
        pMostrarArchivo(f);
    } else {
        // Any other aquifer keeps the file as a reference.
        f.archivoDatos = archivo;
    }
    f.LarchAporta = fEtiquetaAcuifero(f.archivoDatos);
    f.etiquetaArchivoVisible = true;
    return true;
}

void pSoloLecturaAcuifero(FormAcuifero& f, bool soloLectura) {
    const bool h = !soloLectura;
    f.CBtipoAcuifero.habilitada = h;
    f.OBdatosAcui.habilitada = h;
    pHabilitarParametros(f);
    f.archivoHabilitado = h && f.OBdatosAcui.elegida == 1;
}

void pNuevoAcuifero(FormAcuifero& f) {
    f.archivoDatos.clear();
    f.codigoCargado = 0;
    f.archivoDecide = f.archivoDejadoPorTipo = false;
    pFijarDatos(f, 0);
    f.registro.reset();
    f.numeroCargado = 0;
    f.memoria.pOlvidar();
    f.inicial.pOlvidar();
    pElegirTipoAcuifero(f, 0);
    f.memoria.pOlvidar();
    // No record: a kind shows, until it is left, what its boxes and rows showed when
    // the dialog opened.
    for (const std::int16_t m : {2, 3, 4, 7, 11})
        f.inicial.pGuardar(kEleccionTipo, m, {}, fConstantes(fCajasPropias(f, m)), {},
                           fConstantes(fTablasPropias(f, m)));
    f.inicial.pGuardar(kVolumenCompartido, 0, {}, {&f.TBvolIni[0]});
}

void pFISaFormAcuifero(std::int16_t n, FormAcuifero& f) {
    if (n < 1 || n > gNumAcuiferos) return;
    const tAcuifero& q = gAcuiferos[n];
    f.CBnombre.texto = q.nombre;
    f.archivoDatos = q.archivoDatos;
    const int pos = fPosicionTipoAcuifero(q.tipo);
    const DisposicionAcuifero* d = pos >= 0 ? fDisposicionAcuifero(gParamAcuiferos[pos]) : nullptr;
    // Every kind shows, when chosen first, what the record keeps for it.
    f.registro = q;
    f.numeroCargado = n;
    f.memoria.pOlvidar();
    f.inicial.pOlvidar();
    f.archivoDecide = f.archivoDejadoPorTipo = false;
    f.codigoCargado = 0;
    f.TBvolUmbral.pCargar(q.volUmbral);
    if (q.tipo > 100 && !d) {
        pSinTipo(f);
    } else if (q.tipo == 1) {
        fMensaje("Clase de acuífero no implementado.\nElija otra clase de acuífero", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1351));
        pSinTipo(f);
    } else if (!d) {
        fMensaje(fTexto(1595), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        pSinTipo(f);
    } else {
        // An aquifer with its own data file shows the kind its code holds.
        pDisponerTipo(f, pos, *d);
        pCargarPropios(f, q, d->codigo);
        if (fVolumenCompartido(d->codigo)) f.TBvolIni[0].pCargar(q.volInicial);
        pAlfasDeTabla(f, f.MSFlexGrid1);
        if (q.tipo == 7)
            fMensaje("Los datos de éste acuífero se incorporan directamente en el archivo", Botones::Aceptar,
                     Icono::Exclamacion, fTexto(1350));
    }
    pMostrarControl(f, q.controlBombeos);
    f.controlAlEntrar = f.OBcontrolBombeos.elegida;
    // The stored code stays unless the user picks a kind; an aquifer's own file
    // decides its values while "por archivo" stays chosen.
    f.codigo = f.codigoCargado = q.tipo;
    if (q.tipo < 101) {
        pFijarDatos(f, 0);
    } else {
        f.LarchAporta = fEtiquetaAcuifero(q.archivoDatos);
        pFijarDatos(f, 1);
        f.etiquetaArchivoVisible = true;
        f.archivoDecide = true;
    }
    pHabilitarParametros(f);
    f.ChBnombre.marcada = fVisible();
}

bool pFormAFISAcuifero(std::int16_t n, const FormAcuifero& f) {
    if (n < 1) return false;
    tAcuifero& q = fCrecer(n);
    // The file decides: its values stay as it gave them (a pasted aquifer takes those
    // of the one copied).
    const bool otroArchivo = q.archivoDatos != f.archivoDatos;
    if (f.archivoDecide && f.registro) q = *f.registro;
    q.nombre = fNombreGuardado(f);
    q.archivoDatos = f.archivoDatos;
    if (f.archivoDecide) {
        // Another file may give another kind, with fewer actions or variables.
        if (otroArchivo) pAvisarReferenciasPerdidasAcuifero(n);
        return false;
    }
    const std::int16_t tipo = f.codigo;
    q.tipo = tipo;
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
    // An aquifer that leaves its own file is told so: its data go to the physical
    // data file from now on.
    if (f.codigoCargado > 100 && tipo <= 100) {
        const int pos = f.CBtipoAcuifero.indice;
        fMensaje(fTextoCon(3201, {q.nombre, q.archivoDatos,
                                  pos >= 0 && pos < static_cast<int>(f.CBtipoAcuifero.items.size())
                                      ? f.CBtipoAcuifero.items[static_cast<std::size_t>(pos)]
                                      : std::string()}),
                 Botones::Aceptar, Icono::Informacion, fTexto(1351));
    }
    // A kind or a cells count that leaves the aquifer fewer actions or variables than
    // other records name is said, naming them.
    pAvisarReferenciasPerdidasAcuifero(n);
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

std::vector<std::string> fReferenciasPerdidasAcuifero(std::int16_t n) {
    std::vector<std::string> lineas;
    if (n < 1 || n > gNumAcuiferos || n > gAcuiferos.ultimo()) return lineas;
    const tAcuifero& q = gAcuiferos[n];
    const int acciones = std::max<int>(q.numAcciones, 0), salidas = std::max<int>(q.numSalidas, 0);
    auto ver = [&](int clase, const std::string& nombre, std::int16_t acuifero, std::int16_t accion,
                   std::int16_t variable) {
        if (acuifero != n) return;
        std::string linea;
        if (accion > acciones) linea = fTextoCon(3047, {std::to_string(accion)});
        if (variable > salidas)
            linea += (linea.empty() ? "" : ", ") + fTextoCon(3048, {std::to_string(variable)});
        if (!linea.empty()) lineas.push_back(fTextoCon(clase, {nombre}) + ": " + linea);
    };
    for (long i = 1; i <= gNumEmbalses && i <= gEmbalses.ultimo(); ++i)
        ver(3041, gEmbalses[i].nombre, gEmbalses[i].acuiferoInfiltracion, gEmbalses[i].accionInfiltracion, 0);
    for (long i = 1; i <= gNumCondu2 && i <= gCondu2.ultimo(); ++i)
        ver(3042, gCondu2[i].nombre, gCondu2[i].acuiferoInfiltracion, gCondu2[i].accionInfiltracion, 0);
    for (long i = 1; i <= gNumCondu3 && i <= gCondu3.ultimo(); ++i)
        ver(3042, gCondu3[i].nombre, gCondu3[i].acuiferoInfiltracion, gCondu3[i].accionInfiltracion,
            gCondu3[i].parametroControl);
    for (long i = 1; i <= gNumUsos && i <= gUsos.ultimo(); ++i) {
        const tUso& u = gUsos[i];
        ver(3043, u.nombre, u.acuiferoRecarga, u.accionRecarga, 0);
        ver(3044, u.nombre, u.acuiferoBombeo, u.accionBombeo, u.parametroBombeo);
    }
    for (long i = 1; i <= gNumRecargas && i <= gRecargas.ultimo(); ++i)
        ver(3045, gRecargas[i].nombre, gRecargas[i].acuifero, gRecargas[i].accionElemental, 0);
    for (long i = 1; i <= gNumBombeos && i <= gBombeos.ultimo(); ++i)
        ver(3046, gBombeos[i].nombre, gBombeos[i].acuifero, gBombeos[i].accionElemental,
            gBombeos[i].parametroControl);
    return lineas;
}

void pAvisarReferenciasPerdidasAcuifero(std::int16_t n) {
    const std::vector<std::string> lineas = fReferenciasPerdidasAcuifero(n);
    if (lineas.empty()) return;
    const tAcuifero& q = gAcuiferos[n];
    // "1 acción", "2 acciones": the count with its noun.
    const auto cuenta = [](int n, int uno, int varios) {
        return n == 1 ? fTexto(uno) : fTextoCon(varios, {std::to_string(n)});
    };
    std::string texto = fTextoCon(3040, {q.nombre, cuenta(std::max<int>(q.numAcciones, 0), 3202, 3203),
                                         cuenta(std::max<int>(q.numSalidas, 0), 3204, 3205)});
    for (const std::string& l : lineas) texto += "\n" + l;
    fMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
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
