#include "calc/DiscontinuityNet.h"

#include "calc/CalculationStopped.h"
#include "calc/GroundState.h"
#include "calc/RuntimeFault.h"
#include "calc/WeightlessCorner.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace calc {

namespace {

// A jump of the stress direction across the line (radians) below which no discontinuity is left.
constexpr double kWeakJump = 1 * kDegreeFactor;
// How far the line's first point lies from the singular point, at most, as a share of the net's reach and of
// the length over which the weight adds the singular point's stress: there the weightless field holds.
constexpr double kFirstShare = 1e-5;
constexpr double kWeightlessShare = 1e-4;
// The line's points at most.
constexpr int kMostPoints = 3000;
// The share of the spacing a step aims at along the wall: the next row's advance is foreseen from the last.
constexpr double kSpacingShare = 0.9;
// How far beyond the line's end a row's points are kept, as a share of the line's length.
constexpr double kBeyondLine = 1.01;
// The stress at the singular point, as a share of the weight over the net's reach, below which it counts as
// none.
constexpr double kStressFree = 1e-7;

// An angle brought into (-pi/2, pi/2]: principal directions are axes, chi and chi + pi are one.
double axisDifference(double a) {
    a = std::remainder(a, kPiSingle);
    return a <= -kPiSingle / 2 ? a + kPiSingle : a;
}

NetPoint lerp(const NetPoint& a, const NetPoint& b, double t) {
    return {a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t, a.chi + (b.chi - a.chi) * t, a.s + (b.s - a.s) * t};
}

} // namespace

Region1Profile Region1Profile::slab(const Slab& slab) {
    Region1Profile profile;
    profile.m_slab = slab;
    return profile;
}

Region1Profile Region1Profile::kLine(double beta) {
    Region1Profile profile;
    profile.m_cotBeta = std::cos(beta) / std::sin(beta);
    return profile;
}

void Region1Profile::add(double d, double chi, double s) {
    m_d.push_back(d);
    m_chi.push_back(chi);
    m_s.push_back(s);
}

double Region1Profile::distance(double x, double z) const {
    return std::abs(z - x * m_cotBeta);
}

NetPoint Region1Profile::at(double x, double z) const {
    if (m_slab) {
        // The ground's inward normal points at beta - 90 degrees from the z axis; the slab above (x, z)
        // carries the load and its own weight, a traction leaning from that normal as delta 1 counts.
        const Slab& g = *m_slab;
        const double normal = g.beta - kHalfPiSingle;
        const double depth = x * std::sin(normal) + z * std::cos(normal);
        const double load = normal - g.delta;
        const double tx = g.P * std::sin(load) + g.GAX * depth;
        const double tz = g.P * std::cos(load) + g.GAZ * depth;
        const GroundState state =
            groundState(std::hypot(tx, tz), normal - std::atan2(tx, tz), g.H, g.beta, g.sinPhi, g.PTYP);
        return {x, z, state.chi, state.s};
    }
    const double d = distance(x, z);
    if (m_d.size() < 2) {
        return {x, z, m_chi.empty() ? 0 : m_chi.front(), m_s.empty() ? 0 : m_s.front()};
    }
    // The samples bracketing d; beyond the last the last two carry on.
    std::size_t j = 1;
    while (j + 1 < m_d.size() && m_d[j] < d) {
        ++j;
    }
    const double span = m_d[j] - m_d[j - 1];
    const double t = span == 0 ? 0.0 : (d - m_d[j - 1]) / span;
    return {x, z, m_chi[j - 1] + (m_chi[j] - m_chi[j - 1]) * t, m_s[j - 1] + (m_s[j] - m_s[j - 1]) * t};
}

DiscontinuityNet::DiscontinuityNet(const CalcServices& services, const Inputs& inputs,
                                   const Region1Profile& region1)
    : m_services(services), m_in(inputs), m_region1(region1),
      m_contact(inputs.phi, inputs.delta, inputs.AD, inputs.H, inputs.alpha, inputs.PTYP),
      m_friction(inputs.phi) {
    // The net's trial points ask nothing and show nothing: a point that cannot be computed is a trial that
    // failed.
    m_check.ZUCH = 1e300;
    m_check.IENDE = 1;
    m_check.refusesBreakdown = true;
}

NetPoint DiscontinuityNet::region1(double x, double z) const {
    NetPoint p = m_region1.at(x, z);
    p.s += m_shift;
    return p;
}

// The line has turned to within a degree of the wall's direction, or past it: region 3 between them closes.
bool DiscontinuityNet::intoWall() const {
    return std::sin(m_psi - m_in.alpha) < std::sin(kDegreeFactor);
}

bool DiscontinuityNet::inside(const NetPoint& p) const {
    return p.x * std::cos(m_in.alpha) - p.z * std::sin(m_in.alpha) > 0;
}

double DiscontinuityNet::wallDistanceOf(const NetPoint& p) const {
    return m_in.PTYP == 3 ? -p.x : p.z;
}

NetPoint DiscontinuityNet::jump(const NetPoint& p1, double psi, double near) const {
    return discontinuityJump(p1, psi, near, m_in.phi);
}

// Between the K line and the ground, the first direction (from the K line's side) in which the straight
// discontinuity of the weightless wedge turns region 1's state at the singular point into one that meets the
// wall's law there. The law's direction depends on the stress value the jump leads to, unless the adhesion is
// that of corresponding states: the state beyond the jump is solved with it, not with the fan's.
std::optional<double> DiscontinuityNet::weightlessDirection() const {
    return joiningDirection({0, 0, m_in.chi1, m_in.s1 + m_shift}, m_in.chi2, m_contact, m_in.alpha0,
                            m_in.beta, m_in.phi);
}

// INNENPUNKT: the point where the slip line of region 3's rows through b meets the other family's line
// through a.
std::optional<NetPoint> DiscontinuityNet::interior(const NetPoint& a, const NetPoint& b) const {
    NetPoint n;
    n.chi = (a.chi + b.chi) / 2;
    m_check.brokeDown = false;
    if (!INNENPUNKT(m_services, m_friction, m_in.GAX, m_in.GAZ, a, b, n, m_in.NN1, m_in.PTYP, 0, m_in.C,
                    m_check) ||
        m_check.brokeDown || !std::isfinite(n.s) || !std::isfinite(n.chi)) {
        return std::nullopt;
    }
    return n;
}

std::optional<NetPoint> DiscontinuityNet::wallPoint(const NetPoint& x,
                                                    const std::vector<Node>& previous) const {
    const auto side = [&](const NetPoint& p) {
        return p.x * std::cos(m_in.alpha) - p.z * std::sin(m_in.alpha);
    };
    // From the wall end of the previous row outwards, and on along the line: the piece its other-family
    // line crosses. A trial direction of the line may bring the wall point above the previous one: the last
    // piece reaches on.
    for (std::size_t j = previous.size() - 1; j-- > 0;) {
        const NetPoint& a = previous[j + 1].p;
        const NetPoint& b = previous[j].p;
        const auto at = [&](double t) { return interior(lerp(a, b, t), x); };
        double lo = j + 2 == previous.size() ? -1.0 : 0.0, hi = 1;
        auto nlo = at(lo);
        auto nhi = at(hi);
        if (!nlo || !nhi || side(*nlo) * side(*nhi) > 0) {
            continue;
        }
        double flo = side(*nlo), fhi = side(*nhi);
        std::optional<NetPoint> found = std::abs(flo) < std::abs(fhi) ? nlo : nhi;
        // Regula falsi, the end that stays halved (Illinois).
        int kept = 0;
        for (int it = 0; it < 60 && std::abs(side(*found)) > 1e-13 * (std::abs(x.x) + std::abs(x.z)); ++it) {
            const double t = fhi == flo ? (lo + hi) / 2 : hi - fhi * (hi - lo) / (fhi - flo);
            const auto n = at(t);
            if (!n) {
                return std::nullopt;
            }
            found = n;
            const double f = side(*n);
            if ((f <= 0) == (fhi <= 0)) {
                hi = t;
                fhi = f;
                if (kept == -1) {
                    flo /= 2;
                }
                kept = -1;
            } else {
                lo = t;
                flo = f;
                if (kept == 1) {
                    fhi /= 2;
                }
                kept = 1;
            }
        }
        // On the wall.
        const double d = side(*found);
        found->x -= d * std::cos(m_in.alpha);
        found->z += d * std::sin(m_in.alpha);
        return found;
    }
    return std::nullopt;
}

std::optional<double> DiscontinuityNet::row(double psi, std::vector<Node>& nodes, NetPoint& l3) const {
    const double mean = (m_psi + psi) / 2;
    const LinePoint& last = m_line.back();
    const NetPoint l1 =
        region1(last.region1.x + m_step * std::sin(mean), last.region1.z + m_step * std::cos(mean));
    l3 = jump(l1, psi, last.region3.chi);
    nodes.assign(1, Node{l3, m_index + 1});
    // Point k of the row lies on the other family's line through point k - 1 of the previous row, the last
    // point of which lies on the wall.
    for (std::size_t k = 1; k < m_previous.size(); ++k) {
        const auto n = interior(m_previous[k - 1].p, nodes.back().p);
        if (!n || !inside(*n)) {
            break;
        }
        nodes.push_back(Node{*n, m_previous[k - 1].I});
    }
    // The other family's line through the wall point comes from the previous row or, where the rows lie far
    // apart, straight from the line between its last two points.
    std::vector<Node> crossed{nodes.front()};
    crossed.insert(crossed.end(), m_previous.begin(), m_previous.end());
    const auto w = wallPoint(nodes.back().p, crossed);
    if (!w) {
        return std::nullopt;
    }
    const WallContact::State state = m_contact.at(w->s);
    if (!state.exists) {
        return std::nullopt;
    }
    nodes.push_back(Node{*w, nodes.back().I - 1});
    return axisDifference(w->chi - state.chi);
}

bool DiscontinuityNet::nextPoint() {
    // A step whose row cannot meet the wall's law (the row's last point just beside the wall makes the miss
    // jump where the root lies) is taken in shorter steps.
    const LinePoint& last = m_line.back();
    const double full = stepWithinSpacing((m_in.growth - 1) * std::hypot(last.region1.x, last.region1.z));
    for (double step = full; step > full / 20; step /= 2) {
        if (pointAt(step)) {
            return true;
        }
    }
    return false;
}

bool DiscontinuityNet::pointAt(double step) {
    const LinePoint& last = m_line.back();
    m_step = step;
    std::vector<Node> nodes;
    NetPoint l3;
    const auto at = [&](double psi) { return row(psi, nodes, l3); };
    // Secant steps from the last point's direction carried on; a trial whose row misses the previous one is
    // halved back.
    double xa = m_psi + m_turn;
    auto fa = at(xa);
    for (int halve = 0; !fa && halve < 60; ++halve) {
        xa = m_psi + (xa - m_psi) / 2;
        fa = at(xa);
    }
    if (!fa) {
        return false;
    }
    double xb = xa;
    auto fb = fa;
    if (std::abs(*fa) > kSettledRadians) {
        xb = xa + 1e-6;
        fb = at(xb);
    }
    int steps = 0;
    for (; steps < 100 && (!fb || std::abs(*fb) > kSettledRadians); ++steps) {
        if (!fb) {
            xb = (xa + xb) / 2;
            fb = at(xb);
            continue;
        }
        if (*fb == *fa) {
            break;
        }
        const double x = xb - *fb * (xb - xa) / (*fb - *fa);
        xa = xb;
        fa = fb;
        xb = x;
        fb = at(xb);
    }
    if (!fb || std::abs(*fb) > 1e-6) {
        return false;
    }
    if (std::abs(*fb) > kSettledRadians) {
        m_check.unsettled = std::max(m_check.unsettled, std::abs(*fb));
    }
    // The last trial left the row of xb.
    const double mean = (m_psi + xb) / 2;
    const NetPoint l1 =
        region1(last.region1.x + m_step * std::sin(mean), last.region1.z + m_step * std::cos(mean));
    ++m_index;
    m_line.push_back(LinePoint{l1, l3, m_index, false});
    m_turn = xb - m_psi;
    m_psi = xb;
    m_previous = nodes;
    keepRow(nodes);
    noteWallAdvance(m_step);
    return true;
}

double DiscontinuityNet::stepWithinSpacing(double step) const {
    return m_wallPerStep > 0 ? std::min(step, kSpacingShare * m_in.spacing / m_wallPerStep) : step;
}

void DiscontinuityNet::noteWallAdvance(double step) {
    if (m_rows.size() < 2 || !(step > 0)) {
        return;
    }
    const double advance =
        wallDistanceOf(m_rows.back().wall.p) - wallDistanceOf(m_rows[m_rows.size() - 2].wall.p);
    if (advance > 0) {
        m_wallPerStep = advance / step;
    }
}

void DiscontinuityNet::keepRow(const std::vector<Node>& fromLine) {
    // A row of the line's Cauchy problem runs from the line's point down to the wall; it is kept from the
    // wall outwards, without the line's point itself.
    Row kept;
    const Node& w = fromLine.back();
    kept.wall = {w.p, m_contact.at(w.p.s).traction, w.I};
    kept.points.assign(fromLine.rbegin() + 1, fromLine.rend() - 1);
    kept.from = fromLine.front().I;
    keep(std::move(kept));
}

void DiscontinuityNet::keep(Row row) {
    // Beyond the window and the line's end the rows run on for the net (along the slip line the line ends
    // on), not for the picture.
    const NetPoint& end = m_line.back().region1;
    const double window = std::max(m_in.window, kBeyondLine * std::hypot(end.x, end.z));
    const auto outside = std::find_if(row.points.begin(), row.points.end(),
                                      [window](const Node& n) { return std::hypot(n.p.x, n.p.z) > window; });
    row.points.erase(outside, row.points.end());
    m_rows.push_back(std::move(row));
}

void DiscontinuityNet::stopIfRequested() const {
    // A row can take long (many iterations per point): the end of the run is asked for at each one, as the
    // net solver's rows ask it.
    if (m_services.progress.stopRequested()) {
        throw CalculationStopped{};
    }
}

DiscontinuityNet::Outcome DiscontinuityNet::build() {
    // Region 1 has no state below the depth to which cohesion holds a ground steeper than phi: the line
    // cannot reach on there.
    try {
        const Outcome outcome = march();
        if (outcome == Outcome::Built) {
            chooseWritten();
        }
        return outcome;
    } catch (const RuntimeFault&) {
        return Outcome::BrokeDown;
    }
}

void DiscontinuityNet::chooseWritten() {
    // From the corner down the wall: a row wherever the next one lies more than `spacing` beyond the row
    // written before it, and the last row.
    double last = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (i + 1 == m_rows.size() || wallDistanceOf(m_rows[i + 1].wall.p) > last + m_in.spacing) {
            m_rows[i].written = true;
            last = wallDistanceOf(m_rows[i].wall.p);
        }
    }
    // The line's points the written rows start from, numbered from the corner; then the wall points, each
    // the end of its row (the other family's lines reach the wall between them); then the lines from the
    // slip line the line ends on, numbered beyond the line's last point.
    const int lineEnd = m_line.back().I;
    std::vector<int> number(static_cast<std::size_t>(lineEnd) + 1, 0);
    number[1] = 1;
    for (const Row& row : m_rows) {
        if (row.written && row.from >= 1 && row.from <= lineEnd) {
            number[static_cast<std::size_t>(row.from)] = 1;
        }
    }
    int count = 0;
    for (int& n : number) {
        n = n != 0 ? ++count : 0;
    }
    for (Row& row : m_rows) {
        if (row.written) {
            row.wall.I = ++count;
        }
    }
    std::map<int, int> beyond;
    for (const Row& row : m_rows) {
        for (const Node& node : row.points) {
            if (row.written && node.I > lineEnd) {
                beyond.emplace(node.I, 0);
            }
        }
    }
    for (auto& [I, n] : beyond) {
        n = ++count;
    }
    const auto renumbered = [&](int I) {
        return I > lineEnd ? beyond[I] : I >= 1 ? number[static_cast<std::size_t>(I)] : 0;
    };
    for (LinePoint& point : m_line) {
        point.I = renumbered(point.I);
        point.written = point.I != 0;
    }
    for (Row& row : m_rows) {
        if (row.written) {
            std::erase_if(row.points, [&](const Node& node) { return renumbered(node.I) == 0; });
            for (Node& node : row.points) {
                node.I = renumbered(node.I);
            }
        }
    }
}

DiscontinuityNet::Outcome DiscontinuityNet::march() {
    // A singular point without stress under weight: its field is the same at every scale and has no
    // weightless start of its own. It is taken as the limit of a surcharge so small that the weight
    // outweighs it everywhere but within a ten-millionth of the net's reach.
    const double weight = std::hypot(m_in.GAX, m_in.GAZ);
    if (weight > 0 && m_in.s1 <= kStressFree * weight * m_in.reach) {
        m_shift = kStressFree * weight * m_in.reach;
    }
    const auto start = weightlessDirection();
    if (!start) {
        return Outcome::NoStart;
    }
    m_startDirection = *start;
    m_psi = *start;
    const NetPoint corner1{0, 0, m_in.chi1, m_in.s1 + m_shift};
    m_line.push_back(LinePoint{corner1, jump(corner1, *start, m_in.chi2), 1, false});

    // The first point, where the weightless field holds: its uniform state and its row straight down to the
    // wall.
    double r = kFirstShare * m_in.reach;
    if (weight > 0) {
        r = std::min(r, kWeightlessShare * corner1.s / weight);
    }
    const NetPoint l1 = region1(r * std::sin(*start), r * std::cos(*start));
    const NetPoint l3 = jump(l1, *start, m_in.chi2);
    const double rowDirection = l3.chi + (m_in.PTYP == 1 ? 1.0 : -1.0) * (kQuarterAngle - m_in.phi / 2);
    const double sa = std::sin(m_in.alpha), ca = std::cos(m_in.alpha);
    const double sd = std::sin(rowDirection), cd = std::cos(rowDirection);
    // l3 + l d = t w.
    const double t = (l3.x * cd - l3.z * sd) / (sa * cd - ca * sd);
    NetPoint w{t * sa, t * ca, l3.chi, l3.s};
    ++m_index;
    m_line.push_back(LinePoint{l1, l3, m_index, false});
    m_previous = {Node{l3, m_index}, Node{w, m_index - 1}};
    keepRow(m_previous);

    while (wallDistanceOf(m_rows.back().wall.p) < m_in.reach) {
        stopIfRequested();
        if (static_cast<int>(m_line.size()) > kMostPoints) {
            return Outcome::BrokeDown;
        }
        if (!nextPoint()) {
            return intoWall() ? Outcome::IntoWall : Outcome::BrokeDown;
        }
        if (intoWall()) {
            return Outcome::IntoWall;
        }
        const LinePoint& last = m_line.back();
        if (std::abs(axisDifference(last.region3.chi - last.region1.chi)) < kWeakJump) {
            return fromSlipLine() ? Outcome::Built : Outcome::BrokeDown;
        }
    }
    return Outcome::Built;
}

// The discontinuity has died away: region 3 is built from the slip line of its rows' family that runs from
// the wall up along the last row to the line's end and on as region 1's slip line, as from a fan's last ray,
// rows from the wall outwards, each point on the other family's line through the point of the row before.
bool DiscontinuityNet::fromSlipLine() {
    std::vector<Node> line(m_previous.rbegin(), m_previous.rend());
    const double sign = m_in.PTYP == 1 ? 1.0 : -1.0;
    const auto direction = [&](const NetPoint& p) {
        return region1(p.x, p.z).chi + sign * (kQuarterAngle - m_in.phi / 2);
    };
    NetPoint p = m_line.back().region1;
    const double end = 10 * (m_in.reach + std::hypot(p.x, p.z));
    int I = m_index;
    for (double step = m_step; std::hypot(p.x, p.z) < end; step = stepWithinSpacing(step * m_in.growth)) {
        const double w1 = direction(p);
        const NetPoint half{p.x + step / 2 * std::sin(w1), p.z + step / 2 * std::cos(w1)};
        const double w = direction(half);
        p = region1(p.x + step * std::sin(w), p.z + step * std::cos(w));
        line.push_back(Node{p, ++I});
    }
    std::vector<Node> current(line.size());
    double chi = line.front().p.chi;
    for (std::size_t m = 1; m + 1 < line.size(); ++m) {
        stopIfRequested();
        NetPoint n;
        n.chi = chi;
        std::int16_t isinga = 0;
        double p2 = 0;
        WallTraction traction;
        m_check.brokeDown = false;
        if (!RANDPUNKT2(m_services, m_in.phi, m_in.GAX, m_in.GAZ, line[m].p, n, m_in.PTYP, m_in.alpha,
                        m_in.delta, m_in.H, m_in.AD, m_in.NN2, isinga, p2, 0, m_in.C, m_check, &traction) ||
            m_check.brokeDown || isinga != 0) {
            return false;
        }
        chi = n.chi;
        current[m] = Node{n, line[m].I};
        Row kept;
        kept.wall = {n, traction, line[m].I};
        for (std::size_t j = m + 1; j < line.size(); ++j) {
            const auto next = interior(line[j].p, current[j - 1].p);
            if (!next) {
                return false;
            }
            current[j] = Node{*next, line[j].I};
            kept.points.push_back(current[j]);
        }
        keep(std::move(kept));
        std::swap(line, current);
        if (wallDistanceOf(n) >= m_in.reach) {
            return true;
        }
    }
    return true;
}

} // namespace calc
