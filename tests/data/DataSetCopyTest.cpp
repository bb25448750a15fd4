// Copying whole data sets between two project databases (export and import).
#include "data/DataSetCopy.h"
#include "data/DataSetTables.h"
#include "data/Transaction.h"
#include "support/RunEnvironment.h"

#include <map>
#include <optional>

namespace {

using data::Database;
using data::DataSetCopy;
using data::Value;
using platform::MsgResult;
using Rows = std::vector<std::vector<Value>>;

class DataSetCopyTest : public RunEnvironment {
protected:
    // Both databases are created anew for a test, so the first copied data set gets ID 1 unless
    // the test puts rows into the target.
    void SetUp() override {
        RunEnvironment::SetUp();
        create(root + "/source.mdb", data::SchemaKind::Project);
        create(root + "/target.mdb", data::SchemaKind::Project);
        source = open(root + "/source.mdb");
        target = open(root + "/target.mdb");
    }

    // A data set with its E1 row and, in each of `tables` but E1, `rowsPerTable` rows whose every column
    // but ID holds `mark`.
    static void addFull(Database& db, int id, const std::string& name, bool current, int mark,
                        const std::vector<std::string>& tables = allTables(), int rowsPerTable = 2) {
        // One transaction spans all inserts of the data set. An ASSERT that fails here leaves only
        // this helper, before the commit; the calling test goes on.
        data::Transaction transaction(db);
        ASSERT_TRUE(db.execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, ?)",
                               {Value(id), Value(name), Value("zu " + name), Value::boolean(current)})
                        .ok());
        for (const auto& table : tables) {
            if (table == "E1") {
                continue;
            }
            // The column names come from the schema, so a new column is filled without a change
            // here. table_info gives one row per column with the name in its second field. The
            // loop starts at 1 because ID is the first column and is already in the lists. For
            // columns ID, X and Y, names becomes ID,[X],[Y] and marks becomes ?,?,?.
            auto columns = db.query("PRAGMA table_info([" + table + "])");
            ASSERT_TRUE(columns.ok());
            std::string names = "ID";
            std::string marks = "?";
            std::vector<Value> values{Value(id)};
            for (std::size_t c = 1; c < columns.value().size(); ++c) {
                names += ",[" + columns.value()[c][1].asText() + "]";
                marks += ",?";
                values.push_back(Value(mark));
            }
            for (int r = 0; r < rowsPerTable; ++r) {
                ASSERT_TRUE(
                    db.execute("INSERT INTO [" + table + "] (" + names + ") VALUES (" + marks + ")", values)
                        .ok());
            }
        }
        ASSERT_TRUE(transaction.commit().ok());
    }
    static std::vector<std::string> allTables() { return {data::TABELLEN.begin(), data::TABELLEN.end()}; }

    // The rows of a data set in one table without their ID column.
    static Rows rowsOf(Database& db, const std::string& table, std::int64_t id) {
        // The stored order makes rows of source and target comparable one by one.
        auto rows = db.query("SELECT * FROM [" + table + "] WHERE ID=? ORDER BY rowid", {Value(id)});
        EXPECT_TRUE(rows.ok());
        Rows result = rows.ok() ? rows.value() : Rows{};
        for (auto& row : result) {
            // ID is the first column and the one value a copy has to change, so it must not take
            // part in comparisons. Column positions in the result are therefore one lower than in
            // the table.
            row.erase(row.begin());
        }
        return result;
    }
    // Gives no value both for an unknown name and for a failed query. The case with the stored
    // name "a" looks it up as "A", so it relies on KEN being compared without regard to case.
    static std::optional<std::int64_t> idOf(Database& db, const std::string& name) {
        auto rows = db.query("SELECT ID FROM E1 WHERE KEN=?", {Value(name)});
        if (!rows.ok() || rows.value().empty()) {
            return std::nullopt;
        }
        return rows.value().front()[0].asInteger();
    }
    // Counts over every table of a data set, so 0 proves that nothing at all is stored under the
    // ID.
    static std::int64_t rowsUnder(Database& db, std::int64_t id) {
        std::int64_t n = 0;
        for (const char* table : data::TABELLEN) {
            n += static_cast<std::int64_t>(rowsOf(db, table, id).size());
        }
        return n;
    }

    // Returns the IDs given in the target, in the order of copying. Refused and failed data sets
    // have no entry, so the result can be shorter than ids.
    std::vector<std::int64_t> copy(const std::vector<std::int64_t>& ids) {
        DataSetCopy copier(*source, *target, dialogs);
        return copier.DATENSAETZEKOPIEREN(ids);
    }

    std::shared_ptr<Database> source;
    std::shared_ptr<Database> target;
};

// The source's data sets: A (ID 3), B (ID 5), C (ID 9).
struct CopyCase {
    const char* what;
    // ID and name of the data sets the target holds before the copy.
    std::vector<std::pair<int, std::string>> targetRows;
    // Source IDs in the order of the selection, which need not be ascending.
    std::vector<std::int64_t> selected;
    std::vector<std::pair<std::string, MsgResult>> questions; // name asked about, answer
    std::vector<std::int64_t> newIds;
    std::map<std::string, std::int64_t> expected; // name -> ID in the target after the copy
};

// The base already is a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class DataSetCopyCases : public DataSetCopyTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(DataSetCopyCases, NewIdsFollowTheListAndRefusedNamesUseNone) {
    const CopyCase& c = GetParam();
    addFull(*source, 3, "A", false, 30, {"E1", "E2"}, 1);
    addFull(*source, 5, "B", false, 50, {"E1", "E2"}, 1);
    addFull(*source, 9, "C", false, 90, {"E1", "E2"}, 1);
    for (const auto& [id, name] : c.targetRows) {
        // With {"E1"} only the E1 row is written: addFull stores it in any case and skips the name
        // in its loop.
        addFull(*target, id, name, false, 1, {"E1"});
    }
    for (const auto& [name, answer] : c.questions) {
        dialogs.expectMessage("Datensatz " + name + " ist bereits vorhanden!", answer, true);
    }
    EXPECT_EQ(copy(c.selected), c.newIds) << c.what;
    // Nothing pending means that each announced question was really asked.
    EXPECT_EQ(dialogs.pending(), 0u) << c.what;
    for (const auto& shown : dialogs.shown()) {
        EXPECT_EQ(shown.title, "VELK");
        EXPECT_EQ(shown.icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(shown.buttons, platform::MsgButtons::OkCancel);
    }
    auto count = target->query("SELECT count(*) FROM E1");
    ASSERT_TRUE(count.ok());
    // The count covers the target's earlier data sets too, so an extra copy under an unlisted name
    // would show here.
    EXPECT_EQ(count.value()[0][0].asInteger(), static_cast<std::int64_t>(c.expected.size())) << c.what;
    for (const auto& [name, id] : c.expected) {
        EXPECT_EQ(idOf(*target, name), id) << c.what << ": " << name;
    }
}

// New IDs continue from the highest in the target. With 7 and 2 present, selecting 5 then 3 gives
// B the 8 and A the 9; the gaps stay free. With B stored under 4, A gets 5, B is refused without
// using up a number, and C gets 6. Cancel at the same question keeps A and never reaches C. In the
// last case "a" blocks "A", so case does not make a name new.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataSetCopyCases,
    ::testing::Values(CopyCase{"empty target", {}, {3, 5, 9}, {}, {1, 2, 3}, {{"A", 1}, {"B", 2}, {"C", 3}}},
                      CopyCase{"highest ID 7",
                               {{7, "X"}, {2, "Y"}},
                               {5, 3},
                               {},
                               {8, 9},
                               {{"X", 7}, {"Y", 2}, {"B", 8}, {"A", 9}}},
                      CopyCase{"name present, OK skips",
                               {{4, "B"}},
                               {3, 5, 9},
                               {{"B", MsgResult::Ok}},
                               {5, 6},
                               {{"A", 5}, {"B", 4}, {"C", 6}}},
                      CopyCase{"name present, Cancel stops",
                               {{4, "B"}},
                               {3, 5, 9},
                               {{"B", MsgResult::Cancel}},
                               {5},
                               {{"A", 5}, {"B", 4}}},
                      CopyCase{"both names present, OK to both",
                               {{1, "a"}, {2, "B"}},
                               {3, 5},
                               {{"A", MsgResult::Ok}, {"B", MsgResult::Ok}},
                               {},
                               {{"A", 1}, {"B", 2}}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(DataSetCopyTest, EveryTableOfACalculatedDataSetArrivesUnderTheNewId) {
    addFull(*source, 3, "AKTIV", true, 33);
    // The target already holds a data set with drawing objects; its rows stay as they are.
    addFull(*target, 1, "X", false, 11, {"E1", "G3"}, 1);
    // A source data set without drawing objects.
    addFull(*source, 4, "OHNE", false, 44, {"E1", "E2", "A1", "A5"}, 1);

    // The target's highest ID is 1, so source 3 becomes 2 and source 4 becomes 3.
    ASSERT_EQ(copy({3, 4}), (std::vector<std::int64_t>{2, 3}));
    for (const char* table : data::TABELLEN) {
        EXPECT_EQ(rowsOf(*target, table, 2), rowsOf(*source, table, 3)) << table;
        EXPECT_EQ(rowsOf(*target, table, 3), rowsOf(*source, table, 4)) << table;
    }
    EXPECT_EQ(rowsOf(*target, "A2", 2).size(), 2u);
    // Position 2 is AKT because rowsOf has dropped the ID in front.
    EXPECT_EQ(rowsOf(*target, "E1", 2).front()[2], Value::boolean(true)) << "AKT is kept";
    EXPECT_TRUE(rowsOf(*target, "G3", 3).empty());
    EXPECT_EQ(rowsOf(*target, "G3", 1).size(), 1u);
    // Mark 11 identifies the row that was in the target before the copy.
    EXPECT_EQ(rowsOf(*target, "G3", 1).front()[0], Value(11));
    EXPECT_EQ(rowsOf(*target, "E1", 1).front()[0], Value("X"));
}

// A project database of an earlier version lacks the columns added since (here the reason of a skipped grid
// point, the spacing and points of a lengthened net, the mark of a footing's whole width, its N gamma of the
// weight alone and the force at its other edge): a copy into it adds them, so that the rows say what they
// said in the source.
TEST_F(DataSetCopyTest, ColumnsTheTargetLacksAreAddedWithTheirValues) {
    // Takes the columns away from the target only; the source keeps its full tables.
    ASSERT_TRUE(target
                    ->exec("ALTER TABLE A5 DROP COLUMN EANDERE; "
                           "ALTER TABLE A5 DROP COLUMN ANIB; ALTER TABLE A5 DROP COLUMN KGA0; "
                           "ALTER TABLE A5 DROP COLUMN HBGANZ; ALTER TABLE A5 DROP COLUMN DELB; "
                           "ALTER TABLE A10 DROP COLUMN ANIB; ALTER TABLE A10 DROP COLUMN KGA0; "
                           "ALTER TABLE A10 DROP COLUMN HBGANZ; ALTER TABLE A10 DROP COLUMN DELB; "
                           "ALTER TABLE A10 DROP COLUMN GRUND")
                    .ok());
    // Every column but ID holds 7 in A5 and A10, so equal rows below mean that the added columns
    // exist and carry the value instead of Null.
    addFull(*source, 3, "NEU", false, 7, {"E1", "A5", "A10"}, 1);
    ASSERT_EQ(copy({3}), (std::vector<std::int64_t>{1}));
    for (const char* table : {"A5", "A10"}) {
        EXPECT_EQ(rowsOf(*target, table, 1), rowsOf(*source, table, 3)) << table;
    }
}

TEST_F(DataSetCopyTest, NamesWithAnApostropheAreCopiedAndRefused) {
    // An apostrophe would end a text literal if the name were pasted into a statement. The first
    // copy checks the inserts; the second checks the search for an existing name, which must find
    // it and ask.
    addFull(*source, 3, "O'Neil", false, 30, {"E1", "E2"}, 1);
    ASSERT_EQ(copy({3}), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(idOf(*target, "O'Neil"), 1);
    EXPECT_EQ(rowsOf(*target, "E2", 1), rowsOf(*source, "E2", 3));

    dialogs.expectMessage("Datensatz O'Neil ist bereits vorhanden!", MsgResult::Ok, true);
    EXPECT_TRUE(copy({3}).empty());
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(DataSetCopyTest, AFailureRollsBackItsDataSetAndKeepsTheOnesBefore) {
    addFull(*source, 3, "A", false, 30);
    addFull(*source, 5, "B", false, 50);
    addFull(*source, 9, "C", false, 90);
    // The trigger refuses only B, whose columns all hold 50; A with 30 and C with 90 pass. The
    // failure comes in the middle of a data set, after its copy has begun.
    ASSERT_TRUE(target
                    ->exec("CREATE TRIGGER fail BEFORE INSERT ON A5 WHEN NEW.ALP0 = 50 "
                           "BEGIN SELECT RAISE(ABORT, 'A5 ist gesperrt'); END")
                    .ok());
    struct Case {
        MsgResult answer;
        std::vector<std::int64_t> newIds;
    };
    // Cancel ends the run after A, which keeps ID 1. OK goes on to C, which gets 2: the number B
    // would have had is free again after its rollback.
    for (const Case& c : {Case{MsgResult::Cancel, {1}}, Case{MsgResult::Ok, {1, 2}}}) {
        // Emptying E1 makes the IDs start at 1 again in the second round; A5 and A2 are emptied
        // because their rows are compared below.
        ASSERT_TRUE(target->exec("DELETE FROM E1; DELETE FROM A5; DELETE FROM A2").ok());
        // No text is given here; its beginning is checked below instead.
        dialogs.expectMessage("", c.answer);
        EXPECT_EQ(copy({3, 5, 9}), c.newIds);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].title, "Export/Import");
        EXPECT_EQ(dialogs.shown()[0].icon, platform::MsgIcon::None);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MsgButtons::OkCancel);
        // rfind with position 0 finds the text only at the very start, so nothing, such as an
        // error number, may stand before it.
        EXPECT_EQ(dialogs.shown()[0].text.rfind("A5 ist gesperrt", 0), 0u) << "the message without a number";
        EXPECT_EQ(rowsOf(*target, "A5", 1), rowsOf(*source, "A5", 3));
        EXPECT_EQ(rowsOf(*target, "A2", 1), rowsOf(*source, "A2", 3));
        EXPECT_FALSE(idOf(*target, "B"));
        EXPECT_EQ(idOf(*target, "C").has_value(), c.answer == MsgResult::Ok);
        // A new object drops the dialogs recorded in this round, so that the size check finds one
        // again. The failure handler goes with the old object and has to be set again.
        dialogs = platform::ScriptedDialogs();
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }
    // Nothing of B anywhere: with Cancel no third data set took its place either.
    EXPECT_EQ(rowsUnder(*target, 3), 0);
}

TEST_F(DataSetCopyTest, RowsLeftUnderTheNewIdAreGoneAfterTheCopy) {
    // The source has one row in E1 and one in A2, which gives the total of 2 checked at the end.
    addFull(*source, 3, "A", false, 30, {"E1", "A2"}, 1);
    addFull(*target, 4, "X", false, 1, {"E1"});
    // A deleted data set 5 left its rows in the other tables.
    for (const char* table : {"A2", "G1", "E5"}) {
        ASSERT_TRUE(target->execute(std::string("INSERT INTO [") + table + "] (ID) VALUES (5)").ok());
    }
    // Only E1 decides the next ID: its highest is 4, so the copy gets 5 although other tables
    // still hold rows under 5.
    ASSERT_EQ(copy({3}), (std::vector<std::int64_t>{5}));
    EXPECT_EQ(rowsOf(*target, "A2", 5), rowsOf(*source, "A2", 3));
    // Two rows are the copied ones from E1 and A2. A leftover row in A2, G1 or E5 would raise the
    // count.
    EXPECT_EQ(rowsUnder(*target, 5), 2);
}

TEST_F(DataSetCopyTest, NextIdIsOneInAnEmptyProjectAndTheHighestPlusOneOtherwise) {
    EXPECT_EQ(DataSetCopy::nextId(*target).value(), 1);
    addFull(*target, 7, "X", false, 1, {"E1"});
    // A negative ID does not disturb the result: the highest is 7, so the next is 8.
    addFull(*target, -1, "Y", false, 1, {"E1"});
    EXPECT_EQ(DataSetCopy::nextId(*target).value(), 8);
}

} // namespace
