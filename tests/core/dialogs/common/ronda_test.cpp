// The no-edit round trip of the transfers: every element of a class loaded into its
// form and stored back unedited leaves the case tables as they were. Each class
// with transfer procedures joins the table below with its count and its round (a
// load and a store by the case mode, under the normalisations its dialog makes on
// storing).

#include <gtest/gtest.h>

#include <functional>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/nodes/indica_alarma.h"
#include "core/dialogs/common/marco.h"
#include "core/case/companeros.h"
#include "core/dialogs/transfer/embalse.h"
#include "core/dialogs/transfer/acuifero.h"
#include "core/dialogs/transfer/aporta.h"
#include "core/dialogs/transfer/central.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/dialogs/transfer/retorno.h"
#include "core/dialogs/transfer/toma.h"
#include "core/dialogs/transfer/uso.h"
#include "core/case/archopt.h"
#include "core/scheme/modos.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "support/caso_demostracion.h"

namespace velk::prueba {
namespace {

struct RondaClase {
    const char* dialogo;
    std::function<std::int16_t()> cuenta;
    std::function<void(std::int16_t)> ronda;
};

template <class Form>
std::function<void(std::int16_t)> fRonda(const char* dialogo, const Transferencia<Form>& t,
                                         void (*preparar)(std::int16_t, Form&) = nullptr) {
    return [dialogo, &t, preparar](std::int16_t n) {
        Form f;
        if (preparar) preparar(n, f);
        pCargarSegunModo(t, n, f);
        fGuardarSegunModo(*fClaseDialogo(dialogo), t, n, f);
    };
}

std::function<void(std::int16_t)> fRondaCondu(std::int16_t tipo) {
    return [tipo](std::int16_t n) {
        FormCondu f;
        pLlenarListasCondu(f, tipo);
        pCargarCondu(tipo, n, f);
        fGuardarCondu(tipo, n, f);
    };
}

const std::vector<RondaClase>& fClases() {
    static const std::vector<RondaClase> clases{
        // Plain node: no normalisation; the plain and final nodes the dialog lists.
        {"frmNudo", [] { return fNudosDelDialogo(); }, fRonda("frmNudo", kTransferenciaNudo)},
        // Inflows: the dialog's activation fills the column list and the file shown.
        {"frmAporta", [] { return gNumAportaciones; },
         fRonda<FormAporta>("frmAporta", kTransferenciaAporta,
                            [](std::int16_t n, FormAporta& f) {
                                EstadoAporta e;
                                pAjustarModoAporta(f, e, n);
                            })},
        // Plants: the activation fills the reservoir and indicator lists.
        {"frmCentral", [] { return gNumCentrales; },
         fRonda<FormCentral>("frmCentral", kTransferenciaCentral,
                             [](std::int16_t, FormCentral& f) { pListasCentral(f); })},
        {"frmAcuifero", [] { return gNumAcuiferos; },
         fRonda<FormAcuifero>("frmAcuifero", kTransferenciaAcuifero,
                              [](std::int16_t, FormAcuifero& f) { pListaTiposAcuifero(f); })},
        // Restriction indicators: shown in their editor and accepted unchanged.
        {"frmIndicaAlarma", [] { return gNumIndicadores; },
         [](std::int16_t n) {
             EditorIndicaAlarma e;
             e.pCargar();
             gIndiceElemDialogo = static_cast<std::int16_t>(n - 1);
             e.pActivar();
             EXPECT_TRUE(e.fAceptar());
         }},
        // Reservoir: the losses kind is derived.
        {"frmEmbalse", [] { return gNumEmbalses; }, fRonda("frmEmbalse", kTransferenciaEmbalse)},
        // Conduits of the five types (an optimisation case has type 1 only).
        {"frmCondu 1", [] { return gNumCondu1; }, fRondaCondu(1)},
        {"frmCondu 2", [] { return gNumCondu2; }, fRondaCondu(2)},
        {"frmCondu 3", [] { return gNumCondu3; }, fRondaCondu(3)},
        {"frmCondu 4", [] { return gNumCondu4; }, fRondaCondu(4)},
        {"frmCondu 5", [] { return gNumCondu5; }, fRondaCondu(5)},
        // Returns, recharges and pumpings: no normalisation (the last two are not
        // stored in an optimisation case).
        {"frmRetorno", [] { return gNumRetornos; }, fRonda("frmRetorno", kTransferenciaRetorno)},
        {"frmRecarga", [] { return gNumRecargas; }, fRonda("frmRecarga", kTransferenciaRecarga)},
        {"frmBombeo", [] { return gNumBombeos; }, fRonda("frmBombeo", kTransferenciaBombeo)},
        // Demands: the activation fills the aquifer and return lists.
        {"frmUso", [] { return gNumUsos; },
         fRonda<FormUso>("frmUso", kTransferenciaUso, [](std::int16_t, FormUso& f) { pListasUso(f); })},
        // Intakes: the activation fills the indicator and return lists; an existing
        // intake's store copies the flat list back into the demands.
        {"frmToma", [] { return gNumTomas; },
         fRonda<FormToma>("frmToma", kTransferenciaToma, [](std::int16_t, FormToma& f) { pListasToma(f); })},
    };
    return clases;
}

// The tables the node transfers write, as text.
std::string fTablasNudos() {
    std::ostringstream s;
    s << gNumNudos << ' ' << gNumNudosFinales << ' ' << gNumNudosModelo << ' ' << gNumNudosRed << '\n';
    for (long i = 0; i <= gNombresNudos.ultimo(); ++i) s << gNombresNudos[i] << '|';
    for (long i = 0; i <= gNombresNudosModelo.ultimo(); ++i) s << gNombresNudosModelo[i] << '|';
    for (long i = 0; i <= gEmbalseDeNudo.ultimo(); ++i) s << gEmbalseDeNudo[i] << ' ';
    for (long i = 1; i <= gNumNudosPorClase[10]; ++i) s << gTipoNudoRed(0, i) << gTipoNudoRed(1, i) << ' ';
    return s.str();
}

class RondaSinCambios : public PruebaVelk {
protected:
    void pAbrirDemostracion() {
        caso = fCopiarDemostracion(carpeta);
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    }
    void pTodasLasRondas() {
        gModoDialogo = "Mostrar";
        for (const RondaClase& c : fClases()) {
            SCOPED_TRACE(c.dialogo);
            for (std::int16_t n = 1; n <= c.cuenta(); ++n) c.ronda(n);
        }
    }
    std::filesystem::path caso;
};

TEST_F(RondaSinCambios, SimulacionGuardaLosMismosArchivos) {
    pAbrirDemostracion();
    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    const auto antes = fArchivosDeCarpeta(caso);
    pTodasLasRondas();
    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    EXPECT_EQ(fArchivosDeCarpeta(caso), antes);
}

TEST_F(RondaSinCambios, AcuiferosDeCadaModelo) {
    pAbrirDemostracion();
    for (std::int16_t tipo : {2, 3, 4, 7, 11, 104}) {
        SCOPED_TRACE(tipo);
        tAcuifero& q = gAcuiferos[1];
        q.tipo = tipo;
        q.controlBombeos = tipo == 11 ? 4 : 1;
        q.volUmbral = 2.5;
        q.alfaManantial = 0.0123;
        q.numCeldas = q.numAcciones = tipo == 7 ? 2 : q.numAcciones;
        q.nombresAcciones[1] = "a1";
        q.nombresAcciones[2] = "a2";
        q.archivoDatos = "Vega.acu";
        for (int i = 1; i <= 12; ++i) {
            q.volAforadoMes[i] = q.recargaLluviaMes[i] = q.recargaHistoricaMes[i] = 1.25 * i;
            q.alfaEvaporacionMes[i] = 0.001 * i;
        }
        q.alfaCeldas[1] = q.volInicialNiveles[2] = q.volInicialCeldas[2] = 0.5;
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        const auto antes = fArchivosDeCarpeta(caso);
        pTodasLasRondas();
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        EXPECT_EQ(fArchivosDeCarpeta(caso), antes);
    }
}

TEST_F(RondaSinCambios, ConIndicadoresDeUnaTablaYDeUnaPorPeriodo) {
    pAbrirDemostracion();
    ASSERT_GE(gNumEmbalses, 2);
    gNumIndicadores = 2;
    gIndicadoresAlarma.redim(2);
    for (std::int16_t n = 1; n <= 2; ++n) {
        tIndicadorAlarma& ind = gIndicadoresAlarma[n];
        ind.nombre = "Alarma " + std::to_string(n);
        ind.embalses.redim(gNumEmbalses);
        ind.numEmbalses = n;
        for (std::int16_t j = 1; j <= n; ++j) ind.embalses[j] = j;
    }
    // One table for every period, and one per period.
    tIndicadorAlarma& comun = gIndicadoresAlarma[1];
    comun.puntosComun = 3;
    for (long p = 1; p <= 3; ++p) {
        comun.tablaComun[1][p] = 25.0 * static_cast<double>(p - 1);
        for (long m = 2; m <= 13; ++m) comun.tablaComun[m][p] = 1.0 - 0.25 * static_cast<double>(p - 1);
    }
    tIndicadorAlarma& mensual = gIndicadoresAlarma[2];
    for (long m = 1; m <= 12; ++m) {
        mensual.puntosMes[m] = 2;
        mensual.tablasMes[1][m][1] = 0;
        mensual.tablasMes[2][m][1] = 1;
        mensual.tablasMes[1][m][2] = 10.5 + static_cast<double>(m);
        mensual.tablasMes[2][m][2] = 0.125;
    }
    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    const auto antes = fArchivosDeCarpeta(caso);
    pTodasLasRondas();
    ASSERT_TRUE(fEscribirArchivosCaso().exito);
    EXPECT_EQ(fArchivosDeCarpeta(caso), antes);
}

TEST_F(RondaSinCambios, OptimizacionDejaLasTablas) {
    pAbrirDemostracion();
    gModo = "Opti";
    const std::string antes = fTablasNudos();
    const auto embalses = gEmbalses;
    std::vector<tCondu1> conducciones;
    for (long i = 1; i <= gNumCondu1; ++i) conducciones.push_back(gCondu1[i]);
    const auto centrales = gCentrales;
    const auto acuiferos = gAcuiferos;
    const auto retornos = gRetornos;
    const auto usos = gUsos;
    const auto demandaMensual = gDemandaMensual;
    pTodasLasRondas();
    // A final node accepted as such takes variant 4, which the writer writes as 0.
    for (long i = 1; i <= gNumNudosPorClase[10]; ++i)
        if (gTipoNudoRed(0, i) == 4 && gTipoNudoRed(1, i) == 4) gTipoNudoRed(1, i) = 0;
    EXPECT_EQ(fTablasNudos(), antes);
    EXPECT_EQ(gEmbalses, embalses);
    EXPECT_TRUE(gCentrales == centrales);
    EXPECT_TRUE(gAcuiferos == acuiferos);
    EXPECT_TRUE(gRetornos == retornos);
    // A simulation case shown as an optimisation one has no percentages yet: the
    // table may grow, with zeros.
    for (long i = 1; i <= gDemandaMensual.ultimo1(); ++i)
        for (long m = 1; m <= gDemandaMensual.ultimo2(); ++m) {
            const bool habia = i <= demandaMensual.ultimo1() && m <= demandaMensual.ultimo2();
            EXPECT_EQ(gDemandaMensual(i, m), habia ? demandaMensual(i, m) : 0.0) << i << ' ' << m;
        }
    // The optimisation monthly volumes are derived again from the percentages.
    ASSERT_EQ(gUsos.ultimo(), usos.ultimo());
    for (long i = 1; i <= gNumUsos; ++i) {
        tUso u = gUsos[i];
        for (int m = 1; m <= gPeriodosAnio; ++m) u.volMes[m] = usos[i].volMes[m];
        EXPECT_TRUE(u == usos[i]) << i;
    }
    for (long i = 1; i <= gNumCondu1; ++i) EXPECT_EQ(gCondu1[i], conducciones[static_cast<std::size_t>(i - 1)]) << i;
}

TEST_F(RondaSinCambios, ConCorridasDeRiesgoDejaLosDatosDeRiesgo) {
    pAbrirDemostracion();
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumIntervalosEmb[2] = 3;
    gIntervalosEmb(2, 1) = 5;
    gIntervalosEmb(2, 2) = 25;
    gIntervalosEmb(2, 3) = 100;
    for (long k = 1; k <= 9; ++k) gNivelesRiesgoEmb(1, k) = static_cast<std::int16_t>(10 * k);
    gVolIniRiesgo[1] = 12.345;
    const auto antes = gTablasCompaneros;
    const auto embalses = gEmbalses;
    pTodasLasRondas();
    EXPECT_EQ(gVolNivelesUso, antes.gVolNivelesUso);
    EXPECT_EQ(gProbNivelesUso, antes.gProbNivelesUso);
    EXPECT_EQ(gCoefRestUso, antes.gCoefRestUso);
    EXPECT_EQ(gNumIntervalosEmb, antes.gNumIntervalosEmb);
    EXPECT_EQ(gIntervalosEmb, antes.gIntervalosEmb);
    EXPECT_EQ(gNivelesRiesgoEmb, antes.gNivelesRiesgoEmb);
    EXPECT_EQ(gVolIniRiesgo, antes.gVolIniRiesgo);
    EXPECT_EQ(gEmbalses, embalses);
}

TEST_F(RondaSinCambios, AportacionesDeOptimizacion) {
    const auto destino = carpeta / "opti";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), destino);
    ASSERT_TRUE(fAbrirCaso((destino / "Cuenca.rho").string()).exito);
    // One common series file, then one file per inflow.
    for (std::int16_t unico : {-1, 0}) {
        gApoArchivoUnico = unico;
        const auto aportaciones = gAportaciones;
        const auto series = gArchivosPrn;
        pTodasLasRondas();
        EXPECT_TRUE(gAportaciones == aportaciones) << unico;
        EXPECT_TRUE(gArchivosPrn == series) << unico;
    }
}

}  // namespace
}  // namespace velk::prueba
