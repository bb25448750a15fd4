#include "drawing/Color.h"

#include <array>

namespace drawing {

namespace {

// The classic 16-colour palette: eight dark colours with light grey, then grey and the eight bright ones.
constexpr std::array<Color, 16> kPalette = {
    Color::rgb(0, 0, 0),       Color::rgb(0, 0, 128),   Color::rgb(0, 128, 0),   Color::rgb(0, 128, 128),
    Color::rgb(128, 0, 0),     Color::rgb(128, 0, 128), Color::rgb(128, 128, 0), Color::rgb(192, 192, 192),
    Color::rgb(128, 128, 128), Color::rgb(0, 0, 255),   Color::rgb(0, 255, 0),   Color::rgb(0, 255, 255),
    Color::rgb(255, 0, 0),     Color::rgb(255, 0, 255), Color::rgb(255, 255, 0), Color::rgb(255, 255, 255),
};

} // namespace

vb::Expected<Color> Color::fromIndex(int index) {
    if (index < 0 || index > 15) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    return kPalette[static_cast<std::size_t>(index)];
}

std::string Color::hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "#";
    for (std::uint8_t c : {r, g, b}) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0xF];
    }
    return out;
}

} // namespace drawing
