#include "calc/EvaluationLines.h"

#include "calc/EvaluationStep.h"
#include "calc/NetByNumber.h"
#include "calc/NetRegions.h"
#include "calc/RuntimeFault.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace calc {

namespace {

class EvaluationLinesStep {
public:
    EvaluationLinesStep(ResultSet& results, int n, bool DK) : m_results(results), m_n(n), m_dk(DK) {}

    bool run() {
        m_rows = m_results.net();
        m_boundary2 = m_results.boundary2();
        m_couplings = m_results.couplings();
        m_byNumber = netByNumber(m_rows);
        m_regions.emplace(m_byNumber, true);
        if (!line3() || !line2() || !line1()) {
            return false;
        }
        if (!m_dk && !(line4() && line5() && line6())) {
            return false;
        }
        return line7();
    }

private:
    // The rows of (BEREICH, NST) in ascending J, the first stored of every J (the row a key J addresses).
    const std::vector<const NetRow*>& region(int bereich, int k) const { return m_regions->rows(bereich, k); }

    // Binary search that relies on the ascending J of region(). With J = 3, 5, 9 a search for 5
    // hits, while one for 6 lands on 9 and gives null.
    const NetRow* find(int bereich, int k, int J) {
        const auto& rows = region(bereich, k);
        const auto it = std::lower_bound(rows.begin(), rows.end(), J,
                                         [](const NetRow* row, int j) { return row->J < j; });
        return it != rows.end() && (*it)->J == J ? *it : nullptr;
    }

    // Takes the point as the current one and writes it as the next row of the line.
    bool write(int line, const NetRow& row) {
        m_current = row;
        m_held = true;
        return writeCurrent(line);
    }

    // Writes the held point under the given line with the next row number. Before the first point
    // there is nothing to repeat, so it succeeds and uses up no number.
    bool writeCurrent(int line) {
        if (!m_held) {
            return true;
        }
        EvaluationPoint p{m_current.J, line,          m_row,         m_current.X,
                          m_current.Z, m_current.SI1, m_current.SI3, m_current.CHI};
        if (!m_results.writeEvaluationPoint(p)) {
            return false;
        }
        // The row number stays within 16 bits: once row 32767 is stored, counting on raises the
        // overflow, even if no further point would follow.
        if (m_row == 32767) {
            raiseRuntimeError(vb::kOverflow);
        }
        ++m_row;
        return true;
    }

    bool line3() {
        for (int k = 1; k <= m_n; ++k) {
            const auto& rows = region(1, k);
            for (std::size_t i = k > 1 ? 1 : 0; i < rows.size(); ++i) {
                if (!write(3, *rows[i])) {
                    return false;
                }
                // Tested after the write, because the block-end point still belongs to the line.
                if (rows[i]->BLOCKENDE) {
                    break;
                }
            }
        }
        return true;
    }

    // The ends of the rows of one region of the last substructure.
    bool rowEnds(int line, int bereich) {
        for (const NetRow* row : region(bereich, m_n)) {
            if (row->BLOCKENDE && !write(line, *row)) {
                return false;
            }
        }
        return true;
    }

    bool line2() { return rowEnds(2, 1); }

    // A coupling row supplies only the number J here; the values come from the net row with that J
    // in region 1 of the same substructure.
    bool line1() {
        for (int k = 1; k <= m_n; ++k) {
            std::vector<const CouplingPoint*> rows;
            for (const auto& c : m_couplings) {
                if (c.BEREICH == 1 && c.NST == k) {
                    rows.push_back(&c);
                }
            }
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto* a, const auto* b) { return a->I < b->I; });
            rows.erase(std::unique(rows.begin(), rows.end(),
                                   [](const auto* a, const auto* b) { return a->I == b->I; }),
                       rows.end());
            // Counted after duplicates are dropped, so a later substructure skips its lowest I,
            // whether or not that point exists in the net.
            for (std::size_t i = k > 1 ? 1 : 0; i < rows.size(); ++i) {
                const NetRow* point = find(1, k, rows[i]->J);
                if (point && !write(1, *point)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool line4() { return writeCurrent(4) && rowEnds(4, 2); }

    bool line5() {
        for (int k = 1; k <= m_n; ++k) {
            const auto& rows = region(2, k);
            // Without this, rows.size() - 1 below would wrap around to a huge index.
            if (rows.empty()) {
                continue;
            }
            // The last ray starts after the last row end before the last point.
            std::size_t start = 0;
            // Starts at the last but one row, since the last may itself be a row end. With row
            // ends at indexes 2 and 5 of six rows, i goes 4, 3, 2 and start becomes 3, so the ray
            // is 3 to 5, or 4 to 5 in a later substructure.
            for (std::size_t i = rows.size() - 1; i-- > 0;) {
                if (rows[i]->BLOCKENDE) {
                    start = i + 1;
                    break;
                }
            }
            if (k > 1) {
                ++start;
            }
            for (std::size_t i = start; i < rows.size(); ++i) {
                if (!write(5, *rows[i])) {
                    return false;
                }
            }
        }
        return true;
    }

    // Must follow line5() directly, to repeat that line's last point.
    bool line6() { return writeCurrent(6) && rowEnds(6, 3); }

    bool line7() {
        std::vector<Boundary2Point> rows(m_boundary2.begin(), m_boundary2.end());
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.I < b.I; });
        rows.erase(
            std::unique(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.I == b.I; }),
            rows.end());
        for (const auto& b2 : rows) {
            // A boundary row names no region, so its point is looked up by J over the whole net.
            if (const NetRow* found = firstOfNumber(m_byNumber, b2.J)) {
                if (!write(7, *found)) {
                    return false;
                }
            }
        }
        return true;
    }

    ResultSet& m_results;
    int m_n;
    bool m_dk;
    // The net as the results hold it.
    std::span<const NetRow> m_rows;
    // Views, not copies: the results must not move or drop these rows while the step runs.
    std::span<const Boundary2Point> m_boundary2;
    std::span<const CouplingPoint> m_couplings;
    // The rows in ascending J, rows of the same J in the order stored.
    std::vector<const NetRow*> m_byNumber;
    // Empty until run() has filled m_byNumber; region() and find() must not be called earlier.
    std::optional<NetRegions> m_regions;
    // A copy of the point last passed to write(), valid only when m_held is set.
    NetRow m_current;
    bool m_held = false;
    int m_row = 1;
};

} // namespace

// A new step object for each call starts the row number at 1 again and holds no point from an
// earlier call.
bool AUSWERTELINIEN(const CalcServices& services, ResultSet& results, int n, bool DK) {
    return runEvaluationStep(services, [&] {
        EvaluationLinesStep step(results, n, DK);
        return step.run();
    });
}

} // namespace calc
