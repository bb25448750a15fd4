#include "calc/CalcServices.h"

#include "vb/VbConvert.h"

namespace calc {

std::string CalcServices::numberText(double x) const {
    return vb::CStr(x, decimalSign.empty() ? ',' : decimalSign.front());
}

std::string CalcServices::text(CalcText id, std::initializer_list<std::string_view> args) const {
    return CalcTexts::text(id, SPRACHE, args);
}

} // namespace calc
