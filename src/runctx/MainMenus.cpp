#include "runctx/MainMenus.h"

#include "runctx/WindowHost.h"

#include <QAction>
#include <QString>

namespace runctx {

void enableMainMenus(WindowHost& host, bool enabled) {
    for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"}) {
        if (QAction* action = host.menuAction(QString::fromLatin1(menu))) {
            action->setEnabled(enabled);
        }
    }
}

} // namespace runctx
