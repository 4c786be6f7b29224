#pragma once
// Colour values in the platform's form: red in the lowest byte, then green, then
// blue, the highest byte 0.

#include <cstdint>

namespace velk {

constexpr std::int32_t fRGB(int rojo, int verde, int azul) {
    return static_cast<std::int32_t>((rojo & 255) | ((verde & 255) << 8) | ((azul & 255) << 16));
}
constexpr std::int16_t fRojo(std::int32_t color) { return static_cast<std::int16_t>(color & 255); }
constexpr std::int16_t fVerde(std::int32_t color) { return static_cast<std::int16_t>((color / 256) & 255); }
constexpr std::int16_t fAzul(std::int32_t color) { return static_cast<std::int16_t>((color / 65536) & 255); }

}  // namespace velk
