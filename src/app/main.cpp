// The program: wires the real platform services to the main window and runs the event loop.
#include "input/InputWindowRegistration.h"
#include "pages/PageRegistration.h"
#include "pages/PageSnapshots.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/StderrDialogs.h"
#include "qtplatform/QtClipboard.h"
#include "qtplatform/QtDesktop.h"
#include "qtplatform/QtDialogs.h"
#include "qtplatform/QtSettings.h"
#include "qtplatform/QtSystemInfo.h"
#include "qtplatform/UnixSignalNotifier.h"
#include "runctx/DetachedFrameLauncher.h"
#include "runctx/frmMAIN.h"
#include "shell/ShellRegistration.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELK"));
    // The desktop matches the windows to the installed menu entry (velk.desktop) and its icon; without an
    // installed icon theme entry the windows keep the platform's default icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("velk"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velk")));
    // The run speaks English only in an English locale and German otherwise; the standard buttons of the
    // message boxes ("Ja", "Nein", "Abbrechen") follow the same rule.
    QTranslator standardTexts;
    if (QLocale::system().language() != QLocale::English &&
        standardTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&standardTexts);
    }

    // Development and test seam, not configuration of the program: VELK_SETTINGS_DIR puts the settings file
    // (TELMARO/TELMARO.ini) into another folder, so that the frame stand-in, the demo set-up and the smoke
    // test leave the user's own settings alone.
    const char* settingsFolder = std::getenv("VELK_SETTINGS_DIR");
    auto settings = settingsFolder != nullptr && *settingsFolder != '\0'
                        ? std::make_unique<qtplatform::QtSettings>(std::string(settingsFolder))
                        : std::make_unique<qtplatform::QtSettings>();
    qtplatform::QtDialogs windowDialogs;
    // Test seam, like those below: VELK_MESSAGES_TO_STDERR writes every message to standard error and answers
    // it as the tools without windows do (OK), so that a test of two real programs can read what the second
    // one says and see it end by itself.
    platform::StderrDialogs stderrDialogs;
    const char* messagesToStderr = std::getenv("VELK_MESSAGES_TO_STDERR");
    platform::Dialogs& dialogs = messagesToStderr != nullptr && *messagesToStderr != '\0'
                                     ? static_cast<platform::Dialogs&>(stderrDialogs)
                                     : windowDialogs;
    qtplatform::QtSystemInfo systemInfo;
    platform::StdFileSystem fileSystem;
    runctx::DetachedFrameLauncher frameLauncher;
    platform::SystemClock clock;
    qtplatform::QtDesktop desktop;
    qtplatform::QtClipboard clipboard;

    // The working copies go into the user's data folder when the program's parent folder is read-only.
    const std::string userData =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    runctx::frmMAIN window({dialogs, *settings, systemInfo, fileSystem, frameLauncher,
                            QApplication::applicationDirPath().toStdString(), userData, &clock, &desktop,
                            &clipboard});
    windowDialogs.setParentWidget(&window);
    shell::registerShell(window);
    pages::registerPages(window);
    input::registerInput(window);
    window.commands().bind(runctx::CommandTable::kEnd, [] { QCoreApplication::exit(0); });
    // An end by the system or the desktop is an orderly end: the same unload as Quit, unsaved changes kept
    // in the working copy for the next start's question, the user handed back to the frame program.
    qtplatform::UnixSignalNotifier endSignals({SIGTERM, SIGHUP});
    QObject::connect(&endSignals, &qtplatform::UnixSignalNotifier::received, &window,
                     [&window] { window.endFromOutside(runctx::frmMAIN::kCloseByTaskManager); });
    // A calculation keeps the event loop waiting: it learns of the signal at once and stops.
    window.watchEndSignals([&endSignals] { return endSignals.signalArrived(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.endFromOutside(runctx::frmMAIN::kCloseBySession); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window,
                     [&window] { window.unloadIfStillLoaded(runctx::frmMAIN::kCloseBySession); });
    if (!window.MDIForm_Load()) {
        // A start-up stopped by the end asked for from outside ended as it was asked to.
        return window.endRequested() ? 0 : 1;
    }
    // Test seam: VELK_QUIT_AFTER_START quits the run (File, Quit) as soon as its window is up, so that a
    // smoke test can start the real program and see it end by itself.
    const char* quitAfterStart = std::getenv("VELK_QUIT_AFTER_START");
    if (quitAfterStart != nullptr && *quitAfterStart != '\0') {
        QTimer::singleShot(0, &window, [&window] { window.mnuBEENDEN_Click(); });
    }
    // Test seam, like the one above: VELK_CALCULATE_AFTER_START=<file> runs Evaluate, Calculate First on the
    // current data set as soon as the window is up, as the menu would, and creates <file> as the command
    // begins, so that a test can end the program while it calculates (the calculation holds nothing of the
    // working copy a test could watch for).
    const char* calculateAfterStart = std::getenv("VELK_CALCULATE_AFTER_START");
    if (calculateAfterStart != nullptr && *calculateAfterStart != '\0') {
        const std::string marker = calculateAfterStart;
        QTimer::singleShot(0, &window, [&window, marker] {
            Q_EMIT window.mnuAUSWERTEN->aboutToShow();
            std::ofstream{marker};
            window.mnuNEUBERECHNEN->trigger();
        });
    }
    // Test and development seam, like the one above: VELK_SHOW_PAGES=<folder> loads the current data set's
    // pages once the window is up, saves the main window's image with each page shown as <folder>/<form>.png
    // and quits.
    const char* showPages = std::getenv("VELK_SHOW_PAGES");
    if (showPages != nullptr && *showPages != '\0') {
        const std::string folder = showPages;
        QTimer::singleShot(0, &window, [&window, folder] {
            pages::savePageSnapshots(window, folder);
            window.mnuBEENDEN_Click();
        });
    }
    return QApplication::exec();
}
