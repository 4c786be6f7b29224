/*
 * Builds the reservoir dialog, with three tabs and a curve calculator below them, and keeps it in
 * step with `form`. Handlers follow one cycle: `pLeerForm` takes the typed values into `form`, a
 * rule function works on it, and either one label or the whole screen is refreshed from it. The
 * four tables are set up by `pTabla`, which attaches the locking and leaving rules by table
 * number. Loading, saving and numbering are overrides that the base dialog calls, working on the
 * global case tables. Much of the behaviour depends on `gModo`, which is read again at each use
 * because the same instance serves all modes.
 */
#include "gui/dialogs/nodes/frmEmbalse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <tuple>
#include <QVBoxLayout>

#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/pantalla.h"
#include "gui/base/rotulos.h"

namespace velk {

namespace {

// Asked anew at each call and never stored, so the callbacks registered once in the constructor
// follow a later change of mode.
bool fOpti() { return gModo == "Opti"; }

// Gives each control its object name at birth; `pNombresIdioma` addresses the controls by these
// names, so an unnamed one could not be given its caption there.
template <class W>
W* fCrear(QWidget* padre, const QString& nombre) {
    auto* w = new W(padre);
    w->setObjectName(nombre);
    return w;
}

QLineEdit* fCaja(QWidget* padre, const QString& nombre, int ancho = 60) {
    auto* c = fCrear<QLineEdit>(padre, nombre);
    c->setFixedWidth(ancho);
    c->setAlignment(Qt::AlignRight);
    return c;
}

// A box that lies over the blanks of its label, after the label's first characters.
void pSobreRotulo(QLabel* rotulo, QLineEdit* caja, const QString& antes, int blancos) {
    // Making the box a child of the label lets it move, hide and grey together with the label. It
    // also makes the position below relative to the label's left edge.
    caja->setParent(rotulo);
    const QFontMetrics m(rotulo->font());
    caja->move(m.horizontalAdvance(antes), 0);
    // The width is that of the blanks left in the label's text, less 4 pixels so that the text
    // after them is not touched. With a font whose blank is 4 pixels wide, 20 blanks give 80 - 4 =
    // 76 pixels. The texts written later must keep the same prefix and number of blanks, or the
    // box would cover part of them.
    caja->setFixedWidth(m.horizontalAdvance(QString(blancos, ' ')) - 4);
    rotulo->setFixedHeight(caja->sizeHint().height());
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

// The order matters in a few places: the controls exist before they are bound, the tables are
// registered before the callback that paints their cells, and the captions and the first
// `pAplicarForm` come last, when all bindings are in place to receive them.
frmEmbalse::frmEmbalse(QWidget* padre) : frmElementoBase(padre, "frmEmbalse") {
    pFormCopiable(form);
    SSTab1 = fCrear<QTabWidget>(this, "SSTab1");
    auto* pestana0 = new QWidget;
    auto* pestana1 = new QWidget;
    auto* pestana2 = new QWidget;
    SSTab1->addTab(pestana0, QString());
    SSTab1->addTab(pestana1, QString());
    SSTab1->addTab(pestana2, QString());

    // ---- Tab 0
    frVobj = fCrear<QGroupBox>(pestana0, "frVobj");
    auto* vobj = new QGridLayout(frVobj);
    Lprioridad = fCrear<QLabel>(frVobj, "Lprioridad");
    LvolumenIni = fCrear<QLabel>(frVobj, "LvolumenIni");
    LvolMaxSueltas = fCrear<QLabel>(frVobj, "LvolMaxSueltas");
    TBprioridad = fCaja(frVobj, "TBprioridad");
    TBvolIni = fCaja(frVobj, "TBvolIni");
    TBVolMaxSueltas = fCaja(frVobj, "TBVolMaxSueltas");
    vobj->addWidget(Lprioridad, 0, 0);
    vobj->addWidget(TBprioridad, 0, 1);
    vobj->addWidget(LvolumenIni, 1, 0);
    vobj->addWidget(TBvolIni, 1, 1);
    vobj->addWidget(LvolMaxSueltas, 2, 0);
    vobj->addWidget(TBVolMaxSueltas, 2, 1);

    frVertidos = fCrear<QGroupBox>(pestana0, "frVertidos");
    CBnudoVertidos = fCrear<QComboBox>(frVertidos, "CBnudoVertidos");
    (new QVBoxLayout(frVertidos))->addWidget(CBnudoVertidos);

    frColumnas = fCrear<QGroupBox>(pestana0, "frColumnas");
    auto* columnas = new QGridLayout(frColumnas);
    LcolAporta = fCrear<QLabel>(frColumnas, "LcolAporta");
    LcolEvapo = fCrear<QLabel>(frColumnas, "LcolEvapo");
    CBcolAporta = fCrear<QComboBox>(frColumnas, "CBcolAporta");
    CBcolEvapo = fCrear<QComboBox>(frColumnas, "CBcolEvapo");
    // Their texts ("no hay archivo elegido", the series names) show whole.
    for (QComboBox* c : {CBcolAporta, CBcolEvapo}) pListaAnchaComoSusTextos(c);
    columnas->addWidget(LcolAporta, 0, 0);
    columnas->addWidget(CBcolAporta, 0, 1);
    columnas->addWidget(LcolEvapo, 1, 0);
    columnas->addWidget(CBcolEvapo, 1, 1);

    frInfiltracion = fCrear<QGroupBox>(pestana0, "frInfiltracion");
    auto* infiltracion = new QGridLayout(frInfiltracion);
    // The three pairs share row 0: pair `i` takes columns 2i and 2i + 1, so the last one sits in
    // columns 4 and 5. This makes six columns, which is why the rows below span 6.
    for (int i = 0; i < 3; ++i) {
        LcoefInf[i] = fCrear<QLabel>(frInfiltracion, fNombreItem("LcoefInf", i));
        TBcoefInf[i] = fCaja(frInfiltracion, fNombreItem("TBcoefInf", i));
        infiltracion->addWidget(LcoefInf[i], 0, 2 * i);
        infiltracion->addWidget(TBcoefInf[i], 0, 2 * i + 1);
    }
    LacuInfiltra = fCrear<QLabel>(frInfiltracion, "LacuInfiltra");
    CBacuiInfiltra = fCrear<QComboBox>(frInfiltracion, "CBacuiInfiltra");
    LaeInfiltra = fCrear<QLabel>(frInfiltracion, "LaeInfiltra");
    CBaeInfiltra = fCrear<QComboBox>(frInfiltracion, "CBaeInfiltra");
    // Each caption beside its list in a row of its own, so that it keeps its whole width.
    for (auto [fila, rotulo, lista] : {std::tuple{1, LacuInfiltra, CBacuiInfiltra}, {2, LaeInfiltra, CBaeInfiltra}}) {
        auto* par = new QHBoxLayout;
        par->addWidget(rotulo);
        par->addWidget(lista, 1);
        infiltracion->addLayout(par, fila, 0, 1, 6);
    }
    frInterpolaFiltra = fCrear<QGroupBox>(frInfiltracion, "frInterpolaFiltra");
    Lfiltra = fCrear<QLabel>(frInterpolaFiltra, "Lfiltra");
    tbVolFiltra = fCaja(frInterpolaFiltra, "tbVolFiltra");
    (new QVBoxLayout(frInterpolaFiltra))->addWidget(Lfiltra);
    // The prefix and the 20 blanks have to match the text that `fRotuloFiltracion` and
    // `fRotuloFiltraVacio` give this label.
    pSobreRotulo(Lfiltra, tbVolFiltra, "V= ", 20);
    infiltracion->addWidget(frInterpolaFiltra, 3, 0, 1, 6);
    infiltracion->setRowStretch(4, 1);

    auto* p0 = new QGridLayout(pestana0);
    p0->addWidget(frVobj, 0, 0);
    p0->addWidget(frVertidos, 1, 0);
    p0->addWidget(frColumnas, 2, 0);
    p0->addWidget(frInfiltracion, 0, 1, 3, 1);
    p0->setRowStretch(3, 1);

    // ---- Tab 1
    frVolumen = fCrear<QGroupBox>(pestana1, "frVolumen");
    frCotas = fCrear<QGroupBox>(pestana1, "frCotas");
    frEvaporacion = fCrear<QGroupBox>(pestana1, "frEvaporacion");
    MSFlexGrid1 = fCrear<Grilla>(frVolumen, "MSFlexGrid1");
    MSFlexGrid2 = fCrear<Grilla>(frCotas, "MSFlexGrid2");
    MSFlexGrid3 = fCrear<Grilla>(frEvaporacion, "MSFlexGrid3");
    (new QVBoxLayout(frVolumen))->addWidget(MSFlexGrid1);
    (new QVBoxLayout(frCotas))->addWidget(MSFlexGrid2);
    (new QVBoxLayout(frEvaporacion))->addWidget(MSFlexGrid3);
    auto* p1 = new QVBoxLayout(pestana1);
    p1->addWidget(frVolumen);
    p1->addWidget(frCotas);
    p1->addWidget(frEvaporacion);

    // ---- Tab 2
    frNivelesRiesgo = fCrear<QGroupBox>(pestana2, "frNivelesRiesgo");
    MSFlexGrid4 = fCrear<Grilla>(frNivelesRiesgo, "MSFlexGrid4");
    chValRecom = fCrear<QCheckBox>(frNivelesRiesgo, "chValRecom");
    auto* niveles = new QVBoxLayout(frNivelesRiesgo);
    niveles->addWidget(MSFlexGrid4);
    niveles->addWidget(chValRecom);
    frIntervalosEstado = fCrear<QGroupBox>(pestana2, "frIntervalosEstado");
    auto* intervalos = new QGridLayout(frIntervalosEstado);
    lPorcentajeV = fCrear<QLabel>(frIntervalosEstado, "lPorcentajeV");
    lPorcentajeV->setText("Porcentaje de (Vmax-Vmin):");
    // Only the width is limited here; the digits accepted and the range are left to the key filter
    // and to `fValidarIntervalo`.
    TBintervalos = fCaja(frIntervalosEstado, "TBintervalos", 40);
    // No length limit: a fraction typed must reach the check whole ("30.5" cut to
    // "30." would read 30).
    LBintervalos = fCrear<QListWidget>(frIntervalosEstado, "LBintervalos");
    LBintervalos->setFixedWidth(70);
    Lintervalos = fCrear<QLabel>(frIntervalosEstado, "Lintervalos");
    intervalos->addWidget(lPorcentajeV, 0, 0);
    intervalos->addWidget(TBintervalos, 0, 1);
    for (int i = 0; i < 3; ++i) {
        CBintervalos[i] = fCrear<QPushButton>(frIntervalosEstado, fNombreItem("CBintervalos", i));
        // Without this, Enter pressed in a box of the dialog could trigger one of these buttons,
        // since push buttons inside a dialog are auto-default in Qt.
        CBintervalos[i]->setAutoDefault(false);
        intervalos->addWidget(CBintervalos[i], i + 1, 0);
    }
    intervalos->addWidget(LBintervalos, 1, 1, 3, 1);
    intervalos->addWidget(Lintervalos, 4, 0, 1, 2);
    frVolIniRiesgo = fCrear<QGroupBox>(pestana2, "frVolIniRiesgo");
    TBvolIniRiesgo = fCaja(frVolIniRiesgo, "TBvolIniRiesgo");
    (new QVBoxLayout(frVolIniRiesgo))->addWidget(TBvolIniRiesgo);
    auto* p2 = new QGridLayout(pestana2);
    p2->addWidget(frNivelesRiesgo, 0, 0, 1, 2);
    p2->addWidget(frIntervalosEstado, 1, 0, 2, 1);
    p2->addWidget(frVolIniRiesgo, 1, 1);
    p2->setRowStretch(2, 1);

    // ---- The curve calculator, below the tabs.
    frInterpolacion = fCrear<QGroupBox>(this, "frInterpolacion");
    cbVariable = fCrear<QComboBox>(frInterpolacion, "cbVariable");
    lValor = fCrear<QLabel>(frInterpolacion, "lValor");
    tbX = fCaja(frInterpolacion, "tbX");
    lValor->setMinimumWidth(220);
    auto* calculo = new QHBoxLayout(frInterpolacion);
    calculo->addWidget(cbVariable);
    calculo->addWidget(lValor, 1);
    pSobreRotulo(lValor, tbX, "C= ", 16);
    // Its room below the tabs stays when it is hidden.
    QSizePolicy politica = frInterpolacion->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    frInterpolacion->setSizePolicy(politica);
    frInterpolacion->hide();

    fCuerpo()->addWidget(SSTab1);
    fCuerpo()->addWidget(frInterpolacion);

    // ---- Tables
    pTabla(MSFlexGrid1, &form.MSFlexGrid1, 1, 1);
    // The number after the table is the one the rule functions know it by, from 1 to 4, and it is
    // fixed for each grid. The order of registration counts as well: `pConCeldas(0, ...)` reaches
    // `MSFlexGrid1` because it was registered first, at position 0.
    pTabla(MSFlexGrid2, &form.MSFlexGrid2, 2, -1);
    pTabla(MSFlexGrid3, &form.MSFlexGrid3, 3, 1);
    pTabla(MSFlexGrid4, &form.MSFlexGrid4, 4, -1);
    // The locked rows are painted with the button colour.
    pEnlazar(
        MSFlexGrid2,
        [this] {
            // Registered on one grid but painting three, so one pass is enough. Unlocked cells get
            // an empty brush on purpose: a row locked in one mode may be open in the next, and
            // without the reset it would keep the button colour. Row 0 and column 0 hold the
            // captions and are left out. The fourth table has no locked colour here and just has
            // row 1 aligned to the right.
            const bool opti = fOpti();
            const QBrush boton = palette().button();
            const int tabla[3] = {1, 2, 3};
            Grilla* grillas[3] = {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
            for (int t = 0; t < 3; ++t)
                for (int f = 1; f < grillas[t]->Rows(); ++f)
                    for (int c = 1; c < grillas[t]->Cols(); ++c)
                        if (QTableWidgetItem* it = grillas[t]->item(f, c)) {
                            it->setBackground(fFilaBloqueadaEmbalse(tabla[t], f, opti) ? boton : QBrush());
                            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                        }
            for (int c = 1; c < MSFlexGrid4->Cols(); ++c)
                if (QTableWidgetItem* it = MSFlexGrid4->item(1, c))
                    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        },
        [] {});

    // ---- Bindings
    pEnlazar(TBprioridad, &form.TBprioridad);
    pEnlazar(TBvolIni, &form.TBvolIni);
    pEnlazar(TBVolMaxSueltas, &form.TBVolMaxSueltas);
    for (int i = 0; i < 3; ++i) pEnlazar(TBcoefInf[i], &form.TBcoefInf[i]);
    pEnlazar(CBnudoVertidos, &form.CBnudoVertidos);
    pEnlazar(CBcolAporta, &form.CBcolAporta);
    pEnlazar(CBcolEvapo, &form.CBcolEvapo);
    pEnlazar(CBacuiInfiltra, &form.CBacuiInfiltra);
    pEnlazar(CBaeInfiltra, &form.CBaeInfiltra);
    pEnlazar(tbVolFiltra, &form.tbVolFiltra);
    pEnlazar(Lfiltra, &form.Lfiltra);
    pEnlazar(cbVariable, &form.cbVariable);
    pEnlazar(tbX, &form.tbX);
    pEnlazar(lValor, &form.lValor);
    pEnlazar(chValRecom, &form.chValRecom);
    pEnlazar(TBintervalos, &form.TBintervalos);
    pEnlazar(TBvolIniRiesgo, &form.TBvolIniRiesgo);
    pEnlazar(Lintervalos, &form.Lintervalos);
    pEnlazar(Lprioridad, &form.Lprioridad);
    pEnlazar(
        LBintervalos,
        [this] {
            // The list is rebuilt whole on each refresh, which drops its selection, so the row is
            // set again from `form`; an index of -1 leaves nothing selected. The second function
            // carries the selected row back, as the texts themselves are changed in `form` and not
            // in the widget.
            LBintervalos->clear();
            for (const auto& s : form.LBintervalos.items) LBintervalos->addItem(QString::fromStdString(s));
            LBintervalos->setCurrentRow(form.LBintervalos.indice);
        },
        [this] { form.LBintervalos.pElegir(LBintervalos->currentRow()); });
    pEnlazar(
        SSTab1,
        [this] {
            // The tab widget serves as the carrier for the layout flags, which belong to no single
            // box. They flow from `form` to the screen and nothing is read back, hence the empty
            // second function.
            frVertidos->setVisible(form.frVertidosVisible);
            frColumnas->setVisible(form.frColumnasVisible);
            frInfiltracion->setVisible(form.frInfiltracionVisible);
            LvolMaxSueltas->setVisible(form.LvolMaxSueltasVisible);
            SSTab1->setTabEnabled(2, form.riesgoHabilitado);
            // `tbVolFiltra` needs no entry here: it is a child of `Lfiltra` and Qt greys it with
            // its parent.
            for (QWidget* w : std::initializer_list<QWidget*>{LaeInfiltra, LcoefInf[0], LcoefInf[1], LcoefInf[2],
                                                              frInterpolaFiltra, Lfiltra})
                w->setEnabled(form.infiltracionHabilitada);
            LcolAporta->setEnabled(form.LcolAportaHabilitada);
            LcolEvapo->setEnabled(form.LcolEvapoHabilitada);
            // Run on each refresh as well as on a tab change, so the calculator also matches the
            // tab in front when that tab did not change.
            pMostrarPestana(SSTab1->currentIndex());
        },
        [] {});

    // ---- Key filters and checks
    for (QLineEdit* c : {TBcoefInf[0], TBcoefInf[1], TBcoefInf[2], TBvolIni, TBVolMaxSueltas, TBvolIniRiesgo,
                         tbVolFiltra, tbX})
        pCampoNumero(c);
    pCampoNumero(TBprioridad, fCampoPrioridad(), false);
    pCampoNumero(TBintervalos, fCampoEnteroControlado());
    pValidarAlSalir(TBprioridad, fValidarPrioridad);
    pValidarAlSalir(TBvolIni, [](const std::string& t, const std::string&) { return fValidarVolIni(t); });
    // The optimisation data keep the initial volume with two decimals.
    pDecimalesArchivo(TBvolIni, [] { return gModo == "Opti" ? 2 : -1; });
    pValidarAlSalir(TBvolIniRiesgo, [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1474); });
    pValidarAlSalir(TBVolMaxSueltas,
                    [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1477); });
    pValidarAlSalir(TBintervalos, fValidarIntervalo);
    // Their checks answer a negative number; the other boxes take none.
    for (QLineEdit* c : {TBvolIni, TBvolIniRiesgo, TBVolMaxSueltas, TBintervalos}) pNegativoAlControl(c);

    // ---- Handlers
    connect(CBacuiInfiltra, &QComboBox::activated, this, [this](int a) {
        pEleccion(form.CBacuiInfiltra, [this, a] { pElegirAcuiferoEmbalse(form, a); });
    });
    // `textEdited` fires for typing and not for `setText`, so a refresh from `form` does not come
    // back through here. Just the label is rewritten: a full `pAplicarForm` would also rewrite the
    // box under the user's cursor.
    connect(tbVolFiltra, &QLineEdit::textEdited, this, [this] {
        pLeerForm();
        form.Lfiltra = fRotuloFiltracion(form);
        Lfiltra->setText(QString::fromStdString(form.Lfiltra));
    });
    connect(tbX, &QLineEdit::textEdited, this, [this] {
        // Reading everything first lets the interpolation work on the table cells as they stand on
        // the screen and not as they were loaded.
        pLeerForm();
        pInterpolarTabla(form);
        lValor->setText(QString::fromStdString(form.lValor));
    });
    connect(cbVariable, &QComboBox::activated, this, [this](int i) {
        form.cbVariable.pElegir(i);
        // A result computed for the former variable would be wrong under the new one, so the label
        // returns to its text without a value. The next edit in `tbX` computes it again.
        form.lValor = fRotuloParSinValor(i, fOpti());
        lValor->setText(QString::fromStdString(form.lValor));
    });
    connect(LBintervalos, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        // Copies the clicked percentage into the box as a number without decimals, ready for the
        // buttons, which read the box. The text set here does not pass through the key filter.
        TBintervalos->setText(QString::fromStdString(fFormaFija(fNumeroInicial(it->text().toStdString()), 0)));
    });
    // The buttons read the box themselves: a refused value is shown once.
    for (int i = 0; i < 3; ++i)
        pRevisarAlPulsar(CBintervalos[i], [this, i] {
            // The message is kept until the form has been applied, so the list and the box already
            // show the outcome when it appears. An empty result means that there is nothing to
            // report.
            pLeerForm();
            const auto mensaje = fBotonIntervalo(form, i);
            pAplicarForm();
            if (mensaje) pMostrarMensajeCampo(*mensaje);
        });
    // `clicked` answers the user alone. With `toggled`, the check set by `pAplicarForm` would run
    // this handler again and refill or clear the recommended values.
    connect(chValRecom, &QCheckBox::clicked, this, [this](bool marcada) {
        pLeerForm();
        if (marcada) pValoresRecomendados(form);
        else pQuitarRecomendados(form);
        pAplicarForm();
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int i) { pMostrarPestana(i); });

    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    // Captions are first set in language 1, and the global is restored at once because other
    // windows read it.
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pAplicarForm();
}

// Attaches to grid `g` the rules of table number `tabla` and fixes its size so that all rows and
// columns of `t` fit without scroll bars. It takes the dimensions from `t`, so the table in `form`
// must already have its rows and columns.
void frmEmbalse::pTabla(Grilla* g, TablaTexto* t, int tabla, int colPrimerMes) {
    EditorCeldas& e = pAgregarGrilla(g, t, false, colPrimerMes, false);
    e.desplazamientoCopia = 1;
    // `tabla` is captured by value because the callbacks outlive this call, while the mode is
    // asked inside them so that it is the current one when a cell is used.
    e.filaBloqueada = [tabla](int fila) { return fFilaBloqueadaEmbalse(tabla, fila, fOpti()); };
    e.salirEditada = [tabla](CeldasGrilla& c, int fila, int col) {
        return pSalirCeldaEmbalse(tabla, c, fila, col, fOpti());
    };
    // The intermediate volumes follow the target and minimum rows after every cell
    // left and every paste, as after a key.
    if (tabla == 1)
        e.alSalir = [this] {
            // Optimisation cases do not use the recalculation, so their table is left as it was
            // typed or loaded.
            if (!fOpti()) pConCeldas(0, pRecalcularIntermedios);
        };
    // The risk levels: the risk file keeps whole numbers; the volumes, the curve and
    // the evaporation are kept with three decimals.
    e.enteros = tabla == 4;
    if (tabla != 4) e.decimalesFila = [](int) { return 3; };
    // Widths and heights for the fonts of this platform (the monthly tables scroll
    // sideways when their columns are wider than the dialog).
    const int ancho0[5] = {0, 1150, 1150, 1150, 2000};
    const int ancho[5] = {0, 720, 780, 720, 600};
    g->pFijarRows(t->fFilas());
    g->pFijarCols(t->fCols());
    g->pFijarColWidth(0, ancho0[tabla]);
    for (int c = 1; c < t->fCols(); ++c) g->pFijarColWidth(c, ancho[tabla]);
    g->setWordWrap(false);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row height follows the font plus 6 pixels. With a font 14 pixels high, five rows and a frame
    // of 1, each row takes 20 and the grid 5 * 20 + 2 = 102.
    const int alto = g->fontMetrics().height() + 6;
    for (int f = 0; f < t->fFilas(); ++f) g->setRowHeight(f, alto);
    g->setFixedHeight(alto * t->fFilas() + 2 * g->frameWidth());
    int total = 2 * g->frameWidth();
    // The widths are read back from the grid in pixels and not added from the arrays above, which
    // use another unit. This must therefore come after all the calls to `pFijarColWidth`.
    for (int c = 0; c < t->fCols(); ++c) total += g->columnWidth(c);
    g->setFixedWidth(total);
}

bool frmEmbalse::eventFilter(QObject* objeto, QEvent* evento) {
    // The base filter goes first and its answer is returned unchanged, so the recalculation below
    // never decides whether the event goes on to the table.
    const bool hecho = frmElementoBase::eventFilter(objeto, evento);
    // The volume table giving the focus to another control (another table, a box)
    // ends the number being typed: the intermediate volumes follow it, as they follow
    // every cell left and every paste.
    if (objeto == MSFlexGrid1 && evento->type() == QEvent::FocusOut && !fOpti())
        pConCeldas(0, pRecalcularIntermedios);
    return hecho;
}

// Called with the index of the tab in front, from the tab signal and from the binding of `SSTab1`.
// The tables are on tab 1.
void frmEmbalse::pMostrarPestana(int pestana) {
    // The curve calculator shows with the tables only.
    frInterpolacion->setVisible(pestana == 1);
}

void frmEmbalse::pNombresIdioma() {
    pRotularMarco();
    pFijarTitulo(800);
    SSTab1->setTabText(0, fTextoQt(801));
    SSTab1->setTabText(1, fTextoQt(1210));
    SSTab1->setTabText(2, fTextoQt(815));
    // This caption goes through `form` because the label is bound to it: a text set on the widget
    // would be overwritten by the next `pAplicarForm`. For the same reason it reaches the screen
    // when the form is next applied. It depends on the mode as well as on the language.
    form.Lprioridad = fTexto(fOpti() ? 7 : 845);
    // Controls in an array carry their index in the name, as `fNombreItem` writes it in the
    // constructor; the two spellings must agree.
    pRotularControles(this, {{"frInfiltracion", 802},
                             {"LcoefInf(0)", 803},
                             {"LcoefInf(1)", 804},
                             {"LcoefInf(2)", 805},
                             {"LacuInfiltra", 806},
                             {"LaeInfiltra", 654},
                             {"LvolumenIni", 612},
                             {"LvolMaxSueltas", 808},
                             {"frVertidos", 809},
                             {"frColumnas", 810},
                             {"LcolAporta", 811},
                             {"LcolEvapo", 812},
                             {"frVolumen", 5},
                             {"frCotas", 813},
                             {"frEvaporacion", 814},
                             {"frInterpolacion", 799},
                             {"frNivelesRiesgo", 816},
                             {"chValRecom", 817},
                             {"frIntervalosEstado", 818},
                             {"CBintervalos(0)", 9},
                             {"CBintervalos(1)", 16},
                             {"CBintervalos(2)", 17},
                             {"frVolIniRiesgo", 819},
                             {"lPorcentajeV", 3280},
                             {"CBaeInfiltra", 739, Rotulo::Ayuda},
                             {"TBcoefInf(0)", 725, Rotulo::Ayuda},
                             {"TBcoefInf(1)", 726, Rotulo::Ayuda},
                             {"TBcoefInf(2)", 727, Rotulo::Ayuda},
                             {"CBacuiInfiltra", 821, Rotulo::Ayuda},
                             {"CBcolAporta", 822, Rotulo::Ayuda},
                             {"CBcolEvapo", 823, Rotulo::Ayuda},
                             {"TBprioridad", 824, Rotulo::Ayuda},
                             {"TBvolIni", 825, Rotulo::Ayuda},
                             {"TBVolMaxSueltas", 826, Rotulo::Ayuda},
                             {"CBnudoVertidos", 827, Rotulo::Ayuda},
                             {"MSFlexGrid1", 828, Rotulo::Ayuda},
                             {"MSFlexGrid2", 829, Rotulo::Ayuda},
                             {"MSFlexGrid3", 841, Rotulo::Ayuda},
                             {"MSFlexGrid4", 842, Rotulo::Ayuda}});
    // The headings of the tables also live in `form`, so a change of language shows in them after
    // the next refresh.
    form.MSFlexGrid1.pFijarTexto(0, 0, fTexto(59));
    form.MSFlexGrid3.pFijarTexto(0, 0, fTexto(59));
    form.pRotularTablas();
}

std::vector<std::string> frmEmbalse::fNombresClase() const {
    std::vector<std::string> nombres;
    // Both limits are needed: the counter says how many reservoirs there are and `ultimo` how far
    // the table reaches. Position 0 of the result is reservoir 1, the offset that
    // `fNumeroMostrado` undoes.
    for (long i = 1; i <= gNumEmbalses && i <= gEmbalses.ultimo(); ++i) nombres.push_back(gEmbalses[i].nombre);
    return nombres;
}

void frmEmbalse::pCargarRegistro(std::int16_t n) {
    pCargarSegunModo(kTransferenciaEmbalse, n, form);
    // A new reservoir can start from the data of an existing one. Then the spill choice is
    // adjusted for the copy, after the load because the load fills the form from the source
    // record.
    if (gModoDialogo == "Agregar" && n == fCopiaDe()) pVertidoDeCopia(form, n);
}

// The answer is not the outcome of the save: it is true when the secondary relations are being
// shown, as these lines can change with the data just stored. The scheme window may not exist,
// hence the test before its menus are touched.
bool frmEmbalse::fGuardarRegistro(std::int16_t n) {
    fGuardarSegunModo(*fClaseDialogo("frmEmbalse"), kTransferenciaEmbalse, n, form);
    // The first reservoir enables the restriction indicators.
    if (gFrmOrugc) gFrmOrugc->pHabilitarMenus();
    // The secondary relations follow the spill node and the seepage aquifer.
    return gVerRelacionesSec != 0;
}

bool frmEmbalse::fControlesPropios() {
    // Unlike the plant dialog, this check runs in all modes, optimisation included.
    return fControlesAceptarEmbalse(form);
}

void frmEmbalse::pDisponerSegunModo() {
    // The months are dimensioned before the mode is applied. The rest clears what a former use
    // left in this shared dialog: the mark of the recommended values and the two calculated
    // labels, which would otherwise show results of another reservoir.
    form.pDimensionarMeses();
    pAjustarModoEmbalse(form);
    form.chValRecom.marcada = false;
    form.Lfiltra = fRotuloFiltraVacio();
    form.lValor = fRotuloParSinValor(form.cbVariable.indice, fOpti());
}

// The flag tells the list builder whether a reservoir is being added, when the new one has no
// stored record yet.
void frmEmbalse::pLlenarListasRelacionadas() { pLlenarListasEmbalse(form, gModoDialogo == "Agregar"); }

void frmEmbalse::pReiniciarNuevo() { pNuevoEmbalse(form); }

std::int16_t frmEmbalse::fNumeroNuevo() const {
    // The reservoirs drawn, the new one last.
    std::int16_t n = 0;
    // Row 0 of `gTipoNudoRed` holds the type of each drawn node, and type 2 is counted. With types
    // 2, 5, 2 the answer is 2, the new reservoir being already among them. The second limit keeps
    // the index within the table if the counter runs ahead of it.
    for (long j = 1; j <= gNumNudosPorClase[10] && j <= gTipoNudoRed.ultimo2(); ++j)
        if (gTipoNudoRed(0, j) == 2) ++n;
    return n;
}

// The user sees the number of the node in the model, which differs from the count returned by
// `fNumeroNuevo`.
std::string frmEmbalse::fNumeroMostradoNuevo() const { return std::to_string(fNudoModeloNuevo()); }

std::string frmEmbalse::fNumeroMostrado(int indice) const {
    // The list counts from 0 and the reservoirs from 1, so index 0 asks for reservoir 1. The blank
    // in front is part of the text shown.
    return " " + std::to_string(fNudoModeloDeEmbalse(static_cast<std::int16_t>(indice + 1)));
}

// The reservoir number is first turned into its network number, since the drawing is searched by
// that. The 2 is the type counted in `fNumeroNuevo` and the 10 the class whose nodes are walked
// there. The second argument plays no part.
long frmEmbalse::fDibujadoDe(std::int16_t n, int) const { return fDibujadoDeElemento(2, 10, fRedDeEmbalse(n)); }

frmEmbalse& fFrmEmbalse() {
    // If the scheme window destroys its child dialog, the pointer becomes null and the next call
    // creates a fresh one, with the form back at its defaults. Callers should ask for the
    // reference each time and not keep it.
    static QPointer<frmEmbalse> dialogo;
    if (!dialogo) dialogo = new frmEmbalse(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
