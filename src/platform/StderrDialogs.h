#pragma once

#include "platform/Dialogs.h"

#include <ostream>

namespace platform {

// The dialogs of the tools that run without windows: every message goes to the stream (standard error by
// default) as "title: text" and is answered OK; an input box takes its default text; no folder is chosen.
class StderrDialogs : public Dialogs {
public:
    StderrDialogs();
    explicit StderrDialogs(std::ostream& out) : m_out(out) {}

    MsgResult messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> chooseFolder(const std::string& title,
                                            const std::string& startFolder) override;

private:
    std::ostream& m_out;
};

} // namespace platform
