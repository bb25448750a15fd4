// The data-set selection dialog and the Tag protocol of the File commands.
#include "frame/DemoProject.h"
#include "runctx/RunFixture.h"
#include "shell/DataSetDialogs.h"
#include "shell/frmAUSWAHL.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using data::Value;
using shell::frmAUSWAHL;

// Each test follows the same order: start() brings up the main window, rows go into E1 through
// that window's connection, the mode is put in the Tag, and only then is frmAUSWAHL constructed.
// The constructor already reads the Tag for its caption and fills the list, so rows or a mode set
// afterwards would not be seen.
class SelectionDialogTest : public RunFixture {
protected:
    // Ends the window without the exit, and drops the working copy so that the next start begins afresh.
    void restart() {
        // The window goes first because the connection hangs on it; the directory must not be
        // removed under a running window.
        window.reset();
        std::filesystem::remove_all(root + "/prog/BENUTZER");
    }
    // Every E1 row in storage order.
    std::vector<std::vector<Value>> e1() {
        // Ordering by rowid keeps the insertion order, which the expected ID lists rely on: {0,
        // -1, 4, 5, 1} is the order of the add() calls, not a numeric one.
        auto rows = window->cnnX()->query("SELECT ID, KEN, KOM, AKT FROM E1 ORDER BY rowid");
        // A failed query is recorded but does not stop the test. Two failed reads would compare
        // equal as empty lists, yet the test still fails here.
        EXPECT_TRUE(rows.ok());
        return rows.ok() ? rows.value() : std::vector<std::vector<Value>>{};
    }
    void add(int id, const Value& name, const Value& comment, bool current) {
        // The fatal assertion needs a void function and leaves only add(), so a test would run on
        // without the row, though marked as failed. Binding the values lets Value() be stored as
        // Null, distinct from the empty name Value("").
        ASSERT_TRUE(window->cnnX()
                        ->execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, ?)",
                                  {Value(id), name, comment, Value::boolean(current)})
                        .ok());
    }
    // IDs of the current rows.
    std::vector<std::int64_t> current() {
        std::vector<std::int64_t> ids;
        for (const auto& row : e1()) {
            if (row[3].asInteger() != 0) {
                ids.push_back(row[0].asInteger());
            }
        }
        return ids;
    }
    static QStringList items(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->item(i)->text();
        }
        return texts;
    }
    // The fixture: rows the dialog never lists (IDs 0 and -1, a Null and an empty name), all current, and
    // three named rows of which Gamma and Alpha are current.
    void addFixture() {
        add(0, Value("Null"), Value("n"), true);
        add(-1, Value("Minus"), Value("m"), true);
        add(4, Value(), Value("ohne Namen"), true);
        add(5, Value(""), Value("leerer Name"), true);
        // Gamma is stored before Alpha, so name order and storage order disagree. The last current
        // row by name is Gamma, by storage Alpha, which shows which order the dialog's
        // preselection uses.
        add(1, Value("Gamma"), Value("Kommentar Gamma"), true);
        add(2, Value("Alpha"), Value(), true);
        add(3, Value("Beta"), Value("Kommentar Beta"), false);
    }
    static void click(QListWidget* list, int row) {
        // visualItemRect() is in viewport coordinates, and item views take their mouse events
        // there, so the click goes to the viewport and not to the list itself.
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

TEST_F(SelectionDialogTest, CaptionByModeAndLanguage) {
    struct Case {
        const char* mode;
        const char* german;
        const char* english;
    };
    // The last two cases are the fallback: an unknown or empty mode gives "Auswahl" in both
    // languages.
    const Case cases[] = {
        {"A", "Datei/Auswahl", "File/Select"}, {"O", "Datei/Öffnen", "File/Open"},
        {"L", "Datei/Löschen", "File/Delete"}, {"E", "Datei/Export Inf.system", "File/Export Inf.system"},
        {"X", "Auswahl", "Auswahl"},           {"", "Auswahl", "Auswahl"}};
    for (const auto& c : cases) {
        EXPECT_EQ(frmAUSWAHL::caption(c.mode, 3), c.german) << c.mode;
        EXPECT_EQ(frmAUSWAHL::caption(c.mode, 1), c.english) << c.mode;
    }
    // The loaded dialog: caption from the Tag, Cancel button by language.
    for (const auto& [language, caption, cancel] :
         {std::tuple{"de", "Datei/Löschen", "Abbrechen"}, std::tuple{"en", "File/Delete", "Cancel"}}) {
        systemInfo.language = language;
        auto& w = start();
        w.Tag("L");
        {
            // The inner block destroys the dialog before restart() destroys the window it was
            // built on.
            frmAUSWAHL dialog(w);
            EXPECT_EQ(dialog.windowTitle().toStdString(), caption);
            EXPECT_EQ(dialog.cmdABBRECHEN->text().toStdString(), cancel);
            EXPECT_TRUE(dialog.cmdOK->isDefault());
        }
        restart();
    }
}

TEST_F(SelectionDialogTest, PlacedByTheMainWindowsInnerSize) {
    for (const double height : {4560.0, 5000.0}) {
        // Left is a fifth of the width whatever the height, 12000 / 5 = 2400. Top is a third of
        // the free height: (9000 - 4560) / 3 = 1480 for the first case, and a fraction, 1333.33,
        // for the second.
        const auto place = frmAUSWAHL::placement(12000, 9000, height);
        EXPECT_DOUBLE_EQ(place.left, 2400);
        EXPECT_DOUBLE_EQ(place.top, (9000 - height) / 3);
    }
    auto& w = start();
    w.Tag("A");
    frmAUSWAHL dialog(w);
    const QSize inner = w.innerSize();
    // In pixels the divisions are integer ones and drop the remainder. The height includes the
    // window frame.
    EXPECT_EQ(dialog.pos().x(), inner.width() / 5);
    EXPECT_EQ(dialog.pos().y(), (inner.height() - dialog.frameGeometry().height()) / 3);
}

TEST_F(SelectionDialogTest, ListsNamedDataSetsByNameWithTheLastCurrentOneSelected) {
    auto& w = start();
    addFixture();
    w.Tag("A");
    frmAUSWAHL dialog(w);
    // The rows were added as Gamma, Alpha, Beta, so this checks sorting and filtering at once.
    EXPECT_EQ(items(dialog.lstKEN), (QStringList{"Alpha", "Beta", "Gamma"}));
    ASSERT_EQ(dialog.lstKEN->selectedItems().size(), 1);
    EXPECT_EQ(dialog.lstKEN->selectedItems().front()->text(), "Gamma");
    // The selection made while loading shows no tool tip.
    EXPECT_TRUE(dialog.lstKEN->toolTip().isEmpty());
}

TEST_F(SelectionDialogTest, OkWritesTheChoiceOverTheListedRowsOnly) {
    // Chosen row of the list (-1: none) and the current rows afterwards.
    struct Case {
        int chosen;
        std::vector<std::int64_t> current;
    };
    // Row 1 is Beta (ID 3) and row 2 is Gamma (ID 1). OK clears Alpha and any other listed row not
    // chosen, while the unlisted 0, -1, 4 and 5 stay current. With no selection, no listed row
    // remains current.
    for (const Case& c : {Case{-1, {0, -1, 4, 5}}, Case{1, {0, -1, 4, 5, 3}}, Case{2, {0, -1, 4, 5, 1}}}) {
        auto& w = start();
        addFixture();
        w.Tag("A");
        {
            frmAUSWAHL dialog(w);
            if (c.chosen < 0) {
                dialog.lstKEN->clearSelection();
            } else {
                click(dialog.lstKEN, c.chosen);
            }
            dialog.cmdOK->click();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        EXPECT_EQ(w.Tag(), "OK");
        EXPECT_EQ(current(), c.current) << c.chosen;
        restart();
    }
}

TEST_F(SelectionDialogTest, CancelAndTheCloseBoxLeaveE1Unchanged) {
    struct Case {
        bool closeBox;
        const char* answer;
    };
    // The close box writes no answer, so the Tag still holds the mode "O" that was put in.
    for (const Case& c : {Case{false, "Abbrechen"}, Case{true, "O"}}) {
        auto& w = start();
        addFixture();
        const auto before = e1();
        w.Tag("O");
        {
            frmAUSWAHL dialog(w);
            // Beta is not current beforehand, so an unchanged E1 shows that selecting alone writes
            // nothing.
            click(dialog.lstKEN, 1);
            if (c.closeBox) {
                dialog.show();
                dialog.close();
            } else {
                dialog.cmdABBRECHEN->click();
            }
        }
        EXPECT_EQ(w.Tag(), c.answer);
        EXPECT_EQ(e1(), before);
        restart();
    }
}

TEST_F(SelectionDialogTest, AnEmptyProjectGivesAnEmptyListAndOkWritesNothing) {
    auto& w = start();
    add(0, Value("Null"), Value(), true);
    add(7, Value(""), Value(), true);
    const auto before = e1();
    w.Tag("A");
    frmAUSWAHL dialog(w);
    EXPECT_EQ(dialog.lstKEN->count(), 0);
    dialog.cmdOK->click();
    // An empty list does not block OK: the answer is given as usual, and both unlisted rows keep
    // their current flag.
    EXPECT_EQ(w.Tag(), "OK");
    EXPECT_EQ(e1(), before);
}

TEST_F(SelectionDialogTest, TheToolTipFollowsTheClickedItem) {
    auto& w = start();
    addFixture();
    w.Tag("A");
    frmAUSWAHL dialog(w);
    click(dialog.lstKEN, 1);
    EXPECT_EQ(dialog.lstKEN->toolTip(), "Kommentar Beta");
    // Alpha has a Null comment. Clicking it after Beta shows that the earlier tip is cleared and
    // not left standing.
    click(dialog.lstKEN, 0);
    EXPECT_EQ(dialog.lstKEN->toolTip(), "");
    click(dialog.lstKEN, 2);
    EXPECT_EQ(dialog.lstKEN->toolTip(), "Kommentar Gamma");
}

TEST_F(SelectionDialogTest, NamesThatTieInTheOrderMarkTheChosenRow) {
    for (const int chosen : {0, 1}) {
        auto& w = start();
        // Neither row is current at first, so the single current row found later can only come
        // from OK.
        add(1, Value("abc"), Value("klein"), false);
        add(2, Value("ABC"), Value("gross"), false);
        w.Tag("A");
        std::string name;
        {
            frmAUSWAHL dialog(w);
            ASSERT_EQ(dialog.lstKEN->count(), 2);
            click(dialog.lstKEN, chosen);
            // The two names differ only in case and may be listed either way round, so the
            // expected name is read from the clicked item instead of being fixed.
            name = dialog.lstKEN->item(chosen)->text().toStdString();
            dialog.cmdOK->click();
        }
        ASSERT_EQ(current().size(), 1u);
        auto rows = w.cnnX()->query("SELECT KEN FROM E1 WHERE AKT<>0");
        ASSERT_TRUE(rows.ok());
        EXPECT_EQ(rows.value().front()[0].asText(), name);
        restart();
    }
}

// The one call the File commands use: the mode in, the answer out; only an exact "OK" counts, and an
// earlier answer is never taken for a later dialog's.
TEST_F(SelectionDialogTest, TheShowCallsAnswerThroughTheTag) {
    auto& w = start();
    addFixture();
    // The show calls block until the dialog closes, so the action must be queued beforehand; the
    // zero timer fires once the dialog's own event loop runs. The action is captured by value
    // because it outlives this call.
    auto whenShown = [](std::function<void(QWidget*)> act) {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            act(modal);
        });
    };
    whenShown([](QWidget* modal) { modal->findChild<QPushButton*>("cmdOK")->click(); });
    EXPECT_TRUE(shell::showSelection(w, "A"));
    // Gamma was preselected, so a plain OK keeps ID 1 and clears Alpha, ID 2.
    EXPECT_EQ(current(), (std::vector<std::int64_t>{0, -1, 4, 5, 1}));

    whenShown([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(shell::showSelection(w, "O"));
    // The mode left in the Tag is only the beginning of "OK", so a comparison by prefix would be
    // wrong here.
    EXPECT_EQ(w.Tag(), "O");

    whenShown([](QWidget* modal) { modal->findChild<QPushButton*>("cmdABBRECHEN")->click(); });
    EXPECT_FALSE(shell::showSelection(w, "L"));
    EXPECT_EQ(w.Tag(), "Abbrechen");

    // The export/import dialog closed without another project: the earlier "OK" is no answer of its own.
    w.Tag("OK");
    whenShown([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(shell::showExportImport(w));
    // The empty Tag shows that the call cleared the "OK" set above.
    EXPECT_EQ(w.Tag(), "");
}

TEST_F(SelectionDialogTest, Screenshot) {
    auto& w = start();
    ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
    w.Tag("A");
    frmAUSWAHL dialog(w);
    dialog.show();
    // The demo project must hold a listed, current data set named AKTIV; the size check also
    // guards the front() call below.
    ASSERT_EQ(dialog.lstKEN->selectedItems().size(), 1);
    EXPECT_EQ(dialog.lstKEN->selectedItems().front()->text(), "AKTIV");
    saveScreenshot(dialog, "select-dialog");
    dialog.close();
}

} // namespace
