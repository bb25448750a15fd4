/*
 * Picks one evaluation line's points out of all stored ones as pointers into the caller's vector,
 * so the result holds only while that vector lives unchanged.
 */
#include "calc/EvaluationLinePoints.h"

#include <algorithm>

namespace calc {

std::vector<const EvaluationPoint*> evaluationLinePoints(const std::vector<EvaluationPoint>& all, int line) {
    std::vector<const EvaluationPoint*> rows;
    for (const auto& p : all) {
        if (p.I1 == line) {
            rows.push_back(&p);
        }
    }
    // The stable sort keeps rows of equal I2 in stored order, so unique leaves the first stored.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->I2 < b->I2; });
    rows.erase(
        std::unique(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->I2 == b->I2; }),
        rows.end());
    return rows;
}

} // namespace calc
