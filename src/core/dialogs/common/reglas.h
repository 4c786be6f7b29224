#pragma once
// The rules every transfer between an element record and its dialog form follows:
// how numbers are shown and read back, the network scan of the network nodes, which
// dialog loads and stores in each case mode, and the choice of the procedure by
// `gModo`.
//
// Numbers are shown in the plain form (`fFormaGeneral`: the shortest decimal text,
// "0" before the point of a value below 1), in the signed-blank form of some grid
// cells (`fFormaConSigno`: no "0" before the point, a blank before a value that is
// not negative), or with the decimals of `fDecimalesSegunAncho` (all in
// core/base/formato.h and core/base/grilla_texto.h). A box left is checked by its
// number field (`CampoNumero`, core/base/numero_tecleado.h) and its own check
// (core/dialogs/common/marco.h), which refuse with the number message and the box's
// earlier value back; what passed is read back by the typed-number rule
// (`CajaTexto::fValor`), never by its leading number. A
// box whose field keeps a 16-bit whole number is read by `CajaTexto::fEntero`
// (`fEnteroDeCampo`: a number the field cannot hold never reaches the record). A box
// keeps the value it was loaded with while it shows the text it was loaded with,
// whatever happened in between (`CajaTexto::fValor`, in the element dialogs and the
// general definitions).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/case/tablas.h"

namespace velk {

// The leading-number rule: leading blanks skipped, then a sign and digits with at
// most one "." form the number; anything else ends it. An empty or non-numeric text
// reads 0 (" .5" reads 0.5, "12.5abc" reads 12.5).
double fNumeroInicial(std::string_view texto);

// The text of a grid cell: the value with the decimals of `fDecimalesSegunAncho`.
std::string fTextoCeldaSegunAncho(double valor, std::int16_t ancho = 0, std::int16_t reduccion = 0);

// The network scan: for the p-th network node that is no reservoir, its network
// number (p plus the reservoirs met before it) and those reservoirs. When fewer
// such nodes exist the scan runs to the last network node.
struct PosicionRed {
    std::int16_t red = 0;
    std::int16_t embalses = 0;
};
PosicionRed fExplorarRed(std::int16_t p);
// Network nodes 1..m whose kind is not 2 (not a reservoir); those whose kind is 4
// are counted by `fNudosFinalesHasta` (core/case/dibujo.h).
std::int16_t fNudosNoEmbalseHasta(long m);

// What each element dialog loads and stores in each case mode.
struct ClaseDialogo {
    std::string_view dialogo;
    // Class-list code the element search takes (0: no drawn element).
    std::int16_t codigoLista = 0;
    // Drawing kind of its elements: 2 node, 1 line, 0 none.
    std::int16_t tipoDibujo = 2;
    // An optimisation case loads and stores with the class's own "Opti" procedures;
    // otherwise it loads with the simulation procedure.
    bool conOpti = false;
    // An optimisation case stores the record at all (with "Opti" procedures or,
    // without them, the simulation one).
    bool guardaEnOpti = false;
};
// The entry of a dialog by its name ("frmNudo", "frmCondu", ...); nullptr when the
// name is unknown.
const ClaseDialogo* fClaseDialogo(std::string_view dialogo);

// The four transfer procedures of a class for its form type; a missing "Opti"
// procedure falls back as the class's table entry says.
template <class Form>
struct Transferencia {
    void (*fisAForm)(std::int16_t, Form&) = nullptr;
    void (*optAForm)(std::int16_t, Form&) = nullptr;
    bool (*formAFis)(std::int16_t, const Form&) = nullptr;
    bool (*formAOpt)(std::int16_t, const Form&) = nullptr;
};

// Record `n` into the form by `gModo`.
template <class Form>
void pCargarSegunModo(const Transferencia<Form>& t, std::int16_t n, Form& f) {
    if (gModo == "Opti" && t.optAForm) t.optAForm(n, f);
    else if (t.fisAForm) t.fisAForm(n, f);
}

// The form into record `n` by `gModo`; answers whether the drawing changed (the
// caller redraws the whole scheme once).
template <class Form>
bool fGuardarSegunModo(const ClaseDialogo& c, const Transferencia<Form>& t, std::int16_t n, const Form& f) {
    if (gModo == "Opti") {
        if (!c.guardaEnOpti) return false;
        if (t.formAOpt) return t.formAOpt(n, f);
    }
    return t.formAFis ? t.formAFis(n, f) : false;
}

}  // namespace velk
