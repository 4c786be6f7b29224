#pragma once
// The one notice of a command that changes the case under the windows that stay open
// beside the scheme (the economic properties editor, the restriction indicator
// editor), and the command's own account of where each element went. Such a window
// holds its elements by their class and number in the flat element list, and keeps
// them through a command only by that account, never by a name or data found again:
// two elements may share both, and a dialog may rename one.
//
// A command that changes the case (a renumbering, a deletion, a type change, a paste,
// a drawing, a line end dragged, a node kind change, a conversion and the case it
// gives back when refused, a save that gives the case back, an element dialog's
// "Aceptar", the general definitions' "Aceptar", the interface language, the case's
// opening and closing) holds one `CambioCaso` for its whole length; a change of the
// flat list outside one (a label renamed) is told as one at once. At its start every
// window that hears (`OyenteCaso`) ends the number being typed on its own element,
// read in the language it was typed in and checked as leaving its cell checks it.
// While it is held, every map that moves the elements of the case (the renumbering's,
// the deletion's, the type change's, the conversion's, the intakes' at a save: the
// maps the economic rows follow, `pSeguirPosiciones`, `pSeguirListaElementos` and
// `SeguirFuncionesTomas` in core/economics/seguir_lista.h, which feed it) is composed
// into its account (`fDestinoTrasCambio`); the case given back whole (a refused
// conversion or save, a case opened only to be looked at) gives the account back with
// it, and the case's opening or closing ends every element. At its end each window
// maps what it holds through the account and shows it again, or lets go of it, and
// shows again what the case calls its periods, its mode and the language. A command
// made of commands notifies once, at the outermost.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace velk {

// An element by its class code and number in the flat element list.
using ClaveElemento = std::pair<std::int16_t, std::int16_t>;

// The new class code and number of an element named by its old ones; none when
// the element is gone.
using MapaElementos = std::function<std::optional<ClaveElemento>(std::int16_t, std::int16_t)>;

// The account of the command under way (or the last one ended): where each element
// of the case when it began is now, none when it went. A table of the case (the save's
// state and the copy of a case looked at give it back; the reset empties it, so that
// no element survives a closing or an opening).
struct CuentaCambio {
    std::map<ClaveElemento, std::optional<ClaveElemento>> destinos;
    // The account is the commands' bookkeeping, not the case: two states of the case
    // are the same case whatever account each holds (a case given back is the case
    // as it was, though the command that gave it back keeps its own account).
    bool operator==(const CuentaCambio&) const { return true; }
};
CuentaCambio& gCuentaCambio();
void pReiniciarCuentaCambio();

// A map the case's elements went through, composed into the account (nothing outside
// a command).
void pAnotarMapa(const MapaElementos& mapa);

// Where the element that was `antes` when the command began is now; none when it is
// gone (or was not an element of the case then).
std::optional<ClaveElemento> fDestinoTrasCambio(const ClaveElemento& antes);

class OyenteCaso {
public:
    OyenteCaso(const OyenteCaso&) = delete;
    OyenteCaso& operator=(const OyenteCaso&) = delete;

    // Before the command: the number being typed ends on its own element.
    virtual void pAntesDeCambiar() = 0;
    // After the command (refused or not): the elements held, each mapped through the
    // command's account (`fDestinoTrasCambio`), shown again, or let go where they are
    // gone; what the case now calls its periods, its mode and the language shown.
    virtual void pDespuesDeCambiar() = 0;

protected:
    // A window hears from its construction to its destruction.
    OyenteCaso();
    virtual ~OyenteCaso();
};

class CambioCaso {
public:
    CambioCaso();
    ~CambioCaso();
    CambioCaso(const CambioCaso&) = delete;
    CambioCaso& operator=(const CambioCaso&) = delete;
};

// Whether a command that changes the case is under way (its notice at the start given,
// the one at its end not yet).
bool fCambiandoCaso();

}  // namespace velk
