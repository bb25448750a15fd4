// The calculation of a data set stores exactly the rows it builds: calculated through the project database
// (calculateDataSet) and calculated in memory from the same inputs, every row of every result table comes
// out the same, in the same order, value for value, with the same boxes.
#include "calcstore/CalculateDataSet.h"
#include "calcstore/ResultRowsInMemory.h"
#include "frame/DemoProject.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A data set of the demo project, changed by `changes` (SQL), and what it must reach for the case to hold
// what it is there for: conditions on its result tables ("A10 WHERE GRUND IS NOT NULL"), each met by a row.
struct StoredCase {
    const char* name;
    int dataSet;
    std::vector<std::string> changes;
    std::vector<std::string> reaches;
};

// The passive wall as a study of 5 friction angles, the largest first, and 7 wall-friction angles on a net of
// 5 points: a fan that overlaps region 1 too far is skipped, the nets of the larger friction angles fall
// short of HB and are lengthened.
const std::vector<std::string> kPassiveWallStudy{
    "UPDATE E2 SET BVERF=1, VAR=2, DE2R=-15, DEDE=5, NDE=6, HB=1 WHERE ID=2",
    "UPDATE E3 SET PH=40, DEPH=-5, NPH=4 WHERE ID=2", "UPDATE E4 SET DP=1, WUE=0, ZUCH=90 WHERE ID=2",
    "UPDATE E5 SET ANI=5 WHERE ID=2"};

void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class StoredAsCalculated : public ::testing::TestWithParam<StoredCase> {
protected:
    StoredAsCalculated() : db(createTestDatabase(dir)) {}

    using Boxes = std::vector<std::tuple<std::string, std::string, platform::MsgButtons, platform::MsgIcon>>;
    static Boxes boxes(const platform::ScriptedDialogs& dialogs) {
        Boxes all;
        for (const auto& box : dialogs.shown()) {
            all.emplace_back(box.text, box.title, box.buttons, box.icon);
        }
        return all;
    }

    TempDir dir;
    std::shared_ptr<data::Database> db;
};

TEST_P(StoredAsCalculated, EveryRowOfEveryResultTable) {
    const StoredCase& c = GetParam();
    ASSERT_TRUE(DemoProject::fill(*db).ok());
    for (const std::string& sql :
         c.changes + std::vector<std::string>{"UPDATE E1 SET AKT = CASE WHEN ID=? THEN -1 ELSE 0 END"}) {
        ASSERT_TRUE(db->execute(sql, sql.find('?') != std::string::npos ? std::vector<data::Value>{c.dataSet}
                                                                        : std::vector<data::Value>{})
                        .ok())
            << sql;
    }
    platform::NullProgressSink progress;
    platform::ScriptedDialogs memoryDialogs;
    memoryDialogs.answerEverything(platform::MsgResult::Ok);
    const InMemoryCalculation inMemory =
        calculateInMemory(*db, c.dataSet, calc::CalcServices{memoryDialogs, progress, ","});

    platform::ScriptedDialogs dialogs;
    dialogs.answerEverything(platform::MsgResult::Ok);
    ASSERT_TRUE(calcstore::calculateDataSet(db, calc::CalcServices{dialogs, progress, ","}).calculated);
    EXPECT_TRUE(inMemory.calculated);
    EXPECT_EQ(boxes(memoryDialogs), boxes(dialogs));
    for (const std::string& condition : c.reaches) {
        const auto found = db->query("SELECT COUNT(*) FROM " + condition + " AND ID=?", {c.dataSet});
        ASSERT_TRUE(found.ok()) << condition;
        EXPECT_GT((*found).front().front().asInteger(), 0) << condition;
    }

    const ResultRows stored = storedRows(*db, c.dataSet);
    expectSameRows(stored, laidOut(inMemory.tables, stored));
}

INSTANTIATE_TEST_SUITE_P(
    DemoProject, StoredAsCalculated,
    ::testing::Values(
        StoredCase{"ActiveWall", 1, {}, {"A2 WHERE BLOCKENDE <> 0", "A6 WHERE PX IS NOT NULL", "A9 WHERE 1"}},
        StoredCase{"PassiveWall", 2, {}, {"A7 WHERE 1", "A8 WHERE 1"}},
        // A cohesive footing under a surcharge: the weight's own N gamma beside its own.
        StoredCase{"Footing", 3, {}, {"A5 WHERE KGA0 IS NOT NULL"}},
        StoredCase{"Discontinuity", 4, {}, {"A5 WHERE DK <> 0", "A3 WHERE 1", "A4 WHERE 1"}},
        StoredCase{"LoadInclinationStudy", 5, {}, {"A10 WHERE KGA IS NOT NULL"}},
        StoredCase{"ReferenceStudy", 6, {}, {"A10 WHERE KGA IS NOT NULL"}},
        StoredCase{"StudySkippedAndLengthened",
                   2,
                   kPassiveWallStudy,
                   {"A10 WHERE GRUND IS NOT NULL", "A10 WHERE DELB IS NOT NULL AND ANIB IS NOT NULL"}},
        // A project database of an earlier version: the columns added since come at the end of the table.
        StoredCase{"StudyOnAnEarlierProject",
                   2,
                   kPassiveWallStudy + std::vector<std::string>{"ALTER TABLE A10 DROP COLUMN GRUND",
                                                                "ALTER TABLE A10 DROP COLUMN DELB",
                                                                "ALTER TABLE A10 DROP COLUMN HBGANZ",
                                                                "ALTER TABLE A10 DROP COLUMN ANIB"},
                   {"A10 WHERE GRUND IS NOT NULL", "A10 WHERE DELB IS NOT NULL"}},
        // A net lengthened to reach HB, said in a box; a change of direction above ZUCH, asked about.
        StoredCase{"LengthenedNetAsking",
                   2,
                   {"UPDATE E2 SET HB=10 WHERE ID=2", "UPDATE E4 SET ZUCH=1 WHERE ID=2"},
                   {"A5 WHERE DELB IS NOT NULL AND ANIB IS NOT NULL"}}),
    [](const ::testing::TestParamInfo<StoredCase>& param) { return std::string(param.param.name); });

} // namespace
