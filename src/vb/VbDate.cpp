/*
 * Reads dates and times typed in the run's short patterns and turns them into day and second
 * counts. fieldsOf splits a pattern into field letters and separators; readDate and readTime then
 * consume the text through a shared position, which each moves past what it has read. DateValue
 * tries a time alone, then a date, then a date followed by a time, and accepts a reading only when
 * it uses up the whole text. dayNumber and secondNumber work on the finished value and do not
 * check its ranges.
 */
#include "vb/VbDate.h"

#include "vb/VbString.h"

#include <string>
#include <vector>

namespace vb {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A pattern taken apart into its fields (the letter of each run) and the separators between them.
struct PatternFields {
    std::vector<char> fields;
    // One entry fewer than fields once there is a field; an entry is empty when two fields touch.
    std::vector<std::string> separators; // separators[i] stands between fields[i] and fields[i + 1]
};

// Splits the pattern at changes of letter: "dd.MM.yyyy" gives d, M, y with "." twice. Only
// characters in `letters` are fields; others, and quoted text, join the separator. Text before the
// first field or after the last is dropped. "h" and "a" are stored as "H" and "A", so callers test
// one case.
PatternFields fieldsOf(std::string_view pattern, std::string_view letters) {
    PatternFields out;
    std::string pending;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && letters.find(c) != std::string_view::npos) {
            const char field = (c == 'h') ? 'H' : (c == 'a' ? 'A' : c);
            if (!out.fields.empty() && out.fields.back() == field && pending.empty()) {
                continue; // the same run ("dd", "HH")
            }
            if (!out.fields.empty()) {
                out.separators.push_back(pending);
            }
            pending.clear();
            out.fields.push_back(field);
        } else if (!out.fields.empty()) {
            pending += c;
        }
    }
    return out;
}

// Reads 1 to maxDigits digits at pos; the count read, or 0.
int readNumber(std::string_view s, std::size_t& pos, int maxDigits, int& value) {
    // The digit limit keeps value small and lets fields touch: with "ddMMyyyy", "01022024" is read
    // as 01, 02 and 2024.
    int count = 0;
    value = 0;
    while (pos < s.size() && isDigit(s[pos]) && count < maxDigits) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++count;
    }
    return count;
}

// Matches a separator at pos, its blanks optional and further blanks around it allowed.
bool readSeparator(std::string_view s, std::size_t& pos, std::string_view separator) {
    // On failure pos may already have moved, so a caller that wants to go on must pass a copy.
    for (char c : separator) {
        while (pos < s.size() && isBlank(s[pos])) {
            ++pos;
        }
        if (isBlank(c)) {
            continue;
        }
        if (pos >= s.size() || s[pos] != c) {
            return false;
        }
        ++pos;
    }
    while (pos < s.size() && isBlank(s[pos])) {
        ++pos;
    }
    return true;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table is indexed by month - 1, so the month must be 1 to 12; readDate checks that first.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool readDate(std::string_view s, std::size_t& pos, const PatternFields& pattern, DateTime& out) {
    int day = -1;
    int month = -1;
    int year = -1;
    for (std::size_t i = 0; i < pattern.fields.size(); ++i) {
        if (i > 0 && !readSeparator(s, pos, pattern.separators[i - 1])) {
            return false;
        }
        int value = 0;
        const char field = pattern.fields[i];
        // A year takes up to four digits, day and month up to two; month names are not read.
        const int digits = readNumber(s, pos, field == 'y' ? 4 : 2, value);
        if (field == 'y') {
            if (digits != 2 && digits != 4) {
                return false;
            }
            // Two digits fall into 1930 to 2029: "29" is 2029 and "30" is 1930.
            year = digits == 2 ? (value < 30 ? 2000 + value : 1900 + value) : value;
        } else if (digits == 0) {
            return false;
        } else if (field == 'd') {
            day = value;
        } else {
            month = value;
        }
    }
    // A field the pattern lacks is still -1 and fails here, as does a year typed as "0050".
    if (day < 0 || month < 0 || year < 0 || month < 1 || month > 12 || year < 100) {
        return false;
    }
    out.year = year;
    out.month = month;
    out.day = day;
    return day >= 1 && day <= daysInMonth(year, month);
}

// Moves pos only on a match, so a missing marker leaves the text as it was for the caller.
bool readAmPm(std::string_view s, std::size_t& pos, bool& pm) {
    std::size_t p = pos;
    while (p < s.size() && isBlank(s[p])) {
        ++p;
    }
    if (p + 2 > s.size()) {
        return false;
    }
    // Setting bit 0x20 turns an ASCII capital into its small letter, so "PM" and "pm" both match.
    const char a = static_cast<char>(s[p] | 0x20);
    const char m = static_cast<char>(s[p + 1] | 0x20);
    if ((a != 'a' && a != 'p') || m != 'm') {
        return false;
    }
    pm = a == 'p';
    pos = p + 2;
    return true;
}

// The pattern supplies only the separator and whether AM/PM may follow. The order is fixed as
// hour, minute and optional seconds.
bool readTime(std::string_view s, std::size_t& pos, const PatternFields& pattern, DateTime& out) {
    std::string separator = ":";
    bool amPm = false;
    for (std::size_t i = 0; i < pattern.fields.size(); ++i) {
        if (pattern.fields[i] == 'A') {
            amPm = true;
        }
        if (pattern.fields[i] == 'H' && i + 1 < pattern.fields.size() && pattern.fields[i + 1] == 'm' &&
            !pattern.separators[i].empty()) {
            separator = pattern.separators[i];
        }
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (readNumber(s, pos, 2, hour) == 0 || !readSeparator(s, pos, separator) ||
        readNumber(s, pos, 2, minute) == 0) {
        return false;
    }
    // Seconds are tried on a copy of the position. In "10:30 PM" the attempt fails, and pos still
    // stands behind the minutes, where the marker is looked for.
    std::size_t afterMinutes = pos;
    if (readSeparator(s, afterMinutes, separator) && readNumber(s, afterMinutes, 2, second) > 0) {
        pos = afterMinutes;
    } else {
        second = 0;
    }
    bool pm = false;
    // The marker is optional even when the pattern has one; without it the hour counts on the
    // 24-hour clock, so "15:00" passes.
    if (amPm && readAmPm(s, pos, pm)) {
        if (hour < 1 || hour > 12) {
            return false;
        }
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return false;
    }
    out.hour = hour;
    out.minute = minute;
    out.second = second;
    return minute <= 59 && second <= 59;
}

} // namespace

std::optional<DateTime> DateValue(std::string_view text, std::string_view shortDatePattern,
                                  std::string_view shortTimePattern) {
    const std::string_view s = trimBlanks(text);
    if (s.empty()) {
        return std::nullopt;
    }
    const PatternFields date = fieldsOf(shortDatePattern, "dMy");
    // Case separates the two sets: "M" is the month in a date, "m" the minute in a time.
    const PatternFields time = fieldsOf(shortTimePattern, "HhmsAa");

    DateTime value;
    std::size_t pos = 0;
    // A text that fits both forms counts as a time, because this is tried first. The date then
    // stays as DateTime sets it by default.
    if (readTime(s, pos, time, value) && pos == s.size()) {
        return value;
    }
    // The failed attempt may have written a time into value, so the date starts from a fresh one.
    value = DateTime{};
    pos = 0;
    if (!readDate(s, pos, date, value)) {
        return std::nullopt;
    }
    if (pos == s.size()) {
        return value;
    }
    // At least one blank must part date and time; this also refuses a fifth digit after a
    // four-digit year.
    if (!isBlank(s[pos])) {
        return std::nullopt;
    }
    while (pos < s.size() && isBlank(s[pos])) {
        ++pos;
    }
    // readTime sets only hour, minute and second, so the date read above is kept.
    if (readTime(s, pos, time, value) && pos == s.size()) {
        return value;
    }
    return std::nullopt;
}

bool IsDate(std::string_view text, std::string_view shortDatePattern, std::string_view shortTimePattern) {
    return DateValue(text, shortDatePattern, shortTimePattern).has_value();
}

std::int64_t dayNumber(const DateTime& value) {
    // Days from civil (proleptic Gregorian), shifted so that 30 December 1899 is day 0.
    const std::int64_t y = value.year - (value.month <= 2 ? 1 : 0);
    // Rounds down for negative years too, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Counts months from March = 0, so a leap day falls at the end of the counted year and shifts
    // no later month.
    const std::int64_t mp = (value.month + 9) % 12;
    // (153 * mp + 2) / 5 is the number of days before the month: 31 for April, 61 for May.
    const std::int64_t doy = (153 * mp + 2) / 5 + value.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr std::int64_t kDay1899 = 693899; // 1899-12-30 counted from 0000-03-01
    // For 1 January 1900, y is 1899, era 4, yoe 299, doy 306 and doe 109513; 584388 + 109513 -
    // 693899 = 2.
    return era * 146097 + doe - kDay1899;
}

std::int64_t secondNumber(const DateTime& value) {
    // Days before day 0 are negative while the time still adds: noon on 29 December 1899 is -86400
    // + 43200 = -43200, so the numbers keep the order of time.
    return dayNumber(value) * 86400 + value.hour * 3600 + value.minute * 60 + value.second;
}

} // namespace vb
