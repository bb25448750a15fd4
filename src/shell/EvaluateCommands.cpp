#include "shell/EvaluateCommands.h"

#include "data/Database.h"
#include "platform/Clock.h"
#include "run/ProgramRun.h"
#include "run/ResultsFlag.h"
#include "runctx/CommandTable.h"
#include "runctx/StatusPanel.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"
#include "shell/mdiAUTOSTART.h"

#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>

namespace shell {

namespace {

constexpr const char* kAUSWERTEN = "mnuAUSWERTEN";
constexpr const char* kEINGABEGRAFIK = "mnuEINGABEGRAFIK";
constexpr const char* kBERECHNEN = "mnuBERECHNEN";
constexpr const char* kMBERECHNEN = "mnuMBERECHNEN";
constexpr const char* kFBERECHNEN = "mnuFBERECHNEN";
constexpr const char* kNEUBERECHNEN = "mnuNEUBERECHNEN";
constexpr const char* kInputDrawingPage = "mdiESEITE1";
constexpr int kFirstToolbarPanel = 10;
constexpr int kLastToolbarPanel = 15;
constexpr int kDrawingPanel = 14;

} // namespace

// A widget switched by `set` (enabled, visible) to `during` for as long as the scope lives or until end(),
// and back on every way out: the main window disabled, the progress bar shown.
class EvaluateCommands::WidgetSwitch {
public:
    using Setter = void (QWidget::*)(bool);
    WidgetSwitch(QWidget* widget, Setter set, bool during) : m_widget(widget), m_set(set), m_during(during) {
        if (m_widget != nullptr) {
            (m_widget->*m_set)(m_during);
        }
    }
    ~WidgetSwitch() { end(); }
    WidgetSwitch(const WidgetSwitch&) = delete;
    WidgetSwitch& operator=(const WidgetSwitch&) = delete;
    void end() {
        if (m_widget != nullptr && !m_ended) {
            (m_widget->*m_set)(!m_during);
        }
        m_ended = true;
    }

private:
    QWidget* m_widget;
    Setter m_set;
    bool m_during;
    bool m_ended = false;
};

EvaluateCommands::EvaluateCommands(runctx::WindowHost& host, std::shared_ptr<EvaluationSteps> steps)
    : m_host(host), m_steps(std::move(steps)) {}

void EvaluateCommands::bind(runctx::WindowHost& host, std::shared_ptr<EvaluationSteps> steps) {
    auto commands = std::make_shared<EvaluateCommands>(host, std::move(steps));
    auto& table = host.commands();
    table.bind(kAUSWERTEN, [commands] { commands->mnuAUSWERTEN_Click(); });
    table.bind(kEINGABEGRAFIK, [commands] { commands->mnuEINGABEGRAFIK_Click(); });
    table.bind(kBERECHNEN, [commands] { commands->mnuBERECHNEN_Click(); });
    table.bind(kNEUBERECHNEN, [commands] { commands->mnuNEUBERECHNEN_Click(); });
}

bool EvaluateCommands::errorBox(const vb::Error& error, const char* item) const {
    const QAction* action = m_host.menuAction(QString::fromLatin1(item));
    return m_host.run().errorBox(error, action != nullptr ? action->text().toStdString() : item);
}

void EvaluateCommands::enable(const char* item, bool enabled) const {
    if (QAction* action = m_host.menuAction(QString::fromLatin1(item))) {
        action->setEnabled(enabled);
    }
}

QProgressBar* EvaluateCommands::progressBar() const {
    const auto* screen = qobject_cast<const mdiAUTOSTART*>(m_host.startScreen());
    return screen != nullptr ? screen->pgbBERECHNEN : nullptr;
}

void EvaluateCommands::setProgress(float value) const {
    m_host.run().progress().setValue(value);
}

void EvaluateCommands::holdAtFull() const {
    setProgress(100);
    doEvents();
    // The end of the run asked for ends the hold.
    for (int held = 0; held < kHoldMs && !ending(); held += kHoldSliceMs) {
        m_host.run().clock().sleepMs(std::min(kHoldSliceMs, kHoldMs - held));
    }
}

bool EvaluateCommands::ending() const {
    return m_host.run().progress().stopRequested();
}

void EvaluateCommands::showPageToolbar() const {
    for (int index = kFirstToolbarPanel; index <= kLastToolbarPanel; ++index) {
        // The drawing panel has no action in this program: it stays hidden, as every page keeps it.
        if (index == kDrawingPanel) {
            continue;
        }
        if (runctx::StatusPanel* panel = m_host.stbMAIN(index)) {
            panel->setVisible(true);
            panel->setFrameShadow(QFrame::Raised);
        }
    }
}

vb::Status EvaluateCommands::completeSwitches() const {
    const std::shared_ptr<data::Database> db = m_host.run().cnnX();
    if (db == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    const auto id = run::ResultsFlag::currentDataSet(*db);
    if (!id) {
        return id.error();
    }
    return run::ResultsFlag::completeSwitches(*db, id.value());
}

void EvaluateCommands::markPagesShown() const {
    m_host.GEAENDERT(true);
    enable("mnuDATEI", false);
}

void EvaluateCommands::doEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void EvaluateCommands::mnuAUSWERTEN_Click() {
    const BusyCursor busy;
    const std::shared_ptr<data::Database> db = m_host.run().cnnX();
    if (db == nullptr) {
        (void)errorBox(vb::runtimeError(vb::kObjectNotSet), kAUSWERTEN);
        return;
    }
    const auto current = run::ResultsFlag::currentDataSets(*db);
    if (!current && !errorBox(current.error(), kAUSWERTEN)) {
        return;
    }
    if (!current || current.value().size() != 1) {
        for (const char* item : {kEINGABEGRAFIK, kBERECHNEN, kMBERECHNEN, kFBERECHNEN, kNEUBERECHNEN}) {
            enable(item, false);
        }
        return;
    }
    enable(kEINGABEGRAFIK, true);
    // A data set without an A1 row gets it here; the run is not marked changed for that.
    const auto outdated = run::ResultsFlag::BONEU(*db, current.value().front());
    if (!outdated && !errorBox(outdated.error(), kAUSWERTEN)) {
        return;
    }
    if (outdated.valueOr(true)) {
        enable(kBERECHNEN, false);
        enable(kFBERECHNEN, false);
    } else {
        enable(kBERECHNEN, true);
    }
    enable(kMBERECHNEN, false);
    enable(kNEUBERECHNEN, true);
}

void EvaluateCommands::mnuEINGABEGRAFIK_Click() {
    // The bar on the start screen shows in front while the command calculates and loads the pages.
    m_host.showStartScreen();
    const BusyCursor busy;
    WidgetSwitch disabled(m_host.dialogOwner(), &QWidget::setEnabled, false);
    WidgetSwitch bar(progressBar(), &QWidget::setVisible, true);
    if (auto loaded = m_steps->loadInputDrawingPage(); !loaded && !errorBox(loaded.error(), kEINGABEGRAFIK)) {
        return;
    }
    // This command holds before its page is shown, the result commands after.
    holdAtFull();
    setProgress(0);
    bar.end();
    disabled.end();
    doEvents();
    m_steps->showPage(kInputDrawingPage);
    showPageToolbar();
    markPagesShown();
}

void EvaluateCommands::mnuBERECHNEN_Click() {
    // The bar on the start screen shows in front while the command calculates and loads the pages.
    m_host.showStartScreen();
    const BusyCursor busy;
    WidgetSwitch disabled(m_host.dialogOwner(), &QWidget::setEnabled, false);
    WidgetSwitch bar(progressBar(), &QWidget::setVisible, true);
    doEvents();
    if (auto completed = completeSwitches(); !completed && !errorBox(completed.error(), kBERECHNEN)) {
        return;
    }
    if (auto loaded = m_steps->loadResultChain(); !loaded && !errorBox(loaded.error(), kBERECHNEN)) {
        return;
    }
    if (ending()) {
        // The pages loaded so far wrote their settings into the working copy.
        m_host.GEAENDERT(true);
        return;
    }
    doEvents();
    disabled.end();
    m_steps->showPage(m_steps->firstResultPage());
    showPageToolbar();
    holdAtFull();
    bar.end();
    setProgress(0);
    markPagesShown();
}

void EvaluateCommands::mnuNEUBERECHNEN_Click() {
    // The bar on the start screen shows in front while the command calculates and loads the pages.
    m_host.showStartScreen();
    WidgetSwitch disabled(m_host.dialogOwner(), &QWidget::setEnabled, false);
    WidgetSwitch bar(progressBar(), &QWidget::setVisible, true);
    const std::shared_ptr<data::Database> db = m_host.run().cnnX();
    if (db == nullptr) {
        (void)errorBox(vb::runtimeError(vb::kObjectNotSet), kNEUBERECHNEN);
        return;
    }
    // Without its data set or its fresh A1 row the command cannot go on soundly: either button ends it.
    const auto id = run::ResultsFlag::currentDataSet(*db);
    if (!id) {
        (void)errorBox(id.error(), kNEUBERECHNEN);
        return;
    }
    doEvents();
    const BusyCursor busy;
    // The A1 row is reset in the short transaction that stores the results, after the calculation: the
    // working copy is not held while it calculates, and a calculation that fails, or is cancelled, leaves
    // the row and every result of the data set exactly as they were. The page settings held in the row go
    // with it: every page writes its defaults after a calculation.
    const auto calculated =
        m_steps->calculate([&db, &id] { return run::ResultsFlag::reset(*db, id.value()); });
    if (!calculated) {
        (void)errorBox(calculated.error(), kNEUBERECHNEN);
        return;
    }
    if (!calculated.value()) {
        // The calculation has shown its messages; the bar keeps the value it reached.
        return;
    }
    doEvents();
    if (auto loaded = m_steps->loadResultChain(); !loaded && !errorBox(loaded.error(), kNEUBERECHNEN)) {
        return;
    }
    if (ending()) {
        // The calculation is in the working copy; BONEU stays True, so that the pages not loaded yet write
        // their settings when they are next shown.
        m_host.GEAENDERT(true);
        return;
    }
    doEvents();
    disabled.end();
    m_steps->showPage(m_steps->firstResultPage());
    doEvents();
    showPageToolbar();
    // Only now: every page has loaded while BONEU was True.
    if (auto cleared = run::ResultsFlag::clear(*db, id.value());
        !cleared && !errorBox(cleared.error(), kNEUBERECHNEN)) {
        return;
    }
    holdAtFull();
    bar.end();
    setProgress(0);
    markPagesShown();
}

} // namespace shell
