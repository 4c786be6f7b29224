// The economic properties editor on the demonstration case, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QToolBar>
#include <QWidget>
#include <qcustomplot.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/lista_elementos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/reiniciar_caso.h"
#include "gui/base/grilla.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "support/fixture.h"
#include "support/teclas_qt.h"
#include "support/textos_tecleados.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

class EditorEconomico : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        prueba::pCopiarCasoDemostracion(carpeta);
        auto r = fAbrirCaso(carpetaTexto() + "Cuenca.rhs");
        ASSERT_TRUE(r) << r.mensaje;
        gArchEcuaPrecio = carpetaTexto() + "EcuaPrecio.txt";
        pSemillaColores(1);
        esquema = new QWidget;
        f = frmCurvasDemanda::fInstancia(esquema);
        ASSERT_NE(f, nullptr);
        f->pMostrarEn("");
    }
    void TearDown() override {
        delete esquema;
        PruebaVelk::TearDown();
    }
    int fFila(const std::string& nombre) {
        for (int i = 0; i < f->lbElementos->count(); ++i)
            if (f->lbElementos->item(i)->text().toStdString() == nombre) return i;
        return -1;
    }
    void pElegir(const std::string& nombre) {
        f->lbElementos->clearSelection();
        const int i = fFila(nombre);
        ASSERT_GE(i, 0) << nombre;
        f->lbElementos->setCurrentRow(i);
    }
    void pTeclas(const QString& texto) {
        for (QChar c : texto) {
            QKeyEvent k(QEvent::KeyPress, c == u'\r' ? Qt::Key_Return : 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(f->MSFlexGrid1, &k);
        }
    }
    std::string fCelda(int fila, int col) { return f->MSFlexGrid1->TextMatrix(fila, col).toStdString(); }

    QWidget* esquema = nullptr;
    frmCurvasDemanda* f = nullptr;
};

// An element added or renamed while the editor is open (left and come back to, its
// edits kept) is listed when the editor shows again, and the element shown stays
// the same element although its place in the list moved.
TEST_F(EditorEconomico, ElementoNuevoORenombradoSeListaAlVolver) {
    const long uso = fPosicionEnLista(8, 1);
    pElegir(gListaElementos[uso].nombre);
    ASSERT_EQ(f->fElementoActual(), uso);
    gEstadoEdicionEco = 1;
    // A third reservoir (listed before the demands) and a renamed demand.
    gNumEmbalses = static_cast<std::int16_t>(gNumEmbalses + 1);
    gEmbalses.redimPreservar(gNumEmbalses);
    gEmbalses[gNumEmbalses].nombre = "Embalse Nuevo";
    gUsos[1].nombre = "Regadío renombrado";
    pActualizarListaElementos();
    ASSERT_NE(fPosicionEnLista(8, 1), uso);
    f->pMostrarEn("");
    EXPECT_EQ(f->fElementoActual(), fPosicionEnLista(8, 1));
    EXPECT_GE(fFila("Embalse Nuevo"), 0);
    EXPECT_GE(fFila("Regadío renombrado"), 0);
    // Its pop-up entry opens the editor on it.
    gEstadoEdicionEco = 1;
    f->pMostrarEn("Embalse Nuevo");
    ASSERT_NE(f->lbElementos->currentItem(), nullptr);
    EXPECT_EQ(f->lbElementos->currentItem()->text(), "Embalse Nuevo");
    EXPECT_EQ(gListaElementos[fPosicionEnLista(8, 1)].nombre, "Regadío renombrado");
    EXPECT_EQ(gCoefEco.elementos(), gNumElemLista);
}

// A change of the element list outside a command (a rename) is heard by every window
// beside the scheme as a command that moved nothing.
TEST_F(EditorEconomico, UnCambioDeLaListaSeOyeComoUnComando) {
    struct Contador : OyenteCaso {
        int antes = 0, despues = 0;
        std::optional<ClaveElemento> destino;
        void pAntesDeCambiar() override { ++antes; }
        void pDespuesDeCambiar() override {
            ++despues;
            destino = fDestinoTrasCambio({8, 1});
        }
    } oye;
    gUsos[1].nombre = "Regadío renombrado";
    pActualizarListaElementos();
    EXPECT_EQ(oye.antes, 1);
    EXPECT_EQ(oye.despues, 1);
    EXPECT_EQ(oye.destino, (ClaveElemento{8, 1}));
}

// Left open, the editor follows a rename at once (the element dialog's "Aceptar"
// rebuilds the flat list): the list and the name box show the new name, the element
// shown stays shown; entries chosen together stay chosen when an element drawn
// meanwhile moves their places.
TEST_F(EditorEconomico, RenombradoConElEditorAbierto) {
    const long uso = fPosicionEnLista(8, 1);
    pElegir(gListaElementos[uso].nombre);
    ASSERT_TRUE(f->isVisible());
    gUsos[1].nombre = "Regadío renombrado";
    pActualizarListaElementos();
    EXPECT_GE(fFila("Regadío renombrado"), 0);
    EXPECT_EQ(f->tbNombreElem->text(), "Regadío renombrado");
    EXPECT_EQ(f->fElementoActual(), uso);
    EXPECT_TRUE(f->fr2->isVisibleTo(f));
    ASSERT_NE(f->lbElementos->currentItem(), nullptr);
    EXPECT_EQ(f->lbElementos->currentItem()->text(), "Regadío renombrado");

    // Two entries chosen; a reservoir drawn before them in the list.
    f->lbElementos->clearSelection();
    const std::string otro = gListaElementos[fPosicionEnLista(8, 2)].nombre;
    f->lbElementos->item(fFila(otro))->setSelected(true);
    f->lbElementos->item(fFila("Regadío renombrado"))->setSelected(true);
    ASSERT_EQ(f->MSChart2->graphCount(), 2);
    gNumEmbalses = static_cast<std::int16_t>(gNumEmbalses + 1);
    gEmbalses.redimPreservar(gNumEmbalses);
    gEmbalses[gNumEmbalses].nombre = "Embalse Nuevo";
    pActualizarListaElementos();
    EXPECT_GE(fFila("Embalse Nuevo"), 0);
    std::vector<std::string> elegidos;
    for (const QListWidgetItem* it : f->lbElementos->selectedItems()) elegidos.push_back(it->text().toStdString());
    std::sort(elegidos.begin(), elegidos.end());
    std::vector<std::string> esperados{otro, "Regadío renombrado"};
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(elegidos, esperados);
    EXPECT_EQ(f->MSChart2->graphCount(), 2);
}

TEST_F(EditorEconomico, MuestraEditaYGuarda) {
    ASSERT_GT(f->lbElementos->count(), 3);
    const long uso = fPosicionEnLista(8, 1);
    ASSERT_GT(uso, 0);
    // The demand has a function per month: the per-month layout.
    pElegir(gListaElementos[uso].nombre);
    EXPECT_EQ(f->fElementoActual(), uso);
    EXPECT_TRUE(f->fr2->isVisibleTo(f));
    EXPECT_TRUE(f->chbExpandir->isChecked());
    EXPECT_EQ(gModoMesesEco[uso], 1);
    EXPECT_EQ(fCelda(2, 4), "0.20");
    EXPECT_FALSE(f->Label1->text().isEmpty());

    // Back to one function: one column, mode 0; again per month.
    f->chbExpandir->click();
    EXPECT_EQ(gModoMesesEco[uso], 0);
    EXPECT_TRUE(f->MSFlexGrid1->isColumnHidden(2));
    f->chbExpandir->click();
    EXPECT_EQ(gModoMesesEco[uso], 1);

    // Typing into cell b of month 3 stores it when the cell is left.
    f->MSFlexGrid1->pFijarRow(2);
    f->MSFlexGrid1->pFijarCol(3);
    pTeclas("1500");
    EXPECT_EQ(fCelda(2, 3), "1500");
    f->MSFlexGrid1->pFijarRow(1);
    EXPECT_EQ(gCoefEco(uso, 3, 2), 1500);
    EXPECT_EQ(fCelda(2, 3), "1,500");
    // Row c takes 0 alone.
    f->MSFlexGrid1->pFijarRow(3);
    pTeclas("5");
    f->MSFlexGrid1->pFijarRow(1);
    EXPECT_EQ(gCoefEco(uso, 3, 3), 0);
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_NE(interaccion.mostrados.back().texto.find("lineales"), std::string::npos);

    // A paste stores every pasted cell, with the linearity check.
    f->MSFlexGrid1->pFijarRow(1);
    f->MSFlexGrid1->pFijarCol(6);
    f->MSFlexGrid1->pFijarRowSel(3);
    f->MSFlexGrid1->pFijarColSel(7);
    QApplication::clipboard()->setText("4\t5\r0.5\t0.75\r1\t0");
    interaccion.mostrados.clear();
    f->pPegar();
    EXPECT_EQ(gCoefEco(uso, 6, 1), 4);
    EXPECT_EQ(gCoefEco(uso, 7, 1), 5);
    EXPECT_EQ(gCoefEco(uso, 6, 2), 0.5);
    EXPECT_EQ(gCoefEco(uso, 7, 2), 0.75);
    EXPECT_EQ(gCoefEco(uso, 6, 3), 0);
    EXPECT_EQ(fCelda(3, 6), "0.0");
    EXPECT_EQ(interaccion.mostrados.size(), 1u);

    // Three elements: three curves with a legend, no editing frame.
    f->lbElementos->clearSelection();
    for (int i = 0; i < 3; ++i) f->lbElementos->item(i)->setSelected(true);
    EXPECT_EQ(f->MSChart2->graphCount(), 3);
    EXPECT_TRUE(f->MSChart2->legend->visible());
    EXPECT_FALSE(f->fr2->isVisibleTo(f));

    // "Save" writes the file and hides the editor.
    ASSERT_TRUE(f->fGuardar());
    EXPECT_FALSE(f->isVisible());
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(gArchEcuaPrecio, bytes));
    EXPECT_NE(bytes.find("1500.0000"), std::string::npos);
    EXPECT_FALSE(fHayCambiosEco());

    // "SaveAs" proposes EcuaPrecio2.txt and leaves the case's file as it was.
    f->pMostrarEn("");
    pElegir(gListaElementos[uso].nombre);
    f->MSFlexGrid1->pFijarRow(1);
    f->MSFlexGrid1->pFijarCol(1);
    pTeclas("7");
    f->MSFlexGrid1->pFijarRow(2);
    interaccion.archivos.push_back(carpetaTexto() + "EcuaPrecio2.txt");
    f->pGuardarComo();
    ASSERT_FALSE(interaccion.pedidosArchivo.empty());
    EXPECT_EQ(interaccion.pedidosArchivo.back().nombreInicial, carpetaTexto() + "EcuaPrecio2.txt");
    std::string copia, propio;
    ASSERT_TRUE(fLeerBytes(carpetaTexto() + "EcuaPrecio2.txt", copia));
    ASSERT_TRUE(fLeerBytes(gArchEcuaPrecio, propio));
    EXPECT_EQ(propio, bytes);
    EXPECT_NE(copia, bytes);

    // "Salir" and "SaveAs" put back the saved function of an element with one function
    // for all months; an element with a function per month keeps its edits, also when
    // the editor is shown again.
    const long embalse = fPosicionEnLista(1, 1);
    ASSERT_GT(embalse, 0);
    ASSERT_EQ(gModoMesesEco[embalse], 0);
    struct Caso {
        long elemento;
        int col;
        const char* tecleado;
        bool guardarComo;
        double queda;
    };
    const std::vector<Caso> casos{
        {embalse, 1, "5", false, 0.02}, {uso, 5, "9", false, 9},
        {embalse, 1, "6", true, 0.02},  {uso, 6, "8", true, 8},
    };
    int copias = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.guardarComo ? "SaveAs " : "Salir ") + c.tecleado);
        const std::string nombre = gListaElementos[c.elemento].nombre;
        f->pMostrarEn(nombre);
        ASSERT_EQ(f->fElementoActual(), c.elemento);
        f->MSFlexGrid1->pFijarRow(2);
        f->MSFlexGrid1->pFijarCol(c.col);
        pTeclas(c.tecleado);
        f->MSFlexGrid1->pFijarRow(1);
        EXPECT_EQ(gCoefEco(c.elemento, c.col, 2), std::stod(c.tecleado));
        if (c.guardarComo) {
            interaccion.archivos.push_back(carpetaTexto() + "Copia" + std::to_string(++copias) + ".txt");
            f->pGuardarComo();
        } else {
            f->pSalir();
        }
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(gEstadoEdicionEco, 0);
        f->pMostrarEn(nombre);
        EXPECT_EQ(gCoefEco(c.elemento, c.col, 2), c.queda);
        EXPECT_EQ(fCelda(2, c.col), fTextoCeldaAgrupado(c.queda));
        f->pSalir();
    }
    // The per-month edits are still unsaved: the case's file is as it was.
    EXPECT_TRUE(fHayCambiosEco());
    ASSERT_TRUE(fLeerBytes(gArchEcuaPrecio, propio));
    EXPECT_EQ(propio, bytes);
}

// Every command of the tool bar shows a picture at the bar's size, no two the same.
// "Guardar" in a case never saved says that the case must be saved first, and the
// editor stays open with its edits.
TEST_F(EditorEconomico, GuardarSinCarpetaPideGuardarElCaso) {
    gArchEcuaPrecio.clear();
    gCarpetaCaso.clear();
    gEstadoEdicionEco = 1;
    interaccion.mostrados.clear();
    EXPECT_FALSE(f->fGuardar());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1795));
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Exclamacion);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(gEstadoEdicionEco, 1);
}

// "Valores anuales" stands beside the per-month grid and takes the element from it
// to its annual function; the corner keeps "año" through a change of language; the
// direction list changes the label alone; Esc in the class list hides the editor.
TEST_F(EditorEconomico, ValoresAnualesDesdeLaVistaPorMes) {
    const long uso = fPosicionEnLista(8, 1);
    ASSERT_GT(uso, 0);
    pElegir(gListaElementos[uso].nombre);
    ASSERT_EQ(gModoMesesEco[uso], 1);
    EXPECT_TRUE(f->chbValAnuales->isVisibleTo(f));
    f->chbValAnuales->click();
    EXPECT_EQ(gModoMesesEco[uso], -1);
    EXPECT_FALSE(f->chbExpandir->isChecked());
    EXPECT_TRUE(f->MSFlexGrid1->isColumnHidden(2));
    EXPECT_EQ(fCelda(0, 0), fTexto(58));
    gIdioma = 2;
    gEstadoEdicionEco = 1;  // an edit open: the element stays shown
    f->pMostrarEn("");
    EXPECT_EQ(fCelda(0, 0), fTexto(58));
    EXPECT_EQ(fCelda(0, 1), "");
    // The caption above the chart names the year too, after a number refused in the
    // annual function's cell as before it, in every language.
    for (const std::int16_t idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        gIdioma = idioma;
        f->pMostrarEn("");
        EXPECT_EQ(f->lmes->text().toStdString(), fTexto(58));
        const auto* rechazado = std::find_if(std::begin(prueba::kTextosTecleados), std::end(prueba::kTextosTecleados),
                                             [&](const prueba::TextoTecleado& t) { return !prueba::fEsperado(t, idioma); });
        ASSERT_NE(rechazado, std::end(prueba::kTextosTecleados));
        const double antes = gCoefEco(uso, 1, 1);
        interaccion.mostrados.clear();
        f->MSFlexGrid1->setCurrentCell(1, 1);
        f->MSFlexGrid1->pFijarRow(1);
        f->MSFlexGrid1->pFijarCol(1);
        pTeclas(QString::fromUtf8(rechazado->texto) + u'\r');
        EXPECT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(gCoefEco(uso, 1, 1), antes);
        EXPECT_EQ(f->lmes->text().toStdString(), fTexto(58));
        f->MSFlexGrid1->setCurrentCell(2, 1);
        EXPECT_EQ(f->lmes->text().toStdString(), fTexto(58));
    }
    gIdioma = 1;

    interaccion.mostrados.clear();
    f->cbEcu->setCurrentIndex(1);
    EXPECT_EQ(f->lValor->text().toStdString(), "Y=                  X= ");
    f->cbEcu->setCurrentIndex(0);
    EXPECT_EQ(f->lValor->text().toStdString(), "X=                  Y= ");
    EXPECT_TRUE(interaccion.mostrados.empty());

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f->CBtipoEle, &esc);
    EXPECT_FALSE(f->isVisible());
}

// "Valores anuales" speaks the interface language, as the box beside it does.
TEST_F(EditorEconomico, ValoresAnualesEnCadaIdioma) {
    for (const auto& [idioma, rotulo] : std::vector<std::pair<std::int16_t, QString>>{
             {2, "Annual values"}, {3, "Valores anuais"}, {1, "Valores anuales"}}) {
        SCOPED_TRACE(idioma);
        gIdioma = idioma;
        f->pMostrarEn("");
        EXPECT_EQ(f->chbValAnuales->text(), rotulo);
        EXPECT_EQ(f->chbExpandir->text(), QString::fromStdString(fTexto(751)));
    }
}

TEST_F(EditorEconomico, CadaBotonMuestraSuIcono) {
    QList<QImage> vistos;
    for (QAction* a : {f->Save, f->SaveAs, f->Salir, f->CopiarImagen, f->VerValores}) {
        const QImage imagen = a->icon().pixmap(f->Toolbar1->iconSize()).toImage();
        ASSERT_FALSE(imagen.isNull()) << a->objectName().toStdString();
        for (const QImage& otra : vistos) EXPECT_NE(imagen, otra) << a->objectName().toStdString();
        vistos << imagen;
    }
}

// Every edit path of the coefficient grid stores the number typed or pasted whole,
// whatever the decimals the cell shows: Enter, Tab, a click on another cell, another
// element chosen, a paste; and a copy carries the number whole.
// Every text typed key by key into a coefficient cell, in the three languages, ended
// with Enter and saved reaches "EcuaPrecio.txt" as the number typed, or is refused
// with the number message and the stored value stays. A second entry into the same
// cell replaces the first, never follows it.
TEST_F(EditorEconomico, CadaTextoTecleadoLlegaAlArchivoOSeRechaza) {
    const long uso = fPosicionEnLista(8, 1);
    ASSERT_GT(uso, 0);
    Grilla& g = *f->MSFlexGrid1;
    auto teclearEn = [&](const QString& teclas) {
        g.setCurrentCell(1, 2);
        g.pFijarRow(1);
        g.pFijarCol(2);
        pTeclas(teclas + u'\r');
    };
    pElegir(gListaElementos[uso].nombre);
    for (const char* entrada : {"1.5", "2", "0.25"}) {
        teclearEn(entrada);
        EXPECT_EQ(gCoefEco(uso, 2, 1), std::stod(entrada)) << entrada;
    }
    for (int idioma : {1, 2, 3})
        for (const prueba::TextoTecleado& t : prueba::kTextosTecleados) {
            const char* texto = t.texto;
            SCOPED_TRACE(std::string(texto) + " language " + std::to_string(idioma));
            gIdioma = static_cast<std::int16_t>(idioma);
            f->pMostrarEn("");
            pElegir(gListaElementos[uso].nombre);
            const double antes = gCoefEco(uso, 2, 1);
            interaccion.mostrados.clear();
            teclearEn(texto);
            const bool mensaje = !interaccion.mostrados.empty();
            ASSERT_TRUE(f->fGuardar());
            gCoefEco(uso, 2, 1) = -99;
            ASSERT_TRUE(pLeerArchEcuaPrecio(gArchEcuaPrecio));
            const auto tecleado = prueba::fEsperado(t, idioma);
            if (tecleado) {
                EXPECT_EQ(gCoefEco(uso, 2, 1), *tecleado);
                EXPECT_FALSE(mensaje);
            } else {
                EXPECT_EQ(gCoefEco(uso, 2, 1), antes);
                EXPECT_TRUE(mensaje);
            }
        }
    gIdioma = 1;
}

TEST_F(EditorEconomico, CadaCaminoDeEdicionGuardaElNumeroTecleado) {
    const long uso = fPosicionEnLista(8, 1);
    ASSERT_GT(uso, 0);
    pElegir(gListaElementos[uso].nombre);
    ASSERT_EQ(gModoMesesEco[uso], 1);
    Grilla& g = *f->MSFlexGrid1;
    auto teclearEn = [&](int fila, int col, const QString& teclas) {
        g.setCurrentCell(fila, col);
        g.pFijarRow(fila);
        g.pFijarCol(col);
        pTeclas(teclas);
    };
    // Enter: the cell shows the rule's decimals, the month keeps every digit.
    teclearEn(1, 2, "1.234567\r");
    EXPECT_EQ(gCoefEco(uso, 2, 1), 1.234567);
    EXPECT_EQ(fCelda(1, 2), "1.2346");
    EXPECT_EQ(g.Row(), 2);
    teclearEn(2, 2, "0.000123\r");
    EXPECT_EQ(gCoefEco(uso, 2, 2), 0.000123);
    EXPECT_EQ(fCelda(2, 2), "0.00012");
    // Enter again on a cell left untouched stores what it keeps, not its text.
    g.setCurrentCell(1, 2);
    g.pFijarRow(1);
    pTeclas("\r");
    EXPECT_EQ(gCoefEco(uso, 2, 1), 1.234567);
    // Tab moves to the next cell, storing the one left.
    teclearEn(1, 3, "2.345678");
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QApplication::sendEvent(f->MSFlexGrid1, &tab);
    EXPECT_EQ(g.currentColumn(), 4);
    EXPECT_EQ(gCoefEco(uso, 3, 1), 2.345678);
    EXPECT_EQ(fCelda(1, 3), "2.3457");
    // A click on another cell.
    teclearEn(1, 5, "3.456789");
    g.setCurrentCell(2, 6);
    EXPECT_EQ(gCoefEco(uso, 5, 1), 3.456789);
    // Another element chosen while a number is being typed: it lands on the element
    // it was typed for.
    teclearEn(1, 7, "4.567891");
    const long embalse = fPosicionEnLista(1, 1);
    pElegir(gListaElementos[embalse].nombre);
    EXPECT_EQ(f->fElementoActual(), embalse);
    EXPECT_EQ(gCoefEco(uso, 7, 1), 4.567891);
    EXPECT_NE(gCoefEco(embalse, 1, 1), 4.567891);
    pElegir(gListaElementos[uso].nombre);
    EXPECT_EQ(fCelda(1, 7), "4.5679");

    // A copy of cells that show fewer decimals than they keep carries the numbers
    // whole, with the interface's decimal comma; pasted back they store them.
    g.setCurrentCell(1, 2);
    g.pFijarRow(1);
    g.pFijarCol(2);
    g.pFijarRowSel(2);
    g.pFijarColSel(3);
    f->pCopiar();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              gNombresMeses[2] + "\t" + gNombresMeses[3] + "\r1,234567\t2,345678\r0,000123\t" +
                  fTextoNumeroExacto(gCoefEco(uso, 3, 2)));
    g.setCurrentCell(1, 8);
    g.pFijarRow(1);
    g.pFijarCol(8);
    g.pFijarRowSel(2);
    g.pFijarColSel(9);
    f->pPegar();
    EXPECT_EQ(gCoefEco(uso, 8, 1), 1.234567);
    EXPECT_EQ(gCoefEco(uso, 9, 1), 2.345678);
    EXPECT_EQ(gCoefEco(uso, 8, 2), 0.000123);
    EXPECT_EQ(fCelda(1, 8), "1.2346");
    EXPECT_EQ(fCelda(2, 8), "0.00012");
    // A cell pasted with the text it already shows stores the number pasted.
    QApplication::clipboard()->setText("1.2346\r");
    g.setCurrentCell(1, 8);
    g.pFijarRow(1);
    g.pFijarCol(8);
    f->pPegar();
    EXPECT_EQ(gCoefEco(uso, 8, 1), 1.2346);
    // In English a misplaced comma is refused: nothing is stored.
    gIdioma = 2;
    QApplication::clipboard()->setText("12,5\r");
    interaccion.mostrados.clear();
    f->pPegar();
    EXPECT_EQ(gCoefEco(uso, 8, 1), 1.2346);
    EXPECT_EQ(interaccion.mostrados.size(), 1u);

    // Typed key by key the same rule holds: in English "1,234.5" is 1234.5, "12,5"
    // (with Enter or left by a click) is refused with the rule's message and the
    // month keeps its value, never 125.
    teclearEn(1, 10, "1,234.5\r");
    EXPECT_EQ(gCoefEco(uso, 10, 1), 1234.5);
    const double antes = gCoefEco(uso, 11, 1);
    for (const QString& fin : {QString("\r"), QString()}) {
        interaccion.mostrados.clear();
        teclearEn(1, 11, "12,5" + fin);
        if (fin.isEmpty()) g.setCurrentCell(2, 11);
        EXPECT_EQ(gCoefEco(uso, 11, 1), antes);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
        EXPECT_EQ(g.ValueMatrix(1, 11), antes);
    }
    // In Spanish the comma is the decimal point.
    gIdioma = 1;
    teclearEn(1, 10, "2,5\r");
    EXPECT_EQ(gCoefEco(uso, 10, 1), 2.5);

    // The chart's bound boxes take a paste (Ctrl+V) too, read by the rule on Enter.
    QApplication::clipboard()->setText("12,5");
    f->tbMaximo->clear();
    QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(f->tbMaximo, &pegar);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(f->tbMaximo, &enter);
    EXPECT_EQ(f->tbMaximo->text(), "12.5");

    // A paste of non-linear values into rows c to e: one message for the paste.
    QApplication::clipboard()->setText("1\t2\r3\t4\r5\t6\r");
    g.setCurrentCell(3, 4);
    g.pFijarRow(3);
    g.pFijarCol(4);
    g.pFijarRowSel(5);
    g.pFijarColSel(5);
    interaccion.mostrados.clear();
    f->pPegar();
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    for (int fila = 3; fila <= 5; ++fila)
        for (int col = 4; col <= 5; ++col) EXPECT_EQ(gCoefEco(uso, col, fila), 0);
}

// A first line that begins with neither a letter nor a blank is a row: a text cell
// in it refuses the paste with the paste's message and nothing is stored (never the
// next line in its place); a heading line is skipped. A paste and the focus given to
// another control end the number typed: the next key starts a new one.
TEST_F(EditorEconomico, UnaPrimeraLineaDeDatosNoSeSaltaYElNumeroSeCierra) {
    const long uso = fPosicionEnLista(8, 1);
    ASSERT_GT(uso, 0);
    pElegir(gListaElementos[uso].nombre);
    gIdioma = 1;
    Grilla& g = *f->MSFlexGrid1;
    auto bloque = [&](int fila, int col, int colFin) {
        g.setCurrentCell(fila, col);
        g.pFijarRow(fila);
        g.pFijarCol(col);
        g.pFijarRowSel(fila);
        g.pFijarColSel(colFin);
    };
    const double antes[2] = {gCoefEco(uso, 1, 1), gCoefEco(uso, 2, 1)};
    QApplication::clipboard()->setText("5\tx\r\n7\t8");
    bloque(1, 1, 2);
    interaccion.mostrados.clear();
    f->pPegar();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("\"x\""), std::string::npos);
    EXPECT_EQ(gCoefEco(uso, 1, 1), antes[0]);
    EXPECT_EQ(gCoefEco(uso, 2, 1), antes[1]);
    QApplication::clipboard()->setText("Ene\tFeb\r\n7\t8");
    bloque(1, 1, 2);
    f->pPegar();
    EXPECT_EQ(gCoefEco(uso, 1, 1), 7);
    EXPECT_EQ(gCoefEco(uso, 2, 1), 8);

    // "12" typed, a paste into that cell, then "3" Enter: 3.
    bloque(1, 3, 3);
    pTeclas("12");
    QApplication::clipboard()->setText("5");
    f->pPegar();
    EXPECT_EQ(gCoefEco(uso, 3, 1), 5);
    pTeclas("3\r");
    EXPECT_EQ(gCoefEco(uso, 3, 1), 3);
    // "24", the focus to another control and back, "29,9" Enter: 29.9.
    bloque(1, 4, 4);
    pTeclas("24");
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f->MSFlexGrid1, &sale);
    pTeclas("29,9\r");
    EXPECT_EQ(gCoefEco(uso, 4, 1), 29.9);
}

// In every language a first pasted line that does not begin with a letter is a row:
// a field of it that is not a number refuses the paste with the number message naming
// it and nothing is stored (never the next line a row up); a line that begins with a
// letter, accented ones too, is a heading and is skipped whatever its other fields
// hold.
TEST_F(EditorEconomico, UnaPrimeraLineaSinLetraDelanteEsUnaFilaEnCadaIdioma) {
    const long uso = fPosicionEnLista(8, 1);
    ASSERT_GT(uso, 0);
    pElegir(gListaElementos[uso].nombre);
    Grilla& g = *f->MSFlexGrid1;
    auto pegar = [&](const char* texto) {
        QApplication::clipboard()->setText(QString::fromUtf8(texto));
        g.setCurrentCell(1, 1);
        g.pFijarRow(1);
        g.pFijarCol(1);
        g.pFijarRowSel(1);
        g.pFijarColSel(2);
        interaccion.mostrados.clear();
        f->pPegar();
    };
    for (const std::int16_t idioma : {1, 2, 3}) {
        gIdioma = idioma;
        for (const auto& [texto, campo] :
             {std::pair{"#N/A\r\n59\t60", "#N/A"}, std::pair{"(5)\t6\r\n7\t8", "(5)"},
              std::pair{"\xe2\x82\xac" "5\r\n59\t60", "\xe2\x82\xac" "5"}, std::pair{" 5\tx\r\n7\t8", "x"}}) {
            SCOPED_TRACE(std::string(texto) + " language " + std::to_string(idioma));
            const double antes[2] = {gCoefEco(uso, 1, 1), gCoefEco(uso, 2, 1)};
            pegar(texto);
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto,
                      fTexto(1909) + "\"" + campo + "\"" + fTexto(1910) + "1" + fTexto(1911));
            EXPECT_EQ(gCoefEco(uso, 1, 1), antes[0]);
            EXPECT_EQ(gCoefEco(uso, 2, 1), antes[1]);
        }
        for (const auto& [texto, valores] :
             {std::pair{"\xc3\x89poca\tVolumen\r\n7\t8", std::pair{7.0, 8.0}},
              std::pair{"Mes\t1\t2\r\n4\t5", std::pair{4.0, 5.0}}, std::pair{"N/A\t96\r\n3\t6", std::pair{3.0, 6.0}}}) {
            SCOPED_TRACE(std::string("a heading: ") + texto + " language " + std::to_string(idioma));
            pegar(texto);
            EXPECT_TRUE(interaccion.mostrados.empty());
            EXPECT_EQ(gCoefEco(uso, 1, 1), valores.first);
            EXPECT_EQ(gCoefEco(uso, 2, 1), valores.second);
        }
    }
    gIdioma = 1;
}

// "2", a key that moves the current cell (or tries to), "3" Enter, from the first and
// the last coefficient of the first row and from the last of the last: the key ends
// the 2 first and leaves a coefficient current (never a heading); the 2 is stored in
// its cell and the 3 in the cell the key went to or, where the key cannot move, in the
// 2's place (never 23), or the linearity rule stores 0 with its word; the headings
// stay as they were.
TEST_F(EditorEconomico, CadaTeclaQueMueveTerminaElNumeroYNoVaAUnaCabecera) {
    const long uso = fPosicionEnLista(8, 1);
    ASSERT_GT(uso, 0);
    pElegir(gListaElementos[uso].nombre);
    gIdioma = 1;
    Grilla& g = *f->MSFlexGrid1;
    const auto cabeceras = [&g] {
        QStringList t;
        for (int fila = 0; fila < g.Rows(); ++fila)
            for (int col = 0; col < g.Cols(); ++col)
                if (fila < g.FixedRows() || col < g.FixedCols()) t << g.TextMatrix(fila, col);
        return t;
    };
    const QStringList antes = cabeceras();
    int ultima = g.Cols() - 1;
    while (ultima > 1 && g.isColumnHidden(ultima)) --ultima;
    const auto tomado = [&](int fila, int col, double esperado) {
        const double v = gCoefEco(uso, col, fila);
        EXPECT_NE(v, 23);
        if (v != esperado) {
            EXPECT_TRUE(v == 0 && !interaccion.mostrados.empty()) << "(" << fila << ", " << col << ") holds " << v;
        }
    };
    for (const auto& [fila, col] : {std::pair{1, 1}, std::pair{1, ultima}, std::pair{g.Rows() - 1, ultima}})
        for (const prueba::TeclaQueMueve& t : prueba::kTeclasQueMueven) {
            SCOPED_TRACE(std::string(t.nombre) + " from (" + std::to_string(fila) + ", " + std::to_string(col) + ")");
            g.setCurrentCell(fila, col);
            g.pFijarRow(fila);
            g.pFijarCol(col);
            interaccion.mostrados.clear();
            pTeclas("2");
            prueba::pTecla(&g, t);
            const int f2 = g.Row(), c2 = g.Col();
            EXPECT_TRUE(f2 >= 1 && c2 >= 1 && !g.isColumnHidden(c2)) << "(" << f2 << ", " << c2 << ") is current";
            EXPECT_EQ(g.currentRow(), f2);
            EXPECT_EQ(g.currentColumn(), c2);
            pTeclas("3\r");
            const bool quieta = f2 == fila && c2 == col;
            tomado(fila, col, quieta ? 3 : 2);
            if (!quieta) tomado(f2, c2, 3);
            EXPECT_EQ(cabeceras(), antes);
        }
}

// Hiding the editor ends the number being typed, as the focus given away does: "11",
// the editor hidden (Esc, its close button) and shown again, "5" Enter stores 5, never
// 115; so does another element chosen and the first one chosen again.
TEST_F(EditorEconomico, OcultarElEditorTerminaElNumero) {
    Grilla& g = *f->MSFlexGrid1;
    const std::vector<std::pair<std::string, std::function<void()>>> caminos = {
        {"Esc",
         [&g] {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&g, &esc);
         }},
        {"close button", [this] { f->close(); }},
        {"another element",
         [this] {
             pElegir("Embalse La Peña");
             pElegir("Regadío Vega Alta");
         }},
    };
    for (const auto& [nombre, camino] : caminos) {
        SCOPED_TRACE(nombre);
        pElegir("Regadío Vega Alta");
        const long uso = f->fElementoActual();
        ASSERT_GT(uso, 0);
        g.setCurrentCell(1, 1);
        g.pFijarRow(1);
        g.pFijarCol(1);
        pTeclas("11");
        camino();
        QApplication::processEvents();
        if (!f->isVisible()) {
            f->pMostrarEn("");
            QApplication::processEvents();
        }
        ASSERT_TRUE(f->isVisible());
        ASSERT_EQ(f->fElementoActual(), uso);
        g.setCurrentCell(1, 1);
        g.pFijarRow(1);
        g.pFijarCol(1);
        pTeclas("5\r");
        EXPECT_EQ(gCoefEco(uso, 1, 1), 5);
        EXPECT_EQ(g.TextMatrix(1, 1).toDouble(), 5);
    }
}

}  // namespace
}  // namespace velk
