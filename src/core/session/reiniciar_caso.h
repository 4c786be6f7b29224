#pragma once
// The close-case reset: returns every process-wide table of the open case to its
// start value. Each subsystem keeps its tables in one header and adds them, with
// their reset, to the list of the open case's tables (core/session/estado_caso.h),
// which the reset and `CopiaTablasCaso` walk.

#include <memory>

namespace velk {

void pReiniciarCaso();

// Every table the close-case reset sets back (the list, the pending report blocks of
// the design check, and the interface language, which an opening takes from the
// case), taken as it stands when made; `pDevolver` puts them
// all back. A case opened only to be looked at (the read-back of an imported scheme)
// leaves the open one as it was.
class CopiaTablasCaso {
public:
    CopiaTablasCaso();
    ~CopiaTablasCaso();
    CopiaTablasCaso(const CopiaTablasCaso&) = delete;
    CopiaTablasCaso& operator=(const CopiaTablasCaso&) = delete;
    // Puts every table back; the chart windows are told.
    void pDevolver() const;

private:
    struct Tablas;
    std::unique_ptr<Tablas> t_;
};

}  // namespace velk
