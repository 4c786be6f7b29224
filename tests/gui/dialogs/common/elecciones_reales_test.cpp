// A value typed survives a real choice: in the dialog of one element of each dialog
// and drawn class, every number box the dialog shows is typed a new value, then each
// list, option and check box found by walking the dialog (on each tab) is changed for
// good and "Aceptar" pressed. The files written equal those of the same values typed
// after the choice, into the boxes the new choice still shows and leaves as they were:
// what the choice gives a box (a kind's own values, a field it clears or hides) is the
// choice's, every other box keeps what the planner typed. A value a box refuses with
// its message keeps the box's value and is left out of the pair; an "Aceptar" refused
// in both orders leaves the case as it was. Each run starts from the saved case.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/case/dibujo.h"
#include "core/scheme/comandos.h"
#include "core/session/escribir_caso.h"
#include "gui/base/campo_numero.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/caso_capacidad.h"
#include "support/elecciones_qt.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;
using Archivos = std::map<std::string, std::string>;

// Whether `w` shows in dialog `d` once its tab is chosen.
bool fEnPantalla(const QWidget* w, const QWidget* d) {
    for (const QWidget* p = w; p && p != d; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return false;
    return w->isEnabledTo(const_cast<QWidget*>(d));
}

// The choices that lead elsewhere: the element shown, the calculators' variables
// (stored nowhere), the frame's label flag (no box follows it).
bool fOmitida(const QWidget* w) {
    const QString n = w->objectName();
    return n == "CBnombre" || n == "cbVariable" || n == "ChBnombre";
}

// One real choice: control `control` on tab `pestana` (-1: none) set to entry
// `entrada` (an option or a check box: clicked).
struct Eleccion {
    std::string control;
    int pestana = -1;
    int entrada = 0;
    std::string fTexto() const { return control + (entrada >= 0 ? ":" + std::to_string(entrada) : std::string()); }
};

// The number boxes of `d` that it shows, by name, with their texts.
std::map<std::string, QString> fCajas(frmElementoBase& d) {
    std::map<std::string, QString> r;
    for (QLineEdit* c : d.findChildren<QLineEdit*>())
        if (d.fCajaDe(c) && CajaNumero::fDe(c) && !c->isReadOnly() && fEnPantalla(c, &d))
            r[c->objectName().toStdString()] = c->text();
    return r;
}

// A new value for a box showing `texto`, with the decimals it shows: one less (a
// percentage, a level or a bound stays in its range, two in order stay so), or one
// more below one.
QString fOtroValor(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double x = t.toDouble(&ok);
    if (!ok) return {};
    const qsizetype punto = t.indexOf(u'.');
    const int decimales = punto < 0 ? 0 : static_cast<int>(t.size() - punto - 1);
    return QString::number(x >= 1 ? x - 1 : x + 1, 'f', decimales);
}

void pTeclear(QLineEdit* c, const QString& texto) {
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(c, &entra);
    c->selectAll();
    pTeclas(c, texto);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(c, &sale);
    QCoreApplication::processEvents();
}

void pElegir(QWidget* d, const Eleccion& e) {
    if (e.pestana >= 0)
        if (auto* t = d->findChild<QTabWidget*>()) t->setCurrentIndex(e.pestana);
    QWidget* w = d->findChild<QWidget*>(QString::fromStdString(e.control));
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(e.entrada);
        emit c->activated(e.entrada);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
    }
    QCoreApplication::processEvents();
}

class EleccionesReales : public PruebaDialogos {
protected:
    fs::path base, corrida;
    std::string esquema;

    // Opens drawn element (tipo, i) of a fresh copy of the saved case and runs `f` in
    // its dialog; answers the files written after it.
    Archivos fEnDialogo(std::int16_t tipo, long i, const std::function<void(frmElementoBase&)>& f) {
        fs::remove_all(corrida);
        fs::copy(base, corrida, fs::copy_options::recursive);
        EXPECT_TRUE(fAbrirCaso((corrida / esquema).string()).exito);
        interaccion.pLimpiar();
        pSeleccionar(tipo, i);
        QTimer::singleShot(0, [&f] {
            if (auto* d = qobject_cast<frmElementoBase*>(QApplication::activeModalWidget())) {
                // The aquifer's parameters show behind their button.
                if (auto* b = d->findChild<QPushButton*>("Cpropiedades"); b && b->isVisible() && b->isEnabled()) {
                    b->click();
                    QCoreApplication::processEvents();
                }
                f(*d);
                if (d->isVisible()) d->reject();
            }
        });
        fEditarSeleccion();
        QCoreApplication::processEvents();
        EXPECT_TRUE(fEscribirArchivosCaso().exito);
        return fArchivosDeCarpeta(corrida);
    }

    // The real choices of dialog `d` as it opened: each other entry of a list (at
    // most two), each option not chosen, each check box, on each tab.
    static std::vector<Eleccion> fElecciones(frmElementoBase& d) {
        std::vector<Eleccion> r;
        auto* pestanas = d.findChild<QTabWidget*>();
        const int paginas = pestanas ? pestanas->count() : 1;
        std::set<std::string> vistas;
        for (int p = 0; p < paginas; ++p) {
            if (pestanas) {
                if (!pestanas->isTabEnabled(p)) continue;
                pestanas->setCurrentIndex(p);
            }
            const int pestana = pestanas ? p : -1;
            const auto usable = [&](const QWidget* w) {
                return w->isVisible() && w->isEnabled() && !fOmitida(w) && vistas.insert(w->objectName().toStdString()).second;
            };
            for (QComboBox* c : d.findChildren<QComboBox*>()) {
                if (c->isEditable() || c->currentIndex() < 0 || c->count() < 2 || !usable(c)) continue;
                for (int k = 1; k <= 2 && k < c->count(); ++k)
                    r.push_back({c->objectName().toStdString(), pestana, (c->currentIndex() + k) % c->count()});
            }
            for (QRadioButton* b : d.findChildren<QRadioButton*>())
                if (!b->isChecked() && usable(b)) r.push_back({b->objectName().toStdString(), pestana, -1});
            for (QCheckBox* c : d.findChildren<QCheckBox*>())
                if (usable(c)) r.push_back({c->objectName().toStdString(), pestana, -1});
        }
        if (pestanas) pestanas->setCurrentIndex(0);
        return r;
    }

    // One run of a pair: the files written, the boxes whose value typed was refused
    // with a message, and whether "Aceptar" left the dialog open (refused).
    struct Corrida {
        Archivos archivos;
        std::set<std::string> rechazadas;
        bool abierto = false;
    };

    // Types `valores` into dialog `d`, each box left before the next: a box whose
    // value draws a message is refused, and no longer shows the value refused (its
    // earlier value, or the one its check gives).
    void pTeclearValores(frmElementoBase& d, const std::map<std::string, QString>& valores,
                                Corrida& c, const std::string& que) {
        for (const auto& [caja, texto] : valores) {
            auto* b = d.findChild<QLineEdit*>(QString::fromStdString(caja));
            const std::size_t mensajes = interaccion.mostrados.size();
            pTeclear(b, texto);
            if (interaccion.mostrados.size() == mensajes) continue;
            c.rechazadas.insert(caja);
            EXPECT_NE(b->text(), texto) << que << ": " << caja << " refused " << texto.toStdString()
                                        << " and still shows it";
        }
    }

    // The files of the dialog of drawn element (tipo, i) opened and cancelled: what a
    // refused "Aceptar" leaves.
    const Archivos& fSinCambios(std::int16_t tipo, long i) {
        const auto clave = std::make_pair(tipo, i);
        if (!sinCambios_.contains(clave)) sinCambios_[clave] = fEnDialogo(tipo, i, [](frmElementoBase&) {});
        return sinCambios_[clave];
    }

    // Choice `e` of the dialog of drawn element (tipo, i), made after `previa` (a
    // choice that showed the boxes, or none): the values typed before it and after it
    // store the same. A value a box refuses with a message (in either order) is
    // typed in neither, and the pair runs again without it; an "Aceptar" refused
    // leaves the case as it was, and is refused in both orders. Answers whether any
    // box was typed.
    bool fPar(std::int16_t tipo, long i, const std::string& elemento, const Eleccion* previa, const Eleccion& e) {
        const std::string base = elemento + (previa ? ", " + previa->fTexto() + " chosen," : "");
        std::map<std::string, QString> valores;
        bool primera = true;
        for (int vuelta = 0; vuelta < 4; ++vuelta) {
            std::string tecleadas;
            for (const auto& [caja, texto] : valores) tecleadas += " " + caja + "=" + texto.toStdString();
            const std::string que = base + " typed" + tecleadas + ", then " + e.fTexto() + " chosen";
            // After the choice: the boxes it still shows and leaves as they were get the
            // new values.
            Corrida despues;
            despues.archivos = fEnDialogo(tipo, i, [&](frmElementoBase& d) {
                if (previa) pElegir(&d, *previa);
                if (e.pestana >= 0)
                    if (auto* t = d.findChild<QTabWidget*>()) t->setCurrentIndex(e.pestana);
                const auto antes = fCajas(d);
                pElegir(&d, e);
                if (primera) {
                    const auto tras = fCajas(d);
                    for (const auto& [caja, texto] : antes) {
                        const auto it = tras.find(caja);
                        const QString nuevo = fOtroValor(texto);
                        if (it == tras.end() || it->second != texto || nuevo.isEmpty()) continue;
                        valores[caja] = nuevo;
                    }
                }
                pTeclearValores(d, valores, despues, que);
                d.CBaceptar->click();
                despues.abierto = d.isVisible();
            });
            if (valores.empty()) return false;
            primera = false;
            // Before the choice: the same values typed first.
            Corrida antes;
            antes.archivos = fEnDialogo(tipo, i, [&](frmElementoBase& d) {
                if (previa) pElegir(&d, *previa);
                if (e.pestana >= 0)
                    if (auto* t = d.findChild<QTabWidget*>()) t->setCurrentIndex(e.pestana);
                pTeclearValores(d, valores, antes, que);
                pElegir(&d, e);
                d.CBaceptar->click();
                antes.abierto = d.isVisible();
            });
            // A value refused: the pair again without it.
            std::set<std::string> rechazadas = despues.rechazadas;
            rechazadas.insert(antes.rechazadas.begin(), antes.rechazadas.end());
            if (!rechazadas.empty()) {
                for (const auto& caja : rechazadas) valores.erase(caja);
                if (valores.empty()) return true;
                continue;
            }
            if (despues.abierto || antes.abierto) {
                EXPECT_TRUE(despues.abierto && antes.abierto)
                    << que << ": \"Aceptar\" refused in one order only (" << (despues.abierto ? "after" : "before")
                    << " the choice)";
                const Archivos& igual = fSinCambios(tipo, i);
                for (const Corrida* c : {&despues, &antes}) {
                    if (!c->abierto) continue;
                    for (const auto& [archivo, bytes] : c->archivos) {
                        EXPECT_TRUE(igual.contains(archivo) && igual.at(archivo) == bytes)
                            << archivo << ": " << que << ": a refused \"Aceptar\" changed the case"
                            << (igual.contains(archivo) ? fPrimeraDiferencia(bytes, igual.at(archivo)) : "");
                    }
                }
                return true;
            }
            for (const auto& [archivo, bytes] : despues.archivos)
                EXPECT_TRUE(antes.archivos.contains(archivo) && antes.archivos.at(archivo) == bytes)
                    << archivo << ": " << que << ": stored otherwise than typed after the choice"
                    << (antes.archivos.contains(archivo) ? fPrimeraDiferencia(bytes, antes.archivos.at(archivo)) : "");
            return true;
        }
        ADD_FAILURE() << base << ", then " << e.fTexto() << " chosen: the boxes keep refusing values";
        return true;
    }

    // Each real choice of the dialog of drawn element (tipo, i), typed before and
    // after it; and where a choice shows boxes the dialog did not show (the followers
    // of a choice), each other choice after it, typed into them. Answers the runs
    // that typed, and adds those the dialog refused. An element whose dialog shows
    // the choices and boxes of one tried before is not tried again (`vistos`: the
    // dialogs' names with what they showed).
    int pProbar(std::int16_t tipo, long i, std::set<std::string>& vistos) {
        std::vector<Eleccion> elecciones;
        std::set<std::string> cajas;
        std::string nombre, firma;
        fEnDialogo(tipo, i, [&](frmElementoBase& d) {
            nombre = d.objectName().toStdString();
            firma = nombre + " " + std::to_string(tipo);
            for (const auto& [caja, texto] : fCajas(d)) {
                firma += " " + caja;
                cajas.insert(caja);
            }
            elecciones = fElecciones(d);
            for (const auto& e : elecciones) firma += " " + e.fTexto();
        });
        if (nombre.empty() || !vistos.insert(firma).second) return 0;
        const std::string elemento = nombre + " of drawn " + (tipo == 1 ? "line " : "node ") + std::to_string(i);
        int tecleadas = 0;
        for (const Eleccion& e : elecciones) tecleadas += fPar(tipo, i, elemento, nullptr, e) ? 1 : 0;
        for (const Eleccion& previa : elecciones) {
            bool nuevas = false;
            std::vector<Eleccion> despues;
            fEnDialogo(tipo, i, [&](frmElementoBase& d) {
                pElegir(&d, previa);
                for (const auto& [caja, texto] : fCajas(d)) nuevas = nuevas || !cajas.contains(caja);
                despues = fElecciones(d);
            });
            if (!nuevas) continue;
            for (const Eleccion& e : despues)
                if (e.control != previa.control)
                    tecleadas += fPar(tipo, i, elemento, &previa, e) ? 1 : 0;
        }
        return tecleadas;
    }

    // Every element whose dialog shows what no element tried before showed.
    void pRonda() {
        std::set<std::string> vistos;
        int probadas = 0;
        const auto uno = [&](std::int16_t tipo, long i) { probadas += pProbar(tipo, i, vistos); };
        for (long i = 1; i <= gNumNudosDibujo; ++i) uno(2, i);
        for (long i = 1; i <= gNumLineasDibujo; ++i) uno(1, i);
        EXPECT_GT(probadas, 0);
    }

private:
    std::map<std::pair<std::int16_t, long>, Archivos> sinCambios_;
};

TEST_F(EleccionesReales, Simulacion) {
    base = carpeta / "capacidad";
    corrida = carpeta / "corrida";
    esquema = "Capacidad.rhs";
    fs::create_directories(base);
    ASSERT_TRUE(fGuardarCasoCapacidad(base.string() + "/", 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso((base / esquema).string()).exito);
    pRonda();
}

TEST_F(EleccionesReales, Optimizacion) {
    base = carpeta / "optimizacion";
    corrida = carpeta / "corrida";
    esquema = "Cuenca.rho";
    fs::copy(fRutaFuente("samples/cuenca-optimizacion"), base, fs::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((base / esquema).string()).exito);
    pRonda();
}

}  // namespace
}  // namespace velk::prueba
