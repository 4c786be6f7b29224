// One node numbering for the records: every command that deletes, renumbers or places
// a network node keeps the node each record names, a record whose line is not drawn
// as well as a drawn one, through a save and a reopening; the optimisation save
// counts every drawn node, and the conversion to simulation writes the ends in the
// simulation's numbering.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/relaciones.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/convertir_caso.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// A refusal of a node's deletion to follow: the demonstration case (or the
// optimisation sample) without the drawn row of `sinFila`, or with a line of class
// `clase` drawn from `desde` to `hasta` (as type 1 and changed to type 5 for a type-5
// conduit), saved and its row then lost from the file; every drawn line at `nudo`
// deleted; an element's own line is drawn to `otro` instead.
struct CasoMensaje {
    std::string sinFila;
    const char* nudo;
    const char* otro;
    bool opti = false;
    std::int16_t clase = 0;
    const char* desde = nullptr;
    const char* hasta = nullptr;
    // Further intake lines drawn into `hasta`'s demand before the save, from these nodes.
    std::vector<const char*> tomas = {};
};

class NumeracionNudos : public prueba::PruebaSesion {
protected:
    // The demonstration case (without the drawn row labelled `sinFila`), opened.
    fs::path pDemostracion(const std::string& sinFila = {}, const std::string& sub = "sim") {
        const fs::path dir = carpeta / sub;
        fs::create_directories(dir);
        const fs::path caso = prueba::fCopiarDemostracion(dir);
        if (!sinFila.empty()) prueba::pQuitarLineaDibujada(caso / "Cuenca.rhs", sinFila);
        pAbrirCaso(caso / "Cuenca.rhs");
        return caso / "Cuenca.rhs";
    }
    fs::path pOptimizacion(const std::string& sub = "opti") {
        const fs::path dir = carpeta / sub;
        fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir, fs::copy_options::recursive);
        pAbrirCaso(dir / "Cuenca.rho");
        return dir / "Cuenca.rho";
    }
    void pGuardarYAbrir(const fs::path& ruta) {
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(ruta.string()), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(ruta));
    }
    static long fNudoDe(const std::string& etiqueta) {
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (gEtiqNudoTexto[i] == etiqueta) return i;
        return 0;
    }
    static long fLineaDe(const std::string& etiqueta) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gEtiqLineaTexto[l] == etiqueta) return l;
        return 0;
    }
    // The name of the network node a record names by model number; "-" for none.
    static std::string fNombreNudo(std::int16_t modelo) {
        const long j = modelo >= 1 ? fRedDeNudoModeloCompleto(modelo) : 0;
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (j != 0 && gClaseNudo[i] == 10 && gNroNudoEnClase[i] == j) return gEtiqNudoTexto[i];
        return "-";
    }
    static long fRedDeNudoModeloCompleto(std::int16_t modelo) {
        const auto numeros = fNumeracionModelo();
        for (long j = 1; j <= numeros.ultimo(); ++j)
            if (numeros[j] == modelo) return j;
        return 0;
    }
    // Every node a record names, by the record's name and field, as node names: each
    // field of the table of node fields, in the records the case's mode keeps.
    static std::map<std::string, std::string> fNudosDeRegistros() {
        static const std::map<std::string, std::string> sufijos = {
            {"nudoInicial", " desde"}, {"nudoFinal", " hasta"},       {"nudoVertido", " vierte"},
            {"embalsePie", " pie"},    {"nudoDescarga", " descarga"}, {"tCentral.nudoToma", " toma"}};
        std::map<std::string, std::string> r;
        pRecorrerReferenciasNudo([&](const CampoReferencia& c, const ReferenciaDeRegistro& x) {
            if (c.copia || !x.vigente || (*c.modo != '\0' && gModo != c.modo)) return;
            const std::string campo = c.campo, nombre = campo.substr(campo.find('.') + 1);
            const auto it = sufijos.count(campo) ? sufijos.find(campo) : sufijos.find(nombre);
            r[*x.nombre + (it != sufijos.end() ? it->second : std::string())] = fNombreNudo(*x.valor);
        });
        return r;
    }
    // Deletes drawn line `l` through the delete command.
    void pBorrarLinea(long l) {
        ASSERT_NE(l, 0);
        pSeleccionar(1, l);
        ASSERT_TRUE(pBorrarElemento()) << fMostrados();
    }
    // The first drawn final network node.
    static long fNudoFinal() {
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (fEsFinalDibujado(i)) return i;
        return 0;
    }
    // Deletes every drawn line with an end on drawn node `n`.
    void pBorrarLineasEn(long n) {
        for (long l = gNumLineasDibujo; l >= 1; --l) {
            if (gMzInciLineasDibujo(1, l) == n || gMzInciLineasDibujo(2, l) == n) {
                ASSERT_NO_FATAL_FAILURE(pBorrarLinea(l));
            }
        }
    }
    // Follows the refusal of each case to the node deleted, saved and reopened.
    void pSeguirMensajes(const std::vector<CasoMensaje>& casos) {
        int k = 0;

        for (const CasoMensaje& caso : casos) {
            CasoMensaje c = caso;
            SCOPED_TRACE(std::string(c.nudo) + ": " + (c.clase != 0 ? "class " + std::to_string(c.clase) : c.sinFila) +
                         (c.opti ? " (optimisation)" : ""));
            fs::path rhs;
            if (c.opti) {
                const fs::path dir = carpeta / ("m" + std::to_string(++k));
                fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir, fs::copy_options::recursive);
                rhs = dir / "Cuenca.rho";
                ASSERT_NO_FATAL_FAILURE(prueba::pQuitarLineaDibujada(rhs, c.sinFila));
                ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
            } else {
                rhs = pDemostracion(c.sinFila, "m" + std::to_string(++k));
            }
            if (c.clase != 0) {
                // The record that loses its row: drawn and saved first.
                for (const char* desde : c.tomas) {
                    ASSERT_EQ(prueba::fTrazarLineaPrueba(fNudoDe(desde), fNudoDe(c.hasta), 10), ResultadoLinea::Completada)
                        << desde << " " << fMostrados();
                }
                ASSERT_EQ(prueba::fTrazarLineaPrueba(fNudoDe(c.desde), fNudoDe(c.hasta), c.clase == 5 ? 1 : c.clase),
                          ResultadoLinea::Completada)
                    << fMostrados();
                c.sinFila = gEtiqLineaTexto[gNumLineasDibujo];
                if (c.clase == 5) {
                    pSeleccionar(1, gNumLineasDibujo);
                    ASSERT_TRUE(pCambiarTipoCondu(gNumLineasDibujo, 5)) << fMostrados();
                    ASSERT_EQ(gClaseLinea[gNumLineasDibujo], 5);
                    c.sinFila = gEtiqLineaTexto[gNumLineasDibujo];
                }
                ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
                ASSERT_NO_FATAL_FAILURE(prueba::pQuitarLineaDibujada(rhs, c.sinFila));
                ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
                ASSERT_EQ(fLineaDe(c.sinFila), 0);
            }
            ASSERT_NO_FATAL_FAILURE(pBorrarLineasEn(fNudoDe(c.nudo)));
            const std::int16_t modelo = fNudoModeloDeRed(gNroNudoEnClase[fNudoDe(c.nudo)]);
            const long nudos = gNumNudosDibujo;
            const auto registros = fNudosDeRegistros();
            gModificado = 0;
            interaccion.pLimpiar();
            pSeleccionar(2, fNudoDe(c.nudo));
            interaccion.respuestas.push_back(Respuesta::Si);
            EXPECT_FALSE(fComandoBorrar());
            ASSERT_EQ(interaccion.mostrados.size(), 2u) << fMostrados();
            const std::string mensaje = interaccion.mostrados[1].texto;
            EXPECT_EQ(mensaje.rfind(fTexto(2940).substr(0, 40), 0), 0u) << mensaje;
            EXPECT_NE(mensaje.find("\"" + c.sinFila + "\""), std::string::npos) << mensaje;
            EXPECT_EQ(gNumNudosDibujo, nudos);
            EXPECT_EQ(fNudosDeRegistros(), registros);
            EXPECT_EQ(gModificado, 0);

            // Each element the message names, as the message says.
            std::vector<std::string> nombrados;
            for (std::size_t a = mensaje.find('"'); a != std::string::npos; a = mensaje.find('"', mensaje.find('"', a + 1) + 1))
                nombrados.push_back(mensaje.substr(a + 1, mensaje.find('"', a + 1) - a - 1));
            ASSERT_FALSE(nombrados.empty());
            const auto dibujado = [](std::int16_t claseNudo, long numero) -> long {
                if (claseNudo == 10) {
                    const long j = numero >= 1 ? fRedDeNudoModeloCompleto(static_cast<std::int16_t>(numero)) : 0;
                    numero = j;
                }
                for (long i = 1; i <= gNumNudosDibujo; ++i)
                    if (gClaseNudo[i] == claseNudo && gNroNudoEnClase[i] == numero && numero >= 1) return i;
                return 0;
            };
            for (const std::string& nombre : nombrados) {
                SCOPED_TRACE(nombre);
                const CampoReferencia* campo = nullptr;
                ReferenciaDeRegistro registro;
                pRecorrerReferenciasNudo([&](const CampoReferencia& f, const ReferenciaDeRegistro& r) {
                    if (campo == nullptr && f.claseLinea != 0 && !f.copia && r.vigente && *r.valor == modelo &&
                        *r.nombre == nombre && (*f.modo == '\0' || gModo == f.modo) && !fTieneLineaDibujada(f, r))
                        campo = &f, registro = r;
                });
                ASSERT_NE(campo, nullptr);
                const std::int16_t clase = campo->claseLinea;
                // An element's own line, and an optimisation demand's intake line, drawn
                // to another node.
                if (campo->origen == OrigenReferencia::Elemento || (campo->origen == OrigenReferencia::Toma && gModo == "Opti")) {
                    const long elemento = dibujado(campo->claseNudo, registro.numero), otro = fNudoDe(c.otro);
                    const bool alElemento = campo->extremo == 1;
                    const std::int16_t pedida = clase == 11 || clase == 12 ? 9 : clase;
                    ASSERT_NE(elemento, 0);
                    ASSERT_EQ(prueba::fTrazarLineaPrueba(alElemento ? otro : elemento, alElemento ? elemento : otro, pedida),
                              ResultadoLinea::Completada)
                        << fMostrados();
                    continue;
                }
                // The two elements the record joins, in its direction.
                long desde = 0, hasta = 0, numero = registro.numero;
                if (campo->origen == OrigenReferencia::Toma) {
                    desde = dibujado(10, *registro.valor);
                    hasta = dibujado(5, registro.numero);
                    numero = fEntradaDeToma(static_cast<std::int16_t>(registro.numero), registro.posicion);
                } else {
                    // A simulation file keeps 0 for a final node: such an end is the case's final node.
                    for (const CampoReferencia& f : fCamposReferenciaNudo())
                        if (f.claseLinea == clase && f.origen == OrigenReferencia::Linea)
                            (f.extremo == 1 ? desde : hasta) = *f.en(numero) == 0 && f.finalComoCero && gModo == "Sim"
                                                                   ? fNudoFinal()
                                                                   : dibujado(10, *f.en(numero));
                    if (clase == 7) hasta = dibujado(7, gRecargas[numero].acuifero);
                    if (clase == 8) desde = dibujado(7, gBombeos[numero].acuifero);
                }
                ASSERT_NE(desde, 0);
                ASSERT_NE(hasta, 0);
                const double volumen = clase == 10 ? gTomas[numero].volAnual : 0.0;
                const double maximo = clase == 1 ? gCondu1[numero].volMaxMes[1] : 0.0;
                const auto cuenta = fRegistrosDeClase(clase);
                interaccion.pLimpiar();
                // A type-5 conduit is drawn as type 1 and changed to type 5.
                ASSERT_EQ(prueba::fTrazarLineaPrueba(desde, hasta, clase == 5 ? 1 : clase), ResultadoLinea::Completada)
                    << fMostrados();
                long l = gNumLineasDibujo;
                if (clase == 5) {
                    pSeleccionar(1, l);
                    ASSERT_TRUE(pCambiarTipoCondu(l, 5)) << fMostrados();
                    ASSERT_EQ(gClaseLinea[l], 5);
                }
                EXPECT_EQ(gNroLineaEnClase[l], numero);
                EXPECT_EQ(gEtiqLineaTexto[l], nombre);
                EXPECT_EQ(fNumeroRegistro(1, l), numero);
                EXPECT_EQ(fNombreRegistro(1, l), nombre);
                EXPECT_EQ(fRegistrosDeClase(clase), cuenta);
                if (clase == 10) {
                    EXPECT_EQ(gTomas[numero].volAnual, volumen);
                    EXPECT_EQ(fTomaDeLinea(l).uso, registro.numero);
                }
                if (clase == 1) {
                    EXPECT_EQ(gCondu1[numero].volMaxMes[1], maximo);
                }
                // The take is told: a type change asks first, naming it.
                bool dicho = false;
                for (const auto& m : interaccion.mostrados)
                    dicho = dicho || m.texto == fTextoCon(3020, {nombre}) ||
                            (m.botones == Botones::SiNo && m.texto.find("\"" + nombre + "\"") != std::string::npos);
                EXPECT_TRUE(dicho) << fMostrados();
                ASSERT_NO_FATAL_FAILURE(pBorrarLinea(l));
            }
            interaccion.pLimpiar();
            pSeleccionar(2, fNudoDe(c.nudo));
            interaccion.respuestas.push_back(Respuesta::Si);
            if (!c.opti) interaccion.respuestas.push_back(Respuesta::Si);
            ASSERT_TRUE(fComandoBorrar()) << fMostrados();
            EXPECT_EQ(fNudoDe(c.nudo), 0);
            ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
            EXPECT_EQ(fNudoDe(c.nudo), 0);
            const auto leidos = fNudosDeRegistros();
            EXPECT_EQ(leidos.count(c.sinFila), 0u);
            EXPECT_EQ(leidos.count(c.sinFila + " desde"), 0u);
            for (const auto& [quien, nudo] : leidos) EXPECT_NE(nudo, c.nudo) << quien;
            for (const std::string& nombre : nombrados)
                if (nombre != c.sinFila) {
                    EXPECT_TRUE(leidos.count(nombre + " descarga") || leidos.count(nombre)) << nombre;
                }
            ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
            EXPECT_EQ(fNudosDeRegistros(), leidos);
        }
    }

    static std::int16_t fRegistrosDeClase(std::int16_t clase) {
        switch (clase) {
            case 1: return gNumCondu1;
            case 2: return gNumCondu2;
            case 3: return gNumCondu3;
            case 4: return gNumCondu4;
            case 5: return gNumCondu5;
            case 7: return gNumRecargas;
            case 8: return gNumBombeos;
            case 10: return gNumTomas;
            default: return 0;
        }
    }
    static std::string fLeer(const fs::path& ruta) {
        std::ifstream in(ruta, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// The demonstration case: "Confluencia" and "Embalse Río Frío", their lines deleted,
// are still named by the records whose connection went with them (the plant's
// discharge and intake, the inflow's entry): the node is not deleted, the message
// names those elements, and nothing changes.
TEST_F(NumeracionNudos, NudoQueNombraUnRegistroSinLineaNoSeBorra) {
    const struct {
        const char* nudo;
        std::vector<std::string> nombrados;
    } casos[] = {{"Confluencia", {"Central El Salto"}}, {"Embalse Río Frío", {"Central El Salto", "Cabecera Río Frío"}}};
    int k = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nudo);
        const fs::path rhs = pDemostracion({}, "d" + std::to_string(++k));
        const auto antes = fNudosDeRegistros();
        ASSERT_NO_FATAL_FAILURE(pBorrarLineasEn(fNudoDe(c.nudo)));
        const long nudos = gNumNudosDibujo;
        const auto registros = fNudosDeRegistros();
        interaccion.pLimpiar();
        pSeleccionar(2, fNudoDe(c.nudo));
        EXPECT_FALSE(pBorrarElemento());
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << fMostrados();
        for (const auto& n : c.nombrados) {
            EXPECT_NE(interaccion.mostrados[0].texto.find("\"" + n + "\""), std::string::npos) << n;
        }
        EXPECT_EQ(gNumNudosDibujo, nudos);
        EXPECT_EQ(fNudosDeRegistros(), registros);
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        const auto despues = fNudosDeRegistros();
        for (const auto& n : c.nombrados)
            for (const auto& campo : {n, n + " toma", n + " descarga"}) {
                if (antes.count(campo)) {
                    EXPECT_EQ(despues.at(campo), antes.at(campo)) << campo;
                }
            }
    }
}

// The demonstration case without the drawn rows of "Canal Alto" (a conduit) or "Toma
// Azud" (an intake): "Embalse Río Frío" loses its lines, its inflow and the plant's
// intake are drawn to other nodes, and the node is deleted; every record, the
// line-less one too, names the same nodes after a save and a reopening.
TEST_F(NumeracionNudos, BorrarUnNudoMantieneLosNudosDeLosRegistrosSinLinea) {
    int k = 0;
    for (const char* sinFila : {"Canal Alto", "Toma Azud"}) {
        SCOPED_TRACE(sinFila);
        const fs::path rhs = pDemostracion(sinFila, "s" + std::to_string(++k));
        ASSERT_NO_FATAL_FAILURE(pBorrarLineasEn(fNudoDe("Embalse Río Frío")));
        ASSERT_EQ(prueba::fTrazarLineaPrueba(fNudoDe("Cabecera Río Frío"), fNudoDe("Confluencia"), 9),
                  ResultadoLinea::Completada)
            << fMostrados();
        ASSERT_EQ(prueba::fTrazarLineaPrueba(fNudoDe("Embalse La Peña"), fNudoDe("Central El Salto"), 9),
                  ResultadoLinea::Completada)
            << fMostrados();
        auto esperado = fNudosDeRegistros();
        esperado["Cabecera Río Frío"] = "Confluencia";
        esperado["Central El Salto toma"] = "Embalse La Peña";
        for (const char* fuera : {"Embalse Río Frío", "Embalse Río Frío vierte", "Río Frío desde", "Río Frío hasta"})
            esperado.erase(fuera);
        interaccion.pLimpiar();
        pSeleccionar(2, fNudoDe("Embalse Río Frío"));
        ASSERT_TRUE(pBorrarElemento()) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(fNudosDeRegistros(), esperado);
        if (k == 1) {
            EXPECT_EQ(esperado.at("Canal Alto hasta"), "Confluencia");
        } else {
            EXPECT_EQ(esperado.at("Toma Azud"), "Azud de la Vega");
        }
    }
}

// Every drawn line at the node a line-less record names deleted: the
// node's deletion is refused, changing nothing, not even the modified mark, and its
// message names the elements whose records name the node. Following it deletes the
// node: a line of the record's class drawn between the two elements it joins takes
// that record (its number, name and values), and is then deleted; an element's own
// line is drawn to another node. The case saves and reopens without the node.
TEST_F(NumeracionNudos, ElMensajeDelNudoQueNoSeBorraSePuedeSeguir) {
    pSeguirMensajes({
        // A type-1 conduit (and the plant, whose discharge line went).
        {"Canal Alto", "Confluencia", "Azud de la Vega"},
        // A type-1 conduit into the final node, which the file keeps as 0 (and the return).
        {"Río Bajo", "Azud de la Vega", "Confluencia"},
        // An intake (and both returns).
        {"Toma Azud", "Azud de la Vega", "Confluencia"},
        // Types 2 and 3 (and the inflow and the plant's intake).
        {"Río Frío", "Embalse Río Frío", "Azud de la Vega"},
        {"Tramo Medio", "Azud de la Vega", "Confluencia"},
        // Type 4, a recharge and a pumping, which the sample draws nowhere.
        {"", "Azud de la Vega", "Confluencia", false, 4, "Confluencia", "Azud de la Vega"},
        {"", "Azud de la Vega", "Confluencia", false, 7, "Azud de la Vega", "Acuífero de la Vega"},
        {"", "Azud de la Vega", "Confluencia", false, 8, "Acuífero de la Vega", "Azud de la Vega"},
        // An optimisation case: a conduit, and a demand whose intake line went.
        {"Canal Alto", "Confluencia", "Embalse La Peña", true},
    });
}

// The two refusals whose advice a line takes only with the change that lets a line
// take a record at a full demand and a type change to 5 take a type-5 conduit: a
// type-5 conduit, and an intake of a demand that holds five.
// Enable once those changes are in.
TEST_F(NumeracionNudos, ElMensajeDelNudoQueNoSeBorraSePuedeSeguirConTipo5YDemandaLlena) {
    pSeguirMensajes({
        {"", "Azud de la Vega", "Confluencia", false, 5, "Confluencia", "Azud de la Vega"},
        // "Regadío Vega Alta" with five intakes: its two, one from "Embalse La Peña", a
        // second from "Confluencia", and the one from "Embalse Río Frío" that loses its row.
        {"", "Embalse Río Frío", "Azud de la Vega", false, 10, "Embalse Río Frío", "Regadío Vega Alta",
         {"Embalse La Peña", "Confluencia"}},
    });
}

// The demonstration case: a reservoir placed after the final node, the reservoirs
// renumbered 3 1 2 and "Embalse La Peña" pasted: every reservoir keeps its own node
// and spill, saved and opened again.
TEST_F(NumeracionNudos, RenumerarEmbalsesTrasUnNudoFinal) {
    const fs::path rhs = pDemostracion();
    const long nuevo = prueba::fColocarNudoPrueba(10, 700, 700, 2);
    ASSERT_NE(nuevo, 0) << fMostrados();
    const std::string nombreNuevo = gEtiqNudoTexto[nuevo];
    Arreglo<std::int16_t> orden(3);
    orden[1] = 3, orden[2] = 1, orden[3] = 2;
    ASSERT_TRUE(pRenumerarEmbalses(3, orden)) << fMostrados();
    EXPECT_EQ(gEmbalses[1].nombre, nombreNuevo);
    auto esperado = fNudosDeRegistros();
    EXPECT_EQ(esperado["Embalse Río Frío vierte"], "Embalse Río Frío");
    EXPECT_EQ(esperado["Embalse La Peña vierte"], "Embalse La Peña");
    pSeleccionar(2, fNudoDe("Embalse La Peña"));
    pCopiarElemento(false);
    const long pegado = fPegarElemento(800, 700);
    ASSERT_NE(pegado, 0) << fMostrados();
    const std::string nombrePegado = gEtiqNudoTexto[pegado];
    ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
    auto despues = fNudosDeRegistros();
    EXPECT_EQ(despues[nombrePegado], nombrePegado);
    despues.erase(nombrePegado);
    despues.erase(nombrePegado + " vierte");
    EXPECT_EQ(despues, esperado);
    for (long e = 1; e <= gNumEmbalses; ++e) EXPECT_EQ(gEmbalseDeNudo[gEmbalses[e].nudo], e) << gEmbalses[e].nombre;
}

// The optimisation sample without "Río Bajo", then without either conduit: the
// counts line keeps every drawn node, the return keeps "Desembocadura" and the
// reopened case every node.
TEST_F(NumeracionNudos, LaGuardaDeOptimizacionCuentaCadaNudoDibujado) {
    const fs::path rho = pOptimizacion();
    const auto antes = fNudosDeRegistros();
    const std::int16_t nudos = gNumNudos;
    for (const char* conducto : {"Río Bajo", "Canal Alto"}) {
        SCOPED_TRACE(conducto);
        ASSERT_NO_FATAL_FAILURE(pBorrarLinea(fLineaDe(conducto)));
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rho));
        EXPECT_EQ(gNumNudos, nudos);
        EXPECT_EQ(gNumNudosModelo, 3);
        EXPECT_NE(fNudoDe("Confluencia"), 0);
        auto despues = fNudosDeRegistros();
        for (const auto& [campo, nudo] : despues) EXPECT_EQ(nudo, antes.at(campo)) << campo;
        EXPECT_EQ(despues.at("Retorno Vega"), "Desembocadura");
    }
    EXPECT_NE(fLeer(rho).find("\r\n3 1 2 0 2 1\r\n"), std::string::npos);
}

// The optimisation sample with a plain node placed after the final node and a
// conduit drawn from it to "Confluencia", converted to simulation: "Río Bajo" still
// ends at the final node and the new conduit starts at the new node.
TEST_F(NumeracionNudos, ConversionConUnNudoTrasElNudoFinal) {
    pOptimizacion();
    const long nuevo = prueba::fColocarNudoPrueba(10, 700, 300, 1);
    ASSERT_NE(nuevo, 0) << fMostrados();
    const std::string nombreNuevo = gEtiqNudoTexto[nuevo];
    ASSERT_EQ(prueba::fTrazarLineaPrueba(nuevo, fNudoDe("Confluencia"), 1), ResultadoLinea::Completada) << fMostrados();
    const std::string conducto = gEtiqLineaTexto[gNumLineasDibujo];
    const fs::path rhs = carpeta / "sim" / "Cuenca.rhs";
    fs::create_directories(rhs.parent_path());
    fs::copy_file(carpeta / "opti" / "Apo.apo", carpeta / "sim" / "Apo.apo");
    interaccion.archivos.push_back(rhs.string());
    ServiciosGuardar sv = fServiciosGuardar();
    ServiciosConvertir sc;
    sc.pMostrarConvertido = [] {};
    ASSERT_EQ(fConvertirCaso(sv, sc), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    const auto nudos = fNudosDeRegistros();
    EXPECT_EQ(nudos.at(conducto + " desde"), nombreNuevo);
    EXPECT_EQ(nudos.at(conducto + " hasta"), "Confluencia");
    EXPECT_EQ(nudos.at("Río Bajo desde"), "Confluencia");
    // A simulation file keeps an end at a final node as none; the drawing keeps it.
    EXPECT_EQ(gCondu1[2].nombre, "Río Bajo");
    EXPECT_NE(nudos.at("Río Bajo hasta"), nombreNuevo);
    EXPECT_EQ(gEtiqNudoTexto[gMzInciLineasDibujo(2, fLineaDe("Río Bajo"))], "Desembocadura");
}

// The optimisation sample: a plain node placed after the final node and deleted
// again, then placed and kept: every record names the same nodes, in the case and
// after a save and a reopening.
TEST_F(NumeracionNudos, ColocarYBorrarUnNudoTrasElNudoFinal) {
    const fs::path rho = pOptimizacion();
    const auto antes = fNudosDeRegistros();
    ASSERT_EQ(antes.at("Retorno Vega"), "Desembocadura");
    long nuevo = prueba::fColocarNudoPrueba(10, 700, 300, 1);
    ASSERT_NE(nuevo, 0) << fMostrados();
    EXPECT_EQ(fNudosDeRegistros(), antes);
    pSeleccionar(2, nuevo);
    ASSERT_TRUE(pBorrarElemento()) << fMostrados();
    EXPECT_EQ(fNudosDeRegistros(), antes);
    nuevo = prueba::fColocarNudoPrueba(10, 700, 300, 1);
    ASSERT_NE(nuevo, 0) << fMostrados();
    // "Guardar": the node without connections is no fault of the optimisation save.
    ServiciosGuardar sv = fServiciosGuardar();
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rho));
    EXPECT_EQ(fNudosDeRegistros(), antes);
}

// The demands renumbered beside a pasted demand (its record still holds the intake
// of the demand it copies) and beside an intake with no drawn line whose demand was
// deleted: the renumbering takes the intakes from the flat list, says nothing, and
// after a save and a reopening every intake is once in its own demand with its
// values; the pasted demand has none.
TEST_F(NumeracionNudos, LasDemandasRenumeradasConservanSusTomas) {
    struct Toma {
        std::string uso, nudo;
        double volumen;
        bool operator==(const Toma&) const = default;
    };
    const auto tomas = [] {
        std::multimap<std::string, Toma> r;
        for (long d = 1; d <= gNumUsos; ++d)
            for (long k = 1; k <= gUsos[d].numTomas; ++k) {
                const tToma& t = gUsos[d].tomas[k];
                r.insert({t.nombre, {gUsos[d].nombre, fNombreNudo(t.nudoToma), t.volAnual}});
            }
        return r;
    };
    {
        SCOPED_TRACE("pasted demand");
        const fs::path rhs = pDemostracion({}, "pegada");
        const auto antes = tomas();
        pSeleccionar(2, fNudoDe("Abastecimiento Villanueva"));
        pCopiarElemento(false);
        const long pegado = fPegarElemento(900, 900);
        ASSERT_NE(pegado, 0) << fMostrados();
        Arreglo<std::int16_t> orden(4);
        orden[1] = 2, orden[2] = 4, orden[3] = 3, orden[4] = 1;
        interaccion.pLimpiar();
        ASSERT_TRUE(pRenumerarUsos(4, orden)) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        EXPECT_EQ(gUsos[2].numTomas, 0);
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(tomas(), antes);
        EXPECT_EQ(gUsos[2].numTomas, 0);
    }
    {
        SCOPED_TRACE("intake without its line, its demand deleted");
        const fs::path rhs = pDemostracion("Toma Azud", "borrada");
        auto antes = tomas();
        for (const char* fuera : {"Toma Canal Alto", "Toma Azud"}) antes.erase(fuera);
        const long vega = fNudoDe("Regadío Vega Alta");
        ASSERT_NO_FATAL_FAILURE(pBorrarLineasEn(vega));
        pSeleccionar(2, vega);
        ASSERT_TRUE(pBorrarElemento()) << fMostrados();
        Arreglo<std::int16_t> orden(2);
        orden[1] = 2, orden[2] = 1;
        interaccion.pLimpiar();
        ASSERT_TRUE(pRenumerarUsos(2, orden)) << fMostrados();
        EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
        EXPECT_EQ(tomas(), antes);
        EXPECT_EQ(gUsos[1].nombre, "Regadío Los Llanos");
    }
}

// The demonstration case without the drawn row of "Canal Alto": type 1 renumbered
// 2 1 renumbers the drawn "Río Bajo" and the line-less "Canal Alto" together; each
// keeps its nodes and data after a save and a reopening.
TEST_F(NumeracionNudos, RenumerarUnTipoConUnRegistroSinLinea) {
    const fs::path rhs = pDemostracion("Canal Alto");
    ASSERT_EQ(gNumCondu1, 2);
    ASSERT_EQ(gCondu1[1].nombre, "Canal Alto");
    const tCondu1 alto = gCondu1[1];
    const auto antes = fNudosDeRegistros();
    Arreglo<std::int16_t> orden(2);
    orden[1] = 2, orden[2] = 1;
    interaccion.pLimpiar();
    ASSERT_TRUE(pRenumerarCondu1(2, orden)) << fMostrados();
    EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
    EXPECT_EQ(gCondu1[1].nombre, "Río Bajo");
    EXPECT_EQ(gNroLineaEnClase[fLineaDe("Río Bajo")], 1);
    ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
    EXPECT_EQ(fNudosDeRegistros(), antes);
    ASSERT_EQ(gCondu1[2].nombre, "Canal Alto");
    EXPECT_EQ(gCondu1[2].volMaxMes, alto.volMaxMes);
    EXPECT_EQ(gCondu1[2].prioridad, alto.prioridad);
    EXPECT_EQ(gNroLineaEnClase[fLineaDe("Río Bajo")], 1);
}

// The optimisation sample without the intake line of its last demand, converted to
// simulation: the demand's intake, drawn by no line, is the last of the list; the
// conversion and the next save warn of nothing, and every intake keeps its node.
TEST_F(NumeracionNudos, ConversionConLaUltimaTomaSinLinea) {
    pOptimizacion();
    const auto antes = fNudosDeRegistros();
    ASSERT_NO_FATAL_FAILURE(pBorrarLinea(fLineaDeToma(2, 1)));
    const fs::path rhs = carpeta / "sim" / "Cuenca.rhs";
    fs::create_directories(rhs.parent_path());
    fs::copy_file(carpeta / "opti" / "Apo.apo", carpeta / "sim" / "Apo.apo");
    interaccion.pLimpiar();
    interaccion.archivos.push_back(rhs.string());
    ServiciosGuardar sv = fServiciosGuardar();
    ServiciosConvertir sc;
    sc.pMostrarConvertido = [] {};
    ASSERT_EQ(fConvertirCaso(sv, sc), ResultadoGuardar::Guardado) << fMostrados();
    for (const auto& m : interaccion.mostrados) EXPECT_EQ(m.texto.find("tomas"), std::string::npos) << m.texto;
    ASSERT_NO_FATAL_FAILURE(pGuardarYAbrir(rhs));
    EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
    const auto despues = fNudosDeRegistros();
    EXPECT_EQ(despues.at("T-1 U1"), antes.at("Regadío Vega Alta"));
    EXPECT_EQ(despues.at("T-1 U2"), antes.at("Abastecimiento Villanueva"));
}

// The secondary relations beside an intake that no line draws: its return has no
// line to start from and is left out, without a message; the others are drawn.
TEST_F(NumeracionNudos, RelacionesJuntoAUnaTomaSinLinea) {
    pDemostracion("Toma Azud");
    pCalcularLineasSecundarias(nullptr);
    EXPECT_TRUE(interaccion.mostrados.empty()) << fMostrados();
    EXPECT_EQ(gNumLineasPorClase[27], 2);  // "Toma Canal Alto" and "Toma Villanueva"
}

}  // namespace
}  // namespace velk
