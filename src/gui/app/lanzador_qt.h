#pragma once
// Starts programs with QProcess (an argument list, never a shell) and opens paths
// and addresses with the desktop's opener.

#include <QString>

#include "core/app/programas.h"

namespace velk {

class LanzadorQt : public Lanzador {
public:
    bool fAbrirRuta(const std::string& ruta) override;
    bool fAbrirDireccion(const std::string& direccion, std::function<void()> siFalla) override;
    bool fIniciarPrograma(const std::string& programa, const std::vector<std::string>& argumentos) override;

    // The desktop's opener of addresses, looked for by name on the PATH; a path
    // names one directly.
    QString abridor = QStringLiteral("xdg-open");
};

}  // namespace velk
