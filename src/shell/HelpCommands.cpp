#include "shell/HelpCommands.h"

#include "platform/FileSystem.h"
#include "platform/Language.h"
#include "run/HelpContexts.h"
#include "run/ProgramRun.h"
#include "run/RunTexts.h"
#include "runctx/CommandTable.h"
#include "runctx/WindowHost.h"
#include "shell/HelpViewer.h"
#include "shell/frmINFO.h"
#include "shell/mdiAUTOSTART.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace shell {

namespace {

using run::HelpContexts;

// The two documents shipped in the help folder.
const std::string kReadme = std::string(run::RunTexts::programTitle()) + "-ReadMe.html";
const std::string kNotes = std::string(run::RunTexts::programTitle()) + "-Hinweise.html";

std::string helpFolder(const run::ProgramRun& run) {
    return run.programFolder() + run.DATEISYSTEM().separator() + HelpContexts::kFolder;
}

// The folder of the topics in the run's language: the English interface has the English pages.
std::string topicFolder(const run::ProgramRun& run) {
    const std::string folder = helpFolder(run);
    return platform::isEnglish(run.SPRACHE())
               ? folder + run.DATEISYSTEM().separator() + HelpContexts::kEnglishFolder
               : folder;
}

int contextOf(const QWidget* widget) {
    return widget != nullptr ? widget->property(HelpContexts::kPropertyName).toInt() : 0;
}

void enable(runctx::WindowHost& host, const char* item, bool enabled) {
    if (QAction* action = host.menuAction(QString::fromLatin1(item))) {
        action->setEnabled(enabled);
    }
}

} // namespace

void HelpCommands::bind(runctx::WindowHost& host) {
    auto& commands = host.commands();
    commands.bind("mnuFRAGEZEICHEN", [&host] { mnuFRAGEZEICHEN_Click(host); });
    commands.bind("mnuHILFE", [&host] { mnuHILFE_Click(host); });
    commands.bind("mnuREADME", [&host] { mnuREADME_Click(host); });
    commands.bind("mnuHINWEISE", [&host] { mnuHINWEISE_Click(host); });
    commands.bind("mnuINFO", [&host] { mnuINFO_Click(host); });
}

void HelpCommands::mnuFRAGEZEICHEN_Click(runctx::WindowHost& host) {
    const run::ProgramRun& run = host.run();
    const platform::FileSystem& fs = run.DATEISYSTEM();
    enable(host, "mnuHILFE", !fs.findFileNoCase(topicFolder(run), HelpContexts::kIndexPage).empty());
    enable(host, "mnuREADME", !fs.findFileNoCase(helpFolder(run), kReadme).empty());
    enable(host, "mnuHINWEISE", !fs.findFileNoCase(helpFolder(run), kNotes).empty());
}

int HelpCommands::helpContext(runctx::WindowHost& host) {
    if (host.menuHelpContext() >= 0) {
        return host.menuHelpContext();
    }
    QWidget* child = host.activeChild();
    if (child == nullptr) {
        return contextOf(host.dialogOwner());
    }
    QWidget* focused = child->focusWidget();
    return focused != nullptr ? contextOf(focused) : contextOf(child);
}

void HelpCommands::mnuHILFE_Click(runctx::WindowHost& host) {
    openTopic(host, helpContext(host));
}

void HelpCommands::openTopic(runctx::WindowHost& host, int context) {
    const run::ProgramRun& run = host.run();
    const platform::FileSystem& fs = run.DATEISYSTEM();
    const std::string folder = topicFolder(run);
    std::string page = fs.findFileNoCase(folder, HelpContexts::pageName(context));
    if (page.empty()) {
        page = folder + fs.separator() + HelpContexts::kIndexPage;
    }
    show(host, page, "?/Hilfe");
}

void HelpCommands::show(runctx::WindowHost& host, const std::string& path, const std::string& title) {
    run::ProgramRun& run = host.run();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool opened = run.desktop().open(path);
    // Without an application for it on the desktop, the page opens in the program's own window.
    if (!opened && run.DATEISYSTEM().fileExists(path)) {
        HelpViewer::showPage(host.dialogOwner(), path);
        opened = true;
    }
    QApplication::restoreOverrideCursor();
    if (!opened) {
        (void)run.errorBox(run::ProgramRun::pathError(path), title);
    }
}

void HelpCommands::openDocument(runctx::WindowHost& host, const std::string& fileName,
                                const std::string& title) {
    const run::ProgramRun& run = host.run();
    const platform::FileSystem& fs = run.DATEISYSTEM();
    std::string path = fs.findFileNoCase(helpFolder(run), fileName);
    if (path.empty()) {
        path = helpFolder(run) + fs.separator() + fileName;
    }
    show(host, path, title);
}

void HelpCommands::mnuREADME_Click(runctx::WindowHost& host) {
    openDocument(host, kReadme, "?/ReadMe");
}

void HelpCommands::mnuHINWEISE_Click(runctx::WindowHost& host) {
    openDocument(host, kNotes, "?/Hinweise");
}

void HelpCommands::mnuINFO_Click(runctx::WindowHost& host) {
    frmINFO about(host.dialogOwner());
    about.Form_Load(host.run().SPRACHE(), qobject_cast<const mdiAUTOSTART*>(host.startScreen()),
                    host.run().dialogs());
    about.exec();
}

} // namespace shell
