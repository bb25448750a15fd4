/*
 * Checks how a failed write is reported: the value becomes text with the given decimal sign, goes
 * into a message and is shown through scripted dialogs. A case announces the message, calls
 * writeFailed, expects false and then inspects the one dialog recorded.
 */
#include "data/DataErrors.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// A stored value in the write message, as the calculation's tables report it: with the run's decimal sign.
struct StoredValueCase {
    data::Value value;
    std::string decimalSign;
    std::string text;
};

class DataErrorsStoredValue : public ::testing::TestWithParam<StoredValueCase> {};

TEST_P(DataErrorsStoredValue, WriteMessageShowsTheValueAsText) {
    const auto& c = GetParam();
    platform::ScriptedDialogs dialogs;
    dialogs.expectMessage("Wert " + c.text + " kann nicht in die Spalte X der Tabelle A9 gespeichert werden!",
                          platform::MsgResult::Ok, true);

    EXPECT_FALSE(data::DataErrors(dialogs, c.decimalSign).writeFailed("A9", "X", c.value));

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Datenfehler");
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(dialogs.unexpected().empty());
}

// The decimal sign affects only fractions: 0.25 becomes "0,25", while -7 stays as it is. A third
// is written with 15 decimal places. Null becomes an empty text, which leaves two blanks in a row
// after "Wert".
INSTANTIATE_TEST_SUITE_P(Cases, DataErrorsStoredValue,
                         ::testing::Values(StoredValueCase{data::Value(std::int64_t{-7}), ",", "-7"},
                                           StoredValueCase{data::Value(0.25), ",", "0,25"},
                                           StoredValueCase{data::Value(1.0 / 3.0), ".", "0.333333333333333"},
                                           StoredValueCase{data::Value(std::string("abc")), ",", "abc"},
                                           StoredValueCase{data::Value::null(), ",", ""}));

} // namespace
