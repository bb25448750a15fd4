#pragma once

#include "drawing/Font.h"

#include <QColor>
#include <QFont>

#include <cstdint>

namespace input {

// The screen font of a grid, its editors and its header picture: the font's name and point size, bold,
// italic, underline and strikethrough.
QFont gridFont(const drawing::Font& font);
// A stored colour value (0x00BBGGRR) or one of the system colours the grid uses (window background, button
// face, window text) as the application's palette shows it.
QColor gridColor(std::uint32_t colour);

} // namespace input
