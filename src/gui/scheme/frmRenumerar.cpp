/*
 * Lets the user put the elements of one class into a new order and hands that order to
 * pRenumerarClase. Choosing a class fills two lists with the same elements, one by number and one
 * by name, of which one is shown. Elements move from there to the proposed list and can come back;
 * the number travels as item data, so no text is ever parsed. The two existing lists must keep
 * holding the same elements, so a move out of the shown list is repeated in the hidden one. Each
 * showing starts again with no class chosen and empty lists.
 */
#include "gui/scheme/frmRenumerar.h"

#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/renumerar.h"
#include "gui/base/interaccion_qt.h"
#include "gui/base/rotulos.h"

namespace velk {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The classes the dialog offers, with their class-list codes and texts.
struct ClaseOfrecida {
    // The code passed to fElementosDeClase, fNombreElemento and pRenumerarClase. Zero must stay
    // unused here, since the header entry of the class list carries it to mean that no class is
    // chosen.
    std::int16_t codigo;
    // The text number given to fTextoQt when the class list is filled, so the caption follows the
    // language in force at that moment.
    int texto;
};
// A class added here also needs its case in fNombreElemento; without it the entries would show a
// number and an empty name.
constexpr ClaseOfrecida kClases[] = {{1, 40}, {2, 41}, {3, 42},  {4, 43},  {5, 44},  {6, 45},  {7, 46},
                                     {8, 47}, {9, 48}, {10, 49}, {11, 50}, {12, 51}, {13, 52}, {15, 54}};

// The name of element k of a class (for the nodes, the plain node of rank k).
std::string fNombreElemento(std::int16_t codigo, long k) {
    // Elements count from 1 and only the upper end is checked, so a rank past the last gives an
    // empty name while callers must not pass less than 1.
    auto de = [k](const auto& a) { return k <= a.ultimo() ? a[k].nombre : std::string(); };
    switch (codigo) {
        case 1: return de(gAcuiferos);
        case 2: return de(gAportaciones);
        case 3: return de(gBombeos);
        case 4: return de(gCentrales);
        case 5: return de(gCondu1);
        case 6: return de(gCondu2);
        case 7: return de(gCondu3);
        case 8: return de(gCondu4);
        case 9: return de(gCondu5);
        case 10: return de(gEmbalses);
        // This table holds the names themselves, not records with a nombre field, so the helper
        // above does not fit it.
        case 11: return k <= gNombresNudos.ultimo() ? gNombresNudos[k] : std::string();
        case 12: return de(gRecargas);
        case 13: return de(gRetornos);
        case 15: return de(gUsos);
        default: return {};
    }
}

constexpr int kNumero = Qt::UserRole;

QListWidget* fListaElementos(QWidget* padre, const char* nombre, bool multiple) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // The size a list keeps in the smallest window (the form 3000 twips high); it
    // grows with the window.
    l->setMinimumSize(1575 / 15, 1425 / 15);
    return l;
}

// The alphabetic list sorts its entries alphabetically: by letters, whatever their
// case and accents, as the interface language orders them.
const QCollator& fCollator() {
    // Built once, on the first comparison, because sorting a list calls this many times.
    static const std::array<QCollator, 3> porIdioma = [] {
        std::array<QCollator, 3> c{QCollator(QLocale(QLocale::Spanish)), QCollator(QLocale(QLocale::English)),
                                   QCollator(QLocale(QLocale::Portuguese))};
        for (QCollator& x : c) x.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // Languages 1 to 3 pick entries 0 to 2, so 2 gives English; any other value falls back to
    // Spanish.
    return porIdioma[gIdioma >= 1 && gIdioma <= 3 ? gIdioma - 1 : 0];
}

// QListWidget sorts through the item's operator<, so this override is what brings the collator
// into the name list. The other lists hold the same type but keep sorting off, so there the order
// of insertion stands.
class ItemElemento : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& otro) const override {
        return fCollator().compare(text(), otro.text()) < 0;
    }
};

// The item belongs to no list yet: the caller must add it to one, which then owns it.
QListWidgetItem* fItem(const QString& texto, std::int16_t numero) {
    auto* item = new ItemElemento(texto);
    item->setData(kNumero, static_cast<int>(numero));
    return item;
}

std::int16_t fNumeroDe(const QListWidgetItem* item) { return static_cast<std::int16_t>(item->data(kNumero).toInt()); }

}  // namespace

frmReordenarElem::frmReordenarElem(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmReordenarElem");
    setModal(true);
    setWindowTitle(q(fTextoId(10000 + 1120)));

    frElemSelec = new QGroupBox(this);
    frElemSelec->setObjectName("frElemSelec");
    CBtipoEle = new QComboBox(frElemSelec);
    CBtipoEle->setObjectName("CBtipoEle");
    frEleOrden = new QGroupBox(frElemSelec);
    frEleOrden->setObjectName("frEleOrden");
    OBeleOrden0 = new QRadioButton(frEleOrden);
    OBeleOrden0->setObjectName(fNombreItem("OBeleOrden", 0));
    OBeleOrden1 = new QRadioButton(frEleOrden);
    OBeleOrden1->setObjectName(fNombreItem("OBeleOrden", 1));
    auto* orden = new QVBoxLayout(frEleOrden);
    orden->addWidget(OBeleOrden0);
    orden->addWidget(OBeleOrden1);
    auto* clase = new QHBoxLayout(frElemSelec);
    clase->addWidget(CBtipoEle, 1);
    clase->addWidget(frEleOrden);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    CBele0 = fListaElementos(this, "CBele(0)", true);
    CBele1 = fListaElementos(this, "CBele(1)", true);
    // With sorting on, each added item goes to its place by name, also one that comes back later.
    // lbElemSelec must never be sorted, as its row order is the result of the dialog.
    CBele1->setSortingEnabled(true);
    lbElemSelec = fListaElementos(this, "lbElemSelec", false);
    auto* botonesLista = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cbElegir[i] = new QPushButton(this);
        cbElegir[i]->setObjectName(fNombreItem("cbElegir", i));
        // Buttons in a dialog are auto-default unless told otherwise. Turned off here and on
        // CBcancelar, it leaves Enter to CBaceptar.
        cbElegir[i]->setAutoDefault(false);
        botonesLista->addWidget(cbElegir[i]);
        connect(cbElegir[i], &QPushButton::clicked, this, [this, i] { cbElegir_Click(i); });
    }
    botonesLista->addStretch();
    CBaceptar = new QPushButton(this);
    CBaceptar->setObjectName("CBaceptar");
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    CBcancelar->setAutoDefault(false);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(Label2, 0, 2);
    auto* existentes = new QVBoxLayout;
    existentes->addWidget(CBele0);
    existentes->addWidget(CBele1);
    rejilla->addLayout(existentes, 1, 0);
    rejilla->addLayout(botonesLista, 1, 1);
    rejilla->addWidget(lbElemSelec, 1, 2);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(frElemSelec, 1);
    auto* acepta = new QVBoxLayout;
    acepta->addWidget(CBaceptar);
    acepta->addWidget(CBcancelar);
    acepta->addStretch();
    arriba->addLayout(acepta);
    // The lists share what the window grows by, the buttons between them keep their
    // size.
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(2, 1);
    rejilla->setRowStretch(1, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(rejilla, 1);
    todo->addStrut(4725 / 15);  // the least width: the form's own

    // The signal activated comes only from the user's choice, not from setCurrentIndex, so code
    // that changes the class must call the handler itself.
    connect(CBtipoEle, &QComboBox::activated, this, &frmReordenarElem::CBtipoEle_Click);
    connect(OBeleOrden0, &QRadioButton::clicked, this, &frmReordenarElem::OBeleOrden_Click);
    connect(OBeleOrden1, &QRadioButton::clicked, this, &frmReordenarElem::OBeleOrden_Click);
    connect(CBaceptar, &QPushButton::clicked, this, &frmReordenarElem::CBaceptar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmReordenarElem::CBcancelar_Click);
    auto proponer = [this](QListWidgetItem* item) { pProponer(item); };
    connect(CBele0, &QListWidget::itemDoubleClicked, this, proponer);
    connect(CBele1, &QListWidget::itemDoubleClicked, this, proponer);
    connect(lbElemSelec, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { pDevolver(lbElemSelec->row(item)); });

    // Load: the numeric list shown; Spanish captions until the language is applied.
    OBeleOrden0->setChecked(true);
    // Called by hand because setChecked does not emit clicked; this hides the name list and sets
    // ListaVisible.
    OBeleOrden_Click();
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    // The language is shared with the rest of the program, so it is put back as soon as the
    // captions are set.
    gIdioma = idioma;
    pRotularAlMostrar(this, [this] { pNombresIdioma(); });
    // A sizable window: the form's size, or what its captions need, to begin with;
    // the layout keeps it from getting smaller than its parts.
    resize(minimumSizeHint().expandedTo(QSize(4725 / 15, 3585 / 15)));
}

// The names in this table must match the object names set in the constructor. In the class list
// only the header entry is renewed here; the classes themselves get their texts in pLlenarClases.
void frmReordenarElem::pNombresIdioma() {
    pRotularControles(this, {{"frmReordenarElem", 1120},
                             {"frElemSelec", 1121},
                             {"frEleOrden", 1122},
                             {"OBeleOrden(0)", 1123},
                             {"OBeleOrden(1)", 1124},
                             {"Label1", 1125},
                             {"Label2", 1126},
                             {"cbElegir(0)", 1007},
                             {"cbElegir(1)", 1008},
                             {"cbElegir(2)", 1009},
                             {"cbElegir(3)", 1010},
                             {"CBaceptar", 3},
                             {"CBcancelar", 4}});
    if (CBtipoEle->count() > 0) CBtipoEle->setItemText(0, fTextoQt(38));
}

// Classes without elements are left out. Selecting the header by code emits no activated signal,
// hence the direct call that empties the three lists.
void frmReordenarElem::pLlenarClases() {
    CBtipoEle->clear();
    CBtipoEle->addItem(fTextoQt(38), 0);
    for (const auto& c : kClases)
        if (fElementosDeClase(c.codigo) > 0) CBtipoEle->addItem(fTextoQt(c.texto), static_cast<int>(c.codigo));
    CBtipoEle->setCurrentIndex(0);
    CBtipoEle_Click();
}

void frmReordenarElem::showEvent(QShowEvent* evento) {
    pLlenarClases();
    // The dialog is not fully shown yet, so the question is whether the list would be visible
    // within it, not whether it is on screen.
    ListaVisible = CBele1->isVisibleTo(this) ? 1 : 0;
    CBtipoEle->setFocus();
    // Sized before the dialog places itself over its window.
    pTamanoParaSusTextos();
    QDialog::showEvent(evento);
}

void frmReordenarElem::pTamanoParaSusTextos() {
    // The widest entry either list can show, of every class the case has.
    const QFontMetrics letras(CBele0->font());
    int texto = 0;
    for (const auto& c : kClases) {
        const std::int16_t n = fElementosDeClase(c.codigo);
        for (std::int16_t k = 1; k <= n; ++k) {
            const QString nombre = q(fNombreElemento(c.codigo, k));
            // Both shapes are measured, as built in CBtipoEle_Click: element 12 named Norte gives
            // " 12- Norte" and "Norte - 12". A change of format there must be made here too.
            texto = std::max({texto, letras.horizontalAdvance(QStringLiteral(" %1- %2").arg(k).arg(nombre)),
                              letras.horizontalAdvance(QStringLiteral("%1 - %2").arg(nombre).arg(k))});
        }
    }
    // The text with the item's margins, the list's frame and its vertical bar.
    const int lista = texto + 2 * CBele0->frameWidth() + CBele0->verticalScrollBar()->sizeHint().width() +
                      2 * CBele0->spacing() + 12;
    // The layout's least size with the lists that wide and the class list as wide as
    // its longest class; then the least sizes go back to the form's, which the window
    // keeps when the planner makes it smaller.
    const QSize minimoLista = CBele0->minimumSize();
    const int minimoClases = CBtipoEle->minimumWidth();
    for (QListWidget* l : {CBele0, CBele1, lbElemSelec}) l->setMinimumWidth(std::max(minimoLista.width(), lista));
    // Its items change with the case and the language: its width measured anew.
    const QComboBox::SizeAdjustPolicy politica = CBtipoEle->sizeAdjustPolicy();
    CBtipoEle->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int clases = CBtipoEle->sizeHint().width();
    CBtipoEle->setSizeAdjustPolicy(politica);
    CBtipoEle->setMinimumWidth(std::max(minimoClases, clases));
    // Activated anew, the nested layouts measure their parts again.
    layout()->invalidate();
    layout()->activate();
    // Must be read before the minimum widths are put back, or the layout would answer with the
    // small size again.
    QSize necesario = layout()->totalMinimumSize();
    for (QListWidget* l : {CBele0, CBele1, lbElemSelec}) l->setMinimumSize(minimoLista);
    CBtipoEle->setMinimumWidth(minimoClases);
    layout()->invalidate();
    layout()->activate();
    necesario.setWidth(std::max(necesario.width(), fAnchoTitulo(*this)));
    // Only ever grows: a window 400 wide that needs 350 stays at 400.
    resize(size().expandedTo(necesario));
}

QListWidget* frmReordenarElem::fListaVisible() const { return ListaVisible == 1 ? CBele1 : CBele0; }
QListWidget* frmReordenarElem::fListaOculta() const { return ListaVisible == 1 ? CBele0 : CBele1; }

void frmReordenarElem::pContar() {
    NumElemExistentes = static_cast<std::int16_t>(fListaVisible()->count());
    NumElemPropuestos = static_cast<std::int16_t>(lbElemSelec->count());
}

// Any proposal under way is dropped, even if the same class is picked again. The header's code 0
// gives n = 0 and leaves the lists empty.
void frmReordenarElem::CBtipoEle_Click() {
    lbElemSelec->clear();
    CBele0->clear();
    CBele1->clear();
    const auto codigo = static_cast<std::int16_t>(CBtipoEle->currentData().toInt());
    const std::int16_t n = codigo > 0 ? fElementosDeClase(codigo) : 0;
    for (std::int16_t k = 1; k <= n; ++k) {
        const QString nombre = q(fNombreElemento(codigo, k));
        // Two separate items for each element, because an item can belong to one list only; the
        // number k ties the pair together.
        CBele0->addItem(fItem(QStringLiteral(" %1- %2").arg(k).arg(nombre), k));
        CBele1->addItem(fItem(QStringLiteral("%1 - %2").arg(nombre).arg(k), k));
    }
    pContar();
}

// Switches which list is shown without refilling either, so the proposal survives a change of
// order.
void frmReordenarElem::OBeleOrden_Click() {
    const bool alfabetico = OBeleOrden1->isChecked();
    CBele0->setVisible(!alfabetico);
    CBele1->setVisible(alfabetico);
    ListaVisible = alfabetico ? 1 : 0;
    pContar();
}

// Deletes the twin of an element taken from the shown list. It is sought by number because its row
// differs between the two orders, and the search stops at the first match since a number occurs
// once.
void frmReordenarElem::pQuitarDeLista(std::int16_t numero) {
    QListWidget* otra = fListaOculta();
    for (int i = 0; i < otra->count(); ++i)
        if (fNumeroDe(otra->item(i)) == numero) {
            delete otra->takeItem(i);
            return;
        }
}

// Moves the item itself: takeItem releases it from the shown list and lbElemSelec becomes its
// owner, while its twin is deleted. An item that is not in the shown list has row -1 and is
// ignored.
void frmReordenarElem::pProponer(QListWidgetItem* item) {
    QListWidget* lista = fListaVisible();
    const int fila = lista->row(item);
    if (fila < 0) return;
    QListWidgetItem* tomado = lista->takeItem(fila);
    pQuitarDeLista(fNumeroDe(tomado));
    lbElemSelec->addItem(tomado);
    pContar();
}

// The reverse of pProponer: as the twin was deleted then, two new items are made, one for each
// list, and the proposed one is deleted after its text and number are read.
void frmReordenarElem::pDevolver(int fila) {
    if (fila < 0 || fila >= lbElemSelec->count()) return;
    QListWidgetItem* item = lbElemSelec->takeItem(fila);
    CBele0->addItem(fItem(item->text(), fNumeroDe(item)));
    CBele1->addItem(fItem(item->text(), fNumeroDe(item)));
    delete item;
    pContar();
}

void frmReordenarElem::cbElegir_Click(int indice) {
    QListWidget* lista = fListaVisible();
    switch (indice) {
        case 0: {  // the selected entries, in list order
            for (int i = 0; i < lista->count();) {
                if (lista->item(i)->isSelected()) {
                    pProponer(lista->item(i));
                    // Taking an item shifts the rows below it, so the scan starts over. With rows
                    // 2 and 5 selected, row 2 goes first and the other is then found at row 4.
                    i = 0;
                } else {
                    ++i;
                }
            }
            break;
        }
        case 1:  // every entry, in the shown list's order
            while (lista->count() > 0) {
                QListWidgetItem* item = lista->takeItem(0);
                lbElemSelec->addItem(item);
            }
            // The shown list is already empty; clearing the hidden one removes all the twins at
            // once, without a search for each.
            CBele0->clear();
            CBele1->clear();
            break;
        case 2:
            if (lbElemSelec->currentRow() >= 0) pDevolver(lbElemSelec->currentRow());
            break;
        // Returning row 0 moves the next one up, so the loop ends when the list is empty.
        case 3:
            while (lbElemSelec->count() > 0) pDevolver(0);
            break;
        default: break;
    }
    pContar();
}

// The dialog stays open with its lists untouched if no class is chosen, if nothing is proposed or
// if pRenumerarClase answers false. Only after a success is the case marked as modified and the
// redraw asked for.
void frmReordenarElem::CBaceptar_Click() {
    const auto codigo = static_cast<std::int16_t>(CBtipoEle->currentData().toInt());
    if (codigo == 0) {
        fMensaje(fTexto(1136), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return;
    }
    const int n = lbElemSelec->count();
    if (n == 0) return;
    Arreglo<std::int16_t> orden(n);
    // Rows count from 0 and the array from 1: proposed elements 3, 1, 2 give orden[1] = 3,
    // orden[2] = 1, orden[3] = 2.
    for (int i = 0; i < n; ++i) orden[i + 1] = fNumeroDe(lbElemSelec->item(i));
    if (!pRenumerarClase(codigo, static_cast<std::int16_t>(n), orden)) return;
    hide();
    gModificado = -1;
    emit esquemaCambiado();
}

// Nothing needs undoing, since the moves touch only the lists and the next showing fills them
// anew.
void frmReordenarElem::CBcancelar_Click() { hide(); }

frmReordenarElem& fFrmReordenarElem(QWidget* padre) {
    // QPointer turns null if the dialog is destroyed, for instance along with its parent, and the
    // next call then creates another. While one exists, padre is ignored.
    static QPointer<frmReordenarElem> dialogo;
    if (!dialogo) dialogo = new frmReordenarElem(padre);
    return *dialogo;
}

}  // namespace velk
