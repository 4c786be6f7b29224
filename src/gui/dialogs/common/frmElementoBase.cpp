#include "gui/dialogs/common/frmElementoBase.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/campo_numero.h"
#include "gui/base/grilla.h"
#include "gui/base/pantalla.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/common/controles.h"
#include "gui/scheme/edicion_esquema.h"

namespace velk {

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }

// List `c` wide enough to show text `t` whole where it shows no entry (its own
// minimum width back when there is none): the list sizes itself by its entries only.
void pAnchoParaTexto(QComboBox* c, const QString& t) {
    const char* propio = "velkAnchoPropio";
    if (!c->property(propio).isValid()) c->setProperty(propio, c->minimumWidth());
    // A list that sizes itself by its texts keeps the width its entries ask for.
    int ancho = c->property("velkAnchaComoSusTextos").toBool() ? c->sizeHint().width() : c->property(propio).toInt();
    if (!t.isEmpty()) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.currentText = t;
        const QSize texto(c->fontMetrics().horizontalAdvance(t) + 4, c->fontMetrics().height());
        ancho = std::max(ancho, c->style()->sizeFromContents(QStyle::CT_ComboBox, &o, texto, c).width());
    }
    if (c->minimumWidth() != ancho) c->setMinimumWidth(ancho);
}

// The cells of a Qt grid as the cell editor sees them.
class CeldasQt : public CeldasGrilla {
public:
    explicit CeldasQt(Grilla& g) : g_(g) {}
    int fFilas() const override { return g_.Rows(); }
    int fCols() const override { return g_.Cols(); }
    int fFilasFijas() const override { return g_.FixedRows(); }
    int fFila() const override { return g_.Row(); }
    int fCol() const override { return g_.Col(); }
    std::string fTexto(int f, int c) const override { return g_.TextMatrix(f, c).toStdString(); }
    void pFijarTexto(int f, int c, const std::string& t) override { g_.pFijarTextMatrix(f, c, fQ(t)); }
    std::optional<double> fValorGuardado(int f, int c) const override { return g_.ValueMatrix(f, c); }
    void pFijarValor(int f, int c, double v, const std::string& t) override { g_.pFijarValueMatrix(f, c, v, fQ(t)); }
    void pFijarFila(int f) override { g_.pFijarRow(f); }
    void pFijarCelda(int f, int c) override { g_.pFijarCelda(f, c); }
    int fColsFijas() const override { return g_.FixedCols(); }
    bool fFilaOculta(int f) const override { return g_.isRowHidden(f); }
    bool fColOculta(int c) const override { return g_.isColumnHidden(c); }
    int fFilasPagina() const override { return g_.fFilasPagina(); }
    void pAlinearDerecha(int f, int c) override {
        if (QTableWidgetItem* it = g_.item(f, c)) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    int fAlineacion(int f, int c) const override {
        const QTableWidgetItem* it = g_.item(f, c);
        return it ? it->data(Qt::TextAlignmentRole).toInt() : 0;
    }
    void pFijarAlineacion(int f, int c, int a) override {
        QTableWidgetItem* it = g_.item(f, c);
        if (!it) return;
        // 0: the grid's own alignment, as a cell never typed into has it.
        if (a == 0) it->setData(Qt::TextAlignmentRole, QVariant());
        else it->setData(Qt::TextAlignmentRole, a);
    }

private:
    Grilla& g_;
};

}  // namespace

struct frmElementoBase::Enlace {
    QWidget* control = nullptr;
    std::function<void()> aplicar;
    std::function<void()> leer;
    CajaTexto* caja = nullptr;
};

struct frmElementoBase::GrillaEnlazada {
    Grilla* grilla = nullptr;
    TablaTexto* tabla = nullptr;
    EditorCeldas editor;
    int colPrimerMes = -1;
    bool conSuma = false;
    std::int16_t mesAplicado = 0;
    bool moviendo = false;
};

frmElementoBase::frmElementoBase(QWidget* padre, const char* nombre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(nombre);
    setModal(true);
    clase_ = fClaseDialogo(nombre);

    frNombre = new QGroupBox(this);
    frNombre->setObjectName("frNombre");
    CBnombre = new QComboBox(frNombre);
    CBnombre->setObjectName("CBnombre");
    CBnombre->setEditable(true);
    CBnombre->setInsertPolicy(QComboBox::NoInsert);
    CBnombre->setMinimumWidth(2175 / 15);
    TBnombre = new QLineEdit(frNombre);
    TBnombre->setObjectName("TBnombre");
    TBnombre->hide();
    TBnombre->setEnabled(false);
    ChBnombre = new QCheckBox(frNombre);
    ChBnombre->setObjectName("ChBnombre");
    auto* nombreLayout = new QGridLayout(frNombre);
    nombreLayout->addWidget(ChBnombre, 0, 0);
    // `TBnombre` lies exactly over `CBnombre`.
    nombreLayout->addWidget(CBnombre, 0, 1);
    nombreLayout->addWidget(TBnombre, 0, 1);
    nombreLayout->setColumnStretch(1, 1);

    lNum = new QLabel(this);
    lNum->setObjectName("lNum");
    lNum->setAlignment(Qt::AlignRight | Qt::AlignTop);
    CBaceptar = new QPushButton(this);
    CBaceptar->setObjectName("CBaceptar");
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    // Enter in a field or a grid never accepts.
    for (QPushButton* b : {CBaceptar, CBcancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(975 / 15);
    }

    cuerpo_ = new QVBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(frNombre);
    izquierda->addLayout(cuerpo_);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(lNum);
    derecha->addStretch(1);
    derecha->addWidget(CBaceptar);
    derecha->addWidget(CBcancelar);
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addLayout(derecha);

    // Another element is shown only when it is chosen from the name list (in the opened
    // list, or by the keys and the wheel that step through the closed one): a name typed,
    // also one that equals or begins another element's name, is the shown element's
    // new name. The combo neither completes a name typed nor takes one that matches an
    // entry for a choice when the box is left or Enter is pressed.
    CBnombre->setCompleter(nullptr);
    // The wheel steps through the list only while it has the focus (below), and gives
    // it none: a wheel turned over the dialog leaves the element shown where it is.
    CBnombre->setFocusPolicy(Qt::StrongFocus);
    disconnect(CBnombre->lineEdit(), SIGNAL(editingFinished()), CBnombre, nullptr);
    connect(CBnombre, &QComboBox::activated, this, &frmElementoBase::CBnombre_Click);
    connect(CBaceptar, &QPushButton::clicked, this, &frmElementoBase::CBaceptar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmElementoBase::CBcancelar_Click);
    // Any key in the name combo marks the name as edited.
    CBnombre->installEventFilter(this);
    CBnombre->lineEdit()->installEventFilter(this);
}

frmElementoBase::~frmElementoBase() = default;

// ---------------------------------------------------------------- showing

bool frmElementoBase::fMostrarNuevo(ElementoNuevo& e) {
    // The controls keep what they showed last.
    pLeerForm();
    gModoDialogo = "Agregar";
    // The drawn item the dialog refers to: for a paste the copied element, whose
    // record (and "Visible" flag) the dialog loads; else the new element. What the
    // dialog stores goes to the new element in either case.
    gItemActual = static_cast<std::int16_t>(e.copiaDe != 0 ? e.indiceCopiado : e.indice);
    copiaDe_ = e.copiaDe;
    numeroLineaNueva_ = e.tipo == 1 ? e.numero : std::int16_t{0};
    if (copiaDe_ != 0) pCargarRegistro(copiaDe_);
    fForm().memoria.pOlvidar();
    fForm().TBnombre.pCargarTexto(e.nombre);
    gExito = 0;
    pReiniciarEditores();
    Form_Activate();
    if (pGuardarForm_) pGuardarForm_();
    pFijarTamano();
    pColocar();
    exec();
    copiaDe_ = 0;
    numeroLineaNueva_ = 0;
    return gExito == 1;
}

bool frmElementoBase::fMostrarExistente(long indice, std::int16_t posicion) {
    pLeerForm();
    gModoDialogo = "Mostrar";
    if (clase_ && clase_->tipoDibujo == 1) {
        if (indice >= 1 && indice <= gNumLineasDibujo) gNroClaseLinea = gClaseLinea[indice];
    } else if (indice >= 1 && indice <= gNumNudosDibujo) {
        gNroClaseNudo = gClaseNudo[indice];
    }
    gNroElemActual = gItemActual = static_cast<std::int16_t>(indice);
    gIndiceElemDialogo = posicion;
    gExito = 0;
    pReiniciarEditores();
    Form_Activate();
    if (pGuardarForm_) pGuardarForm_();
    pFijarTamano();
    pColocar();
    exec();
    gIndiceElemDialogo = -99;
    return gExito == 1;
}

void frmElementoBase::pFijarTamano() {
    // Before each showing: a fixed border of the size its parts need. The case's mode
    // decides which parts show, and a case converted to the other mode keeps the
    // dialog, so the size is taken again. Every part is measured anew first: a part
    // shown or hidden since (a kind's grid and its frame) keeps, until it is told to
    // measure again, the size it had when last measured, and the dialog then cut its
    // last row at the frame.
    tamanoFijo_ = true;
    // A hidden dialog's frames do not lay themselves out again, so the layouts nested
    // in them keep the sizes of the parts they showed at the last showing (a kind's
    // rows of the one before): every layout forgets them here.
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->invalidate();
    layout()->activate();
    setFixedSize(sizeHint());
}

void frmElementoBase::pColocar() {
    // Centred at its first showing; placed so by the program, it opens where it was
    // last hidden at every later one.
    if (colocado_) return;
    colocado_ = true;
    if (enPantalla_) {
        pCentrarSobre(this, nullptr);
    } else {
        pCentrarSobre(this, parentWidget());
    }
}

// ---------------------------------------------------------------- frame handlers

void frmElementoBase::Form_Activate() {
    gNombreEditado = 0;
    for (CajaNumero* c : cajas_) c->pPendiente(false);
    pDisponerSegunModo();
    pLlenarListasRelacionadas();
    FormElemento& f = fForm();
    if (clase_ && clase_->tipoDibujo == 1) f.ChBnombre.habilitada = true;
    if (gModoDialogo != "Agregar") {
        const int recordado = f.CBnombre.indice;
        f.CBnombre.items = fNombresClase();
        f.TBnombre.visible = false;
        pElegir(gIndiceElemDialogo >= 0 ? gIndiceElemDialogo : recordado);
    } else {
        f.TBnombre.visible = f.TBnombre.habilitada = true;
        // A paste keeps every value copied, the related lists' choices too (loaded
        // again now that those lists are refilled); only a new element takes the
        // dialog's new-element values.
        if (copiaDe_ != 0) pCargarRegistro(copiaDe_);
        else pReiniciarNuevo();
        // What the choices of another element held is not this one's.
        f.memoria.pOlvidar();
        f.lNum = fNumeroMostradoNuevo();
    }
    if (multiplicador_) multiplicador_->setText("1.0");
    if (fDebeRotular(this)) {
        pNombresIdioma();
        pAnotarRotulada(this);
        // The period names follow the language too, and the size the captions.
        for (auto& g : grillas_) g->mesAplicado = 0;
        tamanoFijo_ = false;
    }
    pEncabezadosMeses();
    pAplicarForm();
    if (f.TBnombre.visible) TBnombre->raise();
}

void frmElementoBase::pElegir(int indice) {
    FormElemento& f = fForm();
    f.CBnombre.pElegir(indice);
    if (f.CBnombre.indice >= 0) f.CBnombre.texto = f.CBnombre.items[static_cast<std::size_t>(f.CBnombre.indice)];
    const int n = gModoDialogo != "Agregar" ? fNumeroEnLista(indice) : indice;
    if (n <= 0 || f.CBnombre.indice < 0) return;
    const auto numero = static_cast<std::int16_t>(n);
    // A line element that no line draws (its row lost from the drawing, its record
    // kept) is shown with no drawn item: the label, "Visible" flag and colour of the
    // line shown before are not its, and "Aceptar" writes no line's label.
    const long dibujado = fDibujadoDe(numero, indice);
    const bool linea = clase_ && clase_->tipoDibujo == 1;
    if (linea && gModoDialogo != "Agregar" && dibujado == 0) gNroElemActual = gItemActual = 0;
    else pFijarElementoActual(dibujado);
    if (linea) f.ChBnombre.habilitada = fConLinea();
    pCargarRegistro(numero);
    f.memoria.pOlvidar();
    numero_ = numero;
    posicion_ = indice;
    for (auto& g : grillas_) g->editor.pReiniciar();
    f.lNum = fNumeroMostrado(indice);
    std::int16_t codigo = fCodigoLista();
    std::int16_t buscado = numero;
    if (gFrmOrugc && codigo != 0) gFrmOrugc->pBuscarElem(codigo, buscado);
}

bool frmElementoBase::fConLinea() { return gModoDialogo == "Agregar" || gItemActual != 0; }

void frmElementoBase::CBnombre_Click(int indice) {
    pLeerForm();
    pElegir(indice);
    pAplicarForm();
    if (pGuardarForm_) pGuardarForm_();
}

void frmElementoBase::CBaceptar_Click() {
    if (!fRevisarAlAceptar()) return;
    pLeerForm();
    if (!fControlesPropios()) return;
    // The windows beside the scheme hear the element stored (its name, its data):
    // their numbers being typed end first, and they show it as it is after.
    const CambioCaso cambio;
    FormElemento& f = fForm();
    const std::int16_t tipo = clase_ ? clase_->tipoDibujo : std::int16_t{0};
    std::int16_t n = numero_;
    if (gModoDialogo == "Agregar") {
        n = fNumeroNuevo();
        f.CBnombre.items.push_back(f.TBnombre.texto);
        f.CBnombre.texto = f.TBnombre.texto;
        const long ultimo = tipo == 1 ? gNumLineasDibujo : gNumNudosDibujo;
        if (tipo != 0) pEscribirEtiqueta(tipo, ultimo, f.TBnombre.texto, f.ChBnombre.marcada);
    } else {
        if (gNombreEditado == 1)
            f.CBnombre.items =
                fNombresRefrescados(f.CBnombre.items, static_cast<std::int16_t>(posicion_ + 1), f.CBnombre.texto);
        if (tipo != 0) pEscribirEtiqueta(tipo, gNroElemActual, f.CBnombre.texto, f.ChBnombre.marcada);
    }
    const bool redibujar = fGuardarRegistro(n);
    numero_ = n;
    {
        const QSignalBlocker b(CBnombre);
        pAplicarForm();
    }
    QDialog::accept();
    pTerminarAceptacion();
    pAlOcultar();
    if (redibujar && gFrmOrugc) gFrmOrugc->pDibujarEsquema();
}

void frmElementoBase::CBcancelar_Click() { reject(); }

void frmElementoBase::pReiniciarEditores() {
    for (auto& g : grillas_) g->editor.pReiniciar();
}

void frmElementoBase::reject() {
    // The number being typed in a grid goes with every other edit not accepted: its cell
    // shows what it held before the keys, and the next showing starts no number.
    for (auto& g : grillas_) {
        CeldasQt celdas(*g->grilla);
        g->editor.pDescartar(celdas);
    }
    // Nothing typed stays for the next showing, whichever control held it: every
    // control shows the form as the showing's loading left it (a new element's dialog
    // starts from the controls as they stand). Then a box bound to no form member
    // keeps nothing its checks refuse.
    // A dialog whose form is not copied (the indicator editor, which gives its own
    // back) keeps only what its boxes' checks let stand.
    if (!pDevolverForm_) {
        for (QLineEdit* caja : fDescartarRechazadas(this))
            for (auto& e : enlaces_)
                if (e.control == caja && e.leer) e.leer();
        for (CajaNumero* c : cajas_) c->pPendiente(false);
    } else {
        for (CajaNumero* c : cajas_) c->pPendiente(false);
        pDevolverForm_();
        pAplicarForm();
        fDescartarRechazadas(this);
    }
    QDialog::reject();
    pAlCancelar();
    pAlOcultar();
}

// ---------------------------------------------------------------- hooks' defaults

std::int16_t frmElementoBase::fNumeroNuevo() const {
    // A new line's record is its number within its class, which the drawing gave it
    // (the first that no record holds), not the count of its class's lines.
    if (clase_ && clase_->tipoDibujo == 1 && numeroLineaNueva_ != 0) return numeroLineaNueva_;
    if (clase_ && clase_->tipoDibujo == 1)
        return (gNroClaseLinea >= 1 && gNroClaseLinea <= 30) ? gNumLineasPorClase[gNroClaseLinea] : std::int16_t{0};
    return (gNroClaseNudo >= 1 && gNroClaseNudo <= 10) ? gNumNudosPorClase[gNroClaseNudo] : std::int16_t{0};
}

std::string frmElementoBase::fNumeroMostradoNuevo() const { return std::to_string(fNumeroNuevo()); }

std::string frmElementoBase::fNumeroMostrado(int indice) const { return std::to_string(indice + 1); }

std::int16_t frmElementoBase::fNumeroEnLista(int indice) const { return static_cast<std::int16_t>(indice + 1); }

long frmElementoBase::fDibujadoDe(std::int16_t n, int) const {
    return fDibujadoDeElemento(clase_ ? clase_->tipoDibujo : std::int16_t{2}, fClaseDibujo(), n);
}

std::int16_t frmElementoBase::fCodigoLista() const { return clase_ ? clase_->codigoLista : std::int16_t{0}; }

EditorCeldas& frmElementoBase::fEditor(int i) { return grillas_.at(static_cast<std::size_t>(i))->editor; }

const EditorCeldas* frmElementoBase::fEditorDe(const Grilla* g) const {
    for (const auto& e : grillas_)
        if (e->grilla == g) return &e->editor;
    return nullptr;
}

const CajaTexto* frmElementoBase::fCajaDe(const QLineEdit* c) const {
    for (const auto& e : enlaces_)
        if (e.control == c && e.caja) return e.caja;
    return nullptr;
}

// ---------------------------------------------------------------- captions

void frmElementoBase::pRotularMarco() {
    pRotularControles(this, {{"frNombre", 1}, {"ChBnombre", 2}, {"CBaceptar", 3}, {"CBcancelar", 4}});
}

void frmElementoBase::pFijarTitulo(int texto) { setWindowTitle(QStringLiteral("  ") + fTextoQt(texto)); }

void frmElementoBase::pEncabezadosMeses() {
    for (auto& g : grillas_) {
        if (g->colPrimerMes < 0 || g->mesAplicado == gMesInicial) continue;
        g->mesAplicado = gMesInicial;
        const int ultimo = gPeriodosAnio + (g->conSuma ? 1 : 0);
        for (int m = 1; m <= ultimo && m <= gNombresMeses.ultimo(); ++m)
            g->tabla->pFijarTexto(0, g->colPrimerMes + m - 1, gNombresMeses[m]);
    }
}

// ---------------------------------------------------------------- form and controls

void frmElementoBase::pAplicarForm() {
    FormElemento& f = fForm();
    {
        const QSignalBlocker b1(CBnombre), b2(TBnombre), b3(ChBnombre);
        CBnombre->clear();
        for (const auto& s : f.CBnombre.items) CBnombre->addItem(fQ(s));
        CBnombre->setCurrentIndex(f.CBnombre.indice);
        CBnombre->setEditText(fQ(f.CBnombre.texto));
        CBnombre->setEnabled(f.CBnombre.habilitada);
        TBnombre->setText(fQ(f.TBnombre.texto));
        TBnombre->setVisible(f.TBnombre.visible);
        TBnombre->setEnabled(f.TBnombre.habilitada);
        ChBnombre->setChecked(f.ChBnombre.marcada);
        ChBnombre->setEnabled(f.ChBnombre.habilitada);
        lNum->setText(fQ(f.lNum));
    }
    for (auto& e : enlaces_) {
        const QSignalBlocker b(e.control);
        e.aplicar();
    }
    for (CajaNumero* c : cajas_) c->pDado();
}

void frmElementoBase::pLeerForm() {
    FormElemento& f = fForm();
    if (CBnombre->currentIndex() != f.CBnombre.indice) f.CBnombre.pElegir(CBnombre->currentIndex());
    f.CBnombre.texto = CBnombre->currentText().toStdString();
    f.TBnombre.texto = TBnombre->text().toStdString();
    f.ChBnombre.marcada = ChBnombre->isChecked();
    for (auto& e : enlaces_) e.leer();
}

void frmElementoBase::pEleccion(ListaOpciones& lista, const std::function<void()>& paso) {
    const int antes = lista.indice;
    const auto guardado = lista.guardado;
    pLeerForm();
    lista.indice = antes;
    lista.guardado = guardado;
    paso();
    pAplicarForm();
}

void frmElementoBase::pEnlazar(QLineEdit* c, CajaTexto* m) {
    // The box keeps the value it was loaded with while it shows the text it was loaded
    // with and nothing was typed or pasted into it (or every edit was undone); a
    // number typed is stored as typed (`CajaTexto::fValor`).
    pSeguirTecleo(c);
    enlaces_.push_back({c,
                        [c, m] {
                            c->setText(fQ(m->texto));
                            pFijarTecleada(c, m->tecleada);
                            c->setVisible(m->visible);
                            c->setEnabled(m->habilitada);
                        },
                        [c, m] {
                            m->texto = c->text().toStdString();
                            m->tecleada = fTecleada(c);
                        },
                        m});
}

void frmElementoBase::pEnlazar(QCheckBox* c, Marca* m) {
    enlaces_.push_back({c,
                        [c, m] {
                            c->setChecked(m->marcada);
                            c->setVisible(m->visible);
                            c->setEnabled(m->habilitada);
                        },
                        [c, m] { m->marcada = c->isChecked(); }});
}

void frmElementoBase::pEnlazar(QComboBox* c, ListaOpciones* m) {
    enlaces_.push_back({c,
                        [c, m] {
                            c->clear();
                            for (const auto& s : m->items) c->addItem(fQ(s));
                            // A stored entry the list lacks (an action or an output the
                            // aquifer no longer has, a spill node that is now a final node)
                            // is kept for "Aceptar": the list shows its number, whole. (The
                            // text is set before the entry: emptied while none is chosen,
                            // the list would choose its first.)
                            const bool fuera = m->indice < 0 && m->guardado && !m->items.empty();
                            if (!c->isEditable()) {
                                const QString t = fuera ? fQ(fTextoCon(3030, {std::to_string(*m->guardado)})) : QString();
                                c->setPlaceholderText(t);
                                pAnchoParaTexto(c, t);
                            }
                            c->setCurrentIndex(m->indice);
                            if (c->isEditable()) c->setEditText(fQ(m->texto));
                            c->setVisible(m->visible);
                            c->setEnabled(m->habilitada);
                        },
                        [c, m] {
                            if (c->currentIndex() != m->indice) m->pElegir(c->currentIndex());
                            if (c->isEditable()) m->texto = c->currentText().toStdString();
                        }});
}

void frmElementoBase::pEnlazar(std::vector<QRadioButton*> c, GrupoOpciones* m) {
    QWidget* primero = c.empty() ? nullptr : c.front();
    enlaces_.push_back({primero,
                        [c, m] {
                            // No option is chosen when the form says none.
                            for (std::size_t i = 0; i < c.size(); ++i) {
                                const QSignalBlocker b(c[i]);
                                c[i]->setAutoExclusive(false);
                                c[i]->setChecked(static_cast<int>(i) == m->elegida);
                                c[i]->setAutoExclusive(true);
                                c[i]->setEnabled(m->habilitada);
                                c[i]->setVisible(m->visible);
                            }
                        },
                        [c, m] {
                            m->elegida = -1;
                            for (std::size_t i = 0; i < c.size(); ++i)
                                if (c[i]->isChecked()) m->elegida = static_cast<int>(i);
                        }});
}

void frmElementoBase::pEnlazar(QLabel* c, std::string* m) {
    enlaces_.push_back({c, [c, m] { c->setText(fQ(*m)); }, [] {}});
}

void frmElementoBase::pEnlazar(QWidget* c, std::function<void()> aplicar, std::function<void()> leer) {
    if (!leer) leer = [] {};
    enlaces_.push_back({c, std::move(aplicar), std::move(leer)});
}

// ---------------------------------------------------------------- key filters and checks

CajaNumero& frmElementoBase::fEnlaceNumero(QLineEdit* c) {
    if (CajaNumero* b = CajaNumero::fDe(c))
        if (std::find(cajas_.begin(), cajas_.end(), b) != cajas_.end()) return *b;
    CajaNumero& b = velk::pCampoNumero(c, fCampoDecimal());
    cajas_.push_back(&b);
    return b;
}

void frmElementoBase::pCampoNumero(QLineEdit* c, CampoNumero campo, bool retroceso) {
    CajaNumero& b = fEnlaceNumero(c);
    b.pFijarCampo(campo);
    b.pRetroceso(retroceso);
    b.pDado();
}

void frmElementoBase::pValidarAlSalir(QLineEdit* c, Control control) { fEnlaceNumero(c).pControl(std::move(control)); }

void frmElementoBase::pNegativoAlControl(QLineEdit* c) {
    CajaNumero& b = fEnlaceNumero(c);
    CampoNumero campo = b.fCampo();
    campo.conSigno = true;
    campo.minimo = std::min(campo.minimo, -campo.maximo);
    b.pFijarCampo(campo);
}

void frmElementoBase::pRevisarAlPulsar(QAbstractButton* boton, std::function<void()> accion) {
    boton->setProperty(kRevisaCajas, true);
    connect(boton, &QAbstractButton::clicked, this, [this, accion = std::move(accion)] {
        if (fRevisarPendientes()) accion();
    });
}

void frmElementoBase::pDecimalesArchivo(QLineEdit* c, std::function<int()> decimales) {
    fEnlaceNumero(c).pDecimalesArchivo(std::move(decimales));
}

bool frmElementoBase::fRevisarPendientes() {
    for (CajaNumero* c : cajas_)
        if (!c->fRevisar()) return false;
    return true;
}

bool frmElementoBase::fRevisarTodos() {
    if (!fRevisarPendientes()) return false;
    // Every number box whose text changed since the form gave it, by whatever path
    // (a drop, a paste, a key, a rewrite), is read by its field once more. The factor
    // of "Multiplicar" is applied by its button and never stored.
    for (CajaNumero* c : cajas_)
        if (c->fCaja() != multiplicador_ && c->fCaja()->isVisibleTo(this) && !c->fRevisarCambiada()) return false;
    return true;
}

// ---------------------------------------------------------------- grids

EditorCeldas& frmElementoBase::pAgregarGrilla(Grilla* g, TablaTexto* t, bool columnaTotal, int colPrimerMes,
                                             bool conSuma) {
    auto e = std::make_unique<GrillaEnlazada>();
    e->grilla = g;
    e->tabla = t;
    e->editor.columnaTotal = columnaTotal;
    e->colPrimerMes = colPrimerMes;
    e->conSuma = conSuma;
    GrillaEnlazada* p = e.get();
    grillas_.push_back(std::move(e));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    connect(g, &QTableWidget::currentCellChanged, this, [p](int fila, int col, int filaAntes, int colAntes) {
        if (p->moviendo) return;
        CeldasQt celdas(*p->grilla);
        p->editor.pSalir(celdas);
        // A cell whose text was refused stays current (Tab or a click moved on), for
        // the planner to type it anew.
        if (p->editor.fRechazada() && filaAntes >= 0 && colAntes >= 0 && (filaAntes != fila || colAntes != col)) {
            p->moviendo = true;
            p->grilla->setCurrentCell(filaAntes, colAntes);
            p->moviendo = false;
            fila = filaAntes;
            col = colAntes;
        }
        // The values start after the grid's fixed columns (at column 0 in the grids
        // without a heading column).
        p->editor.primeraColumna = p->grilla->FixedCols();
        p->editor.pEntrar(fila, col);
    });
    // A block emptied ends the number being typed there: no key writes it back.
    connect(g, &Grilla::bloqueBorrado, this, [p](int filaIni, int filaFin, int colIni, int colFin) {
        CeldasQt celdas(*p->grilla);
        p->editor.pBorrado(celdas, filaIni, filaFin, colIni, colFin);
    });
    enlaces_.push_back({g,
                        [p] {
                            Grilla& q = *p->grilla;
                            const TablaTexto& tabla = *p->tabla;
                            if (q.Rows() != tabla.fFilas()) q.pFijarRows(tabla.fFilas());
                            if (q.Cols() != tabla.fCols()) q.pFijarCols(tabla.fCols());
                            // Each cell shows its text and keeps the value behind it.
                            for (int f = 0; f < tabla.fFilas(); ++f)
                                for (int c = 0; c < tabla.fCols(); ++c) {
                                    const QString texto = fQ(tabla.fTexto(f, c));
                                    if (const auto v = tabla.fValorGuardado(f, c)) q.pFijarValueMatrix(f, c, *v, texto);
                                    else q.pFijarTextMatrix(f, c, texto);
                                }
                            q.setVisible(tabla.visible);
                            q.setEnabled(tabla.habilitada);
                        },
                        [p] {
                            TablaTexto& tabla = *p->tabla;
                            const Grilla& q = *p->grilla;
                            for (int f = 0; f < tabla.fFilas() && f < q.Rows(); ++f)
                                for (int c = 0; c < tabla.fCols() && c < q.Cols(); ++c) {
                                    const std::string texto = q.TextMatrix(f, c).toStdString();
                                    if (const auto v = q.ValueMatrix(f, c)) tabla.pCargar(f, c, *v, texto);
                                    else tabla.pFijarTexto(f, c, texto);
                                }
                        }});
    return p->editor;
}

bool frmElementoBase::fRevisarAlAceptar() {
    if (!fRevisarTodos()) return false;
    // The number being typed in a grid is read as leaving its cell reads it; a text
    // refused there stops, as a box's does. The boxes come first: a grid's own checks
    // may rewrite the form.
    bool tomadas = true;
    for (auto& g : grillas_) {
        if (!g->editor.fIniciado()) continue;
        CeldasQt celdas(*g->grilla);
        if (!g->editor.fSalir(celdas)) tomadas = false;
    }
    return tomadas;
}

void frmElementoBase::pConCeldas(int i, const std::function<void(CeldasGrilla&)>& f) {
    CeldasQt celdas(*grillas_.at(static_cast<std::size_t>(i))->grilla);
    f(celdas);
}

void frmElementoBase::pAgregarMultiplicar(QLineEdit* TBmultiplicador, QPushButton* Cmultiplicar, int grilla,
                                          int fila, int colIni, int colFin) {
    multiplicador_ = TBmultiplicador;
    TBmultiplicador->setText("1.0");
    pCampoNumero(TBmultiplicador);
    Cmultiplicar->setAutoDefault(false);
    connect(Cmultiplicar, &QPushButton::clicked, this, [this, grilla, fila, colIni, colFin] {
        GrillaEnlazada& g = *grillas_.at(static_cast<std::size_t>(grilla));
        // The factor is read by its field, whatever path brought its text (a negative
        // factor is refused: its box takes no minus).
        CajaNumero& caja = fEnlaceNumero(multiplicador_);
        if (!fRevisarPendientes() || !caja.fRevisarCambiada()) return;
        pLeerForm();
        if (!pMultiplicarMensuales(*g.tabla, multiplicador_->text().toStdString(), fila, colIni, colFin)) return;
        pAplicarForm();
    });
}

bool frmElementoBase::fTeclaGrilla(GrillaEnlazada& g, QEvent* evento) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->matches(QKeySequence::Copy)) {
        pCopiarBloqueGrilla(*g.grilla, g.editor.desplazamientoCopia, g.editor.todaTabla);
        return true;
    }
    if (k->matches(QKeySequence::Paste)) {
        if (QApplication::clipboard()->text().isEmpty() || g.editor.fBloqueada(g.grilla->Row())) return true;
        pPegar(g);
        return true;
    }
    // The keys that move the current cell are the editor's, as Enter is: the number
    // typed ends first and no key makes a heading or a cell that takes no keys current.
    bool extender = false;
    const std::optional<MovimientoCelda> movimiento = fMovimientoDeTecla(k, extender);
    const std::int16_t codigo = movimiento ? std::int16_t{0} : fCodigoTecla(k);
    if (!movimiento && (codigo == 0 || codigo == kTeclaEscape)) return false;
    CeldasQt celdas(*g.grilla);
    g.editor.primeraColumna = g.grilla->FixedCols();
    g.moviendo = true;
    if (movimiento && extender) {
        g.editor.pTerminarNumero(celdas);
        pExtenderSeleccion(*g.grilla, *movimiento);
    } else if (movimiento) {
        g.editor.pMover(celdas, *movimiento);
    } else {
        g.editor.pTecla(celdas, codigo);
    }
    g.moviendo = false;
    return true;
}

void frmElementoBase::pPegar(GrillaEnlazada& g) {
    Grilla& q = *g.grilla;
    const int filaIni = q.fFilaIni(), colIni = q.fColIni(), colFin = q.fColFin();
    CeldasQt celdas(q);
    g.editor.pAntesDePegar(celdas, filaIni, q.fFilaFin(), colIni, colFin);
    const int filas = pPegarBloqueGrilla(q);
    // A paste refused (or of nothing) changes nothing, the number being typed neither.
    if (filas > 0) g.editor.pPegado(celdas, filaIni, filaIni + filas - 1, colIni, colFin);
}

void frmElementoBase::pMenuGrilla(GrillaEnlazada& g) {
    QMenu menu(this);
    menu.setObjectName("mnuEditar");
    QAction* copiar = menu.addAction(fQ(fTexto(21)));
    copiar->setObjectName("mnuEdCopiar");
    copiar->setShortcut(QKeySequence::Copy);
    QAction* pegar = menu.addAction(fQ(fTexto(22)));
    pegar->setObjectName("mnuEdPegar");
    pegar->setShortcut(QKeySequence::Paste);
    // "Pegar" only while the clipboard holds text.
    pegar->setEnabled(!QApplication::clipboard()->text().isEmpty());
    QPointer<Grilla> grilla(g.grilla);
    connect(copiar, &QAction::triggered, this,
            [&g] { pCopiarBloqueGrilla(*g.grilla, g.editor.desplazamientoCopia, g.editor.todaTabla); });
    connect(pegar, &QAction::triggered, this, [&g] {
        if (g.editor.fBloqueada(g.grilla->Row())) return;
        pPegar(g);
    });
    pAmpliarMenuGrilla(menu, *g.grilla);
    if (gMostrarMenuEmergente) gMostrarMenuEmergente(&menu);
    else menu.exec(QCursor::pos());
}

bool frmElementoBase::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (objeto == CBnombre || objeto == CBnombre->lineEdit()) {
        // A key marks the name edited and goes on to the combo: the keys that step
        // through the closed list (Up, Down, Page Up, Page Down) and the wheel choose
        // the element they step to, as a choice in the opened list does. The wheel
        // belongs to the control with the focus: over the list without it, it goes on
        // to the dialog, and what was typed for the element shown stays.
        if (tipo == QEvent::KeyPress) gNombreEditado = 1;
        if (tipo == QEvent::Wheel && !CBnombre->hasFocus()) {
            evento->ignore();
            return true;
        }
        return false;
    }
    for (auto& g : grillas_) {
        if (objeto == g->grilla && tipo == QEvent::KeyPress) return fTeclaGrilla(*g, evento);
        if (objeto == g->grilla && tipo == QEvent::FocusOut) {
            // Another control of the dialog took the focus: a key typed on coming
            // back starts a new number (a pop-up menu or another window does not).
            const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
            if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) g->editor.pCerrarNumero();
            return false;
        }
        if (objeto == g->grilla->viewport() && tipo == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(evento);
            if (m->button() == Qt::RightButton) {
                pMenuGrilla(*g);
                return true;
            }
            if (m->button() == Qt::LeftButton) {
                const QPoint p = m->position().toPoint();
                const QModelIndex celda = g->grilla->indexAt(p);
                const bool esquina = celda.row() == 0 && celda.column() == 0;
                g->editor.todaTabla = esquina ? std::int16_t{-1} : std::int16_t{0};
            }
            return false;
        }
    }
    return false;
}

}  // namespace velk
