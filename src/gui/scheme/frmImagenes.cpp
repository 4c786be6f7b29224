/*
 * Keeps a list of picture files in step with the core's image table and edits the position, zoom
 * and visibility of the selected one. Showing the dialog rebuilds the list from the table; adding
 * and removing entries change both. Clicking a row loads its picture and parameters, and applying
 * sends the boxes to the core. List rows count from 0 and images from 1, so the slots depend on
 * both keeping the same order. A separate function checks the files of the whole table and gathers
 * the problems in one message.
 */
#include "gui/scheme/frmImagenes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/imagenes.h"
#include "gui/base/campo_numero.h"
#include "gui/base/rotulos.h"

namespace velk {
namespace {

// `fromStdString` reads the bytes as UTF-8, the same encoding the file checks assume through
// `u8path`.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmImagen::frmImagen(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmImagen");
    setModal(true);
    frImagenes = new QGroupBox(this);
    frImagenes->setObjectName("frImagenes");
    LBimagenes = new QListWidget(frImagenes);
    LBimagenes->setObjectName("LBimagenes");
    Carchivo = new QPushButton(frImagenes);
    Carchivo->setObjectName("Carchivo");
    CBeliminarArch = new QPushButton(frImagenes);
    CBeliminarArch->setObjectName("CBeliminarArch");
    // Otherwise Enter in a coordinate box could press one of these; `CBaplicar` is left as the
    // button that Enter triggers.
    for (auto* b : {Carchivo, CBeliminarArch}) b->setAutoDefault(false);
    auto* lista = new QGridLayout(frImagenes);
    lista->addWidget(LBimagenes, 0, 0, 1, 2);
    lista->addWidget(Carchivo, 1, 0);
    lista->addWidget(CBeliminarArch, 1, 1);

    frPosicion = new QGroupBox(this);
    frPosicion->setObjectName("frPosicion");
    auto* posicion = new QGridLayout(frPosicion);
    for (int i = 0; i < 3; ++i) {
        Lposicion[i] = new QLabel(frPosicion);
        Lposicion[i]->setObjectName(fNombreItem("Lposicion", i));
        TBcoord[i] = new QLineEdit(frPosicion);
        TBcoord[i]->setObjectName(fNombreItem("TBcoord", i));
        pCampoNumero(TBcoord[i], true);
        posicion->addWidget(Lposicion[i], i, 0);
        posicion->addWidget(TBcoord[i], i, 1);
    }
    CBocultarTodas = new QCheckBox(frPosicion);
    CBocultarTodas->setObjectName("CBocultarTodas");
    posicion->addWidget(CBocultarTodas, 3, 0, 1, 2);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(73, 73);
    Image1->setFrameShape(QFrame::Box);
    // The picture is stretched to fill the square, so its proportions are not kept in this
    // preview.
    Image1->setScaledContents(true);
    CBaplicar = new QPushButton(this);
    CBaplicar->setObjectName("CBaplicar");
    CBcancelar = new QPushButton(this);
    CBcancelar->setObjectName("CBcancelar");
    CBcancelar->setAutoDefault(false);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(frPosicion);
    derecha->addWidget(Image1, 0, Qt::AlignHCenter);
    derecha->addWidget(CBaplicar);
    derecha->addWidget(CBcancelar);
    derecha->addStretch();
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(frImagenes, 1);
    todo->addLayout(derecha);
    resize(520, 300);

    // With an empty image table the show event does not fill the boxes, so the zoom needs a
    // starting value here.
    TBcoord[2]->setText("1.0");
    connect(Carchivo, &QPushButton::clicked, this, &frmImagen::Carchivo_Click);
    connect(CBeliminarArch, &QPushButton::clicked, this, &frmImagen::CBeliminarArch_Click);
    connect(CBaplicar, &QPushButton::clicked, this, &frmImagen::CBaplicar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmImagen::CBcancelar_Click);
    // `itemClicked` comes only from the mouse, so selecting a row from code while the list is
    // being filled does not load a picture or raise a message.
    connect(LBimagenes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { LBimagenes_Click(LBimagenes->row(item)); });
    connect(CBocultarTodas, &QCheckBox::clicked, this, [this] { CBaplicar->setFocus(); });
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pRotularAlMostrar(this, [this] { pNombresIdioma(); });
}

void frmImagen::pNombresIdioma() {
    pRotularControles(this, {{"Carchivo", 991},
                             {"CBeliminarArch", 992},
                             {"frPosicion", 993},
                             {"Lposicion(0)", 994},
                             {"Lposicion(1)", 995},
                             {"Lposicion(2)", 996},
                             {"CBocultarTodas", 997},
                             {"CBaplicar", 20},
                             {"CBcancelar", 19}});
    setWindowTitle(fTextoQt(990) + QStringLiteral("  "));
    frImagenes->setTitle(QStringLiteral(" ") + fTextoQt(990) + QStringLiteral(" "));
}

void frmImagen::showEvent(QShowEvent* evento) {
    // With images, the list shows the image table, full paths, and the image shown is
    // selected ("Ocultar imágen" ticked while there is none). Without, the list is as
    // empty as the table (a case closed since emptied both) and the rest stays.
    if (gNumImagenes > 0)
        pMostrarTabla();
    else
        LBimagenes->clear();
    QDialog::showEvent(evento);
}

// Fills the list in table order and selects the first image marked as shown. With marks 0, 1, 1
// for three images, image 2 is selected at row 1 and image 3 is merely listed. If none is marked,
// the boxes and `gImagenActual` keep their values and the hide box is ticked.
void frmImagen::pMostrarTabla() {
    LBimagenes->clear();
    elegida_ = 0;
    bool hallada = false;
    for (long i = 1; i <= gNumImagenes; ++i) {
        LBimagenes->addItem(q(gImagenArchivo[i]));
        if (!hallada && gImagenParam(i, kImagenMostrada) == 1) {
            hallada = true;
            gImagenActual = static_cast<std::int16_t>(i);
            gImagenRect[1] = gImagenParam(i, kImagenX);
            gImagenRect[2] = gImagenParam(i, kImagenY);
            pMostrarParametros(i);
            LBimagenes->setCurrentRow(static_cast<int>(i - 1));
            elegida_ = i;
        }
    }
    CBocultarTodas->setChecked(!hallada);
}

void frmImagen::pMostrarParametros(long k) {
    TBcoord[0]->setText(q(fFormaConSigno(gImagenParam(k, kImagenX))));
    TBcoord[1]->setText(q(fFormaConSigno(gImagenParam(k, kImagenY))));
    // A zoom of 0 is corrected in the table itself, not just in the box, so merely displaying an
    // image can change its stored zoom to 1.
    if (gImagenParam(k, kImagenZoom) == 0) gImagenParam(k, kImagenZoom) = 1;
    TBcoord[2]->setText(q(fFormaFija(gImagenParam(k, kImagenZoom), 2)));
}

void frmImagen::Carchivo_Click() {
    // At the limit the command ends without a message, before a file is asked for.
    if (LBimagenes->count() >= kMaxImagenes) return;
    PedidoArchivo pedido;
    pedido.titulo = fTexto(1722);
    pedido.carpetaInicial = gCarpetaCaso;
    // Only the kinds of picture this platform loads are offered.
    const QList<QByteArray> formatos = QImageReader::supportedImageFormats();
    // Each kind adds a description and a pattern, both closed by a bar. If only "jpg" is
    // supported, the filter starts "Imágenes JPEG (*.jpg)|*.jpg|" and the entry for all files
    // follows.
    for (const auto& [nombre, extension] : {std::pair{"JPEG", "jpg"}, std::pair{"GIF", "gif"},
                                            std::pair{"TIFF", "tif"}, std::pair{"BMP", "bmp"}})
        if (formatos.contains(extension))
            pedido.filtro += std::string("Imágenes ") + nombre + " (*." + extension + ")|*." + extension + "|";
    pedido.filtro += "Imágenes en cualquier formato (*.*)|*.*";
    const auto ruta = fInteraccion().fElegirArchivoAbrir(pedido);
    if (!ruta || ruta->empty()) return;
    // A file that is no picture the platform can load is named and ends the command
    // without an entry.
    const QImage imagen(q(*ruta));
    if (imagen.isNull()) {
        fMensaje(fTexto(1415) + *ruta, Botones::Aceptar, Icono::Critico, fTexto(1350));
        return;
    }
    // The height goes before the width. A result of 0 means no image was added, so no row is added
    // either and list and table stay equal in length.
    const std::int16_t k = fAgregarImagen(*ruta, imagen.height(), imagen.width());
    if (k == 0) return;
    if (fBarraImagen(*ruta) != std::string::npos) TBcoord[2]->setText("1.00");
    LBimagenes->addItem(q(fEntradaImagen(*ruta)));
}

void frmImagen::CBeliminarArch_Click() {
    // Only a selected entry is removed (a ctrl-click can leave the current entry
    // unselected).
    const int fila = LBimagenes->currentRow();
    // The row is tested first because `currentItem()` is null when there is no current row.
    if (fila < 0 || !LBimagenes->currentItem()->isSelected()) return;
    // `takeItem` hands the item over to the caller, which must delete it. Qt may then move the
    // current row, so the index saved in `fila` is used for the table: row 2 removes image 3.
    delete LBimagenes->takeItem(fila);
    pEliminarImagen(fila + 1);
    Image1->clear();
    elegida_ = 0;
    emit esquemaCambiado();
}

void frmImagen::CBaplicar_Click() {
    // All three boxes are checked before anything is applied, so one bad number leaves the image
    // as it was.
    for (QLineEdit* caja : TBcoord)
        if (!fRevisarCampoNumero(caja)) return;
    // The selected row becomes an image index, row 0 giving 1. Zero stands for no selection, and
    // the call is still made so that the state of the hide box reaches the core.
    const long s =
        LBimagenes->currentRow() >= 0 && LBimagenes->currentItem()->isSelected() ? LBimagenes->currentRow() + 1 : 0;
    const double x = fValorCampoNumero(TBcoord[0]);
    const double y = fValorCampoNumero(TBcoord[1]);
    const double z = fValorCampoNumero(TBcoord[2]);
    fAplicarImagen(s, x, y, z, CBocultarTodas->isChecked());
    emit esquemaCambiado();
}

// Shows the clicked image, with three outcomes. A readable file updates picture, position and
// boxes. An unreadable one gives a message and returns early. A missing one gives a message, keeps
// the picture and boxes, and still updates the hide box.
void frmImagen::LBimagenes_Click(int fila) {
    const long k = fila + 1;
    if (k < 1 || k > gNumImagenes) return;
    elegida_ = k;
    const std::string& ruta = gImagenArchivo[k];
    std::error_code error;
    // The `error_code` form reports a failed lookup as false instead of throwing, so an
    // unreachable path is handled like a missing file.
    const bool existe = !ruta.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(ruta), error);
    if (existe) {
        // A file that is there but cannot be read as a picture is named, and the
        // dialog stays as it was.
        const QImage imagen(q(ruta));
        if (imagen.isNull()) {
            fMensaje(fTexto(1415) + ruta, Botones::Aceptar, Icono::Critico, fTexto(1350));
            return;
        }
        Image1->setPixmap(QPixmap::fromImage(imagen));
        gImagenRect[1] = gImagenParam(k, kImagenX);
        gImagenRect[2] = gImagenParam(k, kImagenY);
        pMostrarParametros(k);
    } else {
        fMensaje(fTexto(1500), Botones::Aceptar, Icono::Informacion, fTexto(1350));
    }
    CBocultarTodas->setChecked(gImagenParam(k, kImagenMostrada) != 1);
}

void frmImagen::CBcancelar_Click() { hide(); }

// Checks the table without changing it and shows at most one message. Empty paths are skipped, and
// the loop also stops at the end of the path array.
void pAvisarImagenesQueNoCargan() {
    std::string faltan;
    for (long i = 1; i <= gNumImagenes && i <= gImagenArchivo.ultimo(); ++i) {
        const std::string& ruta = gImagenArchivo[i];
        if (ruta.empty()) continue;
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::u8path(ruta), error))
            faltan += "\n" + fTexto(1500) + "\n" + ruta;
        else if (!QImageReader(q(ruta)).canRead())
            faltan += "\n" + fTexto(1415) + ruta;
    }
    // Every entry begins with a line break, so the first character is dropped to avoid a blank
    // line at the top.
    if (!faltan.empty()) fMensaje(faltan.substr(1), Botones::Aceptar, Icono::Informacion, fTexto(1350));
}

frmImagen& fFrmImagen(QWidget* padre) {
    static QPointer<frmImagen> dialogo;
    // Built on first use and again if its parent has destroyed it; otherwise the same dialog is
    // returned and `padre` is ignored.
    if (!dialogo) dialogo = new frmImagen(padre);
    return *dialogo;
}

}  // namespace velk
