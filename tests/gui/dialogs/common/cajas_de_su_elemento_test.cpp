// Every box a dialog shows is its own element's, on every opening: each element's
// dialog is first opened in a dialog made anew, and everything its controls show is
// noted (every box, list, option, check box and grid cell, shown or not, with its
// enabled and shown state). Then, for each dialog, its elements are opened one after
// another so that every element follows every other one of that dialog (itself
// too); each, once compared with its first picture, is left with other values in
// every control it enables (every list and option changed, every box and cell
// typed), and cancelled, or accepted untouched. A control that shows anything else
// than at the first opening was not loaded from its own element. The elements,
// dialogs and controls are found by walking the drawing and the dialogs' widgets.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "core/scheme/trazado.h"
#include "gui/base/campo_numero.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/caso_capacidad.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;
using Estampa = std::map<std::string, std::string>;

// The controls that are not an element's: the element chosen, the calculators'
// variables (stored nowhere).
bool fAjeno(const QWidget* w) {
    const QString n = w->objectName();
    return n == "CBnombre" || n == "cbVariable" || qobject_cast<const QComboBox*>(w->parentWidget()) != nullptr;
}

// Whether `w` shows in dialog `d` once its tab is chosen.
bool fEnPantalla(const QWidget* w, const QWidget* d) {
    for (const QWidget* p = w; p && p != d; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

// What every control that dialog `d` shows holds, by class, name and rank among the
// controls of the same class and name; each key begins with `prefijo`.
void pEstampar(QWidget* d, const std::string& prefijo, Estampa& e) {
    std::map<std::string, int> rangos;
    for (QWidget* w : d->findChildren<QWidget*>()) {
        std::string valor;
        if (auto* c = qobject_cast<QLineEdit*>(w)) {
            valor = c->text().toStdString();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            valor = std::to_string(c->currentIndex()) + " " + c->currentText().toStdString() + " [";
            for (int i = 0; i < c->count(); ++i) valor += c->itemText(i).toStdString() + "|";
            valor += "]";
        } else if (auto* c = qobject_cast<QAbstractButton*>(w); c && c->isCheckable()) {
            valor = c->isChecked() ? "on" : "off";
        } else if (auto* c = qobject_cast<QListWidget*>(w)) {
            valor = std::to_string(c->currentRow()) + " [";
            for (int i = 0; i < c->count(); ++i) valor += c->item(i)->text().toStdString() + "|";
            valor += "]";
        } else if (auto* g = qobject_cast<Grilla*>(w)) {
            valor = std::to_string(g->Rows()) + "x" + std::to_string(g->Cols());
            // A row or column the grid hides is not shown.
            for (int f = 0; f < g->Rows(); ++f) {
                if (g->isRowHidden(f)) continue;
                valor += "\n   ";
                for (int k = 0; k < g->Cols(); ++k) {
                    if (g->isColumnHidden(k)) continue;
                    valor += " " + g->TextMatrix(f, k).toStdString();
                    if (auto v = g->ValueMatrix(f, k)) valor += "=" + std::to_string(*v);
                    valor += "|";
                }
            }
        } else if (auto* c = qobject_cast<QLabel*>(w)) {
            valor = c->text().toStdString();
        } else {
            continue;
        }
        if (fAjeno(w)) continue;
        std::string clave = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
        clave += " #" + std::to_string(rangos[clave]++);
        if (!fEnPantalla(w, d)) continue;
        e[prefijo + clave] = std::string(w->isEnabledTo(d) ? "" : "off ") + "'" + valor + "'";
    }
}

// The picture of dialog `d`: what it shows, and what it shows after each option and
// check box it enables is chosen (each taken back afterwards), so that a part a
// choice shows is compared too.
Estampa fEstampa(QWidget* d) {
    Estampa e;
    pEstampar(d, "", e);
    const auto esperar = [] { QCoreApplication::processEvents(); };
    const auto usable = [d](const QWidget* w) { return fEnPantalla(w, d) && w->isEnabledTo(d) && !fAjeno(w); };
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
        if (!b->isCheckable() || !usable(b)) continue;
        QAbstractButton* propia = nullptr;
        if (qobject_cast<QRadioButton*>(b)) {
            if (b->isChecked()) continue;
            for (QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (o->isChecked()) propia = o;
            if (!propia) continue;
        }
        b->click();
        esperar();
        pEstampar(d, "after " + b->objectName().toStdString() + ": ", e);
        if (propia) propia->click();
        else if (b->isEnabled()) b->click();
        esperar();
    }
    return e;
}

// The differences between two pictures, one line each.
std::string fDiferencias(const Estampa& antes, const Estampa& ahora) {
    std::string r;
    for (const auto& [clave, valor] : antes) {
        auto it = ahora.find(clave);
        const std::string nuevo = it == ahora.end() ? "(none)" : it->second;
        if (nuevo != valor) r += "\n  " + clave + ": " + valor + " -> " + nuevo;
    }
    for (const auto& [clave, valor] : ahora)
        if (!antes.contains(clave)) r += "\n  " + clave + ": (none) -> " + valor;
    return r;
}

// Leaves other values in every control of `d` that it enables: each list on another
// entry, each option not chosen clicked, each check box turned, then each box and
// grid cell typed a value it did not hold.
void pEnsuciar(QWidget* d) {
    const auto usable = [d](const QWidget* w) { return fEnPantalla(w, d) && w->isEnabledTo(d) && !fAjeno(w); };
    const auto esperar = [] { QCoreApplication::processEvents(); };
    for (QComboBox* c : d->findChildren<QComboBox*>()) {
        if (!usable(c) || c->isEditable() || c->count() < 2) continue;
        const int j = c->currentIndex() == c->count() - 1 ? 0 : c->count() - 1;
        c->setCurrentIndex(j);
        emit c->activated(j);
        esperar();
    }
    for (QRadioButton* b : d->findChildren<QRadioButton*>())
        if (usable(b) && !b->isChecked()) {
            b->click();
            esperar();
        }
    for (QCheckBox* c : d->findChildren<QCheckBox*>())
        if (usable(c)) {
            c->click();
            esperar();
        }
    for (QLineEdit* c : d->findChildren<QLineEdit*>()) {
        if (!usable(c) || c->isReadOnly()) continue;
        c->setText(c->text() == "7" ? "8" : "7");
        esperar();
    }
    for (Grilla* g : d->findChildren<Grilla*>()) {
        if (!usable(g)) continue;
        for (int f = g->FixedRows(); f < g->Rows(); ++f)
            for (int k = g->FixedCols(); k < g->Cols(); ++k)
                if (!g->isRowHidden(f) && !g->isColumnHidden(k)) g->pFijarValueMatrix(f, k, 3.5 + f + k, QString::number(3.5 + f + k));
    }
}

struct Elemento {
    std::int16_t tipo;
    long indice;
    std::string nombre() const {
        return (tipo == 1 ? "line \"" + gEtiqLineaTexto[indice] : "node \"" + gEtiqNudoTexto[indice]) + "\" (" +
               std::to_string(indice) + ")";
    }
};

// A walk through every ordered pair of `n` elements (each after itself too): the
// positions in the order opened, each pair once consecutive.
std::vector<int> fRecorridoDePares(int n) {
    std::vector<int> siguiente(static_cast<std::size_t>(n), 0);
    std::vector<int> pila{0}, r;
    while (!pila.empty()) {
        const int v = pila.back();
        if (siguiente[static_cast<std::size_t>(v)] < n) {
            pila.push_back(siguiente[static_cast<std::size_t>(v)]++);
        } else {
            r.push_back(v);
            pila.pop_back();
        }
    }
    return {r.rbegin(), r.rend()};
}

class CajasDeSuElemento : public PruebaDialogos {
protected:
    // Opens element `e` through the edit command and runs `hacer` on its dialog, which
    // answers whether to accept (else cancels). Answers the dialog's name ("" none).
    static std::string fAbrir(const Elemento& e, const std::function<bool(QWidget*)>& hacer,
                              QPointer<QWidget>* dialogo = nullptr) {
        pSeleccionar(e.tipo, e.indice);
        std::string nombre;
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> w = QApplication::activeModalWidget();
            if (!w) return;
            nombre = w->objectName().toStdString();
            if (dialogo) *dialogo = w;
            const bool aceptar = hacer(w);
            if (aceptar)
                if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
            if (w && w->isVisible())
                if (auto* c = w->findChild<QPushButton*>("CBcancelar")) c->click();
        });
        fEditarSeleccion();
        QCoreApplication::processEvents();
        return nombre;
    }

    // The walk over the open case; answers the dialogs walked with their elements.
    std::map<std::string, int> pRecorrer() {
        std::vector<Elemento> todos;
        for (long i = 1; i <= gNumNudosDibujo; ++i) todos.push_back({2, i});
        for (long i = 1; i <= gNumLineasDibujo; ++i) todos.push_back({1, i});
        // First pictures, each in a dialog made anew.
        std::map<std::string, std::vector<std::pair<Elemento, Estampa>>> porDialogo;
        for (const Elemento& e : todos) {
            Estampa estampa;
            QPointer<QWidget> d;
            const std::string nombre = fAbrir(
                e,
                [&estampa](QWidget* w) {
                    estampa = fEstampa(w);
                    return false;
                },
                &d);
            if (nombre.empty()) continue;
            porDialogo[nombre].push_back({e, estampa});
            delete d.data();
        }
        std::map<std::string, int> recorridos;
        for (const auto& [dialogo, elementos] : porDialogo) {
            recorridos[dialogo] = static_cast<int>(elementos.size());
            std::string antes = "(a dialog made anew)";
            int paso = 0;
            for (int k : fRecorridoDePares(static_cast<int>(elementos.size()))) {
                const auto& [e, primera] = elementos[static_cast<std::size_t>(k)];
                const bool ensuciar = paso++ % 3 != 2;
                Estampa ahora;
                fAbrir(e, [&](QWidget* w) {
                    ahora = fEstampa(w);
                    if (ensuciar) pEnsuciar(w);
                    return !ensuciar;
                });
                const std::string dif = fDiferencias(primera, ahora);
                EXPECT_TRUE(dif.empty()) << dialogo << " of " << e.nombre() << " after " << antes
                                         << ", controls not its own:" << dif;
                antes = e.nombre() + (ensuciar ? " left with other values and cancelled" : " accepted untouched");
                interaccion.pLimpiar();
            }
        }
        return recorridos;
    }
};

// Every number box of dialog `d` (shown or not) with its text, by name and rank.
Estampa fCajasNumero(QWidget* d) {
    Estampa e;
    std::map<std::string, int> rangos;
    for (QLineEdit* c : d->findChildren<QLineEdit*>()) {
        if (!CajaNumero::fDe(c)) continue;
        std::string clave = c->objectName().toStdString();
        clave += " #" + std::to_string(rangos[clave]++);
        e[clave] = c->text().toStdString();
    }
    return e;
}

// A dialog left without "Aceptar" leaves nothing typed for the next showing: for
// every dialog, one element of it, and every number box it shows and takes keys in,
// a number is typed into the box (no Enter, no Tab) and the dialog left with the
// focus still in it, by Esc, by the close box or by "Cancelar" in turn; the dialog of
// a new element of that class then shows what it shows after the element was only
// looked at, and "Aceptar" stores that. The dialogs, elements and boxes are found by
// walking the drawing and the dialogs' widgets.
class SinAceptarNadaTecleado : public CajasDeSuElemento {
protected:
    // A new element of the class of drawn element `e` (a line between its ends), its
    // dialog shown as placed; `hacer` runs in it and answers whether to accept.
    // Answers the new element (0 when it was not kept).
    static long fNuevo(const Elemento& e, const std::string& dialogo, const std::function<bool(QWidget*)>& hacer) {
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> w = QApplication::activeModalWidget();
            if (!w) return;
            const bool aceptar = hacer(w);
            if (aceptar)
                if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
            if (w && w->isVisible())
                if (auto* c = w->findChild<QPushButton*>("CBcancelar")) c->click();
        });
        if (e.tipo == 2)
            return fColocarNudo(5000, 5000, gClaseNudo[e.indice], dialogo == "frmEmbalse" ? 2 : 1, OpcionesNuevoElemento{});
        const std::int16_t clase = gClaseLinea[e.indice];
        const std::int16_t numero = fNumeroLineaNueva(clase);
        const long l = ++gNumLineasDibujo;
        gClaseLinea[l] = gNroClaseLinea = clase;
        ++gNumLineasPorClase[clase];
        gNroLineaEnClase[l] = numero;
        gMzInciLineasDibujo(1, l) = gMzInciLineasDibujo(1, e.indice);
        gMzInciLineasDibujo(2, l) = gMzInciLineasDibujo(2, e.indice);
        if (pCrearElementoLineal(l, 0, "")) return l;
        pQuitarUltimaLinea(true);
        return 0;
    }

    // The keys of the number boxes dialog `w` shows and takes keys in.
    static std::vector<std::string> fCajasUsables(QWidget* w) {
        std::vector<std::string> r;
        std::map<std::string, int> rangos;
        for (QLineEdit* c : w->findChildren<QLineEdit*>()) {
            if (!CajaNumero::fDe(c)) continue;
            const std::string nombre = c->objectName().toStdString();
            const std::string clave = nombre + " #" + std::to_string(rangos[nombre]++);
            if (fEnPantalla(c, w) && c->isEnabledTo(w) && !c->isReadOnly() && !fAjeno(c)) r.push_back(clave);
        }
        return r;
    }

    // Answers the boxes typed, by dialog: each box on the first element of its dialog
    // that shows it and takes keys in it.
    std::map<std::string, std::set<std::string>> pRecorrer() {
        std::map<std::string, std::vector<Elemento>> porDialogo;
        for (std::int16_t tipo : {2, 1})
            for (long i = 1; i <= (tipo == 2 ? gNumNudosDibujo : gNumLineasDibujo); ++i) {
                const std::string d = fAbrir({tipo, i}, [](QWidget*) { return false; });
                if (!d.empty()) porDialogo[d].push_back({tipo, i});
            }
        std::map<std::string, std::set<std::string>> tecleadas;
        for (const auto& [dialogo, elementos] : porDialogo)
            for (const Elemento& e : elementos) {
                SCOPED_TRACE(dialogo + " after " + e.nombre());
                std::vector<std::string> cajas;
                fAbrir(e, [&](QWidget* w) {
                    for (const std::string& c : fCajasUsables(w))
                        if (!tecleadas[dialogo].contains(c)) cajas.push_back(c);
                    return false;
                });
                if (cajas.empty()) continue;
                // What a new element shows and stores after the element was only looked at.
                Estampa nueva, guardada;
                const long n0 = fNuevo(e, dialogo, [&](QWidget* w) {
                    nueva = fCajasNumero(w);
                    return true;
                });
                if (n0 != 0)
                    fAbrir({e.tipo, n0}, [&](QWidget* w) {
                        guardada = fCajasNumero(w);
                        return false;
                    });
                for (std::size_t k = 0; k < cajas.size(); ++k) {
                    const char* salida = k % 3 == 0 ? "Esc" : k % 3 == 1 ? "the close box" : "Cancelar";
                    SCOPED_TRACE(cajas[k] + " left by " + salida);
                    tecleadas[dialogo].insert(cajas[k]);
                    fAbrir(e, [&](QWidget* w) {
                        std::map<std::string, int> rangos;
                        QLineEdit* caja = nullptr;
                        for (QLineEdit* c : w->findChildren<QLineEdit*>()) {
                            if (!CajaNumero::fDe(c)) continue;
                            const std::string nombre = c->objectName().toStdString();
                            if (nombre + " #" + std::to_string(rangos[nombre]++) == cajas[k]) caja = c;
                        }
                        if (!caja) return false;
                        // Its page shown, the focus in it.
                        for (QWidget* p = caja; p && p != w; p = p->parentWidget())
                            if (auto* pila = qobject_cast<QStackedWidget*>(p->parentWidget())) pila->setCurrentWidget(p);
                        caja->setFocus();
                        caja->selectAll();
                        pTeclas(caja, caja->text() == "47" ? "48" : "47");
                        if (k % 3 == 0) {
                            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
                            QApplication::sendEvent(caja, &esc);
                        } else if (k % 3 == 1) {
                            w->close();
                        } else if (auto* b = w->findChild<QPushButton*>("CBcancelar")) {
                            b->click();
                        }
                        EXPECT_FALSE(w->isVisible());
                        return false;
                    });
                    Estampa ahora;
                    const long n = fNuevo(e, dialogo, [&](QWidget* w) {
                        ahora = fCajasNumero(w);
                        return true;
                    });
                    EXPECT_EQ(ahora, nueva);
                    if (n0 == 0) continue;
                    EXPECT_NE(n, 0);
                    Estampa ahoraGuardada;
                    if (n != 0)
                        fAbrir({e.tipo, n}, [&](QWidget* w) {
                            ahoraGuardada = fCajasNumero(w);
                            return false;
                        });
                    EXPECT_EQ(ahoraGuardada, guardada);
                    interaccion.pLimpiar();
                }
            }
        return tecleadas;
    }
};

TEST_F(SinAceptarNadaTecleado, Simulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    fs::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 36, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    auto tecleadas = pRecorrer();
    EXPECT_TRUE(tecleadas["frmUso"].contains("tbFallo(2) #0"));
    EXPECT_TRUE(tecleadas["frmEmbalse"].size() > 0 && tecleadas["frmCondu"].size() > 0);
}

TEST_F(SinAceptarNadaTecleado, Optimizacion) {
    const auto caso = carpeta / "optimizacion";
    fs::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, fs::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    ASSERT_EQ(gModo, "Opti");
    auto tecleadas = pRecorrer();
    EXPECT_TRUE(tecleadas["frmUso"].contains("tbFallo(2) #0"));
    EXPECT_TRUE(tecleadas["frmUso"].contains("TBvolAnual2 #0"));
}

TEST_F(CajasDeSuElemento, SimulacionCadaCajaDeSuElemento) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    fs::create_directories(carpetaCaso);
    // Two modules: two elements of every class, with other values.
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 36, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto recorridos = pRecorrer();
    for (const char* d : {"frmAcuifero", "frmCondu", "frmEmbalse", "frmUso", "frmToma", "frmNudo", "frmCentral",
                          "frmAporta", "frmRetorno", "frmRecarga", "frmBombeo"}) {
        EXPECT_GE(recorridos.contains(d) ? recorridos.at(d) : 0, 2) << d;
    }
}

TEST_F(CajasDeSuElemento, OptimizacionCadaCajaDeSuElemento) {
    const auto caso = carpeta / "optimizacion";
    fs::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, fs::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    ASSERT_EQ(gModo, "Opti");
    const auto recorridos = pRecorrer();
    for (const char* d : {"frmCondu", "frmEmbalse", "frmUso"}) EXPECT_TRUE(recorridos.contains(d)) << d;
}

}  // namespace
}  // namespace velk::prueba
