#include "gui/base/iconos.h"

#include "gui/base/dibujo_svg.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <vector>

// The theme's pictures built into the library (resource "iconos_tema"), registered
// on first use: a static library's resources are not registered by themselves.
static void pRegistrarIconosTema() { Q_INIT_RESOURCE(iconos_tema); }

namespace velk {

namespace {

constexpr const char* kTemaRespaldo = "Adwaita";
// The sizes of the theme's pictures built into the program (src/gui/CMakeLists.txt).
constexpr const char* kLadosTema[] = {"24", "48"};

// The build's drawing of an own icon at `lado` pixels; a null image when there is none.
QImage fDibujado(const QByteArray& nombre, int lado) {
    for (const IconoDibujado* d = gIconosDibujados; d->nombre != nullptr; ++d)
        if (d->lado == lado && nombre == d->nombre)
            return QImage(d->pixeles, lado, lado, lado * 4, static_cast<QImage::Format>(d->formato));
    return {};
}

// One of the program's own icons: the build's drawing at the size asked, or else its
// SVG drawn only when a picture of it is asked for, at the size asked; each picture is
// kept for the next time.
class MotorIconoSvg final : public QIconEngine {
public:
    MotorIconoSvg(QByteArray nombre, QByteArray svg) : nombre_(std::move(nombre)), svg_(std::move(svg)) {}

    QIconEngine* clone() const override { return new MotorIconoSvg(*this); }
    QString key() const override { return QStringLiteral("velk-svg"); }
    bool isNull() override { return svg_.isEmpty(); }

    QSize actualSize(const QSize& tam, QIcon::Mode, QIcon::State) override {
        const int lado = std::min(tam.width(), tam.height());
        return lado > 0 ? QSize(lado, lado) : QSize();
    }
    // The sizes a platform may ask for all at once (a window icon): nothing is drawn
    // until it does.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    QPixmap pixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado) override {
        return scaledPixmap(tam, modo, estado, 1.0);
    }
    QPixmap scaledPixmap(const QSize& tam, QIcon::Mode modo, QIcon::State, qreal escala) override {
        const int lado = qRound(std::min(tam.width(), tam.height()) * escala);
        if (lado <= 0) return {};
        const quint64 clave = (static_cast<quint64>(lado) << 8) | static_cast<quint64>(modo);
        if (auto i = hechos_.constFind(clave); i != hechos_.cend()) return *i;
        QPixmap imagen;
        if (modo == QIcon::Normal || modo == QIcon::Active || QApplication::style() == nullptr) {
            const QImage dibujado = fDibujado(nombre_, lado);
            imagen = QPixmap::fromImage(dibujado.isNull() ? fDibujarSvg(svg_, lado) : dibujado);
        } else {
            // Disabled and selected pictures come from the normal one, as the style makes them.
            const QPixmap normal = scaledPixmap(tam, QIcon::Normal, QIcon::Off, escala);
            QStyleOption opcion;
            opcion.palette = QApplication::palette();
            imagen = QApplication::style()->generatedIconPixmap(modo, normal, &opcion);
        }
        imagen.setDevicePixelRatio(escala);
        hechos_.insert(clave, imagen);
        return imagen;
    }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override {
        const qreal escala = pintor->device() != nullptr ? pintor->device()->devicePixelRatioF() : 1.0;
        const QPixmap imagen = scaledPixmap(rect.size(), modo, estado, escala);
        const QSize visto = imagen.size() / imagen.devicePixelRatio();
        pintor->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - visto.width()) / 2,
                                                        (rect.height() - visto.height()) / 2),
                                 visto),
                           imagen);
    }

private:
    QByteArray nombre_;
    QByteArray svg_;
    QHash<quint64, QPixmap> hechos_;
};

// Every picture read at start-up names its format and turns format guessing off: a
// guessed read (what Qt does for a file of its own) loads every image plugin first.
QImage fLeerPng(const QString& archivo) {
    QImageReader lector(archivo, "png");
    lector.setAutoDetectImageFormat(false);
    return lector.read();
}

// --- Qt's own pictures of the style (the tool bar and menu bar extension buttons, the
// maximise button of a window inside the main window) -------------------------------

// The pictures Qt's common style builds these icons from, named by their width, for
// left to right and for right to left.
struct PixmapEstandar {
    QStyle::StandardPixmap cual;
    const char* archivos;
    const char* archivosDerIzq;
    QList<QSize> tamanos;
};

const std::vector<PixmapEstandar>& fPixmapsEstandar() {
    static const std::vector<PixmapEstandar> tabla = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h-%1.png", "toolbar-ext-h-rtl-%1.png",
         {QSize(8, 5), QSize(16, 10), QSize(32, 20)}},
        {QStyle::SP_ToolBarVerticalExtensionButton, "toolbar-ext-v-%1.png", "toolbar-ext-v-%1.png",
         {QSize(5, 8), QSize(10, 16), QSize(20, 32)}},
        {QStyle::SP_TitleBarMaxButton, "titlebar-max-%1.png", "titlebar-max-%1.png",
         {QSize(16, 16), QSize(32, 32), QSize(48, 48)}},
    };
    return tabla;
}

// The style of the platform with these icons read as above. Only the Fusion style is
// covered: it takes them from the common style's pictures; any other style answers for
// its own icons.
class EstiloIconos final : public QProxyStyle {
public:
    explicit EstiloIconos(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap cual, const QStyleOption* opcion, const QWidget* widget) const override {
        if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
            for (const PixmapEstandar& p : fPixmapsEstandar()) {
                if (p.cual != cual) continue;
                const bool derIzq = opcion != nullptr ? opcion->direction == Qt::RightToLeft
                                                      : QGuiApplication::isRightToLeft();
                // Each icon is read once and shared by every widget that asks for it.
                const int clave = static_cast<int>(cual) * 2 + (derIzq ? 1 : 0);
                if (auto i = hechos_.constFind(clave); i != hechos_.cend()) return *i;
                QIcon icono;
                for (const QSize& t : p.tamanos) {
                    const QString archivo =
                        QStringLiteral(":/qt-project.org/styles/commonstyle/images/") +
                        QString::fromLatin1(derIzq ? p.archivosDerIzq : p.archivos).arg(t.width());
                    // A Qt without this picture makes the icon its own way.
                    const QImage imagen = QFile::exists(archivo) ? fLeerPng(archivo) : QImage();
                    if (imagen.size() != t) return QProxyStyle::standardIcon(cual, opcion, widget);
                    icono.addPixmap(QPixmap::fromImage(imagen));
                }
                hechos_.insert(clave, icono);
                return icono;
            }
        }
        return QProxyStyle::standardIcon(cual, opcion, widget);
    }

private:
    mutable QHash<int, QIcon> hechos_;
};

}  // namespace

void pPrepararIconos() {
    // The icon theme of Qt's own icons (the message boxes', the folder buttons'): the
    // system's icon folders, which a platform without a desktop theme leaves out.
    QStringList rutas = QIcon::themeSearchPaths();
    for (const QString& carpeta :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory))
        if (!rutas.contains(carpeta)) rutas << carpeta;
    QIcon::setThemeSearchPaths(rutas);
    QIcon::setFallbackThemeName(QString::fromLatin1(kTemaRespaldo));
    // Without a desktop theme (or with the bare "hicolor") the fallback is the theme.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(kTemaRespaldo));
    const QIcon propio = fIconoPropio(QStringLiteral("velk"));
    if (!propio.isNull()) QApplication::setWindowIcon(propio);
    // The platform's style, with its extension and maximise pictures read without
    // loading every image plugin.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
        dynamic_cast<EstiloIconos*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new EstiloIconos(QApplication::style()));
}

QIcon fIconoPropio(const QString& nombre) {
    for (const auto& i : gIconosIncrustados) {
        if (nombre != QLatin1String(i.nombre)) continue;
        const QByteArray svg = QByteArray::fromRawData(reinterpret_cast<const char*>(i.bytes),
                                                       static_cast<qsizetype>(*i.largo));
        // The drawing waits for the icon to be shown.
        if (!svg.contains("<svg")) return {};
        return QIcon(new MotorIconoSvg(QByteArray(i.nombre), svg));
    }
    return {};
}

QIcon fIconoTema(const QString& nombre) {
    // Each picture is read once, for every action that shows it.
    static QHash<QString, std::vector<QImage>> leidos;
    static const bool registrados = (pRegistrarIconosTema(), true);
    (void)registrados;
    auto i = leidos.find(nombre);
    if (i == leidos.end()) {
        std::vector<QImage> imagenes;
        for (const char* lado : kLadosTema) {
            const QString archivo = QStringLiteral(":/iconos-tema/%1/%2.png").arg(QLatin1String(lado), nombre);
            if (QFile::exists(archivo)) imagenes.push_back(fLeerPng(archivo));
        }
        i = leidos.insert(nombre, std::move(imagenes));
    }
    QIcon icono;
    for (const QImage& imagen : *i) icono.addPixmap(QPixmap::fromImage(imagen));
    return icono;
}

}  // namespace velk
