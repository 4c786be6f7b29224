// The desktop's opener of addresses: its exit status tells whether a browser took
// the address.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <filesystem>

#include "core/base/archivos.h"
#include "gui/app/lanzador_qt.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

using LanzadorDeDirecciones = PruebaVelk;

TEST_F(LanzadorDeDirecciones, UnAbridorQueFallaOQueFaltaLlamaAlAviso) {
    struct Caso {
        const char* abridor;
        const char* guion;  // empty: no such program
        bool falla;
    } casos[] = {
        {"sin-navegador", "#!/bin/sh\nexit 3\n", true},
        {"con-navegador", "#!/bin/sh\nexit 0\n", false},
        {"no-existe", "", true},
    };
    for (const Caso& c : casos) {
        const auto ruta = carpeta / c.abridor;
        if (*c.guion) {
            ASSERT_TRUE(fEscribirBytes(ruta.string(), c.guion));
            std::filesystem::permissions(ruta, std::filesystem::perms::owner_all);
        }
        LanzadorQt lanzador;
        lanzador.abridor = QString::fromStdString(ruta.string());
        bool avisado = false;
        EXPECT_TRUE(lanzador.fAbrirDireccion("https://velk.example.org/", [&avisado] { avisado = true; }));
        // The opener runs on; its end is seen when its process goes away.
        const auto procesos = QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(procesos.size(), 1) << c.abridor;
        QEventLoop espera;
        QObject::connect(procesos.front(), &QObject::destroyed, &espera, &QEventLoop::quit);
        QTimer::singleShot(30000, &espera, &QEventLoop::quit);  // a guard only: the process ends at once
        espera.exec();
        EXPECT_EQ(avisado, c.falla) << c.abridor;
    }
}

}  // namespace
}  // namespace velk::prueba
