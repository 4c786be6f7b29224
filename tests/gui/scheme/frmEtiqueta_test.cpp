/*
 * Drives the label dialog frmTexto through its widgets and checks what reaches the drawing tables,
 * for labels of existing nodes and for new free texts. The node tests start from pDosUsos, pick a
 * label with pFijarItem before showing the dialog, and queue font and colour answers before
 * clicking CBfuente, because the scripted chooser is answered within that click. In these checks
 * gModificado is -1 once the case has changed and 0 while it is untouched.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "gui/scheme/frmEtiqueta.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Builds two nodes of class 5, each tied to its row of gUsos through gNroNudoEnClase. Node 1 has
// the font that the dialog shows as the default, node 2 its own (Arial 14, style 4), so both radio
// button states get exercised.
void pDosUsos() {
    gNumUsos = 2;
    pDimensionarElementos();
    gNumNudosDibujo = 2;
    for (long i = 1; i <= 2; ++i) {
        gClaseNudo[i] = 5;
        gNroNudoEnClase[i] = static_cast<std::int16_t>(i);
        gEtiqNudoTexto[i] = "U-" + std::to_string(i);
        gUsos[i].nombre = gEtiqNudoTexto[i];
    }
    gEtiqNudoFuente[1] = "Times New Roman";
    gEtiqNudoTamano[1] = 11;
    gEtiqNudoFuente[2] = "Arial";
    gEtiqNudoTamano[2] = 14;
    gEtiqNudoEstilo[2] = 4;
}

TEST_F(PruebaVelk, EditorDeEtiquetaConservaLaFuentePropia) {
    pDosUsos();
    frmTexto f;
    f.pFijarItem(kItemNudo, 1);
    f.show();
    EXPECT_TRUE(f.OBfont0->isChecked());
    EXPECT_FALSE(f.CBfuente->isEnabled());
    EXPECT_EQ(f.TBtexto->text(), QString("U-1"));
    f.hide();

    f.pFijarItem(kItemNudo, 2);
    f.show();
    EXPECT_TRUE(f.OBfont1->isChecked());
    EXPECT_TRUE(f.CBfuente->isEnabled());
    // A font chosen in this use applies...
    interaccion.fuentes.push_back(FuenteLienzo{"Courier New", 11.5, false, false, true});
    interaccion.colores.push_back(std::nullopt);
    f.CBfuente->click();
    f.TBtexto->setText("Riegos del sur");
    f.CBaceptar->click();
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gUsos[2].nombre, "Riegos del sur");
    // The size 11.5 is stored as 12. Style 5 comes from the last flag alone and replaces the old
    // 4; in the next test the bold flag alone turns 4 into 1.
    EXPECT_EQ(fEstiloEtiqueta(kItemNudo, 2), (EstiloEtiqueta{"Courier New", 12, 5, 0}));
    EXPECT_EQ(gModificado, -1);
    // ...but not to the next label edited without choosing one.
    gEtiqNudoFuente[1] = "Verdana";
    f.pFijarItem(kItemNudo, 1);
    f.show();
    f.CBaceptar->click();
    EXPECT_EQ(gEtiqNudoFuente[1], "Verdana");
    EXPECT_EQ(gEtiqNudoTamano[1], 11);
}

// Scripted choosers that keep the fonts they were asked to propose.
class InteraccionFuentes : public InteraccionGuionada {
public:
    std::optional<FuenteLienzo> fElegirFuente(const FuenteLienzo& inicial) override {
        propuestas.push_back(inicial);
        return InteraccionGuionada::fElegirFuente(inicial);
    }
    std::vector<FuenteLienzo> propuestas;
};

// The font dialog proposes the default font at the label's size (the default size
// under "Por defecto"); the choice shows on the label at once, and "Cancelar" or Esc
// puts the label's own font back.
TEST_F(PruebaVelk, EditorDeEtiquetaMuestraLaFuenteElegidaHastaCancelar) {
    pDosUsos();
    gFuenteDefecto = "Times New Roman";
    gTamLetraDefecto = 11;
    const EstiloEtiqueta propio = fEstiloEtiqueta(kItemNudo, 2);
    // Hides the fixture's member of the same name, so it has to be registered below; declared
    // before f, it outlives the dialog.
    InteraccionFuentes interaccion;
    pUsarInteraccion(&interaccion);
    frmTexto f;
    for (const bool conEsc : {false, true}) {
        SCOPED_TRACE(conEsc);
        interaccion.propuestas.clear();
        f.pFijarItem(kItemNudo, 2);
        f.show();
        interaccion.fuentes.push_back(FuenteLienzo{"Courier New", 9, true, false, false});
        interaccion.colores.push_back(255);
        f.CBfuente->click();
        ASSERT_EQ(interaccion.propuestas.size(), 1u);
        EXPECT_EQ(interaccion.propuestas[0].nombre, "Times New Roman");
        EXPECT_EQ(interaccion.propuestas[0].tam, 14);
        EXPECT_FALSE(interaccion.propuestas[0].negrita || interaccion.propuestas[0].cursiva);
        EXPECT_EQ(fEstiloEtiqueta(kItemNudo, 2), (EstiloEtiqueta{"Courier New", 9, 1, 255}));
        if (conEsc) f.reject();
        else f.CBcancelar->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(fEstiloEtiqueta(kItemNudo, 2), propio);
        EXPECT_EQ(gModificado, 0);
    }
    f.pFijarItem(kItemNudo, 2);
    f.show();
    interaccion.propuestas.clear();
    f.OBfont0->setChecked(true);
    // Called directly because a disabled button ignores click(), and CBfuente is disabled for a
    // label with the default font. The proposed size is now 11, not the label's 14.
    f.CBfuente_Click();
    ASSERT_EQ(interaccion.propuestas.size(), 1u);
    EXPECT_EQ(interaccion.propuestas[0].tam, 11);
    f.hide();
}

TEST_F(PruebaVelk, TextoLibreNuevoCanceladoOAceptado) {
    // fNuevoTextoLibre returns only after the dialog closes, so the click is queued beforehand and
    // runs from the dialog's event loop.
    QTimer::singleShot(0, [] { fFrmTexto().CBcancelar->click(); });
    EXPECT_EQ(fNuevoTextoLibre(nullptr, 10, 20, 12), 0);
    EXPECT_EQ(gNumTextos, 0);
    EXPECT_EQ(gModificado, 0);

    QTimer::singleShot(0, [] {
        fFrmTexto().TBtexto->setText("Embalse en estudio");
        fFrmTexto().CBaceptar->click();
    });
    // Returns the new text's index, which is 1 here, or 0 when cancelled.
    EXPECT_EQ(fNuevoTextoLibre(nullptr, 10, 20, 12), 1);
    EXPECT_EQ(gNumTextos, 1);
    EXPECT_EQ(gTextoTexto[1], "Embalse en estudio");
    EXPECT_EQ(gTextoTamano[1], 11);
    EXPECT_EQ(gTextoVisible[1], -1);
    EXPECT_EQ(gModificado, -1);
    delete &fFrmTexto();
}

}  // namespace
}  // namespace velk
