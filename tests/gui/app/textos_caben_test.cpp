// Every caption fits its control in the three languages: the side panel of the main
// window, the new case dialog and the drawing options dialog.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "core/base/textos.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmSimOpti.h"
#include "gui/app/prueba_app.h"
#include "gui/base/rotulos.h"
#include "gui/scheme/frmOpcionesDibujo.h"

namespace velk::prueba {
namespace {

// Each visible button and label under `raiz` is at least as wide as its text needs.
void pComprobarQueCaben(QWidget* raiz, int idioma) {
    raiz->show();
    if (raiz->layout()) raiz->layout()->activate();
    QApplication::processEvents();
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!w->isVisible() || (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w))) continue;
        auto* etiqueta = qobject_cast<QLabel*>(w);
        if (etiqueta && (etiqueta->wordWrap() || etiqueta->text().isEmpty() || !etiqueta->pixmap().isNull())) continue;
        // A push button's size hint has a least width of the style's; its text is what must fit.
        int necesario = w->sizeHint().width();
        if (auto* boton = qobject_cast<QPushButton*>(w))
            necesario = boton->fontMetrics().horizontalAdvance(fSinMarcador(boton->text())) + 8;
        EXPECT_GE(w->width(), necesario)
            << w->objectName().toStdString() << " in language " << idioma << ": "
            << (etiqueta ? etiqueta->text() : qobject_cast<QAbstractButton*>(w)->text()).toStdString();
    }
}

TEST_F(PruebaApp, LosRotulosCabenEnSusControlesEnLosTresIdiomas) {
    frmMain* f = fIniciar();
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SCOPED_TRACE(idioma);
        gIdioma = static_cast<std::int16_t>(idioma);
        pNombresIdiomaMDI(*f, false);
        f->PictureHerr->show();
        pComprobarQueCaben(f->PictureHerr, idioma);

        frmSimOpti nuevo(f);
        pComprobarQueCaben(&nuevo, idioma);
        nuevo.hide();

        frmOpEsquema opciones(f);
        opciones.pNombresIdioma();
        pComprobarQueCaben(&opciones, idioma);
        opciones.hide();
    }
    gIdioma = 1;
    pCerrar(f);
}

}  // namespace
}  // namespace velk::prueba
