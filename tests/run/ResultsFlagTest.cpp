// The results flag of a data set, without windows: which data sets are current, and how the flag reads.
#include "run/ResultsFlag.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using data::Value;

void addDataSet(data::Database& db, int id, const char* name, bool current) {
    ASSERT_TRUE(db.execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (?, ?, ?)",
                           {Value(id), Value(name), Value::boolean(current)}));
}

TEST(ResultsFlag, TheCurrentDataSetsComeInTheOrderOfTheirNames) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    const auto none = run::ResultsFlag::currentDataSet(*db);
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().number, 3021);
    EXPECT_EQ(none.error().description, "Kein aktueller Datensatz.");

    // As a reader sorts them, not by their bytes: "Öl" with "Ol", after "boden" and before "Wand".
    addDataSet(*db, 1, "Wand", true);
    addDataSet(*db, 2, "Damm", false);
    addDataSet(*db, 3, "Öl", true);
    addDataSet(*db, 4, "boden", true);
    EXPECT_EQ(run::ResultsFlag::currentDataSets(*db).valueOr({}), (std::vector<std::int32_t>{4, 3, 1}));
    EXPECT_EQ(run::ResultsFlag::currentDataSet(*db).valueOr(0), 4);
}

TEST(ResultsFlag, AMissingRowIsAddedAsToBeCalculatedAndANullFlagReadsFalse) {
    const struct {
        const char* name;
        std::optional<Value> stored; // nothing: no A1 row
        bool outdated;
    } cases[] = {{"no row", std::nullopt, true},
                 {"True", Value::boolean(true), true},
                 {"False", Value::boolean(false), false},
                 {"Null", Value::null(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto db = createTestDatabase(dir);
        if (c.stored) {
            ASSERT_TRUE(db->execute("INSERT INTO A1 (ID, BONEU) VALUES (7, ?)", {*c.stored}));
        }
        const auto outdated = run::ResultsFlag::BONEU(*db, 7);
        ASSERT_TRUE(outdated.ok());
        EXPECT_EQ(outdated.value(), c.outdated);
        const auto rows = db->query("SELECT BONEU FROM A1 WHERE ID = 7");
        ASSERT_TRUE(rows.ok());
        ASSERT_EQ(rows.value().size(), 1u) << "one row, made when there was none";
        if (!c.stored) {
            EXPECT_EQ(rows.value()[0][0], Value::boolean(true));
        }
        // Clearing makes the results count as shown.
        ASSERT_TRUE(run::ResultsFlag::clear(*db, 7));
        EXPECT_FALSE(run::ResultsFlag::BONEU(*db, 7).valueOr(true));
    }
}

} // namespace
