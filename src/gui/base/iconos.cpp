#include "gui/base/iconos.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>

namespace velk {

namespace {

constexpr const char* kTemaRespaldo = "Adwaita";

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
        QIcon icono;
        for (int lado : {16, 20, 24, 32, 48}) {
            QBuffer buffer;
            buffer.setData(svg);
            buffer.open(QIODevice::ReadOnly);
            QImageReader lector(&buffer, "svg");
            lector.setScaledSize(QSize(lado, lado));
            const QImage imagen = lector.read();
            if (!imagen.isNull()) icono.addPixmap(QPixmap::fromImage(imagen));
        }
        return icono;
    }
    return {};
}

QIcon fIconoTema(const QString& nombre) { return QIcon::fromTheme(nombre); }

}  // namespace velk
