// The economic editor open beside the scheme follows the case under it: every command
// that changes the case (each found by its notice) ends the number being typed on the
// element it was typed for, and the editor shows the same element after it, found by
// who it is, or none when it is gone. What is stored, saved and opened again is what
// the editor showed for the element it showed, never another element's.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <qcustomplot.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/arreglo.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/elementos.h"
#include "core/scheme/renumerar.h"
#include "core/scheme/trazado.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "core/session/reiniciar_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/app/frmGeneral.h"
#include "gui/dialogs/nodes/frmIndicaAlarma.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/caso_demostracion.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

// Every coefficient of every month of each named element of the flat list, by name
// and kind (a conduit of any type), the first of its name.
using Funciones = std::map<std::pair<std::string, int>, std::vector<double>>;

// Counts the commands that changed the case, as a window beside the scheme hears them.
struct Contador : OyenteCaso {
    int comandos = 0;
    void pAntesDeCambiar() override {}
    void pDespuesDeCambiar() override { ++comandos; }
};

int fGenero(int clase) { return clase >= 2 && clase <= 6 ? 2 : clase; }

class EditorEcoSigueCaso : public PruebaApp {
public:
    using PruebaApp::carpeta;
    using PruebaApp::interaccion;
    using PruebaApp::pAlMostrarse;

    void TearDown() override {
        if (gFrmOrugc) {
            interaccion.pLimpiar();
            for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::No);
            gFrmOrugc->fCerrar();
        }
        gCarpetaModelos.clear();
        PruebaApp::TearDown();
    }

    // The demonstration case without the drawn line of "Río Bajo" and with a type-2
    // conduit beside "Canal Alto" (its conversion is refused by the design check),
    // opened in the program.
    void pAbrir() {
        caso = carpeta / ("cuenca" + std::to_string(++corrida));
        pCopiarCasoDemostracion(caso);
        pQuitarLineaDibujada(caso / "Cuenca.rhs", "Río Bajo");
        principal = fIniciar("", [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        gCarpetaModelos = VELK_PROGRAM_DIR;
        interaccion.archivos.push_back((caso / "Cuenca.rhs").string());
        principal->mnuArchAbrir->trigger();
        e = dynamic_cast<frmOrugc*>(gFrmOrugc);
        ASSERT_NE(e, nullptr);
        {
            // A type-2 conduit beside "Canal Alto", its record written as its dialog's
            // "Aceptar" would: the converted case holds two type-1 conduits between the
            // same nodes, which its design check refuses.
            DialogoDePrueba sinDialogo(1, 2, 0, [](ElementoNuevo& n) {
                pEscribirRegistroNuevo(n);
                return true;
            });
            ASSERT_EQ(fTrazarLineaPrueba(fNudoDeEtiqueta("Embalse La Peña"), fNudoDeEtiqueta("Confluencia"), 2),
                      ResultadoLinea::Completada);
        }
        interaccion.pLimpiar();
        ed = frmCurvasDemanda::fInstancia(e->fWidget());
        ASSERT_NE(ed, nullptr);
    }

    // The editor shown on `nombre`, chosen by name in its list.
    void pElegir(const std::string& nombre) {
        QListWidget* l = ed->lbElementos;
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().toStdString() == nombre) {
                    l->clearSelection();
                    l->setCurrentRow(i);
                    QApplication::processEvents();
                    ASSERT_EQ(ed->tbNombreElem->text().toStdString(), nombre);
                    return;
                }
            // Another class listed: the editor shown on the element by the scheme's way.
            ed->pMostrarEn(nombre);
            QApplication::processEvents();
        }
        FAIL() << nombre << " not in the editor's list";
    }

    void pTeclear(const QString& texto) {
        Grilla& g = *ed->MSFlexGrid1;
        g.setCurrentCell(1, 1);
        g.pFijarRow(1);
        g.pFijarCol(1);
        for (QChar c : texto) {
            QKeyEvent k(QEvent::KeyPress, c == u'\r' ? Qt::Key_Return : 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&g, &k);
        }
    }

    static long fPosicion(const std::string& nombre, int genero) {
        for (long q = 1; q <= gNumElemLista; ++q)
            if (gListaElementos[q].nombre == nombre && fGenero(gListaElementos[q].clase) == genero) return q;
        return 0;
    }
    static Funciones fFunciones() {
        Funciones f;
        for (long q = 1; q <= gNumElemLista && q <= gCoefEco.elementos(); ++q) {
            const tElementoLista& x = gListaElementos[q];
            if (x.nombre.empty()) continue;
            std::vector<double> v;
            for (long m = 1; m <= gCoefEco.meses(); ++m)
                for (long k = 1; k <= 7; ++k) v.push_back(gCoefEco(q, m, k));
            f.emplace(std::pair{x.nombre, fGenero(x.clase)}, v);
        }
        return f;
    }

    // Every element of `antes` has its functions.
    static ::testing::AssertionResult fComoAntes(const Funciones& antes) {
        const Funciones ahora = fFunciones();
        for (const auto& [clave, v] : antes) {
            const auto it = ahora.find(clave);
            if (it == ahora.end()) return ::testing::AssertionFailure() << clave.first << " missing";
            if (it->second != v) return ::testing::AssertionFailure() << clave.first << " changed";
        }
        return ::testing::AssertionSuccess();
    }

    fs::path caso;
    frmMain* principal = nullptr;
    frmOrugc* e = nullptr;
    frmCurvasDemanda* ed = nullptr;
    int corrida = 0;
};

// The class of the renumbering dialog that renumbers flat-list class `clase`.
std::int16_t fClaseRenumerar(std::int16_t clase) {
    switch (clase) {
        case 1: return kClaseEmbalses;
        case 7: return kClaseAportaciones;
        case 8: return kClaseUsos;
        case 9: return kClaseCentrales;
        case 10: return kClaseRecargas;
        case 11: return kClaseAcuiferos;
        case 12: return kClaseBombeos;
        case 13: return kClaseRetornos;
        default: return static_cast<std::int16_t>(kClaseCondu1 + clase - 2);
    }
}

struct Comando {
    const char* nombre;
    std::function<void(EditorEcoSigueCaso&, const std::string& elemento)> hacer;
    // The conduit it removes.
    const char* quitado = nullptr;
    // The case can be saved after it (a pasted line joins no node).
    bool guardable = true;
};

// A modal dialog accepted as it shows.
void pAceptarDialogo() {
    EditorEcoSigueCaso::pAlMostrarse([] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        d->findChild<QPushButton*>("CBaceptar")->click();
    });
}

const std::vector<Comando>& fComandos() {
    static const std::vector<Comando> comandos = {
        {"refused conversion, the case given back",
         [](EditorEcoSigueCaso& t, const std::string&) {
             fs::create_directories(t.carpeta / "opti");
             t.interaccion.archivos.push_back((t.carpeta / "opti/Cuenca.rho").string());
             t.e->mnuConvertir->trigger();
             ASSERT_EQ(gModo, "Sim");
             ASSERT_TRUE(fs::is_empty(t.carpeta / "opti"));
         }},
        {"an intake's line moved to another demand, then a save as that fails, the case given back",
         [](EditorEcoSigueCaso& t, const std::string&) {
             // The save moves the intake to its new demand, then cannot write: the
             // folder chosen is a file.
             const long l = fLineaDeEtiqueta("Toma Azud");
             const long uso = fNudoDeEtiqueta("Regadío Los Llanos");
             ASSERT_GT(l, 0);
             ASSERT_GT(uso, 0);
             ASSERT_TRUE(fSoltarExtremoLinea(l, 6, uso));
             std::ofstream(t.carpeta / "archivo") << "x";
             t.interaccion.archivos.push_back((t.carpeta / "archivo/Cuenca.rhs").string());
             VentanasGuardar v = fVentanasDe(*t.e);
             v.fDefinicionesGenerales = [] { return true; };
             ASSERT_FALSE(fGuardarComoEsquema(v));
             ASSERT_EQ(gArchFisico, (t.caso / "Cuenca.rhs").string());
         }},
        {"renumbering of its class, reversed",
         [](EditorEcoSigueCaso&, const std::string& elemento) {
             long q = 0;
             for (long i = 1; i <= gNumElemLista && q == 0; ++i)
                 if (gListaElementos[i].nombre == elemento) q = i;
             ASSERT_GT(q, 0);
             const std::int16_t clase = gListaElementos[q].clase;
             std::int16_t n = 0;
             for (long i = 1; i <= gNumElemLista; ++i) n = static_cast<std::int16_t>(n + (gListaElementos[i].clase == clase));
             ASSERT_GT(n, 1);
             Arreglo<std::int16_t> orden(n);
             for (std::int16_t k = 1; k <= n; ++k) orden[k] = static_cast<std::int16_t>(n + 1 - k);
             ASSERT_TRUE(pRenumerarClase(fClaseRenumerar(clase), n, orden));
         }},
        {"deletion of conduit Canal Alto",
         [](EditorEcoSigueCaso& t, const std::string&) {
             pSeleccionar(1, fLineaDeEtiqueta("Canal Alto"));
             t.interaccion.respuestas.push_back(Respuesta::Si);
             t.e->mnuEditarBorrar->trigger();
             ASSERT_EQ(fLineaDeEtiqueta("Canal Alto"), 0);
         },
         "Canal Alto"},
        {"type change of conduit Canal Alto",
         [](EditorEcoSigueCaso&, const std::string&) {
             ASSERT_TRUE(pCambiarTipoCondu(fLineaDeEtiqueta("Canal Alto"), 3));
         }},
        {"paste of a copy of Canal Alto",
         [](EditorEcoSigueCaso&, const std::string&) {
             pSeleccionar(1, fLineaDeEtiqueta("Canal Alto"));
             pCopiarElemento(false);
             pAceptarDialogo();
             ASSERT_NE(fPegarElemento(300, 300), 0);
         },
         nullptr, false},
        {"a reservoir drawn",
         [](EditorEcoSigueCaso&, const std::string&) {
             const std::int16_t antes = gNumEmbalses;
             pAceptarDialogo();
             ASSERT_NE(fColocarNudo(250, 250, 10, 2, fOpcionesDibujo()), 0);
             ASSERT_EQ(gNumEmbalses, antes + 1);
         }},
        {"a line end dragged",
         [](EditorEcoSigueCaso&, const std::string&) {
             const long l = fLineaDeEtiqueta("Canal Alto");
             ASSERT_GT(l, 0);
             // Its end put back on the node it ends on.
             fSoltarExtremoLinea(l, 6, gMzInciLineasDibujo(2, l));
         }},
    };
    return comandos;
}

// The walk: the editor on each element, every command, with and without a number
// being typed. The command is heard; the editor shows the element it showed (or none
// when it went, its grid and evaluation empty); the number typed is on that element;
// a number typed after, with Enter, and one typed after choosing the element again by
// name, land on it; the closing saves them there, and the case opened again holds
// them there and every other element's functions as they were.
TEST_F(EditorEcoSigueCaso, CadaComandoDejaElNumeroEnElElementoMostrado) {
    const std::vector<std::string> elementos = {"Canal Alto", "Regadío Vega Alta", "Regadío Los Llanos",
                                                "Retorno Vega"};
    for (const Comando& c : fComandos())
        for (const std::string& elemento : elementos)
            for (const bool tecleado : {false, true}) {
                SCOPED_TRACE(std::string(c.nombre) + ", " + elemento + (tecleado ? ", a number typed" : ""));
                ASSERT_NO_FATAL_FAILURE(pAbrir());
                ed->pMostrarEn("");
                ASSERT_NO_FATAL_FAILURE(pElegir(elemento));
                const long q0 = ed->fElementoActual();
                const int genero = fGenero(gListaElementos[q0].clase);
                if (tecleado) {
                    pTeclear("4.56");
                    ASSERT_EQ(ed->MSFlexGrid1->TextMatrix(1, 1), "4.56");
                }
                Funciones antes = fFunciones();
                if (tecleado) antes[{elemento, genero}][0] = 4.56;
                const bool quitado = c.quitado && elemento == c.quitado;
                if (c.quitado) antes.erase({c.quitado, 2});
                Contador oye;
                interaccion.pLimpiar();
                ASSERT_NO_FATAL_FAILURE(c.hacer(*this, elemento));
                QApplication::processEvents();
                EXPECT_GE(oye.comandos, 1);
                // Every element's functions as before the command, the number typed
                // on its element.
                Funciones ahora = fFunciones();
                for (const auto& [clave, v] : antes) {
                    const auto it = ahora.find(clave);
                    ASSERT_NE(it, ahora.end()) << clave.first;
                    EXPECT_EQ(it->second, v) << clave.first;
                }
                if (quitado) {
                    EXPECT_EQ(ed->fElementoActual(), 0);
                    EXPECT_TRUE(ed->tbNombreElem->text().isEmpty());
                    EXPECT_TRUE(ed->Label1->text().isEmpty());
                    EXPECT_TRUE(ed->MSFlexGrid1->TextMatrix(1, 1).isEmpty());
                    EXPECT_FALSE(ed->lValor->text().contains(QRegularExpression("[0-9]")))
                        << ed->lValor->text().toStdString();
                } else {
                    const long q = fPosicion(elemento, genero);
                    ASSERT_GT(q, 0);
                    EXPECT_EQ(ed->fElementoActual(), q);
                    EXPECT_EQ(ed->tbNombreElem->text().toStdString(), elemento);
                    EXPECT_EQ(ed->MSFlexGrid1->ValueMatrix(1, 1), gCoefEco(q, 1, 1));
                    // Typed with Enter: on the element shown.
                    pTeclear("7.5\r");
                    antes[{elemento, genero}][0] = 7.5;
                    EXPECT_TRUE(fComoAntes(antes));
                    // Chosen again by name in the list, then typed.
                    ed->lbElementos->clearSelection();
                    ASSERT_NO_FATAL_FAILURE(pElegir(elemento));
                    pTeclear("8.25\r");
                    antes[{elemento, genero}][0] = 8.25;
                    EXPECT_TRUE(fComoAntes(antes));
                }
                if (!c.guardable) {
                    interaccion.pLimpiar();
                    for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::No);
                    ASSERT_TRUE(e->fCerrar());
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    pCerrar(principal);
                    continue;
                }
                // Closed, saving the case and the functions; opened again.
                interaccion.pLimpiar();
                for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::Si);
                if (gModificado == 0 && !fHayCambiosEco()) interaccion.respuestas.clear();
                ASSERT_TRUE(e->fCerrar());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                pReiniciarCaso();
                ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
                ASSERT_TRUE(fCargarEco(fRutaEnCarpeta(gCarpetaCaso, "EcuaPrecio.txt")));
                // (A function for all months is saved as month 1's in every month.)
                const Funciones leidas = fFunciones();
                for (const auto& [clave, v] : antes) {
                    const auto it = leidas.find(clave);
                    ASSERT_NE(it, leidas.end()) << clave.first;
                    EXPECT_EQ(std::vector<double>(it->second.begin(), it->second.begin() + 7),
                              std::vector<double>(v.begin(), v.begin() + 7))
                        << clave.first;
                }
                pReiniciarCaso();
                pCerrar(principal);
            }
}

// The flat-list class and number of the element drawn as line (1) or node (2)
// `indice`: a conduit, a demand or a reservoir; {0, 0} for another.
ClaveElemento fClaveDibujada(std::int16_t tipo, long indice) {
    if (tipo == 1) {
        if (indice < 1 || indice > gNumLineasDibujo) return {0, 0};
        const std::int16_t c = gClaseLinea[indice];
        return c >= 1 && c <= 5 ? ClaveElemento{static_cast<std::int16_t>(c + 1), gNroLineaEnClase[indice]}
                                : ClaveElemento{0, 0};
    }
    if (indice < 1 || indice > gNumNudosDibujo) return {0, 0};
    const std::int16_t c = gClaseNudo[indice], n = gNroNudoEnClase[indice];
    if (c == 5) return {8, n};
    if (c != 10 || gTipoNudoRed(0, n) != 2) return {0, 0};
    std::int16_t r = 0;
    for (long k = 1; k <= n; ++k)
        if (gTipoNudoRed(0, k) == 2) ++r;
    return {1, r};
}

long fDibujado(std::int16_t tipo, const std::string& etiqueta) {
    return tipo == 1 ? fLineaDeEtiqueta(etiqueta) : fNudoDeEtiqueta(etiqueta);
}

// A modal dialog accepted as it shows (a dialog that refuses stays no longer: it is
// cancelled).
void pAceptarOCancelar() {
    EditorEcoSigueCaso::pAlMostrarse([] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d) return;
        if (auto* b = d->findChild<QPushButton*>("CBaceptar")) b->click();
        EditorEcoSigueCaso::pAlMostrarse([] {
            QWidget* sigue = QApplication::activeModalWidget();
            if (!sigue) return;
            if (auto* b = sigue->findChild<QPushButton*>("CBcancelar")) b->click();
            else sigue->close();
        });
    });
}

// A copy of the element drawn as `tipo` `indice` pasted and accepted under the
// element's own name, labelled `etiqueta`.
void pPegarGemelo(EditorEcoSigueCaso& t, std::int16_t tipo, long indice, const std::string& etiqueta) {
    ASSERT_GT(indice, 0);
    const std::string nombre = fNombreRegistro(tipo, indice);
    pSeleccionar(tipo, indice);
    pCopiarElemento(false);
    EditorEcoSigueCaso::pAlMostrarse([nombre] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>("TBnombre")->setText(QString::fromStdString(nombre));
        d->findChild<QPushButton*>("CBaceptar")->click();
    });
    for (int i = 0; i < 4; ++i) t.interaccion.respuestas.push_back(Respuesta::Si);
    const long n = fPegarElemento(300, 300);
    t.interaccion.respuestas.clear();
    ASSERT_NE(n, 0);
    ASSERT_EQ(fNombreRegistro(tipo, n), nombre);
    (tipo == 1 ? gEtiqLineaTexto[n] : gEtiqNudoTexto[n]) = etiqueta;
}

void pRenumerarEn(std::int16_t clase, const std::vector<std::int16_t>& v) {
    Arreglo<std::int16_t> orden(static_cast<long>(v.size()));
    for (std::size_t k = 0; k < v.size(); ++k) orden[static_cast<long>(k) + 1] = v[k];
    ASSERT_EQ(fElementosDeClase(clase), static_cast<std::int16_t>(v.size()));
    ASSERT_TRUE(pRenumerarClase(clase, static_cast<std::int16_t>(v.size()), orden));
}

// Record `numero` of conduit type `tipo` renamed, as its dialog's "Aceptar" stores it.
void pRenombrarCondu(std::int16_t tipo, std::int16_t numero, const std::string& nombre) {
    switch (tipo) {
        case 1: gCondu1[numero].nombre = nombre; break;
        case 2: gCondu2[numero].nombre = nombre; break;
        default: FAIL() << tipo;
    }
    pActualizarListaElementos();
}

void pBorrarLinea(EditorEcoSigueCaso& t, const std::string& etiqueta) {
    pSeleccionar(1, fLineaDeEtiqueta(etiqueta));
    t.interaccion.respuestas.push_back(Respuesta::Si);
    t.e->mnuEditarBorrar->trigger();
    t.interaccion.respuestas.clear();
    ASSERT_EQ(fLineaDeEtiqueta(etiqueta), 0);
}

struct FilaGemelos {
    const char* caso;
    std::int16_t tipo;    // the two drawn as lines (1) or nodes (2)
    const char* mostrado;  // the drawn label of the element the editor shows
    const char* otro;      // the drawn label of the other element of its name
    std::function<void(EditorEcoSigueCaso&)> gemelo;  // the other element of the name
    std::function<void(EditorEcoSigueCaso&)> comando;
    bool oculto = false;  // the editor hidden before `gemelo` and the command
};

const std::vector<FilaGemelos>& fFilasGemelos() {
    static const auto demandas = [](EditorEcoSigueCaso& t) {
        pPegarGemelo(t, 2, fNudoDeEtiqueta("Regadío Los Llanos"), "gemelo");
    };
    static const auto canal = [](EditorEcoSigueCaso& t) { pPegarGemelo(t, 1, fLineaDeEtiqueta("Canal Alto"), "gemelo"); };
    static const std::vector<FilaGemelos> filas = {
        {"demands renumbered (1,2,4,3)", 2, "Regadío Los Llanos", "gemelo", demandas,
         [](EditorEcoSigueCaso&) { pRenumerarEn(kClaseUsos, {1, 2, 4, 3}); }},
        {"demands renumbered (4,3,2,1)", 2, "Regadío Los Llanos", "gemelo", demandas,
         [](EditorEcoSigueCaso&) { pRenumerarEn(kClaseUsos, {4, 3, 2, 1}); }},
        {"demands renumbered (4,1,2,3)", 2, "Regadío Los Llanos", "gemelo", demandas,
         [](EditorEcoSigueCaso&) { pRenumerarEn(kClaseUsos, {4, 1, 2, 3}); }},
        {"reservoirs renumbered (3,2,1)", 2, "Embalse La Peña", "gemelo",
         [](EditorEcoSigueCaso& t) { pPegarGemelo(t, 2, fNudoDeEtiqueta("Embalse La Peña"), "gemelo"); },
         [](EditorEcoSigueCaso&) { pRenumerarEn(kClaseEmbalses, {3, 2, 1}); }},
        {"a type-2 conduit of its name, its type changed", 1, "Canal Alto", "gemelo",
         [](EditorEcoSigueCaso&) {
             long l = 0;
             for (long i = 1; i <= gNumLineasDibujo && l == 0; ++i)
                 if (gClaseLinea[i] == 2) l = i;
             ASSERT_GT(l, 0);
             gEtiqLineaTexto[l] = "gemelo";
             pRenombrarCondu(2, gNroLineaEnClase[l], "Canal Alto");
         },
         [](EditorEcoSigueCaso&) { ASSERT_TRUE(pCambiarTipoCondu(fLineaDeEtiqueta("Canal Alto"), 3)); }},
        {"two conduits of one name, the one shown deleted", 1, "Canal Alto", "gemelo", canal,
         [](EditorEcoSigueCaso& t) { pBorrarLinea(t, "Canal Alto"); }},
        {"two conduits of one name, the other deleted", 1, "gemelo", "Canal Alto", canal,
         [](EditorEcoSigueCaso& t) { pBorrarLinea(t, "Canal Alto"); }},
        {"renamed through its dialog while hidden, another given its name", 1, "Canal Alto", "gemelo",
         [](EditorEcoSigueCaso& t) {
             const long alto = fLineaDeEtiqueta("Canal Alto");
             ASSERT_NO_FATAL_FAILURE(pPegarGemelo(t, 1, alto, "gemelo"));
             pRenombrarCondu(1, gNroLineaEnClase[alto], "Canal Norte");
         },
         [](EditorEcoSigueCaso&) {
             std::vector<std::int16_t> orden;
             for (std::int16_t k = gNumCondu1; k >= 1; --k) orden.push_back(k);
             pRenumerarEn(kClaseCondu1, orden);
         },
         true},
    };
    return filas;
}

// Two elements of one name (and the element renamed while the editor is hidden): the
// editor keeps the element it showed as the command moved it (none when it went), the
// number typed before on it; a number typed after, with Enter, lands on it, and the
// other element of the name keeps its own.
TEST_F(EditorEcoSigueCaso, DosElementosDeUnNombre) {
    for (const FilaGemelos& f : fFilasGemelos()) {
        SCOPED_TRACE(f.caso);
        ASSERT_NO_FATAL_FAILURE(pAbrir());
        if (!f.oculto) {
            ASSERT_NO_FATAL_FAILURE(f.gemelo(*this));
        }
        const ClaveElemento k0 = fClaveDibujada(f.tipo, fDibujado(f.tipo, f.mostrado));
        ASSERT_NE(k0.first, 0);
        ed->pMostrarEn("");
        QApplication::processEvents();
        const long q0 = fPosicionEnLista(k0.first, k0.second);
        for (int i = 0; i < ed->lbElementos->count(); ++i)
            if (ed->lbElementos->item(i)->data(Qt::UserRole).toLongLong() == q0) ed->lbElementos->setCurrentRow(i);
        QApplication::processEvents();
        ASSERT_EQ(ed->fElementoActual(), q0);
        pTeclear("4.25\r");
        ASSERT_EQ(gCoefEco(q0, 1, 1), 4.25);
        if (f.oculto) {
            ed->hide();
            ASSERT_NO_FATAL_FAILURE(f.gemelo(*this));
        }
        const ClaveElemento otro0 = fClaveDibujada(f.tipo, fDibujado(f.tipo, f.otro));
        ASSERT_NE(otro0.first, 0);
        const double valorOtro = gCoefEco(fPosicionEnLista(otro0.first, otro0.second), 1, 1);
        ASSERT_NE(valorOtro, 4.25);
        interaccion.pLimpiar();
        ASSERT_NO_FATAL_FAILURE(f.comando(*this));
        QApplication::processEvents();
        const long dibujado = fDibujado(f.tipo, f.mostrado);
        if (dibujado == 0) {
            EXPECT_EQ(ed->fElementoActual(), 0);
            EXPECT_TRUE(ed->tbNombreElem->text().isEmpty());
            EXPECT_TRUE(ed->MSFlexGrid1->TextMatrix(1, 1).isEmpty());
        } else {
            const ClaveElemento k1 = fClaveDibujada(f.tipo, dibujado);
            const long q1 = fPosicionEnLista(k1.first, k1.second);
            ASSERT_GT(q1, 0);
            EXPECT_EQ(ed->fElementoActual(), q1);
            EXPECT_EQ(gCoefEco(q1, 1, 1), 4.25);
            if (f.oculto) ed->pMostrarEn("");
            EXPECT_EQ(ed->tbNombreElem->text().toStdString(), gListaElementos[q1].nombre);
            EXPECT_EQ(ed->MSFlexGrid1->ValueMatrix(1, 1), 4.25);
            pTeclear("7.75\r");
            EXPECT_EQ(gCoefEco(q1, 1, 1), 7.75);
        }
        if (const long otro = fDibujado(f.tipo, f.otro); otro != 0) {
            const ClaveElemento k = fClaveDibujada(f.tipo, otro);
            EXPECT_EQ(gCoefEco(fPosicionEnLista(k.first, k.second), 1, 1), valorOtro);
        }
        interaccion.pLimpiar();
        for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::No);
        ASSERT_TRUE(e->fCerrar());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pCerrar(principal);
    }
}

// Every element of the flat list given a name of its own in its record (an intake in
// its demand and in the intake list).
void pPlantarNombres(int paso) {
    for (const tElementoLista& x : fListaDesdeRegistros()) {
        const std::string n = "p" + std::to_string(paso) + "c" + std::to_string(x.clase) + "n" + std::to_string(x.numero);
        const std::int16_t k = x.numero;
        switch (x.clase) {
            case 1: gEmbalses[k].nombre = n; break;
            case 2: gCondu1[k].nombre = n; break;
            case 3: gCondu2[k].nombre = n; break;
            case 4: gCondu3[k].nombre = n; break;
            case 5: gCondu4[k].nombre = n; break;
            case 6: gCondu5[k].nombre = n; break;
            case 7: gAportaciones[k].nombre = n; break;
            case 8: gUsos[k].nombre = n; break;
            case 9: gCentrales[k].nombre = n; break;
            case 10: gRecargas[k].nombre = n; break;
            case 11: gAcuiferos[k].nombre = n; break;
            case 12: gBombeos[k].nombre = n; break;
            case 13: gRetornos[k].nombre = n; break;
            case 15: {
                const std::int16_t d = static_cast<std::int16_t>(-k / 10), p = static_cast<std::int16_t>(-k % 10);
                gUsos[d].tomas[p].nombre = n;
                for (long t = 1; t <= gNumTomas && t <= gTomas.ultimo(); ++t)
                    if (gTomas[t].uso == d && gTomas[t].posicionEnUso == p) gTomas[t].nombre = n;
                break;
            }
            default: break;
        }
    }
    pActualizarListaElementos();
}

std::map<ClaveElemento, std::string> fNombresCaso() {
    std::map<ClaveElemento, std::string> m;
    for (const tElementoLista& x : fListaDesdeRegistros())
        if (x.clase != 0 && !x.nombre.empty()) m[{x.clase, x.numero}] = x.nombre;
    return m;
}

// Where the commands heard since it began to hear moved each element, composed from
// their accounts as a window beside the scheme reads them.
struct Seguidor : OyenteCaso {
    std::map<ClaveElemento, std::optional<ClaveElemento>> destinos;
    explicit Seguidor(const std::map<ClaveElemento, std::string>& nombres) {
        for (const auto& [k, n] : nombres) destinos[k] = k;
    }
    void pAntesDeCambiar() override {}
    void pDespuesDeCambiar() override {
        for (auto& [k, d] : destinos)
            if (d) d = fDestinoTrasCambio(*d);
    }
};

// The account of each command is what the command did, for a random walk of the
// scheme's commands (renumberings, deletions, type changes, pastes, a conversion
// refused and given back, a save that fails and gives the case back, a successful
// save, the language): before each, every element gets a name of its own in its
// record; after it, every element the accounts keep bears its name where they say,
// and the name of every element they let go is gone from the case.
TEST_F(EditorEcoSigueCaso, LaCuentaDeCadaComandoEsLoQueHizo) {
    ASSERT_NO_FATAL_FAILURE(pAbrir());
    std::mt19937 azar(20261218);
    auto al = [&azar](long n) { return n < 1 ? 0L : std::uniform_int_distribution<long>(1, n)(azar); };
    const std::vector<std::int16_t> clases = {kClaseAcuiferos, kClaseAportaciones, kClaseBombeos, kClaseCentrales,
                                              kClaseCondu1,    kClaseCondu1 + 1,   kClaseCondu1 + 2, kClaseCondu1 + 3,
                                              kClaseCondu5,    kClaseEmbalses,     kClaseRecargas,  kClaseRetornos,
                                              kClaseUsos};
    const std::vector<std::pair<const char*, std::function<void()>>> comandos = {
        {"renumbering",
         [&] {
             std::vector<std::int16_t> con;
             for (std::int16_t c : clases)
                 if (fElementosDeClase(c) >= 2) con.push_back(c);
             if (con.empty()) return;
             const std::int16_t c = con[static_cast<std::size_t>(al(static_cast<long>(con.size())) - 1)];
             const std::int16_t n = fElementosDeClase(c);
             std::vector<std::int16_t> v;
             for (std::int16_t k = 1; k <= n; ++k) v.push_back(k);
             std::shuffle(v.begin(), v.end(), azar);
             Arreglo<std::int16_t> orden(n);
             for (std::int16_t k = 1; k <= n; ++k) orden[k] = v[static_cast<std::size_t>(k - 1)];
             pRenumerarClase(c, n, orden);
         }},
        {"deletion",
         [&] {
             const std::int16_t tipo = static_cast<std::int16_t>(al(2));
             const long i = al(tipo == 1 ? gNumLineasDibujo : gNumNudosDibujo);
             if (i == 0) return;
             pSeleccionar(tipo, i);
             for (int k = 0; k < 8; ++k) interaccion.respuestas.push_back(Respuesta::Si);
             pBorrarElemento();
         }},
        {"type change",
         [&] {
             std::vector<long> lineas;
             for (long i = 1; i <= gNumLineasDibujo; ++i)
                 if (gClaseLinea[i] >= 1 && gClaseLinea[i] <= 5) lineas.push_back(i);
             if (lineas.empty()) return;
             const long l = lineas[static_cast<std::size_t>(al(static_cast<long>(lineas.size())) - 1)];
             for (int k = 0; k < 4; ++k) interaccion.respuestas.push_back(al(2) == 1 ? Respuesta::Si : Respuesta::No);
             pCambiarTipoCondu(l, static_cast<std::int16_t>(al(5)));
         }},
        {"paste",
         [&] {
             const std::int16_t tipo = static_cast<std::int16_t>(al(2));
             const long i = al(tipo == 1 ? gNumLineasDibujo : gNumNudosDibujo);
             if (i == 0) return;
             pSeleccionar(tipo, i);
             pCopiarElemento(false);
             pAceptarOCancelar();
             for (int k = 0; k < 4; ++k) interaccion.respuestas.push_back(Respuesta::Si);
             fPegarElemento(static_cast<double>(100 + al(400)), static_cast<double>(100 + al(400)));
             QApplication::processEvents();
         }},
        {"conversion refused",
         [&] {
             const fs::path opti = carpeta / ("opti" + std::to_string(al(1000000)));
             fs::create_directories(opti);
             interaccion.archivos.push_back((opti / "Cuenca.rho").string());
             for (int k = 0; k < 4; ++k) interaccion.respuestas.push_back(Respuesta::No);
             e->mnuConvertir->trigger();
         }},
        {"a save as that fails",
         [&] {
             std::ofstream(carpeta / "archivo") << "x";
             interaccion.archivos.push_back((carpeta / "archivo/Cuenca.rhs").string());
             VentanasGuardar v = fVentanasDe(*e);
             v.fDefinicionesGenerales = [] { return true; };
             fGuardarComoEsquema(v);
         }},
        {"save", [&] { fGuardarCasoEn(gArchFisico); }},
        {"language", [&] { principal->mnuHerrIdioma[static_cast<std::size_t>(al(3))]->trigger(); }},
    };
    for (int paso = 1; paso <= 60; ++paso) {
        interaccion.pLimpiar();
        pPlantarNombres(paso);
        const std::map<ClaveElemento, std::string> antes = fNombresCaso();
        Seguidor seguidor(antes);
        const auto& [nombre, hacer] = comandos[static_cast<std::size_t>(al(static_cast<long>(comandos.size())) - 1)];
        SCOPED_TRACE(std::to_string(paso) + ": " + nombre);
        hacer();
        QApplication::processEvents();
        interaccion.pLimpiar();
        const std::map<ClaveElemento, std::string> ahora = fNombresCaso();
        std::set<std::string> quedan;
        for (const auto& [k, n] : ahora) quedan.insert(n);
        for (const auto& [k, n] : antes) {
            const std::optional<ClaveElemento>& d = seguidor.destinos[k];
            if (d) {
                const auto it = ahora.find(*d);
                EXPECT_TRUE(it != ahora.end() && it->second == n) << n << " -> " << d->first << "/" << d->second;
            } else {
                EXPECT_EQ(quedan.count(n), 0u) << n << " let go";
            }
        }
    }
}

// The button of the economic editor's month named `nombre` (0: none).
int fBotonMes(frmCurvasDemanda& ed, const std::string& nombre) {
    for (int i = 1; i <= 12; ++i)
        if (ed.obMes[i]->isVisible() && ed.obMes[i]->text().toStdString() == nombre) return i;
    return 0;
}

// Both editors shown, the general definitions' first month changed (October to
// November) and accepted: each shows the periods by the names the case gives them now,
// and a coefficient and an indicator's table typed under "nov" are stored at the
// period the case calls "nov", and open again there.
TEST_F(EditorEcoSigueCaso, ElPrimerMesCambiadoRenombraLosPeriodosDeAmbosEditores) {
    ASSERT_NO_FATAL_FAILURE(pAbrir());
    ASSERT_EQ(gMesInicial, 10);
    ed->pMostrarEn("");
    ASSERT_NO_FATAL_FAILURE(pElegir("Regadío Vega Alta"));
    const long q = ed->fElementoActual();
    const ClaveElemento vega{gListaElementos[q].clase, gListaElementos[q].numero};
    if (!ed->chbExpandir->isChecked()) ed->chbExpandir->click();
    ASSERT_TRUE(ed->chbExpandir->isChecked());
    gModoDialogo = "Agregar";
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    frmIndicaAlarma& d = fFrmIndicaAlarma();
    ASSERT_TRUE(d.isVisible());
    emit d.lbElemDisp->itemDoubleClicked(d.lbElemDisp->item(0));
    d.OBmeses[1]->click();
    ASSERT_EQ(d.CBmeses->itemText(0).toStdString(), fTexto(69));  // "oct"

    pAlMostrarse([this] {
        frmGeneral& g = fFrmGeneral();
        // One year fewer, so that the inflow file still covers the period.
        g.TBnAnios->setText(QString::number(g.TBnAnios->text().toInt() - 1));
        g.LBmesIni->setCurrentIndex(10);
        g.CBaceptar->click();
        if (g.isVisible()) {
            for (const auto& m : interaccion.mostrados) ADD_FAILURE() << m.texto;
            g.CBcancelar_Click();
        }
    });
    pMostrarGeneral();
    QApplication::processEvents();
    ASSERT_EQ(gMesInicial, 11);
    const std::string nov = fTexto(70);
    ASSERT_EQ(gNombresMeses[1], nov);
    for (int m = 1; m <= gPeriodosAnio; ++m) {
        EXPECT_EQ(ed->obMes[m]->text().toStdString(), gNombresMeses[m]) << m;
        EXPECT_EQ(d.CBmeses->itemText(m - 1).toStdString(), gNombresMeses[m]) << m;
    }
    // A coefficient under "nov".
    const int boton = fBotonMes(*ed, nov);
    ASSERT_GT(boton, 0);
    ed->obMes[boton]->click();
    Grilla& g = *ed->MSFlexGrid1;
    g.setCurrentCell(1, boton);
    g.pFijarRow(1);
    g.pFijarCol(boton);
    for (QChar c : QString("3.5\r")) {
        QKeyEvent k(QEvent::KeyPress, c == u'\r' ? Qt::Key_Return : 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&g, &k);
    }
    EXPECT_EQ(gCoefEco(q, 1, 1), 3.5);
    // The indicator editor still shows the month it showed, "oct", now the last.
    EXPECT_EQ(d.CBmeses->currentText().toStdString(), fTexto(69));
    // A table under each period, from the one shown on, 250 under "nov".
    ASSERT_GE(d.CBmeses->findText(QString::fromStdString(nov)), 0);
    for (int k = 0; k < d.CBmeses->count(); ++k) {
        const int periodo = (d.CBmeses->count() - 1 + k) % d.CBmeses->count();
        d.CBmeses->setCurrentIndex(periodo);
        emit d.CBmeses->activated(periodo);
        const char* volumen = d.CBmeses->itemText(periodo).toStdString() == nov ? "250" : "100";
        for (auto [fila, col, texto] : {std::tuple{1, 1, "0"}, {1, 2, "1"}, {2, 1, volumen}, {2, 2, ".5"}})
            d.MSFlexGrid2->pFijarTextMatrix(fila, col, texto);
    }
    interaccion.pLimpiar();
    d.CBaceptar->click();
    for (const auto& m : interaccion.mostrados) ADD_FAILURE() << m.texto;
    ASSERT_FALSE(d.isVisible());
    ASSERT_EQ(gNumIndicadores, 1);
    EXPECT_EQ(gIndicadoresAlarma[1].puntosMes[1], 2);
    EXPECT_EQ(gIndicadoresAlarma[1].tablasMes[1][1][2], 250);

    // Saved at the closing, opened again.
    interaccion.pLimpiar();
    for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::Si);
    ASSERT_TRUE(e->fCerrar());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pReiniciarCaso();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    ASSERT_TRUE(fCargarEco(fRutaEnCarpeta(gCarpetaCaso, "EcuaPrecio.txt")));
    EXPECT_EQ(gMesInicial, 11);
    const long r = fPosicionEnLista(vega.first, vega.second);
    ASSERT_GT(r, 0);
    EXPECT_EQ(gCoefEco(r, 1, 1), 3.5);
    ASSERT_EQ(gNumIndicadores, 1);
    EXPECT_EQ(gIndicadoresAlarma[1].puntosMes[1], 2);
    EXPECT_EQ(gIndicadoresAlarma[1].tablasMes[1][1][2], 250);
    pReiniciarCaso();
    pCerrar(principal);
}

// The stale copies: the economic editor's class list keeps the planner's choice
// through a command and changes of language, and its calculator shows no value with
// no element shown; the indicator editor's periods, captions and headings follow the
// language.
TEST_F(EditorEcoSigueCaso, NadaViejoQuedaEnLosEditores) {
    ASSERT_NO_FATAL_FAILURE(pAbrir());
    ed->pMostrarEn("");
    ASSERT_NO_FATAL_FAILURE(pElegir("Canal Alto"));
    ASSERT_EQ(ed->CBtipoEle->currentIndex(), 0);  // "todos"
    const std::string todos = ed->CBtipoEle->currentText().toStdString();
    // A command: the list stays on "todos".
    ASSERT_NO_FATAL_FAILURE(pRenumerarEn(kClaseUsos, {3, 2, 1}));
    EXPECT_EQ(ed->CBtipoEle->currentText().toStdString(), todos);
    EXPECT_EQ(ed->tbNombreElem->text(), "Canal Alto");
    // The reservoirs chosen, then another language: the list stays on the reservoirs.
    int embalses = -1;
    for (int i = 0; i < ed->CBtipoEle->count(); ++i)
        if (fClaseDeTextoEco(ed->CBtipoEle->itemText(i).toStdString()) == 1) embalses = i;
    ASSERT_GE(embalses, 0);
    ed->CBtipoEle->setCurrentIndex(embalses);
    QApplication::processEvents();
    principal->mnuHerrIdioma[2]->trigger();
    ASSERT_EQ(gIdioma, 2);
    EXPECT_EQ(fClaseDeTextoEco(ed->CBtipoEle->currentText().toStdString()), 1);
    EXPECT_EQ(ed->CBtipoEle->currentText().toStdString(), fTexto(49));
    // An element shown with its value calculated; then no element shown.
    ASSERT_NO_FATAL_FAILURE(pElegir("Embalse La Peña"));
    ed->tbX->setText("5");
    QApplication::processEvents();
    ASSERT_TRUE(ed->lValor->text().contains(QRegularExpression("[0-9]"))) << ed->lValor->text().toStdString();
    int usos = -1;
    for (int i = 0; i < ed->CBtipoEle->count(); ++i)
        if (fClaseDeTextoEco(ed->CBtipoEle->itemText(i).toStdString()) == 8) usos = i;
    ASSERT_GE(usos, 0);
    ed->CBtipoEle->setCurrentIndex(usos);
    QApplication::processEvents();
    EXPECT_EQ(ed->fElementoActual(), 0);
    EXPECT_TRUE(ed->tbNombreElem->text().isEmpty());
    EXPECT_FALSE(ed->lValor->text().contains(QRegularExpression("[0-9]"))) << ed->lValor->text().toStdString();

    // The indicator editor shown, then the language changed under it.
    gModoDialogo = "Agregar";
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    frmIndicaAlarma& d = fFrmIndicaAlarma();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.CBmeses->itemText(0).toStdString(), gNombresMeses[1]);
    principal->mnuHerrIdioma[3]->trigger();
    ASSERT_EQ(gIdioma, 3);
    ASSERT_TRUE(d.isVisible());
    pNombresPeriodos();
    EXPECT_EQ(d.CBmeses->itemText(0).toStdString(), gNombresMeses[1]);
    EXPECT_EQ(d.CBmeses->itemText(0).toStdString(), fTexto(69));
    EXPECT_EQ(d.Ldisponibles->text().toStdString(), fSinMarcador(fTextoQt(1005)).toStdString());
    EXPECT_EQ(d.MSFlexGrid2->TextMatrix(0, 1).toStdString(), fTexto(1013));
    EXPECT_EQ(fClaseDeTextoEco(ed->CBtipoEle->currentText().toStdString()), 8);
    d.CBcancelar->click();
    gIdioma = 1;
}

// The editor alone on the demonstration case, for its own controls.
class ControlesEditorEco : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pCopiarCasoDemostracion(carpeta);
        auto r = fAbrirCaso(carpetaTexto() + "Cuenca.rhs");
        ASSERT_TRUE(r) << r.mensaje;
        gArchEcuaPrecio = carpetaTexto() + "EcuaPrecio.txt";
        esquema = new QWidget;
    }
    void TearDown() override {
        delete esquema;
        gIdioma = 1;
        PruebaVelk::TearDown();
    }
    // The editor shown on `nombre`, in per-month functions when `porMes`, month
    // `mes` chosen.
    void pMostrar(const std::string& nombre, bool porMes, int mes) {
        if (!f) f = frmCurvasDemanda::fInstancia(esquema);
        ASSERT_NE(f, nullptr);
        gIdioma = 1;
        // The functions as read, the lists on their first entries.
        f->pSalir();
        pRestaurarOri();
        f->CBtipoEle->setCurrentIndex(0);
        f->chbNoNulos->setChecked(false);
        f->pMostrarEn(nombre);
        QApplication::processEvents();
        ASSERT_EQ(f->tbNombreElem->text().toStdString(), nombre);
        if (!f->fr2->isVisible()) f->VerValores->trigger();
        ASSERT_TRUE(f->fr2->isVisible());
        if (porMes != f->chbExpandir->isChecked()) f->chbExpandir->click();
        if (porMes) f->obMes[mes]->click();
        ASSERT_EQ(f->fMesActual(), porMes ? mes : 1);
    }
    void pTeclear(int col, const QString& texto) {
        Grilla& g = *f->MSFlexGrid1;
        g.setCurrentCell(1, col);
        g.pFijarRow(1);
        g.pFijarCol(col);
        for (QChar c : texto) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&g, &k);
        }
        ASSERT_EQ(g.TextMatrix(1, col), texto);
    }
    // Every control of the window the planner can use, found by walking it: buttons,
    // boxes, options and tool bar buttons, the lists; "Salir", which drops the edits
    // with the number, aside.
    std::vector<QWidget*> fControles() {
        std::vector<QWidget*> v;
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || f->MSFlexGrid1->isAncestorOf(w)) continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w)) {
                auto* b = qobject_cast<QToolButton*>(w);
                if (b && b->defaultAction() == f->Salir) continue;
                if (b && !b->defaultAction()) continue;  // the tool bar's extension
                v.push_back(w);
            }
        }
        return v;
    }
    // Uses a control as the planner does: a click (which takes the focus from the
    // grid), another entry of a list.
    void pUsar(QWidget* w) {
        QFocusEvent fuera(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(f->MSFlexGrid1, &fuera);
        if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex((c->currentIndex() + 1) % c->count());
        else if (auto* l = qobject_cast<QListWidget*>(w))
            l->setCurrentRow((l->currentRow() + 1) % l->count());
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->click();
        }
        QApplication::processEvents();
    }
    static std::string fNombre(QWidget* w) {
        auto* b = qobject_cast<QToolButton*>(w);
        return b && b->defaultAction() ? b->defaultAction()->objectName().toStdString() : w->objectName().toStdString();
    }
    static std::vector<double> fCoeficientes(long q) {
        std::vector<double> v;
        for (long m = 1; m <= gCoefEco.meses(); ++m)
            for (long k = 1; k <= 7; ++k) v.push_back(gCoefEco(q, m, k));
        return v;
    }

    QWidget* esquema = nullptr;
    frmCurvasDemanda* f = nullptr;
};

struct Disposicion {
    const char* elemento;
    bool porMes;
    int mes;
};
const Disposicion kDisposiciones[] = {{"Canal Alto", false, 1}, {"Canal Alto", true, 3}, {"Regadío Vega Alta", false, 1}};

// Every control, a number typed and not entered: it is stored on its month of its
// element first, whatever the control then does ("Todos los meses igual al elegido"
// copies it to every month).
TEST_F(ControlesEditorEco, CadaControlTerminaElNumeroPrimero) {
    int usados = 0;
    for (const Disposicion& d : kDisposiciones) {
        ASSERT_NO_FATAL_FAILURE(pMostrar(d.elemento, d.porMes, d.mes));
        const std::vector<QWidget*> controles = fControles();
        ASSERT_GE(controles.size(), 8u);
        for (std::size_t i = 0; i < controles.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(pMostrar(d.elemento, d.porMes, d.mes));
            QWidget* w = fControles().at(i);
            SCOPED_TRACE(std::string(d.elemento) + (d.porMes ? ", per month, " : ", ") + fNombre(w));
            const long q = f->fElementoActual();
            ASSERT_GT(q, 0);
            const int col = d.porMes ? d.mes : 1;
            // A number of its own for each control ("Guardar" keeps the last one).
            const double numero = 10.25 + static_cast<double>(usados++);
            ASSERT_NE(gCoefEco(q, d.mes, 1), numero);
            ASSERT_NO_FATAL_FAILURE(pTeclear(col, QString::number(numero)));
            interaccion.pLimpiar();
            pUsar(w);
            // Whatever the control left pending ends as hiding the window ends it.
            f->pTerminarNumero();
            EXPECT_EQ(gCoefEco(q, d.mes, 1), numero);
            if (w == f->cbCopiar) {
                for (long m = 1; m <= gPeriodosAnio; ++m) EXPECT_EQ(gCoefEco(q, m, 1), numero) << m;
            }
        }
    }
}

// Every control, a number typed that the typed-number rule refuses ("12,5" in
// English): it is refused at once with its message, and the control does nothing
// more (the element, its functions, the mode, the month, the lists as they were).
TEST_F(ControlesEditorEco, UnNumeroRechazadoDetieneElControl) {
    for (const Disposicion& d : kDisposiciones) {
        ASSERT_NO_FATAL_FAILURE(pMostrar(d.elemento, d.porMes, d.mes));
        const std::size_t n = fControles().size();
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_NO_FATAL_FAILURE(pMostrar(d.elemento, d.porMes, d.mes));
            QWidget* w = fControles().at(i);
            SCOPED_TRACE(std::string(d.elemento) + (d.porMes ? ", per month, " : ", ") + fNombre(w));
            const long q = f->fElementoActual();
            const std::vector<double> antes = fCoeficientes(q);
            const int modo = gModoMesesEco[q];
            const auto estado = [this] {
                return std::vector<int>{f->isVisible(), f->chbExpandir->isChecked(), f->chbValAnuales->isChecked(),
                                        f->fMesActual(), f->CBtipoEle->currentIndex(), f->chbNoNulos->isChecked(),
                                        static_cast<int>(f->fElementoActual()), f->lbElementos->currentRow(),
                                        f->fr2->isVisible()};
            };
            const std::vector<int> estadoAntes = estado();
            const int col = d.porMes ? d.mes : 1;
            gIdioma = 2;
            ASSERT_NO_FATAL_FAILURE(pTeclear(col, "12,5"));
            interaccion.pLimpiar();
            pUsar(w);
            f->pTerminarNumero();
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
            EXPECT_EQ(estado(), estadoAntes);
            EXPECT_EQ(fCoeficientes(q), antes);
            EXPECT_EQ(gModoMesesEco[q], modo);
            gIdioma = 1;
        }
    }
}

}  // namespace
}  // namespace velk::prueba
