#include "calc/Diskontinuitaet.h"

#include "calc/NetLimits.h"
#include "calc/PointRoutines.h"
#include "calc/RuntimeFault.h"
#include "calc/UndrainedWall.h"
#include "vb/VbMath.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace calc {

namespace {

constexpr int kRowLast = kRowPoints;   // the K line holds points 1..kRowPoints
constexpr int kEdgeLast = kEdgePoints; // the E and V lines hold points 1..kEdgePoints

// A 1-based entry of one of the solver's lines; beyond the line's bound is the runtime's subscript error.
double& entry(std::span<double> line, int index, int last) {
    const int bound = std::min(last, static_cast<int>(line.size()) - 1);
    return line[static_cast<std::size_t>(checkedIndex(index, bound))];
}

struct Line {
    NetLineView view;
    int last;
    double& X(int i) const { return entry(view.X, i, last); }
    double& Z(int i) const { return entry(view.Z, i, last); }
    double& CHI(int i) const { return entry(view.CHI, i, last); }
    double& SIM(int i) const { return entry(view.SIM, i, last); }
};

std::int16_t increment(std::int16_t value) {
    const auto next = vb::incrementInteger(value);
    if (!next) {
        throw RuntimeFault{next.error()};
    }
    return *next;
}

// The running point number is 32-bit: a large net passes 32,767 points.
std::int32_t increment(std::int32_t value) {
    if (value == std::numeric_limits<std::int32_t>::max()) {
        raiseRuntimeError(vb::kOverflow);
    }
    return value + 1;
}

double arcsin(double x) {
    const auto angle = ARCSIN(x);
    if (!angle) {
        throw RuntimeFault{angle.error()};
    }
    return *angle;
}

double cotangent(double angle) {
    return checkedDiv(std::cos(angle), std::sin(angle));
}

// The polar angle of a point, measured from the z axis towards x.
double polarAngle(double x, double z) {
    if (std::abs(z) >= kZeroTolerance) {
        const double angle = std::atan(checkedDiv(x, z));
        return z < 0 ? angle + kPiSingle : angle;
    }
    return x >= 0 ? kHalfPiSingle : -kHalfPiSingle;
}

class Construction {
public:
    Construction(const DiskontinuitaetInput& in, DiskontinuitaetState& st, DiskontinuitaetWriter& writer,
                 bool& DK)
        : m_in(in), m_st(st), m_writer(writer),
          m_DK(DK), m_K{st.K, kRowLast}, m_E{st.E, kEdgeLast}, m_V{st.V, kEdgeLast} {}

    void run();

private:
    bool writes() const { return m_in.keepsRows; }
    double degrees(double radians) const { return checkedDiv(radians, m_in.degreeFactor); }
    // The stress offset of a point: for a soil without friction the volume-force potential of the point.
    void offsetFor(double x, double z) {
        if (std::abs(m_in.phi) < kZeroTolerance) {
            m_st.H = checkedValue(-(m_in.GAZ * z + m_in.GAX * x));
        }
    }
    // A discontinuity point without stresses.
    static NetRow point(double X, double Z, double CHI, double SIM);
    void writeA2(int I, int BEREICH, const NetRow& values);
    bool chooseDirection(double K);
    bool findHit(double& spacing);
    void abort();

    const DiskontinuitaetInput& m_in;
    DiskontinuitaetState& m_st;
    DiskontinuitaetWriter& m_writer;
    bool& m_DK;
    Line m_K;
    Line m_E;
    Line m_V;
};

NetRow Construction::point(double X, double Z, double CHI, double SIM) {
    NetRow row;
    row.X = X;
    row.Z = Z;
    row.CHI = CHI;
    row.SIM = SIM;
    return row;
}

void Construction::writeA2(int I, int BEREICH, const NetRow& values) {
    m_st.J = increment(m_st.J);
    if (writes()) {
        NetRow row = values;
        row.J = m_st.J;
        row.I = I;
        row.BEREICH = BEREICH;
        row.NST = m_in.NST;
        m_writer.writeA2(row);
    }
}

// The solver refuses the net with the reason in the engineer's words; the construction shows nothing.
void Construction::abort() {
    m_st.DABBRUCH = true;
}

// The directions ALP1, ALP2 in which a straight discontinuity through the start point joins the region-1
// state (chi1) to the region-3 state (chi2), the polar angle ALP0 of the row's second point, and the choice
// ALP3 between ALP0 and beta. False when no root is admissible.
bool Construction::chooseDirection(double K) {
    const double chi1 = m_K.CHI(1);
    const double chi2 = m_in.CH2;
    if (m_in.phi > 0) {
        double x1 = 0;
        double x2 = 0;
        if (std::abs(chi1) >= kZeroTolerance && std::abs(chi2) >= kZeroTolerance) {
            // tan(chi1 - ALP) * tan(chi2 - ALP) = 1 / K as a quadratic in x = cot ALP.
            const double c1 = cotangent(chi1);
            const double c2 = cotangent(chi2);
            const double b = checkedValue((1 + K) * c1 + (1 + K) * c2);
            const double a = checkedValue(c1 * c2 - K);
            const double c = checkedValue(1 - c1 * c2 * K);
            const double D = checkedSqr(checkedValue(b * b - 4 * a * c));
            x1 = checkedDiv(-b + D, 2 * a);
            x2 = checkedDiv(-b - D, 2 * a);
        } else {
            const double c = std::abs(chi1) < kZeroTolerance ? cotangent(chi2) : cotangent(chi1);
            const double D = checkedSqr(checkedValue(c * c * 4 * K + (K + 1) * (K + 1)));
            x1 = checkedDiv(D - (K + 1), 2 * c);
            x2 = checkedDiv(-(K + 1) - D, 2 * c);
        }
        m_st.ALP1 = std::atan(checkedDiv(1, x1));
        m_st.ALP2 = std::atan(checkedDiv(1, x2));
    } else {
        const double chim = (chi1 + chi2) / 2;
        m_st.ALP1 = m_in.PTYP == 1 ? chim + kPiSingle / 4 : chim - kPiSingle / 4;
        m_st.ALP2 = m_st.ALP1;
    }

    const double x = m_K.X(2);
    const double z = m_K.Z(2);
    if (std::abs(z) >= kZeroTolerance) {
        m_st.ALP0 = std::atan(checkedDiv(x, z));
        if (z < 0) {
            m_st.ALP0 += kPiSingle;
            m_st.ALP1 += kPiSingle;
            m_st.ALP2 += kPiSingle;
        }
    } else {
        m_st.ALP0 = x >= 0 ? kHalfPiSingle : -kHalfPiSingle;
    }

    auto admissible = [&](double root) { return m_st.ALP0 <= root && root <= m_in.beta; };
    if (admissible(m_st.ALP1)) {
        m_st.ALP3 = admissible(m_st.ALP2) && m_st.ALP1 > m_st.ALP2 ? m_st.ALP2 : m_st.ALP1;
    } else if (admissible(m_st.ALP2)) {
        m_st.ALP3 = m_st.ALP2;
    } else {
        return false;
    }
    return true;
}

// Where the discontinuity line meets the E line: the first E point, counting down from II - 1, whose polar
// angle exceeds ALP3, joined with the last E point. The line's points are spaced evenly up to that hit.
bool Construction::findHit(double& spacing) {
    const int n = m_st.II;
    int hit = 0;
    for (int i = n - 1; i >= 1; --i) {
        if (polarAngle(m_E.X(i), m_E.Z(i)) > m_st.ALP3) {
            hit = i;
            break;
        }
    }
    if (hit == 0) {
        return false;
    }
    m_st.NDISK = static_cast<std::int16_t>(hit);
    const double tanAlp3 = checkedDiv(std::sin(m_st.ALP3), std::cos(m_st.ALP3));
    const double m = checkedDiv(m_E.X(hit) - m_E.X(n), m_E.Z(hit) - m_E.Z(n));
    const double Zs = checkedDiv(checkedValue(m * m_E.Z(n) - m_E.X(n)), m - tanAlp3);
    const double Xs = checkedValue(Zs * tanAlp3);
    const double L = checkedSqr(checkedValue(Zs * Zs + Xs * Xs));
    spacing = checkedDiv(L, m_in.ANI - 1);
    return true;
}

void Construction::run() {
    const int f = m_in.IANF;
    const int h = m_in.ANI;
    const int k = m_in.NST;
    const double phi = m_in.phi;
    const double halfPi = kHalfPiSingle;
    const double quarterPi = kPiSingle / 4;

    const double cotBeta = checkedDiv(std::sin(halfPi - m_in.beta), std::cos(halfPi - m_in.beta));

    double K = 0;
    if (phi > 0) {
        K = checkedDiv(1 + m_in.SIPH, 1 - m_in.SIPH);
    }
    // Later substructures of a soil with friction keep the first substructure's direction.
    if (!(phi > 0 && k > 1) && !chooseDirection(K)) {
        abort();
        return;
    }
    double spacing = 0;
    if (!findHit(spacing)) {
        abort();
        return;
    }
    if (writes()) {
        m_writer.writeA5Angles(degrees(m_st.ALP0), degrees(m_st.ALP1), degrees(m_st.ALP2),
                               degrees(m_st.ALP3));
    }

    // The start point: in later substructures the region-1 side of the previous discontinuity's end.
    if (k != 1) {
        const int g = m_st.IG;
        m_K.X(f) = m_V.X(g - 1);
        m_K.Z(f) = m_V.Z(g - 1);
        m_K.CHI(f) = m_V.CHI(g - 1);
        m_K.SIM(f) = m_V.SIM(g - 1);
    }
    const double chiB = k > 1 ? m_V.CHI(m_st.IG) : m_in.CH2;
    const double A = 2 * (m_st.ALP3 + halfPi - m_K.CHI(f));
    const double B = 2 * (m_st.ALP3 + halfPi - chiB);

    // The old row, as a function of the distance from boundary 1, before its points move onto the line.
    std::array<double, kRowLast + 1> D{};
    std::array<double, kRowLast + 1> CHI0{};
    std::array<double, kRowLast + 1> S0{};
    for (int i = f; i <= h; ++i) {
        const auto idx = static_cast<std::size_t>(checkedIndex(i, kRowLast));
        D[idx] = std::abs(checkedValue(m_K.Z(i) - m_K.X(i) * cotBeta));
        CHI0[idx] = m_K.CHI(i);
        S0[idx] = m_K.SIM(i);
    }

    // Region-1 side.
    offsetFor(m_K.X(f), m_K.Z(f));
    writeA2(f, 10, point(m_K.X(f), m_K.Z(f), degrees(m_K.CHI(f)), m_K.SIM(f) - m_st.H));
    const double sinAlp3 = std::sin(m_st.ALP3);
    const double cosAlp3 = std::cos(m_st.ALP3);
    for (int i = f + 1; i <= h; ++i) {
        m_K.X(i) = checkedValue(spacing * (i - 1) * sinAlp3);
        m_K.Z(i) = checkedValue(spacing * (i - 1) * cosAlp3);
        const double d = std::abs(checkedValue(m_K.Z(i) - m_K.X(i) * cotBeta));
        // Interpolate along the old row; never beyond its first or last point.
        int j = f + 1;
        while (j <= h && d > D[static_cast<std::size_t>(j)]) {
            ++j;
        }
        if (j > h) {
            m_K.CHI(i) = CHI0[static_cast<std::size_t>(h)];
            m_K.SIM(i) = S0[static_cast<std::size_t>(h)];
        } else if (d <= D[static_cast<std::size_t>(j - 1)]) {
            m_K.CHI(i) = CHI0[static_cast<std::size_t>(j - 1)];
            m_K.SIM(i) = S0[static_cast<std::size_t>(j - 1)];
        } else {
            const auto lo = static_cast<std::size_t>(j - 1);
            const auto hi = static_cast<std::size_t>(j);
            const double t = checkedDiv(d - D[lo], D[hi] - D[lo]);
            m_K.CHI(i) = checkedValue(CHI0[lo] + (CHI0[hi] - CHI0[lo]) * t);
            m_K.SIM(i) = checkedValue(S0[lo] + (S0[hi] - S0[lo]) * t);
        }
        offsetFor(m_K.X(i), m_K.Z(i));
        writeA2(i, 10, point(m_K.X(i), m_K.Z(i), degrees(m_K.CHI(i)), m_K.SIM(i) - m_st.H));
    }

    m_st.II = increment(m_st.II);
    m_E.X(m_st.II) = m_K.X(h);
    m_E.Z(m_st.II) = m_K.Z(h);
    m_E.SIM(m_st.II) = m_K.SIM(h);
    m_E.CHI(m_st.II) = m_K.CHI(h);

    // Region-3 side of the start point.
    if (k > 1) {
        m_K.CHI(f) = m_V.CHI(m_st.IG);
        m_K.SIM(f) = m_V.SIM(m_st.IG);
    } else {
        m_K.CHI(f) = m_in.CH2;
        if (phi > 0) {
            m_K.SIM(f) = checkedValue(m_K.SIM(f) * checkedDiv(std::sin(A), std::sin(B)));
        } else {
            m_K.SIM(f) = checkedValue(m_K.SIM(f) + 2 * m_in.C * std::cos(2 * (m_st.ALP3 - m_in.CH2)));
        }
    }
    const double S = m_K.SIM(f);
    NetRow start = point(m_K.X(f), m_K.Z(f), degrees(m_K.CHI(f)), 0);
    start.hasStresses = true;
    if (phi > 0) {
        const double R = checkedValue(m_in.SIPH * S);
        start.SI1 = S + R - m_st.H;
        start.SI3 = S - R - m_st.H;
        start.SI = checkedValue(S - R * m_in.SIPH - m_st.H);
        start.TAU = checkedValue((start.SI + m_st.H) * m_in.TAPH);
    } else {
        m_st.H = checkedValue(NEGSKALAR(m_in.GAX, m_in.GAZ, m_K.X(f), m_K.Z(f)));
        start.SI1 = S + m_in.C - m_st.H;
        start.SI3 = S - m_in.C - m_st.H;
        start.SI = S - m_st.H;
        start.TAU = m_in.C;
    }
    start.SIM = S - m_st.H;

    // The stress on boundary 2 at the start point.
    double P2R = 0;
    if (phi > 0) {
        double a = 0;
        if (std::abs(m_st.DE2) >= kZeroTolerance) {
            a = checkedValue(checkedDiv(m_in.AD * m_st.COSDE, m_st.SINDE) - m_st.H);
        }
        // Without adhesion the shift is 0 whatever s is: an unloaded corner of a soil without cohesion
        // (s = 0) carries no stress instead of dividing 0 by 0.
        const double shift = a == 0 ? 0.0 : checkedDiv(a, S);
        const double rho = checkedDiv(m_in.SIPH, checkedValue(shift + 1));
        const double Delta = arcsin(guardSine(checkedDiv(m_st.SINDE, rho)));
        const double sign = m_in.PTYP == 1 ? -1.0 : 1.0;
        P2R = checkedValue((a + S) * (m_st.COSDE + sign * rho * std::cos(Delta)) -
                           checkedDiv(a + m_st.H, m_st.COSDE));
    } else {
        P2R = UndrainedWall(m_in.AD, m_in.C, m_in.PTYP).at(S).traction.normal;
        m_st.DE2 = 0;
        m_st.COSDE = 1;
        m_st.SINDE = 0;
    }
    const double SI2R = P2R * m_st.COSDE;
    const double TA2R = -P2R * m_st.SINDE;
    writeA2(f, 30, start);
    if (writes()) {
        m_writer.writeA3(0, m_st.J, P2R, SI2R, TA2R);
    }
    m_st.P2RV = P2R;
    m_st.X2RV = m_K.X(f);
    m_st.Z2RV = m_K.Z(f);

    // Region-3 side of the other points: the jump keeps the normal and shear stress on the line.
    for (int i = f + 1; i <= h; ++i) {
        if (phi > 0) {
            const double chi = m_K.CHI(i);
            const double Ai = 2 * (m_st.ALP3 + halfPi - chi);
            m_K.CHI(i) = m_st.ALP3 + std::atan(checkedDiv(1, checkedValue(K * std::tan(chi - m_st.ALP3))));
            const double Bi = 2 * (m_st.ALP3 + halfPi - m_K.CHI(i));
            m_K.SIM(i) = checkedValue(m_K.SIM(i) * checkedDiv(std::sin(Ai), std::sin(Bi)));
        } else {
            m_K.CHI(i) = m_in.PTYP == 1 ? 2 * (m_st.ALP3 - quarterPi) - m_K.CHI(i)
                                        : 2 * (m_st.ALP3 + quarterPi) - m_K.CHI(i);
            m_K.SIM(i) = checkedValue(m_K.SIM(i) + 2 * m_in.C * std::cos(2 * (m_st.ALP3 - m_K.CHI(i))));
            m_st.H = checkedValue(-(m_in.GAZ * m_K.Z(i) + m_in.GAX * m_K.X(i)));
        }
        writeA2(i, 30, point(m_K.X(i), m_K.Z(i), degrees(m_K.CHI(i)), m_K.SIM(i) - m_st.H));
    }

    m_st.II = increment(m_st.II);
    m_st.IG = m_st.II;
    m_E.X(m_st.II) = m_K.X(h);
    m_E.Z(m_st.II) = m_K.Z(h);
    m_E.SIM(m_st.II) = m_K.SIM(h);
    m_E.CHI(m_st.II) = m_K.CHI(h);

    m_DK = true;
    if (writes()) {
        m_writer.writeA5DK();
    }
}

} // namespace

vb::Status DISKONTINUITAET(const DiskontinuitaetInput& input, DiskontinuitaetState& state,
                           DiskontinuitaetWriter& writer, bool& DK) {
    try {
        Construction(input, state, writer, DK).run();
        return {};
    } catch (const RuntimeFault& fault) {
        return fault.error;
    }
}

} // namespace calc
