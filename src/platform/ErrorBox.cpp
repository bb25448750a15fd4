/*
 * Puts `lead` directly before the error's text with no separator, so a line break between them
 * must come with `lead`.
 */
#include "platform/ErrorBox.h"

namespace platform {

bool errorBox(Dialogs& dialogs, const vb::Error& error, const std::string& title, const std::string& lead) {
    return dialogs.messageBox(lead + vb::errorBoxText(error), MsgButtons::OkCancel, MsgIcon::Exclamation,
                              title) == MsgResult::Ok;
}

} // namespace platform
