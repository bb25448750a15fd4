#pragma once

#include "layout/TableBlock.h"
#include "vb/Expected.h"

#include <cstdint>

namespace data {
class clsDATEN;
}

namespace content::pointtables {

// The body of the coupling-point table of a substructure: one row per local number I of its A4 rows with
// region 1, from the smallest to the largest (column 0 the point's J from A4, 0 when the row is missing;
// column 1 the running number from 1; columns 2 to 5 X, Z, CHI, SIM of the A2 row of the substructure with
// that J), then one blank closing row. Without coupling points only the closing row. Numbers are 32-bit.
class CouplingPointRows {
public:
    static constexpr std::size_t kColumns = 6;
    static vb::Expected<layout::TableBlock> build(data::clsDATEN& A4, data::clsDATEN& A2,
                                                  std::int32_t substructure);
};

} // namespace content::pointtables
