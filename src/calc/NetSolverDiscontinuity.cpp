#include "calc/NetSolver.h"

#include "vb/VbMath.h"

#include <cmath>
#include <cstdint>

namespace calc {

namespace {

// The discontinuity's rows go to the calculation's results like every other net row.
class StoreDiskontinuitaetWriter : public DiskontinuitaetWriter {
public:
    explicit StoreDiskontinuitaetWriter(FiniteNetRows& store) : m_store(store) {}

    void writeA2(const NetRow& row) override { m_store.writeNetPoint(row); }
    void writeA3(int I, int J, double P2R, double SI2R, double TA2R) override {
        m_store.writeBoundary2(J, I, P2R, SI2R, TA2R);
    }
    void writeA5Angles(double ALP0, double ALP1, double ALP2, double ALP3) override {
        NetSummary& summary = m_store.summary();
        summary.ALP0 = FiniteNetRows::checked(ALP0);
        summary.ALP1 = FiniteNetRows::checked(ALP1);
        summary.ALP2 = FiniteNetRows::checked(ALP2);
        summary.ALP3 = FiniteNetRows::checked(ALP3);
    }
    void writeA5DK() override { m_store.summary().DK = true; }

private:
    FiniteNetRows& m_store;
};

} // namespace

// A stress discontinuity through the singular point in place of the central fan: for a soil with friction
// the discontinuity net, found with region 3 (DiscontinuityNet.h); without friction, where weight leaves the
// slip lines straight, the straight discontinuity of DISKONTINUITAET.
NetSolver::FanEntry NetSolver::discontinuity() {
    auto& c = m_in;
    if (c.PH > 0) {
        return NST == 1 ? discontinuityNet((CH2 - CHIK(1)) / kDegreeFactor) : FanEntry::Region1Only;
    }
    DiskontinuitaetInput input;
    input.phi = phi;
    input.IANF = static_cast<std::int16_t>(IANF);
    input.ANI = ANI(NST);
    input.NST = static_cast<std::int16_t>(NST);
    input.beta = beta;
    input.CH2 = CH2;
    input.SIPH = SIPH;
    input.TAPH = TAPH;
    input.AD = c.AD;
    input.PTYP = c.PTYP;
    input.C = c.C;
    input.GAZ = c.GAZ;
    input.GAX = c.GAX;
    input.NN2 = c.NN2;
    input.keepsRows = m_keepsRows;

    m_disk.K = {XK.view(), ZK.view(), CHIK.view(), SIMK.view()};
    m_disk.E = {XE.view(), ZE.view(), CHIE.view(), SIME.view()};
    m_disk.V = {XV.view(), ZV.view(), CHIV.view(), SIMV.view()};
    m_disk.H = H;
    m_disk.II = II;
    m_disk.NDISK = static_cast<std::int16_t>(NDISK);
    m_disk.DE2 = DE;
    m_disk.COSDE = COSDE;
    m_disk.SINDE = SINDE;
    m_disk.DABBRUCH = false;
    m_disk.P2RV = P2RV;
    m_disk.X2RV = X2RV;
    m_disk.Z2RV = Z2RV;
    m_disk.J = J;

    // The overlap the discontinuity replaces, in degrees, before the construction turns the K line.
    const double overlap = (CH2 - CHIK(1)) / kDegreeFactor;
    StoreDiskontinuitaetWriter writer(m_store);
    const auto constructed = DISKONTINUITAET(input, m_disk, writer, m_results.DK);
    H = m_disk.H;
    II = m_disk.II;
    NDISK = m_disk.NDISK;
    DE = m_disk.DE2;
    COSDE = m_disk.COSDE;
    SINDE = m_disk.SINDE;
    if (NST == 1) {
        // The resultant E starts at the singular point, the line's start point. In a later substructure
        // the start point lies inside the soil (the end of the previous line): E goes on from the last
        // boundary-2 point of the previous substructure.
        P2RV = m_disk.P2RV;
        X2RV = m_disk.X2RV;
        Z2RV = m_disk.Z2RV;
    }
    J = m_disk.J;
    if (!constructed) {
        throw RuntimeFault{constructed.error()};
    }
    if (m_disk.DABBRUCH) {
        discontinuityRefusal(overlap);
        return FanEntry::End;
    }
    DKL = 1;
    IV += 2;
    return FanEntry::Discontinuity;
}

// No discontinuity through the singular point joins the states on either side of the fan it replaces (or the
// one that does bends into the wall): the method has no field for the input. The advice computes: the fan
// with the overlap allowed where it overlaps no further than its net still gives coefficients, or a smaller
// wall friction or a flatter ground.
bool NetSolver::discontinuityRefusal(double overlap, bool intoWall) {
    const std::string degrees = m_services.numberText(vb::Round(std::abs(overlap), 2));
    const std::string remedy =
        std::abs(overlap) <= kLargestOverlapDegrees
            ? m_services.text(CalcText::RemedyOverlapOrAngles,
                              {field("E4", "DP"), field("E2", "DE2R"), field("E2", "BE")})
            : m_services.text(CalcText::RemedyAngles, {field("E2", "DE2R"), field("E2", "BE")});
    if (intoWall) {
        return refuse({m_services.text(CalcText::DiscontinuityIntoWall, {degrees, remedy}),
                       m_services.text(CalcText::DiscontinuityIntoWallBrief)});
    }
    return refuse({m_services.text(CalcText::NoDiscontinuity, {degrees, remedy}),
                   m_services.text(CalcText::NoDiscontinuityBrief)});
}

} // namespace calc
