// The frame of the element dialogs, on a small dialog built on it: its records are
// a list of this test, drawn as hydro plants (node class 3).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/frmElementoBase.h"
#include "support/fixture.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

// Opens a small modal dialog built on frmElementoBase and checks what its shared frame writes,
// refuses or leaves alone. frmPrueba supplies the hooks through which the frame lists, loads and
// saves elements, and its records live in the global gRegistros, beside the scheme's own arrays of
// labels and counters. The fixture draws two nodes and creates the dialog; a test then opens it
// with fAbrir or fNuevo, handing over an action that runs while the dialog is up and has to close
// it. Once the call returns, the test compares the records, labels, flags and recorded messages
// with what it expects.
struct RegistroPrueba {
    std::string nombre;
    // Positions 0 to 11 hold the months and position 12 their total, the same order as the grid's
    // columns.
    std::vector<double> meses = std::vector<double>(13, 0.0);
};
// The dialog's hooks and the tests' checks share this list, so a test may change a record between
// two openings and the next load shows it.
std::vector<RegistroPrueba> gRegistros;  // element n at position n - 1

// Row 0 is the heading and row 1 the values, one column for each position of
// RegistroPrueba::meses.
struct FormPrueba : FormElemento {
    TablaTexto MSFlexGrid1{2, 13};
};

// The least a dialog needs to work with the frame: one grid, a factor with its button, one checked
// number box, and the overrides that tie them to gRegistros.
class frmPrueba : public frmElementoBase {
public:
    frmPrueba() : frmElementoBase(nullptr, "frmCentral") {
        MSFlexGrid1 = new Grilla(this);
        MSFlexGrid1->setObjectName("MSFlexGrid1");
        MSFlexGrid1->pFijarFixedCols(0);
        TBmultiplicador = new QLineEdit(this);
        TBmultiplicador->setObjectName("TBmultiplicador");
        Cmultiplicar = new QPushButton("x", this);
        Cmultiplicar->setObjectName("Cmultiplicar");
        fCuerpo()->addWidget(MSFlexGrid1);
        fCuerpo()->addWidget(TBmultiplicador);
        fCuerpo()->addWidget(Cmultiplicar);
        TBprioridad = new QLineEdit(this);
        TBprioridad->setObjectName("TBprioridad");
        fCuerpo()->addWidget(TBprioridad);
        pCampoNumero(TBprioridad, fCampoDecimal(-1, true), false);
        // The check runs when the box is left, not while typing: a pasted "-3" is accepted as
        // text, then draws message 1360 on leaving and the box reads "0".
        pValidarAlSalir(TBprioridad, fValidarPrioridad);
        pAgregarGrilla(MSFlexGrid1, &form.MSFlexGrid1, true, 0, true);
        // The range ends at column 12, so the total is scaled together with the months: a factor
        // of 2 turns 1.25 into 2.5 and 15 into 30 without adding the months again.
        pAgregarMultiplicar(TBmultiplicador, Cmultiplicar, 0, 1, 0, 12);
    }
    Grilla* MSFlexGrid1;
    QLineEdit* TBmultiplicador;
    QPushButton* Cmultiplicar;
    QLineEdit* TBprioridad;
    FormPrueba form;
    // Counts the calls to fGuardarRegistro, so a test can tell that nothing was saved from a save
    // that happened to write equal values.
    int guardados = 0;

protected:
    FormElemento& fForm() override { return form; }
    // The order is that of the records: the name at list position k belongs to element k + 1,
    // which is what lets a list index choose an element.
    std::vector<std::string> fNombresClase() const override {
        std::vector<std::string> v;
        for (const auto& r : gRegistros) v.push_back(r.nombre);
        return v;
    }
    // Fills the form from record n, counted from 1; at() throws for a number outside the list
    // instead of reading past it. The label's visibility is no part of the record: it comes from
    // the scheme's array, at the drawn index gItemActual.
    void pCargarRegistro(std::int16_t n) override {
        const RegistroPrueba& r = gRegistros.at(static_cast<std::size_t>(n - 1));
        form.CBnombre.texto = r.nombre;
        for (int c = 0; c <= 12; ++c) form.MSFlexGrid1.pCargar(1, c, r.meses[static_cast<std::size_t>(c)]);
        form.ChBnombre.marcada = gEtiqNudoVisible[gItemActual] != 0;
    }
    // Copies the form back into record n. Returning false lets "Aceptar" go through: the tests
    // that press it with valid values get true from fAbrir.
    bool fGuardarRegistro(std::int16_t n) override {
        ++guardados;
        // A new element's number is one past the end, so the list grows first: with two records,
        // saving element 3 makes room for it. An existing element leaves the size as it is.
        if (n > static_cast<std::int16_t>(gRegistros.size())) gRegistros.resize(static_cast<std::size_t>(n));
        RegistroPrueba& r = gRegistros[static_cast<std::size_t>(n - 1)];
        // A new element's name is typed in its own box, TBnombre; for an existing one the name is
        // the edited text of the list CBnombre.
        r.nombre = gModoDialogo == "Agregar" ? form.TBnombre.texto : form.CBnombre.texto;
        // fValor gives the number the cell holds, not its display: a month loaded as 12.3456 and
        // shown as "12.3" is saved as 12.3456 if nobody edits it.
        for (int c = 0; c <= 12; ++c) r.meses[static_cast<std::size_t>(c)] = form.MSFlexGrid1.fValor(1, c);
        return false;
    }
    void pNombresIdioma() override {
        pRotularMarco();
        pFijarTitulo(1020);
    }
    // Must be the class that SetUp and fNuevo store in gClaseNudo, since the dialog's elements are
    // drawn as nodes of that class.
    std::int16_t fClaseDibujo() const override { return 3; }
};

class PruebaMarco : public PruebaVelk {
protected:
    // Draws elements 1 and 2 and gives each its record. Their values differ by a factor of two
    // (months of 1.25 and 2.5, totals of 15 and 30), so a value found in the wrong element shows
    // up at once.
    void SetUp() override {
        PruebaVelk::SetUp();
        pNombresPeriodos();
        gRegistros.clear();
        for (int i = 1; i <= 2; ++i) {
            const long k = ++gNumNudosDibujo;
            gClaseNudo[k] = 3;
            gNroNudoEnClase[k] = static_cast<std::int16_t>(i);
            gNumNudosPorClase[3] = static_cast<std::int16_t>(i);
            gEtiqNudoTexto[k] = "CH-" + std::to_string(i);
            // Visible is stored as -1 and hidden as 0, so the checks compare with those numbers
            // and not with true.
            gEtiqNudoVisible[k] = -1;
            RegistroPrueba r;
            r.nombre = gEtiqNudoTexto[k];
            for (int m = 0; m < 12; ++m) r.meses[static_cast<std::size_t>(m)] = 1.25 * i;
            r.meses[12] = 15.0 * i;
            gRegistros.push_back(r);
        }
        f = new frmPrueba;
    }
    void TearDown() override {
        // The dialog goes before the records it reads and before the base fixture is taken down;
        // the list is global and would otherwise carry its records into the next test.
        delete f;
        gRegistros.clear();
        PruebaVelk::TearDown();
    }
    // Opens element n (1-based) and runs `accion` inside the modal dialog.
    bool fAbrir(std::int16_t n, std::function<void()> accion) {
        // Queued before the dialog opens, because the next call blocks until it closes: the action
        // runs inside the dialog's own event loop. An action that neither accepts nor cancels
        // leaves the test waiting. The result is true after an accepted "Aceptar" and false after
        // a cancel.
        QTimer::singleShot(0, f, std::move(accion));
        return f->fMostrarExistente(n, static_cast<std::int16_t>(n - 1));
    }
    // A new element drawn last, opened with the proposed name.
    bool fNuevo(std::function<void()> accion) {
        // Does the drawing's share first: counts the node and gives it its class and number, which
        // after SetUp are drawn index 3 and element 3. The dialog then receives an element already
        // drawn but without a record.
        const long k = ++gNumNudosDibujo;
        gClaseNudo[k] = gNroClaseNudo = 3;
        gNroNudoEnClase[k] = ++gNumNudosPorClase[3];
        ElementoNuevo e;
        e.tipo = 2;
        e.clase = 3;
        e.indice = k;
        e.numero = gNumNudosPorClase[3];
        e.nombre = "CH-3";
        QTimer::singleShot(0, f, std::move(accion));
        return f->fMostrarNuevo(e);
    }
    void pTecla(QWidget* w, int tecla, const QString& texto = {}) {
        // Sends the press straight to the widget, wherever the focus is, and returns once it has
        // been handled. What gets inserted in a box is `texto`, so a key sent without it, such as
        // Backspace here, carries no character.
        QKeyEvent p(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &p);
    }
    frmPrueba* f = nullptr;
};

TEST_F(PruebaMarco, CancelarYEscNoEscribenNada) {
    // Pass 0 presses the cancel button and pass 1 sends Esc to the dialog; both must drop the
    // edited name and the cleared label flag.
    for (int modo = 0; modo < 2; ++modo) {
        EXPECT_FALSE(fAbrir(2, [this, modo] {
            EXPECT_EQ(f->CBnombre->currentText(), "CH-2");
            EXPECT_EQ(f->lNum->text(), "2");
            EXPECT_EQ(f->MSFlexGrid1->TextMatrix(1, 0), "2.5");
            f->CBnombre->setEditText("Otro");
            f->ChBnombre->setChecked(false);
            if (modo == 0) f->CBcancelar->click();
            else pTecla(f, Qt::Key_Escape);
        }));
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(gRegistros[1].nombre, "CH-2");
        EXPECT_EQ(gEtiqNudoVisible[2], -1);
        EXPECT_EQ(gModificado, 0);
        EXPECT_EQ(f->guardados, 0);
    }
}

TEST_F(PruebaMarco, EnterEnUnaCajaNoAcepta) {
    EXPECT_FALSE(fAbrir(1, [this] {
        f->CBnombre->setFocus();
        // A Return that the line edit lets through would travel up to the dialog, where QDialog
        // presses its default button; the dialog still being visible shows that this did not
        // happen.
        pTecla(f->CBnombre->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(f->isVisible());
        f->CBcancelar->click();
    }));
}

TEST_F(PruebaMarco, AgregarAnadeElNombreYEtiquetaElUltimoDibujado) {
    // Opened and cancelled just to leave element 2's values in the form; the last check of this
    // test depends on it.
    EXPECT_FALSE(fAbrir(2, [this] { f->CBcancelar->click(); }));
    EXPECT_TRUE(fNuevo([this] {
        EXPECT_TRUE(f->TBnombre->isVisible());
        EXPECT_EQ(f->TBnombre->text(), "CH-3");
        EXPECT_EQ(f->lNum->text(), "3");
        f->TBnombre->setText("Central nueva");
        f->ChBnombre->setChecked(false);
        f->CBaceptar->click();
    }));
    // Stops the test here if no record was added, since the lines below index position 2.
    ASSERT_EQ(gRegistros.size(), 3u);
    EXPECT_EQ(gRegistros[2].nombre, "Central nueva");
    EXPECT_EQ(f->CBnombre->itemText(f->CBnombre->count() - 1), "Central nueva");
    EXPECT_EQ(gEtiqNudoTexto[3], "Central nueva");
    EXPECT_EQ(gEtiqNudoVisible[3], 0);
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(gExito, 1);
    // A new element starts from what the dialog showed last: element 2's values.
    EXPECT_DOUBLE_EQ(gRegistros[2].meses[0], 2.5);
}

TEST_F(PruebaMarco, RenombrarEnMostrarRefrescaEntradaYEtiqueta) {
    EXPECT_TRUE(fAbrir(1, [this] {
        f->CBnombre->setFocus();
        pTecla(f->CBnombre->lineEdit(), Qt::Key_X, "x");
        f->CBnombre->setEditText("Central de arriba");
        f->CBaceptar->click();
    }));
    EXPECT_EQ(gRegistros[0].nombre, "Central de arriba");
    EXPECT_EQ(gEtiqNudoTexto[1], "Central de arriba");
    EXPECT_EQ(f->CBnombre->itemText(0), "Central de arriba");
    EXPECT_EQ(f->CBnombre->itemText(1), "CH-2");
    // An unchanged "Aceptar" stores the loaded values, not their display.
    gRegistros[1].meses[3] = 12.3456;
    // The second opening edits nothing, so any rounding through the shown text would turn 12.3456
    // into 12.3 in the record.
    EXPECT_TRUE(fAbrir(2, [this] {
        EXPECT_EQ(f->MSFlexGrid1->TextMatrix(1, 3), "12.3");
        f->CBaceptar->click();
    }));
    EXPECT_DOUBLE_EQ(gRegistros[1].meses[3], 12.3456);
}

TEST_F(PruebaMarco, ElegirOtroElementoLoCarga) {
    EXPECT_FALSE(fAbrir(1, [this] {
        // List positions start at 0 and element numbers at 1: position 1 is element 2.
        f->CBnombre_Click(1);
        EXPECT_EQ(f->lNum->text(), "2");
        EXPECT_EQ(f->CBnombre->currentText(), "CH-2");
        EXPECT_EQ(gNroElemActual, 2);
        EXPECT_EQ(f->fNumeroElemento(), 2);
        f->CBcancelar->click();
    }));
}

TEST_F(PruebaMarco, UnNombreTecleadoNuncaEligeOtroElemento) {
    // A name typed that equals or begins another element's is the new name of the
    // element shown, however the box is left: nothing is completed, no element is
    // loaded over it, and a value typed before it stays.
    enum Salida { Tab, Enter, Aceptar };
    struct Caso {
        const char* nombre;
        Salida salida;
    };
    // "Toma Canal Alto" is the whole name of element 1, while "Toma" begins both names; each is
    // tried with the three ways of leaving the box.
    const Caso casos[] = {{"Toma Canal Alto", Tab}, {"Toma", Tab},          {"Toma Canal Alto", Enter},
                          {"Toma", Enter},          {"Toma Canal Alto", Aceptar}, {"Toma", Aceptar}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(c.salida));
        // Set again on each pass, because the pass before accepted the dialog and stored the typed
        // name and the 16.
        gRegistros[0].nombre = gEtiqNudoTexto[1] = "Toma Canal Alto";
        gRegistros[1].nombre = gEtiqNudoTexto[2] = "Toma Azud";
        gRegistros[1].meses[0] = 2.5;
        EXPECT_TRUE(fAbrir(2, [this, c] {
            Grilla* g = f->MSFlexGrid1;
            g->pFijarRow(1);
            g->pFijarCol(0);
            // Typed before the name: loading an element over the one shown would put a record's
            // value back in this cell and lose the 16.
            pTeclas(g, "16");
            QLineEdit* nombre = f->CBnombre->lineEdit();
            nombre->selectAll();
            pTeclas(nombre, c.nombre);
            EXPECT_EQ(f->CBnombre->currentText(), c.nombre);
            if (c.salida == Tab) {
                pTecla(nombre, Qt::Key_Tab);
                // The key alone is delivered to the box without a real change of focus guaranteed,
                // so the event of leaving it is sent by hand. With Aceptar as the way out nothing
                // is sent here, and the button pressed below does the leaving.
                QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(nombre, &sale);
            } else if (c.salida == Enter) {
                pTeclas(nombre, "\r");
            }
            QApplication::processEvents();
            // Position 1 must stay current even when the text equals the entry at position 0, or
            // the save below would go to element 1.
            EXPECT_EQ(f->CBnombre->currentIndex(), 1);
            EXPECT_EQ(f->CBnombre->currentText(), c.nombre);
            EXPECT_EQ(f->lNum->text(), "2");
            EXPECT_EQ(f->fNumeroElemento(), 2);
            EXPECT_EQ(g->TextMatrix(1, 0), "16");
            f->CBaceptar->click();
        }));
        EXPECT_EQ(gRegistros[1].nombre, c.nombre);
        EXPECT_DOUBLE_EQ(gRegistros[1].meses[0], 16);
        EXPECT_EQ(gEtiqNudoTexto[2], c.nombre);
        EXPECT_EQ(gRegistros[0].nombre, "Toma Canal Alto");
        EXPECT_DOUBLE_EQ(gRegistros[0].meses[0], 1.25);
        EXPECT_EQ(gEtiqNudoTexto[1], "Toma Canal Alto");
        // Both names listed, each at its element.
        EXPECT_EQ(f->CBnombre->itemText(0), "Toma Canal Alto");
        EXPECT_EQ(f->CBnombre->itemText(1), c.nombre);
    }
}

TEST_F(PruebaMarco, LaListaCerradaYLaRuedaEligenOtroElemento) {
    // The keys that step through the closed list and the wheel choose the element they
    // step to, which is loaded and selected on the scheme; at either end of the list,
    // and for keys that edit the name (End), the element shown stays.
    enum Gesto { Arriba, Abajo, RePag, AvPag, Fin, RuedaArriba, RuedaAbajo };
    struct Caso {
        const char* nombre;
        std::int16_t desde;
        Gesto gesto;
        std::int16_t elegido;
    };
    // `desde` and `elegido` are element numbers, counted from 1. With two elements there is one
    // step each way, and the cases at the ends expect no wrap: Down from 2 stays at 2.
    const Caso casos[] = {{"Down", 1, Abajo, 2},        {"Page Down", 1, AvPag, 2},  {"wheel down", 1, RuedaAbajo, 2},
                          {"Up", 2, Arriba, 1},         {"Page Up", 2, RePag, 1},    {"wheel up", 2, RuedaArriba, 1},
                          {"Down at the end", 2, Abajo, 2}, {"Up at the start", 1, Arriba, 1},
                          {"wheel down at the end", 2, RuedaAbajo, 2}, {"End", 1, Fin, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_FALSE(fAbrir(c.desde, [this, c] {
            QLineEdit* nombre = f->CBnombre->lineEdit();
            // The list needs the focus for the wheel cases, as a wheel turned over it without
            // focus is passed on.
            f->CBnombre->setFocus();
            switch (c.gesto) {
                case Arriba: pTecla(nombre, Qt::Key_Up); break;
                case Abajo: pTecla(nombre, Qt::Key_Down); break;
                case RePag: pTecla(nombre, Qt::Key_PageUp); break;
                case AvPag: pTecla(nombre, Qt::Key_PageDown); break;
                case Fin: pTecla(nombre, Qt::Key_End); break;
                case RuedaArriba:
                case RuedaAbajo: {
                    // One notch of a common wheel is 120; positive turns away from the user, which
                    // steps up the list, so -120 goes from element 1 to element 2.
                    QWheelEvent rueda(QPointF(5, 5), f->CBnombre->mapToGlobal(QPointF(5, 5)), QPoint(),
                                      QPoint(0, c.gesto == RuedaArriba ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                                      Qt::NoScrollPhase, false);
                    QApplication::sendEvent(f->CBnombre, &rueda);
                    break;
                }
            }
            const std::size_t e = static_cast<std::size_t>(c.elegido - 1);
            EXPECT_EQ(f->CBnombre->currentIndex(), c.elegido - 1);
            EXPECT_EQ(f->CBnombre->currentText().toStdString(), gRegistros[e].nombre);
            EXPECT_EQ(f->lNum->text(), QString::number(c.elegido));
            EXPECT_EQ(f->fNumeroElemento(), c.elegido);
            EXPECT_EQ(gNroElemActual, c.elegido);
            // Compares numbers and not texts: 1.25 and 2.5 are both shown with all their digits,
            // so the reading is exact.
            EXPECT_EQ(f->MSFlexGrid1->TextMatrix(1, 0).toDouble(), gRegistros[e].meses[0]);
            f->CBcancelar->click();
        }));
    }
    // A choice in the opened list loads the element chosen.
    EXPECT_FALSE(fAbrir(1, [this] {
        f->CBnombre->showPopup();
        QAbstractItemView* lista = f->CBnombre->view();
        // Moving the current row of the opened list chooses nothing yet; the Return sent to the
        // list makes the choice.
        lista->setCurrentIndex(lista->model()->index(1, 0));
        pTecla(lista, Qt::Key_Return);
        EXPECT_EQ(f->CBnombre->currentIndex(), 1);
        EXPECT_EQ(f->lNum->text(), "2");
        EXPECT_EQ(f->fNumeroElemento(), 2);
        f->CBcancelar->click();
    }));
}

// The wheel belongs to the control with the focus: turned over the closed name list
// while another box has it, it chooses no element, the number typed for the element
// shown stays, and the wheel goes on to the dialog (left unaccepted); nor does it give
// the list the focus. With the focus the list steps (the test above).
TEST_F(PruebaMarco, LaRuedaSobreLaListaSinFocoNoEligeOtroElemento) {
    for (int delta : {-120, 120}) {
        SCOPED_TRACE(delta);
        // Turning down starts at element 1 and turning up at element 2, so there is always a
        // neighbour to step to. From the other end the list would stay put anyway and the test
        // would prove nothing.
        EXPECT_FALSE(fAbrir(delta < 0 ? 1 : 2, [this, delta] {
            const int antes = f->CBnombre->currentIndex();
            // A widget holds the keyboard focus only in the active window, so without this the
            // setFocus below might not take effect.
            QApplication::setActiveWindow(f);
            f->TBprioridad->setFocus();
            ASSERT_TRUE(f->TBprioridad->hasFocus());
            f->TBprioridad->selectAll();
            pTeclas(f->TBprioridad, "7");
            // The pointer may be over the list itself or over the line edit inside it, and both
            // must let the wheel pass.
            for (QWidget* bajo : {static_cast<QWidget*>(f->CBnombre), static_cast<QWidget*>(f->CBnombre->lineEdit())}) {
                QWheelEvent rueda(QPointF(5, 5), bajo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(bajo, &rueda);
                EXPECT_FALSE(rueda.isAccepted());
            }
            EXPECT_EQ(f->CBnombre->currentIndex(), antes);
            EXPECT_EQ(f->lNum->text(), QString::number(antes + 1));
            EXPECT_EQ(f->fNumeroElemento(), antes + 1);
            EXPECT_EQ(f->TBprioridad->text(), "7");
            EXPECT_TRUE(f->TBprioridad->hasFocus());
            EXPECT_FALSE(f->CBnombre->hasFocus());
            f->CBcancelar->click();
        }));
    }
}

TEST_F(PruebaMarco, ElIdiomaCambiaEnLaSiguienteActivacion) {
    gIdioma = 2;
    // The language applied differs from the one chosen, which is the state the dialog must notice
    // when it is activated.
    gIdiomaAplicado = 1;
    pNombresPeriodos();
    EXPECT_FALSE(fAbrir(1, [this] {
        EXPECT_EQ(f->CBaceptar->text().toStdString(), fTextoId(20003));
        // Title 1020 of pNombresIdioma reads as text 21020 in language 2, after two leading
        // spaces.
        EXPECT_EQ(f->windowTitle().toStdString(), "  " + fTextoId(21020));
        EXPECT_EQ(f->MSFlexGrid1->TextMatrix(0, 12).toStdString(), fTextoId(20072));
        f->CBcancelar->click();
    }));
    gIdioma = 1;
}

TEST_F(PruebaMarco, FiltroYControlAlSalirDeUnaCaja) {
    EXPECT_FALSE(fAbrir(1, [this] {
        QLineEdit* c = f->TBprioridad;
        c->setText("5");
        pTecla(c, Qt::Key_Minus, "-");
        pTecla(c, Qt::Key_Backspace);
        pTecla(c, Qt::Key_7, "7");
        // The minus sign goes in, for the rule and the box's check to read when the
        // box is left; the digit filter takes no backspace.
        EXPECT_EQ(c->text(), "5-7");
        // A negative priority pasted in: refused once the box is left, even by "Aceptar".
        QFocusEvent entra(QEvent::FocusIn);
        // The dialog is not necessarily given real focus changes here, so entering and leaving the
        // box are sent by hand around the paste.
        QApplication::sendEvent(c, &entra);
        c->setText("-3");
        QFocusEvent sale(QEvent::FocusOut);
        QApplication::sendEvent(c, &sale);
        f->CBaceptar->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(c->text(), "0");
        f->CBcancelar->click();
    }));
    // One message and no more: the box was refused on leaving, and the "Aceptar" pressed
    // afterwards stays in the dialog without repeating it.
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1360));
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1353));
    EXPECT_EQ(gModificado, 0);
}

TEST_F(PruebaMarco, MultiplicarDuplicaValoresYTotal) {
    EXPECT_TRUE(fAbrir(1, [this] {
        EXPECT_EQ(f->TBmultiplicador->text(), "1.0");
        f->TBmultiplicador->setText("2");
        f->Cmultiplicar->click();
        EXPECT_EQ(f->MSFlexGrid1->TextMatrix(1, 0), "2.5");
        EXPECT_EQ(f->MSFlexGrid1->TextMatrix(1, 12), "30.0");
        f->CBaceptar->click();
    }));
    EXPECT_DOUBLE_EQ(gRegistros[0].meses[5], 2.5);
    EXPECT_DOUBLE_EQ(gRegistros[0].meses[12], 30);
}

TEST_F(PruebaMarco, LaComaDecimalSegunElIdioma) {
    // The keys 9 , 5 typed into a cell and 1 , 5 into the factor of "Multiplicar":
    // a decimal point in Spanish and Portuguese; in English "9,5" and "1,5" group
    // nothing and are refused with the rule's message, the cell keeping its value.
    struct Caso {
        int idioma;
        const char* celda;
        const char* factor;
        double valor;  // the cell after "Multiplicar": the exact product
    };
    // In languages 1 and 3 the cell ends at 9.5 x 1.5 = 14.25. In language 2 both texts are
    // refused, so the cell goes back to 1.25 and is multiplied by nothing.
    for (const Caso c : {Caso{1, "9.5", "1.5", 14.25}, Caso{3, "9.5", "1.5", 14.25}, Caso{2, "9,5", "1,5", 1.25}}) {
        gIdioma = static_cast<std::int16_t>(c.idioma);
        EXPECT_TRUE(fAbrir(1, [this, c] {
            Grilla* g = f->MSFlexGrid1;
            g->pFijarRow(1);
            g->pFijarCol(4);
            // Digits are turned into their key codes by distance from zero: "9" gives Qt::Key_0 +
            // 9, which is Qt::Key_9.
            for (const char* t : {"9", ",", "5"}) pTecla(g, t[0] == ',' ? Qt::Key_Comma : Qt::Key_0 + (t[0] - '0'), t);
            EXPECT_EQ(g->TextMatrix(1, 4), c.celda) << c.idioma;
            // Moving to another column leaves the cell just typed, as a user does before going on
            // to the factor.
            g->pFijarCol(5);
            f->TBmultiplicador->clear();
            for (const char* t : {"1", ",", "5"})
                pTecla(f->TBmultiplicador, t[0] == ',' ? Qt::Key_Comma : Qt::Key_0 + (t[0] - '0'), t);
            EXPECT_EQ(f->TBmultiplicador->text(), c.factor) << c.idioma;
            f->Cmultiplicar->click();
            f->CBaceptar->click();
        }));
        EXPECT_DOUBLE_EQ(gRegistros[0].meses[4], c.valor) << c.idioma;
        EXPECT_EQ(interaccion.mostrados.empty(), c.idioma != 2) << c.idioma;
        interaccion.mostrados.clear();
        // Puts back the one month this test checks. The others stay multiplied in the record,
        // which no check here reads.
        gRegistros[0].meses[4] = 1.25;
    }
    gIdioma = 1;
}

TEST_F(PruebaMarco, UnFactorConDosSeparadoresSeRechaza) {
    // Pasted factors: read by the language's rule; two separators, or an English
    // comma where no thousands group stands, refused with the field's message, the
    // previous text back and nothing multiplied.
    struct Caso {
        int idioma;
        const char* factor;
        double valor;  // month 1 after "Multiplicar" (1.25 before), the exact product; 0: refused
    };
    // The products start from 1.25: 1.5 gives 1.875, the English "1,500" is 1500 and gives 1875,
    // and "2,0" gives 2.5.
    const Caso casos[] = {{1, "1,5", 1.875}, {2, "1,500", 1875}, {3, "2,0", 2.5}, {2, "1,5", 0},
                          {1, "1,2,3", 0},   {2, "1.2,3", 0},    {1, "1.2.3", 0}};
    for (const Caso& c : casos) {
        gIdioma = static_cast<std::int16_t>(c.idioma);
        interaccion.pLimpiar();
        EXPECT_TRUE(fAbrir(1, [this, c] {
            QLineEdit* b = f->TBmultiplicador;
            // Set before the box is entered, so "2" is the text from before that a refusal has to
            // bring back.
            b->setText("2");
            QFocusEvent entra(QEvent::FocusIn);
            QApplication::sendEvent(b, &entra);
            b->setText(c.factor);
            // No leaving event is sent, so the press itself must check the factor before using it.
            f->Cmultiplicar->click();
            if (c.valor == 0) {
                EXPECT_EQ(b->text(), "2") << c.factor;
            }
            f->CBaceptar->click();
        }));
        // A refused factor leaves 1.25 and not 2.5, which shows that the "2" put back is not
        // applied in the same press.
        EXPECT_DOUBLE_EQ(gRegistros[0].meses[1], c.valor == 0 ? 1.25 : c.valor) << c.factor << " " << c.idioma;
        if (c.valor == 0) {
            ASSERT_EQ(interaccion.mostrados.size(), 1u) << c.factor;
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
            EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1353));
        } else {
            EXPECT_TRUE(interaccion.mostrados.empty()) << c.factor;
        }
        gRegistros[0].meses[1] = 1.25;
    }
    gIdioma = 1;
}

TEST_F(PruebaMarco, TecleoEnLaGrillaYPegadoDeOtroTamano) {
    EXPECT_TRUE(fAbrir(1, [this] {
        Grilla* g = f->MSFlexGrid1;
        g->pFijarRow(1);
        g->pFijarCol(4);
        pTecla(g, Qt::Key_3, "3");
        pTecla(g, Qt::Key_Period, ".");
        pTecla(g, Qt::Key_5, "5");
        EXPECT_EQ(g->TextMatrix(1, 4), "3.5");
        // Enter never moves onto the heading row.
        pTecla(g, Qt::Key_Return);
        EXPECT_EQ(g->Row(), 1);
        // Two values into three selected columns.
        QApplication::clipboard()->setText("1\t2\r");
        g->pFijarCol(5);
        g->pFijarColSel(7);
        QKeyEvent v(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QApplication::sendEvent(g, &v);
        f->CBaceptar->click();
    }));
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1576));
    EXPECT_EQ(interaccion.mostrados.back().titulo, fTexto(1351));
    EXPECT_DOUBLE_EQ(gRegistros[0].meses[4], 3.5);
}

// A copy carries the numbers the cells keep whole, and a paste stores every digit
// pasted, each pasted cell showing its number as a typed one does.
TEST_F(PruebaMarco, CopiarYPegarEnLaGrillaLlevanElNumeroEntero) {
    // Both numbers have more digits than the grid shows ("12.3" and "0.0001"), so a copy taken
    // from the display would lose some. They are set before opening because the dialog loads from
    // the record.
    gRegistros[0].meses[0] = 12.34567;
    gRegistros[0].meses[1] = 0.000123;
    for (const std::int16_t idioma : {1, 2}) {
        SCOPED_TRACE(idioma);
        gIdioma = idioma;
        EXPECT_TRUE(fAbrir(1, [this, idioma] {
            Grilla* g = f->MSFlexGrid1;
            EXPECT_EQ(g->TextMatrix(1, 0), "12.3");
            g->pFijarRow(1);
            g->pFijarCol(0);
            g->pFijarColSel(1);
            QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
            QApplication::sendEvent(g, &c);
            // The decimal mark follows the language, a comma in 1 and a point in 2. Just the end
            // is compared, since the copied text has something before the row of values.
            EXPECT_TRUE(QApplication::clipboard()->text().endsWith(idioma == 2 ? "\r12.34567\t0.000123"
                                                                                : "\r12,34567\t0,000123"))
                << QApplication::clipboard()->text().toStdString();
            g->pFijarCol(4);
            g->pFijarColSel(5);
            QKeyEvent v(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
            QApplication::sendEvent(g, &v);
            EXPECT_EQ(g->TextMatrix(1, 4), "12.3");
            EXPECT_EQ(g->TextMatrix(1, 5), "0.0001");
            // The cell shows "0.0001" but holds 0.000123, and the held number is the one saved.
            EXPECT_EQ(g->ValueMatrix(1, 5), 0.000123);
            f->CBaceptar->click();
        }));
        EXPECT_EQ(gRegistros[0].meses[4], 12.34567);
        EXPECT_EQ(gRegistros[0].meses[5], 0.000123);
        // Back to 1.25, so the second language cannot pass on values pasted by the first.
        gRegistros[0].meses[4] = gRegistros[0].meses[5] = 1.25;
    }
    EXPECT_TRUE(interaccion.mostrados.empty());
    gIdioma = 1;
}

}  // namespace
}  // namespace velk::prueba
