#include "layout/PageGeometry.h"

namespace layout {

namespace {

// The standard picture of a drawing page: 240 × 125 mm at 15/35.
PictureGeometry standard(std::string name, bool table = false) {
    return {std::move(name), 15, 35, 240, 125, table, {}};
}

PictureGeometry tablePicture(const std::string& suffix, double left, double top, double width,
                             double height) {
    return {"picBILD" + suffix, left, top, width, height, true, {"vscBILD" + suffix}};
}

// A box of the given size inside the lower right corner of `outer`, 1 mm from its right and lower edges.
PictureGeometry lowerRightInside(std::string name, const PictureGeometry& outer, double width,
                                 double height) {
    return {std::move(name),
            outer.left + outer.width - width - 1,
            outer.top + outer.height - height - 1,
            width,
            height,
            false,
            {}};
}

} // namespace

std::vector<PictureGeometry> SEITENGEOMETRIE(std::string_view page) {
    if (page == "mdiESEITE1") {
        // The bar pair of picBILD110 is connected to nothing and not built.
        const auto p110 = standard("picBILD110");
        return {p110, lowerRightInside("picBILD120", p110, 75, 50)};
    }
    if (page == "mdiSEITE1") {
        const auto p11 = standard("picBILD11");
        return {p11, lowerRightInside("picBILD12", p11, 75, 42)};
    }
    if (page == "mdiSEITE2") {
        auto p21 = standard("picBILD21");
        p21.bars = {"hscBILD21", "vscBILD21"};
        PictureGeometry p22{"picBILD22", p21.left + p21.width - 75 - 5, p21.top + 1, 75, 33, false, {}};
        return {p21, p22};
    }
    if (page == "mdiSEITE3" || page == "mdiSEITE4" || page == "mdiSEITE5" || page == "mdiSEITE6") {
        // Table pictures are 118 mm high, not 125.
        const std::string digit(1, page.back());
        return {tablePicture(digit + "1", 15, 35, 240, 118)};
    }
    if (page == "mdiSEITE5d") {
        const auto p51 = tablePicture("51d", 15, 35, 240, 55);
        return {p51, tablePicture("52d", 15, p51.top + 59, 240, 55)};
    }
    if (page == "mdiSEITE7") {
        // The three boxes on the right stack 72, 74, 73 from the top with 2 mm gaps; picBILD73 holds nine
        // rows and below them the notes on the coefficients that cannot be given, reaching 16 mm below
        // picBILD71. Below picBILD71, 2 mm apart, the force on boundary 2 in its parts (picBILD75, no bar:
        // its rows always fit) reaches down to the footer's room on the printed sheet.
        const auto p71 = tablePicture("71", 15, 35, 160, 118);
        const auto p72 = tablePicture("72", 15 + p71.width + 2, 35, 78, 34);
        const auto p74 = tablePicture("74", p72.left, 35 + p72.height + 2, 78, 26);
        const auto p73 = tablePicture("73", p72.left, p74.top + p74.height + 2, 78, 70);
        PictureGeometry p75{"picBILD75", p71.left, p71.top + p71.height + 2, p71.width, 30, true, {}};
        return {p71, p72, p73, p74, p75};
    }
    if (page == "mdiSEITE8") {
        // The grid scrolls both ways: a horizontal bar below it besides the vertical one; the list of grid
        // points below the grid scrolls with a vertical bar of its own (the table's bar comes last).
        auto p81 = tablePicture("81", 15, 35, 240, 125);
        p81.bars = {"hscBILD81", "vscLISTE81", "vscBILD81"};
        return {p81};
    }
    if (page == "mdiSEITE9") {
        // Side by side without gaps, all of the first one's top and height.
        const auto p91 = tablePicture("91", 15, 35, 55, 125);
        // The influence table scrolls both ways: a horizontal bar below it besides the vertical one.
        auto p92 = tablePicture("92", p91.left + p91.width, p91.top, 95, p91.height);
        p92.bars = {"hscBILD92", "vscBILD92"};
        PictureGeometry p93{"picBILD93", p92.left + p92.width, p91.top, 90, p91.height, false, {}};
        return {p91, p92, p93};
    }
    return {};
}

} // namespace layout
