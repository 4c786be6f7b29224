#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QTimer>
#include <QClipboard>
#include <QMimeData>
#include <QDropEvent>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include "core/base/textos.h"
#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/rutas_caso.h"
#include "core/base/numero_tecleado.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/runs/riesgo.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "core/session/guardar_caso.h"
#include "gui/app/frmGeneral.h"
#include "prueba_app.h"
#include "support/textos_tecleados.h"

namespace velk::prueba {
namespace {

// A copy of the demonstration case in `caso`, opened, with risk runs on over its first
// year and five series.
bool fAbrirConRiesgo(const std::filesystem::path& caso) {
    pCopiarCasoDemostracion(caso);
    if (!fAbrirCaso((caso / "Cuenca.rhs").generic_string())) return false;
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 5;
    gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
    gAnioIniRiesgo = gAnioInicial;
    gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 1);
    return true;
}

class PruebaFrmGeneral : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        gCarpetaCaso = carpetaTexto();
        gTipoEsquema = "rhs";
        gTituloCaso = "Rio";
        gNumAnios = 10;
        gAnioInicial = 1990;
        pNombresPeriodos();
    }
    static void pTeclear(QLineEdit* e, const QString& teclas) {
        for (QChar c : teclas) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(e, &k);
        }
    }
    std::vector<std::string> fTextos() const {
        std::vector<std::string> v;
        for (const auto& m : interaccion.mostrados) v.push_back(m.texto);
        return v;
    }
};

TEST_F(PruebaFrmGeneral, AceptarGuardaYCancelarNoCambiaNada) {
    frmGeneral g;
    g.pActivar();
    EXPECT_EQ(g.TBtitulo[0]->text(), "Rio");
    // The titles show their start, however long.
    EXPECT_EQ(g.TBtitulo[0]->cursorPosition(), 0);
    EXPECT_EQ(g.TBtitulo[1]->cursorPosition(), 0);
    EXPECT_EQ(g.TBanioIni->text(), "1990");
    g.TBanioIni->clear();
    pTeclear(g.TBanioIni, "3");  // refused in an empty field
    EXPECT_EQ(g.TBanioIni->text(), "");
    pTeclear(g.TBanioIni, "2005");
    EXPECT_EQ(g.TBanioIni->text(), "2005");
    EXPECT_EQ(gAnioInicial, 1990);  // not stored while typing
    g.obSeparador[1]->click();
    g.TBtitulo[0]->setText("Otro");
    g.CBcancelar_Click();
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gAnioInicial, 1990);
    EXPECT_EQ(gSeparador, "");
    EXPECT_EQ(gTituloCaso, "Rio");

    g.pActivar();
    EXPECT_EQ(g.TBtitulo[0]->text(), "Rio");
    g.TBanioIni->setText("2100");  // accepted up to 2200
    g.obSeparador[1]->click();
    g.TBarchSal[0]->setText("Sal.txt");
    g.CBaceptar_Click();
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(gAnioInicial, 2100);
    EXPECT_EQ(gSeparador, "\t");
    EXPECT_EQ(gArchSalRes, carpetaTexto() + "Sal.txt");
}

TEST_F(PruebaFrmGeneral, LosGruposDelArchivoDeRiesgoEscritoNoAvisan) {
    // The demonstration case with risk runs on: the general definitions list its
    // groups (four), "Aceptar" keeps them as the risk data's and the save writes the
    // risk file. "Guardar como" into another folder shows the general definitions:
    // no text 1486, nor when the copy is opened again. A risk file with one group
    // less still gets it.
    const auto caso = carpeta / "caso";
    ASSERT_TRUE(fAbrirConRiesgo(caso));
    const auto mostrarYAceptar = [] {
        frmGeneral g;
        g.pActivar();
        EXPECT_EQ(g.LBgruposIso->count(), 4);
        g.CBaceptar_Click();
        return gExito == 1;
    };
    const auto avisos = [this] {
        return std::count_if(interaccion.mostrados.begin(), interaccion.mostrados.end(),
                             [](const auto& m) { return m.texto == fTexto(1486); });
    };
    ASSERT_TRUE(mostrarYAceptar());
    EXPECT_EQ(gNumGruposIsoRiesgo, 4);
    ASSERT_EQ(fGuardarCasoEn((caso / "Cuenca.rhs").generic_string()), ResultadoGuardar::Guardado);
    ServiciosGuardar sv = fServiciosGuardar();
    sv.fDefinicionesGenerales = mostrarYAceptar;
    const auto otra = carpeta / "otra";
    std::filesystem::create_directories(otra);
    interaccion.pLimpiar();
    ASSERT_EQ(fGuardarComoEn((otra / "Cuenca.rhs").generic_string(), "rhs", true, sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(avisos(), 0);
    pCerrarCaso();
    ASSERT_TRUE(fAbrirCaso((otra / "Cuenca.rhs").generic_string()));
    {
        frmGeneral g;
        g.pActivar();
        EXPECT_EQ(avisos(), 0);
    }
    // One group less in the risk file: its count, a group and its coefficient.
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(otra / "Cuenca.rsk", bytes));
    auto lineas = fPartirLineas(bytes);
    ASSERT_GT(lineas.size(), 6u);
    lineas[3] = " 3 ";
    for (std::size_t l : {4u, 5u}) lineas[l] = lineas[l].substr(0, fRecortarDerecha(lineas[l]).rfind(' ') + 1);
    std::string nuevo;
    for (const auto& l : lineas) nuevo += l + "\r\n";
    ASSERT_TRUE(fEscribirBytes(otra / "Cuenca.rsk", nuevo));
    pCerrarCaso();
    ASSERT_TRUE(fAbrirCaso((otra / "Cuenca.rhs").generic_string()));
    frmGeneral g;
    g.pActivar();
    EXPECT_EQ(avisos(), 1);
}

// Every number box typed key by key in the three languages, accepted, saved and read
// back: the number typed, or a refusal with its message and the value from before (or
// the correction the box showed). Never another number in silence.
TEST_F(PruebaFrmGeneral, CadaTextoTecleadoSeGuardaComoTecleadoOSeRechaza) {
    const auto caso = carpeta / "caso";
    ASSERT_TRUE(fAbrirConRiesgo(caso));
    struct Campo {
        const char* nombre;
        double (*guardado)();
    };
    const Campo campos[] = {
        {"TBanioIni", [] { return double(gAnioInicial); }},
        {"TBnAnios", [] { return double(gNumAnios); }},
        {"TBanioRiesgo(0)", [] { return double(gAnioIniRiesgo); }},
        {"TBanioRiesgo(1)", [] { return double(gAnioFinRiesgo); }},
        {"TBaniosRiesgo", [] { return double(gNumSeriesRiesgo); }},
        {"TBcoefRestCentrales", [] { return double(gCoefRestCentrales); }},
    };
    // The iso-priority group coefficient: the case has no group (the box stays
    // disabled); the optimisation boxes (the "k" coefficients, the partition) belong
    // to an optimisation case.
    for (int idioma : {1, 2, 3})
        for (const TextoTecleado& t : kTextosTecleados)
            for (const Campo& c : campos) {
                const char* texto = t.texto;
                // A year box takes digits only, a 1 or a 2 as its first one, as its
                // filter always did: the other keys and the zeros of "007" never enter
                // it, and it keeps what it held. No such text is a year.
                if (std::string(c.nombre).find("anio") != std::string::npos && std::string(c.nombre) != "TBaniosRiesgo")
                    continue;
                SCOPED_TRACE(std::string(c.nombre) + " language " + std::to_string(idioma) + " \"" + texto + "\"");
                gIdioma = static_cast<std::int16_t>(idioma);
                frmGeneral g;
                g.pActivar();
                auto* e = g.findChild<QLineEdit*>(c.nombre);
                ASSERT_NE(e, nullptr);
                const double antes = c.guardado();
                interaccion.mostrados.clear();
                QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                QCoreApplication::sendEvent(e, &entra);
                e->selectAll();
                QTest::keyClicks(e, texto);
                QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(e, &sale);
                const auto visto = fNumeroTecleado(e->text().toStdString());
                g.CBaceptar_Click();
                const bool mensaje = !interaccion.mostrados.empty();
                if (gExito == 1) {
                    ASSERT_TRUE(fEscribirArchivosCaso().exito);
                    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()).exito);
                }
                gExito = 0;
                const double guardado = c.guardado();
                const auto tecleado = fEsperado(t, idioma);
                const bool comoTecleado = tecleado && guardado == *tecleado;
                const bool rechazado = mensaje && (guardado == antes || (visto && guardado == *visto));
                EXPECT_TRUE(comoTecleado || rechazado) << "before " << antes << ", saved " << guardado;
            }
    gIdioma = 1;
}

// "Aceptar" by its key with a fraction in the number of years: the number message
// once, the dialog open and the text from before back.
TEST_F(PruebaFrmGeneral, AceptarPorSuTeclaMuestraElMensajeUnaVez) {
    // A message box takes the focus from the field, as the platform's does.
    struct QuitaElFoco : InteraccionGuionada {
        Respuesta fMensaje(const std::string& texto, Botones b, Icono i, const std::string& titulo) override {
            if (!dentro)
                if (QWidget* w = QApplication::focusWidget()) {
                    dentro = true;
                    QFocusEvent sale(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                    QApplication::sendEvent(w, &sale);
                    dentro = false;
                }
            return InteraccionGuionada::fMensaje(texto, b, i, titulo);
        }
        bool dentro = false;
    } mensajes;
    pUsarInteraccion(&mensajes);
    frmGeneral g;
    g.pActivar();
    g.show();
    QApplication::setActiveWindow(&g);
    g.TBnAnios->setFocus();
    QApplication::processEvents();
    g.TBnAnios->selectAll();
    QTest::keyClicks(g.TBnAnios, "2.5");
    EXPECT_EQ(g.TBnAnios->text(), "2.5");
    QTest::keyClick(&g, Qt::Key_A, Qt::AltModifier);
    // The check runs once the focus has moved: wait for its message, then run what it
    // left queued, and see that it stayed one.
    ASSERT_TRUE(QTest::qWaitFor([&mensajes] { return !mensajes.mostrados.empty(); }));
    QApplication::processEvents();
    ASSERT_EQ(mensajes.mostrados.size(), 1u);
    EXPECT_EQ(mensajes.mostrados[0].texto, fTexto(kMensajeEntero));
    EXPECT_EQ(g.TBnAnios->text(), "10");
    EXPECT_EQ(gNumAnios, 10);
    EXPECT_TRUE(g.isVisible());
    g.hide();
    pUsarInteraccion(&interaccion);
}

// "Aceptar" clicked with the mouse over a number of years the field refuses, in each
// language: one message (the whole-number message for a fraction), the text from
// before back, and the box refused has the focus again (keys reach it, Esc closes
// the dialog).
TEST_F(PruebaFrmGeneral, AceptarConElRatonDevuelveElFocoALaCajaRechazada) {
    struct Caso {
        int idioma;
        const char* texto;
        int mensaje;
    };
    for (const Caso c : {Caso{2, "2,5", kMensajeNumero}, {1, "2,5", kMensajeEntero}, {3, "2.5", kMensajeEntero},
                         {2, "1e", kMensajeNumero}}) {
        SCOPED_TRACE(std::string(c.texto) + " idioma " + std::to_string(c.idioma));
        gIdioma = static_cast<std::int16_t>(c.idioma);
        interaccion.mostrados.clear();
        frmGeneral g;
        g.pActivar();
        g.show();
        QApplication::setActiveWindow(&g);
        g.TBnAnios->setFocus();
        QApplication::processEvents();
        const QString antes = g.TBnAnios->text();
        g.TBnAnios->selectAll();
        QTest::keyClicks(g.TBnAnios, c.texto);
        QTest::mouseClick(g.CBaceptar, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(c.mensaje)});
        EXPECT_EQ(g.TBnAnios->text(), antes);
        EXPECT_EQ(g.focusWidget(), g.TBnAnios);
        g.hide();
    }
    gIdioma = 1;
}

TEST_F(PruebaFrmGeneral, ChequeosDeAceptar) {
    frmGeneral g;
    g.pActivar();
    for (const char* anio : {"1899", "2201"}) {
        interaccion.mostrados.clear();
        g.TBanioIni->setText(anio);
        g.CBaceptar_Click();
        ASSERT_EQ(fTextos(), std::vector<std::string>{fTexto(1480)}) << anio;
        EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1353));
        EXPECT_EQ(g.TBanioIni->text(), "");
        EXPECT_EQ(gExito, 0);
    }
    interaccion.mostrados.clear();
    g.TBanioIni->setText("2000");
    g.TBnAnios->setText("0");
    g.CBaceptar_Click();
    EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1481)});
    EXPECT_EQ(g.TBnAnios->text(), "1");
    EXPECT_EQ(gAnioInicial, 1990);

    // A case that starts after 2020, today's among them, is taken.
    for (int anio : {2021, 2026}) {
        g.pActivar();
        g.TBanioIni->setText(QString::number(anio));
        g.CBaceptar_Click();
        EXPECT_EQ(gExito, 1) << anio;
        EXPECT_EQ(gAnioInicial, anio);
    }
}

TEST_F(PruebaFrmGeneral, PeriodoDeRiesgoYCoeficientes) {
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 5;
    gMesIniRiesgo = 3;
    gAnioIniRiesgo = 2003;
    gMesFinRiesgo = 2;
    gAnioFinRiesgo = 2003;
    frmGeneral g;
    g.pActivar();
    EXPECT_EQ(g.LBmesRiesgo[0]->currentIndex(), 5);  // March in a year from October
    EXPECT_EQ(g.LBmesRiesgo[1]->currentIndex(), 4);
    g.CBaceptar_Click();
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados[0].texto, "El período elegido para el análisis de riesgo está mal, revíselo.");
    EXPECT_EQ(gExito, 0);
    // The refusal has its text in the table: in English it reads in English.
    interaccion.mostrados.clear();
    gIdioma = 2;
    g.CBaceptar_Click();
    gIdioma = 1;
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados[0].texto, "The period chosen for the risk analysis is wrong, check it.");
    interaccion.mostrados.clear();
    g.LBmesRiesgo[1]->setCurrentIndex(5);
    // The risk file keeps a whole number: a fraction is refused on "Aceptar" too (the
    // field ended with Enter was never left), and its text from before comes back.
    g.TBcoefRestCentrales->setText("0.75");
    g.CBaceptar_Click();
    ASSERT_EQ(fTextos(), std::vector<std::string>{fTexto(kMensajeEntero)});
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(g.TBcoefRestCentrales->text(), "0.00");
    // Enter in the field checks it at once and accepts nothing: the whole-number
    // message, the text from before, the dialog still open and nothing stored.
    interaccion.mostrados.clear();
    g.show();
    g.SSTab1->setCurrentIndex(4);
    g.TBcoefRestCentrales->setFocus();
    g.TBcoefRestCentrales->setText("0.75");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(g.TBcoefRestCentrales, &enter);
    EXPECT_TRUE(g.isVisible());
    ASSERT_EQ(fTextos(), std::vector<std::string>{fTexto(kMensajeEntero)});
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(g.TBcoefRestCentrales->text(), "0.00");
    g.hide();
    interaccion.mostrados.clear();
    g.TBcoefRestCentrales->setText("1");
    g.CBaceptar_Click();
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gMesFinRiesgo, 3);
    EXPECT_EQ(gCoefRestCentrales, 1);
    // Out of range on leaving the field: emptied and shown as zero.
    g.TBcoefRestCentrales->setText("1.5");
    EXPECT_FALSE(g.pRevisarAlSalir(g.TBcoefRestCentrales));
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1485));
    EXPECT_EQ(g.TBcoefRestCentrales->text(), "0.00");
    // The decimal comma: typed, a point in Spanish and Portuguese, refused in English;
    // pasted, read by the same rule. A whole number in any of its forms is taken, a
    // fraction refused with the field's text from before.
    struct Tecleo {
        int idioma;
        const char* teclas;
        const char* tecleado;
        const char* revisado;
        bool admitido;
    };
    for (const Tecleo& c : {Tecleo{1, "1,0", "1.0", "1.00", true}, Tecleo{3, "0,0", "0.0", "0.00", true},
                            Tecleo{1, "1", "1", "1.00", true}, Tecleo{1, "0,75", "0.75", "1.00", false},
                            Tecleo{3, "0,5", "0.5", "1.00", false}, Tecleo{2, "0.25", "0.25", "1.00", false},
                            Tecleo{2, "0,5", "0,5", "1.00", false}}) {
        SCOPED_TRACE(c.teclas);
        gIdioma = static_cast<std::int16_t>(c.idioma);
        g.TBcoefRestCentrales->setText("1.00");
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(g.TBcoefRestCentrales, &entra);
        g.TBcoefRestCentrales->clear();
        pTeclear(g.TBcoefRestCentrales, c.teclas);
        // In English the comma stays in the text and the rule refuses it on leaving.
        EXPECT_EQ(g.TBcoefRestCentrales->text(), c.tecleado);
        interaccion.mostrados.clear();
        EXPECT_EQ(g.pRevisarAlSalir(g.TBcoefRestCentrales), c.admitido);
        EXPECT_EQ(g.TBcoefRestCentrales->text(), c.revisado);
        ASSERT_EQ(interaccion.mostrados.size(), c.admitido ? 0U : 1U);
        if (!c.admitido) {
            // A fraction says the field keeps whole numbers; "0,5" in English is no
            // number.
            const bool fraccion = c.idioma != 2 || std::string(c.teclas).find(',') == std::string::npos;
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(fraccion ? kMensajeEntero : kMensajeNumero));
        }
    }
    struct Caso {
        int idioma;
        const char* teclas;
        const char* revisado;
    };
    // Pasted where the rule refuses it (an English comma out of a thousands group, two
    // decimal commas): the field's message and its text from before, never a number
    // read without the comma.
    for (const Caso& c : {Caso{2, "0,5", "0.50"}, Caso{2, "1,0", "0.50"}, Caso{1, "0,2,5", "0.50"}}) {
        gIdioma = static_cast<std::int16_t>(c.idioma);
        interaccion.mostrados.clear();
        g.TBcoefRestCentrales->setText("0.50");
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(g.TBcoefRestCentrales, &entra);
        g.TBcoefRestCentrales->setText(c.teclas);
        EXPECT_FALSE(g.pRevisarAlSalir(g.TBcoefRestCentrales)) << c.teclas;
        EXPECT_EQ(g.TBcoefRestCentrales->text(), c.revisado) << c.teclas;
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << c.teclas;
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
    }
    gIdioma = 1;
}

// Every field whose file keeps a whole number, typed key by key in each language: the
// separator stays in the field (never "0.3" turned into 3), leaving the field refuses
// the fraction with the number message and gives back the text from before, and a
// whole number written with a decimal part is that number.
TEST_F(PruebaFrmGeneral, UnaFraccionTecleadaNoPierdeSuSeparador) {
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 5;
    gAnioIniRiesgo = 2000;
    gAnioFinRiesgo = 2001;
    struct Campo {
        const char* modo;
        QLineEdit* frmGeneral::*caja;
        int indice;  // for the arrays of boxes; -1 otherwise
        const char* entero;  // a whole value the field takes
        const char* mostrado;  // how the field shows it when taken
    };
    frmGeneral g;
    auto caja = [&g](const Campo& c) {
        if (c.caja) return g.*(c.caja);
        return c.indice < 2 ? g.TBanioRiesgo[c.indice] : g.TBparticion[c.indice - 2];
    };
    const Campo campos[] = {
        {"Sim", &frmGeneral::TBnAnios, -1, "3", "3"},
        // The year boxes take digits only (their filter): none is here.
        {"Sim", &frmGeneral::TBaniosRiesgo, -1, "12", "12"},
        {"Sim", &frmGeneral::TBcoefRestCentrales, -1, "0", "0.00"},
        {"Opti", nullptr, 2, "2", "2"},
        {"Opti", nullptr, 3, "6", "6"},
    };
    for (const Campo& c : campos) {
        gModo = c.modo;
        g.pActivar();
        QLineEdit* e = caja(c);
        for (int idioma : {1, 2, 3}) {
            gIdioma = static_cast<std::int16_t>(idioma);
            const QString coma = idioma == 2 ? "." : ",";
            struct Tecleo {
                QString teclas;
                bool admitido;
            };
            // In English a comma groups thousands: "3,0" is refused there as any
            // comma out of a group.
            const Tecleo tecleos[] = {{c.entero + coma + "5", false},
                                      {c.entero + coma + "0", true},
                                      {QString(c.entero) + ",0", idioma != 2}};
            for (const Tecleo& t : tecleos) {
                SCOPED_TRACE(e->objectName().toStdString() + " " + std::to_string(idioma) + " " +
                             t.teclas.toStdString());
                const QString antes = e->text();
                QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                QCoreApplication::sendEvent(e, &entra);
                e->selectAll();
                QTest::keyClicks(e, t.teclas);
                // The separator is in the field, as the point where the comma is the
                // decimal point.
                EXPECT_TRUE(e->text().contains(u'.') || e->text().contains(u',')) << e->text().toStdString();
                interaccion.mostrados.clear();
                QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(e, &sale);
                if (t.admitido) {
                    EXPECT_TRUE(interaccion.mostrados.empty());
                    EXPECT_EQ(e->text(), c.mostrado);
                } else {
                    // A fraction says the field keeps whole numbers; "3,0" in English
                    // is no number.
                    const int mensaje = t.teclas.endsWith(u'5') ? kMensajeEntero : kMensajeNumero;
                    EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(mensaje)});
                    EXPECT_EQ(e->text(), antes);
                }
            }
        }
        gIdioma = 1;
        g.CBcancelar_Click();
    }
    gModo = "Sim";
    // Typed and "Aceptar" at once: refused there too; the case keeps its years.
    g.pActivar();
    g.TBnAnios->selectAll();
    QTest::keyClicks(g.TBnAnios, "0.3");
    EXPECT_EQ(g.TBnAnios->text(), "0.3");
    interaccion.mostrados.clear();
    g.CBaceptar_Click();
    EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(kMensajeEntero)});
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gNumAnios, 10);
}

// A field keeps its digits on every path into it: keys typed anywhere in the text (in
// front of a separator too), a paste, a drop. A number it cannot hold that reaches it
// all the same is refused on "Aceptar" with the number message, never cut to the
// field: its text from before comes back and the case keeps its value.
TEST_F(PruebaFrmGeneral, UnCampoGuardaSusCifrasPorTodoCamino) {
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 5;
    gAnioIniRiesgo = 2000;
    gAnioFinRiesgo = 2001;
    frmGeneral g;
    auto pegar = [](QLineEdit* e, const QString& t) {
        QApplication::clipboard()->setText(t);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    };
    auto soltar = [](QLineEdit* e, const QString& t) {
        e->clear();
        QMimeData datos;
        datos.setText(t);
        QDragEnterEvent entra(QPoint(e->width() - 1, 1), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &entra);
        QDropEvent d(QPointF(e->width() - 1, 1), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &d);
    };
    auto delante = [](QLineEdit* e, const QString& antes, const QString& teclas) {
        e->setText(antes);
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, teclas);
    };
    struct Caso {
        const char* paso;
        QLineEdit* frmGeneral::*caja;
        std::function<void(QLineEdit*)> entrar;
        const char* queda;
    };
    const Caso casos[] = {
        {"in front of a point", &frmGeneral::TBnAnios, [&](QLineEdit* e) { delante(e, "99.0", "999"); }, "999.0"},
        {"in front of digits", &frmGeneral::TBnAnios, [&](QLineEdit* e) { delante(e, "99", "99"); }, "999"},
        {"pasted, too long", &frmGeneral::TBnAnios, [&](QLineEdit* e) { pegar(e, "1000"); }, "10"},
        {"pasted, grouped in English", &frmGeneral::TBnAnios, [&](QLineEdit* e) { gIdioma = 2; pegar(e, "1,000"); }, "10"},
        {"pasted, decimal comma", &frmGeneral::TBnAnios, [&](QLineEdit* e) { pegar(e, "120,0"); }, "120,0"},
        {"pasted, fits", &frmGeneral::TBnAnios, [&](QLineEdit* e) { pegar(e, "999"); }, "999"},
        {"dropped, too long", &frmGeneral::TBnAnios, [&](QLineEdit* e) { soltar(e, "99999"); }, ""},
        {"dropped, fits", &frmGeneral::TBnAnios, [&](QLineEdit* e) { soltar(e, "25"); }, "25"},
        {"series, in front of a point", &frmGeneral::TBaniosRiesgo, [&](QLineEdit* e) { delante(e, "5.0", "9999"); }, "995.0"},
        {"series, pasted", &frmGeneral::TBaniosRiesgo, [&](QLineEdit* e) { pegar(e, "5000"); }, "5"},
        {"start year, pasted", &frmGeneral::TBanioIni, [&](QLineEdit* e) { pegar(e, "19900"); }, "1990"},
        {"start year, in front", &frmGeneral::TBanioIni, [&](QLineEdit* e) { delante(e, "199.0", "22"); }, "2199.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        g.pActivar();
        QLineEdit* e = g.*(c.caja);
        c.entrar(e);
        gIdioma = 1;
        EXPECT_EQ(e->text().toStdString(), c.queda);
        g.CBcancelar_Click();
    }

    // A number the field cannot hold, set past the key filter and the digits: refused
    // on "Aceptar", the text from before back.
    struct Sobrante {
        QLineEdit* frmGeneral::*caja;
        const char* texto;
        const char* antes;
    };
    for (const Sobrante& c : {Sobrante{&frmGeneral::TBnAnios, "1000", "10"},
                              Sobrante{&frmGeneral::TBnAnios, "99999", "10"},
                              Sobrante{&frmGeneral::TBaniosRiesgo, "40000", "5"},
                              Sobrante{&frmGeneral::TBanioIni, "19900", "1990"}}) {
        SCOPED_TRACE(c.texto);
        g.pActivar();
        QLineEdit* e = g.*(c.caja);
        e->setText(c.texto);
        interaccion.mostrados.clear();
        g.CBaceptar_Click();
        EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1362)});
        EXPECT_EQ(gExito, 0);
        EXPECT_EQ(e->text().toStdString(), c.antes);
        g.CBcancelar_Click();
    }
    EXPECT_EQ(gNumAnios, 10);
    EXPECT_EQ(gNumSeriesRiesgo, 5);
    EXPECT_EQ(gAnioInicial, 1990);
    // What the field holds is taken: 999 years, and "120,0" is 120.
    for (const char* t : {"999", "120,0"}) {
        g.pActivar();
        g.TBnAnios->setText(t);
        g.CBaceptar_Click();
        ASSERT_EQ(gExito, 1) << t;
    }
    EXPECT_EQ(gNumAnios, 120);
}

// A coefficient shown with fewer decimals than it holds keeps its value while the box
// shows its text again (left alone, typed over and undone, its own text typed), and
// takes what was typed or pasted otherwise, read by the typed-number rule also when
// "Aceptar" comes before the box is left. The risk file and the optimisation data get
// the number so.
TEST_F(PruebaApp, CoeficienteMostradoCortoGuardaSuValor) {
    auto teclear = [](QLineEdit* e, const QString& t) {
        e->selectAll();
        QTest::keyClicks(e, t);
    };
    auto deshacer = [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier); };
    auto pegar = [](QLineEdit* e, const QString& t) {
        QApplication::clipboard()->setText(t);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    };
    struct Caso {
        const char* paso;
        std::function<void(QLineEdit*)> entrar;
        bool salir;  // the box is left before "Aceptar"
        double guardado;
        const char* enArchivo;
    };
    const Caso casos[] = {
        {"left alone", [](QLineEdit*) {}, true, 0.125, "0.125"},
        {"typed, undone", [&](QLineEdit* e) { teclear(e, "0.5"); deshacer(e); }, true, 0.125, "0.125"},
        {"typed, undone, Aceptar", [&](QLineEdit* e) { teclear(e, "0.5"); deshacer(e); }, false, 0.125, "0.125"},
        // A number typed is stored as typed, also when it equals the display.
        {"its display typed", [&](QLineEdit* e) { teclear(e, "0,13"); }, true, 0.13, "0.13"},
        {"another typed", [&](QLineEdit* e) { teclear(e, "0,5"); }, true, 0.5, "0.5"},
        {"pasted, Aceptar", [&](QLineEdit* e) { pegar(e, "0,375"); }, false, 0.375, "0.375"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        const auto caso = carpeta / ("caso" + std::to_string(++n));
        ASSERT_TRUE(fAbrirConRiesgo(caso));
        {
            frmGeneral g;
            g.pActivar();
            ASSERT_GE(g.LBgruposIso->count(), 2);
            g.coefGrupos[1] = 0.125;
            g.LBgruposIso->setCurrentRow(1);
            QLineEdit* e = g.TBcoefRestGruposIso;
            ASSERT_EQ(e->text(), "0.13");
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(e, &entra);
            c.entrar(e);
            if (c.salir) {
                QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                QCoreApplication::sendEvent(e, &sale);
            }
            interaccion.pLimpiar();
            g.CBaceptar_Click();
            ASSERT_EQ(gExito, 1);
        }
        EXPECT_EQ(gCoefRestGruposIso[2], c.guardado);
        ASSERT_TRUE(fEscribirArchivosCaso());
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(gArchRiesgo, bytes));
        const auto lineas = fPartirLineas(bytes);
        ASSERT_GE(lineas.size(), 6u);
        EXPECT_NE(lineas[5].find(std::string(" ") + c.enArchivo + " "), std::string::npos) << lineas[5];
    }

    // "Coef. k" by the same rule: a decimal comma pasted is read on "Aceptar", a text
    // the rule refuses is refused there with the number message.
    pReiniciarCaso();
    gModo = "Opti";
    gAnioInicial = 1990;
    gNumAnios = 10;
    gParticionOpti[0] = 5;
    gParticionOpti[1] = 12;
    frmGeneral g;
    g.pActivar();
    pegar(g.TBcoefK[2], "0,125");
    g.CBaceptar_Click();
    ASSERT_EQ(gExito, 1);
    EXPECT_EQ(gCoefK[2], 0.125);
    g.pActivar();
    pegar(g.TBcoefK[2], "1,2,5");
    interaccion.pLimpiar();
    gExito = 0;
    g.CBaceptar_Click();
    EXPECT_EQ(gExito, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
    EXPECT_EQ(gCoefK[2], 0.125);
}

// Ctrl+A selects the whole text of a number field, as in every other box: what is
// typed next replaces it. The groups' coefficient keeps what was typed, not its
// two-decimal display, down to the risk file.
TEST_F(PruebaApp, CoeficienteDeGrupoTecleadoLlegaEnteroAlArchivo) {
    struct Caso {
        int idioma;
        const char* teclas;
        const char* mostrado;
        double guardado;
        const char* enArchivo;
    };
    const Caso casos[] = {{1, "0,125", "0.13", 0.125, "0.125"},
                          {3, "0,0005", "0.00", 0.0005, "0.0005"},
                          {2, "0.5", "0.50", 0.5, "0.5"}};
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        const auto caso = carpeta / ("caso" + std::to_string(++n));
        ASSERT_TRUE(fAbrirConRiesgo(caso));
        gIdioma = static_cast<std::int16_t>(c.idioma);
        {
            frmGeneral g;
            g.pActivar();
            ASSERT_GE(g.LBgruposIso->count(), 2);
            g.LBgruposIso->setCurrentRow(1);
            QLineEdit* e = g.TBcoefRestGruposIso;
            e->setText("0.75");
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(e, &entra);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(e->selectedText(), "0.75");
            QTest::keyClicks(e, c.teclas);
            QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(e, &sale);
            EXPECT_EQ(e->text(), c.mostrado);
            // Another group and back: the value is still the one typed.
            g.LBgruposIso->setCurrentRow(0);
            g.LBgruposIso->setCurrentRow(1);
            interaccion.pLimpiar();
            g.CBaceptar_Click();
            ASSERT_EQ(gExito, 1);
        }
        gIdioma = 1;
        EXPECT_EQ(gCoefRestGruposIso[2], c.guardado);
        ASSERT_TRUE(fEscribirArchivosCaso());
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(gArchRiesgo, bytes));
        const auto lineas = fPartirLineas(bytes);
        ASSERT_GE(lineas.size(), 6u);
        EXPECT_NE(lineas[5].find(std::string(" ") + c.enArchivo + " "), std::string::npos) << lineas[5];
    }
}

// The plants' restriction coefficient is a whole number in the risk data file: the
// dialog takes 0 or 1 in any form the typed-number rule reads, refuses a fraction (its
// text from before stays, the value stored with it), and the value is written so and
// shown with two decimals when the case is opened again.
TEST_F(PruebaApp, CoeficienteDeCentralesGuardadoYReabierto) {
    struct Caso {
        const char* tecleado;
        bool admitido;
        std::int16_t guardado;
        const char* linea;
        const char* mostrado;
    };
    const std::vector<Caso> casos{
        {"1", true, 1, " 1 ", "1.00"},     {"1.0", true, 1, " 1 ", "1.00"},   {"1,0", true, 1, " 1 ", "1.00"},
        {"0", true, 0, " 0 ", "0.00"},     {"0.49", false, 0, " 0 ", "0.00"}, {"0.5", false, 0, " 0 ", "0.00"},
        {"0.75", false, 0, " 0 ", "0.00"}, {"1.5", false, 0, " 0 ", "0.00"},  {"2", false, 0, " 0 ", "0.00"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        const auto caso = carpeta / ("caso" + std::to_string(++n));
        const std::string ruta = (caso / "Cuenca.rhs").generic_string();
        ASSERT_TRUE(fAbrirConRiesgo(caso));
        {
            frmGeneral g;
            g.pActivar();
            g.TBcoefRestCentrales->setText(c.tecleado);
            interaccion.pLimpiar();
            EXPECT_EQ(g.pRevisarAlSalir(g.TBcoefRestCentrales), c.admitido);
            EXPECT_EQ(interaccion.mostrados.empty(), c.admitido);
            g.CBaceptar_Click();
            ASSERT_EQ(gExito, 1);
        }
        EXPECT_EQ(gCoefRestCentrales, c.guardado);
        ASSERT_TRUE(fEscribirArchivosCaso());
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(gArchRiesgo, bytes));
        const auto lineas = fPartirLineas(bytes);
        ASSERT_GE(lineas.size(), 7u);
        EXPECT_EQ(lineas[6], c.linea);
        // Opened again, the case's risk option is on and its data file read.
        gCoefRestCentrales = 7;
        ASSERT_TRUE(fAbrirCaso(ruta));
        EXPECT_EQ(gOpRiesgo, -1);
        EXPECT_EQ(gCoefRestCentrales, c.guardado);
        frmGeneral h;
        h.pActivar();
        EXPECT_TRUE(h.cbOpRiesgo->isChecked());
        EXPECT_EQ(h.TBcoefRestCentrales->text().toStdString(), c.mostrado);
    }
}

// The risk option as the user leaves it is the one the case reopens with: switched
// on and saved, the dialog shows it ticked with its risk tab; switched off and saved,
// it reopens off; switched on again, the risk data saved before come back.
TEST_F(PruebaFrmGeneral, ElRiesgoSeReabreComoSeGuardo) {
    pCopiarCasoDemostracion(carpeta / "caso");
    const std::string ruta = (carpeta / "caso" / "Cuenca.rhs").generic_string();
    ASSERT_TRUE(fAbrirCaso(ruta));
    auto aceptar = [](bool riesgo) {
        frmGeneral g;
        g.pActivar();
        g.cbOpRiesgo->setChecked(riesgo);
        g.CBaceptar_Click();
        ASSERT_EQ(gExito, 1);
    };
    aceptar(true);
    ASSERT_EQ(gOpRiesgo, -1);
    gNumSeriesRiesgo = 6;
    gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
    gAnioIniRiesgo = gAnioInicial;
    gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 1);
    ASSERT_TRUE(fEscribirArchivosCaso());
    ASSERT_TRUE(fAbrirCaso(ruta));
    EXPECT_EQ(gOpRiesgo, -1);
    EXPECT_EQ(gNumSeriesRiesgo, 6);
    {
        frmGeneral g;
        g.pActivar();
        EXPECT_TRUE(g.cbOpRiesgo->isChecked());
        EXPECT_TRUE(g.SSTab1->isTabVisible(4));
        EXPECT_EQ(g.TBaniosRiesgo->text().toStdString(), "6");
    }
    aceptar(false);
    ASSERT_TRUE(fEscribirArchivosCaso());
    ASSERT_TRUE(fAbrirCaso(ruta));
    EXPECT_EQ(gOpRiesgo, 0);
    {
        frmGeneral g;
        g.pActivar();
        EXPECT_FALSE(g.cbOpRiesgo->isChecked());
        EXPECT_FALSE(g.SSTab1->isTabVisible(4));
    }
    aceptar(true);
    EXPECT_EQ(gNumSeriesRiesgo, 6);
    EXPECT_EQ(gAnioFinRiesgo, gAnioInicial + 1);
}

// The risk option switched on while the risk data file the case names is missing
// reads the initial volumes file that is there: the next save keeps its volumes. A
// damaged one keeps the option off, and no save writes over it.
TEST_F(PruebaFrmGeneral, ActivarElRiesgoLeeLosVolumenesIniciales) {
    pCopiarCasoDemostracion(carpeta / "caso");
    std::vector<std::string> datos;
    ASSERT_TRUE(fLeerLineas(carpeta / "caso" / "Datos.dat", datos));
    datos.insert(datos.end(), {"''", "'Falta.rsk'", "'VolIniEmb.rsk'"});
    ASSERT_TRUE(fEscribirLineas(carpeta / "caso" / "Datos.dat", datos));
    const std::string volIni = "'Embalse La Pe\xF1" "a'\r\n 33.25 \r\n'Embalse R\xEDo Fr\xEDo'\r\n 12.5 \r\n";
    for (const bool danado : {false, true}) {
        SCOPED_TRACE(danado ? "damaged" : "fine");
        ASSERT_TRUE(fEscribirBytes(carpeta / "caso" / "VolIniEmb.rsk", danado ? std::string("'x'\r\nnada\r\n") : volIni));
        ASSERT_TRUE(fAbrirCaso((carpeta / "caso" / "Cuenca.rhs").generic_string()));
        ASSERT_EQ(gOpRiesgo, 0);
        frmGeneral g;
        g.pActivar();
        g.cbOpRiesgo->setChecked(true);
        g.CBaceptar_Click();
        ASSERT_EQ(gExito, 1);
        EXPECT_EQ(gOpRiesgo, danado ? 0 : -1);
        EXPECT_EQ(g.cbOpRiesgo->isChecked(), !danado);
        if (!danado) {
            EXPECT_EQ(gVolIniRiesgo[1], 33.25);
            EXPECT_EQ(gVolIniRiesgo[2], 12.5);
        }
    }
}

// Every tab caption shows whole, the risk tab's too, in each language: no scroll
// arrows on the tab bar.
TEST_F(PruebaFrmGeneral, LasPestanasCabenEnteras) {
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    for (int idioma : {1, 2, 3}) {
        gIdioma = static_cast<std::int16_t>(idioma);
        frmGeneral g;
        g.pActivar();
        g.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(g.SSTab1->isTabVisible(4));
        const QTabBar* barra = g.SSTab1->tabBar();
        for (int i = 0; i < barra->count(); ++i) EXPECT_TRUE(barra->contentsRect().contains(barra->tabRect(i))) << i;
        g.hide();
    }
    gIdioma = 1;
}

TEST_F(PruebaFrmGeneral, ActivarElRiesgoSoloRellenaSusCampos) {
    frmGeneral g;
    g.pActivar();
    EXPECT_FALSE(g.SSTab1->isTabVisible(4));
    g.TBtitulo[0]->setText("Nuevo titulo");
    g.cbOpRiesgo->setChecked(true);
    g.CBaceptar_Click();
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gOpRiesgo, -1);
    EXPECT_EQ(gTituloCaso, "Nuevo titulo");
    g.pActivar();
    EXPECT_TRUE(g.SSTab1->isTabVisible(4));
}

TEST_F(PruebaFrmGeneral, CambiarElMesInicialRotaLosMeses) {
    gNumEmbalses = 1;
    gEmbalses.redim(1);
    for (int p = 1; p <= 12; ++p) gEmbalses[1].volMaxMes[p] = p;
    frmGeneral g;
    g.pActivar();
    EXPECT_EQ(g.LBmesIni->currentIndex(), 9);
    EXPECT_TRUE(interaccion.mostrados.empty());
    g.LBmesIni->setCurrentIndex(0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(gMesInicial, 10);
    g.CBaceptar_Click();
    EXPECT_EQ(gMesInicial, 1);
    EXPECT_EQ(gNombresMeses[1], fTexto(60));
    EXPECT_EQ(gNombresMeses[12], fTexto(71));
    EXPECT_EQ(gEmbalses[1].volMaxMes[1], 4);
}

TEST_F(PruebaFrmGeneral, OptimizacionMuestraLosCoeficientesK) {
    gModo = "Opti";
    gCoefK[0] = 5000;
    gCoefK[1] = 8000;
    gCoefK[2] = 2;
    gParticionOpti[0] = 5;
    gParticionOpti[1] = 12;
    frmGeneral g;
    g.pActivar();
    EXPECT_EQ(g.TBcoefK[0]->text(), "5000");
    EXPECT_EQ(g.TBcoefK[2]->text(), "2");
    EXPECT_EQ(g.TBparticion[0]->text(), " 5");
    EXPECT_EQ(g.TBparticion[1]->text(), " 12");
    EXPECT_EQ(g.Larchivo[0]->text(), fT(900));
    g.SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(g.Carchivo[0]->isEnabled());
    g.TBanioIni->setText("2000");
    // The partition is kept as whole numbers: a fraction is refused on leaving and on
    // "Aceptar", the field's text from before back; "12.0" is twelve.
    g.TBparticion[0]->setText("2.5");
    interaccion.mostrados.clear();
    EXPECT_FALSE(g.pRevisarAlSalir(g.TBparticion[0]));
    EXPECT_EQ(g.TBparticion[0]->text(), " 5");
    g.TBparticion[1]->setText("12.5");
    g.CBaceptar_Click();
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(g.TBparticion[1]->text(), " 12");
    EXPECT_EQ(fTextos(), (std::vector<std::string>{fTexto(kMensajeEntero), fTexto(kMensajeEntero)}));
    g.TBparticion[1]->setText("12.0");
    g.CBaceptar_Click();
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gCoefK[0], 5000);
    EXPECT_EQ(gCoefK[1], 8000);
    EXPECT_EQ(gCoefK[2], 2);
    EXPECT_EQ(gParticionOpti[1], 12);
}
// The partition boxes' product shows once a box took its value: a number no field
// holds ("1e400", beyond 16 bits) is not shown while typed, never as a wrapped-around
// product; leaving the box refuses it with the number message, and the box is back as
// before (5 by 12) with the years of that partition.
TEST_F(PruebaFrmGeneral, ElProductoDeLaParticionLeeLasCajasPorSuCampo) {
    gModo = "Opti";
    gParticionOpti[0] = 5;
    gParticionOpti[1] = 12;
    gNumAnios = 60;
    for (const char* texto : {"1e400", "99999999", "1e"}) {
        SCOPED_TRACE(texto);
        frmGeneral g;
        g.pActivar();
        interaccion.mostrados.clear();
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(g.TBparticion[0], &entra);
        g.TBparticion[0]->selectAll();
        QTest::keyClicks(g.TBparticion[0], texto);
        EXPECT_EQ(g.TBparticion[0]->text(), texto);
        EXPECT_EQ(g.TBnAnios->text(), "60");
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(g.TBparticion[0], &sale);
        EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1362)});
        EXPECT_EQ(g.TBparticion[0]->text(), " 5");
        EXPECT_EQ(g.TBnAnios->text(), "60");
    }
}


TEST_F(PruebaFrmGeneral, CoeficientesDeLosGruposSeGuardanAlAceptar) {
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 2;
    gAnioIniRiesgo = 2000;
    gAnioFinRiesgo = 2001;
    gNumUsos = 1;
    gUsos.redim(1);
    gUsos[1].numTomas = 2;
    gUsos[1].tomas[1].prioridad = 1;
    gUsos[1].tomas[2].prioridad = 2;
    frmGeneral g;
    g.pActivar();
    ASSERT_EQ(g.LBgruposIso->count(), 3);  // 0, 1, 2
    EXPECT_EQ(g.LBgruposIso->item(2)->text(), "2");
    // With no group chosen the coefficient box takes nothing: disabled and empty, so
    // that no value typed goes to no group.
    EXPECT_FALSE(g.TBcoefRestGruposIso->isEnabled());
    EXPECT_FALSE(g.LcoefRestriccion->isEnabled());
    EXPECT_TRUE(g.TBcoefRestGruposIso->text().isEmpty());
    g.LBgruposIso->setCurrentRow(1);
    EXPECT_TRUE(g.TBcoefRestGruposIso->isEnabled());
    EXPECT_EQ(g.TBcoefRestGruposIso->text(), "0.00");
    g.TBcoefRestGruposIso->setText("0.30");
    g.LBgruposIso->setCurrentRow(2);
    EXPECT_EQ(g.TBcoefRestGruposIso->text(), "0.00");
    g.TBcoefRestGruposIso->setText("0.60");
    g.CBcancelar_Click();
    // Cancelled: the risk data as they were (no group).
    EXPECT_EQ(gNumGruposIsoRiesgo, 0);
    EXPECT_EQ(gCoefRestGruposIso.ultimo(), 0);
    g.pActivar();
    g.LBgruposIso->setCurrentRow(1);
    g.TBcoefRestGruposIso->setText("0.30");
    g.LBgruposIso->setCurrentRow(2);
    g.TBcoefRestGruposIso->setText("0.60");
    g.CBaceptar_Click();
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gCoefRestGruposIso[2], 0.3);
    EXPECT_EQ(gCoefRestGruposIso[3], 0.6);
    EXPECT_EQ(gNumGruposIsoRiesgo, 3);
    // Shown again: no group chosen, the box disabled once more.
    g.pActivar();
    EXPECT_FALSE(g.TBcoefRestGruposIso->isEnabled());
    EXPECT_TRUE(g.TBcoefRestGruposIso->text().isEmpty());
}

TEST_F(PruebaFrmGeneral, UnArchivoDeAportacionesElegidoSeRevisaYSeConserva) {
    const std::string otro = carpetaTexto() + "otra/Apo.apo";
    frmGeneral g;
    g.pActivar();
    interaccion.archivos.push_back(otro);
    g.Carchivo_Click(0);
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].carpetaInicial, carpetaTexto());
    // A missing file: the probe's message, then the format message naming the file.
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1440) + "\r" + otro);
    EXPECT_EQ(g.Larchivo[0]->text(), "/otra/Apo.apo");
    // Switching tabs keeps showing the file chosen in this visit.
    g.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(g.Larchivo[0]->text(), "/otra/Apo.apo");
    // "Aceptar" examines it again and refuses it.
    interaccion.mostrados.clear();
    g.CBaceptar_Click();
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1440) + "\r" + otro);
    EXPECT_TRUE(gArchAportaciones.empty());
}

// An inflow file chosen for a simulation case one of whose reservoirs takes a column
// the file does not have is refused, naming the file, the reservoir and the column.
TEST_F(PruebaFrmGeneral, UnArchivoDeAportacionesSinLaColumnaDeUnEmbalseSeRechaza) {
    const std::string apo = carpetaTexto() + "Apo.apo";
    std::filesystem::copy_file(fRutaFuente("samples/cuenca-demostracion/Apo.apo"), apo);
    gModo = "Sim";
    gAnioInicial = 2001;
    gNumAnios = 4;
    gNumEmbalses = 1;
    gEmbalses.redim(1);
    gEmbalses[1].nombre = "Embalse Norte";
    gEmbalses[1].colAportacion = 3;
    frmGeneral g;
    g.pActivar();
    interaccion.archivos.push_back(apo);
    g.Carchivo_Click(0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              fTexto(1840) + "\n" + apo + "\nembalse 1 (Embalse Norte): columna 3, y el archivo tiene 2 series.");
    // Its last column is taken (with the usual notice of a new inflow file).
    gEmbalses[1].colAportacion = 2;
    interaccion.pLimpiar();
    interaccion.archivos.push_back(apo);
    g.Carchivo_Click(0);
    for (const auto& m : interaccion.mostrados) EXPECT_EQ(m.texto.find(fTexto(1840)), std::string::npos) << m.texto;
}

// An evaporation file chosen for a simulation case one of whose reservoirs takes a
// column the file does not have is refused as the inflow file is: when it is chosen
// and on "Aceptar", naming the file, the reservoir and the column. Its last column
// and none are taken.
TEST_F(PruebaFrmGeneral, UnArchivoDeEvaporacionesSinLaColumnaDeUnEmbalseSeRechaza) {
    const std::string evaporacion = carpetaTexto() + "Evap.eva";
    std::filesystem::copy_file(fRutaFuente("samples/cuenca-demostracion/Apo.apo"), evaporacion);
    gModo = "Sim";
    gAnioInicial = 2001;
    gNumAnios = 4;
    gNumEmbalses = 2;
    gEmbalses.redim(2);
    gEmbalses[1].nombre = "Embalse Norte";
    gEmbalses[2].nombre = "Embalse Sur";
    const struct {
        std::int16_t columna;
        const char* rechazo;  // none: taken
    } casos[] = {
        {5, "embalse 2 (Embalse Sur): columna 5, y el archivo tiene 2 series."},
        {3, "embalse 2 (Embalse Sur): columna 3, y el archivo tiene 2 series."},
        {2, nullptr},
        {0, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna);
        gArchEvaporacion.clear();
        gEmbalses[2].colEvaporacion = c.columna;
        frmGeneral g;
        g.pActivar();
        interaccion.pLimpiar();
        interaccion.archivos.push_back(evaporacion);
        g.Carchivo_Click(1);
        const std::vector<std::string> rechazo =
            c.rechazo ? std::vector<std::string>{fTexto(1880) + "\n" + evaporacion + "\n" + c.rechazo}
                      : std::vector<std::string>{};
        EXPECT_EQ(fTextos(), rechazo);
        // "Aceptar" probes it again: refused, the case keeps no evaporation file.
        interaccion.pLimpiar();
        gExito = 0;
        g.CBaceptar_Click();
        EXPECT_EQ(fTextos(), rechazo);
        EXPECT_EQ(gExito, c.rechazo ? 0 : 1);
        EXPECT_EQ(gArchEvaporacion, c.rechazo ? std::string() : evaporacion);
    }
}

// An optimisation case's partition gives its years: a number of years its inflow
// file does not hold is refused on "Aceptar" with the message its opening would
// refuse the saved case with, and nothing is stored; the years the file holds are
// stored, and the case saved opens again. Partition values below 1 are refused as
// such.
TEST_F(PruebaFrmGeneral, LaParticionNoGuardaUnCasoQueNoSeAbre) {
    const std::filesystem::path caso = carpeta / "opti";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    const std::string esquema = (caso / "Cuenca.rho").generic_string();
    ASSERT_TRUE(fAbrirCaso(esquema).exito);
    const std::string apo = (caso / "Apo.apo").generic_string();
    ASSERT_EQ(fRutaLeida(gArchAportaciones, gCarpetaCaso, ReglaNombre::ComoEscrito), apo);
    // The file holds four years from October 2001 (the message goes on with the
    // periods needed).
    const std::string falta = "Error en el archivo " + apo + "\nlínea 54: falta la fila del año 2005 y el mes 10:";
    const struct {
        const char* juntos;
        const char* periodos;
        std::string mensaje;  // empty: stored
    } casos[] = {
        {"1", "5", falta},
        {"5", "1", falta},
        {"007", "1", falta},
        {"1e3", "1", falta},
        {"1", "1e3", falta},
        {"0", "4", fTexto(1895)},
        {"4", "0", fTexto(1895)},
        {"2", "2", std::string()},
        {"1", "4", std::string()},
    };
    frmGeneral g;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.juntos) + " x " + c.periodos);
        const std::int16_t juntos = gParticionOpti[0], periodos = gParticionOpti[1], anios = gNumAnios;
        g.pActivar();
        g.TBparticion[0]->setText(c.juntos);
        g.TBparticion[1]->setText(c.periodos);
        interaccion.pLimpiar();
        gExito = 0;
        g.CBaceptar_Click();
        if (!c.mensaje.empty()) {
            ASSERT_EQ(fTextos().size(), 1u);
            EXPECT_EQ(fTextos()[0].rfind(c.mensaje, 0), 0u) << fTextos()[0];
            EXPECT_EQ(gExito, 0);
            EXPECT_EQ(gParticionOpti[0], juntos);
            EXPECT_EQ(gParticionOpti[1], periodos);
            EXPECT_EQ(gNumAnios, anios);
            continue;
        }
        EXPECT_TRUE(fTextos().empty()) << fTextos().front();
        ASSERT_EQ(gExito, 1);
        EXPECT_EQ(gNumAnios, 4);
        // Saved and opened again.
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito) << (fTextos().empty() ? "" : fTextos().back());
        EXPECT_EQ(gParticionOpti[0], std::atoi(c.juntos));
        EXPECT_EQ(gNumAnios, 4);
    }
    // The opening refuses the case the dialog would not store, with that message.
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(caso / "Cuenca.rho", bytes));
    const auto linea = bytes.find("1 4 2001");
    ASSERT_NE(linea, std::string::npos);
    ASSERT_TRUE(fEscribirBytes(caso / "Cuenca.rho", bytes.replace(linea, 8, "1 5 2001")));
    interaccion.pLimpiar();
    EXPECT_FALSE(fAbrirCaso(esquema).exito);
    const auto textos = fTextos();
    EXPECT_NE(std::find_if(textos.begin(), textos.end(), [&](const std::string& t) { return t.rfind(falta, 0) == 0; }),
              textos.end());
}

// The inflow file of an optimisation case is measured, when it is chosen and on
// "Aceptar", against the partition, first year and first month the dialog will store,
// and the partition against the file the dialog will store: the one chosen in the
// visit, never the case's file it replaces. A 3-year copy of the demonstration file
// (four years from October 2001) stands beside it.
TEST_F(PruebaFrmGeneral, LaParticionSeMideConElArchivoQueSeGuardara) {
    const std::filesystem::path caso = carpeta / "opti";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    const std::string esquema = (caso / "Cuenca.rho").generic_string();
    const std::string apo4 = (caso / "Apo.apo").generic_string();
    const std::string apo3 = (caso / "Apo3.apo").generic_string();
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(apo4, bytes));
    std::size_t fin = 0;
    for (int linea = 0; linea < 5 + 36; ++linea) fin = bytes.find('\n', fin) + 1;
    ASSERT_TRUE(fEscribirBytes(apo3, bytes.substr(0, fin)));
    const std::string falta3 = "Error en el archivo " + apo3 + "\nlínea 42: falta la fila del año 2004 y el mes 10";
    const std::string aviso = fTexto(1443) + "\r" + fTexto(1444) + "\r" + fTexto(1445);
    const struct {
        const char* nombre;
        std::string delCaso;    // the case's file, of 4 years (1 x 4) or 3 (1 x 3)
        std::string elegido;    // chosen with partition 1 x `alElegir`
        const char* alElegir;
        std::string alElegirMensaje;
        const char* alAceptar;  // partition 1 x `alAceptar` on "Aceptar"
        std::string rechazo;    // the start of the refusal; empty: stored
        std::string guardado;   // the file stored
    } casos[] = {
        {"a 3-year file chosen for 4 years", apo4, apo3, "4", fTexto(1442) + "\r" + apo3, "4", falta3, ""},
        {"a 3-year file refused for 4 years, then 3 asked", apo4, apo3, "4", fTexto(1442) + "\r" + apo3, "3", "",
         apo3},
        {"a 3-year file chosen for 3, then 4 asked", apo4, apo3, "3", aviso, "4", falta3, ""},
        {"a 3-year file chosen for 3 years", apo4, apo3, "3", aviso, "3", "", apo3},
        {"a 3-year file replaced by a 4-year one, 4 asked", apo3, apo4, "3", aviso, "4", "", apo4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        ASSERT_EQ(gApoArchivoUnico, -1);
        const std::int16_t aniosCaso = c.delCaso == apo3 ? 3 : 4;
        gArchAportaciones = c.delCaso;
        gParticionOpti[1] = gNumAnios = aniosCaso;
        frmGeneral g;
        g.pActivar();
        g.TBparticion[1]->setText(c.alElegir);
        interaccion.pLimpiar();
        interaccion.archivos.push_back(c.elegido);
        g.Carchivo_Click(0);
        EXPECT_EQ(fTextos(), std::vector<std::string>{c.alElegirMensaje});
        g.TBparticion[1]->setText(c.alAceptar);
        interaccion.pLimpiar();
        gExito = 0;
        g.CBaceptar_Click();
        if (!c.rechazo.empty()) {
            ASSERT_EQ(fTextos().size(), 1u);
            EXPECT_EQ(fTextos()[0].rfind(c.rechazo, 0), 0u) << fTextos()[0];
            EXPECT_EQ(gExito, 0);
            EXPECT_EQ(gArchAportaciones, c.delCaso);
            EXPECT_EQ(gNumAnios, aniosCaso);
            continue;
        }
        // A file its choice refused gets on "Aceptar" the notice its choice withheld.
        const bool avisoAlAceptar = c.alElegirMensaje != aviso;
        EXPECT_EQ(fTextos(), avisoAlAceptar ? std::vector<std::string>{aviso} : std::vector<std::string>{});
        ASSERT_EQ(gExito, 1);
        EXPECT_EQ(gArchAportaciones, c.guardado);
        EXPECT_EQ(gNumAnios, std::atoi(c.alAceptar));
        // Saved and opened again.
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito) << (fTextos().empty() ? "" : fTextos().back());
        EXPECT_EQ(fRutaLeida(gArchAportaciones, gCarpetaCaso, ReglaNombre::ComoEscrito), c.guardado);
        EXPECT_EQ(gNumAnios, std::atoi(c.alAceptar));
    }
    // The first year and month the dialog shows, not the case's, are measured at the
    // choice: from 2002 the file lacks its fourth year.
    ASSERT_TRUE(fAbrirCaso(esquema).exito);
    frmGeneral g;
    g.pActivar();
    g.TBanioIni->setText("2002");
    interaccion.pLimpiar();
    interaccion.archivos.push_back(apo4);
    g.Carchivo_Click(0);
    EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1442) + "\r" + apo4});
}

// Both modes keep what the label shows: an inflow file refused at its choice for the
// horizon shown stays on the label, "Aceptar" measures it again against the horizon it
// will store, refuses it naming it while that horizon is too long (the case keeps its
// file), and stores it once the horizon is one it holds, with the notice of a new
// inflow file its choice withheld; the case saved opens again with it. A 3-year copy of the demonstration file (four years from October 2001)
// stands beside it.
TEST_F(PruebaFrmGeneral, UnArchivoRechazadoAlElegirloSeMideOtraVezAlAceptar) {
    for (const char* modo : {"Sim", "Opti"}) {
        SCOPED_TRACE(modo);
        const bool opti = std::string(modo) == "Opti";
        const std::filesystem::path caso = carpeta / modo;
        if (opti)
            std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso,
                                  std::filesystem::copy_options::recursive);
        else
            pCopiarCasoDemostracion(caso);
        const std::string esquema = (caso / (opti ? "Cuenca.rho" : "Cuenca.rhs")).generic_string();
        const std::string apo4 = (caso / "Apo.apo").generic_string();
        const std::string apo3 = (caso / "Apo3.apo").generic_string();
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(apo4, bytes));
        std::size_t fin = 0;
        for (int linea = 0; linea < 5 + 36; ++linea) fin = bytes.find('\n', fin) + 1;
        ASSERT_TRUE(fEscribirBytes(apo3, bytes.substr(0, fin)));
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        ASSERT_EQ(gNumAnios, 4);
        ASSERT_EQ(fRutaLeida(gArchAportaciones, gCarpetaCaso, ReglaNombre::ComoEscrito), apo4);
        const std::string delCaso = gArchAportaciones;
        frmGeneral g;
        g.pActivar();
        // The years a simulation case takes, the periods of an optimisation case's
        // partition (one year each).
        QLineEdit* anios = opti ? g.TBparticion[1] : g.TBnAnios;
        interaccion.pLimpiar();
        interaccion.archivos.push_back(apo3);
        g.Carchivo_Click(0);
        EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1442) + "\r" + apo3});
        g.SSTab1->setCurrentIndex(1);
        EXPECT_EQ(g.Larchivo[0]->text(), "Apo3.apo");
        // Four years asked: refused, naming the file.
        interaccion.pLimpiar();
        gExito = 0;
        g.CBaceptar_Click();
        ASSERT_EQ(fTextos().size(), 1u);
        EXPECT_NE(fTextos()[0].find(apo3), std::string::npos) << fTextos()[0];
        EXPECT_EQ(gExito, 0);
        EXPECT_EQ(gArchAportaciones, delCaso);
        EXPECT_EQ(gNumAnios, 4);
        // Three years asked: stored.
        anios->setText("3");
        interaccion.pLimpiar();
        g.CBaceptar_Click();
        EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1443) + "\r" + fTexto(1444) + "\r" + fTexto(1445)});
        ASSERT_EQ(gExito, 1);
        EXPECT_EQ(gArchAportaciones, apo3);
        EXPECT_EQ(gNumAnios, 3);
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito) << (fTextos().empty() ? "" : fTextos().back());
        EXPECT_EQ(fRutaLeida(gArchAportaciones, gCarpetaCaso, ReglaNombre::ComoEscrito), apo3);
        EXPECT_EQ(gNumAnios, 3);
    }
}

// "Cantidad de años" shows the partition's product once the boxes took their values
// (not while one is typed into), and a partition "Aceptar" refuses leaves the years the
// case has there.
TEST_F(PruebaFrmGeneral, LosAniosMuestranLaParticionTomada) {
    const std::filesystem::path caso = carpeta / "opti";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").generic_string()).exito);
    ASSERT_EQ(gNumAnios, 4);
    frmGeneral g;
    g.pActivar();
    EXPECT_EQ(g.TBnAnios->text(), "4");
    const auto tomar = [&g](QLineEdit* caja, const char* texto) {
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(caja, &entra);
        caja->selectAll();
        const QString antes = g.TBnAnios->text();
        QTest::keyClicks(caja, texto);
        EXPECT_EQ(g.TBnAnios->text(), antes) << "while typed";
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(caja, &sale);
    };
    tomar(g.TBparticion[0], "3");
    EXPECT_EQ(g.TBnAnios->text(), " 12");
    interaccion.pLimpiar();
    g.CBaceptar_Click();
    EXPECT_EQ(gExito, 0);
    ASSERT_EQ(fTextos().size(), 1u);
    EXPECT_EQ(g.TBparticion[0]->text(), "3");
    EXPECT_EQ(g.TBnAnios->text(), "4");
    // Mended, the partition is taken.
    tomar(g.TBparticion[0], "2");
    tomar(g.TBparticion[1], "2");
    EXPECT_EQ(g.TBnAnios->text(), " 4");
    interaccion.pLimpiar();
    g.CBaceptar_Click();
    EXPECT_TRUE(fTextos().empty()) << fTextos().front();
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gParticionOpti[0], 2);
    EXPECT_EQ(gNumAnios, 4);
}

// A file in another folder keeps its folder: the label shows only a name, and the
// case folder put before that name would point at a file that is not there.
TEST_F(PruebaFrmGeneral, UnArchivoDeOtraCarpetaConservaSuCarpeta) {
    const std::string evaporacion = carpetaTexto() + "otra/Evap.eva";
    const std::string costos = carpetaTexto() + "lejos/Costos.dat";
    gArchCostos = costos;
    frmGeneral g;
    g.pActivar();
    EXPECT_EQ(g.Larchivo[3]->text(), "Costos.dat");
    interaccion.archivos.push_back(evaporacion);
    g.Carchivo_Click(1);
    g.CBaceptar_Click();
    ASSERT_EQ(gExito, 1);
    EXPECT_EQ(gArchEvaporacion, evaporacion);
    EXPECT_EQ(gArchCostos, costos);
}

// An inflow file whose name has ":" second ("A:Apo.apo", a name like any other here),
// chosen in the general definitions, is saved by its name and opens again with its
// series, in a simulation case (the control file) and in an optimisation case (the
// data file); the case folder's "Apo.apo" is not taken for it.
TEST_F(PruebaFrmGeneral, UnArchivoDeAportacionesConDosPuntosSeReabre) {
    for (const char* muestra : {"samples/cuenca-demostracion", "samples/cuenca-optimizacion"}) {
        SCOPED_TRACE(muestra);
        const std::filesystem::path caso = carpeta / std::filesystem::path(muestra).filename();
        std::filesystem::copy(fRutaFuente(muestra), caso, std::filesystem::copy_options::recursive);
        const bool opti = std::filesystem::exists(caso / "Cuenca.rho");
        const std::string esquema = (caso / (opti ? "Cuenca.rho" : "Cuenca.rhs")).generic_string();
        std::filesystem::copy_file(caso / "Apo.apo", caso / "A:Apo.apo");
        const std::string elegido = (caso / "A:Apo.apo").generic_string();
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        if (opti) {
            ASSERT_EQ(gApoArchivoUnico, -1);
        }
        // The case folder's "Apo.apo" no longer holds the case's series.
        ASSERT_TRUE(fEscribirLineas(caso / "Apo.apo", {"otro"}));
        interaccion.pLimpiar();
        {
            frmGeneral g;
            g.pActivar();
            interaccion.archivos.push_back(elegido);
            g.Carchivo_Click(0);
            // Only the notice that the columns are to be chosen again: the file is taken.
            EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1443) + "\r" + fTexto(1444) + "\r" + fTexto(1445)});
            interaccion.pLimpiar();
            gExito = 0;
            g.CBaceptar_Click();
            EXPECT_TRUE(fTextos().empty()) << fTextos().front();
            ASSERT_EQ(gExito, 1);
        }
        ASSERT_TRUE(fEscribirArchivosCaso().exito) << (fTextos().empty() ? "" : fTextos().back());
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito) << (fTextos().empty() ? "" : fTextos().back());
        EXPECT_TRUE(fTextos().empty()) << fTextos().front();
        EXPECT_EQ(fRutaLeida(gArchAportaciones, gCarpetaCaso, ReglaNombre::ComoEscrito), elegido);
        EXPECT_EQ(gNumSeriesApo, 2);
    }
}

// The K coefficients take no sign: a minus typed or pasted into K alfa, K beta or
// K sigma is refused with the number message and the box gets back its value; the
// coefficients stay as they were.
TEST_F(PruebaFrmGeneral, LosCoeficientesKNoTomanSigno) {
    gModo = "Opti";
    gCoefK[0] = 5000;
    gCoefK[1] = 8000;
    gCoefK[2] = 2;
    gParticionOpti[0] = 5;
    gParticionOpti[1] = 12;
    gAnioInicial = 2000;
    frmGeneral g;
    g.pActivar();
    g.SSTab1->setCurrentIndex(1);
    for (const bool pegado : {false, true})
        for (int i = 0; i <= 2; ++i) {
            SCOPED_TRACE(std::string(pegado ? "pasted" : "typed") + " into TBcoefK(" + std::to_string(i) + ")");
            QLineEdit* e = g.TBcoefK[i];
            const QString antes = e->text();
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(e, &entra);
            e->selectAll();
            if (pegado) {
                QApplication::clipboard()->setText("-5");
                QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(e, "-5");
            }
            interaccion.pLimpiar();
            EXPECT_FALSE(g.pRevisarAlSalir(e));
            EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(kMensajeNumero)});
            EXPECT_EQ(e->text(), antes);
        }
    g.CBaceptar_Click();
    ASSERT_EQ(gExito, 1);
    EXPECT_EQ(gCoefK[0], 5000);
    EXPECT_EQ(gCoefK[1], 8000);
    EXPECT_EQ(gCoefK[2], 2);
}

// A paste or a drop that would take a box past its digits (every box with a digit
// limit, found by walking the dialog) leaves the box's text as it was and says so,
// once, with the number message; one that fits goes in without a word, and a key
// typed past the digits is dropped without one, as the box's filter always dropped it.
TEST_F(PruebaFrmGeneral, UnPegadoQueNoCabeSeRechazaConElMensaje) {
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 5;
    gAnioIniRiesgo = 2000;
    gAnioFinRiesgo = 2001;
    frmGeneral g;
    g.pActivar();
    std::vector<QLineEdit*> cajas;
    for (QLineEdit* e : g.findChildren<QLineEdit*>())
        if (e->validator()) cajas.push_back(e);
    ASSERT_EQ(cajas.size(), 5u);  // the start year, the years, the risk years, the series
    const auto soltar = [](QLineEdit* e, const QString& t) {
        QMimeData datos;
        datos.setText(t);
        const QPoint fin(e->width() - 1, e->height() / 2);
        QDragEnterEvent entra(fin, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &entra);
        QDropEvent d(QPointF(fin), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &d);
    };
    const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> caminos[] = {
        {"Ctrl+V", [](QLineEdit* e, const QString& t) {
             QApplication::clipboard()->setText(t);
             QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
         }},
        {"context menu's paste", [](QLineEdit* e, const QString& t) {
             QApplication::clipboard()->setText(t);
             QTimer::singleShot(0, [] {
                 QWidget* menu = QApplication::activePopupWidget();
                 ASSERT_NE(menu, nullptr);
                 // The toolkit's own entry, in the interface language: its shortcut tells it.
                 const QString atajo = "\t" + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
                 for (QAction* a : menu->actions())
                     if (a->objectName() == "edit-paste" || a->text().endsWith(atajo)) a->trigger();
                 menu->close();
             });
             QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1), e->mapToGlobal(QPoint(1, 1)));
             QCoreApplication::sendEvent(e, &menu);
         }},
        {"drop", soltar},
    };
    int rechazados = 0;
    for (QLineEdit* e : cajas)
        for (const auto& [camino, meter] : caminos)
            for (int idioma : {1, 2, 3})
                for (const char* texto : {"99999999", "1e3", "0,045", "7"}) {
                    SCOPED_TRACE(e->objectName().toStdString() + " " + camino + " " + std::to_string(idioma) + " " +
                                 texto);
                    gIdioma = static_cast<std::int16_t>(idioma);
                    g.pActivar();
                    const QString antes = e->text();
                    ASSERT_FALSE(antes.isEmpty());
                    e->setCursorPosition(static_cast<int>(antes.size()));
                    interaccion.pLimpiar();
                    meter(e, texto);
                    if (e->text() == antes) {
                        ++rechazados;
                        EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(kMensajeNumero)});
                        EXPECT_EQ(g.focusWidget(), e);
                    } else {
                        EXPECT_EQ(e->text(), antes + texto);
                        EXPECT_TRUE(fTextos().empty()) << fTextos().front();
                    }
                    g.CBcancelar_Click();
                }
    gIdioma = 1;
    // At least "99999999" after any box's text and "1e3" after a year, by every path
    // in every language.
    EXPECT_GE(rechazados, 3 * 3 * (5 + 3));

    // Typed past the digits: the keys are dropped, without a word.
    g.pActivar();
    g.TBnAnios->selectAll();
    interaccion.pLimpiar();
    QTest::keyClicks(g.TBnAnios, "99999");
    EXPECT_EQ(g.TBnAnios->text(), "999");
    EXPECT_TRUE(fTextos().empty()) << fTextos().front();
    g.CBcancelar_Click();

    // Shown: dropped onto a box that has not the focus, the message comes once the drop
    // is over and the box refused takes the focus.
    g.pActivar();
    g.show();
    QApplication::setActiveWindow(&g);
    g.TBtitulo[0]->setFocus();
    QApplication::processEvents();
    interaccion.pLimpiar();
    soltar(g.TBnAnios, "99999999");
    EXPECT_TRUE(fTextos().empty());
    QApplication::processEvents();
    EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(kMensajeNumero)});
    EXPECT_EQ(g.TBnAnios->text(), "10");
    EXPECT_EQ(g.focusWidget(), g.TBnAnios);
    g.CBcancelar_Click();
}

// The partition boxes ("Años juntos", the periods) take no minus: typed, pasted or
// dropped, a negative number is refused when the box takes it, with the partition's
// own reason (whole numbers of 1 or more, as its other refusals give theirs) and the
// text from before, and the years never show a negative product. The years of a
// simulation case, which take none either, answer a minus with their own check on
// "Aceptar".
TEST_F(PruebaFrmGeneral, LaParticionNoTomaSigno) {
    gModo = "Opti";
    gParticionOpti[0] = 5;
    gParticionOpti[1] = 12;
    gNumAnios = 60;
    gAnioInicial = 2000;
    frmGeneral g;
    const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> caminos[] = {
        {"typed", [](QLineEdit* e, const QString& t) { QTest::keyClicks(e, t); }},
        {"pasted", [](QLineEdit* e, const QString& t) {
             QApplication::clipboard()->setText(t);
             QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
         }},
        {"dropped", [](QLineEdit* e, const QString& t) {
             e->clear();
             QMimeData datos;
             datos.setText(t);
             QDragEnterEvent entra(QPoint(1, 1), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(e, &entra);
             QDropEvent d(QPointF(1, 1), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(e, &d);
         }},
    };
    for (int i = 0; i <= 1; ++i)
        for (const auto& [camino, meter] : caminos)
            for (const char* texto : {"-5", "-0", " -4", "-1e1"}) {
                SCOPED_TRACE(std::string("TBparticion(") + std::to_string(i) + ") " + camino + " " + texto);
                g.pActivar();
                QLineEdit* e = g.TBparticion[i];
                const QString antes = e->text();
                QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                QCoreApplication::sendEvent(e, &entra);
                e->selectAll();
                meter(e, texto);
                interaccion.pLimpiar();
                EXPECT_FALSE(g.pRevisarAlSalir(e));
                EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1895)});
                EXPECT_EQ(e->text(), antes);
                EXPECT_EQ(g.TBnAnios->text(), "60");
                g.CBcancelar_Click();
            }
    // Still in the box on "Aceptar": refused there, nothing stored.
    g.pActivar();
    g.TBparticion[1]->setText("-4");
    interaccion.pLimpiar();
    g.CBaceptar_Click();
    EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1895)});
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(g.TBparticion[1]->text(), " 12");
    g.CBcancelar_Click();
    EXPECT_EQ(gParticionOpti[1], 12);
    EXPECT_EQ(gNumAnios, 60);

    // The simulation twin: the years answer a minus with their own message.
    gModo = "Sim";
    frmGeneral s;
    s.pActivar();
    s.TBnAnios->selectAll();
    QTest::keyClicks(s.TBnAnios, "-5");
    interaccion.pLimpiar();
    s.CBaceptar_Click();
    EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1481)});
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gNumAnios, 60);
}

// A partition "Aceptar" refuses (a value below 1, a product past 32767, more years than
// the common inflow file holds) gives the focus back to the box refused: the one below
// 1, else the one last changed.
TEST_F(PruebaFrmGeneral, LaParticionRechazadaDevuelveElFocoASuCaja) {
    const std::filesystem::path caso = carpeta / "opti";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").generic_string()).exito);
    ASSERT_EQ(gParticionOpti[0], 1);
    ASSERT_EQ(gParticionOpti[1], 4);
    struct Caso {
        std::vector<std::pair<int, const char*>> tecleos;  // box, text, in this order
        int refusal;   // text of the message, 0 for the file's
        int caja;      // the box that gets the focus
    };
    const Caso casos[] = {
        {{{0, "0"}}, 1895, 0},
        {{{1, "0"}}, 1895, 1},
        {{{1, "0"}, {0, "0"}}, 1895, 0},
        {{{0, "5"}}, 0, 0},
        {{{1, "5"}}, 0, 1},
        {{{1, "200"}, {0, "200"}}, 1895, 0},
        {{{0, "200"}, {1, "200"}}, 1895, 1},
    };
    for (int idioma : {1, 2, 3})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(idioma) + " " + c.tecleos.front().second + " into " +
                         std::to_string(c.tecleos.front().first) + ", last " + std::to_string(c.tecleos.back().first));
            gIdioma = static_cast<std::int16_t>(idioma);
            frmGeneral g;
            g.pActivar();
            g.show();
            QApplication::setActiveWindow(&g);
            for (const auto& [i, texto] : c.tecleos) {
                g.TBparticion[i]->setFocus();
                QApplication::processEvents();
                g.TBparticion[i]->selectAll();
                QTest::keyClicks(g.TBparticion[i], texto);
            }
            interaccion.pLimpiar();
            QTest::mouseClick(g.CBaceptar, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(fTextos().size(), 1u);
            if (c.refusal) EXPECT_EQ(fTextos()[0], fTexto(c.refusal));
            else EXPECT_NE(fTextos()[0].find("Apo.apo"), std::string::npos) << fTextos()[0];
            EXPECT_EQ(gExito, 0);
            EXPECT_TRUE(g.isVisible());
            EXPECT_EQ(g.focusWidget(), g.TBparticion[c.caja]);
            EXPECT_EQ(QApplication::focusWidget(), g.TBparticion[c.caja]);
            g.hide();
        }
    gIdioma = 1;
    EXPECT_EQ(gParticionOpti[0], 1);
    EXPECT_EQ(gParticionOpti[1], 4);
}

// The risk data file lists the groups in another order than the dialog: each group
// shows the coefficient the file gives its number, "Cancelar" and "Guardar" leave both
// files as they were (the case not marked modified), and "Aceptar" writes the
// dialog's order with each coefficient kept. No text 1486: the groups are the same.
TEST_F(PruebaFrmGeneral, LosGruposEnOtroOrdenGuardanSuCoeficiente) {
    const auto caso = carpeta / "caso";
    ASSERT_TRUE(fAbrirConRiesgo(caso));
    ASSERT_EQ(fGuardarCasoEn((caso / "Cuenca.rhs").generic_string()), ResultadoGuardar::Guardado);
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(caso / "Cuenca.rsk", bytes));
    auto lineas = fPartirLineas(bytes);
    ASSERT_GT(lineas.size(), 6u);
    lineas[3] = " 4 ";
    lineas[4] = "3 2 1 0 ";
    lineas[5] = "0.4 0.3 0.2 0.1 ";
    std::string rsk;
    for (const auto& l : lineas) rsk += l + "\r\n";
    ASSERT_TRUE(fEscribirBytes(caso / "Cuenca.rsk", rsk));
    pCerrarCaso();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
    ASSERT_EQ(gOpRiesgo, -1);
    std::string rhs;
    ASSERT_TRUE(fLeerBytes(caso / "Cuenca.rhs", rhs));
    interaccion.pLimpiar();
    {
        frmGeneral g;
        g.pActivar();
        ASSERT_EQ(g.LBgruposIso->count(), 4);
        for (int i = 0; i < 4; ++i) {
            g.LBgruposIso->setCurrentRow(i);
            EXPECT_EQ(g.LBgruposIso->item(i)->text(), QString::number(i));
            EXPECT_EQ(g.TBcoefRestGruposIso->text(), QString("0.%1").arg(i + 1) + "0");
        }
        g.CBcancelar_Click();
    }
    EXPECT_EQ(gModificado, 0);
    EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados[0].texto;
    ServiciosGuardar sv = fServiciosGuardar();
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    std::string despues;
    ASSERT_TRUE(fLeerBytes(caso / "Cuenca.rsk", despues));
    EXPECT_EQ(despues, rsk);
    ASSERT_TRUE(fLeerBytes(caso / "Cuenca.rhs", despues));
    EXPECT_EQ(despues, rhs);
    interaccion.pLimpiar();
    {
        frmGeneral g;
        g.pActivar();
        g.CBaceptar_Click();
        ASSERT_EQ(gExito, 1);
    }
    EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados[0].texto;
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    ASSERT_TRUE(fLeerBytes(caso / "Cuenca.rsk", despues));
    lineas = fPartirLineas(despues);
    EXPECT_EQ(lineas[4], "0 1 2 3 ");
    EXPECT_EQ(lineas[5], "0.1 0.2 0.3 0.4 ");
}

}  // namespace
}  // namespace velk::prueba
