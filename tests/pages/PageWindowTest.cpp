// The page windows in the running main window (offscreen): geometry, kept surfaces, key preview,
// activation, closing, and the shell's two entry points.
#include "runctx/RunFixture.h"

#include "frame/DemoProject.h"

#include "layout/PageRegistry.h"
#include "pages/QtPageHost.h"
#include "pages/QtPageWindow.h"
#include "runctx/StatusPanel.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PageWindowTest : public RunFixture {
protected:
    // A started run whose working copy holds one current data set without results.
    layout::PageRegistry& startWithDataSet(int BVERF = 0, bool DK = false) {
        auto& w = start();
        auto db = w.run().cnnX();
        EXPECT_TRUE(db->execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (3, 'Wand A', 'Entwurf', -1)"));
        EXPECT_TRUE(db->execute("INSERT INTO E2 (ID, BVERF) VALUES (3, ?)", {data::Value(BVERF)}));
        EXPECT_TRUE(db->execute("INSERT INTO A1 (ID, BONEU) VALUES (3, -1)"));
        EXPECT_TRUE(db->execute("INSERT INTO A5 (ID, DK) VALUES (3, ?)", {data::Value(DK ? -1 : 0)}));
        EXPECT_NE(w.pages(), nullptr);
        return *w.pages();
    }
    static pages::QtPageWindow& windowOf(layout::PageForm& page) {
        return dynamic_cast<pages::QtPageWindow&>(page.window());
    }
};

} // namespace

TEST_F(PageWindowTest, TheResultChainOpensEveryPageWithItsPicturesInPlace) {
    auto& pages = startWithDataSet();
    ASSERT_TRUE(pages.loadResultChain());
    ASSERT_EQ(pages.loaded().size(), 7u);
    for (auto* page : pages.loaded()) {
        auto& w = windowOf(*page);
        EXPECT_TRUE(w.subWindow()->windowFlags().testFlag(Qt::FramelessWindowHint)) << page->Name();
        EXPECT_TRUE(w.subWindow()->isHidden()) << page->Name() << ": loaded, not shown";
        w.show();
        EXPECT_TRUE(w.subWindow()->isMaximized()) << page->Name();
        const auto& pictures = page->definition().pictures;
        ASSERT_EQ(w.pictures().size(), pictures.size());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const QRect g = w.pictureBox(i)->geometry();
            const auto& p = pictures[i];
            EXPECT_LE(std::abs(g.x() - p.left * 3.78), 1.0) << p.name;
            EXPECT_LE(std::abs(g.y() - p.top * 3.78), 1.0) << p.name;
            EXPECT_LE(std::abs(g.width() - p.width * 3.78), 1.0) << p.name;
            EXPECT_LE(std::abs(g.height() - p.height * 3.78), 1.0) << p.name;
            EXPECT_EQ(w.pictures()[i].name.toStdString(), p.name);
        }
    }
    auto& first = windowOf(*pages.find("mdiSEITE1"));
    first.show();
    QApplication::processEvents();
    saveScreenshot(*window, "page-mdiSEITE1-after-chain");
}

TEST_F(PageWindowTest, CoveringAndUncoveringKeepsTheSurfaces) {
    auto& pages = startWithDataSet();
    ASSERT_TRUE(pages.loadInputDrawingPage());
    auto& w = windowOf(*pages.find("mdiESEITE1"));
    w.show();
    QApplication::processEvents();
    const QImage page = w.page()->image().copy();
    const QImage picture = w.pictureBox(0)->image().copy();
    auto* cover = window->openChild(new QLabel(QStringLiteral("cover")));
    cover->showMaximized();
    QApplication::processEvents();
    cover->close();
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.page()->image(), page);
    EXPECT_EQ(w.pictureBox(0)->image(), picture);
    saveScreenshot(*window, "page-mdiESEITE1");
}

// Whether the image has a pixel other than the colour of its corner.
static bool inked(const QImage& image) {
    const QColor background = image.pixelColor(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(PageWindowTest, TheInputDrawingPageShowsTheDemoDataSet) {
    auto& w = start();
    ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
    ASSERT_NE(w.pages(), nullptr);
    ASSERT_TRUE(w.pages()->loadInputDrawingPage());
    auto& page = windowOf(*w.pages()->find("mdiESEITE1"));
    page.show();
    QApplication::processEvents();
    EXPECT_TRUE(inked(page.pictureBox(0)->image())) << "the input geometry";
    EXPECT_TRUE(inked(page.pictureBox(1)->image())) << "the scale and data box";
    saveScreenshot(*window, "page-mdiESEITE1-AKTIV");
}

// The demo's load inclination study and its reference, both calculated: the chain ends with the coefficient
// grid (page 8) and the influence coefficient page (page 9), both with content.
TEST_F(PageWindowTest, TheDemoStudyShowsItsCoefficientPages) {
    auto& w = start();
    for (int id : {6, 5}) {
        ASSERT_TRUE(calculateDemoDataSet(id)) << id;
    }
    ASSERT_NE(w.pages(), nullptr);
    ASSERT_TRUE(w.pages()->loadResultChain());
    ASSERT_NE(w.pages()->find("mdiSEITE9"), nullptr);
    auto& grid = windowOf(*w.pages()->find("mdiSEITE8"));
    grid.show();
    QApplication::processEvents();
    EXPECT_TRUE(inked(grid.pictureBox(0)->image())) << "the coefficient grid";
    saveScreenshot(*window, "page-mdiSEITE8-STUDIE");
    auto& influence = windowOf(*w.pages()->find("mdiSEITE9"));
    influence.show();
    QApplication::processEvents();
    EXPECT_TRUE(inked(influence.pictureBox(0)->image())) << "the reference table";
    EXPECT_TRUE(inked(influence.pictureBox(1)->image())) << "the influence table";
    EXPECT_TRUE(inked(influence.pictureBox(2)->image())) << "the influence chart";
    saveScreenshot(*window, "page-mdiSEITE9-STUDIE");
}

// A study of fifteen angle steps: the grid shows the columns that fit and scrolls across to the others.
TEST_F(PageWindowTest, AWideCoefficientGridScrollsAcross) {
    auto& w = start();
    auto db = w.run().cnnX();
    ASSERT_TRUE(DemoProject::fill(*db).ok());
    ASSERT_TRUE(db->execute("UPDATE E2 SET BVERF = 1, NDE = 14, DEDE = -1 WHERE ID = 5"));
    ASSERT_TRUE(db->execute("UPDATE E4 SET BID = 5 WHERE ID = 5"));
    ASSERT_TRUE(calculateDemoDataSet(5));
    ASSERT_TRUE(w.pages()->loadResultChain());
    auto& grid = windowOf(*w.pages()->find("mdiSEITE8"));
    grid.show();
    QApplication::processEvents();
    auto* across = grid.scrollBar("hscBILD81");
    ASSERT_NE(across, nullptr);
    EXPECT_TRUE(across->visible());
    EXPECT_EQ(across->maximum(), 2) << "fifteen columns, thirteen shown";
    saveScreenshot(*window, "page-mdiSEITE8-wide");
    across->setValue(across->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(inked(grid.pictureBox(0)->image()));
    saveScreenshot(*window, "page-mdiSEITE8-wide-scrolled");
}

// The demo study over eleven load inclinations and twenty-one friction angles against a reference of as
// many: page 9's influence table shows the angle columns that fit its picture and scrolls both ways, every
// bar inside its picture.
TEST_F(PageWindowTest, AWideAndLongInfluenceTableScrollsInsideItsPicture) {
    auto& w = start();
    auto db = w.run().cnnX();
    ASSERT_TRUE(DemoProject::fill(*db).ok());
    ASSERT_TRUE(db->execute("UPDATE E2 SET NDE = 10, DEDE = -1 WHERE ID = 5"));
    ASSERT_TRUE(db->execute("UPDATE E3 SET DEPH = 0.5, NPH = 20 WHERE ID IN (5, 6)"));
    for (int id : {6, 5}) {
        ASSERT_TRUE(calculateDemoDataSet(id)) << id;
    }
    ASSERT_TRUE(w.pages()->loadResultChain());
    ASSERT_NE(w.pages()->find("mdiSEITE9"), nullptr);
    auto& page = windowOf(*w.pages()->find("mdiSEITE9"));
    page.show();
    QApplication::processEvents();
    auto* across = page.scrollBar("hscBILD92");
    auto* down = page.scrollBar("vscBILD92");
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_TRUE(across->visible());
    EXPECT_TRUE(down->visible());
    EXPECT_EQ(across->maximum(), 7) << "eleven columns, four shown beside the vertical bar";
    auto* reference = page.scrollBar("vscBILD91");
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->visible());
    for (auto* bar : {across, down, reference}) {
        const QRect box = bar->widget()->parentWidget()->rect();
        EXPECT_TRUE(box.contains(bar->widget()->geometry())) << bar->widget()->objectName().toStdString();
    }
    saveScreenshot(*window, "page-mdiSEITE9-wide");
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    reference->setValue(reference->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(inked(page.pictureBox(0)->image()));
    EXPECT_TRUE(inked(page.pictureBox(1)->image()));
    saveScreenshot(*window, "page-mdiSEITE9-wide-scrolled");
}

TEST_F(PageWindowTest, APageSeesAKeyBeforeItsFocusedScrollBar) {
    auto& pages = startWithDataSet();
    ASSERT_TRUE(pages.loadResultChain());
    auto& w = windowOf(*pages.find("mdiSEITE3"));
    auto* bar = w.scrollBar("vscBILD31");
    ASSERT_NE(bar, nullptr);
    bar->setRange(0, 10000);
    bar->setSmallChange(300);
    bar->setVisible(true);
    std::vector<int> seen;
    w.setKeyHandler([&](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Down) {
            seen.push_back(bar->value());
        }
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(bar->widget(), &press);
    EXPECT_EQ(seen, std::vector<int>{0}); // the page first, once
    EXPECT_EQ(bar->value(), 300);         // then the bar
}

TEST_F(PageWindowTest, ActivationHidesPanel14AndClosingUnloadsThePage) {
    auto& pages = startWithDataSet();
    ASSERT_TRUE(pages.loadResultChain());
    for (const char* name : {"mdiSEITE6", "mdiSEITE1"}) {
        window->stbMAIN(14)->setVisible(true);
        windowOf(*pages.find(name)).show();
        QApplication::processEvents();
        EXPECT_TRUE(window->stbMAIN(14)->isHidden()) << name;
    }
    windowOf(*pages.find("mdiSEITE2")).subWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(pages.find("mdiSEITE2"), nullptr);
    EXPECT_EQ(pages.loaded().size(), 6u);
}

TEST_F(PageWindowTest, EntryPointsLoadTheInputDrawingPageOnceAndTheChain) {
    auto& pages = startWithDataSet(2, true);
    ASSERT_TRUE(pages.loadInputDrawingPage());
    ASSERT_TRUE(pages.loadInputDrawingPage());
    ASSERT_TRUE(pages.loadResultChain());
    std::vector<std::string> names;
    for (auto* p : pages.loaded()) {
        names.push_back(p->Name());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"mdiESEITE1", "mdiSEITE1", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5d",
                                        "mdiSEITE6", "mdiSEITE7", "mdiSEITE8", "mdiSEITE9"}));
}

TEST(ShortDatePicture, QtDateFormatsBecomeDatePictures) {
    const std::pair<const char*, const char*> cases[] = {
        {"dd.MM.yyyy", "dd.mm.yyyy"},         {"M/d/yy", "m/d/yy"},
        {"yyyy-MM-dd", "yyyy-mm-dd"},         {"d MMM yyyy", "dd.mm.yyyy"},
        {"dddd, d. MMMM yyyy", "dd.mm.yyyy"}, {"", "dd.mm.yyyy"}};
    for (const auto& [qt, picture] : cases) {
        EXPECT_EQ(pages::shortDatePictureOf(QString::fromLatin1(qt)), picture) << qt;
    }
}
