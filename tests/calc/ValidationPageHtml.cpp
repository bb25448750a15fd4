/*
 * Builds HTML table text from rows of values and puts such text into an existing page string. Both
 * tables pass their figures through number(), directly or by way of input() and significant(), so
 * decimal sign, minus sign and rounding are settled in one place. block() and withBlock() find a
 * table by the same pair of markers, so what one writes the other can read back. Nothing here
 * touches a file: each function takes strings or rows and returns a new string.
 */
#include "calc/ValidationPageHtml.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace validation {

namespace {

const char* const kMinus = "\u2212";

bool german(Language language) {
    return language == Language::German;
}

std::string cell(const std::string& text) {
    return "<td>" + text + "</td>";
}

// Titles go in as HTML, which the subscript in the weight table's headings relies on.
std::string headerRow(const std::vector<std::string>& titles) {
    std::string row = "<tr>";
    for (const auto& title : titles) {
        row += "<th>" + title + "</th>";
    }
    return row + "</tr>\n";
}

std::string netText(const PageRow& row, Language language) {
    return std::to_string(row.ANI) + ", " + number(row.usedDEL, 3, language) + ", " +
           (row.NFZ == 0 ? std::string(german(language) ? "automatisch" : "automatic")
                         : std::to_string(row.NFZ));
}

std::string referenceText(const PageRow& row, Language language) {
    if (row.referenceSource.empty()) {
        return "–";
    }
    return number(row.reference, row.referenceDecimals, language) + " (" + row.referenceSource + ")";
}

// The adhesion joins the label only where it is not exactly 0: -6.304 is added in German as "AD =
// −6,30 kN/m²".
std::string labelText(const PageRow& row, Language language) {
    if (row.AD == 0) {
        return row.label;
    }
    return row.label + ", AD = " + number(row.AD, 2, language, true) + " kN/m²";
}

} // namespace

std::string number(double value, int decimals, Language language, bool signed_) {
    char text[64];
    // Formats the magnitude alone; the sign is put in front afterwards, so that printf's hyphen
    // never reaches the page.
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value));
    std::string digits = text;
    if (const auto point = digits.find('.'); german(language) && point != std::string::npos) {
        digits[point] = ',';
    }
    // A value that rounds to zero takes no sign.
    const bool zero = digits.find_first_not_of("0.,") == std::string::npos;
    if (zero) {
        return digits;
    }
    if (value < 0) {
        return kMinus + digits;
    }
    return signed_ ? "+" + digits : digits;
}

std::string significant(double value, int digits, Language language) {
    // The decimal exponent of the value: 12.3 gives 1, 0.123 gives -1. Zero is taken apart because
    // its logarithm is minus infinity, which has no int.
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    // With 7 digits, 12.3456789 gets 7 - 1 - 1 = 5 places and prints 12.34568. The lower bound of
    // 0 matters for large values: printf takes a negative precision as none given and would print
    // six places.
    return number(value, std::max(0, digits - 1 - magnitude), language);
}

std::string input(double value, Language language, bool signed_) {
    // The tolerance lets a value that misses a whole number only by rounding still print without
    // places; 22.5 prints as 22.50.
    const bool whole = std::abs(value - std::round(value)) < 1e-9;
    return number(value, whole ? 0 : 2, language, signed_);
}

std::string weightTable(const std::vector<PageRow>& rows, Language language) {
    const bool de = german(language);
    std::string html = "<table>\n";
    html += headerRow({de ? "Fall" : "case", "φ [°]", "δ<sub>2</sub> [°]", "α [°]", "β [°]", "a [kN/m²]",
                       "c [kN/m²]", de ? "Netz: n, Δl [m], NFZ" : "net: n, Δl [m], NFZ", "VELK",
                       de ? "Vergleichswert" : "reference", de ? "konvergiert" : "converged",
                       de ? "Abweichung" : "difference"});
    for (const auto& row : rows) {
        // The cells must keep the order of the headings above, as nothing else ties them together.
        // The last one is the program's deviation from the converged value in percent: 1.02
        // against 1 gives +2.000.
        html +=
            "<tr>" + cell(labelText(row, language)) + cell(input(row.PH, language)) +
            cell(input(row.DE2R, language, true)) + cell(input(row.AL, language)) +
            cell(input(row.BE, language)) + cell(input(row.A1R, language)) + cell(input(row.C, language)) +
            cell(netText(row, language)) + cell(number(row.program, 5, language)) +
            cell(referenceText(row, language)) + cell(significant(row.converged, 7, language)) +
            cell(number((row.program / row.converged - 1) * 100, 3, language, true) + "&nbsp;%") + "</tr>\n";
    }
    return html + "</table>\n";
}

std::string surchargeTable(const std::vector<SurchargeRow>& rows, Language language) {
    const bool de = german(language);
    std::string html = "<table>\n";
    html += headerRow({de ? "Fall" : "case", "VELK", de ? "geschlossene Lösung" : "closed form"});
    for (const auto& row : rows) {
        html += "<tr>" + cell(row.label) + cell(number(row.program, 6, language)) +
                cell(number(row.closedForm, 6, language) + " (" + row.source + ")") + "</tr>\n";
    }
    return html + "</table>\n";
}

namespace {

// The line break belongs to the marker, so a block's content starts on the line after it. The text
// behind the key keeps a key from matching a longer one that begins alike.
std::string opening(const std::string& key) {
    return "<!-- generated: " + key + " -->\n";
}

const std::string kClosing = "<!-- /generated -->";

} // namespace

std::optional<std::string> block(const std::string& page, const std::string& key) {
    const auto begin = page.find(opening(key));
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    const auto from = begin + opening(key).size();
    // Every block closes with the same marker, so the search starts behind this block's opening
    // and cannot stop at an earlier block's end.
    const auto end = page.find(kClosing, from);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return page.substr(from, end - from);
}

std::string withBlock(const std::string& page, const std::string& key, const std::string& content) {
    const auto begin = page.find(opening(key));
    if (begin == std::string::npos) {
        return page;
    }
    const auto from = begin + opening(key).size();
    const auto end = page.find(kClosing, from);
    if (end == std::string::npos) {
        return page;
    }
    // Both markers stay in place, so the block can be replaced again. The content should end with
    // a line break, as the tables do, to leave the closing marker on its own line.
    return page.substr(0, from) + content + page.substr(end);
}

std::string withDate(const std::string& page, int year, int month, int day) {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    char german[32];
    std::snprintf(german, sizeof german, "Stand: %02d.%02d.%04d.", day, month, year);
    // Adding 11 modulo 12 turns month 1 into index 0 and month 12 into index 11.
    const std::string english =
        "As of " + std::to_string(day) + " " + kMonths[(month + 11) % 12] + " " + std::to_string(year) + ".";
    // The new text fits the pattern it replaces, two-digit day and month included, so a page
    // already dated can be dated again.
    const std::string dated = std::regex_replace(page, std::regex(R"(Stand: \d\d\.\d\d\.\d{4}\.)"), german);
    return std::regex_replace(dated, std::regex(R"(As of \d{1,2} [A-Z][a-z]+ \d{4}\.)"), english);
}

} // namespace validation
