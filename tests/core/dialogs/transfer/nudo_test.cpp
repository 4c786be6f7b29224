// The transfer rules and the plain-node transfer.

#include <gtest/gtest.h>

#include <vector>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// A network of the given kinds (1 plain, 2 reservoir, 4 final), drawn in that
// order, with the counts and names a case reader leaves.
class PruebaNudo : public PruebaVelk {
protected:
    // p numbers the plain and final nodes together, skipping reservoirs, as the dialog does; j
    // numbers them all. For {1, 2, 4, 1} dialog node 3 is network node 4. gEmbalseDeNudo is filled
    // by j here, which equals the model number as long as no final node comes before a reservoir,
    // so order the kinds that way.
    void pRed(const std::vector<std::int16_t>& tipos) {
        gNombresNudosModelo.redim(static_cast<long>(tipos.size()));
        gNombresNudos.redim(static_cast<long>(tipos.size()));
        gEmbalseDeNudo.redim(static_cast<long>(tipos.size()));
        long p = 0;
        for (std::size_t i = 0; i < tipos.size(); ++i) {
            const long j = static_cast<long>(i) + 1;
            gNumNudosDibujo = static_cast<std::int32_t>(j);
            gClaseNudo[j] = 10;
            gNroNudoEnClase[j] = static_cast<std::int16_t>(j);
            gNumNudosPorClase[10] = static_cast<std::int16_t>(j);
            gTipoNudoRed(0, j) = tipos[i];
            gTipoNudoRed(1, j) = tipos[i] == 4 ? 4 : 0;
            gNombresNudosModelo[j] = "N" + std::to_string(j);
            gEtiqNudoTexto[j] = gNombresNudosModelo[j];
            if (tipos[i] == 2) {
                ++gNumEmbalses;
                gEmbalseDeNudo[j] = gNumEmbalses;
            } else {
                gNombresNudos[++p] = gNombresNudosModelo[j];
                if (tipos[i] == 4) ++gNumNudosFinales;
                else ++gNumNudos;
            }
        }
        gNumNudosModelo = static_cast<std::int16_t>(gNumNudos + gNumEmbalses);
        gNumNudosRed = gNumNudosPorClase[10];
    }
    // A new network node drawn last, of kind 1, as the placement leaves it.
    std::int16_t fNuevo() {
        // The result is the network number, which the tests hand to the save. The model counts are
        // not touched: adding to them is the save's part.
        const long j = ++gNumNudosDibujo;
        gClaseNudo[j] = gNroClaseNudo = 10;
        const std::int16_t m = ++gNumNudosPorClase[10];
        gNroNudoEnClase[j] = m;
        gTipoNudoRed(0, m) = 1;
        gTipoNudoRed(1, m) = 0;
        return m;
    }
};

// Plain node 1 stands behind two reservoirs, at network node 3. Using 1 as the index in both name
// tables would rename a reservoir, which the last checks guard against. A new name alone asks for
// no redraw, hence the false result.
TEST_F(PruebaNudo, UnNudoTrasDosEmbalsesSeRenombraSoloEnSusNombres) {
    pRed({2, 2, 1});
    EXPECT_EQ(fExplorarRed(1).red, 3);
    EXPECT_EQ(fExplorarRed(1).embalses, 2);
    gModoDialogo = "Mostrar";
    FormNudo f;
    pFISaFormNudo(1, f);
    EXPECT_EQ(f.CBnombre.texto, "N3");
    EXPECT_EQ(f.OBazud.elegida, 0);
    f.CBnombre.texto = "Confluencia";
    EXPECT_FALSE(pFormAFISNudo(1, f));
    EXPECT_EQ(gNombresNudosModelo[3], "Confluencia");
    EXPECT_EQ(gNombresNudos[1], "Confluencia");
    EXPECT_EQ(gNombresNudosModelo[1], "N1");
    EXPECT_EQ(gNombresNudosModelo[2], "N2");
}

TEST_F(PruebaNudo, CargaNudoFinalYAzudYNadaFueraDeLaCuenta) {
    pRed({1, 2, 4, 1});
    gTipoNudoRed(1, 4) = 1;
    gEtiqNudoVisible[3] = -1;
    // The current drawn item is the final node, which is dialog number 2 because the reservoir
    // before it takes no number.
    gItemActual = 3;
    FormNudo f;
    pFISaFormNudo(2, f);
    EXPECT_EQ(f.OBazud.elegida, 2);
    EXPECT_TRUE(f.ChBnombre.marcada);
    pFISaFormNudo(3, f);
    EXPECT_EQ(f.OBazud.elegida, 1);
    EXPECT_EQ(f.CBnombre.texto, "N4");
    // Beyond the plain and final nodes the form stays as it is.
    pFISaFormNudo(4, f);
    EXPECT_EQ(f.CBnombre.texto, "N4");
}

TEST_F(PruebaNudo, UnCasoDeOptimizacionCargaSusNudosFinales) {
    // Whatever the counts say (the optimisation save counts the plain nodes without
    // the final ones), the dialog loads every node it lists, and "Aceptar" on a final
    // node keeps it final and counts nothing anew.
    pRed({2, 2, 1, 4});
    gModo = "Opti";
    gModoDialogo = "Mostrar";
    EXPECT_EQ(fNudosDelDialogo(), 2);
    FormNudo f;
    pOPTaFormNudo(2, f);
    EXPECT_EQ(f.CBnombre.texto, "N4");
    EXPECT_EQ(f.OBazud.elegida, 2);
    EXPECT_FALSE(pFormAoptNudo(2, f));
    EXPECT_EQ(gTipoNudoRed(0, 4), 4);
    EXPECT_EQ(gNumNudos, 1);
    EXPECT_EQ(gNumNudosFinales, 1);
    pOPTaFormNudo(1, f);
    EXPECT_EQ(f.CBnombre.texto, "N3");
    EXPECT_EQ(f.OBazud.elegida, 0);
    // Beyond the listed nodes the form stays as it is.
    pOPTaFormNudo(3, f);
    EXPECT_EQ(f.CBnombre.texto, "N3");
    // An imported optimisation scheme lists its plain nodes alone.
    gTipoEsquema = "red";
    EXPECT_EQ(fNudosDelDialogo(), 1);
}

TEST_F(PruebaNudo, NuevosNudosCuentan) {
    pRed({2, 1});
    gModoDialogo = "Agregar";
    FormNudo f;
    f.TBnombre.texto = "Final";
    f.OBazud.elegida = 2;
    std::int16_t p = fNuevo();
    // A final node is no model node: it adds to gNumNudosFinales, while gNumNudos and
    // gNumNudosModelo stay as they were.
    EXPECT_FALSE(pFormAFISNudo(p, f));
    EXPECT_EQ(gTipoNudoRed(0, 3), 4);
    EXPECT_EQ(gTipoNudoRed(1, 3), 4);
    EXPECT_EQ(gNumNudosFinales, 1);
    EXPECT_EQ(gNumNudos, 1);
    EXPECT_EQ(gNumNudosModelo, 2);

    f.TBnombre.texto = "Nuevo";
    f.OBazud.elegida = 0;
    p = fNuevo();
    // This plain node is network node 4 but model node 3, because the final node before it has no
    // model number. The reservoir map, sized for two nodes, has to reach entry 3 and hold 0 there,
    // meaning no reservoir.
    pFormAFISNudo(p, f);
    EXPECT_EQ(gNumNudos, 2);
    EXPECT_EQ(gNumNudosModelo, 3);
    EXPECT_EQ(gNombresNudos[gNumNudos + gNumNudosFinales], "Nuevo");
    EXPECT_EQ(gNombresNudosModelo[4], "Nuevo");
    ASSERT_GE(gEmbalseDeNudo.ultimo(), 3);
    EXPECT_EQ(gEmbalseDeNudo[3], 0);
    EXPECT_EQ(gNumNudosRed, 4);
}

TEST_F(PruebaNudo, SoloUnCambioDeDibujoPideRedibujar) {
    pRed({2, 1});
    gModoDialogo = "Mostrar";
    FormNudo f;
    pFISaFormNudo(1, f);
    EXPECT_FALSE(pFormAFISNudo(1, f));
    f.OBazud.elegida = 1;
    // Going from option 0 to 1 changes the drawn form, so a redraw is asked for once; the same
    // save repeated finds nothing changed.
    EXPECT_TRUE(pFormAFISNudo(1, f));
    EXPECT_EQ(gTipoNudoRed(1, 2), 1);
    EXPECT_FALSE(pFormAFISNudo(1, f));
    // In an optimisation case a final node counts as unchanged.
    gModo = "Opti";
    f.OBazud.elegida = 2;
    EXPECT_FALSE(pFormAoptNudo(1, f));
    EXPECT_EQ(gTipoNudoRed(0, 2), 4);
    f.OBazud.elegida = 0;
    EXPECT_TRUE(pFormAoptNudo(1, f));
}

TEST_F(PruebaNudo, SinDialogoSeGuardaComoNudo) {
    pRed({2, 1});
    const std::int16_t p = fNuevo();
    // Stores a plain node from a name alone, with no form, and leaves the dialog mode in
    // "Agregar", so a later save has to set the mode it needs.
    pGuardarNudoSinDialogo(p, "nudo 2");
    EXPECT_EQ(gNumNudos, 2);
    EXPECT_EQ(gNombresNudos[2], "nudo 2");
    EXPECT_EQ(gTipoNudoRed(0, 3), 1);
    EXPECT_EQ(gModoDialogo, "Agregar");
}

// ---- Number rules

TEST(ReglasTransferencia, FormasDeNumeros) {
    // Decimals give way as the number grows: 1500 has none, 12.5 has one and 0.05 has two. A small
    // whole number, zero included, still gets one.
    EXPECT_EQ(fTextoCeldaSegunAncho(1500), "1500");
    EXPECT_EQ(fTextoCeldaSegunAncho(12.5), "12.5");
    EXPECT_EQ(fTextoCeldaSegunAncho(5), "5.0");
    EXPECT_EQ(fTextoCeldaSegunAncho(0.05), "0.05");
    EXPECT_EQ(fTextoCeldaSegunAncho(0), "0.0");
    // Reading skips leading blanks and stops at the first character that cannot continue a plain
    // number. "1e3" gives 1, as exponents are not read, and a text without a number gives 0 rather
    // than an error.
    EXPECT_DOUBLE_EQ(fNumeroInicial(" .5"), 0.5);
    EXPECT_DOUBLE_EQ(fNumeroInicial("12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(fNumeroInicial("-3"), -3);
    EXPECT_DOUBLE_EQ(fNumeroInicial("1 2"), 1);
    EXPECT_DOUBLE_EQ(fNumeroInicial("1e3"), 1);
    EXPECT_DOUBLE_EQ(fNumeroInicial(""), 0);
    EXPECT_DOUBLE_EQ(fNumeroInicial("abc"), 0);
}

TEST(ReglasTransferencia, UnValorSinCambiosGuardaLoCargado) {
    CajaTexto c;
    // Value and shown text are kept together. While the text is untouched the full 12.3456 comes
    // back, so opening and accepting a dialog does not wear it down to 12.3; once edited, the text
    // counts.
    c.pCargar(12.3456, "12.3");
    EXPECT_DOUBLE_EQ(c.fValor(), 12.3456);
    c.texto = "12.4";
    EXPECT_DOUBLE_EQ(c.fValor(), 12.4);
    TablaTexto t(2, 2);
    t.pCargar(1, 1, 12.3456);
    EXPECT_EQ(t.fTexto(1, 1), "12.3");
    EXPECT_DOUBLE_EQ(t.fValor(1, 1), 12.3456);
    t.pFijarTexto(1, 1, "7");
    EXPECT_DOUBLE_EQ(t.fValor(1, 1), 7);
}

TEST(ReglasTransferencia, UnIndiceQueLaListaNoTieneSeConserva) {
    ListaOpciones l;
    l.items = {"ninguno", "A"};
    l.pCargar(1);
    EXPECT_EQ(l.indice, 1);
    // Two entries allow positions 0 and 1. Loading 5 leaves nothing chosen, yet fValor() still
    // gives 5 until an entry is picked.
    l.pCargar(5);
    EXPECT_EQ(l.indice, -1);
    EXPECT_EQ(l.fValor(), 5);
    l.pElegir(0);
    EXPECT_EQ(l.fValor(), 0);
}

TEST(ReglasTransferencia, TablaDeClases) {
    const ClaseDialogo* central = fClaseDialogo("frmCentral");
    ASSERT_NE(central, nullptr);
    EXPECT_FALSE(central->conOpti);
    // An optimisation case stores the plant's name only.
    EXPECT_TRUE(central->guardaEnOpti);
    EXPECT_TRUE(fClaseDialogo("frmIndicaAlarma")->guardaEnOpti);
    EXPECT_EQ(fClaseDialogo("frmNudo")->codigoLista, 11);
    EXPECT_EQ(fClaseDialogo("frmToma")->tipoDibujo, 1);
    // An unknown form name gives null, so a caller has to check before reading a field.
    EXPECT_EQ(fClaseDialogo("frmOtro"), nullptr);
}

}  // namespace
}  // namespace velk::prueba
