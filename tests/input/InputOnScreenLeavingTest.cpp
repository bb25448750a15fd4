// Leaving a refused field in the real program: the main window on a real display (xcb, run under xvfb-run;
// skipped under the offscreen platform), the start screen behind the input window, the real message boxes
// (modal, with their own event loop, taking the activation from the main window) closed by a timer, and
// every key and press delivered to the main window as the display delivers them, so that Qt moves the
// focus, the main window's child area sees Ctrl+Tab and the tab bar sees the press in their real order.
// Saves the refusal as pictures when VELK_SCREENSHOT_DIR is set.
#include "runctx/RunFixture.h"

#include "input/FlexGridWidget.h"
#include "input/InputWindowRegistration.h"
#include "input/mdiEINGABE.h"
#include "inputcore/clsFLX.h"
#include "qtplatform/QtDialogs.h"
#include "runctx/StatusPanel.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using input::mdiEINGABE;

// A field with a value its check refuses.
struct RefusedField {
    const char* name;    // for the test's name
    const char* control; // "txtFLX(0)": the grid's cell editor on n of the first row
    int tab;
    const char* refused;
    const char* title;
    const char* neighbour; // another field on the same tab
};

const RefusedField kFields[] = {
    {"Phi", "txtPH", 0, "95", "Phi", "txtC"},
    {"Delta2", "txtDE2R", 2, "95", "Delta am 2. Rand", "txtA1R"},
    {"GridN", "txtFLX(0)", 1, "61", "Anzahl der Berechnungspunkte am 1.Rand", "txtNFZ"},
};

void PrintTo(const RefusedField& field, std::ostream* out) {
    *out << field.name;
}

// A message box seen while it was up.
struct ShownBox {
    QString title;
    QString text;
    int tabBehind = -1; // the input window's tab while the box stood over it
};

class InputOnScreenTest : public RunFixture {
protected:
    void SetUp() override {
        setUpOnScreen(shown);
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // File, New: the input window in front of the start screen, its OK and Cancel panels shown.
        ASSERT_TRUE(window->commands().trigger("mnuNEU"));
        input = input::loadedInputWindow(*window);
        ASSERT_NE(input, nullptr);
        QApplication::processEvents();
        box("txtKEN").setText(QStringLiteral("Wand"));
        // Every message box is answered with Enter at its own window once it is up.
        QObject::connect(&closer, &QTimer::timeout, [this] { closeMessageBox(); });
        closer.start(20);
    }
    void TearDown() override {
        closer.stop();
        RunFixture::TearDown();
    }

public:
    // A left click on `widget` at `at` and a key, delivered to the main window as the display delivers them.
    void press(const QWidget& widget, QPoint at) {
        QTest::mouseClick(display(), Qt::LeftButton, {}, widget.mapTo(window.get(), at));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(display(), k, modifiers); }
    void clickHeader(int tab) {
        QTabBar* bar = input->SSTab->tabBar();
        press(*bar, bar->tabRect(tab).center());
    }
    void clickField(const char* name) {
        QLineEdit& other = box(name);
        EXPECT_TRUE(other.isVisible()) << name;
        press(other, other.rect().center());
    }
    void clickPanel(int panel) {
        runctx::StatusPanel* p = window->stbMAIN(panel);
        EXPECT_TRUE(p->isVisible()) << panel;
        press(*p, p->rect().center());
    }

protected:
    QLineEdit& box(const std::string& name) const { return *input->control<QLineEdit>(name); }
    QWindow* display() const { return window->windowHandle(); }

    // The field with its refused value typed in and the focus in it.
    QLineEdit& typeRefused(const RefusedField& field) {
        input->SSTab->setCurrentIndex(field.tab);
        if (std::string(field.control) == "txtFLX(0)") {
            input::FlexGridWidget& grid = *input->msgFLX[0];
            grid.setFocus();
            grid.Row(1);
            grid.Col(1);
            input->flx(0).BEARBEITEN(0, 0);
        }
        QLineEdit& typed = box(field.control);
        typed.setFocus();
        typed.selectAll();
        QTest::keyClicks(&typed, QString::fromLatin1(field.refused));
        EXPECT_EQ(typed.text(), QString::fromLatin1(field.refused));
        return typed;
    }
    // Waits until no box is up, then gives the main window the activation back as a window manager does
    // when a box closes (the bare display of xvfb-run has none).
    void settleAfterBoxes() {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
        QApplication::processEvents();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    std::map<std::string, QString> texts() const {
        std::map<std::string, QString> all;
        for (const QLineEdit* edit : input->findChildren<QLineEdit*>()) {
            all[edit->objectName().toStdString()] = edit->text();
        }
        return all;
    }
    QWidget* frontChild() const {
        QMdiSubWindow* front = window->mdiArea()->activeSubWindow();
        return front != nullptr ? front->widget() : nullptr;
    }

    qtplatform::QtDialogs shown;
    mdiEINGABE* input = nullptr;
    std::vector<ShownBox> boxes;
    std::string boxPicture; // saved when the next box is up
    QTimer closer;

private:
    void closeMessageBox() {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (message == nullptr || !message->isVisible() || message->windowHandle() == nullptr ||
            !message->windowHandle()->isExposed()) {
            return;
        }
        const QPointer<mdiEINGABE> alive(input);
        boxes.push_back({message->windowTitle(), message->text(), alive ? input->SSTab->currentIndex() : -1});
        if (!boxPicture.empty()) {
            saveScreenScreenshot(boxPicture);
            boxPicture.clear();
        }
        QTest::keyClick(message->windowHandle(), Qt::Key_Return);
    }
};

// A way of leaving a field.
struct LeavingWay {
    const char* name;
    std::function<void(InputOnScreenTest&, const RefusedField&)> leave;
};

void PrintTo(const LeavingWay& way, std::ostream* out) {
    *out << way.name;
}

class FieldLeavingOnScreenTest : public InputOnScreenTest,
                                 public ::testing::WithParamInterface<std::tuple<RefusedField, LeavingWay>> {
};

const LeavingWay kWays[] = {
    {"HeaderForward", [](auto& t, const auto& f) { t.clickHeader((f.tab + 2) % 4); }},
    {"HeaderBack", [](auto& t, const auto& f) { t.clickHeader((f.tab + 3) % 4); }},
    {"PageUp", [](auto& t, const auto&) { t.key(Qt::Key_PageUp); }},
    {"PageDown", [](auto& t, const auto&) { t.key(Qt::Key_PageDown); }},
    {"CtrlTab", [](auto& t, const auto&) { t.key(Qt::Key_Tab, Qt::ControlModifier); }},
    {"CtrlShiftTab",
     [](auto& t, const auto&) { t.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
    {"Tab", [](auto& t, const auto&) { t.key(Qt::Key_Tab); }},
    {"ShiftTab", [](auto& t, const auto&) { t.key(Qt::Key_Backtab, Qt::ShiftModifier); }},
    {"ClickIntoAnotherField", [](auto& t, const auto& f) { t.clickField(f.neighbour); }},
    {"OkPanel", [](auto& t, const auto&) { t.clickPanel(8); }},
};

TEST_P(FieldLeavingOnScreenTest, TheRefusedFieldKeepsItsTabTheFocusAndTheInputWindowInFront) {
    const auto& [field, way] = GetParam();
    QLineEdit& refused = typeRefused(field);
    const auto before = texts();
    if (std::string(field.name) == "Phi" && std::string(way.name) == "HeaderForward") {
        boxPicture = "input-refused-header-click-box";
    }
    way.leave(*this, field);
    settleAfterBoxes();

    ASSERT_EQ(boxes.size(), 1u) << "one message, shown once";
    EXPECT_EQ(boxes[0].title.toStdString(), field.title);
    EXPECT_EQ(boxes[0].tabBehind, field.tab) << "the box stands over the field's own tab";
    EXPECT_EQ(input->SSTab->currentIndex(), field.tab);
    EXPECT_EQ(QApplication::focusWidget(), &refused);
    EXPECT_EQ(refused.text(), QString::fromLatin1(field.refused));
    EXPECT_EQ(refused.selectedText(), refused.text());
    EXPECT_EQ(frontChild(), input) << "the start screen stays behind the input window";
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    if (std::string(field.name) == "Phi" && std::string(way.name) == "HeaderForward") {
        saveScreenshot(*window, "input-refused-header-click-after");
    }

    // What is typed next replaces the refused value, and nothing else changes.
    QTest::keyClick(display(), '7');
    auto expected = before;
    expected[field.control] = QStringLiteral("7");
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FieldsAndWays, FieldLeavingOnScreenTest,
                         ::testing::Combine(::testing::ValuesIn(kFields), ::testing::ValuesIn(kWays)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::get<1>(param.param).name;
                         });

// A value that passes lets the same ways through: Ctrl+Tab shows the next tab of the input window and leaves
// it in front, a header press shows its tab with the focus in it.
TEST_F(InputOnScreenTest, APassingValueLetsTheTabChangeThroughAndTheInputWindowStaysInFront) {
    QLineEdit& phi = typeRefused(kFields[0]);
    phi.selectAll();
    QTest::keyClicks(&phi, QStringLiteral("35"));
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(input->SSTab->currentIndex(), 1);
    EXPECT_EQ(frontChild(), input);
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(input->SSTab->currentIndex(), 0);
    clickHeader(2);
    EXPECT_EQ(input->SSTab->currentIndex(), 2);
    EXPECT_TRUE(input->SSTab->widget(2)->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(frontChild(), input);
}

// On a bare display (xvfb-run has no window manager) nothing gives the main window the activation back when a
// message box closes, and the keys still reach the refused field: retyped, the refused value is checked
// again when Page Down would leave it, and the tab stays.
TEST_F(InputOnScreenTest, WithoutAWindowManagerTheRetypedValueIsCheckedWhenPageDownLeavesIt) {
    QLineEdit& phi = typeRefused(kFields[0]);
    key(Qt::Key_PageDown);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    QApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(QApplication::activeWindow(), nullptr) << "no window manager activated the main window";

    QTest::keyClick(display(), '9');
    QTest::keyClick(display(), '5');
    EXPECT_EQ(phi.text(), QStringLiteral("95"));
    key(Qt::Key_PageDown);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    QApplication::processEvents();
    ASSERT_EQ(boxes.size(), 2u) << "the check ran again";
    EXPECT_EQ(boxes[1].title.toStdString(), kFields[0].title);
    EXPECT_EQ(boxes[1].tabBehind, 0);
    EXPECT_EQ(input->SSTab->currentIndex(), 0) << "the tab stays";
    EXPECT_EQ(phi.text(), QStringLiteral("95"));
    EXPECT_EQ(input->window()->focusWidget(), &phi);
}

// Enter in the cell editor checks the cell as leaving it does: the real box of the column's rule, the editor
// left open over its cell with the refused value selected and the focus, the cell unchanged.
TEST_F(InputOnScreenTest, EnterInTheCellEditorGivesTheColumnsMessageAndKeepsTheEditorOpen) {
    const RefusedField& field = kFields[2];
    const std::string before = input->msgFLX[0]->TextMatrix(1, 1);
    QLineEdit& editor = typeRefused(field);
    key(Qt::Key_Return);
    settleAfterBoxes();
    ASSERT_EQ(boxes.size(), 1u) << "one message, shown once";
    EXPECT_EQ(boxes[0].title.toStdString(), field.title);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Zahlenwert außerhalb")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &editor);
    EXPECT_EQ(editor.selectedText(), QString::fromLatin1(field.refused));
    EXPECT_EQ(input->msgFLX[0]->TextMatrix(1, 1), before);

    // Retyped, Enter commits the value.
    QTest::keyClick(display(), '3');
    QTest::keyClick(display(), '1');
    key(Qt::Key_Return);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(input->msgFLX[0]->TextMatrix(1, 1), "31");
    EXPECT_EQ(boxes.size(), 1u);
}

// A fill by mouse onto a cell its column's rule refuses: the real box, and no cell changes.
TEST_F(InputOnScreenTest, AFillOntoACellTheRulesRefuseGivesTheMessageAndChangesNoCell) {
    input->SSTab->setCurrentIndex(1);
    input::FlexGridWidget& grid = *input->msgFLX[0];
    grid.Rows(3);
    ASSERT_TRUE(input->flx(0).NUMMERIEREN().ok());
    for (int column = 1; column <= 4; ++column) {
        grid.TextMatrix(1, column, std::vector<std::string>{"11", "0,500", "5", "2"}[column - 1]);
        grid.TextMatrix(2, column, std::vector<std::string>{"21", "0,500", "4", "3"}[column - 1]);
    }
    box("txtNFZ").setText(QStringLiteral("12"));
    const auto rows = [&grid] {
        std::string all;
        for (int row = 1; row <= 2; ++row) {
            for (int column = 1; column <= 4; ++column) {
                all += grid.TextMatrix(row, column) + "|";
            }
        }
        return all;
    };
    const std::string before = rows();
    const auto at = [&grid](int row, double across) {
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, 0));
        return grid.viewport()->mapTo(
            grid.window(), QPoint(cell.left() + static_cast<int>(across * cell.width()), cell.center().y()));
    };
    QTest::mouseClick(display(), Qt::LeftButton, {}, at(1, 0.5));
    boxPicture = "input-fill-refused-box";
    QTest::mousePress(display(), Qt::LeftButton, {}, at(1, 0.93));
    QTest::mouseMove(display(), at(2, 0.5));
    QTest::mouseRelease(display(), Qt::LeftButton, {}, at(2, 0.5));
    settleAfterBoxes();
    ASSERT_EQ(boxes.size(), 1u) << "one message, shown once";
    EXPECT_EQ(boxes[0].title.toStdString(), "Anzahl der Berechnungspunkte am 1.Rand");
    EXPECT_EQ(boxes[0].text.toStdString(), "(ANI-1)/i9 muß ein ganze Zahl ergeben!");
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(grid.Row(), 2) << "the refused cell is the current one";
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.MousePointer(), inputcore::FlexGrid::kPointerDefault);
}

// Cancel and Quit discard the input: the window goes without checking the refused value and without a
// message (Cancel leaves the start screen in front, Quit ends the run).
TEST_F(InputOnScreenTest, CancelAndQuitDiscardARefusedValueWithoutItsMessage) {
    typeRefused(kFields[0]);
    QPointer<mdiEINGABE> alive(input);
    clickPanel(9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive == nullptr; }, 5000));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(frontChild(), window->startScreen());

    ASSERT_TRUE(window->commands().trigger("mnuNEU"));
    input = input::loadedInputWindow(*window);
    ASSERT_NE(input, nullptr);
    alive = input;
    box("txtKEN").setText(QStringLiteral("Wand"));
    typeRefused(kFields[0]);
    key(Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended == 1 && alive == nullptr; }, 5000));
    EXPECT_TRUE(boxes.empty());
}

} // namespace
