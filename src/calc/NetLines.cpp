#include "calc/NetLines.h"

#include "calc/EvaluationStep.h"
#include "calc/NetByNumber.h"
#include "calc/RuntimeFault.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <map>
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
        for (const NetRow* row : m_byJ) {
            m_regions[{row->BEREICH, row->NST}].push_back(row);
        }
        if (!numbering()) {
            return false;
        }
        // The lines are written together, in the order made, up to the first that fails.
        const bool made = (m_dk ? linesWithDiscontinuity() : linesWithFan()) && boundary1() && boundary2();
        return made && m_results.writeNetLines(m_lines);
    }

private:
    using Rows = std::vector<const NetRow*>;

    // The rows of one region (BEREICH) of substructure k in ascending J, rows of the same J in the order
    // stored.
    const Rows& region(int bereich, int k) const {
        static const Rows none;
        const auto found = m_regions.find({bereich, k});
        return found == m_regions.end() ? none : found->second;
    }

    // The first row of every J of the region: the row a key (BEREICH, NST, J) addresses.
    Rows byJ(int bereich, int k) const {
        Rows rows = region(bereich, k);
        rows.erase(std::unique(rows.begin(), rows.end(),
                               [](const NetRow* a, const NetRow* b) { return a->J == b->J; }),
                   rows.end());
        return rows;
    }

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
        std::vector<NetLineNumbers> numbers;
        numbers.reserve(rows.size());
        for (std::size_t first = 0; first < rows.size();) {
            const NetRow& row = *rows[first];
            const int alin = int16(bereich == 1 ? row.I : bereich == 2 ? count : count + 1);
            const int blin = int16(bereich == 1 ? row.I + count : row.I);
            // Every row of the key (BEREICH, NST, J) is in the selection.
            std::size_t next = first;
            for (; next < rows.size() && rows[next]->J == row.J; ++next) {
                numbers.push_back({rows[next]->rowid, alin, blin});
            }
            if (row.BLOCKENDE) {
                count = int16(count + 1);
            }
            first = next;
        }
        m_results.writeLineNumbers(numbers);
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

    // Takes the points as line L and moves on to the next line.
    bool writeLine(std::vector<std::pair<double, double>> points) {
        m_lines.emplace_back(m_line, std::move(points));
        ++m_line;
        return true;
    }

    // The rows as the next line, after `points`.
    bool writeRows(const Rows& rows, std::vector<std::pair<double, double>> points = {}) {
        points.reserve(points.size() + rows.size());
        for (const NetRow* row : rows) {
            points.emplace_back(row->X, row->Z);
        }
        return writeLine(std::move(points));
    }

    // The rows that carry a number from r.smallest to r.largest in `column`, by number, each line's rows in
    // the order of `rows`: the selections the lines are made of.
    static std::vector<Rows> byLine(const Rows& rows, const Range& r, std::optional<int> NetRow::*column) {
        std::vector<Rows> lines(r.largest >= r.smallest ? static_cast<std::size_t>(r.largest - r.smallest) + 1
                                                        : 0);
        for (const NetRow* row : rows) {
            if (const auto& v = row->*column; v && *v >= r.smallest && *v <= r.largest) {
                lines[static_cast<std::size_t>(*v - r.smallest)].push_back(row);
            }
        }
        return lines;
    }

    // Lines r.smallest to r.largest of the rows by `column`, one after the other (a number without rows
    // gives an empty line).
    bool writeLines(const Rows& rows, const Range& r, std::optional<int> NetRow::*column) {
        for (const Rows& line : byLine(rows, r, column)) {
            if (!writeRows(line)) {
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
        for (const auto& [key, rows] : m_regions) {
            if (key.second == k) {
                widen(r, any, rows, &NetRow::BLIN);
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
        for (int k = 1; k <= m_n; ++k) {
            Rows substructure;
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
            if ((!region(30, k).empty() && !writeRows(region(30, k))) || !alphaLines(3, k, true)) {
                return false;
            }
        }
        for (int k = 1; k <= m_n; ++k) {
            Range r = range(3, k, &NetRow::BLIN);
            r.smallest = std::max(r.smallest, 1);
            const auto lines = byLine(region(3, k), r, &NetRow::BLIN);
            for (int b = r.smallest; b <= r.largest; ++b) {
                // A line starts on the discontinuity; one of the slip line it ends on, or a wall point's
                // number, starts at its first point in region 3.
                std::vector<std::pair<double, double>> points;
                if (const NetRow* start = discontinuityPoint(k, b)) {
                    points.emplace_back(start->X, start->Z);
                }
                if (!writeRows(lines[static_cast<std::size_t>(b - r.smallest)], std::move(points))) {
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

    static std::pair<double, double> single(double x, double z) { return {vb::toSingle(x), vb::toSingle(z)}; }

    // Boundary 1 is the first row of region 1 of every substructure; a later substructure's first point is
    // the previous one's last.
    bool boundary1() {
        std::vector<std::pair<double, double>> points;
        for (int k = 1; k <= m_n; ++k) {
            const auto rows = byJ(1, k);
            for (std::size_t i = k > 1 ? 1 : 0; i < rows.size(); ++i) {
                points.push_back(single(rows[i]->X, rows[i]->Z));
                if (rows[i]->BLOCKENDE) {
                    break;
                }
            }
        }
        return writeLine(points);
    }

    // Boundary 2: from the first discontinuity point (or the singular point) along the A3 points in order.
    bool boundary2() {
        std::vector<std::pair<double, double>> points;
        const NetRow* start = discontinuityPoint(1, 1);
        points.push_back(start ? single(start->X, start->Z) : std::pair{0.0, 0.0});
        std::vector<Boundary2Point> b2(m_boundary2.begin(), m_boundary2.end());
        std::stable_sort(b2.begin(), b2.end(), [](const auto& a, const auto& b) { return a.I < b.I; });
        b2.erase(std::unique(b2.begin(), b2.end(), [](const auto& a, const auto& b) { return a.I == b.I; }),
                 b2.end());
        for (const auto& p : b2) {
            if (const NetRow* found = firstOfNumber(m_byJ, p.J)) {
                points.push_back(single(found->X, found->Z));
            }
        }
        return writeLine(points);
    }

    ResultSet& m_results;
    int m_n;
    bool m_dk;
    // The net as the results hold it.
    std::span<const NetRow> m_rows;
    // The rows in ascending J, rows of the same J in the order stored.
    std::vector<const NetRow*> m_byJ;
    // The rows by region (BEREICH, NST), each in the order of m_byJ.
    std::map<std::pair<int, int>, Rows> m_regions;
    std::span<const Boundary2Point> m_boundary2;
    int m_line = 0;
    std::vector<NetPolyline> m_lines;
};

} // namespace

bool NETZLINIEN(const CalcServices& services, ResultSet& results, int n, bool DK) {
    return runEvaluationStep(services, [&] {
        NetLinesStep step(results, n, DK);
        return step.run();
    });
}

} // namespace calc
