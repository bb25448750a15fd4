/*
 * Recognises a stored message as one of the table's texts and gives it again in the wanted
 * language. Each text, German and English, becomes a regular expression with a group for each
 * placeholder; the best match supplies the values for the new text.
 */
#include "calc/StoredReason.h"

#include "calc/CalcTexts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <regex>
#include <string_view>
#include <utility>
#include <vector>

namespace calc {

namespace {

// How a text of the table reads with its values: the placeholder of each group in order, and the number of
// characters that are no placeholder (the more, the surer a match).
struct Pattern {
    std::regex regex;
    std::vector<std::size_t> placeholders;
    std::size_t fixed = 0;
};

// For "a %2 b %1" the expression is "^a (.+?) b (.+?)$", placeholders is {1, 0} and fixed is 5.
Pattern patternOf(std::string_view text) {
    static const std::string kSpecial = R"(\^$.|?*+()[]{}/)";
    Pattern p;
    std::string regex = "^";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            p.placeholders.push_back(static_cast<std::size_t>(text[i + 1] - '1'));
            // At least one character is required, so a message with an empty value does not match.
            regex += "(.+?)";
            ++i;
            continue;
        }
        if (kSpecial.find(text[i]) != std::string::npos) {
            regex += '\\';
        }
        regex += text[i];
        ++p.fixed;
    }
    p.regex = std::regex(regex + "$");
    return p;
}

// Every text of the table in both languages, made once.
const std::vector<std::pair<CalcText, Pattern>>& patterns() {
    static const std::vector<std::pair<CalcText, Pattern>> all = [] {
        std::vector<std::pair<CalcText, Pattern>> out;
        for (const CalcTexts::Entry& entry : CalcTexts::table()) {
            out.emplace_back(entry.id, patternOf(entry.german));
            out.emplace_back(entry.id, patternOf(entry.english));
        }
        return out;
    }();
    return all;
}

} // namespace

std::string StoredReason::inLanguage(const std::string& stored, int SPRACHE) {
    std::optional<CalcText> best;
    std::size_t bestFixed = 0;
    std::array<std::string, 9> values;
    for (const auto& [id, pattern] : patterns()) {
        std::smatch match;
        // A text that cannot beat the best is skipped before the costly match; on a tie the
        // earlier one stays.
        if ((best && pattern.fixed <= bestFixed) || !std::regex_match(stored, match, pattern.regex)) {
            continue;
        }
        best = id;
        bestFixed = pattern.fixed;
        // Values of a weaker match must not linger in placeholders this text lacks.
        values = {};
        for (std::size_t g = 0; g < pattern.placeholders.size(); ++g) {
            if (pattern.placeholders[g] < values.size()) {
                // Group 0 is the whole match, hence g + 1.
                values[pattern.placeholders[g]] = match[g + 1].str();
            }
        }
    }
    // An unrecognised message is returned unchanged.
    if (!best) {
        return stored;
    }
    return CalcTexts::text(
        *best, SPRACHE,
        {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]});
}

} // namespace calc
