// A name typed into an element dialog of the demonstration case that equals or
// begins another element's name of the class renames the element shown: the dialog
// stays on it, and "Aceptar" stores the name and what was typed before it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>

#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

class PruebaNombreTecleado : public PruebaDialogos {};

TEST_F(PruebaNombreTecleado, RenombrarComoOtroOSuComienzo) {
    struct Caso {
        const char* nombre;  // typed over the element's name
        std::int16_t tipo, clase, numero;
        frmElementoBase& (*dialogo)();
        const char* caja;  // a box typed into before the name
        const char* valor;
        // The element renamed and the other one, whose name begins with the name typed.
        std::function<std::pair<std::string, double>()> renombrado, otro;
    };
    const auto toma = [](long i) { return std::make_pair(gTomas[i].nombre, gTomas[i].volAnual); };
    const auto embalse = [](long i) { return std::make_pair(gEmbalses[i].nombre, gEmbalses[i].volInicial); };
    const Caso casos[] = {
        {"Toma", 1, 10, 2, []() -> frmElementoBase& { return fFrmToma(); }, "TBvolMaxAnual", "16",
         [toma] { return toma(2); }, [toma] { return toma(1); }},
        {"Toma Canal Alto", 1, 10, 2, []() -> frmElementoBase& { return fFrmToma(); }, "TBvolMaxAnual", "16",
         [toma] { return toma(2); }, [toma] { return toma(1); }},
        {"Embalse", 2, 10, 2, []() -> frmElementoBase& { return fFrmEmbalse(); }, "TBvolIni", "95",
         [embalse] { return embalse(2); }, [embalse] { return embalse(1); }},
        {"Embalse La Peña", 2, 10, 2, []() -> frmElementoBase& { return fFrmEmbalse(); }, "TBvolIni", "95",
         [embalse] { return embalse(2); }, [embalse] { return embalse(1); }},
    };
    int vez = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto copia = carpeta / std::to_string(++vez);
        std::filesystem::create_directories(copia);
        const auto caso = fCopiarDemostracion(copia);
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
        const auto otroAntes = c.otro();
        frmElementoBase& d = c.dialogo();
        pSeleccionar(c.tipo, fDibujado(c.tipo, c.clase, c.numero));
        QTimer::singleShot(0, &d, [&d, &c] {
            const QString lNum = d.lNum->text();
            auto* caja = d.findChild<QLineEdit*>(c.caja);
            ASSERT_NE(caja, nullptr);
            caja->setFocus();
            caja->selectAll();
            pTeclas(caja, c.valor);
            QLineEdit* nombre = d.CBnombre->lineEdit();
            nombre->setFocus();
            nombre->selectAll();
            pTeclas(nombre, c.nombre);
            // Left with Tab.
            QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(nombre, &sale);
            QApplication::processEvents();
            EXPECT_EQ(d.CBnombre->currentText(), c.nombre);
            EXPECT_EQ(d.lNum->text(), lNum);
            // The box shows the number in its own form once left (the initial volume
            // with its leading blank).
            EXPECT_EQ(caja->text().trimmed(), c.valor);
            d.CBaceptar->click();
        });
        EXPECT_TRUE(fEditarSeleccion());
        EXPECT_EQ(c.renombrado(), std::make_pair(std::string(c.nombre), std::stod(c.valor)));
        EXPECT_EQ(c.otro(), otroAntes);
    }
}

}  // namespace
}  // namespace velk::prueba
