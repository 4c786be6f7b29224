/*
 * Edits five program paths in a modal dialog. A row index from 0 to 4 ties a label, a text box and
 * a browse button to one entry of gProgramasAux. Showing the dialog copies the paths in use into
 * the boxes, and browsing changes a box alone. Accepting hands the five texts to fGuardarArchIni
 * and closes the dialog if the save succeeds; cancelling closes it without saving.
 */
#include "gui/app/frmPaths.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "gui/base/rotulos.h"

namespace velk {

frmPaths::frmPaths(QWidget* padre) : QDialog(padre, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmPaths");
    setModal(true);
    // The order has to match the entries of gProgramasAux, which showEvent pairs with the rows by
    // index. Reordering the captions alone would show paths under the wrong names.
    static const char* const kRotulos[5] = {"Notepad:", "WordPad:", "Navegador (internet):", "Explorador (windows):",
                                            "Calculadora:"};
    auto* marco = new QGroupBox(this);
    marco->setObjectName("Frame1");
    auto* grilla = new QGridLayout(marco);
    for (int i = 0; i <= 4; ++i) {
        const QString indice = "(" + QString::number(i) + ")";
        Label1[i] = new QLabel(QString::fromUtf8(kRotulos[i]), marco);
        Label1[i]->setObjectName("Label1" + indice);
        Text1[i] = new QLineEdit(marco);
        Text1[i]->setObjectName("Text1" + indice);
        Text1[i]->setMinimumWidth(400);
        cbExplo[i] = new QToolButton(marco);
        cbExplo[i]->setObjectName("cbExplo" + indice);
        cbExplo[i]->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        grilla->addWidget(Label1[i], i, 0);
        grilla->addWidget(Text1[i], i, 1);
        grilla->addWidget(cbExplo[i], i, 2);
        // The row number is captured by value, so each button still knows its own row after the
        // loop ends.
        connect(cbExplo[i], &QToolButton::clicked, this, [this, i] { cbExplo_Click(i); });
    }
    CBaceptar = new QPushButton(this);
    CBaceptar->setObjectName("CBaceptar");
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    // A push button in a QDialog is auto-default unless told otherwise, so Enter in a path box
    // would press one of these.
    CBaceptar->setAutoDefault(false);
    CBcancelar->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CBaceptar);
    botones->addWidget(CBcancelar);
    auto* capas = new QVBoxLayout(this);
    // A dialog of fixed size: no resize handle under its buttons.
    capas->setSizeConstraint(QLayout::SetFixedSize);
    capas->addWidget(marco);
    capas->addLayout(botones);
    connect(CBaceptar, &QPushButton::clicked, this, &frmPaths::CBaceptar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmPaths::CBcancelar_Click);
    pNombresIdioma();
}

void frmPaths::pNombresIdioma() {
    CBaceptar->setText(QString::fromStdString(fTexto(3)));
    CBcancelar->setText(QString::fromStdString(fTexto(4)));
    for (int i = 0; i <= 4; ++i) cbExplo[i]->setToolTip(QString::fromStdString(fTexto(139)));
    // Text 138 is also the caption of a menu entry; its hot-key mark would show as a plain "&" in
    // a window title.
    setWindowTitle(QString::fromStdString("  " + fTexto(138)).remove('&'));
    pAnotarRotulada(this);
}

void frmPaths::showEvent(QShowEvent* e) {
    // Each showing offers the paths in use: edits that were not accepted are dropped.
    for (int i = 0; i <= 4; ++i) Text1[i]->setText(QString::fromStdString(gProgramasAux[static_cast<std::size_t>(i)]));
    if (fDebeRotular(this)) pNombresIdioma();
    QDialog::showEvent(e);
}

void frmPaths::cbExplo_Click(int i) {
    PedidoArchivo pedido;
    pedido.titulo = "Elegir el programa " + Label1[i]->text().toStdString();
    // Programs on this desktop seldom end in ".exe": every file can be chosen too.
    pedido.filtro = "Archivos de programa (*.exe)|*.exe|Todos los archivos (*)|*";
    auto elegido = fInteraccion().fElegirArchivoAbrir(pedido);
    // A cancelled or empty choice keeps the path already in the row.
    if (!elegido || elegido->empty()) return;
    Text1[i]->setText(QString::fromStdString(*elegido));
}

// Saves before closing: done() is reached only after fGuardarArchIni reports success, so a caller
// that gets Accepted knows the paths were saved.
void frmPaths::CBaceptar_Click() {
    std::array<std::string, 5> rutas;
    for (int i = 0; i <= 4; ++i) rutas[static_cast<std::size_t>(i)] = Text1[i]->text().toStdString();
    if (!fGuardarArchIni(rutas)) {
        // Nothing is lost: the dialog stays open with the paths as typed.
        fMensaje(fTexto(1415) + gArchIni, Botones::Aceptar, Icono::Critico, fTexto(1350));
        return;
    }
    hide();
    done(QDialog::Accepted);
}

void frmPaths::CBcancelar_Click() {
    hide();
    done(QDialog::Rejected);
}

}  // namespace velk
