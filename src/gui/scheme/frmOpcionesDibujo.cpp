/*
 * Builds and serves the modal dialog that sets how the scheme is drawn. Each showing forgets what
 * the user touched last time and loads the lists and check boxes from the global options. The
 * arrow, relation, use and node-question boxes and the class colours take effect when clicked or
 * picked; sizes, label font, label background and visibility wait for the accept button, which
 * also moves the scheme and then emits the redraw signal. One instance is shared through
 * fFrmOpEsquema and stays alive, hidden, until Esc deletes it.
 */
#include "gui/scheme/frmOpcionesDibujo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/base/colores.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/editar_etiquetas.h"
#include "core/scheme/opciones_esquema.h"
#include "gui/base/campo_numero.h"
#include "gui/base/rotulos.h"

namespace velk {
namespace {

// The initial text must match an item letter for letter. With no match indexOf gives -1 and the
// list starts with nothing selected, which is how CBtamTextos begins, since it passes a null
// string.
QComboBox* fLista(QWidget* padre, const char* nombre, const QStringList& items, const QString& inicial) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->addItems(items);
    c->setCurrentIndex(static_cast<int>(items.indexOf(inicial)));
    return c;
}

QCheckBox* fCasilla(QWidget* padre, const char* nombre) {
    auto* c = new QCheckBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    return c;
}

QGroupBox* fMarco(QWidget* padre, const char* nombre) {
    auto* g = new QGroupBox(padre);
    g->setObjectName(QString::fromUtf8(nombre));
    return g;
}

// Selects the entry whose value equals `valor`; a list with no such entry keeps its
// selection.
void pElegirValor(QComboBox* c, double valor) {
    // Numbers are compared, not texts, so a stored 0.1 finds the item "0.10", which a search by
    // text would miss.
    for (int i = 0; i < c->count(); ++i)
        if (std::abs(fVal(c->itemText(i).toStdString()) - valor) < 1e-9) {
            c->setCurrentIndex(i);
            return;
        }
}

// The item texts are themselves the values stored in the options, so editing a text in a list
// changes what is saved.
double fValor(const QComboBox* c) { return fVal(c->currentText().toStdString()); }

// Items 0..15 of the class list and their texts.
constexpr int kTextosClases[] = {38, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};

}  // namespace

// Each control needs its object name, because pNombresIdioma finds the controls to caption by
// name.
frmOpEsquema::frmOpEsquema(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmOpEsquema");
    setModal(true);
    // The labels start as children of the dialog because their frames do not exist yet; adding one
    // to a frame's layout makes it a child of that frame.
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(fNombreItem("Label1", i));
    }
    frSimbolos = fMarco(this, "frSimbolos");
    CBtamSimbolo = fLista(
        frSimbolos, "CBtamSimbolo",
        {"4", "5", "6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "22", "26", "30", "36", "42", "50"}, "12");
    CBtamNroSimbolo = fLista(
        frSimbolos, "CBtamNroSimbolo",
        {"0.10", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50", "0.55", "0.60", "0.70", "0.80"}, "0.35");
    auto* simbolos = new QGridLayout(frSimbolos);
    simbolos->addWidget(Label1[0], 0, 0);
    simbolos->addWidget(CBtamSimbolo, 0, 1);
    simbolos->addWidget(Label1[2], 1, 0);
    simbolos->addWidget(CBtamNroSimbolo, 1, 1);

    frLineas = fMarco(this, "frLineas");
    CBgrosorLineasSimbolo =
        fLista(frLineas, "CBgrosorLineasSimbolo", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "2");
    lLargoFlechas = new QLabel(frLineas);
    lLargoFlechas->setObjectName("lLargoFlechas");
    cbLargoFlechas = fLista(frLineas, "cbLargoFlechas", {"4", "8", "12", "18", "24", "32"}, "12");
    chSiempreFlechas = fCasilla(frLineas, "chSiempreFlechas");
    auto* lineas = new QGridLayout(frLineas);
    lineas->addWidget(Label1[1], 0, 0);
    lineas->addWidget(CBgrosorLineasSimbolo, 0, 1);
    lineas->addWidget(lLargoFlechas, 1, 0);
    lineas->addWidget(cbLargoFlechas, 1, 1);
    lineas->addWidget(chSiempreFlechas, 2, 0, 1, 2);

    frFonts = fMarco(this, "frFonts");
    CBfuente = new QPushButton(frFonts);
    CBfuente->setObjectName("CBfuente");
    // Without this the button would become the default one when it has the focus, and Enter would
    // press it instead of CBaceptar.
    CBfuente->setAutoDefault(false);
    CBtamTextos = fLista(frFonts, "CBtamTextos",
                         {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "14", "16", "18"}, QString());
    auto* fuentes = new QGridLayout(frFonts);
    fuentes->addWidget(CBfuente, 0, 0, 1, 2);
    fuentes->addWidget(Label1[3], 1, 0);
    fuentes->addWidget(CBtamTextos, 1, 1);

    frTodosTextos = fMarco(this, "frTodosTextos");
    chTodosTextos = fCasilla(frTodosTextos, "chTodosTextos");
    // This box is in no layout, so if it were shown it would lie over the corner of the frame.
    chTodosTextos->hide();
    ChFondoOpaco = fCasilla(frTodosTextos, "ChFondoOpaco");
    chOcultar = fCasilla(frTodosTextos, "chOcultar");
    auto* textos = new QVBoxLayout(frTodosTextos);
    textos->addWidget(ChFondoOpaco);
    textos->addWidget(chOcultar);

    frColoresDefecto = fMarco(this, "frColoresDefecto");
    CBtipoEle = new QComboBox(frColoresDefecto);
    CBtipoEle->setObjectName("CBtipoEle");
    CBcolor = new QPushButton(frColoresDefecto);
    CBcolor->setObjectName("CBcolor");
    CBcolor->setAutoDefault(false);
    Lcolor = new QLabel(frColoresDefecto);
    Lcolor->setObjectName("Lcolor");
    Lcolor->setFixedSize(40, 20);
    // A label paints no background of its own; without this the Window colour set by pMostrarColor
    // would not be seen.
    Lcolor->setAutoFillBackground(true);
    auto* colores = new QHBoxLayout(frColoresDefecto);
    colores->addWidget(CBtipoEle, 1);
    colores->addWidget(CBcolor);
    colores->addWidget(Lcolor);

    frOpciones = fMarco(this, "frOpciones");
    chbUsosLlenos = fCasilla(frOpciones, "chbUsosLlenos");
    chbVerRelaSec = fCasilla(frOpciones, "chbVerRelaSec");
    chbPreguntaPorNudos = fCasilla(frOpciones, "chbPreguntaPorNudos");
    chbPreguntaPorNudos->setChecked(true);
    auto* opciones = new QVBoxLayout(frOpciones);
    opciones->addWidget(chbUsosLlenos);
    opciones->addWidget(chbVerRelaSec);
    opciones->addWidget(chbPreguntaPorNudos);

    frDeaplazar = fMarco(this, "frDeaplazar");
    frDeaplazar->setTitle(QString::fromUtf8(" Desplazar el esquema "));
    auto* desplazar = new QGridLayout(frDeaplazar);
    const char* etiquetas[] = {"X (horiz.):", "Y (vertical):"};
    for (int i = 0; i < 2; ++i) {
        TBcoord[i] = new QLineEdit("0", frDeaplazar);
        TBcoord[i]->setObjectName(fNombreItem("TBcoord", i));
        pCampoNumero(TBcoord[i], true);
        desplazar->addWidget(new QLabel(QString::fromUtf8(etiquetas[i]), frDeaplazar), i, 0);
        desplazar->addWidget(TBcoord[i], i, 1);
        // textEdited comes only from the user's typing, not from setText, so a text set by the
        // program does not count as a shift asked for.
        connect(TBcoord[i], &QLineEdit::textEdited, this, [this] { desplazamientoTecleado_ = true; });
        // Leaving the box only stores the amount; the elements move when CBaceptar_Click calls
        // pDesplazarEsquema.
        connect(TBcoord[i], &QLineEdit::editingFinished, this,
                [this, i] { (i == 0 ? gDesplazamientoX : gDesplazamientoY) = fValorCampoNumero(TBcoord[i]); });
    }

    CBaceptar = new QPushButton(this);
    CBaceptar->setObjectName("CBaceptar");
    CBaceptar->setDefault(true);
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    CBcancelar->setAutoDefault(false);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(frSimbolos, 0, 0);
    rejilla->addWidget(frLineas, 0, 1);
    rejilla->addWidget(frFonts, 1, 0);
    rejilla->addWidget(frTodosTextos, 1, 1);
    rejilla->addWidget(frColoresDefecto, 2, 0, 1, 2);
    rejilla->addWidget(frOpciones, 3, 0);
    rejilla->addWidget(frDeaplazar, 3, 1);
    auto* botones = new QVBoxLayout;
    botones->addWidget(CBaceptar);
    botones->addWidget(CBcancelar);
    botones->addStretch();
    auto* todo = new QHBoxLayout(this);
    // A dialog of fixed size: no resize handle under its buttons.
    todo->setSizeConstraint(QLayout::SetFixedSize);
    todo->addLayout(rejilla, 1);
    todo->addLayout(botones);

    // activated is emitted for a choice by the user, not for setCurrentIndex, which is why
    // pNombresIdioma calls the handler itself.
    connect(CBtipoEle, &QComboBox::activated, this, &frmOpEsquema::CBtipoEle_Click);
    connect(CBcolor, &QPushButton::clicked, this, &frmOpEsquema::CBcolor_Click);
    connect(CBfuente, &QPushButton::clicked, this, &frmOpEsquema::CBfuente_Click);
    connect(CBaceptar, &QPushButton::clicked, this, &frmOpEsquema::CBaceptar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmOpEsquema::CBcancelar_Click);
    // clicked is not emitted by setChecked, so showEvent can load these boxes without writing the
    // options back. The four options change at once and CBcancelar does not undo them.
    connect(chSiempreFlechas, &QCheckBox::clicked, this, [](bool m) { pFijarOpcion(gDibujarSiempreFlechas, m); });
    connect(chbVerRelaSec, &QCheckBox::clicked, this, [](bool m) { pFijarOpcion(gVerRelacionesSec, m); });
    connect(chbUsosLlenos, &QCheckBox::clicked, this, [](bool m) { pFijarOpcion(gUsosLlenos, m); });
    connect(chbPreguntaPorNudos, &QCheckBox::clicked, this, [](bool m) { pFijarOpcion(gPreguntarAntesDeNudo, m); });
    // These two clicks are only noted; the state of the boxes is read on accepting.
    connect(ChFondoOpaco, &QCheckBox::clicked, this, [this] { opacoPulsado_ = true; });
    connect(chOcultar, &QCheckBox::clicked, this, [this] { ocultarPulsado_ = true; });

    // Language 1 is in force only for this first captioning and the former value returns straight
    // after it. Later captioning goes through pRotularAlMostrar.
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pRotularAlMostrar(this, [this] { pNombresIdioma(); });
}

void frmOpEsquema::pNombresIdioma() {
    pRotularControles(this, {{"CBaceptar", 3},           {"CBcancelar", 4},          {"frSimbolos", 1101},
                             {"Label1(0)", 1102},        {"Label1(3)", 1102},        {"Label1(1)", 1103},
                             {"Label1(2)", 1104},        {"frFonts", 1105},          {"CBfuente", 1106},
                             {"chTodosTextos", 1107},    {"frColoresDefecto", 1108}, {"CBcolor", 1109},
                             {"chbUsosLlenos", 1115},    {"frTodosTextos", 1116},    {"ChFondoOpaco", 1117},
                             {"chOcultar", 1118},        {"chbVerRelaSec", 1119},    {"chbPreguntaPorNudos", 1137},
                             {"chSiempreFlechas", 1146}, {"lLargoFlechas", 1147},    {"frLineas", 1148}});
    setWindowTitle(fTextoQt(1100) + QStringLiteral("  "));
    frOpciones->setTitle(QString());
    CBtipoEle->clear();
    // The position in the list is the number passed to fColorDeItem and pFijarColorDeItem, so the
    // order of kTextosClases must not change.
    for (int t : kTextosClases) CBtipoEle->addItem(fTextoQt(t));
    CBtipoEle->setCurrentIndex(0);
    // The list was refilled, so the colour button and the sample must be brought back to item 0,
    // which has no colour.
    CBtipoEle_Click();
}

void frmOpEsquema::showEvent(QShowEvent* evento) {
    // CBaceptar_Click acts on the font, the label boxes and the shift only if these flags were
    // raised during the present opening.
    fuenteElegida_ = opacoPulsado_ = ocultarPulsado_ = desplazamientoTecleado_ = false;
    pElegirValor(CBtamTextos, gTamLetraDefecto);
    pElegirValor(CBtamSimbolo, gTamSimboloBase);
    pElegirValor(CBtamNroSimbolo, gTamNroSimbolo);
    pElegirValor(CBgrosorLineasSimbolo, gGrosorLineasSimbolo);
    pElegirValor(cbLargoFlechas, gLargoFlechas);
    // The check boxes show the options of the open case.
    chbVerRelaSec->setChecked(gVerRelacionesSec != 0);
    chSiempreFlechas->setChecked(gDibujarSiempreFlechas != 0);
    chbUsosLlenos->setChecked(gUsosLlenos != 0);
    chbPreguntaPorNudos->setChecked(gPreguntarAntesDeNudo != 0);
    pMostrarColor();
    QDialog::showEvent(evento);
}

// Item 0, or no item, has no colour: the button is switched off and the sample takes the dialog's
// own background, so it seems to disappear.
void frmOpEsquema::pMostrarColor() {
    const int item = CBtipoEle->currentIndex();
    CBcolor->setEnabled(item > 0);
    QPalette paleta = Lcolor->palette();
    const std::int32_t c = fColorDeItem(item);
    paleta.setColor(QPalette::Window,
                    item > 0 ? QColor(fRojo(c), fVerde(c), fAzul(c)) : palette().color(QPalette::Window));
    Lcolor->setPalette(paleta);
}

void frmOpEsquema::CBtipoEle_Click() { pMostrarColor(); }

void frmOpEsquema::CBcolor_Click() {
    const int item = CBtipoEle->currentIndex();
    if (item < 1) return;
    const auto color = fInteraccion().fElegirColor(fColorDeItem(item));
    // An empty result means no colour was chosen, and the class keeps the one it has. A chosen
    // colour is stored at once, before the dialog is accepted.
    if (!color) return;
    pFijarColorDeItem(item, *color);
    pMostrarColor();
}

void frmOpEsquema::CBfuente_Click() {
    FuenteLienzo propuesta = fuente_;
    if (!fuenteCargada_) {
        propuesta.nombre = gFuenteDefecto;
        propuesta.tam = gTamLetraDefecto;
    }
    const auto elegida = fInteraccion().fElegirFuente(propuesta);
    if (!elegida) return;
    fuente_ = *elegida;
    fuenteElegida_ = true;
    fuenteCargada_ = true;
    // The list holds whole sizes, so 9.75 selects "9". A size such as 13 has no item and the list
    // stays as it was, but accepting still uses the size in fuente_.
    const int entero = static_cast<int>(std::floor(fuente_.tam));
    const int i = CBtamTextos->findText(QString::number(entero));
    if (i >= 0) CBtamTextos->setCurrentIndex(i);
}

void frmOpEsquema::CBaceptar_Click() {
    // A box whose text its field refuses gets its earlier text back, with the message.
    for (QLineEdit* caja : TBcoord)
        if (!fRevisarCampoNumero(caja)) return;
    // All values are read, and the coordinate boxes checked above, before any option is written,
    // so a refused box leaves these options as they were and the dialog open.
    const double tam = fValor(CBtamSimbolo), nro = fValor(CBtamNroSimbolo), grosor = fValor(CBgrosorLineasSimbolo);
    const auto largo = static_cast<std::int16_t>(std::lround(fValor(cbLargoFlechas)));
    // This test must come before the assignments below, which would make both sides equal and
    // leave the case unmarked as modified.
    if (tam != gTamSimboloBase || nro != gTamNroSimbolo || grosor != gGrosorLineasSimbolo || largo != gLargoFlechas)
        gModificado = -1;
    gTamSimboloBase = tam;
    gTamSimbolo = tam;
    gLargoFlechas = largo;
    gGrosorLineasSimbolo = grosor;
    gTamNroSimbolo = nro;

    // Label font: a font chosen since opening, or a size other than the default. The
    // name is the dialog's font's: the one chosen last while the dialog was loaded,
    // else the default label font's.
    std::int16_t tamano = 0;
    // A chosen font wins over the list, even if the list was changed later. With a default of 8
    // and no font chosen, 10 in the list gives 10, while 8 leaves 0 and no label is touched.
    if (fuenteElegida_) {
        tamano = fTamanoRedondeado(fuente_.tam);
    } else if (CBtamTextos->currentIndex() >= 0 && fValor(CBtamTextos) != gTamLetraDefecto) {
        tamano = static_cast<std::int16_t>(fValor(CBtamTextos));
    }
    if (tamano > 0) pAplicarFuenteEtiquetas(fuenteCargada_ ? fuente_.nombre : gFuenteDefecto, tamano);
    // The label background is a property of the view, not written with the case.
    if (opacoPulsado_) gEtiquetasOpacas = ChFondoOpaco->isChecked() ? -1 : 0;
    // The box says hide and the function takes whether to show, hence the negation.
    if (ocultarPulsado_) pVisibilidadEtiquetas(!chOcultar->isChecked());
    if (desplazamientoTecleado_) {
        gDesplazamientoX = fValorCampoNumero(TBcoord[0]);
        gDesplazamientoY = fValorCampoNumero(TBcoord[1]);
        pDesplazarEsquema();
    }
    // The dialog is hidden before the signal goes out, so the redraw it asks for runs with the
    // dialog already gone.
    hide();
    emit esquemaCambiado();
}

// Hiding keeps the instance with its font and list contents; the next showEvent clears the flags,
// so nothing noted in this opening is applied later.
void frmOpEsquema::CBcancelar_Click() { hide(); }

void frmOpEsquema::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        // Esc unloads the dialog: the next opening starts from the initial states.
        hide();
        // The object is still inside its own event handler, so it cannot be deleted here directly.
        // Returning without the base class keeps QDialog from handling Esc too.
        deleteLater();
        return;
    }
    QDialog::keyPressEvent(evento);
}

frmOpEsquema& fFrmOpEsquema(QWidget* padre) {
    // The QPointer turns null when Esc has deleted the dialog, and the next call builds another.
    // `padre` counts only in the call that creates it, and the reference must not be kept across
    // an Esc.
    static QPointer<frmOpEsquema> dialogo;
    if (!dialogo) dialogo = new frmOpEsquema(padre);
    return *dialogo;
}

}  // namespace velk
