#include "calc/CalcServices.h"

#include <array>
#include <charconv>
#include <cmath>

namespace calc {

std::string CalcServices::numberText(double x) const {
    if (x == 0.0) {
        return "0";
    }
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::general, 15);
    std::string raw(buffer.data(), result.ptr);
    std::string text;
    text.reserve(raw.size() + decimalSign.size());
    for (char ch : raw) {
        if (ch == '.') {
            text += decimalSign;
        } else if (ch == 'e') {
            text += 'E';
        } else {
            text += ch;
        }
    }
    return text;
}

platform::MsgResult CalcServices::errorBox(const vb::Error& error, const std::string& title) const {
    return dialogs.messageBox(vb::errorBoxText(error), platform::MsgButtons::OkCancel,
                              platform::MsgIcon::Exclamation, title);
}

} // namespace calc
