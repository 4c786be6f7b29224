#pragma once
// A page of the series format dialog `frmGraOpciones`. The dialog runs its load,
// activation, page change and captions in a fixed order and calls every page at
// each step; a page does only its own share of the step and leaves the rest alone.
//
// The page's controls are its children, named as the dialog's form names them
// ("cbLin1(0)" for item 0 of a control array, `fNombreItem`), so the captions and
// the tests find them by name. Handlers read and write the chart model `MSChart1`
// and the chart state (core/charts), never another widget's copy of them; a value
// set from code runs the control's reaction as a user's change would (connect to
// `currentIndexChanged`, `toggled`, `textChanged`, never block them).

#include <QComboBox>
#include <QWidget>

#include <cstdint>

class QLineEdit;

namespace velk {

class frmGraOpciones;

// A locked list without entries that stands for a colour: its background shows the
// colour and opening it asks for another one (`abierta`).
class CajaColorOpciones : public QComboBox {
    Q_OBJECT
public:
    explicit CajaColorOpciones(QWidget* padre = nullptr);
    void showPopup() override;
    // The colour shown (red + 256 × green + 65536 × blue).
    void pMostrarColor(std::int32_t color);
    std::int32_t fColor() const { return color_; }
signals:
    void abierta();

private:
    std::int32_t color_ = 0;
};

// Enter in a number box goes no further than the box (the dialog has no default
// button to press): installed before the box's binding, it sees the keys after it,
// so that Enter still applies the box.
void pSinEnter(QLineEdit* caja);

class PaginaGraOpciones : public QWidget {
    Q_OBJECT
public:
    PaginaGraOpciones(frmGraOpciones& dialogo, QWidget* padre);

    frmGraOpciones& dialogo() const { return dialogo_; }

    // Load step `paso` (1 to 23) of the dialog, run once when it is created, in the
    // order of the steps; the page fills its lists and sets its starting values here.
    virtual void pCargar(int paso);
    // Activation step `paso` (1 to 9), each time the dialog becomes the active window.
    virtual void pActivar(int paso);
    // The page became the selected one, or the activation refreshes it.
    virtual void pAlEntrar();
    // Another page is about to be selected, or the dialog hidden: a number box being
    // typed into applies what it shows, or refuses it (an override of a page with
    // number boxes calls this too).
    virtual void pAlSalir();
    // Captions of the page in the current language (the dialog's captions step).
    virtual void pIdioma();
    // The chart model or the chart state changed (bits of `CambioGrafico`).
    virtual void pReflejar(std::uint32_t cambios);

private:
    frmGraOpciones& dialogo_;
};

}  // namespace velk
