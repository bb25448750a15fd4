#pragma once

#include "calc/AngleRoutines.h"
#include "calc/CalcServices.h"
#include "calc/WallContact.h"
#include "vb/Status.h"

#include <cstdint>
#include <initializer_list>

// The point routines of the slip-line net solver and the small stress, direction and counter routines they
// share (the angle constants and routines are AngleRoutines): plain functions on plain values, so that the
// net solver and the tests call them directly.
// They read no class fields: everything arrives as arguments.
namespace calc {

// One point of the slip-line net: coordinates in metres (z is the second axis; directions are measured from
// the z axis towards x), the principal stress direction chi in radians and the stress value s the solver
// carries (the stored SIM is s less the stress offset H).
struct NetPoint {
    double x = 0;
    double z = 0;
    double chi = 0;
    double s = 0;
};

// The check of the change of direction, handed to every INNENPUNKT and RANDPUNKT2 call. The calculation owns
// it: each net starts ZUCH, MAXDECH and YMAX afresh, while the answers hold for the whole calculation (a
// parameter study included), so that each question is asked at most once.
//
// A point whose change from a neighbour exceeds ZUCH is asked about (once per calculation: after OK the
// calculation asks no more) and leaves MAXDECH and YMAX as they were, whether asked or not: MAXDECH is the
// largest change a point of the net made within ZUCH, the same for the same net whatever was answered.
struct DirectionCheck {
    double ZUCH = 0;        // admissible change of chi between a new point and a neighbour, degrees
    double MAXDECH = 0;     // largest change within ZUCH met so far, degrees
    std::int32_t YMAX = 0;  // point number (J + 1 of the call) at which MAXDECH was met
    std::int16_t IENDE = 0; // 1 once the user accepted a change above ZUCH with OK: not asked again
    // The largest change met so far, also above ZUCH (degrees), and the point number at which it was met.
    double largest = 0;
    std::int32_t largestAt = 0;
    // A change above it (degrees, 0: none) folds a net with weight, which the calculation refuses after the
    // net with its reason (largest): such a change is not asked about.
    double folds = 0;
    // Set by the solver around the points next to a singular point whose stress the soil's weight outweighs
    // (the first rings of a fan around a stress-free corner and the points that take them as neighbour; the
    // first rows of a discontinuity net): there the field is the same at every scale, chi turns between
    // neighbouring points by what the net's cells cannot resolve and a finer net does not lower, so their
    // changes are neither recorded nor asked about.
    bool nearStressFreeCorner = false;
    // Set by the solver: an arithmetic failure of a point routine (an overflow, a division by zero, the root
    // of a negative number) is a net that broke down, which the calculation refuses with its reason; the
    // routine then shows no error box and sets brokeDown.
    bool refusesBreakdown = false;
    bool brokeDown = false;
    // The largest change of chi (radians) an iteration of the wall's law still made when it reached its cap
    // NN2 (0: every one settled), for the calculation to say that the net has not settled.
    double unsettled = 0;
};

// Records the changes of chi (degrees) a new point made from its neighbours, with the point number J + 1:
// each in `largest`, and in MAXDECH only where none of them exceeds ZUCH (a point asked about leaves MAXDECH
// as it was).
void recordChanges(DirectionCheck& check, std::initializer_list<double> changes, std::int32_t J);

// A change of chi (radians) below which an iteration of the wall's law has settled.
inline constexpr double kSettledRadians = 1e-6;

// The change of chi between neighbouring points beyond which a net of a soil with weight has folded over
// itself or could not be built: no stress field turns its principal direction so far from point to point.
inline constexpr double kFoldedNetDegrees = 90;

// NEGSKALAR(a, b, c, d) = -(a*c + b*d). Called as NEGSKALAR(GAX, GAZ, x, z): the volume-force potential of
// a point, the stress offset H for a soil without friction.
double NEGSKALAR(double a, double b, double c, double d);

// suii(ii, is_, ikz): counts a coupling row. ii = ii + 1 (past 32767 the overflow error 6 is returned and ii
// is unchanged). When the new ii >= is_, ikz = 1 and the box "ii gleich is_<ii>" (OK only, no icon, no
// title of its own: the application's title) is shown; then it returns normally. The net solver calls it
// while its ikz is 0 or less, with is_ = 280 (the size of its E line), and once ikz is 1 stores no further
// coupling row.
vb::Status suii(const CalcServices& services, std::int16_t& ii, std::int16_t is_, std::int16_t& ikz);

// How far the soil's weight outweighs the stress value s0 across a cell of width r, as the share in which a
// first ring or a stress-free ground follows the state the weight alone sets up: 1 without stress, falling to
// 0 where s0 reaches the weight `weight` (stress per metre) across the cell, (weight * r - s0) / (weight * r
// + s0), and 0 beyond.
double weightShare(double s0, double weight, double r);

// Whether a change of chi between the points a and b tells anything about the net, for the direction check
// (MAXDECH and the question above ZUCH): not where both carry less stress than the soil's weight across the
// step between them, at a stress-free corner or where the stress is 0, since chi has no direction of its own
// there. A soil without friction (phi <= 0) has its cohesion as deviator everywhere: every change counts.
bool directionCounts(double phi, const NetPoint& a, const NetPoint& b, double GAX, double GAZ);

// The change of chi (degrees) from the neighbour a to the new point b as the direction check counts it: 0
// where it does not count (directionCounts, or next to a stress-free corner, check.nearStressFreeCorner) and
// where it could not matter (neither above check.MAXDECH nor above check.ZUCH), which spares the test of the
// stresses at nearly every point.
double countedChange(const DirectionCheck& check, double phi, const NetPoint& a, const NetPoint& b,
                     double GAX, double GAZ);

// The signed length of the step (dx, dz) along the slip-line direction psi: the distance, positive when the
// step runs forward along (sin psi, cos psi). Throws RuntimeFault on an overflow.
double stepAlong(double psi, double dx, double dz);

// Where the first-family slip line through n1 meets the second-family slip line through n2, each straight in
// the mean of its neighbour's chi and the new point's chi estimate CHI. Throws RuntimeFault where the lines
// run parallel or a value overflows.
void slipLinesMeet(const NetPoint& n1, const NetPoint& n2, double CHI, double phi, double& X, double& Z);

// The terms of the friction angle phi (radians) an interior point needs. A net has one friction angle: its
// solver makes them once and hands them to every INNENPUNKT call.
struct FrictionTerms {
    explicit FrictionTerms(double phi);
    double phi;
    double sph; // sin phi
    double cph; // cos phi
    double tph; // tan phi
    // The slip lines' angle from the principal direction chi: the first family runs at chi + shift, the
    // second at chi - shift.
    double shift;
    // The sine and cosine of 2 shift, the angle from the second family's direction to the first's.
    double acrossSine;
    double acrossCosine;
};

// INNENPUNKT: a new interior net point where the first-family slip line through neighbour p1 meets the
// second-family slip line through neighbour p2 (PTYP 1 exchanges the neighbours first), with chi and s from
// the stress relations along both lines, NN1 passes (none when NN1 < 1).
//   friction the terms of the friction angle phi in radians (PH * kDegreeFactor); GAX, GAZ volume forces;
//          C cohesion.
//   pN     in: pN.chi is the first estimate (the solver presets (p1.chi + p2.chi) / 2); x, z, s keep their
//          values when NN1 < 1. Out: the new point.
//   J      the solver's running point number; a new MAXDECH records YMAX = J + 1.
//   check  the run's change-of-direction state (ZUCH, MAXDECH, YMAX, IENDE).
// After the passes the changes |chi - chi1|, |chi - chi2| (degrees) are recorded (recordChanges: within ZUCH
// a larger one becomes MAXDECH with YMAX = J + 1) and compared with ZUCH: above it, the question "zuch =
// <ZUCH> ch3-ch1 = <d1> ch3-ch2 = <d2>" (OK/Cancel, no icon, "Auswertung/Neuberechnen"), unless check.IENDE
// is 1 already or the change folds the net (check.folds; then it returns true at once): Cancel returns false,
// OK sets check.IENDE = 1 and returns true. A change to a neighbour that does not count (directionCounts) is
// neither recorded nor asked about. Two stress-free neighbours (S1 = S2 = 0, phi > 0) leave chi out of both
// relations: each pass keeps its direction estimate and takes s from the first relation. Where both
// neighbours' stress values are small against the weight of the step, the first pass keeps its estimate in
// the share weightShare gives. A run-time failure (parallel slip lines, S1 + S2 = 0 otherwise, C = 0 for phi
// <= 0, an overflow) shows the error box titled "Auswerten" and returns false whichever button is pressed; pN
// is then not to be used. The solver ends the net with failure when the result is false; when check.IENDE is
// 1 after the call it ends the net as well (the user accepted the warning, which stops the run).
[[nodiscard]] bool INNENPUNKT(const CalcServices& services, const FrictionTerms& friction, double GAX,
                              double GAZ, const NetPoint& p1, const NetPoint& p2, NetPoint& pN,
                              std::int16_t NN1, std::int16_t PTYP, std::int32_t J, double C,
                              DirectionCheck& check);

// RANDPUNKT2: a new net point on boundary 2 (the line through the origin inclined by alpha from the z axis)
// reached from the interior neighbour p1 along a straight slip line, chi from the boundary condition, NN2
// passes; without friction chi is the direction the adhesion fixes (UndrainedWall), in one step.
//   alpha   AL in radians; delta DE2R in radians for phi > 0 (not read for phi <= 0); sigmaC the solver's
//           C / tan(phi) (0 when PH <= 0.00001); AD adhesion; NN2 number of passes (the solver has replaced
//           a stored 0 by 5).
//   pN      in: pN.chi is the first estimate; out: the new point.
//   ISINGA  set to 0 at entry, to 1 when the boundary condition cannot be met (|sin GA| > 1, or without
//           friction |AD| > C: no stress state of the soil has the wall's inclination and adhesion there);
//           the step then returns true at once without a new point, and the caller refuses the net.
//   p2      out: the stress on boundary 2 (resultant for phi > 0, normal stress for phi <= 0).
//   traction out (when given): the normal stress and the shear the point puts on boundary 2, the shear with
//           the adhesion as the law uses it (WallContact; without friction the adhesion itself). Where a
//           contact of a cohesive soil is in tension and the law would turn friction against its sense, the
//           passes take the smooth contact's direction and p2 is its normal stress.
// The change |chi - chi1| is recorded and checked as in INNENPUNKT with the question " zuch = <ZUCH> ch3-ch1
// = <d>" titled "Auswertung/Neuberechnung". Result false after Cancel or after a run-time failure (error
// box "Auswerten", whichever button). A stress-free point (s = 0) on a boundary without
// adhesion and cohesion shift (q = 0) takes q / s as 0. The solver ends the net when the result is false,
// when check.IENDE is 1 or when ISINGA is not 0 after the call.
[[nodiscard]] bool RANDPUNKT2(const CalcServices& services, double phi, double GAX, double GAZ,
                              const NetPoint& p1, NetPoint& pN, std::int16_t PTYP, double alpha, double delta,
                              double sigmaC, double AD, std::int16_t NN2, std::int16_t& ISINGA, double& p2,
                              std::int32_t J, double C, DirectionCheck& check,
                              WallTraction* traction = nullptr);

} // namespace calc
