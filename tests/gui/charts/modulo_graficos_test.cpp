// The charts module as the program reaches it: loaded from its file beside the
// program, it draws the core's chart as the linked-in charts do, plots curves and
// prints; a module that is missing or cannot be loaded gives its message, the
// operation that needed it is given up and the rest of the program goes on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/charts/configurar_grafico.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/modelo_grafico.h"
#include "gui/charts/dibujo_grafico.h"
#include "gui/charts/grafico_qt.h"
#include "gui/charts/modulo_graficos.h"
#include "gui/charts/panel_grafico_qt.h"
#include "gui/charts/panel_prueba.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "gui/scheme/imprimir_esquema.h"

extern "C" const velk::ModuloGraficos* velk_modulo_graficos();

namespace velk {
namespace {

namespace fs = std::filesystem;

const std::string kModuloConstruido = std::string(VELK_PROGRAM_DIR) + "/libvelk_graficos.so";

// Paints a filled square in the middle of the page.
void pPintarCuadro(QPainter& p, double ancho, double alto) {
    p.fillRect(QRectF(ancho / 4, alto / 4, ancho / 2, alto / 2), Qt::black);
}

bool fEsPdf(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::string inicio(5, '\0');
    return f.read(inicio.data(), 5) && inicio == "%PDF-";
}

class ModuloGraficosCargado : public prueba::PruebaGrafico {
protected:
    void SetUp() override {
        PruebaGrafico::SetUp();
        pCargarModuloGraficosDe(kModuloConstruido);
    }
    void TearDown() override {
        pUsarModuloGraficos(velk_modulo_graficos());
        PruebaGrafico::TearDown();
    }
};

// Loaded from the built file (a copy of its own, not the linked-in one), the chart
// draws the core's model pixel for pixel as the linked-in chart does.
TEST_F(ModuloGraficosCargado, DibujaElGraficoComoElEnlazado) {
    pPrepararGrafico(10, 3);
    pConfigurarGraficoInicial();
    gTipoConfigGrafico = 1;
    pConfigurarGraficoResultados();
    pPanel(700, 320);
    fAgregar(1);
    fAgregar(2);

    const ModuloGraficos* m = fModuloGraficos();
    ASSERT_NE(m, nullptr) << fErrorModuloGraficos();
    EXPECT_NE(m, velk_modulo_graficos());
    EXPECT_TRUE(fErrorModuloGraficos().empty());

    QWidget ventana;
    Grafico* cargado = m->fCrearGrafico(&ventana);
    ASSERT_NE(cargado, nullptr);
    EXPECT_EQ(cargado->fWidget()->parent(), &ventana);
    GraficoQt enlazado;
    for (Grafico* g : {cargado, static_cast<Grafico*>(&enlazado)}) {
        g->fWidget()->resize(700, 320);
        g->pDibujarModelo();
    }
    EXPECT_EQ(cargado->fDibujos(), 1);
    ASSERT_EQ(cargado->fDibujo().series.size(), 2u);
    EXPECT_EQ(cargado->fTextoValores(), enlazado.fTextoValores());
    const QImage imagen = cargado->fImagen(700, 320).toImage();
    EXPECT_EQ(imagen, enlazado.fImagen(700, 320).toImage());
    // Something of each series is drawn.
    for (const SerieDibujo& s : cargado->fDibujo().series) {
        bool hay = false;
        for (int y = 0; y < imagen.height() && !hay; ++y)
            for (int x = 0; x < imagen.width() && !hay; ++x) hay = imagen.pixelColor(x, y) == s.color;
        EXPECT_TRUE(hay) << s.leyenda;
    }

    // A drawing handed to it, and the events it reports.
    DibujoGrafico d;
    d.tipo = 1;
    d.filas = 3;
    d.etiquetasX = {"a", "b", "c"};
    SerieDibujo s;
    s.slot = 1;
    s.leyenda = "uno";
    s.valores = {1.0, std::nullopt, 3.5};
    d.series.push_back(s);
    int elegida = 0;
    EventosGrafico e;
    e.serieElegida = [&](int slot) { elegida = slot; };
    cargado->pEventos(e);
    cargado->pDibujar(d);
    EXPECT_EQ(cargado->fTextoValores(), "\tuno\r\na\t1\r\nb\t\r\nc\t3.5\r\n");
    EXPECT_EQ(cargado->fDibujos(), 1);
    EXPECT_NE(cargado->fGraficoQt(), nullptr);
}

// Curves and printing through the loaded module.
TEST_F(ModuloGraficosCargado, TrazaCurvasEImprime) {
    const ModuloGraficos* m = fModuloGraficos();
    ASSERT_NE(m, nullptr) << fErrorModuloGraficos();

    QWidget ventana;
    GraficoCurvas* c = m->fCrearCurvas(&ventana);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->fCurvas(), 0);
    c->pAgregarCurva();
    c->pAgregarCurva();
    c->pNombre(0, "A");
    c->pNombre(1, "B");
    c->pPuntos(0, {0, 1, 2}, {5, 6, 7});
    c->pPuntos(1, {0, 2}, {1, 2});
    c->pPluma(0, QPen(Qt::red, 2));
    c->pLeyenda(true);
    c->pAjustarEjes();
    c->fWidget()->resize(400, 300);
    c->pRedibujar();
    EXPECT_EQ(c->fCurvas(), 2);
    EXPECT_EQ(c->fTextoValores(), "A\r0\t5\r1\t6\r2\t7\rB\r0\t1\r2\t2\r");
    const QImage imagen = c->fImagen().toImage();
    bool rojo = false;
    for (int y = 0; y < imagen.height() && !rojo; ++y)
        for (int x = 0; x < imagen.width() && !rojo; ++x) rojo = imagen.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(rojo);
    c->pVaciar();
    EXPECT_EQ(c->fCurvas(), 0);

    const fs::path pdf = carpeta / "cuadro.pdf";
    EXPECT_TRUE(m->fImprimirPdf(pdf.string(), pPintarCuadro));
    EXPECT_TRUE(fEsPdf(pdf));
    // A painting that fails.
    EXPECT_FALSE(m->fImprimirPdf((carpeta / "falla.pdf").string(),
                                 [](QPainter&, double, double) { throw std::runtime_error("x"); }));
    // The command through the loaded module.
    EXPECT_EQ(fImprimirEnPdf((carpeta / "comando.pdf").string(), pPintarCuadro), ResultadoImprimir::Impreso);
    EXPECT_TRUE(fEsPdf(carpeta / "comando.pdf"));
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// Modules that cannot be loaded: missing, not a library, a library without the
// module's entry, the built module named by a relative path (only a whole path is
// loaded, never a file of the current folder or a search path). Each is tried once and said why; printing gives text 1400 and
// the reason, and nothing is printed.
TEST_F(ModuloGraficosCargado, UnModuloQueNoCargaSeExplica) {
    const fs::path basura = carpeta / "basura.so";
    ASSERT_TRUE(fEscribirBytes(basura.string(), "no es una biblioteca"));
    const fs::path ajena = carpeta / "ajena.so";
    // A real shared object, without the module's entry.
    fs::copy_file(fs::path(VELK_PROGRAM_DIR) / "tests" / "libvelk_modulo_ajeno.so", ajena);
    const fs::path relativa = fs::relative(kModuloConstruido);
    ASSERT_TRUE(fs::exists(relativa));
    const struct {
        fs::path ruta;
        std::string razon;  // a part of the reason given
    } casos[] = {
        {carpeta / "falta" / "libvelk_graficos.so", fTexto(1557) + (carpeta / "falta" / "libvelk_graficos.so").string()},
        {basura, basura.string()},
        {ajena, fTexto(1560) + ajena.string()},
        {relativa, fTexto(1557) + relativa.string()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.string());
        interaccion.pLimpiar();
        pCargarModuloGraficosDe(c.ruta.string());
        EXPECT_EQ(fModuloGraficos(), nullptr);
        EXPECT_NE(fErrorModuloGraficos().find(c.razon), std::string::npos) << fErrorModuloGraficos();
        const fs::path pdf = carpeta / "nada.pdf";
        EXPECT_EQ(fImprimirEnPdf(pdf.string(), pPintarCuadro), ResultadoImprimir::Fallido);
        EXPECT_FALSE(fs::exists(pdf));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1400) + "\n\n" + fErrorModuloGraficos());
        EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));
    }
}

// The main window with no module: the chart panel opens with a blank chart after
// the message, its table, copy and export work; the demand-curves editor and
// printing give the message and do nothing.
class SinModuloGraficos : public prueba::PanelGraficoPrueba {
protected:
    void SetUp() override {
        pCargarModuloGraficosDe((fs::temp_directory_path() / "velk-sin-modulo" / "libvelk_graficos.so").string());
        PanelGraficoPrueba::SetUp();
    }
    void TearDown() override {
        PanelGraficoPrueba::TearDown();
        pUsarModuloGraficos(velk_modulo_graficos());
    }
};

TEST_F(SinModuloGraficos, ElProgramaSigueSinGraficos) {
    e->mnuResGraficosFlu->trigger();
    ASSERT_EQ(pMostrarSerie(1), 1);
    pDibujar();
    ASSERT_TRUE(f->fPanelGraficoConstruido());
    EXPECT_EQ(f->MSChart1.get(), nullptr);
    EXPECT_EQ(f->findChild<GraficoQt*>(), nullptr);
    ASSERT_NE(f->grafico.get(), nullptr);
    EXPECT_FALSE(f->grafico->fWidget()->isHidden());
    EXPECT_EQ(f->grafico->fWidget()->objectName(), "MSChart1");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fErrorModuloGraficos());
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));

    // The copy goes on; the copied picture is blank.
    Toolbar4_ButtonClick(*f, "CopiarImagen");
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_EQ(f->grafico->fDibujo().series.size(), 1u);
    // The chart's EPS is the core's: written as ever.
    const std::string eps = (caso / "grafico.eps").string();
    interaccion.archivos.push_back(eps);
    Toolbar4_ButtonClick(*f, "ExportarEPS");
    EXPECT_TRUE(fs::exists(eps));

    // Printing the scheme and the demand-curves editor: the message, nothing done.
    interaccion.pLimpiar();
    EXPECT_EQ(fImprimirEsquema(e->fWidget(), pPintarCuadro), ResultadoImprimir::Fallido);
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1400) + "\n\n" + fErrorModuloGraficos());
    interaccion.pLimpiar();
    EXPECT_EQ(frmCurvasDemanda::fInstancia(e->fWidget()), nullptr);
    EXPECT_EQ(frmCurvasDemanda::fActual(), nullptr);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fErrorModuloGraficos());
    // Another kind of chart still fills the panel.
    interaccion.pLimpiar();
    e->mnuResGraficosVM->trigger();
    pDibujar();
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_FALSE(f->PictureGrafico->isHidden());
}

}  // namespace
}  // namespace velk
