#pragma once
// "Definiciones del caso": the title and subtitle, the horizon, the partition and
// objective-function coefficients of an optimisation case, the case's data and
// result files, the column separator, the simulation and optimisation options and
// the risk-analysis data.
//
// The dialog edits its own copy: nothing of the case changes until "Aceptar" (the
// start year, the separator and the group coefficients included); "Cancelar" and Esc
// leave the case as it was. Callers read `gExito`: 1 accepted, 0 cancelled.
//
// Every number box is bound to its number field by the one box binding `CajaNumero`
// (gui/base/campo_numero.h): the dialog adds the years' and counts' digit-only key
// filter, their digit limits on every path (a key past them dropped, as the filter
// drops it; a paste or a drop past them refused with the number message), and its own
// range checks after the field's; "Aceptar" checks every box again.

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/general.h"
#include "core/base/arreglo.h"
#include "core/base/numero_tecleado.h"
#include "core/dialogs/common/formulario.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace velk {

class frmGeneral : public QDialog {
    Q_OBJECT
public:
    explicit frmGeneral(QWidget* padre = nullptr);

    // Activation: fills the dialog from the case and lays it out for the mode.
    void pActivar();
    // Activation, then modal showing.
    int pMostrar();

    void pNombresIdioma();
    void pAjustarModoGeneral();
    // The checks of "Aceptar": `ok` -1 accepted, 0 refused (the message was shown).
    void pValidarDefiniciones(std::int16_t& ok);
    void pRevisarArchAportaciones(const std::string& ruta);
    // The notice of a new inflow file (the inflows' columns to be chosen again), unless
    // `ruta` is the case's file.
    void pAvisarNuevoApo(const std::string& ruta);
    // An evaporation file chosen or held: false when the probe refused it (a
    // reservoir's column past its series, damage), its message shown.
    bool fRevisarArchEvaporacion(const std::string& ruta);
    // An optimisation case's partition on "Aceptar", against the inflow file the
    // dialog will store: false when refused, its message shown.
    bool fParticionAdmitida();
    // The horizon "Aceptar" will store: the years (an optimisation case's partition),
    // the first year and the first month the dialog shows.
    HorizonteCaso fHorizonte() const;
    // The inflow file "Aceptar" will measure and store, in both modes: the one the
    // label shows, chosen in this visit (taken or refused at its choice), else the
    // case's; empty for an optimisation case without the single-file option.
    std::string fArchApoAGuardar() const;

    void CBaceptar_Click();
    void CBcancelar_Click();
    void SSTab1_Click(int tab);
    void Carchivo_Click(int i);
    void LBmesIni_Click();
    void LBgruposIso_Click();
    void obSeparador_Click(int i);
    // A partition box took its value (`texto`, as the box will show it): the years
    // show the product of the two boxes.
    void pParticionTomada(QLineEdit* campo, const std::string& texto);
    // The check of a box when it is left (its number binding, gui/base/campo_numero.h:
    // its field, then the dialog's own check); answers false when the box was emptied
    // or given back its text from before. A box whose file keeps a whole number
    // refuses a number it cannot hold (a fraction: text 2860; more digits than it
    // takes, beyond 16 bits: text 1362) and gets its text from before.
    bool pRevisarAlSalir(QLineEdit* campo);

    // Controls.
    QTabWidget* SSTab1;
    QPushButton* CBaceptar;
    QPushButton* CBcancelar;
    QGroupBox* frGeneral;
    ArregloFijo<QLineEdit*, 1> TBtitulo{};
    QLineEdit* TBanioIni;
    QLineEdit* TBnAnios;
    ArregloFijo<QLabel*, 5> LInf{};
    QGroupBox* frPeriodos;
    ArregloFijo<QLineEdit*, 1> TBparticion{};
    QGroupBox* frArchivosDatos;
    ArregloFijo<QPushButton*, 3> Carchivo{};
    ArregloFijo<QLabel*, 3> Larchivo{};
    QGroupBox* frCoefK;
    ArregloFijo<QLineEdit*, 2> TBcoefK{};
    QGroupBox* frArchivosSalida;
    ArregloFijo<QLineEdit*, 3> TBarchSal{};
    ArregloFijo<QLabel*, 3> LarchSal{};
    QGroupBox* frOpcionesGC;
    QGroupBox* frSeparador;
    ArregloFijo<QRadioButton*, 1> obSeparador{};
    QComboBox* LBmesIni;
    QLabel* LmesIni;
    QGroupBox* frSoloSim;
    QCheckBox* cbOpRiesgo;
    QCheckBox* chbFactorApoSim;
    QGroupBox* frSoloOpti;
    QCheckBox* chApoEnCol;
    QGroupBox* frPeriodoRiesgo;
    QLabel* Label4;
    QLabel* Label5;
    ArregloFijo<QLabel*, 1> Label3{};
    ArregloFijo<QComboBox*, 1> LBmesRiesgo{};
    ArregloFijo<QLineEdit*, 1> TBanioRiesgo{};
    QLineEdit* TBaniosRiesgo;
    QLabel* LnSeries;
    QGroupBox* frGruposIso;
    QListWidget* LBgruposIso;
    QLineEdit* TBcoefRestGruposIso;
    QLabel* LcoefRestriccion;
    QLineEdit* TBcoefRestCentrales;
    QLabel* LcoefRestCentrales;

    // State of the visit.
    std::array<std::string, 4> rutaArchivo;  // the file of each label (full path)
    int grupoIso = 0;                         // selected group (position + 1), 0 none
    int grupoIsoPrevio = 0;
    std::vector<double> coefGrupos;           // coefficients of the groups, 1..n at 0..n-1
    std::int16_t apoUnico = 0;                // single inflow file choice (-1/0)
    std::int16_t factorApo = 0;               // inflow factor choice (-1/0)
    std::string archApoActivacion;            // the case's inflow file at activation
    std::int16_t mesIniActivacion = 10;
    std::int16_t mesIniElegido = 10;
    std::int16_t numAnios = 0;
    std::string separador;                    // " " or TAB

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pLlenarMeses();
    // The risk fields alone, from the case.
    void pRiesgoAForm();
    // The start year typed so far (0 when empty).
    std::int16_t fAnioInicialDialogo() const;
    // The fields whose file keeps a whole number.
    std::vector<QLineEdit*> fCamposEnteros() const;
    // Every number field, and the key filter of each.
    std::vector<QLineEdit*> fCamposNumero() const;
    FiltroCampo fFiltro(const QLineEdit* campo) const;
    // The number field of a box.
    CampoNumero fCampoGeneral(const QLineEdit* campo) const;
    // A box's own check after its field's: its digits, its range with its message, the
    // form it shows the number in.
    ControlCampo fControlPropio(QLineEdit* campo, const std::string& texto, const std::string& anterior);
    // The digit-only key filter of the years and counts.
    std::int16_t fTeclaCaja(QLineEdit* campo, std::int16_t tecla);
    // A paste, a drop or an edit that would take a box past its digits was refused:
    // the box keeps its text, with the number message.
    void pCifrasRechazadas(QLineEdit* campo);
    // Each number field's text as it stands is the one a refusal gives back.
    void pAnotarAnteriores();
    // The group coefficient box takes a value only while a group is chosen.
    void pHabilitarCoefGrupo();
    // The group coefficient box shows `valor` with two decimals and holds it whole
    // while it shows that text.
    void pMostrarCoefGrupo(double valor);
    double fCoefGrupoEnCaja() const;
    CajaTexto coefGrupo_;
    // The years box as activation filled it: the years of the partition the case has.
    QString aniosActivacion_;
    // The inflow file chosen in this visit was taken at its choice, with its notice.
    bool apoAvisado_ = false;
    // The partition box last changed in this visit (0 or 1).
    int particionEditada_ = 1;
    bool llenando_ = false;
};

// The transfer of the general definitions between the case and the dialog.
void pFISaFormGeneral(frmGeneral& f);
void pFormAFISGeneral(frmGeneral& f);
void pOPTaFormGeneral(frmGeneral& f);
void pFormAoptGeneral(frmGeneral& f);

// The dialog of the program (created on first use), and its showing for the open
// case; Esc unloads it.
frmGeneral& fFrmGeneral();
void pMostrarGeneral();

}  // namespace velk
