#include "shell/ShellRegistration.h"

#include "qtplatform/QtProgressBarSink.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"
#include "shell/mdiAUTOSTART.h"

#include <memory>

namespace shell {

void registerShell(runctx::WindowHost& host) {
    host.setStartScreenFactory([&host]() -> QWidget* {
        auto* screen = new mdiAUTOSTART;
        // The start screen's bar is the run's progress bar for as long as the screen lives.
        host.run().setProgressSink(std::make_unique<qtplatform::QtProgressBarSink>(screen->pgbBERECHNEN));
        return screen;
    });
}

} // namespace shell
