#include "calc/clsBERECHNEN.h"

#include "calc/InputFieldNames.h"
#include "calc/NetLengthening.h"

#include <algorithm>
#include <string>

namespace calc {

namespace {

constexpr const char* kSolverTitle = "Auswertung/Neuberechnung";

} // namespace

// A single problem says at once that its net was lengthened; a study counts its grid points and says so once
// at its end (reportLengthenedGridPoints).
void clsBERECHNEN::noteLengthening(const NetLengthening& lengthening) {
    if (BVERF == 0) {
        m_services.dialogs.messageBox(lengthening.message(m_services), platform::MsgButtons::Ok,
                                      platform::MsgIcon::Information, kSolverTitle);
        return;
    }
    ++m_lengthenedPoints;
    m_largestDEL = std::max(m_largestDEL, lengthening.usedDEL());
}

void clsBERECHNEN::reportLengthenedGridPoints() {
    if (m_lengthenedPoints == 0) {
        return;
    }
    const std::string hb = InputFieldNames::name("E2", "HB", m_services.SPRACHE);
    const std::string points = std::to_string(m_lengthenedPoints);
    const std::string del = spacingText(m_services, m_largestDEL);
    const bool one = m_lengthenedPoints == 1;
    const std::string text =
        m_services.SPRACHE == 1
            ? "At " + points + (one ? " grid point" : " grid points") + " the net did not reach " + hb +
                  "; " + (one ? "it was" : "they were") + " calculated with a larger Δl (up to " + del +
                  " m)."
            : "Bei " + points + (one ? " Gitterpunkt" : " Gitterpunkten") + " reichte das Netz nicht bis " +
                  hb + "; " + (one ? "er wurde" : "sie wurden") + " mit größerem Δl berechnet (bis " + del +
                  " m).";
    m_services.dialogs.messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                                  kSolverTitle);
}

} // namespace calc
