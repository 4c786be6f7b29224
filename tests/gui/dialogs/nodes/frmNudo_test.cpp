// The plain node dialog at the scheme window's dispatch point.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <fstream>
#include <map>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "core/scheme/trazado.h"
#include "core/session/guardar_caso.h"
#include "gui/dialogs/common/prueba_dialogos.h"

namespace velk::prueba {
namespace {

class PruebaFrmNudo : public PruebaDialogos {
protected:
    void pAbrirDemostracion() { fAbrirDemostracion(); }
    // The drawn node of network number m.
    static long fDibujado(std::int16_t m) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gClaseNudo[k] == 10 && gNroNudoEnClase[k] == m) return k;
        return 0;
    }
    // Opens drawn node k through the dispatch point, running `accion` inside.
    bool fEditar(long k, std::function<void()> accion) {
        pSeleccionar(2, k);
        QTimer::singleShot(0, &fFrmNudo(), std::move(accion));
        return fEditarSeleccion();
    }
    long fColocar(std::function<void()> accion) {
        gModoDialogo = "Agregar";
        QTimer::singleShot(0, &fFrmNudo(), std::move(accion));
        return fColocarNudo(100, 100, 10, 1, OpcionesNuevoElemento{});
    }
    frmNudo& d() { return fFrmNudo(); }
    void pGuardar() {
        ServiciosGuardar sv = fServiciosGuardar();
        ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    }
    static long fDibujadoDeNombre(const std::string& nombre) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gClaseNudo[k] == 10 && gEtiqNudoTexto[k] == nombre) return k;
        return 0;
    }
    // Every plain and final node's dialog shows that node: its name, its network
    // number, its kind and its label's flag; then "Cancelar", or "Aceptar" untouched,
    // which leaves its kind and flag as they were.
    void pCadaNudoMuestraElSuyo(const std::string& cuando, bool aceptar = false) {
        int vistos = 0;
        for (long k = 1; k <= gNumNudosDibujo; ++k) {
            if (gClaseNudo[k] != 10) continue;
            const std::int16_t m = gNroNudoEnClase[k];
            const std::int16_t tipo = gTipoNudoRed(0, m), variante = gTipoNudoRed(1, m);
            const std::int16_t visible = gEtiqNudoVisible[k];
            if (tipo == 2) continue;
            ++vistos;
            EXPECT_EQ(fEditar(k,
                              [&, k, m, tipo, variante, visible] {
                                  EXPECT_EQ(d().CBnombre->currentText().toStdString(), gEtiqNudoTexto[k])
                                      << cuando << " " << k;
                                  EXPECT_EQ(d().lNum->text().toInt(), m) << cuando << " " << k;
                                  EXPECT_EQ(d().OBazud[2]->isChecked(), tipo == 4) << cuando << " " << k;
                                  EXPECT_EQ(d().OBazud[1]->isChecked(), tipo != 4 && variante == 1)
                                      << cuando << " " << k;
                                  EXPECT_EQ(d().ChBnombre->isChecked(), visible != 0) << cuando << " " << k;
                                  EXPECT_EQ(gNroElemActual, k) << cuando;
                                  (aceptar ? d().CBaceptar : d().CBcancelar)->click();
                              }),
                      aceptar);
            EXPECT_EQ(gTipoNudoRed(0, m), tipo) << cuando << " " << gEtiqNudoTexto[k];
            // A final node's drawing variant is the kind's (no file keeps it).
            if (tipo != 4) {
                EXPECT_EQ(gTipoNudoRed(1, m), variante) << cuando << " " << gEtiqNudoTexto[k];
            }
            EXPECT_EQ(gEtiqNudoVisible[k], visible) << cuando << " " << gEtiqNudoTexto[k];
        }
        EXPECT_EQ(vistos, fNudosDelDialogo()) << cuando;
    }
};

TEST_F(PruebaFrmNudo, ElTercerNudoMuestraSuNumeroDeRed) {
    pAbrirDemostracion();
    // Network nodes: two reservoirs, then three plain nodes.
    const long k = fDibujado(5);
    ASSERT_GT(k, 0);
    EXPECT_FALSE(fEditar(k, [this] {
        EXPECT_EQ(d().CBnombre->count(), 3);
        EXPECT_EQ(d().CBnombre->currentIndex(), 2);
        EXPECT_EQ(d().CBnombre->currentText(), "Desembocadura");
        EXPECT_EQ(d().lNum->text(), "5");
        EXPECT_FALSE(d().TBnombre->isVisible());
        EXPECT_TRUE(d().OBazud[fEsNudoFinal(5) ? 2 : 0]->isChecked());
        // Another entry: its node, its network number.
        d().CBnombre_Click(0);
        EXPECT_EQ(d().lNum->text(), "3");
        EXPECT_EQ(gNroElemActual, fDibujado(3));
        d().CBcancelar->click();
    }));
}

TEST_F(PruebaFrmNudo, UnNudoNuevoCanceladoNoQueda) {
    pAbrirDemostracion();
    const auto nudos = gNumNudosDibujo;
    const auto plain = gNumNudos;
    EXPECT_EQ(fColocar([this] {
                  EXPECT_TRUE(d().TBnombre->isVisible());
                  const std::string numero = std::to_string(gNumNudosPorClase[10] - gNumNudosFinales);
                  EXPECT_EQ(d().TBnombre->text().toStdString(), fTexto(1022) + " " + numero);
                  EXPECT_EQ(d().lNum->text().toStdString(), numero);
                  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                  QApplication::sendEvent(&d(), &esc);
              }),
              0);
    EXPECT_EQ(gNumNudosDibujo, nudos);
    EXPECT_EQ(gNumNudos, plain);
    EXPECT_EQ(gModificado, 0);
}

TEST_F(PruebaFrmNudo, UnAzudNuevoSeVuelveAAbrirConSusValores) {
    pAbrirDemostracion();
    const auto plain = gNumNudos;
    const long k = fColocar([this] {
        d().TBnombre->setText("Azud nuevo");
        d().OBazud[1]->setChecked(true);
        d().CBaceptar->click();
    });
    ASSERT_GT(k, 0);
    const std::int16_t m = gNroNudoEnClase[k];
    EXPECT_EQ(gTipoNudoRed(1, m), 1);
    EXPECT_EQ(gNumNudos, plain + 1);
    EXPECT_EQ(gNombresNudos[gNumNudos + gNumNudosFinales], "Azud nuevo");
    EXPECT_EQ(gEtiqNudoTexto[k], "Azud nuevo");
    EXPECT_EQ(gModificado, -1);
    // The option went back to "nudo" for the next new node.
    EXPECT_TRUE(d().OBazud[0]->isChecked());

    EXPECT_TRUE(fEditar(k, [this, m] {
        EXPECT_EQ(d().CBnombre->currentText(), "Azud nuevo");
        EXPECT_EQ(d().lNum->text().toInt(), m);
        EXPECT_TRUE(d().OBazud[1]->isChecked());
        d().CBnombre->setEditText("Azud de abajo");
        d().OBazud[2]->setChecked(true);
        d().CBaceptar->click();
    }));
    EXPECT_EQ(gEtiqNudoTexto[k], "Azud de abajo");
    EXPECT_EQ(gNombresNudosModelo[m], "Azud de abajo");
    EXPECT_EQ(gTipoNudoRed(0, m), 4);
}

TEST_F(PruebaFrmNudo, EnUnCasoDeOptimizacion) {
    pAbrirDemostracion();
    gModo = "Opti";
    const long k = fColocar([this] {
        d().TBnombre->setText("Azud opti");
        d().OBazud[1]->setChecked(true);
        d().CBaceptar->click();
    });
    ASSERT_GT(k, 0);
    const std::int16_t m = gNroNudoEnClase[k];
    EXPECT_EQ(gTipoNudoRed(0, m), 1);
    EXPECT_EQ(gTipoNudoRed(1, m), 1);
    EXPECT_EQ(gNumNudos, 4);
    EXPECT_EQ(gNombresNudosModelo[m], "Azud opti");
    EXPECT_TRUE(fEditar(k, [this, m] {
        EXPECT_EQ(d().CBnombre->currentText(), "Azud opti");
        EXPECT_EQ(d().lNum->text().toInt(), m);
        EXPECT_TRUE(d().OBazud[1]->isChecked());
        d().CBnombre->setEditText("Azud renombrado");
        d().CBaceptar->click();
    }));
    EXPECT_EQ(gEtiqNudoTexto[k], "Azud renombrado");
    EXPECT_EQ(gNombresNudos[4], "Azud renombrado");
    EXPECT_EQ(gTipoNudoRed(1, m), 1);
}

TEST_F(PruebaFrmNudo, SinPreguntarSeCreaComoNudo) {
    pAbrirDemostracion();
    gModoDialogo = "Agregar";
    OpcionesNuevoElemento op;
    op.preguntarAntesDeNudo = false;
    const auto plain = gNumNudos;
    const long k = fColocarNudo(100, 100, 10, 1, op);
    ASSERT_GT(k, 0);
    EXPECT_EQ(gNumNudos, plain + 1);
    EXPECT_EQ(gTipoNudoRed(0, gNroNudoEnClase[k]), 1);
    EXPECT_EQ(gEtiqNudoVisible[k], 0);
    EXPECT_FALSE(d().isVisible());
}

TEST_F(PruebaFrmNudo, HablaLosTresIdiomas) {
    pAbrirDemostracion();
    for (std::int16_t idioma : {2, 3, 1}) {
        gIdioma = idioma;
        EXPECT_FALSE(fEditar(fDibujado(3), [this, idioma] {
            EXPECT_EQ(d().windowTitle().toStdString(), "  " + fTextoId(idioma * 10000 + 1020));
            EXPECT_EQ(d().OBazud[2]->text().toStdString(), fTextoId(idioma * 10000 + 1024));
            EXPECT_EQ(d().CBcancelar->text().toStdString(), fTextoId(idioma * 10000 + 4));
            d().CBcancelar->click();
        }));
    }
}

// The demonstration case: "Confluencia" made a final node and saved, then a plain
// node again; the dialog of every other node, accepted untouched, shows and keeps its
// own kind and label flag ("Desembocadura" stays a final node through the save).
TEST_F(PruebaFrmNudo, TrasCambiarElTipoCadaNudoMuestraYGuardaElSuyo) {
    const auto caso = fAbrirDemostracion();
    const auto elegir = [this](const std::string& nombre, int opcion) {
        EXPECT_TRUE(fEditar(fDibujadoDeNombre(nombre), [this, opcion] {
            d().OBazud[opcion]->click();
            d().CBaceptar->click();
        })) << nombre;
    };
    elegir("Confluencia", 2);
    pCadaNudoMuestraElSuyo("made final");
    pGuardar();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    elegir("Confluencia", 0);
    EXPECT_TRUE(fEditar(fDibujadoDeNombre("Azud de la Vega"), [this] { d().CBaceptar->click(); }));
    pCadaNudoMuestraElSuyo("made plain again", true);
    pGuardar();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    EXPECT_EQ(gTipoNudoRed(0, gNroNudoEnClase[fDibujadoDeNombre("Desembocadura")]), 4);
    EXPECT_EQ(gTipoNudoRed(0, gNroNudoEnClase[fDibujadoDeNombre("Confluencia")]), 1);
    pCadaNudoMuestraElSuyo("reopened", true);
}

// A return placed and joined to nothing keeps none for the node it ends at, as one
// ending at the case's one final node does: "Desembocadura" made plain in the dialog
// gives it its number, and a notice names it while the dialog stores the node.
TEST_F(PruebaFrmNudo, UnNudoFinalHechoNudoAvisaDeLosElementosSinUnir) {
    fAbrirDemostracion();
    // The return's own dialog, accepted as it opens.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        auto* aceptar = w->findChild<QPushButton*>("CBaceptar");
        ASSERT_NE(aceptar, nullptr);
        aceptar->click();
    });
    const long retorno = fColocarNudo(900, 300, 6, 1, OpcionesNuevoElemento{});
    ASSERT_NE(retorno, 0);
    ASSERT_EQ(gClaseNudo[retorno], 6);
    ASSERT_EQ(gRetornos[gNroNudoEnClase[retorno]].nudoEntrega, 0);
    const std::string nombre = gEtiqNudoTexto[retorno];
    interaccion.pLimpiar();
    EXPECT_TRUE(fEditar(fDibujadoDeNombre("Desembocadura"), [this] {
        d().OBazud[0]->click();
        d().CBaceptar->click();
    }));
    EXPECT_FALSE(d().isVisible());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3500, {"\"Desembocadura\"", "\"" + nombre + "\""}));
    const long j = gNroNudoEnClase[fDibujadoDeNombre("Desembocadura")];
    EXPECT_EQ(gTipoNudoRed(0, j), 1);
    EXPECT_EQ(gRetornos[gNroNudoEnClase[retorno]].nudoEntrega, fNudoModeloDeRed(j));
}

// A copy of the optimisation sample, open. Its final node is drawn last, so its own
// save moves nothing; a plain node placed after it makes the save move it last.
class PruebaNudoOptimizacion : public PruebaFrmNudo {
protected:
    std::filesystem::path caso;
    void SetUp() override {
        PruebaFrmNudo::SetUp();
        caso = carpeta / "optimizacion";
        std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso,
                              std::filesystem::copy_options::recursive);
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
        ASSERT_EQ(gModo, "Opti");
    }
    // The drawn nodes' rows of the saved scheme file, by drawn number.
    std::map<long, std::string> fFilasDeNudos() const {
        std::map<long, std::string> filas;
        std::ifstream f(caso / "Cuenca.rho", std::ios::binary);
        std::string l;
        bool dentro = false;
        while (std::getline(f, l)) {
            if (l.starts_with("Datos topol")) {
                dentro = true;
                std::getline(f, l);
                continue;
            }
            if (!dentro) continue;
            if (l.find('\t') == std::string::npos || static_cast<long>(filas.size()) == gNumNudosDibujo) break;
            filas[std::stol(l)] = l;
        }
        return filas;
    }
};

TEST_F(PruebaNudoOptimizacion, TrasGuardarCadaNudoAbreElSuyo) {
    pCadaNudoMuestraElSuyo("abierto");
    pGuardar();
    pCadaNudoMuestraElSuyo("guardado");
    // The final node renamed after the save: its record, its label and its row of the
    // saved file take the name; it stays a final node; no other row changes.
    const long final = fDibujadoDeNombre("Desembocadura");
    ASSERT_GT(final, 0);
    const auto antes = fFilasDeNudos();
    EXPECT_TRUE(fEditar(final, [this] {
        d().CBnombre->setEditText("Salida Mar");
        d().CBaceptar->click();
    }));
    EXPECT_EQ(gEtiqNudoTexto[final], "Salida Mar");
    EXPECT_EQ(gTipoNudoRed(0, gNroNudoEnClase[final]), 4);
    pGuardar();
    const auto despues = fFilasDeNudos();
    ASSERT_EQ(despues.size(), antes.size());
    for (const auto& [i, fila] : despues) {
        if (i == final) EXPECT_NE(fila.find("\tSalida Mar\t"), std::string::npos) << fila;
        else EXPECT_EQ(fila, antes.at(i));
    }
    pCadaNudoMuestraElSuyo("renombrado");
}

TEST_F(PruebaNudoOptimizacion, AceptarOtroNudoYGuardarNoMueveElDialogoDelFinal) {
    // "Confluencia", "Aceptar", "Guardar"; then "Desembocadura" shows itself.
    const long confluencia = fDibujadoDeNombre("Confluencia"), final = fDibujadoDeNombre("Desembocadura");
    ASSERT_GT(confluencia, 0);
    ASSERT_GT(final, 0);
    EXPECT_TRUE(fEditar(confluencia, [this] { d().CBaceptar->click(); }));
    pGuardar();
    EXPECT_TRUE(fEditar(final, [this, final] {
        EXPECT_EQ(d().CBnombre->currentText(), "Desembocadura");
        EXPECT_EQ(d().lNum->text().toInt(), gNroNudoEnClase[final]);
        EXPECT_TRUE(d().OBazud[2]->isChecked());
        d().CBnombre->setEditText("Salida Mar");
        d().CBaceptar->click();
    }));
    pGuardar();
    const auto filas = fFilasDeNudos();
    EXPECT_NE(filas.at(final).find("\tSalida Mar\t"), std::string::npos) << filas.at(final);
    EXPECT_NE(filas.at(confluencia).find("\tConfluencia\t"), std::string::npos) << filas.at(confluencia);
}

TEST_F(PruebaNudoOptimizacion, UnGuardadoQuePoneElFinalAlUltimoNoMueveLosDialogos) {
    // A plain node placed after the final node: the save moves the final node last.
    gModoDialogo = "Agregar";
    OpcionesNuevoElemento op;
    op.preguntarAntesDeNudo = false;
    const long nuevo = fColocarNudo(500, 300, 10, 1, op);
    ASSERT_GT(nuevo, 0);
    const std::string nombreNuevo = gEtiqNudoTexto[nuevo];
    const std::int16_t numeroFinal = gNroNudoEnClase[fDibujadoDeNombre("Desembocadura")];
    pGuardar();
    EXPECT_GT(gNroNudoEnClase[fDibujadoDeNombre("Desembocadura")], numeroFinal);
    EXPECT_EQ(gNroNudoEnClase[fDibujadoDeNombre("Desembocadura")], gNumNudosPorClase[10]);
    pCadaNudoMuestraElSuyo("reordenado");
    // The new node renamed lands on it, and on nothing else.
    const long k = fDibujadoDeNombre(nombreNuevo);
    ASSERT_GT(k, 0);
    EXPECT_TRUE(fEditar(k, [this] {
        d().CBnombre->setEditText("Nudo del medio");
        d().CBaceptar->click();
    }));
    pGuardar();
    pCadaNudoMuestraElSuyo("renombrado");
    EXPECT_EQ(gEtiqNudoTexto[fDibujadoDeNombre("Nudo del medio")], "Nudo del medio");
    EXPECT_GT(fDibujadoDeNombre("Desembocadura"), 0);
    EXPECT_GT(fDibujadoDeNombre("Confluencia"), 0);
}

TEST_F(PruebaFrmNudo, UnEsquemaRedNoListaNudosFinales) {
    pAbrirDemostracion();
    gTipoNudoRed(0, 5) = gTipoNudoRed(1, 5) = 4;
    gNumNudos = 2;
    gNumNudosFinales = 1;
    gTipoEsquema = "red";
    EXPECT_FALSE(fEditar(fDibujado(3), [this] {
        EXPECT_EQ(d().CBnombre->count(), 2);
        d().CBcancelar->click();
    }));
}

}  // namespace
}  // namespace velk::prueba
