#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/CalcTexts.h"
#include "calc/GridPoint.h"
#include "calc/PointRoutines.h"
#include "calc/Refusal.h"
#include "calc/ResultSet.h"
#include "calc/StudyGrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace calc {

class NetLengthening;
struct SubstructureSpan;

// The calculation of one data set from its inputs as read (CalcInputs, the base). BERECHNUNG runs either the
// single problem (BVERF 0: the slip-line net and its evaluation, the rows of A2 to A9) or a parameter study
// (BVERF 1 or 2: the net over a grid of friction angles and one varied angle, keeping only the coefficients
// in A10), building its results in memory (ResultSet). They are given back only when every step succeeded:
// on any failure there are none, and the data set's stored results stay as they were.
//
// One instance serves one run: create it, call BERECHNUNG once, drop it. Messages reach the user through
// the services' dialogs; the progress bar receives 0, 5, then the net's steps up to 70, then 75, 85, 95. At
// each of those values and before each grid point of a study it polls the run's stop request: a stopped
// calculation fails without a message and gives back no results.
//
// A study solves its grid points on CalcServices::studyThreads threads, each from a copy of the inputs with
// the point's angles (solveGridPoint); this object's thread alone keeps the results, uses the dialogs and the
// progress bar: it keeps the results in grid order and solves again every point that would show a box. The
// inputs of this object stay as read.
class clsBERECHNEN : public CalcInputs {
public:
    clsBERECHNEN(const CalcServices& services, const CalcInputs& inputs);

    // Calculates the data set; True when the last step it ran succeeded.
    bool BERECHNUNG();
    // The results of a BERECHNUNG that succeeded (empty otherwise), moved out.
    ResultSet takeResults() { return std::move(m_results); }
    // The value the results refused, where that failed the calculation (its caller shows it).
    const std::optional<RefusedValue>& refusedValue() const { return m_results.refusal(); }

    // The largest friction angle the calculation builds the net of problem type `PTYP` at (1 active wall, 2
    // passive wall, else a footing); it refuses larger ones.
    static double largestFriction(std::int16_t PTYP);

    // Area F and centroid (XS, YS) of the closed polygon of the first N points of X and Y.
    bool FLAECHE(const std::vector<float>& X, const std::vector<float>& Y, float& F, std::int32_t N,
                 float& XS, float& YS);

    // Results: a stress discontinuity replaced the central fan (stays set for the instance's life), and
    // the coefficients of the grid point just computed in a parameter study.
    bool DK = false;
    std::optional<float> KGA = 0.0F, KV = 0.0F, KAC = 0.0F;
    // Why the last net could not be computed, where the net itself found the method cannot carry the input
    // or broke down, whether its fan overlapped region 1 and whether a discontinuity replaced its fan.
    std::optional<Refusal> netRefused;
    bool netOverlapped = false;
    bool netDK = false;
    // The change-of-direction check of the nets; a question answered OK is not asked again in this
    // calculation.
    DirectionCheck directionCheck;

private:
    // Moves the progress bar to `value`, then stops when the run asks for it.
    void setProgress(float value);
    // Throws CalculationStopped when the run asks the calculation to stop.
    void stopIfRequested() const;

    // The input check: refuses what the net cannot compute soundly, with a message naming the field as the
    // input window labels it (in the run's language, the services' SPRACHE), its value and the reason; it
    // changes no row.
    bool checkInputs();
    bool checkStoredInputs();
    bool checkCodes();
    bool checkMagnitudes();
    static constexpr double kLargestInput = 1e9;
    bool checkSubstructure(const SubstructureSpan& span);
    bool checkAngles();
    bool checkStudyFrictionAngles();
    bool checkEdgeLine();
    // The rule of one net, a single problem or a grid point of a study (clsBERECHNEN_Rule.cpp): the reason
    // the method cannot compute the fields as they stand, or nothing. The friction angle alone first, as a
    // study reaches it (`study`) or a single problem has it.
    std::optional<Refusal> frictionAngleRefusal(bool study = false) const;
    std::optional<Refusal> netRefusal() const;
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
    std::optional<Refusal> foldRefusal() const;
    // A net that could not be built around the singular point (it broke down, or its direction jumps beyond
    // kFoldedNetDegrees where no overlap folds it), with the remedy that fits the input.
    Refusal breakdownRefusal(std::int32_t point) const;
    std::optional<Refusal> steepGroundRefusal() const;
    // The advice of a refusal, tried (clsBERECHNEN_Advice.cpp): whether a copy of the inputs, as `change`
    // leaves them, computes. Only a single problem tries its advice; a study lists reasons without values.
    bool computesWith(const std::function<void(CalcInputs&)>& change) const;
    bool triesAdvice() const { return BVERF == 0; }
    // The same trial with the reason the inputs, as `change` leaves them, do not compute (refusalAsItStands).
    std::optional<Refusal> refusalWith(const std::function<void(CalcInputs&)>& change) const;
    // The ground inclination nearest the entered one on `side` (+1 rising, -1 falling from the wall) that is
    // less steep than phi and computes (with a vertical surcharge's delta 1 where `vertical`, else with the
    // entered delta 1); none where no ground down to level does.
    std::optional<double> computingGround(double side, bool vertical) const;
    bool verticalSurcharge() const;
    Refusal groundTooSteepRefusal(double slope) const;
    double computingLoadInclination() const;
    // The refusal with what else must change where its advice (`advice` enters it into a copy of the
    // inputs) is refused by the rule of one net as well: the further refusal, its own advice tried on the
    // inputs as the first advice leaves them. Only a single problem follows its advice.
    Refusal followedUp(Refusal refusal, const std::function<void(CalcInputs&)>& advice) const;
    // What computes for ground steeper than phi held by the cohesion only near its surface: a shorter net,
    // a smaller h with the net scaled with it, a larger cohesion (from the one that holds the ground as deep
    // as the net reaches, `cohesionPerDepth` per metre) or a flatter ground, each tried.
    std::string steepGroundRemedies(double cohesionPerDepth) const;
    // The cohesion that holds ground steeper than phi to one metre below it; a cohesion that computes, from
    // the one that holds the ground as deep as the net reaches (tried; none where none of a few does).
    double cohesionPerDepth() const;
    std::optional<double> computingCohesion(double cohesionPerDepth) const;
    bool singleProblem();
    StudyGrid studyGrid() const;
    // The net of these inputs as a grid point of a study (solveGridPoint).
    GridPointResult solveNet();
    friend GridPointResult solveGridPoint(const CalcInputs& inputs, const GridPoint& point,
                                          const CalcServices& services, DirectionCheck& check);
    friend std::optional<double> forceAsItStands(const CalcInputs& inputs, const CalcServices& services);
    friend std::optional<Refusal> refusalAsItStands(const CalcInputs& inputs, const CalcServices& services);
    // A parameter study: its grid points solved on the study's threads (CalcServices::studyThreads), each
    // stored in grid order on this thread.
    bool parameterStudy();
    // The grid point's A10 row, and what the study's closing boxes need of it. False where the study ends.
    bool storeGridPoint(const GridPoint& point, const GridPointResult& result);

    // The steps of a single problem, each True on success. The steps after the net read the net back from
    // the results.
    bool NETZBERECHNUNG();
    // A net lengthened to reach HB (NetLengthening.h): the single problem says so at once and stores the Δl
    // used; a study stores it with the grid point (storeLengthenedGridPoint, after the point's row) and
    // names its lengthened points once at its end.
    void noteLengthening(const NetLengthening& lengthening);
    bool storeLengthenedGridPoint(const GridPoint& point, double usedDEL, int usedANI);
    void reportLengthenedGridPoints();
    // A net whose wall state had not settled when its iterations reached NN2 (DirectionCheck::unsettled):
    // the single problem says so at once, a study counts its grid points (storeGridPoint) and says so once
    // at its end.
    void noteUnsettled();
    void reportUnsettledGridPoints();
    bool NETZLINIEN();
    bool AUSWERTELINIEN();
    bool LINIENKRAEFTE();
    bool TEILKOERPER();

    // The message "Berechnung nicht möglich: " with the reason, in the run's language; False.
    bool impossible(const std::string& reason);
    bool impossible(const Refusal& refusal);
    // The calculation's message `id` in the run's language (CalcTexts).
    std::string text(CalcText id, std::initializer_list<std::string_view> args = {}) const;
    // The input as the input window labels it; `k` names the substructure of an E5 column.
    std::string field(const char* table, const char* column, int k = 0) const;
    std::string number(double x) const;

    const CalcServices& m_services;
    ResultSet m_results;
    // The progress value last given to the progress bar.
    float m_progress = 0;
    // The study's grid points computed so far, and the reason of the first it skipped.
    int m_computedGridPoints = 0;
    std::optional<Refusal> m_firstSkipped;
    // The Δl and the points of the grid point being computed when its net was lengthened; the study's
    // lengthened grid points with their friction angle, varied angle, Δl and points.
    std::optional<double> m_gridDEL;
    int m_gridANI = 0;
    struct LengthenedGridPoint {
        double PH;
        float V;
        double DEL;
        int ANI;
    };
    std::vector<LengthenedGridPoint> m_lengthened;
    // The change of the wall state left unsettled in the grid point being computed (0: settled); the study's
    // grid points whose wall state had not settled, and the largest change left (radians).
    double m_gridUnsettled = 0;
    int m_unsettledPoints = 0;
    double m_largestUnsettled = 0;
};

// The inputs of grid point `point` of the study of `inputs`: the inputs as read with the point's friction
// angle PH, its varied angle V and the input V stands for (a study over beta loads the ground with a vertical
// surcharge at every grid point).
CalcInputs gridPointInputs(const CalcInputs& inputs, const GridPoint& point);

// One grid point of the parameter study of `inputs` (as read): the net of its inputs (gridPointInputs) and
// the rule it is held to, as a single problem is. It writes no row; the study stores the result. `check`
// goes on from point to point: a change of direction above ZUCH accepted with OK is not asked about again.
GridPointResult solveGridPoint(const CalcInputs& inputs, const GridPoint& point, const CalcServices& services,
                               DirectionCheck& check);

// The force E on boundary 2 of the net of `inputs` as a single problem's, every change of direction accepted
// and no row kept; nothing where the rule refuses the inputs or the net fails (OtherFootingEdge).
std::optional<double> forceAsItStands(const CalcInputs& inputs, const CalcServices& services);

// Whether `inputs` compute as the net of a single problem does, writing nothing (a trial of an advice): the
// rule of one net and the net itself, every change of direction accepted. refusalAsItStands gives the reason
// where they do not (a refusal without text where the net fails without one), nothing where they do.
bool computesAsItStands(const CalcInputs& inputs, const CalcServices& services);
std::optional<Refusal> refusalAsItStands(const CalcInputs& inputs, const CalcServices& services);

} // namespace calc
