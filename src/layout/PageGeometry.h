#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace layout {

// Twips per device millimetre of the page geometry: 56.7, not 1440 / 25.4, so that a picture's place on the
// screen page read back in millimetres is its place on the printed sheet.
inline constexpr double kTwipsPerMm = 56.7;

// One picture box of a page: its control name, its place in mm on the page, whether it shows a drawn table
// (else a drawing), and the scroll bars the page builds inside it ("hsc…", "vsc…").
struct PictureGeometry {
    std::string name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool table = false;
    std::vector<std::string> bars;

    double leftTwips() const { return left * kTwipsPerMm; }
    double topTwips() const { return top * kTwipsPerMm; }
    double widthTwips() const { return width * kTwipsPerMm; }
    double heightTwips() const { return height * kTwipsPerMm; }
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// SEITENGEOMETRIE: the picture boxes of a page in control order, each placed as the page's load places it
// (from the constants, or from the picture placed before it). Empty for an unknown page name.
std::vector<PictureGeometry> SEITENGEOMETRIE(std::string_view page);

} // namespace layout
