#pragma once
// The model runs in the windows: the "Modelos" menu entries of the scheme window,
// the watched process with its progress window, and the stale-results notice.

#include <QDialog>
#include <QPointer>
#include <string>

#include "core/runs/ejecutar.h"

namespace velk {

// Runs the program with `QProcess` (no shell, no arguments, standard input closed,
// working folder the case folder) while a modal window shows the run's name, the
// program's output and a busy bar; "Cancelar" stops the program after a question.
// When the program has ended the window stays on screen, its log scrolled to the
// end, until `pCerrarVentana` (the run command closes it once the planner has
// answered whether the run ended well) or the next run.
class ProcesoQt : public ProcesoModelo {
public:
    ProcesoQt();
    ~ProcesoQt() override;
    ResultadoProceso fEjecutar(const std::string& programa, const std::string& carpeta,
                               const std::string& nombreCorrida) override;
    // The run window of the last run while it is kept (null after it was closed).
    QDialog* fVentana() const;
    void pCerrarVentana();

private:
    QPointer<QDialog> ventana_;
};

// The error number that the process layer's words on a program that did not start
// end in ("execve: Exec format error"), by the system's words for each number; 0 when
// none does.
int fNumeroDeErrorDe(const QString& texto);

// Connects the model menu of every scheme window, the run's window hooks, the
// models folder of the settings and the stale-results notice.
void pConectarEjecucion();

}  // namespace velk
