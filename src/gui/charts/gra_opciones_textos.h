#pragma once
// The texts page ("&Textos") of the series format dialog: the chooser of the nine
// chart texts, the wording of the title, axis titles and footnote, the font ("Estilo"
// through the font chooser, only name and size taken) and size, the orientation, the
// alignments, the place of the title and the footnote, and "Aj. Título". Every
// handler writes the chart model through core/charts/textos_grafico.h; a value set
// from code runs the control's reaction. The wording box shows the chosen text's
// wording on the chart in force: a new chart gives it the new chart's wording.

#include <string>

#include "core/base/arreglo.h"
#include "gui/charts/gra_opciones_pagina.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace velk {

class GraOpcionesTextos : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesTextos(frmGraOpciones& dialogo, QWidget* padre);

    // Load: the sizes (step 7), the chooser with the title chosen (8), the title's
    // wording (9), the alignments (10).
    void pCargar(int paso) override;
    void pIdioma() override;
    // A new wording of the chosen text (a new chart) shows in the wording box.
    void pReflejar(std::uint32_t cambios) override;
    // A wording being typed is written into the chart.
    void pAlSalir() override;

    QComboBox* cbTexto = nullptr;
    QLineEdit* tbTexto = nullptr;
    QGroupBox* fraTexLoc = nullptr;
    QPushButton* cbtFuente = nullptr;
    QComboBox* cbTamFuente = nullptr;
    ArregloFijo<QRadioButton*, 1> obOrientacion{};
    ArregloFijo<QComboBox*, 1> cbAlineacion{};
    ArregloFijo<QPushButton*, 8> cbUbicacion{};
    QPushButton* cbTitulo = nullptr;

    // The handlers, as the controls run them.
    void cbTexto_Click();
    void tbTexto_LostFocus();
    void cbtFuente_Click();
    void cbTamFuente_Click();
    void obOrientacion_Click(int indice);
    void cbAlineacion_Click(int indice);
    void cbUbicacion_Click(int indice);
    void cbTitulo_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::int16_t fElegido() const;
    void pMostrarRedaccion(const std::string& redaccion);

    // The chosen text's wording as the box last showed or wrote it.
    std::string redaccionVista_;
};

}  // namespace velk
