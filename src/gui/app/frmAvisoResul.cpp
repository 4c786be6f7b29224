/*
 * Asks a modal question with two buttons and leaves the answer both in the global `gExito` (1 to
 * go on, 0 to cancel) and as the dialog's result. The click handlers and `reject` write `gExito`
 * before the window closes, so whoever waits for the dialog finds it set.
 */
#include "gui/app/frmAvisoResul.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "gui/base/rotulos.h"

namespace velk {

frmAvisoResul::frmAvisoResul(QWidget* padre) : QDialog(padre, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmAvisoResul");
    setModal(true);
    Lelija = new QLabel(this);
    Lelija->setObjectName("Lelija");
    CBsim = new QPushButton(this);
    CBsim->setObjectName("CBsim");
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CBsim);
    botones->addWidget(CBcancelar);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(Lelija);
    capas->addLayout(botones);
    // The window follows its contents, so captions of another length after a language change still
    // fit.
    capas->setSizeConstraint(QLayout::SetFixedSize);
    connect(CBsim, &QPushButton::clicked, this, &frmAvisoResul::CBsim_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmAvisoResul::CBcancelar_Click);
    pNombresIdioma();
}

void frmAvisoResul::pNombresIdioma() {
    setWindowTitle(QString::fromStdString(fTexto(1351) + "  "));
    CBsim->setText(QString::fromStdString(fTexto(15)));
    CBcancelar->setText(QString::fromStdString(fTexto(4)));
    Lelija->setText(QString::fromStdString(fTexto(1754) + "\n" + fTexto(1755) + "\n\n" + fTexto(1756) + "\n" +
                                           fTexto(1757)));
    pAnotarRotulada(this);
}

void frmAvisoResul::showEvent(QShowEvent* e) {
    // Captions are written again only when `fDebeRotular` asks for it; the constructor has already
    // set them once.
    if (fDebeRotular(this)) pNombresIdioma();
    QDialog::showEvent(e);
}

void frmAvisoResul::CBsim_Click() {
    gExito = 1;
    hide();
    done(QDialog::Accepted);
}

void frmAvisoResul::CBcancelar_Click() {
    gExito = 0;
    hide();
    done(QDialog::Rejected);
}

// Esc and the title bar's close button come here and not through `CBcancelar_Click`; without this
// override `gExito` would keep whatever value it had before.
void frmAvisoResul::reject() {
    gExito = 0;
    QDialog::reject();
}

}  // namespace velk
