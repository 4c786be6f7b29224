// The one number-box binding checks a box on every path that changes its text: keys
// and leaving it, Enter, a drop, a paste without the focus, a rewrite by the program
// caught by "Aceptar". What its field refuses gets the number message, the box's
// earlier text and the focus; what it takes shows in the read form.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <functional>
#include <memory>

#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "gui/base/campo_numero.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

class PruebaCajaNumero : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pCrear();
    }
    void TearDown() override {
        dialogo.reset();
        gIdioma = 1;
        PruebaVelk::TearDown();
    }

public:
    // A dialog of its own with the box showing "5" and another box holding the focus.
    void pCrear() {
        dialogo = std::make_unique<QDialog>();
        caja = new QLineEdit("5", dialogo.get());
        otra = new QLineEdit(dialogo.get());
        boton = new QPushButton("Intervalos", dialogo.get());
        boton->setProperty(kRevisaCajas, true);
        auto* capas = new QVBoxLayout(dialogo.get());
        capas->addWidget(caja);
        capas->addWidget(otra);
        capas->addWidget(boton);
        // A file line with three decimals, no negative number.
        pCampoNumero(caja, fCampoDecimal(3, false));
        dialogo->show();
        QApplication::setActiveWindow(dialogo.get());
        otra->setFocus();
        QApplication::processEvents();
    }
    std::unique_ptr<QDialog> dialogo;
    QLineEdit* caja = nullptr;
    QLineEdit* otra = nullptr;
    // A button that checks the boxes itself.
    QPushButton* boton = nullptr;
};

TEST_F(PruebaCajaNumero, CadaCaminoSeRevisaPorElCampo) {
    using Camino = std::function<void(PruebaCajaNumero&, const char*)>;
    struct Via {
        const char* nombre;
        Camino escribir;
    };
    const Via vias[] = {
        {"keys, then leaving it",
         [](PruebaCajaNumero& p, const char* t) {
             p.caja->setFocus();
             p.caja->selectAll();
             QTest::keyClicks(p.caja, t);
             p.otra->setFocus();
         }},
        {"keys, then Enter",
         [](PruebaCajaNumero& p, const char* t) {
             p.caja->setFocus();
             p.caja->selectAll();
             QTest::keyClicks(p.caja, t);
             QTest::keyClick(p.caja, Qt::Key_Return);
         }},
        // A drop inserts its text as the box's own edit does, with no focus.
        {"a drop", [](PruebaCajaNumero& p, const char* t) {
             p.caja->selectAll();
             p.caja->insert(t);
         }},
        {"a paste without the focus",
         [](PruebaCajaNumero& p, const char* t) {
             QApplication::clipboard()->setText(t);
             p.caja->selectAll();
             p.caja->paste();
         }},
        // A rewrite by the program is caught by "Aceptar".
        {"a rewrite, then Aceptar", [](PruebaCajaNumero& p, const char* t) {
             p.caja->setText(t);
             fRevisarCampoNumero(p.caja);
         }},
    };
    struct Texto {
        int idioma;
        const char* texto;
        const char* queda;  // what the box shows once checked
        bool rechazado;
    };
    const Texto textos[] = {{2, "12,5", "5", true},       {2, "1,000.5", "1000.5", false}, {1, "2,5", "2.5", false},
                            {1, "0,0625", "5", true},     {1, "-1", "5", true},            {1, "1e400", "5", true},
                            {1, "12.5abc", "5", true},    {1, "1e3", "1000", false}};
    for (const Via& v : vias)
        for (const Texto& t : textos) {
            // Keys that belong to no number never reach the box.
            if (std::string(t.texto) == "12.5abc" && std::string(v.nombre).starts_with("keys")) continue;
            SCOPED_TRACE(std::string(v.nombre) + ": " + t.texto);
            gIdioma = static_cast<std::int16_t>(t.idioma);
            pCrear();
            interaccion.mostrados.clear();
            v.escribir(*this, t.texto);
            // The check runs once the focus has moved: wait for it.
            EXPECT_TRUE(QTest::qWaitFor([this, &t] { return caja->text() == QString(t.queda); }))
                << caja->text().toStdString();
            QApplication::processEvents();
            if (t.rechazado) {
                // A fourth decimal: the message says the field keeps three.
                MensajeCampo tres{kMensajeDecimales};
                tres.numero = 3;
                const std::string mensaje =
                    std::string(t.texto) == "0,0625" ? fTextoMensajeCampo(tres) : fTexto(kMensajeNumero);
                ASSERT_EQ(interaccion.mostrados.size(), 1u);
                EXPECT_EQ(interaccion.mostrados[0].texto, mensaje);
                EXPECT_EQ(QApplication::focusWidget(), caja);
            } else {
                EXPECT_TRUE(interaccion.mostrados.empty());
            }
            EXPECT_TRUE(fRevisarCampoNumero(caja));
            EXPECT_EQ(fValorCampoNumero(caja), fNumeroTecleado(t.queda).value_or(-1));
        }
}

// A box left toward a button that checks the boxes itself and given the focus back
// before that check keeps its earlier text, the one that passed: what was typed is
// still checked when the box is left, on Enter and by "Aceptar", never taken as the
// text to give back.
TEST_F(PruebaCajaNumero, UnaCajaVueltaAntesDeRevisarseConservaSuTextoAnterior) {
    struct Fin {
        const char* nombre;
        std::function<void(PruebaCajaNumero&)> fin;
    };
    const Fin fines[] = {
        {"left", [](PruebaCajaNumero& p) { p.otra->setFocus(); }},
        {"Enter", [](PruebaCajaNumero& p) { QTest::keyClick(p.caja, Qt::Key_Return); }},
        {"Aceptar", [](PruebaCajaNumero& p) { EXPECT_FALSE(fRevisarCampoNumero(p.caja)); }},
    };
    struct Texto {
        const char* texto;
        CampoNumero campo;
    };
    const Texto textos[] = {{"-1", fCampoDecimal(3)}, {"0.0625", fCampoDecimal(3)}, {"2.5", fCampoEntero16()}};
    for (const Fin& f : fines)
        for (const Texto& t : textos) {
            SCOPED_TRACE(std::string(f.nombre) + ": " + t.texto);
            pCrear();
            pCampoNumero(caja, t.campo);
            interaccion.mostrados.clear();
            caja->setFocus();
            caja->selectAll();
            QTest::keyClicks(caja, t.texto);
            boton->setFocus();
            caja->setFocus();
            f.fin(*this);
            EXPECT_TRUE(QTest::qWaitFor([this] { return caja->text() == "5"; })) << caja->text().toStdString();
            QApplication::processEvents();
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            // A fourth decimal says the field keeps three; a fraction in a whole field
            // says it keeps whole numbers.
            MensajeCampo tres{kMensajeDecimales};
            tres.numero = 3;
            const std::string texto = t.texto;
            EXPECT_EQ(interaccion.mostrados[0].texto, texto == "0.0625" ? fTextoMensajeCampo(tres)
                                                      : texto == "2.5"  ? fTexto(kMensajeEntero)
                                                                        : fTexto(kMensajeNumero));
            // And the text typed again is refused again.
            interaccion.mostrados.clear();
            caja->selectAll();
            QTest::keyClicks(caja, t.texto);
            EXPECT_FALSE(fRevisarCampoNumero(caja));
            EXPECT_EQ(caja->text(), "5");
        }
}

// A handler that reads the box while it is typed into reads it through its field: a
// text the field refuses reads as the earlier text, never by its leading number.
TEST_F(PruebaCajaNumero, UnLectorEnVivoLeeLaCajaPorSuCampo) {
    gIdioma = 2;
    caja->setFocus();
    caja->selectAll();
    for (const auto& [tecleado, leido] : {std::pair{"1e3", 1000.0}, {"12,5", 5.0}, {"1,500", 1500.0}, {"2.0625", 5.0}}) {
        SCOPED_TRACE(tecleado);
        caja->selectAll();
        QTest::keyClicks(caja, tecleado);
        EXPECT_EQ(fValorCampoNumero(caja), leido);
    }
}

}  // namespace
}  // namespace velk::prueba
