#include "input/InputToolbar.h"

#include "data/DataSetRows.h"
#include "data/Database.h"
#include "input/InputWindowRegistration.h"
#include "input/mdiEINGABE.h"
#include "platform/Dialogs.h"
#include "run/ProgramRun.h"
#include "runctx/CommandTable.h"
#include "runctx/MainMenus.h"
#include "runctx/StatusPanel.h"
#include "runctx/WindowHost.h"

#include <QApplication>
#include <QLineEdit>

namespace input {

namespace {

constexpr int kStorePanel = 8;
constexpr int kDiscardPanel = 9;

void check(const vb::Status& status) {
    if (!status.ok()) {
        throw status.error();
    }
}

template <class T> T valueOf(vb::Expected<T> result) {
    if (!result.ok()) {
        throw result.error();
    }
    return result.value();
}

std::string overwriteQuestion(int language, const std::string& name) {
    if (platform::isEnglish(language)) {
        return "Do you want to overwrite the file " + name + "?";
    }
    return "Soll der vorhandene Datensatz " + name + " überschrieben werden?";
}

} // namespace

void InputToolbar::bind(runctx::WindowHost& host) {
    host.commands().bind(runctx::CommandTable::panelCommand(kStorePanel), [&host] { store(host); });
    host.commands().bind(runctx::CommandTable::panelCommand(kDiscardPanel), [&host] { discard(host); });
}

bool InputToolbar::store(runctx::WindowHost& host) {
    mdiEINGABE* window = loadedInputWindow(host);
    if (window == nullptr) {
        return false;
    }
    // The window's checks first; a refusal has said why and leaves the window open.
    host.commands().trigger(runctx::CommandTable::kPreStore);
    if (!host.commands().lastVerdict()) {
        return false;
    }

    data::Database& db = *host.run().cnnX();
    const std::string name = window->findChild<QLineEdit*>(QStringLiteral("txtKEN"))->text().toStdString();
    const data::StoreTarget target = valueOf(data::DataSetRows::storeTarget(db, name));
    if (target.existing) {
        const auto answer = host.run().dialogs().messageBox(
            overwriteQuestion(host.run().SPRACHE(), name), platform::MsgButtons::YesNo,
            platform::MsgIcon::Question, host.stbMAIN(kStorePanel)->Text().toStdString());
        if (answer != platform::MsgResult::Yes) {
            return false;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!valueOf(data::DataSetRows::store(db, target, [window, &target] { return window->OK(target.ID); }))) {
        return false;
    }
    check(host.DATENSATZPANEL());
    host.GEAENDERT(true);
    close(host, *window);
    return true;
}

void InputToolbar::discard(runctx::WindowHost& host) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (mdiEINGABE* window = loadedInputWindow(host)) {
        close(host, *window);
    }
    // New showed "-" while the window was open; the data set current before it still is.
    check(host.DATENSATZPANEL());
}

void InputToolbar::close(runctx::WindowHost& host, mdiEINGABE& window) {
    window.unload();
    host.stbMAIN(kStorePanel)->setVisible(false);
    host.stbMAIN(kDiscardPanel)->setVisible(false);
    runctx::enableMainMenus(host, true);
}

} // namespace input
