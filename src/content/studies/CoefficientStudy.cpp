/*
 * Reads a parameter study's input ranges and its stored coefficients, and turns both into what a
 * result table shows: grid cells, step counts and the note lines below the grid. The ranges come
 * first, because readCoefficientGrid uses them to find each row's place from the angles stored
 * with it. While it fills the grid it also collects the skipped and the lengthened points by
 * index. skippedPointLines and lengthenedPointLines turn those indices back into angles, so they
 * need the same StudyInput that placed the rows.
 */
#include "content/studies/CoefficientStudy.h"

#include "data/RecordSet.h"
#include "data/clsDATEN.h"
#include "layout/NoteLines.h"
#include "layout/StoredValue.h"
#include "platform/SpacingText.h"
#include "vb/VbFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace content::studies {

// Product and sum are formed in double and only the result is rounded to float, so equal inputs
// give equal values wherever a step is printed or compared. With start 20 and step 2.5, k = 3
// gives 27.5.
float StudyRange::value(int k) const {
    return static_cast<float>(static_cast<double>(static_cast<float>(k)) * static_cast<double>(step) +
                              static_cast<double>(start));
}

vb::Status readVariedAngle(data::clsDATEN& E2, std::int16_t VAR, StudyRange& range) {
    static const char* const kColumns[3][3] = {
        {"AL", "DEAL", "NAL"}, {"BE", "DEBE", "NBE"}, {"DE2R", "DEDE", "NDE"}};
    // Guards the index into kColumns. An unknown VAR counts as success, so the caller carries on
    // with the range it passed in.
    if (VAR < 0 || VAR > 2) {
        return {};
    }
    const auto& c = kColumns[VAR];
    // The first failing column ends the read with its status; fields read before it keep their new
    // values.
    if (auto s = layout::statusOf(E2.DTVS(c[0], range.start)); !s)
        return s;
    if (auto s = layout::statusOf(E2.DTVS(c[1], range.step)); !s)
        return s;
    return layout::statusOf(E2.DTVI(c[2], range.count));
}

vb::Status readFrictionAngles(data::clsDATEN& E3, StudyRange& range) {
    if (auto s = layout::statusOf(E3.DTVS("PH", range.start)); !s)
        return s;
    if (auto s = layout::statusOf(E3.DTVS("DEPH", range.step)); !s)
        return s;
    return layout::statusOf(E3.DTVI("NPH", range.count));
}

vb::Status readStudyInput(data::clsDATEN& E2, data::clsDATEN& E3, StudyInput& input) {
    if (auto s = layout::statusOf(E2.DTVI("PTYP", input.PTYP)); !s)
        return s;
    if (auto s = layout::statusOf(E2.DTVI("VAR", input.VAR)); !s)
        return s;
    // Needs VAR from the read above, since VAR selects the three columns.
    if (auto s = readVariedAngle(E2, input.VAR, input.angle); !s)
        return s;
    return readFrictionAngles(E3, input.phi);
}

namespace {

// The step of `range` whose value `value` is (to a thousandth of a degree), counted from 0; none for a value
// between or before the steps.
std::optional<std::int16_t> stepOf(const StudyRange& range, double value) {
    constexpr double kTolerance = 1e-3;
    double k = 0;
    // With a step of 0 the division is left out and k stays 0, so only a value equal to the start
    // matches.
    if (range.step != 0) {
        k = std::round((value - static_cast<double>(range.start)) / static_cast<double>(range.step));
    }
    // The negated comparison also rejects NaN, and the upper bound is tested before k is cast to
    // int. Rounding always finds some nearest step, so the value of that step is compared again:
    // with start 20 and step 2.5, 27.5 gives step 3, while 26 rounds to step 2, whose value 25 is
    // too far off. The range's count isn't checked, so a value past the last input step still gets
    // an index.
    if (!(k >= 0) || k > std::numeric_limits<std::int16_t>::max() ||
        std::abs(static_cast<double>(range.value(static_cast<int>(k))) - value) > kTolerance) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(k);
}

// The rows' values of an optional column (one a project database of an earlier version lacks) by rowid.
std::map<std::int64_t, data::Variant> optionalColumn(data::clsDATEN& A10, const std::string& column) {
    std::map<std::int64_t, data::Variant> values;
    // A failed read leaves the map empty, so for the callers a missing column looks like one
    // without values and doesn't end the reading of the grid.
    if (auto rows = A10.readColumns({column})) {
        for (std::size_t r = 0; r < (*rows).size(); ++r) {
            values[(*rows).rowids[r]] = (*rows).rows[r][0];
        }
    }
    return values;
}

} // namespace

vb::Status readCoefficientGrid(data::clsDATEN& A10, const StudyRange& phi, const StudyRange* angle,
                               CoefficientGrid& grid, const std::function<void(std::int16_t)>& afterRow) {
    // Cleared before the first read, so after an error the caller holds an empty grid and no
    // values of an earlier data set.
    grid = CoefficientGrid{};
    auto read = A10.readColumns({"I1", "I2", "PH", "V", "KGA", "KV", "KAC"});
    if (!read) {
        return read.error();
    }
    const data::RecordSet& rows = *read;
    const auto reasons = optionalColumn(A10, "GRUND");
    const auto spacings = optionalColumn(A10, "DELB");
    const auto points = optionalColumn(A10, "ANIB");
    const auto weightAlone = optionalColumn(A10, "KGA0");
    // Asked separately, because an empty map from optionalColumn can't tell a missing column from
    // a data set without rows.
    grid.KGA0Column = static_cast<bool>(A10.readColumns({"KGA0"}));
    // Each row at its place: the steps of its own angles.
    struct Placed {
        std::size_t row;
        std::int16_t i;
        std::int16_t j;
    };
    // The places are settled before anything is stored, since the size of the grid is known only
    // once every row has its indices.
    std::vector<Placed> placed;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& v = rows.rows[r];
        const auto I1 = static_cast<std::int16_t>(v[0].number());
        const auto I2 = static_cast<std::int16_t>(v[1].number());
        if (angle == nullptr && I2 != 0) {
            continue;
        }
        const std::optional<std::int16_t> i = stepOf(phi, v[2].number());
        const std::optional<std::int16_t> j =
            angle == nullptr ? std::optional<std::int16_t>(std::int16_t{0}) : stepOf(*angle, v[3].number());
        // Both indices come from the row's angles or both from its keys, never one of each. If PH
        // is a step of its range but V is not, the row goes to I1 and I2, although its friction
        // angle alone would have matched. A Null angle also leads to the keys.
        const bool own = !v[2].isNull() && !v[3].isNull() && i && j;
        placed.push_back({r, own ? *i : I1, own ? *j : I2});
    }
    grid.stored = !placed.empty();
    // The maxima start at 0 from the cleared grid, so negative keys can't lower them.
    for (const Placed& p : placed) {
        grid.I1MAX = std::max(grid.I1MAX, p.i);
        grid.I2MAX = std::max(grid.I2MAX, p.j);
    }
    // The arrays are rectangular: every friction angle gets as many columns as the longest one,
    // and at least one place exists even without rows. Rows at (0,0), (0,3) and (2,1) give 3
    // blocks of 4 columns, with I2MAXPH 3, 0 and 1.
    const auto blocks = static_cast<std::size_t>(std::max<std::int16_t>(grid.I1MAX, 0)) + 1;
    const auto columns = static_cast<std::size_t>(std::max<std::int16_t>(grid.I2MAX, 0)) + 1;
    grid.I2MAXPH.assign(blocks, 0);
    // A place without a row (a grid point an earlier build did not store) has no coefficient either.
    grid.KGA.assign(blocks, std::vector<float>(columns, std::numeric_limits<float>::quiet_NaN()));
    grid.KV = grid.KGA;
    grid.KAC = grid.KGA;
    grid.KGA0 = grid.KGA;
    // Sorting by place puts the skipped and lengthened points in grid order, by friction angle and
    // then by varied angle, whatever order the rows were read in. The note lines keep this order.
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
    for (const Placed& p : placed) {
        // Only stored keys can be negative, as stepOf returns none below 0. Such a row has no
        // place in the arrays, though it still counts for `stored`.
        if (p.i < 0 || p.j < 0) {
            continue;
        }
        const auto& v = rows.rows[p.row];
        const auto r = static_cast<std::size_t>(p.i);
        const auto c = static_cast<std::size_t>(p.j);
        grid.I2MAXPH[r] = std::max(grid.I2MAXPH[r], p.j);
        // A coefficient the calculation could not compute is Null.
        std::vector<float>* values[3] = {&grid.KGA[r], &grid.KV[r], &grid.KAC[r]};
        // Relies on the column order of the readColumns call: KGA, KV and KAC are columns 4, 5 and
        // 6, in the order of the pointers in `values`.
        for (std::size_t k = 0; k < 3; ++k) {
            const data::Variant& value = v[4 + k];
            (*values[k])[c] =
                value.isNull() ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(value.number());
        }
        const std::int64_t rowid = rows.rowids[p.row];
        if (const auto KGA0 = weightAlone.find(rowid); KGA0 != weightAlone.end() && !KGA0->second.isNull()) {
            grid.KGA0[r][c] = static_cast<float>(KGA0->second.number());
        }
        // A grid point the study skipped has no coefficient and its reason in GRUND.
        if (std::isnan(grid.KAC[r][c]) && std::isnan(grid.KV[r][c])) {
            // Only a point lacking both KAC and KV gets here, so a Null KGA or KV alone doesn't
            // list it. Without a stored reason the point keeps its NaN values but isn't listed
            // either.
            if (const auto reason = reasons.find(rowid);
                reason != reasons.end() && !reason->second.isNull()) {
                grid.skipped.push_back({p.i, p.j, reason->second.text()});
            }
        }
        // A DELB value alone marks a point as lengthened. A missing ANIB gives 0, for which
        // lengthenedPointLines leaves out the "n =" part.
        if (const auto spacing = spacings.find(rowid);
            spacing != spacings.end() && !spacing->second.isNull()) {
            const auto count = points.find(rowid);
            const int ANI = count != points.end() && !count->second.isNull()
                                ? static_cast<int>(count->second.number())
                                : 0;
            grid.lengthened.push_back({p.i, p.j, spacing->second.number(), ANI});
        }
    }
    // Runs once the whole grid is filled, not while rows are read, and also for friction angles
    // without a row. With no rows at all it is still called once, for step 0; after a failed read
    // it isn't called.
    if (afterRow) {
        for (std::int16_t i = 0; i <= grid.I1MAX; ++i) {
            afterRow(i);
        }
    }
    return {};
}

namespace {

// A grid point as "friction angle / varied angle".
std::string gridPointText(const StudyInput& input, const std::string& angleSymbol, char decimalSign,
                          std::int16_t I1, std::int16_t I2) {
    // The angles are computed from the indices, not taken from the row. With friction angles from
    // 20 in steps of 2.5, I1 = 3 prints as "27,5" when the decimal sign is a comma.
    return "{g,1}f " + vb::Format(input.phi.value(I1), "#0.0", decimalSign) + " / " + angleSymbol + " " +
           vb::Format(input.angle.value(I2), "#0.0", decimalSign);
}

// A heading, then per group its text (none: the points alone) and its points, each line at most
// `characters` long.
using PointGroups = std::vector<std::pair<std::string, std::vector<std::string>>>;
std::vector<std::string> groupLines(const std::string& heading, const PointGroups& groups,
                                    std::size_t characters) {
    std::vector<std::string> lines{heading};
    for (const auto& [what, points] : groups) {
        std::string line = what.empty() ? " " : "  " + what + ":";
        for (std::size_t k = 0; k < points.size(); ++k) {
            // The semicolon belongs to the point before it, so a wrapped line ends with it and the
            // next one starts with a point.
            const std::string piece = " " + points[k] + (k + 1 < points.size() ? ";" : "");
            // Lines break between points only, so a point longer than the limit still goes on a
            // line whole. With a limit of 20, the group text "X" and three points of 8 plain
            // characters, the line holds 4 + 10 = 14; the second point would make 24 and starts a
            // new line, and so does the third.
            if (layout::drawnCharacters(line) + layout::drawnCharacters(piece) > characters) {
                lines.push_back(line);
                line = "    ";
            }
            line += piece;
        }
        lines.push_back(line);
    }
    return lines;
}

// The group of `key` in `groups`, made where there is none (groups keep the order of their first point).
std::vector<std::string>& groupOf(PointGroups& groups, const std::string& key) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    if (group == groups.end()) {
        // Adding a group can move the others in memory, so a reference returned earlier must not
        // be used after this.
        groups.push_back({key, {}});
        return groups.back().second;
    }
    return group->second;
}

} // namespace

std::vector<std::string> skippedPointLines(const CoefficientGrid& grid, const StudyInput& input,
                                           const std::string& angleSymbol, const ReasonText& reasonText,
                                           char decimalSign, std::size_t characters) {
    if (grid.skipped.empty()) {
        return {};
    }
    // Grouping by stored reason first means `reasonText` runs once per distinct reason, not once
    // per point.
    PointGroups groups;
    for (const SkippedGridPoint& point : grid.skipped) {
        groupOf(groups, point.reason)
            .push_back(gridPointText(input, angleSymbol, decimalSign, point.I1, point.I2));
    }
    // Each reason once as the sheet writes it; reasons that read alike then join.
    PointGroups shown;
    // If the first and third points store A, the second stores B, and both reasons read alike, one
    // group results with the points in the order 1, 3, 2. An empty reason gets the fixed text
    // without a call to `reasonText`.
    for (auto& [stored, points] : groups) {
        const std::string reason = stored.empty() ? "nicht berechnet"
                                   : reasonText   ? reasonText(stored)
                                                  : stored;
        auto& into = groupOf(shown, reason);
        into.insert(into.end(), points.begin(), points.end());
    }
    return groupLines("Nicht berechnete Punkte (–):", shown, characters);
}

std::vector<std::string> lengthenedPointLines(const CoefficientGrid& grid, const StudyInput& input,
                                              const std::string& angleSymbol, char decimalSign,
                                              std::size_t characters, std::optional<double> entered) {
    if (grid.lengthened.empty()) {
        return {};
    }
    // The entered Δl takes part in the maximum, so the heading and all points show the same number
    // of decimals and can be compared directly.
    int decimals = entered ? platform::spacingDecimals(*entered) : 0;
    for (const LengthenedGridPoint& point : grid.lengthened) {
        decimals = std::max(decimals, platform::spacingDecimals(point.DEL));
    }
    // Each point with its own Δl, and its points where the row keeps them.
    PointGroups groups{{"", {}}};
    for (const LengthenedGridPoint& point : grid.lengthened) {
        const std::string points = point.ANI > 0 ? "n = " + std::to_string(point.ANI) + ", " : "";
        // All points go into the single group with an empty text, which groupLines prints without
        // a caption.
        groups.front().second.push_back(
            gridPointText(input, angleSymbol, decimalSign, point.I1, point.I2) + ": " + points +
            "{g,1}Dl = " + platform::spacingText(point.DEL, decimals, decimalSign) + " m");
    }
    std::string heading = "Mit verlängertem Netz berechnete Punkte";
    if (entered) {
        heading += " (eingegeben {g,1}Dl = " + platform::spacingText(*entered, decimals, decimalSign) + " m)";
    }
    return groupLines(heading + ":", groups, characters);
}

layout::CellValue coefficientCell(float value) {
    return std::isnan(value) ? layout::CellValue(layout::kNotComputed) : layout::CellValue(value);
}

std::size_t stepsCovering(int inputLast, int storedLast) {
    // Both arguments are last indices, hence the + 1: an input count of 4 with a stored last step
    // of 6 gives 7 steps. The 0 in the maximum keeps a negative index from wrapping in the
    // unsigned cast.
    return static_cast<std::size_t>(std::max({inputLast, storedLast, 0})) + 1;
}

float stepProgress(float offset, float span, int index, int last) {
    // `last` must not be -1, which would make the divisor 0. With offset 20, span 60 and last 3,
    // index 1 gives 20 + 60 × 1 / 4 = 35; offset + span is reached only at index last + 1.
    return static_cast<float>(static_cast<double>(offset) +
                              static_cast<double>(span) * index / (static_cast<double>(last) + 1.0));
}

} // namespace content::studies
