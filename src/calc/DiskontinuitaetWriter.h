#pragma once

#include <cstdint>

namespace calc {

// One A2 row of a discontinuity point. BEREICH is 10 on the region-1 side and 30 on the region-3 side; CHI
// in degrees; SIM = s - offset. Only the region-3 row of the start point carries the stress columns.
struct DiskontinuitaetA2Row {
    std::int16_t BEREICH = 0;
    std::int16_t NST = 0;
    double X = 0;
    double Z = 0;
    double CHI = 0;
    double SIM = 0;
    bool hasStresses = false;
    double SI1 = 0;
    double SI3 = 0;
    double SI = 0;
    double TAU = 0;
};

// Where DISKONTINUITAET writes its table rows. The net solver connects it to its clsDATEN objects of A2, A3
// and A5 (keys named I then J; write results are ignored); tests record the rows. It is called only when
// BVERF is 0.
class DiskontinuitaetWriter {
public:
    virtual ~DiskontinuitaetWriter() = default;
    // The A2 row with keys I, J: BEREICH, NST (DVTV), X, Z, CHI, SIM (DVTD) and, when row.hasStresses, SI1,
    // SI3, SI, TAU (DVTD), in this order. IDBLOCK and BLOCKENDE are not written.
    virtual void writeA2(int I, int J, const DiskontinuitaetA2Row& row) = 0;
    // The A3 row with keys I, J: P2R, SI2R, TA2R (DVTD), in this order.
    virtual void writeA3(int I, int J, double P2R, double SI2R, double TA2R) = 0;
    // The data set's A5 row: ALP0, ALP1, ALP2, ALP3 in degrees (DVTD), in this order.
    virtual void writeA5Angles(double ALP0, double ALP1, double ALP2, double ALP3) = 0;
    // The data set's A5 row: DK = True (DVTB).
    virtual void writeA5DK() = 0;
};

} // namespace calc
