#include "content/pointtables/DiscontinuityPageContent.h"

#include "content/pointtables/NetPointRows.h"
#include "data/clsDATEN.h"
#include "layout/KeyedColumn.h"
#include "layout/PageForm.h"
#include "layout/ResultTableStyle.h"
#include "layout/StoredValue.h"
#include "vb/VbConvert.h"

#include <array>

namespace content::pointtables {

namespace {

constexpr std::int16_t kRegion1 = 10;
constexpr std::int16_t kRegion3 = 30;

const std::array<const char*, 5> kPointColumns = {"I", "X", "Z", "CHI", "SIM"};
const std::array<const char*, 4> kFirstRowStresses = {"SI1", "SI3", "SI", "TAU"};
const std::array<const char*, 3> kFirstRowA3 = {"P2R", "SI2R", "TA2R"};

// Region 1: the first six columns of the region-3 point tables (x and z with three decimals, a double line
// after z), below a two-line title.
layout::ResultTableStyle region1Style() {
    return {9, 2, 3.5, layout::TableColumns::netPoints(true).leading(6)};
}

// Region 3: the thirteen columns of the region-3 point table, but x and z with two decimals, a single line
// after every column from x on and the angle column headed chi alone.
layout::ResultTableStyle region3Style() {
    layout::TableColumns c = layout::TableColumns::netPoints(true);
    c.formats[2] = "0.00";
    c.formats[3] = "0.00";
    c.lines.assign(c.count(), 1);
    c.lines[1] = 2;
    c.quantities[4] = "{g,1}c";
    return {7, 2, 1.5, c};
}

std::string substructureText(std::int32_t number, std::int32_t count) {
    return vb::CStr(number) + ".Unterstruktur von " + vb::CStr(count) + ")";
}

} // namespace

std::string DiscontinuityPageContent::title(const layout::PageForm&, std::size_t) const {
    return "Bild 13";
}

vb::Status DiscontinuityPageContent::readRows(layout::PageForm& page) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t count = 0;
    page.table("E5")->INDEXL(first, last, count, {"KZ"});
    m_count = count;
    return {};
}

std::size_t DiscontinuityPageContent::points(layout::PageForm& page, std::size_t index) {
    const std::int16_t region = index == 0 ? kRegion1 : kRegion3;
    const std::int32_t nst = page.NST();
    const layout::KeyRange range = layout::KeyRange::of(
        *page.table("A2"), {"BEREICH", data::Variant(region), "NST", data::Variant(nst), "J"}, nst);
    return range.span();
}

layout::PrintedTableFlow DiscontinuityPageContent::printedFlow(layout::PageForm& page) {
    const layout::PageDefinition& d = page.definition();
    std::vector<layout::PrintedTableFlow::Table> tables;
    for (std::size_t index = 0; index < 2; ++index) {
        // Every point row holds its number; the blank closing row follows them.
        const std::size_t count = points(page, index);
        tables.push_back(
            {index == 0 ? region1Style() : region3Style(), d.printedTop(index), count + 1, count});
    }
    return layout::PrintedTableFlow(tables, d.printedBottom());
}

std::size_t DiscontinuityPageContent::printedSheets(layout::PageForm& page, std::size_t index) {
    if (page.BVERF() != 0 || index > 1 || page.table("A2") == nullptr) {
        return 1;
    }
    return printedFlow(page).sheets();
}

layout::TableBlock DiscontinuityPageContent::pointRows(layout::PageForm& page, std::size_t index,
                                                       layout::StepRunner& steps) const {
    const bool region1 = index == 0;
    const std::int16_t region = region1 ? kRegion1 : kRegion3;
    const std::int32_t nst = page.NST();
    const std::size_t columns = region1 ? 6 : 13;
    data::clsDATEN& a2 = *page.table("A2");
    data::clsDATEN& a3 = *page.table("A3");
    const layout::KeyRange range =
        layout::KeyRange::of(a2, {"BEREICH", data::Variant(region), "NST", data::Variant(nst), "J"}, nst);
    // A region without points shows no point row: only the blank closing row.
    const std::size_t points = range.span();
    layout::TableBlock rows(columns, points + 1);
    auto read = [&](data::clsDATEN& from, const char* column, const data::Keys& keys,
                    layout::CellValue& cell) {
        steps([&]() -> vb::Status {
            data::Variant value;
            if (auto s = layout::statusOf(from.DTVV(column, value, keys)); !s) {
                return s;
            }
            cell = layout::cellOf(value);
            return {};
        });
    };
    for (std::size_t r = 0; r < points && !steps.left(); ++r) {
        const std::int32_t J = range.first + static_cast<std::int32_t>(r);
        const data::Keys keys{"BEREICH", data::Variant(region), "NST", data::Variant(nst),
                              "J",       data::Variant(J)};
        rows(0, r) = layout::CellValue(J);
        for (std::size_t c = 0; c < kPointColumns.size(); ++c) {
            read(a2, kPointColumns[c], keys, rows(c + 1, r));
        }
        if (!region1 && r == 0) {
            for (std::size_t c = 0; c < kFirstRowStresses.size(); ++c) {
                read(a2, kFirstRowStresses[c], keys, rows(c + 6, r));
            }
            for (std::size_t c = 0; c < kFirstRowA3.size(); ++c) {
                read(a3, kFirstRowA3[c], {"J", data::Variant(J)}, rows(c + 10, r));
            }
        }
    }
    return rows;
}

void DiscontinuityPageContent::draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
                                    layout::StepRunner& steps) {
    // Without a substructure (a parameter study) there is nothing of this page to show.
    if (page.BVERF() != 0 || !object.TABELLE || index > 1 || page.table("A2") == nullptr) {
        return;
    }
    layout::clsTABELLE& table = *object.TABELLE;
    const bool region1 = index == 0;
    const std::int32_t nst = page.NST();
    const layout::ResultTableStyle style = region1 ? region1Style() : region3Style();
    style.applyTo(table);
    if (object.onPaper()) {
        // Region 3 follows region 1 down the sheets: each prints only its own share.
        const auto share = printedFlow(page).on(index, object.sheet);
        if (!share) {
            return;
        }
        layout::PrintedTableFlow::apply(table, *share);
    }
    layout::TableBlock header = style.columns.header();

    layout::TableBlock rows = pointRows(page, index, steps);
    steps([&] { return table.TABELLE(header, 0); });
    steps([&] { return table.TABELLE(rows, 1); });
    if (!region1) {
        steps([&]() -> vb::Status {
            table.TITEL(layout::CellValue("Diskontinuität 3.Bereich (" + substructureText(nst, m_count)));
            return {};
        });
        return;
    }
    std::array<double, 4> angles{};
    data::clsDATEN& a5 = *page.table("A5");
    for (std::size_t k = 0; k < angles.size(); ++k) {
        steps(
            [&]() -> vb::Status { return layout::statusOf(a5.DTVD("ALP" + std::to_string(k), angles[k])); });
    }
    steps([&]() -> vb::Status {
        // What each angle is, measured from the z axis: the K line's direction at the singular point, the
        // discontinuity's there (the root its construction finds and the direction it chose), and the
        // discontinuity's at its end, where the weight has turned it (the same for a straight one).
        const char sign = page.factory().decimalSign();
        const auto angle = [&](std::size_t k) {
            return "{g,1}a{t,1}" + std::to_string(k) + "=" + layout::roundedText(angles[k], 2, sign);
        };
        std::string text = "Diskontinuität:  " + angle(0) + " K-Linie;  " + angle(1) + " und " + angle(3) +
                           " am singulären Punkt;  " + angle(2) + " am Ende (von der z-Achse)";
        text += "\n   Diskontinuität 1.Bereich (" + substructureText(nst, m_count);
        table.TITEL(layout::CellValue(text));
        return {};
    });
}

bool DiscontinuityPageContent::printsSubstructure(const layout::PageForm& page, std::int32_t NST) const {
    data::clsDATEN* A2 = page.table("A2");
    return A2 == nullptr || NetPointRows::any(*A2, kRegion1, NST) || NetPointRows::any(*A2, kRegion3, NST);
}

} // namespace content::pointtables
