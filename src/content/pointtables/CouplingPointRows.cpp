#include "content/pointtables/CouplingPointRows.h"

#include "data/clsDATEN.h"
#include "layout/KeyedColumn.h"
#include "vb/VbError.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace content::pointtables {

vb::Expected<layout::TableBlock> CouplingPointRows::build(data::clsDATEN& A4, data::clsDATEN& A2,
                                                          std::int32_t substructure) {
    const data::Keys keys("BEREICH", data::Variant(std::int32_t{1}), "NST", data::Variant(substructure), "I");
    const layout::KeyRange range = layout::KeyRange::of(A4, keys, substructure);
    if (range.count == 0) {
        return layout::TableBlock(kColumns, 1);
    }
    const std::int64_t rows = std::int64_t{range.last} - range.first + 2;
    if (rows > std::numeric_limits<std::int32_t>::max()) {
        return vb::runtimeError(vb::kOverflow);
    }
    const layout::KeyedColumn pointNumber(A4, "J", keys, "I");
    static const std::array<const char*, 4> kA2 = {"X", "Z", "CHI", "SIM"};
    // The A2 lookup names no BEREICH: substructure and J alone pick the point's row.
    const data::Keys byPoint("NST", data::Variant(substructure), "J");
    std::vector<std::unique_ptr<layout::KeyedColumn>> values;
    for (const char* c : kA2) {
        values.push_back(std::make_unique<layout::KeyedColumn>(A2, c, byPoint, "J"));
    }
    layout::TableBlock X(kColumns, static_cast<std::size_t>(rows));
    for (std::int64_t i = range.first; i <= range.last; ++i) {
        const auto r = static_cast<std::size_t>(i - range.first);
        const std::int64_t j = pointNumber.number(i);
        X(0, r) = layout::CellValue(static_cast<double>(j));
        X(1, r) = layout::CellValue(static_cast<double>(r + 1));
        for (std::size_t c = 0; c < values.size(); ++c) {
            X(c + 2, r) = values[c]->cell(j);
        }
    }
    return X;
}

} // namespace content::pointtables
