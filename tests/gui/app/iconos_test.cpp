// The icons read without Qt's format guessing are the pictures Qt itself shows: the
// style's extension and maximise pictures at every size, mode and direction, and the
// theme's pictures built into the program those of Qt's theme lookup at the sizes the
// program shows them; and a start-up on the demonstration case loads no image plugin, not
// even the SVG one (its own icons were drawn by the build), builds no chart panel and
// paints with at most one helper thread.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <memory>
#include <vector>

#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/iconos.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

QImage fImagen(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Every picture of two icons is the same at each size and mode (and at twice the
// pixel density, at the square sizes `dobles` or at every size), and so is what each
// paints.
void pIguales(const QIcon& hecho, const QIcon& qt, const std::string& que, const std::vector<int>& lados,
              const std::vector<int>& dobles = {}) {
    ASSERT_EQ(hecho.isNull(), qt.isNull()) << que;
    if (qt.isNull()) return;  // nothing to show
    for (int lado : lados) {
        for (const QSize tam : {QSize(lado, lado), QSize(lado, lado * 2 / 3 + 1)}) {
            const bool doble = dobles.empty() || (tam.width() == tam.height() &&
                                                  std::find(dobles.begin(), dobles.end(), lado) != dobles.end());
            const std::string en = que + " " + std::to_string(tam.width()) + "x" + std::to_string(tam.height());
            for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                EXPECT_EQ(hecho.actualSize(tam, modo), qt.actualSize(tam, modo)) << en;
                EXPECT_EQ(fImagen(hecho.pixmap(tam, 1.0, modo)), fImagen(qt.pixmap(tam, 1.0, modo))) << en << " " << modo;
                if (doble) {
                    EXPECT_EQ(fImagen(hecho.pixmap(tam, 2.0, modo)), fImagen(qt.pixmap(tam, 2.0, modo))) << en << " x2";
                }
            }
            QImage a(64, 64, QImage::Format_ARGB32_Premultiplied), b = a;
            a.fill(Qt::transparent);
            b.fill(Qt::transparent);
            {
                QPainter pa(&a), pb(&b);
                hecho.paint(&pa, QRect(QPoint(3, 2), tam), Qt::AlignCenter, QIcon::Disabled);
                qt.paint(&pb, QRect(QPoint(3, 2), tam), Qt::AlignCenter, QIcon::Disabled);
            }
            EXPECT_EQ(a, b) << en << " painted";
        }
    }
}

TEST(Iconos, LosDelEstiloSonLosDeQt) {
    pPrepararIconos();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_NE(fusion, nullptr);
    auto* estilo = dynamic_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(estilo, nullptr);
    if (estilo->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the platform style is not Fusion";
    for (QStyle::StandardPixmap cual :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton, QStyle::SP_DialogOkButton}) {
        for (Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption opcion;
            opcion.direction = dir;
            const QIcon hecho = QApplication::style()->standardIcon(cual, &opcion);
            const QIcon qt = fusion->standardIcon(cual, &opcion);
            EXPECT_EQ(hecho.availableSizes(), qt.availableSizes());
            const std::vector<int> lados = {5, 8, 10, 12, 16, 20, 22, 24, 32, 37, 48, 64};
            pIguales(hecho, qt, "standard " + std::to_string(cual) + (dir == Qt::RightToLeft ? " rtl" : ""), lados);
        }
    }
}

// The pictures the build took from the Adwaita theme show what Qt's own lookup in that
// theme shows at the sizes the program gives them (the tool bars' 16 and 20 pixels,
// menus, and those on a screen of twice the density); a name the theme lacks has none.
TEST(Iconos, LosDelTemaSonLosDeAdwaita) {
    pPrepararIconos();
    const QString antes = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    for (const char* nombre :
         {"document-new", "document-open", "document-save", "document-save-as", "document-print", "zoom-in",
          "zoom-out", "zoom-fit-best", "go-previous", "go-next", "edit-copy", "edit-find", "window-close",
          "accessories-calculator", "system-file-manager", "no-existe-en-ningun-tema"}) {
        const QIcon hecho = fIconoTema(QString::fromLatin1(nombre));
        const QIcon qt = QIcon::fromTheme(QString::fromLatin1(nombre));
        pIguales(hecho, qt, nombre, {5, 8, 12, 16, 20, 22, 24, 64}, {20, 24});
        // The tool bar shows an icon's first picture for its size straight away.
        if (!qt.isNull()) {
            EXPECT_EQ(fImagen(hecho.pixmap(20)).size(), QSize(20, 20)) << nombre;
        }
    }
    // The demand curves' value table, shown on a bar of 24 pixels: the theme has this one
    // at more sizes than the two the build takes, which are the theme's own.
    const QIcon hecho = fIconoTema(QStringLiteral("x-office-spreadsheet"));
    const QIcon qt = QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"));
    ASSERT_FALSE(qt.isNull());
    for (int lado : {24, 48})
        for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(fImagen(hecho.pixmap(lado, modo)), fImagen(qt.pixmap(lado, modo))) << lado << " " << modo;
    QIcon::setThemeName(antes);
}

class ArranqueSinPlugins : public PruebaApp {
protected:
    // The demonstration case opened in a main window connected as at start-up.
    void pAbrirComoAlArrancar(frmMain*& f) {
        ASSERT_NE(fAbrirDemostracion(carpeta / "cuenca", f,
                                     [](frmMain& m) {
                                         pConectarShell(m);
                                         pConectarArchivoEsquema();
                                     }),
                  nullptr);
    }
    void pCerrarComoAlSalir(frmMain* f) {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        gCarpetaModelos.clear();
        pCerrar(f);
    }
};

// The image plugins loaded so far, but the SVG one unless `conSvg`.
QStringList fPluginsDeImagen(bool conSvg = false) {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    QStringList r;
    if (!mapas.open(QIODevice::ReadOnly)) return r;
    for (const QByteArray& linea : mapas.readAll().split('\n')) {
        const qsizetype i = linea.indexOf("/imageformats/");
        if (i < 0) continue;
        const QString plugin = QString::fromUtf8(linea.mid(i + 14));
        if ((conSvg || plugin != QLatin1String("libqsvg.so")) && !r.contains(plugin)) r << plugin;
    }
    return r;
}

TEST_F(ArranqueSinPlugins, ArrancarNoCargaLosPluginsDeImagen) {
    if (!fPluginsDeImagen().isEmpty()) GTEST_SKIP() << "image plugins loaded by an earlier test in this process";
    const QStringList antes = fPluginsDeImagen(true);
    frmMain* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pAbrirComoAlArrancar(f));
    // Shown and painted whole, as at start-up.
    f->resize(600, 600);
    const QImage pintada = f->grab().toImage();
    ASSERT_FALSE(pintada.isNull());
    EXPECT_EQ(fPluginsDeImagen(true), antes);
    EXPECT_FALSE(f->fPanelGraficoConstruido());
    pCerrarComoAlSalir(f);
}

// The threads of Qt's shared pool alive in this process.
int fHilosDelPool() {
    int r = 0;
    const QDir tareas(QStringLiteral("/proc/self/task"));
    for (const QString& t : tareas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nombre(tareas.filePath(t + QStringLiteral("/comm")));
        if (nombre.open(QIODevice::ReadOnly) && nombre.readAll().trimmed() == "Thread (pooled)") ++r;
    }
    return r;
}

// Qt splits a tall fill (a vertical tool bar, a scroll bar) among the threads of its
// shared pool, one per core: starting them costs a start-up more than the fills gain.
TEST_F(ArranqueSinPlugins, PintarUsaUnSoloHiloDeAyuda) {
    if (fHilosDelPool() > 1) GTEST_SKIP() << "pool threads started by an earlier test in this process";
    frmMain* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pAbrirComoAlArrancar(f));
    f->resize(900, 900);
    ASSERT_FALSE(f->grab().toImage().isNull());
    // A plain picture as tall as the window, filled through the same rasteriser.
    QImage alta(60, 900, QImage::Format_ARGB32_Premultiplied);
    alta.fill(Qt::white);
    {
        QPainter p(&alta);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3));
        for (int x = 5; x < 60; x += 10) p.drawLine(QPointF(x, 0), QPointF(x + 0.5, 899));
    }
    EXPECT_LE(fHilosDelPool(), 1);
    pCerrarComoAlSalir(f);
}

}  // namespace
}  // namespace velk::prueba
