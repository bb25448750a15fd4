#include "content/studies/CoefficientStudy.h"

#include "data/clsDATEN.h"
#include "layout/StoredValue.h"
#include "platform/Language.h"
#include "vb/VbFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace layout {

namespace {

data::Variant index(std::int16_t v) {
    return data::Variant(v);
}

} // namespace

float StudyRange::value(int k) const {
    return static_cast<float>(static_cast<double>(static_cast<float>(k)) * static_cast<double>(step) +
                              static_cast<double>(start));
}

vb::Status readVariedAngle(data::clsDATEN& E2, std::int16_t VAR, StudyRange& range) {
    static const char* const kColumns[3][3] = {
        {"AL", "DEAL", "NAL"}, {"BE", "DEBE", "NBE"}, {"DE2R", "DEDE", "NDE"}};
    if (VAR < 0 || VAR > 2) {
        return {};
    }
    const auto& c = kColumns[VAR];
    if (auto s = statusOf(E2.DTVS(c[0], range.start)); !s)
        return s;
    if (auto s = statusOf(E2.DTVS(c[1], range.step)); !s)
        return s;
    return statusOf(E2.DTVI(c[2], range.count));
}

vb::Status readFrictionAngles(data::clsDATEN& E3, StudyRange& range) {
    if (auto s = statusOf(E3.DTVS("PH", range.start)); !s)
        return s;
    if (auto s = statusOf(E3.DTVS("DEPH", range.step)); !s)
        return s;
    return statusOf(E3.DTVI("NPH", range.count));
}

vb::Status readStudyInput(data::clsDATEN& E2, data::clsDATEN& E3, StudyInput& input) {
    if (auto s = statusOf(E2.DTVI("PTYP", input.PTYP)); !s)
        return s;
    if (auto s = statusOf(E2.DTVI("VAR", input.VAR)); !s)
        return s;
    if (auto s = readVariedAngle(E2, input.VAR, input.angle); !s)
        return s;
    return readFrictionAngles(E3, input.phi);
}

vb::Status readCoefficientGrid(data::clsDATEN& A10, bool firstAngleOnly, CoefficientGrid& grid,
                               const std::function<void(std::int16_t)>& afterRow) {
    std::int16_t mini = 0;
    std::int16_t count = 0;
    grid = CoefficientGrid{};
    A10.INDEX(mini, grid.I1MAX, count, data::Keys("I1"));
    grid.stored = count > 0;
    if (!firstAngleOnly) {
        A10.INDEX(mini, grid.I2MAX, count, data::Keys("I2"));
    }
    const auto rows = static_cast<std::size_t>(std::max<std::int16_t>(grid.I1MAX, 0)) + 1;
    const auto columns = static_cast<std::size_t>(std::max<std::int16_t>(grid.I2MAX, 0)) + 1;
    grid.I2MAXPH.assign(rows, 0);
    grid.KGA.assign(rows, std::vector<float>(columns, 0.0f));
    grid.KV = grid.KGA;
    grid.KAC = grid.KGA;
    for (std::int16_t i = 0; i <= grid.I1MAX; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (!firstAngleOnly) {
            A10.INDEX(mini, grid.I2MAXPH[r], count, data::Keys("I1", index(i), "I2"));
        }
        grid.I2MAXPH[r] =
            std::clamp<std::int16_t>(grid.I2MAXPH[r], 0, static_cast<std::int16_t>(columns - 1));
        for (std::int16_t j = 0; j <= grid.I2MAXPH[r]; ++j) {
            const auto c = static_cast<std::size_t>(j);
            const data::Keys keys("I1", index(i), "I2", index(j));
            for (auto [column, values] :
                 {std::pair{"KGA", &grid.KGA}, std::pair{"KV", &grid.KV}, std::pair{"KAC", &grid.KAC}}) {
                bool missing = false;
                if (auto s = storedNull(A10, column, keys, missing); !s)
                    return s;
                if (missing) {
                    (*values)[r][c] = std::numeric_limits<float>::quiet_NaN();
                } else if (auto s = statusOf(A10.DTVS(column, (*values)[r][c], keys)); !s) {
                    return s;
                }
            }
            // A grid point the study skipped has no coefficient and its reason in GRUND, which a project
            // database of an earlier version lacks until its first study.
            if (std::isnan(grid.KAC[r][c]) && std::isnan(grid.KV[r][c])) {
                if (auto selection = A10.DT("GRUND", keys);
                    selection && !(*selection).empty() && !(*selection).rows.front().front().isNull()) {
                    grid.skipped.push_back({i, j, (*selection).rows.front().front().text()});
                }
            }
        }
        if (afterRow) {
            afterRow(i);
        }
    }
    return {};
}

std::vector<std::string> skippedPointLines(const CoefficientGrid& grid, const StudyInput& input,
                                           const std::string& angleSymbol, int SPRACHE, char decimalSign,
                                           std::size_t characters) {
    if (grid.skipped.empty()) {
        return {};
    }
    // The reasons in the order of their first point, each with its points.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const SkippedGridPoint& point : grid.skipped) {
        const std::string reason = point.reason.empty()
                                       ? (platform::isEnglish(SPRACHE) ? "not computed" : "nicht berechnet")
                                       : point.reason;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == reason; });
        if (group == groups.end()) {
            groups.push_back({reason, {}});
            group = groups.end() - 1;
        }
        group->second.push_back("{g,1}f " + vb::Format(input.phi.value(point.I1), "#0.0", decimalSign) +
                                " / " + angleSymbol + " " +
                                vb::Format(input.angle.value(point.I2), "#0.0", decimalSign));
    }
    std::vector<std::string> lines{platform::isEnglish(SPRACHE) ? "Grid points not computed (–):"
                                                                : "Nicht berechnete Punkte (–):"};
    // A markup group counts as the one character it draws.
    const auto drawn = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '{') {
                k = text.find('}', k);
                ++n;
            } else if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
                ++n;
            }
        }
        return n;
    };
    for (const auto& [reason, points] : groups) {
        std::string line = "  " + reason + ":";
        for (std::size_t k = 0; k < points.size(); ++k) {
            const std::string piece = " " + points[k] + (k + 1 < points.size() ? ";" : "");
            if (drawn(line) + drawn(piece) > characters) {
                lines.push_back(line);
                line = "    ";
            }
            line += piece;
        }
        lines.push_back(line);
    }
    return lines;
}

CellValue coefficientCell(float value) {
    return std::isnan(value) ? CellValue(kNotComputed) : CellValue(value);
}

std::size_t stepsCovering(int inputLast, int storedLast) {
    return static_cast<std::size_t>(std::max({inputLast, storedLast, 0})) + 1;
}

float stepProgress(float offset, float span, int index, int last) {
    return static_cast<float>(static_cast<double>(offset) +
                              static_cast<double>(span) * index / (static_cast<double>(last) + 1.0));
}

} // namespace layout
