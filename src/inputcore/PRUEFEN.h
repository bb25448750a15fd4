#pragma once

#include "platform/Dialogs.h"
#include "platform/Language.h"

#include <string>

namespace inputcore {

// What the input window's checks need of the run: the message boxes, the window's language (1 English,
// any other value German) and the user's notation of numbers, dates and times.
struct CheckServices {
    platform::Dialogs* dialogs = nullptr;
    int SPRACHE = platform::kGerman;
    char decimalSign = ',';
    std::string shortDatePattern = "dd.MM.yy";
    std::string shortTimePattern = "HH:mm";
};

// The input window's value check. The text comes back trimmed. An empty text passes; in date mode the text
// must be a date or a time (warning icon); otherwise it must be a number, as a single-precision number within
// [minimum, maximum] (both inclusive; a number beyond the single-precision range is out of the limits), and
// whole when `whole`. A refusal shows its message in the window's language with an OK button, no icon and
// `title`, and gives false.
bool PRUEFEN(std::string& text, float minimum, float maximum, bool whole, bool date, const std::string& title,
             const CheckServices& services);

} // namespace inputcore
