#include "calc/PointRoutines.h"

#include "calc/RuntimeFault.h"
#include "calc/UndrainedWall.h"
#include "calc/WallContact.h"
#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace calc {

double NEGSKALAR(double a, double b, double c, double d) {
    return -(a * c + b * d);
}

vb::Status suii(const CalcServices& services, std::int16_t& ii, std::int16_t is_, std::int16_t& ikz) {
    const auto next = vb::incrementInteger(ii);
    if (!next) {
        return next.error();
    }
    ii = *next;
    if (ii >= is_) {
        ikz = 1;
        services.dialogs.messageBox("ii gleich is_" + std::to_string(ii), platform::MsgButtons::Ok,
                                    platform::MsgIcon::None, "");
    }
    return {};
}

double weightShare(double s0, double weight, double r) {
    const double cell = weight * r;
    if (cell <= 0) {
        return 0;
    }
    return std::max(0.0, (cell - s0) / (cell + s0));
}

bool directionCounts(double phi, const NetPoint& a, const NetPoint& b, double GAX, double GAZ) {
    if (phi <= 0) {
        return true;
    }
    return std::max(a.s, b.s) > std::hypot(GAX, GAZ) * std::hypot(a.x - b.x, a.z - b.z);
}

namespace {

double degrees(double radians) {
    return checkedDiv(radians, kDegreeFactor);
}

// The shift of the stress value by adhesion and cohesion relative to s. No shift is no shift also at a
// stress-free point (s = 0); a shift there is the division by zero it is.
double shiftRatio(double shift, double S) {
    return shift == 0 ? 0.0 : checkedDiv(shift, S);
}

// The stress value at the end of a slip line that turns at an even rate from chi1 to chi2 over the signed
// chord `chord`: ds/dl = sense * (2 s tan(phi) dchi/dl + w(chi)), w the weight's share across the other
// family, (GAZ sin(chi + crossShift) - GAX cos(chi + crossShift)) / cos(phi). The arc is 1 / sinc of half the
// turn longer than its chord. With a = 2 sense tan(phi) and l running with chi the equation is linear,
//   s2 = e^(a turn) s1 + sense arc / turn * integral of e^(a (chi2 - u)) w(u) du from chi1 to chi2,
// whose integrand has the closed antiderivatives below. A straight line (no turn) gives the explicit step.
double sAlongArc(double s1, double chi1, double chi2, double chord, double sense, double crossShift,
                 double phi, double GAX, double GAZ) {
    const double a = 2 * sense * std::tan(phi);
    const double turn = chi2 - chi1;
    const double cph = std::cos(phi);
    const double growth = checkedValue(std::exp(a * turn));
    if (std::abs(turn) < 1e-6) {
        const double mid = (chi1 + chi2) / 2 + crossShift;
        return checkedValue(growth * s1 + sense * chord * std::exp(a * turn / 2) *
                                              (GAZ * std::sin(mid) - GAX * std::cos(mid)) / cph);
    }
    const auto antiderivative = [&](double u) {
        const double e = std::exp(a * (chi2 - u)) / (a * a + 1);
        const double sn = std::sin(u + crossShift);
        const double cs = std::cos(u + crossShift);
        return e * (GAZ * (-a * sn - cs) - GAX * (-a * cs + sn));
    };
    const double half = turn / 2;
    const double arc = checkedValue(chord * half / std::sin(half));
    return checkedValue(growth * s1 +
                        sense * arc / turn * (antiderivative(chi2) - antiderivative(chi1)) / cph);
}

// A change that folds the net is not asked about: the calculation refuses the net after it.
bool folds(const DirectionCheck& check, double change) {
    return check.folds > 0 && change > check.folds;
}

// A run-time failure inside a point routine: the error box, then the step ends with failure whichever
// button was pressed (continuing would carry infinite or undefined values into the net). Where the solver
// refuses a net that broke down, an arithmetic failure is marked for it instead of the box.
bool reportFault(const CalcServices& services, const RuntimeFault& fault, DirectionCheck& check) {
    if (check.refusesBreakdown && isArithmeticFault(fault)) {
        check.brokeDown = true;
        return false;
    }
    platform::errorBox(services.dialogs, fault.error, "Auswerten");
    return false;
}

// The sine and cosine of a direction (measured from the z axis towards x), taken once for every quantity
// along it.
struct Direction {
    double sine;
    double cosine;
    explicit Direction(double angle) : sine(std::sin(angle)), cosine(std::cos(angle)) {}
    Direction(double s, double c) : sine(s), cosine(c) {}
    // This direction turned by the angle `by` holds the sine and cosine of.
    Direction turned(const Direction& by) const {
        return {sine * by.cosine + cosine * by.sine, cosine * by.cosine - sine * by.sine};
    }
    // The signed length of the step (dx, dz) that lies along this direction: the step lies on the line, so
    // this is its length with the sign of its sense; a sign taken from dz alone is lost where the line runs
    // level with the ground.
    double step(double dx, double dz) const { return checkedValue(dx * sine + dz * cosine); }
};

// Where the straight line through a in direction da meets the one through b in direction db: a + t da with
// t from the cross products with db, which holds in every direction of the lines. Parallel lines are the
// division by zero (coinciding ones the overflow of 0 / 0).
void linesMeet(const NetPoint& a, const Direction& da, const NetPoint& b, const Direction& db, double& X,
               double& Z) {
    const double across = da.sine * db.cosine - da.cosine * db.sine;
    const double t = checkedDiv(checkedValue((b.x - a.x) * db.cosine - (b.z - a.z) * db.sine), across);
    X = checkedValue(a.x + t * da.sine);
    Z = checkedValue(a.z + t * da.cosine);
}

// The angle from the first-family slip line through n1 to the second-family one through n2 when both run in
// the mean of their neighbour's chi and the same new chi: it does not depend on that chi.
double betweenLines(const NetPoint& n1, const NetPoint& n2, double shift) {
    return (n2.chi - n1.chi) / 2 - 2 * shift;
}

// The change the question names: the whole change where it counts (countedChange leaves out one that can
// matter neither to MAXDECH nor to the question, which the question still names as it is).
double askedChange(const DirectionCheck& check, double phi, const NetPoint& a, const NetPoint& b, double GAX,
                   double GAZ) {
    return check.nearStressFreeCorner || !directionCounts(phi, a, b, GAX, GAZ)
               ? 0.0
               : degrees(std::abs(b.chi - a.chi));
}

} // namespace

void recordChanges(DirectionCheck& check, std::initializer_list<double> changes, std::int32_t J) {
    bool asked = false;
    for (const double change : changes) {
        if (change > check.largest) {
            check.largest = change;
            check.largestAt = J + 1;
        }
        asked = asked || change > check.ZUCH;
    }
    if (asked) {
        return;
    }
    for (const double change : changes) {
        if (change > check.MAXDECH) {
            check.MAXDECH = change;
            check.YMAX = J + 1;
        }
    }
}

double stepAlong(double psi, double dx, double dz) {
    return Direction(psi).step(dx, dz);
}

double countedChange(const DirectionCheck& check, double phi, const NetPoint& a, const NetPoint& b,
                     double GAX, double GAZ) {
    const double change = degrees(std::abs(b.chi - a.chi));
    if (check.nearStressFreeCorner || !(change > check.MAXDECH || change > check.ZUCH)) {
        return 0.0;
    }
    return directionCounts(phi, a, b, GAX, GAZ) ? change : 0.0;
}

void slipLinesMeet(const NetPoint& n1, const NetPoint& n2, double CHI, double phi, double& X, double& Z) {
    const double shift = kQuarterAngle - phi / 2;
    const Direction line1((n1.chi + CHI) / 2 + shift);
    linesMeet(n1, line1, n2, line1.turned(Direction(betweenLines(n1, n2, shift))), X, Z);
}

FrictionTerms::FrictionTerms(double angle)
    : phi(angle), sph(std::sin(angle)), cph(std::cos(angle)), tph(checkedDiv(sph, cph)),
      shift(kQuarterAngle - angle / 2) {
    const Direction across(2 * shift);
    acrossSine = across.sine;
    acrossCosine = across.cosine;
}

bool INNENPUNKT(const CalcServices& services, const FrictionTerms& friction, double GAX, double GAZ,
                const NetPoint& p1, const NetPoint& p2, NetPoint& pN, std::int16_t NN1, std::int16_t PTYP,
                std::int32_t J, double C, DirectionCheck& check) {
    try {
        const double phi = friction.phi, sph = friction.sph, cph = friction.cph, tph = friction.tph;
        const double shift = friction.shift;
        // Each pass takes the sine and cosine of one direction, the first slip line's; the second line and
        // the other family's direction along each line are turned from it by angles that stay the same for
        // the point.
        const Direction across(friction.acrossSine, friction.acrossCosine);
        const Direction back(-across.sine, across.cosine);

        // Active earth pressure works the other way round: the neighbours exchange their roles.
        const NetPoint& n1 = PTYP == 1 ? p2 : p1;
        const NetPoint& n2 = PTYP == 1 ? p1 : p2;
        const Direction between(betweenLines(n1, n2, shift));
        const double CHI1 = n1.chi, S1 = n1.s;
        const double CHI2 = n2.chi, S2 = n2.s;
        // The slip lines in the neighbours' own directions, for the passes that integrate with their values
        // alone; taken when the first such pass needs them.
        std::optional<Direction> ownLine1, ownLine2;

        double X = pN.x, Z = pN.z, CHI = pN.chi, S = pN.s;
        double sNew = 0; // the new point's stress value as the previous pass left it
        for (int pass = 1; pass <= NN1; ++pass) {
            // The slip lines through the neighbours, straight in the mean of the neighbour's chi and the
            // new point's estimate.
            const Direction line1((CHI1 + CHI) / 2 + shift);
            const Direction line2 = line1.turned(between);
            linesMeet(n1, line1, n2, line2, X, Z);

            if (phi > 0) {
                // The slip-line relations along both lines, integrated by the trapezoidal rule: the mean of
                // the neighbour's and the new point's stress value in the chi term, and the family directions
                // of the mean chi, along which the point was just placed, in the weight term. The form with
                // the neighbours' values alone is first order and blows up where s is small against the
                // weight of one step (near a stress-free corner). A negative stress value lies outside the
                // admissible soil (a net folded over itself, as the first rows of a later substructure can
                // be); there the means would feed the passes back on themselves, so such a point keeps the
                // neighbours' values, as does the first pass, which has no value of the new point yet.
                const bool firstOrder = pass == 1 || S1 < 0 || S2 < 0 || sNew < 0;
                if (firstOrder && !ownLine1) {
                    ownLine1.emplace(CHI1 + shift);
                    ownLine2.emplace(CHI2 - shift);
                }
                const Direction& g1 = firstOrder ? *ownLine1 : line1;
                const Direction& b2 = firstOrder ? *ownLine2 : line2;
                const Direction b1 = g1.turned(back);
                const Direction g2 = b2.turned(across);
                const double T1 =
                    checkedValue((GAZ * b1.sine - GAX * b1.cosine) * g1.step(X - n1.x, Z - n1.z));
                const double T2 =
                    checkedValue((GAZ * g2.sine - GAX * g2.cosine) * b2.step(X - n2.x, Z - n2.z));
                const double m1 = firstOrder ? S1 : (S1 + sNew) / 2;
                const double m2 = firstOrder ? S2 : (S2 + sNew) / 2;
                // Stress-free along both lines (two stress-free neighbours in the first pass) leaves chi out
                // of both relations: the pass keeps its direction, and s follows from the first relation.
                if (m1 != 0 || m2 != 0) {
                    const double solved =
                        checkedDiv(checkedValue(checkedDiv(S1 - S2, tph) + 2 * (m1 * CHI1 + m2 * CHI2) -
                                                checkedDiv(T1 + T2, sph)),
                                   checkedValue(2 * (m1 + m2)));
                    // The first pass divides the weight of the step by the neighbours' stress values alone:
                    // where both are small against it (two points of a ground under a tiny load) a slight
                    // imbalance of the weight terms turns chi by tens of degrees, and the later passes
                    // start from there. The pass keeps its direction in the share in which the weight
                    // outweighs the larger of both stress values, as it keeps it without any stress.
                    const double keep =
                        pass == 1 ? weightShare(
                                        std::max(S1, S2), std::hypot(GAX, GAZ),
                                        (std::hypot(X - n1.x, Z - n1.z) + std::hypot(X - n2.x, Z - n2.z)) / 2)
                                  : 0.0;
                    CHI = solved + keep * (CHI - solved);
                }
                S = checkedValue(S1 - 2 * m1 * (CHI - CHI1) * tph - checkedDiv(T1, cph));
                sNew = S;
            } else {
                CHI = checkedDiv(checkedValue((S1 - S2) + 2 * C * (CHI1 + CHI2)), checkedValue(4 * C));
                S = checkedValue((S1 + S2) / 2 + (CHI1 - CHI2) * C);
            }
        }
        pN = {X, Z, CHI, S};

        const double dch1 = countedChange(check, phi, n1, pN, GAX, GAZ);
        const double dch2 = countedChange(check, phi, n2, pN, GAX, GAZ);
        // Recorded the same whether or not it is asked about: MAXDECH is the same for the same net.
        recordChanges(check, {dch1, dch2}, J);
        if (dch1 > check.ZUCH || dch2 > check.ZUCH) {
            if (check.IENDE == 1 || folds(check, std::max(dch1, dch2))) {
                return true;
            }
            const std::string text =
                "zuch = " + services.numberText(check.ZUCH) +
                " ch3-ch1 = " + services.numberText(askedChange(check, phi, n1, pN, GAX, GAZ)) +
                " ch3-ch2 = " + services.numberText(askedChange(check, phi, n2, pN, GAX, GAZ));
            if (services.dialogs.messageBox(text, platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                                            "Auswertung/Neuberechnen") != platform::MsgResult::Ok) {
                return false;
            }
            check.IENDE = 1;
            return true;
        }
        return true;
    } catch (const RuntimeFault& fault) {
        return reportFault(services, fault, check);
    }
}

bool RANDPUNKT2(const CalcServices& services, double phi, double GAX, double GAZ, const NetPoint& p1,
                NetPoint& pN, std::int16_t PTYP, double alpha, double delta, double sigmaC, double AD,
                std::int16_t NN2, std::int16_t& ISINGA, double& p2, std::int32_t J, double C,
                DirectionCheck& check, WallTraction* traction) {
    ISINGA = 0;
    try {
        const double X1 = p1.x, Z1 = p1.z, CHI1 = p1.chi, S1 = p1.s;
        double X = pN.x, Z = pN.z, CHI = pN.chi, S = pN.s;
        double P2 = p2;

        double sde = 0;
        double cde = 1;
        double GA = 0;
        if (phi > 0) {
            sde = std::sin(delta);
            cde = std::cos(delta);
        }
        const double sph = std::sin(phi);
        const WallContact contact(phi, delta, AD, sigmaC, alpha, PTYP);
        const bool frictionless = std::abs(delta) < kZeroTolerance;
        const UndrainedWall undrained(AD, C, PTYP);
        if (phi <= 0) {
            if (undrained.exceedsCohesion()) {
                ISINGA = 1;
                return true;
            }
            CHI = undrained.direction(alpha);
        }
        WallTraction wall;
        // The last change of chi, whether it is below kSettledRadians, and the change left at NN2.
        double change = 0;
        bool settled = false;
        double unsettled = 0;
        double lastChi = 0, lastMiss = 0;

        int n = 0;
        for (;;) {
            // Boundary 2 meets the straight slip line through the neighbour; computed in a turned frame.
            double m = (CHI1 + CHI) / 2;
            const double eps = m - (m - alpha) / 2;
            m -= eps;
            alpha -= eps;
            const double w = PTYP == 1 ? m - kQuarterAngle + phi / 2 : m + kQuarterAngle - phi / 2;
            const double kw = checkedDiv(std::sin(w), std::cos(w));
            const double ka = checkedDiv(std::sin(alpha), std::cos(alpha));
            const double se = std::sin(eps);
            const double ce = std::cos(eps);
            const double xi1 = X1 * ce - Z1 * se;
            const double eta1 = X1 * se + Z1 * ce;
            const double r = checkedValue(xi1 - kw * eta1);
            const double etaN = checkedDiv(-r, kw - ka);
            const double xiN = checkedValue(ka * etaN);
            X = checkedValue(xiN * ce + etaN * se);
            Z = checkedValue(-xiN * se + etaN * ce);
            alpha += eps; // back in the x-z frame, as the later passes expect it

            if (phi > 0) {
                // The relation along the slip line, integrated along the circular arc whose chord is the
                // step just placed (the chord of an arc runs in the mean of its end directions, as the step
                // does). The boundary point is where the net turns chi most, by 70 degrees in one step at a
                // smooth footing base without surcharge; there the trapezoidal factor (1 + t) / (1 - t) of
                // the turn t overshoots the growth of s and breaks down as t nears 1.
                const double mean = (CHI1 + CHI) / 2;
                const double shift = kQuarterAngle - phi / 2;
                const double line = PTYP == 1 ? mean - shift : mean + shift;
                S = sAlongArc(S1, CHI1, CHI, stepAlong(line, X - X1, Z - Z1), PTYP == 1 ? 1.0 : -1.0,
                              PTYP == 1 ? shift : -shift, phi, GAX, GAZ);
                // Where the wall's law demands the same chi at every s (no adhesion on a smooth wall or on a
                // soil without cohesion) the estimate stands; an adhesion turns chi by an angle that depends
                // on s (WallContact).
                if (AD == 0 && (frictionless || std::abs(sigmaC) < kZeroTolerance)) {
                    break;
                }
                ++n;
                // The passes end once chi has settled (this pass took the settled chi) or at NN2.
                if (settled) {
                    break;
                }
                const WallContact::State state = contact.at(S);
                if (NN2 <= n) {
                    // What the law still demands of chi is the change left, also where NN2 allowed no
                    // correction at all.
                    unsettled = state.exists ? std::abs(state.chi - CHI) : change;
                    break;
                }
                if (!state.exists) {
                    // No stress state of the soil meets the wall's condition here: the caller refuses the
                    // net.
                    ISINGA = 1;
                    return true;
                }
                // chi is the fixed point of the law at the s the slip line brings: secant steps on the
                // law's miss once two passes have made one.
                const double miss = state.chi - CHI;
                double next = state.chi;
                if (n > 1 && miss != lastMiss) {
                    next = CHI - miss * (CHI - lastChi) / (miss - lastMiss);
                }
                lastChi = CHI;
                lastMiss = miss;
                change = std::abs(next - CHI);
                settled = change <= kSettledRadians;
                CHI = next;
            } else {
                // Without friction the wall fixes chi (UndrainedWall): one step, s along the slip line.
                S = checkedValue(PTYP == 1 ? S1 + 2 * C * (CHI - CHI1) : S1 - 2 * C * (CHI - CHI1));
                break;
            }
        }

        if (phi > 0 && frictionless && AD != 0) {
            const WallContact::State state = contact.at(S);
            if (!state.exists) {
                ISINGA = 1;
                return true;
            }
            wall = state.traction;
            P2 = wall.normal;
        } else if (phi > 0) {
            double q = 0;
            if (std::abs(delta) >= kZeroTolerance) {
                q = checkedValue(checkedDiv(AD * cde, sde) - sigmaC);
            }
            const double k = checkedDiv(sph, checkedValue(1 + shiftRatio(q, S)));
            GA = checkedArcsin(guardSine(checkedDiv(sde, k)));
            const double sign = PTYP == 1 ? -1.0 : 1.0;
            P2 = checkedValue((q + S) * (cde + sign * k * std::cos(GA)) - checkedDiv(sigmaC + q, cde));
            wall = {P2 * cde, AD + P2 * sde};
            // A contact in tension carries no friction against its sense: there the wall's stress is the
            // smooth one (a soil with cohesion only pulls on the wall where its stress is below the shift).
            if (sigmaC >= kZeroTolerance && std::abs(delta) >= kZeroTolerance) {
                const WallContact::State state = contact.at(S);
                if (state.smooth) {
                    wall = state.traction;
                    P2 = wall.normal;
                }
            }
        } else {
            // The weight's potential comes back onto the normal stress; the shear is the adhesion.
            wall = undrained.at(S).traction;
            P2 = checkedValue(wall.normal + GAX * X + GAZ * Z);
            wall.normal = P2;
        }
        if (traction != nullptr) {
            *traction = wall;
        }
        pN = {X, Z, CHI, S};
        p2 = P2;
        if (unsettled > kSettledRadians) {
            check.unsettled = std::max(check.unsettled, unsettled);
        }

        const double dch = countedChange(check, phi, p1, pN, GAX, GAZ);
        recordChanges(check, {dch}, J);
        if (dch > check.ZUCH) {
            if (check.IENDE == 1 || folds(check, dch)) {
                return true;
            }
            const std::string text =
                " zuch = " + services.numberText(check.ZUCH) + " ch3-ch1 = " + services.numberText(dch);
            if (services.dialogs.messageBox(text, platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                                            kCalcTitle) != platform::MsgResult::Ok) {
                return false;
            }
            check.IENDE = 1;
            return true;
        }
        return true;
    } catch (const RuntimeFault& fault) {
        return reportFault(services, fault, check);
    }
}

} // namespace calc
