/*
 * Breaks a note into lines by an estimated width. `noteCharacters` turns millimetres into a number
 * of characters, and `noteLines` adds whole words to a line as long as `drawnCharacters` finds
 * that they fit.
 */
#include "layout/NoteLines.h"

#include <algorithm>

namespace layout {

std::size_t drawnCharacters(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '{') {
            // Jumping to the closing brace makes the group count once; a group that is not closed
            // ends the count.
            k = text.find('}', k);
            if (k == std::string::npos) {
                break;
            }
            ++n;
        } else if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are passed over, so the
            // two bytes of Δ count as one.
            ++n;
        }
    }
    return n;
}

std::size_t noteCharacters(double width) {
    // Rounded down, but at least 1: 100 mm / 1.6 = 62.5 gives 62.
    return static_cast<std::size_t>(std::max(1.0, width / kNoteCharacterWidth));
}

std::vector<std::string> noteLines(const std::string& text, double width) {
    if (text.empty()) {
        return {};
    }
    const std::size_t characters = noteCharacters(width);
    std::vector<std::string> lines{""};
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto blank = text.find(' ', from);
        const std::string word =
            text.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
        std::string& line = lines.back();
        // A word longer than the line is not split. `push_back` may move the strings, so `line` is
        // fetched anew in each round.
        if (!line.empty() && drawnCharacters(line + " " + word) > characters) {
            lines.push_back("   " + word);
        } else {
            line += (line.empty() ? "" : " ") + word;
        }
        if (blank == std::string::npos) {
            break;
        }
        from = blank + 1;
    }
    return lines;
}

} // namespace layout
