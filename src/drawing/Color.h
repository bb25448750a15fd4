#pragma once

#include "vb/Expected.h"

#include <cstdint>
#include <string>

namespace drawing {

// An RGB colour. The stored colour values of the program are the runtime's Long colours (red in the low byte,
// blue in the third); the drawing tables store indices of the classic 16-colour palette instead.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static constexpr Color rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return Color{red, green, blue};
    }
    // From a Long colour (red + 256 green + 65536 blue). Bits above the third byte (system colour codes) are
    // dropped; callers that treat negative values as black do so before.
    static constexpr Color fromLong(std::int32_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        return Color{static_cast<std::uint8_t>(v & 0xFFu), static_cast<std::uint8_t>((v >> 8) & 0xFFu),
                     static_cast<std::uint8_t>((v >> 16) & 0xFFu)};
    }
    constexpr std::int32_t toLong() const { return r + 256 * g + 65536 * b; }

    // The colour of palette index 0..15; any other index is the runtime's "invalid procedure call" (5).
    static vb::Expected<Color> fromIndex(int index);

    // "#rrggbb", lower case.
    std::string hex() const;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack = Color::rgb(0, 0, 0);
inline constexpr Color kWhite = Color::rgb(255, 255, 255);

} // namespace drawing
