// The scheme window's Excel and ArcView commands, the uses update and the main
// window's ArcView import, with the questions answered by script.

#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/exchange/leer_shp.h"
#include "core/runs/resultados.h"
#include "core/session/caso_demostracion.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/exchange/exportar_datos.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/exchange/prueba_exportacion.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class PruebaExportarDatos : public PruebaExportacion {};

TEST_F(PruebaExportarDatos, ExcelYArcView) {
    frmOrugc* e = fAbrirDemostracion();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->mnuExportarExcel->isEnabled());
    e->mnuExportarExcel->trigger();
    EXPECT_TRUE(fs::exists(caso + "Cuenca.rhs.xlsx"));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Archivo Excel creado en la carpeta de trabajo !");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Operación finalizada");

    // ArcView: Cancel writes nothing; OK writes the layers and confirms.
    interaccion.pLimpiar();
    ASSERT_TRUE(e->mnuExportarAV->isEnabled());
    interaccion.respuestas.push_back(Respuesta::Cancelar);
    e->mnuExportarAV->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "¿ Exportar en Oru en formato AV3.X, en una subcarpeta 'AV3' ?");
    EXPECT_FALSE(fs::exists(caso + "AV3"));
    interaccion.pLimpiar();
    e->mnuExportarAV->trigger();
    EXPECT_TRUE(fs::exists(caso + "AV3/nudos.shp"));
    EXPECT_TRUE(fs::exists(caso + "AV3/embalses.dbf"));
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[1].texto, "¡ Las capas se crearon exitosamente !");

    // The workbook that cannot be replaced: named, no confirmation.
    interaccion.pLimpiar();
    fs::remove(caso + "Cuenca.rhs.xlsx");
    fs::create_directories(caso + "Cuenca.rhs.xlsx/x");
    e->mnuExportarExcel->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Error abriendo el archivo " + caso + "Cuenca.rhs.xlsx");

    // The node layer read from the case folder by the main window's hidden entry.
    interaccion.pLimpiar();
    EXPECT_FALSE(f->mnuImportarAV->isVisible());
    f->mnuImportarAV->trigger();
    EXPECT_EQ(interaccion.mostrados.size(), 1u);  // "nudos" is in "AV3", not in the case folder
    fs::copy(caso + "AV3/nudos.shp", caso + "nudos.shp");
    fs::copy(caso + "AV3/nudos.shx", caso + "nudos.shx");
    fs::copy(caso + "AV3/nudos.dbf", caso + "nudos.dbf");
    interaccion.pLimpiar();
    f->mnuImportarAV->trigger();
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gCapaLeida.entradas.size(), static_cast<std::size_t>(gNumNudos + gNumNudosFinales));
}

TEST_F(PruebaExportarDatos, ActualizarUsos) {
    frmOrugc* e = fAbrirDemostracion();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->mnuExportarAVact->isEnabled());
    EXPECT_FALSE(e->mnuImportarAV->isEnabled());
    // No results yet: the demand layer gets its result fields, all missing.
    pExportarAVact();
    EXPECT_TRUE(gAVconResultadosUsos);
    std::string dbf;
    ASSERT_TRUE(fLeerBytes(caso + "AV3/usos.dbf", dbf));
    EXPECT_EQ(static_cast<unsigned char>(dbf[8]) + 256 * static_cast<unsigned char>(dbf[9]), 32 * 40 + 33);
    EXPECT_FALSE(fs::exists(caso + "AV3/condu1.shp"));
}

}  // namespace
}  // namespace velk::prueba
