#pragma once

#include "platform/Dialogs.h"

#include <string>

namespace input {

// What the input grid needs of the run: its message boxes and the user's notation of numbers, dates and
// times (the run's decimal sign and the platform's short date and time patterns, see vb::IsDate).
struct GridServices {
    platform::Dialogs* dialogs = nullptr;
    char decimalSign = ',';
    std::string shortDatePattern = "dd.MM.yy";
    std::string shortTimePattern = "HH:mm";
};

} // namespace input
