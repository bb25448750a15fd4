#pragma once

#include "platform/Dialogs.h"

#include <optional>
#include <string>

namespace calc {

// The dialogs of a net that asks nothing and shows nothing: every box is cancelled unseen, so a question
// ends that net.
class UnseenDialogs : public platform::Dialogs {
public:
    platform::MsgResult messageBox(const std::string&, platform::MsgButtons, platform::MsgIcon,
                                   const std::string&) override {
        return platform::MsgResult::Cancel;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

} // namespace calc
