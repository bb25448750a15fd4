#pragma once

#include <optional>
#include <string>
#include <vector>

// The tables of the help's validation page (VELK-Validierung.html), written from the cases the tests hold
// and the values the program computes for them: the page holds each table between the lines
// "<!-- generated: KEY -->" and "<!-- /generated -->", and the test of the page fails where the page shows
// other values than today's program computes.
namespace validation {

enum class Language { German, English };

// One row of a table of weight coefficients.
struct PageRow {
    std::string label;
    double PH = 0, DE2R = 0, AL = 0, BE = 90, A1R = 0, C = 0, AD = 0;
    // The net the program calculated: its points, the spacing it took (larger where it lengthened the net
    // by its spacing), the fan's rays (0: automatic).
    int ANI = 0;
    double usedDEL = 0;
    int NFZ = 0;
    double program = 0;
    // The value the program is held against besides the converged one, with its source ("" where none).
    double reference = 0;
    int referenceDecimals = 5;
    std::string referenceSource;
    double converged = 0;
};

// A number as the page prints it: `decimals` places, the language's decimal sign, a true minus sign, and a
// plus sign where `signed_` and the value is positive.
std::string number(double value, int decimals, Language language, bool signed_ = false);
// A number to `digits` significant digits.
std::string significant(double value, int digits, Language language);
// An angle or stress as entered: whole numbers without places, others with two.
std::string input(double value, Language language, bool signed_ = false);

// The table of `rows`, its header in `language`.
std::string weightTable(const std::vector<PageRow>& rows, Language language);

// The surcharge coefficients: the program's value beside the closed form, each row's label and source in
// the page's language.
struct SurchargeRow {
    std::string label;
    double program = 0;
    double closedForm = 0;
    std::string source;
};
std::string surchargeTable(const std::vector<SurchargeRow>& rows, Language language);

// The content between the markers of `key`, or nothing where the page has no such block.
std::optional<std::string> block(const std::string& page, const std::string& key);
// The page with the block of `key` replaced by `content`; unchanged where it has no such block.
std::string withBlock(const std::string& page, const std::string& key, const std::string& content);

// The page with its date lines ("Stand: …" and "As of …") set to the given day.
std::string withDate(const std::string& page, int year, int month, int day);

} // namespace validation
