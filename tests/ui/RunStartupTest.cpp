// The start of a run: language, captions, the ADMIN row, the folder checks, the working copy and the panels.
#include "qtplatform/QtSystemInfo.h"
#include "runctx/RunTexts.h"
#include "shell/mdiAUTOSTART.h"
#include "ui/RunFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

struct LocaleCase {
    QLocale locale;
    int sprache;
    const char* decimal;
};

} // namespace

class RunLocaleTest : public RunFixture, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(RunLocaleTest, LanguageAndDecimalSignComeFromTheUsersLocale) {
    const qtplatform::QtSystemInfo locale(GetParam().locale);
    systemInfo.language = locale.localeLanguage();
    systemInfo.decimal = locale.decimalSign();
    auto& w = start();
    EXPECT_EQ(w.SPRACHE(), GetParam().sprache);
    EXPECT_EQ(w.DEZIMALPUNKT(), GetParam().decimal);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, RunLocaleTest,
    ::testing::Values(LocaleCase{QLocale(QLocale::German, QLocale::Germany), 3, ","},
                      LocaleCase{QLocale(QLocale::English, QLocale::UnitedKingdom), 1, "."},
                      LocaleCase{QLocale(QLocale::French, QLocale::France), 3, ","},
                      LocaleCase{QLocale::c(), 3, "."}),
    [](const auto& param) { return param.param.locale.name().replace('_', "").toStdString(); });

TEST_F(RunFixture, EnglishModeReplacesTheCaptionsAndPanelTexts) {
    systemInfo.language = "en";
    auto& w = start();
    // A maximised child window adds its caption in brackets, as MDI windows do.
    EXPECT_TRUE(w.windowTitle().startsWith("Telmaroc")) << w.windowTitle().toStdString();
    EXPECT_EQ(w.mnuDATEI->title(), "&File");
    EXPECT_EQ(w.mnuSCHLIESSEN->text(), "&Done");
    EXPECT_EQ(w.mnuNEUBERECHNEN->text(), "Calculate &First");
    EXPECT_EQ(w.mnuWERKZEUGE->title(), "Grafic Tools");
    EXPECT_EQ(w.mnuHILFE->text(), "Help");
    // Items that keep their captions in both languages.
    EXPECT_EQ(w.mnuEXPIMP->text(), "&Export-Import");
    EXPECT_EQ(w.mnuEXPINF->text(), "Export-&Inf.system");
    EXPECT_EQ(w.mnuFRAGEZEICHEN->title(), "&?");
    EXPECT_EQ(w.mnuINFO->text(), "&Info");
    EXPECT_EQ(w.stbMAIN(8)->text(), "OK");
    EXPECT_EQ(w.stbMAIN(8)->toolTip(), "Save input-data");
    EXPECT_EQ(w.stbMAIN(9)->text(), "Cancel");
    EXPECT_EQ(w.stbMAIN(9)->toolTip(), "Discard input-data");
    EXPECT_EQ(w.stbMAIN(15)->text(), "Close");
    EXPECT_EQ(w.stbMAIN(15)->toolTip(), "Back to the front window");
}

TEST_F(RunFixture, GermanModeKeepsTheDesignCaptionsAndHidesTheButtonPanels) {
    auto& w = start();
    EXPECT_EQ(w.mnuDATEI->title(), "&Datei");
    EXPECT_EQ(w.mnuSCHLIESSEN->text(), "&Schließen");
    EXPECT_EQ(w.mnuBEENDEN->text(), "&Beenden");
    EXPECT_EQ(w.mnuWERKZEUGE->title(), "&Werkzeuge");
    EXPECT_EQ(w.stbMAIN(9)->text(), "Abbrechen");
    EXPECT_EQ(w.stbMAIN(9)->toolTip(), "Eingabedaten verwerfen");
    EXPECT_FALSE(w.mnuEXPINF->isEnabled());
    for (int panel = 1; panel <= 15; ++panel) {
        EXPECT_EQ(w.stbMAIN(panel)->isVisible(), panel <= 7) << "panel " << panel;
    }
    EXPECT_EQ(w.stbMAIN(3)->text(), "/");
    EXPECT_EQ(w.stbMAIN(5)->text(), "/");
}

TEST_F(RunFixture, RunPropertiesComeFromTheAdminRowAndTheSettings) {
    auto& w = start();
    EXPECT_EQ(w.BENUTZER(), "TESTER");
    EXPECT_EQ(w.DATENBANKPFAD(), databaseFolder);
    EXPECT_EQ(w.PROJEKTSPFAD(), projectsFolder);
    EXPECT_EQ(w.PROJEKT(), "P");
    EXPECT_EQ(w.BEARBEITER(), "Ing. Muster");
    EXPECT_EQ(w.XMDBPFAD(), workingCopy());
    EXPECT_FALSE(w.EBOINF());
    EXPECT_EQ(prog(), "VELK");
    ASSERT_TRUE(w.cnnX());
    EXPECT_EQ(w.cnnX()->path(), workingCopy());
    ASSERT_TRUE(w.cnnX_V());
    EXPECT_TRUE(w.isVisible());
    ASSERT_NE(w.mdiAUTOSTART(), nullptr);
    EXPECT_TRUE(w.mdiAUTOSTART()->isVisible());
    EXPECT_FALSE(w.mdiAUTOSTART()->pgbBERECHNEN->isVisible());
    EXPECT_EQ(w.mdiAUTOSTART()->lblVERSION->text(), "Version November 2002");
    EXPECT_EQ(w.stbMAIN(2)->text(), "P");
    EXPECT_EQ(w.stbMAIN(2)->toolTip(), "Ing. Muster");
    EXPECT_EQ(w.stbMAIN(4)->text(), "VELK");
    EXPECT_EQ(w.stbMAIN(4)->toolTip(), "Quorvalis");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RunFixture, UserNameIsUpperCaseAndUnreadableNameEndsTheRun) {
    systemInfo.user = "tester";
    EXPECT_EQ(makeWindow().BENUTZER(), "TESTER");
    systemInfo.user = std::nullopt;
    EXPECT_EQ(makeWindow().BENUTZER(), "UNBEK.");
    dialogs.expectMessage("Programm VELK kann nur über das Rahmenprogramm ausgeführt werden!", MsgResult::Ok,
                          true);
    EXPECT_FALSE(window->MDIForm_Load());
}

TEST_F(RunFixture, NoAdminRowEndsTheRunWithoutWorkingCopy) {
    systemInfo.user = "SOMEONE";
    dialogs.expectMessage("Programm VELK kann nur über das Rahmenprogramm ausgeführt werden!", MsgResult::Ok,
                          true);
    auto& w = makeWindow();
    EXPECT_FALSE(w.MDIForm_Load());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(exists(root + "/prog/BENUTZER/SOMEONE/VELK.mdb"));
    EXPECT_EQ(prog(), "TELMARO");
}

TEST_F(RunFixture, NoAdminRowInEnglish) {
    systemInfo.user = "SOMEONE";
    systemInfo.language = "en";
    dialogs.expectMessage("Program VELK can used only via the frame program!", MsgResult::Ok, true);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
}

TEST_F(RunFixture, MissingDatabaseFolderShowsTheErrorBoxAndEnds) {
    settings = platform::MemorySettings();
    dialogs.expectMessage("Fehler ", MsgResult::Ok);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::OkCancel);
}

TEST_F(RunFixture, MissingProjectFolderEndsAndHandsTheUserBack) {
    std::filesystem::remove_all(projectsFolder + "/P");
    dialogs.expectMessage("Projektsverzeichnis P existiert nicht!", MsgResult::Ok, true);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
    // PROG does not stay at the program title after the run ended.
    EXPECT_EQ(prog(), "TELMARO");
    EXPECT_FALSE(exists(workingCopy()));
}

TEST_F(RunFixture, MissingTemplateEndsAndHandsTheUserBack) {
    std::filesystem::remove(programFolder + "/VELK.mdb");
    systemInfo.language = "en";
    dialogs.expectMessage("The empty database VELK.mdb dosn't exist!\nTelmaroc has to be installed again!",
                          MsgResult::Ok, true);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
    EXPECT_EQ(prog(), "TELMARO");
}

TEST_F(RunFixture, MissingTemplateInGerman) {
    std::filesystem::remove(programFolder + "/VELK.mdb");
    dialogs.expectMessage(
        "Die leere Datenbank VELK.mdb existiert nicht!\nTelmaroc muß neu installiert werden!", MsgResult::Ok,
        true);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
}

TEST_F(RunFixture, ProjectPathPanelShowsTheShortenedPathAndTheWholePathAsTip) {
    auto& w = start();
    const QString path = QString::fromStdString(projectsFolder);
    ASSERT_GT(path.size(), 20);
    EXPECT_TRUE(w.stbMAIN(1)->text().startsWith(" ... "));
    EXPECT_TRUE(w.stbMAIN(1)->text().endsWith("/projekte/"));
    EXPECT_EQ(w.stbMAIN(1)->toolTip(), path);
}

TEST_F(RunFixture, NoWorkingCopyIsCopiedSilently) {
    addDataSet(projectDatabase(), 1, "A", data::Value("k"), true);
    auto& w = start();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(w.GEAENDERT());
    EXPECT_EQ(query(workingCopy(), "SELECT KEN FROM E1").size(), 1u);
    // Nothing of the temporary copy stays behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(root + "/prog/BENUTZER/TESTER")) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

class LeftOverCopyTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        std::filesystem::create_directories(root + "/prog/BENUTZER/TESTER");
        create(workingCopy(), data::SchemaKind::Project);
        addDataSet(workingCopy(), 7, "UNSAVED", data::Value(), true);
        addDataSet(projectDatabase(), 1, "SAVED", data::Value(), true);
    }
};

TEST_F(LeftOverCopyTest, NoReplacesTheLeftOverCopy) {
    dialogs.expectMessage("Programm wurde während der Ausführung unterbrochen!\n"
                          "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?",
                          MsgResult::No, true);
    auto& w = start();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(w.stbMAIN(6)->text(), "SAVED");
    EXPECT_FALSE(w.GEAENDERT());
}

TEST_F(LeftOverCopyTest, YesKeepsTheLeftOverCopyAsUnsavedChanges) {
    systemInfo.language = "en";
    dialogs.expectMessage("Program was interuped during the execution!\n"
                          "Do you want to save the changes till the interuption?",
                          MsgResult::Yes, true);
    auto& w = start();
    EXPECT_EQ(w.stbMAIN(6)->text(), "UNSAVED");
    // The kept copy's changes are not in the project database yet: the exit must offer to save them.
    EXPECT_TRUE(w.GEAENDERT());
    dialogs.expectMessage("Do you want to save changes to project P?", MsgResult::Yes, true);
    w.mnuBEENDEN_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(query(projectDatabase(), "SELECT KEN FROM E1").front()[0].asText(), "UNSAVED");
}

struct PanelSixCase {
    std::vector<std::tuple<std::string, std::string, bool>> dataSets; // name, comment ("" = Null), current
    const char* text;
    const char* tip;
};

class DataSetPanelTest : public RunFixture, public ::testing::WithParamInterface<PanelSixCase> {};

TEST_P(DataSetPanelTest, PanelSixNamesTheCurrentDataSets) {
    int id = 1;
    for (const auto& [name, comment, current] : GetParam().dataSets) {
        addDataSet(projectDatabase(), id++, name, comment.empty() ? data::Value() : data::Value(comment),
                   current);
    }
    auto& w = start();
    EXPECT_EQ(w.stbMAIN(6)->text().toStdString(), GetParam().text);
    EXPECT_EQ(w.stbMAIN(6)->toolTip().toStdString(), GetParam().tip);
}

INSTANTIATE_TEST_SUITE_P(
    DataSets, DataSetPanelTest,
    ::testing::Values(PanelSixCase{{}, "-", ""}, PanelSixCase{{{"X", "", false}}, "-", ""},
                      PanelSixCase{{{"Wand", "", true}}, "Wand", ""},
                      PanelSixCase{{{"Wand", "aktiver Erddruck", true}}, "Wand", "aktiver Erddruck"},
                      PanelSixCase{{{"C", "", true}, {"A", "", true}, {"X", "", false}, {"B", "", true}},
                                   "A,...",
                                   "A, B, C"}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

TEST_F(RunFixture, DataSetPanelFollowsLaterChanges) {
    auto& w = start();
    EXPECT_EQ(w.stbMAIN(6)->text(), "-");
    ASSERT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Neu', -1)").ok());
    EXPECT_FALSE(w.DATENSATZPANEL().has_value());
    EXPECT_EQ(w.stbMAIN(6)->text(), "Neu");
}

TEST_F(RunFixture, PanelClicksReachTheInstalledHandler) {
    auto& w = start();
    std::vector<int> clicked;
    w.setPanelClickHandler([&](int panel) { clicked.push_back(panel); });
    w.stbMAIN(8)->setVisible(true);
    w.stbMAIN_PanelClick(15);
    EXPECT_EQ(clicked, std::vector<int>{15});
    // An exception in a handler becomes the error box, titled with the panel's text.
    w.setPanelClickHandler([](int) { throw std::runtime_error("kaputt"); });
    dialogs.expectMessage("Fehler ", MsgResult::Ok);
    w.stbMAIN_PanelClick(9);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Abbrechen");
}
