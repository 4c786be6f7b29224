/*
 * Runs a model program from the scheme window and keeps the interface alive meanwhile. A menu
 * entry calls the core command, which reaches the one ProcesoQt registered by pConectarEjecucion;
 * its fEjecutar waits in a local event loop and returns the output and how the run ended. The run
 * window outlives that call and is closed when the menu handler ends. The core acts on the windows
 * through the functions placed in gGanchosEjecucion.
 */
#include "gui/runs/ejecutar_qt.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/tipos_grafico.h"
#include "core/runs/fechas.h"
#include "gui/app/frmAvisoResul.h"
#include "gui/app/frmMain.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/runs/frmUsosResultados.h"
#include "gui/base/interaccion_qt.h"
#include "gui/base/pantalla.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

// Compares the end of the text with the system's words for the numbers 1 to 255 and returns the
// first that fits: on Linux "execve: Exec format error" gives 8. The ": " in front keeps words
// from matching just the tail of a longer phrase.
int fNumeroDeErrorDe(const QString& texto) {
    for (int numero = 1; numero < 256; ++numero) {
        const QString palabras = qt_error_string(numero);
        if (!palabras.isEmpty() && texto.endsWith(QStringLiteral(": ") + palabras)) return numero;
    }
    return 0;
}

ResultadoProceso ProcesoQt::fEjecutar(const std::string& programa, const std::string& carpeta,
                                      const std::string& nombreCorrida) {
    // The window kept from the previous run goes first, since ventana_ holds a single one.
    pCerrarVentana();
    ResultadoProceso r;
    // Over the window it was asked from, as its questions are.
    ventana_ = new QDialog(fVentanaDelante(gFrmMain));
    QDialog& ventana = *ventana_;
    ventana.setObjectName("frmEjecutando");
    ventana.setWindowTitle(QString::fromStdString(nombreCorrida));
    // The event loop below still delivers clicks, so modality is what keeps the menus from
    // starting a second run during this one.
    ventana.setWindowModality(Qt::ApplicationModal);
    auto* capas = new QVBoxLayout(&ventana);
    auto* nombre = new QLabel(QString::fromStdString(nombreCorrida), &ventana);
    nombre->setObjectName("lNombreCorrida");
    auto* salida = new QPlainTextEdit(&ventana);
    salida->setObjectName("txtSalida");
    salida->setReadOnly(true);
    salida->setMinimumSize(520, 260);
    auto* barra = new QProgressBar(&ventana);
    barra->setObjectName("pbOcupado");
    // Equal limits make the bar show activity without a percentage, as the length of the run is
    // unknown.
    barra->setRange(0, 0);
    auto* cancelar = new QPushButton(QString::fromStdString(fTexto(4)), &ventana);
    cancelar->setObjectName("CBcancelar");
    capas->addWidget(nombre);
    capas->addWidget(salida);
    capas->addWidget(barra);
    capas->addWidget(cancelar, 0, Qt::AlignRight);
    pMantenerEnPantalla(&ventana);

    QProcess proceso;
    proceso.setProgram(QString::fromStdString(programa));
    proceso.setArguments({});
    proceso.setWorkingDirectory(QString::fromStdString(carpeta));
    // A program that tries to read its input gets end of file at once instead of waiting for keys
    // nobody can type.
    proceso.setStandardInputFile(QProcess::nullDevice());
    // Error output joins normal output, so a single read collects both for the log.
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    bool cancelado = false, noIniciado = false, terminado = false;
    QEventLoop espera;
    auto mostrar = [&](const QString& texto) {
        if (texto.isEmpty()) return;
        r.salida += texto.toStdString();
        // The user may have clicked or selected text in the log; without this move the insertion
        // would land there and replace the selection.
        salida->moveCursor(QTextCursor::End);
        salida->insertPlainText(texto);
        salida->moveCursor(QTextCursor::End);
        salida->ensureCursorVisible();
    };
    QObject::connect(&proceso, &QProcess::readyRead, &ventana, [&] { mostrar(QString::fromLocal8Bit(proceso.readAll())); });
    QObject::connect(&proceso, &QProcess::finished, &ventana, [&] {
        terminado = true;
        espera.quit();
    });
    QObject::connect(&proceso, &QProcess::errorOccurred, &ventana, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            noIniciado = true;
            // Why, in the planner's language (the process layer's own words are
            // English): what the system says of running that file, or of starting
            // it when it is a program to run (a script whose interpreter is not
            // there, a file of no format the system runs).
            int numero = ::access(programa.c_str(), X_OK) != 0 ? errno : 0;
            // When access() refuses the file, its errno is already the reason. A file that passes
            // that test but cannot be started leaves 0, and the number is then sought in the
            // process's own message. If that gives 0 too, r.razon is not set.
            if (numero == 0) numero = fNumeroDeErrorDe(proceso.errorString());
            if (numero != 0) r.razon = fTextoErrorSistema(numero);
            espera.quit();
        }
    });
    // Closing the window while the program runs stops the program, as "Cancelar" would
    // without the question.
    QObject::connect(&ventana, &QDialog::rejected, &espera, &QEventLoop::quit);
    QObject::connect(cancelar, &QPushButton::clicked, &ventana, [&] {
        if (proceso.state() == QProcess::NotRunning) return;
        if (fMensaje(fTexto(1916) + nombreCorrida + fTexto(1917), Botones::SiNo, Icono::Pregunta,
                     fTexto(1351)) != Respuesta::Si)
            return;
        // Set before the kill, because the end of the process then looks like a crash and this
        // flag alone tells the two apart.
        cancelado = true;
        proceso.kill();
    });
    proceso.start();
    if (!noIniciado) {
        ventana.show();
        // A failure can be reported inside start() itself, and quit() has no effect on a loop that
        // is not yet running. Without these flags exec() could wait for a signal that has already
        // passed.
        if (!terminado && !noIniciado) espera.exec();
    }
    // Still running here means that the loop ended without the program ending, as when the window
    // is closed. It is killed, given up to 5000 ms to finish, and counted as cancelled.
    if (proceso.state() != QProcess::NotRunning) {
        proceso.kill();
        proceso.waitForFinished(5000);
        cancelado = cancelado || !noIniciado;
    }
    // The program's last words, and the log at its end: the window stays on screen
    // until the command that ran it is done (the question whether the run ended well
    // is asked over it).
    mostrar(QString::fromLocal8Bit(proceso.readAll()));
    barra->setRange(0, 1);
    barra->setValue(1);
    // The handler holds references to locals of this call, such as proceso and cancelado, while
    // the button lives on in the kept window.
    QObject::disconnect(cancelar, nullptr, &ventana, nullptr);
    cancelar->setEnabled(false);
    // The order of the tests matters: a killed process also reports CrashExit, so the cancelled
    // case has to be tested before the crashed one. The exit code is stored for a normal end only.
    if (noIniciado) r.estado = ResultadoProceso::Estado::NoIniciado;
    else if (cancelado) r.estado = ResultadoProceso::Estado::Cancelado;
    else if (proceso.exitStatus() == QProcess::CrashExit) r.estado = ResultadoProceso::Estado::Caido;
    else {
        r.estado = ResultadoProceso::Estado::Terminado;
        r.codigo = proceso.exitCode();
    }
    return r;
}

QDialog* ProcesoQt::fVentana() const { return ventana_.data(); }

void ProcesoQt::pCerrarVentana() {
    // The QPointer turns null when the dialog is destroyed, here or along with its parent, so a
    // repeated call does nothing and nothing is deleted twice.
    if (!ventana_) return;
    ventana_->hide();
    delete ventana_.data();
}

ProcesoQt::~ProcesoQt() { pCerrarVentana(); }
ProcesoQt::ProcesoQt() = default;

namespace {

ProcesoQt& fProceso() {
    // One object for the whole program, made on first use; pUsarProcesoModelo is given its
    // address, so it has to outlive every window.
    static ProcesoQt proceso;
    return proceso;
}

void pConectarMenu(frmOrugc& ventana) {
    for (int i = 1; i <= 8; ++i)
        QObject::connect(ventana.mnuEjeProg[i], &QAction::triggered, &ventana, [i] {
            // The run window, with its log, stays until the command is done.
            struct Cerrar {
                // Declared before the try, so it runs after the handlers too: an error message is
                // answered before the run window disappears.
                ~Cerrar() { fProceso().pCerrarVentana(); }
            } cerrar;
            // Exceptions stop here because Qt does not support their passing through its event
            // loop.
            try {
                mnuEjeProg_Click(static_cast<std::int16_t>(i));
            } catch (const std::system_error& e) {
                // A system error in the planner's language, with the file it met.
                const auto* archivo = dynamic_cast<const std::filesystem::filesystem_error*>(&e);
                // Other categories number their errors in their own way, so only these two have
                // their number turned into system text; the rest show what().
                const bool delSistema =
                    e.code().category() == std::generic_category() || e.code().category() == std::system_category();
                fMensaje(!delSistema  ? std::string(e.what())
                         : archivo    ? fRutaConRazon(archivo->path1().generic_string(),
                                                      fTextoErrorSistema(e.code().value()))
                                      : fTextoErrorSistema(e.code().value()),
                         Botones::Aceptar, Icono::Critico, fTexto(1350));
            } catch (const std::exception& e) {
                fMensaje(e.what(), Botones::Aceptar, Icono::Critico, fTexto(1350));
            }
        });
}

// Null when no scheme window is loaded or the global holds another type; the hooks below test for
// it.
frmOrugc* fVentana() { return dynamic_cast<frmOrugc*>(gFrmOrugc); }

}  // namespace

void pConectarEjecucion() {
    pUsarProcesoModelo(&fProceso());
    QSettings ajustes(QString::fromStdString(gCarpetaConfig + "/velk.conf"), QSettings::IniFormat);
    // Without the key in the settings the value is an empty string.
    gCarpetaModelos = ajustes.value("modelos/carpeta").toString().toStdString();
    bool conectado = false;
    // Looks for the same function pointer in the list, so that connecting twice does not make one
    // click run a model twice.
    for (const auto& f : frmOrugc::ganchos.alCargar)
        if (auto* p = f.target<void (*)(frmOrugc&)>(); p && *p == &pConectarMenu) conectado = true;
    if (!conectado) frmOrugc::ganchos.alCargar.push_back(&pConectarMenu);
    gGanchosEjecucion.fGuardar = [] {
        frmOrugc* v = fVentana();
        return v && frmOrugc::ganchos.fGuardar && frmOrugc::ganchos.fGuardar(*v);
    };
    gGanchosEjecucion.pMarcarModelo = [](int entrada) {
        // With entrada 3, entry 3 gets true and the other seven get false; a number outside 1 to 8
        // gives false to them all.
        if (frmOrugc* v = fVentana())
            for (int i = 1; i <= 8; ++i) v->mnuEjeProg[i]->setChecked(i == entrada);
    };
    gGanchosEjecucion.pCerrarVentanasResultados = [] {
        pDescargarGraOpciones();
        pDescargarResultadosUsos();
    };
    gGanchosEjecucion.pCursorEspera = [](bool espera) {
        if (frmOrugc* v = fVentana()) v->setCursor(espera ? Qt::WaitCursor : Qt::CrossCursor);
    };
    gGanchosEjecucion.pSeguirGraficos = [] {
        // The table call stands first so that it runs even when no format window is loaded;
        // swapping the two tests would skip it.
        if (!pSeguirTablaResultados() || !fHayGraOpciones()) return;
        // The series format window, shown or hidden, lists the new table's series.
        const bool visible = fFrmGraOpciones().isVisible();
        // Visibility was read beforehand because unloading loses it; a window that was hidden is
        // not shown again.
        pDescargarGraOpciones();
        if (visible) pMostrarGraOpciones();
    };
    gGanchosEjecucion.pReiniciarGraficos = [] {
        if (!gFrmMain) return;
        auto& g = gFrmMain->ganchos;
        if (g.pIniciarEstadoGrafico) g.pIniciarEstadoGrafico();
        // pConectarResultados adds the unloading of the demand results window to this hook.
        if (g.pDescargarSatelites) g.pDescargarSatelites();
        gFrmMain->pDeshabilitarBarraGrafico();
        if (QAction* b = gFrmMain->fBotonPorClave("VerOpGrafico")) b->setEnabled(false);
        if (QAction* b = gFrmMain->fBotonPorClave("BarraGraficos")) b->setChecked(false);
        if (gFrmOrugc) gFrmOrugc->pMarcarBarraGrafico(false);
        gFrmMain->PictureGrafico->hide();
    };
    pUsarAvisoResul([]() -> std::int16_t {
        frmAvisoResul aviso(QApplication::activeWindow());
        aviso.exec();
        // The answer is taken from gExito once the dialog has closed, not from the result of
        // exec().
        return gExito;
    });
}

}  // namespace velk
