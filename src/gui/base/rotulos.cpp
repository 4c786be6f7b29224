#include "gui/base/rotulos.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>

#include <array>
#include <optional>

#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/periodos.h"

namespace velk {

namespace {

const char* const kIdiomaRotulado = "velkIdiomaRotulado";
const char* const kIdiomaMarcado = "velkIdiomaMarcado";

// Every language menu that exists, so that the scheme window's menu and the
// drawing-section reader mark the language on all of them.
QList<QPointer<QMenu>>& fMenusIdioma() {
    static QList<QPointer<QMenu>> menus;
    return menus;
}

class FiltroRotulos : public QObject {
public:
    FiltroRotulos(QWidget* ventana, std::function<void()> rotular)
        : QObject(ventana), ventana_(ventana), rotular_(std::move(rotular)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == ventana_ && (evento->type() == QEvent::Show || evento->type() == QEvent::WindowActivate) &&
            fDebeRotular(ventana_)) {
            rotular_();
            pAnotarRotulada(ventana_);
        }
        return false;
    }

private:
    QWidget* ventana_;
    std::function<void()> rotular_;
};

}  // namespace

QString fNombreItem(const QString& nombre, int indice) { return QStringLiteral("%1(%2)").arg(nombre).arg(indice); }

QLocale fLocalIdioma() {
    QLocale local;
    switch (gIdioma) {
        case 2: local = QLocale(QLocale::English, QLocale::UnitedStates); break;
        case 3: local = QLocale(QLocale::Portuguese, QLocale::Brazil); break;
        default: local = QLocale(QLocale::Spanish, QLocale::Spain); break;
    }
    // A grouped "1.238,2" is a text the rule refuses where the comma is the decimal point.
    if (fComaDecimal()) local.setNumberOptions(local.numberOptions() | QLocale::OmitGroupSeparator);
    return local;
}

QString fTextoQt(int n) {
    const int id = gIdioma * 10000 + n;
    if (!fHayTexto(id)) throw ErrorRotulo("the text table has no text " + std::to_string(n));
    return QString::fromStdString(fTextoId(id));
}

QString fSinMarcador(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'&') {
            if (i + 1 < texto.size() && texto[i + 1] == u'&') r += u'&';
            ++i;
            if (i < texto.size() && texto[i] != u'&') r += texto[i];
            continue;
        }
        r += texto[i];
    }
    return r;
}

namespace {

// The controls a captions table names, found in one walk of the window: the children
// of an object come before their own children, in their order, as `findChild`
// searches, so the first control met with a name is the one `findChild` answers.
class TablaControles {
public:
    TablaControles(QObject* ventana, std::span<const RotuloControl> tabla) {
        controles_.reserve(static_cast<qsizetype>(tabla.size()));
        for (const auto& fila : tabla)
            if (fila.control != ventana->objectName()) controles_.insert(fila.control, nullptr);
        faltan_ = controles_.size();
        pRecorrer(ventana);
    }

    // The control of that name (null when the window has none).
    QObject* fBuscar(const QString& nombre) const { return controles_.value(nombre, nullptr); }

private:
    void pRecorrer(QObject* padre) {
        const QObjectList& hijos = padre->children();
        for (QObject* hijo : hijos) {
            if (faltan_ == 0) return;
            auto it = controles_.find(hijo->objectName());
            if (it != controles_.end() && *it == nullptr) {
                *it = hijo;
                --faltan_;
            }
        }
        for (QObject* hijo : hijos) {
            if (faltan_ == 0) return;
            pRecorrer(hijo);
        }
    }

    QHash<QString, QObject*> controles_;
    qsizetype faltan_ = 0;
};

void pFaltaControl(QObject* ventana, const QString& nombre) {
    throw ErrorRotulo("window " + ventana->objectName().toStdString() + " has no control " + nombre.toStdString());
}

}  // namespace

QObject* fControl(QObject* ventana, const QString& nombre) {
    if (ventana == nullptr) throw ErrorRotulo("captions without a window");
    if (ventana->objectName() == nombre) return ventana;
    QObject* control = ventana->findChild<QObject*>(nombre);
    if (control == nullptr) pFaltaControl(ventana, nombre);
    return control;
}

void pFijarTexto(QObject* control, const QString& texto) {
    if (auto* accion = qobject_cast<QAction*>(control)) {
        accion->setText(texto);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(texto);
    } else if (auto* marco = qobject_cast<QGroupBox*>(control)) {
        marco->setTitle(texto);
    } else if (auto* boton = qobject_cast<QAbstractButton*>(control)) {
        boton->setText(texto);
    } else if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
        etiqueta->setText(texto);
    } else if (auto* campo = qobject_cast<QLineEdit*>(control)) {
        campo->setText(texto);
    } else if (auto* ventana = qobject_cast<QWidget*>(control); ventana != nullptr && ventana->isWindow()) {
        ventana->setWindowTitle(texto);
    } else {
        throw ErrorRotulo("control " + control->objectName().toStdString() + " takes no caption");
    }
}

void pFijarAyuda(QObject* control, const QString& conMarcador) {
    const QString texto = fSinMarcador(conMarcador);
    if (auto* accion = qobject_cast<QAction*>(control)) {
        accion->setToolTip(texto);
    } else if (auto* widget = qobject_cast<QWidget*>(control)) {
        widget->setToolTip(texto);
    } else {
        throw ErrorRotulo("control " + control->objectName().toStdString() + " takes no tool tip");
    }
}

void pRotularControles(QObject* ventana, std::initializer_list<RotuloControl> tabla) {
    pRotularControles(ventana, std::span<const RotuloControl>(tabla.begin(), tabla.size()));
}

namespace {

// Whether a caption holds a keyboard marker ("&" before a character other than "&").
bool fTieneMarcador(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != u'&') continue;
        if (texto[i + 1] != u'&') return true;
        ++i;
    }
    return false;
}

// The field beside a label in its layout: the next cell of its grid row, the field of
// its form row or the next widget of its box.
QWidget* fCampoVecino(QLabel* etiqueta) {
    QWidget* padre = etiqueta->parentWidget();
    if (padre == nullptr || padre->layout() == nullptr) return nullptr;
    QLayout* l = padre->layout();
    const int i = l->indexOf(etiqueta);
    if (i < 0) return nullptr;
    QWidget* campo = nullptr;
    if (auto* grilla = qobject_cast<QGridLayout*>(l)) {
        int fila = 0, columna = 0, filas = 0, columnas = 0;
        grilla->getItemPosition(i, &fila, &columna, &filas, &columnas);
        if (QLayoutItem* item = grilla->itemAtPosition(fila, columna + columnas)) campo = item->widget();
    } else if (auto* forma = qobject_cast<QFormLayout*>(l)) {
        int fila = 0;
        QFormLayout::ItemRole rol{};
        forma->getWidgetPosition(etiqueta, &fila, &rol);
        if (QLayoutItem* item = forma->itemAt(fila, QFormLayout::FieldRole)) campo = item->widget();
    } else if (QLayoutItem* item = l->itemAt(i + 1)) {
        campo = item->widget();
    }
    return campo != nullptr && campo->focusPolicy() != Qt::NoFocus ? campo : nullptr;
}

}  // namespace

void pEnlazarEtiquetas(QWidget* ventana) {
    if (ventana == nullptr) return;
    for (QLabel* etiqueta : ventana->findChildren<QLabel*>()) {
        if (etiqueta->buddy() != nullptr || !fTieneMarcador(etiqueta->text())) continue;
        if (QWidget* campo = fCampoVecino(etiqueta)) etiqueta->setBuddy(campo);
    }
}

void pRotularControles(QObject* ventana, std::span<const RotuloControl> tabla) {
    if (ventana == nullptr) throw ErrorRotulo("captions without a window");
    // The controls are found once for the whole table, not searched caption by caption.
    const TablaControles controles(ventana, tabla);
    for (const auto& fila : tabla) {
        QObject* control = fila.control == ventana->objectName() ? ventana : controles.fBuscar(fila.control);
        if (control == nullptr) pFaltaControl(ventana, fila.control);
        QString texto = fTextoQt(fila.texto);
        switch (fila.como) {
        case Rotulo::Texto: pFijarTexto(control, texto); break;
        case Rotulo::SinMarcador: pFijarTexto(control, QString::fromStdString(fSinPrimerCaracter(texto.toStdString()))); break;
        case Rotulo::Ayuda: pFijarAyuda(control, texto); break;
        }
    }
    // A label with a marker becomes the buddy of its field, so the marker is its shortcut.
    pEnlazarEtiquetas(qobject_cast<QWidget*>(ventana));
}

int fIdiomaRotulado(const QWidget* ventana) {
    QVariant valor = ventana->property(kIdiomaRotulado);
    return valor.isValid() ? valor.toInt() : 1;
}

void pAnotarRotulada(QWidget* ventana) {
    ventana->setProperty(kIdiomaRotulado, static_cast<int>(gIdioma));
    pUsarTraduccionesQt(gIdioma);
}

void pUsarTraduccionesQt(int idioma) {
    static int cargado = 2;  // Qt speaks English by itself
    static QTranslator* traductor = nullptr;
    if (idioma == cargado || QCoreApplication::instance() == nullptr) return;
    cargado = idioma;
    if (traductor != nullptr) {
        QCoreApplication::removeTranslator(traductor);
        delete traductor;
        traductor = nullptr;
    }
    const char* nombre = idioma == 1 ? "qtbase_es" : idioma == 3 ? "qtbase_pt_BR" : nullptr;
    if (nombre == nullptr) return;
    auto* nuevo = new QTranslator(QCoreApplication::instance());
    if (!nuevo->load(QString::fromLatin1(nombre), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete nuevo;  // without the translations Qt's own texts stay in English
        return;
    }
    QCoreApplication::installTranslator(nuevo);
    traductor = nuevo;
}

bool fDebeRotular(const QWidget* ventana) {
    return gIdioma != gIdiomaAplicado || fIdiomaRotulado(ventana) != gIdioma;
}

void pRotularAlMostrar(QWidget* ventana, std::function<void()> rotular) {
    ventana->installEventFilter(new FiltroRotulos(ventana, std::move(rotular)));
}

// ---- Language menus ------------------------------------------------------------

QMenu* fCrearMenuIdiomas(QWidget* padre, std::function<void(int)> alElegir) {
    static const std::array<const char*, 5> kIdiomas = {"&castellano", "&english", "&português", "&italiano",
                                                         "&français"};
    auto* menu = new QMenu(padre);
    menu->setObjectName(QStringLiteral("mnuHerrIdiomas"));
    menu->setTitle(fTextoQt(156));
    for (int i = 1; i <= 5; ++i) {
        auto* item = new QAction(QString::fromUtf8(kIdiomas[static_cast<std::size_t>(i - 1)]), menu);
        item->setObjectName(fNombreItem(QStringLiteral("mnuHerrIdioma"), i));
        item->setCheckable(true);
        item->setEnabled(i <= 3);
        menu->addAction(item);
        // The mark is set by the handler, never by the click itself.
        QObject::connect(item, &QAction::triggered, menu, [menu, i, alElegir](bool) {
            pMarcarIdioma(menu, fIdiomaMarcado(menu));
            if (alElegir) alElegir(i);
        });
    }
    pMarcarIdioma(menu, gIdioma);
    auto& menus = fMenusIdioma();
    menus.removeAll(nullptr);
    menus.append(menu);
    return menu;
}

int fIdiomaMarcado(const QMenu* menu) {
    QVariant valor = menu->property(kIdiomaMarcado);
    return valor.isValid() ? valor.toInt() : 0;
}

void pMarcarIdioma(QMenu* menu, int indice) {
    for (int i = 1; i <= 5; ++i) {
        auto* item = menu->findChild<QAction*>(fNombreItem(QStringLiteral("mnuHerrIdioma"), i));
        if (item != nullptr) item->setChecked(i == indice);
    }
    menu->setProperty(kIdiomaMarcado, indice);
}

void pMarcarIdiomaEnTodos(int indice) {
    for (const auto& menu : fMenusIdioma()) {
        if (menu) pMarcarIdioma(menu, indice);
    }
}

namespace {
bool fIdiomaElegible(int indice) { return indice >= 1 && indice <= 3; }

// The interface language becomes `indice`: a change of the case for the windows open
// beside the scheme, whose numbers being typed end first in the language they were
// typed in.
void pCambiarIdioma(int indice) {
    std::optional<CambioCaso> cambio;
    if (gIdioma != indice) cambio.emplace();
    gIdioma = static_cast<std::int16_t>(indice);
    // The periods are named in the language: the windows told at the change's end
    // show the new names.
    if (cambio) pNombresPeriodos();
    pUsarTraduccionesQt(indice);
}
}  // namespace

bool fElegirIdiomaPrincipal(QMenu* menu, int indice) {
    if (!fIdiomaElegible(indice)) return false;
    const int anterior = fIdiomaMarcado(menu);
    pCambiarIdioma(indice);
    pMarcarIdioma(menu, indice);
    return anterior != indice;
}

bool fElegirIdiomaEsquema(QMenu* menu, int indice) {
    if (!fIdiomaElegible(indice)) return false;
    const int anterior = fIdiomaMarcado(menu);
    pCambiarIdioma(indice);
    pMarcarIdiomaEnTodos(indice);
    pMarcarIdioma(menu, indice);
    if (anterior == indice) return false;
    gIdiomaAplicado = static_cast<std::int16_t>(anterior);
    return true;
}

}  // namespace velk
