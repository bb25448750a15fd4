#include "calc/NetSolver.h"

#include "calc/CalculationStopped.h"
#include "calc/InputFieldNames.h"
#include "calc/LoadAngles.h"
#include "calc/SubstructureChain.h"

#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calc {

NetSolver::NetSolver(const CalcServices& services, ResultSet& results, NetRows rows, const NetInputs& inputs,
                     DirectionCheck& check, float progress)
    : m_services(services), m_store(results), m_keepsRows(rows == NetRows::Kept), m_given(inputs),
      m_in(inputs), m_progress(progress), m_check(check) {}

bool NetSolver::NETZBERECHNUNG() {
    try {
        return solve();
    } catch (const RuntimeFault& fault) {
        // A net whose arithmetic fails has broken down: the calculation refuses it with its reason.
        if (isArithmeticFault(fault)) {
            m_check.brokeDown = true;
            return false;
        }
        // Going on after a failed statement would compute with a value the failure left undefined: both
        // buttons of the error box end the net.
        platform::errorBox(m_services.dialogs, fault.error, "Auswerten");
        return false;
    }
}

bool NetSolver::solve() {
    setUp();
    while (NST <= m_in.ANZKZ) {
        if (!head() || !boundary1() || !region1()) {
            return false;
        }
        couplingRegion1();
        const FanEntry entry = fanSetUp();
        if (entry == FanEntry::End) {
            return false;
        }
        if (entry == FanEntry::DiscontinuityNet) {
            if (!writeDiscontinuityNet()) {
                return false;
            }
        } else if (entry == FanEntry::Region1Only) {
            appendKLineEnd();
        } else if (!fan(entry) || !region3()) {
            return false;
        }
        const EndStep step = substructureEnd();
        // A row of the net that cannot be written ends the net: its message has been shown.
        if (step == EndStep::End || m_store.failed()) {
            return false;
        }
        if (step == EndStep::Leave) {
            break;
        }
    }
    coefficients();
    return !m_store.failed();
}

void NetSolver::setUp() {
    auto& c = m_in;
    NST = 1;
    J = 0;
    IDBLOCK = 1;
    JSTART = 0;
    DKL = 0;
    I2R = 1;
    m_check.ZUCH = c.ZUCH;
    m_check.MAXDECH = 0;
    m_check.YMAX = 0;
    m_check.largest = 0;
    m_check.largestAt = 0;
    m_check.folds = c.GAZ >= 0.00001 ? kFoldedNetDegrees : 0;
    m_check.refusesBreakdown = true;
    m_check.brokeDown = false;
    m_check.unsettled = 0;
    if (c.NN1 == 0) {
        c.NN1 = 5;
    }
    if (c.NN2 == 0) {
        c.NN2 = 5;
    }
}

bool NetSolver::head() {
    auto& c = m_in;
    phi = c.PH * kDegreeFactor;
    beta = c.BE * kDegreeFactor;
    alpha = c.AL * kDegreeFactor;
    // The surcharge coefficient KV is that of a load inclined at delta 1 as entered; the net's boundary 1
    // takes the inclination of the load it carries (boundary1Inclination).
    const double de1 = c.DE1R * kDegreeFactor;
    SIPH = std::sin(phi);
    COPH = std::cos(phi);
    TAPH = checkedDiv(SIPH, COPH);
    m_friction = FrictionTerms(phi);
    if (c.PH > 0) {
        H = checkedDiv(c.C, TAPH);
        // A load on boundary 1 inclined at phi or more is carried only by the cohesion (the input check
        // refuses it otherwise): the surcharge coefficient has no closed form then.
        const double q = std::sin(de1) / SIPH;
        m_limitFlag = std::abs(q) >= 1;
        if (!m_limitFlag) {
            EPS1 = arcsin(guardSine(q));
        }
    }
    m_cosDe1 = std::cos(de1);
    m_de1 = de1;
    DE = boundary1Inclination() * kDegreeFactor;
    SINDE = std::sin(DE);
    COSDE = std::cos(DE);
    m_epsStar1 = 0;
    m_cosDeStar1 = 1;
    m_deStar1 = 0;
    if (NST == 1) {
        IANF = 1;
    } else {
        IANF = JSTART;
        // The net keeps its points as Integers.
        const auto last = vb::CInt(SubstructureChain::lastPoint(JSTART, ANI(NST)));
        if (!last) {
            throw RuntimeFault{last.error()};
        }
        ANI(NST) = *last;
    }
    return true;
}

// delta 1 of the load boundary 1 carries (degrees). A boundary without any load carries a stress of no
// direction, whatever delta 1 says: its net is that of a vanishing vertical surcharge, delta 1 = beta - 90,
// the input window's own proposal. (The entered delta 1 turned the corner's state under the weight into a
// second, folded field: a footing's N gamma 5 % high for some delta 1, and refused for others.)
double NetSolver::boundary1Inclination() const {
    const auto& c = m_in;
    return c.A1R == 0 && c.B1R == 0 ? verticalSurchargeDE1R(c.BE) : c.DE1R;
}

std::int16_t& NetSolver::ANI(int k) {
    return m_in.ANI[static_cast<std::size_t>(checkedIndex(k, m_in.KZMAX))];
}

std::int16_t& NetSolver::I7(int k) {
    return m_in.I7[static_cast<std::size_t>(checkedIndex(k, m_in.KZMAX))];
}

int NetSolver::I9(int k) const {
    return m_in.I9[static_cast<std::size_t>(checkedIndex(k, m_in.KZMAX))];
}

double NetSolver::DEL(int k) const {
    return m_in.DEL[static_cast<std::size_t>(checkedIndex(k, m_in.KZMAX))];
}

void NetSolver::rowStart() {
    // A net's rows can take long (many iterations per point): the end of the run is asked for at each one.
    if (m_services.progress.stopRequested()) {
        throw CalculationStopped{};
    }
    if (m_keepsRows) {
        m_store.writeBlockEnd(JLAST, ILAST);
    }
    ++IDBLOCK;
}

void NetSolver::stresses(double x, double z, double s) {
    const auto& c = m_in;
    checkedValue(x);
    checkedValue(z);
    checkedValue(s);
    if (c.PH > 0) {
        const double t = SIPH * s;
        SI1A = s + t - H;
        SI3A = s - t - H;
        SIA = s - t * SIPH - H;
        TAUA = (SIA + H) * TAPH;
    } else {
        H = NEGSKALAR(c.GAX, c.GAZ, x, z);
        SI1A = s + c.C - H;
        SI3A = s - c.C - H;
        SIA = s - H;
        TAUA = c.C;
    }
    SIMA = s - H;
}

void NetSolver::writePoint(int i, int bereich, double x, double z, double chiDegrees, bool full,
                           bool inBlock) {
    if (!m_keepsRows) {
        return;
    }
    NetRow row;
    row.J = J;
    row.I = i;
    row.NST = NST;
    row.BEREICH = bereich;
    row.X = x;
    row.Z = z;
    row.CHI = chiDegrees;
    row.SIM = SIMA;
    row.hasStresses = full;
    row.SI1 = SI1A;
    row.SI3 = SI3A;
    row.SI = SIA;
    row.TAU = TAUA;
    row.hasBlock = inBlock;
    row.IDBLOCK = inBlock ? IDBLOCK : 0;
    m_store.writeNetPoint(row);
}

bool NetSolver::interiorPoint(int i, PointLine line, bool rayStart) {
    const auto& c = m_in;
    m_n.chi = (m_a.chi + m_b.chi) / 2;
    // The first ring around a stress-free singular point, and the points next to it on the K line.
    m_check.nearStressFreeCorner = line == PointLine::K && nearStressFreeCorner(i - 1);
    // A ray's first point on the corner start's ring is that ring's point (followCornerStart).
    const bool onRing = rayStart && m_cornerRing;
    const bool computed = onRing || INNENPUNKT(m_services, m_friction, c.GAX, c.GAZ, m_a, m_b, m_n, c.NN1,
                                               c.PTYP, J, c.C, m_check);
    if (computed) {
        if (rayStart) {
            followCornerStart();
        }
        recordChanges(m_check,
                      {countedChange(m_check, phi, m_a, m_n, c.GAX, c.GAZ),
                       countedChange(m_check, phi, m_b, m_n, c.GAX, c.GAZ)},
                      J);
    }
    m_check.nearStressFreeCorner = false;
    if (!computed) {
        return false;
    }
    ++J;
    const bool k = line == PointLine::K;
    (k ? CHIK : CHI)(i) = m_n.chi;
    (k ? CHIGK : CHIG)(i) = m_n.chi / kDegreeFactor;
    (k ? SIMK : SIM)(i) = m_n.s;
    (k ? XK : X)(i) = m_n.x;
    (k ? ZK : Z)(i) = m_n.z;
    return true;
}

bool NetSolver::nearStressFreeCorner(int i) const {
    return m_stressFreeCorner && NST == 1 && i <= kCornerRing;
}

void NetSolver::writeInteriorPoint(int i, int bereich) {
    stresses(m_n.x, m_n.z, m_n.s);
    writePoint(i, bereich, m_n.x, m_n.z, m_n.chi / kDegreeFactor, true);
    ILAST = i;
    JLAST = J;
}

void NetSolver::appendToELine() {
    std::int16_t ikz = 0;
    if (auto counted = suii(m_services, II, ISMAX, ikz); !counted) {
        throw RuntimeFault{counted.error()};
    }
    XE(II) = m_n.x;
    ZE(II) = m_n.z;
    JE(II) = J;
    SIME(II) = m_n.s;
    CHIE(II) = m_n.chi;
}

void NetSolver::advanceProgress() {
    if (m_keepsRows) {
        const double step = 65.0 / (3.0 * m_in.KZMAX);
        m_progress = static_cast<float>(static_cast<double>(m_progress) + step);
        m_services.progress.setValue(m_progress);
    }
}

bool NetSolver::ask(const std::string& text) {
    return m_services.dialogs.messageBox(text, platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                                         kCalcTitle) == platform::MsgResult::Ok;
}

void NetSolver::stop(const std::string& text) {
    m_services.dialogs.messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kCalcTitle);
}

bool NetSolver::refuse(Refusal refusal) {
    m_results.refusal = std::move(refusal);
    return false;
}

std::string NetSolver::field(const char* table, const char* column) const {
    return InputFieldNames::name(table, column, m_services.SPRACHE);
}

void NetSolver::noteSettling(double change) {
    if (change > kSettledRadians) {
        m_check.unsettled = std::max(m_check.unsettled, change);
    }
}

double NetSolver::arcsin(double x) {
    const auto angle = ARCSIN(x);
    if (!angle) {
        throw RuntimeFault{angle.error()};
    }
    return *angle;
}

} // namespace calc
