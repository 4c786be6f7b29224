// Every number box and number grid of the program, window by window, reads what the
// user types by the one typed-number rule: "0,5" is a half in Spanish and Portuguese,
// "1,000.5" a thousand and a half in English. The table below names every box and
// grid of each window; a box or grid the table lacks fails the test, so that a new
// one must be put in it.

#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/dialogs/common/reglas.h"
#include "core/case/tablas.h"
#include "gui/app/abrir.h"
#include "gui/app/frmGeneral.h"
#include "gui/app/frmPaths.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/dialogs/lines/frmBombeo.h"
#include "gui/dialogs/lines/frmCondu.h"
#include "gui/dialogs/lines/frmRecarga.h"
#include "gui/dialogs/lines/frmRetorno.h"
#include "gui/dialogs/lines/frmToma.h"
#include "gui/dialogs/lines/frmUso.h"
#include "gui/dialogs/nodes/frmAcuifero.h"
#include "gui/dialogs/nodes/frmAporta.h"
#include "gui/dialogs/nodes/frmCentral.h"
#include "gui/dialogs/nodes/frmEmbalse.h"
#include "gui/dialogs/nodes/frmIndicaAlarma.h"
#include "gui/dialogs/nodes/frmNudo.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "gui/economics/valor_recurso_qt.h"
#include "gui/eps/frmEps.h"
#include "gui/scheme/frmEtiqueta.h"
#include "gui/scheme/frmImagenes.h"
#include "gui/scheme/frmOpcionesDibujo.h"
#include "support/caso_demostracion.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

// What a box or grid holds.
enum class Clase {
    Decimal,   // a number with decimals
    Entera,    // a whole number: a separator typed stays, a fraction is refused on leaving
    Digitos,   // a measure of the screen: digits only, a separator is not taken
    Lista,     // element numbers parted by commas
    Eleccion,  // an editable list whose chosen entry is read, never its text
    Texto,     // names, titles, paths: no number
    Celdas,    // a grid whose cells take numbers
    Enteras,   // a grid of whole numbers
};

// A number box or grid, with what is typed in Spanish (and Portuguese) and in English
// and the number the rule must read from it. A box whose own check bounds the value
// takes samples within its bounds.
struct Campo {
    Clase clase;
    const char* es = "0,5";
    double esValor = 0.5;
    const char* en = "1,000.5";
    double enValor = 1000.5;
};

using Campos = std::map<std::string, Campo>;

constexpr Campo D{Clase::Decimal}, E{Clase::Entera, "2", 2}, L{Clase::Lista}, X{Clase::Eleccion}, T{Clase::Texto},
    C{Clase::Celdas}, CE{Clase::Enteras}, N{Clase::Digitos};
// A priority, the pumping's activation percentage: whole numbers, a fraction refused.
constexpr Campo W{Clase::Entera, "2", 2};
// Bounded at 1 (a coefficient), at 100 (a percentage).
constexpr Campo D1{Clase::Decimal, "0,5", 0.5, "0.25", 0.25}, D100{Clase::Decimal, "0,5", 0.5, "10.5", 10.5};
// A box that takes a point but whose file keeps a whole number (a fraction is
// refused there): whole samples, one of them bounded at 1.
constexpr Campo DE{Clase::Decimal, "2,0", 2, "1,000.0", 1000}, DE1{Clase::Decimal, "1,0", 1, "1.0", 1};

// The name a box goes by: its own, or that of the editable list it belongs to.
std::string fNombre(const QWidget* w) {
    if (auto* lista = qobject_cast<const QComboBox*>(w->parentWidget())) return lista->objectName().toStdString();
    return w->objectName().toStdString();
}

// Types into a box as the user does (the box got the focus, emptied, keys, left)
// and answers its text once its checks have run; `tecleado` gets the text as it
// stood before the box was left.
std::string fTeclearCaja(QLineEdit* c, const QString& teclas, std::string* tecleado = nullptr) {
    for (QWidget* w = c; w; w = w->parentWidget()) w->setEnabled(true);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(c, &entra);
    c->clear();
    pTeclas(c, teclas);
    if (tecleado) *tecleado = c->text().toStdString();
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(c, &sale);
    QApplication::processEvents();
    return c->text().toStdString();
}

// Cell `n` (from 0) of the first row of a grid that takes typing.
bool fCelda(Grilla* g, int n, int& fila, int& col) {
    for (fila = g->FixedRows(); fila < g->Rows(); ++fila)
        for (col = g->FixedCols(); col < g->Cols(); ++col) {
            const QTableWidgetItem* it = g->item(fila, col);
            if (it && (it->flags() & Qt::ItemIsSelectable) && !g->isRowHidden(fila) && !g->isColumnHidden(col) &&
                n-- == 0)
                return true;
        }
    return false;
}

// Types a number into cell `n` of a grid and ends it with Enter; answers the cell's
// number (the value it keeps, else its text).
double fTeclearCelda(Grilla* g, const QString& teclas, int n) {
    for (QWidget* w = g; w; w = w->parentWidget()) w->setEnabled(true);
    int fila = 0, col = 0;
    if (!fCelda(g, n, fila, col)) return -1;
    g->setCurrentCell(fila, col);
    g->pFijarRow(fila);
    g->pFijarCol(col);
    pTeclas(g, teclas + u'\r');
    // Another cell made current leaves this one (the next number starts afresh).
    g->setCurrentCell(fila == g->FixedRows() && g->Rows() > fila + 1 ? fila + 1 : g->FixedRows(),
                      col + 1 < g->Cols() ? col + 1 : col - 1);
    QApplication::processEvents();
    if (const auto v = g->ValueMatrix(fila, col)) return *v;
    QString t = g->TextMatrix(fila, col);
    t.remove(u',');
    return t.toDouble();
}

class CamposNumero : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        const auto caso = fCopiarDemostracion(carpeta);
        f = fIniciar("\"" + (caso / "Cuenca.rhs").string() + "\"", pConectarShell);
        ASSERT_NE(gFrmOrugc, nullptr);
    }
    void TearDown() override {
        frmSeleccionarNudos::pDescargar();
        PruebaApp::TearDown();
    }
    // Checks every box and grid of window `w` against its table, and types into each
    // number box and grid in the three languages.
    void pRevisar(QWidget* w, const Campos& campos, const std::function<void(const std::string&)>& preparar = {}) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        QApplication::processEvents();
        std::set<std::string> vistos;
        std::string faltan;
        for (QLineEdit* c : w->findChildren<QLineEdit*>()) {
            const std::string nombre = fNombre(c);
            vistos.insert(nombre);
            const auto it = campos.find(nombre);
            if (it == campos.end()) {
                faltan += " " + nombre;
                continue;
            }
            if (c->isReadOnly()) continue;
            const Campo& campo = it->second;
            if (preparar) preparar(nombre);
            switch (campo.clase) {
                case Clase::Decimal:
                    // Whatever the box then shows, the rule reads the number typed.
                    for (std::int16_t idioma : {1, 3, 2}) {
                        gIdioma = idioma;
                        const char* teclas = idioma == 2 ? campo.en : campo.es;
                        const std::string t = fTeclearCaja(c, teclas);
                        EXPECT_EQ(fNumeroTecleado(t), idioma == 2 ? campo.enValor : campo.esValor)
                            << nombre << " language " << idioma << ": " << teclas << " -> " << t;
                    }
                    // In English a comma that groups nothing is refused with the rule's
                    // message when the box is left: the comma never vanishes.
                    gIdioma = 2;
                    for (const auto& [teclas, sinComa] : {std::pair{"12,5", 125.0}, std::pair{"1,0", 10.0}}) {
                        interaccion.mostrados.clear();
                        const std::string t = fTeclearCaja(c, teclas);
                        EXPECT_NE(fNumeroInicial(t), sinComa) << nombre << ": " << teclas << " -> " << t;
                        if (sinComa == 125.0) {
                            EXPECT_TRUE(fMostrado(fTexto(1362))) << nombre << ": " << teclas << " -> " << t;
                        }
                    }
                    break;
                case Clase::Entera:
                    // The separator stays in the box: a fraction is refused with the
                    // whole-number message when the box is left (never read as 25), and
                    // a whole number written with its decimal part is taken.
                    for (std::int16_t idioma : {1, 3, 2}) {
                        gIdioma = idioma;
                        const QString punto = idioma == 2 ? "." : ",";
                        interaccion.mostrados.clear();
                        std::string t;
                        const std::string queda = fTeclearCaja(c, campo.es + punto + "5", &t);
                        EXPECT_EQ(t, std::string(campo.es) + ".5") << nombre << " language " << idioma;
                        EXPECT_TRUE(fMostrado(fTexto(kMensajeEntero))) << nombre << " language " << idioma << " -> " << queda;
                        EXPECT_NE(fNumeroInicial(queda), campo.esValor * 10 + 5) << nombre;
                        interaccion.mostrados.clear();
                        fTeclearCaja(c, campo.es + punto + "0", &t);
                        EXPECT_EQ(fNumeroTecleado(t), campo.esValor) << nombre << " language " << idioma;
                        EXPECT_FALSE(fMostrado(fTexto(1362)) || fMostrado(fTexto(kMensajeEntero)))
                            << nombre << " language " << idioma;
                    }
                    break;
                case Clase::Digitos:
                    for (std::int16_t idioma : {1, 2}) {
                        gIdioma = idioma;
                        std::string t;
                        fTeclearCaja(c, "2,", &t);
                        EXPECT_EQ(t, "2") << nombre << " language " << idioma;
                    }
                    break;
                case Clase::Lista: {
                    gIdioma = 1;
                    const std::string t = fTeclearCaja(c, "2,5");
                    EXPECT_EQ(t, "2,5") << nombre;
                    break;
                }
                default: break;
            }
            gIdioma = 1;
        }
        for (Grilla* g : w->findChildren<Grilla*>()) {
            const std::string nombre = g->objectName().toStdString();
            vistos.insert(nombre);
            const auto it = campos.find(nombre);
            if (it == campos.end()) {
                faltan += " " + nombre;
                continue;
            }
            const Campo& campo = it->second;
            if (preparar) preparar(nombre);
            if (campo.clase == Clase::Celdas) {
                for (std::int16_t idioma : {1, 2}) {
                    gIdioma = idioma;
                    const char* teclas = idioma == 2 ? campo.en : campo.es;
                    EXPECT_EQ(fTeclearCelda(g, teclas, idioma == 2 ? 1 : 0), idioma == 2 ? campo.enValor : campo.esValor)
                        << nombre << " language " << idioma << ": " << teclas;
                }
                // In English "12,5" is refused with the rule's message, never read as 125.
                gIdioma = 2;
                interaccion.mostrados.clear();
                EXPECT_NE(fTeclearCelda(g, "12,5", 1), 125) << nombre;
                EXPECT_TRUE(fMostrado(fTexto(1362))) << nombre;
            } else if (campo.clase == Clase::Enteras) {
                for (std::int16_t idioma : {1, 2}) {
                    gIdioma = idioma;
                    interaccion.mostrados.clear();
                    const double v = fTeclearCelda(g, "2,", idioma == 2 ? 1 : 0);
                    // In English a grid whose editor takes decimals reads the comma by
                    // the rule ("2," is refused with its message); one of whole numbers
                    // takes no separator.
                    EXPECT_TRUE(v == 2 || (idioma == 2 && fMostrado(fTexto(1362))))
                        << nombre << " language " << idioma << ": " << v;
                }
            }
            gIdioma = 1;
        }
        EXPECT_EQ(faltan, "") << "boxes and grids the table lacks";
        interaccion.mostrados.clear();
        for (const auto& [nombre, campo] : campos) EXPECT_TRUE(vistos.contains(nombre)) << "not in the window: " << nombre;
        w->hide();
    }
    // Whether message `texto` was shown.
    bool fMostrado(const std::string& texto) const {
        for (const auto& m : interaccion.mostrados)
            if (m.texto == texto) return true;
        return false;
    }
    frmMain* f = nullptr;
};

TEST_F(CamposNumero, VentanasDelPrograma) {
    if (auto* a = gFrmOrugc->fWidget()->findChild<QAction*>("mnuBarraVMR")) a->trigger();
    pRevisar(f, {{"tbDelta", D}, {"tbNodosSel", L}});
    pRevisar(frmSeleccionarNudos::fInstancia(), {{"tbDelta", D}});
    {
        frmGeneral g;
        pRevisar(&g, {{"TBtitulo(0)", T}, {"TBtitulo(1)", T}, {"TBanioIni", N}, {"TBnAnios", E},
                      {"TBparticion(0)", DE}, {"TBparticion(1)", DE}, {"TBcoefK(0)", D}, {"TBcoefK(1)", D},
                      {"TBcoefK(2)", D}, {"TBarchSal(0)", T}, {"TBarchSal(1)", T}, {"TBarchSal(2)", T},
                      {"TBarchSal(3)", T}, {"TBanioRiesgo(0)", N}, {"TBanioRiesgo(1)", N}, {"TBaniosRiesgo", E},
                      {"TBcoefRestGruposIso", D1}, {"TBcoefRestCentrales", DE1}});
    }
    pRevisar(frmEps::fInstancia(), {{"tOpciones1(0)", E}, {"tOpciones1(1)", E}, {"tOpciones1(2)", D},
                                    {"tOpciones1(3)", D}, {"tOpciones1(4)", E}, {"tOpciones1(5)", E},
                                    {"tOpciones1(6)", D}});
    pRevisar(&fFrmImagen(gFrmOrugc->fWidget()), {{"TBcoord(0)", D}, {"TBcoord(1)", D}, {"TBcoord(2)", D}});
    pRevisar(&fFrmOpEsquema(gFrmOrugc->fWidget()), {{"TBcoord(0)", D}, {"TBcoord(1)", D}});
    pRevisar(&fFrmTexto(gFrmOrugc->fWidget()), {{"TBtexto", T}});
    {
        frmPaths p;
        pRevisar(&p, {{"Text1(0)", T}, {"Text1(1)", T}, {"Text1(2)", T}, {"Text1(3)", T}, {"Text1(4)", T}});
    }
    // The scale of the Y axis: a minimum below the maximum, whole divisions.
    auto* eje = fFrmGraOpciones().findChild<QComboBox*>("cbEje");
    ASSERT_NE(eje, nullptr);
    pRevisar(&fFrmGraOpciones(),
             {{"tbTexto", T}, {"tbPlotMaxX", E}, {"tbAltoArea", E},
              {"tbEscala(0)", Campo{Clase::Decimal, "0,5", 0.5, "10.25", 10.25}},
              {"tbEscala(1)", Campo{Clase::Decimal, "150,5", 150.5, "1,150.5", 1150.5}},
              {"tbEscala(2)", Campo{Clase::Decimal, "2,0", 2, "2", 2}}, {"tbEscala(3)", Campo{Clase::Decimal, "2,0", 2, "2", 2}}},
             [eje](const std::string&) {
                 eje->setCurrentIndex(1);
                 emit eje->activated(1);
             });
    pRevisar(frmCurvasDemanda::fInstancia(gFrmOrugc->fWidget()),
             {{"tbNombreElem", T}, {"Label1", T}, {"tbMaximo", D}, {"tbMinimo", D}, {"tbX", D}, {"MSFlexGrid1", C}});
}

TEST_F(CamposNumero, DialogosDeElementos) {
    const Campos nombre{{"CBnombre", T}, {"TBnombre", T}};
    auto con = [&nombre](Campos propios) {
        propios.insert(nombre.begin(), nombre.end());
        return propios;
    };
    pRevisar(&fFrmNudo(), nombre);
    pRevisar(&fFrmEmbalse(), con({{"TBintervalos", E}, {"TBvolIniRiesgo", D}, {"TBprioridad", W}, {"TBvolIni", D},
                                  {"TBVolMaxSueltas", D}, {"TBcoefInf(0)", D}, {"TBcoefInf(1)", D},
                                  {"TBcoefInf(2)", D}, {"tbVolFiltra", D}, {"tbX", D}, {"MSFlexGrid1", C},
                                  {"MSFlexGrid2", C}, {"MSFlexGrid3", C}, {"MSFlexGrid4", CE}}),
             // The curve keeps its points in order, those not filled (0) included:
             // the points after the first are filled before it and the second are typed.
             [](const std::string& nombre) {
                 if (nombre != "MSFlexGrid2") return;
                 Grilla* curva = fFrmEmbalse().findChild<Grilla*>("MSFlexGrid2");
                 for (int punto = 2; punto <= 10; ++punto) curva->pFijarTextMatrix(1, punto, "5000");
             });
    // The least and greatest volumes are checked against each other: each is typed
    // with the other at its widest.
    frmCentral& central = fFrmCentral();
    pRevisar(&central,
             con({{"TBprioridad", W}, {"TBvolMin", D}, {"TBvolMax", D}, {"TBsalto", D}, {"TBcotaMinTurb", D},
                  {"TBcoefEnergia", Campo{Clase::Decimal, "0,002", 0.002, "0.0025", 0.0025}},
                  {"TBmultiplicador", D}, {"MSFlexGrid1", C}}),
             [&central](const std::string&) {
                 central.findChild<QLineEdit*>("TBvolMin")->setText("0");
                 central.findChild<QLineEdit*>("TBvolMax")->setText("5000");
             });
    pRevisar(&fFrmAcuifero(), con({{"TBvolIni(0)", D}, {"TBvolIni(1)", D}, {"TBvolIni(2)", D}, {"TBalfa(0)", D},
                                   {"TBalfa(1)", D}, {"tbCeldas", E}, {"TBvolUmbral", D}, {"MSFlexGrid1", C}}));
    pRevisar(&fFrmAporta(), con({{"TBfactor", D}}));
    // The minimum-volume levels rise: each is typed with the others at the bounds.
    frmCondu& condu = fFrmCondu();
    pRevisar(&condu,
             con({{"TBprioridad", W}, {"TBfallo", D100}, {"TBlimiteAnual", D}, {"TBcosteUsuario", E},
                  {"TBnivel(0)", D100}, {"TBnivel(1)", D100}, {"TBnivel(2)", D100}, {"TBcoefInf(0)", D},
                  {"TBcoefInf(1)", D}, {"TBcoefInf(2)", D}, {"TBcota(0)", D}, {"TBcota(1)", D}, {"MSFlexGrid1", C},
                  {"MSFlexGrid2", CE}, {"MSFlexGrid3", C}}),
             [&condu](const std::string& nombre) {
                 int tecleado = 0;
                 for (int k = 0; k < 3; ++k)
                     if (nombre == "TBnivel(" + std::to_string(k) + ")") tecleado = k;
                 for (int k = 0; k < 3; ++k)
                     if (k != tecleado)
                         condu.findChild<QLineEdit*>(QStringLiteral("TBnivel(%1)").arg(k))
                             ->setText(k < tecleado ? "0" : "100");
             });
    Campos uso{{"TBcoefRestriccionDem", D1}, {"TBmultiplicador", D}, {"TBvolAnual2", D}, {"TBumbralBombeo", D},
               {"TBvolMaxBombeo", D}, {"TBprioridad", W}, {"TBvolAnual", D}, {"TBcoefRetorno", D1},
               {"MSFlexGrid1", C}};
    for (int k = 0; k < 8; ++k) uso["TBniveles(" + std::to_string(k) + ")"] = E;
    for (int k = 0; k < 6; ++k) uso["tbFallo(" + std::to_string(k) + ")"] = E;
    // The level boundaries: their file keeps a fraction typed.
    for (int k = 0; k < 3; ++k) uso["TBnivel(" + std::to_string(k) + ")"] = D1;
    pRevisar(&fFrmUso(), con(uso));
    pRevisar(&fFrmToma(), con({{"TBcoefRestriccionTom", D1}, {"TBmultiplicador", D}, {"TBcoefRetorno", D1},
                               {"TBcoefConsumo", D1}, {"TBprioridad", W}, {"TBvolMaxAnual", D}, {"TBcotaToma", D},
                               {"MSFlexGrid1", C}}));
    pRevisar(&fFrmRetorno(), nombre);
    pRevisar(&fFrmRecarga(), con({{"TBvolMaxRecarga", D}}));
    pRevisar(&fFrmBombeo(), con({{"TBprioridad", W}, {"TBfallo", W}, {"TBumbralBombeo", D}, {"TBvolMaxBombeo", D}}));
    // The second cell of the table is a restriction coefficient, at most 1.
    pRevisar(&fFrmIndicaAlarma(), con({{"tbX", D}, {"MSFlexGrid2", Campo{Clase::Celdas, "0,5", 0.5, "0.25", 0.25}}}));
}

}  // namespace
}  // namespace velk::prueba
