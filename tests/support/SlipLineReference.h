#pragma once

#include <vector>

// An independent solver of the static method of characteristics, written for the tests: the reference the
// program's coefficients are held against. It shares no code with the program's net solver and works in its
// own variables: the mean stress s (compression positive, no cohesion), the direction theta of the major
// principal stress from the x axis towards z, and slip lines at theta +- mu, mu = 45 degrees - phi / 2.
//
// The problem is the classic one of a wall or strip footing under straight ground: the ground runs from the
// corner along x > 0, level or falling by an angle below the level (rising where the angle is negative), and
// carries a uniform vertical surcharge q (per unit area of the ground); the soil (unit weight gamma acting
// along z, friction angle phi) fills the wedge between the ground and boundary 2, a straight line from the
// corner at alpha from the z axis (0 a vertical wall, -90 a footing base along -x), whose stress leans by
// delta from its normal (tan(delta) = shear along the boundary away from the corner over the normal stress:
// negative delta on an active wall and positive on a passive one are the usual senses). Under straight ground
// with vertical loads the zone beside the ground is the conjugate (Rankine) state exactly: on every plane
// parallel to the ground the stress is vertical and carries the surcharge and the soil above. The fan around
// the corner and the zone beside boundary 2 are built by the trapezoidal rule on a net whose crossing lines
// start on that zone's edge at radii growing geometrically from the corner, so that every cell has the same
// shape against its distance from the corner: the field near a stress-free corner is resolved as finely as
// the far field. Weight alone is taken as the limit of a surcharge of 1e-7 gamma HB.
//
// Where the fan would turn back over the Rankine zone (wall friction against its usual sense), a stress
// discontinuity through the corner takes its place. Its shape is an unknown of the problem: the net is built
// outwards from it, each point of the line a factor `growth` further from the corner than the one before,
// and the line's direction at each new point is the one for which the slip line of the zone beside boundary 2
// that leaves the point reaches boundary 2 with the stress direction the wall demands. Both families of that
// zone run from the line to boundary 2 (the line is no slip line), so the zone is the line's own Cauchy
// problem. Next to the corner, where the surcharge outweighs the weight, the line starts straight at the
// angle that joins the two uniform states of the weightless wedge.
namespace reference {

struct SlipLineProblem {
    bool passive = false; // passive wall or footing; else active wall
    bool footing = false; // the force is summed along -x (a footing base) instead of along z
    double phiDeg = 30;
    double alphaDeg = 0;
    double deltaDeg = 0;
    double gamma = 20;
    double q = 10;
    double HB = 1;            // wall height or whole footing width for the weight coefficient
    double groundFallDeg = 0; // the ground's fall below the level away from the corner (negative: rising)
    // The wall's adhesion: its shear at no normal stress, the law of boundary 2 being shear = adhesion +
    // normal tan(delta). A cohesive soil of cohesion c and friction phi whose wall carries the adhesion AD is
    // this soil under the further surcharge H = c / tan(phi) with the adhesion AD - H tan(delta) (0 for the
    // adhesion of corresponding states); its wall's stress p is then the normal stress over cos(delta).
    double adhesion = 0;
};

// The net: `rays` fan rays and `lines` crossing lines starting on the Rankine zone's edge between the radii
// `firstRadius` and `lastRadius`, in multiples of HB.
struct SlipLineNet {
    int rays = 100;
    int lines = 100;
    double firstRadius = 1e-3;
    double lastRadius = 3;
    // A discontinuity's points: the ratio of the distances from the corner of neighbouring points.
    double growth = 1.05;
    // A discontinuity whose jump of the stress direction has fallen below this (degrees) ends on the slip
    // line of the Rankine zone through its end.
    double weakJumpDeg = 0.05;

    // The coarse nets the tests converge from (convergedKGA): a footing's weight alone, whose stress-free
    // corner needs the first ring close to it and the base far out, and a wall under a load.
    static SlipLineNet weightOnlyFooting() { return {25, 100, 1e-9, 12}; }
    static SlipLineNet loadedWall() { return {50, 100, 1e-3, 3, 1.1}; }
    // The coarsest net a wall or footing is converged from, reaching `lastRadius`: under a load from a
    // thousandth of HB on, under its weight alone (a stress-free corner) from a billionth on with twice the
    // crossing lines.
    static SlipLineNet converging(bool loaded, double lastRadius) {
        return {50, loaded ? 100 : 200, loaded ? 1e-3 : 1e-9, lastRadius, 1.1};
    }
};

// A point of boundary 2: its distance from the corner along z (a wall) or -x (a footing) and the stress on
// it, the magnitude of the traction with the sign of its normal part.
struct WallStress {
    double distance = 0;
    double p = 0;
};

struct SlipLineResult {
    bool reached = false; // boundary 2 reached HB
    // Every point of boundary 2 has a stress state that meets the wall's law; where the adhesion leaves none,
    // the state nearest to it was taken, and the net is no field of the problem.
    bool lawMet = true;
    double p0 = 0;     // the stress on boundary 2 at the corner
    double EHB = 0;    // the force on boundary 2 over HB: the integral of its stress along z, or under a
                       // footing twice the integral along -x over HB / 2 (both halves alike)
    double KGA = 0;    // 2 (EHB - p0 HB) / (gamma HB^2): N gamma of a footing of width HB
    double fanDeg = 0; // the fan's angle
    // A discontinuity replaced the fan; its direction from the corner at the end of the net (degrees below
    // the ground) and next to the corner.
    bool discontinuity = false;
    double lineEndDeg = 0;
    double lineStartDeg = 0;
    // The stresses on boundary 2 from the corner to beyond HB.
    std::vector<WallStress> wall;
};

SlipLineResult solveSlipLineNet(const SlipLineProblem& problem, const SlipLineNet& net);

// KGA extrapolated from nets refined by halves (rays and lines doubled and the growth's logarithm halved,
// `levels` nets from `coarsest`) on the
// assumption of second-order convergence, with the last step's change as its uncertainty.
struct ConvergedValue {
    double value = 0;
    double lastChange = 0;
    std::vector<double> levels;
};
ConvergedValue convergedKGA(const SlipLineProblem& problem, const SlipLineNet& coarsest, int levels);

} // namespace reference
