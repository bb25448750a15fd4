/*
 * Reads single stored values for the drawing code and tells Null and missing rows from real
 * numbers. storedNull passes a failed read on as a status, whereas storedNumber folds failure, no
 * row and Null into one empty result.
 */
#include "layout/StoredValue.h"

#include "data/Outcome.h"
#include "data/clsDATEN.h"

namespace layout {

vb::Status statusOf(const data::Outcome& outcome) {
    if (outcome.failure()) {
        return *outcome.failure();
    }
    return {};
}

vb::Status storedNull(data::clsDATEN& table, const std::string& column, const data::Keys& keys, bool& null) {
    // The reads of the access class give 0 for a Null: the record set keeps it.
    auto selection = table.DT(column, keys);
    if (!selection) {
        // On this path null is left unset, so the caller must check the status first.
        return selection.error();
    }
    null = !(*selection).empty() && (*selection).rows.front().front().isNull();
    return {};
}

std::optional<double> storedNumber(data::clsDATEN& table, const std::string& column, const data::Keys& keys) {
    auto selection = table.DT(column, keys);
    // The order matters: the selection must exist and hold a row before front() is used.
    if (!selection || (*selection).empty() || (*selection).rows.front().front().isNull()) {
        return std::nullopt;
    }
    return (*selection).rows.front().front().number();
}

} // namespace layout
