// The Evaluate menu in a started run: the enabling when it opens, the three commands' steps as the progress
// bar records them (fake calculation and pages), their error boxes, and Calculate First end to end on the
// demo project with the real calculation and pages.
#include "runctx/RunFixture.h"

#include "frame/DemoProject.h"

#include "layout/PageRegistry.h"
#include "qtplatform/QtProgressBarSink.h"
#include "runctx/StatusPanel.h"
#include "shell/EvaluateCommands.h"
#include "shell/RunEvaluationSteps.h"
#include "shell/mdiAUTOSTART.h"
#include "support/qt/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::MsgResult;

namespace {

using Log = std::vector<std::string>;

// One record of what the user sees of a command: the bar shown and hidden, its values, the hold at 100 (from
// the run's fake clock, so nothing waits) and the pages shown.
class BarRecorder : public QObject {
public:
    BarRecorder(QProgressBar& bar, const platform::FakeClock& clock)
        : m_clock(clock), m_slept(clock.sleptMs()) {
        bar.installEventFilter(this);
    }
    void note(const std::string& entry) {
        if (m_clock.sleptMs() != m_slept) {
            log.push_back("hold " + std::to_string(m_clock.sleptMs() - m_slept));
            m_slept = m_clock.sleptMs();
        }
        log.push_back(entry);
    }
    Log log;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) {
            note("shown");
        } else if (event->type() == QEvent::HideToParent) {
            note("hidden");
        }
        return false;
    }

private:
    const platform::FakeClock& m_clock;
    long m_slept;
};

// The run's progress sink on the bar, recording every value it passes on.
class RecordingSink : public platform::ProgressSink {
public:
    RecordingSink(QProgressBar* bar, BarRecorder& recorder) : m_bar(bar), m_recorder(recorder) {}
    void setValue(float value) override {
        m_recorder.note(std::to_string(static_cast<int>(value)));
        m_bar.setValue(value);
    }

private:
    qtplatform::QtProgressBarSink m_bar;
    BarRecorder& m_recorder;
};

// The calculation and the pages, moving the bar as the real ones do.
class FakeSteps : public shell::EvaluationSteps {
public:
    FakeSteps(runctx::frmMAIN& window, BarRecorder& recorder) : m_window(window), m_recorder(recorder) {}

    vb::Expected<bool> calculate(const std::function<vb::Status()>& along) override {
        observe();
        for (float v : {0.0f, 5.0f, 70.0f, 75.0f, 85.0f}) {
            m_window.run().progress().setValue(v);
        }
        if (!calculates) {
            return false;
        }
        // With the results, which this one has none of.
        if (auto written = along(); !written) {
            return written.error();
        }
        return true;
    }
    vb::Status loadInputDrawingPage() override {
        observe();
        for (float v : {5.0f, 10.0f, 85.0f}) {
            m_window.run().progress().setValue(v);
        }
        return loads;
    }
    vb::Status loadResultChain() override {
        observe();
        for (float v : {1.0f, 7.0f, 9.0f, 11.0f, 17.0f, 19.0f}) {
            m_window.run().progress().setValue(v);
        }
        return loads;
    }
    void showPage(const std::string& name) override {
        const auto rows = m_window.cnnX()->query("SELECT BONEU FROM A1");
        const bool outdated = rows.ok() && !rows.value().empty() && rows.value().front()[0].asInteger() != 0;
        m_recorder.note("page " + name + (outdated ? " (BONEU True)" : ""));
        EXPECT_TRUE(m_window.isEnabled()) << "a page shows in the enabled main window";
    }

    bool calculates = true;
    vb::Status loads;
    // The calculation and the loads ran in the disabled main window under the busy pointer.
    bool disabledAndBusy = true;

private:
    void observe() {
        const QCursor* cursor = QApplication::overrideCursor();
        disabledAndBusy = disabledAndBusy && !m_window.isEnabled() && cursor != nullptr &&
                          cursor->shape() == Qt::WaitCursor;
    }
    runctx::frmMAIN& m_window;
    BarRecorder& m_recorder;
};

class EvaluateCommandsTest : public RunFixture {
protected:
    // A started run with the recording bar; `fake` puts in the fake calculation and pages.
    runctx::frmMAIN& startRecording(bool fake = true) {
        auto& w = start();
        bar = qobject_cast<shell::mdiAUTOSTART*>(w.startScreen())->pgbBERECHNEN;
        recorder = std::make_unique<BarRecorder>(*bar, clock);
        w.run().setProgressSink(std::make_unique<RecordingSink>(bar, *recorder));
        if (fake) {
            steps = std::make_shared<FakeSteps>(w, *recorder);
            shell::EvaluateCommands::bind(w, steps);
        }
        return w;
    }
    // Back to a run without data sets, pages shown or records, for the next case.
    void clear() {
        ASSERT_TRUE(window->cnnX()->execute("DELETE FROM E1"));
        ASSERT_TRUE(window->cnnX()->execute("DELETE FROM A1"));
        window->GEAENDERT(false);
        window->mnuDATEI->menuAction()->setEnabled(true);
        for (int panel = 10; panel <= 15; ++panel) {
            window->stbMAIN(panel)->setVisible(false);
        }
        recorder->log.clear();
        if (steps) {
            steps->calculates = true;
            steps->loads = {};
            steps->disabledAndBusy = true;
        }
    }
    void addDataSet(int id, const std::string& name, bool current) {
        ASSERT_TRUE(
            window->cnnX()->execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, '', ?)",
                                    {data::Value(id), data::Value(name), data::Value::boolean(current)}));
    }
    // Data set 1 current and data set 2 beside it, with the A1 rows `rows` (ID, BONEU, BOA1, BOA5, BOA12,
    // KZA).
    void twoDataSetsWithRows(const std::string& rows) {
        clear();
        addDataSet(1, "Wand", true);
        addDataSet(2, "Boeschung", false);
        ASSERT_TRUE(
            window->cnnX()->execute("INSERT INTO A1 (ID, BONEU, BOA1, BOA5, BOA12, KZA) VALUES " + rows));
    }
    void setResultsFlag(int id, bool outdated) {
        ASSERT_TRUE(window->cnnX()->execute("INSERT INTO A1 (ID, BONEU) VALUES (?, ?)",
                                            {data::Value(id), data::Value::boolean(outdated)}));
    }
    std::vector<std::vector<data::Value>> a1() {
        auto rows = window->cnnX()->query("SELECT * FROM A1 ORDER BY ID");
        EXPECT_TRUE(rows.ok());
        return rows.ok() ? rows.value() : std::vector<std::vector<data::Value>>{};
    }
    // Opens the Evaluate menu (its handler runs) and chooses `item` when it is enabled.
    void choose(const char* item) {
        Q_EMIT window->mnuAUSWERTEN->aboutToShow();
        QAction* action = window->menuAction(QString::fromLatin1(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    std::vector<bool> enabledItems() const {
        std::vector<bool> enabled;
        for (QAction* a : {window->mnuEINGABEGRAFIK, window->mnuBERECHNEN, window->mnuMBERECHNEN,
                           window->mnuFBERECHNEN, window->mnuNEUBERECHNEN}) {
            enabled.push_back(a->isEnabled());
        }
        return enabled;
    }
    // The state every command leaves behind when it has shown its page.
    void expectPagesShownState() {
        EXPECT_TRUE(window->GEAENDERT());
        EXPECT_FALSE(window->mnuDATEI->menuAction()->isEnabled());
        for (int panel = 10; panel <= 15; ++panel) {
            // The drawing panel has no action and is not shown.
            if (panel == 14) {
                EXPECT_FALSE(window->stbMAIN(panel)->isVisibleTo(window.get()));
                continue;
            }
            EXPECT_TRUE(window->stbMAIN(panel)->isVisibleTo(window.get())) << panel;
            EXPECT_EQ(window->stbMAIN(panel)->frameShadow(), QFrame::Raised) << panel;
        }
        expectUsable();
    }
    // The main window enabled, the bar hidden and the default pointer.
    void expectUsable() {
        EXPECT_TRUE(window->isEnabled());
        EXPECT_FALSE(bar->isVisibleTo(window.get()));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    QProgressBar* bar = nullptr;
    std::unique_ptr<BarRecorder> recorder;
    std::shared_ptr<FakeSteps> steps;
};

} // namespace

TEST_F(EvaluateCommandsTest, OpeningTheMenuEnablesItsItemsForExactlyOneCurrentDataSet) {
    struct Case {
        const char* what;
        std::vector<bool> current;       // AKT of data sets 1, 2, ...
        std::optional<bool> storedBONEU; // A1 row of data set 1
        std::vector<bool> enabled;       // Eingabegrafik, Berechnen, MBerechnen, FBerechnen, Neuberechnen
        std::optional<bool> BONEUAfter;  // A1 row of data set 1 afterwards
    };
    const std::vector<Case> cases = {
        {"none current", {false}, std::nullopt, {false, false, false, false, false}, std::nullopt},
        {"two current", {true, true}, false, {false, false, false, false, false}, false},
        {"one without A1 row", {true, false}, std::nullopt, {true, false, false, false, true}, true},
        {"one to be calculated", {true}, true, {true, false, false, false, true}, true},
        {"one calculated", {true}, false, {true, true, false, false, true}, false},
    };
    startRecording();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        for (std::size_t i = 0; i < c.current.size(); ++i) {
            addDataSet(static_cast<int>(i) + 1, "DS" + std::to_string(i + 1), c.current[i]);
        }
        if (c.storedBONEU) {
            setResultsFlag(1, *c.storedBONEU);
        }
        window->GEAENDERT(false);

        Q_EMIT window->mnuAUSWERTEN->aboutToShow();

        EXPECT_EQ(enabledItems(), c.enabled);
        EXPECT_TRUE(window->mnuAUSWERTEN->menuAction()->isEnabled());
        const auto rows = a1();
        ASSERT_EQ(rows.size(), c.BONEUAfter ? 1u : 0u);
        if (c.BONEUAfter) {
            EXPECT_EQ(rows[0][0].asInteger(), 1);
            EXPECT_EQ(rows[0][1].asInteger(), *c.BONEUAfter ? -1 : 0);
        }
        EXPECT_FALSE(window->GEAENDERT()) << "a created A1 row marks nothing changed";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(EvaluateCommandsTest, EachCommandRecordsItsBarProtocolOnTheBar) {
    struct Case {
        const char* item;
        bool calculates;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"mnuEINGABEGRAFIK",
         true,
         {"shown", "5", "10", "85", "100", "hold 1500", "0", "hidden", "page mdiESEITE1"}},
        {"mnuBERECHNEN",
         true,
         {"shown", "1", "7", "9", "11", "17", "19", "page mdiSEITE1", "100", "hold 1500", "hidden", "0"}},
        {"mnuNEUBERECHNEN",
         true,
         {"shown", "0", "5", "70", "75", "85", "1", "7", "9", "11", "17", "19", "page mdiSEITE1 (BONEU True)",
          "100", "hold 1500", "hidden", "0"}},
        {"mnuNEUBERECHNEN", false, {"shown", "0", "5", "70", "75", "85", "hidden"}},
    };
    startRecording();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.calculates ? "" : ", failing calculation"));
        clear();
        addDataSet(1, "Wand", true);
        setResultsFlag(1, false);
        steps->calculates = c.calculates;

        choose(c.item);
        recorder->note("end");

        Log expected = c.expected;
        expected.push_back("end");
        EXPECT_EQ(recorder->log, expected);
        EXPECT_TRUE(steps->disabledAndBusy);
        expectUsable();
        if (!c.calculates) {
            EXPECT_EQ(bar->value(), 85) << "hidden at the value the calculation left";
            EXPECT_FALSE(window->GEAENDERT());
        } else {
            expectPagesShownState();
            EXPECT_EQ(bar->value(), 0);
        }
    }
}

TEST_F(EvaluateCommandsTest, CalculateFirstDecidesWhetherStoredResultsCanBeShown) {
    startRecording();
    for (const bool calculates : {true, false}) {
        SCOPED_TRACE(calculates ? "calculation succeeds" : "calculation fails");
        clear();
        addDataSet(1, "Wand", true);
        steps->calculates = calculates;

        choose("mnuNEUBERECHNEN");
        Q_EMIT window->mnuAUSWERTEN->aboutToShow();

        ASSERT_EQ(a1().size(), 1u);
        EXPECT_EQ(a1()[0][1].asInteger(), calculates ? 0 : -1);
        EXPECT_EQ(window->mnuBERECHNEN->isEnabled(), calculates);
    }
}

// The real calculation and pages, noting at every value the calculation gives the progress bar whether the
// working copy is held then (a transaction open, a journal beside it): what a run killed at that moment
// would leave.
class WatchedSteps : public shell::EvaluationSteps {
public:
    explicit WatchedSteps(runctx::frmMAIN& window) : m_window(window), m_real(window) {}

    vb::Expected<bool> calculate(const std::function<vb::Status()>& along) override {
        calculating = true;
        auto calculated = m_real.calculate(along);
        calculating = false;
        return calculated;
    }
    vb::Status loadInputDrawingPage() override { return m_real.loadInputDrawingPage(); }
    vb::Status loadResultChain() override { return m_real.loadResultChain(); }
    void showPage(const std::string& name) override { m_real.showPage(name); }
    std::string firstResultPage() const override { return m_real.firstResultPage(); }

    // Called with every progress value.
    void note() {
        if (!calculating) {
            return;
        }
        const std::shared_ptr<data::Database> db = m_window.cnnX();
        ++values;
        held += db->transactionDepth() != 0 || std::filesystem::exists(db->path() + "-journal") ? 1 : 0;
    }
    bool calculating = false;
    int values = 0;
    int held = 0;

private:
    runctx::frmMAIN& m_window;
    shell::RunEvaluationSteps m_real;
};

class WatchingSink : public platform::ProgressSink {
public:
    explicit WatchingSink(WatchedSteps& steps) : m_steps(steps) {}
    void setValue(float) override { m_steps.note(); }

private:
    WatchedSteps& m_steps;
};

class CalculateFirstOnTheDemoProject : public EvaluateCommandsTest {
protected:
    // A started run over the demo project with the real calculation and pages, data set `id` current.
    void startOnTheDemoProject(int id) {
        auto& w = start();
        bar = qobject_cast<shell::mdiAUTOSTART*>(w.startScreen())->pgbBERECHNEN;
        ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
        watched = std::make_shared<WatchedSteps>(w);
        shell::EvaluateCommands::bind(w, watched);
        w.run().setProgressSink(std::make_unique<WatchingSink>(*watched));
        makeCurrent(id);
    }
    void makeCurrent(int id) {
        ASSERT_TRUE(window->cnnX()->execute("UPDATE E1 SET AKT = CASE WHEN ID = ? THEN -1 ELSE 0 END",
                                            {data::Value(id)}));
    }
    void exec(const std::string& sql) { ASSERT_TRUE(window->cnnX()->exec(sql).ok()) << sql; }
    // A1 and every result table, every row in stored order.
    std::vector<std::vector<std::vector<data::Value>>> storedRows() {
        std::vector<std::vector<std::vector<data::Value>>> tables;
        for (const char* table : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}) {
            const auto rows =
                window->cnnX()->query(std::string("SELECT * FROM [") + table + "] ORDER BY rowid");
            EXPECT_TRUE(rows.ok()) << table;
            tables.push_back(rows.ok() ? rows.value() : std::vector<std::vector<data::Value>>{});
        }
        return tables;
    }

    std::shared_ptr<WatchedSteps> watched;
};

// The working copy is not held while the calculation computes: a run killed meanwhile leaves no journal. The
// A1 row is reset with the results, so the pages write their defaults and the results then show.
TEST_F(CalculateFirstOnTheDemoProject, HoldsTheWorkingCopyOnlyToStoreTheResults) {
    startOnTheDemoProject(1);
    ASSERT_NO_FATAL_FAILURE(exec("INSERT INTO A1 (ID, BONEU, BOA1, KZA) VALUES (1, 0, 0, 4)"));

    choose("mnuNEUBERECHNEN");

    EXPECT_GE(watched->values, 5) << "the calculation moved the bar";
    EXPECT_EQ(watched->held, 0) << "of " << watched->values << " moments";
    const auto rows = window->cnnX()->query("SELECT BONEU, BOA1, KZA FROM A1 WHERE ID = 1");
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 1u);
    EXPECT_EQ(rows.value()[0][0].asInteger(), 0) << "shown";
    EXPECT_EQ(rows.value()[0][1].asInteger(), 0) << "the switch chosen stays";
    EXPECT_TRUE(rows.value()[0][2].isNull()) << "the old page settings are gone";
    expectPagesShownState();
}

// A calculation refused, results that do not fit on the disk and an A1 row that cannot be reset each show
// their box and leave the A1 row and every result as they were: the earlier results can still be shown.
TEST_F(CalculateFirstOnTheDemoProject, AFailureLeavesTheA1RowAndEveryResultAsTheyWere) {
    struct Case {
        const char* name;
        std::string fault;
        std::string undo;
        std::string box;
        std::string title;
    };
    startOnTheDemoProject(1);
    choose("mnuNEUBERECHNEN");
    // Data set 2 calculated before, its page settings chosen; data set 3 never calculated, with settings.
    makeCurrent(2);
    choose("mnuNEUBERECHNEN");
    ASSERT_NO_FATAL_FAILURE(exec("UPDATE A1 SET BOA1 = 0, KZA = 3 WHERE ID = 2"));
    ASSERT_NO_FATAL_FAILURE(exec("INSERT INTO A1 (ID, BONEU, BOA1, KZA) VALUES (3, 0, 0, 4)"));
    const std::string pages =
        std::to_string(window->cnnX()->query("PRAGMA page_count").value()[0][0].asInteger());
    const std::vector<Case> cases = {
        {"the inputs refused", "UPDATE E3 SET PH = 80 WHERE ID IN (2, 3)",
         "UPDATE E3 SET PH = 30 WHERE ID IN (2, 3)", "Berechnung nicht möglich", "Auswertung/Neuberechnung"},
        // A net of more points than the one calculated before, so that its rows need more room than the
        // earlier results free.
        {"the results beyond the disk's room",
         "UPDATE E5 SET ANI = ANI + 30 WHERE ID IN (2, 3); PRAGMA max_page_count = " + pages,
         "PRAGMA max_page_count = 1073741823; UPDATE E5 SET ANI = ANI - 30 WHERE ID IN (2, 3)",
         "Ergebnisse der Tabelle ", "Datenfehler"},
        {"an A1 row that cannot be reset",
         "CREATE TRIGGER locked BEFORE DELETE ON A1 BEGIN SELECT RAISE(ABORT, 'A1 gesperrt'); END",
         "DROP TRIGGER locked", "A1 gesperrt", "&Neuberechnen"},
    };
    for (const int id : {2, 3}) {
        makeCurrent(id);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", data set " + std::to_string(id));
            const auto before = storedRows();
            ASSERT_NO_FATAL_FAILURE(exec(c.fault));
            dialogs.expectMessage(c.box, MsgResult::Ok);
            watched->values = watched->held = 0;

            choose("mnuNEUBERECHNEN");

            ASSERT_NO_FATAL_FAILURE(exec(c.undo));
            EXPECT_EQ(dialogs.pending(), 0u);
            EXPECT_EQ(dialogs.shown().back().title, c.title) << dialogs.shown().back().text;
            const auto after = storedRows();
            for (std::size_t table = 0; table < before.size(); ++table) {
                EXPECT_TRUE(after[table] == before[table]) << "table " << table;
            }
            EXPECT_EQ(watched->held, 0);
            EXPECT_FALSE(std::filesystem::exists(window->cnnX()->path() + "-journal"));
            expectUsable();
        }
    }
}

TEST_F(EvaluateCommandsTest, CalculateFirstKeepsTheChosenSwitchesAndSwitchesANewDataSetsElementsOn) {
    // The row's columns: ID, BONEU, BOA1 to BOA12 (2 to 13), KZA (14). -1 stands for Null.
    struct Case {
        const char* name;
        const char* row; // the values inserted into (ID, BONEU, BOA1, BOA5, BOA12, KZA); empty: no row
        std::vector<int> expected; // BOA1 to BOA12 afterwards
    };
    const std::vector<Case> cases = {
        {"switches chosen", "(1, 0, 1, 0, 2, 4)", {1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, 2}},
        {"no switch chosen", "(1, 0, NULL, NULL, NULL, 4)", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"only the factor chosen", "(1, 0, NULL, NULL, 1, 4)", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no row", "", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    };
    startRecording();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twoDataSetsWithRows((*c.row != 0 ? std::string(c.row) + ", " : "") + "(2, 0, 5, 6, 7, 8)");

        choose("mnuNEUBERECHNEN");

        const auto rows = a1();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][0].asInteger(), 1);
        EXPECT_EQ(rows[0][1].asInteger(), 0);
        for (std::size_t n = 0; n < c.expected.size(); ++n) {
            const data::Value& v = rows[0][n + 2];
            EXPECT_EQ(v.isNull() ? -1 : v.asInteger(), c.expected[n]) << "BOA" << n + 1;
        }
        EXPECT_TRUE(rows[0][14].isNull()) << "KZA describes the old results";
        EXPECT_EQ(rows[1][2].asInteger(), 5) << "another data set's row stays";
    }
}

// Results kept from a build that stored no element switches show every element, as after a first
// calculation; switches the user set, even all off, stay as they are.
TEST_F(EvaluateCommandsTest, StoredResultsWithoutElementSwitchesShowEveryElement) {
    struct Case {
        const char* name;
        const char* row;           // (ID, BONEU, BOA1, BOA5, BOA12, KZA)
        std::vector<int> expected; // BOA1 to BOA12 and KZA afterwards; -1 stands for Null
    };
    const std::vector<Case> cases = {
        {"no switch stored", "(1, 0, NULL, NULL, NULL, 3)", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 3}},
        {"only the factor stored", "(1, 0, NULL, NULL, 2, 3)", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3}},
        {"switches chosen", "(1, 0, 0, 1, 1, 3)", {0, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, 1, 3}},
    };
    startRecording();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twoDataSetsWithRows(std::string(c.row) + ", (2, 0, NULL, NULL, NULL, 8)");

        choose("mnuBERECHNEN");

        const auto rows = a1();
        ASSERT_EQ(rows.size(), 2u);
        for (std::size_t n = 0; n < c.expected.size(); ++n) {
            const data::Value& v = rows[0][n + 2];
            EXPECT_EQ(v.isNull() ? -1 : v.asInteger(), c.expected[n]) << "column " << n + 2;
        }
        EXPECT_EQ(rows[0][1].asInteger(), 0) << "the results stay shown, not to be calculated";
        EXPECT_TRUE(rows[1][2].isNull()) << "another data set's row stays";
        expectPagesShownState();
    }
}

TEST_F(EvaluateCommandsTest, AFailingPageLoadShowsTheErrorBoxTitledWithTheItemsCaption) {
    struct Case {
        const char* item;
        const char* caption; // the current caption, as the English start-up sets it
        MsgResult answer;
        bool pageShown;
    };
    const std::vector<Case> cases = {
        {"mnuBERECHNEN", "&Berechnen", MsgResult::Cancel, false},
        {"mnuBERECHNEN", "&Berechnen", MsgResult::Ok, true},
        {"mnuEINGABEGRAFIK", "&Eingabegrafik", MsgResult::Cancel, false},
        {"mnuNEUBERECHNEN", "Calculate &First", MsgResult::Cancel, false},
        {"mnuNEUBERECHNEN", "&Neuberechnen", MsgResult::Ok, true},
    };
    startRecording();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + (c.answer == MsgResult::Ok ? ", OK" : ", Cancel"));
        clear();
        addDataSet(1, "Wand", true);
        setResultsFlag(1, false);
        window->menuAction(QString::fromLatin1(c.item))->setText(QString::fromUtf8(c.caption));
        steps->loads = vb::Error{vb::kSubscriptOutOfRange, "Index außerhalb des gültigen Bereichs"};
        dialogs.expectMessage("9\nIndex außerhalb des gültigen Bereichs", c.answer, true);

        choose(c.item);

        ASSERT_EQ(dialogs.pending(), 0u);
        EXPECT_EQ(dialogs.shown().back().title, c.caption);
        expectUsable();
        bool shown = false;
        for (const auto& entry : recorder->log) {
            shown = shown || entry.rfind("page ", 0) == 0;
        }
        EXPECT_EQ(shown, c.pageShown);
        EXPECT_EQ(window->GEAENDERT(), c.pageShown) << "Cancel leaves before the run is marked changed";
    }
}

TEST_F(EvaluateCommandsTest, OnTheDemoProjectTheCommandsCalculateAndShowTheirPages) {
    auto& w = startRecording(false);
    ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
    bool pictured = false;
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [this, &pictured](int value) {
        if (value == 100 && !pictured) {
            saveScreenshot(*window, "evaluate-bar-held-at-100");
            pictured = true;
        }
    });

    // The input drawing page holds the bar before the page shows: the start screen is still in front.
    choose("mnuEINGABEGRAFIK");
    EXPECT_EQ(w.activeChild()->objectName().toStdString(), "mdiESEITE1");
    QApplication::processEvents();
    saveScreenshot(w, "evaluate-input-drawing-page");

    recorder->log.clear();
    choose("mnuNEUBERECHNEN");

    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
    ASSERT_NE(w.pages(), nullptr);
    EXPECT_NE(w.pages()->find("mdiSEITE1"), nullptr);
    EXPECT_GE(w.pages()->loaded().size(), 8u) << "the input drawing page and the chain from page 1";
    EXPECT_EQ(w.activeChild()->objectName().toStdString(), "mdiSEITE1");
    const auto rows = w.cnnX()->query("SELECT A1.BONEU, A5.KGA FROM E1 JOIN A1 ON A1.ID = E1.ID "
                                      "LEFT JOIN A5 ON A5.ID = E1.ID WHERE E1.AKT <> 0");
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 1u);
    EXPECT_EQ(rows.value()[0][0].asInteger(), 0) << "BONEU False";
    EXPECT_GT(rows.value()[0][1].asReal(), 0.0) << "the active earth-pressure coefficient";
    ASSERT_GE(recorder->log.size(), 3u);
    EXPECT_EQ(recorder->log[0], "shown");
    EXPECT_EQ(recorder->log[1], "0") << "the calculation starts the bar";
    EXPECT_EQ(recorder->log[2], "5");
    expectPagesShownState();
    QApplication::processEvents();
    saveScreenshot(w, "calculated-page1");

    // The stored results: the pages are loaded and only shown again.
    choose("mnuBERECHNEN");
    EXPECT_EQ(w.activeChild()->objectName().toStdString(), "mdiSEITE1");
    expectPagesShownState();
}
