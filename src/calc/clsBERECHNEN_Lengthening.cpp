#include "calc/clsBERECHNEN.h"

#include "calc/InputFieldNames.h"
#include "calc/NetLengthening.h"

#include "vb/VbConvert.h"

#include <string>

namespace calc {

namespace {

// The study's box names at most this many lengthened grid points; the coefficients' page lists them all.
constexpr std::size_t kNamedGridPoints = 10;

} // namespace

// A single problem says at once that its net was lengthened and keeps the Δl and the points with its results;
// a study keeps them with the grid point and names its lengthened points once at its end
// (reportLengthenedGridPoints).
void clsBERECHNEN::noteLengthening(const NetLengthening& lengthening) {
    if (BVERF == 0) {
        m_services.dialogs.messageBox(lengthening.message(m_services), platform::MsgButtons::Ok,
                                      platform::MsgIcon::Information, kCalcTitle);
        if (m_results.accepts("A5", "DELB", lengthening.usedDEL())) {
            m_results.summary().DELB = lengthening.usedDEL();
            m_results.summary().ANIB = lengthening.usedANI();
        }
        return;
    }
    m_gridDEL = lengthening.usedDEL();
    m_gridANI = lengthening.usedANI();
}

bool clsBERECHNEN::storeLengthenedGridPoint(const GridPoint& point, double usedDEL, int usedANI) {
    m_lengthened.push_back({point.PH, point.V, usedDEL, usedANI});
    return m_results.writeLengthenedSpacing(point.i, point.j, usedDEL, usedANI);
}

void clsBERECHNEN::reportLengthenedGridPoints() {
    if (m_lengthened.empty()) {
        return;
    }
    const std::string hb = walkedLengthName(m_services, PTYP);
    const double given = DEL.size() > 1 ? DEL[1] : 0.0;
    std::string message = m_services.text(
        m_lengthened.size() == 1 ? CalcText::LengthenedGridPoint : CalcText::LengthenedGridPoints,
        {std::to_string(m_lengthened.size()), hb, spacingText(m_services, given)});
    static const char* const kVaried[3] = {"α", "β", "δ2"};
    const std::string varied = VAR >= 0 && VAR <= 2 ? kVaried[VAR] : "";
    const char sign = m_services.decimalSign.empty() ? ',' : m_services.decimalSign.front();
    for (std::size_t k = 0; k < m_lengthened.size() && k < kNamedGridPoints; ++k) {
        const LengthenedGridPoint& point = m_lengthened[k];
        const std::string where =
            "φ = " + number(point.PH) + "° / " + varied + " = " + vb::CStr(point.V, sign) + "°";
        const bool morePoints = ANI.size() > 1 && point.ANI != ANI[1];
        message += "\n" + (morePoints ? m_services.text(CalcText::LengthenedGridPointLineByPoints,
                                                        {where, std::to_string(point.ANI),
                                                         spacingText(m_services, point.DEL)})
                                      : m_services.text(CalcText::LengthenedGridPointLine,
                                                        {where, spacingText(m_services, point.DEL)}));
    }
    if (m_lengthened.size() > kNamedGridPoints) {
        message += "\n" + m_services.text(CalcText::LengthenedGridPointsMore,
                                          {std::to_string(m_lengthened.size() - kNamedGridPoints)});
    }
    m_services.dialogs.messageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                                  kCalcTitle);
}

} // namespace calc
