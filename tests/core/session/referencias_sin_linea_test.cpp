// What a record with no drawn line names stays named through the commands that do not
// pass the node deletion: an aquifer that a line-less recharge or pumping names is
// not deleted (the message names them, and its advice can be followed), the aquifers
// after a deleted one keep their recharges and pumpings, and in a simulation case,
// whose file keeps none for a final node, a node that such a record names is made
// final only as the case's one final node, and the one made plain gives such records
// its number.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/modos.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/convertir_caso.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class ReferenciasSinLinea : public prueba::PruebaSesion {
protected:
    // The demonstration case, opened from a folder of its own.
    fs::path pDemostracion(const std::string& sub, const std::string& sinFila = {}) {
        const fs::path dir = carpeta / sub;
        fs::create_directories(dir);
        const fs::path caso = prueba::fCopiarDemostracion(dir);
        if (!sinFila.empty()) prueba::pQuitarLineaDibujada(caso / "Cuenca.rhs", sinFila);
        pAbrirCaso(caso / "Cuenca.rhs");
        return caso / "Cuenca.rhs";
    }
    void pGuardarYAbrir(const fs::path& ruta) {
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(ruta.string()), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(ruta));
    }
    // The open case converted into `rhs`, beside a copy of the inflow file of `dir`.
    void pConvertirEn(const fs::path& dir, const fs::path& rhs) {
        fs::create_directories(rhs.parent_path());
        fs::copy_file(dir / "Apo.apo", rhs.parent_path() / "Apo.apo");
        interaccion.pLimpiar();
        interaccion.archivos.push_back(rhs.string());
        ServiciosGuardar sv = fServiciosGuardar();
        ServiciosConvertir sc;
        sc.pMostrarConvertido = [] {};
        ASSERT_EQ(fConvertirCaso(sv, sc), ResultadoGuardar::Guardado) << fMostrados();
    }
    static long fNudoDe(const std::string& etiqueta) { return prueba::fNudoDeEtiqueta(etiqueta); }
    static long fLineaDe(const std::string& etiqueta) { return prueba::fLineaDeEtiqueta(etiqueta); }
    // A line of class `clase` drawn between two labelled nodes; answers its label.
    std::string fTrazar(const std::string& a, const std::string& b, std::int16_t clase) {
        interaccion.pLimpiar();
        const auto r = prueba::fTrazarLineaPrueba(fNudoDe(a), fNudoDe(b), clase);
        EXPECT_EQ(r, ResultadoLinea::Completada) << a << " -> " << b << " " << fMostrados();
        return r == ResultadoLinea::Completada ? gEtiqLineaTexto[gNumLineasDibujo] : std::string();
    }
    void pBorrarLinea(long l) {
        ASSERT_NE(l, 0);
        pSeleccionar(1, l);
        ASSERT_TRUE(pBorrarElemento()) << fMostrados();
    }
    // The aquifer a recharge or pumping names, by name; "-" for none, "#n" for one
    // the case does not hold.
    static std::string fAcuifero(std::int16_t k) {
        if (k == 0) return "-";
        return k >= 1 && k <= gNumAcuiferos ? gAcuiferos[k].nombre : "#" + std::to_string(k);
    }
    // The demonstration case with a recharge "Azud de la Vega" -> "Acuífero de la
    // Vega" and a pumping "Acuífero de la Vega" -> `entrega` ("Embalse Río Frío", or
    // the final node "Desembocadura", which the file keeps as 0) whose drawn rows the
    // scheme file lost: both records kept, drawn by no line.
    fs::path pRecargaYBombeoSinLinea(const std::string& sub, std::string& recarga, std::string& bombeo,
                                     const std::string& entrega = "Embalse Río Frío") {
        const fs::path rhs = pDemostracion(sub);
        recarga = fTrazar("Azud de la Vega", "Acuífero de la Vega", 7);
        bombeo = fTrazar("Acuífero de la Vega", entrega, 8);
        pGuardarYAbrir(rhs);
        prueba::pQuitarLineaDibujada(rhs, recarga);
        prueba::pQuitarLineaDibujada(rhs, bombeo);
        pAbrirCaso(rhs);
        EXPECT_EQ(gNumRecargas, 1);
        EXPECT_EQ(gNumBombeos, 1);
        EXPECT_EQ(fLineaDe(recarga), 0);
        EXPECT_EQ(fAcuifero(gRecargas[1].acuifero), "Acuífero de la Vega");
        EXPECT_EQ(fAcuifero(gBombeos[1].acuifero), "Acuífero de la Vega");
        return rhs;
    }
    // The node number `frmNudo` lists network node `nudo` (drawing index) by.
    static std::int16_t fNumeroEnDialogo(long nudo) {
        const long j = gNroNudoEnClase[nudo];
        std::int16_t p = 0;
        for (long k = 1; k <= j; ++k)
            if (gTipoNudoRed(0, k) != 2) ++p;
        return p;
    }
    // The plain-node dialog's "Aceptar" on an existing node with the kind `opcion`
    // (0 "nudo", 2 "nudo final"), in the case's mode: its check, then its store.
    // Answers whether stored.
    static bool fCambiarTipo(long nudo, int opcion) {
        const std::int16_t p = fNumeroEnDialogo(nudo);
        gModoDialogo = "Mostrar";
        FormNudo f;
        if (gModo == "Opti") pOPTaFormNudo(p, f);
        else pFISaFormNudo(p, f);
        f.OBazud.elegida = opcion;
        if (!fRevisarTipoNudo(p, f)) return false;
        if (gModo == "Opti") pFormAoptNudo(p, f);
        else pFormAFISNudo(p, f);
        return true;
    }
    static int fTipo(long nudo) { return gTipoNudoRed(0, gNroNudoEnClase[nudo]); }
};

// The first repro: with a second aquifer placed, and with none, the deletion of
// "Acuífero de la Vega" is refused, naming both records and changing nothing; the
// advice followed (each line drawn takes its record, then is deleted), the aquifer
// goes, and the reopened case has neither record, the other aquifer untouched. The
// same with the pumping delivering into the final node.
TEST_F(ReferenciasSinLinea, ElAcuiferoQueNombranRegistrosSinLineaNoSeBorra) {
    const struct {
        bool segundo;
        const char* entrega;
    } casos[] = {{true, "Embalse Río Frío"}, {false, "Embalse Río Frío"}, {false, "Desembocadura"}};
    for (const auto& [segundo, entrega] : casos) {
        SCOPED_TRACE(std::string(segundo ? "with a second aquifer" : "alone") + ", pumping into " + entrega);
        std::string recarga, bombeo;
        const std::string sub = std::string(segundo ? "dos" : "uno") + (entrega == std::string("Desembocadura") ? "f" : "");
        const fs::path rhs = pRecargaYBombeoSinLinea(sub, recarga, bombeo, entrega);
        std::string otro;
        if (segundo) {
            const long nuevo = prueba::fColocarNudoPrueba(7, 700, 700);
            ASSERT_NE(nuevo, 0) << fMostrados();
            otro = gEtiqNudoTexto[nuevo];
        }
        const auto recargas = gRecargas;
        const auto bombeos = gBombeos;
        const auto usos = gUsos;
        const std::int16_t acuiferos = gNumAcuiferos;
        const long nudos = gNumNudosDibujo;
        gModificado = 0;
        interaccion.pLimpiar();
        pSeleccionar(2, fNudoDe("Acuífero de la Vega"));
        interaccion.respuestas.push_back(Respuesta::Si);
        interaccion.respuestas.push_back(Respuesta::Si);
        EXPECT_FALSE(fComandoBorrar());
        ASSERT_EQ(interaccion.mostrados.size(), 2u) << fMostrados();
        const std::string mensaje = interaccion.mostrados[1].texto;
        EXPECT_EQ(mensaje.rfind(fTexto(3100).substr(0, 40), 0), 0u) << mensaje;
        EXPECT_NE(mensaje.find("\"" + recarga + "\""), std::string::npos) << mensaje;
        EXPECT_NE(mensaje.find("\"" + bombeo + "\""), std::string::npos) << mensaje;
        EXPECT_EQ(gNumAcuiferos, acuiferos);
        EXPECT_EQ(gNumNudosDibujo, nudos);
        EXPECT_EQ(gRecargas, recargas);
        EXPECT_EQ(gBombeos, bombeos);
        EXPECT_EQ(gUsos, usos);
        EXPECT_EQ(gModificado, 0);

        // The advice: each line drawn between the record's two elements takes it.
        EXPECT_EQ(fTrazar("Azud de la Vega", "Acuífero de la Vega", 7), recarga);
        EXPECT_EQ(fTrazar("Acuífero de la Vega", entrega, 8), bombeo);
        EXPECT_EQ(gNumRecargas, 1);
        EXPECT_EQ(gNumBombeos, 1);
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(fLineaDe(recarga)));
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(fLineaDe(bombeo)));
        interaccion.pLimpiar();
        pSeleccionar(2, fNudoDe("Acuífero de la Vega"));
        interaccion.respuestas.push_back(Respuesta::Si);
        interaccion.respuestas.push_back(Respuesta::Si);
        ASSERT_TRUE(fComandoBorrar()) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(fNudoDe("Acuífero de la Vega"), 0);
        EXPECT_EQ(gNumRecargas, 0);
        EXPECT_EQ(gNumBombeos, 0);
        ASSERT_EQ(gNumAcuiferos, segundo ? 1 : 0);
        if (segundo) {
            EXPECT_EQ(gAcuiferos[1].nombre, otro);
        }
        // The demand that recharged the deleted aquifer recharges none.
        EXPECT_EQ(gUsos[1].acuiferoRecarga, 0);
        EXPECT_EQ(gUsos[1].accionRecarga, 0);
    }
}

// The second repro: an aquifer placed, the aquifers renumbered so that it is the
// first, and deleted (no record names it): the line-less recharge and pumping, and
// the demand's recharge, still name "Acuífero de la Vega", now aquifer 1 of 1, in the
// case and after a save and a reopening.
TEST_F(ReferenciasSinLinea, UnAcuiferoBorradoDelanteRenumeraRecargasYBombeos) {
    std::string recarga, bombeo;
    const fs::path rhs = pRecargaYBombeoSinLinea("renumerado", recarga, bombeo);
    const long nuevo = prueba::fColocarNudoPrueba(7, 700, 700);
    ASSERT_NE(nuevo, 0) << fMostrados();
    const std::string otro = gEtiqNudoTexto[nuevo];
    Arreglo<std::int16_t> orden(2);
    orden[1] = 2, orden[2] = 1;
    interaccion.pLimpiar();
    ASSERT_TRUE(pRenumerarAcuiferos(2, orden)) << fMostrados();
    ASSERT_EQ(gAcuiferos[1].nombre, otro);
    EXPECT_EQ(fAcuifero(gRecargas[1].acuifero), "Acuífero de la Vega");
    EXPECT_EQ(fAcuifero(gBombeos[1].acuifero), "Acuífero de la Vega");
    EXPECT_EQ(fAcuifero(gUsos[1].acuiferoRecarga), "Acuífero de la Vega");
    interaccion.pLimpiar();
    pSeleccionar(2, fNudoDe(otro));
    interaccion.respuestas.push_back(Respuesta::Si);
    interaccion.respuestas.push_back(Respuesta::Si);
    ASSERT_TRUE(fComandoBorrar()) << fMostrados();
    ASSERT_EQ(gNumAcuiferos, 1);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta == 0 ? "in the case" : "reopened");
        EXPECT_EQ(fAcuifero(gRecargas[1].acuifero), "Acuífero de la Vega");
        EXPECT_EQ(fAcuifero(gBombeos[1].acuifero), "Acuífero de la Vega");
        EXPECT_EQ(fAcuifero(gUsos[1].acuiferoRecarga), "Acuífero de la Vega");
        EXPECT_NE(gUsos[1].accionRecarga, 0);
        if (vuelta == 0) {
            ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        }
    }
}

// A node that a line-less record names is not made final in a simulation case, in the
// plain-node dialog's "Aceptar": a conduit's end ("Canal Alto") and start ("Tramo
// Medio") whose drawn row the file lost, a return's, an inflow's and a plant's whose
// connection line was deleted. The message names the record and nothing changes. Its advice
// followed (the record's line drawn again), the node is made final, saved, reopened,
// made plain again, saved and reopened, and the record names the node.
TEST_F(ReferenciasSinLinea, UnNudoNombradoSinLineaNoSeHaceFinal) {
    const struct {
        const char* sinFila;  // a row the file loses, else empty
        int clase;            // else the class of the element's line deleted
        const char* elemento;
        const char* nudo;
    } casos[] = {{"Canal Alto", 0, "Canal Alto", "Confluencia"},
                 {"Río Bajo", 0, "Río Bajo", "Azud de la Vega"},
                 {"Tramo Medio", 0, "Tramo Medio", "Confluencia"},
                 {"", 6, "Retorno Vega", "Azud de la Vega"},
                 {"", 9, "Arroyo Claro", "Confluencia"},
                 {"", 12, "Central El Salto", "Confluencia"}};
    int k = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elemento);
        const fs::path rhs = pDemostracion("f" + std::to_string(++k), c.sinFila);
        if (c.clase != 0) {
            long linea = 0;
            for (long l = 1; l <= gNumLineasDibujo && linea == 0; ++l)
                if (gClaseLinea[l] == c.clase && (gEtiqNudoTexto[gMzInciLineasDibujo(1, l)] == c.elemento ||
                                                  gEtiqNudoTexto[gMzInciLineasDibujo(2, l)] == c.elemento))
                    linea = l;
            ASSERT_NO_FATAL_FAILURE(pBorrarLinea(linea));
            // The inflow's line drawn to the plain node first, and deleted there: the
            // inflow keeps the node its line showed.
            if (c.clase == 9) {
                fTrazar(c.elemento, c.nudo, 9);
                ASSERT_NO_FATAL_FAILURE(pBorrarLinea(gNumLineasDibujo));
            }
        }
        const long nudo = fNudoDe(c.nudo);
        const std::int16_t modelo = fNudoModeloDeRed(gNroNudoEnClase[nudo]);
        ASSERT_EQ(fSinLineaNombran(Referido::Nudo, modelo), std::vector<std::string>{c.elemento});
        const auto tipos = fTiposNudosRed();
        const std::int16_t nudos = gNumNudos, finales = gNumNudosFinales;
        const auto condu1 = gCondu1;
        const auto condu3 = gCondu3;
        const auto retornos = gRetornos;
        const auto centrales = gCentrales;
        interaccion.pLimpiar();
        EXPECT_FALSE(fCambiarTipo(nudo, 2));
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
        EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3101, {"\"" + std::string(c.elemento) + "\""}));
        EXPECT_EQ(fTiposNudosRed(), tipos);
        EXPECT_EQ(gNumNudos, nudos);
        EXPECT_EQ(gNumNudosFinales, finales);
        EXPECT_EQ(gCondu1, condu1);
        EXPECT_EQ(gCondu3, condu3);
        EXPECT_EQ(gRetornos, retornos);
        EXPECT_EQ(gCentrales, centrales);

        // The advice: the record's line drawn again.
        const std::string e = c.elemento;
        if (e == "Canal Alto") {
            EXPECT_EQ(fTrazar("Embalse La Peña", "Confluencia", 1), e);
        } else if (e == "Río Bajo") {
            // Its end at the final node, which the file keeps as 0.
            EXPECT_EQ(fTrazar("Azud de la Vega", "Desembocadura", 1), e);
        } else if (e == "Tramo Medio") {
            EXPECT_EQ(fTrazar("Confluencia", "Azud de la Vega", 3), e);
        } else {
            fTrazar(e, c.nudo, c.clase == 6 ? 6 : 9);
        }
        interaccion.pLimpiar();
        ASSERT_TRUE(fCambiarTipo(fNudoDe(c.nudo), 2)) << fMostrados();
        EXPECT_EQ(fTipo(fNudoDe(c.nudo)), 4);
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        ASSERT_EQ(fTipo(fNudoDe(c.nudo)), 4);
        ASSERT_TRUE(fCambiarTipo(fNudoDe(c.nudo), 0)) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        ASSERT_EQ(fTipo(fNudoDe(c.nudo)), 1);
        const std::int16_t ahora = fNudoModeloDeRed(gNroNudoEnClase[fNudoDe(c.nudo)]);
        if (e == "Canal Alto") {
            EXPECT_EQ(gCondu1[1].nudoFinal, ahora);
        } else if (e == "Río Bajo") {
            ASSERT_EQ(gNumCondu1, 2);
            EXPECT_EQ(gCondu1[2].nombre, e);
            EXPECT_EQ(gCondu1[2].nudoInicial, ahora);
            EXPECT_EQ(gCondu1[2].nudoFinal, 0);
        } else if (e == "Tramo Medio") {
            EXPECT_EQ(gCondu3[1].nudoInicial, ahora);
        } else if (e == "Retorno Vega") {
            EXPECT_EQ(gRetornos[1].nudoEntrega, ahora);
        } else if (e == "Arroyo Claro") {
            EXPECT_EQ(gAportaciones[2].nudoEntrada, ahora);
        } else {
            EXPECT_EQ(gCentrales[1].nudoDescarga, ahora);
        }
    }
}

// A return whose connection line to a final node is deleted, in a simulation case
// and in a case converted from optimisation ("Retorno Vega" into "Desembocadura"): a
// simulation file keeps no final node for it, and the save gives it none in the case
// too, so that what the case holds after a save is what it reads again; the node,
// the case's one final node, made plain afterwards is the return's again. Made plain
// first, the node stays the return's when its line goes.
TEST_F(ReferenciasSinLinea, UnRetornoSinLineaANudoFinalGuardaLoQueSeLee) {
    {
        SCOPED_TRACE("simulation");
        const fs::path rhs = pDemostracion("sim");
        long linea = 0;
        for (long l = 1; l <= gNumLineasDibujo && linea == 0; ++l)
            if (gClaseLinea[l] == 6 && gEtiqNudoTexto[gMzInciLineasDibujo(1, l)] == "Retorno Vega") linea = l;
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(linea));
        fTrazar("Retorno Vega", "Desembocadura", 6);
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        ASSERT_EQ(gRetornos[1].nudoEntrega, fNudoModeloDeRed(gNroNudoEnClase[fNudoDe("Desembocadura")]));
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(gNumLineasDibujo));
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        EXPECT_EQ(gRetornos[1].nudoEntrega, 0);
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        EXPECT_EQ(gRetornos[1].nudoEntrega, 0);
        ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 0)) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(gRetornos[1].nudoEntrega, fNudoModeloDeRed(gNroNudoEnClase[fNudoDe("Desembocadura")]));
    }
    {
        SCOPED_TRACE("converted from optimisation");
        const fs::path dir = carpeta / "opti";
        fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir, fs::copy_options::recursive);
        pAbrirCaso(dir / "Cuenca.rho");
        long linea = 0;
        for (long l = 1; l <= gNumLineasDibujo && linea == 0; ++l)
            if (gClaseLinea[l] == 6) linea = l;
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(linea));
        ASSERT_EQ(gEtiqNudoTexto[fNudoDe("Desembocadura")], "Desembocadura");
        const fs::path rhs = carpeta / "convertido" / "Cuenca.rhs";
        ASSERT_NO_FATAL_FAILURE(pConvertirEn(dir, rhs));
        EXPECT_EQ(gRetornos[1].nudoEntrega, 0);
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        EXPECT_EQ(gRetornos[1].nudoEntrega, 0);
        ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 0)) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(gRetornos[1].nudoEntrega, fNudoModeloDeRed(gNroNudoEnClase[fNudoDe("Desembocadura")]));
    }
    {
        // The line deleted after the node was final at a save, and made plain: the
        // return keeps the node its line showed.
        SCOPED_TRACE("converted, the node made plain, then the line deleted");
        const fs::path dir = carpeta / "opti2";
        fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir, fs::copy_options::recursive);
        pAbrirCaso(dir / "Cuenca.rho");
        const fs::path rhs = carpeta / "convertido2" / "Cuenca.rhs";
        ASSERT_NO_FATAL_FAILURE(pConvertirEn(dir, rhs));
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 0)) << fMostrados();
        long linea = 0;
        for (long l = 1; l <= gNumLineasDibujo && linea == 0; ++l)
            if (gClaseLinea[l] == 6) linea = l;
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(linea));
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(gRetornos[1].nudoEntrega, fNudoModeloDeRed(gNroNudoEnClase[fNudoDe("Desembocadura")]));
        EXPECT_NE(gRetornos[1].nudoEntrega, 0);
    }
}

// The records of every kind whose line is not drawn and that keep none for the final
// node "Desembocadura" in a simulation case: the conduit "Río Bajo" (its row lost), a
// pumping (its row lost), and the return, the inflow and the plant whose connection
// to it was deleted, each holding 0 once saved. Made plain while it is the case's one
// final node, the node gives them its number, in the case and after a save, and a
// notice names them; while
// another final node remains, the change is refused naming them, nothing changes, and
// the advice (each line drawn to the node) lets it through.
TEST_F(ReferenciasSinLinea, UnNudoFinalHechoNudoLlevaLosRegistrosSinLinea) {
    for (const bool otroFinal : {false, true}) {
        SCOPED_TRACE(otroFinal ? "another final node" : "the one final node");
        prueba::NudoSinDialogoDePrueba sinDialogo;
        const fs::path rhs = pDemostracion(otroFinal ? "dos" : "uno", otroFinal ? "" : "Río Bajo");
        if (otroFinal) {
            // Made while "Río Bajo" is drawn: no node is made a second final node while a
            // record keeps none for the first.
            const long nuevo = prueba::fColocarNudoPrueba(10, 700, 700);
            ASSERT_NE(nuevo, 0) << fMostrados();
            ASSERT_TRUE(fCambiarTipo(nuevo, 2)) << fMostrados();
            ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
            prueba::pQuitarLineaDibujada(rhs, "Río Bajo");
            ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        }
        const std::string bombeo = fTrazar("Acuífero de la Vega", "Desembocadura", 8);
        const struct {
            std::int16_t clase;
            const char* elemento;
        } conexiones[] = {{6, "Retorno Vega"}, {9, "Arroyo Claro"}, {12, "Central El Salto"}};
        for (const auto& c : conexiones) {
            long linea = 0;
            for (long l = 1; l <= gNumLineasDibujo && linea == 0; ++l)
                if (gClaseLinea[l] == c.clase && (gEtiqNudoTexto[gMzInciLineasDibujo(1, l)] == c.elemento ||
                                                  gEtiqNudoTexto[gMzInciLineasDibujo(2, l)] == c.elemento))
                    linea = l;
            ASSERT_NO_FATAL_FAILURE(pBorrarLinea(linea));
            fTrazar(c.elemento, "Desembocadura", c.clase == 12 ? 9 : c.clase);
            ASSERT_NO_FATAL_FAILURE(pBorrarLinea(gNumLineasDibujo));
        }
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        prueba::pQuitarLineaDibujada(rhs, bombeo);
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        // Each record's field that keeps the final node, by the record's name.
        const auto campos = [] {
            std::vector<std::pair<std::string, std::int16_t>> r;
            for (long k = 1; k <= gNumCondu1; ++k)
                if (gCondu1[k].nombre == "Río Bajo") r.emplace_back(gCondu1[k].nombre, gCondu1[k].nudoFinal);
            r.emplace_back(gBombeos[1].nombre, gBombeos[1].nudoEntrega);
            r.emplace_back(gRetornos[1].nombre, gRetornos[1].nudoEntrega);
            for (long k = 1; k <= gNumAportaciones; ++k)
                if (gAportaciones[k].nombre == "Arroyo Claro") r.emplace_back("Arroyo Claro", gAportaciones[k].nudoEntrada);
            r.emplace_back(gCentrales[1].nombre, gCentrales[1].nudoDescarga);
            return r;
        };
        const auto antes = campos();
        ASSERT_EQ(antes.size(), 5u);
        std::vector<std::string> nombres;
        for (const auto& [nombre, nudo] : antes) {
            EXPECT_EQ(nudo, 0) << nombre;
            nombres.push_back(nombre);
        }
        EXPECT_EQ(nombres[1], bombeo);
        const long desembocadura = fNudoDe("Desembocadura");
        if (otroFinal) {
            const auto tipos = fTiposNudosRed();
            const std::int16_t nudos = gNumNudos, finales = gNumNudosFinales;
            const auto condu1 = gCondu1;
            const auto bombeos = gBombeos;
            const auto retornos = gRetornos;
            const auto aportaciones = gAportaciones;
            const auto centrales = gCentrales;
            gModificado = 0;
            interaccion.pLimpiar();
            EXPECT_FALSE(fCambiarTipo(desembocadura, 0));
            ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
            EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3420, {fListaDeNombres(nombres)}));
            EXPECT_EQ(fTiposNudosRed(), tipos);
            EXPECT_EQ(gNumNudos, nudos);
            EXPECT_EQ(gNumNudosFinales, finales);
            EXPECT_EQ(gCondu1, condu1);
            EXPECT_EQ(gBombeos, bombeos);
            EXPECT_EQ(gRetornos, retornos);
            EXPECT_EQ(gAportaciones, aportaciones);
            EXPECT_EQ(gCentrales, centrales);
            EXPECT_EQ(gModificado, 0);
            // The advice: each one's line drawn to its final node.
            EXPECT_EQ(fTrazar("Azud de la Vega", "Desembocadura", 1), "Río Bajo");
            EXPECT_EQ(fTrazar("Acuífero de la Vega", "Desembocadura", 8), bombeo);
            for (const auto& c : conexiones) fTrazar(c.elemento, "Desembocadura", c.clase == 12 ? 9 : c.clase);
        }
        interaccion.pLimpiar();
        ASSERT_TRUE(fCambiarTipo(desembocadura, 0)) << fMostrados();
        if (otroFinal) {
            EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        } else {
            ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
            EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3500, {"\"Desembocadura\"", fListaDeNombres(nombres)}));
        }
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            SCOPED_TRACE(vuelta == 0 ? "in the case" : "reopened");
            const std::int16_t ahora = fNudoModeloDeRed(gNroNudoEnClase[fNudoDe("Desembocadura")]);
            ASSERT_GE(ahora, 1);
            // Drawn again, the lines give the records the node at the save.
            if (vuelta == 1 || !otroFinal) {
                for (const auto& [nombre, nudo] : campos()) EXPECT_EQ(nudo, ahora) << nombre;
            }
            if (vuelta == 0) {
                ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
            }
        }
    }
}

// A second final node beside a record with no drawn line that keeps none for the
// case's one final node "Desembocadura": "Río Bajo" (its row lost) or a return placed
// and not yet joined. Neither an existing node nor a new node made final in its
// dialog is accepted: the message names the record, and nothing changes (a type-1
// line drawn from "Azud de la Vega" to the node then takes no record). The advice
// followed (the record's line drawn to "Desembocadura"), the node is made final.
TEST_F(ReferenciasSinLinea, UnSegundoNudoFinalNoSeHaceJuntoAUnRegistroQueGuardaNinguno) {
    const struct {
        const char* que;
        bool nuevo;    // the node made final is a new one, in its dialog on placing
        bool retorno;  // the record: a return not yet joined, else "Río Bajo"
    } casos[] = {{"an existing node, \"Río Bajo\" without its line", false, false},
                 {"a new node, \"Río Bajo\" without its line", true, false},
                 {"an existing node, a return not yet joined", false, true},
                 {"a new node, a return not yet joined", true, true}};
    prueba::NudoSinDialogoDePrueba sinDialogo;
    int k = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        pDemostracion("n" + std::to_string(++k), c.retorno ? "" : "Río Bajo");
        std::string registro = "Río Bajo", retorno;
        if (c.retorno) {
            const long r = prueba::fColocarNudoPrueba(6, 900, 300);
            ASSERT_NE(r, 0) << fMostrados();
            retorno = gEtiqNudoTexto[r];
            registro = gRetornos[gNroNudoEnClase[r]].nombre;
        }
        // The plain node's dialog of a new node: "nudo final" chosen, and "Aceptar"
        // runs its check, then its store; refused, the planner cancels it.
        const auto aceptar = [](ElementoNuevo& e) {
            FormNudo f;
            f.TBnombre.pCargarTexto(e.nombre);
            f.OBazud.elegida = 2;
            const std::int16_t red = gNroNudoEnClase[e.indice];
            if (!fRevisarTipoNudo(red, f)) return false;
            pFormAFISNudo(red, f);
            gEtiqNudoTexto[e.indice] = e.nombre;
            return true;
        };
        std::optional<prueba::DialogoDePrueba> dialogo;
        const auto fNuevoFinal = [] {
            const std::string modo = gModoDialogo;
            gModoDialogo = "Agregar";
            const long i = prueba::fColocarNudoPrueba(10, 700, 100);
            gModoDialogo = modo;
            return i;
        };
        long existente = 0;
        if (c.nuevo) {
            dialogo.emplace(2, 10, 1, aceptar);
        } else {
            existente = prueba::fColocarNudoPrueba(10, 700, 100);
            ASSERT_NE(existente, 0) << fMostrados();
        }
        const std::string nudo = c.nuevo ? std::string() : gEtiqNudoTexto[existente];
        const auto tipos = fTiposNudosRed();
        const long dibujados = gNumNudosDibujo;
        const auto condu1 = gCondu1;
        const auto retornos = gRetornos;
        interaccion.pLimpiar();
        if (c.nuevo) EXPECT_EQ(fNuevoFinal(), 0);
        else EXPECT_FALSE(fCambiarTipo(existente, 2));
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
        EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3670, {"\"" + registro + "\""}));
        EXPECT_EQ(fTiposNudosRed(), tipos);
        EXPECT_EQ(gNumNudosDibujo, dibujados);
        EXPECT_EQ(gCondu1, condu1);
        EXPECT_EQ(gRetornos, retornos);
        if (!c.nuevo && !c.retorno) {
            EXPECT_NE(fTrazar("Azud de la Vega", nudo, 1), registro);
        }

        // The advice: the record's line drawn to "Desembocadura".
        if (c.retorno) fTrazar(retorno, "Desembocadura", 6);
        else EXPECT_EQ(fTrazar("Azud de la Vega", "Desembocadura", 1), registro);
        interaccion.pLimpiar();
        if (c.nuevo) {
            const long i = fNuevoFinal();
            ASSERT_NE(i, 0) << fMostrados();
            EXPECT_EQ(fTipo(i), 4);
        } else {
            ASSERT_TRUE(fCambiarTipo(existente, 2)) << fMostrados();
            EXPECT_EQ(fTipo(existente), 4);
        }
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
    }
}

// A node made final in an optimisation case, where a return whose line was deleted
// names it, and the case converted: the simulation file keeps none for it, and made
// plain it is the return's again. While "Desembocadura" is final too, that none would
// name neither: the conversion is refused naming the return, and its line drawn to
// the node, it converts and the node made plain keeps it.
TEST_F(ReferenciasSinLinea, UnNudoHechoFinalEnOptimizacionYConvertido) {
    for (const bool otroFinal : {false, true}) {
        SCOPED_TRACE(otroFinal ? "\"Desembocadura\" final too" : "the one final node");
        const fs::path dir = carpeta / (otroFinal ? "opti2" : "opti1");
        fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir, fs::copy_options::recursive);
        pAbrirCaso(dir / "Cuenca.rho");
        prueba::NudoSinDialogoDePrueba sinDialogo;
        const long nuevo = prueba::fColocarNudoPrueba(10, 700, 700);
        ASSERT_NE(nuevo, 0) << fMostrados();
        const std::string nudo = gEtiqNudoTexto[nuevo];
        long linea = 0;
        for (long l = 1; l <= gNumLineasDibujo && linea == 0; ++l)
            if (gClaseLinea[l] == 6) linea = l;
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(linea));
        fTrazar("Retorno Vega", nudo, 6);
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(gNumLineasDibujo));
        ASSERT_TRUE(fCambiarTipo(fNudoDe(nudo), 2)) << fMostrados();
        if (!otroFinal) {
            ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 0)) << fMostrados();
        }
        const fs::path rhs = carpeta / (otroFinal ? "sim2" : "sim1") / "Cuenca.rhs";
        if (otroFinal) {
            interaccion.pLimpiar();
            interaccion.archivos.push_back(rhs.string());
            ServiciosGuardar sv = fServiciosGuardar();
            ServiciosConvertir sc;
            sc.pMostrarConvertido = [] {};
            EXPECT_EQ(fConvertirCaso(sv, sc), ResultadoGuardar::Cancelado);
            ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(3480) + "\n" + fTextoCon(3620, {"\"Retorno Vega\""}));
            EXPECT_EQ(gModo, "Opti");
            EXPECT_FALSE(fs::exists(rhs));
            fTrazar("Retorno Vega", nudo, 6);
        }
        ASSERT_NO_FATAL_FAILURE(pConvertirEn(dir, rhs));
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        ASSERT_EQ(gRetornos[1].nudoEntrega, 0);
        interaccion.pLimpiar();
        ASSERT_TRUE(fCambiarTipo(fNudoDe(nudo), 0)) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(fTipo(fNudoDe(nudo)), 1);
        EXPECT_EQ(gRetornos[1].nudoEntrega, fNudoModeloDeRed(gNroNudoEnClase[fNudoDe(nudo)]));
    }
}

// A return, an inflow and a plant placed beside the demonstration case and joined to
// nothing hold none for the node they end at, as one ending at the case's one final
// node does. "Desembocadura" made plain gives them its number, and a notice names
// them; saved and reopened, they end there. Made final again, it gives them back none:
// the saved files are those of the case before the two changes. While another final
// node remains, neither change is made (3101, 3420), and the advice followed (a line
// drawn to the node the element should end at, or the element deleted) lets it
// through.
TEST_F(ReferenciasSinLinea, ElementosColocadosSinUnirJuntoAlNudoFinal) {
    prueba::NudoSinDialogoDePrueba sinDialogo;
    // The three placed elements' names, and the node each record says it ends at:
    // the name of the node, "-" for none.
    struct Colocados {
        std::string retorno, aportacion, central;
    };
    const auto pColocar = [](Colocados& c) {
        c.retorno = gEtiqNudoTexto[prueba::fColocarNudoPrueba(6, 900, 300)];
        c.aportacion = gEtiqNudoTexto[prueba::fColocarNudoPrueba(8, 900, 500)];
        c.central = gEtiqNudoTexto[prueba::fColocarNudoPrueba(3, 900, 700)];
    };
    const auto fNudo = [](std::int16_t m) -> std::string {
        if (m == 0) return "-";
        const long j = fRedDeNudoModelo(m);
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (gClaseNudo[i] == 10 && gNroNudoEnClase[i] == j) return gEtiqNudoTexto[i];
        return "#" + std::to_string(m);
    };
    const auto fTerminan = [&](const Colocados& c) {
        std::vector<std::string> r;
        for (long k = 1; k <= gNumRetornos; ++k)
            if (gRetornos[k].nombre == c.retorno) r.push_back(fNudo(gRetornos[k].nudoEntrega));
        for (long k = 1; k <= gNumAportaciones; ++k)
            if (gAportaciones[k].nombre == c.aportacion) r.push_back(fNudo(gAportaciones[k].nudoEntrada));
        for (long k = 1; k <= gNumCentrales; ++k)
            if (gCentrales[k].nombre == c.central) r.push_back(fNudo(gCentrales[k].nudoDescarga));
        return r;
    };
    using V = std::vector<std::string>;
    // The drawn line of class `clase` whose start is the element labelled `elemento`.
    const auto fLineaDesde = [](std::int16_t clase, const std::string& elemento) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == clase && gEtiqNudoTexto[gMzInciLineasDibujo(1, l)] == elemento) return l;
        return 0L;
    };
    // Every file of a folder, by its name, with its bytes (but the design check's log,
    // which each save extends).
    const auto fArchivos = [](const fs::path& dir) {
        std::map<std::string, std::string> r;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().filename() != "ControlVelk.txt") {
                EXPECT_TRUE(fLeerBytes(e.path(), r[e.path().filename().string()]));
            }
        return r;
    };

    {
        SCOPED_TRACE("the case's one final node");
        const fs::path rhs = pDemostracion("uno");
        Colocados c;
        pColocar(c);
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        const auto antes = fArchivos(rhs.parent_path());
        ASSERT_EQ(fTerminan(c), (V{"-", "-", "-"}));
        const std::string lista = fListaDeNombres({c.retorno, c.aportacion, c.central});

        interaccion.pLimpiar();
        ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 0)) << fMostrados();
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
        EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3500, {"\"Desembocadura\"", lista}));
        EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Informacion);
        EXPECT_EQ(fTerminan(c), (V{"Desembocadura", "Desembocadura", "Desembocadura"}));
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(fTipo(fNudoDe("Desembocadura")), 1);
        EXPECT_EQ(fTerminan(c), (V{"Desembocadura", "Desembocadura", "Desembocadura"}));

        // Made final again: the case as it was.
        interaccion.pLimpiar();
        ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 2)) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        EXPECT_EQ(fTerminan(c), (V{"-", "-", "-"}));
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        const auto despues = fArchivos(rhs.parent_path());
        ASSERT_EQ(despues.size(), antes.size());
        for (const auto& [nombre, bytes] : antes) {
            const auto it = despues.find(nombre);
            EXPECT_TRUE(it != despues.end() && it->second == bytes) << nombre;
        }

        // Plain again, and another node made final: "Desembocadura" is not made final
        // while the three name it; the advice followed, it is.
        ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 0)) << fMostrados();
        const long otro = prueba::fColocarNudoPrueba(10, 1100, 900);
        ASSERT_NE(otro, 0);
        ASSERT_TRUE(fCambiarTipo(otro, 2)) << fMostrados();
        const auto tipos = fTiposNudosRed();
        const auto retornos = gRetornos;
        const auto aportaciones = gAportaciones;
        const auto centrales = gCentrales;
        interaccion.pLimpiar();
        EXPECT_FALSE(fCambiarTipo(fNudoDe("Desembocadura"), 2));
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
        EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3101, {lista}));
        EXPECT_EQ(fTiposNudosRed(), tipos);
        EXPECT_EQ(gRetornos, retornos);
        EXPECT_EQ(gAportaciones, aportaciones);
        EXPECT_EQ(gCentrales, centrales);
        fTrazar(c.retorno, "Desembocadura", 6);
        fTrazar(c.aportacion, gEtiqNudoTexto[otro], 9);
        interaccion.pLimpiar();
        pSeleccionar(2, fNudoDe(c.central));
        ASSERT_TRUE(fComandoBorrar()) << fMostrados();
        interaccion.pLimpiar();
        ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 2)) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(fTipo(fNudoDe("Desembocadura")), 4);
        EXPECT_EQ(fNudoDe(c.central), 0);
        EXPECT_EQ(fTerminan(c), (V{"-", "-"}));
        EXPECT_NE(fLineaDesde(6, c.retorno), 0);
    }
    {
        SCOPED_TRACE("two final nodes");
        const fs::path rhs = pDemostracion("dos");
        const long nuevo = prueba::fColocarNudoPrueba(10, 1100, 900);
        ASSERT_NE(nuevo, 0);
        const std::string otro = gEtiqNudoTexto[nuevo];
        ASSERT_TRUE(fCambiarTipo(nuevo, 2)) << fMostrados();
        Colocados c;
        pColocar(c);
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        const std::string lista = fListaDeNombres({c.retorno, c.aportacion, c.central});
        for (const std::string& f : {std::string("Desembocadura"), otro}) {
            SCOPED_TRACE(f);
            const auto tipos = fTiposNudosRed();
            const std::int16_t nudos = gNumNudos, finales = gNumNudosFinales;
            const auto retornos = gRetornos;
            const auto aportaciones = gAportaciones;
            const auto centrales = gCentrales;
            gModificado = 0;
            interaccion.pLimpiar();
            EXPECT_FALSE(fCambiarTipo(fNudoDe(f), 0));
            ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
            EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3420, {lista}));
            EXPECT_EQ(fTiposNudosRed(), tipos);
            EXPECT_EQ(gNumNudos, nudos);
            EXPECT_EQ(gNumNudosFinales, finales);
            EXPECT_EQ(gRetornos, retornos);
            EXPECT_EQ(gAportaciones, aportaciones);
            EXPECT_EQ(gCentrales, centrales);
            EXPECT_EQ(gModificado, 0);
        }
        // The advice: each line drawn to the final node it should end at, or the
        // element deleted.
        fTrazar(c.retorno, "Desembocadura", 6);
        fTrazar(c.aportacion, otro, 9);
        interaccion.pLimpiar();
        pSeleccionar(2, fNudoDe(c.central));
        ASSERT_TRUE(fComandoBorrar()) << fMostrados();
        interaccion.pLimpiar();
        ASSERT_TRUE(fCambiarTipo(fNudoDe("Desembocadura"), 0)) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(fTipo(fNudoDe("Desembocadura")), 1);
        EXPECT_EQ(fNudoDe(c.central), 0);
        // The inflow ends at the final node that remains, which its file keeps as none.
        EXPECT_EQ(fTerminan(c), (V{"Desembocadura", "-"}));
        EXPECT_NE(fLineaDesde(9, c.aportacion), 0);
    }
}

}  // namespace
}  // namespace velk
