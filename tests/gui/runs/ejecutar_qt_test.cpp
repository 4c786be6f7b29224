// The model runs through the watched process, with the stand-ins of the program
// folder, on the demonstration case.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/case/companeros.h"
#include "core/case/tablas.h"
#include "core/runs/columnas.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/interaccion_qt.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/runs/ejecutar_qt.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// Fixture that runs the models without a main window. Each test starts with the demonstration case
// copied to its own folder and opened through the core, and with `proceso` registered as the
// process that mnuEjeProg_Click uses. The tests then script the answers, call the command and read
// the globals it leaves.
class EjecutarQt : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        // The folder name carries spaces, both kinds of quotes and a semicolon, so every run of
        // this fixture also checks that the path reaches the model whole. A command line put
        // together without quoting would break on it.
        caso = carpeta / "caso 'a' \"b\"; c";
        prueba::pCopiarCasoDemostracion(caso);
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
        pSetearNombresArch();
        gCarpetaPrograma = VELK_PROGRAM_DIR;
        // The registration keeps a pointer to a member of this fixture, so TearDown has to
        // withdraw it before the fixture is destroyed.
        pUsarProcesoModelo(&proceso);
        // Empty hooks keep a run here from calling into windows that an earlier test connected.
        gGanchosEjecucion = {};
    }
    void TearDown() override {
        // The variable belongs to the whole test process. Cleared here, it does not make later
        // runs fail, even when the test that set it stopped at an ASSERT.
        qunsetenv("VELK_MODELO_FALLA");
        pUsarProcesoModelo(nullptr);
        gCarpetaPrograma.clear();
        PruebaVelk::TearDown();
    }
    fs::path caso;
    ProcesoQt proceso;
};

// A model program that the system does not start (a file without the right to run):
// the message says so with the system's reason in the planner's language.
TEST_F(EjecutarQt, UnProgramaQueNoArrancaDiceElPorQue) {
    const fs::path modelos = carpeta / "modelos";
    fs::create_directories(modelos);
    // Written as a plain text file and given no execute permission, so the program is found but
    // its start is refused.
    ASSERT_TRUE(fEscribirLineas(modelos / "SP", {"no es un programa"}));
    gCarpetaPrograma = modelos.generic_string();
    for (std::int16_t idioma : {1, 3}) {
        // The expected text is looked up after the run under the same gIdioma, so message and
        // reason must both come in that language.
        gIdioma = idioma;
        interaccion.pLimpiar();
        EXPECT_FALSE(mnuEjeProg_Click(1));
        std::string mostrados;
        // All messages are joined before the search, so the check does not depend on which of them
        // carries the reason or on their order.
        for (const auto& m : interaccion.mostrados) mostrados += m.texto + "\n";
        EXPECT_NE(mostrados.find(fTextoCon(3164, {(modelos / "SP").generic_string(), fTexto(3011)})),
                  std::string::npos)
            << mostrados;
    }
    gIdioma = 1;
}

// A model program found with the right to run that the system still does not start
// (a script whose interpreter is not there, a file of a format it does not run): the
// message gives the system's reason too.
TEST_F(EjecutarQt, UnProgramaEjecutableQueNoArrancaDiceElPorQue) {
    const fs::path modelos = carpeta / "modelos";
    fs::create_directories(modelos);
    gCarpetaPrograma = modelos.generic_string();
    const struct {
        std::string contenido;
        // The literal is split after \x7f because a hex escape takes every hex digit that follows,
        // and the E of ELF would be read as part of it. The explicit length 7 counts 1 + 3 + 3
        // bytes; with the 64 zeros the file has 71 bytes, a header with no program behind it.
        int razon;
    } casos[] = {{"#!/no/hay/interprete\n", 3010}, {std::string("\x7f" "ELF\x02\x01\x01", 7) + std::string(64, '\0'), 3165}};
    for (const auto& c : casos) {
        ASSERT_TRUE(fEscribirBytes(modelos / "SP", c.contenido));
        // With the execute right granted, the start gets past the permission check of the previous
        // test and fails on the content of the file instead.
        fs::permissions(modelos / "SP", fs::perms::owner_all);
        for (std::int16_t idioma : {1, 2}) {
            gIdioma = idioma;
            interaccion.pLimpiar();
            EXPECT_FALSE(mnuEjeProg_Click(1));
            std::string mostrados;
            for (const auto& m : interaccion.mostrados) mostrados += m.texto + "\n";
            EXPECT_NE(mostrados.find(fTextoCon(3164, {(modelos / "SP").generic_string(), fTexto(c.razon)})),
                      std::string::npos)
                << mostrados;
        }
    }
    gIdioma = 1;
}

TEST_F(EjecutarQt, SimulacionEnElCasoDeDemostracion) {
    // Answers are used up in the order of the questions: Aceptar to the one before the model
    // starts, Si to the one asking whether the run ended well.
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    ASSERT_TRUE(mnuEjeProg_Click(1));
    for (const auto& m : interaccion.mostrados) {
        EXPECT_EQ(m.texto.find(fTexto(1561)), std::string::npos);
        EXPECT_EQ(m.texto.find(fTexto(1615)), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(caso / "Historial.txt"));
    std::int32_t esperadas = 0;
    pContarColumnasEsperadas(esperadas);
    // The table holds five columns more than pContarColumnasEsperadas counts for the elements of
    // the case.
    ASSERT_EQ(gNumColumnasRes[1], esperadas + 5);
    ASSERT_EQ(gNumPeriodosRes[1], gNumAnios * gPeriodosAnio);
    // Storage within the month's limits, supply never above demand.
    long col = 0;
    const auto& v = gValoresRes[1];
    // `col` runs on through all the groups and must advance for each element, checked or not.
    // Skipping a group would compare the later ones with the wrong columns.
    for (const auto& g : fDisposicionColumnas()) {
        for (long j = 1; j <= g.elementos; ++j) {
            ++col;
            for (long p = 1; p <= gNumPeriodosRes[1]; ++p) {
                // Turns the running period into a month from 1: with 12 periods a year, period 12
                // gives 11 % 12 + 1 = 12 and period 13 gives 1.
                const long m = (p - 1) % gPeriodosAnio + 1;
                if (g.clase == 1 && g.prefijo.empty()) {
                    EXPECT_LE(v(p, col), gEmbalses[j].volMaxMes[m] + 1e-6);
                    // Where a month's minimum is set above its maximum, the maximum is the floor,
                    // since storage cannot meet both. The 1e-6 leaves room for rounding in the
                    // written table.
                    EXPECT_GE(v(p, col), std::min(gEmbalses[j].volMinMes[m], gEmbalses[j].volMaxMes[m]) - 1e-6);
                }
                // In an interleaved group each demand takes two columns. Odd j is the supply of
                // demand (j + 1) / 2, so j = 1 is demand 1 and j = 3 is demand 2; the column after
                // it must not be negative.
                if (g.intercalado && j % 2 == 1) {
                    EXPECT_LE(v(p, col), gUsos[(j + 1) / 2].volMes[m] + 1e-6);
                    EXPECT_GE(v(p, col + 1), -1e-6);
                }
            }
        }
    }
    EXPECT_EQ(gIndicadoresDelResumen, 0);
    ASSERT_EQ(gIndicadoresUsos.ultimo(), gNumUsos);
    EXPECT_EQ(gIndicadoresUsos[1].defMax10Anios, -9);
}

// Answers like the scripted prompts, and notes how the run window stood when the
// question whether the run ended well was asked.
class InteraccionConVentana : public InteraccionGuionada {
public:
    explicit InteraccionConVentana(const ProcesoQt& p) : proceso(p) {}
    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override {
        // The question is recognised by its text in the current language. The window is examined
        // at this moment, while the run is still waiting for the answer.
        if (texto == fTexto(1412)) {
            QDialog* v = proceso.fVentana();
            visible = v && v->isVisible();
            if (v) {
                auto* salida = v->findChild<QPlainTextEdit*>("txtSalida");
                log = salida ? salida->toPlainText().toStdString() : std::string();
                // Scrolled to the end means the bar stands at its maximum. This also holds when
                // the log fits without scrolling, as value and maximum are then equal.
                alFinal = salida && salida->verticalScrollBar()->value() == salida->verticalScrollBar()->maximum();
                const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
                // frameGeometry includes the title bar and borders, so the whole window must fit
                // in the usable part of the screen.
                enPantalla = area.contains(v->frameGeometry());
            }
        }
        return InteraccionGuionada::fMensaje(texto, botones, icono, titulo);
    }
    const ProcesoQt& proceso;
    bool visible = false, alFinal = false, enPantalla = false;
    std::string log;
};

TEST_F(EjecutarQt, LaVentanaConSuRegistroQuedaHastaLaPregunta) {
    InteraccionConVentana pregunta(proceso);
    pUsarInteraccion(&pregunta);
    pregunta.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    const bool cargado = mnuEjeProg_Click(1);
    // The fixture's prompts go back before any ASSERT can leave the test, since `pregunta` is a
    // local and the registered pointer would outlive it.
    pUsarInteraccion(&interaccion);
    ASSERT_TRUE(cargado);
    EXPECT_TRUE(pregunta.visible);
    EXPECT_TRUE(pregunta.enPantalla);
    EXPECT_TRUE(pregunta.alFinal);
    EXPECT_FALSE(pregunta.log.empty());
    // The command that ran it closes it.
    proceso.pCerrarVentana();
    EXPECT_EQ(proceso.fVentana(), nullptr);
}

// Asks the question whether the run ended well for real, at the moment the window
// system has not activated the run window yet (no window is active), and notes where
// its box opened.
class PreguntaReal : public InteraccionGuionada {
public:
    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override {
        if (texto != fTexto(1412)) return InteraccionGuionada::fMensaje(texto, botones, icono, titulo);
        QApplication::setActiveWindow(nullptr);
        // The box blocks in its own event loop, so the click is queued before it opens and is
        // delivered from inside that loop. Owner and centre are noted before the click, which
        // closes the box.
        QTimer::singleShot(0, [this] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja) return;
            duena = caja->parentWidget();
            centro = caja->frameGeometry().center();
            caja->button(QMessageBox::Yes)->click();
        });
        return qt.fMensaje(texto, botones, icono, titulo);
    }
    InteraccionQt qt;
    QWidget* duena = nullptr;
    QPoint centro;
};

TEST_F(EjecutarQt, LaPreguntaFinalSeAbreSobreLaVentanaDeLaCorrida) {
    PreguntaReal pregunta;
    pUsarInteraccion(&pregunta);
    // One scripted answer is enough: the final question goes to the real box and is answered by
    // the click.
    pregunta.respuestas = {Respuesta::Aceptar};
    const bool cargado = mnuEjeProg_Click(1);
    pUsarInteraccion(&interaccion);
    EXPECT_TRUE(cargado);
    QDialog* ventana = proceso.fVentana();
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(pregunta.duena, ventana);
    EXPECT_TRUE(ventana->frameGeometry().contains(pregunta.centro))
        << pregunta.centro.x() << ", " << pregunta.centro.y();
    proceso.pCerrarVentana();
}

TEST_F(EjecutarQt, UnProgramaQueFallaSeInformaYQuedanLosResultados) {
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    ASSERT_TRUE(mnuEjeProg_Click(1));
    // The column count of the good run is kept to show that the failed run after it leaves the
    // loaded results in place.
    const auto columnas = gNumColumnasRes[1];
    qputenv("VELK_MODELO_FALLA", "antes");
    interaccion.pLimpiar();
    EXPECT_FALSE(mnuEjeProg_Click(1));
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_NE(interaccion.mostrados.back().texto.find("código 3"), std::string::npos);
    EXPECT_NE(interaccion.mostrados.back().texto.find("Falla pedida"), std::string::npos);
    EXPECT_EQ(gNumColumnasRes[1], columnas);
    // A program that is not there.
    gCarpetaPrograma = carpeta.generic_string();
    interaccion.pLimpiar();
    EXPECT_FALSE(mnuEjeProg_Click(1));
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1411) + "\r" + gCarpetaPrograma);
}

TEST_F(EjecutarQt, LaCorridaDeRiesgoDejaSusTablas) {
    gOpRiesgo = -1;
    gNumSeriesRiesgo = 10;
    gAnioIniRiesgo = gAnioFinRiesgo = 1;
    // The arrays are sized from the options set above, so this comes before the intervals are
    // filled in.
    pDimensionarRiesgo();
    for (long e = 1; e <= gNumEmbalses; ++e) {
        gNumIntervalosEmb[e] = 2;
        gIntervalosEmb(e, 1) = 50;
        gIntervalosEmb(e, 2) = 100;
    }
    std::string separador = " ";
    ASSERT_TRUE(pCrearArchRiesgo(separador));
    pSetearNombresArch();
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    ASSERT_TRUE(mnuEjeProg_Click(3));
    EXPECT_FALSE(fs::exists(caso / "Riesgo.txt"));
    for (std::int16_t k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        gTipoGraficoRiesgo = k;
        ASSERT_TRUE(pLeerResultadoRiesgo());
        EXPECT_EQ(gColsTablaRiesgo, gNumAnios * gPeriodosAnio);
    }
    // Checks the table of the last type read, k = 4: one row per interval and reservoir, with the
    // two intervals given to each above.
    EXPECT_EQ(gFilasTablaRiesgo, 2 * gNumEmbalses);
}

// Fixture that runs the models from the menu of the scheme window, with the program started. The
// scheme window is closed and its static hooks are cleared before the base fixture ends, so that
// nothing passes to the next test.
class MenuModelos : public prueba::PruebaApp {
protected:
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        frmOrugc::ganchos = {};
        gCarpetaModelos.clear();
        PruebaApp::TearDown();
    }
};

TEST_F(MenuModelos, SimulacionDesdeElMenu) {
    // The models folder comes from the per-user settings.
    ASSERT_TRUE(fEscribirBytes(fs::path(config) / "velk.conf",
                               std::string("[modelos]\ncarpeta=") + VELK_PROGRAM_DIR + "\n"));
    const fs::path caso = carpeta / "cuenca";
    prueba::pCopiarCasoDemostracion(caso);
    frmMain* f = fIniciar("", pConectarShell);
    // The file dialog takes its answer from this queue, so the path must be there before the menu
    // entry is triggered.
    interaccion.archivos.push_back((caso / "Cuenca.rhs").string());
    f->mnuArchAbrir->trigger();
    auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->mnuEjeProg[1]->isEnabled());
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    e->mnuEjeProg[1]->trigger();
    ASSERT_GE(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1405) + "Simulador ?");
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1412));
    EXPECT_TRUE(e->mnuEjeProg[1]->isChecked());
    EXPECT_FALSE(e->mnuEjeProg[4]->isChecked());
    EXPECT_GT(gNumColumnasRes[1], 5);
    EXPECT_FALSE(f->PictureGrafico->isVisible());
    // The run window went with the command.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "frmEjecutando");
}

// Every run of a simulation case leaves its all-results table headed by the code of
// its model, whose header tells its classes, and the menu entry of that model takes
// the check mark.
TEST_F(MenuModelos, CadaCorridaMarcaSuEntrada) {
    struct Fila {
        int entrada;
        const char* corrida;
        const char* codigo;
    };
    const fs::path caso = carpeta / "cuenca";
    frmMain* f = nullptr;
    frmOrugc* e = fAbrirDemostracion(caso, f, pConectarShell);
    ASSERT_NE(e, nullptr);
    // The rows run one after another on the same window, so the check mark has to move from entry
    // 4 to 7 and then to 1, leaving the former entry each time.
    for (const Fila& fila : {Fila{4, "RizaZur", "Ev"}, Fila{7, "SimEco", "SE"}, Fila{1, "Simulador", "SP"}}) {
        SCOPED_TRACE(fila.corrida);
        ASSERT_TRUE(e->mnuEjeProg[fila.entrada]->isEnabled());
        interaccion.pLimpiar();
        interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
        e->mnuEjeProg[fila.entrada]->trigger();
        ASSERT_GE(interaccion.mostrados.size(), 2u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1405) + fila.corrida + " ?");
        EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1412));
        std::vector<std::string> lineas;
        ASSERT_TRUE(fLeerLineas((caso / "TodoPRN.wri").string(), lineas));
        ASSERT_FALSE(lineas.empty());
        // The first 12 characters are the 10 of "Salida de " and the two of the code.
        EXPECT_EQ(lineas[0].substr(0, 12), std::string("Salida de ") + fila.codigo);
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(e->mnuEjeProg[i]->isChecked(), i == fila.entrada) << i;
        EXPECT_GT(gNumColumnasRes[1], 5);
        // The table the model wrote tells its element classes by its header.
        EXPECT_TRUE(fDisposicionTabla().has_value());
        // Only the first 30 characters of the warning are compared, so what a message says after
        // them does not matter.
        for (const auto& m : interaccion.mostrados)
            EXPECT_EQ(m.texto.find(fTextoCon(kTextoClasesDesconocidas, {""}).substr(0, 30)), std::string::npos) << m.texto;
    }
}

// A run closes the series format window as it starts, whatever the run then gives.
TEST_F(MenuModelos, LaCorridaCierraElFormatoDeLaSerie) {
    const fs::path caso = carpeta / "cuenca";
    frmMain* f = nullptr;
    frmOrugc* e = fAbrirDemostracion(caso, f, pConectarShell);
    ASSERT_NE(e, nullptr);
    pMostrarGraOpciones();
    // Without this the last check would also pass if the window had never opened.
    ASSERT_TRUE(fHayGraOpciones());
    qputenv("VELK_MODELO_FALLA", "antes");
    interaccion.pLimpiar();
    // A single answer, because the model fails before the question about how the run ended.
    interaccion.respuestas = {Respuesta::Aceptar};
    e->mnuEjeProg[1]->trigger();
    qunsetenv("VELK_MODELO_FALLA");
    EXPECT_FALSE(fHayGraOpciones());
}

// A case saved with its risk option on reopens with it: the risk run is offered, and
// run it leaves the risk tables that the chart list then offers.
TEST_F(MenuModelos, ElRiesgoGuardadoSeOfreceAlReabrir) {
    const fs::path caso = carpeta / "cuenca";
    prueba::pCopiarCasoDemostracion(caso);
    ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
    gOpRiesgo = -1;
    gNumSeriesRiesgo = 10;
    gAnioIniRiesgo = gAnioFinRiesgo = gAnioInicial;
    pDimensionarRiesgo();
    for (long k = 1; k <= gNumEmbalses; ++k) {
        gNumIntervalosEmb[k] = 2;
        gIntervalosEmb(k, 1) = 50;
        gIntervalosEmb(k, 2) = 100;
    }
    ASSERT_TRUE(fEscribirArchivosCaso());
    // Clears the case from memory, so the risk option found after reopening can only come from the
    // files just written.
    pReiniciarCaso();

    // Connected as the program connects its windows.
    frmMain* f = fIniciar("", [](frmMain& m) {
        pConectarShell(m);
        pConectarArchivoEsquema();
    });
    gCarpetaModelos = VELK_PROGRAM_DIR;
    interaccion.archivos.push_back((caso / "Cuenca.rhs").string());
    f->mnuArchAbrir->trigger();
    auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(gOpRiesgo, -1);
    ASSERT_TRUE(e->mnuEjeProg[3]->isEnabled());
    // The tables must be absent before the run, or finding them afterwards would not show that the
    // run wrote them.
    for (const char* tabla : {"Demandas.rsk", "Demanda2.rsk", "Embalses.rsk", "Embalse2.rsk"})
        ASSERT_FALSE(fs::exists(caso / tabla)) << tabla;
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    e->mnuEjeProg[3]->trigger();
    ASSERT_GE(interaccion.mostrados.size(), 2u);
    // rfind with position 0 tests the beginning only: the question may go on after the model's
    // name.
    EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(1405) + "Riesgo ?", 0), 0u);
    for (const char* tabla : {"Demandas.rsk", "Demanda2.rsk", "Embalses.rsk", "Embalse2.rsk"})
        EXPECT_TRUE(fs::exists(caso / tabla)) << tabla;
    for (int k : {8, 9, 11, 12}) EXPECT_TRUE(f->fItemGraficar(k)->isEnabled()) << k;
}

}  // namespace
}  // namespace velk
