// Keys, panels and dialogs that close or unload the pages while the handlers that started it still run:
// Page Up and Down through every page, Esc and the close panel, the page chooser going with the pages, the
// context dialog and a settings dialog left open while the pages go, and the run's end from a page and from
// outside. Nothing may touch a page after it is gone; the sanitizer build (asan preset) runs these steps to
// prove it.
#include "app/HeadlessReport.h"
#include "app/UserRunFixture.h"

#include "frame/DemoProject.h"
#include "layout/PageRegistry.h"
#include "pages/QtPageContextDialog.h"
#include "pages/QtPageHost.h"
#include "pages/QtPageWindow.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::MsgResult;

class PageLifetimeTest : public UserRunFixture {
protected:
    // Also deletes what the step scheduled for deletion: a page that closed is gone at once.
    void settle() override {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The demo project with data set `id` current, calculated through Evaluate, Calculate First: the first
    // page with results in front (`landing`: page 1, a study's coefficient grid), then page 1.
    void calculate(int id, const char* landing) {
        ASSERT_TRUE(DemoProject::fill(*window->cnnX()).ok());
        ASSERT_NO_FATAL_FAILURE(makeCurrent(*window->cnnX(), id));
        ASSERT_TRUE(window->DATENSATZPANEL());
        ASSERT_NO_FATAL_FAILURE(recalculate());
        settle();
        ASSERT_EQ(frontName(), landing);
        toFirstPage();
    }
    // The pages of the calculated study again (Evaluate, Calculate), then page 1 in front.
    void loadPages() {
        window->commands().trigger("mnuAUSWERTEN");
        ASSERT_TRUE(window->mnuBERECHNEN->isEnabled());
        window->mnuBERECHNEN->trigger();
        settle();
        ASSERT_EQ(frontName(), "mdiSEITE8");
        toFirstPage();
    }
    void toFirstPage() {
        for (int i = 0; i < 9 && frontName() != "mdiSEITE1"; ++i) {
            pressOnPage(Qt::Key_PageDown, Qt::ControlModifier);
        }
        ASSERT_EQ(frontName(), "mdiSEITE1");
    }
    pages::QtPageWindow* frontWindow() const {
        auto* host = dynamic_cast<pages::QtPageHost*>(window->pageHost());
        return host != nullptr ? host->window(frontName()) : nullptr;
    }
    bool pagesGone() const { return window->pages()->loaded().empty() && frontName() == "mdiAUTOSTART"; }
    template <class T> static T* openTopLevel(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(name) && w->isVisible()) {
                return qobject_cast<T*>(w);
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(PageLifetimeTest, KeysPanelsAndDialogsCloseThePagesCleanly) {
    auto& w = start();
    calculate(5, "mdiSEITE8"); // the study with its influence coefficients: pages 1 to 9

    // Page Up to the last page, Page Down back past page 1 to the input drawing page, the report's first
    // sheet; at either end the key does nothing.
    std::vector<std::string> up;
    for (int i = 0; i < 9; ++i) {
        pressOnPage(Qt::Key_PageUp);
        up.push_back(frontName());
    }
    EXPECT_EQ(up.back(), "mdiSEITE9");
    EXPECT_EQ(up[up.size() - 2], "mdiSEITE9") << "nothing after page 9";
    std::vector<std::string> down;
    for (int i = 0; i < 10; ++i) {
        pressOnPage(Qt::Key_PageDown, Qt::ControlModifier);
        down.push_back(frontName());
    }
    EXPECT_EQ(down[down.size() - 3], "mdiSEITE1");
    EXPECT_EQ(down[down.size() - 2], "mdiESEITE1");
    EXPECT_EQ(down.back(), "mdiESEITE1") << "nothing before the input drawing page";
    pressOnPage(Qt::Key_PageUp);
    EXPECT_EQ(frontName(), "mdiSEITE1");

    // Esc on a page in the middle closes every page, the one whose key it was too.
    pressOnPage(Qt::Key_PageUp);
    pressOnPage(Qt::Key_PageUp);
    pressOnPage(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(pagesGone());

    // The close panel.
    loadPages();
    w.stbMAIN_PanelClick(15);
    settle();
    EXPECT_TRUE(pagesGone());

    // The page chooser (Ctrl+S) goes with the pages beneath it, closed by Esc or by the close panel.
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"Esc", [&] { pressOnPage(Qt::Key_Escape); }},
        {"close panel", [&] { w.stbMAIN_PanelClick(15); }},
    };
    for (const auto& [closing, close] : closings) {
        loadPages();
        pressOnPage(Qt::Key_S, Qt::ControlModifier);
        QPointer<QDialog> chooser = openTopLevel<QDialog>("frmANZEIGEN");
        ASSERT_NE(chooser, nullptr) << closing;
        close();
        settle();
        EXPECT_TRUE(pagesGone()) << closing;
        EXPECT_EQ(chooser, nullptr) << closing;
    }

    // The context dialog (a click on the page's free area) stays open while the close panel closes the
    // pages; its OK then has no page to act on. Esc closes another one.
    loadPages();
    QTest::mouseClick(frontPage(), Qt::LeftButton, {}, QPoint(3, 3));
    settle();
    QPointer<pages::QtPageContextDialog> context = openTopLevel<pages::QtPageContextDialog>("frmKONTEXT");
    ASSERT_NE(context, nullptr);
    w.stbMAIN_PanelClick(15);
    settle();
    EXPECT_TRUE(pagesGone());
    context->cmdOK()->click();
    settle();
    EXPECT_EQ(context, nullptr);
    loadPages();
    QTest::mouseClick(frontPage(), Qt::LeftButton, {}, QPoint(3, 3));
    settle();
    context = openTopLevel<pages::QtPageContextDialog>("frmKONTEXT");
    ASSERT_NE(context, nullptr);
    QTest::keyClick(context, Qt::Key_Escape);
    settle();
    EXPECT_EQ(context, nullptr);

    // A settings dialog (a right press on page 1's net) closed with Esc.
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::keyClick(modal, Qt::Key_Escape);
        answered = true;
    });
    QTest::mouseClick(frontWindow()->pictureBox(0), Qt::RightButton);
    settle();
    EXPECT_TRUE(answered);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Alt+Q on a page: the run ends from inside the page's key handler.
    dialogs.expectMessage("Sollen die Änderungen in Projekt P gespeichert werden?", MsgResult::No, true);
    pressOnPage(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(w.pages()->loaded().empty());
    EXPECT_EQ(dialogs.pending(), 0u);
}

// The system ends the run while a settings dialog, opened from inside a page's mouse handler, is open: the
// dialog is rejected, the handler returns, and only then the pages and the run go.
TEST_F(PageLifetimeTest, TheEndFromOutsideWhileASettingsDialogIsOpen) {
    auto& w = start();
    calculate(1, "mdiSEITE1");
    QTimer::singleShot(0, [&w] {
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        w.endFromOutside(runctx::frmMAIN::kCloseByTaskManager);
    });
    QTest::mousePress(frontWindow()->pictureBox(0), Qt::RightButton);
    // The button let go again where the page was: QTest would hold it pressed for the tests that follow.
    QTest::mouseRelease(&w, Qt::RightButton);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ended == 0 && std::chrono::steady_clock::now() < deadline) {
        QTest::qWait(runctx::frmMAIN::kEndRetryMs);
    }
    settle();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(w.pages()->loaded().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
