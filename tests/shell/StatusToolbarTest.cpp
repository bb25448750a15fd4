// The status-bar toolbar of a run: the pressed look, the dispatch with its end steps and error handling,
// the input panels 8 and 9 and the page panels 14 and 15.
#include "runctx/RunFixture.h"

#include "input/mdiEINGABE.h"
#include "runctx/StatusPanel.h"
#include "support/qt/Screenshot.h"
#include "vb/VbError.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>

#include <stdexcept>

namespace {

using data::Value;
using platform::MsgResult;

const char* const kMenus[] = {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"};

class StatusToolbarTest : public RunFixture {
protected:
    void TearDown() override {
        while (QApplication::overrideCursor() != nullptr) {
            QApplication::restoreOverrideCursor();
        }
        RunFixture::TearDown();
    }
    // The run's database as the run sees it.
    std::vector<std::vector<Value>> rows(const std::string& sql) {
        auto result = window->cnnX()->query(sql);
        EXPECT_TRUE(result.ok()) << sql;
        return result.ok() ? *result : std::vector<std::vector<Value>>{};
    }
    void exec(const std::string& sql, const std::vector<Value>& params = {}) {
        ASSERT_TRUE(window->cnnX()->execute(sql, params).ok()) << sql;
    }
    void addDataSet(std::int32_t id, const std::string& name, bool current) {
        exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (?, ?, ?)",
             {Value(id), Value(name), Value::boolean(current)});
    }
    // File, New as the File menu does it: the input window with panels 8 and 9 and the menus disabled.
    input::mdiEINGABE* openInput(const std::string& name) {
        EXPECT_TRUE(window->commands().trigger(runctx::CommandTable::kShowInput));
        input::mdiEINGABE* input = nullptr;
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList()) {
            if (auto* found = qobject_cast<input::mdiEINGABE*>(sub->widget())) {
                input = found;
            }
        }
        if (input == nullptr) {
            return nullptr;
        }
        window->stbMAIN(8)->setVisible(true);
        window->stbMAIN(9)->setVisible(true);
        for (const char* menu : kMenus) {
            window->menuAction(menu)->setEnabled(false);
        }
        input->optPTYP[0]->setChecked(true);
        input->control<QLineEdit>("txtKEN")->setText(QString::fromStdString(name));
        return input;
    }
    bool inputOpen() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList()) {
            if (qobject_cast<input::mdiEINGABE*>(sub->widget()) != nullptr) {
                return true;
            }
        }
        return false;
    }
    // Open: the window with panels 8 and 9 and the menus disabled, as before the store. Closed: none of it.
    void expectInput(bool open) {
        EXPECT_EQ(inputOpen(), open);
        EXPECT_EQ(window->stbMAIN(8)->isVisibleTo(window.get()), open);
        EXPECT_EQ(window->stbMAIN(9)->isVisibleTo(window.get()), open);
        for (const char* menu : kMenus) {
            EXPECT_EQ(window->menuAction(menu)->isEnabled(), !open) << menu;
        }
    }
    std::vector<std::int32_t> currentIds() {
        std::vector<std::int32_t> ids;
        for (const auto& row : rows("SELECT ID FROM E1 WHERE AKT <> 0 ORDER BY ID")) {
            ids.push_back(static_cast<std::int32_t>(row[0].asInteger()));
        }
        return ids;
    }
};

TEST_F(StatusToolbarTest, InformationPanelsChangeNothingButThePointer) {
    auto& w = start();
    int reached = 0;
    for (int panel = 1; panel <= 7; ++panel) {
        w.commands().bind(runctx::CommandTable::panelCommand(panel), [&reached] { ++reached; });
    }
    for (int panel = 1; panel <= 7; ++panel) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QString text = w.stbMAIN(panel)->text();
        w.stbMAIN_PanelClick(panel);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the normal pointer, panel " << panel;
        EXPECT_EQ(w.stbMAIN(panel)->text(), text);
        EXPECT_TRUE(w.stbMAIN(panel)->isVisible());
    }
    EXPECT_EQ(reached, 7) << "commands of their own run, if bound";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StatusToolbarTest, APressOnTheBorderOfTwoButtonsInsetsBothAndTheClickRaisesOnlyTheClickedOne) {
    auto& w = start();
    for (const char* page : {"mdiESEITE1", "mdiSEITE1", "mdiSEITE2"}) {
        standInPage(page);
    }
    for (int panel = 10; panel <= 15; ++panel) {
        w.stbMAIN(panel)->setVisible(true);
    }
    w.show();
    QCoreApplication::processEvents();
    runctx::StatusPanel* ten = w.stbMAIN(10);
    runctx::StatusPanel* eleven = w.stbMAIN(11);
    ASSERT_EQ(ten->x() + ten->width(), eleven->x()) << "the panels sit edge to edge";
    w.stbMAIN_MouseDown(eleven->x());
    EXPECT_TRUE(ten->isInset());
    EXPECT_TRUE(eleven->isInset());
    EXPECT_FALSE(w.stbMAIN(12)->isInset());
    EXPECT_EQ(clock.sleptMs(), 250);

    dialogs.expectPrinter(std::nullopt); // the print panel's dialog, cancelled
    w.stbMAIN_PanelClick(11);
    EXPECT_FALSE(eleven->isInset());
    EXPECT_TRUE(ten->isInset()) << "only the clicked panel rises";

    // A press inside one panel, hidden ones too.
    w.stbMAIN_PanelClick(10);
    w.stbMAIN_MouseDown(eleven->x() + eleven->width() / 2);
    EXPECT_FALSE(ten->isInset());
    saveScreenshot(w, "toolbar-pages");
    EXPECT_TRUE(eleven->isInset());
    w.stbMAIN(9)->setVisible(false);
    w.stbMAIN_MouseDown(w.stbMAIN(9)->x() + 1);
    EXPECT_TRUE(w.stbMAIN(9)->isInset());
    EXPECT_EQ(clock.sleptMs(), 750);
    delete w.findChild<QWidget*>("frmANZEIGEN");
}

TEST_F(StatusToolbarTest, AFailingActionEndsSilentlyOrInTheErrorBox) {
    auto& w = start();
    struct Case {
        int number;
        MsgResult answer;
        bool box;
    };
    for (const Case c : {Case{runctx::frmMAIN::kInvalidPropertyValue, MsgResult::Ok, false},
                         Case{runctx::frmMAIN::kCancelChosen, MsgResult::Ok, false},
                         Case{9, MsgResult::Cancel, true}, Case{9, MsgResult::Ok, true}}) {
        const std::size_t before = dialogs.shown().size();
        w.commands().bind(runctx::CommandTable::panelCommand(11), [&c] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            throw vb::Error{c.number, "Fehler"};
        });
        w.stbMAIN(11)->setInset(true);
        if (c.box) {
            dialogs.expectMessage(std::to_string(c.number) + "\nFehler", c.answer, true);
        }
        w.stbMAIN_PanelClick(11);
        EXPECT_EQ(dialogs.shown().size() - before, c.box ? 1u : 0u) << c.number;
        if (c.box) {
            EXPECT_EQ(dialogs.shown().back().title, "Drucken");
        }
        EXPECT_FALSE(w.stbMAIN(11)->isInset()) << "the end steps, error " << c.number;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

struct StoreCase {
    const char* what;
    std::vector<std::pair<std::int32_t, const char*>> existing;
    const char* name;
    bool overwrite;
    std::int32_t expectedId;
};

class StoreIdTest : public StatusToolbarTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreIdTest, TheStoredDataSetGetsItsIdAndIsTheOnlyCurrentOne) {
    start();
    for (const auto& [id, name] : GetParam().existing) {
        addDataSet(id, name, true);
    }
    ASSERT_NE(openInput(GetParam().name), nullptr);
    if (GetParam().overwrite) {
        dialogs.expectMessage(std::string("Soll der vorhandene Datensatz ") + GetParam().name +
                                  " überschrieben werden?",
                              MsgResult::Yes, true);
    }
    window->stbMAIN_PanelClick(8);
    expectInput(false);
    auto found = window->cnnX()->query("SELECT ID FROM E1 WHERE KEN = ?", {Value(GetParam().name)});
    ASSERT_TRUE(found.ok());
    const auto& named = *found;
    ASSERT_EQ(named.size(), 1u) << "one row of that name";
    EXPECT_EQ(named[0][0].asInteger(), GetParam().expectedId);
    EXPECT_EQ(currentIds(), std::vector<std::int32_t>{GetParam().expectedId});
    EXPECT_TRUE(window->GEAENDERT());
    EXPECT_EQ(window->stbMAIN(6)->text().toStdString(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreIdTest,
    ::testing::Values(StoreCase{"EmptyTable", {}, "Neu", false, 1},
                      StoreCase{"HighestPlusOneDespiteGaps", {{1, "A"}, {2, "B"}, {7, "C"}}, "Neu", false, 8},
                      StoreCase{"OverwriteKeepsTheId", {{2, "Wand"}, {5, "Alt"}}, "Wand", true, 2},
                      StoreCase{"QuoteInTheName", {{4, "X"}}, "O'Neil", false, 5},
                      StoreCase{"QuoteInTheNameOverwritten", {{3, "O'Neil"}, {4, "X"}}, "O'Neil", true, 3}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(StoreIdTest, NoToTheOverwriteQuestionStoresNothing) {
    start();
    addDataSet(3, "Wand", false);
    window->GEAENDERT(false);
    ASSERT_NE(openInput("Wand"), nullptr);
    dialogs.expectMessage("Soll der vorhandene Datensatz Wand überschrieben werden?", MsgResult::No, true);
    window->stbMAIN_PanelClick(8);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "OK");
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MsgIcon::Question);
    expectInput(true);
    EXPECT_EQ(rows("SELECT ID FROM E1").size(), 1u);
    EXPECT_FALSE(window->GEAENDERT());
}

TEST_F(StoreIdTest, TheEnglishQuestion) {
    systemInfo.language = "en";
    start();
    addDataSet(3, "Wand", false);
    ASSERT_NE(openInput("Wand"), nullptr);
    dialogs.expectMessage("Do you want to overwrite the file Wand?", MsgResult::No, true);
    window->stbMAIN_PanelClick(8);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "OK");
}

class FailingStoreTest : public StatusToolbarTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailingStoreTest, AFailingWriteRollsTheWholeStoreBack) {
    const bool overwrite = GetParam();
    start();
    addDataSet(1, "Eins", true);
    addDataSet(2, "Zwei", true);
    exec("INSERT INTO E2 (ID, PTYP) VALUES (2, 3)");
    input::mdiEINGABE* input = openInput(overwrite ? "Zwei" : "Drei");
    ASSERT_NE(input, nullptr);
    input->control<QLineEdit>("txtGAZ")->setText("abc");
    if (overwrite) {
        dialogs.expectMessage("Soll der vorhandene Datensatz Zwei", MsgResult::Yes);
    }
    dialogs.expectMessage("Wert abc kann nicht in die Spalte GAZ", MsgResult::Ok);
    window->stbMAIN_PanelClick(8);
    expectInput(true);
    EXPECT_EQ(input->control<QLineEdit>("txtGAZ")->text(), "abc") << "the input kept";
    EXPECT_EQ(rows("SELECT ID, KEN FROM E1 ORDER BY ID").size(), 2u) << "no half-stored data set";
    EXPECT_EQ(rows("SELECT PTYP FROM E2 WHERE ID = 2")[0][0].asInteger(), 3) << "the old data set intact";
    EXPECT_TRUE(rows("SELECT * FROM E2 WHERE ID = 3").empty());
    EXPECT_EQ(currentIds(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(NewAndOverwrite, FailingStoreTest, ::testing::Bool());

TEST_F(StoreIdTest, AStoreClearsEveryOtherCurrentRowAndWhatADeletedDataSetLeft) {
    start();
    addDataSet(4, "Alt", true);
    exec("INSERT INTO E1 (ID, AKT) VALUES (5, -1)");
    // Leftovers of data set 6, deleted last from E1 only.
    exec("INSERT INTO A1 (ID, BONEU) VALUES (6, 0)");
    exec("INSERT INTO A2 (ID) VALUES (6)");
    ASSERT_NE(openInput("Neu"), nullptr);
    window->stbMAIN_PanelClick(8);
    expectInput(false);
    EXPECT_EQ(currentIds(), std::vector<std::int32_t>{6});
    EXPECT_TRUE(rows("SELECT * FROM A1 WHERE ID = 6").empty());
    EXPECT_TRUE(rows("SELECT * FROM A2 WHERE ID = 6").empty());
}

TEST_F(StoreIdTest, StoringACalculatedDataSetAgainAsksForANewCalculation) {
    start();
    addDataSet(2, "Wand", true);
    exec("INSERT INTO A1 (ID, BONEU) VALUES (2, 0)");
    ASSERT_NE(openInput("Wand"), nullptr);
    dialogs.expectMessage("Soll der vorhandene Datensatz Wand", MsgResult::Yes);
    window->stbMAIN_PanelClick(8);
    expectInput(false);
    ASSERT_EQ(rows("SELECT BONEU FROM A1 WHERE ID = 2").size(), 1u) << "the results stay";
    EXPECT_NE(rows("SELECT BONEU FROM A1 WHERE ID = 2")[0][0].asInteger(), 0);
    // Opening the Evaluate menu offers only a new calculation.
    window->commands().trigger("mnuAUSWERTEN");
    EXPECT_FALSE(window->mnuBERECHNEN->isEnabled());
    EXPECT_TRUE(window->mnuNEUBERECHNEN->isEnabled());
}

TEST_F(StoreIdTest, ARefusedPreStoreStepStoresNothing) {
    start();
    int checked = 0;
    window->commands().bind(runctx::CommandTable::kPreStore, [&checked, this] {
        ++checked;
        window->commands().verdict(false);
    });
    ASSERT_NE(openInput(""), nullptr);
    window->stbMAIN_PanelClick(8);
    EXPECT_EQ(checked, 1);
    expectInput(true);
    EXPECT_TRUE(rows("SELECT * FROM E1").empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StatusToolbarTest, CancelDiscardsTheInputWithoutAQuestion) {
    start();
    addDataSet(1, "Eins", true);
    ASSERT_NE(openInput("Zwei"), nullptr);
    window->stbMAIN_PanelClick(9);
    expectInput(false);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(rows("SELECT * FROM E1").size(), 1u);
}

TEST_F(StatusToolbarTest, CloseUnloadsThePagesButLeavesTheStartScreenAndTheChooser) {
    auto& w = start();
    QPointer<QMdiSubWindow> pages[] = {standInPage("mdiSEITE1"), standInPage("mdiESEITE1"),
                                       standInPage("mdiSEITE3")};
    for (int panel = 10; panel <= 15; ++panel) {
        w.stbMAIN(panel)->setVisible(true);
    }
    w.menuAction("mnuDATEI")->setEnabled(false);
    w.menuAction("mnuEXTRAS")->setEnabled(false);
    w.stbMAIN_PanelClick(10);
    QPointer<QWidget> chooser = w.findChild<QWidget*>("frmANZEIGEN");
    ASSERT_TRUE(chooser);

    w.stbMAIN_PanelClick(14);
    EXPECT_TRUE(pages[0]) << "panel 14 does nothing";

    w.stbMAIN_PanelClick(15);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& page : pages) {
        EXPECT_FALSE(page);
    }
    ASSERT_NE(w.startScreen(), nullptr);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1u);
    EXPECT_EQ(w.mdiArea()->subWindowList()[0]->widget(), w.startScreen());
    EXPECT_TRUE(chooser) << "the chooser stays";
    for (int panel = 10; panel <= 15; ++panel) {
        EXPECT_FALSE(w.stbMAIN(panel)->isVisibleTo(&w)) << panel;
    }
    EXPECT_TRUE(w.menuAction("mnuDATEI")->isEnabled());
    EXPECT_TRUE(w.menuAction("mnuEXTRAS")->isEnabled());
}

} // namespace
