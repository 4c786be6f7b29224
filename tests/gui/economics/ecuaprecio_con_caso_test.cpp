// The price-equation file on disk keys each element as the case on disk does. After a
// deletion moves elements (an intake of a demand, a conduit of a type), the economic
// editor's "Guardar", the case's "Guardar" and the closing, in every order and with
// either answer, leave on disk a case and a file that give each element its own
// function and lose none.

#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/scheme/comandos.h"
#include "core/session/abrir.h"
#include "core/session/reiniciar_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/caso_demostracion.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

// Each element's function by name: coefficients a and b of month 1, for the
// elements that have one.
using Funciones = std::map<std::string, std::pair<double, double>>;

std::string fBytes(const fs::path& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the window does between the deletion and the closing.
enum class Paso {
    Editar,            // the function of the element the deletion moved is changed
    GuardarEditor,     // the editor's "Guardar", which writes the file
    EditorRechazado,   // the editor's "Guardar", refused: nothing written
    GuardarCaso,       // the case's "Guardar"
};

class EcuaPrecioConCaso : public PruebaApp {
protected:
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        gCarpetaModelos.clear();
        PruebaApp::TearDown();
    }

    // The demonstration case, a function given to each intake and to the second
    // conduit of type 1, opened in the program.
    void pAbrir() {
        caso = carpeta / ("cuenca" + std::to_string(++corrida));
        pCopiarCasoDemostracion(caso);
        const fs::path eco = caso / "EcuaPrecio.txt";
        std::string bytes = fBytes(eco);
        struct Registro {
            int tipo, elem;
            double a;
        };
        // Toma Canal Alto, Toma Azud (demand 1, places 1 and 2), Toma Villanueva,
        // Toma Los Llanos; Río Bajo (conduit 2 of type 1).
        const Registro extra[] = {{21, 1, 1.5}, {22, 1, 2.5}, {21, 2, 3.5}, {21, 3, 4.5}, {2, 2, 7.5}};
        const std::string cuenta = "\r\n 5 \r\n";
        const auto p = bytes.find(cuenta);
        ASSERT_NE(p, std::string::npos);
        bytes.replace(p, cuenta.size(), "\r\n " + std::to_string(5 + std::size(extra)) + " \r\n");
        int nro = 5;
        for (const Registro& r : extra)
            bytes += "  " + std::to_string(++nro) + "\t  " + std::to_string(r.tipo) + "\t   " + std::to_string(r.elem) +
                     "\t  0\t 1\t" + std::to_string(r.a) + "\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\t0.0000\tX\r\n";
        {
            std::ofstream(eco, std::ios::binary | std::ios::trunc) << bytes;
        }
        base = fEnDisco();
        f = fIniciar("", [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        gCarpetaModelos = VELK_PROGRAM_DIR;
        interaccion.archivos.push_back((caso / "Cuenca.rhs").string());
        f->mnuArchAbrir->trigger();
        e = dynamic_cast<frmOrugc*>(gFrmOrugc);
        ASSERT_NE(e, nullptr);
        interaccion.pLimpiar();
    }

    // The functions the case on disk reads, by its own price-equation file.
    Funciones fEnDisco() {
        pReiniciarCaso();
        Funciones r;
        const auto abierto = fAbrirCaso((caso / "Cuenca.rhs").string());
        EXPECT_TRUE(abierto.exito) << abierto.mensaje;
        EXPECT_TRUE(fCargarEco(fRutaEnCarpeta(gCarpetaCaso, "EcuaPrecio.txt")));
        for (long q = 1; q <= gNumElemLista; ++q) {
            bool funcion = false;
            for (long k = 1; k <= 7; ++k) funcion = funcion || gCoefEco(q, 1, k) != 0;
            if (funcion) r[gListaElementos[q].nombre] = {gCoefEco(q, 1, 1), gCoefEco(q, 1, 2)};
        }
        pReiniciarCaso();
        return r;
    }

    frmCurvasDemanda* fEditor() {
        frmCurvasDemanda* ed = frmCurvasDemanda::fInstancia(e->fWidget());
        EXPECT_NE(ed, nullptr);
        if (ed) ed->pMostrarEn("");
        return ed;
    }

    std::string fTextosMostrados() const {
        std::string r;
        for (const auto& m : interaccion.mostrados) r += m.texto + "\n";
        return r;
    }

    static std::int16_t fPosicionDeNombre(const std::string& nombre) {
        for (long q = 1; q <= gNumElemLista; ++q)
            if (gListaElementos[q].nombre == nombre) return static_cast<std::int16_t>(q);
        return 0;
    }

    int fPreguntas() const {
        int n = 0;
        for (const auto& m : interaccion.mostrados) n += m.texto == fTexto(1747);
        return n;
    }

    fs::path caso;
    // The functions of the case on disk as it was opened.
    Funciones base;
    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
    int corrida = 0;
};

TEST_F(EcuaPrecioConCaso, CadaElementoDelCasoEnDiscoGuardaSuFuncion) {
    struct Borrado {
        const char* linea;     // the line deleted
        const char* movido;    // the element that takes its number
    };
    const Borrado borrados[] = {{"Toma Canal Alto", "Toma Azud"}, {"Canal Alto", "Río Bajo"}};
    // The closing's answers, in the order asked (none: nothing is asked).
    struct Orden {
        const char* nombre;
        std::vector<Paso> pasos;
        std::vector<Respuesta> alCerrar;
        bool casoGuardado;
        bool edicionGuardada;
    };
    const Orden ordenes[] = {
        {"nothing, closed saving", {}, {Respuesta::Si}, true, false},
        {"nothing, closed without saving", {}, {Respuesta::No}, false, false},
        {"editor's save refused, closed saving", {Paso::EditorRechazado}, {Respuesta::Si}, true, false},
        {"editor's save refused, closed without saving", {Paso::EditorRechazado}, {Respuesta::No}, false, false},
        {"edited, closed saving", {Paso::Editar}, {Respuesta::Si}, true, true},
        {"edited, closed without saving", {Paso::Editar}, {Respuesta::No}, false, false},
        {"edited, editor's save refused, closed saving", {Paso::Editar, Paso::EditorRechazado}, {Respuesta::Si}, true, true},
        {"edited, editor's save refused, closed without saving",
         {Paso::Editar, Paso::EditorRechazado},
         {Respuesta::No},
         false,
         false},
        {"case saved, edited, editor's save", {Paso::GuardarCaso, Paso::Editar, Paso::GuardarEditor}, {}, true, true},
        {"edited, editor's save refused, then the case and the editor saved",
         {Paso::Editar, Paso::EditorRechazado, Paso::GuardarCaso, Paso::GuardarEditor},
         {},
         true,
         true},
        {"edited, case saved, closed without the functions", {Paso::Editar, Paso::GuardarCaso}, {Respuesta::No}, true, false},
        {"edited, case saved, closed with the functions", {Paso::Editar, Paso::GuardarCaso}, {Respuesta::Si}, true, true},
        {"case saved, edited, closed with the functions", {Paso::GuardarCaso, Paso::Editar}, {Respuesta::Si}, true, true},
    };
    for (const Borrado& b : borrados) {
        for (const Orden& o : ordenes) {
            SCOPED_TRACE(std::string(b.linea) + " deleted; " + o.nombre);
            ASSERT_NO_FATAL_FAILURE(pAbrir());
            const std::string archivoAntes = fBytes(caso / "EcuaPrecio.txt");
            const std::string casoAntes = fBytes(caso / "Cuenca.rhs");
            Funciones esperadas = base;
            ASSERT_EQ(esperadas.count(b.linea), 1u);
            ASSERT_EQ(esperadas.count(b.movido), 1u);

            pSeleccionar(1, fLineaDeEtiqueta(b.linea));
            interaccion.respuestas.push_back(Respuesta::Si);
            e->mnuEditarBorrar->trigger();
            ASSERT_EQ(fLineaDeEtiqueta(b.linea), 0) << fTextosMostrados();
            interaccion.pLimpiar();

            for (const Paso p : o.pasos) {
                switch (p) {
                    case Paso::Editar: {
                        ASSERT_NE(fEditor(), nullptr);
                        const std::int16_t q = fPosicionDeNombre(b.movido);
                        ASSERT_GT(q, 0);
                        for (long m = 1; m <= gCoefEco.meses(); ++m) gCoefEco(q, m, 1) = 8.25;
                        // Typed in and left for the scheme: the edit stays.
                        gEstadoEdicionEco = 1;
                        break;
                    }
                    case Paso::GuardarEditor:
                    case Paso::EditorRechazado: {
                        frmCurvasDemanda* ed = fEditor();
                        ASSERT_NE(ed, nullptr);
                        const std::string enDisco = fBytes(caso / "EcuaPrecio.txt");
                        interaccion.pLimpiar();
                        ed->Save->trigger();
                        if (p == Paso::EditorRechazado) {
                            // A refusal writes nothing and says what to do first.
                            EXPECT_EQ(fTextosMostrados(), fTexto(3490) + "\n");
                            EXPECT_EQ(fBytes(caso / "EcuaPrecio.txt"), enDisco);
                            EXPECT_TRUE(ed->isVisible());
                        } else {
                            EXPECT_EQ(fTextosMostrados(), "");
                            EXPECT_FALSE(ed->isVisible());
                        }
                        break;
                    }
                    case Paso::GuardarCaso:
                        e->mnuArchGuardar->trigger();
                        ASSERT_EQ(gModificado, 0) << fTextosMostrados();
                        break;
                }
            }
            interaccion.pLimpiar();
            for (const Respuesta r : o.alCerrar) interaccion.respuestas.push_back(r);
            ASSERT_TRUE(e->fCerrar()) << fTextosMostrados();
            // One question, whose answer covers both files.
            EXPECT_EQ(fPreguntas(), static_cast<int>(o.alCerrar.size())) << fTextosMostrados();
            EXPECT_TRUE(interaccion.respuestas.empty());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            if (o.casoGuardado) {
                esperadas.erase(b.linea);
                if (o.edicionGuardada) esperadas[b.movido].first = 8.25;
            } else {
                EXPECT_EQ(fBytes(caso / "Cuenca.rhs"), casoAntes);
                EXPECT_EQ(fBytes(caso / "EcuaPrecio.txt"), archivoAntes);
            }
            EXPECT_EQ(fEnDisco(), esperadas);
            pCerrar(f);
        }
    }
}

}  // namespace
}  // namespace velk::prueba
