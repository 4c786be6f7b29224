/*
 * Binds the return dialog to `FormRetorno` and the transfer table `kTransferenciaRetorno`; the
 * name controls come from the base class, so no widget is created here. The constructor fills the
 * design texts before `pAplicarForm` shows them.
 */
#include "gui/dialogs/lines/frmRetorno.h"

#include <QPointer>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "gui/app/ventana_esquema.h"

namespace velk {

frmRetorno::frmRetorno(QWidget* padre) : frmElementoBase(padre, "frmRetorno") {
    pFormCopiable(form);
    form.CBnombre.texto = "Retorno";
    form.TBnombre.texto = "Retorno ";
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pAplicarForm();
}

void frmRetorno::pNombresIdioma() {
    pRotularMarco();
    pFijarTitulo(1127);
}

std::vector<std::string> frmRetorno::fNombresClase() const {
    std::vector<std::string> n;
    // Recharges no gap: entry i - 1 holds return i, so return 1 is entry 0.
    for (long i = 1; i <= gNumRetornos && i <= gRetornos.ultimo(); ++i) n.push_back(gRetornos[i].nombre);
    return n;
}

void frmRetorno::pCargarRegistro(std::int16_t n) { pCargarSegunModo(kTransferenciaRetorno, n, form); }

bool frmRetorno::fGuardarRegistro(std::int16_t n) {
    return fGuardarSegunModo(*fClaseDialogo("frmRetorno"), kTransferenciaRetorno, n, form);
}

frmRetorno& fFrmRetorno() {
    static QPointer<frmRetorno> dialogo;
    // The pointer clears itself when the parent window deletes the dialog, and a new one is then
    // built.
    if (!dialogo) dialogo = new frmRetorno(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
