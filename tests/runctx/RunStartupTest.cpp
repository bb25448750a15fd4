// The start of a run: language, captions, the ADMIN row, the folder checks, the working copy and the panels.
#include "qtplatform/QtSystemInfo.h"
#include "run/RunTexts.h"
#include "runctx/RunFixture.h"

#include "qtplatform/FrontRequests.h"
#include "shell/mdiAUTOSTART.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <set>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// One user locale with what a run must make of it: the language number that SPRACHE() returns and
// the sign that DEZIMALPUNKT() returns.
struct LocaleCase {
    QLocale locale;
    int sprache;
    const char* decimal;
};

} // namespace

// RunFixture already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class RunLocaleTest : public RunFixture, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(RunLocaleTest, LanguageAndDecimalSignComeFromTheUsersLocale) {
    // Serves only to read the two values from a chosen locale, so the result doesn't depend on the
    // machine running the test. They go into the fixture's systemInfo before start(), because
    // start() both builds the window and loads it.
    const qtplatform::QtSystemInfo locale(GetParam().locale);
    systemInfo.language = locale.localeLanguage();
    systemInfo.decimal = locale.decimalSign();
    auto& w = start();
    EXPECT_EQ(w.SPRACHE(), GetParam().sprache);
    EXPECT_EQ(w.DEZIMALPUNKT(), GetParam().decimal);
}

// Of these rows only the English one expects 1; French and the C locale expect 3 like German, so 3
// also serves languages other than German. The decimal sign is independent of that: the C locale
// pairs 3 with a point. The generator drops the underscore from the locale name, so de_DE becomes
// the test name suffix deDE.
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
    // Menus are read through title() and single items through text(); the ampersand marks the
    // access key and is part of the compared caption.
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
    // The button panels are hidden after the start, yet their texts and tips are already set and
    // can be read.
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
    // This item stays visible in the menu but can't be chosen after a plain start.
    EXPECT_FALSE(w.mnuEXPINF->isEnabled());
    // Panels 1 to 7 show, 8 to 15 do not: panel 7 gives 7 <= 7 and must be visible, panel 8 gives
    // 8 <= 7 and must be hidden. The panel number in the failure text tells which one broke, as
    // the loop carries on after a mismatch.
    for (int panel = 1; panel <= 15; ++panel) {
        EXPECT_EQ(w.stbMAIN(panel)->isVisible(), panel <= 7) << "panel " << panel;
    }
    EXPECT_EQ(w.stbMAIN(3)->text(), "/");
    EXPECT_EQ(w.stbMAIN(5)->text(), "/");
}

// The reference for a start that succeeds: the start-up refusals tested further down are the
// deviations from this state.
TEST_F(RunFixture, RunPropertiesComeFromTheAdminRowAndTheSettings) {
    auto& w = start();
    EXPECT_EQ(w.BENUTZER(), "TESTER");
    EXPECT_EQ(w.DATENBANKPFAD(), databaseFolder);
    EXPECT_EQ(w.PROJEKTSPFAD(), projectsFolder);
    EXPECT_EQ(w.PROJEKT(), "P");
    EXPECT_EQ(w.BEARBEITER(), "Ing. Muster");
    EXPECT_EQ(w.XMDBPFAD(), workingCopy());
    EXPECT_FALSE(w.EBOINF());
    // While a run is up, PROG holds the program's title; after a refused start the tests below
    // expect TELMARO again.
    EXPECT_EQ(prog(), "VELK");
    ASSERT_TRUE(w.cnnX());
    // The connection is open on the working copy, not on the project database, so edits reach the
    // project only when they are saved.
    EXPECT_EQ(w.cnnX()->path(), workingCopy());
    ASSERT_TRUE(w.cnnX_V());
    EXPECT_TRUE(w.isVisible());
    // The start screen is the one the shell registered.
    const auto* startScreen = qobject_cast<shell::mdiAUTOSTART*>(w.startScreen());
    // The cast gives null for a start screen of another type, so the test has to stop here before
    // the lines below go through the pointer.
    ASSERT_NE(startScreen, nullptr);
    EXPECT_TRUE(startScreen->isVisible());
    EXPECT_FALSE(startScreen->pgbBERECHNEN->isVisible());
    EXPECT_EQ(startScreen->lblVERSION->text(), "Version November 2002");
    EXPECT_EQ(w.stbMAIN(2)->text(), "P");
    EXPECT_EQ(w.stbMAIN(2)->toolTip(), "Ing. Muster");
    EXPECT_EQ(w.stbMAIN(4)->text(), "VELK");
    EXPECT_EQ(w.stbMAIN(4)->toolTip(), "Quorvalis");
    // An ordinary start asks and reports nothing; a box appearing here would mean one of the
    // checks had fired.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RunFixture, UserNameIsUpperCaseAndUnreadableNameEndsTheRun) {
    systemInfo.user = "tester";
    // BENUTZER() is read without MDIForm_Load(), so the name has to be settled by the time the
    // window is constructed.
    EXPECT_EQ(makeWindow().BENUTZER(), "TESTER");
    systemInfo.user = std::nullopt;
    // The second makeWindow() replaces the first window, which was never loaded. The new one is
    // constructed before the old one is destroyed, because the assignment comes last.
    EXPECT_EQ(makeWindow().BENUTZER(), "UNBEK.");
    // An unreadable name is not reported as such: the run goes on with UNBEK. as user name and
    // ends with the same message as a user without an ADMIN row.
    dialogs.expectMessage("Programm VELK kann nur über das Rahmenprogramm ausgeführt werden!", MsgResult::Ok,
                          true);
    // Loads the window whose name was just checked; another makeWindow() would build a third one.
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
    // The path is spelled out for SOMEONE, since working copies lie in a folder named after the
    // user.
    EXPECT_FALSE(exists(root + "/prog/BENUTZER/SOMEONE/VELK.mdb"));
    EXPECT_EQ(prog(), "TELMARO");
}

// Only the language differs from the test before; it must be set before makeWindow() so that the
// message comes in English.
TEST_F(RunFixture, NoAdminRowInEnglish) {
    systemInfo.user = "SOMEONE";
    systemInfo.language = "en";
    dialogs.expectMessage("Program VELK can used only via the frame program!", MsgResult::Ok, true);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
}

TEST_F(RunFixture, MissingDatabaseFolderShowsTheErrorBoxAndEnds) {
    // Fresh settings hold no database folder, so the path in the message starts directly at the
    // slash: nothing, then /ARCHIV.mdb.
    settings = platform::MemorySettings();
    dialogs.expectMessage("Die Datei '/ARCHIV.mdb' wurde nicht gefunden.", MsgResult::Ok, true);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    // This is the general error box with OK and Cancel, unlike the start-up's own ending messages,
    // which offer OK alone.
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::OkCancel);
}

TEST_F(RunFixture, MissingProjectFolderEndsAndHandsTheUserBack) {
    // The ADMIN row still names project P; only its folder is gone, so the run gets past the user
    // check and fails at the project.
    std::filesystem::remove_all(projectsFolder + "/P");
    dialogs.expectMessage("Projektsverzeichnis P existiert nicht!", MsgResult::Ok, true);
    EXPECT_FALSE(makeWindow().MDIForm_Load());
    // PROG does not stay at the program title after the run ended.
    EXPECT_EQ(prog(), "TELMARO");
    // A copy left here would be taken at the next start for the remains of an interrupted run, and
    // the user would be asked about it.
    EXPECT_FALSE(exists(workingCopy()));
}

TEST_F(RunFixture, MissingTemplateEndsAndHandsTheUserBack) {
    // The VELK.mdb in the program folder is the empty database the messages speak of, not the
    // project's or the user's copy.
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
    // Stops the test if the path has 20 characters or fewer, before the checks that expect a
    // shortened text.
    ASSERT_GT(path.size(), 20);
    EXPECT_TRUE(w.stbMAIN(1)->text().startsWith(" ... "));
    EXPECT_TRUE(w.stbMAIN(1)->text().endsWith("/projekte/"));
    EXPECT_EQ(w.stbMAIN(1)->toolTip(), path);
}

TEST_F(RunFixture, NoWorkingCopyIsCopiedSilently) {
    // Goes into the project database before start(), because the working copy is taken from it
    // during the start.
    addDataSet(projectDatabase(), 1, "A", data::Value("k"), true);
    auto& w = start();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(w.GEAENDERT());
    // One row in the working copy shows that the project's data came along, not merely an empty
    // database.
    EXPECT_EQ(query(workingCopy(), "SELECT KEN FROM E1").size(), 1u);
    // Nothing of the temporary copy stays behind: only the copy and the note naming its project.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/prog/BENUTZER/TESTER")) {
        files.insert(entry.path().filename().string());
    }
    // Comparing whole sets makes the directory's order irrelevant and lets an additional file fail
    // the test as well as a missing one.
    EXPECT_EQ(files, (std::set<std::string>{"VELK.mdb", "VELK.mdb.projekt"}));
}

TEST_F(RunFixture, ASecondStartBringsTheRunningWindowToTheFront) {
    auto& first = start();
    // Takes the activation away from the first window, so that the check further down can pass
    // only if the request really brings it back.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &elsewhere; }));

    dialogs.expectMessage("Das Programm VELK läuft bereits!", MsgResult::Ok);
    // Built directly and not through makeWindow(), which would put it into the fixture's window
    // member and destroy the first run's window.
    runctx::frmMAIN second(services());
    EXPECT_FALSE(second.MDIForm_Load());
    EXPECT_TRUE(second.run().heldByAnotherRun());
    EXPECT_FALSE(second.isVisible());
    // The request goes through the local socket the first window listens on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &first; }));
    // The refused start must leave the running one untouched, including its open working copy.
    EXPECT_TRUE(first.run().cnnX());
}

// The request a second start sends (the program's own, or the frame program's from the menu entry) brings
// a minimised window back.
TEST_F(RunFixture, AFrontRequestBringsAMinimisedWindowBack) {
    auto& first = start();
    first.showMinimized();
    // The window system may apply the new state later, so the test waits for it; a request sent
    // too early would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isMinimized(); }));
    // The lock path of the run is also the address of the request, so it reaches the window that
    // holds this lock.
    ASSERT_TRUE(qtplatform::FrontRequests::send(first.run().runLockPath()));
    // Qt counts a minimised window as visible too, so isVisible() alone would not show that it
    // came back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first.isMinimized() && first.isVisible(); }));
    // Minimising keeps the maximised flag beside the minimised one. Restoring must therefore clear
    // only the latter; showNormal() would clear both and fail here.
    EXPECT_TRUE(first.isMaximized());
}

// Starts with a working copy already in place, as an interrupted run leaves it. The copy holds
// UNSAVED and the project database holds SAVED, both current, so panel 6 tells which of the two
// the run ended up with. No note lies beside the copy, and the start still treats it as belonging
// to this project.
class LeftOverCopyTest : public RunFixture {
protected:
    void SetUp() override {
        // Must come first, because the paths and the project database used below come from the
        // fixture's set-up.
        RunFixture::SetUp();
        std::filesystem::create_directories(root + "/prog/BENUTZER/TESTER");
        create(workingCopy(), data::SchemaKind::Project);
        addDataSet(workingCopy(), 7, "UNSAVED", data::Value(), true);
        addDataSet(projectDatabase(), 1, "SAVED", data::Value(), true);
    }
};

// After No the run works on a fresh copy of the project, and since that equals the saved state
// nothing counts as changed.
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
    // Leaving asks the question expected above; the end itself is only counted, by the handler
    // makeWindow() bound to kEnd.
    w.mnuBEENDEN_Click();
    EXPECT_EQ(ended, 1);
    // The project database held SAVED under ID 1 before. Its first row is now UNSAVED, so saving
    // put the kept copy's content in place of the old one.
    EXPECT_EQ(query(projectDatabase(), "SELECT KEN FROM E1").front()[0].asText(), "UNSAVED");
}

// The data sets of a project and what panel 6 must show for them as text and as tip.
struct PanelSixCase {
    std::vector<std::tuple<std::string, std::string, bool>> dataSets; // name, comment ("" = Null), current
    const char* text;
    const char* tip;
};

class DataSetPanelTest : public RunFixture, public ::testing::WithParamInterface<PanelSixCase> {};

TEST_P(DataSetPanelTest, PanelSixNamesTheCurrentDataSets) {
    int id = 1;
    for (const auto& [name, comment, current] : GetParam().dataSets) {
        // IDs follow the order of the list, from 1, so a panel sorted by ID would differ from one
        // sorted by name. An empty comment is stored as Null, not as empty text.
        addDataSet(projectDatabase(), id++, name, comment.empty() ? data::Value() : data::Value(comment),
                   current);
    }
    auto& w = start();
    EXPECT_EQ(w.stbMAIN(6)->text().toStdString(), GetParam().text);
    EXPECT_EQ(w.stbMAIN(6)->toolTip().toStdString(), GetParam().tip);
}

// Without a current data set the panel shows a dash. A single one gives its name, with its comment
// as tip. Several give the first name followed by ",..." and the names as tip: from C, A, X and B,
// where X is not current, come "A,..." and "A, B, C", so the order is by name and not by ID.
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
    // The row was inserted directly through the connection, so the panel is refreshed by this
    // call, which reads the current data sets again.
    EXPECT_TRUE(w.DATENSATZPANEL());
    EXPECT_EQ(w.stbMAIN(6)->text(), "Neu");
}

TEST_F(RunFixture, PanelClicksReachTheInstalledHandler) {
    auto& w = start();
    std::vector<int> clicked;
    for (int panel = 8; panel <= 15; ++panel) {
        // The loop variable is captured by value, so each handler keeps its own number. The list
        // is captured by reference, so these handlers must not run after the test body has ended.
        w.commands().bind(runctx::CommandTable::panelCommand(panel),
                          [&clicked, panel] { clicked.push_back(panel); });
    }
    w.stbMAIN(8)->setVisible(true);
    w.stbMAIN_PanelClick(15);
    // One entry shows that the click ran the handler of panel 15 once and none of the others bound
    // above.
    EXPECT_EQ(clicked, std::vector<int>{15});
    // An exception in a handler becomes the error box, titled with the panel's text.
    w.commands().bind(runctx::CommandTable::panelCommand(9), [] { throw std::runtime_error("kaputt"); });
    // The box text is a number on its own line followed by the exception's what(). The exception
    // must not leave stbMAIN_PanelClick().
    dialogs.expectMessage("5\nkaputt", MsgResult::Ok);
    w.stbMAIN_PanelClick(9);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Abbrechen");
}

namespace {

// The name is the key that menuAction() looks up, so a row must use the exact name of the menu or
// item.
struct Caption {
    const char* name;
    const char* german;
    const char* english;
};

// Every menu and menu item of the main window with its design caption and its English caption.
const Caption kMenuCaptions[] = {
    {"mnuDATEI", "&Datei", "&File"},
    {"mnuNEU", "&Neu", "&New"},
    {"mnuOEFFNEN", "&Öffnen", "&Open"},
    {"mnuAUSWAHL", "&Auswahl", "&Select"},
    {"mnuEXPIMP", "&Export-Import", "&Export-Import"},
    {"mnuEXPINF", "Export-&Inf.system", "Export-&Inf.system"},
    {"mnuLOESCHEN", "&Löschen", "&Delete"},
    {"mnuSCHLIESSEN", "&Schließen", "&Done"},
    {"mnuSPEICHERN", "&Speichern", "&Save"},
    {"mnuBEENDEN", "&Beenden", "&Quit"},
    {"mnuAUSWERTEN", "&Auswerten", "&Evaluate"},
    {"mnuEINGABEGRAFIK", "&Eingabegrafik", "&Graphics of Input Data"},
    {"mnuBERECHNEN", "&Berechnen", "&Calculate"},
    {"mnuMBERECHNEN", "&MBerechnen", "Calculate &Multiple"},
    {"mnuFBERECHNEN", "&FBerechnen", "Calculate &Next"},
    {"mnuNEUBERECHNEN", "&Neuberechnen", "Calculate &First"},
    {"mnuEXTRAS", "E&xtras", "Tools"},
    {"mnuVVORGABEN", "&Vorgaben", "Preset Data"},
    {"mnuVEVORGABEN", "&Elektronikvorgaben", "Preset Electronic Data"},
    {"mnuWERKZEUGE", "&Werkzeuge", "Grafic Tools"},
    {"mnuTEXT", "&Text", "Text"},
    {"mnuPOLYGON", "&Polygon", "Polygon"},
    {"mnuKREIS", "&Kreisbogen", "Circle"},
    {"mnuKOMPRIMIEREN", "&Komprimieren", "Compact Database"},
    {"mnuFRAGEZEICHEN", "&?", "&?"},
    {"mnuHILFE", "&Hilfe", "Help"},
    {"mnuREADME", "&ReadMe", "&ReadMe"},
    {"mnuHINWEISE", "Hin&weise", "Hin&weise"},
    {"mnuINFO", "&Info", "&Info"},
};

// Captions and tips of one panel in both languages; an empty tip means the panel must have none,
// and is checked like the others.
struct PanelCaption {
    int index;
    const char* german;
    const char* germanTip;
    const char* english;
    const char* englishTip;
};

// The status-bar panels the start-up does not fill: separators, filler and the buttons.
const PanelCaption kPanelCaptions[] = {
    {3, "/", "", "/", ""},
    {5, "/", "", "/", ""},
    {7, "", "", "", ""},
    {8, "OK", "Eingabedaten speichern", "OK", "Save input-data"},
    {9, "Abbrechen", "Eingabedaten verwerfen", "Cancel", "Discard input-data"},
    {10, "Anzeigen", "Ausgabeseite anzeigen", "Show", "Show another page"},
    {11, "Drucken", "Ausgabeseite drucken", "Print", "Print loaded pages"},
    {12, "Kopie", "Bildschirmkopie speichern", "Copy", "Save Screenshot"},
    {13, "Word", "Ausgabeseite in ein Word-Dokument übertragen", "Word", "Send current page to word"},
    {14, "AutoCAD", "Ausgabeseite in eine AutoCAD-Zeichnung übertragen", "AutoCAD",
     "Send current page to AutoCAD"},
    {15, "Schließen", "Zurück zum Startbildschirm", "Close", "Back to the front window"},
};

} // namespace

// The parameter is the user's language code, handed to systemInfo as it is.
class RunCaptionTest : public RunFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunCaptionTest, EveryMenuAndPanelShowsItsCaptionInTheUsersLanguage) {
    systemInfo.language = GetParam();
    const bool english = std::string(GetParam()) == "en";
    auto& w = start();
    // The actions of the menu bar and its menus, so that no item exists beyond the table.
    int actions = 0;
    // The search goes through the whole window and also meets actions that Qt or child windows
    // create; the prefix keeps only those of the menus. Menus count as well as items, since the
    // table lists both.
    for (const QAction* action : w.findChildren<QAction*>()) {
        actions += action->objectName().startsWith("mnu") ? 1 : 0;
    }
    // Together with the lookup by name below, equal counts rule out both a missing and an extra
    // item. A new menu item therefore needs a row in the table, or this fails.
    EXPECT_EQ(actions, static_cast<int>(std::size(kMenuCaptions)));
    for (const auto& c : kMenuCaptions) {
        // A menu is found through its action too, whose text is the menu's title, so menus and
        // items can share one loop.
        const QAction* action = w.menuAction(c.name);
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->text().toStdString(), english ? c.english : c.german) << c.name;
    }
    for (const auto& p : kPanelCaptions) {
        // toStdString() yields UTF-8, which has to match the bytes of the umlauts in the table.
        EXPECT_EQ(w.stbMAIN(p.index)->text().toStdString(), english ? p.english : p.german) << p.index;
        EXPECT_EQ(w.stbMAIN(p.index)->toolTip().toStdString(), english ? p.englishTip : p.germanTip)
            << p.index;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RunCaptionTest, ::testing::Values("de", "en"),
                         [](const auto& param) { return std::string(param.param); });

namespace {

// The name selects which condition the test breaks; the same name appears once for each language.
struct EndingMessage {
    const char* name;
    const char* language;
    const char* text;
};

} // namespace

// M1 to M3: each ends the run before the window shows, with OK and the exclamation icon, titled with the
// program title, in the user's language.
class RunEndingMessageTest : public RunFixture, public ::testing::WithParamInterface<EndingMessage> {};

TEST_P(RunEndingMessageTest, EndsTheRunWithItsMessage) {
    const auto& m = GetParam();
    systemInfo.language = m.language;
    // A std::string makes the comparisons below look at the characters; comparing two char
    // pointers would compare addresses.
    const std::string which = m.name;
    // Each branch breaks one condition and leaves the others intact, so the message can only come
    // from that check. The last branch takes any other name, so a new kind of message needs its
    // own branch here.
    if (which == "M1") {
        systemInfo.user = "SOMEONE";
    } else if (which == "M2") {
        std::filesystem::remove_all(projectsFolder + "/P");
    } else {
        std::filesystem::remove(programFolder + "/VELK.mdb");
    }
    dialogs.expectMessage(m.text, MsgResult::Ok, true);
    auto& w = makeWindow();
    EXPECT_FALSE(w.MDIForm_Load());
    // Exactly one box: the start-up must stop at the first failed check and not go on to report
    // further ones.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(exists(workingCopy()));
    EXPECT_EQ(prog(), "TELMARO");
}

// The test names join message and language, such as M1de, which keeps them unique across the six
// rows.
INSTANTIATE_TEST_SUITE_P(
    Messages, RunEndingMessageTest,
    ::testing::Values(
        EndingMessage{"M1", "de", "Programm VELK kann nur über das Rahmenprogramm ausgeführt werden!"},
        EndingMessage{"M1", "en", "Program VELK can used only via the frame program!"},
        EndingMessage{"M2", "de", "Projektsverzeichnis P existiert nicht!"},
        EndingMessage{"M2", "en", "Project directory P dosn't exist!"},
        EndingMessage{"M3", "de",
                      "Die leere Datenbank VELK.mdb existiert nicht!\nTelmaroc muß neu installiert werden!"},
        EndingMessage{"M3", "en",
                      "The empty database VELK.mdb dosn't exist!\nTelmaroc has to be installed again!"}),
    [](const auto& param) { return std::string(param.param.name) + param.param.language; });
