/*
 * Builds the recharge dialog in code and moves its two fields between the widgets and `form`. The
 * constructor creates the controls, binds them to the form's fields and attaches the number
 * checks; the base class then drives the overridden hooks. Loading and storing go through the
 * transfer table `kTransferenciaRecarga`, by case mode. After a load or a reset for a new
 * recharge, the read-only rule of optimisation cases is applied again to the form.
 */
#include "gui/dialogs/lines/frmRecarga.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/common/controles.h"

namespace velk {

frmRecarga::frmRecarga(QWidget* padre) : frmElementoBase(padre, "frmRecarga") {
    pFormCopiable(form);
    LaeInfiltra = fEtiquetaNombrada(this, "LaeInfiltra");
    LcoefInf1 = fEtiquetaNombrada(this, fNombreItem("LcoefInf", 1));
    CBaeInfiltra = new QComboBox(this);
    CBaeInfiltra->setObjectName("CBaeInfiltra");
    CBaeInfiltra->setMinimumWidth(170);
    TBvolMaxRecarga = fCajaNumero(this, "TBvolMaxRecarga");
    TBvolMaxRecarga->setFixedWidth(70);
    auto* g = new QGridLayout;
    g->addWidget(LaeInfiltra, 0, 0);
    g->addWidget(CBaeInfiltra, 0, 1);
    g->addWidget(LcoefInf1, 1, 0);
    g->addWidget(TBvolMaxRecarga, 1, 1, Qt::AlignLeft);
    fCuerpo()->addLayout(g);

    pEnlazar(CBaeInfiltra, &form.CBaeInfiltra);
    pEnlazar(TBvolMaxRecarga, &form.TBvolMaxRecarga);
    // A label has no form field of its own, so a function bound to it copies the enabled state of
    // the field it describes.
    pEnlazar(LaeInfiltra, [this] { LaeInfiltra->setEnabled(form.CBaeInfiltra.habilitada); });
    pEnlazar(LcoefInf1, [this] { LcoefInf1->setEnabled(form.TBvolMaxRecarga.habilitada); });
    pCampoNumero(TBvolMaxRecarga);
    // The simulation file keeps it with three decimals.
    pDecimalesArchivo(TBvolMaxRecarga, [] { return 3; });
    pValidarAlSalir(TBvolMaxRecarga,
                    [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1514); });
    // Its check answers a negative number.
    pNegativoAlControl(TBvolMaxRecarga);

    form.CBnombre.texto = "Recarga";
    form.TBnombre.texto = "Recarga";
    form.ChBnombre.marcada = false;
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    // The captions are taken by the global language, so it is switched to 1 for this one call and
    // put back at once; an exit in between would leave the language changed for everything else.
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pAplicarForm();
}

void frmRecarga::pNombresIdioma() {
    pRotularMarco();
    pRotularControles(this, {{"LaeInfiltra", 654}, {"LcoefInf(1)", 1111}, {"CBaeInfiltra", 1112, Rotulo::Ayuda}});
    pFijarTitulo(1110);
}

std::vector<std::string> frmRecarga::fNombresClase() const {
    std::vector<std::string> n;
    // The table counts from 1 and the vector from 0: recharge 3 becomes entry 2. The second limit
    // keeps the loop inside the table when the count runs ahead of it.
    for (long i = 1; i <= gNumRecargas && i <= gRecargas.ultimo(); ++i) n.push_back(gRecargas[i].nombre);
    return n;
}

void frmRecarga::pDisponerSegunModo() { pSoloLecturaRecarga(form, gModo == "Opti"); }

void frmRecarga::pCargarRegistro(std::int16_t n) {
    pCargarSegunModo(kTransferenciaRecarga, n, form);
    pSoloLecturaRecarga(form, gModo == "Opti");
}

void frmRecarga::pReiniciarNuevo() {
    // A new recharge offers the actions of the aquifer its line ends on: none while
    // the line is being drawn ("por determinar" only); editing it once drawn offers
    // them.
    pLlenarAccionesRecarga(fAcuiferoRecarga(fNumeroNuevo()), form.CBaeInfiltra);
    pSoloLecturaRecarga(form, gModo == "Opti");
}

bool frmRecarga::fGuardarRegistro(std::int16_t n) {
    const bool r = fGuardarSegunModo(*fClaseDialogo("frmRecarga"), kTransferenciaRecarga, n, form);
    if (gModo == "Sim") fMensaje(fRecordatorioRecarga(), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return r;
}

frmRecarga& fFrmRecarga() {
    static QPointer<frmRecarga> dialogo;
    // `QPointer` turns null when the scheme window destroys the dialog as its child, so the next
    // call builds a new one instead of using a dead pointer.
    if (!dialogo) dialogo = new frmRecarga(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
