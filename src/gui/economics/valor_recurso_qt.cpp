/*
 * Takes a calculation class, a list of elements and a delta from the main window's panel or the
 * modal dialog, and calls pCrearArchValRec to write them to gArchValRec. Class and delta travel in
 * the globals gClaseCalculoVMR and gDeltaVMR, which both windows share; the list is read from the
 * panel's tbNodosSel, even by the dialog. pBarraVMR goes the other way and fills the panel after
 * reading the file. pConectarValorRecurso has to run before a scheme window loads, since it
 * registers pAlCargar, the load hook that connects that window's commands.
 */
#include "gui/economics/valor_recurso_qt.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/economics/valor_recurso.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/convertir_caso.h"
#include "gui/app/frmMain.h"
#include "gui/app/panel_elementos.h"
#include "gui/base/campo_numero.h"
#include "gui/base/interaccion_qt.h"
#include "gui/base/rotulos.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk {

// Answers only Invalid or Acceptable, so a refused key or paste leaves the box as it was, and an
// empty text passes. The point limit counts only when '.' is among the admitted characters: with
// "0123456789 ," the text "12, 7" passes and "1.5" fails at its point on the first test.
QValidator::State FiltroCaracteres::validate(QString& texto, int&) const {
    int puntos = 0;
    for (QChar c : texto) {
        if (!admitidos_.contains(c)) return Invalid;
        if (c == '.' && ++puntos > puntos_) return Invalid;
    }
    return Acceptable;
}

namespace {

QPointer<frmSeleccionarNudos> gDialogoNudos;

QString fDelta() { return QString::number(gDeltaVMR, 'f', 3); }

void pAvisoDelta() { pMensaje(fTexto(1532), Botones::Aceptar, Icono::Exclamacion, fTexto(1350)); }

// The hourglass on the scheme window while the file is written or read.
struct RelojEsquema {
    // Tied to a scope: the destructor gives the cursor back on every way out, early returns
    // included. Both ends test gFrmOrugc, as there may be no scheme window.
    RelojEsquema() {
        if (gFrmOrugc) gFrmOrugc->fWidget()->setCursor(Qt::WaitCursor);
    }
    ~RelojEsquema() {
        if (gFrmOrugc) gFrmOrugc->fWidget()->unsetCursor();
    }
};

// `tbDelta` of the panel losing the focus.
class AlSalirDelta : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            // The cast holds because the filter is installed on a QLineEdit alone, the panel's
            // tbDelta.
            auto* t = static_cast<QLineEdit*>(o);
            // The main window closing as the program ends (its case closed on the way,
            // then the window hidden): nothing to check, the warning would come after the
            // planner left and the focus go back to a box going away.
            if ((gFrmMain && gFrmMain->fCerrandose()) || t->window()->isHidden()) return false;
            // The delta is stored before it is checked, so a refused one stays in gDeltaVMR until
            // the box is corrected.
            gDeltaVMR = fValorCampoNumero(t);
            if (fDeltaNuloVMR(gDeltaVMR)) {
                pAvisoDelta();
                t->setFocus();
            }
        }
        // False lets the box handle its own focus event as well.
        return false;
    }
};

void pCrearArchivo(frmMain& f) {
    // What the box shows is what is written, whichever way it came in (a number dropped
    // onto it while the focus was elsewhere never left it).
    if (!fRevisarCampoNumero(f.tbDelta.get())) return;
    gDeltaVMR = fValorCampoNumero(f.tbDelta.get());
    RelojEsquema reloj;
    // A null delta stops here with nothing written; returning also ends the hourglass.
    if (fDeltaNuloVMR(gDeltaVMR)) {
        pAvisoDelta();
        f.tbDelta->setFocus();
        return;
    }
    pCrearArchValRec(gArchValRec, f.tbNodosSel->text().toStdString());
}

}  // namespace

// ---------------------------------------------------------------- delta dialog

frmSeleccionarNudos::frmSeleccionarNudos(QWidget* padre) : QDialog(padre) {
    setObjectName("frmSeleccionarNudos");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Names the widget and returns it with its own pointer type. The names are the keys showEvent
    // gives pRotularControles, so a renamed widget would lose its caption.
    auto crear = [this](auto* w, const char* nombre) {
        w->setObjectName(nombre);
        return w;
    };
    lNudosSel = crear(new QLabel(QString::fromUtf8("Elementos seleccionados: "), this), "lNudosSel");
    LvalorDelta = crear(new QLabel(QStringLiteral("3) Valor a introducir:"), this), "LvalorDelta");
    Lnegativo = crear(new QLabel(QString::fromUtf8("(si el valor es negativo, la cantidad se detrae)"), this), "Lnegativo");
    tbDelta = crear(new QLineEdit(this), "tbDelta");
    tbDelta->setAlignment(Qt::AlignRight);
    pCampoNumero(tbDelta, true);
    cbAceptar = crear(new QPushButton(QStringLiteral("&Aceptar"), this), "cbAceptar");
    cbCancelar = crear(new QPushButton(QStringLiteral("&Cancelar"), this), "cbCancelar");
    setWindowTitle(QString::fromUtf8(" Establecer el valor de delta en los elementos seleccionados"));
    auto* delta = new QHBoxLayout;
    delta->addWidget(LvalorDelta);
    delta->addWidget(tbDelta);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cbAceptar);
    botones->addWidget(cbCancelar);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(lNudosSel);
    capas->addLayout(delta);
    capas->addWidget(Lnegativo);
    capas->addLayout(botones);
    // The dialog keeps the size its layout asks for, so it grows or shrinks with captions changed
    // later.
    capas->setSizeConstraint(QLayout::SetFixedSize);
    pAnchoParaSuTitulo(this);
    cbAceptar->setDefault(true);
    connect(cbAceptar, &QPushButton::clicked, this, &frmSeleccionarNudos::cbAceptar_Click);
    connect(cbCancelar, &QPushButton::clicked, this, &frmSeleccionarNudos::cbCancelar_Click);
}

frmSeleccionarNudos* frmSeleccionarNudos::fInstancia() {
    // The QPointer turns null if the main window destroys the dialog as its child, and the next
    // call then builds a new one.
    if (!gDialogoNudos) gDialogoNudos = new frmSeleccionarNudos(gFrmMain);
    return gDialogoNudos;
}

void frmSeleccionarNudos::pDescargar() {
    if (!gDialogoNudos) return;
    gDialogoNudos->hide();
    // Deletion waits for the event loop because reject() calls this from inside the dialog itself.
    // The pointer is cleared at once, so fInstancia never returns the one on its way out.
    gDialogoNudos->deleteLater();
    gDialogoNudos = nullptr;
}

void frmSeleccionarNudos::showEvent(QShowEvent* e) {
    // A delta of exactly zero is replaced by 0.1 before it is shown, so the box opens with
    // "0.100".
    if (gDeltaVMR == 0) gDeltaVMR = 0.1;
    tbDelta->setText(fDelta());
    // The elements come from the panel, so with its list empty there is nothing to accept.
    cbAceptar->setEnabled(!(gFrmMain && gFrmMain->tbNodosSel->text().isEmpty()));
    if (fDebeRotular(this)) {
        pRotularControles(this, {{"frmSeleccionarNudos", 1128},
                                 {"lNudosSel", 1129},
                                 {"LvalorDelta", 1130},
                                 {"Lnegativo", 1131},
                                 {"cbAceptar", 3},
                                 {"cbCancelar", 4}});
        pAnotarRotulada(this);
    }
    QDialog::showEvent(e);
}

void frmSeleccionarNudos::cbAceptar_Click() {
    if (!fRevisarCampoNumero(tbDelta)) return;
    gDeltaVMR = fValorCampoNumero(tbDelta);
    const std::string lista = gFrmMain ? gFrmMain->tbNodosSel->text().toStdString() : std::string();
    bool bien = true;
    // The loop does not stop at the first failure: with no class chosen (-99) and an empty list,
    // messages 1530 and 1531 appear one after the other, and the dialog stays open.
    for (auto [falla, texto] : {std::pair{gClaseCalculoVMR == -99, 1530}, {lista.empty(), 1531}, {fDeltaNuloVMR(gDeltaVMR), 1532}})
        if (falla) {
            pMensaje(fTexto(texto), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            bien = false;
        }
    if (!bien) return;
    {
        // The inner block ends the hourglass before the dialog closes.
        RelojEsquema reloj;
        pCrearArchValRec(gArchValRec, lista);
    }
    hide();
    done(QDialog::Accepted);
}

// The instance stays alive and gDeltaVMR is untouched; the next showing writes the box again from
// it, dropping what was typed here.
void frmSeleccionarNudos::cbCancelar_Click() {
    hide();
    done(QDialog::Rejected);
}

void frmSeleccionarNudos::reject() {
    // Esc: the dialog is unloaded; the scheme window takes the focus back.
    QDialog::reject();
    pDescargar();
    if (gFrmOrugc) gFrmOrugc->fWidget()->setFocus();
}

// ---------------------------------------------------------------- panel

namespace {

// The resource-value steps of the side panel, once its widgets are built.
void pPrepararPanelVMR(frmMain& f) {
    // The mark on the frame keeps a second call from connecting the handlers twice, which would
    // write the file twice per click.
    if (f.frVMR->property("velkConectado").toBool()) return;
    f.frVMR->setProperty("velkConectado", true);
    for (QWidget* w : {static_cast<QWidget*>(f.LelemVMR[1]), static_cast<QWidget*>(f.tbNodosSel),
                       static_cast<QWidget*>(f.LelemVMR[2]), static_cast<QWidget*>(f.tbDelta),
                       static_cast<QWidget*>(f.CBfinalVMR)})
        w->hide();
    // The step captions are longer than the side panel is wide.
    for (int i = 0; i <= 2; ++i) f.LelemVMR[i]->setWordWrap(true);
    f.tbDelta->setText("1.00");
    f.tbNodosSel->setValidator(new FiltroCaracteres("0123456789 ,", 0, f.tbNodosSel.get()));
    pCampoNumero(f.tbDelta.get());
    f.tbDelta->installEventFilter(new AlSalirDelta(f.tbDelta.get()));
    // `activated` comes only from the planner's choice, not from setCurrentIndex, so pBarraVMR can
    // set the combo without this handler running.
    QObject::connect(f.cbClaseCalculo.get(), &QComboBox::activated, &f, [&f](int posicion) {
        gClaseCalculoVMR = fClaseDePosicionVMR(posicion);
        f.LelemVMR[1]->show();
        f.tbNodosSel->show();
    });
    // textEdited is not emitted by setText: only typing in a box brings up the next step, and
    // pBarraVMR shows the steps itself after filling them.
    QObject::connect(f.tbNodosSel.get(), &QLineEdit::textEdited, &f, [&f] {
        f.LelemVMR[2]->show();
        f.tbDelta->show();
    });
    QObject::connect(f.tbDelta.get(), &QLineEdit::textEdited, &f, [&f] { f.CBfinalVMR->show(); });
    QObject::connect(f.CBfinalVMR.get(), &QPushButton::clicked, &f, [&f] { pCrearArchivo(f); });
    QObject::connect(f.cbCerrarVMR.get(), &QPushButton::clicked, &f, [] {
        if (!gFrmOrugc) return;
        // setChecked emits toggled but not triggered, so clearing the mark does not run pBarraVMR.
        if (auto* a = gFrmOrugc->fWidget()->findChild<QAction*>("mnuBarraVMR")) a->setChecked(false);
    });
}

}  // namespace

void pConectarPanelVMR(frmMain& f) {
    f.pAlConstruirPanelLateral([&f] { pPrepararPanelVMR(f); });
}

void pBarraVMR(frmOrugc& w) {
    if (!gFrmMain) return;
    frmMain& f = *gFrmMain;
    if (!w.mnuBarraHerr2->isChecked()) w.mnuBarraHerr2_Click();
    // The mark is flipped here and the panel follows it, so a caller must not have flipped it
    // already; see the handler in pAlCargar.
    w.mnuBarraVMR->setChecked(!w.mnuBarraVMR->isChecked());
    f.frVMR->setVisible(w.mnuBarraVMR->isChecked());
    // Without a data file there is nothing to fill back, and the panel's boxes keep what they had.
    if (gArchValRec.empty() || !fExisteArchivo(gArchValRec)) return;
    RelojEsquema reloj;
    if (!pLeerArchValRec(gArchValRec)) {
        pMensaje("Los datos del archivo " + gArchValRec + " no se leyeron bien.\n Rehaga dicho archivo.",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return;
    }
    // Filled only after a good reading, since fDelta and the class position come from the globals;
    // on a failed one the boxes are left alone.
    f.cbClaseCalculo->setCurrentIndex(fPosicionDeClaseVMR(gClaseCalculoVMR));
    f.tbDelta->setText(fDelta());
    f.tbNodosSel->setText(QString::fromStdString(fTextoNudosVMR()));
    for (QWidget* x : {static_cast<QWidget*>(f.LelemVMR[1]), static_cast<QWidget*>(f.tbNodosSel),
                       static_cast<QWidget*>(f.LelemVMR[2]), static_cast<QWidget*>(f.tbDelta),
                       static_cast<QWidget*>(f.CBfinalVMR)})
        x->show();
}

namespace {

void pConvertir(frmOrugc& w) {
    VentanasGuardar v = fVentanasDe(w);
    const auto fijar = v.pSeleccionarModo;
    // The earlier function is kept by copy in `fijar`, so the new one can call it first and then
    // set the main window's mode button: "Opti" checks OBopti, any other mode OBsim. It is put in
    // place before the services are built from `v`.
    v.pSeleccionarModo = [fijar](const std::string& modo) {
        fijar(modo);
        if (gFrmMain) (modo == "Opti" ? gFrmMain->OBopti : gFrmMain->OBsim)->setChecked(true);
    };
    ServiciosGuardar sv = fServiciosGuardarVentanas(v);
    ServiciosConvertir sc;
    sc.pMostrarConvertido = [&w] {
        w.pDibujarEsquema();
        if (gFrmMain) pLlenarComboClasesMain(*gFrmMain);
    };
    fConvertirCaso(sv, sc);
}

void pAlCargar(frmOrugc& w) {
    // Marks the window's own action, so a repeated load of the same window adds no second set of
    // connections.
    if (w.mnuBarraVMR->property("velkConectado").toBool()) return;
    w.mnuBarraVMR->setProperty("velkConectado", true);
    // A new scheme window starts without a calculation class.
    gClaseCalculoVMR = -99;
    // (A side panel built later selects the class kept here.)
    if (gFrmMain && gFrmMain->fPanelLateralConstruido()) gFrmMain->cbClaseCalculo->setCurrentIndex(-1);
    QObject::connect(w.mnuBarraVMR, &QAction::triggered, &w, [&w](bool marcado) {
        // Qt has already flipped a checkable action when it emits triggered. From unchecked,
        // `marcado` is true, the mark goes back to false, and pBarraVMR turns it to true; without
        // this step the two flips would cancel out.
        w.mnuBarraVMR->setChecked(!marcado);  // the command sets the mark itself
        pBarraVMR(w);
    });
    QObject::connect(w.mnuValRec[2], &QAction::triggered, &w, [] { frmSeleccionarNudos::fInstancia()->exec(); });
    w.mnuConvertir->setEnabled(true);
    QObject::connect(w.mnuConvertir, &QAction::triggered, &w, [&w] { pConvertir(w); });
}

}  // namespace

void pConectarValorRecurso(frmMain& f) {
    bool conectado = false;
    // `target` gives null for a hook that holds another kind of callable, so only a plain function
    // pointer equal to pAlCargar counts as already registered. The loop's `f` hides the parameter,
    // which is used again after it.
    for (const auto& f : frmOrugc::ganchos.alCargar)
        if (auto* p = f.target<void (*)(frmOrugc&)>(); p && *p == &pAlCargar) conectado = true;
    if (!conectado) frmOrugc::ganchos.alCargar.push_back(&pAlCargar);
    pConectarPanelVMR(f);
}

}  // namespace velk
