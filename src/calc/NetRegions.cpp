/*
 * Splits a net's rows in one pass into a list per pair of BEREICH and NST; the lists hold only
 * pointers, so the net must outlive them.
 */
#include "calc/NetRegions.h"

namespace calc {

NetRegions::NetRegions(const std::vector<const NetRow*>& byNumber, bool firstOfEachJ) {
    // A net's rows mostly come region after region: the region of the row before is tried first.
    std::size_t last = 0;
    for (const NetRow* row : byNumber) {
        if (m_regions.empty() || m_regions[last].bereich != row->BEREICH || m_regions[last].k != row->NST) {
            last = 0;
            while (last < m_regions.size() &&
                   (m_regions[last].bereich != row->BEREICH || m_regions[last].k != row->NST)) {
                ++last;
            }
            if (last == m_regions.size()) {
                m_regions.push_back(Region{row->BEREICH, row->NST, {}});
            }
        }
        auto& rows = m_regions[last].rows;
        // Looking at the last row kept is enough only because J ascends: 4, 4, 5 in one region
        // keeps the first 4 and the 5, even with other regions' rows in between.
        if (!firstOfEachJ || rows.empty() || rows.back()->J != row->J) {
            rows.push_back(row);
        }
    }
}

const std::vector<const NetRow*>& NetRegions::rows(int bereich, int k) const {
    // Static, so that the reference returned for an absent region outlives the call.
    static const std::vector<const NetRow*> none;
    for (const Region& r : m_regions) {
        if (r.bereich == bereich && r.k == k) {
            return r.rows;
        }
    }
    return none;
}

} // namespace calc
