// Where a page laid out for the whole sheet lands on a printer's sheet, for printable areas of every kind.
#include "drawing/SheetPlacement.h"

#include <gtest/gtest.h>

using drawing::SheetPlacement;
using drawing::SheetRect;

TEST(SheetPlacement, KeepsTheSheetsPositionsWhereThePrintableAreaHoldsTheLayoutElseScalesDownToFit) {
    struct Case {
        const char* name;
        double width, height;
        SheetRect printable;
        double scale, dx, dy;
    };
    const Case cases[] = {
        {"no margins", 297, 210, {0, 0, 297, 210}, 1, 0, 0},
        {"PDF printer's margins of 10 pt", 297, 210, {3.53, 3.53, 289.94, 202.94}, 1, 0, 0},
        {"margins as wide as the layout's", 210, 297, {10, 10, 190, 277}, 1, 0, 0},
        {"a wide left margin only: moved right", 297, 210, {14, 5, 278, 200}, 1, 4, 0},
        {"20 mm all round: scaled into the area",
         297,
         210,
         {20, 20, 257, 170},
         170.0 / 190.0,
         20 - 10 * 170.0 / 190.0,
         20 - 10 * 170.0 / 190.0},
        {"a large bottom margin: scaled so that the footer stays on",
         297,
         210,
         {5, 5, 287, 160},
         160.0 / 190.0,
         0,
         5 - 10 * 160.0 / 190.0 + 0},
        {"no printable area reported", 297, 210, {0, 0, 0, 0}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = SheetPlacement::onPrintableArea(c.width, c.height, c.printable);
        EXPECT_NEAR(p.scale, c.scale, 1e-9);
        EXPECT_NEAR(p.dx, c.dx, 1e-9);
        EXPECT_NEAR(p.dy, c.dy, 1e-9);
        // The layout area lands inside the printable area whenever it can.
        if (c.printable.width > 0) {
            const SheetRect area = SheetPlacement::layoutArea(c.width, c.height);
            EXPECT_GE(p.dx + p.scale * area.left, c.printable.left - 1e-9);
            EXPECT_LE(p.dx + p.scale * area.right(), c.printable.right() + 1e-9);
            EXPECT_GE(p.dy + p.scale * area.top, c.printable.top - 1e-9);
            EXPECT_LE(p.dy + p.scale * area.bottom(), c.printable.bottom() + 1e-9);
        }
    }
}
