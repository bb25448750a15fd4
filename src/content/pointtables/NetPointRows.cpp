/*
 * Lays out the net points of one region and substructure as a table body, with a blank row after
 * each point that ends a net row. A first pass over the point numbers counts those block ends to
 * size the block, a second fills it. Both passes read the same BLOCKENDE flags, so the row count
 * and the row shifts agree.
 */
#include "content/pointtables/NetPointRows.h"

#include "data/clsDATEN.h"
#include "layout/KeyedColumn.h"
#include "vb/VbError.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace content::pointtables {

bool NetPointRows::any(data::clsDATEN& A2, std::int32_t region, std::int32_t substructure) {
    const data::Keys keys("BEREICH", data::Variant(region), "NST", data::Variant(substructure), "J");
    return layout::KeyRange::of(A2, keys, substructure).count > 0;
}

vb::Expected<layout::TableBlock> NetPointRows::build(data::clsDATEN& A2, data::clsDATEN* A3,
                                                     std::int32_t region, std::int32_t substructure,
                                                     std::size_t columns) {
    const data::Keys keys("BEREICH", data::Variant(region), "NST", data::Variant(substructure), "J");
    const layout::KeyRange range = layout::KeyRange::of(A2, keys, substructure);
    if (range.count == 0) {
        return layout::TableBlock(columns, 1);
    }
    static const std::array<const char*, 9> kA2 = {"I", "X", "Z", "CHI", "SIM", "SI1", "SI3", "SI", "TAU"};
    static const std::array<const char*, 3> kA3 = {"P2R", "SI2R", "TA2R"};
    std::vector<std::unique_ptr<layout::KeyedColumn>> values;
    for (const char* c : kA2) {
        values.push_back(std::make_unique<layout::KeyedColumn>(A2, c, keys, "J"));
    }
    if (A3 != nullptr) {
        for (const char* c : kA3) {
            // A3 is keyed by J alone, without region or substructure.
            values.push_back(std::make_unique<layout::KeyedColumn>(*A3, c, data::Keys("J"), "J"));
        }
    }
    const layout::KeyedColumn blockEnd(A2, "BLOCKENDE", keys, "J");

    std::int64_t blockEnds = 0;
    for (std::int64_t j = range.first; j <= range.last; ++j) {
        blockEnds += blockEnd.flag(j) ? 1 : 0;
    }
    const std::int64_t rows = std::int64_t{range.last} - range.first + 1 + blockEnds;
    if (rows > std::numeric_limits<std::int32_t>::max()) {
        return vb::runtimeError(vb::kOverflow);
    }
    layout::TableBlock X(columns, static_cast<std::size_t>(rows));
    std::int64_t offset = 0;
    for (std::int64_t j = range.first; j <= range.last; ++j) {
        // offset is the number of blank rows already passed. For J from 4 to 6 with a block end at
        // 5 there are 4 rows: points 4 and 5 go to rows 0 and 1, row 2 stays blank and point 6
        // goes to row 3.
        const auto r = static_cast<std::size_t>(j - range.first + offset);
        X(0, r) = layout::CellValue(static_cast<double>(j));
        // The bound on columns keeps a narrower table from being written past its last column when
        // A3 values were gathered too.
        for (std::size_t c = 0; c < values.size() && c + 1 < columns; ++c) {
            X(c + 1, r) = values[c]->cell(j);
        }
        if (blockEnd.flag(j)) {
            ++offset;
        }
    }
    return X;
}

} // namespace content::pointtables
