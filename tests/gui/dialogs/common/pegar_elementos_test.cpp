// A paste through each element dialog of the demonstration case: the dialog opens on
// the copied element's values and "Aceptar" stores them for the new element, also
// those a new element takes other values for (the maximum releases, lists chosen, a
// kind, a factor).

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "core/case/archopt.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "gui/dialogs/common/prueba_dialogos.h"

namespace velk::prueba {
namespace {

// The queued lambda plays the user, so a paste that stops at a modal dialog can run unattended.
// The copy and the paste work through the scheme's current selection and global tables, so a case
// must be open before fPegar is called.
class PruebaPegar : public PruebaDialogos {
protected:
    // Copies drawn element `indice` and pastes it; the dialog shown is accepted (a
    // refused "Aceptar" is a failure, and the dialog is cancelled).
    long fPegar(std::int16_t tipo, long indice) {
        // pCopiarElemento is given no index, so the element to copy has to be selected first.
        pSeleccionar(tipo, indice);
        pCopiarElemento(false);
        // The answer is queued before the paste because fPegarElemento blocks while its modal
        // dialog is open. The zero timer then fires inside the dialog's own event loop; queued
        // after the call, it would come too late to close anything.
        QTimer::singleShot(0, [] {
            QWidget* d = QApplication::activeModalWidget();
            // An ASSERT inside this lambda leaves just the lambda: the failure is recorded, but
            // fPegar goes on and still returns the paste's result.
            ASSERT_NE(d, nullptr);
            d->findChild<QPushButton*>("CBaceptar")->click();
            // A dialog still visible after "Aceptar" has refused the values. Cancelling it ends
            // the modal loop, without which fPegarElemento would not return and the test would
            // hang.
            if (d->isVisible()) {
                ADD_FAILURE() << "\"Aceptar\" refused the pasted values";
                d->findChild<QPushButton*>("CBcancelar")->click();
            }
        });
        return fPegarElemento(300, 300);
    }
};

TEST_F(PruebaPegar, ElElementoPegadoGuardaLosValoresCopiados) {
    struct Caso {
        const char* elemento;
        // `numero` is the position within the class, counted from 1, not the index in the drawing;
        // fDibujado translates one into the other.
        std::int16_t tipo, clase, numero;  // the drawn element copied
        // Gives the copied element values a new element takes otherwise.
        std::function<void()> preparar;
        // Compares the new element's record with the copied one.
        std::function<void(long nuevo)> comprobar;
        bool optimizacion = false;  // the optimisation sample case
    };
    const Caso casos[] = {
        {"Embalse La Peña, vertiendo en otro nudo", 2, 10, 1,
         [] {
             // Written straight into the record before the copy is made, so the dialog has to
             // carry over values that differ from a new element's own.
             gEmbalses[1].nudoVertido = 3;
             gEmbalses[1].acuiferoInfiltracion = 1;
             gEmbalses[1].colAportacion = 2;
         },
         [](long) {
             // The sample has two reservoirs, so the copy must be record 3. The check also guards
             // the reads of gEmbalses[3] below, since a failure returns from this lambda.
             ASSERT_EQ(gNumEmbalses, 3);
             // The expected record starts as the whole source and has just the fields that must
             // differ replaced, so a value lost in any other compared field shows up in the final
             // equality.
             tEmbalse esperado = gEmbalses[1];
             esperado.nombre = "Copia de Embalse La Peña";
             esperado.nudo = gEmbalses[3].nudo;
             EXPECT_EQ(gEmbalses[3].volMaxSueltas, 21.25);
             EXPECT_EQ(gEmbalses[3].nudoVertido, 3);
             EXPECT_TRUE(gEmbalses[3] == esperado);
         }},
        {"Embalse Río Frío, vertiendo en sí mismo", 2, 10, 2, [] {},
         [](long) {
             ASSERT_EQ(gNumEmbalses, 3);
             tEmbalse esperado = gEmbalses[2];
             esperado.nombre = "Copia de Embalse Río Frío";
             // A reservoir spilling into itself must yield a copy that spills into itself too: its
             // spill node follows the new node, where the case above keeps the foreign node 3.
             esperado.nudo = esperado.nudoVertido = gEmbalses[3].nudo;
             // Were both nodes the same, the expectation above could not tell a spill node that
             // followed the copy from one left on the source.
             EXPECT_NE(gEmbalses[3].nudo, gEmbalses[2].nudo);
             EXPECT_TRUE(gEmbalses[3] == esperado);
         }},
        {"Central El Salto", 2, 3, 1, [] { gCentrales[1].embalsePie = 2; },
         [](long) {
             ASSERT_EQ(gNumCentrales, 2);
             tCentral esperado = gCentrales[1];
             const tCentral& nueva = gCentrales[2];
             esperado.nombre = "Copia de Central El Salto";
             // Where its lines join the network is the drawing's: none until they are drawn.
             esperado.nudoToma = esperado.nudoDescarga = 0;
             // Taken from the new record itself, which leaves this field out of the comparison.
             esperado.embalseToma = nueva.embalseToma;
             EXPECT_EQ(nueva.embalsePie, 2);
             EXPECT_TRUE(nueva == esperado);
         }},
        {"Acuífero de la Vega", 2, 7, 1, [] {},
         [](long) {
             ASSERT_EQ(gNumAcuiferos, 2);
             EXPECT_EQ(gAcuiferos[2].tipo, gAcuiferos[1].tipo);
             EXPECT_EQ(gAcuiferos[2].alfa, gAcuiferos[1].alfa);
             EXPECT_EQ(gAcuiferos[2].volInicial, gAcuiferos[1].volInicial);
             EXPECT_EQ(gAcuiferos[2].controlBombeos, gAcuiferos[1].controlBombeos);
             EXPECT_EQ(gAcuiferos[2].volUmbral, gAcuiferos[1].volUmbral);
         }},
        {"Arroyo Claro", 2, 8, 2,
         [] {
             gOpFactorApo = -1;
             gAportaciones[2].factor = 0.85;
         },
         [](long) {
             ASSERT_EQ(gNumAportaciones, 3);
             tAportacion esperado = gAportaciones[2];
             // The copy of an inflow carries its entry node.
             esperado.nombre = "Copia de Arroyo Claro";
             EXPECT_TRUE(gAportaciones[3] == esperado);
         }},
        {"Arroyo Claro, con su archivo de series", 2, 8, 2,
         [] {
             gApoArchivoUnico = 0;
             gAportaciones[2].factor = 0.85;
         },
         [](long) {
             ASSERT_EQ(gNumAportaciones, 3);
             EXPECT_EQ(gAportaciones[3].factor, 0.85);
             // An inflow's series file sits after the reserved slots: with r reserved, copy 3
             // reads slot r + 3 and its source slot r + 2, and both must name the same file.
             EXPECT_EQ(gArchivosPrn[gAportacionesReservadas + 3], gArchivosPrn[gAportacionesReservadas + 2]);
         },
         true},
        {"Azud de la Vega, un azud", 2, 10, 4, [] { gTipoNudoRed(1, 4) = 1; },
         [](long nuevo) {
             // The paste answers an index in the drawing, while gTipoNudoRed goes by number within
             // the class, hence the translation.
             const std::int16_t n = gNroNudoEnClase[nuevo];
             EXPECT_EQ(gTipoNudoRed(0, n), 1);
             EXPECT_EQ(gTipoNudoRed(1, n), 1);
         }},
        {"Regadío Los Llanos", 2, 5, 3, [] {},
         [](long) {
             ASSERT_EQ(gNumUsos, 4);
             const tUso &u = gUsos[3], &nuevo = gUsos[4];
             // Months run from 1 to 12, and the month is streamed so that a failure tells which
             // one differs.
             for (long m = 1; m <= 12; ++m) EXPECT_EQ(nuevo.volMes[m], u.volMes[m]) << m;
             EXPECT_EQ(nuevo.acuiferoBombeo, u.acuiferoBombeo);
             EXPECT_EQ(nuevo.accionBombeo, u.accionBombeo);
             EXPECT_EQ(nuevo.parametroBombeo, u.parametroBombeo);
             EXPECT_EQ(nuevo.umbralBombeo, u.umbralBombeo);
             EXPECT_EQ(nuevo.volMaxBombeo, u.volMaxBombeo);
             // Its intakes are its intake lines'.
             EXPECT_EQ(nuevo.numTomas, 0);
         }},
        {"Retorno Vega", 2, 6, 1, [] {},
         [](long) {
             ASSERT_EQ(gNumRetornos, 3);
             EXPECT_EQ(gRetornos[3].nombre, "Copia de Retorno Vega");
             // The source's delivery node is not carried over; the copy starts with none.
             EXPECT_EQ(gRetornos[3].nudoEntrega, 0);
         }},
        {"Río Bajo", 1, 1, 2, [] {},
         [](long) {
             ASSERT_EQ(gNumCondu1, 3);
             tCondu1 esperado = gCondu1[2];
             esperado.nombre = "Copia de Río Bajo";
             // Both end nodes come from the new conduit, so the equality judges the remaining
             // fields.
             esperado.nudoInicial = gCondu1[3].nudoInicial;
             esperado.nudoFinal = gCondu1[3].nudoFinal;
             EXPECT_TRUE(gCondu1[3] == esperado);
         }},
        {"Toma Azud", 1, 10, 2, [] {},
         [](long) {
             const tToma& t = gTomas[2];
             // The copy is taken to be the last intake. Had none been added, this would be an
             // older record and the name check below would fail.
             const tToma& nueva = gTomas[gNumTomas];
             EXPECT_EQ(nueva.nombre, "Copia de Toma Azud");
             EXPECT_EQ(nueva.volAnual, t.volAnual);
             EXPECT_EQ(nueva.coefRetorno, t.coefRetorno);
             EXPECT_EQ(nueva.coefConsumo, t.coefConsumo);
             EXPECT_EQ(nueva.retorno, t.retorno);
             EXPECT_EQ(nueva.prioridad, t.prioridad);
             EXPECT_EQ(nueva.volMes, t.volMes);
         }},
    };
    int vez = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elemento);
        // Every case gets its own folder, "1", "2" and so on, so no case sees files touched by
        // another.
        const auto copia = carpeta / std::to_string(++vez);
        std::filesystem::create_directories(copia);
        std::filesystem::path esquema;
        if (c.optimizacion) {
            std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), copia);
            esquema = copia / "Cuenca.rho";
        } else {
            esquema = fCopiarDemostracion(copia) / "Cuenca.rhs";
        }
        ASSERT_TRUE(fAbrirCaso(esquema.string()).exito);
        // Opening loads the tables, so the changes come after it, and before the copy that must
        // pick them up.
        c.preparar();
        const long copiado = fDibujado(c.tipo, c.clase, c.numero);
        // In the test body a failed ASSERT ends the whole test, so the remaining cases are not
        // run.
        ASSERT_GT(copiado, 0);
        const long nuevo = fPegar(c.tipo, copiado);
        ASSERT_GT(nuevo, 0);
        c.comprobar(nuevo);
    }
}

}  // namespace
}  // namespace velk::prueba
