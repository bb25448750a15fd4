#include "platform/SpacingText.h"

#include "vb/VbConvert.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

int spacingDecimals(double del) {
    return del >= 0.1 || !(del > 0) ? 3 : static_cast<int>(2 - std::floor(std::log10(del)));
}

std::string spacingText(double del, int decimals, char decimalSign) {
    return vb::Format(del, "#0." + std::string(static_cast<std::size_t>(std::max(decimals, 1)), '0'),
                      decimalSign);
}

std::string spacingText(double del, char decimalSign) {
    if (del >= 0.1 || !(del > 0)) {
        return vb::Format(del, "#0.000", decimalSign);
    }
    return vb::CStr(vb::Round(del, spacingDecimals(del)), decimalSign);
}

} // namespace platform
