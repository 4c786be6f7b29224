// The intake list never shifts under its lines: an entry moves only together with
// every line and record naming it (a deletion's, the save's or the demands'
// renumbering), an intake dialog stores its one intake into its demand, and a line
// dropped in course takes no other intake with it. A demand at five intakes takes the
// line that draws one of them that had none, and every refused line end says why.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/dialogs/transfer/toma.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/modos.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class ListaTomas : public prueba::PruebaSesion {
protected:
    // The demonstration case without the drawn rows labelled `sinFilas`, opened.
    fs::path pDemostracionSin(const std::vector<std::string>& sinFilas, const std::string& sub = "caso") {
        const fs::path dir = carpeta / sub;
        fs::create_directories(dir);
        const fs::path caso = prueba::fCopiarDemostracion(dir);
        for (const auto& f : sinFilas) prueba::pQuitarLineaDibujada(caso / "Cuenca.rhs", f);
        pAbrirCaso(caso / "Cuenca.rhs");
        return caso / "Cuenca.rhs";
    }
    static long fLinea(const std::string& etiqueta) { return prueba::fLineaDeEtiqueta(etiqueta); }
    static long fNudo(const std::string& etiqueta) { return prueba::fNudoDeEtiqueta(etiqueta); }
    // Each intake of the records by name: its demand's name and its node.
    static std::map<std::string, std::pair<std::string, std::int16_t>> fTomas() {
        std::map<std::string, std::pair<std::string, std::int16_t>> r;
        for (long d = 1; d <= gNumUsos; ++d)
            for (long k = 1; k <= gUsos[d].numTomas; ++k)
                r[gUsos[d].tomas[k].nombre] = {gUsos[d].nombre, gUsos[d].tomas[k].nudoToma};
        return r;
    }
    // Every drawn intake line pairs with the intake of its label, and every entry of
    // the list that names a demand is that demand's intake of its name.
    static void pListaSana() {
        for (long l = 1; l <= gNumLineasDibujo; ++l) {
            if (gClaseLinea[l] != 10) continue;
            const TomaEnUso t = fTomaDeLinea(l);
            ASSERT_NE(t.uso, 0) << "line " << l << " \"" << gEtiqLineaTexto[l] << "\"";
            EXPECT_EQ(gUsos[t.uso].tomas[t.posicion].nombre, gEtiqLineaTexto[l]) << l;
        }
        for (long i = 1; i <= gNumTomas; ++i) {
            const tToma& t = gTomas[i];
            if (t.uso < 1) continue;
            ASSERT_LE(t.uso, gNumUsos) << i;
            ASSERT_GE(t.posicionEnUso, 1) << i;
            ASSERT_LE(t.posicionEnUso, gUsos[t.uso].numTomas) << i;
            EXPECT_EQ(gUsos[t.uso].tomas[t.posicionEnUso].nombre, t.nombre) << i;
        }
        EXPECT_FALSE(fTomasSinUso());
    }
    // The intake dialog of drawn intake line `l`, shown and accepted untouched.
    static void pAceptarDialogoToma(long l) {
        const std::int16_t i = gNroLineaEnClase[l];
        FormToma f;
        pListasToma(f);
        pFISaFormToma(i, f);
        const std::string modo = gModoDialogo;
        gModoDialogo = "Mostrar";
        pFormAFISToma(i, f);
        gModoDialogo = modo;
    }
    // The program's new-intake dialog: the intake's form stored in "Agregar", as
    // "Aceptar" does.
    static bool fDialogoTomaNueva(ElementoNuevo& e) {
        FormToma f;
        pListasToma(f);
        pNuevaToma(f);
        f.TBnombre.pCargarTexto(e.nombre);
        const std::string modo = gModoDialogo;
        gModoDialogo = "Agregar";
        pFormAFISToma(e.numero, f);
        gModoDialogo = modo;
        if (e.indice >= 1) gEtiqLineaTexto[e.indice] = e.nombre;
        gModificado = -1;
        return true;
    }
    // Each intake of the records by name: its demand's name.
    static std::map<std::string, std::string> fTomasPorUso() {
        std::map<std::string, std::string> r;
        for (const auto& [k, v] : fTomas()) r[k] = v.first;
        return r;
    }
    bool fMostrado(const std::string& texto) const {
        for (const auto& m : interaccion.mostrados)
            if (m.texto == texto) return true;
        return false;
    }
    void pGuardarYReabrir(const fs::path& rhs) {
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    }
};

// After a demand holding an intake no line draws is deleted, an intake dialog's
// "Aceptar" (untouched) and the save keep every intake line on its own intake, and
// the save is not refused.
TEST_F(ListaTomas, DemandaBorradaConTomaSinLinea) {
    const fs::path rhs = pDemostracionSin({"Toma Azud"});
    const auto antes = fTomas();
    interaccion.respuestas.push_back(Respuesta::Si);
    pSeleccionar(1, fLinea("Toma Canal Alto"));
    ASSERT_TRUE(fComandoBorrar()) << fMostrados();
    interaccion.respuestas.push_back(Respuesta::Si);
    pSeleccionar(2, fNudo("Regadío Vega Alta"));
    ASSERT_TRUE(fComandoBorrar()) << fMostrados();
    // The demand's intake with no line went with it: no line named its entry.
    EXPECT_EQ(gNumTomas, 2);
    ASSERT_NO_FATAL_FAILURE(pListaSana());
    pAceptarDialogoToma(fLinea("Toma Villanueva"));
    ASSERT_NO_FATAL_FAILURE(pListaSana());
    EXPECT_EQ(gTomas[gNroLineaEnClase[fLinea("Toma Villanueva")]].nombre, "Toma Villanueva");
    ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir(rhs));
    auto esperadas = antes;
    esperadas.erase("Toma Canal Alto");
    esperadas.erase("Toma Azud");
    EXPECT_EQ(fTomas(), esperadas);
    ASSERT_NO_FATAL_FAILURE(pListaSana());
    // Saved again as it was read.
    ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir(rhs));
    EXPECT_EQ(fTomas(), esperadas);
}

// A pasted intake line not yet joined keeps its entry through another intake's
// dialog: joined afterwards, it is saved as an intake of its own.
TEST_F(ListaTomas, TomaPegadaSobreviveAlDialogoDeOtra) {
    const fs::path rhs = pDemostracionSin({});
    const auto antes = fTomas();
    const long villanueva = fLinea("Toma Villanueva");
    const long desde = gMzInciLineasDibujo(1, villanueva), uso = gMzInciLineasDibujo(2, fLinea("Toma Los Llanos"));
    pSeleccionar(1, villanueva);
    pCopiarElemento(false);
    const long pegada = fPegarElemento(0, 0);
    ASSERT_NE(pegada, 0) << fMostrados();
    const std::string nombre = gEtiqLineaTexto[pegada];
    pAceptarDialogoToma(fLinea("Toma Azud"));
    EXPECT_EQ(gTomas[gNroLineaEnClase[pegada]].nombre, nombre);
    ASSERT_TRUE(fSoltarExtremoLinea(pegada, 1, desde));
    ASSERT_TRUE(fSoltarExtremoLinea(pegada, 6, uso));
    ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir(rhs));
    auto despues = fTomas();
    ASSERT_TRUE(despues.count(nombre)) << nombre;
    EXPECT_EQ(despues[nombre].first, "Regadío Los Llanos");
    despues.erase(nombre);
    EXPECT_EQ(despues, antes);
    ASSERT_NO_FATAL_FAILURE(pListaSana());
}

// After an intake line is deleted, a new intake line whose end is refused (with the
// reason) and then dropped takes no other intake out of its demand, and the intake
// dialogs still show their intakes.
TEST_F(ListaTomas, LineaAbandonadaTrasBorrarUnaToma) {
    const fs::path rhs = pDemostracionSin({});
    prueba::DialogoDePrueba dialogo(1, 10, 0, fDialogoTomaNueva);
    interaccion.respuestas.push_back(Respuesta::Si);
    pSeleccionar(1, fLinea("Toma Azud"));
    ASSERT_TRUE(fComandoBorrar()) << fMostrados();
    const auto antes = fTomas();
    pReiniciarTrazado();
    ASSERT_EQ(fPulsacionLinea(fNudo("Embalse Río Frío"), [](const ArregloFijo<bool, 10>&) { return std::int16_t{10}; }),
              ResultadoLinea::Iniciada);
    interaccion.pLimpiar();
    EXPECT_EQ(fPulsacionLinea(fNudo("Retorno Vega"), {}), ResultadoLinea::Rechazada);
    EXPECT_TRUE(fMostrado(fTexto(3121))) << fMostrados();
    pReiniciarTrazado();
    EXPECT_EQ(fTomas(), antes);
    ASSERT_NO_FATAL_FAILURE(pListaSana());
    ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir(rhs));
    EXPECT_EQ(fTomas(), antes);
}

// Demand "Regadío Vega Alta" at five intakes, "Toma Azud" among them with no line:
// the line that draws "Toma Azud" is taken (it counts as that intake); a sixth is
// refused, saying why; so are an end on the start and an end a class does not take.
TEST_F(ListaTomas, DemandaConCincoTomasTomaLaDeSuLinea) {
    const fs::path rhs = pDemostracionSin({"Toma Azud"});
    const long vega = fNudo("Regadío Vega Alta");
    for (const char* desde : {"Embalse La Peña", "Embalse Río Frío", "Confluencia"}) {
        interaccion.pLimpiar();
        ASSERT_EQ(prueba::fTrazarLineaPrueba(fNudo(desde), vega, 10), ResultadoLinea::Completada)
            << desde << "\n" << fMostrados();
    }
    EXPECT_EQ(gUsos[1].numTomas, 5);
    const auto antes = fTomas();
    const auto porUso = fTomasPorUso();
    // A sixth from a node no intake of the demand starts at.
    interaccion.pLimpiar();
    pReiniciarTrazado();
    ASSERT_EQ(fPulsacionLinea(fNudo("Confluencia"), [](const ArregloFijo<bool, 10>&) { return std::int16_t{10}; }),
              ResultadoLinea::Iniciada);
    EXPECT_EQ(fPulsacionLinea(vega, {}), ResultadoLinea::Rechazada);
    EXPECT_TRUE(fMostrado(fTextoCon(3123, {"Regadío Vega Alta", "5"}))) << fMostrados();
    interaccion.pLimpiar();
    EXPECT_EQ(fPulsacionLinea(fNudo("Confluencia"), {}), ResultadoLinea::Rechazada);
    EXPECT_TRUE(fMostrado(fTexto(3120))) << fMostrados();
    pReiniciarTrazado();
    EXPECT_EQ(fTomas(), antes);
    // "Toma Azud"'s own line, from "Azud de la Vega".
    interaccion.pLimpiar();
    ASSERT_EQ(prueba::fTrazarLineaPrueba(fNudo("Azud de la Vega"), vega, 10), ResultadoLinea::Completada)
        << fMostrados();
    EXPECT_EQ(gEtiqLineaTexto[gNumLineasDibujo], "Toma Azud");
    EXPECT_TRUE(fMostrado(fTextoCon(3020, {"Toma Azud"}))) << fMostrados();
    EXPECT_EQ(fTomas(), antes);
    ASSERT_NO_FATAL_FAILURE(pListaSana());
    ASSERT_NO_FATAL_FAILURE(pGuardarYReabrir(rhs));
    EXPECT_EQ(fTomasPorUso(), porUso);
    EXPECT_EQ(fTomas().at("Toma Azud"), antes.at("Toma Azud"));
    EXPECT_NE(fLinea("Toma Azud"), 0);
    ASSERT_NO_FATAL_FAILURE(pListaSana());
}

// The list's one renumbering: the entries named move with the lines naming them, an
// entry left out leaves its demand's record and its place is cleared.
TEST_F(ListaTomas, LaRenumeracionLlevaLasLineas) {
    pDemostracionSin({});
    ASSERT_EQ(gNumTomas, 4);
    pRenumerarTomas({4, 3, 1});
    EXPECT_EQ(gNumTomas, 3);
    EXPECT_EQ(gTomas[4], tToma{});
    ASSERT_NE(fLinea("Toma Azud"), 0);
    EXPECT_EQ(gNroLineaEnClase[fLinea("Toma Azud")], 0);
    for (const char* t : {"Toma Canal Alto", "Toma Villanueva", "Toma Los Llanos"})
        EXPECT_EQ(gTomas[gNroLineaEnClase[fLinea(t)]].nombre, t);
    EXPECT_EQ(gUsos[1].numTomas, 1);
    EXPECT_EQ(gUsos[1].tomas[1].nombre, "Toma Canal Alto");
}

}  // namespace
}  // namespace velk
