/*
 * Builds the header and labels of a coefficient table and draws the finished table through
 * clsTABELLE. A caller collects its columns in ColumnLists, takes the header from studyHeader and
 * passes both with its own body to drawCoefficientTable. The lists must describe the same columns,
 * in the same order, as the header and body blocks.
 */
#include "content/studies/CoefficientTableDrawing.h"

#include "vb/VbFormat.h"

namespace content::studies {

std::string variedAngleCaption(std::int16_t VAR) {
    switch (VAR) {
    case 0:
        return "{g,1}a [°]";
    case 1:
        return "{g,1}b [°]";
    case 2:
        return "{g,1}d [°]";
    default:
        return "";
    }
}

std::string coefficientStem(std::int16_t PTYP) {
    switch (PTYP) {
    case 1:
        return "K{t,1}a";
    case 2:
        return "K{t,1}p";
    case 3:
        return "N";
    default:
        return "";
    }
}

// Appends to all five lists at once, so entry k of each list belongs to column k. Filling one list
// on its own would shift its settings against the others.
void ColumnLists::add(double width, int line, int mergedRows, int alignment, std::string format) {
    widths.push_back(width);
    lines.push_back(line);
    merged.push_back(mergedRows);
    align.push_back(alignment);
    formats.push_back(std::move(format));
}

void ColumnLists::apply(layout::clsTABELLE& t) const {
    t.ELSB(widths);
    t.ELGIT(lines);
    t.ELGITLEER(merged);
    t.ELA(align);
    t.ELFORMAT(formats);
}

layout::TableBlock studyHeader(const StudyInput& input, std::size_t angleColumns, std::string_view picture,
                               char decimalSign) {
    // The two extra columns hold the friction angle and the labels. `angleColumns` must be at
    // least 1, because the caption is written to column 2; stepsCovering never gives less.
    layout::TableBlock h(angleColumns + 2, 2);
    h(0, 0) = "{g,1}f";
    h(1, 0) = "";
    h(2, 0) = variedAngleCaption(input.VAR);
    h(0, 1) = "[°]";
    h(1, 1) = "";
    for (std::size_t k = 0; k < angleColumns; ++k) {
        // The angle values are texts: the column's "0.000" does not apply to them.
        h(k + 2, 1) = vb::Format(input.angle.value(static_cast<int>(k)), picture, decimalSign);
    }
    return h;
}

layout::TableGeometry coefficientTableGeometry(double ERU) {
    return {.ERO = 10, .ERU = ERU, .ERZ = 1.5, .EZH = layout::TableGeometry::kTallRowHeight};
}

void drawCoefficientTable(layout::clsTABELLE& t, layout::StepRunner& steps,
                          const layout::TableGeometry& geometry, const ColumnLists& lists,
                          layout::TableBlock& header, layout::TableBlock& body, const std::string& title) {
    t.geometry(geometry);
    steps([&]() -> vb::Status {
        // The column lists must be in place before header and body are drawn with them.
        lists.apply(t);
        return {};
    });
    steps([&]() -> vb::Status {
        t.LINIENEINSTELLUNGEN(0, 0, 0);
        t.SCHRIFTEINSTELLUNGEN("Arial", 8, false, false, false, 0);
        return {};
    });
    steps([&]() { return t.TABELLE(header, 0); });
    steps([&]() { return t.TABELLE(body, 1); });
    // The larger font is set only after both blocks are drawn, otherwise they would take it too.
    steps([&]() -> vb::Status {
        t.SCHRIFTEINSTELLUNGEN("Arial", 9, false, false, false, 0);
        if (!title.empty()) {
            t.TITEL(title);
        }
        return {};
    });
}

} // namespace content::studies
