#pragma once

#include <cstdint>

namespace drawing {

// Printer.Orientation values.
inline constexpr std::int16_t kPortrait = 1;
inline constexpr std::int16_t kLandscape = 2;

// The A4 sheet every page prints on and the frame the pages keep on it, in mm from the sheet's upper left
// corner. The header and footer stand kMargin inside each edge (on the screen page kScreenMargin below the
// top and above the bottom); all ink stays kInkMargin inside each edge (SheetPlacement); a table reaches no
// lower than kFooterRoom above the lower edge, the footer's room.
struct SheetFrame {
    static constexpr double kShortSide = 210;
    static constexpr double kLongSide = 297;
    static constexpr double kMargin = 15;
    static constexpr double kScreenMargin = 7.5;
    static constexpr double kInkMargin = 10;
    static constexpr double kFooterRoom = 20;

    double width = kLongSide;
    double height = kShortSide;

    // The sheet upright for kPortrait, across for any other orientation.
    static constexpr SheetFrame a4(std::int16_t orientation) {
        return orientation == kPortrait ? SheetFrame{kShortSide, kLongSide}
                                        : SheetFrame{kLongSide, kShortSide};
    }
    // The lowest line a table may reach.
    constexpr double tableBottom() const { return height - kFooterRoom; }
    // The right margin's line: the header's texts and the widest tables end there.
    constexpr double marginRight() const { return width - kMargin; }
};

} // namespace drawing
