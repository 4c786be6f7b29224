#pragma once
// The one notice of a command that changes the case under the windows that stay open
// beside the scheme (the economic properties editor, the restriction indicator
// editor). Such a window holds its elements by who they are (the element, or its
// class and name), never by a number or a list position a command may change.
//
// A command that changes the case (a renumbering, a deletion, a type change, a paste,
// a drawing, a line end dragged, a node kind change, a conversion and the case it
// gives back when refused, a save that gives the case back, the interface language,
// the case's opening and closing) holds one `CambioCaso` for its whole length. At its
// start every window that hears (`OyenteCaso`) ends the number being typed on its own
// element, read in the language it was typed in and checked as leaving its cell checks
// it; at its end each finds its elements again and shows them, or lets go of those
// that are gone. A command made of commands notifies once, at the outermost.

namespace velk {

class OyenteCaso {
public:
    OyenteCaso(const OyenteCaso&) = delete;
    OyenteCaso& operator=(const OyenteCaso&) = delete;

    // Before the command: the number being typed ends on its own element.
    virtual void pAntesDeCambiar() = 0;
    // After the command (refused or not): the same elements shown again, found by
    // who they are, or let go where they are gone.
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
