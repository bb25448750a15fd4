#pragma once

#include "platform/PrintChoice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// Numbered as the original runtime numbered the answers.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Message boxes, the input box, the folder chooser, the colour and the print dialog. The core asks through
// this interface only; the window edge shows real dialogs, tests script the answers and check what was shown.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MsgResult messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title) = 0;
    // The message box with a Help button besides `buttons`: Help runs `help` and leaves the box open; the
    // answer is one of `buttons`' answers. A service without a Help button shows the plain box.
    virtual MsgResult messageBoxWithHelp(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                         const std::string& title, const std::function<void()>& /*help*/) {
        return messageBox(text, buttons, icon, title);
    }
    // The input box: the text typed, or nothing when the user cancelled.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // A folder chosen by the user, or nothing when cancelled.
    virtual std::optional<std::string> chooseFolder(const std::string& title,
                                                    const std::string& startFolder) = 0;
    // The colour dialog, opened on `initial`: the colour chosen as a Long RGB value (red + 256 green +
    // 65536 blue), or nothing when the dialog was closed without a choice (what a service without a colour
    // dialog, such as a console tool's, always answers).
    virtual std::optional<std::int32_t> chooseColor(const std::string& /*title*/, std::int32_t /*initial*/) {
        return std::nullopt;
    }
    // The print dialog, opened as `request` says: the pages and printer chosen, or nothing when the user
    // cancelled (what a service without printers, such as a console tool's, always answers).
    virtual std::optional<PrintChoice> choosePrinter(const PrintRequest& /*request*/) { return std::nullopt; }
};

} // namespace platform
