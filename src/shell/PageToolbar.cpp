#include "shell/PageToolbar.h"

#include "run/ProgramRun.h"
#include "runctx/CommandTable.h"
#include "runctx/StatusPanel.h"
#include "runctx/WindowHost.h"
#include "shell/PicturesDocumentCommand.h"
#include "shell/PrintCommand.h"
#include "shell/ReportPages.h"
#include "shell/ScreenCopyCommand.h"
#include "shell/frmANZEIGEN.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

namespace {

constexpr int kChooserPanel = 10;
constexpr int kPrintPanel = 11;
constexpr int kCopyPanel = 12;
constexpr int kDocumentPanel = 13;
constexpr int kNothingPanel = 14;
constexpr int kClosePanel = 15;
constexpr int kFirstPagePanel = 10;
constexpr int kLastPagePanel = 15;

// The panel's text: the title of its error boxes.
std::string panelTitle(runctx::WindowHost& host, int panel) {
    const runctx::StatusPanel* p = host.stbMAIN(panel);
    return p != nullptr ? p->text().toStdString() : std::string();
}

} // namespace

void PageToolbar::bind(runctx::WindowHost& host) {
    auto& commands = host.commands();
    commands.bind(runctx::CommandTable::panelCommand(kChooserPanel), [&host] { showChooser(host); });
    commands.bind(runctx::CommandTable::panelCommand(kPrintPanel),
                  [&host] { PrintCommand::run(host, panelTitle(host, kPrintPanel)); });
    commands.bind(runctx::CommandTable::panelCommand(kCopyPanel),
                  [&host] { ScreenCopyCommand::run(host, panelTitle(host, kCopyPanel)); });
    commands.bind(runctx::CommandTable::panelCommand(kDocumentPanel),
                  [&host] { PicturesDocumentCommand::run(host, panelTitle(host, kDocumentPanel)); });
    // Panel 14 has no action: only the toolbar's end steps run.
    commands.bind(runctx::CommandTable::panelCommand(kNothingPanel), [] {});
    commands.bind(runctx::CommandTable::panelCommand(kClosePanel), [&host] { closePages(host); });
}

void PageToolbar::showChooser(runctx::WindowHost& host) {
    // The chooser numbers the pages as their headers do, from the input drawing page's 1 on.
    if (auto loaded = ReportPages::completeInputDrawing(host);
        !loaded && !host.run().errorBox(loaded.error(), panelTitle(host, kChooserPanel))) {
        return;
    }
    // One chooser at a time: an open one gives way to the new one, which lists the pages loaded now.
    if (QWidget* open = host.dialogOwner()->findChild<frmANZEIGEN*>(QStringLiteral("frmANZEIGEN"),
                                                                    Qt::FindDirectChildrenOnly)) {
        open->close();
    }
    const ReportPages report(host);
    std::vector<frmANZEIGEN::Page> pages;
    for (const ReportPages::Page& page : report.pages()) {
        pages.push_back({page.window, page.number});
    }
    auto* chooser = new frmANZEIGEN(pages, report.count(), report.numberOf(host.activeChild()),
                                    host.run().SPRACHE(), host.dialogOwner());
    chooser->show();
}

void PageToolbar::closePages(runctx::WindowHost& host) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QWidget* startScreen = host.startScreen();
    for (QMdiSubWindow* window : host.mdiArea()->subWindowList()) {
        if (window->widget() != startScreen) {
            window->close();
        }
    }
    for (int panel = kFirstPagePanel; panel <= kLastPagePanel; ++panel) {
        host.stbMAIN(panel)->setVisible(false);
    }
    for (const char* menu : {"mnuDATEI", "mnuEXTRAS"}) {
        if (QAction* action = host.menuAction(QString::fromLatin1(menu))) {
            action->setEnabled(true);
        }
    }
}

} // namespace shell
