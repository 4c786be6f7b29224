// The no-edit round trip through the dialogs: on the demonstration case every
// registered element dialog is opened on every element and accepted unchanged; the
// saved files equal a save made without the dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/case/caso.h"
#include "core/case/dibujo.h"
#include "core/scheme/comandos.h"
#include "core/scheme/elementos.h"
#include "gui/dialogs/dialogos_elementos.h"
#include "gui/dialogs/nodes/frmNudo.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

std::map<std::string, std::string> fArchivos(const std::filesystem::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        r[e.path().filename().string()] = s.str();
    }
    return r;
}

class RondaDialogos : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pConectarDialogosElementos();
    }
    void TearDown() override {
        delete &fFrmNudo();
        pRegistrarDialogoElemento(2, 10, 1, {});
        pRegistrarDialogoEdicion(2, 10, 1, {});
        PruebaVelk::TearDown();
    }
};

TEST_F(RondaDialogos, AceptarSinCambiosGuardaLosMismosArchivos) {
    const auto caso = carpeta / "cuenca";
    std::filesystem::copy(fRutaFuente("samples/cuenca-demostracion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    ASSERT_TRUE(fGuardarCaso().exito);
    const auto antes = fArchivos(caso);

    int aceptados = 0;
    auto abrir = [&aceptados](std::int16_t tipo, long i) {
        pSeleccionar(tipo, i);
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
        });
        if (fEditarSeleccion()) ++aceptados;
        QCoreApplication::processEvents();
    };
    for (long i = 1; i <= gNumNudosDibujo; ++i) abrir(2, i);
    for (long i = 1; i <= gNumLineasDibujo; ++i) abrir(1, i);
    // At least the three plain nodes have their dialog.
    EXPECT_GE(aceptados, 3);

    ASSERT_TRUE(fGuardarCaso().exito);
    EXPECT_EQ(fArchivos(caso), antes);
}

}  // namespace
}  // namespace velk::prueba
