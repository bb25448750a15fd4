// The point-table pages 3 to 6 in the running main window on the calculated demo data set AKTIV: each page
// shows its table, with the scroll bar where the rows do not fit, and no box.
#include "runctx/RunFixture.h"

#include "calc/CalcServices.h"
#include "calcstore/CalculateDataSet.h"
#include "frame/DemoProject.h"
#include "layout/PageRegistry.h"
#include "pages/QtPageWindow.h"
#include "platform/ProgressSink.h"
#include "support/qt/Screenshot.h"

#include <gtest/gtest.h>

namespace {

struct NoProgress : platform::ProgressSink {
    void setValue(float) override {}
};

class PointTablePagesTest : public RunFixture {
protected:
    // The number of table rows of a region of substructure 1: one per point number and one per net row.
    int tableRows(runctx::frmMAIN& w, int region) {
        auto rows =
            w.cnnX()->query("SELECT MAX(J) - MIN(J) + 1 + SUM(BLOCKENDE <> 0) FROM A2 WHERE ID = 1 AND "
                            "NST = 1 AND BEREICH = ?",
                            {data::Value(region)});
        EXPECT_TRUE(rows.ok());
        return rows.ok() && !(*rows).empty() ? static_cast<int>((*rows)[0][0].asInteger()) : 0;
    }
    int couplingRows(runctx::frmMAIN& w) {
        auto rows =
            w.cnnX()->query("SELECT MAX(I) - MIN(I) + 2 FROM A4 WHERE ID = 1 AND NST = 1 AND BEREICH = 1");
        EXPECT_TRUE(rows.ok());
        return rows.ok() && !(*rows).empty() ? static_cast<int>((*rows)[0][0].asInteger()) : 0;
    }
};

} // namespace

TEST_F(PointTablePagesTest, TheDemoDataSetShowsItsPointTables) {
    auto& w = start();
    ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
    NoProgress progress;
    calc::CalcServices services{dialogs, progress, ","};
    ASSERT_TRUE(calcstore::calculateDataSet(w.cnnX(), services));
    ASSERT_NE(w.pages(), nullptr);
    ASSERT_TRUE(w.pages()->loadResultChain());
    struct Case {
        const char* page;
        const char* bar;
        int rows;
    };
    const Case cases[] = {
        {"mdiSEITE3", "vscBILD31", tableRows(w, 1)},
        {"mdiSEITE4", "vscBILD41", couplingRows(w)},
        {"mdiSEITE5", "vscBILD51", tableRows(w, 2)},
        {"mdiSEITE6", "vscBILD61", tableRows(w, 3)},
    };
    for (const auto& c : cases) {
        layout::PageForm* page = w.pages()->find(c.page);
        ASSERT_NE(page, nullptr) << c.page;
        auto& pageWindow = dynamic_cast<pages::QtPageWindow&>(page->window());
        pageWindow.show();
        EXPECT_GT(c.rows, 1) << c.page;
        drawing::ScrollBar* bar = pageWindow.bar(0, c.bar);
        ASSERT_NE(bar, nullptr) << c.page;
        EXPECT_EQ(bar->visible(), c.rows > 27) << c.page << " rows " << c.rows;
        saveScreenshot(*pageWindow.subWindow(), c.page);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}
