/*
 * Builds the page that formats one chart series and turns each control into a change of the chart
 * model. The constructor creates and connects the widgets; afterwards the dialog fills the lists
 * through `pCargar`, and `pAlEntrar` rebuilds the series list. Choosing a series sets
 * `gSerieElegida` and `gSerieActual`, then copies the slot's colours and options back into the
 * controls. Setting a control from code can run the same reaction as a user's click, so
 * `llenando_` silences the lists while they are being refilled.
 */
#include "gui/charts/gra_opciones_series.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/textos.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/formato_series.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "gui/base/rotulos.h"
#include "gui/charts/frmGraOpciones.h"

namespace velk {

// The caller's reactions must test the same flag that is passed here. Its former value is put back
// instead of plain false, so a call made inside a section that is already guarded leaves that
// guard up.
void pLlenarListaOpciones(QComboBox* lista, const QStringList& entradas, bool& llenando) {
    const bool antes = llenando;
    llenando = true;
    lista->addItems(entradas);
    // Qt selects the first entry when items go into an empty combo box. Going back to -1 undoes
    // that, and it has to happen while the flag is still up.
    lista->setCurrentIndex(-1);
    llenando = antes;
}

QLabel* fEtiquetaOpciones(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Every widget gets this page or one of its group boxes as parent, so Qt deletes them with the
// page. The connections come last, which keeps the set-up itself from running any handler.
GraOpcionesSeries::GraOpcionesSeries(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginaseries");
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(6, 6, 6, 6);
    caja->setSpacing(4);

    lSerie = fEtiquetaOpciones(this, "lSerie", "Serie:");
    cbSerie = fNombradoOpciones(new QComboBox(this), "cbSerie");
    auto* filaSerie = new QHBoxLayout;
    filaSerie->addWidget(lSerie);
    filaSerie->addWidget(cbSerie, 1);
    caja->addLayout(filaSerie);

    // Line.
    fraLinea0 = fNombradoOpciones(new QGroupBox(QString::fromUtf8(" Línea "), this), fNombreItem("fraLinea", 0));
    auto* gl = new QGridLayout(fraLinea0);
    gl->setVerticalSpacing(2);
    obNinguna = fNombradoOpciones(new QRadioButton("Ninguna", fraLinea0), "obNinguna");
    obLinPer1 = fNombradoOpciones(new QRadioButton("Pesonalizada", fraLinea0), "obLinPer1");
    gl->addWidget(obNinguna, 0, 0);
    gl->addWidget(obLinPer1, 1, 0);
    cajaLinea = new CajaColorOpciones(fraLinea0);
    const char* textosLinea[3] = {"Estilo", "Color:", "Grosor:"};
    for (int i = 0; i < 3; ++i) {
        lLin1[i] = fEtiquetaOpciones(fraLinea0, fNombreItem("lLin1", i), textosLinea[i]);
        // Item 1 of the three is the colour box. It is kept both in the array, so that loops
        // enable and place it like the others, and in `cajaLinea`, which gives access to its
        // colour functions.
        cbLin1[i] = i == 1 ? cajaLinea : new QComboBox(fraLinea0);
        cbLin1[i]->setObjectName(fNombreItem("cbLin1", i));
        gl->addWidget(lLin1[i], i, 1);
        gl->addWidget(cbLin1[i], i, 2);
    }
    gl->setColumnStretch(2, 1);
    caja->addWidget(fraLinea0);

    // Marker.
    fraLinea1 = fNombradoOpciones(new QGroupBox(" Marcador ", this), fNombreItem("fraLinea", 1));
    auto* gm = new QGridLayout(fraLinea1);
    gm->setVerticalSpacing(2);
    obNinguno = fNombradoOpciones(new QRadioButton("Ninguno", fraLinea1), "obNinguno");
    obMarPer2 = fNombradoOpciones(new QRadioButton("Personalizado", fraLinea1), "obMarPer2");
    chbRelleno = fNombradoOpciones(new QCheckBox("Relleno", fraLinea1), "chbRelleno");
    // The fill box appears only once `cbLin2_Click` sees a marker style that can be filled.
    chbRelleno->hide();
    gm->addWidget(obNinguno, 0, 0);
    gm->addWidget(obMarPer2, 1, 0);
    gm->addWidget(chbRelleno, 2, 0);
    cajaMarcador = new CajaColorOpciones(fraLinea1);
    const char* textosMarcador[3] = {"Estilo", "Color:", "Tamaño"};
    for (int i = 0; i < 3; ++i) {
        lLin2[i] = fEtiquetaOpciones(fraLinea1, fNombreItem("lLin2", i), QString::fromUtf8(textosMarcador[i]));
        cbLin2[i] = i == 1 ? cajaMarcador : new QComboBox(fraLinea1);
        cbLin2[i]->setObjectName(fNombreItem("cbLin2", i));
        gm->addWidget(lLin2[i], i, 1);
        gm->addWidget(cbLin2[i], i, 2);
    }
    gm->setColumnStretch(2, 1);
    caja->addWidget(fraLinea1);

    // Options.
    fraLinea2 = fNombradoOpciones(new QGroupBox(" Opciones ", this), fNombreItem("fraLinea", 2));
    auto* go = new QGridLayout(fraLinea2);
    go->setVerticalSpacing(2);
    const char* opciones[4] = {"Eje secundario", "Ocultar serie", "Sacar serie", "Sacar marcadores"};
    for (int i = 0; i < 4; ++i) {
        chbSeries[i] = fNombradoOpciones(new QCheckBox(opciones[i], fraLinea2), fNombreItem("chbSeries", i));
        // Two boxes to a row: box 2 goes to row 1, column 0, and box 3 to row 1, column 1.
        go->addWidget(chbSeries[i], i / 2, i % 2);
    }
    caja->addWidget(fraLinea2);
    caja->addStretch(1);

    // Reactions: the signals that also fire on changes made by code.
    connect(cbSerie, &QComboBox::currentIndexChanged, this, [this](int p) {
        // The position is -1 when the list is emptied or left without a choice, and that must not
        // be taken for a slot.
        if (!llenando_ && p >= 0) cbSerie_Click(p);
    });
    // A choice between two radio buttons emits `toggled` twice, once for the button going off and
    // once for the one coming on. Only the second is acted on, so one choice gives one reaction.
    connect(obNinguna, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        pLineaHabilitada(false);
        if (gSerieElegida > 0) pMostrarLineaSerie(false);
    });
    connect(obLinPer1, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        pLineaHabilitada(true);
        pMostrarLineaSerie(true);
    });
    // Style (0) and width (2) share one reaction. Index 1 is left out because the colour box
    // reports through `abierta`.
    for (int i : {0, 2}) {
        auto reaccion = [this, i](int p) {
            if (llenando_ || p < 0) return;
            if (i == 0) pEstiloLineaSerie(p);
            else pAnchoLineaSerie(p);
        };
        connect(cbLin1[i], &QComboBox::currentIndexChanged, this, reaccion);
        // Choosing the entry already shown applies it too (to a newly chosen slot).
        connect(cbLin1[i], &QComboBox::activated, this, [this, i, reaccion](int p) {
            if (p == cbLin1[i]->currentIndex()) reaccion(p);
        });
    }
    connect(cajaLinea, &CajaColorOpciones::abierta, this, [this] { cbLin1_DropDown(); });
    connect(obNinguno, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        pMarcadorHabilitado(false);
        // The style position goes along with the switch; it is -1 while no marker style has been
        // chosen.
        pMostrarMarcadorSerie(false, cbLin2[0]->currentIndex());
    });
    connect(obMarPer2, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        pMarcadorHabilitado(true);
        pMostrarMarcadorSerie(true, cbLin2[0]->currentIndex());
    });
    for (int i : {0, 2}) {
        connect(cbLin2[i], &QComboBox::currentIndexChanged, this, [this, i](int p) {
            if (!llenando_ && p >= 0) cbLin2_Click(i, p);
        });
        connect(cbLin2[i], &QComboBox::activated, this, [this, i](int p) {
            if (!llenando_ && p >= 0) cbLin2_Click(i, p);
        });
    }
    connect(cajaMarcador, &CajaColorOpciones::abierta, this, [this] { cbLin2_DropDown(); });
    connect(chbRelleno, &QCheckBox::toggled, this,
            [this](bool on) { pRellenoMarcadorSerie(on, cbLin2[0]->currentIndex()); });
    // `toggled` also fires when `pMostrarEstadoSerie` sets a box, but only if its state really
    // changes.
    for (int i = 0; i < 4; ++i)
        connect(chbSeries[i], &QCheckBox::toggled, this, [this, i](bool on) { chbSeries_Click(i, on); });
}

// The dialog loads in numbered steps and this page takes part in 2, 3 and 4. The lists are already
// connected by then, so they are filled under the `llenando_` guard.
void GraOpcionesSeries::pCargar(int paso) {
    switch (paso) {
    case 2:
        // The object name doubles as the key of the fixed list, so renaming a control in the
        // constructor would also change which entries it asks for.
        for (QComboBox* l : {cbLin2[2], cbLin1[2]})
            pLlenarListaOpciones(l, fListaFija(l->objectName()), llenando_);
        break;
    case 3:
        pLlenarListaOpciones(cbLin2[0], fListaFija("cbLin2(0)"), llenando_);
        pLlenarListaOpciones(cbLin1[0], fListaFija("cbLin1(0)"), llenando_);
        break;
    case 4:
        // The current series shown in the list, when the list holds it.
        if (cbSerie->count() > gSerieActual && gSerieActual >= 1) cbSerie->setCurrentIndex(gSerieActual - 1);
        else gSerieActual = 0;
        break;
    default: break;
    }
}

void GraOpcionesSeries::pAlEntrar() {
    QStringList entradas;
    for (std::int32_t a = 1; a <= gNumSeriesGrafico; ++a) {
        // A slot without a series still gets an entry, a blank one. Skipping it would shift the
        // later entries and break the rule that position p stands for slot p + 1, on which
        // `cbSerie_Click` depends.
        const std::int16_t k = a <= gColumnaEnSlot.ultimo() ? gColumnaEnSlot[a] : std::int16_t{0};
        entradas << (k > 0 && k <= gNombresSeries.ultimo() ? fQ(gNombresSeries[k]) : QString());
        MSChart1.serie(a).marcadorAutomatico = false;
    }
    // One notice after the loop covers the marker change of all the slots.
    pAvisarCambioGrafico(kCambioEstilo);
    {
        const bool antes = llenando_;
        llenando_ = true;
        // The old entries have to go first, because `pLlenarListaOpciones` only appends.
        cbSerie->clear();
        llenando_ = antes;
    }
    pLlenarListaOpciones(cbSerie, entradas, llenando_);
    if (gSerieElegida != 0) {
        // This runs outside the guard on purpose of the refresh: the list stands at -1, so moving
        // to a valid entry is a change and runs `cbSerie_Click`. Slot 2, for example, selects
        // position 1.
        cbSerie->setCurrentIndex(gSerieElegida - 1);
        if (fHaySlotElegido()) cajaLinea->pMostrarColor(fColorSerie(fSerieElegidaGrafico()));
    }
}

void GraOpcionesSeries::pIdioma() { pRotularControles(this, fRotulosPagina(frmGraOpciones::kSeries)); }

void GraOpcionesSeries::lserieElegida_Change() {
    const std::string caption = dialogo().lserieElegida->text().toStdString();
    // A caption set by the dialog itself makes the series current for the chart
    // panel; one set through the panel has done so already.
    if (caption != gPanelGrafico.serieElegida) pSerieElegida(caption);
    // The panel is read after the call above, so the sample colour and the button's visibility
    // follow whatever state that call left.
    const auto& p = gPanelGrafico;
    dialogo().pColorMuestra(p.hayColorMuestra ? std::optional<std::int32_t>(p.colorMuestra) : std::nullopt);
    // Text 968 is the caption `cbSerie_Click` sets for a free slot. With it the button keeps its
    // present visibility.
    if (caption != fTexto(968)) {
        if (auto* vmEle = dialogo().findChild<QWidget*>(fNombreItem("cbElegir", 7)))
            vmEle->setVisible(p.vmEleVisible);
    }
}

// Two numberings meet here: `gSerieElegida` holds the slot and `gSerieActual` the column shown in
// it. Position 2 is slot 3; if `gColumnaEnSlot[3]` is 5, they become 3 and 5. A slot past the end
// of the array counts as free.
void GraOpcionesSeries::cbSerie_Click(int posicion) {
    const std::int32_t slot = posicion + 1;
    const std::int16_t k = slot <= gColumnaEnSlot.ultimo() ? gColumnaEnSlot[slot] : std::int16_t{0};
    if (k < 1) {
        // A free slot: no series; the format controls keep the slot chosen before.
        dialogo().pFijarSerieElegida(fQ(fTexto(968)));
        gSerieActual = 0;
    } else {
        gSerieElegida = static_cast<std::int16_t>(slot);
        gSerieActual = k;
        dialogo().pFijarSerieElegida(fQ(fCaptionSerie(k)));
    }
    pMostrarEstadoSerie();
}

void GraOpcionesSeries::pMostrarEstadoSerie() {
    if (!fHaySlotElegido()) return;
    // The colour boxes and the options show the slot now chosen; each box that
    // changes runs its reaction on it. The style, width, marker and size lists and
    // the line and marker options keep the positions last chosen.
    const SerieGrafico& s = fSerieElegidaGrafico();
    cajaLinea->pMostrarColor(fColorSerie(s));
    cajaMarcador->pMostrarColor(fColorMarcadorSerie(s));
    chbSeries[0]->setChecked(s.ejeSecundario);
    chbSeries[1]->setChecked(s.oculta);
    chbSeries[2]->setChecked(s.excluida);
    // The box is worded as taking the markers away, so it shows the opposite of the model's flag.
    chbSeries[3]->setChecked(!s.mostrarMarcadores);
    // Set directly as well, because a box that already had the right state emits nothing and the
    // frame would keep the state of the slot shown before.
    fraLinea1->setEnabled(s.mostrarMarcadores);
}

// The radio buttons are left out, so the line can still be switched back on while its controls are
// disabled.
void GraOpcionesSeries::pLineaHabilitada(bool habilitada) {
    for (int i = 0; i < 3; ++i) {
        lLin1[i]->setEnabled(habilitada);
        cbLin1[i]->setEnabled(habilitada);
    }
}

void GraOpcionesSeries::pMarcadorHabilitado(bool habilitado) {
    for (int i = 0; i < 3; ++i) {
        lLin2[i]->setEnabled(habilitado);
        cbLin2[i]->setEnabled(habilitado);
    }
}

void GraOpcionesSeries::pFocoCerrar() { dialogo().cbtCancelar->setFocus(); }

// Without a chosen slot the colour chooser does not open, and a cancelled choice leaves model,
// sample and box as they were. An accepted colour goes to all three.
void GraOpcionesSeries::cbLin1_DropDown() {
    if (!fHaySlotElegido()) return;
    const auto color = dialogo().fElegirColor(fColorSerie(fSerieElegidaGrafico()));
    if (!color) return;
    dialogo().pColorMuestra(*color);
    pColorLineaSerie(*color);
    cajaLinea->pMostrarColor(*color);
    pFocoCerrar();
}

// Works like `cbLin1_DropDown`, but on the marker's colour and without touching the dialog's
// colour sample.
void GraOpcionesSeries::cbLin2_DropDown() {
    if (!fHaySlotElegido()) return;
    const auto color = dialogo().fElegirColor(fColorMarcadorSerie(fSerieElegidaGrafico()));
    if (!color) return;
    pColorMarcadorSerie(*color);
    cajaMarcador->pMostrarColor(*color);
    pFocoCerrar();
}

void GraOpcionesSeries::cbLin2_Click(int indice, int posicion) {
    if (indice == 0) {
        // The fill counts only for styles that have one. A checked box stays checked while hidden,
        // yet the style is sent without fill; choosing a fillable style later brings the box and
        // its fill back.
        const bool conRelleno = fMarcadorConRelleno(posicion);
        chbRelleno->setVisible(conRelleno);
        pEstiloMarcadorSerie(posicion, conRelleno && chbRelleno->isChecked());
    } else {
        pTamanoMarcadorSerie(posicion);
    }
}

// The option is written first for every box; only box 3 has more to do. Checking it disables the
// marker frame and selects `obNinguno`, whose own reaction switches the markers off. Unchecking
// selects `obMarPer2`, and that reaction has finished before `pReponerMarcadoresSerie` is called.
void GraOpcionesSeries::chbSeries_Click(int indice, bool marcada) {
    pOpcionSerie(indice, marcada);
    if (indice != 3 || !fHaySlotElegido()) return;
    fraLinea1->setEnabled(!marcada);
    if (marcada) {
        obNinguno->setChecked(true);
    } else {
        obMarPer2->setChecked(true);
        pReponerMarcadoresSerie();
    }
}

}  // namespace velk
