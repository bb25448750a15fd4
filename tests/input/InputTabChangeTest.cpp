// A refused field and a change of tab: however the tab is changed (a header click either way, Page Up, Page
// Down, Ctrl+Tab), the refused field's tab stays shown with the field focused and its text kept, after one
// message; what is typed next goes into that field. A corrected field lets the change through.
#include "input/ShownInputWindow.h"

#include "input/mdiEINGABE.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using input::mdiEINGABE;
using platform::MsgResult;

// A checked field with a value it refuses and one it takes.
struct RefusedField {
    const char* control; // "txtFLX(0)": the grid's cell editor on ANI of the first row
    int tab;
    const char* refused;
    const char* taken;
    const char* title;
};

// A way of changing the tab, from tab `from`.
struct TabWay {
    const char* name;
    // The tab it leads to from `from`.
    std::function<int(int from)> target;
    std::function<void(mdiEINGABE&, QWidget& focused, int target)> change;
};

void clickHeader(mdiEINGABE& window, QWidget&, int target) {
    QTabBar* bar = window.SSTab->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(target).center());
}

// One notch of the wheel towards the user over the header row.
void wheelDownOnTheHeaders(mdiEINGABE& window, QWidget&, int) {
    QTabBar* bar = window.SSTab->tabBar();
    const QPointF at = bar->tabRect(bar->currentIndex()).center();
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
}

const TabWay kWays[] = {
    {"HeaderClickForward", [](int from) { return (from + 2) % 4; }, clickHeader},
    {"HeaderClickBack", [](int from) { return (from + 3) % 4; }, clickHeader},
    {"PageUp", [](int from) { return (from + 1) % 4; },
     [](mdiEINGABE&, QWidget& focused, int) { QTest::keyClick(&focused, Qt::Key_PageUp); }},
    {"PageDown", [](int from) { return (from + 3) % 4; },
     [](mdiEINGABE&, QWidget& focused, int) { QTest::keyClick(&focused, Qt::Key_PageDown); }},
    {"CtrlTab", [](int from) { return (from + 1) % 4; },
     [](mdiEINGABE&, QWidget& focused, int) { QTest::keyClick(&focused, Qt::Key_Tab, Qt::ControlModifier); }},
    {"WheelOnTheHeaders", [](int from) { return (from + 1) % 4; }, wheelDownOnTheHeaders},
};

const RefusedField kFields[] = {
    {"txtPH", 0, "95", "35", "Phi"},
    {"txtAL", 1, "181", "10", "Alpha"},
    {"txtBE", 1, "-181", "80", "Beta"},
    {"txtNFZ", 1, "201", "20", "Anzahl der Fächerunterteilungen"},
    {"txtDE2R", 2, "95", "15", "Delta am 2. Rand"},
    // ANI 12 with I9 5: (ANI - 1)/I9 is no whole number.
    {"txtFLX(0)", 1, "12", "11", "Anzahl der Berechnungspunkte am 1.Rand"},
};

class InputTabChangeTest : public ::testing::TestWithParam<std::tuple<RefusedField, TabWay>>,
                           protected ShownInputWindow {
protected:
    InputTabChangeTest() {
        create(3);
        window->setUpDefaults();
        showActive();
    }
    // The field with `text` typed into it, focused, on its tab.
    QLineEdit& typeInto(const RefusedField& field, const QString& text) {
        window->SSTab->setCurrentIndex(field.tab);
        const bool cell = std::string(field.control) == "txtFLX(0)";
        if (cell) {
            grid().TextMatrix(1, 3, "5");
            editCell(1, 1, "");
        }
        QLineEdit& typed = box(field.control);
        EXPECT_TRUE(typed.isVisible()) << field.control;
        focusAndType(typed, text);
        if (cell) {
            // A key in the editor fills the defaults, the coupling points among them: set here to refuse ANI.
            grid().TextMatrix(1, 3, "5");
        }
        return typed;
    }
};

TEST_P(InputTabChangeTest, TheRefusedFieldKeepsItsTabAndTheFocus) {
    const auto& [field, way] = GetParam();
    QLineEdit& box = typeInto(field, field.refused);
    const int target = way.target(field.tab);
    run.dialogs.expectMessage("", MsgResult::Ok);
    way.change(*window, box, target);
    QApplication::processEvents();

    EXPECT_EQ(window->SSTab->currentIndex(), field.tab);
    EXPECT_EQ(QApplication::focusWidget(), &box);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), field.refused);
    ASSERT_EQ(run.dialogs.shown().size(), 1u) << "one message, not one for each focus move";
    EXPECT_EQ(run.dialogs.shown()[0].title, field.title);
    if (std::string(way.name) == "HeaderClickForward" && std::string(field.control) == "txtPH") {
        saveScreenshot(*window, "input-tab-refused");
    }
    // What is typed next goes into the refused field.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, "7");
    EXPECT_EQ(box.text(), QString(field.refused) + "7");

    // Corrected, the same change goes through without a message.
    box.clear();
    QTest::keyClicks(&box, field.taken);
    way.change(*window, box, target);
    QApplication::processEvents();
    EXPECT_EQ(window->SSTab->currentIndex(), target);
    EXPECT_NE(QApplication::focusWidget(), &box);
    EXPECT_EQ(run.dialogs.shown().size(), 1u);
    EXPECT_EQ(run.dialogs.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FieldsAndWays, InputTabChangeTest,
                         ::testing::Combine(::testing::ValuesIn(kFields), ::testing::ValuesIn(kWays)),
                         [](const auto& param) {
                             std::string field = std::get<0>(param.param).control;
                             if (field == "txtFLX(0)") {
                                 field = "GridCell";
                             }
                             return field + "_" + std::get<1>(param.param).name;
                         });

// The name stands above the tabs: a change of tab (Ctrl+Tab is the tabs' own key) leaves it shown and
// focused, and leaving it still runs its check.
class EmptyNameTabChangeTest : public InputTabChangeTest {};

TEST_P(EmptyNameTabChangeTest, TheNameStaysFocusedAboveTheTabs) {
    const auto& way = std::get<1>(GetParam());
    QLineEdit& name = box("txtKEN");
    name.setFocus();
    name.clear();
    const int target = way.target(0);
    way.change(*window, name, target);
    QApplication::processEvents();
    EXPECT_EQ(window->SSTab->currentIndex(), target);
    EXPECT_EQ(QApplication::focusWidget(), &name);
    EXPECT_TRUE(run.dialogs.shown().empty());
    run.dialogs.expectMessage("Datensatzkennzeichnung fehlt!", MsgResult::Ok);
    QTest::keyClick(&name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &name);
    EXPECT_EQ(run.dialogs.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, EmptyNameTabChangeTest,
                         ::testing::Combine(::testing::Values(kFields[0]),
                                            ::testing::Values(kWays[0], kWays[1], kWays[2], kWays[3])),
                         [](const auto& param) { return std::string(std::get<1>(param.param).name); });

} // namespace
