#pragma once
// Putting a set of process-wide tables back at their start values.

#include <utility>

namespace velk {

// `tablas` at their start values. The old tables give their memory back before the
// new ones are built, so that the new ones take that memory instead of touching
// fresh pages while both are alive.
template <class T>
void pReiniciarTablas(T& tablas) {
    { const T viejas = std::move(tablas); }
    tablas = T{};
}

}  // namespace velk
