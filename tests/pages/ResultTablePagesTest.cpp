// Pages 5d and 7 of a calculated demo data set in the running main window (offscreen): the chain loads
// them without a box, and they show their tables.
#include "runctx/RunFixture.h"

#include "layout/PageRegistry.h"
#include "pages/QtPageWindow.h"
#include "support/qt/Screenshot.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class ResultTablePagesTest : public RunFixture {
protected:
    // A started run on the demo project with data set `id` calculated and current; the result chain loaded.
    layout::PageRegistry& calculated(int id) {
        auto& w = start();
        EXPECT_TRUE(calculateDemoDataSet(id));
        EXPECT_TRUE(w.pages()->loadResultChain());
        return *w.pages();
    }
    static std::vector<std::string> names(const layout::PageRegistry& pages) {
        std::vector<std::string> out;
        for (const auto* p : pages.loaded()) {
            out.push_back(p->Name());
        }
        return out;
    }
    void show(layout::PageRegistry& pages, const std::string& page, const std::string& shot) {
        auto& w = dynamic_cast<pages::QtPageWindow&>(pages.find(page)->window());
        w.show();
        QApplication::processEvents();
        saveScreenshot(*window, shot);
    }
};

} // namespace

TEST_F(ResultTablePagesTest, DiscontinuityDataSetShowsPage5dAndPage7) {
    auto& pages = calculated(4);
    EXPECT_EQ(names(pages), (std::vector<std::string>{"mdiSEITE1", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5d",
                                                      "mdiSEITE6", "mdiSEITE7"}));
    EXPECT_TRUE(dialogs.shown().empty());
    layout::PageForm& p5d = *pages.find("mdiSEITE5d");
    EXPECT_EQ(p5d.NST(), 1);
    EXPECT_TRUE(p5d.picture(0).TABELLE && p5d.picture(1).TABELLE);
    show(pages, "mdiSEITE5d", "page-mdiSEITE5d-DISKONT");
    show(pages, "mdiSEITE7", "page-mdiSEITE7-DISKONT");
}

TEST_F(ResultTablePagesTest, FanDataSetShowsAllFourBoxesOfPage7) {
    auto& pages = calculated(1);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(pages.find("mdiSEITE7")->GetDK());
    show(pages, "mdiSEITE7", "page-mdiSEITE7-AKTIV");
}
