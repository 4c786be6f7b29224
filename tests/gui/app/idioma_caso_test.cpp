// The language a planner sees is one at every moment: the check mark of both
// language menus, the texts of every window and the rule by which typed numbers are
// read all follow it, whether it was chosen from a menu or came with the case just
// opened.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "gui/app/abrir.h"
#include "gui/app/frmPaths.h"
#include "gui/app/prueba_app.h"
#include "gui/base/rotulos.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

QString fTId(int id) { return QString::fromStdString(fTextoId(id)); }

class IdiomaDelCaso : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        pCopiarCasoDemostracion(carpeta / "cuenca");
        f = fIniciar("", [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        PruebaApp::TearDown();
    }
    frmOrugc* fAbrir() {
        interaccion.archivos.push_back((carpeta / "cuenca" / "Cuenca.rhs").string());
        f->mnuArchAbrir->trigger();
        return dynamic_cast<frmOrugc*>(gFrmOrugc);
    }
    // Everything the planner sees speaks language `idioma`.
    void pComprobarIdioma(int idioma, frmOrugc* e, const std::string& paso) {
        SCOPED_TRACE(paso);
        EXPECT_EQ(gIdioma, idioma);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(f->mnuHerrIdioma[i]->isChecked(), i == idioma) << "main " << i;
        EXPECT_EQ(fIdiomaMarcado(f->mnuHerrIdiomas), idioma);
        EXPECT_TRUE(f->windowTitle().startsWith(fTId(idioma * 10000 + 100))) << f->windowTitle().toStdString();
        EXPECT_EQ(f->mnuAyuda->title(), fTId(idioma * 10000 + 500));
        if (e) {
            for (int i = 1; i <= 5; ++i) EXPECT_EQ(e->mnuHerrIdioma[i]->isChecked(), i == idioma) << "scheme " << i;
            EXPECT_EQ(e->mnuArchivo->title(), fTId(idioma * 10000 + 101));
            EXPECT_EQ(e->mnuHerr->title(), fTId(idioma * 10000 + 150));
        }
        // A dialog opened now.
        frmPaths& paths = f->fFrmPaths();
        paths.show();
        EXPECT_EQ(paths.CBaceptar->text(), fTId(idioma * 10000 + 3));
        paths.hide();
        // The typed-number rule: "1,234.5" is a grouped English number, and two
        // separators in Spanish.
        EXPECT_EQ(fComaDecimal(), idioma != 2);
        if (idioma == 2)
            EXPECT_EQ(fNumeroTecleado("1,234.5"), std::optional<double>(1234.5));
        else
            EXPECT_EQ(fNumeroTecleado("1,234.5"), std::nullopt);
        EXPECT_EQ(fNumeroTecleado("2,5"), idioma == 2 ? std::nullopt : std::optional<double>(2.5));
    }
    frmMain* f = nullptr;
};

// English chosen with no case open, then the demonstration case (saved in Spanish)
// opened: the case's language is the one in force, and everything follows it; a
// switch from the scheme window, a close and a second opening keep them together.
TEST_F(IdiomaDelCaso, LaMarcaLosTextosYLosNumerosSiguenAlIdiomaDelCaso) {
    pComprobarIdioma(1, nullptr, "start");
    f->mnuHerrIdioma[2]->trigger();
    pComprobarIdioma(2, nullptr, "english with no case");

    frmOrugc* e = fAbrir();
    ASSERT_NE(e, nullptr);
    pComprobarIdioma(1, e, "case opened");

    e->mnuHerrIdioma[2]->trigger();
    pComprobarIdioma(2, e, "english from the scheme window");
    e->mnuHerrIdioma[3]->trigger();
    pComprobarIdioma(3, e, "portuguese from the scheme window");

    ASSERT_TRUE(e->fCerrar());
    pComprobarIdioma(3, nullptr, "case closed");

    e = fAbrir();
    ASSERT_NE(e, nullptr);
    pComprobarIdioma(1, e, "opened again");
}

}  // namespace
}  // namespace velk::prueba
