#pragma once

#include "layout/TableBlock.h"
#include "vb/Expected.h"

#include <cstdint>

namespace data {
class clsDATEN;
}

namespace content::pointtables {

// The body of a net point table: for region `region` and substructure `substructure` one row per point
// number J from the smallest to the largest of the region's A2 rows (column 0 J, columns 1 to 9 I, X, Z,
// CHI, SIM, SI1, SI3, SI, TAU), with an empty row after every point that ends its net row (BLOCKENDE). With
// `A3` columns 10 to 12 hold P2R, SI2R and TA2R of the A3 row with that J. A J without a row keeps its
// number and blank cells. A region without points gives one empty row. Point numbers and row counts are
// 32-bit; a table beyond that is an overflow. A substructure beyond 16 bits (the key columns' type) has no
// rows.
class NetPointRows {
public:
    static vb::Expected<layout::TableBlock> build(data::clsDATEN& A2, data::clsDATEN* A3, std::int32_t region,
                                                  std::int32_t substructure, std::size_t columns);
    // Whether the substructure has points of the region (A2 rows with its BEREICH).
    static bool any(data::clsDATEN& A2, std::int32_t region, std::int32_t substructure);
};

} // namespace content::pointtables
