// The demand, intake, return, recharge and pumping dialogs at the scheme window's
// dispatch point, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <filesystem>
#include <set>

#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/runs/riesgo.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/modos.h"
#include "core/session/guardar_caso.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

class PruebaFrmDemandas : public PruebaDialogos {
protected:
    // Opens drawn element i (tipo 1 line, 2 node) through the dispatch point,
    // running `accion` inside the dialog `d`.
    bool fEditar(QWidget& d, std::int16_t tipo, long i, std::function<void()> accion) {
        pSeleccionar(tipo, i);
        QTimer::singleShot(0, &d, std::move(accion));
        return fEditarSeleccion();
    }
    // A new node of class `clase` placed through the dispatch point.
    bool fNudoNuevo(QWidget& d, std::int16_t clase, std::function<void()> accion) {
        const long n = ++gNumNudosDibujo;
        gClaseNudo[n] = gNroClaseNudo = clase;
        gNroNudoEnClase[n] = ++gNumNudosPorClase[clase];
        gCoordNudos(1, n) = gCoordNudos(2, n) = 100;
        QTimer::singleShot(0, &d, std::move(accion));
        return pCrearElementoPuntual(n, 0, "");
    }
    // A new line of class `clase` from drawn node a to b through the dispatch point.
    bool fLineaNueva(QWidget& d, std::int16_t clase, long a, long b, std::function<void()> accion) {
        const std::int16_t numero = fNumeroLineaNueva(clase);
        const long l = ++gNumLineasDibujo;
        gClaseLinea[l] = gNroClaseLinea = clase;
        ++gNumLineasPorClase[clase];
        gNroLineaEnClase[l] = numero;
        gMzInciLineasDibujo(1, l) = a;
        gMzInciLineasDibujo(2, l) = b;
        QTimer::singleShot(0, &d, std::move(accion));
        return pCrearElementoLineal(l, 0, "");
    }
    // Text pasted into a box that is then left.
    static void pPegarYSalir(QLineEdit* c, const QString& texto) {
        QFocusEvent entra(QEvent::FocusIn);
        QApplication::sendEvent(c, &entra);
        c->setText(texto);
        QFocusEvent sale(QEvent::FocusOut);
        QApplication::sendEvent(c, &sale);
        QApplication::processEvents();
    }
    std::string fUltimoMensaje() const { return interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto; }
};

TEST_F(PruebaFrmDemandas, UsoPorModo) {
    fAbrirDemostracion();
    frmUso& d = fFrmUso();
    const long nodo = fDibujado(2, 5, 1);
    for (const char* modo : {"Sim", "Opti"}) {
        gModo = modo;
        gOpRiesgo = 1;
        const bool opti = gModo == "Opti";
        EXPECT_FALSE(fEditar(d, 2, nodo, [&] {
            SCOPED_TRACE(modo);
            EXPECT_EQ(d.CBnombre->currentText().toStdString(), gUsos[1].nombre);
            EXPECT_EQ(d.frRecarga->isVisibleTo(&d), !opti);
            EXPECT_EQ(d.frBombeo->isVisibleTo(&d), !opti);
            EXPECT_EQ(d.frVmin->isVisibleTo(&d), opti);
            EXPECT_EQ(d.frReparto->isVisibleTo(&d), opti);
            EXPECT_EQ(!d.TBvolAnual2->isHidden(), opti);
            EXPECT_EQ(d.MSFlexGrid1->Rows(), opti ? 3 : 2);
            EXPECT_EQ(d.SSTab1->isTabEnabled(2), !opti);
            EXPECT_FALSE(d.SSTab1->isTabEnabled(3) || d.SSTab1->isTabEnabled(4));
            EXPECT_EQ(d.frVolumen->title().toStdString(), fTexto(opti ? 1212 : 1211));
            d.CBcancelar->click();
        }));
    }
    // A new optimisation demand: 8.33 a month, accepted as it stands.
    const auto usos = gNumUsos;
    EXPECT_TRUE(fNudoNuevo(d, 5, [&] {
        EXPECT_EQ(d.TBnombre->text().toStdString(), "U-" + std::to_string(usos + 1));
        for (int c = 0; c < 12; ++c) EXPECT_EQ(d.MSFlexGrid1->TextMatrix(1, c), "8.33");
        EXPECT_EQ(d.MSFlexGrid1->TextMatrix(1, 12), "100");
        pPegarYSalir(d.TBvolAnual2, "120");
        EXPECT_EQ(d.TBvolAnual->text(), "120");
        EXPECT_EQ(d.MSFlexGrid1->TextMatrix(2, 0), "9.996");
        d.CBaceptar->click();
    }));
    ASSERT_EQ(gNumUsos, usos + 1);
    EXPECT_NEAR(gUsos[gNumUsos].volMes[1], 120 * 8.33 / 100, 1e-9);
}

// An optimisation demand's annual volume set to 0 and accepted, the case saved and
// opened again: the dialog shows the shares accepted, and "Aceptar" untouched is not
// refused.
TEST_F(PruebaFrmDemandas, UsoSinVolumenAnualConservaSusPorcentajes) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    const std::string esquema = (caso / "Cuenca.rho").string();
    ASSERT_TRUE(fAbrirCaso(esquema).exito);
    ASSERT_EQ(gModo, "Opti");
    std::int16_t n = 0;
    for (std::int16_t k = 1; k <= gNumUsos && n == 0; ++k)
        if (gUsos[k].nombre == "Regadío Vega Alta") n = k;
    ASSERT_GT(n, 0);
    const long nodo = fDibujado(2, 5, n);
    frmUso& d = fFrmUso();
    std::array<QString, 12> antes;
    interaccion.pLimpiar();
    EXPECT_TRUE(fEditar(d, 2, nodo, [&] {
        EXPECT_EQ(d.TBvolAnual2->text(), "24");
        for (int c = 0; c < 12; ++c) antes[static_cast<std::size_t>(c)] = d.MSFlexGrid1->TextMatrix(1, c);
        pPegarYSalir(d.TBvolAnual2, "0");
        d.CBaceptar->click();
        if (d.isVisible()) d.CBcancelar->click();
    }));
    EXPECT_TRUE(interaccion.mostrados.empty()) << fUltimoMensaje();
    EXPECT_EQ(antes[8], "25.0");
    ASSERT_EQ(fGuardarCasoEn(esquema), ResultadoGuardar::Guardado) << fUltimoMensaje();
    ASSERT_TRUE(fAbrirCaso(esquema).exito);
    interaccion.pLimpiar();
    EXPECT_TRUE(fEditar(d, 2, nodo, [&] {
        EXPECT_EQ(d.TBvolAnual2->text(), "0");
        for (int c = 0; c < 12; ++c) EXPECT_EQ(d.MSFlexGrid1->TextMatrix(1, c), antes[static_cast<std::size_t>(c)]);
        d.CBaceptar->click();
        if (d.isVisible()) d.CBcancelar->click();
    }));
    EXPECT_TRUE(interaccion.mostrados.empty()) << fUltimoMensaje();
}

TEST_F(PruebaFrmDemandas, UsoRechazaNivelesYCancelaSinEscribir) {
    fAbrirDemostracion();
    gModo = "Sim";
    gOpRiesgo = 1;
    frmUso& d = fFrmUso();
    const long nodo = fDibujado(2, 5, 2);
    const tUso antes = gUsos[2];
    gModificado = 0;
    EXPECT_FALSE(fEditar(d, 2, nodo, [&] {
        pPegarYSalir(d.tbFallo[1], "1201");
        EXPECT_EQ(fUltimoMensaje(), fTexto(1551));
        EXPECT_EQ(d.tbFallo[1]->text(), "");
        d.chValRecom->click();
        EXPECT_EQ(d.TBniveles[3]->text(), "98");
        d.TBniveles[2]->setText("40");
        d.CBaceptar->click();
        EXPECT_EQ(fUltimoMensaje(), fTexto(1461));
        EXPECT_TRUE(d.isVisible());
        d.CBcancelar->click();
    }));
    EXPECT_TRUE(gUsos[2] == antes);
    EXPECT_EQ(gModificado, 0);
    // Accepted with the recommended levels.
    EXPECT_TRUE(fEditar(d, 2, nodo, [&] {
        d.chValRecom->click();
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gVolNivelesUso(2, 3), 75);
    EXPECT_EQ(gProbNivelesUso(2, 4), 20);
}

TEST_F(PruebaFrmDemandas, TomaVerUsoYGuarda) {
    fAbrirDemostracion();
    gModo = "Sim";
    frmToma& d = fFrmToma();
    const long linea = fDibujado(1, 10, 3);
    ASSERT_GT(linea, 0);
    const std::int16_t uso = gTomas[3].uso;
    ASSERT_GT(uso, 0);
    std::string visto;
    EXPECT_FALSE(fEditar(d, 1, linea, [&] {
        EXPECT_FALSE(d.cbUso->isHidden());
        // The intake starts at a reservoir.
        EXPECT_TRUE(d.TBcotaToma->isEnabled());
        QTimer::singleShot(0, &fFrmUso(), [&] {
            visto = fFrmUso().CBnombre->currentText().toStdString();
            EXPECT_EQ(gUsoDesdeToma, uso);
            fFrmUso().CBcancelar->click();
        });
        d.cbUso->click();
        EXPECT_EQ(gUsoDesdeToma, 0);
        EXPECT_EQ(d.CBnombre->currentText().toStdString(), gTomas[3].nombre);
        EXPECT_EQ(gNroElemActual, linea);
        // Consumption and return above 1 are refused; nothing is written.
        d.CBretorno->setCurrentIndex(1);
        d.CBretorno_Click(1);
        d.TBcoefConsumo->setText("0.6");
        d.TBcoefRetorno->setText("0.5");
        d.CBaceptar->click();
        EXPECT_EQ(fUltimoMensaje(), fTexto(1540));
        EXPECT_TRUE(d.isVisible());
        d.CBcancelar->click();
    }));
    EXPECT_EQ(visto, gUsos[uso].nombre);
    // A month typed and "Aceptar" at once: the sum counts it.
    interaccion.respuestas.push_back(Respuesta::Cancelar);
    EXPECT_TRUE(fEditar(d, 1, linea, [&] {
        d.TBvolMaxAnual->setText("1");
        d.SSTab1->setCurrentIndex(1);
        d.MSFlexGrid1->pFijarRow(1);
        d.MSFlexGrid1->pFijarCol(0);
        d.MSFlexGrid1->setFocus();
        for (QChar c : QString("900")) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(d.MSFlexGrid1, &k);
        }
        d.CBaceptar->click();
        EXPECT_EQ(fUltimoMensaje(), fTexto(1541));
        EXPECT_TRUE(d.isVisible());
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gTomas[3].volMes[1], 900);
    EXPECT_EQ(gTomas[3].volAnual, 1);
    EXPECT_EQ(gUsos[uso].tomas[gTomas[3].posicionEnUso].volMes[1], 900);
}

// A comma typed in the English interface never vanishes: in a box and in a month
// cell, key by key, "1,234.5" reads 1234.5 and "12,5" is refused with the rule's
// message, never read as 125; in Spanish "2,5" is 2.5. A value with more decimals
// than the column shows is shown readably and kept whole; a paste moves "suma" at
// once.
TEST_F(PruebaFrmDemandas, TomaTecleadaPorLaReglaDelNumero) {
    fAbrirDemostracion();
    gModo = "Sim";
    frmToma& d = fFrmToma();
    const long linea = fDibujado(1, 10, 3);
    ASSERT_GT(linea, 0);
    EXPECT_FALSE(fEditar(d, 1, linea, [&] {
        gIdioma = 2;
        QLineEdit* caja = d.TBvolMaxAnual;
        auto teclearCaja = [&](const QString& teclas) {
            caja->setFocus();
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(caja, &entra);
            caja->clear();
            pTeclas(caja, teclas);
            QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(caja, &sale);
            QApplication::processEvents();
            return caja->text().toStdString();
        };
        caja->setText("7");
        interaccion.mostrados.clear();
        EXPECT_EQ(teclearCaja("12,5"), "7");
        EXPECT_EQ(fUltimoMensaje(), fTexto(1362));
        interaccion.mostrados.clear();
        EXPECT_EQ(teclearCaja("1,234.5"), "1234.5");
        EXPECT_TRUE(interaccion.mostrados.empty());

        d.SSTab1->setCurrentIndex(1);
        Grilla& g = *d.MSFlexGrid1;
        auto teclearCelda = [&](int col, const QString& teclas) {
            g.setCurrentCell(1, col);
            g.pFijarRow(1);
            g.pFijarCol(col);
            g.setFocus();
            pTeclas(&g, teclas);
        };
        const auto antes = g.ValueMatrix(1, 0);
        interaccion.mostrados.clear();
        teclearCelda(0, "12,5\r");
        EXPECT_EQ(fUltimoMensaje(), fTexto(1362));
        EXPECT_EQ(g.ValueMatrix(1, 0), antes);
        interaccion.mostrados.clear();
        teclearCelda(1, "1,234.5\r");
        EXPECT_EQ(g.ValueMatrix(1, 1), 1234.5);
        EXPECT_TRUE(interaccion.mostrados.empty());
        gIdioma = 1;
        teclearCelda(2, "2,5\r");
        EXPECT_EQ(g.ValueMatrix(1, 2), 2.5);

        // More decimals than the column shows: the cell shows a text that fits it
        // (Qt would cut "0.0001" to "0.…"), the number stays whole.
        auto cabe = [&g](const QString& t) { return g.fontMetrics().horizontalAdvance(t) <= g.columnWidth(3) - 6; };
        teclearCelda(3, "1234.125");
        // While it is typed it shows from its first digit.
        QString visto = fTextoMostradoCelda(g, 1, 3);
        EXPECT_TRUE(cabe(visto)) << visto.toStdString();
        EXPECT_TRUE(visto.startsWith("12")) << visto.toStdString();
        pTeclas(&g, "\r");
        g.setCurrentCell(1, 4);
        EXPECT_EQ(g.ValueMatrix(1, 3), 1234.125);
        visto = fTextoMostradoCelda(g, 1, 3);
        EXPECT_TRUE(cabe(visto)) << visto.toStdString();
        EXPECT_TRUE(visto.startsWith("1234")) << visto.toStdString();

        // A paste: "suma" follows at once, before any cell is left.
        QApplication::clipboard()->setText("5\t6\r");
        g.setCurrentCell(1, 4);
        g.pFijarRow(1);
        g.pFijarCol(4);
        g.pFijarColSel(5);
        QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "v");
        QApplication::sendEvent(&g, &pegar);
        double suma = 0;
        for (int c = 0; c < 12; ++c) suma += g.ValueMatrix(1, c).value_or(0.0);
        EXPECT_EQ(g.ValueMatrix(1, 4), 5);
        EXPECT_EQ(g.ValueMatrix(1, 12), suma);
        d.CBcancelar->click();
    }));
}

// The demand's monthly table of a simulation case: a value typed and ended with
// Enter (the cell cannot move: the table has one row) moves "suma" at once; a cell
// that shows fewer decimals than it keeps gives the whole number as its tool tip,
// one that shows its number whole leaves the grid's own.
TEST_F(PruebaFrmDemandas, UsoSumaTrasEnterYNumeroEnteroDeAyuda) {
    fAbrirDemostracion();
    gModo = "Sim";
    frmUso& d = fFrmUso();
    EXPECT_FALSE(fEditar(d, 2, fDibujado(2, 5, 1), [&] {
        d.SSTab1->setCurrentIndex(1);
        Grilla& g = *d.MSFlexGrid1;
        auto suma = [&g] {
            double s = 0;
            for (int c = 0; c < 12; ++c) s += g.ValueMatrix(1, c).value_or(0.0);
            return s;
        };
        g.setCurrentCell(1, 2);
        g.pFijarRow(1);
        g.pFijarCol(2);
        g.setFocus();
        pTeclas(&g, "1234.5\r");
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.Col(), 2);
        EXPECT_EQ(g.TextMatrix(1, 2), "1235");
        EXPECT_EQ(g.ValueMatrix(1, 2), 1234.5);
        EXPECT_EQ(g.ValueMatrix(1, 12), suma());
        for (int idioma : {1, 2}) {
            gIdioma = static_cast<std::int16_t>(idioma);
            EXPECT_EQ(fAyudaCelda(g, 1, 2), idioma == 1 ? "1234,5" : "1234.5");
        }
        pTeclas(&g, "7\r");
        EXPECT_EQ(g.ValueMatrix(1, 12), suma());
        gIdioma = 1;
        g.setCurrentCell(1, 3);
        pTeclas(&g, "2.5\r");
        EXPECT_EQ(g.TextMatrix(1, 3), "2.5");
        EXPECT_EQ(fAyudaCelda(g, 1, 3), "");
        EXPECT_EQ(g.ValueMatrix(1, 12), suma());
        d.CBcancelar->click();
    }));
}

// A demand's first month, "2", a key that cannot move, "3" Enter, "Aceptar": the key
// ends the 2 and the 3 takes its place, stored and saved (never typed into the month
// heading above, never joined into 23); the heading stays the month's name.
TEST_F(PruebaFrmDemandas, UnaTeclaQueNoPuedeMoverTerminaElNumeroDelMes) {
    const auto caso = fAbrirDemostracion();
    gModo = "Sim";
    std::int16_t n = 0;
    for (std::int16_t k = 1; k <= gNumUsos && n == 0; ++k)
        if (gUsos[k].nombre == "Regadío Vega Alta") n = k;
    ASSERT_GT(n, 0);
    frmUso& d = fFrmUso();
    for (const TeclaQueMueve& t : kTeclasQueMueven) {
        if (t.tecla != Qt::Key_Up && t.tecla != Qt::Key_Down) continue;
        SCOPED_TRACE(t.nombre);
        gUsos[n].volMes[1] = 0;
        EXPECT_TRUE(fEditar(d, 2, fDibujado(2, 5, n), [&] {
            d.SSTab1->setCurrentIndex(1);
            Grilla& g = *d.MSFlexGrid1;
            g.setCurrentCell(1, 0);
            g.setFocus();
            pTeclas(&g, "2");
            pTecla(&g, t);
            pTeclas(&g, "3\r");
            EXPECT_EQ(g.TextMatrix(0, 0).toStdString(), gNombresMeses[1]);
            d.CBaceptar->click();
        }));
        EXPECT_EQ(gUsos[n].volMes[1], 3);
    }
    ASSERT_EQ(fGuardarCasoEn((caso / "Cuenca.rhs").string()), ResultadoGuardar::Guardado) << fUltimoMensaje();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    for (std::int16_t k = 1; k <= gNumUsos; ++k)
        if (gUsos[k].nombre == "Regadío Vega Alta") {
            EXPECT_EQ(gUsos[k].volMes[1], 3);
        }
}

TEST_F(PruebaFrmDemandas, TomasSinCambiosAvisanSoloDeUnExcesoVerdadero) {
    // "Toma Canal Alto" (22) and "Toma Los Llanos" (9): their months sum in binary
    // to a hair above the annual maximum and raise no warning; those of "Toma
    // Villanueva" sum to 6.535, above its 6.5, and do.
    fAbrirDemostracion();
    frmToma& d = fFrmToma();
    std::set<std::string> vistas;
    for (std::int16_t t = 1; t <= gNumTomas; ++t) {
        const long linea = fDibujado(1, 10, t);
        ASSERT_GT(linea, 0);
        interaccion.mostrados.clear();
        std::string nombre;
        EXPECT_TRUE(fEditar(d, 1, linea, [&] {
            nombre = d.CBnombre->currentText().toStdString();
            d.CBaceptar->click();
        })) << t;
        vistas.insert(nombre);
        if (nombre == "Toma Villanueva") EXPECT_EQ(fUltimoMensaje(), fTexto(1541));
        else EXPECT_TRUE(interaccion.mostrados.empty()) << nombre << ": " << fUltimoMensaje();
    }
    EXPECT_TRUE(vistas.contains("Toma Canal Alto"));
    EXPECT_TRUE(vistas.contains("Toma Los Llanos"));
    EXPECT_TRUE(vistas.contains("Toma Villanueva"));
}

// The name list stands demand by demand, the flat intake list in the order the lines
// were drawn: with an intake of demand 3 drawn before one of demand 1, each name of
// the list loads its own intake and line, every intake line opens at its own name,
// and the intake chosen in the list is the one stored.
TEST_F(PruebaFrmDemandas, LaListaDeNombresDeTomasEligeCadaToma) {
    struct Caso {
        const char* que;
        const char* nombres[2];
    };
    for (const Caso& c : {Caso{"nombres propios", {"T-A", "T-B"}}, Caso{"dos tomas de un nombre", {"T-A", "Toma Azud"}}}) {
        SCOPED_TRACE(c.que);
        std::filesystem::remove_all(carpeta / "cuenca");
        fAbrirDemostracion();
        gModo = "Sim";
        frmToma& d = fFrmToma();
        // Node 3 to demand 3, then to demand 1.
        const struct {
            std::int16_t uso;
            const char* volumen;
        } nuevas[] = {{3, "111"}, {1, "222"}};
        for (int k = 0; k < 2; ++k) {
            QTimer::singleShot(0, &d, [&, k] {
                d.TBnombre->setText(QString::fromUtf8(c.nombres[k]));
                d.TBvolMaxAnual->setText(nuevas[k].volumen);
                d.CBaceptar->click();
            });
            ASSERT_EQ(prueba::fTrazarLineaPrueba(fDibujado(2, 10, 3), fDibujado(2, 5, nuevas[k].uso), 10),
                      ResultadoLinea::Completada);
        }
        ASSERT_FALSE(fTomasSinUso());
        const std::vector<std::string> lista = fNombresTomasEnUsos();
        for (long l = 1; l <= gNumLineasDibujo; ++l) {
            if (gClaseLinea[l] != 10) continue;
            SCOPED_TRACE("línea " + std::to_string(l));
            const TomaEnUso t = fTomaDeLinea(l);
            ASSERT_NE(t.uso, 0);
            EXPECT_FALSE(fEditar(d, 1, l, [&] {
                EXPECT_EQ(d.CBnombre->currentIndex(), fOrdenDeToma(t.uso, t.posicion) - 1);
                EXPECT_EQ(d.CBnombre->currentText().toStdString(), gEtiqLineaTexto[l]);
                EXPECT_EQ(d.TBvolMaxAnual->text().toDouble(), gUsos[t.uso].tomas[t.posicion].volAnual);
                for (int i = 0; i < d.CBnombre->count(); ++i) {
                    const TomaEnUso elegida = fTomaEnOrden(i + 1);
                    d.CBnombre->setCurrentIndex(i);
                    d.CBnombre_Click(i);
                    EXPECT_EQ(d.CBnombre->currentText().toStdString(), lista[static_cast<std::size_t>(i)]) << i;
                    EXPECT_EQ(d.TBvolMaxAnual->text().toDouble(), gUsos[elegida.uso].tomas[elegida.posicion].volAnual)
                        << i;
                    EXPECT_EQ(gNroElemActual, fLineaDeToma(elegida.uso, elegida.posicion)) << i;
                    EXPECT_EQ(d.fNumeroElemento(), gNroLineaEnClase[gNroElemActual]) << i;
                }
                d.CBcancelar->click();
            }));
        }
        // Opened on the first line, the new intake of demand 1 chosen and stored.
        const long linea = fLineaDeToma(1, 3);
        ASSERT_NE(linea, 0);
        const int posicion = static_cast<int>(fOrdenDeToma(1, 3)) - 1;
        const double otra = gUsos[2].tomas[1].volAnual;
        EXPECT_TRUE(fEditar(d, 1, fDibujado(1, 10, 1), [&] {
            d.CBnombre->setCurrentIndex(posicion);
            d.CBnombre_Click(posicion);
            d.TBvolMaxAnual->setText("333");
            d.CBaceptar->click();
        }));
        EXPECT_EQ(gUsos[1].tomas[3].volAnual, 333);
        EXPECT_EQ(gTomas[gNroLineaEnClase[linea]].volAnual, 333);
        EXPECT_EQ(gUsos[2].tomas[1].volAnual, otra);
        EXPECT_EQ(gUsos[3].tomas[2].volAnual, 111);
    }
}

// An intake that no line draws: the demonstration case with the row of "Toma Azud"
// lost from its drawing. Chosen in the name list of another intake's line, it loads
// and stores its own record; the line opened keeps its intake, name and label, and
// the line's colour and label flag are not offered for it. The case saved and opened
// again keeps what was stored.
TEST_F(PruebaFrmDemandas, TomaSinLineaCargaYGuardaLaSuya) {
    const auto caso = fCopiarDemostracion(carpeta);
    ASSERT_NO_FATAL_FAILURE(pQuitarLineaDibujada(caso / "Cuenca.rhs", "Toma Azud"));
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    ASSERT_EQ(gUsos[1].tomas[2].nombre, "Toma Azud");
    ASSERT_EQ(fLineaDeToma(1, 2), 0);
    const tToma villanueva = gUsos[2].tomas[1];
    const long linea = fLineaDeToma(2, 1);
    ASSERT_NE(linea, 0);
    const int azud = static_cast<int>(fOrdenDeToma(1, 2)) - 1, propia = static_cast<int>(fOrdenDeToma(2, 1)) - 1;
    frmToma& d = fFrmToma();
    EXPECT_TRUE(fEditar(d, 1, linea, [&] {
        EXPECT_EQ(d.CBnombre->currentIndex(), propia);
        EXPECT_TRUE(d.CBcolor->isEnabled());
        d.CBnombre->setCurrentIndex(azud);
        d.CBnombre_Click(azud);
        EXPECT_EQ(d.CBnombre->currentText().toStdString(), "Toma Azud");
        EXPECT_EQ(d.TBvolMaxAnual->text().toDouble(), 14);
        EXPECT_EQ(d.fNumeroElemento(), fEntradaDeToma(1, 2));
        EXPECT_FALSE(d.CBcolor->isEnabled());
        EXPECT_FALSE(d.ChBnombre->isEnabled());
        // It has no colour to show, and its elevation box follows its own node as a
        // drawn intake's follows its line's: at a plain node, disabled and empty.
        EXPECT_FALSE(d.Lcolor->autoFillBackground());
        EXPECT_FALSE(d.TBcotaToma->isEnabled());
        EXPECT_EQ(d.TBcotaToma->text(), "");
        // Back and forth: the intake with a line offers them again.
        d.CBnombre->setCurrentIndex(propia);
        d.CBnombre_Click(propia);
        EXPECT_TRUE(d.CBcolor->isEnabled() && d.ChBnombre->isEnabled());
        EXPECT_TRUE(d.Lcolor->autoFillBackground());
        // Starting at a reservoir's node, its elevation shows and takes typing.
        tToma& azudLista = gTomas[fEntradaDeToma(1, 2)];
        const tToma azudAntes = azudLista;
        azudLista.nudoToma = gEmbalses[1].nudo;
        azudLista.cotaToma = 512.5;
        d.CBnombre->setCurrentIndex(azud);
        d.CBnombre_Click(azud);
        EXPECT_TRUE(d.TBcotaToma->isEnabled());
        EXPECT_EQ(d.TBcotaToma->text(), "512.5");
        azudLista = azudAntes;
        d.CBnombre->setCurrentIndex(propia);
        d.CBnombre_Click(propia);
        EXPECT_EQ(d.TBvolMaxAnual->text().toDouble(), villanueva.volAnual);
        d.CBnombre->setCurrentIndex(azud);
        d.CBnombre_Click(azud);
        d.TBvolMaxAnual->setText("77");
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma Azud");
    EXPECT_EQ(gUsos[1].tomas[2].volAnual, 77);
    EXPECT_TRUE(gUsos[2].tomas[1] == villanueva);
    EXPECT_EQ(gEtiqLineaTexto[linea], "Toma Villanueva");

    ASSERT_EQ(fGuardarCasoEn((caso / "Cuenca.rhs").string()), ResultadoGuardar::Guardado) << fUltimoMensaje();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    EXPECT_EQ(gUsos[1].numTomas, 2);
    EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma Azud");
    EXPECT_EQ(gUsos[1].tomas[2].volAnual, 77);
    EXPECT_EQ(gUsos[2].tomas[1].nombre, "Toma Villanueva");
    EXPECT_EQ(gUsos[2].tomas[1].volAnual, villanueva.volAnual);
}

// The same case: an intake line drawn and accepted as "Nueva" in its dialog is
// intake 5 of the list, after the one no line draws; "Toma Los Llanos" (entry 4)
// keeps its values, saved and opened again.
TEST_F(PruebaFrmDemandas, TomaNuevaNoTomaElRegistroDeOtra) {
    const auto caso = fCopiarDemostracion(carpeta);
    ASSERT_NO_FATAL_FAILURE(pQuitarLineaDibujada(caso / "Cuenca.rhs", "Toma Azud"));
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    ASSERT_EQ(gNumTomas, 4);
    const long llanos = fLineaDeToma(3, 1);
    ASSERT_NE(llanos, 0);
    ASSERT_EQ(gEtiqLineaTexto[llanos], "Toma Los Llanos");
    const tToma antes = gUsos[3].tomas[1];
    const long desde = gMzInciLineasDibujo(1, fLineaDeToma(2, 1)), uso = gMzInciLineasDibujo(2, llanos);
    frmToma& d = fFrmToma();
    QTimer::singleShot(0, &d, [&] {
        EXPECT_EQ(d.lNum->text().toStdString(), "5");
        d.TBnombre->setText("Nueva");
        d.TBvolMaxAnual->setText("9");
        d.CBaceptar->click();
    });
    ASSERT_EQ(fTrazarLineaPrueba(desde, uso, 10), ResultadoLinea::Completada) << fUltimoMensaje();
    const long nueva = gNumLineasDibujo;
    EXPECT_EQ(gNroLineaEnClase[nueva], 5);
    EXPECT_EQ(gTomas[5].nombre, "Nueva");
    EXPECT_EQ(gTomas[4].nombre, "Toma Los Llanos");
    EXPECT_TRUE(gUsos[3].tomas[1] == antes);

    ASSERT_EQ(fGuardarCasoEn((caso / "Cuenca.rhs").string()), ResultadoGuardar::Guardado) << fUltimoMensaje();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    ASSERT_EQ(gUsos[3].numTomas, 2);
    EXPECT_EQ(gUsos[3].tomas[1].nombre, "Toma Los Llanos");
    EXPECT_EQ(gUsos[3].tomas[1].volAnual, antes.volAnual);
    EXPECT_EQ(gUsos[3].tomas[1].prioridad, antes.prioridad);
    EXPECT_EQ(gUsos[3].tomas[1].nudoToma, antes.nudoToma);
    EXPECT_EQ(gUsos[3].tomas[2].nombre, "Nueva");
    EXPECT_EQ(gUsos[3].tomas[2].volAnual, 9);
    EXPECT_EQ(gEtiqLineaTexto[fLineaDeToma(3, 2)], "Nueva");
    EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma Azud");
}

TEST_F(PruebaFrmDemandas, TomaNuevaYGuardia) {
    fAbrirDemostracion();
    gModo = "Sim";
    frmToma& d = fFrmToma();
    const auto tomas = gNumTomas;
    EXPECT_TRUE(fLineaNueva(d, 10, fDibujado(2, 10, 3), 0, [&] {
        EXPECT_EQ(d.TBnombre->text().toStdString(), "T-" + std::to_string(tomas + 1));
        EXPECT_EQ(d.TBvolMaxAnual->text(), "1000");
        EXPECT_EQ(d.TBcoefConsumo->text(), "1.0");
        EXPECT_EQ(d.CBretorno->currentIndex(), 0);
        EXPECT_EQ(d.CBindicaAlarma->currentIndex(), 0);
        EXPECT_FALSE(d.TBcotaToma->isEnabled());
        EXPECT_TRUE(d.cbUso->isHidden());
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gNumTomas, tomas + 1);
    // The new intake is in no demand yet: existing intakes are not shown.
    EXPECT_FALSE(fEditar(d, 1, fDibujado(1, 10, 1), [] {}));
    EXPECT_EQ(fUltimoMensaje(), kGuardarTomaNueva);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(PruebaFrmDemandas, RetornoRecargaYBombeoNuevos) {
    fAbrirDemostracion();
    gModo = "Sim";
    const auto retornos = gNumRetornos;
    EXPECT_TRUE(fNudoNuevo(fFrmRetorno(), 6, [&] {
        EXPECT_EQ(fFrmRetorno().TBnombre->text().toStdString(), "Ret-" + std::to_string(retornos + 1));
        EXPECT_EQ(fFrmRetorno().lNum->text().toStdString(), std::to_string(retornos + 1));
        fFrmRetorno().ChBnombre->setChecked(false);
        fFrmRetorno().CBaceptar->click();
    }));
    EXPECT_EQ(gNumRetornos, retornos + 1);
    EXPECT_EQ(gEtiqNudoVisible[gNumNudosDibujo], 0);

    const long acuifero = fDibujado(2, 7, 1), nudo = fDibujado(2, 10, 3);
    // The line already ends on aquifer 1: its actions are offered before any save.
    EXPECT_TRUE(fLineaNueva(fFrmRecarga(), 7, nudo, acuifero, [&] {
        EXPECT_EQ(fFrmRecarga().TBnombre->text(), "Rec-1");
        EXPECT_EQ(fFrmRecarga().CBaeInfiltra->count(), gAcuiferos[1].numAcciones + 1);
        EXPECT_EQ(fFrmRecarga().CBaeInfiltra->currentText(), "por determinar");
        fFrmRecarga().TBvolMaxRecarga->setText("4");
        fFrmRecarga().CBaceptar->click();
    }));
    ASSERT_EQ(gNumRecargas, 1);
    EXPECT_EQ(gRecargas[1].volMaxMes, 4);
    EXPECT_EQ(gRecargas[1].acuifero, 0);
    EXPECT_NE(fUltimoMensaje().find("Recuerde"), std::string::npos);

    const std::size_t acciones = static_cast<std::size_t>(gAcuiferos[1].numAcciones) + 1;
    EXPECT_TRUE(fLineaNueva(fFrmBombeo(), 8, acuifero, nudo, [&] {
        frmBombeo& b = fFrmBombeo();
        EXPECT_EQ(b.TBnombre->text(), "BA-1");
        EXPECT_EQ(static_cast<std::size_t>(b.CBaeBombeo->count()), acciones);
        EXPECT_FALSE(b.TBumbralBombeo->isEnabled());
        pPegarYSalir(b.TBfallo, "150");
        EXPECT_EQ(fUltimoMensaje(), fTexto(1551));
        EXPECT_EQ(b.TBfallo->text(), "0");
        b.CBaceptar->click();
    }));
    ASSERT_EQ(gNumBombeos, 1);
    EXPECT_EQ(gBombeos[1].acuifero, 1);
    // In an optimisation case the pumping's fields are read-only.
    gModo = "Opti";
    EXPECT_TRUE(fEditar(fFrmBombeo(), 1, gNumLineasDibujo, [&] {
        EXPECT_FALSE(fFrmBombeo().TBvolMaxBombeo->isEnabled());
        EXPECT_FALSE(fFrmBombeo().CBaeBombeo->isEnabled());
        fFrmBombeo().CBaceptar->click();
    }));
}

TEST_F(PruebaFrmDemandas, PegarUsoYElegirOtroRetorno) {
    fAbrirDemostracion();
    gModo = "Sim";
    frmUso& d = fFrmUso();
    gUsos[1].criteriosFallo[2] = 44;
    const long n = ++gNumNudosDibujo;
    gClaseNudo[n] = gNroClaseNudo = 5;
    gNroNudoEnClase[n] = ++gNumNudosPorClase[5];
    QTimer::singleShot(0, &d, [&] {
        EXPECT_EQ(d.TBnombre->text().toStdString(), fTexto(77) + gUsos[1].nombre);
        EXPECT_EQ(d.tbFallo[1]->text(), "44");
        EXPECT_EQ(d.CBacuiRecarga->currentIndex(), gUsos[1].acuiferoRecarga);
        d.CBaceptar->click();
    });
    EXPECT_TRUE(pCrearElementoPuntual(n, 1, gUsos[1].nombre));
    EXPECT_EQ(gUsos[gNumUsos].criteriosFallo[2], 44);
    EXPECT_EQ(gUsos[gNumUsos].acuiferoRecarga, gUsos[1].acuiferoRecarga);

    // Another return chosen in the list, renamed: its own label, the order kept.
    frmRetorno& r = fFrmRetorno();
    const long segundo = fDibujado(2, 6, 2);
    EXPECT_TRUE(fEditar(r, 2, fDibujado(2, 6, 1), [&] {
        r.CBnombre->setCurrentIndex(1);
        r.CBnombre_Click(1);
        EXPECT_EQ(gNroElemActual, segundo);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(r.CBnombre, &k);
        r.CBnombre->setEditText("Retorno Nuevo");
        r.CBaceptar->click();
    }));
    EXPECT_EQ(gRetornos[2].nombre, "Retorno Nuevo");
    EXPECT_EQ(gRetornos[1].nombre, "Retorno Vega");
    EXPECT_EQ(gEtiqNudoTexto[segundo], "Retorno Nuevo");
    EXPECT_EQ(r.CBnombre->itemText(0), "Retorno Vega");
    EXPECT_EQ(r.CBnombre->itemText(1), "Retorno Nuevo");
}

TEST_F(PruebaFrmDemandas, CaptionsInEnglish) {
    fAbrirDemostracion();
    gModo = "Sim";
    gIdioma = 2;
    struct Caso {
        QWidget* d;
        std::int16_t tipo, clase;
        int titulo;
    };
    for (const Caso& c : {Caso{&fFrmUso(), 2, 5, 1230}, Caso{&fFrmRetorno(), 2, 6, 1127},
                          Caso{&fFrmToma(), 1, 10, 1200}}) {
        EXPECT_FALSE(fEditar(*c.d, c.tipo, fDibujado(c.tipo, c.clase, 1), [&] {
            EXPECT_EQ(c.d->windowTitle().toStdString(), "  " + fTexto(c.titulo));
            EXPECT_EQ(c.d->findChild<QPushButton*>("CBaceptar")->text().toStdString(), fTexto(3));
            static_cast<QDialog*>(c.d)->reject();
        }));
    }
    EXPECT_NE(fTexto(1230), "Características del uso");
}


// A pumping that names an action its aquifer no longer has: its list shows the number
// it keeps, and "Aceptar" with nothing chosen writes that number back.
TEST_F(PruebaFrmDemandas, AccionQueElAcuiferoYaNoTieneSeMuestra) {
    fAbrirDemostracion();
    gModo = "Sim";
    const long acuifero = fDibujado(2, 7, 1), nudo = fDibujado(2, 10, 3);
    EXPECT_TRUE(fLineaNueva(fFrmBombeo(), 8, acuifero, nudo, [&] { fFrmBombeo().CBaceptar->click(); }));
    ASSERT_EQ(gNumBombeos, 1);
    ASSERT_EQ(gBombeos[1].acuifero, 1);
    const std::int16_t perdida = static_cast<std::int16_t>(gAcuiferos[1].numAcciones + 2);
    gBombeos[1].accionElemental = perdida;
    for (std::int16_t idioma : {1, 2}) {
        gIdioma = idioma;
        EXPECT_TRUE(fEditar(fFrmBombeo(), 1, gNumLineasDibujo, [&] {
            frmBombeo& b = fFrmBombeo();
            EXPECT_EQ(b.CBaeBombeo->currentIndex(), -1);
            EXPECT_EQ(b.CBaeBombeo->placeholderText().toStdString(),
                      fTextoCon(3030, {std::to_string(perdida)}));
            b.CBaceptar->click();
        }));
        EXPECT_EQ(gBombeos[1].accionElemental, perdida);
    }
    gIdioma = 1;
    // An action the list holds shows no such text.
    gBombeos[1].accionElemental = 1;
    EXPECT_TRUE(fEditar(fFrmBombeo(), 1, gNumLineasDibujo, [&] {
        EXPECT_EQ(fFrmBombeo().CBaeBombeo->currentIndex(), 1);
        EXPECT_TRUE(fFrmBombeo().CBaeBombeo->placeholderText().isEmpty());
        fFrmBombeo().CBaceptar->click();
    }));
}

// A stored entry a list lacks shows its number, whole, and "Aceptar" writes it back:
// the demand's action and control parameter of an aquifer that no longer has them,
// the additional pumping's control parameter, and a reservoir's spill node made a
// final node.
TEST_F(PruebaFrmDemandas, EntradaQueLaListaNoTieneSeMuestraEntera) {
    fAbrirDemostracion();
    gModo = "Sim";
    auto entera = [](QComboBox* c) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        return campo.width() >= c->fontMetrics().horizontalAdvance(c->placeholderText());
    };
    auto muestra = [&](QComboBox* c, std::int16_t n) {
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
        EXPECT_EQ(c->placeholderText().toStdString(), fTextoCon(3030, {std::to_string(n)}));
        EXPECT_TRUE(entera(c)) << c->objectName().toStdString() << " cuts " << c->placeholderText().toStdString();
    };
    const std::int16_t salida = static_cast<std::int16_t>(gAcuiferos[1].numSalidas + 1);
    const std::int16_t accion = static_cast<std::int16_t>(gAcuiferos[1].numAcciones + 1);
    gUsos[1].acuiferoBombeo = 1;
    gUsos[1].parametroBombeo = salida;
    gUsos[1].accionBombeo = accion;
    for (std::int16_t idioma : {1, 2, 3}) {
        gIdioma = idioma;
        EXPECT_TRUE(fEditar(fFrmUso(), 2, fDibujado(2, 5, 1), [&] {
            frmUso& d = fFrmUso();
            QApplication::processEvents();
            muestra(d.CBaeBombeo, accion);
            muestra(d.CBpcBombeo, salida);
            d.CBaceptar->click();
        }));
        EXPECT_EQ(gUsos[1].parametroBombeo, salida);
        EXPECT_EQ(gUsos[1].accionBombeo, accion);
    }
    gIdioma = 1;

    // The additional pumping's parameter, which its loading used to drop.
    const long acuifero = fDibujado(2, 7, 1), nudo = fDibujado(2, 10, 3);
    ASSERT_TRUE(fLineaNueva(fFrmBombeo(), 8, acuifero, nudo, [&] { fFrmBombeo().CBaceptar->click(); }));
    gBombeos[1].parametroControl = salida;
    EXPECT_TRUE(fEditar(fFrmBombeo(), 1, gNumLineasDibujo, [&] {
        QApplication::processEvents();
        muestra(fFrmBombeo().CBpcBombeo, salida);
        fFrmBombeo().CBaceptar->click();
    }));
    EXPECT_EQ(gBombeos[1].parametroControl, salida);

    // A spill node made final: the records keep naming it (by the final nodes'
    // numbers), and the reservoir's list, which offers no final node, shows its number.
    gEmbalses[1].nudoVertido = 3;
    EXPECT_TRUE(fEditar(fFrmNudo(), 2, fDibujado(2, 10, 3), [&] {
        fFrmNudo().OBazud[2]->setChecked(true);
        fFrmNudo().CBaceptar->click();
    }));
    const std::int16_t vertido = gEmbalses[1].nudoVertido;
    ASSERT_GT(vertido, gNumNudosModelo);
    EXPECT_TRUE(fEditar(fFrmEmbalse(), 2, fDibujado(2, 10, 1), [&] {
        QApplication::processEvents();
        muestra(fFrmEmbalse().CBnudoVertidos, vertido);
        fFrmEmbalse().CBaceptar->click();
    }));
    EXPECT_EQ(gEmbalses[1].nudoVertido, vertido);
}

}  // namespace
}  // namespace velk::prueba
