/*
 * Reads a footing's load and soil values from two data sets and words the note that tells its two
 * N gamma values apart. readFieldLoad fills a FieldLoad and sets weightAloneDiffers once, and
 * weightAloneLines relies on that flag alone to decide whether there is a note. The note prints
 * the formula for lambda with its inputs, while FieldLoad::lambda evaluates the same formula for
 * one friction angle.
 */
#include "content/studies/FieldLoad.h"

#include "content/studies/CoefficientStudy.h"
#include "data/clsDATEN.h"
#include "layout/CellValue.h"
#include "layout/NoteLines.h"
#include "vb/VbConvert.h"

#include <cmath>

namespace content::studies {

namespace {

constexpr double kDegrees = 57.29577951308232;
// Smaller values count as zero, so rounding residue in stored data does not pass for a load.
constexpr double kNone = 0.00001;

} // namespace

std::optional<double> FieldLoad::lambda(double phi) const {
    // The negated comparisons also turn away NaN, which a plain <= 0 test would let through.
    if (!(phi > 0) || !(gamma * B > 0)) {
        return std::nullopt;
    }
    // With q = 20, c = 10, phi = 45, gamma = 20 and B = 1 the cotangent is 1, giving (20 + 10) /
    // 20 = 1.5.
    return (q + c / std::tan(phi / kDegrees)) / (gamma * B);
}

FieldLoad readFieldLoad(data::clsDATEN& E2, data::clsDATEN& E3, std::int16_t PTYP) {
    FieldLoad f;
    (void)E2.DTVD("A1R", f.q);
    (void)E2.DTVD("B1R", f.tangential);
    (void)E2.DTVD("HB", f.B);
    (void)E3.DTVD("C", f.c);
    (void)E3.DTVD("GAZ", f.gamma);
    // q and the tangential part count by magnitude, so either sign is a load; c counts only when
    // positive.
    const bool loaded = std::abs(f.q) >= kNone || std::abs(f.tangential) >= kNone || f.c >= kNone;
    f.weightAloneDiffers = PTYP == 3 && f.gamma > kNone && loaded;
    return f;
}

std::vector<std::string> weightAloneLines(const CoefficientGrid& grid, const FieldLoad& field,
                                          char decimalSign, double width) {
    if (!field.weightAloneDiffers) {
        return {};
    }
    // Greek letters stand on the note's line (a subscript would touch the next line).
    const std::string with = std::abs(field.q) >= kNone && field.c >= kNone ? "Auflast und Kohäsion"
                             : field.c >= kNone                             ? "Kohäsion"
                                                                            : "Auflast";
    std::vector<std::string> lines = layout::noteLines(
        "N{g,1}g aus dem Feld mit " + with +
            ", größer als N{g,1}g0 nur aus Eigengewicht (eigenes Netz, wie die Tabellenwerte); "
            "{g,1}l = (q + c·cot {g,1}f) / ({g,1}g·B) mit q = " +
            vb::CStr(field.q, decimalSign) + ", c = " + vb::CStr(field.c, decimalSign) +
            ", {g,1}g = " + vb::CStr(field.gamma, decimalSign) + ", B = " + vb::CStr(field.B, decimalSign),
        width);
    // A computed grid point (its N gamma given) without the weight's own: the results of a version without
    // the column, or a weight-alone net the method cannot compute.
    bool missing = false;
    bool anyGiven = false;
    // Both sizes bound the loops because KGA0 may be shorter than KGA or empty; points without a
    // counterpart are not compared, so an empty KGA0 adds no dash line.
    for (std::size_t i = 0; i < grid.KGA.size() && i < grid.KGA0.size(); ++i) {
        for (std::size_t j = 0; j < grid.KGA[i].size() && j < grid.KGA0[i].size(); ++j) {
            missing = missing || (!std::isnan(grid.KGA[i][j]) && std::isnan(grid.KGA0[i][j]));
            anyGiven = anyGiven || !std::isnan(grid.KGA0[i][j]);
        }
    }
    if (missing) {
        // One KGA0 value anywhere in a grid that has the column is enough to blame the remaining
        // gaps on the net instead of on old results.
        const bool earlier = !grid.KGA0Column || !anyGiven;
        const std::vector<std::string> dash =
            layout::noteLines(std::string(layout::kNotComputed) + " N{g,1}g0: " +
                                  (earlier ? "Ergebnis einer früheren Version, bitte neu berechnen"
                                           : "das Netz nur aus Eigengewicht lässt sich nicht rechnen"),
                              width);
        lines.insert(lines.end(), dash.begin(), dash.end());
    }
    return lines;
}

} // namespace content::studies
