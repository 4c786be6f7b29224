// A number typed in the economic editor and not yet entered belongs to the element it
// was typed for: hiding the editor by any way stores it there at once (the function,
// the curve and the closing's question see it), and a command on the scheme that
// moves elements, or the case's closing, stores it there before anything moves.
// "Salir" drops it with the other edits.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <qcustomplot.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/arreglo.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/reiniciar_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/caso_demostracion.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

// Coefficient a of month 1 of each element that has a function, by name.
using Coeficientes = std::map<std::string, double>;

class NumeroTecleadoEco : public PruebaApp {
public:
    void TearDown() override {
        if (gFrmOrugc) {
            interaccion.pLimpiar();
            for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::No);
            gFrmOrugc->fCerrar();
        }
        gCarpetaModelos.clear();
        PruebaApp::TearDown();
    }

    // The demonstration case opened in the program, the editor shown on "Canal Alto"
    // with "4.56" typed into coefficient a of its month, no Enter.
    void pTeclearEnCanalAlto() {
        caso = carpeta / ("cuenca" + std::to_string(++corrida));
        e = fAbrirDemostracion(caso, principal, [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        ASSERT_NE(e, nullptr);
        interaccion.pLimpiar();
        ed = frmCurvasDemanda::fInstancia(e->fWidget());
        ASSERT_NE(ed, nullptr);
        ed->pMostrarEn("Canal Alto");
        QApplication::processEvents();
        ASSERT_EQ(ed->tbNombreElem->text(), "Canal Alto");
        canal = fPosicion("Canal Alto");
        rio = fPosicion("Río Bajo");
        ASSERT_GT(canal, 0);
        ASSERT_GT(rio, 0);
        ASSERT_EQ(gCoefEco(canal, 1, 1), 0);
        rioAntes = fFunciones(rio);
        Grilla& g = *ed->MSFlexGrid1;
        g.setCurrentCell(1, 1);
        g.pFijarRow(1);
        g.pFijarCol(1);
        for (QChar c : QString("4.56")) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&g, &k);
        }
        ASSERT_EQ(g.TextMatrix(1, 1), "4.56");
    }

    static long fPosicion(const std::string& nombre) {
        for (long q = 1; q <= gNumElemLista; ++q)
            if (gListaElementos[q].nombre == nombre) return q;
        return 0;
    }
    // Every coefficient of every month of the element at `q`.
    static std::vector<double> fFunciones(long q) {
        std::vector<double> v;
        for (long m = 1; m <= gCoefEco.meses(); ++m)
            for (long k = 1; k <= 7; ++k) v.push_back(gCoefEco(q, m, k));
        return v;
    }

    int fPreguntas() const {
        int n = 0;
        for (const auto& m : interaccion.mostrados) n += m.texto == fTexto(1747);
        return n;
    }

    // The case's closing, answering "Sí" to the functions' question (and to the
    // case's, when the case was changed too): it is asked, and the file written holds
    // a = 4.56 for "Canal Alto".
    void pCerrarGuardandoFunciones(bool casoCambiado) {
        interaccion.pLimpiar();
        if (casoCambiado) gModificado = -1;
        const int preguntas = casoCambiado ? 2 : 1;
        for (int i = 0; i < preguntas; ++i) interaccion.respuestas.push_back(Respuesta::Si);
        ASSERT_TRUE(e->fCerrar());
        EXPECT_EQ(fPreguntas(), preguntas);
        EXPECT_TRUE(interaccion.respuestas.empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pReiniciarCaso();
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
        ASSERT_TRUE(fCargarEco(fRutaEnCarpeta(gCarpetaCaso, "EcuaPrecio.txt")));
        const long q = fPosicion("Canal Alto");
        ASSERT_GT(q, 0);
        EXPECT_EQ(gCoefEco(q, 1, 1), 4.56);
        EXPECT_EQ(gCoefEco(q, 1, 2), -0.01);
        pReiniciarCaso();
    }

    fs::path caso;
    frmMain* principal = nullptr;
    frmOrugc* e = nullptr;
    frmCurvasDemanda* ed = nullptr;
    long canal = 0, rio = 0;
    std::vector<double> rioAntes;
    int corrida = 0;
};

// Every way the editor is hidden or left for another element stores the number on
// "Canal Alto" at once: its function, its equation and its curve take it, the closing
// asks about it and "Sí" writes it.
TEST_F(NumeroTecleadoEco, CadaSalidaGuardaElNumeroEnSuElemento) {
    struct Salida {
        const char* nombre;
        std::function<void(NumeroTecleadoEco&)> hacer;
        bool casoCambiado = false;
    };
    const Salida salidas[] = {
        {"Esc",
         [](NumeroTecleadoEco& t) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(t.ed->MSFlexGrid1, &esc);
             EXPECT_FALSE(t.ed->isVisible());
         }},
        {"close box",
         [](NumeroTecleadoEco& t) {
             t.ed->close();
             EXPECT_FALSE(t.ed->isVisible());
         }},
        {"scheme window focused",
         [](NumeroTecleadoEco& t) {
             t.ed->activateWindow();
             QApplication::processEvents();
             ASSERT_TRUE(t.ed->isActiveWindow());
             t.principal->activateWindow();
             QApplication::processEvents();
             ASSERT_FALSE(t.ed->isActiveWindow());
         }},
        {"another element chosen in the list",
         [](NumeroTecleadoEco& t) {
             QListWidget* l = t.ed->lbElementos;
             l->clearSelection();
             for (int i = 0; i < l->count(); ++i)
                 if (l->item(i)->text() == "Río Bajo") l->setCurrentRow(i);
             EXPECT_EQ(t.ed->tbNombreElem->text(), "Río Bajo");
         }},
        {"another element chosen on the scheme",
         [](NumeroTecleadoEco& t) {
             pSeleccionar(1, fLineaDeEtiqueta("Río Bajo"));
             t.e->mnuPropEco[1]->trigger();
             EXPECT_EQ(t.ed->tbNombreElem->text(), "Río Bajo");
         }},
        {"case closed", {}},
        {"case closed, the case changed too", {}, true},
    };
    for (const Salida& s : salidas) {
        SCOPED_TRACE(s.nombre);
        ASSERT_NO_FATAL_FAILURE(pTeclearEnCanalAlto());
        if (s.hacer) {
            ASSERT_NO_FATAL_FAILURE(s.hacer(*this));
            QApplication::processEvents();
            EXPECT_EQ(gCoefEco(canal, 1, 1), 4.56);
            EXPECT_EQ(fFunciones(rio), rioAntes);
            EXPECT_TRUE(fHayCambiosEco());
            if (ed->tbNombreElem->text() == "Canal Alto") {
                const QString ecuacion = ed->Label1->text();
                EXPECT_TRUE(ecuacion.contains("4.56") || ecuacion.contains("4,56")) << ecuacion.toStdString();
                ASSERT_GT(ed->MSChart2->graphCount(), 0);
                ASSERT_FALSE(ed->MSChart2->graph(0)->data()->isEmpty());
                EXPECT_EQ(ed->MSChart2->graph(0)->data()->constBegin()->value, 4.56);
            }
        }
        ASSERT_NO_FATAL_FAILURE(pCerrarGuardandoFunciones(s.casoCambiado));
        pCerrar(principal);
    }
}

// The editor hidden with Esc (or left shown), then a command on the scheme moves
// "Canal Alto" or removes it, or adds an element: the number typed for it is never stored under "Río
// Bajo", which took its number or its place; "Canal Alto" keeps it while it exists.
TEST_F(NumeroTecleadoEco, UnComandoDelEsquemaNoLlevaElNumeroAOtroElemento) {
    struct Comando {
        const char* nombre;
        std::function<void(NumeroTecleadoEco&)> hacer;
        bool quitado;  // "Canal Alto" is gone
    };
    const Comando comandos[] = {
        {"renumbering",
         [](NumeroTecleadoEco&) {
             Arreglo<std::int16_t> orden(2);
             orden[1] = 2;
             orden[2] = 1;
             ASSERT_TRUE(pRenumerarClase(kClaseCondu1, 2, orden));
         },
         false},
        {"type change",
         [](NumeroTecleadoEco&) { ASSERT_TRUE(pCambiarTipoCondu(fLineaDeEtiqueta("Canal Alto"), 3)); }, false},
        {"deletion",
         [this](NumeroTecleadoEco& t) {
             pSeleccionar(1, fLineaDeEtiqueta("Canal Alto"));
             interaccion.respuestas.push_back(Respuesta::Si);
             t.e->mnuEditarBorrar->trigger();
             ASSERT_EQ(fLineaDeEtiqueta("Canal Alto"), 0);
         },
         true},
        {"paste of a copy of Río Bajo",
         [](NumeroTecleadoEco&) {
             pSeleccionar(1, fLineaDeEtiqueta("Río Bajo"));
             pCopiarElemento(false);
             // The pasted conduit's dialog, accepted as it opens.
             pAlMostrarse([] {
                 QWidget* d = QApplication::activeModalWidget();
                 ASSERT_NE(d, nullptr);
                 d->findChild<QPushButton*>("CBaceptar")->click();
             });
             ASSERT_NE(fPegarElemento(300, 300), 0);
         },
         false},
    };
    for (const bool oculto : {true, false})
        for (const Comando& c : comandos) {
            SCOPED_TRACE(std::string(c.nombre) + (oculto ? ", editor hidden" : ", editor shown"));
            ASSERT_NO_FATAL_FAILURE(pTeclearEnCanalAlto());
            if (oculto) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(ed->MSFlexGrid1, &esc);
                ASSERT_FALSE(ed->isVisible());
            }
            interaccion.pLimpiar();
            ASSERT_NO_FATAL_FAILURE(c.hacer(*this));
            // The editor shown again (or still shown), and a click on another cell.
            ed->pMostrarEn("");
            Grilla& g = *ed->MSFlexGrid1;
            g.setCurrentCell(2, 1);
            QApplication::processEvents();
            const long q = fPosicion("Río Bajo");
            ASSERT_GT(q, 0);
            EXPECT_EQ(fFunciones(q), rioAntes);
            const long a = fPosicion("Canal Alto");
            if (c.quitado) EXPECT_EQ(a, 0);
            else {
                ASSERT_GT(a, 0);
                EXPECT_EQ(gCoefEco(a, 1, 1), 4.56);
            }
            interaccion.pLimpiar();
            for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::No);
            ASSERT_TRUE(e->fCerrar());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            pCerrar(principal);
        }
}

// "Salir" drops the number being typed with the other edits: nothing is asked at the
// closing and the file keeps its value.
TEST_F(NumeroTecleadoEco, SalirDejaElNumero) {
    ASSERT_NO_FATAL_FAILURE(pTeclearEnCanalAlto());
    ed->Salir->trigger();
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(gCoefEco(canal, 1, 1), 0);
    EXPECT_FALSE(fHayCambiosEco());
    interaccion.pLimpiar();
    ASSERT_TRUE(e->fCerrar());
    EXPECT_EQ(fPreguntas(), 0);
}

}  // namespace
}  // namespace velk::prueba
