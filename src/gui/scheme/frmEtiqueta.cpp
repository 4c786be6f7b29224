/*
 * Runs a modal dialog over one label of the scheme and reports the outcome through the global
 * `gExito`. The caller sets the label's kind and index first, and the show event then loads its
 * text and style from the core. A chosen font is written to the label at once as a preview, so the
 * original style is kept for the cancel path. Accepting hands text and font to the core together.
 * A new free text is created before the editor opens and removed again on cancel.
 */
#include "gui/scheme/frmEtiqueta.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/rotulos.h"

namespace velk {

frmTexto::frmTexto(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmTexto");
    setModal(true);
    TBtexto = new QLineEdit(this);
    TBtexto->setObjectName("TBtexto");
    frFuente = new QGroupBox(this);
    frFuente->setObjectName("frFuente");
    OBfont0 = new QRadioButton(frFuente);
    OBfont0->setObjectName(fNombreItem("OBfont", 0));
    OBfont1 = new QRadioButton(frFuente);
    OBfont1->setObjectName(fNombreItem("OBfont", 1));
    CBfuente = new QPushButton(frFuente);
    CBfuente->setObjectName("CBfuente");
    CBfuente->setAutoDefault(false);
    auto* fuente = new QHBoxLayout(frFuente);
    auto* opciones = new QVBoxLayout;
    opciones->addWidget(OBfont0);
    opciones->addWidget(OBfont1);
    fuente->addLayout(opciones);
    fuente->addWidget(CBfuente);
    CBaceptar = new QPushButton(this);
    CBaceptar->setObjectName("CBaceptar");
    CBaceptar->setDefault(true);
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    CBcancelar->setAutoDefault(false);
    auto* botones = new QVBoxLayout;
    botones->addWidget(CBaceptar);
    botones->addWidget(CBcancelar);
    botones->addStretch();
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(TBtexto);
    izquierda->addWidget(frFuente);
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addLayout(botones);
    // A dialog of fixed size: no resize handle under its buttons.
    todo->setSizeConstraint(QLayout::SetFixedSize);
    TBtexto->setMinimumWidth(300);

    connect(OBfont0, &QRadioButton::clicked, this, &frmTexto::OBfont_Click);
    connect(OBfont1, &QRadioButton::clicked, this, &frmTexto::OBfont_Click);
    connect(CBfuente, &QPushButton::clicked, this, &frmTexto::CBfuente_Click);
    connect(CBaceptar, &QPushButton::clicked, this, &frmTexto::CBaceptar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmTexto::CBcancelar_Click);
    // The first captions are made in language 1, then the program's own language is put back
    // because `gIdioma` is shared. The object names must be set before this, as the caption table
    // is keyed by them.
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pRotularAlMostrar(this, [this] { pNombresIdioma(); });
}

void frmTexto::pNombresIdioma() {
    pRotularControles(this, {{"CBaceptar", 3},
                             {"CBcancelar", 4},
                             {"frFuente", 1141},
                             {"OBfont(0)", 1142},
                             {"OBfont(1)", 1143},
                             {"CBfuente", 1106}});
    setWindowTitle(fTextoQt(1140) + QStringLiteral("  "));
}

void frmTexto::pFijarItem(std::int16_t tipo, long item) {
    tipo_ = tipo;
    item_ = item;
}

void frmTexto::showEvent(QShowEvent* evento) {
    // Each use starts from the label's own font: nothing chosen yet.
    elegida_.reset();
    // Read before a preview can alter the label, so this is the style that cancelling returns to.
    original_ = fEstiloEtiqueta(tipo_, item_);
    TBtexto->setText(QString::fromStdString(fTextoEtiqueta(tipo_, item_)));
    TBtexto->setEnabled(true);
    const bool defecto = original_ == fEstiloDefecto();
    OBfont0->setChecked(defecto);
    OBfont1->setChecked(!defecto);
    // `setChecked` does not emit `clicked`, so the slot is called by hand to match the font button
    // to the radio buttons.
    OBfont_Click();
    TBtexto->setFocus();
    QDialog::showEvent(evento);
}

void frmTexto::OBfont_Click() { CBfuente->setEnabled(OBfont1->isChecked()); }

void frmTexto::CBfuente_Click() {
    // The font dialog proposes the default font, at the default size under "Por
    // defecto" and at the label's own size otherwise.
    FuenteLienzo propuesta;
    propuesta.nombre = gFuenteDefecto;
    propuesta.tam = OBfont0->isChecked() || original_.tamano == 0 ? gTamLetraDefecto : original_.tamano;
    const auto fuente = fInteraccion().fElegirFuente(propuesta);
    if (!fuente) return;
    // The colour of the label comes with the font: a cancelled colour keeps the label's.
    const auto color = fInteraccion().fElegirColor(original_.color);
    // Stored before the preview is drawn: cancelling restores the old style only when `elegida_`
    // holds a value.
    elegida_ = FuenteElegida{fuente->nombre,  fuente->tam,       fuente->negrita,
                             fuente->cursiva, fuente->subrayado, color.value_or(original_.color)};
    pMostrarEnEtiqueta(fEstiloElegido(*elegida_));
}

void frmTexto::pMostrarEnEtiqueta(const EstiloEtiqueta& estilo) {
    pFijarEstiloEtiqueta(tipo_, item_, estilo);
    if (gFrmOrugc) gFrmOrugc->pDibujarEsquema();
}

void frmTexto::CBaceptar_Click() {
    pAceptarEtiqueta(tipo_, item_, TBtexto->text().toStdString(), OBfont0->isChecked(), elegida_);
    // Hiding makes the modal loop end, but `exec()` returns only after this slot finishes, so
    // `fEditarEtiqueta` already sees `gExito` at 1.
    hide();
    gExito = 1;
    emit esquemaCambiado();
}

void frmTexto::CBcancelar_Click() {
    // Without a chosen font nothing was previewed, so there is no style to put back; the edited
    // text was never written.
    if (elegida_) pMostrarEnEtiqueta(original_);
    elegida_.reset();
    hide();
}

// Qt also sends the title bar's close button here, so that way out undoes the preview too.
void frmTexto::reject() { CBcancelar_Click(); }

frmTexto& fFrmTexto(QWidget* padre) {
    static QPointer<frmTexto> dialogo;
    // The `QPointer` turns null if the parent destroys the dialog, and the next call builds a new
    // one. While it lives, a different `padre` has no effect.
    if (!dialogo) dialogo = new frmTexto(padre);
    return *dialogo;
}

bool fEditarEtiqueta(QWidget* padre, std::int16_t tipo, long item) {
    frmTexto& f = fFrmTexto(padre);
    // Must come before `exec()`, whose show event reads the kind and index.
    f.pFijarItem(tipo, item);
    // Only this use's "Aceptar" counts; a cancel leaves `gExito` as it was.
    const auto antes = gExito;
    gExito = 0;
    f.exec();
    if (gExito == 1) return true;
    gExito = antes;
    return false;
}

long fNuevoTextoLibre(QWidget* padre, double x, double y, double tamSimbolo) {
    const long n = fAgregarTexto();
    gExito = 0;
    // The editor needs an existing index, hence the text is added first. Cancelling removes the
    // last text, which relies on the new one still being last.
    if (!fEditarEtiqueta(padre, kItemTexto, n)) {
        pQuitarUltimoTexto();
        return 0;
    }
    pUbicarTextoNuevo(n, x, y, tamSimbolo);
    return n;
}

}  // namespace velk
