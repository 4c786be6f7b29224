// The inflow, hydro plant and aquifer dialogs at the scheme window's dispatch point.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/modos.h"
#include "core/scheme/trazado.h"
#include "core/session/escribir_caso.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/caso_capacidad.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

class PruebaNodos : public PruebaDialogos {
protected:
    // The drawn node of drawing class `clase` numbered n.
    static long fDibujado(std::int16_t clase, std::int16_t n) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gClaseNudo[k] == clase && gNroNudoEnClase[k] == n) return k;
        return 0;
    }
    // Opens element n of drawing class `clase`, running `accion` inside the dialog.
    bool fEditar(QWidget* d, std::int16_t clase, std::int16_t n, std::function<void()> accion) {
        pSeleccionar(2, fDibujado(clase, n));
        QTimer::singleShot(0, d, std::move(accion));
        return fEditarSeleccion();
    }
    long fColocar(QWidget* d, std::int16_t clase, std::function<void()> accion) {
        gModoDialogo = "Agregar";
        QTimer::singleShot(0, d, std::move(accion));
        return fColocarNudo(300, 300, clase, 0, OpcionesNuevoElemento{});
    }
    static void pEscape(QWidget* d) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &esc);
    }
};

// The inflow dialog keeps one layout at every opening, whatever the case's mode and
// the file chosen show of it: one size, and every control at least as large as it
// needs.
TEST_F(PruebaNodos, AportacionConUnaDisposicionEnCadaApertura) {
    const auto caso = fAbrirDemostracion();
    frmAporta& d = fFrmAporta();
    const std::string nuevo = (caso / "Otra.apo").string();
    std::filesystem::copy_file(caso / "Apo.apo", nuevo);
    std::optional<QSize> tamano;
    auto comprobar = [&](const std::string& paso) {
        SCOPED_TRACE(paso);
        QApplication::processEvents();
        if (!tamano) tamano = d.size();
        EXPECT_EQ(d.size(), *tamano);
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!w->isVisible() || !qobject_cast<QAbstractButton*>(w)) continue;
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        }
        for (QGroupBox* g : d.findChildren<QGroupBox*>())
            if (g->isVisible()) {
                EXPECT_LE(g->height(), g->sizeHint().height()) << g->objectName().toStdString();
            }
    };
    const std::string modo = gModo;
    const auto unico = gApoArchivoUnico;
    const auto factor = gOpFactorApo;
    struct Caso {
        const char* paso;
        const char* modo;
        std::int16_t archivoUnico;
        std::int16_t factor;
    };
    for (const Caso& c : {Caso{"simulation", "Sim", unico, factor}, Caso{"simulation with factor", "Sim", unico, -1},
                          Caso{"optimisation, own files", "Opti", 0, 0}, Caso{"optimisation, one file", "Opti", 1, 0},
                          Caso{"simulation again", "Sim", unico, factor}}) {
        gModo = c.modo;
        gApoArchivoUnico = c.archivoUnico;
        gOpFactorApo = c.factor;
        interaccion.archivos.push_back(nuevo);
        fEditar(&d, 8, 1, [&] {
            comprobar(std::string(c.paso) + ", opened");
            d.Carchivo->click();
            comprobar(std::string(c.paso) + ", file chosen");
            d.CBcancelar->click();
        });
        fEditar(&d, 8, 2, [&] {
            comprobar(std::string(c.paso) + ", second inflow");
            d.CBcancelar->click();
        });
    }
    gModo = modo;
    gApoArchivoUnico = unico;
    gOpFactorApo = factor;
}

// A factor shown with fewer decimals than it holds is stored whole while the box
// shows its text again untouched: left alone, typed over and undone with Ctrl+Z, or
// a typed text refused, which gives the box back its text. A number typed or pasted
// is stored as typed, also when it equals the text shown.
TEST_F(PruebaNodos, FactorGuardadoComoSeEntro) {
    fAbrirDemostracion();
    frmAporta& d = fFrmAporta();
    const auto opcion = gOpFactorApo;
    gOpFactorApo = -1;
    struct Caso {
        const char* paso;
        std::function<void(QLineEdit*)> entrar;
        double guardado;
    };
    auto teclear = [](QLineEdit* c, const QString& t) {
        QFocusEvent entrar(QEvent::FocusIn);
        QApplication::sendEvent(c, &entrar);
        c->selectAll();
        for (QChar ch : t) {
            QKeyEvent k(QEvent::KeyPress, ch == '.' ? Qt::Key_Period : Qt::Key(ch.unicode()), Qt::NoModifier, QString(ch));
            QApplication::sendEvent(c, &k);
        }
    };
    const Caso casos[] = {
        {"left alone", [](QLineEdit*) {}, 1.234},
        {"typed", [&](QLineEdit* c) { teclear(c, "1.23"); }, 1.23},
        {"pasted",
         [](QLineEdit* c) {
             QApplication::clipboard()->setText("1.23");
             c->selectAll();
             c->paste();
         },
         1.23},
        {"typed, then its own text again", [&](QLineEdit* c) { teclear(c, "2"); teclear(c, "1.23"); }, 1.23},
        {"typed, then undone",
         [&](QLineEdit* c) {
             teclear(c, "0.5");
             QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
         },
         1.234},
        {"typed and refused",
         [&](QLineEdit* c) {
             teclear(c, "1..2");
             QFocusEvent salir(QEvent::FocusOut);
             QApplication::sendEvent(c, &salir);
             d.CBaceptar->click();
             EXPECT_TRUE(d.isVisible());
         },
         1.234},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        gAportaciones[1].factor = 1.234;
        EXPECT_TRUE(fEditar(&d, 8, 1, [&] {
            EXPECT_EQ(d.TBfactor->text(), "1.23");
            c.entrar(d.TBfactor);
            EXPECT_EQ(d.TBfactor->text(), "1.23");
            d.CBaceptar->click();
        }));
        EXPECT_EQ(gAportaciones[1].factor, c.guardado);
    }
    gOpFactorApo = opcion;
}

TEST_F(PruebaNodos, AportacionEligeSuArchivoSoloAlAceptar) {
    const auto caso = fAbrirDemostracion();
    frmAporta& d = fFrmAporta();
    const std::string comun = gArchAportaciones;
    // A file of three series, which "Cancelar" and Esc leave out of the case.
    std::ifstream in(caso / "Apo.apo", std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string nuevo = (caso / "Otra.apo").string();
    std::ofstream(nuevo, std::ios::binary) << texto;
    for (bool conEsc : {false, true}) {
        interaccion.archivos.push_back(nuevo);
        EXPECT_FALSE(fEditar(&d, 8, 1, [&] {
            EXPECT_EQ(d.CBcolAporta->count(), 3);
            EXPECT_EQ(d.CBcolAporta->itemText(0), "por determinar");
            EXPECT_EQ(d.LarchAporta->text(), "Archivo: Apo.apo");
            EXPECT_TRUE(d.CBverArchAporta->isVisible());
            d.Carchivo->click();
            EXPECT_EQ(d.LarchAporta->text(), "Archivo: Otra.apo");
            EXPECT_EQ(d.CBcolAporta->currentIndex(), 0);
            if (conEsc) pEscape(&d);
            else d.CBcancelar->click();
        }));
        EXPECT_EQ(gArchAportaciones, comun);
        EXPECT_EQ(gNumSeriesApo, 2);
        EXPECT_EQ(gModificado, 0);
    }
    EXPECT_EQ(interaccion.pedidosArchivo.back().titulo, fTexto(1721));
    EXPECT_EQ(interaccion.pedidosArchivo.back().carpetaInicial, gCarpetaCaso);

    // Accepted: the new file, every other column to choose again.
    interaccion.archivos.push_back(nuevo);
    EXPECT_TRUE(fEditar(&d, 8, 2, [&] {
        EXPECT_EQ(d.LarchAporta->text(), "Archivo: Apo.apo");
        d.Carchivo->click();
        d.CBcolAporta->setCurrentIndex(2);
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gArchAportaciones, nuevo);
    EXPECT_EQ(gAportaciones[1].columnaArchivo, 0);
    EXPECT_EQ(gAportaciones[2].columnaArchivo, 2);

    // "Ver archivo": the configured editor gets the file as one argument.
    LanzadorGrabador lanzador;
    pUsarLanzador(&lanzador);
    const std::string editor = (carpeta / "editor").string();
    std::ofstream(editor) << "x";
    gProgramasAux[0] = editor;
    EXPECT_FALSE(fEditar(&d, 8, 2, [&] {
        d.CBverArchAporta->click();
        d.CBcancelar->click();
    }));
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"programa " + editor + "|" + nuevo}));
    pUsarLanzador(nullptr);
}

TEST_F(PruebaNodos, CentralConSuEmbalseYSusObjetivos) {
    fAbrirDemostracion();
    frmCentral& d = fFrmCentral();
    EXPECT_TRUE(fEditar(&d, 3, 1, [&] {
        EXPECT_FALSE(d.SSTab1->isTabEnabled(1));
        d.CBnudoPie->setCurrentIndex(1);
        d.CBnudoPie_Click(1);
        EXPECT_TRUE(d.TBcotaMinTurb->isEnabled());
        EXPECT_EQ(d.LsaltoBruto->text(), "Cota de la central [m]=");
        // The total column takes no key.
        d.MSFlexGrid1->setFocus();
        d.MSFlexGrid1->setCurrentCell(1, 12);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
        QApplication::sendEvent(d.MSFlexGrid1, &k);
        EXPECT_EQ(d.MSFlexGrid1->TextMatrix(1, 12), "144");
        d.TBvolMax->setText("11");
        d.CBaceptar->click();
        // A target above the maximum keeps the dialog open.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(interaccion.mostrados.back().titulo, fTexto(1353));
        d.TBvolMax->setText("12");
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gCentrales[1].embalsePie, gEmbalses[1].nudo);
    EXPECT_EQ(gCentrales[1].volMaxMes, 12.0);

    // An optimisation case shows the plant read-only and stores only its name.
    gModo = "Opti";
    const tCentral antes = gCentrales[1];
    EXPECT_TRUE(fEditar(&d, 3, 1, [&] {
        EXPECT_FALSE(d.TBvolMax->isEnabled());
        EXPECT_FALSE(d.MSFlexGrid1->isEnabled());
        d.CBnombre->setEditText("Central nueva");
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gCentrales[1].nombre, "Central nueva");
    EXPECT_EQ(gCentrales[1].volObjetivoMes, antes.volObjetivoMes);
}

TEST_F(PruebaNodos, AcuiferoNuevoEmpiezaEnDeposito) {
    fAbrirDemostracion();
    frmAcuifero& d = fFrmAcuifero();
    const auto acuiferos = gNumAcuiferos;
    const long k = fColocar(&d, 7, [&] {
        EXPECT_EQ(d.CBtipoAcuifero->currentIndex(), 0);
        EXPECT_FALSE(d.frParametrosAcu->isVisible());
        d.Cpropiedades->click();
        EXPECT_TRUE(d.frParametrosAcu->isVisible());
        EXPECT_EQ(d.Cpropiedades->text().toStdString(), fTexto(624));
        EXPECT_FALSE(d.TBalfa[0]->isVisible());
        EXPECT_FALSE(d.OBcontrolBombeos[2]->isVisible());
        EXPECT_FALSE(d.TBvolUmbral->isEnabled());
        EXPECT_EQ(d.CBtipoAcuifero->toolTip(), "Clase de modelo de acuífero.");
        EXPECT_EQ(d.OBcontrolBombeos[0]->toolTip(), "Siempre se permite bombear del acuífero.");
        d.CBtipoAcuifero->setCurrentIndex(3);
        d.CBtipoAcuifero_Click(3);
        EXPECT_TRUE(d.OBcontrolBombeos[4]->isVisible());
        EXPECT_TRUE(d.TBvolIni[2]->isVisible());
        d.OBcontrolBombeos[1]->click();
        EXPECT_TRUE(d.TBvolUmbral->isEnabled());
        d.TBvolUmbral->setText("3");
        // The data file goes to the new aquifer on "Aceptar".
        interaccion.archivos.push_back(gCarpetaCaso + "Vega.acu");
        d.OBdatosAcui[1]->click();
        d.Carchivo->click();
        EXPECT_EQ(d.LarchAporta->text(), "Archivo: Vega.acu");
        d.CBaceptar->click();
    });
    ASSERT_GT(k, 0);
    EXPECT_EQ(gNumAcuiferos, acuiferos + 1);
    const tAcuifero& q = gAcuiferos[gNumAcuiferos];
    EXPECT_EQ(q.tipo, 11);
    EXPECT_EQ(q.controlBombeos, 1);
    EXPECT_EQ(q.volUmbral, 3.0);
    EXPECT_EQ(q.archivoDatos, "Vega.acu");
    EXPECT_EQ(gAcuiferos[1].archivoDatos, "");

    gModo = "Opti";
    EXPECT_FALSE(fEditar(&d, 7, 1, [&] {
        EXPECT_FALSE(d.CBtipoAcuifero->isEnabled());
        EXPECT_FALSE(d.TBvolIni[0]->isEnabled());
        d.CBcancelar->click();
    }));
}

// The read-only alfa boxes of "3 niveles" show what its "Alfa" row holds: after a
// single cell's alfa, an empty row empties them, and a month typed into the row shows
// there as soon as its cell is left.
TEST_F(PruebaNodos, AlfasDeTresNivelesSiguenSuTabla) {
    fAbrirDemostracion();
    gModo = "Sim";
    gAcuiferos[1].tipo = 2;
    gAcuiferos[1].alfa = 0.035;
    frmAcuifero& d = fFrmAcuifero();
    EXPECT_TRUE(fEditar(&d, 7, 1, [&] {
        EXPECT_EQ(d.TBalfa[0]->text(), "0.0350");
        if (!d.frParametrosAcu->isVisible()) d.Cpropiedades->click();
        d.CBtipoAcuifero->setCurrentIndex(3);
        d.CBtipoAcuifero_Click(3);
        // The single cell keeps no evaporation alfa: the row holds zeros.
        Grilla& g = *d.MSFlexGrid1;
        ASSERT_EQ(g.TextMatrix(1, 1), "0.0");
        EXPECT_FALSE(d.TBalfa[0]->isEnabled());
        EXPECT_EQ(d.TBalfa[0]->text(), "0.0000");
        g.setCurrentCell(1, 2);
        g.pFijarRow(1);
        g.pFijarCol(2);
        g.setFocus();
        pTeclas(&g, "0.04\r");
        EXPECT_EQ(d.TBalfa[0]->text(), "0.0000");
        EXPECT_EQ(d.TBalfa[1]->text(), "0.0400");
        // Its own kind again: its own alfa, which "Aceptar" stores.
        d.CBtipoAcuifero->setCurrentIndex(1);
        d.CBtipoAcuifero_Click(1);
        EXPECT_EQ(d.TBalfa[0]->text(), "0.0350");
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gAcuiferos[1].tipo, 2);
    EXPECT_EQ(gAcuiferos[1].alfa, 0.035);
}

// An initial volume typed and another kind chosen for good: the box keeps what was
// typed and "Aceptar" stores it; the kind's own alfa shows what the record keeps.
TEST_F(PruebaNodos, VolumenTecleadoSobreviveAlTipoElegido) {
    fAbrirDemostracion();
    gModo = "Sim";
    ASSERT_EQ(gAcuiferos[1].tipo, 2);
    gAcuiferos[1].volInicial = 12.5;
    gAcuiferos[1].alfaManantial = 0.07;
    frmAcuifero& d = fFrmAcuifero();
    EXPECT_TRUE(fEditar(&d, 7, 1, [&] {
        if (!d.frParametrosAcu->isVisible()) d.Cpropiedades->click();
        EXPECT_EQ(d.TBvolIni[0]->text(), "12.5");
        d.TBvolIni[0]->setFocus();
        d.TBvolIni[0]->selectAll();
        pTeclas(d.TBvolIni[0], "40");
        d.CBtipoAcuifero->setCurrentIndex(2);
        d.CBtipoAcuifero_Click(2);
        EXPECT_EQ(d.TBalfa[0]->text(), "0.0700");
        d.CBtipoAcuifero->setCurrentIndex(0);
        d.CBtipoAcuifero_Click(0);
        EXPECT_EQ(d.TBvolIni[0]->text(), "40");
        d.CBaceptar->click();
    }));
    EXPECT_EQ(gAcuiferos[1].tipo, 4);
    EXPECT_EQ(gAcuiferos[1].volInicial, 40.0);
}

// An aquifer whose data lie in its own file (the capacity case's single cell "102"):
// the dialog shows the file's kind and values with the note that the file decides,
// its boxes take no typing, and "Aceptar" keeps the record. Another kind, or "por
// pantalla", chosen for good gives the values to the dialog: what is typed is
// stored, said, saved and read back under the kind's own code.
TEST_F(PruebaNodos, AcuiferoConArchivoPropioDecideSusValores) {
    const auto base = carpeta / "capacidad";
    std::filesystem::create_directories(base);
    ASSERT_TRUE(fGuardarCasoCapacidad(base.string() + "/", 18, 2).exito);
    const auto corrida = carpeta / "corrida";
    const std::string esquema = (corrida / "Capacidad.rhs").string();
    frmAcuifero& d = fFrmAcuifero();
    struct Caso {
        const char* que;
        int tipo;  // kind position chosen; -1: "por pantalla"
        std::int16_t codigo;
    };
    for (const Caso c : {Caso{"por pantalla", -1, 2}, Caso{"manantial", 2, 3}}) {
        SCOPED_TRACE(c.que);
        std::filesystem::remove_all(corrida);
        std::filesystem::copy(base, corrida, std::filesystem::copy_options::recursive);
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        gModo = "Sim";
        std::int16_t a = 0;
        for (std::int16_t k = 1; k <= gNumAcuiferos && a == 0; ++k)
            if (gAcuiferos[k].tipo == 102) a = k;
        ASSERT_GT(a, 0);
        const tAcuifero antes = gAcuiferos[a];
        ASSERT_EQ(antes.volInicial, 60.0);
        // The file decides: typing reaches no box.
        interaccion.pLimpiar();
        EXPECT_TRUE(fEditar(&d, 7, a, [&] {
            if (!d.frParametrosAcu->isVisible()) d.Cpropiedades->click();
            EXPECT_EQ(d.CBtipoAcuifero->currentIndex(), 1);
            EXPECT_TRUE(d.OBdatosAcui[1]->isChecked());
            EXPECT_TRUE(d.lArchivoDecide->isVisible());
            EXPECT_EQ(d.lArchivoDecide->text().toStdString(), fTexto(3200));
            EXPECT_EQ(d.TBvolIni[0]->text(), "60");
            for (QLineEdit* b : {d.TBvolIni[0], d.TBvolUmbral, d.TBalfa[0]}) {
                EXPECT_FALSE(b->isEnabled());
                b->setFocus();
                pTeclas(b, "9");
            }
            EXPECT_EQ(d.TBvolIni[0]->text(), "60");
            EXPECT_FALSE(d.OBcontrolBombeos[0]->isEnabled());
            d.CBaceptar->click();
        }));
        EXPECT_TRUE(gAcuiferos[a] == antes);
        EXPECT_TRUE(interaccion.mostrados.empty());
        // Given to the dialog: typed, stored, said.
        EXPECT_TRUE(fEditar(&d, 7, a, [&] {
            if (c.tipo < 0) {
                d.OBdatosAcui[0]->click();
            } else {
                d.CBtipoAcuifero->setCurrentIndex(c.tipo);
                d.CBtipoAcuifero_Click(c.tipo);
                EXPECT_TRUE(d.OBdatosAcui[0]->isChecked());
            }
            EXPECT_FALSE(d.lArchivoDecide->isVisible());
            for (auto [b, t] : {std::pair{d.TBvolIni[0], "40"}, {d.TBvolUmbral, "9"}, {d.TBalfa[0], "0.5"}}) {
                EXPECT_TRUE(b->isEnabled());
                b->setFocus();
                b->selectAll();
                pTeclas(b, t);
            }
            d.CBaceptar->click();
        }));
        const char* const kinds[] = {"", "", "unicelular", "manantial"};
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto,
                  fTextoCon(3201, {antes.nombre, antes.archivoDatos, kinds[c.codigo]}));
        // Saved and read back.
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        const tAcuifero& q = gAcuiferos[a];
        EXPECT_EQ(q.tipo, c.codigo);
        EXPECT_EQ(q.volInicial, 40.0);
        EXPECT_EQ(q.volUmbral, 9.0);
        EXPECT_EQ(c.codigo == 2 ? q.alfa : q.alfaManantial, 0.5);
    }
}

// An aquifer whose own data file decides, given another own data file in its dialog:
// the chosen file's kind and values show at once, read-only, and "Aceptar" stores
// them with its name ("Cancelar" keeps the old file and values); a file that cannot
// be read is said and the dialog keeps what it showed. Saved and opened again, the
// aquifer reads its new file.
TEST_F(PruebaNodos, AcuiferoConOtroArchivoPropioMuestraYGuardaElSuyo) {
    const auto caso = carpeta / "capacidad";
    std::filesystem::create_directories(caso);
    ASSERT_TRUE(fGuardarCasoCapacidad(caso.string() + "/", 18, 2).exito);
    const std::string esquema = (caso / "Capacidad.rhs").string();
    ASSERT_TRUE(fAbrirCaso(esquema).exito);
    gModo = "Sim";
    std::int16_t a = 0;
    for (std::int16_t k = 1; k <= gNumAcuiferos && a == 0; ++k)
        if (gAcuiferos[k].tipo == 102) a = k;
    ASSERT_GT(a, 0);
    const std::string tres = (caso / "Tres.acu").string(), roto = (caso / "Roto.acu").string();
    std::ofstream(tres, std::ios::binary) << "Tres niveles\r\n111\r\n2 3.5\r\n"
                                             "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1 1.1 1.2\r\n10 20 30\r\n"
                                             "1 2 3 4 5 6 7 8 9 10 11 12\r\n";
    std::ofstream(roto, std::ios::binary) << "Roto\r\n111\r\n2 3.5\r\n0.1 0.2\r\n";
    const tAcuifero antes = gAcuiferos[a];
    frmAcuifero& d = fFrmAcuifero();
    interaccion.pLimpiar();
    EXPECT_FALSE(fEditar(&d, 7, a, [&] {
        if (!d.frParametrosAcu->isVisible()) d.Cpropiedades->click();
        const QString etiqueta = d.LarchAporta->text();
        EXPECT_TRUE(d.Carchivo->isEnabled());
        interaccion.archivos.push_back(roto);
        d.Carchivo->click();
        EXPECT_EQ(interaccion.mostrados.size(), 1u);
        const std::string dicho = interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto;
        EXPECT_NE(dicho.find(roto), std::string::npos) << dicho;
        EXPECT_EQ(d.LarchAporta->text(), etiqueta);
        EXPECT_EQ(d.CBtipoAcuifero->currentIndex(), 1);
        // Read: "3 niveles" with the file's values, which take no typing.
        interaccion.archivos.push_back(tres);
        d.Carchivo->click();
        EXPECT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(d.LarchAporta->text(), "Archivo: Tres.acu");
        EXPECT_EQ(d.CBtipoAcuifero->currentIndex(), 3);
        EXPECT_TRUE(d.TBvolIni[2]->isVisible());
        EXPECT_EQ(d.TBvolIni[2]->text(), "30");
        EXPECT_FALSE(d.TBvolIni[2]->isEnabled());
        EXPECT_TRUE(d.OBcontrolBombeos[2]->isChecked());
        EXPECT_TRUE(d.lArchivoDecide->isVisible());
        d.CBcancelar->click();
    }));
    EXPECT_TRUE(gAcuiferos[a] == antes);
    EXPECT_TRUE(fEditar(&d, 7, a, [&] {
        EXPECT_EQ(d.CBtipoAcuifero->currentIndex(), 1);
        interaccion.archivos.push_back(tres);
        d.Carchivo->click();
        d.CBaceptar->click();
    }));
    {
        const tAcuifero& q = gAcuiferos[a];
        EXPECT_EQ(q.tipo, 111);
        EXPECT_EQ(q.archivoDatos, "Tres.acu");
        EXPECT_EQ(q.volInicialNiveles[3], 30.0);
        EXPECT_EQ(q.numSalidas, 4);
        EXPECT_EQ(q.nombre, antes.nombre);
    }
    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    ASSERT_TRUE(fAbrirCaso(esquema).exito);
    const tAcuifero& q = gAcuiferos[a];
    EXPECT_EQ(q.tipo, 111);
    EXPECT_EQ(q.archivoDatos, "Tres.acu");
    EXPECT_EQ(q.recargaHistoricaMes[12], 12.0);
    EXPECT_EQ(q.volUmbral, 3.5);
}

// Every kind chosen after every other, with the parameters shown: the dialog takes
// the size of what the kind shows, and no part of it is cut at the frame it stands
// in (the recharge row of "depósito" after "unicelular", whose grid is hidden).
TEST_F(PruebaNodos, AcuiferoEnteroEnCadaTipo) {
    fAbrirDemostracion();
    gModo = "Sim";
    frmAcuifero& d = fFrmAcuifero();
    auto cortados = [&d] {
        std::vector<std::string> c;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            QWidget* p = w->parentWidget();
            if (!w->isVisible() || w->isWindow() || !p) continue;
            if (!p->rect().contains(w->geometry())) c.push_back(w->objectName().toStdString());
        }
        return c;
    };
    EXPECT_FALSE(fEditar(&d, 7, 1, [&] {
        if (!d.frParametrosAcu->isVisible()) d.Cpropiedades->click();
        for (int desde = 0; desde < 5; ++desde)
            for (int hacia = 0; hacia < 5; ++hacia) {
                if (desde == hacia) continue;
                for (int tipo : {desde, hacia}) {
                    d.CBtipoAcuifero->setCurrentIndex(tipo);
                    d.CBtipoAcuifero_Click(tipo);
                    QApplication::processEvents();
                }
                SCOPED_TRACE(std::to_string(desde) + " -> " + std::to_string(hacia));
                EXPECT_EQ(d.size(), d.sizeHint());
                EXPECT_EQ(cortados(), std::vector<std::string>{});
                if (hacia == 0) {
                    EXPECT_TRUE(d.frVolumen->rect().contains(d.MSFlexGrid1->geometry()));
                }
            }
        pEscape(&d);
    }));
}

// Shown again after a visit to a larger kind, the dialog takes the size of the kind it
// shows now, with no room left over from the kind before.
TEST_F(PruebaNodos, AcuiferoReabiertoTomaElTamanoDeSuTipo) {
    fAbrirDemostracion();
    gModo = "Sim";
    frmAcuifero& d = fFrmAcuifero();
    QSize propio;
    EXPECT_FALSE(fEditar(&d, 7, 1, [&] {
        if (!d.frParametrosAcu->isVisible()) d.Cpropiedades->click();
        QApplication::processEvents();
        propio = d.size();
        d.CBtipoAcuifero->setCurrentIndex(3);
        d.CBtipoAcuifero_Click(3);
        QApplication::processEvents();
        EXPECT_GT(d.height(), propio.height());
        pEscape(&d);
    }));
    EXPECT_FALSE(fEditar(&d, 7, 1, [&] {
        QApplication::processEvents();
        EXPECT_EQ(d.size(), propio);
        EXPECT_EQ(d.size(), d.sizeHint());
        pEscape(&d);
    }));
}

// Enter in the aquifer's table never moves onto a row the table hides: under a kind
// with one data row ("depósito", "manantial") it stays on that row, so "1" Enter
// "0,5" Enter leaves 0.5 in the month, which "Aceptar" stores (never 1, with 0.5 in
// the hidden row). Under "3 niveles" it goes down to the second row and back up.
TEST_F(PruebaNodos, EnterNuncaVaAUnaFilaQueLaTablaDelAcuiferoOculta) {
    fAbrirDemostracion();
    gModo = "Sim";
    gIdioma = 1;
    frmAcuifero& d = fFrmAcuifero();
    auto primeraCelda = [](Grilla& g) {
        g.setCurrentCell(1, 1);
        g.pFijarRow(1);
        g.pFijarCol(1);
        g.setFocus();
    };
    for (const int tipo : {0, 2}) {
        SCOPED_TRACE("kind " + std::to_string(tipo));
        EXPECT_TRUE(fEditar(&d, 7, 1, [&] {
            if (!d.frParametrosAcu->isVisible()) d.Cpropiedades->click();
            d.CBtipoAcuifero->setCurrentIndex(tipo);
            d.CBtipoAcuifero_Click(tipo);
            Grilla& g = *d.MSFlexGrid1;
            ASSERT_TRUE(g.isRowHidden(2));
            primeraCelda(g);
            interaccion.mostrados.clear();
            pTeclas(&g, "1\r");
            EXPECT_EQ(g.Row(), 1);
            pTeclas(&g, "0,5\r");
            EXPECT_EQ(g.Row(), 1);
            EXPECT_EQ(g.ValueMatrix(1, 1), 0.5);
            EXPECT_TRUE(interaccion.mostrados.empty());
            d.CBaceptar->click();
        }));
        const tAcuifero& q = gAcuiferos[1];
        EXPECT_EQ(tipo == 0 ? q.recargaLluviaMes[1] : q.volAforadoMes[1], 0.5);
    }
    EXPECT_FALSE(fEditar(&d, 7, 1, [&] {
        d.CBtipoAcuifero->setCurrentIndex(3);
        d.CBtipoAcuifero_Click(3);
        Grilla& g = *d.MSFlexGrid1;
        ASSERT_FALSE(g.isRowHidden(2));
        primeraCelda(g);
        pTeclas(&g, "\r");
        EXPECT_EQ(g.Row(), 2);
        pTeclas(&g, "\r");
        EXPECT_EQ(g.Row(), 1);
        pEscape(&d);
    }));
}

TEST_F(PruebaNodos, HablanLosTresIdiomas) {
    fAbrirDemostracion();
    struct Dialogo {
        QWidget* d;
        std::int16_t clase;
        int titulo;
        QWidget* control;
        int texto;
    };
    const Dialogo dialogos[] = {{&fFrmAporta(), 8, 640, fFrmAporta().Carchivo, 644},
                                {&fFrmCentral(), 3, 670, fFrmCentral().LvolMaximo, 676},
                                {&fFrmAcuifero(), 7, 600, fFrmAcuifero().frTipoAcu, 603}};
    for (std::int16_t idioma : {2, 3, 1}) {
        gIdioma = idioma;
        for (const Dialogo& x : dialogos) {
            interaccion.pLimpiar();
            EXPECT_FALSE(fEditar(x.d, x.clase, 1, [&] {
                EXPECT_EQ(x.d->windowTitle().toStdString(), "  " + fTextoId(idioma * 10000 + x.titulo));
                const auto* caja = qobject_cast<QGroupBox*>(x.control);
                const QString t = caja ? caja->title() : x.control->property("text").toString();
                EXPECT_EQ(t.toStdString(), fTextoId(idioma * 10000 + x.texto));
                pEscape(x.d);
            }));
        }
    }
}

}  // namespace
}  // namespace velk::prueba
