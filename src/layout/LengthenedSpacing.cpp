/*
 * Works out the Δl the net was computed with for one substructure, beside the Δl entered, and
 * words the pair as a German note. `of` takes the numbers from the page's A5 and E5 tables and
 * leaves the two point counts at 0 unless they differ; `note` reads a zero `usedPoints` as points
 * that stayed as entered.
 */
#include "layout/LengthenedSpacing.h"

#include "data/clsDATEN.h"
#include "layout/PageForm.h"
#include "layout/StoredValue.h"
#include "platform/SpacingText.h"

#include <algorithm>
#include <string>

namespace layout {

std::optional<LengthenedSpacing> LengthenedSpacing::of(PageForm& page, std::int32_t NST) {
    data::clsDATEN* A5 = page.table("A5");
    data::clsDATEN* E5 = page.table("E5");
    if (page.BVERF() != 0 || A5 == nullptr || E5 == nullptr) {
        return std::nullopt;
    }
    const std::optional<double> first = storedNumber(*A5, "DELB", {});
    const std::optional<double> enteredFirst =
        storedNumber(*E5, "DEL", data::Keys("KZ", data::Variant(std::int32_t{0})));
    const std::optional<double> entered =
        storedNumber(*E5, "DEL", data::Keys("KZ", data::Variant(std::int32_t{NST - 1})));
    // The negated comparison also turns away a NaN, and it keeps the divisor below from being
    // zero.
    if (!first || !enteredFirst || !entered || !(*enteredFirst > 0)) {
        return std::nullopt;
    }
    // The first substructure takes the stored result; another scales its own input by the first
    // one's ratio. With 0.134 used for 0.100 entered, an entered 0.050 becomes 0.050 · 0.134 /
    // 0.100 = 0.067.
    const double used = NST == 1 ? *first : *entered * *first / *enteredFirst;
    LengthenedSpacing spacing{used, *entered};
    if (NST != 1) {
        return spacing;
    }
    const std::optional<double> points = storedNumber(*A5, "ANIB", {});
    const std::optional<double> enteredPoints =
        storedNumber(*E5, "ANI", data::Keys("KZ", data::Variant(std::int32_t{0})));
    // A missing count or two equal ones leave both fields at 0, and the note then speaks of Δl
    // alone.
    if (points.has_value() && enteredPoints.has_value() && points.value() != enteredPoints.value()) {
        spacing.usedPoints = static_cast<int>(points.value());
        spacing.enteredPoints = static_cast<int>(enteredPoints.value());
    }
    return spacing;
}

std::string LengthenedSpacing::note(char decimalSign, bool brief) const {
    // Both in one precision: that of the finer. The Δ is a letter of the line's font, not a raised Greek
    // letter of the markup: the input drawing's box raises those.
    const int decimals = std::max(platform::spacingDecimals(used), platform::spacingDecimals(entered));
    const std::string usedText = platform::spacingText(used, decimals, decimalSign);
    // `brief` shortens the note only where the points changed; otherwise the full wording below is
    // used.
    if (brief && usedPoints != 0) {
        return "Netz verlängert: n = " + std::to_string(usedPoints) + ", Δl = " + usedText + " m";
    }
    const std::string points = usedPoints == 0 ? ""
                                               : "n = " + std::to_string(usedPoints) + " (eingegeben " +
                                                     std::to_string(enteredPoints) + "), ";
    return "Netz verlängert: " + points + "Δl = " + usedText + " m (eingegeben " +
           platform::spacingText(entered, decimals, decimalSign) + " m)";
}

} // namespace layout
