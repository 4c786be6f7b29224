#pragma once
// The heap laid out for a run that starts by filling a few megabytes of tables.
//
// Each fresh 4 KiB page of the heap costs a page fault when first written, and on a
// virtual machine a fault is expensive (13 to 17 us on the machines this was measured
// on; a few tenths of that on bare hardware, where the gain shrinks with it).
// `pMontonEnPaginasGrandes` makes the heap's next growth one step of `paso` bytes that
// starts on a 2 MiB boundary and offers it to the kernel for 2 MiB pages
// (`MADV_HUGEPAGE`): where the kernel has such a page at hand, one fault maps it whole;
// where it has none, the usual pages are used. A 2 MiB page is only given to a range
// nothing has touched yet, and growing the heap writes a header at its start, so the
// first 2 MiB of the step are taken by a block that is kept and never written; the rest
// is offered. Only that step is offered: later growth uses the usual pages.
//
// It needs glibc's allocator (`sbrk`, `mallopt`): with any other C library it is not
// built and does nothing, and under an allocator of its own (a sanitizer's) the block
// does not come from the step and nothing is offered. `VELK_SIN_PAGINAS_GRANDES` in
// the environment with any value but an empty one or "0" turns it off (the heap then
// grows on the usual pages), for a machine where the kernel's search for a free 2 MiB
// page stalls.
//
// To be called before the heap has grown much (the tools and the program call it
// from an initialiser that runs before their own static tables are built). It sets
// M_TOP_PAD to `paso`; a failing system call leaves the heap as it was.
//
// Measured on those machines: start-up page faults 2,270 down to about 1,200 (an
// empty Qt window has 1,030), some 18 % of start-up and 40 % of a case copy. Under
// valgrind, whose break segment is smaller than the step, the step fails (valgrind
// warns) and the heap grows as usual. With the kernel's "defrag" set to "madvise" the
// fault that wants a 2 MiB page may stall while the kernel compacts a fragmented
// memory (one took 41 ms): the case for the switch above.

#include <cstddef>

namespace velk {

// Whether the step is to be taken: built with glibc and not turned off in the
// environment.
bool fMontonEnPaginasGrandes();
void pMontonEnPaginasGrandes(std::size_t paso);

}  // namespace velk
