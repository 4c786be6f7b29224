// The GTK icon cache read from its bytes: the folders of a name as the cache lists
// them, and damaged caches (cut short, another version, an offset or folder number
// outside the bytes, a chain that loops) answer nothing and end.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/base/cache_iconos.h"

namespace velk {
namespace {

// A cache of `carpetas` whose icons (name -> folder numbers) hang from `cubos` buckets.
struct Cache {
    // Every offset the helpers hand out counts from the first byte of this string, so nothing may
    // be inserted or removed before the end once building has started.
    std::string bytes;
    std::vector<std::uint32_t> entradas;  // where each icon's chain entry starts
};

// Numbers go in with the high byte first: p16 of 0x0102 stores 1 and then 2. The bytes must
// already exist, since these writers never grow the string.
void p16(std::string& b, std::uint32_t o, std::uint32_t v) {
    b[o] = static_cast<char>(v >> 8);
    b[o + 1] = static_cast<char>(v);
}
void p32(std::string& b, std::uint32_t o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[o + i] = static_cast<char>(v >> (24 - 8 * i));
}
std::uint32_t f32(const std::string& b, std::uint32_t o) {
    const auto* d = reinterpret_cast<const unsigned char*>(b.data()) + o;
    return (std::uint32_t(d[0]) << 24) | (std::uint32_t(d[1]) << 16) | (std::uint32_t(d[2]) << 8) | d[3];
}
// Each step is h * 31 plus the next character taken as signed, wrapping at 32 bits: "ab" gives 97
// * 31 + 98 = 3105. An empty name reads the string's closing zero and gives 0.
std::uint32_t fHash(const std::string& n) {
    std::uint32_t h = static_cast<std::uint32_t>(static_cast<signed char>(n[0]));
    for (std::size_t i = 1; i < n.size(); ++i) h = (h << 5) - h + static_cast<std::uint32_t>(static_cast<signed char>(n[i]));
    return h;
}
// Gives an offset and not a pointer, because a later append may move the string's storage. The
// zero fill matters too: a bucket nobody writes, and the link of the last entry in a chain, stay
// 0.
std::uint32_t fAgregar(std::string& b, std::size_t tam) {
    const auto o = static_cast<std::uint32_t>(b.size());
    b.resize(b.size() + tam, '\0');
    return o;
}
std::uint32_t fTexto(std::string& b, const std::string& t) {
    const std::uint32_t o = fAgregar(b, t.size() + 1);
    b.replace(o, t.size(), t);
    return o;
}

// Lays out a 12-byte header, the bucket table, the folder list and then each icon's entry, name
// and image list. Offsets are patched in once the target has its place. `cubos` must not be 0, as
// the hash is taken modulo it. Names are not padded, so later records can start at odd offsets.
Cache fCache(const std::vector<std::string>& carpetas, const std::map<std::string, std::vector<int>>& iconos,
             std::uint32_t cubos) {
    Cache c;
    std::string& b = c.bytes;
    fAgregar(b, 12);
    p16(b, 0, 1);
    const std::uint32_t tabla = fAgregar(b, 4 + 4 * cubos);
    p32(b, 4, tabla);
    p32(b, tabla, cubos);
    const std::uint32_t lista = fAgregar(b, 4 + 4 * carpetas.size());
    p32(b, 8, lista);
    p32(b, lista, static_cast<std::uint32_t>(carpetas.size()));
    for (std::size_t i = 0; i < carpetas.size(); ++i) p32(b, lista + 4 + 4 * i, fTexto(b, carpetas[i]));
    for (const auto& [nombre, dirs] : iconos) {
        const std::uint32_t entrada = fAgregar(b, 12);
        c.entradas.push_back(entrada);
        const std::uint32_t cubo = tabla + 4 + 4 * (fHash(nombre) % cubos);
        // The new entry takes over the old head of its bucket before the bucket points to it; the
        // other way round the rest of the chain would be lost. With one bucket, kIconos ends as
        // zoom-in, go-next, edit-copy, document-new.
        p32(b, entrada, f32(b, cubo));
        p32(b, cubo, entrada);
        p32(b, entrada + 4, fTexto(b, nombre));
        const std::uint32_t imagenes = fAgregar(b, 4 + 8 * dirs.size());
        p32(b, entrada + 8, imagenes);
        p32(b, imagenes, static_cast<std::uint32_t>(dirs.size()));
        for (std::size_t j = 0; j < dirs.size(); ++j) p16(b, imagenes + 4 + 8 * j, static_cast<std::uint32_t>(dirs[j]));
    }
    return c;
}

const std::vector<std::string> kCarpetas = {"16x16/legacy", "24x24/legacy", "scalable/actions"};
const std::map<std::string, std::vector<int>> kIconos = {
    {"document-new", {1, 0}}, {"edit-copy", {0, 1, 2}}, {"go-next", {2}}, {"zoom-in", {0}}};

TEST(CacheIconos, DaLasCarpetasDeCadaNombre) {
    // One bucket puts all four icons on one chain; 17 leave at least 13 buckets empty.
    for (std::uint32_t cubos : {1u, 3u, 17u}) {
        CacheIconos cache(fCache(kCarpetas, kIconos, cubos).bytes);
        ASSERT_TRUE(cache.fValida()) << cubos;
        EXPECT_EQ(cache.fCarpetas(), kCarpetas);
        // The answer follows the order of the icon's own image list, {1, 0}, not that of the
        // folder list.
        EXPECT_EQ(cache.fCarpetasDe("document-new"), (std::vector<std::string>{"24x24/legacy", "16x16/legacy"}));
        EXPECT_EQ(cache.fCarpetasDe("edit-copy"), kCarpetas);
        EXPECT_EQ(cache.fCarpetasDe("go-next"), (std::vector<std::string>{"scalable/actions"}));
        EXPECT_TRUE(cache.fCarpetasDe("go-previous").empty());
        EXPECT_TRUE(cache.fCarpetasDe("").empty());
        // Asked again after the misses: a name that is not there must not count as damage.
        EXPECT_TRUE(cache.fValida());
    }
}

TEST(CacheIconos, UnaCacheDanadaNoDaNadaYTermina) {
    struct Caso {
        const char* que;
        void (*danar)(Cache&);
    };
    const Caso casos[] = {
        {"cut inside the header", [](Cache& c) { c.bytes.resize(10); }},
        {"another version", [](Cache& c) { p16(c.bytes, 0, 2); }},
        {"hash table past the end", [](Cache& c) { p32(c.bytes, 4, 0xfffffff0u); }},
        {"folder list past the end", [](Cache& c) { p32(c.bytes, 8, static_cast<std::uint32_t>(c.bytes.size())); }},
        {"chain that loops", [](Cache& c) { for (std::uint32_t e : c.entradas) p32(c.bytes, e, e); }},
        {"folder name without its end",
         [](Cache& c) {
             // The last byte belongs to the final image record, after its folder number. The first
             // folder's name is pointed at it, so that name is an 'x' with no zero before the
             // bytes end.
             c.bytes.back() = 'x';
             p32(c.bytes, f32(c.bytes, 8) + 4, static_cast<std::uint32_t>(c.bytes.size() - 1));
         }},
        {"folder number out of range",
         [](Cache& c) {
             for (std::uint32_t e : c.entradas) p16(c.bytes, f32(c.bytes, e + 8) + 4, 7);
         }},
    };
    for (const Caso& caso : casos) {
        // A single bucket makes every lookup walk the one chain, so a damaged entry cannot hide in
        // a bucket that is not visited.
        Cache c = fCache(kCarpetas, kIconos, 1);
        caso.danar(c);
        CacheIconos cache(c.bytes);
        // Whatever it still answers, a name it lacks gives nothing and a looked-up name
        // gives only listed folders.
        EXPECT_TRUE(cache.fCarpetasDe("go-previous").empty()) << caso.que;
        for (const std::string& d : cache.fCarpetasDe("edit-copy"))
            EXPECT_NE(std::find(kCarpetas.begin(), kCarpetas.end(), d), kCarpetas.end()) << caso.que;
        // The loop is held only to ending. For the rest, the folders and a name are read before
        // fValida, so damage noticed only on reading its part counts as well.
        if (std::string(caso.que) != "chain that loops") {
            cache.fCarpetas();
            cache.fCarpetasDe("document-new");
            EXPECT_FALSE(cache.fValida()) << caso.que;
        }
    }
}

}  // namespace
}  // namespace velk
