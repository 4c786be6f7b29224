#include "gui/base/iconos.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>

namespace velk {

namespace {

constexpr const char* kTemaRespaldo = "Adwaita";

// Draws an SVG as a square picture of `lado` pixels; a null image when it cannot.
QImage fDibujarSvg(const QByteArray& svg, int lado) {
    QBuffer buffer;
    buffer.setData(svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, "svg");
    // Only the SVG reader is loaded: guessing would load every image plugin first.
    lector.setAutoDetectImageFormat(false);
    lector.setScaledSize(QSize(lado, lado));
    return lector.read();
}

// One of the program's own icons: its SVG is drawn only when a picture of it is asked
// for, at the size asked, and each picture is kept for the next time.
class MotorIconoSvg final : public QIconEngine {
public:
    explicit MotorIconoSvg(QByteArray svg) : svg_(std::move(svg)) {}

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
            imagen = QPixmap::fromImage(fDibujarSvg(svg_, lado));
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
    QByteArray svg_;
    QHash<quint64, QPixmap> hechos_;
};

}  // namespace

void pPrepararIconos() {
    // The system's icon folders, which a platform without a desktop theme leaves out.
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
}

QIcon fIconoPropio(const QString& nombre) {
    for (const auto& i : gIconosIncrustados) {
        if (nombre != QLatin1String(i.nombre)) continue;
        const QByteArray svg = QByteArray::fromRawData(reinterpret_cast<const char*>(i.bytes),
                                                       static_cast<qsizetype>(*i.largo));
        // The drawing waits for the icon to be shown.
        if (!svg.contains("<svg")) return {};
        return QIcon(new MotorIconoSvg(svg));
    }
    return {};
}

QIcon fIconoTema(const QString& nombre) { return QIcon::fromTheme(nombre); }

}  // namespace velk
