// The note beside the working copy that names its project: a copy left by a run on another project is set
// aside, never kept for (or saved over) the project of this run.
#include "runctx/RunFixture.h"

#include <fstream>
#include <iterator>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {
constexpr const char* kM4 = "Programm wurde während der Ausführung unterbrochen!\n"
                            "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?";
}

class WorkingCopyProjectTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        std::filesystem::create_directories(projectsFolder + "/A");
        create(projectA(), data::SchemaKind::Project);
        addDataSet(projectA(), 3, "IN_A", data::Value(), true);
        addDataSet(projectDatabase(), 1, "SAVED", data::Value(), true);
    }
    std::string projectA() const { return projectsFolder + "/A/VELK.mdb"; }
    std::string userFolder() const { return root + "/prog/BENUTZER/TESTER"; }
    std::string marker() const { return workingCopy() + ".projekt"; }
    // A copy left by an interrupted run, with its unsaved data set.
    void leaveCopy(const std::string& dataSet) {
        std::filesystem::create_directories(userFolder());
        create(workingCopy(), data::SchemaKind::Project);
        addDataSet(workingCopy(), 7, dataSet, data::Value(), true);
    }
    void writeMarker(const std::string& content) {
        std::ofstream out(marker(), std::ios::binary);
        out << content;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The note's first line, which names the project database (a second line holds its stamp).
    std::string noteFirstLine() const {
        const std::string text = readFile(marker());
        const auto end = text.find('\n');
        return end == std::string::npos ? text : text.substr(0, end + 1);
    }
    std::vector<std::string> names(const std::string& db) {
        std::vector<std::string> result;
        for (const auto& row : query(db, "SELECT KEN FROM E1 ORDER BY KEN")) {
            result.push_back(row[0].asText());
        }
        return result;
    }
};

TEST_F(WorkingCopyProjectTest, TheNoteFollowsTheCopyThroughSaveAndExit) {
    auto& w = start();
    EXPECT_EQ(noteFirstLine(), projectDatabase() + "\n");
    ASSERT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'NEU', -1)").ok());
    w.GEAENDERT(true);
    EXPECT_TRUE(w.mnuSPEICHERN_Click());
    EXPECT_EQ(names(projectDatabase()), (std::vector<std::string>{"NEU", "SAVED"}));
    EXPECT_EQ(noteFirstLine(), projectDatabase() + "\n");
    w.mnuSCHLIESSEN_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(exists(workingCopy()));
    EXPECT_FALSE(exists(marker()));
    // Only what the user may need stays: nothing at all.
    EXPECT_TRUE(std::filesystem::is_empty(userFolder()));
}

TEST_F(WorkingCopyProjectTest, UnsavedChangesKeptAtTheSessionEndKeepTheirNote) {
    auto& w = start();
    w.GEAENDERT(true);
    EXPECT_FALSE(w.MDIForm_QueryUnload(runctx::frmMAIN::kCloseBySession));
    w.MDIForm_Unload(runctx::frmMAIN::kCloseBySession);
    EXPECT_TRUE(exists(workingCopy()));
    EXPECT_EQ(noteFirstLine(), projectDatabase() + "\n");
}

// What the note beside a left-over copy says, and what the start makes of it.
struct NoteCase {
    const char* name;
    std::optional<std::string> note; // nothing: no note (a copy made by an older run)
    bool asksM4;
    const char* project; // the project the message names when the copy is set aside
    const char* keptAs;  // its new file name
};

class LeftOverNoteTest : public WorkingCopyProjectTest, public ::testing::WithParamInterface<NoteCase> {
protected:
    // The fixture's paths are known only in SetUp; "<P>" and "<A>" in a note stand for the two projects.
    std::string expand(std::string text) const {
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"<P>", projectDatabase()},
                                         {"<A>", projectA()},
                                         {"<projects>", projectsFolder}}) {
            for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
                text.replace(at, key.size(), value);
            }
        }
        return text;
    }
};

TEST_P(LeftOverNoteTest, OnlyACopyOfThisProjectIsOffered) {
    const auto& c = GetParam();
    leaveCopy("UNSAVED");
    if (c.note) {
        writeMarker(expand(*c.note));
    }
    if (c.asksM4) {
        dialogs.expectMessage(kM4, MsgResult::No, true);
        start();
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(names(workingCopy()), (std::vector<std::string>{"SAVED"}));
        EXPECT_EQ(noteFirstLine(), projectDatabase() + "\n");
        return;
    }
    const std::string kept = userFolder() + "/" + c.keptAs;
    dialogs.expectMessage(std::string("Die Arbeitskopie des Projekts ") + c.project + " wurde als " + kept +
                              " aufbewahrt.",
                          MsgResult::Ok, true);
    auto& w = start();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(names(kept), (std::vector<std::string>{"UNSAVED"}));
    EXPECT_EQ(names(workingCopy()), (std::vector<std::string>{"SAVED"}));
    EXPECT_EQ(noteFirstLine(), projectDatabase() + "\n");
    EXPECT_FALSE(w.GEAENDERT());
}

INSTANTIATE_TEST_SUITE_P(
    Notes, LeftOverNoteTest,
    ::testing::Values(NoteCase{"ThisProject", "<P>\n", true, "", ""},
                      NoteCase{"ThisProjectWrittenOtherwise", "<projects>/./P/VELK.mdb\n", true, "", ""},
                      NoteCase{"NoNote", std::nullopt, true, "", ""},
                      NoteCase{"ThisProjectWithItsStamp", "<P>\n12 4\n", true, "", ""},
                      NoteCase{"OtherProject", "<A>\n", false, "A", "VELK_A.mdb"},
                      NoteCase{"UnreadableStamp", "<P>\n12x 4\n", false, "UNBEK.", "VELK_UNBEK.mdb"},
                      NoteCase{"EmptyNote", "", false, "UNBEK.", "VELK_UNBEK.mdb"},
                      NoteCase{"CutOffNote", "<P>", false, "UNBEK.", "VELK_UNBEK.mdb"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WorkingCopyProjectTest, ACopyOfAnotherProjectIsNeverSavedOverThisOne) {
    leaveCopy("FROM_A");
    writeMarker(projectA() + "\n");
    // An earlier copy set aside under the first name stays as it is.
    create(userFolder() + "/VELK_A.mdb", data::SchemaKind::Project);
    addDataSet(userFolder() + "/VELK_A.mdb", 9, "OLDER", data::Value(), false);
    systemInfo.language = "en";
    const std::string kept = userFolder() + "/VELK_A_2.mdb";
    dialogs.expectMessage("The working copy of project A was kept as " + kept + ".", MsgResult::Ok, true);
    auto& w = start();
    EXPECT_EQ(w.stbMAIN(6)->text(), "SAVED");
    EXPECT_EQ(names(kept), (std::vector<std::string>{"FROM_A"}));
    EXPECT_EQ(names(userFolder() + "/VELK_A.mdb"), (std::vector<std::string>{"OLDER"}));
    ASSERT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'NEU', -1)").ok());
    w.GEAENDERT(true);
    dialogs.expectMessage("Do you want to save changes to project P?", MsgResult::Yes, true);
    w.mnuBEENDEN_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(names(projectDatabase()), (std::vector<std::string>{"NEU", "SAVED"}));
    EXPECT_EQ(names(projectA()), (std::vector<std::string>{"IN_A"}));
    EXPECT_EQ(names(kept), (std::vector<std::string>{"FROM_A"}));
}

TEST_F(WorkingCopyProjectTest, ACopyThatCannotBeSetAsideEndsTheStartUpAndStaysInPlace) {
    leaveCopy("FROM_A");
    writeMarker(projectA() + "\n");
    fileSystem.failMove = true;
    dialogs.expectMessage("75\n", MsgResult::Ok);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(names(workingCopy()), (std::vector<std::string>{"FROM_A"}));
    EXPECT_EQ(noteFirstLine(), projectA() + "\n");
    EXPECT_EQ(prog(), "TELMARO");
}

// A run that ended in the middle of a write leaves a journal beside its copy. The copy is settled before it
// is moved: the journal must neither stay with the fresh copy (it would be played back into it) nor be lost
// to the copy set aside.
TEST_F(WorkingCopyProjectTest, AnInterruptedWriteIsSettledBeforeTheCopyIsSetAside) {
    leaveCopy("FROM_A");
    writeMarker(projectA() + "\n");
    {
        // An open transaction large enough to spill into the file, caught as a crash would leave it.
        auto db = open(workingCopy());
        ASSERT_TRUE(db->exec("PRAGMA cache_size=1").ok());
        ASSERT_TRUE(db->exec("BEGIN").ok());
        for (int id = 100; id < 400; ++id) {
            ASSERT_TRUE(db->execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, 0)",
                                    {data::Value(id), data::Value("HALB" + std::to_string(id)),
                                     data::Value(std::string(200, 'x'))})
                            .ok());
        }
        ASSERT_TRUE(exists(workingCopy() + "-journal"));
        std::filesystem::copy_file(workingCopy(), root + "/crashed.mdb");
        std::filesystem::copy_file(workingCopy() + "-journal", root + "/crashed.mdb-journal");
        ASSERT_TRUE(db->exec("ROLLBACK").ok());
    }
    std::filesystem::rename(root + "/crashed.mdb", workingCopy());
    std::filesystem::rename(root + "/crashed.mdb-journal", workingCopy() + "-journal");
    const std::string kept = userFolder() + "/VELK_A.mdb";
    dialogs.expectMessage("Die Arbeitskopie des Projekts A wurde als " + kept + " aufbewahrt.", MsgResult::Ok,
                          true);
    auto& w = start();
    EXPECT_FALSE(exists(workingCopy() + "-journal"));
    EXPECT_EQ(w.stbMAIN(6)->text(), "SAVED");
    EXPECT_EQ(query(workingCopy(), "PRAGMA integrity_check").front()[0].asText(), "ok");
    EXPECT_EQ(names(workingCopy()), (std::vector<std::string>{"SAVED"}));
    EXPECT_EQ(query(kept, "PRAGMA integrity_check").front()[0].asText(), "ok");
    EXPECT_EQ(names(kept), (std::vector<std::string>{"FROM_A"}));
}

// The end of the run asked for from outside while a box of the start-up is open (the system's signal, which
// closes the box unanswered): the start-up stops right after it, whatever the box gives back, as a start-up
// stopped by its own messages stops: PROG back, no window, no unload, nothing made or replaced.
struct EndInStartUpCase {
    const char* name;
    const char* note;    // the left-over copy's note: "<P>" this project, "<A>" another
    MsgResult answer;    // what the closed box gives back
    const char* message; // the box's text
};

class EndInStartUpTest : public WorkingCopyProjectTest,
                         public ::testing::WithParamInterface<EndInStartUpCase> {};

TEST_P(EndInStartUpTest, TheStartUpStopsAfterTheBoxAndChangesNothingFurther) {
    const auto& c = GetParam();
    leaveCopy("UNSAVED");
    writeMarker(std::string(c.note) == "<P>" ? projectDatabase() + "\n" : projectA() + "\n");
    const std::string note = readFile(marker());
    const std::string before = readFile(projectDatabase());
    const std::string kept = userFolder() + "/VELK_A.mdb";
    dialogs.expectMessage(std::string(c.message) == "M4"
                              ? std::string(kM4)
                              : "Die Arbeitskopie des Projekts A wurde als " + kept + " aufbewahrt.",
                          c.answer, true);
    auto& w = makeWindow();
    w.watchEndSignals([this] { return !dialogs.shown().empty(); });
    EXPECT_FALSE(w.MDIForm_Load());
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(w.endRequested());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(prog(), "TELMARO");
    EXPECT_FALSE(w.cnnX());
    EXPECT_EQ(readFile(projectDatabase()), before);
    if (std::string(c.message) == "M4") {
        EXPECT_EQ(names(workingCopy()), (std::vector<std::string>{"UNSAVED"})) << "neither kept nor replaced";
        EXPECT_EQ(readFile(marker()), note);
    } else {
        EXPECT_FALSE(exists(workingCopy())) << "none made in its place";
        EXPECT_EQ(names(kept), (std::vector<std::string>{"UNSAVED"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EndInStartUpTest,
    ::testing::Values(EndInStartUpCase{"QuestionOnTheCopyGivingNo", "<P>", MsgResult::No, "M4"},
                      EndInStartUpCase{"QuestionOnTheCopyGivingYes", "<P>", MsgResult::Yes, "M4"},
                      EndInStartUpCase{"CopyOfAnotherProjectSetAside", "<A>", MsgResult::Ok, "set aside"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
