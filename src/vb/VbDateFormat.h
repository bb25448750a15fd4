#pragma once

#include <string>
#include <string_view>

namespace vb {

// A calendar date and a time of day, as the parts of a Date value.
struct DateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Format(date, picture) for the date and time pictures of this program ("hh:mm" in the page footer,
// "dd.mm.yyyy"): "d"/"dd" day, "m"/"mm" month, "yy"/"yyyy" year, "h"/"hh" hour (0–23), "n"/"nn" minute,
// "s"/"ss" second, the doubled letter with a leading zero. "m"/"mm" is the minute when it follows an hour
// or is followed by a second (literals between them do not count), as in "hh:mm". "\" and double quotes
// give literal text; every other character is written as it stands (the separators are not localised).
// Day and month names, AM/PM and the day of the year are not supported.
std::string Format(const DateTime& value, std::string_view picture);

} // namespace vb
