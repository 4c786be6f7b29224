#include "gui/base/iconos.h"

#include "core/base/cache_iconos.h"
#include "core/base/indice_tema.h"
#include "gui/base/dibujo_svg.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <climits>
#include <cstring>
#include <memory>
#include <cmath>
#include <string_view>
#include <vector>

namespace velk {

namespace {

constexpr const char* kTemaRespaldo = "Adwaita";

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

// --- Icons of the icon theme ----------------------------------------------------------
// The theme's own lookup (Qt's, after the freedesktop icon theme rules) picks the file;
// this only reads, before Qt does, the PNG files it may pick for a size into the pixmap
// cache under the key Qt looks it up by, so that Qt finds it read. Should the guess
// miss, Qt reads the file itself: the picture is Qt's in every case.

struct CarpetaTema {
    QString ruta;
    enum Tipo { Fija, Escalable, Umbral } tipo = Umbral;
    int tam = 0, escala = 1, minimo = 0, maximo = 0, umbral = 2;
};

// The GTK icon cache of a theme folder, as Qt takes it: only when it is newer than the
// theme folder and every folder it lists.
class CacheGtk {
public:
    explicit CacheGtk(const QString& carpeta) : cache_(std::string()) {
        const QFileInfo info(carpeta + QStringLiteral("/icon-theme.cache"));
        if (!info.exists() || info.lastModified() < QFileInfo(carpeta).lastModified()) return;
        QFile archivo(info.absoluteFilePath());
        if (!archivo.open(QIODevice::ReadOnly)) return;
        // Read straight into the text the cache keeps (a large file, not copied twice).
        std::string bytes(static_cast<std::size_t>(std::max<qint64>(archivo.size(), 0)), '\0');
        const qint64 leidos = archivo.read(bytes.data(), static_cast<qint64>(bytes.size()));
        if (leidos < 0) return;
        bytes.resize(static_cast<std::size_t>(leidos));
        cache_ = CacheIconos(std::move(bytes));
        valida_ = cache_.fValida();
        for (const std::string& c : cache_.fCarpetas())
            if (info.lastModified() < QFileInfo(carpeta + u'/' + QString::fromStdString(c)).lastModified())
                valida_ = false;
        valida_ = valida_ && cache_.fValida();
    }
    bool fValida() const { return valida_ && cache_.fValida(); }
    // The folders (relative to the theme folder) that hold the name.
    QStringList fCarpetas(const QString& nombre) {
        QStringList r;
        for (const std::string& c : cache_.fCarpetasDe(nombre.toStdString())) r << QString::fromStdString(c);
        return r;
    }

private:
    CacheIconos cache_;
    bool valida_ = false;
};

struct Tema {
    QStringList contenidos;  // the theme's folder under each search path
    QList<std::shared_ptr<CacheGtk>> caches;  // one per folder
    QList<CarpetaTema> carpetas;
    QStringList padres;
    bool valido = false;
};

// The sections of a theme's "index.theme" with the keys the guess below uses (read
// by the core's reader; only the guess of the files to read beforehand depends on
// it: Qt reads the file itself for its lookup).
std::vector<SeccionIndiceTema> fLeerIndiceTema(const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray todo = f.readAll();
    return velk::fLeerIndiceTema(std::string_view(todo.constData(), static_cast<std::size_t>(todo.size())),
                                 {"Size", "Type", "Threshold", "MinSize", "MaxSize", "Scale", "Inherits"});
}

// A key's value as text (empty when the section does not give it).
QString fTextoClave(const SeccionIndiceTema& seccion, std::string_view clave) {
    const std::string* valor = seccion.fValor(clave);
    return valor ? QString::fromStdString(*valor) : QString();
}

Tema fLeerTema(const QString& nombre) {
    Tema t;
    QString indice;
    for (const QString& raiz : QIcon::themeSearchPaths()) {
        const QString carpeta = QDir(raiz).path() + u'/' + nombre;
        if (QFileInfo(carpeta).isDir()) {
            t.contenidos << carpeta;
            t.caches << std::make_shared<CacheGtk>(carpeta);
        }
        if (indice.isEmpty() && QFileInfo::exists(carpeta + QStringLiteral("/index.theme")))
            indice = carpeta + QStringLiteral("/index.theme");
    }
    if (indice.isEmpty()) return t;
    t.valido = true;
    // The sections as the reader gives them, with no table of keys made for each
    // (hicolor has hundreds of folders).
    const std::vector<SeccionIndiceTema> secciones = fLeerIndiceTema(indice);
    for (const SeccionIndiceTema& seccion : secciones) {
        const int tam = fTextoClave(seccion, "Size").toInt();
        if (tam == 0) continue;
        auto entero = [&seccion](std::string_view clave, int porDefecto) {
            const std::string* valor = seccion.fValor(clave);
            return valor ? QString::fromStdString(*valor).toInt() : porDefecto;
        };
        CarpetaTema c;
        c.ruta = QString::fromStdString(seccion.nombre);
        c.tam = tam;
        const QString tipo = fTextoClave(seccion, "Type");
        c.tipo = tipo == QLatin1String("Fixed")      ? CarpetaTema::Fija
                 : tipo == QLatin1String("Scalable") ? CarpetaTema::Escalable
                                                     : CarpetaTema::Umbral;
        c.umbral = entero("Threshold", 2);
        c.minimo = entero("MinSize", tam);
        c.maximo = entero("MaxSize", tam);
        c.escala = entero("Scale", 1);
        t.carpetas << c;
    }
    for (const SeccionIndiceTema& seccion : secciones) {
        if (seccion.nombre != "Icon Theme") continue;
        for (const QString& padre : fTextoClave(seccion, "Inherits").split(u','))
            if (!padre.trimmed().isEmpty()) t.padres << padre.trimmed();
    }
    return t;
}

const Tema& fTema(const QString& nombre) {
    static QHash<QString, Tema> temas;
    auto i = temas.find(nombre);
    if (i == temas.end()) i = temas.insert(nombre, fLeerTema(nombre));
    return *i;
}

struct EntradaTema {
    CarpetaTema carpeta;
    QString archivo;
    bool png = false;
};

// The files of an icon in the first theme of the chain (the theme, what it inherits,
// the fallback theme, "hicolor") that has it.
QList<EntradaTema> fEntradas(const QString& tema, const QString& icono, QSet<QString>& vistos) {
    QList<EntradaTema> r;
    vistos.insert(tema);
    const Tema* t = &fTema(tema);
    if (!t->valido) t = &fTema(QIcon::fallbackThemeName());
    for (qsizetype i = 0; i < t->contenidos.size(); ++i) {
        const QString& contenido = t->contenidos[i];
        QList<CarpetaTema> carpetas = t->carpetas;
        if (t->caches[i]->fValida()) {
            carpetas.clear();
            for (const QString& ruta : t->caches[i]->fCarpetas(icono))
                for (const CarpetaTema& c : t->carpetas)
                    if (c.ruta == ruta) {
                        carpetas << c;
                        break;
                    }
        }
        for (const CarpetaTema& c : carpetas) {
            const QString base = contenido + u'/' + c.ruta + u'/' + icono;
            if (QFileInfo::exists(base + QStringLiteral(".png")))
                r.prepend({c, base + QStringLiteral(".png"), true});
            else if (QFileInfo::exists(base + QStringLiteral(".svg")))
                r.append({c, base + QStringLiteral(".svg"), false});
        }
    }
    if (!r.isEmpty()) return r;
    QStringList padres = t->padres;
    if (!QIcon::fallbackThemeName().isEmpty()) padres << QIcon::fallbackThemeName();
    padres.removeAll(QStringLiteral("hicolor"));
    padres << QStringLiteral("hicolor");
    for (const QString& p : padres) {
        if (vistos.contains(p)) continue;
        r = fEntradas(p, icono, vistos);
        if (!r.isEmpty()) break;
    }
    return r;
}

bool fCarpetaDelTamano(const CarpetaTema& c, int tam, int escala) {
    if (c.escala != escala) return false;
    switch (c.tipo) {
        case CarpetaTema::Fija: return c.tam == tam;
        case CarpetaTema::Escalable: return tam <= c.maximo && tam >= c.minimo;
        case CarpetaTema::Umbral: return tam >= c.tam - c.umbral && tam <= c.tam + c.umbral;
    }
    return false;
}

int fDistancia(const CarpetaTema& c, int tam, int escala) {
    const int pedido = tam * escala;
    switch (c.tipo) {
        case CarpetaTema::Fija: return std::abs(c.tam * c.escala - pedido);
        case CarpetaTema::Escalable:
            if (pedido < c.minimo * c.escala) return c.minimo * c.escala - pedido;
            if (pedido > c.maximo * c.escala) return pedido - c.maximo * c.escala;
            return 0;
        case CarpetaTema::Umbral:
            if (pedido < (c.tam - c.umbral) * c.escala) return c.minimo * c.escala - pedido;
            if (pedido > (c.tam + c.umbral) * c.escala) return pedido - c.maximo * c.escala;
            return 0;
    }
    return INT_MAX;
}

// Qt's pixmap cache key of a picture file (QPixmap::load): the absolute name, then the
// modification time, the size and the pixmap type, each as the hex digits of its bytes.
template <typename T>
void pHex(QString& s, T valor) {
    static constexpr char16_t kDigitos[] = u"0123456789abcdef";
    const auto* c = reinterpret_cast<const unsigned char*>(&valor);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        s += QChar(kDigitos[c[i] & 0xf]);
        s += QChar(kDigitos[(c[i] & 0xf0) >> 4]);
    }
}

void pLeerParaQt(const QString& archivo) {
    const QFileInfo info(archivo);
    QString clave = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
    pHex(clave, static_cast<uint>(info.lastModified().toSecsSinceEpoch()));
    pHex(clave, static_cast<quint64>(info.size()));
    pHex(clave, static_cast<uint>(0));  // a pixmap, not a bitmap
    QPixmap hecho;
    if (QPixmapCache::find(clave, &hecho)) return;
    const QImage imagen = fLeerPng(archivo);
    if (!imagen.isNull()) QPixmapCache::insert(clave, QPixmap::fromImage(imagen));
}

// A theme icon as Qt gives it, with the PNG files it may show at a size read first.
class MotorTema final : public QIconEngine {
public:
    explicit MotorTema(const QString& nombre) : nombre_(nombre), qt_(QIcon::fromTheme(nombre)) {}

    QIconEngine* clone() const override { return new MotorTema(*this); }
    QString key() const override { return QStringLiteral("velk-tema"); }
    bool isNull() override { return qt_.isNull(); }
    QString iconName() override { return qt_.name(); }
    QSize actualSize(const QSize& tam, QIcon::Mode modo, QIcon::State estado) override {
        return qt_.actualSize(tam, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
        return qt_.availableSizes(modo, estado);
    }
    QPixmap pixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado) override {
        pPreparar(tam, 1);
        return qt_.pixmap(tam, 1.0, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado, qreal escala) override {
        pPreparar(tam / std::max(1, static_cast<int>(std::ceil(escala))), static_cast<int>(std::ceil(escala)));
        return qt_.pixmap(tam / escala, escala, modo, estado);
    }
    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override {
        const qreal escala = pintor->device() != nullptr ? pintor->device()->devicePixelRatio() : 1.0;
        pPreparar(rect.size() * escala, 1);
        qt_.paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }

private:
    // Reads the PNG files that Qt's lookup may take for this size: the files of the
    // folders of that size, or else those nearest to it.
    void pPreparar(const QSize& tam, int escala) {
        const int lado = std::min(tam.width(), tam.height());
        const quint64 clave = (static_cast<quint64>(lado) << 8) | static_cast<quint64>(escala);
        if (hechos_.contains(clave)) return;
        hechos_.insert(clave);
        if (!entradasLeidas_) {
            QSet<QString> vistos;
            if (!QIcon::themeName().isEmpty()) entradas_ = fEntradas(QIcon::themeName(), nombre_, vistos);
            entradasLeidas_ = true;
        }
        QList<const EntradaTema*> elegidas;
        for (const EntradaTema& e : entradas_)
            if (fCarpetaDelTamano(e.carpeta, lado, escala)) elegidas << &e;
        if (elegidas.isEmpty()) {
            int menor = INT_MAX;
            for (const EntradaTema& e : entradas_) menor = std::min(menor, fDistancia(e.carpeta, lado, escala));
            for (const EntradaTema& e : entradas_)
                if (fDistancia(e.carpeta, lado, escala) == menor) elegidas << &e;
        }
        for (const EntradaTema* e : elegidas)
            if (e->png) pLeerParaQt(e->archivo);
    }

    QString nombre_;
    QIcon qt_;
    QList<EntradaTema> entradas_;
    bool entradasLeidas_ = false;
    QSet<quint64> hechos_;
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

QIcon fIconoTema(const QString& nombre) { return QIcon(new MotorTema(nombre)); }

}  // namespace velk
