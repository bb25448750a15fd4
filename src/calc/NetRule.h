#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/GridPoint.h"
#include "calc/NetRun.h"
#include "calc/PointRoutines.h"
#include "calc/Refusal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace calc {

// The rule every net of the calculation is held to, a single problem and each grid point of a parameter
// study alike: what the method of characteristics cannot carry, refused with the reason before the net
// (beforeNet: the friction angle, the wall friction, the load on boundary 1, the ground's inclination) and
// after it (afterNet: a net that folded or broke down). A single problem's rule names what to enter instead
// and tries each such advice on a copy of the inputs first (NetRuleAdvice.cpp), quietly and stopping at the
// run's stop; a study's names the reason without values.
//
//     const NetRule rule(inputs, services, NetRule::Advice::Tried);
//     if (auto refused = rule.beforeNet()) { ... }
class NetRule {
public:
    enum class Advice { Tried, None };
    NetRule(const CalcInputs& inputs, const CalcServices& services, Advice advice);

    std::optional<Refusal> beforeNet() const;
    // The friction angle alone, as a study reaches it (`study`) or a single problem has it.
    std::optional<Refusal> frictionAngleRefusal(bool study = false) const;
    // The reason the net `run` of these inputs is no sound field, with `check` as the net left it: a net
    // that folded over itself, the net's own refusal, or a net that broke down.
    std::optional<Refusal> afterNet(const NetRun& run, const DirectionCheck& check) const;

    // The largest friction angle the calculation builds the net of problem type `PTYP` at (1 active wall, 2
    // passive wall, else a footing); it refuses larger ones.
    static double largestFriction(std::int16_t PTYP);

private:
    bool triesAdvice() const { return m_advice == Advice::Tried; }
    std::string text(CalcText id, std::initializer_list<std::string_view> args = {}) const;
    std::string field(const char* table, const char* column, int k = 0) const;
    std::string number(double x) const;

    double mostFootingInclination(double inclination) const;
    std::string mostFootingAdhesion() const;
    double computingWallFriction(double wanted, double phi) const;
    double computingAdhesion() const;
    bool footingIsItsOwnMirror() const;
    static constexpr double kSmallestFriction = 0.01;
    // The friction angle below which a net of a soil without cohesion may break down under its weight alone.
    static constexpr double kSmallFrictionUnderWeight = 7.5;
    bool boundary1Carried() const;
    // A footing under its weight alone on a base rising towards its centre by nearly phi or more.
    std::optional<Refusal> risingBaseRefusal() const;
    static constexpr double kRisingBaseMargin = 4;
    // After a net: a net that folded over itself (a change of direction above kFoldedNetDegrees).
    std::optional<Refusal> foldRefusal(const DirectionCheck& check, bool overlapped) const;
    // A net that could not be built around the singular point (it broke down, or its direction jumps beyond
    // kFoldedNetDegrees where no overlap folds it), with the remedy that fits the input.
    Refusal breakdownRefusal(std::int32_t point) const;
    std::optional<Refusal> steepGroundRefusal() const;

    // The advice of a refusal, tried (NetRuleAdvice.cpp): whether a copy of the inputs, as `change` leaves
    // them, computes (computesAsItStands).
    bool computesWith(const std::function<void(CalcInputs&)>& change) const;
    // The same trial with the reason the inputs, as `change` leaves them, do not compute.
    std::optional<Refusal> refusalWith(const std::function<void(CalcInputs&)>& change) const;
    // The ground inclination nearest the entered one on `side` (+1 rising, -1 falling from the wall) that is
    // less steep than phi and computes (with a vertical surcharge's delta 1 where `vertical`, else with the
    // entered delta 1); none where no ground down to level does.
    std::optional<double> computingGround(double side, bool vertical) const;
    bool verticalSurcharge() const;
    Refusal groundTooSteepRefusal(double slope) const;
    double computingLoadInclination() const;
    // The refusal with what else must change where its advice (`advice` enters it into a copy of the
    // inputs) is refused by the rule as well: the further refusal, its own advice tried on the inputs as the
    // first advice leaves them. Only a single problem follows its advice.
    Refusal followedUp(Refusal refusal, const std::function<void(CalcInputs&)>& advice) const;
    // What computes for ground steeper than phi held by the cohesion only near its surface: a shorter net,
    // a smaller h with the net scaled with it, a larger cohesion (from the one that holds the ground as deep
    // as the net reaches, `cohesionPerDepth` per metre) or a flatter ground, each tried.
    std::string steepGroundRemedies(double cohesionPerDepth) const;
    // The cohesion that holds ground steeper than phi to one metre below it; a cohesion that computes, from
    // the one that holds the ground as deep as the net reaches (tried; none where none of a few does).
    double cohesionPerDepth() const;
    std::optional<double> computingCohesion(double cohesionPerDepth) const;

    const CalcInputs& m_in;
    const CalcServices& m_services;
    Advice m_advice;
};

// The net of `inputs` held to the rule without advice, as a grid point of a study is, keeping no row: the
// reason where the rule refuses it before or after the net, its coefficients where it computes, `failed`
// where a box or a cancelled question ended it. `check` goes on from net to net (DirectionCheck::IENDE).
GridPointResult ruledNet(const CalcInputs& inputs, const CalcServices& services, DirectionCheck& check);

// Why `inputs` do not compute as the net of a single problem does, nothing where they do (a trial of an
// advice): the rule without advice and the net, every change of direction accepted, quietly (QuietServices)
// and stopping at the run's stop. A net that wanted a box or ended without a reason gives a refusal without
// text.
std::optional<Refusal> refusalAsItStands(const CalcInputs& inputs, const CalcServices& services);
bool computesAsItStands(const CalcInputs& inputs, const CalcServices& services);

} // namespace calc
