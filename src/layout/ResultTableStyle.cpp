#include "layout/ResultTableStyle.h"

#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <algorithm>

namespace layout {

namespace {
// The row height and spacing applyTo sets.
constexpr double kRowHeight = 3.5;
constexpr double kRowSpacing = 1;
} // namespace

void ResultTableStyle::applyTo(clsTABELLE& table) const {
    table.ERO(ERO);
    table.ERU(ERU);
    table.ERZ(ERZ);
    columns.applyWidthsAndLines(table);
    table.EZA(kRowSpacing);
    table.EZH(kRowHeight);
    columns.applyAlignmentsAndFormats(table);
    table.LINIENEINSTELLUNGEN(0, 0, 0);
    table.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
}

int ResultTableStyle::bodyRowsFitting(double areaHeight) const {
    return clsTABELLE::bodyRowsFitting(areaHeight, columns.header().rows(), ERO, ERU, ERZ, kRowHeight,
                                       kRowSpacing);
}

std::size_t ResultTableStyle::sheetsFor(std::size_t rows, double areaHeight) const {
    const auto perSheet = static_cast<std::size_t>(std::max(1, bodyRowsFitting(areaHeight)));
    return std::max<std::size_t>(1, (rows + perSheet - 1) / perSheet);
}

void ResultTableStyle::selectPrintedRows(clsTABELLE& table, std::size_t sheet, double areaHeight) const {
    if (table.EOBJEKT() == nullptr || !table.EOBJEKT()->isPaper()) {
        return;
    }
    const int perSheet = std::max(1, bodyRowsFitting(areaHeight));
    table.printRows(static_cast<int>(sheet) * perSheet, perSheet);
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

vb::Status statusOf(const data::Outcome& outcome) {
    if (outcome.failure()) {
        return *outcome.failure();
    }
    return {};
}

std::string roundedText(double value, int decimals, char decimalSign) {
    return vb::CStr(vb::Round(value, decimals), decimalSign);
}

} // namespace layout
