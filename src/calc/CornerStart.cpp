#include "calc/CornerStart.h"

#include "calc/RuntimeFault.h"

#include <cmath>

namespace calc {

namespace {

// A turn of chi back within what the iteration of a net's points settles to (where a ray runs onto the next
// one, or the last ray onto region 3's first row, which turned a ring of a load leaning at 0.995 phi back by
// 2e-6) is none.
constexpr double kRingRounding = 1e-5;

} // namespace

void CornerRing::add(const NetPoint& p) {
    m_points.push_back(p);
}

bool CornerRing::usable() const {
    if (m_points.size() < 2) {
        return false;
    }
    const bool rising = m_points.back().chi > m_points.front().chi;
    for (std::size_t k = 1; k < m_points.size(); ++k) {
        const double step = m_points[k].chi - m_points[k - 1].chi;
        if (std::abs(step) > kRingRounding && (step > 0) != rising) {
            return false;
        }
    }
    return true;
}

NetPoint CornerRing::at(double chi) const {
    const bool rising = m_points.back().chi > m_points.front().chi;
    const auto before = [&](double a, double b) { return rising ? a <= b : a >= b; };
    if (before(chi, m_points.front().chi)) {
        return m_points.front();
    }
    for (std::size_t k = 1; k < m_points.size(); ++k) {
        const NetPoint& a = m_points[k - 1];
        const NetPoint& b = m_points[k];
        if (before(chi, b.chi) && b.chi != a.chi) {
            const double w = (chi - a.chi) / (b.chi - a.chi);
            return {a.x + w * (b.x - a.x), a.z + w * (b.z - a.z), chi, a.s + w * (b.s - a.s)};
        }
    }
    return m_points.back();
}

NetPoint ringPointWithChi(double phi, double GAX, double GAZ, const NetPoint& p1, const NetPoint& p2,
                          std::int16_t PTYP, double chi) {
    const NetPoint& n1 = PTYP == 1 ? p2 : p1;
    const NetPoint& n2 = PTYP == 1 ? p1 : p2;
    NetPoint p{0, 0, chi, 0};
    slipLinesMeet(n1, n2, chi, phi, p.x, p.z);
    const double tph = std::tan(phi);
    const double cph = std::cos(phi);
    const double shift = kQuarterAngle - phi / 2;
    // The relation along the slip line through the previous ray's point, with the mean of both stress
    // values in the chi term and the weight across the line's mean direction, as INNENPUNKT integrates it.
    const double mean = (p1.chi + chi) / 2;
    const double turn = chi - p1.chi;
    if (PTYP == 1) {
        const double line = mean - shift;
        const double weight = GAZ * std::sin(mean + shift) - GAX * std::cos(mean + shift);
        const double step = stepAlong(line, p.x - p1.x, p.z - p1.z);
        p.s = checkedDiv(p1.s * (1 + turn * tph) + weight * step / cph, 1 - turn * tph);
    } else {
        const double line = mean + shift;
        const double weight = GAZ * std::sin(mean - shift) - GAX * std::cos(mean - shift);
        const double step = stepAlong(line, p.x - p1.x, p.z - p1.z);
        p.s = checkedDiv(p1.s * (1 - turn * tph) - weight * step / cph, 1 + turn * tph);
    }
    checkedValue(p.s);
    return p;
}

} // namespace calc
