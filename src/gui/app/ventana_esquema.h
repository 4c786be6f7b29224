#pragma once
// What the main window needs of the scheme window of the open case. The scheme
// window implements it; the main window reaches it through `gFrmOrugc` (null while
// no case is open). Every operation does nothing by default.

class QWidget;

namespace velk {

class VentanaEsquema {
public:
    virtual ~VentanaEsquema() = default;

    // The window itself (placed in the main window's document area).
    virtual QWidget* fWidget() = 0;

    // Enables the menus by the case's files.
    virtual void pHabilitarMenus() {}
    virtual void mnuArchGuardar_Click() {}
    virtual void mnuZoomMas_Click() {}
    virtual void mnuZoomTotal_Click() {}
    virtual void mnuZoomPan_Click() {}
    virtual void mnuZoomMenos_Click() {}
    virtual void mnuZoomPrevio_Click() {}
    virtual void mnuZoomSiguiente_Click() {}
    virtual void mnuDefPropEco_Click() {}
    // The imports of outside schemes (they leave `gTipoEsquema` empty when nothing was read).
    virtual void mnuImportarATsim_Click() {}
    virtual void mnuImportarATopti_Click() {}

    // The check marks of the view menu items "Barra de búsqueda" (`mnuBarraHerr2`)
    // and "Barra de gráficos" (`mnuBarraGrafico`).
    virtual bool fBarraBusquedaMarcada() const { return false; }
    virtual void pMarcarBarraBusqueda(bool) {}
    virtual bool fBarraGraficoMarcada() const { return false; }
    virtual void pMarcarBarraGrafico(bool) {}

    // Whether item i of the result-file menu (`mnuVerArchResultados`) is enabled, and
    // whether the risk result table k (1 to 4) was found.
    virtual bool fArchResultadoHabilitado(int) const { return false; }
    virtual bool fRiesgoExiste(int) const { return false; }

    // Closes the window; a modified case is offered to be saved first. Answers false
    // when the user kept it open. The window is gone (and `gFrmOrugc` null) on true.
    virtual bool fCerrar() = 0;
};

// The scheme window of the open case, or null.
extern VentanaEsquema* gFrmOrugc;

}  // namespace velk
