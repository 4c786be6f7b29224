/*
 * Checks scheme printing and menu state handling from the outside. The print test opens the
 * demonstration case, prints it to a PDF at two symbol sizes, then has external programs turn that
 * PDF back into text and an image to be checked. A second test makes the painting throw and looks
 * at the result and the message shown. The last builds bare actions on two plain widgets and
 * checks what one set of menu states does to them, with no case opened.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/base/archivos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/etiquetas.h"
#include "core/session/abrir.h"
#include "gui/scheme/guardar_esquema.h"
#include "gui/scheme/imprimir_esquema.h"
#include "gui/scheme/vista_esquema.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class ImprimirEsquema : public prueba::PruebaVelk {};

// Runs a program of poppler-utils and answers its output (empty when it failed).
QByteArray fEjecutar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    // waitForFinished also returns false when the program could not be started, so a missing
    // program, a run over 30 seconds, a crash and a nonzero exit code all give the empty answer.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// simplified() first turns line breaks and tabs into single spaces, so a label printed over two
// lines still matches: "Cuenca del\nrío Frío" becomes "CuencadelríoFrío".
QString fSinEspacios(QString t) { return t.simplified().remove(' '); }

TEST_F(ImprimirEsquema, LaDemostracionImpresaMuestraSusNombresYOcupaLaPagina) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    auto abierto = fAbrirCaso(prueba::fRutaFuente("samples/cuenca-demostracion/Cuenca.rhs").string());
    ASSERT_TRUE(abierto.exito) << abierto.mensaje;
    VistaEsquema vista;
    vista.resize(800, 600);
    vista.pVistaTotal();
    vista.pRedibujar();
    // Small and large symbols alike.
    for (double tam : {12.0, 22.0}) {
        SCOPED_TRACE(tam);
        gTamSimbolo = tam;
        const QString pdf = QString::fromStdString((carpeta / "esquema.pdf").string());
        ASSERT_EQ(fImprimirEnPdf(pdf.toStdString(),
                                 [&](QPainter& p, double w, double h) { vista.pImprimir(p, w, h); }),
                  ResultadoImprimir::Impreso);

        // Every name, free text and the title are printed as text.
        const QString texto = fSinEspacios(QString::fromUtf8(fEjecutar("pdftotext", {"-raw", pdf, "-"})));
        ASSERT_FALSE(texto.isEmpty());
        const auto etiquetas = fEtiquetasVisibles();
        // Without this the loop below would pass on an empty list, having compared nothing.
        ASSERT_GT(etiquetas.size(), 20u);
        for (const auto& e : etiquetas)
            EXPECT_TRUE(texto.contains(fSinEspacios(QString::fromStdString(e.texto)))) << e.texto;
        EXPECT_TRUE(texto.contains(fSinEspacios("Cuenca del río Frío")));

        // The drawing spans most of the page width and no ink touches the page edge.
        const QString png = QString::fromStdString((carpeta / "pagina").string());
        // With -singlefile the image is named pagina.png, without a page number. The output is not
        // looked at here: a failed run shows up as a null image below, at least in the first pass,
        // since both passes use the same file names.
        fEjecutar("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, png});
        QImage pagina(png + ".png");
        ASSERT_FALSE(pagina.isNull());
        // The bounds start inverted, so the first dark pixel sets all four; on a blank page xMax
        // stays -1 and the assertion after the loop stops the test.
        int xMin = pagina.width(), xMax = -1, yMin = pagina.height(), yMax = -1;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (qGray(pagina.pixel(x, y)) < 200) {
                    xMin = std::min(xMin, x);
                    xMax = std::max(xMax, x);
                    yMin = std::min(yMin, y);
                    yMax = std::max(yMax, y);
                }
        ASSERT_GE(xMax, 0);
        EXPECT_GT(xMax - xMin, 0.7 * pagina.width());
        // The limits leave six clear pixels on each side: with a width of 331, columns 0 to 5 and
        // 325 to 330 must hold no ink. At 40 dpi that is about 4 mm.
        EXPECT_GT(xMin, 5);
        EXPECT_GT(yMin, 5);
        EXPECT_LT(xMax, pagina.width() - 6);
        EXPECT_LT(yMax, pagina.height() - 6);
    }
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(ImprimirEsquema, UnaFallaMuestraElTexto1400) {
    // The exception must not escape fImprimirEnPdf: it has to come back as Fallido, with exactly
    // one message shown.
    auto pintar = [](QPainter&, double, double) { throw std::runtime_error("x"); };
    EXPECT_EQ(fImprimirEnPdf((carpeta / "a.pdf").string(), pintar), ResultadoImprimir::Fallido);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Imposible imprimir el formulario.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Problema");
}

TEST_F(ImprimirEsquema, AplicaLosEstadosDeMenus) {
    QWidget esquema, principal;
    auto accion = [](QWidget& w, const QString& nombre) {
        // The widget owns the action, and the action must be checkable or setChecked would have no
        // effect.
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
    // Starts disabled, unlike the others, so that the change to enabled can be seen.
    probUsos->setEnabled(false);
    eje1->setChecked(true);
    eje3->setChecked(true);

    EstadoMenus m;
    // Keys are not always object names: "Toolbar1.VerIndicadores" must reach the action named
    // Toolbar1(26), and "Tgrafico.Graficar.ProbUsos" the one whose data is "ProbUsos". The last
    // key matches no action here and must do no harm.
    m.habilitado = {{"mnuArchVer", false},
                    {"Toolbar1.VerIndicadores", false},
                    {"Tgrafico.Graficar.ProbUsos", true},
                    {"mnuNoExiste", true}};
    m.visible = {{"mnuVerArchDatos(10)", false}};
    // Marking 7 must also clear the mark set on 1 above, while 3 stays as it was.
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
