#include "calc/clsBERECHNEN.h"

#include "calc/InputFieldNames.h"
#include "calc/NetLengthening.h"

#include <algorithm>
#include <string>

namespace calc {

// A single problem says at once that its net was lengthened; a study counts its grid points and says so once
// at its end (reportLengthenedGridPoints).
void clsBERECHNEN::noteLengthening(const NetLengthening& lengthening) {
    if (BVERF == 0) {
        m_services.dialogs.messageBox(lengthening.message(m_services), platform::MsgButtons::Ok,
                                      platform::MsgIcon::Information, kCalcTitle);
        return;
    }
    ++m_lengthenedPoints;
    m_largestDEL = std::max(m_largestDEL, lengthening.usedDEL());
}

void clsBERECHNEN::reportLengthenedGridPoints() {
    if (m_lengthenedPoints == 0) {
        return;
    }
    const std::string hb = walkedLengthName(m_services, PTYP);
    const std::string message = m_services.text(
        m_lengthenedPoints == 1 ? CalcText::LengthenedGridPoint : CalcText::LengthenedGridPoints,
        {std::to_string(m_lengthenedPoints), hb, spacingText(m_services, m_largestDEL)});
    m_services.dialogs.messageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                                  kCalcTitle);
}

} // namespace calc
