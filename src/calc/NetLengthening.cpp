#include "calc/NetLengthening.h"

#include "calc/InputFieldNames.h"
#include "calc/NetLimits.h"
#include "platform/SpacingText.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calc {

NetLengthening::NetLengthening(const NetInputs& given)
    : m_given(given), m_usedDEL(given.DEL.size() > 1 ? given.DEL[1] : 0.0), m_usedANI(givenANI()) {}

int NetLengthening::givenANI() const {
    return m_given.ANI.size() > 1 ? m_given.ANI[1] : 0;
}

bool NetLengthening::stop(NetInputs& inputs) {
    m_stopped = true;
    m_factor = 1;
    m_usedDEL = m_given.DEL.size() > 1 ? m_given.DEL[1] : 0.0;
    m_usedANI = givenANI();
    inputs.DEL = m_given.DEL;
    inputs.ANI = m_given.ANI;
    return false;
}

bool NetLengthening::mayLengthen() const {
    return !m_stopped && m_given.GAZ > 0.00001 && m_attempts < kMostAttempts && m_given.DEL.size() > 1 &&
           m_given.DEL[1] > 0;
}

bool NetLengthening::lengthen(double reach, NetInputs& inputs) {
    if (m_attempts == 0) {
        m_givenReach = reach;
    }
    // A net that reaches next to no length, or no further than the one before, does not reach HB by scaling.
    if (!mayLengthen() || !(reach > 1e-6 * walkedLength(m_given)) ||
        (m_attempts > 0 && !(reach > m_lastReach * 1.01))) {
        return stop(inputs);
    }
    m_lastReach = reach;
    ++m_attempts;
    // A single substructure first takes more points, as many as boundary 1's rows hold: its net reaches
    // about as much further as its boundary is longer.
    const double wanted = walkedLength(m_given) / reach * 1.1;
    const int points = m_usedANI;
    if (m_given.ANZKZ == 1 && points > 1 && points < kRowPoints) {
        const int more = std::min(kRowPoints, static_cast<int>(std::ceil((points - 1) * wanted - 1e-9)) + 1);
        const double gained = static_cast<double>(more - 1) / (points - 1);
        m_usedANI = more;
        inputs.ANI[1] = static_cast<std::int16_t>(more);
        if (gained >= wanted) {
            return true;
        }
        reach *= gained;
    }
    const double used = reachingDEL(m_given.DEL[1] * m_factor, reach, walkedLength(m_given));
    m_factor = used / m_given.DEL[1];
    m_usedDEL = used;
    // The first substructure takes the Δl the message gives exactly; the others keep their ratios to it.
    for (std::size_t k = 1; k < inputs.DEL.size() && k < m_given.DEL.size(); ++k) {
        inputs.DEL[k] = k == 1 ? used : m_given.DEL[k] * m_factor;
    }
    return true;
}

double NetLengthening::reachingDEL(double del, double reach, double HB) {
    const double wanted = del * HB / reach * 1.1;
    // Divided by the power of ten, the value is the double a user's entry of its digits reads as.
    const double scale = std::pow(10.0, platform::spacingDecimals(wanted));
    return std::ceil(wanted * scale - 1e-6) / scale;
}

std::string walkedLengthName(const CalcServices& services, std::int16_t PTYP) {
    const std::string hb = InputFieldNames::name("E2", "HB", services.SPRACHE);
    return PTYP == 3 ? hb + " / 2" : hb;
}

std::string spacingText(const CalcServices& services, double del) {
    return platform::spacingText(del, services.decimalSign.empty() ? ',' : services.decimalSign.front());
}

std::string NetLengthening::message(const CalcServices& services) const {
    const int sprache = services.SPRACHE;
    if (morePoints()) {
        return services.text(
            CalcText::NetLengthenedByPoints,
            {InputFieldNames::name("E5", "ANI", sprache), std::to_string(givenANI()),
             InputFieldNames::name("E5", "DEL", sprache), spacingText(services, m_given.DEL[1]),
             services.numberText(vb::Round(m_givenReach, 2)), walkedLengthName(services, m_given.PTYP),
             services.numberText(walkedLength(m_given)), std::to_string(m_usedANI),
             spacingText(services, usedDEL())});
    }
    return services.text(CalcText::NetLengthened,
                         {InputFieldNames::name("E5", "DEL", sprache), spacingText(services, m_given.DEL[1]),
                          services.numberText(vb::Round(m_givenReach, 2)),
                          walkedLengthName(services, m_given.PTYP),
                          services.numberText(walkedLength(m_given)), spacingText(services, usedDEL()),
                          m_given.ANZKZ > 1 ? services.text(CalcText::NetLengthenedChain) : ""});
}

} // namespace calc
