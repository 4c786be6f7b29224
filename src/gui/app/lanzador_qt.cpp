#include "gui/app/lanzador_qt.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace velk {

bool LanzadorQt::fAbrirRuta(const std::string& ruta) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ruta)));
}

bool LanzadorQt::fAbrirDireccion(const std::string& direccion) {
    QUrl url(QString::fromStdString(direccion), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
    return QDesktopServices::openUrl(url);
}

bool LanzadorQt::fIniciarPrograma(const std::string& programa, const std::vector<std::string>& argumentos) {
    QStringList args;
    for (const auto& a : argumentos) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(programa), args);
}

}  // namespace velk
