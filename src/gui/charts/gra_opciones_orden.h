#pragma once
// Page of the series format dialog: the choice of the series shown and the sums
// (tab 4, "Orden"). The class list narrows the available series of the flows chart
// to the columns of one element class; two lists hold the available series and the
// series in the chart; buttons and double-clicks move entries between them, putting
// each series into a chart slot or taking it out. The sum frame builds the four sum
// series term by term (core/charts/sumas_grafico.h).
//
// Every entry carries its series number (`Qt::UserRole`) and is found by it, so two
// series of one name are told apart.

#include <cstdint>

#include "gui/charts/gra_opciones_pagina.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace velk {

class GraOpcionesOrden : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesOrden(frmGraOpciones& dialogo, QWidget* padre);

    QGroupBox* fraOrdenar;
    QLabel* LtipoEle;
    QComboBox* CBtipoEle;
    QLabel* Ldisponibles;
    QListWidget* lbElemDisp;
    QLabel* Lseleccionados;
    QListWidget* lbElemSelec;
    QPushButton* cbElegir[9];
    QGroupBox* frSuma;
    QWidget* fraSuma2;
    QWidget* fraSumas;
    QRadioButton* obSerieSuma[4];
    QLabel* lSuma;

    void pCargar(int paso) override;
    void pActivar(int paso) override;
    void pAlEntrar() override;
    void pIdioma() override;
    void pReflejar(std::uint32_t cambios) override;

    // Handlers.
    void CBtipoEle_Click();
    void cbElegir_Click(int indice);
    void lbElemSelec_Click();
    void lbElemDisp_DblClick();
    void lbElemSelec_DblClick();
    void obSerieSuma_Click(int indice);
    // "Sacar serie" and Delete took `serie` out of the chart: its entry goes back to
    // the available list.
    void pDevolverSerie(std::int16_t serie);

    // The series number an entry carries (0 for none).
    static std::int16_t fSerieDe(const QListWidgetItem* entrada);

private:
    void pLlenarElemDisponibles();
    void pLlenarClases();
    QListWidgetItem* fNuevaEntrada(std::int16_t serie) const;
    void pSeleccionar();
    void pSeleccionarTodos();
    void pEliminar();
    void pEliminarTodos();
    void pMostrarSerieActual();
    void pLimpiarSerieActual();
    void pMuestraDeSlot(std::int32_t slot);
    void pOcultarGrafico(bool oculto);
    void pContar();

    bool seleccionarTodosVisto_ = false;
    bool seleccionarTodosPrevio_ = false;
};

}  // namespace velk
