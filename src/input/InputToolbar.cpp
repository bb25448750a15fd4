#include "input/InputToolbar.h"

#include "data/DataSetTables.h"
#include "data/Database.h"
#include "data/Transaction.h"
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

#include <optional>

namespace input {

namespace {

constexpr int kStorePanel = 8;
constexpr int kDiscardPanel = 9;

void check(const vb::Status& status) {
    if (!status.ok()) {
        throw status.error();
    }
}

std::vector<std::vector<data::Value>> rowsOf(vb::Expected<std::vector<std::vector<data::Value>>> rows) {
    if (!rows.ok()) {
        throw rows.error();
    }
    return rows.value();
}

// The ID of the data set named `name`, when there is one.
std::optional<std::int32_t> idByName(data::Database& db, const std::string& name) {
    const auto rows = rowsOf(db.query("SELECT [ID] FROM [E1] WHERE [KEN]=? ORDER BY [ID]", {name}));
    if (rows.empty()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rows[0][0].asInteger());
}

// The highest ID + 1, even where lower numbers are free; 1 for an empty E1.
std::int32_t nextId(data::Database& db) {
    const auto rows = rowsOf(db.query("SELECT MAX([ID]) FROM [E1]"));
    if (rows.empty() || rows[0][0].isNull()) {
        return 1;
    }
    return static_cast<std::int32_t>(rows[0][0].asInteger() + 1);
}

std::string overwriteQuestion(int language, const std::string& name) {
    if (platform::isEnglish(language)) {
        return "Do you want to overwrite the file" + name + "?";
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
    const std::optional<std::int32_t> existing = idByName(db, name);
    if (existing) {
        const auto answer = host.run().dialogs().messageBox(
            overwriteQuestion(host.run().SPRACHE(), name), platform::MsgButtons::YesNo,
            platform::MsgIcon::Question, host.stbMAIN(kStorePanel)->Text().toStdString());
        if (answer != platform::MsgResult::Yes) {
            return false;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::int32_t id = existing ? *existing : nextId(db);
    {
        data::Transaction transaction(db);
        check(transaction.status());
        if (existing) {
            check(db.execute("DELETE FROM [E1] WHERE [ID]=?", {id}));
        } else {
            // A data set deleted last leaves nothing under its ID for the new one to inherit.
            for (const char* table : data::TABELLEN) {
                check(db.execute(std::string("DELETE FROM [") + table + "] WHERE [ID]=?", {id}));
            }
        }
        if (!window->OK(id)) {
            return false;
        }
        check(db.execute("UPDATE [E1] SET [AKT]=0 WHERE [ID]<>? AND [AKT]<>0", {id}));
        // Results of an earlier input are no longer current: only a new calculation is offered.
        check(db.execute("UPDATE [A1] SET [BONEU]=-1 WHERE [ID]=?", {id}));
        check(transaction.commit());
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
}

void InputToolbar::close(runctx::WindowHost& host, mdiEINGABE& window) {
    window.unload();
    host.stbMAIN(kStorePanel)->setVisible(false);
    host.stbMAIN(kDiscardPanel)->setVisible(false);
    runctx::enableMainMenus(host, true);
}

} // namespace input
