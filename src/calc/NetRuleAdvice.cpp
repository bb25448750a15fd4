#include "calc/NetRule.h"

#include "calc/LoadAngles.h"
#include "calc/QuietServices.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace calc {

// A refusal's advice names values that compute: each is tried on a copy of the inputs before it is named.

GridPointResult ruledNet(const CalcInputs& inputs, const CalcServices& services, DirectionCheck& check) {
    const NetRule rule(inputs, services, NetRule::Advice::None);
    GridPointResult result;
    result.refusal = rule.beforeNet();
    if (result.refusal) {
        return result;
    }
    const NetRun run = solveNet(inputs, NetRows::None, services, check);
    result.refusal = rule.afterNet(run, check);
    result.failed = !run.solved && !result.refusal;
    result.KGA = run.net.KGA;
    result.KV = run.net.KV;
    result.KAC = run.net.KAC;
    result.DK = run.net.DK;
    result.overlapped = run.net.overlapped;
    if (run.lengthened) {
        result.lengthenedDEL = run.lengthened->usedDEL();
        result.lengthenedANI = run.lengthened->usedANI();
    }
    result.unsettled = run.unsettled;
    return result;
}

std::optional<Refusal> refusalAsItStands(const CalcInputs& inputs, const CalcServices& services) {
    // A trial writes nothing, as a grid point of a study, and asks nothing.
    const QuietServices quiet(services);
    DirectionCheck check;
    check.IENDE = 1;
    const GridPointResult trial = ruledNet(inputs, quiet.services(), check);
    if (quiet.wantedBox() || trial.failed) {
        return Refusal{};
    }
    return trial.refusal;
}

bool computesAsItStands(const CalcInputs& inputs, const CalcServices& services) {
    return !refusalAsItStands(inputs, services);
}

bool NetRule::computesWith(const std::function<void(CalcInputs&)>& change) const {
    CalcInputs trial = m_in;
    change(trial);
    // Up to 15 nets: the run's stop ends a trial as it ends the calculation.
    return computesAsItStands(trial, m_services);
}

std::optional<Refusal> NetRule::refusalWith(const std::function<void(CalcInputs&)>& change) const {
    CalcInputs trial = m_in;
    change(trial);
    // The follow-up's trials stop at the run's stop as the advice's own do.
    return refusalAsItStands(trial, m_services);
}

bool NetRule::verticalSurcharge() const {
    return std::abs(m_in.DE1R - verticalSurchargeDE1R(m_in.BE)) < 1e-9;
}

std::optional<double> NetRule::computingGround(double side, bool vertical) const {
    // From just less steep than phi towards level ground, to a tenth of a degree.
    const double shares[] = {0.1, 0.5, 1, 2, 5};
    std::vector<double> slopes;
    for (const double less : shares) {
        slopes.push_back(std::floor((m_in.PH - less) * 10) / 10);
    }
    slopes.push_back(std::floor(m_in.PH * 5) / 10);
    slopes.push_back(0);
    for (const double slope : slopes) {
        if (slope < 0) {
            continue;
        }
        const double beta = 90 + side * slope;
        if (computesWith([&](CalcInputs& trial) {
                trial.BE = beta;
                if (vertical) {
                    trial.DE1R = verticalSurchargeDE1R(beta);
                }
            })) {
            return beta;
        }
    }
    return std::nullopt;
}

// A larger cohesion holds the ground deeper, in proportion: twice, four and eight times the entered one, then
// the one that holds it as deep as the net reaches (h, or boundary 1's length where that is longer), at least
// 1 kN/m², and more; the smallest that computes.
std::optional<double> NetRule::computingCohesion(double cohesionPerDepth) const {
    double length = 0;
    for (int k = 1; k <= m_in.KZMAX; ++k) {
        const auto i = static_cast<std::size_t>(k);
        length += (m_in.ANI[i] - (k == 1 ? 1 : 0)) * m_in.DEL[i];
    }
    const double holding = std::max(std::max(m_in.HB, length) * cohesionPerDepth, 1.0);
    std::vector<double> cohesions;
    for (const double c :
         {m_in.C * 2, m_in.C * 4, m_in.C * 8, holding, holding * 1.5, holding * 2, holding * 4}) {
        if (std::ceil(c) > m_in.C) {
            cohesions.push_back(std::ceil(c));
        }
    }
    std::sort(cohesions.begin(), cohesions.end());
    cohesions.erase(std::unique(cohesions.begin(), cohesions.end()), cohesions.end());
    for (const double c : cohesions) {
        if (computesWith([&](CalcInputs& trial) { trial.C = c; })) {
            return c;
        }
    }
    return std::nullopt;
}

std::string NetRule::steepGroundRemedies(double cohesionPerDepth) const {
    std::vector<std::string> remedies;
    const auto first = static_cast<std::size_t>(1);
    // A shorter net: fewer points on boundary 1 (a single substructure, whose points need not continue
    // another's).
    if (m_in.ANZKZ == 1) {
        for (const int share : {3, 2}) {
            const int points = m_in.ANI[first] * (share - 1) / share + 1;
            if (points >= 3 && points < m_in.ANI[first] && computesWith([&](CalcInputs& trial) {
                    trial.ANI[first] = static_cast<std::int16_t>(points);
                })) {
                remedies.push_back(field("E5", "ANI", 1) + " = " + std::to_string(points));
                break;
            }
        }
    }
    // A smaller h with the net scaled with it: its depth shrinks in the same ratio.
    for (const double share : {0.5, 0.25, 0.125}) {
        const double hb = vb::Round(m_in.HB * share, 3);
        const double del = std::ceil(m_in.DEL[first] * share * 1000 - 1e-6) / 1000;
        if (hb > 0 && del > 0 && computesWith([&](CalcInputs& trial) {
                trial.HB = hb;
                for (std::size_t k = 1; k < trial.DEL.size(); ++k) {
                    trial.DEL[k] = k == first ? del : m_in.DEL[k] * del / m_in.DEL[first];
                }
            })) {
            remedies.push_back(text(CalcText::SmallerNetRemedy,
                                    {field("E2", "HB"), number(hb), field("E5", "DEL", 1), number(del)}));
            break;
        }
    }
    if (const auto c = computingCohesion(cohesionPerDepth)) {
        remedies.push_back(field("E3", "C") + " = " + number(*c));
    }
    if (const auto ground = computingGround(m_in.BE > 90 ? 1.0 : -1.0, verticalSurcharge())) {
        remedies.push_back(field("E2", "BE") + " = " + number(*ground) + "°" +
                           (verticalSurcharge() ? text(CalcText::WithVerticalSurcharge) : ""));
    }
    if (remedies.empty()) {
        return text(CalcText::SteepGroundGenericRemedy,
                    {field("E5", "ANI", 1), field("E5", "DEL", 1), field("E3", "C"), field("E2", "BE")});
    }
    std::string list = remedies.front();
    for (std::size_t k = 1; k < remedies.size(); ++k) {
        list += (k + 1 == remedies.size() ? text(CalcText::AlternativeOr) : ", ") + remedies[k];
    }
    return text(CalcText::TriedRemedies, {list});
}

} // namespace calc
