#include "calc/NetRule.h"

#include "calc/AngleRoutines.h"
#include "vb/VbMath.h"

#include <cmath>
#include <string>

namespace calc {

// After the net: a net that folded over itself or broke down is no sound field, whatever it computed.

std::optional<Refusal> NetRule::afterNet(const NetRun& run, const DirectionCheck& check) const {
    if (run.solved) {
        return foldRefusal(check, run.net.overlapped);
    }
    if (run.net.refusal) {
        return run.net.refusal;
    }
    if (check.brokeDown) {
        // The point is named only where a jump of the direction showed the breakdown.
        return breakdownRefusal(check.largest > kFoldedNetDegrees ? check.largestAt : 0);
    }
    return std::nullopt;
}

// A net of a soil with weight whose principal stress direction turns by more than a right angle between
// neighbouring points that carry stress (the direction check leaves out a stress-free corner) has folded over
// itself, or could not be built around the singular point: its stresses are no sound field, whatever the
// question about the change was answered. Where the fan overlapped region 1, a discontinuity in its place is
// the remedy; otherwise the net could not be built.
std::optional<Refusal> NetRule::foldRefusal(const DirectionCheck& check, bool overlapped) const {
    if (m_in.GAZ < 0.00001 || !(check.largest > kFoldedNetDegrees)) {
        return std::nullopt;
    }
    if (m_in.DP <= 0 || !overlapped) {
        return breakdownRefusal(check.largestAt);
    }
    return Refusal{text(CalcText::NetFolds,
                        {std::to_string(check.largestAt), number(kFoldedNetDegrees), field("E4", "DP")}),
                   text(CalcText::NetFoldsBrief)};
}

// A net that broke down under ground steeper than phi, which the cohesion holds only near its surface: the
// net reached below that depth. Below kSmallFrictionUnderWeight a soil without cohesion makes the net's
// relations, which divide by tan phi, lose the direction of the stresses wherever the weight governs them, at
// any spacing; a small cohesion gives the net a stress of its own. Otherwise a finer net is the remedy.
Refusal NetRule::breakdownRefusal(std::int32_t point) const {
    if (auto steep = steepGroundRefusal()) {
        return *steep;
    }
    const std::string remedy = m_in.C <= 0 && m_in.PH < kSmallFrictionUnderWeight
                                   ? text(CalcText::BreakdownCohesion, {field("E3", "C")})
                                   : text(CalcText::BreakdownFinerNet);
    const std::string where =
        point > 0 ? text(CalcText::BreakdownAt, {std::to_string(point), number(kFoldedNetDegrees)}) : "";
    return Refusal{text(CalcText::Breakdown, {where, remedy}), text(CalcText::BreakdownBrief)};
}

// The cohesion that holds ground steeper than phi to one metre below it (in the direction of the weight,
// steepGroundRefusal); 0 where the weight leans from the ground's normal by no more than phi.
double NetRule::cohesionPerDepth() const {
    const double gamma = std::hypot(m_in.GAX, m_in.GAZ);
    const double psi = std::abs(m_in.BE - 90 - std::atan2(m_in.GAX, m_in.GAZ) / kDegreeFactor);
    if (psi <= m_in.PH) {
        return 0;
    }
    return gamma * std::sin((psi - m_in.PH) * kDegreeFactor) * std::cos(psi * kDegreeFactor) /
           std::cos(m_in.PH * kDegreeFactor);
}

// Ground steeper than phi stands only as far as the cohesion holds it. On a plane parallel to the ground at
// the depth d measured across it the soil above presses with gamma d, leaning from the plane's normal as the
// weight leans from the ground's (psi); no stress state of the soil carries that beyond
// tan(psi) <= tan(phi) + c / (gamma d cos(psi)), that is below d = c cos(phi) / (gamma sin(psi - phi)): the
// depth of an infinite slope's failure, here given below the ground in the direction of the weight.
std::optional<Refusal> NetRule::steepGroundRefusal() const {
    const double slope = std::abs(m_in.BE - 90);
    const double gamma = std::hypot(m_in.GAX, m_in.GAZ);
    const double psi = std::abs(m_in.BE - 90 - std::atan2(m_in.GAX, m_in.GAZ) / kDegreeFactor);
    if (slope < m_in.PH || m_in.C <= 0 || gamma <= 0 || psi <= m_in.PH) {
        return std::nullopt;
    }
    const double perDepth = cohesionPerDepth();
    const std::string depth = number(vb::Round(m_in.C / perDepth, 2));
    const std::string remedies =
        triesAdvice()
            ? steepGroundRemedies(perDepth)
            : text(CalcText::SteepGroundGenericRemedy,
                   {field("E5", "ANI", 1), field("E5", "DEL", 1), field("E3", "C"), field("E2", "BE")});
    return Refusal{text(CalcText::SteepGroundHeldByCohesion,
                        {number(slope), "φ = " + number(m_in.PH) + "°", field("E3", "C"), depth, remedies}),
                   text(CalcText::SteepGroundHeldByCohesionBrief, {depth})};
}

} // namespace calc
