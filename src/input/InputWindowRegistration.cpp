#include "input/InputWindowRegistration.h"

#include "data/DataSetRows.h"
#include "data/Database.h"
#include "input/InputToolbar.h"
#include "input/mdiEINGABE.h"
#include "run/ProgramRun.h"
#include "runctx/CommandTable.h"
#include "runctx/WindowHost.h"

#include <QApplication>
#include <QMdiArea>

#include <QMdiSubWindow>
#include <stdexcept>

namespace input {

mdiEINGABE* loadedInputWindow(runctx::WindowHost& host) {
    for (QMdiSubWindow* window : host.mdiArea()->subWindowList()) {
        if (auto* loaded = qobject_cast<mdiEINGABE*>(window->widget())) {
            return loaded;
        }
    }
    return nullptr;
}

mdiEINGABE& showInputWindow(runctx::WindowHost& host) {
    if (mdiEINGABE* loaded = loadedInputWindow(host)) {
        auto* window = qobject_cast<QMdiSubWindow*>(loaded->parentWidget());
        window->showMaximized();
        host.mdiArea()->setActiveSubWindow(window);
        return *loaded;
    }
    auto* input = new mdiEINGABE(host.run().SPRACHE(), host.run().context(), host.run().clipboard());
    input->setCloseAllowed([&host] { return host.unloading(); });
    input->setMainWindowCalls([&host] { host.mnuBEENDEN_Click(); },
                              [&host](int panel) { host.stbMAIN_PanelClick(panel); });
    QMdiSubWindow* window = host.openChild(input);
    window->setObjectName(QStringLiteral("mdiEINGABE_window"));
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    host.mdiArea()->setActiveSubWindow(window);
    // Every time maximised: the window's blocks centre themselves in the area (its resize).
    window->showMaximized();
    return *input;
}

void openInputWindow(runctx::WindowHost& host) {
    auto current = data::DataSetRows::byName(*host.run().context().cnnX, data::DataSetChoice::Openable);
    if (!current) {
        throw std::runtime_error(current.error().description);
    }
    mdiEINGABE& window = showInputWindow(host);
    QApplication::processEvents();
    if (!current.value().empty()) {
        window.OEFFNEN(static_cast<std::int32_t>(current.value().front().ID));
    }
    QApplication::processEvents();
}

void registerInput(runctx::WindowHost& host) {
    host.commands().bind(runctx::CommandTable::kShowInput, [&host] {
        // File, New: a window loaded now starts with the defaults of a new data set.
        const bool loadedNow = loadedInputWindow(host) == nullptr;
        mdiEINGABE& window = showInputWindow(host);
        if (loadedNow) {
            window.setUpDefaults();
        }
    });
    host.commands().bind(runctx::CommandTable::kOpenInput, [&host] { openInputWindow(host); });
    host.commands().bind(runctx::CommandTable::kPreStore,
                         [&host] { host.commands().verdict(preStoreCheck(host)); });
    InputToolbar::bind(host);
}

bool preStoreCheck(runctx::WindowHost& host) {
    mdiEINGABE* loaded = loadedInputWindow(host);
    return loaded == nullptr || loaded->PreStore();
}

} // namespace input
