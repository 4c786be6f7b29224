// A choice only looked at stores nothing: in every element dialog of every element,
// in both case modes, every list, option and check box that the dialog shows (on each
// of its tabs) is set to every other entry and back to its own, and "Aceptar" then
// stores what the element held: the saved files equal the save made before.
// The choices are found by walking the dialogs' widgets, not from a list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <map>
#include <set>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/modos.h"
#include "core/session/escribir_caso.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/caso_capacidad.h"
#include "support/elecciones_qt.h"

namespace velk::prueba {
namespace {

// The element's own choices that lead elsewhere: the element shown, the calculators'
// variables (stored nowhere).
bool fOmitida(const QWidget* w) {
    const QString n = w->objectName();
    return n == "CBnombre" || n == "cbVariable";
}

// What a walk found and visited in one dialog.
struct Cuenta {
    int halladas = 0;     // choices found before each tab's walk
    int recorridas = 0;   // choices the walk visited
    int propias = 0;      // found, other than the frame's "Visible" flag
    int posibles = 0;     // choice controls the dialog holds besides it, shown or not
};

// The choice controls of `w` besides the frame's "Visible" flag and the omitted ones,
// shown or hidden.
int fControlesDeEleccion(const QWidget* w) {
    int n = 0;
    const auto contar = [&n](const auto& lista) {
        for (const QWidget* c : lista)
            if (!fOmitida(c) && c->objectName() != "ChBnombre") ++n;
    };
    contar(w->findChildren<QComboBox*>());
    contar(w->findChildren<QRadioButton*>());
    contar(w->findChildren<QCheckBox*>());
    return n;
}

class EleccionesDevueltas : public PruebaDialogos {
protected:
    // Opens drawn element i, walks its choices on each tab and accepts; answers the
    // dialog's name, marked when its "Aceptar" was refused (then cancelled).
    static std::string fRecorrer(std::int16_t tipo, long i, std::string& recorridas, Cuenta& cuenta) {
        pSeleccionar(tipo, i);
        std::string nombre;
        QTimer::singleShot(0, [&nombre, &recorridas, &cuenta] {
            QPointer<QWidget> w = QApplication::activeModalWidget();
            if (!w) return;
            nombre = w->objectName().toStdString();
            cuenta.posibles = fControlesDeEleccion(w);
            const auto sinMarco = [](const QWidget* c) { return fOmitida(c) || c->objectName() == "ChBnombre"; };
            const auto pagina = [&] {
                cuenta.halladas += fContarElecciones(w, fOmitida);
                cuenta.propias += fContarElecciones(w, sinMarco);
                cuenta.recorridas += fRecorrerElecciones(w, recorridas, fOmitida);
            };
            auto pestanas = w->findChildren<QTabWidget*>();
            if (pestanas.isEmpty()) {
                pagina();
            } else {
                for (QTabWidget* t : pestanas) {
                    const int propia = t->currentIndex();
                    for (int p = 0; p < t->count(); ++p) {
                        if (!t->isTabEnabled(p)) continue;
                        t->setCurrentIndex(p);
                        pagina();
                    }
                    t->setCurrentIndex(propia);
                }
            }
            if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
            if (w && w->isVisible()) {
                nombre += " refused";
                if (auto* c = w->findChild<QPushButton*>("CBcancelar")) c->click();
            }
        });
        fEditarSeleccion();
        QCoreApplication::processEvents();
        return nombre;
    }
    // Every element's dialog walked and accepted, the case saved after each: the files
    // stay as they were. Each walk visits every choice it found, and each dialog shows
    // some choice; with `propias`, each that holds choices of its own besides the
    // label's flag shows some of them on some element (an optimisation case's dialogs
    // hide some whole). Answers the dialogs opened.
    std::set<std::string> pRonda(const std::filesystem::path& caso, bool propias) {
        EXPECT_TRUE(fEscribirArchivosCaso().exito);
        const auto antes = fArchivosDeCarpeta(caso);
        std::set<std::string> abiertos;
        std::map<std::string, Cuenta> porDialogo;
        auto antes2 = antes;
        auto uno = [&](std::int16_t tipo, long i) {
            std::string recorridas;
            Cuenta cuenta;
            const std::string nombre = fRecorrer(tipo, i, recorridas, cuenta);
            if (nombre.empty()) return;
            abiertos.insert(nombre);
            Cuenta& total = porDialogo[nombre];
            total.halladas += cuenta.halladas;
            total.recorridas += cuenta.recorridas;
            total.propias += cuenta.propias;
            total.posibles = std::max(total.posibles, cuenta.posibles);
            EXPECT_EQ(cuenta.recorridas, cuenta.halladas)
                << nombre << " of drawn " << (tipo == 1 ? "line " : "node ") << i << ": choices walked" << recorridas;
            EXPECT_EQ(nombre.find("refused"), std::string::npos) << nombre << " " << i;
            EXPECT_TRUE(fEscribirArchivosCaso().exito);
            const auto despues = fArchivosDeCarpeta(caso);
            for (const auto& [archivo, bytes] : antes2)
                EXPECT_TRUE(despues.contains(archivo) && despues.at(archivo) == bytes)
                    << archivo << " changed by " << nombre << " of drawn " << (tipo == 1 ? "line " : "node ") << i
                    << " (choices" << recorridas << ")"
                    << (despues.contains(archivo) ? fPrimeraDiferencia(bytes, despues.at(archivo)) : "");
            antes2 = despues;
        };
        for (long i = 1; i <= gNumNudosDibujo; ++i) uno(2, i);
        for (long i = 1; i <= gNumLineasDibujo; ++i) uno(1, i);
        for (const auto& [nombre, c] : porDialogo) {
            EXPECT_GT(c.halladas, 0) << nombre << " showed no choice on any element";
            if (propias && c.posibles > 0) {
                EXPECT_GT(c.propias, 0) << nombre << " showed none of its own choices on any element";
            }
        }
        return abiertos;
    }
};

TEST_F(EleccionesDevueltas, SimulacionCadaEleccionDevueltaNoCambiaNada) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    // An end of a conduit at a reservoir has no elevation of its own, and the hydraulic
    // table has its ten points: its dialog shows and stores them so, choices or not.
    auto sinCotaEnEmbalse = [](auto& tabla, long n) {
        for (long k = 1; k <= n; ++k) {
            tabla[k].numPuntos = kMaxPuntosCondu;
            for (int q = 1; q <= kMaxPuntosCondu; ++q) {
                tabla[k].tablaCotaVolumen[q][1] = 1.5 * q;
                tabla[k].tablaCotaVolumen[q][2] = 11.25 * q;
            }
            for (long e = 1; e <= gNumEmbalses; ++e) {
                if (tabla[k].embalseInicial != 0 || gEmbalses[e].nudo == tabla[k].nudoInicial) tabla[k].cotaInicial = 0;
                if (tabla[k].embalseFinal != 0 || gEmbalses[e].nudo == tabla[k].nudoFinal) tabla[k].cotaFinal = 0;
            }
        }
    };
    sinCotaEnEmbalse(gCondu4, gNumCondu4);
    sinCotaEnEmbalse(gCondu5, gNumCondu5);
    const auto abiertos = pRonda(carpetaCaso, true);
    for (const char* d : {"frmAcuifero", "frmCondu", "frmEmbalse", "frmUso", "frmToma"})
        EXPECT_TRUE(abiertos.contains(d)) << d;
}

TEST_F(EleccionesDevueltas, OptimizacionCadaEleccionDevueltaNoCambiaNada) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    ASSERT_EQ(gModo, "Opti");
    const auto abiertos = pRonda(caso, false);
    for (const char* d : {"frmCondu", "frmEmbalse", "frmUso"}) EXPECT_TRUE(abiertos.contains(d)) << d;
}

}  // namespace
}  // namespace velk::prueba
