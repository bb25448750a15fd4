#pragma once

#include "calc/NetRow.h"

namespace calc {

// Where DISKONTINUITAET writes its table rows. The net solver connects it to its clsDATEN objects of A2, A3
// and A5 (keys named I then J; write results are ignored); tests record the rows. It is called only where
// the net keeps its rows.
class DiskontinuitaetWriter {
public:
    virtual ~DiskontinuitaetWriter() = default;
    // The A2 row of a discontinuity point with keys I, J: BEREICH (10 on the region-1 side, 30 on the
    // region-3 side), NST (DVTV), X, Z, CHI in degrees, SIM = s - offset (DVTD) and, when row.hasStresses
    // (the region-3 side of the start point only), SI1, SI3, SI, TAU (DVTD), in this order. IDBLOCK and
    // BLOCKENDE are not written.
    virtual void writeA2(const NetRow& row) = 0;
    // The A3 row with keys I, J: P2R, SI2R, TA2R (DVTD), in this order.
    virtual void writeA3(int I, int J, double P2R, double SI2R, double TA2R) = 0;
    // The data set's A5 row: ALP0, ALP1, ALP2, ALP3 in degrees (DVTD), in this order.
    virtual void writeA5Angles(double ALP0, double ALP1, double ALP2, double ALP3) = 0;
    // The data set's A5 row: DK = True (DVTB).
    virtual void writeA5DK() = 0;
};

} // namespace calc
