// The number being typed in a grid cell of an element dialog is read as leaving the
// cell reads it, also when "Aceptar" is clicked without leaving it and when the cell
// is the plant's first month; a refused text changes nothing else and is said once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/modos.h"
#include "core/scheme/reglas.h"
#include "core/scheme/trazado.h"
#include "core/session/guardar_caso.h"
#include "gui/base/grilla.h"
#include "gui/scheme/edicion_esquema.h"
#include "gui/dialogs/common/prueba_dialogos.h"
#include "support/caso_capacidad.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

// Whether `w` shows in dialog `d` once its tab is chosen.
bool fEnPantalla(const QWidget* w, const QWidget* d) {
    for (const QWidget* p = w; p && p != d; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return false;
    return w->isEnabledTo(const_cast<QWidget*>(d));
}

// A cell's number: the value it keeps, else its text.
double fValorCelda(const Grilla* g, int fila, int col) {
    if (const auto v = g->ValueMatrix(fila, col)) return *v;
    return fNumeroTecleado(g->TextMatrix(fila, col).toStdString(), 2).value_or(NAN);
}

// Number `v` typed with an exponent, its point one digit to the left ("8.33" as
// "0.833e1", "1000" as "100.0e1"): the rule reads it as `v`, a leading-number reading
// as another number. None when the cell editor would drop a key of it (more than
// seven digits).
std::optional<std::string> fConExponente(double v) {
    std::string t = fTextoNumeroExacto(v, 2);
    if (t.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    std::size_t p = t.find('.');
    if (p == std::string::npos) {
        t += ".0";
        p = t.size() - 2;
    }
    t.erase(p, 1);
    if (p == 1) t = "0." + t;
    else t.insert(p - 1, ".");
    t += "e1";
    if (std::count_if(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }) > 7) return std::nullopt;
    return t;
}

// The first cell of grid `g` of dialog `d` that takes keys and holds a number other
// than 0 that can be typed with an exponent.
bool fCeldaConValor(const frmElementoBase& d, const Grilla* g, int& fila, int& col) {
    const EditorCeldas* e = d.fEditorDe(g);
    if (!e) return false;
    for (fila = g->FixedRows(); fila < g->Rows(); ++fila) {
        if (g->isRowHidden(fila) || e->fBloqueada(fila)) continue;
        for (col = g->FixedCols(); col < g->Cols(); ++col) {
            if (e->columnaTotal && col == g->Cols() - 1) continue;
            const QTableWidgetItem* it = g->item(fila, col);
            if (!it || !(it->flags() & Qt::ItemIsSelectable) || g->isColumnHidden(col)) continue;
            const double v = fValorCelda(g, fila, col);
            if (!std::isnan(v) && v != 0 && fConExponente(v)) return true;
        }
    }
    return false;
}

void pIrACelda(Grilla* g, int fila, int col) {
    g->setCurrentCell(fila, col);
    g->pFijarRow(fila);
    g->pFijarCol(col);
}

class CeldasAlAceptar : public PruebaDialogos {
protected:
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

    // The first drawn element of each dialog that shows a grid (conduits: of each
    // type), by the dialog's name, found by opening every element.
    std::map<std::string, std::pair<std::int16_t, long>> fDialogosConGrilla() {
        std::map<std::string, std::pair<std::int16_t, long>> elementos;
        auto ver = [&elementos](std::int16_t tipo, long i) {
            std::string nombre;
            // Elements without a dialog show none.
            pSeleccionar(tipo, i);
            QTimer::singleShot(0, [&nombre, tipo, i] {
                auto* d = qobject_cast<frmElementoBase*>(QApplication::activeModalWidget());
                if (!d) return;
                for (const Grilla* g : d->findChildren<Grilla*>())
                    if (d->fEditorDe(g) && fEnPantalla(g, d)) nombre = d->objectName().toStdString();
                if (!nombre.empty() && tipo == 1 && nombre == "frmCondu") nombre += std::to_string(gClaseLinea[i]);
                d->reject();
            });
            fEditarSeleccion();
            QApplication::processEvents();
            if (nombre.empty()) return;
            const ClaseDialogo* clase = fClaseDialogo(nombre.substr(0, nombre.find_first_of("0123456789")));
            if (gModo == "Opti" && clase && !clase->guardaEnOpti) return;
            elementos.try_emplace(nombre, tipo, i);
        };
        for (long i = 1; i <= gNumNudosDibujo; ++i) ver(2, i);
        for (long i = 1; i <= gNumLineasDibujo; ++i) ver(1, i);
        return elementos;
    }

    // Every grid of every element dialog of the open case: a text typed into a cell
    // and "Aceptar" clicked without leaving it. A refused text gets one number
    // message, the dialog stays open and the cell shows its value from before; the
    // others close the dialog, which shows the number typed when it opens again.
    // Answers the grids typed into.
    std::set<std::string> pRonda() {
        // The texts typed: the cell's own number with an exponent (a leading-number
        // reading keeps another number), and texts the rule or a field of these grids
        // refuses. What each stands for is the rule's reading where the cell's field
        // takes it; else it is refused.
        struct Caso {
            int idioma;
            const char* texto;  // none: the cell's number with an exponent
        };
        const Caso casos[] = {{1, nullptr}, {2, nullptr}, {1, "1e400"},   {1, "-5"},
                              {2, "0,045"}, {2, "1.000,5"}, {1, "0,0625"}};
        std::set<std::string> grillas;
        for (const auto& [nombre, e] : fDialogosConGrilla()) {
            std::vector<std::string> nombresGrillas;
            pConDialogo(e.first, e.second, [&nombresGrillas](frmElementoBase& d) {
                for (const Grilla* g : d.findChildren<Grilla*>())
                    if (d.fEditorDe(g) && fEnPantalla(g, &d)) nombresGrillas.push_back(g->objectName().toStdString());
            });
            for (const std::string& grilla : nombresGrillas)
                for (const Caso& c : casos) {
                    const std::string donde = nombre + "." + grilla;
                    SCOPED_TRACE(donde + " language " + std::to_string(c.idioma) + ": " +
                                 (c.texto ? c.texto : "its number with an exponent"));
                    gIdioma = static_cast<std::int16_t>(c.idioma);
                    int fila = 0, col = 0;
                    double antes = NAN;
                    std::optional<double> esperado;
                    bool tecleado = false;
                    pConDialogo(e.first, e.second, [&](frmElementoBase& d) {
                        auto* g = d.findChild<Grilla*>(QString::fromStdString(grilla));
                        ASSERT_NE(g, nullptr);
                        if (!fCeldaConValor(d, g, fila, col)) return;
                        tecleado = true;
                        antes = fValorCelda(g, fila, col);
                        const QString textoAntes = g->TextMatrix(fila, col);
                        const std::string texto = c.texto ? std::string(c.texto) : *fConExponente(antes);
                        esperado = fNumeroTecleado(texto, c.idioma);
                        // The message of a refusal: the decimals the cell keeps where it
                        // refuses the number only for those.
                        const CampoNumero campo = d.fEditorDe(g)->fCampo(fila);
                        const std::string mensaje = fTextoMensajeCampo(
                            esperado ? fMensajeRechazo(campo, *esperado) : MensajeCampo{kMensajeNumero});
                        if (esperado && !campo.fToma(*esperado)) esperado.reset();
                        pIrACelda(g, fila, col);
                        pTeclas(g, QString::fromStdString(texto));
                        interaccion.mostrados.clear();
                        d.CBaceptar->click();
                        QApplication::processEvents();
                        if (esperado) {
                            EXPECT_FALSE(d.isVisible()) << "not accepted";
                            EXPECT_TRUE(interaccion.mostrados.empty());
                        } else {
                            EXPECT_TRUE(d.isVisible()) << "accepted";
                            ASSERT_EQ(interaccion.mostrados.size(), 1u);
                            EXPECT_EQ(interaccion.mostrados[0].texto, mensaje);
                            EXPECT_EQ(g->TextMatrix(fila, col), textoAntes);
                            EXPECT_EQ(fValorCelda(g, fila, col), antes);
                        }
                    });
                    if (!tecleado) continue;
                    grillas.insert(donde);
                    double guardado = NAN;
                    pConDialogo(e.first, e.second, [&](frmElementoBase& d) {
                        guardado = fValorCelda(d.findChild<Grilla*>(QString::fromStdString(grilla)), fila, col);
                    });
                    EXPECT_EQ(guardado, esperado.value_or(antes));
                }
        }
        gIdioma = 1;
        return grillas;
    }

    // Every row of every grid of the open case's element dialogs whose file keeps whole
    // numbers: a fraction typed into its first cell that takes keys, ended by Enter or
    // by "Aceptar" clicked while it is typed, is refused with the whole-number message,
    // once, and the cell shows what it held. Answers the grids typed into.
    std::set<std::string> pRondaEnteras() {
        std::set<std::string> grillas;
        gIdioma = 1;
        for (const auto& [nombre, e] : fDialogosConGrilla()) {
            std::vector<std::string> nombresGrillas;
            pConDialogo(e.first, e.second, [&nombresGrillas](frmElementoBase& d) {
                for (const Grilla* g : d.findChildren<Grilla*>())
                    if (d.fEditorDe(g) && fEnPantalla(g, &d)) nombresGrillas.push_back(g->objectName().toStdString());
            });
            for (const std::string& grilla : nombresGrillas)
                for (const bool aceptar : {false, true}) {
                    const std::string donde = nombre + "." + grilla;
                    SCOPED_TRACE(donde + (aceptar ? ", \"Aceptar\"" : ", Enter"));
                    interaccion.mostrados.clear();
                    bool tecleado = false;
                    pConDialogo(e.first, e.second, [&](frmElementoBase& d) {
                        auto* g = d.findChild<Grilla*>(QString::fromStdString(grilla));
                        ASSERT_NE(g, nullptr);
                        const EditorCeldas* editor = d.fEditorDe(g);
                        for (int fila = g->FixedRows(); fila < g->Rows() && !tecleado; ++fila) {
                            if (g->isRowHidden(fila) || editor->fBloqueada(fila) || !editor->fEntera(fila)) continue;
                            for (int col = g->FixedCols(); col < g->Cols() && !tecleado; ++col) {
                                if (editor->columnaTotal && col == g->Cols() - 1) continue;
                                const QTableWidgetItem* it = g->item(fila, col);
                                if (!it || !(it->flags() & Qt::ItemIsSelectable) || g->isColumnHidden(col)) continue;
                                tecleado = true;
                                const QString antes = g->TextMatrix(fila, col);
                                pIrACelda(g, fila, col);
                                pTeclas(g, aceptar ? QString("2,5") : QString("2,5\r"));
                                if (aceptar) d.CBaceptar->click();
                                QApplication::processEvents();
                                EXPECT_TRUE(d.isVisible());
                                EXPECT_EQ(g->TextMatrix(fila, col), antes);
                            }
                        }
                    });
                    if (!tecleado) break;
                    grillas.insert(donde);
                    EXPECT_EQ(interaccion.mostrados.size(), 1u);
                    if (interaccion.mostrados.empty()) continue;
                    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeEntero));
                    EXPECT_EQ(interaccion.mostrados[0].texto, "Este valor se guarda como número entero: no puede tener decimales.");
                }
        }
        return grillas;
    }
};

// The first cell of grid `g` of dialog `d` that takes keys, in `fila` and `col`.
bool fPrimeraCeldaConTeclas(const frmElementoBase& d, const Grilla* g, int& fila, int& col) {
    const EditorCeldas* e = d.fEditorDe(g);
    if (!e) return false;
    for (fila = g->FixedRows(); fila < g->Rows(); ++fila) {
        if (g->isRowHidden(fila) || e->fBloqueada(fila)) continue;
        for (col = g->FixedCols(); col < g->Cols(); ++col) {
            if (e->columnaTotal && col == g->Cols() - 1) continue;
            const QTableWidgetItem* it = g->item(fila, col);
            if (!it || !(it->flags() & Qt::ItemIsSelectable) || g->isColumnHidden(col)) continue;
            return true;
        }
    }
    return false;
}

// Whether cell (fila, col) of grid `g` of dialog `d` takes keys.
bool fTomaTeclas(const frmElementoBase& d, const Grilla* g, int fila, int col) {
    const EditorCeldas* e = d.fEditorDe(g);
    if (!e || fila < g->FixedRows() || fila >= g->Rows() || col < g->FixedCols() || col >= g->Cols()) return false;
    if (g->isRowHidden(fila) || g->isColumnHidden(col) || e->fBloqueada(fila)) return false;
    if (e->columnaTotal && col == g->Cols() - 1) return false;
    const QTableWidgetItem* it = g->item(fila, col);
    return it && (it->flags() & Qt::ItemIsSelectable);
}

// Pastes the clipboard text `texto` into the block (fila, col) to (fila, colFin) of
// grid `g` through its paste key.
void pPegarTexto(Grilla* g, int fila, int col, int colFin, const QString& texto) {
    pIrACelda(g, fila, col);
    g->pFijarRowSel(fila);
    g->pFijarColSel(colFin);
    QApplication::clipboard()->setText(texto);
    QKeyEvent k(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(g, &k);
    QApplication::processEvents();
}

// In grid `g` of dialog `d`, in each language with its decimal separator: a first
// line that begins with neither a letter nor a blank is a row, and a text cell in it
// refuses the paste with the paste's message, the cells as they were ("5x" then "7"
// into one cell, "5\tx" then "7\t8" into two); a heading line is skipped. Enter, a
// paste and the focus given to another control each end the number typed: the next
// key starts a new one ("2" Enter "3,5" is 3.5, never 23.5; "9" Enter, " 10,3" pasted
// into the next cell and Enter is 10.3, never 9; "24", the focus away and back,
// "29,9" Enter is 29.9). Where a grid's own rule refuses or corrects such a number, it
// says so. Answers whether a cell took keys.
bool fCierreYCabeceraEnGrilla(frmElementoBase& d, Grilla* g, InteraccionGuionada& interaccion) {
    int fila = 0, col = 0;
    if (!fPrimeraCeldaConTeclas(d, g, fila, col)) return false;
    const int siguiente = fTomaTeclas(d, g, fila, col + 1) ? col + 1 : col;
    // A number taken as `esperado`, or refused or corrected with a word.
    const auto tomado = [&](int f, int c, double esperado, double nunca) {
        const double v = fValorCelda(g, f, c);
        EXPECT_NE(v, nunca);
        if (v != esperado) {
            EXPECT_FALSE(interaccion.mostrados.empty()) << "got " << v << " without a word";
        }
    };
    SCOPED_TRACE(d.objectName().toStdString() + "." + g->objectName().toStdString() + " row " + std::to_string(fila) +
                 " column " + std::to_string(col));
    for (const std::int16_t idioma : {1, 2, 3}) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        gIdioma = idioma;
        // The number in the language's decimal form.
        const auto n = [idioma](const char* texto) {
            QString t = QString::fromUtf8(texto);
            if (idioma == 2) t.replace(u',', u'.');
            return t;
        };
        {
            SCOPED_TRACE("a first line of data with a text cell, one column");
            const QString antes = g->TextMatrix(fila, col);
            interaccion.mostrados.clear();
            pPegarTexto(g, fila, col, col, "5x\r\n7");
            EXPECT_EQ(g->TextMatrix(fila, col), antes);
            EXPECT_EQ(interaccion.mostrados.size(), 1u);
            if (!interaccion.mostrados.empty()) {
                EXPECT_NE(interaccion.mostrados[0].texto.find("\"5x\""), std::string::npos)
                    << interaccion.mostrados[0].texto;
            }
        }
        if (siguiente != col) {
            SCOPED_TRACE("a first line of data with a text cell, two columns");
            const QString antes[2] = {g->TextMatrix(fila, col), g->TextMatrix(fila, siguiente)};
            interaccion.mostrados.clear();
            pPegarTexto(g, fila, col, siguiente, "5\tx\r\n7\t8");
            EXPECT_EQ(g->TextMatrix(fila, col), antes[0]);
            EXPECT_EQ(g->TextMatrix(fila, siguiente), antes[1]);
            EXPECT_EQ(interaccion.mostrados.size(), 1u);
            if (!interaccion.mostrados.empty()) {
                EXPECT_NE(interaccion.mostrados[0].texto.find("\"x\""), std::string::npos)
                    << interaccion.mostrados[0].texto;
            }
        }
        {
            SCOPED_TRACE("a heading line");
            interaccion.mostrados.clear();
            pPegarTexto(g, fila, col, col, "Ene\r\n7");
            tomado(fila, col, 7, NAN);
        }
        {
            SCOPED_TRACE("Enter, then a new number");
            pIrACelda(g, fila, col);
            interaccion.mostrados.clear();
            pTeclas(g, "2\r");
            const int f = g->currentRow(), c = g->currentColumn();
            if (fTomaTeclas(d, g, f, c)) {
                pTeclas(g, n("3,5"));
                QTest::keyClick(g, Qt::Key_Tab);
                QApplication::processEvents();
                tomado(f, c, 3.5, 23.5);
            }
        }
        {
            SCOPED_TRACE("a paste, then Enter");
            pIrACelda(g, fila, col);
            pTeclas(g, "9\r");
            interaccion.mostrados.clear();
            pPegarTexto(g, fila, siguiente, siguiente, n(" 10,3"));
            pTeclas(g, "\r");
            QApplication::processEvents();
            tomado(fila, siguiente, 10.3, siguiente == col ? NAN : 9);
        }
        {
            SCOPED_TRACE("the focus to another control and back");
            pIrACelda(g, fila, col);
            interaccion.mostrados.clear();
            pTeclas(g, "24");
            QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(g, &sale);
            pTeclas(g, n("29,9\r"));
            QApplication::processEvents();
            tomado(fila, col, 29.9, 2429.9);
        }
    }
    gIdioma = 1;
    return true;
}

// In grid `g` of dialog `d`, in each language: a first pasted line whose first field
// does not begin with a letter is a row, and a field of it that is not a number
// refuses the paste with the number message naming it, the cells as they were
// ("#N/A", "(5)", "−5" over "59\t60", " 5\tx" over "7\t8"; a grid of one column
// gets the same refusal); a line that begins with a letter, accented ones too, is a
// heading and is skipped whatever its other fields hold ("Mes\t1\t2", "Época").
// Answers whether a cell took keys.
bool fPrimeraLineaPegadaEnGrilla(frmElementoBase& d, Grilla* g, InteraccionGuionada& interaccion) {
    int fila = 0, col = 0;
    if (!fPrimeraCeldaConTeclas(d, g, fila, col)) return false;
    const int siguiente = fTomaTeclas(d, g, fila, col + 1) ? col + 1 : col;
    SCOPED_TRACE(d.objectName().toStdString() + "." + g->objectName().toStdString() + " row " + std::to_string(fila) +
                 " column " + std::to_string(col));
    for (const std::int16_t idioma : {1, 2, 3}) {
        gIdioma = idioma;
        for (const auto& [texto, campo] :
             {std::pair{"#N/A\r\n59\t60", "#N/A"}, std::pair{"(5)\t6\r\n7\t8", "(5)"},
              std::pair{"\xe2\x88\x92" "5\r\n59\t60", "\xe2\x88\x92" "5"}, std::pair{" 5\tx\r\n7\t8", "x"}}) {
            SCOPED_TRACE(std::string(texto) + " language " + std::to_string(idioma));
            const QString antes[2] = {g->TextMatrix(fila, col), g->TextMatrix(fila, siguiente)};
            interaccion.mostrados.clear();
            pPegarTexto(g, fila, col, siguiente, QString::fromUtf8(texto));
            EXPECT_EQ(g->TextMatrix(fila, col), antes[0]);
            EXPECT_EQ(g->TextMatrix(fila, siguiente), antes[1]);
            EXPECT_EQ(interaccion.mostrados.size(), 1u);
            if (!interaccion.mostrados.empty()) {
                EXPECT_EQ(interaccion.mostrados[0].texto,
                          fTexto(1909) + "\"" + campo + "\"" + fTexto(1910) + "1" + fTexto(1911));
            }
        }
        for (const char* cabecera : {"\xc3\x89poca\tVolumen", "Mes\t1\t2"}) {
            SCOPED_TRACE(std::string("the heading ") + cabecera + ", language " + std::to_string(idioma));
            interaccion.mostrados.clear();
            pPegarTexto(g, fila, col, siguiente,
                        QString::fromUtf8(cabecera) + (siguiente == col ? "\r\n7" : "\r\n7\t8"));
            // The row after the heading is pasted: the cell takes 7, or the grid's own
            // rule refuses or corrects it with its word, never the paste's refusal.
            const double v = fValorCelda(g, fila, col);
            for (const auto& m : interaccion.mostrados)
                EXPECT_EQ(m.texto.find(fTexto(1911)), std::string::npos) << m.texto;
            if (v != 7) {
                EXPECT_FALSE(interaccion.mostrados.empty()) << "got " << v << " without a word";
            }
        }
    }
    gIdioma = 1;
    return true;
}

// A number pasted into a cell of grid `g` of dialog `d`: the first cell that takes
// keys, alone selected, gets the clipboard text `texto` through the grid's paste key.
// A number with a blank before it is read as a box reads it: the cell keeps the
// number, or its field or grid refuses it with a message; a text no box reads is
// refused with the paste's message, the cell as it was. Answers whether a cell was
// found.
bool fPegarEnGrilla(frmElementoBase& d, Grilla* g, InteraccionGuionada& interaccion) {
    const EditorCeldas* e = d.fEditorDe(g);
    if (!e) return false;
    int fila = 0, col = 0;
    bool hallada = false;
    for (fila = g->FixedRows(); fila < g->Rows() && !hallada; ++fila) {
        if (g->isRowHidden(fila) || e->fBloqueada(fila)) continue;
        for (col = g->FixedCols(); col < g->Cols(); ++col) {
            if (e->columnaTotal && col == g->Cols() - 1) continue;
            const QTableWidgetItem* it = g->item(fila, col);
            if (!it || !(it->flags() & Qt::ItemIsSelectable) || g->isColumnHidden(col)) continue;
            hallada = true;
            break;
        }
        if (hallada) break;
    }
    if (!hallada) return false;
    struct Caso {
        std::int16_t idioma;
        double valor;  // NAN: a text no box reads
        const char* texto;
    };
    const double antes0 = fValorCelda(g, fila, col);
    const double doce = antes0 == 12 ? 13 : 12;
    const std::string textoDoce = " " + fTextoNumeroExacto(doce, 1);
    for (const Caso c : {Caso{1, doce, textoDoce.c_str()}, Caso{2, doce, textoDoce.c_str()}, Caso{1, 0.5, " ,5"},
                         Caso{3, 0.5, " ,5"}, Caso{1, NAN, " 12x"}}) {
        SCOPED_TRACE(std::string("\"") + c.texto + "\" language " + std::to_string(c.idioma));
        gIdioma = c.idioma;
        pIrACelda(g, fila, col);
        g->pFijarRowSel(fila);
        g->pFijarColSel(col);
        const double antes = fValorCelda(g, fila, col);
        const QString textoAntes = g->TextMatrix(fila, col);
        QApplication::clipboard()->setText(QString::fromUtf8(c.texto));
        interaccion.mostrados.clear();
        QKeyEvent k(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(g, &k);
        QApplication::processEvents();
        const double despues = fValorCelda(g, fila, col);
        if (std::isnan(c.valor)) {
            EXPECT_EQ(interaccion.mostrados.size(), 1u);
            if (!interaccion.mostrados.empty()) {
                EXPECT_NE(interaccion.mostrados[0].texto.find("12x"), std::string::npos);
            }
            EXPECT_EQ(g->TextMatrix(fila, col), textoAntes);
            continue;
        }
        // Read: the number kept, or refused by the cell's field or grid with a word.
        if (despues != c.valor) {
            EXPECT_FALSE(interaccion.mostrados.empty()) << "dropped without a message";
            EXPECT_EQ(despues, antes);
        }
    }
    gIdioma = 1;
    return true;
}

// In grid `g` of dialog `d`, from its first and from its last cell that take keys:
// "2", a key that moves the current cell (or tries to), "3" Enter. The key ends the 2
// first and leaves a cell that takes keys current (never a heading, the row total, a
// hidden row or one that takes no typing); the 2 stays in the cell typed and the 3 goes
// to the cell the key went to or, where the key cannot move, takes the 2's place, never
// joined to it; no heading changes. A grid's own rule may refuse or correct a number,
// with its word. Answers whether a cell took keys.
bool fTeclasQueMuevenEnGrilla(frmElementoBase& d, Grilla* g, InteraccionGuionada& interaccion) {
    std::vector<std::pair<int, int>> celdas;
    for (int f = 0; f < g->Rows(); ++f)
        for (int c = 0; c < g->Cols(); ++c)
            if (fTomaTeclas(d, g, f, c)) celdas.emplace_back(f, c);
    if (celdas.empty()) return false;
    const auto cabeceras = [g] {
        QStringList t;
        for (int f = 0; f < g->Rows(); ++f)
            for (int c = 0; c < g->Cols(); ++c)
                if (f < g->FixedRows() || c < g->FixedCols()) t << g->TextMatrix(f, c);
        return t;
    };
    const QStringList antes = cabeceras();
    // A number taken as `esperado`, or refused or corrected with a word.
    const auto tomado = [&](int f, int c, double esperado) {
        const double v = fValorCelda(g, f, c);
        EXPECT_NE(v, 23);
        EXPECT_NE(v, 32);
        if (v != esperado) {
            EXPECT_FALSE(interaccion.mostrados.empty()) << "(" << f << ", " << c << ") holds " << v << " without a word";
        }
    };
    SCOPED_TRACE(d.objectName().toStdString() + "." + g->objectName().toStdString());
    for (const auto& [fila, col] : {celdas.front(), celdas.back()})
        for (const TeclaQueMueve& t : kTeclasQueMueven) {
            SCOPED_TRACE(std::string("\"2\" ") + t.nombre + " \"3\" from (" + std::to_string(fila) + ", " +
                         std::to_string(col) + ")");
            pIrACelda(g, fila, col);
            interaccion.mostrados.clear();
            pTeclas(g, "2");
            pTecla(g, t);
            QApplication::processEvents();
            const int f = g->Row(), c = g->Col();
            EXPECT_TRUE(fTomaTeclas(d, g, f, c)) << "(" << f << ", " << c << ") is current";
            EXPECT_EQ(g->currentRow(), f);
            EXPECT_EQ(g->currentColumn(), c);
            pTeclas(g, "3\r");
            QApplication::processEvents();
            const bool quieta = f == fila && c == col;
            tomado(fila, col, quieta ? 3 : 2);
            if (!quieta) tomado(f, c, 3);
            EXPECT_EQ(cabeceras(), antes);
        }
    return true;
}

// Every grid of the element dialogs of the open case, found by opening every element
// and walking its widgets, and the table of the indicator editor a dialog's
// "Nuevo indicador" opens: a number pasted with a blank before it is read.
class PegadoConBlanco : public CeldasAlAceptar {
protected:
    using Prueba = std::function<bool(frmElementoBase&, Grilla*, InteraccionGuionada&)>;
    std::set<std::string> pRonda(const Prueba& prueba = fPegarEnGrilla) {
        std::set<std::string> grillas;
        for (const auto& [nombre, e] : fDialogosConGrilla())
            pConDialogo(e.first, e.second, [&, nombre = nombre](frmElementoBase& d) {
                for (Grilla* g : d.findChildren<Grilla*>())
                    if (d.fEditorDe(g) && fEnPantalla(g, &d) && prueba(d, g, interaccion))
                        grillas.insert(nombre + "." + g->objectName().toStdString());
                auto* nuevo = d.findChild<QPushButton*>("CBnuevoIndicador");
                if (!nuevo || !nuevo->isEnabled() || !fEnPantalla(nuevo, &d) ||
                    grillas.contains("frmIndicaAlarma.MSFlexGrid2"))
                    return;
                QTimer::singleShot(0, [&] {
                    auto* editor = qobject_cast<frmElementoBase*>(QApplication::activeModalWidget());
                    ASSERT_NE(editor, nullptr);
                    for (Grilla* g : editor->findChildren<Grilla*>())
                        if (editor->fEditorDe(g) && fEnPantalla(g, editor) && prueba(*editor, g, interaccion))
                            grillas.insert(editor->objectName().toStdString() + "." + g->objectName().toStdString());
                    editor->reject();
                });
                nuevo->click();
                QApplication::processEvents();
            });
        return grillas;
    }
};

TEST_F(PegadoConBlanco, UnNumeroPegadoConUnBlancoDelanteSeLeeEnSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto grillas = pRonda();
    for (const char* g : {"frmCondu1.MSFlexGrid1", "frmEmbalse.MSFlexGrid1", "frmCentral.MSFlexGrid1",
                          "frmIndicaAlarma.MSFlexGrid2"})
        EXPECT_TRUE(grillas.contains(g)) << g;
    EXPECT_GE(grillas.size(), 13u);
}

TEST_F(PegadoConBlanco, UnNumeroPegadoConUnBlancoDelanteSeLeeEnOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    for (long n = 1; n <= gNumCondu1; ++n) gCondu1[n].indCoste = 2;
    const auto grillas = pRonda();
    EXPECT_TRUE(grillas.contains("frmCondu1.MSFlexGrid2"));
}

// Every grid of the element dialogs and the indicator editor, found by walking them:
// a first line that is a row is never skipped for a heading, and Enter, a paste and
// the focus given away each end the number typed.
using CierreDelNumero = PegadoConBlanco;

TEST_F(CierreDelNumero, EnCadaGrillaEnSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto grillas = pRonda(fCierreYCabeceraEnGrilla);
    for (const char* g : {"frmUso.MSFlexGrid1", "frmToma.MSFlexGrid1", "frmCentral.MSFlexGrid1",
                          "frmCondu4.MSFlexGrid1", "frmEmbalse.MSFlexGrid1", "frmIndicaAlarma.MSFlexGrid2"})
        EXPECT_TRUE(grillas.contains(g)) << g;
    EXPECT_GE(grillas.size(), 13u);
    gIdioma = 1;
}

TEST_F(CierreDelNumero, EnCadaGrillaEnOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    for (long n = 1; n <= gNumCondu1; ++n) gCondu1[n].indCoste = 2;
    const auto grillas = pRonda(fCierreYCabeceraEnGrilla);
    for (const char* g : {"frmUso.MSFlexGrid1", "frmCondu1.MSFlexGrid2"}) EXPECT_TRUE(grillas.contains(g)) << g;
    gIdioma = 1;
}

// Every grid of the element dialogs and the indicator editor, found by walking them:
// every key that moves the current cell ends the number typed and never makes a cell
// that takes no keys current.
using TeclasQueMueven = PegadoConBlanco;

TEST_F(TeclasQueMueven, EnCadaGrillaEnSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto grillas = pRonda(fTeclasQueMuevenEnGrilla);
    // Grids of one row with their totals, of many rows, and the indicator editor's.
    for (const char* g : {"frmUso.MSFlexGrid1", "frmToma.MSFlexGrid1", "frmCentral.MSFlexGrid1",
                          "frmEmbalse.MSFlexGrid1", "frmIndicaAlarma.MSFlexGrid2"})
        EXPECT_TRUE(grillas.contains(g)) << g;
}

TEST_F(TeclasQueMueven, EnCadaGrillaEnOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    for (long n = 1; n <= gNumCondu1; ++n) gCondu1[n].indCoste = 2;
    const auto grillas = pRonda(fTeclasQueMuevenEnGrilla);
    for (const char* g : {"frmUso.MSFlexGrid1", "frmCondu1.MSFlexGrid2"}) EXPECT_TRUE(grillas.contains(g)) << g;
}

// Every grid of the element dialogs and the indicator editor, found by walking them:
// a first pasted line that does not begin with a letter is a row, its text field
// refused by name; a line that begins with a letter is a heading, skipped.
using PrimeraLineaPegada = PegadoConBlanco;

TEST_F(PrimeraLineaPegada, EnCadaGrillaEnSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto grillas = pRonda(fPrimeraLineaPegadaEnGrilla);
    for (const char* g : {"frmUso.MSFlexGrid1", "frmCentral.MSFlexGrid1", "frmEmbalse.MSFlexGrid1",
                          "frmIndicaAlarma.MSFlexGrid2"})
        EXPECT_TRUE(grillas.contains(g)) << g;
    EXPECT_GE(grillas.size(), 13u);
}

TEST_F(PrimeraLineaPegada, EnCadaGrillaEnOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    for (long n = 1; n <= gNumCondu1; ++n) gCondu1[n].indCoste = 2;
    const auto grillas = pRonda(fPrimeraLineaPegadaEnGrilla);
    EXPECT_TRUE(grillas.contains("frmCondu1.MSFlexGrid2"));
}

// A fraction in a row kept whole says so, in both kinds of case: a type-4 conduit's
// maxima (simulation), the conduits' k coefficients (optimisation).
TEST_F(CeldasAlAceptar, UnaFraccionEnUnaFilaEnteraDiceQueSeGuardaEnteraEnSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    EXPECT_TRUE(pRondaEnteras().contains("frmCondu4.MSFlexGrid1"));
}

TEST_F(CeldasAlAceptar, UnaFraccionEnUnaFilaEnteraDiceQueSeGuardaEnteraEnOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    for (long n = 1; n <= gNumCondu1; ++n) gCondu1[n].indCoste = 2;
    EXPECT_TRUE(pRondaEnteras().contains("frmCondu1.MSFlexGrid2"));
}

TEST_F(CeldasAlAceptar, UnaCeldaEnTecleoSeLeeAlAceptarEnSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto grillas = pRonda();
    // The walk reached the grids the issue is about.
    for (const char* g : {"frmCondu1.MSFlexGrid1", "frmEmbalse.MSFlexGrid1", "frmCentral.MSFlexGrid1"})
        EXPECT_TRUE(grillas.contains(g)) << g;
}

TEST_F(CeldasAlAceptar, UnaCeldaEnTecleoSeLeeAlAceptarEnOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    ASSERT_EQ(gModo, "Opti");
    // The conduits' k coefficients show with a cost chosen by the user.
    for (long n = 1; n <= gNumCondu1; ++n) {
        gCondu1[n].indCoste = 2;
        for (long p = 1; p <= 12; ++p) gCostesMesCondu1(n, p) = static_cast<double>(p);
    }
    const auto grillas = pRonda();
    EXPECT_TRUE(grillas.contains("frmCondu1.MSFlexGrid1"));
}

// The plant's grid starts its months at column 0: a number typed into the first
// month and left by Tab or a click is read there, or refused with its message and
// the cell current again.
TEST_F(CeldasAlAceptar, ElPrimerMesDeLaCentralSeLeeAlSalir) {
    fAbrirDemostracion();
    const long i = fDibujado(2, 3, 1);
    ASSERT_GT(i, 0);
    struct Caso {
        const char* texto;
        bool tab;
        std::optional<double> valor;  // none: refused
    };
    const Caso casos[] = {{"1e3", true, 1000.0},  {"1e3", false, 1000.0},  {"2,5", true, 2.5},
                          {"1e400", true, std::nullopt}, {"-5", false, std::nullopt}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + (c.tab ? " Tab" : " click"));
        interaccion.mostrados.clear();
        pConDialogo(2, i, [this, &c](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            ASSERT_NE(g, nullptr);
            const QString antes = g->TextMatrix(1, 0);
            const double valorAntes = fValorCelda(g, 1, 0);
            pIrACelda(g, 1, 0);
            pTeclas(g, c.texto);
            // A click makes another cell current once.
            if (c.tab) QTest::keyClick(g, Qt::Key_Tab);
            else g->setCurrentCell(1, 4);
            QApplication::processEvents();
            // A number taken moves on; a refused one stays current, to be typed anew.
            ASSERT_EQ(g->currentColumn() != 0, c.valor.has_value());
            if (c.valor) {
                EXPECT_EQ(g->ValueMatrix(1, 0), c.valor);
                EXPECT_EQ(g->TextMatrix(1, 0).toStdString(), fTextoCeldaSegunAncho(*c.valor));
                EXPECT_TRUE(interaccion.mostrados.empty());
            } else {
                EXPECT_EQ(g->TextMatrix(1, 0), antes);
                EXPECT_EQ(fValorCelda(g, 1, 0), valorAntes);
                ASSERT_EQ(interaccion.mostrados.size(), 1u);
                EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeNumero));
            }
        });
    }
}

// "Río Frío" (type 2, every maximum above 100: its maxima are saved whole): a minimum
// of 150.4 in a month, then a maximum of 120 there, takes the maximum to 151 with
// message 1362, never to 150.4, which the save would write as 150 below the minimum.
// Accepted, saved and opened again: 151 over 150.4, with no word of a maximum below
// its minimum.
TEST_F(CeldasAlAceptar, UnMaximoLlevadoAlMinimoQuedaEnteroYNoPorDebajo) {
    const auto caso = fAbrirDemostracion();
    const long i = fDibujado(1, 2, 1);
    ASSERT_GT(i, 0);
    ASSERT_EQ(gCondu2[1].nombre, "Río Frío");
    gIdioma = 1;
    interaccion.mostrados.clear();
    pConDialogo(1, i, [](frmElementoBase& d) {
        auto* g = d.findChild<Grilla*>("MSFlexGrid1");
        ASSERT_NE(g, nullptr);
        pIrACelda(g, 2, 3);
        pTeclas(g, "150,4\r");
        pIrACelda(g, 1, 3);
        pTeclas(g, "120\r");
        QApplication::processEvents();
        EXPECT_EQ(fValorCelda(g, 1, 3), 151);
        EXPECT_EQ(fValorCelda(g, 2, 3), 150.4);
        d.CBaceptar->click();
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
    EXPECT_EQ(gCondu2[1].volMaxMes[3], 151);
    ASSERT_EQ(fGuardarCasoEn((caso / "Cuenca.rhs").string()), ResultadoGuardar::Guardado);
    interaccion.mostrados.clear();
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
    EXPECT_EQ(gCondu2[1].volMaxMes[3], 151);
    EXPECT_EQ(gCondu2[1].volMinMes[3], 150.4);
    for (const auto& m : interaccion.mostrados) EXPECT_EQ(m.texto.find("Vmáx"), std::string::npos) << m.texto;
}

// A minimum typed into a conduit without minimum volumes enables its priority box
// at the first digit; a text refused puts the box back as it was, disabled with its
// priority, and the save keeps that priority.
TEST_F(CeldasAlAceptar, UnMinimoRechazadoDejaLaPrioridadComoEstaba) {
    fAbrirDemostracion();
    const long i = fDibujado(1, 1, 1);
    ASSERT_GT(i, 0);
    ASSERT_EQ(gCondu1[1].conVmin, 0);
    ASSERT_EQ(gCondu1[1].prioridad, 3);
    struct Caso {
        int idioma;
        const char* texto;
        bool conEnter, tomado;
    };
    // Refused on Enter, on "Aceptar", and a minimum taken for the contrast.
    const Caso casos[] = {{1, "-0,5\r", true, false},
                          {2, "0,5", false, false},
                          {1, "1e400", false, false},
                          {1, "1e400\r", true, false},
                          {1, "0,5\r", true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        gIdioma = static_cast<std::int16_t>(c.idioma);
        pConDialogo(1, i, [this, &c](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid1");
            auto* prioridad = d.findChild<QLineEdit*>("TBprioridad");
            ASSERT_NE(g, nullptr);
            ASSERT_NE(prioridad, nullptr);
            ASSERT_FALSE(prioridad->isEnabled());
            pIrACelda(g, 2, 1);
            interaccion.mostrados.clear();
            pTeclas(g, c.texto);
            d.CBaceptar->click();
            QApplication::processEvents();
            if (!c.tomado) {
                // Refused on Enter, or on "Aceptar", which then stays open.
                EXPECT_NE(d.isVisible(), c.conEnter);
                EXPECT_EQ(interaccion.mostrados.size(), 1u);
                EXPECT_FALSE(prioridad->isEnabled());
                EXPECT_EQ(prioridad->text(), "3");
                EXPECT_EQ(fValorCelda(g, 2, 1), 0);
                if (d.isVisible()) d.CBaceptar->click();
                QApplication::processEvents();
            }
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(gCondu1[1].prioridad, c.tomado ? 0 : 3);
        EXPECT_EQ(gCondu1[1].conVmin, c.tomado ? 1 : 0);
        gCondu1[1].prioridad = 3;
        gCondu1[1].conVmin = 0;
        gCondu1[1].volMinMes[1] = 0;
    }
    gIdioma = 1;
}

// Enter on a text the k coefficients refuse, in any column, shows one message: the
// whole-number message for a fraction, the number message for the others.
TEST_F(CeldasAlAceptar, UnCoeficienteKRechazadoDaUnMensaje) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    const long i = fDibujado(1, 1, 1);
    ASSERT_GT(i, 0);
    gCondu1[1].indCoste = 2;
    for (const char* texto : {"2.5", "-5", "1e400", "1,2,3"})
        for (const int col : {1, 6, 12}) {
            SCOPED_TRACE(std::string(texto) + " column " + std::to_string(col));
            interaccion.mostrados.clear();
            pConDialogo(1, i, [texto, col](frmElementoBase& d) {
                auto* g = d.findChild<Grilla*>("MSFlexGrid2");
                ASSERT_NE(g, nullptr);
                ASSERT_TRUE(fEnPantalla(g, &d));
                const QString antes = g->TextMatrix(1, col);
                pIrACelda(g, 1, col);
                pTeclas(g, QString(texto) + u'\r');
                QApplication::processEvents();
                EXPECT_EQ(g->TextMatrix(1, col), antes);
            });
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            // A fraction gets the whole-number message: the coefficients are whole.
            EXPECT_EQ(interaccion.mostrados[0].texto,
                      fTexto(std::string(texto) == "2.5" ? kMensajeEntero : kMensajeNumero));
        }
    // Left by Tab, a fraction is refused the same way and its cell stays current; the
    // fraction the sample's "Río Bajo" holds (" .5"), typed again and ended with Enter,
    // stays as it was, never rounded to 1.
    gCondu1[1].indCoste = 2;
    gCostesMesCondu1(1, 3) = 0.5;
    for (const char* texto : {".5\r", "2.5"}) {
        SCOPED_TRACE(texto);
        interaccion.mostrados.clear();
        pConDialogo(1, i, [texto](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid2");
            ASSERT_NE(g, nullptr);
            pIrACelda(g, 1, 3);
            const QString antes = g->TextMatrix(1, 3);
            pTeclas(g, texto);
            QTest::keyClick(g, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(g->TextMatrix(1, 3), antes);
            EXPECT_EQ(fValorCelda(g, 1, 3), 0.5);
            if (std::string(texto) == "2.5") {
                EXPECT_EQ(g->currentColumn(), 3);
            }
        });
        EXPECT_EQ(interaccion.mostrados.size(), std::string(texto) == "2.5" ? 1u : 0u);
    }
}

}  // namespace
}  // namespace velk::prueba

namespace velk::prueba {
namespace {

// The keys that end a number by making another cell current.
struct FinTecla {
    const char* nombre;
    int tecla;
};
constexpr FinTecla kFines[] = {{"Enter", Qt::Key_Return}, {"Down", Qt::Key_Down}, {"Tab", Qt::Key_Tab}};

// Cells (fila, col) to (filaFin, colFin) of grid `g` selected, the clipboard text
// `texto` pasted there through the grid's paste key.
void pPegarBloque(Grilla* g, int fila, int col, int filaFin, int colFin, const QString& texto) {
    pIrACelda(g, fila, col);
    g->pFijarRowSel(filaFin);
    g->pFijarColSel(colFin);
    QApplication::clipboard()->setText(texto);
    QKeyEvent k(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(g, &k);
    QApplication::processEvents();
}

class CeldaSinTecleo : public CeldasAlAceptar {
protected:
    // In grid `g` of dialog `d`: the first cell that takes keys from which key `tecla`
    // makes another cell that takes keys current, and that cell, found by trying; an
    // empty one where the grid has one.
    static std::optional<std::array<int, 4>> fPar(frmElementoBase& d, Grilla* g, int tecla) {
        std::optional<std::array<int, 4>> llena;
        for (int f = g->FixedRows(); f < g->Rows(); ++f)
            for (int c = g->FixedCols(); c < g->Cols(); ++c) {
                if (!fTomaTeclas(d, g, f, c)) continue;
                pIrACelda(g, f, c);
                const bool vaciaAntes = g->TextMatrix(f, c).trimmed().isEmpty();
                QTest::keyClick(g, static_cast<Qt::Key>(tecla));
                const int fe = g->currentRow(), ce = g->currentColumn();
                if ((fe == f && ce == c) || !fTomaTeclas(d, g, fe, ce)) continue;
                if (g->TextMatrix(fe, ce).trimmed().isEmpty() && !vaciaAntes) return std::array{f, c, fe, ce};
                if (!llena) llena = std::array{f, c, fe, ce};
            }
        return llena;
    }

    // Every grid of every element dialog of the open case, found by opening every
    // element and walking its widgets, with Enter, Down and Tab: a number typed (the
    // cell's own, or 1 into an empty cell) and ended with the key, which makes a cell
    // current (an empty one where the grid has one), and "Aceptar" clicked with
    // nothing typed there. The dialog closes with no message and the cell shows what
    // it showed. Answers the grids walked, those whose cell was empty marked so.
    std::set<std::string> pRonda() {
        std::set<std::string> grillas;
        for (const auto& [nombre, e] : fDialogosConGrilla()) {
            std::vector<std::string> nombresGrillas;
            pConDialogo(e.first, e.second, [&nombresGrillas](frmElementoBase& d) {
                for (const Grilla* g : d.findChildren<Grilla*>())
                    if (d.fEditorDe(g) && fEnPantalla(g, &d)) nombresGrillas.push_back(g->objectName().toStdString());
            });
            for (const std::string& grilla : nombresGrillas)
                for (const FinTecla& fin : kFines) {
                    const std::string donde = nombre + "." + grilla;
                    SCOPED_TRACE(donde + " " + fin.nombre);
                    std::optional<std::array<int, 4>> par;
                    pConDialogo(e.first, e.second, [&](frmElementoBase& d) {
                        par = fPar(d, d.findChild<Grilla*>(QString::fromStdString(grilla)), fin.tecla);
                    });
                    if (!par) continue;
                    const auto [f, c, fe, ce] = *par;
                    bool vacia = false;
                    pConDialogo(e.first, e.second, [&](frmElementoBase& d) {
                        auto* g = d.findChild<Grilla*>(QString::fromStdString(grilla));
                        ASSERT_NE(g, nullptr);
                        pIrACelda(g, f, c);
                        // The number typed first: the cell's own, or 1 into an empty one.
                        const double v = fValorCelda(g, f, c);
                        const bool vaciaP = g->TextMatrix(f, c).trimmed().isEmpty();
                        const std::string propio = vaciaP ? std::string("1") : fTextoNumeroExacto(v);
                        if (vaciaP || (!std::isnan(v) && propio.size() <= 7 &&
                                       propio.find_first_not_of("0123456789.,") == std::string::npos))
                            pTeclas(g, QString::fromStdString(propio));
                        QTest::keyClick(g, static_cast<Qt::Key>(fin.tecla));
                        ASSERT_EQ(g->currentRow(), fe);
                        ASSERT_EQ(g->currentColumn(), ce);
                        const QString antes = g->TextMatrix(fe, ce);
                        vacia = antes.trimmed().isEmpty();
                        interaccion.mostrados.clear();
                        d.CBaceptar->click();
                        QApplication::processEvents();
                        EXPECT_FALSE(d.isVisible()) << "not accepted";
                        EXPECT_TRUE(interaccion.mostrados.empty())
                            << (interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto);
                        EXPECT_EQ(g->TextMatrix(fe, ce), antes) << "(" << fe << ", " << ce << ")";
                    });
                    grillas.insert(donde + (vacia ? " (empty)" : ""));
                }
        }
        return grillas;
    }
};

TEST_F(CeldaSinTecleo, UnaCeldaSinTecleoQuedaComoEstabaEnSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    // Hydraulic tables without points show empty cells.
    for (long n = 1; n <= gNumCondu4; ++n) gCondu4[n].numPuntos = 0;
    for (long n = 1; n <= gNumCondu5; ++n) gCondu5[n].numPuntos = 0;
    const auto grillas = pRonda();
    for (const char* g : {"frmCondu4.MSFlexGrid3 (empty)", "frmCondu5.MSFlexGrid3 (empty)", "frmEmbalse.MSFlexGrid1",
                          "frmCentral.MSFlexGrid1", "frmUso.MSFlexGrid1", "frmToma.MSFlexGrid1"})
        EXPECT_TRUE(grillas.contains(g)) << g;
}

TEST_F(CeldaSinTecleo, UnaCeldaSinTecleoQuedaComoEstabaEnOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    for (long n = 1; n <= gNumCondu1; ++n) gCondu1[n].indCoste = 2;
    const auto grillas = pRonda();
    EXPECT_TRUE(grillas.contains("frmUso.MSFlexGrid1"));
}

// A type-4 and a type-5 conduit whose hydraulic table has no points: "5" typed at
// point 1's elevation and ended with Enter, Down or Tab (the key makes an empty cell
// current) is taken by "Aceptar" with no message, the empty cells stay empty, and
// the save keeps the table: 5 at point 1, the rest 0 (a 0 ends the table).
TEST_F(CeldaSinTecleo, LaTablaHidraulicaTomaElPuntoTecleado) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    const auto tabla = [](std::int16_t tipo) -> auto& {
        return tipo == 4 ? gCondu4[1].tablaCotaVolumen : gCondu5[1].tablaCotaVolumen;
    };
    const auto puntos = [](std::int16_t tipo) -> auto& { return tipo == 4 ? gCondu4[1].numPuntos : gCondu5[1].numPuntos; };
    for (const std::int16_t tipo : {4, 5})
        for (const FinTecla& fin : kFines) {
            SCOPED_TRACE("type " + std::to_string(tipo) + " " + fin.nombre);
            puntos(tipo) = 0;
            const long i = fDibujado(1, tipo, 1);
            ASSERT_GT(i, 0);
            interaccion.mostrados.clear();
            pConDialogo(1, i, [&fin](frmElementoBase& d) {
                auto* g = d.findChild<Grilla*>("MSFlexGrid3");
                ASSERT_NE(g, nullptr);
                ASSERT_TRUE(fEnPantalla(g, &d));
                pIrACelda(g, 1, 1);
                pTeclas(g, "5");
                QTest::keyClick(g, static_cast<Qt::Key>(fin.tecla));
                const int fe = g->currentRow(), ce = g->currentColumn();
                EXPECT_TRUE(fe != 1 || ce != 1);
                d.CBaceptar->click();
                QApplication::processEvents();
                EXPECT_FALSE(d.isVisible());
                EXPECT_EQ(g->TextMatrix(fe, ce), "");
            });
            EXPECT_TRUE(interaccion.mostrados.empty())
                << (interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto);
            EXPECT_EQ(tabla(tipo)[1][1], 5);
            for (int p = 2; p <= 10; ++p) EXPECT_EQ(tabla(tipo)[p][1], 0) << p;
            for (int p = 1; p <= 10; ++p) EXPECT_EQ(tabla(tipo)[p][2], 0) << p;
        }
    ASSERT_EQ(fGuardarCasoEn(carpetaCaso + "Capacidad.rhs"), ResultadoGuardar::Guardado);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    for (const std::int16_t tipo : {4, 5}) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(tabla(tipo)[1][1], 5);
        for (int p = 2; p <= puntos(tipo); ++p) EXPECT_EQ(tabla(tipo)[p][1], 0) << p;
    }
}

// Every grid of every element dialog, found by walking them: a paste whose second
// field falls on a cell beside it that takes no keys (the row total, a closed row such
// as a reservoir's computed one) writes that field nowhere: the cell shows what it
// shows when the first field is pasted alone. Answers the grids walked.
class PegadoSobreCeldaCerrada : public CeldasAlAceptar {
protected:
    std::set<std::string> pRonda() {
        std::set<std::string> grillas;
        for (const auto& [nombre, e] : fDialogosConGrilla()) {
            // Each grid's first cell that takes keys with a value cell beside it (right
            // or below) that takes none.
            std::vector<std::pair<std::string, std::array<int, 4>>> pares;
            pConDialogo(e.first, e.second, [&pares](frmElementoBase& d) {
                for (const Grilla* g : d.findChildren<Grilla*>()) {
                    if (!d.fEditorDe(g) || !fEnPantalla(g, &d)) continue;
                    const auto valor = [g](int f, int c) {
                        return f >= g->FixedRows() && c >= g->FixedCols() && f < g->Rows() && c < g->Cols() &&
                               !g->isRowHidden(f) && !g->isColumnHidden(c);
                    };
                    bool hallado = false;
                    for (int f = g->FixedRows(); f < g->Rows() && !hallado; ++f)
                        for (int c = g->FixedCols(); c < g->Cols() && !hallado; ++c) {
                            if (!fTomaTeclas(d, g, f, c)) continue;
                            for (const auto& [df, dc] : {std::pair{0, 1}, std::pair{1, 0}})
                                if (!hallado && valor(f + df, c + dc) && !fTomaTeclas(d, g, f + df, c + dc)) {
                                    pares.push_back({g->objectName().toStdString(), {f, c, f + df, c + dc}});
                                    hallado = true;
                                }
                        }
                }
            });
            for (const auto& [grilla, par] : pares) {
                const std::string donde = nombre + "." + grilla;
                SCOPED_TRACE(donde);
                const auto [f, c, fn, cn] = par;
                QString solo, texto;
                for (const bool conVecina : {false, true})
                    pConDialogo(e.first, e.second, [&](frmElementoBase& d) {
                        auto* g = d.findChild<Grilla*>(QString::fromStdString(grilla));
                        ASSERT_NE(g, nullptr);
                        const double v = fValorCelda(g, f, c);
                        texto = QString::fromStdString(fTextoNumeroExacto(std::isnan(v) ? 1.0 : v + 1));
                        const QString vecina = QStringLiteral("987");
                        if (!conVecina) {
                            pPegarBloque(g, f, c, f, c, texto);
                            solo = g->TextMatrix(fn, cn);
                            return;
                        }
                        pPegarBloque(g, f, c, fn, cn, texto + (fn == f ? u'\t' : u'\r') + vecina);
                        EXPECT_EQ(g->TextMatrix(fn, cn), solo) << "(" << fn << ", " << cn << ")";
                        EXPECT_NE(g->TextMatrix(fn, cn).trimmed(), vecina);
                    });
                grillas.insert(donde);
            }
        }
        return grillas;
    }
};

TEST_F(PegadoSobreCeldaCerrada, EnCadaGrillaEnSimulacion) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    gIdioma = 1;
    const auto grillas = pRonda();
    // The row totals and the reservoir's computed row.
    for (const char* g : {"frmCentral.MSFlexGrid1", "frmUso.MSFlexGrid1", "frmToma.MSFlexGrid1", "frmEmbalse.MSFlexGrid1"})
        EXPECT_TRUE(grillas.contains(g)) << g;
}

TEST_F(PegadoSobreCeldaCerrada, EnCadaGrillaEnOptimizacion) {
    const auto caso = carpeta / "optimizacion";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rho").string()).exito);
    gIdioma = 1;
    const auto grillas = pRonda();
    // The reservoir's target and computed rows are closed in an optimisation case.
    EXPECT_TRUE(grillas.contains("frmEmbalse.MSFlexGrid1"));
}

// "Central El Salto": "11,999" pasted into month 12, then "11,999" TAB "99" pasted
// over month 12 and the total: the total shows the sum of the months after each
// paste, never the number pasted, and "Aceptar" stores the months.
TEST_F(CeldasAlAceptar, ElTotalDeLaCentralSigueCadaPegado) {
    fAbrirDemostracion();
    ASSERT_EQ(gCentrales[1].nombre, "Central El Salto");
    const long i = fDibujado(2, 3, 1);
    ASSERT_GT(i, 0);
    gIdioma = 1;
    interaccion.mostrados.clear();
    pConDialogo(2, i, [](frmElementoBase& d) {
        auto* g = d.findChild<Grilla*>("MSFlexGrid1");
        ASSERT_NE(g, nullptr);
        const int total = g->Cols() - 1;
        ASSERT_EQ(total, 12);
        const auto suma = [g, total] {
            double s = 0;
            for (int c = 0; c < total; ++c) s += fValorCelda(g, 1, c);
            return s;
        };
        pPegarBloque(g, 1, 11, 1, 11, "11,999");
        EXPECT_EQ(fValorCelda(g, 1, 11), 11.999);
        EXPECT_NEAR(fValorCelda(g, 1, total), suma(), 1e-9);
        pPegarBloque(g, 1, 11, 1, total, "11,999\t99");
        EXPECT_EQ(fValorCelda(g, 1, 11), 11.999);
        EXPECT_NEAR(fValorCelda(g, 1, total), suma(), 1e-9);
        EXPECT_NE(g->TextMatrix(1, total).trimmed(), "99.0");
        d.CBaceptar->click();
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gCentrales[1].volObjetivoMes[12], 11.999);
}


// ---- One number per cell, on every way out ---------------------------------------

// How a dialog is left, or its cell: a key that moves, a click on another cell,
// "Aceptar", and the three ways that drop what was not accepted.
enum class Salida { Enter, Abajo, Tab, Clic, Aceptar, Cancelar, Escape, Cierre };
struct FormaSalida {
    const char* nombre;
    Salida salida;
};
constexpr FormaSalida kSalidas[] = {{"Enter", Salida::Enter},     {"Down", Salida::Abajo},
                                    {"Tab", Salida::Tab},         {"click on another cell", Salida::Clic},
                                    {"Aceptar", Salida::Aceptar}, {"Cancelar", Salida::Cancelar},
                                    {"Esc", Salida::Escape},      {"close box", Salida::Cierre}};
bool fDescarta(Salida s) { return s == Salida::Cancelar || s == Salida::Escape || s == Salida::Cierre; }

// Leaves dialog `d` as `s` says from cell (fila, col) of grid `g`; a key or a click
// is followed by "Aceptar". `otra` is another cell that takes keys (for the click).
void pSalirDe(frmElementoBase& d, Grilla* g, Salida s, std::pair<int, int> otra) {
    switch (s) {
    case Salida::Enter: QTest::keyClick(g, Qt::Key_Return); break;
    case Salida::Abajo: QTest::keyClick(g, Qt::Key_Down); break;
    case Salida::Tab: QTest::keyClick(g, Qt::Key_Tab); break;
    case Salida::Clic: pIrACelda(g, otra.first, otra.second); break;
    case Salida::Aceptar: break;
    case Salida::Cancelar: d.CBcancelar->click(); break;
    case Salida::Escape: QTest::keyClick(g, Qt::Key_Escape); break;
    case Salida::Cierre: d.close(); break;
    }
    QApplication::processEvents();
}

// The number a cell stands for: its value, else its text read (an empty text, the
// 0 its dialog stores for it), NaN for a text no number reads.
double fNumeroDeCelda(const Grilla* g, int fila, int col) {
    if (const auto v = g->ValueMatrix(fila, col)) return *v;
    return fNumeroTecleado(g->TextMatrix(fila, col).trimmed().toStdString(), 2).value_or(NAN);
}

// The text that types the number cell (fila, col) holds, the keys the cell editor
// takes (digits and one point), or "1" for an empty cell; none for any other.
std::optional<QString> fTextoPropio(const Grilla* g, int fila, int col) {
    if (g->TextMatrix(fila, col).trimmed().isEmpty()) return QString("1");
    const double v = fNumeroDeCelda(g, fila, col);
    if (std::isnan(v)) return std::nullopt;
    const std::string t = fTextoNumeroExacto(v, 2);
    if (t.size() > 7 || t.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    return QString::fromStdString(t);
}

// What is put into the current cell before it or the dialog is left.
enum class Entrada { Nada, Tecleado, TecleadoYBorrado, Pegado, PegadoVacio, PegadoRechazado, PegadoArriba, Eliminar };
struct FormaEntrada {
    const char* nombre;
    Entrada entrada;
};
constexpr FormaEntrada kEntradas[] = {
    {"nothing", Entrada::Nada},
    {"its number typed", Entrada::Tecleado},
    {"typed and erased", Entrada::TecleadoYBorrado},
    {"its number pasted", Entrada::Pegado},
    {"an empty field pasted", Entrada::PegadoVacio},
    {"a refused paste", Entrada::PegadoRechazado},
    {"a paste above it", Entrada::PegadoArriba},
    {"\"Eliminar\"", Entrada::Eliminar},
};

// Puts `entrada` into cell (fila, col) of grid `g` of dialog `d`, made current by a
// click. False where the grid offers no such thing (no row above that takes keys, no
// "Eliminar" in its pop-up, a number its keys cannot type).
bool fPoner(frmElementoBase& d, Grilla* g, int fila, int col, Entrada entrada) {
    pIrACelda(g, fila, col);
    switch (entrada) {
    case Entrada::Nada: return true;
    case Entrada::Tecleado: {
        const auto t = fTextoPropio(g, fila, col);
        if (!t) return false;
        pTeclas(g, *t);
        return true;
    }
    case Entrada::TecleadoYBorrado:
        pTeclas(g, "5");
        QTest::keyClick(g, Qt::Key_Backspace);
        return true;
    case Entrada::Pegado: {
        const auto t = fTextoPropio(g, fila, col);
        if (!t) return false;
        pPegarBloque(g, fila, col, fila, col, *t);
        return true;
    }
    case Entrada::PegadoVacio: pPegarBloque(g, fila, col, fila, col, " "); return true;
    case Entrada::PegadoRechazado: pPegarBloque(g, fila, col, fila, col, "-5"); return true;
    case Entrada::PegadoArriba: {
        if (!fTomaTeclas(d, g, fila - 1, col)) return false;
        const auto t = fTextoPropio(g, fila - 1, col);
        if (!t) return false;
        // The selection's corner one row up, the current cell staying: the paste
        // writes the row above it.
        pIrACelda(g, fila, col);
        g->pFijarRowSel(fila - 1);
        QApplication::clipboard()->setText(*t);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(g, &k);
        QApplication::processEvents();
        return g->Row() == fila;
    }
    case Entrada::Eliminar: {
        // The grid's pop-up, where it offers "Eliminar", over the cell typed into.
        pTeclas(g, "5");
        bool hay = false;
        gMostrarMenuEmergente = [&hay](QMenu* menu) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->objectName() == "mnuEdEliminar") {
                    hay = true;
                    a->trigger();
                    return a;
                }
            return nullptr;
        };
        QMouseEvent m(QEvent::MouseButtonPress, g->visualRect(g->model()->index(fila, col)).center(),
                      g->viewport()->mapToGlobal(g->visualRect(g->model()->index(fila, col)).center()),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &m);
        gMostrarMenuEmergente = {};
        QApplication::processEvents();
        return hay;
    }
    }
    return false;
}

// Every grid of every element dialog, found by walking them, crossed with what is put
// into its current cell and the ways out of the cell or the dialog: a cell whose text
// is empty when it is left holds nothing (it shows empty, no message, no 0 written
// back); what "Aceptar" stored is what the cell showed, read again when the element
// is opened; a dialog left by "Cancelar", Esc or its close box stored nothing.
// A paste shows at once, in the cells the grid computes, what leaving the cell shows.
class UnaCeldaUnNumero : public CeldasAlAceptar {
protected:
    std::set<std::string> pRonda() {
        std::set<std::string> grillas;
        gIdioma = 1;
        for (const auto& [nombre, e] : fDialogosConGrilla()) {
            // Each grid's cell: the first that takes keys with one that takes keys
            // above it, else the first; and another for the click.
            struct Celda {
                std::string grilla;
                int fila, col;
                std::pair<int, int> otra;
            };
            std::vector<Celda> celdas;
            pConDialogo(e.first, e.second, [&celdas](frmElementoBase& d) {
                for (const Grilla* g : d.findChildren<Grilla*>()) {
                    if (!d.fEditorDe(g) || !fEnPantalla(g, &d)) continue;
                    std::vector<std::pair<int, int>> conTeclas;
                    for (int f = g->FixedRows(); f < g->Rows(); ++f)
                        for (int c = g->FixedCols(); c < g->Cols(); ++c)
                            if (fTomaTeclas(d, g, f, c)) conTeclas.emplace_back(f, c);
                    if (conTeclas.size() < 2) continue;
                    auto elegida = conTeclas.front();
                    for (const auto& [f, c] : conTeclas)
                        if (fTomaTeclas(d, g, f - 1, c)) {
                            elegida = {f, c};
                            break;
                        }
                    const auto otra = elegida == conTeclas.back() ? conTeclas.front() : conTeclas.back();
                    celdas.push_back({g->objectName().toStdString(), elegida.first, elegida.second, otra});
                }
            });
            for (const Celda& celda : celdas)
                for (const FormaEntrada& entrada : kEntradas)
                    for (const FormaSalida& salida : kSalidas) {
                        const std::string donde = nombre + "." + celda.grilla;
                        SCOPED_TRACE(donde + ", " + entrada.nombre + ", " + salida.nombre);
                        const int f = celda.fila, c = celda.col;
                        const QString grilla = QString::fromStdString(celda.grilla);
                        bool puesto = false, aceptado = false;
                        QString antes;
                        double mostrado = NAN;
                        pConDialogo(e.first, e.second, [&](frmElementoBase& d) {
                            auto* g = d.findChild<Grilla*>(grilla);
                            ASSERT_NE(g, nullptr);
                            antes = g->TextMatrix(f, c);
                            puesto = fPoner(d, g, f, c, entrada.entrada);
                            if (!puesto) return;
                            // A paste shows at once what leaving shows in the cells the
                            // grid computes (those that take no keys).
                            const auto calculadas = [&d, g] {
                                std::vector<QString> v;
                                for (int fc = g->FixedRows(); fc < g->Rows(); ++fc)
                                    for (int cc = g->FixedCols(); cc < g->Cols(); ++cc)
                                        if (!fTomaTeclas(d, g, fc, cc)) v.push_back(g->TextMatrix(fc, cc));
                                return v;
                            };
                            const auto trasPegar = calculadas();
                            const bool vacia = g->TextMatrix(f, c).trimmed().isEmpty();
                            interaccion.mostrados.clear();
                            pSalirDe(d, g, salida.salida, celda.otra);
                            if (fDescarta(salida.salida)) {
                                EXPECT_FALSE(d.isVisible());
                                return;
                            }
                            if (salida.salida != Salida::Aceptar) {
                                EXPECT_TRUE(interaccion.mostrados.empty())
                                    << (interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto);
                                if (vacia) {
                                    EXPECT_EQ(g->TextMatrix(f, c), "") << "an emptied cell holds nothing";
                                    EXPECT_FALSE(g->ValueMatrix(f, c));
                                }
                                if (entrada.entrada == Entrada::Pegado || entrada.entrada == Entrada::PegadoArriba) {
                                    EXPECT_EQ(calculadas(), trasPegar) << "a computed cell lagged behind the paste";
                                }
                                interaccion.mostrados.clear();
                                d.CBaceptar->click();
                                QApplication::processEvents();
                            }
                            aceptado = !d.isVisible();
                            if (!aceptado) return;
                            if (vacia && salida.salida == Salida::Aceptar) {
                                EXPECT_EQ(g->TextMatrix(f, c), "") << "an emptied cell holds nothing";
                                EXPECT_FALSE(g->ValueMatrix(f, c));
                            }
                            mostrado = fNumeroDeCelda(g, f, c);
                        });
                        if (!puesto) continue;
                        grillas.insert(donde);
                        pConDialogo(e.first, e.second, [&](frmElementoBase& d) {
                            auto* g = d.findChild<Grilla*>(grilla);
                            ASSERT_NE(g, nullptr);
                            if (aceptado) {
                                EXPECT_EQ(fNumeroDeCelda(g, f, c), mostrado) << "stored another number";
                            } else if (fDescarta(salida.salida)) {
                                EXPECT_EQ(g->TextMatrix(f, c), antes) << "not dropped";
                            }
                        });
                    }
        }
        return grillas;
    }
};

TEST_F(UnaCeldaUnNumero, EnCadaGrillaYCadaSalida) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    // Hydraulic tables without points show empty cells.
    for (long n = 1; n <= gNumCondu4; ++n) gCondu4[n].numPuntos = 0;
    const auto grillas = pRonda();
    for (const char* g : {"frmCondu1.MSFlexGrid1", "frmCondu4.MSFlexGrid3", "frmEmbalse.MSFlexGrid1",
                          "frmCentral.MSFlexGrid1", "frmUso.MSFlexGrid1", "frmToma.MSFlexGrid1"})
        EXPECT_TRUE(grillas.contains(g)) << g;
}

// A type-4 conduit whose hydraulic table has no points ("Canal Alto" of the
// demonstration case made type 4), emptied after a paste by each way the cells can be
// emptied: "1,5 TAB 2,5" pasted and then "TAB" pasted over the same cells, "5" typed
// and erased, "-5" pasted and refused. "Aceptar" stores a table of no points, and the
// saved case keeps it (its count line stays 0): never ten points of zeros.
TEST_F(CeldasAlAceptar, UnaTablaHidraulicaVaciadaQuedaSinPuntos) {
    const auto caso = fAbrirDemostracion();
    const std::string ruta = (caso / "Cuenca.rhs").string();
    gIdioma = 1;
    long l = 0;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == 1 && fNombreRegistro(1, i) == "Canal Alto") l = i;
    ASSERT_GT(l, 0);
    ASSERT_TRUE(pCambiarTipoCondu(l, 4));
    ASSERT_EQ(gClaseLinea[l], 4);
    const std::int16_t n = gNroLineaEnClase[l];
    ASSERT_EQ(gCondu4[n].numPuntos, 0);
    const std::function<void(Grilla*)> vaciados[] = {
        [](Grilla* g) {
            pPegarBloque(g, 1, 1, 1, 2, "1,5\t2,5");
            ASSERT_EQ(fValorCelda(g, 1, 2), 2.5);
            pPegarBloque(g, 1, 1, 1, 2, "\t");
        },
        [](Grilla* g) {
            pIrACelda(g, 1, 1);
            pTeclas(g, "5");
            QTest::keyClick(g, Qt::Key_Backspace);
        },
        [](Grilla* g) { pPegarBloque(g, 1, 1, 1, 1, "-5"); },
    };
    int k = 0;
    for (const auto& vaciar : vaciados) {
        SCOPED_TRACE(k++);
        pConDialogo(1, l, [&vaciar](frmElementoBase& d) {
            auto* g = d.findChild<Grilla*>("MSFlexGrid3");
            ASSERT_NE(g, nullptr);
            ASSERT_TRUE(fEnPantalla(g, &d));
            vaciar(g);
            for (int p = 1; p <= 10; ++p) ASSERT_EQ(g->TextMatrix(1, p).trimmed(), "") << p;
            d.CBaceptar->click();
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
            for (int p = 1; p <= 10; ++p) EXPECT_EQ(g->TextMatrix(1, p), "") << p;
        });
        EXPECT_EQ(gCondu4[n].numPuntos, 0);
    }
    ASSERT_EQ(fGuardarCasoEn(ruta), ResultadoGuardar::Guardado);
    ASSERT_TRUE(fAbrirCaso(ruta).exito);
    EXPECT_EQ(gCondu4[n].numPuntos, 0);
}

// "Embalse La Peña": a paste into the minimum row, and one into the target row, shows
// the month's intermediate volume (the mean of the two) at once, as a key does.
TEST_F(CeldasAlAceptar, ElVolumenIntermedioSigueCadaPegado) {
    fAbrirDemostracion();
    gIdioma = 1;
    long i = 0;
    for (long k = gNumNudosDibujo; k >= 1; --k)
        if (gClaseNudo[k] == 10 && gTipoNudoRed(0, gNroNudoEnClase[k]) == 2) i = k;
    ASSERT_GT(i, 0);
    pConDialogo(2, i, [](frmElementoBase& d) {
        EXPECT_EQ(d.CBnombre->currentText(), "Embalse La Peña");
        auto* g = d.findChild<Grilla*>("MSFlexGrid1");
        ASSERT_NE(g, nullptr);
        const auto medio = [g](int c) { return (fValorCelda(g, 2, c) + fValorCelda(g, 4, c)) / 2; };
        const double objetivo = fValorCelda(g, 2, 1), minimo = fValorCelda(g, 4, 1);
        ASSERT_LT(minimo + 2, objetivo);
        pPegarBloque(g, 4, 1, 4, 1, QString::fromStdString(fTextoNumeroExacto(minimo + 1, 1)));
        EXPECT_EQ(fValorCelda(g, 4, 1), minimo + 1);
        EXPECT_DOUBLE_EQ(fValorCelda(g, 3, 1), medio(1));
        pPegarBloque(g, 2, 1, 2, 2, QString::fromStdString(fTextoNumeroExacto(objetivo - 1, 1)));
        EXPECT_DOUBLE_EQ(fValorCelda(g, 3, 1), medio(1));
        EXPECT_DOUBLE_EQ(fValorCelda(g, 3, 2), medio(2));
    });
}

// Every showing of an element dialog starts with no number being typed: in every grid
// of every dialog, found by walking them, "11" typed into a cell of a new element
// (drawn as the planner draws it) and the dialog left by "Cancelar", Esc or its close
// box; then another new element drawn, or the same element shown again, the cell's
// own number (or 1) typed and Enter: the cell holds that number, never "11" before
// it, and "Aceptar" stores it.
class NumeroAlOcultar : public CeldasAlAceptar {
protected:
    // The dialog of a new element of the class of drawn element (tipo, i), drawn at
    // its place (a node beside it, a line from its start node to its end node), with
    // `f` run in it. Answers the new element's drawn index when it stays drawn, else 0.
    // A class the planner cannot draw from that node (a type-5 conduit) shows none.
    long fNuevo(std::int16_t tipo, long i, const std::function<void(frmElementoBase&)>& f) {
        QTimer enDialogo;
        enDialogo.setSingleShot(true);
        QObject::connect(&enDialogo, &QTimer::timeout, [&f] {
            auto* d = qobject_cast<frmElementoBase*>(QApplication::activeModalWidget());
            if (!d) return;
            f(*d);
            if (d->isVisible()) d->reject();
        });
        enDialogo.start(0);
        gModoDialogo = "Agregar";
        if (tipo == 2) {
            const std::int16_t clase = gClaseNudo[i];
            const std::int16_t red = clase == 10 ? gTipoNudoRed(0, gNroNudoEnClase[i]) : std::int16_t{0};
            ++colocados_;
            const long k = fColocarNudo(gCoordNudos(1, i) + 40.0 * colocados_, gCoordNudos(2, i) + 30.0, clase, red);
            QApplication::processEvents();
            return k;
        }
        const std::int16_t clase = gClaseLinea[i];
        const long inicio = gMzInciLineasDibujo(1, i), fin = gMzInciLineasDibujo(2, i);
        pReiniciarTrazado();
        const auto elegir = [clase, inicio](const ArregloFijo<bool, 10>& ofrecidas) -> std::int16_t {
            for (std::int16_t c = 1; c <= 10; ++c)
                if (ofrecidas[c] && fClaseDeConexion(c, gClaseNudo[inicio]) == clase) return c;
            return 0;
        };
        const ResultadoLinea r = fPulsacionLinea(inicio, elegir);
        QApplication::processEvents();
        long k = 0;
        if (r == ResultadoLinea::Iniciada && fPulsacionLinea(fin, {}) == ResultadoLinea::Completada) k = gNumLineasDibujo;
        pReiniciarTrazado();
        return k;
    }
    int colocados_ = 0;
};

TEST_F(NumeroAlOcultar, CadaMostradaEmpiezaSinNumero) {
    const std::string carpetaCaso = (carpeta / "capacidad").string() + "/";
    std::filesystem::create_directories(carpetaCaso);
    ASSERT_TRUE(fGuardarCasoCapacidad(carpetaCaso, 18, 2).exito);
    ASSERT_TRUE(fAbrirCaso(carpetaCaso + "Capacidad.rhs").exito);
    gIdioma = 1;
    std::set<std::string> grillas;
    for (const auto& [nombre, e] : fDialogosConGrilla()) {
        std::vector<std::pair<std::string, std::pair<int, int>>> celdas;
        pConDialogo(e.first, e.second, [&celdas](frmElementoBase& d) {
            for (const Grilla* g : d.findChildren<Grilla*>()) {
                int f = 0, c = 0;
                if (d.fEditorDe(g) && fEnPantalla(g, &d) && fPrimeraCeldaConTeclas(d, g, f, c))
                    celdas.push_back({g->objectName().toStdString(), {f, c}});
            }
        });
        for (const auto& [grilla, celda] : celdas)
            for (const Salida salida : {Salida::Cancelar, Salida::Escape, Salida::Cierre})
                for (const bool nuevo : {true, false}) {
                    const std::string donde = nombre + "." + grilla;
                    SCOPED_TRACE(donde + (salida == Salida::Cancelar ? ", Cancelar" : salida == Salida::Escape ? ", Esc" : ", close box") +
                                 (nuevo ? ", a new element" : ", the same element"));
                    const auto [f, c] = celda;
                    const QString nombreGrilla = QString::fromStdString(grilla);
                    bool tecleado = false;
                    fNuevo(e.first, e.second, [&](frmElementoBase& d) {
                        auto* g = d.findChild<Grilla*>(nombreGrilla);
                        if (!g || !fEnPantalla(g, &d) || !fTomaTeclas(d, g, f, c)) return;
                        tecleado = true;
                        pIrACelda(g, f, c);
                        pTeclas(g, "11");
                        pSalirDe(d, g, salida, {});
                        EXPECT_FALSE(d.isVisible());
                    });
                    if (!tecleado) continue;
                    double esperado = NAN, guardado = NAN;
                    const auto teclear = [&](frmElementoBase& d) {
                        auto* g = d.findChild<Grilla*>(nombreGrilla);
                        ASSERT_NE(g, nullptr);
                        if (g->Row() != f || g->Col() != c) pIrACelda(g, f, c);
                        const auto t = fTextoPropio(g, f, c);
                        if (!t) return;
                        esperado = fNumeroTecleado(t->toStdString(), 2).value_or(NAN);
                        pTeclas(g, *t + "\r");
                        EXPECT_EQ(fNumeroDeCelda(g, f, c), esperado) << g->TextMatrix(f, c).toStdString();
                        d.CBaceptar->click();
                        QApplication::processEvents();
                        EXPECT_FALSE(d.isVisible()) << "not accepted";
                    };
                    const auto leer = [&](frmElementoBase& d) {
                        if (auto* g = d.findChild<Grilla*>(nombreGrilla)) guardado = fNumeroDeCelda(g, f, c);
                    };
                    if (nuevo) {
                        const long k = fNuevo(e.first, e.second, teclear);
                        if (k == 0 || std::isnan(esperado)) continue;
                        pConDialogo(e.first, k, leer);
                    } else {
                        pConDialogo(e.first, e.second, teclear);
                        if (std::isnan(esperado)) continue;
                        pConDialogo(e.first, e.second, leer);
                    }
                    EXPECT_EQ(guardado, esperado);
                    grillas.insert(donde);
                }
    }
    for (const char* g : {"frmCondu1.MSFlexGrid1", "frmCondu4.MSFlexGrid1", "frmCentral.MSFlexGrid1",
                          "frmUso.MSFlexGrid1", "frmToma.MSFlexGrid1", "frmEmbalse.MSFlexGrid1"})
        EXPECT_TRUE(grillas.contains(g)) << g;
}

}  // namespace
}  // namespace velk::prueba
