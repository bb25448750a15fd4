// A data set calculated over the project database: the file is not held while the calculation computes,
// and the writes that go with the results are stored in their one short transaction, or nothing is.
#include "calcstore/CalculateDataSet.h"
#include "data/DatabaseError.h"
#include "frame/DemoProject.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"
#include "support/FileBytes.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Kills its process with SIGKILL at the first progress value from `at` on, as a power cut or a kill would end
// the run there.
class KillingProgress : public platform::ProgressSink {
public:
    explicit KillingProgress(float at) : m_at(at) {}
    void setValue(float value) override {
        if (value >= m_at) {
            kill(getpid(), SIGKILL);
        }
    }

private:
    float m_at;
};

class CalculateDataSet : public ::testing::Test {
protected:
    CalculateDataSet() : db(createTestDatabase(dir)) {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        EXPECT_TRUE(DemoProject::fill(*db).ok());
        EXPECT_TRUE(db->exec("UPDATE E1 SET AKT = CASE WHEN ID=1 THEN -1 ELSE 0 END").ok());
        EXPECT_TRUE(calcstore::calculateDataSet(db, services).calculated);
    }
    std::int64_t count(const std::string& sql) {
        const auto rows = db->query(sql);
        return rows ? (*rows).front().front().asInteger() : -1;
    }
    std::string journal() const { return db->path() + "-journal"; }

    TempDir dir;
    std::shared_ptr<data::Database> db;
    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, ","};
};

// Killed when it begins, in the middle of the net and after the last step it computes (just before the
// results are written): each time the file is byte for byte as it was and no journal lies beside it, so the
// next start has nothing to roll back.
TEST_F(CalculateDataSet, ARunKilledWhileItComputesLeavesTheFileAsItWasAndNoJournal) {
    const std::string before = fileBytes(db->path());
    for (const float at : {0.0F, 40.0F, 95.0F}) {
        SCOPED_TRACE(at);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child's own connection, as a second run of the program would have it.
            auto opened = data::Database::open(db->path());
            if (opened) {
                KillingProgress killing(at);
                platform::ScriptedDialogs quiet;
                quiet.answerEverything(platform::MsgResult::Ok);
                (void)calcstore::calculateDataSet(*opened, calc::CalcServices{quiet, killing, ","}, [&] {
                    return (*opened)->execute("UPDATE A1 SET BONEU = -1");
                });
            }
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed while it computed";
        EXPECT_FALSE(std::filesystem::exists(journal()));
        EXPECT_TRUE(fileBytes(db->path()) == before);
    }
}

// What goes with the results is written in their transaction, before them: stored with them, or, when it
// fails, given back without a box and with nothing stored.
TEST_F(CalculateDataSet, TheWritesThatGoWithTheResultsAreStoredWithThemOrNothingIs) {
    ASSERT_TRUE(db->exec("INSERT INTO A1 (ID, BONEU, KZA) VALUES (1, 0, 4)").ok());
    ASSERT_TRUE(db->exec("UPDATE A5 SET KGA = -1 WHERE ID = 1").ok());
    const auto failing = [this] {
        EXPECT_EQ(db->transactionDepth(), 1) << "in the results' transaction";
        EXPECT_TRUE(db->execute("UPDATE A1 SET KZA = 5 WHERE ID = 1").ok());
        return vb::Status(data::databaseError("A1 gesperrt"));
    };
    const calcstore::DataSetCalculation failed = calcstore::calculateDataSet(db, services, failing);
    EXPECT_FALSE(failed.calculated);
    ASSERT_TRUE(failed.alongFailed);
    EXPECT_EQ(failed.alongFailed->description, "A1 gesperrt");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(count("SELECT KZA FROM A1 WHERE ID = 1"), 4);
    EXPECT_EQ(count("SELECT KGA FROM A5 WHERE ID = 1"), -1) << "the earlier results stay";

    const auto resetting = [this] {
        return db->execute("UPDATE A1 SET KZA = NULL, BONEU = -1 WHERE ID = 1");
    };
    const calcstore::DataSetCalculation stored = calcstore::calculateDataSet(db, services, resetting);
    EXPECT_TRUE(stored.calculated);
    EXPECT_FALSE(stored.alongFailed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM A1 WHERE ID = 1 AND KZA IS NULL AND BONEU <> 0"), 1);
    EXPECT_EQ(count("SELECT KGA > 0 FROM A5 WHERE ID = 1"), 1);
    EXPECT_FALSE(std::filesystem::exists(journal()));
}

} // namespace
