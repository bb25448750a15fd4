// Save's offer to compact a large working copy before the copy.
#include "shell/CompactionOffer.h"
#include "runctx/RunFixture.h"

#include <QAction>

namespace {

using platform::MsgResult;

class CompactionOfferTest : public RunFixture {
protected:
    // Counts in the project database, not in the working copy, so the result shows whether Save's
    // copy arrived.
    std::int64_t projectRows() {
        const auto rows = query(projectDatabase(), "SELECT COUNT(*) FROM E1");
        return rows.front()[0].asInteger();
    }
};

TEST_F(CompactionOfferTest, SizeAndQuestionByLanguage) {
    EXPECT_EQ(shell::CompactionOffer::megabytes(10'040'000), 10.0);
    // A megabyte is 1,000,000 bytes here, rounded to one decimal: 10,060,000 bytes are 10.06 and
    // give 10.1, whereas units of 1,048,576 bytes would give 9.6.
    EXPECT_EQ(shell::CompactionOffer::megabytes(10'060'000), 10.1);
    EXPECT_EQ(shell::CompactionOffer::megabytes(10'050'000), 10.0); // half to even
    EXPECT_EQ(shell::CompactionOffer::question(3, 10.1, ','),
              "Datenbank hat 10,1 MB erreicht! \nSoll die Datei komprimiert werden?");
    EXPECT_EQ(shell::CompactionOffer::question(1, 10.1, '.'),
              "Database reaches 10.1 MB! \nDo you want to compact the file?");
}

// Each answer, then the copy: the project database holds the working copy's rows and the run is saved.
TEST_F(CompactionOfferTest, SaveAsksAboveTenMegabytes) {
    struct Case {
        std::uintmax_t bytes;
        bool asked;
        int helpClicks;
        MsgResult answer;
        bool compacted;
    };
    // The sizes straddle the limit: 10,040,000 bytes round to 10.0 and bring no question,
    // 10,060,000 round to 10.1 and do.
    const Case cases[] = {{10'040'000, false, 0, MsgResult::No, false},
                          {10'060'000, true, 0, MsgResult::No, false},
                          {10'060'000, true, 1, MsgResult::No, false},
                          {10'060'000, true, 0, MsgResult::Yes, true}};
    for (const auto& c : cases) {
        auto& w = start();
        ASSERT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Neu', 0)").ok());
        w.GEAENDERT(true);
        fileSystem.reportedSize = c.bytes;
        // Both lists keep growing over the cases, so each case compares with its starting counts;
        // shown is also the index of the first box it opens.
        const std::size_t shown = dialogs.shown().size();
        const std::size_t opened = desktop.opened.size();
        if (c.asked) {
            dialogs.expectMessageWithHelp("Datenbank hat 10,1 MB erreicht! \nSoll", c.helpClicks, c.answer);
        }
        if (c.compacted) {
            dialogs.expectMessage("Datenbank wurde um ", MsgResult::Ok);
        }
        EXPECT_TRUE(w.mnuSPEICHERN_Click()) << c.bytes;
        fileSystem.reportedSize.reset();
        EXPECT_EQ(dialogs.shown().size() - shown, (c.asked ? 1u : 0u) + (c.compacted ? 1u : 0u));
        if (c.asked) {
            EXPECT_EQ(dialogs.shown()[shown].title, "&Speichern");
            EXPECT_TRUE(dialogs.shown()[shown].help);
        }
        EXPECT_EQ(desktop.opened.size() - opened, static_cast<std::size_t>(c.helpClicks));
        EXPECT_EQ(dialogs.pending(), 0u);
        // One row in each case: declining the compaction does not stop the copy.
        EXPECT_EQ(projectRows(), 1);
        EXPECT_FALSE(w.GEAENDERT());
        // The next case inserts ID 1 again and expects a single row, so the run is ended first,
        // then its user folder and the saved row are deleted.
        window.reset();
        std::filesystem::remove_all(root + "/prog/BENUTZER");
        exec(projectDatabase(), "DELETE FROM E1");
    }
}

// Compaction fails on its rename and the copy on a write-protected project database: two error boxes, the
// working copy intact, the run unsaved.
TEST_F(CompactionOfferTest, FailedCompactionAndCopyLeaveTheRunUnsaved) {
    auto& w = start();
    ASSERT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Neu', 0)").ok());
    w.GEAENDERT(true);
    // 20,000,000 bytes are exactly 20 megabytes, which the question shows without a decimal.
    fileSystem.reportedSize = 20'000'000;
    // The two faults hit different steps: the failing move stops the compaction, the read-only
    // file then stops the copy.
    fileSystem.failMove = true;
    fileSystem.readOnlyFile = projectDatabase();
    dialogs.answerEverything(MsgResult::Ok);
    dialogs.expectMessageWithHelp("Datenbank hat 20 MB", 0, MsgResult::Yes);
    EXPECT_FALSE(w.mnuSPEICHERN_Click());
    fileSystem.failMove = false;
    fileSystem.reportedSize.reset();
    fileSystem.readOnlyFile.clear();
    // The question and the two error boxes make at least three.
    EXPECT_GE(dialogs.shown().size(), 3u);
    EXPECT_TRUE(w.GEAENDERT());
    EXPECT_TRUE(w.cnnX()->isOpen());
    // The inserted row now exists only in the working copy, so losing it here would lose the
    // user's change.
    EXPECT_EQ(w.cnnX()->query("SELECT COUNT(*) FROM E1").value()[0][0].asInteger(), 1);
}

} // namespace
