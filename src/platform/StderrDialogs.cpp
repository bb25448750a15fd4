#include "platform/StderrDialogs.h"

#include <iostream>

namespace platform {

StderrDialogs::StderrDialogs() : m_out(std::cerr) {}

MsgResult StderrDialogs::messageBox(const std::string& text, MsgButtons, MsgIcon, const std::string& title) {
    m_out << (title.empty() ? std::string() : title + ": ") << text << '\n';
    return MsgResult::Ok;
}

std::optional<std::string> StderrDialogs::inputBox(const std::string& prompt, const std::string&,
                                                   const std::string& defaultText) {
    m_out << prompt << '\n';
    return defaultText;
}

std::optional<std::string> StderrDialogs::chooseFolder(const std::string&, const std::string&) {
    return std::nullopt;
}

} // namespace platform
