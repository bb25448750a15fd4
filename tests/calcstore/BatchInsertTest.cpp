// Rows written in multi-row statements with their values bound as they come: every row reaches the table
// once, in order and with its own values, whether it falls in a full batch or in the rows after the last one;
// a row with a value that is no finite number or short of a value goes in nowhere.
#include "calcstore/BatchInsert.h"
#include "data/Database.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

class BatchInsertTest : public ::testing::Test {
protected:
    BatchInsertTest() {
        db = *data::Database::open((dir.path() / "batch.db").string(), data::Database::Mode::OpenOrCreate);
        EXPECT_TRUE(
            db->exec("CREATE TABLE T (ID INTEGER, N INTEGER, X REAL, F REAL, B INTEGER, S TEXT)").ok());
    }

    std::vector<std::vector<data::Value>> stored() {
        return *db->query("SELECT ID, N, X, F, B, S FROM T ORDER BY rowid");
    }

    // Row n: a number, a double, a single (Null every third row), a bool and a text (Null every other row).
    static void bindRow(data::BoundRow& row, std::size_t n) {
        row.add(7);
        row.add(static_cast<std::int16_t>(n));
        row.add(0.1 * static_cast<double>(n));
        row.add(n % 3 == 0 ? std::nullopt : std::optional<float>(0.1F * static_cast<float>(n)));
        row.add(n % 2 == 0);
        row.add(n % 2 == 0 ? std::optional<std::string>("r" + std::to_string(n)) : std::nullopt);
    }

    TempDir dir;
    std::shared_ptr<data::Database> db;
};

class BatchInsertRows : public BatchInsertTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BatchInsertRows, EveryRowGoesInOnceInOrderWithItsOwnValues) {
    const std::size_t rows = GetParam();
    calcstore::BatchInsert batch(*db, "T", {"ID", "N", "X", "F", "B", "S"}, rows, 4);
    for (std::size_t n = 0; n < rows; ++n) {
        ASSERT_TRUE(batch.add([&](data::BoundRow& row) { bindRow(row, n); })) << n;
    }
    const auto table = stored();
    ASSERT_EQ(table.size(), rows);
    for (std::size_t n = 0; n < rows; ++n) {
        SCOPED_TRACE(n);
        const auto& r = table[n];
        EXPECT_EQ(r[0], data::Value(7));
        EXPECT_EQ(r[1], data::Value(static_cast<std::int64_t>(n)));
        EXPECT_EQ(r[2], data::Value(0.1 * static_cast<double>(n)));
        EXPECT_EQ(r[3], n % 3 == 0 ? data::Value::null()
                                   : data::Value(static_cast<double>(0.1F * static_cast<float>(n))));
        EXPECT_EQ(r[4], data::Value::boolean(n % 2 == 0));
        EXPECT_EQ(r[5], n % 2 == 0 ? data::Value("r" + std::to_string(n)) : data::Value::null());
    }
}

// Fewer rows than a batch, one batch exactly, a batch and one row, several batches and some rows.
INSTANTIATE_TEST_SUITE_P(RowCounts, BatchInsertRows, ::testing::Values(1, 3, 4, 5, 8, 11));

TEST_F(BatchInsertTest, ARowWithAValueThatIsNoFiniteNumberGoesInNowhere) {
    for (const double x :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        ASSERT_TRUE(db->exec("DELETE FROM T").ok());
        calcstore::BatchInsert batch(*db, "T", {"ID", "N", "X", "F", "B", "S"}, 7, 4);
        for (std::size_t n = 0; n < 5; ++n) {
            ASSERT_TRUE(batch.add([&](data::BoundRow& row) { bindRow(row, n); }));
        }
        EXPECT_FALSE(batch.add([&](data::BoundRow& row) {
            row.add(7);
            row.add(5);
            row.add(x);
            row.add(1.0);
            row.add(true);
            row.add(std::string("r5"));
        }));
        ASSERT_TRUE(batch.unstorable().has_value());
        EXPECT_EQ(batch.unstorable()->first, 2U);
        const double named = batch.unstorable()->second.asReal();
        EXPECT_TRUE(named == x || (std::isnan(named) && std::isnan(x))) << "the value the message names";
        EXPECT_EQ(batch.firstUnstored(), 4U);
        // The full batch before went in; the row and the batch it falls in did not.
        EXPECT_EQ(stored().size(), 4U);
    }
}

TEST_F(BatchInsertTest, ARowShortOfAValueIsRefusedRatherThanTakingTheRowBeforesValue) {
    calcstore::BatchInsert batch(*db, "T", {"ID", "N", "X", "F", "B", "S"}, 3, 4);
    ASSERT_TRUE(batch.add([&](data::BoundRow& row) { bindRow(row, 0); }));
    EXPECT_FALSE(batch.add([&](data::BoundRow& row) {
        row.add(7);
        row.add(1);
    }));
    EXPECT_FALSE(batch.unstorable().has_value());
    EXPECT_EQ(batch.firstUnstored(), 0U);
    EXPECT_TRUE(stored().empty());
}

TEST_F(BatchInsertTest, ARowTheTableRefusesFailsItsBatchAndNamesItsFirstRow) {
    ASSERT_TRUE(
        db->exec("CREATE TRIGGER f BEFORE INSERT ON T WHEN NEW.N = 6 BEGIN SELECT RAISE(ABORT, 'f'); END")
            .ok());
    calcstore::BatchInsert batch(*db, "T", {"ID", "N", "X", "F", "B", "S"}, 10, 4);
    std::size_t n = 0;
    for (; n < 10; ++n) {
        if (!batch.add([&](data::BoundRow& row) { bindRow(row, n); })) {
            break;
        }
    }
    EXPECT_EQ(n, 7U) << "the statement of rows 4 to 7 runs with its last row";
    EXPECT_EQ(batch.firstUnstored(), 4U);
    EXPECT_EQ(stored().size(), 4U);
}

} // namespace
