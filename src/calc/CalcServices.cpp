#include "calc/CalcServices.h"

#include "vb/VbConvert.h"

namespace calc {

std::string CalcServices::numberText(double x) const {
    return vb::CStr(x, decimalSign.empty() ? ',' : decimalSign.front());
}

platform::MsgResult CalcServices::errorBox(const vb::Error& error, const std::string& title) const {
    return dialogs.messageBox(vb::errorBoxText(error), platform::MsgButtons::OkCancel,
                              platform::MsgIcon::Exclamation, title);
}

} // namespace calc
