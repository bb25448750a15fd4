#pragma once

#include "layout/CellValue.h"
#include "vb/Status.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data {
class clsDATEN;
} // namespace data

namespace content::studies {

// A range of a parameter study: the values start + k × step for k = 0 … count. Each value is formed alike on
// every page: the index as a Single, times the step, plus the start, converted once to a Single.
struct StudyRange {
    float start = 0;
    float step = 0;
    std::int16_t count = 0;

    float value(int k) const;
};

// The varied angle of a study from E2 by VAR (0 alpha AL/DEAL/NAL, 1 beta BE/DEBE/NBE, 2 delta on boundary 2
// DE2R/DEDE/NDE); any other VAR reads nothing and leaves the range 0.
vb::Status readVariedAngle(data::clsDATEN& E2, std::int16_t VAR, StudyRange& range);
// The friction angles of a study from E3: PH, DEPH, NPH.
vb::Status readFrictionAngles(data::clsDATEN& E3, StudyRange& range);

// A grid point the study could not compute: its indices and the reason the study stored with it (GRUND).
struct SkippedGridPoint {
    std::int16_t I1 = 0;
    std::int16_t I2 = 0;
    std::string reason;
};

// A grid point whose net the study lengthened to reach HB: its indices and the Δl of its first substructure
// (DELB) with its points (ANIB; 0 in a row of an earlier version).
struct LengthenedGridPoint {
    std::int16_t I1 = 0;
    std::int16_t I2 = 0;
    double DEL = 0;
    int ANI = 0;
};

// The coefficients a study stored in A10 for one data set: per friction-angle step I1 (0 … I1MAX) the
// angle steps I2 (0 … I2MAXPH(I1)) with KGA, KV and KAC. A coefficient the calculation could not compute
// (Null: a KGA where the net did not reach HB, a KV where the load was carried by the cohesion alone, all
// three at a grid point the study skipped) holds NaN, as does a place without a row.
struct CoefficientGrid {
    std::int16_t I1MAX = 0;
    std::int16_t I2MAX = 0;
    // Whether the data set has any A10 row: a study never calculated has none.
    bool stored = false;
    std::vector<std::int16_t> I2MAXPH;
    std::vector<std::vector<float>> KGA;
    std::vector<std::vector<float>> KV;
    std::vector<std::vector<float>> KAC;
    // A footing's N gamma of its weight alone (KGA0), NaN where none is stored; whether A10 has the column
    // at all (a project database of an earlier version lacks it).
    std::vector<std::vector<float>> KGA0;
    bool KGA0Column = false;
    std::vector<SkippedGridPoint> skipped;
    std::vector<LengthenedGridPoint> lengthened;
};

// Reads the grid of the data set A10 is bound to. Each row's values stand at the steps of `phi` and `angle`
// that its own angles PH and V are (whichever build stored it, whatever keys it gave the row); a row whose
// angle is no step of its range (an input changed since the calculation) stands at its keys I1 and I2.
// Without `angle` only the rows of I2 = 0 are read (a reference data set), at their friction angle.
// `afterRow(I1)` runs after each friction-angle step.
vb::Status readCoefficientGrid(data::clsDATEN& A10, const StudyRange& phi, const StudyRange* angle,
                               CoefficientGrid& grid, const std::function<void(std::int16_t)>& afterRow);

// What both coefficient pages read of their own study: PTYP and VAR from E2, the varied angle by VAR, the
// friction angles from E3.
struct StudyInput {
    std::int16_t PTYP = 0;
    std::int16_t VAR = 0;
    StudyRange angle;
    StudyRange phi;
};
vb::Status readStudyInput(data::clsDATEN& E2, data::clsDATEN& E3, StudyInput& input);

// A reason stored with a skipped grid point (GRUND, in the language of the run that calculated it) as the
// sheet writes it, in German; none leaves it as stored.
using ReasonText = std::function<std::string(const std::string& stored)>;

// The lines that list a study's skipped grid points below its grid, in German as every sheet: a heading,
// then per reason (`reasonText`) the reason and its points as "friction angle / varied angle" pairs
// ("{g,1}f" and `angleSymbol` in brace markup, values as "#0.0"), each line at most `characters` long.
// Nothing without a skipped point.
std::vector<std::string> skippedPointLines(const CoefficientGrid& grid, const StudyInput& input,
                                           const std::string& angleSymbol, const ReasonText& reasonText,
                                           char decimalSign, std::size_t characters);
// The same for the grid points whose net was lengthened: a heading with the Δl entered (`entered`, none
// unknown), then the points, each with the Δl it was computed with, all Δl in the precision of the finest.
std::vector<std::string> lengthenedPointLines(const CoefficientGrid& grid, const StudyInput& input,
                                              const std::string& angleSymbol, char decimalSign,
                                              std::size_t characters, std::optional<double> entered);

// The table cell of a coefficient: the number, or "–" for one that could not be computed (NaN).
layout::CellValue coefficientCell(float value);

// The number of steps a table shows of a range: the input's count and every stored step, at least one.
std::size_t stepsCovering(int inputLast, int storedLast);

// The progress value after step `index` of `last` + 1 steps: offset + span × index / (last + 1), in floating
// point so that no count of steps overflows.
float stepProgress(float offset, float span, int index, int last);

} // namespace content::studies
