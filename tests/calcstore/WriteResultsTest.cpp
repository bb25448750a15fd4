// The results written to the project database (writeResults, through calculateDataSet): one transaction
// that leaves every row as it was when any of its writes fails, and the columns an earlier project lacks
// added first.
#include "calc/ResultSet.h"
#include "calcstore/CalculateDataSet.h"
#include "calcstore/ResultRows.h"
#include "data/DataErrors.h"
#include "frame/DemoProject.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"
#include "support/FullDisk.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

class WriteResults : public ::testing::Test {
protected:
    WriteResults() : db(createTestDatabase(dir)) { EXPECT_TRUE(DemoProject::fill(*db).ok()); }

    void exec(const std::string& sql) { ASSERT_TRUE(db->exec(sql).ok()) << sql; }
    bool calculate(int id) {
        EXPECT_TRUE(db->execute("UPDATE E1 SET AKT = CASE WHEN ID=? THEN -1 ELSE 0 END", {id}).ok());
        return calcstore::calculateDataSet(db, services).calculated;
    }
    std::vector<ResultRows> everyDataSet() {
        std::vector<ResultRows> all;
        for (int id = 1; id <= 6; ++id) {
            all.push_back(storedRows(*db, id));
        }
        return all;
    }
    std::vector<std::string> columns(const std::string& table) {
        std::vector<std::string> names;
        const auto rows = db->query("SELECT name FROM pragma_table_info('" + table + "')");
        for (const auto& row : *rows) {
            names.push_back(row.front().asText());
        }
        return names;
    }

    TempDir dir;
    std::shared_ptr<data::Database> db;
    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, ","};
};

struct FailedWrite {
    const char* name;
    int dataSet;
    std::string fault;
    // The start of the one box the failure shows, and a part of it further on where one is given.
    std::string message;
    std::string names = {};
};

void PrintTo(const FailedWrite& c, std::ostream* os) {
    *os << c.name;
}

class AFailedWrite : public WriteResults, public ::testing::WithParamInterface<FailedWrite> {};

// A write that fails anywhere, also in the middle of a table after many rows went in, or the commit itself,
// fails the calculation with one data-error box and leaves every result row of every data set as it was.
TEST_P(AFailedWrite, LeavesEveryRowAsItWas) {
    const FailedWrite& c = GetParam();
    ASSERT_TRUE(calculate(1));
    ASSERT_TRUE(calculate(5));
    ASSERT_TRUE(calculate(c.dataSet));
    ASSERT_GT((*db->query("SELECT COUNT(*) FROM A2 WHERE ID=1")).front().front().asInteger(), 200);
    exec(c.fault);
    const auto before = everyDataSet();
    dialogs.expectMessage(c.message, platform::MsgResult::Ok);
    EXPECT_FALSE(calculate(c.dataSet));
    EXPECT_EQ(dialogs.pending(), 0U);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].title, "Datenfehler");
    EXPECT_NE(dialogs.shown()[0].text.find(c.names), std::string::npos) << dialogs.shown()[0].text;
    const auto after = everyDataSet();
    for (std::size_t k = 0; k < before.size(); ++k) {
        SCOPED_TRACE(k + 1);
        expectSameRows(before[k], after[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AFailedWrite,
    ::testing::Values(
        FailedWrite{
            "ANetRowAfterManyOthers", 1,
            "CREATE TRIGGER f BEFORE INSERT ON A2 WHEN NEW.J = 150 BEGIN SELECT RAISE(ABORT, 'f'); END",
            "Wert "},
        FailedWrite{"TheLastTable", 1,
                    "CREATE TRIGGER f BEFORE INSERT ON A9 BEGIN SELECT RAISE(ABORT, 'f'); END", "Wert "},
        FailedWrite{
            "AGridPoint", 5,
            "CREATE TRIGGER f BEFORE INSERT ON A10 WHEN NEW.I1 = 2 BEGIN SELECT RAISE(ABORT, 'f'); END",
            "Wert "},
        FailedWrite{"AColumnTheTableLacks", 1, "ALTER TABLE A5 DROP COLUMN MAXDECH", "Wert ",
                    " in die Spalte MAXDECH der Tabelle A5 "},
        // Tables that never lacked a column in earlier versions: the box names the missing column.
        FailedWrite{"AColumnTheNetLinesLack", 1, "ALTER TABLE A9 DROP COLUMN Z", "Wert ",
                    " in die Spalte Z der Tabelle A9 "},
        FailedWrite{"AColumnTheEvaluationLacks", 1, "ALTER TABLE A6 DROP COLUMN P", "Wert ",
                    " in die Spalte P der Tabelle A6 "},
        // A constraint checked only at the commit.
        FailedWrite{"TheCommit", 1,
                    "PRAGMA foreign_keys = ON; CREATE TABLE P (K INTEGER PRIMARY KEY); "
                    "CREATE TABLE C (K INTEGER REFERENCES P (K) DEFERRABLE INITIALLY DEFERRED); "
                    "CREATE TRIGGER f AFTER INSERT ON A5 BEGIN INSERT INTO C VALUES (7); END",
                    "Die Ergebnisse der Berechnung können nicht gespeichert werden!"}),
    [](const ::testing::TestParamInfo<FailedWrite>& param) { return std::string(param.param.name); });

// A disk that fills while the results are written, wherever it fills (the earlier rows deleted, the new ones
// written, the commit): the box names the full disk with SQLite's reason and the file, blames no value, and
// every row is as it was, with no journal left. The database's own page limit reads the same.
TEST_F(WriteResults, AFullDiskIsNamedAndLeavesEveryRowAsItWas) {
    ASSERT_TRUE(calculate(1));
    ASSERT_TRUE(calculate(5));
    const auto before = everyDataSet();
    // The one box shown since `shown` boxes were.
    const auto expectFullDiskBox = [&](std::size_t shown) {
        ASSERT_EQ(dialogs.shown().size(), shown + 1);
        const std::string& text = dialogs.shown().back().text;
        EXPECT_EQ(dialogs.shown().back().title, "Datenfehler");
        const bool named =
            text.find(" gespeichert werden, der Datenträger ist voll!\n") != std::string::npos ||
            text.find(" gelöscht werden, der Datenträger ist voll!\n") != std::string::npos;
        EXPECT_TRUE(named) << text;
        EXPECT_NE(text.find("database or disk is full: " + db->path()), std::string::npos) << text;
        EXPECT_EQ(text.find("Wert "), std::string::npos) << text;
    };
    const auto expectEveryRowAsItWas = [&](data::Database& on) {
        for (int id = 1; id <= 6; ++id) {
            SCOPED_TRACE(id);
            expectSameRows(before[static_cast<std::size_t>(id - 1)], storedRows(on, id));
        }
        EXPECT_FALSE(std::filesystem::exists(db->path() + "-journal"));
        EXPECT_EQ((*on.query("PRAGMA integrity_check")).front().front().asText(), "ok");
    };
    dialogs.answerEverything(platform::MsgResult::Ok);

    // Data set 2 needs pages the file does not have.
    exec("PRAGMA max_page_count = " +
         std::to_string((*db->query("PRAGMA page_count")).front().front().asInteger()));
    EXPECT_FALSE(calculate(2));
    expectFullDiskBox(0);
    expectEveryRowAsItWas(*db);
    exec("PRAGMA max_page_count = 1073741823");

    // A recalculation of data set 1 and the first of data set 2 on a disk with room from none up to what
    // each needs: the disk fills while the earlier rows are deleted, while the new ones are written and at
    // the commit.
    std::set<std::string> steps;
    for (const int id : {1, 2}) {
        SCOPED_TRACE(id);
        exec("UPDATE E1 SET AKT = CASE WHEN ID=" + std::to_string(id) + " THEN -1 ELSE 0 END");
        bool stored = false;
        for (std::int64_t room = 0; !stored && room < (std::int64_t{1} << 26); room = room * 2 + 1024) {
            SCOPED_TRACE(room);
            const std::size_t shown = dialogs.shown().size();
            {
                const FullDisk disk(room);
                auto connection = data::Database::open(db->path());
                ASSERT_TRUE(connection.ok());
                stored = calcstore::calculateDataSet(*connection, services).calculated;
                EXPECT_EQ(stored, !disk.refused());
            }
            if (!stored) {
                expectFullDiskBox(shown);
                expectEveryRowAsItWas(*db);
                const std::string& text = dialogs.shown().back().text;
                steps.insert(text.substr(0, text.find(" werden")));
            }
        }
        EXPECT_TRUE(stored) << "with room enough the results are stored";
    }
    EXPECT_TRUE(steps.contains("Ergebnisse der Tabelle A2 können nicht gelöscht"));
    EXPECT_TRUE(steps.contains("Ergebnisse der Tabelle A2 können nicht gespeichert"));
    EXPECT_TRUE(steps.contains("Die Ergebnisse der Berechnung können nicht gespeichert"));
}

// A project database of an earlier version lacks the columns added since: those the results have a value
// for are added, at the end of the table, and hold it; the others are not.
TEST_F(WriteResults, AnEarlierProjectGetsTheColumnsItsResultsNeed) {
    for (const char* column : {"HBGANZ", "DELB", "KGA0", "ANIB"}) {
        exec(std::string("ALTER TABLE A5 DROP COLUMN ") + column);
    }
    // The footing under a surcharge: the weight's own N gamma beside its own, a net not lengthened.
    ASSERT_TRUE(calculate(3));
    const auto names = columns("A5");
    ASSERT_GE(names.size(), 2U);
    EXPECT_EQ(names[names.size() - 2], "HBGANZ");
    EXPECT_EQ(names.back(), "KGA0");
    const auto row = *db->query("SELECT HBGANZ, KGA0 FROM A5 WHERE ID=3");
    ASSERT_EQ(row.size(), 1U);
    EXPECT_NE(row[0][0].asInteger(), 0);
    EXPECT_GT(row[0][1].asReal(), 0);
}

// The results' refusal of a value that is no finite number reads as the message the project database's
// table access gives for a value it cannot store.
TEST(ResultSetRefusal, ReadsAsTheTableAccessMessage) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        platform::ScriptedDialogs theirs;
        theirs.answerEverything(platform::MsgResult::Ok);
        calc::ResultSet results;
        EXPECT_FALSE(results.accepts("A7", "PXRES", value));
        data::DataErrors(theirs, ",").writeFailed("A7", "PXRES", data::Value(value));
        ASSERT_TRUE(results.refusal());
        ASSERT_EQ(theirs.shown().size(), 1U);
        EXPECT_EQ(results.refusal()->message(), theirs.shown()[0].text);
    }
}

} // namespace
