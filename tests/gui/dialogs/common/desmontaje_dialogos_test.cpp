// An element dialog destroyed while one of its boxes or grids holds the focus runs no
// check of its own: every dialog the drawn elements of the capacity case open (the
// aquifer once for each kind its list offers, its parameters shown), every number box
// and grid it shows in turn given the focus with a text the field refuses, and the
// dialog then destroyed as the program destroys it: while it shows (the window system
// takes the focus from it as it hides), with the focus still in the box once it is
// hidden (a window system that tells the focus change late), and with the window it
// belongs to (the scheme window, when its case closes or the program ends). Under the
// sanitizers a check run on what is left of the dialog stops the test; besides, no
// message shows and the dialog is gone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/case/dibujo.h"
#include "core/scheme/comandos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/campo_numero.h"
#include "gui/base/desmontaje.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/caso_capacidad.h"

namespace velk::prueba {
namespace {

// The scheme window the element dialogs belong to: a plain window, destroyed as the
// scheme window is when its case closes.
class EsquemaDePrueba : public VentanaEsquema {
public:
    QWidget* fWidget() override { return ventana.get(); }
    bool fCerrar() override { return true; }
    std::unique_ptr<QWidget> ventana = std::make_unique<QWidget>();
};

// How the dialog is destroyed.
enum class Manera { Mostrandose, OcultoConElFoco, ConSuVentana };

const char* fNombreManera(Manera m) {
    switch (m) {
    case Manera::Mostrandose: return "while it shows";
    case Manera::OcultoConElFoco: return "hidden, the focus still in the field";
    case Manera::ConSuVentana: return "with the window it belongs to";
    }
    return "";
}

// A field of a dialog: a number box, or a grid (at its first cell that takes keys).
struct Campo {
    std::string nombre;
    bool grilla = false;
};

// The aquifer's parameters shown, as "Ver parámetros" shows them.
void pVerParametros(frmElementoBase& d) {
    auto& a = static_cast<frmAcuifero&>(d);
    if (!a.frParametrosAcu->isVisible()) a.Cpropiedades->click();
}

class DesmontajeDialogos : public PruebaDialogos {
protected:
    void SetUp() override {
        PruebaDialogos::SetUp();
        // As the program's start-up.
        pVigilarDesmontaje();
        gFrmOrugc = &esquema;
    }
    void TearDown() override {
        PruebaDialogos::TearDown();
        gFrmOrugc = nullptr;
    }

    // A dialog to walk: its drawn element, and what shows its fields.
    struct Escena {
        std::int16_t tipo = 0;
        long i = 0;
        std::function<void(frmElementoBase&)> preparar;
    };

    // The first drawn element of each dialog (conduits: of each type), by the
    // dialog's name, found by opening the dialog of every drawn element.
    std::map<std::string, Escena> fEscenas() {
        std::map<std::string, Escena> escenas;
        auto ver = [&escenas](std::int16_t tipo, long i) {
            pSeleccionar(tipo, i);
            std::string nombre;
            QTimer::singleShot(0, [&nombre] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w) return;
                nombre = w->objectName().toStdString();
                static_cast<QDialog*>(w)->reject();
            });
            fEditarSeleccion();
            QApplication::processEvents();
            if (nombre.empty()) return;
            if (tipo == 1 && nombre == "frmCondu") nombre += std::to_string(gClaseLinea[i]);
            escenas.try_emplace(nombre, Escena{tipo, i, {}});
        };
        for (long i = 1; i <= gNumNudosDibujo; ++i) ver(2, i);
        for (long i = 1; i <= gNumLineasDibujo; ++i) ver(1, i);
        return escenas;
    }

    // Runs `f` on the dialog of scene `e` while it shows (modal, as the scheme window
    // shows it), its fields shown.
    static void pConDialogo(const Escena& e, const std::function<void(frmElementoBase&)>& f) {
        pSeleccionar(e.tipo, e.i);
        QTimer::singleShot(0, [&e, &f] {
            auto* d = qobject_cast<frmElementoBase*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            QApplication::setActiveWindow(d);
            if (e.preparar) e.preparar(*d);
            QApplication::processEvents();
            QPointer<frmElementoBase> vivo(d);
            f(*d);
            if (vivo && vivo->isVisible()) vivo->reject();
        });
        fEditarSeleccion();
        QApplication::processEvents();
    }

    // The fields dialog `d` shows: its number boxes and the grids its frame edits.
    static std::vector<Campo> fCampos(frmElementoBase& d) {
        std::vector<Campo> campos;
        for (QLineEdit* c : d.findChildren<QLineEdit*>())
            if (CajaNumero::fDe(c) && c->isVisible() && c->isEnabled() && !c->isReadOnly())
                campos.push_back({c->objectName().toStdString(), false});
        for (Grilla* g : d.findChildren<Grilla*>())
            if (d.fEditorDe(g) && g->isVisible() && g->isEnabled()) campos.push_back({g->objectName().toStdString(), true});
        return campos;
    }

    // Gives field `c` of dialog `d` the focus and types a text its field refuses into
    // it (a box), or into its first cell that takes keys (a grid). Answers the widget.
    static QWidget* fEscribir(frmElementoBase& d, const Campo& c) {
        if (!c.grilla) {
            auto* caja = d.findChild<QLineEdit*>(QString::fromStdString(c.nombre));
            if (!caja) return nullptr;
            caja->setFocus();
            QApplication::processEvents();
            caja->selectAll();
            QTest::keyClicks(caja, "1e400");
            return caja;
        }
        auto* g = d.findChild<Grilla*>(QString::fromStdString(c.nombre));
        if (!g) return nullptr;
        g->setFocus();
        QApplication::processEvents();
        for (int f = g->FixedRows(); f < g->Rows(); ++f)
            for (int col = g->FixedCols(); col < g->Cols(); ++col) {
                const QTableWidgetItem* it = g->item(f, col);
                if (!it || !(it->flags() & Qt::ItemIsSelectable) || g->isRowHidden(f) || g->isColumnHidden(col))
                    continue;
                g->setCurrentCell(f, col);
                QTest::keyClicks(g, "1e400");
                return g;
            }
        return g;
    }

    // Destroys the dialog of scene `e` in manner `m` with the focus in field `c`.
    void pDestruir(const std::string& clave, const Escena& e, const Campo& c, Manera m) {
        const std::string donde = clave + "." + c.nombre + ", " + fNombreManera(m);
        QPointer<frmElementoBase> dialogo;
        QPointer<QWidget> campo;
        pConDialogo(e, [&](frmElementoBase& d) {
            dialogo = &d;
            campo = fEscribir(d, c);
            ASSERT_TRUE(campo) << donde << ": not found";
            ASSERT_TRUE(campo->hasFocus()) << donde << ": has not the focus";
            interaccion.mostrados.clear();
            if (m == Manera::Mostrandose) delete &d;
            if (m == Manera::ConSuVentana) esquema.ventana.reset();
        });
        if (m == Manera::OcultoConElFoco && dialogo && campo) {
            // "Cancelar" with the text typed checks nothing either.
            QApplication::processEvents();
            for (const MensajeMostrado& mm : interaccion.mostrados)
                ADD_FAILURE() << donde << ": \"Cancelar\" showed " << mm.texto;
            // Hidden; the focus goes back to the field, as it stays there until a window
            // system tells that it left.
            QApplication::setActiveWindow(dialogo);
            campo->setFocus();
            ASSERT_TRUE(campo->hasFocus()) << donde << ": has not the focus once hidden";
            interaccion.mostrados.clear();
            delete dialogo.data();
        }
        QApplication::processEvents();
        EXPECT_TRUE(dialogo.isNull()) << donde << ": not destroyed";
        for (const MensajeMostrado& mm : interaccion.mostrados) ADD_FAILURE() << donde << ": showed " << mm.texto;
        interaccion.mostrados.clear();
        if (!esquema.ventana) esquema.ventana = std::make_unique<QWidget>();
    }

    EsquemaDePrueba esquema;
};

TEST_F(DesmontajeDialogos, UnDialogoDestruidoConElFocoEnUnCampoNoRevisaNada) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    std::map<std::string, Escena> escenas = fEscenas();
    // Aquifers 1 to 6 are of the kinds "unicelular", "depósito", eigenvalues (not
    // offered), "manantial", "manantial multicelda" and "3 niveles".
    for (const auto& [clave, n] : {std::pair{"frmAcuifero", 1}, std::pair{"frmAcuifero.deposito", 2},
                                   std::pair{"frmAcuifero.manantial", 4}, std::pair{"frmAcuifero.multicelda", 5},
                                   std::pair{"frmAcuifero.tresNiveles", 6}}) {
        const long i = fDibujado(2, 7, static_cast<std::int16_t>(n));
        ASSERT_GT(i, 0) << clave;
        escenas[clave] = Escena{2, i, pVerParametros};
    }
    long dialogos = 0, campos = 0, destrucciones = 0;
    for (const auto& [clave, e] : escenas) {
        std::vector<Campo> vistos;
        pConDialogo(e, [&vistos](frmElementoBase& d) { vistos = fCampos(d); });
        ++dialogos;
        for (const Campo& c : vistos) {
            ++campos;
            for (const Manera m : {Manera::Mostrandose, Manera::OcultoConElFoco, Manera::ConSuVentana}) {
                pDestruir(clave, e, c, m);
                ++destrucciones;
            }
        }
    }
    std::cout << "[ walked   ] " << dialogos << " dialogs, " << campos << " fields, " << destrucciones
              << " dialogs destroyed\n";
    // The dialogs with boxes whose checks read the dialog itself are among them.
    for (const char* clave : {"frmAcuifero.manantial", "frmCentral", "frmCondu4", "frmUso", "frmEmbalse"})
        EXPECT_TRUE(escenas.contains(clave)) << clave;
    EXPECT_GE(campos, 40);
}

}  // namespace
}  // namespace velk::prueba
