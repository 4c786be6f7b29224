// One walk over every command of the scheme window (its menus, pop-ups and the main
// tool bar, found by walking them), the general definitions, each element dialog's
// "Aceptar" with a rename or a type change, the conversion in both outcomes and the
// language, with a window open beside the scheme: the economic properties editor on a
// demand, or the restriction indicator editor shown without modality on a reservoir.
// Each run is with or without a number being typed when the command comes, and with
// or without a second element of the same name (a pasted copy accepted as it is).
// Each element carries a datum of its own the walk plants (never its name), so that
// the element a number lands on is known whatever its name or place. What is stored,
// saved and opened again is what the window showed, for the element and the calendar
// period it showed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/dibujo.h"
#include "core/case/indicadores.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/embalse.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/elementos.h"
#include "core/scheme/modos.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/reiniciar_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/nodes/frmIndicaAlarma.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "gui/scheme/edicion_esquema.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/frmRenumerar.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/caso_demostracion.h"
#include "support/fixture.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

enum class Ventana { Eco, Indicador };

// An element dialog's name typed anew, as the planner types it: into the name box of
// a new element, or the name list of an existing one. False when it has neither.
bool pRenombrar(QWidget* d, const QString& nombre) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    if (auto* t = d->findChild<QLineEdit*>("TBnombre"); t && t->isVisible()) {
        QApplication::sendEvent(t, &k);
        t->setText(nombre);
        return true;
    }
    if (auto* c = d->findChild<QComboBox*>("CBnombre"); c && c->isVisible()) {
        QApplication::sendEvent(c, &k);
        c->setEditText(nombre);
        return true;
    }
    return false;
}

const char* fNombreVentana(Ventana v) { return v == Ventana::Eco ? "frmCurvasDemanda" : "frmIndicaAlarma"; }

// Where a command is found and how it runs.
enum class Origen {
    Accion,       // a QAction of the scheme window's menus and pop-ups or the main tool bar
    Opcion,       // an option of the main tool bar (the action mode, the case type)
    Dialogo,      // an element's dialog through "Editar elem.", accepted with a change
    Conversion,   // "Convertir", in one outcome
};

struct Comando {
    Origen origen;
    std::string nombre;      // object name of the action or option
    std::int16_t tipo = 0;   // Dialogo: 2 node, 1 line
    std::int16_t clase = 0;  // Dialogo: the drawn class
    bool cambiarTipo = false;  // Dialogo: a type change in place of a rename
    bool aceptada = true;      // Conversion: the outcome
    std::string fTexto() const {
        switch (origen) {
            case Origen::Accion: return nombre;
            case Origen::Opcion: return "option " + nombre;
            case Origen::Dialogo:
                return std::string(tipo == 2 ? "node" : "line") + " dialog of class " + std::to_string(clase) +
                       (cambiarTipo ? ", type changed" : ", renamed");
            case Origen::Conversion: return std::string("mnuConvertir, ") + (aceptada ? "converted" : "refused");
        }
        return nombre;
    }
};

// A number the window took: on the element that carries `dato`, at calendar month
// `mesCalendario`, in row `fila` (eco: coefficient; indicator: point) of its table.
struct Esperado {
    double dato;
    int mesCalendario;
    int fila;
    double valor;
    std::string que;
};

// The calendar month (1..12) whose name is `nombre` among the case's period names now;
// 0 when the case has no period of that name.
int fMesCalendario(const QString& nombre) {
    for (long m = 1; m <= gPeriodosAnio && m <= gNombresMesesCalendario.ultimo(); ++m)
        if (QString::fromStdString(gNombresMesesCalendario[m]) == nombre.trimmed()) return static_cast<int>(m);
    return 0;
}
// The case's period (hydrological order) of calendar month `c`.
int fPeriodoDe(int c) { return ((c - gMesInicial + 12) % 12) + 1; }

// Counts the notices of commands that changed the case, as a window beside the scheme
// hears them.
struct Contador : OyenteCaso {
    int comandos = 0;
    void pAntesDeCambiar() override {}
    void pDespuesDeCambiar() override { ++comandos; }
};

// What a command may change that the walk can see at a glance: the first month, the
// language, the mode and the elements with their names and places.
std::string fHuella() {
    std::ostringstream o;
    o << gMesInicial << " " << gIdioma << " " << gModo << " " << gNumNudosDibujo << " " << gNumLineasDibujo;
    for (long q = 1; q <= gNumElemLista; ++q)
        o << "|" << gListaElementos[q].nombre << "/" << gListaElementos[q].clase << "/" << gListaElementos[q].numero;
    return o.str();
}

class PaseoVentanasAbiertas : public PruebaApp {
public:
    using PruebaApp::interaccion;

protected:
    void SetUp() override {
        PruebaApp::SetUp();
        gMostrarMenuEmergente = [](QMenu*) -> QAction* { return nullptr; };
    }
    void TearDown() override {
        pTerminarSesion(false, true);
        gMostrarMenuEmergente = nullptr;
        gCarpetaModelos.clear();
        frmOrugc::ganchos = {};
        PruebaApp::TearDown();
    }

    // ---------------------------------------------------------------- the session

    // The demonstration case opened in the program (for a refused conversion with a
    // type-2 conduit beside "Canal Alto", which the converted case's design check
    // refuses), the window's functions loaded.
    void pAbrir(bool conduDoble) {
        caso = carpeta / ("cuenca" + std::to_string(++corrida));
        pCopiarCasoDemostracion(caso);
        if (!principal) {
            principal = fIniciar("", [](frmMain& m) {
                pConectarShell(m);
                pConectarArchivoEsquema();
            });
            originales = frmOrugc::ganchos;
        }
        // The commands that show a window on an element of their choosing are known
        // by the window's own entry.
        frmOrugc::ganchos.pMostrarPropEco = [this](const std::string& elegido) {
            ecoMostradoEn = elegido;
            if (originales.pMostrarPropEco) originales.pMostrarPropEco(elegido);
        };
        frmOrugc::ganchos.pMostrarIndicaAlarma = [this] {
            indicadorMostrado = true;
            if (originales.pMostrarIndicaAlarma) originales.pMostrarIndicaAlarma();
        };
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal = [this] {
            indicadorMostrado = true;
            if (originales.pMostrarIndicaAlarmaNoModal) originales.pMostrarIndicaAlarmaNoModal();
        };
        interaccion.pLimpiar();
        interaccion.archivos.push_back((caso / "Cuenca.rhs").string());
        principal->mnuArchAbrir->trigger();
        e = dynamic_cast<frmOrugc*>(gFrmOrugc);
        std::string dichos;
        for (const auto& m : interaccion.mostrados) dichos += " [" + m.texto + "]";
        ASSERT_NE(e, nullptr) << "the case did not open:" << dichos;
        if (conduDoble) {
            DialogoDePrueba sinDialogo(1, 2, 0, [](ElementoNuevo& n) {
                pEscribirRegistroNuevo(n);
                return true;
            });
            ASSERT_EQ(fTrazarLineaPrueba(fNudoDeEtiqueta("Embalse La Peña"), fNudoDeEtiqueta("Confluencia"), 2),
                      ResultadoLinea::Completada);
        }
        interaccion.pLimpiar();
    }
    // The case closed (saved when `guardar`), then the program: each session starts
    // the program anew, as the element dialogs are made for the scheme window of the
    // case.
    void pTerminarSesion(bool guardar, bool salir = true) {
        if (!principal) {
            // The program ended by the command ("Salir" ends it without the
            // close-window reset): the next session starts as the program does.
            if (e) delete e.data();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            gFrmOrugc = nullptr;
            gNumDocumentos = 0;
            pReiniciarCaso();
            e = nullptr;
            return;
        }
        if (gFrmOrugc) {
            interaccion.pLimpiar();
            for (int i = 0; i < 4; ++i) interaccion.respuestas.push_back(guardar ? Respuesta::Si : Respuesta::No);
            if (!gFrmOrugc->fCerrar()) salir = true;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        interaccion.pLimpiar();
        e = nullptr;
        if (!salir && !gFrmOrugc) return;
        QPointer<frmMain> p(principal);
        principal->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (p) delete p.data();
        principal = nullptr;
        gFrmOrugc = nullptr;
        gNumDocumentos = 0;
        pReiniciarCaso();
    }

    // A copy of drawn node `nudo` pasted and its dialog accepted under the node's own
    // name: the copy's drawn index.
    long fPegarCopia(long nudo) {
        pSeleccionar(2, nudo);
        pCopiarElemento(false);
        const QString nombre = QString::fromStdString(gEtiqNudoTexto[nudo]);
        pAlMostrarse([nombre] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) return;
            pRenombrar(d, nombre);
            if (auto* b = d->findChild<QPushButton*>("CBaceptar")) b->click();
        });
        return fPegarElemento(300, 300);
    }

    // ---------------------------------------------------------------- the windows

    static constexpr const char* kDemanda = "Regadío Los Llanos";
    static constexpr const char* kEmbalse = "Embalse La Peña";

    frmCurvasDemanda* fEco() { return frmCurvasDemanda::fInstancia(e->fWidget()); }
    static frmIndicaAlarma& fInd() { return fFrmIndicaAlarma(); }

    // The element's datum: eco, coefficient g of every month of its functions; the
    // indicator's reservoirs, their initial volume.
    static double fDatoEco(long q) { return q >= 1 && q <= gCoefEco.elementos() ? gCoefEco(q, 1, 7) : -1; }
    static long fPosicionDeDato(double dato) {
        for (long q = 1; q <= gNumElemLista && q <= gCoefEco.elementos(); ++q)
            if (fDatoEco(q) == dato) return q;
        return 0;
    }
    // A reservoir's datum is where its node is drawn (its x), which no dialog shows
    // and which a copy pasted elsewhere does not share.
    static long fNudoDeEmbalse(std::int16_t k) { return k >= 1 ? fDibujadoDeElemento(2, 10, fRedDeEmbalse(k)) : 0; }
    static double fDatoEmbalse(std::int16_t k) {
        const long n = fNudoDeEmbalse(k);
        return n >= 1 ? gCoordNudos(1, n) : -1;
    }
    static std::int16_t fEmbalseDeDato(double dato) {
        for (std::int16_t k = 1; k <= gNumEmbalses; ++k)
            if (fDatoEmbalse(k) == dato) return k;
        return 0;
    }
    // The drawn node of the element with the datum.
    long fNudoDeDato(Ventana v, double dato) const {
        if (v == Ventana::Indicador) return fNudoDeEmbalse(fEmbalseDeDato(dato));
        const long q = fPosicionDeDato(dato);
        if (q == 0) return 0;
        if (tipoObjetivo == 1) {
            // A conduit of type t: flat list class t + 1, drawn line class t.
            for (long l = 1; l <= gNumLineasDibujo; ++l)
                if (gClaseLinea[l] == gListaElementos[q].clase - 1 && fNumeroRegistro(1, l) == gListaElementos[q].numero)
                    return l;
            return 0;
        }
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (gClaseNudo[i] == claseDemanda && fNumeroRegistro(2, i) == gListaElementos[q].numero) return i;
        return 0;
    }
    // The element with the datum, by the window's kind, as the window names it.
    static std::string fNombreDeDato(Ventana v, double dato) {
        if (v == Ventana::Eco) {
            const long q = fPosicionDeDato(dato);
            return q ? gListaElementos[q].nombre : std::string();
        }
        const std::int16_t k = fEmbalseDeDato(dato);
        return k ? gEmbalses[k].nombre : std::string();
    }

    // Plants the data: the element shown first (1) and its twin (2) of the same name,
    // in place before the twin is pasted; for eco also its functions per month.
    void pPlantarOriginal(Ventana v) {
        if (v == Ventana::Eco) {
            ASSERT_NE(fEco(), nullptr);
            const long q = [this] {
                for (long i = 1; i <= gNumElemLista; ++i)
                    if (gListaElementos[i].nombre == objetivo && gListaElementos[i].clase == (tipoObjetivo == 2 ? 8 : 2))
                        return i;
                return 0L;
            }();
            ASSERT_GT(q, 0);
            datoOriginal = 11;
            pPlantarEco(q, datoOriginal);
            claseDemanda = gClaseNudo[fNudoDeEtiqueta(kDemanda)];
        } else {
            const long n = fNudoDeEtiqueta(objetivo);
            ASSERT_GT(n, 0);
            datoOriginal = gCoordNudos(1, n);
        }
    }
    static void pPlantarEco(long q, double dato) {
        for (long m = 1; m <= gCoefEco.meses(); ++m) gCoefEco(q, m, 7) = dato;
        gModoMesesEco[q] = 1;
    }
    void pPlantarGemelo(Ventana v, long copia) {
        ASSERT_GT(copia, 0);
        if (v == Ventana::Eco) {
            long q = 0;
            for (long i = 1; i <= gNumElemLista && i <= gCoefEco.elementos(); ++i)
                if (gListaElementos[i].nombre == objetivo && fDatoEco(i) != datoOriginal)
                    q = i;
            std::string l;
            for (long i = 1; i <= gNumElemLista; ++i)
                l += gListaElementos[i].nombre + "/" + std::to_string(gListaElementos[i].clase) + "/" + std::to_string(i <= gCoefEco.elementos() ? fDatoEco(i) : -9) + "; ";
            ASSERT_GT(q, 0) << "the twin is not in the functions' list: " << l;
            datoGemelo = 12;
            pPlantarEco(q, datoGemelo);
        } else {
            datoGemelo = gCoordNudos(1, copia);
            ASSERT_NE(datoGemelo, datoOriginal) << "the copy drawn where the reservoir is";
        }
    }

    // The window shown on the element with `dato`, at period `periodo` (its column in
    // the eco grid, its entry of the indicator's period list). Answers the name of the
    // period shown.
    QString fMostrar(Ventana v, double dato, int periodo) {
        if (v == Ventana::Eco) {
            frmCurvasDemanda* ed = fEco();
            EXPECT_NE(ed, nullptr);
            if (!ed) return {};
            ed->pMostrarEn("");
            QApplication::processEvents();
            const long q = fPosicionDeDato(dato);
            QListWidget* l = ed->lbElementos;
            for (int i = 0; i < l->count() && ed->fElementoActual() != q; ++i)
                if (l->item(i)->text().toStdString() == objetivo) {
                    l->clearSelection();
                    l->setCurrentRow(i);
                    QApplication::processEvents();
                }
            EXPECT_EQ(ed->fElementoActual(), q) << "the demand is not in the editor's list";
            if (!ed->fr2->isVisible()) ed->VerValores->trigger();
            EXPECT_TRUE(ed->chbExpandir->isChecked());
            ed->obMes[periodo]->click();
            QApplication::processEvents();
            return ed->MSFlexGrid1->TextMatrix(0, periodo);
        }
        // An indicator on the reservoir, made in the editor: (0, 1) (100, 0.5); then
        // one table per period.
        const std::int16_t k = fEmbalseDeDato(dato);
        frmIndicaAlarma& d = fInd();
        gModoDialogo = "Agregar";
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        EXPECT_EQ(d.lbElemDisp->count(), gNumEmbalses);
        if (k < 1 || k > d.lbElemDisp->count()) return {};
        emit d.lbElemDisp->itemDoubleClicked(d.lbElemDisp->item(k - 1));
        for (auto [fila, col, texto] : {std::tuple{1, 1, "0"}, {1, 2, "1"}, {2, 1, "100"}, {2, 2, ".5"}})
            d.MSFlexGrid2->pFijarTextMatrix(fila, col, texto);
        d.CBaceptar->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(gNumIndicadores, 1);
        if (gNumIndicadores != 1) return {};
        tIndicadorAlarma& ind = gIndicadoresAlarma[1];
        EXPECT_EQ(ind.numEmbalses, 1);
        EXPECT_EQ(ind.embalses[1], k);
        ind.puntosComun = 0;
        for (int m = 1; m <= gPeriodosAnio; ++m) {
            ind.puntosMes[m] = 2;
            ind.tablasMes[1][m][1] = 0;
            ind.tablasMes[2][m][1] = 1;
            ind.tablasMes[1][m][2] = 100;
            ind.tablasMes[2][m][2] = 0.5;
        }
        gModificado = -1;
        gModoDialogo = "Mostrar";
        gIndiceElemDialogo = 0;
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.OBmeses[1]->isChecked());
        d.CBmeses->setCurrentIndex(periodo - 1);
        emit d.CBmeses->activated(periodo - 1);
        QApplication::processEvents();
        return d.CBmeses->currentText();
    }

    // Types `texto` into the shown table's row `fila` at the period shown, with Enter
    // when `entrar`.
    void pTeclear(Ventana v, int fila, int periodo, const QString& texto, bool entrar) {
        if (v == Ventana::Eco) {
            Grilla& g = *fEco()->MSFlexGrid1;
            g.setCurrentCell(fila, periodo);
            g.pFijarRow(fila);
            g.pFijarCol(periodo);
            for (QChar c : texto) {
                QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(&g, &k);
            }
            if (entrar) {
                QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"));
                QApplication::sendEvent(&g, &k);
            }
            return;
        }
        Grilla& g = *fInd().MSFlexGrid2;
        g.setFocus();
        g.setCurrentCell(fila, 2);
        pTeclas(&g, texto);
        if (entrar) fInd().CBaceptar->click();
    }
    bool fVisible(Ventana v) {
        if (v == Ventana::Eco) return frmCurvasDemanda::fActual() && frmCurvasDemanda::fActual()->isVisible();
        return gFrmOrugc && fInd().isVisible();
    }
    // The element the window shows now (its datum; 0 none) and the name it shows.
    std::pair<double, std::string> fMostrado(Ventana v) {
        if (v == Ventana::Eco) {
            frmCurvasDemanda* ed = frmCurvasDemanda::fActual();
            if (!ed || ed->fElementoActual() < 1) return {0, {}};
            return {fDatoEco(ed->fElementoActual()), ed->tbNombreElem->text().toStdString()};
        }
        frmIndicaAlarma& d = fInd();
        if (d.lbElemSelec->count() != 1) return {0, {}};
        // The list names the reservoir: the datum of the indicator's reservoir.
        const std::string nombre = d.lbElemSelec->item(0)->text().toStdString();
        return {-1, nombre};
    }
    // The period the window shows now (its name).
    QString fPeriodoMostrado(Ventana v, int periodo) {
        if (v == Ventana::Eco) return fEco()->MSFlexGrid1->TextMatrix(0, periodo);
        return fInd().CBmeses->currentText();
    }

    // Where a number is stored now: the value at (element with `dato`, calendar
    // month, row); nullopt when the element is gone.
    std::optional<double> fGuardado(Ventana v, const Esperado& x) {
        const int m = fPeriodoDe(x.mesCalendario);
        if (v == Ventana::Eco) {
            const long q = fPosicionDeDato(x.dato);
            if (q == 0) return std::nullopt;
            return gCoefEco(q, m, x.fila);
        }
        const std::int16_t k = fEmbalseDeDato(x.dato);
        if (k == 0) return std::nullopt;
        for (std::int16_t i = 1; i <= gNumIndicadores; ++i) {
            const tIndicadorAlarma& ind = gIndicadoresAlarma[i];
            if (ind.numEmbalses >= 1 && ind.embalses[1] == k && ind.puntosComun == 0) return ind.tablasMes[2][m][x.fila];
        }
        return std::nullopt;
    }
    // Every place a number could land on another element or period: the cells of
    // row `fila` other than (dato, month) holding `valor`.
    std::vector<std::string> fEnOtroSitio(Ventana v, const Esperado& x) {
        std::vector<std::string> r;
        const int m0 = fPeriodoDe(x.mesCalendario);
        if (v == Ventana::Eco) {
            for (long q = 1; q <= gNumElemLista && q <= gCoefEco.elementos(); ++q)
                for (long m = 1; m <= gCoefEco.meses(); ++m)
                    if (gCoefEco(q, m, x.fila) == x.valor && !(fDatoEco(q) == x.dato && m == m0))
                        r.push_back(gListaElementos[q].nombre + " (datum " + std::to_string(fDatoEco(q)) + ") period " +
                                    std::to_string(m));
            return r;
        }
        for (std::int16_t i = 1; i <= gNumIndicadores; ++i) {
            const tIndicadorAlarma& ind = gIndicadoresAlarma[i];
            const double dato = ind.numEmbalses >= 1 ? fDatoEmbalse(ind.embalses[1]) : -1;
            for (long m = 1; m <= gPeriodosAnio; ++m)
                if (ind.puntosComun == 0 && ind.tablasMes[2][m][x.fila] == x.valor && !(dato == x.dato && m == m0))
                    r.push_back("indicator " + std::to_string(i) + " on the reservoir of datum " + std::to_string(dato) +
                                " period " + std::to_string(m));
        }
        return r;
    }

    // ---------------------------------------------------------------- the commands

    // Every action of the scheme window's menus and pop-ups and of the main tool bar,
    // and the tool bar's options, by object name.
    static std::vector<Comando> fComandosDeVentana(frmOrugc& v, frmMain& m) {
        std::vector<Comando> r;
        std::set<std::string> vistos;
        std::function<void(QMenu*)> menu = [&](QMenu* mnu) {
            for (QAction* a : mnu->actions()) {
                if (a->menu()) {
                    menu(a->menu());
                    continue;
                }
                if (a->isSeparator() || a->objectName().isEmpty()) continue;
                if (vistos.insert(a->objectName().toStdString()).second)
                    r.push_back({Origen::Accion, a->objectName().toStdString()});
            }
        };
        for (QAction* a : v.barraMenus->actions())
            if (a->menu()) menu(a->menu());
        for (QMenu* mnu : v.findChildren<QMenu*>()) menu(mnu);
        for (QAction* a : m.Toolbar1->actions()) {
            if (a->isSeparator() || a->objectName().isEmpty() || !a->data().isValid()) continue;
            if (vistos.insert(a->objectName().toStdString()).second)
                r.push_back({Origen::Accion, a->objectName().toStdString()});
        }
        for (QRadioButton* b : m.Toolbar1->findChildren<QRadioButton*>())
            if (!b->objectName().isEmpty() && vistos.insert("option " + b->objectName().toStdString()).second)
                r.push_back({Origen::Opcion, b->objectName().toStdString()});
        return r;
    }
    static QAction* fAccion(frmOrugc& v, frmMain& m, const std::string& nombre) {
        const QString n = QString::fromStdString(nombre);
        for (QAction* a : v.findChildren<QAction*>(n)) return a;
        for (QAction* a : m.Toolbar1->actions())
            if (a->objectName() == n) return a;
        for (QMenu* mnu : m.findChildren<QMenu*>())
            for (QAction* a : mnu->actions())
                if (a->objectName() == n) return a;
        return nullptr;
    }
    // Every element dialog: the first drawn element of each class (node and line), by
    // the dialog "Editar elem." opens; renamed, and for the node dialog its drawing
    // type changed too.
    static std::vector<Comando> fComandosDeDialogos() {
        std::vector<Comando> r;
        std::set<std::pair<int, int>> clases;
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (clases.insert({2, gClaseNudo[i]}).second) r.push_back({Origen::Dialogo, "", 2, gClaseNudo[i]});
        for (long i = 1; i <= gNumLineasDibujo; ++i)
            if (clases.insert({1, gClaseLinea[i]}).second) r.push_back({Origen::Dialogo, "", 1, gClaseLinea[i]});
        const std::size_t n = r.size();
        for (std::size_t i = 0; i < n; ++i)
            if (r[i].tipo == 2) {
                Comando c = r[i];
                c.cambiarTipo = true;
                r.push_back(c);
            }
        return r;
    }

    // Answers each modal dialog the command shows, as the planner would to make the
    // command do its work: the general definitions' first month moved on one month;
    // the renumbering of the class of `claseRenumerar` in reverse order; an element
    // dialog renamed (or its drawing type changed) when `cambioDialogo`; every other
    // dialog accepted (or closed when it cannot be).
    struct Conductor {
        QTimer reloj;
        QPointer<QWidget> atendido;
        std::vector<std::string> vistos;
        std::int16_t claseRenumerar = 0;
        int cambioDialogo = 0;  // 0 none, 1 rename, 2 drawing type
        std::string nuevoNombre;
        Conductor() {
            reloj.setInterval(0);
            QObject::connect(&reloj, &QTimer::timeout, [this] { pAtender(); });
        }
        void pAtender() {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || (w == atendido && w->isVisible())) return;
            atendido = w;
            const std::string nombre = w->objectName().toStdString();
            vistos.push_back(nombre);
            if (auto* r = qobject_cast<frmReordenarElem*>(w)) {
                for (int i = 0; i < r->CBtipoEle->count(); ++i)
                    if (r->CBtipoEle->itemData(i).toInt() == claseRenumerar) r->CBtipoEle->setCurrentIndex(i);
                r->CBtipoEle_Click();
                r->OBeleOrden0->click();
                while (r->CBele0->count() > 0) {
                    r->CBele0->clearSelection();
                    r->CBele0->item(r->CBele0->count() - 1)->setSelected(true);
                    r->cbElegir[0]->click();
                }
            } else if (nombre == "frmGeneral") {
                if (auto* c = w->findChild<QComboBox*>("LBmesIni")) c->setCurrentIndex((c->currentIndex() + 1) % c->count());
                // One year less, which the inflow series still cover from the new month.
                if (auto* t = w->findChild<QLineEdit*>("TBnAnios"); t && t->text().toInt() > 1)
                    t->setText(QString::number(t->text().toInt() - 1));
            } else if (cambioDialogo != 0) {
                if (cambioDialogo == 1) {
                    pRenombrar(w, QString::fromStdString(nuevoNombre));
                } else if (cambioDialogo == 2) {
                    // Another drawing type: the first option not chosen.
                    for (QRadioButton* b : w->findChildren<QRadioButton*>())
                        if (b->objectName().startsWith("OBazud") && b->isVisible() && b->isEnabled() && !b->isChecked()) {
                            b->click();
                            break;
                        }
                }
                cambioDialogo = 0;
            }
            auto* aceptar = w->findChild<QPushButton*>("CBaceptar");
            if (aceptar && aceptar->isVisible() && aceptar->isEnabled()) aceptar->click();
            QCoreApplication::processEvents();
            if (w->isVisible() && QApplication::activeModalWidget() == w) {
                if (auto* cancelar = w->findChild<QPushButton*>("CBcancelar")) cancelar->click();
                else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                else w->close();
            }
        }
    };

    // Runs command `c` with the window's element selected (`sel`, a drawn node) and
    // copied, the pointer's last press on free ground, a modal dialog answered by the
    // conductor; a drawing command then places its node or line by presses on the
    // canvas. Answers false when the command cannot be found.
    bool fCorrerComando(const Comando& c, Ventana v, long sel, Conductor& conductor) {
        // The last press on free ground (where a paste goes), then the selection and
        // its copy.
        e->Picture1_MouseDown(Qt::RightButton, Qt::RightButton, 300, 300);
        e->Picture1_MouseUp(Qt::RightButton, Qt::NoButton, 300, 300);
        const std::int16_t tipoSel = v == Ventana::Eco ? tipoObjetivo : std::int16_t{2};
        pSeleccionar(tipoSel, sel);
        pCopiarElemento(false);
        e->mnuFunPegar->setEnabled(true);
        if (c.nombre.rfind("mnuFunCambiarCondu", 0) == 0 && tipoSel != 1) pSeleccionar(1, fLineaDeEtiqueta("Canal Alto"));
        conductor.claseRenumerar = v == Ventana::Eco ? kClaseUsos : kClaseEmbalses;
        conductor.reloj.start();
        bool hallado = true;
        switch (c.origen) {
            case Origen::Accion: {
                QAction* a = fAccion(*e, *principal, c.nombre);
                if (!a) {
                    hallado = false;
                    break;
                }
                a->trigger();
                break;
            }
            case Origen::Opcion: {
                auto* b = principal->Toolbar1->findChild<QRadioButton*>(QString::fromStdString(c.nombre));
                if (!b) {
                    hallado = false;
                    break;
                }
                b->click();
                break;
            }
            case Origen::Dialogo: {
                long i = 0;
                if (c.tipo == tipoSel && c.clase == (tipoSel == 2 ? gClaseNudo[sel] : gClaseLinea[sel])) i = sel;
                for (long k = 1; i == 0 && k <= (c.tipo == 2 ? gNumNudosDibujo : gNumLineasDibujo); ++k)
                    if ((c.tipo == 2 ? gClaseNudo[k] : gClaseLinea[k]) == c.clase) i = k;
                if (i == 0) {
                    hallado = false;
                    break;
                }
                pSeleccionar(c.tipo, i);
                conductor.cambioDialogo = c.cambiarTipo ? 2 : 1;
                conductor.nuevoNombre = (c.tipo == 2 ? gEtiqNudoTexto[i] : gEtiqLineaTexto[i]) + " Nuevo";
                e->mnuFunEditar->trigger();
                break;
            }
            case Origen::Conversion: {
                fs::create_directories(carpeta / ("opti" + std::to_string(corrida)));
                interaccion.archivos.push_back((carpeta / ("opti" + std::to_string(corrida)) / "Cuenca.rho").string());
                e->mnuConvertir->trigger();
                break;
            }
        }
        QApplication::processEvents();
        // A drawing command: a node placed on free ground, or a line from the selected
        // node to the nearest other node.
        if (e && gFrmOrugc == e.data() && e->fAccion() == kAccionNudos) {
            e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, 250, 250);
            e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, 250, 250);
        } else if (e && gFrmOrugc == e.data() && e->fAccion() == kAccionLineas && tipoSel == 2) {
            long otro = 0;
            double mejor = 1e300;
            for (long k = 1; k <= gNumNudosDibujo; ++k) {
                if (k == sel) continue;
                const double d = std::hypot(gCoordNudos(1, k) - gCoordNudos(1, sel), gCoordNudos(2, k) - gCoordNudos(2, sel));
                if (d < mejor) mejor = d, otro = k;
            }
            for (long k : {sel, otro}) {
                e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, gCoordNudos(1, k), gCoordNudos(2, k));
                e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, gCoordNudos(1, k), gCoordNudos(2, k));
            }
            e->pCancelarLinea(false);
        }
        QApplication::processEvents();
        conductor.reloj.stop();
        if (e && gFrmOrugc == e.data() && e->fAccion() != kAccionSelec) e->pFijarAccion(kAccionSelec);
        return hallado;
    }

    void pCorrida(const Comando& c, Ventana v, bool tecleado, bool gemelos, int paso);

    fs::path caso;
    QPointer<frmMain> principal;
    QPointer<frmOrugc> e;
    int corrida = 0;
    GanchosEsquema originales;
    // The last run's command changed the case (or ended it).
    bool cambio = false;
    // A command showed a window through its entry: the economic editor on the
    // element named (empty: none chosen), the indicator editor.
    std::optional<std::string> ecoMostradoEn;
    bool indicadorMostrado = false;
    // The data of the element shown first and of its twin.
    double datoOriginal = 0, datoGemelo = 0;
    // The drawn classes of the demands and the reservoirs.
    std::int16_t claseDemanda = 0;
    // The element the window is shown on first (by name) and its kind: a demand or
    // "Canal Alto" (a line) for the economic editor, a reservoir for the indicators.
    std::string objetivo;
    std::int16_t tipoObjetivo = 2;
};

// One run: the window on the demand (or reservoir) of datum 11 or, with twins, on
// either twin; a number typed when the command comes, or not; the command; then a
// number typed and entered ("Aceptar" for the indicator) at the period the window shows
// then; the case saved by the closing and opened again. Each number must be on the
// element it was typed for (by its datum) at the calendar month the window named, and
// on no other element or period, in memory and in the case opened again.
void PaseoVentanasAbiertas::pCorrida(const Comando& c, Ventana v, bool tecleado, bool gemelos, int paso) {
    const int periodo = 1 + paso % 12;
    const bool refusada = c.origen == Origen::Conversion && !c.aceptada;
    // The economic editor on the demand, or on "Canal Alto" for the commands on a
    // selected line (deletion, type change, the conduit's dialog).
    const bool deLinea = c.nombre.rfind("mnuFunCambiarCondu", 0) == 0 || c.nombre == "mnuFunBorrar" ||
                         c.nombre == "mnuEditarBorrar" || (c.origen == Origen::Dialogo && c.tipo == 1 && c.clase == 1);
    tipoObjetivo = v == Ventana::Eco && deLinea ? 1 : 2;
    objetivo = v == Ventana::Indicador ? kEmbalse : tipoObjetivo == 1 ? "Canal Alto" : kDemanda;
    ASSERT_NO_FATAL_FAILURE(pAbrir(refusada));
    if (v == Ventana::Eco) {
        ASSERT_NE(fEco(), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(pPlantarOriginal(v));
    if (gemelos && tipoObjetivo == 1) {
        // A type-2 conduit beside "Canal Alto" under its name, its record written as
        // its dialog's "Aceptar" would.
        DialogoDePrueba sinDialogo(1, 2, 0, [this](ElementoNuevo& n) {
            n.nombre = objetivo;
            pEscribirRegistroNuevo(n);
            return true;
        });
        ASSERT_EQ(fTrazarLineaPrueba(fNudoDeEtiqueta("Embalse La Peña"), fNudoDeEtiqueta("Confluencia"), 2),
                  ResultadoLinea::Completada);
        ASSERT_NO_FATAL_FAILURE(pPlantarGemelo(v, gNumLineasDibujo));
        interaccion.pLimpiar();
    } else if (gemelos) {
        const long copia = fPegarCopia(fNudoDeEtiqueta(objetivo));
        ASSERT_NO_FATAL_FAILURE(pPlantarGemelo(v, copia));
        interaccion.pLimpiar();
    }
    // The window on the twin in every other run with twins.
    double dato = gemelos && (paso % 2 == 0) ? datoGemelo : datoOriginal;
    const double otro = dato == datoOriginal ? datoGemelo : datoOriginal;
    const QString mesAntes = fMostrar(v, dato, periodo);
    ASSERT_TRUE(fVisible(v));
    const int calAntes = fMesCalendario(mesAntes);
    ASSERT_GT(calAntes, 0) << mesAntes.toStdString();
    std::vector<Esperado> esperados;
    const double primero = v == Ventana::Eco ? 4.25 : 0.75;
    if (tecleado) {
        pTeclear(v, 1, periodo, QString::number(primero), false);
        esperados.push_back({dato, calAntes, 1, primero, "the number typed when the command came"});
    }
    // The selection: the twin with twins, the element shown without.
    const long sel = fNudoDeDato(v, gemelos ? otro : dato);
    ASSERT_GT(sel, 0);
    const double datoElegido = gemelos ? otro : dato;
    interaccion.pLimpiar();
    Conductor conductor;
    ecoMostradoEn.reset();
    indicadorMostrado = false;
    const std::string huella = fHuella();
    {
        Contador oye;
        try {
            EXPECT_TRUE(fCorrerComando(c, v, sel, conductor)) << "command not found again";
        } catch (const std::exception& x) {
            ADD_FAILURE() << "the command threw: " << x.what();
        }
        cambio = oye.comandos > 0;
    }
    const bool sigue = e && gFrmOrugc == e.data();
    cambio = cambio || !sigue || fHuella() != huella;
    bool otraVez = false;
    if (v == Ventana::Indicador && indicadorMostrado) {
        // The indicator editor shown anew by the command: what it shows now is the
        // command's choice; it is given up.
        if (sigue && fVisible(v)) fInd().CBcancelar->click();
        otraVez = true;
    } else if (v == Ventana::Eco && ecoMostradoEn) {
        // Shown anew on the element the command chose (the selection), or on none.
        if (!ecoMostradoEn->empty()) dato = datoElegido;
        else if (const double d = fMostrado(v).first; d != 0) dato = d;
        otraVez = true;
    }
    const bool existe = sigue && fNudoDeDato(v, dato) != 0;
    std::string avisos;
    // After the command: the window, still open, shows its element (by its datum, under
    // its name now) or none when it is gone.
    if (sigue && fVisible(v) && !otraVez) {
        const auto [mostrado, nombre] = fMostrado(v);
        if (v == Ventana::Eco) {
            if (existe) {
                EXPECT_EQ(mostrado, dato) << "the economic editor shows another element (" << nombre << ")";
                EXPECT_EQ(nombre, fNombreDeDato(v, dato)) << "the economic editor shows a stale name";
            } else {
                EXPECT_EQ(mostrado, 0) << "the economic editor shows " << nombre << " after its element went";
            }
        } else if (existe) {
            EXPECT_EQ(nombre, fNombreDeDato(v, dato)) << "the indicator editor lists a stale name";
        }
    }
    // A number typed and entered after the command, at the period the window shows now.
    if (sigue && fVisible(v) && !(v == Ventana::Indicador && otraVez)) {
        const QString mesDespues = fPeriodoMostrado(v, periodo);
        const int cal = fMesCalendario(mesDespues);
        EXPECT_GT(cal, 0) << "the window names a period the case does not have: " << mesDespues.toStdString();
        // A number of its own for each run, as typed.
        const QString texto = QString::number((v == Ventana::Eco ? 7.75 : 0.6) + 0.001 * (paso % 100));
        const double segundo = texto.toDouble();
        interaccion.pLimpiar();
        pTeclear(v, 2, periodo, texto, true);
        QApplication::processEvents();
        for (const auto& m : interaccion.mostrados) avisos += " [" + m.texto + "]";
        const bool rehusado = v == Ventana::Indicador && !interaccion.mostrados.empty();
        if (existe && cal > 0 && !rehusado && (v == Ventana::Indicador || fMostrado(v).first == dato))
            esperados.push_back({dato, cal, 2, segundo, "the number typed after the command"});
        else if (cal > 0)
            // Typed where the window shows no element of its own: stored nowhere else.
            esperados.push_back({-1, cal, 2, segundo, "the number typed after the command, with no element shown"});
        if (v == Ventana::Indicador && fInd().isVisible()) {
            avisos += " (the editor stayed open)";
            fInd().CBcancelar->click();
        }
    }
    // Each number on its element and period, and nowhere else.
    const auto revisar = [&](const char* cuando) {
        for (const Esperado& x : esperados) {
            const auto g = fGuardado(v, x);
            // (An indicator's number needs a case that holds indicators.)
            if (fNudoDeDato(v, x.dato) != 0 && (v == Ventana::Eco || gNumIndicadores >= 1)) {
                EXPECT_TRUE(g && *g == x.valor) << x.que << ", " << cuando << ": "
                                                << (g ? std::to_string(*g) : std::string("not on its element")) << avisos;
            }
            for (const std::string& s : fEnOtroSitio(v, x)) ADD_FAILURE() << x.que << ", " << cuando << ": also on " << s;
        }
    };
    std::string archivo = gArchFisico;
    bool opti = gModo != "Sim";
    if (sigue) {
        revisar("in memory");
        pTerminarSesion(true);
    } else {
        // The command closed the case, each question answered with its first button
        // ("Sí" to the saves): what the window held is in the case saved.
        pTerminarSesion(false);
        archivo = (caso / "Cuenca.rhs").string();
        opti = false;
    }
    // Opened again.
    if (archivo.empty() || !fs::exists(archivo)) return;
    pReiniciarCaso();
    const auto r = fAbrirCaso(archivo);
    EXPECT_TRUE(r.exito) << r.mensaje;
    if (r.exito && !opti) {
        if (v == Ventana::Eco) {
            EXPECT_TRUE(fCargarEco(fRutaEnCarpeta(gCarpetaCaso, "EcuaPrecio.txt")));
        }
        revisar("opened again");
    }
    pReiniciarCaso();
}

TEST_F(PaseoVentanasAbiertas, CadaComandoDejaElNumeroDondeLaVentanaLoMostro) {
    // The commands, found in the program with the case open.
    ASSERT_NO_FATAL_FAILURE(pAbrir(false));
    std::vector<Comando> comandos = fComandosDeVentana(*e, *principal);
    for (const Comando& c : fComandosDeDialogos()) comandos.push_back(c);
    comandos.push_back({Origen::Conversion, "mnuConvertir", 0, 0, false, true});
    comandos.push_back({Origen::Conversion, "mnuConvertir", 0, 0, false, false});
    pTerminarSesion(false);
    std::ostringstream lista;
    for (const Comando& c : comandos) lista << " " << c.fTexto() << ";";
    std::cout << "[walk] " << comandos.size() << " commands:" << lista.str() << "\n";
    ASSERT_GE(comandos.size(), 60u);

    // Every command in each window; the typing and the twins in turn.
    std::map<std::string, int> fallidas;
    int paso = 0, cambian = 0;
    for (const Ventana v : {Ventana::Eco, Ventana::Indicador})
        for (std::size_t ic = 0; ic < comandos.size(); ++ic) {
            const Comando& c = comandos[ic];
            // One of the four runs (typed or not, two of one name or not) in turn; for a
            // command that changed the case also the opposite run (the other typing,
            // the other naming).
            const int primero = static_cast<int>(ic + (v == Ventana::Indicador ? 1 : 0)) % 4;
            for (int k = 0; k < 2; ++k) {
                const int giro = k == 0 ? primero : primero ^ 3;
                const bool tecleado = giro & 1, gemelos = giro & 2;
                const std::string que = c.fTexto() + " / " + fNombreVentana(v) + (tecleado ? " / typed" : "") +
                                        (gemelos ? " / two of one name" : "");
                SCOPED_TRACE(que);
                const auto* resultado = ::testing::UnitTest::GetInstance()->current_test_info()->result();
                const int antes = resultado->total_part_count();
                cambio = false;
                try {
                    pCorrida(c, v, tecleado, gemelos, ++paso);
                } catch (const std::exception& x) {
                    ADD_FAILURE() << "threw: " << x.what();
                    pTerminarSesion(false, true);
                }
                for (int i = antes; i < resultado->total_part_count(); ++i)
                    if (resultado->GetTestPartResult(i).failed()) ++fallidas[que];
                if (k == 0 && cambio) ++cambian;
                if (k == 0 && !cambio) break;
            }
        }
    std::cout << "[walk] " << cambian << " command and window pairs changed the case; " << fallidas.size()
              << " failing runs:\n";
    for (const auto& [que, n] : fallidas) std::cout << "  " << que << ": " << n << "\n";
}

}  // namespace
}  // namespace velk::prueba
