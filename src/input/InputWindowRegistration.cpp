#include "input/InputWindowRegistration.h"

#include "input/mdiEINGABE.h"
#include "run/ProgramRun.h"
#include "runctx/CommandTable.h"
#include "runctx/WindowHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace input {

mdiEINGABE& showInputWindow(runctx::WindowHost& host) {
    for (QMdiSubWindow* window : host.mdiArea()->subWindowList()) {
        if (auto* loaded = qobject_cast<mdiEINGABE*>(window->widget())) {
            window->show();
            host.mdiArea()->setActiveSubWindow(window);
            return *loaded;
        }
    }
    auto* input = new mdiEINGABE(host.run().SPRACHE(), host.run().context(), host.run().clipboard());
    input->setCloseAllowed([&host] { return host.unloading(); });
    QMdiSubWindow* window = host.openChild(input);
    window->setObjectName(QStringLiteral("mdiEINGABE_window"));
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    host.mdiArea()->setActiveSubWindow(window);
    return *input;
}

void registerInput(runctx::WindowHost& host) {
    host.commands().bind(runctx::CommandTable::kShowInput, [&host] { showInputWindow(host); });
}

} // namespace input
