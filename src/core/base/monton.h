#pragma once
// The heap laid out for a run that starts by filling a few megabytes of tables.
//
// Each fresh 4 KiB page of the heap costs a page fault when first written, and on a
// virtual machine a fault is expensive (about 10 us here). `pMontonEnPaginasGrandes`
// makes the heap's next growth one step of `paso` bytes that starts on a 2 MiB
// boundary and offers it to the kernel for 2 MiB pages (`MADV_HUGEPAGE`): where the
// kernel has such a page at hand, one fault maps it whole; where it has none, the
// usual pages are used. A 2 MiB page is only given to a range nothing has touched
// yet, and growing the heap writes a header at its start, so the first 2 MiB of the
// step are taken by a block that is kept and never written; the rest is offered.
// Only that step is offered: later growth uses the usual pages.
//
// To be called before the heap has grown much (the tools and the program call it
// from an initialiser that runs before their own static tables are built). It sets
// M_TOP_PAD to `paso`; a failing system call leaves the heap as it was.

#include <cstddef>

namespace velk {

void pMontonEnPaginasGrandes(std::size_t paso);

}  // namespace velk
