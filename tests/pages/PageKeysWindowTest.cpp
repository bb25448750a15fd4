// The pages' keys, right press, scroll bars and printing in the running main window (offscreen).
#include "runctx/RunFixture.h"

#include "layout/PageRegistry.h"
#include "pages/QtPageHost.h"
#include "pages/QtPageWindow.h"
#include "runctx/CommandTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the draws of each picture.
struct CountingContent : layout::PageContent {
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject&,
              layout::StepRunner&) override {
        draws.push_back(page.Name() + ":" + std::to_string(index));
    }
    std::vector<std::string> draws;
};

class PageKeysWindowTest : public RunFixture {
protected:
    // A started run with one current data set without results, and its page host within reach.
    layout::PageRegistry& startPages(int BVERF = 0) {
        auto& w = start();
        auto db = w.run().cnnX();
        EXPECT_TRUE(db->execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (3, 'Wand A', 'Entwurf', -1)"));
        EXPECT_TRUE(db->execute("INSERT INTO E2 (ID, BVERF) VALUES (3, ?)", {data::Value(BVERF)}));
        EXPECT_TRUE(db->execute("INSERT INTO A1 (ID, BONEU) VALUES (3, -1)"));
        EXPECT_TRUE(db->execute("INSERT INTO A5 (ID, DK) VALUES (3, 0)"));
        auto host = std::make_unique<pages::QtPageHost>(w);
        pageHost = host.get();
        w.setPageHost(std::move(host));
        return *w.pages();
    }
    static pages::QtPageWindow& windowOf(layout::PageForm* page) {
        return dynamic_cast<pages::QtPageWindow&>(page->window());
    }
    std::vector<std::string> visiblePages() {
        std::vector<std::string> out;
        for (auto* sub : window->mdiArea()->subWindowList()) {
            if (sub->isVisible() && sub->objectName().endsWith(QStringLiteral("_window")) &&
                window->pages()->find(sub->objectName().chopped(7).toStdString()) != nullptr) {
                out.push_back(sub->objectName().chopped(7).toStdString());
            }
        }
        return out;
    }
    pages::QtPageHost* pageHost = nullptr;
};

} // namespace

TEST_F(PageKeysWindowTest, PagingKeysShowOnePageMaximisedAndShortcutsReachThePanels) {
    auto& pages = startPages();
    ASSERT_TRUE(pages.loadResultChain());
    std::vector<int> clicked;
    for (int panel : {10, 11, 12, 13, 14, 15}) {
        window->commands().bind(runctx::CommandTable::panelCommand(panel),
                                [&, panel] { clicked.push_back(panel); });
    }
    windowOf(pages.find("mdiSEITE1")).hide();
    windowOf(pages.find("mdiSEITE3")).show();
    auto press = [&](const char* page, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Press and release, as a keyboard sends them.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(windowOf(pages.find(page)).page(), &event);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(windowOf(pages.find(page)).page(), &release);
        QApplication::processEvents();
    };
    for (auto* page : pages.loaded()) {
        if (page->Name() != "mdiSEITE3") {
            windowOf(page).hide();
        }
    }
    press("mdiSEITE3", Qt::Key_PageUp);
    EXPECT_EQ(visiblePages(), std::vector<std::string>{"mdiSEITE4"});
    EXPECT_TRUE(windowOf(pages.find("mdiSEITE4")).subWindow()->isMaximized());
    press("mdiSEITE4", Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(visiblePages(), std::vector<std::string>{"mdiSEITE3"});

    press("mdiSEITE3", Qt::Key_P, Qt::ControlModifier);
    press("mdiSEITE3", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    press("mdiSEITE3", Qt::Key_S);
    press("mdiSEITE3", Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(clicked, (std::vector<int>{11, 12, 15}));
}

TEST(PageKeyCodes, QtKeysBecomeTheOriginalCodes) {
    EXPECT_EQ(pages::keyCodeOf(Qt::Key_Escape), 27);
    EXPECT_EQ(pages::keyCodeOf(Qt::Key_PageUp), 33);
    EXPECT_EQ(pages::keyCodeOf(Qt::Key_PageDown), 34);
    EXPECT_EQ(pages::keyCodeOf(Qt::Key_A), 65);
    EXPECT_EQ(pages::keyCodeOf(Qt::Key_Z), 90);
    EXPECT_EQ(pages::keyCodeOf(Qt::Key_F1), 0);
    EXPECT_EQ(pages::shiftOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(pages::shiftOf(Qt::ControlModifier), 2);
}

TEST_F(PageKeysWindowTest, TheRightPressOpensTheDialogOverTheMainWindowAndABarRedrawsItsPicture) {
    auto& pages = startPages();
    auto content = std::make_shared<CountingContent>();
    pages.setContent("mdiSEITE7", content);
    std::vector<std::string> opened;
    for (const char* dialog : {"frmKONTEXT11", "frmKONTEXT3bis71"}) {
        pageHost->setSettingsDialog(dialog, [&, dialog](QWidget* owner) {
            EXPECT_EQ(owner, window->dialogOwner());
            opened.push_back(dialog);
        });
    }
    ASSERT_TRUE(pages.loadResultChain());
    auto& one = windowOf(pages.find("mdiSEITE1"));
    QTest::mouseClick(one.pictureBox(0), Qt::RightButton);
    QTest::mouseClick(one.pictureBox(0), Qt::LeftButton);
    QTest::mouseClick(one.pictureBox(1), Qt::RightButton);
    auto& seven = windowOf(pages.find("mdiSEITE7"));
    QTest::mouseClick(seven.pictureBox(0), Qt::RightButton);
    QTest::mouseClick(seven.pictureBox(2), Qt::RightButton);
    EXPECT_EQ(opened, (std::vector<std::string>{"frmKONTEXT11", "frmKONTEXT3bis71"}));

    content->draws.clear();
    auto* bar = seven.scrollBar("vscBILD73");
    bar->setRange(0, 10000);
    bar->setValue(2000);
    EXPECT_EQ(content->draws, std::vector<std::string>{"mdiSEITE7:2"});
}
