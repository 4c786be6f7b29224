#include "core/base/monton.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace velk {

bool fMontonEnPaginasGrandes() {
#if defined(__GLIBC__)
    // Any value but an empty one or "0" turns it off.
    const char* sin = std::getenv("VELK_SIN_PAGINAS_GRANDES");
    return sin == nullptr || sin[0] == '\0' || std::strcmp(sin, "0") == 0;
#else
    return false;
#endif
}

void pMontonEnPaginasGrandes(std::size_t paso) {
#if defined(__GLIBC__)
    if (!fMontonEnPaginasGrandes()) return;
    constexpr std::uintptr_t kPaginaGrande = 2 * 1024 * 1024;
    mallopt(M_TOP_PAD, static_cast<int>(paso));
    void* fin = sbrk(0);
    if (fin == reinterpret_cast<void*>(-1)) return;
    const auto desde = reinterpret_cast<std::uintptr_t>(fin);
    const std::uintptr_t alineado = (desde + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    // The gap below the boundary is never touched, so it costs no memory.
    if (alineado != desde && sbrk(static_cast<intptr_t>(alineado - desde)) == reinterpret_cast<void*>(-1)) return;
    // The step, from the boundary (the block is larger than what is left of the heap,
    // a few bytes of which may have been taken before this runs). It ends just short
    // of the next boundary, so the headers written stay below it. Kept for the whole
    // run (through a volatile pointer: a block never used could be left out).
    static void* volatile reservado = nullptr;
    reservado = std::malloc(kPaginaGrande - 256);
    if (reservado == nullptr) return;
    void* tope = sbrk(0);
    if (tope == reinterpret_cast<void*>(-1)) return;
    const std::uintptr_t ofrecido = alineado + kPaginaGrande;
    const auto hasta = reinterpret_cast<std::uintptr_t>(tope) & ~(kPaginaGrande - 1);
    // Only when the block did come from the step (an allocator of its own, as under
    // a sanitizer, keeps it elsewhere).
    const auto bloque = reinterpret_cast<std::uintptr_t>(reservado);
    if (bloque >= alineado && bloque < ofrecido && hasta > ofrecido)
        madvise(reinterpret_cast<void*>(ofrecido), hasta - ofrecido, MADV_HUGEPAGE);
#else
    (void)paso;
#endif
}

}  // namespace velk
