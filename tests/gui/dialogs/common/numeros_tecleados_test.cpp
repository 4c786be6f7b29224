// Every number box, the first cell and a later cell (the last month of the last row
// that takes keys) of every grid of the element dialogs, typed key by key in the
// three languages, accepted, saved and read back: each text reaches the files as the
// number typed (as the file's layout keeps it) or is refused with a message and the
// earlier value back. Never another number in silence: "1e3" as 13, ".5" as 5,
// "1.000,5" as 1.0005, "0.045" into a two-decimal field as 0.05, "0.0625" into a
// three-decimal one as 0.063, "-5" into a cell as 5, "1e400" as anything, "2.5" into a
// priority as 3.
//
// Left out of the cells: "99999999", whose eighth digit the cell editor drops as
// documented (at most seven digits without a point).
//
// Besides, every field each dialog shows (every tab page, every bound box, the factor
// of "Multiplicar" included, and every cell that takes a key) is written on every path
// into it, with a minus, a number no double holds, a fraction above 100 and a plain
// one (`CaminosTecleados`).
//
// Left out of the rounds: "Multiplicar"'s factor (applied by its button, never
// stored); the restriction indicator editor (no drawn element opens it; its boxes and table go
// through the same frame); the general definitions and the economic editor, typed
// the same way in their own tests (tests/gui/app/frmGeneral_test.cpp,
// tests/gui/economics/frmCurvasDemanda_test.cpp); the EPS options, whose sizes and
// positions follow the number rule in their own window test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <cmath>
#include <functional>
#include <fstream>
#include <iterator>
#include <iostream>
#include <optional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/reglas.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/transfer/embalse.h"
#include "core/scheme/modos.h"
#include "core/session/escribir_caso.h"
#include "gui/base/campo_numero.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/caso_capacidad.h"
#include "support/textos_tecleados.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

// Whether `w` shows in dialog `d` once its tab is chosen.
bool fEnPantalla(const QWidget* w, const QWidget* d) {
    for (const QWidget* p = w; p && p != d; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return false;
    return w->isEnabledTo(const_cast<QWidget*>(d));
}

// The first cell of a grid that takes typing.
bool fPrimeraCelda(const Grilla* g, int& fila, int& col);

// A later cell of a grid of dialog `d` that takes typing: the last month (or column)
// of the last row whose keys reach it; none when it is the first cell.
bool fUltimaCelda(const frmElementoBase& d, const Grilla* g, int& fila, int& col) {
    const EditorCeldas* e = d.fEditorDe(g);
    int f0 = 0, c0 = 0;
    if (!e || !fPrimeraCelda(g, f0, c0)) return false;
    for (fila = g->Rows() - 1; fila >= g->FixedRows(); --fila) {
        if (g->isRowHidden(fila) || e->fBloqueada(fila)) continue;
        for (col = g->Cols() - 1; col >= g->FixedCols(); --col) {
            if (e->columnaTotal && col == g->Cols() - 1) continue;
            const QTableWidgetItem* it = g->item(fila, col);
            if (it && (it->flags() & Qt::ItemIsSelectable) && !g->isColumnHidden(col))
                return fila != f0 || col != c0;
        }
    }
    return false;
}

bool fPrimeraCelda(const Grilla* g, int& fila, int& col) {
    for (fila = g->FixedRows(); fila < g->Rows(); ++fila)
        for (col = g->FixedCols(); col < g->Cols(); ++col) {
            const QTableWidgetItem* it = g->item(fila, col);
            if (it && (it->flags() & Qt::ItemIsSelectable) && !g->isRowHidden(fila) && !g->isColumnHidden(col))
                return true;
        }
    return false;
}

// A cell's number: the value it keeps, else its text.
double fValorCelda(const Grilla* g, int fila, int col) {
    if (const auto v = g->ValueMatrix(fila, col)) return *v;
    return fNumeroTecleado(g->TextMatrix(fila, col).toStdString(), 2).value_or(NAN);
}

// One box or cell typed into: the value before, what the dialog holds once it was
// left, whether a message was shown, and the value read back from the files.
struct Fila {
    std::string campo;
    // `alFinal`: what the box holds once every box was typed (a later box's check
    // may correct it, with its message).
    double antes = 0, visto = 0, alFinal = 0, guardado = NAN;
    bool mensaje = false;
};

// The fields typed into: the boxes, and each grid's first cell and later cell.
std::set<std::string> fConCeldasUltimas(std::set<std::string> campos) {
    std::set<std::string> ultimas;
    for (const std::string& c : campos)
        if (c.find(".MSFlexGrid") != std::string::npos) ultimas.insert(c + ".ultima");
    campos.merge(ultimas);
    return campos;
}

// The fields of `a` not in `b`, for a message.
std::string fDiferencia(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string r;
    for (const std::string& c : a)
        if (!b.contains(c)) r += " " + c;
    return r;
}

// The boxes left out: a factor applied by its button and never stored.
bool fExcluida(const QLineEdit* c) { return c->objectName() == "TBmultiplicador"; }

// What no file line keeps, typed besides the forms of a number: beyond a double,
// beyond a 16-bit field (boxes only: see above), a decimal more than a three-decimal
// line keeps, a minus.
struct TextoLimite {
    TextoTecleado texto;
    bool celdas;
};
const TextoLimite kTextosLimite[] = {
    {{"1e400", std::nullopt, std::nullopt}, true},
    {{"99999999", 99999999.0, 99999999.0}, false},
    {{"0.0625", 0.0625, 0.0625}, true},
    {{"-5", -5.0, -5.0}, true},
};

class NumerosTecleados : public PruebaDialogos {
protected:
    // The first drawn element of each dialog (conduits: of each type), by the
    // dialog's name.
    std::map<std::string, std::pair<std::int16_t, long>> fElementos() {
        std::map<std::string, std::pair<std::int16_t, long>> elementos;
        auto ver = [&elementos](std::int16_t tipo, long i) {
            pSeleccionar(tipo, i);
            std::string nombre;
            QTimer::singleShot(0, [&nombre] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w) return;
                nombre = w->objectName().toStdString();
                static_cast<QDialog*>(w)->reject();
            });
            fEditarSeleccion();
            QApplication::processEvents();
            if (nombre.empty()) return;
            // A class that writes no record in an optimisation case has nothing to save.
            const ClaseDialogo* clase = fClaseDialogo(nombre);
            if (gModo == "Opti" && clase && !clase->guardaEnOpti) return;
            if (tipo == 1 && nombre == "frmCondu") nombre += std::to_string(gClaseLinea[i]);
            elementos.try_emplace(nombre, tipo, i);
        };
        for (long i = 1; i <= gNumNudosDibujo; ++i) ver(2, i);
        for (long i = 1; i <= gNumLineasDibujo; ++i) ver(1, i);
        return elementos;
    }

    // Runs `f` on the dialog of drawn element (tipo, i) while it shows.
    static void pConDialogo(std::int16_t tipo, long i, const std::function<void(frmElementoBase&)>& f) {
        pSeleccionar(tipo, i);
        QTimer::singleShot(0, [&f] {
            auto* d = qobject_cast<frmElementoBase*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            f(*d);
            if (d->isVisible()) d->reject();
        });
        fEditarSeleccion();
        QApplication::processEvents();
    }

    // Types `texto` in language `idioma` into every number box and the first cell of
    // every grid of the dialog, and accepts it.
    void pTeclearDialogo(frmElementoBase& d, const std::string& clave, const QString& texto,
                         std::vector<Fila>& filas, bool celdas = true) {
        std::vector<std::pair<std::size_t, QLineEdit*>> cajas;
        for (QLineEdit* c : d.findChildren<QLineEdit*>()) {
            const CajaTexto* caja = d.fCajaDe(c);
            if (!caja || !CajaNumero::fDe(c) || fExcluida(c) || !fEnPantalla(c, &d)) continue;
            Fila fila{clave + "." + c->objectName().toStdString()};
            d.pLeerForm();
            fila.antes = caja->fValor();
            interaccion.mostrados.clear();
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(c, &entra);
            c->selectAll();
            pTeclas(c, texto);
            QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(c, &sale);
            QApplication::processEvents();
            d.pLeerForm();
            fila.visto = d.fCajaDe(c)->fValor();
            fila.mensaje = !interaccion.mostrados.empty();
            filas.push_back(fila);
            cajas.emplace_back(filas.size() - 1, c);
        }
        d.pLeerForm();
        for (const auto& [k, c] : cajas) filas[k].alFinal = d.fCajaDe(c)->fValor();
        for (Grilla* g : d.findChildren<Grilla*>()) {
            if (!celdas || !fEnPantalla(g, &d)) continue;
            // In an optimisation case the reservoir curve's first row takes no keys.
            if (gModo == "Opti" && d.objectName() == "frmEmbalse" && g->objectName() == "MSFlexGrid2") continue;
            int f = 0, col = 0;
            for (const bool ultima : {false, true}) {
                if (ultima ? !fUltimaCelda(d, g, f, col) : !fPrimeraCelda(g, f, col)) continue;
                Fila fila{clave + "." + g->objectName().toStdString() + (ultima ? ".ultima" : "")};
                fila.antes = fValorCelda(g, f, col);
                interaccion.mostrados.clear();
                g->setCurrentCell(f, col);
                g->pFijarRow(f);
                g->pFijarCol(col);
                pTeclas(g, texto + u'\r');
                QApplication::processEvents();
                fila.visto = fila.alFinal = fValorCelda(g, f, col);
                fila.mensaje = !interaccion.mostrados.empty();
                filas.push_back(fila);
            }
        }
        interaccion.mostrados.clear();
        d.CBaceptar->click();
        QApplication::processEvents();
        // "Aceptar" refused: nothing is written, and the message says so.
        if (d.isVisible())
            for (Fila& f : filas)
                if (f.campo.starts_with(clave + ".")) f.mensaje = true;
    }

    // The values the dialog shows for the boxes and cells of `filas` (from `desde`).
    static void pLeerGuardados(frmElementoBase& d, std::vector<Fila>& filas, std::size_t desde) {
        for (std::size_t k = desde; k < filas.size(); ++k) {
            std::string nombre = filas[k].campo.substr(filas[k].campo.find('.') + 1);
            const bool ultima = nombre.ends_with(".ultima");
            if (ultima) nombre.resize(nombre.size() - 7);
            if (auto* c = d.findChild<QLineEdit*>(QString::fromStdString(nombre))) {
                if (const CajaTexto* caja = d.fCajaDe(c)) filas[k].guardado = caja->fValor();
            } else if (auto* g = d.findChild<Grilla*>(QString::fromStdString(nombre))) {
                int f = 0, col = 0;
                if (ultima ? fUltimaCelda(d, g, f, col) : fPrimeraCelda(g, f, col))
                    filas[k].guardado = fValorCelda(g, f, col);
            }
        }
    }

    // Every row of every text and language on the open case `ruta`; answers the boxes
    // and grids typed into.
    std::set<std::string> pRonda(const std::string& ruta) {
        const auto elementos = fElementos();
        std::set<std::string> campos;
        // What the files hold for each box and cell, read back after each row: a
        // refusal leaves it.
        std::map<std::string, double> guardados;
        for (const auto& [nombre, e] : elementos)
            pConDialogo(e.first, e.second, [&guardados, clave = nombre](frmElementoBase& d) {
                const std::string dialogo = clave + ".";
                for (QLineEdit* c : d.findChildren<QLineEdit*>())
                    if (const CajaTexto* caja = d.fCajaDe(c))
                        guardados.try_emplace(dialogo + c->objectName().toStdString(), caja->fValor());
                for (Grilla* g : d.findChildren<Grilla*>()) {
                    int f = 0, col = 0;
                    if (fPrimeraCelda(g, f, col))
                        guardados.try_emplace(dialogo + g->objectName().toStdString(), fValorCelda(g, f, col));
                    if (fUltimaCelda(d, g, f, col))
                        guardados.try_emplace(dialogo + g->objectName().toStdString() + ".ultima",
                                              fValorCelda(g, f, col));
                }
            });
        // The forms of a number in the three languages; what no file line keeps in two.
        std::vector<std::tuple<int, TextoTecleado, bool>> rondas;
        for (int idioma : {1, 2, 3})
            for (const TextoTecleado& t : kTextosTecleados) rondas.emplace_back(idioma, t, true);
        for (int idioma : {1, 2})
            for (const TextoLimite& t : kTextosLimite) rondas.emplace_back(idioma, t.texto, t.celdas);
        {
            for (const auto& [idioma, t, celdas] : rondas) {
                const char* texto = t.texto;
                gIdioma = static_cast<std::int16_t>(idioma);
                std::vector<Fila> filas;
                std::vector<std::size_t> inicios;
                for (const auto& [nombre, e] : elementos) {
                    inicios.push_back(filas.size());
                    pConDialogo(e.first, e.second,
                                [&, clave = nombre, celdas = celdas](frmElementoBase& d) {
                                    pTeclearDialogo(d, clave, texto, filas, celdas);
                                });
                }
                EXPECT_TRUE(fEscribirArchivosCaso().exito);
                EXPECT_TRUE(fAbrirCaso(ruta).exito);
                std::size_t k = 0;
                for (const auto& [nombre, e] : elementos) {
                    const std::size_t desde = inicios[k++];
                    pConDialogo(e.first, e.second, [&](frmElementoBase& d) { pLeerGuardados(d, filas, desde); });
                }
                const auto tecleado = fEsperado(t, idioma);
                for (Fila& f : filas) {
                    campos.insert(f.campo);
                    if (const auto g = guardados.find(f.campo); g != guardados.end()) f.antes = g->second;
                    guardados[f.campo] = f.guardado;
                    // The number typed, seen and saved; or a refusal, its message shown,
                    // with the earlier value back or the correction the box showed.
                    const bool comoTecleado = tecleado && f.guardado == *tecleado && f.visto == f.guardado;
                    const bool rechazado =
                        f.mensaje && (f.guardado == f.antes || f.guardado == f.visto || f.guardado == f.alFinal);
                    EXPECT_TRUE(comoTecleado || rechazado)
                        << f.campo << " language " << idioma << " typed \"" << texto << "\": before " << f.antes
                        << ", shown " << f.visto << ", saved " << f.guardado << (f.mensaje ? ", message" : "");
                }
            }
        }
        gIdioma = 1;
        return campos;
    }
};

// A minus pasted into a box whose key filter takes none (the demand's and the
// plant's factor of "Multiplicar", the plant's gross head, the elevations, the
// optimisation demand's annual volume and return coefficient) is refused with the
// number message and the box gets its text back; a box whose own check answers a
// negative number keeps that answer (its message, the box emptied or corrected), and
// a box that takes the minus key takes the number.
TEST_F(NumerosTecleados, UnMenosSoloDondeLaCajaLoToma) {
    struct Caso {
        const char* dialogo;
        const char* caja;
        int mensaje;         // 0: none
        const char* queda;   // nullptr: the text from before
    };
    const auto probar = [this](const std::vector<Caso>& casos) {
        const auto elementos = fElementos();
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.dialogo) + "." + c.caja);
            const auto e = elementos.find(c.dialogo);
            ASSERT_NE(e, elementos.end());
            interaccion.mostrados.clear();
            pConDialogo(e->second.first, e->second.second, [&c](frmElementoBase& d) {
                auto* caja = d.findChild<QLineEdit*>(c.caja);
                ASSERT_NE(caja, nullptr);
                const QString antes = caja->text();
                QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(caja, &entra);
                caja->selectAll();
                QApplication::clipboard()->setText("-5");
                caja->paste();
                QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(caja, &sale);
                QApplication::processEvents();
                EXPECT_EQ(caja->text(), c.queda ? QString(c.queda) : antes);
            });
            if (c.mensaje == 0) {
                EXPECT_TRUE(interaccion.mostrados.empty());
            } else {
                ASSERT_FALSE(interaccion.mostrados.empty());
                EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(c.mensaje));
            }
        }
    };
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    probar({{"frmUso", "TBmultiplicador", kMensajeNumero, nullptr},
            {"frmCentral", "TBmultiplicador", kMensajeNumero, nullptr},
            {"frmCentral", "TBsalto", kMensajeNumero, nullptr},
            {"frmCondu5", "TBcota(1)", kMensajeNumero, nullptr},
            {"frmToma", "TBcotaToma", kMensajeNumero, nullptr},
            {"frmCentral", "TBcotaMinTurb", 1573, ""},
            {"frmUso", "TBumbralBombeo", 1419, ""},
            {"frmBombeo", "TBvolMaxBombeo", 1450, ""},
            {"frmEmbalse", "TBprioridad", 1360, "0"}});
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    probar({{"frmUso", "TBvolAnual", kMensajeNumero, nullptr},
            {"frmUso", "TBcoefRetorno", kMensajeNumero, nullptr},
            {"frmCondu1", "TBcosteUsuario", 0, "-5"}});
}

// ---- Every path into every field, as a planner meets the dialogs ---------------
// Each dialog is walked as it shows (every tab page), and every bound number box and
// every cell that takes a key is written on every path a text reaches it by: keys
// and Tab, keys and Enter, keys and "Aceptar" clicked without leaving, a paste of one
// value, a drop (boxes), keys brought back by an undo (boxes; a grid has no undo).
// The texts: first a number each field must take, made from what it holds (a whole
// number inside its bounds, and a fraction with the decimals its file line keeps
// wherever it keeps some), taken with no refusal, shown and stored as typed; then
// "-5", kept only by the boxes whose documented key filter takes the minus key and
// whose check lets a negative number stand (`kCajasConMenos`); "1e400", which no
// field holds; "150.5", a fraction above 100; "7". Each path starts from the scene as
// it was made. Any but the first two texts is taken as typed, or refused: the field,
// and the record, then as they were before, or as the field's own documented check
// answers (a bound, a box emptied), never the typed number, nor that number rounded,
// cut or without its sign. A refusal is a message box whose icon is
// not the information icon; a notice (that icon) may follow a number taken, or bring
// the dialog's own correction. What "Aceptar" took is read back from the element's
// record; where a check of "Aceptar" stopped it, the record is read back too and holds
// what it held.
// Every visible, enabled box of a dialog is bound to a number field or is its name
// box, and each dialog shows the walk at least the boxes and cells it has in the
// scene walked (a floor on the walk's reach).

enum class Camino { TeclasYTab, Enter, Aceptar, Pegado, Soltado, Deshecho };

const char* fNombreCamino(Camino c) {
    switch (c) {
    case Camino::TeclasYTab: return "keys and Tab";
    case Camino::Enter: return "keys and Enter";
    case Camino::Aceptar: return "keys and Aceptar";
    case Camino::Pegado: return "a paste";
    case Camino::Soltado: return "a drop";
    case Camino::Deshecho: return "an undo";
    }
    return "";
}

// The boxes whose documented key filter takes the minus key and whose check keeps a
// negative number, by dialog and box: the conduit's user cost ("-" and the digits, no
// range check; conduits of types 1 and 4 show it). The demand's pumping threshold and
// volume take every key, but their check refuses a negative number; no other box and
// no grid cell of the element dialogs takes the minus key.
const std::set<std::string> kCajasConMenos = {"frmCondu1.TBcosteUsuario", "frmCondu4.TBcosteUsuario"};

// A field met walking a dialog: a bound box, or a cell that takes keys, with the tab
// page that shows it.
struct CampoVisto {
    std::string nombre;
    QTabWidget* pestanas = nullptr;
    int pagina = -1;
    QLineEdit* caja = nullptr;
    Grilla* grilla = nullptr;
    int fila = 0, col = 0;
};

// What a field shows, and its number.
struct Estado {
    QString texto;
    std::optional<double> valor;
};

// Whether `x` is number `v` or made from it: rounded, cut, without its sign.
bool fDeLoTecleado(double x, double v) {
    for (const double d : {v, std::round(v), std::trunc(v), std::floor(v), std::ceil(v), std::fabs(v),
                           std::round(std::fabs(v))})
        if (x == d) return true;
    return false;
}

// A dialog to walk: drawn element (tipo, i), the entry of its name list to choose
// once it shows (none: the element drawn), and what the planner does then to show
// the part of the dialog that holds its fields (none: nothing).
struct Escena {
    std::int16_t tipo = 0;
    long i = 0;
    std::string elegir;
    std::function<void(frmElementoBase&)> preparar;
};

class CaminosTecleados : public NumerosTecleados {
protected:
    // How many dialogs, boxes, cells and typings the walk ran; the boxes and cells of
    // each dialog.
    long dialogos = 0, cajas = 0, celdas = 0, tecleos = 0, legitimos = 0;
    std::map<std::string, std::pair<long, long>> alcance;
    // Makes the scene walked again (the case opened and prepared) before each path.
    std::function<void()> escena_;

    static void pVerPagina(const CampoVisto& c) {
        if (c.pestanas && c.pestanas->currentIndex() != c.pagina) c.pestanas->setCurrentIndex(c.pagina);
        QApplication::processEvents();
    }

    // Runs `f` on the dialog of scene `e` while it shows, its entry chosen.
    static void pConEscena(const Escena& e, const std::function<void(frmElementoBase&)>& f) {
        pConDialogo(e.tipo, e.i, [&e, &f](frmElementoBase& d) {
            if (!e.elegir.empty()) {
                const int k = d.CBnombre->findText(QString::fromStdString(e.elegir));
                ASSERT_GE(k, 0) << e.elegir << " is not in the name list";
                d.CBnombre->setCurrentIndex(k);
                d.CBnombre->activated(k);
                QApplication::processEvents();
            }
            if (e.preparar) {
                e.preparar(d);
                QApplication::processEvents();
            }
            f(d);
        });
    }

    // The tab page that holds `w` in dialog `d`, the nearest (none: no tab page holds
    // it), so that a field met on the page the dialog showed first is found again when
    // the dialog shows another.
    static std::pair<QTabWidget*, int> fPagina(QWidget* w, const QWidget* d) {
        for (QWidget* p = w; p && p != d; p = p->parentWidget()) {
            QWidget* padre = p->parentWidget();
            if (!qobject_cast<QStackedWidget*>(padre)) continue;
            if (auto* t = qobject_cast<QTabWidget*>(padre->parentWidget())) return {t, t->indexOf(p)};
        }
        return {nullptr, -1};
    }

    // The fields of the shown dialog `d`, page by page. A visible, enabled box that is
    // neither bound to a number field nor the dialog's name box fails the walk.
    static std::vector<CampoVisto> fRecorrer(frmElementoBase& d, const std::string& clave) {
        std::vector<CampoVisto> campos;
        std::set<std::string> vistos;
        std::set<std::string> sueltas;
        const auto recoger = [&] {
            QApplication::processEvents();
            for (QLineEdit* c : d.findChildren<QLineEdit*>()) {
                if (!c->isVisible() || !c->isEnabled() || c->isReadOnly()) continue;
                const std::string nombre = c->objectName().toStdString();
                if (!CajaNumero::fDe(c)) {
                    if (c != d.TBnombre && c != d.CBnombre->lineEdit() && sueltas.insert(nombre).second)
                        ADD_FAILURE() << clave << "." << nombre << " shows, bound to no number field";
                    continue;
                }
                if (!vistos.insert(nombre).second) continue;
                const auto [t, pagina] = fPagina(c, &d);
                campos.push_back({nombre, t, pagina, c});
            }
            for (Grilla* g : d.findChildren<Grilla*>()) {
                const EditorCeldas* e = d.fEditorDe(g);
                if (!e || !g->isVisible() || !g->isEnabled()) continue;
                for (int f = g->FixedRows(); f < g->Rows(); ++f) {
                    if (g->isRowHidden(f) || e->fBloqueada(f)) continue;
                    for (int col = g->FixedCols(); col < g->Cols(); ++col) {
                        if (g->isColumnHidden(col) || (e->columnaTotal && col == g->Cols() - 1)) continue;
                        const QTableWidgetItem* it = g->item(f, col);
                        if (!it || !(it->flags() & Qt::ItemIsSelectable)) continue;
                        const std::string nombre = g->objectName().toStdString() + "[" + std::to_string(f) + "," +
                                                   std::to_string(col) + "]";
                        if (!vistos.insert(nombre).second) continue;
                        const auto [t, pagina] = fPagina(g, &d);
                        campos.push_back({nombre, t, pagina, nullptr, g, f, col});
                    }
                }
            }
        };
        recoger();
        for (QTabWidget* t : d.findChildren<QTabWidget*>()) {
            const int actual = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabEnabled(i) || !t->isTabVisible(i)) continue;
                t->setCurrentIndex(i);
                recoger();
            }
            t->setCurrentIndex(actual);
        }
        return campos;
    }

    // A box's number is the one its element's form keeps: a value loaded as it was
    // read (shown perhaps with fewer decimals: an inflow factor of 0.999 as "1.00", a
    // level boundary of 49.999 as "50") while the box is left alone, else the number
    // its text holds.
    static Estado fEstado(frmElementoBase& d, const CampoVisto& c) {
        if (c.caja) {
            std::optional<double> valor = fNumeroTecleado(c.caja->text().toStdString());
            if (d.fCajaDe(c.caja)) {
                d.pLeerForm();
                valor = d.fCajaDe(c.caja)->fValor();
            }
            return {c.caja->text(), valor};
        }
        const auto v = c.grilla->ValueMatrix(c.fila, c.col);
        return {c.grilla->TextMatrix(c.fila, c.col),
                v ? v : fNumeroTecleado(c.grilla->TextMatrix(c.fila, c.col).toStdString())};
    }

    // Writes `texto` into field `c` of dialog `d` by path `camino`.
    static void pEscribir(frmElementoBase& d, const CampoVisto& c, Camino camino, const QString& texto) {
        QWidget* w = c.caja ? static_cast<QWidget*>(c.caja) : c.grilla;
        if (c.grilla) {
            c.grilla->setCurrentCell(c.fila, c.col);
            c.grilla->pFijarRow(c.fila);
            c.grilla->pFijarCol(c.col);
        }
        if (camino == Camino::Soltado) {
            // A drop inserts its text as the box's own edit does, without the focus.
            d.CBcancelar->setFocus();
            QApplication::processEvents();
            c.caja->selectAll();
            c.caja->insert(texto);
            QApplication::processEvents();
            return;
        }
        w->setFocus();
        QApplication::processEvents();
        if (c.caja) c.caja->selectAll();
        switch (camino) {
        case Camino::TeclasYTab:
            pTeclas(w, texto);
            QTest::keyClick(w, Qt::Key_Tab);
            break;
        case Camino::Enter: pTeclas(w, texto + u'\r'); break;
        case Camino::Aceptar:
            pTeclas(w, texto);
            QTest::mouseClick(d.CBaceptar, Qt::LeftButton);
            break;
        case Camino::Pegado:
            QApplication::clipboard()->setText(texto);
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Tab);
            break;
        case Camino::Deshecho:
            // The text typed, then removed, then brought back by Ctrl+Z.
            pTeclas(w, texto);
            c.caja->selectAll();
            QTest::keyClick(w, Qt::Key_Delete);
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(c.caja->text(), texto) << "the undo brought back no text";
            QTest::keyClick(w, Qt::Key_Tab);
            break;
        case Camino::Soltado: break;
        }
        QApplication::processEvents();
    }

    // What a typing showed: the refusals (every message box but a notice, whose
    // information icon tells of a value taken or of the dialog's own correction), the
    // notices, whether one of them is the typed-number rule's own refusal (the number
    // message, a fraction in a whole field, the decimals the field keeps, the maxima
    // row kept whole), and their texts for a failure.
    struct Mostrado {
        std::size_t rechazos = 0, avisos = 0;
        bool rechazoDelNumero = false;
        std::string textos;
    };
    Mostrado fMostrado() const {
        Mostrado r;
        const std::string decimales = fTexto(kMensajeDecimales);
        const std::string prefijo = decimales.substr(0, decimales.find("%1"));
        for (const MensajeMostrado& m : interaccion.mostrados) {
            const bool aviso = m.icono == Icono::Informacion;
            ++(aviso ? r.avisos : r.rechazos);
            r.rechazoDelNumero = r.rechazoDelNumero || m.texto == fTexto(kMensajeNumero) ||
                                 m.texto.starts_with(prefijo) || m.texto == fTexto(kMensajeEntero) ||
                                 m.texto == fTexto(kMensajeFraccionFilaEntera) ||
                                 m.texto.starts_with(fTexto(kMensajeFilaEnteraCondu).substr(0, 40));
            r.textos += " [" + std::string(aviso ? "notice " : "") + m.texto.substr(0, 60) + "]";
        }
        return r;
    }

    // How a typing ended: the dialog still open (the field as shown), "Aceptar" taken
    // (the field read back from the record), or "Aceptar" stopped by a check of the
    // dialog (as shown, then the record read back at the next showing).
    enum class Final { Abierto, Aceptado, Detenido, DetenidoRegistro };

    // Whether what field `campo` ended with answers text `texto` typed by path
    // `camino`. Taken: as typed, with no refusal (a notice may follow), a minus only
    // where the box's filter takes the minus key. Refused: one refusal, the field as
    // before or as the field's own check answers (a bound, a box emptied), never a
    // number made from the typed one (rounded, cut, without its sign); a notice alone
    // may bring the dialog's own correction, never a number made from the typed one.
    // A message after which "Aceptar" stored the typed number is a warning, never the
    // rule's refusal. "Aceptar" stopped by a check of the dialog (a month's target above
    // the maximum, the tables' order) leaves the field as typed, and writes nothing: the
    // record is as before.
    static void pJuzgar(const std::string& campo, bool caja, Camino camino, const std::string& t, bool legitimo,
                        const Estado& antes, const Estado& despues, const Mostrado& m, Final final,
                        const Estado& alDetenerse = {}) {
        const auto numero = [](const std::optional<double>& v) { return v ? fFormaGeneral(*v) : std::string("none"); };
        const char* finales[] = {"", ", accepted", ", acceptance stopped", ", record after acceptance stopped"};
        const std::string donde = campo + ", " + fNombreCamino(camino) + ", \"" + t + "\": before \"" +
                                  antes.texto.toStdString() + "\" (" + numero(antes.valor) + "), after \"" +
                                  despues.texto.toStdString() + "\" (" + numero(despues.valor) + "), " +
                                  std::to_string(m.rechazos) + " refusals" + m.textos + finales[static_cast<int>(final)];
        const std::optional<double> tecleado = fNumeroTecleado(t);
        if (legitimo) {
            // A number the field keeps, inside its bounds: taken with no refusal, shown
            // and stored as typed, and "Aceptar" not stopped by it (told once, when it
            // stopped). A warning may follow a number "Aceptar" stored as typed (an
            // annual volume that cannot serve every intake); never the rule's refusal.
            if (final == Final::DetenidoRegistro) return;
            if (final != Final::Aceptado || m.rechazoDelNumero) {
                EXPECT_EQ(m.rechazos, 0u) << donde << ": a number the field keeps refused";
            }
            EXPECT_TRUE(final == Final::Abierto || final == Final::Aceptado) << donde << ": acceptance stopped";
            EXPECT_TRUE(tecleado && despues.valor == tecleado) << donde << ": not kept as typed";
            return;
        }
        const bool corregido = tecleado && despues.valor && !fDeLoTecleado(*despues.valor, *tecleado);
        if (final == Final::DetenidoRegistro) {
            // As before; a box no record loads (the reservoir's interval being added)
            // keeps the correction its check gave it.
            EXPECT_TRUE(despues.valor == antes.valor || (despues.valor == alDetenerse.valor && corregido))
                << donde << ": written though acceptance stopped";
            return;
        }
        const bool comoTecleado = tecleado && despues.valor == tecleado;
        const bool menos = t.starts_with("-") && !kCajasConMenos.contains(campo);
        const bool comoAntes = despues.valor == antes.valor &&
                               (!caja || final == Final::Aceptado || despues.texto.trimmed() == antes.texto.trimmed());
        if (m.rechazos == 0) {
            if (comoTecleado) {
                EXPECT_FALSE(menos) << donde << ": a minus taken";
            } else {
                EXPECT_TRUE(m.avisos > 0 && (comoAntes || corregido)) << donde;
            }
            return;
        }
        if (comoTecleado && (final == Final::Aceptado || final == Final::Detenido)) {
            // A warning, or a check of "Aceptar" that stopped it: never the rule's refusal
            // of the number kept.
            EXPECT_FALSE(m.rechazoDelNumero || menos) << donde << ": refused and kept";
            if (final == Final::Detenido) {
                EXPECT_EQ(m.rechazos, 1u) << donde;
            }
            return;
        }
        // The rule's refusal: one message, the field as before. The dialog's own checks
        // answer with their value, each with its message (the annual limit: a negative
        // one, then one below the minima).
        EXPECT_TRUE(comoAntes || corregido) << donde;
        if (!corregido) {
            EXPECT_EQ(m.rechazos, 1u) << donde;
        }
    }

    // What is typed: a text, or a number the field keeps (a whole one, or a fraction
    // with the decimals its file line keeps), made for each field from what it holds.
    enum class Legitimo { No, Entero, Fraccion };
    struct Texto {
        const char* fijo;
        Legitimo legitimo;
    };

    // The number field of box or cell `c` of dialog `d`.
    static CampoNumero fCampoDe(const frmElementoBase& d, const CampoVisto& c) {
        if (c.caja) return CajaNumero::fDe(c.caja)->fCampo();
        return d.fEditorDe(c.grilla)->fCampo(c.fila);
    }

    // The decimals field `c` of dialog `clave` keeps: none in a whole field, else those
    // of its file line (as many as typed: three given). A simulation case writes the
    // maxima of a conduit of type 1 to 3 whole when every month's exceeds 100.
    static int fDecimalesCampo(const std::string& clave, const CampoVisto& c) {
        if (c.grilla && gModo == "Sim" && c.fila == 1 && c.grilla->objectName() == "MSFlexGrid1" &&
            (clave == "frmCondu1" || clave == "frmCondu2" || clave == "frmCondu3")) {
            bool sobre100 = true;
            for (int m = 1; m <= std::min<int>(gPeriodosAnio, c.grilla->Cols() - 1); ++m)
                sobre100 = sobre100 && c.grilla->ValueMatrix(1, m).value_or(0) > 100;
            if (sobre100) return 0;
        }
        return -1;
    }

    // The number that a field holding `v` must take: a whole one (`v` when whole, else
    // the whole number next to it), or a fraction with the field's decimals next to `v`
    // (below it; above it where below would fall under 0 or the field's least), its
    // last decimal not 0. None where the field keeps no fraction, or the number would
    // stand beyond its bounds. `decimales` below 0: the field's own.
    static std::optional<std::string> fTextoLegitimo(Legitimo l, const CampoNumero& campo, int decimales, double v) {
        const double suelo = std::max(0.0, campo.minimo);
        if (l == Legitimo::Entero) {
            double w = std::floor(v);
            if (w < suelo) w = std::ceil(v);
            if (w < suelo || w > campo.maximo || !campo.fToma(w)) return std::nullopt;
            return fFormaFija(w, 0);
        }
        if (decimales < 0) decimales = campo.entero ? 0 : campo.decimales < 0 ? 3 : campo.decimales;
        if (decimales == 0) return std::nullopt;
        const double escala = std::pow(10.0, decimales);
        const auto n = static_cast<long long>(std::floor(v * escala + 1e-6));
        long long f = n - 1;
        if (f % 10 == 0) --f;
        if (static_cast<double>(f) < suelo * escala) {
            f = n + 1;
            if (f % 10 == 0) ++f;
        }
        const double x = static_cast<double>(f) / escala;
        if (x < suelo || x > campo.maximo || !campo.fToma(x)) return std::nullopt;
        return fFormaFija(x, decimales);
    }

    // Every path and text into every field of the dialog of scene `e`.
    void pCaminosDialogo(const std::string& clave, const Escena& e) {
        std::vector<CampoVisto> campos;
        pConEscena(e, [&campos, &clave](frmElementoBase& d) {
            QApplication::setActiveWindow(&d);
            campos = fRecorrer(d, clave);
        });
        ++dialogos;
        auto& [cajasDialogo, celdasDialogo] = alcance[clave];
        for (const CampoVisto& c : campos) {
            ++(c.caja ? cajas : celdas);
            ++(c.caja ? cajasDialogo : celdasDialogo);
        }
        const Camino caminos[] = {Camino::TeclasYTab, Camino::Enter,   Camino::Aceptar,
                                  Camino::Pegado,     Camino::Soltado, Camino::Deshecho};
        // The numbers each field keeps first, while the scene stands as it was made.
        const Texto textos[] = {{nullptr, Legitimo::Entero}, {nullptr, Legitimo::Fraccion}, {"-5", Legitimo::No},
                                {"1e400", Legitimo::No},     {"150.5", Legitimo::No},        {"7", Legitimo::No}};
        for (const Camino camino : caminos) {
            // Each path starts from the scene: what "Aceptar" stored on the path before
            // (a row of maxima made 7) is not what this one types into.
            if (escena_) escena_();
            for (const Texto& texto : textos) {
                // A field "Aceptar" took or was stopped on, read back at the next showing.
                struct Tomado {
                    std::size_t k;
                    std::string texto;
                    Estado antes;
                    Mostrado mostrado;
                    Final final;
                    Estado alDetenerse;
                };
                std::optional<Tomado> tomado;
                const bool legitimo = texto.legitimo != Legitimo::No;
                std::size_t k = 0;
                while (k < campos.size() || tomado) {
                    bool mostrado = false;
                    pConEscena(e, [&](frmElementoBase& d) {
                        mostrado = true;
                        QApplication::setActiveWindow(&d);
                        if (tomado) {
                            const CampoVisto& c = campos[tomado->k];
                            pVerPagina(c);
                            // The factor of "Multiplicar" is applied by its button, never stored.
                            if (c.nombre != "TBmultiplicador")
                                pJuzgar(clave + "." + c.nombre, c.caja != nullptr, camino, tomado->texto, legitimo,
                                        tomado->antes, fEstado(d, c), tomado->mostrado, tomado->final,
                                        tomado->alDetenerse);
                            tomado.reset();
                        }
                        for (; k < campos.size(); ++k) {
                            const CampoVisto& c = campos[k];
                            if ((camino == Camino::Soltado || camino == Camino::Deshecho) && !c.caja) continue;
                            pVerPagina(c);
                            QWidget* w = c.caja ? static_cast<QWidget*>(c.caja) : c.grilla;
                            if (!w->isVisible() || !w->isEnabled()) continue;
                            const Estado antes = fEstado(d, c);
                            std::string t = texto.fijo ? texto.fijo : "";
                            if (legitimo) {
                                const auto l = fTextoLegitimo(texto.legitimo, fCampoDe(d, c),
                                                              fDecimalesCampo(clave, c), antes.valor.value_or(0));
                                if (!l) continue;
                                t = *l;
                                ++legitimos;
                            }
                            interaccion.mostrados.clear();
                            pEscribir(d, c, camino, QString::fromStdString(t));
                            ++tecleos;
                            const Mostrado m = fMostrado();
                            if (!d.isVisible()) {
                                tomado = Tomado{k++, t, antes, m, Final::Aceptado, {}};
                                return;
                            }
                            const bool detenido = camino == Camino::Aceptar;
                            const Estado despues = fEstado(d, c);
                            pJuzgar(clave + "." + c.nombre, c.caja != nullptr, camino, t, legitimo, antes, despues,
                                    m, detenido ? Final::Detenido : Final::Abierto);
                            if (detenido) {
                                // Read back what the record holds once the dialog is closed.
                                tomado = Tomado{k++, t, antes, m, Final::DetenidoRegistro, despues};
                                return;
                            }
                        }
                    });
                    if (!mostrado) {
                        ADD_FAILURE() << clave << " did not show";
                        break;
                    }
                }
            }
        }
    }

    // Walks every dialog of the open case, and the scenes `mas` besides; each walked
    // dialog shows at least the boxes and cells `minimos` gives it.
    void pCaminos(std::function<void()> escena, const std::map<std::string, std::pair<long, long>>& minimos,
                  const std::map<std::string, Escena>& mas = {}) {
        gIdioma = 1;
        escena_ = std::move(escena);
        escena_();
        std::map<std::string, Escena> escenas;
        for (const auto& [nombre, e] : fElementos()) escenas[nombre] = Escena{e.first, e.second, {}, {}};
        for (const auto& [nombre, e] : mas) escenas[nombre] = e;
        for (const auto& [nombre, e] : escenas) pCaminosDialogo(nombre, e);
        std::cout << "[ walked   ] " << dialogos << " dialogs, " << cajas << " boxes, " << celdas << " cells, "
                  << tecleos << " typings, " << legitimos << " of a number the field keeps\n";
        for (const auto& [clave, n] : alcance) {
            const auto m = minimos.find(clave);
            if (m == minimos.end()) {
                ADD_FAILURE() << clave << " walked (" << n.first << " boxes, " << n.second
                              << " cells), with no least reach";
                continue;
            }
            EXPECT_GE(n.first, m->second.first) << clave << " boxes";
            EXPECT_GE(n.second, m->second.second) << clave << " cells";
        }
        for (const auto& [clave, m] : minimos) EXPECT_TRUE(alcance.contains(clave)) << clave << " not walked";
    }
};

// The drawn row of the first intake line of case file `ruta` taken out, the rows after
// it numbered on: its intake keeps its record and has no line. Answers its name.
std::string fQuitarLineaDeToma(const std::filesystem::path& ruta) {
    std::string bytes;
    {
        std::ifstream in(ruta, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> lineas;
    for (std::size_t p = 0; p <= bytes.size();) {
        std::size_t q = bytes.find("\r\n", p);
        if (q == std::string::npos) q = bytes.size();
        lineas.push_back(bytes.substr(p, q - p));
        p = q + 2;
    }
    const auto campos = [](const std::string& l) {
        std::vector<std::string> c;
        std::size_t p = 0;
        for (std::size_t q; (q = l.find('\t', p)) != std::string::npos; p = q + 1) c.push_back(l.substr(p, q - p));
        c.push_back(l.substr(p));
        return c;
    };
    const auto numero = [](const std::string& s) { return std::stol(s); };
    std::size_t cabecera = 0;
    while (cabecera < lineas.size() && !lineas[cabecera].starts_with("Datos topol")) ++cabecera;
    EXPECT_LT(cabecera, lineas.size());
    if (cabecera >= lineas.size()) return {};
    auto cuentas = campos(lineas[cabecera + 1]);
    const long nudos = numero(cuentas[0]), lineasDibujo = numero(cuentas[1]);
    const std::size_t primera = cabecera + 2 + static_cast<std::size_t>(nudos);
    std::string nombre;
    std::size_t fin = primera + static_cast<std::size_t>(lineasDibujo);
    for (std::size_t k = primera; k < fin; ++k) {
        auto c = campos(lineas[k]);
        if (nombre.empty()) {
            if (numero(c[1]) != 10) continue;
            nombre = c[17];
            lineas.erase(lineas.begin() + static_cast<long>(k));
            --k;
            --fin;
            continue;
        }
        c[0] = " " + std::to_string(numero(c[0]) - 1) + " ";
        std::string l = c[0];
        for (std::size_t j = 1; j < c.size(); ++j) l += "\t" + c[j];
        lineas[k] = l;
    }
    EXPECT_FALSE(nombre.empty()) << "no intake line";
    cuentas[1] = " " + std::to_string(lineasDibujo - 1) + " ";
    lineas[cabecera + 1] = cuentas[0] + "\t" + cuentas[1];
    std::string escrito;
    for (std::size_t k = 0; k < lineas.size(); ++k) escrito += lineas[k] + (k + 1 < lineas.size() ? "\r\n" : "");
    std::ofstream(ruta, std::ios::binary) << escrito;
    return nombre;
}

// The parameters of the aquifer shown, as "Ver parámetros" shows them.
void pVerParametros(frmElementoBase& d) {
    auto& a = static_cast<frmAcuifero&>(d);
    if (!a.frParametrosAcu->isVisible()) a.Cpropiedades->click();
}

// The capacity case with an intake whose line was taken out of the drawing, walked
// through the dialog of another intake's line; the maxima of its conduits of types 1
// to 3 above 100, so that their file line keeps them whole; every conduit with a
// minimum volume (its priority and failure boxes), the user's cost chosen (types 1
// and 4) and an aquifer for its seepage (type 2); the inflow's factor and the risk
// pages shown; the aquifers with their parameters shown, one of each kind offered.
TEST_F(CaminosTecleados, CadaCaminoEnCadaCampoDeSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    const std::string sinLinea = fQuitarLineaDeToma(carpetaCaso + "Capacidad.rhs");
    const auto escena = [&carpetaCaso] {
        ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
        const auto conMinimo = [](auto& conducciones, long cuantas, bool sobre100) {
            for (long n = 1; n <= cuantas; ++n) {
                for (long m = 1; m <= 12; ++m) {
                    if (sobre100) conducciones[n].volMaxMes[m] = 300;
                    conducciones[n].volMinMes[m] = 2;
                }
                conducciones[n].conVmin = 1;
            }
        };
        conMinimo(gCondu1, gNumCondu1, true);
        conMinimo(gCondu2, gNumCondu2, true);
        conMinimo(gCondu3, gNumCondu3, true);
        conMinimo(gCondu4, gNumCondu4, false);
        for (long n = 1; n <= gNumCondu1; ++n) {
            gCondu1[n].indCoste = 2;
            gCondu1[n].coste = 3;
        }
        for (long n = 1; n <= gNumCondu4; ++n) {
            gCondu4[n].indCoste = 2;
            gCondu4[n].coste = 3;
        }
        for (long n = 1; n <= gNumCondu2; ++n) {
            gCondu2[n].acuiferoInfiltracion = 1;
            gCondu2[n].accionInfiltracion = 1;
        }
        for (long n = 1; n <= gNumCentrales; ++n) gCentrales[n].embalsePie = gCentrales[n].nudoToma;
        // Every reservoir's curve rising point by point, so that each point has a
        // number on either side of it that the curve's order lets it take.
        for (long n = 1; n <= gNumEmbalses; ++n)
            for (long p = 1; p <= kMaxPuntosCurva; ++p)
                for (long r = 1; r <= 3; ++r) gEmbalses[n].curva[p][r] = static_cast<double>(1000 * r + 100 * p);
        gOpFactorApo = -1;
        gOpRiesgo = -1;
    };
    escena();
    const long toma = fDibujado(1, 10, 2);
    ASSERT_GT(toma, 0);
    std::map<std::string, Escena> escenas{{"frmToma.sinLinea", Escena{1, toma, sinLinea, {}}}};
    // Aquifers 1 to 6 are of the kinds "unicelular", "depósito", eigenvalues (not
    // offered), "manantial", "manantial multicelda" and "3 niveles".
    for (const auto& [clave, n] : {std::pair{"frmAcuifero", 1}, std::pair{"frmAcuifero.deposito", 2},
                                   std::pair{"frmAcuifero.manantial", 4}, std::pair{"frmAcuifero.multicelda", 5},
                                   std::pair{"frmAcuifero.tresNiveles", 6}}) {
        const long i = fDibujado(2, 7, static_cast<std::int16_t>(n));
        ASSERT_GT(i, 0) << clave;
        escenas[clave] = Escena{2, i, {}, pVerParametros};
    }
    // Boxes and cells each dialog shows: the plain node and the return have none.
    pCaminos(escena,
             {{"frmAcuifero", {3, 0}},
              {"frmAcuifero.deposito", {2, 12}},
              {"frmAcuifero.manantial", {3, 12}},
              {"frmAcuifero.multicelda", {6, 0}},
              {"frmAcuifero.tresNiveles", {4, 24}},
              {"frmAporta", {1, 0}},
              {"frmBombeo", {4, 0}},
              {"frmCentral", {7, 12}},
              {"frmCondu1", {4, 24}},
              {"frmCondu2", {5, 24}},
              {"frmCondu3", {2, 24}},
              {"frmCondu4", {4, 44}},
              {"frmCondu5", {1, 20}},
              {"frmEmbalse", {6, 87}},
              {"frmNudo", {0, 0}},
              {"frmRecarga", {1, 0}},
              {"frmRetorno", {0, 0}},
              {"frmToma", {5, 12}},
              {"frmToma.sinLinea", {7, 12}},
              {"frmUso", {18, 12}}},
             escenas);
}

TEST_F(CaminosTecleados, CadaCaminoEnCadaCampoDeOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    // The inflow's factor shown; the first conduit's coefficients k shown; its maxima
    // above 100, which the optimisation file keeps with three decimals all the same.
    const auto escena = [&caso] {
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
        gOpFactorApo = -1;
        for (long n = 1; n <= gNumCondu1; ++n) {
            gCondu1[n].indCoste = 2;
            for (long m = 1; m <= 12; ++m) gCondu1[n].volMaxMes[m] = 300;
        }
    };
    pCaminos(escena,
             {{"frmAporta", {1, 0}},
              {"frmCondu1", {5, 36}},
              {"frmEmbalse", {3, 56}},
              {"frmNudo", {0, 0}},
              {"frmRetorno", {0, 0}},
              {"frmUso", {13, 12}}});
}

// A number typed or pasted into a box is stored as typed, also when it equals the
// text shown; a box left alone, or whose edits were all undone, keeps its loaded
// value (an inflow factor of 1.234 shows "1.23").
TEST_F(NumerosTecleados, LoTecleadoIgualAlTextoMostradoSeGuardaComoTecleado) {
    fAbrirDemostracion();
    gOpFactorApo = -1;
    const long i = fDibujado(2, 8, 1);
    ASSERT_GT(i, 0);
    struct Caso {
        const char* teclas;
        bool pegado, deshecho;
        double guardado;
    };
    const Caso casos[] = {{"", false, false, 1.234},  {"1.23", false, false, 1.23}, {"1,23", false, false, 1.23},
                          {"1.23", true, false, 1.23}, {"5", false, true, 1.234}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.teclas) + (c.pegado ? " pasted" : "") + (c.deshecho ? " undone" : ""));
        gAportaciones[1].factor = 1.234;
        pConDialogo(2, i, [&c](frmElementoBase& d) {
            auto* e = d.findChild<QLineEdit*>("TBfactor");
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->text(), "1.23");
            if (*c.teclas) {
                QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(e, &entra);
                e->selectAll();
                if (c.pegado) {
                    QApplication::clipboard()->setText(c.teclas);
                    e->paste();
                } else {
                    pTeclas(e, c.teclas);
                }
                for (int k = 0; c.deshecho && k < 5 && e->isUndoAvailable(); ++k)
                    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(e->text(), "1.23");
                QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(e, &sale);
                QApplication::processEvents();
            }
            d.CBaceptar->click();
        });
        EXPECT_EQ(gAportaciones[1].factor, c.guardado);
    }
}

TEST_F(NumerosTecleados, CadaCajaYCeldaDeSimulacionGuardaLoTecleadoOLoRechaza) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto campos = pRonda(carpetaCaso + "Capacidad.rhs");
    // The boxes and cells typed into. The aquifers and inflows of this case show no
    // number box that their element takes (the inflows keep no factor).
    const auto esperados = fConCeldasUltimas(std::set<std::string>{
                  "frmBombeo.TBfallo", "frmBombeo.TBprioridad", "frmBombeo.TBumbralBombeo", "frmBombeo.TBvolMaxBombeo",
                  "frmCentral.MSFlexGrid1", "frmCentral.TBcoefEnergia", "frmCentral.TBprioridad", "frmCentral.TBsalto",
                  "frmCentral.TBvolMax", "frmCentral.TBvolMin", "frmCondu1.MSFlexGrid1", "frmCondu1.TBfallo",
                  "frmCondu1.TBlimiteAnual", "frmCondu1.TBprioridad", "frmCondu2.MSFlexGrid1", "frmCondu2.TBfallo",
                  "frmCondu2.TBprioridad", "frmCondu3.MSFlexGrid1", "frmCondu3.TBfallo", "frmCondu3.TBprioridad",
                  "frmCondu4.TBfallo", "frmCondu4.TBprioridad",
                  "frmCondu4.MSFlexGrid1", "frmCondu4.MSFlexGrid3", "frmCondu4.TBlimiteAnual", "frmCondu5.MSFlexGrid3",
                  "frmCondu5.TBcota(1)", "frmEmbalse.MSFlexGrid1", "frmEmbalse.MSFlexGrid2", "frmEmbalse.MSFlexGrid3",
                  "frmEmbalse.TBVolMaxSueltas", "frmEmbalse.TBprioridad", "frmEmbalse.TBvolIni",
                  "frmRecarga.TBvolMaxRecarga", "frmToma.MSFlexGrid1", "frmToma.TBcoefConsumo", "frmToma.TBcoefRetorno",
                  "frmToma.TBcotaToma", "frmToma.TBprioridad", "frmToma.TBvolMaxAnual", "frmUso.MSFlexGrid1",
                  "frmUso.TBumbralBombeo", "frmUso.TBvolMaxBombeo", "frmUso.tbFallo(0)", "frmUso.tbFallo(1)",
                  "frmUso.tbFallo(2)", "frmUso.tbFallo(3)", "frmUso.tbFallo(4)", "frmUso.tbFallo(5)"});
    EXPECT_EQ(fDiferencia(campos, esperados), "") << "typed, not expected";
    EXPECT_EQ(fDiferencia(esperados, campos), "") << "expected, not typed";
}

TEST_F(NumerosTecleados, CadaCajaYCeldaDeOptimizacionGuardaLoTecleadoOLoRechaza) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    ASSERT_EQ(gModo, "Opti");
    const auto campos = pRonda((caso / "Cuenca.rho").string());
    const auto esperados = fConCeldasUltimas(std::set<std::string>{
                          "frmCondu1.MSFlexGrid1", "frmCondu1.TBfallo", "frmCondu1.TBnivel(0)", "frmCondu1.TBnivel(1)",
                          "frmCondu1.TBnivel(2)", "frmCondu1.TBprioridad", "frmEmbalse.MSFlexGrid1",
                          "frmEmbalse.MSFlexGrid3", "frmEmbalse.TBprioridad", "frmEmbalse.TBvolIni",
                          "frmUso.MSFlexGrid1", "frmUso.TBcoefRetorno", "frmUso.TBnivel(0)", "frmUso.TBnivel(1)",
                          "frmUso.TBnivel(2)", "frmUso.TBprioridad", "frmUso.TBvolAnual", "frmUso.TBvolAnual2",
                          "frmUso.tbFallo(0)", "frmUso.tbFallo(1)", "frmUso.tbFallo(2)", "frmUso.tbFallo(3)",
                          "frmUso.tbFallo(4)", "frmUso.tbFallo(5)"});
    EXPECT_EQ(fDiferencia(campos, esperados), "") << "typed, not expected";
    EXPECT_EQ(fDiferencia(esperados, campos), "") << "expected, not typed";
}

// A text dropped onto a box (which gives it no focus) is read by the box's field at
// once, and again on "Aceptar": a text it refuses gets the number message and the
// box its text from before, so the loaded value is stored, never the dropped text's
// leading number (English "12,5" as 12, Spanish "12.5abc" as 12.5).
TEST_F(NumerosTecleados, UnTextoSoltadoEnUnaCajaSeLeePorSuCampo) {
    fAbrirDemostracion();
    gOpFactorApo = -1;
    const long i = fDibujado(2, 8, 1);
    ASSERT_GT(i, 0);
    struct Caso {
        int idioma;
        const char* soltado;
        std::optional<double> guardado;  // none: refused, the loaded 1.234 stays
    };
    const Caso casos[] = {{2, "12,5", std::nullopt},  {1, "12.5abc", std::nullopt}, {1, "2,5", 2.5},
                          {2, "1e400", std::nullopt}, {2, "1,000.5", 1000.5},      {3, "1.000,5", std::nullopt}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.soltado) + " idioma " + std::to_string(c.idioma));
        gIdioma = static_cast<std::int16_t>(c.idioma);
        gAportaciones[1].factor = 1.234;
        interaccion.mostrados.clear();
        pConDialogo(2, i, [&c](frmElementoBase& d) {
            auto* e = d.findChild<QLineEdit*>("TBfactor");
            ASSERT_NE(e, nullptr);
            // A drop inserts its text as the box's own edit does, with no focus.
            e->selectAll();
            e->insert(c.soltado);
            QApplication::processEvents();
            d.CBaceptar->click();
            QApplication::processEvents();
            if (d.isVisible()) d.CBaceptar->click();
        });
        EXPECT_EQ(gAportaciones[1].factor, c.guardado.value_or(1.234));
        EXPECT_EQ(interaccion.mostrados.empty(), c.guardado.has_value());
    }
    gIdioma = 1;
}

// A single value on the clipboard (a box's copy: no line end) pasted into a cell is a
// row of one value, checked by the cell's field like a typed one: a minus, a decimal
// more than its file line keeps, a text the rule refuses get the number message and
// the cell its value from before, as it showed it.
TEST_F(NumerosTecleados, UnValorPegadoEnUnaCeldaSeLeePorSuCampo) {
    fAbrirDemostracion();
    const long i = fDibujado(2, 5, 1);
    ASSERT_GT(i, 0);
    struct Caso {
        const char* copiado;
        std::optional<double> valor;  // none: refused
    };
    const Caso casos[] = {{"5", 5.0}, {"12.125", 12.125}, {"-5", std::nullopt}, {"0.0625", std::nullopt},
                          {"1e400", std::nullopt}, {"7\r", 7.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.copiado);
        interaccion.mostrados.clear();
        pConDialogo(2, i, [this, &c](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            ASSERT_NE(g, nullptr);
            const int fila = 1, col = 3;
            const QString antes = g->TextMatrix(fila, col);
            const auto valorAntes = g->ValueMatrix(fila, col);
            g->setCurrentCell(fila, col);
            g->pFijarRow(fila);
            g->pFijarCol(col);
            QApplication::clipboard()->setText(c.copiado);
            QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
            QApplication::processEvents();
            if (c.valor) {
                EXPECT_EQ(g->ValueMatrix(fila, col), c.valor);
                EXPECT_TRUE(interaccion.mostrados.empty());
            } else {
                EXPECT_EQ(g->TextMatrix(fila, col), antes);
                EXPECT_EQ(g->ValueMatrix(fila, col), valorAntes);
                EXPECT_FALSE(interaccion.mostrados.empty());
            }
        });
    }
}

// A refused text typed into a cell gives the cell back as it was shown: its text
// ("8" stays "8", never "8.0") and its alignment.
TEST_F(NumerosTecleados, UnaCeldaRechazadaVuelveComoSeMostraba) {
    fAbrirDemostracion();
    const long i = fDibujado(2, 5, 1);
    ASSERT_GT(i, 0);
    for (const char* texto : {"-5", "1e", "0.0625", "1,2,3"}) {
        SCOPED_TRACE(texto);
        interaccion.mostrados.clear();
        pConDialogo(2, i, [this, texto](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            ASSERT_NE(g, nullptr);
            const int fila = 1, col = 4;
            g->pFijarTextMatrix(fila, col, "8");
            const int alineacion = g->item(fila, col)->data(Qt::TextAlignmentRole).toInt();
            g->setCurrentCell(fila, col);
            g->pFijarRow(fila);
            g->pFijarCol(col);
            pTeclas(g, QString(texto) + u'\r');
            QApplication::processEvents();
            EXPECT_EQ(g->TextMatrix(fila, col), "8");
            EXPECT_EQ(g->item(fila, col)->data(Qt::TextAlignmentRole).toInt(), alineacion);
            EXPECT_FALSE(interaccion.mostrados.empty());
        });
    }
}

// A handler that reads a box while it is typed into reads it through the box's
// field: the optimisation demand's monthly volumes follow "1e3" and English "1,500"
// as they follow "1000" and "1500", never the volumes of 1.
TEST_F(NumerosTecleados, UnLectorEnVivoLeeLaCajaPorSuCampo) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    const long i = fDibujado(2, 5, 1);
    ASSERT_GT(i, 0);
    struct Caso {
        int idioma;
        const char* tecleado;
        const char* llano;
    };
    for (const Caso c : {Caso{1, "1e3", "1000"}, {2, "1,500", "1500"}, {1, "2,5", "2.5"}}) {
        SCOPED_TRACE(c.tecleado);
        gIdioma = static_cast<std::int16_t>(c.idioma);
        pConDialogo(2, i, [&c](frmElementoBase& d) {
            auto* e = d.findChild<QLineEdit*>("TBvolAnual2");
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            ASSERT_NE(e, nullptr);
            ASSERT_NE(g, nullptr);
            const auto fila = [g] {
                QStringList t;
                for (int col = 0; col < g->Cols(); ++col) t << g->TextMatrix(1, col);
                return t;
            };
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(e, &entra);
            e->selectAll();
            pTeclas(e, c.llano);
            const QStringList esperada = fila();
            e->selectAll();
            pTeclas(e, c.tecleado);
            EXPECT_EQ(fila(), esperada);
        });
    }
    gIdioma = 1;
}

// The maxima of a conduit of type 1 to 3 are written whole when every month's exceeds
// 100. A number that would leave a fraction in such a row is refused with one message,
// the cell back as it was and nothing stored, whether it is typed (ended by Enter, or
// by "Aceptar" clicked while it is typed) or pasted, and in whatever order: a fraction
// in a row over 100 says the row keeps whole numbers since every maximum is above 100;
// a month that takes the row over 100 while another holds a fraction says so too and
// names that month by its heading with its value, which its narrow cell shows rounded.
TEST_F(NumerosTecleados, LosMaximosEnterosDeUnaConduccionRechazanLaFraccion) {
    fAbrirDemostracion();
    const std::string decimales = fTexto(kMensajeFraccionFilaEntera);
    EXPECT_EQ(decimales, "Con todos los volúmenes máximos por encima de 100 la fila se guarda en números enteros: "
                         "este valor no puede tener decimales.");
    enum class Via { Enter, Aceptar, Pegado };
    struct Caso {
        const char* nombre;
        std::int16_t tipo;
        const char* tecleado;
        Via via;
    };
    // "Río Frío" (type 2) and "Tramo Medio" (type 3): every maximum 300 and 250.
    for (const Caso& c : {Caso{"Enter", 2, "240,4", Via::Enter}, Caso{"Aceptar", 2, "240,4", Via::Aceptar},
                          Caso{"paste", 2, "240.4", Via::Pegado}, Caso{"Enter", 3, "240,5", Via::Enter},
                          Caso{"Aceptar", 3, "240,5", Via::Aceptar}}) {
        SCOPED_TRACE(std::string(c.nombre) + " type " + std::to_string(c.tipo) + " " + c.tecleado);
        const long i = fDibujado(1, c.tipo, 1);
        ASSERT_GT(i, 0);
        const double maximo = c.tipo == 2 ? 300 : 250;
        interaccion.mostrados.clear();
        pConDialogo(1, i, [&](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            ASSERT_NE(g, nullptr);
            g->setCurrentCell(1, 4);
            g->pFijarRow(1);
            g->pFijarCol(4);
            if (c.via == Via::Pegado) {
                QApplication::clipboard()->setText(c.tecleado);
                QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
            } else {
                pTeclas(g, QString(c.tecleado) + (c.via == Via::Enter ? QString(u'\r') : QString()));
            }
            if (c.via == Via::Aceptar) QTest::mouseClick(d.CBaceptar, Qt::LeftButton);
            QApplication::processEvents();
            // One message; the dialog still open, the cell as it was.
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, decimales);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(g->ValueMatrix(1, 4).value_or(fVal(g->TextMatrix(1, 4).toStdString())), maximo);
            QTest::mouseClick(d.CBaceptar, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
        });
        for (long m = 1; m <= 12; ++m)
            EXPECT_EQ(c.tipo == 2 ? gCondu2[1].volMaxMes[m] : gCondu3[1].volMaxMes[m], maximo) << m;
    }

    // In either order: the fraction first, while a month is below 100, then that month
    // over 100; or that month first, then the fraction.
    const long i = fDibujado(1, 2, 1);
    struct Orden {
        const char* nombre;
        bool fraccionPrimero, pegada;
    };
    for (const Orden& o : {Orden{"fraction typed first", true, false}, Orden{"fraction typed last", false, false},
                           Orden{"fraction pasted first", true, true}, Orden{"fraction pasted last", false, true}}) {
        SCOPED_TRACE(o.nombre);
        pConDialogo(1, i, [&](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            ASSERT_NE(g, nullptr);
            // Every month's maximum above 100 but the second's.
            for (int m = 1; m <= 12; ++m) g->pFijarValueMatrix(1, m, m == 2 ? 50 : 200, m == 2 ? "50" : "200");
            const auto escribir = [g](int col, const QString& texto, bool pegar) {
                g->setCurrentCell(1, col);
                g->pFijarRow(1);
                g->pFijarCol(col);
                if (pegar) {
                    QApplication::clipboard()->setText(texto);
                    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
                } else {
                    pTeclas(g, texto + u'\r');
                }
                QApplication::processEvents();
            };
            interaccion.mostrados.clear();
            if (o.fraccionPrimero) {
                escribir(1, "150.5", o.pegada);
                // Not every month above 100: the fraction is kept, no message.
                EXPECT_EQ(g->ValueMatrix(1, 1), 150.5);
                EXPECT_TRUE(interaccion.mostrados.empty());
                escribir(2, "120", false);
                ASSERT_EQ(interaccion.mostrados.size(), 1u);
                // The first month's heading, with the value its cell shows as "151".
                const std::string mes = g->TextMatrix(0, 1).toStdString();
                EXPECT_FALSE(mes.empty());
                EXPECT_EQ(interaccion.mostrados[0].texto,
                          "Con todos los volúmenes máximos por encima de 100 la fila se guarda en números enteros: "
                          "corrija antes los máximos con decimales: " + mes + " (150,5).");
                EXPECT_EQ(g->ValueMatrix(1, 1), 150.5);
                EXPECT_EQ(g->ValueMatrix(1, 2), 50);
            } else {
                escribir(2, "120", false);
                EXPECT_TRUE(interaccion.mostrados.empty());
                escribir(1, "150.5", o.pegada);
                ASSERT_EQ(interaccion.mostrados.size(), 1u);
                EXPECT_EQ(interaccion.mostrados[0].texto, decimales);
                EXPECT_EQ(g->ValueMatrix(1, 1), 200);
                EXPECT_EQ(g->ValueMatrix(1, 2), 120);
            }
        });
    }
}

// The optimisation file keeps a conduit's maxima with three decimals whatever their
// size: there a fraction in a row of maxima above 100 is taken, typed or pasted, with no
// message, stored, and read back from the saved case as typed.
TEST_F(NumerosTecleados, LosMaximosDeUnaConduccionDeOptimizacionTomanLaFraccion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    const std::string esquema = (caso / "Cuenca.rho").string();
    enum class Via { Enter, Aceptar, Pegado };
    for (const Via via : {Via::Enter, Via::Aceptar, Via::Pegado}) {
        SCOPED_TRACE(static_cast<int>(via));
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        ASSERT_GE(gNumCondu1, 1);
        for (long m = 1; m <= 12; ++m) gCondu1[1].volMaxMes[m] = 300;
        const long i = fDibujado(1, 1, 1);
        ASSERT_GT(i, 0);
        interaccion.mostrados.clear();
        pConDialogo(1, i, [&](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            ASSERT_NE(g, nullptr);
            g->setCurrentCell(1, 4);
            g->pFijarRow(1);
            g->pFijarCol(4);
            if (via == Via::Pegado) {
                QApplication::clipboard()->setText("150.5");
                QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
                QApplication::processEvents();
                EXPECT_EQ(g->ValueMatrix(1, 4), 150.5);
            } else {
                pTeclas(g, QString("150.5") + (via == Via::Enter ? QString(u'\r') : QString()));
            }
            QTest::mouseClick(d.CBaceptar, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        EXPECT_EQ(gCondu1[1].volMaxMes[4], 150.5);
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        EXPECT_EQ(gCondu1[1].volMaxMes[4], 150.5);
        EXPECT_EQ(gCondu1[1].volMaxMes[5], 300);
    }
}

// A demand's failure criteria are kept whole by the simulation file only: the
// optimisation file keeps them in general form, so there a fraction typed, pasted or
// dropped is taken with no message, stored, and read back from the saved case as typed.
TEST_F(NumerosTecleados, LosCriteriosDeFalloDeOptimizacionTomanLaFraccion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    const std::string esquema = (caso / "Cuenca.rho").string();
    enum class Via { Tab, Pegado, Soltado };
    for (const Via via : {Via::Tab, Via::Pegado, Via::Soltado}) {
        SCOPED_TRACE(static_cast<int>(via));
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        const long i = fDibujado(2, 5, 1);
        ASSERT_GT(i, 0);
        interaccion.mostrados.clear();
        pConDialogo(2, i, [via](frmElementoBase& d) {
            auto& u = static_cast<frmUso&>(d);
            QLineEdit* e = u.tbFallo[1];
            for (int p = 0; p < u.SSTab1->count(); ++p)
                if (u.SSTab1->widget(p)->isAncestorOf(e)) u.SSTab1->setCurrentIndex(p);
            QApplication::processEvents();
            ASSERT_TRUE(e->isVisible());
            if (via == Via::Soltado) {
                e->selectAll();
                e->insert("12.5");
            } else {
                e->setFocus();
                e->selectAll();
                if (via == Via::Pegado) {
                    QApplication::clipboard()->setText("12.5");
                    e->paste();
                } else {
                    pTeclas(e, "12.5");
                }
                QTest::keyClick(e, Qt::Key_Tab);
            }
            QApplication::processEvents();
            EXPECT_EQ(e->text(), "12.5");
            QTest::mouseClick(d.CBaceptar, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        EXPECT_EQ(gUsos[1].criteriosFallo[2], 12.5);
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        EXPECT_EQ(gUsos[1].criteriosFallo[2], 12.5);
    }
}

// A paste refused in the optimisation conduit's table of coefficients k, whose file
// keeps whole numbers while its values hold a fraction (0.50): one message, the
// whole-number message, the cell back as it was, and leaving it or "Aceptar" stores
// the value it held.
TEST_F(NumerosTecleados, UnPegadoRechazadoEnLosCoeficientesKDevuelveLaCelda) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    const long i = fDibujado(1, 1, 1);
    ASSERT_GT(i, 0);
    interaccion.mostrados.clear();
    pConDialogo(1, i, [this](frmElementoBase& d) {
        auto& c = static_cast<frmCondu&>(d);
        c.OBcoste[2]->click();
        QApplication::processEvents();
        Grilla* g = c.MSFlexGrid2;
        ASSERT_TRUE(g->isVisible());
        for (int m = 1; m <= 12; ++m) g->pFijarValueMatrix(1, m, 0.5, "0.50");
        g->setCurrentCell(1, 1);
        g->pFijarRow(1);
        g->pFijarCol(1);
        QApplication::clipboard()->setText("2.5");
        QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(g->TextMatrix(1, 1), "0.50");
        EXPECT_EQ(g->ValueMatrix(1, 1), 0.5);
        g->setCurrentCell(1, 2);
        QApplication::processEvents();
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeEntero));
        EXPECT_EQ(g->ValueMatrix(1, 1), 0.5);
        QTest::mouseClick(d.CBaceptar, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    for (long m = 1; m <= 12; ++m) EXPECT_EQ(gCostesMesCondu1(1, m), 0.5) << m;
}

// "Aceptar" clicked while a cell is typed into reads it as leaving it does, and a
// refusal there stops the click with its one message: the reservoir's last-month
// maximum typed below that month's target is answered by the table's check (the
// target, text 1362), and the initial volume above that maximum is not reported too.
TEST_F(NumerosTecleados, AceptarConUnaCeldaRechazadaMuestraUnMensaje) {
    fAbrirDemostracion();
    const long i = fDibujado(2, 10, 1);
    ASSERT_GT(i, 0);
    interaccion.mostrados.clear();
    pConDialogo(2, i, [this](frmElementoBase& d) {
        auto& e = static_cast<frmEmbalse&>(d);
        e.TBvolIni->setText("5000");
        auto* g = d.findChild<Grilla*>("MSFlexGrid1");
        ASSERT_NE(g, nullptr);
        const int ultimo = g->Cols() - 1;
        ASSERT_GT(g->ValueMatrix(kFilaVolObj, ultimo).value_or(0), 1);
        g->setCurrentCell(kFilaVolMax, ultimo);
        g->pFijarRow(kFilaVolMax);
        g->pFijarCol(ultimo);
        pTeclas(g, "1");
        QTest::mouseClick(d.CBaceptar, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
    });
}

// The aquifer's initial volumes and monthly rows are kept with three decimals: a
// fourth is refused with the message that says so, and the value before stays; the
// multi-cell spring's initial volumes, kept as typed, take it.
TEST_F(NumerosTecleados, ElAcuiferoGuardaTresDecimales) {
    fAbrirDemostracion();
    const long i = fDibujado(2, 7, 1);
    ASSERT_GT(i, 0);
    MensajeCampo tres{kMensajeDecimales};
    tres.numero = 3;
    struct Caso {
        const char* tipo;  // the kind chosen
        const char* campo;
        const char* texto;
        bool tomado;
    };
    const Caso casos[] = {
        {"unicelular", "TBvolIni(0)", "0.0625", false},   {"unicelular", "TBvolIni(0)", "0.063", true},
        {"3 niveles", "TBvolIni(2)", "0.0625", false},    {"3 niveles", "MSFlexGrid1", "0.0625", false},
        {"3 niveles", "MSFlexGrid1", "0.062", true},      {"depósito", "MSFlexGrid1", "1.0625", false},
        {"manantial multicelda", "TBvolIni(1)", "0.0625", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.campo + " " + c.texto);
        interaccion.mostrados.clear();
        pConDialogo(2, i, [&c](frmElementoBase& d) {
            auto& a = static_cast<frmAcuifero&>(d);
            const int k = a.CBtipoAcuifero->findText(QString::fromUtf8(c.tipo));
            ASSERT_GE(k, 0);
            a.CBtipoAcuifero->setCurrentIndex(k);
            a.CBtipoAcuifero_Click(k);
            if (!a.frParametrosAcu->isVisible()) a.Cpropiedades_Click();
            QApplication::processEvents();
            if (auto* e = d.findChild<QLineEdit*>(c.campo)) {
                ASSERT_TRUE(e->isVisible());
                const QString antes = e->text();
                QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(e, &entra);
                e->selectAll();
                pTeclas(e, c.texto);
                QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(e, &sale);
                QApplication::processEvents();
                EXPECT_EQ(e->text(), c.tomado ? QString(c.texto) : antes);
            } else {
                auto* g = d.findChild<Grilla*>(c.campo);
                ASSERT_NE(g, nullptr);
                const auto antes = g->ValueMatrix(1, 1);
                g->setCurrentCell(1, 1);
                g->pFijarRow(1);
                g->pFijarCol(1);
                pTeclas(g, QString(c.texto) + u'\r');
                QApplication::processEvents();
                EXPECT_EQ(g->ValueMatrix(1, 1), c.tomado ? fNumeroTecleado(c.texto, 2) : antes);
            }
        });
        if (c.tomado) {
            EXPECT_TRUE(interaccion.mostrados.empty());
        } else {
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTextoMensajeCampo(tres));
        }
    }
}

// The hydraulic table of conduits of types 4 and 5 has the rows its record keeps:
// the head difference and the volume, under its heading row; no row takes a number
// that is stored nowhere.
TEST_F(NumerosTecleados, LaTablaHidraulicaTieneSusDosFilas) {
    const Grilla* g = fFrmCondu().MSFlexGrid3;
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), "Delta h [m]");
    EXPECT_EQ(g->TextMatrix(2, 0), "Vol. [hm³]");
}

}  // namespace
}  // namespace velk::prueba
