/*
 * Sorts pointers instead of rows, so a net can be searched by point number in logarithmic time;
 * the pointers are valid only while the caller's rows stay in place.
 */
#include "calc/NetByNumber.h"

#include <algorithm>

namespace calc {

std::vector<const NetRow*> netByNumber(std::span<const NetRow> rows) {
    std::vector<const NetRow*> byNumber;
    byNumber.reserve(rows.size());
    for (const NetRow& row : rows) {
        byNumber.push_back(&row);
    }
    // A net is mostly written in ascending J already.
    const auto lower = [](const NetRow* a, const NetRow* b) { return a->J < b->J; };
    if (!std::is_sorted(byNumber.begin(), byNumber.end(), lower)) {
        // Stability keeps rows of equal J in stored order, which firstOfNumber relies on.
        std::stable_sort(byNumber.begin(), byNumber.end(), lower);
    }
    return byNumber;
}

const NetRow* firstOfNumber(const std::vector<const NetRow*>& byNumber, int J) {
    const auto found = std::lower_bound(byNumber.begin(), byNumber.end(), J,
                                        [](const NetRow* row, int j) { return row->J < j; });
    // Among J 2, 4, 4 a search for 3 stops at the first 4, hence the equality test.
    return found != byNumber.end() && (*found)->J == J ? *found : nullptr;
}

} // namespace calc
