/*
 * Asks the user the core's questions through modal Qt dialogs: core values are turned into Qt ones
 * on the way in, and the choice is turned back on the way out, an empty optional standing for a
 * cancelled chooser. Each dialog takes its parent from the window in front at the moment of the
 * call. A message box is filled first and only then widened for its title and given a scrolling
 * text, since both steps measure what is already in it. The print chooser changes one shared
 * printer in place.
 */
#include "gui/base/interaccion_qt.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>

#include "gui/base/lienzo_qt.h"

namespace velk {

int fAnchoTitulo(const QWidget& ventana) {
    QFont negrita = ventana.font();
    negrita.setBold(true);
    // A title 200 pixels wide in bold asks for 350.
    return QFontMetrics(negrita).horizontalAdvance(ventana.windowTitle()) + kMargenTitulo;
}

void pAnchoParaTitulo(QMessageBox& caja) {
    auto* capas = qobject_cast<QGridLayout*>(caja.layout());
    if (!capas) return;
    // An item of no height in a new row across all the columns widens the whole grid without
    // favouring one column. The width goes through the layout because a message box takes its size
    // from it when shown.
    capas->addItem(new QSpacerItem(fAnchoTitulo(caja), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                   capas->rowCount(), 0, 1, capas->columnCount());
}

void pAnchoParaSuTitulo(QWidget* dialogo) {
    auto* capas = dialogo ? qobject_cast<QBoxLayout*>(dialogo->layout()) : nullptr;
    if (!capas) return;
    // An empty item: it widens the layout and adds no spacing.
    auto* hueco = new QSpacerItem(fAnchoTitulo(*dialogo), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The layout owns the item from here on; the filter below only keeps a pointer to it.
    capas->addSpacerItem(hueco);
    struct Titulo : QObject {
        // As a child of the dialog, the filter is destroyed with it, so its pointers need no
        // release of their own.
        Titulo(QWidget* v, QSpacerItem* h) : QObject(v), ventana(v), hueco(h) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == ventana && e->type() == QEvent::WindowTitleChange && ventana->layout()) {
                // A spacer's new size counts only after its layout is invalidated, so the two
                // calls go together.
                hueco->changeSize(fAnchoTitulo(*ventana), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
                ventana->layout()->invalidate();
            }
            // The event is only observed: the dialog still handles its title change.
            return false;
        }
        QWidget* ventana;
        QSpacerItem* hueco;
    };
    dialogo->installEventFilter(new Titulo(dialogo, hueco));
}

void pTextoDesplazable(QMessageBox& caja) {
    // This is the object name Qt gives the text label of a message box; where it is not found the
    // box stays as it is.
    auto* etiqueta = caja.findChild<QLabel*>("qt_msgbox_label");
    auto* capas = qobject_cast<QGridLayout*>(caja.layout());
    if (!etiqueta || !capas) return;
    const QScreen* pantalla = caja.screen() ? caja.screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect cabe = pantalla->availableGeometry();
    // Half the screen for the text leaves the title, the buttons and the frame room.
    const int alto = cabe.height() / 2;
    const QSize texto = etiqueta->sizeHint();
    if (texto.height() <= alto) return;
    const int indice = capas->indexOf(etiqueta);
    if (indice < 0) return;
    int fila = 0, columna = 0, filas = 1, columnas = 1;
    // The cell and its span are read before the label leaves the grid, since the scroll area must
    // take exactly that place.
    capas->getItemPosition(indice, &fila, &columna, &filas, &columnas);
    capas->removeWidget(etiqueta);
    auto* desplazar = new QScrollArea(&caja);
    desplazar->setObjectName("TextoDesplazable");
    desplazar->setFrameShape(QFrame::NoFrame);
    desplazar->setWidgetResizable(true);
    // The scroll area becomes the label's parent and owner, and the box owns the scroll area.
    desplazar->setWidget(etiqueta);
    // As wide as the text beside the vertical bar, so that only lines wider than the
    // screen allows scroll across.
    const int ancho = texto.width() + desplazar->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // On an available width of 1920 the limit is 1440. With a 16 pixel bar, a text 600 wide gets
    // 624 and no horizontal bar; one 1500 wide would need 1524, so it is held at 1440 and scrolls
    // across.
    const int maximo = cabe.width() * 3 / 4;
    desplazar->setHorizontalScrollBarPolicy(ancho <= maximo ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    desplazar->setFixedSize(std::min(ancho, maximo), alto);
    capas->addWidget(desplazar, fila, columna, filas, columnas);
}

QWidget* fVentanaDelante(QWidget* respaldo) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* activa = QApplication::activeWindow()) return activa;
    return respaldo;
}

// `padre_` is a QPointer: once its window is destroyed it reads as null, and with no other window
// in front the dialog opens without a parent.
QWidget* InteraccionQt::fPadre() const { return fVentanaDelante(padre_); }

Respuesta InteraccionQt::fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) {
    QMessageBox caja(fPadre());
    caja.setText(QString::fromStdString(texto));
    caja.setWindowTitle(QString::fromStdString(titulo));
    switch (icono) {
        case Icono::Ninguno: caja.setIcon(QMessageBox::NoIcon); break;
        case Icono::Critico: caja.setIcon(QMessageBox::Critical); break;
        case Icono::Pregunta: caja.setIcon(QMessageBox::Question); break;
        case Icono::Exclamacion: caja.setIcon(QMessageBox::Warning); break;
        case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    }
    QMessageBox::StandardButtons b;
    switch (botones) {
        case Botones::Aceptar: b = QMessageBox::Ok; break;
        case Botones::AceptarCancelar: b = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Botones::AbortarReintentarIgnorar: b = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
        case Botones::SiNoCancelar: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case Botones::SiNo: b = QMessageBox::Yes | QMessageBox::No; break;
        case Botones::ReintentarCancelar: b = QMessageBox::Retry | QMessageBox::Cancel; break;
    }
    caja.setStandardButtons(b);
    // These two come after the text, title, icon and buttons, and before `exec`, which blocks
    // until the box is closed.
    pAnchoParaTitulo(caja);
    pTextoDesplazable(caja);
    switch (caja.exec()) {
        case QMessageBox::Ok: return Respuesta::Aceptar;
        case QMessageBox::Abort: return Respuesta::Abortar;
        case QMessageBox::Retry: return Respuesta::Reintentar;
        case QMessageBox::Ignore: return Respuesta::Ignorar;
        case QMessageBox::Yes: return Respuesta::Si;
        case QMessageBox::No: return Respuesta::No;
        // Cancel arrives here, and so does any result not listed above.
        default: return Respuesta::Cancelar;
    }
}

QString fFiltroQt(const std::string& filtro, int indice, QString* elegido) {
    QStringList partes = QString::fromStdString(filtro).split('|');
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString patrones = partes[i + 1];
        patrones.replace(';', ' ');
        // Qt reads the patterns from the parentheses, so a text that already has one is kept whole
        // and its own patterns are the ones that count.
        QString f = partes[i].contains('(') ? partes[i] : partes[i] + " (" + patrones + ")";
        filtros << f;
        // `indice` counts from 1; outside the list it leaves `elegido` untouched.
        if (elegido && i / 2 + 1 == indice) *elegido = f;
    }
    return filtros.join(";;");
}

std::optional<std::string> InteraccionQt::fElegirArchivoAbrir(const PedidoArchivo& pedido) {
    QString elegido;
    QString filtro = fFiltroQt(pedido.filtro, pedido.indiceFiltro, &elegido);
    // Joined as they stand, with no separator added: the folder must end in one for the name to be
    // a file inside it.
    QString carpeta = QString::fromStdString(pedido.carpetaInicial + pedido.nombreInicial);
    // `elegido` goes in as the filter selected at first; what Qt writes back to it is not used.
    QString r = QFileDialog::getOpenFileName(fPadre(), QString::fromStdString(pedido.titulo), carpeta, filtro, &elegido);
    if (r.isEmpty()) return std::nullopt;
    return r.toStdString();
}

std::optional<std::string> InteraccionQt::fElegirArchivoGuardar(const PedidoArchivo& pedido) {
    QString elegido;
    QString filtro = fFiltroQt(pedido.filtro, pedido.indiceFiltro, &elegido);
    QString carpeta = QString::fromStdString(pedido.carpetaInicial + pedido.nombreInicial);
    QFileDialog::Options op;
    // Qt asks before overwriting unless told not to, so only the negative case sets an option.
    if (!pedido.preguntarSobrescribir) op |= QFileDialog::DontConfirmOverwrite;
    QString r = QFileDialog::getSaveFileName(fPadre(), QString::fromStdString(pedido.titulo), carpeta, filtro,
                                             &elegido, op);
    if (r.isEmpty()) return std::nullopt;
    return r.toStdString();
}

std::optional<std::int32_t> InteraccionQt::fElegirColor(std::int32_t inicial) {
    QColor c = QColorDialog::getColor(fColorQt(inicial), fPadre());
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return fColorDeQt(c);
}

std::optional<FuenteLienzo> InteraccionQt::fElegirFuente(const FuenteLienzo& inicial) {
    QFont f(QString::fromStdString(inicial.nombre));
    // A font's point size must be above zero, so a missing size starts the chooser at 8.
    f.setPointSizeF(inicial.tam > 0 ? inicial.tam : 8);
    f.setBold(inicial.negrita);
    f.setItalic(inicial.cursiva);
    f.setUnderline(inicial.subrayado);
    bool ok = false;
    QFont r = QFontDialog::getFont(&ok, f, fPadre());
    // On cancel Qt returns the initial font, so only `ok` tells a choice from a refusal.
    if (!ok) return std::nullopt;
    FuenteLienzo out;
    out.nombre = r.family().toStdString();
    out.tam = r.pointSizeF();
    out.negrita = r.bold();
    out.cursiva = r.italic();
    out.subrayado = r.underline();
    return out;
}

QPrinter& fImpresora() {
    // Built at the first call, which must come after the application object exists, and kept until
    // the program ends, so the settings chosen last through later print commands.
    static QPrinter impresora(QPrinter::HighResolution);
    return impresora;
}

bool InteraccionQt::fElegirImpresora() {
    QPrintDialog dialogo(&fImpresora(), fPadre());
    return dialogo.exec() == QDialog::Accepted;
}

}  // namespace velk
