/*
 * Builds the three-tab intake dialog, binds its widgets to `form` and ties the intake to the line
 * that draws it. Handlers that change the form follow one path: read the widgets into the form,
 * change it, apply it back. Loading and storing use `kTransferenciaToma`; colour and elevation
 * depend on the drawn line as well, through `gItemActual` for an existing intake and the last
 * drawing line for a new one. `ColorCambiado` and `RetornoTocado` carry what happened during a
 * showing to `fGuardarRegistro`. The dialog shares globals with the dialog of the uses, which it
 * can open.
 */
#include "gui/dialogs/lines/frmToma.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "core/base/colores.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/lines/frmUso.h"
#include "gui/dialogs/lines/color_elemento.h"
#include "gui/dialogs/lines/nuevo_indicador.h"
#include "gui/dialogs/common/controles.h"

namespace velk {

frmToma::frmToma(QWidget* padre) : frmElementoBase(padre, "frmToma") {
    pFormCopiable(form);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    QWidget* tab[3];
    // The pages start without a title; `pNombresIdioma` sets the titles by index, so the order of
    // creation here must match its list of text numbers.
    for (auto& t : tab) {
        t = new QWidget;
        SSTab1->addTab(t, QString());
    }

    // ---- Tab 0
    frReparto = fMarcoNombrado(tab[0], "frReparto");
    Lretorno = fEtiquetaNombrada(frReparto, "Lretorno");
    CBretorno = new QComboBox(frReparto);
    CBretorno->setObjectName("CBretorno");
    CBretorno->setMinimumWidth(150);
    for (int k = 0; k < 2; ++k) LcoefInf[k] = fEtiquetaNombrada(frReparto, fNombreItem("LcoefInf", k));
    TBcoefRetorno = fCajaNumero(frReparto, "TBcoefRetorno");
    TBcoefConsumo = fCajaNumero(frReparto, "TBcoefConsumo");
    auto* gRep = new QGridLayout(frReparto);
    gRep->addWidget(Lretorno, 0, 0);
    gRep->addWidget(CBretorno, 0, 1);
    gRep->addWidget(LcoefInf[0], 1, 0);
    gRep->addWidget(TBcoefRetorno, 1, 1, Qt::AlignLeft);
    gRep->addWidget(LcoefInf[1], 2, 0);
    gRep->addWidget(TBcoefConsumo, 2, 1, Qt::AlignLeft);

    frOtros = fMarcoNombrado(tab[0], "frOtros");
    Lprioridad = fEtiquetaNombrada(frOtros, "Lprioridad");
    LvolumenAnual = fEtiquetaNombrada(frOtros, "LvolumenAnual");
    LcotaToma = fEtiquetaNombrada(frOtros, "LcotaToma");
    TBprioridad = fCajaNumero(frOtros, "TBprioridad");
    TBvolMaxAnual = fCajaNumero(frOtros, "TBvolMaxAnual");
    TBcotaToma = fCajaNumero(frOtros, "TBcotaToma");
    auto* gOtros = new QGridLayout(frOtros);
    gOtros->addWidget(Lprioridad, 0, 0);
    gOtros->addWidget(TBprioridad, 0, 1);
    gOtros->addWidget(LvolumenAnual, 1, 0);
    gOtros->addWidget(TBvolMaxAnual, 1, 1);
    gOtros->addWidget(LcotaToma, 2, 0);
    gOtros->addWidget(TBcotaToma, 2, 1);

    frAlarma = fMarcoNombrado(tab[0], "frAlarma");
    CBindicaAlarma = new QComboBox(frAlarma);
    CBindicaAlarma->setObjectName("CBindicaAlarma");
    CBindicaAlarma->setMinimumWidth(150);
    CBnuevoIndicador = new QPushButton(frAlarma);
    CBnuevoIndicador->setObjectName("CBnuevoIndicador");
    // Push buttons in a `QDialog` are auto-default unless told otherwise, and Enter typed in a
    // field could then press this one and open the indicator editor.
    CBnuevoIndicador->setAutoDefault(false);
    frActuaIndicador = fMarcoNombrado(frAlarma, "frActuaIndicador");
    auto* hActua = new QHBoxLayout(frActuaIndicador);
    for (int i = 0; i < 2; ++i) {
        OBActuaIndicador[i] = new QRadioButton(frActuaIndicador);
        OBActuaIndicador[i]->setObjectName(fNombreItem("OBActuaIndicador", i));
        hActua->addWidget(OBActuaIndicador[i]);
    }
    auto* gAl = new QGridLayout(frAlarma);
    gAl->addWidget(CBindicaAlarma, 0, 0);
    gAl->addWidget(CBnuevoIndicador, 0, 1);
    gAl->addWidget(frActuaIndicador, 1, 0, 1, 2);

    auto* g0 = new QGridLayout(tab[0]);
    g0->addWidget(frReparto, 0, 0, Qt::AlignTop);
    g0->addWidget(frOtros, 0, 1, Qt::AlignTop);
    g0->addWidget(frAlarma, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    g0->setRowStretch(2, 1);

    // ---- Tab 1
    frVolumen = fMarcoNombrado(tab[1], "frVolumen");
    MSFlexGrid1 = new Grilla(frVolumen);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    pFormarGrillaMeses(MSFlexGrid1, 2, 13, "0000.00");
    Lmultiplicar = fEtiquetaNombrada(frVolumen, "Lmultiplicar");
    TBmultiplicador = fCajaNumero(frVolumen, "TBmultiplicador", "1.0");
    Cmultiplicar = new QPushButton(frVolumen);
    Cmultiplicar->setObjectName("Cmultiplicar");
    cbUso = new QPushButton(frVolumen);
    cbUso->setObjectName("cbUso");
    cbUso->setAutoDefault(false);
    auto* gVol = new QGridLayout(frVolumen);
    // The grid spans all five columns; the empty column 3 takes the spare width, which keeps
    // `cbUso` at the right edge.
    gVol->addWidget(MSFlexGrid1, 0, 0, 1, 5);
    gVol->addWidget(Lmultiplicar, 1, 0);
    gVol->addWidget(TBmultiplicador, 1, 1);
    gVol->addWidget(Cmultiplicar, 1, 2);
    gVol->setColumnStretch(3, 1);
    gVol->addWidget(cbUso, 1, 4);
    auto* g1 = new QVBoxLayout(tab[1]);
    g1->addWidget(frVolumen);
    g1->addStretch(1);

    // ---- Tab 2
    LcoefRestToma = fEtiquetaNombrada(tab[2], "LcoefRestToma");
    TBcoefRestriccionTom = fCajaNumero(tab[2], "TBcoefRestriccionTom");
    auto* g2 = new QGridLayout(tab[2]);
    g2->addWidget(LcoefRestToma, 0, 0);
    g2->addWidget(TBcoefRestriccionTom, 0, 1, Qt::AlignLeft);
    g2->setRowStretch(1, 1);
    g2->setColumnStretch(2, 1);

    // ---- Colour
    auto* color = fFilaColor(this, CBcolor, Lcolor);
    fCuerpo()->addWidget(SSTab1);
    fCuerpo()->addLayout(color);

    // ---- Bindings
    pEnlazar(TBcoefRetorno, &form.TBcoefRetorno);
    pEnlazar(TBcoefConsumo, &form.TBcoefConsumo);
    pEnlazar(TBprioridad, &form.TBprioridad);
    pEnlazar(TBvolMaxAnual, &form.TBvolMaxAnual);
    pEnlazar(TBcotaToma, &form.TBcotaToma);
    pEnlazar(TBcoefRestriccionTom, &form.TBcoefRestriccionTom);
    pEnlazar(CBretorno, &form.CBretorno);
    pEnlazar(CBindicaAlarma, &form.CBindicaAlarma);
    // The two radio buttons share one form field: `elegida` is the position in this list, 0 for
    // the first button.
    pEnlazar({OBActuaIndicador[0], OBActuaIndicador[1]}, &form.OBActuaIndicador);
    pEnlazar(frReparto, [this] {
        // The labels follow their fields.
        LcoefInf[0]->setEnabled(form.TBcoefRetorno.habilitada);
        // This label stands in `frOtros`, yet it is refreshed by the function bound to
        // `frReparto`; removing that binding would stop both labels from following their fields.
        LcotaToma->setEnabled(form.TBcotaToma.habilitada);
    });
    EditorCeldas& e = pAgregarGrilla(MSFlexGrid1, &form.MSFlexGrid1, true, 0, true);
    e.decimalesFila = [](int) { return 3; };
    // The monthly sum is recomputed when a cell is left, on the grid's cells in the form. The 0 is
    // the position of this grid, the first and only one added.
    e.alSalir = [this] { pConCeldas(0, [](CeldasGrilla& g) { pSumarMesesToma(g); }); };
    pAgregarMultiplicar(TBmultiplicador, Cmultiplicar, 0, 1, 0, gPeriodosAnio);

    // ---- Keys and checks
    pCampoNumero(TBprioridad, fCampoPrioridad(), false);
    pValidarAlSalir(TBprioridad, fValidarPrioridad);
    pCampoNumero(TBcoefRetorno);
    // The coefficient is a fraction: the limits handed to the check are 0 and 1, so 80 per cent is
    // typed as 0.8, not 80. The consumption coefficient below has the same limits and its own
    // message.
    pValidarAlSalir(TBcoefRetorno,
                    [](const std::string& t, const std::string&) { return fValidarEnRango(t, 0, 1, 1542, ""); });
    pCampoNumero(TBcoefConsumo);
    pValidarAlSalir(TBcoefConsumo,
                    [](const std::string& t, const std::string&) { return fValidarEnRango(t, 0, 1, 1543, ""); });
    pCampoNumero(TBvolMaxAnual);
    // The simulation file keeps the annual and the monthly volumes with three decimals.
    pDecimalesArchivo(TBvolMaxAnual, [] { return 3; });
    pValidarAlSalir(TBvolMaxAnual, [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1544); });
    for (QLineEdit* c : {TBcotaToma, TBcoefRestriccionTom}) pCampoNumero(c);
    // Their checks answer a negative number; the elevation and the coefficient of
    // restriction take none.
    for (QLineEdit* c : {TBcoefRetorno, TBcoefConsumo, TBvolMaxAnual}) pNegativoAlControl(c);

    // ---- Handlers
    connect(CBretorno, &QComboBox::activated, this, &frmToma::CBretorno_Click);
    connect(CBindicaAlarma, &QComboBox::activated, this, &frmToma::CBindicaAlarma_Click);
    connect(CBnuevoIndicador, &QPushButton::clicked, this, &frmToma::CBnuevoIndicador_Click);
    connect(cbUso, &QPushButton::clicked, this, &frmToma::cbUso_Click);
    connect(CBcolor, &QPushButton::clicked, this, &frmToma::CBcolor_Click);

    form.CBnombre.texto = "Toma";
    form.TBnombre.texto = "Toma";
    form.TBcoefConsumo.pCargar(1, "1.0");
    form.OBActuaIndicador.elegida = 0;
    // The lists are filled before the first indicator and the first return are chosen by index,
    // since a choice needs its items. The widgets see all of this at the `pAplicarForm` that ends
    // the constructor.
    pListasToma(form);
    pElegirIndicadorToma(form, 0);
    pElegirRetornoToma(form, 0);
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pAplicarForm();
}

void frmToma::pNombresIdioma() {
    pRotularMarco();
    // A control may appear twice: once for its caption and once, with `Rotulo::Ayuda`, for its
    // help text. The names must equal the object names given in the constructor, with the index in
    // brackets for members of an array.
    static const RotuloControl kRotulos[] = {
        {"Lprioridad", 7},
        {"frReparto", 1202},
        {"Lretorno", 1203},
        {"LcoefInf(0)", 1204},
        {"LcoefInf(1)", 1205},
        {"LcotaToma", 1206},
        {"LvolumenAnual", 1207},
        {"frAlarma", 711},
        {"frActuaIndicador", 712},
        {"OBActuaIndicador(0)", 714},
        {"OBActuaIndicador(1)", 713},
        {"CBnuevoIndicador", 715},
        {"frVolumen", 1211},
        {"Lmultiplicar", 683},
        {"Cmultiplicar", 684},
        {"LcoefRestToma", 1221},
        {"CBcolor", 1109},
        {"cbUso", 1248},
        {"CBretorno", 1222, Rotulo::Ayuda},
        {"TBcoefRetorno", 1223, Rotulo::Ayuda},
        {"TBcoefConsumo", 1224, Rotulo::Ayuda},
        {"TBprioridad", 1225, Rotulo::Ayuda},
        {"TBcotaToma", 1226, Rotulo::Ayuda},
        {"CBindicaAlarma", 1227, Rotulo::Ayuda},
        {"OBActuaIndicador(0)", 1228, Rotulo::Ayuda},
        {"OBActuaIndicador(1)", 1229, Rotulo::Ayuda},
        {"MSFlexGrid1", 1220, Rotulo::Ayuda},
    };
    pRotularControles(this, kRotulos);
    static const int kPestanas[3] = {1201, 1210, 815};
    for (int t = 0; t < 3; ++t) SSTab1->setTabText(t, fTextoQt(kPestanas[t]));
    pFijarTitulo(1200);
}

// ---------------------------------------------------------------- hooks

std::vector<std::string> frmToma::fNombresClase() const { return fNombresTomasEnUsos(); }

// A position in the name list is not simply the intake number less one, as it is for returns, so
// it is translated here. `fDibujadoDe` does the same for the drawn line; the two must agree with
// the order of `fNombresClase`.
std::int16_t frmToma::fNumeroEnLista(int indice) const { return fTomaEnListaDeNombres(indice); }

long frmToma::fDibujadoDe(std::int16_t, int indice) const { return fLineaEnListaDeNombres(indice); }

void frmToma::pCargarRegistro(std::int16_t n) {
    // A new intake stops after the transfer: its colour and elevation are set in
    // `pDisponerSegunModo` and `pReiniciarNuevo`. The rest of this method concerns an intake
    // already stored.
    const bool existente = gModoDialogo != "Agregar";
    pCargarSegunModo(kTransferenciaToma, n, form);
    if (!existente) return;
    // Set by the load itself, so `fGuardarRegistro` returns true for an existing intake even if
    // neither the return nor the colour was touched.
    RetornoTocado = 1;
    // An intake that no line draws (its row lost from the drawing, or the intake a
    // conversion gave a demand without an intake line) loads and stores its own
    // entry all the same, with no drawn item (the frame's choice): it shows no
    // colour, and its elevation box follows its own node by the rule of a drawn one.
    const long linea = gItemActual;
    CBcolor->setEnabled(fConLinea());
    if (!fConLinea()) {
        pCotaTomaSegunEmbalse(form, form.TBcotaToma.habilitada, false);
        pMostrarColor(kSinColor);
        return;
    }
    // The elevation box depends on the node at the start of the line. A line number beyond the
    // drawing's count gives node 0 instead of a read outside the table.
    pCotaTomaPorNudo(form, linea <= gNumLineasDibujo ? gMzInciLineasDibujo(1, linea) : 0, false);
    // -1 stands for no colour of its own: the class colour is shown then, also when the colour
    // table does not reach the line. With -1 stored the swatch takes `fColorDeClase()`; with 255
    // stored it takes 255.
    const std::int32_t propio = (linea >= 1 && linea <= gColorLinea.ultimo()) ? gColorLinea[linea] : -1;
    pMostrarColor(propio != -1 ? propio : fColorDeClase());
}

bool frmToma::fGuardarRegistro(std::int16_t n) {
    fGuardarSegunModo(*fClaseDialogo("frmToma"), kTransferenciaToma, n, form);
    // A new intake belongs to the last line of the drawing, an existing one to the current item.
    // The colour is written only if one was chosen in this showing and the table has that line.
    const long i = gModoDialogo == "Agregar" ? gNumLineasDibujo : gItemActual;
    if (ColorCambiado && i >= 1 && i <= gColorLinea.ultimo()) gColorLinea[i] = colorElegido;
    // The result is not that of the transfer: it is false for a new intake, and for an existing
    // one true when either flag is set.
    return gModoDialogo != "Agregar" && (ColorCambiado != 0 || RetornoTocado != 0);
}

bool frmToma::fControlesPropios() {
    // The refusal comes first and ends the check with the focus on the consumption coefficient.
    // Only a form that passes it gets the question on the annual volume, where Cancel also stops
    // the acceptance. Nothing is stored here.
    const ControlAceptarToma c = fControlarAceptarToma(form);
    if (c.rechazo) {
        pMostrarMensajeCampo(*c.rechazo);
        TBcoefConsumo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (c.preguntarVolumenAnual &&
        fMensaje(fTexto(1541), Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1353)) == Respuesta::Cancelar)
        return false;
    return true;
}

void frmToma::pDisponerSegunModo() {
    // The dialog object is reused. A flag left from an earlier showing would make
    // `fGuardarRegistro` write the old `colorElegido` to the line of another intake.
    ColorCambiado = 0;
    RetornoTocado = 0;
    CBcolor->setEnabled(true);
    SSTab1->setTabEnabled(2, gOpRiesgo != 0);
    // The page left open at the last showing may be disabled now, for instance the third one after
    // `gOpRiesgo` went back to 0; the first page is then opened.
    if (!SSTab1->isTabEnabled(SSTab1->currentIndex())) SSTab1->setCurrentIndex(0);
    cbUso->setVisible(gModoDialogo != "Agregar");
    CBnuevoIndicador->setEnabled(fHayEditorIndicadorNuevo());
    // Only a new intake that is not a copy gets the class colour here. An existing one gets its
    // colour when it is loaded.
    if (gModoDialogo == "Agregar" && fCopiaDe() == 0) pMostrarColor(fColorDeClase());
    CBcancelar->setFocus(Qt::OtherFocusReason);
}

void frmToma::pLlenarListasRelacionadas() {
    pListasToma(form);
}

void frmToma::pReiniciarNuevo() {
    pNuevaToma(form);
    // The start node stays the dialog's own.
    const long l = gNumLineasDibujo;
    // The start node is that of the last drawn line. If there is no line, or its node is 0, the
    // node where the line being traced began is used, so the elevation box can be set before the
    // line is complete.
    long inicio = l >= 1 ? gMzInciLineasDibujo(1, l) : 0;
    if (inicio == 0) inicio = gTablasEdicion.trazado.NudoInicioLinea;
    pCotaTomaPorNudo(form, inicio, true);
}

// A number handed over by `fMostrarNueva` takes precedence over the base class's own; 0 means that
// none was given.
std::int16_t frmToma::fNumeroNuevo() const { return numeroNuevo_ != 0 ? numeroNuevo_ : frmElementoBase::fNumeroNuevo(); }

bool frmToma::fMostrarNueva(ElementoNuevo& e) {
    // The number must be in place before the dialog is shown, because `fNumeroNuevo` reads it from
    // then on, and it is cleared afterwards so that the next new intake does not inherit it.
    numeroNuevo_ = e.numero;
    const bool aceptado = fMostrarNuevo(e);
    numeroNuevo_ = 0;
    return aceptado;
}

bool frmToma::fMostrarToma(long indice, std::int16_t posicion) {
    // When `fTomasSinUso()` holds, the dialog is not opened: the user gets a message,
    // `gIndiceElemDialogo` is left at -99 and the caller receives false.
    if (fTomasSinUso()) {
        fMensaje(kGuardarTomaNueva, Botones::Aceptar, Icono::Informacion, fTexto(1351));
        gIndiceElemDialogo = -99;
        return false;
    }
    return fMostrarExistente(indice, posicion);
}

// ---------------------------------------------------------------- handlers

void frmToma::CBretorno_Click(int i) {
    // Qt sends `activated` even when the same item is picked again, so opening the list and
    // confirming the current return also counts as touched.
    RetornoTocado = 1;
    pEleccion(form.CBretorno, [this, i] { pElegirRetornoToma(form, i); });
}

void frmToma::CBindicaAlarma_Click(int i) {
    // What was typed in the other controls is read first; otherwise `pAplicarForm` would put the
    // older form values back over it.
    pLeerForm();
    pElegirIndicadorToma(form, i);
    pAplicarForm();
}

void frmToma::CBnuevoIndicador_Click() {
    if (!fHayEditorIndicadorNuevo()) return;
    pLeerForm();
    const int antes = form.CBindicaAlarma.indice;
    const std::int16_t nuevo = fAbrirIndicadorNuevo();
    form.CBindicaAlarma.items = fListaIndicadores();
    // The new indicator chosen, or the choice kept: the list chooses only what the
    // planner made or chose.
    const int ultimo = static_cast<int>(form.CBindicaAlarma.items.size()) - 1;
    // The number of the new indicator is also its position in the refilled list, with position 0
    // excluded. With four items `ultimo` is 3: a result of 3 selects the last, while 0 keeps the
    // earlier choice. An earlier index of -1 becomes 0.
    if (nuevo >= 1 && nuevo <= ultimo) pElegirIndicadorToma(form, nuevo);
    else form.CBindicaAlarma.pElegir(std::clamp(antes, 0, ultimo));
    pAplicarForm();
    CBindicaAlarma->setFocus(Qt::OtherFocusReason);
}

void frmToma::cbUso_Click() {
    pLeerForm();
    const std::int16_t n = fNumeroElemento();
    // There is nothing to open for a number outside the table or an intake without a use.
    if (n < 1 || n > gTomas.ultimo() || gTomas[n].uso < 1) return;
    // The dialog of the uses works with the same globals, so their values are kept here and put
    // back after it closes; without that, this dialog would go on with the mode and index of the
    // use.
    const std::string modo = gModoDialogo;
    const std::int16_t exito = gExito, indice = gIndiceElemDialogo, clase = gNroClaseLinea;
    gUsoDesdeToma = gTomas[n].uso;
    // `gUsoDesdeToma` counts from 1 and the position passed counts from 0: use 3 is shown at
    // position 2. The global is set before the call and returns to 0 after it.
    fFrmUso().fMostrarExistente(fDibujadoDeElemento(2, 5, gUsoDesdeToma),
                                static_cast<std::int16_t>(gUsoDesdeToma - 1));
    gUsoDesdeToma = 0;
    gModoDialogo = modo;
    gExito = exito;
    gIndiceElemDialogo = indice;
    gNroClaseLinea = clase;
    // The intake shown is loaded again, its line the current item.
    CBnombre_Click(form.CBnombre.indice);
}

void frmToma::CBcolor_Click() {
    const long l = gModoDialogo == "Agregar" ? gNumLineasDibujo : gItemActual;
    const std::int32_t guardado = (l >= 1 && l <= gColorLinea.ultimo()) ? gColorLinea[l] : -1;
    const std::optional<std::int32_t> color = fElegirColorElemento(guardado, fColorDeClase());
    // No colour returned means no change: the flag, the stored colour and the swatch stay as they
    // were.
    if (!color) return;
    // The choice is only remembered and shown; `gColorLinea` receives it in `fGuardarRegistro`, so
    // leaving without storing keeps the line's colour.
    ColorCambiado = -1;
    colorElegido = *color;
    pMostrarColor(*color);
}

// ---------------------------------------------------------------- helpers

std::int32_t frmToma::fColorDeClase() const {
    // Column 10 holds the colour of this class, its three components in rows 1 to 3. A table with
    // fewer columns gives 0, which is black.
    if (gColoresLineas.ultimo2() < 10) return 0;
    return fRGB(gColoresLineas(1, 10), gColoresLineas(2, 10), gColoresLineas(3, 10));
}

void frmToma::pMostrarColor(std::int32_t color) {
    pPintarMuestraColor(Lcolor, color);
}

frmToma& fFrmToma() {
    static QPointer<frmToma> dialogo;
    // The dialog dies with its parent window, which sets the `QPointer` to null; the next call
    // then creates a fresh dialog with the window open at that time.
    if (!dialogo) dialogo = new frmToma(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
