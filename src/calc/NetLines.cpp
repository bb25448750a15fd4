#include "calc/NetLines.h"

#include "calc/EvaluationStep.h"
#include "calc/RuntimeFault.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <array>
#include <functional>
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
    NetLinesStep(CalcStore& tables, int n, bool DK) : m_tables(tables), m_n(n), m_dk(DK) {}

    bool run() {
        if (!m_tables.readNet(m_rows) || !m_tables.readBoundary2(m_boundary2)) {
            return false;
        }
        m_byJ.reserve(m_rows.size());
        for (const NetRow& row : m_rows) {
            m_byJ.push_back(&row);
        }
        std::stable_sort(m_byJ.begin(), m_byJ.end(),
                         [](const NetRow* a, const NetRow* b) { return a->J < b->J; });
        if (!numbering()) {
            return false;
        }
        collectLines();
        // The lines are written together, in the order made, up to the first that fails.
        const bool made = (m_dk ? linesWithDiscontinuity() : linesWithFan()) && boundary1() && boundary2();
        return made && m_tables.writeNetLines(m_lines);
    }

private:
    using Filter = std::function<bool(const NetRow&)>;

    // The rows that pass the filter in ascending J (rows of the same J in the order stored).
    std::vector<const NetRow*> select(const Filter& filter) {
        std::vector<const NetRow*> rows;
        for (const NetRow* row : m_byJ) {
            if (filter(*row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // The first row of every J of the selection: the row a key (BEREICH, NST, J) addresses.
    std::vector<const NetRow*> byJ(const Filter& filter) {
        auto rows = select(filter);
        rows.erase(std::unique(rows.begin(), rows.end(),
                               [](const NetRow* a, const NetRow* b) { return a->J == b->J; }),
                   rows.end());
        return rows;
    }

    // Smallest and largest line number of the filtered rows that carry one; 0 and 0 when none does.
    Range range(const Filter& filter, std::optional<int> NetRow::*column) const {
        Range r;
        bool any = false;
        for (const auto& row : m_rows) {
            if (filter(row) && (row.*column).has_value()) {
                const int v = *(row.*column);
                r.smallest = any ? std::min(r.smallest, v) : v;
                r.largest = any ? std::max(r.largest, v) : v;
                any = true;
            }
        }
        return r;
    }

    static Filter region(int bereich, int k) {
        return [bereich, k](const NetRow& r) { return r.BEREICH == bereich && r.NST == k; };
    }

    // Numbering pass of one region of one substructure. The row (BEREICH, NST, J) that comes first supplies
    // I and BLOCKENDE; the numbers go to every row of that key, and the net as read shows them once written.
    bool number(int bereich, int k) {
        int count = bereich == 2 ? 1 : 0;
        const auto rows = select(region(bereich, k));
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
        return m_tables.writeLineNumbers(numbers);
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

    bool writeRows(const Filter& filter, std::vector<std::pair<double, double>> points = {}) {
        const auto rows = select(filter);
        points.reserve(points.size() + rows.size());
        for (const NetRow* row : rows) {
            points.emplace_back(row->X, row->Z);
        }
        return writeLine(std::move(points));
    }

    // The numbered rows of every line, in ascending J, by (BEREICH, NST, ALIN), (NST, BLIN) and (BEREICH,
    // NST, BLIN): the selections the lines are made of.
    using Key = std::array<int, 3>;
    void collectLines() {
        for (const NetRow* row : m_byJ) {
            if (row->ALIN) {
                m_alpha[{row->BEREICH, row->NST, *row->ALIN}].push_back(row);
            }
            if (row->BLIN) {
                m_betaAll[{0, row->NST, *row->BLIN}].push_back(row);
                m_beta[{row->BEREICH, row->NST, *row->BLIN}].push_back(row);
            }
        }
    }

    bool writeRows(const std::map<Key, std::vector<const NetRow*>>& lines, const Key& key,
                   std::vector<std::pair<double, double>> points = {}) {
        if (const auto found = lines.find(key); found != lines.end()) {
            points.reserve(points.size() + found->second.size());
            for (const NetRow* row : found->second) {
                points.emplace_back(row->X, row->Z);
            }
        }
        return writeLine(std::move(points));
    }

    // The alpha lines of one region of one substructure; `fromOne` takes a smallest number 0 as 1.
    bool alphaLines(int bereich, int k, bool fromOne) {
        Range r = range(region(bereich, k), &NetRow::ALIN);
        if (fromOne && r.smallest == 0) {
            r.smallest = 1;
        }
        for (int a = r.smallest; a <= r.largest; ++a) {
            if (!writeRows(m_alpha, {bereich, k, a})) {
                return false;
            }
        }
        return true;
    }

    Range betaRange(int k) const {
        return range([k](const NetRow& row) { return row.NST == k; }, &NetRow::BLIN);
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
            const Range r = betaRange(k);
            for (int b = r.smallest; b <= r.largest; ++b) {
                if (!writeRows(m_betaAll, {0, k, b})) {
                    return false;
                }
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
            Range r = range(region(1, k), &NetRow::BLIN);
            r.smallest = std::max(r.smallest, 1);
            for (int b = r.smallest + 1; b <= r.largest; ++b) {
                if (!writeRows(m_beta, {1, k, b})) {
                    return false;
                }
            }
        }
        // A substructure without a discontinuity of its own (a later one of a soil with friction, whose first
        // substructure holds the discontinuity and region 3 of the whole chain) has no line for it.
        for (int k = 1; k <= m_n; ++k) {
            if ((!select(region(30, k)).empty() && !writeRows(region(30, k))) || !alphaLines(3, k, true)) {
                return false;
            }
        }
        for (int k = 1; k <= m_n; ++k) {
            Range r = range(region(3, k), &NetRow::BLIN);
            r.smallest = std::max(r.smallest, 1);
            for (int b = r.smallest; b <= r.largest; ++b) {
                const NetRow* start = discontinuityPoint(k, b);
                std::vector<std::pair<double, double>> points{start ? std::pair{start->X, start->Z}
                                                                    : std::pair{0.0, 0.0}};
                if (!writeRows(m_beta, {3, k, b}, std::move(points))) {
                    return false;
                }
            }
        }
        return true;
    }

    // The region-3 side discontinuity point I of substructure k (the first stored), if any.
    const NetRow* discontinuityPoint(int k, int I) const {
        for (const auto& row : m_rows) {
            if (row.BEREICH == 30 && row.NST == k && row.I == I) {
                return &row;
            }
        }
        return nullptr;
    }

    static std::pair<double, double> single(double x, double z) { return {vb::toSingle(x), vb::toSingle(z)}; }

    // Boundary 1 is the first row of region 1 of every substructure; a later substructure's first point is
    // the previous one's last.
    bool boundary1() {
        std::vector<std::pair<double, double>> points;
        for (int k = 1; k <= m_n; ++k) {
            const auto rows = byJ(region(1, k));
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
        std::vector<Boundary2Row> b2 = m_boundary2;
        std::stable_sort(b2.begin(), b2.end(), [](const auto& a, const auto& b) { return a.I < b.I; });
        b2.erase(std::unique(b2.begin(), b2.end(), [](const auto& a, const auto& b) { return a.I == b.I; }),
                 b2.end());
        std::map<int, const NetRow*> byNumber;
        for (const auto& row : m_rows) {
            byNumber.emplace(row.J, &row);
        }
        for (const auto& p : b2) {
            if (const auto found = byNumber.find(p.J); found != byNumber.end()) {
                points.push_back(single(found->second->X, found->second->Z));
            }
        }
        return writeLine(points);
    }

    CalcStore& m_tables;
    int m_n;
    bool m_dk;
    // The net as the store holds it.
    std::span<const NetRow> m_rows;
    // The rows in ascending J, rows of the same J in the order stored.
    std::vector<const NetRow*> m_byJ;
    std::map<Key, std::vector<const NetRow*>> m_alpha;
    std::map<Key, std::vector<const NetRow*>> m_beta;
    // The beta lines across all regions (BEREICH 0 in the key).
    std::map<Key, std::vector<const NetRow*>> m_betaAll;
    std::vector<Boundary2Row> m_boundary2;
    int m_line = 0;
    std::vector<NetPolyline> m_lines;
};

} // namespace

bool NETZLINIEN(const CalcServices& services, CalcStore& tables, int n, bool DK) {
    return runEvaluationStep(services, tables, [&] {
        NetLinesStep step(tables, n, DK);
        return step.run();
    });
}

} // namespace calc
