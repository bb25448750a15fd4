#include "layout/ResultTableStyle.h"

#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {
// The row spacing applyTo sets, and the gap between a frame and the one drawn 0.5 mm around it.
constexpr double kRowSpacing = 1;
constexpr double kFrameGap = 0.5;
} // namespace

void ResultTableStyle::applyTo(clsTABELLE& table) const {
    table.ERO(ERO);
    table.ERU(ERU);
    table.ERZ(ERZ);
    columns.applyWidthsAndLines(table);
    table.EZA(kRowSpacing);
    table.EZH(rowHeight);
    columns.applyAlignmentsAndFormats(table);
    table.LINIENEINSTELLUNGEN(0, 0, 0);
    table.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
}

double ResultTableStyle::printedExtent(std::size_t rows) const {
    const double pitch = rowHeight * kRowSpacing;
    // A block of n rows is framed 2 ERZ + (n - 1) pitches + one row high (as clsTABELLE draws it).
    const auto block = [&](double n) { return 2 * ERZ + (n - 1) * pitch + rowHeight; };
    const double header = block(static_cast<double>(std::max<std::size_t>(columns.header().rows(), 1)));
    return ERO + header + kFrameGap + block(static_cast<double>(rows)) + kFrameGap + ERU;
}

std::size_t ResultTableStyle::printedRowsIn(double room) const {
    const double pitch = rowHeight * kRowSpacing;
    const double one = printedExtent(1);
    if (pitch <= 0 || room + 1e-9 < one) {
        return 0;
    }
    return 1 + static_cast<std::size_t>(std::floor((room - one) / pitch + 1e-9));
}

CellValue cellOf(const data::Variant& value) {
    switch (value.type()) {
    case data::VarType::Empty:
    case data::VarType::Null:
        return {};
    case data::VarType::String:
        return CellValue(value.text());
    case data::VarType::Single:
        return CellValue(static_cast<float>(value.number()));
    default:
        return CellValue(value.number());
    }
}

std::string roundedText(double value, int decimals, char decimalSign) {
    return vb::CStr(vb::Round(value, decimals), decimalSign);
}

} // namespace layout
