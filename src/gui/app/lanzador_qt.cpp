#include "gui/app/lanzador_qt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>

namespace velk {

bool LanzadorQt::fAbrirRuta(const std::string& ruta) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ruta)));
}

bool LanzadorQt::fAbrirDireccion(const std::string& direccion, std::function<void()> siFalla) {
    QUrl url(QString::fromStdString(direccion), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
    const QString programa = abridor.contains('/') ? abridor : QStandardPaths::findExecutable(abridor);
    // No opener of that name: the desktop services' own way, which reports no failure.
    if (programa.isEmpty()) return QDesktopServices::openUrl(url);
    // The opener's exit status tells whether a browser took the address; the window
    // goes on meanwhile.
    auto* proceso = new QProcess(QCoreApplication::instance());
    proceso->setProgram(programa);
    proceso->setArguments({url.toString()});
    proceso->setStandardInputFile(QProcess::nullDevice());
    proceso->setStandardOutputFile(QProcess::nullDevice());
    proceso->setStandardErrorFile(QProcess::nullDevice());
    auto fallo = std::make_shared<std::function<void()>>(std::move(siFalla));
    QObject::connect(proceso, &QProcess::finished, proceso, [proceso, fallo](int codigo, QProcess::ExitStatus estado) {
        if ((estado != QProcess::NormalExit || codigo != 0) && *fallo) (*fallo)();
        proceso->deleteLater();
    });
    QObject::connect(proceso, &QProcess::errorOccurred, proceso, [proceso, fallo](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        if (*fallo) (*fallo)();
        proceso->deleteLater();
    });
    // An opener still waiting on its browser when the program ends is left to it.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, proceso, [proceso] {
        proceso->disconnect();
        proceso->setParent(nullptr);
    });
    proceso->start();
    return true;
}

bool LanzadorQt::fIniciarPrograma(const std::string& programa, const std::vector<std::string>& argumentos) {
    QStringList args;
    for (const auto& a : argumentos) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(programa), args);
}

}  // namespace velk
