#pragma once
// The GTK icon cache of an icon theme folder ("icon-theme.cache"): which of the
// theme's folders hold an icon of a given name, read from the cache's bytes (all
// numbers big-endian) instead of looking into every folder. A cache of another
// version or with an offset outside its bytes is invalid and answers nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class CacheIconos {
public:
    explicit CacheIconos(std::string datos);
    bool fValida() const { return valida_; }
    // Every folder the cache lists, relative to the theme folder.
    std::vector<std::string> fCarpetas();
    // The folders that hold an icon named `nombre`, in the cache's order.
    std::vector<std::string> fCarpetasDe(std::string_view nombre);

private:
    std::uint32_t fLeer16(std::uint32_t o);
    std::uint32_t fLeer32(std::uint32_t o);
    // The text at `o` up to its zero byte; invalid when there is none.
    std::string fTexto(std::uint32_t o);

    std::string datos_;
    bool valida_ = false;
};

}  // namespace velk
