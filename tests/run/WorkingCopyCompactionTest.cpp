// The compaction's numbers, temporary file and report, without a run.
#include "run/WorkingCopyCompaction.h"
#include "run/RunTexts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using run::WorkingCopyCompaction;

struct ReportCase {
    std::uintmax_t before;
    std::uintmax_t after;
    float b;
    float a;
    float r;
    const char* german;  // with a decimal comma
    const char* english; // with a decimal point
};

class CompactionReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(CompactionReportTest, SizesAreMegabytesToOneDecimalAndTheReportWritesThemAsCStr) {
    const auto& c = GetParam();
    const auto sizes = WorkingCopyCompaction::sizes(c.before, c.after);
    EXPECT_EQ(sizes.before, c.b);
    EXPECT_EQ(sizes.after, c.a);
    EXPECT_EQ(sizes.reduction, c.r);
    EXPECT_EQ(WorkingCopyCompaction::reportText(run::RunTexts::kGerman, sizes, ','), c.german);
    EXPECT_EQ(WorkingCopyCompaction::reportText(run::RunTexts::kEnglish, sizes, '.'), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    ByteCounts, CompactionReportTest,
    ::testing::Values(
        // (12.3 - 3.2) * 100 / 12.3 = 73.98 -> 74
        ReportCase{12'340'000, 3'210'000, 12.3F, 3.2F, 74.0F,
                   "Datenbank wurde um 74 % auf 3,2 MB komprimiert !",
                   "Database was compact about 74 % to 3.2 MB!"},
        // Below 50 000 bytes B rounds to 0: no division, R is 0.
        ReportCase{40'000, 30'000, 0.0F, 0.0F, 0.0F, "Datenbank wurde um 0 % auf 0 MB komprimiert !",
                   "Database was compact about 0 % to 0 MB!"},
        // 0.25 MB rounds half to even to 0.2; (2 - 0.2) * 100 / 2 = 90
        ReportCase{2'000'000, 250'000, 2.0F, 0.2F, 90.0F, "Datenbank wurde um 90 % auf 0,2 MB komprimiert !",
                   "Database was compact about 90 % to 0.2 MB!"}));

TEST(CompactionTemporaryFile, ComesFromTheFileNameInTheWorkingCopysFolder) {
    struct Case {
        const char* workingCopy;
        const char* temporary;
    };
    const Case cases[] = {
        {"/home/u/BENUTZER/TESTER/VELK.mdb", "/home/u/BENUTZER/TESTER/VELKTEMP.mdb"},
        // A folder whose name holds ".mdb" keeps the file in the working copy's folder.
        {"/data/alt.mdb.d/TESTER/VELK.mdb", "/data/alt.mdb.d/TESTER/VELKTEMP.mdb"},
        {"/w/velk.MDB", "/w/velkTEMP.mdb"},
        {"/w/VELK", "/w/VELKTEMP.mdb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorkingCopyCompaction::temporaryPath(c.workingCopy, '/'), c.temporary) << c.workingCopy;
    }
}

} // namespace
