/*
 * Puts a size check in front of saving: a large working copy brings up a yes/no box, and Yes runs
 * the same command as the Extras menu. The size is rounded once, and that rounded value both
 * decides whether to ask and appears in the question. The hook returns nothing, so its caller
 * cannot tell which way it went.
 */
#include "shell/CompactionOffer.h"

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Language.h"
#include "run/ProgramRun.h"
#include "runctx/CommandTable.h"
#include "runctx/WindowHost.h"
#include "shell/ExtrasCommands.h"
#include "shell/HelpCommands.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <QAction>

namespace shell {

void CompactionOffer::bind(runctx::WindowHost& host) {
    host.commands().bind(runctx::CommandTable::kBeforeSave, [&host] { offer(host); });
}

double CompactionOffer::megabytes(std::uintmax_t bytes) {
    return vb::Round(static_cast<double>(bytes) / 1e6, 1);
}

std::string CompactionOffer::question(int language, double megabytes, char decimalSign) {
    const std::string size = vb::CStr(static_cast<float>(megabytes), decimalSign);
    if (platform::isEnglish(language)) {
        return "Database reaches " + size + " MB! \nDo you want to compact the file?";
    }
    return "Datenbank hat " + size + " MB erreicht! \nSoll die Datei komprimiert werden?";
}

void CompactionOffer::offer(runctx::WindowHost& host) {
    run::ProgramRun& run = host.run();
    const auto bytes = run.DATEISYSTEM().fileSize(run.XMDBPFAD());
    if (!bytes) {
        return; // no size, no offer: the copy reports a missing working copy itself
    }
    const double size = megabytes(*bytes);
    // The rounded size is compared: 10,040,000 bytes become 10.0 and pass silently, while
    // 10,060,000 become 10.1 and bring up the question.
    if (!(static_cast<float>(size) > 10.0F)) {
        return;
    }
    const QAction* item = host.menuAction(QStringLiteral("mnuSPEICHERN"));
    const std::string title = item != nullptr ? item->text().toStdString() : std::string("&Speichern");
    const std::string decimal = run.DEZIMALPUNKT();
    const auto answer = run.dialogs().messageBoxWithHelp(
        question(run.SPRACHE(), size, decimal.empty() ? ',' : decimal.front()), platform::MsgButtons::YesNo,
        platform::MsgIcon::Question, title, [&host] { HelpCommands::openTopic(host, kHelpTopic); });
    // The command shows its own report or error box and returns nothing, so a failed compaction
    // goes unnoticed here.
    if (answer == platform::MsgResult::Yes) {
        ExtrasCommands::mnuKOMPRIMIEREN_Click(host);
    }
}

} // namespace shell
