#pragma once

#include "vb/VbDateFormat.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vb {

// IsDate: whether a text typed by the user is a date or a time of day in the user's notation, given by the
// platform's short date and time patterns (Qt pattern letters: "dd.MM.yy" and "HH:mm" in a German run,
// "M/d/yy" and "h:mm AP" in a US one).
//
// Accepted forms, with blanks around the whole text ignored:
// - a date: the day, month and year fields in the order of the date pattern ("d", "M" and "y" runs),
//   separated by the pattern's separators ("." in "dd.MM.yy"; blanks inside a separator are optional); day
//   and month with one or two digits, the year with two or four digits whatever the pattern's year width; it
//   must be a day of the calendar (29.02. only in leap years; a two-digit year counts as 19xx from 30 up and
//   20xx below, as the runtime read it);
// - a time: hours, minutes and optionally seconds ("14:30", "14:30:05"), separated by the time pattern's
//   separator (the characters between its hour and minute fields, ":" when it has none); hours 0 to 23,
//   minutes and seconds 0 to 59; when the pattern has an AM/PM marker ("AP", "ap", "A" or "a"), an "AM" or
//   "PM" in either case may follow, blanks before it optional, and then hours run from 1 to 12;
// - a date, blanks, and a time.
// Month names, week days and dates without a year are not accepted.
bool IsDate(std::string_view text, std::string_view shortDatePattern, std::string_view shortTimePattern);
// The value of a text IsDate accepts: a date alone has the time 00:00:00, a time alone the date 30 December
// 1899 (the runtime's day 0); nothing for any other text.
std::optional<DateTime> DateValue(std::string_view text, std::string_view shortDatePattern,
                                  std::string_view shortTimePattern);
// The day of a date counted from 30 December 1899 (day 0), and its second counted from that day's start:
// DateDiff("d") and DateDiff("s") are the differences of these numbers.
std::int64_t dayNumber(const DateTime& value);
std::int64_t secondNumber(const DateTime& value);

} // namespace vb
