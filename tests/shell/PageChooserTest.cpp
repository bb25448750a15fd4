// The page order over the loaded pages and the page chooser of panel 10, with stand-in pages: child windows
// named like pages.
#include "runctx/RunFixture.h"

#include "shell/SEITENFOLGE.h"
#include "shell/frmANZEIGEN.h"
#include "support/qt/Screenshot.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the page chooser through a started run. A test calls start(), loads child windows named
// like pages, opens the chooser by a click on panel 10 and then works its controls or unloads
// pages beneath it. A closed chooser is only queued for deletion, and no event loop runs between
// the steps, so the tests send the DeferredDelete events themselves before they check that it is
// gone. The page order from shell::SEITENFOLGE ties the windows to the numbers typed and shown.
class PageChooserTest : public RunFixture {
protected:
    // A test may end with the chooser still open, so it is deleted before the base class tears
    // down. If it has already unloaded, the pointer is null and the delete does nothing.
    void TearDown() override {
        delete chooser.data();
        RunFixture::TearDown();
    }
    // Loads mdiSEITE1 up to mdiSEITE<count> and returns them in that order, so index i holds page
    // i + 1: pages[2] is page 3.
    std::vector<QMdiSubWindow*> loadPages(int count) {
        std::vector<QMdiSubWindow*> loaded;
        for (int i = 1; i <= count; ++i) {
            loaded.push_back(standInPage(QStringLiteral("mdiSEITE%1").arg(i)));
        }
        return loaded;
    }
    // Panel 10: the chooser over the pages loaded now.
    shell::frmANZEIGEN& openChooser() {
        window->stbMAIN_PanelClick(10);
        // Flushes a chooser that was just replaced, so that the lookup by name below can find only
        // the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        chooser = window->findChild<shell::frmANZEIGEN*>("frmANZEIGEN");
        EXPECT_TRUE(chooser);
        return *chooser;
    }
    static std::vector<QString> names(const std::vector<QMdiSubWindow*>& pages) {
        std::vector<QString> out;
        for (QMdiSubWindow* page : pages) {
            out.push_back(shell::childWindowName(*page));
        }
        return out;
    }

    // Turns null when the chooser is destroyed, which lets a test tell an unloaded chooser from a
    // hidden one.
    QPointer<shell::frmANZEIGEN> chooser;
};

TEST_F(PageChooserTest, ThePageOrderPutsTheInputDrawingFirstAndKeepsTheLoadOrder) {
    auto& w = start();
    QMdiSubWindow* first = standInPage("mdiSEITE1");
    standInPage("mdiESEITE1");
    standInPage("MDISEITE3");
    standInPage("frmANDERES");
    const auto pages = shell::SEITENFOLGE(*w.mdiArea());
    // mdiESEITE1 moves ahead of mdiSEITE1 although it was loaded later, MDISEITE3 counts despite
    // its capitals, and frmANDERES is left out.
    EXPECT_EQ(names(pages), (std::vector<QString>{"mdiESEITE1", "mdiSEITE1", "MDISEITE3"}));
    // Numbers are positions counted from 1: the first window loaded is second in the order. A
    // window that is no page, or a null pointer, gives 0.
    EXPECT_EQ(shell::activePageNumber(pages, first->widget()), 2);
    EXPECT_EQ(shell::activePageNumber(pages, w.startScreen()), 0);
    EXPECT_EQ(shell::activePageNumber(pages, nullptr), 0);
}

struct BoxCase {
    const char* typed;
    const char* shown;
};

class ChooserBoxTest : public PageChooserTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ChooserBoxTest, LeavingTheBoxLimitsTheNumber) {
    start();
    loadPages(6);
    auto& c = openChooser();
    c.txtSEITE->setText(QString::fromUtf8(GetParam().typed));
    // Calls the handler directly, so the result does not depend on real keyboard focus.
    c.txtSEITE_LostFocus();
    EXPECT_EQ(c.txtSEITE->text().toStdString(), GetParam().shown);
}

// With six pages the number is held between 1 and 6, and text without a number ends at 1. Halves
// go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
INSTANTIATE_TEST_SUITE_P(Cases, ChooserBoxTest,
                         ::testing::Values(BoxCase{"9", "6"}, BoxCase{"0", "1"}, BoxCase{"-4", "1"},
                                           BoxCase{"abc", "1"}, BoxCase{"2.5", "2"}, BoxCase{"3.5", "4"},
                                           BoxCase{"99999", "6"}, BoxCase{"", "1"}, BoxCase{"4", "4"}));

TEST_F(PageChooserTest, TheChooserPreselectsTheActivePage) {
    auto& w = start();
    const auto pages = loadPages(4);
    w.mdiArea()->setActiveSubWindow(pages[2]);
    auto& c = openChooser();
    EXPECT_EQ(c.txtSEITE->text(), "3");
    EXPECT_EQ(c.lblSEITEN[1]->text(), "4");
    EXPECT_EQ(c.parentWidget(), &w) << "owned by the main window";
    EXPECT_FALSE(c.isModal());
    EXPECT_TRUE(c.isVisible());
    c.cmdABBRECHEN->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chooser) << "Cancel unloads it";
    for (QMdiSubWindow* page : pages) {
        EXPECT_TRUE(page->isVisible()) << "nothing else changes";
    }
}

// Show while the chooser is open: still one chooser, listing the pages loaded now.
TEST_F(PageChooserTest, ShowAgainLeavesOneChooserOverThePagesLoadedNow) {
    start();
    loadPages(2);
    // A pointer of its own is needed here, because the second openChooser() overwrites the
    // fixture's.
    QPointer<shell::frmANZEIGEN> first = &openChooser();
    standInPage("mdiSEITE3");
    auto& second = openChooser();
    EXPECT_FALSE(first);
    EXPECT_EQ(window->findChildren<shell::frmANZEIGEN*>().size(), 1);
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(second.lblSEITEN[1]->text(), "3");
}

TEST_F(PageChooserTest, WithoutAnActivePageTheBoxStartsEmpty) {
    auto& w = start();
    loadPages(2);
    // The first window in the list is the start screen, which is no page. The box then stays empty
    // instead of showing 0.
    w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().front());
    auto& c = openChooser();
    EXPECT_EQ(c.txtSEITE->text(), "");
}

TEST_F(PageChooserTest, OkShowsTheChosenPageMaximisedAndHidesTheOthers) {
    auto& w = start();
    const auto pages = loadPages(3);
    // Listed when the chooser opens, so that deleting it below leaves a dead entry for OK to step
    // over.
    QPointer<QMdiSubWindow> unloaded = standInPage("mdiSEITE9");
    auto& c = openChooser();
    delete unloaded.data(); // unloaded while the chooser stays open: skipped
    c.txtSEITE->setText("2");
    c.cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chooser);
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_TRUE(pages[1]->isVisible());
    EXPECT_TRUE(pages[1]->isMaximized());
    EXPECT_FALSE(pages[2]->isVisible());
    (void)w;
}

// The chooser goes with its pages: while one of the pages it lists is loaded (hidden ones too) it stays
// open, and when the last one is unloaded it unloads as Cancel does.
TEST_F(PageChooserTest, TheChooserUnloadsWhenTheLastOfItsPagesIsUnloaded) {
    start();
    const auto pages = loadPages(3);
    auto& c = openChooser();
    QPointer<QMdiSubWindow> later = standInPage("mdiSEITE4"); // loaded after the chooser: not listed
    // Leaves a single listed page, and that one hidden, so the chooser's survival depends on
    // loaded pages and not on visible ones.
    pages[2]->hide();
    delete pages[0];
    delete pages[1];
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(chooser) << "a hidden page is still loaded";
    EXPECT_TRUE(c.isVisible());
    // mdiSEITE4 is still loaded at this point but was never listed, so it does not keep the
    // chooser open.
    delete pages[2];
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chooser);
    EXPECT_TRUE(later) << "nothing else changes";
}

TEST_F(PageChooserTest, EnterWithANumberThatMatchesNoPageHidesEveryPage) {
    start();
    const auto pages = loadPages(6);
    auto& c = openChooser();
    // Return triggers OK with the 9 still in the box. The limit to 6 applies when the box is left,
    // so here no page matches and all six are hidden.
    c.txtSEITE->setText("9");
    QTest::keyClick(c.txtSEITE, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chooser);
    for (QMdiSubWindow* page : pages) {
        EXPECT_FALSE(page->isVisible());
    }
    openChooser();
    EXPECT_TRUE(chooser) << "it opens again";
}

TEST_F(PageChooserTest, WithoutPagesTheCountIsZeroAndOkShowsNothing) {
    auto& w = start();
    auto& c = openChooser();
    EXPECT_EQ(c.lblSEITEN[1]->text(), "0");
    c.cmdOK->click();
    EXPECT_TRUE(w.startScreen()->isVisible());
}

// Pages of a data set with a discontinuity (no page 2): the chooser numbers them as their headers do, from
// the input drawing page's 1 (loaded, hidden, with the result pages) to page 7's 7.
TEST_F(PageChooserTest, ThePagesAreNumberedAsTheirHeadersNumberThem) {
    auto& w = start();
    addDataSetWithoutResults(0, true);
    for (const char* name : {"mdiSEITE1", "mdiSEITE3", "mdiSEITE7"}) {
        ASSERT_TRUE(w.pages()->load(name)) << name;
    }
    QMdiSubWindow* page7 = shell::SEITENFOLGE(*w.mdiArea()).back();
    page7->show();
    w.mdiArea()->setActiveSubWindow(page7);
    auto& c = openChooser();
    ASSERT_NE(w.pages()->find("mdiESEITE1"), nullptr);
    // Only four pages are loaded, yet the label reads 7: it shows the number of the last page, not
    // a count of windows.
    EXPECT_EQ(c.lblSEITEN[1]->text(), "7");
    EXPECT_EQ(c.txtSEITE->text(), "7");
    // Sheet 1 is mdiESEITE1 and sheet 2 is mdiSEITE1. With no page 2 in this data set, sheet 3 is
    // mdiSEITE3, at index 2 below.
    c.txtSEITE->setText("3");
    c.cmdOK->click();
    const auto pages = shell::SEITENFOLGE(*w.mdiArea());
    ASSERT_EQ(names(pages), (std::vector<QString>{"mdiESEITE1", "mdiSEITE1", "mdiSEITE3", "mdiSEITE7"}));
    EXPECT_TRUE(pages[2]->isVisible()) << "page 3 is sheet 3";
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_FALSE(pages[3]->isVisible());
}

TEST_F(PageChooserTest, TheEnglishChooserSitsNearTheLowerRightCorner) {
    systemInfo.language = "en";
    auto& w = start();
    w.show();
    const auto pages = loadPages(3);
    w.mdiArea()->setActiveSubWindow(pages[1]);
    auto& c = openChooser();
    EXPECT_EQ(c.windowTitle(), "Show");
    EXPECT_EQ(c.lblSEITEN[0]->text(), "Available Pages:");
    EXPECT_EQ(c.lblSEITE->text(), "Show Page Nr.: ");
    EXPECT_EQ(c.cmdOK->text(), "OK");
    EXPECT_EQ(c.cmdABBRECHEN->text(), "Cancel");
    EXPECT_EQ(c.txtSEITE->text(), "2");
    EXPECT_EQ(c.lblSEITEN[1]->text(), "3");
    const QRect screen = c.screen()->geometry();
    // Half the chooser's width stays free to its right and one full height beneath it. On a 1000
    // by 800 screen, a chooser of 200 by 100 sits at x = 1000 - 300 = 700 and y = 800 - 200 = 600.
    EXPECT_EQ(c.x(), static_cast<int>(screen.width() - 1.5 * c.width()));
    EXPECT_EQ(c.y(), screen.height() - 2 * c.height());
    saveScreenshot(c, "page-chooser");
}

} // namespace
