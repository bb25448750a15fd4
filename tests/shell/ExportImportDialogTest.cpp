// The export/import dialog: the other project by folder, the lists, the copy in both directions, the answer.
#include "frame/DemoProject.h"
#include "qtplatform/FolderTree.h"
#include "runctx/RunFixture.h"
#include "shell/frmEXPIMP.h"
#include "support/qt/Screenshot.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <fstream>

namespace {

using data::Value;
using platform::MsgResult;
using shell::frmEXPIMP;

class ExportImportDialogTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        other = projectsFolder + "/P4711.02";
        std::filesystem::create_directories(other);
        create(other + "/VELK.mdb", data::SchemaKind::Project);
        std::filesystem::create_directories(projectsFolder + "/leer");
    }
    void restart() {
        window.reset();
        std::filesystem::remove_all(root + "/prog/BENUTZER");
    }
    static QStringList items(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
        }
        return texts;
    }
    static void select(QListWidget* list, const QStringList& texts) {
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i) {
            list->item(i)->setSelected(texts.contains(list->item(i)->text()));
        }
    }
    std::vector<std::vector<Value>> e1(const std::string& db) {
        return query(db, "SELECT ID, KEN, KOM, AKT FROM E1 ORDER BY ID");
    }
    void addWorking(int id, const std::string& name, const Value& comment, bool current = false) {
        ASSERT_TRUE(window->cnnX()
                        ->execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, ?)",
                                  {Value(id), Value(name), comment, Value::boolean(current)})
                        .ok());
    }

    std::string other;
};

TEST_F(ExportImportDialogTest, CaptionsByLanguageAndTheOtherProjectsFolder) {
    struct Case {
        const char* language;
        const char* current;
        const char* external;
        const char* opened;
        const char* close;
    };
    for (const Case& c :
         {Case{"de", "Aktuelles Projekt: P", "Externes Projekt", "Projekt P4711", "Schließen"},
          Case{"en", "Selected Projekt: P", "External Project", "Project P4711", "Quit"}}) {
        systemInfo.language = c.language;
        auto& w = start();
        {
            frmEXPIMP dialog(w);
            EXPECT_EQ(dialog.windowTitle(), "Export/Import");
            EXPECT_EQ(dialog.fraIMP->title().toStdString(), c.current);
            EXPECT_EQ(dialog.fraEXP->title().toStdString(), c.external);
            EXPECT_EQ(dialog.cmdSCHLIESSEN->text().toStdString(), c.close);
            EXPECT_TRUE(dialog.cmdSCHLIESSEN->isDefault());
            EXPECT_EQ(dialog.cmdEXP->toolTip(), "Export");
            EXPECT_EQ(dialog.cmdIMP->toolTip(), "Import");
            // The tree starts at the projects folder; choosing a folder opens the project in it.
            EXPECT_EQ(dialog.dirEXP->folder().toStdString(), projectsFolder);
            ASSERT_TRUE(dialog.dirEXP->setFolder(QString::fromStdString(other)));
            EXPECT_TRUE(dialog.BOEXTERN());
            EXPECT_EQ(dialog.fraEXP->title().toStdString(), c.opened);
        }
        restart();
    }
    EXPECT_EQ(frmEXPIMP::baseName("/x/P4711.02"), "P4711");
    EXPECT_EQ(frmEXPIMP::baseName("/x/a.b.c"), "a.b");
    EXPECT_EQ(frmEXPIMP::baseName("/x/Projekt"), "Projekt");
}

TEST_F(ExportImportDialogTest, ListsShowNameAndCommentAndLeerForAnEmptyProject) {
    auto& w = start();
    addWorking(2, "Beta", Value("Kommentar"));
    addWorking(0, "Null", Value());
    addWorking(-3, "Minus", Value("m"));
    addWorking(5, "M", Value("nie"));
    addWorking(6, "m", Value("nie"));
    frmEXPIMP dialog(w);
    EXPECT_EQ(items(dialog.lstIMP), (QStringList{"Beta (Kommentar)", "Minus (m)", "Null ()"}));
    EXPECT_EQ(dialog.lstIMP->item(0)->data(Qt::UserRole).toLongLong(), 2);
    EXPECT_TRUE(dialog.lstEXP->count() == 0);
    dialog.dirEXP_Change(other);
    EXPECT_EQ(items(dialog.lstEXP), (QStringList{"<leer>"}));
    EXPECT_EQ(dialog.lstEXP->item(0)->data(Qt::UserRole).toLongLong(), 0);
    // "<leer>" copies nothing.
    select(dialog.lstEXP, {"<leer>"});
    dialog.cmdIMP->click();
    EXPECT_EQ(e1(workingCopy()).size(), 5u);
}

TEST_F(ExportImportDialogTest, TheAnswerIsOkOnlyWhenAnotherProjectIsOpenOnClosing) {
    struct Case {
        const char* folder; // chosen before closing; empty: none
        bool byCloseBox;
        const char* answer;
    };
    for (const Case& c : {Case{"", false, "A"}, Case{"P4711.02", false, "OK"}, Case{"P4711.02", true, "OK"},
                          Case{"leer", false, "A"}}) {
        auto& w = start();
        w.Tag("A");
        {
            frmEXPIMP dialog(w);
            if (*c.folder != '\0') {
                dialog.dirEXP_Change(projectsFolder + "/" + c.folder);
            }
            if (c.byCloseBox) {
                dialog.show();
                dialog.close();
            } else {
                dialog.cmdSCHLIESSEN->click();
            }
            EXPECT_FALSE(dialog.BOEXTERN());
        }
        EXPECT_EQ(w.Tag(), c.answer) << c.folder;
        restart();
    }
}

TEST_F(ExportImportDialogTest, ExportGoesIntoTheProjectOpenedLast) {
    auto& w = start();
    addWorking(1, "Erster", Value("e"));
    addWorking(2, "Zweiter", Value("z"));
    frmEXPIMP dialog(w);
    dialog.dirEXP_Change(other);
    select(dialog.lstIMP, {"Erster (e)"});
    dialog.cmdEXP->click();
    EXPECT_EQ(items(dialog.lstEXP), (QStringList{"Erster (e)"}));
    // A folder without a project empties the list and keeps the project open.
    dialog.dirEXP_Change(projectsFolder + "/leer");
    EXPECT_EQ(dialog.lstEXP->count(), 0);
    EXPECT_EQ(dialog.fraEXP->title(), "Projekt P4711");
    select(dialog.lstIMP, {"Zweiter (z)"});
    dialog.cmdEXP->click();
    EXPECT_EQ(items(dialog.lstEXP), (QStringList{"Erster (e)", "Zweiter (z)"}));
    EXPECT_EQ(e1(other + "/VELK.mdb").size(), 2u);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ExportImportDialogTest, ExportWithoutAnotherProjectOrSelectionDoesNothing) {
    auto& w = start();
    addWorking(1, "Erster", Value("e"));
    frmEXPIMP dialog(w);
    select(dialog.lstIMP, {"Erster (e)"});
    dialog.cmdEXP->click();
    dialog.dirEXP_Change(other);
    dialog.lstIMP->clearSelection();
    dialog.cmdEXP->click();
    dialog.cmdIMP->click();
    EXPECT_TRUE(e1(other + "/VELK.mdb").empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ExportImportDialogTest, ImportsANameWithAnApostropheAndKeepsAkt) {
    exec(other + "/VELK.mdb", "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (4, 'O''Neil', 'Ire', -1)");
    exec(other + "/VELK.mdb", "INSERT INTO E3 (ID, PH) VALUES (4, 32.5)");
    auto& w = start();
    addWorking(3, "Vorher", Value());
    frmEXPIMP dialog(w);
    dialog.dirEXP_Change(other);
    select(dialog.lstEXP, {"O'Neil (Ire)"});
    dialog.cmdIMP->click();
    EXPECT_EQ(items(dialog.lstIMP), (QStringList{"O'Neil (Ire)", "Vorher ()"}));
    auto rows =
        w.cnnX()->query("SELECT E1.AKT, E3.PH FROM E1 JOIN E3 ON E3.ID = E1.ID WHERE E1.KEN = 'O''Neil'");
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 1u);
    EXPECT_EQ(rows.value()[0][0], Value::boolean(true));
    EXPECT_EQ(rows.value()[0][1], Value(32.5));
    // And back again: the name is there already.
    select(dialog.lstIMP, {"O'Neil (Ire)"});
    dialogs.expectMessage("Datensatz O'Neil ist bereits vorhanden!", MsgResult::Ok, true);
    dialog.cmdEXP->click();
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(ExportImportDialogTest, TheProjectsOwnFolderAndTheWorkingCopysAreRefused) {
    auto& w = start();
    addWorking(1, "Erster", Value("e"));
    frmEXPIMP dialog(w);
    dialog.dirEXP_Change(other);
    for (const std::string& folder :
         {projectsFolder + "/P", projectsFolder + "/./P/", root + "/prog/BENUTZER/TESTER"}) {
        dialog.dirEXP_Change(folder);
        EXPECT_EQ(dialog.lstEXP->count(), 0) << folder;
        EXPECT_EQ(dialog.fraEXP->title(), "Projekt P4711") << folder;
    }
    EXPECT_TRUE(dialogs.shown().empty());
    // A further export still goes into the other project, never into the project's own database.
    select(dialog.lstIMP, {"Erster (e)"});
    dialog.cmdEXP->click();
    EXPECT_EQ(e1(other + "/VELK.mdb").size(), 1u);
    EXPECT_TRUE(e1(projectDatabase()).empty());
}

TEST_F(ExportImportDialogTest, AVelkMdbThatIsNoProjectDatabaseIsReportedAndTheDialogGoesOn) {
    const std::string broken = projectsFolder + "/kaputt";
    std::filesystem::create_directories(broken);
    std::ofstream(broken + "/VELK.mdb") << "keine Datenbank";
    auto& w = start();
    addWorking(1, "Erster", Value("e"));
    frmEXPIMP dialog(w);
    dialog.dirEXP_Change(other);
    dialogs.expectMessage("Die Datei " + broken + "/VELK.mdb ist keine Projektdatenbank", MsgResult::Ok);
    dialog.dirEXP_Change(broken);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Export/Import");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(dialog.lstEXP->count(), 0);
    EXPECT_TRUE(dialog.BOEXTERN());
    // A project database another user holds locked is called locked, not foreign.
    const std::string busy = projectsFolder + "/gesperrt";
    std::filesystem::create_directories(busy);
    create(busy + "/VELK.mdb", data::SchemaKind::Project);
    auto holder = open(busy + "/VELK.mdb");
    ASSERT_TRUE(holder->exec("BEGIN EXCLUSIVE").ok());
    w.run().busyTimeout(50);
    dialogs.expectMessage("Die Datei " + busy +
                              "/VELK.mdb kann nicht geöffnet werden.\ndatabase is locked: " + busy +
                              "/VELK.mdb",
                          MsgResult::Ok, true);
    dialog.dirEXP_Change(busy);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialog.lstEXP->count(), 0);
    ASSERT_TRUE(holder->exec("ROLLBACK").ok());
    // A folder that cannot be read (here: gone since the tree listed it).
    dialogs.expectMessage("Der Ordner " + root + "/weg kann nicht gelesen werden!", MsgResult::Ok, true);
    dialog.dirEXP_Change(root + "/weg");
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_TRUE(dialog.BOEXTERN());
    select(dialog.lstIMP, {"Erster (e)"});
    dialog.cmdEXP->click();
    EXPECT_EQ(e1(other + "/VELK.mdb").size(), 1u);
}

TEST_F(ExportImportDialogTest, Screenshot) {
    exec(other + "/VELK.mdb",
         "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (1, 'WAND2', 'Wand mit Auflast', 0)");
    exec(other + "/VELK.mdb",
         "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (2, 'STREIFEN', 'Streifenfundament', 0)");
    auto& w = start();
    ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
    frmEXPIMP dialog(w);
    dialog.show();
    ASSERT_TRUE(dialog.dirEXP->setFolder(QString::fromStdString(other)));
    select(dialog.lstEXP, {"WAND2 (Wand mit Auflast)"});
    dialog.cmdIMP->click();
    EXPECT_EQ(dialog.lstIMP->count(), 7); // the six demo data sets and the imported one
    EXPECT_TRUE(dialog.lstIMP->findItems("WAND2 (Wand mit Auflast)", Qt::MatchExactly).size() == 1);
    saveScreenshot(dialog, "export-import");
    dialog.close();
}

} // namespace
