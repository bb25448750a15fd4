// The picture scroll bar on a QScrollBar: geometry in mm, the height it was given, value changes.
#include "qtplatform/QtScrollBar.h"
#include "drawing/RecordingCanvas.h"
#include "layout/clsTABELLE.h"
#include "platform/ScriptedDialogs.h"
#include "qtplatform/PictureBox.h"

#include <gtest/gtest.h>

namespace {

// A bar on a picture box, with a count of its value changes. The picture is declared first because
// the bar takes its address. The handler keeps this, so a fixture must not be copied or moved.
struct BarFixture {
    qtplatform::PictureBox picture;
    qtplatform::QtScrollBar bar{&picture, Qt::Vertical, QStringLiteral("vscBILD31")};
    int changes = 0;
    BarFixture() {
        picture.resize(907, 446);
        bar.setChangeHandler([this] { ++changes; });
    }
};

std::vector<std::string> bodyTexts(const drawing::RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const auto& op : canvas.ops("text")) {
        out.push_back(op.text);
    }
    return out;
}

} // namespace

TEST(QtScrollBar, GeometryInMillimetresKeepsTheHeightItWasGiven) {
    BarFixture f;
    f.bar.setGeometry(222, 17.5, 5, 100.6);
    // The widget below is rounded to whole pixels: 100.6 mm * 3.78 = 380.27 becomes 380, which
    // would read back as 100.53 mm. The bar therefore has to keep the height in mm itself.
    EXPECT_EQ(f.bar.height(), 100.6);
    const QRect g = f.bar.widget()->geometry();
    EXPECT_EQ(g.x(), 839);
    EXPECT_EQ(g.width(), 19);
    EXPECT_EQ(g.y(), 66);
    EXPECT_EQ(g.height(), 380);
    EXPECT_EQ(f.bar.widget()->objectName(), QStringLiteral("vscBILD31"));

    f.bar.setRange(0, 10000);
    f.bar.setLargeChange(2000);
    f.bar.setSmallChange(300);
    EXPECT_EQ(f.bar.maximum(), 10000);
    EXPECT_EQ(f.bar.widget()->pageStep(), 2000);
    EXPECT_EQ(f.bar.widget()->singleStep(), 300);
    // The picture box is not shown here, and QWidget::isVisible() is false for a child of a hidden
    // parent. visible() has to report what was set.
    EXPECT_FALSE(f.bar.visible());
    f.bar.setVisible(true);
    EXPECT_TRUE(f.bar.visible());
}

TEST(QtScrollBar, EveryValueChangeCallsTheHandlerOnce) {
    struct Case {
        int from, to, calls;
    };
    for (const Case c : {Case{5000, 0, 1}, Case{0, 0, 0}, Case{0, 300, 1}}) {
        BarFixture f;
        f.bar.setRange(0, 10000);
        f.bar.setValue(c.from);
        // Moving to the start value may already have called the handler, so the count starts again
        // here.
        f.changes = 0;
        f.bar.setValue(c.to);
        EXPECT_EQ(f.changes, c.calls) << c.from << " -> " << c.to;
        EXPECT_EQ(f.bar.value(), c.to);
    }
    BarFixture user;
    user.bar.setRange(0, 10000);
    user.bar.widget()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(user.changes, 1);
}

TEST(QtScrollBar, APrintedTablePrintsTheRowsTheScreenShowed) {
    BarFixture f;
    platform::ScriptedDialogs dialogs;
    // The bar's height comes out at 106.1 - 3 - 2.5 = 100.6 mm, 380.27 px on the screen.
    drawing::RecordingCanvas screen(240, 106.1);
    drawing::RecordingCanvas paper(297, 210);
    paper.setPaper(true);
    layout::TableBlock body(1, 60);
    for (std::size_t r = 0; r < 60; ++r) {
        body(0, r) = "r" + std::to_string(r);
    }
    // Each call builds a new table object, so what passes from the screen drawing to the paper is
    // the bar's state alone.
    auto draw = [&](drawing::Canvas& surface) {
        layout::clsTABELLE t(dialogs, ',');
        t.EOBJEKT(&surface, "picBILD31");
        t.EYBALKEN(&f.bar);
        t.ELSB({30});
        t.ELA({0});
        t.ELFORMAT({""});
        ASSERT_TRUE(t.TABELLE(body, 1));
    };
    // The first drawing on the screen places the bar and gives it its height; values are set after
    // that.
    draw(screen);
    ASSERT_TRUE(f.bar.visible());
    EXPECT_NEAR(f.bar.height(), 100.6, 1e-12);
    for (const int value : {0, 5000, 10000}) {
        f.bar.setValue(value);
        // Empties both recordings, so the comparison sees the rows of this bar value alone. The
        // paper is 210 mm high against 106.1 mm and would have room for more rows than the screen.
        screen.reset();
        paper.reset();
        draw(screen);
        draw(paper);
        EXPECT_EQ(bodyTexts(paper), bodyTexts(screen)) << value;
    }
}
