#pragma once
// `frmGraOpciones`: the chart series format dialog, a modeless tool window over the
// main window with which the user formats and combines the series of the result
// chart `MSChart1`. One instance, created by the first reference
// (`fFrmGraOpciones`), whose load runs then without showing it; its close button and
// Esc only hide it; it is unloaded with the case, the scheme window, a model run
// and the main window's minimising or closing (`pDescargarSatelites`).
//
// The frame holds the tab control `SSTab1` with its five pages (each page its own
// class, gra_opciones_*.h), the close button, the hidden label `lserieElegida`
// through which other windows choose the series, and the colour sample
// `ScolorSerie`. It runs load, activation, page change and captions in their order
// and calls every page at each step.

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

#include "core/base/lienzo.h"
#include "gui/base/rotulos.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace velk {

class frmMain;
class PaginaGraOpciones;
class GraOpcionesSeries;
class GraOpcionesEjes;
class GraOpcionesGrafico;
class GraOpcionesTextos;
class GraOpcionesOrden;

class frmGraOpciones : public QDialog {
    Q_OBJECT
public:
    explicit frmGraOpciones(QWidget* padre = nullptr);
    ~frmGraOpciones() override;

    // Tabs of `SSTab1`.
    enum Pagina : int { kSeries = 0, kEjes = 1, kGrafico = 2, kTextos = 3, kOrden = 4 };

    QTabWidget* SSTab1;
    QPushButton* cbtCancelar;
    QLabel* lserieElegida;  // hidden
    QLabel* ScolorSerie;    // colour sample of the chosen series

    GraOpcionesSeries* paginaSeries;
    GraOpcionesEjes* paginaEjes;
    GraOpcionesGrafico* paginaGrafico;
    GraOpcionesTextos* paginaTextos;
    GraOpcionesOrden* paginaOrden;
    // The page of tab `i` (0 to 4).
    PaginaGraOpciones* fPagina(int i) const;

    // Entries in the available and the chart list of the "Orden" page.
    std::int16_t NumDisponibles = 0;
    std::int16_t NumSeleccionados = 0;

    // The load (run once by the constructor), the activation and the page change
    // (`anterior`: the tab selected before; not used).
    void Form_Activate();
    void SSTab1_Click(int anterior);
    // "&Cerrar" and Esc (and the title bar's close): a number box being typed into
    // applies what it shows first, and a refusal keeps the dialog open.
    void cbtCancelar_Click();

    // Sets the caption of `lserieElegida`; a new caption runs its reaction (the
    // series page's `lserieElegida_Change`).
    void pFijarSerieElegida(const QString& caption);
    // The colour sample: a colour (red + 256 × green + 65536 × blue) or, with
    // nothing, the button-face colour.
    void pColorMuestra(std::optional<std::int32_t> color);

    // The colour and font choosers of the pages (a cancel answers nothing).
    std::optional<std::int32_t> fElegirColor(std::int32_t inicial);
    std::optional<FuenteLienzo> fElegirFuente(const FuenteLienzo& inicial);

    // How many times the load and the activation ran (tests).
    int fActivaciones() const { return activaciones_; }

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Hidden (closed, Esc, the chart panel's close): what is being typed on the page
    // shown applies first, as a change of page applies it.
    void hideEvent(QHideEvent* e) override;
    void reject() override;

private:
    void Form_Load();
    void pNombresIdioma();
    void pReflejar(std::uint32_t cambios);

    int tabAnterior_ = kOrden;
    int oyente_ = 0;
    int activaciones_ = 0;
    bool cargado_ = false;
    // The activation of the last showing: none pending, awaited, or run without
    // the window system's.
    enum class Mostrada { Nada, Esperando, ActivadaSinSistema };
    Mostrada mostrada_ = Mostrada::Nada;
};

// The fixed entries of a list of the dialog, by the list's name ("cbLin1(0)",
// "cbLin2(2)", "cbEje", "cbGrafico", "cbDecimalesGrilla", "cbTexto", "cbTamFuente",
// "cbAlineacion(0)", "cbAlineacion(1)"...); an unknown name answers no entries.
// Worded entries come from the text table in the current language (the captions
// procedure sets them again on a change of language, each at its place); numbers
// are the same in every language.
QStringList fListaFija(const QString& lista);

// The captions of a page (tab 0 to 4) by text number, applied by its `pIdioma`
// with `pRotularControles(pagina, fRotulosPagina(tab))`.
std::span<const RotuloControl> fRotulosPagina(int tab);

// Sets the Spanish design captions of a captions table (a page's constructor; the
// activation re-captions in another language).
void pRotularDiseno(QObject* ventana, std::span<const RotuloControl> tabla);

// The dialog (created and loaded, unshown, on the first call).
frmGraOpciones& fFrmGraOpciones();
// Whether it exists now.
bool fHayGraOpciones();
// Shows it (modeless, in front) / hides it / unloads it.
void pMostrarGraOpciones();
// Shows it on the page "Orden" (the risk charts, whose levels are chosen there).
void pMostrarGraOpcionesEnOrden();
void pOcultarGraOpciones();
void pDescargarGraOpciones();
// Installs the main window's hooks of the dialog.
void pConectarGraOpciones(frmMain& f);

}  // namespace velk
