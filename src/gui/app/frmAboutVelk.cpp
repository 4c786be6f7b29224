/*
 * Builds the about box and fills it with texts in the current interface language. The constructor
 * creates the widgets and layouts and ends with `pNombresIdioma`, which writes the captions. Each
 * show runs it again, so a language change made while the box was hidden takes effect.
 */
#include "gui/app/frmAboutVelk.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/app/aplicacion.h"
#include "core/base/textos.h"
#include "gui/base/rotulos.h"

namespace velk {

frmAboutVelk::frmAboutVelk(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmAboutVelk");
    setModal(true);
    // Each label has the box as parent, which deletes it, and wraps, so a long text can run over
    // several lines.
    auto etiqueta = [this](const char* nombre) {
        auto* l = new QLabel(this);
        l->setObjectName(nombre);
        l->setWordWrap(true);
        return l;
    };
    picIcon = etiqueta("picIcon");
    // The style's standard computer icon stands in when the application has no icon of its own.
    QIcon icono = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                      : QApplication::windowIcon();
    picIcon->setPixmap(icono.pixmap(36, 36));
    // 540 / 15 = 36, the side asked of the pixmap above.
    picIcon->setFixedSize(540 / 15, 540 / 15);
    lblTitle = etiqueta("lblTitle");
    QFont negrita = lblTitle->font();
    negrita.setBold(true);
    negrita.setPointSizeF(9.75);
    lblTitle->setFont(negrita);
    lblDescription = etiqueta("lblDescription");
    lblVersion = etiqueta("lblVersion");
    Lautor = etiqueta("Lautor");
    Lderechos = etiqueta("Lderechos");
    lblDisclaimer = etiqueta("lblDisclaimer");
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QString::fromUtf8("&Información..."), this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->hide();
    auto* regla = new QFrame(this);
    regla->setFrameShape(QFrame::HLine);
    regla->setFrameShadow(QFrame::Sunken);

    auto* textos = new QVBoxLayout;
    textos->addWidget(lblTitle);
    textos->addWidget(lblDescription);
    textos->addWidget(lblVersion);
    textos->addWidget(Lautor);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(picIcon, 0, Qt::AlignTop);
    arriba->addLayout(textos, 1);
    auto* abajo = new QGridLayout;
    abajo->addWidget(Lderechos, 0, 0);
    abajo->addWidget(cmdOK, 0, 1);
    abajo->addWidget(lblDisclaimer, 1, 0);
    abajo->addWidget(cmdSysInfo, 1, 1);
    auto* capas = new QVBoxLayout(this);
    // A dialog of fixed size: no resize handle under its buttons.
    capas->setSizeConstraint(QLayout::SetFixedSize);
    capas->addLayout(arriba);
    capas->addWidget(regla);
    capas->addLayout(abajo);
    // In a vertical layout a strut sets a least width, here 5520 / 15 = 368 pixels. The box takes
    // its size from the layout, so without it short texts would make it narrower.
    capas->addStrut(5520 / 15);  // its width

    // Enter and Esc both press the close button, which unloads the box.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Must follow the creation of the labels and `cmdOK`, which it writes to unchecked.
    pNombresIdioma();
}

// Static, so the line can be had without building a box. Text 80 is joined straight to the number,
// so a space between them has to be part of that text.
std::string frmAboutVelk::fTextoVersion() {
    return fTexto(80) + std::to_string(kVersionMayor) + "." + std::to_string(kVersionMenor) + "." +
           std::to_string(kVersionRevision) + "  -  " + fTexto(598);
}

// `cmdSysInfo` gets no text here: its caption is fixed in the constructor.
void frmAboutVelk::pNombresIdioma() {
    setWindowTitle(QString::fromStdString("  " + fTexto(590)));
    lblVersion->setText(QString::fromStdString(fTextoVersion()));
    lblTitle->setText(QString::fromStdString(fTexto(100)));
    lblDescription->setText(QString::fromStdString(fTexto(593)));
    Lderechos->setText(QString::fromStdString(fTexto(594)));
    lblDisclaimer->setText(QString::fromStdString(fTexto(595)));
    cmdOK->setText(QString::fromStdString(fTexto(19)));
    Lautor->setText(QString::fromStdString(fTexto(597)));
    pAnotarRotulada(this);
}

void frmAboutVelk::showEvent(QShowEvent* e) {
    pNombresIdioma();
    QDialog::showEvent(e);
}

}  // namespace velk
