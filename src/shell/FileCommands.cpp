#include "shell/FileCommands.h"

#include "data/DataSetRows.h"
#include "data/Database.h"
#include "platform/Dialogs.h"
#include "platform/Language.h"
#include "run/ProgramRun.h"
#include "runctx/CommandTable.h"
#include "runctx/MainMenus.h"
#include "runctx/StatusPanel.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"
#include "shell/DataSetDialogs.h"

#include <QAction>
#include <QApplication>

#include <functional>

namespace shell {

namespace {

constexpr int kDataSetPanel = 6;
constexpr int kStorePanel = 8;
constexpr int kDiscardPanel = 9;

std::string caption(runctx::WindowHost& host, const char* item, const char* fallback) {
    const QAction* action = host.menuAction(QString::fromLatin1(item));
    return action != nullptr ? action->text().toStdString() : std::string(fallback);
}

bool english(runctx::WindowHost& host) {
    return platform::isEnglish(host.run().SPRACHE());
}

// The input window's toolbar shown and the menus it locks disabled, as after New and Open.
void lockForInput(runctx::WindowHost& host) {
    host.stbMAIN(kStorePanel)->setVisible(true);
    host.stbMAIN(kDiscardPanel)->setVisible(true);
    runctx::enableMainMenus(host, false);
}

// Runs `body`; a failed step shows the error box titled `title`. An exception reaches the main window,
// which shows the same box under the same caption.
void guarded(runctx::WindowHost& host, const std::string& title, const std::function<vb::Status()>& body) {
    const vb::Status status = body();
    if (!status.ok()) {
        (void)host.run().errorBox(status.error(), title);
    }
}

} // namespace

void FileCommands::bind(runctx::WindowHost& host) {
    auto& table = host.commands();
    table.bind("mnuNEU", [&host] { mnuNEU_Click(host); });
    table.bind("mnuOEFFNEN", [&host] { mnuOEFFNEN_Click(host); });
    table.bind("mnuAUSWAHL", [&host] { mnuAUSWAHL_Click(host); });
    table.bind("mnuEXPIMP", [&host] { mnuEXPIMP_Click(host); });
    table.bind("mnuLOESCHEN", [&host] { mnuLOESCHEN_Click(host); });
}

void FileCommands::mnuNEU_Click(runctx::WindowHost& host) {
    guarded(host, caption(host, "mnuNEU", "&Neu"), [&host]() -> vb::Status {
        host.commands().trigger(runctx::CommandTable::kShowInput);
        runctx::StatusPanel* panel = host.stbMAIN(kDataSetPanel);
        panel->setText(QStringLiteral("-"));
        panel->setToolTip(QString());
        lockForInput(host);
        return {};
    });
}

void FileCommands::mnuOEFFNEN_Click(runctx::WindowHost& host) {
    const std::string title = caption(host, "mnuOEFFNEN", "&Öffnen");
    guarded(host, title, [&host, &title]() -> vb::Status {
        for (;;) {
            if (!showSelection(host, "O")) {
                return {};
            }
            auto current =
                data::DataSetRows::byName(*host.run().context().cnnX, data::DataSetChoice::Openable);
            if (!current) {
                return current.error();
            }
            if (current.value().size() == 1) {
                break;
            }
            const bool none = current.value().empty();
            const char* text =
                none ? (english(host) ? "There is no selected file!" : "Es gibt keinen aktuellen Datensatz!")
                     : (english(host) ? "Only one file can be opened!"
                                      : "Es kann nur ein aktueller Datensatz geöffnet werden!");
            if (host.run().dialogs().messageBox(text, platform::MsgButtons::OkCancel,
                                                platform::MsgIcon::Exclamation,
                                                title) != platform::MsgResult::Ok) {
                return {};
            }
        }
        BusyCursor busy;
        host.commands().trigger(runctx::CommandTable::kOpenInput);
        QApplication::processEvents();
        if (vb::Status panel = host.DATENSATZPANEL(); !panel.ok()) {
            return panel;
        }
        lockForInput(host);
        return {};
    });
}

void FileCommands::mnuAUSWAHL_Click(runctx::WindowHost& host) {
    guarded(host, caption(host, "mnuAUSWAHL", "&Auswahl"), [&host]() -> vb::Status {
        if (!showSelection(host, "A")) {
            return {};
        }
        vb::Status panel = host.DATENSATZPANEL();
        host.GEAENDERT(true);
        return panel;
    });
}

void FileCommands::mnuEXPIMP_Click(runctx::WindowHost& host) {
    runctx::enableMainMenus(host, false);
    guarded(host, caption(host, "mnuEXPIMP", "&Export-Import"), [&host]() -> vb::Status {
        if (showExportImport(host)) {
            host.GEAENDERT(true);
        }
        return {};
    });
    runctx::enableMainMenus(host, true);
}

void FileCommands::mnuLOESCHEN_Click(runctx::WindowHost& host) {
    const std::string title = caption(host, "mnuLOESCHEN", "&Löschen");
    guarded(host, title, [&host, &title]() -> vb::Status {
        if (!showSelection(host, "L")) {
            return {};
        }
        data::Database& db = *host.run().context().cnnX;
        auto rows = data::DataSetRows::currentInStoredOrder(db);
        if (!rows) {
            return rows.error();
        }
        for (const data::DataSetRow& row : rows.value()) {
            const std::string text = english(host) ? "File " + row.KEN + " will be deleted!"
                                                   : "Datensatz " + row.KEN + " wird gelöscht!";
            if (host.run().dialogs().messageBox(text, platform::MsgButtons::OkCancel,
                                                platform::MsgIcon::Exclamation,
                                                title) != platform::MsgResult::Ok) {
                continue;
            }
            if (const vb::Status deleted = data::DataSetRows::remove(db, row.ID); !deleted.ok()) {
                return deleted;
            }
        }
        vb::Status panel = host.DATENSATZPANEL();
        host.GEAENDERT(true);
        return panel;
    });
}

} // namespace shell
