#include "runctx/frmMAIN.h"

#include "platform/FileSystem.h"
#include "qtplatform/FrontRequests.h"
#include "run/HelpContexts.h"
#include "run/RunTexts.h"
#include "runctx/PanelPath.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <exception>

namespace runctx {

namespace {

using run::RunTexts;

// Panel widths from the design's twips (15 twips to the pixel at 96 dpi).
constexpr int twipsToPx(int twips) {
    return twips / 15;
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

vb::Error unexpectedError(const std::exception& e) {
    return vb::Error{vb::kInvalidCall, e.what()};
}

} // namespace

class frmMAIN::CommandScope {
public:
    explicit CommandScope(int& running) : m_running(running) { ++m_running; }
    ~CommandScope() { --m_running; }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    int& m_running;
};

frmMAIN::frmMAIN(run::RunServices services, QWidget* parent)
    : QMainWindow(parent), m_run(std::move(services)) {
    m_run.setStatusView(this);
    m_run.setStopCheck([this] { return endRequested(); });
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(qs(RunTexts::windowCaption()));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_mdiArea);
    // Every change of the active child window (one closed, hidden or shown) is settled first.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this,
            [this] { QTimer::singleShot(0, this, [this] { keepStartScreenFilling(); }); });
    buildMenus();
    buildStatusBar();
    resize(1024, 740);
}

frmMAIN::~frmMAIN() = default;

void frmMAIN::setPageHost(std::unique_ptr<layout::PageHost> host) {
    m_pages.reset();
    m_pageHost = std::move(host);
    if (m_pageHost) {
        m_pages = std::make_unique<layout::PageRegistry>(*m_pageHost);
    }
}

void frmMAIN::buildMenus() {
    auto* bar = menuBar();
    auto item = [](QMenu* menu, QAction*& action, const char* name) {
        action = menu->addAction(qs(RunTexts::menuCaption(name, RunTexts::kGerman)));
        action->setObjectName(QString::fromLatin1(name));
    };
    auto menu = [this](QMenu* parentMenu, QMenu*& created, const char* name) {
        created = new QMenu(qs(RunTexts::menuCaption(name, RunTexts::kGerman)), this);
        created->setObjectName(QString::fromLatin1(name));
        created->menuAction()->setObjectName(QString::fromLatin1(name));
        if (parentMenu != nullptr) {
            parentMenu->addMenu(created);
        } else {
            menuBar()->addMenu(created);
        }
    };

    menu(nullptr, mnuDATEI, "mnuDATEI");
    item(mnuDATEI, mnuNEU, "mnuNEU");
    item(mnuDATEI, mnuOEFFNEN, "mnuOEFFNEN");
    item(mnuDATEI, mnuAUSWAHL, "mnuAUSWAHL");
    mnuDATEI->addSeparator();
    item(mnuDATEI, mnuEXPIMP, "mnuEXPIMP");
    item(mnuDATEI, mnuEXPINF, "mnuEXPINF");
    item(mnuDATEI, mnuLOESCHEN, "mnuLOESCHEN");
    item(mnuDATEI, mnuSCHLIESSEN, "mnuSCHLIESSEN");
    mnuDATEI->addSeparator();
    item(mnuDATEI, mnuSPEICHERN, "mnuSPEICHERN");
    item(mnuDATEI, mnuBEENDEN, "mnuBEENDEN");
    mnuEXPINF->setEnabled(false);

    menu(nullptr, mnuAUSWERTEN, "mnuAUSWERTEN");
    item(mnuAUSWERTEN, mnuEINGABEGRAFIK, "mnuEINGABEGRAFIK");
    item(mnuAUSWERTEN, mnuBERECHNEN, "mnuBERECHNEN");
    item(mnuAUSWERTEN, mnuMBERECHNEN, "mnuMBERECHNEN");
    item(mnuAUSWERTEN, mnuFBERECHNEN, "mnuFBERECHNEN");
    item(mnuAUSWERTEN, mnuNEUBERECHNEN, "mnuNEUBERECHNEN");
    mnuEINGABEGRAFIK->setEnabled(false);
    mnuMBERECHNEN->setEnabled(false);
    mnuFBERECHNEN->setEnabled(false);

    menu(nullptr, mnuEXTRAS, "mnuEXTRAS");
    item(mnuEXTRAS, mnuVVORGABEN, "mnuVVORGABEN");
    item(mnuEXTRAS, mnuVEVORGABEN, "mnuVEVORGABEN");
    mnuEXTRAS->addSeparator();
    menu(mnuEXTRAS, mnuWERKZEUGE, "mnuWERKZEUGE");
    item(mnuWERKZEUGE, mnuTEXT, "mnuTEXT");
    item(mnuWERKZEUGE, mnuPOLYGON, "mnuPOLYGON");
    item(mnuWERKZEUGE, mnuKREIS, "mnuKREIS");
    item(mnuEXTRAS, mnuKOMPRIMIEREN, "mnuKOMPRIMIEREN");
    mnuVVORGABEN->setEnabled(false);
    mnuVEVORGABEN->setEnabled(false);
    mnuWERKZEUGE->menuAction()->setEnabled(false);

    menu(nullptr, mnuFRAGEZEICHEN, "mnuFRAGEZEICHEN");
    item(mnuFRAGEZEICHEN, mnuHILFE, "mnuHILFE");
    item(mnuFRAGEZEICHEN, mnuREADME, "mnuREADME");
    item(mnuFRAGEZEICHEN, mnuHINWEISE, "mnuHINWEISE");
    mnuFRAGEZEICHEN->addSeparator();
    item(mnuFRAGEZEICHEN, mnuINFO, "mnuINFO");
    (void)bar;

    // Every menu item reaches its command by name, and so does every menu when it opens, before its items
    // show; the run's own File commands are bound here, every other one by the shell or the pages.
    for (const auto& caption : RunTexts::menus()) {
        QAction* action = menuAction(QString::fromLatin1(caption.name));
        if (action == nullptr) {
            continue;
        }
        action->setProperty(run::HelpContexts::kPropertyName, caption.helpContext);
        const std::string name = caption.name;
        const auto run = [this, name, action] { runCommand(name, action->text().toStdString()); };
        if (QMenu* opened = action->menu()) {
            opened->installEventFilter(this);
            connect(opened, &QMenu::aboutToShow, this, run);
        } else {
            connect(action, &QAction::triggered, this, run);
        }
    }
    m_commands.bind("mnuSCHLIESSEN", [this] { mnuSCHLIESSEN_Click(); });
    m_commands.bind("mnuBEENDEN", [this] { mnuBEENDEN_Click(); });
    m_commands.bind("mnuSPEICHERN", [this] { mnuSPEICHERN_Click(); });
}

QAction* frmMAIN::menuAction(const QString& name) const {
    const auto actions = findChildren<QAction*>(name);
    for (QAction* action : actions) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

void frmMAIN::buildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("stbMAIN"));
    bar->setSizeGripEnabled(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    bar->setFont(font);
    const int minimumTwips[] = {800, 400, 20, 400, 20, 400, 400};
    // The panels sit edge to edge in one row, as the panels of one status bar: a panel's right end is the
    // next one's left end.
    auto* row = new QWidget(bar);
    row->setObjectName(QStringLiteral("stbMAIN_panels"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& panel : RunTexts::panels()) {
        const bool button = panel.index >= 8;
        const int width = button ? twipsToPx(1300) : twipsToPx(minimumTwips[panel.index - 1]);
        auto* widget = new StatusPanel(panel.index, button, width, row);
        widget->setFont(font);
        widget->setText(qs(panel.german));
        widget->setToolTip(qs(panel.germanTip));
        // Panel 7 takes the remaining width; the buttons sit right of it.
        layout->addWidget(widget, panel.index == 7 ? 1 : 0);
        widget->setVisible(!button);
        connect(widget, &StatusPanel::clicked, this, [this](int index) { stbMAIN_PanelClick(index); });
        connect(widget, &StatusPanel::pressed, this, [this](int x) { stbMAIN_MouseDown(x); });
        m_panels.push_back(widget);
    }
    bar->addWidget(row, 1);
}

void frmMAIN::stbMAIN_MouseDown(int x) {
    for (int index = kFirstButtonPanel; index <= kLastButtonPanel; ++index) {
        StatusPanel* panel = stbMAIN(index);
        if (panel->x() <= x && x <= panel->x() + panel->width()) {
            panel->setInset(true);
        }
    }
    m_run.clock().sleepMs(kPressedPauseMs);
}

StatusPanel* frmMAIN::stbMAIN(int index) const {
    if (index < 1 || index > static_cast<int>(m_panels.size())) {
        return nullptr;
    }
    return m_panels[static_cast<std::size_t>(index - 1)];
}

void frmMAIN::setEnglishCaptions() {
    setWindowTitle(qs(RunTexts::windowCaption()));
    for (const auto& caption : RunTexts::menus()) {
        if (QAction* action = menuAction(QString::fromLatin1(caption.name))) {
            action->setText(qs(caption.english));
        }
    }
    for (const auto& panel : RunTexts::panels()) {
        if (panel.index >= 8) {
            stbMAIN(panel.index)->setText(qs(panel.english));
            stbMAIN(panel.index)->setToolTip(qs(panel.englishTip));
        }
    }
}

bool frmMAIN::MDIForm_Load() {
    // 1. The system warning beep: this platform has no global beep switch; nothing to do.
    // 2. and 3. Language and decimal sign of the user's locale.
    m_run.readLocale();
    // 4. English captions.
    if (m_run.SPRACHE() == RunTexts::kEnglish) {
        setEnglishCaptions();
    }
    // 5. DATEISYSTEM is the file system of the run's services.
    // 6. to 13. The run's own steps; the run object fills the panels through RunStatusView.
    m_startingUp = true;
    const bool started = m_run.startUp();
    m_startingUp = false;
    if (!started) {
        if (m_run.heldByAnotherRun()) {
            // Best effort: the desktop may keep the other window where it is.
            (void)qtplatform::FrontRequests::send(m_run.runLockPath());
        }
        return false;
    }
    connect(new qtplatform::FrontRequests(m_run.runLockPath(), this), &qtplatform::FrontRequests::requested,
            this, &frmMAIN::comeToFront);
    // 14. The window, then the start screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Without a window manager to maximise it, the window still fills the screen.
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    loadStartScreen();
    QApplication::processEvents();
    showStartScreen();
    m_loaded = true;
    if (m_requestedEnd >= 0) {
        QTimer::singleShot(0, this, [this] { settleRequestedEnd(); });
    }
    return true;
}

void frmMAIN::showProject() {
    const QString path = qs(m_run.PROJEKTSPFAD());
    const QChar separator = QChar::fromLatin1(m_run.DATEISYSTEM().separator());
    stbMAIN(1)->setText(PanelPath::shorten(path, separator) + separator);
    stbMAIN(1)->setToolTip(path);
    stbMAIN(2)->setText(qs(m_run.PROJEKT()));
    stbMAIN(2)->setToolTip(qs(m_run.BEARBEITER()));
    stbMAIN(4)->setText(qs(RunTexts::programTitle()));
    stbMAIN(4)->setToolTip(qs(RunTexts::productTitle()));
}

void frmMAIN::showDataSets(const std::string& text, const std::string& tip) {
    stbMAIN(6)->setText(qs(text));
    stbMAIN(6)->setToolTip(qs(tip));
}

void frmMAIN::loadStartScreen() {
    if (m_startScreen != nullptr || !m_startScreenFactory) {
        return;
    }
    m_startScreen = m_startScreenFactory();
    if (m_startScreen == nullptr) {
        return;
    }
    m_startScreenWindow = openChild(m_startScreen);
    m_startScreenWindow->setObjectName(m_startScreen->objectName() + QStringLiteral("_window"));
    // The start screen fills the main window and stays for the whole run: no frame, no close button.
    m_startScreenWindow->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    m_startScreenWindow->setSystemMenu(nullptr);
}

void frmMAIN::showStartScreen() {
    if (m_startScreenWindow == nullptr || m_unloaded) {
        return;
    }
    // Un-maximised, it comes back at its normal geometry: that fills the area too. (A maximised window that
    // is given a geometry is no longer maximised.)
    if (!m_startScreenWindow->isMaximized()) {
        m_startScreenWindow->setGeometry(m_mdiArea->viewport()->rect());
        m_startScreenWindow->showMaximized();
    }
    m_mdiArea->setActiveSubWindow(m_startScreenWindow);
}

void frmMAIN::keepStartScreenFilling() {
    if (m_startScreenWindow == nullptr || m_unloaded) {
        return;
    }
    for (const QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (window != m_startScreenWindow && window->isVisible()) {
            return;
        }
    }
    if (!m_startScreenWindow->isMaximized() ||
        m_startScreenWindow->geometry() != m_mdiArea->viewport()->rect()) {
        showStartScreen();
    }
}

QWidget* frmMAIN::activeChild() const {
    // The current child window, also while the main window itself is not the active window.
    const QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    return current != nullptr ? current->widget() : nullptr;
}

QSize frmMAIN::innerSize() const {
    return m_mdiArea->size();
}

QMdiSubWindow* frmMAIN::openChild(QWidget* child) {
    QMdiSubWindow* window = m_mdiArea->addSubWindow(child);
    window->setWindowTitle(child->windowTitle());
    return window;
}

void frmMAIN::mnuSCHLIESSEN_Click() {
    closeByProgram(true);
}

void frmMAIN::mnuBEENDEN_Click() {
    closeByProgram(false);
}

void frmMAIN::closeByProgram(bool toFrame) {
    m_run.ZUMRAHMEN(toFrame);
    m_closeReason = kCloseByProgram;
    close();
    m_closeReason = kCloseByUser;
}

bool frmMAIN::mnuSPEICHERN_Click() {
    const std::string title = mnuSPEICHERN->text().toStdString();
    try {
        m_commands.trigger(CommandTable::kBeforeSave);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto saved = m_run.saveWorkingCopy();
        QApplication::restoreOverrideCursor();
        if (!saved) {
            m_run.errorBox(saved.error(), title);
            return false;
        }
        // False: the user kept what someone else saved into the project database; the run stays unsaved.
        return saved.value();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        m_run.errorBox(unexpectedError(e), title);
        return false;
    }
}

void frmMAIN::runCommand(const std::string& name, const std::string& title) {
    const CommandScope running(m_runningCommands);
    try {
        m_commands.trigger(name);
    } catch (const std::exception& e) {
        m_run.errorBox(unexpectedError(e), title);
    }
}

void frmMAIN::mnuHILFE_Click() {
    runCommand("mnuHILFE", mnuHILFE->text().toStdString());
}

bool frmMAIN::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
        return QMainWindow::eventFilter(watched, event);
    }
    const QAction* item = menu->activeAction() != nullptr ? menu->activeAction() : menu->menuAction();
    const int context = item->property(run::HelpContexts::kPropertyName).toInt();
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    // Help runs once the menus are gone, as it would from the Help item.
    QTimer::singleShot(0, this, [this, context] {
        m_menuHelpContext = context;
        mnuHILFE_Click();
        m_menuHelpContext = -1;
    });
    return true;
}

void frmMAIN::stbMAIN_PanelClick(int panel) {
    const CommandScope running(m_runningCommands);
    StatusPanel* clicked = stbMAIN(panel);
    const std::string title = clicked != nullptr ? clicked->text().toStdString() : RunTexts::programTitle();
    try {
        m_commands.trigger(CommandTable::panelCommand(panel));
    } catch (const vb::Error& error) {
        if (error.number != kInvalidPropertyValue && error.number != kCancelChosen) {
            m_run.errorBox(error, title);
        }
    } catch (const std::exception& e) {
        m_run.errorBox(unexpectedError(e), title);
    }
    // The end steps, after every action and every early end.
    if (panel >= kFirstButtonPanel && panel <= kLastButtonPanel) {
        clicked->setInset(false);
    }
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

bool frmMAIN::endRequested() const {
    return !m_unloaded && (m_requestedEnd >= 0 || (m_endSignalled && m_endSignalled()));
}

void frmMAIN::comeToFront() {
    if (isMinimized()) {
        showMaximized();
    }
    raise();
    activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
}

void frmMAIN::endFromOutside(int reason) {
    if (m_unloaded) {
        return;
    }
    m_requestedEnd = reason;
    // During the start-up the end waits for the window, or for the start-up to stop: its own steps stay
    // whole, but a message or question it has open is closed, and it stops after it.
    if (m_loaded || m_startingUp) {
        settleRequestedEnd();
    }
}

void frmMAIN::settleRequestedEnd() {
    if (m_unloaded || m_requestedEnd < 0 || (!m_loaded && !m_startingUp)) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (m_startingUp || m_runningCommands > 0 || modal != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        // Nobody is there to answer: every dialog is rejected, every menu closed, and the command (or the
        // start-up) returns.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else if (modal != nullptr) {
            modal->close();
        }
        QTimer::singleShot(kEndRetryMs, this, [this] { settleRequestedEnd(); });
        return;
    }
    m_closeReason = m_requestedEnd;
    close();
    m_closeReason = kCloseByUser;
}

void frmMAIN::unloadIfStillLoaded(int reason) {
    // A run that ended during its start-up has handed PROG back already.
    if (m_unloaded || !m_loaded) {
        return;
    }
    try {
        if (!MDIForm_QueryUnload(reason)) {
            MDIForm_Unload(reason);
        }
    } catch (const std::exception& e) {
        m_run.errorBox(unexpectedError(e), RunTexts::programTitle());
    }
}

void frmMAIN::finish() {
    m_commands.trigger(CommandTable::kEnd);
}

void frmMAIN::closeEvent(QCloseEvent* event) {
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The session manager closes the windows when the desktop session ends.
    const int reason = qApp->isSavingSession() ? kCloseBySession : m_closeReason;
    bool cancel = false;
    try {
        cancel = MDIForm_QueryUnload(reason);
    } catch (const std::exception& e) {
        cancel = !m_run.errorBox(unexpectedError(e), RunTexts::programTitle());
    }
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    try {
        MDIForm_Unload(reason);
    } catch (const std::exception& e) {
        m_run.errorBox(unexpectedError(e), RunTexts::programTitle());
        finish();
    }
}

bool frmMAIN::MDIForm_QueryUnload(int reason) {
    return m_run.queryUnload(reason, [this] { return mnuSPEICHERN_Click(); });
}

void frmMAIN::MDIForm_Unload(int reason) {
    (void)reason;
    m_unloaded = true;
    // 1. Every window of the program, the start screen last: the windows over it close while they have
    // the focus, not after it moved into them from the start screen.
    const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->close();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible()) {
            widget->close();
        }
    }
    m_startScreen = nullptr;
    m_startScreenWindow = nullptr;
    // 2. to 5. PROG, the connections and the working copy. The run ends in every case: a process without
    // its window must not stay behind.
    m_run.unload();
    finish();
}

} // namespace runctx
