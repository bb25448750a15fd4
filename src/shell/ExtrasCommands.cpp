/*
 * Runs the compaction of the working copy and shows its outcome. The handler is static and needs
 * only the host, so the menu binding and the offer before saving share one path, with the same
 * wait cursor, error box and report.
 */
#include "shell/ExtrasCommands.h"

#include "platform/Dialogs.h"
#include "run/ProgramRun.h"
#include "run/WorkingCopyCompaction.h"
#include "runctx/CommandTable.h"
#include "runctx/WindowHost.h"

#include <QAction>
#include <QApplication>

namespace shell {

void ExtrasCommands::bind(runctx::WindowHost& host) {
    host.commands().bind("mnuKOMPRIMIEREN", [&host] { mnuKOMPRIMIEREN_Click(host); });
}

void ExtrasCommands::mnuKOMPRIMIEREN_Click(runctx::WindowHost& host) {
    const QAction* item = host.menuAction(QStringLiteral("mnuKOMPRIMIEREN"));
    const std::string title = item != nullptr ? item->text().toStdString() : std::string("&Komprimieren");
    run::ProgramRun& run = host.run();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto compacted = run::WorkingCopyCompaction::compact(run);
    // Qt stacks override cursors, so this must match the set above exactly once. It comes before
    // the failure check, so both the error box and the report appear with the normal pointer.
    QApplication::restoreOverrideCursor();
    if (!compacted) {
        // Whichever button: the working copy is as it was and there is nothing to report.
        (void)run.errorBox(compacted.error(), title);
        return;
    }
    const std::string decimal = run.DEZIMALPUNKT();
    const std::string text = run::WorkingCopyCompaction::reportText(run.SPRACHE(), compacted.value(),
                                                                    decimal.empty() ? ',' : decimal.front());
    run.dialogs().messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Information, title);
}

} // namespace shell
