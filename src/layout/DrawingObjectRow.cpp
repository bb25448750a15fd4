#include "layout/DrawingObjectRow.h"

#include "data/clsDATEN.h"
#include "layout/PageForm.h"
#include "layout/StepRunner.h"

namespace layout {

void writeDrawingObjectRow(data::clsDATEN& G0, std::int16_t IDOBJEKT,
                           const std::vector<std::pair<std::string, double>>& columns) {
    const data::Keys key("IDOBJEKT", data::Variant(IDOBJEKT));
    G0.inOneTransaction([&] {
        for (const auto& [column, value] : columns) {
            const bool written = column == "OX" || column == "OY"
                                     ? G0.DVTI(column, static_cast<std::int16_t>(value), key)
                                     : G0.DVTS(column, static_cast<float>(value), key);
            if (!written) {
                return false;
            }
        }
        return true;
    });
}

void writeMillimetreBoxRow(data::clsDATEN& G0, std::int16_t IDOBJEKT, double width, double height) {
    writeDrawingObjectRow(G0, IDOBJEKT,
                          {{"OX", 1},
                           {"OY", -1},
                           {"RL", 0},
                           {"RR", 0},
                           {"RO", 0},
                           {"RU", 0},
                           {"MX", 1},
                           {"MY", 1},
                           {"XMAX", width},
                           {"YMAX", height},
                           {"MYMX", 1}});
}

bool setUpDrawingObjectRow(PageForm& page, StepRunner& steps, std::int16_t IDOBJEKT,
                           const std::vector<std::pair<std::string, double>>& defaults) {
    bool first = page.BONEU();
    data::clsDATEN* g0 = page.table("G0");
    steps([&]() -> vb::Status {
        if (g0 == nullptr) {
            return vb::runtimeError(vb::kObjectNotSet);
        }
        std::int16_t mini = 0;
        std::int16_t maxi = 0;
        std::int16_t count = 0;
        g0->INDEX(mini, maxi, count, {"IDOBJEKT", IDOBJEKT, "IDOBJEKT"});
        first = first || count == 0;
        return {};
    });
    if (first) {
        steps([&]() -> vb::Status {
            if (g0 == nullptr) {
                return vb::runtimeError(vb::kObjectNotSet);
            }
            writeDrawingObjectRow(*g0, IDOBJEKT, defaults);
            return {};
        });
    }
    return first;
}

} // namespace layout
