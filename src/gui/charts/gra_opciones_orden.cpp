/*
 * Moves series between a list of available ones and a list of charted ones, and keeps the chart's
 * slots in step. Each entry is tied to its series by number; pAgregarSerie and pQuitarSerie hand
 * back the slot concerned, and the handlers then set that slot's `excluida` flag together with
 * gSerieEnGrafico and gColumnaDeSerie. The load steps build the lists, pAlEntrar rebuilds them
 * from gColumnaEnSlot, and buttons and double-clicks change them from there. What the rest of the
 * window shows is written to gPanelGrafico and MSChart1, announced by pAvisarCambioGrafico, and
 * taken up here by pReflejar.
 */
#include "gui/charts/gra_opciones_orden.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "core/charts/clases_grafico.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/sumas_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/runs/riesgo.h"
#include "gui/app/panel_elementos.h"
#include "gui/base/rotulos.h"
#include "gui/charts/frmGraOpciones.h"

namespace velk {

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }

// A number outside 1..gNombresSeries.ultimo() gives an empty name instead of an index error;
// lbElemSelec_Click relies on that to refuse a series without a name.
std::string fNombreSerie(std::int32_t k) {
    return k >= 1 && k <= gNombresSeries.ultimo() ? fRecortar(gNombresSeries[k]) : std::string();
}

// The first selected entry of a list (null for none).
QListWidgetItem* fPrimeraElegida(QListWidget* lista) {
    // Goes by row, not by the order of selection. Callers that move the entry found must search
    // again, since the rows have shifted.
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) return lista->item(i);
    return nullptr;
}

// The risk charts of states of demands and reservoirs stack their levels.
bool fRiesgoApilado() { return gTipoGrafico == 5 && (gTipoGraficoRiesgo == 2 || gTipoGraficoRiesgo == 4); }

// With 12 available series and 10 chart slots this is slot 10. The removal handlers hide it when
// the auxiliary series leaves the chart.
std::int32_t fSlotUtilidad() { return std::min<std::int32_t>(gNumSeriesDisp, gNumSeriesGrafico); }

// Indexed by series number; a number beyond the array, which load step 16 sizes, is dropped
// silently.
void pMarcarEnGrafico(std::int16_t serie, std::int16_t valor) {
    if (serie >= 0 && serie <= gSerieEnGrafico.ultimo()) gSerieEnGrafico[serie] = valor;
}

// The index is the slot and the value the series it holds, with 0 written for a slot that was
// emptied.
void pColumnaDeSlot(std::int16_t slot, std::int16_t serie) {
    if (slot >= 0 && slot <= gColumnaDeSerie.ultimo()) gColumnaDeSerie[slot] = serie;
}

// Takes `serie` out of its slot, which leaves the chart.
void pQuitarDelGrafico(std::int16_t serie) {
    // Starts at 0 so that, if pQuitarSerie reports no slot, neither the chart nor the slot table
    // is touched.
    std::int16_t slot = 0;
    pQuitarSerie(serie, slot);
    if (slot > 0) {
        MSChart1.serie(slot).excluida = true;
        pColumnaDeSlot(slot, 0);
    }
}

// Shows `serie`, just put into `slot`.
void pMostrarEnSlot(std::int16_t serie, std::int16_t slot) {
    // The slot is not checked here: callers must first rule out the -99 that pAgregarSerie can
    // give.
    MSChart1.serie(slot).excluida = false;
    pMarcarEnGrafico(serie, 1);
    pColumnaDeSlot(slot, serie);
}

// Moves an entry from one list to the other (unselected).
void pMover(QListWidgetItem* e, QListWidget* desde, QListWidget* hacia) {
    // takeItem releases the entry without deleting it and addItem hands it to the other list, so
    // the pointer stays valid and callers may still read it after the move. Deselecting comes last
    // because an entry's selection belongs to the list that holds it.
    desde->takeItem(desde->row(e));
    hacia->addItem(e);
    e->setSelected(false);
}

}  // namespace

GraOpcionesOrden::GraOpcionesOrden(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginaorden");
    auto nombrar = [](auto* w, const QString& n) {
        w->setObjectName(n);
        return w;
    };
    fraOrdenar = nombrar(new QGroupBox(this), "fraOrdenar");
    LtipoEle = nombrar(new QLabel(QString::fromUtf8("Clase de elem.:"), fraOrdenar), "LtipoEle");
    CBtipoEle = nombrar(new QComboBox(fraOrdenar), "CBtipoEle");
    Ldisponibles = nombrar(new QLabel(fraOrdenar), "Ldisponibles");
    lbElemDisp = nombrar(new QListWidget(fraOrdenar), "lbElemDisp");
    Lseleccionados = nombrar(new QLabel(fraOrdenar), "Lseleccionados");
    lbElemSelec = nombrar(new QListWidget(fraOrdenar), "lbElemSelec");
    for (QListWidget* l : {lbElemDisp, lbElemSelec}) {
        // Several entries can be selected at once, which is why pSeleccionar and pEliminar loop
        // until no selected entry is left.
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMinimumHeight(140);
    }
    for (int i = 0; i < 9; ++i) {
        cbElegir[i] = nombrar(new QPushButton(fraOrdenar), fNombreItem("cbElegir", i));
        // A push button in a QDialog is auto-default, so Enter could press it; switched off so
        // that Enter does not move series by accident.
        cbElegir[i]->setAutoDefault(false);
    }
    frSuma = nombrar(new QGroupBox(fraOrdenar), "frSuma");
    fraSuma2 = nombrar(new QWidget(frSuma), "fraSuma2");
    fraSumas = nombrar(new QWidget(frSuma), "fraSumas");
    for (int i = 0; i < 4; ++i) {
        QWidget* en = i == 0 ? static_cast<QWidget*>(frSuma) : i == 1 ? fraSuma2 : fraSumas;
        obSerieSuma[i] = nombrar(new QRadioButton(QString::number(i + 1), en), fNombreItem("obSerieSuma", i));
    }
    // Done before the connections below, so this first choice does not run obSerieSuma_Click.
    obSerieSuma[0]->setChecked(true);
    lSuma = nombrar(new QLabel(fraOrdenar), "lSuma");
    lSuma->setWordWrap(true);
    // Both start hidden: button 8 appears at load step 22, and button 7 follows `vmEleVisible` in
    // pReflejar.
    cbElegir[7]->hide();
    cbElegir[8]->hide();
    // Captions find their controls by object name, so this must come after all of them are named.
    pRotularDiseno(this, fRotulosPagina(frmGraOpciones::kOrden));

    // Layout: the class list above, the two lists side by side with their buttons
    // between them, the sum frame and the formula below.
    auto* clase = new QHBoxLayout;
    clase->addWidget(LtipoEle);
    clase->addWidget(CBtipoEle, 1);
    auto* botones = new QVBoxLayout;
    botones->addStretch(1);
    for (int i = 0; i < 4; ++i) botones->addWidget(cbElegir[i]);
    botones->addStretch(1);
    auto* listas = new QGridLayout;
    listas->addWidget(Ldisponibles, 0, 0);
    listas->addWidget(Lseleccionados, 0, 2);
    listas->addWidget(lbElemDisp, 1, 0);
    listas->addLayout(botones, 1, 1);
    listas->addWidget(lbElemSelec, 1, 2);
    listas->setColumnStretch(0, 1);
    listas->setColumnStretch(2, 1);
    auto* s2 = new QHBoxLayout(fraSuma2);
    s2->setContentsMargins(0, 0, 0, 0);
    s2->addWidget(obSerieSuma[1]);
    auto* s3 = new QHBoxLayout(fraSumas);
    s3->setContentsMargins(0, 0, 0, 0);
    s3->addWidget(obSerieSuma[2]);
    s3->addWidget(obSerieSuma[3]);
    auto* suma = new QGridLayout(frSuma);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(obSerieSuma[0]);
    opciones->addWidget(fraSuma2);
    opciones->addWidget(fraSumas);
    opciones->addStretch(1);
    suma->addLayout(opciones, 0, 0, 1, 3);
    suma->addWidget(cbElegir[4], 1, 0);
    suma->addWidget(cbElegir[5], 1, 1);
    suma->addWidget(cbElegir[6], 1, 2);
    suma->addWidget(cbElegir[8], 2, 0);
    suma->addWidget(cbElegir[7], 2, 1);
    auto* marco = new QVBoxLayout(fraOrdenar);
    marco->addLayout(clase);
    marco->addLayout(listas, 1);
    marco->addWidget(frSuma);
    marco->addWidget(lSuma);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(fraOrdenar);

    // Fires for changes made from code as well as by the user. The -1 that pLlenarClases sets
    // before refilling is no class, so it is left out.
    connect(CBtipoEle, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) CBtipoEle_Click();
    });
    for (int i = 0; i < 9; ++i) connect(cbElegir[i], &QPushButton::clicked, this, [this, i] { cbElegir_Click(i); });
    connect(lbElemSelec, &QListWidget::itemClicked, this, [this] { lbElemSelec_Click(); });
    connect(lbElemDisp, &QListWidget::itemDoubleClicked, this, [this] { lbElemDisp_DblClick(); });
    connect(lbElemSelec, &QListWidget::itemDoubleClicked, this, [this] { lbElemSelec_DblClick(); });
    for (int i = 0; i < 4; ++i)
        connect(obSerieSuma[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            // `toggled` also fires for the button being switched off; only the one switched on
            // chooses a sum.
            if (marcada) obSerieSuma_Click(i);
        });
}

// A null entry gives 0, which the handlers take as "no series" through their `serie > 0` tests.
std::int16_t GraOpcionesOrden::fSerieDe(const QListWidgetItem* entrada) {
    return entrada ? static_cast<std::int16_t>(entrada->data(Qt::UserRole).toInt()) : std::int16_t{0};
}

// The entry is created without a list, so the caller must add it to one, which then owns it.
QListWidgetItem* GraOpcionesOrden::fNuevaEntrada(std::int16_t serie) const {
    auto* e = new QListWidgetItem(fQ(fNombreSerie(serie)));
    e->setData(Qt::UserRole, static_cast<int>(serie));
    return e;
}

// To be called after entries are moved or refilled: the counts live in the dialog and do not
// follow the lists by themselves.
void GraOpcionesOrden::pContar() {
    dialogo().NumDisponibles = static_cast<std::int16_t>(lbElemDisp->count());
    dialogo().NumSeleccionados = static_cast<std::int16_t>(lbElemSelec->count());
}

// ---------------------------------------------------------------- dialog steps

void GraOpcionesOrden::pCargar(int paso) {
    switch (paso) {
    case 15: {
        // Entries stop short of the last gNumColumnasMedia columns. With 20 available series, 15
        // slots and 2 such columns, n is 15 and m is 13, so series 1 to 13 are listed.
        const std::int32_t n = std::min<std::int32_t>(gNumSeriesDisp, gNumSeriesGrafico);
        const std::int32_t m = n - gNumColumnasMedia;
        lbElemDisp->clear();
        lbElemSelec->clear();
        // With an element already chosen, the `excluida` flag of slot k decides which list series
        // k goes to; with none chosen, all go to the available list and the chart's visibility is
        // left as it is.
        if (!gElemElegido.empty()) {
            for (std::int32_t k = 1; k <= m; ++k)
                (MSChart1.serie(k).excluida ? lbElemDisp : lbElemSelec)->addItem(fNuevaEntrada(static_cast<std::int16_t>(k)));
            if (lbElemSelec->count() > 0) {
                pOcultarGrafico(false);
                if (gContadorGraficos < 2) pUbicarTituloYLeyenda();
            }
        } else {
            for (std::int32_t k = 1; k <= m; ++k) lbElemDisp->addItem(fNuevaEntrada(static_cast<std::int16_t>(k)));
        }
        pContar();
        break;
    }
    case 16:
        // gLeyendasSuma and gColumnaDeSerie are sized by sums and slots, gSerieEnGrafico by
        // available series. Writes past these sizes are dropped by pMarcarEnGrafico and
        // pColumnaDeSlot.
        gLeyendasSuma.redimPreservar(gNumSeriesExtra);
        gSerieEnGrafico.redimPreservar(gNumSeriesDisp);
        gColumnaDeSerie.redimPreservar(gNumSeriesGrafico);
        break;
    case 17: pIniciarSumas(); break;
    case 21: pLlenarClases(); break;
    case 22: cbElegir[8]->show(); break;
    // Passes the panel bit by hand, so the formula and the buttons take the present panel state at
    // load without waiting for a change.
    case 23: pReflejar(kCambioPanel); break;
    default: break;
    }
}

void GraOpcionesOrden::pActivar(int paso) {
    if (paso == 4 && gNumSeriesGrafico < gNumSeriesDisp) cbElegir[1]->setEnabled(false);
    if (paso == 8) {
        CBtipoEle->setVisible(gTipoGrafico == 1);
        LtipoEle->setVisible(gTipoGrafico == 1);
    }
}

// Rebuilds the charted list from the slots, not from its earlier entries, so series added or
// removed elsewhere are picked up. The available list follows, under the class now chosen.
void GraOpcionesOrden::pAlEntrar() {
    lbElemDisp->clear();
    lbElemSelec->clear();
    pContar();
    // Leaves out the last gNumColumnasMedia slots: 10 slots with 2 of them gives slots 1 to 8. The
    // second bound guards against a shorter gColumnaEnSlot.
    for (std::int32_t b = 1; b <= gNumSeriesGrafico - gNumColumnasMedia && b <= gColumnaEnSlot.ultimo(); ++b) {
        const std::int16_t k = gColumnaEnSlot[b];
        // A slot holding no series gets no entry.
        if (k <= 0) continue;
        lbElemSelec->addItem(fNuevaEntrada(k));
        pMarcarEnGrafico(k, 1);
        pColumnaDeSlot(static_cast<std::int16_t>(b), k);
    }
    pContar();
    pLlenarElemDisponibles();
    if (dialogo().NumSeleccionados == 0) pOcultarGrafico(true);
}

void GraOpcionesOrden::pIdioma() {
    pRotularControles(this, fRotulosPagina(frmGraOpciones::kOrden));
    // The formula keeps what follows its "= ".
    const std::string& antes = gPanelGrafico.textoSuma;
    // With gSumaActual at 2, a text ending in "1= A + B" leaves "A + B", which is put back after
    // the new caption and "2= ". A text without "= " leaves nothing to carry over.
    const auto p = antes.find("= ");
    // Must be copied before the assignment below, because `antes` refers to the very string being
    // overwritten.
    const std::string resto = p == std::string::npos ? std::string() : antes.substr(p + 2);
    gPanelGrafico.textoSuma = fTexto(1035) + " " + std::to_string(gSumaActual) + "= " + resto;
    lSuma->setText(fQ(gPanelGrafico.textoSuma));
    pLlenarClases();
}

void GraOpcionesOrden::pReflejar(std::uint32_t cambios) {
    if (!(cambios & kCambioPanel)) return;
    const auto& p = gPanelGrafico;
    lSuma->setText(fQ(p.textoSuma));
    lSuma->setVisible(p.sumaVisible);
    cbElegir[7]->setVisible(p.vmEleVisible);
    // The chart kinds enable or disable "Seleccionar todos" when they change it; in
    // between, what the activation did stands.
    if (!seleccionarTodosVisto_ || p.seleccionarTodosHabilitado != seleccionarTodosPrevio_)
        cbElegir[1]->setEnabled(p.seleccionarTodosHabilitado);
    // The first call applies the flag whatever it is. Later, if the flag is true on two calls in a
    // row, a disabling by activation step 4 between them survives.
    seleccionarTodosVisto_ = true;
    seleccionarTodosPrevio_ = p.seleccionarTodosHabilitado;
}

// ---------------------------------------------------------------- class list

void GraOpcionesOrden::pLlenarClases() {
    // Cleared first, so that choosing the same row again counts as a change; QComboBox gives no
    // signal when the index stays the same.
    CBtipoEle->setCurrentIndex(-1);
    pLlenarComboClases(*CBtipoEle, 1, gOpTomasGraf, 0, 1, 1);
}

void GraOpcionesOrden::CBtipoEle_Click() { pLlenarElemDisponibles(); }

void GraOpcionesOrden::pLlenarElemDisponibles() {
    const tClaseCombo codigo = fClaseElegida(*CBtipoEle);
    // The first row means all classes only while it carries text 39; with another text it is an
    // ordinary class.
    const bool todos = CBtipoEle->currentIndex() == 0 && CBtipoEle->itemText(0) == fTextoQt(39);
    if (gTipoGrafico == 1 && gModo == "Opti" && codigo == 1)
        pMensaje("Acuíferos no terminudis", Botones::Aceptar, Icono::Ninguno, std::string());
    // Only the available list is rebuilt when the class changes; charted entries stay, whatever
    // their class.
    lbElemDisp->clear();
    for (std::int16_t k : fSeriesOfrecidas(codigo, todos)) lbElemDisp->addItem(fNuevaEntrada(k));
    pContar();
}

// ---------------------------------------------------------------- current series

void GraOpcionesOrden::pMostrarSerieActual() { pSerieElegida(fCaptionSerie(gSerieActual)); }

// Changes only what is shown as the chosen series; gSerieActual keeps its value.
void GraOpcionesOrden::pLimpiarSerieActual() { pSerieElegida(fTexto(968)); }

// A slot below 1, such as 0 for "none", leaves the colour sample as it was.
void GraOpcionesOrden::pMuestraDeSlot(std::int32_t slot) {
    if (slot < 1) return;
    gPanelGrafico.colorMuestra = fValorColor(MSChart1.serie(slot).pluma.color);
    gPanelGrafico.hayColorMuestra = true;
    pAvisarCambioGrafico(kCambioPanel);
}

// Sends notice only on a real change, so callers can repeat the call after every move at no cost.
void GraOpcionesOrden::pOcultarGrafico(bool oculto) {
    if (gPanelGrafico.graficoOculto == oculto) return;
    gPanelGrafico.graficoOculto = oculto;
    pAvisarCambioGrafico(kCambioPanel | kCambioTabla);
}

// ---------------------------------------------------------------- buttons

void GraOpcionesOrden::cbElegir_Click(int indice) {
    bool terminada = true;
    // The sum buttons work on the first selected available entry alone. With none selected they
    // still run, with an empty text and series 0.
    auto entrada = [this](std::string& texto) -> std::int16_t {
        QListWidgetItem* e = fPrimeraElegida(lbElemDisp);
        texto = e ? fRecortar(e->text().toStdString()) : std::string();
        return fSerieDe(e);
    };
    std::string texto;
    switch (indice) {
    // Selecting can stop halfway when a series gets no slot, so it returns past the common check
    // at the end and does its own.
    case 0: pSeleccionar(); return;  // ends by itself (it may end early)
    case 1: pSeleccionarTodos(); return;
    case 2: pEliminar(); break;
    case 3: pEliminarTodos(); break;
    case 4: {
        const std::int16_t s = entrada(texto);
        pSumar(texto, s);
        break;
    }
    case 5: {
        const std::int16_t s = entrada(texto);
        pRestar(texto, s);
        break;
    }
    case 6: pVaciarSuma(); break;
    case 7: pVmEle(); break;
    case 8: {
        const std::int16_t s = entrada(texto);
        pDividir(texto, s);
        break;
    }
    default: terminada = false; break;
    }
    // Whichever removal or sum button ran, a chart without charted entries is hidden.
    if (terminada && lbElemSelec->count() == 0) pOcultarGrafico(true);
}

// Charts the selected entries one by one from the top. Each pass moves its entry to the other
// list, so the search for the next one comes to an end.
void GraOpcionesOrden::pSeleccionar() {
    while (QListWidgetItem* e = fPrimeraElegida(lbElemDisp)) {
        gElemElegido = fRecortar(e->text().toStdString());
        const std::int16_t serie = fSerieDe(e);
        std::int16_t slot = 0;
        if (serie > 0) {
            pAgregarSerie(serie, slot);
            // -99 means the series got no slot. This entry and those after it stay available,
            // while those moved in earlier passes remain charted and were already announced.
            if (slot == -99) return;
        }
        // Before the first entry goes into an empty list, every slot is excluded so that no
        // leftover one shows. The new slot is included again below; the other order would hide the
        // series just added.
        if (lbElemSelec->count() == 0)
            for (std::int32_t k = 1; k <= std::min<std::int32_t>(gNumSeriesGrafico, gNumSeriesDisp); ++k)
                MSChart1.serie(k).excluida = true;
        pMover(e, lbElemDisp, lbElemSelec);
        if (serie > 0) {
            gSerieActual = serie;
            gPanelGrafico.habilitado[kBotonVerTabla] = true;
            MSChart1.serie(slot).excluida = false;
            if (fRiesgoApilado()) pModoBarrasApiladas();
            pMarcarEnGrafico(serie, 1);
            pColumnaDeSlot(slot, serie);
        }
        pContar();
        pOcultarGrafico(false);
        if (lbElemSelec->count() == 1 && gContadorGraficos == 0) pUbicarTituloYLeyenda();
        pMostrarSerieActual();
        if (serie > 0) {
            pMuestraDeSlot(slot);
            // The value table is refilled only while it is visible, with the series just made
            // current.
            if (gTablaVisible == 1) pLlenarTablaValores(gSerieActual);
        }
        pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
    }
    // Matters when nothing was selected: the loop never ran, and an empty chart must stay hidden.
    if (lbElemSelec->count() == 0) pOcultarGrafico(true);
}

// Ignores the selection and takes row 0 until the list is empty. Title, stacking and the notice
// are dealt with once after the loop, not for each entry as in pSeleccionar.
void GraOpcionesOrden::pSeleccionarTodos() {
    while (lbElemDisp->count() > 0) {
        QListWidgetItem* e = lbElemDisp->item(0);
        gElemElegido = fRecortar(e->text().toStdString());
        const std::int16_t serie = fSerieDe(e);
        if (serie > 0) {
            std::int16_t slot = 0;
            pAgregarSerie(serie, slot);
            // Leaving early skips the steps after the loop, so the counts and the notice for the
            // entries already moved must be given here.
            if (slot == -99) {
                pContar();
                pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
                return;
            }
            gSerieActual = serie;
            pMostrarEnSlot(serie, slot);
        }
        pMover(e, lbElemDisp, lbElemSelec);
    }
    pContar();
    pOcultarGrafico(false);
    if (gContadorGraficos < 2) pUbicarTituloYLeyenda();
    if (fRiesgoApilado()) pModoBarrasApiladas();
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
    // If both lists were empty, the chart was shown a few steps above with nothing in it; this
    // hides it again.
    if (lbElemSelec->count() == 0) pOcultarGrafico(true);
}

// Returns the selected charted entries one by one. The entry is still read after pMover, which
// changes its list but does not delete it.
void GraOpcionesOrden::pEliminar() {
    while (QListWidgetItem* e = fPrimeraElegida(lbElemSelec)) {
        const std::int16_t serie = fSerieDe(e);
        pMover(e, lbElemSelec, lbElemDisp);
        gElemElegido = fRecortar(e->text().toStdString());
        if (serie > 0) {
            gSerieActual = serie;
            pQuitarDelGrafico(serie);
        }
        // When the auxiliary series leaves, the slot given by fSlotUtilidad is hidden with it.
        if (gSerieActual == gSerieAuxiliar) MSChart1.serie(fSlotUtilidad()).excluida = true;
    }
    pContar();
    pLimpiarSerieActual();
    // No series is shown as chosen any more, so the button for its value table is disabled.
    gPanelGrafico.habilitado[kBotonVerTabla] = false;
    if (lbElemSelec->count() == 0) pOcultarGrafico(true);
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void GraOpcionesOrden::pEliminarTodos() {
    while (lbElemSelec->count() > 0) {
        QListWidgetItem* e = lbElemSelec->item(0);
        gElemElegido = fRecortar(e->text().toStdString());
        pMover(e, lbElemSelec, lbElemDisp);
    }
    // Walks the slots, not the list, and without leaving out the last gNumColumnasMedia, so a
    // series that sits in a slot without an entry of its own is removed too.
    for (std::int32_t s = 1; s <= gNumSeriesGrafico && s <= gColumnaEnSlot.ultimo(); ++s) {
        gSerieActual = gColumnaEnSlot[s];
        if (gSerieActual <= 0) continue;
        pQuitarDelGrafico(gSerieActual);
    }
    pContar();
    pOcultarGrafico(true);
    pLimpiarSerieActual();
    gPanelGrafico.habilitado[kBotonVerTabla] = false;
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

// ---------------------------------------------------------------- clicks

void GraOpcionesOrden::lbElemSelec_Click() {
    // With no current entry, or a series without a name, the former gSerieActual stays and is
    // shown again below.
    QListWidgetItem* e = lbElemSelec->currentItem();
    const std::int16_t serie = fSerieDe(e);
    if (serie > 0 && !fNombreSerie(serie).empty()) {
        gSerieActual = serie;
        gPanelGrafico.habilitado[kBotonVerTabla] = true;
        for (std::int32_t s = 1; s <= gColumnaEnSlot.ultimo(); ++s)
            if (gColumnaEnSlot[s] == gSerieActual) {
                // Holds the slot, not the series: series 7 found in slot 3 gives 3.
                gSerieElegida = static_cast<std::int16_t>(s);
                break;
            }
    }
    pMostrarSerieActual();
    std::int32_t slot = 0;
    for (std::int32_t s = 1; s < gNumSeriesGrafico && s <= gColumnaEnSlot.ultimo(); ++s)
        if (gSerieActual > 0 && gColumnaEnSlot[s] == gSerieActual) {
            slot = s;
            break;
        }
    if (slot > 0) {
        pMuestraDeSlot(slot);
        if (gTablaVisible == 1) pLlenarTablaValores(gSerieActual);
    } else {
        // A series found in no slot has no line colour, so the sample turns to 0, which is black.
        gPanelGrafico.colorMuestra = 0;
        gPanelGrafico.hayColorMuestra = true;
        pAvisarCambioGrafico(kCambioPanel);
    }
}

void GraOpcionesOrden::lbElemDisp_DblClick() {
    QListWidgetItem* e = lbElemDisp->currentItem();
    if (!e) return;
    gElemElegido = fRecortar(e->text().toStdString());
    const std::int16_t serie = fSerieDe(e);
    std::int16_t slot = 0;
    if (serie > 0) {
        gSerieActual = serie;
        pAgregarSerie(serie, slot);
        // Without a slot the entry stays in the available list, and the chart's visibility and
        // notices are left alone.
        if (slot == -99) return;
        pMostrarEnSlot(serie, slot);
    }
    pMover(e, lbElemDisp, lbElemSelec);
    pContar();
    pOcultarGrafico(false);
    if (gContadorGraficos < 2) pUbicarTituloYLeyenda();
    if (fRiesgoApilado()) pModoBarrasApiladas();
    pMostrarSerieActual();
    // The slot is still 0 for an entry that carries no series; such an entry moves between the
    // lists but has no colour or table to show.
    if (slot > 0) {
        pMuestraDeSlot(slot);
        if (gTablaVisible == 1) pLlenarTablaValores(gSerieActual);
    }
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void GraOpcionesOrden::lbElemSelec_DblClick() {
    QListWidgetItem* e = lbElemSelec->currentItem();
    if (!e) return;
    const std::int16_t serie = fSerieDe(e);
    gElemElegido = fRecortar(e->text().toStdString());
    pMover(e, lbElemSelec, lbElemDisp);
    // An entry without a series only changes list; the chosen series and the table button stay as
    // they were.
    if (serie > 0) {
        gSerieActual = serie;
        pQuitarDelGrafico(serie);
        pLimpiarSerieActual();
        gPanelGrafico.habilitado[kBotonVerTabla] = false;
        // Removing the auxiliary series also hides its slot and leaves no series current.
        if (gSerieAuxiliar == serie) {
            MSChart1.serie(fSlotUtilidad()).excluida = true;
            gSerieActual = 0;
        }
    }
    pContar();
    // With the last entry gone the chart is hidden and its whole bar disabled, not just the table
    // button.
    if (lbElemSelec->count() == 0) {
        pOcultarGrafico(true);
        pLimpiarSerieActual();
        pDeshabilitarBarraGrafico();
    }
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void GraOpcionesOrden::obSerieSuma_Click(int indice) { pElegirSuma(indice); }

void GraOpcionesOrden::pDevolverSerie(std::int16_t serie) {
    if (serie <= 0) return;
    for (int i = 0; i < lbElemSelec->count(); ++i) {
        // Matches by number, since two series may share a name. The loop ends at the first match,
        // because the move shifts the rows after it.
        if (fSerieDe(lbElemSelec->item(i)) != serie) continue;
        pMover(lbElemSelec->item(i), lbElemSelec, lbElemDisp);
        pContar();
        return;
    }
}

}  // namespace velk
