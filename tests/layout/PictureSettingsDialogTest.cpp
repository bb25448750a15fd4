// The frame of the picture settings dialogs: numbers with the run's decimal sign, lists filled from value
// tables and selected by value, and the error box of load and OK.
#include "data/FakeControls.h"

#include "layout/PictureSettingsDialog.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// A dialog with one margin box and one drop-down list, as the picture dialogs have them.
struct MarginDialog : layout::PictureSettingsDialog {
    // The title is fixed here so that the tests can check that the error box carries it.
    MarginDialog(platform::Dialogs& dialogs, const std::string& decimal)
        : PictureSettingsDialog(dialogs, "Kontextmenü Krafteck", decimal) {}

    void load(layout::StepRunner& steps) override {
        ++loads;
        // Text box and list load in separate steps, so a stored value missing from the list fails
        // only the second step, after the text box has been filled.
        steps([&]() -> vb::Status {
            txtRL.Text(numberText(stored));
            return {};
        });
        steps([&]() -> vb::Status {
            fillList(cboXMIN, {-0.5, 0, 2.5});
            // The list must be filled before the selection, and the returned status is what makes
            // this step fail: 2.5 selects index 2, while 1 matches none of the three values.
            return selectValue(cboXMIN, storedXMIN);
        });
    }
    void store(layout::StepRunner& steps) override {
        steps([&]() -> vb::Status {
            auto v = number(txtRL);
            // Returning before the assignment leaves stored at its old value when the text is no
            // number.
            if (!v) {
                return v.error();
            }
            stored = *v;
            return {};
        });
        // Shows whether the run went on after a failed first step: the count reaches 1 when the
        // box is answered with Ok and stays 0 on Cancel.
        steps([&]() -> vb::Status {
            ++laterSteps;
            return {};
        });
    }

    FakeText txtRL;
    FakeCombo cboXMIN;
    double stored = 12.5;
    double storedXMIN = 2.5;
    int loads = 0;
    int laterSteps = 0;
};

} // namespace

TEST(PictureSettingsDialog, ShowsAndReadsNumbersWithTheRunsDecimalSign) {
    struct Case {
        const char* decimal;
        const char* shown;
        const char* typed;
        double read;
    };
    for (const Case c : {Case{",", "12,5", "7,25", 7.25}, Case{".", "12.5", "7.25", 7.25}}) {
        platform::ScriptedDialogs dialogs;
        MarginDialog dialog(dialogs, c.decimal);
        dialog.Form_Load();
        EXPECT_EQ(dialog.txtRL.Text(), c.shown);
        // -0.5 keeps its leading zero, and the whole number 0 shows no decimal sign.
        EXPECT_EQ(dialog.cboXMIN.items, (std::vector<std::string>{std::string("-0") + c.decimal + "5", "0",
                                                                  std::string("2") + c.decimal + "5"}));
        EXPECT_EQ(dialog.cboXMIN.ListIndex(), 2);
        dialog.txtRL.Text(c.typed);
        EXPECT_TRUE(dialog.cmdOK_Click());
        EXPECT_EQ(dialog.stored, c.read);
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST(PictureSettingsDialog, AFailingStepShowsTheBoxOkGoesOnCancelKeepsTheDialogOpen) {
    for (const auto answer : {platform::MsgResult::Ok, platform::MsgResult::Cancel}) {
        platform::ScriptedDialogs dialogs;
        dialogs.expectMessage("13\n", answer);
        MarginDialog dialog(dialogs, ",");
        dialog.txtRL.Text("2.5"); // no number with the German decimal sign
        const bool closes = dialog.cmdOK_Click();
        // Ok passes over the failed step and still lets the dialog close; Cancel ends the run and
        // the click returns false.
        EXPECT_EQ(closes, answer == platform::MsgResult::Ok);
        EXPECT_EQ(dialog.laterSteps, answer == platform::MsgResult::Ok ? 1 : 0);
        EXPECT_EQ(dialog.stored, 12.5);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].title, "Kontextmenü Krafteck");
    }
}

TEST(PictureSettingsDialog, AValueMissingFromTheListLeavesTheSelectionAndShowsTheBox) {
    platform::ScriptedDialogs dialogs;
    dialogs.expectMessage("380\n", platform::MsgResult::Ok);
    MarginDialog dialog(dialogs, ",");
    // Set before Form_Load, which reads it when it selects.
    dialog.storedXMIN = 1;
    dialog.Form_Load();
    EXPECT_EQ(dialog.cboXMIN.ListIndex(), -1);
    // Nothing pending means that the scripted box was really asked for and answered.
    EXPECT_EQ(dialogs.pending(), 0u);
}
