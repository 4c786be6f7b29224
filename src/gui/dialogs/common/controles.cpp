/*
 * Builds named controls for the dialogs, each handed to the parent it is given, and shapes a
 * monthly grid whose fixed size is worked out from its font and a sample text.
 */
#include "gui/dialogs/common/controles.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/base/grilla.h"

namespace velk {

QLineEdit* fCajaNumero(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* c = new QLineEdit(texto, padre);
    c->setObjectName(nombre);
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(70);
    return c;
}

QLabel* fEtiquetaNombrada(QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    return l;
}

QGroupBox* fMarcoNombrado(QWidget* padre, const QString& nombre) {
    auto* g = new QGroupBox(padre);
    g->setObjectName(nombre);
    return g;
}

void pFormarGrillaMeses(Grilla* g, int filas, int cols, const QString& muestra) {
    g->pFijarRows(filas);
    g->pFijarCols(cols);
    g->pFijarFixedRows(1);
    g->pFijarFixedCols(0);
    // Measured once with the font the grid has now, so a font set later does not resize the cells.
    const QFontMetrics fm(g->font());
    const int alto = fm.height() + 4;
    const int ancho = fm.horizontalAdvance(muestra) + 8;
    // With a sample 40 pixels wide, each column takes 48 and the last 58.
    for (int c = 0; c < cols; ++c) g->setColumnWidth(c, c + 1 == cols ? ancho + 10 : ancho);
    for (int f = 0; f < filas; ++f) g->setRowHeight(f, alto);
    // Headings bold and centred, values right-aligned.
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < cols; ++c) {
            // Font and alignment are kept on the cell's item, so a cell without one gets an empty
            // text first; existing texts stay.
            if (!g->item(f, c)) g->pFijarTextMatrix(f, c, QString());
            QTableWidgetItem* it = g->item(f, c);
            if (!it) continue;
            if (f == 0) {
                QFont letra = it->font();
                letra.setBold(true);
                it->setFont(letra);
                it->setTextAlignment(Qt::AlignCenter);
            } else {
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Starts with the frame's two sides, then adds the widths set above, the wider last column
    // included.
    int total = 2 * g->frameWidth();
    for (int c = 0; c < cols; ++c) total += g->columnWidth(c);
    g->setFixedSize(total, filas * alto + 2 * g->frameWidth());
}

}  // namespace velk
