#pragma once
// The in-cell editor of the economic coefficient grid, one key at a time, and the
// commit of a cell when it is left. Only linear functions are taken by the models:
// rows c to g (3 to 7) accept 0 alone. A cell shows its value by the decimals rule
// and keeps the whole value behind that text (the grid's item data): Enter hands the
// number typed, and a commit stores the value a cell keeps, never its shorter text.

#include <cstdint>
#include <optional>
#include <string>

namespace velk {

class EditorCeldaEco {
public:
    // Rechazo: Enter on a text the typed-number rule refuses ("12,5" in English): the
    // cell gets back its stored value, with text 1362.
    enum class Accion { Ninguna, Texto, Enter, Esc, Rechazo };
    struct Resultado {
        Accion accion = Accion::Ninguna;
        std::string texto;  // the cell's new text (Texto, Enter)
        // Enter after typing: the number typed, to keep behind the text (none: the
        // cell stays as it is).
        std::optional<double> valor;
    };

    // A key typed in cell (columna, fila) whose text is `textoCelda` (a decimal comma
    // of the interface is the "." key). A key with no commit armed, or in another
    // cell, starts a new edit whose text replaces the cell's. Every key of a number
    // beyond digits, one point and a leading minus (a grouping comma, a second point
    // or sign, an exponent's letter) is typed into the text as it comes, uncounted,
    // and the text shows as typed until Enter or the commit reads it by the rule.
    Resultado fTecla(char tecla, int columna, int fila, const std::string& textoCelda);

    // A paste armed the commit of the cells it wrote.
    void pArmar() { armado_ = true; }
    // The grid gave the focus to another control: the next key starts a new number,
    // as after Enter (the commit stays armed for the cell when it is left).
    void pCerrarNumero() { columna_ = fila_ = -1; }
    // Showing an element suspends the commit.
    void pDesarmar() { armado_ = false; }
    bool fArmado() const { return armado_; }

    struct Confirmacion {
        bool confirmar = false;  // the cell is to be stored
        double valor = 0;
        bool rechazado = false;  // a non-zero value in rows c to g, stored as 0
        // A typed text the typed-number rule refuses: nothing is stored, the cell gets
        // back its stored value (text 1362).
        bool ilegible = false;
    };
    // Leaving a cell: stores it only when the commit is armed (by typing or a paste)
    // and the row is a coefficient; disarms. The value the cell keeps, when it keeps
    // one, is stored; otherwise its text is read (a typed one by the typed-number
    // rule).
    Confirmacion fSalirCelda(int fila, const std::string& textoCelda, std::optional<double> valorCelda = {});

private:
    std::string fMostrar() const;
    bool armado_ = false;
    int columna_ = -1, fila_ = -1;
    int cuenta_ = 0;
    double valor_ = 0;
    std::string signo_;
    bool punto_ = false;
    bool ultimoPunto_ = false;
    int decimales_ = 0;
    std::string digitos_;  // the digits typed, for backspace
    bool tecleado_ = false;  // the cell's text is what was typed
};

// The linearity message of a refused value.
std::string fMensajeNoLineal();

}  // namespace velk
