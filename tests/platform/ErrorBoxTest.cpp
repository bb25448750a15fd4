#include "platform/ErrorBox.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

struct ErrorBoxCase {
    vb::Error error;
    std::string lead;
    platform::MsgResult answer;
    std::string text;
    bool goOn;
};

class ErrorBoxTest : public ::testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxTest, ShowsNumberThenDescriptionWithOkAndCancel) {
    const auto& c = GetParam();
    platform::ScriptedDialogs dialogs;
    dialogs.expectMessage(c.text, c.answer, true);

    EXPECT_EQ(platform::errorBox(dialogs, c.error, "Skalen", c.lead), c.goOn);

    ASSERT_EQ(dialogs.shown().size(), 1u);
    const auto& shown = dialogs.shown().front();
    EXPECT_EQ(shown.title, "Skalen");
    EXPECT_EQ(shown.buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(shown.icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(dialogs.unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBoxTest,
    ::testing::Values(ErrorBoxCase{vb::runtimeError(vb::kDivisionByZero), "", platform::MsgResult::Ok,
                                   "11\nDivision durch Null", true},
                      ErrorBoxCase{vb::runtimeError(vb::kOverflow), "", platform::MsgResult::Cancel,
                                   "6\nÜberlauf", false},
                      // A database failure shows its description without the driver's number, which says
                      // nothing; the lead goes before it.
                      ErrorBoxCase{vb::Error{-2147467259, "database is locked: /p/VELK.mdb"},
                                   "Werte der Spalte X fehlen!\n", platform::MsgResult::Ok,
                                   "Werte der Spalte X fehlen!\ndatabase is locked: /p/VELK.mdb", true}));

} // namespace
