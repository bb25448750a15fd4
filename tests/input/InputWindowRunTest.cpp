// The input window in a run: shown once by its command, without a close button, closed only by its unload
// and the end of the run, in the run's language and over the run's working copy.
#include "runctx/RunFixture.h"

#include "data/clsDATEN.h"
#include "input/FlexGridWidget.h"
#include "input/mdiEINGABE.h"
#include "inputcore/clsFLX.h"
#include "run/HelpContexts.h"
#include "shell/HelpCommands.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <cstdlib>

namespace {

// Looks the input window up in the main window's MDI area each time instead of keeping a pointer,
// so a test can ask at any moment how many are open. Every test calls `start()` first, since the
// helpers work on the main window of a started run.
class InputWindowRunTest : public RunFixture {
protected:
    // The cast skips child windows of other kinds, so the size of the result counts input windows
    // alone.
    std::vector<input::mdiEINGABE*> inputWindows() const {
        std::vector<input::mdiEINGABE*> found;
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList()) {
            if (auto* input = qobject_cast<input::mdiEINGABE*>(sub->widget())) {
                found.push_back(input);
            }
        }
        return found;
    }
    // Goes through the command, not the constructor, and returns null unless exactly one input
    // window is open afterwards. Called again with the window still open, it returns null if the
    // command added a second one.
    input::mdiEINGABE* show() {
        EXPECT_TRUE(window->commands().trigger(runctx::CommandTable::kShowInput));
        const auto all = inputWindows();
        return all.size() == 1 ? all[0] : nullptr;
    }
};

TEST_F(InputWindowRunTest, TheCommandShowsOneWindowOverTheRunsCurrentDataSet) {
    auto& w = start();
    // Inserted before the window opens: the five table objects are then expected to hold its ID,
    // 7, with no further call.
    ASSERT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (7, 'Wand', -1)").ok());
    input::mdiEINGABE* input = show();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->SPRACHE(), 3);
    EXPECT_EQ(input->control<QLabel>("lblKEN")->text(), "Datensatz");
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(input->table(i).ESPIDW(), 7) << "each table object selects the current data set";
    }
    QMdiSubWindow* sub = w.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->widget(), input);
    // The title bar belongs to the sub window around the input window, so the flags are read from
    // `sub`.
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowSystemMenuHint));

    // The grid copies to the run's clipboard.
    input->msgFLX[0]->TextMatrix(1, 1, "12");
    input->msgFLX[0]->Row(1);
    input->msgFLX[0]->Col(1);
    input->flx(0).BEARBEITEN(-1);
    EXPECT_EQ(clipboard.text(), std::optional<std::string>("12"));

    EXPECT_EQ(show(), input) << "at most one input window";
}

TEST_F(InputWindowRunTest, OnlyItsUnloadAndTheEndOfTheRunCloseIt) {
    auto& w = start();
    // A QPointer becomes null when its object is destroyed, so the checks below never touch a
    // deleted window.
    QPointer<input::mdiEINGABE> input = show();
    ASSERT_TRUE(input);
    // The parent is the framing sub window, so this is an ordinary close request.
    input->parentWidget()->close();
    EXPECT_EQ(inputWindows().size(), 1u) << "a close request does not unload it";

    input->unload();
    // A deletion asked for with `deleteLater` waits for the event loop, and the test body runs
    // none. Sending these events by hand, to all receivers because the first argument is null,
    // lets it happen before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(input);
    EXPECT_TRUE(inputWindows().empty());

    input = show();
    ASSERT_TRUE(input);
    w.mnuBEENDEN_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(input) << "the end of the run unloads it";
}

TEST_F(InputWindowRunTest, HelpOpensAtTheFocusedFieldsTab) {
    start();
    input::mdiEINGABE* input = show();
    ASSERT_NE(input, nullptr);
    // No field has been focused by the test yet, so this is the topic of the freshly opened
    // window.
    EXPECT_EQ(shell::HelpCommands::helpContext(*window), run::HelpContexts::kInputGeneral);
    // A name, since the focus cannot leave an empty name field.
    input->control<QLineEdit>("txtKEN")->setText("Wand");
    // The tab comes first: Qt gives focus to a widget on a hidden page only once that page is
    // shown.
    input->SSTab->setCurrentIndex(3);
    input->control<QLineEdit>("txtWUE")->setFocus();
    EXPECT_EQ(shell::HelpCommands::helpContext(*window), run::HelpContexts::kInputEvaluation);
    input->SSTab->setCurrentIndex(1);
    input->control<QLineEdit>("txtNFZ")->setFocus();
    EXPECT_EQ(shell::HelpCommands::helpContext(*window), run::HelpContexts::kInputGeometry);
}

TEST_F(InputWindowRunTest, AnEnglishRunShowsTheEnglishCaptions) {
    // Both settings must precede `start()`. The language leads to `SPRACHE()` 1 and the point to
    // "0.5" instead of "0,5".
    systemInfo.language = "en";
    systemInfo.decimal = ".";
    start();
    input::mdiEINGABE* input = show();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->SPRACHE(), 1);
    EXPECT_EQ(input->control<QLabel>("lblKEN")->text(), "File");
    EXPECT_EQ(input->control<QLineEdit>("txtWUE")->text(), "0.5");
    EXPECT_EQ(input->windowTitle(), "Input");
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->windowTitle(), "Input");
}

// Opened, unloaded and opened again: each time maximised over the whole area with its blocks centred, the
// caption in the run's language.
TEST_F(InputWindowRunTest, OpensMaximisedAndCentredEveryTime) {
    auto& w = start();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        input::mdiEINGABE* input = show();
        ASSERT_NE(input, nullptr);
        QCoreApplication::processEvents();
        QMdiSubWindow* sub = w.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized());
        // The viewport's rectangle starts at (0, 0), so equality means that the sub window fills
        // the area with no offset or margin.
        EXPECT_EQ(sub->geometry(), w.mdiArea()->viewport()->rect());
        EXPECT_EQ(input->windowTitle(), "Eingabe");
        EXPECT_GT(input->width(), input->minimumWidth()) << "grown beyond its design size";
        const int left = input->SSTab->x();
        const int right = input->width() - input->SSTab->x() - input->SSTab->width();
        // An odd remainder cannot be halved evenly: 201 spare pixels become 100 and 101, a
        // difference of 1, hence the tolerance.
        EXPECT_LE(std::abs(left - right), 2) << "the tab control centred";
        EXPECT_EQ(input->control<QFrame>("fraKEN")->x(), left);
        input->unload();
        // The old window has to be gone before the next pass, where `show()` counts the windows
        // again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

TEST_F(InputWindowRunTest, ThePreStoreCommandRecordsTheWindowsVerdict) {
    start();
    EXPECT_TRUE(window->commands().trigger(runctx::CommandTable::kPreStore));
    EXPECT_TRUE(window->commands().lastVerdict()) << "without an input window nothing is refused";
    input::mdiEINGABE* input = show();
    ASSERT_NE(input, nullptr);
    dialogs.expectMessage("Datensatzkennzeichnung fehlt!", platform::MsgResult::Ok, true);
    // The two results differ here: `trigger` still reports true for a command that ran, while
    // `lastVerdict` holds the window's refusal of the empty name.
    EXPECT_TRUE(window->commands().trigger(runctx::CommandTable::kPreStore));
    EXPECT_FALSE(window->commands().lastVerdict());
    input->control<QLineEdit>("txtKEN")->setText("A");
    EXPECT_TRUE(window->commands().trigger(runctx::CommandTable::kPreStore));
    EXPECT_TRUE(window->commands().lastVerdict());
    EXPECT_EQ(inputWindows().size(), 1u) << "the check closes nothing";
}

} // namespace
