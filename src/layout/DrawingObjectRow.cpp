#include "layout/DrawingObjectRow.h"

#include "data/clsDATEN.h"

namespace layout {

void writeDrawingObjectRow(data::clsDATEN& G0, std::int16_t IDOBJEKT,
                           const std::vector<std::pair<std::string, double>>& columns) {
    const data::Keys key("IDOBJEKT", data::Variant(IDOBJEKT));
    for (const auto& [column, value] : columns) {
        if (column == "OX" || column == "OY") {
            G0.DVTI(column, static_cast<std::int16_t>(value), key);
        } else {
            G0.DVTS(column, static_cast<float>(value), key);
        }
    }
}

} // namespace layout
