#include "shell/ScreenCopyCommand.h"

#include "layout/StepRunner.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "qtplatform/QtClipboard.h"
#include "run/ProgramRun.h"
#include "runctx/StatusPanel.h"
#include "runctx/WindowHost.h"
#include "shell/BusyCursor.h"
#include "vb/VbError.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace shell {

namespace {

std::string panelText(runctx::WindowHost& host, int index) {
    const runctx::StatusPanel* panel = host.stbMAIN(index);
    return panel != nullptr ? panel->text().toStdString() : std::string();
}

} // namespace

bool ScreenCopyCommand::plainFileName(const std::string& name) {
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

void ScreenCopyCommand::run(runctx::WindowHost& host, const std::string& title) {
    run::ProgramRun& run = host.run();
    platform::FileSystem& files = run.DATEISYSTEM();
    platform::Dialogs& dialogs = run.dialogs();
    const std::string sep(1, files.separator());
    layout::StepRunner step(dialogs, title);

    const std::string folder = run.PROJEKTSPFAD() + sep + panelText(host, 2) + sep + "JPG";
    if (!step([&]() -> vb::Status {
            if (files.folderExists(folder) || files.createFolder(folder)) {
                return {};
            }
            return run::ProgramRun::pathError(folder);
        })) {
        return;
    }
    const std::string preset = panelText(host, 6) + "-1";
    const auto answer = dialogs.inputBox(kPrompt + folder + sep + preset + ".bmp", kTitle, preset);
    if (!answer || answer->empty()) {
        return;
    }
    if (!plainFileName(*answer)) {
        dialogs.messageBox(kNotAName, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kTitle);
        return;
    }
    BusyCursor busy;
    // The input box has gone: the window shows again as it was before the copy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QImage shot = host.dialogOwner()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::string path = folder + sep + *answer + ".bmp";
    if (!step([&]() -> vb::Status {
            if (shot.save(QString::fromStdString(path), "BMP")) {
                return {};
            }
            return run::ProgramRun::pathError(path);
        })) {
        return;
    }
    step([&]() -> vb::Status {
        platform::Clipboard* clipboard = run.clipboard();
        if (clipboard == nullptr) {
            return vb::runtimeError(vb::kObjectNotSet);
        }
        clipboard->setPicture(qtplatform::clipboardPictureOf(shot));
        return {};
    });
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace shell
