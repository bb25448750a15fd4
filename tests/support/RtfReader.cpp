/*
 * Reads RTF in one pass over its characters, with a stack holding the state of the open groups.
 * Control words set flags on the innermost group or append elements to the body, and plain
 * characters become text. Inside a picture they are collected as hex digits instead and decoded
 * when its group closes. The well-formed flag is set only after the last character, so every early
 * return leaves it false with the body read so far.
 */
#include "support/RtfReader.h"

#include "vb/Utf8.h"

#include <cctype>
#include <set>

namespace {

struct Group {
    bool skipped = false;
    bool picture = false;
    bool first = true; // nothing read in the group yet
};

// Does not check its input, so the caller must pass a hex digit: 'F' gives 'f' - 'a' + 10 = 15.
int hexValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

} // namespace

RtfContent readRtf(const std::string& rtf) {
    static const std::set<std::string> kSkippedGroups = {"fonttbl", "colortbl", "stylesheet", "info", "*"};
    RtfContent content;
    std::vector<Group> groups;
    std::string hex;
    bool sawRtf = false;
    bool closedOuter = false;
    // Appends to the last element if that is text, so characters arriving one by one form a single
    // run until a paragraph or picture comes between.
    const auto addText = [&](const std::string& text) {
        if (content.body.empty() || content.body.back().kind != RtfElement::Kind::Text) {
            content.body.push_back({});
        }
        content.body.back().text += text;
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (closedOuter && !std::isspace(static_cast<unsigned char>(c))) {
            return content; // something after the outer group
        }
        if (c == '{') {
            Group g;
            // A group inside a skipped one is skipped too, whereas the picture flag is not
            // inherited.
            g.skipped = !groups.empty() && groups.back().skipped;
            groups.push_back(g);
            hex.clear();
        } else if (c == '}') {
            if (groups.empty()) {
                return content;
            }
            if (groups.back().picture) {
                RtfElement& pict = content.body.back();
                // Two digits make one byte, "89" giving 8 * 16 + 9 = 137. An odd digit at the end
                // is dropped.
                for (std::size_t h = 0; h + 1 < hex.size(); h += 2) {
                    pict.data.push_back(
                        static_cast<std::uint8_t>(hexValue(hex[h]) * 16 + hexValue(hex[h + 1])));
                }
            }
            groups.pop_back();
            closedOuter = groups.empty();
        } else if (c == '\\' && i + 1 < rtf.size()) {
            if (groups.empty()) {
                return content;
            }
            Group& g = groups.back();
            const char next = rtf[i + 1];
            // A backslash before a non-letter is a one-character symbol: escaped braces and
            // backslashes become text, and an escaped line break is dropped.
            if (!std::isalpha(static_cast<unsigned char>(next))) {
                ++i;
                if (next == '*') {
                    g.skipped = true;
                } else if (!g.skipped && !g.picture && next != '\n' && next != '\r') {
                    addText(std::string(1, next));
                }
                g.first = false;
                continue;
            }
            std::size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) {
                ++j;
            }
            const std::string word = rtf.substr(i + 1, j - i - 1);
            std::size_t k = j;
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
                ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) {
                    ++k;
                }
            }
            const long parameter = k > j ? std::stol(rtf.substr(j, k - j)) : 0;
            // Leaves i on the last character consumed, as the loop then adds one. A single space
            // ends a control word and belongs to it: in "\par x" i becomes 4 and reading goes on
            // at the x, while a second space would be text.
            i = (k < rtf.size() && rtf[k] == ' ') ? k : k - 1;
            if (word == "rtf" && groups.size() == 1) {
                sawRtf = true;
            }
            // Only the first word of a group can name its destination, so the same word later on
            // skips nothing.
            if (g.first && kSkippedGroups.count(word) != 0) {
                g.skipped = true;
            }
            g.first = false;
            if (g.skipped) {
                continue;
            }
            if (word == "pict") {
                g.picture = true;
                content.body.push_back({RtfElement::Kind::Picture, {}, {}, {}, 0, 0});
            } else if (g.picture && word.size() > 4 && word.ends_with("blip")) {
                content.body.back().blip = word;
            } else if (g.picture && word == "picwgoal") {
                content.body.back().widthTwips = parameter;
            } else if (g.picture && word == "pichgoal") {
                content.body.back().heightTwips = parameter;
            } else if (word == "par") {
                content.body.push_back({RtfElement::Kind::Paragraph, {}, {}, {}, 0, 0});
            } else if (word == "u") {
                // RTF writes units above 32767 as negative numbers; the cast to 16 bits restores
                // them, -4051 becoming 65536 - 4051 = 61485.
                const auto unit = static_cast<char32_t>(static_cast<std::uint16_t>(parameter));
                addText(vb::toUtf8(unit));
                if (i + 1 < rtf.size() && rtf[i + 1] == '?') {
                    ++i; // the stand-in character of \uc1
                }
            }
        } else if (!groups.empty()) {
            Group& g = groups.back();
            // Raw line breaks are layout of the file, not content, and may also split a picture's
            // digits.
            if (c == '\n' || c == '\r' || g.skipped) {
                continue;
            }
            if (g.picture) {
                hex += c;
            } else {
                addText(std::string(1, c));
                g.first = false;
            }
        }
    }
    content.wellFormed = sawRtf && closedOuter;
    return content;
}
