#pragma once

#include "content/studies/CoefficientStudy.h"
#include "layout/StepRunner.h"
#include "layout/TableBlock.h"
#include "layout/clsTABELLE.h"

#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The column lists of a coefficient table, handed to the table in its calling order.
struct ColumnLists {
    std::vector<double> widths;
    std::vector<int> lines;
    std::vector<int> merged;
    std::vector<int> align;
    std::vector<std::string> formats;

    void add(double width, int line, int mergedRows, int alignment, std::string format);
    void apply(clsTABELLE& t) const;
};

// The two header rows over a study's grid: the friction angle "{g,1}f" over "[°]", an empty label column, and
// the varied angle's caption by VAR (spanning the angle columns) over the angle values in `picture`.
TableBlock studyHeader(const StudyInput& input, std::size_t angleColumns, std::string_view picture,
                       char decimalSign);

// The varied angle's caption by VAR ("{g,1}a [°]", "{g,1}b [°]", "{g,1}d [°]", empty for any other VAR) and
// the coefficient label stem by PTYP ("K{t,1}a", "K{t,1}p", "N", empty).
std::string variedAngleCaption(std::int16_t VAR);
std::string coefficientStem(std::int16_t PTYP);

// Draws a coefficient table: margins (ERO 10, ERU `ERU`, ERZ 1.5, EZH 3.5 mm), the lists, header and body in
// Arial 8 with the thinnest black line, then the title (none when empty) in Arial 9; each failing step
// through `steps`.
// The coefficient tables' row height: high enough that a label's subscript keeps clear of the next row's
// text.
inline constexpr double kCoefficientRowHeight = 3.7;

void drawCoefficientTable(clsTABELLE& t, StepRunner& steps, double ERU, const ColumnLists& lists,
                          TableBlock& header, TableBlock& body, const std::string& title);

} // namespace layout
