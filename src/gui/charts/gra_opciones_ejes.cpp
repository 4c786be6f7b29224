/*
 * Edits the axes of the result chart: pens, grid lines, scale limits and divisions, and the X
 * labels. Choosing an axis makes it the core's current one, binds the number fields to it and
 * copies its state into the controls, whose change signals run the same reactions as a user's
 * action. Those reactions write to the chart through core functions that act on the current axis,
 * so they select the listed axis first. Typed numbers take a longer path: flags note the typing,
 * and the number binding applies or refuses the text when the field ends.
 */
#include "gui/charts/gra_opciones_ejes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/formato_ejes.h"
#include "core/charts/modelo_grafico.h"
#include "gui/base/campo_numero.h"
#include "gui/base/rotulos.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/gra_opciones_series.h"

namespace velk {

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }

// Colours are packed as red + 256 × green + 65536 × blue, so a grey of level n is n × 65793; level
// 120 gives 7895160.
constexpr std::int32_t kRgb111 = 1 + 256 * 1 + 65536 * 1;
constexpr std::int32_t kGris120 = 120 + 256 * 120 + 65536 * 120;
constexpr std::int32_t kGris160 = 160 + 256 * 160 + 65536 * 160;

}  // namespace

GraOpcionesEjes::GraOpcionesEjes(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginaejes");
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(6, 6, 6, 6);
    caja->setSpacing(3);

    lEje = fEtiquetaOpciones(this, "lEje", "Eje:");
    cbEje = fNombradoOpciones(new QComboBox(this), "cbEje");
    auto* filaEje = new QHBoxLayout;
    filaEje->addWidget(lEje);
    filaEje->addWidget(cbEje, 1);
    caja->addLayout(filaEje);

    // A colour box and a width list with their labels into a grid row.
    auto pPlumas = [this](QGroupBox* marco, QGridLayout* g, int fila, int color, int lColor, int ancho, int lAncho) {
        // In `cbLin1` the even indices 4, 6 and 8 are colour boxes and the odd ones 3, 5 and 7 are
        // width lists. The casts to `CajaColorOpciones` elsewhere on this page rely on that, so a
        // new pen must keep the parity.
        auto* c = new CajaColorOpciones(marco);
        c->setObjectName(fNombreItem("cbLin1", color));
        cbLin1[color] = c;
        cbLin1[ancho] = fNombradoOpciones(new QComboBox(marco), fNombreItem("cbLin1", ancho));
        lLin1[lColor] = fEtiquetaOpciones(marco, fNombreItem("lLin1", lColor), "Color:");
        lLin1[lAncho] = fEtiquetaOpciones(marco, fNombreItem("lLin1", lAncho), "Grosor:");
        g->addWidget(lLin1[lColor], fila, 0);
        g->addWidget(cbLin1[color], fila, 1);
        g->addWidget(lLin1[lAncho], fila + 1, 0);
        g->addWidget(cbLin1[ancho], fila + 1, 1);
        connect(c, &CajaColorOpciones::abierta, this, [this, color] { cbLin1_DropDown(color); });
        auto reaccion = [this, ancho](int p) {
            // Filling the list also moves its current index; without the `llenando_` test that
            // would write a width to the chart. Position -1 means that nothing is selected.
            if (!llenando_ && p >= 0) pAnchoPlumaEje(ancho, p);
        };
        connect(cbLin1[ancho], &QComboBox::currentIndexChanged, this, reaccion);
    };

    auto* filaPlumas = new QHBoxLayout;
    fraLinea4 = fNombradoOpciones(new QGroupBox(QString::fromUtf8(" Línea y Ticks "), this), fNombreItem("fraLinea", 4));
    auto* g4 = new QGridLayout(fraLinea4);
    g4->setVerticalSpacing(2);
    pPlumas(fraLinea4, g4, 1, 4, 4, 3, 3);
    // This group has no check box in row 0, so the empty row takes the spare height and the pen
    // rows start at row 1 as in the neighbouring group.
    g4->setRowStretch(0, 1);
    filaPlumas->addWidget(fraLinea4);
    fraLinea8 = fNombradoOpciones(new QGroupBox(QString::fromUtf8(" Líneas aux. principales "), this), fNombreItem("fraLinea", 8));
    auto* g8 = new QGridLayout(fraLinea8);
    g8->setVerticalSpacing(2);
    chbEscala[3] = fNombradoOpciones(new QCheckBox(QString::fromUtf8("Ver líneas auxiliares"), fraLinea8), fNombreItem("chbEscala", 3));
    g8->addWidget(chbEscala[3], 0, 0, 1, 2);
    // Labels and controls are numbered crosswise here: label 5 belongs to colour box 6, and label
    // 6 to width list 5.
    pPlumas(fraLinea8, g8, 1, 6, 5, 5, 6);
    filaPlumas->addWidget(fraLinea8);
    caja->addLayout(filaPlumas);
    // Minor grid lines: never shown.
    fraLinea9 = fNombradoOpciones(new QGroupBox(QString::fromUtf8(" Líneas aux. secundarias"), this), fNombreItem("fraLinea", 9));
    auto* g9 = new QGridLayout(fraLinea9);
    chbEscala[4] = fNombradoOpciones(new QCheckBox(QString::fromUtf8("Ver líneas secundarias"), fraLinea9), fNombreItem("chbEscala", 4));
    g9->addWidget(chbEscala[4], 0, 0, 1, 2);
    pPlumas(fraLinea9, g9, 1, 8, 8, 7, 7);
    // The group is hidden but its controls must exist, because the load and `cbEje_Click` go
    // through indices 7 and 8 together with the visible pens.
    fraLinea9->hide();

    // Scale.
    fraLinea5 = fNombradoOpciones(new QGroupBox(" Escala ", this), fNombreItem("fraLinea", 5));
    auto* g5 = new QGridLayout(fraLinea5);
    g5->setVerticalSpacing(2);
    const char* casillas[3] = {"Mostrar escala", "Escala automática", "Mostrar tips"};
    for (int i = 0; i < 3; ++i) {
        chbEscala[i] = fNombradoOpciones(new QCheckBox(QString::fromUtf8(casillas[i]), fraLinea5), fNombreItem("chbEscala", i));
        g5->addWidget(chbEscala[i], i == 2 ? 1 : 0, i == 1 ? 2 : 0, 1, 2);
    }
    const char* campos[4] = {"Mínimo:", "Máximo:", "Div. x etiq.", "Div. x tips"};
    for (int i = 0; i < 4; ++i) {
        lEscala[i] = fEtiquetaOpciones(fraLinea5, fNombreItem("lEscala", i), QString::fromUtf8(campos[i]));
        tbEscala[i] = fNombradoOpciones(new QLineEdit(fraLinea5), fNombreItem("tbEscala", i));
        tbEscala[i]->setMaximumWidth(70);
        pCampoEscala(i);
        // Fields 0 and 1 stand one above the other on the left, 2 and 3 on the right. Field 3, for
        // example, has its label in row 3, column 2, and its box in column 3.
        g5->addWidget(lEscala[i], 2 + i % 2, (i / 2) * 2);
        g5->addWidget(tbEscala[i], 2 + i % 2, (i / 2) * 2 + 1);
        connect(tbEscala[i], &QLineEdit::textChanged, this, [this, i] { tbEscala_Change(i); });
    }
    caja->addWidget(fraLinea5);

    // X labels.
    frEscalaX = fNombradoOpciones(new QGroupBox(" Etiquetas del eje X ", this), "frEscalaX");
    auto* gx = new QGridLayout(frEscalaX);
    gx->setVerticalSpacing(1);
    chbEscala[5] = fNombradoOpciones(new QCheckBox(QString::fromUtf8("Mostrar título del eje"), frEscalaX), fNombreItem("chbEscala", 5));
    gx->addWidget(chbEscala[5], 0, 0, 1, 2);
    const char* modos[8] = {"Número del año", "Año", "Palabra \"año\" y año", "Número de mes",
                            "Primera letra del mes", "Nro. de año / nro. de mes", "Mes (para 1 año)", "Mes /año"};
    for (int k = 0; k < 8; ++k) {
        obEscala[k] = fNombradoOpciones(new QRadioButton(QString::fromUtf8(modos[k]), frEscalaX), fNombreItem("obEscala", k));
        gx->addWidget(obEscala[k], 1 + k % 4, k / 4);
        // Changing the option toggles two buttons, one off and one on; only the one going on sets
        // the mode.
        connect(obEscala[k], &QRadioButton::toggled, this, [k](bool on) {
            if (on) pModoEtiquetasX(k);
        });
    }
    caja->addWidget(frEscalaX);
    caja->addStretch(1);

    // The scale kind list: hidden, no effect.
    lScale = fEtiquetaOpciones(this, "lScale", "Escala eje:");
    cbTipoEsc = fNombradoOpciones(new QComboBox(this), "cbTipoEsc");
    lScale->hide();
    cbTipoEsc->hide();

    connect(cbEje, &QComboBox::currentIndexChanged, this, [this](int p) {
        if (!llenando_ && p >= 0) cbEje_Click(p);
    });
    // Picking the entry already shown changes no index and emits only `activated`; this connection
    // makes the page read the axis again in that case.
    connect(cbEje, &QComboBox::activated, this, [this](int p) {
        if (!llenando_ && p >= 0 && p == cbEje->currentIndex()) cbEje_Click(p);
    });
    // `toggled` also fires when code changes a box, and `cbEje_Click` counts on this to bring the
    // dependent controls into line. It does not fire when the state stays the same.
    for (int i = 0; i < 6; ++i)
        connect(chbEscala[i], &QCheckBox::toggled, this, [this, i](bool on) { chbEscala_Click(i, on); });
}

// Does this page's share of the load step named by `paso`; steps without a case here need nothing
// from the page. The width lists of step 2 must be filled before step 5 selects the first axis,
// since `cbEje_Click` sets positions in them.
void GraOpcionesEjes::pCargar(int paso) {
    switch (paso) {
    case 2:
        for (int i : {3, 5, 7}) pLlenarListaOpciones(cbLin1[i], fListaFija(cbLin1[i]->objectName()), llenando_);
        break;
    case 5:
        pLlenarListaOpciones(cbEje, fListaFija("cbEje"), llenando_);
        cbEje->setCurrentIndex(0);
        break;
    case 6:
        MSChart1.ejes[2].escalaOculta = true;
        pAvisarCambioGrafico(kCambioEstilo);
        break;
    case 12:
        for (int i : {4, 6, 8}) static_cast<CajaColorOpciones*>(cbLin1[i])->pMostrarColor(kRgb111);
        break;
    case 18:
        pDarTextoEscala(1, QString::number(gNumAnios));
        gAnioFinalGrafico = gNumAnios;
        break;
    case 19:
        // Long series get one tick division per year. Ten years of 12 periods make exactly 120
        // steps and set the division to 12; nine years make 108 and leave it as it was.
        if (static_cast<std::int32_t>(gNumAnios) * gPeriodosAnio >= 120) {
            pDarTextoEscala(3, QString::number(gPeriodosAnio));
            MSChart1.ejes[0].escalaCategorias.divisionesPorMarca = gPeriodosAnio;
            pAvisarCambioGrafico(kCambioEstilo);
        }
        break;
    case 20:
        static_cast<CajaColorOpciones*>(cbLin1[6])->pMostrarColor(kGris120);
        static_cast<CajaColorOpciones*>(cbLin1[8])->pMostrarColor(kGris160);
        break;
    default: break;
    }
}

void GraOpcionesEjes::pIdioma() {
    pRotularControles(this, fRotulosPagina(frmGraOpciones::kEjes));
    // Must follow the general captions, which give the first two field labels their ordinary
    // wording; on the X axis these fields hold years and need their own texts.
    if (gEjeElegido == 0) pRotularAnios();
}

void GraOpcionesEjes::pReflejar(std::uint32_t cambios) {
    if (!(cambios & kCambioEstilo)) return;
    const bool titulo = MSChart1.ejes[0].titulo.visible;
    // Changing the box runs `chbEscala_Click`, which sets the title to the value just read from
    // the chart. A further notice then finds both equal and goes no deeper.
    if (chbEscala[5]->isChecked() != titulo) chbEscala[5]->setChecked(titulo);
}

void GraOpcionesEjes::pRotularAnios() {
    lEscala[0]->setText(fTextoQt(1028));
    lEscala[1]->setText(fTextoQt(1029));
}

// Moves the whole page to another axis. The axis has to be selected before anything else, because
// the field bindings, the pen queries and the reactions set off below all work on the selected
// one.
void GraOpcionesEjes::cbEje_Click(int posicion) {
    pElegirEje(posicion);
    // The fields read the numbers of the axis now chosen.
    for (int i = 0; i < 4; ++i)
        if (CajaNumero* b = CajaNumero::fDe(tbEscala[i])) b->pFijarCampo(fCampoEscala(i));
    const EjeGrafico& e = fEjeElegidoGrafico();
    for (int i : {4, 6, 8}) static_cast<CajaColorOpciones*>(cbLin1[i])->pMostrarColor(fColorPlumaEje(i));
    // Each list, box and field that changes runs its reaction on the axis now chosen.
    for (int i : {3, 5, 7}) cbLin1[i]->setCurrentIndex(fPosicionPlumaEje(i));
    chbEscala[0]->setChecked(!e.escalaOculta);
    chbEscala[1]->setChecked(e.categoriasAutomatica);
    const auto textos = fTextosEscala();
    for (int i = 0; i < 4; ++i) pDarTextoEscala(i, fQ(textos[static_cast<std::size_t>(i)]));
    chbEscala[3]->setChecked(e.estiloPlumaMayor != 0);
    // Set explicitly although `chbEscala_Click` does it too: if the old and the new axis both show
    // their scale, box 0 does not change and no reaction runs. Going from X to another axis would
    // then leave the X label group on view.
    chbEscala[2]->setVisible(chbEscala[0]->isChecked());
    chbEscala[2]->setChecked(e.estiloMarca != 0);
    frEscalaX->setVisible(chbEscala[0]->isChecked() && gEjeElegido == 0);
    pReflejar(kCambioEstilo);
    // The X-label option in force is the one shown (showing it relabels nothing).
    if (gModoEtiquetaX >= 0 && gModoEtiquetaX <= 7) {
        // Only the button being checked is silenced. The one it replaces still reports going off,
        // which its handler ignores.
        const QSignalBlocker b(obEscala[gModoEtiquetaX]);
        obEscala[gModoEtiquetaX]->setChecked(true);
    }
}

// Opens the colour chooser on the pen's present colour. A cancel returns before anything is
// written, so the chart and the box keep what they had.
void GraOpcionesEjes::cbLin1_DropDown(int indice) {
    const auto color = dialogo().fElegirColor(fColorPlumaEje(indice));
    if (!color) return;
    pColorPlumaEje(indice, *color);
    static_cast<CajaColorOpciones*>(cbLin1[indice])->pMostrarColor(*color);
    dialogo().cbtCancelar->setFocus();
}

void GraOpcionesEjes::pCamposHabilitados(bool habilitados) {
    for (int i = 0; i < 4; ++i) {
        lEscala[i]->setEnabled(habilitados);
        tbEscala[i]->setEnabled(habilitados);
    }
}

// Reaction of the six check boxes, whether the user or `cbEje_Click` changed them. It must
// therefore stand being run while the page is still being filled for a newly chosen axis.
void GraOpcionesEjes::chbEscala_Click(int indice, bool marcada) {
    // The selected axis is state shared with the core, so it is set from the list again before any
    // write.
    pElegirEje(cbEje->currentIndex());
    switch (indice) {
    case 0:
        chbEscala[1]->setEnabled(marcada);
        if (marcada) {
            // With an automatic scale the limits are not the user's to type, so showing the scale
            // enables the fields only when that box is off.
            if (!chbEscala[1]->isChecked()) pCamposHabilitados(true);
            pMostrarEscalaEje(true);
            chbEscala[2]->show();
            frEscalaX->setVisible(gEjeElegido == 0);
        } else {
            pMostrarEscalaEje(false);
            chbEscala[2]->hide();
            frEscalaX->hide();
        }
        // Field 2, the divisions per label, follows the visibility of the scale here, while the
        // other fields keep their state when the scale is hidden.
        tbEscala[2]->setEnabled(marcada);
        lEscala[2]->setEnabled(marcada);
        break;
    case 1:
        if (marcada) {
            pCamposHabilitados(false);
            pEscalaAutomaticaEje(true);
        } else {
            pCamposHabilitados(true);
            // The call above enabled all four fields; with the scale hidden, field 2 has to go
            // back to disabled.
            if (!chbEscala[0]->isChecked()) {
                lEscala[2]->setEnabled(false);
                tbEscala[2]->setEnabled(false);
            }
            pEscalaAutomaticaEje(false);
            // Read after the automatic scale has been switched off, so that the fields start from
            // the values the axis then has.
            const auto textos = fTextosEscala();
            for (int i = 0; i < 4; ++i) pDarTextoEscala(i, fQ(textos[static_cast<std::size_t>(i)]));
        }
        break;
    case 2: pMostrarMarcasEje(marcada); break;
    case 3: pRejillaMayorEje(marcada); break;
    case 4: pRejillaMenorEje(marcada); break;
    case 5: pTituloEjeX(marcada); break;
    default: break;
    }
}

// Runs on every change of text, including those made by code. `VentanaXModificada` alone is thus
// no proof of typing, which is why `tbEscala_LostFocus` tests `EscalaTecleada` first.
void GraOpcionesEjes::tbEscala_Change(int indice) {
    pElegirEje(cbEje->currentIndex());
    if (gEjeElegido == 0) {
        if (indice <= 1) VentanaXModificada = 1;
        pRotularAnios();
    } else {
        lEscala[0]->setText(fTextoQt(1051));
        lEscala[1]->setText(fTextoQt(1052));
    }
}

void GraOpcionesEjes::pCampoEscala(int i) {
    QLineEdit* t = tbEscala[i];
    // Keys: Enter applies the field and goes no further; the binding reads the text;
    // the page's own filter, seeing the keys first, notes that a key went down.
    pSinEnter(t);
    // The field of the chosen axis (`fCampoEscala`, the one the chart reads it by):
    // every key that can belong to a number reaches the box, and "/" too, and the
    // field reads or refuses the whole text ("3/4" is no number); backspace does not
    // (the box is edited by selecting and overtyping). Keys without a character work
    // as usual.
    CajaNumero& caja = pCampoNumero(t, fCampoEscala(i));
    caja.pFiltroTecla([](QLineEdit*, std::int16_t tecla) -> std::int16_t {
        return tecla == '/' ? tecla : fFiltrarTeclaNumero(tecla, false);
    });
    // The binding calls this with the text to apply, and a message in the answer makes it a
    // refusal. The second argument is not used.
    caja.pControl([this, i](const std::string& texto, const std::string&) { return tbEscala_LostFocus(i, texto); });
    caja.pAlRechazar([this, i] { pVolverAlCampo(i); });
    // Installed last because Qt runs the most recently installed filter first; placed above the
    // binding, it could miss keys that the binding's filters consume.
    t->installEventFilter(this);
    // A text dropped, pasted or undone counts as typed.
    connect(t, &QLineEdit::textEdited, this, [this] { EscalaTecleada = 1; });
}

// Puts a text into a field on behalf of the program. `setText` does not emit `textEdited`, so the
// typing flag stays untouched, and `pDado` tells the binding that the text was given to it.
// Writing to the box directly would skip that second part.
void GraOpcionesEjes::pDarTextoEscala(int i, const QString& texto) {
    tbEscala[i]->setText(texto);
    if (CajaNumero* b = CajaNumero::fDe(tbEscala[i])) b->pDado();
}

ControlCampo GraOpcionesEjes::tbEscala_LostFocus(int indice, const std::string& texto) {
    ControlCampo r;
    // Nothing typed means nothing to apply: leaving a field that was merely visited returns an
    // empty answer and does not touch the axis.
    if (EscalaTecleada != 1) return r;
    pElegirEje(cbEje->currentIndex());
    // On the X axis the first two fields set the shown window, once their texts changed.
    if (gEjeElegido != 0 || indice >= 2 || VentanaXModificada == 1) {
        // What the field shows is applied, or refused: the binding shows the message
        // and gives the field the focus back, showing the value in force.
        const CamposEscala textos = fAplicarCampoEscala(indice, texto, false);
        for (int i = 0; i < 4; ++i)
            if (const auto& t = textos[static_cast<std::size_t>(i)]) pDarTextoEscala(i, fQ(*t));
        // Has to come after the loop: rewriting field 0 or 1 there runs `tbEscala_Change`, which
        // raises this flag again. Cleared earlier, it would stay at 1 and the next key in the
        // field, even an arrow, would apply the window anew.
        if (gEjeElegido == 0 && indice <= 1) VentanaXModificada = 0;
        r.mensaje = textos.mensaje;
    }
    // Cleared after a refusal as well, so the same typing is not applied a second time when the
    // focus moves on.
    EscalaTecleada = 0;
    return r;
}

void GraOpcionesEjes::pVolverAlCampo(int indice) { pVolverACaja(tbEscala[indice]); }

void GraOpcionesEjes::pAlSalir() { PaginaGraOpciones::pAlSalir(); }

// Only takes note of keys and leaves the decision on the event to the base class. Arrow keys count
// as typing too; on the X window fields this applies nothing as long as `VentanaXModificada` is 0.
bool GraOpcionesEjes::eventFilter(QObject* objeto, QEvent* evento) {
    for (int i = 0; i < 4; ++i) {
        if (objeto != tbEscala[i] || evento->type() != QEvent::KeyPress) continue;
        // Any key but those that move on or end the field counts as typed: Tab and
        // Shift+Tab move on (the field applies as it loses the focus), Enter applies it
        // where it stands, Esc is the dialog's.
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k != Qt::Key_Tab && k != Qt::Key_Backtab && k != Qt::Key_Escape && k != Qt::Key_Return &&
            k != Qt::Key_Enter)
            EscalaTecleada = 1;
        break;
    }
    return PaginaGraOpciones::eventFilter(objeto, evento);
}

}  // namespace velk
