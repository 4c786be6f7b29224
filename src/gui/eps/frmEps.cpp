#include "gui/eps/frmEps.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/campo_numero.h"
#include "gui/base/rotulos.h"

namespace velk {

namespace {

QPointer<frmEps> gFrmEps;

}  // namespace

frmEps::frmEps(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName("frmEps");
    setModal(true);
    // The design sizes in twips are the least; the captions of every language widen
    // the dialog as they need (a fixed size that follows its layout).
    frOpciones = new QGroupBox(this);
    frOpciones->setObjectName("frOpciones");
    frOpciones->setMinimumSize(5295 / 15, 2655 / 15);
    struct Campo {
        int izquierdaCampo, anchoCampo;
    };
    const Campo campos[7] = {{2400, 495}, {2400, 375}, {3360, 375}, {3240, 375}, {2400, 375}, {2400, 375}, {2400, 375}};
    const char* diseno[7] = {"Tamaño de las letras: (30)", "Tamaño de los elementos: ",
                             "Grosor de las líneas: (recomendado 2,2)", "Grosor de las líneas para los símbolos:",
                             "Posición x:", "Posición y:", "Escala:"};
    for (int i = 0; i < 7; ++i) {
        lOpciones1[i] = new QLabel(QString::fromUtf8(diseno[i]), frOpciones);
        lOpciones1[i]->setObjectName(fNombreItem("lOpciones1", i));
        lOpciones1[i]->setMinimumWidth((campos[i].izquierdaCampo - 360) / 15);
        tOpciones1[i] = new QLineEdit(frOpciones);
        tOpciones1[i]->setObjectName(fNombreItem("tOpciones1", i));
        tOpciones1[i]->setAlignment(Qt::AlignRight);
        tOpciones1[i]->setFixedWidth((campos[i].anchoCampo + 120) / 15);
        lOpciones1[i]->setBuddy(tOpciones1[i]);
        if (i >= 4) {
            lOpciones1[i]->hide();
            tOpciones1[i]->hide();
        }
    }
    Label2 = new QLabel(QString::fromUtf8("(si el tamaño de los elementos es muy grande aparecen líneas extrañas)"),
                        frOpciones);
    Label2->setObjectName("Label2");
    Check1 = new QCheckBox(QString::fromUtf8("Símbolos rellenos:"), frOpciones);
    Check1->setObjectName("Check1");
    Check1->setLayoutDirection(Qt::RightToLeft);  // its text on the left
    frNombreCondu = new QGroupBox(QStringLiteral("Nombre a conducciones "), frOpciones);
    frNombreCondu->setObjectName("frNombreCondu");
    frNombreCondu->setMinimumWidth(2055 / 15);
    obNombre[0] = new QRadioButton(QStringLiteral("Si"), frNombreCondu);
    obNombre[1] = new QRadioButton(QStringLiteral("No"), frNombreCondu);
    auto* nombres = new QHBoxLayout(frNombreCondu);
    for (int i = 0; i < 2; ++i) {
        obNombre[i]->setObjectName(fNombreItem("obNombre", i));
        nombres->addWidget(obNombre[i]);
    }
    nombres->addStretch(1);
    obNombre[1]->setChecked(true);

    // The options in the design's order: the two sizes beside the conduit names, the
    // note, the two widths, the filled symbols (the hidden position and scale last).
    auto* opciones = new QGridLayout(frOpciones);
    opciones->setHorizontalSpacing(8);
    auto fila = [&](int i, int r) {
        opciones->addWidget(lOpciones1[i], r, 0);
        opciones->addWidget(tOpciones1[i], r, 1, Qt::AlignLeft);
    };
    fila(0, 0);
    fila(1, 1);
    opciones->addWidget(frNombreCondu, 0, 2, 2, 1);
    opciones->addWidget(Label2, 2, 0, 1, 3);
    fila(2, 3);
    fila(3, 4);
    opciones->addWidget(Check1, 5, 0, 1, 2, Qt::AlignLeft);
    for (int i = 4; i < 7; ++i) fila(i, 2 + i);
    opciones->setColumnStretch(2, 1);
    opciones->setRowStretch(9, 1);

    CBaceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CBaceptar->setObjectName("CBaceptar");
    CBcancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CBcancelar->setObjectName("CBcancelar");
    for (QPushButton* b : {CBaceptar, CBcancelar}) b->setMinimumSize(1095 / 15, 495 / 15);
    auto* botones = new QVBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CBaceptar);
    botones->addWidget(CBcancelar);
    botones->addStretch(1);
    auto* todo = new QHBoxLayout(this);
    todo->setContentsMargins(120 / 15, 40 / 15, 120 / 15, 40 / 15);
    todo->addWidget(frOpciones, 1);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // Hidden parts of the layout.
    frSalidas = new QGroupBox(QStringLiteral("Arch. a crear "), this);
    frSalidas->setObjectName("frSalidas");
    frSalidas->hide();
    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->hide();
    Label1 = new QLabel(QStringLiteral("Modificar si se sale de la hoja al abrir el archivo *.ps"), this);
    Label1->setObjectName("Label1");
    Label1->hide();
    setWindowTitle(QString::fromUtf8("Opciones para la creación del archivo *.eps del esquema"));
    frOpciones->setTitle(QStringLiteral(" Opciones EPS  "));

    connect(CBaceptar, &QPushButton::clicked, this, &frmEps::CBaceptar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmEps::CBcancelar_Click);

    // Defaults: each box shows what its option keeps. The sizes and positions are
    // whole numbers: a fraction or a number beyond 16 bits typed there is refused.
    const CamposEps inicio = fCamposEpsIniciales();
    const double valores[7] = {double(inicio.tamLetra), double(inicio.tamElem), inicio.grosorLineas,
                               inicio.grosorSimbolos,   double(inicio.posX),    double(inicio.posY),
                               inicio.escala};
    for (int i = 0; i < 7; ++i) {
        tOpciones1[i]->setText(QString::fromStdString(fFormaGeneral(valores[i])));
        pCampoNumero(tOpciones1[i], true, fCampoEntero(i));
    }
}

bool frmEps::fCampoEntero(int i) { return i == 0 || i == 1 || i == 4 || i == 5; }

frmEps* frmEps::fInstancia() {
    // The main window's: it opens over it, whichever window is active as it shows
    // (after the file chooser, the window system may have activated none yet).
    if (!gFrmEps) gFrmEps = new frmEps(gFrmMain);
    return gFrmEps;
}

void frmEps::pDescargar() {
    if (gFrmEps) {
        gFrmEps->hide();
        gFrmEps->deleteLater();
        gFrmEps = nullptr;
    }
}

void frmEps::pNombresIdioma() {
    pRotularControles(this, {{"frmEps", 830},
                             {"CBaceptar", 3},
                             {"CBcancelar", 4},
                             {"frOpciones", 831},
                             {fNombreItem("lOpciones1", 0), 832},
                             {fNombreItem("lOpciones1", 1), 833},
                             {fNombreItem("lOpciones1", 2), 835},
                             {fNombreItem("lOpciones1", 3), 837},
                             {"Label2", 834},
                             {"Check1", 836},
                             {"frSalidas", 838},
                             {"frNombreCondu", 839},
                             {fNombreItem("obNombre", 0), 30},
                             {fNombreItem("obNombre", 1), 31}});
    setWindowTitle(windowTitle() + "  ");
    pAnotarRotulada(this);
}

void frmEps::showEvent(QShowEvent* e) {
    if (fDebeRotular(this)) pNombresIdioma();
    QDialog::showEvent(e);
}

void frmEps::CBaceptar_Click() {
    // A box whose text is refused gets its earlier text back, with the number message.
    for (QLineEdit* caja : tOpciones1)
        if (!fRevisarCampoNumero(caja)) {
            if (caja->isVisible()) caja->setFocus();
            return;
        }
    double v[7];
    for (int i = 0; i < 7; ++i) v[i] = fValorCampoNumero(tOpciones1[i]);
    // Sizes are from 1 up; widths not negative.
    for (int i : {0, 1, 2, 3}) {
        if ((fCampoEntero(i) && v[i] < 1) || (!fCampoEntero(i) && !(v[i] >= 0))) {
            pMensaje(lOpciones1[i]->text().toStdString() + "\n" + fTexto(1361), Botones::Aceptar,
                     Icono::Exclamacion, fTexto(1354));
            tOpciones1[i]->setFocus();
            return;
        }
    }
    // The boxes took whole numbers of 16 bits where their options keep them.
    const auto entero = [&](int i) { return fEnteroDeCampo(v[i]).value_or(0); };
    gOpcionesEps = fOpcionesDeCampos({entero(0), entero(1), v[2], v[3], entero(4), entero(5), v[6]},
                                     Check1->isChecked(), !obNombre[1]->isChecked());
    gExito = 1;
    gRadioSimbolo = gEPStamElem * 1.6;
    hide();
    done(QDialog::Accepted);
}

void frmEps::CBcancelar_Click() {
    // The texts kept for the next export are those the boxes took.
    fDescartarRechazadas(this);
    hide();
    done(QDialog::Rejected);
}

void frmEps::reject() {
    // Esc: the dialog is unloaded; the scheme window takes the focus back.
    QDialog::reject();
    pDescargar();
    if (auto* w = dynamic_cast<QWidget*>(gFrmOrugc)) w->activateWindow();
}

}  // namespace velk
