// The File menu's data-set commands, triggered by name with the dialogs answered by script.
#include "data/DataSetTables.h"
#include "frame/DemoProject.h"
#include "input/InputWindowRegistration.h"
#include "runctx/RunFixture.h"
#include "runctx/StatusPanel.h"
#include "shell/ScreenCopyCommand.h"
#include "support/qt/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using data::Value;
using platform::MsgResult;

class FileCommandsTest : public RunFixture {
protected:
    runctx::frmMAIN& startDemo() {
        auto& w = start();
        EXPECT_TRUE(DemoProject::fill(*w.cnnX()).ok());
        return w;
    }
    // The next modal dialog gets `act` once it shows.
    static void whenShown(std::function<void(QWidget*)> act) {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            act(modal);
        });
    }
    // The selection dialog answered with OK after choosing `name` (empty: the dialog's own choice).
    static void choose(const QString& name) {
        whenShown([name](QWidget* modal) {
            auto* list = modal->findChild<QListWidget*>();
            if (!name.isEmpty()) {
                const auto found = list->findItems(name, Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1);
                list->setCurrentItem(found.front());
                found.front()->setSelected(true);
            }
            modal->findChild<QPushButton*>("cmdOK")->click();
        });
    }
    static void cancel() {
        whenShown([](QWidget* modal) { modal->findChild<QPushButton*>("cmdABBRECHEN")->click(); });
    }
    bool menusEnabled() {
        bool all = true;
        for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"}) {
            all = all && window->menuAction(QString::fromLatin1(menu))->isEnabled();
        }
        return all;
    }
    std::vector<std::int64_t> current() {
        std::vector<std::int64_t> ids;
        const auto rows = window->cnnX()->query("SELECT ID FROM E1 WHERE AKT<>0 ORDER BY ID");
        for (const auto& row : rows.value()) {
            ids.push_back(row[0].asInteger());
        }
        return ids;
    }
    std::int64_t count(const std::string& table, std::int64_t id) {
        const auto rows =
            window->cnnX()->query("SELECT COUNT(*) FROM [" + table + "] WHERE ID=?", {Value(id)});
        return rows.value()[0][0].asInteger();
    }
    QString panel6() { return window->stbMAIN(6)->Text(); }
};

TEST_F(FileCommandsTest, NewShowsTheEmptyInputWindowAndLocksTheMenus) {
    auto& w = startDemo();
    const auto before = current();
    w.commands().trigger("mnuNEU");
    EXPECT_NE(input::loadedInputWindow(w), nullptr);
    EXPECT_EQ(panel6(), "-");
    EXPECT_TRUE(w.stbMAIN(6)->toolTip().isEmpty());
    EXPECT_TRUE(w.stbMAIN(8)->isVisibleTo(&w));
    EXPECT_TRUE(w.stbMAIN(9)->isVisibleTo(&w));
    EXPECT_FALSE(menusEnabled());
    EXPECT_EQ(current(), before);
    EXPECT_FALSE(w.GEAENDERT());
}

TEST_F(FileCommandsTest, CancelAfterNewShowsTheDataSetStillCurrentAndTheCopyIsNamedAfterIt) {
    auto& w = startDemo();
    ASSERT_TRUE(w.DATENSATZPANEL().ok());
    ASSERT_EQ(panel6(), "AKTIV");
    w.commands().trigger("mnuNEU");
    ASSERT_EQ(panel6(), "-");
    w.stbMAIN_PanelClick(9);
    EXPECT_EQ(input::loadedInputWindow(w), nullptr);
    EXPECT_EQ(current(), std::vector<std::int64_t>{1});
    EXPECT_EQ(panel6(), "AKTIV");
    EXPECT_FALSE(w.stbMAIN(6)->toolTip().isEmpty());
    // The screen copy proposes the current data set's name.
    dialogs.expectInput(shell::ScreenCopyCommand::kPrompt, std::nullopt);
    w.stbMAIN_PanelClick(12);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().defaultText, "AKTIV-1");
}

TEST_F(FileCommandsTest, OpenWarnsUntilExactlyOneDataSetIsCurrent) {
    struct Case {
        const char* language;
        const char* title;
        const char* none;
        const char* two;
    };
    const Case cases[] = {{"de", "&Öffnen", "Es gibt keinen aktuellen Datensatz!",
                           "Es kann nur ein aktueller Datensatz geöffnet werden!"},
                          {"en", "&Open", "There is no selected file!", "Only one file can be opened!"}};
    for (const auto& c : cases) {
        systemInfo.language = c.language;
        auto& w = start();
        // Cancel: nothing.
        const std::size_t shownBefore = dialogs.shown().size();
        cancel();
        w.commands().trigger("mnuOEFFNEN");
        EXPECT_EQ(input::loadedInputWindow(w), nullptr);
        EXPECT_EQ(dialogs.shown().size(), shownBefore);
        // No data set at all, then two current ones (one the dialog never lists): OK shows the dialog
        // again, Cancel ends.
        choose({});
        dialogs.expectMessage(c.none, MsgResult::Ok, true);
        QTimer::singleShot(50, [] { cancel(); });
        w.commands().trigger("mnuOEFFNEN");
        ASSERT_EQ(dialogs.shown().size(), shownBefore + 1);
        EXPECT_EQ(dialogs.shown().back().title, c.title);
        ASSERT_TRUE(
            w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Eins', -1), (2, 'Zwei', 0)").ok());
        ASSERT_TRUE(
            w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (3, '', -1), (0, 'Null', -1)").ok());
        choose({});
        dialogs.expectMessage(c.two, MsgResult::Cancel, true);
        w.commands().trigger("mnuOEFFNEN");
        EXPECT_EQ(dialogs.shown().back().title, c.title);
        EXPECT_EQ(input::loadedInputWindow(w), nullptr);
        EXPECT_EQ(dialogs.pending(), 0u);
        window.reset();
        std::filesystem::remove_all(root + "/prog/BENUTZER");
    }
}

TEST_F(FileCommandsTest, OpenFillsTheInputWindowFromTheChosenDataSet) {
    auto& w = startDemo();
    choose("PASSIV");
    w.commands().trigger("mnuOEFFNEN");
    ASSERT_NE(input::loadedInputWindow(w), nullptr);
    EXPECT_TRUE(panel6().contains("PASSIV"));
    EXPECT_TRUE(w.stbMAIN(8)->isVisibleTo(&w));
    EXPECT_TRUE(w.stbMAIN(9)->isVisibleTo(&w));
    EXPECT_FALSE(menusEnabled());
    EXPECT_FALSE(w.GEAENDERT());
    saveScreenshot(w, "file-open");
}

TEST_F(FileCommandsTest, SelectRefreshesThePanelAndMarksTheRunChanged) {
    auto& w = startDemo();
    cancel();
    w.commands().trigger("mnuAUSWAHL");
    EXPECT_FALSE(w.GEAENDERT());
    choose("PASSIV");
    w.commands().trigger("mnuAUSWAHL");
    EXPECT_TRUE(panel6().contains("PASSIV"));
    EXPECT_TRUE(w.GEAENDERT());
}

// A calculated data set with rows in every table is deleted whole; the next stored data set takes its ID
// and finds nothing of it.
TEST_F(FileCommandsTest, DeleteRemovesTheDataSetFromEveryTable) {
    for (const auto& [language, title, text] : {std::tuple{"de", "&Löschen", "Datensatz Weg wird gelöscht!"},
                                                std::tuple{"en", "&Delete", "File Weg will be deleted!"}}) {
        systemInfo.language = language;
        auto& w = start();
        auto& db = *w.cnnX();
        ASSERT_TRUE(db.execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Bleibt', 0), (7, 'Weg', -1)").ok());
        for (const char* table : data::TABELLEN) {
            if (std::string(table) != "E1") {
                ASSERT_TRUE(db.execute("INSERT INTO [" + std::string(table) + "] (ID) VALUES (7), (1)").ok())
                    << table;
            }
        }
        // Cancel keeps everything, but the run counts as changed.
        choose("Weg");
        dialogs.expectMessage(text, MsgResult::Cancel, true);
        w.commands().trigger("mnuLOESCHEN");
        EXPECT_EQ(dialogs.shown().back().title, title);
        EXPECT_EQ(count("E1", 7), 1);
        EXPECT_EQ(current(), (std::vector<std::int64_t>{7}));
        EXPECT_TRUE(w.GEAENDERT());
        // OK removes every row under its ID, and only those.
        choose("Weg");
        dialogs.expectMessage(text, MsgResult::Ok, true);
        w.commands().trigger("mnuLOESCHEN");
        for (const char* table : data::TABELLEN) {
            EXPECT_EQ(count(table, 7), 0) << table;
            EXPECT_EQ(count(table, 1), 1) << table;
        }
        EXPECT_EQ(panel6(), "-");
        window.reset();
        std::filesystem::remove_all(root + "/prog/BENUTZER");
    }
}

TEST_F(FileCommandsTest, ExportImportLocksTheMenusAndIgnoresAnEarlierAnswer) {
    auto& w = startDemo();
    w.Tag("OK");
    bool enabledDuring = true;
    whenShown([&](QWidget* modal) {
        enabledDuring = menusEnabled();
        modal->close();
    });
    w.commands().trigger("mnuEXPIMP");
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(menusEnabled());
    EXPECT_FALSE(w.GEAENDERT());
}

} // namespace
