#include "calc/NetRule.h"

#include "calc/AngleRoutines.h"
#include "calc/LoadAngles.h"
#include "calc/UndrainedWall.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calc {

// The rule every net of the calculation is held to, a single problem and each grid point of a parameter study
// alike: the friction angle, the wall friction, the load on boundary 1 and the ground's inclination against
// what the soil can carry.

NetRule::NetRule(const CalcInputs& inputs, const CalcServices& services, Advice advice)
    : m_in(inputs), m_services(services), m_advice(advice) {}

std::string NetRule::text(CalcText id, std::initializer_list<std::string_view> args) const {
    return m_services.text(id, args);
}

std::string NetRule::field(const char* table, const char* column, int k) const {
    return m_services.field(table, column, k);
}

std::string NetRule::number(double x) const {
    return m_services.numberText(x);
}

std::optional<Refusal> NetRule::frictionAngleRefusal(bool study) const {
    // "„φ“ ist 60" for a single problem, "„φ“ erreicht in der Parameterstudie 60" for a study.
    const std::string lead =
        text(study ? CalcText::FieldReachesInStudy : CalcText::FieldIs, {field("E3", "PH"), number(m_in.PH)});
    const double largest = largestFriction(m_in.PTYP);
    if (m_in.PH > largest) {
        // The wall friction too, where the entered one is more than computes at that friction angle.
        const double friction = computingWallFriction(m_in.DE2R, largest);
        const std::string withFriction =
            friction != m_in.DE2R ? text(CalcText::WithValue, {field("E2", "DE2R"), number(friction)}) : "";
        return followedUp(Refusal{text(CalcText::FrictionTooLarge, {lead, number(largest), withFriction}),
                                  text(CalcText::FrictionTooLargeBrief, {number(largest)})},
                          [&](CalcInputs& advised) {
                              advised.PH = largest;
                              advised.DE2R = friction;
                          });
    }
    if (m_in.PH < 0) {
        return Refusal{text(study ? CalcText::MustNotBecomeNegative : CalcText::MustNotBeNegative, {lead}),
                       text(CalcText::FrictionNegativeBrief)};
    }
    if (m_in.PH > 0 && m_in.PH < kSmallestFriction) {
        return followedUp(Refusal{text(CalcText::FrictionAlmostZero, {lead, number(kSmallestFriction)}),
                                  text(CalcText::FrictionAlmostZeroBrief, {number(kSmallestFriction)})},
                          [](CalcInputs& advised) { advised.PH = kSmallestFriction; });
    }
    return std::nullopt;
}

// The most a footing's load may lean that the method is held to compute, 0.98 phi to a tenth of a degree
// towards 0, in the sense of `inclination`: every load inclined less steeply than phi computes, and this one
// comes nearest to a load inclined at phi.
double NetRule::mostFootingInclination(double inclination) const {
    return std::copysign(std::floor(m_in.PH * 0.98 * 10) / 10, inclination);
}

// The most adhesion in soil without friction under a footing that the method is held to compute, 0.98 c to
// a tenth towards 0, in the sense of the entered one, or mirrored where the footing is its own mirror image
// (the net's side then governs): every adhesion below c computes, and this one comes nearest to c.
std::string NetRule::mostFootingAdhesion() const {
    const double sense = m_in.AD > 0 && footingIsItsOwnMirror() ? -1.0 : 1.0;
    return number(sense * std::copysign(std::floor(m_in.C * 0.98 * 10) / 10, m_in.AD));
}

// A wall friction (or a footing's load inclination) the method computes at the friction angle `phi`, as
// near `wanted` as computes: in the usual sense of a wall at most phi, against it two thirds of phi or, where
// that does not compute (the overlap allowed, the discontinuity), less, and a footing's load leaning less
// steeply than phi (as mostFootingInclination) towards the net's side where the footing is its own mirror
// image.
double NetRule::computingWallFriction(double wanted, double phi) const {
    const bool against = m_in.PTYP == 1 ? wanted > 0 : m_in.PTYP == 2 && wanted < 0;
    const double most = m_in.PTYP == 3 ? std::floor(phi * 0.98 * 10) / 10
                        : against      ? vb::Round(phi * 2 / 3, 1)
                                       : phi;
    const double sense = m_in.PTYP == 3 && wanted > 0 && footingIsItsOwnMirror() ? -1.0 : 1.0;
    const double advised = sense * std::copysign(std::min(std::abs(wanted), most), wanted);
    if (!against || !triesAdvice()) {
        return advised;
    }
    for (const double share : {2.0 / 3, 0.5, 1.0 / 3, 1.0 / 6}) {
        const double tried = std::copysign(std::min(std::abs(wanted), vb::Round(phi * share, 1)), wanted);
        if (computesWith([&](CalcInputs& trial) {
                trial.PH = phi;
                trial.DE2R = tried;
            })) {
            return tried;
        }
    }
    return advised;
}

// An adhesion against its usual sense that a soil without friction transfers: from two thirds of c down, the
// first that computes (tried for a single problem).
double NetRule::computingAdhesion() const {
    for (const double share : {2.0 / 3, 0.5, 1.0 / 3, 1.0 / 6}) {
        const double tried = std::copysign(vb::Round(m_in.C * share, 1), m_in.AD);
        if (!triesAdvice() || computesWith([&](CalcInputs& trial) { trial.AD = tried; })) {
            return tried;
        }
    }
    return std::copysign(vb::Round(m_in.C * 2 / 3, 1), m_in.AD);
}

std::optional<Refusal> NetRule::beforeNet() const {
    if (auto refused = frictionAngleRefusal()) {
        return refused;
    }
    if (m_in.PH == 0) {
        if (m_in.C <= 0) {
            return Refusal{text(CalcText::NoStrength, {field("E3", "PH"), field("E3", "C")}),
                           text(CalcText::NoStrengthBrief)};
        }
        // Without friction the adhesion turns the wall's principal direction (UndrainedWall): against its
        // usual sense at the full c the slip lines that would carry the state to the wall run along it. Under
        // a footing the full c is the limit at which it slides on its base, a slip line itself.
        const UndrainedWall wall(m_in.AD, m_in.C, m_in.PTYP);
        if (m_in.PTYP == 3 && wall.fullCohesion()) {
            return Refusal{
                text(CalcText::FootingSlidesOnAdhesion,
                     {field("E2", "AD"), number(m_in.AD), "c = " + number(m_in.C), mostFootingAdhesion()}),
                text(CalcText::FootingSlidesOnAdhesionBrief)};
        }
        if (wall.fullAgainstUsualSense()) {
            const double adhesion = computingAdhesion();
            return followedUp(
                Refusal{text(CalcText::AdhesionAgainstUsualSense,
                             {field("E2", "AD"), number(m_in.AD), "c = " + number(m_in.C), number(adhesion)}),
                        text(CalcText::AdhesionAgainstUsualSenseBrief)},
                [&](CalcInputs& advised) { advised.AD = adhesion; });
        }
        if (m_in.PTYP == 3 && m_in.AD > 0 && footingIsItsOwnMirror()) {
            return Refusal{
                text(CalcText::AdhesionLeansAway, {field("E2", "AD"), number(m_in.AD), number(-m_in.AD)}),
                text(CalcText::AdhesionLeansAwayBrief)};
        }
        return std::nullopt;
    }
    const std::string phi = "φ = " + number(m_in.PH);
    const std::string de2r = field("E2", "DE2R");
    // Compared as the study's Single angles are: a fully rough wall (|delta 2| = phi) stays one.
    const auto withFriction = [&](double friction) {
        return [friction](CalcInputs& advised) { advised.DE2R = friction; };
    };
    if (static_cast<float>(std::abs(m_in.DE2R)) > static_cast<float>(m_in.PH)) {
        const double friction = computingWallFriction(m_in.DE2R, m_in.PH);
        return followedUp(
            Refusal{text(CalcText::WallFrictionBeyondPhi, {de2r, number(m_in.DE2R), phi, number(friction)}),
                    text(CalcText::WallFrictionBeyondPhiBrief)},
            withFriction(friction));
    }
    const bool atPhi = static_cast<float>(std::abs(m_in.DE2R)) >= static_cast<float>(m_in.PH);
    // The net covers one side of the footing. A load that leans away from it presses the soil towards the
    // other side, which fails first with the smaller coefficients: where the footing is its own mirror image,
    // that side is the net's with delta 2 mirrored. Beside a slope the other side is another problem and the
    // net's side may govern: it is computed (page 7 says that the other side needs a data set of its own).
    // Where delta 2 is 0 the adhesion alone leans the load (the wall law's shear is AD there); mirrored, both
    // change their sign.
    const bool mirrored =
        m_in.PTYP == 3 && footingIsItsOwnMirror() && (m_in.DE2R > 0 || (m_in.DE2R == 0 && m_in.AD > 0));
    if (m_in.PTYP == 3 && atPhi) {
        const double advised = mostFootingInclination(mirrored ? -m_in.DE2R : m_in.DE2R);
        return followedUp(
            Refusal{text(CalcText::FootingSlides, {de2r, number(m_in.DE2R), phi, number(advised)}),
                    text(CalcText::FootingSlidesBrief)},
            withFriction(advised));
    }
    if (mirrored && m_in.DE2R == 0) {
        return Refusal{
            text(CalcText::AdhesionLeansAway, {field("E2", "AD"), number(m_in.AD), number(-m_in.AD)}),
            text(CalcText::AdhesionLeansAwayBrief)};
    }
    if (mirrored) {
        const std::string adhesion =
            m_in.AD != 0 ? text(CalcText::WithValue, {field("E2", "AD"), number(-m_in.AD)}) : "";
        return followedUp(
            Refusal{text(CalcText::LoadLeansAway, {de2r, number(m_in.DE2R), number(-m_in.DE2R), adhesion}),
                    text(CalcText::LoadLeansAwayBrief)},
            [friction = -m_in.DE2R, adhesion = -m_in.AD](CalcInputs& advised) {
                advised.DE2R = friction;
                advised.AD = adhesion;
            });
    }
    // Wall friction in the usual sense lets the soil slide down the wall (active, delta 2 < 0) or be pushed
    // up along it (passive, delta 2 > 0). Against that sense the fan turns back over region 1, and at phi the
    // stress discontinuity that takes its place has no end.
    const bool against = m_in.PTYP == 1 ? m_in.DE2R > 0 : m_in.DE2R < 0;
    if (against && atPhi) {
        const double friction = computingWallFriction(m_in.DE2R, m_in.PH);
        return followedUp(
            Refusal{text(CalcText::AgainstUsualSense, {de2r, number(m_in.DE2R), phi, number(friction)}),
                    text(CalcText::AgainstUsualSenseBrief)},
            withFriction(friction));
    }
    const double slope = std::abs(m_in.BE - 90);
    if (slope >= m_in.PH && m_in.C <= 0) {
        return groundTooSteepRefusal(slope);
    }
    if (std::abs(m_in.DE1R) >= m_in.PH && !boundary1Carried()) {
        const double load = computingLoadInclination();
        return followedUp(Refusal{text(CalcText::Boundary1TooSteep, {field("E2", "DE1R"), number(m_in.DE1R),
                                                                     phi, field("E3", "C"), number(load)}),
                                  text(CalcText::Boundary1TooSteepBrief)},
                          [load](CalcInputs& advised) { advised.DE1R = load; });
    }
    return risingBaseRefusal();
}

// A footing under its weight alone (no load, no cohesion: a stress-free edge) whose base rises towards its
// centre by theta. Its N gamma falls towards 0 where phi comes down to theta (to 0 a little below it: the
// base would have to pull on the soil next to the edge) and the net, whose crossing lines reach the base next
// to the edge only from far out along boundary 1, gives such small values too large: against the independent
// solver +5 % at phi 10.5 and theta 10 under a load normal to the base, +10 to +77 % under loads leaning at
// half phi and more; from phi = theta + kRisingBaseMargin on within 1 % on the window's net (theta 10 to 40).
std::optional<Refusal> NetRule::risingBaseRefusal() const {
    const double theta = -90 - m_in.AL;
    const bool weightAlone = m_in.A1R == 0 && m_in.B1R == 0 && m_in.C <= 0 && m_in.GAZ > 0;
    if (m_in.PTYP != 3 || !weightAlone || !(theta > 0) || m_in.PH >= theta + kRisingBaseMargin) {
        return std::nullopt;
    }
    const double flatter = std::max(0.0, std::floor((m_in.PH - kRisingBaseMargin) * 10) / 10);
    const double larger = std::ceil((theta + kRisingBaseMargin) * 10) / 10;
    return Refusal{text(CalcText::WeightAloneOnRisingBase,
                        {field("E2", "AL"), number(m_in.AL), number(theta), number(kRisingBaseMargin),
                         number(-90 - flatter), number(larger)}),
                   text(CalcText::WeightAloneOnRisingBaseBrief)};
}

// Ground steeper than phi in a soil without cohesion: the band of grounds less steep than phi, each end the
// nearest that computes (tried for a single problem; to a tenth inside the band for a study, which names no
// value), and a cohesion that holds the ground as deep as the net reaches where one computes (tried). A load
// that is itself inclined at phi or more computes on no ground: the grounds are then tried, and named, with
// the load acting vertically. Where a side has no ground that computes, the other side's is named alone.
Refusal NetRule::groundTooSteepRefusal(double slope) const {
    const std::string phi = "φ = " + number(m_in.PH) + "°";
    const std::string brief = text(CalcText::GroundTooSteepBrief);
    if (!triesAdvice()) {
        const double inside = std::floor((m_in.PH - 0.1) * 10) / 10;
        const std::string load = verticalSurcharge() ? text(CalcText::WithVerticalSurcharge) : "";
        return Refusal{
            text(CalcText::GroundTooSteep, {field("E2", "BE"), number(m_in.BE), number(slope), phi,
                                            field("E3", "C"), number(90 - inside), number(90 + inside), load,
                                            text(CalcText::OrCohesion, {field("E3", "C"), ""})}),
            brief};
    }
    bool vertical = verticalSurcharge();
    auto low = computingGround(-1, vertical);
    auto high = computingGround(1, vertical);
    if (!low && !high && !vertical) {
        vertical = true;
        low = computingGround(-1, true);
        high = computingGround(1, true);
    }
    const std::string load = vertical ? text(CalcText::WithVerticalSurcharge) : "";
    // A cohesion that holds the ground is named where one computes.
    const auto cohesion = computingCohesion(cohesionPerDepth());
    const std::string holding =
        cohesion ? text(CalcText::OrCohesion, {field("E3", "C"), " = " + number(*cohesion)}) : "";
    const auto ground = [vertical](double beta) {
        return [vertical, beta](CalcInputs& advised) {
            advised.BE = beta;
            if (vertical) {
                advised.DE1R = verticalSurchargeDE1R(beta);
            }
        };
    };
    if (low && high) {
        return Refusal{
            text(CalcText::GroundTooSteep, {field("E2", "BE"), number(m_in.BE), number(slope), phi,
                                            field("E3", "C"), number(*low), number(*high), load, holding}),
            brief};
    }
    // One side, or none (then level ground, and what else must change with it).
    const double beta = low ? *low : high ? *high : 90;
    return followedUp(
        Refusal{text(CalcText::GroundTooSteepOneSide, {field("E2", "BE"), number(m_in.BE), number(slope), phi,
                                                       field("E3", "C"), number(beta), load, holding}),
                brief},
        ground(beta));
}

// A load on boundary 1 inclined less steeply than phi that computes: normal to the ground, acting vertically,
// or two thirds and a third of phi in the entered load's sense, the first that computes (tried for a single
// problem); normal to the ground where none does or nothing is tried.
double NetRule::computingLoadInclination() const {
    if (!triesAdvice()) {
        return 0;
    }
    for (const double tried :
         {0.0, verticalSurchargeDE1R(m_in.BE), std::copysign(vb::Round(m_in.PH * 2 / 3, 1), m_in.DE1R),
          std::copysign(vb::Round(m_in.PH / 3, 1), m_in.DE1R)}) {
        if (std::abs(tried) < m_in.PH && computesWith([tried](CalcInputs& trial) { trial.DE1R = tried; })) {
            return tried;
        }
    }
    return 0;
}

// The refusal with what else must change where its advice, entered, is refused by the rule as well (a single
// problem): the further refusal, with its own advice tried on the inputs as the first advice leaves them.
Refusal NetRule::followedUp(Refusal refusal, const std::function<void(CalcInputs&)>& advice) const {
    if (!triesAdvice()) {
        return refusal;
    }
    CalcInputs advised = m_in;
    advice(advised);
    // The rule first, whose own advice is tried on the advised inputs; then the net, whose reason names what
    // to change.
    auto further = NetRule(advised, m_services, m_advice).beforeNet();
    if (!further) {
        further = refusalWith(advice);
    }
    if (further && !further->text.empty()) {
        refusal.text += " " + text(CalcText::AlsoRefused, {further->text});
    }
    return refusal;
}

// The footing and its load mirrored about its centre line are the same problem: level ground, a level base, a
// load on the ground without inclination and a weight without a horizontal part.
bool NetRule::footingIsItsOwnMirror() const {
    return m_in.BE == 90 && m_in.AL == -90 && m_in.DE1R == 0 && m_in.GAX == 0;
}

// The largest friction angle the calculation computes, by problem type, for every wall friction and
// inclination of ground and load: up to these angles the window's net (31 points 0.1 m apart, lengthened
// where it falls short of h) keeps the weight coefficient within 1 % of the converged value on level, rising
// and falling ground, with and without a surcharge. The stress grows across the fan by exp(2 theta tan phi):
// beyond them it grows so fast around the singular point that the nets lose their accuracy (N_q of a footing
// is 893 at 55). An active wall's stresses fall across its fan, but at a fully rough wall under a surcharge
// of a few times gamma h the weight's small share of them is resolved ever less well: +0.4 % at 80, +1.3 % at
// 84, +5.8 % at 89.
double NetRule::largestFriction(std::int16_t PTYP) {
    switch (PTYP) {
    case 1:
        return 80;
    case 2:
        return 58;
    default:
        return 55;
    }
}

// A load on boundary 1 inclined at phi or more is carried where the cohesion turns its stress, shifted by
// H = c / tan phi, to an inclination below phi: at every point of boundary 1, whose load grows along it. A
// boundary without load carries no inclination at all.
bool NetRule::boundary1Carried() const {
    if (m_in.A1R == 0 && m_in.B1R == 0) {
        return true;
    }
    if (m_in.C <= 0) {
        return false;
    }
    const double h = m_in.C / std::tan(m_in.PH * kDegreeFactor);
    const double de = m_in.DE1R * kDegreeFactor;
    double length = 0;
    for (int k = 1; k <= m_in.KZMAX; ++k) {
        const auto i = static_cast<std::size_t>(k);
        length += (m_in.ANI[i] - (k == 1 ? 1 : 0)) * m_in.DEL[i];
    }
    for (const double along : {0.0, length}) {
        const double p = (m_in.A1R + m_in.B1R * along) / std::cos(de);
        const double r = std::sqrt(p * p + h * h + 2 * p * h * std::cos(de));
        if (!(r > 0) || !(std::abs(p * std::sin(de)) / r < std::sin(m_in.PH * kDegreeFactor) * 0.999999)) {
            return false;
        }
    }
    return true;
}

} // namespace calc
