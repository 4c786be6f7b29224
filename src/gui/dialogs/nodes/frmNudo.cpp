/*
 * Fills in the element dialog frame for plain network nodes: how one is loaded, checked, stored,
 * named and numbered. Two numberings meet here: the dialog counts only the nodes of kind 1 or 4,
 * while the drawing and the number shown use the position among all network nodes.
 * fNumeroRedDeNudo leads from the first to the second, and whatever looks up a drawn node must
 * pass through it.
 */
#include "gui/dialogs/nodes/frmNudo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/rotulos.h"

namespace velk {

// Walks the network nodes and counts those of kind 1 or 4 until the p-th. With kinds 1, 2, 4, 1, p
// = 2 gives 3 and p = 3 gives 4. The second limit keeps the walk inside the table.
std::int16_t fNumeroRedDeNudo(std::int16_t p) {
    long cuenta = 0;
    for (long j = 1; j <= gNumNudosPorClase[10] && j <= gTipoNudoRed.ultimo2(); ++j) {
        const std::int16_t k = gTipoNudoRed(0, j);
        if (k == 1 || k == 4)
            if (++cuenta == p) return static_cast<std::int16_t>(j);
    }
    return 0;
}

frmNudo::frmNudo(QWidget* padre) : frmElementoBase(padre, "frmNudo") {
    pFormCopiable(form);
    frDibujarComo = new QGroupBox(this);
    frDibujarComo->setObjectName("frDibujarComo");
    auto* opciones = new QHBoxLayout(frDibujarComo);
    // Laid out as drawn: "nudo final", "nudo", "azud".
    for (int i = 0; i < 3; ++i) {
        OBazud[i] = new QRadioButton(frDibujarComo);
        OBazud[i]->setObjectName(fNombreItem("OBazud", i));
    }
    opciones->addWidget(OBazud[2]);
    opciones->addWidget(OBazud[0]);
    opciones->addWidget(OBazud[1]);
    fCuerpo()->addWidget(frDibujarComo);
    pEnlazar({OBazud[0], OBazud[1], OBazud[2]}, &form.OBazud);
    form.CBnombre.texto = "Nudo ";
    form.TBnombre.texto = "Nudo";
    form.lNum = "lNum";
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    // The global language is changed for this call only and restored at once.
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pAplicarForm();
}

void frmNudo::pNombresIdioma() {
    pRotularMarco();
    pRotularControles(this, {{"frDibujarComo", 1021}, {"OBazud(0)", 1022}, {"OBazud(1)", 1023}, {"OBazud(2)", 1024}});
    pFijarTitulo(1020);
}

std::vector<std::string> frmNudo::fNombresClase() const {
    const long n = fNudosDelDialogo();
    std::vector<std::string> nombres;
    // The names count from 1, and the list stops at the end of the table even if the count of
    // nodes is larger.
    for (long i = 1; i <= n && i <= gNombresNudos.ultimo(); ++i) nombres.push_back(gNombresNudos[i]);
    return nombres;
}

void frmNudo::pCargarRegistro(std::int16_t n) { pCargarSegunModo(kTransferenciaNudo, n, form); }

bool frmNudo::fGuardarRegistro(std::int16_t n) {
    return fGuardarSegunModo(*fClaseDialogo("frmNudo"), kTransferenciaNudo, n, form);
}

bool frmNudo::fControlesPropios() { return fRevisarTipoNudo(fNumeroElemento(), form); }

std::string frmNudo::fNumeroMostradoNuevo() const {
    return std::to_string(gNumNudosPorClase[10] - gNumNudosFinales);
}

// The combo's index starts at 0 and node numbers at 1.
std::string frmNudo::fNumeroMostrado(int indice) const {
    return std::to_string(fNumeroRedDeNudo(static_cast<std::int16_t>(indice + 1)));
}

long frmNudo::fDibujadoDe(std::int16_t n, int indice) const {
    // The entry the scheme window preset keeps the drawn node it set.
    if (indice == gIndiceElemDialogo) return 0;
    // Remembering the index makes a repeated call for the same entry answer 0, although the method
    // is const: the state is a global.
    gIndiceElemDialogo = static_cast<std::int16_t>(indice);
    return fDibujadoDeElemento(2, 10, fNumeroRedDeNudo(n));
}

void frmNudo::pAlOcultar() {
    // The next new node starts as a plain node.
    form.OBazud.elegida = 0;
    pAplicarForm();
}

frmNudo& fFrmNudo() {
    static QPointer<frmNudo> dialogo;
    if (!dialogo) dialogo = new frmNudo(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
