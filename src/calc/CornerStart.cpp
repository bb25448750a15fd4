#include "calc/CornerStart.h"

#include "calc/RuntimeFault.h"

#include <cmath>

namespace calc {

void RingProfile::add(double x, double z, double chi) {
    const double theta = std::atan2(x, z);
    if (m_theta.size() >= 2) {
        const bool rising = m_theta[1] > m_theta[0];
        if ((theta > m_theta.back()) != rising || theta == m_theta.back()) {
            m_folded = true;
        }
    } else if (m_theta.size() == 1 && theta == m_theta.back()) {
        m_folded = true;
    }
    m_theta.push_back(theta);
    m_chi.push_back(chi);
}

bool RingProfile::usable() const {
    return m_theta.size() >= 2 && !m_folded;
}

double RingProfile::chiAt(double theta) const {
    // Walk the ring in the order of rising direction.
    const bool rising = m_theta.back() > m_theta.front();
    const std::size_t n = m_theta.size();
    const auto at = [&](std::size_t k) { return rising ? k : n - 1 - k; };
    if (theta <= m_theta[at(0)]) {
        return m_chi[at(0)];
    }
    for (std::size_t k = 1; k < n; ++k) {
        const double t0 = m_theta[at(k - 1)];
        const double t1 = m_theta[at(k)];
        if (theta <= t1) {
            const double w = (theta - t0) / (t1 - t0);
            return m_chi[at(k - 1)] + w * (m_chi[at(k)] - m_chi[at(k - 1)]);
        }
    }
    return m_chi[at(n - 1)];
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

std::optional<double> chiOnProfile(double phi, double GAX, double GAZ, const NetPoint& p1, const NetPoint& p2,
                                   std::int16_t PTYP, const RingProfile& profile, double estimate) {
    try {
        const auto gap = [&](double chi) {
            const NetPoint p = ringPointWithChi(phi, GAX, GAZ, p1, p2, PTYP, chi);
            return chi - profile.chiAt(std::atan2(p.x - p2.x, p.z - p2.z));
        };
        double a = estimate;
        double b = estimate + 0.01;
        double ga = gap(a);
        double gb = gap(b);
        for (int step = 0; step < 50; ++step) {
            if (std::abs(gb) < 1e-12) {
                return b;
            }
            if (gb == ga) {
                return std::nullopt;
            }
            const double c = b - gb * (b - a) / (gb - ga);
            a = b;
            ga = gb;
            b = checkedValue(c);
            gb = gap(b);
        }
        return std::abs(gb) < 1e-9 ? std::optional<double>(b) : std::nullopt;
    } catch (const RuntimeFault&) {
        return std::nullopt;
    }
}

} // namespace calc
