/*
 * Turns a date and time into text in two passes. The picture is first cut into tokens, each a run
 * of one field letter or a piece of literal text, and the tokens are then written in order. The
 * split is needed because an "m" can be read as month or minute only once the fields on both sides
 * of it are known.
 */
#include "vb/VbDateFormat.h"

#include <vector>

namespace vb {

namespace {

struct Token {
    char letter = 0; // 'd', 'm', 'y', 'h', 'n', 's'; 0 for a literal
    std::size_t count = 0;
    std::string literal;
};

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string number(int value, bool twoDigits) {
    std::string text = std::to_string(value);
    if (twoDigits && text.size() < 2) {
        text.insert(0, 1, '0');
    }
    return text;
}

} // namespace

std::string Format(const DateTime& value, std::string_view picture) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = lower(picture[i]);
        if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's') {
            std::size_t n = 1;
            // A run of any length, upper and lower case mixed, is one token; the loop's own ++i
            // takes the last step past it.
            while (i + n < picture.size() && lower(picture[i + n]) == c) {
                ++n;
            }
            tokens.push_back({c, n, {}});
            i += n - 1;
        } else if (c == '\\' && i + 1 < picture.size()) {
            tokens.push_back({0, 0, std::string(1, picture[++i])});
        } else if (c == '"') {
            const auto close = picture.find('"', i + 1);
            // A quote that is never closed takes the rest of the picture as literal text.
            const auto end = close == std::string_view::npos ? picture.size() : close;
            tokens.push_back({0, 0, std::string(picture.substr(i + 1, end - i - 1))});
            i = end;
        } else {
            tokens.push_back({0, 0, std::string(1, picture[i])});
        }
    }
    std::string out;
    char previous = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.letter == 0) {
            out += t.literal;
            continue;
        }
        char next = 0;
        // Finds the nearest field to the right across literals. In "hh:mm" the "m" has 'h' before
        // it and is the minute; in "dd.mm.yyyy" it stands between 'd' and 'y' and is the month.
        for (std::size_t k = i + 1; k < tokens.size() && next == 0; ++k) {
            next = tokens[k].letter;
        }
        const bool two = t.count >= 2;
        switch (t.letter) {
        case 'd':
            out += number(value.day, two);
            break;
        case 'm':
            out += number(previous == 'h' || next == 's' ? value.minute : value.month, two);
            break;
        case 'y':
            // Fewer than four letters give two digits, even a single "y": 1905 % 100 is 5, written
            // "05".
            out += t.count >= 4 ? number(value.year, false) : number(value.year % 100, true);
            break;
        case 'h':
            out += number(value.hour, two);
            break;
        case 'n':
            out += number(value.minute, two);
            break;
        case 's':
            out += number(value.second, two);
            break;
        default:
            break;
        }
        previous = t.letter;
    }
    return out;
}

} // namespace vb
