#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <filesystem>
#include <stdexcept>

#include "core/base/archivos.h"
#include "gui/scheme/guardar_esquema.h"
#include "gui/scheme/imprimir_esquema.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class ImprimirEsquema : public prueba::PruebaVelk {};

TEST_F(ImprimirEsquema, PdfALaEscalaDeLaImpresoraYNumerosRestituidos) {
    double tamNro = 0.7;
    double visto = 0, ancho = 0, alto = 0;
    auto pintar = [&](QPainter& p, double w, double h) {
        visto = tamNro;
        ancho = w;
        alto = h;
        p.drawLine(QPointF(0, 0), QPointF(w, h));
    };
    const std::string ruta = (carpeta / "esquema.pdf").string();
    EXPECT_EQ(fImprimirEnPdf(ruta, pintar, tamNro), ResultadoImprimir::Impreso);
    EXPECT_DOUBLE_EQ(visto, 0.7 / 27 * 6);
    EXPECT_DOUBLE_EQ(tamNro, 0.7);
    EXPECT_GT(ancho, 1000);  // printer resolution: the page in device pixels
    EXPECT_GT(alto, 1000);
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(ruta, bytes));
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(ImprimirEsquema, UnaFallaMuestraElTexto1400) {
    double tamNro = 0.7;
    auto pintar = [](QPainter&, double, double) { throw std::runtime_error("x"); };
    EXPECT_EQ(fImprimirEnPdf((carpeta / "a.pdf").string(), pintar, tamNro), ResultadoImprimir::Fallido);
    EXPECT_DOUBLE_EQ(tamNro, 0.7);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Imposible imprimir el formulario.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Problema");
}

TEST_F(ImprimirEsquema, AplicaLosEstadosDeMenus) {
    QWidget esquema, principal;
    auto accion = [](QWidget& w, const QString& nombre) {
        auto* a = new QAction(&w);
        a->setObjectName(nombre);
        a->setCheckable(true);
        return a;
    };
    QAction* ver = accion(esquema, "mnuArchVer");
    QAction* datos10 = accion(esquema, "mnuVerArchDatos(10)");
    QAction* eje1 = accion(esquema, "mnuEjeProg(1)");
    QAction* eje3 = accion(esquema, "mnuEjeProg(3)");
    QAction* eje7 = accion(esquema, "mnuEjeProg(7)");
    QAction* boton26 = accion(principal, "Toolbar1(26)");
    QAction* probUsos = accion(principal, "TgraficoItem(9)");
    probUsos->setData(QString("ProbUsos"));
    probUsos->setEnabled(false);
    eje1->setChecked(true);
    eje3->setChecked(true);

    EstadoMenus m;
    m.habilitado = {{"mnuArchVer", false},
                    {"Toolbar1.VerIndicadores", false},
                    {"Tgrafico.Graficar.ProbUsos", true},
                    {"mnuNoExiste", true}};
    m.visible = {{"mnuVerArchDatos(10)", false}};
    m.modeloMarcado = 7;
    pAplicarEstadoMenus(&esquema, &principal, m);
    EXPECT_FALSE(ver->isEnabled());
    EXPECT_FALSE(boton26->isEnabled());
    EXPECT_TRUE(probUsos->isEnabled());
    EXPECT_FALSE(datos10->isVisible());
    EXPECT_FALSE(eje1->isChecked());
    EXPECT_TRUE(eje3->isChecked());  // "Riesgo" keeps its mark
    EXPECT_TRUE(eje7->isChecked());
}

}  // namespace
}  // namespace velk
