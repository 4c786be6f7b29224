#pragma once
// A window being destroyed runs no check of its own. The focus leaves a box of a
// window that is being destroyed (the window hides itself and the focus goes, or the
// box it was in is destroyed with it): at that moment the classes the window was built
// as are gone, and a check on leaving the box (the box binding of
// gui/base/campo_numero.h, a window's own handler of the focus leaving, a box's
// "editing finished") would run on what is left of the window, its text table lookups,
// its lambdas and its message boxes on an object that no longer is what it was.
//
// The watch is the application's: it notes the widget that takes the focus, its class
// and its window's class; when the focus leaves that widget and it, or its window, has
// meanwhile become one of its own base classes (its destructors are running), the
// focus leaving reaches nothing. A widget whose window is only hidden, or one that
// stays, gets the focus leaving as usual.

namespace velk {

// Watches the application's focus from now on (once; the program's start-up calls it).
void pVigilarDesmontaje();

}  // namespace velk
