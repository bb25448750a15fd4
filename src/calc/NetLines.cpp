#include "calc/NetLines.h"

#include "calc/EvaluationStep.h"
#include "calc/NetByNumber.h"
#include "calc/NetRegions.h"
#include "calc/RuntimeFault.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace calc {

namespace {

// A line number within a region of one substructure (16-bit, as stored): past its range the runtime's
// overflow. The A9 line count and point index run over all substructures and are 32-bit.
int int16(int value) {
    if (value < -32768 || value > 32767) {
        raiseRuntimeError(vb::kOverflow);
    }
    return value;
}

struct Range {
    int smallest = 0;
    int largest = 0;
};

class NetLinesStep {
public:
    NetLinesStep(ResultSet& results, int n, bool DK) : m_results(results), m_n(n), m_dk(DK) {}

    bool run() {
        m_rows = m_results.net();
        m_boundary2 = m_results.boundary2();
        m_byJ = netByNumber(m_rows);
        m_regions.emplace(m_byJ, false);
        // A numbered point lies on an alpha and a beta line; the boundaries come on top. Room for them all at
        // once: a large net's lines grown by doubling would hold twice the room they need at their peak.
        m_results.reserveNetLines(m_results.netLines().size() + 2 * m_rows.size() + boundary1Points() +
                                  m_boundary2.size() + 1);
        if (!numbering()) {
            return false;
        }
        // Every line is written as it is made; the first value refused ends the step before the next line.
        return (m_dk ? linesWithDiscontinuity() : linesWithFan()) && boundary1() && boundary2();
    }

private:
    using Rows = std::vector<const NetRow*>;

    // The rows of one region (BEREICH) of substructure k in ascending J, rows of the same J in the order
    // stored.
    const Rows& region(int bereich, int k) const { return m_regions->rows(bereich, k); }

    // Smallest and largest line number of the rows that carry one, taken into `r`; `any` tells whether `r`
    // holds one already.
    static void widen(Range& r, bool& any, const Rows& rows, std::optional<int> NetRow::*column) {
        for (const NetRow* row : rows) {
            if ((row->*column).has_value()) {
                const int v = *(row->*column);
                r.smallest = any ? std::min(r.smallest, v) : v;
                r.largest = any ? std::max(r.largest, v) : v;
                any = true;
            }
        }
    }

    // Smallest and largest line number of the region's rows that carry one; 0 and 0 when none does.
    Range range(int bereich, int k, std::optional<int> NetRow::*column) const {
        Range r;
        bool any = false;
        widen(r, any, region(bereich, k), column);
        return r;
    }

    // Numbering pass of one region of one substructure. The row (BEREICH, NST, J) that comes first supplies
    // I and BLOCKENDE; the numbers go to every row of that key, and the net as read shows them once written.
    bool number(int bereich, int k) {
        int count = bereich == 2 ? 1 : 0;
        const Rows& rows = region(bereich, k);
        m_numbers.clear();
        for (std::size_t first = 0; first < rows.size();) {
            const NetRow& row = *rows[first];
            const int alin = int16(bereich == 1 ? row.I : bereich == 2 ? count : count + 1);
            const int blin = int16(bereich == 1 ? row.I + count : row.I);
            // Every row of the key (BEREICH, NST, J) is in the selection.
            std::size_t next = first;
            for (; next < rows.size() && rows[next]->J == row.J; ++next) {
                m_numbers.push_back({rows[next]->rowid, alin, blin});
            }
            if (row.BLOCKENDE) {
                count = int16(count + 1);
            }
            first = next;
        }
        m_results.writeLineNumbers(m_numbers);
        return true;
    }

    bool numbering() {
        for (int bereich : {1, 2, 3}) {
            if (bereich == 2 && m_dk) {
                continue;
            }
            for (int k = 1; k <= m_n; ++k) {
                if (!number(bereich, k)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Point I2 of the line being made.
    bool writePoint(double x, double z) { return m_results.writeNetLinePoint(m_line, m_point++, x, z); }

    // The line made ends: the next point starts line L + 1.
    bool endLine() {
        ++m_line;
        m_point = 0;
        return true;
    }

    // The rows, in order, as points of the line being made.
    bool writeRows(std::span<const NetRow* const> rows) {
        for (const NetRow* row : rows) {
            if (!writePoint(row->X, row->Z)) {
                return false;
            }
        }
        return true;
    }

    // The rows that carry a number from r.smallest to r.largest in `column`, by number, each line's rows in
    // the order of `rows`: the selections the lines are made of. Line r.smallest + b is lineRows(b).
    void groupByLine(const Rows& rows, const Range& r, std::optional<int> NetRow::*column) {
        const std::size_t lines =
            r.largest >= r.smallest ? static_cast<std::size_t>(r.largest - r.smallest) + 1 : 0;
        m_lineStart.assign(lines + 1, 0);
        const auto line = [&](const NetRow* row) -> std::optional<std::size_t> {
            if (const auto& v = row->*column; v && *v >= r.smallest && *v <= r.largest) {
                return static_cast<std::size_t>(*v - r.smallest);
            }
            return std::nullopt;
        };
        for (const NetRow* row : rows) {
            if (const auto b = line(row)) {
                ++m_lineStart[*b + 1];
            }
        }
        for (std::size_t b = 1; b <= lines; ++b) {
            m_lineStart[b] += m_lineStart[b - 1];
        }
        m_lineRows.resize(m_lineStart[lines]);
        m_lineEnd.assign(m_lineStart.begin(), m_lineStart.end() - 1);
        for (const NetRow* row : rows) {
            if (const auto b = line(row)) {
                m_lineRows[m_lineEnd[*b]++] = row;
            }
        }
    }

    std::span<const NetRow* const> lineRows(std::size_t b) const {
        return std::span<const NetRow* const>(m_lineRows)
            .subspan(m_lineStart[b], m_lineStart[b + 1] - m_lineStart[b]);
    }

    // Lines r.smallest to r.largest of the rows by `column`, one after the other (a number without rows
    // gives an empty line).
    bool writeLines(const Rows& rows, const Range& r, std::optional<int> NetRow::*column) {
        groupByLine(rows, r, column);
        for (std::size_t b = 0; b + 1 < m_lineStart.size(); ++b) {
            if (!writeRows(lineRows(b)) || !endLine()) {
                return false;
            }
        }
        return true;
    }

    // The alpha lines of one region of one substructure; `fromOne` takes a smallest number 0 as 1.
    bool alphaLines(int bereich, int k, bool fromOne) {
        Range r = range(bereich, k, &NetRow::ALIN);
        if (fromOne && r.smallest == 0) {
            r.smallest = 1;
        }
        return writeLines(region(bereich, k), r, &NetRow::ALIN);
    }

    // The beta lines of substructure k across all its regions.
    Range betaRange(int k) const {
        Range r;
        bool any = false;
        for (const NetRegions::Region& region : m_regions->all()) {
            if (region.k == k) {
                widen(r, any, region.rows, &NetRow::BLIN);
            }
        }
        return r;
    }

    bool linesWithFan() {
        for (int bereich : {1, 2, 3}) {
            for (int k = 1; k <= m_n; ++k) {
                if (!alphaLines(bereich, k, false)) {
                    return false;
                }
            }
        }
        Rows substructure;
        substructure.reserve(m_byJ.size());
        for (int k = 1; k <= m_n; ++k) {
            substructure.clear();
            for (const NetRow* row : m_byJ) {
                if (row->NST == k) {
                    substructure.push_back(row);
                }
            }
            if (!writeLines(substructure, betaRange(k), &NetRow::BLIN)) {
                return false;
            }
        }
        return true;
    }

    bool linesWithDiscontinuity() {
        for (int k = 1; k <= m_n; ++k) {
            if (!alphaLines(1, k, true)) {
                return false;
            }
        }
        // Each region's beta lines over its own numbers: region 3's lines of a soil with friction are
        // numbered by the discontinuity's points, which need not lie within region 1's.
        for (int k = 1; k <= m_n; ++k) {
            Range r = range(1, k, &NetRow::BLIN);
            r.smallest = std::max(r.smallest, 1) + 1;
            if (!writeLines(region(1, k), r, &NetRow::BLIN)) {
                return false;
            }
        }
        // A substructure without a discontinuity of its own (a later one of a soil with friction, whose first
        // substructure holds the discontinuity and region 3 of the whole chain) has no line for it.
        for (int k = 1; k <= m_n; ++k) {
            if ((!region(30, k).empty() && !(writeRows(region(30, k)) && endLine())) ||
                !alphaLines(3, k, true)) {
                return false;
            }
        }
        for (int k = 1; k <= m_n; ++k) {
            Range r = range(3, k, &NetRow::BLIN);
            r.smallest = std::max(r.smallest, 1);
            groupByLine(region(3, k), r, &NetRow::BLIN);
            for (int b = r.smallest; b <= r.largest; ++b) {
                // A line starts on the discontinuity; one of the slip line it ends on, or a wall point's
                // number, starts at its first point in region 3.
                const NetRow* start = discontinuityPoint(k, b);
                if ((start != nullptr && !writePoint(start->X, start->Z)) ||
                    !writeRows(lineRows(static_cast<std::size_t>(b - r.smallest))) || !endLine()) {
                    return false;
                }
            }
        }
        return true;
    }

    // The region-3 side discontinuity point I of substructure k (the first stored), if any.
    const NetRow* discontinuityPoint(int k, int I) const {
        const NetRow* first = nullptr;
        for (const NetRow* row : region(30, k)) {
            // The rows lie in the net in the order stored.
            if (row->I == I && (first == nullptr || row < first)) {
                first = row;
            }
        }
        return first;
    }

    // A point of a boundary line, as the single precision the boundary is drawn in.
    bool writeSingle(double x, double z) { return writePoint(vb::toSingle(x), vb::toSingle(z)); }

    // Visits boundary 1's points in order, up to the first visit that gives false: the first row of every J
    // of region 1 of every substructure, up to its block's end; a later substructure's first point is the
    // previous one's last.
    template <typename Visit> bool walkBoundary1(const Visit& visit) const {
        for (int k = 1; k <= m_n; ++k) {
            const Rows& rows = region(1, k);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // The first row of every J, the one a key (BEREICH, NST, J) addresses.
                if (i > 0 && rows[i]->J == rows[i - 1]->J) {
                    continue;
                }
                if (k > 1 && i == 0) {
                    continue;
                }
                if (!visit(*rows[i])) {
                    return false;
                }
                if (rows[i]->BLOCKENDE) {
                    break;
                }
            }
        }
        return true;
    }

    std::size_t boundary1Points() const {
        std::size_t points = 0;
        walkBoundary1([&points](const NetRow&) { return ++points > 0; });
        return points;
    }

    bool boundary1() {
        return walkBoundary1([this](const NetRow& row) { return writeSingle(row.X, row.Z); }) && endLine();
    }

    // Boundary 2: from the first discontinuity point (or the singular point) along the A3 points in order.
    bool boundary2() {
        const NetRow* start = discontinuityPoint(1, 1);
        if (!(start ? writeSingle(start->X, start->Z) : writePoint(0.0, 0.0))) {
            return false;
        }
        std::vector<Boundary2Point> b2(m_boundary2.begin(), m_boundary2.end());
        std::stable_sort(b2.begin(), b2.end(), [](const auto& a, const auto& b) { return a.I < b.I; });
        b2.erase(std::unique(b2.begin(), b2.end(), [](const auto& a, const auto& b) { return a.I == b.I; }),
                 b2.end());
        for (const auto& p : b2) {
            if (const NetRow* found = firstOfNumber(m_byJ, p.J); found && !writeSingle(found->X, found->Z)) {
                return false;
            }
        }
        return endLine();
    }

    ResultSet& m_results;
    int m_n;
    bool m_dk;
    // The net as the results hold it.
    std::span<const NetRow> m_rows;
    // The rows in ascending J, rows of the same J in the order stored.
    std::vector<const NetRow*> m_byJ;
    std::optional<NetRegions> m_regions;
    std::span<const Boundary2Point> m_boundary2;
    // The line being made and its next point.
    int m_line = 0;
    int m_point = 0;
    // Room reused from region to region: the numbers of one, the rows of its lines grouped by number.
    std::vector<NetLineNumbers> m_numbers;
    std::vector<std::size_t> m_lineStart;
    std::vector<std::size_t> m_lineEnd;
    Rows m_lineRows;
};

} // namespace

bool NETZLINIEN(const CalcServices& services, ResultSet& results, int n, bool DK) {
    return runEvaluationStep(services, [&] {
        NetLinesStep step(results, n, DK);
        return step.run();
    });
}

} // namespace calc
