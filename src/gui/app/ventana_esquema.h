#pragma once
// What the main window needs of the scheme window of the open case. The scheme
// window implements it; the main window reaches it through `gFrmOrugc` (null while
// no case is open). Every operation does nothing by default.

#include <cstdint>
#include <string>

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
    virtual void mnuImportarATsim_Click(const std::string& /*ruta*/) {}
    virtual void mnuImportarATopti_Click(const std::string& /*ruta*/) {}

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

    // The element selection panel: selects the element of class code `clase` and
    // number `numero` (code 0 shows nothing) and the Select action, and answers the
    // element found; centres the view on the selected element.
    virtual void pBuscarElem(std::int16_t& /*clase*/, std::int16_t& /*numero*/) {}
    virtual void pCentrarEnElemento() {}
    // The mouse action i (0 nodes, 1 lines, 2 select, 3 zoom) chosen in the main
    // window's action list: the option `OBaccion(i)`, the arrow pointer, the check
    // marks of `mnuHerrAcciones`, and the edit items (enabled only for select; any
    // other action also ends a pending paste).
    virtual void pFijarAccion(int /*accion*/) {}
    // Enables the risk run of the model-run menu (`mnuEjeProg(3)`).
    virtual void pHabilitarRiesgo() {}
    // The case mode chosen in the main window (`OBsim` / `OBopti`).
    virtual void pFijarModo(bool /*optimizacion*/) {}

    // Opening a case: the window's captions, the redraw of the whole scheme, the
    // stored view (scale and, on a reopen, the main window's size) from the screen
    // options with the first entry of the zoom history, and every case file name.
    virtual void pNombresIdiomaFRMd() {}
    // Whether `pNombresIdiomaFRMd` also fills the main window's class list (then an
    // open does not fill it a second time).
    virtual bool fLlenaClasesMain() const { return false; }
    virtual void pDibujarEsquema() {}
    virtual void pAplicarVistaGuardada(bool /*reapertura*/) {}
    virtual void pSetearNombresArch() {}

    // Closes the window; a modified case is offered to be saved first. Answers false
    // when the user kept it open. The window is gone (and `gFrmOrugc` null) on true.
    virtual bool fCerrar() = 0;
};

// The scheme window of the open case, or null.
extern VentanaEsquema* gFrmOrugc;

}  // namespace velk
