// Extras, Compact on a real working copy: the sizes report, the replaced connection, and a failed rename.
#include "data/clsDATEN.h"
#include "runctx/RunFixture.h"

#include <QAction>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

class CompactionTest : public RunFixture {
protected:
    // Fills the working copy with rows and deletes most of them, so that compaction has pages to free.
    void fillAndThinOut(runctx::frmMAIN& w) {
        // One statement, one disk sync: 300 rows of 2000 characters each.
        ASSERT_TRUE(
            w.cnnX()
                ->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                          "INSERT INTO E1 (ID, KEN, KOM, AKT) "
                          "SELECT i, 'DS' || i, replace(hex(zeroblob(1000)), '00', 'xx'), 0 FROM n")
                .ok());
        ASSERT_TRUE(w.cnnX()->execute("DELETE FROM E1 WHERE ID > 3").ok());
    }
    std::string temporaryFile() const { return root + "/prog/BENUTZER/TESTER/VELKTEMP.mdb"; }
};

} // namespace

TEST_F(CompactionTest, ReplacesTheWorkingCopyAndEveryTableObjectFollowsTheNewConnection) {
    auto& w = start();
    fillAndThinOut(w);
    const auto before = std::filesystem::file_size(workingCopy());
    const auto oldConnection = w.cnnX();
    data::clsDATEN e1(w.run().context());
    e1.ETABELLE("E1");
    e1.ESPIDW(2);
    w.GEAENDERT(false);

    dialogs.expectMessage("Datenbank wurde um ", MsgResult::Ok);
    w.mnuKOMPRIMIEREN->trigger();

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "&Komprimieren");
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_LT(std::filesystem::file_size(workingCopy()), before);
    // Only the working copy and its note stay in the folder: no temporary copy, no journal.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/prog/BENUTZER/TESTER")) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"VELK.mdb", "VELK.mdb.projekt"}));
    EXPECT_FALSE(w.GEAENDERT());
    ASSERT_TRUE(w.cnnX());
    EXPECT_NE(w.cnnX(), oldConnection);
    EXPECT_EQ(w.cnnX()->path(), workingCopy());
    EXPECT_EQ(w.run().context().cnnX, w.cnnX());
    std::string name;
    EXPECT_TRUE(e1.DTVT("KEN", name).value());
    EXPECT_EQ(name, "DS2");
    const auto rows = w.cnnX()->query("SELECT ID, KEN, KOM FROM E1 ORDER BY ID");
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.value()[i][0].asInteger(), static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(rows.value()[i][2].asText(), std::string(2000, 'x'));
    }
}

TEST_F(CompactionTest, AFailedRenameLeavesTheWorkingCopyOpenAndAsItWas) {
    auto& w = start();
    fillAndThinOut(w);
    const auto before = std::filesystem::file_size(workingCopy());
    fileSystem.failMove = true;
    for (const MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
        dialogs.expectMessage("75\n", answer);
        w.mnuKOMPRIMIEREN->trigger();
        ASSERT_EQ(dialogs.pending(), 0u);
        EXPECT_EQ(dialogs.shown().back().title, "&Komprimieren");
        EXPECT_EQ(std::filesystem::file_size(workingCopy()), before);
        EXPECT_FALSE(exists(temporaryFile()));
        ASSERT_TRUE(w.cnnX());
        EXPECT_TRUE(w.cnnX()->isOpen());
        EXPECT_EQ(w.cnnX()->path(), workingCopy());
        const auto rows = w.cnnX()->query("SELECT COUNT(*) FROM E1");
        ASSERT_TRUE(rows.ok());
        EXPECT_EQ(rows.value()[0][0].asInteger(), 3);
    }
    // No report box after either answer.
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(CompactionTest, TheEnglishReportIsTitledWithTheEnglishCaption) {
    systemInfo.language = "en";
    systemInfo.decimal = ".";
    auto& w = start();
    dialogs.expectMessage("Database was compact about ", MsgResult::Ok);
    w.mnuKOMPRIMIEREN->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Compact Database");
    EXPECT_NE(dialogs.shown()[0].text.find(" MB!"), std::string::npos);
}

namespace {

// The real file system, but the working copy measures as told: first before, then after the compaction.
class MeasuredFileSystem : public platform::FaultyFileSystem {
public:
    std::optional<std::uintmax_t> fileSize(const std::string& path) const override {
        if (path != measured || sizes.empty()) {
            return FaultyFileSystem::fileSize(path);
        }
        const auto size = sizes.front();
        sizes.erase(sizes.begin());
        return size;
    }
    std::string measured;
    mutable std::vector<std::uintmax_t> sizes;
};

} // namespace

TEST_F(CompactionTest, ACopyBelow50000BytesReportsNoReductionAndNoError) {
    MeasuredFileSystem measuredFs;
    measuredFs.measured = workingCopy();
    measuredFs.sizes = {40'000, 30'000};
    // Declared after the services it refers to, so that it goes first.
    auto mainWindow = std::make_unique<runctx::frmMAIN>(run::RunServices{
        dialogs, settings, systemInfo, measuredFs, launcher, programFolder, {}, &clock, &desktop});
    shell::registerShell(*mainWindow);
    mainWindow->commands().bind(runctx::CommandTable::kEnd, [this] { ++ended; });
    ASSERT_TRUE(mainWindow->MDIForm_Load());
    dialogs.expectMessage("Datenbank wurde um 0 % auf 0 MB komprimiert !", MsgResult::Ok, true);
    mainWindow->mnuKOMPRIMIEREN->trigger();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(measuredFs.sizes.empty());
}
