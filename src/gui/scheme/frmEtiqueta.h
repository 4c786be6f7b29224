#pragma once
// The label editor `frmTexto`: edits the text and font of one label of the scheme (a
// node's or a line's name label, or a free text). Created on first use and hidden
// after each use.

#include <QDialog>
#include <cstdint>
#include <optional>

#include "core/scheme/editar_etiquetas.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velk {

class frmTexto : public QDialog {
    Q_OBJECT
public:
    explicit frmTexto(QWidget* padre = nullptr);

    void pNombresIdioma();
    // The label to edit: kind (1 node, 2 line, 3 free text) and index.
    void pFijarItem(std::int16_t tipo, long item);

    QLineEdit* TBtexto;
    QGroupBox* frFuente;
    QRadioButton* OBfont0;  // "OBfont(0)": default font
    QRadioButton* OBfont1;  // "OBfont(1)": custom font
    QPushButton* CBfuente;
    QPushButton* CBaceptar;
    QPushButton* CBcancelar;

    std::int16_t tipoItem() const { return tipo_; }
    long item() const { return item_; }
    // The font chosen with "Fuente" in this use of the editor.
    const std::optional<FuenteElegida>& fuenteElegida() const { return elegida_; }

signals:
    void esquemaCambiado();

public slots:
    void OBfont_Click();
    void CBfuente_Click();
    void CBaceptar_Click();
    void CBcancelar_Click();

    // Esc puts the label back as "Cancelar" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::int16_t tipo_ = 0;
    long item_ = 0;
    EstiloEtiqueta original_;
    std::optional<FuenteElegida> elegida_;

    // The label shown in `estilo` on the scheme.
    void pMostrarEnEtiqueta(const EstiloEtiqueta& estilo);
};

frmTexto& fFrmTexto(QWidget* padre = nullptr);

// Opens the editor modally on a label; answers true after "Aceptar" (`gExito` = 1).
bool fEditarEtiqueta(QWidget* padre, std::int16_t tipo, long item);
// The new free-text command: a new text edited at once and placed by the press at
// (x, y); a cancelled text leaves no trace. Answers the new text's index, 0 when
// cancelled.
long fNuevoTextoLibre(QWidget* padre, double x, double y, double tamSimbolo);

}  // namespace velk
