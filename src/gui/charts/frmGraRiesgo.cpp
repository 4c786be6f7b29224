/*
 * Asks the user, in a modal dialog, which element a risk chart is to show. Each showing refills
 * the name list for the current chart kind, so an earlier selection does not survive it. Accepting
 * passes the list position to the core, and the caller learns the outcome from `gExito`, not from
 * the dialog's own result code. The single instance is kept between uses until Esc deletes it,
 * after which the next request builds a new one.
 */
#include "gui/charts/frmGraRiesgo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/grafico_riesgo.h"
#include "core/runs/riesgo.h"
#include "gui/app/frmMain.h"
#include "gui/base/rotulos.h"

namespace velk {

frmGraRiesgo::frmGraRiesgo(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmGraRiesgo");
    setModal(true);
    Lelemento = new QLabel(this);
    Lelemento->setObjectName("Lelemento");
    CBnombre = new QComboBox(this);
    CBnombre->setObjectName("CBnombre");
    CBnombre->setMinimumContentsLength(24);
    CBnombre->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Lelemento->setBuddy(CBnombre);
    CBaceptar = new QPushButton(this);
    CBaceptar->setObjectName("CBaceptar");
    CBaceptar->setDefault(true);
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    CBcancelar->setAutoDefault(false);

    auto* fila = new QHBoxLayout;
    fila->addWidget(Lelemento);
    fila->addWidget(CBnombre, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CBaceptar);
    botones->addWidget(CBcancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(botones);
    // Holds the window at the layout's size hint, so it resizes itself when captions of another
    // language are longer or shorter.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(CBaceptar, &QPushButton::clicked, this, &frmGraRiesgo::CBaceptar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmGraRiesgo::CBcancelar_Click);

    // Spanish design captions until an activation finds another language.
    const std::int16_t idioma = gIdioma;
    // The captions follow the global language, so it is switched for this one call and put back
    // straight after; leaving it changed would affect the rest of the program.
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pRotularAlMostrar(this, [this] { pNombresIdioma(); });
}

void frmGraRiesgo::pNombresIdioma() {
    pRotularControles(this, {{"frmGraRiesgo", 980}, {"Lelemento", 981}, {"CBaceptar", 3}, {"CBcancelar", 4}});
    setWindowTitle(windowTitle() + "  ");
}

void frmGraRiesgo::pLlenarNombres() {
    CBnombre->clear();
    // The list order must stay that of the names returned, because accepting passes on only the
    // position.
    for (const std::string& nombre : fNombresElementosRiesgo(gTipoGraficoRiesgo))
        CBnombre->addItem(QString::fromStdString(nombre));
    if (CBnombre->count() > 0) CBnombre->setCurrentIndex(0);
}

void frmGraRiesgo::showEvent(QShowEvent* evento) {
    pLlenarNombres();
    CBnombre->setFocus();
    QDialog::showEvent(evento);
}

// Hiding ends the loop of `exec`, but `exec` returns only once this slot has finished, so the
// choice is already stored when `fElegirElementoRiesgo` reads `gExito`.
void frmGraRiesgo::CBaceptar_Click() {
    // An empty list gives element 0, which the risk chart refuses with its message.
    hide();
    if (gFrmMain) gFrmMain->activateWindow();
    pAceptarElementoRiesgo(CBnombre->currentIndex());
}

// Leaves `gExito` alone, so the 0 set by the caller stands and reads as not accepted.
void frmGraRiesgo::CBcancelar_Click() {
    hide();
    if (gFrmMain) gFrmMain->activateWindow();
}

void frmGraRiesgo::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        // Esc unloads the dialog.
        hide();
        // Deletion is deferred because this handler is still running inside the object.
        deleteLater();
        if (gFrmMain) gFrmMain->activateWindow();
        return;
    }
    QDialog::keyPressEvent(evento);
}

frmGraRiesgo& fFrmGraRiesgo(QWidget* padre) {
    // The guarded pointer turns null when Esc has deleted the dialog, which makes the next call
    // create another. `padre` counts only on a call that creates it.
    static QPointer<frmGraRiesgo> dialogo;
    if (!dialogo) dialogo = new frmGraRiesgo(padre);
    return *dialogo;
}

bool fElegirElementoRiesgo(QWidget* padre) {
    fFrmGraRiesgo(padre).exec();
    return gExito == 1;
}

}  // namespace velk
