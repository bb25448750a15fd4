#include "calc/CalcServices.h"

#include "vb/VbConvert.h"

namespace calc {

std::string CalcServices::numberText(double x) const {
    return vb::CStr(x, decimalSign.empty() ? ',' : decimalSign.front());
}

} // namespace calc
