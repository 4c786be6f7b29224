// The transfers of returns, artificial recharges and additional pumpings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/retorno.h"
#include "core/scheme/modos.h"
#include "support/acuifero_prueba.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Aquifer 1 without actions, aquifer 2 with three actions and two output series;
// one return, one recharge and one pumping on aquifer 2.
class PruebaRetorno : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gNumAcuiferos = 2;
        gAcuiferos.redim(2);
        pAcuiferoConAcciones(2);
        gNumRetornos = 1;
        gRetornos.redim(1);
        gRetornos[1] = {"Ret-1", 7};
        gNumRecargas = 1;
        gRecargas.redim(1);
        gRecargas[1] = {"Rec-1", 4, 2, 3, 1.25};
        gNumBombeos = 1;
        gBombeos.redim(1);
        gBombeos[1] = {"BA-1", 2, 3, 2, 0.5, 4.75, 9, 3, 80};
        gModoDialogo = "Mostrar";
    }
};

TEST_F(PruebaRetorno, RetornoIgualEnAmbosModosYCreceConElNombre) {
    for (const char* modo : {"Sim", "Opti"}) {
        SCOPED_TRACE(modo);
        gModo = modo;
        FormRetorno f;
        pCargarSegunModo(kTransferenciaRetorno, 1, f);
        EXPECT_EQ(f.CBnombre.texto, "Ret-1");
        f.CBnombre.texto = "Vuelta";
        EXPECT_FALSE(fGuardarSegunModo(*fClaseDialogo("frmRetorno"), kTransferenciaRetorno, 1, f));
        EXPECT_EQ(gRetornos[1], (tRetorno{"Vuelta", 7}));
        gModoDialogo = "Agregar";
        f.TBnombre.texto = std::string("Ret-2") + modo;
        fGuardarSegunModo(*fClaseDialogo("frmRetorno"), kTransferenciaRetorno, 2, f);
        EXPECT_EQ(gNumRetornos, 2);
        EXPECT_EQ(gRetornos[2], (tRetorno{f.TBnombre.texto, 0}));
        gModoDialogo = "Mostrar";
        gNumRetornos = 1;
        gRetornos[1].nombre = "Ret-1";
    }
    // A number above the count loads nothing.
    FormRetorno f;
    f.CBnombre.texto = "x";
    pFISaFormRetorno(2, f);
    EXPECT_EQ(f.CBnombre.texto, "x");
}

TEST_F(PruebaRetorno, VisibleDeLaEtiquetaDeNudoODeLinea) {
    gItemActual = 5;
    gEtiqNudoVisible[5] = 0;
    gEtiqLineaVisible[5] = -1;
    FormRetorno r;
    FormRecarga c;
    FormBombeo b;
    pFISaFormRetorno(1, r);
    pFISaFormRecarga(1, c);
    pFISaFormBombeo(1, b);
    EXPECT_FALSE(r.ChBnombre.marcada);
    EXPECT_TRUE(c.ChBnombre.marcada);
    EXPECT_TRUE(b.ChBnombre.marcada);
}

TEST_F(PruebaRetorno, RecargaMuestraLasAccionesDeSuAcuiferoYLasGuarda) {
    FormRecarga f;
    pFISaFormRecarga(1, f);
    EXPECT_EQ(f.CBaeInfiltra.items, (std::vector<std::string>{"por determinar", "A1", "A2", "A3"}));
    EXPECT_EQ(f.CBaeInfiltra.indice, 3);
    EXPECT_EQ(f.TBvolMaxRecarga.texto, "1.25");
    f.CBaeInfiltra.pElegir(1);
    f.TBvolMaxRecarga.texto = "2.5";
    pFormAFISRecarga(1, f);
    // The stored aquifer stays; no placeholder is written.
    EXPECT_EQ(gRecargas[1], (tRecarga{"Rec-1", 4, 2, 1, 2.5}));
}

TEST_F(PruebaRetorno, RecargaSinAccionesOConPosicionAusente) {
    // An aquifer without actions lists only "por determinar" and stores 0.
    gRecargas[1].acuifero = 1;
    FormRecarga f;
    pFISaFormRecarga(1, f);
    EXPECT_EQ(f.CBaeInfiltra.items, (std::vector<std::string>{"por determinar"}));
    EXPECT_EQ(f.CBaeInfiltra.indice, -1);
    pFormAFISRecarga(1, f);
    EXPECT_EQ(gRecargas[1].accionElemental, 3);  // kept: the list lacks it
    gRecargas[1].accionElemental = 0;
    pFISaFormRecarga(1, f);
    pFormAFISRecarga(1, f);
    EXPECT_EQ(gRecargas[1].accionElemental, 0);
    // A new recharge grows the class with aquifer 0 until the save sets it.
    gModoDialogo = "Agregar";
    FormRecarga nueva;
    nueva.TBnombre.texto = "Rec-2";
    pLlenarAccionesRecarga(0, nueva.CBaeInfiltra);
    nueva.TBvolMaxRecarga.texto = "3";
    pFormAFISRecarga(2, nueva);
    EXPECT_EQ(gNumRecargas, 2);
    EXPECT_EQ(gRecargas[2], (tRecarga{"Rec-2", 0, 0, 0, 3}));
    EXPECT_EQ(gRecargas[1].nombre, "Rec-1");
}

// A recharge drawn since the last save has no aquifer in its record yet: its list
// offers the actions of the aquifer its drawn line ends on. A line that ends on no
// aquifer (a pasted line not yet attached) leaves the recorded aquifer.
TEST_F(PruebaRetorno, RecargaDibujadaOfreceLasAccionesDelAcuiferoDeSuLinea) {
    gRecargas[1].acuifero = 0;
    gRecargas[1].accionElemental = 0;
    gNumNudosDibujo = 3;
    gClaseNudo[1] = 10;
    gNroNudoEnClase[1] = 1;
    gClaseNudo[2] = 7;
    gNroNudoEnClase[2] = 2;
    gClaseNudo[3] = 10;
    gNroNudoEnClase[3] = 2;
    gNumLineasDibujo = 1;
    gClaseLinea[1] = 7;
    gNroLineaEnClase[1] = 1;
    gMzInciLineasDibujo(1, 1) = 1;
    gMzInciLineasDibujo(2, 1) = 2;
    struct Caso {
        long fin;
        std::int16_t acuifero;
        std::vector<std::string> acciones;
    };
    for (const Caso& c : {Caso{2, 2, {"por determinar", "A1", "A2", "A3"}}, Caso{0, 0, {"por determinar"}},
                          Caso{3, 0, {"por determinar"}}}) {
        SCOPED_TRACE(c.fin);
        gMzInciLineasDibujo(2, 1) = static_cast<std::int16_t>(c.fin);
        EXPECT_EQ(fAcuiferoRecarga(1), c.acuifero);
        FormRecarga f;
        pFISaFormRecarga(1, f);
        EXPECT_EQ(f.CBaeInfiltra.items, c.acciones);
    }
    // Its choice is stored; the record's aquifer waits for the save.
    gMzInciLineasDibujo(2, 1) = 2;
    FormRecarga f;
    pFISaFormRecarga(1, f);
    f.CBaeInfiltra.pElegir(2);
    pFormAFISRecarga(1, f);
    EXPECT_EQ(gRecargas[1].accionElemental, 2);
    EXPECT_EQ(gRecargas[1].acuifero, 0);
}

TEST_F(PruebaRetorno, BombeoCargaSinEscribirYGuardaLoEditado) {
    const tBombeo antes = gBombeos[1];
    FormBombeo f;
    pFISaFormBombeo(1, f);
    EXPECT_EQ(gBombeos[1], antes);  // loading changes no field
    EXPECT_EQ(f.CBaeBombeo.items, (std::vector<std::string>{"ninguna", "A1", "A2", "A3"}));
    EXPECT_EQ(f.CBpcBombeo.items, (std::vector<std::string>{"ninguno", "S1", "S2"}));
    EXPECT_EQ(f.CBaeBombeo.indice, 3);
    EXPECT_EQ(f.CBpcBombeo.indice, 2);
    EXPECT_EQ(f.TBumbralBombeo.texto, "0.5");
    EXPECT_EQ(f.TBvolMaxBombeo.texto, "4.75");
    EXPECT_EQ(f.TBprioridad.texto, "3");
    EXPECT_EQ(f.TBfallo.texto, "80");
    pFormAFISBombeo(1, f);
    EXPECT_EQ(gBombeos[1], antes);
    f.CBaeBombeo.pElegir(0);
    f.CBpcBombeo.pElegir(1);
    f.TBumbralBombeo.texto = "1.5";
    f.TBvolMaxBombeo.texto = "6";
    f.TBfallo.texto = "70.5";
    f.CBnombre.texto = "Pozo";
    pFormAFISBombeo(1, f);
    EXPECT_EQ(gBombeos[1], (tBombeo{"Pozo", 2, 0, 1, 1.5, 6, 9, 3, 70.5}));
}

// A group the field cannot hold (a fraction, beyond 16 bits) is never rounded or cut
// into the record: the box keeps the value it was loaded with.
TEST_F(PruebaRetorno, GrupoDeBombeoEnteroOElCargado) {
    for (const auto& [texto, grupo] : {std::pair{"2", 2}, {"2.5", 2}, {"5.0", 5}, {"3.5", 5}, {"40000", 5}, {"", 0}}) {
        FormBombeo f;
        pFISaFormBombeo(1, f);
        f.TBprioridad.texto = texto;
        pFormAFISBombeo(1, f);
        EXPECT_EQ(gBombeos[1].grupoIso, grupo) << texto;
    }
}

TEST_F(PruebaRetorno, RecargaYBombeoNoSeGuardanEnOptimizacion) {
    gModo = "Opti";
    const tRecarga recarga = gRecargas[1];
    const tBombeo bombeo = gBombeos[1];
    FormRecarga r;
    FormBombeo b;
    pCargarSegunModo(kTransferenciaRecarga, 1, r);
    pCargarSegunModo(kTransferenciaBombeo, 1, b);
    EXPECT_EQ(r.CBnombre.texto, "Rec-1");
    EXPECT_EQ(b.CBnombre.texto, "BA-1");
    r.TBvolMaxRecarga.texto = b.TBvolMaxBombeo.texto = "99";
    fGuardarSegunModo(*fClaseDialogo("frmRecarga"), kTransferenciaRecarga, 1, r);
    fGuardarSegunModo(*fClaseDialogo("frmBombeo"), kTransferenciaBombeo, 1, b);
    EXPECT_EQ(gRecargas[1], recarga);
    EXPECT_EQ(gBombeos[1], bombeo);
}

}  // namespace
}  // namespace velk::prueba
