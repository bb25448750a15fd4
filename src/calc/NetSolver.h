#pragma once

#include "calc/CalcServices.h"
#include "calc/CornerStart.h"
#include "calc/DiscontinuityNet.h"
#include "calc/Diskontinuitaet.h"
#include "calc/FiniteNetRows.h"
#include "calc/NetInputs.h"
#include "calc/NetLimits.h"
#include "calc/PointRoutines.h"
#include "calc/Refusal.h"
#include "calc/RuntimeFault.h"
#include "calc/WallForce.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace calc {

// A 1-based line of the net with the runtime's subscript check: element 0 is unused, so the whole array can
// be handed to DISKONTINUITAET as a view.
template <class T, int N> class NetLine {
public:
    T& operator()(int i) { return m_values[static_cast<std::size_t>(checkedIndex(i, N))]; }
    std::span<T> view() { return m_values; }

private:
    std::array<T, N + 1> m_values{};
};

// Whether a net writes its rows (A2 to A5) to the results: a single problem's net does; a grid point of a
// study, a trial of an advice and the nets beside a single problem's keep only what NetResults holds.
enum class NetRows { Kept, None };

// What the net hands back besides the rows it writes.
struct NetResults {
    // A stress discontinuity replaced the central fan.
    bool DK = false;
    // The fan of the first substructure turned back over region 1, as the overlap allowed it.
    bool overlapped = false;
    // The coefficients (a grid point of a parameter study keeps them in A10). KGA is missing where the net
    // did not reach HB, KV where a load on boundary 1 inclined at phi or more is carried by the cohesion, KAC
    // where a discontinuity replaced the fan in a soil without friction: they could not be computed.
    std::optional<float> KGA = 0.0F, KV = 0.0F, KAC = 0.0F;
    // Set where NETZBERECHNUNG failed because the method cannot carry the input: the reason, for the
    // calculation to show (a single problem) or to list (a grid point of a study). The net showed nothing.
    std::optional<Refusal> refusal;
};

// NETZBERECHNUNG: the slip-line net of every substructure of a data set by the static method of
// characteristics, and after the last substructure the coefficients. One object serves one call: it holds
// the solver's working state and a copy of the inputs, which it changes while it runs (AD, NN1, NN2, NFZ,
// I7 and ANI). Net rows are written to A2 to A5 of the results only where the net keeps them (NetRows::Kept,
// a single problem's net), which also advances the progress bar from `progress` by 65 in all.
//
// A substructure is built in this order: head, boundary 1, region 1 and its coupling points, the central fan
// set-up (or a stress discontinuity in place of the fan), the fan (whose rays' first points lie on the ring
// of finer nets of the corner where the singular point's stress is small against the weight, CornerStart.h),
// region 3 up to boundary 2, and the substructure end; each stage lives in its own source file. A message
// that ends the run makes the solver return False at once, writing nothing further; so does an input the
// method cannot carry, with its reason in the results. An arithmetic failure (the net broke down) ends the
// run with False and marks the check's brokeDown for the calculation to refuse; any other run-time failure
// shows the error box "Auswerten" and ends the run with False as well. The run's stop request is polled at
// every row of the net; a stop throws CalculationStopped, which ends the calculation without results.
class NetSolver {
public:
    // `check` is the calculation's change-of-direction check: its answers hold for every net of the
    // calculation.
    NetSolver(const CalcServices& services, ResultSet& results, NetRows rows, const NetInputs& inputs,
              DirectionCheck& check, float progress);

    bool NETZBERECHNUNG();
    // Set by NETZBERECHNUNG, also when it failed.
    const NetResults& results() const { return m_results; }
    // Whether a net that falls short of HB ends without the question "HB so gewählt …", for the calculation
    // to lengthen it (NetLengthening.h); shortOfHB() then holds the length it reached along boundary 2.
    void reportShortNet(bool report) { m_reportShortNet = report; }
    std::optional<double> shortOfHB() const { return m_shortOfHB; }

    // Pieces of the fan and region 3 that stand on their own.
    static double rayStepDegrees(double PH);
    static int rayCount(double quotient, int I7, int ANI);
    static double directionFromSingularPoint(double x, double z);
    // Adds the force on boundary 2 from `previous` to `point` at (x, z) to E; a point at the singular point
    // closes no section. `stretch` as WallForce::add takes it.
    static void addResultantShare(WallForce& E, const WallStress& previous, const WallStress& point, double x,
                                  double z, double stretch);

private:
    // How the fan set-up hands over to region 2.
    // How the fan set-up hands over to region 2. DiscontinuityNet: a soil with friction whose fan a
    // discontinuity replaced; its net holds region 3 of the whole chain (DiscontinuityNet.h), and later
    // substructures build region 1 alone (Region1Only).
    enum class FanEntry { End, Rays, MidRay, Discontinuity, DiscontinuityNet, Region1Only };
    // How a substructure end goes on.
    enum class EndStep { End, Next, Leave };

    bool solve();
    void setUp();
    bool head();
    bool boundary1();
    double boundary1Inclination() const;
    double groundChiUnderWeight(double chi, double s, double spacing);
    double boundaryGrading(double s);
    double boundaryDistance(int im1);
    bool gradedGeometrically() const;
    double weightLean() const;
    double weightIntoGround() const;
    bool region1();
    void couplingRegion1();
    FanEntry fanSetUp();
    double sAfterFan(double chi);
    bool wallStateAtSingularPoint();
    // An iteration of the wall's law that ended at NN2 still changing chi by `change` (radians) beyond
    // kSettledRadians: recorded for the calculation to say so.
    void noteSettling(double change);
    bool wallContactRefusal();
    // Where the fan meets no state of the wall's law: whether the discontinuity that replaces an overlapping
    // fan was built instead.
    bool discontinuityWithoutFanState();
    // The largest overlap of the fan with region 1 (degrees) whose net still gives the coefficients: beyond
    // it the overlapping net's coefficients leave those of the discontinuity net that replaces the fan by
    // more than a few per cent, and an active wall's weight coefficient turns negative.
    static constexpr double kLargestOverlapDegrees = 20;
    // Where the discontinuity that would replace the fan cannot be built either, the advice is to untick the
    // overlap together with a smaller wall friction, or a flatter ground.
    bool overlapRefusal(double overlap);
    int furthestBoundaryIndex();
    bool rayCount();
    FanEntry discontinuity();
    bool discontinuityRefusal(double overlap, bool intoWall = false);
    // The discontinuity of a soil with friction and its region 3 (NetSolverDiscontinuityNet.cpp): built,
    // then written with its walk down boundary 2.
    FanEntry discontinuityNet(double overlap);
    DiscontinuityNet::Outcome buildDiscontinuityNet();
    FanEntry acceptDiscontinuityNet();
    bool writeDiscontinuityNet();
    void writeLine(int bereich);
    bool writeRows();
    // The next piece of the walk down boundary 2, from the point before to `point` (the force over HB, the
    // integral of the weight's part of the stress and the force over the whole net).
    void walkSegment(const WallStress& before, WallStress point);
    // The K line's last point as the next coupling point: where the next substructure's region 1 starts
    // when this one has no fan.
    void appendKLineEnd();
    // The change of direction between a written point and a neighbour: recorded, and asked about above ZUCH;
    // neither next to a weight-dominated singular point (nearCorner).
    bool directionChange(const NetPoint& neighbour, const NetPoint& point, bool nearCorner);
    // Whether the discontinuity net's written row `row` (counted from the singular point) with its wall point
    // `wall` lies among the first rows next to a singular point whose stress the weight outweighs there.
    bool nearWeightDominatedCorner(int row, const NetPoint& wall);
    bool fan(FanEntry entry);
    bool furtherRayPoints();
    void boundaryStressAtSingularPoint(double s, double& p, double& si2r, double& ta2r);
    bool region3();
    bool region3BoundaryPoint();
    bool region3InteriorPoints();
    EndStep substructureEnd();
    void coefficients();

    // The corner start of the fan's rays (CornerStart.h): prepared before the first ray, followed by each
    // ray's first point. A corner net records its last ring instead of starting corner nets of its own.
    void prepareCornerStart();
    void followCornerStart();
    std::optional<CornerRing> cornerNetRing(double outermost, double load, std::optional<CornerRing> start);
    void recordRingPoint(int i, const NetPoint& p, bool onBoundary2 = false);

    // Shared pieces of the regions.
    void rowStart();
    void stresses(double x, double z, double s);
    // Writes net point (J, I) with the stresses `stresses` left; `full` with the principal stresses,
    // `inBlock` with the block number (a discontinuity point has none).
    void writePoint(int I, int BEREICH, double x, double z, double chiDegrees, bool full,
                    bool inBlock = true);
    // Row arrays a new interior point is kept in: region 1's or the K line's.
    enum class PointLine { Region1, K };
    // The interior point from m_a and m_b: computed into m_n, counted in J and kept at place i of `line`. A
    // ray's first point next to the singular point follows the corner start.
    bool interiorPoint(int i, PointLine line, bool rayStart = false);
    // Whether the K-line point at index i lies on the first ring around a singular point without any stress
    // (the direction check leaves it out).
    bool nearStressFreeCorner(int i) const;
    // Writes the interior point just computed, kept at place i, as a full point of region `bereich`; it is
    // then the last point written.
    void writeInteriorPoint(int i, int bereich);
    void appendToELine();
    void advanceProgress();
    bool ask(const std::string& text);
    void stop(const std::string& text);
    // Ends the net with the reason the method cannot carry the input, in the run's language: false.
    bool refuse(Refusal refusal);
    std::string field(const char* table, const char* column) const;
    double arcsin(double x);
    // The per-substructure inputs, with the runtime's subscript check.
    std::int16_t& ANI(int k);
    std::int16_t& I7(int k);
    int I9(int k) const;
    double DEL(int k) const;

    const CalcServices& m_services;
    // The calculation's results, behind the net's check that every value it writes is a finite number.
    FiniteNetRows m_store;
    bool m_keepsRows = true;
    // The inputs as handed in, for the corner nets, and the solver's working copy.
    NetInputs m_given;
    NetInputs m_in;
    NetResults m_results;
    float m_progress = 0;

    // Row arrays of region 1, indexed by the boundary-1 point.
    NetLine<double, kRowPoints> X, Z, SIM, CHI, CHIG;
    NetLine<int, kRowPoints> JNR;
    // The K line, the E line of this substructure and the E line of the previous one (the V line).
    NetLine<double, kRowPoints> XK, ZK, CHIK, SIMK, CHIGK;
    NetLine<double, kEdgePoints> XE, ZE, SIME, CHIE;
    NetLine<int, kEdgePoints> JE;
    NetLine<double, kEdgePoints> XV, ZV, CHIV, SIMV;
    // Boundary-2 stresses, indexed like the K line.
    NetLine<double, kRowPoints> SI2R, TA2R;

    // Counters. Point and block numbers are 32-bit: a large net passes 32,767 points.
    int NST = 1;
    int J = 0;
    int IDBLOCK = 1;
    std::int16_t II = 0;
    static constexpr std::int16_t ISMAX = kEdgePoints;
    int JSTART = 0;
    int IANF = 1;
    int I = 0, IM1 = 0;
    int ILAST = 0, JLAST = 0;
    int IV = 0, NI9 = 0, NA4 = 0;
    int IEND = 0, IBEG = 0, IK = 0, IKEY = 0;
    int IZ3 = 0, IIV = 0, IDK = 0, I2R = 1;
    int DKL = 0;
    // The calculation's: its answers hold for every net of the calculation.
    DirectionCheck& m_check;

    // Angles of the substructure (radians) and the stress shift.
    double phi = 0, beta = 0, alpha = 0, DE = 0;
    double SINDE = 0, COSDE = 1, SIPH = 0, COPH = 1, TAPH = 0;
    double H = 0, EPS1 = 0;
    // The terms of phi every interior point takes.
    FrictionTerms m_friction{0};
    // The share in which boundary 1 is graded towards the singular point, and the share of a wall's graded
    // sections that grow geometrically (boundaryGrading).
    double m_grading = 0;
    double m_cornerGrading = 0;
    // An active wall whose fan opens, graded geometrically as far as the weight outweighs its load across the
    // boundary (boundaryGrading).
    bool m_gradedWall = false;
    bool m_limitFlag = false;
    // Copies kept for the coefficients: delta 1, the point-1 values of boundary 1, delta 2 and Delta 2.
    double m_cosDe1 = 1, m_de1 = 0;
    double m_epsStar1 = 0, m_cosDeStar1 = 1, m_deStar1 = 0;
    double m_de2 = 0, m_sinDe2 = 0, m_cosDe2 = 1;
    double EPS2 = 0, EPS2A = 0, SIPHA = 0, ASTERN = 0;
    // The wall's law left the contact at the singular point without shear (tension, WallContact).
    bool m_cornerSmooth = false;
    // The singular point of the first substructure carries no stress (no load, no cohesion) under weight.
    bool m_stressFreeCorner = false;
    // The fan.
    double CH2 = 0, S2 = 0, DCHS = 0;
    // Point arguments and the stresses of the point being written.
    NetPoint m_a, m_b, m_n;
    double SIMA = 0, SI1A = 0, SI3A = 0, SIA = 0, TAUA = 0;
    // Boundary 2 and the substructure end.
    double P2RV = 0, X2RV = 0, Z2RV = 0;
    // The force on boundary 2 over the whole net (E) and over HB (EHB), each summed along the boundary.
    WallForce E, EHB;
    double PHB = 0, P2R1 = 0;
    // The last point of boundary 2 the resultant E has reached, and the stress at the singular point of the
    // first substructure with the integral of the weight's part of the stress over HB (weightPart) that gives
    // the weight coefficient.
    WallStress m_lastWall;
    WallTraction m_corner;
    double WHB = 0;
    double wallDistance(double x, double z) const;
    // The length along boundary 2 per unit of wallDistance: 1 / cos(alpha) along a wall, whose points are
    // summed by their depths; 1 under a footing, whose force is summed over its width.
    double wallStretch() const;
    // The force a WallForce sum stands for: the resultant of the traction on a wall, the integral of its
    // magnitude under a footing.
    double boundaryForce(const WallForce& force) const;
    bool HBERREICHT = false;
    bool m_reportShortNet = false;
    std::optional<double> m_shortOfHB;
    // The line the message on an unreached HB adds: how to reach it, with the length `reached` the net
    // reached along boundary 2, in the run's language.
    std::string hbHint(double reached) const;
    int NDISK = 0;
    // The discontinuity's state between substructures (its direction and end-point index).
    DiskontinuitaetState m_disk;
    // The discontinuity net of a soil with friction, and how far along boundary 2 it reached (its walk
    // replaces the substructure end's).
    std::unique_ptr<DiscontinuityNet> m_discontinuityNet;
    std::optional<double> m_netReach;
    // The corner start: the ring the rays' first points lie on (none: the relations' points), whether they
    // follow the corner start at all (a share above 0), and whether this net starts corner nets or is one,
    // recording its last ring.
    std::optional<CornerRing> m_cornerRing;
    double m_cornerShare = 0;
    bool m_startsCornerNets = true;
    CornerRing* m_ringRecord = nullptr;
    bool m_ringReachedBoundary = false;
};

} // namespace calc
