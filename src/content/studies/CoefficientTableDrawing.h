#pragma once

#include "content/studies/CoefficientStudy.h"
#include "layout/StepRunner.h"
#include "layout/TableBlock.h"
#include "layout/TableGeometry.h"
#include "layout/clsTABELLE.h"

#include <string>
#include <string_view>
#include <vector>

namespace content::studies {

// The column lists of a coefficient table, handed to the table in its calling order.
struct ColumnLists {
    std::vector<double> widths;
    std::vector<int> lines;
    std::vector<int> merged;
    std::vector<int> align;
    std::vector<std::string> formats;

    void add(double width, int line, int mergedRows, int alignment, std::string format);
    void apply(layout::clsTABELLE& t) const;
};

// The two header rows over a study's grid: the friction angle "{g,1}f" over "[°]", an empty label column, and
// the varied angle's caption by VAR (spanning the angle columns) over the angle values in `picture`.
layout::TableBlock studyHeader(const StudyInput& input, std::size_t angleColumns, std::string_view picture,
                               char decimalSign);

// The varied angle's caption by VAR ("{g,1}a [°]", "{g,1}b [°]", "{g,1}d [°]", empty for any other VAR) and
// the coefficient label stem by PTYP ("K{t,1}a", "K{t,1}p", "N", empty).
std::string variedAngleCaption(std::int16_t VAR);
std::string coefficientStem(std::int16_t PTYP);

// The spacing of the coefficient tables: ERO 10, ERZ 1.5, ERU `ERU` (the room their rows leave free below
// them), rows TableGeometry::kTallRowHeight high, so that a label's subscript keeps clear of the next row's
// text.
layout::TableGeometry coefficientTableGeometry(double ERU);

// Draws a coefficient table: the spacing, the lists, header and body in Arial 8 with the thinnest black line,
// then the title (none when empty) in Arial 9; each failing step through `steps`.
void drawCoefficientTable(layout::clsTABELLE& t, layout::StepRunner& steps,
                          const layout::TableGeometry& geometry, const ColumnLists& lists,
                          layout::TableBlock& header, layout::TableBlock& body, const std::string& title);

} // namespace content::studies
