#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QBuffer>
#include <QImageReader>
#include <chrono>
#include <filesystem>

#include "core/app/historial.h"
#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "gui/app/frmSimOpti.h"
#include "gui/base/iconos.h"
#include "gui/base/rotulos.h"
#include "gui/base/grilla.h"
#include "prueba_app.h"

namespace velk::prueba {
namespace {

using PruebaFrmMain = PruebaApp;

TEST_F(PruebaFrmMain, ArrancaEnCastellanoConSusBotonesIniciales) {
    gIdioma = 2;
    gDibujarSiempreFlechas = -1;
    gPreguntarAntesDeNudo = 0;
    frmMain* f = fIniciar();
    EXPECT_EQ(gFrmMain, f);
    EXPECT_EQ(gDibujarSiempreFlechas, 0);
    EXPECT_EQ(gPreguntarAntesDeNudo, -1);
    EXPECT_EQ(gIdioma, 1);
    EXPECT_EQ(gIdiomaAplicado, 0);
    EXPECT_TRUE(f->mnuHerrIdioma[1]->isChecked());
    EXPECT_FALSE(f->mnuHerrIdioma[4]->isEnabled());
    EXPECT_EQ(f->windowTitle(), fT(100));
    EXPECT_EQ(f->mnuArchNuevo->text(), fT(128));
    EXPECT_EQ(f->mnuHerrConvertirApo1[2]->text(), fT(145));
    EXPECT_EQ(f->mnuAyudaContenido[2]->text(), fT(506));
    EXPECT_EQ(f->fPanel(2)->text(), fT(530) + ": x=    ; y=            ");
    EXPECT_EQ(f->fBoton(34)->toolTip(), fT(130));
    EXPECT_EQ(f->fBoton(26)->toolTip(), fT(289));  // "&Indicadores de usos", marker kept
    EXPECT_EQ(f->LtipoEle->text(), fT(756).trimmed());
    EXPECT_EQ(f->fItemGraficar(8)->text(), "  " + fT(928));
    EXPECT_EQ(f->cbClaseCalculo->count(), 8);
    EXPECT_EQ(f->cbClaseCalculo->itemText(7), fT(547));

    // The buttons of an open case wait for one.
    for (int i = 1; i <= 34; ++i) {
        bool esperado = !(i <= 15 && i >= 3) && i != 17 && i != 19 && i != 21 && i != 23 && i != 25 && i != 26;
        EXPECT_EQ(f->fBoton(i)->isEnabled(), esperado) << i;
    }
    EXPECT_EQ(f->fBoton(9)->data().toString(), "ZoomPann");
    EXPECT_TRUE(f->fBotonGrafico(6)->isEnabled());
    for (int i = 6; i <= 12; ++i) EXPECT_FALSE(f->fItemGraficar(i)->isEnabled()) << i;
    EXPECT_TRUE(f->fItemGraficar(5)->isEnabled());
    EXPECT_TRUE(f->PictureHerr->isHidden());
    EXPECT_TRUE(f->PictureGrafico->isHidden());
    EXPECT_TRUE(f->frMensajes->isHidden());
    // No paths file: the default program paths.
    EXPECT_EQ(gProgramasAux, fProgramasAuxPorDefecto());
    pCerrar(f);
}

TEST_F(PruebaFrmMain, RecuerdaSuColocacionEntreArranques) {
    frmMain* f = fIniciar();
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    // A placement within the screen.
    f->move(40, 30);
    f->resize(640, 480);
    pCerrar(f);
    QSettings s(QString::fromStdString(config + "/velk.conf"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Settings/MainWidth").toString(), "9600");
    EXPECT_EQ(s.value("Settings/MainLeft").toString(), "600");

    f = fIniciar();
    EXPECT_EQ(f->pos(), QPoint(40, 30));
    EXPECT_EQ(f->size(), QSize(640, 480));
    // "Salir" ends without storing the placement.
    f->resize(700, 500);
    QPointer<frmMain> p(f);
    f->mnuArchSalir_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
    QSettings s2(QString::fromStdString(config + "/velk.conf"), QSettings::IniFormat);
    EXPECT_EQ(s2.value("Settings/MainWidth").toString(), "9600");

    // A stored value that is no whole number takes its default, and the planner is
    // told which, in which file.
    s2.setValue("Settings/MainHeight", "alto");
    s2.setValue("Settings/MainTop", "450.5");
    s2.sync();
    interaccion.mostrados.clear();
    f = fIniciar();
    EXPECT_EQ(f->height(), 6500 / 15);
    EXPECT_EQ(f->width(), 640);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "Error en el archivo " + config + "/velk.conf, sección [Settings]:\n"
              "MainTop: se esperaba un número entero en lugar de \"450.5\"\n"
              "MainHeight: se esperaba un número entero en lugar de \"alto\"\n"
              "La ventana toma su colocación por defecto en esos valores.");

    // Closed while minimised: the stored placement stays.
    f->resize(640, 480);
    f->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(f->isMinimized());
    pCerrar(f);
    QSettings s3(QString::fromStdString(config + "/velk.conf"), QSettings::IniFormat);
    EXPECT_EQ(s3.value("Settings/MainWidth").toString(), "9600");

    // A placement stored on a larger screen comes back whole on this one.
    s3.setValue("Settings/MainLeft", "15000");
    s3.setValue("Settings/MainTop", "12000");
    s3.setValue("Settings/MainWidth", "30000");
    s3.setValue("Settings/MainHeight", "9000");
    s3.sync();
    f = fIniciar();
    EXPECT_TRUE(libre.contains(f->frameGeometry()));
    EXPECT_EQ(f->height(), 600);
    pCerrar(f);
}

TEST_F(PruebaFrmMain, CerrarSinCambiosDejaLosAjustesComoEstan) {
    namespace fs = std::filesystem;
    frmMain* f = fIniciar();
    f->move(120, 90);
    f->resize(800, 600);
    pCerrar(f);
    const fs::path archivo = config + "/velk.conf";
    // An old time, so that any rewrite shows in it whatever the clock's resolution.
    const auto antigua = fs::last_write_time(archivo) - std::chrono::hours(48);
    fs::last_write_time(archivo, antigua);
    std::string antes;
    ASSERT_TRUE(fLeerBytes(archivo.string(), antes));

    pCerrar(fIniciar());
    std::string despues;
    ASSERT_TRUE(fLeerBytes(archivo.string(), despues));
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(fs::last_write_time(archivo), antigua);

    // A new size (one that fits the test screen) is written.
    f = fIniciar();
    f->resize(700, 500);
    pCerrar(f);
    EXPECT_NE(fs::last_write_time(archivo), antigua);
    QSettings s(QString::fromStdString(archivo.string()), QSettings::IniFormat);
    EXPECT_EQ(s.value("Settings/MainWidth").toString(), "10500");
    EXPECT_EQ(s.value("Settings/MainHeight").toString(), "7500");
}

TEST_F(PruebaFrmMain, CambiaDeIdiomaYMuestraLosArchivosRecientes) {
    ASSERT_TRUE(fEscribirLineas(fArchHistorial(), {"t", "", "", " 2", "\"/casos/b.rhs\"", "\"/casos/a.rho\""},
                                Codificacion::Utf8));
    frmMain* f = fIniciar();
    EXPECT_TRUE(f->mnuArchLista[1]->isVisible());
    EXPECT_EQ(f->mnuArchLista[1]->text(), "&1-/casos/b.rhs");
    EXPECT_EQ(f->mnuArchLista[2]->text(), "&2-/casos/a.rho");
    EXPECT_FALSE(f->mnuArchLista[3]->isVisible());

    f->mnuHerrIdioma[2]->trigger();
    EXPECT_EQ(gIdioma, 2);
    EXPECT_TRUE(f->mnuHerrIdioma[2]->isChecked());
    EXPECT_FALSE(f->mnuHerrIdioma[1]->isChecked());
    EXPECT_EQ(f->windowTitle(), QString::fromStdString(fTextoId(20100)));
    EXPECT_EQ(f->mnuAyuda->title(), QString::fromStdString(fTextoId(20500)));
    EXPECT_EQ(gIdiomaAplicado, 0);
    // The language that carries the mark changes nothing.
    f->setWindowTitle("sin cambiar");
    f->mnuHerrIdioma[2]->trigger();
    EXPECT_EQ(f->windowTitle(), "sin cambiar");
    EXPECT_TRUE(f->mnuHerrIdioma[2]->isChecked());
    f->mnuHerrIdioma[1]->trigger();
    EXPECT_EQ(gIdioma, 1);
    EXPECT_EQ(f->windowTitle(), fT(100));
    // Disabled languages never change it.
    f->mnuHerrIdioma_Click(4);
    EXPECT_EQ(gIdioma, 1);
    pCerrar(f);
}

// A recent-files list with a damaged count shows the cases it holds and says once
// what is wrong, with the file and the line.
TEST_F(PruebaFrmMain, UnaListaDeRecientesDanadaSeMuestraYSeNombra) {
    ASSERT_TRUE(fEscribirLineas(fArchHistorial(), {"t", "", "", "2.5", "\"/casos/b.rhs\"", "\"/casos/a.rho\""},
                                Codificacion::Utf8));
    interaccion.mostrados.clear();
    frmMain* f = fIniciar();
    EXPECT_EQ(f->mnuArchLista[1]->text(), "&1-/casos/b.rhs");
    EXPECT_EQ(f->mnuArchLista[2]->text(), "&2-/casos/a.rho");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "Error en el archivo " + fArchHistorial() +
                  "\nlínea 4: se esperaba un número entero en lugar de \"2.5\".\n"
                  "La lista de archivos recientes conserva los casos que el archivo nombra.");
    // Reloading the menu does not say it again.
    f->mnuHerrIdioma[2]->trigger();
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    pCerrar(f);
}

TEST_F(PruebaFrmMain, CasoNuevoPreguntaSuClase) {
    int creadas = 0;
    EsquemaFalso esquema;
    frmMain* f = fIniciar("", [&](frmMain& m) {
        m.ganchos.fCrearVentanaEsquema = [&]() -> VentanaEsquema* {
            ++creadas;
            return &esquema;
        };
    });
    // Cancelled: no scheme window.
    pAlMostrarse([f] { f->fFrmSimOpti().CBcancelar->click(); });
    f->fBoton(1)->trigger();
    EXPECT_EQ(creadas, 0);
    EXPECT_EQ(gNumDocumentos, 0);
    EXPECT_EQ(gExito, 0);
    // Optimisation.
    pAlMostrarse([f] { f->fFrmSimOpti().CBopti->click(); });
    f->mnuArchNuevo_Click();
    EXPECT_EQ(creadas, 1);
    EXPECT_EQ(gNumDocumentos, 1);
    EXPECT_EQ(gFrmOrugc, &esquema);
    EXPECT_TRUE(f->OBopti->isChecked());
    EXPECT_FALSE(f->OBsim->isChecked());
    EXPECT_EQ(esquema.ventana.windowTitle(), "Document 1");
    // A second case is refused while one is open.
    f->mnuArchNuevo_Click();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(84));
    EXPECT_EQ(creadas, 1);
    // Closing the main window closes the scheme window first.
    pCerrar(f);
    EXPECT_EQ(esquema.cierres, 1);
    EXPECT_EQ(gNumDocumentos, 0);
}

TEST_F(PruebaFrmMain, ImportacionesQueNoLeenNadaCierranLaVentana) {
    EsquemaFalso esquema;
    int creadas = 0;
    frmMain* f = fIniciar("", [&](frmMain& m) {
        m.ganchos.fCrearVentanaEsquema = [&] {
            ++creadas;
            return &esquema;
        };
    });
    for (QAction* a : {f->mnuImportarATsim, f->mnuImportarATopti}) {
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(a->isEnabled());
        // A cancelled chooser creates no window at all.
        interaccion.pLimpiar();
        a->trigger();
        EXPECT_EQ(creadas, 0);
        EXPECT_TRUE(interaccion.mostrados.empty());
        // A window whose import read nothing is closed again; the simulation import
        // shows text 1606, the optimisation import nothing of its own.
        interaccion.archivos.push_back("/casos/rio.re2");
        a->trigger();
        if (a == f->mnuImportarATsim) {
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1606));
        } else {
            EXPECT_TRUE(interaccion.mostrados.empty());
        }
        creadas = 0;
    }
    EXPECT_EQ(esquema.importaciones, 2);
    EXPECT_EQ(esquema.cierres, 2);
    EXPECT_EQ(gNumDocumentos, 0);
    pCerrar(f);
}

TEST_F(PruebaFrmMain, ArgumentoDeLaLineaDeComandosAbreElCaso) {
    int aperturas = 0;
    frmMain* f = fIniciar("\"/casos/rio.rhs\"", [&](frmMain& m) { m.ganchos.pAbrirCaso = [&] { ++aperturas; }; });
    EXPECT_EQ(aperturas, 1);
    EXPECT_EQ(gLineaComandos, "\"/casos/rio.rhs\"");
    pCerrar(f);
}

TEST_F(PruebaFrmMain, BotonesDeLaBarraPrincipal) {
    frmMain* f = fIniciar();
    f->Toolbar1_ButtonClick("Imprimir");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "No implementado aun.");
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Informacion);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));

    f->Toolbar1_ButtonClick("ZoomMas");
    EXPECT_EQ(f->fPanel(3)->text(), fT(1776));

    // Explorer: nothing without a case; the case folder to the desktop's opener.
    f->fBoton(30)->trigger();
    EXPECT_TRUE(lanzador.pedidos.empty());
    gCarpetaCaso = carpetaTexto();
    f->fBoton(30)->trigger();
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"ruta " + carpetaTexto()}));

    interaccion.pLimpiar();
    gProgramasAux[4].clear();
    {
        // No calculator set and none of the desktop's on the PATH: the message.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray());
        f->fBoton(32)->trigger();
        qputenv("PATH", path);
    }
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].titulo, "No se encuentra un programa auxiliar");

    QApplication::clipboard()->clear();
    f->fBoton(34)->trigger();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_EQ(f->fPanel(3)->text(), QString::fromStdString(fTexto(131)));

    // Chart panel: shown with its buttons off before any chart; hidden again it
    // disables "VerOpGrafico".
    f->fBoton(15)->setEnabled(true);
    f->fBoton(15)->trigger();
    EXPECT_FALSE(f->PictureGrafico->isHidden());
    EXPECT_FALSE(f->fBotonGrafico(8)->isEnabled());
    EXPECT_TRUE(f->MSFlexGrid1->isHidden());
    f->fBoton(15)->trigger();
    EXPECT_TRUE(f->PictureGrafico->isHidden());
    EXPECT_FALSE(f->fBoton(28)->isEnabled());

    // Side panel, and its close button.
    f->fBoton(14)->setEnabled(true);
    f->fBoton(14)->trigger();
    EXPECT_FALSE(f->PictureHerr->isHidden());
    EXPECT_FALSE(f->picSplitterV->isHidden());
    f->CBcerrarSelec->click();
    EXPECT_TRUE(f->PictureHerr->isHidden());
    EXPECT_FALSE(f->fBoton(14)->isChecked());
    pCerrar(f);
}

TEST_F(PruebaFrmMain, SeparadoresConSusLimites) {
    frmMain* f = fIniciar();
    // Within the suite's screen (a window larger than the screen is brought into it).
    f->resize(750, 560);
    f->fBoton(14)->setEnabled(true);
    f->fBoton(14)->trigger();
    f->fBoton(15)->setEnabled(true);
    f->fBoton(15)->trigger();
    QCoreApplication::processEvents();
    // Far right: 40 % of the window (4500 twips).
    f->picSplitterV->alPulsar(Qt::LeftButton, QPoint(2, 10));
    EXPECT_TRUE(f->MoviendoSeparador);
    f->picSplitterV->alSoltar(Qt::LeftButton, QPoint(600, 10));
    EXPECT_FALSE(f->MoviendoSeparador);
    EXPECT_EQ(f->PictureHerr->width(), 300);
    // Far left: 2745 twips.
    f->picSplitterV->alPulsar(Qt::LeftButton, QPoint(2, 10));
    f->picSplitterV->alSoltar(Qt::LeftButton, QPoint(-200, 10));
    EXPECT_EQ(f->PictureHerr->width(), 2745 / 15);
    // A drop that leaves no width changes nothing; a right-button release neither.
    f->picSplitterV->alPulsar(Qt::LeftButton, QPoint(0, 10));
    f->picSplitterV->alSoltar(Qt::LeftButton, QPoint(-2000, 10));
    EXPECT_EQ(f->PictureHerr->width(), 2745 / 15);

    // Dragging the horizontal bar up enlarges the chart panel, to 60 % of the window.
    int alto = f->PictureGrafico->height();
    f->picSplitterH->alPulsar(Qt::LeftButton, QPoint(10, 3));
    f->picSplitterH->alSoltar(Qt::RightButton, QPoint(10, -50));
    EXPECT_EQ(f->PictureGrafico->height(), alto);
    f->picSplitterH->alPulsar(Qt::LeftButton, QPoint(10, 3));
    f->picSplitterH->alSoltar(Qt::LeftButton, QPoint(10, -47));
    EXPECT_EQ(f->PictureGrafico->height(), alto + 50);
    f->picSplitterH->alPulsar(Qt::LeftButton, QPoint(10, 0));
    f->picSplitterH->alSoltar(Qt::LeftButton, QPoint(10, -2000));
    EXPECT_EQ(f->PictureGrafico->height(), static_cast<int>(0.6 * f->height() * 15) / 15);
    pCerrar(f);
}

TEST_F(PruebaFrmMain, MenusDeAyuda) {
    frmMain* f = fIniciar();
    f->mnuAyudaContenido[1]->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "No se encuentra la Ayuda asociada a este proyecto.");

    // The help file opens with the desktop's opener; when that fails another file is asked for.
    ASSERT_TRUE(fEscribirBytes(gArchAyuda, "ayuda"));
    f->mnuAyudaContenido[2]->trigger();
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"ruta " + gArchAyuda}));
    interaccion.pLimpiar();
    lanzador.pedidos.clear();
    lanzador.exito = false;
    gCarpetaCaso = "/casos/";
    f->mnuAyudaContenido[1]->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Exclamacion);
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].filtro, "Archivos de ayuda (*.chm)|*.chm");
    EXPECT_EQ(interaccion.pedidosArchivo[0].carpetaInicial, "/casos/");
    EXPECT_EQ(lanzador.pedidos.size(), 1u);  // cancelled: nothing more
    lanzador.exito = true;

    interaccion.pLimpiar();
    f->mnuAyudaLicencia->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + gArchLicenciaPdf);

    lanzador.pedidos.clear();
    f->mnuAyudaWeb->trigger();
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{std::string("direccion ") + kSitioWeb}));
    pCerrar(f);
}

}  // namespace
}  // namespace velk::prueba

namespace velk::prueba {
namespace {

// The first start, with no stored placement: left 1000, top 1000, 6500 x 6500 twips.
TEST_F(PruebaApp, ElPrimerArranqueTomaLaColocacionPorDefecto) {
    frmMain* f = fIniciar();
    EXPECT_EQ(f->pos(), QPoint(1000 / 15, 1000 / 15));
    EXPECT_EQ(f->size(), QSize(6500 / 15, 6500 / 15));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(f->frameGeometry()));
    pCerrar(f);
}

// Every tool bar button shows an icon of its own: the standard commands from the icon
// theme, this system's commands drawn for it; and the windows carry the program's icon.
TEST_F(PruebaApp, CadaBotonTieneUnIconoPropioDeSuOrden) {
    frmMain* f = fIniciar();
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    QList<QImage> vistos;
    for (int i = 1; i <= 34; ++i) {
        QAction* a = f->fBoton(i);
        if (a->isSeparator()) continue;
        const QImage imagen = a->icon().pixmap(QSize(24, 24)).toImage();
        ASSERT_FALSE(imagen.isNull()) << a->data().toString().toStdString();
        // No two buttons share a picture.
        for (const QImage& otra : vistos) EXPECT_NE(imagen, otra) << a->data().toString().toStdString();
        vistos << imagen;
    }
    for (const char* tema : {"document-new", "document-open", "document-save", "document-print", "zoom-in",
                             "zoom-out", "zoom-fit-best", "go-previous", "go-next", "edit-copy"})
        EXPECT_TRUE(QIcon::hasThemeIcon(tema)) << tema;
    for (const char* propio : {"velk", "desplazar", "graficos", "opciones_esquema", "prop_economicas", "imagen_fondo",
                               "prop_generales", "prioridades", "indicadores", "editar_grafico"})
        EXPECT_FALSE(fIconoPropio(propio).isNull()) << propio;
    pCerrar(f);
}

TEST_F(PruebaFrmMain, LosIconosSeDibujanAlTamanoPedido) {
    frmMain* f = fIniciar();
    // Each own icon drawn at the size asked is its SVG drawn at that size.
    for (const auto& i : gIconosIncrustados) {
        const QByteArray svg =
            QByteArray::fromRawData(reinterpret_cast<const char*>(i.bytes), static_cast<qsizetype>(*i.largo));
        const QIcon icono = fIconoPropio(QString::fromLatin1(i.nombre));
        for (int lado : {16, 20, 37, 64}) {
            QBuffer buffer;
            buffer.setData(svg);
            buffer.open(QIODevice::ReadOnly);
            QImageReader lector(&buffer, "svg");
            lector.setScaledSize(QSize(lado, lado));
            const QImage esperada = lector.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage hecha = icono.pixmap(QSize(lado, lado)).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(hecha.size(), QSize(lado, lado)) << i.nombre;
            EXPECT_EQ(hecha, esperada) << i.nombre << " " << lado;
        }
        // A disabled button shows another picture of the same size.
        const QImage apagada = icono.pixmap(QSize(20, 20), QIcon::Disabled).toImage();
        EXPECT_EQ(apagada.size(), QSize(20, 20)) << i.nombre;
        EXPECT_NE(apagada.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  icono.pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << i.nombre;
    }
    // The build's pictures are those same drawings, and they hold every own icon at
    // the tool bars' sizes (start-up draws none).
    QSet<QString> dibujados;
    for (const IconoDibujado* d = gIconosDibujados; d->nombre != nullptr; ++d) {
        QByteArray svg;
        for (const auto& i : gIconosIncrustados)
            if (QLatin1String(i.nombre) == QLatin1String(d->nombre))
                svg = QByteArray(reinterpret_cast<const char*>(i.bytes), static_cast<qsizetype>(*i.largo));
        ASSERT_FALSE(svg.isEmpty()) << d->nombre;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::ReadOnly);
        QImageReader lector(&buffer, "svg");
        lector.setScaledSize(QSize(d->lado, d->lado));
        const QImage esperada = lector.read();
        const QImage hecha(d->pixeles, d->lado, d->lado, d->lado * 4, static_cast<QImage::Format>(d->formato));
        EXPECT_EQ(hecha.format(), esperada.format()) << d->nombre << " " << d->lado;
        EXPECT_EQ(hecha, esperada) << d->nombre << " " << d->lado;
        dibujados << QString::fromLatin1(d->nombre) + u'/' + QString::number(d->lado);
    }
    for (const auto& i : gIconosIncrustados)
        for (int lado : {16, 20})
            EXPECT_TRUE(dibujados.contains(QString::fromLatin1(i.nombre) + u'/' + QString::number(lado)))
                << i.nombre << " " << lado;
    for (int lado : {24, 32, 48}) EXPECT_TRUE(dibujados.contains("velk/" + QString::number(lado))) << lado;

    // Bytes that are no SVG give no icon; an unknown name neither.
    EXPECT_TRUE(fIconoPropio("no-existe").isNull());

    pCerrar(f);
}

}  // namespace
}  // namespace velk::prueba
