/*
 * Links the main window's class and element lists, order buttons and action list with the scheme
 * window. Choosing a class refills both element lists while the search bar is on; choosing an
 * element passes its class and number to the scheme window, switches to action 2 and names the
 * element in panel 3. Selecting an entry from code runs the same handlers as a click, so refills
 * that must not disturb the scheme block the signals. The side panel may not exist yet: its
 * connections wait for its construction, and its class items wait in clasesPendientes.
 */
#include "gui/app/panel_elementos.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <utility>

#include "core/app/aplicacion.h"
#include "core/base/formato.h"
#include "core/base/textos.h"
#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/pantalla.h"
#include "gui/base/rotulos.h"

namespace velk {

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }
QString fT(int n) { return fQ(fTexto(n)); }
QString fTSinMarca(int n) { return fT(n).mid(1); }

std::vector<std::string> fItems(const QComboBox& c) {
    std::vector<std::string> v;
    for (int i = 0; i < c.count(); ++i) v.push_back(c.itemText(i).toStdString());
    return v;
}

// Fills a combo without its selection signals, leaving nothing selected.
void pLlenar(QComboBox& c, const std::vector<std::string>& items) {
    const LlenadoLista llenado(c);
    // The former state is put back, not simply cleared, so a caller that has already blocked the
    // signals, as pRellenarListasElementosMain does, keeps them blocked.
    const bool antes = c.blockSignals(true);
    c.clear();
    for (const auto& s : items) c.addItem(fQ(s));
    c.setCurrentIndex(-1);
    c.blockSignals(antes);
}

}  // namespace

namespace {

// Puts the items into a class list without its selection signals, leaving nothing selected.
void pPonerClases(QComboBox& CBtipoEle, const std::vector<ItemClase>& items) {
    const LlenadoLista llenado(CBtipoEle);
    const bool antes = CBtipoEle.blockSignals(true);
    CBtipoEle.clear();
    // The class code travels as the item's data, where fClaseElegida reads it back, so the choice
    // does not depend on the caption's language.
    for (const ItemClase& i : items) CBtipoEle.addItem(fQ(i.texto), static_cast<int>(i.codigo));
    CBtipoEle.setCurrentIndex(-1);
    CBtipoEle.blockSignals(antes);
}

}  // namespace

void pLlenarComboClases(QComboBox& CBtipoEle, std::int16_t ofrecerTodos, std::int16_t tomas1,
                        std::int16_t incluirNudos, std::int16_t tomas2, std::int16_t elegirPrimero) {
    pPonerClases(CBtipoEle, fItemsClases(ofrecerTodos != 0, tomas1 != 0, incluirNudos != 0, tomas2 != 0));
    // This selection falls outside the fill's signal block, so CBtipoEle_Click runs once
    // connected, unless the caller holds the signals.
    if (elegirPrimero != 0 && CBtipoEle.count() > 0) CBtipoEle.setCurrentIndex(0);
}

tClaseCombo fClaseElegida(const QComboBox& CBtipoEle) {
    int p = CBtipoEle.currentIndex();
    if (p < 0) return 0;
    return static_cast<tClaseCombo>(CBtipoEle.itemData(p).toInt());
}

void pLlenarComboElementos(const QComboBox& CBtipoEle, QComboBox& CBele0, QComboBox& CBele1,
                           std::int16_t listarTodos, std::int16_t) {
    ListasElementos l = fListasElementos(fClaseElegida(CBtipoEle), listarTodos != 0);
    pLlenar(CBele0, l.numerica);
    pLlenar(CBele1, l.alfabetica);
    if (gFrmMain)
        gFrmMain->lCantidad->setText(
            fT(85) + fQ(fFormaConSigno(static_cast<std::int64_t>(CBele1.count()))));
    // Both lists are full before either selection is made. Unlike the fills, these selections emit
    // signals, so CBele_Click may run for each list that has entries.
    if (CBele0.count() > 0) CBele0.setCurrentIndex(0);
    if (CBele1.count() > 0) CBele1.setCurrentIndex(0);
}

void pLlenarComboClasesMain(frmMain& f, bool elegirElemento) {
    // A panel not built yet (and so not shown) keeps the items: selecting the first
    // would only disable "go to the element", which the panel is built with.
    if (!f.fPanelLateralConstruido() && !(gFrmOrugc && gFrmOrugc->fBarraBusquedaMarcada())) {
        f.clasesPendientes = fItemsClases(true, true, true, true);
        return;
    }
    if (elegirElemento) {
        pLlenarComboClases(*f.CBtipoEle, 1, 1, 1, 1, 1);
    } else {
        // The lists take the new texts, but no element is chosen: choosing one would
        // select it on the scheme and switch the scheme window to Select, dropping a
        // line waiting for its end.
        const QSignalBlocker clases(f.CBtipoEle.get());
        const QSignalBlocker numerica(f.CBele[0]);
        const QSignalBlocker alfabetica(f.CBele[1]);
        pLlenarComboClases(*f.CBtipoEle, 1, 1, 1, 1, 1);
        // With the signals held, CBtipoEle_Click does not run, so its two effects are repeated
        // here: the button goes off for the first class, and the element lists follow if the
        // search bar is on.
        f.cbIrAlElem->setEnabled(false);
        if (gFrmOrugc && gFrmOrugc->fBarraBusquedaMarcada())
            pLlenarComboElementos(*f.CBtipoEle, *f.CBele[0], *f.CBele[1], 1);
    }
    f.pAjustarAnchoPanelLateral();
}

void pPonerClasesPendientes(frmMain& f) {
    if (!f.clasesPendientes) return;
    // The pending items are taken out before the combo is reached, so a nested or later call finds
    // none and returns.
    const std::vector<ItemClase> items = *std::exchange(f.clasesPendientes, std::nullopt);
    pPonerClases(*f.CBtipoEle, items);
    if (f.CBtipoEle->count() == 0) return;
    // As filled: the first class selected, so "go to the element" is off.
    const bool antes = f.CBtipoEle->blockSignals(true);
    f.CBtipoEle->setCurrentIndex(0);
    f.CBtipoEle->blockSignals(antes);
    f.cbIrAlElem->setEnabled(false);
}

void pLlenarComboElementosMain(frmMain& f) {
    pLlenarComboElementos(*f.CBtipoEle, *f.CBele[0], *f.CBele[1], 1);
    f.pAjustarAnchoPanelLateral();
}

void pRellenarListasElementosMain(frmMain& f, bool elegir) {
    // A panel not built yet has no lists to follow (reaching them would build it).
    if (!f.fPanelLateralConstruido() || (f.CBele[0]->count() == 0 && f.CBele[1]->count() == 0)) return;
    if (elegir) {
        pLlenarComboElementosMain(f);
        return;
    }
    // The entries shown stay shown where they are still listed.
    const QString elegidas[2] = {f.CBele[0]->currentText(), f.CBele[1]->currentText()};
    // The blockers last through the refill and the restoring, so CBele_Click does not run. Where
    // an old entry is gone, the first one stays selected.
    const QSignalBlocker numerica(f.CBele[0]);
    const QSignalBlocker alfabetica(f.CBele[1]);
    pLlenarComboElementosMain(f);
    for (int i = 0; i <= 1; ++i)
        if (const int p = f.CBele[i]->findText(elegidas[i]); p >= 0) f.CBele[i]->setCurrentIndex(p);
}

void CBtipoEle_Click(frmMain& f) {
    if (gFrmOrugc && gFrmOrugc->fBarraBusquedaMarcada()) pLlenarComboElementosMain(f);
    f.cbIrAlElem->setEnabled(f.CBtipoEle->currentIndex() != 0);
}

void CBele_Click(frmMain& f, int lista) {
    QComboBox* lis = f.CBele[lista];
    const int pos = lis->currentIndex();
    if (pos < 0) return;
    const std::string texto = lis->itemText(pos).toStdString();
    std::int16_t clase = fClaseElegida(*f.CBtipoEle);
    std::int16_t numero = 0;
    if (f.OBeleOrden[0]->isChecked()) {
        // In number order the position gives the number: position 2 is element 3. This holds only
        // while the list has no gaps or extra entries.
        numero = static_cast<std::int16_t>(pos + 1);
    } else {
        // Otherwise the number is read from the text. List 0 has it before the first "- " and list
        // 1 after the last, so "12- Abc" and "Abc- 12" both give 12, even if the name itself holds
        // a "- ". Without that mark the number stays 0.
        std::size_t p = lista == 0 ? texto.find("- ") : texto.rfind("- ");
        if (p != std::string::npos)
            numero = static_cast<std::int16_t>(fVal(lista == 0 ? texto.substr(0, p) : texto.substr(p + 2)));
    }
    if (gFrmOrugc) gFrmOrugc->pBuscarElem(clase, numero);
    // This must come before the name is shown: CBaccion_Click writes hint 1779 to the same panel
    // and would cover it.
    pElegirAccion(f, 2);
    const std::string nombre = fNombreParaEtiqueta(texto, lista, f.CBtipoEle->currentIndex());
    f.Lmensajes->setText(fQ(nombre));
    if (nombre.empty())
        pIndicarEnPanel(f, 1779);
    else
        pIndicarEnPanel(f, 1559, fQ(nombre));
}

// Shows the other list and carries the choice over by name. If nothing was selected, or the name
// is not found, the list now shown keeps its own selection.
void OBeleOrden_Click(frmMain& f, int indice) {
    QComboBox* desde = f.CBele[indice == 0 ? 1 : 0];
    QComboBox* hacia = f.CBele[indice];
    desde->hide();
    hacia->show();
    if (desde->currentIndex() < 0) return;
    std::string nombre;
    if (!fNombreParaCambioOrden(desde->currentText().toStdString(), indice, nombre)) return;
    int p = fBuscarItemQueContiene(fItems(*hacia), nombre);
    if (p >= 0) hacia->setCurrentIndex(p);
}

void cbIrAlElem_Click(frmMain&) {
    if (gFrmOrugc) gFrmOrugc->pCentrarEnElemento();
}

void CBactualizarListaElem_Click(frmMain& f) {
    // The classes go first, because the element lists are drawn up for the selected class.
    if (gIdioma != gIdiomaAplicado) pLlenarComboClasesMain(f);
    pLlenarComboElementosMain(f);
}

void pIndicarEnPanel(frmMain& f, int n, const QString& resto) {
    QLabel* panel = f.fPanel(3);
    const QString texto = fT(n) + resto;
    panel->setText(texto);
    // The number and the rest let pReindicarPanel build the hint again in another language; the
    // full text lets it see whether the panel still shows this hint.
    panel->setProperty("indicacion", n);
    panel->setProperty("indicacionResto", resto);
    panel->setProperty("indicacionPuesta", texto);
}

void pMostrarPosicion(frmMain& f, double x, double y) {
    const QLocale local = fLocalIdioma();
    f.fPanel(2)->setText(fT(530) + ": x= " + local.toString(x, 'f', 3) + " ; y= " + local.toString(y, 'f', 3));
}

void pReindicarPanel(frmMain& f) {
    QLabel* panel = f.fPanel(3);
    const QVariant n = panel->property("indicacion");
    if (!n.isValid() || panel->text() != panel->property("indicacionPuesta").toString()) return;
    pIndicarEnPanel(f, n.toInt(), panel->property("indicacionResto").toString());
}

void CBaccion_Click(frmMain& f) {
    const int i = f.CBaccion->currentIndex();
    for (int b = 7; b <= 11; ++b) f.fBoton(b)->setChecked(false);
    if (gNumDocumentos == 1 && gFrmOrugc && i >= 0) gFrmOrugc->pFijarAccion(i);
    // Indexed by action: action 0 gives 1771 and action 2 gives 1779. With no selection, or an
    // action past 3, the former hint stays.
    static const int kIndicaciones[] = {1771, 1770, 1779, 1778};
    if (i >= 0 && i <= 3) pIndicarEnPanel(f, kIndicaciones[i]);
    f.activateWindow();
}

void pFijarLmensajes(frmMain& f, const QString& texto) {
    f.Lmensajes->setText(texto);
    // Panel 3 takes the text only under action 2, so the hints of the other actions are not
    // covered. An empty text brings back that action's own hint.
    if (f.CBaccion->currentIndex() != 2) return;
    if (texto.isEmpty())
        pIndicarEnPanel(f, 1779);
    else
        pIndicarEnPanel(f, 1559, texto);
}

void pElegirAccion(frmMain& f, int i) {
    if (i >= f.CBaccion->count()) return;
    // A combo emits nothing when set to the index it already has, so the handler is called
    // directly to apply the action again.
    if (f.CBaccion->currentIndex() == i)
        CBaccion_Click(f);
    else
        f.CBaccion->setCurrentIndex(i);
}

namespace {

void pModo(frmMain& f, bool opti, bool marcado) {
    if (gFrmOrugc) gFrmOrugc->pFijarModo(opti);
    if (marcado) f.fPanel(1)->setText(fTSinMarca(opti ? 162 : 161));
}

}  // namespace

void pConectarPanel(frmMain& f) {
    // Reaching these controls would build the side panel, so their connections are handed over to
    // be made at its construction.
    f.pAlConstruirPanelLateral([&f] {
        QObject::connect(f.CBtipoEle.get(), &QComboBox::currentIndexChanged, &f, [&f](int) { CBtipoEle_Click(f); });
        for (int i = 0; i <= 1; ++i) {
            QObject::connect(f.CBele[i], &QComboBox::currentIndexChanged, &f, [&f, i](int) { CBele_Click(f, i); });
            QObject::connect(f.OBeleOrden[i], &QRadioButton::clicked, &f, [&f, i] { OBeleOrden_Click(f, i); });
        }
        QObject::connect(f.cbIrAlElem.get(), &QPushButton::clicked, &f, [&f] { cbIrAlElem_Click(f); });
        QObject::connect(f.CBactualizarListaElem.get(), &QPushButton::clicked, &f,
                         [&f] { CBactualizarListaElem_Click(f); });
    });
    QObject::connect(f.CBaccion, &QComboBox::currentIndexChanged, &f, [&f](int) { CBaccion_Click(f); });
    QObject::connect(f.OBsim, &QRadioButton::toggled, &f, [&f](bool on) {
        // The signal also comes from the button being switched off; acting on the one switched on
        // sets the mode once.
        if (on) pModo(f, false, true);
    });
    QObject::connect(f.OBopti, &QRadioButton::toggled, &f, [&f](bool on) {
        if (on) pModo(f, true, true);
    });
    f.ganchos.pLlenarComboElementos = [&f] { pLlenarComboElementosMain(f); };
}

}  // namespace velk
