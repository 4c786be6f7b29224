/*
 * Offers two case kinds and a way to cancel, in a modal dialog. Accepted alone would not tell the
 * two kinds apart, so the button handlers and reject() also set the shared gExito before the
 * dialog closes.
 */
#include "gui/app/frmSimOpti.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "gui/base/rotulos.h"

namespace velk {

frmSimOpti::frmSimOpti(QWidget* padre) : QDialog(padre, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmSimOpti");
    setModal(true);
    Lelija = new QLabel(this);
    Lelija->setObjectName("Lelija");
    CBsim = new QPushButton(this);
    CBsim->setObjectName("CBsim");
    CBopti = new QPushButton(this);
    CBopti->setObjectName("CBopti");
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    for (QPushButton* b : {CBsim, CBopti, CBcancelar}) {
        b->setAutoDefault(false);
        // The divisions come out whole: 73 by 25 pixels.
        b->setMinimumSize(1095 / 15, 375 / 15);  // wider when the caption needs it
    }
    auto* botones = new QHBoxLayout;
    botones->addWidget(CBsim);
    botones->addWidget(CBopti);
    botones->addWidget(CBcancelar);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(24, 16, 24, 16);
    capas->addWidget(Lelija);
    capas->addSpacing(20);
    capas->addLayout(botones);
    capas->setSizeConstraint(QLayout::SetFixedSize);
    connect(CBsim, &QPushButton::clicked, this, &frmSimOpti::CBsim_Click);
    connect(CBopti, &QPushButton::clicked, this, &frmSimOpti::CBopti_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmSimOpti::CBcancelar_Click);
    pNombresIdioma();
}

void frmSimOpti::pNombresIdioma() {
    setWindowTitle(QString::fromStdString("  " + fTexto(23)));
    CBopti->setText(QString::fromStdString(fTexto(162)));
    CBsim->setText(QString::fromStdString(fTexto(161)));
    CBcancelar->setText(QString::fromStdString(fTexto(4)));
    Lelija->setText(QString::fromStdString(fTexto(24)));
    pAnotarRotulada(this);
}

void frmSimOpti::showEvent(QShowEvent* e) {
    // Set at each showing, so a dialog built before a change of language still appears in the
    // current one.
    pNombresIdioma();
    QDialog::showEvent(e);
}

void frmSimOpti::CBsim_Click() {
    // Set before done(), because a slot on the finished signal may read it at once.
    gExito = 6;
    hide();
    done(QDialog::Accepted);
}

void frmSimOpti::CBopti_Click() {
    gExito = 7;
    hide();
    done(QDialog::Accepted);
}

void frmSimOpti::CBcancelar_Click() {
    // Repeated from reject(), since done() does not pass through that method.
    gExito = 2;
    hide();
    done(QDialog::Rejected);
}

void frmSimOpti::keyPressEvent(QKeyEvent* e) {
    // QDialog would turn a plain Esc into reject(), so the key is accepted here and goes no
    // further. Esc with a modifier, like other keys, takes QDialog's usual path.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && focusWidget() != CBcancelar) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmSimOpti::reject() {
    gExito = 2;
    QDialog::reject();
}

}  // namespace velk
