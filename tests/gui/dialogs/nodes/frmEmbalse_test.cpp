// The reservoir dialog at the scheme window's dispatch point.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "core/session/reiniciar_caso.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "core/scheme/trazado.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/prueba_dialogos.h"

namespace velk::prueba {
namespace {

class PruebaFrmEmbalse : public PruebaDialogos {
protected:
    // The drawn node of class-10 number m.
    static long fDibujado(std::int16_t m) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gClaseNudo[k] == 10 && gNroNudoEnClase[k] == m) return k;
        return 0;
    }
    bool fEditar(long k, std::function<void()> accion) {
        pSeleccionar(2, k);
        QTimer::singleShot(0, &d(), std::move(accion));
        return fEditarSeleccion();
    }
    long fColocar(std::function<void()> accion) {
        gModoDialogo = "Agregar";
        QTimer::singleShot(0, &d(), std::move(accion));
        return fColocarNudo(300, 300, 10, 2, OpcionesNuevoElemento{});
    }
    void pTecla(QWidget* w, int tecla, const QString& texto = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent p(QEvent::KeyPress, tecla, m, texto);
        QApplication::sendEvent(w, &p);
    }
    void pEscribir(Grilla* g, int fila, int col, const QString& texto) {
        g->pFijarRow(fila);
        g->pFijarCol(col);
        for (QChar c : texto) pTecla(g, c == '.' ? Qt::Key_Period : Qt::Key_0 + (c.unicode() - '0'), QString(c));
    }
    std::vector<std::string> fMensajes() const {
        std::vector<std::string> r;
        for (const auto& m : interaccion.mostrados) r.push_back(m.texto);
        return r;
    }
    frmEmbalse& d() { return fFrmEmbalse(); }
};

TEST_F(PruebaFrmEmbalse, UnEmbalseNuevoVierteEnSiMismoTrasUnNudoFinal) {
    fAbrirDemostracion();
    // The last plain node becomes a final node, drawn before the new reservoir.
    gTipoNudoRed(0, 5) = gTipoNudoRed(1, 5) = 4;
    gNumNudos = 2;
    gNumNudosFinales = 1;
    const long k = fColocar([this] {
        EXPECT_TRUE(d().TBnombre->isVisible());
        d().TBnombre->setText("Embalse Nuevo");
        EXPECT_EQ(d().lNum->text(), "5");
        const int ultimo = d().CBnudoVertidos->count() - 1;
        EXPECT_EQ(ultimo, 4);
        EXPECT_EQ(d().CBnudoVertidos->currentIndex(), ultimo);
        EXPECT_EQ(d().TBVolMaxSueltas->text(), "1000");
        d().CBaceptar->click();
    });
    ASSERT_GT(k, 0);
    ASSERT_EQ(gNumEmbalses, 3);
    const tEmbalse& e = gEmbalses[3];
    EXPECT_EQ(e.nombre, "Embalse Nuevo");
    EXPECT_EQ(e.nudo, 5);
    EXPECT_EQ(e.nudoVertido, 5);
    EXPECT_EQ(e.volMaxSueltas, 1000);
    EXPECT_EQ(gEmbalseDeNudo[5], 3);
    EXPECT_EQ(gEtiqNudoTexto[k], "Embalse Nuevo");

    // Shown again: its own node, label and spill node; another spill node stored by its node.
    EXPECT_TRUE(fEditar(k, [this] {
        EXPECT_EQ(d().CBnombre->currentText(), "Embalse Nuevo");
        EXPECT_EQ(d().lNum->text(), " 5");
        EXPECT_EQ(d().CBnudoVertidos->currentText(), "Embalse Nuevo");
        EXPECT_EQ(d().CBnudoVertidos->itemText(0), "Embalse La Peña");
        d().CBnudoVertidos->setCurrentIndex(3);
        d().CBaceptar->click();
    }));
    EXPECT_EQ(gNroElemActual, k);
    EXPECT_EQ(gEmbalses[3].nudoVertido, 4);
    EXPECT_EQ(gEmbalses[1].nombre, "Embalse La Peña");
}

TEST_F(PruebaFrmEmbalse, UnEmbalsePegadoAbreConLosValoresCopiados) {
    fAbrirDemostracion();
    pSeleccionar(2, fDibujado(2));
    pCopiarElemento(false);
    QTimer::singleShot(0, &d(), [this] {
        EXPECT_EQ(d().TBnombre->text().left(9), "Copia de ");
        EXPECT_EQ(d().TBvolIni->text(), "90");
        EXPECT_EQ(d().MSFlexGrid2->TextMatrix(1, 10), "545.0");
        d().CBaceptar->click();
    });
    const long k = fPegarElemento(300, 300);
    ASSERT_GT(k, 0);
    ASSERT_EQ(gNumEmbalses, 3);
    EXPECT_EQ(gEmbalses[3].volInicial, 90);
    EXPECT_EQ(gEmbalses[3].curva, gEmbalses[2].curva);
    EXPECT_EQ(gEmbalses[3].volMaxMes, gEmbalses[2].volMaxMes);
    // Its own node, into which it spills (a final node of the case comes before it).
    EXPECT_EQ(gEmbalses[3].nudo, 6 - fNudosFinalesHasta(6));
    EXPECT_EQ(gEmbalses[3].nudoVertido, gEmbalses[3].nudo);
    EXPECT_EQ(gEmbalseDeNudo[gEmbalses[3].nudo], 3);
}

TEST_F(PruebaFrmEmbalse, AceptarRechazaSinEscribirNada) {
    fAbrirDemostracion();
    const tEmbalse antes = gEmbalses[1];
    // La Peña: maximum 85 and minimum 8.5 in the last month.
    EXPECT_TRUE(fEditar(fDibujado(1), [this] {
        EXPECT_EQ(d().lNum->text(), " 1");
        for (const char* inicial : {"90", "5"}) {
            d().TBvolIni->setText(inicial);
            d().CBaceptar->click();
            EXPECT_TRUE(d().isVisible()) << inicial;
        }
        d().TBvolIni->setText("50");
        d().MSFlexGrid1->pFijarTextMatrix(2, 3, "200");
        d().CBaceptar->click();
        EXPECT_TRUE(d().isVisible());
        EXPECT_EQ(d().TBvolIni->text(), "50");
        d().MSFlexGrid1->pFijarTextMatrix(2, 3, "60");
        d().CBaceptar->click();
    }));
    EXPECT_EQ(fMensajes(), (std::vector<std::string>{fTexto(1475), fTexto(1476), fTexto(1363)}));
    EXPECT_EQ(gEmbalses[1].volObjetivoMes[3], 60);
    tEmbalse esperado = antes;
    esperado.volObjetivoMes[3] = 60;
    EXPECT_EQ(gEmbalses[1], esperado);
}

TEST_F(PruebaFrmEmbalse, VolumenInicialConComaDecimal) {
    const auto caso = fAbrirDemostracion();
    struct Caso {
        int idioma;
        const char* teclas;
        const char* mostrado;
        double guardado;
    };
    // (A comma that groups nothing in English is refused in every number box: the
    // number boxes' own test types it into each.)
    const Caso casos[] = {{2, "45.5", "45.5", 45.5}, {3, "45,5", "45.5", 45.5}, {1, "45,5", "45.5", 45.5}};
    for (const Caso& c : casos) {
        gIdioma = static_cast<std::int16_t>(c.idioma);
        EXPECT_TRUE(fEditar(fDibujado(1), [this, c] {
            d().TBvolIni->clear();
            for (const char* t = c.teclas; *t; ++t)
                pTecla(d().TBvolIni, *t == ',' ? Qt::Key_Comma : *t == '.' ? Qt::Key_Period : Qt::Key_0 + (*t - '0'),
                       QString(QChar(*t)));
            EXPECT_EQ(d().TBvolIni->text(), c.mostrado) << c.teclas;
            d().CBaceptar->click();
        }));
        EXPECT_DOUBLE_EQ(gEmbalses[1].volInicial, c.guardado) << c.teclas << " " << c.idioma;
        EXPECT_TRUE(fMensajes().empty()) << c.teclas;
    }
    gIdioma = 1;
    // The files keep ".": the case reads back the same value.
    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    pReiniciarCaso();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    EXPECT_DOUBLE_EQ(gEmbalses[1].volInicial, 45.5);
}

TEST_F(PruebaFrmEmbalse, LaTablaGuardaElOrdenAlEscribir) {
    fAbrirDemostracion();
    EXPECT_FALSE(fEditar(fDibujado(1), [this] {
        d().SSTab1->setCurrentIndex(1);
        EXPECT_TRUE(d().frInterpolacion->isVisible());
        Grilla* g = d().MSFlexGrid1;
        // A target above the maximum (85) takes it; the intermediate follows.
        pEscribir(g, 2, 1, "900");
        g->pFijarRow(4);
        EXPECT_EQ(g->TextMatrix(2, 1).toDouble(), 85);
        EXPECT_NEAR(g->TextMatrix(3, 1).toDouble(), 46.75, 0.05);
        // The intermediate row takes no key and no paste.
        const QString intermedio = g->TextMatrix(3, 2);
        pEscribir(g, 3, 2, "7");
        QApplication::clipboard()->setText("1\r");
        pTecla(g, Qt::Key_V, "\x16", Qt::ControlModifier);
        EXPECT_EQ(g->TextMatrix(3, 2), intermedio);
        // The curve calculator answers on the curve.
        d().cbVariable->setCurrentIndex(1);
        emit d().cbVariable->activated(1);
        d().tbX->setText("545");
        emit d().tbX->textEdited("545");
        EXPECT_EQ(d().lValor->text(), "C=                 V= 85.00");
        d().SSTab1->setCurrentIndex(0);
        EXPECT_FALSE(d().frInterpolacion->isVisible());
        d().CBcancelar->click();
    }));
    EXPECT_EQ(fMensajes(), std::vector<std::string>{fTexto(1362)});
    EXPECT_EQ(gModificado, 0);
}

// A number typed into the minimum or the target row and ended by giving the focus to
// another table: the month's intermediate volume follows it at once in a simulation
// case, as after a cell left; an optimisation case keeps that row empty.
TEST_F(PruebaFrmEmbalse, ElVolumenIntermedioSigueElNumeroTerminadoEnOtraTabla) {
    fAbrirDemostracion();
    for (const char* modo : {"Sim", "Opti"}) {
        gModo = modo;
        EXPECT_FALSE(fEditar(fDibujado(1), [this, modo] {
            SCOPED_TRACE(modo);
            d().SSTab1->setCurrentIndex(1);
            Grilla* g = d().MSFlexGrid1;
            const auto valor = [g](int fila) {
                return g->ValueMatrix(fila, 1).value_or(g->TextMatrix(fila, 1).toDouble());
            };
            const auto aOtraTabla = [this, g] {
                QFocusEvent sale(QEvent::FocusOut, Qt::MouseFocusReason);
                QApplication::sendEvent(g, &sale);
                d().MSFlexGrid3->setFocus(Qt::MouseFocusReason);
            };
            const double maximo = valor(1), minimo = valor(4);
            ASSERT_LT(minimo + 4, maximo);
            const int nuevoMinimo = static_cast<int>(minimo) + 1, nuevoObjetivo = static_cast<int>(maximo) - 1;
            pEscribir(g, 4, 1, QString::number(nuevoMinimo));
            aOtraTabla();
            if (std::string(modo) == "Opti") {
                EXPECT_EQ(g->TextMatrix(3, 1), "");
            } else {
                EXPECT_DOUBLE_EQ(valor(3), (valor(2) + nuevoMinimo) / 2);
                pEscribir(g, 2, 1, QString::number(nuevoObjetivo));
                aOtraTabla();
                EXPECT_DOUBLE_EQ(valor(3), (nuevoObjetivo + nuevoMinimo) / 2.0);
            }
            d().CBcancelar->click();
        }));
    }
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(PruebaFrmEmbalse, LosIntervalosDeRiesgo) {
    fAbrirDemostracion();
    gOpRiesgo = -1;
    EXPECT_TRUE(fEditar(fDibujado(2), [this] {
        EXPECT_TRUE(d().SSTab1->isTabEnabled(2));
        d().SSTab1->setCurrentIndex(2);
        d().TBintervalos->setText("25");
        d().CBintervalos[0]->click();
        d().CBintervalos[0]->click();
        d().CBintervalos[1]->click();
        d().TBintervalos->setText("5");
        d().CBintervalos[0]->click();
        EXPECT_EQ(d().LBintervalos->count(), 2);
        EXPECT_EQ(d().Lintervalos->text().toStdString(), fTexto(820) + " 2");
        // A value beyond 100 is refused when the box is left.
        QFocusEvent entra(QEvent::FocusIn);
        QApplication::sendEvent(d().TBintervalos, &entra);
        d().TBintervalos->setText("150");
        QFocusEvent sale(QEvent::FocusOut);
        QApplication::sendEvent(d().TBintervalos, &sale);
        QApplication::processEvents();
        EXPECT_EQ(d().TBintervalos->text(), "0");
        d().chValRecom->click();
        EXPECT_EQ(d().MSFlexGrid4->TextMatrix(1, 9), " 99");
        d().CBaceptar->click();
    }));
    EXPECT_EQ(fMensajes(), (std::vector<std::string>{fTexto(1471), fTexto(1470), fTexto(1472)}));
    ASSERT_EQ(gNumIntervalosEmb[2], 2);
    EXPECT_EQ(gIntervalosEmb(2, 1), 5);
    EXPECT_EQ(gIntervalosEmb(2, 2), 25);
    EXPECT_EQ(gNivelesRiesgoEmb(2, 9), 99);

    // Cancelled, the list keeps what is stored.
    EXPECT_FALSE(fEditar(fDibujado(2), [this] {
        d().SSTab1->setCurrentIndex(2);
        d().TBintervalos->setText("50");
        d().CBintervalos[0]->click();
        d().CBcancelar->click();
    }));
    EXPECT_EQ(gNumIntervalosEmb[2], 2);
}

// A value typed in the intervals box and a button clicked at once, the box left for
// the button: its refusal is shown once and nothing changes in the list.
TEST_F(PruebaFrmEmbalse, UnIntervaloRechazadoAlPulsarSeAvisaUnaVez) {
    fAbrirDemostracion();
    gOpRiesgo = -1;
    EXPECT_TRUE(fEditar(fDibujado(2), [this] {
        d().SSTab1->setCurrentIndex(2);
        d().activateWindow();
        d().TBintervalos->setFocus();
        QTest::keyClicks(d().TBintervalos, "25");
        QTest::mouseClick(d().CBintervalos[0], Qt::LeftButton);
        auto lista = [this] {
            QStringList items;
            for (int i = 0; i < d().LBintervalos->count(); ++i) items << d().LBintervalos->item(i)->text();
            return items;
        };
        const QStringList antes = lista();
        ASSERT_TRUE(antes.contains(" 25"));
        struct Caso {
            const char* teclas;
            int boton, texto;
        } casos[] = {{"30,5", 0, kMensajeEntero}, {"150", 0, 1472}, {"7,5", 1, kMensajeEntero}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.teclas);
            d().LBintervalos->setCurrentRow(0);
            d().TBintervalos->setFocus();
            d().TBintervalos->clear();
            QTest::keyClicks(d().TBintervalos, c.teclas);
            interaccion.mostrados.clear();
            QTest::mouseClick(d().CBintervalos[c.boton], Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(fMensajes(), std::vector<std::string>{fTexto(c.texto)});
            EXPECT_EQ(lista(), antes);
        }
        // A whole value clicked at once goes in without a word.
        d().TBintervalos->setFocus();
        d().TBintervalos->clear();
        QTest::keyClicks(d().TBintervalos, "5");
        interaccion.mostrados.clear();
        QTest::mouseClick(d().CBintervalos[0], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(fMensajes(), std::vector<std::string>{});
        EXPECT_EQ(d().LBintervalos->count(), antes.size() + 1);
        d().CBaceptar->click();
    }));
}

// The risk data file keeps whole numbers: a fraction typed, pasted or left in the
// risk levels or the intervals is refused with the whole-number message and the
// earlier value stays; whole numbers are taken.
TEST_F(PruebaFrmEmbalse, LosDatosDeRiesgoRechazanFracciones) {
    fAbrirDemostracion();
    gOpRiesgo = -1;
    EXPECT_TRUE(fEditar(fDibujado(2), [this] {
        d().SSTab1->setCurrentIndex(2);
        d().chValRecom->click();  // 1, 5, 10, 25 ...
        Grilla* g = d().MSFlexGrid4;
        // Pasted: the fraction's cell keeps its value, the whole number goes in.
        g->pFijarRow(1);
        g->pFijarCol(1);
        g->pFijarRowSel(1);
        g->pFijarColSel(2);
        QApplication::clipboard()->setText("2.5\t3\r");
        pTecla(g, Qt::Key_V, "\x16", Qt::ControlModifier);
        EXPECT_EQ(g->TextMatrix(1, 1).toDouble(), 1);
        EXPECT_EQ(g->TextMatrix(1, 2).toDouble(), 3);
        // Typed and ended with Enter, or typed and left: refused.
        pEscribir(g, 1, 3, "7.5");
        pTecla(g, Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(1, 3).toDouble(), 10);
        pEscribir(g, 1, 4, "20.5");
        g->setCurrentCell(1, 5);
        EXPECT_EQ(g->TextMatrix(1, 4).toDouble(), 25);
        // Typed and "Aceptar" at once: refused, the dialog stays.
        pEscribir(g, 1, 5, "49.5");
        d().CBaceptar->click();
        EXPECT_TRUE(d().isVisible());
        EXPECT_EQ(g->TextMatrix(1, 5).toDouble(), 50);
        // The intervals box left with a fraction gets its text back.
        d().TBintervalos->setText("30");
        QFocusEvent entra(QEvent::FocusIn);
        QApplication::sendEvent(d().TBintervalos, &entra);
        d().TBintervalos->setText("2.5");
        QFocusEvent sale(QEvent::FocusOut);
        QApplication::sendEvent(d().TBintervalos, &sale);
        QApplication::processEvents();
        EXPECT_EQ(d().TBintervalos->text(), "30");
        pEscribir(g, 1, 5, "40");
        d().CBaceptar->click();
    }));
    EXPECT_EQ(fMensajes(), std::vector<std::string>(5, fTexto(kMensajeEntero)));
    EXPECT_EQ(gNivelesRiesgoEmb(2, 1), 1);
    EXPECT_EQ(gNivelesRiesgoEmb(2, 2), 3);
    EXPECT_EQ(gNivelesRiesgoEmb(2, 3), 10);
    EXPECT_EQ(gNivelesRiesgoEmb(2, 4), 25);
    EXPECT_EQ(gNivelesRiesgoEmb(2, 5), 40);
}

// A refused text left in the curve calculator's box by "Cancelar" does not come back
// with the dialog, and leaving the box later brings no message.
TEST_F(PruebaFrmEmbalse, LaCalculadoraNoGuardaLoRechazado) {
    fAbrirDemostracion();
    EXPECT_FALSE(fEditar(fDibujado(2), [this] {
        d().SSTab1->setCurrentIndex(1);
        d().tbX->setFocus();
        d().tbX->selectAll();
        for (QChar c : QString("1e")) pTecla(d().tbX, c == 'e' ? Qt::Key_E : Qt::Key_1, QString(c));
        ASSERT_EQ(d().tbX->text(), "1e");
        interaccion.pLimpiar();
        d().CBcancelar->click();
    }));
    EXPECT_TRUE(fEditar(fDibujado(2), [this] {
        EXPECT_NE(d().tbX->text(), "1e");
        d().SSTab1->setCurrentIndex(1);
        d().tbX->setFocus();
        d().CBaceptar->setFocus();
        QApplication::processEvents();
        d().CBaceptar->click();
    }));
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(PruebaFrmEmbalse, ElModoDecideLoQueSeMuestra) {
    fAbrirDemostracion();
    struct Caso {
        const char* modo;
        std::int16_t riesgo;
        bool pestanaRiesgo, vertidos;
    };
    for (const Caso c : {Caso{"Sim", 0, false, true}, Caso{"Sim", -1, true, true}, Caso{"Opti", -1, false, false}}) {
        gModo = c.modo;
        gOpRiesgo = c.riesgo;
        EXPECT_FALSE(fEditar(fDibujado(1), [this, c] {
            SCOPED_TRACE(std::string(c.modo) + std::to_string(c.riesgo));
            EXPECT_EQ(d().SSTab1->isTabEnabled(2), c.pestanaRiesgo);
            d().SSTab1->setCurrentIndex(0);
            EXPECT_EQ(d().frVertidos->isVisible(), c.vertidos);
            EXPECT_EQ(d().TBVolMaxSueltas->isVisible(), c.vertidos);
            EXPECT_EQ(d().Lprioridad->text().toStdString(), fTexto(c.vertidos ? 845 : 7));
            d().CBcancelar->click();
        }));
    }
}

TEST_F(PruebaFrmEmbalse, HablaLosTresIdiomas) {
    fAbrirDemostracion();
    for (std::int16_t idioma : {2, 3, 1}) {
        gIdioma = idioma;
        EXPECT_FALSE(fEditar(fDibujado(1), [this, idioma] {
            EXPECT_EQ(d().windowTitle().toStdString(), "  " + fTextoId(idioma * 10000 + 800));
            EXPECT_EQ(d().SSTab1->tabText(2).toStdString(), fTextoId(idioma * 10000 + 815));
            EXPECT_EQ(d().frCotas->title().toStdString(), fTextoId(idioma * 10000 + 813));
            EXPECT_EQ(d().MSFlexGrid1->TextMatrix(0, 0).toStdString(), fTextoId(idioma * 10000 + 59));
            d().CBcancelar->click();
        }));
    }
}

}  // namespace
}  // namespace velk::prueba
