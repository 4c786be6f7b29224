// The conduit dialog at the scheme window's dispatch point, offscreen.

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
#include <QtTest/QTest>

#include <array>
#include <fstream>
#include <map>

#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/indicadores.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "core/scheme/trazado.h"
#include "core/session/abrir.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/lines/nuevo_indicador.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "core/session/guardar_caso.h"
#include "support/caso_capacidad.h"
#include "support/caso_demostracion.h"
#include "support/elecciones_qt.h"

namespace velk::prueba {
namespace {

class PruebaFrmCondu : public PruebaDialogos {
protected:
    void TearDown() override {
        pRegistrarEditorIndicadorNuevo({});
        PruebaDialogos::TearDown();
    }
    frmCondu& d() { return fFrmCondu(); }
    // The first drawn network node of kind `tipo` (1 plain, 2 reservoir).
    static long fNudoRed(std::int16_t tipo, int cual = 1) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gClaseNudo[k] == 10 && gTipoNudoRed(0, gNroNudoEnClase[k]) == tipo && --cual == 0) return k;
        return 0;
    }
    // Draws a conduit of type `tipo` from drawn node a to b, running `accion` in its dialog.
    ResultadoLinea fTrazar(std::int16_t tipo, long a, long b, std::function<void()> accion) {
        gModoDialogo = "Agregar";
        pReiniciarTrazado();
        QTimer::singleShot(0, &d(), std::move(accion));
        const ResultadoLinea r = fPulsacionLinea(a, [tipo](const ArregloFijo<bool, 10>&) { return tipo; });
        if (r != ResultadoLinea::Iniciada) return r;
        return fPulsacionLinea(b, {});
    }
    // Opens drawn line i through the dispatch point, running `accion` inside.
    bool fEditar(long i, std::function<void()> accion) {
        pSeleccionar(1, i);
        QTimer::singleShot(0, &d(), std::move(accion));
        return fEditarSeleccion();
    }
    static long fLinea(std::int16_t clase, std::int16_t n) {
        for (long i = 1; i <= gNumLineasDibujo; ++i)
            if (gClaseLinea[i] == clase && gNroLineaEnClase[i] == n) return i;
        return 0;
    }
    // A new conduit of type `tipo` shown without drawing (types the line pop-up does
    // not offer from a node).
    bool fNueva(std::int16_t tipo, std::function<void()> accion) {
        const long l = ++gNumLineasDibujo;
        gClaseLinea[l] = gNroClaseLinea = tipo;
        gNroLineaEnClase[l] = ++gNumLineasPorClase[tipo];
        gItemActual = static_cast<std::int16_t>(l);
        gModoDialogo = "Agregar";
        gTipoConduEditada = tipo;
        ElementoNuevo e{.tipo = 1, .clase = tipo, .indice = l, .numero = gNroLineaEnClase[l], .nombre = "C-nueva"};
        QTimer::singleShot(0, &d(), std::move(accion));
        return d().fMostrarNuevo(e);
    }
    // The typed keys into the current cell of a grid.
    static void pTeclear(QWidget* w, const QString& teclas) {
        for (QChar c : teclas) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &k);
        }
    }
    std::vector<bool> fMarcosVisibles() {
        std::vector<bool> v;
        for (QGroupBox* g : {d().frVmin, d().frVolMax, d().frCostos, d().frAlarma, d().frNiveles, d().frFiltraciones,
                             d().frFiltra3, d().frCotas, d().frVolumen, d().frCondiHidraulicas})
            v.push_back(g->isVisible());
        return v;
    }
};

TEST_F(PruebaFrmCondu, DisposicionPorTipoYModo) {
    fAbrirDemostracion();
    for (std::int16_t tipo = 1; tipo <= 5; ++tipo)
        for (const char* modo : {"Sim", "Opti"}) {
            if (tipo > 1 && std::string(modo) == "Opti") continue;
            gModo = modo;
            EXPECT_FALSE(fNueva(tipo, [&] {
                SCOPED_TRACE(std::to_string(tipo) + modo);
                const DisposicionCondu e = fDisposicionCondu(tipo, gModo == "Opti");
                EXPECT_EQ(fMarcosVisibles(),
                          (std::vector<bool>{e.frVmin, e.frVolMax, e.frCostos, e.frAlarma, e.frNiveles,
                                             e.frFiltraciones, e.frFiltra3, e.frCotas, e.frVolumen,
                                             e.frCondiHidraulicas}));
                EXPECT_EQ(d().windowTitle().toStdString(), "  " + fTexto(700) + std::to_string(tipo));
                EXPECT_FALSE(d().frCoefK->isVisible());
                if (tipo == 1) {
                    EXPECT_EQ(d().TBcosteUsuario->isVisible(), gModo == "Sim");
                }
                d().CBcancelar->click();
            }));
        }
}

TEST_F(PruebaFrmCondu, UnaConduccionNuevaYSusMinimos) {
    fAbrirDemostracion();
    const long a = fNudoRed(2), b = fNudoRed(1);
    const auto cuenta = gNumCondu1;
    EXPECT_EQ(fTrazar(1, a, b,
                      [this] {
                          EXPECT_EQ(d().TBnombre->text().toStdString(), "C1-" + std::to_string(gNumCondu1 + 1));
                          EXPECT_EQ(d().MSFlexGrid1->TextMatrix(1, 5), "1000");
                          EXPECT_EQ(d().MSFlexGrid1->TextMatrix(2, 5), "0.00");
                          EXPECT_FALSE(d().TBprioridad->isEnabled());
                          // A minimum typed enables the minimum-volume controls with "0".
                          d().MSFlexGrid1->pFijarRow(2);
                          d().MSFlexGrid1->pFijarCol(3);
                          pTeclear(d().MSFlexGrid1, "5");
                          EXPECT_TRUE(d().TBprioridad->isEnabled());
                          EXPECT_EQ(d().TBprioridad->text(), "0");
                          EXPECT_EQ(d().TBfallo->text(), "0");
                          // A maximum below it is refused on "Aceptar", and nothing is written.
                          d().MSFlexGrid1->pFijarTextMatrix(1, 4, "1");
                          d().MSFlexGrid1->pFijarTextMatrix(2, 4, "2");
                          d().CBaceptar->click();
                          EXPECT_TRUE(d().isVisible());
                          EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1363));
                          d().MSFlexGrid1->pFijarTextMatrix(1, 4, "3");
                          d().TBnombre->setText("Canal nuevo");
                          d().CBaceptar->click();
                      }),
              ResultadoLinea::Completada);
    ASSERT_EQ(gNumCondu1, cuenta + 1);
    const tCondu1& c = gCondu1[gNumCondu1];
    EXPECT_EQ(c.nombre, "Canal nuevo");
    EXPECT_EQ(c.volMinMes[3], 5);
    EXPECT_EQ(c.volMaxMes[4], 3);
    EXPECT_EQ(c.conVmin, 1);
    EXPECT_EQ(gEtiqLineaTexto[gNumLineasDibujo], "Canal nuevo");
}

// A minimum typed and erased is an emptied minimum: the minimum-volume controls
// follow it as they follow "5" erased and "0" typed, in both modes and whichever way
// the cell is left (Enter, a click on another cell, "Aceptar"): disabled, the
// optimisation levels "0" in the dialog, in the record written and in the next new
// conduit shown.
TEST_F(PruebaFrmCondu, UnMinimoVaciadoSeSigueComoUnCeroTecleado) {
    fAbrirDemostracion();
    struct Visto {
        bool prioridad = false, niveles = false;
        std::vector<std::string> textos, nuevos;
        std::int16_t conVmin = -1;
        std::vector<double> porcNivel;
        bool operator==(const Visto&) const = default;
    };
    const auto niveles = [this] {
        std::vector<std::string> t;
        for (QLineEdit* c : d().TBnivel) t.push_back(c->text().toStdString());
        return t;
    };
    for (const char* modo : {"Sim", "Opti"})
        for (const char* salida : {"Enter", "otra celda", "Aceptar"}) {
            std::map<bool, Visto> vistos;
            for (const bool vaciado : {false, true}) {
                SCOPED_TRACE(std::string(modo) + ", " + salida + (vaciado ? ", vaciado" : ", 0 tecleado"));
                gModo = modo;
                Visto& v = vistos[vaciado];
                EXPECT_TRUE(fNueva(1, [&] {
                    // The level boxes as the dialog loads them.
                    for (int k = 0; k < 3; ++k) d().TBnivel[k]->setText(QString::number(std::array{50, 78, 92}[k]));
                    d().MSFlexGrid1->pFijarRow(2);
                    d().MSFlexGrid1->pFijarCol(3);
                    pTeclear(d().MSFlexGrid1, "5");
                    ASSERT_TRUE(d().TBprioridad->isEnabled());
                    QTest::keyClick(d().MSFlexGrid1, Qt::Key_Backspace);
                    if (!vaciado) pTeclear(d().MSFlexGrid1, "0");
                    if (std::string(salida) == "Enter") QTest::keyClick(d().MSFlexGrid1, Qt::Key_Return);
                    if (std::string(salida) == "otra celda") d().MSFlexGrid1->setCurrentCell(1, 4);
                    const auto ver = [&] {
                        v.prioridad = d().TBprioridad->isEnabled();
                        v.niveles = d().TBnivel[0]->isEnabled();
                        v.textos = niveles();
                    };
                    if (std::string(salida) != "Aceptar") ver();
                    d().CBaceptar->click();
                    if (std::string(salida) == "Aceptar") ver();
                }));
                ASSERT_FALSE(d().isVisible());
                const tCondu1& c = gCondu1[gNumCondu1];
                v.conVmin = c.conVmin;
                if (gModo == "Opti") v.porcNivel = {c.porcNivel[1], c.porcNivel[2], c.porcNivel[3]};
                EXPECT_FALSE(fNueva(1, [&] {
                    v.nuevos = niveles();
                    d().CBcancelar->click();
                }));
                EXPECT_FALSE(v.prioridad);
                EXPECT_FALSE(v.niveles);
                EXPECT_EQ(v.conVmin, 0);
                if (gModo == "Opti") {
                    EXPECT_EQ(v.porcNivel, (std::vector<double>{0, 0, 0}));
                    EXPECT_EQ(v.nuevos, (std::vector<std::string>{"0", "0", "0"}));
                }
            }
            EXPECT_EQ(vistos[true], vistos[false]) << modo << ", " << salida;
        }
}

// The demonstration case without the drawn row of "Canal Alto" (type-1 conduit 1,
// from "Embalse La Peña" to "Confluencia"): it opens, keeping that conduit's record.
// A type-1 conduit drawn elsewhere ("Embalse La Peña" to "Azud de la Vega") is
// conduit 3 in its dialog and in the records; "Río Bajo" (conduit 2) keeps its
// values. One drawn from "Embalse La Peña" to "Confluencia" is "Canal Alto"'s line:
// the values its dialog took go, and its dialog then shows "Canal Alto".
TEST_F(PruebaFrmCondu, ConduccionNuevaTrasUnaSinLinea) {
    const auto caso = fCopiarDemostracion(carpeta);
    ASSERT_NO_FATAL_FAILURE(pQuitarLineaDibujada(caso / "Cuenca.rhs", "Canal Alto"));
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    ASSERT_EQ(gNumCondu1, 2);
    const tCondu1 alto = gCondu1[1];
    interaccion.pLimpiar();
    EXPECT_EQ(fTrazar(1, fNudoRed(2), fNudoRed(1),
                      [this] {
                          EXPECT_EQ(d().lNum->text().toStdString(), "3");
                          d().TBnombre->setText("Otro canal");
                          d().MSFlexGrid1->pFijarTextMatrix(1, 4, "9");
                          d().CBaceptar->click();
                      }),
              ResultadoLinea::Completada);
    ASSERT_EQ(gNumCondu1, 2);
    const long tomada = gNumLineasDibujo;
    EXPECT_EQ(gNroLineaEnClase[tomada], 1);
    EXPECT_EQ(gEtiqLineaTexto[tomada], "Canal Alto");
    EXPECT_EQ(gCondu1[1].nombre, "Canal Alto");
    EXPECT_EQ(gCondu1[1].volMaxMes, alto.volMaxMes);
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, fTextoCon(3020, {"Canal Alto"}));
    EXPECT_FALSE(fEditar(tomada, [this] {
        EXPECT_EQ(d().CBnombre->currentText().toStdString(), "Canal Alto");
        EXPECT_EQ(d().lNum->text().toStdString(), "1");
        d().CBcancelar->click();
    }));
    pSeleccionar(1, tomada);
    interaccion.respuestas.push_back(Respuesta::Si);
    ASSERT_TRUE(fComandoBorrar());
    ASSERT_EQ(gNumCondu1, 1);
    const tCondu1 bajo = gCondu1[1];
    ASSERT_EQ(bajo.nombre, "Río Bajo");
    const long a = fNudoRed(2), b = fNudoRed(1, 2);
    EXPECT_EQ(fTrazar(1, a, b,
                      [this] {
                          EXPECT_EQ(d().lNum->text().toStdString(), "2");
                          d().TBnombre->setText("Canal nuevo");
                          d().MSFlexGrid1->pFijarTextMatrix(1, 4, "3");
                          d().CBaceptar->click();
                      }),
              ResultadoLinea::Completada);
    ASSERT_EQ(gNumCondu1, 2);
    EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], 2);
    EXPECT_EQ(gCondu1[2].nombre, "Canal nuevo");
    EXPECT_EQ(gCondu1[2].volMaxMes[4], 3);
    EXPECT_EQ(gCondu1[1].nombre, bajo.nombre);
    EXPECT_EQ(gCondu1[1].volMaxMes, bajo.volMaxMes);
}

// The same case: "Canal Alto", chosen in the name list of "Río Bajo"'s line, loads
// and stores its own record with no line of its own: no colour, no "Visible" flag,
// and "Aceptar" leaves "Río Bajo"'s label, flag and colour as they were.
TEST_F(PruebaFrmCondu, ConduccionSinLineaSinEtiquetaNiColorAjenos) {
    const auto caso = fCopiarDemostracion(carpeta);
    ASSERT_NO_FATAL_FAILURE(pQuitarLineaDibujada(caso / "Cuenca.rhs", "Canal Alto"));
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    const long l = fLinea(1, 2);
    ASSERT_GT(l, 0);
    const std::int32_t color = gColorLinea[l];
    const std::int16_t visible = gEtiqLineaVisible[l];
    EXPECT_TRUE(fEditar(l, [this] {
        EXPECT_TRUE(d().CBcolor->isEnabled() && d().ChBnombre->isEnabled());
        EXPECT_TRUE(d().Lcolor->autoFillBackground());
        d().CBnombre->setCurrentIndex(0);
        d().CBnombre_Click(0);
        EXPECT_EQ(d().CBnombre->currentText(), "Canal Alto");
        EXPECT_FALSE(d().CBcolor->isEnabled());
        EXPECT_FALSE(d().ChBnombre->isEnabled());
        EXPECT_FALSE(d().Lcolor->autoFillBackground());
        d().MSFlexGrid1->pFijarTextMatrix(1, 4, "7");
        d().CBaceptar->click();
    }));
    EXPECT_EQ(gCondu1[1].volMaxMes[4], 7);
    EXPECT_EQ(gEtiqLineaTexto[l], "Río Bajo");
    EXPECT_EQ(gEtiqLineaVisible[l], visible);
    EXPECT_EQ(gColorLinea[l], color);
    // Opened again on its own line, the colour and the flag are offered.
    EXPECT_FALSE(fEditar(l, [this] {
        EXPECT_EQ(d().CBnombre->currentText(), "Río Bajo");
        EXPECT_TRUE(d().CBcolor->isEnabled() && d().ChBnombre->isEnabled());
        EXPECT_TRUE(d().Lcolor->autoFillBackground());
        d().CBcancelar->click();
    }));
}

TEST_F(PruebaFrmCondu, CancelarNoCambiaNada) {
    fAbrirDemostracion();
    gModificado = 0;
    const long l = fLinea(1, 2);
    ASSERT_GT(l, 0);
    const tCondu1 antes = gCondu1[2];
    const std::string etiqueta = gEtiqLineaTexto[l];
    const std::int32_t color = gColorLinea[l];
    interaccion.colores.push_back(0x0000FF);
    EXPECT_FALSE(fEditar(l, [this] {
        EXPECT_EQ(d().CBnombre->currentText(), "Río Bajo");
        EXPECT_EQ(d().lNum->text(), "2");
        EXPECT_TRUE(d().TBprioridad->isEnabled());
        d().CBnombre->setEditText("Otro nombre");
        d().TBprioridad->setText("9");
        d().CBcolor->click();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d(), &esc);
    }));
    EXPECT_EQ(gCondu1[2], antes);
    EXPECT_EQ(gEtiqLineaTexto[l], etiqueta);
    EXPECT_EQ(gColorLinea[l], color);
    EXPECT_EQ(gModificado, 0);
}

TEST_F(PruebaFrmCondu, RenombrarYColorEnMostrar) {
    fAbrirDemostracion();
    const long l = fLinea(1, 1);
    interaccion.colores.push_back(0x00FF00);
    EXPECT_TRUE(fEditar(l, [this] {
        d().CBnombre->setFocus();
        QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(d().CBnombre, &k);
        d().CBnombre->setEditText("Canal Renombrado");
        d().CBcolor->click();
        d().CBaceptar->click();
    }));
    EXPECT_EQ(gCondu1[1].nombre, "Canal Renombrado");
    EXPECT_EQ(gCondu1[2].nombre, "Río Bajo");
    EXPECT_EQ(gEtiqLineaTexto[l], "Canal Renombrado");
    EXPECT_EQ(gColorLinea[l], 0x00FF00);
    EXPECT_EQ(gModificado, -1);
    EXPECT_TRUE(fEditar(fLinea(1, 2), [this] {
        EXPECT_EQ(d().CBnombre->itemText(0), "Canal Renombrado");
        EXPECT_EQ(d().CBnombre->itemText(1), "Río Bajo");
        d().CBcancelar->click();
    }) == false);
}

TEST_F(PruebaFrmCondu, NuevoIndicadorCancelado) {
    fAbrirDemostracion();
    const long l = fLinea(1, 1);
    // Without the editor the button is disabled.
    pRegistrarEditorIndicadorNuevo({});
    EXPECT_FALSE(fEditar(l, [this] {
        EXPECT_FALSE(d().CBnuevoIndicador->isEnabled());
        d().CBcancelar->click();
    }));
    std::string modoEnEditor;
    pRegistrarEditorIndicadorNuevo([&modoEnEditor] {
        modoEnEditor = gModoDialogo;
        gModoDialogo = "Mostrar";
        return std::int16_t{0};
    });
    gNumIndicadores = 1;
    gIndicadoresAlarma.redim(1);
    gIndicadoresAlarma[1].nombre = "Sequía";
    EXPECT_FALSE(fEditar(l, [this] {
        ASSERT_TRUE(d().CBnuevoIndicador->isEnabled());
        const QString antes = d().CBindicaAlarma->currentText();
        EXPECT_EQ(antes.toStdString(), fTexto(36));
        d().CBnuevoIndicador->click();
        // No indicator made there: the list keeps the planner's choice, refilled.
        EXPECT_EQ(d().CBindicaAlarma->currentText(), antes);
        EXPECT_EQ(d().CBindicaAlarma->count(), 2);
        EXPECT_EQ(d().OBActuaIndicador[0]->isEnabled(), d().CBindicaAlarma->currentIndex() > 0);
        EXPECT_EQ(gModoDialogo, "Mostrar");
        d().CBcancelar->click();
    }));
    EXPECT_EQ(modoEnEditor, "Agregar");
}

TEST_F(PruebaFrmCondu, TiposCuatroYCincoConCotas) {
    fAbrirDemostracion();
    const long a = fNudoRed(2), b = fNudoRed(1);
    // Type 4 from a reservoir: the inlet takes no elevation; the outlet starts at "0".
    EXPECT_EQ(fTrazar(4, a, b,
                      [this] {
                          EXPECT_FALSE(d().TBcota[0]->isEnabled());
                          EXPECT_TRUE(d().TBcota[1]->isEnabled());
                          EXPECT_EQ(d().TBcota[1]->text(), "0");
                          EXPECT_EQ(d().MSFlexGrid3->TextMatrix(1, 10), "1000");
                          for (int p = 1; p <= 10; ++p) d().MSFlexGrid3->pFijarTextMatrix(1, p, QString::number(10 * p));
                          d().MSFlexGrid3->pFijarTextMatrix(1, 4, "3");
                          d().CBaceptar->click();
                          EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1363));
                          d().MSFlexGrid3->pFijarTextMatrix(1, 4, "40");
                          d().TBcota[1]->setText("12");
                          d().CBaceptar->click();
                      }),
              ResultadoLinea::Completada);
    ASSERT_EQ(gNumCondu4, 1);
    EXPECT_EQ(gCondu4[1].embalseInicial, 1);
    EXPECT_EQ(gCondu4[1].cotaFinal, 12);
    EXPECT_EQ(gCondu4[1].numPuntos, 10);
    EXPECT_EQ(gCondu4[1].tablaCotaVolumen[3][1], 30);
    // Opened again: the boxes follow the line's nodes.
    EXPECT_FALSE(fEditar(gNumLineasDibujo, [this] {
        EXPECT_EQ(d().TBcota[0]->text(), "");
        EXPECT_FALSE(d().Lentrada->isEnabled());
        EXPECT_EQ(d().TBcota[1]->text(), "12");
        d().CBcancelar->click();
    }));
    // A new type 5 gets the hydraulic values of a new conduit.
    EXPECT_TRUE(fNueva(5, [this] {
        EXPECT_EQ(d().MSFlexGrid3->TextMatrix(2, 1), "0.00");
        d().CBaceptar->click();
    }));
    EXPECT_EQ(gCondu5[1].tablaCotaVolumen[10][1], 1000);
}

TEST_F(PruebaFrmCondu, RotulosEnIngles) {
    fAbrirDemostracion();
    gIdioma = 2;
    EXPECT_FALSE(fNueva(3, [this] {
        EXPECT_EQ(d().windowTitle().toStdString(), "  " + fTextoId(20700) + "3");
        EXPECT_EQ(d().frFiltra3->title().toStdString(), fTextoId(20730));
        EXPECT_EQ(d().Lnivel[3]->text().toStdString(), "4° " + fTextoId(20706));
        EXPECT_EQ(d().CBacuiInfiltra3->itemText(0).toStdString(), fTextoId(20036));
        EXPECT_EQ(d().MSFlexGrid1->TextMatrix(0, 0).toStdString(), fTextoId(20059));
        d().CBcancelar->click();
    }));
    gIdioma = 1;
}

// The capacity case: a type-4 conduit without a user's cost, opened after a type-1
// conduit given the user's cost 777, shows its own empty box, and choosing the
// user's cost there stores what is typed, not the other conduit's number; saved and
// opened again.
TEST_F(PruebaFrmCondu, CosteDeUsuarioDelTipoCuatroNoEsElDeOtra) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    const std::string rhs = carpetaCaso + "Capacidad.rhs";
    ASSERT_TRUE(fAbrirCaso(rhs).exito);
    const long conexion = fLinea(4, 1), canal = fLinea(1, 1);
    ASSERT_EQ(gEtiqLineaTexto[conexion], "Conexión de embalses 1");
    ASSERT_EQ(gEtiqLineaTexto[canal], "Canal Alto 1");
    ASSERT_NE(gCondu4[1].indCoste, 2);
    ASSERT_NE(gCondu4[1].coste, 777);
    EXPECT_FALSE(fEditar(conexion, [this] {
        EXPECT_EQ(d().TBcosteUsuario->text().toStdString(), "");
        d().CBcancelar->click();
    }));
    EXPECT_TRUE(fEditar(canal, [this] {
        d().OBcoste[2]->click();
        EXPECT_TRUE(d().TBcosteUsuario->isEnabled());
        d().TBcosteUsuario->setText("777");
        d().CBaceptar->click();
    }));
    ASSERT_EQ(gCondu1[1].indCoste, 2);
    ASSERT_EQ(gCondu1[1].coste, 777);
    // Chosen and accepted without typing: its own cost, or nothing, but not 777.
    EXPECT_TRUE(fEditar(conexion, [this] {
        EXPECT_FALSE(d().TBcosteUsuario->isEnabled());
        EXPECT_EQ(d().TBcosteUsuario->text().toStdString(), "");
        d().OBcoste[2]->click();
        d().CBaceptar->click();
    }));
    EXPECT_EQ(gCondu4[1].indCoste, 2);
    EXPECT_NE(gCondu4[1].coste, 777);
    ASSERT_EQ(fGuardarCasoEn(rhs), ResultadoGuardar::Guardado);
    ASSERT_TRUE(fAbrirCaso(rhs).exito);
    EXPECT_EQ(gCondu4[1].indCoste, 2);
    EXPECT_NE(gCondu4[1].coste, 777);
    EXPECT_EQ(gCondu1[1].coste, 777);
    // Opened again after the type-1 conduit: each shows its own cost.
    EXPECT_FALSE(fEditar(canal, [this] {
        EXPECT_EQ(d().TBcosteUsuario->text().toStdString(), "777");
        d().CBcancelar->click();
    }));
    const std::string propio = std::to_string(gCondu4[1].coste);
    EXPECT_FALSE(fEditar(conexion, [this, propio] {
        EXPECT_TRUE(d().TBcosteUsuario->isEnabled());
        EXPECT_EQ(d().TBcosteUsuario->text().toStdString(), propio);
        d().CBcancelar->click();
    }));
}

// A conduit whose stored infiltration action (type 2), or action and control
// parameter (type 3), lie past its aquifer's lists: each list shows the number it
// keeps, as the reservoir's and the demand's lists do, and an untouched "Aceptar"
// followed by a save writes the case's files byte for byte as they were.
TEST_F(PruebaFrmCondu, EntradaMasAllaDeLaListaDelAcuiferoSeGuardaIgual) {
    const auto caso = fCopiarDemostracion(carpeta);
    const auto rhs = caso / "Cuenca.rhs";
    {
        auto archivo = fArchivosDeCarpeta(caso).at("Cuenca.rhs");
        // The line of each conduit's aquifer lists stands four lines after its name.
        const auto cambiar = [&archivo](const std::string& nombre, const std::string& linea) {
            std::size_t p = archivo.find("'" + fA1252(nombre) + "'\r\n");
            ASSERT_NE(p, std::string::npos) << nombre;
            for (int k = 0; k < 4; ++k) p = archivo.find("\r\n", p) + 2;
            archivo.replace(p, archivo.find("\r\n", p) - p, linea);
        };
        cambiar("Río Frío", "1 6 0.000 0.000 0.000");
        cambiar("Tramo Medio", "1 5 6");
        std::ofstream(rhs, std::ios::binary | std::ios::trunc) << archivo;
    }
    const auto antes = fArchivosDeCarpeta(caso);
    ASSERT_TRUE(fAbrirCaso(rhs.string()).exito);
    gModo = "Sim";
    const int accion2 = gCondu2[1].accionInfiltracion, accion3 = gCondu3[1].accionInfiltracion,
              parametro3 = gCondu3[1].parametroControl;
    ASSERT_EQ(accion2, 6);
    ASSERT_GT(accion3, gAcuiferos[1].numAcciones);
    ASSERT_GT(parametro3, gAcuiferos[1].numSalidas);
    const auto muestra = [](QComboBox* c, int n) {
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
        EXPECT_EQ(c->placeholderText().toStdString(), fTextoCon(3030, {std::to_string(n)}))
            << c->objectName().toStdString();
    };
    for (const std::int16_t idioma : {1, 2, 3}) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        gIdioma = idioma;
        EXPECT_TRUE(fEditar(fLinea(2, 1), [&] {
            QApplication::processEvents();
            EXPECT_EQ(d().CBacuiInfiltra->currentIndex(), 1);
            muestra(d().CBaeInfiltra, accion2);
            d().CBaceptar->click();
        }));
        EXPECT_TRUE(fEditar(fLinea(3, 1), [&] {
            QApplication::processEvents();
            EXPECT_EQ(d().CBacuiInfiltra3->currentIndex(), 1);
            muestra(d().CBaeInfiltra3, accion3);
            muestra(d().CBpcInfiltra3, parametro3);
            d().CBaceptar->click();
        }));
        // The scheme file records the interface language: saved in the one it holds.
        gIdioma = 1;
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado);
        const auto despues = fArchivosDeCarpeta(caso);
        for (const auto& [archivo, bytes] : antes)
            EXPECT_TRUE(despues.contains(archivo) && despues.at(archivo) == bytes)
                << archivo << (despues.contains(archivo) ? fPrimeraDiferencia(bytes, despues.at(archivo)) : "");
    }
    gIdioma = 1;
}

}  // namespace
}  // namespace velk::prueba
