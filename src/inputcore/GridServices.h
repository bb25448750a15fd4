#pragma once

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"

#include <string>

namespace inputcore {

// What the input grid needs of the run: its message boxes, the user's notation of numbers, dates and times
// (the run's decimal sign and the platform's short date and time patterns, see vb::IsDate) and the
// clipboard that copy and paste use.
struct GridServices {
    platform::Dialogs* dialogs = nullptr;
    char decimalSign = ',';
    std::string shortDatePattern = "dd.MM.yy";
    std::string shortTimePattern = "HH:mm";
    platform::Clipboard* clipboard = nullptr;
};

} // namespace inputcore
