#include "shell/ShellRegistration.h"

#include "qtplatform/QtProgressBarSink.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"
#include "shell/CompactionOffer.h"
#include "shell/EvaluateCommands.h"
#include "shell/ExtrasCommands.h"
#include "shell/FileCommands.h"
#include "shell/HelpCommands.h"
#include "shell/PageToolbar.h"
#include "shell/RunEvaluationSteps.h"
#include "shell/mdiAUTOSTART.h"

#include <QSize>

#include <memory>

namespace shell {

void registerShell(runctx::WindowHost& host) {
    host.setStartScreenFactory([&host]() -> QWidget* {
        auto* screen = new mdiAUTOSTART;
        // The layout follows the main window's inner size at load, in twips at the screen's dpi.
        const QSize inner = host.innerSize();
        const double twipsPerPixelX = 1440.0 / screen->logicalDpiX();
        const double twipsPerPixelY = 1440.0 / screen->logicalDpiY();
        screen->Form_Load(inner.width() * twipsPerPixelX, inner.height() * twipsPerPixelY,
                          [&host] { return host.run().SPRACHE(); });
        // The start screen's bar is the run's progress bar for as long as the screen lives.
        host.run().setProgressSink(std::make_unique<qtplatform::QtProgressBarSink>(screen->pgbBERECHNEN));
        return screen;
    });
    EvaluateCommands::bind(host, std::make_shared<RunEvaluationSteps>(host));
    ExtrasCommands::bind(host);
    FileCommands::bind(host);
    CompactionOffer::bind(host);
    HelpCommands::bind(host);
    PageToolbar::bind(host);
}

} // namespace shell
