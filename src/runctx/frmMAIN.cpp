#include "runctx/frmMAIN.h"

#include "data/Database.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/SystemInfo.h"
#include "runctx/PanelPath.h"
#include "runctx/RunTexts.h"
#include "runctx/WorkingCopyMarker.h"
#include "shell/mdiAUTOSTART.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <exception>

namespace runctx {

namespace {

constexpr const char* kSettingsApplication = "TELMARO";
constexpr const char* kSettingsSection = "Extras";
constexpr const char* kSettingsKey = "Datenbankpfad";
constexpr const char* kArchiveFile = "ARCHIV.mdb";
constexpr const char* kPresetsFile = "VORGABE.mdb";
// The frame program's file in the parent folder of the program folder.
constexpr const char* kFrameProgram = "TELMARO";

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

frmMAIN::frmMAIN(RunServices services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(qs(RunTexts::windowCaption()));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_mdiArea);
    buildMenus();
    buildStatusBar();
    resize(1024, 740);
}

frmMAIN::~frmMAIN() = default;

std::string frmMAIN::sep() const {
    return std::string(1, m_services.fileSystem.separator());
}

void frmMAIN::buildMenus() {
    auto* bar = menuBar();
    auto item = [this](QMenu* menu, QAction*& action, const char* name) {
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

    // The run's own File commands; every other command is connected by the shell.
    connect(mnuSCHLIESSEN, &QAction::triggered, this, [this] { mnuSCHLIESSEN_Click(); });
    connect(mnuBEENDEN, &QAction::triggered, this, [this] { mnuBEENDEN_Click(); });
    connect(mnuSPEICHERN, &QAction::triggered, this, [this] { mnuSPEICHERN_Click(); });
    connect(mnuHILFE, &QAction::triggered, this, [this] { mnuHILFE_Click(); });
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
    for (const auto& panel : RunTexts::panels()) {
        const bool button = panel.index >= 8;
        const int width = button ? twipsToPx(1300) : twipsToPx(minimumTwips[panel.index - 1]);
        auto* widget = new StatusPanel(panel.index, button, width, bar);
        widget->setFont(font);
        widget->setText(qs(panel.german));
        widget->setToolTip(qs(panel.germanTip));
        // Panel 7 takes the remaining width; the buttons sit right of it.
        bar->addWidget(widget, panel.index == 7 ? 1 : 0);
        widget->setVisible(!button);
        connect(widget, &StatusPanel::clicked, this, [this](int index) { stbMAIN_PanelClick(index); });
        m_panels.push_back(widget);
    }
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

std::string frmMAIN::BENUTZER() const {
    try {
        const auto name = m_services.systemInfo.userName();
        if (!name || name->empty()) {
            return "UNBEK.";
        }
        return QString::fromStdString(*name).toUpper().toStdString();
    } catch (const std::exception&) {
        return "UNBEK.";
    }
}

std::string frmMAIN::DATENBANKPFAD() const {
    return m_services.settings.value(kSettingsApplication, kSettingsSection, kSettingsKey).value_or("");
}

void frmMAIN::DATENBANKPFAD(const std::string& folder) {
    m_services.settings.setValue(kSettingsApplication, kSettingsSection, kSettingsKey, folder);
}

std::string frmMAIN::XMDBPFAD() const {
    auto& fs = m_services.fileSystem;
    auto folder = [&fs](const std::string& path) {
        if (!fs.folderExists(path)) {
            fs.createFolder(path);
        }
        return path;
    };
    const std::string users = folder(fs.parentFolder(m_services.programFolder) + sep() + "BENUTZER");
    return folder(users + sep() + BENUTZER()) + sep() + RunTexts::programTitle() + ".mdb";
}

std::string frmMAIN::PROJEKTDATENBANK() const {
    return m_PROJEKTSPFAD + sep() + m_PROJEKT + sep() + RunTexts::programTitle() + ".mdb";
}

std::string frmMAIN::templatePath() const {
    return m_services.programFolder + sep() + RunTexts::programTitle() + ".mdb";
}

std::string frmMAIN::frameProgramPath() const {
    return m_services.fileSystem.parentFolder(m_services.programFolder) + sep() + kFrameProgram;
}

void frmMAIN::startupMessage(const std::string& text) {
    m_services.dialogs.messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                  RunTexts::programTitle());
}

bool frmMAIN::MDIForm_Load() {
    const std::string title = RunTexts::programTitle();
    // 1. The system warning beep: this platform has no global beep switch; nothing to do.
    // 2. and 3. Language and decimal sign of the user's locale.
    m_SPRACHE = RunTexts::spracheFor(m_services.systemInfo.localeLanguage());
    m_DEZIMALPUNKT = m_services.systemInfo.decimalSign();
    // 4. English captions.
    if (m_SPRACHE == RunTexts::kEnglish) {
        setEnglishCaptions();
    }
    // 5. DATEISYSTEM is the file system of the run's services.
    // 6. The shared databases. Without them nothing below can work: either answer of the error box ends.
    const std::string folder = DATENBANKPFAD();
    auto archive = data::Database::open(folder + sep() + kArchiveFile);
    if (!archive) {
        platform::errorBox(m_services.dialogs, archive.error(), title);
        return endStartup(false);
    }
    m_cnnARCHIV = *archive;
    auto presets = data::Database::open(folder + sep() + kPresetsFile);
    if (!presets) {
        platform::errorBox(m_services.dialogs, presets.error(), title);
        return endStartup(false);
    }
    m_cnnX_V = *presets;

    // 7. The user's ADMIN row. The user name is bound as a parameter, never pasted into the SQL.
    auto rows =
        m_cnnARCHIV->query("SELECT [PROJEKTSPFAD],[PROJEKT],[BEARBEITER] FROM [ADMIN] WHERE [BENUTZER]=?",
                           {data::Value(BENUTZER())});
    if (!rows) {
        platform::errorBox(m_services.dialogs, rows.error(), title);
        return endStartup(false);
    }
    if (rows.value().empty()) {
        startupMessage(RunTexts::noAdminRow(m_SPRACHE));
        return endStartup(false);
    }
    bool progWritten = false;
    if (auto written = writeProg(title); !written) {
        if (!platform::errorBox(m_services.dialogs, written.error(), title)) {
            return endStartup(false);
        }
    } else {
        progWritten = true;
    }
    const auto& row = rows.value().front();
    m_PROJEKTSPFAD = row[0].asText();
    m_PROJEKT = row[1].asText();
    m_BEARBEITER = row[2].asText();

    // 8. The project folder.
    if (!m_services.fileSystem.folderExists(m_PROJEKTSPFAD + sep() + m_PROJEKT)) {
        startupMessage(RunTexts::projectFolderMissing(m_SPRACHE, m_PROJEKT));
        return endStartup(progWritten);
    }
    // 9. The empty template beside the program.
    if (!m_services.fileSystem.fileExists(templatePath())) {
        startupMessage(RunTexts::templateMissing(m_SPRACHE));
        return endStartup(progWritten);
    }
    // 10. Panels 1, 2 and 4.
    fillStatusPanels();

    // 11. The working copy. Its path names only the user, so a note beside it names the project database it
    // was made from: a copy left by a run on another project is set aside rather than offered for this one.
    const std::string workingCopy = XMDBPFAD();
    const std::string marker = WorkingCopyMarker::pathFor(workingCopy);
    auto& fs = m_services.fileSystem;
    bool copy = true;
    bool noteNamesThisProject = false;
    if (fs.fileExists(workingCopy)) {
        // A journal the interrupted run left beside the copy is settled into it before the copy is moved
        // or replaced (it would otherwise be played back into whatever file next takes the copy's name).
        settleLeftOverCopy(workingCopy);
        const auto note = WorkingCopyMarker::read(marker, fs);
        const bool otherProject =
            note.state == WorkingCopyMarker::State::Unreadable ||
            (note.state == WorkingCopyMarker::State::Names &&
             !WorkingCopyMarker::sameDatabase(note.projectDatabase, PROJEKTDATENBANK()));
        if (otherProject) {
            if (auto setAside = setAsideWorkingCopy(workingCopy, note); !setAside) {
                // Replacing the copy now would lose the other project's data: both answers end.
                platform::errorBox(m_services.dialogs, setAside.error(), title);
                return endStartup(progWritten);
            }
        } else {
            const auto answer = m_services.dialogs.messageBox(RunTexts::workingCopyFound(m_SPRACHE),
                                                              platform::MsgButtons::YesNo,
                                                              platform::MsgIcon::Question, title);
            copy = answer != platform::MsgResult::Yes;
            noteNamesThisProject = note.state == WorkingCopyMarker::State::Names;
        }
    }
    // The note is put in place before the copy, so that a copy never stands beside a note naming another
    // project; a kept copy from a run without notes now belongs to this project.
    if (copy || !noteNamesThisProject) {
        if (!WorkingCopyMarker::write(marker, PROJEKTDATENBANK(), fs)) {
            if (!platform::errorBox(m_services.dialogs,
                                    vb::Error{75, "Fehler beim Zugriff auf Pfad/Datei: " + marker}, title)) {
                return endStartup(progWritten);
            }
        }
    }
    if (copy) {
        auto source = data::Database::open(PROJEKTDATENBANK());
        vb::Status copied;
        if (!source) {
            copied = source.error();
        } else {
            copied = copyDatabase(**source, workingCopy);
        }
        if (!copied) {
            platform::errorBox(m_services.dialogs, copied.error(), title);
            return endStartup(progWritten);
        }
        m_GEAENDERT = false;
    } else {
        // A kept working copy holds the interrupted run's changes, which are not in the project database:
        // they count as unsaved, so that the exit offers to save them.
        m_GEAENDERT = true;
    }

    // 12. The main connection on the working copy.
    auto main = data::Database::open(workingCopy);
    if (!main) {
        platform::errorBox(m_services.dialogs, main.error(), title);
        return endStartup(progWritten);
    }
    m_cnnX = *main;

    // 13. Panel 6.
    if (auto shown = DATENSATZPANEL(); !shown) {
        if (!platform::errorBox(m_services.dialogs, shown.error(), title)) {
            m_cnnX.reset();
            return endStartup(progWritten);
        }
    }

    // 14. The window, then the start screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Without a window manager to maximise it, the window still fills the screen.
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    loadStartScreen();
    QApplication::processEvents();
    m_autostartWindow->showMaximized();
    return true;
}

void frmMAIN::settleLeftOverCopy(const std::string& workingCopy) {
    // Opening the database rolls back a transaction the interrupted run left unfinished; a file that is no
    // database is left as it is.
    (void)data::Database::open(workingCopy);
}

vb::Status frmMAIN::setAsideWorkingCopy(const std::string& workingCopy, const WorkingCopyMarker::Read& note) {
    auto& fs = m_services.fileSystem;
    const std::string project = note.state == WorkingCopyMarker::State::Names
                                    ? WorkingCopyMarker::projectOf(note.projectDatabase)
                                    : std::string();
    const std::string kept =
        WorkingCopyMarker::setAsideName(workingCopy, project.empty() ? "UNBEK" : project, fs);
    if (kept.empty() || !fs.moveFile(workingCopy, kept)) {
        return vb::Error{75, "Fehler beim Zugriff auf Pfad/Datei: " + workingCopy};
    }
    // The note went with the copy's project; the fresh copy gets its own.
    fs.deleteFile(WorkingCopyMarker::pathFor(workingCopy));
    m_services.dialogs.messageBox(
        RunTexts::workingCopySetAside(m_SPRACHE, project.empty() ? "UNBEK." : project, kept),
        platform::MsgButtons::Ok, platform::MsgIcon::Information, RunTexts::programTitle());
    return {};
}

bool frmMAIN::endStartup(bool progWritten) {
    // A run that stops here hands the user back to the frame program.
    if (progWritten) {
        // Best effort: the start-up has already shown why it stops.
        (void)writeProg(RunTexts::frameProgramTitle());
    }
    m_cnnX.reset();
    m_cnnX_V.reset();
    m_cnnARCHIV.reset();
    return false;
}

void frmMAIN::fillStatusPanels() {
    const QString path = qs(m_PROJEKTSPFAD);
    stbMAIN(1)->setText(PanelPath::shorten(path, QChar::fromLatin1(m_services.fileSystem.separator())) +
                        QChar::fromLatin1(m_services.fileSystem.separator()));
    stbMAIN(1)->setToolTip(path);
    stbMAIN(2)->setText(qs(m_PROJEKT));
    stbMAIN(2)->setToolTip(qs(m_BEARBEITER));
    stbMAIN(4)->setText(qs(RunTexts::programTitle()));
    stbMAIN(4)->setToolTip(qs(RunTexts::productTitle()));
}

void frmMAIN::loadStartScreen() {
    if (m_autostart != nullptr) {
        return;
    }
    m_autostart = new shell::mdiAUTOSTART;
    m_autostartWindow = m_mdiArea->addSubWindow(m_autostart);
    m_autostartWindow->setObjectName(QStringLiteral("mdiAUTOSTART_window"));
    m_autostartWindow->setWindowTitle(m_autostart->windowTitle());
}

vb::Status frmMAIN::DATENSATZPANEL() {
    if (!m_cnnX) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    auto result = m_cnnX->query("SELECT [KEN],[KOM] FROM [E1] WHERE [AKT]<>0 ORDER BY [KEN]");
    if (!result) {
        return result.error();
    }
    const auto& rows = result.value();
    QString text;
    QString tip;
    if (rows.empty()) {
        text = QStringLiteral("-");
    } else if (rows.size() == 1) {
        text = qs(rows.front()[0].asText());
        tip = qs(rows.front()[1].asText());
    } else {
        text = qs(rows.front()[0].asText()) + QStringLiteral(",...");
        QStringList names;
        for (const auto& row : rows) {
            names << qs(row[0].asText());
        }
        tip = names.join(QStringLiteral(", "));
    }
    stbMAIN(6)->setText(text);
    stbMAIN(6)->setToolTip(tip);
    return {};
}

vb::Status frmMAIN::writeProg(const std::string& value) {
    if (!m_cnnARCHIV) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    return m_cnnARCHIV->execute("UPDATE [ADMIN] SET [PROG]=? WHERE [BENUTZER]=?",
                                {data::Value(value), data::Value(BENUTZER())});
}

vb::Status frmMAIN::copyDatabase(data::Database& source, const std::string& target) {
    // SQLite's backup API copies a consistent image even of a database in use; it goes into a temporary
    // file beside the target, which a rename then puts in place, so the target is never half-written.
    const std::string temporary = target + ".part";
    if (auto done = source.backupTo(temporary); !done) {
        m_services.fileSystem.deleteFile(temporary);
        return done.error();
    }
    if (!m_services.fileSystem.moveFile(temporary, target)) {
        m_services.fileSystem.deleteFile(temporary);
        return vb::Error{75, "Fehler beim Zugriff auf Pfad/Datei: " + target};
    }
    return {};
}

void frmMAIN::mnuSCHLIESSEN_Click() {
    closeByProgram(true);
}

void frmMAIN::mnuBEENDEN_Click() {
    closeByProgram(false);
}

void frmMAIN::closeByProgram(bool toFrame) {
    m_ZUMRAHMEN = toFrame;
    m_closeReason = kCloseByProgram;
    close();
    m_closeReason = kCloseByUser;
}

bool frmMAIN::mnuSPEICHERN_Click() {
    const std::string title = mnuSPEICHERN->text().toStdString();
    try {
        if (m_beforeSave) {
            m_beforeSave();
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        vb::Status copied;
        if (!m_cnnX) {
            copied = vb::runtimeError(vb::kObjectNotSet);
        } else {
            copied = copyDatabase(*m_cnnX, PROJEKTDATENBANK());
        }
        QApplication::restoreOverrideCursor();
        if (!copied) {
            // The run still counts as unsaved.
            platform::errorBox(m_services.dialogs, copied.error(), title);
            return false;
        }
        m_GEAENDERT = false;
        return true;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        platform::errorBox(m_services.dialogs, unexpectedError(e), title);
        return false;
    }
}

void frmMAIN::mnuHILFE_Click() {
    if (!m_help) {
        return;
    }
    try {
        m_help();
    } catch (const std::exception& e) {
        platform::errorBox(m_services.dialogs, unexpectedError(e), mnuHILFE->text().toStdString());
    }
}

void frmMAIN::stbMAIN_PanelClick(int panel) {
    if (!m_panelClick) {
        return;
    }
    try {
        m_panelClick(panel);
    } catch (const std::exception& e) {
        const StatusPanel* clicked = stbMAIN(panel);
        platform::errorBox(m_services.dialogs, unexpectedError(e),
                           clicked != nullptr ? clicked->text().toStdString() : RunTexts::programTitle());
    }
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
        cancel = !platform::errorBox(m_services.dialogs, unexpectedError(e), RunTexts::programTitle());
    }
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    try {
        MDIForm_Unload(reason);
    } catch (const std::exception& e) {
        platform::errorBox(m_services.dialogs, unexpectedError(e), RunTexts::programTitle());
        if (m_onEnd) {
            m_onEnd();
        }
    }
}

bool frmMAIN::MDIForm_QueryUnload(int reason) {
    m_discardChanges = false;
    if ((reason == kCloseByUser || reason == kCloseByProgram) && m_GEAENDERT) {
        const auto answer = m_services.dialogs.messageBox(
            RunTexts::saveQuestion(m_SPRACHE, m_PROJEKT), platform::MsgButtons::YesNoCancel,
            platform::MsgIcon::Question, mnuBEENDEN->text().toStdString());
        if (answer == platform::MsgResult::Cancel) {
            return true;
        }
        if (answer == platform::MsgResult::Yes) {
            // A failed Save keeps the window open with its changes; the unload would delete them.
            if (!mnuSPEICHERN_Click()) {
                return true;
            }
        } else {
            m_discardChanges = true;
        }
    }
    if (reason == kCloseByUser || m_ZUMRAHMEN) {
        const std::string frame = frameProgramPath();
        if (m_services.fileSystem.fileExists(frame)) {
            m_services.frameLauncher.start(frame);
        }
    }
    return false;
}

void frmMAIN::MDIForm_Unload(int reason) {
    (void)reason;
    m_unloaded = true;
    const std::string title = RunTexts::programTitle();
    auto finish = [this] {
        if (m_onEnd) {
            m_onEnd();
        }
    };
    // 1. Every window of the program.
    m_mdiArea->closeAllSubWindows();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible()) {
            widget->close();
        }
    }
    m_autostart = nullptr;
    m_autostartWindow = nullptr;
    // 2. The user goes back to the frame program. After Cancel the remaining steps are skipped, but the run
    // still ends: a process without its window must not stay behind.
    if (auto written = writeProg(RunTexts::frameProgramTitle()); !written) {
        if (!platform::errorBox(m_services.dialogs, written.error(), title)) {
            finish();
            return;
        }
    }
    // 3. and 4. The connections.
    m_cnnARCHIV.reset();
    m_cnnX_V.reset();
    m_cnnX.reset();
    // 5. The working copy. Changes nobody was asked about (the session or the task manager ended the run)
    // stay in it, so that the next start offers them.
    if (!m_GEAENDERT || m_discardChanges) {
        const std::string workingCopy = XMDBPFAD();
        if (m_services.fileSystem.fileExists(workingCopy) && !m_services.fileSystem.deleteFile(workingCopy)) {
            if (!platform::errorBox(m_services.dialogs,
                                    vb::Error{75, "Fehler beim Zugriff auf Pfad/Datei: " + workingCopy},
                                    title)) {
                finish();
                return;
            }
        } else {
            // The note goes with its copy; one left without a copy is harmless (the next start writes anew).
            const std::string marker = WorkingCopyMarker::pathFor(workingCopy);
            if (m_services.fileSystem.fileExists(marker)) {
                m_services.fileSystem.deleteFile(marker);
            }
        }
    }
    finish();
}

} // namespace runctx
