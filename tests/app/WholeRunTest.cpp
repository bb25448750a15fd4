// A whole run through the menus and the status-bar panels, as a user works it: start, open a data set, a
// new data set with the window's defaults, store, calculate, page back to the input drawing and through the
// result pages, close the pages, calculate again, open the input window, quit. At every step the start
// screen fills the workspace when nothing covers it, and the progress bar shows on top while a calculation
// runs. Saves a picture of each step when VELK_SCREENSHOT_DIR names a folder.
#include "app/UserRunFixture.h"

#include "frame/DemoProject.h"
#include "input/mdiEINGABE.h"
#include "shell/mdiAUTOSTART.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::MsgResult;

class WholeRunTest : public UserRunFixture {
protected:
    QMdiSubWindow* startScreenWindow() const {
        return qobject_cast<QMdiSubWindow*>(window->startScreen()->parentWidget());
    }
    QProgressBar* bar() const {
        return qobject_cast<shell::mdiAUTOSTART*>(window->startScreen())->pgbBERECHNEN;
    }
    // Nothing covers the start screen: it fills the workspace, in front.
    void expectStartScreenFills(const std::string& step) {
        settle();
        SCOPED_TRACE(step);
        QMdiSubWindow* screen = startScreenWindow();
        ASSERT_NE(screen, nullptr);
        for (const QMdiSubWindow* other : window->mdiArea()->subWindowList()) {
            EXPECT_TRUE(other == screen || !other->isVisible()) << other->objectName().toStdString();
        }
        EXPECT_TRUE(screen->isVisible());
        EXPECT_TRUE(screen->isMaximized());
        EXPECT_EQ(screen->geometry(), window->mdiArea()->viewport()->rect());
        EXPECT_EQ(window->mdiArea()->activeSubWindow(), screen);
        EXPECT_FALSE(bar()->isVisible()) << "the bar shows only while a command runs";
        saveScreenshot(*window, "whole-run-" + step);
    }
    // The child window in front fills the workspace.
    void expectInFrontAndFilling(const std::string& step, const QString& name) {
        settle();
        SCOPED_TRACE(step);
        QMdiSubWindow* front = window->mdiArea()->activeSubWindow();
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->widget()->objectName(), name);
        EXPECT_TRUE(front->isMaximized());
        EXPECT_EQ(front->geometry(), window->mdiArea()->viewport()->rect());
        saveScreenshot(*window, "whole-run-" + step);
    }
    // Runs a command and records, at every value the progress bar takes, whether it is seen: visible, on
    // the start screen in front and filling the workspace.
    void runWatchingTheBar(const std::function<void()>& command, const std::string& step) {
        SCOPED_TRACE(step);
        int values = 0;
        int unseen = 0;
        const auto connection = QObject::connect(bar(), &QProgressBar::valueChanged, [&](int value) {
            if (value == 0 || value == 100) {
                return; // the hold at full comes after the first page is shown, and the reset after that
            }
            ++values;
            const bool seen = bar()->isVisible() &&
                              window->mdiArea()->activeSubWindow() == startScreenWindow() &&
                              startScreenWindow()->isMaximized() &&
                              startScreenWindow()->geometry() == window->mdiArea()->viewport()->rect();
            unseen += seen ? 0 : 1;
            if (values == 1 && seen) {
                saveScreenshot(*window, "whole-run-" + step + "-progress");
            }
        });
        command();
        QObject::disconnect(connection);
        EXPECT_GT(values, 0) << "the bar moved";
        EXPECT_EQ(unseen, 0) << "of " << values << " values";
    }
    // The selection dialog of File, Open answered with OK on `name`.
    static void chooseInNextDialog(const QString& name) {
        QTimer::singleShot(0, [name] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            auto* list = modal->findChild<QListWidget*>();
            const auto found = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            list->setCurrentItem(found.front());
            found.front()->setSelected(true);
            modal->findChild<QPushButton*>("cmdOK")->click();
        });
    }
};

} // namespace

TEST_F(WholeRunTest, TheWorkspaceHoldsTogetherThroughAWholeRun) {
    auto& w = start();
    ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
    expectStartScreenFills("1-start");

    // File, Open: the input window in front, filling the workspace; Cancel brings the start screen back.
    chooseInNextDialog(QStringLiteral("PASSIV"));
    w.mnuOEFFNEN->trigger();
    expectInFrontAndFilling("2-open", QStringLiteral("mdiEINGABE"));
    w.stbMAIN_PanelClick(9);
    expectStartScreenFills("3-open-cancelled");

    // File, New: a name and OK store a data set with the window's own defaults.
    w.mnuNEU->trigger();
    expectInFrontAndFilling("4-new", QStringLiteral("mdiEINGABE"));
    auto* input = qobject_cast<input::mdiEINGABE*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(input, nullptr);
    input->control<QLineEdit>("txtKEN")->setText(QStringLiteral("NEU1"));
    w.stbMAIN_PanelClick(8);
    expectStartScreenFills("5-stored");
    EXPECT_EQ(w.stbMAIN(6)->text(), "NEU1");

    // Evaluate, Recalculate on the new data set: it calculates (every message box would fail the test).
    runWatchingTheBar([this] { recalculate(); }, "6-calculate");
    expectInFrontAndFilling("7-page-1", QStringLiteral("mdiSEITE1"));
    // Right after the calculation PageDown shows the input drawing page, sheet 1 of the report, which only
    // the result pages were loaded for; PageUp brings page 1 back.
    pressOnPage(Qt::Key_PageDown);
    expectInFrontAndFilling("7a-input-drawing", QStringLiteral("mdiESEITE1"));
    pressOnPage(Qt::Key_PageUp);
    expectInFrontAndFilling("7b-page-1", QStringLiteral("mdiSEITE1"));

    // Paging through the pages, each in front and filling.
    pressOnPage(Qt::Key_PageUp);
    expectInFrontAndFilling("8-next-page", w.mdiArea()->activeSubWindow()->widget()->objectName());
    EXPECT_NE(w.mdiArea()->activeSubWindow()->widget()->objectName(), "mdiSEITE1");
    pressOnPage(Qt::Key_PageDown);
    expectInFrontAndFilling("9-page-1-again", QStringLiteral("mdiSEITE1"));

    // Close (panel 15): the start screen is back, and with it the bar of the next calculation.
    w.stbMAIN_PanelClick(15);
    expectStartScreenFills("10-pages-closed");
    runWatchingTheBar([this] { recalculate(); }, "11-calculate-again");
    expectInFrontAndFilling("12-page-1", QStringLiteral("mdiSEITE1"));
    // Esc on a page closes the pages as well.
    pressOnPage(Qt::Key_Escape);
    expectStartScreenFills("13-escaped");

    // The input window opens as it did the first time.
    w.mnuNEU->trigger();
    expectInFrontAndFilling("14-input-again", QStringLiteral("mdiEINGABE"));
    w.stbMAIN_PanelClick(9);
    expectStartScreenFills("15-input-closed");

    // Quit: the stored data set is an unsaved change.
    dialogs.expectMessage("Sollen die Änderungen in Projekt P gespeichert werden?", MsgResult::No, true);
    w.mnuBEENDEN_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dialogs.pending(), 0u);
}
