#include "layout/CoefficientTableDrawing.h"

namespace layout {

void ColumnLists::add(double width, int line, int mergedRows, int alignment, std::string format) {
    widths.push_back(width);
    lines.push_back(line);
    merged.push_back(mergedRows);
    align.push_back(alignment);
    formats.push_back(std::move(format));
}

void ColumnLists::apply(clsTABELLE& t) const {
    t.ELSB(widths);
    t.ELGIT(lines);
    t.ELGITLEER(merged);
    t.ELA(align);
    t.ELFORMAT(formats);
}

void drawCoefficientTable(clsTABELLE& t, StepRunner& steps, double ERU, const ColumnLists& lists,
                          TableBlock& header, TableBlock& body, const std::string& title) {
    t.ERO(10);
    t.ERU(ERU);
    t.ERZ(1.5);
    t.EZH(3.5);
    steps([&]() -> vb::Status {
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
    steps([&]() -> vb::Status {
        t.SCHRIFTEINSTELLUNGEN("Arial", 9, false, false, false, 0);
        if (!title.empty()) {
            t.TITEL(title);
        }
        return {};
    });
}

} // namespace layout
