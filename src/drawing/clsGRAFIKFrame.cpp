/*
 * Fits the axis ranges of a frame to tables of candidate ends, derives ticks and scales, and has
 * the axes drawn. SKALEN drives the sequence: it reads the stored row into m_frame, lets
 * ACHSENTEILUNG adjust each axis, writes the flagged ends back, and fills missing scales through
 * MASSSTAEBE. Calls with NR 1 or 2 stop once the ends are stored, so a range can grow over several
 * data sets before another call draws. The order matters, because the ends change from world
 * values to logarithms partway through and the scales are computed from the converted ends.
 */
#include "drawing/clsGRAFIK.h"

#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

// Reports an empty or too short table, or empty data, as an error before anything is indexed.
vb::Error subscriptError() {
    return vb::runtimeError(vb::kSubscriptOutOfRange);
}

// The ends, the data and the candidates are compared as the single-precision values the frame row stores:
// a stored end of 0.7 reads back as 0.69999999, which against the candidate 0.7 taken exactly would snap
// one candidate further out at every gathering or redrawing call.

// Snaps the minimum down to a candidate end (a minimum at or above the last candidate stays).
double snapMin(double min, const std::vector<double>& C) {
    const auto c = [&](std::size_t i) { return vb::toSingle(C[i]); };
    min = vb::toSingle(min);
    // A minimum below the table is raised to its first entry, so the axis may start above the
    // smallest data value.
    if (min < c(0)) {
        return c(0);
    }
    for (std::size_t i = 1; i < C.size(); ++i) {
        // Needs ascending candidates. With 0, 10, 20 a minimum of 13 becomes 10, while 10 itself
        // stays.
        if (c(i - 1) <= min && min < c(i)) {
            return c(i - 1);
        }
    }
    return min;
}

// Snaps the maximum up to a candidate end (a maximum at or below the first candidate stays).
double snapMax(double max, const std::vector<double>& C) {
    const auto c = [&](std::size_t i) { return vb::toSingle(C[i]); };
    max = vb::toSingle(max);
    // The mirror case: a maximum beyond the table is cut to its last entry.
    if (max > c(C.size() - 1)) {
        return c(C.size() - 1);
    }
    for (std::size_t i = 1; i < C.size(); ++i) {
        // Open below and closed above, so a maximum already on a candidate stays. With 0, 10, 20
        // the value 10 stays and 10.5 becomes 20.
        if (c(i - 1) < max && max <= c(i)) {
            return c(i);
        }
    }
    return max;
}

} // namespace

// min and max are read and changed in place, and may already be changed when an error is returned.
// SKT 0 fits a linear axis and 1 a logarithmic one; with other values the ends are at most taken
// from the data and fit stays at its defaults. On a logarithmic axis the ticks are returned as
// logarithms, but min and max remain world values.
vb::Status clsGRAFIK::ACHSENTEILUNG(int NR, bool boMin, bool boMax, int SKT, const std::vector<double>& data,
                                    double& min, double& max, const Table& C, const Table& D, const Table& IT,
                                    const Table& GIT, const Table& ZL, AxisFit& fit) {
    // Reset first, so a failed fit does not leave the ticks of an earlier call behind.
    fit = AxisFit{};
    if (data.empty()) {
        return subscriptError();
    }
    if (boMin) {
        // NR of 1 or -1 starts the range afresh from the data; other values widen the range passed
        // in. With a passed minimum of 3 and data 5 and 8, the result is 5 in the first case and 3
        // in the second.
        min = std::abs(NR) == 1 ? vb::toSingle(data[0]) : min;
        for (double d : data) {
            min = std::min(min, vb::toSingle(d));
        }
    }
    if (boMax) {
        max = std::abs(NR) == 1 ? vb::toSingle(data[0]) : max;
        for (double d : data) {
            max = std::max(max, vb::toSingle(d));
        }
    }
    if (SKT == 0) {
        if (C.empty() || D.empty()) {
            return subscriptError();
        }
        if (boMin) {
            min = vb::toSingle(snapMin(min, C));
        }
        if (boMax) {
            max = vb::toSingle(snapMax(max, C));
        }
        const auto d = [&](std::size_t k) { return vb::toSingle(D[k]); };
        // The range is matched to the first length in D that is not shorter, and its index then
        // picks the entries of GIT, ZL and IT. With D holding 5, 10, 20, a range of 7 selects
        // index 1 and L becomes 10. Ranges outside the table use its first or last length.
        double L = vb::toSingle(max - min);
        std::size_t i = 0;
        if (L <= d(0)) {
            L = d(0);
        } else if (L >= d(D.size() - 1)) {
            L = d(D.size() - 1);
            i = D.size() - 1;
        }
        while (i < D.size() && !(L <= d(i))) {
            ++i;
        }
        // Reached only when the comparisons fail for a NaN length; the index is brought back into
        // the table.
        if (i >= D.size()) {
            i = D.size() - 1;
        }
        L = d(i);
        // While ranges are being gathered the maximum stays as found. Otherwise it moves to a full
        // table length from the minimum, even if it was not flagged: min 10 and L 10 give 20.
        if (NR != 1 && NR != 2) {
            max = vb::toSingle(min + L);
        }
        if (i >= GIT.size() || i >= ZL.size() || i >= IT.size()) {
            return subscriptError();
        }
        auto gi = vb::CInt(GIT[i]);
        auto zl = vb::CInt(ZL[i]);
        auto it = vb::CInt(IT[i]);
        if (!gi || !zl || !it) {
            return vb::runtimeError(vb::kOverflow);
        }
        fit.gridCount = *gi;
        fit.labelCount = *zl;
        fit.intervals = *it;
        if (fit.intervals == 0) {
            return vb::runtimeError(vb::kDivisionByZero);
        }
        // The interval count gives one more tick than intervals: min 10, L 10 and 5 intervals
        // yield 10, 12, 14, 16, 18, 20. Each sum is rounded to single precision, so the last tick
        // can differ from max by rounding.
        double t = min;
        fit.ticks.push_back(t);
        for (int k = 1; k <= fit.intervals; ++k) {
            t = vb::toSingle(t + vb::toSingle(L / fit.intervals));
            fit.ticks.push_back(t);
        }
        return {};
    }
    if (SKT != 1) {
        return {};
    }
    // Logarithmic axis: ends snapped (flagged ends also clamped), ticks at powers of ten.
    if (C.empty() || IT.empty() || GIT.empty() || ZL.empty()) {
        return subscriptError();
    }
    bool maxClamped = false;
    if (boMin) {
        min = snapMin(min, C);
    }
    if (boMax) {
        maxClamped = vb::toSingle(max) > vb::toSingle(C.back());
        max = snapMax(max, C);
    }
    // Unflagged ends are snapped outwards too, but only while they lie within the table, so they
    // are not clamped. If the flagged maximum was just cut to the last candidate, an unflagged
    // minimum is left alone.
    if (!maxClamped) {
        if (!boMin && vb::toSingle(min) >= vb::toSingle(C.front())) {
            min = snapMin(min, C);
        }
        if (!boMax && vb::toSingle(max) <= vb::toSingle(C.back())) {
            max = snapMax(max, C);
        }
    }
    // Must precede the search for powers of ten, since a logarithmic axis has no place for zero or
    // negative ends.
    if (min <= 0 || max <= 0) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    // Finds the first power of ten strictly above min, capped at exponent 10: min 2 gives e0 = 1,
    // and so does min 1.
    int e0 = -10;
    while (e0 < 10 && !(std::pow(10.0, e0) > min)) {
        ++e0;
    }
    const int pattern = static_cast<int>(vb::roundHalfEven(IT.front()));
    std::vector<double> values{min};
    std::vector<double> powers{min};
    // Collects the ends and the powers of ten between them, at most ten powers. From 2 to 300 the
    // list becomes 2, 10, 100, 300.
    for (int e = e0, count = 0; e <= 10 && count < 10 && std::pow(10.0, e) <= max; ++e, ++count) {
        powers.push_back(std::pow(10.0, e));
    }
    if (powers.back() != max) {
        powers.push_back(max);
    }
    if (pattern == 1) {
        values = powers;
    } else if (pattern == 10) {
        int e1 = e0;
        while (e1 < 10 && !(std::pow(10.0, e1) > max)) {
            ++e1;
        }
        // Steps back to the last power of ten not above max. For 2 to 300 the search stops at 3,
        // so e1 is 2 and the loop yields 3 to 9, 10 to 90 and 100, 200; the ends 2 and 300 are
        // added separately.
        e1 = e1 == e0 ? e0 : e1 - 1;
        // Between min and the first power of ten, every decade, and up to max (no tick outside the range).
        for (int e = e0 - 1; e <= e1; ++e) {
            for (int m = 1; m <= 9; ++m) {
                const double v = m * std::pow(10.0, e);
                if (v > min && v < max) {
                    values.push_back(v);
                }
            }
        }
        values.push_back(max);
        std::sort(values.begin(), values.end());
        // Removes the doubled entry when min and max are equal.
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }
    for (double v : values) {
        // Logarithms, to match the frame ends after SKALEN has converted them.
        fit.ticks.push_back(LOG10(v));
    }
    fit.intervals = static_cast<int>(fit.ticks.size()) - 1;
    fit.gridCount = static_cast<int>(vb::roundHalfEven(GIT.front()));
    fit.labelCount = static_cast<int>(vb::roundHalfEven(ZL.front()));
    // Grid lines follow all ticks when both tables name the same pattern. Count 1 with pattern 10
    // keeps only the ends and powers of ten; other combinations leave the grid list empty.
    if (fit.gridCount == pattern) {
        fit.grid = fit.ticks;
    } else if (fit.gridCount == 1 && pattern == 10) {
        for (double v : powers) {
            fit.grid.push_back(LOG10(v));
        }
    }
    return {};
}

// A scale of 0 asks for derivation; a non-zero one is kept unless MYMX couples the two. Scales are
// world units per surface unit: a range of 100 over a plot width of 200 gives 0.5.
vb::Status clsGRAFIK::MASSSTAEBE(double XMIN, double XMAX, double YMIN, double YMAX, double ELX, double ELY,
                                 double RL, double RR, double RU, double RO, double MYMX, double& MX,
                                 double& MY) {
    const double w = ELX - RL - RR;
    const double h = ELY - RO - RU;
    if (MX == 0) {
        if (w == 0) {
            return vb::runtimeError(vb::kDivisionByZero);
        }
        MX = vb::toSingle((XMAX - XMIN) / w);
    }
    if (MY == 0) {
        if (h == 0) {
            return vb::runtimeError(vb::kDivisionByZero);
        }
        MY = vb::toSingle((YMAX - YMIN) / h);
    }
    // The larger scale leads. With MYMX 1, MX 2 and MY 1.5, MY becomes 2, so both ranges still fit
    // the plot area.
    if (MYMX > 0) {
        if (MX > MY) {
            MY = vb::toSingle(MYMX * MX);
        } else {
            MX = vb::toSingle(MY / MYMX);
        }
    }
    return {};
}

bool clsGRAFIK::loadRow(const char* column, double& value) {
    return m_store.readNumber("G0", m_EID, {{"IDOBJEKT", std::int64_t{m_EIDOBJEKT}}}, column, value);
}

void clsGRAFIK::writeRow(const char* column, double value) {
    // A failed write has shown the access class's message; the frame goes on.
    m_store.writeNumber("G0", m_EID, {{"IDOBJEKT", std::int64_t{m_EIDOBJEKT}}}, column, value);
}

// Works directly on m_frame, so an early return leaves it partly updated.
void clsGRAFIK::SKALEN(int NR, const std::vector<double>& X, const std::vector<double>& Y) {
    // ACHSENTEILUNG rejects empty data, so an empty set stands in as the single value 0.
    const std::vector<double> xs = X.empty() ? std::vector<double>{0.0} : X;
    const std::vector<double> ys = Y.empty() ? std::vector<double>{0.0} : Y;
    const auto failRead = [this] { platform::errorBox(m_dialogs, vb::Error{0, ""}, "Skalen"); };

    Frame& f = m_frame;
    double v = 0;
    for (auto [column, target] : {std::pair{"OX", &f.OX}, std::pair{"OY", &f.OY}}) {
        if (!loadRow(column, v)) {
            failRead();
            return;
        }
        *target = static_cast<int>(vb::CInt(v).valueOr(0));
    }
    for (auto [column, target] :
         {std::pair{"RL", &f.RL}, std::pair{"RR", &f.RR}, std::pair{"RO", &f.RO}, std::pair{"RU", &f.RU},
          std::pair{"XMIN", &f.XMIN}, std::pair{"XMAX", &f.XMAX}, std::pair{"YMIN", &f.YMIN},
          std::pair{"YMAX", &f.YMAX}}) {
        if (!loadRow(column, v)) {
            failRead();
            return;
        }
        *target = vb::toSingle(v);
    }
    const auto fitX = [&](int nr, bool bMin, bool bMax) {
        // Without a candidate table the axis keeps the ends read from the row.
        if (m_ELXMIN.empty()) {
            return true;
        }
        const auto fitted = ACHSENTEILUNG(nr, bMin, bMax, m_ESKTX, xs, f.XMIN, f.XMAX, m_ELXMIN, m_ELXDIFF,
                                          m_ELXIT, m_ELXGIT, m_ELXZL, m_xFit);
        // The box appears only after a failed fit, and its answer decides whether SKALEN goes on.
        return fitted.ok() || platform::errorBox(m_dialogs, fitted.error(), "Skalen");
    };
    const auto fitY = [&](int nr, bool bMin, bool bMax) {
        if (m_ELYMIN.empty()) {
            return true;
        }
        const auto fitted = ACHSENTEILUNG(nr, bMin, bMax, m_ESKTY, ys, f.YMIN, f.YMAX, m_ELYMIN, m_ELYDIFF,
                                          m_ELYIT, m_ELYGIT, m_ELYZL, m_yFit);
        return fitted.ok() || platform::errorBox(m_dialogs, fitted.error(), "Skalen");
    };
    if (!fitX(NR, m_EBOXMIN, m_EBOXMAX) || !fitY(NR, m_EBOYMIN, m_EBOYMAX)) {
        return;
    }
    const double plotW = m_ELX - f.RL - f.RR;
    const double plotH = m_ELY - f.RO - f.RU;
    if (m_EXYIT == 1 || m_EXYIT == 2) {
        if ((m_EXYIT == 1 && plotW == 0) || (m_EXYIT == 2 && plotH == 0)) {
            if (!platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "Skalen")) {
                return;
            }
        } else if (m_EXYIT == 1) {
            // Gives Y the same world units per surface unit as X: an X range of 100 on a plot 200
            // wide and 100 high gives a Y range of 50. The new fit with NR 0 and both flags off
            // ignores the data and, on a linear axis, rounds that range to a table length.
            f.YMAX = vb::toSingle(f.YMIN + (f.XMAX - f.XMIN) * plotH / plotW);
            if (!fitY(0, false, false)) {
                return;
            }
        } else {
            f.XMAX = vb::toSingle(f.XMIN + (f.YMAX - f.YMIN) * plotW / plotH);
            if (!fitX(0, false, false)) {
                return;
            }
        }
    }
    // Written before the logarithms are taken, so the row keeps world values for the next call.
    if (m_EBOXMIN) {
        writeRow("XMIN", f.XMIN);
    }
    if (m_EBOXMAX) {
        writeRow("XMAX", f.XMAX);
    }
    if (m_EBOYMIN) {
        writeRow("YMIN", f.YMIN);
    }
    if (m_EBOYMAX) {
        writeRow("YMAX", f.YMAX);
    }
    if (NR == 1 || NR == 2) {
        return;
    }
    // From here a logarithmic axis is measured in exponents: 1 to 1000 becomes 0 to 3. MASSSTAEBE
    // and KOORDTRANS below receive these values.
    if (m_ESKTX == 1) {
        f.XMIN = LOG10(f.XMIN);
        f.XMAX = LOG10(f.XMAX);
    }
    if (m_ESKTY == 1) {
        f.YMIN = LOG10(f.YMIN);
        f.YMAX = LOG10(f.YMAX);
    }
    for (auto [column, target] :
         {std::pair{"MYMX", &f.MYMX}, std::pair{"MX", &f.MX}, std::pair{"MY", &f.MY}}) {
        if (!loadRow(column, v)) {
            failRead();
            return;
        }
        *target = vb::toSingle(v);
    }
    // One missing scale is enough to run the derivation, and both are then stored.
    if (f.MX == 0 || f.MY == 0) {
        if (auto scaled = MASSSTAEBE(f.XMIN, f.XMAX, f.YMIN, f.YMAX, m_ELX, m_ELY, f.RL, f.RR, f.RU, f.RO,
                                     f.MYMX, f.MX, f.MY);
            !scaled) {
            if (!platform::errorBox(m_dialogs, scaled.error(), "Skalen")) {
                return;
            }
        }
        writeRow("MX", f.MX);
        writeRow("MY", f.MY);
    }
    scrollBars();
    const bool panned = (m_xBar != nullptr && m_xBar->visible()) || (m_yBar != nullptr && m_yBar->visible());
    // The scales can still be 0 if the user went on after an error, so they are checked again
    // before the ends are transformed.
    if (!panned && m_surface != nullptr && f.MX != 0 && f.MY != 0) {
        double XP1 = 0, YP1 = 0, XP2 = 0, YP2 = 0;
        KOORDTRANS(f.XMIN, f.YMIN, XP1, YP1);
        KOORDTRANS(f.XMAX, f.YMAX, XP2, YP2);
        if (m_EAXEX != 0) {
            drawXAxis(XP1, YP1, XP2, YP2);
        }
        if (m_EAXEY != 0) {
            drawYAxis(XP1, YP1, XP2, YP2);
        }
    }
    storedObjects();
}

void clsGRAFIK::scrollBars() {
    const Frame& f = m_frame;
    struct Axis {
        ScrollBar* bar;
        double size, m1, m2, m, range;
        // A reference to m_scrollX or m_scrollY, so assigning it in the loop sets the member.
        double& offset;
        bool horizontal;
    };
    for (Axis a : {Axis{m_xBar, m_ELX, f.RL, f.RR, f.MX, std::abs(f.XMAX - f.XMIN), m_scrollX, true},
                   Axis{m_yBar, m_ELY, f.RO, f.RU, f.MY, std::abs(f.YMAX - f.YMIN), m_scrollY, false}}) {
        if (a.bar == nullptr) {
            continue;
        }
        if (a.m == 0) {
            if (!platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "Skalen")) {
                return;
            }
            continue;
        }
        // Length of the whole range on the surface.
        const double N = a.range / a.m;
        if (m_surface != nullptr && m_surface->isPaper()) {
            const double A = a.size;
            // On paper the bar is only read. With size 200, margins of 10, N 280 and the bar at
            // 5000, the offset is 0.5 * (200 - 280 - 20) = -50.
            a.offset = vb::Round(a.bar->value() / 10000.0, 3) * (A - N - a.m1 - a.m2);
            continue;
        }
        // One percent of tolerance on the size: 200 with margins of 10 leaves 182, so N = 181
        // needs no bar.
        const double A = a.size * 1.01 - a.m1 - a.m2;
        if (A > N) {
            a.bar->setValue(0);
            a.bar->setVisible(false);
        } else {
            const double sw = m_surface != nullptr ? m_surface->width() : a.size;
            const double sh = m_surface != nullptr ? m_surface->height() : a.size;
            if (a.horizontal) {
                a.bar->setGeometry(0, sh - 5, sw - 5, 5);
            } else {
                a.bar->setGeometry(sw - 5, 0, 5, sh - 5);
            }
            a.bar->setRange(0, 10000);
            // The large step is the visible share of the range: A 182 and N 364 give 5000, and the
            // small step is a fiftieth of it, 100.
            const auto large = vb::roundHalfEven(10000 * (1 - (N - A) / N));
            a.bar->setLargeChange(static_cast<int>(large));
            a.bar->setSmallChange(static_cast<int>(vb::roundHalfEven(static_cast<double>(large) / 50)));
            a.bar->setVisible(true);
        }
        a.offset = a.bar->value() == 0 ? 0 : vb::Round(a.bar->value() / 10000.0, 3) * (A - N - a.m1 - a.m2);
    }
}

} // namespace drawing
