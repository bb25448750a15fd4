#include "calc/CalcServices.h"

#include "calc/InputFieldNames.h"
#include "vb/VbConvert.h"

namespace calc {

std::string CalcServices::numberText(double x) const {
    return vb::CStr(x, decimalSign.empty() ? ',' : decimalSign.front());
}

std::string CalcServices::text(CalcText id, std::initializer_list<std::string_view> args) const {
    return CalcTexts::text(id, SPRACHE, args);
}

std::string CalcServices::field(const char* table, const char* column, int k) const {
    return InputFieldNames::name(table, column, SPRACHE, k > 0 ? k - 1 : -1);
}

bool CalcServices::impossible(const std::string& reason) const {
    dialogs.messageBox(text(CalcText::NotPossible, {reason}), platform::MsgButtons::Ok,
                       platform::MsgIcon::Exclamation, kCalcTitle);
    return false;
}

} // namespace calc
