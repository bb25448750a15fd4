#include "layout/LengthenedSpacing.h"

#include "data/clsDATEN.h"
#include "layout/PageForm.h"
#include "layout/StoredValue.h"
#include "platform/SpacingText.h"

#include <algorithm>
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
    if (!first || !enteredFirst || !entered || !(*enteredFirst > 0)) {
        return std::nullopt;
    }
    const double used = NST == 1 ? *first : *entered * *first / *enteredFirst;
    return LengthenedSpacing{used, *entered};
}

std::string LengthenedSpacing::note(char decimalSign) const {
    // Both in one precision: that of the finer. The Δ is a letter of the line's font, not a raised Greek
    // letter of the markup: the input drawing's box raises those.
    const int decimals = std::max(platform::spacingDecimals(used), platform::spacingDecimals(entered));
    return "Netz verlängert: Δl = " + platform::spacingText(used, decimals, decimalSign) + " m (eingegeben " +
           platform::spacingText(entered, decimals, decimalSign) + " m)";
}

} // namespace layout
