#pragma once

#include "input/FlexGridWidget.h"
#include "input/mdiEINGABE.h"
#include "inputcore/clsFLX.h"
#include "platform/Clipboard.h"
#include "support/TestRun.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// An input window in a test run (an unexpected message fails the test), shown and active so that the focus
// can move, for tests that drive it through its widgets. Mixed into a gtest fixture, which opens the window
// in its constructor: `create`, what the fixture sets up before the window shows, then `showActive`.
class ShownInputWindow {
protected:
    // A new window in language `SPRACHE`; `gridClipboard` serves the grid's copy and paste.
    void create(int SPRACHE, platform::Clipboard* gridClipboard = nullptr) {
        run.dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        window = std::make_unique<input::mdiEINGABE>(SPRACHE, run.context, gridClipboard);
    }
    // Named (leaving an empty name field is refused), shown large enough for every field, and active.
    void showActive() {
        box("txtKEN").setText("Wand");
        window->resize(800, 640);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit& box(const std::string& name) const { return *window->control<QLineEdit>(name); }
    input::FlexGridWidget& grid() const { return *window->msgFLX[0]; }
    QLineEdit& editor() const { return *window->control<QLineEdit>("txtFLX(0)"); }
    // Types `text` into a field that has the focus.
    void focusAndType(QLineEdit& field, const QString& text) {
        field.setFocus();
        field.clear();
        QTest::keyClicks(&field, text);
    }
    // Opens the cell editor on (row, column) of the grid's tab with `text` typed.
    void editCell(int row, int column, const QString& text) {
        window->SSTab->setCurrentIndex(1);
        grid().setFocus();
        grid().Row(row);
        grid().Col(column);
        window->flx(0).BEARBEITEN(0, 0);
        ASSERT_TRUE(editor().isVisible());
        editor().setText(text);
    }

    TestRun run;
    platform::MemoryClipboard clipboard;
    std::unique_ptr<input::mdiEINGABE> window;
};
