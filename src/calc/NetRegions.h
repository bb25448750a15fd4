#pragma once

#include "calc/NetRow.h"

#include <vector>

namespace calc {

// The rows of a net by region (BEREICH, NST), from its rows in ascending point number J (netByNumber), each
// region's rows in that order; with `firstOfEachJ`, only the first row of every J (the row a key
// (BEREICH, NST, J) addresses). A net has a few regions per substructure, so they are kept in a list.
class NetRegions {
public:
    struct Region {
        int bereich = 0;
        int k = 0;
        std::vector<const NetRow*> rows;
    };

    NetRegions(const std::vector<const NetRow*>& byNumber, bool firstOfEachJ);

    // The rows of region `bereich` of substructure k; none where it has no row.
    const std::vector<const NetRow*>& rows(int bereich, int k) const;
    // Every region, in the order its first row comes.
    const std::vector<Region>& all() const { return m_regions; }

private:
    std::vector<Region> m_regions;
};

} // namespace calc
