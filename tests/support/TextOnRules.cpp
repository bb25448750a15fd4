/*
 * Checks a recorded drawing for two flaws: texts that touch ruled lines, and numbers printed as a
 * negative zero. Both checks scan the canvas's recorded operations and return a list of findings,
 * empty when there are none.
 */
#include "support/TextOnRules.h"

#include "support/TextOverlap.h"

#include <algorithm>
#include <cstdio>
#include <regex>

namespace {

struct Rule {
    double x1, y1, x2, y2; // x1 == x2 (vertical) or y1 == y2 (horizontal), x1 <= x2, y1 <= y2
};

std::vector<Rule> rulesOf(const drawing::RecordingCanvas& surface) {
    std::vector<Rule> rules;
    const auto add = [&rules](double x1, double y1, double x2, double y2) {
        // Slanted lines are dropped; the corners are sorted so that the overlap tests can rely on
        // x1 <= x2 and y1 <= y2.
        if (x1 == x2 || y1 == y2) {
            rules.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
        }
    };
    for (const auto& op : surface.ops()) {
        const auto& v = op.values;
        if (op.kind == "line" && v.size() >= 4) {
            add(v[0], v[1], v[2], v[3]);
        } else if (op.kind == "box" && v.size() >= 4) {
            add(v[0], v[1], v[0], v[3]);
            add(v[2], v[1], v[2], v[3]);
            add(v[0], v[1], v[2], v[1]);
            add(v[0], v[3], v[2], v[3]);
        }
    }
    return rules;
}

} // namespace

std::vector<std::string> textsTouchingRules(const drawing::RecordingCanvas& surface, double gap,
                                            double right) {
    std::vector<std::string> found;
    const std::vector<Rule> rules = rulesOf(surface);
    for (const TextRun& run : textRuns(surface)) {
        if (run.right > right) {
            continue;
        }
        for (const Rule& r : rules) {
            if (r.x1 > right) {
                continue;
            }
            // A rule of no length counts as horizontal.
            const bool vertical = r.x1 == r.x2 && r.y1 != r.y2;
            // The gap widens the text sideways only, against vertical rules: with gap 1 and a
            // right edge at 30, a rule at 30.5 touches and one at 31 does not. A horizontal line
            // must run strictly between top and bottom.
            const bool touches =
                vertical
                    ? r.y1 < run.bottom && r.y2 > run.top && r.x1 > run.left - gap && r.x1 < run.right + gap
                    : r.x1 < run.right && r.x2 > run.left && r.y1 > run.top && r.y1 < run.bottom;
            if (touches) {
                char buffer[200];
                std::snprintf(buffer, sizeof buffer,
                              "\"%s\" [%.2f %.2f %.2f %.2f] touches %s %.2f %.2f %.2f %.2f", run.text.c_str(),
                              run.left, run.top, run.right, run.bottom, vertical ? "the rule" : "the line",
                              r.x1, r.y1, r.x2, r.y2);
                found.emplace_back(buffer);
                // One report per text is enough, so the first rule touched ends the search.
                break;
            }
        }
    }
    return found;
}

std::vector<std::string> negativeZeros(const drawing::RecordingCanvas& surface) {
    // A minus, zeros with at most one decimal sign, and no further digit.
    static const std::regex zero(R"((^|[^0-9.,])-0*[.,]?0*([^0-9.,]|$))");
    // The pattern above also matches a bare minus, since its zeros are optional; this one demands
    // a zero after the sign. So "-0,00" is found, while "-" and "-0,05" are not.
    static const std::regex hasZero(R"(-0|-[.,]0)");
    std::vector<std::string> found;
    for (const auto& op : surface.ops()) {
        if ((op.kind == "text" || op.kind == "rtext") && std::regex_search(op.text, hasZero) &&
            std::regex_search(op.text, zero)) {
            found.push_back(op.text);
        }
    }
    return found;
}
