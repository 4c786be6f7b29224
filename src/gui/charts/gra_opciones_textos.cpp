/*
 * Edits the chart's texts: `cbTexto` picks one, and the other controls change its wording, font,
 * orientation, alignment or place. Handlers that write the model do so inside `pPasoGrafico`,
 * using the text number that `fElegido` derives from the list. `redaccionVista_` links the wording
 * box to the chart: it holds the wording last shown or written, and `pReflejar` compares the chart
 * against it to decide whether the box needs refreshing.
 */
#include "gui/charts/gra_opciones_textos.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/ventana_principal.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/textos_grafico.h"
#include "gui/base/rotulos.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/pasos_grafico.h"

namespace velk {

// The widgets are created without a parent. They get one when their layout is installed on a frame
// or on the page, so a control left out of every layout would be neither shown nor deleted with
// the page.
GraOpcionesTextos::GraOpcionesTextos(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginatextos");
    cbTexto = new QComboBox;
    cbTexto->setObjectName("cbTexto");
    tbTexto = new QLineEdit;
    tbTexto->setObjectName("tbTexto");

    auto* fuente = fMarcoPagina("fraLinea(10)", " Fuente ");
    cbtFuente = new QPushButton("Estilo");
    cbtFuente->setObjectName("cbtFuente");
    cbTamFuente = new QComboBox;
    cbTamFuente->setObjectName("cbTamFuente");
    auto* cajaFuente = new QHBoxLayout(fuente);
    cajaFuente->addWidget(cbtFuente);
    cajaFuente->addWidget(fEtiquetaPagina("lTamFuente", "Tamaño"));
    cajaFuente->addWidget(cbTamFuente);

    auto* orientacion = fMarcoPagina("fraLinea(7)", " Orientación del texto ");
    obOrientacion[0] = new QRadioButton("Horizontal");
    obOrientacion[1] = new QRadioButton("Vertical");
    for (int i = 0; i <= 1; ++i) {
        obOrientacion[i]->setObjectName(fNombreItem("obOrientacion", i));
        cbAlineacion[i] = new QComboBox;
        cbAlineacion[i]->setObjectName(fNombreItem("cbAlineacion", i));
    }
    auto* nota = fEtiquetaPagina("lOtientacion", "Nota: Alineación tiene efecto cuando el texto ocupa más de un renglón.");
    nota->setWordWrap(true);
    auto* cajaOrientacion = new QGridLayout(orientacion);
    cajaOrientacion->addWidget(obOrientacion[0], 0, 0);
    cajaOrientacion->addWidget(obOrientacion[1], 1, 0);
    cajaOrientacion->addWidget(fEtiquetaPagina("lAlineacion", "Alineación:"), 0, 1);
    cajaOrientacion->addWidget(cbAlineacion[0], 0, 2);
    cajaOrientacion->addWidget(cbAlineacion[1], 1, 2);
    cajaOrientacion->addWidget(nota, 2, 0, 1, 3);

    fraTexLoc = fMarcoPagina("fraTexLoc", " Ubicación del texto ");
    (new QVBoxLayout(fraTexLoc))->addLayout(fRejillaUbicacion("cbUbicacion", cbUbicacion));

    cbTitulo = new QPushButton("Aj. Título");
    cbTitulo->setObjectName("cbTitulo");

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(fEtiquetaPagina("lTexto", "Texto:"));
    arriba->addWidget(cbTexto, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(fraTexLoc);
    auto* columna = new QVBoxLayout;
    columna->addWidget(fuente);
    columna->addWidget(cbTitulo, 0, Qt::AlignLeft);
    abajo->addLayout(columna, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(tbTexto);
    todo->addWidget(orientacion);
    todo->addLayout(abajo);
    todo->addStretch();

    // The lists are filled before their reactions are connected and start without a
    // choice, so that any first choice runs its reaction.
    for (auto [lista, nombre] : {std::pair{cbTexto, "cbTexto"}, {cbTamFuente, "cbTamFuente"},
                                 {cbAlineacion[0], "cbAlineacion(0)"}, {cbAlineacion[1], "cbAlineacion(1)"}}) {
        lista->addItems(fListaFija(nombre));
        lista->setCurrentIndex(-1);
    }

    connect(cbTexto, &QComboBox::currentIndexChanged, this, [this] { cbTexto_Click(); });
    // Leaving the box applies its text, changed or not.
    tbTexto->installEventFilter(this);
    connect(cbtFuente, &QPushButton::clicked, this, [this] { cbtFuente_Click(); });
    connect(cbTamFuente, &QComboBox::currentIndexChanged, this, [this] { cbTamFuente_Click(); });
    for (int i = 0; i <= 1; ++i) {
        connect(obOrientacion[i], &QRadioButton::toggled, this, [this, i](bool si) {
            // The button going off emits `toggled` too; acting only on the one coming on applies
            // the orientation once.
            if (si) obOrientacion_Click(i);
        });
        connect(cbAlineacion[i], &QComboBox::currentIndexChanged, this, [this, i] { cbAlineacion_Click(i); });
    }
    for (int i = 0; i <= 8; ++i)
        connect(cbUbicacion[i], &QPushButton::clicked, this, [this, i] { cbUbicacion_Click(i); });
    connect(cbTitulo, &QPushButton::clicked, this, [this] { cbTitulo_Click(); });
}

void GraOpcionesTextos::pCargar(int paso) {
    switch (paso) {
    // The list stands at -1 after the constructor, so this is a change and runs `cbTexto_Click`,
    // which sets up the controls for the first text.
    case 8: cbTexto->setCurrentIndex(0); break;
    case 9: pMostrarRedaccion(MSChart1.titulo.texto); break;
    default: break;
    }
}

void GraOpcionesTextos::pIdioma() { pRotularControles(this, fRotulosPagina(frmGraOpciones::kTextos)); }

// Texts are numbered from 1 and list positions from 0: position 0 gives 1, and an empty choice
// (-1) gives 0, which stands for no text.
std::int16_t GraOpcionesTextos::fElegido() const { return static_cast<std::int16_t>(cbTexto->currentIndex() + 1); }

// The change mask is ignored and the wording itself is compared. A notice about something else
// therefore leaves the box alone and does not wipe out a wording still being typed.
void GraOpcionesTextos::pReflejar(std::uint32_t) {
    // The box shows the chosen text's wording on the chart in force: a new chart (or
    // a language change) gives it the new wording, so that leaving the box writes
    // nothing of the chart before.
    const std::optional<std::string> ahora = fRedaccionTextoGrafico(fElegido());
    if (!ahora || *ahora == redaccionVista_) return;
    pMostrarRedaccion(*ahora);
}

// Box and `redaccionVista_` must change together. `setText` also clears the box's modified flag,
// so a wording put here by code is not taken by `pAlSalir` for one typed by the user.
void GraOpcionesTextos::pMostrarRedaccion(const std::string& redaccion) {
    redaccionVista_ = redaccion;
    tbTexto->setText(QString::fromStdString(redaccion));
}

void GraOpcionesTextos::cbTexto_Click() {
    const std::int16_t t = fElegido();
    if (t < 1) return;
    // The place can be chosen only for the title and the footnote, so the frame is hidden for the
    // other texts.
    fraTexLoc->setVisible(t == kTextoTitulo || t == kTextoPie);
    // Texts numbered below `kTextoLeyenda` have a wording to edit. For the rest the box is
    // disabled as well as hidden, and `pAlSalir` relies on the disabled state to write nothing.
    const bool conRedaccion = t < kTextoLeyenda;
    tbTexto->setEnabled(conRedaccion);
    tbTexto->setVisible(conRedaccion);
    std::optional<std::string> redaccion;
    // The lambda fills `redaccion` by reference and the next line reads it, so the step has to run
    // before `pPasoGrafico` returns. An empty result leaves the box as it is.
    pPasoGrafico([&] { redaccion = pElegirTextoGrafico(t); });
    if (redaccion) pMostrarRedaccion(*redaccion);
    // The font, size, orientation and alignment controls keep their last settings.
}

// Covers leaving the page with typed text that has not been applied. `isModified` is true only
// after editing by the user, and `tbTexto_LostFocus` clears it, so a wording already written is
// not written again from here.
void GraOpcionesTextos::pAlSalir() {
    if (!tbTexto->isModified() || !tbTexto->isEnabled()) return;
    tbTexto_LostFocus();
}

bool GraOpcionesTextos::eventFilter(QObject* objeto, QEvent* evento) {
    // A popup, such as the box's context menu, takes the focus only for a while and does not count
    // as leaving. The event goes on to the base class in either case.
    if (objeto == tbTexto && evento->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
        tbTexto_LostFocus();
    return PaginaGraOpciones::eventFilter(objeto, evento);
}

void GraOpcionesTextos::tbTexto_LostFocus() {
    // Cleared before the write, so that a later `pAlSalir` finds nothing pending.
    tbTexto->setModified(false);
    const std::string redaccion = tbTexto->text().toStdString();
    // What the box shows is the chosen text's wording now (the change notice finds
    // nothing new to show).
    if (fRedaccionTextoGrafico(fElegido())) redaccionVista_ = redaccion;
    pPasoGrafico([&] { pRedactarTextoGrafico(fElegido(), redaccion); });
}

void GraOpcionesTextos::cbtFuente_Click() {
    // The number is stored before the chooser opens, so the font shown at the start and the one
    // applied afterwards belong to the same text.
    gTextoElegido = fElegido();
    const FuenteTextoGrafico ahora = fFuenteTextoGrafico(gTextoElegido);
    FuenteLienzo inicial;
    inicial.nombre = ahora.nombre;
    inicial.tam = ahora.tamano;
    const auto elegida = dialogo().fElegirFuente(inicial);
    // A cancel changes nothing.
    if (!elegida) return;
    pPasoGrafico([&] { pFuenteTextoGrafico(gTextoElegido, elegida->nombre, elegida->tam); });
    dialogo().cbtCancelar->setFocus();
}

void GraOpcionesTextos::cbTamFuente_Click() {
    if (cbTamFuente->currentIndex() < 0) return;
    const double tamano = cbTamFuente->currentText().trimmed().toDouble();
    pPasoGrafico([&] { pTamanoTextoGrafico(gTextoElegido, tamano); });
    dialogo().cbtCancelar->setFocus();
}

void GraOpcionesTextos::obOrientacion_Click(int indice) {
    gTextoElegido = fElegido();
    // Button 1 sends orientation 2, which the chart widget draws turned a quarter, reading
    // upwards; button 0 sends 0, which it draws level.
    pPasoGrafico([&] { pOrientarTextoGrafico(gTextoElegido, indice == 0 ? 0 : 2); });
}

void GraOpcionesTextos::cbAlineacion_Click(int indice) {
    gTextoElegido = fElegido();
    const int posicion = cbAlineacion[indice]->currentIndex();
    if (posicion < 0) return;
    // The list's index tells which alignment is meant, false for the first and true for the
    // second. The position itself is sent as the value, so the order of the fixed entries matters.
    pPasoGrafico([&] { pAlinearTextoGrafico(gTextoElegido, indice == 1, static_cast<std::int16_t>(posicion)); });
}

void GraOpcionesTextos::cbUbicacion_Click(int indice) {
    gTextoElegido = fElegido();
    // The button's index, 0 to 8, is sent as the place, so the order of the buttons in the grid
    // must agree with the chart's place codes.
    pPasoGrafico([&] { pUbicarTextoGrafico(gTextoElegido, indice); });
}

void GraOpcionesTextos::cbTitulo_Click() {
    pPasoGrafico([] { pUbicarTituloYLeyenda(); });
}

}  // namespace velk
