/*
 * Lets the user set how an inflow conversion writes its column file, and starts that conversion.
 * The dialog presets its lists from the options in force. Accepting writes them to
 * `gOpcionesConvApo` and sets `gExito` to 1, while every cancel path sets it to 0. The scheme
 * window's handler runs the dialog first and converts only if that flag is 1; the main window's
 * handler converts straight away. The choices are not passed as arguments: they travel through the
 * shared globals.
 */
#include "gui/app/frmConvertirApo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/periodos.h"
#include "core/case/series_conversion.h"
#include "core/case/tablas.h"

namespace velk {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The period names in calendar order.
QStringList fNombresPeriodos() {
    QStringList r;
    const int P = gPeriodosAnio > 0 ? gPeriodosAnio : 12;
    for (int i = 1; i <= P; ++i) {
        // The case's own names when they are built, else the same names from the text table.
        std::string nombre = i <= gNombresMesesCalendario.ultimo() ? gNombresMesesCalendario[i] : std::string();
        // Looked up name by name, so a table built only in part is still completed. With 12
        // periods, period 1 takes text 60 and period 12 text 71.
        if (nombre.empty()) nombre = P == 12 ? fTexto(59 + i) : "p" + fFormaConSigno(static_cast<std::int64_t>(i));
        r << q(nombre);
    }
    return r;
}

// The options store an item's position, not its text, so reordering `items` changes the meaning of
// choices already accepted.
QComboBox* fLista(QWidget* padre, const char* nombre, const QStringList& items) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setEditable(false);
    c->addItems(items);
    return c;
}

QLabel* fEtiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

}  // namespace

frmConvertirApo::frmConvertirApo(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmConvertirApo");
    setWindowTitle(QString::fromUtf8("Opciones para el archivo resultante"));
    setModal(true);

    LmesIni = fEtiqueta(this, "LmesIni", QString());
    LBmesIni = fLista(this, "LBmesIni", fNombresPeriodos());
    lDecimales = fEtiqueta(this, "lDecimales", QString::fromUtf8("Decimales"));
    // Position 0 is one decimal, so the stored value is one less than the number shown.
    cbDecimales = fLista(this, "cbDecimales", {"1", "2", "3", "4"});
    lFormatoAnio = fEtiqueta(this, "lFormatoAño", QString::fromUtf8("Formato del año:"));
    cbFormatoAnio = fLista(this, "cbFormatoAño", {"1971", "1971/72", "71", "71/72", "71-72"});
    Lseparador = fEtiqueta(this, "Lseparador", QString::fromUtf8("Separador entre columnas:"));
    cbSeparador = fLista(this, "cbSeparador", {q(fTexto(882)), "TAB"});
    CBcontinuar = new QPushButton(this);
    CBcontinuar->setObjectName("CBcontinuar");
    CBcontinuar->setDefault(true);
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    // Without this, Cancelar would become the default button on getting the focus, and Enter would
    // cancel.
    CBcancelar->setAutoDefault(false);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(LmesIni, 0, 0);
    rejilla->addWidget(LBmesIni, 0, 1);
    rejilla->addWidget(lDecimales, 0, 2);
    rejilla->addWidget(cbDecimales, 0, 3);
    rejilla->addWidget(lFormatoAnio, 1, 0);
    rejilla->addWidget(cbFormatoAnio, 1, 1);
    rejilla->addWidget(Lseparador, 1, 2);
    rejilla->addWidget(cbSeparador, 1, 3);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CBcontinuar);
    botones->addWidget(CBcancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // Preset: the last accepted choices, or the case's first month, "1", "1971", TAB.
    const OpcionesConvApo op = fOpcionesConvApoVigentes();
    // The month is kept from 1 and the list counts from 0: month 10 selects row 9, and in a case
    // of 4 periods it is held to row 3. The other three options are already row numbers. Each
    // upper limit must follow its list's length.
    LBmesIni->setCurrentIndex(std::clamp<int>(op[1] - 1, 0, LBmesIni->count() - 1));
    cbFormatoAnio->setCurrentIndex(std::clamp<int>(op[2], 0, 4));
    cbSeparador->setCurrentIndex(std::clamp<int>(op[3], 0, 1));
    cbDecimales->setCurrentIndex(std::clamp<int>(op[4], 0, 3));

    connect(CBcontinuar, &QPushButton::clicked, this, &frmConvertirApo::CBcontinuar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmConvertirApo::CBcancelar_Click);
    pNombresIdioma();
}

void frmConvertirApo::pNombresIdioma() {
    LmesIni->setText(q(fTexto(883)));
    CBcontinuar->setText(q(fTexto(15)));
    CBcancelar->setText(q(fTexto(4)));
}

// The dialog outlives its closing, so the captions are read again at each showing to pick up a
// change of language.
void frmConvertirApo::showEvent(QShowEvent* evento) {
    pNombresIdioma();
    QDialog::showEvent(evento);
}

void frmConvertirApo::CBcontinuar_Click() {
    // Back to counting from 1, the reverse of the constructor's preset.
    gOpcionesConvApo[1] = static_cast<std::int16_t>(LBmesIni->currentIndex() + 1);
    gOpcionesConvApo[2] = static_cast<std::int16_t>(cbFormatoAnio->currentIndex());
    gOpcionesConvApo[3] = static_cast<std::int16_t>(cbSeparador->currentIndex());
    gOpcionesConvApo[4] = static_cast<std::int16_t>(cbDecimales->currentIndex());
    gOpcionesConvApoFijadas = true;
    gExito = 1;
    QDialog::accept();
}

// Goes through `reject()` so that the button, too, clears `gExito`.
void frmConvertirApo::CBcancelar_Click() { reject(); }

// The stored options stay untouched, but the lists are not put back.
void frmConvertirApo::reject() {
    gExito = 0;
    QDialog::reject();
}

frmConvertirApo& fFrmConvertirApo(QWidget* padre) {
    // Becomes null if the parent destroys the dialog, and the next call then builds a new one.
    // `padre` has no effect while one exists.
    static QPointer<frmConvertirApo> dialogo;
    if (!dialogo) dialogo = new frmConvertirApo(padre);
    return *dialogo;
}

bool fMostrarConvertirApo(QWidget* padre) {
    // `gExito` is shared with other dialogs, so a 1 left by one of them must not count as
    // acceptance here.
    gExito = 0;
    fFrmConvertirApo(padre).exec();
    return gExito == 1;
}

void mnuHerrConvertirApo1_Click(int indice, QWidget* ventana, const std::string& separadorCaso) {
    // Any other index returns before the dialog appears.
    if (indice != 1 && indice != 2) return;
    if (!fMostrarConvertirApo(ventana)) return;
    pConvertirAporta(static_cast<std::int16_t>(indice), separadorCaso);
}

void pConvertirApoMenuPrincipal(int indice, QWidget*, const std::string& separadorCaso) {
    if (indice != 1 && indice != 2) return;
    pConvertirAporta(static_cast<std::int16_t>(indice), separadorCaso);
}

}  // namespace velk
