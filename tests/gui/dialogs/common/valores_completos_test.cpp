// Values with more decimals than their grid shows go through the element dialogs
// whole: every dialog of every class accepted unedited stores every value as it was
// (the saved files equal the save made before), and "Multiplicar" stores the exact
// products.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <set>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/modos.h"
#include "core/session/escribir_caso.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/caso_capacidad.h"

namespace velk::prueba {
namespace {

// Monthly values that show fewer decimals than they hold.
constexpr double kValores[] = {11.34, 0.123456, 1234.5678};

double fValorMes(int m) { return kValores[m % 3]; }

// The monthly tables of every class given values with more decimals than shown.
void pValoresConMasDecimales() {
    const int p = gPeriodosAnio;
    for (long k = 1; k <= gNumEmbalses; ++k) {
        tEmbalse& e = gEmbalses[k];
        for (int m = 1; m <= p; ++m) {
            e.volMaxMes[m] = 1234.5678;
            e.volObjetivoMes[m] = 11.34;
            e.volMinMes[m] = 0.123456;
            e.evaporacionMes[m] = fValorMes(m);
        }
        e.volInicial = 11.34;
    }
    auto conductos = [p](auto& tabla, long n) {
        for (long k = 1; k <= n; ++k)
            for (int m = 1; m <= p; ++m) {
                tabla[k].volMaxMes[m] = 1234.5678;
                tabla[k].volMinMes[m] = 0.123456;
            }
    };
    conductos(gCondu1, gNumCondu1);
    conductos(gCondu2, gNumCondu2);
    conductos(gCondu3, gNumCondu3);
    conductos(gCondu4, gNumCondu4);
    // Conduits with a hydraulic table: ten points (the dialog shows ten, the last
    // repeated) and no elevation at an end that lies at a reservoir.
    auto tablas = [](auto& tabla, long n) {
        auto enEmbalse = [](std::int16_t nudo) {
            for (long e = 1; e <= gNumEmbalses; ++e)
                if (nudo != 0 && gEmbalses[e].nudo == nudo) return true;
            return false;
        };
        for (long k = 1; k <= n; ++k) {
            auto& r = tabla[k];
            r.numPuntos = kMaxPuntosCondu;
            for (int q = 1; q <= kMaxPuntosCondu; ++q) {
                r.tablaCotaVolumen[q][1] = 1.234567 * q;
                r.tablaCotaVolumen[q][2] = 11.34 * q;
            }
            if (r.embalseInicial != 0 || enEmbalse(r.nudoInicial)) {
                r.cotaInicial = 0;
                if (r.embalseInicial == 0) r.embalseInicial = 1;
            }
            if (r.embalseFinal != 0 || enEmbalse(r.nudoFinal)) {
                r.cotaFinal = 0;
                if (r.embalseFinal == 0) r.embalseFinal = 1;
            }
        }
    };
    tablas(gCondu4, gNumCondu4);
    tablas(gCondu5, gNumCondu5);
    for (long k = 1; k <= gNumUsos; ++k) {
        tUso& u = gUsos[k];
        // In optimisation the monthly shares, which add up to 100, are kept.
        if (gModo == "Opti") {
            u.volAnualOpt = 1234.5678;
            for (int m = 1; m <= p; ++m) u.volMes[m] = u.volAnualOpt / p;
        } else {
            for (int m = 1; m <= p; ++m) u.volMes[m] = fValorMes(m);
        }
        for (long t = 1; t <= u.numTomas && t <= kMaxTomasUso; ++t) {
            u.tomas[t].volAnual = 100000;
            for (int m = 1; m <= p; ++m) u.tomas[t].volMes[m] = fValorMes(m + 1);
        }
    }
    pListarTomas();
    for (long k = 1; k <= gNumCentrales; ++k) {
        gCentrales[k].volMaxMes = 2000;
        for (int m = 1; m <= p; ++m) gCentrales[k].volObjetivoMes[m] = fValorMes(m);
    }
}

class ValoresCompletos : public PruebaDialogos {
protected:
    // Opens drawn element i and accepts its dialog unedited; answers the dialog's
    // name, marked when its "Aceptar" was refused (the dialog is then cancelled).
    static std::string fAceptarSinCambios(std::int16_t tipo, long i) {
        pSeleccionar(tipo, i);
        std::string nombre;
        QTimer::singleShot(0, [&nombre] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            nombre = w->objectName().toStdString();
            if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
            if (w->isVisible()) {
                nombre += " refused";
                if (auto* c = w->findChild<QPushButton*>("CBcancelar")) c->click();
            }
        });
        fEditarSeleccion();
        QCoreApplication::processEvents();
        return nombre;
    }
    // Gives the open case's tables the values, saves, opens it again and saves once
    // more; then accepts every element's dialog unedited and saves: the files must
    // not change. Answers the dialogs opened.
    std::set<std::string> pRonda(const std::filesystem::path& caso, const std::string& esquema) {
        pValoresConMasDecimales();
        EXPECT_TRUE(fEscribirArchivosCaso().exito);
        EXPECT_TRUE(fAbrirCaso((caso / esquema).string()).exito);
        EXPECT_TRUE(fEscribirArchivosCaso().exito);
        const auto antes = fArchivosDeCarpeta(caso);
        std::set<std::string> abiertos;
        for (long i = 1; i <= gNumNudosDibujo; ++i) abiertos.insert(fAceptarSinCambios(2, i));
        for (long i = 1; i <= gNumLineasDibujo; ++i) abiertos.insert(fAceptarSinCambios(1, i));
        EXPECT_TRUE(fEscribirArchivosCaso().exito);
        const auto despues = fArchivosDeCarpeta(caso);
        EXPECT_EQ(despues.size(), antes.size());
        for (const auto& [nombre, bytes] : antes) EXPECT_TRUE(despues.at(nombre) == bytes) << nombre;
        abiertos.erase("");
        return abiertos;
    }
};

TEST_F(ValoresCompletos, CadaDialogoDeSimulacionAceptadoSinCambiosNoCambiaLosArchivos) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto abiertos = pRonda(carpetaCaso, "Capacidad.rhs");
    EXPECT_EQ(abiertos, (std::set<std::string>{"frmAcuifero", "frmAporta", "frmBombeo", "frmCentral", "frmCondu",
                                               "frmEmbalse", "frmNudo", "frmRecarga", "frmRetorno", "frmToma",
                                               "frmUso"}));
}

TEST_F(ValoresCompletos, CadaDialogoDeOptimizacionAceptadoSinCambiosNoCambiaLosArchivos) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    ASSERT_EQ(gModo, "Opti");
    const auto abiertos = pRonda(caso, "Cuenca.rho");
    for (const char* d : {"frmEmbalse", "frmCondu", "frmUso", "frmNudo"}) EXPECT_TRUE(abiertos.contains(d)) << d;
    for (const auto& d : abiertos) EXPECT_EQ(d.find("refused"), std::string::npos) << d;
}

TEST_F(ValoresCompletos, MultiplicarGuardaLosProductosExactos) {
    const auto caso = fAbrirDemostracion();
    ASSERT_GE(gNumUsos, 1);
    long dibujado = 0;
    for (long i = 1; i <= gNumNudosDibujo && dibujado == 0; ++i)
        if (gClaseNudo[i] == 5 && gNroNudoEnClase[i] == 1) dibujado = i;
    ASSERT_GT(dibujado, 0);

    // In Spanish the factor is typed with a comma, in English with a point.
    for (std::int16_t idioma : {1, 2}) {
        gIdioma = idioma;
        for (int m = 1; m <= gPeriodosAnio; ++m) gUsos[1].volMes[m] = 1.23 + m * 1.11;
        gUsos[1].volMes[3] = 11.88;
        const tMeses antes = gUsos[1].volMes;
        pSeleccionar(2, dibujado);
        const std::string foto = (carpeta / ("multiplicar-" + std::to_string(idioma))).string();
        QTimer::singleShot(0, [idioma, foto] {
            frmUso& d = fFrmUso();
            auto* factor = d.findChild<QLineEdit*>("TBmultiplicador");
            ASSERT_NE(factor, nullptr);
            factor->setText(idioma == 1 ? "1,5" : "1.5");
            if (auto* pestanas = d.findChild<QTabWidget*>()) pestanas->setCurrentIndex(1);
            d.grab().save(QString::fromStdString(foto + "-antes.png"));
            d.findChild<QPushButton*>("Cmultiplicar")->click();
            d.grab().save(QString::fromStdString(foto + "-despues.png"));
            // The grid shows what it showed; the cell keeps the product.
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            EXPECT_EQ(g->TextMatrix(1, 2), "17.8");
            EXPECT_EQ(g->ValueMatrix(1, 2), 11.88 * 1.5);
            d.CBaceptar->click();
        });
        ASSERT_TRUE(fEditarSeleccion());
        for (int m = 1; m <= gPeriodosAnio; ++m) EXPECT_EQ(gUsos[1].volMes[m], antes[m] * 1.5) << m;
    }
    gIdioma = 1;

    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    EXPECT_DOUBLE_EQ(gUsos[1].volMes[3], 17.82);
}

}  // namespace
}  // namespace velk::prueba
