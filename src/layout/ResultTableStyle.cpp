/*
 * Passes a stored set of table settings to a table object and turns stored values into cells and
 * texts. The two text functions round alike and differ in trailing zeros: 2.5 with two decimals
 * gives "2.5" from roundedText and "2.50" from fixedText.
 */
#include "layout/ResultTableStyle.h"

#include "vb/VbConvert.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

#include <cstddef>

namespace layout {

void ResultTableStyle::applyTo(clsTABELLE& table) const {
    table.geometry(geometry);
    columns.applyWidthsAndLines(table);
    columns.applyAlignmentsAndFormats(table);
    table.LINIENEINSTELLUNGEN(0, 0, 0);
    table.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
}

CellValue cellOf(const data::Variant& value) {
    switch (value.type()) {
    case data::VarType::Empty:
    case data::VarType::Null:
        return {};
    case data::VarType::String:
        return CellValue(value.text());
    // Narrowed back to float so that the cell keeps its single type; the default branch would make
    // it a double.
    case data::VarType::Single:
        return CellValue(static_cast<float>(value.number()));
    default:
        return CellValue(value.number());
    }
}

std::string roundedText(double value, int decimals, char decimalSign) {
    return vb::CStr(vb::Round(value, decimals), decimalSign);
}

std::string fixedText(double value, int decimals, char decimalSign) {
    const std::string picture =
        decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    // Rounding -0.004 to two decimals leaves a zero that may carry a minus, which is taken off
    // last.
    return vb::withoutNegativeZero(vb::Format(vb::Round(value, decimals), picture, decimalSign));
}

} // namespace layout
