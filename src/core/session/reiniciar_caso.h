#pragma once
// The close-case reset: returns every process-wide table of the open case to its
// start value. Each subsystem keeps its tables in one header and adds its reset here.

namespace velk {

void pReiniciarCaso();

}  // namespace velk
