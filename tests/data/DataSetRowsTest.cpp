// The data-set rules below the windows: the lists of data sets in the order of names, where an input is
// stored and its store, making one data set the only current one, and deleting a data set.
#include "data/DataSetRows.h"
#include "data/DataSetTables.h"
#include "data/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using data::DataSetChoice;
using data::DataSetRows;
using data::Value;
using Rows = std::vector<std::vector<Value>>;

class DataSetRowsTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper; the test itself runs on with the failure recorded.
    void exec(const std::string& sql, const std::vector<Value>& params = {}) {
        ASSERT_TRUE(db->execute(sql, params).ok()) << sql;
    }
    Rows rows(const std::string& sql, const std::vector<Value>& params = {}) {
        auto result = db->query(sql, params);
        EXPECT_TRUE(result.ok()) << sql;
        return result.ok() ? result.value() : Rows{};
    }
    std::int64_t count(const std::string& table, std::int64_t id) {
        // COUNT gives one row even when nothing matches, so reading the first field needs no check
        // for an empty result.
        return rows("SELECT COUNT(*) FROM [" + table + "] WHERE ID = ?", {Value(id)})[0][0].asInteger();
    }
    // Name and AKT are passed as values, not as string and bool, so that tests can store Null or
    // an unusual flag such as 1.
    void addE1(std::int64_t id, const Value& name, const Value& AKT) {
        exec("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, ?)", {Value(id), name, Value("zu"), AKT});
    }
    // A data set with its E1 row and one row (ID only) in every other table.
    void addDataSet(std::int64_t id, const std::string& name, bool current) {
        addE1(id, Value(name), Value::boolean(current));
        for (const char* table : data::TABELLEN) {
            if (std::string(table) != "E1") {
                exec("INSERT INTO [" + std::string(table) + "] (ID) VALUES (?)", {Value(id)});
            }
        }
    }
    // Every row of every table of a data set, in stored order.
    Rows everything() {
        // Two snapshots taken with this are compared to prove that nothing changed. The table name
        // in front of each row keeps equal rows of different tables apart.
        Rows all;
        for (const char* table : data::TABELLEN) {
            for (auto& row :
                 rows("SELECT '" + std::string(table) + "', * FROM [" + table + "] ORDER BY rowid")) {
                all.push_back(std::move(row));
            }
        }
        return all;
    }
    // The E1 IDs with their AKT as stored, in stored order.
    Rows currentFlags() { return rows("SELECT ID, AKT FROM E1 ORDER BY rowid"); }

    // What the input window writes: its E1 row, marked current, and a column of its E2 row, into the row
    // there is or a new one.
    static bool writeInput(data::Database& db, std::int32_t id, const std::string& name) {
        // The chain stops at the first statement that fails, and its result tells the store
        // whether to keep the changes. E1 gets a plain insert without a look at an existing row,
        // so replacing an old E1 row is left to the store. In the second statement ?1 stands twice
        // but is bound once.
        return db.execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (?, ?, -1)", {Value(id), Value(name)}).ok() &&
               db.execute("INSERT INTO E2 (ID) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM E2 WHERE ID = ?1)",
                          {Value(id)})
                   .ok() &&
               db.execute("UPDATE E2 SET PTYP = 3 WHERE ID = ?", {Value(id)}).ok();
    }

    // The order of these two members matters: the directory must exist before the database is
    // created in it, and members are destroyed in reverse, so db lets go of the database before
    // the directory goes.
    TempDir dir;
    std::shared_ptr<data::Database> db = createTestDatabase(dir);
};

std::vector<std::int64_t> idsOf(const vb::Expected<std::vector<data::DataSetRow>>& list) {
    EXPECT_TRUE(list.ok());
    std::vector<std::int64_t> ids;
    // A failed list counts as empty here, so the comparison in the test fails instead of reading a
    // missing value.
    for (const auto& row : list.valueOr({})) {
        ids.push_back(row.ID);
    }
    return ids;
}

TEST_F(DataSetRowsTest, ListsFollowTheOrderOfNamesAndTiesKeepTheirStoredOrder) {
    // Stored in this order; the two "Wand" tie and keep it, although their IDs run the other way.
    addE1(5, Value("Zaun"), Value::boolean(true));
    addE1(3, Value("ärger"), Value::boolean(true));
    addE1(9, Value("Öl"), Value::boolean(false));
    addE1(8, Value("Wand"), Value::boolean(true));
    // AKT is 1 here instead of the usual -1 and must still count as current.
    addE1(2, Value("Wand"), Value(1));
    addE1(0, Value("Apfel"), Value::boolean(true)); // no stored data set: Open never takes it
    addE1(4, Value("Ofen"), Value::boolean(true));
    addE1(7, Value(), Value::boolean(true)); // an input stored without a name
    struct Case {
        DataSetChoice choice;
        std::vector<std::int64_t> ids;
    };
    // The Null name comes first. "ärger" sorts with a, after "Apfel", and "Öl" with o, after
    // "Ofen"; plain byte order would put both behind "Zaun". Current drops 9, whose AKT is false,
    // and Openable drops 0 as well.
    const Case cases[] = {
        {DataSetChoice::All, {7, 0, 3, 4, 9, 8, 2, 5}},
        {DataSetChoice::Current, {7, 0, 3, 4, 8, 2, 5}},
        {DataSetChoice::Openable, {7, 3, 4, 8, 2, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(idsOf(DataSetRows::byName(*db, c.choice)), c.ids);
        const auto stored = DataSetRows::storedByName(*db, c.choice);
        ASSERT_TRUE(stored.ok());
        std::vector<std::int64_t> ids;
        for (const auto& row : stored.value()) {
            ids.push_back(row[DataSetRows::kID].asInteger());
        }
        EXPECT_EQ(ids, c.ids) << "the stored values in the same order";
    }
    // In this list position 2 is ID 3 and position 5 is ID 2, the row stored with AKT 1.
    const auto current = DataSetRows::byName(*db, DataSetChoice::Current).value();
    EXPECT_EQ(current[0].KEN, "") << "Null reads as an empty name";
    EXPECT_EQ(current[2].KEN, "ärger");
    EXPECT_EQ(current[2].KOM, std::optional<std::string>("zu"));
    EXPECT_TRUE(current[5].AKT) << "any AKT but 0 is current";

    // Here names play no part: the rows come as inserted, without 9, so the first current one is
    // 5.
    EXPECT_EQ(idsOf(DataSetRows::currentInStoredOrder(*db)),
              (std::vector<std::int64_t>{5, 3, 8, 2, 0, 4, 7}));
    EXPECT_EQ(DataSetRows::firstCurrentId(*db).value(), std::optional<Value>(Value(5)));
    exec("UPDATE E1 SET AKT = 0");
    // Without a current row the call still succeeds and gives an empty value, not an error.
    EXPECT_EQ(DataSetRows::firstCurrentId(*db).value(), std::nullopt);
    EXPECT_TRUE(DataSetRows::byName(*db, DataSetChoice::Current).value().empty());
}

TEST_F(DataSetRowsTest, AnInputGoesToTheDataSetOfItsNameElseAfterTheHighestId) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, Value>> stored; // ID, KEN
        const char* input;
        data::StoreTarget expected;
    };
    // With 4 and 1 stored, a new name gets 5, not the free 2. For "wand" both 4 and 2 match, and
    // the lower one is taken although it was stored later. An empty input does not match a Null
    // name, so it gets 4 as a new data set.
    const Case cases[] = {
        {"an empty project starts at 1", {}, "NEU", {1, false}},
        {"free lower numbers stay free", {{4, Value("A")}, {1, Value("B")}}, "NEU", {5, false}},
        {"the lowest ID of the name, without regard to case",
         {{4, Value("Wand")}, {2, Value("WAND")}},
         "wand",
         {2, true}},
        {"a name stored as Null is no name", {{3, Value()}}, "", {4, false}},
    };
    for (const Case& c : cases) {
        exec("DELETE FROM E1");
        for (const auto& [id, name] : c.stored) {
            addE1(id, name, Value::boolean(false));
        }
        const auto target = DataSetRows::storeTarget(*db, c.input);
        ASSERT_TRUE(target.ok()) << c.name;
        EXPECT_EQ(target.value().ID, c.expected.ID) << c.name;
        EXPECT_EQ(target.value().existing, c.expected.existing) << c.name;
    }
}

TEST_F(DataSetRowsTest, ANewDataSetInheritsNothingAndBecomesTheOnlyCurrentOne) {
    addDataSet(1, "ALT", true);
    addE1(2, Value("NULL AKT"), Value());
    // Rows a data set deleted earlier left under the ID the new one gets.
    for (const char* table : data::TABELLEN) {
        // E1 is left out: a row there would raise the highest ID, and the new data set would get 4
        // instead of 3.
        if (std::string(table) != "E1") {
            exec("INSERT INTO [" + std::string(table) + "] (ID) VALUES (3)");
        }
    }
    const auto target = DataSetRows::storeTarget(*db, "NEU");
    ASSERT_TRUE(target.ok());
    ASSERT_EQ(target.value().ID, 3);
    // The store calls the given function to write the input and passes on its answer as the value
    // of the result.
    const auto stored = DataSetRows::store(*db, target.value(), [this] { return writeInput(*db, 3, "NEU"); });
    ASSERT_TRUE(stored.ok());
    EXPECT_TRUE(stored.value());
    for (const char* table : data::TABELLEN) {
        const std::string name(table);
        // Only E1 and E2 are written by the input, so the row left under ID 3 in each other table
        // must be gone.
        EXPECT_EQ(count(name, 3), name == "E1" || name == "E2" ? 1 : 0) << name;
        EXPECT_EQ(count(name, 1), 1) << name << ": the other data set keeps its rows";
    }
    // Data set 1 loses its flag, from -1 to 0, and the new one has -1.
    EXPECT_EQ(currentFlags(), (Rows{{Value(1), Value(0)}, {Value(2), Value()}, {Value(3), Value(-1)}}))
        << "a Null AKT is not current and stays as it is";
}

TEST_F(DataSetRowsTest, AnOverwrittenDataSetKeepsItsIdAndRowsAndOffersOnlyANewCalculation) {
    addDataSet(1, "ANDERE", true);
    addDataSet(2, "WAND", false);
    // Both data sets start with the same values, so the check below shows which row was touched:
    // BONEU turns to -1 for ID 2 alone, while BOA1 stays 1.
    exec("UPDATE A1 SET BONEU = 0, BOA1 = 1");
    exec("UPDATE E2 SET PTYP = 1, AL = 10");
    // "Wand" finds the stored "WAND", so the target is the existing ID 2.
    const auto target = DataSetRows::storeTarget(*db, "Wand");
    ASSERT_TRUE(target.ok());
    ASSERT_TRUE(target.value().existing);
    const auto stored =
        DataSetRows::store(*db, target.value(), [this] { return writeInput(*db, 2, "Wand"); });
    ASSERT_TRUE(stored.ok());
    EXPECT_TRUE(stored.value());
    // The old KOM was "zu". The input does not write that column, so Null proves a new row instead
    // of an update.
    EXPECT_EQ(rows("SELECT KEN, KOM, AKT FROM E1 WHERE ID = 2"), (Rows{{Value("Wand"), Value(), Value(-1)}}))
        << "the old E1 row is replaced";
    EXPECT_EQ(rows("SELECT PTYP, AL FROM E2 WHERE ID = 2"), (Rows{{Value(3), Value(10.0)}}))
        << "a column the input does not write keeps its value";
    for (const char* table : data::TABELLEN) {
        EXPECT_EQ(count(table, 2), 1) << table;
    }
    EXPECT_EQ(rows("SELECT ID, BONEU, BOA1 FROM A1 ORDER BY ID"),
              (Rows{{Value(1), Value(0), Value(1)}, {Value(2), Value(-1), Value(1)}}))
        << "only the stored data set's results are to be calculated again";
    EXPECT_EQ(currentFlags(), (Rows{{Value(1), Value(0)}, {Value(2), Value(-1)}}));
}

TEST_F(DataSetRowsTest, AStoreThatDoesNotHappenChangesNothing) {
    addDataSet(1, "ANDERE", true);
    addDataSet(2, "WAND", false);
    struct Case {
        const char* name;
        bool existing;
        bool written;                  // what the input's write answers
        bool throws;                   // the write fails by an exception
        const char* refusal = nullptr; // a trigger that refuses a statement of the store
    };
    // Two ways of not happening are told apart: a write that answers false gives a successful
    // result holding false, while a refused statement gives an error with the trigger's text. An
    // exception is the third way and passes through to the caller.
    const Case cases[] = {
        {"the window refuses an overwrite", true, false, false},
        {"the window refuses a new data set", false, false, false},
        {"the window's write throws", true, true, true},
        {"the results flag cannot be written", true, true, false,
         "CREATE TRIGGER refuse BEFORE UPDATE ON A1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"},
        {"a leftover row cannot be deleted", false, true, false,
         "CREATE TRIGGER refuse BEFORE DELETE ON G3 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"},
    };
    for (const Case& c : cases) {
        if (c.refusal != nullptr) {
            exec(c.refusal);
        }
        const data::StoreTarget target{c.existing ? 2 : 3, c.existing};
        // A leftover row under the new ID gives the delete trigger something to fire on. In the
        // other new case it must be back afterwards, since the snapshot includes it.
        if (!c.existing) {
            exec("INSERT INTO G3 (ID) VALUES (3)");
        }
        const Rows before = everything();
        const auto write = [&] {
            // The rows are really written before the throw or the refusal, so there is something
            // to roll back.
            const bool wrote = writeInput(*db, target.ID, "Wand");
            if (c.throws) {
                throw std::runtime_error("kaputt");
            }
            return wrote && c.written;
        };
        if (c.throws) {
            EXPECT_THROW((void)DataSetRows::store(*db, target, write), std::runtime_error) << c.name;
        } else {
            const auto stored = DataSetRows::store(*db, target, write);
            if (c.refusal != nullptr) {
                ASSERT_FALSE(stored.ok()) << c.name;
                EXPECT_NE(stored.error().description.find("gesperrt"), std::string::npos) << c.name;
            } else {
                ASSERT_TRUE(stored.ok()) << c.name;
                EXPECT_FALSE(stored.value()) << c.name;
            }
        }
        EXPECT_EQ(everything(), before) << c.name;
        // The trigger has to go first: the one on G3 would refuse the delete that follows.
        exec("DROP TRIGGER IF EXISTS refuse");
        exec("DELETE FROM G3 WHERE ID = 3");
    }
    // No transaction was left open: the next store is kept.
    ASSERT_TRUE(DataSetRows::store(*db, {2, true}, [this] { return writeInput(*db, 2, "Wand"); }).ok());
    EXPECT_EQ(rows("SELECT KEN FROM E1 WHERE ID = 2"), (Rows{{Value("Wand")}}));
}

TEST_F(DataSetRowsTest, ADeletedDataSetLeavesNoRowInAnyTable) {
    addDataSet(1, "BLEIBT", false);
    addDataSet(2, "WEG", true);
    exec("CREATE TABLE deleted (name TEXT)");
    for (const char* table : data::TABELLEN) {
        // Each trigger logs its table's name on a delete. With one row per table, the log holds
        // each name once, in the order of the deletes.
        exec("CREATE TRIGGER log_" + std::string(table) + " AFTER DELETE ON [" + table +
             "] BEGIN INSERT INTO deleted VALUES ('" + table + "'); END");
    }
    ASSERT_TRUE(DataSetRows::remove(*db, 2).ok());
    Rows order;
    for (const char* table : data::TABELLEN) {
        EXPECT_EQ(count(table, 2), 0) << table;
        EXPECT_EQ(count(table, 1), 1) << table;
        order.push_back({Value(table)});
    }
    EXPECT_EQ(rows("SELECT name FROM deleted ORDER BY rowid"), order) << "table by table, in the copy order";
}

TEST_F(DataSetRowsTest, ADeleteThatFailsKeepsTheWholeDataSet) {
    addDataSet(2, "WEG", true);
    exec("CREATE TRIGGER refuse BEFORE DELETE ON G3 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const Rows before = everything();
    // The refusal comes back as a status that carries the trigger's text.
    const vb::Status removed = DataSetRows::remove(*db, 2);
    ASSERT_FALSE(removed.ok());
    EXPECT_NE(removed.error().description.find("gesperrt"), std::string::npos);
    EXPECT_EQ(everything(), before) << "G3 is deleted last: the rows of every table before it are back";
}

TEST_F(DataSetRowsTest, ARowWithoutAStoredIdLosesOnlyItsCurrentE1Rows) {
    // With 0 or a negative ID only E1 rows marked current are removed. The second E1 row, not
    // current, and the E2 row under the same ID must stay.
    for (const std::int64_t id : {0, -3}) {
        addE1(id, Value("LISTE"), Value::boolean(true));
        addE1(id, Value("ANDERE"), Value::boolean(false));
        exec("INSERT INTO E2 (ID) VALUES (?)", {Value(id)});
        ASSERT_TRUE(DataSetRows::remove(*db, id).ok()) << id;
        EXPECT_EQ(rows("SELECT KEN FROM E1 WHERE ID = ?", {Value(id)}), (Rows{{Value("ANDERE")}})) << id;
        EXPECT_EQ(count("E2", id), 1) << id;
    }
}

TEST_F(DataSetRowsTest, OneDataSetBecomesTheOnlyCurrentOne) {
    addE1(1, Value("A"), Value::boolean(true));
    addE1(2, Value("B"), Value::boolean(false));
    addE1(3, Value("C"), Value());
    // A second row with ID 2, to show that all rows of the ID are marked.
    addE1(2, Value("B2"), Value(1));
    const auto made = DataSetRows::makeOnlyCurrent(*db, 2);
    ASSERT_TRUE(made.ok());
    EXPECT_TRUE(made.value());
    // Both rows of ID 2 end at -1, the one stored as 1 included. The Null of ID 3 becomes 0 here,
    // whereas a store leaves a Null flag alone.
    const Rows expected{
        {Value(1), Value(0)}, {Value(2), Value(-1)}, {Value(3), Value(0)}, {Value(2), Value(-1)}};
    EXPECT_EQ(currentFlags(), expected);

    // An unknown ID is not an error: the call succeeds with false, and data set 2 must keep its
    // flag instead of leaving the project with no current one.
    const auto missing = DataSetRows::makeOnlyCurrent(*db, 9);
    ASSERT_TRUE(missing.ok());
    EXPECT_FALSE(missing.value());
    EXPECT_EQ(currentFlags(), expected) << "no data set 9: nothing changes";
}

} // namespace
