// Intake lines and their intakes, one pairing everywhere. Network nodes a and b,
// demands u1 and u2, intake lines drawn a -> u1, a -> u2, b -> u1 (out of demand
// order), with annual volumes 111, 222 and 333, under several names (two intakes of
// one name too). Every user of the pairing, found by the class-10 walks of the code
// (the intake dialog's name list and the line it opens, the relations and the scheme
// EPS and DXF that draw them, both intake layers, the save's topology step, both
// conversions, the outside-scheme import, the drawing's writer and reader), gives
// each intake its own line: while drawn, saved, reopened, imported, converted to
// optimisation and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/dialogs/transfer/toma.h"
#include "core/eps/esquema_eps.h"
#include "core/exchange/dxf.h"
#include "core/exchange/esquema_externo.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/importar_esquema.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/preparar_av.h"
#include "core/exchange/tablas_dxf.h"
#include "core/scheme/comandos.h"
#include "core/scheme/convertir.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/editar_etiquetas.h"
#include "core/scheme/esquema.h"
#include "core/scheme/modos.h"
#include "core/scheme/topologia.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "core/session/reiniciar_caso.h"
#include "support/esquema_externo_prueba.h"
#include "support/fixture.h"
#include "support/retornos_exportados.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using prueba::fColocarNudoPrueba;
using prueba::fTrazarLineaPrueba;

// The lines in the order drawn: start node ("a" or "b"), demand, annual volume.
struct LineaDibujada {
    const char* desde;
    std::int16_t uso;
    double volumen;
};
const LineaDibujada kLineas[] = {{"a", 1, 111}, {"a", 2, 222}, {"b", 1, 333}};

// Each case: the names given to the three lines.
struct Caso {
    const char* que;
    std::vector<std::string> nombres;
};
const Caso kCasos[] = {
    {"tomas fuera del orden de las demandas", {"T-1", "T-2", "T-3"}},
    {"dos tomas de un nombre en una demanda", {"Toma del Regadío", "T-2", "Toma del Regadío"}},
    {"dos tomas de un nombre en dos demandas", {"Toma Común", "Toma Común", "T-3"}},
};

class TomasEmparejadas : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
        pOpcionesEpsDelDialogo();
        pReiniciarTablasDxf();
        gRadioSimbolo = gEPStamElem * 1.6;
    }
    void TearDown() override {
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
        gRadioSimbolo = 0;
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    std::string ultimo() const { return interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto; }

    // The scheme through the editing commands: each line's intake takes its volume
    // and, but for the first, the return, in the intake dialog; then its name in the
    // label editor.
    void pDibujar(const Caso& c) {
        pReiniciarAplicacion();
        pReiniciarCaso();
        gCarpetaConfig = (carpeta / "config").string();
        gModo = "Sim";
        gTipoEsquema.clear();
        gPeriodosAnio = 12;
        gMesInicial = 10;
        gNumAnios = 1;
        gAnioInicial = 2000;
        gTituloCaso = "Tomas emparejadas";
        nudo["a"] = fColocarNudoPrueba(10, 0, 500);
        nudo["b"] = fColocarNudoPrueba(10, 0, 0);
        for (const char* n : {"a", "b"}) modelo[n] = gNroNudoEnClase[nudo[n]];
        const long u1 = fColocarNudoPrueba(5, 500, 1000);
        const long u2 = fColocarNudoPrueba(5, 500, 0);
        const long r = fColocarNudoPrueba(6, 1000, 500);
        ASSERT_EQ(fTrazarLineaPrueba(r, nudo["a"], 6), ResultadoLinea::Completada);
        // An optimisation case needs an inflow.
        ASSERT_EQ(fTrazarLineaPrueba(fColocarNudoPrueba(8, -500, 500), nudo["a"], 9), ResultadoLinea::Completada);
        for (const LineaDibujada& l : kLineas)
            ASSERT_EQ(fTrazarLineaPrueba(nudo[l.desde], l.uso == 1 ? u1 : u2, 10), ResultadoLinea::Completada);
        ASSERT_EQ(gNumTomas, 3);
        for (std::int16_t n = 1; n <= 3; ++n) {
            gModoDialogo = "Mostrar";
            FormToma f;
            pListasToma(f);
            pFISaFormToma(n, f);
            f.TBvolMaxAnual.pCargar(kLineas[n - 1].volumen, fEnt(static_cast<long>(kLineas[n - 1].volumen)));
            if (n > 1) pElegirRetornoToma(f, 1);
            pFormAFISToma(n, f);
        }
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10)
                pAceptarEtiqueta(kItemLinea, l, c.nombres[static_cast<std::size_t>(gNroLineaEnClase[l] - 1)], true,
                                 std::nullopt);
        interaccion.pLimpiar();
    }
    static std::string fEnt(long v) { return std::to_string(v); }

    // The drawn intake lines in drawing order.
    static std::vector<long> fLineasToma() {
        std::vector<long> r;
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10) r.push_back(l);
        return r;
    }
    static std::int16_t fNudoInicial(long l) { return gNroNudoEnClase[gMzInciLineasDibujo(1, l)]; }
    static std::int16_t fUsoFinal(long l) { return gNroNudoEnClase[gMzInciLineasDibujo(2, l)]; }

    // A simulation case: every intake line with its own intake, and every user of the
    // pairing with it. `volumenes`: the annual volume of each line by its start node
    // and demand ("a", 1) (empty after a conversion, which makes its own); an import
    // draws the lines in another order.
    // after a conversion, which makes its own).
    void pComprobarSimulacion(const std::string& cuando, bool conVolumenes, bool guardado) {
        SCOPED_TRACE(cuando);
        const std::vector<long> lineas = fLineasToma();
        ASSERT_EQ(lineas.size(), 3u);
        const std::vector<std::string> lista = fNombresTomasEnUsos();
        ASSERT_EQ(lista.size(), 3u);
        std::map<long, long> ordenDeLinea;
        for (std::size_t k = 0; k < lineas.size(); ++k) {
            const long l = lineas[k];
            SCOPED_TRACE("línea " + std::to_string(l));
            const TomaEnUso t = fTomaDeLinea(l);
            ASSERT_EQ(t.uso, fUsoFinal(l));
            ASSERT_GE(t.posicion, 1);
            const tToma& toma = gUsos[t.uso].tomas[t.posicion];
            EXPECT_EQ(fLineaDeToma(t.uso, t.posicion), l);
            EXPECT_EQ(toma.nombre, gEtiqLineaTexto[l]);
            if (guardado) {
                EXPECT_EQ(toma.nudoToma, fNudoInicial(l));
            }
            if (conVolumenes) {
                double volumen = 0;
                for (const LineaDibujada& d : kLineas)
                    if (modelo[d.desde] == fNudoInicial(l) && d.uso == t.uso) volumen = d.volumen;
                EXPECT_EQ(toma.volAnual, volumen);
            }
            // The intake dialog: the line opens at its intake's name, and that place
            // of the name list loads the line's intake from its entry.
            const long orden = fOrdenDeToma(t.uso, t.posicion);
            ordenDeLinea[l] = orden;
            EXPECT_EQ(fTomaEnOrden(orden), t);
            EXPECT_EQ(fPosicionEnDialogo(1, l), orden - 1);
            EXPECT_EQ(lista[static_cast<std::size_t>(orden - 1)], toma.nombre);
            EXPECT_EQ(fLineaEnListaDeNombres(static_cast<int>(orden - 1)), l);
            const std::int16_t entrada = fTomaEnListaDeNombres(static_cast<int>(orden - 1));
            ASSERT_EQ(entrada, gNroLineaEnClase[l]);
            EXPECT_EQ(gTomas[entrada].volAnual, toma.volAnual);
            EXPECT_EQ(gTomas[entrada].nombre, toma.nombre);
        }

        // The relations: each return starts at point 3 of its own intake's line, in
        // the order demand by demand; the EPS and the DXF draw them from there.
        std::vector<std::pair<double, double>> inicios;
        for (long orden = 1; orden <= 3; ++orden) {
            const TomaEnUso t = fTomaEnOrden(orden);
            if (gUsos[t.uso].tomas[t.posicion].retorno == 0) continue;
            const long l = fLineaDeToma(t.uso, t.posicion);
            inicios.emplace_back(gPuntosLineas(5, l), gPuntosLineas(6, l));
        }
        gVerRelacionesSec = -1;
        pPrepararEsquema();
        std::vector<std::pair<double, double>> relaciones;
        for (long n = 1; n <= gNumLineasSec; ++n)
            if (gTipoLineaAux[n] == 27) relaciones.emplace_back(gPuntosLineasSec(1, n), gPuntosLineasSec(2, n));
        EXPECT_EQ(relaciones, inicios);
        const auto eps = prueba::fLineasCrLf(fTextoEsqEps());
        std::vector<std::string> epsInicios, esperados;
        for (const auto& [x, y] : inicios) {
            char b[64];
            std::snprintf(b, sizeof b, "n %.3f   %.3f  m", x, y);
            esperados.emplace_back(b);
        }
        auto it = std::find(eps.begin(), eps.end(), "%% Relaciones secundarias");
        ASSERT_NE(it, eps.end());
        for (; it != eps.end() && epsInicios.size() < esperados.size(); ++it)
            if (it->rfind("n ", 0) == 0) epsInicios.push_back(*it);
        EXPECT_EQ(epsInicios, esperados);
        const auto dxf = fTextoEsqDxf();
        ASSERT_TRUE(dxf.has_value());
        const auto dxfInicios = prueba::fIniciosRetornosDxf(*dxf);
        EXPECT_EQ(dxfInicios, inicios);

        // The intake layer: each row, demand by demand, with its own intake's line.
        std::int16_t clase = 10;
        pPrepararCapaAV(clase, 0, true);
        ASSERT_EQ(gCapaAV.registros.size(), 3u);
        for (const long l : lineas) {
            const TomaEnUso t = fTomaDeLinea(l);
            const auto k = static_cast<std::size_t>(ordenDeLinea[l] - 1);
            const auto& fila = gCapaAV.atributos.at(k);
            EXPECT_EQ(std::get<std::string>(fila.at(1)), gEtiqLineaTexto[l]) << l;
            EXPECT_EQ(std::get<std::int64_t>(fila.at(2)), t.uso) << l;
            EXPECT_EQ(std::get<std::int64_t>(fila.at(3)), t.posicion) << l;
            EXPECT_EQ(gCapaAV.registros[k].puntos.at(0).x, gPuntosLineas(1, l)) << l;
            EXPECT_EQ(gCapaAV.registros[k].puntos.at(0).y, gPuntosLineas(2, l)) << l;
            if (guardado) {
                EXPECT_EQ(std::get<std::int64_t>(fila.at(4)), fNudoInicial(l)) << l;
            }
        }
    }

    // An optimisation case: each demand takes its water from its first intake's line
    // (`primeras`: the start node of each demand's), in the save and in the layer.
    void pComprobarOptimizacion(const std::string& cuando, const std::vector<std::string>& primeras) {
        SCOPED_TRACE(cuando);
        ASSERT_EQ(gModo, "Opti");
        std::int16_t clase = 10;
        pPrepararCapaAV(clase, 0, true);
        ASSERT_EQ(gCapaAV.registros.size(), 2u);
        for (std::int16_t d = 1; d <= 2; ++d) {
            SCOPED_TRACE("demanda " + std::to_string(d));
            const long l = fLineaDeToma(d, 1);
            ASSERT_NE(l, 0);
            EXPECT_EQ(fUsoFinal(l), d);
            EXPECT_EQ(fNudoInicial(l), modelo[primeras[static_cast<std::size_t>(d - 1)]]);
            EXPECT_EQ(gUsos[d].nudoTomaOpt, fNudoInicial(l));
            const auto k = static_cast<std::size_t>(d - 1);
            EXPECT_EQ(std::get<std::int64_t>(gCapaAV.atributos.at(k).at(4)), gUsos[d].nudoTomaOpt);
            EXPECT_EQ(gCapaAV.registros[k].puntos.at(0).x, gPuntosLineas(1, l));
            EXPECT_EQ(gCapaAV.registros[k].puntos.at(0).y, gPuntosLineas(2, l));
            EXPECT_EQ(gCapaAV.registros[k].puntos.at(5).x, gPuntosLineas(11, l));
            EXPECT_EQ(gCapaAV.registros[k].puntos.at(5).y, gPuntosLineas(12, l));
        }
        // A further line into a demand has no row.
        for (const long l : fLineasToma())
            if (fLineaDeToma(fUsoFinal(l), 1) != l) {
                EXPECT_EQ(fOrdenDeToma(fTomaDeLinea(l).uso, fTomaDeLinea(l).posicion), 0) << l;
            }
    }

    void pAbrir(const std::string& ruta) {
        const auto r = fAbrirCaso(ruta);
        ASSERT_TRUE(r.exito) << ruta << " " << r.mensaje;
        for (const auto& m : interaccion.mostrados) ADD_FAILURE() << m.texto;
        interaccion.pLimpiar();
    }

    std::map<std::string, long> nudo;
    // The network nodes' numbers within their class, which the records name.
    std::map<std::string, std::int16_t> modelo;
};

TEST_F(TomasEmparejadas, CadaTomaConSuLineaEnCadaUsuario) {
    int k = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.que);
        const fs::path dir = carpeta / std::to_string(++k);
        for (const char* sub : {"s", "i", "o", "v"}) fs::create_directories(dir / sub);
        ASSERT_NO_FATAL_FAILURE(pDibujar(c));
        ASSERT_NO_FATAL_FAILURE(pComprobarSimulacion("dibujado", true, false));

        const std::string sim = (dir / "s" / "Tomas.rhs").string();
        for (const char* sub : {"s", "i", "o", "v"})
            fs::copy_file(prueba::fRutaFuente("samples/cuenca-demostracion/Apo.apo"), dir / sub / "Apo.apo");
        ASSERT_EQ(fGuardarCasoEn(sim), ResultadoGuardar::Guardado) << ultimo();
        interaccion.pLimpiar();
        ASSERT_NO_FATAL_FAILURE(pComprobarSimulacion("guardado", true, true));
        ASSERT_NO_FATAL_FAILURE(pAbrir(sim));
        ASSERT_NO_FATAL_FAILURE(pComprobarSimulacion("reabierto", true, true));

        // The drawing as the outside suite draws it, imported over the saved data.
        {
            for (const auto& e : fs::directory_iterator(dir / "s"))
                fs::copy_file(e.path(), dir / "i" / e.path().filename(), fs::copy_options::overwrite_existing);
            const std::string re2 = (dir / "i" / "Tomas.re2").string();
            ASSERT_TRUE(fEscribirBytes(re2, prueba::fBytesZeZ(FormatoZeZ::RE2, prueba::fRegistrosDelDibujo(FormatoZeZ::RE2))));
            pReiniciarCaso();
            pPrepararImportacion(re2);
            ASSERT_TRUE(pImportarATsim()) << ultimo();
            interaccion.pLimpiar();
            ASSERT_NO_FATAL_FAILURE(pComprobarSimulacion("importado", true, true));
        }

        // To optimisation: each demand takes its water from its first intake, a -> u1
        // and a -> u2, in the conversion and in the save's topology step.
        ASSERT_NO_FATAL_FAILURE(pAbrir(sim));
        pConvertirSimAOpti();
        gModo = "Opti";
        gTipoEsquema = "rho";
        ASSERT_NO_FATAL_FAILURE(pComprobarOptimizacion("convertido", {"a", "a"}));
        ASSERT_TRUE(pPasarTopologiaDibujo("rho"));
        ASSERT_NO_FATAL_FAILURE(pComprobarOptimizacion("pasado a los registros", {"a", "a"}));

        // And back: each demand's own line its first intake, the line b -> u1 the
        // second intake of u1.
        pConvertirOptiASim();
        gModo = "Sim";
        gTipoEsquema = "rhs";
        const std::string vuelta = (dir / "v" / "Tomas.rhs").string();
        ASSERT_EQ(fGuardarCasoEn(vuelta), ResultadoGuardar::Guardado) << ultimo();
        interaccion.pLimpiar();
        ASSERT_NO_FATAL_FAILURE(pComprobarSimulacion("de vuelta", false, true));
        ASSERT_NO_FATAL_FAILURE(pAbrir(vuelta));
        ASSERT_NO_FATAL_FAILURE(pComprobarSimulacion("de vuelta reabierto", false, true));
        for (const long l : fLineasToma()) {
            const TomaEnUso t = fTomaDeLinea(l);
            EXPECT_EQ(t.posicion, fNudoInicial(l) == modelo["b"] ? 2 : 1) << l;
        }
    }
}

// In an optimisation case drawn with the intake of demand 2 before the one of demand
// 1, each demand's row of the intake layer and its intake node come from its own
// line.
TEST_F(TomasEmparejadas, OptimizacionConLaTomaDeLaDemanda2DibujadaPrimero) {
    gModo = "Opti";
    gTipoEsquema.clear();
    nudo["a"] = fColocarNudoPrueba(10, 0, 500);
    nudo["b"] = fColocarNudoPrueba(10, 0, 0);
    for (const char* n : {"a", "b"}) modelo[n] = gNroNudoEnClase[nudo[n]];
    const long u1 = fColocarNudoPrueba(5, 500, 1000);
    const long u2 = fColocarNudoPrueba(5, 500, 0);
    ASSERT_EQ(gNumUsos, 2);
    ASSERT_EQ(fTrazarLineaPrueba(nudo["b"], u2, 10), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(nudo["a"], u1, 10), ResultadoLinea::Completada);
    ASSERT_TRUE(pPasarTopologiaDibujo("rho"));
    ASSERT_NO_FATAL_FAILURE(pComprobarOptimizacion("dibujado", {"a", "b"}));
}

}  // namespace
}  // namespace velk
