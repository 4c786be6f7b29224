// Every dialog reaches its own record through the numbering the commands keep: after
// each command that moves numbers (a node made final or plain again, a conduit's type
// changed, every class renumbered, a line, an element and a network node deleted),
// with no save between, every element's dialog opened and accepted untouched changes
// nothing. The elements are found by walking the drawing (each drawn node and line
// through the scheme window's edit command) and each dialog's name list (every entry
// chosen in the dialog of an element of its class, so records with no drawn line too).
// The case files written from memory before and after each round are equal, and the
// save after the last command writes what the same commands with no rounds save.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/renumerar.h"
#include "core/session/escribir_caso.h"
#include "core/session/guardar_caso.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/elecciones_qt.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;
using Archivos = std::map<std::string, std::string>;

struct Orden {
    std::string que;
    std::function<bool()> hacer;
};

class RondaTrasComandos : public PruebaDialogos {
protected:
    static long fNudoDeNombre(const std::string& nombre) {
        for (long k = 1; k <= gNumNudosDibujo; ++k)
            if (gEtiqNudoTexto[k] == nombre) return k;
        return 0;
    }
    // The open case's files as its writers write them from memory.
    static Archivos fEscrito(const fs::path& caso) {
        EXPECT_TRUE(fEscribirArchivosCaso().exito);
        return fArchivosDeCarpeta(caso);
    }

    // Opens drawn element i through the edit command; in its dialog chooses entry
    // `entrada` of the name list (-1: none, the element itself) and accepts. Answers
    // the dialog's name, with its name list's size, or "" when no dialog opened.
    static std::string fAceptar(std::int16_t tipo, long i, int entrada, int& entradas) {
        pSeleccionar(tipo, i);
        std::string nombre;
        QTimer::singleShot(0, [&nombre, &entradas, entrada] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            nombre = w->objectName().toStdString();
            auto* lista = w->findChild<QComboBox*>("CBnombre");
            entradas = lista ? lista->count() : 0;
            if (lista && entrada >= 0 && entrada < lista->count() && entrada != lista->currentIndex()) {
                lista->setCurrentIndex(entrada);
                emit lista->activated(entrada);
                QCoreApplication::processEvents();
            }
            if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
            if (w->isVisible()) {
                nombre += " refused";
                if (auto* c = w->findChild<QPushButton*>("CBcancelar")) c->click();
            }
        });
        fEditarSeleccion();
        QCoreApplication::processEvents();
        return nombre;
    }

    // One round over every element: each accepted untouched must leave the files as
    // they were. Answers the dialogs opened with the entries each listed.
    std::map<std::string, int> pRonda(const fs::path& caso, const std::string& cuando) {
        Archivos antes = fEscrito(caso);
        std::map<std::string, int> abiertos;
        // The first drawn element that opens each dialog (a conduit's by its class).
        std::map<std::string, std::pair<std::int16_t, long>> primero;
        const auto revisar = [&](const std::string& que) {
            const Archivos despues = fEscrito(caso);
            for (const auto& [archivo, bytes] : antes)
                EXPECT_TRUE(despues.contains(archivo) && despues.at(archivo) == bytes)
                    << cuando << ": " << archivo << " changed by " << que
                    << (despues.contains(archivo) ? fPrimeraDiferencia(bytes, despues.at(archivo)) : "");
            antes = despues;
        };
        const auto uno = [&](std::int16_t tipo, long i) {
            const std::string elemento = tipo == 1 ? "line \"" + gEtiqLineaTexto[i] + "\"" : "node \"" + gEtiqNudoTexto[i] + "\"";
            const std::int16_t clase = tipo == 1 ? gClaseLinea[i] : gClaseNudo[i];
            int entradas = 0;
            const std::string nombre = fAceptar(tipo, i, -1, entradas);
            if (nombre.empty()) return;
            EXPECT_EQ(nombre.find("refused"), std::string::npos) << cuando << ": " << nombre << " of " << elemento;
            const std::string clave = nombre + " " + std::to_string(tipo) + "/" + std::to_string(clase);
            abiertos[clave] = entradas;
            primero.emplace(clave, std::pair{tipo, i});
            revisar(nombre + " of " + elemento);
        };
        for (long i = 1; i <= gNumNudosDibujo; ++i) uno(2, i);
        for (long i = 1; i <= gNumLineasDibujo; ++i) uno(1, i);
        // Every entry of each dialog's list, chosen in the dialog of the first element
        // that opened it.
        for (const auto& [clave, desde] : primero) {
            for (int e = 0; e < abiertos[clave]; ++e) {
                int entradas = 0;
                const std::string nombre = fAceptar(desde.first, desde.second, e, entradas);
                EXPECT_EQ(nombre.find("refused"), std::string::npos) << cuando << ": " << clave << " entry " << e;
                revisar(clave + ", entry " + std::to_string(e) + " chosen in its list");
            }
        }
        return abiertos;
    }

    // The commands run on the case opened from `rhs`, each followed by a write of
    // its files (and, `conRondas`, by a round); then "Guardar". Answers the saved
    // files.
    Archivos fCorrer(const fs::path& ruta, const std::vector<Orden>& ordenes, bool conRondas) {
        EXPECT_TRUE(fAbrirCaso(ruta.string()).exito);
        const fs::path caso = ruta.parent_path();
        for (const auto& o : ordenes) {
            EXPECT_TRUE(o.hacer()) << o.que << fMostrados();
            interaccion.pLimpiar();
            fEscrito(caso);
            if (conRondas) {
                const auto abiertos = pRonda(caso, "after " + o.que);
                EXPECT_GE(abiertos.size(), 3u) << o.que;
            }
        }
        ServiciosGuardar sv = fServiciosGuardar();
        EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << fMostrados();
        Archivos r = fArchivosDeCarpeta(caso);
        // The design check's report tells the time it was written.
        if (auto it = r.find("ControlVelk.txt"); it != r.end())
            for (auto a = it->second.find("Fecha y hora"); a != std::string::npos; a = it->second.find("Fecha y hora", a + 1))
                it->second.erase(a, it->second.find('\n', a) - a);
        return r;
    }
    std::string fMostrados() const {
        std::string r;
        for (const auto& m : interaccion.mostrados) r += "\n  message: " + m.texto;
        return r;
    }

    // The same commands on two copies of `origen` (with the commands `previas` done
    // and saved first), with and without the rounds: the saves write the same files.
    void pComparar(const fs::path& origen, const std::string& esquema, const std::vector<Orden>& previas,
                   const std::vector<Orden>& ordenes) {
        const fs::path base = carpeta / "base";
        fs::copy(origen, base, fs::copy_options::recursive);
        fCorrer(base / esquema, previas, false);
        interaccion.pLimpiar();
        fs::copy(base, carpeta / "sin", fs::copy_options::recursive);
        fs::copy(base, carpeta / "con", fs::copy_options::recursive);
        const Archivos sin = fCorrer(carpeta / "sin" / esquema, ordenes, false);
        const Archivos con = fCorrer(carpeta / "con" / esquema, ordenes, true);
        for (const auto& [archivo, bytes] : sin)
            EXPECT_TRUE(con.contains(archivo) && con.at(archivo) == bytes)
                << archivo << " saved otherwise after the rounds"
                << (con.contains(archivo) ? fPrimeraDiferencia(bytes, con.at(archivo)) : "");
    }

    // --- Commands, by the names of the elements ---

    // A real choice of the node dialog's drawing option.
    static Orden fTipoDeNudo(const std::string& nombre, int opcion) {
        return {"\"" + nombre + "\" drawn as option " + std::to_string(opcion), [nombre, opcion] {
                    const long k = fNudoDeNombre(nombre);
                    if (k == 0) return false;
                    pSeleccionar(2, k);
                    QTimer::singleShot(0, [opcion] {
                        fFrmNudo().OBazud[opcion]->click();
                        fFrmNudo().CBaceptar->click();
                        // Refused (the message names why), the planner cancels.
                        if (fFrmNudo().isVisible()) fFrmNudo().CBcancelar->click();
                    });
                    return fEditarSeleccion();
                }};
    }
    // Every class with two elements or more in the reverse order.
    static Orden fRenumerarTodo() {
        return {"every class renumbered in reverse", [] {
                    bool hecho = true;
                    for (std::int16_t c = kClaseAcuiferos; c <= kClaseUsos; ++c) {
                        const std::int16_t n = c == kClaseTomas ? std::int16_t{0} : fElementosDeClase(c);
                        if (n < 2) continue;
                        Arreglo<std::int16_t> orden(n);
                        for (std::int16_t k = 1; k <= n; ++k) orden[k] = static_cast<std::int16_t>(n + 1 - k);
                        hecho = pRenumerarClase(c, n, orden) && hecho;
                    }
                    return hecho;
                }};
    }
    // The first conduit drawn of class `clase` becomes one of type `tipo`.
    static Orden fTipoDeConducto(std::int16_t clase, std::int16_t tipo) {
        return {"a conduit of type " + std::to_string(clase) + " made type " + std::to_string(tipo), [clase, tipo] {
                    for (long l = 1; l <= gNumLineasDibujo; ++l)
                        if (gClaseLinea[l] == clase) {
                            pSeleccionar(1, l);
                            return pCambiarTipoCondu(l, tipo);
                        }
                    return false;
                }};
    }
    // Node `nombre` deleted, its lines first.
    static Orden fBorrarNudo(const std::string& nombre) {
        return {"\"" + nombre + "\" deleted with its lines", [nombre] {
                    for (;;) {
                        const long k = fNudoDeNombre(nombre);
                        long l = 0;
                        for (long m = 1; m <= gNumLineasDibujo && l == 0; ++m)
                            if (gMzInciLineasDibujo(1, m) == k || gMzInciLineasDibujo(2, m) == k) l = m;
                        if (l == 0) break;
                        pSeleccionar(1, l);
                        if (!pBorrarElemento()) return false;
                    }
                    const long k = fNudoDeNombre(nombre);
                    if (k == 0) return false;
                    pSeleccionar(2, k);
                    return pBorrarElemento();
                }};
    }
    // The last line drawn deleted.
    static Orden fBorrarUltimaLinea() {
        return {"the last line deleted", [] {
                    if (gNumLineasDibujo == 0) return false;
                    pSeleccionar(1, gNumLineasDibujo);
                    return pBorrarElemento();
                }};
    }
};

TEST_F(RondaTrasComandos, Simulacion) {
    // Saved with "Confluencia" a final node too: the save puts it last.
    pComparar(fRutaFuente("samples/cuenca-demostracion"), "Cuenca.rhs", {fTipoDeNudo("Confluencia", 2)},
              {fTipoDeNudo("Confluencia", 0), fTipoDeNudo("Desembocadura", 0), fTipoDeConducto(1, 3), fRenumerarTodo(),
               fTipoDeNudo("Azud de la Vega", 0), fTipoDeNudo("Confluencia", 2), fBorrarUltimaLinea(), fBorrarNudo("Retorno Vega"),
               fBorrarNudo("Retorno Villanueva"), fBorrarNudo("Azud de la Vega"),
               // The plant, its discharge gone with "Azud de la Vega", keeps none, which
               // a second final node would leave ambiguous: it goes first.
               fBorrarNudo("Central El Salto"), fTipoDeNudo("Desembocadura", 2), fRenumerarTodo()});
}

TEST_F(RondaTrasComandos, Optimizacion) {
    pComparar(fRutaFuente("samples/cuenca-optimizacion"), "Cuenca.rho", {fTipoDeNudo("Confluencia", 2)},
              {fTipoDeNudo("Confluencia", 0), fRenumerarTodo(), fTipoDeNudo("Desembocadura", 0), fBorrarUltimaLinea(),
               fTipoDeNudo("Confluencia", 2), fTipoDeNudo("Desembocadura", 1), fRenumerarTodo()});
}

}  // namespace
}  // namespace velk::prueba
